// Message boxes and the input box on Qt dialogs. They may be asked for from any thread; they are
// shown on the program's main thread.
#pragma once

#include "base/UserPrompt.h"

class QWidget;

namespace plotvane {

class QtUserPrompt : public UserPrompt {
  public:
    explicit QtUserPrompt(QWidget* parent = nullptr) : parent_(parent) {}
    void SetParent(QWidget* parent) { parent_ = parent; }

    MsgAnswer ShowMessage(const std::string& text, const std::string& title, MsgIcon icon,
                          MsgButtons buttons) override;
    std::optional<std::string> AskText(const std::string& prompt, const std::string& title,
                                       const std::string& preset) override;

  private:
    MsgAnswer ShowMessageHere(const std::string& text, const std::string& title, MsgIcon icon,
                              MsgButtons buttons);
    std::optional<std::string> AskTextHere(const std::string& prompt, const std::string& title,
                                           const std::string& preset);

    QWidget* parent_;
};

}  // namespace plotvane
