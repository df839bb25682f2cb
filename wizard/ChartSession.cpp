/*
 * Holds one chart under construction: its definition, the data file's full table, and the primary
 * and second data sets taken from that table. LoadData reads the file into the table.
 * TakeChosenSeries copies the shown series into the primary set and splits it when asked.
 * SynchroniseSeries or FollowData then reconcile the definition's series entries and row labels
 * with the data's names. The orientation decides everywhere whether series are columns (1) or rows
 * (0). fileSeriesNames_ and filePointNames_ keep the data's names from the last take, so a later
 * reconciliation can tell names the user gave from names the data supplied.
 */
#include "wizard/ChartSession.h"

#include <algorithm>
#include <sstream>

#include "base/ProgOptions.h"
#include "base/UserPrompt.h"
#include "data/FileOp.h"
#include "data/SeriesList.h"
#include "definition/ChartCatalog.h"
#include "vrml/DataNames.h"
#include "wizard/ImportPipeline.h"
#include "wizard/ProgramContext.h"

namespace plotvane {

namespace {

// Answers for nobody: a read that only looks at what a file holds.
class SilentPrompt : public UserPrompt {
  public:
    MsgAnswer ShowMessage(const std::string&, const std::string&, MsgIcon,
                          MsgButtons buttons) override {
        // Yes/No questions get Yes and every other message gets Ok, so a quiet read goes on as if
        // the user agreed.
        return buttons == MsgButtons::YesNo ? MsgAnswer::Yes : MsgAnswer::Ok;
    }
    std::optional<std::string> AskText(const std::string&, const std::string&,
                                       const std::string& preset) override {
        // Text questions take their suggested answer unchanged.
        return preset;
    }
};

// A list position, or 0 when the preference names none of the list.
int ListPosition(int index, std::size_t size) {
    // With size 3, index 2 gives 2, while 3 or -1 give 0.
    return index >= 0 && static_cast<std::size_t>(index) < size ? index : 0;
}

}  // namespace

// Preference positions outside their lists fall back to the first entry, and the tank-farm grid
// line takes the ordinary grid line colour.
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

// A chart begun from a definition file does not choose its own series, because that file records
// the choice.
ChartSession::ChartSession(ChartDefinition definition, bool isNew)
    : definition_(std::move(definition)), isNew_(isNew), choosesSeriesItself_(isNew) {}

// ---- The data file ----

void ChartSession::KeepDataFile(std::string path, std::string bytes) {
    keptPath_ = std::move(path);
    keptBytes_ = std::move(bytes);
}

bool ChartSession::LoadData(ProgramContext& program, bool resync, bool quiet) {
    SilentPrompt silent;
    // When quiet, every question the parser asks is answered by SilentPrompt instead of the user.
    UserPrompt& prompt = quiet ? silent : program.prompt;
    const double fill = program.options.DefaultValue();
    // All three tables take the same default, so new cells agree whichever set they end up in.
    fileTable_.SetDefaultValue(fill);
    primary_.SetDefaultValue(fill);
    second_.SetDefaultValue(fill);
    FileOp parser(fileTable_, program.options, prompt, definition_.import);
    // Only the fields of the series the chart shows are asked about.
    std::optional<std::vector<int>> shown;
    // The shown series are worked out on the first question only, once the parser's counts exist
    // for ShownSeries to filter columns by, and are then reused for the rest of the read.
    parser.SetAskFilter([&](int row, int column) {
        if (quiet) {
            return false;
        }
        if (!shown) {
            lastRead_ = parser.Counts();
            shown = ShownSeries();
        }
        // A field's series is its column with series in columns, else its row; binary_search needs
        // shown in ascending order.
        const int n = definition_.orientation == 1 ? column : row;
        return std::binary_search(shown->begin(), shown->end(), n);
    });
    const std::string& path = definition_.dataFileName;
    bool loaded = false;
    RunLong(program, [&] {
        // Bytes kept for this path replace the file, so it is not opened again.
        loaded = keptPath_ == path ? parser.ReadText(keptBytes_) : parser.ReadTextFile(path);
    });
    // These counts, taken after the whole read, replace any partial counts the filter took.
    lastRead_ = parser.Counts();
    // These are the names from before this load, which FollowData compares against.
    const std::vector<std::string> seriesBefore = fileSeriesNames_;
    const std::vector<std::string> pointsBefore = filePointNames_;
    if (!loaded) {
        // A failed read still refreshes the primary set from the table, but skips the split and
        // the name reconciliation.
        CopySeries(fileTable_, definition_.orientation == 1, ShownSeries(), primary_);
        return false;
    }
    TakeChosenSeries(prompt);
    // An explicit resync, or a new chart's first load, rebuilds the entries from the data. Later
    // loads of a new chart keep names the user gave. A chart from a definition file otherwise
    // keeps its entries.
    if (resync || (isNew_ && !seriesSynchronised_)) {
        SynchroniseSeries();
    } else if (isNew_) {
        FollowData(seriesBefore, pointsBefore);
    }
    return true;
}

void ChartSession::TakeChosenSeries(UserPrompt& prompt) {
    if (choosesSeriesItself_) {
        // What the chart chose is what its definition records.
        SettleSeriesChoice();
    }
    CopySeries(fileTable_, definition_.orientation == 1, ShownSeries(), primary_);
    // The second set is emptied each time, so an earlier split never lingers when splitting is
    // off.
    second_.Reset();
    // Names are captured before the split, from the unsplit primary set.
    fileSeriesNames_ = SeriesNames();
    filePointNames_ = PointNames();
    if (definition_.import.splitData) {
        // Splitting needs at least four rows; clearing the setting keeps the definition from
        // asking for a split the data cannot take.
        if (primary_.RowCount() > 3) {
            primary_.SplitByRows(second_);
        } else {
            prompt.Notify(std::string(kSplitNeedsFourRows));
            definition_.import.splitData = false;
        }
    }
}

int ChartSession::EmptyFieldsShown() const {
    const bool byColumns = definition_.orientation == 1;
    const std::vector<int>& empty = byColumns ? lastRead_.emptyInColumn : lastRead_.emptyInRow;
    int count = 0;
    for (const int n : ShownSeries()) {
        // Series numbers past the counts are skipped; n is 1-based, hence n - 1.
        if (n <= static_cast<int>(empty.size())) {
            count += empty[static_cast<std::size_t>(n - 1)];
        }
    }
    return count;
}

// ---- Choosing the series ----

int ChartSession::FileSeriesCount() const {
    return definition_.orientation == 1 ? fileTable_.ColumnCount() : fileTable_.RowCount();
}

std::vector<int> ChartSession::ShownSeries() const {
    std::vector<int> shown;
    const int count = FileSeriesCount();
    if (choosesSeriesItself_) {
        // Columns without a number in any data line are no series worth drawing.
        const std::vector<bool>& numbers = lastRead_.numberInColumn;
        // Only columns are filtered. Rows, and columns past the flags, are all shown; columns 1 to
        // 3 with flags {false, true, true} give {2, 3}.
        for (int n = 1; n <= count; ++n) {
            const bool drawn = definition_.orientation != 1 ||
                               n > static_cast<int>(numbers.size()) ||
                               numbers[static_cast<std::size_t>(n - 1)];
            if (drawn) {
                shown.push_back(n);
            }
        }
        return shown;
    }
    if (!definition_.chosenSeries) {
        for (int n = 1; n <= count; ++n) {
            shown.push_back(n);
        }
        return shown;
    }
    // Recorded numbers outside 1..count are dropped, so a definition naming series the file lacks
    // shows only those it has.
    for (const int n : *definition_.chosenSeries) {
        if (n >= 1 && n <= count) {
            shown.push_back(n);
        }
    }
    return shown;
}

bool ChartSession::ShowsSeries(int n) const {
    const std::vector<int> shown = ShownSeries();
    return std::binary_search(shown.begin(), shown.end(), n);
}

void ChartSession::ShowSeries(ProgramContext& program, int n, bool on) {
    std::vector<int> shown = ShownSeries();
    // Numbers out of range, and requests that would change nothing, return before any
    // reconciliation; showing an already shown series is such a request.
    if (n < 1 || n > FileSeriesCount() || std::binary_search(shown.begin(), shown.end(), n) == on) {
        return;
    }
    if (on) {
        // The number is inserted at its ordered place to keep the list ascending.
        shown.insert(std::upper_bound(shown.begin(), shown.end(), n), n);
    } else {
        std::erase(shown, n);
    }
    ChooseSeries(program, std::move(shown));
    // A selection that covers every series goes back to recording no choice.
    SettleSeriesChoice();
}

void ChartSession::ChooseSeries(ProgramContext& program, std::optional<std::vector<int>> chosen) {
    // Any explicit choice ends automatic choosing.
    choosesSeriesItself_ = false;
    definition_.chosenSeries = std::move(chosen);
    const std::vector<std::string> seriesBefore = fileSeriesNames_;
    const std::vector<std::string> pointsBefore = filePointNames_;
    TakeChosenSeries(program.prompt);
    FollowData(seriesBefore, pointsBefore);
}

void ChartSession::TurnOrientation(ProgramContext& program, int orientation) {
    if (orientation != 0 && orientation != 1) {
        return;
    }
    const std::vector<std::string> seriesBefore = fileSeriesNames_;
    const std::vector<std::string> pointsBefore = filePointNames_;
    // The series chosen in the other orientation come back when the user turns back.
    choiceIn_[static_cast<std::size_t>(definition_.orientation == 1)] = {definition_.chosenSeries,
                                                                         choosesSeriesItself_};
    definition_.orientation = orientation;
    const SeriesChoice& before = choiceIn_[static_cast<std::size_t>(orientation == 1)];
    choosesSeriesItself_ = before.itself;
    definition_.chosenSeries = before.chosen;
    TakeChosenSeries(program.prompt);
    if (definition_.SeriesEntryCount() > 0) {
        // The row labels of one orientation name the series of the other: they start anew.
        FollowData(seriesBefore, pointsBefore, false);
    }
}

void ChartSession::SettleSeriesChoice() {
    // Nothing is settled while the table has no series, or when there is no choice and the chart
    // does not choose itself. With 4 series, {1,2,3,4} resets the choice and {1,3} is stored.
    if (FileSeriesCount() > 0 && (choosesSeriesItself_ || definition_.chosenSeries)) {
        const std::vector<int> shown = ShownSeries();
        if (static_cast<int>(shown.size()) == FileSeriesCount()) {
            definition_.chosenSeries.reset();
        } else {
            definition_.chosenSeries = shown;
        }
    }
}

std::string ChartSession::DataFileHead(int lines) const {
    const std::string& path = definition_.dataFileName;
    // Kept bytes serve the matching path, just as in LoadData.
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
    // Only entries the data still has give it their names. With 5 entries and 3 series, series 1
    // to 3 are renamed, then FitSeriesEntries drops entries 4 and 5.
    const int kept = std::min(d.SeriesEntryCount(), count);
    for (int i = 1; i <= kept; ++i) {
        // An entry whose attributes were never stored has no name of its own yet.
        const std::string& name = d.SeriesEntry(i).name;
        if (!name.empty()) {
            RenameSeries(i, name);
        }
    }
    FitSeriesEntries(count);

    const int points = PointCount();
    const int labels = std::min(static_cast<int>(d.markers.size()), points);
    for (int j = 1; j <= labels; ++j) {
        RenamePoint(j, d.markers[static_cast<std::size_t>(j - 1)]);
    }
    // The markers are rebuilt from the data, so they match the point count exactly.
    d.markers = PointNames();
    seriesSynchronised_ = true;
}

void ChartSession::FitSeriesEntries(int count) {
    ChartDefinition& d = definition_;
    const int old = d.SeriesEntryCount();
    // Existing entries keep their names; only those past `old` take the data's names.
    d.SetSeriesEntryCount(count);
    for (int i = old + 1; i <= count; ++i) {
        d.SeriesEntry(i).name = SeriesName(i);
    }
}

std::vector<std::string> ChartSession::SeriesNames() const {
    std::vector<std::string> names;
    for (int i = 1; i <= SeriesCount(); ++i) {
        names.push_back(SeriesName(i));
    }
    return names;
}

std::vector<std::string> ChartSession::PointNames() const {
    std::vector<std::string> names;
    for (int j = 1; j <= PointCount(); ++j) {
        names.push_back(PointName(j));
    }
    return names;
}

void ChartSession::FollowData(const std::vector<std::string>& seriesBefore,
                              const std::vector<std::string>& pointsBefore, bool keepLabels) {
    ChartDefinition& d = definition_;
    // A name counts as the user's when it is non-empty and either its position is new or it
    // differs from what the data called that position. With before {"A","B"}, entry 2 named "B"
    // follows the data, while "Sales" renames series 2.
    const auto ownName = [](const std::string& name, const std::vector<std::string>& before,
                            int i) {
        const auto at = static_cast<std::size_t>(i - 1);
        return !name.empty() && (at >= before.size() || name != before[at]);
    };
    const int count = SeriesCount();
    for (int i = 1; i <= std::min(d.SeriesEntryCount(), count); ++i) {
        std::string& name = d.SeriesEntry(i).name;
        if (ownName(name, seriesBefore, i)) {
            RenameSeries(i, name);
        } else {
            name = SeriesName(i);
        }
    }
    FitSeriesEntries(count);

    const int points = PointCount();
    std::vector<std::string> labels;
    for (int j = 1; j <= points; ++j) {
        const auto at = static_cast<std::size_t>(j - 1);
        // A label is only given to the data when keepLabels is set.
        if (keepLabels && at < d.markers.size() && ownName(d.markers[at], pointsBefore, j)) {
            RenamePoint(j, d.markers[at]);
        }
        labels.push_back(PointName(j));
    }
    // The labels now equal the data's point names, one per point.
    d.markers = std::move(labels);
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
