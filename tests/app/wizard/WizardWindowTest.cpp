// The wizard window walked through its first seven steps as a user would: the real panels and
// controls, the file dialog and the message boxes answered by test doubles.
#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QSemaphore>
#include <QSignalSpy>
#include <QStyleOptionViewItem>
#include <QTableView>
#include <QTest>
#include <QThread>
#include <QTimer>

#include <algorithm>
#include <atomic>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "app/wizard/PictureTile.h"
#include "app/wizard/WizardHost.h"
#include "app/wizard/frmWizard.h"
#include "controls/columnbreaks/AllignText.h"
#include "controls/datafileview/Tessaro.h"
#include "definition/ChartCatalog.h"
#include "tests/support/WidgetTestSupport.h"
#include "tests/support/WizardWindowFixture.h"
#include "wizard/ProgramContext.h"

using namespace plotvane;
using plotvane::testing::DoubleClick;
using plotvane::testing::WizardWindowFixture;

namespace {

constexpr const char* kSalesCsv =
    "Quarter,North,South,East\r\n"
    "Q1,120,95,140\r\n"
    "Q2,135,102,150\r\n"
    "Q3,150,98,162\r\n"
    "Q4,170,110,175\r\n";

constexpr const char* kTemperaturesTxt =
    "Month\tOslo\tRome\r\n"
    "Jan\t-4.3\t7.5\r\n"
    "Feb\t-4.0\t8.4\r\n"
    "Mar\t-0.2\t10.6\r\n";

// Fields of eight characters: a break after 8 and after 16 characters cuts three columns.
constexpr const char* kRainfallPrn =
    "Month   Bergen  Lima    \r\n"
    "Jan     190.0   1.2     \r\n"
    "Feb     152.0   0.9     \r\n"
    "Mar     170.0   0.7     \r\n";

// The x of the column-break control's tick after `column` characters (no scrolling).
int BreakPixel(int column) {
    return 10 + 8 * (column - 1);
}

// Whether something is drawn in `cell` of a picture of a control.
bool InkIn(const QImage& image, const QRect& cell) {
    for (int y = cell.top(); y <= cell.bottom(); ++y) {
        for (int x = cell.left(); x <= cell.right(); ++x) {
            if (qGray(image.pixel(x, y)) < 128) {
                return true;
            }
        }
    }
    return false;
}

// The lowest pixel row of what is drawn dark in `area` (logical pixels) of a picture: for text
// without descenders, its baseline.
int InkBottom(const QImage& image, const QRect& logical) {
    const qreal ratio = image.devicePixelRatio();
    const QRect area(logical.topLeft() * ratio, logical.size() * ratio);
    int bottom = -1;
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x) {
            if (qGray(image.pixel(x, y)) < 96) {
                bottom = y;
                break;
            }
        }
    }
    return bottom;
}

std::string ManyRows(int rows) {
    std::string text = "Row,Value\r\n";
    for (int r = 1; r <= rows; ++r) {
        text += "R" + std::to_string(r) + "," + std::to_string(r * 3) + "\r\n";
    }
    return text;
}

}  // namespace

class WizardWindowTest : public QObject, WizardWindowFixture {
    Q_OBJECT

  private:
    // Step 0 of a new chart with `name` picked through "Browse".
    void PickDataFile(const std::string& name, const std::string& bytes) {
        dialogAnswer = QString::fromStdString(temp.Write(name, bytes));
        Click(Find<QPushButton>(QStringLiteral("cmdOpenFile0")));
    }

    // Spinner steps on row box `b` (0 first heading, 1 last heading, 2 start row).
    void Spin(int b, int steps) {
        QWidget* box = Find<QWidget>(QStringLiteral("txtRow%1").arg(b));
        box->setFocus();
        for (int i = 0; i < std::abs(steps); ++i) {
            QTest::keyClick(box, steps > 0 ? Qt::Key_Up : Qt::Key_Down);
        }
    }
    // Types `text` over the whole text of row box `b`, then leaves it.
    void TypeRow(int b, const QString& text) {
        QWidget* box = Find<QWidget>(QStringLiteral("txtRow%1").arg(b));
        box->setFocus();
        box->findChild<QLineEdit*>()->selectAll();
        QTest::keyClicks(box, text);
        Find<QWidget>(QStringLiteral("chkSplitData"))->setFocus();
    }
    int GridColumns(int k) const {
        return Find<QTableView>(QStringLiteral("grdPreview%1").arg(k))->model()->columnCount();
    }
    int GridRows(int k) const {
        return Find<QTableView>(QStringLiteral("grdPreview%1").arg(k))->model()->rowCount();
    }
    QString GridHeading(int k, int column) const {
        return Find<QTableView>(QStringLiteral("grdPreview%1").arg(k))
            ->model()
            ->headerData(column, Qt::Horizontal)
            .toString();
    }

  private slots:
    void init() {
        ResetDoubles();
        context = std::make_unique<ProgramContext>(settings, prompt, temp.Folder());
        ShowWizardWindow();
        QVERIFY(QTest::qWaitForWindowExposed(main.get()));
        wizard->InitWizard(true);
    }
    void cleanup() {
        CloseWizardWindow();
        PLOTVANE_VERIFY_NO_LEAKED_WINDOWS();
    }

    void placedOnTheMainWindowAsAFixedFrame() {
        QMdiSubWindow* frame = area->subWindowList().value(0);
        QVERIFY(frame != nullptr);
        QCOMPARE(frame->size(), QSize(frmWizard::kFrameWidth, frmWizard::kFrameHeight));
        QCOMPARE(frame->y(), 13);
        QCOMPARE(frame->x(), (area->viewport()->width() - frmWizard::kFrameWidth) / 2);
        QVERIFY(!(frame->windowFlags() & Qt::WindowMinMaxButtonsHint));
        QCOMPARE(wizard->windowTitle(), QStringLiteral("Plotvane - Step 1 : Select Data File"));
        QCOMPARE(host.activeChanges, std::vector<bool>{true});
        QVERIFY(!Nav(2)->isEnabled());
        QVERIFY(Nav(3)->isEnabled());
        QVERIFY(!Nav(4)->isEnabled());
        QVERIFY(!Find<QWidget>(QStringLiteral("txtOpenFile1"))->isVisible());
    }

    // The wizard fits the main window's area: the designed frame where there is room, smaller
    // where there is not (at 200 % the area holds half as much), its page scrolling then so that
    // every control can be brought into view, and the navigation strip always in view.
    void fitsTheMainWindowsArea_data() {
        QTest::addColumn<QSize>("window");
        QTest::addColumn<bool>("designed");
        QTest::newRow("room for the designed frame") << QSize(900, 650) << true;
        QTest::newRow("a low area") << QSize(800, 380) << false;
        QTest::newRow("a narrow, low area") << QSize(520, 320) << false;
    }
    void fitsTheMainWindowsArea() {
        QFETCH(QSize, window);
        QFETCH(bool, designed);
        main->resize(window);
        QTRY_COMPARE(main->size(), window);

        QMdiSubWindow* frame = area->subWindowList().value(0);
        const QRect room = area->viewport()->rect();
        auto* view = Find<QScrollArea>(QStringLiteral("pageView"));
        PickDataFile("sales.csv", kSalesCsv);
        while (true) {
            const QString where = QStringLiteral("step %1").arg(wizard->CurStep());
            QVERIFY2(room.contains(frame->geometry()), qPrintable(where));
            QCOMPARE(frame->size() == QSize(frmWizard::kFrameWidth, frmWizard::kFrameHeight),
                     designed);
            if (designed) {
                QTRY_VERIFY2(!view->verticalScrollBar()->isVisible() &&
                                 !view->horizontalScrollBar()->isVisible(),
                             qPrintable(where));
            }
            for (int k = 0; k < 5; ++k) {
                const QRect button(Nav(k)->mapTo(area->viewport(), QPoint()), Nav(k)->size());
                QVERIFY2(room.contains(button) && frame->geometry().contains(button),
                         qPrintable(where));
            }
            const QRect shown = view->viewport()->rect();
            for (QWidget* control : view->widget()->findChildren<QWidget*>()) {
                // A list or a grid taller than the view shows what it can and scrolls itself.
                if (!control->isVisible() || (control->focusPolicy() & Qt::TabFocus) == 0 ||
                    control->height() > shown.height() - 4 ||
                    control->width() > shown.width() - 4) {
                    continue;
                }
                const QPoint middle = control->mapTo(view->widget(), control->rect().center());
                view->ensureVisible(middle.x(), middle.y(), control->width() / 2 + 1,
                                    control->height() / 2 + 1);
                const QRect at(control->mapTo(view->viewport(), QPoint()), control->size());
                QVERIFY2(shown.contains(at),
                         qPrintable(where + QLatin1Char(' ') + control->objectName()));
            }
            if (wizard->CurStep() == 9) {
                break;
            }
            if (wizard->CurStep() == 5) {
                Click(Find<PictureTile>(QStringLiteral("imgChartType1")));
            }
            const int before = wizard->CurStep();
            Next();
            QVERIFY(wizard->CurStep() > before);
        }
    }

    // A chart begun from a definition file: both frames, the definition file first in the tab
    // order, and the definition's recorded data file filled in by its "Browse".
    void existingChartStartsWithTheDefinitionFile() {
        const std::string vrd = temp.Write("sales.vrd", "[DATA]\r\n[END]\r\n");
        settings.Set(kAppName, "DataFile", vrd, "/data/sales.csv");
        wizard->InitWizard(false);
        QCOMPARE(wizard->windowTitle(),
                 QStringLiteral("Plotvane - Step 1 : Select Chart Definition File"));
        auto* definitionName = Find<QLineEdit>(QStringLiteral("txtOpenFile1"));
        QVERIFY(definitionName->isVisible());
        QVERIFY(definitionName->hasFocus());
        dialogAnswer = QString::fromStdString(vrd);
        Click(Find<QPushButton>(QStringLiteral("cmdOpenFile1")));
        QCOMPARE(QString::fromStdString(dialogRequests.at(0).filter),
                 QStringLiteral("VRD Files (*.vrd)"));
        QCOMPARE(definitionName->text(), QStringLiteral("sales.vrd"));
        QCOMPARE(Find<QLineEdit>(QStringLiteral("txtOpenFile0"))->text(),
                 QStringLiteral("sales.csv"));
        QCOMPARE(Find<QLabel>(QStringLiteral("lblCurPath0"))->toolTip(), QStringLiteral("/data/"));

        // Tab order: definition name, its Browse, data name, its Browse, then the buttons.
        definitionName->setFocus();
        QStringList order;
        for (int i = 0; i < 5; ++i) {
            order << QApplication::focusWidget()->objectName();
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        }
        QCOMPARE(order, (QStringList{"txtOpenFile1", "cmdOpenFile1", "txtOpenFile0", "cmdOpenFile0",
                                     "cmdNav0"}));

        // A definition file typed in, whole, brings its data file along as well.
        wizard->InitWizard(false);
        definitionName->setFocus();
        QTest::keyClicks(definitionName, QString::fromStdString(vrd));
        QTest::keyClick(definitionName, Qt::Key_Tab);
        QCOMPARE(Find<QLineEdit>(QStringLiteral("txtOpenFile0"))->text(),
                 QStringLiteral("sales.csv"));
    }

    // Step 2a says in one line what was found in the picked file. "Headings name every column"
    // is ticked for a heading with no name for the row names; cleared, the heading's first name
    // heads the row names.
    void stepTwoSaysWhatWasFound() {
        PickDataFile("grid.csv", "Latitude,Longitude,Temp\r\n59.9,10.7,5.5\r\n40.4,-3.7,15.0\r\n");
        Next();
        auto* found = Find<QLabel>(QStringLiteral("lblFound"));
        QVERIFY(found->isVisible());
        QVERIFY(found->wordWrap());
        QCOMPARE(found->text(), QStringLiteral("Found in the file: comma delimiter, heading row 1 "
                                               "naming every column, data from row 2"));
        auto* everyColumn = Find<QCheckBox>(QStringLiteral("chkHeadingsNameEveryColumn"));
        QVERIFY(everyColumn->isChecked());
        Next();
        QCOMPARE(GridHeading(0, 0), QStringLiteral("Latitude"));
        Back();
        Click(everyColumn);
        Next();
        QCOMPARE(GridHeading(0, 0), QStringLiteral("Longitude"));
        QCOMPARE(GridHeading(0, 2), QStringLiteral("Column 3"));
    }

    // "&Other:" opens its one-character box; a character typed there splits the preview.
    void otherDelimiterSplitsThePreview() {
        PickDataFile("sales.txt", "Quarter;North;South\r\nQ1;120;95\r\nQ2;135;102\r\n");
        Next();
        Next();
        QCOMPARE(wizard->CurStep(), 3);
        // The semicolon found in the file, cleared by the user.
        auto* semicolon = Find<QCheckBox>(QStringLiteral("chkDelimiter1"));
        QVERIFY(semicolon->isChecked());
        QCOMPARE(GridColumns(0), 2);
        Click(semicolon);
        QCOMPARE(GridColumns(0), 1);
        auto* other = Find<QLineEdit>(QStringLiteral("txtOther"));
        QVERIFY(!other->isEnabled());
        Click(Find<QCheckBox>(QStringLiteral("chkDelimiter4")));
        QVERIFY(other->isEnabled());
        QVERIFY(other->hasFocus());
        QTest::keyClicks(other, ";;");
        QCOMPARE(other->text(), QStringLiteral(";"));
        QCOMPARE(GridColumns(0), 2);
        QCOMPARE(GridHeading(0, 1), QStringLiteral("South"));
        Click(Find<QCheckBox>(QStringLiteral("chkDelimiter4")));
        QVERIFY(!other->isEnabled());
        QCOMPARE(other->text(), QString());
        QCOMPARE(GridColumns(0), 1);
    }

    // A delimited file from "Browse" to the chart option, a row of cases per kind of file.
    void walkDelimitedFileToTheChartOption_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("bytes");
        QTest::addColumn<int>("delimiter");  // the box the file type ticks
        QTest::addColumn<QStringList>("headings");
        QTest::addColumn<int>("rows");
        QTest::newRow("csv with a heading row")
            << "sales.csv" << kSalesCsv << 0 << QStringList{"North", "South", "East"} << 4;
        QTest::newRow("tab-delimited txt")
            << "temperatures.txt" << kTemperaturesTxt << 2 << QStringList{"Oslo", "Rome"} << 3;
    }
    void walkDelimitedFileToTheChartOption() {
        QFETCH(QString, name);
        QFETCH(QString, bytes);
        QFETCH(int, delimiter);
        QFETCH(QStringList, headings);
        QFETCH(int, rows);

        PickDataFile(name.toStdString(), bytes.toStdString());
        QCOMPARE(Find<QLineEdit>(QStringLiteral("txtOpenFile0"))->text(), name);
        QCOMPARE(Find<QLabel>(QStringLiteral("lblCurPath0"))->toolTip(),
                 QString::fromStdString(temp.Folder()));
        QCOMPARE(QString::fromStdString(dialogRequests.at(0).filter),
                 QStringLiteral("Text Files (*.txt);;CSV Files (*.csv);;Ascii Files (*.asc);;"
                                "PRN Files (Excel) (*.prn)"));
        QVERIFY(Nav(3)->hasFocus());

        Next();
        QCOMPARE(wizard->CurStep(), 1);
        QCOMPARE(wizard->windowTitle(),
                 QStringLiteral("Plotvane Wizard - Step 2a : Select Data Type"));
        auto* view = Find<Tessaro>(QStringLiteral("txtFile"));
        QVERIFY(view->Text().startsWith(bytes.left(10)));
        QVERIFY(Find<QRadioButton>(QStringLiteral("optDelimited"))->isChecked());
        // The heading row found in the file.
        QCOMPARE(view->FirstColumnLine(), 1);
        QCOMPARE(view->LastColumnLine(), 1);
        QCOMPARE(view->StartDataLine(), 2);
        QCOMPARE(view->LineColor(1), QColor(Qt::red));

        Next();  // the delimited layout skips the column breaks
        QCOMPARE(wizard->CurStep(), 3);
        QVERIFY(Find<QCheckBox>(QStringLiteral("chkDelimiter%1").arg(delimiter))->isChecked());
        QCOMPARE(GridColumns(0), headings.size());
        for (int c = 0; c < headings.size(); ++c) {
            QCOMPARE(GridHeading(0, c), headings[c]);
        }
        QCOMPARE(GridRows(0), rows);

        Next();
        QCOMPARE(wizard->CurStep(), 4);
        QVERIFY(Find<QRadioButton>(QStringLiteral("optDataSeries1"))->isChecked());
        QCOMPARE(GridColumns(1), headings.size());

        Next();
        QCOMPARE(wizard->CurStep(), 5);
        auto* column = Find<PictureTile>(QStringLiteral("imgChartType1"));
        Click(column);
        QVERIFY(column->isChecked());
        QCOMPARE(Definition().CurChartType(), int(kColumnChart));
        QCOMPARE(Find<QLabel>(QStringLiteral("lblTypeDescription"))->text(),
                 QStringLiteral("Displays the data in a three dimensional column layout"));

        Next();
        QCOMPARE(wizard->CurStep(), 6);
        QCOMPARE(wizard->windowTitle(),
                 QStringLiteral("Plotvane Wizard - Step 3b : Select Chart Options"));
        auto* simple = Find<PictureTile>(QStringLiteral("imgChartOption0"));
        QCOMPARE(simple->text(), QStringLiteral("Simple"));
        QVERIFY(simple->isChecked());
        auto* glow = Find<PictureTile>(QStringLiteral("imgChartOption6"));  // lower band
        QCOMPARE(glow->text(), QStringLiteral("Glow"));
        Click(glow);
        QCOMPARE(Definition().CurSubChartType(), 2);
        QCOMPARE(Find<QLabel>(QStringLiteral("lblOptionDescription"))->text(),
                 QStringLiteral("Column chart with second set of data mapped to column glow"));
        QVERIFY(!Find<PictureTile>(QStringLiteral("imgChartOption4"))->isVisible());
        QVERIFY(prompt.messages.empty());
    }

    void fixedWidthBreaksAreClickedOnTheControl() {
        PickDataFile("rainfall.prn", kRainfallPrn);
        Next();
        // Blanks between the fields were found; the user reads the file in fixed-width columns.
        QVERIFY(Find<QRadioButton>(QStringLiteral("optDelimited"))->isChecked());
        Click(Find<QRadioButton>(QStringLiteral("optFixedWidth")));
        Next();
        QCOMPARE(wizard->CurStep(), 2);
        auto* control = Find<AllignText>(QStringLiteral("txtFixedWidth"));
        QVERIFY(control->Text().startsWith(QStringLiteral("Month   Bergen")));

        // Without a break the step refuses.
        Next();
        QCOMPARE(wizard->CurStep(), 2);
        QCOMPARE(Messages(),
                 QStringList{"You must define at least one column break in the data file"});

        for (int column : {8, 12, 16}) {
            QTest::mouseClick(control, Qt::LeftButton, {}, QPoint(BreakPixel(column), 40));
        }
        DoubleClick(control, QPoint(BreakPixel(12), 40));
        QCOMPARE(Definition().import.columnBreaks, (std::vector<int>{8, 16}));

        Next();  // the fixed-width layout goes on to the data preview
        QCOMPARE(wizard->CurStep(), 4);
        QCOMPARE(GridColumns(1), 2);
        QCOMPARE(GridHeading(1, 0).trimmed(), QStringLiteral("Bergen"));
        QCOMPARE(GridRows(1), 3);

        // Back from the preview returns to the column breaks, which the control still shows.
        Back();
        QCOMPARE(wizard->CurStep(), 2);
        QCOMPARE(control->NumColumnDividers(), 2);
    }

    // Step 2a shows the file whole: the first line's last character and the last line are in
    // view clear of the scroll bars, or the bar that reaches them can be used. Lines as wide and
    // as many as the view holds, and a few either side of that.
    void dataFileViewShowsEveryLineWhole() {
        PickDataFile("probe.csv", kSalesCsv);
        Next();
        const QSize view = Find<Tessaro>(QStringLiteral("txtFile"))->size();
        const int columns = view.width() / 8;
        const int rows = (view.height() - 15) / 15;
        for (int extra = -4; extra <= 1; ++extra) {
            Click(Nav(1));  // Cancel: step 0 again
            const int length = columns + extra;
            const int lines = rows + extra;
            std::string text = std::string(static_cast<std::size_t>(length - 1), '.') + "M\r\n";
            for (int line = 2; line <= lines; ++line) {
                text += "M.\r\n";
            }
            PickDataFile("wide.csv", text);
            Next();
            auto* control = Find<Tessaro>(QStringLiteral("txtFile"));
            auto* across = control->findChild<QScrollBar*>(QStringLiteral("HScroll1"));
            auto* down = control->findChild<QScrollBar*>(QStringLiteral("VScroll1"));
            const QString which = QStringLiteral("%1 characters, %2 lines").arg(length).arg(lines);

            // As far right as the bar goes: the first line's last character.
            if (across->isEnabled()) {
                across->setValue(across->maximum());
            }
            const int x = 2 + 8 * (length - 1 - across->value());
            QVERIFY2(x + 8 <= down->x(), qPrintable(which));
            QVERIFY2(InkIn(control->grab().toImage(), QRect(x, 15, 8, 15)), qPrintable(which));

            // As far down as the bar goes: the last line.
            across->setValue(0);
            if (down->isEnabled()) {
                down->setValue(down->maximum());
            }
            const int y = 15 + 15 * (lines - 1 - down->value());
            QVERIFY2(y + 15 <= across->y(), qPrintable(which));
            QVERIFY2(InkIn(control->grab().toImage(), QRect(2, y, 8, 15)), qPrintable(which));
        }
    }

    // The preview grids show every number whole, and each row's heading level with its cells.
    void previewGridsShowNumbersWholeAndLevel() {
        PickDataFile("big.csv",
                     "Site,Visitors,Share\r\nNorth,234081,0.5\r\nSouth,198000,0.25\r\n"
                     "East,100001,1\r\n");
        Next();
        Next();
        QCOMPARE(wizard->CurStep(), 3);
        Next();
        QCOMPARE(wizard->CurStep(), 4);
        for (int k : {1, 0}) {
            if (k == 0) {
                Back();
            }
            auto* grid = Find<QTableView>(QStringLiteral("grdPreview%1").arg(k));
            QAbstractItemModel* model = grid->model();
            QCOMPARE(model->index(0, 0).data().toString(), QStringLiteral("234081.0"));
            // A cell draws its text in its column less the grid line.
            QStyleOptionViewItem option;
            option.initFrom(grid);
            for (int row = 0; row < model->rowCount(); ++row) {
                for (int column = 0; column < model->columnCount(); ++column) {
                    const QModelIndex cell = model->index(row, column);
                    QVERIFY2(grid->itemDelegate()->sizeHint(option, cell).width() <
                                 grid->columnWidth(column),
                             qPrintable(cell.data().toString()));
                }
            }
            // The baselines of row 1's heading and of its first cell.
            const QImage picture = grid->grab().toImage();
            const QRect heading(grid->verticalHeader()->x() + 3,
                                grid->viewport()->y() + grid->rowViewportPosition(0),
                                grid->verticalHeader()->width() - 6, grid->rowHeight(0));
            const QRect first = grid->visualRect(model->index(0, 0))
                                    .translated(grid->viewport()->pos())
                                    .adjusted(3, 0, -3, 0);
            QVERIFY(InkBottom(picture, heading) > 0);
            QCOMPARE(InkBottom(picture, heading), InkBottom(picture, first));
        }
    }

    void refusalsStayOnTheirStepWithTheirMessage() {
        // A missing data file.
        Find<QLineEdit>(QStringLiteral("txtOpenFile0"))->setFocus();
        QTest::keyClicks(Find<QLineEdit>(QStringLiteral("txtOpenFile0")), "missing.csv");
        Next();
        QCOMPARE(wizard->CurStep(), 0);
        QCOMPARE(Messages().size(), 1);
        QVERIFY(Messages().at(0).endsWith(QStringLiteral("missing.csv does not exist")));
        QVERIFY(Find<QLineEdit>(QStringLiteral("txtOpenFile0"))->hasFocus());

        // The start row inside the headings, typed by hand.
        PickDataFile("sales.csv", kSalesCsv);
        Next();
        TypeRow(0, QStringLiteral("2"));
        TypeRow(1, QStringLiteral("3"));
        TypeRow(2, QStringLiteral("13"));
        QCOMPARE(Definition().import.startRow, 13);
        TypeRow(2, QStringLiteral("3"));
        QCOMPARE(Definition().import.startRow, 3);
        prompt.messages.clear();
        Next();
        QCOMPARE(wizard->CurStep(), 1);
        QCOMPARE(Messages(), QStringList{"The starting row for data import must be greater "
                                         "than the last row of headers"});

        // A key the row box refuses is dropped with its message.
        prompt.messages.clear();
        TypeRow(0, QStringLiteral("."));
        QCOMPARE(Messages(), QStringList{"Only integer data is allowed."});
        QCOMPARE(Definition().import.headingFirst, 2);
    }

    void splitNeedsFourRows_data() {
        QTest::addColumn<int>("rows");
        QTest::addColumn<bool>("split");
        QTest::addColumn<int>("shown");
        QTest::newRow("three rows stay whole") << 3 << false << 3;
        QTest::newRow("four rows split in two") << 4 << true << 2;
    }
    void splitNeedsFourRows() {
        QFETCH(int, rows);
        QFETCH(bool, split);
        QFETCH(int, shown);
        PickDataFile("rows.csv", ManyRows(rows));
        Next();
        Click(Find<QCheckBox>(QStringLiteral("chkSplitData")));
        QVERIFY(Definition().import.splitData);
        Next();
        QCOMPARE(wizard->CurStep(), 3);
        QCOMPARE(Messages(), split ? QStringList{}
                                   : QStringList{"You must have at least four rows of data to "
                                                 "split the file."});
        Back();
        QCOMPARE(Find<QCheckBox>(QStringLiteral("chkSplitData"))->isChecked(), split);
        Next();
        QCOMPARE(GridRows(0), shown);
    }

    // Reading the data file, building the preview and writing the chart run off the window's
    // thread: while they run the window answers (a timer fires), shows the busy pointer and
    // takes no second Next or Finish.
    void longWorkLeavesTheWindowAnswering_data() {
        QTest::addColumn<int>("from");    // the step the button is pressed on
        QTest::addColumn<int>("button");  // 3 "Next >", 4 "Finish"
        QTest::addColumn<int>("to");      // the step the wizard stands on afterwards
        QTest::newRow("reading the data file") << 1 << 3 << 3;
        QTest::newRow("building the preview") << 9 << 3 << 10;
        QTest::newRow("writing the chart") << 11 << 4 << 11;
    }
    void longWorkLeavesTheWindowAnswering() {
        QFETCH(int, from);
        QFETCH(int, button);
        QFETCH(int, to);
        context->options.SetSaveDirectory(temp.Folder());
        context->options.SetChartOutputDirectory(temp.Folder());
        context->options.SetWorkingDirectory(temp.Folder());
        PickDataFile("answering.csv", kSalesCsv);
        Next();
        Spin(0, 1);
        while (wizard->CurStep() < from) {
            if (wizard->CurStep() == 5) {
                Click(Find<PictureTile>(QStringLiteral("imgChartType1")));
            }
            Next();
        }
        QCOMPARE(wizard->CurStep(), from);

        // The work waits until the window has answered a timer; the timer presses the button
        // once more.
        const std::function<void(const std::function<void()>&)> run = context->runLong;
        QVERIFY(run);
        QSemaphore answered;
        std::atomic<bool> answeredInTime = false;
        std::atomic<bool> offTheWindowsThread = false;
        context->runLong = [&](const std::function<void()>& work) {
            run([&] {
                offTheWindowsThread = QThread::currentThread() != qApp->thread();
                answeredInTime = answered.tryAcquire(1, 10000);
                work();
            });
        };
        bool busy = false;
        QTimer::singleShot(0, wizard, [&] {
            busy = QApplication::overrideCursor() != nullptr &&
                   QApplication::overrideCursor()->shape() == Qt::WaitCursor;
            Click(Nav(button));
            answered.release();
        });
        Click(Nav(button));
        context->runLong = run;

        QVERIFY(answeredInTime);
        QVERIFY(offTheWindowsThread);
        QVERIFY(busy);
        QCOMPARE(QApplication::overrideCursor(), nullptr);
        if (button == 4) {
            QCOMPARE(host.views.size(), std::size_t{1});
            QVERIFY(!wizard->isVisible());
        } else {
            QCOMPARE(wizard->CurStep(), to);
            QVERIFY(Nav(button)->isEnabled());
        }
        QVERIFY(prompt.messages.empty());
    }

    void recordLimitQuestionRefusesOnNo() {
        PickDataFile("many.csv", ManyRows(25));
        Next();
        for (int step = 3; step <= 5; ++step) {
            Next();
        }
        QCOMPARE(wizard->CurStep(), 5);
        Click(Find<PictureTile>(QStringLiteral("imgChartType1")));
        prompt.answers.push_back(MsgAnswer::No);
        Next();
        QCOMPARE(wizard->CurStep(), 5);
        QCOMPARE(Messages(), QStringList{"Warning : Column charts are usually best when created "
                                         "with 20 or fewer data records.\r\nYou have 25 "
                                         "records.  Do you want to continue?"});
        Next();  // Yes this time
        QCOMPARE(wizard->CurStep(), 6);
    }

    void cancelOnTheDelimiterStepStartsOver() {
        PickDataFile("sales.csv", kSalesCsv);
        Next();
        Next();
        QCOMPARE(wizard->CurStep(), 3);
        Click(Nav(1));
        QCOMPARE(wizard->CurStep(), 0);
        QCOMPARE(Find<QLineEdit>(QStringLiteral("txtOpenFile0"))->text(), QString());
        QCOMPARE(Find<QLabel>(QStringLiteral("lblCurPath0"))->toolTip(),
                 QString::fromStdString(temp.Folder()));
        QVERIFY(wizard->Flow().Session().IsNewChart());
        QCOMPARE(host.activeChanges, std::vector<bool>{true});

        // Escape is Cancel too; on step 0 it closes the wizard.
        QSignalSpy closed(wizard, &frmWizard::wizardClosed);
        Find<QLineEdit>(QStringLiteral("txtOpenFile0"))->setFocus();
        QTest::keyClick(Find<QLineEdit>(QStringLiteral("txtOpenFile0")), Qt::Key_Escape);
        QCOMPARE(closed.count(), 1);
        QCOMPARE(host.activeChanges, (std::vector<bool>{true, false}));
        QVERIFY(!wizard->Flow().IsWizardActive());
    }

    // "&Close" of the main window closes the wizard's child window: the wizard becomes
    // inactive and stays loaded, ready for the next chart.
    void closingTheChildWindowKeepsTheWizardLoaded() {
        PickDataFile("sales.csv", kSalesCsv);
        Next();
        QSignalSpy closed(wizard, &frmWizard::wizardClosed);
        area->setActiveSubWindow(area->subWindowList().value(0));
        area->closeActiveSubWindow();
        QCOMPARE(closed.count(), 1);
        QCOMPARE(host.activeChanges, (std::vector<bool>{true, false}));
        QCOMPARE(area->subWindowList().size(), 1);
        QVERIFY(!wizard->isVisible());
        wizard->InitWizard(true);
        QVERIFY(wizard->isVisible());
        QCOMPARE(wizard->CurStep(), 0);
        QCOMPARE(host.activeChanges, (std::vector<bool>{true, false, true}));
    }

    // While code sets the controls the marked handlers do nothing.
    void manualSetFlagHoldsTheHandlersOff() {
        PickDataFile("sales.csv", kSalesCsv);
        Next();
        wizard->SetManualSetFlag(true);
        Click(Find<QCheckBox>(QStringLiteral("chkSplitData")));
        Click(Find<QRadioButton>(QStringLiteral("optFixedWidth")));
        QVERIFY(!Definition().import.splitData);
        QVERIFY(Definition().import.Delimited());
        wizard->SetManualSetFlag(false);
        auto* split = Find<QCheckBox>(QStringLiteral("chkSplitData"));
        Click(split);
        QCOMPARE(Definition().import.splitData, split->isChecked());
    }

    void backFromTheChartTypeKeepsTheOrientation() {
        PickDataFile("sales.csv", kSalesCsv);
        Next();
        Next();
        Next();
        QCOMPARE(wizard->CurStep(), 4);
        Click(Find<QRadioButton>(QStringLiteral("optDataSeries0")));
        QCOMPARE(Definition().ChartOrientation(), 0);
        QCOMPARE(GridColumns(1), 4);  // the four quarters across
        Next();
        QCOMPARE(wizard->CurStep(), 5);
        Back();
        QCOMPARE(wizard->CurStep(), 4);
        QVERIFY(Find<QRadioButton>(QStringLiteral("optDataSeries0"))->isChecked());
        QCOMPARE(GridColumns(1), 4);
        QCOMPARE(GridHeading(1, 0), QStringLiteral("Q1"));
    }

    void splitTypeOnUnsplitData_data() {
        QTest::addColumn<int>("rows");
        QTest::addColumn<int>("answer");  // MsgAnswer to the split question
        QTest::addColumn<QString>("message");
        QTest::addColumn<int>("type");  // the type afterwards
        QTest::newRow("three rows")
            << 3 << int(MsgAnswer::Ok)
            << "Your data must contain at least four rows to choose this chart type."
            << int(kColumnChart);
        QTest::newRow("No keeps the type")
            << 6 << int(MsgAnswer::No)
            << "The data must be split to choose this chart.\r\nWould you like to split the "
               "data now?"
            << int(kColumnChart);
        QTest::newRow("Yes splits")
            << 6 << int(MsgAnswer::Yes)
            << "The data must be split to choose this chart.\r\nWould you like to split the "
               "data now?"
            << int(kDualSurfaceChart);
    }
    void splitTypeOnUnsplitData() {
        QFETCH(int, rows);
        QFETCH(int, answer);
        QFETCH(QString, message);
        QFETCH(int, type);
        PickDataFile("rows.csv", ManyRows(rows));
        Next();
        for (int step = 3; step <= 5; ++step) {
            Next();
        }
        Click(Find<PictureTile>(QStringLiteral("imgChartType1")));
        prompt.messages.clear();
        prompt.answers.push_back(static_cast<MsgAnswer>(answer));
        Click(Find<PictureTile>(QStringLiteral("imgChartType9")));
        QCOMPARE(Messages(), QStringList{message});
        QCOMPARE(Definition().CurChartType(), type);
        QCOMPARE(Find<PictureTile>(QStringLiteral("imgChartType9"))->isChecked(),
                 type == kDualSurfaceChart);
        QCOMPARE(Find<PictureTile>(QStringLiteral("imgChartType1"))->isChecked(),
                 type == kColumnChart);
    }

    void doubleClickOnAPictureGoesOn() {
        PickDataFile("sales.csv", kSalesCsv);
        Next();
        for (int step = 3; step <= 5; ++step) {
            Next();
        }
        DoubleClick(Find<PictureTile>(QStringLiteral("imgChartType3")), QPoint(40, 30));
        QCOMPARE(Definition().CurChartType(), int(kRibbonChart));
        QCOMPARE(wizard->CurStep(), 6);
        QCOMPARE(Find<PictureTile>(QStringLiteral("imgChartOption3"))->text(),
                 QStringLiteral("Both Grids"));
        QVERIFY(!Find<QLabel>(QStringLiteral("lblBand1"))->isVisible());
        QVERIFY(!Find<QWidget>(QStringLiteral("imgChartOption5"))->isVisible());
        DoubleClick(Find<PictureTile>(QStringLiteral("imgChartOption1")), QPoint(40, 30));
        QCOMPARE(Definition().CurSubChartType(), 1);
        QCOMPARE(wizard->CurStep(), 7);
    }

    // Help and F1 name the manual page of the step shown.
    void helpOpensThePageOfTheStep() {
        QSignalSpy help(wizard, &frmWizard::helpRequested);
        Click(Nav(0));
        PickDataFile("sales.csv", kSalesCsv);
        Next();
        Find<QWidget>(QStringLiteral("optDelimited"))->setFocus();
        QTest::keyClick(Find<QWidget>(QStringLiteral("optDelimited")), Qt::Key_F1);
        QCOMPARE(help.count(), 2);
        QCOMPARE(help.at(0).at(0).toString(), QStringLiteral("wizard-step-0.html"));
        QCOMPARE(help.at(1).at(0).toString(), QStringLiteral("wizard-step-1.html"));
    }

    // An access key pressed in the wizard goes to the wizard's enabled control on the shown
    // step; only keys the wizard does not use reach the main window's menu.
    void accessKeysOfTheWizardWinOverTheMainMenu() {
        QMenu* file = main->menuBar()->addMenu(QStringLiteral("&File"));
        QAction* fileKey = main->addAction(QStringLiteral("File menu"));
        fileKey->setShortcut(QKeySequence(Qt::ALT | Qt::Key_F));
        QSignalSpy menuKey(fileKey, &QAction::triggered);
        Q_UNUSED(file);

        QWidget* nameBox = Find<QWidget>(QStringLiteral("txtOpenFile0"));
        nameBox->setFocus();
        QTest::keyClick(nameBox, Qt::Key_F, Qt::AltModifier);  // Finish is disabled on step 0
        QCOMPARE(menuKey.count(), 1);

        PickDataFile("sales.csv", kSalesCsv);
        QTest::keyClick(Nav(3), Qt::Key_N, Qt::AltModifier);
        QCOMPARE(wizard->CurStep(), 1);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_F, Qt::AltModifier);
        QCOMPARE(menuKey.count(), 1);
        QCOMPARE(QApplication::focusWidget()->objectName(), QStringLiteral("txtRow0"));
        // The key goes to its control, and types nothing into the box it was pressed in.
        const QString rowText = Find<QAbstractSpinBox>(QStringLiteral("txtRow0"))->text();
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_W, Qt::AltModifier);
        QVERIFY(Find<QRadioButton>(QStringLiteral("optFixedWidth"))->isChecked());
        QCOMPARE(Find<QAbstractSpinBox>(QStringLiteral("txtRow0"))->text(), rowText);
        QVERIFY(!Definition().import.Delimited());
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_B, Qt::AltModifier);
        QCOMPARE(wizard->CurStep(), 0);
    }

    // On every step the access keys of the enabled controls in view are distinct, and every control
    // that takes the focus has a name a screen reader can say.
    void everyStepHasDistinctKeysAndNamedControls() {
        PickDataFile("sales.csv", kSalesCsv);
        CheckKeysAndNames();
        Next();
        CheckKeysAndNames();
        Click(Find<QRadioButton>(QStringLiteral("optFixedWidth")));
        Next();
        QCOMPARE(wizard->CurStep(), 2);
        CheckKeysAndNames();
        Back();
        Click(Find<QRadioButton>(QStringLiteral("optDelimited")));
        for (int step : {3, 4, 5, 6}) {
            Next();
            QCOMPARE(wizard->CurStep(), step);
            CheckKeysAndNames();
        }
    }

  private:
    void CheckKeysAndNames() {
        const int step = wizard->CurStep();
        std::map<QString, QString> keys;
        auto note = [&](const QString& text) {
            const QKeySequence key = QKeySequence::mnemonic(text);
            if (key.isEmpty()) {
                return;
            }
            const QString name = key.toString();
            QVERIFY2(keys.count(name) == 0, qPrintable(QStringLiteral("step %1: %2 on %3 and %4")
                                                           .arg(step)
                                                           .arg(name, keys[name], text)));
            keys[name] = text;
        };
        for (QAbstractButton* button : wizard->findChildren<QAbstractButton*>()) {
            if (button->isVisible() && button->isEnabled()) {
                note(button->text());
            }
        }
        for (QLabel* label : wizard->findChildren<QLabel*>()) {
            if (label->isVisible() && label->buddy() != nullptr && label->buddy()->isEnabled()) {
                note(label->text());
            }
        }
        for (QWidget* widget : wizard->findChildren<QWidget*>()) {
            QWidget* parent = widget->parentWidget();
            const bool inner = qobject_cast<QAbstractSpinBox*>(parent) != nullptr ||
                               qobject_cast<QComboBox*>(parent) != nullptr;
            if (!widget->isVisible() || !widget->isEnabled() || inner ||
                (widget->focusPolicy() & Qt::TabFocus) == 0) {
                continue;
            }
            auto* button = qobject_cast<QAbstractButton*>(widget);
            const bool named = !widget->accessibleName().isEmpty() ||
                               (button != nullptr && !button->text().isEmpty());
            QVERIFY2(named,
                     qPrintable(QStringLiteral("step %1: %2 (%3) has no name")
                                    .arg(step)
                                    .arg(widget->objectName(), widget->metaObject()->className())));
        }
    }
};

QTEST_MAIN(WizardWindowTest)
#include "WizardWindowTest.moc"
