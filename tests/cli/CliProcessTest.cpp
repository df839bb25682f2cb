// plotvane-cli run as a process: exit codes, messages on stderr, results on stdout, and worlds
// that match the ones made in-process.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "charts/ChartBuilder.h"
#include "tests/support/ScriptedPrompt.h"
#include "tests/support/TempFolder.h"
#include "wizard/ChartPipeline.h"
#include "wizard/ProgramContext.h"
#include "wizard/WizardDriver.h"
#include "wizard/WizardFlow.h"

namespace plotvane {
namespace {

using testing::MemorySettings;
using testing::ScriptedPrompt;
using testing::TempFolder;

constexpr const char* kEpoch = "1717423509";

std::string ReadFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// "" when both texts are equal, otherwise the first line where they part.
std::string FirstDifference(const std::string& a, const std::string& b) {
    if (a == b) {
        return "";
    }
    std::size_t at = 0;
    while (at < a.size() && at < b.size() && a[at] == b[at]) {
        ++at;
    }
    const std::size_t line = a.rfind('\n', at) == std::string::npos ? 0 : a.rfind('\n', at) + 1;
    return "<" + a.substr(line, a.find('\n', at) - line) + "> against <" +
           b.substr(line, b.find('\n', at) - line) + ">";
}

struct Outcome {
    int status = -1;
    std::string out;
    std::string err;
};

class CliProcessTest : public ::testing::Test {
  protected:
    void SetUp() override { setenv("SOURCE_DATE_EPOCH", kEpoch, 1); }
    void TearDown() override { unsetenv("SOURCE_DATE_EPOCH"); }

    // Runs the tool with `args`, its home and settings inside the scratch folder.
    Outcome Run(const std::vector<std::string>& args) const {
        const std::string outPath = temp.Folder() + "stdout.txt";
        const std::string errPath = temp.Folder() + "stderr.txt";
        const pid_t child = fork();
        if (child == 0) {
            const int out = open(outPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
            const int err = open(errPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
            dup2(out, 1);
            dup2(err, 2);
            setenv("HOME", temp.Folder().c_str(), 1);
            setenv("XDG_CONFIG_HOME", (temp.Folder() + ".config").c_str(), 1);
            setenv("SOURCE_DATE_EPOCH", kEpoch, 1);
            std::vector<char*> argv{const_cast<char*>(PLOTVANE_CLI_PATH)};
            for (const std::string& a : args) {
                argv.push_back(const_cast<char*>(a.c_str()));
            }
            argv.push_back(nullptr);
            execv(PLOTVANE_CLI_PATH, argv.data());
            _exit(127);
        }
        int status = 0;
        waitpid(child, &status, 0);
        return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, ReadFile(outPath), ReadFile(errPath)};
    }

    std::string Example(const std::string& name) const {
        return std::string(PLOTVANE_SOURCE_DIR) + "/examples/" + name;
    }

    TempFolder temp;
};

TEST_F(CliProcessTest, HelpOnEveryCommand) {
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
}

TEST_F(CliProcessTest, FailuresEndWithTheirExitCodeAndAMessage) {
    const std::string sales = Example("sales.csv");
    const std::string prn =
        temp.Write("report.prn", "Name  North\r\nQ1      120\r\nQ2      135\r\n");
    const std::string oneRow = temp.Write("one.csv", "Name,A,B\r\nQ1,1,2\r\n");
    struct Case {
        std::vector<std::string> args;
        int status;
        std::string message;  // part of stderr
    };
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
        {{"create", oneRow, "--heading-rows", "1-1", "--type", "column"},
         4,
         "stopped on \"Step 2c : Select Data Series\""},
    };
    for (const Case& c : cases) {
        const Outcome run = Run(c.args);
        const std::string shown = c.args.empty() ? "(none)" : c.args.front();
        EXPECT_EQ(run.status, c.status) << shown << ": " << run.err;
        EXPECT_NE(run.err.find(c.message), std::string::npos) << shown << ": " << run.err;
        EXPECT_EQ(run.out, "") << shown;
    }
}

TEST_F(CliProcessTest, QuestionsTakeTheAnswerThatMakesTheChart) {
    const std::string world = temp.Folder() + "dual.wrl";
    const Outcome run = Run({"create", Example("terrain.txt"), "--heading-rows", "1-1", "--type",
                             "dual surface", "-o", world});
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_NE(run.err.find("Would you like to split the data now? -> Yes"), std::string::npos)
        << run.err;
    EXPECT_EQ(run.out, world + "\n");
    EXPECT_TRUE(std::filesystem::exists(world));
}

// The examples, rendered by the tool and by the wizard in this process.
TEST_F(CliProcessTest, RenderOfEveryExampleMatchesTheInProcessWorld) {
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
        ASSERT_TRUE(flow.BeginFromChartWindow(Example(data), vrd));
        ASSERT_TRUE(flow.ToolbarSetStep(kPreviewStep)) << name;
        const std::string ownWorld = temp.Folder() + name + "-own.wrl";
        context.definition->SetWRLFileName(ownWorld);
        ASSERT_TRUE(context.builder->ExportChart(ownWorld)) << name;
        EXPECT_EQ(FirstDifference(ReadFile(cliWorld), ReadFile(ownWorld)), "") << name;

        // The core's path from a definition file to its world writes the same bytes.
        ProgramContext direct(settings, prompt, temp.Folder());
        direct.definition->SetDataFileName(Example(data));
        const std::string directWorld = temp.Folder() + name + "-direct.wrl";
        std::string error;
        ASSERT_TRUE(MakeChartWorldFromVRD(direct, vrd, directWorld, error))
            << name << ": " << error;
        EXPECT_EQ(FirstDifference(ReadFile(directWorld), ReadFile(ownWorld)), "") << name;
    }
}

TEST_F(CliProcessTest, CreateThenRenderOfItsDefinitionGivesTheSameWorld) {
    const std::string data = temp.Write("stores.csv", ReadFile(Example("stores.csv")));
    const std::string created = temp.Folder() + "created.wrl";
    const std::string vrd = temp.Folder() + "stores.vrd";
    const Outcome create = Run({"create",  data,     "--heading-rows", "1-1",   "--split",
                                "--type",  "column", "--option",       "Both",  "--rows",
                                "--title", "Stores", "--font",         "sans",  "--width",
                                "10",      "-o",     created,          "--vrd", vrd});
    ASSERT_EQ(create.status, 0) << create.err;
    EXPECT_EQ(create.out, created + "\n" + vrd + "\n");

    // The data file is found through the definition alone.
    const std::string rendered = temp.Folder() + "rendered.wrl";
    const Outcome render = Run({"render", vrd, "-o", rendered});
    ASSERT_EQ(render.status, 0) << render.err;
    EXPECT_EQ(ReadFile(rendered), ReadFile(created));

    // Without -o the world goes where the definition says.
    std::filesystem::remove(created);
    ASSERT_EQ(Run({"render", vrd}).status, 0);
    EXPECT_EQ(ReadFile(created), ReadFile(rendered));
}

TEST_F(CliProcessTest, TablePrintsWhatTheImportMade) {
    const std::string data = temp.Write("t.txt", "x;a;b\r\nr1;1.5;-2\r\nr2;3;4e3\r\n");
    const Outcome run = Run({"table", data, "--delimiter", "semicolon", "--heading-rows", "1-1"});
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.out, "\ta\tb\nr1\t1.5\t-2\nr2\t3\t4000\n");
}

TEST_F(CliProcessTest, TypesListsEveryChartTypeWithItsOptions) {
    const Outcome run = Run({"types"});
    EXPECT_EQ(run.status, 0);
    EXPECT_NE(run.out.find("1\tColumn\t"), std::string::npos);
    EXPECT_NE(run.out.find("\t3\tBoth Grids\tDual surface chart with full grid lines\t(needs "
                           "--split)\n"),
              std::string::npos);
}

}  // namespace
}  // namespace plotvane
