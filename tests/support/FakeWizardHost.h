// A wizard host that records the chart windows the wizard asks for and answers the active chart
// window's files from its fields.
#pragma once

#include <string>
#include <vector>

#include "app/wizard/WizardHost.h"

namespace plotvane::testing {

struct FakeWizardHost : WizardHost {
    void AddNewView(const std::string& world, const std::string& data,
                    const std::string& definition) override {
        views.push_back({world, data, definition});
    }
    std::string GetActiveViewDataName() const override { return activeData; }
    std::string GetActiveViewVRDName() const override { return activeDefinition; }
    void WizardActiveChanged(bool active) override { activeChanges.push_back(active); }

    std::vector<std::vector<std::string>> views;
    std::vector<bool> activeChanges;
    std::string activeData;
    std::string activeDefinition;
};

}  // namespace plotvane::testing
