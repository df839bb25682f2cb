#include "data/ImportDetect.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <map>

#include "base/Helpers.h"
#include "data/FieldNumber.h"

namespace plotvane {

namespace {

constexpr char kQualifier = '"';
constexpr std::size_t npos = std::string_view::npos;

bool IsBlankLine(std::string_view line) {
    return line.find_first_not_of(" \t") == npos;
}

bool IsComment(std::string_view line) {
    const std::size_t first = line.find_first_not_of(" \t");
    return first != npos && line[first] == '#';
}

// A line drawn under a heading: "-----", "=====", "---+---", "|---|---|", "-----,-----".
bool IsRule(std::string_view line) {
    int strokes = 0;
    for (const char c : line) {
        if (std::string_view("-=_*~#").find(c) != npos) {
            ++strokes;
        } else if (std::string_view(" \t,;:|+").find(c) == npos) {
            return false;
        }
    }
    return strokes >= 3;
}

// Lines that hold neither data nor headings.
bool IsSkipped(std::string_view line) {
    return IsBlankLine(line) || IsComment(line) || IsRule(line);
}

// The parser drops these signs from data lines before reading them.
std::string WithoutSigns(std::string_view line) {
    std::string text(line);
    for (const std::string_view sign : {"#", "%", "\xC2\xA3", "\xC2\xA5"}) {
        text = RemoveAll(text, sign);
    }
    return text;
}

std::size_t TrailingBlankFields(const std::vector<std::string>& fields) {
    std::size_t count = 0;
    while (count < fields.size() && IsBlankLine(fields[fields.size() - 1 - count])) {
        ++count;
    }
    return count;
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
    // The same without the empty fields a delimiter at the end of the line makes.
    std::size_t ValuesBeforeTrailingBlanks() const {
        return std::max(Values(), TrailingBlankFields(fields)) - TrailingBlankFields(fields);
    }
    std::size_t FieldsBeforeTrailingBlanks() const {
        return fields.size() - TrailingBlankFields(fields);
    }
    // The field that holds value `c` (from 0).
    const std::string& Value(std::size_t c) const { return fields[c + (firstIsNumber ? 0 : 1)]; }
    bool IsData() const {
        return (fields.size() == 1 && firstIsNumber) || (numbers >= 1 && numbers > texts);
    }
    // A line of a table of names and numbers: some numbers among three fields or more.
    bool IsTableLine() const { return IsData() || (numbers >= 1 && fields.size() >= 3); }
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

// A line of years over the data: every value a whole number from 1000 to 2999, each above the
// one before.
bool IsYearLine(const LineRead& read, std::size_t usual, bool decimalComma) {
    if (read.Values() != usual || usual < 2) {
        return false;
    }
    double previous = 0;
    for (std::size_t c = 0; c < usual; ++c) {
        double value = 0;
        if (!ParseFieldNumber(RemoveAll(read.Value(c), "\""), decimalComma, value) ||
            value != std::floor(value) || value < 1000 || value > 2999 || value <= previous) {
            return false;
        }
        previous = value;
    }
    return true;
}

struct Candidate {
    Delimiter delimiter;
    char character;
    bool decimalComma;
};

struct Verdict {
    bool fits = false;
    bool tableLines = false;  // the data lines are table lines, not mostly numbers
    int numbers = 0;
    ImportGuess guess;

    // Lines of mostly numbers before table lines, then the most numbers read.
    bool Beats(const Verdict& other) const {
        if (!fits || !other.fits) {
            return fits;
        }
        if (tableLines != other.tableLines) {
            return !tableLines;
        }
        return numbers > other.numbers;
    }
};

// How well one delimiter and decimal sign read the lines.
Verdict Judge(const std::vector<std::string>& lines, const Candidate& candidate) {
    const char delimiter = candidate.character;
    const bool consecutive = candidate.delimiter == Delimiter::Space;
    std::vector<LineRead> reads;  // lines that are neither blank, comments nor rules
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const std::string& line = lines[i];
        if (IsSkipped(line) || (consecutive && line.find_first_not_of(",; \t") == npos)) {
            continue;
        }
        reads.push_back(ReadLine(static_cast<int>(i) + 1, line, delimiter, consecutive,
                                 candidate.decimalComma));
    }
    Verdict verdict;
    // Lines of mostly numbers are data; without any, lines of a table of names and numbers.
    verdict.tableLines = std::none_of(reads.begin(), reads.end(),
                                      [](const LineRead& read) { return read.IsData(); });
    const auto isData = [&](const LineRead& read) {
        return verdict.tableLines ? read.IsTableLine() : read.IsData();
    };
    // The usual number of values of a data line; on a tie the larger.
    const auto mostCommon = [](const std::map<std::size_t, int>& counts) {
        return std::max_element(counts.begin(), counts.end(),
                                [](const auto& a, const auto& b) {
                                    return a.second < b.second ||
                                           (a.second == b.second && a.first < b.first);
                                })
            ->first;
    };
    std::map<std::size_t, int> counts;
    std::map<std::size_t, int> countsBeforeBlanks;
    for (const LineRead& read : reads) {
        if (isData(read)) {
            ++counts[read.Values()];
            ++countsBeforeBlanks[read.ValuesBeforeTrailingBlanks()];
        }
    }
    if (counts.empty()) {
        return verdict;
    }
    const std::size_t usual = mostCommon(counts);
    const std::size_t usualBeforeBlanks = mostCommon(countsBeforeBlanks);
    // The first data line with more than half the usual values: a title line that happens to
    // hold a number and a delimiter is passed over.
    auto first = std::find_if(reads.begin(), reads.end(), [&](const LineRead& read) {
        return isData(read) && read.Values() * 2 > usual;
    });
    if (first == reads.end()) {
        return verdict;
    }
    // Lines with the usual number of fields and some numbers among text or empty fields are
    // data too, also right before the first line of mostly numbers.
    const auto dataLike = [&](const LineRead& read) {
        return isData(read) || (read.IsTableLine() && read.Values() == usual);
    };
    while (first != reads.begin() && dataLike(*(first - 1)) && (first - 1)->Values() == usual) {
        --first;
    }
    // A line of years heads the columns of the lines below it.
    auto yearLine = reads.end();
    if (IsYearLine(*first, usual, candidate.decimalComma)) {
        const auto next = std::find_if(first + 1, reads.end(), dataLike);
        if (next != reads.end() && !IsYearLine(*next, usual, candidate.decimalComma)) {
            yearLine = first;
            first = next;
        }
    }
    int dataLines = 0;
    int usualLines = 0;
    int readLines = 0;
    bool commaUsed = false;
    std::vector<int> columnNumbers(usual, 0);
    std::vector<int> columnTexts(usual, 0);
    for (auto it = first; it != reads.end(); ++it) {
        ++readLines;
        if (!dataLike(*it)) {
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
    // A table of names needs the same fields on every line: a colon or bar in ordinary text
    // does not make one.
    if (verdict.tableLines && usualLines * 5 < dataLines * 4) {
        return verdict;
    }
    verdict.fits = true;
    ImportGuess& guess = verdict.guess;
    guess.delimiter = candidate.delimiter;
    if (candidate.delimiter == Delimiter::Other) {
        guess.otherDelimiter = std::string(1, candidate.character);
    }
    guess.consecutive = consecutive;
    guess.decimalComma = candidate.decimalComma;
    guess.startRow = first->number;
    if (yearLine != reads.end()) {
        guess.headingRow = yearLine->number;
        guess.headingsNameEveryColumn = yearLine->FieldsBeforeTrailingBlanks() == usualBeforeBlanks;
        return verdict;
    }
    if (first != reads.begin()) {
        const LineRead& before = *(first - 1);
        // The nearest line before the data that is not blank. Comment or rule lines in between
        // may underline a heading whose fields match the data's; a title above them heads
        // nothing.
        bool skippedBetween = false;
        for (int n = before.number + 1; n < first->number; ++n) {
            skippedBetween = skippedBetween || !IsBlankLine(lines[static_cast<std::size_t>(n - 1)]);
        }
        const std::size_t named = before.FieldsBeforeTrailingBlanks();
        const bool matchesData = named == usualBeforeBlanks || named == usualBeforeBlanks + 1;
        if (!isData(before) && before.fields.size() >= 2 && before.texts >= 1 &&
            (!skippedBetween || matchesData)) {
            guess.headingRow = before.number;
            guess.headingsNameEveryColumn = named == usualBeforeBlanks;
        }
    }
    return verdict;
}

// ---- Fixed-width columns ----

// Where each character of a UTF-8 line starts, and the line's end.
std::vector<std::size_t> CharacterStarts(std::string_view line) {
    std::vector<std::size_t> starts;
    for (std::size_t i = 0; i < line.size(); ++i) {
        if ((static_cast<unsigned char>(line[i]) & 0xC0) != 0x80) {
            starts.push_back(i);
        }
    }
    starts.push_back(line.size());
    return starts;
}

struct Span {
    int first;  // character positions from 1, both included
    int last;
};

struct FixedLine {
    int number = 0;
    std::string text;
    std::vector<std::size_t> starts;  // of each character in `text`, then its end
    std::vector<Span> words;          // runs of characters that are not blank

    int Length() const { return static_cast<int>(starts.size()) - 1; }
    bool Filled(int position) const {
        if (position < 1 || position > Length()) {
            return false;
        }
        const char c = text[starts[static_cast<std::size_t>(position - 1)]];
        return c != ' ' && c != '\t';
    }
    std::string Text(Span span) const {
        const int first = std::max(span.first, 1);
        const int last = std::min(span.last, Length());
        if (first > last) {
            return {};
        }
        const std::size_t from = starts[static_cast<std::size_t>(first - 1)];
        return text.substr(from, starts[static_cast<std::size_t>(last)] - from);
    }
};

FixedLine ReadFixedLine(int number, std::string text) {
    FixedLine line;
    line.number = number;
    line.text = std::move(text);
    line.starts = CharacterStarts(line.text);
    for (int p = 1; p <= line.Length(); ++p) {
        if (line.Filled(p) && !line.Filled(p - 1)) {
            line.words.push_back({p, p});
        }
        if (line.Filled(p)) {
            line.words.back().last = p;
        }
    }
    return line;
}

bool IsNumberText(const std::string& text, bool decimalComma) {
    double value = 0;
    return ParseFieldNumber(text, decimalComma, value);
}

// A data line of a fixed-width table: words, the last of them a number.
bool IsFixedData(const FixedLine& line, bool decimalComma) {
    return line.words.size() >= 2 && IsNumberText(line.Text(line.words.back()), decimalComma);
}

// Columns of numbers aligned under each other, separated by blanks that every data line has:
// the breaks after each column but the last, placed so that the heading's words are not cut.
ImportGuess DetectFixedWidth(const std::vector<std::string>& lines, bool decimalComma) {
    ImportGuess guess;
    std::vector<FixedLine> reads;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        if (!IsSkipped(lines[i])) {
            reads.push_back(ReadFixedLine(static_cast<int>(i) + 1, WithoutSigns(lines[i])));
        }
    }
    const auto first = std::find_if(reads.begin(), reads.end(), [&](const FixedLine& line) {
        return IsFixedData(line, decimalComma);
    });
    const auto data = [&](const FixedLine& line) { return IsFixedData(line, decimalComma); };
    const auto dataLines = static_cast<int>(std::count_if(first, reads.end(), data));
    if (first == reads.end() || dataLines < 2 ||
        dataLines * 5 < static_cast<int>(reads.end() - first) * 4) {
        return guess;
    }
    // The columns: runs of positions where some data line has a character.
    int width = 0;
    for (auto it = first; it != reads.end(); ++it) {
        width = std::max(width, it->Length());
    }
    std::vector<Span> columns;
    for (int p = 1; p <= width; ++p) {
        const bool filled = std::any_of(first, reads.end(), [&](const FixedLine& line) {
            return data(line) && line.Filled(p);
        });
        if (filled && (columns.empty() || columns.back().last != p - 1)) {
            columns.push_back({p, p});
        } else if (filled) {
            columns.back().last = p;
        }
    }
    // Which columns hold numbers in most data lines, and whether a decimal comma is used.
    bool commaUsed = false;
    const auto numeric = [&](Span column) {
        int numbers = 0;
        int texts = 0;
        for (auto it = first; it != reads.end(); ++it) {
            const std::string field = TrimSpaces(it->Text(column));
            if (!data(*it) || field.empty()) {
                continue;
            }
            if (IsNumberText(field, decimalComma)) {
                ++numbers;
                commaUsed = commaUsed || field.find(',') != npos;
            } else {
                ++texts;
            }
        }
        return numbers > texts;
    };
    // Names with a blank in them: columns of text before the first column of numbers that only
    // one blank separates are one, the row names.
    while (columns.size() >= 2 && !numeric(columns[0]) && !numeric(columns[1]) &&
           columns[1].first == columns[0].last + 2) {
        columns[0].last = columns[1].last;
        columns.erase(columns.begin() + 1);
    }
    const bool rowNames = !columns.empty() && !numeric(columns[0]);
    const auto numericColumns = std::count_if(columns.begin(), columns.end(), numeric);
    if (columns.size() < 2 || numericColumns < 1 || (decimalComma && !commaUsed)) {
        return guess;
    }
    // The heading: the line just before the data, when it holds words that are not numbers.
    const FixedLine* heading = nullptr;
    if (first != reads.begin()) {
        const FixedLine& before = *(first - 1);
        const bool words = std::any_of(before.words.begin(), before.words.end(), [&](Span w) {
            return !IsNumberText(before.Text(w), decimalComma);
        });
        if (words) {
            heading = &before;
        }
    }
    for (std::size_t k = 0; k + 1 < columns.size(); ++k) {
        // Any position from the column's end to just before the next column separates them;
        // the last one that does not cut a heading word in two.
        int cut = columns[k].last;
        for (int b = columns[k + 1].first - 1; b >= columns[k].last; --b) {
            if (heading == nullptr || !heading->Filled(b) || !heading->Filled(b + 1)) {
                cut = b;
                break;
            }
        }
        guess.columnBreaks.push_back(cut);
    }
    guess.decimalComma = decimalComma;
    guess.startRow = first->number;
    if (heading != nullptr) {
        guess.headingRow = heading->number;
        // Without row names the heading's first field names the first column.
        guess.headingsNameEveryColumn =
            !rowNames && !TrimSpaces(heading->Text({1, guess.columnBreaks.front()})).empty();
    }
    return guess;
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
    // The character beside "Other:" is the user's own; no file type presets it.
    if (preferred == Delimiter::Other) {
        preferred.reset();
    }
    // A colon or a bar also turns up in times and text: they are tried only when none of the
    // usual delimiters reads the lines.
    constexpr std::array<Candidate, 4> kUsual{{
        {Delimiter::Tab, '\t', false},
        {Delimiter::Semicolon, ';', false},
        {Delimiter::Comma, ',', false},
        {Delimiter::Space, ' ', false},
    }};
    constexpr std::array<Candidate, 2> kUnusual{{
        {Delimiter::Other, ':', false},
        {Delimiter::Other, '|', false},
    }};
    std::vector<Candidate> order;
    for (const Candidate& c : kUsual) {
        if (preferred && c.delimiter == *preferred) {
            order.insert(order.begin(), c);
        } else {
            order.push_back(c);
        }
    }
    Verdict best;
    const auto judgeAll = [&](const auto& candidates) {
        for (const Candidate& c : candidates) {
            for (const bool decimalComma : {false, true}) {
                if (decimalComma && c.delimiter == Delimiter::Comma) {
                    continue;
                }
                Verdict verdict = Judge(lines, {c.delimiter, c.character, decimalComma});
                if (verdict.Beats(best)) {
                    best = std::move(verdict);
                }
            }
        }
    };
    judgeAll(order);
    if (!best.fits) {
        judgeAll(kUnusual);
    }
    ImportGuess guess = best.guess;
    if (!best.fits) {
        guess = DetectFixedWidth(lines, false);
        if (!guess.Found()) {
            guess = DetectFixedWidth(lines, true);
        }
    }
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

std::string_view OtherDelimiterName(std::string_view character) {
    if (character == ":") {
        return "colon";
    }
    if (character == "|") {
        return "bar";
    }
    return "";
}

std::optional<ImportSettings> ImportGuess::Settings() const {
    if (!Found()) {
        return std::nullopt;
    }
    ImportSettings settings;
    if (delimiter) {
        settings.layout = FileLayout::Delimited;
        settings.delimiters = {*delimiter};
        settings.otherDelimiter = otherDelimiter;
        settings.consecutiveDelimiters = consecutive;
    } else {
        settings.layout = FileLayout::FixedWidth;
        settings.delimiters = {};
        settings.columnBreaks = columnBreaks;
    }
    settings.decimalComma = decimalComma;
    settings.headingFirst = headingRow;
    settings.headingLast = headingRow;
    settings.startRow = startRow;
    settings.headingsNameEveryColumn = headingsNameEveryColumn;
    return settings;
}

}  // namespace plotvane
