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
#include "definition/VrdFile.h"
#include "wizard/WizardFlow.h"

namespace plotvane::cli {

namespace {

struct RenderArgs {
    std::string definition;
    std::string data;
    std::string output;
    std::optional<double> defaultValue;
};

// --data, else the data file that belongs to the definition.
std::string DataPathFor(const Session& session, const RenderArgs& args) {
    return args.data.empty() ? DataFileOf(args.definition, *session.settings) : args.data;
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
    // The data file is read here, once; the steps take its bytes. A file that cannot be read is
    // left to the steps, which say why.
    if (std::string bytes; ReadWholeFile(dataPath, bytes)) {
        flow.Session().KeepDataFile(dataPath, std::move(bytes));
    }
    flow.FolderLabel(0).clear();
    flow.NameBox(0) = dataPath;
    flow.FolderLabel(1).clear();
    flow.NameBox(1) = args.definition;
    session.prompt.ClearLastMessage();
    if (!flow.ToolbarSetStep(kPreviewStep)) {
        session.Fail(ExitCode::BadRequest, "the chart cannot be made (stopped on \"" +
                                               std::string(StepTitle(flow.CurStep())) + "\")");
    }

    ChartDefinition& definition = flow.Session().Definition();
    std::string output = args.output;
    if (output.empty()) {
        output = DefinitionLine(args.definition, "WRL_FILE=");
    }
    if (output.empty()) {
        output = definition.wrlFileName;
    }
    definition.wrlFileName = output;
    FinishChartFiles(session, flow, {}, output);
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
