/*
 * Path makes a uniquely named folder under the system temporary directory with mkdtemp on its
 * first successful call and caches it with a trailing "/". Later calls return the cache, and the
 * destructor deletes the whole tree if a folder was made.
 */
#include "base/TemporaryFolder.h"

#include <stdlib.h>

#include <cerrno>
#include <filesystem>
#include <system_error>
#include <vector>

namespace plotvane {

TemporaryFolder::~TemporaryFolder() {
    if (!path_.empty()) {
        std::error_code ignored;
        std::filesystem::remove_all(path_, ignored);
    }
}

const std::string& TemporaryFolder::Path(std::string& error) {
    error.clear();
    if (!path_.empty()) {
        return path_;
    }
    std::error_code code;
    const std::filesystem::path system = std::filesystem::temp_directory_path(code);
    // path_ stays empty on every failure, so a later call tries again.
    if (code) {
        error = "There is no temporary folder: " + code.message();
        return path_;
    }
    const std::string pattern = (system / "plotvane-XXXXXX").string();
    // mkdtemp replaces the six X characters in place, so it needs a writable, null-terminated copy
    // of the pattern.
    std::vector<char> name(pattern.begin(), pattern.end());
    name.push_back('\0');
    if (::mkdtemp(name.data()) == nullptr) {
        error = "Cannot create a folder in " + system.string() + ": " +
                std::generic_category().message(errno);
        return path_;
    }
    path_ = std::string(name.data()) + "/";
    return path_;
}

}  // namespace plotvane
