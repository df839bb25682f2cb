// The chart definition file (.vrd): a sectioned text file of KEY=value lines that records how the
// data file is read and how the chart looks, so that the chart can be built again or edited.
//
// Layout: a comment block, then "[DATA]" (the import settings), "[GLOBAL]" (chart type and
// chart-wide attributes), "[SERIES]" (six lines per series entry), "[MARKERS]" (two lines per row
// label) and "[END]". Check boxes are written 0 or 1, option choices "True" or "False", colours
// as decimal integers. Lines end in CR LF; the text is UTF-8.
#pragma once

#include <cstdint>
#include <functional>
#include <iosfwd>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace plotvane {

class SettingsStore;
class UserPrompt;
struct ChartDefinition;
struct SeriesAttributes;

// The settings section that maps a definition file's path to its data file's path.
inline constexpr const char* kDataFileSection = "DataFile";

// Lines longer than this are skipped when a definition is read; a file larger than
// kMaxVrdFileSize is not read at all.
inline constexpr std::size_t kMaxVrdLineLength = 65535;
inline constexpr std::size_t kMaxVrdFileSize = std::size_t{64} * 1024 * 1024;

// What the comment block says about the program and the moment of writing.
struct VrdStamp {
    std::string version;    // major.minor.revision
    std::string createdOn;  // date and time as the user reads them
};

// Writes the whole definition text to `out`; `vrdPath` is the definition file's own path for
// the comment block. A line break inside a text value is written as a blank, so that every value
// stays on its line.
void WriteVRD(std::ostream& out, const ChartDefinition& definition, std::string_view vrdPath,
              const VrdStamp& stamp);

// The text of the definition file at `path`, stamped with the program's version and the current
// time.
std::string VRDFileText(const ChartDefinition& definition, const std::string& path);

// Writes the definition file at `path` whole or not at all (VRDFileText). False with `error`
// naming the cause after any failure.
bool WriteVRDFile(const ChartDefinition& definition, const std::string& path, std::string& error);

// One KEY=value line of the "[DATA]" or "[GLOBAL]" section. Each key is listed once, in the order
// it is written: `write` gives its value from a definition, `read` takes a value back into one
// and skips a value the key cannot use. Keys whose reading follows the wizard's rules or needs
// the data (row boxes, column breaks, the world file, the chart type and option, the threshold
// slider) have no `read`: the wizard's reader handles them (wizard/VrdLoad).
struct VrdKey {
    std::string key;
    std::function<std::string(const ChartDefinition& definition)> write;
    std::function<void(ChartDefinition& definition, std::string_view value)> read;
    // A key added to the format later is written only when this says so, so that every other
    // definition keeps its exact layout; empty: always written.
    std::function<bool(const ChartDefinition& definition)> writtenWhen = nullptr;
};
std::span<const VrdKey> VrdDataKeys();
std::span<const VrdKey> VrdGlobalKeys();
// The key `key` of `keys`; null when there is none.
const VrdKey* FindVrdKey(std::span<const VrdKey> keys, std::string_view key);

// One KEY=value line of a "[SERIES]" entry after its "INDEX" line, in the order written. Naming
// the entry also renames the series in the data; the wizard's reader does that beside `read`.
struct VrdSeriesKey {
    std::string key;
    std::function<std::string(const SeriesAttributes& entry)> write;
    std::function<void(SeriesAttributes& entry, std::string_view value)> read;
};
std::span<const VrdSeriesKey> VrdSeriesKeys();

// Checks a definition file name for reading (isSave false) or writing (true); trims blanks from
// `path` first. A name must end in ".vrd" in any case and hold no "*". Writing over an existing
// file asks the user (always, also without showMessages); reading needs an existing file. The
// other refusals are shown only with showMessages.
bool IsValidVRDFile(std::string& path, bool isSave, bool showMessages, UserPrompt& prompt);

// The data file path the comment block of a definition names ("# Data file used : "); "" when
// the block names none. Only the lines before "[DATA]" are looked at.
std::string DataFileNamedIn(std::istream& in);

// Records in the "DataFile" section of the settings store that the definition file `vrdPath`
// was written for the data file `dataPath`.
void RecordDataFile(SettingsStore& settings, const std::string& vrdPath,
                    const std::string& dataPath);

// The data file that belongs to the definition file `vrdPath`: the one recorded when it was
// written here, else the one its comment block names; "" when neither names one.
std::string DataFileOf(const std::string& vrdPath, const SettingsStore& settings);

// How a definition's values are read. Each answers nothing for a text its key cannot use.
namespace vrd {

// A whole number in minimum ... maximum.
std::optional<std::int64_t> WholeNumber(std::string_view text, std::int64_t minimum,
                                        std::int64_t maximum);
std::optional<int> Integer(std::string_view text, int minimum, int maximum);
// A check box: 0 or 1.
std::optional<bool> CheckValue(std::string_view text);
// A colour: 0 ... 0xFFFFFF.
std::optional<std::int32_t> ColorValue(std::string_view text);
// A transparency or glow: 0 to 1, or -1 for not set.
std::optional<float> FractionValue(std::string_view text);
// A list position 0 ... count - 1, or -1 for none.
std::optional<int> ListPosition(std::string_view text, std::size_t count);
// A column break: every whole number from 1, up to the longest line a data file may have.
std::optional<int> ColumnBreak(std::string_view item);

// Reads all bytes of `in`; false after a read error or beyond kMaxVrdFileSize.
bool ReadAllBytes(std::istream& in, std::string& bytes);
// The next line of `rest` without its end (CR LF, CR or LF); `rest` moves past it.
std::string_view NextLine(std::string_view& rest);

}  // namespace vrd

}  // namespace plotvane
