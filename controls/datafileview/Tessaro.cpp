/*
 * The data-file view. A TextArea lays out and draws the text, and this class only picks each
 * line's colour from the three line numbers set by SetImportDelimiters. Lines before the first
 * column-name line and between the last one and the data start are grey, column-name lines red,
 * and data lines black.
 */
#include "controls/datafileview/Tessaro.h"

#include <QPainter>

#include "controls/textarea/TextArea.h"

namespace plotvane {

namespace ta = textarea;

Tessaro::Tessaro(QWidget* parent) : QWidget(parent), area_(std::make_unique<ta::TextArea>(*this)) {
    setAttribute(Qt::WA_OpaquePaintEvent);
}

Tessaro::~Tessaro() = default;

QString Tessaro::Text() const {
    return area_->Text();
}

void Tessaro::SetText(const QString& text) {
    area_->SetText(text);
}

bool Tessaro::SetImportDelimiters(int firstCol, int lastCol, int startData) {
    if (firstCol < 0 || lastCol < 0 || startData < 1 || lastCol >= startData ||
        firstCol > lastCol) {
        return false;
    }
    firstColumnLine_ = firstCol;
    lastColumnLine_ = lastCol;
    startDataLine_ = startData;
    update();
    return true;
}

QColor Tessaro::LineColor(int line) const {
    static const QColor kSkipped(175, 175, 175);
    if (line < firstColumnLine_) {
        return kSkipped;
    }
    if (line <= lastColumnLine_) {
        return Qt::red;
    }
    if (line < startDataLine_) {
        return kSkipped;
    }
    return Qt::black;
}

QSize Tessaro::sizeHint() const {
    return {ta::ToPixels(ta::kCellWidth * 80), ta::ToPixels(ta::kTextTop + ta::kCellHeight * 12)};
}

void Tessaro::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    area_->Layout();
}

void Tessaro::paintEvent(QPaintEvent* /*event*/) {
    QPainter painter(this);
    painter.fillRect(rect(), palette().window());
    area_->Paint(painter, [this](int line) { return LineColor(line); });
}

}  // namespace plotvane
