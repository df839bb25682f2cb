// plotvane-cli render: the world of a chart definition file, made as the wizard makes it when a
// step button jumps from the chart window to the preview and the user presses Finish.
#include <CLI/CLI.hpp>
#include <iostream>
#include <memory>

#include "base/Helpers.h"
#include "base/UserPrompt.h"
#include "cli/CliSession.h"
#include "cli/Commands.h"
#include "cli/ParseOptions.h"
#include "wizard/ChartPipeline.h"
#include "wizard/VrdLoad.h"
#include "wizard/WizardDriver.h"
#include "wizard/WizardFlow.h"

namespace plotvane::cli {

namespace {

struct RenderArgs {
    std::string definition;
    std::string data;
    std::string output;
    std::optional<double> defaultValue;
};

// --data, else the data file the settings store recorded for the definition, else the one the
// definition names in its comment block.
std::string DataPathFor(const Session& session, const RenderArgs& args) {
    if (!args.data.empty()) {
        return args.data;
    }
    std::string path = RecordedDataFile(*session.settings, args.definition);
    if (path.empty()) {
        path = DefinitionLine(args.definition, "# Data file used : ");
    }
    return path;
}

void Render(const RenderArgs& args) {
    CheckWorldName(args.output);
    Session session(std::cout, std::cerr);
    ProgramContext& context = *session.context;
    ApplyDefaultValue(session, args.defaultValue);

    std::string definitionPath = args.definition;
    if (!IsValidVRDFile(definitionPath, false, true, session.prompt)) {
        session.Fail(ExitCode::InputUnreadable,
                     "cannot read the chart definition " + args.definition);
    }
    const std::string dataPath = DataPathFor(session, args);
    if (dataPath.empty()) {
        session.Fail(ExitCode::InputUnreadable,
                     "no data file for " + args.definition + "; name one with --data");
    }

    WizardFlow flow(context);
    flow.SetWritePreview(false);
    flow.InitWizard(false);
    flow.FolderLabel(0).clear();
    flow.NameBox(0) = dataPath;
    flow.FolderLabel(1).clear();
    flow.NameBox(1) = args.definition;
    session.prompt.ClearLastMessage();
    if (!flow.ToolbarSetStep(kPreviewStep)) {
        session.Fail(ExitCode::BadRequest, "the chart cannot be made (stopped on \"" +
                                               std::string(StepTitle(flow.CurStep())) + "\")");
    }
    if (!flow.PreviewError().empty()) {
        session.Fail(ExitCode::BadRequest, flow.PreviewError());
    }

    std::string output = args.output;
    if (output.empty()) {
        output = DefinitionLine(args.definition, "WRL_FILE=");
    }
    if (output.empty()) {
        output = context.definition->WRLFileName();
    }
    context.definition->SetWRLFileName(output);
    if (std::string error; !WriteChartWorld(context, output, error)) {
        session.Fail(ExitCode::OutputFailed, "could not write " + output + ": " + error);
    }
    session.out << output << '\n';
}

}  // namespace

void AddRenderCommand(CLI::App& app, ExitCode& result) {
    auto args = std::make_shared<RenderArgs>();
    CLI::App* cmd = app.add_subcommand(
        "render", "Make the world of a chart definition file (.vrd) from its data file again");
    cmd->add_option("CHART.vrd", args->definition, "The chart definition file")->required();
    cmd->add_option("--data", args->data,
                    "The data file (default: the one recorded for the definition)");
    cmd->add_option("-o,--output", args->output,
                    "The world file to write, ending in .wrl (default: the definition's world "
                    "file)");
    AddDefaultValueOption(*cmd, args->defaultValue);
    cmd->callback([args, &result] { result = RunCommand(std::cerr, [&] { Render(*args); }); });
}

}  // namespace plotvane::cli
