/*
 * Checks a written world text in a single pass, tracking the line number, string literals, "#"
 * comments and a stack of open brackets. The first fault found is returned as a message ending in
 * its line, and an empty string means none. Words outside strings and comments are also checked
 * for non-finite number spellings.
 */
#include "tests/fuzz/FuzzSupport.h"

#include <string>
#include <vector>

namespace plotvane::fuzz {

namespace {

// Characters that end a word. "-", "+", "(" and "." are not among them, so "-inf" and "nan(0x1)"
// reach the check as single words.
bool IsWordEnd(char c) {
    return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == ',' || c == '[' || c == ']' ||
           c == '{' || c == '}' || c == '"' || c == '#';
}

// "inf", "-INF", "nan", "+Infinity", "nan(0x1)": what a number printed without care becomes.
bool IsNonFiniteWord(std::string_view word) {
    // Only one leading sign is removed, and only ASCII letters are lowercased, so "+Infinity"
    // becomes "infinity".
    if (!word.empty() && (word.front() == '-' || word.front() == '+')) {
        word.remove_prefix(1);
    }
    std::string lower;
    for (const char c : word) {
        lower += static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
    }
    return lower == "inf" || lower == "infinity" || lower == "nan" || lower.starts_with("nan(");
}

std::string Where(std::size_t line) {
    return " (line " + std::to_string(line) + ")";
}

}  // namespace

std::string WorldFault(std::string_view world) {
    // Each open bracket keeps its own line, so a mismatch or an unclosed bracket can name where it
    // was opened.
    std::vector<std::pair<char, std::size_t>> open;  // bracket and its line
    std::size_t line = 1;
    std::size_t stringLine = 0;
    bool inString = false;
    for (std::size_t i = 0; i < world.size(); ++i) {
        const char c = world[i];
        // Newlines are counted before the string check, so line numbers stay right inside
        // multi-line strings.
        if (c == '\n') {
            ++line;
        }
        if (inString) {
            if (c == '\\') {
                // An escaped character is skipped together with its backslash. If that character
                // is a newline, the count above never sees it and it is counted here.
                if (i + 1 < world.size() && world[i + 1] == '\n') {
                    ++line;
                }
                ++i;
            } else if (c == '"') {
                inString = false;
            }
            continue;
        }
        switch (c) {
            case '"':
                inString = true;
                stringLine = line;
                break;
            case '#':
                // Stops before the newline, so the next pass counts it.
                while (i + 1 < world.size() && world[i + 1] != '\n') {
                    ++i;
                }
                break;
            case '[':
            case '{':
                open.emplace_back(c, line);
                break;
            case ']':
            case '}': {
                const char expected = c == ']' ? '[' : '{';
                if (open.empty()) {
                    return std::string("unopened '") + c + "'" + Where(line);
                }
                if (open.back().first != expected) {
                    return std::string("'") + c + "' closes '" + open.back().first + "' of line " +
                           std::to_string(open.back().second) + Where(line);
                }
                open.pop_back();
                break;
            }
            default:
                if (!IsWordEnd(c)) {
                    std::size_t end = i;
                    while (end < world.size() && !IsWordEnd(world[end])) {
                        ++end;
                    }
                    const std::string_view word = world.substr(i, end - i);
                    if (IsNonFiniteWord(word)) {
                        return "non-finite number \"" + std::string(word) + "\"" + Where(line);
                    }
                    // The loop's ++i lands on the character that ended the word, so a bracket or
                    // quote right after a word is still handled.
                    i = end - 1;
                }
                break;
        }
    }
    // An unclosed string is reported at the line where it opened. Among unclosed brackets, the
    // innermost one is named.
    if (inString) {
        return "string literal not closed" + Where(stringLine);
    }
    if (!open.empty()) {
        return std::string("'") + open.back().first + "' not closed" + Where(open.back().second);
    }
    return {};
}

}  // namespace plotvane::fuzz
