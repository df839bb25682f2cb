// Writing a file whole or not at all.
#pragma once

#include <cstddef>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace plotvane {

// Writes `contents` into a new file beside `path` and renames it over `path` once every byte is
// on disk. An existing file keeps its permissions. On failure the file at `path` is untouched,
// no temporary file is left behind, `error` names the cause and the result is false.
bool WriteFileAtomically(const std::string& path, std::string_view contents, std::string& error);
// The same for contents held in pieces, written in order as one file.
bool WriteFileAtomically(const std::string& path, std::span<const std::string_view> pieces,
                         std::string& error);

// One file of a set written together: its path and its contents in pieces.
struct FileToWrite {
    std::string path;
    std::vector<std::string_view> pieces;
};

// Writes files that belong together (a chart's definition and its world) all or none: each is
// written whole into a new file beside its target first, and only when every one of them is on
// disk are they renamed over their targets. Returns files.size() on success; otherwise the index
// of the file that could not be written, with `error` naming the cause, and no target created
// or changed. Existing files keep their permissions.
std::size_t WriteFilesAtomically(std::span<const FileToWrite> files, std::string& error);

}  // namespace plotvane
