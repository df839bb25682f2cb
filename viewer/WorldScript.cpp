/*
 * Lets scripts reach nodes of the shown world by DEF name and set their integer fields.
 * WorldScript holds the scene weakly and asks it for the node. NodeRef keeps a toolkit reference
 * on that node, taken and dropped under the lock, so the node outlives a later load.
 * WorldNode::FindInput accepts a name only when it names an SoSFInt32 field. WorldInput keeps just
 * the node and the name, and looks the field up again on every IsValid and Send.
 */
#include "viewer/WorldScript.h"

#include <Inventor/fields/SoField.h>
#include <Inventor/fields/SoSFInt32.h>
#include <Inventor/nodes/SoNode.h>

#include "viewer/CoinRuntime.h"
#include "viewer/WorldScene.h"

namespace plotvane {
namespace {

// VRML names an exposed field's input "set_" followed by the field name.
std::string FieldNameOf(std::string_view input) {
    // "set_whichChoice" becomes "whichChoice". A name without the prefix passes through unchanged.
    std::string name(input);
    if (name.rfind("set_", 0) == 0) {
        name.erase(0, 4);
    }
    return name;
}

// Null for a null node, for a missing field, or for a field of any other type (an SoMFInt32
// included).
SoSFInt32* IntegerField(SoNode* node, const std::string& input) {
    if (node == nullptr) {
        return nullptr;
    }
    SoField* field = node->getField(SbName(FieldNameOf(input).c_str()));
    if (field == nullptr || !field->isOfType(SoSFInt32::getClassTypeId())) {
        return nullptr;
    }
    return static_cast<SoSFInt32*>(field);
}

}  // namespace

NodeRef::NodeRef(SoNode* node) : node_(node) {
    const ToolkitGuard guard(ToolkitLock());
    if (node_ != nullptr) {
        node_->ref();
    }
}

// Delegates, so the copy takes the lock and its own reference.
NodeRef::NodeRef(const NodeRef& other) : NodeRef(other.node_) {}

// The new node is ref'd before the old one is unref'd, so self-assignment cannot free the node in
// between.
NodeRef& NodeRef::operator=(const NodeRef& other) {
    const ToolkitGuard guard(ToolkitLock());
    if (other.node_ != nullptr) {
        other.node_->ref();
    }
    if (node_ != nullptr) {
        node_->unref();
    }
    node_ = other.node_;
    return *this;
}

NodeRef::~NodeRef() {
    const ToolkitGuard guard(ToolkitLock());
    if (node_ != nullptr) {
        node_->unref();
    }
}

bool WorldInput::IsValid() const {
    const ToolkitGuard guard(ToolkitLock());
    return IntegerField(node_.Get(), field_) != nullptr;
}

bool WorldInput::Send(int value) const {
    const ToolkitGuard guard(ToolkitLock());
    SoSFInt32* field = IntegerField(node_.Get(), field_);
    if (field == nullptr) {
        return false;
    }
    field->setValue(value);
    return true;
}

WorldInput WorldNode::FindInput(std::string_view name) const {
    const ToolkitGuard guard(ToolkitLock());
    if (IntegerField(node_.Get(), std::string(name)) == nullptr) {
        return {};
    }
    return WorldInput(node_, std::string(name));
}

// Gives an empty handle once the scene is gone, or when the name is empty or unknown;
// NodeRef(nullptr) then holds nothing.
WorldNode WorldScript::FindNode(std::string_view defName) const {
    const std::shared_ptr<WorldScene> scene = scene_.lock();
    if (scene == nullptr) {
        return {};
    }
    return WorldNode(NodeRef(scene->FindNode(defName)));
}

}  // namespace plotvane
