#include "app/wizard/DataGridView.h"

#include <QHeaderView>
#include <QStyle>
#include <QStyleOptionHeader>
#include <QStyleOptionViewItem>

#include <algorithm>

#include "app/wizard/DataGridModel.h"

namespace plotvane {

namespace {

constexpr int kTwipsPerPixel = 15;

// The headings down the grid's left, each level with the cells of its row: the section as the
// style draws it, its text where a cell puts its text, centred in the row less the grid line
// under it, to the whole pixel above. (The style would centre it in the section less a margin
// all round, to the half pixel, which sets it a pixel lower than the cells' text.)
class RowHeadings : public QHeaderView {
  public:
    explicit RowHeadings(QTableView* table) : QHeaderView(Qt::Vertical, table), table_(table) {}

  protected:
    void paintSection(QPainter* painter, const QRect& rect, int logicalIndex) const override {
        if (!rect.isValid()) {
            return;
        }
        QStyleOptionHeader option;
        initStyleOption(&option);
        initStyleOptionForIndex(&option, logicalIndex);
        option.rect = rect;
        style()->drawControl(QStyle::CE_HeaderSection, &option, painter, this);
        const int margin = style()->pixelMetric(QStyle::PM_HeaderMargin, &option, this);
        const int row = rect.height() - (table_->showGrid() ? 1 : 0);
        const int text = option.fontMetrics.height();
        option.rect = QRect(rect.left() + margin, rect.top() + (row - text) / 2,
                            rect.width() - 2 * margin, text);
        style()->drawControl(QStyle::CE_HeaderLabel, &option, painter, this);
    }

  private:
    QTableView* table_;
};

}  // namespace

DataGridView::DataGridView(QWidget* parent) : QTableView(parent), model_(new DataGridModel(this)) {
    setVerticalHeader(new RowHeadings(this));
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
    for (int c = 1; c < grid.ColumnCount(); ++c) {
        setColumnWidth(c - 1,
                       std::max(grid.columnWidths[static_cast<std::size_t>(c)] / kTwipsPerPixel,
                                WidthNeeded(c - 1)));
    }
}

// What column `column` needs to show its heading and every cell whole in this font: the cell
// draws its text in the column less its grid line. Only the column's longest texts are
// measured, as a grid may be thousands of columns wide.
int DataGridView::WidthNeeded(int column) const {
    const DataGrid& grid = model_->Grid();
    const auto at = static_cast<std::size_t>(column) + 1;
    std::size_t longest = 0;
    for (int row = 1; row < grid.RowCount(); ++row) {
        longest = std::max(longest, grid.cells[static_cast<std::size_t>(row)][at].size());
    }
    QStyleOptionViewItem option;
    initViewItemOption(&option);
    int width = horizontalHeader()->sectionSizeHint(column);
    for (int row = 1; row < grid.RowCount(); ++row) {
        if (grid.cells[static_cast<std::size_t>(row)][at].size() + 1 >= longest) {
            const QModelIndex cell = model_->index(row - 1, column);
            width = std::max(width, itemDelegateForIndex(cell)->sizeHint(option, cell).width() +
                                        (showGrid() ? 1 : 0));
        }
    }
    return width;
}

}  // namespace plotvane
