/*
 * Runs start-up and every later command line. RunProgram parses the options, claims the single
 * copy or hands its paths to the running one, shows the splash while ProgramContext and frmMain
 * are built, and then calls Begin. Begin or Confirmed shows the main window and sets started_.
 * From then on, RunPending takes the paths handed over through Serve out of pending_ one at a
 * time, carries each out and calls its done. busy_ marks a dispatch in progress, so a hand-off
 * arriving during one waits in the queue.
 */
#include "app/Startup.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QIcon>
#include <QTimer>

#include <cstdio>
#include <cstdlib>
#include <iostream>

#include "app/CommandLine.h"
#include "app/InstanceGuard.h"
#include "app/frmDocument.h"
#include "app/frmMain.h"
#include "app/wizard/frmWizard.h"
#include "base/ProgOptions.h"
#include "base/UserPrompt.h"
#include "platform/QtSettingsStore.h"
#include "platform/QtUserPrompt.h"
#include "viewer/WorldView.h"
#include "wizard/ProgramContext.h"

namespace plotvane {

namespace {

using namespace std::chrono_literals;

// The least time the splash stays up, counted from its first paint; PLOTVANE_SPLASH_MS replaces
// it.
constexpr auto kSplashTime = 2000ms;
// How long a second start tries to reach the running copy.
constexpr auto kReachTime = 5000ms;
// How often handed-over paths look again whether a dialog has closed.
constexpr auto kModalRetry = 200ms;

QString ToQString(const std::string& text) {
    return QString::fromStdString(text);
}

std::vector<std::string> ToPaths(const QStringList& arguments) {
    std::vector<std::string> paths;
    for (const QString& argument : arguments) {
        paths.push_back(argument.toStdString());
    }
    return paths;
}

// A whole number of milliseconds from the environment, or `fallback`.
std::chrono::milliseconds MillisecondsFromEnvironment(const char* name,
                                                      std::chrono::milliseconds fallback) {
    // ok stays false when the variable is unset or not a whole number, and a negative value also
    // falls back. "abc" or "-5" gives `fallback`, while "0" gives 0 ms, so the splash wait ends at
    // once.
    bool ok = false;
    const int value = qEnvironmentVariableIntValue(name, &ok);
    return ok && value >= 0 ? std::chrono::milliseconds(value) : fallback;
}

// Lets the event loop run for `time` (the splash keeps painting, hand-offs are taken).
void RunEventsFor(std::chrono::milliseconds time) {
    // Zero or less happens when building the objects took longer than the splash time; then no
    // loop runs.
    if (time <= 0ms) {
        return;
    }
    QEventLoop loop;
    QTimer::singleShot(time, &loop, &QEventLoop::quit);
    loop.exec();
}

}  // namespace

Startup::Startup(frmMain& window, SettingsStore& settings, UserPrompt& prompt, QObject* parent)
    : QObject(parent), window_(window), settings_(settings), prompt_(prompt) {
    // The recent-chart entries of the File menu come through this handler, with relative paths
    // taken from the folder that is current at the time of the call.
    window_.SetCommandLineHandler([this](const std::vector<std::string>& paths) {
        DispatchCommandLine(paths, QDir::currentPath().toStdString());
    });
}

Startup::~Startup() {
    // Both callbacks capture this; clearing them keeps the window and the guard from calling into
    // a destroyed Startup.
    window_.SetCommandLineHandler(nullptr);
    if (guard_ != nullptr) {
        guard_->SetReceiver(nullptr);
    }
    // Second starts still waiting learn that this one is gone when its socket closes.
}

bool Startup::DispatchCommandLine(const std::vector<std::string>& paths,
                                  const std::string& folder) {
    const CommandLineAction action = plotvane::DispatchCommandLine(paths, folder, settings_);
    switch (action.kind) {
        case CommandLineAction::Kind::Nothing:
            return false;
        case CommandLineAction::Kind::Message:
            prompt_.Notify(action.message);
            return false;
        case CommandLineAction::Kind::DisplayWorld: {
            window_.AddNewView(action.worldPath, "MANUAL-WRL", action.worldPath);
            // Undoes any disabling, such as Begin's while the first-start choice waits.
            window_.setEnabled(true);
            // While the wizard runs, chart windows wait; the new one too.
            if (window_.WizardActive()) {
                window_.DisableAllViews();
            }
            // Emitted once the view exists, so RunProgram's frame report can find it with
            // DoesViewExist.
            emit worldOpened(ToQString(action.worldPath));
            return false;
        }
        case CommandLineAction::Kind::OpenWizard:
            QApplication::setOverrideCursor(Qt::WaitCursor);
            window_.Wizard().InitWizardCmdLine(ToQString(action.dataPath),
                                               ToQString(action.definitionPath), action.IsNew());
            QApplication::restoreOverrideCursor();
            return true;
    }
    return false;
}

void Startup::Begin(const std::vector<std::string>& paths, const std::string& folder,
                    frmSplash* splash) {
    splash_ = splash;
    // A file handed over during the splash's time answers the first-start question too.
    if (!paths.empty() || splash_ == nullptr || !pending_.empty()) {
        CloseSplash();
        ShowMainWindow();
        // busy_ holds queued hand-offs back until this start's own paths are done; RunPending then
        // takes them.
        busy_ = true;
        DispatchCommandLine(paths, folder);
        busy_ = false;
        RunPending();
        return;
    }
    window_.setEnabled(false);
    connect(splash_, &frmSplash::choiceConfirmed, this, &Startup::Confirmed);
    splash_->ShowFirstTime();
}

void Startup::Confirmed(frmSplash::Choice choice) {
    // This runs twice when a hand-off stands for None and the splash confirms later; the second
    // call does nothing.
    if (started_) {
        return;
    }
    if (splash_ != nullptr) {
        // Hidden at once so it no longer covers the main window; it is closed and deleted only
        // after the chosen action has run.
        splash_->hide();
    }
    ShowMainWindow();
    window_.setEnabled(true);
    busy_ = true;
    switch (choice) {
        case frmSplash::Choice::NewChart:
            window_.OpenNewDoc();
            break;
        case frmSplash::Choice::OpenChart:
            window_.OpenOldDoc();
            break;
        case frmSplash::Choice::DisplayChart:
            window_.OpenWRLFile();
            break;
        case frmSplash::Choice::None:
            break;
    }
    busy_ = false;
    CloseSplash();
    RunPending();
}

void Startup::ShowMainWindow() {
    window_.show();
    started_ = true;
    emit started();
}

void Startup::CloseSplash() {
    if (splash_ != nullptr) {
        splash_->close();
        // deleteLater, because this can run from inside the splash's own choiceConfirmed signal.
        // The QPointer also turns splash_ null should the splash be deleted elsewhere.
        splash_->deleteLater();
        splash_ = nullptr;
    }
}

void Startup::Serve(InstanceGuard& guard) {
    guard_ = &guard;
    guard.SetReceiver([this](const std::vector<std::string>& paths, std::function<void()> done) {
        pending_.push_back({paths, std::move(done)});
        // If the first-start question is on screen, the hand-off answers it with None, and
        // Confirmed's RunPending takes the queue. Before Begin, started_ is false, so RunPending
        // returns and Begin later sees the queue.
        if (!started_ && splash_ != nullptr && splash_->ShowsFirstTime()) {
            Confirmed(frmSplash::Choice::None);
            return;
        }
        RunPending();
    });
}

void Startup::RunPending() {
    // Begin and Confirmed call this again once started_ is true, and a dispatch in progress makes
    // its own call when it ends.
    if (busy_ || !started_ || pending_.empty()) {
        return;
    }
    // While the user answers a dialog (Preferences, a file dialog, a question) the paths wait, so
    // that nothing changes under it.
    if (QApplication::activeModalWidget() != nullptr) {
        // Checks every 200 ms until no modal dialog is active; meanwhile the entry stays at the
        // front of the queue.
        QTimer::singleShot(kModalRetry, this, &Startup::RunPending);
        return;
    }
    busy_ = true;
    Pending next = std::move(pending_.front());
    pending_.pop_front();
    // The running copy comes to the front, restored if minimized, so the user sees what the second
    // start asked for.
    if (window_.isMinimized()) {
        window_.showNormal();
    }
    window_.raise();
    window_.activateWindow();
    // The paths come absolute from the second start.
    DispatchCommandLine(next.paths, QDir::currentPath().toStdString());
    busy_ = false;
    // Called only after the paths have been carried out, which releases the waiting second start.
    next.done();
    if (!pending_.empty()) {
        // A zero timer, not a loop, so events are handled between entries.
        QTimer::singleShot(0, this, &Startup::RunPending);
    }
}

int RunSecondStart(InstanceGuard& guard, const std::vector<std::string>& paths, UserPrompt& prompt,
                   std::ostream& err, std::chrono::milliseconds reach) {
    if (paths.empty()) {
        prompt.ShowMessage("Only one copy of Plotvane may run on your machine.", kAppTitle,
                           MsgIcon::Information, MsgButtons::Ok);
        return 0;
    }
    if (!guard.HandOver(paths, reach)) {
        err << "plotvane: " << guard.Problem().toStdString() << "\n";
        return 1;
    }
    return 0;
}

int RunProgram(int argc, char** argv) {
    // Help and version need no window, nor a display.
    const ProgramArguments early =
        ParseProgramArguments(std::vector<std::string>(argv + 1, argv + argc));
    if (early.request == ProgramArguments::Request::Help) {
        std::cout << ProgramHelp();
        return 0;
    }
    if (early.request == ProgramArguments::Request::Version) {
        std::cout << ProgramVersionLine() << '\n';
        return 0;
    }

    WorldView::PrepareSurfaceFormat();
    QApplication app(argc, argv);
    QApplication::setOrganizationName(QStringLiteral("Plotvane"));
    QApplication::setApplicationName(QStringLiteral("Plotvane"));
    // Links the windows to the installed desktop entry (its icon and name on Wayland).
    QGuiApplication::setDesktopFileName(QStringLiteral("org.plotvane.Plotvane"));
    QApplication::setWindowIcon(QIcon(QStringLiteral(":/icons/plotvane.png")));

    // Qt has taken its own options (-platform, -style, ...) out of the arguments by now.
    const ProgramArguments arguments =
        ParseProgramArguments(ToPaths(QApplication::arguments().mid(1)));
    if (arguments.request == ProgramArguments::Request::BadOption) {
        std::cerr << "plotvane: unknown option " << arguments.badOption
                  << "\nTry 'plotvane --help' for the options.\n";
        // Exit status 2 for an unknown option.
        return 2;
    }
    const std::string folder = QDir::currentPath().toStdString();
    // Made absolute against the starting folder, so the paths a second start hands over do not
    // depend on the running copy's folder.
    const std::vector<std::string> paths = AbsolutePaths(arguments.paths, folder);

    QtSettingsStore settings;
    QtUserPrompt prompt;
    InstanceGuard guard(settings);
    // Another copy holds the claim: this process only hands its paths over and exits with
    // RunSecondStart's status.
    if (!guard.Claim()) {
        return RunSecondStart(guard, paths, prompt, std::cerr, kReachTime);
    }
    // A guard problem or a failure to listen is reported on stderr, and the program still goes on
    // as the first copy.
    if (!guard.Problem().isEmpty() || !guard.Listen()) {
        std::cerr << "plotvane: " << guard.Problem().toStdString() << "\n";
    }

    auto* splash = new frmSplash;
    splash->show();
    // Gets the splash painted before the slow construction below blocks the event loop; the timer
    // measures from that paint.
    QCoreApplication::processEvents();
    splash->repaint();
    QElapsedTimer shown;
    shown.start();

    // The program-wide objects; the main window stays hidden for now.
    ProgramContext context(settings, prompt, DefaultUserFolder());
    frmMain window(context);
    prompt.SetParent(&window);
    Startup startup(window, settings, prompt);
    // Serve comes before the splash wait, so hand-offs arriving during it are queued and reach
    // Begin's check.
    startup.Serve(guard);

    if (qEnvironmentVariable("PLOTVANE_REPORT_FRAMES") == QLatin1String("1")) {
        QObject::connect(&startup, &Startup::worldOpened, &window, [&window](const QString& path) {
            // DoesViewExist counts positions from 1 and gives less than 1 when there is no such
            // view, hence the minus one.
            const int position = window.DoesViewExist(path);
            if (position < 1) {
                return;
            }
            WorldView* view = window.Views()[static_cast<std::size_t>(position - 1)]->Viewer();
            // Single-shot, so only the first frame is reported; fflush makes the line visible at
            // once through a pipe.
            QObject::connect(
                view, &QOpenGLWidget::frameSwapped, view,
                [path] {
                    std::printf("frame %s\n", path.toLocal8Bit().constData());
                    std::fflush(stdout);
                },
                Qt::SingleShotConnection);
        });
    }

    const auto splashTime = MillisecondsFromEnvironment("PLOTVANE_SPLASH_MS", kSplashTime);
    // Only what is left of the splash time: with 2000 ms and 1500 ms spent building, events run
    // for 500 ms.
    RunEventsFor(splashTime - std::chrono::milliseconds(shown.elapsed()));
    startup.Begin(paths, folder, splash);
    return QApplication::exec();
}

}  // namespace plotvane
