// Where a chart window's picture goes on a printed page. Everything is in device pixels: screen
// pixels for the window, printer pixels for the page. The page shows the window's caption at
// (300, 300) and the window's picture at (300, 400), three quarters of the page wide; the rows of
// the picture are stretched by a whole number, taken in 50 strips.
#pragma once

namespace plotvane::printlayout {

// Printer pixels are 1/600 inch: the caption needs the 100 pixels between its top and the
// picture's, and at 600 dots per inch the picture gets a margin of half an inch.
inline constexpr int kPrinterDpi = 600;

inline constexpr int kCaptionLeft = 300;
inline constexpr int kCaptionTop = 300;
inline constexpr int kPictureLeft = 300;
inline constexpr int kPictureTop = 400;
inline constexpr int kStripCount = 50;
// Dots per inch beyond which a finer picture shows no more on paper.
inline constexpr int kSharpDpi = 300;

// To the nearest integer, halves to the even one (2.5 gives 2, 3.5 gives 4).
int RoundHalfEven(double value);

struct PageLayout {
    int pictureWidth = 0;   // W: printer pixels
    int verticalScale = 0;  // e: printer rows per screen row
    int stripHeight = 0;    // s: screen rows per strip
    // The rows of the window's picture the 50 strips take: all of them, or fewer when the strips
    // end above its bottom. Strips never reach below the picture.
    int rowsPrinted = 0;
    // The printed picture: at (kPictureLeft, kPictureTop), W wide, e × rowsPrinted high.
    int printedHeight = 0;
};

// `pageWidth`: the printer's page width in printer pixels. `windowWidth` and `windowHeight`:
// the chart window's outer size in screen pixels, from which the scales follow.
// `pictureHeight`: the height of the window's picture (its inside, without frame and caption)
// in screen pixels. The picture's whole width is stretched to W.
PageLayout LayOutPage(double pageWidth, int windowWidth, int windowHeight, int pictureHeight);

// How much finer than on the screen the window's picture is drawn for this page so that the
// print is sharp: the larger of its horizontal and vertical stretch, limited to kSharpDpi on a
// printer of `printerDpi`, and never below 1.
double PictureScale(const PageLayout& layout, int pictureWidth, int printerDpi);

}  // namespace plotvane::printlayout
