/*
 * The column-break widget. A TextArea draws and scrolls the text; this class keeps the break
 * columns sorted in breaks_ and draws one tick for each shown column and a mark for each break in
 * view. Breaks are kept as absolute columns, so they stay put while the text scrolls. Ruler tick k
 * stands for column k + 1 + FirstColumn. A press arms a click that the release completes, and a
 * double click cancels it and removes a break instead.
 */
#include "controls/columnbreaks/AllignText.h"

#include <QMouseEvent>
#include <QPainter>

#include <algorithm>

#include "controls/textarea/TextArea.h"

namespace plotvane {

namespace ta = textarea;

namespace {

// In twips, as ToPixels converts these constants to pixels when painting.
constexpr int kTickTop = ta::kTextTop - 105;  // ticks run from here down to the text area
constexpr int kMarkWidth = 5;                 // pixels: a break mark is a bar with a thick border
constexpr int kMarkHeight = 8;

}  // namespace

AllignText::AllignText(QWidget* parent)
    : QWidget(parent), area_(std::make_unique<ta::TextArea>(*this)) {
    setAttribute(Qt::WA_OpaquePaintEvent);
    setAutoFillBackground(false);
}

AllignText::~AllignText() = default;

QString AllignText::Text() const {
    return area_->Text();
}

void AllignText::SetText(const QString& text) {
    area_->SetText(text);
}

int AllignText::ColumnDivider(int dividerIndex) const {
    if (dividerIndex < 1 || dividerIndex > NumColumnDividers()) {
        return -1;
    }
    // breaks_ is ascending, so index 1 is the smallest column.
    return breaks_[static_cast<std::size_t>(dividerIndex - 1)];
}

void AllignText::ResetTicks() {
    breaks_.clear();
    update();
}

bool AllignText::ManualAddTick(int tickSpot) {
    if (tickSpot < 1 || tickSpot > ta::kTickCount) {
        return false;
    }
    // tickSpot counts from 1, so this gives the same column as a click on tick tickSpot - 1. With
    // FirstColumn 10, tick spot 5 is column 15.
    return AddBreak(tickSpot + area_->FirstColumn());
}

bool AllignText::AddBreak(int column) {
    // lower_bound finds both the place that keeps breaks_ sorted and any equal break. A duplicate
    // is refused before the kMaxBreaks limit is looked at.
    const auto at = std::lower_bound(breaks_.begin(), breaks_.end(), column);
    if (at != breaks_.end() && *at == column) {
        return false;
    }
    if (NumColumnDividers() >= kMaxBreaks) {
        return false;
    }
    breaks_.insert(at, column);
    update();
    return true;
}

int AllignText::TickOfBreak(int column) const {
    // The inverse of column = tick + 1 + FirstColumn. With FirstColumn 10, column 15 is tick 4,
    // and column 10 gives -1 because it is scrolled off to the left.
    const int tick = column - 1 - area_->FirstColumn();
    return tick >= 0 && tick < area_->ShownTicks() ? tick : -1;
}

int AllignText::NearestTick(int x) const {
    const int shown = area_->ShownTicks();
    if (shown == 0) {
        return -1;
    }
    // Finds the first tick right of x and compares it with the one before; a tie goes right. With
    // ticks at 100 and 200, x = 150 gives the right one. An x left of every tick gives 0, and one
    // right of every tick gives the last.
    for (int k = 0; k < shown; ++k) {
        if (ta::TickX(k) > x) {
            if (k == 0) {
                return 0;
            }
            const int toLeft = x - ta::TickX(k - 1);
            const int toRight = ta::TickX(k) - x;
            return toRight <= toLeft ? k : k - 1;
        }
    }
    return shown - 1;
}

QSize AllignText::sizeHint() const {
    return {ta::ToPixels(ta::kCellWidth * 80), ta::ToPixels(ta::kTextTop + ta::kCellHeight * 12)};
}

void AllignText::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    area_->Layout();
}

void AllignText::paintEvent(QPaintEvent* /*event*/) {
    QPainter painter(this);
    painter.fillRect(rect(), palette().window());
    area_->Paint(painter, [](int) { return QColor(Qt::black); });

    const int shown = area_->ShownTicks();
    const int tickTop = ta::ToPixels(kTickTop);
    const int textTop = ta::ToPixels(ta::kTextTop);
    painter.setPen(Qt::black);
    for (int k = 0; k < shown; ++k) {
        const int x = ta::ToPixels(ta::TickX(k));
        painter.drawLine(x, tickTop, x, textTop);
    }

    const QRect inside = area_->InsideRect();
    // Breaks scrolled out of the ruler are skipped. Each mark is a bar centred on its tick,
    // starting 2 pixels above the tick tops.
    for (const int column : breaks_) {
        const int tick = TickOfBreak(column);
        if (tick < 0) {
            continue;
        }
        const int x = ta::ToPixels(ta::TickX(tick));
        painter.drawLine(x, inside.top(), x, inside.bottom());
        painter.fillRect(x - kMarkWidth / 2, tickTop - 2, kMarkWidth, kMarkHeight, Qt::black);
    }
}

void AllignText::mousePressEvent(QMouseEvent* event) {
    lastPressX_ = ta::ToTwips(event->position().toPoint().x());
    // Only a left press arms a click; the position is kept for the release.
    clickPending_ = event->button() == Qt::LeftButton;
}

void AllignText::mouseReleaseEvent(QMouseEvent* event) {
    // A click needs a left press and a left release inside the widget; releasing outside drops it.
    const bool click = clickPending_ && event->button() == Qt::LeftButton &&
                       rect().contains(event->position().toPoint());
    clickPending_ = false;
    if (!click) {
        return;
    }
    const int tick = NearestTick(lastPressX_);
    if (tick >= 0) {
        AddBreak(tick + 1 + area_->FirstColumn());
    }
    emit DividerAdded();
}

void AllignText::mouseDoubleClickEvent(QMouseEvent* event) {
    // The second press of a double click: the release that follows is not a click.
    clickPending_ = false;
    if (event->button() != Qt::LeftButton) {
        return;
    }
    lastPressX_ = ta::ToTwips(event->position().toPoint().x());
    const int tick = NearestTick(lastPressX_);
    if (tick >= 0) {
        const int column = tick + 1 + area_->FirstColumn();
        // Only a break at exactly the column under the nearest tick is removed, using the same
        // mapping as a click.
        const auto at = std::lower_bound(breaks_.begin(), breaks_.end(), column);
        if (at != breaks_.end() && *at == column) {
            breaks_.erase(at);
            update();
        }
    }
    emit DividerRemoved();
}

}  // namespace plotvane
