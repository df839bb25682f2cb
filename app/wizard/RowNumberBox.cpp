/*
 * A spin box that never changes its own text or value. Printable keys and Backspace are swallowed
 * and reported through keyTyped, Delete is swallowed, spinner steps are reported through stepped,
 * and losing the focus is reported through left. The text changes only through SetRowText, so the
 * owner decides what every key does and writes the result back.
 */
#include "app/wizard/RowNumberBox.h"

#include <QFocusEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QTimer>

namespace plotvane {

RowNumberBox::RowNumberBox(QWidget* parent) : QAbstractSpinBox(parent) {
    setAlignment(Qt::AlignRight);
    setAccelerated(false);
    setCorrectionMode(QAbstractSpinBox::CorrectToPreviousValue);
}

void RowNumberBox::SetRowText(const QString& text) {
    // setText on a line edit drops its selection and moves the cursor, so an unchanged text is
    // left alone.
    if (lineEdit()->text() != text) {
        lineEdit()->setText(text);
    }
}

QString RowNumberBox::RowText() const {
    return lineEdit()->text();
}

// The base implementation is not called, so the spinner itself never edits the text; only the
// listener acts on the step.
void RowNumberBox::stepBy(int steps) {
    emit stepped(steps);
}

QSize RowNumberBox::sizeHint() const {
    QSize size = QAbstractSpinBox::sizeHint();
    // Wide enough for four digits plus a fixed 36 pixels; the height stays the base hint's.
    size.setWidth(fontMetrics().horizontalAdvance(QStringLiteral("0000")) + 36);
    return size;
}

void RowNumberBox::keyPressEvent(QKeyEvent* event) {
    const QString text = event->text();
    // True only when the selection covers all of the text. With "12" shown and only "1" selected,
    // it is false.
    const bool selected = lineEdit()->hasSelectedText() &&
                          lineEdit()->selectedText().size() == lineEdit()->text().size();
    if (event->key() == Qt::Key_Backspace) {
        emit keyTyped(8, selected);
        event->accept();
        return;
    }
    // Ctrl and Alt combinations skip the typed-key path and reach the base class, which keeps
    // shortcuts such as select-all and copy working.
    const bool command = (event->modifiers() & (Qt::ControlModifier | Qt::AltModifier)) != 0;
    if (!command && text.size() == 1 && text.at(0).isPrint()) {
        emit keyTyped(text.at(0).unicode(), selected);
        event->accept();
        return;
    }
    if (event->key() == Qt::Key_Delete) {
        // Swallowed so that the inner line edit cannot delete characters on its own.
        event->accept();
        return;
    }
    // Arrow and page keys reach here, and the base class turns them into stepBy, which emits
    // stepped.
    QAbstractSpinBox::keyPressEvent(event);
}

void RowNumberBox::focusInEvent(QFocusEvent* event) {
    QAbstractSpinBox::focusInEvent(event);
    // Every text box selects its whole text when it gains the focus.
    QTimer::singleShot(0, lineEdit(), &QLineEdit::selectAll);
}

void RowNumberBox::focusOutEvent(QFocusEvent* event) {
    QAbstractSpinBox::focusOutEvent(event);
    // Emitted after the base class has finished its own focus-out handling.
    emit left();
}

}  // namespace plotvane
