// A preview grid of the wizard (the delimiter step's and the data series step's): the data as
// read, the grid's top row as the column headings and its left column as the row headings. With
// series checks on, each column heading holds a check box that says whether the chart shows
// the column's series: a click on the heading, or Space in one of its cells, ticks or clears it.
#pragma once

#include <QTableView>

#include "wizard/ImportPipeline.h"

namespace plotvane {

class DataGridModel;

class DataGridView : public QTableView {
    Q_OBJECT

  public:
    explicit DataGridView(QWidget* parent);

    // Shows `grid` unless it shows it already.
    void SetGrid(const DataGrid& grid);
    const DataGrid& Grid() const;

    // Check boxes in the column headings, from the grid's seriesShown.
    void SetSeriesChecks(bool on);

  signals:
    // The user ticked (`on`) or cleared the check box of series n (from 1).
    void seriesChecked(int n, bool on);

  protected:
    void keyPressEvent(QKeyEvent* event) override;

  private:
    DataGridModel* model_;
};

}  // namespace plotvane
