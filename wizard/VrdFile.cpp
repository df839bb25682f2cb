/*
 * Writes and reads the VRD chart definition file: CR LF text with [DATA], [GLOBAL], [SERIES] and
 * [MARKERS] sections of KEY=value lines, ending with [END]. WriteVRD emits the sections through
 * VrdWriter. ExportVRDFile builds the whole text in memory, writes it, and records the data file
 * name against the VRD path in the settings store. ReadVRD reads the file up to a size limit,
 * splits it into lines and feeds them to VrdReader, a state machine over the sections; a value
 * that fails its check is skipped and the setting keeps its previous value. The data file is
 * loaded when [GLOBAL] begins, so later series and marker keys can rename the loaded data and are
 * limited to its counts.
 */
#include "wizard/VrdFile.h"

#include <charconv>
#include <cmath>
#include <exception>
#include <filesystem>
#include <fstream>
#include <istream>
#include <optional>
#include <ostream>
#include <sstream>
#include <vector>

#include "app/Helpers.h"
#include "app/ProgOptions.h"
#include "app/ProgramContext.h"
#include "app/SettingsStore.h"
#include "app/UserPrompt.h"
#include "charts/AtomicFile.h"
#include "data/DataCollection.h"
#include "data/FileOp.h"
#include "data/ImportPipeline.h"
#include "vrml/Format.h"
#include "vrml/WorldFrame.h"
#include "wizard/ChartCatalog.h"
#include "wizard/WizardDriver.h"

namespace plotvane {

namespace {

// Every written line ends in CR LF whatever the platform; NextLine accepts CR LF, CR or LF when
// reading.
constexpr std::string_view kCrLf = "\r\n";

// ---- Writing ----

class VrdWriter {
  public:
    // All output goes through ostream::write, which is unformatted, so the stream's width and fill
    // settings cannot pad the text.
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
            // "a\r\nb" is written as "a  b", keeping the value on one line.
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
    void Fraction(std::string_view key, float value) {
        // to_chars in fixed form without a precision gives the shortest text that reads back as
        // the same float: 0.5f gives "0.5", 1.0f gives "1". 64 bytes cover the widest float in
        // fixed notation.
        char buffer[64];
        const auto result =
            std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed);
        Key(key, std::string_view(buffer, static_cast<std::size_t>(result.ptr - buffer)));
    }

  private:
    void Put(std::string_view text) {
        out_.write(text.data(), static_cast<std::streamsize>(text.size()));
    }

    std::ostream& out_;
};

// {8, 16, 24} gives "8,16,24"; an empty list gives an empty value, so the line reads
// "FIXED_MARKS=".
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
    // The two surfaces write the same keys in different orders. The reader matches keys by name,
    // so the order does not affect ReadVRD.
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

// ---- Reading values ----

std::optional<std::int64_t> WholeNumber(std::string_view text, std::int64_t minimum,
                                        std::int64_t maximum) {
    double value = 0;
    // Whole numbers written with a fraction part pass: "3.0" gives 3, while "2.5" fails. The range
    // is checked on the double before the cast, so out-of-range text never reaches the conversion.
    if (!ParseNumber(text, value) || value != std::floor(value) ||
        value < static_cast<double>(minimum) || value > static_cast<double>(maximum)) {
        return std::nullopt;
    }
    return static_cast<std::int64_t>(value);
}

std::optional<int> Integer(std::string_view text, int minimum, int maximum) {
    const auto value = WholeNumber(text, minimum, maximum);
    // The range comes from int arguments, so the cast keeps the value.
    return value ? std::optional<int>(static_cast<int>(*value)) : std::nullopt;
}

std::optional<bool> CheckValue(std::string_view text) {
    // "1" gives true and "0" gives false; "2" or "yes" give nothing.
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
    // "0.5" and "-1" pass; "-0.5" and "1.2" fail. NaN fails every comparison, so it is rejected.
    if (!ParseNumber(text, value) || !(value == -1.0 || (value >= 0.0 && value <= 1.0))) {
        return std::nullopt;
    }
    return static_cast<float>(value);
}

// A list position 0 ... count - 1, or -1 for none.
std::optional<int> ListPosition(std::string_view text, std::size_t count) {
    // When count is 0 the range is -1 to -1, so only -1 passes.
    return Integer(text, -1, static_cast<int>(count) - 1);
}

// A column break: every whole number from 1, up to the longest line a data file may have.
std::optional<int> ColumnBreak(std::string_view item) {
    double value = 0;
    if (!ParseNumber(item, value)) {
        return std::nullopt;
    }
    // Fractions are rounded rather than rejected: "7.6" gives 8. "0.4" rounds to 0 and is then
    // rejected.
    value = std::nearbyint(value);
    if (value < 1 || value > FileOp::kMaxLineLength) {
        return std::nullopt;
    }
    return static_cast<int>(value);
}

template <typename T, typename Apply>
void IfValue(const std::optional<T>& value, Apply apply) {
    // An absent value skips apply, so a key with a bad value leaves its setting as it was before
    // that line.
    if (value) {
        apply(*value);
    }
}

// Names in the primary data set by position; a position outside the table changes nothing.
void RenameRow(DataCollection& data, int row, const std::string& name) {
    if (row < 1 || row > data.RowCount()) {
        return;
    }
    // SetRowName names the current row, so the position must be set first; the same holds for
    // columns below.
    data.SetRow(row);
    data.SetRowName(name);
}

void RenameColumn(DataCollection& data, int column, const std::string& name) {
    if (column < 1 || column > data.ColumnCount()) {
        return;
    }
    data.SetColumn(column);
    data.SetColumnName(name);
}

// ---- Reading ----

enum class Section { Before, Data, Global, Series, Markers };

// Holds the section state across lines. Text before [DATA] is ignored. Each section header is
// recognised only in the section before it, in the order DATA, GLOBAL, SERIES, MARKERS, and a
// header seen anywhere else is ignored. Any line containing '=' is a key line, and its key is the
// text before the first '='.
class VrdReader {
  public:
    explicit VrdReader(ProgramContext& context)
        : context_(context), definition_(*context.definition) {}

    void HandleLine(std::string_view line) {
        // Splitting at the first '=' lets values contain '=': "TITLE=a=b" gives the title "a=b".
        const auto equals = line.find('=');
        switch (section_) {
            case Section::Before:
                if (line == "[DATA]") {
                    section_ = Section::Data;
                }
                break;
            case Section::Data:
                if (equals != std::string_view::npos) {
                    DataKey(line.substr(0, equals), line.substr(equals + 1));
                } else if (line == "[GLOBAL]") {
                    // The data keys are all known now: read the data as they say. The section
                    // changes first, so that a failed load does not leave the rest of the file
                    // read as data keys.
                    section_ = Section::Global;
                    // IS_COLUMN_ORIENTED and the import settings are already applied here, so the
                    // data loads as the [DATA] keys describe.
                    LoadDataFromFile(context_, definition_.DataFileName(), true);
                }
                break;
            case Section::Global:
                if (equals != std::string_view::npos) {
                    GlobalKey(line.substr(0, equals), line.substr(equals + 1));
                } else if (line == "[SERIES]") {
                    // The entries are dropped so that the INDEX lines rebuild them from zero.
                    definition_.SetSeriesEntryCount(0);
                    seriesEntry_ = 0;
                    section_ = Section::Series;
                }
                break;
            case Section::Series:
                if (equals != std::string_view::npos) {
                    SeriesKey(line.substr(0, equals), line.substr(equals + 1));
                } else if (line == "[MARKERS]") {
                    // The labels are cleared here, so only labels read from the file remain.
                    definition_.ClearMarkerList();
                    section_ = Section::Markers;
                }
                break;
            case Section::Markers:
                if (equals != std::string_view::npos) {
                    MarkerKey(line.substr(0, equals), line.substr(equals + 1));
                }
                // [END] has no '=' and is ignored; the reader stays in this section until the text
                // runs out.
                break;
        }
    }

  private:
    void DataKey(std::string_view key, std::string_view value) {
        ImportSettings& import = definition_.Import();
        if (key == "IS_DELIMITED") {
            import.delimited = value != "False";
        } else if (key == "START_DATA_AT") {
            RowBoxKey(RowBox::StartRow, value);
        } else if (key == "HEADINGS_START") {
            RowBoxKey(RowBox::FirstHeading, value);
        } else if (key == "HEADINGS_END") {
            RowBoxKey(RowBox::LastHeading, value);
        } else if (key == "SPLIT_FILE") {
            IfValue(CheckValue(value), [&](bool on) { import.splitData = on; });
        } else if (key.starts_with("DELIMITER") && key.size() == 10 && key[9] >= '0' &&
                   key[9] <= '4') {
            // Only "DELIMITER0" to "DELIMITER4" get here, because the key must have 10 characters
            // and end in 0 to 4. "DELIMITER5" and "DELIMITER10" are ignored.
            const auto slot = static_cast<std::size_t>(key[9] - '0');
            IfValue(CheckValue(value), [&](bool on) { import.delimiters[slot] = on; });
        } else if (key == "OTHER_DELIMITER") {
            import.otherDelimiter = std::string(value);
        } else if (key == "CONSECUTIVE_DELIMITERS") {
            IfValue(CheckValue(value), [&](bool on) { import.consecutiveDelimiters = on; });
        } else if (key == "TEXT_QUALIFIER") {
            IfValue(Integer(value, 0, 2), [&](int position) { import.textQualifier = position; });
        } else if (key == "FIXED_MARKS") {
            // Each comma-separated item is checked on its own, and a bad item is skipped: "8,x,20"
            // adds 8 and 20. The breaks are added to any the import settings already hold.
            std::string_view rest = value;
            while (true) {
                const auto comma = rest.find(',');
                IfValue(ColumnBreak(rest.substr(0, comma)),
                        [&](int column) { AddColumnBreak(import, column); });
                if (comma == std::string_view::npos) {
                    break;
                }
                rest.remove_prefix(comma + 1);
            }
        } else if (key == "IS_COLUMN_ORIENTED") {
            // Only exactly "True" gives orientation 1.
            definition_.SetChartOrientation(value == "True" ? 1 : 0);
        }
    }

    void RowBoxKey(RowBox box, std::string_view value) {
        // Each box has its own allowed range. The row number is stored as text through
        // FormatRowNumber, because the import settings keep the box as text.
        const RowBoxRange range = RangeOf(box);
        IfValue(Integer(value, range.minimum, range.maximum),
                [&](int row) { RowBoxText(definition_.Import(), box) = FormatRowNumber(row); });
    }

    void GlobalKey(std::string_view key, std::string_view value) {
        WizardDriver& d = definition_;
        if (key == "WRL_FILE") {
            WorldFileKey(value);
        } else if (key == "CHART_TYPE") {
            // The sub-types are set up right after the type. WriteVRD writes CHART_SUB_TYPE after
            // CHART_TYPE, so the sub-type is applied afterwards.
            IfValue(Integer(value, 0, kChartTypeCount - 1), [&](int type) {
                d.SetCurChartType(type);
                d.InitSubChartTypes();
            });
        } else if (key == "CHART_SUB_TYPE") {
            IfValue(Integer(value, 0, 99), [&](int option) { d.SetCurSubChartType(option); });
        } else if (key == "TITLE") {
            d.SetChartTitle(std::string(value));
        } else if (key == "X_HEADER") {
            d.SetChartXHeader(std::string(value));
        } else if (key == "Y_HEADER") {
            d.SetChartYHeader(std::string(value));
        } else if (key == "Z_HEADER") {
            d.SetChartZHeader(std::string(value));
        } else if (key == "WIDTH") {
            IfValue(DimensionPosition(value), [&](int i) { d.SetChartWidthIndex(i); });
        } else if (key == "HEIGHT") {
            IfValue(DimensionPosition(value), [&](int i) { d.SetChartHeightIndex(i); });
        } else if (key == "DEPTH") {
            IfValue(DimensionPosition(value), [&](int i) { d.SetChartDepthIndex(i); });
        } else if (key == "FONT") {
            d.SetChartFont(value);
        } else if (key == "BACKGROUND_COLOR") {
            IfValue(ColorValue(value), [&](auto c) { d.SetChartColor(ChartColor::Background, c); });
        } else if (key == "HEADER_FONT_COLOR") {
            IfValue(ColorValue(value), [&](auto c) { d.SetChartColor(ChartColor::Header, c); });
        } else if (key == "SCALE_FONT_COLOR") {
            IfValue(ColorValue(value), [&](auto c) { d.SetChartColor(ChartColor::Scale, c); });
        } else if (key == "TITLE_FONT_COLOR") {
            IfValue(ColorValue(value), [&](auto c) { d.SetChartColor(ChartColor::Title, c); });
        } else if (key == "GRID_LINE_COLOR") {
            IfValue(ColorValue(value), [&](auto c) { d.SetChartColor(ChartColor::GridLine, c); });
        } else if (key == "PRIM_SURF_COLOR") {
            IfValue(ColorValue(value), [&](auto c) { d.SetSurfaceColor(0, c); });
        } else if (key == "SEC_SURF_COLOR") {
            IfValue(ColorValue(value), [&](auto c) { d.SetSurfaceColor(1, c); });
        } else if (key == "SHOW_LEGEND") {
            IfValue(CheckValue(value), [&](bool on) { d.SetChartShowLegend(on); });
        } else if (key == "USE_Y_THRESHOLD") {
            IfValue(CheckValue(value), [&](bool on) { d.SetUseYThreshold(on); });
        } else if (key == "SHOW_VERTICAL_LINES") {
            IfValue(CheckValue(value), [&](bool on) { d.SetShowVerticalGridLines(on); });
        } else if (key == "SHOW_HORIZONTAL_LINES") {
            IfValue(CheckValue(value), [&](bool on) { d.SetShowHorizontalGridLines(on); });
        } else if (key == "PRIM_SURF_TRANS_ON") {
            IfValue(CheckValue(value), [&](bool on) { d.SetSurfaceTransparencyOn(0, on); });
        } else if (key == "PRIM_SURF_GLOW_ON") {
            IfValue(CheckValue(value), [&](bool on) { d.SetSurfaceGlowOn(0, on); });
        } else if (key == "SEC_SURF_TRANS_ON") {
            IfValue(CheckValue(value), [&](bool on) { d.SetSurfaceTransparencyOn(1, on); });
        } else if (key == "SEC_SURF_GLOW_ON") {
            IfValue(CheckValue(value), [&](bool on) { d.SetSurfaceGlowOn(1, on); });
        } else if (key == "PRIM_SURF_TRANS") {
            IfValue(FractionPosition(value), [&](int i) { d.SetSurfaceTransparencyIndex(0, i); });
        } else if (key == "PRIM_SURF_GLOW") {
            IfValue(FractionPosition(value), [&](int i) { d.SetSurfaceGlowIndex(0, i); });
        } else if (key == "SEC_SURF_TRANS") {
            IfValue(FractionPosition(value), [&](int i) { d.SetSurfaceTransparencyIndex(1, i); });
        } else if (key == "SEC_SURF_GLOW") {
            IfValue(FractionPosition(value), [&](int i) { d.SetSurfaceGlowIndex(1, i); });
        } else if (key == "Y_THRESHOLD") {
            // The threshold is kept as a slider position; ThresholdPanel turns it into a number
            // once the data is scaled.
            IfValue(Integer(value, 0, kThresholdSliderMax),
                    [&](int position) { d.SetThresholdSliderPosition(position); });
        }
    }

    // The world file keeps its folder while that folder exists; otherwise it moves to the chart
    // output folder. Only a world file name is taken, so that the definition cannot aim the
    // world at its data file, itself or any other file.
    void WorldFileKey(std::string_view value) {
        // "chart.txt" and a bare ".wrl" are ignored. The extension check is case-insensitive, so
        // "A.WRL" passes.
        const std::string name = FileNameOf(value);
        if (name.size() <= 4 || ToLower(name.substr(name.size() - 4)) != ".wrl") {
            return;
        }
        std::string folder = FolderOf(value);
        std::error_code error;
        // The error_code overload makes a filesystem error count as a missing folder instead of
        // throwing. The name then goes into the chart output folder.
        if (folder.empty() || !std::filesystem::is_directory(folder, error)) {
            folder = context_.options.ChartOutputDirectory();
        }
        definition_.SetWRLFileName(JoinFolder(folder, name));
    }

    static std::optional<int> DimensionPosition(std::string_view value) {
        static const std::vector<std::string> list(kDimensionChoices.begin(),
                                                   kDimensionChoices.end());
        double number = 0;
        if (!ParseNumber(value, number)) {
            return std::nullopt;
        }
        // WriteVRD writes the choice's text, and the reader maps it back to the closest choice, so
        // a number between choices snaps to the nearer one.
        const int position = SelectClosestItem(list, number);
        return position >= 0 ? std::optional<int>(position) : std::nullopt;
    }

    static std::optional<int> FractionPosition(std::string_view value) {
        return ListPosition(value, kFractionValues.size());
    }

    void SeriesKey(std::string_view key, std::string_view value) {
        WizardDriver& d = definition_;
        if (key == "INDEX") {
            // Entries are counted, not numbered; there are never more than the data has series.
            const int count = d.SeriesEntryCount();
            // The INDEX value itself is not read. With 3 data series, a fourth INDEX sets
            // seriesEntry_ to 0, and its keys are skipped until the next INDEX.
            if (count < d.DataSeriesCount()) {
                d.SetSeriesEntryCount(count + 1);
                seriesEntry_ = count + 1;
            } else {
                seriesEntry_ = 0;
            }
            return;
        }
        if (seriesEntry_ == 0) {
            return;
        }
        SeriesAttributes& entry = d.SeriesEntry(seriesEntry_);
        if (key == "NAME") {
            entry.name = std::string(value);
            // Under orientation 1 the series are the data's columns; otherwise they are its rows.
            // The markers use the opposite.
            if (d.ChartOrientation() == 1) {
                RenameColumn(context_.primary, seriesEntry_, entry.name);
            } else {
                RenameRow(context_.primary, seriesEntry_, entry.name);
            }
            d.AddSeriesListItem(entry.name);
        } else if (key == "DESCRIPTION") {
            entry.description = std::string(value);
        } else if (key == "COLOR") {
            IfValue(ColorValue(value), [&](std::int32_t c) { entry.color = c; });
        } else if (key == "TRANSPARENCY") {
            IfValue(FractionValue(value), [&](float f) { entry.transparency = f; });
        } else if (key == "GLOW") {
            IfValue(FractionValue(value), [&](float f) { entry.glow = f; });
        }
    }

    void MarkerKey(std::string_view key, std::string_view value) {
        WizardDriver& d = definition_;
        if (key == "INDEX") {
            // markerNumber_ persists between lines, so a NAME goes to the row of the last valid
            // INDEX.
            IfValue(Integer(value, 0, DataCollection::kMaxCount),
                    [&](int number) { markerNumber_ = number; });
        } else if (key == "NAME") {
            // Labels of rows the data does not have are dropped: the row list never holds
            // more labels than the data has points.
            const int points = d.DataPointCount();
            // With 5 points, a label with INDEX=7 is dropped, and so is any label after 5 have
            // been kept.
            if (markerNumber_ < 1 || markerNumber_ > points ||
                static_cast<int>(d.MarkerList().size()) >= points) {
                return;
            }
            const std::string label(value);
            if (d.ChartOrientation() == 1) {
                RenameRow(context_.primary, markerNumber_, label);
            } else {
                RenameColumn(context_.primary, markerNumber_, label);
            }
            d.AddMarkerListItem(label);
        }
    }

    ProgramContext& context_;
    WizardDriver& definition_;
    Section section_ = Section::Before;
    int seriesEntry_ = 0;   // the entry the series keys go to; 0 = none
    int markerNumber_ = 0;  // the row the marker names go to
};

// Reads all bytes of `in`; false after a read error or beyond kMaxVrdFileSize.
bool ReadAllBytes(std::istream& in, std::string& bytes) {
    char buffer[65536];
    // Data is read in 64 KiB chunks. The gcount test keeps the last partial chunk, read when
    // read() hits end of file and returns false.
    while (in.read(buffer, sizeof buffer) || in.gcount() > 0) {
        bytes.append(buffer, static_cast<std::size_t>(in.gcount()));
        // The size is checked after each chunk, so reading stops as soon as the limit is passed.
        if (bytes.size() > kMaxVrdFileSize) {
            return false;
        }
    }
    // At end of file, eof and fail are normal; only bad counts as a read error.
    return !in.bad();
}

// The next line of `rest` without its end (CR LF, CR or LF); `rest` moves past it.
std::string_view NextLine(std::string_view& rest) {
    // "A\r\nB\rC\nD" yields the lines A, B, C and D.
    const auto end = rest.find_first_of("\r\n");
    const std::string_view line = rest.substr(0, end);
    if (end == std::string_view::npos) {
        rest = {};
    } else {
        // A CR at the very end has no following LF to check, so it counts as a one-character
        // break.
        const bool crLf = rest[end] == '\r' && end + 1 < rest.size() && rest[end + 1] == '\n';
        rest.remove_prefix(end + (crLf ? 2 : 1));
    }
    return line;
}

}  // namespace

// The sections follow a fixed order that the reader relies on. The [DATA] keys come before
// [GLOBAL], which triggers the data load, and orientation comes before the series names.
void WriteVRD(std::ostream& out, const WizardDriver& definition, std::string_view vrdPath,
              const VrdStamp& stamp) {
    VrdWriter w(out);
    const ImportSettings& import = definition.Import();

    w.Line("# This file contains the property data for a VRML chart");
    w.Line("# Created by Plotvane   Version " + stamp.version);
    w.Line("# Created on " + stamp.createdOn);
    w.Line("# Data file used : " + definition.DataFileName());
    w.Line("# Associated VRD file : " + std::string(vrdPath));

    w.Line("");
    w.Line("[DATA]");
    w.Option("IS_DELIMITED", import.delimited);
    w.Key("START_DATA_AT", import.startRow);
    w.Key("HEADINGS_START", import.headingFirst);
    w.Key("HEADINGS_END", import.headingLast);
    w.Check("SPLIT_FILE", import.splitData);
    // The slots are written as DELIMITER0, DELIMITER1 and so on; the reader only takes slots 0 to
    // 4.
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
    w.Key("WRL_FILE", definition.WRLFileName());
    w.Key("CHART_TYPE", definition.CurChartType());
    w.Key("CHART_SUB_TYPE", definition.CurSubChartType());
    w.Key("TITLE", definition.ChartTitle());
    // Dimensions are written as the choice's text, not its index; DimensionPosition maps the text
    // back.
    w.Key("WIDTH", kDimensionChoices[static_cast<std::size_t>(definition.ChartWidthIndex())]);
    w.Key("HEIGHT", kDimensionChoices[static_cast<std::size_t>(definition.ChartHeightIndex())]);
    w.Key("DEPTH", kDimensionChoices[static_cast<std::size_t>(definition.ChartDepthIndex())]);
    w.Key("FONT", definition.ChartFont());
    w.Key("BACKGROUND_COLOR", definition.ChartBackgroundColor());
    w.Check("SHOW_LEGEND", definition.ChartShowLegend());
    w.Key("X_HEADER", definition.ChartXHeaderText());
    w.Key("Y_HEADER", definition.ChartYHeaderText());
    w.Key("Z_HEADER", definition.ChartZHeaderText());
    w.Check("USE_Y_THRESHOLD", definition.UseYThreshold());
    w.Key("Y_THRESHOLD", definition.ThresholdSliderPosition());
    w.Key("HEADER_FONT_COLOR", definition.ChartHeaderFontColor());
    w.Key("SCALE_FONT_COLOR", definition.ChartScaleFontColor());
    w.Key("TITLE_FONT_COLOR", definition.ChartTitleFontColor());
    w.Key("GRID_LINE_COLOR", definition.ChartGridLineColor());
    w.Check("SHOW_VERTICAL_LINES", definition.ShowVerticalGridLines());
    w.Check("SHOW_HORIZONTAL_LINES", definition.ShowHorizontalGridLines());
    WriteSurface(w, "PRIM_SURF", definition.Surface(0), true);
    WriteSurface(w, "SEC_SURF", definition.Surface(1), false);

    w.Line("");
    w.Line("[SERIES]");
    // The entries are written as 1 to the count. The reader counts INDEX lines rather than reading
    // their numbers.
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
    const auto& markers = definition.MarkerList();
    for (std::size_t i = 0; i < markers.size(); ++i) {
        // The 1-based INDEX matches the range that MarkerKey accepts.
        w.Key("INDEX", static_cast<std::int64_t>(i + 1));
        w.Key("NAME", markers[i]);
    }

    w.Line("");
    w.Line("[END]");
    w.Line("");
}

bool ExportVRDFile(ProgramContext& context, const std::string& path) {
    const WizardDriver& definition = *context.definition;
    // The text is built in memory first and handed to WriteFileAtomically in one call. Its error
    // text is discarded, and the caller only gets false.
    std::ostringstream text;
    WriteVRD(text, definition, path, {std::string(kWorldCreatorVersion), WorldCreationTime()});
    std::string error;
    if (!WriteFileAtomically(path, text.str(), error)) {
        return false;
    }
    // The path is recorded only after a successful write, with the VRD path as key and the data
    // file name as value; RecordedDataFile reads it back.
    context.settings.Set(kAppName, kDataFileSection, path, definition.DataFileName());
    return true;
}

bool ReadVRD(std::istream& in, ProgramContext& context) {
    // The primary data set is reset before anything else, so it is empty even when reading fails.
    context.primary.Reset();
    std::string bytes;
    if (!ReadAllBytes(in, bytes)) {
        return false;
    }
    // The raw bytes are released once converted, so only the text copy is held while the lines are
    // handled.
    const std::string text = DataFileText(bytes);
    bytes.clear();
    bytes.shrink_to_fit();

    WizardDriver& definition = *context.definition;
    // Lists and entries are cleared before parsing, so a file without [SERIES] or [MARKERS] leaves
    // none.
    definition.ClearSeriesList();
    definition.ClearMarkerList();
    definition.SetSeriesEntryCount(0);

    VrdReader reader(context);
    std::string_view rest = text;
    while (!rest.empty()) {
        const std::string_view line = NextLine(rest);
        // An overlong line is skipped entirely, key or header alike.
        if (line.size() > kMaxVrdLineLength) {
            continue;
        }
        // An exception from one line shows a message, and reading goes on with the next line.
        // ReadVRD still returns true.
        try {
            reader.HandleLine(line);
        } catch (const std::exception&) {
            context.prompt.ShowMessage("Bad stuff!", "", MsgIcon::None, MsgButtons::Ok);
        }
    }
    return true;
}

bool ImportVRDFile(ProgramContext& context, const std::string& path) {
    std::error_code error;
    std::ifstream in;
    // A directory path is never opened, so in stays closed and the call fails like a missing file.
    if (!std::filesystem::is_directory(path, error)) {
        in.open(path, std::ios::binary);
    }
    if (!in.is_open()) {
        // Resets the primary data set on failure, matching the reset that ReadVRD does on the
        // other path.
        context.primary.Reset();
        return false;
    }
    return ReadVRD(in, context);
}

bool IsValidVRDFile(std::string& path, bool isSave, bool showMessages, UserPrompt& prompt) {
    // The trimmed path is written back, so the caller gets it too.
    path = TrimSpaces(path);
    // The check is case-insensitive: "a.VrD" passes, and "x.vrd " passes after trimming.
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
    // An existing file is fine for loading, while saving over it asks first. A missing file is
    // fine for saving but fails for loading.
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

// Only the header comments before [DATA] are scanned. The result is empty when there is no such
// line, a read error, or a file over the size limit.
std::string DataFileNamedIn(std::istream& in) {
    constexpr std::string_view kPrefix = "# Data file used : ";
    std::string bytes;
    if (!ReadAllBytes(in, bytes)) {
        return {};
    }
    const std::string text = DataFileText(bytes);
    std::string_view rest = text;
    while (!rest.empty()) {
        const std::string_view line = NextLine(rest);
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
    // Gives an empty string when nothing was recorded for this VRD path.
    return settings.Get(kAppName, kDataFileSection, vrdPath, "");
}

}  // namespace plotvane
