// A Transform node with its children. Translation, rotation and scale are shared objects: the
// transform keeps the object it was given, so a later change to it shows in the output. Each of
// the three fields is written only once it was assigned; a transform with none assigned writes
// just its children.
#pragma once

#include <memory>
#include <vector>

#include "vrml/SFRotation.h"
#include "vrml/SFVec3f.h"
#include "vrml/VrmlNode.h"

namespace plotvane {

class Transform : public VrmlNode {
  public:
    const std::shared_ptr<SFVec3f>& Translation() const { return translation_; }
    const std::shared_ptr<SFRotation>& Rotation() const { return rotation_; }
    const std::shared_ptr<SFVec3f>& ScaleVector() const { return scale_; }
    // A null pointer stands for a fresh zero value.
    void SetTranslation(std::shared_ptr<SFVec3f> translation);
    void SetRotation(std::shared_ptr<SFRotation> rotation);
    void SetScaleVector(std::shared_ptr<SFVec3f> scale);

    bool TranslationSet() const { return translationSet_; }
    bool RotationSet() const { return rotationSet_; }
    bool ScaleSet() const { return scaleSet_; }

    // The number behind "DEF Transform" in the node's name.
    int Index() const { return index_; }
    void SetIndex(int index) { index_ = index; }

    // Appends a child; children are written in the order they were added. Null is ignored.
    void AddChild(std::shared_ptr<const VrmlNode> child);
    const std::vector<std::shared_ptr<const VrmlNode>>& Children() const { return children_; }

    void Export(VrmlWriter& out) const override;

  private:
    void ExportChildren(VrmlWriter& out) const;

    std::shared_ptr<SFVec3f> translation_ = std::make_shared<SFVec3f>();
    std::shared_ptr<SFRotation> rotation_ = std::make_shared<SFRotation>();
    std::shared_ptr<SFVec3f> scale_ = std::make_shared<SFVec3f>();
    bool translationSet_ = false;
    bool rotationSet_ = false;
    bool scaleSet_ = false;
    int index_ = 1;
    std::vector<std::shared_ptr<const VrmlNode>> children_;
};

}  // namespace plotvane
