/*
 * Replaces a file's contents in one step. The bytes go into a new temporary file in the same
 * folder, which takes over the old file's permission bits, is flushed to disk, is closed and is
 * then renamed over the target. Readers therefore see either the old file or the whole new one.
 * Any failure removes the temporary file and puts a message in `error`.
 */
#include "charts/AtomicFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <system_error>

#include "app/Helpers.h"

namespace plotvane {

namespace {

std::string SystemText(int code) {
    return std::generic_category().message(code);
}

// Writes every byte, also when the system takes them in pieces.
bool WriteAll(int fd, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t written = ::write(fd, bytes.data(), bytes.size());
        if (written < 0) {
            if (errno == EINTR) {
                continue;
            }
            return false;
        }
        bytes.remove_prefix(static_cast<std::size_t>(written));
    }
    return true;
}

// Opens a new, not yet existing file beside `path`; -1 with errno set when none can be made.
int CreateTemporary(const std::string& path, std::string& temporary) {
    // The process id and the counter keep names apart. Up to 100 names are tried, and the search
    // moves on only when a name is already taken.
    static unsigned counter = 0;
    const std::string stem =
        FolderOf(path) + "." + FileNameOf(path) + "." + std::to_string(::getpid()) + "-";
    for (int attempt = 0; attempt < 100; ++attempt) {
        temporary = stem + std::to_string(counter++) + ".tmp";
        const int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        // Any error other than a taken name ends the search at once and leaves errno for the
        // caller's message.
        if (fd >= 0 || errno != EEXIST) {
            return fd;
        }
    }
    return -1;
}

}  // namespace

bool WriteFileAtomically(const std::string& path, std::string_view contents, std::string& error) {
    error.clear();
    if (path.empty() || path.back() == '/') {
        error = "\"" + path + "\" is not a file name.";
        return false;
    }
    struct stat existing {};
    const bool exists = ::stat(path.c_str(), &existing) == 0;
    if (exists && S_ISDIR(existing.st_mode)) {
        error = path + " is a folder.";
        return false;
    }

    std::string temporary;
    const int fd = CreateTemporary(path, temporary);
    if (fd < 0) {
        const std::string folder = FolderOf(path).empty() ? "the current folder" : FolderOf(path);
        error = "Cannot create a file in " + folder + ": " + SystemText(errno);
        return false;
    }

    bool ok = WriteAll(fd, contents);
    if (ok && exists) {
        ok = ::fchmod(fd, existing.st_mode & 07777) == 0;
    }
    if (ok) {
        ok = ::fsync(fd) == 0;
    }
    // errno is read before close, which may overwrite it, so the first failure is the one
    // reported.
    int code = ok ? 0 : errno;
    if (::close(fd) != 0 && ok) {
        ok = false;
        code = errno;
    }
    if (ok && ::rename(temporary.c_str(), path.c_str()) != 0) {
        ok = false;
        code = errno;
    }
    if (!ok) {
        ::unlink(temporary.c_str());
        error = "Cannot write " + path + ": " + SystemText(code);
    }
    return ok;
}

}  // namespace plotvane
