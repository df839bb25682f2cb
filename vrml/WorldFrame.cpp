#include "vrml/WorldFrame.h"

#include <charconv>
#include <cstdint>
#include <cstdlib>
#include <ctime>

#include "app/Helpers.h"
#include "data/DataCollection.h"
#include "vrml/DataNames.h"
#include "vrml/Format.h"
#include "vrml/VrmlWriter.h"
#include "wizard/WizardDriver.h"

namespace plotvane {

namespace {

constexpr const char* kWeekdays[] = {"Sunday",   "Monday", "Tuesday", "Wednesday",
                                     "Thursday", "Friday", "Saturday"};
constexpr const char* kMonths[] = {"January",   "February", "March",    "April",
                                   "May",       "June",     "July",     "August",
                                   "September", "October",  "November", "December"};

std::string TwoDigits(int value) {
    std::string text = std::to_string(value);
    return text.size() < 2 ? "0" + text : text;
}

// A text for one comment line: a line break inside it would end the comment and put the rest of
// the text into the scene, so breaks become blanks.
std::string OneLine(std::string text) {
    for (char& c : text) {
        if (c == '\r' || c == '\n') {
            c = ' ';
        }
    }
    return text;
}

}  // namespace

std::string WorldCreationTime() {
    std::tm parts{};
    bool haveTime = false;
    if (const char* epoch = std::getenv("SOURCE_DATE_EPOCH"); epoch != nullptr) {
        const std::string_view text(epoch);
        std::int64_t seconds = 0;
        const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), seconds);
        if (ec == std::errc{} && end == text.data() + text.size()) {
            const auto when = static_cast<std::time_t>(seconds);
            haveTime = gmtime_r(&when, &parts) != nullptr;
        }
    }
    if (!haveTime) {
        const std::time_t now = std::time(nullptr);
        localtime_r(&now, &parts);
    }
    return std::string(kWeekdays[parts.tm_wday % 7]) + ", " + std::to_string(parts.tm_mday) + " " +
           kMonths[parts.tm_mon % 12] + " " + std::to_string(parts.tm_year + 1900) + " " +
           TwoDigits(parts.tm_hour) + ":" + TwoDigits(parts.tm_min) + ":" + TwoDigits(parts.tm_sec);
}

void ExportWorldHeader(VrmlWriter& out, const WizardDriver& definition, DataCollection& primary,
                       bool listSeries) {
    const int orientation = definition.ChartOrientation();
    const int n = listSeries ? SeriesCount(orientation, primary) : 0;

    out.Line(0, "#VRML V2.0 utf8");
    out.Line(0, "#BEGINSERIES");
    for (int i = 1; i <= n; ++i) {
        std::string name = TrimSpaces(definition.SeriesDescription(i));
        if (name.empty()) {
            name = SeriesDataName(orientation, primary, i);
        }
        out.Line(0, "#", OneLine(name));
    }
    out.Line(0, "#ENDSERIES");
    out.Line(0, "#BEGINCOLORS");
    for (int i = 1; i <= n; ++i) {
        out.Line(0, "#", definition.SeriesColor(i));
    }
    out.Line(0, "#ENDCOLORS");
    out.Line(0, "#TITLE=", OneLine(definition.ChartTitle()));
    out.Line(0, "#XHEADER=", OneLine(definition.ChartXHeader()));
    out.Line(0, "#YHEADER=", OneLine(definition.ChartYHeader()));
    out.Line(0, "#ZHEADER=", OneLine(definition.ChartZHeader()));
    out.EmptyLine();
    out.Line(0, "# Created by Plotvane   Version ", kWorldCreatorVersion);
    out.Line(0, "# Created on ", WorldCreationTime());
    out.Line(0, "# Data file used : ", OneLine(definition.DataFileName()));
    out.Line(0, "# Associated VRD file : ", OneLine(definition.VRDFileName()));
    out.EmptyLine();
    out.Line(0, "Group {");
    out.Line(3, "children [");
    out.EmptyLine();
}

void ExportWorldGroupClose(VrmlWriter& out) {
    out.EmptyLine();
    out.Line(3, "]");
    out.Line(0, "}");
    out.EmptyLine();
    out.EmptyLine();
}

void ExportWorldEnd(VrmlWriter& out) {
    out.EmptyLine();
}

}  // namespace plotvane
