/*
 * Tests how command-line paths become an action and how a file's readability is probed. It also
 * tests how paths are joined and split when handed to a running instance, and how options are told
 * apart from paths. The dispatch test builds a scratch folder of data files, definitions, worlds,
 * folders named like files and one binary definition. It records one definition among the recent
 * charts in memory settings. Then it runs every case through DispatchCommandLine, with a probe
 * that fakes one unreadable file.
 */
#include "app/CommandLine.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>

#include "base/Helpers.h"
#include "tests/support/OrdinaryUser.h"
#include "tests/support/ScriptedPrompt.h"
#include "tests/support/TempFolder.h"

namespace plotvane {
namespace {

using Kind = CommandLineAction::Kind;
using Paths = std::vector<std::string>;

// "@" stands for the scratch folder (with its trailing '/').
std::string At(const std::string& folder, const std::string& text) {
    // Replaces every "@" in both given and expected paths, so one case table serves any scratch
    // folder; an empty text stays empty.
    return ReplaceAll(text, "@", folder);
}

class DispatchCommandLineTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // The valid .vrd files hold only a comment line and the start of the [DATA] section, yet
        // they still lead to the wizard, unlike broken.vrd.
        const std::string definition =
            "# A chart definition\r\n\r\n[DATA]\r\nIS_DELIMITED=True\r\n";
        for (const char* name : {"sales.txt", "Sales.CSV", "data.asc", "data.prn", "sales.2000.txt",
                                 "sales.dat", "chart.wrl", "CHART.WRL", "locked.txt"}) {
            temp.Write(name, "North,South\r\n1,2\r\n");
        }
        for (const char* name : {"chart.vrd", "Chart.VRD"}) {
            temp.Write(name, definition);
        }
        // Binary bytes with embedded NULs, built with an explicit length so the string keeps them
        // all. This file must be refused as not a chart definition.
        temp.Write("broken.vrd", std::string("\x89PNG\r\n\x1a\n\0\0", 10));
        std::filesystem::create_directories(temp.path / "My Charts");
        temp.Write("My Charts/q1 sales.txt", "1,2\r\n");
        temp.Write("My Charts/q1 chart.vrd", definition);
        // Folders whose names end like a data file and a world file, so the test can check that a
        // folder is reported as a folder rather than opened.
        std::filesystem::create_directories(temp.path / "folder.txt");
        std::filesystem::create_directories(temp.path / "folder.wrl");
        // A recent-charts entry keyed by the exact path of chart.vrd. It supplies the data path
        // when that definition is given alone.
        store.Set(kAppName, "MRU", temp.Folder() + "chart.vrd", "/recorded/sales.txt");
    }

    testing::TempFolder temp;
    testing::MemorySettings store;
};

TEST_F(DispatchCommandLineTest, EachCombinationOfPaths) {
    struct Case {
        Paths paths;  // relative ones are taken from the scratch folder
        Kind kind;
        std::string world, data, definition, message;
    };
    const std::string illegal = kIllegalCombinationMessage;
    // Each case gives the arguments and the expected action kind, world, data and definition
    // paths, and message; "" means that field must be empty.
    const std::vector<Case> cases = {
        {{}, Kind::Nothing, "", "", "", ""},
        // A world, whatever follows it; its name keeps its letter case.
        {{"chart.wrl"}, Kind::DisplayWorld, "@chart.wrl", "", "", ""},
        {{"CHART.WRL", "sales.txt"}, Kind::DisplayWorld, "@CHART.WRL", "", "", ""},
        {{"@chart.wrl", "no.vrd", "more"}, Kind::DisplayWorld, "@chart.wrl", "", "", ""},
        {{"missing.wrl"},
         Kind::Message,
         "",
         "",
         "",
         std::string(kWorldMissingMessage) + "\n@missing.wrl"},
        {{"folder.wrl"}, Kind::Message, "", "", "", "@folder.wrl is a folder, not a file."},
        // A data file and a definition, in either order and any letter case.
        {{"sales.txt", "chart.vrd"}, Kind::OpenWizard, "", "@sales.txt", "@chart.vrd", ""},
        {{"chart.vrd", "sales.txt"}, Kind::OpenWizard, "", "@sales.txt", "@chart.vrd", ""},
        {{"Chart.VRD", "Sales.CSV"}, Kind::OpenWizard, "", "@Sales.CSV", "@Chart.VRD", ""},
        // Blanks belong to the path; arguments are never split.
        {{"My Charts/q1 chart.vrd", "My Charts/q1 sales.txt"},
         Kind::OpenWizard,
         "",
         "@My Charts/q1 sales.txt",
         "@My Charts/q1 chart.vrd",
         ""},
        {{"sales.txt chart.vrd"},
         Kind::Message,
         "",
         "",
         "",
         "The file @sales.txt chart.vrd does not exist"},
        // A definition alone brings the data file recorded with it among the recent charts; the
        // key is the exact path, so another letter case has none.
        {{"chart.vrd"}, Kind::OpenWizard, "", "/recorded/sales.txt", "@chart.vrd", ""},
        {{"sub/.././chart.vrd"}, Kind::OpenWizard, "", "/recorded/sales.txt", "@chart.vrd", ""},
        {{"Chart.VRD"}, Kind::OpenWizard, "", "", "@Chart.VRD", ""},
        // A data file alone begins a new chart: the chooser's four kinds, by the last dot.
        {{"sales.txt"}, Kind::OpenWizard, "", "@sales.txt", "", ""},
        {{"Sales.CSV"}, Kind::OpenWizard, "", "@Sales.CSV", "", ""},
        {{"data.asc"}, Kind::OpenWizard, "", "@data.asc", "", ""},
        {{"data.prn"}, Kind::OpenWizard, "", "@data.prn", "", ""},
        {{"sales.2000.txt"}, Kind::OpenWizard, "", "@sales.2000.txt", "", ""},
        // Everything else.
        {{"sales.dat"}, Kind::Message, "", "", "", illegal},
        {{"sales.dat", "chart.vrd"}, Kind::Message, "", "", "", illegal},
        {{"sales.txt", "Sales.CSV"}, Kind::Message, "", "", "", illegal},
        {{"chart.vrd", "chart.vrd"}, Kind::Message, "", "", "", illegal},
        {{"sales.txt", "chart.vrd", "chart.wrl"}, Kind::Message, "", "", "", illegal},
        {{"chart"}, Kind::Message, "", "", "", illegal},
        {{"missing.csv", "missing.vrd"},
         Kind::Message,
         "",
         "",
         "",
         "The file @missing.csv does not exist"},
        // Files that cannot be opened are named, and nothing is opened.
        {{"sales.txt", "missing.vrd"},
         Kind::Message,
         "",
         "",
         "",
         "The file @missing.vrd does not exist"},
        {{"folder.txt"}, Kind::Message, "", "", "", "@folder.txt is a folder, not a file."},
        {{"locked.txt", "chart.vrd"},
         Kind::Message,
         "",
         "",
         "",
         "Could not read the file @locked.txt: Permission denied"},
        {{"broken.vrd"},
         Kind::Message,
         "",
         "",
         "",
         "The file @broken.vrd is not a chart definition file."},
    };
    // The file system as it is, except that locked.txt may not be read (as root every file
    // can be; ProbeFileTellsWhyAFileCannotBeRead checks the real answer).
    const FileProbe probe = [](const std::string& path) {
        // Only locked.txt is made unreadable here, so the case behaves the same for any user;
        // every other path goes to the real ProbeFile.
        if (FileNameOf(path) == "locked.txt") {
            return FileCheck{FileCheck::State::Unreadable, "Permission denied"};
        }
        return ProbeFile(path);
    };
    // The folder ends in '/', so "@name" expands to a file inside it.
    const std::string folder = temp.Folder();
    for (const Case& c : cases) {
        Paths paths;
        for (const std::string& path : c.paths) {
            paths.push_back(At(folder, path));
        }
        // Expected values pass through At too, so "" stays "" and "@x" becomes the full path.
        const CommandLineAction action = DispatchCommandLine(paths, folder, store, probe);
        const std::string label = ::testing::PrintToString(c.paths);
        EXPECT_EQ(action.kind, c.kind) << label;
        EXPECT_EQ(action.worldPath, At(folder, c.world)) << label;
        EXPECT_EQ(action.dataPath, At(folder, c.data)) << label;
        EXPECT_EQ(action.definitionPath, At(folder, c.definition)) << label;
        EXPECT_EQ(action.message, At(folder, c.message)) << label;
    }
}

// First covers a readable file, a missing file and a folder, which any file system gives without
// tricks. Then it removes every permission from a file. If that file still opens, as it does for a
// user who ignores permissions, the test is skipped rather than failed.
TEST(ProbeFile, TellsWhyAFileCannotBeRead) {
    testing::TempFolder temp;
    const std::string readable = temp.Write("a.txt", "1\r\n");
    EXPECT_EQ(ProbeFile(readable).state, FileCheck::State::Readable);
    EXPECT_EQ(ProbeFile(temp.Folder() + "none.txt").state, FileCheck::State::Missing);
    EXPECT_EQ(ProbeFile(temp.path.string()).state, FileCheck::State::Folder);

    const std::string locked = temp.Write("locked.txt", "1\r\n");
    chmod(locked.c_str(), 0);
    testing::GiveUpPermissionOverride();
    if (std::ifstream(locked).is_open()) {
        GTEST_SKIP() << "this user reads files without read permission (root)";
    }
    const FileCheck check = ProbeFile(locked);
    EXPECT_EQ(check.state, FileCheck::State::Unreadable);
    EXPECT_EQ(check.reason, "Permission denied");
}

// What a second start leaves in "COMMAND_LINE" gives the running one the same paths back.
TEST(HandOffText, KeepsEveryPathWhole) {
    // Blanks at either end of a path, quotes, backslashes, tabs and multi-byte UTF-8 must all come
    // back unchanged after a join and split round trip.
    const std::vector<Paths> lists = {
        {"/charts/column.wrl"},
        {"/home/me/My Charts/q1 sales.csv", "/home/me/My Charts/q1.vrd"},
        {"/a/quote\"d.txt", "/a/back\\slash.vrd"},
        {"/a/tab\there.wrl"},
        {"/data/\xC3\xA9t\xC3\xA9.csv", "/data/\xE5\x9C\xB0.vrd"},
        {"/a/trailing blank .txt", " /a/leading blank.vrd"},
    };
    for (const Paths& paths : lists) {
        EXPECT_EQ(SplitArguments(JoinArguments(paths)), paths) << JoinArguments(paths);
    }
    // Readable as a shell line, and a line typed by hand is taken the same way.
    EXPECT_EQ(JoinArguments({"/My Charts/a.csv", "/b.vrd"}), "\"/My Charts/a.csv\" /b.vrd");
    // Runs of blanks and tabs separate arguments, and a quoted part joins its neighbours into one
    // path, as a shell would.
    EXPECT_EQ(SplitArguments("  /a.wrl \t /My\" Charts\"/b.vrd  "),
              (Paths{"/a.wrl", "/My Charts/b.vrd"}));
    EXPECT_EQ(SplitArguments(""), Paths{});
}

TEST(ProgramArguments, OptionsAndPaths) {
    using Request = ProgramArguments::Request;
    struct Case {
        Paths arguments;
        Request request;
        Paths paths;
        std::string badOption;
    };
    // Blank and empty arguments are dropped. A -h after a path still asks for help and drops the
    // paths. A later --version wins over an earlier unknown option. The first unknown option is
    // the one reported. After --, every argument is a path, even a lone -.
    const std::vector<Case> cases = {
        {{}, Request::Run, {}, ""},
        {{"a.wrl"}, Request::Run, {"a.wrl"}, ""},
        {{" ", "", "a b.csv"}, Request::Run, {"a b.csv"}, ""},
        {{"--help"}, Request::Help, {}, ""},
        {{"a.wrl", "-h"}, Request::Help, {}, ""},
        {{"--bogus", "--version"}, Request::Version, {}, ""},
        {{"a.wrl", "--bogus", "-x"}, Request::BadOption, {}, "--bogus"},
        {{"--", "--help", "-"}, Request::Run, {"--help", "-"}, ""},
    };
    for (const Case& c : cases) {
        const ProgramArguments parsed = ParseProgramArguments(c.arguments);
        const std::string label = ::testing::PrintToString(c.arguments);
        EXPECT_EQ(parsed.request, c.request) << label;
        EXPECT_EQ(parsed.paths, c.paths) << label;
        EXPECT_EQ(parsed.badOption, c.badOption) << label;
    }
}

}  // namespace
}  // namespace plotvane
