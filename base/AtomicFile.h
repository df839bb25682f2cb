// Writing a file whole or not at all.
#pragma once

#include <span>
#include <string>
#include <string_view>

namespace plotvane {

// Writes `contents` into a new file beside `path` and renames it over `path` once every byte is
// on disk. An existing file keeps its permissions. On failure the file at `path` is untouched,
// no temporary file is left behind, `error` names the cause and the result is false.
bool WriteFileAtomically(const std::string& path, std::string_view contents, std::string& error);
// The same for contents held in pieces, written in order as one file.
bool WriteFileAtomically(const std::string& path, std::span<const std::string_view> pieces,
                         std::string& error);

}  // namespace plotvane
