// A preview grid of the wizard (the delimiter step's and the data series step's): the data as
// read, the grid's top row as the column headings and its left column as the row headings.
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

  private:
    int WidthNeeded(int column) const;

    DataGridModel* model_;
};

}  // namespace plotvane
