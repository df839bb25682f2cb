// The wizard window: the step's picture, sentence and title above the page of the step, and the
// navigation strip below ("Help", "Cancel", "< &Back", "&Next >", "&Finish"). The window shows
// the state of the wizard's step logic (WizardFlow) and forwards every click and key to it; the
// pages show the flow's panels. It holds no rule of its own.
#pragma once

#include <QElapsedTimer>
#include <QPixmap>
#include <QPointer>
#include <QSignalBlocker>
#include <QString>
#include <QWidget>

#include <array>
#include <functional>
#include <vector>

#include "wizard/WizardFlow.h"

class QLabel;
class QMdiArea;
class QMdiSubWindow;
class QPushButton;
class QScrollArea;
class QStackedWidget;

namespace plotvane {

class AccessKeys;
class FilesPage;
class FinishPage;
class PreviewPage;
class WizardHost;
class WizardPage;
class WorldView;
struct ProgramContext;

class frmWizard : public QWidget {
    Q_OBJECT

  public:
    // The designed frame, 9165 x 6180 twips at 15 twips a pixel: the child window's size where
    // the main window's area has room for it.
    static constexpr int kFrameWidth = 611;
    static constexpr int kFrameHeight = 412;

    // Shows the file dialog for a "Browse" button; answers the chosen path or "" when the user
    // cancelled. Tests put a scripted one in place of the platform's dialog.
    using FileDialog = std::function<QString(QWidget* parent, const BrowseRequest& request)>;
    // A colour dialog shown with the current colour; answers the chosen colour or nothing when
    // the user cancelled. Tests put a scripted one in place of the platform's dialog.
    using ColorDialog = ColorChooser;

    frmWizard(ProgramContext& context, WizardHost& host, QWidget* parent = nullptr);
    ~frmWizard() override;

    // Puts the window on the main window's area as a child window, centred across it and 200
    // twips from its top, as large as the area holds. Returns the child window that holds it.
    QMdiSubWindow* PlaceOn(QMdiArea& area);

    // Begins a chart, new or from a definition file, and shows the wizard on step 0.
    void InitWizard(bool isNew);
    // A definition file named alone finds its data file in `knownDataPath`, what the host
    // recorded for it, else where the chart session looks (DataFileOf).
    void InitWizardCmdLine(const QString& dataPath, const QString& definitionPath, bool isNew,
                           const QString& knownDataPath = {});
    // The main window's step buttons (1, 5, 7, 10, 11): jumps to `step`, beginning the wizard
    // from the active chart window when it is not running.
    void ToolbarSetStep(int step);

    // Enters a step as the navigation buttons do; false when it refused.
    bool SetStep(int step, StepDirection direction);
    int CurStep() const { return flow_.CurStep(); }
    // True while code holds the change handlers of every page off.
    bool ManualSetFlag() const { return !held_.empty(); }
    void SetManualSetFlag(bool on);
    bool ExitDirectlyOnCancel() const { return flow_.ExitDirectlyOnCancel(); }
    void SetExitDirectlyOnCancel(bool on) { flow_.SetExitDirectlyOnCancel(on); }

    // The questions the main window puts to its active child window: the wizard has no files
    // of its own to show and prints nothing.
    QString VRDFile() const { return {}; }
    QString dataFile() const { return {}; }
    QString WRLFile() const { return {}; }
    void PrintSelf(int copies) { Q_UNUSED(copies); }

    // True from InitWizard until the wizard finishes, is cancelled on step 0 or is closed.
    bool IsActive() const { return active_; }

    // The picture of a step (step 0: new or existing chart), also for the main window's New and
    // Open commands.
    static QPixmap StepPicture(int step, bool isNew);

    // The manual page of the current step, e.g. "wizard-step-3.html".
    QString HelpPage() const;

    void SetFileDialog(FileDialog dialog) { fileDialog_ = std::move(dialog); }
    void SetColorDialog(ColorDialog dialog) { colorDialog_ = std::move(dialog); }

    // The preview viewer of step 10 and the reason shown instead of it when the preview
    // failed ("" while the viewer shows the world).
    WorldView* PreviewView() const;
    QString PreviewFailure() const;

    WizardFlow& Flow() { return flow_; }

  signals:
    // "Help" or F1: the manual should open at `page`.
    void helpRequested(const QString& page);
    // The wizard closed itself (Cancel on step 0) or was closed.
    void wizardClosed();

  protected:
    bool event(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

  private:
    QWidget* BuildHeader();
    QWidget* BuildNavigation();
    void AddPage(WizardPage* page, std::initializer_list<int> steps);
    QSize ContentSize() const;
    void Fit(bool centre);

    // Marks the wizard as running and shows it (after the flow has begun the chart).
    void ShowBegun();
    // The current step: its title, picture, sentence, page and buttons.
    void ShowStep();
    void ApplyFocus();

    void OnBrowse(int k);
    void OnHelp();
    void OnCancel();
    void OnNext();
    void OnBack();
    void OnFinish();
    void Unload();

    ProgramContext& context_;
    WizardHost& host_;
    WizardFlow flow_;
    bool active_ = false;
    FileDialog fileDialog_;
    ColorDialog colorDialog_;
    QElapsedTimer pumpClock_;
    QPointer<QMdiSubWindow> subWindow_;
    QPointer<QMdiArea> area_;
    std::vector<QSignalBlocker> held_;
    AccessKeys* keys_ = nullptr;

    QWidget* header_ = nullptr;
    QScrollArea* pageView_ = nullptr;
    QWidget* navigation_ = nullptr;
    QLabel* stepPicture_ = nullptr;
    QLabel* stepSentence_ = nullptr;
    QStackedWidget* pages_ = nullptr;
    std::array<WizardPage*, kStepCount> pageOf_{};
    FilesPage* filesPage_ = nullptr;
    PreviewPage* previewPage_ = nullptr;
    FinishPage* finishPage_ = nullptr;
    QPushButton* cmdHelp_ = nullptr;
    QPushButton* cmdCancel_ = nullptr;
    QPushButton* cmdBack_ = nullptr;
    QPushButton* cmdNext_ = nullptr;
    QPushButton* cmdFinish_ = nullptr;
};

}  // namespace plotvane
