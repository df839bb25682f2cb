// A folder of the process's own under the system's temporary folder, for files nobody named (the
// wizard's preview world).
#pragma once

#include <string>

namespace plotvane {

class TemporaryFolder {
  public:
    TemporaryFolder() = default;
    // Removes the folder and everything in it.
    ~TemporaryFolder();
    TemporaryFolder(const TemporaryFolder&) = delete;
    TemporaryFolder& operator=(const TemporaryFolder&) = delete;

    // The folder's path, ending in "/"; made on first use (a process that never asks makes
    // none). "" when it cannot be made, with `error` saying why.
    const std::string& Path(std::string& error);

  private:
    std::string path_;
};

}  // namespace plotvane
