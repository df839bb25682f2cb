// The program's start, measured from outside: from starting `plotvane column.wrl` to the first
// frame of its chart window, with the splash's two seconds and without them; and the hand-off,
// from starting `plotvane other.wrl` beside a running copy to that chart drawn in the running
// copy's window. The program says when a world is drawn (PLOTVANE_REPORT_FRAMES=1) and is told
// how long the splash stays (PLOTVANE_SPLASH_MS); both switches are for measuring only. Needs an
// X server: make bench runs it under xvfb-run.
#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>

#include <memory>

#include "bench/ScratchFiles.h"

namespace {

using plotvane::Scratch;

// The world of the column example, made once by plotvane-cli.
QString ColumnWorld() {
    const QString path = Scratch().filePath(QStringLiteral("column.wrl"));
    if (!QFile::exists(path)) {
        QProcess cli;
        cli.setWorkingDirectory(
            QStringLiteral(PLOTVANE_SOURCE_DIR));  // it names examples/sales.csv
        cli.start(
            QStringLiteral(PLOTVANE_CLI),
            {QStringLiteral("render"), QStringLiteral(PLOTVANE_SOURCE_DIR "/examples/column.vrd"),
             QStringLiteral("-o"), path});
        cli.waitForFinished(60000);
    }
    return path;
}

// A home, runtime and settings folder of its own for each run, so that no lock or socket of an
// earlier run is found.
QProcessEnvironment Environment(const QString& name, int splashMilliseconds) {
    const QString home = Scratch().filePath(name);
    const QString runtime = home + QStringLiteral("/runtime");
    QDir().mkpath(runtime);
    QFile::setPermissions(runtime, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("HOME"), home);
    environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime);
    environment.insert(QStringLiteral("XDG_CONFIG_HOME"), home + QStringLiteral("/.config"));
    environment.insert(QStringLiteral("PLOTVANE_SPLASH_MS"), QString::number(splashMilliseconds));
    environment.insert(QStringLiteral("PLOTVANE_REPORT_FRAMES"), QStringLiteral("1"));
    return environment;
}

std::unique_ptr<QProcess> Start(const QProcessEnvironment& environment, const QString& world) {
    auto process = std::make_unique<QProcess>();
    process->setProcessEnvironment(environment);
    process->start(QStringLiteral(PLOTVANE_PROGRAM), {world});
    return process;
}

// Waits until the program says it has drawn `world`.
bool WaitForFrame(QProcess& process, const QString& world, QByteArray& output) {
    const QByteArray line = "frame " + world.toLocal8Bit() + '\n';
    QElapsedTimer clock;
    clock.start();
    while (!output.contains(line)) {
        if (clock.elapsed() > 60000 || !process.waitForReadyRead(1000)) {
            if (process.state() == QProcess::NotRunning || clock.elapsed() > 60000) {
                return false;
            }
        }
        output += process.readAllStandardOutput();
    }
    return true;
}

void Stop(QProcess& process) {
    process.kill();
    process.waitForFinished(10000);
}

void BM_StartToFirstFrame(benchmark::State& state) {
    const QString world = ColumnWorld();
    const int splash = static_cast<int>(state.range(0));
    int run = 0;
    for (auto _ : state) {
        const QProcessEnvironment environment =
            Environment(QStringLiteral("start-%1-%2").arg(splash).arg(run++), splash);
        QElapsedTimer clock;
        clock.start();
        std::unique_ptr<QProcess> program = Start(environment, world);
        QByteArray output;
        if (!WaitForFrame(*program, world, output)) {
            state.SkipWithError("no frame drawn");
            break;
        }
        state.SetIterationTime(static_cast<double>(clock.nsecsElapsed()) / 1e9);
        Stop(*program);
    }
}
BENCHMARK(BM_StartToFirstFrame)
    ->ArgName("splash_ms")
    ->Arg(0)
    ->Arg(2000)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(5);

void BM_HandOffToFirstFrame(benchmark::State& state) {
    const QString world = ColumnWorld();
    const QProcessEnvironment environment = Environment(QStringLiteral("handoff"), 0);
    std::unique_ptr<QProcess> first = Start(environment, world);
    QByteArray output;
    if (!WaitForFrame(*first, world, output)) {
        state.SkipWithError("the first start drew nothing");
        return;
    }
    int run = 0;
    for (auto _ : state) {
        // A chart of its own each time, so that each hand-off opens a new chart window.
        const QString other = Scratch().filePath(QStringLiteral("handoff-%1.wrl").arg(run++));
        QFile::copy(world, other);
        QElapsedTimer clock;
        clock.start();
        std::unique_ptr<QProcess> second = Start(environment, other);
        if (!WaitForFrame(*first, other, output)) {
            state.SkipWithError("the handed-over chart was not drawn");
            break;
        }
        state.SetIterationTime(static_cast<double>(clock.nsecsElapsed()) / 1e9);
        if (!second->waitForFinished(10000) || second->exitCode() != 0) {
            state.SkipWithError("the second start did not end well");
            break;
        }
    }
    Stop(*first);
}
BENCHMARK(BM_HandOffToFirstFrame)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(10);

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
