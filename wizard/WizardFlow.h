// The wizard's step logic without its window: what entering each step does, the checks between
// the steps, Cancel, the step-button jump and Finish.
//
// The flow owns the chart being made (its ChartSession) and the state of the step panels over
// it: the data steps' panel, the chart type panel, the series and rows panel, the attributes
// panel and the threshold, and here the file panels (the name boxes and folder labels: 0 data
// file, 1 definition file to read, 2 definition file to write, 3 world file to write). The wizard
// window shows the panel of CurStep() and hands its clicks to the flow and its panels; the
// command-line tool drives the same logic with no window at all.
#pragma once

#include <array>
#include <string>
#include <string_view>

#include "wizard/AttributesPanel.h"
#include "wizard/ChartPipeline.h"
#include "wizard/ChartSession.h"
#include "wizard/ChartTypePanel.h"
#include "wizard/ImportPanel.h"
#include "wizard/SeriesPanel.h"
#include "wizard/ThresholdPanel.h"

namespace plotvane {

struct ProgramContext;
class UserPrompt;

enum class StepDirection { None = 0, Back = 1, Forward = 2 };

inline constexpr int kStepCount = 12;
inline constexpr int kPreviewStep = 10;
inline constexpr int kFinishStep = 11;

// Which control should take the focus after a refusal or a step change.
enum class FlowFocus {
    None,
    NameBox0,
    NameBox1,
    NameBox2,
    NameBox3,
    Next,
    Finish,
    DefinitionBrowse
};

// What a "Browse" button's file dialog starts with: folder label and name box k, the filter
// (Qt's form: "Text Files (*.txt);;CSV Files (*.csv)"), whether it saves, and whether the chosen
// folder and file must exist already.
struct BrowseRequest {
    std::string folder;
    std::string name;
    std::string filter;
    bool save = false;
    bool mustExist = false;
};

// The title of step `step` (0-11); "" for any other number.
std::string_view StepTitle(int step);

// Checks a data file path: false, after the message when `showMessages`, for an empty path, a
// path ending in a folder separator or naming a folder, a path with "*" and a missing file.
bool FileExist(const std::string& path, bool showMessages, UserPrompt& prompt);

// The chart shown in the active chart window, as the window hosting the wizard knows it.
struct ActiveChart {
    std::string dataPath;
    std::string definitionPath;
    bool openedByHand = false;  // a world file opened by hand, without a chart behind it
};

class WizardFlow {
  public:
    // Loading the window: the folder labels from the preference folders.
    explicit WizardFlow(ProgramContext& program);

    WizardFlow(const WizardFlow&) = delete;
    WizardFlow& operator=(const WizardFlow&) = delete;

    // ---- Beginning a chart ----

    // A fresh chart, new (true) or from a definition file, with the chart defaults of the
    // preferences; step 0.
    void InitWizard(bool isNew);
    // Begins a chart with the files named on the command line. A definition file named alone
    // finds its data file in `knownDataPath` (what the host recorded for it), else in
    // DataFileOf.
    void InitWizardCmdLine(const std::string& dataPath, const std::string& definitionPath,
                           bool isNew, const std::string& knownDataPath = {});
    // A step button pressed while the wizard is not active: begins the chart shown in the active
    // chart window. False, after the message, for a world opened by hand or when there is no
    // active chart.
    bool BeginFromChartWindow(const ActiveChart& chart);

    // ---- Moving between steps ----

    // Enters step `step`; false when it refused (the wizard then stays, or stands on the step
    // the refusal moved it to).
    bool SetStep(int step, StepDirection direction);
    bool Next() { return SetStep(curStep_ + 1, StepDirection::Forward); }
    bool Back() { return SetStep(curStep_ - 1, StepDirection::Back); }
    // Steps one by one to `step` as the step buttons do; stops at the first refusal. True when
    // the wizard stands on `step` afterwards.
    bool ToolbarSetStep(int step);

    // Cancel: back to step 0 with a fresh definition of the same kind, or, at step 0 or when a
    // step button began the wizard, true to say the window closes.
    bool Cancel();

    // Finish on step 11: the names checked (with their questions), then the definition file and
    // the world written by FinishChart, and the data file recorded for the definition. False
    // when it stopped (a refused name, a No, or a failed write after its message).
    bool Finish();

    // ---- The "Browse" buttons (0 data file, 1 definition file to read, 2 definition file to
    // write, 3 world file to write) ----

    BrowseRequest Browse(int k) const;
    // The user chose `chosen` in the dialog of button k: checks it, applies it to the chart
    // definition and shows it in folder label and name box k. False when a check refused it
    // (after its message); the boxes then stay as they were.
    bool ChooseFile(int k, const std::string& chosen);

    // "Col&umns" (1) or "&Rows" (0) picked on the data preview step.
    void PickOrientation(int orientation);

    // A definition file name typed into name box 1 (a chart begun from a definition file): the
    // data file recorded for it fills folder label and name box 0, as Browse does. False when
    // the name names no definition file with a known data file.
    bool DefinitionNameTyped();

    // Whether picking a data file for a new chart looks into it for how to read it
    // (FindImportSettings) after the presets of its type; on unless switched off.
    void SetFindImportSettings(bool on) { findImportSettings_ = on; }

    // ---- The chart and the panels ----

    ChartSession& Session() { return session_; }
    const ChartSession& Session() const { return session_; }
    ImportPanel& Import() { return import_; }
    const ImportPanel& Import() const { return import_; }
    ChartTypePanel& ChartType() { return chartType_; }
    const ChartTypePanel& ChartType() const { return chartType_; }
    SeriesPanel& Series() { return series_; }
    const SeriesPanel& Series() const { return series_; }
    AttributesPanel& Attributes() { return attributes_; }
    const AttributesPanel& Attributes() const { return attributes_; }
    ThresholdPanel& Threshold() { return threshold_; }
    const ThresholdPanel& Threshold() const { return threshold_; }

    // ---- State ----

    // True from InitWizard until Finish writes the chart.
    bool IsWizardActive() const { return isWizardActive_; }
    void SetIsWizardActive(bool active) { isWizardActive_ = active; }
    int CurStep() const { return curStep_; }
    int HighestStep() const { return highestStep_; }
    bool FinishAllowed() const { return finishAllowed_; }
    bool OrientationChanged() const { return orientationChanged_; }
    bool ExitDirectlyOnCancel() const { return exitDirectlyOnCancel_; }
    void SetExitDirectlyOnCancel(bool on) { exitDirectlyOnCancel_ = on; }
    bool JumpRunning() const { return jumpRunning_; }
    FlowFocus Focus() const { return focus_; }
    // "Plotvane Wizard - " + the step's title; step 0 names the kind of chart.
    std::string WindowTitle() const;

    // Name boxes and folder labels 0-3.
    std::string& NameBox(int k) { return nameBoxes_.at(static_cast<std::size_t>(k)); }
    const std::string& NameBox(int k) const { return nameBoxes_.at(static_cast<std::size_t>(k)); }
    std::string& FolderLabel(int k) { return folderLabels_.at(static_cast<std::size_t>(k)); }
    const std::string& FolderLabel(int k) const {
        return folderLabels_.at(static_cast<std::size_t>(k));
    }

    // The world file name the definition file recorded, as read on step 1 of a chart begun
    // from a definition file; step 1 proposes it, and a name made from the data file only when
    // the definition records none.
    const std::string& RecordedWRLFileName() const { return recordedWRLFileName_; }

    // The preview world, in the program's temporary folder (never beside the user's charts):
    // written on entering step 10 unless switched off (a caller that writes the world itself at
    // the end). PreviewError says why the last preview could not be written, or "".
    void SetWritePreview(bool on) { writePreview_ = on; }
    std::string PreviewPath() const;
    const std::string& PreviewError() const { return previewError_; }

    // What Finish and the preview write the world with.
    FinishRequest RequestFor(std::string definitionPath, std::string worldPath);

  private:
    // A fresh chart of the given kind; the panels start over.
    void BeginChart(bool isNew);
    bool EnterStep(int step, StepDirection direction);
    void ShowStep(int step);
    bool LoadForStep(StepDirection direction);
    bool BuildPreview();

    ProgramContext& program_;
    ChartSession session_;
    ImportPanel import_;
    ChartTypePanel chartType_;
    SeriesPanel series_;
    AttributesPanel attributes_;
    ThresholdPanel threshold_;
    bool isWizardActive_ = false;
    int curStep_ = 0;
    int highestStep_ = 0;
    bool finishAllowed_ = false;
    bool orientationChanged_ = false;
    bool exitDirectlyOnCancel_ = false;
    bool jumpRunning_ = false;
    bool writePreview_ = true;
    FlowFocus focus_ = FlowFocus::None;

    std::array<std::string, 4> nameBoxes_;
    std::array<std::string, 4> folderLabels_;
    std::string recordedWRLFileName_;
    std::string previewError_;
    bool findImportSettings_ = true;
    // The data file last picked: its presets and the settings found in it are applied once,
    // so that what the user changes afterwards stays.
    std::string pickedFile_;
    // The definition file whose data file last filled name box 0.
    std::string typedDefinition_;
};

}  // namespace plotvane
