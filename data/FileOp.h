// Reads a delimited or fixed-width text data file into a data collection.
#pragma once

#include <iosfwd>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace plotvane {

class DataCollection;
class ProgOptions;
class UserPrompt;

enum class FileLayout { Delimited, FixedWidth };

// How to read one data file: the choices of the wizard's import steps, filled by the caller.
struct ParseSettings {
    FileLayout layout = FileLayout::Delimited;
    // The five delimiter slots: comma, semicolon, tab, space and the "Other" character.
    bool comma = false;
    bool semicolon = false;
    bool tab = false;
    bool space = false;
    bool other = false;
    // The text beside "Other:". Its character fills the fifth slot only when the text is exactly
    // one character; the slot is active when `other` is ticked as well.
    std::string otherText;
    // A run of delimiter characters separates two fields like one delimiter.
    bool consecutiveAsOne = false;
    // The text qualifier entry ("{none}", "'" or "\""): active when it is exactly one character.
    std::string qualifier = "{none}";
    // Fixed-width column breaks: character positions, in the order the column-break control
    // lists them.
    std::vector<int> columnBreaks;
    // Line numbers counted from 1: the heading band (none when firstColumnLine is 0 or the band
    // is empty) and the first data line.
    int firstColumnLine = 0;
    int lastColumnLine = 0;
    int startDataLine = 1;
    // Numbers are written with a decimal comma ("1,5", thousands grouped by "." or a blank)
    // instead of the decimal point.
    bool decimalComma = false;
};

// One load of a data file into the primary data collection.
//
// The text is taken as UTF-16 after a UTF-16 byte-order mark, as UTF-8 when it is valid UTF-8
// (a leading byte-order mark is skipped) and as Latin-1 otherwise; positions, lengths and column
// breaks count characters. Lines end at CR LF, CR or LF.
class FileOp {
  public:
    // The longest line, the most lines (the line with this number ends the read) and the most
    // columns a data file may have.
    static constexpr int kMaxLineLength = 16383;
    static constexpr int kLineLimit = 32767;
    static constexpr int kMaxColumns = 32767;

    FileOp(DataCollection& data, ProgOptions& options, UserPrompt& prompt,
           ParseSettings settings = {});

    const ParseSettings& Settings() const { return settings_; }
    void SetSettings(ParseSettings settings) { settings_ = std::move(settings); }

    // Resets the collection and reads the file into it. True when it then holds at least one row
    // and one column. Every failure but an abandoned substitute-value prompt is reported to the
    // user; the collection keeps what was read until then.
    bool ReadTextFile(const std::string& path);
    // The same for the bytes of a stream or of a buffer.
    bool ReadStream(std::istream& in);
    bool ReadText(std::string_view bytes);

    // True when the character `position` (from 1) of a UTF-8 `line` lies between an opening
    // text qualifier and the one that closes it; always false without an active qualifier.
    bool IsEnclosedInQuotes(int position, std::string_view line) const;

  private:
    DataCollection& data_;
    ProgOptions& options_;
    UserPrompt& prompt_;
    ParseSettings settings_;
};

// The text of a data file as UTF-8: UTF-16 with its byte-order mark is converted; valid UTF-8
// stays as it is (without a leading byte-order mark); anything else is read as Latin-1, one byte
// to one character.
std::string DataFileText(std::string_view bytes);

}  // namespace plotvane
