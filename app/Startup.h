// The program's start: --help and --version, one copy per user, the splash while the program's
// objects are made, then the command line or the first-start choice. The same object carries out
// every command line later on: those handed over by a second start and those of the recent-chart
// entries of the File menu.
#pragma once

#include <QObject>
#include <QPointer>
#include <QString>

#include <chrono>
#include <deque>
#include <functional>
#include <iosfwd>
#include <string>
#include <vector>

#include "app/frmSplash.h"

namespace plotvane {

class InstanceGuard;
class SettingsStore;
class UserPrompt;
class frmMain;

class Startup : public QObject {
    Q_OBJECT

  public:
    Startup(frmMain& window, SettingsStore& settings, UserPrompt& prompt,
            QObject* parent = nullptr);
    ~Startup() override;

    // Carries out what `paths` ask for (relative ones taken from `folder`): shows a world in a
    // chart window, begins a chart in the wizard, or tells the user why not. True when it began
    // the wizard.
    bool DispatchCommandLine(const std::vector<std::string>& paths, const std::string& folder);

    // The end of start-up, once the splash has been up long enough. With paths the splash goes,
    // the main window appears and the paths are carried out; without, the splash asks what to do
    // first while the main window waits, hidden and disabled. Takes the splash (it closes and
    // deletes it).
    void Begin(const std::vector<std::string>& paths, const std::string& folder, frmSplash* splash);

    // From now on the paths handed over through `guard` are carried out one after the other,
    // once the main window is shown; one arriving while the first-start choice waits stands for
    // "None".
    void Serve(InstanceGuard& guard);

    // True once the main window is shown.
    bool Started() const { return started_; }

  signals:
    // The main window was shown (at once, or after the first-start choice).
    void started();
    // A command line put the world `path` in a chart window.
    void worldOpened(const QString& path);

  private:
    struct Pending {
        std::vector<std::string> paths;
        std::function<void()> done;
    };

    void Confirmed(frmSplash::Choice choice);
    void ShowMainWindow();
    void CloseSplash();
    void RunPending();

    frmMain& window_;
    SettingsStore& settings_;
    UserPrompt& prompt_;
    QPointer<frmSplash> splash_;
    InstanceGuard* guard_ = nullptr;
    bool started_ = false;
    bool busy_ = false;
    std::deque<Pending> pending_;
};

// A second start: hands `paths` (absolute) to the running copy and waits until it has carried
// them out, or, with no paths, says that only one copy may run. Returns the exit status: 0, or
// 1 when the running copy could not be reached within `reach` (said on `err`).
int RunSecondStart(InstanceGuard& guard, const std::vector<std::string>& paths, UserPrompt& prompt,
                   std::ostream& err, std::chrono::milliseconds reach);

// The program, from main(). Two switches in the environment serve measurements only:
// PLOTVANE_SPLASH_MS sets how long the splash stays at least (2000 ms), and
// PLOTVANE_REPORT_FRAMES=1 prints "frame PATH" on stdout when a world opened by a command line
// has been drawn for the first time.
int RunProgram(int argc, char** argv);

}  // namespace plotvane
