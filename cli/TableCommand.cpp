// plotvane-cli table: the table the import makes of a data file, tab-separated, so a user can
// see how a file is read before making a chart of it.
#include <CLI/CLI.hpp>
#include <iostream>
#include <memory>

#include "base/Helpers.h"
#include "base/NumberText.h"
#include "cli/CliSession.h"
#include "cli/Commands.h"
#include "cli/ParseOptions.h"
#include "data/DataCollection.h"
#include "wizard/ChartSession.h"
#include "wizard/VrdLoad.h"
#include "wizard/WizardFlow.h"

namespace plotvane::cli {

namespace {

// The table command's positional DATA, the shared parse options and the optional --vrd definition.
struct TableArgs {
    std::string data;
    ParseArgs parse;
    std::string definition;
};

// The column names across the top, then each row: its name and its values.
void PrintTable(std::ostream& out, DataCollection& data) {
    // Columns and rows count from 1. SetColumn and SetRow move the collection's current position
    // so that ColumnName and RowName read it, which is why `data` is not const. The header starts
    // with a tab so each name sits over its value column: names "A" and "B" give "\tA\tB".
    for (int c = 1; c <= data.ColumnCount(); ++c) {
        data.SetColumn(c);
        out << '\t' << data.ColumnName();
    }
    out << '\n';
    for (int r = 1; r <= data.RowCount(); ++r) {
        data.SetRow(r);
        out << data.RowName();
        for (int c = 1; c <= data.ColumnCount(); ++c) {
            out << '\t' << FormatShortest(data.DataAt(r, c));
        }
        out << '\n';
    }
}

// Reads the data either as a chart definition says or as the parse options say, then prints the
// primary set and, when there is one, the second set.
void Table(const TableArgs& args) {
    Session session(std::cout, std::cerr);
    ProgramContext& context = *session.context;
    ApplyDefaultValue(session, args.parse.defaultValue);
    WizardFlow flow(context);
    // With --vrd the definition decides how the file is read, and of the parse options only
    // --default-value (applied above) takes effect.
    if (!args.definition.empty()) {
        std::string definitionPath = args.definition;
        if (!IsValidVRDFile(definitionPath, false, true, session.prompt)) {
            session.Fail(ExitCode::InputUnreadable,
                         "cannot read the chart definition " + args.definition);
        }
        if (!FileExist(args.data, true, session.prompt)) {
            session.Fail(ExitCode::InputUnreadable, "cannot read the data file " + args.data);
        }
        flow.InitWizard(false);
        ChartSession& chart = flow.Session();
        chart.Definition().dataFileName = args.data;
        // A definition that imports but yields no rows counts as unreadable too.
        if (!ImportVRDFile(chart, context, definitionPath) || chart.Primary().RowCount() == 0) {
            session.Fail(ExitCode::InputUnreadable, "cannot read the data file " + args.data +
                                                        " as " + args.definition + " says");
        }
    } else {
        flow.InitWizard(true);
        flow.SetWritePreview(false);
        BeginDataChart(session, flow, args.data, args.parse);
        // The data must be read and its orientation chosen before a series choice applies, so the
        // flow is stepped to step 4 first.
        StepTo(session, flow, 4);
        ChooseSeriesOption(session, flow, args.parse);
        TellEmptyFields(session, flow);
    }
    PrintTable(session.out, flow.Session().Primary());
    // The second set is printed only when it has rows, after an empty line.
    if (flow.Session().Second().RowCount() > 0) {
        session.out << '\n';
        PrintTable(session.out, flow.Session().Second());
    }
}

}  // namespace

void AddTableCommand(CLI::App& app, ExitCode& result) {
    auto args = std::make_shared<TableArgs>();
    CLI::App* cmd = app.add_subcommand(
        "table",
        "Print the table read from a data file: names and values, tab-separated (the "
        "second data set follows after an empty line when the data is split)");
    cmd->add_option("DATA", args->data, "The data file")->required();
    AddParseOptions(*cmd, args->parse);
    cmd->add_option("--vrd", args->definition,
                    "Read the data file as this chart definition file says");
    cmd->callback([args, &result] { result = RunCommand(std::cerr, [&] { Table(*args); }); });
}

}  // namespace plotvane::cli
