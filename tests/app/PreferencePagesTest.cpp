/*
 * Table-driven checks of the preference helpers that need no window: each case feeds text or a
 * chosen option in and compares what comes back. Folder cases use a real temporary folder and
 * file. Label-reduction cases save through one options object into an in-memory store and read
 * back through a second, so only what was persisted counts.
 */
#include "app/PreferencePages.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/support/ScriptedPrompt.h"
#include "tests/support/TempFolder.h"

namespace plotvane {
namespace {

TEST(DefaultValueBox, LeavingKeepsANumberAsSinglePrecisionOrGoesBackToTheRememberedText) {
    struct Case {
        const char* text;
        const char* remembered;
        const char* left;
    };
    const std::vector<Case> cases = {
        {"3.14159265", "1", "3.141593"},
        {"2.50", "1", "2.5"},
        {"-.5", "1", "-0.5"},
        {"123456", "1", "123456"},
        {"1e-3", "1", "0.001"},
        {"0.1", "1", "0.1"},  // no digits of the float's binary error
        {"abc", "2.5", "2.5"},
        {"", "7", "7"},
        {".", "7", "7"},
        {"-", "7", "7"},
        {"1e39", "2", "2"},           // beyond single precision
        {"abc", "1E+300", "1E+300"},  // nothing better to go back to
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string("'") + c.text + "' after '" + c.remembered + "'");
        EXPECT_EQ(DefaultValueOnLeaving(c.text, c.remembered), c.left);
    }
}

// The message is held back for any beginning that could still grow into a number, such as a lone
// sign, a point or a trailing exponent marker. It comes for a character no number contains, a
// second sign, point or exponent, a comma, or a complete value past single precision.
TEST(DefaultValueBox, OnlyTextThatCannotBecomeANumberCallsForTheMessage) {
    for (const char* beginning : {"", ".", "-", "-.", "+", "2e", "2.5e-", "12", "1.5"}) {
        EXPECT_FALSE(CallsForNumberMessage(beginning)) << beginning;
    }
    for (const char* wrong : {"a", "1a", "--", "1..", "1e5e", "1,5", "1e39"}) {
        EXPECT_TRUE(CallsForNumberMessage(wrong)) << wrong;
    }
}

// Trimmed text that matches an entry gives its position, so " 50.0 " is 7. The text "12" is
// numeric but is no entry, so it gives -1, as empty and non-numeric text do.
TEST(DimensionList, AValueOfTheListIsItsEntryAnyOtherTypedValueNone) {
    const std::vector<std::pair<const char*, int>> cases = {
        {"5.0", 0}, {"7.5", 1}, {"10", 2}, {" 50.0 ", 7}, {"12", -1}, {"", -1}, {"wide", -1},
    };
    for (const auto& [text, position] : cases) {
        EXPECT_EQ(DimensionPosition(text), position) << text;
    }
}

// The tidied text always ends in one slash, even when the check fails. A path that does not exist
// is Missing, while a regular file or a relative path is NotUsable.
TEST(FolderBox, TextIsTrimmedAndEndsInASlashAndNamesAUsableFolder) {
    const testing::TempFolder temp;
    const std::string folder = temp.path.string();
    const std::string file = temp.Write("data.csv", "1,2\n");
    struct Case {
        std::string text;
        std::string tidied;
        FolderFault fault;
    };
    const std::vector<Case> cases = {
        {folder, folder + "/", FolderFault::None},
        {"  " + folder + "/  ", folder + "/", FolderFault::None},
        {folder + "/missing", folder + "/missing/", FolderFault::Missing},
        {file, file + "/", FolderFault::NotUsable},
        {".", "./", FolderFault::NotUsable},  // a folder relative to wherever the program runs
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        const FolderCheck check = CheckFolder(c.text);
        EXPECT_EQ(check.folder, c.tidied);
        EXPECT_EQ(check.fault, c.fault);
    }
    EXPECT_EQ(FolderFaultMessage(FolderFault::Missing), "This directory does not exist");
    EXPECT_EQ(FolderFaultMessage(FolderFault::NotUsable), "This is not a valid directory");
}

// The option chosen on the Advanced page, saved and read back by the next program run.
TEST(LabelReduction, TheChosenOptionIsTheModeAfterSavingAndLoading) {
    // The stored pair is what the store held before. The chosen mode and everyN go to
    // ApplyLabelMode, and loaded and spacing are what a fresh ProgOptions must report.
    struct Case {
        const char* name;
        const char* storedSpacing;
        const char* storedAutoDetect;
        LabelMode chosen;
        int everyN;
        LabelMode loaded;
        int spacing;
    };
    const std::vector<Case> cases = {
        // Eight is auto-detect's own spacing: choosing it must not leave auto-detect on.
        {"every 8 after auto-detect", "8", "True", LabelMode::EveryN, 8, LabelMode::EveryN, 8},
        {"every 100 after all rows", "1", "False", LabelMode::EveryN, 100, LabelMode::EveryN, 100},
        {"all rows after every 5", "5", "False", LabelMode::AllRows, 5, LabelMode::AllRows, 1},
        {"auto-detect after all rows", "1", "False", LabelMode::AutoDetect, 5,
         LabelMode::AutoDetect, 8},
        {"nothing chosen keeps every 5", "5", "False", LabelMode::None, 9, LabelMode::EveryN, 5},
    };
    const testing::TempFolder temp;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        testing::MemorySettings store;
        testing::ScriptedPrompt prompt;
        store.Set(kAppName, "Options", "XLabelSpacing", c.storedSpacing);
        store.Set(kAppName, "Options", "LabelAutoDetect", c.storedAutoDetect);
        {
            // The braces end this object before the next one is built, so the next one reads only
            // what SaveOptions wrote to the store.
            ProgOptions options(store, prompt, temp.Folder());
            ApplyLabelMode(options, c.chosen, c.everyN);
            options.SaveOptions();
        }
        ProgOptions next(store, prompt, temp.Folder());
        // All rows reads back spacing 1 and auto-detect reads back 8. With no choice, the stored
        // every 5 stays.
        EXPECT_EQ(next.XLabelMode(), c.loaded);
        EXPECT_EQ(next.XLabelSpacing(), c.spacing);
    }
}

}  // namespace
}  // namespace plotvane
