#include "app/wizard/DataGridView.h"

#include <QFontMetricsF>
#include <QHeaderView>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionHeader>
#include <QStyleOptionViewItem>

#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <string>
#include <unordered_map>
#include <utility>

#include "app/wizard/DataGridModel.h"

namespace plotvane {

namespace {

constexpr int kTwipsPerPixel = 15;

// A header that paints a section in two strokes: the section as the style draws it, then its
// text where the header puts it.
class Headings : public QHeaderView {
  public:
    using QHeaderView::QHeaderView;

  protected:
    // The section's frame and background; its style option, for the text.
    QStyleOptionHeader DrawSection(QPainter* painter, const QRect& rect, int logicalIndex) const {
        QStyleOptionHeader option;
        initStyleOption(&option);
        initStyleOptionForIndex(&option, logicalIndex);
        option.rect = rect;
        style()->drawControl(QStyle::CE_HeaderSection, &option, painter, this);
        return option;
    }

    // The section's text within `area`.
    void DrawLabel(QPainter* painter, QStyleOptionHeader option, const QRect& area) const {
        option.rect = area;
        style()->drawControl(QStyle::CE_HeaderLabel, &option, painter, this);
    }
};

// The headings down the grid's left, each level with the cells of its row: the section as the
// style draws it, its text where a cell puts its text, centred in the row less the grid line
// under it, to the whole pixel above. (The style would centre it in the section less a margin
// all round, to the half pixel, which sets it a pixel lower than the cells' text.)
class RowHeadings : public Headings {
  public:
    explicit RowHeadings(QTableView* table) : Headings(Qt::Vertical, table), table_(table) {}

  protected:
    void paintSection(QPainter* painter, const QRect& rect, int logicalIndex) const override {
        if (!rect.isValid()) {
            return;
        }
        const QStyleOptionHeader option = DrawSection(painter, rect, logicalIndex);
        const int margin = style()->pixelMetric(QStyle::PM_HeaderMargin, &option, this);
        const int row = rect.height() - (table_->showGrid() ? 1 : 0);
        const int text = option.fontMetrics.height();
        DrawLabel(painter, option,
                  QRect(rect.left() + margin, rect.top() + (row - text) / 2,
                        rect.width() - 2 * margin, text));
    }

  private:
    QTableView* table_;
};

// The width of a text in the grid's font or the header's, summed a character at a time (at
// least what the text shapes to: numbers do not kern). The characters seen are remembered.
class TextWidths {
  public:
    TextWidths(const QFont& cells, const QFont& headings)
        : fonts_{QFontMetricsF(cells), QFontMetricsF(headings)} {}

    double Cell(const std::string& text) { return Width(0, text); }
    double Heading(const std::string& text) { return Width(1, text); }

  private:
    double Width(std::size_t font, const std::string& text) {
        double width = 0;
        for (const QChar c : QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()))) {
            auto [known, added] = advances_[font].try_emplace(c.unicode(), 0.0);
            if (added) {
                known->second = fonts_[font].horizontalAdvance(c);
            }
            width += known->second;
        }
        return width;
    }

    std::array<QFontMetricsF, 2> fonts_;
    std::array<std::unordered_map<char16_t, double>, 2> advances_;
};

// The column headings, each with a check box before its text when the model gives the section
// a check state; a click on a heading with one says so.
class CheckHeadings : public Headings {
  public:
    CheckHeadings(QTableView* table, std::function<void(int section)> clicked)
        : Headings(Qt::Horizontal, table), clicked_(std::move(clicked)) {
        setSectionsClickable(true);
    }

  protected:
    void paintSection(QPainter* painter, const QRect& rect, int logicalIndex) const override {
        const QVariant state = CheckState(logicalIndex);
        if (!state.isValid()) {
            QHeaderView::paintSection(painter, rect, logicalIndex);
            return;
        }
        const QStyleOptionHeader option = DrawSection(painter, rect, logicalIndex);
        QStyleOptionButton box;
        box.initFrom(this);
        box.rect = IndicatorRect(rect);
        box.state |= state.toInt() == Qt::Checked ? QStyle::State_On : QStyle::State_Off;
        style()->drawPrimitive(QStyle::PE_IndicatorCheckBox, &box, painter, this);
        DrawLabel(painter, option, rect.adjusted(box.rect.right() - rect.left() + 2, 0, 0, 0));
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
    if (grid.RowCount() < 1 || grid.ColumnCount() < 2) {
        return;
    }
    // A column takes the width the grid asks for (a character's worth of each character of its
    // longest text) or what its heading and its texts need in this font, whichever is more. A
    // cell draws its text in the column less its grid line, between the delegate's margins; a
    // heading between the header's. A grid may be thousands of columns wide, so texts are
    // measured a character at a time, and the margins once.
    TextWidths widths(font(), horizontalHeader()->font());
    QStyleOptionViewItem option;
    initViewItemOption(&option);
    const QModelIndex sample = model_->index(0, 0);
    const double cellMargins =
        itemDelegateForIndex(sample)->sizeHint(option, sample).width() -
        widths.Cell(grid.cells.size() > 1 ? grid.cells[1][1] : std::string()) +
        (showGrid() ? 1 : 0);
    const double headingMargins =
        horizontalHeader()->sectionSizeHint(0) - widths.Heading(grid.cells[0][1]);
    for (int c = 1; c < grid.ColumnCount(); ++c) {
        const auto at = static_cast<std::size_t>(c);
        double needed = widths.Heading(grid.cells[0][at]) + headingMargins;
        for (int r = 1; r < grid.RowCount(); ++r) {
            needed = std::max(
                needed, widths.Cell(grid.cells[static_cast<std::size_t>(r)][at]) + cellMargins);
        }
        setColumnWidth(c - 1, std::max(grid.columnWidths[at] / kTwipsPerPixel,
                                       static_cast<int>(std::ceil(needed))));
    }
}

}  // namespace plotvane
