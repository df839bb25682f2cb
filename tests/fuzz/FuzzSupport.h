// What the fuzz targets share: a prompt that answers without a user, the bytes of one input
// taken apart, a scratch folder of the process and the check that a written world is well formed.
#pragma once

#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "base/SettingsStore.h"
#include "base/UserPrompt.h"

namespace plotvane::fuzz {

// Answers every message with its first button, and the input box with the preset, a cancel, a
// text that is no number (never twice running) or a huge number, in a pattern the input chooses;
// keeps only counts, so that long inputs cost no memory.
class SilentPrompt : public UserPrompt {
  public:
    explicit SilentPrompt(std::uint8_t answerPattern = 0) : pattern_(answerPattern) {}

    MsgAnswer ShowMessage(const std::string&, const std::string&, MsgIcon,
                          MsgButtons buttons) override {
        ++messages;
        return buttons == MsgButtons::YesNo ? MsgAnswer::Yes : MsgAnswer::Ok;
    }
    std::optional<std::string> AskText(const std::string&, const std::string&,
                                       const std::string& preset) override {
        const int turn = prompts++ % 3;
        const bool askedAgain = lastWasNoNumber_;
        lastWasNoNumber_ = false;
        switch ((pattern_ >> (2 * turn)) & 3) {
            case 1:
                return std::nullopt;
            case 2:
                // The input box asks again until it gets a number; the second time it does.
                if (askedAgain) {
                    return preset;
                }
                lastWasNoNumber_ = true;
                return std::string("x1e999");
            case 3:
                return std::string("-1e308");
            default:
                return preset;
        }
    }

    int messages = 0;
    int prompts = 0;

  private:
    std::uint8_t pattern_;
    bool lastWasNoNumber_ = false;
};

// A settings store in memory that forgets nothing within one input.
class EmptySettings : public SettingsStore {
  public:
    std::string Get(const std::string&, const std::string& section, const std::string& key,
                    const std::string& fallback) const override {
        return section == lastSection_ && key == lastKey_ ? lastValue_ : fallback;
    }
    void Set(const std::string&, const std::string& section, const std::string& key,
             const std::string& value) override {
        lastSection_ = section;
        lastKey_ = key;
        lastValue_ = value;
    }
    void Remove(const std::string&, const std::string& section, const std::string& key) override {
        if (section == lastSection_ && key == lastKey_) {
            lastSection_.clear();
            lastKey_.clear();
        }
    }

  private:
    std::string lastSection_;
    std::string lastKey_;
    std::string lastValue_;
};

// Reads the input from the front: fixed bytes first (0 once the input is used up), then the rest.
class InputBytes {
  public:
    InputBytes(const std::uint8_t* data, std::size_t size)
        : rest_(reinterpret_cast<const char*>(data), size) {}

    std::uint8_t Byte() {
        if (rest_.empty()) {
            return 0;
        }
        const auto b = static_cast<std::uint8_t>(rest_.front());
        rest_.remove_prefix(1);
        return b;
    }
    // The text up to the first `separator` (dropped), or all that is left.
    std::string_view Until(std::string_view separator) {
        const auto at = rest_.find(separator);
        const std::string_view part = rest_.substr(0, at);
        rest_.remove_prefix(at == std::string_view::npos ? rest_.size() : at + separator.size());
        return part;
    }
    std::string_view Rest() const { return rest_; }

  private:
    std::string_view rest_;
};

// A folder of this process under the temporary folder, made on first use and removed at exit.
inline const std::filesystem::path& ScratchFolder() {
    struct Folder {
        Folder()
            : path(std::filesystem::temp_directory_path() /
                   ("plotvane-fuzz-" + std::to_string(::getpid()))) {
            std::filesystem::create_directories(path);
        }
        ~Folder() {
            std::error_code ignored;
            std::filesystem::remove_all(path, ignored);
        }
        std::filesystem::path path;
    };
    static const Folder folder;
    return folder.path;
}

// What is wrong with a world text, or "" when nothing is: every string literal closed, brackets
// and braces balanced and nested outside strings and comments, no word "inf" or "nan" (in any
// case, with or without sign) where a number may stand.
std::string WorldFault(std::string_view world);

}  // namespace plotvane::fuzz
