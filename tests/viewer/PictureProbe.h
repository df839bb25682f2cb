// Looking at rendered pictures: where the pixels of one colour are.
#pragma once

#include <QImage>
#include <QRect>

namespace plotvane::testing {

// A saturated primary or mixed colour: each channel is either clearly on or clearly off. Lit
// faces of a red box are darker reds, and still count as red.
struct Hue {
    bool red;
    bool green;
    bool blue;
};

inline constexpr Hue kRed{true, false, false};
inline constexpr Hue kGreen{false, true, false};
inline constexpr Hue kBlue{false, false, true};
inline constexpr Hue kMagenta{true, false, true};
inline constexpr Hue kCyan{false, true, true};

inline bool Matches(QRgb pixel, Hue hue) {
    auto fits = [](int value, bool on) { return on ? value >= 80 : value <= 60; };
    return fits(qRed(pixel), hue.red) && fits(qGreen(pixel), hue.green) &&
           fits(qBlue(pixel), hue.blue);
}

inline int CountPixels(const QImage& image, Hue hue, const QRect& area = {}) {
    const QRect rect = area.isNull() ? image.rect() : area.intersected(image.rect());
    int count = 0;
    for (int y = rect.top(); y <= rect.bottom(); ++y) {
        for (int x = rect.left(); x <= rect.right(); ++x) {
            count += Matches(image.pixel(x, y), hue) ? 1 : 0;
        }
    }
    return count;
}

// The smallest rectangle holding every pixel of the hue; null when there is none.
inline QRect InkBounds(const QImage& image, Hue hue) {
    QRect bounds;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (Matches(image.pixel(x, y), hue)) {
                bounds |= QRect(x, y, 1, 1);
            }
        }
    }
    return bounds;
}

}  // namespace plotvane::testing
