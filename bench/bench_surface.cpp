// Writing a 200 x 200 "Simple" surface world (about 8 MB) against a bare loop that formats the
// same number of reals with std::to_chars into a buffer and writes it to a file the same way.
// The world writer also reports the most heap it held while writing, as a multiple of the world's
// size.
#include <benchmark/benchmark.h>
#include <malloc.h>
#include <unistd.h>

#include <atomic>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <new>
#include <string>
#include <vector>

#include "base/AtomicFile.h"
#include "charts/ChartBuilder.h"
#include "definition/ChartCatalog.h"
#include "tests/support/ScriptedPrompt.h"
#include "wizard/ChartSession.h"
#include "wizard/ProgramContext.h"

namespace {

// Heap in use and its high-water mark, kept by the allocation functions below.
std::atomic<long long> heapInUse{0};
std::atomic<long long> heapPeak{0};

void CountAllocation(void* p) {
    if (p != nullptr) {
        const long long now = heapInUse.fetch_add(static_cast<long long>(malloc_usable_size(p))) +
                              static_cast<long long>(malloc_usable_size(p));
        long long peak = heapPeak.load();
        while (now > peak && !heapPeak.compare_exchange_weak(peak, now)) {
        }
    }
}

}  // namespace

void* operator new(std::size_t size) {
    void* p = std::malloc(size == 0 ? 1 : size);
    if (p == nullptr) {
        throw std::bad_alloc();
    }
    CountAllocation(p);
    return p;
}

// The allocation functions above take their memory from malloc, so free is the right release.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
void operator delete(void* p) noexcept {
    if (p != nullptr) {
        heapInUse.fetch_sub(static_cast<long long>(malloc_usable_size(p)));
        std::free(p);
    }
}

void operator delete(void* p, std::size_t) noexcept {
    operator delete(p);
}
#pragma GCC diagnostic pop

namespace {

using namespace plotvane;

constexpr int kSize = 200;

struct SurfaceSetup {
    testing::MemorySettings settings;
    testing::ScriptedPrompt prompt;
    ProgramContext context{settings, prompt, "/tmp/"};
    ChartSession session;
    std::unique_ptr<ChartBuilder> builder;
    std::string path;

    SurfaceSetup() {
        DataCollection& data = session.Primary();
        data.SetRowCount(kSize);
        data.SetColumnCount(kSize);
        for (int r = 1; r <= kSize; ++r) {
            for (int c = 1; c <= kSize; ++c) {
                data.SetDataAt(r, c, std::sin(r * 0.05) * std::cos(c * 0.07) * 1000 + r * 0.37);
            }
        }
        ChartDefinition& definition = session.Definition();
        definition.chartType = kSurfaceChart;
        definition.subChartType = 1;  // "Simple"
        definition.widthIndex = 3;
        definition.heightIndex = 2;
        definition.depthIndex = 3;
        definition.surfaces[0].color = 0x0080FF;
        builder = CreateBuilder(kSurfaceChart, {definition, session.Primary(), session.Second(),
                                                context.GridPreferencesNow()});
        builder->BuildChart();
        path = (std::filesystem::temp_directory_path() /
                ("plotvane-bench-surface-" + std::to_string(::getpid()) + ".wrl"))
                   .string();
    }
    ~SurfaceSetup() { std::filesystem::remove(path); }

    // The reals of the world's two point lists: x, y and z of every point, twice.
    std::vector<double> Reals() const {
        std::vector<double> reals;
        const double xStep = session.Definition().ChartWidth() / (kSize - 1);
        const double zStep = session.Definition().ChartDepth() / kSize;
        for (const double lift : {0.0, 0.03}) {
            double z = 0;
            for (int i = kSize; i >= 1; --i) {
                double x = 0;
                for (int k = 1; k <= kSize; ++k) {
                    reals.push_back(x);
                    reals.push_back(lift + session.Primary().DataAt(k, i));
                    reals.push_back(z);
                    x += xStep;
                }
                z += zStep;
            }
        }
        return reals;
    }
};

SurfaceSetup& Setup() {
    static SurfaceSetup setup;
    return setup;
}

void BM_SurfaceWorld(benchmark::State& state) {
    SurfaceSetup& setup = Setup();
    ChartBuilder& builder = *setup.builder;
    double peakRatio = 0;
    for (auto _ : state) {
        const long long before = heapInUse.load();
        heapPeak.store(before);
        const VrmlWriter world = builder.ExportChart();
        std::string error = world.Error();
        if (world.Failed() || !WriteFileAtomically(setup.path, world.Pieces(), error)) {
            state.SkipWithError(error.c_str());
            return;
        }
        const auto size = static_cast<double>(std::filesystem::file_size(setup.path));
        peakRatio = static_cast<double>(heapPeak.load() - before) / size;
    }
    const auto size = static_cast<std::int64_t>(std::filesystem::file_size(setup.path));
    state.SetBytesProcessed(state.iterations() * size);
    state.counters["world_MB"] = static_cast<double>(size) / 1e6;
    state.counters["peak_heap_x_world"] = peakRatio;
}
BENCHMARK(BM_SurfaceWorld)->Unit(benchmark::kMillisecond);

// The same count of reals, each with a blank after it, written whole the same way.
void BM_BareRealsBaseline(benchmark::State& state) {
    SurfaceSetup& setup = Setup();
    const std::vector<double> reals = setup.Reals();
    std::size_t written = 0;
    for (auto _ : state) {
        // A fresh buffer every time, as a single export has.
        std::string buffer(reals.size() * 26, '\0');
        char* at = buffer.data();
        char* const end = buffer.data() + buffer.size();
        for (const double value : reals) {
            at = std::to_chars(at, end, value).ptr;
            *at++ = ' ';
        }
        buffer.resize(static_cast<std::size_t>(at - buffer.data()));
        std::string error;
        if (!WriteFileAtomically(setup.path, buffer, error)) {
            state.SkipWithError(error.c_str());
            return;
        }
        written = buffer.size();
    }
    state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(written));
    state.counters["reals"] = static_cast<double>(reals.size());
}
BENCHMARK(BM_BareRealsBaseline)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
