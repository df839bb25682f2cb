#include "wizard/ImportPanel.h"

#include <vector>

#include "base/ProgOptions.h"
#include "data/DataCollection.h"
#include "wizard/ChartSession.h"
#include "wizard/ProgramContext.h"

namespace plotvane {

namespace {

// The names of the series of `data`: its column names (orientation 1) or row names (0).
std::vector<std::string> SeriesNamesOf(DataCollection& data, int orientation) {
    std::vector<std::string> names;
    const int count = orientation == 1 ? data.ColumnCount() : data.RowCount();
    for (int i = 1; i <= count; ++i) {
        if (orientation == 1) {
            data.SetColumn(i);
            names.push_back(data.ColumnName());
        } else {
            data.SetRow(i);
            names.push_back(data.RowName());
        }
    }
    data.SetRow(1);
    data.SetColumn(1);
    return names;
}

}  // namespace

void ImportPanel::TurnOrientation(int orientation) {
    ChartDefinition& d = session_.Definition();
    // The series records were named after the series of the other orientation when the data
    // was loaded; a name the user has not changed follows the turn, so that the definition file
    // does not later rename the rows after the columns (or the other way round).
    const std::vector<std::string> before = SeriesNamesOf(session_.Primary(), d.ChartOrientation());
    d.orientation = orientation;
    const std::vector<std::string> after = SeriesNamesOf(session_.Primary(), orientation);
    if (d.SeriesEntryCount() > 0) {
        d.SetSeriesEntryCount(static_cast<int>(after.size()));
        for (int i = 1; i <= d.SeriesEntryCount(); ++i) {
            std::string& name = d.SeriesEntry(i).name;
            const auto at = static_cast<std::size_t>(i - 1);
            if (name.empty() || at >= before.size() || name == before[at]) {
                name = after[at];
            }
        }
    }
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
    grids_.at(static_cast<std::size_t>(k)) =
        PopulateDataGrid(session_.Primary(), session_.Definition().ChartOrientation(),
                         program_.options.NumLinesToImport());
}

void ImportPanel::ShowDataFile() {
    dataFileViewText_ = session_.DataFileHead(program_.options.NumLinesToImport());
}

void ImportPanel::Clear() {
    rowBoxes_.Clear();
    dataFileViewText_.clear();
    columnBreakText_.clear();
    grids_ = {};
}

}  // namespace plotvane
