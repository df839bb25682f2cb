// The main window: menus, tool bar, the chart windows in its work area, the recent charts and
// the date and time in the status bar.
#pragma once

#include <QMainWindow>
#include <QString>

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "app/RecentFiles.h"
#include "app/WindowPlacement.h"
#include "app/wizard/WizardHost.h"

class QAction;
class QLabel;
class QMdiArea;
class QMdiSubWindow;
class QMenu;
class QTimer;
class QToolBar;

namespace plotvane {

struct ProgramContext;
class ChartWebExport;
class frmDocument;
class frmSelDir;
class frmWizard;
class PrintCommands;

class frmMain : public QMainWindow, public WizardHost {
    Q_OBJECT

  public:
    explicit frmMain(ProgramContext& context, QWidget* parent = nullptr);
    ~frmMain() override;

    // WizardHost
    void AddNewView(const std::string& worldPath, const std::string& dataPath,
                    const std::string& definitionPath) override;
    std::string GetActiveViewDataName() const override;
    std::string GetActiveViewVRDName() const override;
    void WizardActiveChanged(bool active) override;

    // The position (from 1) of the first chart window showing this definition (exact text), or
    // -1.
    int DoesViewExist(const QString& definitionPath) const;
    void RemoveView(int position);
    void DisableAllViews();
    void EnableAllViews();
    void ReadWorldHeader(const QString& worldPath, frmDocument& window);

    // "&New Chart - Open Data File" and "&Open Existing Chart": begin a chart in the wizard,
    // new or from a definition file.
    void OpenNewDoc();
    void OpenOldDoc();
    // The wizard window, made (hidden) on first use; it stays loaded until the program ends.
    frmWizard& Wizard();

    // Lets the user pick a world file and displays it.
    void OpenWRLFile();
    // Displays a world in a chart window; asks whether to reload when one shows it already.
    void DisplayWorld(const QString& worldPath);

    // The chart windows in opening order.
    const std::vector<frmDocument*>& Views() const { return views_; }
    int ViewCount() const { return static_cast<int>(views_.size()); }
    QMdiArea* WorkArea() const { return mdiArea_; }
    bool WizardActive() const { return wizardActive_; }
    // Page Setup, Print, Print Preview and Save Picture As, with the printer and the copies.
    PrintCommands& Printing() const { return *printing_; }

    // What the recent-file entries hand their command line to (the data path and the definition
    // path). Without one an entry opens its chart in the wizard directly.
    using CommandLineHandler = std::function<void(const std::vector<std::string>& paths)>;
    void SetCommandLineHandler(CommandLineHandler handler);

    // Opens the manual at a page ("wizard-step-3.html"); the contents when empty. The wizard's
    // helpRequested signal connects here.
    void ShowHelpPage(const QString& page);

    // The status bar's texts: "13-Dec-26" and "07:05 PM".
    static QString MediumDate(const QDate& date);
    static QString MediumTime(const QTime& time);

    // ---- The step buttons (frmMainWizard.cpp) ----
    // The step buttons of the tool bar: 1 "Define Data", 5 "Select Chart", 7 "Map Data to Chart
    // Attributes", 10 "Preview of the chart", 11 "Finish step".
    void ToolbarSetStep(int step);

  protected:
    void closeEvent(QCloseEvent* event) override;
    void showEvent(QShowEvent* event) override;

  private:
    // One menu entry, and optionally its tool bar button.
    struct Command {
        QMenu* menu;
        const char* name;  // the menu entry's object name
        QString text;
        QKeySequence shortcut;
        std::function<void()> run;
        const char* key = nullptr;  // the tool bar button's key, when it has one
        const char* toolTip = nullptr;
        QIcon icon = {};
        bool offWhileWizard = false;
    };
    QAction* AddCommand(const Command& command);

    // Where the window opens: the place remembered from the last run, or at a first start a
    // size that holds a chart window and the wizard, inside a screen's free area.
    void PlaceOnScreen(const std::optional<placement::Remembered>& remembered);
    QSize FirstStartSize();
    // The desktop's frame round the window (title bar and borders); none before it shows.
    QMargins FrameMargins() const;
    // Keeps the window's size and place for the next run.
    void SavePlace();

    void CreateMenus();
    void CreateActions();
    void CreateStatusBar();
    void UpdateClock();
    void UpdateChartCommands();
    void LoadRecentFiles();
    void OpenRecentFile(int index);
    void ShowRecentFiles();
    void AddRecentFile(const std::string& dataPath, const std::string& definitionPath);
    void FillWindowMenu();
    frmDocument* ActiveView() const;
    // When the active window goes (`leaving`) or none is active, the one active before it that
    // still shows becomes active, with the keyboard focus.
    void ActivateNextWindow(QMdiSubWindow* leaving);
    QMdiSubWindow* SubWindowOf(frmDocument* view) const;
    void ShowAbout();
    // "P&references...": the Preferences window; what OK changes is used from then on.
    void ShowPreferences();
    void ShowQuickStart();
    void GoToWebSite();

    ProgramContext& context_;
    RecentFiles recent_;
    CommandLineHandler commandLineHandler_;
    std::vector<frmDocument*> views_;
    bool wizardActive_ = false;
    bool placedWithFrame_ = false;
    QRect placedFrame_;  // where PlaceOnScreen put the frame
    frmWizard* wizard_ = nullptr;
    PrintCommands* printing_ = nullptr;
    frmSelDir* folderPicker_ = nullptr;  // made on first use; keeps its last folder

    QMdiArea* mdiArea_;
    QToolBar* tbToolBar_;
    QMenu* fileMenu_;
    QMenu* editMenu_;
    QMenu* viewMenu_;
    QMenu* windowMenu_;
    QMenu* helpMenu_;
    QAction* closeAction_ = nullptr;
    QAction* copyAction_ = nullptr;
    QAction* refreshAction_ = nullptr;
    QAction* webExportAction_ = nullptr;
    ChartWebExport* webExport_ = nullptr;
    QAction* recentSeparator_ = nullptr;  // before the recent entries
    QAction* exitSeparator_ = nullptr;    // after them; stays hidden
    std::vector<QAction*> recentActions_;
    std::vector<QAction*> offWhileWizard_;
    QLabel* datePanel_;
    QLabel* timePanel_;
    QTimer* clock_;

    // The step buttons and the wizard made with the window (frmMainWizard.cpp).
    void CreateStepButtons();
    // Cut first when the window goes, before the chart windows it looks at.
    struct ScopedConnection {
        QMetaObject::Connection connection;
        ~ScopedConnection() { QObject::disconnect(connection); }
    };
    ScopedConnection activationFix_;
};

}  // namespace plotvane
