#include "app/wizard/DataGridView.h"

#include <QHeaderView>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionHeader>
#include <QStyleOptionViewItem>

#include <algorithm>
#include <functional>
#include <utility>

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

// The column headings, each with a check box before its text when the model gives the section
// a check state; a click on a heading with one says so.
class CheckHeadings : public QHeaderView {
  public:
    CheckHeadings(QTableView* table, std::function<void(int section)> clicked)
        : QHeaderView(Qt::Horizontal, table), clicked_(std::move(clicked)) {
        setSectionsClickable(true);
    }

  protected:
    void paintSection(QPainter* painter, const QRect& rect, int logicalIndex) const override {
        const QVariant state = CheckState(logicalIndex);
        if (!state.isValid()) {
            QHeaderView::paintSection(painter, rect, logicalIndex);
            return;
        }
        QStyleOptionHeader option;
        initStyleOption(&option);
        initStyleOptionForIndex(&option, logicalIndex);
        option.rect = rect;
        style()->drawControl(QStyle::CE_HeaderSection, &option, painter, this);
        QStyleOptionButton box;
        box.initFrom(this);
        box.rect = IndicatorRect(rect);
        box.state |= state.toInt() == Qt::Checked ? QStyle::State_On : QStyle::State_Off;
        style()->drawPrimitive(QStyle::PE_IndicatorCheckBox, &box, painter, this);
        option.rect = rect.adjusted(box.rect.right() - rect.left() + 2, 0, 0, 0);
        style()->drawControl(QStyle::CE_HeaderLabel, &option, painter, this);
    }

    QSize sectionSizeFromContents(int logicalIndex) const override {
        QSize size = QHeaderView::sectionSizeFromContents(logicalIndex);
        if (CheckState(logicalIndex).isValid()) {
            size.rwidth() += IndicatorSize().width() + Margin() + 2;
            size.setHeight(std::max(size.height(), IndicatorSize().height() + 4));
        }
        return size;
    }

    void mouseReleaseEvent(QMouseEvent* event) override {
        const int section = logicalIndexAt(event->position().toPoint());
        QHeaderView::mouseReleaseEvent(event);
        if (event->button() == Qt::LeftButton && section >= 0 && CheckState(section).isValid()) {
            clicked_(section);
        }
    }

  private:
    QVariant CheckState(int section) const {
        return model() != nullptr ? model()->headerData(section, Qt::Horizontal, Qt::CheckStateRole)
                                  : QVariant();
    }
    int Margin() const { return style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, this); }
    QSize IndicatorSize() const {
        return {style()->pixelMetric(QStyle::PM_IndicatorWidth, nullptr, this),
                style()->pixelMetric(QStyle::PM_IndicatorHeight, nullptr, this)};
    }
    QRect IndicatorRect(const QRect& section) const {
        const QSize size = IndicatorSize();
        return {section.left() + Margin(), section.top() + (section.height() - size.height()) / 2,
                size.width(), size.height()};
    }

    std::function<void(int section)> clicked_;
};

}  // namespace

DataGridView::DataGridView(QWidget* parent) : QTableView(parent), model_(new DataGridModel(this)) {
    setHorizontalHeader(new CheckHeadings(this, [this](int section) {
        const QVariant state = model_->headerData(section, Qt::Horizontal, Qt::CheckStateRole);
        emit seriesChecked(section + 1, state.toInt() != Qt::Checked);
    }));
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

void DataGridView::SetSeriesChecks(bool on) {
    model_->SetSeriesChecks(on);
    setAccessibleDescription(
        on ? tr("Space in a column, or a click on its heading, leaves its series out of the "
                "chart or takes it back")
           : QString());
}

void DataGridView::keyPressEvent(QKeyEvent* event) {
    const QModelIndex current = currentIndex();
    if (event->key() == Qt::Key_Space && model_->SeriesChecks() && current.isValid()) {
        const int section = current.column();
        const QVariant state = model_->headerData(section, Qt::Horizontal, Qt::CheckStateRole);
        if (state.isValid()) {
            emit seriesChecked(section + 1, state.toInt() != Qt::Checked);
            return;
        }
    }
    QTableView::keyPressEvent(event);
}

void DataGridView::SetGrid(const DataGrid& grid) {
    if (model_->Grid().cells == grid.cells && model_->Grid().seriesShown == grid.seriesShown) {
        return;
    }
    // The cell the user stands on stays current, so that Space can tick again what it cleared.
    const QModelIndex current = currentIndex();
    model_->SetGrid(grid);
    if (current.isValid() && current.row() < model_->rowCount() &&
        current.column() < model_->columnCount()) {
        setCurrentIndex(model_->index(current.row(), current.column()));
    }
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
