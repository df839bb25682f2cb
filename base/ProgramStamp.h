// What the files this program writes say about who wrote them and when.
#pragma once

#include <string>
#include <string_view>

#include "base/Version.h"

namespace plotvane {

// The version named in the "# Created by" lines of worlds and definition files.
inline constexpr std::string_view kWorldCreatorVersion = kProgramVersion;

// The date and time for the "# Created on" line: now in local time, or, when the environment
// variable SOURCE_DATE_EPOCH holds a number of seconds, that moment in UTC (so that worlds can
// be compared byte for byte). Form: "Monday, 3 June 2024 14:05:09".
std::string WorldCreationTime();

}  // namespace plotvane
