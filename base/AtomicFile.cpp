#include "base/AtomicFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/uio.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <system_error>
#include <vector>

#include "base/Helpers.h"

namespace plotvane {

namespace {

std::string SystemText(int code) {
    return std::generic_category().message(code);
}

// Writes every byte of every piece, as few calls as the system allows, also when it takes them
// in parts.
bool WriteAll(int fd, std::span<const std::string_view> pieces) {
    std::vector<iovec> vectors;
    vectors.reserve(pieces.size());
    for (const std::string_view piece : pieces) {
        if (!piece.empty()) {
            vectors.push_back({const_cast<char*>(piece.data()), piece.size()});
        }
    }
    const long most = std::max(::sysconf(_SC_IOV_MAX), 1L);
    std::size_t first = 0;
    while (first < vectors.size()) {
        const int count =
            static_cast<int>(std::min(vectors.size() - first, static_cast<std::size_t>(most)));
        ssize_t written = ::writev(fd, vectors.data() + first, count);
        if (written < 0) {
            if (errno == EINTR) {
                continue;
            }
            return false;
        }
        // Skip what went out; a piece written in part keeps its rest.
        auto left = static_cast<std::size_t>(written);
        while (first < vectors.size() && left >= vectors[first].iov_len) {
            left -= vectors[first].iov_len;
            ++first;
        }
        if (left > 0) {
            vectors[first].iov_base = static_cast<char*>(vectors[first].iov_base) + left;
            vectors[first].iov_len -= left;
        }
    }
    return true;
}

// Opens a new, not yet existing file beside `path`; -1 with errno set when none can be made.
int CreateTemporary(const std::string& path, std::string& temporary) {
    static unsigned counter = 0;
    const std::string stem =
        FolderOf(path) + "." + FileNameOf(path) + "." + std::to_string(::getpid()) + "-";
    for (int attempt = 0; attempt < 100; ++attempt) {
        temporary = stem + std::to_string(counter++) + ".tmp";
        const int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd >= 0 || errno != EEXIST) {
            return fd;
        }
    }
    return -1;
}

}  // namespace

bool WriteFileAtomically(const std::string& path, std::string_view contents, std::string& error) {
    return WriteFileAtomically(path, std::span<const std::string_view>(&contents, 1), error);
}

bool WriteFileAtomically(const std::string& path, std::span<const std::string_view> pieces,
                         std::string& error) {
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

    bool ok = WriteAll(fd, pieces);
    if (ok && exists) {
        ok = ::fchmod(fd, existing.st_mode & 07777) == 0;
    }
    if (ok) {
        ok = ::fsync(fd) == 0;
    }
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
