/*
 * A checkable button that paints its picture at a fixed size with a caption line under it. While
 * checked, it fills a highlight frame around the picture and draws the caption in bold. While
 * disabled, it washes a translucent white over the picture. It shows a focus rectangle around the
 * caption while it has the focus. A left double click, or Return or Enter, emits doubleClicked;
 * Return and Enter also run click() first.
 */
#include "app/wizard/PictureTile.h"

#include <QKeyEvent>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionFocusRect>

namespace plotvane {

namespace {

constexpr int kFrame = 3;  // the selection frame around the picture
constexpr int kGap = 2;    // between the picture and its caption

}  // namespace

PictureTile::PictureTile(QWidget* parent) : QAbstractButton(parent) {
    setCheckable(true);
    // Qt does not clear the check of sibling tiles here, so any one-of-many choice among tiles has
    // to be kept by whatever holds them.
    setAutoExclusive(false);
    setFocusPolicy(Qt::StrongFocus);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
}

void PictureTile::SetPicture(const QPixmap& picture) {
    picture_ = picture;
    update();
}

QSize PictureTile::sizeHint() const {
    const int caption = fontMetrics().height();
    // With a font 16 pixels high the hint is 96+6 = 102 wide and 72+6+2+16 = 96 high.
    // minimumSizeHint returns the same size, so the tile never shrinks.
    return {kPictureWidth + 2 * kFrame, kPictureHeight + 2 * kFrame + kGap + caption};
}

void PictureTile::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    const QRect pictureRect(kFrame, kFrame, kPictureWidth, kPictureHeight);
    if (isChecked()) {
        // Growing the picture rect by kFrame on every side fills the whole 102×78 area behind the
        // picture, which leaves a 3-pixel highlight border.
        painter.fillRect(pictureRect.adjusted(-kFrame, -kFrame, kFrame, kFrame),
                         palette().color(QPalette::Highlight));
    }
    if (picture_.isNull()) {
        painter.fillRect(pictureRect, palette().color(QPalette::Base));
    } else {
        painter.drawPixmap(pictureRect, picture_);
    }
    if (!isEnabled()) {
        // Drawn after the picture, so the wash dims it; the empty Base fill is dimmed as well.
        painter.fillRect(pictureRect, QColor(255, 255, 255, 140));
    }
    const QRect captionRect(0, kPictureHeight + 2 * kFrame + kGap, width(), fontMetrics().height());
    QFont font = painter.font();
    font.setBold(isChecked());
    painter.setFont(font);
    painter.setPen(
        palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled, QPalette::WindowText));
    // The caption is elided with the font actually drawn, which may be bold. Bold text is wider,
    // so measuring with the widget's own font could let a checked caption overflow.
    const QString caption =
        QFontMetrics(font).elidedText(text(), Qt::ElideRight, captionRect.width());
    painter.drawText(captionRect, Qt::AlignHCenter | Qt::AlignVCenter, caption);
    if (hasFocus()) {
        QStyleOptionFocusRect option;
        option.initFrom(this);
        option.rect = captionRect;
        style()->drawPrimitive(QStyle::PE_FrameFocusRect, &option, &painter, this);
    }
}

void PictureTile::mouseDoubleClickEvent(QMouseEvent* event) {
    // Only the left button goes on to the next step; a double click with any other button takes
    // the base class's handling.
    if (event->button() == Qt::LeftButton) {
        emit doubleClicked();
        event->accept();
        return;
    }
    QAbstractButton::mouseDoubleClickEvent(event);
}

void PictureTile::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        // click() runs the normal click path first, toggling the check and emitting clicked, so
        // listeners see it before doubleClicked.
        click();
        emit doubleClicked();
        event->accept();
        return;
    }
    QAbstractButton::keyPressEvent(event);
}

}  // namespace plotvane
