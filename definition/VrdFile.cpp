#include "definition/VrdFile.h"

#include <charconv>
#include <cmath>
#include <filesystem>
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
#include "definition/ChartDefinition.h"

namespace plotvane {

namespace {

constexpr std::string_view kCrLf = "\r\n";

// ---- Writing ----

class VrdWriter {
  public:
    explicit VrdWriter(std::ostream& out) : out_(out) {}

    void Line(std::string_view text) {
        Put(text);
        Put(kCrLf);
    }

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
    // Transparency and glow: the shortest plain form, "0.5", "1", "-1".
    void Fraction(std::string_view key, float value) { Key(key, FormatPlain(value)); }

  private:
    void Put(std::string_view text) {
        out_.write(text.data(), static_cast<std::streamsize>(text.size()));
    }

    std::ostream& out_;
};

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
    return on ? "1" : "0";
}
std::string Option(bool on) {
    return on ? "True" : "False";
}
std::string Dimension(int index) {
    return std::string(kDimensionChoices[static_cast<std::size_t>(index)]);
}

template <typename T, typename Apply>
void IfValue(const std::optional<T>& value, Apply apply) {
    if (value) {
        apply(*value);
    }
}

std::optional<int> DimensionPosition(std::string_view value) {
    static const std::vector<std::string> list(kDimensionChoices.begin(), kDimensionChoices.end());
    double number = 0;
    if (!ParseNumber(value, number)) {
        return std::nullopt;
    }
    const int position = SelectClosestItem(list, number);
    return position >= 0 ? std::optional<int>(position) : std::nullopt;
}

std::optional<int> FractionPosition(std::string_view value) {
    return vrd::ListPosition(value, kFractionValues.size());
}

// Ticking selects the first list entry when none is selected; clearing clears the selection.
void TickSurface(bool& on, int& index, bool tick) {
    on = tick;
    if (!tick) {
        index = -1;
    } else if (index == -1) {
        index = 0;
    }
}

#define PV_WRITE(expr) [](const ChartDefinition& d) -> std::string { return expr; }
#define PV_READ(body) [](ChartDefinition& d, std::string_view value) { body; }

const VrdKey kDataKeys[] = {
    {"IS_DELIMITED", PV_WRITE(Option(d.import.delimited)),
     PV_READ(d.import.delimited = value != "False")},
    {"START_DATA_AT", PV_WRITE(d.import.startRow)},
    {"HEADINGS_START", PV_WRITE(d.import.headingFirst)},
    {"HEADINGS_END", PV_WRITE(d.import.headingLast)},
    {"SPLIT_FILE", PV_WRITE(Check(d.import.splitData)),
     PV_READ(IfValue(vrd::CheckValue(value), [&](bool on) { d.import.splitData = on; }))},
#define PV_DELIMITER(n)                                                                         \
    {                                                                                           \
        "DELIMITER" #n, PV_WRITE(Check(d.import.delimiters[n])),                                \
            PV_READ(                                                                            \
                IfValue(vrd::CheckValue(value), [&](bool on) { d.import.delimiters[n] = on; })) \
    }
    PV_DELIMITER(0),
    PV_DELIMITER(1),
    PV_DELIMITER(2),
    PV_DELIMITER(3),
    PV_DELIMITER(4),
#undef PV_DELIMITER
    {"OTHER_DELIMITER", PV_WRITE(d.import.otherDelimiter),
     PV_READ(d.import.otherDelimiter = std::string(value))},
    {"CONSECUTIVE_DELIMITERS", PV_WRITE(Check(d.import.consecutiveDelimiters)),
     PV_READ(
         IfValue(vrd::CheckValue(value), [&](bool on) { d.import.consecutiveDelimiters = on; }))},
    {"TEXT_QUALIFIER", PV_WRITE(FormatInteger(d.import.textQualifier)),
     PV_READ(IfValue(vrd::Integer(value, 0, 2), [&](int q) { d.import.textQualifier = q; }))},
    {"FIXED_MARKS", PV_WRITE(JoinBreaks(d.import.columnBreaks))},
    {"IS_COLUMN_ORIENTED", PV_WRITE(Option(d.orientation == 1)),
     PV_READ(d.orientation = value == "True" ? 1 : 0)},
    // Numbers written with a decimal comma; only when on.
    {"DECIMAL_COMMA", PV_WRITE(Check(d.import.decimalComma)),
     PV_READ(IfValue(vrd::CheckValue(value), [&](bool on) { d.import.decimalComma = on; })),
     [](const ChartDefinition& d) { return d.import.decimalComma; }},
};

#define PV_COLOR(name, expr)                                                            \
    {                                                                                   \
        name, PV_WRITE(FormatInteger(expr)),                                            \
            PV_READ(IfValue(vrd::ColorValue(value), [&](std::int32_t c) { expr = c; })) \
    }
#define PV_CHECK(name, expr)                                                      \
    {                                                                             \
        name, PV_WRITE(Check(expr)),                                              \
            PV_READ(IfValue(vrd::CheckValue(value), [&](bool on) { expr = on; })) \
    }
#define PV_DIMENSION(name, field)                                                   \
    {                                                                               \
        name, PV_WRITE(Dimension(d.field)),                                         \
            PV_READ(IfValue(DimensionPosition(value), [&](int i) { d.field = i; })) \
    }
#define PV_SURFACE_TICK(name, k, on, index)                            \
    {                                                                  \
        name, PV_WRITE(Check(d.surfaces[k].on)),                       \
            PV_READ(IfValue(vrd::CheckValue(value), [&](bool t) {      \
                TickSurface(d.surfaces[k].on, d.surfaces[k].index, t); \
            }))                                                        \
    }
#define PV_SURFACE_INDEX(name, k, index)                                                       \
    {                                                                                          \
        name, PV_WRITE(FormatInteger(d.surfaces[k].index)),                                    \
            PV_READ(IfValue(FractionPosition(value), [&](int i) { d.surfaces[k].index = i; })) \
    }

const VrdKey kGlobalKeys[] = {
    {"WRL_FILE", PV_WRITE(d.wrlFileName)},
    {"CHART_TYPE", PV_WRITE(FormatInteger(d.chartType))},
    {"CHART_SUB_TYPE", PV_WRITE(FormatInteger(d.subChartType))},
    {"TITLE", PV_WRITE(d.title), PV_READ(d.title = std::string(value))},
    PV_DIMENSION("WIDTH", widthIndex),
    PV_DIMENSION("HEIGHT", heightIndex),
    PV_DIMENSION("DEPTH", depthIndex),
    {"FONT", PV_WRITE(d.ChartFont()),
     PV_READ(d.fontIndex = value == "SANS"         ? 1
                           : value == "TYPEWRITER" ? 2
                                                   : 0)},
    PV_COLOR("BACKGROUND_COLOR", d.colors[static_cast<std::size_t>(ChartColor::Background)]),
    PV_CHECK("SHOW_LEGEND", d.showLegend),
    {"X_HEADER", PV_WRITE(d.xHeader), PV_READ(d.xHeader = std::string(value))},
    {"Y_HEADER", PV_WRITE(d.yHeader), PV_READ(d.yHeader = std::string(value))},
    {"Z_HEADER", PV_WRITE(d.zHeader), PV_READ(d.zHeader = std::string(value))},
    PV_CHECK("USE_Y_THRESHOLD", d.useYThreshold),
    {"Y_THRESHOLD", PV_WRITE(FormatInteger(d.sliderPosition))},
    PV_COLOR("HEADER_FONT_COLOR", d.colors[static_cast<std::size_t>(ChartColor::Header)]),
    PV_COLOR("SCALE_FONT_COLOR", d.colors[static_cast<std::size_t>(ChartColor::Scale)]),
    PV_COLOR("TITLE_FONT_COLOR", d.colors[static_cast<std::size_t>(ChartColor::Title)]),
    // Both grid line colours are one setting.
    {"GRID_LINE_COLOR", PV_WRITE(FormatInteger(d.ChartGridLineColor())),
     PV_READ(IfValue(vrd::ColorValue(value),
                     [&](std::int32_t c) {
                         d.colors[static_cast<std::size_t>(ChartColor::GridLine)] = c;
                         d.colors[static_cast<std::size_t>(ChartColor::TankFarmGridLine)] = c;
                     }))},
    PV_CHECK("SHOW_VERTICAL_LINES", d.showVerticalGrid),
    PV_CHECK("SHOW_HORIZONTAL_LINES", d.showHorizontalGrid),
    PV_COLOR("PRIM_SURF_COLOR", d.surfaces[0].color),
    PV_SURFACE_TICK("PRIM_SURF_TRANS_ON", 0, transparencyOn, transparencyIndex),
    PV_SURFACE_TICK("PRIM_SURF_GLOW_ON", 0, glowOn, glowIndex),
    PV_SURFACE_INDEX("PRIM_SURF_TRANS", 0, transparencyIndex),
    PV_SURFACE_INDEX("PRIM_SURF_GLOW", 0, glowIndex),
    PV_COLOR("SEC_SURF_COLOR", d.surfaces[1].color),
    PV_SURFACE_TICK("SEC_SURF_TRANS_ON", 1, transparencyOn, transparencyIndex),
    PV_SURFACE_INDEX("SEC_SURF_TRANS", 1, transparencyIndex),
    PV_SURFACE_TICK("SEC_SURF_GLOW_ON", 1, glowOn, glowIndex),
    PV_SURFACE_INDEX("SEC_SURF_GLOW", 1, glowIndex),
};

#undef PV_COLOR
#undef PV_CHECK
#undef PV_DIMENSION
#undef PV_SURFACE_TICK
#undef PV_SURFACE_INDEX
#undef PV_WRITE
#undef PV_READ

}  // namespace

namespace vrd {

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
    return value ? std::optional<int>(static_cast<int>(*value)) : std::nullopt;
}

std::optional<bool> CheckValue(std::string_view text) {
    const auto value = Integer(text, 0, 1);
    return value ? std::optional<bool>(*value == 1) : std::nullopt;
}

std::optional<std::int32_t> ColorValue(std::string_view text) {
    const auto value = WholeNumber(text, 0, 0xFFFFFF);
    return value ? std::optional<std::int32_t>(static_cast<std::int32_t>(*value)) : std::nullopt;
}

// A transparency or glow: 0 to 1, or -1 for not set.
std::optional<float> FractionValue(std::string_view text) {
    double value = 0;
    if (!ParseNumber(text, value) || !(value == -1.0 || (value >= 0.0 && value <= 1.0))) {
        return std::nullopt;
    }
    return static_cast<float>(value);
}

// A list position 0 ... count - 1, or -1 for none.
std::optional<int> ListPosition(std::string_view text, std::size_t count) {
    return Integer(text, -1, static_cast<int>(count) - 1);
}

// A column break: every whole number from 1, up to the longest line a data file may have.
std::optional<int> ColumnBreak(std::string_view item) {
    double value = 0;
    if (!ParseNumber(item, value)) {
        return std::nullopt;
    }
    value = std::nearbyint(value);
    if (value < 1 || value > FileOp::kMaxLineLength) {
        return std::nullopt;
    }
    return static_cast<int>(value);
}

// Reads all bytes of `in`; false after a read error or beyond kMaxVrdFileSize.
bool ReadAllBytes(std::istream& in, std::string& bytes) {
    char buffer[65536];
    while (in.read(buffer, sizeof buffer) || in.gcount() > 0) {
        bytes.append(buffer, static_cast<std::size_t>(in.gcount()));
        if (bytes.size() > kMaxVrdFileSize) {
            return false;
        }
    }
    return !in.bad();
}

// The next line of `rest` without its end (CR LF, CR or LF); `rest` moves past it.
std::string_view NextLine(std::string_view& rest) {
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
    w.Line("# Data file used : " + definition.dataFileName);
    w.Line("# Associated VRD file : " + std::string(vrdPath));

    w.Line("");
    w.Line("[DATA]");
    for (const VrdKey& k : kDataKeys) {
        if (k.writtenWhen == nullptr || k.writtenWhen(definition)) {
            w.Key(k.key, k.write(definition));
        }
    }

    w.Line("");
    w.Line("[GLOBAL]");
    for (const VrdKey& k : kGlobalKeys) {
        if (k.writtenWhen == nullptr || k.writtenWhen(definition)) {
            w.Key(k.key, k.write(definition));
        }
    }

    w.Line("");
    w.Line("[SERIES]");
    for (int i = 1; i <= definition.SeriesEntryCount(); ++i) {
        const SeriesAttributes& entry = definition.SeriesEntry(i);
        w.Key("INDEX", i);
        w.Key("NAME", entry.name);
        w.Key("DESCRIPTION", entry.description);
        w.Key("COLOR", entry.color);
        w.Fraction("TRANSPARENCY", entry.transparency);
        w.Fraction("GLOW", entry.glow);
    }

    w.Line("");
    w.Line("[MARKERS]");
    const auto& markers = definition.markers;
    for (std::size_t i = 0; i < markers.size(); ++i) {
        w.Key("INDEX", static_cast<std::int64_t>(i + 1));
        w.Key("NAME", markers[i]);
    }

    w.Line("");
    w.Line("[END]");
    w.Line("");
}

std::span<const VrdKey> VrdDataKeys() {
    return kDataKeys;
}

std::span<const VrdKey> VrdGlobalKeys() {
    return kGlobalKeys;
}

const VrdKey* FindVrdKey(std::span<const VrdKey> keys, std::string_view key) {
    for (const VrdKey& k : keys) {
        if (k.key == key) {
            return &k;
        }
    }
    return nullptr;
}

bool ExportVRDFile(const ChartDefinition& definition, SettingsStore& settings,
                   const std::string& path) {
    std::ostringstream text;
    WriteVRD(text, definition, path, {std::string(kWorldCreatorVersion), WorldCreationTime()});
    std::string error;
    if (!WriteFileAtomically(path, text.str(), error)) {
        return false;
    }
    settings.Set(kAppName, kDataFileSection, path, definition.dataFileName);
    return true;
}

bool IsValidVRDFile(std::string& path, bool isSave, bool showMessages, UserPrompt& prompt) {
    path = TrimSpaces(path);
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
    if (std::filesystem::is_regular_file(path, error)) {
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
    if (!vrd::ReadAllBytes(in, bytes)) {
        return {};
    }
    const std::string text = DataFileText(bytes);
    std::string_view rest = text;
    while (!rest.empty()) {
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

std::string RecordedDataFile(const SettingsStore& settings, const std::string& vrdPath) {
    return settings.Get(kAppName, kDataFileSection, vrdPath, "");
}

}  // namespace plotvane
