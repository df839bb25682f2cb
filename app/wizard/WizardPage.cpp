/*
 * Ties each page to the shared flow; by default a page names no focus target.
 */
#include "app/wizard/WizardPage.h"

namespace plotvane {

WizardPage::WizardPage(WizardFlow& flow, QWidget* parent) : QWidget(parent), flow_(flow) {}

QWidget* WizardPage::FocusFor(FlowFocus /*focus*/) const {
    return nullptr;
}

}  // namespace plotvane
