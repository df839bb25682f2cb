// How numbers and texts are turned into world-file text: the number text of base/NumberText.h
// and the quoting of VRML strings.
#pragma once

#include <string>
#include <string_view>

#include "base/NumberText.h"

namespace plotvane {

// A text as a VRML string: in double quotes, with `"` and `\` escaped by a backslash.
std::string QuoteVrmlString(std::string_view text);

}  // namespace plotvane
