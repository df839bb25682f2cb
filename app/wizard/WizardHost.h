// What the wizard window needs from the window that hosts it: the main window implements it, tests
// use a small fake.
#pragma once

#include <string>

namespace plotvane {

class WizardHost {
  public:
    virtual ~WizardHost() = default;

    // Opens a chart window on a world, or refreshes the one already showing `definitionPath`.
    virtual void AddNewView(const std::string& worldPath, const std::string& dataPath,
                            const std::string& definitionPath) = 0;
    // The data and definition paths of the active chart window; "" when there is none.
    virtual std::string GetActiveViewDataName() const = 0;
    virtual std::string GetActiveViewVRDName() const = 0;
    // The wizard became active (true) or inactive (false): the host disables or enables its chart
    // commands and its chart windows.
    virtual void WizardActiveChanged(bool active) = 0;
};

}  // namespace plotvane
