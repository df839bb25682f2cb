// The wizard's preview of a 200 x 200 surface, of a column chart of 2,284 rows and of an area
// chart of a data file of 32,766 lines: the time from "Next >" on the chart-attribute step until
// the preview world is drawn on the preview step, and the longest stretch in which the window
// did not process its events: while the preview is built and written (off the window's thread)
// and read into the viewer (on it), longest_stall_ms; until the viewer has drawn it too,
// longest_stall_drawn_ms (the viewer draws on the window's thread). Against `plotvane-cli
// render` of the surface followed by `plotvane-cli snapshot` of its world at the preview's
// size. Needs an X server: make bench runs it under xvfb-run.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTextStream>

#include <algorithm>
#include <cmath>
#include <memory>

#include "app/frmMain.h"
#include "app/wizard/frmWizard.h"
#include "bench/ScratchFiles.h"
#include "bench/WizardBench.h"
#include "definition/ChartCatalog.h"
#include "tests/support/ScriptedPrompt.h"
#include "viewer/WorldView.h"
#include "wizard/ImportPipeline.h"
#include "wizard/ProgramContext.h"

namespace plotvane {
namespace {

constexpr int kSize = 200;
constexpr int kSurfaceSimple = 1;

// A file of `rows` data lines of `columns` values each, value(r, c) counted from 1 and split by
// `delimiter`, under a heading line of "Row" and the columns' names (`prefix` and a number) and
// with the rows' names R1, R2 and on.
template <typename Value>
QString DelimitedData(const QString& name, int rows, int columns, char delimiter, char prefix,
                      Value value) {
    return ScratchFile(name, [&](QTextStream& out) {
        out << "Row";
        for (int c = 1; c <= columns; ++c) {
            out << delimiter << prefix << c;
        }
        out << "\r\n";
        for (int r = 1; r <= rows; ++r) {
            out << 'R' << r;
            for (int c = 1; c <= columns; ++c) {
                out << delimiter << value(r, c);
            }
            out << "\r\n";
        }
    });
}

// kSize rows and kSize columns of a rolling landscape, tab-delimited.
QString SurfaceData() {
    return DelimitedData(QStringLiteral("surface.txt"), kSize, kSize, '\t', 'C', [](int r, int c) {
        return QString::number(50 + 20 * std::sin(r * 0.07) * std::cos(c * 0.05), 'f', 2);
    });
}

// `rows` data lines of `series` columns of values, comma-delimited.
QString TableData(int rows, int series) {
    return DelimitedData(
        QStringLiteral("table-%1x%2.csv").arg(rows).arg(series), rows, series, ',', 'S',
        [](int r, int c) { return QString::number(100 + 50 * std::sin(r * 0.01 + c), 'f', 2); });
}

bool WaitForFrame(WorldView& view) {
    QSignalSpy drawn(&view, &QOpenGLWidget::frameSwapped);
    return drawn.wait(60000);
}

// The program's main window on a settings store of its own, the wizard standing on the
// chart-attribute step of a chart of `type` and `option` of the data (a question about many
// rows answered Yes).
struct Program {
    Program(const QString& data, int type, int option)
        : context(store, prompt, Scratch().path().toStdString() + "/"), window(context) {
        window.resize(1280, 1000);
        window.show();
        Wizard().SetFileDialog([data](QWidget*, const BrowseRequest&) { return data; });
        window.OpenNewDoc();
        OpenDataWithOneHeadingLine(Wizard());
        while (Wizard().CurStep() < 9) {
            if (Wizard().CurStep() == 5) {
                Wizard().Flow().ChartType().Choose(type);
            }
            if (Wizard().CurStep() == 6) {
                Wizard().Flow().ChartType().ChooseOption(option);
            }
            if (!Wizard().SetStep(Wizard().CurStep() + 1, StepDirection::Forward)) {
                break;
            }
        }
    }
    frmWizard& Wizard() { return window.Wizard(); }

    testing::MemorySettings store;
    testing::ScriptedPrompt prompt;
    ProgramContext context;
    frmMain window;
};

// "Next >" on the chart-attribute step of `program` until its preview is drawn.
void PreviewOf(benchmark::State& state, Program& program) {
    if (program.Wizard().CurStep() != 9) {
        state.SkipWithError("the wizard did not reach the chart attributes");
        return;
    }
    StallProbe built;
    StallProbe drawn;
    double longestBuilt = 0;
    double longestDrawn = 0;
    for (auto _ : state) {
        QElapsedTimer clock;
        clock.start();
        built.Start();
        drawn.Start();
        program.Wizard().SetStep(10, StepDirection::Forward);
        longestBuilt = std::max(longestBuilt, built.Stop());
        WorldView* view = program.Wizard().PreviewView();
        if (program.Wizard().CurStep() != 10 || view == nullptr ||
            !program.Wizard().PreviewFailure().isEmpty() || !WaitForFrame(*view)) {
            state.SkipWithError("no preview drawn");
            break;
        }
        longestDrawn = std::max(longestDrawn, drawn.Stop());
        state.SetIterationTime(clock.nsecsElapsed() / 1e9);
        program.Wizard().SetStep(9, StepDirection::Back);
    }
    state.counters["longest_stall_ms"] = longestBuilt;
    state.counters["longest_stall_drawn_ms"] = longestDrawn;
}

void BM_WizardSurfacePreview(benchmark::State& state) {
    Program program(SurfaceData(), kSurfaceChart, kSurfaceSimple);
    PreviewOf(state, program);
}
BENCHMARK(BM_WizardSurfacePreview)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(5);

// A "Simple" column chart of 2,284 rows of four series.
void BM_WizardColumnPreview(benchmark::State& state) {
    Program program(TableData(2284, 4), kColumnChart, 0);
    PreviewOf(state, program);
}
BENCHMARK(BM_WizardColumnPreview)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(3);

// An area chart of a data file of 32,766 lines (the most a data file may hold) of three series.
void BM_WizardLongAreaPreview(benchmark::State& state) {
    Program program(TableData(32765, 3), kAreaChart, 0);
    PreviewOf(state, program);
}
BENCHMARK(BM_WizardLongAreaPreview)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(3);

bool Run(const QStringList& arguments) {
    QProcess cli;
    // The user's own preferences stay out of the figures.
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("HOME"), Scratch().path());
    env.insert(QStringLiteral("XDG_CONFIG_HOME"), Scratch().path() + QStringLiteral("/.config"));
    cli.setProcessEnvironment(env);
    cli.start(QStringLiteral(PLOTVANE_CLI), arguments);
    return cli.waitForFinished(120000) && cli.exitStatus() == QProcess::NormalExit &&
           cli.exitCode() == 0;
}

// The same chart made again from its definition and drawn as a picture by the command-line tool.
void BM_CliRenderAndSnapshot(benchmark::State& state) {
    const QString data = SurfaceData();
    const QString definition = Scratch().filePath(QStringLiteral("surface.vrd"));
    const QString world = Scratch().filePath(QStringLiteral("surface-cli.wrl"));
    const QString picture = Scratch().filePath(QStringLiteral("surface-cli.png"));
    if (!Run({QStringLiteral("create"), data, QStringLiteral("--heading-rows"),
              QStringLiteral("1-1"), QStringLiteral("--type"), QStringLiteral("surface"),
              QStringLiteral("--option"), QString::number(kSurfaceSimple), QStringLiteral("-o"),
              world, QStringLiteral("--vrd"), definition})) {
        state.SkipWithError("plotvane-cli create failed");
        return;
    }
    // The preview's size on a 100 % screen.
    const QString size = QStringLiteral("591x290");
    for (auto _ : state) {
        QElapsedTimer clock;
        clock.start();
        if (!Run({QStringLiteral("render"), definition, QStringLiteral("-o"), world}) ||
            !Run({QStringLiteral("snapshot"), world, QStringLiteral("-o"), picture,
                  QStringLiteral("--size"), size})) {
            state.SkipWithError("plotvane-cli failed");
            break;
        }
        state.SetIterationTime(clock.nsecsElapsed() / 1e9);
    }
}
BENCHMARK(BM_CliRenderAndSnapshot)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(5);

}  // namespace
}  // namespace plotvane

int main(int argc, char** argv) {
    plotvane::WorldView::PrepareSurfaceFormat();
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
