// What a chart window draws when the user picks a series. Needs an X server (xvfb-run).
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QKeySequence>
#include <QSignalSpy>
#include <QTest>
#include <QToolBar>

#include "app/frmDocument.h"
#include "base/ProgOptions.h"
#include "tests/support/ScriptedPrompt.h"
#include "tests/viewer/PictureProbe.h"
#include "viewer/WorldView.h"

namespace plotvane {

using testing::CountPixels;
using testing::kBlue;
using testing::kRed;

// A chart window on its own, shown, with the preferences it reads.
struct ShownChartWindow {
    ShownChartWindow() { window.show(); }

    // The picture as drawn once pending events have run.
    QImage Drawn() {
        QCoreApplication::processEvents();
        return window.Viewer()->Picture();
    }

    testing::MemorySettings store;
    testing::ScriptedPrompt prompt;
    ProgOptions options{store, prompt, QDir::tempPath().toStdString()};
    frmDocument window{options};
};

class ChartPictureTest : public QObject {
    Q_OBJECT

  private slots:
    void pickingASeriesHidesTheOthers();
    void viewButtonsMoveTheCamera();
};

void ChartPictureTest::pickingASeriesHidesTheOthers() {
    ShownChartWindow shown;
    QVERIFY(QTest::qWaitForWindowExposed(&shown.window));
    frmDocument& window = shown.window;
    const QString world = QStringLiteral(PLOTVANE_SOURCE_DIR "/tests/viewer/worlds/columns.wrl");
    window.ReadWorldHeader(world);
    window.SetWRLFile(world);
    window.Viewer()->SetCurrentViewpoint(QStringLiteral("Front view"));

    auto drawn = [&shown] { return shown.Drawn(); };
    auto pick = [&window](int position) {
        window.SeriesList()->setCurrentIndex(position);
        emit window.SeriesList()->activated(position);
    };
    struct Step {
        int position;
        bool red;
        bool blue;
    };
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
    pick(2);
    QCOMPARE(CountPixels(drawn(), kRed), 0);
}

void ChartPictureTest::viewButtonsMoveTheCamera() {
    ShownChartWindow shown;
    QVERIFY(QTest::qWaitForWindowExposed(&shown.window));
    frmDocument& window = shown.window;
    const QString world = QStringLiteral(PLOTVANE_SOURCE_DIR "/tests/viewer/worlds/columns.wrl");
    window.SetWRLFile(world);
    auto drawn = [&shown] { return shown.Drawn(); };
    auto button = [&window](const char* key) {
        return window.ViewToolBar()->widgetForAction(
            window.findChild<QAction*>(QString::fromUtf8(key)));
    };
    // The world opens at its first viewpoint, the top front right corner.
    const QImage opening = drawn();
    QTest::mouseClick(button("VIEW1"), Qt::LeftButton);
    const QImage front = drawn();
    QVERIFY(front != opening);
    QTest::mouseClick(button("VIEW7"), Qt::LeftButton);
    QCOMPARE(drawn(), opening);
    QCOMPARE(button("VIEW7")->toolTip(),
             QStringLiteral("View of the chart from the top right corner"));

    // The first nine buttons have Alt+1 to Alt+9 within their window. (Xcb matches shortcuts
    // by the key's scan code, which synthesised key events lack: checked by hand with xdotool.)
    QCOMPARE(window.findChild<QAction*>(QStringLiteral("VIEW9"))->shortcut(),
             QKeySequence(QStringLiteral("Alt+9")));
}

}  // namespace plotvane

int main(int argc, char** argv) {
    plotvane::WorldView::PrepareSurfaceFormat();
    QApplication app(argc, argv);
    plotvane::ChartPictureTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "ChartPictureTest.moc"
