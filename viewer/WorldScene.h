// A loaded world and the camera that looks at it, without any window: the part of the viewer
// that both the on-screen view and the headless pictures share.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

class SoNode;
class SoPath;
class SoSeparator;
class SoGroup;
class SoPerspectiveCamera;
class SoDirectionalLight;
class SbViewportRegion;

namespace plotvane {

// A world file read and put right, not shown yet. Made on any thread.
class LoadedWorld {
  public:
    LoadedWorld() = default;
    ~LoadedWorld();
    LoadedWorld(const LoadedWorld&) = delete;
    LoadedWorld& operator=(const LoadedWorld&) = delete;

    // Reads the world file at `path` and puts right what the toolkit draws differently from
    // other VRML browsers. On failure Graph() is null and Error() tells why.
    static std::unique_ptr<LoadedWorld> Read(const std::string& path);

    SoSeparator* Graph() const { return graph_; }
    const std::string& Error() const { return error_; }
    // Hands the graph, with its reference, to the caller.
    SoSeparator* Release();

  private:
    SoSeparator* graph_ = nullptr;  // one reference held
    std::string error_;
};

// Every public operation takes the toolkit's lock (CoinRuntime.h) for as long as it runs.
class WorldScene {
  public:
    WorldScene();
    ~WorldScene();
    WorldScene(const WorldScene&) = delete;
    WorldScene& operator=(const WorldScene&) = delete;

    // Reads the world file at `path`, puts right what the toolkit draws differently from other
    // VRML browsers, and binds the first viewpoint. On failure the scene is left empty and
    // LastError() tells why.
    bool Load(const std::string& path);
    // The same with a world read beforehand (perhaps on another thread), which the scene takes.
    bool Show(std::unique_ptr<LoadedWorld> world);
    void Clear();
    bool IsEmpty() const { return world_ == nullptr; }
    const std::string& LastError() const { return lastError_; }

    // The descriptions of the world's viewpoints, in file order.
    std::vector<std::string> ViewpointDescriptions() const;
    // Moves the camera to the viewpoint with exactly this description; false when there is none.
    bool BindViewpoint(std::string_view description);
    // The first viewpoint of the world, or a view of the whole world when it has none.
    void BindFirstViewpoint();
    // Moves the camera along its current direction of view (and sideways) until everything in
    // the world, the legend and labels that turn towards the viewer included, fits a picture of
    // this shape, and turns round the world's middle from then on. The world is not changed.
    void ShowWholeWorld(const SbViewportRegion& region);

    // The node with this DEF name in the current world (never one of an earlier world).
    SoNode* FindNode(std::string_view defName) const;

    // Whether a drag sensor of the world (a PlaneSensor) is being dragged right now.
    bool IsSensorActive() const;

    // Navigation. Angles in radians; `factor` < 1 moves closer; pan distances are fractions of
    // the visible height at the point the camera orbits around.
    void Orbit(float yaw, float pitch);
    void Zoom(float factor);
    void Pan(float right, float up);

    // Fits the near and far planes to the world; call before each picture.
    void UpdateClippingPlanes(const SbViewportRegion& region);

    // Camera, headlight and world, ready to render.
    SoSeparator* Root() const { return root_; }
    SoPerspectiveCamera* Camera() const { return camera_; }

  private:
    void ApplyViewpoint(SoNode* viewpoint, SoPath* path);
    void ViewWholeWorld();
    void UpdateOrbitCenter();

    SoSeparator* root_ = nullptr;
    SoPerspectiveCamera* camera_ = nullptr;
    SoSeparator* worldHolder_ = nullptr;
    SoNode* world_ = nullptr;
    std::vector<SoNode*> sensors_;
    std::string lastError_;
    float orbitCenter_[3] = {0, 0, 0};
};

}  // namespace plotvane
