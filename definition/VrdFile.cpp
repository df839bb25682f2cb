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
    // Check boxes are 0 or 1.
    void Check(std::string_view key, bool on) { Key(key, on ? "1" : "0"); }
    // Option choices are "True" or "False".
    void Option(std::string_view key, bool on) { Key(key, on ? "True" : "False"); }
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

void WriteSurface(VrdWriter& w, std::string_view prefix, const SurfaceAttributes& surface,
                  bool primaryOrder) {
    const std::string p(prefix);
    w.Key(p + "_COLOR", surface.color);
    if (primaryOrder) {
        w.Check(p + "_TRANS_ON", surface.transparencyOn);
        w.Check(p + "_GLOW_ON", surface.glowOn);
        w.Key(p + "_TRANS", surface.transparencyIndex);
        w.Key(p + "_GLOW", surface.glowIndex);
    } else {
        w.Check(p + "_TRANS_ON", surface.transparencyOn);
        w.Key(p + "_TRANS", surface.transparencyIndex);
        w.Check(p + "_GLOW_ON", surface.glowOn);
        w.Key(p + "_GLOW", surface.glowIndex);
    }
}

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
    const ImportSettings& import = definition.import;

    w.Line("# This file contains the property data for a VRML chart");
    w.Line("# Created by Plotvane   Version " + stamp.version);
    w.Line("# Created on " + stamp.createdOn);
    w.Line("# Data file used : " + definition.dataFileName);
    w.Line("# Associated VRD file : " + std::string(vrdPath));

    w.Line("");
    w.Line("[DATA]");
    w.Option("IS_DELIMITED", import.delimited);
    w.Key("START_DATA_AT", import.startRow);
    w.Key("HEADINGS_START", import.headingFirst);
    w.Key("HEADINGS_END", import.headingLast);
    w.Check("SPLIT_FILE", import.splitData);
    for (std::size_t slot = 0; slot < import.delimiters.size(); ++slot) {
        w.Check("DELIMITER" + std::to_string(slot), import.delimiters[slot]);
    }
    w.Key("OTHER_DELIMITER", import.otherDelimiter);
    w.Check("CONSECUTIVE_DELIMITERS", import.consecutiveDelimiters);
    w.Key("TEXT_QUALIFIER", import.textQualifier);
    w.Key("FIXED_MARKS", JoinBreaks(import.columnBreaks));
    w.Option("IS_COLUMN_ORIENTED", definition.ChartOrientation() == 1);

    w.Line("");
    w.Line("[GLOBAL]");
    w.Key("WRL_FILE", definition.wrlFileName);
    w.Key("CHART_TYPE", definition.CurChartType());
    w.Key("CHART_SUB_TYPE", definition.CurSubChartType());
    w.Key("TITLE", definition.ChartTitle());
    w.Key("WIDTH", kDimensionChoices[static_cast<std::size_t>(definition.widthIndex)]);
    w.Key("HEIGHT", kDimensionChoices[static_cast<std::size_t>(definition.heightIndex)]);
    w.Key("DEPTH", kDimensionChoices[static_cast<std::size_t>(definition.depthIndex)]);
    w.Key("FONT", definition.ChartFont());
    w.Key("BACKGROUND_COLOR", definition.ChartBackgroundColor());
    w.Check("SHOW_LEGEND", definition.ChartShowLegend());
    w.Key("X_HEADER", definition.xHeader);
    w.Key("Y_HEADER", definition.yHeader);
    w.Key("Z_HEADER", definition.zHeader);
    w.Check("USE_Y_THRESHOLD", definition.UseYThreshold());
    w.Key("Y_THRESHOLD", definition.sliderPosition);
    w.Key("HEADER_FONT_COLOR", definition.ChartHeaderFontColor());
    w.Key("SCALE_FONT_COLOR", definition.ChartScaleFontColor());
    w.Key("TITLE_FONT_COLOR", definition.ChartTitleFontColor());
    w.Key("GRID_LINE_COLOR", definition.ChartGridLineColor());
    w.Check("SHOW_VERTICAL_LINES", definition.ShowVerticalGridLines());
    w.Check("SHOW_HORIZONTAL_LINES", definition.ShowHorizontalGridLines());
    WriteSurface(w, "PRIM_SURF", definition.surfaces[0], true);
    WriteSurface(w, "SEC_SURF", definition.surfaces[1], false);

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
