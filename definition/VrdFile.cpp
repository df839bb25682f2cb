/*
 * Writes a ChartDefinition as VRD text: a comment header, then [DATA], [GLOBAL], [SERIES] and
 * [MARKERS] sections of KEY=value lines, closed by [END], every line ending in CR LF. Each data
 * and global key is a VrdKey, built from a field accessor, holding a writer, a reader (null for
 * keys that are only written) and an optional writtenWhen test. The key tables are built once into
 * function-local statics, and their vector order is the order of lines in the file. The vrd
 * helpers parse values into optionals, so a value that fails to parse leaves its field unchanged.
 * The file also checks VRD paths and finds the data file of a VRD, either from the settings store
 * or from the VRD's header.
 */
#include "definition/VrdFile.h"

#include <array>
#include <charconv>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <functional>
#include <istream>
#include <optional>
#include <ostream>
#include <sstream>
#include <vector>

#include "base/AtomicFile.h"
#include "base/Helpers.h"
#include "base/NumberText.h"
#include "base/ProgOptions.h"
#include "base/ProgramStamp.h"
#include "base/SettingsStore.h"
#include "base/UserPrompt.h"
#include "data/FileOp.h"
#include "data/SeriesList.h"
#include "definition/ChartDefinition.h"

namespace plotvane {

namespace {

// VrdWriter writes these bytes as given, so lines end in CR LF whatever the platform.
constexpr std::string_view kCrLf = "\r\n";

// ---- Writing ----

class VrdWriter {
  public:
    // Only a reference to the stream is kept, so the stream must outlive the writer.
    explicit VrdWriter(std::ostream& out) : out_(out) {}

    void Line(std::string_view text) {
        Put(text);
        Put(kCrLf);
    }

    // Writes KEY=value and ends the line; for example Key("TITLE", "a\nb") writes "TITLE=a b".
    void Key(std::string_view key, std::string_view value) {
        Put(key);
        Put("=");
        // A value runs to the end of its line: a line break in it would start a new line.
        for (const char c : value) {
            const char kept = c == '\r' || c == '\n' ? ' ' : c;
            out_.write(&kept, 1);
        }
        Put(kCrLf);
    }
    void Key(std::string_view key, std::int64_t value) { Key(key, FormatInteger(value)); }

  private:
    void Put(std::string_view text) {
        out_.write(text.data(), static_cast<std::streamsize>(text.size()));
    }

    std::ostream& out_;
};

// Items are joined with commas and no spaces: {10, 25} gives "10,25", and an empty list gives "".
std::string JoinBreaks(const std::vector<int>& breaks) {
    std::string text;
    for (std::size_t i = 0; i < breaks.size(); ++i) {
        if (i > 0) {
            text += ',';
        }
        text += FormatInteger(breaks[i]);
    }
    return text;
}

// ---- The keys ----

std::string Check(bool on) {
    // Check boxes are written 0 or 1, while option flags such as IS_DELIMITED are written True or
    // False.
    return on ? "1" : "0";
}
std::string Option(bool on) {
    return on ? "True" : "False";
}
std::string Dimension(int index) {
    return std::string(kDimensionChoices[static_cast<std::size_t>(index)]);
}

// Calls `apply` only when the optional holds a value; readers go through it so that a value that
// fails to parse keeps the field's old setting.
template <typename T, typename Apply>
void IfValue(const std::optional<T>& value, Apply apply) {
    if (value) {
        apply(*value);
    }
}

// The text is parsed as a number and matched to the nearest list entry by SelectClosestItem; text
// that is not a number, or a negative position from SelectClosestItem, gives no position.
std::optional<int> DimensionPosition(std::string_view value) {
    static const std::vector<std::string> list(kDimensionChoices.begin(), kDimensionChoices.end());
    double number = 0;
    if (!ParseNumber(value, number)) {
        return std::nullopt;
    }
    const int position = SelectClosestItem(list, number);
    return position >= 0 ? std::optional<int>(position) : std::nullopt;
}

// The delimiters' check boxes, in the order of Delimiter.
constexpr std::array<std::string_view, kDelimiterCount> kDelimiterKeys{
    "DELIMITER0", "DELIMITER1", "DELIMITER2", "DELIMITER3", "DELIMITER4"};

// Accepts -1 through 9 for the ten fraction entries.
std::optional<int> FractionPosition(std::string_view value) {
    return vrd::ListPosition(value, kFractionValues.size());
}

// Ticking selects the first list entry when none is selected; clearing clears the selection.
void TickSurface(bool& on, int& index, bool tick) {
    // For example, ticking with index -1 sets index 0 (the "0.1" entry), ticking with index 3
    // keeps 3, and clearing sets -1 whatever the index was.
    on = tick;
    if (!tick) {
        index = -1;
    } else if (index == -1) {
        index = 0;
    }
}

// Keys of one kind. `field` gives the value a key stands for from a definition, const or not:
// [](auto& d) -> auto& { return d.title; }.
VrdKey WriteOnlyKey(std::string_view key, std::string (*write)(const ChartDefinition&)) {
    // The null reader marks the key as one that is written but has no setter here.
    return {std::string(key), write, nullptr};
}

template <typename Field>
VrdKey TextKey(std::string_view key, Field field) {
    // The accessor must return something a std::string can be built from when writing, and
    // something assignable from one when reading; the value is stored as it stands, with no
    // trimming.
    return {std::string(key), [field](const ChartDefinition& d) { return std::string(field(d)); },
            [field](ChartDefinition& d, std::string_view value) { field(d) = std::string(value); }};
}

// Check boxes are written 0 or 1.
template <typename Field>
VrdKey CheckKey(std::string_view key, Field field) {
    // Only whole numbers 0 and 1 change the field; values such as "2" or "yes" leave it as it was.
    return {std::string(key), [field](const ChartDefinition& d) { return Check(field(d)); },
            [field](ChartDefinition& d, std::string_view value) {
                IfValue(vrd::CheckValue(value), [&](bool on) { field(d) = on; });
            }};
}

template <typename Field>
VrdKey ColorKey(std::string_view key, Field field) {
    // Colours are written as decimal integers; reading accepts only whole numbers from 0 to
    // 0xFFFFFF, so "16777216" or "1.5" are ignored.
    return {std::string(key), [field](const ChartDefinition& d) { return FormatInteger(field(d)); },
            [field](ChartDefinition& d, std::string_view value) {
                IfValue(vrd::ColorValue(value), [&](std::int32_t c) { field(d) = c; });
            }};
}

VrdKey ChartColorKey(std::string_view key, ChartColor which) {
    // The enum value is the position in the colors array.
    return ColorKey(
        key, [which](auto& d) -> auto& { return d.colors[static_cast<std::size_t>(which)]; });
}

// A dimension is written as its list text and read as the closest list entry.
template <typename Field>
VrdKey DimensionKey(std::string_view key, Field field) {
    return {std::string(key), [field](const ChartDefinition& d) { return Dimension(field(d)); },
            [field](ChartDefinition& d, std::string_view value) {
                IfValue(DimensionPosition(value), [&](int i) { field(d) = i; });
            }};
}

// A surface's transparency or glow: the tick and the list position.
template <typename On, typename Index>
VrdKey SurfaceTickKey(std::string_view key, On on, Index index) {
    return {std::string(key), [on](const ChartDefinition& d) { return Check(on(d)); },
            [on, index](ChartDefinition& d, std::string_view value) {
                IfValue(vrd::CheckValue(value),
                        [&](bool tick) { TickSurface(on(d), index(d), tick); });
            }};
}

template <typename Index>
VrdKey SurfaceIndexKey(std::string_view key, Index index) {
    return {std::string(key), [index](const ChartDefinition& d) { return FormatInteger(index(d)); },
            [index](ChartDefinition& d, std::string_view value) {
                IfValue(FractionPosition(value), [&](int i) { index(d) = i; });
            }};
}

// The surface keys of surface k: the primary surface writes both ticks first, the secondary
// each tick before its position.
void AddSurfaceKeys(std::vector<VrdKey>& keys, const std::string& prefix, std::size_t k) {
    // Each accessor captures k by value, so every key keeps pointing at its own surface after this
    // function returns.
    const auto color = [k](auto& d) -> auto& {
        return d.surfaces[k].color;
    };
    const auto transOn = [k](auto& d) -> auto& {
        return d.surfaces[k].transparencyOn;
    };
    const auto trans = [k](auto& d) -> auto& {
        return d.surfaces[k].transparencyIndex;
    };
    const auto glowOn = [k](auto& d) -> auto& {
        return d.surfaces[k].glowOn;
    };
    const auto glow = [k](auto& d) -> auto& {
        return d.surfaces[k].glowIndex;
    };
    keys.push_back(ColorKey(prefix + "_COLOR", color));
    // Both orders put each _TRANS_ON or _GLOW_ON line before its position line, so on reading, a
    // stored position overrides the default that ticking set. The order here is also the order of
    // the lines in the file.
    if (k == 0) {
        keys.push_back(SurfaceTickKey(prefix + "_TRANS_ON", transOn, trans));
        keys.push_back(SurfaceTickKey(prefix + "_GLOW_ON", glowOn, glow));
        keys.push_back(SurfaceIndexKey(prefix + "_TRANS", trans));
        keys.push_back(SurfaceIndexKey(prefix + "_GLOW", glow));
    } else {
        keys.push_back(SurfaceTickKey(prefix + "_TRANS_ON", transOn, trans));
        keys.push_back(SurfaceIndexKey(prefix + "_TRANS", trans));
        keys.push_back(SurfaceTickKey(prefix + "_GLOW_ON", glowOn, glow));
        keys.push_back(SurfaceIndexKey(prefix + "_GLOW", glow));
    }
}

// A row number of the import, written with three digits; read by the wizard's reader, which
// keeps it within the range of its box.
VrdKey RowKey(std::string_view key, int ImportSettings::*row) {
    // The pointer-to-member selects which ImportSettings row number is written. There is no reader
    // here: the row keys are only written by this table.
    return {std::string(key),
            [row](const ChartDefinition& d) { return FormatPattern(d.import.*row, "000"); },
            nullptr};
}

// A delimiter's check box.
VrdKey DelimiterKey(std::string_view key, Delimiter which) {
    // The Delimiter value picks both the bit read from the delimiter set and the bit set on
    // reading.
    return {std::string(key),
            [which](const ChartDefinition& d) { return Check(d.import.delimiters.Has(which)); },
            [which](ChartDefinition& d, std::string_view value) {
                IfValue(vrd::CheckValue(value),
                        [&](bool on) { d.import.delimiters.Set(which, on); });
            }};
}

// The order of this list is the order of the [DATA] lines.
std::vector<VrdKey> MakeDataKeys() {
    std::vector<VrdKey> keys{
        {"IS_DELIMITED", [](const ChartDefinition& d) { return Option(d.import.Delimited()); },
         [](ChartDefinition& d, std::string_view value) {
             // Only the exact text "False" selects fixed width; "false", "0" or an empty value all
             // count as delimited.
             d.import.layout = value != "False" ? FileLayout::Delimited : FileLayout::FixedWidth;
         }},
        RowKey("START_DATA_AT", &ImportSettings::startRow),
        RowKey("HEADINGS_START", &ImportSettings::headingFirst),
        RowKey("HEADINGS_END", &ImportSettings::headingLast),
        CheckKey(
            "SPLIT_FILE", [](auto& d) -> auto& { return d.import.splitData; }),
    };
    // Slot i is paired with Delimiter value i, so kDelimiterKeys must stay in the order of
    // Delimiter.
    for (std::size_t slot = 0; slot < kDelimiterKeys.size(); ++slot) {
        keys.push_back(DelimiterKey(kDelimiterKeys[slot], static_cast<Delimiter>(slot)));
    }
    keys.push_back(TextKey(
        "OTHER_DELIMITER", [](auto& d) -> auto& { return d.import.otherDelimiter; }));
    keys.push_back(CheckKey(
        "CONSECUTIVE_DELIMITERS", [](auto& d) -> auto& { return d.import.consecutiveDelimiters; }));
    keys.push_back({"TEXT_QUALIFIER",
                    [](const ChartDefinition& d) {
                        // The qualifier is written as its number, and reading accepts only 0, 1 or
                        // 2 before casting back.
                        return FormatInteger(static_cast<int>(d.import.qualifier));
                    },
                    [](ChartDefinition& d, std::string_view value) {
                        IfValue(vrd::Integer(value, 0, 2),
                                [&](int q) { d.import.qualifier = static_cast<TextQualifier>(q); });
                    }});
    // The column breaks are written here but have no reader in this table; vrd::ColumnBreak parses
    // single items of such a list.
    keys.push_back(WriteOnlyKey(
        "FIXED_MARKS", [](const ChartDefinition& d) { return JoinBreaks(d.import.columnBreaks); }));
    keys.push_back({"IS_COLUMN_ORIENTED",
                    [](const ChartDefinition& d) { return Option(d.orientation == 1); },
                    [](ChartDefinition& d, std::string_view value) {
                        // The opposite default to IS_DELIMITED: only the exact text "True" gives
                        // orientation 1, and anything else gives 0.
                        d.orientation = value == "True" ? 1 : 0;
                    }});
    // Numbers written with a decimal comma: only when on.
    VrdKey decimalComma = CheckKey(
        "DECIMAL_COMMA", [](auto& d) -> auto& { return d.import.decimalComma; });
    // With writtenWhen set, WriteVRD leaves the line out while the flag is off.
    decimalComma.writtenWhen = [](const ChartDefinition& d) { return d.import.decimalComma; };
    keys.push_back(std::move(decimalComma));
    // The series the chart shows: only when some are left out.
    keys.push_back({"SERIES",
                    [](const ChartDefinition& d) {
                        // WriteVRD calls this only when writtenWhen holds, so value_or matters
                        // only for callers that skip that test.
                        return SeriesListText(d.chosenSeries.value_or(std::vector<int>{}));
                    },
                    [](ChartDefinition& d, std::string_view value) {
                        // A list ParseSeriesList rejects keeps the earlier choice; an accepted one
                        // replaces it, even if it was none before.
                        IfValue(ParseSeriesList(value),
                                [&](const std::vector<int>& chosen) { d.chosenSeries = chosen; });
                    },
                    [](const ChartDefinition& d) { return d.chosenSeries.has_value(); }});
    return keys;
}

// The order of this list, followed by the two surfaces' keys, is the order of the [GLOBAL] lines.
std::vector<VrdKey> MakeGlobalKeys() {
    std::vector<VrdKey> keys{
        WriteOnlyKey("WRL_FILE", [](const ChartDefinition& d) { return d.wrlFileName; }),
        WriteOnlyKey("CHART_TYPE",
                     [](const ChartDefinition& d) { return FormatInteger(d.chartType); }),
        WriteOnlyKey("CHART_SUB_TYPE",
                     [](const ChartDefinition& d) { return FormatInteger(d.subChartType); }),
        TextKey(
            "TITLE", [](auto& d) -> auto& { return d.title; }),
        DimensionKey(
            "WIDTH", [](auto& d) -> auto& { return d.widthIndex; }),
        DimensionKey(
            "HEIGHT", [](auto& d) -> auto& { return d.heightIndex; }),
        DimensionKey(
            "DEPTH", [](auto& d) -> auto& { return d.depthIndex; }),
        {"FONT", [](const ChartDefinition& d) { return d.ChartFont(); },
         [](ChartDefinition& d, std::string_view value) {
             // Any text other than "SANS" or "TYPEWRITER" selects index 0, so "serif", "sans" in
             // lower case and unknown names all read as Serif.
             d.fontIndex = value == "SANS" ? 1 : value == "TYPEWRITER" ? 2 : 0;
         }},
        ChartColorKey("BACKGROUND_COLOR", ChartColor::Background),
        CheckKey(
            "SHOW_LEGEND", [](auto& d) -> auto& { return d.showLegend; }),
        TextKey(
            "X_HEADER", [](auto& d) -> auto& { return d.xHeader; }),
        TextKey(
            "Y_HEADER", [](auto& d) -> auto& { return d.yHeader; }),
        TextKey(
            "Z_HEADER", [](auto& d) -> auto& { return d.zHeader; }),
        CheckKey(
            "USE_Y_THRESHOLD", [](auto& d) -> auto& { return d.useYThreshold; }),
        WriteOnlyKey("Y_THRESHOLD",
                     [](const ChartDefinition& d) { return FormatInteger(d.sliderPosition); }),
        ChartColorKey("HEADER_FONT_COLOR", ChartColor::Header),
        ChartColorKey("SCALE_FONT_COLOR", ChartColor::Scale),
        ChartColorKey("TITLE_FONT_COLOR", ChartColor::Title),
        // Both grid line colours are one setting.
        {"GRID_LINE_COLOR",
         [](const ChartDefinition& d) { return FormatInteger(d.ChartGridLineColor()); },
         [](ChartDefinition& d, std::string_view value) {
             // Setting both slots keeps ChartGridLineColor the same whatever the chart type.
             IfValue(vrd::ColorValue(value), [&](std::int32_t c) {
                 d.colors[static_cast<std::size_t>(ChartColor::GridLine)] = c;
                 d.colors[static_cast<std::size_t>(ChartColor::TankFarmGridLine)] = c;
             });
         }},
        CheckKey(
            "SHOW_VERTICAL_LINES", [](auto& d) -> auto& { return d.showVerticalGrid; }),
        CheckKey(
            "SHOW_HORIZONTAL_LINES", [](auto& d) -> auto& { return d.showHorizontalGrid; }),
    };
    // The primary surface's keys come before the secondary surface's and close the [GLOBAL]
    // section.
    AddSurfaceKeys(keys, "PRIM_SURF", 0);
    AddSurfaceKeys(keys, "SEC_SURF", 1);
    return keys;
}

const std::vector<VrdKey>& DataKeys() {
    // Built once on the first call, as the language guarantees for function-local statics, and
    // kept for the program's life.
    static const std::vector<VrdKey> keys = MakeDataKeys();
    return keys;
}

const std::vector<VrdKey>& GlobalKeys() {
    static const std::vector<VrdKey> keys = MakeGlobalKeys();
    return keys;
}

}  // namespace

namespace vrd {

// The text is parsed as a double, so "3.0" gives 3, while "3.5", values outside the range and NaN
// are rejected; NaN fails because it never equals its own floor.
std::optional<std::int64_t> WholeNumber(std::string_view text, std::int64_t minimum,
                                        std::int64_t maximum) {
    double value = 0;
    if (!ParseNumber(text, value) || value != std::floor(value) ||
        value < static_cast<double>(minimum) || value > static_cast<double>(maximum)) {
        return std::nullopt;
    }
    return static_cast<std::int64_t>(value);
}

std::optional<int> Integer(std::string_view text, int minimum, int maximum) {
    const auto value = WholeNumber(text, minimum, maximum);
    // The range has already been checked within int bounds, so the narrowing cast keeps the value.
    return value ? std::optional<int>(static_cast<int>(*value)) : std::nullopt;
}

std::optional<bool> CheckValue(std::string_view text) {
    // "1" and "1.0" give true and "0" gives false; any other number or text gives no value.
    const auto value = Integer(text, 0, 1);
    return value ? std::optional<bool>(*value == 1) : std::nullopt;
}

std::optional<std::int32_t> ColorValue(std::string_view text) {
    // For example, "255" gives 255 and "-1" gives no value.
    const auto value = WholeNumber(text, 0, 0xFFFFFF);
    return value ? std::optional<std::int32_t>(static_cast<std::int32_t>(*value)) : std::nullopt;
}

// A transparency or glow: 0 to 1, or -1 for not set.
std::optional<float> FractionValue(std::string_view text) {
    double value = 0;
    // Exactly -1 is accepted as "not set"; other values must lie in 0 ... 1, so "-0.5" and "1.5"
    // give no value.
    if (!ParseNumber(text, value) || !(value == -1.0 || (value >= 0.0 && value <= 1.0))) {
        return std::nullopt;
    }
    return static_cast<float>(value);
}

// A list position 0 ... count - 1, or -1 for none.
std::optional<int> ListPosition(std::string_view text, std::size_t count) {
    // With count 10 this accepts -1 through 9.
    return Integer(text, -1, static_cast<int>(count) - 1);
}

// A column break: every whole number from 1, up to the longest line a data file may have.
std::optional<int> ColumnBreak(std::string_view item) {
    double value = 0;
    if (!ParseNumber(item, value)) {
        return std::nullopt;
    }
    // The value is rounded to the nearest whole number in the current rounding mode (by default
    // ties go to even), so "12.6" gives 13 and "0.4" gives 0, which the next check rejects.
    value = std::nearbyint(value);
    if (value < 1 || value > FileOp::kMaxLineLength) {
        return std::nullopt;
    }
    return static_cast<int>(value);
}

// Reads all bytes of `in`; false after a read error or beyond kMaxVrdFileSize.
bool ReadAllBytes(std::istream& in, std::string& bytes) {
    char buffer[65536];
    // The loop goes on while a full 64 KiB read succeeds or a short last read still returned
    // bytes. The size is checked after each append, so an oversized file stops being read early.
    while (in.read(buffer, sizeof buffer) || in.gcount() > 0) {
        bytes.append(buffer, static_cast<std::size_t>(in.gcount()));
        if (bytes.size() > kMaxVrdFileSize) {
            return false;
        }
    }
    // The short last read sets eof and fail, which are expected, so only bad counts as a read
    // error.
    return !in.bad();
}

// The next line of `rest` without its end (CR LF, CR or LF); `rest` moves past it.
std::string_view NextLine(std::string_view& rest) {
    // A CR LF pair counts as one line end, and a lone CR or LF as one each: "a\r\nb" gives "a"
    // then "b", while "a\r\rb" gives "a", "", "b". A last line with no line end takes all of rest
    // and empties it.
    const auto end = rest.find_first_of("\r\n");
    const std::string_view line = rest.substr(0, end);
    if (end == std::string_view::npos) {
        rest = {};
    } else {
        const bool crLf = rest[end] == '\r' && end + 1 < rest.size() && rest[end + 1] == '\n';
        rest.remove_prefix(end + (crLf ? 2 : 1));
    }
    return line;
}

}  // namespace vrd

void WriteVRD(std::ostream& out, const ChartDefinition& definition, std::string_view vrdPath,
              const VrdStamp& stamp) {
    VrdWriter w(out);

    w.Line("# This file contains the property data for a VRML chart");
    w.Line("# Created by Plotvane   Version " + stamp.version);
    w.Line("# Created on " + stamp.createdOn);
    // DataFileNamedIn looks for exactly this prefix before [DATA] to find the data file.
    w.Line("# Data file used : " + definition.dataFileName);
    w.Line("# Associated VRD file : " + std::string(vrdPath));

    w.Line("");
    w.Line("[DATA]");
    for (const VrdKey& k : DataKeys()) {
        // Keys without a writtenWhen test are always written.
        if (!k.writtenWhen || k.writtenWhen(definition)) {
            w.Key(k.key, k.write(definition));
        }
    }

    w.Line("");
    w.Line("[GLOBAL]");
    for (const VrdKey& k : GlobalKeys()) {
        if (!k.writtenWhen || k.writtenWhen(definition)) {
            w.Key(k.key, k.write(definition));
        }
    }

    w.Line("");
    w.Line("[SERIES]");
    // Each series writes INDEX=i (from 1) followed by its keys in VrdSeriesKeys order.
    for (int i = 1; i <= definition.SeriesEntryCount(); ++i) {
        const SeriesAttributes& entry = definition.SeriesEntry(i);
        w.Key("INDEX", i);
        for (const VrdSeriesKey& k : VrdSeriesKeys()) {
            w.Key(k.key, k.write(entry));
        }
    }

    w.Line("");
    w.Line("[MARKERS]");
    const auto& markers = definition.markers;
    // Markers are numbered from 1: labels {"Q1","Q2"} give INDEX=1, NAME=Q1, INDEX=2, NAME=Q2.
    for (std::size_t i = 0; i < markers.size(); ++i) {
        w.Key("INDEX", static_cast<std::int64_t>(i + 1));
        w.Key("NAME", markers[i]);
    }

    w.Line("");
    w.Line("[END]");
    w.Line("");
}

// The spans view static vectors, so they stay valid for the program's life.
std::span<const VrdKey> VrdDataKeys() {
    return DataKeys();
}

std::span<const VrdKey> VrdGlobalKeys() {
    return GlobalKeys();
}

std::span<const VrdSeriesKey> VrdSeriesKeys() {
    // Transparency and glow are written in the shortest plain form: "0.5", "1", "-1".
    static const std::vector<VrdSeriesKey> keys{
        {"NAME", [](const SeriesAttributes& e) { return e.name; },
         [](SeriesAttributes& e, std::string_view value) { e.name = std::string(value); }},
        {"DESCRIPTION", [](const SeriesAttributes& e) { return e.description; },
         [](SeriesAttributes& e, std::string_view value) { e.description = std::string(value); }},
        {"COLOR", [](const SeriesAttributes& e) { return FormatInteger(e.color); },
         [](SeriesAttributes& e, std::string_view value) {
             IfValue(vrd::ColorValue(value), [&](std::int32_t c) { e.color = c; });
         }},
        {"TRANSPARENCY", [](const SeriesAttributes& e) { return FormatPlain(e.transparency); },
         [](SeriesAttributes& e, std::string_view value) {
             IfValue(vrd::FractionValue(value), [&](float f) { e.transparency = f; });
         }},
        {"GLOW", [](const SeriesAttributes& e) { return FormatPlain(e.glow); },
         [](SeriesAttributes& e, std::string_view value) {
             IfValue(vrd::FractionValue(value), [&](float f) { e.glow = f; });
         }},
    };
    return keys;
}

// The search is linear and case-sensitive, returns the first key whose name matches exactly, and
// returns nullptr when none does.
const VrdKey* FindVrdKey(std::span<const VrdKey> keys, std::string_view key) {
    for (const VrdKey& k : keys) {
        if (k.key == key) {
            return &k;
        }
    }
    return nullptr;
}

std::string VRDFileText(const ChartDefinition& definition, const std::string& path) {
    std::ostringstream text;
    // The text is stamped with the program version and the creation time, and the path is written
    // into the header as the associated VRD file.
    WriteVRD(text, definition, path, {std::string(kWorldCreatorVersion), WorldCreationTime()});
    return std::move(text).str();
}

bool WriteVRDFile(const ChartDefinition& definition, const std::string& path, std::string& error) {
    // Returns what WriteFileAtomically returns, with `error` filled in by it.
    return WriteFileAtomically(path, VRDFileText(definition, path), error);
}

bool IsValidVRDFile(std::string& path, bool isSave, bool showMessages, UserPrompt& prompt) {
    // The path is trimmed in place, so the caller keeps the trimmed form even when the check
    // fails.
    path = TrimSpaces(path);
    // The extension check ignores case, so "chart.Vrd" passes; a path of just ".vrd" also passes.
    if (path.size() < 4 || ToUpper(path.substr(path.size() - 4)) != ".VRD") {
        if (showMessages) {
            prompt.Notify("The vrd definition file must have the *.vrd extension");
        }
        return false;
    }
    if (path.find('*') != std::string::npos) {
        if (showMessages) {
            prompt.Notify("Wildcards are not allowed in the vrd definition filename");
        }
        return false;
    }
    std::error_code error;
    // With an error_code this does not throw; an error makes it false, so the path is then treated
    // as not existing.
    if (std::filesystem::is_regular_file(path, error)) {
        // An existing file is always fine to load, while saving over it needs a yes; this question
        // is asked even when showMessages is false.
        return !isSave || prompt.AskYesNo("The file " + path +
                                          " already exists.  Do you want to overwrite it?");
    }
    if (isSave) {
        return true;
    }
    if (showMessages) {
        prompt.Notify("The file " + path + " does not exist");
    }
    return false;
}

std::string DataFileNamedIn(std::istream& in) {
    constexpr std::string_view kPrefix = "# Data file used : ";
    std::string bytes;
    // A read error or an oversized file gives an empty name.
    if (!vrd::ReadAllBytes(in, bytes)) {
        return {};
    }
    const std::string text = DataFileText(bytes);
    std::string_view rest = text;
    while (!rest.empty()) {
        // Only header lines before [DATA] are searched; the first matching line wins, and a
        // matching line longer than kMaxVrdLineLength is skipped.
        const std::string_view line = vrd::NextLine(rest);
        if (line == "[DATA]") {
            break;
        }
        if (line.starts_with(kPrefix) && line.size() <= kMaxVrdLineLength) {
            return std::string(line.substr(kPrefix.size()));
        }
    }
    return {};
}

void RecordDataFile(SettingsStore& settings, const std::string& vrdPath,
                    const std::string& dataPath) {
    // Stores the data path under the VRD path as key, which is where DataFileOf looks first.
    settings.Set(kAppName, kDataFileSection, vrdPath, dataPath);
}

std::string DataFileOf(const std::string& vrdPath, const SettingsStore& settings) {
    // A remembered data path wins; the VRD file itself is read only when the settings have none.
    std::string path = settings.Get(kAppName, kDataFileSection, vrdPath, "");
    if (path.empty()) {
        std::error_code error;
        std::ifstream in;
        // A directory is not opened, so the stream stays unopened and nothing is read from it.
        if (!std::filesystem::is_directory(vrdPath, error)) {
            in.open(vrdPath, std::ios::binary);
        }
        path = DataFileNamedIn(in);
    }
    return path;
}

}  // namespace plotvane
