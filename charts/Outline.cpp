/*
 * ExportOutlineBegin writes a shape with a black material and a line set up to its index list, and
 * ExportOutlineEnd closes both, so the two calls must be paired.
 */
#include "charts/Outline.h"

#include "vrml/ShapeNodes.h"

namespace plotvane {

void ExportOutlineBegin(VrmlWriter& out, std::string_view coordName) {
    const IndexedLineSetNode lines{.coordUse = coordName};
    // Indents 6 and 9 here must match the ones ExportOutlineEnd closes with.
    ExportShapeBegin(out, 6, {});
    ExportAppearance(out, 9, {.material = {.diffuseColor = kBlack}});
    ExportIndexedLineSetBegin(out, 9, lines);
    ExportLineIndicesBegin(out, 9, lines);
}

void ExportOutlineEnd(VrmlWriter& out) {
    ExportIndexedLineSetEnd(out, 9);
    ExportShapeEnd(out, 6);
}

}  // namespace plotvane
