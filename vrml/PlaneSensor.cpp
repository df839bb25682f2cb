/*
 * Writes a PlaneSensor node named "PlaneSensor" plus its index, and a ROUTE from its
 * translation_changed to the destination's set_translation. The ROUTE names the sensor by the same
 * index, so both must be written with the same index and the destination must be a DEF'd node.
 */
#include "vrml/PlaneSensor.h"

#include <utility>

#include "vrml/VrmlWriter.h"

namespace plotvane {

void PlaneSensor::SetOffset(std::shared_ptr<SFVec3f> offset) {
    // A null argument becomes a fresh zero vector, so Export can always dereference offset_.
    offset_ = offset ? std::move(offset) : std::make_shared<SFVec3f>();
}

void PlaneSensor::Export(VrmlWriter& out) const {
    out.Line(6, "# This is plane sensor #", index_);
    out.Line(6, "DEF PlaneSensor", index_, " PlaneSensor {");
    out.Line(9, "offset ", *offset_);
    out.Line(9, "minPosition ", minX_, " ", minY_);
    out.Line(9, "maxPosition ", maxX_, " ", maxY_);
    out.Line(6, "}");
    out.Line(0, " ");
}

void PlaneSensor::ExportRoute(VrmlWriter& out) const {
    out.Line(0, "ROUTE PlaneSensor", index_, ".translation_changed TO ", destination_,
             ".set_translation");
}

}  // namespace plotvane
