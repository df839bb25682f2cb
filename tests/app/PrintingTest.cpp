// Printing, the print preview, copying and saving pictures of chart windows, driven through the
// main window's menus; the pages are turned into pictures with pdftoppm and looked at. Needs an
// X server (xvfb-run) for the viewer.
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QImageReader>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMimeData>
#include <QPageLayout>
#include <QPageSize>
#include <QPrintDialog>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QScreen>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <memory>
#include <optional>

#include "app/PrintCommands.h"
#include "app/frmDocument.h"
#include "app/frmMain.h"
#include "app/frmSavePicture.h"
#include "app/wizard/frmWizard.h"
#include "tests/support/ScriptedPrompt.h"
#include "tests/viewer/PictureProbe.h"
#include "viewer/WorldView.h"
#include "wizard/ProgramContext.h"

namespace plotvane {

using testing::CountPixels;
using testing::kBlue;
using testing::kRed;

namespace {

// The legend panel's edge.
const QColor kSplitterGreen(172, 236, 179);

// The program-wide objects and a main window on a settings store held in memory.
struct Program {
    // Members are built in the order they are declared, so store and prompt exist before context
    // takes them, and context exists before window; reordering the fields would hand the
    // constructors objects not yet built.
    Program() : context(store, prompt, QDir::tempPath().toStdString()), window(context) {
        window.show();
    }

    // Looks the action up by object name among the window's children; a name with no match gives
    // nullptr, and the tests trigger the result straight away.
    QAction* Action(const char* name) {
        return window.findChild<QAction*>(QString::fromUtf8(name));
    }
    // The world path goes in as both the first and the third argument of AddNewView, with
    // "MANUAL-WRL" between them; the newly opened chart window is taken as the last entry of
    // Views().
    frmDocument* Open(const QString& world) {
        const std::string path = world.toStdString();
        window.AddNewView(path, "MANUAL-WRL", path);
        return window.Views().back();
    }
    PrintCommands& Printing() { return window.Printing(); }

    testing::MemorySettings store;
    testing::ScriptedPrompt prompt;
    ProgramContext context;
    frmMain window;
};

// A PDF file at 600 dots per inch on letter paper without margins: printer pixel (x, y) is x/600
// inch from the paper's left edge.
void PrintToPdf(QPrinter& printer, const QString& path) {
    // Letter paper is 8.5 × 11 inches, so at 600 dots per inch the page is 5100 × 6600 printer
    // pixels; with zero margins the printable area starts at the paper's corner, which the
    // expected positions in the print test rely on.
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(path);
    printer.setResolution(600);
    printer.setPageLayout(
        QPageLayout(QPageSize(QPageSize::Letter), QPageLayout::Portrait, QMarginsF(0, 0, 0, 0)));
}

// The pages of a PDF file as pictures of `dpi` dots per inch.
QList<QImage> PdfPages(const QString& pdf, int dpi) {
    // The folder and the PNG files in it are removed when the function returns, after each page
    // has been loaded into memory; if pdftoppm cannot run, the list comes back empty.
    QTemporaryDir folder;
    QProcess::execute(QStringLiteral("pdftoppm"),
                      {QStringLiteral("-r"), QString::number(dpi), QStringLiteral("-png"), pdf,
                       folder.filePath(QStringLiteral("page"))});
    QList<QImage> pages;
    for (const QString& name :
         QDir(folder.path()).entryList({QStringLiteral("page*.png")}, QDir::Files, QDir::Name)) {
        // pdftoppm numbers its files after the given prefix, and sorting by name keeps them in
        // page order for the few pages printed here; RGB32 makes pixel reads give comparable
        // colours.
        pages << QImage(folder.filePath(name)).convertToFormat(QImage::Format_RGB32);
    }
    return pages;
}

// Where a word stands on the first page, in points from the top left corner (pdftotext -bbox).
QRectF WordBox(const QString& pdf, const QString& word) {
    // pdftotext writes HTML with one word element per word and its box in points; "-l 1" stops
    // after the first page and "-" sends it to stdout, which is read once the process has
    // finished.
    QProcess process;
    process.start(QStringLiteral("pdftotext"), {QStringLiteral("-bbox"), QStringLiteral("-l"),
                                                QStringLiteral("1"), pdf, QStringLiteral("-")});
    process.waitForFinished();
    const QString html = QString::fromUtf8(process.readAllStandardOutput());
    // The pattern matches the first word element whose text is exactly `word` (escaped for the
    // regular expression) and captures its four coordinates; no match gives a null rectangle,
    // which callers test with isNull.
    const QRegularExpression pattern(
        QStringLiteral("xMin=\"([\\d.]+)\" yMin=\"([\\d.]+)\" xMax=\"([\\d.]+)\" "
                       "yMax=\"([\\d.]+)\">%1</word>")
            .arg(QRegularExpression::escape(word)));
    const QRegularExpressionMatch m = pattern.match(html);
    if (!m.hasMatch()) {
        return {};
    }
    return QRectF(QPointF(m.captured(1).toDouble(), m.captured(2).toDouble()),
                  QPointF(m.captured(3).toDouble(), m.captured(4).toDouble()));
}

// The smallest rectangle holding every pixel that is not white, within `area`.
QRect InkBounds(const QImage& image, const QRect& area) {
    // A null QRect united with a one-pixel rectangle becomes that rectangle, so bounds stays null
    // when no pixel counts as ink.
    QRect bounds;
    // Clipping to the image keeps pixel() inside the picture even when `area` reaches past the
    // page's edge.
    const QRect rect = area.intersected(image.rect());
    for (int y = rect.top(); y <= rect.bottom(); ++y) {
        for (int x = rect.left(); x <= rect.right(); ++x) {
            const QRgb pixel = image.pixel(x, y);
            // Any channel under 245 counts as ink: (250, 250, 240) counts through its blue, while
            // a page white of (255, 255, 255) does not.
            if (qRed(pixel) < 245 || qGreen(pixel) < 245 || qBlue(pixel) < 245) {
                bounds |= QRect(x, y, 1, 1);
            }
        }
    }
    return bounds;
}

// The share of pixels whose colour differs by more than a little between two pictures of one
// size (drawing the view on and off the screen may differ in the odd edge pixel).
double DifferentShare(const QImage& a, const QImage& b) {
    // The loop runs over the left picture's size, so both pictures must have the same size;
    // converting both to RGB32 makes pixel() return comparable values whatever format each came
    // in.
    const QImage left = a.convertToFormat(QImage::Format_RGB32);
    const QImage right = b.convertToFormat(QImage::Format_RGB32);
    int different = 0;
    for (int y = 0; y < left.height(); ++y) {
        for (int x = 0; x < left.width(); ++x) {
            const QRgb p = left.pixel(x, y);
            const QRgb q = right.pixel(x, y);
            // Each channel may differ by up to 24: (200, 0, 0) against (220, 10, 0) differs by 20,
            // 10 and 0 and counts as the same.
            if (qAbs(qRed(p) - qRed(q)) > 24 || qAbs(qGreen(p) - qGreen(q)) > 24 ||
                qAbs(qBlue(p) - qBlue(q)) > 24) {
                ++different;
            }
        }
    }
    // For example, 50 differing pixels in a 100 × 100 picture give 50 / 10000 = 0.005, which
    // passes the tests' 0.01 limit.
    return double(different) / (left.width() * left.height());
}

// Counts exact matches with no tolerance, for colours that must appear or be missing as drawn: the
// legend panel's green edge and the magenta cover.
int CountColour(const QImage& image, const QColor& colour) {
    int count = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            count += image.pixelColor(x, y) == colour ? 1 : 0;
        }
    }
    return count;
}

// Records what the progress window's label showed, page after page.
class ProgressWatch : public QObject {
  public:
    // Filtering on the application sees the paint events of every widget, including the progress
    // window's label, which the test has no pointer to; the destructor removes the filter so later
    // tests are not watched.
    ProgressWatch() { qApp->installEventFilter(this); }
    ~ProgressWatch() override { qApp->removeEventFilter(this); }
    QStringList shown;

  protected:
    // Only paint events are recorded, so a text counts only once it has been drawn; repeated
    // paints of "Printing page 1" add one entry, not many, because equal neighbours are dropped.
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Paint &&
            watched->objectName() == QLatin1String("lblPrinting")) {
            const QString text = static_cast<QLabel*>(watched)->text();
            if (shown.isEmpty() || shown.back() != text) {
                shown << text;
            }
        }
        // Returning false lets the paint go on to the label as usual.
        return false;
    }
};

// Runs `answer` on the next modal dialog once it shows, from the event loop of its exec().
template <typename Dialog, typename Answer>
void WhenShown(Answer answer) {
    // The timer fires only once control is back in an event loop, which is the dialog's exec()
    // started by the caller's trigger; WhenShown must therefore be called before the action that
    // opens the dialog, which blocks until it closes.
    QTimer::singleShot(0, [answer] {
        // Waits up to 10 seconds for the active modal widget to be of type Dialog, then hands that
        // dialog to `answer`.
        QTRY_VERIFY_WITH_TIMEOUT(qobject_cast<Dialog*>(QApplication::activeModalWidget()), 10000);
        answer(*qobject_cast<Dialog*>(QApplication::activeModalWidget()));
    });
}

}  // namespace

// QTest runs the private slots in the order they are declared, with init before and cleanup after
// each one, and once per row for slots that have a _data partner.
class PrintingTest : public QObject {
    Q_OBJECT

  private slots:
    void init();
    void cleanup();

    void pageSetupKeepsTheCopiesAndThePrinter();
    void printsOnePagePerCopyWithCaptionAndPicture();
    void printingFailures_data();
    void printingFailures();
    void previewShowsThePagesOfAllCopies();
    void copyPutsTheViewersPictureOnTheClipboard_data();
    void copyPutsTheViewersPictureOnTheClipboard();
    void coveredWindowCopiesItsOwnPicture();
    void withTheWizardActiveCopyAndPrintDoNothing();
    void savedPictureHasTheChosenSizeAndShowsTheChart_data();
    void savedPictureHasTheChosenSizeAndShowsTheChart();
    void unwritablePictureGivesMessageAndLeavesNoFile_data();
    void unwritablePictureGivesMessageAndLeavesNoFile();
    void pictureDialogCompletesChecksAndAsks();

  private:
    QString World(const QString& name = QStringLiteral("sales.wrl"));

    std::unique_ptr<QTemporaryDir> folder_;
};

void PrintingTest::init() {
    // Each test function, and each data row, gets a temporary folder of its own.
    folder_ = std::make_unique<QTemporaryDir>();
}

void PrintingTest::cleanup() {
    // Destroying the QTemporaryDir removes the folder with everything the test wrote; each Program
    // and dialog must be gone by now, or the next check fails.
    folder_.reset();
    QVERIFY2(QApplication::topLevelWidgets().isEmpty(), "a top-level window leaked");
}

// A copy of the two-column world (a red and a blue series, title "Sales").
QString PrintingTest::World(const QString& name) {
    const QString path = folder_->filePath(name);
    // QFile::copy does not overwrite an existing file, and each call site uses a name that is not
    // yet in the fresh folder.
    QFile::copy(QStringLiteral(PLOTVANE_SOURCE_DIR "/tests/viewer/worlds/columns.wrl"), path);
    return path;
}

// The platform's print dialog: OK keeps its copies and its printer, Cancel changes nothing; the
// copies are printed as pages of their own, so the printer itself must not repeat them.
void PrintingTest::pageSetupKeepsTheCopiesAndThePrinter() {
    Program program;
    const QString pdf = folder_->filePath(QStringLiteral("setup.pdf"));
    // Queues an answer for the next print dialog: it sets Qt's own "copies" spin box and
    // "filename" line edit, then accepts or cancels.
    auto answer = [](int copies, const QString& file, bool ok) {
        WhenShown<QPrintDialog>([=](QPrintDialog& dialog) {
            auto* copiesBox = dialog.findChild<QSpinBox*>(QStringLiteral("copies"));
            auto* fileBox = dialog.findChild<QLineEdit*>(QStringLiteral("filename"));
            QVERIFY(copiesBox != nullptr && fileBox != nullptr);
            copiesBox->setValue(copies);
            fileBox->setText(file);
            ok ? dialog.accept() : dialog.reject();
        });
    };
    // A reference to the program's printer, so the checks below see what the dialog left in it.
    QPrinter& printer = program.Printing().Printer();
    answer(3, pdf, true);
    program.Action("mnuPageSetup")->trigger();
    QCOMPARE(program.Printing().Copies(), 3);
    // The program keeps the copy count itself and resets the printer's to 1, so each copy becomes
    // a page of its own, printed once.
    QCOMPARE(printer.copyCount(), 1);
    QCOMPARE(printer.outputFileName(), pdf);
    QCOMPARE(printer.resolution(), 600);

    // Cancelling with other values must leave the copies at 3 and the file name at the first PDF.
    answer(5, folder_->filePath(QStringLiteral("other.pdf")), false);
    program.Action("mnuPageSetup")->trigger();
    QCOMPARE(program.Printing().Copies(), 3);
    QCOMPARE(printer.outputFileName(), pdf);
}

void PrintingTest::printsOnePagePerCopyWithCaptionAndPicture() {
    Program program;
    frmDocument* view = program.Open(World());
    view->Viewer()->SetCurrentViewpoint(QStringLiteral("Front view"));
    // A window 700 screen pixels wide on a page 5100 printer pixels wide: W = 3825, and
    // 3825 / 700 = 5.46 rounds to 5, so each screen row takes e = 6 printer rows.
    QWidget* frame = view->parentWidget();
    // The frame is the MDI child window around the view; fixing its size fixes the view's size, on
    // which the numbers in the comment above rest.
    frame->setFixedSize(700, 460);
    if (view->devicePixelRatioF() != 1.0) {
        QSKIP("the page's numbers are worked out for screen pixels of a 100 % screen");
    }
    // At most 450 screen rows are printed, fewer if the view is shorter; at 6 printer rows each,
    // 450 rows become 2700 printer rows.
    const int rows = std::min(50 * 9, view->height());  // s = 460 / 50 = 9.2 -> 9

    const QString pdf = folder_->filePath(QStringLiteral("sales.pdf"));
    // Stands in for the platform's dialog: the printer is set up for a PDF in the test folder with
    // 2 copies, and true counts as OK.
    program.Printing().SetPageSetupDialog([&pdf](QPrinter& printer, QWidget*) {
        PrintToPdf(printer, pdf);
        printer.setCopyCount(2);
        return true;
    });
    program.Action("mnuPageSetup")->trigger();
    QCOMPARE(program.Printing().Copies(), 2);
    QCOMPARE(program.Action("mnuPrint")->shortcut(), QKeySequence(QStringLiteral("Ctrl+P")));

    // The watch must exist before Print is triggered, since printing and its progress window run
    // inside trigger().
    ProgressWatch progress;
    program.Action("mnuPrint")->trigger();
    // An empty message list means printing went through without an error.
    QVERIFY(program.prompt.messages.empty());
    QCOMPARE(progress.shown,
             (QStringList{QStringLiteral("Printing page 1"), QStringLiteral("Printing page 2")}));

    // At 60 dots per inch a page pixel is 10 printer pixels.
    const QList<QImage> pages = PdfPages(pdf, 60);
    QCOMPARE(pages.size(), 2);
    // In page pixels: left 300 / 10 = 30, top 400 / 10 = 40, width qRound(382.5) = 383 and height
    // 6 × 450 / 10 = 270 when all 450 rows are printed.
    const QRect expected(30, 40, qRound(3825 / 10.0), qRound(6 * rows / 10.0));
    for (const QImage& page : pages) {
        // 8.5 × 11 inches at 60 dots per inch is 510 × 660 page pixels.
        QCOMPARE(page.size(), QSize(510, 660));
        // The search starts at row 39, below the caption's rows 30 to 38, so the caption's text
        // does not widen the picture's bounds.
        const QRect picture = InkBounds(page, QRect(0, 39, 510, 621));
        // Each edge may be off by one page pixel, which is 10 printer pixels.
        QVERIFY2(qAbs(picture.left() - expected.left()) <= 1 &&
                     qAbs(picture.top() - expected.top()) <= 1 &&
                     qAbs(picture.right() - expected.right()) <= 1 &&
                     qAbs(picture.bottom() - expected.bottom()) <= 1,
                 qPrintable(QStringLiteral("picture at %1,%2 %3x%4, expected %5,%6 %7x%8")
                                .arg(picture.x())
                                .arg(picture.y())
                                .arg(picture.width())
                                .arg(picture.height())
                                .arg(expected.x())
                                .arg(expected.y())
                                .arg(expected.width())
                                .arg(expected.height())));
        // The chart's red and blue columns, in the viewer's part of the picture.
        QVERIFY(CountPixels(page, kRed, picture) > 100);
        QVERIFY(CountPixels(page, kBlue, picture) > 100);
        // The caption above it, its top left corner at (300, 300).
        QVERIFY(!InkBounds(page, QRect(30, 30, 100, 9)).isNull());
    }
    // The caption is text: 300 printer pixels are 36 points.
    const QRectF caption = WordBox(pdf, QStringLiteral("sales"));
    QVERIFY2(!caption.isNull(), "no caption on the first page");
    QVERIFY2(qAbs(caption.left() - 36) < 1.5 && qAbs(caption.top() - 36) < 1.5,
             qPrintable(QStringLiteral("caption at %1,%2").arg(caption.left()).arg(caption.top())));
}

void PrintingTest::printingFailures_data() {
    QTest::addColumn<bool>("pageSetupAccepted");
    QTest::addColumn<QString>("outputFolder");
    QTest::addColumn<QStringList>("messages");
    // The "gone" folder is never made inside the test folder, so the PDF cannot be written there.
    QTest::newRow("PDF into a folder that is gone")
        << true << QStringLiteral("gone") << QStringList{QStringLiteral("Could not print")};
    // Without a printer chosen, Print asks for one first; cancelling that prints nothing.
    QTest::newRow("page setup cancelled") << false << QString() << QStringList{};
}

void PrintingTest::printingFailures() {
    QFETCH(bool, pageSetupAccepted);
    QFETCH(QString, outputFolder);
    QFETCH(QStringList, messages);
    Program program;
    program.Open(World());
    // The PDF's path inside the test folder, under the row's folder; it must not exist after
    // either row.
    const QString pdf = folder_->filePath(QDir(outputFolder).filePath(QStringLiteral("sales.pdf")));
    int asked = 0;
    program.Printing().SetPageSetupDialog([&](QPrinter& printer, QWidget*) {
        ++asked;
        if (pageSetupAccepted) {
            PrintToPdf(printer, pdf);
        }
        return pageSetupAccepted;
    });
    // A PDF printer with an empty file name counts as no printer chosen, which makes Print open
    // the page-setup dialog first; `asked` confirms that it was opened exactly once.
    program.Printing().Printer().setOutputFormat(QPrinter::PdfFormat);
    program.Printing().Printer().setOutputFileName(QString());
    program.Action("mnuPrint")->trigger();
    QCOMPARE(asked, 1);
    QStringList shown;
    for (const std::string& text : program.prompt.Texts()) {
        shown << QString::fromStdString(text);
    }
    QCOMPARE(shown, messages);
    QVERIFY(!QFile::exists(pdf));
    // The busy cursor must be taken down in both rows, the failed print included.
    QVERIFY(QApplication::overrideCursor() == nullptr);
}

void PrintingTest::previewShowsThePagesOfAllCopies() {
    Program program;
    program.Open(World());
    // With three copies, each printed as a page of its own, the preview of a one-page chart must
    // show three pages.
    program.Printing().SetPageSetupDialog([](QPrinter& printer, QWidget*) {
        printer.setCopyCount(3);
        return true;
    });
    program.Action("mnuPageSetup")->trigger();
    int pages = 0;
    // The preview opens as a modal dialog; QTRY_VERIFY waits until its widget has laid out pages
    // before they are counted, and reject closes it so trigger can return.
    WhenShown<QDialog>([&pages](QDialog& dialog) {
        auto* preview = dialog.findChild<QPrintPreviewWidget*>();
        QTRY_VERIFY(preview != nullptr && preview->pageCount() > 0);
        pages = preview->pageCount();
        dialog.reject();
    });
    program.Action("mnuPrintPreview")->trigger();
    QCOMPARE(pages, 3);
}

void PrintingTest::copyPutsTheViewersPictureOnTheClipboard_data() {
    QTest::addColumn<bool>("legendShown");
    QTest::newRow("legend panel shown") << true;
    QTest::newRow("legend panel off in the preferences") << false;
}

void PrintingTest::copyPutsTheViewersPictureOnTheClipboard() {
    QFETCH(bool, legendShown);
    Program program;
    // The preference is set before the chart is opened, and the next check confirms that the
    // window follows it.
    program.context.options.SetDisplayPowerWindow(legendShown);
    frmDocument* view = program.Open(World());
    QCOMPARE(view->LegendPanel()->isVisible(), legendShown);
    // Gives the viewer time to draw before the screen picture is grabbed as the reference.
    QTest::qWait(200);
    // The viewer's geometry is in the chart window's coordinates, so grab(area) takes just the
    // viewer's part of the window.
    const QRect area = view->Viewer()->geometry();
    const QImage onScreen = view->grab(area).toImage();

    program.Action("mnuCopy")->trigger();
    const QImage copied = QApplication::clipboard()->image();
    // The clipboard holds device pixels: a 600 × 400 viewer on a screen of ratio 2 gives 1200 ×
    // 800.
    QCOMPARE(copied.size(), view->Viewer()->size() * view->devicePixelRatioF());
    QVERIFY2(DifferentShare(copied, onScreen) < 0.01,
             qPrintable(QString::number(DifferentShare(copied, onScreen))));
    QVERIFY(CountPixels(copied, kRed) > 200);
    // The legend panel's green edge is in the copy exactly when the panel shows.
    QCOMPARE(CountColour(copied, kSplitterGreen) > 0, legendShown);
}

void PrintingTest::coveredWindowCopiesItsOwnPicture() {
    Program program;
    frmDocument* view = program.Open(World());
    QTest::qWait(200);
    // The copy made while nothing covers the window is the reference for the covered one.
    program.Action("mnuCopy")->trigger();
    const QImage uncovered = QApplication::clipboard()->image();

    // A window over the left half of the chart window, and the chart window half out of the
    // work area.
    QWidget cover(nullptr, Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint);
    cover.setAutoFillBackground(true);
    QPalette magenta = cover.palette();
    magenta.setColor(QPalette::Window, Qt::magenta);
    cover.setPalette(magenta);
    const QRect viewer = view->Viewer()->geometry();
    // The cover starts at the viewer's top left corner on the screen and has half its width and
    // half its height.
    cover.setGeometry(QRect(view->mapToGlobal(viewer.topLeft()), viewer.size() / 2));
    cover.show();
    QVERIFY(QTest::qWaitForWindowExposed(&cover));
    QTest::qWait(200);
    const QImage screen = view->screen()->grabWindow(0).toImage();
    // Grabbing the whole screen and finding magenta at the cover's centre shows that the cover
    // really is drawn over the chart, so a copy without magenta proves something.
    QVERIFY2(screen.pixelColor(cover.geometry().center() * screen.devicePixelRatio()) ==
                 QColor(Qt::magenta),
             "the cover is not on the screen");

    // Clearing first means a stale picture on the clipboard cannot pass for the new copy.
    QApplication::clipboard()->clear();
    // PasteMe is called on the view directly.
    view->PasteMe();
    const QImage covered = QApplication::clipboard()->image();
    QCOMPARE(covered.size(), uncovered.size());
    QVERIFY(DifferentShare(covered, uncovered) < 0.01);
    // Not one magenta pixel may come from the cover, even though the cover is on the screen over
    // the viewer.
    QCOMPARE(CountColour(covered, QColor(Qt::magenta)), 0);
}

void PrintingTest::withTheWizardActiveCopyAndPrintDoNothing() {
    Program program;
    int pageSetups = 0;
    // Counts page-setup dialogs; returning false would stand for Cancel if one were asked for.
    program.Printing().SetPageSetupDialog([&pageSetups](QPrinter&, QWidget*) {
        ++pageSetups;
        return false;
    });
    // Opening a new document starts the wizard as the active child window.
    program.window.OpenNewDoc();
    QVERIFY(program.window.Wizard().IsActive());
    // A text on the clipboard serves as a marker: a copy of a picture would replace it.
    QApplication::clipboard()->setText(QStringLiteral("kept"));
    for (const char* name : {"mnuCopy", "mnuPrint"}) {
        program.Action(name)->trigger();
    }
    for (const char* name : {"mnuPageSetup", "mnuPrint", "mnuPrintPreview", "mnuSavePicture"}) {
        QVERIFY2(!program.Action(name)->isEnabled(), name);
    }
    // Print and Copy act on the active child window: here the wizard, which has nothing to give.
    program.Printing().Print();
    QCOMPARE(pageSetups, 0);
    QCOMPARE(QApplication::clipboard()->text(), QStringLiteral("kept"));
    QVERIFY(program.prompt.messages.empty());
}

void PrintingTest::savedPictureHasTheChosenSizeAndShowsTheChart_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("viewSize");
    QTest::addColumn<QSize>("size");
    QTest::addColumn<QByteArray>("format");
    QTest::newRow("PNG at the view's size")
        << QStringLiteral("view.png") << true << QSize() << QByteArray("png");
    QTest::newRow("JPEG at a size of its own")
        << QStringLiteral("wide.jpg") << false << QSize(640, 300) << QByteArray("jpeg");
}

void PrintingTest::savedPictureHasTheChosenSizeAndShowsTheChart() {
    QFETCH(QString, name);
    QFETCH(bool, viewSize);
    QFETCH(QSize, size);
    QFETCH(QByteArray, format);
    Program program;
    frmDocument* view = program.Open(World());
    QVERIFY(program.Action("mnuSavePicture")->isEnabled());
    QList<PictureChoice> presets;
    // The picture goes into a "pictures" subfolder, so the second save's preset can be told apart
    // from the options' output folder.
    const QString path = folder_->filePath(QStringLiteral("pictures/") + name);
    QDir().mkpath(QFileInfo(path).path());
    // The first call chooses the file and size; the second returns nothing, as Cancel does, so the
    // second trigger only records the preset it was given.
    program.Printing().SetPictureDialog(
        [&](const PictureChoice& preset, QSize, QWidget*) -> std::optional<PictureChoice> {
            presets << preset;
            if (presets.size() > 1) {
                return std::nullopt;
            }
            return PictureChoice{path, viewSize, size};
        });
    program.Action("mnuSavePicture")->trigger();
    QVERIFY(program.prompt.messages.empty());
    QImageReader reader(path);
    // QImageReader detects the format, so a PNG row must give a real PNG file and the JPEG row a
    // real JPEG.
    QCOMPARE(reader.format(), format);
    const QImage saved = reader.read();
    // With the view's size chosen the picture has the viewer's size in device pixels; otherwise it
    // has exactly the chosen size.
    QCOMPARE(saved.size(), viewSize ? view->Viewer()->size() * view->devicePixelRatioF() : size);
    QVERIFY(CountPixels(saved, kRed) > 100);
    QVERIFY(CountPixels(saved, kBlue) > 100);

    // The next picture starts in the folder of the last one, named after the window.
    program.Action("mnuSavePicture")->trigger();
    QCOMPARE(presets.size(), 2);
    const QString outputFolder =
        QString::fromStdString(program.context.options.ChartOutputDirectory());
    // The first preset lies in the options' chart output folder, named "sales.png" after the
    // opened "sales.wrl".
    QCOMPARE(presets.front().path, QDir(outputFolder).filePath(QStringLiteral("sales.png")));
    QCOMPARE(presets.back().path, QFileInfo(path).absolutePath() + QStringLiteral("/sales.png"));
}

void PrintingTest::unwritablePictureGivesMessageAndLeavesNoFile_data() {
    QTest::addColumn<QString>("target");
    QTest::newRow("folder gone") << QStringLiteral("gone/sales.png");
    QTest::newRow("a folder of that name") << QStringLiteral("taken.png");
}

void PrintingTest::unwritablePictureGivesMessageAndLeavesNoFile() {
    QFETCH(QString, target);
    Program program;
    program.Open(World());
    // A folder named "taken.png" makes writing a file of that name fail for the second row.
    QDir(folder_->path()).mkdir(QStringLiteral("taken.png"));
    // Hidden entries are listed too, so a leftover temporary file from a failed save would show up
    // as a difference.
    const QStringList before = QDir(folder_->path()).entryList(QDir::AllEntries | QDir::Hidden);
    const QString path = folder_->filePath(target);
    QList<PictureChoice> presets;
    program.Printing().SetPictureDialog(
        [&](const PictureChoice& preset, QSize, QWidget*) -> std::optional<PictureChoice> {
            presets << preset;
            if (presets.size() > 1) {
                return std::nullopt;
            }
            // A size of its own, so the second preset can show that the chosen size came back with
            // the path.
            return PictureChoice{path, false, QSize(200, 100)};
        });
    program.Action("mnuSavePicture")->trigger();
    QCOMPARE(program.prompt.messages.size(), std::size_t(1));
    const std::string& message = program.prompt.messages.front().text;
    // rfind(…, 0) == 0 tests that the message starts with this text, the path included; what
    // follows the line break is not checked.
    QVERIFY2(message.rfind("Could not save the picture " + path.toStdString() + ".\n", 0) == 0,
             message.c_str());
    // The dialog came back with what was chosen; the folder holds what it held.
    QCOMPARE(presets.size(), 2);
    QCOMPARE(presets.back().path, path);
    QCOMPARE(presets.back().size, QSize(200, 100));
    QCOMPARE(QDir(folder_->path()).entryList(QDir::AllEntries | QDir::Hidden), before);
    // For the second row the path is a folder, so isFile stays false there too.
    QVERIFY(!QFileInfo(path).isFile());
}

void PrintingTest::pictureDialogCompletesChecksAndAsks() {
    testing::ScriptedPrompt prompt;
    const QString existing = folder_->filePath(QStringLiteral("old.png"));
    // Opening for writing makes an empty "old.png", so choosing that name asks whether to replace
    // it.
    QFile(existing).open(QIODevice::WriteOnly);
    // The preset names "sales.png" in the test folder with the view's size chosen, and 690 × 410
    // as the view's size.
    frmSavePicture dialog({folder_->filePath(QStringLiteral("sales.png")), true, {}},
                          QSize(690, 410), prompt);
    dialog.show();
    // With the view's size chosen the width box is disabled and shows the view's width, 690.
    QVERIFY(!dialog.WidthBox()->isEnabled());
    QCOMPARE(dialog.WidthBox()->value(), 690);
    QTest::mouseClick(dialog.OtherSizeOption(), Qt::LeftButton);
    QVERIFY(dialog.WidthBox()->isEnabled());
    // Falls back to the first push button found, then takes the one whose text is "&Save" or
    // "Save".
    auto* save = dialog.findChild<QPushButton*>();
    for (QPushButton* button : dialog.findChildren<QPushButton*>()) {
        if (button->text() == QLatin1String("&Save") || button->text() == QLatin1String("Save")) {
            save = button;
        }
    }

    struct Typed {
        const char* text;
        MsgAnswer answer;     // to a question, if one comes
        bool accepted;        // the dialog closes
        const char* message;  // the start of what it says, or nothing
    };
    // "chart.bmp" is refused for its type; "old" becomes "old.png", which exists, and No keeps the
    // dialog open; "old.png" with Yes closes it as accepted.
    const Typed steps[] = {
        {"chart.bmp", MsgAnswer::Ok, false, "Pictures are saved as PNG (.png) or JPEG"},
        {"old", MsgAnswer::No, false, "/old.png already exists."},
        {"old.png", MsgAnswer::Yes, true, "/old.png already exists."},
    };
    for (const Typed& step : steps) {
        // Each step starts with no messages and one scripted answer, so exactly one message is
        // checked per step.
        prompt.messages.clear();
        prompt.answers = {step.answer};
        dialog.FileNameBox()->setText(QString::fromLatin1(step.text));
        QTest::mouseClick(save, Qt::LeftButton);
        QCOMPARE(dialog.result() == QDialog::Accepted, step.accepted);
        QCOMPARE(prompt.messages.size(), std::size_t(1));
        QVERIFY2(prompt.messages.front().text.find(step.message) != std::string::npos,
                 prompt.messages.front().text.c_str());
    }
    // The choice holds the full path in the preset's folder, with the extension as typed in the
    // last step.
    QCOMPARE(dialog.Choice().path, existing);
    // An empty name cannot be saved.
    dialog.FileNameBox()->clear();
    QVERIFY(!save->isEnabled());
}

}  // namespace plotvane

int main(int argc, char** argv) {
    // The viewer's surface format is prepared before the QApplication exists; qExec then runs the
    // slots and its result is the process's exit code.
    plotvane::WorldView::PrepareSurfaceFormat();
    QApplication app(argc, argv);
    plotvane::PrintingTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "PrintingTest.moc"
