// The wizard window: twelve step panels above a strip of navigation buttons. The window shows
// the state of the wizard's step logic (WizardFlow) and of the chart definition, and forwards
// every click and key to them; it holds no rule of its own.
#pragma once

#include <QElapsedTimer>
#include <QPixmap>
#include <QPointer>
#include <QString>
#include <QWidget>

#include <array>
#include <functional>
#include <memory>

#include "wizard/WizardFlow.h"

class QAbstractButton;
class QCheckBox;
class QComboBox;
class QFrame;
class QGridLayout;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QMdiArea;
class QMdiSubWindow;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;
class QSlider;
class QStackedLayout;
class QStackedWidget;
class QTableView;

namespace plotvane {

class AllignText;
class DataGridModel;
class PictureTile;
class RowNumberBox;
class Tessaro;
class WizardHost;
class WorldView;
struct ProgramContext;

class frmWizard : public QWidget {
    Q_OBJECT

  public:
    // The fixed frame, 9165 x 6180 twips at 15 twips a pixel.
    static constexpr int kFrameWidth = 611;
    static constexpr int kFrameHeight = 412;

    // Shows the file dialog for a "Browse" button; answers the chosen path or "" when the user
    // cancelled. Tests put a scripted one in place of the platform's dialog.
    using FileDialog = std::function<QString(QWidget* parent, const BrowseRequest& request)>;

    frmWizard(ProgramContext& context, WizardHost& host, QWidget* parent = nullptr);
    ~frmWizard() override;

    // Puts the window on the main window's area as a fixed child window, centred across it and
    // 200 twips from its top. Returns the child window that holds it.
    QMdiSubWindow* PlaceOn(QMdiArea& area);

    // Begins a chart, new or from a definition file, and shows the wizard on step 0.
    void InitWizard(bool isNew);
    // A definition file named alone finds its data file in `knownDataPath`, what the host
    // recorded for it, else where the chart session looks (DataFileOf).
    void InitWizardCmdLine(const QString& dataPath, const QString& definitionPath, bool isNew,
                           const QString& knownDataPath = {});

    // Enters a step as the navigation buttons do; false when it refused.
    bool SetStep(int step, StepDirection direction);
    int CurStep() const { return flow_.CurStep(); }
    bool ManualSetFlag() const { return manualSetFlag_; }
    void SetManualSetFlag(bool on) { manualSetFlag_ = on; }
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

    WizardFlow& Flow() { return flow_; }

  signals:
    // "Help" or F1: the manual should open at `page`.
    void helpRequested(const QString& page);
    // The wizard closed itself (Cancel on step 0) or was closed.
    void wizardClosed();

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

  private:
    // The chart definition the panels show and edit.
    ChartDefinition& Chart() { return flow_.Session().Definition(); }

    // Centred across the main window's area, 200 twips from its top.
    void Place();

    // Building the window.
    void BuildPanels();
    QWidget* BuildIntroduction();
    QWidget* BuildDataParsing();
    QWidget* BuildFixedLength();
    QWidget* BuildTokenSelection();
    QWidget* BuildDataPreview();
    QWidget* BuildChartSelection();
    QWidget* BuildChartOptionSelection();
    QWidget* BuildLaterStep(int step);
    QWidget* NewPanel(int step, QWidget*& content);
    // A step's panel, its content and a `Layout` over the content, flush with its edges but
    // for `top` pixels above.
    template <class Layout>
    struct Panel {
        QWidget* panel = nullptr;
        QWidget* content = nullptr;
        Layout* layout = nullptr;
    };
    template <class Layout>
    Panel<Layout> NewPanel(int step, int top = 0) {
        Panel<Layout> made;
        made.panel = NewPanel(step, made.content);
        made.layout = new Layout(made.content);
        made.layout->setContentsMargins(0, top, 0, 0);
        return made;
    }
    // A file name box of steps 0 and 11: the folder above, the name and "Browse".
    struct FileBox {
        QGroupBox* frame = nullptr;
        QLabel* folder = nullptr;
        QLineEdit* name = nullptr;
        QPushButton* browse = nullptr;
    };
    // Makes name box `k` (0 data, 1 definition, 2 and 3 the files Finish writes) in `parent`.
    FileBox NewFileBox(int k, const QString& caption, const QString& what, QWidget* parent);
    // Shows the folder and the name the flow holds for name box `k`.
    void ShowFileBox(int k);
    QWidget* BuildNavigation();

    // Showing the model.
    void ShowAll();
    void ShowStepPanel();
    void ShowIntroduction();
    void ShowDataParsing();
    void ShowRowBoxes();
    void ShowColumnBreaks();
    void ShowTokenSelection();
    void ShowDataPreview();
    void ShowChartTypes();
    void ShowChartOptions();
    void ApplyFocus();

    // Handlers.
    void OnBrowse(int k);
    void OnHelp();
    void OnCancel();
    void OnNext();
    void OnBack();
    void OnFinish();
    void OnRowKey(int box, char32_t key, bool selected);
    void OnRowStep(int box, int steps);
    void OnRowLeft(int box);
    void OnDelimiterChanged();
    void OnOtherTicked(bool on);
    void OnBreaksChanged();
    void OnChartTypeClicked(int type);
    void OnChartOptionClicked(int slot);
    void Unload();

    // Access keys, F1 and Escape pressed anywhere in the wizard.
    bool HandleKey(int key, Qt::KeyboardModifiers modifiers, bool trigger);
    QWidget* AccessKeyTarget(int key) const;

    ProgramContext& context_;
    WizardHost& host_;
    WizardFlow flow_;
    bool manualSetFlag_ = false;
    bool active_ = false;
    FileDialog fileDialog_;
    QElapsedTimer pumpClock_;
    QPointer<QMdiSubWindow> subWindow_;
    QPointer<QMdiArea> area_;

    QStackedWidget* panels_ = nullptr;
    std::array<QWidget*, kStepCount> panel_{};
    std::array<QLabel*, kStepCount> stepPicture_{};
    std::array<QLabel*, kStepCount> stepSentence_{};
    QPushButton* cmdHelp_ = nullptr;
    QPushButton* cmdCancel_ = nullptr;
    QPushButton* cmdBack_ = nullptr;
    QPushButton* cmdNext_ = nullptr;
    QPushButton* cmdFinish_ = nullptr;

    // Step 0.
    QGroupBox* fraDefinition_ = nullptr;
    QGroupBox* fraData_ = nullptr;
    QWidget* dataFrameGap_ = nullptr;
    // Name boxes 0 (data) and 1 (definition) here; 2 and 3, the files Finish writes, on step 11.
    std::array<FileBox, 4> fileBox_{};

    // Step 1.
    QRadioButton* optDelimited_ = nullptr;
    QRadioButton* optFixedWidth_ = nullptr;
    std::array<RowNumberBox*, 3> rowBox_{};
    QCheckBox* chkSplitData_ = nullptr;
    Tessaro* txtFile_ = nullptr;

    // Step 2.
    AllignText* txtFixedWidth_ = nullptr;

    // Step 3.
    std::array<QCheckBox*, 5> chkDelimiter_{};
    QLineEdit* txtOther_ = nullptr;
    QCheckBox* chkConsecutive_ = nullptr;
    QComboBox* cboQualifier_ = nullptr;
    std::array<QTableView*, 2> grid_{};
    std::array<DataGridModel*, 2> gridModel_{};

    // Step 4.
    QRadioButton* optColumns_ = nullptr;
    QRadioButton* optRows_ = nullptr;

    // Step 5.
    std::array<PictureTile*, 10> typeTile_{};
    QLabel* lblTypeDescription_ = nullptr;

    // Step 6: five places on each band; each shows the option whose number it holds.
    std::array<PictureTile*, 10> optionTile_{};
    std::array<int, 10> optionOfTile_{};
    std::array<QLabel*, 2> lblBand_{};
    QLabel* lblOptionDescription_ = nullptr;

    // ---- Steps 7 to 11: frmWizardAttributes.cpp (7-9) and frmWizardPreview.cpp (10, 11) ----
  public:
    // A colour dialog shown with the current colour; answers the chosen colour or nothing when
    // the user cancelled. Tests put a scripted one in place of the platform's dialog.
    using ColorDialog = ColorChooser;
    void SetColorDialog(ColorDialog dialog) { colorDialog_ = std::move(dialog); }

    // The main window's step buttons (1, 5, 7, 10, 11): jumps to `step`, beginning the wizard
    // from the active chart window when it is not running.
    void ToolbarSetStep(int step);

    // The preview viewer of step 10 and the reason shown instead of it when the preview
    // failed ("" while the viewer shows the world).
    WorldView* PreviewView() const { return vrmlPreview_; }
    QString PreviewFailure() const;

  private:
    QWidget* BuildSeriesAttributes();
    QWidget* BuildMarkerAttributes();
    QWidget* BuildChartAttributes();
    QWidget* BuildPreview();
    QWidget* BuildFinished();
    QWidget* BuildAttributeStep(int step);
    // One row of a colour: swatch, caption and "Select color".
    QPushButton* AddColorRow(QGridLayout* grid, int row, const QString& caption,
                             const QString& name, QFrame*& swatch);

    void ShowAttributeSteps();
    void ShowSeriesAttributes();
    void ShowSeriesColors();
    void PlaceSeriesSwatches();
    void ShowMarkerAttributes();
    void ShowSurfaceAttributes(int k);
    void ShowChartAttributes();
    void ShowThreshold();
    void ShowFinished();
    void ApplyLaterFocus();

    // Step 10 entered: writes nothing itself, shows the preview world the flow wrote.
    void LoadPreview(bool jumpEnded);
    void OnPreviewLoaded(bool ok);
    // Marks the wizard as running and shows it (after the flow has begun the chart).
    void ShowBegun();

    void OnSeriesClicked(int row);
    void OnSeriesNameEdited(const QString& text);
    void OnSeriesCheck(bool transparency, bool on);
    void OnMarkerClicked(int row);
    void OnSurfaceCheck(int k, bool transparency, bool on);
    void OnThresholdMoved(int position);

    ColorDialog colorDialog_;

    // Step 7.
    QListWidget* lstColumns_ = nullptr;
    QWidget* swatchColumn_ = nullptr;
    std::array<QFrame*, kSeriesSwatchCount> shpSeriesColor_{};
    QLineEdit* txtSeriesName_ = nullptr;
    QLabel* lblSeriesDescription_ = nullptr;
    QPlainTextEdit* txtSeriesDescription_ = nullptr;
    std::array<QCheckBox*, 2> chkSeriesValue_{};  // transparency, glow
    std::array<QComboBox*, 2> cboSeriesValue_{};
    QLabel* lblSeriesColor_ = nullptr;
    QFrame* shpSeriesSample_ = nullptr;
    QPushButton* cmdSeriesColor_ = nullptr;

    // Step 8.
    QListWidget* lstMarkers_ = nullptr;
    QLineEdit* txtMarkerName_ = nullptr;
    std::array<QGroupBox*, 2> fraSurface_{};
    std::array<QFrame*, 2> shpSurfaceColor_{};
    std::array<QCheckBox*, 4> chkSurfaceValue_{};  // 2k transparency, 2k + 1 glow
    std::array<QComboBox*, 4> cboSurfaceValue_{};

    // Step 9.
    QLineEdit* txtTitle_ = nullptr;
    std::array<QComboBox*, 3> cboDimension_{};
    QComboBox* cboFont_ = nullptr;
    std::array<QFrame*, kChartColorCount> shpChartColor_{};
    std::array<QWidget*, 3> tankFarmGridRow_{};
    QCheckBox* chkShowLegend_ = nullptr;
    QGroupBox* fraGrid_ = nullptr;
    std::array<QLineEdit*, 3> txtAxisHeader_{};
    QCheckBox* chkVerticalGrid_ = nullptr;
    QCheckBox* chkHorizontalGrid_ = nullptr;
    QCheckBox* chkYThreshold_ = nullptr;
    QLabel* lblThresholdValue_ = nullptr;
    QSlider* sldThreshold_ = nullptr;
    std::array<QLabel*, 2> lblThresholdBound_{};

    // Step 10.
    QStackedLayout* previewStack_ = nullptr;
    WorldView* vrmlPreview_ = nullptr;
    QLabel* lblPreviewFailure_ = nullptr;
};

}  // namespace plotvane
