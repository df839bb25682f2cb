// plotvane-cli run as a process: exit codes, messages on stderr, results on stdout, and worlds
// that match the ones made in-process.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "charts/ChartBuilder.h"
#include "tests/support/CliProcess.h"
#include "tests/support/ScriptedPrompt.h"
#include "tests/support/TempFolder.h"
#include "wizard/ChartPipeline.h"
#include "wizard/ChartSession.h"
#include "wizard/ProgramContext.h"
#include "wizard/WizardFlow.h"

namespace plotvane {
namespace {

using testing::MemorySettings;
using testing::ScriptedPrompt;
using testing::TempFolder;

// SetUp puts this fixed value into SOURCE_DATE_EPOCH, so worlds made in this process and worlds
// made by the tool can be compared byte for byte. Do not read meaning into the number.
constexpr const char* kEpoch = "1717423509";

std::string ReadFile(const std::string& path) {
    // Binary mode keeps the CR LF line ends of worlds and definitions as written. A file that
    // cannot be opened reads as "".
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// "" when both texts are equal, otherwise the first line where they part.
std::string FirstDifference(const std::string& a, const std::string& b) {
    if (a == b) {
        return "";
    }
    // at stops at the first byte that differs, or at the end of the shorter text when one text is
    // a prefix of the other.
    std::size_t at = 0;
    while (at < a.size() && at < b.size() && a[at] == b[at]) {
        ++at;
    }
    // The line start is one past the last '\n' at or before at, or 0 if there is none. Example: a
    // = "x\nab", b = "x\nac" gives at = 3 and rfind = 1, so line = 2 and the result is "<ab>
    // against <ac>".
    const std::size_t line = a.rfind('\n', at) == std::string::npos ? 0 : a.rfind('\n', at) + 1;
    // The same start serves b, since both texts agree up to at. A find that returns npos makes
    // substr take the rest of the text.
    return "<" + a.substr(line, a.find('\n', at) - line) + "> against <" +
           b.substr(line, b.find('\n', at) - line) + ">";
}

using Outcome = testing::CliOutcome;

class CliProcessTest : public ::testing::Test {
  protected:
    // The last argument 1 replaces any value already in the environment. TearDown removes the
    // variable so it does not reach later tests.
    void SetUp() override { setenv("SOURCE_DATE_EPOCH", kEpoch, 1); }
    void TearDown() override { unsetenv("SOURCE_DATE_EPOCH"); }

    // Runs the tool with `args`, its home and settings inside the scratch folder, in the
    // folder `cwd` when one is given.
    Outcome Run(const std::vector<std::string>& args, const std::string& cwd = "") const {
        // Each run gets the scratch folder as its home, so its settings and default chart folder
        // are never the user's real ones.
        return testing::RunCli(PLOTVANE_CLI_PATH, temp.Folder(), args, cwd);
    }

    std::string Example(const std::string& name) const {
        // Examples are read in place from the source tree named by PLOTVANE_SOURCE_DIR.
        return std::string(PLOTVANE_SOURCE_DIR) + "/examples/" + name;
    }

    TempFolder temp;
};

TEST_F(CliProcessTest, HelpOnEveryCommand) {
    // The empty command checks --help on the tool itself. Every run must exit with 0, print
    // "Usage:" on stdout and write nothing on stderr.
    for (const std::string command : {"", "render", "create", "table", "types"}) {
        std::vector<std::string> args;
        if (!command.empty()) {
            args.push_back(command);
        }
        args.push_back("--help");
        const Outcome run = Run(args);
        EXPECT_EQ(run.status, 0) << command;
        EXPECT_NE(run.out.find("Usage:"), std::string::npos) << command;
        EXPECT_EQ(run.err, "") << command;
    }
    // The default it states for invalid fields is the one a fresh preference gives.
    MemorySettings settings;
    ScriptedPrompt prompt;
    // A context over empty in-memory settings yields the default a fresh preference gives. The
    // create help text must quote it in exactly this wording.
    ProgramContext fresh(settings, prompt, temp.Folder());
    std::ostringstream stated;
    stated << "(default: the preference, " << fresh.options.DefaultValue() << ")";
    EXPECT_NE(Run({"create", "--help"}).out.find(stated.str()), std::string::npos) << stated.str();
}

// --version names the release that the worlds' "Created by" line names.
TEST_F(CliProcessTest, VersionIsTheOneTheWorldsName) {
    const Outcome version = Run({"--version"});
    EXPECT_EQ(version.status, 0);
    const std::string world = temp.Folder() + "column.wrl";
    // The render must succeed before the "Created by" header of its world can be read.
    ASSERT_EQ(Run({"render", Example("column.vrd"), "-o", world}, PLOTVANE_SOURCE_DIR).status, 0);
    const std::string text = ReadFile(world);
    // The version follows this prefix and runs up to the CR of the CR LF line end. --version
    // prints it after "plotvane-cli " and ends with a bare LF.
    const std::string prefix = "# Created by Plotvane   Version ";
    const std::size_t at = text.find(prefix);
    ASSERT_NE(at, std::string::npos);
    const std::size_t from = at + prefix.size();
    EXPECT_EQ(version.out,
              "plotvane-cli " + text.substr(from, text.find('\r', from) - from) + "\n");
}

TEST_F(CliProcessTest, FailuresEndWithTheirExitCodeAndAMessage) {
    const std::string sales = Example("sales.csv");
    // Blank-aligned columns with no --breaks given. The case below expects the import to fail with
    // status 4 when only heading rows are named.
    const std::string prn =
        temp.Write("report.prn", "Name  North\r\nQ1      120\r\nQ2      135\r\n");
    // A file with one data row. The case below expects the wizard to stop at the series step with
    // it.
    const std::string oneRow = temp.Write("one.csv", "Name,A,B\r\nQ1,1,2\r\n");
    struct Case {
        std::vector<std::string> args;
        int status;
        std::string message;  // part of stderr
    };
    // In these cases status 2 goes with argument and file-name errors, 3 with files that cannot be
    // read, and 4 with data the chart steps cannot use.
    const std::vector<Case> cases = {
        {{}, 2, "A subcommand is required"},
        {{"render"}, 2, "CHART.vrd is required"},
        {{"create", sales, "--width", "11"}, 2, "--width must be one of"},
        {{"create", sales, "--type", "donut"}, 2, "unknown chart type donut"},
        {{"create", sales, "--type", "column", "--option", "Wire"}, 2, "has no option Wire"},
        {{"create", sales, "--vrd", temp.Folder() + "chart.txt"}, 2, "--vrd must name a file"},
        {{"render", temp.Folder() + "missing.vrd"}, 3, "cannot read the chart definition"},
        {{"create", temp.Folder() + "missing.csv"},
         3,
         "The file " + temp.Folder() + "missing.csv does not exist"},
        {{"table", temp.Write("notes.doc", "x")},
         2,
         "Data file names must be *.txt, *.csv, *.asc or *.prn"},
        {{"create", prn, "--heading-rows", "1-1"},
         4,
         "You must define at least one column break in the data file"},
        {{"table", sales, "--decimal-comma"},
         2,
         "a decimal comma cannot be read when the comma separates the fields"},
        {{"render", Example("column.vrd"), "-o", temp.Folder() + "column.png"},
         2,
         "-o must name a world file ending in .wrl"},
        {{"create", oneRow, "--heading-rows", "1-1", "--type", "column"},
         4,
         "stopped on \"Step 2c : Select Data Series\""},
    };
    for (const Case& c : cases) {
        const Outcome run = Run(c.args);
        // The first argument labels a failing case, or "(none)" when there are no arguments.
        const std::string shown = c.args.empty() ? "(none)" : c.args.front();
        EXPECT_EQ(run.status, c.status) << shown << ": " << run.err;
        EXPECT_NE(run.err.find(c.message), std::string::npos) << shown << ": " << run.err;
        // No failing case may write anything on stdout.
        EXPECT_EQ(run.out, "") << shown;
    }
}

TEST_F(CliProcessTest, QuestionsTakeTheAnswerThatMakesTheChart) {
    const std::string world = temp.Folder() + "dual.wrl";
    // A dual surface chart needs split data. The tool answers the split question itself and echoes
    // the question and its answer on stderr.
    const Outcome run = Run({"create", Example("terrain.txt"), "--heading-rows", "1-1", "--type",
                             "dual surface", "-o", world});
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_NE(run.err.find("Would you like to split the data now? -> Yes"), std::string::npos)
        << run.err;
    // On success stdout holds only the path of the world written, followed by a LF.
    EXPECT_EQ(run.out, world + "\n");
    EXPECT_TRUE(std::filesystem::exists(world));
}

// The examples, rendered by the tool and by the wizard in this process.
TEST_F(CliProcessTest, RenderOfEveryExampleMatchesTheInProcessWorld) {
    // Each pair names a definition in examples/ and the data file it is rendered with. The data
    // file reaches the tool through --data.
    const std::vector<std::pair<std::string, std::string>> examples = {
        {"area", "rainfall.prn"},   {"column", "sales.csv"},
        {"pie", "sales.csv"},       {"ribbon", "temperatures.txt"},
        {"surface", "terrain.txt"}, {"scatter", "temperatures.txt"},
        {"fogcity", "stores.csv"},  {"lobsterbuoy", "stores.csv"},
        {"tankfarm", "stores.csv"}, {"dualsurface", "terrain.txt"},
    };
    for (const auto& [name, data] : examples) {
        const std::string vrd = Example(name + ".vrd");
        const std::string cliWorld = temp.Folder() + name + "-cli.wrl";
        const Outcome run = Run({"render", vrd, "--data", Example(data), "-o", cliWorld});
        ASSERT_EQ(run.status, 0) << name << ": " << run.err;
        EXPECT_EQ(run.out, cliWorld + "\n");

        // The wizard: a step button on the chart window jumps to the preview, then Finish.
        MemorySettings settings;
        ScriptedPrompt prompt;
        ProgramContext context(settings, prompt, temp.Folder());
        WizardFlow flow(context);
        // BeginFromChartWindow opens the data and the definition. ToolbarSetStep then jumps
        // straight to the preview step, and FinishChart writes the world named in the request.
        ASSERT_TRUE(flow.BeginFromChartWindow({Example(data), vrd}));
        ASSERT_TRUE(flow.ToolbarSetStep(kPreviewStep)) << name;
        const std::string ownWorld = temp.Folder() + name + "-own.wrl";
        flow.Session().Definition().wrlFileName = ownWorld;
        const FinishResult own = FinishChart(flow.Session(), flow.RequestFor({}, ownWorld));
        ASSERT_TRUE(own.Ok()) << name << ": " << own.error;
        // FirstDifference returns "" on a match and otherwise shows only the first differing
        // lines, which keeps failure messages short.
        EXPECT_EQ(FirstDifference(ReadFile(cliWorld), ReadFile(ownWorld)), "") << name;

        // The core's path from a definition file to its world writes the same bytes.
        ChartSession direct;
        // A fresh session gets only the data file name. OpenChartFile reads the rest from the
        // definition and returns "" on success.
        direct.Definition().dataFileName = Example(data);
        const std::string directWorld = temp.Folder() + name + "-direct.wrl";
        ASSERT_EQ(OpenChartFile(direct, context, vrd), "") << name;
        // The wizard's context and request are reused, so only the path of the world differs from
        // the wizard's run.
        const FinishResult made = FinishChart(direct, flow.RequestFor({}, directWorld));
        ASSERT_TRUE(made.Ok()) << name << ": " << made.error;
        // The tool's world and this direct world are both compared with the wizard's world, so all
        // three must be identical.
        EXPECT_EQ(FirstDifference(ReadFile(directWorld), ReadFile(ownWorld)), "") << name;
    }
}

TEST_F(CliProcessTest, CreateThenRenderOfItsDefinitionGivesTheSameWorld) {
    // temp.Write returns the path of the copy, and the definition will record that copy as its
    // data file.
    const std::string data = temp.Write("stores.csv", ReadFile(Example("stores.csv")));
    const std::string created = temp.Folder() + "created.wrl";
    const std::string vrd = temp.Folder() + "stores.vrd";
    const Outcome create = Run({"create",  data,     "--heading-rows", "1-1",   "--split",
                                "--type",  "column", "--option",       "Both",  "--rows",
                                "--title", "Stores", "--font",         "sans",  "--width",
                                "10",      "-o",     created,          "--vrd", vrd});
    ASSERT_EQ(create.status, 0) << create.err;
    // With --vrd, stdout lists the world and then the definition, one path per line.
    EXPECT_EQ(create.out, created + "\n" + vrd + "\n");

    // The data file is found through the definition alone.
    const std::string rendered = temp.Folder() + "rendered.wrl";
    const Outcome render = Run({"render", vrd, "-o", rendered});
    ASSERT_EQ(render.status, 0) << render.err;
    // Without --data, render must find the data through the definition and write identical bytes.
    EXPECT_EQ(ReadFile(rendered), ReadFile(created));

    // Without -o the world goes where the definition says.
    std::filesystem::remove(created);
    // Removing the world first makes sure this render writes it, rather than the check reading the
    // earlier file.
    ASSERT_EQ(Run({"render", vrd}).status, 0);
    EXPECT_EQ(ReadFile(created), ReadFile(rendered));
}

TEST_F(CliProcessTest, TablePrintsWhatTheImportMade) {
    // Semicolon fields, CR LF lines, with the first row as headings. table prints an empty corner,
    // tabs between fields, LF line ends and the numbers as read, so 4e3 becomes 4000.
    const std::string data = temp.Write("t.txt", "x;a;b\r\nr1;1.5;-2\r\nr2;3;4e3\r\n");
    const Outcome run = Run({"table", data, "--delimiter", "semicolon", "--heading-rows", "1-1"});
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.out, "\ta\tb\nr1\t1.5\t-2\nr2\t3\t4000\n");

    // Named settings with a decimal comma.
    const std::string komma = temp.Write("k.txt", "x;a;b\r\nr1;1,5;-2\r\nr2;3;4.000,5\r\n");
    const Outcome commas = Run(
        {"table", komma, "--delimiter", "semicolon", "--decimal-comma", "--heading-rows", "1-1"});
    EXPECT_EQ(commas.status, 0) << commas.err;
    EXPECT_EQ(commas.out, "\ta\tb\nr1\t1.5\t-2\nr2\t3\t4000.5\n");
    EXPECT_EQ(commas.err, "");
}

// The values of the NAME keys of one section of a definition file.
std::vector<std::string> DefinitionNames(const std::string& text, const std::string& section) {
    std::vector<std::string> names;
    // A section starts at "[name]" on its own CR LF line and ends at the first blank line after
    // it. A missing section gives no names.
    std::size_t at = text.find("\r\n[" + section + "]\r\n");
    if (at == std::string::npos) {
        return names;
    }
    const std::size_t end = text.find("\r\n\r\n", at + 1);
    // If no blank line follows the section, end is npos and the loop runs to the end of the text.
    // The loop stops once find returns npos, since npos is never below end.
    for (at = text.find("\r\nNAME=", at); at < end; at = text.find("\r\nNAME=", at + 1)) {
        // 7 is the length of "\r\nNAME=", so from points at the value.
        const std::size_t from = at + 7;
        names.push_back(text.substr(from, text.find("\r\n", from) - from));
    }
    return names;
}

// Paths as a user types them: absolute and relative, folders with dots, blanks and letters
// beyond ASCII, names with two dots. Files go exactly where they are named and nowhere else.
TEST_F(CliProcessTest, FilesGoExactlyWhereTheyAreNamed) {
    const std::string home = temp.Folder();
    // Plotvane/ under the home is the folder create writes to when -o is not given.
    const std::string charts = home + "Plotvane/";
    const std::string sales = ReadFile(Example("sales.csv"));
    std::filesystem::create_directories(home + "in.v1.2");
    std::filesystem::create_directories(home + "my data é");
    std::filesystem::create_directories(home + "out v2.0");
    std::filesystem::create_directories(home + "v1.2");
    const std::string dotted = temp.Write("in.v1.2/sales.csv", sales);
    const std::string spaced = temp.Write("my data é/ventes été.csv", sales);
    const std::string twoDots = temp.Write("q1.2024.csv", sales);
    // Files the old rules wrote over, which must stay as they are.
    const std::string bystander = temp.Write("v1.wrl", "bystander");
    const std::string outBystander = temp.Write("out v2.wrl", "bystander");

    struct Case {
        const char* what;
        std::vector<std::string> args;  // after "create DATA --type column"
        std::string data;
        std::string cwd;
        int status;
        std::vector<std::string> written;  // stdout lines: the files written, as named
        std::string message;               // part of stderr
    };
    // Without -o, the world takes the data file's name with only its last extension replaced, so
    // q1.2024.csv gives q1.2024.wrl. The file goes into Plotvane/ under the home.
    const std::vector<Case> cases = {
        {"absolute data path", {}, dotted, "", 0, {charts + "sales.wrl"}, ""},
        {"relative data path", {}, "in.v1.2/sales.csv", home, 0, {charts + "sales.wrl"}, ""},
        {"blanks and accents", {}, spaced, "", 0, {charts + "ventes été.wrl"}, ""},
        {"two dots", {}, twoDots, "", 0, {charts + "q1.2024.wrl"}, ""},
        {"-o into a dotted folder",
         {"-o", home + "v1.2/chart.wrl"},
         dotted,
         "",
         0,
         {home + "v1.2/chart.wrl"},
         ""},
        {"relative -o and --vrd with dots and blanks",
         {"-o", "out v2.0/chart.v2.wrl", "--vrd", "out v2.0/chart.v2.vrd"},
         "my data é/ventes été.csv",
         home,
         0,
         {"out v2.0/chart.v2.wrl", "out v2.0/chart.v2.vrd"},
         ""},
        {"upper-case extension",
         {"-o", home + "v1.2/loud.WRL"},
         dotted,
         "",
         0,
         {home + "v1.2/loud.WRL"},
         ""},
        {"-o without .wrl",
         {"-o", home + "v1.2/chart.png"},
         dotted,
         "",
         2,
         {},
         "-o must name a world file ending in .wrl, not " + home + "v1.2/chart.png"},
        {"-o without any extension",
         {"-o", home + "v1.2/chart", "--vrd", home + "v1.2/c.vrd"},
         dotted,
         "",
         2,
         {},
         "-o must name a world file ending in .wrl"},
    };
    // A path as the tool in `cwd` takes it.
    const auto at = [](const std::string& cwd, const std::string& path) {
        // Absolute paths stay as they are. Relative ones are joined to cwd, which the cases give
        // ending in '/', as home does.
        return path.starts_with('/') ? path : cwd + path;
    };
    for (const Case& c : cases) {
        for (const std::string& file : c.written) {
            // Files from earlier cases or runs are removed, so the checks below read only what
            // this run wrote.
            std::filesystem::remove(at(c.cwd, file));
        }
        std::vector<std::string> args = {"create", c.data, "--type", "column"};
        args.insert(args.end(), c.args.begin(), c.args.end());
        const Outcome run = Run(args, c.cwd);
        EXPECT_EQ(run.status, c.status) << c.what << ": " << run.err;
        EXPECT_NE(run.err.find(c.message), std::string::npos) << c.what << ": " << run.err;
        std::string out;
        for (const std::string& file : c.written) {
            out += file + "\n";
            // A world starts with "#VRML" and a definition with "# This", so the first five bytes
            // tell which kind of file the tool wrote.
            EXPECT_EQ(ReadFile(at(c.cwd, file)).substr(0, 5),
                      file.ends_with(".vrd") ? "# Thi" : "#VRML")
                << c.what << ": " << file;
        }
        EXPECT_EQ(run.out, out) << c.what;
        // Only the case with both -o and --vrd writes two files. written[0] is the world and
        // written[1] is the definition.
        if (c.written.size() == 2) {
            // The definition records the paths written, so render finds the same world.
            const std::string definition = ReadFile(at(c.cwd, c.written[1]));
            // The definition records the world and data paths as given on the command line,
            // relative ones included. This lets render, run from the same folder, find both.
            EXPECT_NE(definition.find("\r\nWRL_FILE=" + c.written[0] + "\r\n"), std::string::npos)
                << definition;
            EXPECT_NE(definition.find("# Data file used : " + c.data + "\r\n"), std::string::npos)
                << definition;
            const std::string world = ReadFile(at(c.cwd, c.written[0]));
            // The world is removed and made again from the definition alone, and the new bytes
            // must equal the saved ones.
            std::filesystem::remove(at(c.cwd, c.written[0]));
            EXPECT_EQ(Run({"render", c.written[1]}, c.cwd).status, 0) << c.what;
            EXPECT_EQ(ReadFile(at(c.cwd, c.written[0])), world) << c.what;
        }
    }
    // The failing cases write neither the .png, nor the name without an extension, nor the
    // definition named with --vrd.
    EXPECT_FALSE(std::filesystem::exists(home + "v1.2/chart.png"));
    EXPECT_FALSE(std::filesystem::exists(home + "v1.2/chart"));
    EXPECT_FALSE(std::filesystem::exists(home + "v1.2/c.vrd"));
    EXPECT_EQ(ReadFile(bystander), "bystander");
    EXPECT_EQ(ReadFile(outBystander), "bystander");

    // Existing files named by -o and --vrd are replaced; the file the old rule hit is not.
    const std::string world = temp.Write("v1.2/chart.wrl", "old world");
    // temp.Write returns the path of the file it made, and these paths are then given as -o and
    // --vrd.
    const std::string vrd = temp.Write("v1.2/chart.vrd", "old definition");
    const Outcome run = Run({"create", dotted, "--type", "column", "-o", world, "--vrd", vrd});
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.out, world + "\n" + vrd + "\n");
    EXPECT_EQ(ReadFile(world).substr(0, 5), "#VRML");
    EXPECT_EQ(ReadFile(vrd).substr(0, 6), "# This");
    EXPECT_EQ(ReadFile(bystander), "bystander");
    // Replacing files named on the command line raises no question or warning about overwriting.
    EXPECT_EQ(run.err.find("overwrite"), std::string::npos) << run.err;
}

// create without import options reads a file as its first lines show it, says how on stderr,
// and makes the series and rows a reader would expect.
TEST_F(CliProcessTest, CreateFindsTheImportSettingsOfTheFile) {
    // create prints this line on stderr when it works out the import settings itself. Each case
    // gives the settings it must report.
    const std::string chosen = "plotvane-cli: import settings found in the file: ";
    struct Case {
        const char* what;
        std::string data;
        std::vector<std::string> options;
        int status;
        std::string message;  // part of stderr
        std::vector<std::string> series;
        std::vector<std::string> rows;
        std::string table;  // what table prints, when given
    };
    // A case with an empty table skips the table check. In the fixed-width case, breaks 11,16 cut
    // "Station    Jan  Feb" at bytes 11 and 16, so headings and row names keep their blanks, as in
    // "Jan  ". The colon file has no heading row, so its series are named "Column 2" and "Column
    // 3".
    const std::vector<Case> cases = {
        {"README example",
         Example("sales.csv"),
         {"--title", "Sales by region"},
         0,
         chosen + "--delimiter comma --heading-rows 1-1 --start-row 2\n",
         {"North", "South", "East", "West"},
         {"Q1 2023", "Q2 2023", "Q3 2023", "Q4 2023", "Q1 2024", "Q2 2024"},
         ""},
        {"example stores",
         Example("stores.csv"),
         {},
         0,
         chosen + "--delimiter comma --heading-rows 1-1 --start-row 2\n",
         {"Harbour", "Market", "Station", "Airport"},
         {"Revenue Q1", "Revenue Q2", "Revenue Q3", "Revenue Q4", "Margin Q1", "Margin Q2",
          "Margin Q3", "Margin Q4"},
         ""},
        {"example temperatures",
         Example("temperatures.txt"),
         {},
         0,
         chosen + "--delimiter tab --heading-rows 1-1 --start-row 2\n",
         {"Oslo", "Madrid", "Cairo"},
         {"Jan", "Feb", "Mar", "Apr", "May", "Jun", "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"},
         ""},
        {"example rainfall, aligned by blanks",
         Example("rainfall.prn"),
         {},
         0,
         chosen + "--delimiter space --consecutive --heading-rows 1-1 --start-row 2\n",
         {"Bergen", "Lyon", "Perth"},
         {"Jan", "Feb", "Mar", "Apr", "May", "Jun", "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"},
         ""},
        {"comment line, heading row, empty fields",
         temp.Write("eurostat.csv",
                    "# Data source: Eurostat, 2023\r\nRegion,North,South,East\r\nQ1,1,,3\r\n"
                    "Q2,4,5,\r\n"),
         {"--default-value", "-1"},
         0,
         chosen + "--delimiter comma --heading-rows 2-2 --start-row 3\n" +
             "plotvane-cli: 2 empty fields read as -1\n",
         {"North", "South", "East"},
         {"Q1", "Q2"},
         "\tNorth\tSouth\tEast\nQ1\t1\t-1\t3\nQ2\t4\t5\t-1\n"},
        {"space-delimited matrix, quoted heading row without a corner",
         temp.Write("volcano.txt",
                    "\"V1\" \"V2\" \"V3\"\n\"1\" 100 100 101\n\"2\" 101 101 102\n"
                    "\"3\" 102 102 103\n"),
         {},
         0,
         chosen + "--delimiter space --consecutive --heading-rows 1-1 --headings-name-every-column "
                  "--start-row 2\n",
         {"V1", "V2", "V3"},
         {"1", "2", "3"},
         "\tV1\tV2\tV3\n1\t100\t100\t101\n2\t101\t101\t102\n3\t102\t102\t103\n"},
        {"semicolons and decimal points",
         temp.Write("points.csv", "Region;Q1;Q2\r\nNorth;1.5;2.25\r\nSouth;3;4.75\r\n"),
         {},
         0,
         chosen + "--delimiter semicolon --heading-rows 1-1 --start-row 2\n",
         {"Q1", "Q2"},
         {"North", "South"},
         "\tQ1\tQ2\nNorth\t1.5\t2.25\nSouth\t3\t4.75\n"},
        {"semicolons, decimal commas, thousands groups",
         temp.Write("komma.csv",
                    "Region;Q1;Q2\r\nNorth;1.234,5;2,25\r\nSouth;3;4,75\r\nEast;0,5;1.000\r\n"),
         {},
         0,
         chosen + "--delimiter semicolon --decimal-comma --heading-rows 1-1 --start-row 2\n",
         {"Q1", "Q2"},
         {"North", "South", "East"},
         "\tQ1\tQ2\nNorth\t1234.5\t2.25\nSouth\t3\t4.75\nEast\t0.5\t1000\n"},
        {"tab file with a name column",
         temp.Write("stations.txt",
                    "Station\tJan\tFeb\r\nBergen N\t190\t152\r\nLyon S\t54\t47\r\n"),
         {},
         0,
         chosen + "--delimiter tab --heading-rows 1-1 --start-row 2\n",
         {"Jan", "Feb"},
         {"Bergen N", "Lyon S"},
         "\tJan\tFeb\nBergen N\t190\t152\nLyon S\t54\t47\n"},
        {"fixed-width file",
         temp.Write("stations.prn",
                    "Station    Jan  Feb\r\nBergen N   190  152\r\nLyon S      54   47\r\n"),
         {},
         0,
         chosen + "--breaks 11,16 --heading-rows 1-1 --start-row 2\n",
         {"Jan  ", "Feb"},
         {"Bergen N   ", "Lyon S     "},
         "\tJan  \tFeb\nBergen N   \t190\t152\nLyon S     \t54\t47\n"},
        {"colon-separated system table",
         temp.Write("passwd.txt",
                    "root:x:0:0:root:/root:/bin/bash\nbin:x:2:2:bin:/bin:/usr/sbin/nologin\n"),
         {},
         0,
         chosen + "--delimiter colon --start-row 1 --series 2-3\n",
         {"Column 2", "Column 3"},
         {"root", "bin"},
         "\tColumn 2\tColumn 3\nroot\t0\t0\nbin\t2\t2\n"},
        {"no numbers",
         temp.Write("words.csv", "North,South\r\nEast,West\r\n"),
         {},
         4,
         "The data lines of " + temp.Folder() +
             "words.csv hold no numbers: there is nothing to chart. Check the delimiter and the "
             "row where the data starts.\nplotvane-cli: no chart made; name the import settings "
             "with --delimiter or --breaks, --heading-rows and --start-row to read the file "
             "otherwise\n",
         {},
         {},
         ""},
        {"--no-detect keeps the presets",
         Example("sales.csv"),
         {"--no-detect"},
         0,
         "",
         {"Column 1", "Column 2", "Column 3", "Column 4"},
         {"Quarter", "Q1 2023", "Q2 2023", "Q3 2023", "Q4 2023", "Q1 2024", "Q2 2024"},
         ""},
        {"an explicit option wins",
         Example("sales.csv"),
         {"--start-row", "3"},
         0,
         "",
         {"Column 1", "Column 2", "Column 3", "Column 4"},
         {"Q2 2023", "Q3 2023", "Q4 2023", "Q1 2024", "Q2 2024"},
         ""},
    };
    const std::string world = temp.Folder() + "chart.wrl";
    const std::string vrd = temp.Folder() + "chart.vrd";
    for (const Case& c : cases) {
        // Removing both files first lets a failing case show it wrote no world. It also makes
        // ReadFile of a missing definition return "", so its names come out empty.
        std::filesystem::remove(world);
        std::filesystem::remove(vrd);
        std::vector<std::string> args = {"create", c.data, "--type", "column",
                                         "-o",     world,  "--vrd",  vrd};
        args.insert(args.end(), c.options.begin(), c.options.end());
        const Outcome run = Run(args);
        EXPECT_EQ(run.status, c.status) << c.what << ": " << run.err;
        EXPECT_NE(run.err.find(c.message), std::string::npos) << c.what << ": " << run.err;
        if (c.message.empty()) {
            // With no expected message, create must not report settings found: --no-detect and an
            // explicit import option both keep detection from running.
            EXPECT_EQ(run.err.find(chosen), std::string::npos) << c.what << ": " << run.err;
        }
        const std::string definition = ReadFile(vrd);
        EXPECT_EQ(DefinitionNames(definition, "SERIES"), c.series) << c.what;
        EXPECT_EQ(DefinitionNames(definition, "MARKERS"), c.rows) << c.what;
        // DECIMAL_COMMA=1 appears in the definition exactly when the reported settings include
        // --decimal-comma.
        EXPECT_EQ(definition.find("DECIMAL_COMMA=1") != std::string::npos,
                  c.message.find("--decimal-comma") != std::string::npos)
            << c.what;
        if (c.status != 0) {
            EXPECT_FALSE(std::filesystem::exists(world)) << c.what;
            continue;
        }
        // render reads the data as create did; the value of fields that are not numbers is
        // the user's preference, not part of the chart, and is given again.
        const std::string created = ReadFile(world);
        const std::string rendered = temp.Folder() + "rendered.wrl";
        std::vector<std::string> renderArgs = {"render", vrd, "-o", rendered};
        const auto value = std::find(c.options.begin(), c.options.end(), "--default-value");
        if (value != c.options.end()) {
            // value + 2 copies the flag and the value after it, which every case keeps right
            // behind --default-value.
            renderArgs.insert(renderArgs.end(), value, value + 2);
        }
        EXPECT_EQ(Run(renderArgs).status, 0) << c.what;
        EXPECT_EQ(FirstDifference(ReadFile(rendered), created), "") << c.what;
        if (!c.table.empty()) {
            std::vector<std::string> tableArgs = {"table", c.data};
            tableArgs.insert(tableArgs.end(), c.options.begin(), c.options.end());
            const Outcome table = Run(tableArgs);
            EXPECT_EQ(table.status, 0) << c.what << ": " << table.err;
            EXPECT_EQ(table.out, c.table) << c.what;
            // table reports the same found settings as create for the same file and options.
            EXPECT_NE(table.err.find(c.message), std::string::npos) << c.what << ": " << table.err;
        }
    }
}

// The series a chart shows: columns without numbers left out unless --series says otherwise,
// recorded in the definition only while something is left out, and drawn again by render.
TEST_F(CliProcessTest, SeriesAreChosenOrLeftOut) {
    const std::string prices =
        temp.Write("prices.csv", "Day,Open,Close,Market\r\nMon,10,11,NYSE\r\nTue,9,12,NYSE\r\n");
    struct Case {
        const char* what;
        std::vector<std::string> options;
        int status;
        std::string message;  // part of stderr
        std::string key;      // the SERIES line of [DATA], "" for none
        std::vector<std::string> series;
    };
    const std::vector<Case> cases = {
        {"a column of text left out",
         {},
         0,
         "found in the file: --delimiter comma --heading-rows 1-1 --start-row 2 --series 1-2\n",
         "SERIES=1-2",
         {"Open", "Close"}},
        {"one series chosen", {"--series", "2"}, 0, "", "SERIES=2", {"Close"}},
        {"every series chosen", {"--series", "1-3"}, 0, "", "", {"Open", "Close", "Market"}},
        {"series in rows", {"--rows", "--series", "2"}, 0, "", "SERIES=2", {"Tue"}},
        {"no such series",
         {"--series", "0"},
         2,
         "--series takes numbers and ranges from 1 such as 1,3-5, not 0",
         "",
         {}},
        {"every series left out",
         {"--series", "9"},
         4,
         "Every series of " + prices +
             " is left out of the chart: choose at least one.\nplotvane-cli: no chart made; "
             "choose its series with --series\n",
         "",
         {}},
    };
    const std::string world = temp.Folder() + "chart.wrl";
    const std::string vrd = temp.Folder() + "chart.vrd";
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::filesystem::remove(world);
        std::filesystem::remove(vrd);
        std::vector<std::string> args = {"create", prices, "--type", "column",
                                         "-o",     world,  "--vrd",  vrd};
        args.insert(args.end(), c.options.begin(), c.options.end());
        const Outcome run = Run(args);
        EXPECT_EQ(run.status, c.status) << run.err;
        EXPECT_NE(run.err.find(c.message), std::string::npos) << run.err;
        if (c.status != 0) {
            EXPECT_FALSE(std::filesystem::exists(world));
            continue;
        }
        const std::string definition = ReadFile(vrd);
        const std::size_t global = definition.find("[GLOBAL]");
        // The search stops at [GLOBAL]. An expected key must be the first SERIES= in the text, and
        // when every series is kept no SERIES= may appear before [GLOBAL].
        EXPECT_EQ(definition.substr(0, global).find("SERIES="),
                  c.key.empty() ? std::string::npos : definition.find(c.key + "\r\n"));
        EXPECT_EQ(DefinitionNames(definition, "SERIES"), c.series);
        const std::string rendered = temp.Folder() + "rendered.wrl";
        EXPECT_EQ(Run({"render", vrd, "-o", rendered}).status, 0);
        EXPECT_EQ(FirstDifference(ReadFile(rendered), ReadFile(world)), "");
    }
    const Outcome table = Run({"table", prices, "--series", "2"});
    // table applies --series too, printing only column 2, Close, with its row names.
    EXPECT_EQ(table.out, "\tClose\nMon\t11\nTue\t12\n");
}

TEST_F(CliProcessTest, TypesListsEveryChartTypeWithItsOptions) {
    const Outcome run = Run({"types"});
    EXPECT_EQ(run.status, 0);
    // Each line gives the type's number and name, then one tab-separated line per option. The dual
    // surface option ends with the hint that it needs --split.
    EXPECT_NE(run.out.find("1\tColumn\t"), std::string::npos);
    EXPECT_NE(run.out.find("\t3\tBoth Grids\tDual surface chart with full grid lines\t(needs "
                           "--split)\n"),
              std::string::npos);
}

}  // namespace
}  // namespace plotvane
