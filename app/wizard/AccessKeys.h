// The keys of the wizard window: the access keys of its controls (the "&" of a caption, a
// label's buddy), F1 for help and Escape for Cancel. They belong to the wizard while the focus is
// inside it, also where the main window has a menu or a shortcut on the same key (its menu bar
// uses Alt+F and Alt+W too, its Help F1). A key reaches the wizard first as a shortcut override,
// which it takes when one of its shown, enabled controls carries the key; the key press that
// follows then goes to that control instead of the focused one.
#pragma once

#include <QObject>
#include <QPointer>

#include <functional>

class QKeyEvent;
class QWidget;

namespace plotvane {

class AccessKeys : public QObject {
  public:
    // `scope` is the wizard; `help` and `cancel` run for F1 and Escape.
    AccessKeys(QWidget& scope, std::function<void()> help, std::function<void()> cancel);

    // A shortcut override that reached the wizard: true when the wizard takes the key (accept
    // the event then).
    bool Claim(const QKeyEvent& event);

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    std::function<void()> ActionFor(const QKeyEvent& event) const;
    void Release();

    QWidget& scope_;
    std::function<void()> help_;
    std::function<void()> cancel_;
    // The claimed key, what it does, and the widget its key press goes to.
    int key_ = 0;
    std::function<void()> action_;
    QPointer<QWidget> receiver_;
};

}  // namespace plotvane
