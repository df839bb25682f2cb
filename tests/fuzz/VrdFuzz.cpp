// The chart definition reader on any bytes, against a small data file of the first byte's
// choice. What it reads must write out and read back to the same definition text.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>

#include "tests/fuzz/FuzzSupport.h"
#include "wizard/ChartSession.h"
#include "wizard/ProgramContext.h"
#include "wizard/VrdLoad.h"

using namespace plotvane;

namespace {

// Delimited with a heading line, fixed width without one, and a file that is not there.
const char* const kDataFiles[] = {
    "Month,North,South,East\r\nJan,1,2,3\r\nFeb,4,-5,6\r\nMar,7,8,9.5\r\nApr,0,0,0\r\n",
    "  12  340 5\r\n   1 2000 6\r\n 100    7 8\r\n",
    nullptr,
};

std::string DataFile(std::uint8_t choice) {
    const auto index = choice % std::size(kDataFiles);
    const auto path = fuzz::ScratchFolder() / ("vrd-data-" + std::to_string(index) + ".csv");
    if (kDataFiles[index] != nullptr && !std::filesystem::exists(path)) {
        std::ofstream(path, std::ios::binary) << kDataFiles[index];
    }
    return path.string();
}

std::string Written(const ChartSession& session) {
    std::ostringstream out;
    WriteVRD(out, session.Definition(), "/charts/fuzz.vrd", {"1.0.0", "today"});
    return out.str();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::InputBytes input(data, size);
    const std::string dataFile = DataFile(input.Byte());

    fuzz::EmptySettings store;
    fuzz::SilentPrompt prompt;
    ProgramContext program(store, prompt, "/nonexistent/plotvane/");
    ChartSession session;
    session.Definition().dataFileName = dataFile;
    std::istringstream in{std::string(input.Rest())};
    if (!ReadVRD(in, session, program)) {
        std::abort();
    }

    // Reading back what was written gives the same definition.
    const std::string first = Written(session);
    fuzz::SilentPrompt againPrompt;
    ProgramContext againProgram(store, againPrompt, "/nonexistent/plotvane/");
    ChartSession again;
    again.Definition().dataFileName = dataFile;
    std::istringstream firstIn(first);
    if (!ReadVRD(firstIn, again, againProgram)) {
        std::abort();
    }
    // A definition that ends before "[GLOBAL]" never reads its data, so nothing checks its
    // import settings against the data (a split of too few rows); once written it has that line
    // and the data decides. Only definitions read alike both times must come back the same.
    const bool dataReadOnlyAgain =
        session.Primary().RowCount() == 0 && again.Primary().RowCount() > 0;
    const std::string second = Written(again);
    if (second != first && !dataReadOnlyAgain) {
        std::fprintf(stderr, "written again differs:\n%s\n----\n%s\n", first.c_str(),
                     second.c_str());
        std::abort();
    }
    return 0;
}
