// The viewer's scene without a window: loading worlds, viewpoints, series switches, the
// corrections of texts and billboards, and navigation, all checked on drawn pictures.
#include "viewer/WorldScene.h"

#include <gtest/gtest.h>

#include <Inventor/SbLinear.h>
#include <Inventor/nodes/SoNode.h>
#include <Inventor/nodes/SoPerspectiveCamera.h>

#include <QFile>
#include <QTemporaryDir>

#include <memory>
#include <string>
#include <vector>

#include "tests/viewer/PictureProbe.h"
#include "viewer/WorldPicture.h"
#include "viewer/WorldScript.h"

namespace plotvane {
namespace {

using testing::CountPixels;
using testing::Hue;
using testing::InkBounds;
using testing::kBlue;
using testing::kCyan;
using testing::kGreen;
using testing::kMagenta;
using testing::kRed;

// Joins the source folder from PLOTVANE_SOURCE_DIR with the test worlds folder; an empty name
// gives the folder itself, which the unreadable-world test loads as its "a folder" case.
std::string World(const std::string& name) {
    return std::string(PLOTVANE_SOURCE_DIR) + "/tests/viewer/worlds/" + name;
}

// Gives an empty array when the file cannot be opened, so a failed read looks the same as an empty
// file.
QByteArray ReadAll(const std::string& path) {
    QFile file(QString::fromStdString(path));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Truncates first, so a shorter rewrite leaves nothing of the old contents behind; true only when
// every byte was written.
bool WriteAll(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) &&
           file.write(bytes) == bytes.size();
}

// Pixels that are not the background colour of the picture's top-left corner.
int InkCount(const QImage& image) {
    // The corner pixel is taken as background, which assumes no drawn geometry covers it; a
    // uniform picture therefore counts 0, as the unreadable-world test expects.
    const QRgb background = image.pixel(0, 0);
    int count = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            count += image.pixel(x, y) != background ? 1 : 0;
        }
    }
    return count;
}

// Each test gets a fresh scene and a scripting object built on it. The scene is declared before
// the script, so it is already constructed when the script's initializer reads it.
class WorldSceneTest : public ::testing::Test {
  protected:
    // A fixed 320 by 240 size lets pictures from the same test be compared pixel for pixel with
    // ==.
    QImage Draw() { return RenderScene(*scene, 320, 240); }

    std::shared_ptr<WorldScene> scene = std::make_shared<WorldScene>();
    // The script gets its own copy of the shared pointer; one test resets the fixture's pointer
    // and expects the script to report no nodes afterwards.
    WorldScript script{scene};
};

TEST_F(WorldSceneTest, ListsTheViewpointsInFileOrderAndOpensWithTheFirst) {
    ASSERT_TRUE(scene->Load(World("columns.wrl"))) << scene->LastError();
    // Vector equality checks both the count (fourteen) and the order, so a reordered or missing
    // viewpoint fails.
    const std::vector<std::string> expected = {"Top front right view",
                                               "Front view",
                                               "Front right view",
                                               "Right view",
                                               "Front left view",
                                               "Left view",
                                               "Back view",
                                               "Top front view",
                                               "Top right view",
                                               "Top front left view",
                                               "Top left view",
                                               "Top back view",
                                               "Top view",
                                               "Bottom view"};
    EXPECT_EQ(scene->ViewpointDescriptions(), expected);

    // Binding the first listed viewpoint must reproduce the picture taken right after loading,
    // which shows that loading binds that viewpoint.
    const QImage opening = Draw();
    ASSERT_TRUE(scene->BindViewpoint("Top front right view"));
    EXPECT_EQ(Draw(), opening);
}

TEST_F(WorldSceneTest, EveryViewpointShowsTheChartFromItsOwnPlace) {
    ASSERT_TRUE(scene->Load(World("columns.wrl")));
    std::vector<QImage> pictures;
    for (const std::string& description : scene->ViewpointDescriptions()) {
        ASSERT_TRUE(scene->BindViewpoint(description)) << description;
        pictures.push_back(Draw());
        // Red and blue together must cover more than 200 pixels, so no viewpoint may look past the
        // chart.
        EXPECT_GT(CountPixels(pictures.back(), kRed) + CountPixels(pictures.back(), kBlue), 200)
            << description << " does not show the columns";
    }
    // Every pair is compared, 91 pairs for fourteen viewpoints; the message numbers them from 1 to
    // match the list order.
    for (std::size_t i = 0; i < pictures.size(); ++i) {
        for (std::size_t j = i + 1; j < pictures.size(); ++j) {
            EXPECT_NE(pictures[i], pictures[j]) << "viewpoints " << i + 1 << " and " << j + 1;
        }
    }
}

TEST_F(WorldSceneTest, FrontViewLooksAlongMinusZ) {
    ASSERT_TRUE(scene->Load(World("columns.wrl")));
    ASSERT_TRUE(scene->BindViewpoint("Front view"));
    SbVec3f direction;
    // An Inventor camera looks along its local -Z, so turning (0, 0, -1) by the orientation gives
    // the world viewing direction.
    scene->Camera()->orientation.getValue().multVec(SbVec3f(0, 0, -1), direction);
    EXPECT_NEAR(direction[0], 0.0f, 1e-5f);
    EXPECT_NEAR(direction[1], 0.0f, 1e-5f);
    EXPECT_NEAR(direction[2], -1.0f, 1e-5f);
    // The position is compared exactly, not within a tolerance.
    EXPECT_EQ(scene->Camera()->position.getValue(), SbVec3f(5, 3, 18));

    // The red series stands in front of the blue one: seen from the front it hides part of it.
    const QImage front = Draw();
    ASSERT_TRUE(scene->BindViewpoint("Back view"));
    const QImage back = Draw();
    EXPECT_GT(CountPixels(front, kRed), CountPixels(back, kRed));
    EXPECT_LT(CountPixels(front, kBlue), CountPixels(back, kBlue));
}

TEST_F(WorldSceneTest, WorldWithoutViewpointsIsShownWhole) {
    QTemporaryDir folder;
    const QString path = folder.filePath("box.wrl");
    // The world uses CRLF line endings and places the box far from the origin, so the scene must
    // find it without any viewpoint.
    ASSERT_TRUE(WriteAll(path,
                         "#VRML V2.0 utf8\r\nTransform { translation 40 -7 -90 children Shape {\r\n"
                         "  appearance Appearance { material Material { diffuseColor 1 0 0 } }\r\n"
                         "  geometry Box { size 4 2 3 } } }\r\n"));
    ASSERT_TRUE(scene->Load(path.toStdString()));
    EXPECT_TRUE(scene->ViewpointDescriptions().empty());
    const QRect box = InkBounds(Draw(), kRed);
    ASSERT_FALSE(box.isNull());
    EXPECT_GT(box.width(), 100);
    // adjusted(-1, -1, 1, 1) grows the red bounds by one pixel on each side, so the check fails if
    // the box touches any edge of the picture, e.g. a box starting at x = 0 grows to x = -1.
    EXPECT_TRUE(QRect(0, 0, 320, 240).contains(box.adjusted(-1, -1, 1, 1)));
}

TEST_F(WorldSceneTest, UnknownViewpointLeavesTheCameraWhereItWas) {
    ASSERT_TRUE(scene->Load(World("columns.wrl")));
    ASSERT_TRUE(scene->BindViewpoint("Left view"));
    const QImage left = Draw();
    // Matching is exact: an empty name, a different case, a trailing space and an unknown name are
    // all refused.
    for (const char* description : {"", "left view", "Left view ", "Side view"}) {
        EXPECT_FALSE(scene->BindViewpoint(description)) << description;
    }
    // Refused binds must leave the picture identical to the one before them.
    EXPECT_EQ(Draw(), left);
}

TEST_F(WorldSceneTest, SeriesSwitchHidesAndShowsTheSeries) {
    ASSERT_TRUE(scene->Load(World("columns.wrl")));
    ASSERT_TRUE(scene->BindViewpoint("Front view"));
    const QImage shown = Draw();
    ASSERT_GT(CountPixels(shown, kRed), 500);

    const WorldInput choice = script.FindNode("ShapeSwitch1").FindInput("whichChoice");
    // In this world choice 0 hides the red series and choice 1 shows it, as the pixel counts
    // around it check.
    ASSERT_TRUE(choice.Send(0));
    const QImage hidden = Draw();
    EXPECT_EQ(CountPixels(hidden, kRed), 0);
    // The blue series behind it now shows where the red columns covered it.
    EXPECT_GT(CountPixels(hidden, kBlue), CountPixels(shown, kBlue));

    ASSERT_TRUE(choice.Send(1));
    // Sending 1 must restore the exact earlier picture, not just some red.
    EXPECT_EQ(Draw(), shown);
}

TEST_F(WorldSceneTest, ScriptingFindsNodesAndIntegerInputsOnly) {
    ASSERT_TRUE(scene->Load(World("columns.wrl")));
    const WorldNode series = script.FindNode("ShapeSwitch2");
    ASSERT_TRUE(series.IsValid());
    EXPECT_TRUE(series.FindInput("whichChoice").IsValid());
    // Both the field name and its set_ event name are accepted as inputs.
    EXPECT_TRUE(series.FindInput("set_whichChoice").IsValid());
    EXPECT_FALSE(series.FindInput("choice").IsValid());
    EXPECT_FALSE(series.FindInput("nonsense").IsValid());
    // There is no node of this name in columns.wrl.
    EXPECT_FALSE(script.FindNode("ShapeSwitch3").IsValid());
    EXPECT_FALSE(script.FindNode("").IsValid());
    // Names inside shapes are found as the nodes they name.
    for (const char* name : {"Series2Material", "Series1DP3Coord"}) {
        // The scene's own lookup returns raw Inventor nodes, including named nodes inside shapes,
        // which the scripting lookup does not cover here.
        SoNode* node = scene->FindNode(name);
        ASSERT_NE(node, nullptr) << name;
        EXPECT_EQ(node->getName(), SbName(name));
    }

    // Empty handles do nothing and say so.
    EXPECT_FALSE(script.FindNode("ShapeSwitch3").FindInput("whichChoice").Send(0));
    EXPECT_FALSE(WorldInput().Send(0));
}

TEST_F(WorldSceneTest, ScriptingObjectAnswersForTheWorldLoadedNow) {
    ASSERT_TRUE(scene->Load(World("columns.wrl")));
    ASSERT_TRUE(scene->BindViewpoint("Front view"));
    // The handle is taken from the first load and kept across the two loads that follow.
    const WorldInput oldChoice = script.FindNode("ShapeSwitch1").FindInput("whichChoice");

    // A world without series switches: the earlier world's node, still held, must not answer.
    ASSERT_TRUE(scene->Load(World("fonts.wrl")));
    EXPECT_FALSE(script.FindNode("ShapeSwitch1").IsValid());

    ASSERT_TRUE(scene->Load(World("columns.wrl")));
    ASSERT_TRUE(scene->BindViewpoint("Front view"));
    // The handle still reaches the node of the first world, so Send succeeds, but that node is no
    // longer drawn and the red stays.
    EXPECT_TRUE(oldChoice.Send(0));  // the old node takes the value but is not shown any more
    EXPECT_GT(CountPixels(Draw(), kRed), 0);
    // A handle looked up after the reload is needed to change what is shown.
    ASSERT_TRUE(script.FindNode("ShapeSwitch1").FindInput("whichChoice").Send(0));
    EXPECT_EQ(CountPixels(Draw(), kRed), 0);

    // The scripting object may outlive its scene.
    scene.reset();
    EXPECT_FALSE(script.FindNode("ShapeSwitch1").IsValid());
}

TEST_F(WorldSceneTest, LoadingAgainShowsTheRewrittenFile) {
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QString path = folder.filePath("chart.wrl");
    // Works on a copy in a temporary folder so the world can be rewritten between loads.
    QByteArray world = ReadAll(World("columns.wrl"));
    ASSERT_TRUE(WriteAll(path, world));
    ASSERT_TRUE(scene->Load(path.toStdString()));
    EXPECT_GT(CountPixels(Draw(), kRed), 0);
    EXPECT_EQ(CountPixels(Draw(), kMagenta), 0);

    // QByteArray::replace changes every occurrence, turning each red material into magenta.
    world.replace("diffuseColor 1 0 0", "diffuseColor 1 0 1");
    ASSERT_TRUE(WriteAll(path, world));
    // The same path is loaded again; the pictures show the file was read anew.
    ASSERT_TRUE(scene->Load(path.toStdString()));
    EXPECT_EQ(CountPixels(Draw(), kRed), 0);
    EXPECT_GT(CountPixels(Draw(), kMagenta), 0);
}

TEST_F(WorldSceneTest, UnreadableWorldLeavesTheSceneEmpty) {
    QTemporaryDir folder;
    const QString notVrml = folder.filePath("data.wrl");
    ASSERT_TRUE(WriteAll(notVrml, "Month,Sales\r\nJan,12\r\n"));
    // World("") names the worlds folder, so one case loads a directory.
    const struct {
        const char* what;
        std::string path;
    } cases[] = {
        {"syntax error", World("broken.wrl")},
        {"missing file", World("no-such-world.wrl")},
        {"not a world", notVrml.toStdString()},
        {"a folder", World("")},
    };
    for (const auto& bad : cases) {
        SCOPED_TRACE(bad.what);
        // A good world is loaded before each bad case, so each case checks that failure empties a
        // filled scene rather than one that was already empty.
        ASSERT_TRUE(scene->Load(World("columns.wrl")));
        EXPECT_FALSE(scene->Load(bad.path));
        EXPECT_TRUE(scene->IsEmpty());
        EXPECT_FALSE(scene->LastError().empty());
        EXPECT_TRUE(scene->ViewpointDescriptions().empty());
        EXPECT_FALSE(scene->BindViewpoint("Front view"));
        EXPECT_FALSE(script.FindNode("ShapeSwitch1").IsValid());
        // InkCount 0 means every pixel matches the top-left one: nothing is drawn.
        EXPECT_EQ(InkCount(Draw()), 0);
    }
}

TEST_F(WorldSceneTest, TextsUseTheFamilyAndStyleOfTheirFontStyle) {
    ASSERT_TRUE(scene->Load(World("fonts.wrl")));
    const QImage picture = Draw();
    // "iiiiiiii": narrow letters in the proportional family, full cells in the typewriter one.
    const QRect sans = InkBounds(picture, kRed);
    const QRect typewriter = InkBounds(picture, kGreen);
    ASSERT_FALSE(sans.isNull());
    ASSERT_FALSE(typewriter.isNull());
    // Eight narrow letters in a monospaced font take full cells, so that text must be more than
    // 1.6 times as wide as the proportional one.
    EXPECT_GT(typewriter.width(), 1.6 * sans.width());
    // "Sales" plain and bold.
    EXPECT_GT(CountPixels(picture, kMagenta), 1.15 * CountPixels(picture, kBlue));
    // Non-ASCII text written as UTF-8.
    EXPECT_GT(CountPixels(picture, kCyan), 100);
}

// A title or series name in Chinese, Japanese or Korean is drawn in a font that has its
// characters, as fully as a Latin text beside it, whatever family its FontStyle names.
TEST_F(WorldSceneTest, TextsInChineseJapaneseAndKoreanAreDrawn) {
    ASSERT_TRUE(scene->Load(World("cjk.wrl"))) << scene->LastError();
    const QImage picture = Draw();
    // The Latin text is the yardstick: each CJK text must cover at least half as many pixels.
    const int latin = CountPixels(picture, kMagenta);  // "Sales é"
    ASSERT_GT(latin, 100);
    const struct {
        const char* family;
        Hue hue;
    } cases[] = {
        {"SERIF, Chinese", kRed}, {"SANS BOLD, Japanese", kGreen}, {"TYPEWRITER, Korean", kBlue}};
    for (const auto& text : cases) {
        SCOPED_TRACE(text.family);
        EXPECT_GT(CountPixels(picture, text.hue), latin / 2);
    }
}

TEST_F(WorldSceneTest, MultiLineTextsKeepTheirFirstLineOnTop) {
    ASSERT_TRUE(scene->Load(World("lines.wrl")));
    const QImage picture = Draw();
    // Every text is the wide line "WWWWW" over the narrow "i", justified differently.
    const struct {
        const char* justify;
        Hue hue;
    } cases[] = {
        {"MIDDLE", kRed}, {"END", kGreen}, {"MIDDLE, END", kBlue}, {"BEGIN, MIDDLE", kMagenta}};
    for (const auto& text : cases) {
        SCOPED_TRACE(text.justify);
        const QRect bounds = InkBounds(picture, text.hue);
        ASSERT_FALSE(bounds.isNull());
        QRect upper = bounds;
        // The upper half includes the centre row and the lower half starts one row below it, so no
        // row is counted twice.
        upper.setBottom(bounds.center().y());
        QRect lower = bounds;
        lower.setTop(bounds.center().y() + 1);
        // With the wide line on top, the upper half must hold more than twice the pixels of the
        // lower half.
        EXPECT_GT(CountPixels(picture, text.hue, upper), 2 * CountPixels(picture, text.hue, lower));
    }
}

TEST_F(WorldSceneTest, XAxisBillboardsShowTheirLabelsUpright) {
    ASSERT_TRUE(scene->Load(World("billboard.wrl")));
    for (const std::string& description : scene->ViewpointDescriptions()) {
        SCOPED_TRACE(description);
        ASSERT_TRUE(scene->BindViewpoint(description));
        const QImage picture = Draw();
        // "Label" turning about +x in red, about -x in blue: wide, and not upside down: the
        // small letters in the middle sit on the baseline, in the lower half.
        for (const Hue hue : {kRed, kBlue}) {
            const QRect label = InkBounds(picture, hue);
            ASSERT_FALSE(label.isNull());
            EXPECT_GT(label.width(), 2 * label.height());
            // A fifth is trimmed off each side: a label 100 pixels wide starting at x = 0 leaves
            // columns 20 to 79.
            const QRect middle = label.adjusted(label.width() / 5, 0, -label.width() / 5, 0);
            QRect upper = middle;
            upper.setBottom(middle.center().y());
            QRect lower = middle;
            lower.setTop(middle.center().y() + 1);
            // The lower half must hold more than one and a half times the upper half; 3 * upper /
            // 2 is integer division.
            EXPECT_GT(CountPixels(picture, hue, lower), 3 * CountPixels(picture, hue, upper) / 2);
        }
    }
}

TEST_F(WorldSceneTest, NavigationMovesTheCameraAroundTheChart) {
    ASSERT_TRUE(scene->Load(World("columns.wrl")));
    ASSERT_TRUE(scene->BindViewpoint("Front view"));
    const QImage front = Draw();

    scene->Zoom(0.5f);
    // Zooming in must more than double the pixels covered by the chart.
    EXPECT_GT(InkCount(Draw()), InkCount(front) * 2);

    // Rebinding resets the camera, so the pan starts from the front view and the front picture can
    // serve as its baseline.
    ASSERT_TRUE(scene->BindViewpoint("Front view"));
    // The title in the middle: panning to the right moves it right by a tenth of the height.
    const QRect before = InkBounds(front, kGreen);
    scene->Pan(0.1f, 0.0f);
    const QRect after = InkBounds(Draw(), kGreen);
    // The title must move more than 10 pixels right and stay within 2 pixels vertically.
    EXPECT_GT(after.center().x() - before.center().x(), 10);
    EXPECT_NEAR(after.center().y(), before.center().y(), 2);

    // A half turn round the chart looks at it from behind; a full turn comes back.
    ASSERT_TRUE(scene->BindViewpoint("Front view"));
    // Each call turns half way round; two calls should bring the camera back.
    scene->Orbit(static_cast<float>(M_PI), 0.0f);
    const QImage turned = Draw();
    EXPECT_NE(turned, front);
    EXPECT_GT(CountPixels(turned, kBlue), CountPixels(front, kBlue));
    scene->Orbit(static_cast<float>(M_PI), 0.0f);
    const QImage around = Draw();
    // The full turn may differ by less than 2 percent of the front picture's ink, e.g. under 100
    // pixels when the front view covers 5000.
    EXPECT_LT(std::abs(InkCount(around) - InkCount(front)), InkCount(front) / 50);
}

}  // namespace
}  // namespace plotvane
