/*
 * Shows the user prompt's message boxes and text input as Qt dialogs. ShowMessage and AskText pass
 * their work to OnWindowThread. On the main thread it runs the matching ...Here method directly;
 * on any other thread it queues the method to the main thread and blocks until it returns. Each
 * dialog has parent_ as its parent. Each one also holds a NormalPointer while it is open, so a
 * busy override cursor gives way to the arrow until the user answers.
 */
#include "platform/QtUserPrompt.h"

#include <QApplication>
#include <QInputDialog>
#include <QMessageBox>
#include <QThread>

namespace plotvane {

namespace {

// None, and any value the switch does not list, falls through to NoIcon.
QMessageBox::Icon ToQtIcon(MsgIcon icon) {
    switch (icon) {
        case MsgIcon::Information:
            return QMessageBox::Information;
        case MsgIcon::Exclamation:
            return QMessageBox::Warning;
        case MsgIcon::Critical:
            return QMessageBox::Critical;
        case MsgIcon::Question:
            return QMessageBox::Question;
        case MsgIcon::None:
            break;
    }
    return QMessageBox::NoIcon;
}

// A question asked in the middle of busy work shows the normal pointer while it waits for the
// user; the busy pointer comes back when it is answered.
class NormalPointer {
  public:
    // The pointer is swapped only when an override cursor is already set. The arrow is pushed on
    // top and popped in the destructor, so the cursor stack is left as it was.
    NormalPointer() : busy_(QApplication::overrideCursor() != nullptr) {
        if (busy_) {
            QApplication::setOverrideCursor(Qt::ArrowCursor);
        }
    }
    ~NormalPointer() {
        if (busy_) {
            QApplication::restoreOverrideCursor();
        }
    }
    NormalPointer(const NormalPointer&) = delete;
    NormalPointer& operator=(const NormalPointer&) = delete;

  private:
    bool busy_;
};

// Runs `ask` on the program's main thread and answers what it answered. Long work (reading a
// data file) runs off the window's thread, and a question it asks is shown by the window while
// the work waits for the answer.
template <class Ask>
auto OnWindowThread(Ask ask) -> decltype(ask()) {
    if (QThread::currentThread() == QCoreApplication::instance()->thread()) {
        return ask();
    }
    // The answer starts value-initialised and the queued lambda fills it. BlockingQueuedConnection
    // makes the calling thread wait, so the references captured by [&] stay valid. A blocking
    // queued call from the main thread itself would deadlock, which is why the thread is checked
    // first.
    decltype(ask()) answer{};
    QMetaObject::invokeMethod(
        QCoreApplication::instance(), [&] { answer = ask(); }, Qt::BlockingQueuedConnection);
    return answer;
}

}  // namespace

MsgAnswer QtUserPrompt::ShowMessage(const std::string& text, const std::string& title, MsgIcon icon,
                                    MsgButtons buttons) {
    return OnWindowThread([&] { return ShowMessageHere(text, title, icon, buttons); });
}

std::optional<std::string> QtUserPrompt::AskText(const std::string& prompt,
                                                 const std::string& title,
                                                 const std::string& preset) {
    return OnWindowThread([&] { return AskTextHere(prompt, title, preset); });
}

MsgAnswer QtUserPrompt::ShowMessageHere(const std::string& text, const std::string& title,
                                        MsgIcon icon, MsgButtons buttons) {
    QMessageBox box(ToQtIcon(icon), QString::fromStdString(title), QString::fromStdString(text),
                    QMessageBox::NoButton, parent_);
    switch (buttons) {
        case MsgButtons::Ok:
            box.setStandardButtons(QMessageBox::Ok);
            break;
        case MsgButtons::OkCancel:
            box.setStandardButtons(QMessageBox::Ok | QMessageBox::Cancel);
            break;
        case MsgButtons::YesNo:
            box.setStandardButtons(QMessageBox::Yes | QMessageBox::No);
            break;
    }
    // Created just before exec, so the arrow shows only while the box waits for the user.
    NormalPointer pointer;
    switch (box.exec()) {
        case QMessageBox::Yes:
            return MsgAnswer::Yes;
        case QMessageBox::No:
            return MsgAnswer::No;
        case QMessageBox::Cancel:
            return MsgAnswer::Cancel;
        // Any other result, such as a box closed without a listed button, counts as No for a
        // yes/no question and as Ok otherwise.
        default:
            return buttons == MsgButtons::YesNo ? MsgAnswer::No : MsgAnswer::Ok;
    }
}

std::optional<std::string> QtUserPrompt::AskTextHere(const std::string& prompt,
                                                     const std::string& title,
                                                     const std::string& preset) {
    bool ok = false;
    NormalPointer pointer;
    const QString text = QInputDialog::getText(parent_, QString::fromStdString(title),
                                               QString::fromStdString(prompt), QLineEdit::Normal,
                                               QString::fromStdString(preset), &ok);
    // Cancelling or closing the dialog gives no value, while an empty text accepted with OK gives
    // an empty string.
    if (!ok) {
        return std::nullopt;
    }
    return text.toStdString();
}

}  // namespace plotvane
