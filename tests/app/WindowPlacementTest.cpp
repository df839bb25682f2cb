/*
 * Checks how the main window's frame is chosen from an optional remembered rectangle, a 900 x 700
 * default size and the screens' free areas. It also checks that the frame and the maximized flag
 * round-trip through a settings store. Each table row names its case, and that name becomes the
 * generated test's name.
 */
#include "app/WindowPlacement.h"

#include <gtest/gtest.h>

#include <optional>
#include <vector>

#include "base/SettingsStore.h"

namespace plotvane::placement {
namespace {

// A 1280 x 1024 screen with a 40 pixel panel at its bottom, and a second one to its right.
const std::vector<Rect> kScreens{{0, 0, 1280, 984}, {1280, 0, 1920, 1080}};

struct PlaceCase {
    const char* name;
    std::optional<Rect> remembered;
    std::vector<Rect> screens;
    Rect frame;
};

class MainWindowFrameTest : public ::testing::TestWithParam<PlaceCase> {};

// On first start the default size is centred on the first screen: x = (1280 - 900) / 2 = 190 and y
// = (984 - 700) / 2 = 142.
TEST_P(MainWindowFrameTest, LiesWhollyInsideAScreensFreeArea) {
    const PlaceCase& c = GetParam();
    EXPECT_EQ(MainWindowFrame(c.remembered, {900, 700}, c.screens), c.frame);
}

// In AcrossTwoScreens the frame overlaps the first screen by 380 x 184 and the second by 420 x
// 280, so it moves onto the second screen, to x 1280 and y 1080 - 600 = 480. With only the first
// screen, the same frame is pushed in to x 1280 - 800 = 480 and y 984 - 600 = 384.
INSTANTIATE_TEST_SUITE_P(
    Table, MainWindowFrameTest,
    ::testing::Values(
        PlaceCase{"FirstStartCentred", std::nullopt, kScreens, {190, 142, 900, 700}},
        // 1280 x 1024 at 200 %: the screen is 640 x 492 logical pixels.
        PlaceCase{"FirstStartOnASmallScreen", std::nullopt, {{0, 0, 640, 492}}, {0, 0, 640, 492}},
        PlaceCase{"RememberedKept", Rect{100, 50, 800, 600}, kScreens, {100, 50, 800, 600}},
        PlaceCase{"OnTheSecondScreen", Rect{1400, 100, 800, 600}, kScreens, {1400, 100, 800, 600}},
        PlaceCase{"ScreenGone", Rect{3500, 200, 800, 600}, kScreens, {480, 200, 800, 600}},
        PlaceCase{
            "PartlyOffTheCorner", Rect{900, 800, 800, 600}, {kScreens[0]}, {480, 384, 800, 600}},
        // Mostly on the second screen: moved onto it.
        PlaceCase{"AcrossTwoScreens", Rect{900, 800, 800, 600}, kScreens, {1280, 480, 800, 600}},
        PlaceCase{"TitleAboveTheTop", Rect{100, -30, 800, 600}, kScreens, {100, 0, 800, 600}},
        PlaceCase{"LargerThanTheScreen", Rect{-10, 0, 2000, 1500}, kScreens, {0, 0, 1280, 984}}),
    [](const ::testing::TestParamInfo<PlaceCase>& row) { return row.param.name; });

// Each bad Width overwrites only that one key of a place written just before, so the missing
// result comes from the width alone. Plain text, a unit suffix, an empty value and zero all count
// as no place.
TEST(MainWindowPlace, KeptInTheSettingsAndNothingSensibleIsNone) {
    MemorySettingsStore store;
    EXPECT_FALSE(ReadMainWindowPlace(store).has_value());
    WriteMainWindowPlace(store, {{-20, 40, 900, 700}, true});
    const auto place = ReadMainWindowPlace(store);
    ASSERT_TRUE(place.has_value());
    EXPECT_EQ(place->frame, (Rect{-20, 40, 900, 700}));
    EXPECT_TRUE(place->maximized);

    for (const char* width : {"", "wide", "900px", "0"}) {
        store.Set(kAppName, "MainWindow", "Width", width);
        EXPECT_FALSE(ReadMainWindowPlace(store).has_value()) << width;
    }
}

}  // namespace
}  // namespace plotvane::placement
