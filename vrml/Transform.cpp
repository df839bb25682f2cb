/*
 * Groups child nodes under an optional "DEF Transform" node named by index. Each setter stores its
 * value and marks it set. Export writes only the marked fields and falls back to writing the
 * children directly when nothing is marked. Children are exported in the order they were added.
 */
#include "vrml/Transform.h"

#include <utility>

#include "vrml/VrmlWriter.h"

namespace plotvane {

void Transform::SetTranslation(std::shared_ptr<SFVec3f> translation) {
    translation_ = translation ? std::move(translation) : std::make_shared<SFVec3f>();
    // The flag is set even for a null argument, so a zero translation line is still written.
    translationSet_ = true;
}

void Transform::SetRotation(std::shared_ptr<SFRotation> rotation) {
    rotation_ = rotation ? std::move(rotation) : std::make_shared<SFRotation>();
    rotationSet_ = true;
}

void Transform::SetScaleVector(std::shared_ptr<SFVec3f> scale) {
    scale_ = scale ? std::move(scale) : std::make_shared<SFVec3f>();
    scaleSet_ = true;
}

void Transform::AddChild(std::shared_ptr<const VrmlNode> child) {
    // Null children are dropped here, so ExportChildren can dereference each entry without
    // checking.
    if (child) {
        children_.push_back(std::move(child));
    }
}

void Transform::Export(VrmlWriter& out) const {
    // With no field set, no Transform or DEF name is written and the children appear at the
    // parent's level.
    if (!translationSet_ && !rotationSet_ && !scaleSet_) {
        ExportChildren(out);
        return;
    }
    out.Line(6, "DEF Transform", index_, " Transform {");
    if (translationSet_) {
        out.Line(9, "translation ", *translation_);
    }
    if (rotationSet_) {
        out.Line(9, "rotation ", *rotation_);
    }
    if (scaleSet_) {
        out.Line(9, "scale ", *scale_);
    }
    out.Line(12, "children [");
    ExportChildren(out);
    out.Line(12, "]");
    out.Line(9, "}");
    out.EmptyLine();
}

void Transform::ExportChildren(VrmlWriter& out) const {
    for (const auto& child : children_) {
        child->Export(out);
    }
}

}  // namespace plotvane
