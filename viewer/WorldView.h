// The VRML viewer control of chart windows and the wizard's preview: shows one world file,
// lets the user look round it (orbit, zoom, pan) and drag series through their plane sensors,
// and gives the program scripting access to the world's nodes.
#pragma once

#include <QImage>
#include <QOpenGLWidget>
#include <QPoint>
#include <QString>

#include <cstdint>
#include <memory>

#include "viewer/WorldScript.h"

class QThread;
class SoSceneManager;
class SoHandleEventAction;
class SoEvent;

namespace plotvane {

class LoadedWorld;
class WorldScene;

class WorldView : public QOpenGLWidget {
    Q_OBJECT

  public:
    // Sets the OpenGL surface format the view needs. Call once before the QApplication exists.
    static void PrepareSurfaceFormat();

    explicit WorldView(QWidget* parent = nullptr);
    ~WorldView() override;

    // The world location: setting it loads that file (a world that fails to load leaves the
    // view empty); reading it gives the location last set.
    void SetWorldLocation(const QString& path);
    QString WorldLocation() const { return location_; }
    // Loads the current location again, showing a file rewritten under the same path.
    void Reload();

    // Worlds read on a worker thread (for a window that must keep answering while a large world
    // is read): a load then returns at once, the view shows the busy pointer and keeps the world
    // it had until the new one is read, and WorldLoaded follows. A viewpoint or "show the whole
    // world" asked for meanwhile applies to the new world. Off at first.
    void SetLoadInBackground(bool on) { loadInBackground_ = on; }
    bool IsLoading() const { return loader_ != nullptr; }
    // Waits for a load running on the worker thread and shows its world now. Not to be called
    // while holding the toolkit's lock, which the worker needs to end.
    void WaitUntilLoaded();
    // Moves the camera to the world's viewpoint with this description; unknown ones are ignored.
    void SetCurrentViewpoint(const QString& description);
    // Moves the camera along its direction of view until the whole world shows (the Home key).
    void ShowWholeWorld();

    // Scripting access to the loaded world; stays usable after later loads.
    WorldScript Scripting() const { return WorldScript(scene_); }

    // Display options. A menu of the world's viewpoints on the right mouse button:
    void SetViewpointMenu(bool on) { viewpointMenu_ = on; }
    bool ViewpointMenu() const { return viewpointMenu_; }
    // Keep the camera where it is when the same world is loaded again (for a preview that is
    // rewritten while the user looks at it); otherwise every load starts at the first viewpoint.
    void SetKeepViewOnReload(bool on) { keepViewOnReload_ = on; }
    bool KeepViewOnReload() const { return keepViewOnReload_; }

    // A free text kept for the owner.
    void SetTag(const QString& tag) { tag_ = tag; }
    QString Tag() const { return tag_; }

    // The current view as drawn (once a running load has ended), in device pixels.
    QImage Picture();

    // The scene behind the view, for owners that need more than the operations above.
    WorldScene& Scene() const { return *scene_; }

  signals:
    // After every load: whether the world could be read.
    void WorldLoaded(bool ok);
    // A load on the worker thread began (true) or ended (false).
    void LoadingChanged(bool loading);

  protected:
    void initializeGL() override;
    void resizeGL(int width, int height) override;
    void paintGL() override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;

  private:
    enum class Drag { None, Sensor, Orbit, Pan };

    void Load(bool keepCamera);
    void StartLoader(bool keepCamera);
    void FinishLoader();
    // Waits for the running worker to end and forgets it; returns what it read.
    std::unique_ptr<LoadedWorld> EndLoader();
    // Shows a world read by LoadedWorld::Read; the camera stays where it was when asked to.
    void Show(std::unique_ptr<LoadedWorld> world, bool keepCamera);
    bool SendToScene(SoEvent& event, QPointF position, Qt::KeyboardModifiers modifiers);
    void ReleaseGLResources();
    void ApplyViewportSize();

    std::shared_ptr<WorldScene> scene_;
    SoSceneManager* sceneManager_ = nullptr;
    std::unique_ptr<SoHandleEventAction> handleEvents_;
    std::uint32_t cacheContext_ = 0;
    bool hasCacheContext_ = false;
    QMetaObject::Connection contextGoing_;
    QString location_;
    QString tag_;
    bool viewpointMenu_ = false;
    bool keepViewOnReload_ = false;
    Drag drag_ = Drag::None;
    QPoint lastMouse_;

    bool loadInBackground_ = false;
    QThread* loader_ = nullptr;  // the worker reading a world, while it runs
    std::shared_ptr<std::unique_ptr<LoadedWorld>> loaded_;  // what it read
    bool loaderKeepsCamera_ = false;
    bool loadAgain_ = false;  // asked for again while a load ran
    bool keepCameraAgain_ = false;
    QString pendingViewpoint_;  // asked for while loading
    bool pendingWholeWorld_ = false;
    bool drawnOnce_ = false;
    bool freshWorld_ = false;  // shown, not drawn yet
    bool mustDraw_ = false;    // a picture is asked for: wait for the toolkit rather than skip
    bool sizeChanged_ = false;
};

}  // namespace plotvane
