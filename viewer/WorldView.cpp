/*
 * An OpenGL widget that draws a WorldScene through an SoSceneManager and turns mouse, wheel and
 * key input into navigation or events for the world's sensors. A world is read either at once or
 * on a worker thread (StartLoader, then FinishLoader and EndLoader, then Show), and that thread
 * holds the toolkit's lock during parts of the read. Painting, input handlers and SensorPump
 * therefore only try the lock, and skip or retry while it is taken. Viewpoint and whole-world
 * requests made during a read are stored and applied in Show. SensorPump drives the toolkit's
 * sensor queues from a single-shot Qt timer.
 */
#include "viewer/WorldView.h"

#include <Inventor/SbColor.h>
#include <Inventor/SbTime.h>
#include <Inventor/SbViewportRegion.h>
#include <Inventor/SoDB.h>
#include <Inventor/SoSceneManager.h>
#include <Inventor/actions/SoGLRenderAction.h>
#include <Inventor/actions/SoHandleEventAction.h>
#include <Inventor/elements/SoGLCacheContextElement.h>
#include <Inventor/events/SoLocation2Event.h>
#include <Inventor/events/SoMouseButtonEvent.h>
#include <Inventor/misc/SoContextHandler.h>
#include <Inventor/nodes/SoPerspectiveCamera.h>
#include <Inventor/nodes/SoSeparator.h>
#include <Inventor/sensors/SoSensorManager.h>

#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QMouseEvent>
#include <QOpenGLContext>
#include <QOpenGLFunctions>
#include <QSurfaceFormat>
#include <QThread>
#include <QTimer>
#include <QWheelEvent>

#include <algorithm>
#include <cmath>

#include "viewer/CoinRuntime.h"
#include "viewer/EglOffscreen.h"
#include "viewer/WorldScene.h"

namespace plotvane {
namespace {

constexpr int kBusyRetry = 15;  // ms until what was skipped during a read is tried again

// Runs the toolkit's sensor queues (redraw requests, field connections of ROUTEs, timers) from
// the Qt event loop. One per process, since the queues are.
class SensorPump {
  public:
    // The static is built on the first call and never deleted; later calls do nothing.
    static void Start() {
        static SensorPump* pump = new SensorPump;
        (void)pump;
    }

  private:
    // Schedule runs once right away, for anything already queued before the callback was
    // registered.
    SensorPump() {
        timer_.setSingleShot(true);
        QObject::connect(&timer_, &QTimer::timeout, [this] { Process(); });
        SoDB::getSensorManager()->setChangedCallback(&SensorPump::Changed, this);
        Schedule();
    }

    // The toolkit says so from whichever thread changed its queues; the timer lives on the
    // window's thread.
    static void Changed(void* self) {
        // A QTimer must be started on its own thread, so calls from other threads are queued to
        // it.
        auto* pump = static_cast<SensorPump*>(self);
        if (QThread::currentThread() == pump->timer_.thread()) {
            pump->Schedule();
        } else {
            QMetaObject::invokeMethod(
                &pump->timer_, [pump] { pump->Schedule(); }, Qt::QueuedConnection);
        }
    }

    // A pending delay sensor starts the timer at 0 ms. A timer sensor starts it for its due time,
    // clamped to 0..60000 ms, so an overdue one fires at once and a far one is checked again
    // within a minute. With nothing queued the timer stops, and while the lock is busy it retries
    // after kBusyRetry.
    void Schedule() {
        const auto lock = TryToolkitLock();
        if (!lock.owns_lock()) {
            timer_.start(kBusyRetry);  // a world is being read: look again shortly
            return;
        }
        SoSensorManager* sensors = SoDB::getSensorManager();
        if (sensors->isDelaySensorPending()) {
            timer_.start(0);
            return;
        }
        SbTime due;
        if (sensors->isTimerSensorPending(due)) {
            const double wait = (due - SbTime::getTimeOfDay()).getValue() * 1000.0;
            timer_.start(static_cast<int>(std::clamp(wait, 0.0, 60000.0)));
        } else {
            timer_.stop();
        }
    }

    // When the lock is busy the queues are left alone, and Schedule sets up the retry.
    void Process() {
        {
            const auto lock = TryToolkitLock();
            if (lock.owns_lock()) {
                SoSensorManager* sensors = SoDB::getSensorManager();
                sensors->processTimerQueue();
                sensors->processDelayQueue(TRUE);
            }
        }
        Schedule();
    }

    QTimer timer_;
};

// The scene manager's render callback. update() asks Qt for a paintGL later instead of drawing
// now.
void RequestUpdate(void* view, SoSceneManager*) {
    static_cast<WorldView*>(view)->update();
}

constexpr float kOrbitPerPixel = 0.01f;     // radians per device-independent pixel
constexpr float kZoomPerWheelStep = 0.85f;  // distance factor of one wheel notch

}  // namespace

// Changes the default format, which applies only to contexts created after this call.
void WorldView::PrepareSurfaceFormat() {
    QSurfaceFormat format = QSurfaceFormat::defaultFormat();
    // The toolkit draws with the fixed-function pipeline: a core profile shows nothing.
    format.setRenderableType(QSurfaceFormat::OpenGL);
    format.setProfile(QSurfaceFormat::CompatibilityProfile);
    format.setVersion(2, 1);
    format.setDepthBufferSize(24);
    // Software renderers drop thin lines (the outlines of columns) when multisampling.
    format.setSamples(0);
    QSurfaceFormat::setDefaultFormat(format);
}

// The event action's 320x240 region is replaced by the widget's size in ApplyViewportSize once
// resizeGL has run.
WorldView::WorldView(QWidget* parent)
    : QOpenGLWidget(parent), scene_(std::make_shared<WorldScene>()) {
    EnsureCoin();
    // Pictures of the view are drawn offscreen too (printing, copying, saving).
    MeasureOffscreenLimits();
    SensorPump::Start();
    setFocusPolicy(Qt::StrongFocus);
    setMinimumSize(16, 16);
    const ToolkitGuard guard(ToolkitLock());
    sceneManager_ = new SoSceneManager;
    sceneManager_->setSceneGraph(scene_->Root());
    sceneManager_->setBackgroundColor(SbColor(0, 0, 0));
    sceneManager_->setRenderCallback(RequestUpdate, this);
    sceneManager_->activate();
    // Events go to the scene through an action of our own, kept across a press, the moves and
    // the release so that a grabbing sensor keeps its grab.
    handleEvents_ = std::make_unique<SoHandleEventAction>(SbViewportRegion(320, 240));
}

// A running read is waited for before anything it might use is torn down. The disconnect stops the
// context's destruction from calling ReleaseGLResources again.
WorldView::~WorldView() {
    if (loader_ != nullptr) {
        EndLoader();
    }
    disconnect(contextGoing_);
    ReleaseGLResources();
    const ToolkitGuard guard(ToolkitLock());
    sceneManager_->setRenderCallback(nullptr, nullptr);
    sceneManager_->deactivate();
    delete sceneManager_;
}

// hasCacheContext_ stops a second release, since both the context's aboutToBeDestroyed and the
// destructor come here. The context is made current so the toolkit can free its GL objects in it.
void WorldView::ReleaseGLResources() {
    if (!hasCacheContext_) {
        return;
    }
    makeCurrent();
    const ToolkitGuard guard(ToolkitLock());
    SoContextHandler::destructingContext(cacheContext_);
    doneCurrent();
    hasCacheContext_ = false;
}

// The camera is kept only when the same path is set again and keepViewOnReload_ is on.
void WorldView::SetWorldLocation(const QString& path) {
    const bool sameWorld = path == location_;
    location_ = path;
    Load(keepViewOnReload_ && sameWorld);
}

void WorldView::Reload() {
    Load(keepViewOnReload_);
}

// While a read runs, only the newest request's camera choice is remembered.
void WorldView::Load(bool keepCamera) {
    if (!loadInBackground_) {
        Show(LoadedWorld::Read(location_.toStdString()), keepCamera);
        return;
    }
    if (loader_ != nullptr) {
        // The file may have changed since the running read began: read it again after it.
        loadAgain_ = true;
        keepCameraAgain_ = keepCamera;
        return;
    }
    StartLoader(keepCamera);
}

// The thread fills a slot shared through loaded_ and captures a copy of the path, nothing of the
// widget itself.
void WorldView::StartLoader(bool keepCamera) {
    loaded_ = std::make_shared<std::unique_ptr<LoadedWorld>>();
    loaderKeepsCamera_ = keepCamera;
    loader_ = QThread::create(
        [result = loaded_, path = location_.toStdString()] { *result = LoadedWorld::Read(path); });
    connect(loader_, &QThread::finished, this, &WorldView::FinishLoader);
    setCursor(Qt::BusyCursor);
    emit LoadingChanged(true);
    loader_->start();
}

// loader_ must not be null. The disconnect comes first, so finished cannot reach FinishLoader once
// the thread object is deleted; wait() blocks until the read is done.
std::unique_ptr<LoadedWorld> WorldView::EndLoader() {
    loader_->disconnect(this);
    loader_->wait();
    delete loader_;
    loader_ = nullptr;
    std::unique_ptr<LoadedWorld> world = std::move(*loaded_);
    loaded_.reset();
    return world;
}

// Returns at once when no read is running. When another read was requested meanwhile, this result
// is dropped and a new read starts; the busy cursor and the loading state stay as they are.
void WorldView::FinishLoader() {
    if (loader_ == nullptr) {
        return;
    }
    std::unique_ptr<LoadedWorld> world = EndLoader();
    if (loadAgain_) {
        loadAgain_ = false;
        world.reset();
        StartLoader(keepCameraAgain_);
        return;
    }
    unsetCursor();
    Show(std::move(world), loaderKeepsCamera_);
    emit LoadingChanged(false);
}

// Loops because FinishLoader may start a further read for a request made during this one.
void WorldView::WaitUntilLoaded() {
    while (loader_ != nullptr) {
        FinishLoader();
    }
}

// The camera is saved first, because scene_->Show binds the first viewpoint and moves it. It is
// restored only after a successful read; the focal distance is not saved. A pending viewpoint is
// bound before a pending whole-world fit, so the fit keeps that viewpoint's orientation.
void WorldView::Show(std::unique_ptr<LoadedWorld> world, bool keepCamera) {
    const ToolkitGuard guard(ToolkitLock());
    SoPerspectiveCamera* camera = scene_->Camera();
    const SbVec3f position = camera->position.getValue();
    const SbRotation orientation = camera->orientation.getValue();
    const float heightAngle = camera->heightAngle.getValue();

    // A sensor of the old world may hold the mouse: it goes with its world.
    drag_ = Drag::None;
    handleEvents_->releaseGrabber();
    const bool ok = scene_->Show(std::move(world));
    freshWorld_ = ok;
    if (ok && keepCamera) {
        camera->position.setValue(position);
        camera->orientation.setValue(orientation);
        camera->heightAngle.setValue(heightAngle);
    }
    if (!pendingViewpoint_.isEmpty()) {
        scene_->BindViewpoint(pendingViewpoint_.toStdString());
        pendingViewpoint_.clear();
    }
    if (pendingWholeWorld_) {
        pendingWholeWorld_ = false;
        ApplyViewportSize();
        scene_->ShowWholeWorld(sceneManager_->getViewportRegion());
    }
    update();
    emit WorldLoaded(ok);
}

// During a read the last description given wins, and it cancels a pending whole-world request.
void WorldView::SetCurrentViewpoint(const QString& description) {
    if (IsLoading()) {
        pendingViewpoint_ = description;
        pendingWholeWorld_ = false;
        return;
    }
    if (scene_->BindViewpoint(description.toStdString())) {
        update();
    }
}

// During a read only the flag is set, and any pending viewpoint is kept; Show applies both.
void WorldView::ShowWholeWorld() {
    if (IsLoading()) {
        pendingWholeWorld_ = true;
        return;
    }
    const ToolkitGuard guard(ToolkitLock());
    ApplyViewportSize();
    scene_->ShowWholeWorld(sceneManager_->getViewportRegion());
    update();
}

// Waits for a running read. mustDraw_ makes paintGL wait for the lock instead of skipping the
// frame.
QImage WorldView::Picture() {
    WaitUntilLoaded();
    mustDraw_ = true;
    if (freshWorld_) {
        grabFramebuffer();  // its first frame, which lacks the shapes
    }
    QImage picture = grabFramebuffer();
    mustDraw_ = false;
    return picture;
}

// Frees what belonged to a previous context before taking a new cache context id for the render
// action.
void WorldView::initializeGL() {
    ReleaseGLResources();
    const ToolkitGuard guard(ToolkitLock());
    cacheContext_ = SoGLCacheContextElement::getUniqueCacheContext();
    hasCacheContext_ = true;
    sceneManager_->getGLRenderAction()->setCacheContext(cacheContext_);
    // A widget moved to another top-level window gets a new context; the toolkit's display lists
    // and textures of the old one must go with it.
    disconnect(contextGoing_);
    contextGoing_ = connect(context(), &QOpenGLContext::aboutToBeDestroyed, this,
                            [this] { ReleaseGLResources(); });
}

void WorldView::resizeGL(int, int) {
    // Applied with the next frame, when the toolkit is free.
    sizeChanged_ = true;
}

// Sizes are in device pixels: an 800x600 widget at ratio 1.5 becomes 1200x900. Runs only after
// resizeGL, and needs the lock.
void WorldView::ApplyViewportSize() {
    if (!sizeChanged_) {
        return;
    }
    sizeChanged_ = false;
    const qreal ratio = devicePixelRatioF();
    const SbVec2s size(static_cast<short>(std::lround(width() * ratio)),
                       static_cast<short>(std::lround(height() * ratio)));
    sceneManager_->setWindowSize(size);
    sceneManager_->setSize(size);
    sceneManager_->setViewportRegion(SbViewportRegion(size));
    handleEvents_->setViewportRegion(SbViewportRegion(size));
}

void WorldView::paintGL() {
    // Deferred, so the lock can be either waited for or only tried.
    std::unique_lock<std::recursive_mutex> lock(ToolkitLock(), std::defer_lock);
    if (mustDraw_) {
        lock.lock();
    } else if (!lock.try_lock()) {
        // A world is being read on the worker thread: keep the last frame and draw later.
        if (!drawnOnce_) {
            QOpenGLFunctions* gl = context()->functions();
            gl->glClearColor(0, 0, 0, 1);
            gl->glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
        }
        QTimer::singleShot(kBusyRetry, this, qOverload<>(&QWidget::update));
        return;
    }
    ApplyViewportSize();
    // The planes are fitted to the current camera before every frame.
    scene_->UpdateClippingPlanes(sceneManager_->getViewportRegion());
    sceneManager_->render(TRUE, TRUE);
    drawnOnce_ = true;
    if (freshWorld_) {
        // The toolkit draws a world's shapes only from its second frame on.
        freshWorld_ = false;
        QTimer::singleShot(0, this, qOverload<>(&QWidget::update));
    }
}

// The toolkit's y runs upward: with a window height of 600, widget y 0 becomes 599. The clipping
// planes are fitted first, so picking sees the same planes as the picture. The caller holds the
// lock.
bool WorldView::SendToScene(SoEvent& event, QPointF position, Qt::KeyboardModifiers modifiers) {
    // The toolkit counts device pixels from the bottom left corner.
    const qreal ratio = devicePixelRatioF();
    const SbVec2s size = sceneManager_->getViewportRegion().getWindowSize();
    const int x = static_cast<int>(std::lround(position.x() * ratio));
    const int y = size[1] - 1 - static_cast<int>(std::lround(position.y() * ratio));
    event.setPosition(SbVec2s(static_cast<short>(x), static_cast<short>(y)));
    event.setTime(SbTime::getTimeOfDay());
    event.setShiftDown(modifiers.testFlag(Qt::ShiftModifier) ? TRUE : FALSE);
    event.setCtrlDown(modifiers.testFlag(Qt::ControlModifier) ? TRUE : FALSE);
    event.setAltDown(modifiers.testFlag(Qt::AltModifier) ? TRUE : FALSE);
    scene_->UpdateClippingPlanes(sceneManager_->getViewportRegion());
    handleEvents_->setEvent(&event);
    handleEvents_->apply(scene_->Root());
    return handleEvents_->isHandled() == TRUE;
}

// A left press without Shift goes to the scene, and the drag becomes Sensor or Orbit depending on
// whether a sensor took it. A Shift+left or middle press pans. Any other button starts no drag.
void WorldView::mousePressEvent(QMouseEvent* event) {
    const auto lock = TryToolkitLock();
    if (!lock.owns_lock()) {
        event->accept();  // busy reading a world: the press is dropped
        return;
    }
    ApplyViewportSize();
    lastMouse_ = event->position().toPoint();
    if (event->button() == Qt::LeftButton && !event->modifiers().testFlag(Qt::ShiftModifier)) {
        // Plane sensors do not report that they took the press: ask them.
        SoMouseButtonEvent press;
        press.setButton(SoMouseButtonEvent::BUTTON1);
        press.setState(SoButtonEvent::DOWN);
        SendToScene(press, event->position(), event->modifiers());
        drag_ = scene_->IsSensorActive() ? Drag::Sensor : Drag::Orbit;
    } else if (event->button() == Qt::MiddleButton || event->button() == Qt::LeftButton) {
        drag_ = Drag::Pan;
    }
    event->accept();
}

void WorldView::mouseMoveEvent(QMouseEvent* event) {
    const auto lock = TryToolkitLock();
    if (!lock.owns_lock()) {
        event->accept();
        return;
    }
    const QPoint position = event->position().toPoint();
    // The delta is in device-independent pixels, matching kOrbitPerPixel.
    const QPoint delta = position - lastMouse_;
    lastMouse_ = position;
    switch (drag_) {
        case Drag::Sensor: {
            SoLocation2Event move;
            SendToScene(move, event->position(), event->modifiers());
            break;
        }
        case Drag::Orbit:
            scene_->Orbit(delta.x() * kOrbitPerPixel, delta.y() * kOrbitPerPixel);
            break;
        case Drag::Pan:
            // Dividing by the height makes a drag across the full height pan by one visible
            // height. y is negated because widget y grows downward.
            if (height() > 0) {
                scene_->Pan(static_cast<float>(delta.x()) / static_cast<float>(height()),
                            -static_cast<float>(delta.y()) / static_cast<float>(height()));
            }
            break;
        case Drag::None:
            break;
    }
    event->accept();
}

void WorldView::mouseReleaseEvent(QMouseEvent* event) {
    const auto lock = TryToolkitLock();
    if (!lock.owns_lock()) {
        drag_ = Drag::None;
        event->accept();
        return;
    }
    // A left release goes to the scene after a sensor or orbit drag, so a grabbing sensor gets its
    // UP event.
    if (event->button() == Qt::LeftButton && drag_ != Drag::Pan) {
        SoMouseButtonEvent release;
        release.setButton(SoMouseButtonEvent::BUTTON1);
        release.setState(SoButtonEvent::UP);
        SendToScene(release, event->position(), event->modifiers());
    }
    drag_ = Drag::None;
    event->accept();
}

void WorldView::wheelEvent(QWheelEvent* event) {
    const auto lock = TryToolkitLock();
    if (!lock.owns_lock()) {
        event->accept();
        return;
    }
    // 120 units make one notch. One notch gives a factor of 0.85 (closer), two give 0.7225, and
    // negative steps give factors above 1 (farther). High-resolution wheels send fractions of a
    // notch.
    const float steps = static_cast<float>(event->angleDelta().y()) / 120.0f;
    if (steps != 0.0f) {
        scene_->Zoom(std::pow(kZoomPerWheelStep, steps));
    }
    event->accept();
}

void WorldView::keyPressEvent(QKeyEvent* event) {
    constexpr float kStep = 0.1f;
    const auto lock = TryToolkitLock();
    if (!lock.owns_lock()) {
        event->accept();  // busy reading a world
        return;
    }
    switch (event->key()) {
        case Qt::Key_Left:
            scene_->Orbit(-kStep, 0);
            break;
        case Qt::Key_Right:
            scene_->Orbit(kStep, 0);
            break;
        case Qt::Key_Up:
            scene_->Orbit(0, -kStep);
            break;
        case Qt::Key_Down:
            scene_->Orbit(0, kStep);
            break;
        case Qt::Key_Plus:
        case Qt::Key_PageUp:
            scene_->Zoom(kZoomPerWheelStep);
            break;
        case Qt::Key_Minus:
        case Qt::Key_PageDown:
            scene_->Zoom(1.0f / kZoomPerWheelStep);
            break;
        // ShowWholeWorld takes the lock again while this handler holds it.
        case Qt::Key_Home:
            ShowWholeWorld();
            break;
        default:
            // Other keys go to the base class and are not accepted here.
            QOpenGLWidget::keyPressEvent(event);
            return;
    }
    event->accept();
}

// With the menu turned off, or no viewpoints, the event goes to the base class. Each action keeps
// its description; for descriptions that repeat, every entry binds the first viewpoint that
// matches.
void WorldView::contextMenuEvent(QContextMenuEvent* event) {
    const std::vector<std::string> descriptions = scene_->ViewpointDescriptions();
    if (!viewpointMenu_ || descriptions.empty()) {
        QOpenGLWidget::contextMenuEvent(event);
        return;
    }
    QMenu menu(this);
    for (const std::string& description : descriptions) {
        const QString text = QString::fromStdString(description);
        menu.addAction(text, this, [this, text] { SetCurrentViewpoint(text); });
    }
    menu.exec(event->globalPos());
}

}  // namespace plotvane
