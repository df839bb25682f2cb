// Reads a delimited or fixed-width text data file into a data collection.
#pragma once

#include <functional>
#include <iosfwd>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "data/ImportSettings.h"

namespace plotvane {

class DataCollection;
class ProgOptions;
class UserPrompt;

// What one read found besides the table: for each column (from column 1) whether some data
// line holds a number in it and how many of its fields were empty, and for each row how many of
// its fields were empty. Empty fields take the default value without a question.
struct ReadCounts {
    std::vector<bool> numberInColumn;
    std::vector<int> emptyInColumn;
    std::vector<int> emptyInRow;

    bool AnyNumber() const;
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
           ImportSettings settings = {});

    const ImportSettings& Settings() const { return settings_; }
    void SetSettings(ImportSettings settings) { settings_ = std::move(settings); }
    // Called now and then while a file is read (every few hundred lines and every block of
    // bytes), so that a window can keep drawing during a long read.
    void SetProgress(std::function<void()> progress) { progress_ = std::move(progress); }

    // Which fields that are not numbers the user is asked about when the preferences say to ask
    // (row and column of the table, from 1); the others take the default value. Asked after the
    // whole file was read, so the filter may look at Counts(). Without a filter every one is.
    void SetAskFilter(std::function<bool(int row, int column)> ask) { ask_ = std::move(ask); }
    const ReadCounts& Counts() const { return counts_; }

    // Resets the collection and reads the file into it. True when it then holds at least one row
    // and one column. Every failure but an abandoned substitute-value prompt is reported to the
    // user; the collection keeps what was read until then. The questions about fields that are
    // not numbers come after the read, in the order of the file.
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
    ImportSettings settings_;
    std::function<void()> progress_;
    std::function<bool(int row, int column)> ask_;
    ReadCounts counts_;
};

// The text of a data file as UTF-8: UTF-16 with its byte-order mark is converted; valid UTF-8
// stays as it is (without a leading byte-order mark); anything else is read as Latin-1, one byte
// to one character.
std::string DataFileText(std::string_view bytes);

}  // namespace plotvane
