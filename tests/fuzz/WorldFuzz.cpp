// From a chart definition and a data file to a world, for whatever chart type the definition
// names. The input is the definition text, a line "@@DATA@@", then the data file. A world that
// is written must be well formed; a refused one leaves no file behind.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <string_view>

#include "tests/fuzz/FuzzSupport.h"
#include "wizard/ChartPipeline.h"
#include "wizard/ChartSession.h"
#include "wizard/ProgramContext.h"

using namespace plotvane;

namespace {

[[noreturn]] void Fault(const std::string& what) {
    std::fprintf(stderr, "world fault: %s\n", what.c_str());
    std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::InputBytes input(data, size);
    const std::string definitionText(input.Until("\n@@DATA@@\n"));

    const auto& folder = fuzz::ScratchFolder();
    const auto dataPath = folder / "data.csv";
    const auto vrdPath = folder / "chart.vrd";
    const auto worldPath = folder / "world.wrl";
    std::filesystem::remove(worldPath);
    const auto write = [](const std::filesystem::path& path, std::string_view text) {
        std::ofstream out(path, std::ios::binary | std::ios::trunc);
        out.write(text.data(), static_cast<std::streamsize>(text.size()));
    };
    write(dataPath, input.Rest());
    write(vrdPath, definitionText);

    fuzz::EmptySettings store;
    fuzz::SilentPrompt prompt;
    ProgramContext program(store, prompt, "/nonexistent/plotvane/");
    program.options.SetLabelAutoDetect(true);
    ChartSession session;
    session.Definition().dataFileName = dataPath.string();

    // The route every caller takes from a definition file and its data to a world.
    std::string error = OpenChartFile(session, program, vrdPath.string());
    if (error.empty()) {
        error = FinishChart(session, {{}, worldPath.string(), program.GridPreferencesNow()}).error;
    }
    const bool written = error.empty();
    if (std::getenv("PLOTVANE_FUZZ_VERBOSE") != nullptr) {
        std::fprintf(stderr, "chart type %d option %d: %s\n", session.Definition().CurChartType(),
                     session.Definition().CurSubChartType(), written ? "written" : error.c_str());
    }
    if (written) {
        std::ifstream world(worldPath, std::ios::binary);
        const std::string text{std::istreambuf_iterator<char>(world),
                               std::istreambuf_iterator<char>()};
        if (text.empty()) {
            Fault("empty world");
        }
        if (const std::string fault = fuzz::WorldFault(text); !fault.empty()) {
            Fault(fault);
        }
    } else {
        if (error.empty()) {
            Fault("refused without a reason");
        }
        if (std::filesystem::exists(worldPath)) {
            Fault("refused world left a file");
        }
    }
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        const auto name = entry.path().filename();
        if (name != "data.csv" && name != "chart.vrd" && name != "world.wrl") {
            Fault("left behind: " + name.string());
        }
    }
    return 0;
}
