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
using vrd::ColumnBreak;
using vrd::Integer;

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
        if (const VrdKey* k = FindVrdKey(VrdDataKeys(), key); k != nullptr && k->read) {
            k->read(definition_.EditDefinition(), value);
        } else if (key == "START_DATA_AT") {
            RowBoxKey(RowBox::StartRow, value);
        } else if (key == "HEADINGS_START") {
            RowBoxKey(RowBox::FirstHeading, value);
        } else if (key == "HEADINGS_END") {
            RowBoxKey(RowBox::LastHeading, value);
        } else if (key == "FIXED_MARKS") {
            std::string_view rest = value;
            while (true) {
                const auto comma = rest.find(',');
                IfValue(ColumnBreak(rest.substr(0, comma)),
                        [&](int column) { AddColumnBreak(definition_.Import(), column); });
                if (comma == std::string_view::npos) {
                    break;
                }
                rest.remove_prefix(comma + 1);
            }
        }
    }

    void RowBoxKey(RowBox box, std::string_view value) {
        const RowBoxRange range = RangeOf(box);
        IfValue(Integer(value, range.minimum, range.maximum),
                [&](int row) { RowValue(definition_.Import(), box) = row; });
    }

    void GlobalKey(std::string_view key, std::string_view value) {
        WizardDriver& d = definition_;
        if (const VrdKey* k = FindVrdKey(VrdGlobalKeys(), key); k != nullptr && k->read) {
            k->read(d.EditDefinition(), value);
        } else if (key == "WRL_FILE") {
            WorldFileKey(value);
        } else if (key == "CHART_TYPE") {
            IfValue(Integer(value, 0, kChartTypeCount - 1), [&](int type) {
                d.SetCurChartType(type);
                d.InitSubChartTypes();
            });
        } else if (key == "CHART_SUB_TYPE") {
            IfValue(Integer(value, 0, 99), [&](int option) { d.SetCurSubChartType(option); });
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
        for (const VrdSeriesKey& k : VrdSeriesKeys()) {
            if (k.key == key) {
                k.read(entry, value);
            }
        }
        if (key == "NAME") {
            if (d.ChartOrientation() == 1) {
                context_.primary.SetColumnNameAt(seriesEntry_, entry.name);
            } else {
                context_.primary.SetRowNameAt(seriesEntry_, entry.name);
            }
            d.AddSeriesListItem(entry.name);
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
