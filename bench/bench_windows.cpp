// The chart window's speed: opening a surface world (from AddNewView to the first frame drawn),
// the longest time its thread does not get to its events while View > Refresh reads it again,
// the frame time while the user orbits it at 1024 x 768, printing it to a PDF file and saving a
// picture of it, and `plotvane-cli snapshot` of the same worlds for comparison. Needs an X
// server: make bench runs it under xvfb-run.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QMdiSubWindow>
#include <QMouseEvent>
#include <QPrinter>
#include <QProcess>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTextStream>
#include <QTimer>

#include <algorithm>
#include <cmath>
#include <memory>

#include "app/PrintCommands.h"
#include "app/PrintLayout.h"
#include "app/frmDocument.h"
#include "app/frmMain.h"
#include "bench/ScratchFiles.h"
#include "tests/support/ScriptedPrompt.h"
#include "viewer/WorldView.h"
#include "wizard/ProgramContext.h"

namespace plotvane {
namespace {

// A surface of n x n points over a 10 x 10 floor, shaped like the surface chart's worlds: the
// header block, two viewpoints, the faces and the wire grid on the same coordinates.
QString SurfaceWorld(int n) {
    return ScratchFile(QStringLiteral("surface-%1.wrl").arg(n), [n](QTextStream& out) {
        const double w = 10, h = 5, d = 10;
        out << "#VRML V2.0 utf8\r\n#BEGINSERIES\r\n#ENDSERIES\r\n#BEGINCOLORS\r\n#ENDCOLORS\r\n"
            << "#TITLE=Surface\r\n#XHEADER=\r\n#YHEADER=\r\n#ZHEADER=\r\n\r\nGroup {\r\n children "
               "[\r\n"
            << "  Viewpoint { position 22.5 12.99 22.5 orientation -0.246283 0.959114 0.139443 "
               "1.06655 description \"Top front right view\" }\r\n"
            << "  Viewpoint { position 5 3 30 description \"Front view\" }\r\n"
            << "  Shape { appearance Appearance { material Material { diffuseColor 0.2 0.5 0.9 } "
               "}\r\n"
            << "   geometry IndexedFaceSet { coord DEF SurfaceCoord Coordinate { point [\r\n";
        for (int i = 0; i < n; ++i) {
            for (int j = 0; j < n; ++j) {
                const double x = w * j / (n - 1), z = d * i / (n - 1);
                const double y = h * (0.5 + 0.25 * std::sin(x * 1.3) * std::cos(z * 0.9) +
                                      0.2 * std::sin((x + z) * 0.4));
                out << x << ' ' << y << ' ' << z << ",\r\n";
            }
        }
        out << "   ] }\r\n   coordIndex [\r\n";
        for (int i = 0; i < n - 1; ++i) {
            for (int j = 0; j < n - 1; ++j) {
                const int a = i * n + j, b = a + 1, c = a + n, e = c + 1;
                out << a << ',' << c << ',' << b << ",-1," << b << ',' << c << ',' << e
                    << ",-1,\r\n";
            }
        }
        out << "   ] solid FALSE } }\r\n"
            << "  Shape { appearance Appearance { material Material { diffuseColor 0 0 0 } }\r\n"
            << "   geometry IndexedLineSet { coord USE SurfaceCoord coordIndex [\r\n";
        for (int i = 0; i < n; ++i) {
            for (int j = 0; j < n; ++j) {
                out << i * n + j << ',';
            }
            out << "-1,\r\n";
        }
        for (int j = 0; j < n; ++j) {
            for (int i = 0; i < n; ++i) {
                out << i * n + j << ',';
            }
            out << "-1,\r\n";
        }
        out << "   ] } }\r\n  Background { skyColor [1 1 1] }\r\n ]\r\n}\r\n";
    });
}

// The program's objects on a settings store of its own.
struct Program {
    Program() : context(store, prompt, QDir::tempPath().toStdString()), window(context) {
        window.resize(1280, 1000);
        window.show();
    }
    testing::MemorySettings store;
    testing::ScriptedPrompt prompt;
    ProgramContext context;
    frmMain window;
};

bool WaitForFrame(WorldView& view) {
    QSignalSpy drawn(&view, &QOpenGLWidget::frameSwapped);
    return drawn.wait(60000);
}

// The world read (on the worker thread) and then drawn.
bool WaitForWorld(WorldView& view) {
    if (view.IsLoading()) {
        QSignalSpy loaded(&view, &WorldView::WorldLoaded);
        if (!loaded.wait(60000)) {
            return false;
        }
    }
    return WaitForFrame(view);
}

void BM_OpenChartWindow(benchmark::State& state) {
    const std::string world = SurfaceWorld(static_cast<int>(state.range(0))).toStdString();
    Program program;
    for (auto _ : state) {
        QElapsedTimer clock;
        clock.start();
        program.window.AddNewView(world, "MANUAL-WRL", world);
        frmDocument* view = program.window.Views().back();
        if (!WaitForWorld(*view->Viewer())) {
            state.SkipWithError("no frame drawn");
            break;
        }
        state.SetIterationTime(clock.nsecsElapsed() / 1e9);
        qobject_cast<QMdiSubWindow*>(view->parentWidget())->close();
        QCoreApplication::processEvents();
    }
}
BENCHMARK(BM_OpenChartWindow)
    ->Arg(200)
    ->Arg(500)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(5);

// A column chart of 2,284 rows of three series, made by plotvane-cli: thousands of shapes, which
// the toolkit reads slowly.
QString ColumnWorld() {
    const QString path = Scratch().filePath(QStringLiteral("columns.wrl"));
    if (QFile::exists(path)) {
        return path;
    }
    const QString data = Scratch().filePath(QStringLiteral("columns.csv"));
    QFile file(data);
    if (!file.open(QIODevice::WriteOnly)) {
        return {};
    }
    QTextStream out(&file);
    out << "Row,North,South,East\n";
    for (int r = 0; r < 2284; ++r) {
        out << 'R' << r << ',' << (r * 37) % 1000 << ',' << (r * 53) % 1000 << ','
            << (r * 71) % 1000 << '\n';
    }
    file.close();
    QProcess cli;
    cli.start(QStringLiteral(PLOTVANE_CLI),
              {QStringLiteral("create"), data, QStringLiteral("--type"), QStringLiteral("Column"),
               QStringLiteral("-o"), path});
    return cli.waitForFinished(120000) && cli.exitCode() == 0 ? path : QString();
}

// The longest stretch in which the window does not handle its events while View > Refresh reads
// the world again and draws it: the iteration time. Argument 0 is the column chart, others a
// surface of that many points square.
void BM_RefreshStall(benchmark::State& state) {
    const std::string world =
        (state.range(0) == 0 ? ColumnWorld() : SurfaceWorld(static_cast<int>(state.range(0))))
            .toStdString();
    Program program;
    program.window.AddNewView(world, "MANUAL-WRL", world);
    WorldView& view = *program.window.Views().back()->Viewer();
    if (world.empty() || !WaitForWorld(view)) {
        state.SkipWithError("no frame drawn");
        return;
    }
    for (auto _ : state) {
        QElapsedTimer clock;
        qint64 last = 0;
        qint64 longest = 0;
        QTimer tick;
        tick.setInterval(1);
        QObject::connect(&tick, &QTimer::timeout, [&] {
            const qint64 now = clock.nsecsElapsed();
            longest = std::max(longest, now - last);
            last = now;
        });
        clock.start();
        tick.start();
        view.Reload();
        if (!WaitForWorld(view)) {
            state.SkipWithError("no frame drawn");
            break;
        }
        longest = std::max(longest, clock.nsecsElapsed() - last);
        state.SetIterationTime(static_cast<double>(longest) / 1e9);
    }
}
BENCHMARK(BM_RefreshStall)
    ->Arg(0)
    ->Arg(200)
    ->Arg(500)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(5);

// Drags across the view with the left button held, one frame per step.
void Orbit(benchmark::State& state, WorldView& view) {
    WaitForFrame(view);
    if (view.size() != QSize(1024, 768)) {
        state.SkipWithError("the viewer is not 1024 x 768");
        return;
    }
    QPointF at(512, 384);
    auto send = [&view](QEvent::Type type, QPointF position, Qt::MouseButtons buttons) {
        QMouseEvent event(type, position, view.mapToGlobal(position), Qt::LeftButton, buttons,
                          Qt::NoModifier);
        QCoreApplication::sendEvent(&view, &event);
    };
    send(QEvent::MouseButtonPress, at, Qt::LeftButton);
    int step = 0;
    for (auto _ : state) {
        QElapsedTimer clock;
        clock.start();
        at += QPointF((step++ % 40) < 20 ? 4 : -4, 0);
        send(QEvent::MouseMove, at, Qt::LeftButton);
        if (!WaitForFrame(view)) {
            state.SkipWithError("no frame drawn");
            break;
        }
        state.SetIterationTime(clock.nsecsElapsed() / 1e9);
    }
    send(QEvent::MouseButtonRelease, at, Qt::NoButton);
    state.counters["fps"] =
        benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}

// In a chart window, with the tool bar and the legend panel over the view.
void BM_OrbitFrame(benchmark::State& state) {
    const QString world = SurfaceWorld(static_cast<int>(state.range(0)));
    testing::MemorySettings store;
    testing::ScriptedPrompt prompt;
    ProgOptions options(store, prompt, QDir::tempPath().toStdString());
    frmDocument window(options);
    window.show();
    window.ReadWorldHeader(world);
    window.SetWRLFile(world);
    WorldView& view = *window.Viewer();
    view.WaitUntilLoaded();
    window.resize(window.size() + QSize(1024, 768) - view.size());
    QCoreApplication::processEvents();
    Orbit(state, view);
}
BENCHMARK(BM_OrbitFrame)->Arg(200)->UseManualTime()->Unit(benchmark::kMillisecond)->MinTime(3.0);

// The view alone, for comparison: what the window adds to a frame.
void BM_OrbitFrameViewOnly(benchmark::State& state) {
    WorldView view;
    view.resize(1024, 768);
    view.show();
    view.SetWorldLocation(SurfaceWorld(static_cast<int>(state.range(0))));
    QCoreApplication::processEvents();
    Orbit(state, view);
}
BENCHMARK(BM_OrbitFrameViewOnly)
    ->Arg(200)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->MinTime(3.0);

void CliSnapshot(benchmark::State& state, const QString& world, QSize size) {
    const QString picture = Scratch().filePath(QStringLiteral("snapshot.png"));
    for (auto _ : state) {
        QProcess cli;
        cli.start(QStringLiteral(PLOTVANE_CLI),
                  {QStringLiteral("snapshot"), world, QStringLiteral("-o"), picture,
                   QStringLiteral("--size"),
                   QStringLiteral("%1x%2").arg(size.width()).arg(size.height())});
        if (!cli.waitForFinished(120000) || cli.exitCode() != 0) {
            state.SkipWithError("plotvane-cli snapshot failed");
            break;
        }
    }
}

void BM_CliSnapshot(benchmark::State& state) {
    CliSnapshot(state, SurfaceWorld(static_cast<int>(state.range(0))), QSize(1024, 768));
}
BENCHMARK(BM_CliSnapshot)
    ->Arg(200)
    ->Arg(500)
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(5);

// A chart window of the 200 x 200 surface as the main window opens it, drawn once.
struct SurfaceWindow {
    SurfaceWindow() {
        const std::string world = SurfaceWorld(200).toStdString();
        program.window.AddNewView(world, "MANUAL-WRL", world);
        view = program.window.Views().back();
        drawn = WaitForWorld(*view->Viewer());
    }
    Program program;
    frmDocument* view = nullptr;
    bool drawn = false;
};

// The size at which printing draws the view, for the snapshot to compare with.
QSize g_printedViewSize;

// File > Print of one page to a PDF file on A4 paper: drawing the window afresh (the view at the
// resolution the paper needs), the page and the file.
void BM_PrintPageToPdf(benchmark::State& state) {
    SurfaceWindow window;
    if (!window.drawn) {
        state.SkipWithError("no frame drawn");
        return;
    }
    QPrinter& printer = window.program.window.Printing().Printer();
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(Scratch().filePath(QStringLiteral("page.pdf")));
    printer.setPageSize(QPageSize(QPageSize::A4));
    frmDocument& view = *window.view;
    for (auto _ : state) {
        if (!view.PrintSelf(printer, 1, window.program.prompt)) {
            state.SkipWithError("printing failed");
            break;
        }
    }
    // The same sums as the printing, for the size of the view's picture.
    namespace pl = printlayout;
    const QSize outer = view.parentWidget()->size();
    const pl::PageLayout layout =
        pl::LayOutPage(printer.pageLayout().fullRectPixels(printer.resolution()).width(),
                       outer.width(), outer.height(), view.height());
    const double scale = pl::PictureScale(layout, view.width(), printer.resolution());
    g_printedViewSize =
        QSize(qRound(view.Viewer()->width() * scale), qRound(view.Viewer()->height() * scale));
    state.counters["view_width"] = g_printedViewSize.width();
    state.counters["view_height"] = g_printedViewSize.height();
}
BENCHMARK(BM_PrintPageToPdf)->UseRealTime()->Unit(benchmark::kMillisecond)->Iterations(5);

void BM_CliSnapshotAtPrintedSize(benchmark::State& state) {
    if (g_printedViewSize.isEmpty()) {
        state.SkipWithError("run BM_PrintPageToPdf first");
        return;
    }
    CliSnapshot(state, SurfaceWorld(200), g_printedViewSize);
}
BENCHMARK(BM_CliSnapshotAtPrintedSize)->UseRealTime()->Unit(benchmark::kMillisecond)->Iterations(5);

// File > Save Picture As at 1920 x 1080, PNG.
void BM_SavePicture1920x1080(benchmark::State& state) {
    SurfaceWindow window;
    if (!window.drawn) {
        state.SkipWithError("no frame drawn");
        return;
    }
    const PictureChoice choice{Scratch().filePath(QStringLiteral("picture.png")), false,
                               QSize(1920, 1080)};
    for (auto _ : state) {
        if (!window.program.window.Printing().WritePicture(*window.view, choice)) {
            state.SkipWithError("saving failed");
            break;
        }
    }
}
BENCHMARK(BM_SavePicture1920x1080)->UseRealTime()->Unit(benchmark::kMillisecond)->Iterations(5);

void BM_CliSnapshot1920x1080(benchmark::State& state) {
    CliSnapshot(state, SurfaceWorld(200), QSize(1920, 1080));
}
BENCHMARK(BM_CliSnapshot1920x1080)->UseRealTime()->Unit(benchmark::kMillisecond)->Iterations(5);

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
