/*
 * Helpers that turn the text of the wizard's file name boxes into chart names, world file names
 * and full paths; each works on plain strings and never touches the disk.
 */
#include "wizard/WizardFiles.h"

#include <cstdlib>

#include "base/Helpers.h"
#include "wizard/ImportPipeline.h"

namespace plotvane {

std::string ChartNameOf(std::string_view path) {
    const std::string name = FileNameOf(path);
    const std::size_t dot = name.rfind('.');
    // A leading dot counts as no extension, so ".csv" stays whole, while "/in/q1.2024.csv" gives
    // "q1.2024".
    return dot == std::string::npos || dot == 0 ? name : name.substr(0, dot);
}

bool IsWRLFile(std::string_view name) {
    const std::string file = FileNameOf(name);
    return file.size() > 4 && ExtensionOf(file) == "wrl";
}

std::string AssignWRLExtension(std::string_view name) {
    return FolderOf(name) + StemOf(FileNameOf(name)) + ".wrl";
}

std::string TypedPath(std::string_view folder, std::string_view name) {
    if (name.empty() || name.front() == '/') {
        return std::string(name);
    }
    // If HOME is unset or empty, "~/x" falls through and is joined under `folder` like any
    // relative name.
    if (name.starts_with("~/")) {
        const char* home = std::getenv("HOME");
        if (home != nullptr && *home != '\0') {
            return JoinFolder(home, name.substr(2));
        }
    }
    return JoinFolder(folder, name);
}

std::string WithExtensionIfNone(std::string_view path, std::string_view extension) {
    std::string result(path);
    // Only the file name part is searched, so a dot in a folder such as "/tmp/v1.2/" does not
    // count.
    if (FileNameOf(path).find('.') == std::string::npos) {
        result += extension;
    }
    return result;
}

}  // namespace plotvane
