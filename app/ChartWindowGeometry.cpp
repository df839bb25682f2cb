#include "app/ChartWindowGeometry.h"

#include <algorithm>
#include <cmath>

namespace plotvane::chartgeometry {

namespace {

int Round(double value) {
    return static_cast<int>(std::lround(value));
}

constexpr int kOpenLegend = 2000;  // ">>" first stops this far from the right edge
constexpr int kWideLegend = 3500;  // "<<" and a drag stop this far from it
constexpr int kLegendStrip = 200;  // the collapsed panel
constexpr int kPanelRightGap = 120;

}  // namespace

Rect ChartWindowFrame(int position, int mainWidth, int mainHeight, int workWidth, int workHeight) {
    const int wide = Round(0.95 * mainWidth);
    // A window cut down to the workspace leaves room for two steps of the cascade, so that three
    // windows still show their captions, unless that would halve it.
    const auto fit = [](int size, int work) {
        return std::min(size, std::max({work - 2 * kCascadeStep, work / 2, 0}));
    };
    Rect frame;
    frame.width = fit(wide > kWidenFrom ? wide : kDesignedWidth, workWidth);
    frame.height = fit(Round(0.8 * mainHeight), workHeight);
    // How many steps of the cascade fit below and right of the first window.
    const int steps = std::min(workWidth - frame.width, workHeight - frame.height) / kCascadeStep;
    const int step = (position - 1) % (std::max(steps, 0) + 1);
    frame.left = step * kCascadeStep;
    frame.top = step * kCascadeStep;
    return frame;
}

int SlideLegendRight(int left, int formWidth) {
    return left < formWidth - kOpenLegend ? formWidth - kOpenLegend : formWidth - kLegendStrip;
}

int SlideLegendLeft(int left, int formWidth) {
    return left <= formWidth - kOpenLegend ? formWidth - kWideLegend : formWidth - kOpenLegend;
}

int ClampLegendDrag(int left, int formWidth) {
    if (left >= formWidth - kLegendStrip) {
        return formWidth - kLegendStrip;
    }
    if (left <= formWidth - kWideLegend) {
        return formWidth - kWideLegend;
    }
    return left;
}

LegendWidths WidthsAfterSlide(int left, int formWidth) {
    LegendWidths widths;
    widths.panel = formWidth - left - kPanelRightGap;
    if (widths.panel > kLegendListMinimum) {
        widths.list = widths.panel - 50;
    }
    return widths;
}

LegendWidths WidthsAfterDrag(int left, int formWidth) {
    LegendWidths widths;
    widths.panel = formWidth - left - kPanelRightGap;
    widths.list = widths.panel > kLegendListMinimum ? widths.panel - 50 : kLegendListMinimum;
    return widths;
}

Layout LayOut(int formWidth, int formHeight, int toolbarHeight, int legendPanelWidth,
              int seriesListWidth, int arrowWidth) {
    Layout layout;
    layout.viewer.top = toolbarHeight + 15;
    layout.viewer.left = 0;
    layout.viewer.width = formWidth - 115;
    layout.viewer.height = formHeight - layout.viewer.top - 440;
    layout.legendPanel.top = layout.viewer.top;
    layout.legendPanel.height = layout.viewer.height + 30;
    layout.legendPanel.width = legendPanelWidth;
    layout.legendPanel.left = formWidth - legendPanelWidth - kPanelRightGap;
    layout.legendListHeight = layout.legendPanel.height - 30;
    layout.seriesListLeft = formWidth - seriesListWidth - 160;
    layout.slideLeftArrowLeft = layout.seriesListLeft + 15;
    layout.slideRightArrowLeft = layout.seriesListLeft + seriesListWidth - arrowWidth - 15;
    return layout;
}

}  // namespace plotvane::chartgeometry
