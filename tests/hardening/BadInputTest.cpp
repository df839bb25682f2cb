// Files from anywhere, through the path the tool and the wizard take from a chart definition
// file and a data file to a world: every row names the messages the user sees and the error the
// caller gets, and no file that was there before may change unless a world is written.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <map>
#include <string>
#include <vector>

#include "base/Helpers.h"
#include "definition/VrdFile.h"
#include "tests/fuzz/FuzzSupport.h"
#include "tests/support/ScriptedPrompt.h"
#include "tests/support/TempFolder.h"
#include "wizard/ChartPipeline.h"
#include "wizard/ChartSession.h"
#include "wizard/ProgramContext.h"

namespace plotvane::testing {
namespace {

namespace fs = std::filesystem;

// A definition of chart type {TYPE} option {OPTION} for a comma-delimited file with one heading
// line, three series and two labelled rows.
constexpr std::string_view kDefinition =
    "# This file contains the property data for a VRML chart\r\n"
    "\r\n"
    "[DATA]\r\n"
    "IS_DELIMITED=True\r\n"
    "START_DATA_AT=002\r\n"
    "HEADINGS_START=001\r\n"
    "HEADINGS_END=001\r\n"
    "SPLIT_FILE={SPLIT}\r\n"
    "DELIMITER0=1\r\n"
    "DELIMITER1=0\r\n"
    "DELIMITER2=0\r\n"
    "DELIMITER3=0\r\n"
    "DELIMITER4=0\r\n"
    "OTHER_DELIMITER=\r\n"
    "CONSECUTIVE_DELIMITERS=0\r\n"
    "TEXT_QUALIFIER=2\r\n"
    "FIXED_MARKS=\r\n"
    "IS_COLUMN_ORIENTED=True\r\n"
    "\r\n"
    "[GLOBAL]\r\n"
    "CHART_TYPE={TYPE}\r\n"
    "CHART_SUB_TYPE={OPTION}\r\n"
    "TITLE={TITLE}\r\n"
    "WIDTH=10.0\r\n"
    "HEIGHT=5.0\r\n"
    "DEPTH=7.5\r\n"
    "FONT=SANS\r\n"
    "SHOW_LEGEND=1\r\n"
    "X_HEADER=Month\r\n"
    "Y_HEADER=Units\r\n"
    "\r\n"
    "[SERIES]\r\n"
    "INDEX=1\r\n"
    "NAME={NAME}\r\n"
    "DESCRIPTION={NAME}\r\n"
    "COLOR=255\r\n"
    "TRANSPARENCY=0.5\r\n"
    "GLOW=-1\r\n"
    "INDEX=2\r\n"
    "NAME=South\r\n"
    "COLOR=16711680\r\n"
    "INDEX=3\r\n"
    "NAME=East\r\n"
    "\r\n"
    "[MARKERS]\r\n"
    "INDEX=1\r\n"
    "NAME=Jan\r\n"
    "INDEX=2\r\n"
    "NAME=Feb\r\n"
    "\r\n"
    "[END]\r\n";

// Four labelled rows of three series under one heading line; a world built from it lists the
// labels "Jan" to "Apr", which kRowNames checks for.
constexpr std::string_view kData =
    "Month,North,South,East\r\nJan,1,2,3\r\nFeb,4,-5,6\r\nMar,7,8,9.5\r\nApr,2,0,1\r\n";

// Fills the placeholders of kDefinition. The defaults (chart type 1, option 0, unsplit, title
// "Sales", first series "North") give kGood.
struct Definition {
    int type = 1;
    int option = 0;
    bool split = false;
    std::string title = "Sales";
    std::string name = "North";

    // Replaces each placeholder in turn. {NAME} stands in both NAME and DESCRIPTION of series 1,
    // so both lines get the same name.
    std::string Text() const {
        std::string text(kDefinition);
        text = ReplaceAll(text, "{TYPE}", std::to_string(type));
        text = ReplaceAll(text, "{OPTION}", std::to_string(option));
        text = ReplaceAll(text, "{SPLIT}", split ? "1" : "0");
        text = ReplaceAll(text, "{TITLE}", title);
        return ReplaceAll(text, "{NAME}", name);
    }
};

// Concatenates `times` copies of piece; a count of zero or less gives an empty string. For
// example, Repeat(",1", 3) gives ",1,1,1".
std::string Repeat(std::string_view piece, int times) {
    std::string text;
    for (int i = 0; i < times; ++i) {
        text += piece;
    }
    return text;
}

// Puts a byte-order mark first, then turns each input byte into one two-byte code unit whose other
// byte is zero. The result only matches the text when the input is ASCII. For example, "A"
// little-endian gives FF FE 41 00.
std::string Utf16(std::string_view ascii, bool bigEndian) {
    std::string bytes = bigEndian ? "\xFE\xFF" : "\xFF\xFE";
    for (const char c : ascii) {
        bytes += bigEndian ? std::string{'\0', c} : std::string{c, '\0'};
    }
    return bytes;
}

// Declared ahead so that Row::arrange can take a BadInput& before the fixture is defined.
class BadInput;

// One bad input. The definition file chart.vrd and the data file data.csv hold `vrd` and
// `data` (the data file is recorded for the definition as the tool records it); `arrange` may
// change the files and the paths first. The world goes to out.wrl, which already exists.
struct Row {
    // Label given to SCOPED_TRACE, so a failing expectation names its row.
    std::string name;
    // Written to chart.vrd byte for byte.
    std::string vrd;
    // Written to data.csv byte for byte.
    std::string data;
    // Compared in order and in full with every text the prompt was shown, so an extra or missing
    // message fails the row.
    std::vector<std::string> messages;  // "{DIR}" stands for the folder, with its '/'
    // Any other value is the exact error the caller must get, after {DIR} is replaced.
    std::string error;                  // "" = the world is written
    // Runs after the three files are written and the data file is recorded. Run records the data
    // file again afterwards, because arrange may change dataPath.
    std::function<void(BadInput&)> arrange = nullptr;
    // The empty default is found in any world, so rows that leave it out check nothing more.
    std::string worldHas = "";  // a text the written world must hold
};

// Run sets up and checks one Row at a time in the same fixture, so every row starts from a folder
// it has emptied itself.
class BadInput : public ::testing::Test {
  public:
    // Called by gtest once per test and again by Run for each row. This puts back paths that an
    // earlier row's arrange changed. The path building assumes Folder() ends in '/'.
    void SetUp() override {
        dir = folder.Folder();
        vrdPath = dir + "chart.vrd";
        dataPath = dir + "data.csv";
        worldPath = dir + "out.wrl";
    }

    // Every file under the folder and its contents.
    std::map<std::string, std::string> Files() const {
        std::map<std::string, std::string> files;
        for (const auto& entry : fs::recursive_directory_iterator(folder.path)) {
            // is_regular_file follows links, so links are skipped explicitly; otherwise the
            // /proc/self/mem link would be read here.
            if (entry.is_regular_file() && !entry.is_symlink()) {
                std::ifstream in(entry.path(), std::ios::binary);
                files[entry.path().string()] = {std::istreambuf_iterator<char>(in),
                                                std::istreambuf_iterator<char>()};
            }
        }
        return files;
    }

    // A row passes when the messages, the error, whether a world was written and the state of
    // every file under the folder all match.
    void Run(const Row& row) {
        SCOPED_TRACE(row.name);
        // Resets the paths before this row's arrange can change them again.
        SetUp();
        // Empties the folder of the previous row's files. Write permission is added first so that
        // a folder left read-only can still be removed. Links are left alone, because changing
        // permissions through one would reach its target.
        for (const auto& entry : fs::directory_iterator(folder.path)) {
            if (!entry.is_symlink()) {
                fs::permissions(entry.path(), fs::perms::owner_all, fs::perm_options::add);
            }
            fs::remove_all(entry.path());
        }
        folder.Write("chart.vrd", row.vrd);
        folder.Write("data.csv", row.data);
        // Placeholder content, so a written world can be told apart from the one that was there.
        folder.Write("out.wrl", "the previous world");
        MemorySettings settings;
        ScriptedPrompt prompt;
        ProgramContext program(settings, prompt, dir);
        // Records dataPath as the data file for vrdPath in the settings, as the tool does after
        // the user chooses a data file.
        RecordDataFile(settings, vrdPath, dataPath);
        if (row.arrange) {
            row.arrange(*this);
            // Records the data file again, because arrange may point dataPath elsewhere or clear
            // it, as in the "no data file recorded" row.
            RecordDataFile(settings, vrdPath, dataPath);
        }
        // Taken after arrange, so the files that arrange creates or removes count as the starting
        // state.
        const auto before = Files();

        // The route every caller takes from a definition file and its data to a world.
        ChartSession session;
        // An error from reading the definition skips FinishChart, so a refused definition never
        // reaches the world path.
        std::string error = OpenChartFile(session, program, vrdPath);
        if (error.empty()) {
            error = FinishChart(session, {{}, worldPath, program.GridPreferencesNow()}).error;
        }
        const bool written = error.empty();
        // Undoes process-wide or folder changes made by arrange (file size limit, read-only
        // folder) before the folder is read and before the next row. It is then reset so it runs
        // only once.
        restore();
        restore = [] {};
        std::vector<std::string> expected;
        for (const auto& m : row.messages) {
            expected.push_back(ReplaceAll(m, "{DIR}", dir));
        }
        EXPECT_EQ(prompt.Texts(), expected);
        // {DIR} is replaced in the expected error too, since errors name the folder.
        EXPECT_EQ(error, ReplaceAll(row.error, "{DIR}", dir));
        // Checks that an empty error and a written world go together, matching the Row convention.
        EXPECT_EQ(written, row.error.empty());
        auto after = Files();
        // The world must have replaced the placeholder, be well formed according to WorldFault and
        // hold worldHas. Its entry is then set back to the old content, so the comparison below
        // checks only the other files.
        if (written) {
            const std::string world = after[worldPath];
            EXPECT_NE(world, "the previous world");
            EXPECT_EQ(fuzz::WorldFault(world), "");
            EXPECT_NE(world.find(row.worldHas), std::string::npos) << row.worldHas << "\n" << world;
            after[worldPath] = before.at(worldPath);
        }
        // Apart from a written world, every file must keep its bytes, and none may appear or
        // disappear.
        EXPECT_EQ(after, before);
    }

    // Each row's files live here; Run empties it before each row.
    TempFolder folder;
    std::string dir;
    std::string vrdPath;
    std::string dataPath;
    std::string worldPath;
    // No-op by default; arrange sets it when its change must be undone.
    std::function<void()> restore = [] {};
};

// Chart type 1, option 0, unsplit: the definition most rows start from or edit.
const std::string kGood = Definition{}.Text();
// The row names the world lists when the data file was read right.
constexpr const char* kRowNames = "string [\"Jan\", \"Feb\", \"Mar\", \"Apr\"]";
// A std::string copy, so rows can append to it with '+'.
const std::string kGoodData(kData);

// Embedded NULs; the rows build the string with sizeof minus one, because a plain C-string would
// stop at the first NUL and drop the rest.
constexpr char kNulData[] =
    "Month,North,South,East\r\nJan,1\0,2,3\r\nFeb,4,5,\0\r\nMar,\0\0,1,2\r\n";

TEST_F(BadInput, DataFiles) {
    // The parser tells what is wrong with the file; the caller learns which file it was.
    const std::string unread = "Could not read the data file {DIR}data.csv";
    // 131 is odd, so (i * 131 + 7) % 256 takes every byte value once in each run of 256 values of
    // i. The 4096 bytes therefore hold each value 16 times, NUL, CR and LF included.
    const std::string binary = [] {
        std::string bytes;
        for (int i = 0; i < 4096; ++i) {
            bytes += static_cast<char>((i * 131 + 7) % 256);
        }
        return bytes;
    }();
    const Row rows[] = {
        {"binary file: every value replaced by the default", kGood, binary, {}, ""},
        {"NUL bytes among the values", kGood, std::string(kNulData, sizeof kNulData - 1), {}, ""},
        {"only NUL bytes", kGood, std::string(1000, '\0'), {"The file contains no data."}, unread},
        {"UTF-16 little-endian with byte-order mark",
         kGood,
         Utf16(kData, false),
         {},
         "",
         nullptr,
         kRowNames},
        {"UTF-16 big-endian with byte-order mark",
         kGood,
         Utf16(kData, true),
         {},
         "",
         nullptr,
         kRowNames},
        {"UTF-8 with byte-order mark",
         kGood,
         "\xEF\xBB\xBF" + kGoodData,
         {},
         "",
         nullptr,
         kRowNames},
        {"Latin-1 letters in the headings",
         kGood,
         "Month,Gr\xF6\xDF"
         "e,S\xFC"
         "d,\xC9st\r\nJan,1,2,3\r\nFeb,4,5,6\r\n",
         {},
         ""},
        {"a line of 20,000 characters",
         kGood,
         kGoodData + "May" + Repeat(",1", 9999) + "\r\nJun,1,2,3\r\n",
         {"Line 6 of the data file has more than 16,383 characters. Reading stopped there."},
         ""},
        {"40,000 lines",
         kGood,
         kGoodData + Repeat("\r\n", 39995),
         {"The data file has more than 32,766 lines. Reading stopped at line 32,767."},
         ""},
        {"40,000 columns",
         kGood,
         "Month" + Repeat(",C", 40000) + "\r\nJan" + Repeat(",1", 40000) + "\r\n",
         {"Line 1 of the data file has more than 16,383 characters. Reading stopped there."},
         unread},
        {"empty file", kGood, "", {"The file contains no data."}, unread},
        {"headings only",
         kGood,
         "Month,North,South,East\r\n",
         {"The file contains no data."},
         unread},
        {"blank lines only",
         kGood,
         "\r\n\r\n\n\n\r\r",
         {"The file contains no columns of data."},
         unread},
        {"CR line ends", kGood, ReplaceAll(kData, "\r\n", "\r"), {}, ""},
        {"rows of different lengths",
         kGood,
         "Month,North,South,East\r\nJan,1\r\nFeb,4,5,6,7,8\r\nMar\r\n",
         {},
         ""},
        {"words, inf and nan for numbers",
         kGood,
         "Month,North,South,East\r\nJan,x,inf,nan\r\nFeb,4,-inf,1e999\r\nMar,1,2,3\r\n",
         {},
         ""},
        {"values near the largest double",
         kGood,
         "Month,North,South,East\r\nJan,1e308,-1e308,1.7e308\r\nFeb,-1.7e308,1e308,0\r\n",
         {},
         "The chart holds a number that cannot be written (infinite or not a number)."},
        {"one data point per series",
         kGood,
         "Month,North,South,East\r\nJan,1,2,3\r\n",
         {},
         "Every series of the chart needs at least two data points."},
        {"all values equal", kGood, "Month,North,South,East\r\nJan,5,5,5\r\nFeb,5,5,5\r\n", {}, ""},
        {"all values zero", kGood, "Month,North,South,East\r\nJan,0,0,0\r\nFeb,0,0,0\r\n", {}, ""},
        {"headings with quotes, backslashes and non-ASCII letters",
         kGood,
         "Month,\"No\"\"rth\",So\\uth\\,\xC3\x96st \xE2\x82\xAC\r\nJ\"an\\,1,2,3\r\nFeb,4,5,6\r\n",
         {},
         ""},
        {"deleted between choosing and reading",
         kGood,
         kGoodData,
         {"The data file {DIR}data.csv cannot be opened: No such file or directory."},
         unread,
         [](BadInput& t) { fs::remove(t.dataPath); }},
        {"a folder where the data file should be",
         kGood,
         kGoodData,
         {"The data file {DIR}data.csv cannot be read: Is a directory."},
         unread,
         [](BadInput& t) {
             // The name still exists but is a folder, so the reader reports that it cannot be read
             // rather than that it is missing.
             fs::remove(t.dataPath);
             fs::create_directory(t.dataPath);
         }},
        {"a data file that cannot be read",
         kGood,
         kGoodData,
         {"The data file {DIR}unreadable.csv cannot be read: Input/output error."},
         "Could not read the data file {DIR}unreadable.csv",
         [](BadInput& t) {
             // Opens, then fails on the first read, even for the superuser.
             t.dataPath = t.dir + "unreadable.csv";
             // dataPath changes, so Run records unreadable.csv instead, and the error names that
             // file. Files() and the cleanup in Run never follow this link.
             fs::create_symlink("/proc/self/mem", t.dataPath);
         }},
        {"no data file recorded",
         kGood,
         kGoodData,
         {},
         "No data file is recorded for the chart definition file {DIR}chart.vrd",
         [](BadInput& t) { t.dataPath = ""; }},
    };
    // Each row goes through Run in turn; its SCOPED_TRACE tells which row failed.
    for (const Row& row : rows) {
        Run(row);
    }
}

TEST_F(BadInput, DefinitionFiles) {
    // The error for a definition that has no chart type or an unknown one, including rows whose
    // [GLOBAL] section is never reached.
    const std::string noType = "No chart type has been chosen.";
    // The caller's error when the definition file itself cannot be opened or read.
    const std::string unread = "Could not read the chart definition file {DIR}chart.vrd";
    // Inserts line right after every occurrence of after followed by CRLF. Each key used with it
    // appears once in kGood; "NAME=North" does not match "DESCRIPTION=North".
    const auto withLine = [](std::string_view after, std::string_view line) {
        return ReplaceAll(kGood, std::string(after) + "\r\n",
                          std::string(after) + "\r\n" + std::string(line) + "\r\n");
    };
    // 1 << 20 = 1,048,576 characters.
    const std::string megabyte(1 << 20, 'M');
    // "cut in the middle" stops at "DEP", mid key; "cut before the chart type" stops at "CHAR".
    // "[DATA]" becomes "[SWAP]" before "[GLOBAL]" becomes "[DATA]"; the other order would rename
    // both. "INDEX=1\r\n" matches in both [SERIES] and [MARKERS].
    const Row rows[] = {
        {"cut in the middle", kGood.substr(0, kGood.find("DEPTH=") + 3), kGoodData, {}, ""},
        {"cut before the chart type",
         kGood.substr(0, kGood.find("CHART_TYPE") + 4),
         kGoodData,
         {},
         noType},
        {"sections out of order",
         ReplaceAll(ReplaceAll(kGood, "[DATA]", "[SWAP]"), "[GLOBAL]", "[DATA]"),
         kGoodData,
         {},
         noType},
        {"series before the data section",
         "[SERIES]\r\nINDEX=1\r\nNAME=x\r\n" + kGood,
         kGoodData,
         {},
         ""},
        {"duplicated keys: the last one counts",
         withLine("CHART_TYPE=1", "CHART_TYPE=0"),
         kGoodData,
         {},
         ""},
        {"duplicated sections", kGood + kGood, kGoodData, {}, ""},
        {"a title of a megabyte", withLine("TITLE=Sales", "TITLE=" + megabyte), kGoodData, {}, ""},
        {"a series name of a megabyte",
         withLine("NAME=North", "NAME=" + megabyte),
         kGoodData,
         {},
         ""},
        {"a definition line of a megabyte without '='",
         withLine("[DATA]", megabyte),
         kGoodData,
         {},
         ""},
        {"negative series INDEX",
         ReplaceAll(kGood, "INDEX=1\r\n", "INDEX=-5\r\n"),
         kGoodData,
         {},
         ""},
        {"huge INDEX values",
         ReplaceAll(kGood, "INDEX=2\r\n", "INDEX=99999999999999999999\r\n"),
         kGoodData,
         {},
         ""},
        {"100,000 series INDEX lines",
         withLine("[SERIES]", Repeat("INDEX=7\r\nNAME=n\r\n", 100000)),
         kGoodData,
         {},
         ""},
        {"100,000 marker INDEX lines",
         withLine("[MARKERS]", Repeat("INDEX=32767\r\nNAME=m\r\n", 100000)),
         kGoodData,
         {},
         ""},
        {"chart type 10",
         ReplaceAll(kGood, "CHART_TYPE=1\r\n", "CHART_TYPE=10\r\n"),
         kGoodData,
         {},
         noType},
        {"chart type -1",
         ReplaceAll(kGood, "CHART_TYPE=1\r\n", "CHART_TYPE=-1\r\n"),
         kGoodData,
         {},
         noType},
        {"chart type 1e999",
         ReplaceAll(kGood, "CHART_TYPE=1\r\n", "CHART_TYPE=1e999\r\n"),
         kGoodData,
         {},
         noType},
        {"chart option 99",
         ReplaceAll(kGood, "CHART_SUB_TYPE=0", "CHART_SUB_TYPE=99"),
         kGoodData,
         {},
         ""},
        {"chart option -2147483649",
         ReplaceAll(kGood, "CHART_SUB_TYPE=0", "CHART_SUB_TYPE=-2147483649"),
         kGoodData,
         {},
         ""},
        {"sizes, colours and fractions out of range",
         withLine("FONT=SANS",
                  "WIDTH=1e999\r\nHEIGHT=-7\r\nDEPTH=nan\r\nBACKGROUND_COLOR=16777216\r\n"
                  "GRID_LINE_COLOR=-1\r\nY_THRESHOLD=100000\r\nPRIM_SURF_TRANS=99\r\n"
                  "FIXED_MARKS=0,-1,99999,1e9,x"),
         kGoodData,
         {},
         ""},
        {"heading rows out of range",
         ReplaceAll(kGood, "START_DATA_AT=002", "START_DATA_AT=99999"),
         kGoodData,
         {},
         ""},
        {"title and series name with quotes, backslashes and non-ASCII letters",
         Definition{1, 0, false, "Sa\"les\\ \"Q1\" \xC3\x9Cmsatz \xE2\x82\xAC\\",
                    "No\"rth\\ \xC3\xB8st"}
             .Text(),
         kGoodData,
         {},
         "",
         nullptr,
         "\"Sa\\\"les\\\\ \\\"Q1\\\" \xC3\x9Cmsatz \xE2\x82\xAC\\\\\""},
        {"binary bytes",
         std::string("\x00\x01\xFF[GLOBAL]\x00CHART_TYPE=1\x7F\x80", 26),
         kGoodData,
         {},
         noType},
        {"empty file", "", kGoodData, {}, noType},
        {"UTF-16 with byte-order mark",
         Utf16(kGood, false),
         kGoodData,
         {},
         "",
         nullptr,
         "\"Sales\""},
        {"a folder where the definition file should be",
         kGood,
         kGoodData,
         {},
         unread,
         [](BadInput& t) {
             // The path now names a folder, so the definition cannot be read as a file.
             fs::remove(t.vrdPath);
             fs::create_directory(t.vrdPath);
         }},
        {"deleted before reading",
         kGood,
         kGoodData,
         {},
         unread,
         [](BadInput& t) { fs::remove(t.vrdPath); }},
    };
    // Same loop as the other tests: one Run for each row.
    for (const Row& row : rows) {
        Run(row);
    }
}

// Failures that come only when the world is written, after the definition and data have been read.
TEST_F(BadInput, Worlds) {
    const Row rows[] = {
        {"the world path is a folder",
         kGood,
         kGoodData,
         {},
         "{DIR}out.wrl is a folder.",
         [](BadInput& t) {
             // The world path names a folder, so the file cannot be replaced.
             fs::remove(t.worldPath);
             fs::create_directory(t.worldPath);
         }},
        {"the world's folder does not exist",
         kGood,
         kGoodData,
         {},
         "Cannot create a file in {DIR}missing/: No such file or directory",
         [](BadInput& t) { t.worldPath = t.dir + "missing/out.wrl"; }},
        {"a read-only output folder",
         kGood,
         kGoodData,
         {},
         ::geteuid() == 0 ? "Cannot create a file in /proc/: No such file or directory"
                          : "Cannot create a file in {DIR}: Permission denied",
         [](BadInput& t) {
             // The superuser may write anywhere but in /proc.
             if (::geteuid() == 0) {
                 // Outside the folder, so Files() does not see it. The expected error names /proc/
                 // rather than {DIR}.
                 t.worldPath = "/proc/out.wrl";
             } else {
                 // Leaves read and search permission, so Files() can still list the folder.
                 // restore gives write permission back, so the next Run and TempFolder can delete
                 // files.
                 fs::permissions(t.folder.path, fs::perms::owner_read | fs::perms::owner_exec);
                 t.restore = [&t] { fs::permissions(t.folder.path, fs::perms::owner_all); };
             }
         }},
        {"a full disk",
         kGood,
         kGoodData,
         {},
         "Cannot write {DIR}out.wrl: File too large",
         [](BadInput& t) {
             // Files may grow to 100 bytes, so the world does not fit.
             ::signal(SIGXFSZ, SIG_IGN);
             // The current limits are kept, so restore can put back the soft limit. Only the soft
             // limit drops to 100 bytes; the hard limit stays.
             rlimit limit{};
             ::getrlimit(RLIMIT_FSIZE, &limit);
             // Set after the placeholder world was written, so only the new world goes past the
             // limit.
             const rlimit small{100, limit.rlim_max};
             ::setrlimit(RLIMIT_FSIZE, &small);
             // Captures the old limits by value; they are put back before the folder is read.
             t.restore = [limit] { ::setrlimit(RLIMIT_FSIZE, &limit); };
         }},
    };
    // One Run for each row, in order.
    for (const Row& row : rows) {
        Run(row);
    }
}

// Every chart type with data that has nothing to scale or share out.
TEST_F(BadInput, DegenerateDataForEveryChartType) {
    // Four rows of three equal series: no spread to scale.
    const std::string allEqual = "M,A,B,C\r\nx,5,5,5\r\ny,5,5,5\r\nz,5,5,5\r\nw,5,5,5\r\n";
    // Four rows of zeros: for the pie chart, nothing to share out.
    const std::string allZero = "M,A,B,C\r\nx,0,0,0\r\ny,0,0,0\r\nz,0,0,0\r\nw,0,0,0\r\n";
    // One data row, so each series has a single point.
    const std::string onePoint = "M,A,B,C\r\nx,1,2,3\r\n";
    // The error for every chart type but 9 given onePoint.
    const std::string twoPoints = "Every series of the chart needs at least two data points.";
    // Expected only from chart type 2 with allZero, split or not.
    const std::string pieZero =
        "The values of the chart add up to zero, so there is nothing to share out among the "
        "slices.";
    // The question shown by chart type 9 for unsplit data; the ScriptedPrompt in Run gives the yes
    // answer.
    const std::string mustSplit =
        "The data must be split to choose this chart.\r\nWould you like to split the data now?";
    std::vector<Row> rows;
    // Chart types 0 to 9; chart type 10 is refused in DefinitionFiles.
    for (int type = 0; type < 10; ++type) {
        const std::string name = "chart type " + std::to_string(type) + ": ";
        for (const bool split : {false, true}) {
            // Option 1 of the pie, tank farm and dual surface charts reads the second data set.
            const Definition definition{type, split ? 1 : 0, split};
            const std::string how = split ? ", split" : "";
            // The dual surface chart offers to split unsplit data; the answer is yes.
            const auto messages = type == 9 && !split ? std::vector<std::string>{mustSplit}
                                                      : std::vector<std::string>{};
            // Equal values give no error for any chart type.
            rows.push_back(
                {name + "all values equal" + how, definition.Text(), allEqual, messages, ""});
            // Zero values fail only for chart type 2.
            rows.push_back({name + "all values zero" + how, definition.Text(), allZero, messages,
                            type == 2 ? pieZero : ""});
        }
        // Chart type 9 refuses a single row while the type is chosen, so the caller gets the
        // no-chart-type error rather than twoPoints.
        if (type == 9) {
            rows.push_back(
                {name + "one point per series",
                 Definition{type}.Text(),
                 onePoint,
                 {"Your data must contain at least four rows to choose this chart type."},
                 "No chart type has been chosen."});
        } else {
            rows.push_back(
                {name + "one point per series", Definition{type}.Text(), onePoint, {}, twoPoints});
        }
    }
    // 34 rows: four for each of the ten types and one more for each.
    for (const Row& row : rows) {
        Run(row);
    }
}

}  // namespace
}  // namespace plotvane::testing
