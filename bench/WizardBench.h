// What the wizard benchmarks share: the data file chosen on step 0 and the data-parsing step
// set to one heading line with the data from line 2.
#pragma once

#include <QPushButton>

#include "app/wizard/frmWizard.h"
#include "wizard/ImportPipeline.h"
#include "wizard/ProgramContext.h"

namespace plotvane {

// "Browse" on step 0 (the wizard's file dialog answers the data file), then step 1 with heading
// line 1 and the data from line 2.
inline void OpenDataWithOneHeadingLine(frmWizard& wizard) {
    wizard.findChild<QPushButton*>(QStringLiteral("cmdOpenFile0"))->click();
    wizard.SetStep(1, StepDirection::Forward);
    ImportSettings& import = wizard.Flow().Session().Definition().import;
    import.headingFirst = 1;
    import.headingLast = 1;
    import.startRow = 2;
}

}  // namespace plotvane
