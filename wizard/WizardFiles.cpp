#include "wizard/WizardFiles.h"

#include "base/Helpers.h"

namespace plotvane {

bool IsWRLFile(std::string_view name) {
    return name.size() > 4 && ExtensionOf(name) == "wrl";
}

std::string AssignWRLExtension(std::string_view name) {
    return StemOf(name) + ".wrl";
}

}  // namespace plotvane
