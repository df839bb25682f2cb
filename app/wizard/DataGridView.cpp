#include "app/wizard/DataGridView.h"

#include <QHeaderView>

#include "app/wizard/DataGridModel.h"

namespace plotvane {

namespace {

constexpr int kTwipsPerPixel = 15;

}  // namespace

DataGridView::DataGridView(QWidget* parent) : QTableView(parent), model_(new DataGridModel(this)) {
    setModel(model_);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 4);
    verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    horizontalHeader()->setSectionResizeMode(QHeaderView::Interactive);
}

const DataGrid& DataGridView::Grid() const {
    return model_->Grid();
}

void DataGridView::SetGrid(const DataGrid& grid) {
    if (model_->Grid().cells == grid.cells) {
        return;
    }
    model_->SetGrid(grid);
    for (int c = 1; c < static_cast<int>(grid.columnWidths.size()); ++c) {
        setColumnWidth(c - 1, grid.columnWidths[static_cast<std::size_t>(c)] / kTwipsPerPixel);
    }
}

}  // namespace plotvane
