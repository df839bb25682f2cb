// The colour pieces of the attribute pages: a colour value shown as a swatch, the row of a colour
// (swatch, caption, "Select color") and the platform's colour dialog.
#pragma once

#include <QColor>
#include <QString>

#include <cstdint>

#include "wizard/SeriesPanel.h"

class QFrame;
class QGridLayout;
class QPushButton;
class QWidget;

namespace plotvane {

// A colour value holds red in its low byte, green in the middle and blue in the high byte.
QColor ToQColor(std::int32_t color);
std::int32_t FromQColor(const QColor& color);

// The size of a colour sample: a colour row's swatch is as wide, the series sample as high.
inline constexpr int kColorSampleSize = 22;

// A framed swatch of the given size, and the colour it shows.
QFrame* NewSwatch(QWidget* parent, int width, int height);
void Paint(QFrame* swatch, std::int32_t color);

// Row `row` of `grid`: a swatch, the caption and "Select color". A click on the caption picks
// the colour as the button does. The button's object name is "cmd" + `name`, the swatch's
// "shp" + `name`.
QPushButton* AddColorRow(QGridLayout* grid, int row, const QString& caption, const QString& name,
                         QFrame*& swatch);

// The platform's colour dialog over `parent`.
ColorChooser PlatformColorDialog(QWidget* parent);

}  // namespace plotvane
