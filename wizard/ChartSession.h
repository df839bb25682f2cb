// One chart being made: what the user chose (the chart definition) and the two data sets read from
// its data file, owned by value. The wizard's steps, plotvane-cli and the tests each make one and
// hand it the program-wide objects (the preferences, the user prompt) where an operation needs
// them; FinishChart (ChartPipeline.h) makes its world.
//
// Series and data points are numbered from 1; which of the primary data set's columns or rows
// they are follows the definition's orientation.
#pragma once

#include <optional>
#include <string>

#include "data/DataCollection.h"
#include "definition/ChartDefinition.h"

namespace plotvane {

class ProgOptions;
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

    // Reads the definition's data file with its import settings into the primary data set; what
    // is wrong with the file the parser tells the user. When that succeeds: with "Split data
    // file" ticked the lower half of the rows moves into the second data set, or, with three
    // rows or fewer, the user is told and the box cleared; then the series follow the data
    // (SynchroniseSeries) when `resync` is true or for a new chart whose series never did.
    // New cells take the preferences' default value. False when the file could not be read.
    bool LoadData(ProgramContext& program, bool resync);

    // The first `lines` lines of the data file as the data file view shows them.
    std::string DataFileHead(int lines) const;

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

    // Moves the lower half of the rows into the second data set and ticks "Split data file";
    // the series entries and row labels follow the data as it is now.
    void SplitData();

  private:
    ChartDefinition definition_;
    DataCollection primary_;
    DataCollection second_;
    bool isNew_ = true;
    bool seriesSynchronised_ = false;
    // The data file's bytes when the caller read them.
    std::optional<std::string> keptPath_;
    std::string keptBytes_;
};

}  // namespace plotvane
