/*
 * Drives the column-break control the way a user would: real clicks and double clicks, with scroll
 * bars found by their object names. It also calls its public methods, then reads the breaks back
 * and probes the drawn pixels. The helpers mirror the control's layout: ticks every 8 pixels from
 * x = 10, character cells 8 pixels wide, and rows 15 pixels tall from y = 15. From these, a pixel
 * position maps to a column. A break is kept as a column number from 1 to 101. A click or
 * ManualAddTick counts from the first visible column, and the break then stays across scrolling
 * and text changes.
 */
#include <QRegularExpression>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTest>

#include <memory>

#include "controls/columnbreaks/AllignText.h"
#include "tests/support/WidgetTestSupport.h"

using plotvane::AllignText;
using plotvane::testing::DoubleClick;
using plotvane::testing::IsDark;
using plotvane::testing::ShowAndWait;

namespace {

// Tick k in control pixels: 150 + 120 k twips at 15 twips a pixel.
constexpr int TickPixel(int k) {
    // E.g. tick 4 sits at 10 + 32 = 42 pixels, and a click there sets column 5, so tick k marks
    // the break after the k + 1 visible columns.
    return 10 + 8 * k;
}
// A break mark is a bar 5 pixels wide over its tick, above the tick lines' top.
constexpr int kMarkProbeY = 5;
// A pixel of the text area's first cell, and the first row below `lines` lines of text.
constexpr int kTextTopPixel = 15;
constexpr int RowPixel(int row) {
    // Probes seven pixels into the 15-pixel row, e.g. row 0 at 22 and row 8 at 142.
    return kTextTopPixel + 15 * row + 7;
}

QString Lines(int count, int length, QChar fill = QLatin1Char('x'),
              const QString& separator = QStringLiteral("\r\n")) {
    // There is no separator after the last line; e.g. Lines(3, 10) gives three lines of ten
    // characters.
    QStringList lines;
    for (int i = 0; i < count; ++i) {
        lines << QString(length, fill);
    }
    return lines.join(separator);
}

QScrollBar* Bar(const AllignText& control, const char* name) {
    // Returns null when no child has that name. The tests rely on the names HScroll1 and VScroll1.
    return control.findChild<QScrollBar*>(QLatin1String(name));
}

// The size of a control whose text area shows `columns` x `rows` whole cells beside its scroll
// bars: 2 pixels of border, the cells, the bar and 2 pixels more; the text starts 15 pixels down.
QSize SizeForCells(int columns, int rows) {
    // Reads the bars' size hints from a hidden control, because bar sizes depend on the style.
    // E.g. 20 by 6 cells gives a width of 2 + 160 + bar + 2 and a height of 15 + 90 + bar + 2.
    const AllignText probe;
    return {2 + 8 * columns + Bar(probe, "VScroll1")->sizeHint().width() + 2,
            15 + 15 * rows + Bar(probe, "HScroll1")->sizeHint().height() + 2};
}

}  // namespace

class AllignTextTest : public QObject {
    Q_OBJECT

  private:
    // The control is sized and shown before its text is set, and it returns null when the window
    // never appears, which the callers' QVERIFY turns into a failure.
    std::unique_ptr<AllignText> Make(QSize size, const QString& text) {
        auto control = std::make_unique<AllignText>();
        control->resize(size);
        if (!ShowAndWait(*control)) {
            return nullptr;
        }
        control->SetText(text);
        return control;
    }
    // Thirty lines of 200 characters in 420 by 180 pixels overflow both ways, so both scroll bars
    // are enabled.
    std::unique_ptr<AllignText> MakeWide() { return Make({420, 180}, Lines(30, 200)); }

    static QList<int> Breaks(const AllignText& control) {
        QList<int> breaks;
        // Divider indices run from 1 to NumColumnDividers.
        for (int i = 1; i <= control.NumColumnDividers(); ++i) {
            breaks << control.ColumnDivider(i);
        }
        return breaks;
    }

  private slots:
    void cleanup() { PLOTVANE_VERIFY_NO_LEAKED_WINDOWS(); }

    // TickPixel(3) is 34 and TickPixel(4) is 42. So 37 is nearer 34 (column 4), 39 is nearer 42
    // (column 5), and 38, exactly halfway, goes right (column 5). x = 3 lies left of tick 0 at 10
    // and gives column 1.
    void clickSetsBreakAtNearestTick_data() {
        QTest::addColumn<int>("x");
        QTest::addColumn<int>("column");
        QTest::newRow("between the fifth and sixth characters") << TickPixel(4) << 5;
        QTest::newRow("nearer the tick on the left") << TickPixel(3) + 3 << 4;
        QTest::newRow("nearer the tick on the right") << TickPixel(3) + 5 << 5;
        QTest::newRow("halfway takes the tick on the right") << TickPixel(3) + 4 << 5;
        QTest::newRow("left of the first tick") << 3 << 1;
    }
    void clickSetsBreakAtNearestTick() {
        QFETCH(int, x);
        QFETCH(int, column);
        auto control = MakeWide();
        QVERIFY(control);
        QSignalSpy added(control.get(), &AllignText::DividerAdded);
        // Only x matters; y = 100 lies in the text area, below the ruler.
        QTest::mouseClick(control.get(), Qt::LeftButton, {}, QPoint(x, 100));
        QCOMPARE(Breaks(*control), QList<int>{column});
        QCOMPARE(added.count(), 1);
    }

    void clickBeyondLastShownTickTakesLastTick_data() {
        QTest::addColumn<int>("width");
        QTest::newRow("ticks end before the vertical bar") << 420;
        QTest::newRow("all 101 ticks shown") << 1000;
    }
    // Finds the last tick the ruler draws by testing y = 9 at each tick position. At 1000 pixels,
    // all ticks 0 to 100 fit (the last at 810). A click well right of that tick, 3 pixels left of
    // the vertical bar, must still give the last tick's column.
    void clickBeyondLastShownTickTakesLastTick() {
        QFETCH(int, width);
        auto control = Make({width, 180}, Lines(30, 200));
        QVERIFY(control);
        // The last tick drawn on the ruler.
        const QImage image = control->grab().toImage();
        int lastTick = -1;
        for (int k = 0; TickPixel(k) < image.width(); ++k) {
            if (IsDark(image, TickPixel(k), 9)) {
                lastTick = k;
            }
        }
        QVERIFY(lastTick > 0 && lastTick <= 100);
        if (width == 1000) {
            QCOMPARE(lastTick, 100);
        }
        const int beyond = width - Bar(*control, "VScroll1")->width() - 3;
        // The click lies past the last tick plus its 4-pixel rounding half, so it cannot round to
        // that tick.
        QVERIFY(beyond > TickPixel(lastTick) + 4);
        QTest::mouseClick(control.get(), Qt::LeftButton, {}, QPoint(beyond, 100));
        QCOMPARE(Breaks(*control), QList<int>{lastTick + 1});
    }

    void breakIsColumnAcrossScrollingAndTextChanges() {
        auto control = MakeWide();
        QVERIFY(control);
        QTest::mouseClick(control.get(), Qt::LeftButton, {}, QPoint(TickPixel(4), 100));
        QCOMPARE(control->ColumnDivider(1), 5);
        QImage image = control->grab().toImage();
        // The mark bar is 5 pixels wide, so probing 2 pixels right of the tick hits its middle.
        QVERIFY(IsDark(image, TickPixel(4) + 2, kMarkProbeY));

        // Three columns to the right: the same break, three ticks further left.
        Bar(*control, "HScroll1")->setValue(3);
        // Scrolling changes only where the break is drawn: column 5 moves from tick 4 (mark at 44)
        // to tick 1 (mark at 20).
        QCOMPARE(control->ColumnDivider(1), 5);
        image = control->grab().toImage();
        QVERIFY(IsDark(image, TickPixel(1) + 2, kMarkProbeY));
        QVERIFY(!IsDark(image, TickPixel(4) + 2, kMarkProbeY));
        const int belowText = RowPixel(8);
        // The divider line runs down through the text rows too, and it moves with the mark.
        QVERIFY(IsDark(image, TickPixel(1), belowText));
        QVERIFY(!IsDark(image, TickPixel(4), belowText));

        // A click now counts from the first visible column.
        QTest::mouseClick(control.get(), Qt::LeftButton, {}, QPoint(TickPixel(4), 100));
        // Tick 4 while scrolled by 3 gives column 4 + 1 + 3 = 8.
        QCOMPARE(Breaks(*control), (QList<int>{5, 8}));

        // Scrolled past the break: no mark, and the break is still there.
        Bar(*control, "HScroll1")->setValue(5);
        image = control->grab().toImage();
        // Scrolled by 5, column 5 lies left of the first visible column, so no mark is drawn at
        // tick 0.
        QVERIFY(!IsDark(image, TickPixel(0) + 2, kMarkProbeY));
        QCOMPARE(Breaks(*control), (QList<int>{5, 8}));

        // Shorter text scrolls back to column 1, so breaks 5 and 8 are drawn again at ticks 4 and
        // 7.
        control->SetText(Lines(3, 10));
        QCOMPARE(Breaks(*control), (QList<int>{5, 8}));
        image = control->grab().toImage();
        QVERIFY(IsDark(image, TickPixel(4) + 2, kMarkProbeY));
        QVERIFY(IsDark(image, TickPixel(7) + 2, kMarkProbeY));
    }

    void twoClicksAtOnePlaceAddOneBreak() {
        auto control = MakeWide();
        QVERIFY(control);
        QSignalSpy added(control.get(), &AllignText::DividerAdded);
        QTest::mouseClick(control.get(), Qt::LeftButton, {}, QPoint(TickPixel(4), 100));
        // Both clicks, at 42 and 43 pixels, round to column 5. The break list keeps one entry, yet
        // the signal fires for each click.
        QTest::mouseClick(control.get(), Qt::LeftButton, {}, QPoint(TickPixel(4) + 1, 120));
        QCOMPARE(Breaks(*control), QList<int>{5});
        QCOMPARE(added.count(), 2);
    }

    void doubleClickRemovesBreak_data() {
        QTest::addColumn<QList<int>>("before");
        QTest::addColumn<QList<int>>("after");
        QTest::newRow("on a break") << QList<int>{5} << QList<int>{};
        QTest::newRow("on an empty position") << QList<int>{} << QList<int>{};
        QTest::newRow("other breaks stay") << QList<int>{5, 12} << QList<int>{12};
    }
    // Whatever breaks existed before, the test expects one DividerAdded and one DividerRemoved
    // from the double click, with column 5 gone and all other breaks kept.
    void doubleClickRemovesBreak() {
        QFETCH(QList<int>, before);
        QFETCH(QList<int>, after);
        auto control = MakeWide();
        QVERIFY(control);
        for (const int column : before) {
            // ManualAddTick emits no DividerAdded (see manualAddTickCountsVisibleCharacters), so
            // `added` counts only the double click.
            control->ManualAddTick(column);
        }
        QSignalSpy added(control.get(), &AllignText::DividerAdded);
        QSignalSpy removed(control.get(), &AllignText::DividerRemoved);
        DoubleClick(control.get(), QPoint(TickPixel(4), 100));
        QCOMPARE(Breaks(*control), after);
        QCOMPARE(added.count(), 1);
        QCOMPARE(removed.count(), 1);
    }

    // Valid columns run from 1 to 101; 0, 102 and a duplicate are refused. After scrolling by 3,
    // ManualAddTick(12) stores column 15, the same count from the first visible column that clicks
    // use. No call emits DividerAdded.
    void manualAddTickCountsVisibleCharacters() {
        auto control = MakeWide();
        QVERIFY(control);
        QSignalSpy added(control.get(), &AllignText::DividerAdded);
        QVERIFY(control->ManualAddTick(12));
        QCOMPARE(control->ColumnDivider(1), 12);
        QVERIFY(!control->ManualAddTick(12));
        QVERIFY(!control->ManualAddTick(0));
        QVERIFY(!control->ManualAddTick(102));
        QVERIFY(control->ManualAddTick(101));
        Bar(*control, "HScroll1")->setValue(3);
        QVERIFY(control->ManualAddTick(12));
        QCOMPARE(Breaks(*control), (QList<int>{12, 15, 101}));
        QCOMPARE(added.count(), 0);
    }

    void breaksReadBackInAscendingOrder() {
        auto control = MakeWide();
        QVERIFY(control);
        // Added out of order, the breaks read back sorted.
        for (const int tick : {20, 5, 12}) {
            control->ManualAddTick(tick);
        }
        QCOMPARE(control->NumColumnDividers(), 3);
        QCOMPARE(Breaks(*control), (QList<int>{5, 12, 20}));
        // Index 0, negative indices and indices past the count all give -1.
        QCOMPARE(control->ColumnDivider(0), -1);
        QCOMPARE(control->ColumnDivider(4), -1);
        QCOMPARE(control->ColumnDivider(-1), -1);

        control->ResetTicks();
        QCOMPARE(control->NumColumnDividers(), 0);
        QCOMPARE(control->ColumnDivider(1), -1);
        const QImage image = control->grab().toImage();
        QVERIFY(!IsDark(image, TickPixel(4) + 2, kMarkProbeY));
    }

    void seventySecondBreakIsRefused() {
        auto control = MakeWide();
        QVERIFY(control);
        // Fills columns 1 to kMaxBreaks; one more break is then refused.
        for (int tick = 1; tick <= AllignText::kMaxBreaks; ++tick) {
            QVERIFY(control->ManualAddTick(tick));
        }
        QVERIFY(!control->ManualAddTick(AllignText::kMaxBreaks + 1));

        // Scrolled far right, a click on a free column adds nothing but still reports.
        Bar(*control, "HScroll1")->setValue(80);
        QSignalSpy added(control.get(), &AllignText::DividerAdded);
        // Scrolled by 80, tick 4 is column 85, which is free. The list is full, so nothing is
        // stored, but the signal still fires and the last break stays at kMaxBreaks.
        QTest::mouseClick(control.get(), Qt::LeftButton, {}, QPoint(TickPixel(4), 100));
        QCOMPARE(added.count(), 1);
        QCOMPARE(control->NumColumnDividers(), AllignText::kMaxBreaks);
        QCOMPARE(control->ColumnDivider(AllignText::kMaxBreaks), AllignText::kMaxBreaks);
    }

    void scrollRanges_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("horizontalMaximum");  // -1: the bar is disabled
        QTest::addColumn<int>("verticalMaximum");
        // The control shows 20 columns and 6 rows beside its scroll bars.
        QTest::newRow("10 lines in 6 rows") << Lines(10, 3) << -1 << 6;
        QTest::newRow("30 characters in 20 columns") << Lines(1, 30) << 13 << -1;
        QTest::newRow("lines all fit") << Lines(5, 20) << -1 << -1;
        QTest::newRow("as many lines as rows") << Lines(6, 3) << -1 << 2;
        QTest::newRow("characters outside the basic plane count once")
            << QString::fromUtf8("\xF0\x9F\x98\x80").repeated(30) << 13 << -1;
        QTest::newRow("lines ended by LF alone")
            << Lines(10, 3, QLatin1Char('x'), QStringLiteral("\n")) << -1 << 6;
        QTest::newRow("empty text") << QString() << -1 << -1;
    }
    void scrollRanges() {
        QFETCH(QString, text);
        QFETCH(int, horizontalMaximum);
        QFETCH(int, verticalMaximum);
        auto control = Make(SizeForCells(20, 6), text);
        QVERIFY(control);
        // A disabled bar must still sit at value 0 with minimum 0; its maximum is compared only
        // when it is enabled.
        const auto check = [](QScrollBar* bar, int maximum) {
            QCOMPARE(bar->isEnabled(), maximum >= 0);
            QCOMPARE(bar->value(), 0);
            QCOMPARE(bar->minimum(), 0);
            if (maximum >= 0) {
                QCOMPARE(bar->maximum(), maximum);
            }
        };
        check(Bar(*control, "HScroll1"), horizontalMaximum);
        check(Bar(*control, "VScroll1"), verticalMaximum);
        // The text reads back exactly as set, line ends included.
        QCOMPARE(control->Text(), text);
    }

    void rangesFollowLaterResize() {
        // Thirty by eleven cells hold all ten lines of thirty characters. Shrinking to 20 by 6
        // must then recompute the same maxima as in scrollRanges: 13 and 6.
        auto control = Make(SizeForCells(30, 11), Lines(10, 30));
        QVERIFY(control);
        QVERIFY(!Bar(*control, "HScroll1")->isEnabled());
        QVERIFY(!Bar(*control, "VScroll1")->isEnabled());
        control->resize(SizeForCells(20, 6));
        QCOMPARE(Bar(*control, "HScroll1")->maximum(), 13);
        QCOMPARE(Bar(*control, "VScroll1")->maximum(), 6);
        QVERIFY(Bar(*control, "HScroll1")->isEnabled());
    }

    void textThatFitsShowsFromFirstCharacter() {
        auto control = MakeWide();
        QVERIFY(control);
        // Scrolls first, so the test can show that new text that fits resets both bars to 0.
        Bar(*control, "HScroll1")->setValue(7);
        Bar(*control, "VScroll1")->setValue(4);
        // A full block fills its cell, so a dark pixel reliably means a character was drawn there.
        const QChar block(0x2588);
        control->SetText(Lines(3, 10, block));
        QCOMPARE(Bar(*control, "HScroll1")->value(), 0);
        QCOMPARE(Bar(*control, "VScroll1")->value(), 0);
        QVERIFY(!Bar(*control, "HScroll1")->isEnabled());
        QVERIFY(!Bar(*control, "VScroll1")->isEnabled());
        const QImage image = control->grab().toImage();
        // x = 6 lies inside the first 8-pixel cell, which starts at 2. x = 86 lies inside the
        // eleventh cell, which starts at 82.
        QVERIFY(IsDark(image, 6, RowPixel(0)));    // first character of the first line
        QVERIFY(IsDark(image, 6, RowPixel(2)));    // third line
        QVERIFY(!IsDark(image, 6, RowPixel(3)));   // nothing below the text
        QVERIFY(!IsDark(image, 86, RowPixel(0)));  // nothing after ten characters
    }

    void disabledControlIgnoresClicks() {
        auto control = MakeWide();
        QVERIFY(control);
        control->SetEnabled(false);
        QVERIFY(!control->Enabled());
        QSignalSpy added(control.get(), &AllignText::DividerAdded);
        // A click sends a press and a release, and each is expected to draw one warning matching
        // "not accepted" while the control is disabled.
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("not accepted"));
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("not accepted"));
        QTest::mouseClick(control.get(), Qt::LeftButton, {}, QPoint(TickPixel(4), 100));
        QCOMPARE(added.count(), 0);
        QCOMPARE(control->NumColumnDividers(), 0);
        control->SetEnabled(true);
        // Re-enabling must restore click handling; the same click now adds a break.
        QTest::mouseClick(control.get(), Qt::LeftButton, {}, QPoint(TickPixel(4), 100));
        QCOMPARE(control->NumColumnDividers(), 1);
    }
};

QTEST_MAIN(AllignTextTest)
#include "AllignTextTest.moc"
