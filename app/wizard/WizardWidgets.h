// Small helpers the wizard window's pages share: text from the core's strings, naming a control
// or a text control's scroll bars for a screen reader, setting a box or a list, the busy
// pointer, a hook on one widget's events and a text box that selects its text when it gains the
// focus.
#pragma once

#include <QApplication>
#include <QComboBox>
#include <QEvent>
#include <QLabel>
#include <QLineEdit>
#include <QObject>
#include <QString>
#include <QTimer>
#include <QWidget>

#include <functional>
#include <string_view>
#include <utility>

namespace plotvane {

// The core's strings are UTF-8.
inline QString Text(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// The object name (the name tests and the screenshots find a control by) and the name a
// screen reader speaks.
inline void Name(QWidget* widget, const QString& name, const QString& accessibleName) {
    widget->setObjectName(name);
    widget->setAccessibleName(accessibleName);
}

// The two scroll bars of a text control (the data file view, the column breaks), named for a
// screen reader.
inline void NameScrollBars(QWidget& control, const QString& across, const QString& down) {
    if (auto* bar = control.findChild<QWidget*>(QStringLiteral("HScroll1"))) {
        bar->setAccessibleName(across);
    }
    if (auto* bar = control.findChild<QWidget*>(QStringLiteral("VScroll1"))) {
        bar->setAccessibleName(down);
    }
}

// A caption on one line.
inline QLabel* NewLabel(const QString& text, QWidget* parent) {
    auto* label = new QLabel(text, parent);
    label->setWordWrap(false);
    return label;
}

// Puts `text` into a box unless it shows it already, so that the cursor and selection stay.
inline void SetLineText(QLineEdit* box, const QString& text) {
    if (box->text() != text) {
        box->setText(text);
    }
}

// Selects entry `index` of a list (-1 none) unless it is selected already.
inline void SetListIndex(QComboBox* list, int index) {
    if (list->currentIndex() != index) {
        list->setCurrentIndex(index);
    }
}

// The busy pointer for as long as it lives.
class BusyPointer {
  public:
    BusyPointer() { QApplication::setOverrideCursor(Qt::WaitCursor); }
    ~BusyPointer() { QApplication::restoreOverrideCursor(); }
    BusyPointer(const BusyPointer&) = delete;
    BusyPointer& operator=(const BusyPointer&) = delete;
};

// Calls `react` for the events of the objects it watches; lets every event through.
class EventHook : public QObject {
  public:
    EventHook(QObject* parent, std::function<void(QObject*, QEvent*)> react)
        : QObject(parent), react_(std::move(react)) {}

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        react_(watched, event);
        return false;
    }

  private:
    std::function<void(QObject*, QEvent*)> react_;
};

// The text box selects its whole text when it gains the focus.
inline void SelectAllOnFocus(QLineEdit* box) {
    box->installEventFilter(new EventHook(box, [box](QObject*, QEvent* event) {
        if (event->type() == QEvent::FocusIn) {
            QTimer::singleShot(0, box, &QLineEdit::selectAll);
        }
    }));
}

}  // namespace plotvane
