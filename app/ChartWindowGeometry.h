// Where a chart window and its parts go, in twips (1/1440 inch; 15 twips make a logical pixel).
// The window only applies these numbers.
#pragma once

#include <optional>

namespace plotvane::chartgeometry {

inline constexpr int kTwipsPerPixel = 15;

inline constexpr int kDesignedWidth = 10365;
inline constexpr int kDesignedHeight = 6870;
// Chart windows widen with the main window only beyond this width.
inline constexpr int kWidenFrom = 10455;
// Each further chart window starts this much lower and further right.
inline constexpr int kCascadeStep = 200;

inline constexpr int kLegendInitialWidth = 1900;
inline constexpr int kSplitterWidth = 45;
// The legend list's width when a dragged panel ends narrower than that.
inline constexpr int kLegendListMinimum = 1500;
// The series list: its top with and without the legend panel.
inline constexpr int kSeriesListTopWithLegend = 15;
inline constexpr int kSeriesListTopAlone = 150;

struct Rect {
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
    friend bool operator==(const Rect&, const Rect&) = default;
};

// The frame of the chart window at `position` (from 1) on a main window of this size, whose
// workspace (where the chart windows go) is `workWidth` by `workHeight`. The window's size
// follows the main window's, but stays two cascade steps short of the workspace's (or half of
// it, for a tiny one); each further window cascades one step lower and further right, and the
// cascade starts again at the top left corner before a window would reach past the workspace.
Rect ChartWindowFrame(int position, int mainWidth, int mainHeight, int workWidth, int workHeight);

// The legend panel's left edge after ">>" and "<<", and after a drag to `left`; `formWidth` is
// the chart window's width.
int SlideLegendRight(int left, int formWidth);
int SlideLegendLeft(int left, int formWidth);
int ClampLegendDrag(int left, int formWidth);

struct LegendWidths {
    int panel = 0;
    std::optional<int> list;  // unchanged when absent
};
// The panel and list widths once the panel's left edge has moved by the arrows or by a drag.
LegendWidths WidthsAfterSlide(int left, int formWidth);
LegendWidths WidthsAfterDrag(int left, int formWidth);

// The parts of a chart window for its outer size, the height of its tool bar and the current
// sizes of the legend panel, the series list and the arrow buttons.
struct Layout {
    Rect viewer;
    Rect legendPanel;
    int legendListHeight = 0;
    int seriesListLeft = 0;
    int slideLeftArrowLeft = 0;   // "<<"
    int slideRightArrowLeft = 0;  // ">>"
};
Layout LayOut(int formWidth, int formHeight, int toolbarHeight, int legendPanelWidth,
              int seriesListWidth, int arrowWidth);

}  // namespace plotvane::chartgeometry
