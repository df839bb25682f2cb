#include "app/PrintLayout.h"

#include <algorithm>
#include <cmath>

namespace plotvane::printlayout {

int RoundHalfEven(double value) {
    return static_cast<int>(std::nearbyint(value));  // the default rounding mode: to even
}

PageLayout LayOutPage(double pageWidth, int windowWidth, int windowHeight, int pictureHeight) {
    PageLayout layout;
    layout.pictureWidth = RoundHalfEven(pageWidth * 0.75);
    // A window wider than twice the picture, or lower than half a strip, would print nothing:
    // each screen row takes at least one printer row, each strip at least one screen row.
    const int across =
        windowWidth > 0 ? RoundHalfEven(layout.pictureWidth / double(windowWidth)) : 0;
    layout.verticalScale = std::max(1, RoundHalfEven(across * 1.2));
    layout.stripHeight = std::max(1, RoundHalfEven(windowHeight / double(kStripCount)));
    layout.rowsPrinted =
        std::clamp(kStripCount * layout.stripHeight, 0, std::max(0, pictureHeight));
    layout.printedHeight = layout.verticalScale * layout.rowsPrinted;
    return layout;
}

double PictureScale(const PageLayout& layout, int pictureWidth, int printerDpi) {
    if (pictureWidth < 1 || printerDpi < 1) {
        return 1.0;
    }
    const double stretch =
        std::max(layout.pictureWidth / double(pictureWidth), double(layout.verticalScale));
    const double sharp = stretch * std::min(1.0, double(kSharpDpi) / printerDpi);
    return std::max(1.0, sharp);
}

}  // namespace plotvane::printlayout
