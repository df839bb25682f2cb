// Worlds of the sheet charts (surface, dual surface, fog city, lobster buoy) as lines, and the
// lists inside them, for the builder tests.
#pragma once

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

#include "base/Helpers.h"
#include "charts/ChartBuilder.h"
#include "tests/charts/ChartFixture.h"
#include "vrml/Format.h"

namespace plotvane::testing {

class SheetChartTest : public ChartTest {
  protected:
    // Rows x columns of the primary data set from `values` row by row; a chart definition of the
    // type and option with width 10, height 5 and depth 7.5 unless given.
    void Setup(int chartType, int option, int rows, int columns, const std::vector<double>& values,
               int orientation = 1, double width = 10, double depth = 7.5) {
        Fill(primary, rows, columns, values);
        Definition().orientation = orientation;
        // The dual surface chart is only offered for split data.
        Definition().import.splitData = true;
        SetDefinition(chartType, option, width, depth);
        Definition().surfaces[0].color = 0x0080FF;  // orange: red 255, green 128, blue 0
        Definition().surfaces[1].color = 0xFF0000;  // blue
    }

    // Builds the chart and returns its world text; empty when the export failed.
    std::string BuildWorld() { return BuildAndExport(); }

    static std::vector<std::string> Lines(std::string_view text) {
        std::vector<std::string> lines;
        std::size_t start = 0;
        while (start < text.size()) {
            std::size_t end = text.find("\r\n", start);
            end = end == std::string_view::npos ? text.size() : end;
            lines.emplace_back(text.substr(start, end - start));
            start = end + 2;
        }
        return lines;
    }

    // The trimmed lines of the `nth` (from 0) list that opens with a line trimmed to `open`
    // (such as "point [" or "coordIndex [") after the `nth` line trimmed to `after`.
    static std::vector<std::string> List(const std::vector<std::string>& lines,
                                         std::string_view after, std::string_view open,
                                         int nth = 0) {
        std::size_t k = 0;
        for (int seen = -1; k < lines.size(); ++k) {
            if (TrimSpaces(lines[k]) == after && ++seen == nth) {
                break;
            }
        }
        while (k < lines.size() && TrimSpaces(lines[k]) != open) {
            ++k;
        }
        std::vector<std::string> list;
        for (++k; k < lines.size() && TrimSpaces(lines[k]) != "]"; ++k) {
            list.push_back(TrimSpaces(lines[k]));
        }
        return list;
    }

    static int Count(const std::vector<std::string>& lines, std::string_view piece) {
        return static_cast<int>(std::count_if(lines.begin(), lines.end(), [&](const auto& line) {
            return line.find(piece) != std::string::npos;
        }));
    }

    // "x y z," as the sheet writes a point.
    static std::string Point(double x, double y, double z) {
        return FormatReal(x) + " " + FormatReal(y) + " " + FormatReal(z) + ",";
    }
};

}  // namespace plotvane::testing
