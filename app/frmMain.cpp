/*
 * Main window of the program. It holds a workspace of chart windows, each a frmDocument in a
 * QMdiSubWindow, plus one wizard child window created on first use. Menus and tool bar come from
 * Command entries; there is also a status-bar clock and a recent-files list. views_ keeps the
 * chart windows in opening order, and each window's tag is its 1-based position there. RemoveView
 * renumbers the tags after every close, so DoesViewExist, RemoveView and the Closing signal all
 * index views_ by tag. UpdateChartCommands sets which commands are enabled after each change to
 * views_ or to the wizard. The window's place is read at construction, corrected once after the
 * first show, and written when it closes.
 */
#include "app/frmMain.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QDateTime>
#include <QDesktopServices>
#include <QFileDialog>
#include <QLabel>
#include <QLayout>
#include <QLocale>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QScreen>
#include <QStatusBar>
#include <QStyle>
#include <QTimer>
#include <QToolBar>
#include <QUrl>

#include <algorithm>
#include <array>
#include <cmath>

#include "app/ChartWebExport.h"
#include "app/ChartWindowGeometry.h"
#include "app/DataFiles.h"
#include "app/HelpWindow.h"
#include "app/PrintCommands.h"
#include "app/WindowPlacement.h"
#include "app/frmAbout.h"
#include "app/frmDocument.h"
#include "app/frmOptions.h"
#include "app/frmQuickStart.h"
#include "app/frmSelDir.h"
#include "app/wizard/frmWizard.h"
#include "base/Helpers.h"
#include "base/UserPrompt.h"
#include "viewer/WorldView.h"
#include "wizard/ProgramContext.h"

#ifndef PLOTVANE_WEB_SITE
// With no address given at build time the macro is empty, and the web site menu entry is hidden.
#define PLOTVANE_WEB_SITE ""
#endif

namespace plotvane {

namespace cg = chartgeometry;

namespace {

// The main window's designed client size. FirstStartSize never returns less than this.
constexpr int kDesignedWidth = 11130;  // twips
constexpr int kDesignedHeight = 8295;
// Counted in FirstStartSize's height, below the menu, tool bar and status bar.
constexpr int kWizardTop = 200;       // the wizard's distance from the workspace's top
// The panels show minutes only, so a five-second tick keeps them at most five seconds late.
constexpr int kClockInterval = 5000;  // ms

// Same rounding as the chart window's conversion: lround on twips divided by kTwipsPerPixel.
int Px(int twips) {
    return static_cast<int>(std::lround(twips / double(cg::kTwipsPerPixel)));
}

// "&Close" closes the active child window with the key every multiple-document program closes
// one with, on every desktop.
const QKeySequence kCloseKey(Qt::CTRL | Qt::Key_F4);

// A child window's own close entry leaves that key to "&Close" (two holders of a key would both
// go deaf to it).
void LeaveTheCloseKeyToTheMenu(QMdiSubWindow& sub) {
    if (QMenu* menu = sub.systemMenu()) {
        for (QAction* entry : menu->actions()) {
            QList<QKeySequence> keys = entry->shortcuts();
            // removeAll returns how many it took out. Only entries that held the key are
            // rewritten, and any other keys they have are kept.
            if (keys.removeAll(kCloseKey) > 0) {
                entry->setShortcuts(keys);
            }
        }
    }
}

QString Escaped(QString text) {
    // Doubles each '&' so that a title or path shows it literally instead of making a mnemonic:
    // "R&D" becomes "R&&D" and is displayed as "R&D".
    return text.replace(QLatin1Char('&'), QLatin1String("&&"));
}

}  // namespace

frmMain::frmMain(ProgramContext& context, QWidget* parent)
    : QMainWindow(parent), context_(context), recent_(context.settings) {
    // The order matters. CreateMenus makes the menus and tbToolBar_ that CreateActions fills.
    // CreateActions makes closeAction_, printing_ and the recent entries that UpdateChartCommands
    // and LoadRecentFiles use. PlaceOnScreen comes last because FirstStartSize measures the menu
    // bar, tool bar and status bar.
    LoadWindowResources();
    setObjectName(QStringLiteral("frmMain"));
    setWindowTitle(QStringLiteral("Plotvane"));
    setAccessibleName(QStringLiteral("Plotvane"));
    mdiArea_ = new QMdiArea(this);
    mdiArea_->setObjectName(QStringLiteral("mdiArea"));
    mdiArea_->setAccessibleName(tr("Chart windows"));
    mdiArea_->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    mdiArea_->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    setCentralWidget(mdiArea_);
    // Also fires with no window when the last one loses activation, so the commands switch off
    // then too.
    connect(mdiArea_, &QMdiArea::subWindowActivated, this, [this] { UpdateChartCommands(); });

    CreateMenus();
    CreateActions();
    CreateStepButtons();
    CreateStatusBar();
    LoadRecentFiles();
    UpdateChartCommands();

    PlaceOnScreen(placement::ReadMainWindowPlace(context_.settings));
}

QSize frmMain::FirstStartSize() {
    // Room for a chart window of its designed size and one step of their cascade, and for the
    // wizard's child window (its designed frame, or what its pages need where that is more) below
    // its distance from the workspace's top.
    QSize wizard(frmWizard::kFrameWidth, frmWizard::kFrameHeight);
    // Once the wizard exists, its frame's decoration (frame size minus content size) is added to
    // its minimum size hint, and the larger of that and the designed frame is used.
    if (wizard_ != nullptr && wizard_->parentWidget() != nullptr) {
        const QSize decoration = wizard_->parentWidget()->size() - wizard_->size();
        wizard = wizard.expandedTo(wizard_->minimumSizeHint() + decoration);
    }
    // room is one cascade step plus the workspace's frame on both sides. Height, for example, with
    // bars 80, Px(kWizardTop) 13, a wizard 450 high and room 30, comes to 573 unless the designed
    // height is more.
    const int room = Px(cg::kCascadeStep) + 2 * mdiArea_->frameWidth();
    const int bars = menuBar()->sizeHint().height() + tbToolBar_->sizeHint().height() +
                     statusBar()->sizeHint().height();
    const int width =
        std::max({Px(kDesignedWidth), Px(cg::kDesignedWidth) + room, wizard.width() + room});
    const int height =
        std::max(Px(kDesignedHeight), bars + Px(kWizardTop) + wizard.height() + room);
    return {width, height};
}

QMargins frmMain::FrameMargins() const {
    // Before the desktop has framed the window, both rectangles coincide and the margins are null.
    const QRect frame = frameGeometry();
    const QRect inner = geometry();
    return {inner.left() - frame.left(), inner.top() - frame.top(), frame.right() - inner.right(),
            frame.bottom() - inner.bottom()};
}

void frmMain::PlaceOnScreen(const std::optional<placement::Remembered>& remembered) {
    std::vector<placement::Rect> screens;
    const QScreen* primary = QGuiApplication::primaryScreen();
    const auto add = [&screens](const QScreen* screen) {
        const QRect area = screen->availableGeometry();
        screens.push_back({area.x(), area.y(), area.width(), area.height()});
    };
    // The primary screen is added first, so MainWindowFrame sees it at index 0 and the others
    // follow in Qt's order.
    if (primary != nullptr) {
        add(primary);
    }
    for (const QScreen* screen : QGuiApplication::screens()) {
        if (screen != primary) {
            add(screen);
        }
    }
    const QMargins margins = FrameMargins();
    // FirstStartSize is a client size; growing it by the margins gives the outer frame that the
    // placement rules work with.
    const QSize first = FirstStartSize().grownBy(margins);
    std::optional<placement::Rect> kept;
    if (remembered) {
        kept = remembered->frame;
    }
    const placement::Rect frame =
        placement::MainWindowFrame(kept, {first.width(), first.height()}, screens);
    // Remembered so showEvent can check whether the desktop's frame landed where it was meant to.
    placedFrame_ = QRect(frame.left, frame.top, frame.width, frame.height);
    // resize takes the client size while move places the frame's corner, so the margins are taken
    // off the size only.
    resize(QSize(frame.width, frame.height).shrunkBy(margins));
    move(frame.left, frame.top);
    // Maximizing comes after the normal geometry is set, so restoring returns to the placed frame.
    if (remembered && remembered->maximized) {
        setWindowState(windowState() | Qt::WindowMaximized);
    }
}

void frmMain::showEvent(QShowEvent* event) {
    QMainWindow::showEvent(event);
    // Runs on the first show only.
    if (!placedWithFrame_) {
        placedWithFrame_ = true;
        // Once the desktop has framed the window (title bar and borders), the frame goes where
        // the window was placed.
        QTimer::singleShot(0, this, [this] {
            if (!FrameMargins().isNull() && !isMaximized() && !isFullScreen() &&
                frameGeometry() != placedFrame_) {
                PlaceOnScreen(placement::Remembered{{placedFrame_.x(), placedFrame_.y(),
                                                     placedFrame_.width(), placedFrame_.height()},
                                                    false});
            }
        });
    }
}

void frmMain::SavePlace() {
    // A hidden window has no reliable frame, so nothing is written.
    if (!isVisible()) {
        return;
    }
    const QMargins margins = FrameMargins();
    // A maximized window saves its normal geometry plus margins, so the next start restores that
    // rectangle and then maximizes from the saved flag.
    const QRect frame =
        isMaximized() || isFullScreen() ? normalGeometry().marginsAdded(margins) : frameGeometry();
    placement::WriteMainWindowPlace(
        context_.settings, {{frame.x(), frame.y(), frame.width(), frame.height()}, isMaximized()});
}

frmMain::~frmMain() {
    // The workspace's activations no longer reach a main window that is going away: deleting a
    // child window activates the next one while its members are already gone.
    mdiArea_->disconnect(this);
    // The wizard goes first, with its child window.
    if (wizard_ != nullptr) {
        // Deleting the frame deletes the wizard with it. Without a frame the wizard is deleted
        // directly.
        if (QWidget* frame = wizard_->parentWidget()) {
            delete frame;
        } else {
            delete wizard_;
        }
        wizard_ = nullptr;
    }
}

void frmMain::CreateMenus() {
    menuBar()->setAccessibleName(tr("Menu bar"));
    statusBar()->setAccessibleName(tr("Status bar"));
    fileMenu_ = menuBar()->addMenu(tr("&File"));
    editMenu_ = menuBar()->addMenu(tr("&Edit"));
    viewMenu_ = menuBar()->addMenu(tr("&View"));
    windowMenu_ = menuBar()->addMenu(tr("&Window"));
    helpMenu_ = menuBar()->addMenu(tr("&Help"));
    tbToolBar_ = addToolBar(tr("Toolbar"));
    tbToolBar_->setObjectName(QStringLiteral("tbToolBar"));
    tbToolBar_->setAccessibleName(tr("Main tool bar"));
    tbToolBar_->setMovable(false);
    tbToolBar_->setIconSize(QSize(24, 24));
}

QAction* frmMain::AddCommand(const Command& command) {
    // Every command goes into its menu. Only one with a tool tip also goes on the tool bar, where
    // its button is named by command.key and joins the tab chain.
    auto* action = new QAction(command.text, this);
    action->setObjectName(QString::fromUtf8(command.name));
    action->setShortcut(command.shortcut);
    if (!command.icon.isNull()) {
        action->setIcon(command.icon);
    }
    connect(action, &QAction::triggered, this, command.run);
    command.menu->addAction(action);
    if (command.toolTip != nullptr) {
        action->setToolTip(QString::fromUtf8(command.toolTip));
        tbToolBar_->addAction(action);
        if (QWidget* button = tbToolBar_->widgetForAction(action)) {
            button->setObjectName(QString::fromUtf8(command.key));
            button->setAccessibleName(QString::fromUtf8(command.toolTip));
            button->setFocusPolicy(Qt::TabFocus);
        }
    }
    // These actions are switched off by WizardActiveChanged while the wizard is active.
    if (command.offWhileWizard) {
        offWhileWizard_.push_back(action);
    }
    return action;
}

// The menus and the tool bar, in their order. A new command is one more entry here.
void frmMain::CreateActions() {
    QIcon openWorld(QStringLiteral(":/icons/openwrl.png"));
    QIcon help(QStringLiteral(":/icons/help.png"));

    AddCommand({fileMenu_, "mnuNewChart", tr("&New Chart - Open Data File"),
                QKeySequence(tr("Ctrl+N")), [this] { OpenNewDoc(); }, "New",
                "New Chart - Open Data File", QIcon(frmWizard::StepPicture(0, true))});
    AddCommand({fileMenu_, "mnuOpenChart", tr("&Open Existing Chart"), QKeySequence(tr("Ctrl+O")),
                [this] { OpenOldDoc(); }, "Open", "Open Existing Chart",
                QIcon(frmWizard::StepPicture(0, false))});
    AddCommand({fileMenu_, "mnuOpenWRL", tr("Display &Existing Chart"), QKeySequence(tr("Ctrl+E")),
                [this] { OpenWRLFile(); }, "OpenWRL", "Display Existing Chart", openWorld, true});
    // Closes whichever child window is active, chart or wizard. LeaveTheCloseKeyToTheMenu makes
    // this the key's only holder.
    closeAction_ = AddCommand({fileMenu_, "mnuClose", tr("&Close"), kCloseKey, [this] {
                                   if (QMdiSubWindow* active = mdiArea_->activeSubWindow()) {
                                       active->close();
                                   }
                               }});
    // Owned by this window through its parent; it reports through the shared prompt.
    webExport_ = new ChartWebExport(context_.prompt, this);
    webExportAction_ =
        AddCommand({fileMenu_, "mnuExportWeb", tr("Export as &Web Page..."), {}, [this] {
                        if (frmDocument* view = ActiveView()) {
                            webExport_->Export(view->WRLFile());
                        }
                    }});
    fileMenu_->addSeparator();
    // PrintCommands puts its own entries here, between the two separators.
    printing_ = new PrintCommands(*this, context_);
    printing_->AddTo(*fileMenu_);
    fileMenu_->addSeparator();
    // The last field, true, switches this entry off while the wizard is active, as with "Display
    // Existing Chart" and "About".
    AddCommand({fileMenu_,
                "mnuPreferences",
                tr("P&references..."),
                QKeySequence(tr("Ctrl+R")),
                [this] { ShowPreferences(); },
                nullptr,
                nullptr,
                {},
                true});
    recentSeparator_ = fileMenu_->addSeparator();
    // Creates a fixed set of RecentFiles::kSlots hidden entries once. ShowRecentFiles later gives
    // them text and shows the non-empty ones. i is captured by value, so each entry opens its own
    // slot.
    for (int i = 0; i < RecentFiles::kSlots; ++i) {
        QAction* entry = fileMenu_->addAction(QString());
        entry->setObjectName(QStringLiteral("mnuRecent%1").arg(i));
        entry->setVisible(false);
        connect(entry, &QAction::triggered, this, [this, i] { OpenRecentFile(i); });
        recentActions_.push_back(entry);
    }
    exitSeparator_ = fileMenu_->addSeparator();
    exitSeparator_->setVisible(false);
    AddCommand({fileMenu_, "mnuExit", tr("E&xit"), {}, [this] { close(); }});

    copyAction_ = AddCommand({editMenu_, "mnuCopy", tr("&Copy"), {}, [this] {
                                  // Both checks must pass: an active chart window and at least one
                                  // view in the list.
                                  if (frmDocument* view = ActiveView(); view && !views_.empty()) {
                                      view->PasteMe();
                                  }
                              }});

    QAction* toolbar = viewMenu_->addAction(tr("&Toolbar"));
    toolbar->setObjectName(QStringLiteral("mnuToolbar"));
    toolbar->setCheckable(true);
    toolbar->setChecked(true);
    // Hiding the main window also hides the tool bar. The check is therefore kept only while the
    // main window is shown, so minimizing or closing does not uncheck the entry.
    connect(toolbar, &QAction::toggled, tbToolBar_, &QToolBar::setVisible);
    connect(tbToolBar_, &QToolBar::visibilityChanged, toolbar, [this, toolbar](bool visible) {
        if (!isHidden()) {
            toolbar->setChecked(visible);
        }
    });
    QAction* statusBarEntry = viewMenu_->addAction(tr("Status &Bar"));
    statusBarEntry->setObjectName(QStringLiteral("mnuStatusBar"));
    statusBarEntry->setCheckable(true);
    statusBarEntry->setChecked(true);
    connect(statusBarEntry, &QAction::toggled, this,
            [this](bool on) { statusBar()->setVisible(on); });
    viewMenu_->addSeparator();
    refreshAction_ =
        AddCommand({viewMenu_, "mnuRefresh", tr("&Refresh"), {}, [this] {
                        if (frmDocument* view = ActiveView(); view && !views_.empty()) {
                            view->Viewer()->Reload();
                        }
                    }});

    // Rebuilt each time it opens, so the list matches the windows of that moment. The first fill
    // keeps the menu from being empty before it is first opened.
    connect(windowMenu_, &QMenu::aboutToShow, this, &frmMain::FillWindowMenu);
    FillWindowMenu();

    AddCommand({helpMenu_, "mnuContents", tr("&Contents"), QKeySequence::HelpContents,
                [this] { ShowHelp(this); }, "Help", "Help topics", help});
    AddCommand({helpMenu_, "mnuQuickStart", tr("&Quick Start"), {}, [this] { ShowQuickStart(); }});
    QAction* site = AddCommand(
        {helpMenu_, "mnuWebSite", tr("&Go To Plotvane Web Site"), {}, [this] { GoToWebSite(); }});
    // Hidden when no web address was built in, because the action would have nothing to open.
    site->setVisible(!QString::fromUtf8(PLOTVANE_WEB_SITE).isEmpty());
    helpMenu_->addSeparator();
    AddCommand({helpMenu_,
                "mnuAbout",
                tr("&About Plotvane..."),
                {},
                [this] { ShowAbout(); },
                nullptr,
                nullptr,
                {},
                true});
}

void frmMain::CreateStatusBar() {
    datePanel_ = new QLabel(this);
    datePanel_->setObjectName(QStringLiteral("datePanel"));
    datePanel_->setAccessibleName(tr("Date"));
    timePanel_ = new QLabel(this);
    timePanel_->setObjectName(QStringLiteral("timePanel"));
    timePanel_->setAccessibleName(tr("Time"));
    for (QLabel* panel : {datePanel_, timePanel_}) {
        panel->setFrameStyle(QFrame::Panel | QFrame::Sunken);
        panel->setContentsMargins(6, 0, 6, 0);
        statusBar()->addPermanentWidget(panel);
    }
    // The timer is owned by the window and ticks for its whole life. The call below fills the
    // panels at once instead of after the first interval.
    clock_ = new QTimer(this);
    clock_->setInterval(kClockInterval);
    connect(clock_, &QTimer::timeout, this, &frmMain::UpdateClock);
    clock_->start();
    UpdateClock();
}

QString frmMain::MediumDate(const QDate& date) {
    // The C locale gives English month abbreviations whatever the system language; the format is a
    // two-digit day, three-letter month and two-digit year.
    return QLocale::c().toString(date, QStringLiteral("dd-MMM-yy"));
}

QString frmMain::MediumTime(const QTime& time) {
    // AP switches hh to a 12-hour clock with AM or PM, so 14:05 reads "02:05 PM".
    return QLocale::c().toString(time, QStringLiteral("hh:mm AP"));
}

void frmMain::UpdateClock() {
    const QDateTime now = QDateTime::currentDateTime();
    datePanel_->setText(MediumDate(now.date()));
    timePanel_->setText(MediumTime(now.time()));
}

void frmMain::UpdateChartCommands() {
    const bool any = !views_.empty();
    // "&Close" closes the wizard as well as chart windows.
    closeAction_->setEnabled(any || (wizard_ != nullptr && wizard_->IsActive()));
    copyAction_->setEnabled(any);
    refreshAction_->setEnabled(any);
    // PrintCommands decides its own entries from both facts, whether charts are open and whether
    // the wizard is active.
    printing_->UpdateCommands(any, wizardActive_);
    webExportAction_->setEnabled(any);
}

frmDocument* frmMain::ActiveView() const {
    QMdiSubWindow* active = mdiArea_->activeSubWindow();
    // Null when nothing is active, or when the active window is the wizard's, since its widget is
    // no frmDocument.
    return active != nullptr ? qobject_cast<frmDocument*>(active->widget()) : nullptr;
}

QMdiSubWindow* frmMain::SubWindowOf(frmDocument* view) const {
    return qobject_cast<QMdiSubWindow*>(view->parentWidget());
}

// ---- chart windows

int frmMain::DoesViewExist(const QString& definitionPath) const {
    // Returns the 1-based position or -1, matching by exact, case-sensitive string. Worlds opened
    // by DisplayWorld use the world path as their definition, so they are found this way too.
    for (std::size_t i = 0; i < views_.size(); ++i) {
        if (views_[i]->VRDFile() == definitionPath) {
            return static_cast<int>(i) + 1;
        }
    }
    return -1;
}

void frmMain::ReadWorldHeader(const QString& worldPath, frmDocument& window) {
    window.ReadWorldHeader(worldPath);
}

void frmMain::AddNewView(const std::string& worldPath, const std::string& dataPath,
                         const std::string& definitionPath) {
    const QString world = QString::fromStdString(worldPath);
    const QString definition = QString::fromStdString(definitionPath);
    const int existing = DoesViewExist(definition);
    // An open chart is reused: it is enabled again, since the wizard may have disabled it,
    // activated, and given the new header and world. SetWRLFile reloads when the path is
    // unchanged.
    if (existing > 0) {
        frmDocument* view = views_[static_cast<std::size_t>(existing - 1)];
        QMdiSubWindow* sub = SubWindowOf(view);
        sub->setEnabled(true);
        mdiArea_->setActiveSubWindow(sub);
        ReadWorldHeader(world, *view);
        view->SetWRLFile(world);
        return;
    }

    QApplication::setOverrideCursor(Qt::WaitCursor);
    const QString caption = QString::fromStdString(StemOf(FileNameOf(definitionPath)));
    auto* view = new frmDocument(context_.options);
    auto* sub = new QMdiSubWindow(mdiArea_);
    sub->setWidget(view);
    sub->setAttribute(Qt::WA_DeleteOnClose);
    // Title, system menu and close button, but no minimize or maximize buttons.
    sub->setWindowFlags(Qt::SubWindow | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                        Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
    sub->setWindowIcon(QIcon(QStringLiteral(":/icons/view7.png")));
    // A chart window keeps the size it is given: its window menu offers no sizing either.
    if (QMenu* menu = sub->systemMenu()) {
        for (QAction* entry : menu->actions()) {
            const QString text = entry->text();
            // Hides the entries whose text holds "imize", "Size", "Restore" or "Shade", such as
            // Minimize and Maximize.
            if (text.contains(QLatin1String("imize")) || text.contains(QLatin1String("Size")) ||
                text.contains(QLatin1String("Restore")) || text.contains(QLatin1String("Shade"))) {
                entry->setVisible(false);
            }
        }
    }
    LeaveTheCloseKeyToTheMenu(*sub);
    views_.push_back(view);
    // Read after push_back, so position equals the new window's 1-based index.
    const int position = ViewCount();
    // The signal carries the tag, not the window. RemoveView's renumbering keeps every tag equal
    // to the window's current position.
    connect(view, &frmDocument::Closing, this, [this](int tag) { RemoveView(tag); });
    mdiArea_->addSubWindow(sub);

    if (QLayout* frameLayout = layout()) {
        // Without this, contentsRect could still be the workspace's size before layout when the
        // first chart opens.
        frameLayout->activate();  // the workspace's size also before the window first shows
    }
    const QSize work = mdiArea_->contentsRect().size();
    // Conversions from pixels to twips are exact. position sets the window's step in the cascade.
    const cg::Rect frame =
        cg::ChartWindowFrame(position, width() * cg::kTwipsPerPixel, height() * cg::kTwipsPerPixel,
                             work.width() * cg::kTwipsPerPixel, work.height() * cg::kTwipsPerPixel);
    // A fixed size to match the sizing entries hidden from the window menu above.
    sub->setFixedSize(Px(frame.width), Px(frame.height));
    sub->move(Px(frame.left), Px(frame.top));
    sub->show();

    sub->setWindowTitle(caption);
    view->setWindowTitle(caption);
    view->setAccessibleName(caption);
    view->SetVRDFile(definition);
    view->SetDataFile(QString::fromStdString(dataPath));
    // The header fills the selector and legend before the world loads. SetWRLFile then sets the
    // selector to -1 and starts the load.
    ReadWorldHeader(world, *view);
    view->SetTag(position);
    // Lets the new window draw itself before the load begins, so it does not stay blank during a
    // long read.
    QCoreApplication::processEvents();
    view->repaint();
    view->SetWRLFile(world);
    // Only .vrd definitions, in any letter case, become recent files. Worlds opened directly pass
    // their .wrl path as the definition and are not recorded.
    if (ToUpper(ExtensionOf(FileNameOf(definitionPath))) == "VRD") {
        AddRecentFile(dataPath, definitionPath);
    }
    UpdateChartCommands();
    QApplication::restoreOverrideCursor();
}

void frmMain::RemoveView(int position) {
    // Positions outside 1 to ViewCount are ignored.
    if (position < 1 || position > ViewCount()) {
        return;
    }
    QMdiSubWindow* leaving = SubWindowOf(views_[static_cast<std::size_t>(position - 1)]);
    views_.erase(views_.begin() + (position - 1));
    // Renumbers everything after the removed window: closing 2 of 3 makes window 3 tag 2.
    for (std::size_t i = 0; i < views_.size(); ++i) {
        views_[i]->SetTag(static_cast<int>(i) + 1);
    }
    ActivateNextWindow(leaving);
    UpdateChartCommands();
}

void frmMain::ActivateNextWindow(QMdiSubWindow* leaving) {
    QMdiSubWindow* active = mdiArea_->activeSubWindow();
    // An active, shown window other than the one leaving stays active, and nothing changes.
    if (active != nullptr && active != leaving && !active->isHidden()) {
        return;
    }
    // The window the user had active most recently, of those still shown.
    const QList<QMdiSubWindow*> order = mdiArea_->subWindowList(QMdiArea::ActivationHistoryOrder);
    // Walks the history from its end, so the most recently active window comes first. The wizard's
    // frame is hidden between charts and is skipped.
    for (auto it = order.rbegin(); it != order.rend(); ++it) {
        QMdiSubWindow* sub = *it;
        if (sub == leaving || sub->isHidden()) {
            continue;
        }
        mdiArea_->setActiveSubWindow(sub);
        // The keyboard goes with it, so that its shortcuts (Ctrl+F4) work without a click.
        QWidget* focus = sub->focusWidget();
        (focus != nullptr ? focus : sub->widget())->setFocus(Qt::OtherFocusReason);
        return;
    }
}

std::string frmMain::GetActiveViewVRDName() const {
    // Empty when no charts are open or when the wizard is active.
    const frmDocument* view = views_.empty() ? nullptr : ActiveView();
    return view != nullptr ? view->VRDFile().toStdString() : std::string();
}

std::string frmMain::GetActiveViewDataName() const {
    const frmDocument* view = views_.empty() ? nullptr : ActiveView();
    return view != nullptr ? view->DataFile().toStdString() : std::string();
}

void frmMain::DisableAllViews() {
    for (frmDocument* view : views_) {
        SubWindowOf(view)->setEnabled(false);
    }
}

void frmMain::EnableAllViews() {
    for (frmDocument* view : views_) {
        SubWindowOf(view)->setEnabled(true);
    }
}

void frmMain::WizardActiveChanged(bool active) {
    wizardActive_ = active;
    // Only commands added with offWhileWizard are toggled.
    for (QAction* action : offWhileWizard_) {
        action->setEnabled(!active);
    }
    if (active) {
        DisableAllViews();
    } else {
        EnableAllViews();
        // When the wizard stops, the focus goes to the next window rather than staying on the
        // wizard's frame.
        if (wizard_ != nullptr) {
            ActivateNextWindow(qobject_cast<QMdiSubWindow*>(wizard_->parentWidget()));
        }
    }
    UpdateChartCommands();
}

// ---- the wizard

frmWizard& frmMain::Wizard() {
    // Created on first use and kept: helpRequested is connected once. PlaceOn may return no
    // sub-window, and then the close key is left as it is.
    if (wizard_ == nullptr) {
        wizard_ = new frmWizard(context_, *this);
        if (QMdiSubWindow* sub = wizard_->PlaceOn(*mdiArea_)) {
            LeaveTheCloseKeyToTheMenu(*sub);
        }
        connect(wizard_, &frmWizard::helpRequested, this, &frmMain::ShowHelpPage);
    }
    return *wizard_;
}

void frmMain::OpenNewDoc() {
    QApplication::setOverrideCursor(Qt::WaitCursor);
    // true starts the wizard for a new chart, false for an existing one.
    Wizard().InitWizard(true);
    QApplication::restoreOverrideCursor();
}

void frmMain::OpenOldDoc() {
    QApplication::setOverrideCursor(Qt::WaitCursor);
    Wizard().InitWizard(false);
    QApplication::restoreOverrideCursor();
}

void frmMain::OpenWRLFile() {
    const QString folder = QString::fromStdString(context_.options.ChartOutputDirectory());
    // Starts in the chart output folder. An empty result means the dialog was cancelled.
    const QString path = QFileDialog::getOpenFileName(this, tr("Display Existing Chart"), folder,
                                                      QStringLiteral("WRL Files (*.wrl)"), nullptr,
                                                      QFileDialog::DontResolveSymlinks);
    if (path.isEmpty()) {
        return;
    }
    DisplayWorld(path);
}

void frmMain::DisplayWorld(const QString& worldPath) {
    const int existing = DoesViewExist(worldPath);
    // A world not open yet is opened. An open one is reloaded only if the user agrees: AddNewView
    // finds it again by path and reloads it in place.
    if (existing < 0 ||
        context_.prompt.AskYesNo("A view of this file is already open.  Do you want to reload "
                                 "the file?")) {
        const std::string path = worldPath.toStdString();
        // "MANUAL-WRL" stands in the data path; the world path serves as the definition, so
        // DoesViewExist can find the window later.
        AddNewView(path, "MANUAL-WRL", path);
        return;
    }
    // The user declined a reload, so the window is only brought forward.
    QMdiSubWindow* sub = SubWindowOf(views_[static_cast<std::size_t>(existing - 1)]);
    mdiArea_->setActiveSubWindow(sub);
    sub->raise();
}

void frmMain::FillWindowMenu() {
    windowMenu_->clear();
    QAction* cascade = windowMenu_->addAction(tr("&Cascade"));
    cascade->setObjectName(QStringLiteral("mnuCascade"));
    connect(cascade, &QAction::triggered, mdiArea_, &QMdiArea::cascadeSubWindows);
    const QList<QMdiSubWindow*> windows = mdiArea_->subWindowList();
    // The separator appears only when at least one window is shown, so a menu with only a hidden
    // wizard has no trailing line.
    if (std::any_of(windows.begin(), windows.end(),
                    [](const QMdiSubWindow* sub) { return !sub->isHidden(); })) {
        windowMenu_->addSeparator();
    }
    int number = 1;
    for (QMdiSubWindow* sub : windows) {
        if (sub->isHidden()) {
            continue;  // the wizard between charts: nothing to bring forward
        }
        // The first nine shown windows get the mnemonics &1 to &9; later ones show their title
        // alone.
        const QString text =
            number <= 9 ? QStringLiteral("&%1 %2").arg(number).arg(Escaped(sub->windowTitle()))
                        : Escaped(sub->windowTitle());
        QAction* entry = windowMenu_->addAction(text);
        entry->setCheckable(true);
        entry->setChecked(sub == mdiArea_->activeSubWindow());
        connect(entry, &QAction::triggered, this,
                [this, sub] { mdiArea_->setActiveSubWindow(sub); });
        ++number;
    }
}

// ---- recent files

void frmMain::SetCommandLineHandler(CommandLineHandler handler) {
    // The recent list is redrawn after the handler changes.
    commandLineHandler_ = std::move(handler);
    ShowRecentFiles();
}

void frmMain::OpenRecentFile(int index) {
    const std::string definition = recent_.Entries()[static_cast<std::size_t>(index)];
    // An empty slot does nothing.
    if (definition.empty()) {
        return;
    }
    if (commandLineHandler_) {
        // With a handler installed, the slot's entry is passed on as command-line arguments and
        // the wizard is not started here.
        commandLineHandler_(recent_.CommandLineFor(index));
        return;
    }
    // Until a command-line handler is installed, the chart opens straight in the wizard with the
    // data file recorded beside its definition.
    QApplication::setOverrideCursor(Qt::WaitCursor);
    Wizard().InitWizardCmdLine(QString::fromStdString(recent_.DataPathFor(index)),
                               QString::fromStdString(definition), false);
    QApplication::restoreOverrideCursor();
}

void frmMain::LoadRecentFiles() {
    recent_.Load();
    ShowRecentFiles();
}

void frmMain::AddRecentFile(const std::string& dataPath, const std::string& definitionPath) {
    recent_.Add(dataPath, definitionPath);
    ShowRecentFiles();
}

void frmMain::ShowRecentFiles() {
    for (int i = 0; i < RecentFiles::kSlots; ++i) {
        const QString path = QString::fromStdString(recent_.Entries()[static_cast<std::size_t>(i)]);
        QAction* entry = recentActions_[static_cast<std::size_t>(i)];
        // The slot number is the mnemonic and the path is escaped, so '&' in a path is shown and
        // not taken as a key.
        entry->setText(QStringLiteral("&%1 %2").arg(i + 1).arg(Escaped(path)));
        entry->setData(path);
        entry->setVisible(!path.isEmpty());
    }
}

void frmMain::closeEvent(QCloseEvent* event) {
    std::string question = "Are you sure you want to quit?";
    // The warning is added only while the wizard is active.
    if (wizardActive_) {
        question += "\nWork may be lost.";
    }
    if (!context_.prompt.AskYesNo(question)) {
        // Ignoring the event keeps the program open. Recent files and the window's place are saved
        // only when the user confirms.
        event->ignore();
        return;
    }
    recent_.Save();
    SavePlace();
    event->accept();
}

// ---- help menu

void frmMain::ShowHelpPage(const QString& page) {
    ShowHelp(this, page);
}

void frmMain::ShowAbout() {
    frmAbout about(this);
    about.exec();
}

void frmMain::ShowPreferences() {
    ProgOptions& options = context_.options;
    // The wizard's folder labels as its window loads them.
    auto wizardFolders = [&options] {
        // Slots 1 and 2 both come from SaveDirectory, so the four slots line up with the wizard's
        // four folder labels by index.
        return std::array{options.DefaultDirectory(), options.SaveDirectory(),
                          options.SaveDirectory(), options.ChartOutputDirectory()};
    };
    const auto before = wizardFolders();
    if (folderPicker_ == nullptr) {
        folderPicker_ = new frmSelDir(context_.prompt, this);
    }
    frmOptions preferences(options, context_.settings, context_.prompt, *folderPicker_, this);
    // Nothing is passed on when the dialog is cancelled or before the wizard exists.
    if (preferences.exec() != QDialog::Accepted || wizard_ == nullptr) {
        return;
    }
    // The next chart begins in a changed folder; an unchanged one keeps where the user was.
    const auto after = wizardFolders();
    // Only labels whose folder changed are overwritten; an unchanged folder keeps the label where
    // the user left it.
    for (std::size_t k = 0; k < after.size(); ++k) {
        if (after[k] != before[k]) {
            wizard_->Flow().FolderLabel(static_cast<int>(k)) = after[k];
        }
    }
}

void frmMain::ShowQuickStart() {
    frmQuickStart guide(context_.prompt, this);
    guide.exec();
}

void frmMain::GoToWebSite() {
    const QString address = QString::fromUtf8(PLOTVANE_WEB_SITE);
    QApplication::setOverrideCursor(Qt::BusyCursor);
    const bool opened = QDesktopServices::openUrl(QUrl(address));
    QApplication::restoreOverrideCursor();
    if (!opened) {
        // A failure is reported with the address, under the exclamation icon.
        context_.prompt.Notify("Could not open the web page " + address.toStdString(),
                               MsgIcon::Exclamation);
    }
}

}  // namespace plotvane
