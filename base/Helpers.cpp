/*
 * Small string, path and number routines used across the program, each a free function with no
 * shared state. Paths split at the last '/' or '\', and names split at the first '.', so
 * "a.tar.gz" has stem "a" and extension "tar.gz". ParseNumber reads a strict decimal with
 * std::from_chars, which ignores the locale. SelectClosestItem builds on it to pick the numeric
 * list entry nearest a value.
 */
#include "base/Helpers.h"

#include <cctype>
#include <charconv>
#include <cmath>
#include <fstream>
#include <iterator>

namespace plotvane {

namespace {
std::size_t LastSeparator(std::string_view path) {
    // Both separators count on every platform, so "a\b/c" splits before "c".
    return path.find_last_of("/\\");
}
}  // namespace

std::string FolderOf(std::string_view path) {
    const auto pos = LastSeparator(path);
    // The folder keeps its trailing separator, so FolderOf(p) + FileNameOf(p) gives p back:
    // "d/x.wrl" splits into "d/" and "x.wrl".
    return pos == std::string_view::npos ? std::string() : std::string(path.substr(0, pos + 1));
}

std::string FileNameOf(std::string_view path) {
    const auto pos = LastSeparator(path);
    return pos == std::string_view::npos ? std::string(path) : std::string(path.substr(pos + 1));
}

std::string StemOf(std::string_view name) {
    return std::string(name.substr(0, name.find('.')));
}

std::string ExtensionOf(std::string_view name) {
    const auto pos = name.find('.');
    return pos == std::string_view::npos ? std::string() : std::string(name.substr(pos + 1));
}

bool ReadWholeFile(const std::string& path, std::string& bytes) {
    std::ifstream in(path, std::ios::binary);
    if (!in.is_open()) {
        return false;
    }
    bytes.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    // An empty file yields "" and true. Reaching the end is not a failure; only badbit counts as
    // one.
    return !in.bad();
}

std::string ReplaceAll(std::string_view text, std::string_view find, std::string_view replacement) {
    // An empty `find` would match at every position and never advance, so the text comes back
    // unchanged.
    if (find.empty()) {
        return std::string(text);
    }
    std::string result;
    result.reserve(text.size());
    std::size_t from = 0;
    for (auto pos = text.find(find); pos != std::string_view::npos; pos = text.find(find, from)) {
        result.append(text.substr(from, pos - from));
        result.append(replacement);
        // The search resumes after the whole match, so "aaa" with `find` "aa" is replaced once,
        // leaving "a".
        from = pos + find.size();
    }
    result.append(text.substr(from));
    return result;
}

std::string RemoveAll(std::string_view text, std::string_view find) {
    return ReplaceAll(text, find, {});
}

bool ParseNumber(std::string_view text, double& value) {
    auto isBlank = [](char c) { return c == ' ' || c == '\t'; };
    while (!text.empty() && isBlank(text.front())) {
        text.remove_prefix(1);
    }
    while (!text.empty() && isBlank(text.back())) {
        text.remove_suffix(1);
    }
    if (text.empty()) {
        return false;
    }
    // A leading '+' is dropped because from_chars accepts no plus sign. A lone "+" and "+-1" are
    // refused.
    if (text.front() == '+') {
        text.remove_prefix(1);
        if (text.empty() || text.front() == '-') {
            return false;
        }
    }
    // from_chars would accept "inf", "nan" and hexadecimal forms; a number starts with a digit,
    // a sign or a decimal point.
    const char first = text.front() == '-' && text.size() > 1 ? text[1] : text.front();
    if (!std::isdigit(static_cast<unsigned char>(first)) && first != '.') {
        return false;
    }
    double parsed = 0;
    const auto [end, ec] =
        std::from_chars(text.data(), text.data() + text.size(), parsed, std::chars_format::general);
    // The whole trimmed text must be read: "12abc" stops at 'a' and fails. A value out of the
    // double's range returns an error code.
    if (ec != std::errc() || end != text.data() + text.size() || !std::isfinite(parsed)) {
        return false;
    }
    value = parsed;
    return true;
}

int SelectClosestItem(const std::vector<std::string>& list, double value) {
    // Starting at 99999 means an entry at that distance or more from `value` is never chosen. The
    // strict < keeps the earlier entry on ties. For example, {"1","x","3"} with value 2.4 skips
    // "x" and returns 2 (distance 0.6 beats 1.4).
    double best = 99999.0;
    int chosen = -1;
    for (std::size_t i = 0; i < list.size(); ++i) {
        double number = 0;
        if (!ParseNumber(list[i], number)) {
            continue;
        }
        const double distance = std::fabs(number - value);
        if (distance < best) {
            best = distance;
            chosen = static_cast<int>(i);
        }
    }
    return chosen;
}

std::string TrimSpaces(std::string_view text) {
    // Only spaces are trimmed, not tabs. A text of nothing but spaces gives "".
    const auto first = text.find_first_not_of(' ');
    if (first == std::string_view::npos) {
        return {};
    }
    const auto last = text.find_last_not_of(' ');
    return std::string(text.substr(first, last - first + 1));
}

std::string ToUpper(std::string_view text) {
    std::string result(text);
    for (char& c : result) {
        c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    }
    return result;
}

std::string ToLower(std::string_view text) {
    std::string result(text);
    for (char& c : result) {
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    }
    return result;
}

}  // namespace plotvane
