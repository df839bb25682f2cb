#include "charts/RibbonUnit.h"

#include <string>

#include "charts/CornerList.h"
#include "vrml/VrmlWriter.h"

namespace plotvane {

void RibbonUnit::ExportPoints(VrmlWriter& out, int v, double spacing) const {
    // Layers 0 and 1 are the top edge at the front and at the back, 2 and 3 the bottom edge.
    for (int layer = 0; layer < 4; ++layer) {
        const int down = layer / 2;
        const int back = layer % 2;
        double x = 0;
        for (int k = 1; k <= v; ++k) {
            out.Line(18, x, " ", ValueAt(k) - down * thickness_, " ", back * width_, ",");
            x += spacing;
        }
    }
}

void RibbonUnit::ExportFaceIndices(VrmlWriter& out, int v) const {
    for (int i = 0; i <= v - 2; ++i) {  // top
        out.Line(15, CornerList({i, i + 1, v + i + 1, v + i}), "-1, ");
    }
    for (int i = 2 * v; i <= 3 * v - 2; ++i) {  // bottom
        out.Line(15, CornerList({i, i + 1, v + i + 1, v + i}), "-1, ");
    }
    for (int i = v; i <= 2 * v - 2; ++i) {  // back
        out.Line(15, CornerList({i + 1, i, 2 * v + i, 2 * v + i + 1}), "-1, ");
    }
    for (int i = 0; i <= v - 2; ++i) {  // front
        out.Line(15, CornerList({i, i + 1, 2 * v + i + 1, 2 * v + i}), "-1, ");
    }
    out.Line(15, CornerList({v, 0, 2 * v, 3 * v}), "-1, ");  // start cap
    // The end cap closes the list, without an end marker.
    out.Line(15, v - 1, ", ", 2 * v - 1, ", ", 4 * v - 1, ", ", 3 * v - 1);
}

void RibbonUnit::ExportOutlineIndices(VrmlWriter& out, int v) const {
    for (int layer = 0; layer < 4; ++layer) {  // the four long edges
        std::string edge;
        for (int k = 0; k < v; ++k) {
            edge += CornerList({layer * v + k});
        }
        out.Line(15, edge, "-1,");
    }
    for (int k = 0; k < v; ++k) {  // across the top
        out.Line(15, CornerList({k, v + k}), "-1, ");
    }
    for (int k = 0; k < v; ++k) {  // across the bottom
        out.Line(15, CornerList({2 * v + k, 3 * v + k}), "-1, ");
    }
}

}  // namespace plotvane
