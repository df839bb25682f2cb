// One chart being made: what the user chose (the chart definition) and the two data sets read from
// its data file, owned by value. The wizard's steps, plotvane-cli and the tests each make one and
// hand it the program-wide objects (the preferences, the user prompt) where an operation needs
// them; FinishChart (ChartPipeline.h) makes its world.
//
// Series and data points are numbered from 1; which of the primary data set's columns or rows
// they are follows the definition's orientation.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "data/DataCollection.h"
#include "data/FileOp.h"
#include "definition/ChartDefinition.h"

namespace plotvane {

class ProgOptions;
class UserPrompt;
struct ProgramContext;

// A definition with the chart defaults of the preferences: sizes, font, colours, legend and grid
// lines, surface colours; the Y threshold ticked with the slider at 0, series in columns.
ChartDefinition NewChartDefinition(ProgOptions& preferences);

class ChartSession {
  public:
    // A chart with nothing chosen and no data. `isNew`: begun from a data file alone (true) or
    // from a chart definition file (false).
    explicit ChartSession(ChartDefinition definition = {}, bool isNew = true);

    const ChartDefinition& Definition() const { return definition_; }
    ChartDefinition& Definition() { return definition_; }
    const DataCollection& Primary() const { return primary_; }
    DataCollection& Primary() { return primary_; }
    const DataCollection& Second() const { return second_; }
    DataCollection& Second() { return second_; }
    bool IsNewChart() const { return isNew_; }

    // ---- The data file ----

    // The bytes of the data file at `path`, read once by the caller: reading that path again
    // (LoadData, DataFileHead) takes them instead of opening the file.
    void KeepDataFile(std::string path, std::string bytes);

    // Reads the definition's data file with its import settings into the file's table (every
    // series) and its chosen series into the primary data set; what is wrong with the file the
    // parser tells the user. When that succeeds: with "Split data file" ticked the lower half of
    // the rows moves into the second data set, or, with three rows or fewer, the user is told
    // and the box cleared; then the series follow the data (SynchroniseSeries) when `resync` is
    // true or for a new chart whose series never did. Later loads of a new chart give the
    // series entries and row labels the names the data has now, except names the user gave
    // them. New cells and empty fields take the preferences' default value. Without a question
    // or message when `quiet`: fields that are not numbers take the default value as well.
    // False when the file could not be read.
    bool LoadData(ProgramContext& program, bool resync, bool quiet = false);

    // The first `lines` lines of the data file as the data file view shows them.
    std::string DataFileHead(int lines) const;

    // The data file's table as the last load read it: every series, never scaled.
    const DataCollection& FileTable() const { return fileTable_; }
    // What the last load found: the columns holding numbers, the empty fields.
    const ReadCounts& LastRead() const { return lastRead_; }
    // Empty fields of the last load in the series the chart shows.
    int EmptyFieldsShown() const;

    // ---- Choosing the series ----

    // Series of the file's table: its columns (series in columns) or its rows.
    int FileSeriesCount() const;
    // The numbers of the file's series the chart shows.
    std::vector<int> ShownSeries() const;
    bool ShowsSeries(int n) const;
    // A new chart chooses its series by itself until the user does: every column that holds a
    // number in some data line (columns of text, or empty ones, are left out), every row.
    bool ChoosesSeriesItself() const { return choosesSeriesItself_; }
    // A definition file read into the session says which series the chart shows: off.
    void SetChoosesSeriesItself(bool on) { choosesSeriesItself_ = on; }
    // The user shows (`on`) or leaves out series n of the file's table, or chooses the series
    // `chosen` (none: all of them); the chart's data follows at once.
    void ShowSeries(ProgramContext& program, int n, bool on);
    void ChooseSeries(ProgramContext& program, std::optional<std::vector<int>> chosen);
    // Series in columns (1) or rows (0): the series are those last chosen in that orientation,
    // or chosen anew as a new chart chooses them, and series entries named after the series of
    // the other orientation follow the turn.
    void TurnOrientation(ProgramContext& program, int orientation);
    // The chosen series as the definition file records them: none when every series of the
    // file's table is shown, else those of its series that are.
    void SettleSeriesChoice();

    // ---- The data's shape ----

    // Series and data points per series in the primary data set.
    int SeriesCount() const;
    int PointCount() const;
    // The primary data set's names of series i and data point j; renaming them renames its
    // column or row.
    std::string SeriesName(int i) const;
    void RenameSeries(int i, const std::string& name);
    std::string PointName(int j) const;
    void RenamePoint(int j, const std::string& name);

    // After the data was loaded: every series entry the data still has gives its name (when it
    // has one) to the data, the entries follow the number of series (new ones named after the
    // data), the row labels give their names to the data and are made anew from it.
    void SynchroniseSeries();
    bool SeriesSynchronised() const { return seriesSynchronised_; }

    // The primary data set's names of every series and of every data point, in order.
    std::vector<std::string> SeriesNames() const;
    std::vector<std::string> PointNames() const;

    // Moves the lower half of the rows into the second data set and ticks "Split data file";
    // the series entries and row labels follow the data as it is now.
    void SplitData();

  private:
    // The primary data set from the file's table with the chosen series, split when asked;
    // `prompt` hears about too few rows to split.
    void TakeChosenSeries(UserPrompt& prompt);
    // The series entries and row labels take the names of the data as it is now, except where
    // the user named them (a name other than the one the data had, `seriesBefore` and
    // `pointsBefore`); those names go to the data. Without `keepLabels` the row labels are the
    // data's names.
    void FollowData(const std::vector<std::string>& seriesBefore,
                    const std::vector<std::string>& pointsBefore, bool keepLabels = true);
    // The series entries follow the number of series: those beyond `count` go, new ones are
    // named after the data.
    void FitSeriesEntries(int count);

    ChartDefinition definition_;
    DataCollection fileTable_;
    DataCollection primary_;
    DataCollection second_;
    ReadCounts lastRead_;
    bool isNew_ = true;
    bool seriesSynchronised_ = false;
    bool choosesSeriesItself_ = true;
    // The series chosen in each orientation (0 rows, 1 columns) when it was turned away from.
    struct SeriesChoice {
        std::optional<std::vector<int>> chosen;
        bool itself = true;
    };
    std::array<SeriesChoice, 2> choiceIn_;
    // The names the data had when it was last taken from the file's table.
    std::vector<std::string> fileSeriesNames_;
    std::vector<std::string> filePointNames_;
    // The data file's bytes when the caller read them.
    std::optional<std::string> keptPath_;
    std::string keptBytes_;
};

}  // namespace plotvane
