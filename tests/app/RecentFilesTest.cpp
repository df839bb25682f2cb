/*
 * Tests RecentFiles against a settings store held in memory, reading it back with Mru. Slot keys
 * "SLOT0", "SLOT1", … in the "MRU" section hold definition paths, and a key named by a definition
 * path holds its data path. Each test calls Load before using the list. Add puts a chart at the
 * top and pushes the others down. CommandLineFor turns a slot into the data path, then the
 * definition path, and Save writes the slots back for the next RecentFiles on the same store.
 */
#include "app/RecentFiles.h"

#include <gtest/gtest.h>

#include "tests/support/ScriptedPrompt.h"

namespace plotvane {
namespace {

using Entries = std::array<std::string, RecentFiles::kSlots>;
using Paths = std::vector<std::string>;

// "<absent>" as the default tells a missing key apart from a key that holds an empty string.
std::string Mru(const testing::MemorySettings& store, const std::string& key) {
    return store.Get(kAppName, "MRU", key, "<absent>");
}

TEST(RecentFiles, LoadMarksTheSectionAndReadsTheSlots) {
    testing::MemorySettings store;
    store.Set(kAppName, "MRU", "SLOT0", "/c/a.vrd");
    store.Set(kAppName, "MRU", "SLOT2", "/c/b.vrd");
    RecentFiles recent(store);
    recent.Load();
    // Load writes an "INIT" key with the value "INIT" into the section.
    EXPECT_EQ(Mru(store, "INIT"), "INIT");
    // Slots with no key read as empty strings, so the gap at SLOT1 stays a gap.
    EXPECT_EQ(recent.Entries(), (Entries{"/c/a.vrd", "", "/c/b.vrd", ""}));
}

TEST(RecentFiles, AFifthChartDropsTheOldestAndAReopenedOneMovesToTheTop) {
    testing::MemorySettings store;
    RecentFiles recent(store);
    recent.Load();
    for (const char* name : {"a", "b", "c", "d", "e"}) {
        recent.Add(std::string("/d/") + name + ".csv", std::string("/c/") + name + ".vrd");
    }
    EXPECT_EQ(recent.Entries(), (Entries{"/c/e.vrd", "/c/d.vrd", "/c/c.vrd", "/c/b.vrd"}));
    // The dropped chart's slot is gone, but its key from definition path to data path stays in the
    // store.
    EXPECT_EQ(Mru(store, "/c/a.vrd"), "/d/a.csv");  // path keys are never deleted

    // Adding a listed definition again moves it to the top instead of adding a second entry, and
    // its data path becomes the new one.
    recent.Add("/d/c2.csv", "/c/c.vrd");
    EXPECT_EQ(recent.Entries(), (Entries{"/c/c.vrd", "/c/e.vrd", "/c/d.vrd", "/c/b.vrd"}));
    // A command line gives the data path first, then the definition path.
    EXPECT_EQ(recent.CommandLineFor(0), (Paths{"/d/c2.csv", "/c/c.vrd"}));

    // Letter case makes a different path.
    recent.Add("/d/x.csv", "/C/C.VRD");
    EXPECT_EQ(recent.Entries(), (Entries{"/C/C.VRD", "/c/c.vrd", "/c/e.vrd", "/c/d.vrd"}));
}

TEST(RecentFiles, AListedChartWhoseDataKeyWasLostIsNotListedTwice) {
    testing::MemorySettings store;
    store.Set(kAppName, "MRU", "SLOT0", "/c/a.vrd");
    store.Set(kAppName, "MRU", "SLOT1", "/c/b.vrd");
    RecentFiles recent(store);
    recent.Load();
    // "/c/b.vrd" is listed in SLOT1 but has no data-path key; adding it moves it to the top and
    // leaves one entry for it.
    recent.Add("/d/b.csv", "/c/b.vrd");
    EXPECT_EQ(recent.Entries(), (Entries{"/c/b.vrd", "/c/a.vrd", "", ""}));
    // Without its data key an entry hands over its definition alone.
    EXPECT_EQ(recent.CommandLineFor(1), Paths{"/c/a.vrd"});
}

TEST(RecentFiles, SurviveARestart) {
    testing::MemorySettings store;
    {
        RecentFiles recent(store);
        recent.Load();
        recent.Add("/d/a.csv", "/c/a.vrd");
        recent.Add("/d/b.csv", "/c/b.vrd");
        // Save writes the slots to the store, for the next RecentFiles built on it.
        recent.Save();
    }
    // An unused slot is saved as an empty string, not left absent.
    EXPECT_EQ(Mru(store, "SLOT3"), "");
    RecentFiles again(store);
    again.Load();
    EXPECT_EQ(again.Entries(), (Entries{"/c/b.vrd", "/c/a.vrd", "", ""}));
    EXPECT_EQ(again.CommandLineFor(1), (Paths{"/d/a.csv", "/c/a.vrd"}));
    // An empty slot gives an empty command line.
    EXPECT_EQ(again.CommandLineFor(2), Paths{});
}

}  // namespace
}  // namespace plotvane
