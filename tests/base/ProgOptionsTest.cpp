/*
 * Tests ProgOptions, which loads program options lazily from a settings store under kAppName and
 * "Options", reports problems through a prompt, and keeps edits in memory until SaveOptions writes
 * them. DiscardEdits drops those edits, and the next read reloads from the store. Every folder
 * option is checked when it is read or set. A folder that fails the check is replaced by the
 * program folder, a warning is shown and the correction goes into the store at once. Other values
 * that cannot be read, or that fall outside their range, fall back silently to defaults. The
 * fixture gives each test a private temp root with a "prog" program folder, an in-memory store and
 * a scripted prompt that records messages. A last test checks DefaultUserFolder against a
 * substitute HOME.
 */
#include "base/ProgOptions.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "tests/support/ScriptedPrompt.h"

namespace plotvane {
namespace {

namespace fs = std::filesystem;
using testing::MemorySettings;
using testing::ScriptedPrompt;

class ProgOptionsTest : public ::testing::Test {
  protected:
    void SetUp() override {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        std::string name = std::string(info->test_suite_name()) + "_" + info->name();
        // '/' is replaced by '_' so the test name stays a single path component.
        for (char& c : name) {
            if (c == '/') {
                c = '_';
            }
        }
        root_ = fs::path(::testing::TempDir()) /
                ("plotvane_prefs_" + std::to_string(::getpid()) + "_" + name);
        fs::remove_all(root_);
        fs::create_directories(root_ / "prog");
        // Folder options are compared as strings that end in '/', so the program folder is kept in
        // that form.
        programFolder_ = (root_ / "prog").string() + "/";
    }
    void TearDown() override {
        std::error_code ec;
        // Uses the error_code overload so that clean-up never throws out of TearDown.
        fs::remove_all(root_, ec);
    }

    // Holds an existing folder path.
    std::string MakeFolder(const std::string& name) {
        // Returns the path with a trailing '/', the form in which ProgOptions hands folders back.
        fs::create_directories(root_ / name);
        return (root_ / name).string() + "/";
    }
    void Store(const std::string& key, const std::string& value) {
        // Writes straight into the store, as if a previous session had saved the value.
        store_.Set(kAppName, "Options", key, value);
    }
    // Builds the exact warning text. Only the folder, the reason and the option's wording change
    // between folder options.
    std::string Warning(const std::string& folder, const std::string& reason,
                        const std::string& sentence) const {
        return "Warning : " + folder + " " + reason + "\nPlotvane is setting your " + sentence +
               " to " + programFolder_ + "\nbut you may change it from the preferences page.";
    }

    fs::path root_;
    std::string programFolder_;
    MemorySettings store_;
    ScriptedPrompt prompt_;
};

TEST_F(ProgOptionsTest, EmptyStoreGivesDefaultsWithoutMessagesOrWrites) {
    ProgOptions options(store_, prompt_, programFolder_);

    // With nothing stored, each of the four folder options resolves to the program folder.
    EXPECT_EQ(options.DefaultDirectory(), programFolder_);
    EXPECT_EQ(options.ChartOutputDirectory(), programFolder_);
    EXPECT_EQ(options.SaveDirectory(), programFolder_);
    EXPECT_EQ(options.WorkingDirectory(), programFolder_);
    EXPECT_EQ(options.DataHandling(), 0);
    EXPECT_EQ(options.LegendDescriptionsOption(), 1);
    EXPECT_EQ(options.DefaultValue(), 1.0);
    EXPECT_EQ(options.NumLinesToImport(), 30);
    EXPECT_FALSE(options.MaximizeChartWindow());
    EXPECT_TRUE(options.DisplayPowerWindow());
    EXPECT_EQ(options.BackgroundColor(), 0);
    EXPECT_EQ(options.HeaderColor(), 33023);
    EXPECT_EQ(options.ScaleColor(), 33023);
    EXPECT_EQ(options.TitleColor(), 16711680);
    EXPECT_EQ(options.GridLineColor(), 16777215);
    EXPECT_EQ(options.PrimarySurfaceColor(), 14774528);
    EXPECT_EQ(options.SecondarySurfaceColor(), 7812537);
    EXPECT_EQ(options.YThresholdColor(), 255);
    EXPECT_EQ(options.DefaultChart(), 0);
    EXPECT_TRUE(options.ShowLegend());
    EXPECT_TRUE(options.ShowVerticalGridLines());
    EXPECT_TRUE(options.ShowHorizontalGridLines());
    EXPECT_EQ(options.DefaultChartWidth(), 0);
    EXPECT_EQ(options.DefaultChartHeight(), 0);
    EXPECT_EQ(options.DefaultChartDepth(), 0);
    EXPECT_TRUE(options.LabelAutoDetect());
    EXPECT_EQ(options.XLabelMode(), LabelMode::AutoDetect);
    EXPECT_EQ(options.XLabelSpacing(), 8);
    EXPECT_EQ(options.DefaultFont(), 0);

    // Reading defaults shows no message and leaves the store untouched.
    EXPECT_TRUE(prompt_.messages.empty());
    EXPECT_TRUE(store_.values.empty());
}

TEST_F(ProgOptionsTest, MissingProgramFolderIsCreatedQuietly) {
    // The program folder is given without a trailing '/' and does not exist yet.
    const std::string fresh = (root_ / "fresh" / "Plotvane").string();  // no trailing '/'
    ProgOptions options(store_, prompt_, fresh);

    // By the time the working folder is read, the program folder has been created and given its
    // trailing '/', all without a warning.
    EXPECT_EQ(options.WorkingDirectory(), fresh + "/");
    EXPECT_TRUE(fs::is_directory(fresh));
    EXPECT_TRUE(prompt_.messages.empty());
}

TEST_F(ProgOptionsTest, MissingFoldersWarnInLoadOrderAndAreStoredAtOnce) {
    const std::string gone = (root_ / "gone").string() + "/";
    for (const char* key :
         {"Default directory", "Save directory", "Working directory", "Chart output directory"}) {
        Store(key, gone);
    }
    ProgOptions options(store_, prompt_, programFolder_);
    // The constructor reads nothing, so no warning can appear yet.
    EXPECT_TRUE(prompt_.messages.empty()) << "nothing is read before the first access";

    // Reading an unrelated option triggers the full load, and with it all four folder checks.
    EXPECT_EQ(options.DataHandling(), 0);

    // The warnings follow the load order (default, chart output, save, working), not the order in
    // which the keys were stored.
    const std::vector<std::string> expected = {
        Warning(gone, "does not exist.", "default folder"),
        Warning(gone, "does not exist.", "chart output folder"),
        Warning(gone, "does not exist.", "default save folder"),
        Warning(gone, "does not exist.", "working folder"),
    };
    EXPECT_EQ(prompt_.Texts(), expected);
    for (const auto& message : prompt_.messages) {
        EXPECT_EQ(message.title, "Plotvane");
        EXPECT_EQ(message.buttons, MsgButtons::Ok);
    }
    for (const char* key :
         {"Default directory", "Save directory", "Working directory", "Chart output directory"}) {
        // Each correction is already in the store without any call to SaveOptions.
        EXPECT_EQ(store_.Option(key), programFolder_) << key;
    }

    // The correction outlives discarded edits: the next load finds the program folder.
    options.DiscardEdits();
    // The reload finds the corrected store, so no fifth warning appears.
    EXPECT_EQ(options.SaveDirectory(), programFolder_);
    EXPECT_EQ(prompt_.messages.size(), 4u);
}

TEST_F(ProgOptionsTest, FolderLookUpFailuresNameTheirReason) {
    // A link that points to itself makes resolving loop/sub fail with an error other than "not
    // found", and that error is reported with a different reason.
    fs::create_symlink("loop", root_ / "loop");
    std::ofstream(root_ / "plain.txt") << "x";
    struct Case {
        std::string folder;
        std::string reason;
    };
    // A regular file, a path beneath a file and an empty string are all reported as not existing.
    const std::vector<Case> cases = {
        {(root_ / "missing").string() + "/", "does not exist."},
        {(root_ / "plain.txt").string(), "does not exist."},
        {(root_ / "plain.txt" / "sub").string() + "/", "does not exist."},
        {(root_ / "loop" / "sub").string() + "/", "device is not ready."},
        {"", "does not exist."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.folder);
        // Each case gets its own store and prompt, so it expects exactly one message.
        MemorySettings store;
        ScriptedPrompt prompt;
        store.Set(kAppName, "Options", "Chart output directory", c.folder);
        ProgOptions options(store, prompt, programFolder_);

        EXPECT_EQ(options.ChartOutputDirectory(), programFolder_);
        EXPECT_EQ(prompt.Texts(),
                  std::vector<std::string>{Warning(c.folder, c.reason, "chart output folder")});
        EXPECT_EQ(store.Option("Chart output directory"), programFolder_);
    }
}

TEST_F(ProgOptionsTest, FolderIsCheckedOnEveryReadAndSet) {
    const std::string kept = MakeFolder("kept");
    const std::string later = MakeFolder("later");
    Store("Working directory", kept);
    ProgOptions options(store_, prompt_, programFolder_);

    EXPECT_EQ(options.WorkingDirectory(), kept);
    // A good folder that is set stays in memory until SaveOptions is called.
    options.SetWorkingDirectory(later);
    EXPECT_EQ(options.WorkingDirectory(), later);
    EXPECT_EQ(store_.Option("Working directory"), kept) << "a good folder waits for SaveOptions";

    // Removed while the program runs: the next read notices.
    fs::remove(root_ / "later");
    // The removed folder is detected on this read, which warns and stores the program folder
    // straight away.
    EXPECT_EQ(options.WorkingDirectory(), programFolder_);
    EXPECT_EQ(prompt_.Texts(),
              std::vector<std::string>{Warning(later, "does not exist.", "working folder")});
    EXPECT_EQ(store_.Option("Working directory"), programFolder_);

    const std::string bad = (root_ / "nowhere").string() + "/";
    // Setting a missing folder warns at once and stores the program folder, even though nothing
    // was saved.
    options.SetDefaultDirectory(bad);
    EXPECT_EQ(prompt_.messages.size(), 2u);
    EXPECT_EQ(prompt_.messages.back().text, Warning(bad, "does not exist.", "default folder"));
    EXPECT_EQ(store_.Option("Default directory"), programFolder_);
    EXPECT_EQ(options.DefaultDirectory(), programFolder_);
}

TEST_F(ProgOptionsTest, StoredLabelSpacingPairGivesMode) {
    struct Case {
        const char* autoDetect;  // nullptr = key absent
        const char* spacing;
        LabelMode mode;
        int expectedSpacing;
    };
    // Spacing 1 gives AllRows whatever the flag says. A flag of exactly "True" with spacing 8
    // gives AutoDetect. Any other flag text, including "true" and "maybe", counts as off, so
    // spacing 2 to 100 gives EveryN. Spacing outside 1 to 100, or too large for an int, gives
    // AutoDetect with 8. Text that is not a number keeps the default 8, and with the flag off that
    // is EveryN 8.
    const std::vector<Case> cases = {
        {nullptr, nullptr, LabelMode::AutoDetect, 8},
        {"True", "1", LabelMode::AllRows, 1},
        {"False", "8", LabelMode::EveryN, 8},
        {"True", "8", LabelMode::AutoDetect, 8},
        {"False", "150", LabelMode::AutoDetect, 8},
        {"True", "150", LabelMode::AutoDetect, 8},
        {"False", "1", LabelMode::AllRows, 1},
        {"true", "5", LabelMode::EveryN, 5},
        {"False", "2", LabelMode::EveryN, 2},
        {"False", "100", LabelMode::EveryN, 100},
        {"False", "101", LabelMode::AutoDetect, 8},
        {"False", "0", LabelMode::AutoDetect, 8},
        {"False", "-3", LabelMode::AutoDetect, 8},
        {"False", "99999999999", LabelMode::AutoDetect, 8},
        {"False", "lots", LabelMode::EveryN, 8},
        {"maybe", "5", LabelMode::EveryN, 5},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.autoDetect ? c.autoDetect : "-") + " / " +
                     (c.spacing ? c.spacing : "-"));
        MemorySettings store;
        if (c.autoDetect != nullptr) {
            store.Set(kAppName, "Options", "LabelAutoDetect", c.autoDetect);
        }
        if (c.spacing != nullptr) {
            store.Set(kAppName, "Options", "XLabelSpacing", c.spacing);
        }
        ProgOptions options(store, prompt_, programFolder_);

        EXPECT_EQ(options.XLabelMode(), c.mode);
        EXPECT_EQ(options.XLabelSpacing(), c.expectedSpacing);
        // LabelAutoDetect is not stored separately; it reports whether the mode is AutoDetect.
        EXPECT_EQ(options.LabelAutoDetect(), c.mode == LabelMode::AutoDetect);
    }
}

TEST_F(ProgOptionsTest, LabelSpacingSettersFollowTheMode) {
    struct Case {
        const char* name;
        std::function<void(ProgOptions&)> edit;
        LabelMode mode;
        int spacing;
    };
    // Each case starts from every 5 rows.
    const std::vector<Case> cases = {
        {"auto on", [](ProgOptions& o) { o.SetLabelAutoDetect(true); }, LabelMode::AutoDetect, 8},
        {"auto off keeps every n", [](ProgOptions& o) { o.SetLabelAutoDetect(false); },
         LabelMode::EveryN, 5},
        {"auto on then off gives none",
         [](ProgOptions& o) {
             // Switching auto on and then off does not return to EveryN. It gives None, which
             // reads back as spacing 8.
             o.SetLabelAutoDetect(true);
             o.SetLabelAutoDetect(false);
         },
         LabelMode::None, 8},
        {"8 keeps auto",
         [](ProgOptions& o) {
             o.SetLabelAutoDetect(true);
             // Setting 8 while in AutoDetect leaves the mode as AutoDetect.
             o.SetXLabelSpacing(8);
         },
         LabelMode::AutoDetect, 8},
        {"8 from none",
         [](ProgOptions& o) {
             o.SetLabelAutoDetect(true);
             o.SetLabelAutoDetect(false);
             // From None, the same spacing 8 gives EveryN instead.
             o.SetXLabelSpacing(8);
         },
         LabelMode::EveryN, 8},
        {"1 is all rows", [](ProgOptions& o) { o.SetXLabelSpacing(1); }, LabelMode::AllRows, 1},
        {"12 from auto",
         [](ProgOptions& o) {
             o.SetLabelAutoDetect(true);
             o.SetXLabelSpacing(12);
         },
         LabelMode::EveryN, 12},
        {"101 is auto", [](ProgOptions& o) { o.SetXLabelSpacing(101); }, LabelMode::AutoDetect, 8},
        {"0 is auto", [](ProgOptions& o) { o.SetXLabelSpacing(0); }, LabelMode::AutoDetect, 8},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        MemorySettings store;
        // Every case starts from EveryN with spacing 5.
        store.Set(kAppName, "Options", "LabelAutoDetect", "False");
        store.Set(kAppName, "Options", "XLabelSpacing", "5");
        ProgOptions options(store, prompt_, programFolder_);

        c.edit(options);
        EXPECT_EQ(options.XLabelMode(), c.mode);
        EXPECT_EQ(options.XLabelSpacing(), c.spacing);

        // The saved pair loads back to the same spacing.
        options.SaveOptions();
        ProgOptions reloaded(store, prompt_, programFolder_);
        EXPECT_EQ(reloaded.XLabelSpacing(), c.spacing);
    }
}

TEST_F(ProgOptionsTest, OutOfRangeSettingsAreIgnored) {
    using Getter = std::function<double(ProgOptions&)>;
    using Setter = std::function<void(ProgOptions&, double)>;
    // Each option is a getter and setter pair. The getter returns a double so that int and colour
    // options share one table.
    const auto chart = std::pair<Getter, Setter>{
        [](ProgOptions& o) { return o.DefaultChart(); },
        [](ProgOptions& o, double v) { o.SetDefaultChart(static_cast<int>(v)); }};
    const auto width = std::pair<Getter, Setter>{
        [](ProgOptions& o) { return o.DefaultChartWidth(); },
        [](ProgOptions& o, double v) { o.SetDefaultChartWidth(static_cast<int>(v)); }};
    const auto height = std::pair<Getter, Setter>{
        [](ProgOptions& o) { return o.DefaultChartHeight(); },
        [](ProgOptions& o, double v) { o.SetDefaultChartHeight(static_cast<int>(v)); }};
    const auto depth = std::pair<Getter, Setter>{
        [](ProgOptions& o) { return o.DefaultChartDepth(); },
        [](ProgOptions& o, double v) { o.SetDefaultChartDepth(static_cast<int>(v)); }};
    const auto lines = std::pair<Getter, Setter>{
        [](ProgOptions& o) { return o.NumLinesToImport(); },
        [](ProgOptions& o, double v) { o.SetNumLinesToImport(static_cast<int>(v)); }};
    const auto color = std::pair<Getter, Setter>{
        [](ProgOptions& o) { return o.TitleColor(); },
        [](ProgOptions& o, double v) { o.SetTitleColor(static_cast<std::int32_t>(v)); }};
    // Each case is a name, an option, the value to set and the value read back. Accepted ranges
    // are -1 to 9 for the chart type, -1 to 7 for width and height, 5 to 50 for lines, and 0 to
    // 16777215 for colours. A rejected value is ignored, so the getter still shows the default.
    const std::vector<std::tuple<const char*, std::pair<Getter, Setter>, double, double>> cases = {
        {"last chart type", chart, 9, 9},
        {"chart type past the list", chart, 10, 0},
        {"no chart type", chart, -1, -1},
        {"chart type below -1", chart, -2, 0},
        {"last width", width, 7, 7},
        {"width past the list", width, 8, 0},
        {"no width", width, -1, -1},
        {"height past the list", height, 8, 0},
        {"depth past the list", depth, 100, 0},
        {"depth below -1", depth, -5, 0},
        {"lines 5", lines, 5, 5},
        {"lines 4", lines, 4, 30},
        {"lines 51", lines, 51, 30},
        {"colour above 24 bits", color, 16777216, 16711680},
        {"negative colour", color, -1, 16711680},
    };
    for (const auto& [name, property, value, expected] : cases) {
        SCOPED_TRACE(name);
        // A new object per case over the empty store, so a rejected set always leaves the default
        // in place.
        ProgOptions options(store_, prompt_, programFolder_);
        property.second(options, value);
        EXPECT_EQ(property.first(options), expected);
    }
}

TEST_F(ProgOptionsTest, SaveOptionsWritesEveryKeyAndLoadsBack) {
    const std::string charts = MakeFolder("charts");
    const std::string saves = MakeFolder("saves");
    const std::string work = MakeFolder("work");
    const std::string home = MakeFolder("home");
    ProgOptions options(store_, prompt_, programFolder_);
    options.SetDefaultDirectory(home);
    options.SetChartOutputDirectory(charts);
    options.SetSaveDirectory(saves);
    options.SetWorkingDirectory(work);
    options.SetDataHandling(1);
    options.SetLegendDescriptionsOption(0);
    options.SetDefaultValue(2.5);
    options.SetNumLinesToImport(12);
    options.SetMaximizeChartWindow(true);
    options.SetDisplayPowerWindow(false);
    options.SetBackgroundColor(1);
    options.SetHeaderColor(2);
    options.SetScaleColor(3);
    options.SetTitleColor(4);
    options.SetGridLineColor(5);
    options.SetPrimarySurfaceColor(6);
    options.SetSecondarySurfaceColor(7);
    options.SetYThresholdColor(16777215);
    options.SetDefaultChart(9);
    options.SetShowLegend(false);
    options.SetShowVerticalGridLines(false);
    options.SetShowHorizontalGridLines(false);
    options.SetDefaultChartWidth(7);
    options.SetDefaultChartHeight(-1);
    options.SetDefaultChartDepth(3);
    options.SetXLabelSpacing(12);
    options.SetDefaultFont(2);
    // Setters change only the in-memory copy.
    EXPECT_TRUE(store_.values.empty()) << "edits wait for SaveOptions";

    options.SaveOptions();

    // Text forms differ by key: MaxWin, DisplayPowerWindow and LabelAutoDetect are written as True
    // or False, while the Show keys are written as 0 or 1. LabelAutoDetect is written with
    // XLabelSpacing even though only the spacing was set.
    const std::vector<std::pair<std::string, std::string>> expected = {
        {"Default directory", home},
        {"Chart output directory", charts},
        {"Save directory", saves},
        {"Working directory", work},
        {"Invalid data handling", "1"},
        {"Legend option", "0"},
        {"Default value", "2.5"},
        {"NumLinesToImport", "12"},
        {"MaxWin", "True"},
        {"DisplayPowerWindow", "False"},
        {"BackgroundColor", "1"},
        {"HeaderColor", "2"},
        {"ScaleColor", "3"},
        {"TitleColor", "4"},
        {"GridLineColor", "5"},
        {"PrimarySurfaceColor", "6"},
        {"SecondarySurfaceColor", "7"},
        {"YThresholdColor", "16777215"},
        {"DefaultChart", "9"},
        {"ShowLegend", "0"},
        {"ShowVerticalGridLines", "0"},
        {"ShowHorizontalGridLines", "0"},
        {"DefaultChartWidth", "7"},
        {"DefaultChartHeight", "-1"},
        {"DefaultChartDepth", "3"},
        {"XLabelSpacing", "12"},
        {"LabelAutoDetect", "False"},
        {"DefaultFont", "2"},
    };
    // The size check proves that SaveOptions writes these 28 keys and nothing else.
    EXPECT_EQ(store_.values.size(), expected.size());
    for (const auto& [key, value] : expected) {
        EXPECT_EQ(store_.Option(key), value) << key;
    }

    ProgOptions reloaded(store_, prompt_, programFolder_);
    EXPECT_EQ(reloaded.DefaultDirectory(), home);
    EXPECT_EQ(reloaded.ChartOutputDirectory(), charts);
    EXPECT_EQ(reloaded.DataHandling(), 1);
    EXPECT_EQ(reloaded.LegendDescriptionsOption(), 0);
    EXPECT_EQ(reloaded.DefaultValue(), 2.5);
    EXPECT_EQ(reloaded.NumLinesToImport(), 12);
    EXPECT_TRUE(reloaded.MaximizeChartWindow());
    EXPECT_FALSE(reloaded.DisplayPowerWindow());
    EXPECT_EQ(reloaded.SecondarySurfaceColor(), 7);
    EXPECT_EQ(reloaded.YThresholdColor(), 16777215);
    EXPECT_EQ(reloaded.DefaultChart(), 9);
    EXPECT_FALSE(reloaded.ShowLegend());
    EXPECT_FALSE(reloaded.ShowHorizontalGridLines());
    EXPECT_EQ(reloaded.DefaultChartWidth(), 7);
    EXPECT_EQ(reloaded.DefaultChartHeight(), -1);
    EXPECT_EQ(reloaded.XLabelSpacing(), 12);
    EXPECT_EQ(reloaded.DefaultFont(), 2);
    EXPECT_TRUE(prompt_.messages.empty());
}

TEST_F(ProgOptionsTest, DefaultValueIsStoredInPlainDecimalForm) {
    // Values are written in plain decimal, never in exponent form: 1e20 becomes 21 digits, and 1.0
    // becomes "1".
    const std::vector<std::pair<double, std::string>> cases = {
        {1.0, "1"},
        {2.5, "2.5"},
        {-0.001, "-0.001"},
        {3.141593, "3.141593"},
        {1e20, "100000000000000000000"},
        {0.1, "0.1"},
    };
    for (const auto& [value, text] : cases) {
        SCOPED_TRACE(text);
        MemorySettings store;
        ProgOptions options(store, prompt_, programFolder_);
        options.SetDefaultValue(value);
        options.SaveOptions();
        EXPECT_EQ(store.Option("Default value"), text);
        // The exact comparison after reload requires the written text to round-trip to the same
        // double.
        EXPECT_EQ(ProgOptions(store, prompt_, programFolder_).DefaultValue(), value);
    }
}

TEST_F(ProgOptionsTest, DiscardEditsReloadsFromTheStore) {
    Store("TitleColor", "42");
    ProgOptions options(store_, prompt_, programFolder_);
    options.SetTitleColor(7);
    options.SetXLabelSpacing(1);
    EXPECT_EQ(options.TitleColor(), 7);

    // Unsaved edits are dropped, and the store is read again on the next access.
    options.DiscardEdits();
    Store("DefaultFont", "1");  // changed behind its back: the reload sees it

    EXPECT_EQ(options.TitleColor(), 42);
    // The unsaved spacing 1 is gone, so the mode returns to the default AutoDetect.
    EXPECT_EQ(options.XLabelMode(), LabelMode::AutoDetect);
    EXPECT_EQ(options.DefaultFont(), 1);
}

TEST_F(ProgOptionsTest, UnreadableStoredValuesFallBackToDefaults) {
    using Getter = std::function<double(ProgOptions&)>;
    struct Case {
        const char* key;
        const char* stored;
        Getter get;
        double expected;
    };
    const Getter value = [](ProgOptions& o) { return o.DefaultValue(); };
    const Getter lines = [](ProgOptions& o) { return o.NumLinesToImport(); };
    const Getter chart = [](ProgOptions& o) { return o.DefaultChart(); };
    const Getter depth = [](ProgOptions& o) { return o.DefaultChartDepth(); };
    const Getter header = [](ProgOptions& o) { return o.HeaderColor(); };
    const Getter power = [](ProgOptions& o) { return o.DisplayPowerWindow(); };
    const Getter legend = [](ProgOptions& o) { return o.ShowLegend(); };
    const Getter handling = [](ProgOptions& o) { return o.DataHandling(); };
    const Getter font = [](ProgOptions& o) { return o.DefaultFont(); };
    const Getter option = [](ProgOptions& o) { return o.LegendDescriptionsOption(); };
    // Surrounding spaces around a number are accepted, but a comma, "inf", a fraction or a value
    // outside its range falls back to the default. DisplayPowerWindow takes "FALSE" in capitals
    // but not "yes". ShowLegend accepts 0 but not 2. Data handling takes neither 2 nor an empty
    // string, the font rejects 3, and the legend option rejects "x".
    const std::vector<Case> cases = {
        {"Default value", "abc", value, 1.0},
        {"Default value", "1,5", value, 1.0},
        {"Default value", "inf", value, 1.0},
        {"Default value", " -2.25 ", value, -2.25},
        {"NumLinesToImport", "4", lines, 30},
        {"NumLinesToImport", "51", lines, 30},
        {"NumLinesToImport", "7.5", lines, 30},
        {"NumLinesToImport", "50", lines, 50},
        {"DefaultChart", "10", chart, 0},
        {"DefaultChart", "-1", chart, -1},
        {"DefaultChartDepth", "8", depth, 0},
        {"DefaultChartDepth", "-2", depth, 0},
        {"HeaderColor", "orange", header, 33023},
        {"HeaderColor", "16777216", header, 33023},
        {"HeaderColor", "-5", header, 33023},
        {"DisplayPowerWindow", "yes", power, 1},
        {"DisplayPowerWindow", "FALSE", power, 0},
        {"ShowLegend", "2", legend, 1},
        {"ShowLegend", "0", legend, 0},
        {"Invalid data handling", "2", handling, 0},
        {"Invalid data handling", "", handling, 0},
        {"DefaultFont", "3", font, 0},
        {"Legend option", "x", option, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.key) + " = '" + c.stored + "'");
        MemorySettings store;
        store.Set(kAppName, "Options", c.key, c.stored);
        ProgOptions options(store, prompt_, programFolder_);
        EXPECT_EQ(c.get(options), c.expected);
    }
    // Bad non-folder values fall back without any warning.
    EXPECT_TRUE(prompt_.messages.empty());
}

TEST(DefaultUserFolderTest, IsPlotvaneUnderHomeAndExists) {
    const fs::path home =
        fs::path(::testing::TempDir()) / ("plotvane_home_" + std::to_string(::getpid()));
    fs::remove_all(home);
    fs::create_directories(home);
    const char* previous = std::getenv("HOME");
    // Copies the old value, because the pointer returned by getenv may not survive the setenv that
    // follows.
    const std::string saved = previous != nullptr ? previous : "";
    ::setenv("HOME", home.c_str(), 1);

    const std::string folder = DefaultUserFolder();

    // HOME is restored before the assertions, so later tests see the original value whatever the
    // outcome here.
    if (previous != nullptr) {
        ::setenv("HOME", saved.c_str(), 1);
    } else {
        ::unsetenv("HOME");
    }
    // The user folder is "Plotvane" under HOME, with a trailing '/', and it exists after the call.
    EXPECT_EQ(folder, (home / "Plotvane").string() + "/");
    EXPECT_TRUE(fs::is_directory(folder));
    fs::remove_all(home);
}

}  // namespace
}  // namespace plotvane
