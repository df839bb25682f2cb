/*
 * Checks that Tessaro colours each visible row by the role of its text line, and that refused
 * roles and scrolling keep those colours. Each test builds a shown control through Make, loads
 * solid-block lines, and may set heading and data lines with SetImportDelimiters. It then reads
 * the painted rows back from a screenshot through RowColours. The cases encode the roles: headings
 * are red, lines from StartDataLine on are black, other text lines are grey, and rows with no text
 * are white.
 */
#include <QScrollBar>
#include <QTest>

#include <memory>

#include "controls/datafileview/Tessaro.h"
#include "tests/support/WidgetTestSupport.h"

using plotvane::Tessaro;
using plotvane::testing::ShowAndWait;

namespace {

constexpr int kLines = 6;

// Lines of solid blocks, so that a cell's middle pixel shows the line's colour exactly.
QString BlockLines(int count) {
    QStringList lines;
    for (int i = 0; i < count; ++i) {
        lines << QString(4, QChar(0x2588));
    }
    return lines.join(QStringLiteral("\r\n"));
}

// One letter per visible row, from the middle of its first cell: G grey, R red, B black,
// W white (nothing drawn), ? anything else.
QString RowColours(Tessaro& control, int rows) {
    const QImage image = control.grab().toImage();
    QString colours;
    for (int row = 0; row < rows; ++row) {
        // Rows are read as 15 pixels high, starting 15 pixels down, at pixel 7 of each. So row 0
        // is sampled at y 22 and row 6, the first row below six lines, at y 112. x 6 lies inside
        // the first block cell.
        const QColor c = image.pixelColor(6, 15 + 15 * row + 7);
        if (c == QColor(175, 175, 175)) {
            colours += QLatin1Char('G');
        } else if (c == QColor(Qt::red)) {
            colours += QLatin1Char('R');
        } else if (c == QColor(Qt::black)) {
            colours += QLatin1Char('B');
        } else if (c == QColor(Qt::white)) {
            colours += QLatin1Char('W');
        } else {
            colours += QLatin1Char('?');
        }
    }
    return colours;
}

}  // namespace

class TessaroTest : public QObject {
    Q_OBJECT

  private:
    // The control is shown and waited on before the text is set. A failed show returns null, and
    // the caller's QVERIFY then stops the test.
    std::unique_ptr<Tessaro> Make(QSize size, int lines) {
        auto control = std::make_unique<Tessaro>();
        control->resize(size);
        if (!ShowAndWait(*control)) {
            return nullptr;
        }
        control->SetText(BlockLines(lines));
        return control;
    }

  private slots:
    void cleanup() { PLOTVANE_VERIFY_NO_LEAKED_WINDOWS(); }

    void lineColours_data() {
        QTest::addColumn<bool>("setRoles");
        QTest::addColumn<int>("firstCol");
        QTest::addColumn<int>("lastCol");
        QTest::addColumn<int>("startData");
        QTest::addColumn<QString>("colours");  // lines 1 to 6, then the row below the text
        QTest::newRow("initial roles") << false << 0 << 0 << 1 << "BBBBBBW";
        QTest::newRow("headings 2-3, data from 5") << true << 2 << 3 << 5 << "GRRGBBW";
        QTest::newRow("no headings, data from 3") << true << 0 << 0 << 3 << "GGBBBBW";
        QTest::newRow("heading 1, data from 2") << true << 1 << 1 << 2 << "RBBBBBW";
        // A first data line past the six lines leaves every line outside the headings grey.
        QTest::newRow("data after the last line") << true << 1 << 2 << 9 << "RRGGGGW";
    }
    void lineColours() {
        QFETCH(bool, setRoles);
        QFETCH(int, firstCol);
        QFETCH(int, lastCol);
        QFETCH(int, startData);
        QFETCH(QString, colours);
        auto control = Make({300, 150}, kLines);
        QVERIFY(control);
        if (setRoles) {
            QVERIFY(control->SetImportDelimiters(firstCol, lastCol, startData));
        }
        QCOMPARE(control->FirstColumnLine(), firstCol);
        QCOMPARE(control->LastColumnLine(), lastCol);
        QCOMPARE(control->StartDataLine(), startData);
        QCOMPARE(RowColours(*control, kLines + 1), colours);
    }

    void refusedRolesChangeNothing_data() {
        QTest::addColumn<int>("firstCol");
        QTest::addColumn<int>("lastCol");
        QTest::addColumn<int>("startData");
        QTest::newRow("heading line is the first data line") << 1 << 1 << 1;
        QTest::newRow("first heading after the last") << 3 << 2 << 5;
        QTest::newRow("negative first heading") << -1 << 0 << 1;
        QTest::newRow("negative last heading") << 0 << -1 << 1;
        QTest::newRow("no data line") << 0 << 0 << 0;
        QTest::newRow("last heading after the data") << 2 << 6 << 5;
    }
    void refusedRolesChangeNothing() {
        QFETCH(int, firstCol);
        QFETCH(int, lastCol);
        QFETCH(int, startData);
        auto control = Make({300, 150}, kLines);
        QVERIFY(control);
        // Known roles are set first, so the test can show that the refused call below keeps them.
        QVERIFY(control->SetImportDelimiters(2, 3, 5));
        QVERIFY(!control->SetImportDelimiters(firstCol, lastCol, startData));
        // The roles are read back as Qt properties, which must agree with the getters.
        QCOMPARE(control->property("FirstColumnLine").toInt(), 2);
        QCOMPARE(control->property("LastColumnLine").toInt(), 3);
        QCOMPARE(control->property("StartDataLine").toInt(), 5);
        QCOMPARE(RowColours(*control, kLines + 1), QStringLiteral("GRRGBBW"));
    }

    void scrolledRowsKeepTheirLinesColour() {
        auto control = std::make_unique<Tessaro>();
        // A throwaway control gives the horizontal bar's height, so the size below leaves room for
        // six 15-pixel rows above the bar.
        const int barHeight =
            control->findChild<QScrollBar*>(QStringLiteral("HScroll1"))->sizeHint().height();
        control = Make({300, 15 + 15 * 6 + barHeight + 2}, 12);  // 6 rows above the bar
        QVERIFY(control);
        QVERIFY(control->SetImportDelimiters(2, 3, 5));
        auto* bar = control->findChild<QScrollBar*>(QStringLiteral("VScroll1"));
        QVERIFY(bar && bar->isEnabled());
        QCOMPARE(bar->maximum(), 8);
        bar->setValue(2);
        QCOMPARE(RowColours(*control, 4), QStringLiteral("RGBB"));  // lines 3 to 6
        control->SetText(BlockLines(12));
        QCOMPARE(bar->value(), 0);
        QCOMPARE(RowColours(*control, 4), QStringLiteral("GRRG"));
    }

    // A line the bottom bar would cut through is left out rather than drawn in half.
    void aLineCutByTheBarIsNotDrawn() {
        auto control = std::make_unique<Tessaro>();
        const int barHeight =
            control->findChild<QScrollBar*>(QStringLiteral("HScroll1"))->sizeHint().height();
        // Ten spare pixels make room for part of a seventh row that the bar would cut. Its sample
        // point at y 112 lies inside that room and must stay white.
        control = Make({300, 15 + 15 * 6 + 10 + barHeight + 2}, 12);  // 6 rows and 10 pixels
        QVERIFY(control);
        QCOMPARE(RowColours(*control, 7), QStringLiteral("BBBBBBW"));
    }
};

QTEST_MAIN(TessaroTest)
#include "TessaroTest.moc"
