// The wizard window's last steps walked as a user would: the attribute editors, the preview
// drawn by the real viewer, the file names of the last step and Finish, and the step buttons.
// Every chart type is made through the window and compared byte for byte with plotvane-cli.
// Runs under xvfb-run: the preview draws with OpenGL.
#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMainWindow>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPlainTextEdit>
#include <QProcess>
#include <QPushButton>
#include <QScrollBar>
#include <QSignalSpy>
#include <QSlider>
#include <QTableView>
#include <QTest>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "app/frmDocument.h"
#include "app/frmMain.h"
#include "app/wizard/PictureTile.h"
#include "app/wizard/WizardHost.h"
#include "app/wizard/frmWizard.h"
#include "definition/ChartCatalog.h"
#include "definition/VrdFile.h"
#include "tests/support/ScriptedPrompt.h"
#include "tests/support/TempFolder.h"
#include "tests/support/WidgetTestSupport.h"
#include "tests/support/WizardWindowFixture.h"
#include "viewer/WorldScene.h"
#include "viewer/WorldView.h"
#include "wizard/ProgramContext.h"

using namespace plotvane;
using plotvane::testing::FindControl;
using plotvane::testing::MemorySettings;
using plotvane::testing::MessageTexts;
using plotvane::testing::ScriptedPrompt;
using plotvane::testing::TempFolder;
using plotvane::testing::WizardWindowFixture;

namespace {

// This value is given both to this process, in initTestCase, and to each plotvane-cli run. Any
// time stamp written into a file is therefore the same on both sides, which the byte comparisons
// need.
constexpr const char* kEpoch = "1700000000";

// A context whose charts and definitions go to `out`, emptied first.
std::unique_ptr<ProgramContext> ContextSavingInto(const std::string& out, MemorySettings& settings,
                                                  ScriptedPrompt& prompt,
                                                  const std::string& programFolder) {
    // Emptying the folder first means a file left by an earlier test function cannot trigger an
    // overwrite question or be read in place of a new one.
    std::filesystem::remove_all(out);
    std::filesystem::create_directories(out);
    auto context = std::make_unique<ProgramContext>(settings, prompt, programFolder);
    // Charts and definitions both land in out, where the tests look for them by name.
    context->options.SetSaveDirectory(out);
    context->options.SetChartOutputDirectory(out);
    return context;
}

// PLOTVANE_SOURCE_DIR is a string literal, joined to the examples folder at compile time.
QString Example(const char* name) {
    return QStringLiteral(PLOTVANE_SOURCE_DIR "/examples/") + QString::fromLatin1(name);
}

// A missing or unreadable file gives an empty array. Callers check for that on the CLI's outputs;
// anywhere else it makes the comparison fail.
QByteArray ReadAll(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// A CSV file with `series` columns of four values each.
std::string WideCsv(int series) {
    std::string text = "Row";
    for (int s = 1; s <= series; ++s) {
        text += ",S" + std::to_string(s);
    }
    text += "\r\n";
    for (int r = 1; r <= 4; ++r) {
        text += "R" + std::to_string(r);
        for (int s = 1; s <= series; ++s) {
            text += "," + std::to_string(r * s);
        }
        text += "\r\n";
    }
    return text;
}

}  // namespace

// Drives one wizard window per test function. init builds a fresh context and shows the window,
// and cleanup closes it and checks that no window is left over. The helpers click through the
// steps with real mouse and key events. Several tests run plotvane-cli on the same input to
// compare its files byte for byte with what Finish writes.
class WizardFinishTest : public QObject, WizardWindowFixture {
    Q_OBJECT

  private:
    std::string out;  // where the charts are saved

    // Selecting all first makes the typed text replace the box's contents. Typing key by key
    // raises the same edit signals a user would.
    void Type(QLineEdit* box, const QString& text) {
        box->setFocus();
        box->selectAll();
        QTest::keyClicks(box, text);
    }
    // setCurrentIndex alone does not emit activated, which Qt sends only for user choices. It is
    // emitted here so the handlers that a real pick would run also run.
    void Choose(QComboBox* list, int index) {
        list->setFocus();
        list->setCurrentIndex(index);
        emit list->activated(index);
    }

    // The data file's whole path typed into the first step.
    void TypeDataFile(const QString& path) {
        // There is no selectAll here, so the text is appended. This relies on the box still being
        // empty, as it is on a freshly started wizard.
        auto* box = Find<QLineEdit>(QStringLiteral("txtOpenFile0"));
        box->setFocus();
        QTest::keyClicks(box, path);
    }

    // From "Browse" on step 0 to the chart option step, with heading row 1.
    void BeginChart(const QString& data, int type, int option, bool split, bool rows) {
        dialogAnswer = data;
        Click(Find<QPushButton>(QStringLiteral("cmdOpenFile0")));
        Next();
        QCOMPARE(wizard->CurStep(), 1);
        if (split) {
            Click(Find<QCheckBox>(QStringLiteral("chkSplitData")));
        }
        Next();
        QCOMPARE(wizard->CurStep(), 3);
        Next();
        QCOMPARE(wizard->CurStep(), 4);
        if (rows) {
            Click(Find<QAbstractButton>(QStringLiteral("optDataSeries0")));
        }
        Next();
        QCOMPARE(wizard->CurStep(), 5);
        Click(Find<PictureTile>(QStringLiteral("imgChartType%1").arg(type)));
        QCOMPARE(Definition().CurChartType(), type);
        Next();
        QCOMPARE(wizard->CurStep(), 6);
        // This is the option's name from the chart catalog, compared with the tile captions below.
        const QString name = QString::fromUtf8(FindChartOption(type, option)->name.data());
        bool clicked = false;
        for (int slot = 0; slot < 10 && !clicked; ++slot) {
            auto* tile = Find<PictureTile>(QStringLiteral("imgChartOption%1").arg(slot));
            if (tile->isVisible() && tile->text() == name) {
                Click(tile);
                clicked = true;
            }
        }
        QVERIFY(clicked);
        QCOMPARE(Definition().CurSubChartType(), option);
    }

    // A column chart of `data` on step 7.
    void ColumnChartOnStep7(const QString& data) {
        BeginChart(data, kColumnChart, 0, false, false);
        Next();
        QCOMPARE(wizard->CurStep(), 7);
    }

    // Each Next must move forward. If one does not, QVERIFY2 fails with the prompt's messages as
    // the reason and returns from ToStep, so the loop cannot spin on a refused step.
    void ToStep(int step) {
        while (wizard->CurStep() < step) {
            const int before = wizard->CurStep();
            Next();
            QVERIFY2(wizard->CurStep() > before, qPrintable(Messages().join('\n')));
        }
    }

    // plotvane-cli create with `arguments`, the same time stamp and no preferences of its own.
    bool RunCli(const QStringList& arguments) {
        QString err;
        const int status = RunCli(arguments, err);
        if (status != 0) {
            qWarning("plotvane-cli failed: %s", qPrintable(err));
        }
        return status == 0;
    }
    // The same, answering its exit status and what it said on stderr.
    int RunCli(const QStringList& arguments, QString& err) {
        return RunTool(QStringList{QStringLiteral("create")} + arguments, err);
    }
    // plotvane-cli with `arguments` (the command first).
    int RunTool(const QStringList& arguments, QString& err) {
        QProcess cli;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        const QString home = QString::fromStdString(temp.Folder()) + QStringLiteral("clihome");
        env.insert(QStringLiteral("HOME"), home);
        env.insert(QStringLiteral("XDG_CONFIG_HOME"), home + QStringLiteral("/.config"));
        env.insert(QStringLiteral("SOURCE_DATE_EPOCH"), QString::fromLatin1(kEpoch));
        cli.setProcessEnvironment(env);
        cli.start(QStringLiteral(PLOTVANE_CLI_PATH), arguments);
        const bool finished = cli.waitForFinished(60000);
        err = QString::fromUtf8(cli.readAllStandardError());
        return finished ? cli.exitCode() : -1;
    }

  private slots:
    void initTestCase() { qputenv("SOURCE_DATE_EPOCH", kEpoch); }

    void init() {
        ResetDoubles();
        out = temp.Folder() + "charts/";
        context = ContextSavingInto(out, settings, prompt, temp.Folder());
        ShowWizardWindow();
        // The colour dialog is replaced by one that always answers 0x123456, so the tests that
        // pick a colour know the result in advance.
        wizard->SetColorDialog([](std::int32_t) { return std::optional<std::int32_t>(0x123456); });
        // The window must be exposed and active before InitWizard, so that focus and key clicks
        // reach it.
        QVERIFY(QTest::qWaitForWindowExposed(main.get()));
        main->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(main.get()));
        wizard->InitWizard(true);
    }
    // This runs after every test function, whether it passed or failed, so a window left open by
    // one test cannot leak into the next.
    void cleanup() {
        CloseWizardWindow();
        PLOTVANE_VERIFY_NO_LEAKED_WINDOWS();
    }

    // Every chart type from its data file to Finish, one option each: the two files the
    // window writes are those of plotvane-cli with the same choices.
    void finishWritesWhatTheCommandLineToolWrites_data() {
        QTest::addColumn<QString>("data");
        QTest::addColumn<int>("type");
        QTest::addColumn<int>("option");
        QTest::addColumn<bool>("split");
        QTest::addColumn<bool>("rows");
        QTest::newRow("area, both grids") << Example("sales.csv") << 0 << 3 << false << false;
        QTest::newRow("column, transparency from split data")
            << Example("stores.csv") << 1 << 1 << true << false;
        QTest::newRow("pie with percent, series in rows")
            << Example("sales.csv") << 2 << 1 << false << true;
        QTest::newRow("ribbon, no grid") << Example("temperatures.txt") << 3 << 0 << false << false;
        QTest::newRow("surface, column color")
            << Example("terrain.txt") << 4 << 2 << false << false;
        QTest::newRow("scatter, horizontal grid")
            << Example("temperatures.txt") << 5 << 2 << false << false;
        QTest::newRow("fog city, fog from split data")
            << Example("stores.csv") << 6 << 1 << true << false;
        QTest::newRow("lobster buoy, water from split data")
            << Example("stores.csv") << 7 << 1 << true << false;
        QTest::newRow("tank farm, heights from split data")
            << Example("stores.csv") << 8 << 2 << true << false;
        QTest::newRow("dual surface, both grids")
            << Example("terrain.txt") << 9 << 3 << true << false;
    }
    // The CLI runs first with the same type, option, title, x header and width. Its two files are
    // read and then removed, so the window's Finish writes to the same names afresh. Finish must
    // leave exactly one recorded view, holding world, data and definition in that order, must hide
    // the wizard, and must make the last recorded active-change false.
    void finishWritesWhatTheCommandLineToolWrites() {
        QFETCH(QString, data);
        QFETCH(int, type);
        QFETCH(int, option);
        QFETCH(bool, split);
        QFETCH(bool, rows);
        // completeBaseName drops only the last suffix: "sales.csv" gives "sales", so the world and
        // definition are sales.wrl and sales.vrd in out.
        const QString stem = QFileInfo(data).completeBaseName();
        const QString world = QString::fromStdString(out) + stem + QStringLiteral(".wrl");
        const QString definition = QString::fromStdString(out) + stem + QStringLiteral(".vrd");

        QStringList arguments{data,
                              QStringLiteral("--type"),
                              QString::number(type),
                              QStringLiteral("--option"),
                              QString::number(option),
                              QStringLiteral("--title"),
                              QStringLiteral("Made twice"),
                              QStringLiteral("--x-header"),
                              QStringLiteral("Across"),
                              QStringLiteral("--width"),
                              QStringLiteral("15"),
                              QStringLiteral("-o"),
                              world,
                              QStringLiteral("--vrd"),
                              definition};
        if (split) {
            arguments << QStringLiteral("--split");
        }
        if (rows) {
            arguments << QStringLiteral("--rows");
        }
        QVERIFY(RunCli(arguments));
        const QByteArray cliWorld = ReadAll(world);
        const QByteArray cliDefinition = ReadAll(definition);
        QVERIFY(!cliWorld.isEmpty());
        QVERIFY(!cliDefinition.isEmpty());
        QVERIFY(QFile::remove(world));
        QVERIFY(QFile::remove(definition));

        BeginChart(data, type, option, split, rows);
        ToStep(9);
        Type(Find<QLineEdit>(QStringLiteral("txtTitle")), QStringLiteral("Made twice"));
        // The x header is typed only where the grid panel shows. Otherwise it is set on the
        // definition directly, so both sides still carry "Across".
        if (Find<QWidget>(QStringLiteral("fraGridAttributes"))->isVisible()) {
            Type(Find<QLineEdit>(QStringLiteral("txtAxisHeader0")), QStringLiteral("Across"));
        } else {
            Definition().xHeader = "Across";  // the panel is hidden for this type
        }
        // Index 3 of the width list must be the "15.0" entry that matches --width 15, or this row
        // no longer compares like with like.
        Choose(Find<QComboBox>(QStringLiteral("cboWidth")), 3);  // "15.0"
        Next();
        QCOMPARE(wizard->CurStep(), 10);
        // Step 10 must show the preview with no failure text, loaded from the flow's preview path
        // rather than from the chart's output name.
        QCOMPARE(wizard->PreviewFailure(), QString());
        QVERIFY(wizard->PreviewView() != nullptr);
        QVERIFY(wizard->PreviewView()->isVisible());
        QCOMPARE(wizard->PreviewView()->WorldLocation(),
                 QString::fromStdString(wizard->Flow().PreviewPath()));
        Next();
        QCOMPARE(wizard->CurStep(), 11);
        // Step 11 proposes the data file's stem with .wrl as the world name.
        QCOMPARE(Find<QLineEdit>(QStringLiteral("txtOpenFile3"))->text(), stem + ".wrl");
        QVERIFY(Nav(4)->isEnabled());
        Click(Nav(4));

        // The definition and world must match the CLI's bytes exactly, which relies on the shared
        // kEpoch and the same choices made above.
        QCOMPARE(ReadAll(definition), cliDefinition);
        QCOMPARE(ReadAll(world), cliWorld);
        QCOMPARE(host.views.size(), std::size_t{1});
        QCOMPARE(host.views[0], (std::vector<std::string>{world.toStdString(), data.toStdString(),
                                                          definition.toStdString()}));
        QVERIFY(!wizard->isVisible());
        QCOMPARE(host.activeChanges.back(), false);
    }

    // Files that show one trait each of what real files do: the name of each typed into the
    // first step as an absolute path, Next to Finish with every default, writes what
    // plotvane-cli create writes of it without options; a file without numbers stays where the
    // data is read, with the tool's reason.
    void typedFileWithEveryDefaultWritesWhatCreateWrites_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("bytes");
        QTest::newRow("semicolons and decimal commas")
            << "komma.csv"
            << "Region;Q1;Q2\r\nNorth;1,5;2,25\r\nSouth;3;4,75\r\n";
        QTest::newRow("comment and title before the heading")
            << "weather.csv"
            << "# Source: the weather service\r\nStation readings 2023\r\nMonth,Oslo,Madrid\r\n"
               "Jan,-4.3,6.3\r\nFeb,-4.0,7.9\r\nMar,-0.2,10.6\r\n";
        QTest::newRow("a name for every field")
            << "grid.csv"
            << "Latitude,Longitude,Temp\r\n59.9,10.7,5.5\r\n40.4,-3.7,15.0\r\n";
        QTest::newRow("a heading one name short")
            << "matrix.txt"
            << "\"V1\" \"V2\" \"V3\"\n\"r1\" 100 100 101\n\"r2\" 101 101 102\n";
        QTest::newRow("a delimiter at the end of every line")
            << "runoff.txt"
            << "Month\tA\tB\t\r\nJan\t1\t2\t\r\nFeb\t3\t4\t\r\nMar\t5\t6\t\r\n";
        QTest::newRow("a column of text and empty fields")
            << "prices.csv"
            << "Day,Open,Close,Market\r\nMon,10,,NYSE\r\nTue,,12,NYSE\r\nWed,11,13,NYSE\r\n";
        QTest::newRow("quoted names") << "quoted.csv"
                                      << "Name,Value\r\n\"North, Hill\",12\r\n\"South Bay\",14\r\n";
        QTest::newRow("no numbers") << "words.csv"
                                    << "North,South\r\nEast,West\r\n";
        QTest::newRow("fixed-width columns")
            << "stations.txt"
            << "Station    Jan  Feb\r\nBergen N   190  152\r\nLyon S      54   47\r\n"
               "Perth W     13   12\r\n";
        QTest::newRow("colon-delimited lines")
            << "passwd.txt"
            << "root:x:0:0:root:/root:/bin/bash\nbin:x:2:2:bin:/bin:/usr/sbin/nologin\n"
               "mail:x:8:8:mail:/var/mail:/usr/sbin/nologin\n";
        QTest::newRow("a rule under the heading")
            << "ruled.csv"
            << "Month,Oslo,Madrid\r\n-----,----,------\r\nJan,-4.3,6.3\r\n"
               "Feb,-4.0,7.9\r\n";
        QTest::newRow("years as the heading")
            << "years.csv"
            << "Station,2019,2020,2021\r\nNorth,12,13,14\r\nSouth,15,16,17\r\n";
    }
    void typedFileWithEveryDefaultWritesWhatCreateWrites() {
        QFETCH(QString, name);
        QFETCH(QString, bytes);
        const QString data =
            QString::fromStdString(temp.Write(name.toStdString(), bytes.toStdString()));
        const QString stem = QFileInfo(data).completeBaseName();
        const QString world = QString::fromStdString(out) + stem + QStringLiteral(".wrl");
        const QString definition = QString::fromStdString(out) + stem + QStringLiteral(".vrd");
        QString err;
        const int status =
            RunCli({data, QStringLiteral("-o"), world, QStringLiteral("--vrd"), definition}, err);
        const QByteArray cliWorld = ReadAll(world);
        const QByteArray cliDefinition = ReadAll(definition);
        // The files are removed whether or not they were written; QFile::remove on a missing file
        // just returns false.
        QFile::remove(world);
        QFile::remove(definition);

        TypeDataFile(data);
        // Unlike ToStep, a Next that does not move ends the loop instead of failing, because a
        // file the tool refuses stops the window on the data step.
        while (wizard->CurStep() < kFinishStep) {
            const int before = wizard->CurStep();
            Next();
            if (wizard->CurStep() == before) {
                break;
            }
        }
        // The single message the window shows must appear word for word inside the tool's stderr,
        // which ties both to the same reason text.
        if (status != 0) {
            // The tool refuses with the reason the window gives, on the step that reads the data.
            QCOMPARE(status, 4);
            QCOMPARE(wizard->CurStep(), 3);
            QCOMPARE(Messages().size(), 1);
            QVERIFY2(err.contains(Messages().at(0)), qPrintable(err));
            QVERIFY(!QFile::exists(world));
            return;
        }
        QCOMPARE(wizard->CurStep(), int(kFinishStep));
        QVERIFY2(Messages().isEmpty(), qPrintable(Messages().join('\n')));
        QCOMPARE(Find<QLineEdit>(QStringLiteral("txtOpenFile3"))->text(), stem + ".wrl");
        Click(Nav(4));
        QCOMPARE(ReadAll(definition), cliDefinition);
        QCOMPARE(ReadAll(world), cliWorld);
    }

    // The series list follows the delimiters chosen on step 2b: no name of another reading stays
    // behind, on the series step or in the definition.
    void changingTheDelimiterRenamesTheSeries() {
        const QString data = QString::fromStdString(
            temp.Write("komma.csv", "Region;Q1;Q2\r\nNorth;1,5;2,25\r\nSouth;3;4,75\r\n"));
        TypeDataFile(data);
        ToStep(3);
        auto* comma = Find<QCheckBox>(QStringLiteral("chkDelimiter0"));
        auto* series = Find<QListWidget>(QStringLiteral("lstColumns"));
        const auto listed = [series] {
            QStringList names;
            for (int i = 0; i < series->count(); ++i) {
                names << series->item(i)->text();
            }
            return names;
        };
        Click(comma);  // "1,5" is two fields now
        ToStep(7);
        QCOMPARE(listed(), (QStringList{"Q1", "Q2", "Column 3", "Column 4"}));
        // Going back to step 3, where the delimiter checks are, before unticking the comma again.
        while (wizard->CurStep() > 3) {
            Back();
        }
        Click(comma);
        ToStep(7);
        QCOMPARE(listed(), (QStringList{"Q1", "Q2"}));
        ToStep(kFinishStep);
        Click(Nav(4));
        const QByteArray definition = ReadAll(QString::fromStdString(out) + "komma.vrd");
        QVERIFY(definition.contains("INDEX=2\r\nNAME=Q2\r\n"));
        QVERIFY(!definition.contains("INDEX=3\r\nNAME=Column"));
    }

    // A series left out with its check box on step 2c is gone from the world, its legend and the
    // definition, and render draws the definition's world again byte for byte.
    void aSeriesLeftOutIsGoneFromTheChart() {
        const QString data = QString::fromStdString(
            temp.Write("regions.csv",
                       "Quarter,North,South,East\r\nQ1,120,95,140\r\nQ2,135,102,150\r\n"
                       "Q3,150,98,162\r\n"));
        TypeDataFile(data);
        ToStep(4);
        auto* grid = Find<QTableView>(QStringLiteral("grdPreview1"));
        QHeaderView* headings = grid->horizontalHeader();
        QCOMPARE(headings->model()->headerData(1, Qt::Horizontal, Qt::CheckStateRole).toInt(),
                 int(Qt::Checked));
        QTest::mouseClick(headings->viewport(), Qt::LeftButton, {},
                          QPoint(headings->sectionViewportPosition(1) + 8, headings->height() / 2));
        QCOMPARE(headings->model()->headerData(1, Qt::Horizontal, Qt::CheckStateRole).toInt(),
                 int(Qt::Unchecked));
        // The series stays in view, to be ticked again.
        QCOMPARE(grid->model()->columnCount(), 3);
        // Space in a column of the grid does the same.
        grid->setFocus();
        // Row 0 of column 2 is in East's column, so the first Space leaves only North counted.
        grid->setCurrentIndex(grid->model()->index(0, 2));
        QTest::keyClick(grid, Qt::Key_Space);
        QCOMPARE(wizard->Flow().Session().SeriesCount(), 1);
        QTest::keyClick(grid, Qt::Key_Space);
        QCOMPARE(wizard->Flow().Session().SeriesCount(), 2);

        ToStep(kFinishStep);
        Click(Nav(4));
        const QString world = QString::fromStdString(out) + QStringLiteral("regions.wrl");
        const QString definition = QString::fromStdString(out) + QStringLiteral("regions.vrd");
        const QByteArray written = ReadAll(world);
        QVERIFY(written.contains("\"North\""));
        QVERIFY(written.contains("\"East\""));
        QVERIFY(!written.contains("South"));
        const QByteArray vrd = ReadAll(definition);
        QVERIFY(vrd.contains("\r\nSERIES=1,3\r\n"));
        QVERIFY(!vrd.contains("NAME=South"));
        const QString rendered =
            QString::fromStdString(temp.Folder()) + QStringLiteral("again.wrl");
        QString err;
        QCOMPARE(
            RunTool({QStringLiteral("render"), definition, QStringLiteral("-o"), rendered}, err),
            0);
        QCOMPARE(ReadAll(rendered), written);
    }

    // The editors of step 7 follow the chart type's table; the swatches sit beside the rows
    // and follow the list when it scrolls.
    void seriesSwatchesFollowTheList() {
        ColumnChartOnStep7(QString::fromStdString(temp.Write("wide.csv", WideCsv(30))));
        auto* list = Find<QListWidget>(QStringLiteral("lstColumns"));
        QCOMPARE(list->count(), 30);
        QCOMPARE(list->currentRow(), 0);
        QVERIFY(Find<QWidget>(QStringLiteral("shpSeriesSample"))->isVisible());
        auto swatch = [this](int j) {
            return Find<QFrame>(QStringLiteral("shpSeriesColor%1").arg(j));
        };
        auto colorOf = [](QFrame* frame) { return frame->palette().color(QPalette::Window); };
        auto palette = [](int series) {
            // The colour int holds red in its lowest byte, then green, then blue, so the dialog's
            // 0x123456 shows as QColor(0x56, 0x34, 0x12).
            const std::int32_t c = DefaultSeriesColor(series);
            return QColor(c & 0xFF, (c >> 8) & 0xFF, (c >> 16) & 0xFF);
        };
        QVERIFY(swatch(0)->isVisible());
        QCOMPARE(colorOf(swatch(0)), palette(1));
        QCOMPARE(colorOf(swatch(1)), palette(2));

        list->scrollToItem(list->item(10), QAbstractItemView::PositionAtTop);
        QCOMPARE(list->indexAt(QPoint(2, 2)).row(), 10);
        QCOMPARE(colorOf(swatch(0)), palette(11));
        QCOMPARE(colorOf(swatch(3)), palette(14));
        // Beside its row: the swatch's middle is level with the row's middle.
        const QRect row = list->visualItemRect(list->item(13));
        const QPoint rowMiddle = list->viewport()->mapTo(wizard, row.center());
        const QPoint swatchMiddle = swatch(3)->mapTo(wizard, swatch(3)->rect().center());
        // One pixel of slack allows for rounding between the row's centre and the swatch's centre.
        QVERIFY(std::abs(rowMiddle.y() - swatchMiddle.y()) <= 1);

        // A colour picked for series 12 shows in its swatch at once.
        list->setCurrentRow(11);
        Click(Find<QPushButton>(QStringLiteral("cmdSeriesColor")));
        QCOMPARE(colorOf(swatch(1)), QColor(0x56, 0x34, 0x12));
        QCOMPARE(colorOf(Find<QFrame>(QStringLiteral("shpSeriesSample"))),
                 QColor(0x56, 0x34, 0x12));
    }

    // The series editor: a typed name survives Back and Next, the checks show their lists.
    void seriesEditorKeepsWhatWasTyped() {
        ColumnChartOnStep7(Example("sales.csv"));
        auto* list = Find<QListWidget>(QStringLiteral("lstColumns"));
        auto* name = Find<QLineEdit>(QStringLiteral("txtSeriesName"));
        QCOMPARE(name->text(), QStringLiteral("North"));
        Type(name, QStringLiteral("Northern region"));
        QCOMPARE(list->item(0)->text(), QStringLiteral("Northern region"));
        auto* description = Find<QPlainTextEdit>(QStringLiteral("txtSeriesDescription"));
        description->setFocus();
        QTest::keyClicks(description, "Sales up north");
        auto* transparency = Find<QCheckBox>(QStringLiteral("chkSeriesTransparency"));
        auto* transparencyList = Find<QComboBox>(QStringLiteral("cboSeriesTransparency"));
        QVERIFY(!transparencyList->isVisible());
        Click(transparency);
        QVERIFY(transparencyList->isVisible());
        QCOMPARE(transparencyList->currentText(), QStringLiteral("0.1"));
        Choose(transparencyList, 4);

        Next();  // step 8
        QCOMPARE(wizard->CurStep(), 8);
        Back();
        QCOMPARE(wizard->CurStep(), 7);
        Next();
        Back();
        QCOMPARE(list->item(0)->text(), QStringLiteral("Northern region"));
        QCOMPARE(name->text(), QStringLiteral("Northern region"));
        QCOMPARE(Definition().SeriesName(1), "Northern region");
        QCOMPARE(Definition().SeriesDescription(1), "Sales up north");
        QCOMPARE(Definition().SeriesTransparency(1), 0.5f);
        QVERIFY(transparency->isChecked());
        QCOMPARE(transparencyList->currentText(), QStringLiteral("0.5"));

        // Another series shows its own attributes; coming back shows the stored ones.
        list->setCurrentRow(1);
        QCOMPARE(name->text(), QStringLiteral("South"));
        QVERIFY(!transparency->isChecked());
        QVERIFY(!transparencyList->isVisible());
        list->setCurrentRow(0);
        QCOMPARE(description->toPlainText(), QStringLiteral("Sales up north"));
        QVERIFY(prompt.messages.empty());
    }

    // Which editors each chart type shows (a few rows of the table that differ most).
    void editorsFollowTheChartType_data() {
        QTest::addColumn<QString>("data");
        QTest::addColumn<int>("type");
        QTest::addColumn<int>("option");
        QTest::addColumn<bool>("split");
        QTest::addColumn<bool>("seriesColor");
        QTest::addColumn<bool>("primarySurface");
        QTest::addColumn<bool>("secondarySurface");
        QTest::addColumn<bool>("gridPanel");
        QTest::addColumn<bool>("tankFarmGrid");
        QTest::addColumn<bool>("gridChecksEnabled");
        QTest::newRow("column") << Example("sales.csv") << 1 << 0 << false << true << false << false
                                << true << false << true;
        QTest::newRow("surface, defined color") << Example("terrain.txt") << 4 << 4 << false
                                                << false << false << false << true << false << true;
        QTest::newRow("dual surface") << Example("terrain.txt") << 9 << 2 << true << false << true
                                      << true << true << false << false;
        QTest::newRow("tank farm") << Example("stores.csv") << 8 << 0 << false << true << false
                                   << false << false << true << false;
    }
    void editorsFollowTheChartType() {
        QFETCH(QString, data);
        QFETCH(int, type);
        QFETCH(int, option);
        QFETCH(bool, split);
        QFETCH(bool, seriesColor);
        QFETCH(bool, primarySurface);
        QFETCH(bool, secondarySurface);
        QFETCH(bool, gridPanel);
        QFETCH(bool, tankFarmGrid);
        QFETCH(bool, gridChecksEnabled);
        // Series stay in columns for every row.
        BeginChart(data, type, option, split, false);
        Next();
        QCOMPARE(wizard->CurStep(), 7);
        QCOMPARE(Find<QWidget>(QStringLiteral("cmdSeriesColor"))->isVisible(), seriesColor);
        QCOMPARE(Find<QWidget>(QStringLiteral("fraSeriesColors"))->isVisible(), seriesColor);
        Next();
        QCOMPARE(wizard->CurStep(), 8);
        QCOMPARE(Find<QWidget>(QStringLiteral("fraSurface0"))->isVisible(), primarySurface);
        QCOMPARE(Find<QWidget>(QStringLiteral("fraSurface1"))->isVisible(), secondarySurface);
        Next();
        QCOMPARE(wizard->CurStep(), 9);
        QCOMPARE(Find<QWidget>(QStringLiteral("fraGridAttributes"))->isVisible(), gridPanel);
        QCOMPARE(Find<QWidget>(QStringLiteral("cmdChartColor5"))->isVisible(), tankFarmGrid);
        QCOMPARE(Find<QWidget>(QStringLiteral("chkVerticalGrid"))->isEnabled(), gridChecksEnabled);
        // The legend is cleared and locked where the chart has none.
        auto* legend = Find<QCheckBox>(QStringLiteral("chkShowLegend"));
        // Surface and dual surface charts have no legend; every other type keeps the check
        // enabled.
        const bool hasLegend = type != kSurfaceChart && type != kDualSurfaceChart;
        QCOMPARE(legend->isEnabled(), hasLegend);
        if (!hasLegend) {
            QVERIFY(!legend->isChecked());
        }
    }

    // Step 8: the row list renames its row; a surface check shows its list.
    void rowsAndSurfaces() {
        BeginChart(Example("terrain.txt"), kSurfaceChart, 1, false, false);
        ToStep(8);
        auto* rows = Find<QListWidget>(QStringLiteral("lstMarkers"));
        auto* name = Find<QLineEdit>(QStringLiteral("txtMarkerName"));
        QCOMPARE(rows->count(), 8);
        QCOMPARE(name->text(), QStringLiteral("N1"));
        rows->setCurrentRow(2);
        QCOMPARE(name->text(), QStringLiteral("N3"));
        Type(name, QStringLiteral("North 3"));
        QCOMPARE(rows->item(2)->text(), QStringLiteral("North 3"));
        QCOMPARE(Definition().markerName(3), "North 3");

        auto* glow = Find<QCheckBox>(QStringLiteral("chkSurface0Glow"));
        auto* glowList = Find<QComboBox>(QStringLiteral("cboSurface0Glow"));
        QVERIFY(glow->isVisible());
        QVERIFY(!glowList->isVisible());
        Click(glow);
        QVERIFY(glowList->isVisible());
        QCOMPARE(Definition().PrimarySurfaceGlow(), 0.1f);
        Click(glow);
        QVERIFY(!glowList->isVisible());
        QCOMPARE(Definition().PrimarySurfaceGlow(), -1.0f);
        // The caption of a colour row picks the colour like its button.
        QLabel* caption = nullptr;
        // The last label with that caption wins; the panel is expected to hold just one.
        for (auto* label : Find<QWidget>(QStringLiteral("fraSurface0"))->findChildren<QLabel*>()) {
            if (label->text() == QStringLiteral("Surface color")) {
                caption = label;
            }
        }
        QVERIFY(caption != nullptr);
        QTest::mouseClick(caption, Qt::LeftButton);
        QCOMPARE(Definition().PrimarySurfaceColor(), 0x123456);
    }

    // Pie charts have no rows to name: step 8 is skipped both ways.
    void pieSkipsTheRowStep() {
        BeginChart(Example("sales.csv"), kPieChart, 0, false, false);
        Next();
        QCOMPARE(wizard->CurStep(), 7);
        Next();
        QCOMPARE(wizard->CurStep(), 9);
        QCOMPARE(wizard->windowTitle(),
                 QStringLiteral("Plotvane Wizard - Step 4c : Specify Chart Attributes"));
        QVERIFY(!Find<QWidget>(QStringLiteral("fraGridAttributes"))->isVisible());
        Back();
        QCOMPARE(wizard->CurStep(), 7);
    }

    // The threshold label follows the slider between its two bounds.
    void thresholdLabelFollowsTheSlider() {
        ColumnChartOnStep7(Example("sales.csv"));
        ToStep(9);
        auto* check = Find<QCheckBox>(QStringLiteral("chkYThreshold"));
        auto* slider = Find<QSlider>(QStringLiteral("sldThreshold"));
        auto* value = Find<QLabel>(QStringLiteral("lblThresholdValue"));
        auto* lower = Find<QLabel>(QStringLiteral("lblThresholdBound0"));
        auto* upper = Find<QLabel>(QStringLiteral("lblThresholdBound1"));
        QVERIFY(check->isChecked());
        QVERIFY(slider->isVisible());
        QCOMPARE(slider->value(), 0);
        QCOMPARE(value->text(), lower->text());
        const double lo = lower->text().toDouble();
        const double hi = upper->text().toDouble();
        QVERIFY(hi > lo);

        slider->setFocus();
        QTest::keyClick(slider, Qt::Key_End);
        QCOMPARE(value->text(), upper->text());
        QTest::keyClick(slider, Qt::Key_PageDown);  // one tenth down
        QCOMPARE(slider->value(), 450);
        QCOMPARE(value->text(), QString::number(lo + (hi - lo) * 0.9, 'f', 2));
        // The slider's value is kept on the definition as well as shown.
        QCOMPARE(Definition().sliderPosition, 450);

        // Unticking the threshold turns it off in the definition and hides the slider, its value
        // and both bounds.
        Click(check);
        QVERIFY(!Definition().UseYThreshold());
        for (QWidget* part : std::initializer_list<QWidget*>{slider, value, lower, upper}) {
            QVERIFY(!part->isVisible());
        }
    }

    // Back from the last step shows the chart attributes without drawing a new preview.
    void backFromTheLastStepSkipsThePreview() {
        ColumnChartOnStep7(Example("sales.csv"));
        ToStep(10);
        // The spy is attached before leaving step 10, so any later load gets counted.
        QSignalSpy loads(wizard->PreviewView(), &WorldView::WorldLoaded);
        const QString preview = wizard->PreviewView()->WorldLocation();
        const auto written = std::filesystem::last_write_time(preview.toStdString());
        Next();
        QCOMPARE(wizard->CurStep(), 11);
        Back();
        QCOMPARE(wizard->CurStep(), 9);
        QCOMPARE(loads.count(), 0);
        QCOMPARE(std::filesystem::last_write_time(preview.toStdString()), written);
        Next();  // and forward again a fresh one
        QCOMPARE(wizard->CurStep(), 10);
        QCOMPARE(loads.count(), 1);
        QCOMPARE(loads.at(0).at(0).toBool(), true);
    }

    // A preview that cannot be written says why on the step, instead of an empty viewer.
    void failedPreviewShowsItsReason() {
        // A folder where the preview world should be: it cannot be written.
        const std::string preview = wizard->Flow().PreviewPath();
        std::filesystem::remove(preview);
        std::filesystem::create_directories(preview);
        ColumnChartOnStep7(Example("sales.csv"));
        ToStep(10);
        QCOMPARE(wizard->CurStep(), 10);
        const QString failure = wizard->PreviewFailure();
        QVERIFY2(failure.startsWith(QStringLiteral("The preview could not be made.")),
                 qPrintable(failure));
        QVERIFY(Find<QLabel>(QStringLiteral("lblPreviewFailure"))->isVisible());
        QVERIFY(failure.size() > QStringLiteral("The preview could not be made.").size() + 2);
        // Finish still writes the chart where the user asked.
        Next();
        // Finish writes to out, not to the preview path, so one chart window is still recorded.
        Click(Nav(4));
        QCOMPARE(host.views.size(), std::size_t{1});
        std::filesystem::remove(preview);
    }

    // "Browse" for the definition to write: a name without a dot gets ".vrd".
    void browsedDefinitionNameGetsItsExtension() {
        ColumnChartOnStep7(Example("sales.csv"));
        ToStep(11);
        QVERIFY(Find<QPushButton>(QStringLiteral("cmdOpenFile2"))->hasFocus());
        dialogAnswer = QString::fromStdString(out) + QStringLiteral("mychart");
        Click(Find<QPushButton>(QStringLiteral("cmdOpenFile2")));
        QCOMPARE(QString::fromStdString(dialogRequests.back().filter),
                 QStringLiteral("VRD Files (*.vrd)"));
        QVERIFY(dialogRequests.back().save);
        QCOMPARE(Find<QLineEdit>(QStringLiteral("txtOpenFile2"))->text(),
                 QStringLiteral("mychart.vrd"));
        QVERIFY(Nav(4)->hasFocus());
        Click(Nav(4));
        QVERIFY(std::filesystem::exists(out + "mychart.vrd"));
        QCOMPARE(host.views.at(0).at(2), out + "mychart.vrd");
    }

    // A world name that is not "name.wrl" asks to be corrected.
    void worldNameNeedsTheWrlExtension_data() {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("corrected");
        QTest::newRow("upper-case extension") << "chart.WRL"
                                              << "chart.wrl";
        QTest::newRow("two dots") << "my.chart.wrl"
                                  << "my.wrl";
    }
    // After the No, the name, the step and the views all stay as they were. On the next Finish,
    // the flow's world name becomes the corrected one, and that file is written and opened.
    void worldNameNeedsTheWrlExtension() {
        QFETCH(QString, typed);
        QFETCH(QString, corrected);
        ColumnChartOnStep7(Example("sales.csv"));
        ToStep(11);
        auto* name = Find<QLineEdit>(QStringLiteral("txtOpenFile3"));
        Type(name, typed);
        prompt.messages.clear();
        prompt.answers = {MsgAnswer::No};
        Click(Nav(4));
        // The question quotes the typed name joined to out, with two spaces between its sentences.
        const QString question = QStringLiteral("The file ") + QString::fromStdString(out) + typed +
                                 QStringLiteral(
                                     " must have a wrl extension.  Do you want to "
                                     "update it?");
        QCOMPARE(Messages(), QStringList{question});
        QCOMPARE(wizard->CurStep(), 11);
        QCOMPARE(name->text(), typed);
        QVERIFY(host.views.empty());

        Click(Nav(4));  // Yes this time
        QCOMPARE(QString::fromStdString(wizard->Flow().NameBox(3)), corrected);
        QVERIFY(std::filesystem::exists(out + corrected.toStdString()));
        QCOMPARE(host.views.size(), std::size_t{1});
        QCOMPARE(host.views[0][0], out + corrected.toStdString());
    }

    // An existing definition is only overwritten on Yes; No writes nothing and stays.
    void existingDefinitionAsksBeforeOverwriting() {
        const std::string existing = temp.Write("charts/sales.vrd", "kept");
        ColumnChartOnStep7(Example("sales.csv"));
        ToStep(11);
        prompt.messages.clear();
        prompt.answers = {MsgAnswer::No};
        Click(Nav(4));
        QCOMPARE(Messages().size(), 1);
        QVERIFY(Messages().at(0).contains(QStringLiteral("sales.vrd")));
        QCOMPARE(wizard->CurStep(), 11);
        QVERIFY(Find<QLineEdit>(QStringLiteral("txtOpenFile2"))->hasFocus());
        QCOMPARE(ReadAll(QString::fromStdString(existing)), QByteArray("kept"));
        QVERIFY(!std::filesystem::exists(out + "sales.wrl"));
        QVERIFY(host.views.empty());
    }

    // A world that cannot be written keeps the wizard on its last step with the names; the
    // message says why.
    void writeFailureKeepsTheLastStep() {
        ColumnChartOnStep7(Example("sales.csv"));
        ToStep(11);
        std::filesystem::create_directories(out + "taken.wrl");  // a folder in the world's way
        Type(Find<QLineEdit>(QStringLiteral("txtOpenFile3")), QStringLiteral("taken.wrl"));
        prompt.messages.clear();
        prompt.answers = {MsgAnswer::Yes};  // overwrite "taken.wrl"?
        Click(Nav(4));
        const QString world = QString::fromStdString(out) + QStringLiteral("taken.wrl");
        QCOMPARE(Messages().last(), QStringLiteral("Could not write to the chart file ") + world +
                                        QStringLiteral("\r\n\r\n") + world +
                                        QStringLiteral(" is a folder."));
        QCOMPARE(wizard->CurStep(), 11);
        QVERIFY(wizard->isVisible());
        QVERIFY(Nav(4)->isEnabled());
        QCOMPARE(Find<QLineEdit>(QStringLiteral("txtOpenFile3"))->text(),
                 QStringLiteral("taken.wrl"));
        QVERIFY(host.views.empty());

        // Another name and Finish again.
        Type(Find<QLineEdit>(QStringLiteral("txtOpenFile3")), QStringLiteral("free.wrl"));
        prompt.answers = {MsgAnswer::Yes};  // overwrite the definition written the first time
        Click(Nav(4));
        QCOMPARE(host.views.size(), std::size_t{1});
        QVERIFY(std::filesystem::exists(out + "free.wrl"));
    }

    // The step buttons: refusals from a chart window, a jump from one, and a jump that stops.
    void stepButtonRefusals_data() {
        QTest::addColumn<QString>("data");
        QTest::addColumn<QString>("message");
        QTest::newRow("world opened by hand")
            << "MANUAL-WRL"
            << "The active window is a VRML file that was manually opened.  The wizard cannot "
               "work with this file.";
        QTest::newRow("no chart window") << ""
                                         << "There is currently no active chart.";
    }
    // With the wizard hidden, a jump to step 5 must only show the row's message and never open the
    // window.
    void stepButtonRefusals() {
        QFETCH(QString, data);
        QFETCH(QString, message);
        Click(Nav(1));  // Cancel on step 0 closes the wizard
        QVERIFY(!wizard->isVisible());
        host.activeData = data.toStdString();
        prompt.messages.clear();
        wizard->ToolbarSetStep(5);
        QCOMPARE(Messages(), QStringList{message});
        QVERIFY(!wizard->isVisible());
    }

    // After a Finish, the host reports that chart's data and definition as active, taken from the
    // view's second and third paths. The jump to Select Chart then opens on step 5 with the column
    // type read back and marks the chart active. Cancel then closes the wizard directly and clears
    // the active mark.
    void selectChartFromAChartWindowThenCancel() {
        // A chart made earlier, shown in a chart window.
        ColumnChartOnStep7(Example("sales.csv"));
        ToStep(11);
        Click(Nav(4));
        QCOMPARE(host.views.size(), std::size_t{1});
        host.activeData = host.views[0][1];
        host.activeDefinition = host.views[0][2];

        wizard->ToolbarSetStep(5);  // "Select Chart"
        QVERIFY(wizard->isVisible());
        QCOMPARE(wizard->CurStep(), 5);
        QCOMPARE(Definition().CurChartType(), int(kColumnChart));
        QVERIFY(wizard->ExitDirectlyOnCancel());
        QCOMPARE(host.activeChanges.back(), true);
        Click(Nav(1));
        QVERIFY(!wizard->isVisible());
        QCOMPARE(host.activeChanges.back(), false);
    }

    // rainfall.prn was read with its blanks as separators, so choosing fixed width leaves no
    // column breaks. A jump to the preview must therefore stop on step 2 with the one message that
    // asks for a break.
    void jumpToThePreviewStopsAtMissingColumnBreaks() {
        dialogAnswer = Example("rainfall.prn");
        Click(Find<QPushButton>(QStringLiteral("cmdOpenFile0")));
        Next();
        QCOMPARE(wizard->CurStep(), 1);
        // The file's blanks were found to separate its fields; the user wants fixed width.
        Click(Find<QAbstractButton>(QStringLiteral("optFixedWidth")));
        prompt.messages.clear();
        wizard->ToolbarSetStep(10);
        QCOMPARE(wizard->CurStep(), 2);
        QCOMPARE(Messages(),
                 QStringList{"You must define at least one column break in the data file"});
    }

    // A definition named alone on the command line finds the data file recorded with it.
    void commandLineDefinitionFindsItsDataFile() {
        const std::string definition = temp.Write("charts/old.vrd", "");
        const QString data = Example("sales.csv");
        RecordDataFile(settings, definition, data.toStdString());
        wizard->InitWizardCmdLine(QString(), QString::fromStdString(definition), false);
        QVERIFY(wizard->isVisible());
        QCOMPARE(Find<QLineEdit>(QStringLiteral("txtOpenFile1"))->text(),
                 QStringLiteral("old.vrd"));
        QCOMPARE(Find<QLineEdit>(QStringLiteral("txtOpenFile0"))->text(),
                 QStringLiteral("sales.csv"));
        QCOMPARE(Find<QLabel>(QStringLiteral("lblCurPath0"))->toolTip(),
                 QFileInfo(data).absolutePath() + QStringLiteral("/"));
        QVERIFY(prompt.messages.empty());
    }

    // A jump from step 7 straight to 10 must draw the preview, whose location matches the view's
    // Tag, and a jump back to 7 must work from there.
    void jumpToThePreviewDrawsIt() {
        ColumnChartOnStep7(Example("sales.csv"));
        wizard->ToolbarSetStep(10);
        QCOMPARE(wizard->CurStep(), 10);
        QCOMPARE(wizard->PreviewFailure(), QString());
        QCOMPARE(wizard->PreviewView()->WorldLocation(), wizard->PreviewView()->Tag());
        wizard->ToolbarSetStep(7);
        QCOMPARE(wizard->CurStep(), 7);
    }
};

// The wizard inside the program's main window: New, Finish into a chart window, and the step
// buttons of the tool bar on the chart windows.
class MainWindowWizardTest : public QObject {
    Q_OBJECT

  private:
    TempFolder temp;
    MemorySettings settings;
    ScriptedPrompt prompt;
    std::unique_ptr<ProgramContext> context;
    // This is built from *context, so cleanup must destroy it before the context.
    std::unique_ptr<frmMain> main;
    std::string out;

    // The wizard is reached through the main window that owns it.
    frmWizard& Wizard() const { return main->Wizard(); }
    template <typename T>
    T* Find(const QString& name) const {
        return FindControl<T>(Wizard(), name);
    }
    void Click(QAbstractButton* button) { QTest::mouseClick(button, Qt::LeftButton); }
    // cmdNav3 is Next and cmdNav4 is Finish, as MakeSalesChart uses them; cmdNav1 cancels.
    void Next() { Click(Find<QPushButton>(QStringLiteral("cmdNav3"))); }
    // The tool bar's step buttons are found by object name anywhere under the main window, and
    // each must be enabled before it is clicked.
    void StepButton(const char* key) {
        auto* button = main->findChild<QAbstractButton*>(QString::fromLatin1(key));
        QVERIFY(button != nullptr);
        QVERIFY(button->isEnabled());
        Click(button);
    }
    QStringList Messages() const { return MessageTexts(prompt); }

    // "New", the sales example as a column chart, on to Finish.
    void MakeSalesChart() {
        main->findChild<QAction*>(QStringLiteral("mnuNewChart"))->trigger();
        QVERIFY(Wizard().isVisible());
        Click(Find<QPushButton>(QStringLiteral("cmdOpenFile0")));
        Next();
        while (Wizard().CurStep() < kFinishStep) {
            if (Wizard().CurStep() == 5) {
                Click(Find<PictureTile>(QStringLiteral("imgChartType1")));
            }
            const int before = Wizard().CurStep();
            Next();
            QVERIFY2(Wizard().CurStep() > before, qPrintable(Messages().join('\n')));
        }
        Click(Find<QPushButton>(QStringLiteral("cmdNav4")));
    }

  private slots:
    // Each test gets a fresh prompt and fresh settings. The context is built before the main
    // window, which is built from it.
    void init() {
        prompt = {};
        settings = {};
        out = temp.Folder() + "charts/";
        context = ContextSavingInto(out, settings, prompt, temp.Folder());
        main = std::make_unique<frmMain>(*context);
        Wizard().SetFileDialog([](QWidget*, const BrowseRequest&) { return Example("sales.csv"); });
        main->show();
        QVERIFY(QTest::qWaitForWindowExposed(main.get()));
        QVERIFY(!Wizard().isVisible());
    }
    // Destruction runs in the reverse order of init: the main window goes before the context it
    // was built from.
    void cleanup() {
        main.reset();
        context.reset();
    }

    // Finish opens the chart window on the world; finishing the same chart again reuses it and
    // shows the world written anew.
    void finishOpensTheChartWindowAndReusesIt() {
        MakeSalesChart();
        QVERIFY(!Wizard().isVisible());
        QCOMPARE(main->ViewCount(), 1);
        frmDocument* view = main->Views().front();
        QCOMPARE(view->Viewer()->WorldLocation(), QString::fromStdString(out + "sales.wrl"));
        view->Viewer()->WaitUntilLoaded();  // read on a worker thread
        QVERIFY(view->Viewer()->Scene().LastError().empty());
        QVERIFY(main->findChild<QAction*>(QStringLiteral("mnuOpenWRL"))->isEnabled());

        QSignalSpy loads(view->Viewer(), &WorldView::WorldLoaded);
        MakeSalesChart();  // both files exist: the two overwrite questions are answered Yes
        QCOMPARE(prompt.messages.size(), std::size_t{2});
        QCOMPARE(main->ViewCount(), 1);
        QCOMPARE(main->Views().front(), view);
        QTRY_VERIFY(loads.count() >= 1);
        QCOMPARE(loads.last().at(0).toBool(), true);
    }

    // "Select Chart" on a chart window opens the wizard on the chart type; Cancel closes it.
    void selectChartOnAChartWindowThenCancel() {
        MakeSalesChart();
        QCOMPARE(main->ViewCount(), 1);
        StepButton("Wizard2");
        QVERIFY(Wizard().isVisible());
        QCOMPARE(Wizard().CurStep(), 5);
        QVERIFY(!Wizard().Flow().Import().Grid(1).cells.empty());
        QVERIFY(!main->Views().front()->isEnabled() ||
                !main->Views().front()->parentWidget()->isEnabled());
        QVERIFY(!main->findChild<QAction*>(QStringLiteral("mnuOpenWRL"))->isEnabled());
        Click(Find<QPushButton>(QStringLiteral("cmdNav1")));
        QVERIFY(!Wizard().isVisible());
        QVERIFY(main->Views().front()->parentWidget()->isEnabled());
        QVERIFY(main->findChild<QAction*>(QStringLiteral("mnuOpenWRL"))->isEnabled());
    }

    // A step button on a world opened by hand, and with no chart window at all.
    void stepButtonsRefuseWithoutAChart() {
        StepButton("Wizard4");
        QCOMPARE(Messages(), QStringList{"There is currently no active chart."});
        QVERIFY(!Wizard().isVisible());

        prompt.messages.clear();
        main->DisplayWorld(QStringLiteral(PLOTVANE_SOURCE_DIR "/tests/app/worlds/surface.wrl"));
        QCOMPARE(main->ViewCount(), 1);
        StepButton("Wizard6");
        QCOMPARE(Messages(), QStringList{"The active window is a VRML file that was manually "
                                         "opened.  The wizard cannot work with this file."});
        QVERIFY(!Wizard().isVisible());
    }
};

// PrepareSurfaceFormat runs before the QApplication exists. Each test object lives in its own
// block, so it is destroyed before the next one runs. The summed failure counts become the exit
// status.
int main(int argc, char** argv) {
    WorldView::PrepareSurfaceFormat();
    QApplication app(argc, argv);
    int failures = 0;
    {
        WizardFinishTest test;
        failures += QTest::qExec(&test, argc, argv);
    }
    {
        MainWindowWizardTest test;
        failures += QTest::qExec(&test, argc, argv);
    }
    return failures;
}

#include "WizardFinishTest.moc"
