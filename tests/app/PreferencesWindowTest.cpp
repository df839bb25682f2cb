// The Preferences window and its folder picker, driven as a user drives them over a settings file
// of their own; message boxes are answered by the scripted prompt and the colour dialog by a
// queue of colours.
#include <sys/resource.h>

#include <QAbstractButton>
#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFileSystemModel>
#include <QFrame>
#include <QLineEdit>
#include <QMenu>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QSet>
#include <QSettings>
#include <QSpinBox>
#include <QTabBar>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QTreeView>

#include <array>
#include <csignal>
#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>

#include "app/frmMain.h"
#include "app/frmOptions.h"
#include "app/frmSelDir.h"
#include "app/wizard/frmWizard.h"
#include "base/ProgOptions.h"
#include "platform/QtSettingsStore.h"
#include "tests/support/OrdinaryUser.h"
#include "tests/support/ScriptedPrompt.h"
#include "wizard/ProgramContext.h"

namespace plotvane {

namespace {

// The exact text the scripted prompt records for a not-numeric default value. Any change in the
// wording fails every comparison with it.
const QString kNotNumeric =
    QStringLiteral("This entry is not valid.  Please change it to a numeric value.");

template <typename T>
T* Find(const QObject& parent, const QString& name) {
    // Searches all descendants of parent, not only its direct children.
    T* widget = parent.findChild<T*>(name);
    // A missing control only logs its name and returns null, so the log names the control before
    // the caller uses the null pointer.
    if (widget == nullptr) {
        qWarning("no control %s", qPrintable(name));
    }
    return widget;
}

// Message texts in the order they were recorded, so a whole sequence is checked with one QCOMPARE.
QStringList Texts(const testing::ScriptedPrompt& prompt) {
    QStringList texts;
    for (const auto& m : prompt.messages) {
        texts << QString::fromStdString(m.text);
    }
    return texts;
}

// Acts on the modal window of type T as soon as it shows; the code under test meanwhile waits
// in that window's exec().
template <typename T>
void WhenShown(std::function<void(T&)> act) {
    // Heap-allocated and without a parent so it outlives this call. It deletes itself with
    // deleteLater once it acts or gives up.
    auto* timer = new QTimer;
    timer->setInterval(10);
    // The lambda is not mutable, so the try count lives in shared storage that each tick can
    // change.
    auto tries = std::make_shared<int>(0);
    QObject::connect(timer, &QTimer::timeout, [timer, tries, act] {
        auto* window = qobject_cast<T*>(QApplication::activeModalWidget());
        // With 10 ms ticks, 500 tries give up after about five seconds, leaving a warning instead
        // of acting on nothing.
        if (window != nullptr && window->isVisible()) {
            // Stopping before act matters. act may open another modal window and spin a nested
            // event loop, in which this timer would otherwise fire again and act twice.
            timer->stop();
            timer->deleteLater();
            act(*window);
        } else if (++*tries > 500) {
            timer->stop();
            timer->deleteLater();
            qWarning("no %s showed", T::staticMetaObject.className());
        }
    });
    timer->start();
}

// Picks `folder` in the picker's tree and chooses OK, as a user does.
void PickFolder(frmSelDir& picker, const QString& folder) {
    // The tree's index for the path becomes its current index, the change a user's click makes,
    // and OK is then pressed with the mouse.
    auto* model = qobject_cast<QFileSystemModel*>(picker.Tree()->model());
    picker.Tree()->setCurrentIndex(model->index(folder));
    QTest::mouseClick(Find<QPushButton>(picker, QStringLiteral("cmdOK")), Qt::LeftButton);
}

// What every control of the window shows, one "name=value" line each, sorted.
QStringList Shown(const QWidget& window) {
    // Controls without an object name are skipped. Checkable buttons give 1 or 0, and swatch
    // frames named picColor give their background colour. Sorting removes any dependence on child
    // order, so two windows can be compared line by line.
    QStringList shown;
    for (const QWidget* control : window.findChildren<QWidget*>()) {
        const QString name = control->objectName();
        if (name.isEmpty()) {
            continue;
        }
        if (const auto* box = qobject_cast<const QSpinBox*>(control)) {
            shown << name + QLatin1Char('=') + QString::number(box->value());
        } else if (const auto* edit = qobject_cast<const QLineEdit*>(control)) {
            shown << name + QLatin1Char('=') + edit->text();
        } else if (const auto* list = qobject_cast<const QComboBox*>(control)) {
            // Index and text both, so a list with no entry, at index -1, is told apart from a
            // typed value.
            shown << name + QLatin1Char('=') + QString::number(list->currentIndex()) +
                         QLatin1Char(' ') + list->currentText();
        } else if (const auto* button = qobject_cast<const QAbstractButton*>(control);
                   button != nullptr && button->isCheckable()) {
            shown << name + QLatin1Char('=') + QString::number(button->isChecked());
        } else if (name.startsWith(QLatin1String("picColor"))) {
            shown << name + QLatin1Char('=') + control->palette().color(QPalette::Window).name();
        }
    }
    shown.sort();
    return shown;
}

}  // namespace

// Qt Test fixture. init and cleanup run around every private slot, and each slot ending in _data
// supplies the rows for the slot of the same name without that suffix.
class PreferencesWindowTest : public QObject {
    Q_OBJECT

  private slots:
    void init();
    void cleanup();

    void defaultValueIsRewrittenOnLeaving_data();
    void defaultValueIsRewrittenOnLeaving();
    void aSeventhCharacterIsRefused();
    void closingWithoutOkKeepsTheStoredColour_data();
    void closingWithoutOkKeepsTheStoredColour();
    void typedDimensionIsStoredAsNoEntry_data();
    void typedDimensionIsStoredAsNoEntry();
    void everyControlIsNamedAndReachedByTab();
    void ctrlTabGoesRoundTheTabs_data();
    void ctrlTabGoesRoundTheTabs();
    void unusableFolderIsRefused_data();
    void unusableFolderIsRefused();
    void folderPickerRefusesAFolderWithoutWritePermission();
    void numberBoxOnlyWithForEvery();
    void everyPreferenceSurvivesOkANewStoreAndAReopenedWindow();
    void handEditedSettingsOpenCorrected();
    void unwritableSettingsFileKeepsTheWindowOpen_data();
    void unwritableSettingsFileKeepsTheWindowOpen();
    void nextWizardAndCliUseTheNewPreferences();

  private:
    // The window on a fresh preferences object, shown and active.
    frmOptions& Open();
    template <typename T>
    T* Control(const QString& name) const {
        return Find<T>(*window_, name);
    }
    // Clicks near the left end: a check box or option that a layout stretches takes clicks only
    // on its box and its text.
    void Click(const QString& name) {
        QAbstractButton* button = Control<QAbstractButton>(name);
        // qMin keeps the point inside narrow buttons: a button under 20 pixels wide is clicked at
        // half its width.
        QTest::mouseClick(button, Qt::LeftButton, {},
                          QPoint(qMin(10, button->width() / 2), button->height() / 2));
    }
    // Page values are used directly as tab indices.
    void ShowPage(frmOptions::Page page) { window_->Tabs()->setCurrentIndex(page); }
    // A folder of its own under the test's folder, made anew.
    QString Folder(const QString& name);
    // The stored text of a preference, or "<absent>".
    QString Stored(const char* key) const {
        // Reads through the same store the window writes to. The fallback tells an unwritten key
        // apart from an empty value.
        return QString::fromStdString(store_->Get(kAppName, "Options", key, "<absent>"));
    }

    // Made anew in init for each test. Every folder made by Folder lives under it.
    std::unique_ptr<QTemporaryDir> temp_;
    QString settingsFile_;
    std::unique_ptr<QtSettingsStore> store_;
    testing::ScriptedPrompt prompt_;
    // One answer per opening of the colour dialog, taken front first. nullopt stands for a dialog
    // closed without a choice, and an empty queue answers the same way.
    std::deque<std::optional<std::int32_t>> colorAnswers_;
    // One folder picker per test, handed by reference to each window the test opens.
    std::unique_ptr<frmSelDir> picker_;
    std::unique_ptr<ProgOptions> options_;
    // Destruction does not rely on declaration order: cleanup resets the window, options, picker
    // and store explicitly, so the window goes before the objects it refers to.
    std::unique_ptr<frmOptions> window_;
};

void PreferencesWindowTest::init() {
    temp_ = std::make_unique<QTemporaryDir>();
    // A QSettings with the program's organisation and application names reports the file the store
    // will use. Under the HOME and XDG_CONFIG_HOME set in main, that file lies in the test's own
    // temporary home.
    settingsFile_ = QSettings(QStringLiteral("Plotvane"), QStringLiteral("Plotvane")).fileName();
    // A test may have left the folder read-only. Write permission comes back before the old file
    // is removed, so every test starts with no stored preferences.
    QFile::setPermissions(QFileInfo(settingsFile_).path(),
                          QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    QFile::remove(settingsFile_);
    store_ = std::make_unique<QtSettingsStore>();
    // Emptied so that messages from an earlier test never count in this one.
    prompt_ = {};
    colorAnswers_.clear();
    // The picker is built with this test's prompt, so its refusals are recorded in prompt_.
    picker_ = std::make_unique<frmSelDir>(prompt_);
}

void PreferencesWindowTest::cleanup() {
    // Reset in dependency order. The window refers to the options, store, prompt and picker, and
    // the options refer to the store.
    window_.reset();
    options_.reset();
    picker_.reset();
    store_.reset();
    // Permissions given back, so the folders can go.
    for (const QString& folder : QDir(temp_->path()).entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        QFile::setPermissions(temp_->filePath(folder),
                              QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }
    temp_.reset();
    // A top-level widget still alive here would carry into the next test, where the focus and
    // activeModalWidget checks could pick it up.
    QVERIFY2(QApplication::topLevelWidgets().isEmpty(), "a top-level window leaked");
}

frmOptions& PreferencesWindowTest::Open() {
    // The old window goes before the options object it refers to is replaced.
    window_.reset();
    // The program folder is the options' fallback. handEditedSettingsOpenCorrected expects it as
    // the save folder when the stored one does not exist.
    options_ = std::make_unique<ProgOptions>(*store_, prompt_,
                                             Folder(QStringLiteral("program")).toStdString());
    window_ = std::make_unique<frmOptions>(*options_, *store_, prompt_, *picker_);
    // The colour dialog is replaced by the answer queue, and the colour passed in is ignored.
    window_->SetColorDialog([this](std::int32_t) -> std::optional<std::int32_t> {
        if (colorAnswers_.empty()) {
            return std::nullopt;
        }
        const auto answer = colorAnswers_.front();
        colorAnswers_.pop_front();
        return answer;
    });
    window_->show();
    window_->activateWindow();
    // Key tests need the window active. On failure only a warning is logged, and the later focus
    // checks report the failure.
    if (!QTest::qWaitForWindowActive(window_.get())) {
        qWarning("the Preferences window did not become active");
    }
    return *window_;
}

QString PreferencesWindowTest::Folder(const QString& name) {
    const QString path = temp_->filePath(name);
    // mkpath also creates missing parents and succeeds on a folder that already exists.
    QDir().mkpath(path);
    // The trailing slash matches the form the folder boxes show after tidying.
    return path + QLatin1Char('/');
}

// ---- The default value box

void PreferencesWindowTest::defaultValueIsRewrittenOnLeaving_data() {
    QTest::addColumn<QString>("entered");
    QTest::addColumn<bool>("pasted");
    QTest::addColumn<QString>("left");
    // The number of not-numeric messages expected while the text goes in, before the box is left.
    QTest::addColumn<int>("messages");
    QTest::addColumn<QString>("stored");
    // Too long to type into a box of six characters, but not to paste.
    QTest::newRow("pi pasted") << "3.14159265" << true << "3.141593" << 0 << "3.141593";
    QTest::newRow("trailing zero") << "2.50" << false << "2.5" << 0 << "2.5";
    QTest::newRow("negative") << "-4" << false << "-4" << 0 << "-4";
    // A letter brings the message as it is typed, and leaving puts back the remembered 1.
    QTest::newRow("letter") << "x" << false << "1" << 1 << "1";
    // Typed one key at a time, only the complete 1e39 is wrong, so one message comes.
    QTest::newRow("beyond single precision") << "1e39" << false << "1" << 1 << "1";
}

void PreferencesWindowTest::defaultValueIsRewrittenOnLeaving() {
    QFETCH(QString, entered);
    QFETCH(bool, pasted);
    QFETCH(QString, left);
    QFETCH(int, messages);
    QFETCH(QString, stored);

    Open();
    ShowPage(frmOptions::kDataHandlingPage);
    auto* box = Control<QLineEdit>(QStringLiteral("txtDefaultValue"));
    // A fresh store gives 1 as the default value.
    QCOMPARE(box->text(), QStringLiteral("1"));
    box->setFocus();
    // Selecting all makes the new text replace the 1 instead of joining it.
    box->selectAll();
    if (pasted) {
        QGuiApplication::clipboard()->setText(entered);
        // Ctrl+V puts all ten characters in, past the six-character limit on typing, and the
        // rewrite on leaving rounds them.
        QTest::keyClick(box, Qt::Key_V, Qt::ControlModifier);
    } else {
        QTest::keyClicks(box, entered);
    }
    // QStringList(n, text) is n copies of the text, so zero rows expect no message at all.
    QCOMPARE(Texts(prompt_), QStringList(messages, kNotNumeric));
    // Tab moves focus away, which triggers the rewrite checked next.
    QTest::keyClick(box, Qt::Key_Tab);
    QVERIFY(!box->hasFocus());
    QCOMPARE(box->text(), left);

    // OK saves what the box shows after leaving, so stored always equals left.
    Click(QStringLiteral("cmdOK"));
    QVERIFY(!window_->isVisible());
    QCOMPARE(Stored("Default value"), stored);
}

void PreferencesWindowTest::aSeventhCharacterIsRefused() {
    Open();
    ShowPage(frmOptions::kDataHandlingPage);
    auto* box = Control<QLineEdit>(QStringLiteral("txtDefaultValue"));
    box->setFocus();
    box->selectAll();
    // The seventh key is dropped without a message.
    QTest::keyClicks(box, QStringLiteral("1234567"));
    QCOMPARE(box->text(), QStringLiteral("123456"));
    // A character that replaces a selected one is no seventh; deleting makes room.
    QTest::keyClick(box, Qt::Key_Left, Qt::ShiftModifier);
    QTest::keyClick(box, Qt::Key_9);
    QCOMPARE(box->text(), QStringLiteral("123459"));
    // Backspace removes the 9. The 8 then fills the sixth place, and the 7 is refused again.
    QTest::keyClick(box, Qt::Key_Backspace);
    QTest::keyClicks(box, QStringLiteral("87"));
    QCOMPARE(box->text(), QStringLiteral("123458"));
    QVERIFY(prompt_.messages.empty());
}

// ---- Colours and lists

void PreferencesWindowTest::closingWithoutOkKeepsTheStoredColour_data() {
    QTest::addColumn<bool>("escape");
    QTest::newRow("Cancel") << false;
    QTest::newRow("Escape") << true;
}

void PreferencesWindowTest::closingWithoutOkKeepsTheStoredColour() {
    QFETCH(bool, escape);
    // A fresh store gives the first swatch this orange.
    const QString orange = QColor(255, 128, 0).name();
    Open();
    ShowPage(frmOptions::kWizardDefaultsPage);
    auto* swatch = Control<QFrame>(QStringLiteral("picColor1"));
    QCOMPARE(swatch->palette().color(QPalette::Window).name(), orange);
    // The dialog closed without a choice changes nothing; a choice shows at once.
    colorAnswers_ = {std::nullopt, 0x0000FF};
    Click(QStringLiteral("cmdColor1"));
    QCOMPARE(swatch->palette().color(QPalette::Window).name(), orange);
    Click(QStringLiteral("cmdColor1"));
    // The integer 0x0000FF shows as red, so red sits in the lowest byte of these colour values.
    QCOMPARE(swatch->palette().color(QPalette::Window).name(), QColor(Qt::red).name());

    if (escape) {
        // Escape goes to the colour button, so it must reach the window's closing path from a
        // child control.
        QTest::keyClick(Control<QWidget>(QStringLiteral("cmdColor1")), Qt::Key_Escape);
    } else {
        Click(QStringLiteral("cmdCancel"));
    }
    QVERIFY(!window_->isVisible());
    // Nothing reached the store, and the options object keeps the header colour it loaded, not the
    // red.
    QCOMPARE(Stored("HeaderColor"), QStringLiteral("<absent>"));
    QCOMPARE(options_->HeaderColor(), 33023);

    // Reopening builds the window anew from the options, so the swatch shows orange again.
    Open();
    ShowPage(frmOptions::kWizardDefaultsPage);
    QCOMPARE(Control<QFrame>(QStringLiteral("picColor1"))->palette().color(QPalette::Window).name(),
             orange);
}

void PreferencesWindowTest::typedDimensionIsStoredAsNoEntry_data() {
    QTest::addColumn<QString>("list");
    QTest::addColumn<QString>("key");
    QTest::addColumn<int>("picked");  // -1: typed instead
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("stored");
    // The typed 12 is numeric but is no entry, so it is stored as -1, meaning no entry.
    QTest::newRow("width typed") << "cboChartWidth"
                                 << "DefaultChartWidth" << -1 << "12"
                                 << "-1";
    // Down is pressed five times, and position 5 is stored.
    QTest::newRow("height picked") << "cboChartHeight"
                                   << "DefaultChartHeight" << 5 << ""
                                   << "5";
    // The typed 10 equals the entry at position 2, so that position is stored, not -1.
    QTest::newRow("depth typed as in the list") << "cboChartDepth"
                                                << "DefaultChartDepth" << -1 << "10"
                                                << "2";
}

void PreferencesWindowTest::typedDimensionIsStoredAsNoEntry() {
    QFETCH(QString, list);
    QFETCH(QString, key);
    QFETCH(int, picked);
    QFETCH(QString, typed);
    QFETCH(QString, stored);

    Open();
    ShowPage(frmOptions::kWizardDefaultsPage);
    auto* box = Control<QComboBox>(list);
    box->setFocus();
    if (picked >= 0) {
        // Down keys step the selection as a user does, instead of setting the index directly.
        for (int i = 0; i < picked; ++i) {
            QTest::keyClick(box, Qt::Key_Down);
        }
    } else {
        // Selecting all makes the typed text replace the entry shown.
        box->lineEdit()->selectAll();
        QTest::keyClicks(box->lineEdit(), typed);
    }
    Click(QStringLiteral("cmdOK"));
    QVERIFY(!window_->isVisible());
    // Key names are char pointers, so the QString is converted to UTF-8 first.
    QCOMPARE(Stored(key.toUtf8().constData()), stored);

    // No entry shows as an empty list box.
    Open();
    // Reopening reads the stored value back. -1 shows as no current item with empty text, and any
    // other value shows as that entry.
    QCOMPARE(Control<QComboBox>(list)->currentIndex(), stored.toInt());
    QCOMPARE(Control<QComboBox>(list)->currentText().isEmpty(), stored == QStringLiteral("-1"));
}

// ---- Tabs

// A screen reader names every control, and Tab alone reaches each of a page (an option group by
// its chosen option, as usual).
void PreferencesWindowTest::everyControlIsNamedAndReachedByTab() {
    Open();
    for (int page = 0; page < window_->Tabs()->count(); ++page) {
        window_->Tabs()->setCurrentIndex(page);
        // Focus starts on the tab bar, so Tab runs through the page's own controls. Forty presses
        // are the budget, and a control not reached within them fails.
        window_->Tabs()->tabBar()->setFocus();
        QSet<const QWidget*> reached;
        for (int i = 0; i < 40; ++i) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            reached << QApplication::focusWidget();
        }
        const QWidget* shown = window_->Tabs()->widget(page);
        for (const QWidget* control : shown->findChildren<QWidget*>()) {
            const auto* option = qobject_cast<const QRadioButton*>(control);
            // Skipped: controls that take no Tab focus, are disabled or hidden on this page, hand
            // focus to a proxy, or are Qt's internal qt_ children. Unchecked options are skipped
            // too, since Tab enters a group through its checked option.
            if (!(control->focusPolicy() & Qt::TabFocus) || !control->isEnabled() ||
                !control->isVisibleTo(shown) || control->focusProxy() != nullptr ||
                control->objectName().startsWith(QLatin1String("qt_")) ||
                (option != nullptr && !option->isChecked())) {
                continue;
            }
            const QString what = QString::fromUtf8(control->metaObject()->className()) +
                                 QLatin1Char(' ') + control->objectName();
            QAccessibleInterface* spoken =
                QAccessible::queryAccessibleInterface(const_cast<QWidget*>(control));
            QVERIFY2(spoken != nullptr && !spoken->text(QAccessible::Name).isEmpty(),
                     qPrintable(what + " has no name"));
            QVERIFY2(reached.contains(control), qPrintable(what + " is not reached by Tab"));
        }
    }
}

void PreferencesWindowTest::ctrlTabGoesRoundTheTabs_data() {
    QTest::addColumn<int>("from");
    QTest::addColumn<QString>("focus");
    QTest::addColumn<bool>("backwards");
    QTest::addColumn<int>("to");
    // From a control inside the last page, the fifth at index 4, Ctrl+Tab wraps to the first page.
    QTest::newRow("last to first from a page") << 4 << "optLabelMode1" << false << 0;
    QTest::newRow("first to last from a page") << 0 << "txtFolder2" << true << 4;
    // From OK, which lies outside the pages, Ctrl+Tab still changes the page instead of moving
    // focus.
    QTest::newRow("next from OK") << 2 << "cmdOK" << false << 3;
    QTest::newRow("first to last from Cancel") << 0 << "cmdCancel" << true << 4;
}

void PreferencesWindowTest::ctrlTabGoesRoundTheTabs() {
    QFETCH(int, from);
    QFETCH(QString, focus);
    QFETCH(bool, backwards);
    QFETCH(int, to);

    Open();
    window_->Tabs()->setCurrentIndex(from);
    auto* control = Control<QWidget>(focus);
    control->setFocus();
    QVERIFY(control->hasFocus());
    // Ctrl+Shift+Tab arrives as Backtab with Shift held, as the keyboard sends it.
    if (backwards) {
        QTest::keyClick(control, Qt::Key_Backtab, Qt::ControlModifier | Qt::ShiftModifier);
    } else {
        QTest::keyClick(control, Qt::Key_Tab, Qt::ControlModifier);
    }
    QCOMPARE(window_->Tabs()->currentIndex(), to);
    // The window stays open: the key press reaches the tabs and closes nothing.
    QVERIFY(window_->isVisible());
}

// ---- Folders

void PreferencesWindowTest::unusableFolderIsRefused_data() {
    QTest::addColumn<int>("permissions");  // -1: the folder goes
    QTest::addColumn<QString>("message");
    QTest::newRow("without write permission")
        << int(QFile::ReadOwner | QFile::ExeOwner) << "This is not a valid directory";
    QTest::newRow("cannot be entered")
        << int(QFile::ReadOwner | QFile::WriteOwner) << "This is not a valid directory";
    // Removed after the window loaded it, so the box still shows the path.
    QTest::newRow("gone") << -1 << "This directory does not exist";
}

void PreferencesWindowTest::unusableFolderIsRefused() {
    QFETCH(int, permissions);
    QFETCH(QString, message);

    const QString save = Folder(QStringLiteral("save"));
    // Stored before Open, so the window loads this folder into the second folder box, txtFolder1.
    store_->Set(kAppName, "Options", "Save directory", save.toStdString());
    Open();
    auto* box = Control<QLineEdit>(QStringLiteral("txtFolder1"));
    QCOMPARE(box->text(), save);
    // The folder is made unusable only after Open, so the check comes on leaving the box or on OK,
    // not on loading.
    if (permissions < 0) {
        QVERIFY(QDir(save).removeRecursively());
    } else {
        QVERIFY(QFile::setPermissions(save, QFile::Permissions(permissions)));
    }

    // Leaving the box for anything but its own "Browse" brings the message and the box back.
    box->setFocus();
    // Shift+Backtab moves focus back, out of the box.
    QTest::keyClick(box, Qt::Key_Backtab, Qt::ShiftModifier);
    QCOMPARE(Texts(prompt_), QStringList{message});
    // Focus may return only after further events, so QTRY_VERIFY polls until it does.
    QTRY_VERIFY(box->hasFocus());
    // The whole path comes back selected, ready to be typed over.
    QCOMPARE(box->selectedText(), save);

    // OK refuses as well and leaves the store alone.
    window_->Tabs()->setCurrentIndex(frmOptions::kAdvancedPage);
    Click(QStringLiteral("cmdOK"));
    QCOMPARE(Texts(prompt_), (QStringList{message, message}));
    QVERIFY(window_->isVisible());
    QCOMPARE(window_->Tabs()->currentIndex(), int(frmOptions::kFolderPage));
    QVERIFY(box->hasFocus());
    // NumLinesToImport is among the keys OK writes, so its absence shows nothing at all was saved.
    QCOMPARE(Stored("NumLinesToImport"), QStringLiteral("<absent>"));
}

void PreferencesWindowTest::folderPickerRefusesAFolderWithoutWritePermission() {
    frmSelDir& picker = *picker_;
    QCOMPARE(picker.windowTitle(), QStringLiteral("Select a folder"));
    // Before any choice, both the selection and the open folder are the home folder with a slash,
    // which main points into a temporary folder.
    QCOMPARE(picker.SelectedDirectory(), QDir::homePath() + QLatin1Char('/'));
    QCOMPARE(picker.OpenFolder(), QDir::homePath() + QLatin1Char('/'));

    const QString locked = Folder(QStringLiteral("locked"));
    const QString open = Folder(QStringLiteral("open"));
    // Readable and enterable, but not writable.
    QVERIFY(QFile::setPermissions(locked, QFile::ReadOwner | QFile::ExeOwner));
    picker.show();
    // The selection is set and the picker opens on it. Only OK refuses it.
    picker.SetSelectedDirectory(locked);
    QCOMPARE(picker.OpenFolder(), locked);
    QTest::mouseClick(Find<QPushButton>(picker, QStringLiteral("cmdOK")), Qt::LeftButton);
    QCOMPARE(Texts(prompt_), QStringList{"This is not a valid directory"});
    QVERIFY(picker.isVisible());

    PickFolder(picker, open.chopped(1));
    QVERIFY(!picker.isVisible());
    QCOMPARE(picker.result(), int(QDialog::Accepted));
    // The picked folder comes back with its slash added.
    QCOMPARE(picker.SelectedDirectory(), open);
    // A folder that cannot be opened leaves the picker where it was.
    picker.SetSelectedDirectory(temp_->filePath(QStringLiteral("missing")));
    QCOMPARE(picker.SelectedDirectory(), open);
    QCOMPARE(picker.OpenFolder(), open);
}

// ---- Label reduction

void PreferencesWindowTest::numberBoxOnlyWithForEvery() {
    // Spacing 5 with auto-detect off loads as the first option, For every.
    store_->Set(kAppName, "Options", "XLabelSpacing", "5");
    store_->Set(kAppName, "Options", "LabelAutoDetect", "False");
    Open();
    ShowPage(frmOptions::kAdvancedPage);
    auto* number = Control<QSpinBox>(QStringLiteral("txtEveryN"));
    QVERIFY(Control<QRadioButton>(QStringLiteral("optLabelMode0"))->isChecked());
    QCOMPARE(number->value(), 5);
    QVERIFY(number->isEnabled());
    // The enabled state is checked after each click, so the order matters: the box turns off for
    // the other two options and back on for the first.
    for (const auto& [option, enabled] :
         {std::pair{"optLabelMode1", false}, std::pair{"optLabelMode2", false},
          std::pair{"optLabelMode0", true}}) {
        Click(QString::fromUtf8(option));
        QCOMPARE(number->isEnabled(), enabled);
    }
    // The up-down steps the number; the box takes no typing.
    number->setFocus();
    QTest::keyClick(number, Qt::Key_Up);
    QTest::keyClicks(number, QStringLiteral("9"));
    // Up steps 5 to 6, and the typed 9 changes nothing.
    QCOMPARE(number->value(), 6);
}

// ---- Saving and loading

void PreferencesWindowTest::everyPreferenceSurvivesOkANewStoreAndAReopenedWindow() {
    Open();
    const std::array<QString, 4> folders{
        Folder(QStringLiteral("default")), Folder(QStringLiteral("save")),
        Folder(QStringLiteral("work")), Folder(QStringLiteral("output"))};
    for (int row = 0; row < 4; ++row) {
        const QString folder = folders[static_cast<std::size_t>(row)];
        // WhenShown is armed before the click, because the click blocks in the picker's exec until
        // the picker closes.
        WhenShown<frmSelDir>([folder](frmSelDir& picker) { PickFolder(picker, folder); });
        Click(QStringLiteral("cmdBrowse%1").arg(row));
        // The row shows the picked folder with its slash.
        QCOMPARE(Control<QLineEdit>(QStringLiteral("txtFolder%1").arg(row))->text(), folder);
    }
    // Cancel in the picker leaves the row as it was.
    WhenShown<frmSelDir>([](frmSelDir& picker) { picker.reject(); });
    Click(QStringLiteral("cmdBrowse0"));
    QCOMPARE(Control<QLineEdit>(QStringLiteral("txtFolder0"))->text(), folders[0]);

    ShowPage(frmOptions::kDataHandlingPage);
    auto* value = Control<QLineEdit>(QStringLiteral("txtDefaultValue"));
    value->setFocus();
    value->selectAll();
    // The value is typed without leaving the box. The next click moves focus, which triggers the
    // rewrite, and -0.25 is read back below.
    QTest::keyClicks(value, QStringLiteral("-0.25"));
    Click(QStringLiteral("optDataHandling1"));
    // The second data-handling option hides the default value box.
    QVERIFY(!value->isVisible());
    auto* lines = Control<QSpinBox>(QStringLiteral("txtNumLines"));
    lines->setFocus();
    QTest::keyClick(lines, Qt::Key_PageDown);  // ten lines a page
    // PageDown then Down take the fresh 30 to 19, the NumLinesToImport value the file check
    // expects.
    QTest::keyClick(lines, Qt::Key_Down);

    ShowPage(frmOptions::kGeneralPage);
    Click(QStringLiteral("chkDisplayPowerWindow"));
    Click(QStringLiteral("optFont2"));

    ShowPage(frmOptions::kWizardDefaultsPage);
    for (int k = 0; k < 8; ++k) {
        // Each swatch gets its own answer, 0x102030 plus its index, so swapped colours show after
        // reloading. The eighth swatch, index 7, is checked below through YThresholdColor.
        colorAnswers_ = {0x102030 + k};
        Click(QStringLiteral("cmdColor%1").arg(k));
    }
    for (const char* check :
         {"chkShowLegend", "chkShowVerticalGridLines", "chkShowHorizontalGridLines"}) {
        Click(QString::fromUtf8(check));
    }
    Control<QComboBox>(QStringLiteral("cboChartWidth"))->setCurrentIndex(3);
    Control<QComboBox>(QStringLiteral("cboChartHeight"))->setCurrentIndex(7);
    // Index -1 is no entry, written to the file as DefaultChartDepth=-1.
    Control<QComboBox>(QStringLiteral("cboChartDepth"))->setCurrentIndex(-1);
    Control<QComboBox>(QStringLiteral("cboChartType"))->setCurrentIndex(8);

    ShowPage(frmOptions::kAdvancedPage);
    Click(QStringLiteral("optLabelMode0"));
    Control<QSpinBox>(QStringLiteral("txtEveryN"))->setValue(20);

    // Snapshot of every control before OK, compared at the end with the reopened window.
    const QStringList edited = Shown(*window_);
    Click(QStringLiteral("cmdOK"));
    QVERIFY(!window_->isVisible());
    QCOMPARE(window_->result(), int(QDialog::Accepted));
    QVERIFY(prompt_.messages.empty());

    // The file itself, then a new store on it.
    QFile file(settingsFile_);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray bytes = file.readAll();
    // Raw lines of the INI file: numbers are written plainly and booleans as the words True or
    // False.
    for (const char* line : {"DefaultChart=8", "NumLinesToImport=19", "XLabelSpacing=20",
                             "LabelAutoDetect=False", "DefaultChartDepth=-1", "DefaultFont=2"}) {
        QVERIFY2(bytes.contains(line), line);
    }
    // A new store reads the file again, so only what reached the file counts.
    store_ = std::make_unique<QtSettingsStore>();
    Open();
    QCOMPARE(options_->ChartOutputDirectory(), folders[3].toStdString());
    QCOMPARE(options_->DefaultValue(), -0.25);
    QCOMPARE(options_->YThresholdColor(), 0x102030 + 7);
    QCOMPARE(Shown(*window_), edited);
}

void PreferencesWindowTest::handEditedSettingsOpenCorrected() {
    // init removed only the file, so the folder is made here before the file is written by hand.
    QDir().mkpath(QFileInfo(settingsFile_).path());
    QFile file(settingsFile_);
    QVERIFY(file.open(QIODevice::WriteOnly));
    // Each line holds a value of the wrong type or out of range. The checks below list what each
    // one opens as.
    file.write(
        "[Options]\n"
        "NumLinesToImport=500\n"
        "DefaultChart=twelve\n"
        "DefaultChartWidth=9\n"
        "BackgroundColor=-3\n"
        "Default%20value=1,5\n"
        "DisplayPowerWindow=perhaps\n"
        "DefaultFont=7\n"
        "XLabelSpacing=150\n"
        "LabelAutoDetect=False\n"
        "Invalid%20data%20handling=@Invalid()\n"
        "TitleColor=@Variant(\\0\\0\\0\\x7f\\0\\0\\0\\x2)\n"
        "Save%20directory=relative/folder\n");
    file.close();

    Open();
    const QString program = temp_->filePath(QStringLiteral("program/"));
    // Only the save folder brings a message, naming the program folder it falls back to. Every
    // other bad value is replaced without one.
    QCOMPARE(Texts(prompt_),
             QStringList{"Warning : relative/folder does not exist.\n"
                         "Plotvane is setting your default save folder to " +
                         program + "\nbut you may change it from the preferences page."});
    QCOMPARE(Control<QLineEdit>(QStringLiteral("txtFolder1"))->text(), program);
    // The stored 500 opens as 30.
    QCOMPARE(Control<QSpinBox>(QStringLiteral("txtNumLines"))->value(), 30);
    QCOMPARE(Control<QComboBox>(QStringLiteral("cboChartType"))->currentText(),
             QStringLiteral("Area chart"));
    QCOMPARE(Control<QComboBox>(QStringLiteral("cboChartWidth"))->currentText(),
             QStringLiteral("5.0"));
    QCOMPARE(Control<QFrame>(QStringLiteral("picColor0"))->palette().color(QPalette::Window),
             QColor(Qt::black));
    QCOMPARE(Control<QFrame>(QStringLiteral("picColor3"))->palette().color(QPalette::Window),
             QColor(Qt::blue));
    QCOMPARE(Control<QLineEdit>(QStringLiteral("txtDefaultValue"))->text(), QStringLiteral("1"));
    QVERIFY(Control<QRadioButton>(QStringLiteral("optDataHandling0"))->isChecked());
    QVERIFY(Control<QCheckBox>(QStringLiteral("chkDisplayPowerWindow"))->isChecked());
    QVERIFY(Control<QRadioButton>(QStringLiteral("optFont0"))->isChecked());
    // Spacing 150 with auto-detect off opens as auto-detect, with the number box disabled.
    QVERIFY(Control<QRadioButton>(QStringLiteral("optLabelMode2"))->isChecked());
    QVERIFY(!Control<QSpinBox>(QStringLiteral("txtEveryN"))->isEnabled());

    Click(QStringLiteral("cmdOK"));
    QVERIFY(!window_->isVisible());
    // OK writes the corrected values over the hand-edited ones.
    for (const auto& [key, value] :
         {std::pair{"NumLinesToImport", "30"}, std::pair{"DefaultChart", "0"},
          std::pair{"BackgroundColor", "0"}, std::pair{"Default value", "1"},
          std::pair{"XLabelSpacing", "8"}, std::pair{"LabelAutoDetect", "True"},
          std::pair{"TitleColor", "16711680"}}) {
        QCOMPARE(Stored(key), QString::fromUtf8(value));
    }
}

void PreferencesWindowTest::unwritableSettingsFileKeepsTheWindowOpen_data() {
    QTest::addColumn<bool>("fullDisk");
    QTest::newRow("read-only folder") << false;
    QTest::newRow("full disk") << true;
}

void PreferencesWindowTest::unwritableSettingsFileKeepsTheWindowOpen() {
    QFETCH(bool, fullDisk);
    store_->Set(kAppName, "Options", "DefaultChart", "1");
    const QString folder = QFileInfo(settingsFile_).path();
    QFile file(settingsFile_);
    // The file must exist by now for this open to succeed. Its bytes are kept to show later that
    // nothing changed.
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray before = file.readAll();
    file.close();

    Open();
    ShowPage(frmOptions::kWizardDefaultsPage);
    auto* type = Control<QComboBox>(QStringLiteral("cboChartType"));
    type->setCurrentIndex(2);

    rlimit limit{};
    ::getrlimit(RLIMIT_FSIZE, &limit);
    if (fullDisk) {
        // No room for a single byte, as on a full disk.
        std::signal(SIGXFSZ, SIG_IGN);
        // Soft limit zero bytes, hard limit kept, so the soft limit can later be raised back.
        const rlimit none{0, limit.rlim_max};
        ::setrlimit(RLIMIT_FSIZE, &none);
    } else {
        QVERIFY(QFile::setPermissions(settingsFile_, QFile::ReadOwner));
        // Read-only file in a folder without write permission: neither the file nor a replacement
        // beside it can be written.
        QVERIFY(QFile::setPermissions(folder, QFile::ReadOwner | QFile::ExeOwner));
    }
    Click(QStringLiteral("cmdOK"));
    ::setrlimit(RLIMIT_FSIZE, &limit);
    QFile::setPermissions(folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    QFile::setPermissions(settingsFile_, QFile::ReadOwner | QFile::WriteOwner);

    QCOMPARE(Texts(prompt_),
             QStringList{"Your preferences could not be saved: the settings file " + settingsFile_ +
                         " cannot be written.\nThey are still in this window: make the file and "
                         "its folder writable, or free some disk space, and choose OK again; "
                         "Cancel leaves them unsaved."});
    QCOMPARE(prompt_.messages.front().icon, MsgIcon::Exclamation);
    QVERIFY(window_->isVisible());
    // The edit is still in the window, ready for the next OK.
    QCOMPARE(type->currentIndex(), 2);
    // Nothing was written, and nothing unwritten is handed out as stored.
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(file.readAll(), before);
    file.close();
    // The store reports the old 1, not the unsaved 2.
    QCOMPARE(Stored("DefaultChart"), QStringLiteral("1"));

    // Once the file can be written, OK saves.
    Click(QStringLiteral("cmdOK"));
    QVERIFY(!window_->isVisible());
    // The successful save adds no second message.
    QCOMPARE(prompt_.messages.size(), std::size_t(1));
    QCOMPARE(Stored("DefaultChart"), QStringLiteral("2"));
}

// ---- The main window, the next wizard and plotvane-cli

void PreferencesWindowTest::nextWizardAndCliUseTheNewPreferences() {
    const QString data = Folder(QStringLiteral("data")) + QStringLiteral("sales.csv");
    // The example file is copied into the test folder, so that charts are made from the copy.
    QVERIFY(QFile::copy(QStringLiteral(PLOTVANE_SOURCE_DIR "/examples/sales.csv"), data));
    const QString defaultFolder = Folder(QStringLiteral("charts-in"));
    const QString output = Folder(QStringLiteral("charts-out"));
    // The main window works on the same store and prompt as the fixture, so Stored and Texts see
    // what it does.
    ProgramContext context(*store_, prompt_, Folder(QStringLiteral("program")).toStdString());
    frmMain main(context);
    main.show();
    main.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&main));

    auto* preferences = main.findChild<QAction*>(QStringLiteral("mnuPreferences"));
    QVERIFY(preferences != nullptr);
    // Ctrl+R is pressed below to open the window, so the shortcut is checked here.
    QCOMPARE(preferences->text(), QStringLiteral("P&references..."));
    QCOMPARE(preferences->shortcut(), QKeySequence(QStringLiteral("Ctrl+R")));
    QList<QAction*> entries;
    for (const QMenu* menu : main.findChildren<QMenu*>()) {
        if (menu->actions().contains(preferences)) {
            entries = menu->actions();
        }
    }
    const qsizetype at = entries.indexOf(preferences);
    // The entry is neither first nor last in its menu, so there is an item on each side to check
    // for a separator.
    QVERIFY(at > 0 && at + 1 < entries.size());
    QVERIFY(entries[at - 1]->isSeparator() && entries[at + 1]->isSeparator());

    // A wizard begun and closed: its window stays loaded, and the Preferences wait meanwhile.
    main.OpenNewDoc();
    QVERIFY(!preferences->isEnabled());
    main.findChild<QAction*>(QStringLiteral("mnuClose"))->trigger();
    QVERIFY(preferences->isEnabled());

    // The whole Preferences session runs inside the timer callback, since Ctrl+R blocks in the
    // window's exec. Each folder picker is handled one level deeper by its own WhenShown.
    WhenShown<frmOptions>([&](frmOptions& window) {
        for (const auto& [row, folder] : {std::pair{0, defaultFolder}, std::pair{3, output}}) {
            WhenShown<frmSelDir>([folder](frmSelDir& picker) { PickFolder(picker, folder); });
            QTest::mouseClick(Find<QPushButton>(window, QStringLiteral("cmdBrowse%1").arg(row)),
                              Qt::LeftButton);
        }
        Find<QComboBox>(window, QStringLiteral("cboChartType"))->setCurrentIndex(2);
        QTest::mouseClick(Find<QPushButton>(window, QStringLiteral("cmdOK")), Qt::LeftButton);
    });
    QTest::keyClick(&main, Qt::Key_R, Qt::ControlModifier);
    // After OK, no modal window is left open.
    QVERIFY(QApplication::activeModalWidget() == nullptr);
    QVERIFY(prompt_.messages.empty());

    // The next chart begins with them.
    frmWizard& wizard = main.Wizard();
    QString browsedIn;
    // The file dialog is replaced: it records the folder it was asked to open in and returns the
    // copied file.
    wizard.SetFileDialog([&](QWidget*, const BrowseRequest& request) {
        browsedIn = QString::fromStdString(request.folder);
        return data;
    });
    main.OpenNewDoc();
    // The new chart starts with the chart type chosen in Preferences.
    QCOMPARE(wizard.Flow().Session().Definition().CurChartType(), 2);
    QTest::mouseClick(Find<QPushButton>(wizard, QStringLiteral("cmdOpenFile0")), Qt::LeftButton);
    // The browse starts in row 0's folder.
    QCOMPARE(browsedIn, defaultFolder);
    // The chart's file name puts the data file's base name in row 3's folder.
    QCOMPARE(QString::fromStdString(wizard.Flow().Session().Definition().WRLFileName()),
             output + QStringLiteral("sales.wrl"));

    // So does plotvane-cli, reading the same settings file.
    QProcess cli;
    const QString definition = temp_->filePath(QStringLiteral("sales.vrd"));
    // The child process inherits HOME and XDG_CONFIG_HOME from main, so it reads the settings file
    // this test just saved.
    cli.start(QStringLiteral(PLOTVANE_CLI_PATH),
              {QStringLiteral("create"), data, QStringLiteral("--vrd"), definition});
    // Waits up to 60 seconds.
    QVERIFY(cli.waitForFinished(60000));
    // On a non-zero exit, the failure shows the tool's standard error.
    QVERIFY2(cli.exitCode() == 0, cli.readAllStandardError().constData());
    QVERIFY(QFile::exists(output + QStringLiteral("sales.wrl")));
    QFile written(definition);
    QVERIFY(written.open(QIODevice::ReadOnly));
    const QByteArray text = written.readAll();
    QVERIFY(text.contains("CHART_TYPE=2"));
    QVERIFY(text.contains("WRL_FILE=" + (output + QStringLiteral("sales.wrl")).toUtf8()));
}

}  // namespace plotvane

// Settings, home folder and folder permissions of the test's own: the settings file lives in a
// temporary folder, and folders without write permission refuse writing even to the superuser.
int main(int argc, char** argv) {
    QTemporaryDir home;
    // Set before QApplication and before anything reads settings or the home folder, so both
    // resolve inside the temporary folder, and child processes inherit them.
    qputenv("HOME", home.path().toLocal8Bit());
    qputenv("XDG_CONFIG_HOME", (home.path() + QStringLiteral("/.config")).toLocal8Bit());
    plotvane::testing::GiveUpPermissionOverride();
    QApplication app(argc, argv);
    plotvane::PreferencesWindowTest test;
    // Runs every private slot of the fixture in order, with init and cleanup around each.
    return QTest::qExec(&test, argc, argv);
}

#include "PreferencesWindowTest.moc"
