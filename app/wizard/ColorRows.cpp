/*
 * Converts between packed colour values and QColor, and builds the colour rows of the attribute
 * pages. Each row is a swatch, a clickable caption and a "Select color" button, with the swatch
 * painted by Paint. PlatformColorDialog wraps QColorDialog as a ColorChooser that returns nothing
 * when the dialog is cancelled.
 */
#include "app/wizard/ColorRows.h"

#include <QColorDialog>
#include <QCoreApplication>
#include <QFrame>
#include <QGridLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>

#include "app/wizard/WizardWidgets.h"

namespace plotvane {

QColor ToQColor(std::int32_t color) {
    // For example, 0x00FF8000 gives red 0x00, green 0x80 and blue 0xFF. The top byte is ignored.
    return {color & 0xFF, (color >> 8) & 0xFF, (color >> 16) & 0xFF};
}

std::int32_t FromQColor(const QColor& color) {
    // Any alpha is dropped.
    return color.red() | (color.green() << 8) | (color.blue() << 16);
}

QFrame* NewSwatch(QWidget* parent, int width, int height) {
    auto* swatch = new QFrame(parent);
    swatch->setFrameShape(QFrame::Box);
    swatch->setFixedSize(width, height);
    swatch->setAutoFillBackground(true);
    return swatch;
}

void Paint(QFrame* swatch, std::int32_t color) {
    QPalette palette = swatch->palette();
    // With auto-fill on, the Window colour fills the swatch and black draws its frame. The tooltip
    // shows the colour as #rrggbb.
    palette.setColor(QPalette::Window, ToQColor(color));
    palette.setColor(QPalette::WindowText, Qt::black);
    swatch->setPalette(palette);
    swatch->setToolTip(ToQColor(color).name());
}

QPushButton* AddColorRow(QGridLayout* grid, int row, const QString& caption, const QString& name,
                         QFrame*& swatch) {
    QWidget* parent = grid->parentWidget();
    // The swatch is six pixels shorter than it is wide.
    swatch = NewSwatch(parent, kColorSampleSize, kColorSampleSize - 6);
    Name(swatch, QStringLiteral("shp") + name,
         QCoreApplication::translate("ColorRows", "%1 sample").arg(caption));
    auto* label = new QLabel(caption, parent);
    auto* button =
        new QPushButton(QCoreApplication::translate("ColorRows", "Select color"), parent);
    Name(button, QStringLiteral("cmd") + name,
         QCoreApplication::translate("ColorRows", "Select %1").arg(caption.toLower()));
    button->setAutoDefault(false);
    label->setCursor(Qt::PointingHandCursor);
    // A left-button release on the caption clicks the button, so a click on the caption picks the
    // colour too.
    label->installEventFilter(new EventHook(label, [button](QObject*, QEvent* event) {
        if (event->type() == QEvent::MouseButtonRelease &&
            static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) {
            button->click();
        }
    }));
    grid->addWidget(swatch, row, 0);
    grid->addWidget(label, row, 1);
    grid->addWidget(button, row, 2);
    return button;
}

ColorChooser PlatformColorDialog(QWidget* parent) {
    return [parent](std::int32_t current) -> std::optional<std::int32_t> {
        const QColor chosen = QColorDialog::getColor(ToQColor(current), parent);
        // QColorDialog returns an invalid colour when cancelled, which becomes nullopt.
        if (!chosen.isValid()) {
            return std::nullopt;
        }
        return FromQColor(chosen);
    };
}

}  // namespace plotvane
