/*
 * Reads a chart definition's text line by line and sends each "key=value" line to the handler for
 * the current section. Sections only move forward, from Before to Data, Global, Series and then
 * Markers, as their header lines appear. ReadVRD empties the primary data set, decodes the bytes,
 * clears the series entries and row labels, and feeds each line within the length limit to one
 * VrdReader. Reaching "[GLOBAL]" reloads the data, so the Series and Markers handlers can check
 * their counts against the data now loaded. ImportVRDFile only opens the path and hands the stream
 * to ReadVRD.
 */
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
#include "wizard/ChartSession.h"
#include "wizard/ChartTypePanel.h"
#include "wizard/ImportPipeline.h"
#include "wizard/ProgramContext.h"

namespace plotvane {

namespace {

using vrd::CheckValue;
using vrd::ColumnBreak;
using vrd::Integer;

// Calls `apply` only when the optional holds a value, so a value the parser did not return is
// skipped and the target keeps what it had.
template <typename T, typename Apply>
void IfValue(const std::optional<T>& value, Apply apply) {
    if (value) {
        apply(*value);
    }
}

// ---- Reading ----

enum class Section { Before, Data, Global, Series, Markers };

// Keeps the parse state across lines: the section, the series entry and the marker row that later
// keys go to. A header met out of order is ignored; "[SERIES]" while still in Data, for example,
// matches nothing.
class VrdReader {
  public:
    // The chart type panel works on the same session and prompt, so CHART_TYPE and CHART_SUB_TYPE
    // are applied through the wizard's own choosing rules.
    VrdReader(ChartSession& session, ProgramContext& program)
        : session_(session), program_(program), chartType_(session, program.prompt) {}

    void HandleLine(std::string_view line) {
        // Only the first '=' splits key from value, so a value may itself contain '='.
        const auto equals = line.find('=');
        switch (section_) {
            case Section::Before:
                // Every line before "[DATA]" is ignored, key lines included.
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
                    session_.LoadData(program_, true);
                }
                break;
            case Section::Global:
                if (equals != std::string_view::npos) {
                    GlobalKey(line.substr(0, equals), line.substr(equals + 1));
                } else if (line == "[SERIES]") {
                    // Series entries start empty, and each INDEX line adds one. Keys that come
                    // before the first INDEX find seriesEntry_ at 0 and are dropped.
                    Definition().SetSeriesEntryCount(0);
                    seriesEntry_ = 0;
                    section_ = Section::Series;
                }
                break;
            case Section::Series:
                if (equals != std::string_view::npos) {
                    SeriesKey(line.substr(0, equals), line.substr(equals + 1));
                } else if (line == "[MARKERS]") {
                    // Labels are appended as NAME lines arrive, so the list starts empty here.
                    Definition().markers.clear();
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
    ChartDefinition& Definition() { return session_.Definition(); }

    // Keys in the data key table are read first. A table key without a read function falls through
    // to the names checked below.
    void DataKey(std::string_view key, std::string_view value) {
        if (const VrdKey* k = FindVrdKey(VrdDataKeys(), key); k != nullptr && k->read) {
            k->read(Definition(), value);
        } else if (key == "START_DATA_AT") {
            RowBoxKey(RowBox::StartRow, value);
        } else if (key == "HEADINGS_START") {
            RowBoxKey(RowBox::FirstHeading, value);
        } else if (key == "HEADINGS_END") {
            RowBoxKey(RowBox::LastHeading, value);
        } else if (key == "FIXED_MARKS") {
            // Reads a comma list; for "5,12" the first pass reads "5", the prefix "5," is removed,
            // and the second pass finds no comma, reads "12" and stops. Each part ColumnBreak
            // accepts is added, and a rejected part does not stop the rest.
            std::string_view rest = value;
            while (true) {
                const auto comma = rest.find(',');
                IfValue(ColumnBreak(rest.substr(0, comma)),
                        [&](int column) { AddColumnBreak(Definition().import, column); });
                if (comma == std::string_view::npos) {
                    break;
                }
                rest.remove_prefix(comma + 1);
            }
        }
    }

    // The bounds come from RangeOf for this box. When Integer returns nothing, the row keeps its
    // old value.
    void RowBoxKey(RowBox box, std::string_view value) {
        const RowBoxRange range = RangeOf(box);
        IfValue(Integer(value, range.minimum, range.maximum),
                [&](int row) { RowValue(Definition().import, box) = row; });
    }

    void GlobalKey(std::string_view key, std::string_view value) {
        if (const VrdKey* k = FindVrdKey(VrdGlobalKeys(), key); k != nullptr && k->read) {
            k->read(Definition(), value);
        } else if (key == "WRL_FILE") {
            WorldFileKey(value);
        } else if (key == "CHART_TYPE") {
            // The type is chosen first and the sub types are set up for it afterwards.
            IfValue(Integer(value, 0, kChartTypeCount - 1), [&](int type) {
                chartType_.Choose(type);
                chartType_.InitSubChartTypes();
            });
        } else if (key == "CHART_SUB_TYPE") {
            IfValue(Integer(value, 0, 99), [&](int option) { chartType_.ChooseOption(option); });
        } else if (key == "Y_THRESHOLD") {
            // The position is limited to 0 through kThresholdSliderMax.
            IfValue(Integer(value, 0, kThresholdSliderMax),
                    [&](int position) { Definition().sliderPosition = position; });
        }
    }

    // The world file keeps its folder while that folder exists; otherwise it moves to the chart
    // output folder. Only a world file name is taken, so that the definition cannot aim the
    // world at its data file, itself or any other file.
    void WorldFileKey(std::string_view value) {
        // For "out/a.WRL" the name "a.WRL" passes, because its last four characters compare as
        // ".wrl" once lowered. A bare ".wrl" is rejected, since the name must be longer than four
        // characters.
        const std::string name = FileNameOf(value);
        if (name.size() <= 4 || ToLower(name.substr(name.size() - 4)) != ".wrl") {
            return;
        }
        std::string folder = FolderOf(value);
        std::error_code error;
        // The error_code overload makes a filesystem failure count as "not a folder" instead of
        // throwing.
        if (folder.empty() || !std::filesystem::is_directory(folder, error)) {
            folder = program_.options.ChartOutputDirectory();
        }
        Definition().wrlFileName = JoinFolder(folder, name);
    }

    void SeriesKey(std::string_view key, std::string_view value) {
        ChartDefinition& d = Definition();
        if (key == "INDEX") {
            // Entries are counted, not numbered; there are never more than the data has series.
            const int count = d.SeriesEntryCount();
            // With three data series, a fourth INDEX sets seriesEntry_ to 0, so that block's keys
            // are dropped.
            if (count < session_.SeriesCount()) {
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
        // There is no break, so every table entry with this key reads the value.
        for (const VrdSeriesKey& k : VrdSeriesKeys()) {
            if (k.key == key) {
                k.read(entry, value);
            }
        }
        // The data series takes the name just read, so the data and the entry agree.
        if (key == "NAME") {
            session_.RenameSeries(seriesEntry_, entry.name);
        }
    }

    void MarkerKey(std::string_view key, std::string_view value) {
        std::vector<std::string>& markers = Definition().markers;
        if (key == "INDEX") {
            // An INDEX of 0 is accepted here, but the NAME check below then rejects it.
            IfValue(Integer(value, 0, DataCollection::kMaxCount),
                    [&](int number) { markerNumber_ = number; });
        } else if (key == "NAME") {
            // Labels of rows the data does not have are dropped: the row list never holds
            // more labels than the data has points.
            const int points = session_.PointCount();
            // With 5 points, a marker 7 is dropped, and so is any name once 5 labels are held. The
            // label is appended, so its place in the list follows the order of NAME lines, while
            // the point renamed is the one INDEX chose.
            if (markerNumber_ < 1 || markerNumber_ > points ||
                static_cast<int>(markers.size()) >= points) {
                return;
            }
            const std::string label(value);
            session_.RenamePoint(markerNumber_, label);
            markers.push_back(label);
        }
    }

    ChartSession& session_;
    ProgramContext& program_;
    ChartTypePanel chartType_;
    Section section_ = Section::Before;
    int seriesEntry_ = 0;   // the entry the series keys go to; 0 = none
    int markerNumber_ = 0;  // the row the marker names go to
};

}  // namespace

// Reset runs before the read, so even a failed read leaves the primary data set empty.
bool ReadVRD(std::istream& in, ChartSession& session, ProgramContext& program) {
    session.Primary().Reset();
    std::string bytes;
    if (!vrd::ReadAllBytes(in, bytes)) {
        return false;
    }
    const std::string text = DataFileText(bytes);
    // The raw bytes are released once decoded, so the text and the bytes are not both held while
    // parsing.
    bytes.clear();
    bytes.shrink_to_fit();

    session.Definition().markers.clear();
    session.Definition().SetSeriesEntryCount(0);
    // The series shown are those the definition records, all of them unless it says otherwise.
    session.Definition().chosenSeries.reset();
    session.SetChoosesSeriesItself(false);

    VrdReader reader(session, program);
    std::string_view rest = text;
    while (!rest.empty()) {
        // NextLine advances `rest` past the line. An over-long line is skipped whole.
        const std::string_view line = vrd::NextLine(rest);
        if (line.size() > kMaxVrdLineLength) {
            continue;
        }
        // Each line has its own try, so one failing line does not end the read.
        try {
            reader.HandleLine(line);
        } catch (const std::exception&) {
            program.prompt.ShowMessage("Bad stuff!", "", MsgIcon::None, MsgButtons::Ok);
        }
    }
    return true;
}

bool ImportVRDFile(ChartSession& session, ProgramContext& program, const std::string& path) {
    std::error_code error;
    std::ifstream in;
    // A directory is never opened, so it fails like a missing file: the data set is emptied and
    // false is returned. The error_code keeps the check from throwing.
    if (!std::filesystem::is_directory(path, error)) {
        in.open(path, std::ios::binary);
    }
    if (!in.is_open()) {
        session.Primary().Reset();
        return false;
    }
    return ReadVRD(in, session, program);
}

}  // namespace plotvane
