/*
 * Hands the command line to plotvane::cli::Run and returns its result as exit status.
 */
#include "cli/Cli.h"

int main(int argc, char** argv) {
    return plotvane::cli::Run(argc, argv);
}
