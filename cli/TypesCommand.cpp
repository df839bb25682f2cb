// plotvane-cli types: the chart types and their options, with the numbers create takes.
#include <CLI/CLI.hpp>
#include <iostream>

#include "cli/Commands.h"
#include "definition/ChartCatalog.h"

namespace plotvane::cli {

// Prints each chart type as its zero-based catalog position, name and description. Under it come
// its options, indented one tab, with their own positions. An option needing the second data set
// gets a "(needs --split)" field. The command always ends with Ok.
void AddTypesCommand(CLI::App& app, ExitCode& result) {
    CLI::App* cmd = app.add_subcommand("types", "List the chart types and their options");
    cmd->callback([&result] {
        result = ExitCode::Ok;
        const auto catalog = ChartCatalog();
        for (std::size_t t = 0; t < catalog.size(); ++t) {
            const ChartTypeInfo& type = catalog[t];
            std::cout << t << '\t' << type.name << '\t' << type.description << '\n';
            for (int o = 0; o < type.OptionCount(); ++o) {
                // OptionCount is an int while `options` is indexed by size_t, hence the cast.
                const ChartOptionInfo& option = type.options[static_cast<std::size_t>(o)];
                std::cout << '\t' << o << '\t' << option.name << '\t' << option.description
                          << (option.needsSecondData ? "\t(needs --split)" : "") << '\n';
            }
        }
    });
}

}  // namespace plotvane::cli
