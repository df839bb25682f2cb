// How one data file is read: its layout, where the headings and the data start, what separates
// the fields, and how numbers are written. Plain values; the wizard's panels and the definition
// file turn them into their own texts.
#pragma once

#include <initializer_list>
#include <string>
#include <vector>

namespace plotvane {

enum class FileLayout { Delimited, FixedWidth };

// The five delimiters a delimited file may use; Other is the character typed beside "Other:".
enum class Delimiter { Comma, Semicolon, Tab, Space, Other };
inline constexpr int kDelimiterCount = 5;

// Which delimiters separate the fields.
class DelimiterSet {
  public:
    constexpr DelimiterSet() = default;
    constexpr DelimiterSet(std::initializer_list<Delimiter> on) {
        for (const Delimiter d : on) {
            Set(d, true);
        }
    }

    constexpr bool Has(Delimiter d) const { return (bits_ & Bit(d)) != 0; }
    constexpr void Set(Delimiter d, bool on) { bits_ = on ? bits_ | Bit(d) : bits_ & ~Bit(d); }
    constexpr int Count() const {
        int count = 0;
        for (unsigned bits = bits_; bits != 0; bits &= bits - 1) {
            ++count;
        }
        return count;
    }

    bool operator==(const DelimiterSet&) const = default;

  private:
    static constexpr unsigned Bit(Delimiter d) { return 1u << static_cast<unsigned>(d); }

    unsigned bits_ = 0;
};

// The character that encloses a field holding delimiters.
enum class TextQualifier { None, Apostrophe, DoubleQuote };

struct ImportSettings {
    FileLayout layout = FileLayout::Delimited;
    // Line numbers from 1: the heading band (none while headingFirst is 0 or the band is empty)
    // and the first data line.
    int headingFirst = 0;
    int headingLast = 0;
    int startRow = 1;
    // The lower half of the rows becomes a second data set.
    bool splitData = false;
    DelimiterSet delimiters{Delimiter::Tab};
    // The text beside "Other:"; its character separates the fields only when it is exactly one
    // character and Other is ticked.
    std::string otherDelimiter;
    // A run of delimiters separates two fields like one delimiter.
    bool consecutiveDelimiters = false;
    TextQualifier qualifier = TextQualifier::DoubleQuote;
    // Fixed-width column breaks: a break after that many characters, ascending.
    std::vector<int> columnBreaks;
    // Numbers are written with a decimal comma ("1,5", thousands grouped by "." or a blank).
    bool decimalComma = false;
    // The heading rows name every column from the first field on: they have no heading for the
    // row names (as when the data lines have none, or the heading row is one name short).
    // Otherwise their first field heads the row names and is not used.
    bool headingsNameEveryColumn = false;

    bool Delimited() const { return layout == FileLayout::Delimited; }

    bool operator==(const ImportSettings&) const = default;
};

}  // namespace plotvane
