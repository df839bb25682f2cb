#include "charts/AreaUnit.h"

#include <string>

#include "charts/CornerList.h"
#include "vrml/VrmlWriter.h"

namespace plotvane {

void AreaUnit::ExportPoints(VrmlWriter& out, int m, double spacing) const {
    // Runs 0 and 1: the top edge at the front and at the back; runs 2 and 3: the floor.
    for (int run = 0; run < 4; ++run) {
        const double z = (run % 2) * width_;
        double x = 0;
        for (int v = 1; v <= m; ++v) {
            if (run < 2) {
                out.Line(18, x, " ", ValueAt(v), " ", z, ",");
            } else {
                out.Line(18, x, " ", "0 ", z, ",");
            }
            x += spacing;
        }
    }
}

void AreaUnit::ExportFaceIndices(VrmlWriter& out, int m) const {
    for (int i = 0; i <= m - 2; ++i) {  // front
        out.Line(15, CornerList({i, i + 1, 2 * m + i + 1, 2 * m + i}), "-1, ");
    }
    for (int i = m; i <= 2 * m - 2; ++i) {  // back
        out.Line(15, CornerList({i + 1, i, 2 * m + i, 2 * m + i + 1}), "-1, ");
    }
    for (int i = 0; i <= m - 2; ++i) {  // top
        out.Line(15, CornerList({i, m + i, m + i + 1, i + 1}), "-1, ");
    }
    out.Line(15, CornerList({0, 2 * m, 3 * m, m}), "-1, ");                      // left end
    out.Line(15, CornerList({2 * m - 1, 4 * m - 1, 3 * m - 1, m - 1}), "-1, ");  // right end
    // The floor closes the list, without an end marker.
    out.Line(15, 2 * m, ", ", 3 * m - 1, ", ", 4 * m - 1, ", ", 3 * m);
}

void AreaUnit::ExportOutlineIndices(VrmlWriter& out, int m) const {
    // Front: along the floor to the right, up, back along the top edge, down to the start.
    std::string front = CornerList({2 * m, 3 * m - 1});
    for (int p = m - 1; p >= 0; --p) {
        front += CornerList({p});
    }
    out.Line(15, front, CornerList({2 * m}), "-1, ");
    // Back: the same round at the back layer, the other way.
    std::string back = CornerList({4 * m - 1, 3 * m});
    for (int p = m; p <= 2 * m - 1; ++p) {
        back += CornerList({p});
    }
    out.Line(15, back, CornerList({4 * m - 1}), "-1, ");
    for (int t = 0; t <= m - 1; ++t) {  // across the top at every data point
        out.Line(15, CornerList({t, m + t}), "-1, ");
    }
    out.Line(15, CornerList({2 * m, 3 * m}), "-1, ");          // floor, left end
    out.Line(15, CornerList({3 * m - 1, 4 * m - 1}), "-1, ");  // floor, right end
}

}  // namespace plotvane
