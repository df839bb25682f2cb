/*
 * Unit tests for the writer and the smallest nodes. VrmlWriter is checked for its line format,
 * number formatting, refusal of non-finite values, keeping of the first error, block storage and
 * moves. Colour conversion, Euler rotation and text-size estimates are checked by their numbers.
 * Transform, PlaneSensor and Background are exported and compared with whole expected texts built
 * by Lines, with MarkerNode as a child that writes one known line.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <initializer_list>
#include <limits>
#include <memory>
#include <string>
#include <string_view>

#include "vrml/Background.h"
#include "vrml/PlaneSensor.h"
#include "vrml/SFRotation.h"
#include "vrml/Transform.h"
#include "vrml/VRMLDef.h"
#include "vrml/VrmlWriter.h"

namespace plotvane {
namespace {

// The given lines, each closed by CR LF.
std::string Lines(std::initializer_list<const char*> lines) {
    std::string text;
    for (const char* line : lines) {
        text += line;
        text += "\r\n";
    }
    return text;
}

// A child that writes one recognisable line.
class MarkerNode : public VrmlNode {
  public:
    explicit MarkerNode(std::string text) : text_(std::move(text)) {}
    // Writing at indent 0 shows in the expected text that a parent adds no indent to its
    // children's lines.
    void Export(VrmlWriter& out) const override { out.Line(0, text_); }

  private:
    std::string text_;
};

TEST(VrmlWriterTest, LinesEndWithCrLfAndIndentWithBlanks) {
    VrmlWriter out;
    // The float 0.1f comes out as 0.1 rather than at double precision, and Quoted escapes the
    // inner quote.
    out.Line(6, "a ", 2.5, " ", -3, " ", 0.1f, " ", Quoted{"x\"y"});
    out.EmptyLine();
    // Minus zero is written as 0, 1e-5 as 1E-05, and 128/255 to 15 significant digits.
    out.Line(9, SFVec3f(1, -0.0, 1e-5), " | ", RGBTriple{1, 0, 128.0 / 255.0});
    EXPECT_EQ(out.Text(),
              "      a 2.5 -3 0.1 \"x\\\"y\"\r\n\r\n         1 0 1E-05 | 1 0 "
              "0.501960784313725\r\n");
    EXPECT_FALSE(out.Failed());
}

TEST(VrmlWriterTest, NonFiniteNumberFailsTheExportAndIsNotWritten) {
    const double values[] = {std::numeric_limits<double>::infinity(),
                             -std::numeric_limits<double>::infinity(), std::nan("")};
    // Both infinities and NaN are tried, each as a double and as a float.
    for (double value : values) {
        VrmlWriter out;
        out.Line(0, "x ", value);
        out.Line(0, "y ", static_cast<float>(value));
        EXPECT_TRUE(out.Failed());
        EXPECT_FALSE(out.Error().empty());
        // No such value leaves any trace in the text.
        EXPECT_EQ(out.Text().find("inf"), std::string::npos);
        EXPECT_EQ(out.Text().find("nan"), std::string::npos);
    }
}

TEST(VrmlWriterTest, FirstFailureReasonIsKept) {
    VrmlWriter out;
    out.Fail("first");
    out.Fail("second");
    EXPECT_TRUE(out.Failed());
    // A later Fail does not replace the first reason.
    EXPECT_EQ(out.Error(), "first");
}

// Worlds run to megabytes, kept in blocks: texts that straddle a block's end, one longer than
// any block, direct writes and blank runs must all come out in order, whole.
TEST(VrmlWriterTest, LongTextComesOutWholeAndInOrderAcrossBlocks) {
    VrmlWriter out;
    std::string expected;
    const std::string huge(3'000'000, 'h');
    for (int k = 0; k < 40'000; ++k) {
        const std::string number = std::to_string(k);
        // Indents cycle from 0 to 18 blanks.
        out.Line(k % 19, "line ", k);
        expected += std::string(static_cast<std::size_t>(k % 19), ' ') + "line " + number + "\r\n";
        if (k % 997 == 0) {
            // Room asks for 200 bytes, but only the 150 filled are committed, so only those count
            // in Size and in the text.
            char* at = out.Room(200);
            std::memset(at, 'r', 150);
            out.Commit(at + 150);
            expected += std::string(150, 'r');
        }
        if (k == 20'000) {
            out.Put(huge);
            expected += huge;
        }
    }
    ASSERT_EQ(out.Size(), expected.size());
    std::string joined;
    for (const std::string_view piece : out.Pieces()) {
        EXPECT_FALSE(piece.empty());
        joined += piece;
    }
    // Pieces, Text and TakeText must all give the same bytes.
    EXPECT_TRUE(joined == expected);
    EXPECT_TRUE(out.Text() == expected);
    EXPECT_TRUE(out.TakeText() == expected);
    // TakeText empties the writer.
    EXPECT_EQ(out.Size(), 0u);
}

TEST(VrmlWriterTest, EmptyWriterHasNoPieces) {
    VrmlWriter out;
    EXPECT_TRUE(out.Pieces().empty());
    EXPECT_EQ(out.Text(), "");
    // Committing at the start of the room adds nothing, and no empty piece appears.
    out.Commit(out.Room(64));
    EXPECT_TRUE(out.Pieces().empty());
}

// The text goes with the move; the writer left behind starts afresh in blocks of its own.
TEST(VrmlWriterTest, MovedFromWriterIsEmptyAndWritable) {
    VrmlWriter out;
    out.Line(0, "first");
    out.Fail("why");
    VrmlWriter moved(std::move(out));
    out.Line(0, "again");  // NOLINT(bugprone-use-after-move): moved-from writers are reusable
    moved.Line(0, "second");
    EXPECT_EQ(moved.Text(), "first\r\nsecond\r\n");
    // The failure and its reason move with the text, and the writer left behind is no longer
    // failed.
    EXPECT_EQ(moved.Error(), "why");
    EXPECT_EQ(out.Text(), "again\r\n");
    EXPECT_FALSE(out.Failed());
}

TEST(ColorTest, ColorToRgbComponents) {
    const struct {
        std::int32_t color;
        const char* written;
    } cases[] = {
        {255, "1 0 0"},
        {16711680, "0 0 1"},
        {32768, "0 0.501960784313725 0"},
        {0, "0 0 0"},
        {16777215, "1 1 1"},
        {0x01FF0080, "0.501960784313725 0 1"},  // bits above 24 are ignored
    };
    for (const auto& c : cases) {
        VrmlWriter out;
        out.Put(ColorToRGB(c.color));
        EXPECT_EQ(out.Text(), c.written) << "colour " << c.color;
    }
}

TEST(ColorTest, RgbToColorRoundsHalfToEvenAndRoundTrips) {
    for (std::int32_t color : {0, 255, 32768, 16711680, 16777215, 0x123456, 0x7F8081}) {
        // Each colour survives the round trip through three components.
        EXPECT_EQ(RGBToColor(ColorToRGB(color)), color);
    }
    // 127.5 and 126.5 go to the even neighbours 128 and 126.
    EXPECT_EQ(RGBToColor({127.5 / 255, 126.5 / 255, 0}), 126 * 256 + 128);
    // Components are clamped to 0 to 1 and NaN gives 0: red 0, green 255 and blue 0 make 255 *
    // 256.
    EXPECT_EQ(RGBToColor({-0.5, 2.0, std::nan("")}), 255 * 256);
}

TEST(SFRotationTest, EulerZeroGivesNullAxisAndClampedAngle) {
    SFRotation r;
    r.SetEulerValues(0, 0, 0);
    EXPECT_EQ(r.X(), 0);
    EXPECT_EQ(r.Y(), 0);
    EXPECT_EQ(r.Z(), 0);
    // For a zero turn the axis is all zero and the angle is not 0 but 2 * acos(0.999), about
    // 0.089.
    EXPECT_NEAR(r.Angle(), 2 * std::acos(0.999), 1e-12);
}

TEST(SFRotationTest, PurePitchTurnsAboutY) {
    // The first argument turns about X and the second about Y: the Y axis takes the sign of the
    // pitch and the angle its size, near plus or minus pi and at 1e-3 as well.
    for (float pitch : {0.5f, -0.5f, 1.579f, -1.579f, 3.14f, -3.14f, 1e-3f}) {
        SFRotation r;
        r.SetEulerValues(0, pitch, 0);
        EXPECT_NEAR(r.X(), 0, 1e-12) << pitch;
        EXPECT_NEAR(r.Y(), pitch > 0 ? 1 : -1, 1e-9) << pitch;
        EXPECT_NEAR(r.Z(), 0, 1e-12) << pitch;
        EXPECT_NEAR(r.Angle(), std::fabs(pitch), 1e-9) << pitch;
    }
}

TEST(SFRotationTest, PureRollTurnsAboutX) {
    SFRotation r;
    r.SetEulerValues(-0.5236f, 0, 0);
    EXPECT_NEAR(r.X(), -1, 1e-9);
    EXPECT_NEAR(r.Y(), 0, 1e-12);
    EXPECT_NEAR(r.Angle(), 0.5236, 1e-6);
}

TEST(TextSizeTest, EstimateTextWidth) {
    const struct {
        const char* text;
        const char* font;
        double width;
    } cases[] = {
        {"12.5", "SANS", (3 * 0.4444 + 0.2112) * 1.1},
        {"1.2.3", "SANS", (4 * 0.4444 + 0.2112) * 1.1},  // only one dot is narrow
        {"Sales", "TYPEWRITER", 5 * 0.4444 * 1.25},
        {"Sales", "SERIF", 5 * 0.4444 * 1.05},
        {"Sales", "Arial", 5 * 0.4444 * 1.05},
        {"", "SANS", 0},
        {"\xC3\xA4pfel", "SERIF", 5 * 0.4444 * 1.05},  // one character, two bytes
    };
    for (const auto& c : cases) {
        EXPECT_DOUBLE_EQ(EstimateTextWidth(c.text, 1, c.font), c.width) << c.text;
        EXPECT_DOUBLE_EQ(EstimateTextWidth(c.text, 2.5, c.font), c.width * 2.5) << c.text;
    }
    EXPECT_DOUBLE_EQ(EstimateTextHeight(0.5), 0.3);
}

TEST(TransformTest, WithoutFlagsWritesOnlyItsChildren) {
    Transform t;
    t.SetIndex(4);
    t.AddChild(std::make_shared<MarkerNode>("first"));
    t.AddChild(std::make_shared<MarkerNode>("second"));
    VrmlWriter out;
    t.Export(out);
    // With no translation, rotation or scale set, the transform writes neither a DEF nor a
    // Transform block, even though it has an index.
    EXPECT_EQ(out.Text(), Lines({"first", "second"}));
}

TEST(TransformTest, WritesSetFieldsInOrderAndSharesTheirObjects) {
    Transform t;
    t.SetIndex(3);
    auto translation = NewSFVec3f(0, 0, 2.5);
    t.SetScaleVector(NewSFVec3f(1, 0.5, 1));
    t.SetTranslation(translation);
    translation->SetValue(1, 2, 3);  // changed after assignment: shows in the output
    auto inner = std::make_shared<Transform>();
    inner->SetIndex(7);
    inner->SetRotation(NewSFRotation(0, 1, 0, 1.57));
    t.AddChild(inner);
    VrmlWriter out;
    t.Export(out);
    // Translation comes before scale although scale was set first; the inner transform starts back
    // at indent 6 rather than nested deeper, and each closing brace is followed by an empty line.
    EXPECT_EQ(out.Text(), Lines({
                              "      DEF Transform3 Transform {",
                              "         translation 1 2 3",
                              "         scale 1 0.5 1",
                              "            children [",
                              "      DEF Transform7 Transform {",
                              "         rotation 0 1 0 1.57",
                              "            children [",
                              "            ]",
                              "         }",
                              "",
                              "            ]",
                              "         }",
                              "",
                          }));
}

TEST(PlaneSensorTest, BlockAndRoute) {
    PlaneSensor sensor;
    sensor.SetIndex(3);
    sensor.SetDestinationRoute("Transform3");
    VrmlWriter out;
    sensor.Export(out);
    sensor.SetOffset(NewSFVec3f(0, 0, 2.5));
    sensor.SetXLimits(-1.25, 8.75);
    sensor.Export(out);
    sensor.ExportRoute(out);
    // Offset and limits are 0 until set, and each block ends with a line of one blank; the ROUTE
    // line at indent 0 comes only from ExportRoute, so it can be placed after the world group.
    EXPECT_EQ(out.Text(), Lines({
                              "      # This is plane sensor #3",
                              "      DEF PlaneSensor3 PlaneSensor {",
                              "         offset 0 0 0",
                              "         minPosition 0 0",
                              "         maxPosition 0 0",
                              "      }",
                              " ",
                              "      # This is plane sensor #3",
                              "      DEF PlaneSensor3 PlaneSensor {",
                              "         offset 0 0 2.5",
                              "         minPosition -1.25 0",
                              "         maxPosition 8.75 0",
                              "      }",
                              " ",
                              "ROUTE PlaneSensor3.translation_changed TO "
                              "Transform3.set_translation",
                          }));
}

TEST(BackgroundTest, SkyInChartColour) {
    VrmlWriter out;
    // The sky takes the chart colour, converted as ColorToRGB converts it.
    Background(32768).Export(out);
    EXPECT_EQ(out.Text(), Lines({
                              "      # This is the background for the chart",
                              "      Background {",
                              "         skyColor [0 0.501960784313725 0]",
                              "      }",
                              "",
                          }));
}

}  // namespace
}  // namespace plotvane
