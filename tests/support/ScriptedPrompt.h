// Test doubles for the core's two interfaces to the user.
#pragma once

#include <deque>
#include <map>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "base/SettingsStore.h"
#include "base/UserPrompt.h"

namespace plotvane::testing {

// Records every message and input prompt; answers from queues. With an empty queue a message
// is answered with its first button (OK or Yes) and the input box with its preset.
class ScriptedPrompt : public UserPrompt {
  public:
    struct Message {
        std::string text;
        std::string title;
        MsgIcon icon;
        MsgButtons buttons;
    };
    struct Prompt {
        std::string prompt;
        std::string title;
        std::string preset;
    };

    MsgAnswer ShowMessage(const std::string& text, const std::string& title, MsgIcon icon,
                          MsgButtons buttons) override {
        messages.push_back({text, title, icon, buttons});
        if (!answers.empty()) {
            const MsgAnswer answer = answers.front();
            answers.pop_front();
            return answer;
        }
        return buttons == MsgButtons::YesNo ? MsgAnswer::Yes : MsgAnswer::Ok;
    }

    std::optional<std::string> AskText(const std::string& prompt, const std::string& title,
                                       const std::string& preset) override {
        prompts.push_back({prompt, title, preset});
        if (!inputs.empty()) {
            auto input = inputs.front();
            inputs.pop_front();
            return input;
        }
        return preset;
    }

    // The texts of all messages shown so far, in order.
    std::vector<std::string> Texts() const {
        std::vector<std::string> texts;
        for (const auto& m : messages) {
            texts.push_back(m.text);
        }
        return texts;
    }

    std::vector<Message> messages;
    std::vector<Prompt> prompts;
    std::deque<MsgAnswer> answers;
    std::deque<std::optional<std::string>> inputs;  // nullopt = the user cancelled
};

// A settings store held in memory.
class MemorySettings : public MemorySettingsStore {
  public:
    // The value under section "Options" of "Plotvane", or "" when absent.
    std::string Option(const std::string& key) const { return Get(kAppName, "Options", key, ""); }
};

}  // namespace plotvane::testing
