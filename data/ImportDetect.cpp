#include "data/ImportDetect.h"

#include <algorithm>
#include <array>
#include <map>

#include "base/Helpers.h"
#include "data/FieldNumber.h"

namespace plotvane {

namespace {

constexpr char kQualifier = '"';
constexpr std::size_t npos = std::string_view::npos;

char DelimiterCharacter(Delimiter delimiter) {
    switch (delimiter) {
        case Delimiter::Tab:
            return '\t';
        case Delimiter::Semicolon:
            return ';';
        case Delimiter::Comma:
            return ',';
        case Delimiter::Space:
        case Delimiter::Other:
            break;
    }
    return ' ';
}

bool IsBlankLine(std::string_view line) {
    return line.find_first_not_of(" \t") == npos;
}

bool IsComment(std::string_view line) {
    const std::size_t first = line.find_first_not_of(" \t");
    return first != npos && line[first] == '#';
}

// The parser drops these signs from data lines before reading them.
std::string WithoutSigns(std::string_view line) {
    std::string text(line);
    for (const std::string_view sign : {"#", "%", "\xC2\xA3", "\xC2\xA5"}) {
        text = RemoveAll(text, sign);
    }
    return text;
}

// The fields of a line as the parser finds them with one active delimiter and the double quote
// as qualifier: a delimiter between a pair of quotes does not split; with consecutive
// delimiters a run of delimiter characters separates like one and a run at the line's end
// starts no field.
std::vector<std::string> SplitFields(std::string_view line, char delimiter, bool consecutive) {
    std::vector<std::size_t> quotes;
    for (std::size_t p = line.find(kQualifier); p != npos; p = line.find(kQualifier, p + 1)) {
        quotes.push_back(p);
    }
    // Quotes pair up from the left: inside means strictly between an opening one and the next.
    const auto enclosed = [&](std::size_t p) {
        const auto index = static_cast<std::size_t>(
            std::lower_bound(quotes.begin(), quotes.end(), p) - quotes.begin());
        return index % 2 == 1 && index < quotes.size();
    };
    const auto nextDelimiter = [&](std::size_t from) {
        for (std::size_t p = line.find(delimiter, from); p != npos;
             p = line.find(delimiter, p + 1)) {
            if (!enclosed(p)) {
                return p;
            }
        }
        return npos;
    };
    std::vector<std::string> fields;
    std::size_t start = 0;
    for (;;) {
        const std::size_t end = nextDelimiter(start);
        fields.emplace_back(start < line.size() ? line.substr(start, end - start) : "");
        if (end == npos) {
            break;
        }
        start = end + 1;
        if (consecutive) {
            start = line.find_first_not_of(",; \t", start);
            if (start == npos) {
                break;
            }
        }
    }
    return fields;
}

struct LineRead {
    int number = 0;  // from 1
    std::vector<std::string> fields;
    bool firstIsNumber = false;
    int numbers = 0;  // numbers among the fields after the first
    int texts = 0;    // fields after the first that are neither empty nor numbers
    bool commaInNumber = false;
    // How many values the line gives: a first field that is not a number names the row.
    std::size_t Values() const { return fields.size() - (firstIsNumber ? 0 : 1); }
    // The field that holds value `c` (from 0).
    const std::string& Value(std::size_t c) const { return fields[c + (firstIsNumber ? 0 : 1)]; }
    bool IsData() const {
        return (fields.size() == 1 && firstIsNumber) || (numbers >= 1 && numbers > texts);
    }
};

LineRead ReadLine(int number, std::string_view line, char delimiter, bool consecutive,
                  bool decimalComma) {
    LineRead read;
    read.number = number;
    const std::string text = WithoutSigns(line);
    read.fields = SplitFields(text, delimiter, consecutive);
    double value = 0;
    read.firstIsNumber = ParseFieldNumber(read.fields.front(), decimalComma, value);
    read.commaInNumber = read.firstIsNumber && read.fields.front().find(',') != npos;
    for (std::size_t i = 1; i < read.fields.size(); ++i) {
        const std::string field = RemoveAll(read.fields[i], "\"");
        if (ParseFieldNumber(field, decimalComma, value)) {
            ++read.numbers;
            read.commaInNumber = read.commaInNumber || field.find(',') != npos;
        } else if (!IsBlankLine(field)) {
            ++read.texts;
        }
    }
    return read;
}

struct Candidate {
    Delimiter delimiter;
    bool decimalComma;
};

struct Verdict {
    bool fits = false;
    int numbers = 0;
    ImportGuess guess;
};

// How well one delimiter and decimal sign read the lines.
Verdict Judge(const std::vector<std::string>& lines, const Candidate& candidate) {
    const char delimiter = DelimiterCharacter(candidate.delimiter);
    const bool consecutive = candidate.delimiter == Delimiter::Space;
    std::vector<LineRead> reads;  // lines that are neither blank nor comments
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const std::string& line = lines[i];
        if (IsBlankLine(line) || IsComment(line) ||
            (consecutive && line.find_first_not_of(",; \t") == npos)) {
            continue;
        }
        reads.push_back(ReadLine(static_cast<int>(i) + 1, line, delimiter, consecutive,
                                 candidate.decimalComma));
    }
    Verdict verdict;
    // The usual number of values of a data line; on a tie the larger.
    std::map<std::size_t, int> counts;
    for (const LineRead& read : reads) {
        if (read.IsData()) {
            ++counts[read.Values()];
        }
    }
    if (counts.empty()) {
        return verdict;
    }
    const std::size_t usual =
        std::max_element(counts.begin(), counts.end(), [](const auto& a, const auto& b) {
            return a.second < b.second || (a.second == b.second && a.first < b.first);
        })->first;
    // The first data line with more than half the usual values: a title line that happens to
    // hold a number and a delimiter is passed over.
    const auto first = std::find_if(reads.begin(), reads.end(), [&](const LineRead& read) {
        return read.IsData() && read.Values() * 2 > usual;
    });
    if (first == reads.end()) {
        return verdict;
    }
    int dataLines = 0;
    int usualLines = 0;
    int readLines = 0;
    bool commaUsed = false;
    std::vector<int> columnNumbers(usual, 0);
    std::vector<int> columnTexts(usual, 0);
    for (auto it = first; it != reads.end(); ++it) {
        ++readLines;
        if (!it->IsData()) {
            continue;
        }
        ++dataLines;
        usualLines += it->Values() == usual ? 1 : 0;
        verdict.numbers += it->numbers + (it->firstIsNumber ? 1 : 0);
        commaUsed = commaUsed || it->commaInNumber;
        double value = 0;
        for (std::size_t c = 0; c < std::min(usual, it->Values()); ++c) {
            const std::string field = RemoveAll(it->Value(c), "\"");
            if (ParseFieldNumber(field, candidate.decimalComma, value)) {
                ++columnNumbers[c];
            } else if (!IsBlankLine(field)) {
                ++columnTexts[c];
            }
        }
    }
    // Most lines from the first data line on are data.
    if (dataLines * 2 <= readLines) {
        return verdict;
    }
    // A decimal comma that no number uses reads the same as a decimal point.
    if (candidate.decimalComma && !commaUsed) {
        return verdict;
    }
    // Blank runs also split names that hold a blank and fixed-width columns that carry text or
    // padding: then the lines give one value only, their counts of values vary, or a column of
    // text stands among the numbers.
    if (consecutive) {
        if (usual < 2 || usualLines * 5 < dataLines * 4) {
            return verdict;
        }
        for (std::size_t c = 0; c < usual; ++c) {
            if (columnTexts[c] > columnNumbers[c]) {
                return verdict;
            }
        }
    }
    verdict.fits = true;
    ImportGuess& guess = verdict.guess;
    guess.delimiter = candidate.delimiter;
    guess.consecutive = consecutive;
    guess.decimalComma = candidate.decimalComma;
    guess.startRow = first->number;
    if (first != reads.begin()) {
        const LineRead& before = *(first - 1);
        // The nearest line before the data that is not blank; a comment heads nothing.
        bool commentBetween = false;
        for (int n = before.number + 1; n < first->number; ++n) {
            commentBetween = commentBetween || IsComment(lines[static_cast<std::size_t>(n - 1)]);
        }
        if (!commentBetween && !before.IsData() && before.fields.size() >= 2 && before.texts >= 1) {
            guess.headingRow = before.number;
            // Its first field heads the row names; without one it names one column too few.
            guess.headingShort = before.fields.size() == usual;
            if (guess.headingShort) {
                for (const std::string& field : before.fields) {
                    guess.headings.push_back(RemoveAll(field, "\""));
                }
            }
        }
    }
    return verdict;
}

}  // namespace

std::vector<std::string> FirstLines(std::string_view text, int count) {
    std::vector<std::string> lines;
    std::size_t start = 0;
    while (start < text.size() && static_cast<int>(lines.size()) < count) {
        const std::size_t end = text.find_first_of("\r\n", start);
        lines.emplace_back(text.substr(start, end == npos ? npos : end - start));
        if (end == npos) {
            break;
        }
        start = end + (text.compare(end, 2, "\r\n") == 0 ? 2 : 1);
    }
    return lines;
}

ImportGuess DetectImport(const std::vector<std::string>& lines,
                         std::optional<Delimiter> preferred) {
    // The character beside "Other:" is the user's own; no file shows which it is.
    if (preferred == Delimiter::Other) {
        preferred.reset();
    }
    std::vector<Delimiter> order;
    if (preferred) {
        order.push_back(*preferred);
    }
    for (const Delimiter d :
         {Delimiter::Tab, Delimiter::Semicolon, Delimiter::Comma, Delimiter::Space}) {
        if (!preferred || d != *preferred) {
            order.push_back(d);
        }
    }
    Verdict best;
    for (const Delimiter d : order) {
        for (const bool decimalComma : {false, true}) {
            if (decimalComma && d == Delimiter::Comma) {
                continue;
            }
            Verdict verdict = Judge(lines, {d, decimalComma});
            if (verdict.fits && (!best.fits || verdict.numbers > best.numbers)) {
                best = std::move(verdict);
            }
        }
    }
    ImportGuess guess = best.guess;
    guess.digitsFound = std::any_of(lines.begin(), lines.end(), [](const std::string& line) {
        return !IsComment(line) && line.find_first_of("0123456789") != npos;
    });
    return guess;
}

std::string_view DelimiterName(Delimiter delimiter) {
    switch (delimiter) {
        case Delimiter::Tab:
            return "tab";
        case Delimiter::Semicolon:
            return "semicolon";
        case Delimiter::Comma:
            return "comma";
        case Delimiter::Space:
            break;
        case Delimiter::Other:
            return "other";
    }
    return "space";
}

std::optional<ImportSettings> ImportGuess::Settings() const {
    if (!delimiter) {
        return std::nullopt;
    }
    ImportSettings settings;
    settings.layout = FileLayout::Delimited;
    settings.delimiters = {*delimiter};
    settings.consecutiveDelimiters = consecutive;
    settings.decimalComma = decimalComma;
    settings.headingFirst = headingRow;
    settings.headingLast = headingRow;
    settings.startRow = startRow;
    return settings;
}

}  // namespace plotvane
