// Start-up as the user meets it: the splash and its first-start choice, command lines carried
// out on the main window, and the hand-off between starts of the real program.
//
// The program's first start runs in this process where the test looks into its windows;
// second starts run the program itself. This process and every program it starts share a HOME,
// runtime and settings folder of their own, so that tests running side by side, and a Plotvane
// the developer has open, never meet.
#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QLockFile>
#include <QPointer>
#include <QProcess>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <algorithm>
#include <functional>
#include <memory>
#include <sstream>

#include "app/CommandLine.h"
#include "app/InstanceGuard.h"
#include "app/Startup.h"
#include "app/frmAbout.h"
#include "app/frmDocument.h"
#include "app/frmMain.h"
#include "app/frmSplash.h"
#include "app/wizard/frmWizard.h"
#include "base/ProgramStamp.h"
#include "platform/QtSettingsStore.h"
#include "tests/support/ScriptedPrompt.h"
#include "viewer/WorldView.h"
#include "wizard/ProgramContext.h"

namespace plotvane {

namespace {

using namespace std::chrono_literals;

QString SourceFile(const QString& relative) {
    return QStringLiteral(PLOTVANE_SOURCE_DIR "/") + relative;
}

// A message box that stays up for a while: `whileShown` runs before it is answered.
class WatchingPrompt : public testing::ScriptedPrompt {
  public:
    MsgAnswer ShowMessage(const std::string& text, const std::string& title, MsgIcon icon,
                          MsgButtons buttons) override {
        if (whileShown) {
            whileShown();
        }
        return ScriptedPrompt::ShowMessage(text, title, icon, buttons);
    }
    std::function<void()> whileShown;
};

// The first start in this process, made as the program makes it: the lock and the server, the
// program-wide objects, the hidden main window.
struct FirstStart {
    FirstStart() : guard(settings), context(settings, prompt, QDir::tempPath().toStdString()) {
        claimed = guard.Claim();
        listening = claimed && guard.Listen();
        window = std::make_unique<frmMain>(context);
        startup = std::make_unique<Startup>(*window, settings, prompt);
        startup->Serve(guard);
    }
    ~FirstStart() {
        startup.reset();
        window.reset();
    }

    WizardFlow& Flow() { return window->Wizard().Flow(); }
    // The data and definition boxes of the wizard's first step, as "folder+name".
    QString Box(int k) { return QString::fromStdString(Flow().FolderLabel(k) + Flow().NameBox(k)); }
    QStringList Worlds() const {
        QStringList worlds;
        for (const frmDocument* view : window->Views()) {
            worlds << view->VRDFile();
        }
        return worlds;
    }

    QtSettingsStore settings;
    WatchingPrompt prompt;
    InstanceGuard guard;
    ProgramContext context;
    std::unique_ptr<frmMain> window;
    std::unique_ptr<Startup> startup;
    bool claimed = false;
    bool listening = false;
};

// The program itself, started with `arguments` in `folder`.
struct ProgramRun {
    explicit ProgramRun(const QStringList& arguments, const QString& folder = {}) {
        process.setProgram(QStringLiteral(PLOTVANE_PROGRAM));
        process.setArguments(arguments);
        if (!folder.isEmpty()) {
            process.setWorkingDirectory(folder);
        }
        process.start();
    }
    ~ProgramRun() {
        if (process.state() != QProcess::NotRunning) {
            process.kill();
            process.waitForFinished(5000);
        }
    }
    bool Ended() const { return process.state() == QProcess::NotRunning; }
    bool EndedWell() const {
        return Ended() && process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0;
    }
    // Everything written on stdout so far.
    QString Output() {
        output += QString::fromLocal8Bit(process.readAllStandardOutput());
        return output;
    }

    QProcess process;
    QString output;
};

// Answers the next file dialog as a user does: types `path` into its name box and accepts.
void AnswerFileDialog(const QString& path) {
    auto* poll = new QTimer(qApp);
    QObject::connect(poll, &QTimer::timeout, poll, [poll, path] {
        auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        auto* name = dialog != nullptr
                         ? dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"))
                         : nullptr;
        if (name == nullptr) {
            return;
        }
        poll->stop();
        poll->deleteLater();
        name->setText(path);
        QMetaObject::invokeMethod(dialog, "accept", Qt::QueuedConnection);
    });
    poll->start(50);
}

}  // namespace

class StartupTest : public QObject {
    Q_OBJECT

  private slots:
    void init();
    void cleanup();

    void splashNamesProductMakerAndVersion();
    void firstStartChoice_data();
    void firstStartChoice();
    void commandLineAtStart_data();
    void commandLineAtStart();
    void recentChartsGoThroughTheCommandLine();
    void secondStartHandsItsPathsOver();
    void secondStartWaitsForTheFirstsDialogs();
    void killedFirstStartLeavesNothingInTheWay();
    void twoStartsAtTheSameMomentGiveOneWindow();
    void unreachableFirstStartEndsTheSecondWithAnError();
    void helpAndVersionNeedNoWindow();
    void splashStaysItsTimeBeforeTheChart();

  private:
    // A copy of a small world in the scratch folder, under `name`.
    QString World(const QString& name);

    std::unique_ptr<QTemporaryDir> scratch_;
};

void StartupTest::init() {
    scratch_ = std::make_unique<QTemporaryDir>();
    QVERIFY(scratch_->isValid());
}

void StartupTest::cleanup() {
    scratch_.reset();
    QTRY_VERIFY(QApplication::topLevelWidgets().isEmpty() ||
                std::none_of(QApplication::topLevelWidgets().cbegin(),
                             QApplication::topLevelWidgets().cend(),
                             [](const QWidget* w) { return w->isVisible(); }));
}

QString StartupTest::World(const QString& name) {
    const QString path = scratch_->filePath(name);
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile::copy(SourceFile("tests/app/worlds/surface.wrl"), path);
    return path;
}

void StartupTest::splashNamesProductMakerAndVersion() {
    frmSplash splash;
    splash.show();
    QCOMPARE(splash.findChild<QLabel*>(QStringLiteral("lblProductName"))->text(),
             QStringLiteral("Plotvane"));
    QCOMPARE(splash.findChild<QLabel*>(QStringLiteral("lblCompany"))->text(),
             QStringLiteral("The Plotvane developers"));
    // One version: the splash, About and the files' "Created by" lines say the same.
    const QString version =
        QStringLiteral("Version ") + QString::fromStdString(std::string(kWorldCreatorVersion));
    QCOMPARE(splash.findChild<QLabel*>(QStringLiteral("lblVersion"))->text(), version);
    QCOMPARE(frmAbout::VersionText(), version);
    QCOMPARE(version, QStringLiteral("Version 2.0.4"));
    // Without a command line the options stay hidden.
    QVERIFY(!splash.ShowsFirstTime());
    QVERIFY(!splash.findChild<QFrame*>(QStringLiteral("frameFirstTime"))->isVisible());
}

void StartupTest::firstStartChoice_data() {
    QTest::addColumn<QString>("option");
    QTest::newRow("new chart") << QStringLiteral("optNewChart");
    QTest::newRow("open chart") << QStringLiteral("optOpenChart");
    QTest::newRow("display chart") << QStringLiteral("optDisplayChart");
    QTest::newRow("none") << QStringLiteral("optNone");
}

void StartupTest::firstStartChoice() {
    QFETCH(QString, option);
    FirstStart program;
    QPointer<frmSplash> splash = new frmSplash;
    splash->show();
    program.startup->Begin({}, QDir::currentPath().toStdString(), splash);

    // The choice waits with "New Chart - Open Data File" chosen; the main window waits hidden
    // and disabled.
    QVERIFY(splash->isVisible());
    QVERIFY(splash->findChild<QFrame*>(QStringLiteral("frameFirstTime"))->isVisible());
    QVERIFY(splash->findChild<QRadioButton*>(QStringLiteral("optNewChart"))->isChecked());
    QVERIFY(!program.window->isVisible());
    QVERIFY(!program.window->isEnabled());

    const QString world = World(QStringLiteral("shown.wrl"));
    if (option == QLatin1String("optDisplayChart")) {
        AnswerFileDialog(world);
    }
    QTest::mouseClick(splash->findChild<QRadioButton*>(option), Qt::LeftButton);
    QTest::mouseClick(splash->findChild<QAbstractButton*>(QStringLiteral("Picture1")),
                      Qt::LeftButton);

    QTRY_VERIFY(splash.isNull());
    QVERIFY(program.window->isVisible());
    QVERIFY(program.window->isEnabled());
    const bool wizard = program.window->Wizard().IsActive();
    if (option == QLatin1String("optNewChart")) {
        QVERIFY(wizard);
        QVERIFY(program.window->Wizard().Flow().Session().IsNewChart());
    } else if (option == QLatin1String("optOpenChart")) {
        QVERIFY(wizard);
        QVERIFY(!program.window->Wizard().Flow().Session().IsNewChart());
    } else if (option == QLatin1String("optDisplayChart")) {
        QVERIFY(!wizard);
        QCOMPARE(program.Worlds(), QStringList{world});
    } else {
        QVERIFY(!wizard);
        QCOMPARE(program.window->ViewCount(), 0);
    }
    QVERIFY(program.prompt.messages.empty());
}

void StartupTest::commandLineAtStart_data() {
    // "@" stands for the examples folder, "~/" for the folder the program starts in.
    QTest::addColumn<QStringList>("paths");
    QTest::addColumn<QStringList>("worlds");
    QTest::addColumn<QString>("data");
    QTest::addColumn<QString>("definition");
    QTest::addColumn<QString>("message");
    QTest::newRow("world") << QStringList{"shown.wrl"} << QStringList{"~/shown.wrl"} << QString()
                           << QString() << QString();
    QTest::newRow("data file") << QStringList{"@sales.csv"} << QStringList() << "@sales.csv"
                               << QString() << QString();
    QTest::newRow("definition and data file")
        << QStringList{"@column.vrd", "@sales.csv"} << QStringList() << "@sales.csv"
        << "@column.vrd" << QString();
    QTest::newRow("missing data file") << QStringList{"missing.csv"} << QStringList() << QString()
                                       << QString() << "The file ~/missing.csv does not exist";
}

void StartupTest::commandLineAtStart() {
    QFETCH(QStringList, paths);
    QFETCH(QStringList, worlds);
    QFETCH(QString, data);
    QFETCH(QString, definition);
    QFETCH(QString, message);
    World(QStringLiteral("shown.wrl"));
    auto place = [this](QString text) {
        return text.replace(QLatin1Char('@'), SourceFile(QStringLiteral("examples/")))
            .replace(QStringLiteral("~"), scratch_->path());
    };
    std::vector<std::string> arguments;
    for (const QString& path : paths) {
        arguments.push_back(place(path).toStdString());
    }

    FirstStart program;
    QPointer<frmSplash> splash = new frmSplash;
    splash->show();
    program.startup->Begin(arguments, scratch_->path().toStdString(), splash);

    QTRY_VERIFY(splash.isNull());
    QVERIFY(program.window->isVisible());
    QStringList expectedWorlds;
    for (const QString& world : worlds) {
        expectedWorlds << place(world);
    }
    QCOMPARE(program.Worlds(), expectedWorlds);
    const bool wizard = !data.isEmpty() || !definition.isEmpty();
    QCOMPARE(program.window->Wizard().IsActive(), wizard);
    if (wizard) {
        QCOMPARE(program.Box(0), place(data));
        QCOMPARE(QString::fromStdString(program.Flow().NameBox(1)),
                 QFileInfo(place(definition)).fileName());
        if (!definition.isEmpty()) {
            QCOMPARE(program.Box(1), place(definition));
        }
    }
    std::vector<std::string> messages;
    if (!message.isEmpty()) {
        messages.push_back(place(message).toStdString());
    }
    QCOMPARE(program.prompt.Texts(), messages);
}

void StartupTest::recentChartsGoThroughTheCommandLine() {
    FirstStart program;
    program.startup->Begin({}, QDir::currentPath().toStdString(), nullptr);
    const QString world = World(QStringLiteral("column.wrl"));
    const QString data = SourceFile(QStringLiteral("examples/sales.csv"));
    const QString definition = scratch_->filePath(QStringLiteral("column.vrd"));
    QVERIFY(QFile::copy(SourceFile(QStringLiteral("examples/column.vrd")), definition));
    program.window->AddNewView(world.toStdString(), data.toStdString(), definition.toStdString());
    QAction* entry = program.window->findChild<QAction*>(QStringLiteral("mnuRecent0"));
    QVERIFY(entry->isVisible());

    // A definition that has gone away is named, and the wizard stays closed.
    QVERIFY(QFile::rename(definition, definition + QStringLiteral(".away")));
    entry->trigger();
    QCOMPARE(program.prompt.Texts(),
             std::vector<std::string>{"The file " + definition.toStdString() + " does not exist"});
    QVERIFY(!program.window->Wizard().IsActive());

    QVERIFY(QFile::rename(definition + QStringLiteral(".away"), definition));
    entry->trigger();
    QVERIFY(program.window->Wizard().IsActive());
    QCOMPARE(program.Box(0), data);
    QCOMPARE(program.Box(1), definition);
}

void StartupTest::secondStartHandsItsPathsOver() {
    FirstStart program;
    QVERIFY(program.claimed && program.listening);
    program.startup->Begin({}, QDir::currentPath().toStdString(), nullptr);
    const QString world = World(QStringLiteral("first.wrl"));
    const QString other = World(QStringLiteral("charts/other.wrl"));

    ProgramRun second({world});
    QTRY_VERIFY_WITH_TIMEOUT(second.Ended(), 20000);
    QVERIFY(second.EndedWell());
    QCOMPARE(program.Worlds(), QStringList{world});
    // The settings store keeps the paths of the last hand-off as one line.
    QCOMPARE(QString::fromStdString(
                 program.settings.Get(kAppName, kNotifySection, kNotifyCommandLineKey, "")),
             world);

    // A relative path is taken from the folder the second start was made in.
    ProgramRun relative({QStringLiteral("other.wrl")}, QFileInfo(other).absolutePath());
    QTRY_VERIFY_WITH_TIMEOUT(relative.Ended(), 20000);
    QVERIFY(relative.EndedWell());
    QCOMPARE(program.Worlds(), (QStringList{world, other}));
    QVERIFY(program.prompt.messages.empty());
}

void StartupTest::secondStartWaitsForTheFirstsDialogs() {
    FirstStart program;
    program.startup->Begin({}, QDir::currentPath().toStdString(), nullptr);

    // The user is in a dialog: the chart waits until it is closed, and so does the second start.
    const QString world = World(QStringLiteral("later.wrl"));
    QDialog dialog(program.window.get());
    dialog.setModal(true);
    dialog.show();
    ProgramRun waiting({world});
    QTest::qWait(1000);
    QVERIFY(!waiting.Ended());
    QCOMPARE(program.window->ViewCount(), 0);
    dialog.close();
    QTRY_VERIFY_WITH_TIMEOUT(waiting.Ended(), 20000);
    QVERIFY(waiting.EndedWell());
    QCOMPARE(program.Worlds(), QStringList{world});

    // A message the first start shows about the paths is answered before the second one ends.
    const QString missing = scratch_->filePath(QStringLiteral("missing.wrl"));
    ProgramRun* running = nullptr;
    bool secondWaited = false;
    program.prompt.whileShown = [&] {
        QTest::qWait(400);
        secondWaited = running != nullptr && !running->Ended();
    };
    ProgramRun second({missing});
    running = &second;
    QTRY_VERIFY_WITH_TIMEOUT(second.Ended(), 20000);
    QVERIFY(second.EndedWell());
    QVERIFY(secondWaited);
    QCOMPARE(program.prompt.Texts(), std::vector<std::string>{std::string(kWorldMissingMessage) +
                                                              "\n" + missing.toStdString()});

    // A second start that is killed meanwhile leaves the first one as it was.
    program.prompt.whileShown = [&] {
        running->process.kill();
        QTest::qWait(400);
    };
    ProgramRun killed({missing});
    running = &killed;
    QTRY_COMPARE_WITH_TIMEOUT(program.prompt.messages.size(), std::size_t{2}, 20000);
    QTRY_VERIFY(killed.Ended());
    program.prompt.whileShown = nullptr;
    ProgramRun after({world});
    QTRY_VERIFY_WITH_TIMEOUT(after.Ended(), 20000);
    QVERIFY(after.EndedWell());
    QCOMPARE(program.Worlds(), QStringList{world});
}

void StartupTest::killedFirstStartLeavesNothingInTheWay() {
    const QString world = World(QStringLiteral("first.wrl"));
    const QString other = World(QStringLiteral("other.wrl"));
    {
        qputenv("PLOTVANE_REPORT_FRAMES", "1");
        ProgramRun first({world});
        qunsetenv("PLOTVANE_REPORT_FRAMES");
        QTRY_VERIFY_WITH_TIMEOUT(first.Output().contains(QStringLiteral("frame ") + world), 20000);

        // A second start without paths only says that the program runs already.
        QtSettingsStore settings;
        InstanceGuard guard(settings);
        QVERIFY(!guard.Claim());
        testing::ScriptedPrompt prompt;
        std::ostringstream err;
        QCOMPARE(RunSecondStart(guard, {}, prompt, err, 5000ms), 0);
        QCOMPARE(prompt.messages.size(), std::size_t{1});
        QCOMPARE(prompt.messages[0].text,
                 std::string("Only one copy of Plotvane may run on your machine."));
        QCOMPARE(prompt.messages[0].title, std::string("Plotvane"));
        QCOMPARE(prompt.messages[0].icon, MsgIcon::Information);
        // With a path it is carried out there.
        QCOMPARE(RunSecondStart(guard, {other.toStdString()}, prompt, err, 5000ms), 0);
        QTRY_VERIFY_WITH_TIMEOUT(first.Output().contains(QStringLiteral("frame ") + other), 20000);
        QCOMPARE(err.str(), std::string());

        first.process.kill();
        QVERIFY(first.process.waitForFinished(5000));
        QVERIFY(QFile::exists(guard.LockPath()));
        QVERIFY(QFile::exists(guard.ServerName()));
    }

    // The lock and the socket of the killed program stand in nobody's way.
    FirstStart program;
    QVERIFY(program.claimed);
    QVERIFY(program.listening);
    program.startup->Begin({}, QDir::currentPath().toStdString(), nullptr);
    ProgramRun second({world});
    QTRY_VERIFY_WITH_TIMEOUT(second.Ended(), 20000);
    QVERIFY(second.EndedWell());
    QCOMPARE(program.Worlds(), QStringList{world});
}

void StartupTest::twoStartsAtTheSameMomentGiveOneWindow() {
    const QString world = World(QStringLiteral("both.wrl"));
    qputenv("PLOTVANE_REPORT_FRAMES", "1");
    for (int round = 0; round < 3; ++round) {
        ProgramRun a({world});
        ProgramRun b({world});
        // One hands over to the other and ends; the other shows the world twice (its own and
        // the handed-over one, in the same chart window).
        QTRY_VERIFY_WITH_TIMEOUT(a.Ended() || b.Ended(), 20000);
        ProgramRun& second = a.Ended() ? a : b;
        ProgramRun& first = a.Ended() ? b : a;
        QVERIFY2(second.EndedWell(), second.process.readAllStandardError().constData());
        QTRY_VERIFY_WITH_TIMEOUT(first.Output().count(QStringLiteral("frame ")) == 2, 20000);
        QVERIFY(!first.Ended());
    }
    qunsetenv("PLOTVANE_REPORT_FRAMES");
}

void StartupTest::unreachableFirstStartEndsTheSecondWithAnError() {
    // The lock is held by a living program (this one) that does not answer.
    QtSettingsStore settings;
    InstanceGuard guard(settings);
    QLockFile lock(guard.LockPath());
    QVERIFY(lock.tryLock(0));
    QVERIFY(!guard.Claim());
    testing::ScriptedPrompt prompt;
    std::ostringstream err;
    QCOMPARE(RunSecondStart(guard, {"/charts/a.wrl"}, prompt, err, 300ms), 1);
    QVERIFY2(err.str().starts_with("plotvane: Plotvane is running but did not answer within 0.3 s"),
             err.str().c_str());
    QVERIFY(prompt.messages.empty());
}

void StartupTest::helpAndVersionNeedNoWindow() {
    QProcessEnvironment headless = QProcessEnvironment::systemEnvironment();
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"}) {
        headless.remove(QString::fromLatin1(name));
    }
    struct Case {
        QString argument;
        QString output;  // the start of stdout
    };
    for (const Case& c :
         {Case{"--version", "plotvane 2.0.4\n"}, Case{"--help", "Usage: plotvane [FILE]...\n"}}) {
        QProcess run;
        run.setProcessEnvironment(headless);
        run.start(QStringLiteral(PLOTVANE_PROGRAM), {c.argument, QStringLiteral("a.wrl")});
        QVERIFY(run.waitForFinished(20000));
        QCOMPARE(run.exitCode(), 0);
        QVERIFY2(QString::fromLocal8Bit(run.readAllStandardOutput()).startsWith(c.output),
                 qPrintable(c.argument));
        QCOMPARE(run.readAllStandardError(), QByteArray());
    }
    // An option it does not know ends it before any window.
    QProcess bad;
    bad.start(QStringLiteral(PLOTVANE_PROGRAM), {QStringLiteral("--bogus")});
    QVERIFY(bad.waitForFinished(20000));
    QCOMPARE(bad.exitCode(), 2);
    QVERIFY(bad.readAllStandardError().startsWith("plotvane: unknown option --bogus\n"));
}

void StartupTest::splashStaysItsTimeBeforeTheChart() {
    const QString world = World(QStringLiteral("late.wrl"));
    qputenv("PLOTVANE_REPORT_FRAMES", "1");
    qputenv("PLOTVANE_SPLASH_MS", "1500");
    QElapsedTimer clock;
    clock.start();
    ProgramRun first({world});
    qputenv("PLOTVANE_SPLASH_MS", "0");
    qunsetenv("PLOTVANE_REPORT_FRAMES");
    QTRY_VERIFY_WITH_TIMEOUT(first.Output().contains(QStringLiteral("frame ")), 20000);
    QVERIFY2(clock.elapsed() >= 1500, qPrintable(QString::number(clock.elapsed())));
}

}  // namespace plotvane

int main(int argc, char** argv) {
    // Folders of this test's own, for this process and the programs it starts.
    QTemporaryDir home;
    if (!home.isValid()) {
        return 1;
    }
    const QString runtime = home.filePath(QStringLiteral("runtime"));
    QDir().mkpath(runtime);
    QFile::setPermissions(runtime, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    qputenv("HOME", home.path().toLocal8Bit());
    qputenv("XDG_RUNTIME_DIR", runtime.toLocal8Bit());
    qputenv("XDG_CONFIG_HOME", home.filePath(QStringLiteral(".config")).toLocal8Bit());
    qputenv("PLOTVANE_SPLASH_MS", "0");
    plotvane::WorldView::PrepareSurfaceFormat();
    QApplication app(argc, argv);
    plotvane::StartupTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "StartupTest.moc"
