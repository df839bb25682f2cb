// Scripting access to the world shown by a view: find a node by its DEF name, take one of its
// inputs and send it a value. Failures are quiet: an unknown node or input gives a handle whose
// operations do nothing.
#pragma once

#include <memory>
#include <string>
#include <string_view>

class SoNode;

namespace plotvane {

class WorldScene;

// Keeps a node alive for as long as a handle refers to it.
class NodeRef {
  public:
    NodeRef() = default;
    explicit NodeRef(SoNode* node);
    NodeRef(const NodeRef& other);
    NodeRef& operator=(const NodeRef& other);
    ~NodeRef();

    SoNode* Get() const { return node_; }

  private:
    SoNode* node_ = nullptr;
};

// An input of a node ("whichChoice").
class WorldInput {
  public:
    WorldInput() = default;
    WorldInput(NodeRef node, std::string field)
        : node_(std::move(node)), field_(std::move(field)) {}

    bool IsValid() const;
    // Sends an integer; the world shows the change at its next drawing. False when the input
    // does not take an integer (or the handle is empty).
    bool Send(int value) const;

  private:
    NodeRef node_;
    std::string field_;
};

// A node of the world that was loaded when it was found.
class WorldNode {
  public:
    WorldNode() = default;
    explicit WorldNode(NodeRef node) : node_(std::move(node)) {}

    bool IsValid() const { return node_.Get() != nullptr; }
    // The node's input of that name; an empty handle when the node has none.
    WorldInput FindInput(std::string_view name) const;

  private:
    NodeRef node_;
};

// The scripting object of a view. It follows the view's scene, so it keeps working after later
// loads, and it outlives the view harmlessly (it then finds nothing).
class WorldScript {
  public:
    WorldScript() = default;
    explicit WorldScript(std::weak_ptr<WorldScene> scene) : scene_(std::move(scene)) {}

    // The node with this DEF name in the world loaded now.
    WorldNode FindNode(std::string_view defName) const;

  private:
    std::weak_ptr<WorldScene> scene_;
};

}  // namespace plotvane
