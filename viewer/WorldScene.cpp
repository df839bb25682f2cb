/*
 * Reads a world into a scene graph and shows it behind a camera of its own. LoadedWorld reads the
 * file through ReadWorld and applies FixWorld while holding the toolkit's lock. WorldScene builds
 * a root holding, in order, the camera, a headlight turned with the camera and a holder for the
 * current world. Show moves the world's reference from a LoadedWorld into the scene, collects the
 * world's VRML sensors and binds the first viewpoint. Orbit, Zoom, Pan and ShowWholeWorld move the
 * camera relative to orbitCenter_, which UpdateOrbitCenter sets to the centre of the world's
 * bounding box. Nested calls take the lock again while it is held (Show calls Clear and
 * BindFirstViewpoint), so the lock must let the same thread take it twice; ApplyViewpoint,
 * ViewWholeWorld and UpdateOrbitCenter take no lock and rely on their callers holding it.
 */
#include "viewer/WorldScene.h"

#include <Inventor/SbLinear.h>
#include <Inventor/SbViewportRegion.h>
#include <Inventor/SoPath.h>
#include <Inventor/SoPrimitiveVertex.h>
#include <Inventor/VRMLnodes/SoVRMLSensor.h>
#include <Inventor/VRMLnodes/SoVRMLViewpoint.h>
#include <Inventor/actions/SoCallbackAction.h>
#include <Inventor/actions/SoGetBoundingBoxAction.h>
#include <Inventor/actions/SoGetMatrixAction.h>
#include <Inventor/actions/SoSearchAction.h>
#include <Inventor/lists/SoPathList.h>
#include <Inventor/nodes/SoDirectionalLight.h>
#include <Inventor/nodes/SoPerspectiveCamera.h>
#include <Inventor/nodes/SoRotation.h>
#include <Inventor/nodes/SoSeparator.h>
#include <Inventor/nodes/SoShape.h>
#include <Inventor/nodes/SoTransformSeparator.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

#include "viewer/CoinRuntime.h"
#include "viewer/GraphWalk.h"
#include "viewer/WorldFixes.h"
#include "viewer/WorldReader.h"

namespace plotvane {
namespace {

// Also the fallback when a viewpoint's fieldOfView lies outside (0, 3.1).
constexpr float kDefaultFieldOfView = 0.785398f;  // VRML's default, 45 degrees

// Paths to every node of a type, alive as long as this object. Viewpoints count only where they
// take part in the scene (not in a switch's hidden choice), as in any VRML browser.
class FindAll {
  public:
    // The search runs once, here. Its paths belong to search_, so they stay valid only while this
    // object lives. With searchingAll false, the search skips the children that a switch does not
    // traverse.
    FindAll(SoNode* root, SoType type, bool searchingAll = true) {
        search_.setType(type);
        search_.setInterest(SoSearchAction::ALL);
        search_.setSearchingAll(searchingAll ? TRUE : FALSE);
        search_.apply(root);
    }
    // References into search_. Copy a path's tail before the object goes out of scope, as Show
    // does with the sensors.
    const SoPathList& Paths() { return search_.getPaths(); }

  private:
    SoSearchAction search_;
};

// Searches with searchingAll false, so only viewpoints that the traversal actually reaches are
// listed, in traversal order.
class FindViewpoints : public FindAll {
  public:
    explicit FindViewpoints(SoNode* world)
        : FindAll(world, SoVRMLViewpoint::getClassTypeId(), false) {}
};

// Callers check isEmpty(), because a world without drawable shapes gives an empty box.
SbBox3f BoundsOf(SoNode* node) {
    SoGetBoundingBoxAction action(SbViewportRegion(640, 480));
    action.apply(node);
    return action.getBoundingBox();
}

}  // namespace

// Does nothing after Release(), since graph_ is then null. Otherwise the unref may free the whole
// graph, so it runs under the lock.
LoadedWorld::~LoadedWorld() {
    if (graph_ != nullptr) {
        const ToolkitGuard guard(ToolkitLock());
        graph_->unref();
    }
}

// Always returns an object, even when the read fails; in that case graph_ is null and error_ holds
// what ReadWorld wrote. FixWorld runs only on success and, unlike the read, needs the lock.
std::unique_ptr<LoadedWorld> LoadedWorld::Read(const std::string& path) {
    EnsureCoin();
    auto world = std::make_unique<LoadedWorld>();
    // The file is read and its long lists taken out before the lock is needed (ReadWorld).
    world->graph_ = ReadWorld(path, world->error_);
    if (world->graph_ != nullptr) {
        const ToolkitGuard guard(ToolkitLock());
        FixWorld(world->graph_);
    }
    return world;
}

// The reference moves to the caller, and the destructor then has nothing to release. A second call
// returns null.
SoSeparator* LoadedWorld::Release() {
    SoSeparator* graph = graph_;
    graph_ = nullptr;
    return graph;
}

// The camera comes first under root_, so it applies to every later child. The ref on root_ keeps
// the camera, the headlight and the holder alive until the destructor. With no world yet,
// BindFirstViewpoint falls back to ViewWholeWorld's default camera.
WorldScene::WorldScene() {
    EnsureCoin();
    const ToolkitGuard guard(ToolkitLock());
    root_ = new SoSeparator;
    root_->ref();
    camera_ = new SoPerspectiveCamera;
    camera_->heightAngle.setValue(kDefaultFieldOfView);
    root_->addChild(camera_);

    // The headlight follows the camera: its direction is turned with the camera's orientation.
    auto* headlight = new SoTransformSeparator;
    auto* turn = new SoRotation;
    // The connection keeps the rotation equal to the camera's orientation whenever the orientation
    // changes, including in Orbit and ApplyViewpoint.
    turn->rotation.connectFrom(&camera_->orientation);
    headlight->addChild(turn);
    auto* light = new SoDirectionalLight;
    light->direction.setValue(0, 0, -1);
    headlight->addChild(light);
    root_->addChild(headlight);

    // The holder lets Clear drop the world without touching the camera or the headlight.
    worldHolder_ = new SoSeparator;
    root_->addChild(worldHolder_);
    BindFirstViewpoint();
}

// Clear releases the world and its sensor pointers before the unref of root_ frees the camera, the
// light and the holder.
WorldScene::~WorldScene() {
    const ToolkitGuard guard(ToolkitLock());
    Clear();
    root_->unref();
}

// sensors_ holds raw pointers into the world, so it is emptied before the world can be freed.
// removeAllChildren drops the holder's reference, and the unref drops the one taken over from
// LoadedWorld.
void WorldScene::Clear() {
    const ToolkitGuard guard(ToolkitLock());
    sensors_.clear();
    worldHolder_->removeAllChildren();
    if (world_ != nullptr) {
        world_->unref();
        world_ = nullptr;
    }
}

bool WorldScene::Load(const std::string& path) {
    return Show(LoadedWorld::Read(path));
}

// `loaded` must not be null; it is dereferenced right away. A failed read leaves the scene empty
// and resets the camera through BindFirstViewpoint. On success, world_ keeps the released
// reference and addChild adds the holder's own reference.
bool WorldScene::Show(std::unique_ptr<LoadedWorld> loaded) {
    const ToolkitGuard guard(ToolkitLock());
    Clear();
    lastError_ = loaded->Error();
    SoSeparator* graph = loaded->Release();
    if (graph == nullptr) {
        BindFirstViewpoint();
        return false;
    }
    world_ = graph;
    worldHolder_->addChild(graph);

    // This search includes hidden switch choices, unlike the viewpoint search. Only the tail nodes
    // are kept, because the paths die with `found`.
    FindAll found(graph, SoVRMLSensor::getClassTypeId());
    const SoPathList& sensors = found.Paths();
    for (int i = 0; i < sensors.getLength(); ++i) {
        sensors_.push_back(sensors[i]->getTail());
    }
    BindFirstViewpoint();
    return true;
}

// Empty when no world is shown. Viewpoints that share a description each appear once per node.
std::vector<std::string> WorldScene::ViewpointDescriptions() const {
    const ToolkitGuard guard(ToolkitLock());
    std::vector<std::string> descriptions;
    if (world_ == nullptr) {
        return descriptions;
    }
    FindViewpoints found(world_);
    const SoPathList& paths = found.Paths();
    for (int i = 0; i < paths.getLength(); ++i) {
        auto* viewpoint = static_cast<SoVRMLViewpoint*>(paths[i]->getTail());
        descriptions.emplace_back(viewpoint->description.getValue().getString());
    }
    return descriptions;
}

// The comparison is exact. When several viewpoints share a description, the first in traversal
// order is bound.
bool WorldScene::BindViewpoint(std::string_view description) {
    const ToolkitGuard guard(ToolkitLock());
    if (world_ == nullptr) {
        return false;
    }
    FindViewpoints found(world_);
    const SoPathList& paths = found.Paths();
    for (int i = 0; i < paths.getLength(); ++i) {
        auto* viewpoint = static_cast<SoVRMLViewpoint*>(paths[i]->getTail());
        if (description == viewpoint->description.getValue().getString()) {
            ApplyViewpoint(viewpoint, paths[i]);
            return true;
        }
    }
    return false;
}

// The orbit centre is set first, because ApplyViewpoint measures the focal distance to it.
void WorldScene::BindFirstViewpoint() {
    const ToolkitGuard guard(ToolkitLock());
    UpdateOrbitCenter();
    if (world_ != nullptr) {
        FindViewpoints found(world_);
        const SoPathList& paths = found.Paths();
        if (paths.getLength() > 0) {
            ApplyViewpoint(paths[0]->getTail(), paths[0]);
            return;
        }
    }
    ViewWholeWorld();
}

// `path` must end at `node`. The matrix of every transform along the path places the viewpoint in
// world coordinates. The position goes through the full matrix, but only the rotation part is
// combined with the orientation, so any scale is dropped. For example, a viewpoint at (0, 0, 10)
// under a translation of (5, 0, 0) puts the camera at (5, 0, 10).
void WorldScene::ApplyViewpoint(SoNode* node, SoPath* path) {
    auto* viewpoint = static_cast<SoVRMLViewpoint*>(node);
    // The viewpoint's own coordinate system: every transform above it in the world.
    SoGetMatrixAction action(SbViewportRegion(640, 480));
    action.apply(path);
    const SbMatrix& matrix = action.getMatrix();

    SbVec3f position;
    matrix.multVecMatrix(viewpoint->position.getValue(), position);
    SbVec3f translation, scale;
    SbRotation rotation, scaleOrientation;
    matrix.getTransform(translation, rotation, scale, scaleOrientation);

    camera_->position.setValue(position);
    // Inventor rotations compose left to right, so the viewpoint's own orientation applies first
    // and the rotation of the enclosing transforms follows.
    camera_->orientation.setValue(viewpoint->orientation.getValue() * rotation);
    float fieldOfView = viewpoint->fieldOfView.getValue();
    // The test is written negated so that NaN also falls back to the default.
    if (!(fieldOfView > 0.0f && fieldOfView < 3.1f)) {
        fieldOfView = kDefaultFieldOfView;
    }
    camera_->heightAngle.setValue(fieldOfView);
    // The focal distance is the distance from the camera to the orbit centre. It is kept at least
    // 0.001, so a camera standing at the centre never gets zero.
    SbVec3f toCenter = SbVec3f(orbitCenter_) - position;
    camera_->focalDistance.setValue(std::max(toCenter.length(), 0.001f));
}

// The camera is reset first, so with no world or an empty box it sits at (0, 0, 10) looking down
// -z. viewAll then moves the camera to fit the world while keeping that orientation. The caller
// holds the lock.
void WorldScene::ViewWholeWorld() {
    camera_->position.setValue(0, 0, 10);
    camera_->orientation.setValue(SbRotation::identity());
    camera_->heightAngle.setValue(kDefaultFieldOfView);
    camera_->focalDistance.setValue(10);
    if (world_ != nullptr && !BoundsOf(world_).isEmpty()) {
        camera_->viewAll(world_, SbViewportRegion(640, 480));
    }
}

namespace {

// Every corner of what the world draws, as the camera sees it: the points of its triangles,
// lines and points in world coordinates, after the billboards have turned towards the camera.
class DrawnPoints {
  public:
    // The action is applied to the root given (the scene's root, with the camera), so billboards
    // are turned towards the camera before their corners are collected. Each primitive adds its
    // own copies of shared vertices, so the list grows with the number of triangles, not of
    // coordinates.
    DrawnPoints(SoNode* root, const SbViewportRegion& region) {
        SoCallbackAction action(region);
        action.addTriangleCallback(SoShape::getClassTypeId(), &DrawnPoints::Triangle, this);
        action.addLineSegmentCallback(SoShape::getClassTypeId(), &DrawnPoints::Line, this);
        action.addPointCallback(SoShape::getClassTypeId(), &DrawnPoints::Point, this);
        action.apply(root);
    }
    const std::vector<SbVec3f>& Points() const { return points_; }

  private:
    // The model matrix at the shape carries each vertex from the shape's coordinates into world
    // coordinates.
    void Add(SoCallbackAction* action, const SoPrimitiveVertex* vertex) {
        SbVec3f point;
        action->getModelMatrix().multVecMatrix(vertex->getPoint(), point);
        points_.push_back(point);
    }
    static void Triangle(void* self, SoCallbackAction* action, const SoPrimitiveVertex* a,
                         const SoPrimitiveVertex* b, const SoPrimitiveVertex* c) {
        for (const SoPrimitiveVertex* vertex : {a, b, c}) {
            static_cast<DrawnPoints*>(self)->Add(action, vertex);
        }
    }
    static void Line(void* self, SoCallbackAction* action, const SoPrimitiveVertex* a,
                     const SoPrimitiveVertex* b) {
        for (const SoPrimitiveVertex* vertex : {a, b}) {
            static_cast<DrawnPoints*>(self)->Add(action, vertex);
        }
    }
    static void Point(void* self, SoCallbackAction* action, const SoPrimitiveVertex* vertex) {
        static_cast<DrawnPoints*>(self)->Add(action, vertex);
    }

    std::vector<SbVec3f> points_;
};

}  // namespace

// Only the camera's position changes; its orientation and field of view are kept, and the old
// position plays no part. Does nothing with no world, or when nothing is drawn.
void WorldScene::ShowWholeWorld(const SbViewportRegion& region) {
    const ToolkitGuard guard(ToolkitLock());
    if (world_ == nullptr) {
        return;
    }
    // Through the camera: billboards (the legend, the labels) turn towards it first.
    const DrawnPoints drawn(root_, region);
    if (drawn.Points().empty()) {
        return;
    }
    // In the camera's axes (x right, y up, z towards the viewer) a point (x, y, z) is in the
    // picture when |x - cx| <= (cz - z) * tanX and |y - cy| <= (cz - z) * tanY for the camera at
    // (cx, cy, cz). The nearest camera that sees every point follows from the largest x + z*tanX,
    // -x + z*tanX and the same for y; a little room is left round the edges.
    constexpr float kRoom = 1.05f;
    const float aspect = region.getViewportAspectRatio();
    // Dividing by kRoom narrows the angle assumed for the fit, which leaves about 5% of the
    // picture free at the edges.
    const float tanY = std::tan(camera_->heightAngle.getValue() / 2.0f) / kRoom;
    // An aspect ratio of zero or below is treated as square.
    const float tanX = tanY * (aspect > 0.0f ? aspect : 1.0f);
    const SbRotation orientation = camera_->orientation.getValue();
    const SbRotation toCamera = orientation.inverse();
    constexpr float kLowest = std::numeric_limits<float>::lowest();
    // Starting from the lowest float lets the first point set all four bounds.
    float right = kLowest, left = kLowest, up = kLowest, down = kLowest;
    for (const SbVec3f& point : drawn.Points()) {
        SbVec3f q;
        // The inverse orientation gives each point in the camera's axes.
        toCamera.multVec(point, q);
        right = std::max(right, q[0] + q[2] * tanX);
        left = std::max(left, -q[0] + q[2] * tanX);
        up = std::max(up, q[1] + q[2] * tanY);
        down = std::max(down, -q[1] + q[2] * tanY);
    }
    // For each axis, the depth needed is (max of x + z*tan) + (max of -x + z*tan) over 2*tan, and
    // the larger of the two axes wins. Example with tanX = tanY = 1 and points at x = ±1, z = 0:
    // right = left = 1 and up = down = 0, so cz = 1 and x = 0, which puts both points at the edges
    // of a 90-degree view.
    const float cz = std::max((right + left) / (2.0f * tanX), (up + down) / (2.0f * tanY));
    const SbVec3f camera((right - left) / 2.0f, (up - down) / 2.0f, cz);
    SbVec3f position;
    // Turns the camera-space position back into world coordinates.
    orientation.multVec(camera, position);
    camera_->position.setValue(position);
    // The camera turns round the middle of what it sees, at the depth of the world's middle.
    UpdateOrbitCenter();
    SbVec3f direction;
    orientation.multVec(SbVec3f(0, 0, -1), direction);
    // The box centre projected onto the new line of view, at least 0.001 ahead of the camera. The
    // orbit centre then moves onto that line, so orbiting turns round the middle of the picture.
    const float depth = std::max((SbVec3f(orbitCenter_) - position).dot(direction), 0.001f);
    camera_->focalDistance.setValue(depth);
    const SbVec3f center = position + direction * depth;
    center.getValue(orbitCenter_[0], orbitCenter_[1], orbitCenter_[2]);
}

// The origin is used when there is no world or its box is empty. Takes no lock; every caller holds
// it.
void WorldScene::UpdateOrbitCenter() {
    SbVec3f center(0, 0, 0);
    if (world_ != nullptr) {
        const SbBox3f box = BoundsOf(world_);
        if (!box.isEmpty()) {
            center = box.getCenter();
        }
    }
    center.getValue(orbitCenter_[0], orbitCenter_[1], orbitCenter_[2]);
}

// Returns null for an empty name or when no world is shown. The first node with the name in walk
// order wins; the callback returns false to stop there. No reference is taken, so the pointer is
// good only while this world stays loaded (NodeRef in WorldScript adds one).
SoNode* WorldScene::FindNode(std::string_view defName) const {
    const ToolkitGuard guard(ToolkitLock());
    if (world_ == nullptr || defName.empty()) {
        return nullptr;
    }
    // Names are global in the toolkit: a lookup by name alone could answer with a node of an
    // earlier world, so walk the current graph only. The walk also enters shapes, which the
    // toolkit's search does not (their appearance and geometry have names too).
    const SbName name(std::string(defName).c_str());
    SoNode* found = nullptr;
    WalkGraph(world_, [&](SoNode* node) {
        if (node->getName() == name) {
            found = node;
            return false;
        }
        return true;
    });
    return found;
}

// Any sensor found in Show counts, not only plane sensors. The cast holds because Show collected
// the nodes by SoVRMLSensor's type.
bool WorldScene::IsSensorActive() const {
    const ToolkitGuard guard(ToolkitLock());
    return std::any_of(sensors_.begin(), sensors_.end(), [](SoNode* sensor) {
        return static_cast<SoVRMLSensor*>(sensor)->isActive.getValue() == TRUE;
    });
}

// Both the position and the orientation get the same world-space turn, so the orbit centre stays
// in the same place in the picture and the distance to it is unchanged. The angles are negated so
// that dragging right or down turns the camera the other way round the centre. orbitCenter_ and
// the focal distance are left as they are.
void WorldScene::Orbit(float yaw, float pitch) {
    const ToolkitGuard guard(ToolkitLock());
    const SbVec3f center(orbitCenter_);
    const SbRotation orientation = camera_->orientation.getValue();
    SbVec3f right;
    orientation.multVec(SbVec3f(1, 0, 0), right);
    // Turning about the world's up axis and the camera's own right axis keeps the horizon level.
    const SbRotation turn = SbRotation(right, -pitch) * SbRotation(SbVec3f(0, 1, 0), -yaw);
    SbVec3f offset = camera_->position.getValue() - center;
    turn.multVec(offset, offset);
    camera_->position.setValue(center + offset);
    camera_->orientation.setValue(orientation * turn);
}

// Moves by (1 - factor) times the depth of the orbit centre along the view: at depth 10, a factor
// of 0.85 moves 1.5 closer and a factor of 1/0.85 moves about 1.76 away. When the centre is behind
// or almost at the camera (under 0.01), the focal distance stands in so that zooming still moves
// the camera. The orbit centre does not move.
void WorldScene::Zoom(float factor) {
    const ToolkitGuard guard(ToolkitLock());
    const SbVec3f position = camera_->position.getValue();
    SbVec3f direction;
    camera_->orientation.getValue().multVec(SbVec3f(0, 0, -1), direction);
    float distance = (SbVec3f(orbitCenter_) - position).dot(direction);
    if (distance < 0.01f) {
        distance = std::max(camera_->focalDistance.getValue(), 0.01f);
    }
    camera_->position.setValue(position + direction * ((1.0f - factor) * distance));
}

// Shifts the camera and the orbit centre together, so later orbits turn round the panned point.
// The shift is the negated fraction times the visible height at the centre's depth. Example: at
// depth 10 with a 45-degree height angle, the visible height is 2 * 10 * tan(22.5°) ≈ 8.28, so
// right = 0.1 moves the camera about 0.83 to the left.
void WorldScene::Pan(float right, float up) {
    const ToolkitGuard guard(ToolkitLock());
    const SbRotation orientation = camera_->orientation.getValue();
    SbVec3f rightAxis, upAxis, direction;
    orientation.multVec(SbVec3f(1, 0, 0), rightAxis);
    orientation.multVec(SbVec3f(0, 1, 0), upAxis);
    orientation.multVec(SbVec3f(0, 0, -1), direction);
    const SbVec3f center(orbitCenter_);
    float distance = std::abs((center - camera_->position.getValue()).dot(direction));
    distance = std::max(distance, 0.01f);
    const float visibleHeight = 2.0f * distance * std::tan(camera_->heightAngle.getValue() / 2.0f);
    const SbVec3f shift = rightAxis * (-right * visibleHeight) + upAxis * (-up * visibleHeight);
    camera_->position.setValue(camera_->position.getValue() + shift);
    const SbVec3f newCenter = center + shift;
    newCenter.getValue(orbitCenter_[0], orbitCenter_[1], orbitCenter_[2]);
}

// Measures the depth of the 8 corners of the world's box along the view. far = farthest * 1.05 +
// 0.01 and near = max(nearest * 0.95, far / 2000), so far / near never exceeds 2000, and a camera
// inside the box (negative nearest) gets far / 2000. Example: depths 5 to 20 give far 21.01 and
// near 4.75. With no world, an empty box or the box wholly behind the camera, the planes stay at
// 0.1 and 1000.
void WorldScene::UpdateClippingPlanes(const SbViewportRegion& region) {
    const ToolkitGuard guard(ToolkitLock());
    float nearPlane = 0.1f;
    float farPlane = 1000.0f;
    if (world_ != nullptr) {
        SoGetBoundingBoxAction action(region);
        action.apply(world_);
        const SbBox3f box = action.getBoundingBox();
        if (!box.isEmpty()) {
            const SbVec3f position = camera_->position.getValue();
            SbVec3f direction;
            camera_->orientation.getValue().multVec(SbVec3f(0, 0, -1), direction);
            float nearest = std::numeric_limits<float>::max();
            float farthest = std::numeric_limits<float>::lowest();
            const SbVec3f& lo = box.getMin();
            const SbVec3f& hi = box.getMax();
            for (int corner = 0; corner < 8; ++corner) {
                const SbVec3f point((corner & 1) ? hi[0] : lo[0], (corner & 2) ? hi[1] : lo[1],
                                    (corner & 4) ? hi[2] : lo[2]);
                const float depth = (point - position).dot(direction);
                nearest = std::min(nearest, depth);
                farthest = std::max(farthest, depth);
            }
            if (farthest > 0.0f) {
                farPlane = farthest * 1.05f + 0.01f;
                nearPlane = std::max(nearest * 0.95f, farPlane / 2000.0f);
            }
        }
    }
    camera_->nearDistance.setValue(nearPlane);
    camera_->farDistance.setValue(farPlane);
}

}  // namespace plotvane
