/*
 * Turns the bytes of a data file into the rows, columns and names of a DataCollection.
 * ReadTextFile and ReadStream collect the bytes, and ReadText resets the table and counts and
 * picks an encoding: UTF-16 is converted, valid UTF-8 is read in place without its byte-order
 * mark, and anything else is converted as Latin-1. A fresh Reader then splits the text into lines
 * and reads heading lines into column names and data lines into rows, either delimited or
 * fixed-width. Fields that are not numbers get a substitute from the user only after the whole
 * table has been read and checked. The Reader holds references to the FileOp's table, settings,
 * progress callback and counts, so it lives only for one ReadText call.
 */
#include "data/FileOp.h"

#include <algorithm>
#include <array>
#include <cerrno>
#include <charconv>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <istream>
#include <memory>
#include <optional>

#include "base/Helpers.h"
#include "base/NumberText.h"
#include "base/ProgOptions.h"
#include "base/UserPrompt.h"
#include "data/DataCollection.h"
#include "data/FieldNumber.h"

namespace plotvane {

namespace {

// This mark is removed from valid UTF-8 text before reading, so it never ends up in the first
// field or row name.
constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
constexpr std::size_t npos = std::string_view::npos;

// A byte of the form 10xxxxxx. It never starts a character, so counting the other bytes counts the
// characters of UTF-8 text.
bool IsContinuationByte(unsigned char b) {
    return (b & 0xC0) == 0x80;
}

// Counts characters, not bytes. The line-length limit and the one-character check on the Other
// delimiter both use this count.
std::size_t CountCharacters(std::string_view text) {
    return static_cast<std::size_t>(std::count_if(text.begin(), text.end(), [](char c) {
        return !IsContinuationByte(static_cast<unsigned char>(c));
    }));
}

// Accepts only well-formed UTF-8. It refuses stray continuation bytes, lead bytes that cannot
// start a character, truncated sequences, overlong three- and four-byte forms, surrogates and code
// points above U+10FFFF.
bool IsValidUtf8(std::string_view text) {
    const auto* p = reinterpret_cast<const unsigned char*>(text.data());
    const auto* const end = p + text.size();
    // A byte is non-ASCII exactly when its top bit is set. OR-ing four words and masking with this
    // value tests 32 bytes in one step, and memcpy avoids unaligned reads.
    constexpr std::uint64_t kHighBits = 0x8080808080808080ULL;
    while (p < end) {
        // Runs of ASCII 32 bytes at a time.
        while (end - p >= 32) {
            std::uint64_t words[4];
            std::memcpy(words, p, sizeof words);
            if (((words[0] | words[1] | words[2] | words[3]) & kHighBits) != 0) {
                break;
            }
            p += 32;
        }
        // The 32-byte loop can stop exactly at the end, and then there is no lead byte to read.
        if (p == end) {
            break;
        }
        const unsigned char lead = *p;
        if (lead < 0x80) {
            ++p;
            continue;
        }
        int trail = 0;
        std::uint32_t code = 0;
        // Leads C0 and C1 could only start overlong two-byte forms, so they fall through to the
        // refusal and no overlong check is needed when trail is 1.
        if (lead >= 0xC2 && lead <= 0xDF) {
            trail = 1;
            code = lead & 0x1Fu;
        } else if (lead >= 0xE0 && lead <= 0xEF) {
            trail = 2;
            code = lead & 0x0Fu;
        } else if (lead >= 0xF0 && lead <= 0xF4) {
            trail = 3;
            code = lead & 0x07u;
        } else {
            return false;
        }
        // Makes sure all trail bytes exist. For example, a two-byte lead as the very last byte
        // gives end - p == 1 <= 1 and is refused.
        if (end - p <= trail) {
            return false;
        }
        for (int i = 1; i <= trail; ++i) {
            if (!IsContinuationByte(p[i])) {
                return false;
            }
            code = (code << 6) | (p[i] & 0x3Fu);
        }
        // For example, E0 80 80 decodes to 0, which is below 0x800, so it is an overlong
        // three-byte form.
        const bool overlong = (trail == 2 && code < 0x800) || (trail == 3 && code < 0x10000);
        const bool surrogate = code >= 0xD800 && code <= 0xDFFF;
        if (overlong || surrogate || code > 0x10FFFF) {
            return false;
        }
        p += trail + 1;
    }
    return true;
}

// Each byte of 0x80 or above is taken as the code point of the same value and becomes two bytes.
// For example, 0xE9 becomes 0xC0|3 = C3 and 0x80|0x29 = A9.
std::string Latin1ToUtf8(std::string_view bytes) {
    std::string text;
    text.reserve(bytes.size() + bytes.size() / 8);
    for (const char c : bytes) {
        const auto b = static_cast<unsigned char>(c);
        if (b < 0x80) {
            text.push_back(c);
        } else {
            text.push_back(static_cast<char>(0xC0 | (b >> 6)));
            text.push_back(static_cast<char>(0x80 | (b & 0x3F)));
        }
    }
    return text;
}

// Code points up to U+10FFFF take one to four bytes. The only caller, Utf16ToUtf8, never passes a
// larger value.
void AppendUtf8(std::string& text, std::uint32_t code) {
    if (code < 0x80) {
        text.push_back(static_cast<char>(code));
    } else if (code < 0x800) {
        text.push_back(static_cast<char>(0xC0 | (code >> 6)));
        text.push_back(static_cast<char>(0x80 | (code & 0x3F)));
    } else if (code < 0x10000) {
        text.push_back(static_cast<char>(0xE0 | (code >> 12)));
        text.push_back(static_cast<char>(0x80 | ((code >> 6) & 0x3F)));
        text.push_back(static_cast<char>(0x80 | (code & 0x3F)));
    } else {
        text.push_back(static_cast<char>(0xF0 | (code >> 18)));
        text.push_back(static_cast<char>(0x80 | ((code >> 12) & 0x3F)));
        text.push_back(static_cast<char>(0x80 | ((code >> 6) & 0x3F)));
        text.push_back(static_cast<char>(0x80 | (code & 0x3F)));
    }
}

// Text that starts with a UTF-16 byte-order mark.
// IsValidUtf8 over a long text block by block, with a progress call after each block. A block
// ends before a byte that starts a character, so no character is cut in two.
bool IsValidUtf8InBlocks(std::string_view text, const std::function<void()>& progress) {
    // Blocks are 8 MiB, with a progress call between blocks so that checking a long file does not
    // go silent.
    constexpr std::size_t kBlock = std::size_t{8} << 20;
    while (text.size() > kBlock) {
        std::size_t cut = kBlock;
        // Steps back at most four bytes, because a valid character has at most three continuation
        // bytes. A longer run is invalid anyway, and the next block then fails.
        while (cut > kBlock - 4 && (static_cast<unsigned char>(text[cut]) & 0xC0) == 0x80) {
            --cut;
        }
        if (!IsValidUtf8(text.substr(0, cut))) {
            return false;
        }
        text.remove_prefix(cut);
        if (progress) {
            progress();
        }
    }
    return IsValidUtf8(text);
}

// Detects UTF-16 only by its byte-order mark, so UTF-16 text without a mark goes through the UTF-8
// and Latin-1 paths.
bool IsUtf16(std::string_view bytes) {
    return bytes.starts_with("\xFF\xFE") || bytes.starts_with("\xFE\xFF");
}

// UTF-16 after its byte-order mark (FF FE little-endian, FE FF big-endian) as UTF-8. A lone
// surrogate or a trailing odd byte becomes U+FFFD.
std::string Utf16ToUtf8(std::string_view bytes, bool bigEndian) {
    constexpr std::uint32_t kReplacement = 0xFFFD;
    std::string text;
    text.reserve(bytes.size());
    // Combines the two bytes of one 16-bit unit in the byte order chosen by the mark.
    const auto unit = [&](std::size_t i) {
        const auto first = static_cast<unsigned char>(bytes[i]);
        const auto second = static_cast<unsigned char>(bytes[i + 1]);
        return bigEndian ? std::uint32_t{first} << 8 | second : std::uint32_t{second} << 8 | first;
    };
    // Starts after the two-byte mark.
    std::size_t i = 2;
    for (; i + 1 < bytes.size(); i += 2) {
        std::uint32_t code = unit(i);
        // A high surrogate followed by a low one forms one code point. For example, D83D DE00
        // gives 0x10000 + (0x3D << 10) + 0x200 = 0x1F600.
        if (code >= 0xD800 && code <= 0xDBFF && i + 3 < bytes.size()) {
            const std::uint32_t low = unit(i + 2);
            if (low >= 0xDC00 && low <= 0xDFFF) {
                code = 0x10000 + ((code - 0xD800) << 10) + (low - 0xDC00);
                i += 2;
            }
        }
        // Whatever surrogate is left here was unpaired, so it becomes the replacement character.
        AppendUtf8(text, code >= 0xD800 && code <= 0xDFFF ? kReplacement : code);
    }
    if (i < bytes.size()) {
        AppendUtf8(text, kReplacement);
    }
    return text;
}

// 32767 as "32,767".
std::string Thousands(int value) {
    // A comma goes before each digit that starts a remaining group of three. For "32767" (size 5),
    // at i = 2 we get (5 - 2) % 3 == 0, which gives "32,767".
    const std::string digits = std::to_string(value);
    std::string text;
    for (std::size_t i = 0; i < digits.size(); ++i) {
        if (i > 0 && (digits.size() - i) % 3 == 0) {
            text.push_back(',');
        }
        text.push_back(digits[i]);
    }
    return text;
}

// An empty line counts as blank because all_of over nothing is true.
bool IsBlank(std::string_view line) {
    return std::all_of(line.begin(), line.end(), [](char c) { return c == ' ' || c == '\t'; });
}

// The character of a one-character UTF-8 text, or nothing.
std::optional<std::string> SingleCharacter(const std::string& text) {
    // Rejects texts longer than four bytes, texts of several characters, and texts that start
    // mid-character. Only one complete UTF-8 character passes.
    if (text.empty() || text.size() > 4 || CountCharacters(text) != 1 ||
        IsContinuationByte(static_cast<unsigned char>(text.front()))) {
        return std::nullopt;
    }
    return text;
}

// The character of a text qualifier; "" for none.
std::string_view QualifierText(TextQualifier qualifier) {
    switch (qualifier) {
        case TextQualifier::Apostrophe:
            return "'";
        case TextQualifier::DoubleQuote:
            return "\"";
        case TextQualifier::None:
            break;
    }
    return "";
}

// The state of one read: the settings turned into lookup tables, the line being parsed and the
// cancel and failure flags.
class Reader {
  public:
    // Turns the settings into lookup tables once per read, so per-line scanning needs only table
    // lookups.
    Reader(DataCollection& data, UserPrompt& prompt, const ImportSettings& settings,
           int dataHandling, double defaultValue, const std::function<void()>& progress,
           ReadCounts& counts)
        : data_(data),
          progress_(progress),
          prompt_(prompt),
          settings_(settings),
          counts_(counts),
          promptForBadValues_(dataHandling != 0),
          defaultValue_(defaultValue) {
        // The Other delimiter is used only when it is exactly one character. Otherwise it is
        // ignored.
        const std::optional<std::string> other = SingleCharacter(settings.otherDelimiter);
        // An ASCII character marks slot_, which counts as a delimiter when skipping runs even if
        // it is not selected, and active_, which splits fields. A multi-byte character is kept as
        // otherSequence_. OR-ing keeps a byte active when both a fixed delimiter and Other name
        // it.
        auto addSlot = [&](std::string_view character, bool active) {
            if (character.size() == 1) {
                const auto b = static_cast<unsigned char>(character.front());
                slot_[b] = true;
                active_[b] = active_[b] || active;
            } else {
                otherSequence_ = character;
                otherActive_ = active;
            }
        };
        addSlot(",", settings.delimiters.Has(Delimiter::Comma));
        addSlot(";", settings.delimiters.Has(Delimiter::Semicolon));
        addSlot("\t", settings.delimiters.Has(Delimiter::Tab));
        addSlot(" ", settings.delimiters.Has(Delimiter::Space));
        if (other) {
            addSlot(*other, settings.delimiters.Has(Delimiter::Other));
        }
        // The memchr and PlainNumber shortcuts apply only when exactly one ASCII delimiter is
        // active. fastNumbers_ also needs a decimal point and a delimiter that cannot occur inside
        // a number. With '.' as the delimiter, for example, "1.5" must split instead of being read
        // as 1.5.
        if (std::count(active_.begin(), active_.end(), true) == 1 && !otherActive_) {
            singleDelimiter_ =
                static_cast<int>(std::find(active_.begin(), active_.end(), true) - active_.begin());
            fastNumbers_ =
                !settings.decimalComma &&
                std::string_view("0123456789+-.eE").find(static_cast<char>(singleDelimiter_)) ==
                    npos;
        }
        qualifier_ = QualifierText(settings.qualifier);
        // Sorted breaks let FindNextBreak use a binary search.
        breaksAscending_ =
            std::is_sorted(settings.columnBreaks.begin(), settings.columnBreaks.end());
    }

    // False when the read ended early; the user has been told.
    bool Read(std::string_view text);
    // True as soon as any line that is not a heading and lies at or after startRow has been
    // reached, even a blank one.
    bool DataLineMet() const { return dataLineMet_; }
    // Asks for a substitute of every field that was not a number and that `ask` chooses, in the
    // order read; false when the user abandoned the load (the value they left is kept).
    bool AskForBadFields(const std::function<bool(int row, int column)>& ask);

  private:
    // Line splitting and dispatch.
    bool ReadLine(std::string_view line);
    std::string_view WithoutRemovedSigns(std::string_view line);
    bool Fail(const std::string& message);

    // Delimited lines; positions are byte offsets into line_.
    void ParseDelimitedLine();
    void ParseDelimitedHeading();
    bool IgnoredDelimitedLine() const;
    void PrepareDelimitedLine();
    bool IsEnclosed(std::size_t p) const;
    std::size_t FindNextDelimiter(std::size_t start) const;
    std::size_t SlotLength(std::size_t p) const;
    std::size_t AfterDelimiter(std::size_t p) const { return p + SlotLength(p); }
    std::size_t SkipDelimiterRun(std::size_t after) const;
    bool PlainNumber(std::size_t start, double& value, std::size_t& end) const;
    std::string_view WithoutQualifiers(std::string_view field);
    bool IsNumber(std::string_view field, double& value) const {
        return ParseFieldNumber(field, settings_.decimalComma, value);
    }

    // Fixed-width lines; positions are characters from 1.
    void ParseFixedLine();
    void ParseFixedHeading();
    void IndexCharacters();
    int FindNextBreak(int start) const;
    std::string_view Characters(int first, int last) const;

    // Rows, columns and cells.
    void AppendRow();
    // Grows the table only when the column lies beyond it. False means the column limit was
    // passed, Fail has already told the user, and the line stops there.
    bool EnsureColumn(int column) { return column <= data_.ColumnCount() || GrowToColumn(column); }
    bool GrowToColumn(int column);
    void AddValue(int column, std::string_view field);
    // Column numbers start at 1. GrowToColumn has already sized numberInColumn to cover them.
    void CountNumber(int column) {
        counts_.numberInColumn[static_cast<std::size_t>(column - 1)] = true;
    }
    void StoreRow();
    void NameColumn(int column, std::string_view field);
    double PromptSubstituteValue();

    struct Cell {
        int row;
        int column;
    };

    DataCollection& data_;
    // Makes sure storage is reserved only once per read, right after the first row exists.
    bool rowsReserved_ = false;
    // References into the FileOp, so a Reader must not outlive the ReadText call that made it.
    const std::function<void()>& progress_;
    UserPrompt& prompt_;
    const ImportSettings& settings_;
    ReadCounts& counts_;
    std::vector<Cell> badFields_;  // to be asked about
    const bool promptForBadValues_;
    const double defaultValue_;

    // Both tables are indexed by byte value.
    std::array<bool, 256> slot_{};
    std::array<bool, 256> active_{};
    std::string otherSequence_;  // the Other character when it is not ASCII
    bool otherActive_ = false;
    int singleDelimiter_ = -1;  // the only active delimiter when it is ASCII
    bool fastNumbers_ = false;  // ... and it cannot occur inside a number
    std::string qualifier_;
    bool breaksAscending_ = true;

    // Counts every line from 1, including skipped lines and heading lines, so limits and messages
    // use file line numbers.
    int lineNumber_ = 0;
    // A view into the text being read or into lineBuffer_. It is valid only while one line is
    // being parsed.
    std::string_view line_;
    std::string lineBuffer_;
    std::string fieldBuffer_;
    std::vector<std::size_t> qualifiers_;  // byte offsets of the qualifiers in line_
    bool plainScan_ = true;  // no qualifier pair and no delimiter beyond ASCII in line_
    std::vector<std::size_t> characterOffsets_;  // byte offset of each character, and the end
    bool asciiLine_ = true;
    int characterCount_ = 0;
    int row_ = 0;
    std::vector<double> values_;  // of the row being read, stored when the line ends
    // Set by Read after one scan of the whole text, so lines of a text without any of the signs
    // are never scanned for them.
    bool textHasSigns_ = true;
    bool dataLineMet_ = false;
    bool cancelled_ = false;
    bool failed_ = false;
};

bool Reader::Read(std::string_view text) {
    const char* const base = text.data();
    const std::size_t size = text.size();
    // An empty text has no lines. Read returns true, and ReadText then reports that there is no
    // data.
    if (size == 0) {
        return true;
    }
    // Most files hold none of the signs to remove: one look at the whole text spares every line.
    textHasSigns_ = false;
    // The third character searched is the first byte that both two-byte signs share. There is a
    // progress call after each whole-text scan.
    for (const char sign : {'#', '%', '\xC2'}) {
        textHasSigns_ = textHasSigns_ || std::memchr(base, sign, size) != nullptr;
        if (progress_) {
            progress_();
        }
    }
    // The next CR and LF at or after pos, each searched again only once passed, so that a file
    // with only one kind of line end is still scanned once.
    auto find = [&](char c, std::size_t from) {
        // Returns size when the character does not occur, so min() over the two positions still
        // gives the line end.
        const void* hit = std::memchr(base + from, c, size - from);
        return hit == nullptr ? size
                              : static_cast<std::size_t>(static_cast<const char*>(hit) - base);
    };
    std::size_t nextCr = find('\r', 0);
    std::size_t nextLf = find('\n', 0);
    constexpr unsigned kLinesBetweenProgress = 256;
    unsigned linesToProgress = kLinesBetweenProgress;
    for (std::size_t pos = 0; pos < size;) {
        if (--linesToProgress == 0) {
            linesToProgress = kLinesBetweenProgress;
            if (progress_) {
                progress_();
            }
        }
        // Searches again only after passing the last hit, so each kind of line end is scanned once
        // overall.
        if (nextCr < pos) {
            nextCr = find('\r', pos);
        }
        if (nextLf < pos) {
            nextLf = find('\n', pos);
        }
        // A CR, an LF or a CR LF pair each end one line. For "a\r\nb", nextCr = 1 and nextLf = 2,
        // so end = 1 and pos skips to 3.
        const std::size_t end = std::min(nextCr, nextLf);
        const std::string_view line = text.substr(pos, end - pos);
        // A last line without a line end has end == size, which ends the loop. A final line end
        // adds no empty line.
        pos = end + 1;
        if (end == nextCr && pos < size && base[pos] == '\n') {
            ++pos;
        }
        if (!ReadLine(line)) {
            return false;
        }
        // Waits for the first row because ReserveRows sizes rows at the current width.
        if (!rowsReserved_ && data_.RowCount() == 1) {
            // The table's storage sized once for every line still to come, instead of growing
            // (and moving) it again and again through a long file.
            rowsReserved_ = true;
            // Estimates the lines still to come from the LFs left in the text, capped at
            // kLineLimit. The estimate only sizes storage, so being off by a row changes nothing
            // else.
            std::size_t lines = 1;
            for (const char* at = base + pos; at != nullptr && at < base + size; ++lines) {
                at = static_cast<const char*>(std::memchr(at, '\n', size - (at - base)));
                if (at != nullptr) {
                    ++at;
                }
            }
            data_.ReserveRows(static_cast<int>(std::min<std::size_t>(lines, FileOp::kLineLimit)));
            if (progress_) {
                progress_();
            }
        }
    }
    return true;
}

bool Reader::Fail(const std::string& message) {
    // Setting failed_ makes ReadLine return false, which stops Read at this line.
    prompt_.Notify(message, MsgIcon::Exclamation);
    failed_ = true;
    return false;
}

bool Reader::ReadLine(std::string_view line) {
    ++lineNumber_;
    // Stops when the count reaches kLineLimit, so at most kLineLimit - 1 lines are read.
    if (lineNumber_ >= FileOp::kLineLimit) {
        return Fail("The data file has more than " + Thousands(FileOp::kLineLimit - 1) +
                    " lines. Reading stopped at line " + Thousands(lineNumber_) + ".");
    }
    const int n = lineNumber_;
    // Heading lines are read even before startRow. With headingFirst below 1 there are no heading
    // lines.
    const bool heading =
        settings_.headingFirst >= 1 && settings_.headingFirst <= n && n <= settings_.headingLast;
    if (!heading && n < settings_.startRow) {
        return true;
    }
    // The byte size is checked first. A character count can exceed the limit only when the byte
    // size does, so the slower count runs only on long lines.
    if (line.size() > static_cast<std::size_t>(FileOp::kMaxLineLength) &&
        CountCharacters(line) > static_cast<std::size_t>(FileOp::kMaxLineLength)) {
        return Fail("Line " + Thousands(n) + " of the data file has more than " +
                    Thousands(FileOp::kMaxLineLength) + " characters. Reading stopped there.");
    }
    const bool delimited = settings_.layout == FileLayout::Delimited;
    if (heading) {
        line_ = line;
        // Heading lines keep their signs. Only data lines lose them.
        delimited ? ParseDelimitedHeading() : ParseFixedHeading();
    } else {
        dataLineMet_ = true;
        line_ = WithoutRemovedSigns(line);
        delimited ? ParseDelimitedLine() : ParseFixedLine();
    }
    return !failed_ && !cancelled_;
}

// The line without "#", "%", "£" and "¥".
std::string_view Reader::WithoutRemovedSigns(std::string_view line) {
    auto has = [&](char c) { return std::memchr(line.data(), c, line.size()) != nullptr; };
    // Returns the line unchanged when no sign could be in it, which avoids copying.
    if (!textHasSigns_ || line.empty() || (!has('#') && !has('%') && !has('\xC2'))) {
        return line;
    }
    lineBuffer_.clear();
    for (std::size_t i = 0; i < line.size(); ++i) {
        const char c = line[i];
        if (c == '#' || c == '%') {
            continue;
        }
        // A lead byte that is not followed by either second byte is kept.
        if (c == '\xC2' && i + 1 < line.size() &&
            (line[i + 1] == '\xA3' || line[i + 1] == '\xA5')) {
            ++i;
            continue;
        }
        lineBuffer_.push_back(c);
    }
    return lineBuffer_;
}

// ---- Delimited lines ----

std::size_t Reader::SlotLength(std::size_t p) const {
    // p must be the start of a delimiter. A non-ASCII byte there can only start the Other
    // sequence.
    return static_cast<unsigned char>(line_[p]) < 0x80 ? 1 : otherSequence_.size();
}

// Blank lines, and with consecutive delimiters lines of nothing but delimiter characters.
bool Reader::IgnoredDelimitedLine() const {
    if (IsBlank(line_)) {
        return true;
    }
    // A run from the line's start to its end.
    return settings_.consecutiveDelimiters && SkipDelimiterRun(0) == npos;
}

// Records the byte offset of every qualifier in the line, for IsEnclosed.
void Reader::PrepareDelimitedLine() {
    qualifiers_.clear();
    if (!qualifier_.empty()) {
        for (std::size_t p = line_.find(qualifier_); p != npos;
             p = line_.find(qualifier_, p + qualifier_.size())) {
            qualifiers_.push_back(p);
        }
    }
    // With fewer than two qualifiers nothing is enclosed, and with no multi-byte Other active a
    // byte lookup finds every delimiter.
    plainScan_ = qualifiers_.size() < 2 && !otherActive_;
}

// Qualifiers pair up from the left: inside means strictly between an opening one and the next.
bool Reader::IsEnclosed(std::size_t p) const {
    if (qualifiers_.size() < 2) {
        return false;
    }
    const auto it = std::lower_bound(qualifiers_.begin(), qualifiers_.end(), p);
    const auto index = static_cast<std::size_t>(it - qualifiers_.begin());
    return index % 2 == 1 && index < qualifiers_.size() && qualifiers_[index] > p;
}

std::size_t Reader::FindNextDelimiter(std::size_t start) const {
    const std::size_t size = line_.size();
    if (start >= size) {
        return npos;
    }
    if (plainScan_) {
        if (singleDelimiter_ >= 0) {
            // With one delimiter and nothing enclosed, memchr finds it directly.
            const void* hit = std::memchr(line_.data() + start, singleDelimiter_, size - start);
            return hit == nullptr
                       ? npos
                       : static_cast<std::size_t>(static_cast<const char*>(hit) - line_.data());
        }
        for (std::size_t i = start; i < size; ++i) {
            if (active_[static_cast<unsigned char>(line_[i])]) {
                return i;
            }
        }
        return npos;
    }
    for (std::size_t i = start; i < size; ++i) {
        const auto b = static_cast<unsigned char>(line_[i]);
        const bool delimiter =
            active_[b] || (otherActive_ && b == static_cast<unsigned char>(otherSequence_[0]) &&
                           line_.substr(i).starts_with(otherSequence_));
        if (delimiter && !IsEnclosed(i)) {
            return i;
        }
    }
    return npos;
}

// Where the next field starts after a delimiter that ends at `after`, or npos when no field
// follows. With consecutive delimiters every delimiter character, active or not, is skipped.
std::size_t Reader::SkipDelimiterRun(std::size_t after) const {
    if (!settings_.consecutiveDelimiters) {
        // Without consecutive delimiters the next field starts right after the delimiter. A
        // delimiter at the end of the line therefore yields an empty last field, which AddValue
        // counts as empty.
        return after;
    }
    std::size_t i = after;
    while (i < line_.size()) {
        const auto b = static_cast<unsigned char>(line_[i]);
        if (b < 0x80) {
            if (!slot_[b]) {
                break;
            }
            ++i;
        } else if (!otherSequence_.empty() && line_.substr(i).starts_with(otherSequence_)) {
            i += otherSequence_.size();
        } else {
            break;
        }
    }
    // Returning npos when the run reaches the line end means trailing delimiters add no field.
    return i < line_.size() ? i : npos;
}

// The common case read in one step: a field that is a number from its first character up to the
// delimiter or the line's end (no blanks, no "+", no qualifiers). Anything else is left to the
// general path, so what counts as a number stays ParseNumber's decision; this accepts nothing
// ParseNumber would refuse.
bool Reader::PlainNumber(std::size_t start, double& value, std::size_t& end) const {
    const char* const first = line_.data() + start;
    const char* const last = line_.data() + line_.size();
    if (start >= line_.size()) {
        return false;
    }
    // Allows an optional '-' followed by a digit or '.'. So "+1", " 1", a quoted field or "inf" go
    // to the general path.
    const char lead = *first == '-' && first + 1 < last ? first[1] : *first;
    if ((lead < '0' || lead > '9') && lead != '.') {
        return false;
    }
    const auto [stop, ec] = std::from_chars(first, last, value, std::chars_format::general);
    // The number must stop at the delimiter or at the line end. "12abc", for example, goes to the
    // general path.
    if (ec != std::errc() || (stop != last && *stop != static_cast<char>(singleDelimiter_))) {
        return false;
    }
    // npos means the number ran to the line end. Otherwise end is the delimiter's offset.
    end = stop == last ? npos : static_cast<std::size_t>(stop - line_.data());
    return true;
}

std::string_view Reader::WithoutQualifiers(std::string_view field) {
    // Removes every qualifier anywhere in the field, not only at its ends. The result may be a
    // view into fieldBuffer_, which the next call overwrites.
    if (qualifier_.empty() || field.find(qualifier_) == npos) {
        return field;
    }
    fieldBuffer_ = RemoveAll(field, qualifier_);
    return fieldBuffer_;
}

void Reader::ParseDelimitedLine() {
    if (IgnoredDelimitedLine()) {
        return;
    }
    PrepareDelimitedLine();
    const std::size_t d = FindNextDelimiter(0);
    AppendRow();
    const std::string_view first = line_.substr(0, d);
    std::size_t start = 0;
    double ignored = 0;
    // A first field that is not a number becomes the row name and the values start after it. A
    // numeric first field is the row's first value, and the row keeps the name the table gave it.
    if (!IsNumber(first, ignored)) {
        data_.SetRowName(WithoutQualifiers(first));
        start = SkipDelimiterRun(d == npos ? 0 : AfterDelimiter(d));
        // A line that holds only a name and delimiters stores no values, so the new row keeps the
        // cells the table gave it.
        if (start == npos) {
            return;
        }
    }
    // Fast parsing is used only when the line has no qualifier at all.
    const bool fast = fastNumbers_ && qualifiers_.empty();
    for (int column = 1; EnsureColumn(column); ++column) {
        double value = 0;
        std::size_t e = npos;
        // When PlainNumber declines, the general path reads the same field again from start.
        if (fast && PlainNumber(start, value, e)) {
            values_.push_back(value);
            CountNumber(column);
        } else {
            e = FindNextDelimiter(start);
            const std::string_view field =
                start < line_.size() ? line_.substr(start, e == npos ? npos : e - start) : "";
            AddValue(column, WithoutQualifiers(field));
        }
        // No delimiter follows, so this was the last field.
        if (e == npos) {
            break;
        }
        start = SkipDelimiterRun(AfterDelimiter(e));
        if (start == npos) {
            break;
        }
    }
    // The row's values go in even when EnsureColumn stopped the loop.
    StoreRow();
}

void Reader::ParseDelimitedHeading() {
    if (IgnoredDelimitedLine()) {
        return;
    }
    PrepareDelimitedLine();
    // The first field heads the row-name column, unless the headings name every column.
    std::size_t start = 0;
    // Skips the first field as the heading of the row-name column.
    if (!settings_.headingsNameEveryColumn) {
        const std::size_t d = FindNextDelimiter(0);
        start = SkipDelimiterRun(d == npos ? 0 : AfterDelimiter(d));
        if (start == npos) {
            return;
        }
    }
    // Each remaining field names the next column. A heading with more fields than the table has
    // columns adds columns.
    for (int column = 1;; ++column) {
        if (!EnsureColumn(column)) {
            return;
        }
        const std::size_t e = FindNextDelimiter(start);
        const std::string_view field =
            start < line_.size() ? line_.substr(start, e == npos ? npos : e - start) : "";
        NameColumn(column, WithoutQualifiers(field));
        if (e == npos) {
            return;
        }
        start = SkipDelimiterRun(AfterDelimiter(e));
        if (start == npos) {
            return;
        }
    }
}

// ---- Fixed-width lines ----

void Reader::IndexCharacters() {
    // For an ASCII line characters are bytes. Otherwise characterOffsets_ holds each character's
    // starting byte plus the line end as a sentinel, so "é1" gives offsets 0 and 2 and the
    // sentinel 3.
    asciiLine_ = std::all_of(line_.begin(), line_.end(),
                             [](char c) { return static_cast<unsigned char>(c) < 0x80; });
    if (asciiLine_) {
        characterCount_ = static_cast<int>(line_.size());
        return;
    }
    characterOffsets_.clear();
    for (std::size_t i = 0; i < line_.size(); ++i) {
        if (!IsContinuationByte(static_cast<unsigned char>(line_[i]))) {
            characterOffsets_.push_back(i);
        }
    }
    characterCount_ = static_cast<int>(characterOffsets_.size());
    characterOffsets_.push_back(line_.size());
}

// Characters first..last of the line (from 1, both included), cut to the line.
std::string_view Reader::Characters(int first, int last) const {
    first = std::max(first, 1);
    last = std::min(last, characterCount_);
    if (first > last) {
        return {};
    }
    if (asciiLine_) {
        return line_.substr(static_cast<std::size_t>(first - 1),
                            static_cast<std::size_t>(last - first + 1));
    }
    // Index last (from 0) is the offset just after character last, which is the sentinel when last
    // equals the count.
    const std::size_t from = characterOffsets_[static_cast<std::size_t>(first - 1)];
    const std::size_t to = characterOffsets_[static_cast<std::size_t>(last)];
    return line_.substr(from, to - from);
}

// The first break, in list order, beyond `start`; 0 when there is none.
int Reader::FindNextBreak(int start) const {
    // A break is the character number that ends a column. With breaks {10, 20}, start 1 gives 10,
    // start 11 gives 20 and start 21 gives 0. Unsorted breaks are searched linearly in list order.
    const auto& breaks = settings_.columnBreaks;
    if (breaksAscending_) {
        const auto it = std::upper_bound(breaks.begin(), breaks.end(), start);
        return it == breaks.end() ? 0 : *it;
    }
    const auto it = std::find_if(breaks.begin(), breaks.end(), [&](int b) { return b > start; });
    return it == breaks.end() ? 0 : *it;
}

void Reader::ParseFixedLine() {
    if (IsBlank(line_)) {
        return;
    }
    IndexCharacters();
    AppendRow();
    int b = FindNextBreak(1);
    // The first column runs from character 1 to the first break. If it is not a number it becomes
    // the row name and the values start after that break.
    const std::string_view first = Characters(1, b == 0 ? characterCount_ : b);
    int start = 1;
    double ignored = 0;
    if (!IsNumber(first, ignored)) {
        data_.SetRowName(first);
        start = b + 1;
    }
    // Each column runs from start to the next break, and the last one runs to the line end.
    for (int column = 1; EnsureColumn(column); ++column) {
        b = FindNextBreak(start);
        AddValue(column, Characters(start, b == 0 ? characterCount_ : b));
        if (b == 0) {
            break;
        }
        start = b + 1;
    }
    StoreRow();
}

void Reader::ParseFixedHeading() {
    int b = FindNextBreak(1);
    // Without any break a fixed-width heading names nothing.
    if (b == 0 || IsBlank(line_)) {
        return;
    }
    IndexCharacters();
    int column = 1;
    // The text before the first break names column 1 only when headings name every column.
    // Otherwise it heads the row-name column and is skipped.
    if (settings_.headingsNameEveryColumn) {
        if (!EnsureColumn(column)) {
            return;
        }
        NameColumn(column++, Characters(1, b));
    }
    for (;; ++column) {
        if (!EnsureColumn(column)) {
            return;
        }
        const int start = b + 1;
        b = FindNextBreak(start);
        NameColumn(column, Characters(start, b == 0 ? characterCount_ : b));
        if (b == 0) {
            return;
        }
    }
}

// ---- Rows, columns and cells ----

void Reader::AppendRow() {
    // Appends a row and moves the row cursor onto it, so SetRowName and the prompts address it.
    // emptyInRow gets an entry so that row_ - 1 is a valid index.
    row_ = data_.RowCount() + 1;
    data_.SetRowCount(row_);
    data_.SetRow(row_);
    values_.clear();
    counts_.emptyInRow.push_back(0);
}

bool Reader::GrowToColumn(int column) {
    // The check comes before the table grows, so the table never exceeds kMaxColumns. The counts
    // vectors grow along with the table, so the index column - 1 stays valid.
    if (column > FileOp::kMaxColumns) {
        return Fail("Line " + Thousands(lineNumber_) + " of the data file has more than " +
                    Thousands(FileOp::kMaxColumns) + " columns. Reading stopped there.");
    }
    data_.SetColumnCount(column);
    counts_.numberInColumn.resize(static_cast<std::size_t>(column), false);
    counts_.emptyInColumn.resize(static_cast<std::size_t>(column), 0);
    return true;
}

// The field's value, or the default value for now, becomes the next value of the row. A field
// that is neither a number nor empty is asked about after the read when the preferences say so.
void Reader::AddValue(int column, std::string_view field) {
    // Starts from the default, so a refused parse still leaves a value to store.
    double value = defaultValue_;
    if (IsNumber(field, value)) {
        CountNumber(column);
    } else if (IsBlank(field)) {
        // Set again so the stored value does not depend on what a refused parse left in it.
        value = defaultValue_;
        ++counts_.emptyInColumn[static_cast<std::size_t>(column - 1)];
        ++counts_.emptyInRow[static_cast<std::size_t>(row_ - 1)];
    } else {
        value = defaultValue_;
        if (promptForBadValues_) {
            // Recorded only when DataHandling is not 0. Otherwise the field keeps the default
            // without asking.
            badFields_.push_back({row_, column});
        }
    }
    values_.push_back(value);
}

bool Reader::AskForBadFields(const std::function<bool(int row, int column)>& ask) {
    for (const Cell& cell : badFields_) {
        // Skips cells outside the table and cells that the ask filter declines.
        if (cell.row > data_.RowCount() || cell.column > data_.ColumnCount() ||
            (ask && !ask(cell.row, cell.column))) {
            continue;
        }
        // The cursors are moved first because PromptSubstituteValue builds its text from the names
        // at the cursors.
        data_.SetRow(cell.row);
        data_.SetColumn(cell.column);
        data_.SetDataAt(cell.row, cell.column, PromptSubstituteValue());
        // After a cancel the 0 that PromptSubstituteValue returned has already been stored in this
        // cell, and the remaining fields are not asked about.
        if (cancelled_) {
            return false;
        }
    }
    return true;
}

// The row's values go into the table at once; the column cursor ends on the last of them.
void Reader::StoreRow() {
    const int count = static_cast<int>(values_.size());
    // SetRowValues stops at the table's width. SetColumn ignores 0, so an empty row leaves the
    // column cursor where it was.
    data_.SetRowValues(row_, values_.data(), count);
    data_.SetColumn(count);
}

void Reader::NameColumn(int column, std::string_view field) {
    data_.SetColumn(column);
    // The first heading line sets the name, and each later heading line appends its text after a
    // space. "Sales" then "North" gives "Sales North".
    if (lineNumber_ == settings_.headingFirst) {
        data_.SetColumnName(field);
    } else {
        data_.SetColumnName(data_.ColumnName().append(" ").append(field));
    }
}

double Reader::PromptSubstituteValue() {
    const std::string text = "(Row " + data_.RowName() + ", Column " + data_.ColumnName() +
                             ") of the data file was bad.\r\nPlease input substitute value :";
    const std::string preset = FormatPlain(defaultValue_);
    // Asks again until the answer parses. A closed dialog or an empty answer counts as a cancel
    // and returns 0.
    for (;;) {
        std::optional<std::string> answer = prompt_.AskText(text, kAppTitle, preset);
        if (!answer || answer->empty()) {
            answer = "0.0";
            cancelled_ = true;
        }
        double value = 0;
        if (ParseNumber(*answer, value)) {
            return value;
        }
    }
}

}  // namespace

// Applies the same encoding choice as ReadText but always returns a new string. A first byte FE
// selects big-endian UTF-16.
std::string DataFileText(std::string_view bytes) {
    if (IsUtf16(bytes)) {
        return Utf16ToUtf8(bytes, bytes.front() == '\xFE');
    }
    if (!IsValidUtf8(bytes)) {
        return Latin1ToUtf8(bytes);
    }
    if (bytes.starts_with(kByteOrderMark)) {
        bytes.remove_prefix(kByteOrderMark.size());
    }
    return std::string(bytes);
}

FileOp::FileOp(DataCollection& data, ProgOptions& options, UserPrompt& prompt,
               ImportSettings settings)
    : data_(data), options_(options), prompt_(prompt), settings_(std::move(settings)) {}

bool FileOp::ReadTextFile(const std::string& path) {
    // The table is reset before opening, so a file that cannot be opened leaves an empty table.
    data_.Reset();
    // errno is cleared so strerror reports the failure of this open and not an earlier one.
    errno = 0;
    std::unique_ptr<std::FILE, int (*)(std::FILE*)> file(std::fopen(path.c_str(), "rb"),
                                                         &std::fclose);
    if (!file) {
        prompt_.Notify("The data file " + path + " cannot be opened: " + std::strerror(errno) + ".",
                       MsgIcon::Exclamation);
        return false;
    }
    // The whole file in blocks of at most a few megabytes, into storage sized once, so that a
    // window showing the read can draw between two blocks.
    constexpr std::size_t kLargestBlock = std::size_t{4} << 20;
    std::string bytes;
    std::error_code sizeError;
    // The error_code overload does not throw. If the size is unknown the read still works, just
    // without reserving storage.
    const std::uintmax_t expected = std::filesystem::file_size(path, sizeError);
    // This comparison keeps the size plus one block from overflowing size_t.
    if (!sizeError && expected < bytes.max_size() - kLargestBlock) {
        // Room for the last block's full size too, which finds the end of the file.
        bytes.reserve(static_cast<std::size_t>(expected) + kLargestBlock);
    }
    // The block size starts at 64 KiB and then matches what has been read so far, up to 4 MiB.
    // That gives 64K, 64K, 128K, 256K and so on.
    for (std::size_t chunk = 1 << 16;;
         chunk = std::min(std::max(chunk, bytes.size()), kLargestBlock)) {
        const std::size_t old = bytes.size();
        bytes.resize(old + chunk);
        const std::size_t got = std::fread(bytes.data() + old, 1, chunk, file.get());
        bytes.resize(old + got);
        if (progress_) {
            progress_();
        }
        // A short read means end of file or an error, and ferror below tells the two apart.
        if (got < chunk) {
            break;
        }
    }
    if (std::ferror(file.get()) != 0) {
        prompt_.Notify("The data file " + path + " cannot be read: " + std::strerror(errno) + ".",
                       MsgIcon::Exclamation);
        return false;
    }
    // The file is closed before parsing, which may take far longer than reading.
    file.reset();
    return ReadText(bytes);
}

bool FileOp::ReadStream(std::istream& in) {
    data_.Reset();
    std::string bytes;
    char buffer[1 << 16];
    // The last read fails once it hits end of file, but gcount still holds its partial block,
    // which is appended here.
    while (in.read(buffer, sizeof buffer) || in.gcount() > 0) {
        bytes.append(buffer, static_cast<std::size_t>(in.gcount()));
    }
    // Only bad() counts as failure. Hitting end of file sets eof and fail, which are the normal
    // end of reading.
    if (in.bad()) {
        prompt_.Notify("The data file cannot be read.", MsgIcon::Exclamation);
        return false;
    }
    return ReadText(bytes);
}

bool ReadCounts::AnyNumber() const {
    return std::find(numberInColumn.begin(), numberInColumn.end(), true) != numberInColumn.end();
}

bool FileOp::ReadText(std::string_view bytes) {
    data_.Reset();
    // Every call starts with an empty table, cleared counts and a new Reader, so nothing carries
    // over from an earlier read.
    counts_ = {};
    Reader reader(data_, prompt_, settings_, options_.DataHandling(), options_.DefaultValue(),
                  progress_, counts_);
    bool complete = false;
    // Only UTF-16 and Latin-1 text is copied. Valid UTF-8 is read straight from the caller's
    // bytes.
    if (IsUtf16(bytes)) {
        complete = reader.Read(DataFileText(bytes));
    } else if (IsValidUtf8InBlocks(bytes, progress_)) {
        if (bytes.starts_with(kByteOrderMark)) {
            bytes.remove_prefix(kByteOrderMark.size());
        }
        complete = reader.Read(bytes);
    } else {
        complete = reader.Read(Latin1ToUtf8(bytes));
    }
    if (!complete) {
        return false;
    }
    // These checks run in order, so each message names the first thing missing.
    if (!reader.DataLineMet()) {
        prompt_.Notify("The file contains no data.");
        return false;
    }
    if (data_.ColumnCount() <= 0) {
        prompt_.Notify("The file contains no columns of data.");
        return false;
    }
    if (data_.RowCount() <= 0) {
        prompt_.Notify("The file contains no rows of data.");
        return false;
    }
    // Bad fields are asked about only after the table is complete and has passed the checks.
    return reader.AskForBadFields(ask_);
}

// Positions here are characters counted from 1 and not bytes, unlike Reader::IsEnclosed. For the
// line a"b,c"d, position 4 lies between qualifiers 2 and 6, so it is inside. A qualifier's own
// position is never inside.
bool FileOp::IsEnclosedInQuotes(int position, std::string_view line) const {
    const std::string_view qualifier = QualifierText(settings_.qualifier);
    if (qualifier.empty() || position < 1) {
        return false;
    }
    // Character positions of the qualifiers, paired from the left.
    std::vector<int> found;
    int character = 0;
    for (std::size_t i = 0; i < line.size(); ++i) {
        if (IsContinuationByte(static_cast<unsigned char>(line[i]))) {
            continue;
        }
        ++character;
        if (line.substr(i).starts_with(qualifier)) {
            found.push_back(character);
        }
    }
    for (std::size_t k = 0; k + 1 < found.size(); k += 2) {
        if (found[k] < position && position < found[k + 1]) {
            return true;
        }
    }
    return false;
}

}  // namespace plotvane
