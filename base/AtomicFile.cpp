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

// A file written beside its target, waiting to be renamed over it.
struct Prepared {
    std::string temporary;
    bool existed = false;
};

// Writes `pieces` into a new file beside `path` and puts it on disk, with the permissions of the
// file at `path` when there is one. On failure nothing is left behind and `error` says why.
bool Prepare(const std::string& path, std::span<const std::string_view> pieces, Prepared& prepared,
             std::string& error) {
    if (path.empty() || path.back() == '/') {
        error = "\"" + path + "\" is not a file name.";
        return false;
    }
    struct stat existing {};
    prepared.existed = ::stat(path.c_str(), &existing) == 0;
    if (prepared.existed && S_ISDIR(existing.st_mode)) {
        error = path + " is a folder.";
        return false;
    }

    const int fd = CreateTemporary(path, prepared.temporary);
    if (fd < 0) {
        const std::string folder = FolderOf(path).empty() ? "the current folder" : FolderOf(path);
        error = "Cannot create a file in " + folder + ": " + SystemText(errno);
        return false;
    }

    bool ok = WriteAll(fd, pieces);
    if (ok && prepared.existed) {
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
    if (!ok) {
        ::unlink(prepared.temporary.c_str());
        error = "Cannot write " + path + ": " + SystemText(code);
    }
    return ok;
}

// A name beside `path` for keeping its old contents while the set is renamed into place.
std::string KeepingName(const std::string& path) {
    return FolderOf(path) + "." + FileNameOf(path) + "." + std::to_string(::getpid()) + ".old";
}

}  // namespace

bool WriteFileAtomically(const std::string& path, std::string_view contents, std::string& error) {
    return WriteFileAtomically(path, std::span<const std::string_view>(&contents, 1), error);
}

bool WriteFileAtomically(const std::string& path, std::span<const std::string_view> pieces,
                         std::string& error) {
    const FileToWrite file{path, {pieces.begin(), pieces.end()}};
    return WriteFilesAtomically(std::span<const FileToWrite>(&file, 1), error) == 1;
}

std::size_t WriteFilesAtomically(std::span<const FileToWrite> files, std::string& error) {
    error.clear();
    std::vector<Prepared> prepared(files.size());
    const auto dropTemporaries = [&prepared](std::size_t from) {
        for (std::size_t k = from; k < prepared.size(); ++k) {
            if (!prepared[k].temporary.empty()) {
                ::unlink(prepared[k].temporary.c_str());
            }
        }
    };
    for (std::size_t i = 0; i < files.size(); ++i) {
        if (!Prepare(files[i].path, files[i].pieces, prepared[i], error)) {
            prepared[i].temporary.clear();
            dropTemporaries(0);
            return i;
        }
    }

    // Every file is on disk: rename them into place. Should a later rename fail, the earlier
    // targets get their old contents back (kept under a second name meanwhile) or go again.
    std::vector<std::string> kept(files.size());
    for (std::size_t i = 0; i < files.size(); ++i) {
        const std::string& path = files[i].path;
        if (i + 1 < files.size() && prepared[i].existed) {
            kept[i] = KeepingName(path);
            ::unlink(kept[i].c_str());
            if (::link(path.c_str(), kept[i].c_str()) != 0) {
                kept[i].clear();  // no second name here: this target cannot be restored
            }
        }
        if (::rename(prepared[i].temporary.c_str(), path.c_str()) != 0) {
            error = "Cannot write " + path + ": " + SystemText(errno);
            for (std::size_t k = i; k-- > 0;) {
                if (!kept[k].empty()) {
                    ::rename(kept[k].c_str(), files[k].path.c_str());
                } else if (!prepared[k].existed) {
                    ::unlink(files[k].path.c_str());
                }
            }
            dropTemporaries(i);
            if (!kept[i].empty()) {
                ::unlink(kept[i].c_str());
            }
            return i;
        }
    }
    for (const std::string& name : kept) {
        if (!name.empty()) {
            ::unlink(name.c_str());
        }
    }
    return files.size();
}

}  // namespace plotvane
