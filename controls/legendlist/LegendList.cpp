/*
 * Builds the legend list: a frame holding four caption labels and four value labels for the title
 * and headers, a splitter bar, the "Legend" caption, a list of series names and 101 swatch widgets
 * beside its rows. Every measure is kept in twips and turned into pixels by Px. Series live twice,
 * as list items and in the SeriesCollection, both inserted at the front so that row i and store
 * position i+1 match. Adding, clearing, every layout and every scroll recolour the swatches from
 * the list's top row. The splitter is dragged through the event filter, and on release a full
 * layout follows its new top.
 */
#include "controls/legendlist/LegendList.h"

#include <QFrame>
#include <QLabel>
#include <QListWidget>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>
#include <QStyledItemDelegate>

#include <algorithm>
#include <cmath>

#include "controls/legendlist/SeriesCollection.h"
#include "controls/legendlist/Swatch.h"

namespace plotvane {

namespace {

// The layout is kept in twips, 15 to a pixel.
constexpr int kTwipsPerPixel = 15;
// The measures below are twips; at the minimum height of 2100 twips the control is 140 pixels
// tall.
constexpr int kMinimumHeight = 2100;
constexpr int kInitialSplitterTop = 1275;
constexpr int kSplitterHeight = 45;
constexpr int kSplitterLeft = 30;
constexpr int kSplitterHighest = 1200;
constexpr int kSplitterLowestFromBottom = 900;
constexpr int kTitleAreaOffset = 45;
constexpr int kCaptionLeft = 50;
constexpr int kFirstCaptionTop = 45;
constexpr int kListLeft = 285;
constexpr int kSwatchLeft = 75;
constexpr int kSwatchWidth = 165;
constexpr int kSwatchHeight = 135;
constexpr int kSwatchFirstOffset = 75;
constexpr int kRowHeight = 210;  // one row of the list, one swatch step

// The splitter's fill while it is dragged; it is black at rest.
const QColor kDraggingColour(172, 236, 179);

// Rounds to the nearest pixel: 285 twips give 19 pixels, and 200 twips give 13 (13.33).
int Px(double twips) {
    return static_cast<int>(std::lround(twips / kTwipsPerPixel));
}
int Tw(int pixels) {
    return pixels * kTwipsPerPixel;
}

// Negative widths or heights become 0, so a control that is too narrow gets empty child rectangles
// rather than inverted ones.
QRect PxRect(int left, int top, int width, int height) {
    return QRect(Px(left), Px(top), std::max(0, Px(width)), std::max(0, Px(height)));
}

// The low byte is red, the next green and the third blue; the top byte is dropped. 255 gives pure
// red and 0 gives black.
QColor FromColourValue(std::int32_t value) {
    return QColor(value & 0xFF, (value >> 8) & 0xFF, (value >> 16) & 0xFF);
}

QFont SansFont(const QString& family, double points, bool bold) {
    QFont font(family);
    font.setStyleHint(QFont::SansSerif);
    font.setPointSizeF(points);
    font.setBold(bold);
    return font;
}

// Rows exactly one swatch step high, so that swatch j stays beside the j-th visible row.
class RowDelegate : public QStyledItemDelegate {
  public:
    using QStyledItemDelegate::QStyledItemDelegate;
    // Keeps the style's width but fixes every row at 14 pixels (210 twips), the step used when
    // placing the swatches.
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override {
        return {QStyledItemDelegate::sizeHint(option, index).width(), Px(kRowHeight)};
    }
};

}  // namespace

LegendList::LegendList(QWidget* parent)
    : QWidget(parent),
      series_(std::make_unique<SeriesCollection>()),
      frameTitle_(new QFrame(this)),
      picSplitter_(new QWidget(this)),
      lblLegend_(new QLabel(QStringLiteral("Legend"), this)),
      lstSeries_(new QListWidget(this)),
      splitterTop_(kInitialSplitterTop) {
    // Disabled, the control still shows its content as it would enabled.
    QPalette shown = palette();
    // Copies each role's Active colour into the Disabled group, because the constructor ends by
    // disabling the control.
    for (int role = 0; role < QPalette::NColorRoles; ++role) {
        const auto r = static_cast<QPalette::ColorRole>(role);
        shown.setColor(QPalette::Disabled, r, shown.color(QPalette::Active, r));
    }
    setPalette(shown);

    frameTitle_->setObjectName(QStringLiteral("frameTitle"));
    frameTitle_->setFrameShape(QFrame::NoFrame);
    // Labels 0 to 3 take these captions; labels 4 to 7 stay empty until ShowTitleTexts fills them.
    static const char* const kCaptions[] = {"Title :", "X Header :", "Y Header :", "Z Header :"};
    const QFont captionFont = SansFont(QStringLiteral("MS Sans Serif"), 8.25, true);
    const QFont valueFont = SansFont(QStringLiteral("MS Sans Serif"), 8.25, false);
    for (int i = 0; i < 8; ++i) {
        auto* label = new QLabel(frameTitle_);
        label->setObjectName(QStringLiteral("lblTitle%1").arg(i));
        label->setFont(i < 4 ? captionFont : valueFont);
        if (i < 4) {
            label->setText(QString::fromLatin1(kCaptions[i]));
        }
        // Sized to their text now, because Layout reads these widths and heights to place the four
        // rows.
        label->resize(label->sizeHint());
        lblTitle_[static_cast<std::size_t>(i)] = label;
    }

    picSplitter_->setObjectName(QStringLiteral("picSplitter"));
    picSplitter_->setCursor(Qt::SizeVerCursor);
    picSplitter_->setAutoFillBackground(true);
    SetSplitterColour(Qt::black);
    // The bar's mouse events reach eventFilter before the bar itself sees them.
    picSplitter_->installEventFilter(this);

    lblLegend_->setObjectName(QStringLiteral("lblLegend"));
    lblLegend_->setFont(SansFont(QStringLiteral("Arial"), 9, true));
    lblLegend_->resize(lblLegend_->sizeHint());

    lstSeries_->setObjectName(QStringLiteral("lstSeries"));
    lstSeries_->setFont(SansFont(QStringLiteral("Arial"), 8.25, false));
    lstSeries_->setItemDelegate(new RowDelegate(lstSeries_));
    lstSeries_->setUniformItemSizes(true);
    // With scrolling by whole items, the vertical bar's value is the index of the top visible row;
    // ColourSwatches pairs swatch j with row value + j.
    lstSeries_->setVerticalScrollMode(QAbstractItemView::ScrollPerItem);
    connect(lstSeries_->verticalScrollBar(), &QScrollBar::valueChanged, this,
            &LegendList::ColourSwatches);

    // All swatches start hidden. Layout decides how many fit, and ColourSwatches decides which of
    // those show.
    for (int j = 0; j < kSwatchCount; ++j) {
        auto* swatch = new Swatch(this);
        swatch->setObjectName(QStringLiteral("shpSeriesColor%1").arg(j));
        swatch->hide();
        shpSeriesColor_[static_cast<std::size_t>(j)] = swatch;
    }

    setMinimumHeight(Px(kMinimumHeight));
    setEnabled(false);
    // Places the children before any resize event arrives.
    Layout();
}

LegendList::~LegendList() = default;

QSize LegendList::sizeHint() const {
    // 2700 x 4500 twips, that is 180 x 300 pixels.
    return {Px(2700), Px(4500)};
}

void LegendList::AddSeries(const QString& seriesName, std::int32_t seriesColor) {
    series_->AddSeries(seriesName, seriesColor);
    // Row 0 of the list, like position 1 of the store, always holds the newest series.
    lstSeries_->insertItem(0, seriesName);
    ColourSwatches();
}

int LegendList::ListIndex() const {
    const auto selected = lstSeries_->selectedItems();
    // The row of the first selected item; with no selection the result is -1.
    return selected.isEmpty() ? -1 : lstSeries_->row(selected.first());
}

void LegendList::Clear() {
    lstSeries_->clear();
    series_->ClearSeries();
    // With no rows left, every swatch that fits is hidden.
    ColourSwatches();
}

void LegendList::SetChartTitle(const QString& text) {
    titleTexts_[0] = text;
    ShowTitleTexts();
}
void LegendList::SetXHeader(const QString& text) {
    titleTexts_[1] = text;
    ShowTitleTexts();
}
void LegendList::SetYHeader(const QString& text) {
    titleTexts_[2] = text;
    ShowTitleTexts();
}
void LegendList::SetZHeader(const QString& text) {
    titleTexts_[3] = text;
    ShowTitleTexts();
}

void LegendList::ShowTitleTexts() {
    for (std::size_t i = 0; i < titleTexts_.size(); ++i) {
        QLabel* value = lblTitle_[i + 4];
        const QString& text = titleTexts_[i];
        // Room runs from the value label's left edge to the frame's right edge, less 2 pixels,
        // because the label itself reaches past the frame.
        const int room = frameTitle_->width() - value->x() - 2;
        const QString shown = value->fontMetrics().elidedText(text, Qt::ElideRight, room);
        value->setText(shown);
        // The tool tip is set only when the text was shortened, and is emptied otherwise so that
        // an earlier full text does not linger.
        value->setToolTip(shown == text ? QString() : text);
    }
}

void LegendList::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    Layout();
}

void LegendList::Layout() {
    const int width = Tw(this->width());
    // Below the minimum height the layout is still computed for 2100 twips; the lower children are
    // then cut off.
    const int height = std::max(Tw(this->height()), kMinimumHeight);

    const int titleWidth = width - 2 * kTitleAreaOffset;
    frameTitle_->setGeometry(
        PxRect(kTitleAreaOffset, kTitleAreaOffset, titleWidth, splitterTop_ - kTitleAreaOffset));

    // Spread the four captions when the title area has room to spare.
    const int captionHeight = Tw(lblTitle_[0]->height());
    // With the splitter at 1275 and 13-pixel captions (195 twips): 1275 - 975 - 45 - 200 = 55, so
    // spacing = round(55 / 4) = 14 twips. Spare room is capped at 600, so spacing never exceeds
    // 150.
    const long spare = std::lround(splitterTop_ - 5.0 * captionHeight - kFirstCaptionTop - 200);
    const int spacing = spare < 0 ? 0 : static_cast<int>(std::lround(std::min(spare, 600L) / 4.0));
    int top = kFirstCaptionTop;
    for (std::size_t i = 0; i < 4; ++i) {
        QLabel* caption = lblTitle_[i];
        QLabel* value = lblTitle_[i + 4];
        const int captionWidth = Tw(caption->sizeHint().width());
        caption->setGeometry(PxRect(kCaptionLeft, top, captionWidth, Tw(caption->height())));
        // Each value label starts 100 twips right of its caption and is as wide as the whole title
        // area; the frame clips whatever passes its edge.
        value->setGeometry(
            PxRect(kCaptionLeft + captionWidth + 100, top, titleWidth, Tw(caption->height())));
        top += Tw(caption->height()) + spacing;
    }
    // Shortening depends on the new label positions, so it runs again after them.
    ShowTitleTexts();

    const int legendTop = splitterTop_ + 60;
    lblLegend_->move(Px(kListLeft + 30), Px(legendTop));
    picSplitter_->setGeometry(PxRect(kSplitterLeft, splitterTop_, width - 75, kSplitterHeight));

    // The list starts 60 twips below the "Legend" caption and stops 120 twips above the control's
    // bottom.
    const int listTop = legendTop + Tw(lblLegend_->height()) + 60;
    const int listHeight = height - listTop - 120;
    lstSeries_->setGeometry(PxRect(kListLeft, listTop, width - 385, listHeight));

    // Recounted on every layout, because the list's height follows the splitter and the control's
    // size.
    rowsThatFit_ = 0;
    for (int j = 0; j < kSwatchCount; ++j) {
        QWidget* swatch = shpSeriesColor_[static_cast<std::size_t>(j)];
        // Swatch j sits 75 twips below the top of row j: 75 for j = 0, 285 for j = 1. Being 135
        // twips tall, it stays inside its 210-twip row.
        const int offset = kSwatchFirstOffset + kRowHeight * j;
        swatch->setGeometry(PxRect(kSwatchLeft, listTop + offset, kSwatchWidth, kSwatchHeight));
        // Swatches whose offset reaches past the list's height stay hidden until the next layout;
        // ColourSwatches touches only the first rowsThatFit_.
        if (offset < listHeight) {
            ++rowsThatFit_;
        } else {
            swatch->hide();
        }
    }
    ColourSwatches();
    update();
}

void LegendList::ColourSwatches() {
    const int topRow = lstSeries_->verticalScrollBar()->value();
    for (int j = 0; j < rowsThatFit_; ++j) {
        auto* swatch = static_cast<Swatch*>(shpSeriesColor_[static_cast<std::size_t>(j)]);
        const int row = topRow + j;
        // Rows past the series count leave their swatches hidden: with 3 series and 10 rows that
        // fit, swatches 0 to 2 show.
        if (row < series_->SeriesCount()) {
            // The colour is looked up by the row's text, so two series with the same name both
            // show the colour of the newest one.
            const QString name = lstSeries_->item(row)->text();
            swatch->SetFillColor(FromColourValue(series_->GetSeriesColorByName(name)));
            swatch->show();
        } else {
            swatch->hide();
        }
    }
}

void LegendList::SetSplitterColour(const QColor& colour) {
    QPalette palette = picSplitter_->palette();
    palette.setColor(QPalette::Window, colour);  // for every colour group
    picSplitter_->setPalette(palette);
}

void LegendList::paintEvent(QPaintEvent* /*event*/) {
    QPainter painter(this);
    painter.setPen(QPen(Qt::black, 2));
    // A 2-pixel black border, drawn 2 pixels inside the control's edges.
    painter.drawRect(QRectF(rect()).adjusted(2, 2, -2, -2));
}

bool LegendList::eventFilter(QObject* watched, QEvent* event) {
    // The splitter moves only while the control takes input.
    if (watched != picSplitter_ || !isEnabled()) {
        return QWidget::eventFilter(watched, event);
    }
    switch (event->type()) {
        case QEvent::MouseButtonPress:
            // A press starts the drag and is consumed. Raising the bar keeps it painted above the
            // list and labels while it moves.
            dragging_ = true;
            SetSplitterColour(kDraggingColour);
            picSplitter_->raise();
            return true;
        case QEvent::MouseMove: {
            if (!dragging_) {
                // Moves without a preceding press pass through to the bar.
                return false;
            }
            const auto* mouse = static_cast<QMouseEvent*>(event);
            const int lowest = Tw(height()) - kSplitterLowestFromBottom;
            // The pointer's y is relative to the bar, so the offset is added to the bar's current
            // top: a bar at 1275 twips with the pointer 4 pixels down moves to 1335.
            int newTop = Tw(static_cast<int>(std::lround(mouse->position().y()))) + splitterTop_;
            // The top is clamped between 1200 twips and 900 twips above the bottom. At the
            // 2100-twip minimum height both bounds are 1200, so the bar cannot move.
            if (newTop <= kSplitterHighest) {
                newTop = kSplitterHighest;
            }
            if (newTop >= lowest) {
                newTop = lowest;
            }
            splitterTop_ = newTop;
            // Only the bar moves during the drag; the other children wait for the release.
            picSplitter_->move(picSplitter_->x(), Px(splitterTop_));
            return true;
        }
        case QEvent::MouseButtonRelease:
            if (!dragging_) {
                return false;
            }
            SetSplitterColour(Qt::black);
            dragging_ = false;
            // Places the title frame, the caption, the list and the swatches against the new
            // splitter top.
            Layout();
            return true;
        default:
            return QWidget::eventFilter(watched, event);
    }
}

}  // namespace plotvane
