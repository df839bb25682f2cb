// The data steps (1 to 4): the row boxes, the view of the data file's first lines, the text of the
// column-break control, the two preview grids, and what the steps' controls do to the data as the
// user changes how it is read.
#pragma once

#include <array>
#include <string>

#include "wizard/ImportPipeline.h"

namespace plotvane {

class ChartSession;
struct ProgramContext;

class ImportPanel {
  public:
    ImportPanel(ChartSession& session, ProgramContext& program)
        : session_(session), program_(program) {}

    RowBoxTexts& RowBoxes() { return rowBoxes_; }
    const RowBoxTexts& RowBoxes() const { return rowBoxes_; }
    const std::string& DataFileViewText() const { return dataFileViewText_; }
    const std::string& ColumnBreakText() const { return columnBreakText_; }
    const DataGrid& Grid(int k) const { return grids_.at(static_cast<std::size_t>(k)); }

    // The data file view shows the first lines of the definition's data file (again).
    void ShowDataFile();
    // The start row went down: the view shows the file's first lines again, when a data file
    // is named.
    void RefreshDataFileView();
    // The column-break control takes the text of the data file view.
    void ShowColumnBreaks() { columnBreakText_ = dataFileViewText_; }
    // Grid k (0 the delimiter step's, 1 the data series step's) from the data as it is now:
    // every series of the data file, with whether the chart shows it.
    void RefillGrid(int k);

    // What was found in the data file when it was picked, and that in one line for the
    // data-parsing step; "" before anything was looked for.
    const FoundImport& Found() const { return found_; }
    const std::string& FoundText() const { return foundText_; }
    void SetFound(FoundImport found);
    void ClearFound();

    // "Headings name every column": the heading rows' first field names the first column.
    bool HeadingsNameEveryColumn() const;
    void SetHeadingsNameEveryColumn(bool on);

    // The check box of series n (from 1, as grid 1 numbers its columns): the chart shows it or
    // leaves it out, and grid 1 shows the change.
    void ShowSeries(int n, bool on);

    // A delimiter, the consecutive-delimiter check, the Other box or the text qualifier changed:
    // reloads the file and, when that succeeds, refills grid 0.
    bool ReloadDelimiterPreview();
    // "&Other:" ticked or cleared; clearing empties the Other box.
    void TickOtherDelimiter(bool on);
    // Series in columns (1) or rows (0): the series entries named after the series of the
    // other orientation follow the turn, and grid 1 is refilled.
    void TurnOrientation(int orientation);

    // Empty, as for a new chart.
    void Clear();

  private:
    ChartSession& session_;
    ProgramContext& program_;
    RowBoxTexts rowBoxes_;
    std::string dataFileViewText_;
    std::string columnBreakText_;
    std::array<DataGrid, 2> grids_;
    FoundImport found_;
    std::string foundText_;
};

}  // namespace plotvane
