// The comment block at the top of a world file, as a chart window reads it back: the series
// names, their colours for the legend panel, the title and the three axis headers.
#pragma once

#include <cstdint>
#include <istream>
#include <optional>
#include <string>
#include <vector>

namespace plotvane {

struct WorldHeader {
    struct LegendEntry {
        std::string name;
        std::int32_t colour = 0;
    };

    // The series in world order (series 1 first).
    std::vector<std::string> series;
    // True when the legend panel is to be hidden: the preference is off or the world has no
    // colour block. Stays false when reading stopped before that was known.
    bool hideLegend = false;
    // The series that have a colour, in world order.
    std::vector<LegendEntry> legend;
    // Set only when the world gives a non-empty text; an empty one leaves the label as it was.
    std::optional<std::string> title;
    std::optional<std::string> xHeader;
    std::optional<std::string> yHeader;
    std::optional<std::string> zHeader;
};

// Reads the block from the start of a world. Reading ends quietly at the first problem (the end
// of the text, more colours than series); whatever was read until then is kept. With
// `displayLegend` false the legend panel is hidden and nothing after the series is read.
WorldHeader ReadWorldHeader(std::istream& world, bool displayLegend);

}  // namespace plotvane
