/*
 * Carries out the data steps' control actions by changing the chart session's definition and then
 * refreshing the panel's own texts and grids. Orientation and series changes go through the
 * session and then rebuild grid 1. A delimiter change reloads the data and rebuilds grid 0 only
 * when the load succeeds. The data file view is read from the session's data file head, limited by
 * the program option for lines to import, and Clear resets every text, grid and found result.
 */
#include "wizard/ImportPanel.h"

#include <utility>

#include "base/ProgOptions.h"
#include "wizard/ChartSession.h"
#include "wizard/ProgramContext.h"

namespace plotvane {

void ImportPanel::TurnOrientation(int orientation) {
    session_.TurnOrientation(program_, orientation);
    RefillGrid(1);
}

void ImportPanel::SetFound(FoundImport found) {
    found_ = std::move(found);
    foundText_ = FoundLine(found_);
}

void ImportPanel::ClearFound() {
    found_ = {};
    foundText_.clear();
}

bool ImportPanel::HeadingsNameEveryColumn() const {
    return session_.Definition().import.headingsNameEveryColumn;
}

void ImportPanel::SetHeadingsNameEveryColumn(bool on) {
    session_.Definition().import.headingsNameEveryColumn = on;
}

void ImportPanel::ShowSeries(int n, bool on) {
    session_.ShowSeries(program_, n, on);
    RefillGrid(1);
}

void ImportPanel::RefreshDataFileView() {
    if (!session_.Definition().dataFileName.empty()) {
        dataFileViewText_ = session_.DataFileHead(program_.options.NumLinesToImport());
    }
}

bool ImportPanel::ReloadDelimiterPreview() {
    if (!session_.LoadData(program_, false)) {
        return false;
    }
    RefillGrid(0);
    return true;
}

void ImportPanel::TickOtherDelimiter(bool on) {
    ImportSettings& import = session_.Definition().import;
    import.delimiters.Set(Delimiter::Other, on);
    if (!on) {
        import.otherDelimiter.clear();
    }
}

void ImportPanel::RefillGrid(int k) {
    // at() throws std::out_of_range for any k other than 0 or 1.
    grids_.at(static_cast<std::size_t>(k)) =
        SeriesGrid(session_, program_.options.NumLinesToImport());
}

void ImportPanel::ShowDataFile() {
    dataFileViewText_ = session_.DataFileHead(program_.options.NumLinesToImport());
}

void ImportPanel::Clear() {
    rowBoxes_.Clear();
    dataFileViewText_.clear();
    columnBreakText_.clear();
    grids_ = {};
    ClearFound();
}

}  // namespace plotvane
