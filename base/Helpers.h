// Text, path and file helpers shared by every part of the program.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace plotvane {

// Everything up to and including the last folder separator ('/' or '\'); "" when there is none.
std::string FolderOf(std::string_view path);
// Everything after the last folder separator; the whole path when there is none.
std::string FileNameOf(std::string_view path);
// Everything before the first "."; the whole name when there is none.
std::string StemOf(std::string_view name);
// Everything after the first "."; "" when there is none.
std::string ExtensionOf(std::string_view name);
// The bytes of the file at `path`, read whole; false when it cannot be opened or read.
bool ReadWholeFile(const std::string& path, std::string& bytes);

// Every occurrence of a non-empty `find` replaced, left to right, without overlap.
std::string ReplaceAll(std::string_view text, std::string_view find, std::string_view replacement);
std::string RemoveAll(std::string_view text, std::string_view find);

inline std::int16_t MaxInt(std::int16_t a, std::int16_t b) {
    return a > b ? a : b;
}

// The position of the entry whose text, read as a number, lies closest to `value`. Entries that
// are not numbers are skipped; on equal distance the earlier entry wins. -1 when none qualifies.
int SelectClosestItem(const std::vector<std::string>& list, double value);

// Reads a whole text as a plain decimal number ("12", "-3.5", " 1e3 "), in any process locale.
// Returns false for anything else, including values that are not finite.
bool ParseNumber(std::string_view text, double& value);

std::string TrimSpaces(std::string_view text);
std::string ToUpper(std::string_view text);
std::string ToLower(std::string_view text);

}  // namespace plotvane
