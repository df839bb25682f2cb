// Step 0: the data file, and for a chart begun from a definition file the definition file above
// it, each with its folder, name box and "Browse".
#pragma once

#include <array>

#include "app/wizard/WizardPage.h"

namespace plotvane {

class FileBox;

class FilesPage : public WizardPage {
    Q_OBJECT

  public:
    FilesPage(WizardFlow& flow, QWidget* parent);

    void Show(int step) override;
    QWidget* FocusFor(FlowFocus focus) const override;

  signals:
    void browseClicked(int k);

  private:
    std::array<FileBox*, 2> boxes_{};  // 0 data file, 1 definition file
    QWidget* dataFrameGap_;
};

}  // namespace plotvane
