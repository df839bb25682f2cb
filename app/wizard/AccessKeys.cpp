/*
 * Lets the wizard take the keys it owns, in two steps. Claim receives a shortcut-override event
 * and looks up the action for F1, Escape, or an Alt+letter matching the mnemonic of a shown,
 * enabled button or of a label with a buddy. It then installs itself as an event filter on the
 * focused widget inside the scope, or on the scope itself. The filter catches the next key event
 * on that widget, drops the claim, and runs the action only for a press of the same key. Release
 * removes the filter and clears the key, action and receiver.
 */
#include "app/wizard/AccessKeys.h"

#include <QAbstractButton>
#include <QApplication>
#include <QKeyEvent>
#include <QKeySequence>
#include <QLabel>
#include <QWidget>

namespace plotvane {

AccessKeys::AccessKeys(QWidget& scope, std::function<void()> help, std::function<void()> cancel)
    : QObject(&scope), scope_(scope), help_(std::move(help)), cancel_(std::move(cancel)) {}

bool AccessKeys::Claim(const QKeyEvent& event) {
    // Any earlier claim is dropped first, so at most one filter is ever installed.
    Release();
    action_ = ActionFor(event);
    if (!action_) {
        return false;
    }
    key_ = event.key();
    QWidget* receiver = QApplication::focusWidget();
    // When the focus is outside the wizard, or absent, the wizard itself receives the filter.
    if (receiver == nullptr || (receiver != &scope_ && !scope_.isAncestorOf(receiver))) {
        receiver = &scope_;
    }
    receiver_ = receiver;
    receiver->installEventFilter(this);
    return true;
}

void AccessKeys::Release() {
    if (receiver_ != nullptr) {
        receiver_->removeEventFilter(this);
    }
    receiver_ = nullptr;
    action_ = nullptr;
    key_ = 0;
}

bool AccessKeys::eventFilter(QObject* watched, QEvent* event) {
    if (watched != receiver_ ||
        (event->type() != QEvent::KeyPress && event->type() != QEvent::KeyRelease)) {
        return false;
    }
    const bool claimed = static_cast<QKeyEvent*>(event)->key() == key_;
    // The action is copied before Release clears action_; it then runs with no filter left, so an
    // action that claims again or closes the wizard finds a clean state.
    const std::function<void()> action = action_;
    Release();
    // A key release, or a press of another key, only drops the claim and lets the event through.
    if (!claimed || event->type() != QEvent::KeyPress) {
        return false;
    }
    action();
    return true;
}

// What a key does in the wizard; nothing for a key the wizard leaves to the main window.
std::function<void()> AccessKeys::ActionFor(const QKeyEvent& event) const {
    // The keypad flag is ignored, so keypad Enter-style presses with F1 or Escape still match.
    const Qt::KeyboardModifiers plain = event.modifiers() & ~Qt::KeypadModifier;
    if (plain == Qt::NoModifier && event.key() == Qt::Key_F1) {
        return help_;
    }
    if (plain == Qt::NoModifier && event.key() == Qt::Key_Escape) {
        return cancel_;
    }
    if (plain != Qt::AltModifier || event.key() < Qt::Key_A || event.key() > Qt::Key_Z) {
        return {};
    }
    const QKeySequence wanted(QKeyCombination(Qt::AltModifier, static_cast<Qt::Key>(event.key())));
    // A control carries the key when it is in view and enabled: the shown page's and the
    // navigation strip's, never a hidden page's.
    for (QAbstractButton* button : scope_.findChildren<QAbstractButton*>()) {
        if (button->isVisible() && button->isEnabled() &&
            QKeySequence::mnemonic(button->text()) == wanted) {
            // The QPointer makes the action do nothing if the button was deleted between the claim
            // and the key press.
            return [target = QPointer<QAbstractButton>(button)] {
                if (target != nullptr) {
                    target->setFocus(Qt::ShortcutFocusReason);
                    target->click();
                }
            };
        }
    }
    // Labels are checked after buttons, so a button wins when both carry the same letter. The
    // label's visibility and its buddy's enabled state decide whether it counts.
    for (QLabel* label : scope_.findChildren<QLabel*>()) {
        QWidget* buddy = label->buddy();
        if (buddy != nullptr && label->isVisible() && buddy->isEnabled() &&
            QKeySequence::mnemonic(label->text()) == wanted) {
            return [target = QPointer<QWidget>(buddy)] {
                if (target != nullptr) {
                    target->setFocus(Qt::ShortcutFocusReason);
                }
            };
        }
    }
    return {};
}

}  // namespace plotvane
