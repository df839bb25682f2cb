// A page of the wizard window: the panel of one step, or of a few steps that belong together.
// A page shows its part of the wizard's step logic (WizardFlow) and hands the user's clicks and
// edits to it; it holds no rule of its own. The window above it shows the step's picture,
// sentence and title, and the navigation strip below it.
#pragma once

#include <QWidget>

#include "wizard/WizardFlow.h"

namespace plotvane {

class WizardPage : public QWidget {
    Q_OBJECT

  public:
    WizardPage(WizardFlow& flow, QWidget* parent);

    // Shows what the flow holds for `step`, one of the page's steps. Controls whose signals the
    // page reacts to are set with those signals held.
    virtual void Show(int step) = 0;

    // The control of this page that should take the focus the flow asks for; nullptr when it is
    // none of this page's.
    virtual QWidget* FocusFor(FlowFocus focus) const;

  signals:
    // A double click (or Return) on a picture: go on to the next step.
    void nextRequested();

  protected:
    ChartDefinition& Chart() const { return flow_.Session().Definition(); }

    WizardFlow& flow_;
};

}  // namespace plotvane
