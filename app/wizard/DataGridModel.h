// A preview grid of the wizard as a table model: the grid's top row becomes the column
// headings, its left column the row headings.
#pragma once

#include <QAbstractTableModel>

#include "wizard/ImportPipeline.h"

namespace plotvane {

class DataGridModel : public QAbstractTableModel {
    Q_OBJECT

  public:
    using QAbstractTableModel::QAbstractTableModel;

    void SetGrid(const DataGrid& grid);
    const DataGrid& Grid() const { return grid_; }
    // The column headings answer Qt::CheckStateRole from the grid's seriesShown.
    void SetSeriesChecks(bool on);
    bool SeriesChecks() const { return checks_ && !grid_.seriesShown.empty(); }

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

  private:
    DataGrid grid_;
    bool checks_ = false;
};

}  // namespace plotvane
