#include "wizard/ChartSession.h"

#include <algorithm>
#include <sstream>

#include "base/ProgOptions.h"
#include "base/UserPrompt.h"
#include "data/FileOp.h"
#include "definition/ChartCatalog.h"
#include "vrml/DataNames.h"
#include "wizard/ImportPipeline.h"
#include "wizard/ProgramContext.h"

namespace plotvane {

namespace {

// A list position, or 0 when the preference names none of the list.
int ListPosition(int index, std::size_t size) {
    return index >= 0 && static_cast<std::size_t>(index) < size ? index : 0;
}

}  // namespace

ChartDefinition NewChartDefinition(ProgOptions& preferences) {
    ChartDefinition d;
    d.orientation = 1;
    d.surfaces[0].color = preferences.PrimarySurfaceColor();
    d.surfaces[1].color = preferences.SecondarySurfaceColor();
    d.widthIndex = ListPosition(preferences.DefaultChartWidth(), kDimensionChoices.size());
    d.heightIndex = ListPosition(preferences.DefaultChartHeight(), kDimensionChoices.size());
    d.depthIndex = ListPosition(preferences.DefaultChartDepth(), kDimensionChoices.size());
    d.fontIndex = ListPosition(preferences.DefaultFont(), kFontNames.size());
    const auto set = [&d](ChartColor which, std::int32_t color) {
        d.colors[static_cast<std::size_t>(which)] = color;
    };
    set(ChartColor::Header, preferences.HeaderColor());
    set(ChartColor::Scale, preferences.ScaleColor());
    set(ChartColor::Title, preferences.TitleColor());
    set(ChartColor::Background, preferences.BackgroundColor());
    set(ChartColor::GridLine, preferences.GridLineColor());
    set(ChartColor::TankFarmGridLine, preferences.GridLineColor());
    d.showLegend = preferences.ShowLegend();
    d.showVerticalGrid = preferences.ShowVerticalGridLines();
    d.showHorizontalGrid = preferences.ShowHorizontalGridLines();
    d.useYThreshold = true;
    d.sliderPosition = 0;
    return d;
}

ChartSession::ChartSession(ChartDefinition definition, bool isNew)
    : definition_(std::move(definition)), isNew_(isNew) {}

// ---- The data file ----

void ChartSession::KeepDataFile(std::string path, std::string bytes) {
    keptPath_ = std::move(path);
    keptBytes_ = std::move(bytes);
}

bool ChartSession::LoadData(ProgramContext& program, bool resync) {
    const double fill = program.options.DefaultValue();
    primary_.SetDefaultValue(fill);
    second_.SetDefaultValue(fill);
    FileOp parser(primary_, program.options, program.prompt, definition_.import);
    const std::string& path = definition_.dataFileName;
    bool loaded = false;
    RunLong(program, [&] {
        loaded = keptPath_ == path ? parser.ReadText(keptBytes_) : parser.ReadTextFile(path);
    });
    if (!loaded) {
        return false;
    }
    if (definition_.import.splitData) {
        if (primary_.RowCount() > 3) {
            primary_.SplitByRows(second_);
        } else {
            program.prompt.Notify(std::string(kSplitNeedsFourRows));
            definition_.import.splitData = false;
        }
    }
    if (resync || (isNew_ && !seriesSynchronised_)) {
        SynchroniseSeries();
    }
    return true;
}

std::string ChartSession::DataFileHead(int lines) const {
    const std::string& path = definition_.dataFileName;
    if (keptPath_ == path) {
        std::istringstream in(keptBytes_);
        return DisplayDataText(in, lines);
    }
    return DisplayDataFile(path, lines);
}

// ---- The data's shape ----

int ChartSession::SeriesCount() const {
    return plotvane::SeriesCount(definition_.orientation, primary_);
}

int ChartSession::PointCount() const {
    return plotvane::PointCount(definition_.orientation, primary_);
}

std::string ChartSession::SeriesName(int i) const {
    return SeriesDataName(definition_.orientation, primary_, i);
}

void ChartSession::RenameSeries(int i, const std::string& name) {
    if (definition_.orientation == 1) {
        primary_.SetColumnNameAt(i, name);
    } else {
        primary_.SetRowNameAt(i, name);
    }
}

std::string ChartSession::PointName(int j) const {
    return PointDataName(definition_.orientation, primary_, j);
}

void ChartSession::RenamePoint(int j, const std::string& name) {
    if (definition_.orientation == 1) {
        primary_.SetRowNameAt(j, name);
    } else {
        primary_.SetColumnNameAt(j, name);
    }
}

void ChartSession::SynchroniseSeries() {
    ChartDefinition& d = definition_;
    const int count = SeriesCount();
    const int kept = std::min(d.SeriesEntryCount(), count);
    for (int i = 1; i <= kept; ++i) {
        // An entry whose attributes were never stored has no name of its own yet.
        const std::string& name = d.SeriesEntry(i).name;
        if (!name.empty()) {
            RenameSeries(i, name);
        }
    }
    const int old = d.SeriesEntryCount();
    d.SetSeriesEntryCount(count);
    for (int i = old + 1; i <= count; ++i) {
        d.SeriesEntry(i).name = SeriesName(i);
    }

    const int points = PointCount();
    const int labels = std::min(static_cast<int>(d.markers.size()), points);
    for (int j = 1; j <= labels; ++j) {
        RenamePoint(j, d.markers[static_cast<std::size_t>(j - 1)]);
    }
    d.markers.clear();
    for (int j = 1; j <= points; ++j) {
        d.markers.push_back(PointName(j));
    }
    seriesSynchronised_ = true;
}

void ChartSession::SplitData() {
    primary_.SplitByRows(second_);
    definition_.import.splitData = true;
    // Half the rows went to the second data set: the series entries and row labels follow the
    // data as it is now, or a saved definition would name series the data lacks.
    if (seriesSynchronised_ || definition_.SeriesEntryCount() > SeriesCount()) {
        SynchroniseSeries();
    }
}

}  // namespace plotvane
