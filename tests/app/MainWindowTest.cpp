// The main window and its chart windows, driven as a user drives them; message boxes are
// answered by the scripted prompt. Runs on the offscreen platform.
#include <QAction>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QLabel>
#include <QListWidget>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QScreen>
#include <QStatusBar>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBrowser>
#include <QToolBar>
#include <QToolButton>

#include <initializer_list>
#include <memory>
#include <mutex>
#include <utility>

#include "app/HelpWindow.h"
#include "app/frmDocument.h"
#include "app/frmMain.h"
#include "app/frmQuickStart.h"
#include "app/wizard/frmWizard.h"
#include "base/ProgOptions.h"
#include "controls/legendlist/LegendList.h"
#include "definition/ChartCatalog.h"
#include "tests/support/ScriptedPrompt.h"
#include "tests/viewer/PictureProbe.h"
#include "viewer/CoinRuntime.h"
#include "viewer/WorldView.h"
#include "wizard/ImportPipeline.h"
#include "wizard/ProgramContext.h"
#include "wizard/WizardFlow.h"

namespace plotvane {

namespace {

// Twips per pixel in these expectations: distances from the form design are divided by it, so 150
// twips are 10 pixels, and 200 twips are 13 pixels after integer division.
constexpr int kTwips = 15;

// Fixtures are read from the source tree, whose root is compiled in as PLOTVANE_SOURCE_DIR.
QString SourceFile(const QString& relative) {
    return QStringLiteral(PLOTVANE_SOURCE_DIR "/") + relative;
}

// Replaces texts of the file at `path`, one pair after the other, as an editor would.
bool EditFile(const QString& path,
              std::initializer_list<std::pair<const char*, const char*>> edits) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        return false;
    }
    QByteArray bytes = file.readAll();
    file.close();
    // Every occurrence of each `before` is replaced, and pairs apply in order, so a later pair
    // sees the text the earlier ones produced.
    for (const auto& [before, after] : edits) {
        bytes.replace(before, after);
    }
    // The file is reopened with Truncate so a shorter result leaves no tail of the old bytes. The
    // function returns false if the file could not be read or the write came up short.
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) &&
           file.write(bytes) == bytes.size();
}

// A file that cannot be opened yields an empty array rather than a failure.
QByteArray ReadAll(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

QString Label(const frmDocument& view, int index) {
    const auto* label = view.Legend()->findChild<QLabel*>(QStringLiteral("lblTitle%1").arg(index));
    return label != nullptr ? label->text() : QStringLiteral("<none>");
}

// Rows of the legend's series list from top to bottom; empty when the list is not there.
QStringList LegendRows(const frmDocument& view) {
    QStringList rows;
    const auto* list = view.Legend()->findChild<QListWidget*>(QStringLiteral("lstSeries"));
    for (int i = 0; list != nullptr && i < list->count(); ++i) {
        rows << list->item(i)->text();
    }
    return rows;
}

// Entries of the chart window's series selector, including its leading "(all)".
QStringList SeriesEntries(const frmDocument& view) {
    QStringList entries;
    for (int i = 0; i < view.SeriesList()->count(); ++i) {
        entries << view.SeriesList()->itemText(i);
    }
    return entries;
}

// The program-wide objects and a main window on a settings store held in memory.
struct Program {
    // Members are built in declaration order, so `prompt` exists before `context` takes it, and
    // `window` is built last on the finished context. Destruction runs the other way, so the
    // window goes before the context and prompt. The main window is shown at once, as at program
    // start.
    explicit Program(testing::MemorySettings& store)
        : context(store, prompt, QDir::tempPath().toStdString()),
          window(std::make_unique<frmMain>(context)) {
        window->show();
    }

    frmMain& Main() { return *window; }
    QAction* Action(const char* name) {
        return window->findChild<QAction*>(QString::fromUtf8(name));
    }
    // The texts of the visible recent-file entries, without their "&n " prefix.
    QStringList RecentEntries() {
        QStringList entries;
        // There are four recent-file slots, mnuRecent0 to mnuRecent3. Each action's data holds the
        // bare path, while its text carries the "&n " prefix.
        for (int i = 0; i < 4; ++i) {
            QAction* entry = Action(QStringLiteral("mnuRecent%1").arg(i).toUtf8().constData());
            if (entry != nullptr && entry->isVisible()) {
                entries << entry->data().toString();
            }
        }
        return entries;
    }
    // Positions are 1-based, as DoesViewExist reports them.
    frmDocument* View(int position) { return window->Views().at(position - 1); }
    // The data name defaults to "MANUAL-WRL", which a world shown by hand reports as its DataFile
    // below. The definition defaults to the world path, which then serves as the key the window is
    // looked up by. Returns nullptr when no window is found under that key.
    frmDocument* Open(const QString& world, const QString& data = QStringLiteral("MANUAL-WRL"),
                      const QString& definition = {}) {
        window->AddNewView(world.toStdString(), data.toStdString(),
                           (definition.isEmpty() ? world : definition).toStdString());
        const int position = window->DoesViewExist(definition.isEmpty() ? world : definition);
        return position > 0 ? View(position) : nullptr;
    }

    testing::ScriptedPrompt prompt;
    ProgramContext context;
    std::unique_ptr<frmMain> window;
};

}  // namespace

// Each private slot is a Qt Test function, with init and cleanup run around every one. The class
// is declared in this source file, so its moc output is included at the file's end.
class MainWindowTest : public QObject {
    Q_OBJECT

  private slots:
    void init();
    void cleanup();

    void sameWorldTwiceAsksToReload();
    void recentFilesKeepFourWithoutDuplicates();
    void recentFilesSurviveARestart();
    void worldWithoutHeaderHasNoLegendPanel();
    void surfaceWorldShowsTitleAndHeaders();
    void preferenceOffLeavesOutTheLegendPanel();
    void reloadClearsTheSeriesChoiceAndKeepsAnEmptyTitle();
    void legendArrowsFromTheFirstLayout();
    void tabReachesEveryControlOfAChartWindow();
    void closingAWindowRenumbersTheLaterOnes();
    void chartWindowWidthFollowsTheMainWindow_data();
    void chartWindowWidthFollowsTheMainWindow();
    void chartCommandsFollowTheChartWindows();
    void activeViewNamesAndWizardState();
    void newAndOpenChartStartTheWizard();
    void statusBarShowsDateAndTime();
    void quitQuestion_data();
    void quitQuestion();
    void quickStartGuide();
    void helpWindowShowsPagesAndFinds();
    void reopenedChartFinishesIntoItsOwnWorldBothFilesOrNeither();
    void windowMenuListsWhatCanBeShown();
    void closingAChartWindowActivatesTheNext();
    void previewStaysOutOfTheUsersFolders();
    void mainWindowOpensInsideTheScreen();
    void showWholeChartBringsTheLegendAndTitleIn();
    void chartWindowReadsItsWorldOffItsThread();

  private:
    QString WorldCopy(const QString& source, const QString& name);
    // sales.csv and a column chart definition of it in the scratch folder, which is also every
    // preference folder; the definition records `world` as its world file.
    QString ChartOfSales(Program& program, const QString& world);
    // The wizard's Finish button pressed after a jump to the last step.
    static void FinishInTheWizard(Program& program);

    // Recreated for each test function: a fresh scratch folder and an empty in-memory settings
    // store.
    std::unique_ptr<QTemporaryDir> folder_;
    std::unique_ptr<testing::MemorySettings> store_;
};

void MainWindowTest::init() {
    folder_ = std::make_unique<QTemporaryDir>();
    store_ = std::make_unique<testing::MemorySettings>();
}

void MainWindowTest::cleanup() {
    store_.reset();
    folder_.reset();
    // Each test has to destroy its Program, and any dialog it made, before returning; a frmMain or
    // other top-level widget still alive fails here.
    QVERIFY2(QApplication::topLevelWidgets().isEmpty(), "a top-level window leaked");
}

QString MainWindowTest::WorldCopy(const QString& source, const QString& name) {
    const QString path = folder_->filePath(name);
    // QFile::copy does not overwrite, so an older copy is removed first. A failed copy returns an
    // empty path.
    QFile::remove(path);
    if (!QFile::copy(source, path)) {
        return {};
    }
    // Owner read and write are set so EditFile can rewrite the copy even when the source file is
    // read-only.
    QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner);
    return path;
}

QString MainWindowTest::ChartOfSales(Program& program, const QString& world) {
    const QString data = folder_->filePath(QStringLiteral("sales.csv"));
    QFile::copy(SourceFile("examples/sales.csv"), data);
    const QString definition = WorldCopy(SourceFile("examples/column.vrd"), "sales.vrd");
    // The caller passes the whole replacement line, such as "WRL_FILE=sales.wrl", so relative and
    // absolute world names can both be recorded.
    EditFile(definition, {{"WRL_FILE=out/column.wrl", world.toUtf8().constData()}});
    ProgOptions& options = program.context.options;
    const std::string folder = folder_->path().toStdString() + "/";
    // All four preference folders point at the scratch folder, with a trailing slash, so the
    // wizard's default folders all lie inside it.
    options.SetDefaultDirectory(folder);
    options.SetSaveDirectory(folder);
    options.SetChartOutputDirectory(folder);
    options.SetWorkingDirectory(folder);
    // Starts the wizard with the data and definition files, as from a command line. The wizard is
    // left open for the caller.
    program.Main().Wizard().InitWizardCmdLine(data, definition, false);
    return definition;
}

void MainWindowTest::FinishInTheWizard(Program& program) {
    frmWizard& wizard = program.Main().Wizard();
    // Step 11 is the last step, and cmdNav4 is the navigation button that acts as Finish there.
    wizard.ToolbarSetStep(11);
    QCOMPARE(wizard.Flow().CurStep(), 11);
    auto* finish = wizard.findChild<QPushButton*>(QStringLiteral("cmdNav4"));
    QVERIFY(finish != nullptr && finish->isEnabled());
    QTest::mouseClick(finish, Qt::LeftButton);
}

void MainWindowTest::sameWorldTwiceAsksToReload() {
    Program program(*store_);
    const QString columns = WorldCopy(SourceFile("tests/viewer/worlds/columns.wrl"), "columns.wrl");
    const QString other = WorldCopy(SourceFile("tests/app/worlds/surface.wrl"), "other.wrl");
    program.Main().DisplayWorld(columns);
    program.Main().DisplayWorld(other);
    QCOMPARE(program.Main().ViewCount(), 2);
    // Two different worlds open without any question.
    QVERIFY(program.prompt.messages.empty());

    // No brings the existing window forward and opens nothing.
    program.prompt.answers = {MsgAnswer::No};
    program.Main().DisplayWorld(columns);
    QCOMPARE(program.prompt.Texts(),
             std::vector<std::string>{
                 "A view of this file is already open.  Do you want to reload the file?"});
    QCOMPARE(program.prompt.messages.front().buttons, MsgButtons::YesNo);
    QCOMPARE(program.prompt.messages.front().title, std::string("Plotvane"));
    QCOMPARE(program.Main().ViewCount(), 2);
    QCOMPARE(program.Main().WorkArea()->activeSubWindow()->widget(), program.View(1));

    // Yes reads the rewritten world into the same window.
    QVERIFY(EditFile(columns, {{"#TITLE=Sales", "#TITLE=Revenue"}, {"#Blue", "#Navy"}}));
    // Showing the other world first makes window 2 active, so the checks below prove that Yes
    // brings window 1 forward again.
    program.Main().DisplayWorld(other);
    program.prompt.answers = {MsgAnswer::Yes};
    program.Main().DisplayWorld(columns);
    QCOMPARE(program.Main().ViewCount(), 2);
    // The path is still found at position 1: the reload reuses the window rather than opening a
    // third.
    QCOMPARE(program.Main().DoesViewExist(columns), 1);
    QCOMPARE(Label(*program.View(1), 4), QStringLiteral("Revenue"));
    QCOMPARE(SeriesEntries(*program.View(1)), (QStringList{"(all)", "Red", "Navy"}));
    QCOMPARE(program.View(1)->WRLFile(), columns);
    QCOMPARE(program.View(1)->DataFile(), QStringLiteral("MANUAL-WRL"));
    QCOMPARE(program.Main().WorkArea()->activeSubWindow()->widget(), program.View(1));
}

void MainWindowTest::recentFilesKeepFourWithoutDuplicates() {
    Program program(*store_);
    const QString world = SourceFile("tests/app/worlds/surface.wrl");
    QStringList definitions;
    for (const char* name : {"a", "b", "c", "d", "e"}) {
        const QString definition = QStringLiteral("/charts/%1.vrd").arg(QLatin1String(name));
        program.Open(world, QStringLiteral("/data/%1.csv").arg(QLatin1String(name)), definition);
        // Kept newest first to match the menu order. Of the five charts opened, only the four
        // newest, e down to b, stay listed.
        definitions.prepend(definition);
    }
    QCOMPARE(program.RecentEntries(), definitions.mid(0, 4));

    // Re-opening a listed chart moves it to the top.
    program.View(3)->parentWidget()->close();
    program.Open(world, QStringLiteral("/data/c.csv"), QStringLiteral("/charts/c.vrd"));
    QCOMPARE(program.RecentEntries(),
             (QStringList{"/charts/c.vrd", "/charts/e.vrd", "/charts/d.vrd", "/charts/b.vrd"}));
    // A path differing only in letter case is another chart, and a world shown by hand none.
    program.Open(world, QStringLiteral("/data/C.csv"), QStringLiteral("/charts/C.VRD"));
    program.Open(world);
    QCOMPARE(program.RecentEntries(),
             (QStringList{"/charts/C.VRD", "/charts/c.vrd", "/charts/e.vrd", "/charts/d.vrd"}));
    // Five windows opened, one closed and three more opened: seven in all.
    QCOMPARE(program.Main().ViewCount(), 7);

    // Without a command-line handler an entry begins its chart in the wizard with the data file
    // recorded beside it; with one, it hands over the data path and the definition path.
    QAction* first = program.Action("mnuRecent0");
    QVERIFY(first->isEnabled());
    // Entry 1 is /charts/c.vrd, because entry 0 is now C.VRD. The wizard's slot 0 holds the data
    // file and slot 1 the definition, each split into a name and a folder.
    program.Action("mnuRecent1")->trigger();
    const WizardFlow& flow = program.Main().Wizard().Flow();
    QCOMPARE(flow.NameBox(0) + flow.FolderLabel(0), std::string("c.csv/data/"));
    QCOMPARE(flow.NameBox(1) + flow.FolderLabel(1), std::string("c.vrd/charts/"));
    QStringList handed;
    // With a handler set, the handler receives the two paths in the order data, then definition.
    program.Main().SetCommandLineHandler([&handed](const std::vector<std::string>& paths) {
        for (const std::string& path : paths) {
            handed << QString::fromStdString(path);
        }
    });
    program.Action("mnuRecent1")->trigger();
    QCOMPARE(handed, (QStringList{"/data/c.csv", "/charts/c.vrd"}));
    // The visible text carries a 1-based accelerator prefix, unlike the action data that
    // RecentEntries reads.
    QCOMPARE(first->text(), QStringLiteral("&1 /charts/C.VRD"));
}

void MainWindowTest::recentFilesSurviveARestart() {
    const QString world = SourceFile("tests/app/worlds/surface.wrl");
    {
        Program program(*store_);
        program.Open(world, QStringLiteral("/data/a.csv"), QStringLiteral("/charts/a.vrd"));
        program.Open(world, QStringLiteral("/data/b.csv"), QStringLiteral("/charts/b.vrd"));
        // Yes answers the quit question, and closing writes the recent list into the store.
        program.prompt.answers = {MsgAnswer::Yes};
        QVERIFY(program.Main().close());
    }
    QCOMPARE(store_->Get(kAppName, "MRU", "INIT", ""), std::string("INIT"));
    // The unused slot is written as an empty value rather than left out; if it were missing, the
    // "<absent>" default would come back instead.
    QCOMPARE(store_->Get(kAppName, "MRU", "SLOT2", "<absent>"), std::string());
    Program again(*store_);
    QCOMPARE(again.RecentEntries(), (QStringList{"/charts/b.vrd", "/charts/a.vrd"}));
    // Only the two saved entries come back, and the third slot stays hidden.
    QVERIFY(!again.Action("mnuRecent2")->isVisible());
}

void MainWindowTest::worldWithoutHeaderHasNoLegendPanel() {
    Program program(*store_);
    frmDocument* view = program.Open(SourceFile("tests/app/worlds/headerless.wrl"));
    QVERIFY(view != nullptr);
    QCOMPARE(SeriesEntries(*view), QStringList{"(all)"});
    QVERIFY(!view->SeriesList()->isEnabled());
    QVERIFY(!view->LegendPanel()->isVisible());
    QVERIFY(!view->SlideLeftButton()->isVisible());
    QVERIFY(!view->SlideRightButton()->isVisible());
    // Without a legend panel the selector sits at 150 twips (10 px). With a panel, as in the next
    // test, it sits at 15 twips (1 px).
    QCOMPARE(view->SeriesList()->y(), 150 / kTwips);

    // A file that is not there leaves "(all)" alone as well.
    frmDocument* missing = program.Open(folder_->filePath("missing.wrl"));
    QCOMPARE(SeriesEntries(*missing), QStringList{"(all)"});
    QVERIFY(missing->LegendPanel()->isVisible());
}

void MainWindowTest::surfaceWorldShowsTitleAndHeaders() {
    Program program(*store_);
    frmDocument* view = program.Open(SourceFile("tests/app/worlds/surface.wrl"));
    QCOMPARE(SeriesEntries(*view), QStringList{"(all)"});
    QVERIFY(!view->SeriesList()->isEnabled());
    QVERIFY(view->LegendPanel()->isVisible());
    QVERIFY(LegendRows(*view).isEmpty());
    // Captions 4 to 7 hold the title and three headers read from the world.
    QCOMPARE(Label(*view, 4), QStringLiteral("Terrain"));
    QCOMPARE(Label(*view, 5), QStringLiteral("East"));
    QCOMPARE(Label(*view, 6), QStringLiteral("Height"));
    QCOMPARE(Label(*view, 7), QStringLiteral("North"));
    QCOMPARE(view->SeriesList()->y(), 15 / kTwips);

    // A chart with series lists them last first in the legend, first first in the selector.
    frmDocument* columns = program.Open(SourceFile("tests/viewer/worlds/columns.wrl"));
    QCOMPARE(SeriesEntries(*columns), (QStringList{"(all)", "Red", "Blue"}));
    QVERIFY(columns->SeriesList()->isEnabled());
    // The legend lists the series in the reverse of the selector's order, so Blue comes above Red.
    QCOMPARE(LegendRows(*columns), (QStringList{"Blue", "Red"}));
}

void MainWindowTest::preferenceOffLeavesOutTheLegendPanel() {
    Program program(*store_);
    // Turned off before the window opens, so the first layout already leaves the panel out.
    program.context.options.SetDisplayPowerWindow(false);
    frmDocument* view = program.Open(SourceFile("tests/viewer/worlds/columns.wrl"));
    QCOMPARE(SeriesEntries(*view), (QStringList{"(all)", "Red", "Blue"}));
    QVERIFY(!view->LegendPanel()->isVisible());
    QVERIFY(!view->SlideRightButton()->isVisible());
    QCOMPARE(view->SeriesList()->y(), 150 / kTwips);
    QVERIFY(LegendRows(*view).isEmpty());
    // The selector sits in the middle of the tool bar's height.
    const int below = view->ViewToolBar()->height() - view->SeriesList()->geometry().bottom() - 1;
    QVERIFY2(
        qAbs(below - view->SeriesList()->y()) <= 2,
        qPrintable(QStringLiteral("%1 above, %2 below").arg(view->SeriesList()->y()).arg(below)));
}

void MainWindowTest::reloadClearsTheSeriesChoiceAndKeepsAnEmptyTitle() {
    Program program(*store_);
    const QString world = WorldCopy(SourceFile("tests/viewer/worlds/columns.wrl"), "sales.wrl");
    frmDocument* view = program.Open(world, "/data/sales.csv", folder_->filePath("sales.vrd"));
    // No series is chosen at first; -1 is QComboBox's index for no selection.
    QCOMPARE(view->SeriesList()->currentIndex(), -1);
    QCOMPARE(Label(*view, 4), QStringLiteral("Sales"));
    view->SeriesList()->setCurrentIndex(2);
    // activated is emitted by hand because setCurrentIndex alone does not emit it, and activated
    // is the user-choice signal the window reacts to.
    emit view->SeriesList()->activated(2);

    // The title is emptied and an x header is added, to show which header changes a reload picks
    // up.
    QVERIFY(EditFile(world, {{"#TITLE=Sales", "#TITLE="}, {"#XHEADER=", "#XHEADER=Month"}}));
    // The same definition reloads the existing window. The series choice resets to none, the empty
    // title keeps "Sales", the new header shows, and the first data name stays.
    program.Open(world, "/data/other.csv", folder_->filePath("sales.vrd"));
    QCOMPARE(program.Main().ViewCount(), 1);
    QCOMPARE(view->SeriesList()->currentIndex(), -1);
    QCOMPARE(Label(*view, 4), QStringLiteral("Sales"));
    QCOMPARE(Label(*view, 5), QStringLiteral("Month"));
    QCOMPARE(view->DataFile(), QStringLiteral("/data/sales.csv"));
}

void MainWindowTest::legendArrowsFromTheFirstLayout() {
    Program program(*store_);
    frmDocument* view = program.Open(SourceFile("tests/viewer/worlds/columns.wrl"));
    // Form width in twips; panel positions are given as distances from its right edge.
    const int form = view->FormSizeTwips().width();
    QWidget* panel = view->LegendPanel();
    auto leftTwips = [panel] { return panel->x() * kTwips; };
    // One pixel's worth of twips is allowed either way, to absorb rounding.
    auto near = [](int twips, int expected) { return qAbs(twips - expected) <= kTwips; };
    QVERIFY(near(panel->width() * kTwips, 1900));
    struct Press {
        QToolButton* button;
        int left;  // expected, from the window's right edge
    };
    // Right presses move the panel's left edge from 2000 twips off the right edge to 200, where a
    // further right press leaves it. Left presses move it back through 2000 to 3500, where it
    // stops.
    const Press presses[] = {{view->SlideRightButton(), 2000}, {view->SlideRightButton(), 200},
                             {view->SlideRightButton(), 200},  {view->SlideLeftButton(), 2000},
                             {view->SlideLeftButton(), 3500},  {view->SlideLeftButton(), 3500}};
    int step = 0;
    for (const Press& press : presses) {
        QTest::mouseClick(press.button, Qt::LeftButton);
        QVERIFY2(near(leftTwips(), form - press.left),
                 qPrintable(QStringLiteral("press %1: left %2, expected %3")
                                .arg(step)
                                .arg(leftTwips())
                                .arg(form - press.left)));
        ++step;
    }
    // The widest panel's list fills it, less 50 twips.
    QVERIFY(near(view->Legend()->width() * kTwips, 3500 - 120 - 50));

    // Dragging the splitter far to the right stops at the 200-twip strip.
    QWidget* splitter = view->Splitter();
    // Pressing the splitter hides the legend list until the release. The move is sent as a
    // QMouseEvent so that it carries the held left button.
    QTest::mousePress(splitter, Qt::LeftButton, {}, QPoint(1, 10));
    QVERIFY(!view->Legend()->isVisible());
    QMouseEvent move(QEvent::MouseMove, QPointF(400, 10), splitter->mapToGlobal(QPointF(400, 10)),
                     Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(splitter, &move);
    QTest::mouseRelease(splitter, Qt::LeftButton, {}, QPoint(1, 10));
    QVERIFY(view->Legend()->isVisible());
    // After the drag the panel sits at the 200-twip strip, and the list is 1500 twips wide.
    QVERIFY(near(leftTwips(), form - 200));
    QVERIFY(near(view->Legend()->width() * kTwips, 1500));
}

void MainWindowTest::tabReachesEveryControlOfAChartWindow() {
    Program program(*store_);
    frmDocument* view = program.Open(SourceFile("tests/viewer/worlds/columns.wrl"));
    program.Main().activateWindow();
    // Keyboard focus reaches widgets only in the active window, so the test waits for activation
    // first.
    QVERIFY(QTest::qWaitForWindowActive(program.window.get()));
    QWidget* first =
        view->ViewToolBar()->widgetForAction(view->findChild<QAction*>(QStringLiteral("VIEW1")));
    first->setFocus(Qt::TabFocusReason);
    QStringList visited;
    // The loop is capped at 19 presses and stops if no widget has focus, so a focus cycle cannot
    // run forever. The names collected are compared as one ordered list.
    for (int i = 0; i < 19 && QApplication::focusWidget() != nullptr; ++i) {
        visited << QApplication::focusWidget()->accessibleName();
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    }
    QStringList expected;
    // The view buttons' tags come first, in their declared order, followed by the six other
    // controls.
    for (const auto& button : frmDocument::ViewButtons()) {
        expected << QString::fromUtf8(button.tag);
    }
    expected << "Show whole chart"
             << "Close"
             << "Series shown"
             << "Slide legend box left"
             << "Slide legend box right"
             << "Chart";
    QCOMPARE(visited, expected);
}

void MainWindowTest::closingAWindowRenumbersTheLaterOnes() {
    Program program(*store_);
    const QString world = SourceFile("tests/app/worlds/surface.wrl");
    frmDocument* first = program.Open(world, "d", "/c/one.vrd");
    frmDocument* second = program.Open(world, "d", "/c/two.vrd");
    frmDocument* third = program.Open(world, "d", "/c/three.vrd");
    // Tags number the windows from 1 in opening order.
    QCOMPARE(third->Tag(), 3);
    // Each window starts 200 twips lower and further right than the one before.
    const QPoint step = third->parentWidget()->pos() - second->parentWidget()->pos();
    // 200 twips are 13 pixels. One pixel of rounding is allowed, and the step must be equal across
    // and down.
    QVERIFY(qAbs(step.x() - 200 / kTwips) <= 1 && step.x() == step.y());
    // The window title is the definition file's stem.
    QCOMPARE(second->parentWidget()->windowTitle(), QStringLiteral("two"));

    QVERIFY(second->parentWidget()->close());
    QCOMPARE(program.Main().ViewCount(), 2);
    // Closing window 2 moves window 3 down to tag and position 2. The closed path is no longer
    // found and gives -1.
    QCOMPARE(first->Tag(), 1);
    QCOMPARE(third->Tag(), 2);
    QCOMPARE(program.Main().DoesViewExist("/c/three.vrd"), 2);
    QCOMPARE(program.Main().DoesViewExist("/c/two.vrd"), -1);
    // The close button of the view tool bar closes its window the same way.
    third->findChild<QAction*>(QStringLiteral("CLOSE_WIN"))->trigger();
    QCOMPARE(program.Main().ViewCount(), 1);
    QCOMPARE(program.Main().DoesViewExist("/c/one.vrd"), 1);
}

void MainWindowTest::chartWindowWidthFollowsTheMainWindow_data() {
    QTest::addColumn<int>("mainWidth");   // pixels
    QTest::addColumn<int>("chartWidth");  // -1: two cascade steps short of the workspace
    // 733 px are 10995 twips, 0.95 of which (10445) is not beyond 10455: the designed 10365
    // twips (691 px). 734 px give 10460 twips (697 px).
    QTest::newRow("just below") << 733 << 691;
    QTest::newRow("just beyond") << 734 << 697;
    QTest::newRow("narrow") << 500 << -1;
    QTest::newRow("wide") << 1000 << 950;
}

void MainWindowTest::chartWindowWidthFollowsTheMainWindow() {
    QFETCH(int, mainWidth);
    QFETCH(int, chartWidth);
    Program program(*store_);
    program.Main().resize(mainWidth, 600);
    frmDocument* view = program.Open(SourceFile("tests/app/worlds/surface.wrl"));
    if (chartWidth < 0) {
        // For a narrow main window the expected width is the workspace's content width less two
        // 13-pixel cascade steps.
        chartWidth = program.Main().WorkArea()->contentsRect().width() - 2 * 200 / kTwips;
    }
    QVERIFY2(qAbs(view->parentWidget()->width() - chartWidth) <= 1,
             qPrintable(QString::number(view->parentWidget()->width())));
    QCOMPARE(view->parentWidget()->height(), 480);
    // Equal minimum and maximum sizes mean the chart window cannot be resized.
    QCOMPARE(view->parentWidget()->minimumSize(), view->parentWidget()->maximumSize());
    QVERIFY(!(view->parentWidget()->windowFlags() &
              (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint)));
}

void MainWindowTest::chartCommandsFollowTheChartWindows() {
    Program program(*store_);
    const char* const commands[] = {"mnuRefresh", "mnuCopy", "mnuClose"};
    // Counts how many of the three chart commands are enabled, so all three are checked at once.
    auto enabled = [&program, &commands] {
        int count = 0;
        for (const char* name : commands) {
            count += program.Action(name)->isEnabled() ? 1 : 0;
        }
        return count;
    };
    QCOMPARE(enabled(), 0);
    const QString world = SourceFile("tests/app/worlds/surface.wrl");
    program.Open(world, "d", "/c/one.vrd");
    program.Open(world, "d", "/c/two.vrd");
    QCOMPARE(enabled(), 3);
    program.Action("mnuClose")->trigger();
    QCOMPARE(program.Main().ViewCount(), 1);
    // With one window left all three commands stay enabled; they turn off only after the last
    // window closes.
    QCOMPARE(enabled(), 3);
    program.Action("mnuClose")->trigger();
    QCOMPARE(program.Main().ViewCount(), 0);
    QCOMPARE(enabled(), 0);
}

void MainWindowTest::activeViewNamesAndWizardState() {
    Program program(*store_);
    QCOMPARE(program.Main().GetActiveViewVRDName(), std::string());
    const QString world = SourceFile("tests/app/worlds/surface.wrl");
    program.Open(world, "/d/one.csv", "/c/one.vrd");
    program.Open(world, "/d/two.csv", "/c/two.vrd");
    QCOMPARE(program.Main().GetActiveViewVRDName(), std::string("/c/two.vrd"));
    QCOMPARE(program.Main().GetActiveViewDataName(), std::string("/d/two.csv"));
    // After window 1 is activated, the names follow the active sub-window, not the newest one.
    program.Main().WorkArea()->setActiveSubWindow(
        qobject_cast<QMdiSubWindow*>(program.View(1)->parentWidget()));
    QCOMPARE(program.Main().GetActiveViewDataName(), std::string("/d/one.csv"));

    // Called through the WizardHost interface, as the wizard itself calls its host.
    WizardHost& host = program.Main();
    host.WizardActiveChanged(true);
    QVERIFY(!program.Action("mnuOpenWRL")->isEnabled());
    QVERIFY(!program.Action("mnuAbout")->isEnabled());
    // Contents stays enabled, so help remains reachable while the wizard runs.
    QVERIFY(program.Action("mnuContents")->isEnabled());
    QVERIFY(!program.View(1)->parentWidget()->isEnabled());
    QVERIFY(!program.View(2)->parentWidget()->isEnabled());
    // A chart opened while the wizard is active (its Finish) is enabled.
    host.AddNewView(world.toStdString(), "/d/two.csv", "/c/two.vrd");
    QVERIFY(program.View(2)->parentWidget()->isEnabled());
    host.WizardActiveChanged(false);
    QVERIFY(program.Action("mnuOpenWRL")->isEnabled());
    QVERIFY(program.Action("mnuAbout")->isEnabled());
    // Turning the wizard off enables again what it had disabled.
    QVERIFY(program.View(1)->parentWidget()->isEnabled());
}

// "&New Chart - Open Data File" and "&Open Existing Chart" begin a chart in the one wizard
// window; while it is active the wizard-active menu states hold and "&Close" closes it.
void MainWindowTest::newAndOpenChartStartTheWizard() {
    Program program(*store_);
    QAction* newChart = program.Action("mnuNewChart");
    QAction* openChart = program.Action("mnuOpenChart");
    QAction* close = program.Action("mnuClose");
    QCOMPARE(newChart->shortcut(), QKeySequence(QStringLiteral("Ctrl+N")));
    QCOMPARE(openChart->shortcut(), QKeySequence(QStringLiteral("Ctrl+O")));
    // Tool bar buttons named "New" and "Open" exist beside the menu commands.
    QVERIFY(program.Main().findChild<QWidget*>(QStringLiteral("New")) != nullptr);
    QVERIFY(program.Main().findChild<QWidget*>(QStringLiteral("Open")) != nullptr);
    QVERIFY(!close->isEnabled());

    newChart->trigger();
    frmWizard& wizard = program.Main().Wizard();
    QVERIFY(wizard.isVisible());
    QCOMPARE(wizard.windowTitle(), QStringLiteral("Plotvane - Step 1 : Select Data File"));
    QVERIFY(program.Main().WizardActive());
    QVERIFY(!program.Action("mnuOpenWRL")->isEnabled());
    QVERIFY(!program.Action("mnuAbout")->isEnabled());
    QVERIFY(close->isEnabled());

    // While the wizard shows, Close acts on the wizard rather than on a chart window.
    close->trigger();
    QVERIFY(!wizard.isVisible());
    QVERIFY(!program.Main().WizardActive());
    QVERIFY(program.Action("mnuOpenWRL")->isEnabled());
    QVERIFY(!close->isEnabled());

    openChart->trigger();
    QCOMPARE(&program.Main().Wizard(), &wizard);  // the same window, loaded once
    QVERIFY(wizard.isVisible());
    QCOMPARE(wizard.windowTitle(),
             QStringLiteral("Plotvane - Step 1 : Select Chart Definition File"));
    // The wizard is the workspace's only sub-window, since no chart window was opened.
    QCOMPARE(program.Main().WorkArea()->subWindowList().size(), 1);
}

void MainWindowTest::statusBarShowsDateAndTime() {
    // The medium date is day, month abbreviation and two-digit year. The medium time uses a
    // 12-hour clock, so hour 19 prints 07 PM, hour 0 prints 12 AM and noon prints 12 PM.
    QCOMPARE(frmMain::MediumDate(QDate(2026, 12, 3)), QStringLiteral("03-Dec-26"));
    QCOMPARE(frmMain::MediumDate(QDate(1999, 5, 31)), QStringLiteral("31-May-99"));
    QCOMPARE(frmMain::MediumTime(QTime(19, 5, 59)), QStringLiteral("07:05 PM"));
    QCOMPARE(frmMain::MediumTime(QTime(0, 30)), QStringLiteral("12:30 AM"));
    QCOMPARE(frmMain::MediumTime(QTime(12, 0)), QStringLiteral("12:00 PM"));

    Program program(*store_);
    const auto* date = program.Main().statusBar()->findChild<QLabel*>(QStringLiteral("datePanel"));
    const auto* time = program.Main().statusBar()->findChild<QLabel*>(QStringLiteral("timePanel"));
    QVERIFY(date != nullptr && time != nullptr);
    QCOMPARE(date->text(), frmMain::MediumDate(QDate::currentDate()));
    // Only the suffix of the time is checked, since the minute may change between setting the
    // label and reading it.
    QVERIFY(time->text().endsWith(QLatin1String(" AM")) ||
            time->text().endsWith(QLatin1String(" PM")));
    // Status &Bar hides and shows it.
    program.Action("mnuStatusBar")->trigger();
    QVERIFY(!program.Main().statusBar()->isVisible());
    program.Action("mnuStatusBar")->trigger();
    QVERIFY(program.Main().statusBar()->isVisible());
}

void MainWindowTest::quitQuestion_data() {
    QTest::addColumn<bool>("wizardActive");
    QTest::addColumn<QString>("question");
    QTest::newRow("idle") << false << QStringLiteral("Are you sure you want to quit?");
    QTest::newRow("wizard active")
        << true << QStringLiteral("Are you sure you want to quit?\nWork may be lost.");
}

void MainWindowTest::quitQuestion() {
    QFETCH(bool, wizardActive);
    QFETCH(QString, question);
    Program program(*store_);
    // Set before the chart opens, so the question text depends on this flag alone.
    program.Main().WizardActiveChanged(wizardActive);
    program.Open(SourceFile("tests/app/worlds/surface.wrl"), "/d/a.csv", "/c/a.vrd");

    program.prompt.answers = {MsgAnswer::No};
    // No keeps the program running, and nothing of the recent list is written yet.
    QVERIFY(!program.Main().close());
    QVERIFY(program.Main().isVisible());
    QCOMPARE(store_->Get(kAppName, "MRU", "SLOT0", "<absent>"), std::string("<absent>"));
    QCOMPARE(QString::fromStdString(program.prompt.Texts().at(0)), question);
    QCOMPARE(program.prompt.messages.at(0).buttons, MsgButtons::YesNo);

    program.prompt.answers = {MsgAnswer::Yes};
    QVERIFY(program.Main().close());
    // Only after Yes is the list saved, with the opened chart in slot 0.
    QCOMPARE(store_->Get(kAppName, "MRU", "SLOT0", ""), std::string("/c/a.vrd"));
}

void MainWindowTest::quickStartGuide() {
    testing::ScriptedPrompt prompt;
    {
        // Scoped so the first guide is destroyed before the second one is built.
        frmQuickStart guide(prompt, SourceFile("docs/QuickStart.md"));
        QVERIFY(prompt.messages.empty());
        QVERIFY(guide.Guide()->toPlainText().contains(QLatin1String("Display Existing Chart")));
        // The guide has no close button; cmdContinue is the way out.
        QVERIFY(!(guide.windowFlags() & Qt::WindowCloseButtonHint));
        auto* proceed = guide.findChild<QPushButton*>(QStringLiteral("cmdContinue"));
        QCOMPARE(proceed->text(), QStringLiteral("Continue"));
    }
    // A missing file is reported through the prompt with an exclamation icon, ending with the
    // system's error text.
    frmQuickStart missing(prompt, folder_->filePath("QuickStart.md"));
    QCOMPARE(prompt.messages.size(), std::size_t(1));
    QCOMPARE(QString::fromStdString(prompt.messages[0].text),
             QStringLiteral("Could not load the Quick Start guide : No such file or directory"));
    QCOMPARE(prompt.messages[0].icon, MsgIcon::Exclamation);
}

void MainWindowTest::helpWindowShowsPagesAndFinds() {
    HelpWindow help(SourceFile("docs/manual"));
    // An empty page name shows the start page, index.html, which the Back button returns to below.
    help.ShowPage({});
    QVERIFY(help.Contents()->count() > 10);
    QCOMPARE(help.Contents()->item(0)->text(), QStringLiteral("Contents"));
    help.ShowPage(QStringLiteral("chart-window.html"));
    QCOMPARE(help.Browser()->source().fileName(), QStringLiteral("chart-window.html"));
    QVERIFY(help.windowTitle().contains(QLatin1String("The chart window")));
    QCOMPARE(help.Contents()->currentItem()->data(Qt::UserRole).toString(),
             QStringLiteral("chart-window.html"));
    // Find selects the match in the shown page and returns false when nothing matches.
    QVERIFY(help.Find(QStringLiteral("Bottom view")));
    QCOMPARE(help.Browser()->textCursor().selectedText(), QStringLiteral("Bottom view"));
    QVERIFY(!help.Find(QStringLiteral("no such words anywhere")));

    auto* back = help.findChild<QToolButton*>(QStringLiteral("cmdBack"));
    QVERIFY(back->isEnabled());
    QTest::mouseClick(back, Qt::LeftButton);
    QCOMPARE(help.Browser()->source().fileName(), QStringLiteral("index.html"));
    auto* forward = help.findChild<QToolButton*>(QStringLiteral("cmdForward"));
    QTest::mouseClick(forward, Qt::LeftButton);
    QCOMPARE(help.Browser()->source().fileName(), QStringLiteral("chart-window.html"));

    // Every page of the contents exists.
    for (int i = 0; i < help.Contents()->count(); ++i) {
        // Each contents item carries its page file name in Qt::UserRole.
        const QString page = help.Contents()->item(i)->data(Qt::UserRole).toString();
        QVERIFY2(QFile::exists(SourceFile("docs/manual/") + page), qPrintable(page));
    }
}

// A chart opened from its definition file offers the world that file records (not one named
// after the data file, which may be another chart's); a world that cannot be written keeps the
// definition from being written too, and the message names the world.
void MainWindowTest::reopenedChartFinishesIntoItsOwnWorldBothFilesOrNeither() {
    Program program(*store_);
    const QString other = WorldCopy(SourceFile("tests/viewer/worlds/columns.wrl"), "sales.wrl");
    const QString world = folder_->filePath(QStringLiteral("dual.wrl"));
    // The definition records an absolute world path, dual.wrl, rather than sales.wrl, the world
    // named after the data file.
    const QString definition = ChartOfSales(program, QStringLiteral("WRL_FILE=") + world);
    frmWizard& wizard = program.Main().Wizard();
    wizard.ToolbarSetStep(11);
    const WizardFlow& flow = wizard.Flow();
    // Slot 3 holds the world, and its folder plus its name rebuild the recorded path.
    QCOMPARE(QString::fromStdString(flow.FolderLabel(3) + flow.NameBox(3)), world);

    // A file where the world's folder should be.
    QFile(folder_->filePath(QStringLiteral("blocked"))).open(QIODevice::WriteOnly);
    wizard.Flow().FolderLabel(3) = folder_->filePath(QStringLiteral("blocked/")).toStdString();
    // The definition's bytes before Finish, to show that a failed world write leaves the
    // definition untouched.
    const QByteArray before = ReadAll(definition);
    FinishInTheWizard(program);
    // The failed Finish keeps the wizard open, with a message that names the world file and the
    // cause.
    QVERIFY(program.Main().WizardActive());
    QCOMPARE(program.prompt.messages.back().text,
             "Could not write to the chart file " + folder_->path().toStdString() +
                 "/blocked/dual.wrl\r\n\r\nCannot create a file in " +
                 folder_->path().toStdString() + "/blocked/: Not a directory");
    QCOMPARE(ReadAll(definition), before);

    // With the scratch folder set back, both files are written and the new window shows the
    // recorded world.
    wizard.Flow().FolderLabel(3) = folder_->path().toStdString() + "/";
    program.prompt.messages.clear();
    FinishInTheWizard(program);
    QVERIFY(!program.Main().WizardActive());
    QCOMPARE(program.Main().ViewCount(), 1);
    QCOMPARE(program.View(1)->WRLFile(), world);
    QVERIFY(ReadAll(definition) != before);
    // sales.wrl, the world named after the data file, is left byte for byte as it was copied.
    QCOMPARE(ReadAll(other), ReadAll(SourceFile("tests/viewer/worlds/columns.wrl")));
}

// The Window menu lists the windows the user can bring forward: the wizard only while it shows.
void MainWindowTest::windowMenuListsWhatCanBeShown() {
    Program program(*store_);
    auto windowEntries = [&program] {
        QMenu* menu = nullptr;
        for (QAction* entry : program.Main().menuBar()->actions()) {
            if (entry->text() == QStringLiteral("&Window")) {
                menu = entry->menu();
            }
        }
        // aboutToShow is emitted so the menu fills in its window entries as it does before it
        // shows.
        emit menu->aboutToShow();
        QStringList texts;
        for (QAction* entry : menu->actions()) {
            if (!entry->isSeparator()) {
                texts << entry->text();
            }
        }
        return texts;
    };
    program.Open(SourceFile("tests/app/worlds/surface.wrl"), "/d/a.csv", "/c/first.vrd");
    // Starts the wizard, which is listed first while it is visible.
    ChartOfSales(program, QStringLiteral("WRL_FILE=sales.wrl"));
    QCOMPARE(windowEntries(),
             (QStringList{"&Cascade", "&1 " + program.Main().Wizard().windowTitle(), "&2 first"}));
    FinishInTheWizard(program);
    QCOMPARE(program.Main().ViewCount(), 2);
    // After Finish the wizard is hidden and drops out of the menu. The new chart, titled after
    // sales.vrd, comes after the first chart.
    QCOMPARE(windowEntries(), (QStringList{"&Cascade", "&1 first", "&2 sales"}));
}

// Closing the active chart window makes another one active, with the keyboard focus in it, so
// that File > Close and Ctrl+F4 go on closing windows without a click.
void MainWindowTest::closingAChartWindowActivatesTheNext() {
    Program program(*store_);
    program.Main().activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(program.window.get()));
    const QString world = SourceFile("tests/app/worlds/surface.wrl");
    for (const char* name : {"/c/one.vrd", "/c/two.vrd", "/c/three.vrd", "/c/four.vrd"}) {
        program.Open(world, "d", name);
    }
    // The wizard shown and hidden again stands first among the windows activated before.
    program.Action("mnuNewChart")->trigger();
    program.Action("mnuClose")->trigger();
    QVERIFY(!program.Main().WizardActive());
    QMdiArea* area = program.Main().WorkArea();
    const auto activeName = [area] {
        QMdiSubWindow* active = area->activeSubWindow();
        return active != nullptr ? active->windowTitle() : QStringLiteral("<none>");
    };
    // Once the wizard is hidden, the last opened chart, "four", is the active window.
    QCOMPARE(activeName(), QStringLiteral("four"));

    program.Action("mnuClose")->trigger();
    QCOMPARE(program.Main().ViewCount(), 3);
    // Closing "four" activates "three", the window opened just before it.
    QCOMPARE(activeName(), QStringLiteral("three"));
    // Ctrl+F4, and the desktop's own key for closing a document where it has another one.
    QList<QKeySequence> keys{QKeySequence(Qt::CTRL | Qt::Key_F4)};
    for (const QKeySequence& key : QKeySequence::keyBindings(QKeySequence::Close)) {
        if (!keys.contains(key)) {
            keys << key;
        }
    }
    // Three windows remain. Each round checks that focus sits inside the active window, then
    // closes it by key. `left % size` picks the key: with two bindings the rounds use keys 0, 1
    // and 0, and with one binding every round uses Ctrl+F4.
    for (int left = 2; left >= 0; --left) {
        QWidget* focus = QApplication::focusWidget();
        QVERIFY2(focus != nullptr && area->activeSubWindow() != nullptr &&
                     area->activeSubWindow()->isAncestorOf(focus),
                 qPrintable(activeName()));
        QTest::keySequence(focus, keys.at(left % keys.size()));
        QCOMPARE(program.Main().ViewCount(), left);
    }
    QCOMPARE(activeName(), QStringLiteral("<none>"));
}

// The preview world is written into the program's temporary folder: after Cancel no
// Preview.wrl is left among the user's files, and the folder goes with the program.
void MainWindowTest::previewStaysOutOfTheUsersFolders() {
    // Held by pointer so the program can be ended mid-test and the removal of its temporary folder
    // checked.
    auto program = std::make_unique<Program>(*store_);
    ChartOfSales(*program, QStringLiteral("WRL_FILE=sales.wrl"));
    frmWizard& wizard = program->Main().Wizard();
    // At step 10 the preview world is written.
    wizard.ToolbarSetStep(10);
    QCOMPARE(wizard.Flow().CurStep(), 10);
    const QString preview = QString::fromStdString(wizard.Flow().PreviewPath());
    // Polled, since the file may appear after the step change returns.
    QTRY_VERIFY(QFile::exists(preview));
    // Cancel starts the chart over; closing the wizard ends it.
    QTest::mouseClick(wizard.findChild<QPushButton*>(QStringLiteral("cmdNav1")), Qt::LeftButton);
    QCOMPARE(wizard.Flow().CurStep(), 0);
    program->Action("mnuClose")->trigger();
    QVERIFY(!program->Main().WizardActive());
    // Nothing named Preview* is left in the scratch folder, which is every preference folder here.
    QCOMPARE(QDir(folder_->path()).entryList({QStringLiteral("Preview*")}), QStringList());
    // The preview is still there after the wizard closes; only ending the program removes its
    // folder.
    QVERIFY(QFile::exists(preview));
    program.reset();
    QVERIFY(!QFileInfo::exists(QFileInfo(preview).path()));
}

// At a first start the main window fits the screen's free area with its frame and menu bar, its
// workspace holding a chart window and the wizard where the screen has room; chart windows
// cascade inside the workspace; the size and place are kept for the next run, and a place on a
// screen that is gone comes back onto the screen. Also run at 200 %.
void MainWindowTest::mainWindowOpensInsideTheScreen() {
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    // The frame must lie within the free area, and the menu bar's top must not be above it.
    const auto onScreen = [&screen](const frmMain& window) {
        return screen.contains(window.frameGeometry()) &&
               window.menuBar()->mapToGlobal(QPoint(0, 0)).y() >= screen.top();
    };
    QRect kept;
    {
        Program first(*store_);
        QTest::qWait(20);  // the place is checked again once the window shows
        QVERIFY2(onScreen(first.Main()),
                 qPrintable(QStringLiteral("%1,%2 %3x%4")
                                .arg(first.Main().frameGeometry().x())
                                .arg(first.Main().frameGeometry().y())
                                .arg(first.Main().frameGeometry().width())
                                .arg(first.Main().frameGeometry().height())));
        QMdiArea* area = first.Main().WorkArea();
        QWidget* wizard = first.Main().Wizard().parentWidget();
        // Only a screen of at least 1000 by 800 is expected to hold a full-width chart window
        // (10365 twips, 691 px) and the wizard below a 200-twip margin.
        if (screen.width() >= 1000 && screen.height() >= 800) {
            QVERIFY(area->viewport()->width() >= 10365 / kTwips);
            QVERIFY(area->viewport()->height() >= 200 / kTwips + wizard->height());
        }
        const QString world = SourceFile("tests/app/worlds/surface.wrl");
        // Five windows cascade, and each frame must stay inside the viewport.
        for (int k = 1; k <= 5; ++k) {
            first.Open(world, "d", QStringLiteral("/c/%1.vrd").arg(k));
            const QRect frame = first.View(k)->parentWidget()->geometry();
            QVERIFY2(area->viewport()->rect().contains(frame), qPrintable(QString::number(k)));
        }
        // A half-screen place, 30 and 20 pixels in from the free area's corner, is what the next
        // run must restore.
        first.Main().setGeometry(screen.left() + 30, screen.top() + 20, screen.width() / 2,
                                 screen.height() / 2);
        kept = first.Main().frameGeometry();
        QVERIFY(first.Main().close());
    }
    {
        Program again(*store_);
        QTest::qWait(20);
        QCOMPARE(again.Main().frameGeometry(), kept);
    }
    // The saved left edge is set 2000 pixels past the screen's right edge and the top 10 pixels
    // above its bottom. The next start must bring the window back onto the screen at the same
    // size.
    store_->Set(kAppName, "MainWindow", "Left", std::to_string(screen.right() + 2000));
    store_->Set(kAppName, "MainWindow", "Top", std::to_string(screen.bottom() - 10));
    Program moved(*store_);
    QTest::qWait(20);
    QVERIFY(onScreen(moved.Main()));
    QCOMPARE(moved.Main().frameGeometry().size(), kept.size());
}

// A column chart of twelve series, whose legend and title reach past the edges of its first
// view: "Show whole chart" (and the Home key) moves the camera back along the same direction
// until every pixel of them is inside the viewer, and leaves the world file as it was.
void MainWindowTest::showWholeChartBringsTheLegendAndTitleIn() {
    Program program(*store_);
    // The header is "Row" and Series 1 to 12, followed by rows R1 to R6 with CRLF line ends. Each
    // value is (r*s) % 17 + 1, between 1 and 17; r = 2, s = 9 gives 18 % 17 + 1 = 2.
    std::string csv = "Row";
    for (int s = 1; s <= 12; ++s) {
        csv += ",Series " + std::to_string(s);
    }
    for (int r = 1; r <= 6; ++r) {
        csv += "\r\nR" + std::to_string(r);
        for (int s = 1; s <= 12; ++s) {
            csv += "," + std::to_string((r * s) % 17 + 1);
        }
    }
    const std::string folder = folder_->path().toStdString() + "/";
    QFile data(folder_->filePath(QStringLiteral("twelve.csv")));
    QVERIFY(data.open(QIODevice::WriteOnly));
    data.write(csv.c_str());
    data.close();
    // The wizard's flow is driven directly, without its window, and the preview is switched off so
    // no preview world is written.
    WizardFlow flow(program.context);
    flow.SetWritePreview(false);
    flow.InitWizard(true);
    flow.FolderLabel(0) = folder;
    flow.NameBox(0) = "twelve.csv";
    QVERIFY(ApplyDataFileChoice(flow.Session(), program.context, folder + "twelve.csv"));
    ImportSettings& import = flow.Session().Definition().import;
    import.headingFirst = import.headingLast = 1;
    import.startRow = 2;
    // The steps up to 5 need no choice; the chart type is set at step 5 before going on to the
    // last step, 11.
    while (flow.CurStep() < 5) {
        QVERIFY(flow.Next());
    }
    QVERIFY(flow.ChartType().Choose(kColumnChart));
    while (flow.CurStep() < 11) {
        QVERIFY(flow.Next());
    }
    flow.Session().Definition().title = "Twelve series of sales";
    // Slot 2 is the definition and slot 3 the world, both placed in the scratch folder.
    flow.FolderLabel(2) = flow.FolderLabel(3) = folder;
    flow.NameBox(2) = "twelve.vrd";
    flow.NameBox(3) = "twelve.wrl";
    QVERIFY(flow.Finish());
    const QString world = folder_->filePath(QStringLiteral("twelve.wrl"));
    // The world's bytes are kept to show later that framing the view rewrites nothing.
    const QByteArray written = ReadAll(world);

    frmDocument* view = program.Open(world);
    QAction* whole = view->findChild<QAction*>(QStringLiteral("VIEWALL"));
    QVERIFY(whole != nullptr);
    // VIEWALL is the fourteenth action of the view tool bar.
    QCOMPARE(view->ViewToolBar()->actions().indexOf(whole), 13);
    QCOMPARE(view->ViewToolBar()->widgetForAction(whole)->accessibleName(),
             QStringLiteral("Show whole chart"));
    // Ink in the outermost pixels of the picture: something runs past that edge.
    const auto touchesEdge = [](const QImage& image) {
        // The background is the top-left pixel's colour. Any other colour in the outer two-pixel
        // ring counts as ink at the edge.
        const QRect inner = image.rect().adjusted(2, 2, -2, -2);
        const QRgb background = image.pixel(0, 0);
        for (int y = 0; y < image.height(); ++y) {
            for (int x = 0; x < image.width(); ++x) {
                if (!inner.contains(x, y) && image.pixel(x, y) != background) {
                    return true;
                }
            }
        }
        return false;
    };
    // The picture is read only after exposure and pending events, so the first view has been
    // drawn.
    QVERIFY(QTest::qWaitForWindowExposed(program.window.get()));
    QCoreApplication::processEvents();
    QVERIFY(touchesEdge(view->Viewer()->Picture()));  // the legend's top entries are cut off

    view->ViewToolBar()->widgetForAction(whole)->setFocus();
    QTest::mouseClick(view->ViewToolBar()->widgetForAction(whole), Qt::LeftButton);
    const QImage framed = view->Viewer()->Picture();
    QVERIFY(!touchesEdge(framed));
    // The title's blue (and the navy of series 7) whole inside.
    const QRect blue = testing::InkBounds(framed, testing::kBlue);
    // More than 20 pixels of blue show that the title was drawn; the containment check below shows
    // all of it lies inside the ring.
    QVERIFY(blue.width() > 20);
    QVERIFY(framed.rect().adjusted(2, 2, -2, -2).contains(blue));
    QCOMPARE(ReadAll(world), written);

    // Home in the chart does the same from any view.
    view->findChild<QAction*>(QStringLiteral("VIEW3"))->trigger();
    view->Viewer()->setFocus();
    QTest::keyClick(view->Viewer(), Qt::Key_Home);
    QVERIFY(!touchesEdge(view->Viewer()->Picture()));
}

// The chart window reads its world on a worker thread. While the toolkit is kept busy (so the
// read cannot end) the window answers a click, shows the busy pointer and keeps its world; the
// reread world then shows at the view picked meanwhile.
void MainWindowTest::chartWindowReadsItsWorldOffItsThread() {
    Program program(*store_);
    const QString world = WorldCopy(SourceFile("tests/viewer/worlds/columns.wrl"), "sales.wrl");
    frmDocument* view = program.Open(world);
    // Waits for the first read to end, so the refresh below starts a new one.
    QTRY_VERIFY(!view->Viewer()->IsLoading());
    const int panelLeft = view->LegendPanel()->x();
    {
        // While this lock is held the worker's read cannot end, so everything inside the block
        // runs during loading.
        const std::lock_guard<std::recursive_mutex> busy(ToolkitLock());
        program.Action("mnuRefresh")->trigger();
        QVERIFY(view->Viewer()->IsLoading());
        QCOMPARE(view->cursor().shape(), Qt::BusyCursor);
        // The window still handles input during the read: the legend panel moves.
        QTest::mouseClick(view->SlideRightButton(), Qt::LeftButton);
        QVERIFY(view->LegendPanel()->x() > panelLeft);
        view->findChild<QAction*>(QStringLiteral("VIEW1"))->trigger();
        // A short wait shows the read stays pending for as long as the lock is held.
        QTest::qWait(30);
        QVERIFY(view->Viewer()->IsLoading());
    }
    QTRY_VERIFY(!view->Viewer()->IsLoading());
    // Once loading ends, the busy pointer is gone and no cursor is set on the window.
    QVERIFY(!view->testAttribute(Qt::WA_SetCursor));
    const QImage reread = view->Viewer()->Picture();
    view->findChild<QAction*>(QStringLiteral("VIEW1"))->trigger();
    // Picking VIEW1 again leaves the picture the same, so the reread world already showed VIEW1.
    // VIEW7 gives a different picture.
    QCOMPARE(view->Viewer()->Picture(), reread);
    view->findChild<QAction*>(QStringLiteral("VIEW7"))->trigger();
    QVERIFY(view->Viewer()->Picture() != reread);
}

}  // namespace plotvane

int main(int argc, char** argv) {
    // Runs before QApplication is constructed, where Qt expects a default surface format to be
    // set.
    plotvane::WorldView::PrepareSurfaceFormat();
    QApplication app(argc, argv);
    plotvane::MainWindowTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "MainWindowTest.moc"
