// The fixed-pitch text area shared by the column-break control and the data file view: its
// geometry, its two scroll bars, the line measures and the drawing of the lines cell by cell.
//
// Geometry is kept in twips at 15 twips a pixel, as the controls' layouts are given in twips.
// Qt's logical pixels already follow the screen's scale factor, so the 8 x 15 pixel cell keeps
// its proportions on dense screens.
#pragma once

#include <QColor>
#include <QFont>
#include <QRect>
#include <QString>

#include <functional>
#include <optional>
#include <string>
#include <vector>

class QPainter;
class QScrollBar;
class QWidget;

namespace plotvane::textarea {

inline constexpr int kTwipsPerPixel = 15;
inline constexpr int kCellWidth = 120;   // 8 pixels
inline constexpr int kCellHeight = 225;  // 15 pixels
inline constexpr int kTextTop = 200;     // the strip above the text area holds the ruler
inline constexpr int kInset = 30;        // the drawable inside starts 2 pixels in
inline constexpr int kFirstTickX = 150;  // tick k lies at kFirstTickX + kCellWidth * k
inline constexpr int kTickCount = 101;
inline constexpr int kLargeChange = 5;

// Twips to pixels, rounded to the nearest pixel, and back.
int ToPixels(int twips);
constexpr int ToTwips(int pixels) {
    return pixels * kTwipsPerPixel;
}
constexpr int TickX(int tick) {
    return kFirstTickX + kCellWidth * tick;
}

// The lines of a text, each as a run of characters (code points). Lines end at CR LF; a lone LF
// ends a line too, so that text read with Unix line ends shows as lines.
std::vector<std::u32string> SplitLines(const QString& text);

// The scroll bar maxima for a text of `longestLine` characters and `lineCount` lines in an area
// of `visibleColumns` x `visibleRows` cells; nothing when the bar is to be disabled.
std::optional<int> HorizontalMaximum(int longestLine, int visibleColumns);
std::optional<int> VerticalMaximum(int lineCount, int visibleRows);

// The text area of a control: owns the horizontal and vertical scroll bars (children of the
// owner, named "HScroll1" and "VScroll1"), repaints the owner when either scrolls, and draws
// the text into the owner's painter. The owner calls Layout() on every resize.
class TextArea {
  public:
    explicit TextArea(QWidget& owner);
    TextArea(const TextArea&) = delete;
    TextArea& operator=(const TextArea&) = delete;

    const QString& Text() const { return text_; }
    // Stores the text and resets both scroll bars to the first column and line.
    void SetText(const QString& text);

    int LongestLine() const { return longestLine_; }
    int LineCount() const { return static_cast<int>(lines_.size()); }
    int VisibleColumns() const;
    int VisibleRows() const;
    int FirstColumn() const;  // h: the first visible character column
    int FirstLine() const;    // v: the first visible line

    // In twips, relative to the owner.
    int AreaWidth() const;
    // Ticks and break marks are shown only left of this x.
    int RightLimit() const;
    // The number of ticks shown, counted from tick 0 (0 to 101).
    int ShownTicks() const;

    void Layout();

    // Draws the bordered area and the lines; the colour of line i (counting from 1) comes
    // from `colourOfLine`.
    void Paint(QPainter& painter, const std::function<QColor(int)>& colourOfLine) const;

    QScrollBar& HorizontalBar() const { return *hbar_; }
    QScrollBar& VerticalBar() const { return *vbar_; }

    // The area in owner pixels, and its drawable inside.
    QRect AreaRect() const;
    QRect InsideRect() const;

  private:
    void UpdateRanges(bool resetValues);

    QWidget& owner_;
    QScrollBar* hbar_;
    QScrollBar* vbar_;
    QString text_;
    std::vector<std::u32string> lines_;
    int longestLine_ = 0;
    QFont font_;
    int baseline_ = 0;  // from the top of a cell
};

}  // namespace plotvane::textarea
