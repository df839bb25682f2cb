// Byte-for-byte comparison of generated text with a stored golden file under tests/golden/.
//
//   EXPECT_TRUE(plotvane::testing::MatchesGolden(world, "vrml/frame.wrl"));
//
// On a mismatch the assertion message holds a unified diff (expected = golden file, actual =
// generated text; carriage returns shown as <CR>). With the environment variable
// PLOTVANE_UPDATE_GOLDEN=1 the golden file is rewritten with the generated text instead and the
// check passes: review the change with git diff before committing it.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

namespace plotvane::testing {

namespace golden_detail {

inline std::vector<std::string> SplitLines(const std::string& text) {
    std::vector<std::string> lines;
    std::size_t start = 0;
    while (start < text.size()) {
        const std::size_t end = text.find('\n', start);
        if (end == std::string::npos) {
            lines.push_back(text.substr(start) + "<no line end>");
            break;
        }
        lines.push_back(text.substr(start, end - start));
        start = end + 1;
    }
    for (auto& line : lines) {
        std::string shown;
        for (char c : line) {
            if (c == '\r') {
                shown += "<CR>";
            } else {
                shown.push_back(c);
            }
        }
        line = shown;
    }
    return lines;
}

// A unified diff of two line lists with three lines of context.
inline std::string UnifiedDiff(const std::vector<std::string>& a,
                               const std::vector<std::string>& b) {
    // Common head and tail first; the longest common subsequence of what remains, when small
    // enough, else the whole middle as removed and added.
    std::size_t head = 0;
    while (head < a.size() && head < b.size() && a[head] == b[head]) {
        ++head;
    }
    std::size_t tail = 0;
    while (tail < a.size() - head && tail < b.size() - head &&
           a[a.size() - 1 - tail] == b[b.size() - 1 - tail]) {
        ++tail;
    }
    const std::size_t n = a.size() - head - tail;
    const std::size_t m = b.size() - head - tail;

    // Edit script over the middle: ' ' same, '-' only in a, '+' only in b.
    struct Op {
        char kind;
        std::size_t ai;
        std::size_t bi;
    };
    std::vector<Op> ops;
    for (std::size_t i = 0; i < head; ++i) {
        ops.push_back({' ', i, i});
    }
    if (n * m <= 4'000'000) {
        std::vector<std::vector<unsigned>> lcs(n + 1, std::vector<unsigned>(m + 1, 0));
        for (std::size_t i = n; i-- > 0;) {
            for (std::size_t j = m; j-- > 0;) {
                lcs[i][j] = a[head + i] == b[head + j] ? lcs[i + 1][j + 1] + 1
                                                       : std::max(lcs[i + 1][j], lcs[i][j + 1]);
            }
        }
        std::size_t i = 0;
        std::size_t j = 0;
        while (i < n || j < m) {
            if (i < n && j < m && a[head + i] == b[head + j]) {
                ops.push_back({' ', head + i++, head + j++});
            } else if (i < n && (j == m || lcs[i + 1][j] >= lcs[i][j + 1])) {
                ops.push_back({'-', head + i++, head + j});
            } else {
                ops.push_back({'+', head + i, head + j++});
            }
        }
    } else {
        for (std::size_t i = 0; i < n; ++i) {
            ops.push_back({'-', head + i, head});
        }
        for (std::size_t j = 0; j < m; ++j) {
            ops.push_back({'+', head + n, head + j});
        }
    }
    for (std::size_t i = 0; i < tail; ++i) {
        ops.push_back({' ', head + n + i, head + m + i});
    }

    std::ostringstream out;
    out << "--- golden\n+++ actual\n";
    const std::size_t context = 3;
    std::size_t k = 0;
    while (k < ops.size()) {
        if (ops[k].kind == ' ') {
            ++k;
            continue;
        }
        // A hunk: from `context` lines before this change up to `context` lines after the last
        // change that is no more than 2 * context lines further on.
        std::size_t first = k >= context ? k - context : 0;
        std::size_t last = k;
        std::size_t quiet = 0;
        for (std::size_t p = k; p < ops.size(); ++p) {
            if (ops[p].kind == ' ') {
                if (++quiet > 2 * context) {
                    break;
                }
            } else {
                quiet = 0;
                last = p;
            }
        }
        const std::size_t end = std::min(ops.size(), last + context + 1);
        std::size_t aCount = 0;
        std::size_t bCount = 0;
        for (std::size_t p = first; p < end; ++p) {
            aCount += ops[p].kind != '+' ? 1 : 0;
            bCount += ops[p].kind != '-' ? 1 : 0;
        }
        out << "@@ -" << ops[first].ai + (aCount > 0 ? 1 : 0) << ',' << aCount << " +"
            << ops[first].bi + (bCount > 0 ? 1 : 0) << ',' << bCount << " @@\n";
        for (std::size_t p = first; p < end; ++p) {
            const std::string& line = ops[p].kind == '+' ? b[ops[p].bi] : a[ops[p].ai];
            out << ops[p].kind << line << '\n';
        }
        k = end;
    }
    return out.str();
}

}  // namespace golden_detail

inline std::filesystem::path GoldenPath(std::string_view name) {
    return std::filesystem::path(PLOTVANE_SOURCE_DIR) / "tests" / "golden" / name;
}

inline ::testing::AssertionResult MatchesGolden(const std::string& actual, std::string_view name) {
    const std::filesystem::path path = GoldenPath(name);
    const char* update = std::getenv("PLOTVANE_UPDATE_GOLDEN");
    if (update != nullptr && std::string_view(update) == "1") {
        std::filesystem::create_directories(path.parent_path());
        std::ofstream file(path, std::ios::binary | std::ios::trunc);
        file.write(actual.data(), static_cast<std::streamsize>(actual.size()));
        if (!file) {
            return ::testing::AssertionFailure() << "cannot rewrite golden file " << path;
        }
        return ::testing::AssertionSuccess() << "rewrote " << path;
    }
    std::ifstream file(path, std::ios::binary);
    if (!file) {
        return ::testing::AssertionFailure()
               << "golden file " << path
               << " is missing; run the test with PLOTVANE_UPDATE_GOLDEN=1 to create it";
    }
    const std::string expected((std::istreambuf_iterator<char>(file)),
                               std::istreambuf_iterator<char>());
    if (expected == actual) {
        return ::testing::AssertionSuccess();
    }
    return ::testing::AssertionFailure()
           << "output differs from golden file " << path
           << " (PLOTVANE_UPDATE_GOLDEN=1 rewrites it)\n"
           << golden_detail::UnifiedDiff(golden_detail::SplitLines(expected),
                                         golden_detail::SplitLines(actual));
}

}  // namespace plotvane::testing
