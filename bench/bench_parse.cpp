// Reading a large comma-separated data file: the parser against a bare loop that only splits the
// same bytes into fields and converts each with std::from_chars.
#include <benchmark/benchmark.h>
#include <time.h>

#include <charconv>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <string_view>

#include "base/ProgOptions.h"
#include "base/SettingsStore.h"
#include "base/UserPrompt.h"
#include "data/DataCollection.h"
#include "data/FileOp.h"

namespace {

using namespace plotvane;

// BM_ParseCsv checks the parsed table against these counts, so changing them changes both the file
// and the check.
constexpr int kRows = 32000;
constexpr int kColumns = 20;

// Keeps nothing: every Get answers the caller's fallback, so the options built on it never see
// stored preferences.
class NoSettings : public SettingsStore {
  public:
    std::string Get(const std::string&, const std::string&, const std::string&,
                    const std::string& fallback) const override {
        return fallback;
    }
    void Set(const std::string&, const std::string&, const std::string&,
             const std::string&) override {}
    void Remove(const std::string&, const std::string&, const std::string&) override {}
};

// Answers every message with Ok and every text question with its preset, so a parse never stops to
// wait for a person.
class SilentPrompt : public UserPrompt {
  public:
    MsgAnswer ShowMessage(const std::string&, const std::string&, MsgIcon, MsgButtons) override {
        return MsgAnswer::Ok;
    }
    std::optional<std::string> AskText(const std::string&, const std::string&,
                                       const std::string& preset) override {
        return preset;
    }
};

// A heading row, then rows of a name and values like -8252.0650.
const std::string& Csv() {
    static const std::string csv = [] {
        std::string text = "Region";
        for (int c = 1; c <= kColumns; ++c) {
            text += ",Series " + std::to_string(c);
        }
        text += "\r\n";
        // A fixed seed for the xorshift steps below makes the file identical on every run.
        std::uint64_t state = 88172645463325252ULL;
        char buffer[32];
        for (int r = 1; r <= kRows; ++r) {
            text += "Region " + std::to_string(r);
            for (int c = 1; c <= kColumns; ++c) {
                state ^= state << 13;
                state ^= state >> 7;
                state ^= state << 17;
                // state % 200000000 / 10000 lies in 0 to 19999.9999, so values span -10000 to
                // 9999.9999; for example, 82520650 gives -1747.9350.
                const double value = static_cast<double>(state % 200000000) / 10000.0 - 10000.0;
                const auto end = std::to_chars(buffer, buffer + sizeof buffer, value,
                                               std::chars_format::fixed, 4);
                text += ',';
                text.append(buffer, end.ptr);
            }
            text += "\r\n";
        }
        return text;
    }();
    return csv;
}

// Splits lines and fields and converts every field; returns the sum so nothing is dropped.
double Baseline(std::string_view text) {
    double sum = 0;
    const char* p = text.data();
    const char* const end = p + text.size();
    // Each pass takes one field. The heading row and the name column fail from_chars and are left
    // out of the sum.
    while (p < end) {
        const char* field = p;
        while (p < end && *p != ',' && *p != '\r' && *p != '\n') {
            ++p;
        }
        double value = 0;
        if (std::from_chars(field, p, value).ec == std::errc()) {
            sum += value;
        }
        // A CRLF pair is stepped over as one separator rather than yielding an extra empty field.
        if (p < end && *p == '\r' && p + 1 < end && p[1] == '\n') {
            ++p;
        }
        ++p;
    }
    return sum;
}

// Processor time of this thread: the machine may be busy with other work.
double ThreadSeconds() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) / 1e9;
}

void BM_Baseline(benchmark::State& state) {
    const std::string& csv = Csv();
    for (auto _ : state) {
        benchmark::DoNotOptimize(Baseline(csv));
    }
    state.counters["MB/s"] = benchmark::Counter(static_cast<double>(csv.size()) / 1e6,
                                                benchmark::Counter::kIsIterationInvariantRate);
}

void BM_ParseCsv(benchmark::State& state) {
    const std::string& csv = Csv();
    NoSettings settings;
    SilentPrompt prompt;
    ProgOptions options(settings, prompt, std::filesystem::temp_directory_path().string() + "/");
    DataCollection primary(&options);
    ImportSettings parse;
    parse.delimiters = {Delimiter::Comma};
    parse.qualifier = TextQualifier::None;
    parse.headingFirst = 1;
    parse.headingLast = 1;
    parse.startRow = 2;
    FileOp op(primary, options, prompt, parse);

    // Each parse is followed, outside the timing, by one run of the baseline over the same bytes,
    // so that both see the same conditions.
    double parseSeconds = 0;
    double baselineSeconds = 0;
    for (auto _ : state) {
        // Thread processor time, not the framework's clock, feeds parseSeconds and so every
        // counter below.
        const double start = ThreadSeconds();
        const bool read = op.ReadText(csv);
        parseSeconds += ThreadSeconds() - start;
        // A failed read, or a table that is not 32000 by 20, marks the benchmark as failed and
        // ends the loop.
        if (!read || primary.RowCount() != kRows || primary.ColumnCount() != kColumns) {
            state.SkipWithError("the file was not read completely");
            break;
        }
        // Pausing keeps the baseline run out of the framework's own timing, which then covers the
        // parse alone.
        state.PauseTiming();
        const double baselineStart = ThreadSeconds();
        benchmark::DoNotOptimize(Baseline(csv));
        baselineSeconds += ThreadSeconds() - baselineStart;
        state.ResumeTiming();
    }
    const double megabytes = static_cast<double>(csv.size()) / 1e6;
    const auto runs = static_cast<double>(state.iterations());
    // Megabytes times runs over total parse seconds; for example, a 2 MB file read 5 times in 0.5
    // s gives 20.
    state.counters["MB/s"] = megabytes * runs / parseSeconds;
    state.counters["baseline_MB/s"] = megabytes * runs / baselineSeconds;
    // The baseline's time as a share of the parser's; for example, 0.1 s against 0.4 s gives 0.25,
    // with the parser taking four times as long.
    state.counters["ratio"] = baselineSeconds / parseSeconds;
}

}  // namespace

// BM_Baseline times the bare loop with the framework's clock, while BM_ParseCsv reports both rates
// from one set of runs.
BENCHMARK(BM_Baseline)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ParseCsv)->Unit(benchmark::kMillisecond);
BENCHMARK_MAIN();
