// The one way the core talks to the user: message boxes and the one-line input box.
#pragma once

#include <optional>
#include <string>

namespace plotvane {

enum class MsgIcon { None, Information, Exclamation, Critical, Question };
enum class MsgButtons { Ok, OkCancel, YesNo };
enum class MsgAnswer { Ok, Cancel, Yes, No };

inline constexpr const char* kAppTitle = "Plotvane";

class UserPrompt {
  public:
    virtual ~UserPrompt() = default;

    virtual MsgAnswer ShowMessage(const std::string& text, const std::string& title, MsgIcon icon,
                                  MsgButtons buttons) = 0;

    // The input box: the typed text, or nothing when the user cancelled.
    virtual std::optional<std::string> AskText(const std::string& prompt, const std::string& title,
                                               const std::string& preset) = 0;

    // Shorthands for the common case: a notice with the OK button and the title "Plotvane".
    void Notify(const std::string& text, MsgIcon icon = MsgIcon::None) {
        ShowMessage(text, kAppTitle, icon, MsgButtons::Ok);
    }
    bool AskYesNo(const std::string& text, MsgIcon icon = MsgIcon::Question) {
        return ShowMessage(text, kAppTitle, icon, MsgButtons::YesNo) == MsgAnswer::Yes;
    }
};

}  // namespace plotvane
