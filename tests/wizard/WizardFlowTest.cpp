/*
 * Drives the chart wizard step by step as a user would and checks the step reached, the focus, the
 * exact prompt texts and the files on disk after each move. SetUp builds a fresh ProgramContext
 * from in-memory settings, a ScriptedPrompt that records every message and replies from its queued
 * answers, and a temporary folder, then a WizardFlow over that context. Name boxes and folder
 * labels 0 to 3 hold the data file, a definition to start from, the definition to write and the
 * world to write. BeginNewChart, NextTo and FinishTo lay down the usual path, so each test only
 * varies the move it checks.
 */
#include "wizard/WizardFlow.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "charts/ChartBuilder.h"
#include "definition/ChartCatalog.h"
#include "tests/support/ScriptedPrompt.h"
#include "tests/support/TempFolder.h"
#include "wizard/ImportPipeline.h"
#include "wizard/ProgramContext.h"

namespace plotvane {
namespace {

using testing::MemorySettings;
using testing::ScriptedPrompt;
using testing::TempFolder;

// CSV with CRLF line ends: one heading row and four data rows of three numeric columns. With
// heading row 1 and data from row 2, the first grid shows 5 rows (heading plus four). The series
// step holds 3 series (North, South, East) until the orientation switch turns the four quarters
// into the series.
constexpr const char* kSales =
    "Quarter,North,South,East\r\n"
    "Q1,120,95,140\r\n"
    "Q2,135,102,150\r\n"
    "Q3,150,98,162\r\n"
    "Q4,170,110,175\r\n";

// Kept in one place because the Next path and the step-button path must both end on exactly this
// text.
constexpr const char* kColumnBreakMessage =
    "You must define at least one column break in the data file";

// Every TEST_F gets a new instance, so a flow, its context and the temporary folder are never
// shared between tests.
class WizardFlowTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // The last argument 1 overwrites any value inherited from the outer environment, so every
        // test runs with the same value; TearDown removes it again.
        setenv("SOURCE_DATE_EPOCH", "1717423509", 1);
        // The context is built first because the flow is constructed from it; the flow only
        // receives *context.
        context = std::make_unique<ProgramContext>(settings, prompt, temp.Folder());
        flow = std::make_unique<WizardFlow>(*context);
    }
    // The variable is removed rather than restored, so a value set outside the test run is not
    // brought back.
    void TearDown() override { unsetenv("SOURCE_DATE_EPOCH"); }

    // Returns a reference, so the tests' assignments change the live definition of the session
    // that the flow reads on its next step.
    ChartDefinition& Definition() { return flow->Session().Definition(); }

    // A new chart of `name` holding `bytes`, presets by extension, heading row 1; the file is
    // not looked into for its settings.
    void BeginNewChart(const std::string& name, const std::string& bytes) {
        // Write returns the full path of the new file, which ApplyDataFileChoice needs, while the
        // name box only holds the bare name.
        const std::string path = temp.Write(name, bytes);
        // The true flag begins a New chart; tests that start from an existing definition in box 1
        // pass false instead.
        flow->InitWizard(true);
        // With the search off, the extension's presets stay in place and the heading rows set
        // below are not replaced when the flow leaves step 0.
        flow->SetFindImportSettings(false);
        flow->FolderLabel(0) = temp.Folder();
        flow->NameBox(0) = name;
        // A fatal ASSERT in a void helper only returns from the helper, so the calling test goes
        // on and fails later with its own checks.
        ASSERT_TRUE(ApplyDataFileChoice(flow->Session(), *context, path));
        // Heading on row 1 only and data from row 2; the start row must be greater than
        // headingLast, or leaving step 1 is refused.
        Definition().import.headingFirst = 1;
        Definition().import.headingLast = 1;
        Definition().import.startRow = 2;
    }

    // The definition file written at Finish.
    std::string FinishTo(const std::string& name) {
        // NextTo stops as soon as a Next is refused, so a chart that cannot reach the finish step
        // fails here before any names are set.
        NextTo(kFinishStep);
        flow->FolderLabel(2) = temp.Folder();
        flow->NameBox(2) = name + ".vrd";
        flow->FolderLabel(3) = temp.Folder();
        flow->NameBox(3) = name + ".wrl";
        // EXPECT rather than ASSERT, so the file is still read (as an empty string when it is
        // missing); on failure every prompt text is printed to show why Finish refused.
        EXPECT_TRUE(flow->Finish()) << ::testing::PrintToString(prompt.Texts());
        std::ifstream in(temp.Folder() + name + ".vrd", std::ios::binary);
        // Binary mode keeps the CRLF pairs intact, which the callers search for as part of the
        // keys, for example "\r\nSERIES=1-2\r\n".
        return {std::istreambuf_iterator<char>(in), {}};
    }

    // Next may skip steps (a delimited file goes from 1 straight to 3), so the loop compares with
    // < rather than waiting for an exact match.
    void NextTo(int step) {
        while (flow->CurStep() < step) {
            // A refusal leaves CurStep unchanged; the ASSERT leaves the helper so the loop cannot
            // spin forever, and the message names the step that was not entered.
            ASSERT_TRUE(flow->Next()) << "refused entering step " << flow->CurStep() + 1;
        }
    }

    // Folder() ends with a separator: every path here is built as Folder() + "name".
    TempFolder temp;
    MemorySettings settings;
    ScriptedPrompt prompt;
    // Context and flow are declared last, so they are destroyed first, before the settings, prompt
    // and folder they were built from.
    std::unique_ptr<ProgramContext> context;
    std::unique_ptr<WizardFlow> flow;
};

// FileExist's second argument chooses whether the refusal is reported: false must stay silent,
// true must give exactly one message, for an empty name, the folder itself, a subfolder, a
// wildcard and a missing file.
TEST_F(WizardFlowTest, FileExistRefusesWithItsMessage) {
    const std::string existing = temp.Write("data.csv", kSales);
    std::filesystem::create_directory(temp.Folder() + "sub");
    struct Case {
        std::string path;
        std::string message;
    };
    const std::vector<Case> cases = {
        {"", "Error : No data file has been specified."},
        {temp.Folder(), "Error : " + temp.Folder() + " is not a valid data file name"},
        {temp.Folder() + "sub", "Error : " + temp.Folder() + "sub is not a valid data file name"},
        {temp.Folder() + "*.csv", "Error : Wildcards are not allowed in the data file name"},
        {temp.Folder() + "missing.csv", "The file " + temp.Folder() + "missing.csv does not exist"},
    };
    for (const Case& c : cases) {
        // Cleared for each case, so the one-message check sees only that case's report.
        prompt.messages.clear();
        EXPECT_FALSE(FileExist(c.path, false, prompt)) << c.path;
        EXPECT_TRUE(prompt.messages.empty());
        EXPECT_FALSE(FileExist(c.path, true, prompt)) << c.path;
        EXPECT_EQ(prompt.Texts(), std::vector<std::string>{c.message});
    }
    // The existing file passes even with reporting on, and adds no message.
    EXPECT_TRUE(FileExist(existing, true, prompt));
}

// No folder label is set here, yet the message names temp.Folder(), the folder given to the
// context.
TEST_F(WizardFlowTest, StepOneRefusesAMissingDataFileAndStays) {
    flow->InitWizard(true);
    flow->NameBox(0) = "missing.csv";
    EXPECT_FALSE(flow->Next());
    EXPECT_EQ(flow->CurStep(), 0);
    // On refusal the focus returns to the data-file name box so the user can retype it.
    EXPECT_EQ(flow->Focus(), FlowFocus::NameBox0);
    EXPECT_EQ(prompt.Texts().back(), "The file " + temp.Folder() + "missing.csv does not exist");
}

// The definition and world take the data file's stem: "sales.csv" gives sales.vrd in the save
// folder and sales.wrl in the chart output folder.
TEST_F(WizardFlowTest, NewChartNamesItsFilesAfterTheDataFile) {
    BeginNewChart("sales.csv", kSales);
    NextTo(1);
    EXPECT_EQ(Definition().DataFileName(), temp.Folder() + "sales.csv");
    EXPECT_EQ(Definition().VRDFileName(), context->options.SaveDirectory() + "sales.vrd");
    EXPECT_EQ(Definition().WRLFileName(), context->options.ChartOutputDirectory() + "sales.wrl");
    // The first 24 characters of the file view are exactly the heading line, without its CRLF.
    EXPECT_EQ(flow->Import().DataFileViewText().substr(0, 24), "Quarter,North,South,East");
    // Step indices start at 0, so step 1 is titled "Step 2a".
    EXPECT_EQ(flow->WindowTitle(), "Plotvane Wizard - Step 2a : Select Data Type");
}

// A folder preference edited by hand may lack its closing slash; the names still go inside it.
TEST_F(WizardFlowTest, NewChartFilesGoInsideFoldersWrittenWithoutTheirSlash) {
    // The folders must exist; they are set without a trailing slash, and the expected names show
    // one put between folder and file.
    std::filesystem::create_directories(temp.Folder() + "defs");
    std::filesystem::create_directories(temp.Folder() + "worlds");
    context->options.SetSaveDirectory(temp.Folder() + "defs");
    context->options.SetChartOutputDirectory(temp.Folder() + "worlds");
    BeginNewChart("sales.csv", kSales);
    NextTo(1);
    EXPECT_EQ(Definition().VRDFileName(), temp.Folder() + "defs/sales.vrd");
    EXPECT_EQ(Definition().WRLFileName(), temp.Folder() + "worlds/sales.wrl");
}

// From step 1 a delimited file goes straight to step 3, the column break step 2 being only for
// fixed width; Back from 3 skips it again and returns to 1.
TEST_F(WizardFlowTest, DelimitedLayoutSkipsTheColumnBreakStepBothWays) {
    BeginNewChart("sales.csv", kSales);
    NextTo(1);
    EXPECT_TRUE(flow->Next());
    EXPECT_EQ(flow->CurStep(), 3);
    EXPECT_EQ(flow->Import().Grid(0).RowCount(), 5);
    EXPECT_TRUE(flow->Back());
    EXPECT_EQ(flow->CurStep(), 1);
}

TEST_F(WizardFlowTest, BadHeadingRowsReturnToTheParsingStep) {
    BeginNewChart("sales.csv", kSales);
    NextTo(1);
    // A start row of 1 equals headingLast, which the rule above refuses; the flow stays on the
    // parsing step.
    Definition().import.startRow = 1;
    EXPECT_FALSE(flow->Next());
    EXPECT_EQ(flow->CurStep(), 1);
    EXPECT_EQ(prompt.Texts().back(),
              "The starting row for data import must be greater than the last row of headers");
}

TEST_F(WizardFlowTest, FixedWidthWithoutBreaksStopsOnTheColumnBreakStep) {
    // A .prn file presets to fixed width, which sends the flow through the column break step.
    BeginNewChart("sales.prn", "Name  North\r\nQ1      120\r\nQ2      135\r\n");
    EXPECT_FALSE(Definition().import.Delimited());
    NextTo(2);
    // With no breaks yet, the break view shows the file's text unchanged.
    EXPECT_EQ(flow->Import().ColumnBreakText(), flow->Import().DataFileViewText());
    EXPECT_FALSE(flow->Next());
    EXPECT_EQ(flow->CurStep(), 2);
    EXPECT_EQ(prompt.Texts().back(), kColumnBreakMessage);

    // The step-button jump ends at the same place with the same message.
    flow->InitWizard(true);
    // BeginNewChart calls InitWizard itself and starts the same file over, so the jump below
    // starts with no breaks either.
    BeginNewChart("sales.prn", "Name  North\r\nQ1      120\r\nQ2      135\r\n");
    // Cleared so the jump is shown to give exactly one message, the same text as Next.
    prompt.messages.clear();
    // The jump aims at the preview step but stops at the first step that refuses, here 2.
    EXPECT_FALSE(flow->ToolbarSetStep(kPreviewStep));
    EXPECT_EQ(flow->CurStep(), 2);
    EXPECT_EQ(prompt.Texts(), std::vector<std::string>{kColumnBreakMessage});
}

// The first Cancel returns false: the wizard stays open, back on step 0, still for a new chart,
// with the data name cleared and its folder kept. A second Cancel on step 0 returns true.
TEST_F(WizardFlowTest, CancelStartsOverForTheSameKindOfChartThenCloses) {
    BeginNewChart("sales.csv", kSales);
    const std::string folder = flow->FolderLabel(0);
    NextTo(3);
    EXPECT_FALSE(flow->Cancel());
    EXPECT_EQ(flow->CurStep(), 0);
    EXPECT_TRUE(flow->Session().IsNewChart());
    EXPECT_EQ(flow->NameBox(0), "");
    EXPECT_EQ(flow->FolderLabel(0), folder);
    EXPECT_TRUE(flow->Cancel());
}

// The chart type is chosen on step 5; after that, Next from 7 lands on 9 and Back from 9 returns
// to 7, so step 8 is skipped both ways.
TEST_F(WizardFlowTest, PieChartNeverShowsTheRowStep) {
    BeginNewChart("sales.csv", kSales);
    NextTo(5);
    ASSERT_TRUE(flow->ChartType().Choose(kPieChart));
    NextTo(7);
    EXPECT_TRUE(flow->Next());
    EXPECT_EQ(flow->CurStep(), 9);
    EXPECT_TRUE(flow->Back());
    EXPECT_EQ(flow->CurStep(), 7);
}

TEST_F(WizardFlowTest, BackFromTheLastStepSkipsThePreview) {
    BeginNewChart("sales.csv", kSales);
    NextTo(5);
    ASSERT_TRUE(flow->ChartType().Choose(kColumnChart));
    NextTo(kFinishStep);
    // Reaching the finish step writes a preview and allows Finish; PreviewError is printed if it
    // is not empty.
    EXPECT_TRUE(flow->FinishAllowed());
    EXPECT_TRUE(flow->PreviewError().empty()) << flow->PreviewError();
    ASSERT_TRUE(std::filesystem::exists(flow->PreviewPath()));
    // Removed by the test, so the check below shows that Back did not write it again.
    std::filesystem::remove(flow->PreviewPath());

    // Back from the finish step passes over the preview step to 9 and withdraws the permission to
    // finish.
    EXPECT_TRUE(flow->Back());
    EXPECT_EQ(flow->CurStep(), 9);
    EXPECT_FALSE(flow->FinishAllowed());
    EXPECT_FALSE(std::filesystem::exists(flow->PreviewPath()));
}

// The preview world is written into the program's own temporary folder, never among the user's
// files, and goes with the program.
TEST_F(WizardFlowTest, ThePreviewLivesInTheProgramsTemporaryFolder) {
    BeginNewChart("sales.csv", kSales);
    NextTo(5);
    ASSERT_TRUE(flow->ChartType().Choose(kColumnChart));
    NextTo(kPreviewStep);
    const std::filesystem::path preview = flow->PreviewPath();
    ASSERT_TRUE(std::filesystem::exists(preview)) << flow->PreviewError();
    // Only the file name is fixed; its folder must be none of the four folders checked below.
    EXPECT_EQ(preview.filename(), "Preview.wrl");
    for (const std::string& folder :
         {context->options.WorkingDirectory(), context->options.ChartOutputDirectory(),
          context->options.SaveDirectory(), temp.Folder()}) {
        EXPECT_FALSE(std::filesystem::exists(folder + "Preview.wrl")) << folder;
    }
    // Cancel returns false: the wizard stays open and the preview is still there.
    EXPECT_FALSE(flow->Cancel());
    // The flow is reset before the context it was built from; the preview's folder is gone only
    // once both are destroyed.
    flow.reset();
    context.reset();
    EXPECT_FALSE(std::filesystem::exists(preview.parent_path()));
}

// The orientation warning needs the chart step to have been reached before: the first pass from 4
// to 5 gives no message.
TEST_F(WizardFlowTest, OrientationWarningOnlyOnceTheChartStepWasReached) {
    BeginNewChart("sales.csv", kSales);
    NextTo(4);
    flow->PickOrientation(0);
    EXPECT_TRUE(flow->Next());
    EXPECT_EQ(flow->CurStep(), 5);
    EXPECT_TRUE(prompt.messages.empty());

    // Back on the data step after the chart step was reached: the warning; Cancel turns the
    // orientation back and stays.
    EXPECT_TRUE(flow->Back());
    // Changing the orientation on a second visit to the data step raises the warning when Next is
    // pressed.
    flow->PickOrientation(1);
    // The next question is answered with Cancel: Next is refused, the orientation goes back to 0
    // and the changed flag is cleared.
    prompt.answers.push_back(MsgAnswer::Cancel);
    EXPECT_FALSE(flow->Next());
    EXPECT_EQ(flow->CurStep(), 4);
    EXPECT_EQ(Definition().ChartOrientation(), 0);
    ASSERT_EQ(prompt.messages.size(), 1u);
    EXPECT_EQ(prompt.messages[0].text,
              "WARNING: Previously selected chart attributes may no longer be correct (e.g. "
              "legends, transparency, glow, colors, etc.)");
    EXPECT_EQ(prompt.messages[0].buttons, MsgButtons::OkCancel);
    EXPECT_FALSE(flow->OrientationChanged());
}

// Series entries count from 1. By default the three data columns are the series; orientation 0
// turns the four quarters into series named Q1 to Q4, except entry 2, which keeps the name the
// user gave it.
TEST_F(WizardFlowTest, SeriesNamesFollowTheOrientationUnlessTheUserNamedThem) {
    BeginNewChart("sales.csv", kSales);
    NextTo(4);
    ASSERT_EQ(Definition().SeriesEntryCount(), 3);
    Definition().SeriesEntry(2).name = "South region";
    flow->PickOrientation(0);
    ASSERT_EQ(Definition().SeriesEntryCount(), 4);
    EXPECT_EQ(Definition().SeriesEntry(1).name, "Q1");
    EXPECT_EQ(Definition().SeriesEntry(2).name, "South region");
    EXPECT_EQ(Definition().SeriesEntry(3).name, "Q3");
    EXPECT_EQ(Definition().SeriesEntry(4).name, "Q4");
}

TEST_F(WizardFlowTest, FinishAsksAboutTheWorldNameAndWritesBothFiles) {
    struct Case {
        std::string typed;
        std::string written;
    };
    // Each case: the name typed into the world box, and the name Finish writes after asking.
    // "chart.WRL" becomes "chart.wrl"; "my.chart.wrl" becomes "my.wrl", since everything from the
    // first dot is replaced by .wrl.
    for (const Case& c : {Case{"chart.WRL", "chart.wrl"}, Case{"my.chart.wrl", "my.wrl"}}) {
        BeginNewChart("sales.csv", kSales);
        NextTo(5);
        ASSERT_TRUE(flow->ChartType().Choose(kColumnChart));
        NextTo(kFinishStep);
        flow->FolderLabel(2) = temp.Folder();
        // Each case writes its own definition (chart.wrl.vrd, then my.wrl.vrd), so the second
        // Finish finds no existing file and asks nothing more.
        flow->NameBox(2) = c.written + ".vrd";
        flow->FolderLabel(3) = temp.Folder();
        flow->NameBox(3) = c.typed;
        prompt.messages.clear();
        EXPECT_TRUE(flow->Finish()) << c.typed;
        // The extension question comes first; it names the typed name in its folder, before the
        // rename.
        EXPECT_EQ(prompt.Texts().front(), "The file " + temp.Folder() + c.typed +
                                              " must have a wrl extension.  Do you want to "
                                              "update it?");
        EXPECT_EQ(flow->NameBox(3), c.written);
        EXPECT_TRUE(std::filesystem::exists(temp.Folder() + c.written));
        EXPECT_TRUE(std::filesystem::exists(temp.Folder() + c.written + ".vrd"));
    }
}

// Dots in folders, in the folder labels or typed into the name boxes, never change a name.
TEST_F(WizardFlowTest, FolderDotsAreNoExtensions) {
    // A folder named "v1.2" holding "out.v2": if a folder's dot were taken for an extension,
    // "<temp>/v1.2" would turn into "<temp>/v1.wrl".
    std::filesystem::create_directories(temp.Folder() + "v1.2/out.v2");
    struct Case {
        std::string folder;
        std::string typed;
        bool asked;
        std::string written;  // inside the folder
    };
    // The third case has a label without a trailing slash and a subfolder path in the box; only
    // the file's own name "my.chart" is cut, to "my.wrl".
    const Case cases[] = {
        {temp.Folder() + "v1.2/", "chart.wrl", false, "chart.wrl"},
        {temp.Folder() + "v1.2/", "chart", true, "chart.wrl"},
        {temp.Folder() + "v1.2", "out.v2/my.chart.wrl", true, "out.v2/my.wrl"},
    };
    for (const Case& c : cases) {
        BeginNewChart("sales.csv", kSales);
        NextTo(5);
        ASSERT_TRUE(flow->ChartType().Choose(kColumnChart));
        NextTo(kFinishStep);
        flow->FolderLabel(2) = temp.Folder() + "v1.2/";
        flow->NameBox(2) = "chart.vrd";
        flow->FolderLabel(3) = c.folder;
        flow->NameBox(3) = c.typed;
        // Removed before each Finish, so the check below can only find a file this case wrote.
        std::filesystem::remove_all(temp.Folder() + "v1.wrl");
        prompt.messages.clear();
        EXPECT_TRUE(flow->Finish()) << c.typed;
        EXPECT_EQ(prompt.messages.size(), c.asked ? 1u : 0u) << c.typed;
        const std::string world = temp.Folder() + "v1.2/" + c.written;
        EXPECT_EQ(Definition().WRLFileName(), world) << c.typed;
        EXPECT_TRUE(std::filesystem::exists(world)) << c.typed;
        EXPECT_FALSE(std::filesystem::exists(temp.Folder() + "v1.wrl")) << c.typed;
        // Both files are removed so the next case's Finish finds nothing to overwrite, which would
        // add a question and change the message count.
        std::filesystem::remove(world);
        std::filesystem::remove(temp.Folder() + "v1.2/chart.vrd");
    }

    // A data file named with its folder in the name box: the files are named after its name
    // without its last extension, the folder's dots left alone.
    const std::string data = temp.Write("v1.2/sales.2023.csv", kSales);
    // The box holds a path relative to the label; only the last extension is dropped, so the stem
    // is "sales.2023".
    flow->InitWizard(true);
    flow->FolderLabel(0) = temp.Folder();
    flow->NameBox(0) = "v1.2/sales.2023.csv";
    ASSERT_TRUE(ApplyDataFileChoice(flow->Session(), *context, data));
    NextTo(1);
    EXPECT_EQ(Definition().DataFileName(), data);
    EXPECT_EQ(Definition().VRDFileName(), context->options.SaveDirectory() + "sales.2023.vrd");
    EXPECT_EQ(Definition().WRLFileName(),
              context->options.ChartOutputDirectory() + "sales.2023.wrl");
}

// Answering No to the overwrite question ends Finish with false and the focus on the definition's
// name box. The old definition keeps its 3 bytes ("old"), and the world is not written either.
TEST_F(WizardFlowTest, FinishOverAnExistingDefinitionAsksFirstAndNoWritesNothing) {
    BeginNewChart("sales.csv", kSales);
    NextTo(5);
    ASSERT_TRUE(flow->ChartType().Choose(kColumnChart));
    NextTo(kFinishStep);
    const std::string old = temp.Write("chart.vrd", "old");
    flow->FolderLabel(2) = temp.Folder();
    flow->NameBox(2) = "chart.vrd";
    flow->FolderLabel(3) = temp.Folder();
    flow->NameBox(3) = "chart.wrl";
    prompt.answers.push_back(MsgAnswer::No);
    EXPECT_FALSE(flow->Finish());
    EXPECT_EQ(flow->Focus(), FlowFocus::NameBox2);
    ASSERT_EQ(prompt.messages.size(), 1u);
    // The one question names the definition being overwritten.
    EXPECT_NE(prompt.messages[0].text.find("chart.vrd"), std::string::npos);
    EXPECT_FALSE(std::filesystem::exists(temp.Folder() + "chart.wrl"));
    EXPECT_EQ(std::filesystem::file_size(old), 3u);
}

// A world that cannot be written keeps its definition from being written too; the message names
// the world and why, and once the folder is there Finish writes both without asking about a
// stray definition.
TEST_F(WizardFlowTest, FinishWritesBothFilesOrNeither) {
    BeginNewChart("sales.csv", kSales);
    NextTo(5);
    ASSERT_TRUE(flow->ChartType().Choose(kColumnChart));
    NextTo(kFinishStep);
    flow->FolderLabel(2) = temp.Folder();
    flow->NameBox(2) = "chart.vrd";
    flow->FolderLabel(3) = temp.Folder() + "out/";
    flow->NameBox(3) = "chart.wrl";
    prompt.messages.clear();
    EXPECT_FALSE(flow->Finish());
    EXPECT_EQ(prompt.Texts(),
              std::vector<std::string>{"Could not write to the chart file " + temp.Folder() +
                                       "out/chart.wrl\r\n\r\nCannot create a file in " +
                                       temp.Folder() + "out/: No such file or directory"});
    EXPECT_FALSE(std::filesystem::exists(temp.Folder() + "chart.vrd"));
    // Reads the data file recorded for this definition path; the last argument is returned when
    // nothing is recorded.
    EXPECT_EQ(settings.Get(kAppName, "DataFile", temp.Folder() + "chart.vrd", "<none>"), "<none>");
    EXPECT_TRUE(flow->FinishAllowed());

    // Once the folder exists, Finish succeeds with no message: no definition was left behind to
    // ask about.
    std::filesystem::create_directory(temp.Folder() + "out");
    prompt.messages.clear();
    EXPECT_TRUE(flow->Finish());
    EXPECT_TRUE(prompt.messages.empty());
    EXPECT_TRUE(std::filesystem::exists(temp.Folder() + "chart.vrd"));
    EXPECT_TRUE(std::filesystem::exists(temp.Folder() + "out/chart.wrl"));
}

// ChooseFile checks a browsed file for box k and fills the folder label and name box only when it
// accepts. A data file must exist and have a data extension. A definition is taken in definition
// mode. A name chosen for writing gets .vrd or .wrl added only when it has no extension:
// "my.chart" stays as it is.
TEST_F(WizardFlowTest, BrowsedFilesAreCheckedThenShownInTheirBoxes) {
    const std::string csv = temp.Write("sales.csv", kSales);
    const std::string prn = temp.Write("report.prn", "a   1\r\n");
    const std::string vrd = temp.Write("old.vrd", "[DATA]\r\n[END]\r\n");
    // Records a data file for old.vrd, which choosing old.vrd later puts into box 0.
    settings.Set(kAppName, "DataFile", vrd, "/data/stores.csv");
    struct Case {
        int k;
        std::string chosen;
        bool accepted;
        std::string message;  // the refusal's, or "" for none
        std::string folder;   // folder label and name box k afterwards
        std::string name;
    };
    const std::vector<Case> cases = {
        {0, csv, true, "", temp.Folder(), "sales.csv"},
        {0, temp.Folder() + "gone.csv", false,
         "The file " + temp.Folder() + "gone.csv does not exist", "", ""},
        {0, vrd, false, "Data file names must be *.txt, *.csv, *.asc or *.prn", "", ""},
        {1, vrd, true, "", temp.Folder(), "old.vrd"},
        {2, "/out/mychart", true, "", "/out/", "mychart.vrd"},
        {3, "/out/mychart", true, "", "/out/", "mychart.wrl"},
        {3, "/out/my.chart", true, "", "/out/", "my.chart"},
    };
    for (const Case& c : cases) {
        // Only the definition box (k == 1) is used in definition mode; every other case begins a
        // new chart.
        flow->InitWizard(c.k != 1);
        prompt.messages.clear();
        EXPECT_EQ(flow->ChooseFile(c.k, c.chosen), c.accepted) << c.k << " " << c.chosen;
        EXPECT_EQ(prompt.Texts(), c.message.empty() ? std::vector<std::string>{}
                                                    : std::vector<std::string>{c.message});
        EXPECT_EQ(flow->NameBox(c.k), c.name) << c.chosen;
        if (c.accepted) {
            EXPECT_EQ(flow->FolderLabel(c.k), c.folder);
            // After a definition name (k == 2) is chosen, no control takes the focus; in the other
            // cases the focus goes to Next.
            EXPECT_EQ(flow->Focus(), c.k == 2 ? FlowFocus::None : FlowFocus::Next);
        }
    }

    // The data file presets by type, and a definition names the world and fills the data boxes.
    flow->InitWizard(true);
    // A .prn chosen by browsing presets to fixed width and names the definition after itself, just
    // as a typed name does.
    ASSERT_TRUE(flow->ChooseFile(0, prn));
    EXPECT_FALSE(Definition().import.Delimited());
    EXPECT_EQ(Definition().VRDFileName(), context->options.SaveDirectory() + "report.vrd");
    flow->InitWizard(false);
    // The chosen definition gives the world name old.wrl in the output folder and the recorded
    // "/data/stores.csv", split into folder label and name.
    ASSERT_TRUE(flow->ChooseFile(1, vrd));
    EXPECT_EQ(Definition().WRLFileName(), context->options.ChartOutputDirectory() + "old.wrl");
    EXPECT_EQ(flow->FolderLabel(0), "/data/");
    EXPECT_EQ(flow->NameBox(0), "stores.csv");
    EXPECT_EQ(flow->Browse(0).filter,
              "Text Files (*.txt);;CSV Files (*.csv);;Ascii Files (*.asc);;PRN Files (Excel) "
              "(*.prn)");
    // Box 2 names a file to be written, so the browse dialog does not require it to exist.
    EXPECT_FALSE(flow->Browse(2).mustExist);
}

// A data file named in the first step, typed or browsed, takes the presets of its type and then
// what its lines show; going back and on again keeps what the user changed since.
TEST_F(WizardFlowTest, APickTakesThePresetsThenWhatTheFileShows) {
    // The file uses semicolons and decimal commas; typed with its folder, it is looked into on
    // leaving step 0, and FoundText sums up what was found.
    const std::string komma = temp.Write("komma.csv", "Region;Q1;Q2\r\nNorth;1,5;2,25\r\n");
    flow->InitWizard(true);
    flow->NameBox(0) = komma;  // typed, with its folder
    NextTo(1);
    // A reference into the live definition, so every later check sees the current values.
    const ImportSettings& import = Definition().import;
    EXPECT_EQ(import.delimiters, DelimiterSet{Delimiter::Semicolon});
    EXPECT_TRUE(import.decimalComma);
    EXPECT_EQ(import.headingFirst, 1);
    EXPECT_EQ(import.startRow, 2);
    EXPECT_EQ(flow->Import().FoundText(),
              "Found in the file: semicolon delimiter, decimal comma, heading row 1, data from row "
              "2");

    // User edits after the guess: no heading rows and a comma delimiter added. Back and on again
    // must not guess a second time.
    Definition().import.headingFirst = 0;
    Definition().import.headingLast = 0;
    Definition().import.delimiters.Set(Delimiter::Comma, true);
    EXPECT_TRUE(flow->Back());
    NextTo(3);
    EXPECT_EQ(import.headingFirst, 0) << "kept through Back and Next";
    EXPECT_TRUE(import.delimiters.Has(Delimiter::Comma));

    // Browsing, also for the same file, is a new pick.
    flow->Back();
    flow->Back();
    // Browsing is a new pick even for the same file: the CSV presets (comma only) come first, and
    // the file is looked into again on Next.
    ASSERT_TRUE(flow->ChooseFile(0, komma));
    EXPECT_EQ(import.delimiters, DelimiterSet{Delimiter::Comma}) << "the presets of a CSV file";
    NextTo(1);
    EXPECT_EQ(import.delimiters, DelimiterSet{Delimiter::Semicolon});
    EXPECT_EQ(import.headingFirst, 1);
}

// A chart begun from a definition file reads the data as the definition says: no guess.
TEST_F(WizardFlowTest, ADefinitionIsReadAsItRecords) {
    // The definition's delimiters are used as recorded, here giving Tab only, though the lines use
    // semicolons; an empty FoundText shows nothing was guessed.
    const std::string komma = temp.Write("komma.csv", "Region;Q1;Q2\r\nNorth;1,5;2,25\r\n");
    const std::string vrd =
        temp.Write("komma.vrd", "[DATA]\r\nDELIMITER0=0\r\nDELIMITER2=1\r\n[GLOBAL]\r\n[END]\r\n");
    flow->InitWizardCmdLine(komma, vrd, false);
    NextTo(1);
    EXPECT_EQ(Definition().import.delimiters, DelimiterSet{Delimiter::Tab});
    EXPECT_EQ(Definition().import.headingFirst, 0);
    EXPECT_EQ(flow->Import().FoundText(), "");
}

// A name box holds a name in the folder shown above it, or a path as typed.
TEST_F(WizardFlowTest, NameBoxesTakePathsAsTyped) {
    // HOME points into the temporary folder so "~/" expands to it; the old value is put back after
    // the cases.
    const std::string home = temp.Folder() + "home/";
    std::filesystem::create_directories(home + "data");
    std::filesystem::create_directories(temp.Folder() + "shown/sub");
    temp.Write("home/data/h.csv", kSales);
    const std::string shownFile = temp.Write("shown/sub/s.csv", kSales);
    const std::string elsewhere = temp.Write("elsewhere.csv", kSales);
    const char* oldHome = std::getenv("HOME");
    const std::string savedHome = oldHome != nullptr ? oldHome : "";
    setenv("HOME", home.c_str(), 1);
    struct Case {
        std::string typed;
        std::string dataFile;  // "" when refused
        std::string message;
    };
    // An absolute path ignores the label, "~/" expands with HOME, a relative name joins the label,
    // an empty box is refused, and a folder is refused under its joined path.
    const std::vector<Case> cases = {
        {elsewhere, elsewhere, ""},
        {"~/data/h.csv", home + "data/h.csv", ""},
        {"sub/s.csv", shownFile, ""},
        {"", "", "Error : No data file has been specified."},
        {"sub", "", "Error : " + temp.Folder() + "shown/sub is not a valid data file name"},
    };
    for (const Case& c : cases) {
        // Each failure is labelled with the typed text of its case.
        SCOPED_TRACE(c.typed);
        flow->InitWizard(true);
        flow->FolderLabel(0) = temp.Folder() + "shown/";
        flow->NameBox(0) = c.typed;
        prompt.messages.clear();
        EXPECT_EQ(flow->Next(), c.message.empty());
        if (c.message.empty()) {
            EXPECT_EQ(Definition().DataFileName(), c.dataFile);
        } else {
            EXPECT_EQ(prompt.Texts(), std::vector<std::string>{c.message});
            EXPECT_EQ(flow->Focus(), FlowFocus::NameBox0);
        }
    }
    setenv("HOME", savedHome.c_str(), 1);

    // The last step's names as typed too.
    BeginNewChart("sales.csv", kSales);
    NextTo(5);
    ASSERT_TRUE(flow->ChartType().Choose(kColumnChart));
    NextTo(kFinishStep);
    // Full paths in boxes 2 and 3 are used as typed, whatever the folder labels show.
    flow->NameBox(2) = temp.Folder() + "typed.vrd";
    flow->NameBox(3) = temp.Folder() + "typed.wrl";
    ASSERT_TRUE(flow->Finish());
    EXPECT_TRUE(std::filesystem::exists(temp.Folder() + "typed.vrd"));
    EXPECT_TRUE(std::filesystem::exists(temp.Folder() + "typed.wrl"));
}

// A definition typed into its box brings its data file along, as Browse does.
TEST_F(WizardFlowTest, ATypedDefinitionFillsInItsDataFile) {
    const std::string vrd = temp.Write("old.vrd", "[DATA]\r\n[END]\r\n");
    settings.Set(kAppName, "DataFile", vrd, "/data/stores.csv");
    flow->InitWizard(false);
    flow->FolderLabel(1) = temp.Folder();
    flow->NameBox(1) = "old.vrd";
    // Returns true when the definition is accepted, and fills box 0 from the data file recorded
    // for it.
    EXPECT_TRUE(flow->DefinitionNameTyped());
    EXPECT_EQ(flow->FolderLabel(0), "/data/");
    EXPECT_EQ(flow->NameBox(0), "stores.csv");

    // Pressing Next with the data box empty does it as well.
    flow->InitWizard(false);
    flow->FolderLabel(1) = temp.Folder();
    flow->NameBox(1) = "old.vrd";
    // Next fills the empty data box from the same record, then refuses because "/data/stores.csv"
    // does not exist.
    EXPECT_FALSE(flow->Next());
    EXPECT_EQ(flow->NameBox(0), "stores.csv");
    EXPECT_EQ(prompt.Texts().back(), "The file /data/stores.csv does not exist");
}

// No chart of nothing: a file without numbers stays where it is read, every setting kept; so
// does a chart with every series left out.
TEST_F(WizardFlowTest, NoChartOfNothing) {
    const std::string words = temp.Write("words.csv", "North,South\r\nEast,West\r\n");
    flow->InitWizard(true);
    flow->NameBox(0) = words;
    // A file of words only still reaches step 3; the refusal comes when leaving it.
    NextTo(3);
    EXPECT_EQ(flow->Import().FoundText(), "Found in the file: no numbers");
    // A setting changed by the user, which must still be in place after the refusal.
    Definition().import.delimiters.Set(Delimiter::Semicolon, true);
    prompt.messages.clear();
    EXPECT_FALSE(flow->Next());
    EXPECT_EQ(flow->CurStep(), 3);
    EXPECT_EQ(prompt.Texts(),
              std::vector<std::string>{"The data lines of " + words +
                                       " hold no numbers: there is nothing to chart. Check the "
                                       "delimiter and the row where the data starts."});
    EXPECT_TRUE(Definition().import.delimiters.Has(Delimiter::Semicolon));

    BeginNewChart("sales.csv", kSales);
    NextTo(4);
    // Series numbers 1 to 4 are all hidden; Next is refused until one is shown again.
    for (int n = 1; n <= 4; ++n) {
        flow->Import().ShowSeries(n, false);
    }
    EXPECT_FALSE(flow->Next());
    EXPECT_EQ(flow->CurStep(), 4);
    EXPECT_EQ(prompt.Texts().back(), "Every series of " + temp.Folder() +
                                         "sales.csv is left out of the chart: choose at least "
                                         "one.");
    flow->Import().ShowSeries(2, true);
    NextTo(5);
}

// The definition names every series as the chart shows it: after another delimiter, and also
// the series never selected on the series step.
TEST_F(WizardFlowTest, TheDefinitionNamesTheSeriesTheChartShows) {
    // A .txt file presets to Tab, which reads each semicolon line as text and finds no series;
    // switching to semicolons and reloading gives three. Series 3 (Area) is then hidden.
    BeginNewChart("runoff.txt",
                  "Station;runoff(1992-2000);runoff(2000-2001);Area\r\nA;1;2;3\r\nB;4;5;6\r\n");
    NextTo(3);
    ASSERT_EQ(flow->Import().Grid(0).ColumnCount(), 2) << "a tab reads one column, of text";
    ASSERT_EQ(Definition().SeriesEntryCount(), 0);
    Definition().import.delimiters = {Delimiter::Semicolon};
    ASSERT_TRUE(flow->Import().ReloadDelimiterPreview());
    NextTo(4);
    flow->Import().ShowSeries(3, false);
    NextTo(5);
    ASSERT_TRUE(flow->ChartType().Choose(kColumnChart));
    const std::string vrd = FinishTo("runoff");
    // The definition lists series 1-2 and writes each name whole, parentheses and hyphens
    // included.
    EXPECT_NE(vrd.find("\r\nSERIES=1-2\r\n"), std::string::npos);
    EXPECT_NE(vrd.find("INDEX=1\r\nNAME=runoff(1992-2000)\r\n"), std::string::npos);
    EXPECT_NE(vrd.find("INDEX=2\r\nNAME=runoff(2000-2001)\r\n"), std::string::npos);
    // The search is limited to the text from [SERIES] to [MARKERS], so an INDEX=3 in another
    // section does not count.
    const std::size_t series = vrd.find("[SERIES]");
    EXPECT_EQ(vrd.substr(series, vrd.find("[MARKERS]") - series).find("INDEX=3"),
              std::string::npos);
}

TEST_F(WizardFlowTest, DelimiterChangesReloadTheFirstGrid) {
    BeginNewChart("sales.txt", "Quarter;North;South\r\nQ1;120;95\r\nQ2;135;102\r\n");
    NextTo(3);
    // Read first, because the tab preset of .txt decides how many columns the grid shows before
    // the change.
    const int before = flow->Import().Grid(0).ColumnCount();
    Definition().import.delimiters.Set(Delimiter::Semicolon, true);
    ASSERT_TRUE(flow->Import().ReloadDelimiterPreview());
    EXPECT_EQ(flow->Import().Grid(0).ColumnCount(), before + 1);
    // Row 0 is the heading row; column 2 is its third cell, so the split happened at each
    // semicolon.
    EXPECT_EQ(flow->Import().Grid(0).cells[0][2], "South");

    Definition().import.otherDelimiter = ";";
    // Ticking "other" keeps the typed text; unticking clears both the flag and the text.
    flow->Import().TickOtherDelimiter(true);
    EXPECT_EQ(Definition().import.otherDelimiter, ";");
    flow->Import().TickOtherDelimiter(false);
    EXPECT_FALSE(Definition().import.delimiters.Has(Delimiter::Other));
    EXPECT_EQ(Definition().import.otherDelimiter, "");
}

TEST_F(WizardFlowTest, StepButtonsFromChartWindows) {
    struct Case {
        std::string data;
        std::string definition;
        bool byHand;
        std::string message;
    };
    // A chart window opened by hand, and no chart window at all, are both refused with one message
    // each.
    const std::vector<Case> refused = {
        {"/charts/old.wrl", "/charts/old.wrl", true,
         "The active window is a VRML file that was manually opened.  The wizard cannot work "
         "with this file."},
        {"", "", false, "There is currently no active chart."},
    };
    for (const Case& c : refused) {
        prompt.messages.clear();
        EXPECT_FALSE(flow->BeginFromChartWindow({c.data, c.definition, c.byHand}));
        EXPECT_EQ(prompt.Texts(), std::vector<std::string>{c.message});
    }

    // Begun from a chart window, Cancel closes the wizard at once.
    ASSERT_TRUE(flow->BeginFromChartWindow({"/data/sales.csv", "/charts/sales.vrd"}));
    EXPECT_EQ(flow->FolderLabel(0), "/data/");
    EXPECT_EQ(flow->NameBox(1), "sales.vrd");
    EXPECT_FALSE(flow->Session().IsNewChart());
    EXPECT_TRUE(flow->Cancel());

    // A chart begun afterwards from the New command starts over on Cancel again.
    flow->InitWizard(true);
    EXPECT_FALSE(flow->ExitDirectlyOnCancel());
}

// A definition named alone finds its data file: the one the host knows for it, else the one
// recorded with the definition.
TEST_F(WizardFlowTest, CommandLineDefinitionFindsItsDataFile) {
    const std::string vrd = temp.Write("sales.vrd", "[DATA]\r\n[END]\r\n");
    settings.Set(kAppName, "DataFile", vrd, "/data/recorded.csv");
    // The fourth argument is the data file the host knows for the definition; it wins over the one
    // recorded in the settings.
    flow->InitWizardCmdLine("", vrd, false, "/data/sales.csv");
    EXPECT_EQ(flow->CurStep(), 0);
    EXPECT_EQ(flow->FolderLabel(0), "/data/");
    EXPECT_EQ(flow->NameBox(0), "sales.csv");
    EXPECT_EQ(flow->FolderLabel(1), temp.Folder());
    EXPECT_EQ(flow->NameBox(1), "sales.vrd");
    EXPECT_TRUE(prompt.messages.empty());
    // Without that argument, the recorded data file is used; the count checked below shows this
    // call gave no message.
    flow->InitWizardCmdLine("", vrd, false);
    EXPECT_EQ(flow->NameBox(0), "recorded.csv");

    // A data file named as well wins; a missing one is only reported.
    flow->InitWizardCmdLine("/data/other.csv", vrd, false);
    EXPECT_EQ(flow->NameBox(0), "other.csv");
    EXPECT_EQ(prompt.Texts(), std::vector<std::string>{"The file /data/other.csv does not exist"});
}

TEST_F(WizardFlowTest, DefinitionJumpRebuildsTheChartTheWizardWrote) {
    BeginNewChart("sales.csv", kSales);
    NextTo(5);
    ASSERT_TRUE(flow->ChartType().Choose(kColumnChart));
    NextTo(7);
    Definition().title = "Quarterly";
    NextTo(kFinishStep);
    flow->FolderLabel(2) = temp.Folder();
    flow->NameBox(2) = "sales.vrd";
    flow->FolderLabel(3) = temp.Folder();
    flow->NameBox(3) = "first.wrl";
    ASSERT_TRUE(flow->Finish());

    WizardFlow again(*context);
    ASSERT_TRUE(
        again.BeginFromChartWindow({temp.Folder() + "sales.csv", temp.Folder() + "sales.vrd"}));
    ASSERT_TRUE(again.ToolbarSetStep(kPreviewStep));
    EXPECT_EQ(again.RecordedWRLFileName(), temp.Folder() + "first.wrl");
    // The definition is given the world name it had when first.wrl was written, so only the output
    // path differs between the two runs.
    again.Session().Definition().wrlFileName = temp.Folder() + "first.wrl";
    // FinishChart is called directly with a request whose world path is second.wrl.
    ASSERT_TRUE(
        FinishChart(again.Session(), again.RequestFor({}, temp.Folder() + "second.wrl")).Ok());

    const auto read = [](const std::string& path) {
        std::ifstream in(path, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    };
    EXPECT_EQ(read(temp.Folder() + "second.wrl"), read(temp.Folder() + "first.wrl"));
    EXPECT_EQ(again.Session().Definition().ChartTitle(), "Quarterly");
}

// Two charts of one data file: the second, opened again from its definition, offers its own
// world and leaves the first chart's world alone. A definition that records no world gets the
// name made from the data file.
TEST_F(WizardFlowTest, AReopenedDefinitionProposesTheWorldItRecords) {
    // Each call starts a new chart of air.csv, which proposes air.wrl, then writes it under its
    // own stem: a column chart as air, an area chart as airdual.
    const auto finishAs = [this](int type, const std::string& stem) {
        BeginNewChart("air.csv", kSales);
        NextTo(5);
        ASSERT_TRUE(flow->ChartType().Choose(type));
        NextTo(kFinishStep);
        EXPECT_EQ(flow->NameBox(3), "air.wrl");  // a new chart is named after its data
        // The chained assignment puts both output folder labels on the temporary folder.
        flow->FolderLabel(2) = flow->FolderLabel(3) = temp.Folder();
        flow->NameBox(2) = stem + ".vrd";
        flow->NameBox(3) = stem + ".wrl";
        ASSERT_TRUE(flow->Finish());
    };
    finishAs(kColumnChart, "air");
    finishAs(kAreaChart, "airdual");
    const auto read = [](const std::string& path) {
        std::ifstream in(path, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    };
    const std::string columnWorld = read(temp.Folder() + "air.wrl");

    // Reopening airdual.vrd proposes the world it records, not air.wrl, which belongs to the other
    // chart.
    flow->InitWizardCmdLine(temp.Folder() + "air.csv", temp.Folder() + "airdual.vrd", false);
    NextTo(kFinishStep);
    EXPECT_EQ(flow->FolderLabel(3) + flow->NameBox(3), temp.Folder() + "airdual.wrl");
    // Replaces any earlier answers: two Yes replies, one for each overwrite question.
    prompt.answers = {MsgAnswer::Yes, MsgAnswer::Yes};  // overwrite airdual.vrd and .wrl
    ASSERT_TRUE(flow->Finish());
    EXPECT_EQ(read(temp.Folder() + "air.wrl"), columnWorld);
    EXPECT_NE(read(temp.Folder() + "airdual.vrd")
                  .find("\r\nWRL_FILE=" + temp.Folder() + "airdual.wrl\r\n"),
              std::string::npos);

    // Without WRL_FILE the definition's chart is named after its data file.
    std::string text = read(temp.Folder() + "airdual.vrd");
    const std::size_t key = text.find("WRL_FILE=");
    // Erases from the key through its CRLF: the length is the position of that "\r\n", plus 2,
    // minus the key's position. The key's presence was checked just above.
    text.erase(key, text.find("\r\n", key) + 2 - key);
    temp.Write("noworld.vrd", text);
    flow->InitWizardCmdLine(temp.Folder() + "air.csv", temp.Folder() + "noworld.vrd", false);
    NextTo(kFinishStep);
    // With no recorded world, the name is made from the data file in the chart output folder.
    EXPECT_EQ(flow->FolderLabel(3) + flow->NameBox(3),
              context->options.ChartOutputDirectory() + "air.wrl");
}

// The wizard has no control for the decimal comma yet: a chart begun from a definition that
// records one reads its data so and writes the choice back unchanged.
TEST_F(WizardFlowTest, ARecordedDecimalCommaIsKept) {
    BeginNewChart("komma.csv", "Region;Q1;Q2\r\nNorth;1,5;2,25\r\nSouth;3;4,75\r\n");
    NextTo(1);
    // Semicolon delimiter and decimal comma set by hand on step 1, as a definition would record
    // them.
    Definition().import.delimiters = {Delimiter::Semicolon};
    Definition().import.decimalComma = true;
    NextTo(5);
    // Row and column count from 1: row 1, column 1 is North's "1,5", read as 1.5.
    EXPECT_EQ(flow->Session().Primary().DataAt(1, 1), 1.5);
    ASSERT_TRUE(flow->ChartType().Choose(kColumnChart));
    NextTo(kFinishStep);
    flow->FolderLabel(2) = temp.Folder();
    flow->NameBox(2) = "komma.vrd";
    flow->FolderLabel(3) = temp.Folder();
    flow->NameBox(3) = "komma.wrl";
    ASSERT_TRUE(flow->Finish());

    WizardFlow again(*context);
    ASSERT_TRUE(
        again.BeginFromChartWindow({temp.Folder() + "komma.csv", temp.Folder() + "komma.vrd"}));
    // The second flow jumps to the data step; the recorded decimal comma reads South's "4,75" as
    // 4.75.
    ASSERT_TRUE(again.ToolbarSetStep(4));
    EXPECT_TRUE(again.Session().Definition().import.decimalComma);
    EXPECT_EQ(again.Session().Primary().DataAt(2, 2), 4.75);
    ASSERT_TRUE(again.ToolbarSetStep(kFinishStep));
    // Only names are set: the folder labels come from the reopened definition, which lies in the
    // temporary folder.
    again.NameBox(2) = "again.vrd";
    again.NameBox(3) = "again.wrl";
    ASSERT_TRUE(again.Finish());
    std::ifstream in(temp.Folder() + "again.vrd", std::ios::binary);
    const std::string written(std::istreambuf_iterator<char>(in), {});
    // The choice is written back as recorded, though no control in the wizard changed it.
    EXPECT_NE(written.find("\r\nDECIMAL_COMMA=1\r\n"), std::string::npos);
}

}  // namespace
}  // namespace plotvane
