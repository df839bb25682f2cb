// World text as lines, for tests that look at one block of a series unit or a world.
#pragma once

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

namespace plotvane::testing {

// The lines of a world text, without their CR LF ends.
inline std::vector<std::string> WorldLines(std::string_view text) {
    std::vector<std::string> lines;
    std::size_t start = 0;
    while (start < text.size()) {
        std::size_t end = text.find("\r\n", start);
        if (end == std::string_view::npos) {
            end = text.size();
        }
        lines.emplace_back(text.substr(start, end - start));
        start = end + 2;
    }
    return lines;
}

// The lines after the first line equal to `open` (searched from `from`) up to, not including, the
// next line equal to `close`.
inline std::vector<std::string> Block(const std::vector<std::string>& lines, std::string_view open,
                                      std::string_view close, std::size_t from = 0) {
    auto begin = std::find(lines.begin() + static_cast<std::ptrdiff_t>(from), lines.end(), open);
    if (begin == lines.end()) {
        return {};
    }
    ++begin;
    return {begin, std::find(begin, lines.end(), close)};
}

// How many lines contain `piece`.
inline int CountContaining(const std::vector<std::string>& lines, std::string_view piece) {
    return static_cast<int>(std::count_if(lines.begin(), lines.end(), [&](const std::string& line) {
        return line.find(piece) != std::string::npos;
    }));
}

// `text` indented by `blanks` blanks.
inline std::string At(int blanks, std::string_view text) {
    return std::string(static_cast<std::size_t>(blanks), ' ') + std::string(text);
}

}  // namespace plotvane::testing
