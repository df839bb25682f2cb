// Step 10 (Chart preview): the preview world in the viewer, or why it cannot be shown.
#pragma once

#include "app/wizard/WizardPage.h"

class QLabel;
class QStackedLayout;

namespace plotvane {

class WorldView;

class PreviewPage : public WizardPage {
    Q_OBJECT

  public:
    PreviewPage(WizardFlow& flow, QWidget* parent);

    void Show(int step) override;

    // Shows the preview world the flow wrote: loads it into the viewer (or reloads it), or says
    // why it could not be made.
    void LoadPreview();

    WorldView* View() const { return vrmlPreview_; }
    // The reason shown instead of the viewer, "" while the viewer shows the world.
    QString Failure() const;

  private:
    void OnLoaded(bool ok);

    QStackedLayout* stack_;
    QLabel* lblFailure_;
    WorldView* vrmlPreview_ = nullptr;
};

}  // namespace plotvane
