// The rules of the Preferences window's pages that need no window: the default value box, the
// dimension lists, the folder boxes and the label reduction options.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "base/ProgOptions.h"

namespace plotvane {

// ---- The default value box beside "Use default value"

inline constexpr const char* kNotNumericMessage =
    "This entry is not valid.  Please change it to a numeric value.";

// A typed character is refused while the box holds six characters or more besides the
// selection it would replace.
bool RefusesTypedCharacter(std::size_t length, std::size_t selectedLength);

// Whether the box's text after a change calls for kNotNumericMessage: it is no number and no
// beginning of one either ("", ".", "-", "2e", "2.5e-" are beginnings).
bool CallsForNumberMessage(std::string_view text);

// The box's text when the focus leaves it. A text that is no number gives way to `remembered`,
// the text the box held when the focus came; the number is then written as the single-precision
// value it stands for: "3.14159265" gives "3.141593", "2.50" gives "2.5". A number beyond single
// precision counts as no number; when `remembered` is none either, it stays as it is.
std::string DefaultValueOnLeaving(std::string_view text, std::string_view remembered);

// The box's text for the preference's value.
std::string DefaultValueText(double value);

// ---- The three dimension lists

// The list position a dimension list stores for the text it shows: the entry of that value
// ("10", "10.0" and " 10 " are all entry 2), or -1 (no entry) for any other value typed in.
int DimensionPosition(std::string_view text);

// ---- The folder boxes and the folder picker

enum class FolderFault {
    None,
    Missing,    // nothing by that name
    NotUsable,  // not a folder, not an absolute path, or one this user may not enter or write in
};

struct FolderCheck {
    std::string folder;  // trimmed, with a trailing '/'
    FolderFault fault;
};

// What leaving a folder box makes of its text, and whether the folder may be a preference.
FolderCheck CheckFolder(std::string_view text);

// "This directory does not exist" or "This is not a valid directory"; "" for None.
std::string FolderFaultMessage(FolderFault fault);

// ---- Label reduction

// The number box beside "For every" is enabled only while that option is chosen.
inline bool EveryNBoxEnabled(LabelMode chosen) {
    return chosen == LabelMode::EveryN;
}

// Makes the preferences' label mode the option chosen on the page: every `everyN` rows, all rows
// or auto-detect. With no option chosen (None) the mode stays as it is.
void ApplyLabelMode(ProgOptions& options, LabelMode chosen, int everyN);

}  // namespace plotvane
