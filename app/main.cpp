// plotvane: the program. `plotvane --help` says what the command line takes.
#include "app/Startup.h"

int main(int argc, char** argv) {
    return plotvane::RunProgram(argc, argv);
}
