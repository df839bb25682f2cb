// plotvane-cli create: a new chart from a data file, stepping through the wizard with the
// presets of the file's type, the user's preferences and the choices given on the command line.
#include <CLI/CLI.hpp>
#include <iostream>
#include <memory>

#include "base/Helpers.h"
#include "base/ProgOptions.h"
#include "cli/CliSession.h"
#include "cli/Commands.h"
#include "cli/ParseOptions.h"
#include "definition/ChartCatalog.h"
#include "wizard/WizardFiles.h"
#include "wizard/WizardFlow.h"

namespace plotvane::cli {

namespace {

// The parsed command line of create; the optional fields stay empty when their option is not
// given, so the wizard's preset is kept.
struct CreateArgs {
    std::string data;
    ParseArgs parse;
    std::string type;
    std::string option;
    // Set by --rows; then each data row is a series.
    bool rows = false;
    std::optional<std::string> title;
    std::optional<std::string> xHeader;
    std::optional<std::string> yHeader;
    std::optional<std::string> zHeader;
    std::optional<std::string> width;
    std::optional<std::string> height;
    std::optional<std::string> depth;
    // One of serif, sans or typewriter; empty keeps the wizard's font.
    std::string font;
    bool noLegend = false;
    // Empty means the world goes under the default name.
    std::string output;
    // Empty means no definition file is written.
    std::string definition;
};

// The position of a size in the wizard's dimension lists ("10" and "10.0" are both entry 2).
int DimensionIndex(const std::string& text, const char* what) {
    // Parsed numbers are compared, not texts, so "7.50" matches the choice 7.5; each choice text
    // is parsed anew on every call.
    double value = 0;
    if (ParseNumber(text, value)) {
        for (std::size_t i = 0; i < kDimensionChoices.size(); ++i) {
            double choice = 0;
            ParseNumber(kDimensionChoices[i], choice);
            if (choice == value) {
                return static_cast<int>(i);
            }
        }
    }
    // A text that is not a number, or one that matches no choice, ends here with Usage.
    throw CliFailure(
        ExitCode::Usage,
        std::string("--") + what + " must be one of 5, 7.5, 10, 15, 20, 30, 40, 50, not " + text);
}

// The world of a chart made from `dataPath` without -o: the chart output folder, the data
// file's name without its last extension, ".wrl".
std::string DefaultWorldName(ProgramContext& context, const std::string& dataPath) {
    return JoinFolder(context.options.ChartOutputDirectory(), ChartNameOf(dataPath) + ".wrl");
}

// The chart-wide choices; the legend only where the chart type shows one.
void ApplyChartAttributes(WizardFlow& flow, const CreateArgs& args) {
    // Texts go into the definition directly; sizes and font go through the attributes panel by
    // list position.
    ChartDefinition& d = flow.Session().Definition();
    AttributesPanel& attributes = flow.Attributes();
    if (args.title) {
        d.title = *args.title;
    }
    if (args.xHeader) {
        d.xHeader = *args.xHeader;
    }
    if (args.yHeader) {
        d.yHeader = *args.yHeader;
    }
    if (args.zHeader) {
        d.zHeader = *args.zHeader;
    }
    if (args.width) {
        attributes.SetChartWidthIndex(DimensionIndex(*args.width, "width"));
    }
    if (args.height) {
        attributes.SetChartHeightIndex(DimensionIndex(*args.height, "height"));
    }
    if (args.depth) {
        attributes.SetChartDepthIndex(DimensionIndex(*args.depth, "depth"));
    }
    // An empty font leaves the panel's font as it was; the three names map to positions 0, 1 and
    // 2.
    if (args.font == "serif") {
        attributes.SetChartFontIndex(0);
    } else if (args.font == "sans") {
        attributes.SetChartFontIndex(1);
    } else if (args.font == "typewriter") {
        attributes.SetChartFontIndex(2);
    }
    // Without the flag showLegend keeps its preset; the flag only ever turns it off.
    if (args.noLegend) {
        d.showLegend = false;
    }
}

// Walks the wizard from start to finish as a user would. It checks the arguments that need no
// files, reads the data and steps through, applying each command-line choice on the step that
// offers it. It then writes the files and prints their names.
void Create(const CreateArgs& args) {
    // Sizes are checked before anything is read.
    for (const auto& [value, what] :
         {std::pair{args.width, "width"}, std::pair{args.height, "height"},
          std::pair{args.depth, "depth"}}) {
        if (value) {
            // The index is discarded: the call only throws on a bad size, so the mistake is
            // reported before the data file is read.
            DimensionIndex(*value, what);
        }
    }
    const bool writeDefinition = !args.definition.empty();
    // A '*' is refused, and so is any name that does not end in .vrd in any case; "A.VRD" passes.
    if (writeDefinition && (args.definition.find('*') != std::string::npos ||
                            !ToLower(args.definition).ends_with(".vrd"))) {
        throw CliFailure(ExitCode::Usage, "--vrd must name a file ending in .vrd");
    }
    // An empty -o passes the check and selects the default world name below.
    CheckWorldName(args.output);

    Session session(std::cout, std::cerr);
    ProgramContext& context = *session.context;
    WizardFlow flow(context);
    flow.SetWritePreview(false);
    flow.InitWizard(true);
    // Set before BeginDataChart moves past the data step.
    ApplyDefaultValue(session, args.parse.defaultValue);
    BeginDataChart(session, flow, args.data, args.parse);
    // Orientation and series are chosen on step 4, the chart type on 5, its option on 6 and the
    // attributes on 7.
    StepTo(session, flow, 4);
    if (args.rows) {
        // --rows picks orientation 0; without it the preset orientation stays.
        flow.PickOrientation(0);
    }
    ChooseSeriesOption(session, flow, args.parse);
    TellEmptyFields(session, flow);
    StepTo(session, flow, 5);
    ChartDefinition& d = flow.Session().Definition();
    // An empty --type keeps whatever type the wizard preset on step 5.
    if (!args.type.empty()) {
        const auto type = ParseChartType(args.type);
        if (!type) {
            session.Fail(ExitCode::Usage,
                         "unknown chart type " + args.type + " (plotvane-cli types lists them)");
        }
        // A number or name the parser accepts can still be refused by the wizard; that is
        // BadRequest, not a usage error.
        if (!flow.ChartType().Choose(*type)) {
            session.Fail(ExitCode::BadRequest, "cannot choose the chart type " + args.type);
        }
    }
    // A type below 0 means none is chosen, neither by --type nor by preset.
    if (d.CurChartType() < 0) {
        session.Fail(ExitCode::Usage, "no chart type chosen; name one with --type");
    }
    StepTo(session, flow, 6);
    if (!args.option.empty()) {
        // Parsed against the type now chosen, whether it came from --type or the preset.
        const auto option = ParseChartOption(d.CurChartType(), args.option);
        if (!option) {
            session.Fail(ExitCode::Usage,
                         "the chart type " + std::string(FindChartType(d.CurChartType())->name) +
                             " has no option " + args.option + " (plotvane-cli types lists them)");
        }
        flow.ChartType().ChooseOption(*option);
    }
    StepTo(session, flow, 7);
    ApplyChartAttributes(flow, args);
    // StepTo fails on the first step in between that refuses to advance.
    StepTo(session, flow, kFinishStep);

    // The files go exactly where they are named, replacing what is there; the wizard's
    // questions about names and overwriting are the user's, who named them.
    const std::string world =
        args.output.empty() ? DefaultWorldName(context, args.data) : args.output;
    // The names are set straight on the definition, so no wizard question about them is needed.
    d.wrlFileName = world;
    if (writeDefinition) {
        d.vrdFileName = args.definition;
    }
    FinishChartFiles(session, flow, writeDefinition ? args.definition : std::string(), world);
    // Names go to stdout one per line, world first, only after FinishChartFiles returned without
    // throwing.
    session.out << world << '\n';
    if (writeDefinition) {
        session.out << d.vrdFileName << '\n';
    }
}

}  // namespace

void AddCreateCommand(CLI::App& app, ExitCode& result) {
    // The options write into a shared CreateArgs that the callback also holds, so the parsed
    // values outlive this function and reach Create when the subcommand runs.
    auto args = std::make_shared<CreateArgs>();
    CLI::App* cmd = app.add_subcommand(
        "create", "Make a new chart from a data file (.txt, .csv, .asc or .prn)");
    cmd->add_option("DATA", args->data, "The data file")->required();
    AddParseOptions(*cmd, args->parse);
    cmd->add_option("--type", args->type,
                    "Chart type, by name or number (default: the preferred chart type)");
    cmd->add_option("--option", args->option, "Chart option, by name or number (default: 0)");
    cmd->add_flag("--rows", args->rows, "Each data row is a series (default: each column)");
    cmd->add_option("--title", args->title, "Chart title");
    cmd->add_option("--x-header", args->xHeader, "X axis header");
    cmd->add_option("--y-header", args->yHeader, "Y axis header");
    cmd->add_option("--z-header", args->zHeader, "Z axis header");
    cmd->add_option("--width", args->width, "Width: 5, 7.5, 10, 15, 20, 30, 40 or 50");
    cmd->add_option("--height", args->height, "Height, as --width");
    cmd->add_option("--depth", args->depth, "Depth, as --width");
    cmd->add_option("--font", args->font, "Text font")
        ->check(CLI::IsMember({"serif", "sans", "typewriter"}));
    cmd->add_flag("--no-legend", args->noLegend, "Leave the legend out");
    cmd->add_option("-o,--output", args->output,
                    "The world file to write, ending in .wrl; an existing file is replaced "
                    "(default: the chart output folder + the data file's name without its "
                    "extension + .wrl)");
    cmd->add_option("--vrd", args->definition,
                    "Also write the chart definition file, ending in .vrd, which the wizard and "
                    "render read; an existing file is replaced");
    // result is captured by reference and must outlive parsing, as the local in Run does.
    cmd->callback([args, &result] { result = RunCommand(std::cerr, [&] { Create(*args); }); });
}

}  // namespace plotvane::cli
