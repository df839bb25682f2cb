/*
 * Builds the "Created on" text. It reads SOURCE_DATE_EPOCH as whole seconds and breaks that moment
 * down in UTC. It uses the current local time when the variable is absent, is not entirely a
 * number, or fails gmtime_r. The fields are then spelled out with English names and zero-padded
 * clock parts.
 */
#include "base/ProgramStamp.h"

#include <charconv>
#include <cstdint>
#include <cstdlib>
#include <ctime>

namespace plotvane {

namespace {

constexpr const char* kWeekdays[] = {"Sunday",   "Monday", "Tuesday", "Wednesday",
                                     "Thursday", "Friday", "Saturday"};
constexpr const char* kMonths[] = {"January",   "February", "March",    "April",
                                   "May",       "June",     "July",     "August",
                                   "September", "October",  "November", "December"};

// Pads only by putting a zero in front, so 7 gives "07" and 12 stays "12".
std::string TwoDigits(int value) {
    std::string text = std::to_string(value);
    return text.size() < 2 ? "0" + text : text;
}

}  // namespace

std::string WorldCreationTime() {
    std::tm parts{};
    bool haveTime = false;
    if (const char* epoch = std::getenv("SOURCE_DATE_EPOCH"); epoch != nullptr) {
        const std::string_view text(epoch);
        std::int64_t seconds = 0;
        const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), seconds);
        // A partial parse such as "12abc", or a number too large for int64, fails this test, so
        // the local clock is used instead.
        if (ec == std::errc{} && end == text.data() + text.size()) {
            const auto when = static_cast<std::time_t>(seconds);
            haveTime = gmtime_r(&when, &parts) != nullptr;
        }
    }
    if (!haveTime) {
        const std::time_t now = std::time(nullptr);
        localtime_r(&now, &parts);
    }
    // tm_year counts from 1900, hence the addition; the modulo keeps each index inside its name
    // table.
    return std::string(kWeekdays[parts.tm_wday % 7]) + ", " + std::to_string(parts.tm_mday) + " " +
           kMonths[parts.tm_mon % 12] + " " + std::to_string(parts.tm_year + 1900) + " " +
           TwoDigits(parts.tm_hour) + ":" + TwoDigits(parts.tm_min) + ":" + TwoDigits(parts.tm_sec);
}

}  // namespace plotvane
