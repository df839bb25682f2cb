/*
 * Draws text in fixed 8 x 15 pixel cells inside a sunken panel placed below a 200-twip strip.
 * SetText splits the text into lines and measures the longest one; the scroll ranges follow from
 * that and from the cells in view. Layout places both bars over the right and bottom edges and
 * refreshes the ranges on every resize. Paint draws one character per cell, starting at the bars'
 * values.
 */
#include "controls/textarea/TextArea.h"

#include <qdrawutil.h>
#include <QFontMetrics>
#include <QPainter>
#include <QScrollBar>
#include <QWidget>

#include <algorithm>
#include <cmath>

namespace plotvane::textarea {

namespace {

// 120 / 15 = 8 and 225 / 15 = 15 pixels per cell; the border is 30 / 15 = 2 pixels.
constexpr int kCellPixelWidth = kCellWidth / kTwipsPerPixel;
constexpr int kCellPixelHeight = kCellHeight / kTwipsPerPixel;
constexpr int kBorderPixels = kInset / kTwipsPerPixel;

int RoundedQuotient(int numerator, int denominator) {
    return static_cast<int>(std::lround(static_cast<double>(numerator) / denominator));
}

// The largest fixed-pitch font whose characters fit the 8 x 15 pixel cell, so that every tick
// falls on a character boundary whatever font the system offers.
QFont CellFont() {
    QFont font(QStringLiteral("monospace"));
    font.setStyleHint(QFont::TypeWriter);
    font.setFixedPitch(true);
    font.setKerning(false);
    // Tries pixel sizes from 15 down to 5 and keeps the first one that fits. If none fits, the
    // font is left at 5.
    for (int size = kCellPixelHeight; size > 4; --size) {
        font.setPixelSize(size);
        const QFontMetrics metrics(font);
        if (metrics.horizontalAdvance(QLatin1Char('W')) <= kCellPixelWidth &&
            metrics.height() <= kCellPixelHeight) {
            break;
        }
    }
    return font;
}

}  // namespace

int ToPixels(int twips) {
    return RoundedQuotient(twips, kTwipsPerPixel);
}

std::vector<std::u32string> SplitLines(const QString& text) {
    const std::u32string all = text.toStdU32String();
    std::vector<std::u32string> lines;
    std::u32string current;
    for (std::size_t i = 0; i < all.size(); ++i) {
        const char32_t c = all[i];
        // "a\r\nb\n" gives "a", "b" and "". A CR that is not followed by an LF stays in the line,
        // and Paint shows it as a blank cell.
        if (c == U'\r' && i + 1 < all.size() && all[i + 1] == U'\n') {
            continue;  // the LF that follows ends the line
        }
        if (c == U'\n') {
            lines.push_back(std::move(current));
            current.clear();
            continue;
        }
        current.push_back(c);
    }
    // The final run is always added, so an empty text is one empty line.
    lines.push_back(std::move(current));
    return lines;
}

std::optional<int> HorizontalMaximum(int longestLine, int visibleColumns) {
    const int excess = longestLine - visibleColumns;
    if (excess <= 0) {
        return std::nullopt;
    }
    // 100 characters in 90 visible columns give a maximum of 13.
    return excess + 3;
}

std::optional<int> VerticalMaximum(int lineCount, int visibleRows) {
    // 40 lines in 30 rows give 12; exactly 30 lines give 2; 29 lines disable the bar.
    if (lineCount < visibleRows) {
        return std::nullopt;
    }
    return lineCount - visibleRows + 2;
}

TextArea::TextArea(QWidget& owner)
    : owner_(owner),
      hbar_(new QScrollBar(Qt::Horizontal, &owner)),
      vbar_(new QScrollBar(Qt::Vertical, &owner)),
      lines_(SplitLines(QString())),
      font_(CellFont()) {
    hbar_->setObjectName(QStringLiteral("HScroll1"));
    vbar_->setObjectName(QStringLiteral("VScroll1"));
    // This range applies only before the first update of the ranges; both bars stay disabled until
    // then.
    hbar_->setRange(0, 1000);
    hbar_->setPageStep(kLargeChange);
    vbar_->setPageStep(kLargeChange);
    hbar_->setEnabled(false);
    vbar_->setEnabled(false);

    QWidget* target = &owner;
    // Paint reads both bars' values, so any scroll repaints the owner.
    QObject::connect(hbar_, &QScrollBar::valueChanged, target, [target] { target->update(); });
    QObject::connect(vbar_, &QScrollBar::valueChanged, target, [target] { target->update(); });

    const QFontMetrics metrics(font_);
    // Centres the font's height in the 15-pixel cell: a height of 14 and an ascent of 11 put the
    // baseline 11 pixels down.
    baseline_ = (kCellPixelHeight - metrics.height()) / 2 + metrics.ascent();
}

void TextArea::SetText(const QString& text) {
    text_ = text;
    lines_ = SplitLines(text);
    longestLine_ = 0;
    for (const auto& line : lines_) {
        // Lengths are counted in code points, the same unit Paint uses for columns.
        longestLine_ = std::max(longestLine_, static_cast<int>(line.size()));
    }
    UpdateRanges(true);
    owner_.update();
}

int TextArea::AreaWidth() const {
    return ToTwips(owner_.width());
}

// The whole cells in view: the scroll bars stand over the area's right and bottom edges, so a
// cell under a bar or cut by one is not in view, and a line that reaches it needs the bar.
int TextArea::VisibleColumns() const {
    // An owner 400 pixels wide has an inside 396 wide; a 16-pixel bar leaves 380, which is 47
    // columns.
    const int width = InsideRect().width() - vbar_->sizeHint().width();
    return std::max(0, width / kCellPixelWidth);
}

int TextArea::VisibleRows() const {
    const int height = InsideRect().height() - hbar_->sizeHint().height();
    return std::max(0, height / kCellPixelHeight);
}

int TextArea::FirstColumn() const {
    return hbar_->value();
}

int TextArea::FirstLine() const {
    return vbar_->value();
}

int TextArea::RightLimit() const {
    // With the same 400 pixels: 6000 - 240 - 120 = 5640 twips.
    return AreaWidth() - ToTwips(vbar_->sizeHint().width()) - kCellWidth;
}

int TextArea::ShownTicks() const {
    const int limit = RightLimit();
    int shown = 0;
    // TickX(k) = 150 + 120k < 5640 holds for k up to 45, so 46 ticks show.
    while (shown < kTickCount && TickX(shown) < limit) {
        ++shown;
    }
    return shown;
}

QRect TextArea::AreaRect() const {
    // 200 twips round to a top of 13 pixels.
    const int top = ToPixels(kTextTop);
    return QRect(0, top, owner_.width(), std::max(0, owner_.height() - top));
}

QRect TextArea::InsideRect() const {
    return AreaRect().adjusted(kBorderPixels, kBorderPixels, -kBorderPixels, -kBorderPixels);
}

void TextArea::Layout() {
    const int width = owner_.width();
    const int height = owner_.height();
    const QRect area = AreaRect();
    const int hbarHeight = hbar_->sizeHint().height();
    const int vbarWidth = vbar_->sizeHint().width();

    hbar_->setGeometry(kBorderPixels, height - hbarHeight - kBorderPixels,
                       std::max(0, width - vbarWidth - ToPixels(45)), hbarHeight);
    hbar_->raise();
    // The vertical bar starts at 15 pixels (230 twips), the top of the inside, and leaves 4 pixels
    // (60 twips) above the horizontal bar.
    vbar_->setGeometry(width - vbarWidth - kBorderPixels, ToPixels(kTextTop + kInset), vbarWidth,
                       std::max(0, area.height() - hbarHeight - ToPixels(60)));
    vbar_->raise();

    // The ranges follow the area's size; a widget is often sized only after its text is set.
    UpdateRanges(false);
}

void TextArea::UpdateRanges(bool resetValues) {
    // A disabled bar goes back to 0, so the whole text shows from its start. An enabled bar keeps
    // its value unless a reset is asked for, and QScrollBar pulls it into the new range.
    const auto apply = [resetValues](QScrollBar& bar, std::optional<int> maximum) {
        if (!maximum) {
            bar.setEnabled(false);
            bar.setValue(0);
            return;
        }
        bar.setEnabled(true);
        bar.setMaximum(*maximum);
        if (resetValues) {
            bar.setValue(0);
        }
    };
    apply(*hbar_, HorizontalMaximum(longestLine_, VisibleColumns()));
    apply(*vbar_, VerticalMaximum(LineCount(), VisibleRows()));
}

void TextArea::Paint(QPainter& painter, const std::function<QColor(int)>& colourOfLine) const {
    painter.save();
    const QRect area = AreaRect();
    const QBrush white(Qt::white);
    // A sunken panel filled white over the whole area; the border takes the outer 2 pixels.
    qDrawWinPanel(&painter, area, owner_.palette(), true, &white);

    const QRect inside = InsideRect();
    // Keeps glyphs off the border.
    painter.setClipRect(inside);
    painter.setFont(font_);
    const int h = FirstColumn();
    const int v = FirstLine();
    // Only whole cells: a line half hidden by the bottom bar reads as a different line.
    const int rows = VisibleRows();
    const int columns = VisibleColumns();
    const int lastLine = std::min(LineCount(), v + rows);
    for (int r = v; r < lastLine; ++r) {
        // r counts lines from 0; the colour callback counts them from 1.
        painter.setPen(colourOfLine(r + 1));
        const auto& line = lines_[static_cast<std::size_t>(r)];
        // Line r sits (r - v) cells below the inside's top; for r = v it is the inside's top plus
        // the baseline.
        const int y = inside.top() + kCellPixelHeight * (r - v) + baseline_;
        const int lastColumn = std::min(static_cast<int>(line.size()), h + columns);
        for (int c = h; c < lastColumn; ++c) {
            const char32_t ch = line[static_cast<std::size_t>(c)];
            if (ch < U' ' || ch == U'\x7f') {
                continue;  // control characters take their cell as a blank
            }
            // Each character starts at its own cell's left, so columns stay aligned with the
            // ruler's ticks whatever the glyph widths.
            const int x = inside.left() + kCellPixelWidth * (c - h);
            painter.drawText(QPoint(x, y), QString::fromUcs4(&ch, 1));
        }
    }
    painter.restore();
}

}  // namespace plotvane::textarea
