// Step 11 (Finished!): the names of the chart definition file and of the world Finish writes.
#pragma once

#include <array>

#include "app/wizard/WizardPage.h"

namespace plotvane {

class FileBox;

class FinishPage : public WizardPage {
    Q_OBJECT

  public:
    FinishPage(WizardFlow& flow, QWidget* parent);

    void Show(int step) override;
    QWidget* FocusFor(FlowFocus focus) const override;

  signals:
    void browseClicked(int k);

  private:
    std::array<FileBox*, 2> boxes_{};  // name boxes 2 (definition) and 3 (world)
};

}  // namespace plotvane
