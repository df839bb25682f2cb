#include "wizard/VrdLoad.h"

#include <exception>
#include <filesystem>
#include <fstream>
#include <istream>
#include <optional>
#include <vector>

#include "base/Helpers.h"
#include "base/ProgOptions.h"
#include "base/UserPrompt.h"
#include "data/DataCollection.h"
#include "data/FileOp.h"
#include "definition/ChartCatalog.h"
#include "wizard/ImportPipeline.h"
#include "wizard/ProgramContext.h"
#include "wizard/WizardDriver.h"

namespace plotvane {

namespace {

using vrd::CheckValue;
using vrd::ColorValue;
using vrd::ColumnBreak;
using vrd::FractionValue;
using vrd::Integer;
using vrd::ListPosition;

template <typename T, typename Apply>
void IfValue(const std::optional<T>& value, Apply apply) {
    if (value) {
        apply(*value);
    }
}

// ---- Reading ----

enum class Section { Before, Data, Global, Series, Markers };

class VrdReader {
  public:
    explicit VrdReader(ProgramContext& context)
        : context_(context), definition_(*context.definition) {}

    void HandleLine(std::string_view line) {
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
                    LoadDataFromFile(context_, definition_.DataFileName(), true);
                }
                break;
            case Section::Global:
                if (equals != std::string_view::npos) {
                    GlobalKey(line.substr(0, equals), line.substr(equals + 1));
                } else if (line == "[SERIES]") {
                    definition_.SetSeriesEntryCount(0);
                    seriesEntry_ = 0;
                    section_ = Section::Series;
                }
                break;
            case Section::Series:
                if (equals != std::string_view::npos) {
                    SeriesKey(line.substr(0, equals), line.substr(equals + 1));
                } else if (line == "[MARKERS]") {
                    definition_.ClearMarkerList();
                    section_ = Section::Markers;
                }
                break;
            case Section::Markers:
                if (equals != std::string_view::npos) {
                    MarkerKey(line.substr(0, equals), line.substr(equals + 1));
                }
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
            const auto slot = static_cast<std::size_t>(key[9] - '0');
            IfValue(CheckValue(value), [&](bool on) { import.delimiters[slot] = on; });
        } else if (key == "OTHER_DELIMITER") {
            import.otherDelimiter = std::string(value);
        } else if (key == "CONSECUTIVE_DELIMITERS") {
            IfValue(CheckValue(value), [&](bool on) { import.consecutiveDelimiters = on; });
        } else if (key == "TEXT_QUALIFIER") {
            IfValue(Integer(value, 0, 2), [&](int position) { import.textQualifier = position; });
        } else if (key == "FIXED_MARKS") {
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
            definition_.SetChartOrientation(value == "True" ? 1 : 0);
        }
    }

    void RowBoxKey(RowBox box, std::string_view value) {
        const RowBoxRange range = RangeOf(box);
        IfValue(Integer(value, range.minimum, range.maximum),
                [&](int row) { RowBoxText(definition_.Import(), box) = FormatRowNumber(row); });
    }

    void GlobalKey(std::string_view key, std::string_view value) {
        WizardDriver& d = definition_;
        if (key == "WRL_FILE") {
            WorldFileKey(value);
        } else if (key == "CHART_TYPE") {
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
            IfValue(Integer(value, 0, kThresholdSliderMax),
                    [&](int position) { d.SetThresholdSliderPosition(position); });
        }
    }

    // The world file keeps its folder while that folder exists; otherwise it moves to the chart
    // output folder. Only a world file name is taken, so that the definition cannot aim the
    // world at its data file, itself or any other file.
    void WorldFileKey(std::string_view value) {
        const std::string name = FileNameOf(value);
        if (name.size() <= 4 || ToLower(name.substr(name.size() - 4)) != ".wrl") {
            return;
        }
        std::string folder = FolderOf(value);
        std::error_code error;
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
            if (d.ChartOrientation() == 1) {
                context_.primary.SetColumnNameAt(seriesEntry_, entry.name);
            } else {
                context_.primary.SetRowNameAt(seriesEntry_, entry.name);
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
            IfValue(Integer(value, 0, DataCollection::kMaxCount),
                    [&](int number) { markerNumber_ = number; });
        } else if (key == "NAME") {
            // Labels of rows the data does not have are dropped: the row list never holds
            // more labels than the data has points.
            const int points = d.DataPointCount();
            if (markerNumber_ < 1 || markerNumber_ > points ||
                static_cast<int>(d.MarkerList().size()) >= points) {
                return;
            }
            const std::string label(value);
            if (d.ChartOrientation() == 1) {
                context_.primary.SetRowNameAt(markerNumber_, label);
            } else {
                context_.primary.SetColumnNameAt(markerNumber_, label);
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

}  // namespace

bool ExportVRDFile(ProgramContext& context, const std::string& path) {
    return ExportVRDFile(context.definition->Definition(), context.settings, path);
}

bool ReadVRD(std::istream& in, ProgramContext& context) {
    context.primary.Reset();
    std::string bytes;
    if (!vrd::ReadAllBytes(in, bytes)) {
        return false;
    }
    const std::string text = DataFileText(bytes);
    bytes.clear();
    bytes.shrink_to_fit();

    WizardDriver& definition = *context.definition;
    definition.ClearSeriesList();
    definition.ClearMarkerList();
    definition.SetSeriesEntryCount(0);

    VrdReader reader(context);
    std::string_view rest = text;
    while (!rest.empty()) {
        const std::string_view line = vrd::NextLine(rest);
        if (line.size() > kMaxVrdLineLength) {
            continue;
        }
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
    if (!std::filesystem::is_directory(path, error)) {
        in.open(path, std::ios::binary);
    }
    if (!in.is_open()) {
        context.primary.Reset();
        return false;
    }
    return ReadVRD(in, context);
}

}  // namespace plotvane
