/*
 * Checks that CreateControl makes a widget for each known programmatic name, matching names in any
 * case and parenting the widget to the given window, and that it returns null for unknown or empty
 * names. It then drives each control only through Qt's meta-object system: setProperty, property
 * and QMetaObject::invokeMethod by name. So the properties and methods under test must be
 * registered with the meta-object, not just declared in C++.
 */
#include <QMetaObject>
#include <QTest>
#include <QWidget>

#include <memory>

#include "controls/ControlFactory.h"

using plotvane::CreateControl;

class ControlFactoryTest : public QObject {
    Q_OBJECT

  private slots:
    // Runs after each test function. Every control is a child of a window on the stack and dies
    // with it, so a control created without that parent would be left here as a top-level widget.
    void cleanup() { QVERIFY(QApplication::topLevelWidgets().isEmpty()); }

    void createsByProgrammaticName_data() {
        QTest::addColumn<QString>("progId");
        QTest::addColumn<QString>("className");  // empty: no control
        // Each control's class name comes from its meta-object, so this checks the most derived
        // class that declares Q_OBJECT.
        QTest::newRow("column-break control") << "Strandel.AllignText"
                                              << "plotvane::AllignText";
        QTest::newRow("data file view") << "prjTessaro.Tessaro"
                                        << "plotvane::Tessaro";
        QTest::newRow("legend list") << "Marquel.LegendList"
                                     << "plotvane::LegendList";
        QTest::newRow("any case") << "marquel.legendlist"
                                  << "plotvane::LegendList";
        QTest::newRow("unknown name") << "Marquel.Legend"
                                      << "";
        QTest::newRow("empty name") << ""
                                    << "";
    }
    // Rows with an empty className expect null; the other rows check the type and the parent of
    // the widget created.
    void createsByProgrammaticName() {
        QFETCH(QString, progId);
        QFETCH(QString, className);
        QWidget window;
        QWidget* control = CreateControl(progId, &window);
        if (className.isEmpty()) {
            QCOMPARE(control, nullptr);
            return;
        }
        QVERIFY(control);
        QCOMPARE(control->parentWidget(), &window);
        QCOMPARE(QString::fromLatin1(control->metaObject()->className()), className);
    }

    // The program reaches the controls only through their properties and methods.
    void controlsAnswerThroughTheirInterfaces() {
        QWidget window;
        QWidget* allign = CreateControl(QStringLiteral("Strandel.AllignText"), &window);
        // setProperty returns true only for a declared property; on an unknown name it would add a
        // dynamic property and return false.
        QVERIFY(allign->setProperty("Text", QStringLiteral("12345\r\n678")));
        QCOMPARE(allign->property("Text").toString(), QStringLiteral("12345\r\n678"));
        bool added = false;
        // invokeMethod succeeds only when the name and argument types match a registered method.
        // The tick added at 12 is then read back as divider 1.
        QVERIFY(QMetaObject::invokeMethod(allign, "ManualAddTick", Q_RETURN_ARG(bool, added),
                                          Q_ARG(int, 12)));
        QVERIFY(added);
        int column = 0;
        QVERIFY(QMetaObject::invokeMethod(allign, "ColumnDivider", Q_RETURN_ARG(int, column),
                                          Q_ARG(int, 1)));
        QCOMPARE(column, 12);
        QCOMPARE(allign->property("NumColumnDividers").toInt(), 1);
        QVERIFY(QMetaObject::invokeMethod(allign, "ResetTicks"));
        QCOMPARE(allign->property("NumColumnDividers").toInt(), 0);
        QVERIFY(allign->setProperty("Enabled", false));
        QVERIFY(!allign->isEnabled());

        QWidget* view = CreateControl(QStringLiteral("prjTessaro.Tessaro"), &window);
        bool accepted = false;
        // The test expects the call to be accepted and its third argument, 5, to read back as
        // StartDataLine.
        QVERIFY(QMetaObject::invokeMethod(view, "SetImportDelimiters", Q_RETURN_ARG(bool, accepted),
                                          Q_ARG(int, 2), Q_ARG(int, 3), Q_ARG(int, 5)));
        QVERIFY(accepted);
        QCOMPARE(view->property("StartDataLine").toInt(), 5);

        QWidget* legend = CreateControl(QStringLiteral("Marquel.LegendList"), &window);
        // The type named in Q_ARG must match the parameter type the method declares, or the call
        // fails.
        QVERIFY(QMetaObject::invokeMethod(legend, "AddSeries", Q_ARG(QString, "North"),
                                          Q_ARG(std::int32_t, 0xFF)));
        QVERIFY(QMetaObject::invokeMethod(legend, "SetChartTitle", Q_ARG(QString, "Sales")));
        int index = 0;
        QVERIFY(QMetaObject::invokeMethod(legend, "ListIndex", Q_RETURN_ARG(int, index)));
        // After a series is added, no entry is selected, so the index is -1.
        QCOMPARE(index, -1);
        QVERIFY(QMetaObject::invokeMethod(legend, "Clear"));
    }
};

// QTEST_MAIN supplies main() with an application object that widgets can use. The .moc include is
// needed because this Q_OBJECT class is defined in a .cpp file.
QTEST_MAIN(ControlFactoryTest)
#include "ControlFactoryTest.moc"
