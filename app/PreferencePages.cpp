/*
 * Implements the Preferences page rules declared in the header as free functions that keep no
 * state. The default value box checks use ParseNumber, and any value beyond the largest float
 * counts as no number. A dimension's text is matched against kDimensionChoices by value. A folder
 * is checked with std::filesystem and access. A chosen label option is written into ProgOptions.
 */
#include "app/PreferencePages.h"

#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <limits>
#include <system_error>

#include "base/Helpers.h"
#include "base/NumberText.h"

namespace plotvane {

namespace {

constexpr std::size_t kDefaultValueWidth = 6;

// The value of a text that reads as a number within single precision.
bool ReadSingle(std::string_view text, double& value) {
    // A magnitude above the largest float counts as unreadable, even when ParseNumber reads the
    // text.
    return ParseNumber(text, value) &&
           std::fabs(value) <= double(std::numeric_limits<float>::max());
}

}  // namespace

bool RefusesTypedCharacter(std::size_t length, std::size_t selectedLength) {
    // min keeps the subtraction from wrapping if the selection is reported longer than the text.
    // Length 6 with 2 selected gives 4 and the character is taken; length 6 with nothing selected
    // gives 6 and it is refused.
    return length - std::min(selectedLength, length) >= kDefaultValueWidth;
}

bool CallsForNumberMessage(std::string_view text) {
    double value = 0;
    // A beginning is a text that one more digit turns into a number.
    return !ReadSingle(text, value) && !ReadSingle(std::string(text) + "0", value);
}

std::string DefaultValueOnLeaving(std::string_view text, std::string_view remembered) {
    double value = 0;
    // Both reads share `value`, so a readable text wins and otherwise `remembered` is read. Only
    // when neither reads is `remembered` returned as it stands.
    if (!ReadSingle(text, value) && !ReadSingle(remembered, value)) {
        return std::string(remembered);
    }
    // Narrowing to float before formatting is what gives the single-precision value its written
    // form.
    return FormatSingle(static_cast<float>(value));
}

std::string DefaultValueText(double value) {
    return FormatReal(value);
}

int DimensionPosition(std::string_view text) {
    double value = 0;
    // Text that is no number gets -1 before any entry is compared.
    if (!ParseNumber(text, value)) {
        return -1;
    }
    for (std::size_t i = 0; i < kDimensionChoices.size(); ++i) {
        double choice = 0;
        // Values are compared, not texts, so "10.0" matches an entry written "10"; an entry that
        // does not parse is passed over.
        if (ParseNumber(kDimensionChoices[i], choice) && choice == value) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

FolderCheck CheckFolder(std::string_view text) {
    FolderCheck check{TrimSpaces(text), FolderFault::None};
    if (check.folder.empty() || check.folder.back() != '/') {
        // An empty text becomes "/" here.
        check.folder += '/';
    }
    // Looked up without the trailing '/', so that a file is told apart from nothing at all.
    std::string path = check.folder;
    // The loop stops at one character, so the root stays "/" while "/tmp//" becomes "/tmp".
    // Because the folder always ends in '/', path is never empty and front() below is valid.
    while (path.size() > 1 && path.back() == '/') {
        path.pop_back();
    }
    std::error_code error;
    // The error_code overload reports failures through `error` instead of throwing.
    const std::filesystem::file_status status = std::filesystem::status(path, error);
    if (status.type() == std::filesystem::file_type::not_found) {
        check.fault = FolderFault::Missing;
    } else if (path.front() != '/' || status.type() != std::filesystem::file_type::directory ||
               ::access(path.c_str(), W_OK | X_OK) != 0) {
        // A relative path, anything but a directory, or a directory this user cannot both write
        // and search is NotUsable.
        check.fault = FolderFault::NotUsable;
    }
    return check;
}

std::string FolderFaultMessage(FolderFault fault) {
    switch (fault) {
        case FolderFault::Missing:
            return "This directory does not exist";
        case FolderFault::NotUsable:
            return "This is not a valid directory";
        case FolderFault::None:
            break;
    }
    // None, like any value outside the enum, gives an empty message.
    return {};
}

void ApplyLabelMode(ProgOptions& options, LabelMode chosen, int everyN) {
    switch (chosen) {
        case LabelMode::EveryN:
            // Auto-detect first gives way: a spacing of 8 would otherwise keep it.
            options.SetLabelAutoDetect(false);
            options.SetXLabelSpacing(everyN);
            break;
        case LabelMode::AllRows:
            options.SetLabelAutoDetect(false);
            // All rows is a spacing of 1 with auto-detect off.
            options.SetXLabelSpacing(1);
            break;
        case LabelMode::AutoDetect:
            // Auto-detect leaves the stored spacing as it was.
            options.SetLabelAutoDetect(true);
            break;
        case LabelMode::None:
            break;
    }
}

}  // namespace plotvane
