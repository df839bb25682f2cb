// The on-screen view: loading, viewpoints, series switches, dragging a series and navigating,
// driven as the chart window and the user drive it. Needs an X server (xvfb-run).
#include "viewer/WorldView.h"

#include <gtest/gtest.h>

#include <Inventor/SbLinear.h>
#include <Inventor/VRMLnodes/SoVRMLTransform.h>
#include <Inventor/nodes/SoPerspectiveCamera.h>

#include <QApplication>
#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QWheelEvent>

#include <memory>
#include <string>

#include "tests/viewer/PictureProbe.h"
#include "viewer/WorldScene.h"

namespace plotvane {
namespace {

using testing::CountPixels;
using testing::InkBounds;
using testing::kBlue;
using testing::kMagenta;
using testing::kRed;

// Same path scheme as the scene tests, but as a QString for the view's API.
QString World(const char* name) {
    return QString(PLOTVANE_SOURCE_DIR) + "/tests/viewer/worlds/" + name;
}

// With an empty find the file is copied as it is; otherwise every occurrence is replaced first.
// Fails if the source cannot be read or not every byte is written.
bool CopyWorld(const QString& from, const QString& to, const QByteArray& find = {},
               const QByteArray& replacement = {}) {
    QFile source(from);
    if (!source.open(QIODevice::ReadOnly)) {
        return false;
    }
    QByteArray bytes = source.readAll();
    if (!find.isEmpty()) {
        bytes.replace(find, replacement);
    }
    QFile target(to);
    return target.open(QIODevice::WriteOnly | QIODevice::Truncate) &&
           target.write(bytes) == bytes.size();
}

// Returns (-999, -999, -999) when the node is missing or not a VRML Transform, so comparisons fail
// instead of dereferencing null.
SbVec3f TranslationOf(WorldView& view, const char* transform) {
    SoNode* node = view.Scene().FindNode(transform);
    if (node == nullptr || !node->isOfType(SoVRMLTransform::getClassTypeId())) {
        return SbVec3f(-999, -999, -999);
    }
    return static_cast<SoVRMLTransform*>(node)->translation.getValue();
}

// Pixels that are not the background colour of the picture's top-left corner.
int InkCount(const QImage& image) {
    const QRgb background = image.pixel(0, 0);
    int count = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            count += image.pixel(x, y) != background ? 1 : 0;
        }
    }
    return count;
}

// True when every pixel equals the top-left one, the way an empty view looks.
bool IsUniform(const QImage& image) {
    const QRgb first = image.pixel(0, 0);
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (image.pixel(x, y) != first) {
                return false;
            }
        }
    }
    return true;
}

// A point on the front column of the red series, in the middle of its lowest red row near the
// floor, in widget coordinates; null when there is no such column.
QPoint GripOnFrontSeries(const QImage& picture, qreal ratio) {
    const QRect red = InkBounds(picture, kRed);
    if (red.isNull()) {
        return {};
    }
    // Four rows above the bottom of the red bounds, to stay inside the column rather than on its
    // edge.
    const int row = red.bottom() - 4;
    int left = red.left();
    // If the row holds no red, left passes red.right(), right equals left, and the width check
    // below gives a null point.
    while (left <= red.right() && !testing::Matches(picture.pixel(left, row), kRed)) {
        ++left;
    }
    int right = left;
    while (right + 1 <= red.right() && testing::Matches(picture.pixel(right + 1, row), kRed)) {
        ++right;
    }
    // A run of fewer than five red pixels is too thin to press on reliably.
    if (right - left < 4) {
        return {};
    }
    // The picture is in device pixels; dividing by the ratio gives widget coordinates, e.g. x =
    // 200 at ratio 2 becomes 100.
    return QPoint(static_cast<int>((left + right) / 2 / ratio), static_cast<int>(row / ratio));
}

class WorldViewTest : public ::testing::Test {
  protected:
    // The window must be exposed so the OpenGL context exists before any picture is taken.
    void SetUp() override {
        view = std::make_unique<WorldView>();
        view->resize(320, 240);
        view->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(view.get()));
    }

    // The picture after the view has handled what is pending, as a user would see it.
    QImage Shown() {
        // Pending events, including queued redraws, are handled first so the picture reflects the
        // latest change.
        QCoreApplication::processEvents();
        return view->Picture();
    }

    std::unique_ptr<WorldView> view;
};

TEST_F(WorldViewTest, ShowsTheWorldAtItsLocation) {
    QSignalSpy loaded(view.get(), &WorldView::WorldLoaded);
    view->SetWorldLocation(World("columns.wrl"));
    EXPECT_EQ(view->WorldLocation(), World("columns.wrl"));
    // The signal is emitted once, before SetWorldLocation returns, with true for a successful
    // load.
    ASSERT_EQ(loaded.count(), 1);
    EXPECT_TRUE(loaded.at(0).at(0).toBool());
    const QImage picture = Shown();
    // The picture is in device pixels, so its size is the widget size times the pixel ratio.
    EXPECT_EQ(picture.size(), QSize(320, 240) * view->devicePixelRatio());
    EXPECT_GT(CountPixels(picture, kRed), 200);
    EXPECT_GT(CountPixels(picture, kBlue), 200);
}

TEST_F(WorldViewTest, ViewpointAndSeriesSwitchTakeEffectAtOnce) {
    view->SetWorldLocation(World("columns.wrl"));
    const QImage opening = Shown();
    view->SetCurrentViewpoint("Front view");
    const QImage front = Shown();
    EXPECT_NE(front, opening);
    view->SetCurrentViewpoint("No such view");
    EXPECT_EQ(Shown(), front);

    // The chart window's calling order: take the scripting object, then find, take, send.
    const WorldScript script = view->Scripting();
    const WorldInput choice = script.FindNode("ShapeSwitch1").FindInput("whichChoice");
    // Waiting for a swapped frame, up to 2000 ms, shows that sending a value triggers a redraw
    // without any explicit call.
    QSignalSpy drawn(view.get(), &QOpenGLWidget::frameSwapped);
    ASSERT_TRUE(choice.Send(0));
    EXPECT_TRUE(drawn.wait(2000)) << "the view did not redraw by itself";
    EXPECT_EQ(CountPixels(Shown(), kRed), 0);
    ASSERT_TRUE(choice.Send(1));
    EXPECT_EQ(Shown(), front);
}

TEST_F(WorldViewTest, DraggingASeriesMovesItAlongXOnly) {
    view->SetWorldLocation(World("columns.wrl"));
    view->SetCurrentViewpoint("Front view");
    const QImage before = Shown();
    const QRect red = InkBounds(before, kRed);
    ASSERT_FALSE(red.isNull());
    const SbVec3f start = TranslationOf(*view, "Transform1");
    const SbVec3f otherStart = TranslationOf(*view, "Transform2");

    const QPoint grip = GripOnFrontSeries(before, view->devicePixelRatio());
    ASSERT_FALSE(grip.isNull());
    QTest::mousePress(view.get(), Qt::LeftButton, {}, grip);
    for (int step = 1; step <= 4; ++step) {
        // Each step also moves upward, so the drag has a vertical part that must not move the
        // series in y or z.
        QTest::mouseMove(view.get(), grip + QPoint(10 * step, -8 * step));
    }
    // The release is at the same spot as the last move, (40, -32) from the grip.
    QTest::mouseRelease(view.get(), Qt::LeftButton, {}, grip + QPoint(40, -32));

    const SbVec3f end = TranslationOf(*view, "Transform1");
    // The dragged series must move more than half a unit along x; the other series must stay where
    // it was.
    EXPECT_GT(end[0], start[0] + 0.5f);
    EXPECT_FLOAT_EQ(end[1], start[1]);
    EXPECT_FLOAT_EQ(end[2], start[2]);
    EXPECT_EQ(TranslationOf(*view, "Transform2"), otherStart);
    // The camera did not move: only the series did.
    SbVec3f direction;
    view->Scene().Camera()->orientation.getValue().multVec(SbVec3f(0, 0, -1), direction);
    EXPECT_NEAR(direction[2], -1.0f, 1e-5f);
    // The red ink's left edge must move more than 10 pixels right.
    EXPECT_GT(InkBounds(Shown(), kRed).left(), red.left() + 10);
}

TEST_F(WorldViewTest, LoadingDuringADragEndsTheDrag) {
    view->SetWorldLocation(World("columns.wrl"));
    view->SetCurrentViewpoint("Front view");
    const QPoint grip = GripOnFrontSeries(Shown(), view->devicePixelRatio());
    ASSERT_FALSE(grip.isNull());
    QTest::mousePress(view.get(), Qt::LeftButton, {}, grip);
    QTest::mouseMove(view.get(), grip + QPoint(10, 0));

    // Reloading while the button is still down replaces the world that held the dragged sensor.
    view->Reload();  // the world that held the dragged sensor is gone
    view->SetCurrentViewpoint("Front view");
    // Read after the reload so the comparison is against the new world's transform.
    const SbVec3f start = TranslationOf(*view, "Transform1");
    QTest::mouseMove(view.get(), grip + QPoint(40, 0));
    QTest::mouseRelease(view.get(), Qt::LeftButton, {}, grip + QPoint(40, 0));
    EXPECT_EQ(TranslationOf(*view, "Transform1"), start);
}

TEST_F(WorldViewTest, DraggingBesideTheSeriesTurnsTheCamera) {
    view->SetWorldLocation(World("columns.wrl"));
    view->SetCurrentViewpoint("Front view");
    const QImage before = Shown();
    const SbVec3f start = TranslationOf(*view, "Transform1");

    // Pressing at (5, 5) hits background, so the drag turns the camera instead of moving a series.
    const QPoint corner(5, 5);  // background
    QTest::mousePress(view.get(), Qt::LeftButton, {}, corner);
    QTest::mouseMove(view.get(), corner + QPoint(30, 0));
    QTest::mouseMove(view.get(), corner + QPoint(60, 0));
    QTest::mouseRelease(view.get(), Qt::LeftButton, {}, corner + QPoint(60, 0));

    EXPECT_EQ(TranslationOf(*view, "Transform1"), start);
    EXPECT_NE(Shown(), before);
    SbVec3f direction;
    view->Scene().Camera()->orientation.getValue().multVec(SbVec3f(0, 0, -1), direction);
    // After the horizontal drag the viewing direction must have an x part above 0.3 in size.
    EXPECT_GT(std::abs(direction[0]), 0.3f);
}

TEST_F(WorldViewTest, WheelZoomsIn) {
    view->SetWorldLocation(World("columns.wrl"));
    view->SetCurrentViewpoint("Front view");
    const int before = InkCount(Shown());
    // An angle delta of 240 is two notches of 120 each; there is no pixel delta.
    QWheelEvent wheel(QPointF(160, 120), view->mapToGlobal(QPointF(160, 120)), QPoint(),
                      QPoint(0, 240), Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(view.get(), &wheel);
    // One wheel event must grow the covered pixels by more than 30 percent.
    EXPECT_GT(InkCount(Shown()), before * 1.3);
}

TEST_F(WorldViewTest, ReloadShowsTheRewrittenFile) {
    QTemporaryDir folder;
    const QString path = folder.filePath("chart.wrl");
    ASSERT_TRUE(CopyWorld(World("columns.wrl"), path));
    view->SetWorldLocation(path);
    EXPECT_EQ(CountPixels(Shown(), kMagenta), 0);

    // Every red material becomes magenta; Reload must read the rewritten file.
    ASSERT_TRUE(CopyWorld(World("columns.wrl"), path, "diffuseColor 1 0 0", "diffuseColor 1 0 1"));
    view->Reload();
    EXPECT_EQ(CountPixels(Shown(), kRed), 0);
    EXPECT_GT(CountPixels(Shown(), kMagenta), 200);
}

TEST_F(WorldViewTest, LoadingAgainStartsAtTheFirstViewpointUnlessTheViewIsKept) {
    // Without keeping, a reload returns to the first viewpoint and differs from the top view; with
    // keeping it stays on the top view.
    const struct {
        bool keep;
        bool sameAsTopView;
    } cases[] = {{false, false}, {true, true}};
    for (const auto& option : cases) {
        SCOPED_TRACE(option.keep ? "view kept" : "view not kept");
        view->SetKeepViewOnReload(option.keep);
        view->SetWorldLocation(World("columns.wrl"));
        view->SetCurrentViewpoint("Top view");
        const QImage top = Shown();
        view->Reload();
        EXPECT_EQ(Shown() == top, option.sameAsTopView);
        // The top view is bound again because in the not-kept case the reload moved the camera
        // away.
        view->SetCurrentViewpoint("Top view");
        // Setting the same location again counts as loading again and follows the same keep rule
        // as Reload.
        view->SetWorldLocation(World("columns.wrl"));
        EXPECT_EQ(Shown() == top, option.sameAsTopView);
    }
}

TEST_F(WorldViewTest, MovingToAnotherWindowKeepsDrawing) {
    view->SetWorldLocation(World("columns.wrl"));
    view->SetCurrentViewpoint("Front view");
    const QImage before = Shown();

    // A new top-level window means a new OpenGL context: the toolkit's caches of the old one
    // must not be used there.
    QWidget window;
    window.resize(320, 240);
    view->setParent(&window);
    view->move(0, 0);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    EXPECT_EQ(Shown(), before);
    // Qt deletes a widget's children when the parent is destroyed; detaching the view first keeps
    // the window's destructor from deleting a view the unique_ptr also deletes.
    view->setParent(nullptr);  // the fixture still owns the view
}

TEST_F(WorldViewTest, WorldThatFailsToLoadLeavesTheViewEmpty) {
    view->SetWorldLocation(World("columns.wrl"));
    // Taken while the good world is loaded, then used after the failed load.
    const WorldScript script = view->Scripting();
    QSignalSpy loaded(view.get(), &WorldView::WorldLoaded);

    view->SetWorldLocation(World("broken.wrl"));
    // The location is updated even when loading fails, and WorldLoaded carries false.
    EXPECT_EQ(view->WorldLocation(), World("broken.wrl"));
    ASSERT_EQ(loaded.count(), 1);
    EXPECT_FALSE(loaded.at(0).at(0).toBool());
    EXPECT_TRUE(IsUniform(Shown()));
    // Binding a viewpoint on an empty view must not draw anything.
    view->SetCurrentViewpoint("Front view");
    EXPECT_FALSE(script.FindNode("ShapeSwitch1").FindInput("whichChoice").Send(0));
    view->Reload();
    EXPECT_TRUE(IsUniform(Shown()));

    // A good world afterwards shows again.
    view->SetWorldLocation(World("columns.wrl"));
    EXPECT_GT(CountPixels(Shown(), kRed), 200);
}

}  // namespace
}  // namespace plotvane

int main(int argc, char** argv) {
    // Called before the application object is constructed.
    plotvane::WorldView::PrepareSurfaceFormat();
    QApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
