// The wizard window reading a data file at the limits of what a data file may hold (32,766
// lines of 16,383 characters, about 540 MB, written at the first run): the time from "Next >" on
// the data-parsing step to the delimiter step with its preview grid filled, and the longest
// stretch in which the window did not process its events meanwhile (longest_stall_ms; the
// reading runs off the window's thread).
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QMainWindow>
#include <QMdiArea>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

#include "app/wizard/frmWizard.h"
#include "base/SettingsStore.h"
#include "bench/WizardBench.h"
#include "data/FileOp.h"
#include "tests/support/FakeWizardHost.h"
#include "tests/support/ScriptedPrompt.h"
#include "wizard/ImportPipeline.h"
#include "wizard/ProgramContext.h"

namespace {

using namespace plotvane;

constexpr int kLines = FileOp::kLineLimit - 1;       // 32,766
constexpr int kLineLength = FileOp::kMaxLineLength;  // 16,383

// A heading line and data lines of values "1234.56," padded with blanks to the full length.
std::string WriteLargestFile() {
    const std::string path =
        (std::filesystem::temp_directory_path() / "plotvane-bench-largest.csv").string();
    if (std::filesystem::exists(path) &&
        std::filesystem::file_size(path) == std::uintmax_t(kLines) * (kLineLength + 2)) {
        return path;
    }
    std::ofstream out(path, std::ios::binary);
    const int columns = (kLineLength - 8) / 8;
    std::string line;
    for (int r = 0; r < kLines; ++r) {
        line = r == 0 ? "Row" : "R" + std::to_string(r);
        char field[16];
        for (int c = 1; c <= columns; ++c) {
            if (r == 0) {
                std::snprintf(field, sizeof field, ",C%d", c);
            } else {
                std::snprintf(field, sizeof field, ",%4d.%02d", (r * 7 + c * 13) % 10000, c % 100);
            }
            line += field;
        }
        line.resize(static_cast<std::size_t>(kLineLength), ' ');
        out << line << "\r\n";
    }
    return path;
}

void BM_NextToFilledPreview(benchmark::State& state) {
    const std::string path = WriteLargestFile();
    MemorySettingsStore settings;
    testing::ScriptedPrompt prompt;
    ProgramContext context(settings, prompt, std::filesystem::temp_directory_path().string() + "/");
    testing::FakeWizardHost host;
    QMainWindow window;
    auto* area = new QMdiArea(&window);
    window.setCentralWidget(area);
    auto* wizard = new frmWizard(context, host);
    wizard->PlaceOn(*area);
    window.show();
    wizard->SetFileDialog(
        [&path](QWidget*, const BrowseRequest&) { return QString::fromStdString(path); });

    StallProbe probe;
    double longest = 0;
    int gridRows = 0;
    for (auto _ : state) {
        state.PauseTiming();
        wizard->InitWizard(true);
        OpenDataWithOneHeadingLine(*wizard);
        state.ResumeTiming();

        probe.Start();
        wizard->SetStep(2, StepDirection::Forward);  // "Next >": on to the delimiter step
        longest = std::max(longest, probe.Stop());
        gridRows = wizard->Flow().Import().Grid(0).RowCount();
    }
    if (wizard->CurStep() != 3 || gridRows < 2 || !prompt.messages.empty()) {
        state.SkipWithError("the preview was not filled");
    }
    state.counters["longest_stall_ms"] = longest;
    state.counters["columns"] = wizard->Flow().Session().Primary().ColumnCount();
    state.counters["rows"] = wizard->Flow().Session().Primary().RowCount();
}
BENCHMARK(BM_NextToFilledPreview)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
