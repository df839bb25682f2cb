#include "app/WorldHeader.h"

#include "app/Helpers.h"

namespace plotvane {

namespace {

// One line without its line end (CR LF or LF); false at the end of the text.
bool NextLine(std::istream& in, std::string& line) {
    if (!std::getline(in, line)) {
        return false;
    }
    if (!line.empty() && line.back() == '\r') {
        line.pop_back();
    }
    return true;
}

// The text after the key and the one character that follows it ("#TITLE=Sales" gives
// "Sales"), when the line starts with the key and holds more than that.
std::optional<std::string> Labelled(const std::string& line, std::string_view key) {
    if (line.rfind(key, 0) == 0 && line.size() > key.size() + 1) {
        return line.substr(key.size() + 1);
    }
    return std::nullopt;
}

// A colour line's number: a whole decimal number that fits 32 bits, as the writers put it.
std::optional<std::int32_t> ColourOf(std::string_view text) {
    double value = 0;
    if (!ParseNumber(text, value) || value < -2147483648.0 || value > 2147483647.0) {
        return std::nullopt;
    }
    return static_cast<std::int32_t>(value);
}

}  // namespace

WorldHeader ReadWorldHeader(std::istream& world, bool displayLegend) {
    WorldHeader header;
    std::string line;
    if (!NextLine(world, line) || !NextLine(world, line)) {
        return header;
    }
    if (line == "#BEGINSERIES") {
        for (;;) {
            if (!NextLine(world, line)) {
                return header;
            }
            if (line == "#ENDSERIES") {
                break;
            }
            header.series.push_back(line.empty() ? line : line.substr(1));
        }
    }
    if (!NextLine(world, line)) {
        return header;
    }
    if (!displayLegend || line != "#BEGINCOLORS") {
        header.hideLegend = true;
        return header;
    }
    for (std::size_t k = 0;; ++k) {
        if (!NextLine(world, line)) {
            return header;
        }
        if (line == "#ENDCOLORS") {
            break;
        }
        if (k >= header.series.size()) {
            return header;  // more colours than series
        }
        if (const auto colour = ColourOf(line.empty() ? line : line.substr(1))) {
            header.legend.push_back({header.series[k], *colour});
        }
    }
    struct Label {
        std::string_view key;
        std::optional<std::string> WorldHeader::*field;
    };
    static constexpr Label kLabels[] = {{"#TITLE", &WorldHeader::title},
                                        {"#XHEADER", &WorldHeader::xHeader},
                                        {"#YHEADER", &WorldHeader::yHeader},
                                        {"#ZHEADER", &WorldHeader::zHeader}};
    for (const Label& label : kLabels) {
        if (!NextLine(world, line)) {
            return header;
        }
        header.*label.field = Labelled(line, label.key);
    }
    return header;
}

}  // namespace plotvane
