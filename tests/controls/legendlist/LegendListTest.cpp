/*
 * Exercises LegendList as a shown widget, reaching its parts by object name: the lstSeries list,
 * the shpSeriesColor swatches, the title labels and the picSplitter bar. Series are listed newest
 * first. Each shown swatch stands beside a visible row and takes that series' colour, so scrolling
 * or resizing changes which swatches show and how they are coloured. Further tests cover the
 * minimum height, Clear, the shortening of a long title, and splitter drags, which are refused
 * while the control is disabled, as it is when created. Sizes are in pixels; the comments give
 * twips at 15 to a pixel.
 */
#include <QFrame>
#include <QLabel>
#include <QListWidget>
#include <QRegularExpression>
#include <QScrollBar>
#include <QTest>

#include <memory>

#include "controls/legendlist/LegendList.h"
#include "tests/support/WidgetTestSupport.h"

using plotvane::LegendList;
using plotvane::testing::ShowAndWait;

namespace {

constexpr QSize kSize(200, 300);  // 4500 twips high

QWidget* Swatch(const LegendList& legend, int j) {
    return legend.findChild<QWidget*>(QStringLiteral("shpSeriesColor%1").arg(j));
}
QColor SwatchColour(const LegendList& legend, int j) {
    // The colour is read from the swatch's FillColor property, not from its painting.
    return Swatch(legend, j)->property("FillColor").value<QColor>();
}
QListWidget* List(const LegendList& legend) {
    return legend.findChild<QListWidget*>(QStringLiteral("lstSeries"));
}
QLabel* Label(const LegendList& legend, const QString& name) {
    return legend.findChild<QLabel*>(name);
}
// isHidden reports only hiding done by the control itself, not whether the window is on screen.
int ShownSwatches(const LegendList& legend) {
    int shown = 0;
    for (int j = 0; j < LegendList::kSwatchCount; ++j) {
        shown += Swatch(legend, j)->isHidden() ? 0 : 1;
    }
    return shown;
}
QStringList Rows(const LegendList& legend) {
    QStringList rows;
    for (int r = 0; r < List(legend)->count(); ++r) {
        rows << List(legend)->item(r)->text();
    }
    return rows;
}

}  // namespace

class LegendListTest : public QObject {
    Q_OBJECT

  private:
    std::unique_ptr<LegendList> Make(QSize size = kSize) {
        auto legend = std::make_unique<LegendList>();
        legend->resize(size);
        if (!ShowAndWait(*legend)) {
            return nullptr;
        }
        return legend;
    }

  private slots:
    void cleanup() { PLOTVANE_VERIFY_NO_LEAKED_WINDOWS(); }

    void seriesListedNewestFirstWithSwatches_data() {
        QTest::addColumn<QStringList>("names");
        QTest::addColumn<QList<int>>("colours");
        QTest::addColumn<QStringList>("rows");
        QTest::addColumn<QList<QColor>>("swatches");
        // Rows come out in reverse order because the newest series takes row 0. The integer
        // colours keep red in the low byte, so South's 0xFF0000 paints its swatch blue.
        QTest::newRow("North then South")
            << QStringList{"North", "South"} << QList<int>{0x0000FF, 0xFF0000}
            << QStringList{"South", "North"} << QList<QColor>{Qt::blue, Qt::red};
        // Swatches follow a name's newest colour. The older North in row 2 shows green, North's
        // latest colour, not its own red.
        QTest::newRow("a name added twice shows the second colour")
            << QStringList{"North", "South", "North"} << QList<int>{0x0000FF, 0xFF0000, 0x00FF00}
            << QStringList{"North", "South", "North"}
            << QList<QColor>{Qt::green, Qt::blue, Qt::green};
        QTest::newRow("red in the low byte")
            << QStringList{"Mixed"} << QList<int>{0x336699} << QStringList{"Mixed"}
            << QList<QColor>{QColor(0x99, 0x66, 0x33)};
    }
    void seriesListedNewestFirstWithSwatches() {
        QFETCH(QStringList, names);
        QFETCH(QList<int>, colours);
        QFETCH(QStringList, rows);
        QFETCH(QList<QColor>, swatches);
        auto legend = Make();
        QVERIFY(legend);
        for (qsizetype i = 0; i < names.size(); ++i) {
            legend->AddSeries(names[i], colours[i]);
        }
        QCOMPARE(Rows(*legend), rows);
        for (qsizetype j = 0; j < swatches.size(); ++j) {
            QVERIFY(!Swatch(*legend, int(j))->isHidden());
            QCOMPARE(SwatchColour(*legend, int(j)), swatches[j]);
        }
        QCOMPARE(ShownSwatches(*legend), swatches.size());
        // No row is current until one is chosen; ListIndex then reports that row.
        QCOMPARE(legend->ListIndex(), -1);
        List(*legend)->setCurrentRow(0);
        QCOMPARE(legend->ListIndex(), 0);
    }

    void swatchesOnlyBesideRowsThatFit() {
        auto legend = Make();
        QVERIFY(legend);
        const int count = 30;
        for (int i = 0; i < count; ++i) {
            // Series i gets grey level i in every channel, so a swatch's colour tells which series
            // it stands for. Thirty rows are more than the list shows.
            legend->AddSeries(QStringLiteral("S%1").arg(i), 0x010101 * i);
        }
        QListWidget* list = List(*legend);
        const int shown = ShownSwatches(*legend);
        // More than three swatches show but not all of them, so the row checks below cover
        // several.
        QVERIFY(shown > 3 && shown < count);

        // The swatches that fit the list's height, each beside its row.
        const auto besideRow = [&](int j) {
            // Swatch j pairs with the row j places below the first visible row, which is the
            // scroll bar's value.
            QListWidgetItem* item = list->item(list->verticalScrollBar()->value() + j);
            // Item rects are in viewport coordinates. Shifting them by the viewport's offset
            // within the legend puts them in the swatches' coordinates.
            const QRect row = list->visualItemRect(item).translated(
                list->viewport()->mapTo(legend.get(), QPoint(0, 0)));
            const int middle = Swatch(*legend, j)->geometry().center().y();
            return row.top() <= middle && middle <= row.bottom();
        };
        for (int j = 0; j < shown; ++j) {
            QVERIFY(!Swatch(*legend, j)->isHidden());
            QVERIFY2(besideRow(j), qPrintable(QStringLiteral("swatch %1").arg(j)));
        }
        const int listBottom = list->geometry().bottom();
        // The last shown swatch starts within the list. The next swatch, which must exist, starts
        // no more than one pixel above the list's bottom edge.
        QVERIFY(Swatch(*legend, shown - 1)->y() <= listBottom);
        QVERIFY(Swatch(*legend, shown)->y() >= listBottom - 1);

        // Scrolling recolours: swatch 0 now stands beside row 3 (series S26).
        list->verticalScrollBar()->setValue(3);
        // With rows newest first, row 3 of S0 to S29 is S26, so swatch 0 turns grey 26 while the
        // number of shown swatches stays the same.
        QCOMPARE(SwatchColour(*legend, 0), QColor(26, 26, 26));
        QCOMPARE(ShownSwatches(*legend), shown);
        QVERIFY(besideRow(0));

        // A taller control fits more rows.
        legend->resize(kSize.width(), kSize.height() + 100);
        QVERIFY(ShownSwatches(*legend) > shown);
    }

    void minimumHeight_data() {
        QTest::addColumn<int>("height");
        QTest::addColumn<int>("expected");
        // A height of 100 pixels is raised to 140, and heights from 140 up are kept. Either way
        // the list keeps a positive height inside the control.
        QTest::newRow("1500 twips is enlarged") << 100 << 140;
        QTest::newRow("2100 twips stays") << 140 << 140;
        QTest::newRow("3000 twips stays") << 200 << 200;
    }
    void minimumHeight() {
        QFETCH(int, height);
        QFETCH(int, expected);
        auto legend = Make();
        QVERIFY(legend);
        legend->AddSeries(QStringLiteral("North"), 0xFF);
        legend->resize(kSize.width(), height);
        QCOMPARE(legend->height(), expected);
        QListWidget* list = List(*legend);
        QVERIFY(list->height() > 0);
        QVERIFY(list->geometry().bottom() < legend->height());
    }

    void clearHidesSwatchesAndKeepsHeaders() {
        auto legend = Make();
        QVERIFY(legend);
        legend->SetChartTitle(QStringLiteral("Sales"));
        legend->SetXHeader(QStringLiteral("Month"));
        legend->SetYHeader(QStringLiteral("Units"));
        legend->SetZHeader(QStringLiteral("Region"));
        for (int i = 0; i < 4; ++i) {
            legend->AddSeries(QStringLiteral("S%1").arg(i), 0xFF);
        }
        // Clear empties the list and hides every swatch but leaves the four header values and
        // their captions.
        legend->Clear();
        QCOMPARE(List(*legend)->count(), 0);
        QCOMPARE(ShownSwatches(*legend), 0);
        const QStringList captions{"Title :", "X Header :", "Y Header :", "Z Header :"};
        const QStringList values{"Sales", "Month", "Units", "Region"};
        for (int i = 0; i < 4; ++i) {
            // Captions are lblTitle0 to lblTitle3 and their values are lblTitle4 to lblTitle7.
            // Each value sits on its caption's line, to its right.
            QLabel* caption = Label(*legend, QStringLiteral("lblTitle%1").arg(i));
            QLabel* value = Label(*legend, QStringLiteral("lblTitle%1").arg(i + 4));
            QCOMPARE(caption->text(), captions[i]);
            QCOMPARE(value->text(), values[i]);
            QCOMPARE(value->y(), caption->y());
            QVERIFY(value->x() > caption->geometry().right());
        }
        QCOMPARE(Label(*legend, QStringLiteral("lblLegend"))->text(), QStringLiteral("Legend"));

        // After Clear, a new series takes swatch 0 again. Its 0xFF0000, with red in the low byte,
        // paints blue.
        legend->AddSeries(QStringLiteral("West"), 0xFF0000);
        QCOMPARE(ShownSwatches(*legend), 1);
        QCOMPARE(SwatchColour(*legend, 0), QColor(Qt::blue));
    }

    // A title too long for the panel ends in "…" with the whole of it in its tool tip, and
    // shows whole once the panel is wide enough.
    void longTitleIsShortenedWithItsWholeTextAtHand() {
        auto legend = Make();
        QVERIFY(legend);
        // At 120 pixels wide the title cannot fit. The value label shows a prefix ending in U+2026
        // and carries the whole title as its tool tip.
        legend->resize(120, 300);
        const QString title = QStringLiteral("Sales by quarter and region, 2023 to 2024");
        legend->SetChartTitle(title);
        QLabel* value = Label(*legend, QStringLiteral("lblTitle4"));
        QVERIFY(value->text().endsWith(QChar(0x2026)));
        QVERIFY(title.startsWith(value->text().chopped(1)));
        QCOMPARE(value->toolTip(), title);
        auto* frame = legend->findChild<QWidget*>(QStringLiteral("frameTitle"));
        // The shortened text ends within the title frame's width.
        QVERIFY(value->x() + value->fontMetrics().horizontalAdvance(value->text()) <=
                frame->width());
        // Once the control is wide enough for the whole title plus 60 pixels, the label shows the
        // title whole and clears its tool tip.
        legend->resize(value->x() + value->fontMetrics().horizontalAdvance(title) + 60, 300);
        QCOMPARE(value->text(), title);
        QCOMPARE(value->toolTip(), QString());
    }

    void createdWithoutInput() {
        auto legend = Make();
        QVERIFY(legend);
        QVERIFY(!legend->isEnabled());
        auto* splitter = legend->findChild<QWidget*>(QStringLiteral("picSplitter"));
        const QPoint before = splitter->pos();
        // While the control is disabled, a press on the splitter is expected to log a warning
        // matching "not accepted". The bar stays black and keeps its place.
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("not accepted"));
        QTest::mousePress(splitter, Qt::LeftButton, {}, QPoint(10, 1));
        QCOMPARE(splitter->palette().color(QPalette::Window), QColor(Qt::black));
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("not accepted"));
        QTest::mouseRelease(splitter, Qt::LeftButton, {}, QPoint(10, 1));
        QCOMPARE(splitter->pos(), before);
        // Disabled, the labels still show in their normal colours.
        const QPalette palette = Label(*legend, QStringLiteral("lblTitle0"))->palette();
        // The disabled text colour equals the active one, so a disabled control does not grey out
        // its labels.
        QCOMPARE(palette.color(QPalette::Disabled, QPalette::WindowText),
                 palette.color(QPalette::Active, QPalette::WindowText));
    }

    void splitterDragWhenEnabled_data() {
        QTest::addColumn<int>("pointerY");  // control pixels
        QTest::addColumn<int>("top");       // the splitter's top afterwards, pixels
        QTest::newRow("within the limits") << 150 << 150;
        // The splitter starts at 85 pixels (1275 twips). Its top is held to at least 80 pixels
        // (1200 twips), and to at most 60 pixels (900 twips) above the 300-pixel bottom. So a
        // pointer at 20 gives 80, and one at 290 gives 240.
        QTest::newRow("at most 1200 twips from the top") << 20 << 80;
        QTest::newRow("at least 900 twips from the bottom") << 290 << 240;
    }
    void splitterDragWhenEnabled() {
        QFETCH(int, pointerY);
        QFETCH(int, top);
        auto legend = Make();
        QVERIFY(legend);
        // Drags are accepted only once the control is enabled, unlike in createdWithoutInput.
        legend->setEnabled(true);
        auto* splitter = legend->findChild<QWidget*>(QStringLiteral("picSplitter"));
        QCOMPARE(splitter->y(), 85);  // 1275 twips

        QTest::mousePress(splitter, Qt::LeftButton, {}, QPoint(10, 1));
        // A press recolours the bar away from black for the drag, and the release restores black.
        QCOMPARE(splitter->palette().color(QPalette::Window), QColor(172, 236, 179));
        // Mouse positions are relative to the splitter. Subtracting its current top puts the
        // pointer at pointerY in the coordinates its y uses.
        QTest::mouseMove(splitter, QPoint(10, pointerY - splitter->y()));
        QCOMPARE(splitter->y(), top);
        QTest::mouseRelease(splitter, Qt::LeftButton, {}, QPoint(10, top - splitter->y()));
        QCOMPARE(splitter->palette().color(QPalette::Window), QColor(Qt::black));

        // The layout follows the splitter.
        QCOMPARE(Label(*legend, QStringLiteral("lblLegend"))->y(), top + 4);
        QCOMPARE(legend->findChild<QFrame*>(QStringLiteral("frameTitle"))->height(), top - 3);
        QVERIFY(List(*legend)->y() > top + 4);
    }
};

QTEST_MAIN(LegendListTest)
#include "LegendListTest.moc"
