// The Qt implementations of the settings store and the message boxes.
#include <QApplication>
#include <QInputDialog>
#include <QMessageBox>
#include <QPushButton>
#include <QSettings>
#include <QStandardPaths>
#include <QThread>
#include <QTimer>
#include <QtTest>

#include <atomic>
#include <thread>

#include "platform/QtSettingsStore.h"
#include "platform/QtUserPrompt.h"

using namespace plotvane;

// QtTest runs the private slots in the order they are declared, feeding each row of a name_data
// slot to the slot of that name.
class QtPlatformTest : public QObject {
    Q_OBJECT

  private slots:
    // Points the standard locations at test folders, so these tests do not use the user's own
    // files there.
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }
    // Clears everything stored under the organisation and application names "Plotvane", including
    // the two keys that keysWithSlashesDoNotCollide leaves behind.
    void cleanupTestCase() {
        QSettings(QStringLiteral("Plotvane"), QStringLiteral("Plotvane")).clear();
    }

    // QSettings treats '/' as a group separator, so keys with '/', '\\' and '%' test how the store
    // encodes keys before passing them on.
    void settingsRoundTrip_data() {
        QTest::addColumn<QString>("section");
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("value");
        QTest::newRow("plain") << "Options"
                               << "Default value"
                               << "2.5";
        QTest::newRow("unix path as key") << "DataFile"
                                          << "/home/ann/sales.vrd"
                                          << "/home/ann/sales.csv";
        QTest::newRow("windows path as key") << "DataFile"
                                             << "C:\\Charts\\pie.vrd"
                                             << "C:\\data.csv";
        QTest::newRow("percent in key") << "DataFile"
                                        << "/tmp/50%2F.vrd"
                                        << "x";
        QTest::newRow("comma in value") << "Options"
                                        << "Title"
                                        << "North, South";
        QTest::newRow("non-ascii") << "Options"
                                   << "Ümlaut"
                                   << "Größe ¥";
    }
    // Each row must start absent and leaves nothing after Remove, so rows sharing a section do not
    // see each other's values.
    void settingsRoundTrip() {
        QFETCH(QString, section);
        QFETCH(QString, key);
        QFETCH(QString, value);
        QtSettingsStore store;
        const std::string s = section.toStdString(), k = key.toStdString();
        QCOMPARE(store.Get(kAppName, s, k, "absent"), std::string("absent"));
        store.Set(kAppName, s, k, value.toStdString());
        QCOMPARE(QString::fromStdString(store.Get(kAppName, s, k, "absent")), value);
        store.Remove(kAppName, s, k);
        QCOMPARE(store.Get(kAppName, s, k, "absent"), std::string("absent"));
    }

    // The two keys differ only in which slash they use. If the store encoded both alike, the
    // second Set would overwrite "one".
    void keysWithSlashesDoNotCollide() {
        QtSettingsStore store;
        store.Set(kAppName, "DataFile", "/a/b.vrd", "one");
        store.Set(kAppName, "DataFile", "\\a\\b.vrd", "two");
        QCOMPARE(store.Get(kAppName, "DataFile", "/a/b.vrd", ""), std::string("one"));
        QCOMPARE(store.Get(kAppName, "DataFile", "\\a\\b.vrd", ""), std::string("two"));
    }

    // Each row gives the button set shown, the QMessageBox button to click and the MsgAnswer that
    // click must map to.
    void messageBoxAnswers_data() {
        QTest::addColumn<int>("buttons");
        QTest::addColumn<int>("press");
        QTest::addColumn<int>("answer");
        QTest::newRow("ok") << int(MsgButtons::Ok) << int(QMessageBox::Ok) << int(MsgAnswer::Ok);
        QTest::newRow("yes") << int(MsgButtons::YesNo) << int(QMessageBox::Yes)
                             << int(MsgAnswer::Yes);
        QTest::newRow("no") << int(MsgButtons::YesNo) << int(QMessageBox::No) << int(MsgAnswer::No);
        QTest::newRow("cancel") << int(MsgButtons::OkCancel) << int(QMessageBox::Cancel)
                                << int(MsgAnswer::Cancel);
    }
    // The timer fires once ShowMessage's modal box runs its own event loop. It reads the box, then
    // clicks the button for press, which ends ShowMessage.
    void messageBoxAnswers() {
        QFETCH(int, buttons);
        QFETCH(int, press);
        QFETCH(int, answer);
        QString seenText, seenTitle;
        QTimer::singleShot(0, this, [&] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            QVERIFY(box);
            seenText = box->text();
            seenTitle = box->windowTitle();
            // press holds a StandardButton value, so button() finds the matching button in the
            // box.
            box->button(static_cast<QMessageBox::StandardButton>(press))->click();
        });
        QtUserPrompt prompt;
        const MsgAnswer got =
            prompt.ShowMessage("Could not write to the chart file /tmp/x.wrl", kAppTitle,
                               MsgIcon::Exclamation, static_cast<MsgButtons>(buttons));
        QCOMPARE(int(got), answer);
        QCOMPARE(seenText, QStringLiteral("Could not write to the chart file /tmp/x.wrl"));
        QCOMPARE(seenTitle, QStringLiteral("Plotvane"));
    }

    // A question asked while the busy pointer shows has the normal pointer until it is answered.
    void messageBoxShowsTheNormalPointerDuringBusyWork() {
        // The busy pointer is set before asking, as long work would do.
        QApplication::setOverrideCursor(Qt::WaitCursor);
        Qt::CursorShape whileAsking = Qt::WaitCursor;
        QTimer::singleShot(0, this, [&] {
            whileAsking = QApplication::overrideCursor()->shape();
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            QVERIFY(box);
            box->button(QMessageBox::Yes)->click();
        });
        QtUserPrompt prompt;
        prompt.ShowMessage("Overwrite?", kAppTitle, MsgIcon::Question, MsgButtons::YesNo);
        // While the question was open, the arrow was on top.
        QCOMPARE(whileAsking, Qt::ArrowCursor);
        // After the answer, the busy pointer is back, so ShowMessage pushed and popped exactly one
        // override.
        QCOMPARE(QApplication::overrideCursor()->shape(), Qt::WaitCursor);
        // Pops the override pushed by this test, leaving none.
        QApplication::restoreOverrideCursor();
        QCOMPARE(QApplication::overrideCursor(), nullptr);
    }

    // Long work runs off the window's thread and asks through the same prompt: the box is shown
    // on the main thread, and the work gets the answer.
    void questionFromAWorkerThreadIsShownOnTheMainThread() {
        QtUserPrompt prompt;
        bool shownOnMainThread = false;
        // Polls every 10 ms on the main thread until a box appears, then answers No and notes
        // which thread it is on.
        QTimer answer;
        connect(&answer, &QTimer::timeout, this, [&] {
            if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
                shownOnMainThread = QThread::currentThread() == qApp->thread();
                box->button(QMessageBox::No)->click();
            }
        });
        answer.start(10);
        // Atomic because the worker writes it while the main thread polls it.
        std::atomic<bool> done = false;
        MsgAnswer got = MsgAnswer::Yes;
        // ShowMessage blocks this thread until the main thread has shown the box and it has been
        // answered.
        std::thread worker([&] {
            got = prompt.ShowMessage("Replace the value?", kAppTitle, MsgIcon::Question,
                                     MsgButtons::YesNo);
            done = true;
        });
        // Processes events while it waits, for up to 10,000 ms; that lets the main thread show the
        // box and the timer click it.
        QTRY_VERIFY_WITH_TIMEOUT(done, 10000);
        worker.join();
        // Read after join, so the worker's write to got is visible.
        QCOMPARE(got, MsgAnswer::No);
        QVERIFY(shownOnMainThread);
    }

    void inputBoxReturnsTextOrNothing() {
        QtUserPrompt prompt;
        // Checks that the preset text "1.0" is shown, then accepts with "42"; AskText returns it.
        QTimer::singleShot(0, this, [] {
            auto* dialog = qobject_cast<QInputDialog*>(QApplication::activeModalWidget());
            QVERIFY(dialog);
            QCOMPARE(dialog->textValue(), QStringLiteral("1.0"));
            dialog->setTextValue(QStringLiteral("42"));
            dialog->accept();
        });
        QCOMPARE(prompt.AskText("Enter a value", kAppTitle, "1.0"),
                 std::optional<std::string>("42"));

        // Rejecting the dialog makes AskText return no value.
        QTimer::singleShot(0, this, [] {
            auto* dialog = qobject_cast<QInputDialog*>(QApplication::activeModalWidget());
            QVERIFY(dialog);
            dialog->reject();
        });
        QCOMPARE(prompt.AskText("Enter a value", kAppTitle, "1.0"), std::nullopt);
    }
};

QTEST_MAIN(QtPlatformTest)
#include "QtPlatformTest.moc"
