/*
 * Tests SeriesCollection without widgets. Series sit at positions counted from 1, the newest at
 * position 1, and are read, removed and cleared by position. Looking up a colour by name is
 * case-exact and gives 0 when no name matches. Any position outside 1 to the count raises
 * SeriesIndexError and leaves the store as it was.
 */
#include <QTest>

#include <functional>

#include "controls/legendlist/SeriesCollection.h"

using plotvane::SeriesCollection;
using plotvane::SeriesIndexError;

// Registering the callable type lets each data row carry the call under test.
Q_DECLARE_METATYPE(std::function<void(SeriesCollection&)>)

class SeriesCollectionTest : public QObject {
    Q_OBJECT

  private slots:
    void newestSeriesTakesPositionOne() {
        SeriesCollection store;
        store.AddSeries(QStringLiteral("A"), 1);
        store.AddSeries(QStringLiteral("B"), 2);
        store.AddSeries(QStringLiteral("C"), 3);
        QCOMPARE(store.SeriesCount(), 3);
        QCOMPARE(store.GetSeriesName(1), QStringLiteral("C"));
        QCOMPARE(store.GetSeriesName(3), QStringLiteral("A"));
        QCOMPARE(store.GetSeriesColor(2), 2);

        // With C, B, A at positions 1 to 3, removing position 2 drops B. A moves up to position 2,
        // keeping its colour 1.
        store.RemoveSeries(2);
        QCOMPARE(store.SeriesCount(), 2);
        QCOMPARE(store.GetSeriesName(2), QStringLiteral("A"));
        QCOMPARE(store.GetSeriesColor(2), 1);

        store.ClearSeries();
        QCOMPARE(store.SeriesCount(), 0);
    }

    void colourByNameTakesLowestPosition() {
        SeriesCollection store;
        store.AddSeries(QStringLiteral("North"), 0x0000FF);
        store.AddSeries(QStringLiteral("South"), 0xFF0000);
        store.AddSeries(QStringLiteral("North"), 0x00FF00);
        // North sits at positions 1 and 3; the newer one, at 1, gives 0x00FF00. A lowercase name
        // or an unknown name gives 0.
        QCOMPARE(store.GetSeriesColorByName(QStringLiteral("North")), 0x00FF00);
        QCOMPARE(store.GetSeriesColorByName(QStringLiteral("South")), 0xFF0000);
        QCOMPARE(store.GetSeriesColorByName(QStringLiteral("north")), 0);
        QCOMPARE(store.GetSeriesColorByName(QStringLiteral("West")), 0);
    }

    void indexOutOfBounds_data() {
        using Call = std::function<void(SeriesCollection&)>;
        QTest::addColumn<Call>("call");
        QTest::newRow("name at 0") << Call([](SeriesCollection& s) { s.GetSeriesName(0); });
        QTest::newRow("name past the end") << Call([](SeriesCollection& s) { s.GetSeriesName(3); });
        QTest::newRow("colour below 0") << Call([](SeriesCollection& s) { s.GetSeriesColor(-1); });
        QTest::newRow("colour past the end")
            << Call([](SeriesCollection& s) { s.GetSeriesColor(3); });
        QTest::newRow("remove at 0") << Call([](SeriesCollection& s) { s.RemoveSeries(0); });
        QTest::newRow("remove past the end")
            << Call([](SeriesCollection& s) { s.RemoveSeries(3); });
    }
    void indexOutOfBounds() {
        using Call = std::function<void(SeriesCollection&)>;
        QFETCH(Call, call);
        SeriesCollection store;
        store.AddSeries(QStringLiteral("A"), 1);
        store.AddSeries(QStringLiteral("B"), 2);
        try {
            call(store);
            // Reached only if the call returns without throwing.
            QFAIL("no error raised");
        } catch (const SeriesIndexError& error) {
            // The error carries both this message and the number 51.
            QCOMPARE(QString::fromLatin1(error.what()),
                     QStringLiteral("This index is out of bounds"));
            QCOMPARE(error.Number(), 51);
        }
        // A refused call, including a refused remove, leaves both series in place.
        QCOMPARE(store.SeriesCount(), 2);
    }
};

QTEST_GUILESS_MAIN(SeriesCollectionTest)
#include "SeriesCollectionTest.moc"
