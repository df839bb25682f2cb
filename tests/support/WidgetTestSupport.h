// Small helpers shared by the widget tests.
#pragma once

#include <QApplication>
#include <QImage>
#include <QTest>
#include <QWidget>

namespace plotvane::testing {

// A double click as the platform delivers it: a click, then the second press arrives as a
// double-click event, then its release.
inline void DoubleClick(QWidget* widget, QPoint pos) {
    QTest::mouseClick(widget, Qt::LeftButton, {}, pos);
    QTest::mouseDClick(widget, Qt::LeftButton, {}, pos);
    QTest::mouseRelease(widget, Qt::LeftButton, {}, pos);
}

// Shows the widget and waits until it can be painted and grabbed.
inline bool ShowAndWait(QWidget& widget) {
    widget.show();
    return QTest::qWaitForWindowExposed(&widget);
}

inline bool IsDark(const QImage& image, int x, int y) {
    return qGray(image.pixel(x, y)) < 64;
}

}  // namespace plotvane::testing

// For a test class's cleanup(): every widget a test made is gone again.
#define PLOTVANE_VERIFY_NO_LEAKED_WINDOWS() \
    QVERIFY2(QApplication::topLevelWidgets().isEmpty(), "a top-level window leaked")
