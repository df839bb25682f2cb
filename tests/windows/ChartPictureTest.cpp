// What a chart window draws when the user picks a series. Needs an X server (xvfb-run).
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QSignalSpy>
#include <QTest>

#include "app/ProgOptions.h"
#include "app/frmDocument.h"
#include "app/viewer/WorldView.h"
#include "tests/support/ScriptedPrompt.h"
#include "tests/viewer/PictureProbe.h"

namespace plotvane {

using testing::CountPixels;
using testing::kBlue;
using testing::kRed;

// QTest::qExec in main runs each private slot as one test case.
class ChartPictureTest : public QObject {
    Q_OBJECT

  private slots:
    void pickingASeriesHidesTheOthers();
};

void ChartPictureTest::pickingASeriesHidesTheOthers() {
    testing::MemorySettings store;
    testing::ScriptedPrompt prompt;
    ProgOptions options(store, prompt, QDir::tempPath().toStdString());
    frmDocument window(options);
    window.show();
    // Waits until the window is on screen so the viewer can draw.
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    const QString world = QStringLiteral(PLOTVANE_SOURCE_DIR "/tests/viewer/worlds/columns.wrl");
    window.ReadWorldHeader(world);
    window.SetWRLFile(world);
    window.Viewer()->SetCurrentViewpoint(QStringLiteral("Front view"));

    // Processing events first lets a pending redraw finish before the picture is taken.
    auto drawn = [&window] {
        QCoreApplication::processEvents();
        return window.Viewer()->Picture();
    };
    // setCurrentIndex alone does not emit activated, which Qt sends only for user choices, so the
    // signal is emitted by hand.
    auto pick = [&window](int position) {
        window.SeriesList()->setCurrentIndex(position);
        emit window.SeriesList()->activated(position);
    };
    struct Step {
        int position;
        bool red;
        bool blue;
    };
    // Position -1 checks the picture before any pick; picking 1 leaves only red, 2 only blue, and
    // 0 both. A colour counts as drawn above 200 pixels.
    const Step steps[] = {{-1, true, true}, {1, true, false}, {2, false, true}, {0, true, true}};
    for (const Step& step : steps) {
        if (step.position >= 0) {
            pick(step.position);
        }
        const QImage picture = drawn();
        const QString where = QStringLiteral("after picking %1").arg(step.position);
        QVERIFY2((CountPixels(picture, kRed) > 200) == step.red, qPrintable(where + " (red)"));
        QVERIFY2((CountPixels(picture, kBlue) > 200) == step.blue, qPrintable(where + " (blue)"));
    }

    // The same after the world is loaded again: the switches are looked up afresh.
    window.SetWRLFile(world);
    window.Viewer()->SetCurrentViewpoint(QStringLiteral("Front view"));
    // The exact zero after the reload is stricter than the loop's 200-pixel threshold.
    pick(2);
    QCOMPARE(CountPixels(drawn(), kRed), 0);
}

}  // namespace plotvane

int main(int argc, char** argv) {
    // Called before the QApplication is constructed; keep that order.
    plotvane::WorldView::PrepareSurfaceFormat();
    QApplication app(argc, argv);
    plotvane::ChartPictureTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "ChartPictureTest.moc"
