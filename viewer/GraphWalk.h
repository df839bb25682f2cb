// Visiting every node of a scene graph: group children and the nodes held in fields (a shape's
// geometry and appearance, a switch's choices), each node once, in file order.
#pragma once

#include <Inventor/fields/SoMFNode.h>
#include <Inventor/fields/SoSFNode.h>
#include <Inventor/lists/SoFieldList.h>
#include <Inventor/nodes/SoGroup.h>

#include <unordered_set>

namespace plotvane {

// Calls visit(node) for each node; a visit returning false ends the walk. Returns false when
// the walk was ended that way.
template <typename Visit>
bool WalkGraph(SoNode* root, Visit&& visit) {
    std::unordered_set<SoNode*> seen;
    auto walk = [&](auto& self, SoNode* node) -> bool {
        if (node == nullptr || !seen.insert(node).second) {
            return true;
        }
        if (!visit(node)) {
            return false;
        }
        SoFieldList fields;
        node->getFields(fields);
        for (int i = 0; i < fields.getLength(); ++i) {
            SoField* field = fields[i];
            if (field->isOfType(SoSFNode::getClassTypeId())) {
                if (!self(self, static_cast<SoSFNode*>(field)->getValue())) {
                    return false;
                }
            } else if (field->isOfType(SoMFNode::getClassTypeId())) {
                auto* nodes = static_cast<SoMFNode*>(field);
                for (int k = 0; k < nodes->getNum(); ++k) {
                    if (!self(self, (*nodes)[k])) {
                        return false;
                    }
                }
            }
        }
        // Groups that are not VRML nodes (the root the toolkit reads into) hold their children
        // outside fields; for VRML groups this repeats children already seen.
        if (node->isOfType(SoGroup::getClassTypeId())) {
            auto* group = static_cast<SoGroup*>(node);
            for (int k = 0; k < group->getNumChildren(); ++k) {
                if (!self(self, group->getChild(k))) {
                    return false;
                }
            }
        }
        return true;
    };
    return walk(walk, root);
}

}  // namespace plotvane
