/*
 * Runs the chart wizard step by step over one ChartSession that the import, chart type, series,
 * attribute and threshold helpers share. A move goes through SetStep, which clears finishAllowed_
 * and checks the range. EnterStep then runs that step's checks and data loads; it may refuse the
 * move or pass it on to another step. Only a step that is accepted reaches ShowStep, which records
 * it as current. Four name boxes with folder labels (0 data, 1 definition to read, 2 definition to
 * save, 3 world) become paths through TypedPath. Finish is possible only after step 11 has been
 * entered, and it writes the definition and the world through FinishChart.
 */
#include "wizard/WizardFlow.h"

#include <filesystem>
#include <memory>
#include <vector>

#include "base/Helpers.h"
#include "base/SettingsStore.h"
#include "base/UserPrompt.h"
#include "data/DataCollection.h"
#include "definition/ChartCatalog.h"
#include "definition/VrdFile.h"
#include "wizard/ProgramContext.h"
#include "wizard/VrdLoad.h"
#include "wizard/WizardFiles.h"

namespace plotvane {

namespace {

// Indexed by step number. StepTitle answers an empty view for any step outside 0 ... kStepCount-1.
constexpr std::array<std::string_view, kStepCount> kStepTitles{
    "Step 1 : Select Chart Data / Definition File",
    "Step 2a : Select Data Type",
    "Step 2c : Select Columns of Data",
    "Step 2b : Select Delimiter",
    "Step 2c : Select Data Series",
    "Step 3a : Select Chart Type",
    "Step 3b : Select Chart Options",
    "Step 4a : Specify Field Attributes",
    "Step 4b : Specify Row / Surface Attributes",
    "Step 4c : Specify Chart Attributes",
    "Step 5 : Sample display",
    "Step 6 : Finished!",
};

// Both separators count, so "data/" or "data\" is refused as a folder before the filesystem is
// asked.
bool EndsWithSeparator(const std::string& path) {
    return !path.empty() && (path.back() == '/' || path.back() == '\\');
}

}  // namespace

std::string_view StepTitle(int step) {
    if (step < 0 || step >= kStepCount) {
        return {};
    }
    return kStepTitles[static_cast<std::size_t>(step)];
}

// The checks run in order (empty, folder, wildcard, regular file) and the first failure chooses
// the message. The error_code overloads answer false instead of throwing, so a path that cannot be
// queried counts as missing. With showMessages false the check is silent; Finish uses that to test
// whether a file would be overwritten.
bool FileExist(const std::string& path, bool showMessages, UserPrompt& prompt) {
    std::string message;
    std::error_code error;
    if (path.empty()) {
        message = "Error : No data file has been specified.";
    } else if (EndsWithSeparator(path) || std::filesystem::is_directory(path, error)) {
        message = "Error : " + path + " is not a valid data file name";
    } else if (path.find('*') != std::string::npos) {
        message = "Error : Wildcards are not allowed in the data file name";
    } else if (!std::filesystem::is_regular_file(path, error)) {
        message = "The file " + path + " does not exist";
    } else {
        return true;
    }
    if (showMessages) {
        prompt.Notify(message);
    }
    return false;
}

WizardFlow::WizardFlow(ProgramContext& program)
    : program_(program),
      import_(session_, program),
      chartType_(session_, program.prompt),
      series_(session_, program.prompt),
      attributes_(session_),
      threshold_(session_) {
    // Both definition boxes start in the save folder. The data box starts in the default folder
    // and the world box in the chart output folder.
    folderLabels_[0] = program_.options.DefaultDirectory();
    folderLabels_[1] = program_.options.SaveDirectory();
    folderLabels_[2] = program_.options.SaveDirectory();
    folderLabels_[3] = program_.options.ChartOutputDirectory();
}

// ---- Beginning a chart ----

void WizardFlow::BeginChart(bool isNew) {
    // The session is replaced first, so the helpers cleared below, and the chart type picks after
    // them, work on the fresh definition built from the options.
    session_ = ChartSession(NewChartDefinition(program_.options), isNew);
    // Forgetting the picked file makes step 1 apply the data file's presets again.
    pickedFile_.clear();
    typedDefinition_.clear();
    import_.Clear();
    series_.Clear();
    threshold_.Clear();
    chartType_.InitChartTypes(program_.options.DefaultChart());
    chartType_.InitSubChartTypes();
}

// Only the name boxes are emptied here; the folder labels keep whatever the last chart left in
// them.
void WizardFlow::InitWizard(bool isNew) {
    finishAllowed_ = false;
    // Only a chart begun by a step button from a chart window closes on Cancel; a chart begun
    // afterwards by New or Open starts over as usual.
    exitDirectlyOnCancel_ = false;
    // BeginChart runs before SetStep(0) so that step 0 is shown for the new session.
    isWizardActive_ = true;
    BeginChart(isNew);
    nameBoxes_ = {};
    recordedWRLFileName_.clear();
    previewError_.clear();
    SetStep(0, StepDirection::None);
}

void WizardFlow::InitWizardCmdLine(const std::string& dataPath, const std::string& definitionPath,
                                   bool isNew, const std::string& knownDataPath) {
    InitWizard(isNew);
    if (!dataPath.empty()) {
        nameBoxes_[0] = FileNameOf(dataPath);
        folderLabels_[0] = FolderOf(dataPath);
        // A missing file only brings up a message here; it is checked again when the user presses
        // Next from step 0.
        FileExist(dataPath, true, program_.prompt);
    }
    if (definitionPath.empty()) {
        return;
    }
    nameBoxes_[1] = FileNameOf(definitionPath);
    folderLabels_[1] = FolderOf(definitionPath);
    std::string checked = definitionPath;
    // The data file recorded for a valid definition fills the data box only when no data path was
    // given. An explicit knownDataPath takes the place of the recorded one.
    if (IsValidVRDFile(checked, false, true, program_.prompt) && dataPath.empty()) {
        const std::string known =
            knownDataPath.empty() ? DataFileOf(definitionPath, program_.settings) : knownDataPath;
        if (!known.empty()) {
            nameBoxes_[0] = FileNameOf(known);
            folderLabels_[0] = FolderOf(known);
        }
    }
}

bool WizardFlow::BeginFromChartWindow(const ActiveChart& chart) {
    if (chart.openedByHand) {
        program_.prompt.Notify(
            "The active window is a VRML file that was manually opened.  The wizard cannot work "
            "with this file.");
        return false;
    }
    if (chart.dataPath.empty() && chart.definitionPath.empty()) {
        program_.prompt.Notify("There is currently no active chart.");
        return false;
    }
    // InitWizard clears exitDirectlyOnCancel_, so the flag is set only after the boxes are filled.
    InitWizard(false);
    nameBoxes_[0] = FileNameOf(chart.dataPath);
    folderLabels_[0] = FolderOf(chart.dataPath);
    nameBoxes_[1] = FileNameOf(chart.definitionPath);
    folderLabels_[1] = FolderOf(chart.definitionPath);
    exitDirectlyOnCancel_ = true;
    return true;
}

// ---- Moving between steps ----

bool WizardFlow::SetStep(int step, StepDirection direction) {
    // This is cleared on every move, refused ones included; only entering step 11 sets it again.
    finishAllowed_ = false;
    if (step < 0 || step >= kStepCount) {
        return false;
    }
    return EnterStep(step, direction);
}

void WizardFlow::ShowStep(int step) {
    curStep_ = step;
    chartType_.SetOnOptionStep(step == kChartOptionStep);
    // Steps 1 to 10 put the focus on Next, the finish step puts it on the definition Browse
    // button, and step 0 gets no focus.
    if (step >= 1 && step <= 10) {
        focus_ = FlowFocus::Next;
    } else if (step == kFinishStep) {
        focus_ = FlowFocus::DefinitionBrowse;
    } else {
        focus_ = FlowFocus::None;
    }
    // Step 5 reads the furthest step reached to decide whether a change of orientation deserves a
    // warning.
    highestStep_ = std::max(highestStep_, step);
}

// The import steps reload the data file the way the import rules say: a new chart always
// (keeping its series), a chart begun from a definition file only when the step was reached
// by a redirect out of the data-parsing step, then with its series synchronised again.
bool WizardFlow::LoadForStep(StepDirection direction) {
    if (session_.IsNewChart()) {
        return session_.LoadData(program_, false);
    }
    // A redirect is the only move with direction None. For example, step 2 on delimited data
    // passes Forward on to SetStep(3, None), which reloads a chart read from a definition file.
    if (direction == StepDirection::None) {
        return session_.LoadData(program_, true);
    }
    return true;
}

std::string WizardFlow::PreviewPath() const {
    std::string error;
    const std::string& folder = program_.temporary.Path(error);
    // The file name is appended straight to the folder text, so nothing comes back when there is
    // no temporary folder.
    return folder.empty() ? std::string() : folder + "Preview.wrl";
}

FinishRequest WizardFlow::RequestFor(std::string definitionPath, std::string worldPath) {
    return {std::move(definitionPath), std::move(worldPath), program_.GridPreferencesNow()};
}

// When preview writing is off, this answers true and writes nothing. Otherwise it runs FinishChart
// with no definition path, so only the preview world is written. Each notice is shown as a
// warning, and the error text is kept for the preview step.
bool WizardFlow::BuildPreview() {
    previewError_.clear();
    if (!writePreview_) {
        return true;
    }
    // Path is handed previewError_ to report the reason the temporary folder is unavailable.
    if (program_.temporary.Path(previewError_).empty()) {
        return false;
    }
    const FinishRequest request = RequestFor({}, PreviewPath());
    FinishResult result;
    RunLong(program_, [&] { result = FinishChart(session_, request); });
    for (const std::string& notice : result.notices) {
        program_.prompt.Notify(notice, MsgIcon::Exclamation);
    }
    previewError_ = result.error;
    return result.Ok();
}

// Answers false to keep the user where they are. A redirect answers the result of its own SetStep
// call and skips the ShowStep below, because the redirected call shows its own step.
bool WizardFlow::EnterStep(int step, StepDirection direction) {
    ChartDefinition& d = session_.Definition();
    ImportSettings& import = d.import;
    const bool forward = direction == StepDirection::Forward;
    const bool back = direction == StepDirection::Back;

    switch (step) {
        case 1:
            if (forward) {
                // For a chart begun from a definition file with an empty data box, the data box is
                // filled from the data file recorded for the typed definition.
                if (!session_.IsNewChart() && nameBoxes_[0].empty()) {
                    DefinitionNameTyped();
                }
                const std::string dataPath = TypedPath(folderLabels_[0], nameBoxes_[0]);
                if (!FileExist(dataPath, true, program_.prompt)) {
                    focus_ = FlowFocus::NameBox0;
                    return false;
                }
                // The data file's name: a folder typed into the name box is no part of it.
                const std::string name = ChartNameOf(nameBoxes_[0]);
                if (session_.IsNewChart()) {
                    // A file picked anew takes the presets of its type, then what its lines
                    // show; picked again (Back, Next) it keeps what the user changed since.
                    if (dataPath != pickedFile_) {
                        // If the file cannot be applied, the user stays on step 0 with the data
                        // box focused.
                        if (!ApplyDataFileChoice(session_, program_, dataPath)) {
                            focus_ = FlowFocus::NameBox0;
                            return false;
                        }
                        if (findImportSettings_) {
                            import_.SetFound(FindImportSettings(session_, program_));
                        } else {
                            import_.ClearFound();
                        }
                        pickedFile_ = dataPath;
                    }
                    d.dataFileName = dataPath;
                    // For example, "q1.2024.csv" gives "q1.2024.vrd" in the save folder.
                    d.vrdFileName = JoinFolder(program_.options.SaveDirectory(), name + ".vrd");
                } else {
                    // The definition file says how to read the data; the presets only stand in
                    // for what it leaves out.
                    if (DataFileTypeOf(dataPath)) {
                        // The presets are applied before ImportVRDFile, so the values in the
                        // definition file are read over them.
                        ApplyDataFilePreset(dataPath, import, program_.prompt);
                    }
                    d.dataFileName = dataPath;
                    std::string definitionPath = TypedPath(folderLabels_[1], nameBoxes_[1]);
                    if (!IsValidVRDFile(definitionPath, false, true, program_.prompt)) {
                        focus_ = FlowFocus::NameBox1;
                        return false;
                    }
                    d.vrdFileName = definitionPath;
                    // The world name is cleared before the import, so recordedWRLFileName_ is
                    // empty exactly when the definition names no world.
                    d.wrlFileName.clear();
                    ImportVRDFile(session_, program_, definitionPath);
                    series_.Clear();
                    recordedWRLFileName_ = d.wrlFileName;
                }
                // A chart read from its definition file keeps the world that file names; only a
                // new chart (or a definition naming none) gets a name made from the data file.
                if (session_.IsNewChart() || recordedWRLFileName_.empty()) {
                    d.wrlFileName =
                        JoinFolder(program_.options.ChartOutputDirectory(), name + ".wrl");
                }
                import_.ShowDataFile();
            }
            break;
        case 2:
            // Failed row settings send the user back to step 1, which is shown, and the move still
            // answers false.
            if (!CheckImportRows(import, program_.prompt)) {
                SetStep(1, StepDirection::Back);
                return false;
            }
            // Delimited data has no column breaks, so step 2 is skipped. Going forward continues
            // to 3 as a redirect, and going back returns to 1.
            if (import.Delimited() && forward) {
                return SetStep(3, StepDirection::None);
            }
            if (import.Delimited()) {
                return SetStep(1, StepDirection::Back);
            }
            import_.ShowColumnBreaks();
            break;
        case 3:
            // Fixed-width data has no delimiter, so step 3 is skipped. Going back leads to 2, and
            // going forward needs at least one column break and then redirects to 4, which reloads
            // the data.
            if (!import.Delimited()) {
                if (back) {
                    return SetStep(2, StepDirection::Back);
                }
                if (import.columnBreaks.empty()) {
                    program_.prompt.Notify(
                        "You must define at least one column break in the data file");
                    return false;
                }
                return SetStep(4, StepDirection::None);
            }
            // Going back does not reload; it only refills the grid.
            if (!back && !LoadForStep(direction)) {
                return false;
            }
            import_.RefillGrid(0);
            break;
        case 4:
            if (!back) {
                if (!LoadForStep(direction)) {
                    return false;
                }
                // No chart of nothing: the user stays where the data is read.
                if (const std::string why = WhyNoChart(session_); !why.empty()) {
                    import_.RefillGrid(0);
                    program_.prompt.Notify(why);
                    return false;
                }
                import_.RefillGrid(1);
            }
            break;
        case 5:
            if (forward) {
                // The warning appears only when earlier attributes may exist: either the chart
                // came from a definition file or step 5 or beyond had already been reached.
                if (orientationChanged_ && (!session_.IsNewChart() || highestStep_ > 4)) {
                    const MsgAnswer answer = program_.prompt.ShowMessage(
                        "WARNING: Previously selected chart attributes may no longer be correct "
                        "(e.g. legends, transparency, glow, colors, etc.)",
                        kAppTitle, MsgIcon::Exclamation, MsgButtons::OkCancel);
                    if (answer == MsgAnswer::Cancel) {
                        // Cancel turns the current orientation back. For example, a change from 0
                        // to 1 is undone by TurnOrientation(0).
                        import_.TurnOrientation(d.ChartOrientation() == 1 ? 0 : 1);
                        orientationChanged_ = false;
                        return false;
                    }
                }
                // The flag is cleared whatever the outcome, so one orientation change warns at
                // most once.
                orientationChanged_ = false;
                if (const std::string why = WhyNoChart(session_); !why.empty()) {
                    program_.prompt.Notify(why);
                    return false;
                }
                if (!chartType_.CheckRowColumnCountCorrectness()) {
                    // When the row and column counts fail the check, the user is sent back to the
                    // data series step.
                    SetStep(4, StepDirection::Back);
                    return false;
                }
            } else {
                orientationChanged_ = false;
            }
            break;
        case 6:
            if (forward) {
                // The question about too many rows is skipped while a toolbar jump is running, so
                // only a Next press can be refused by it.
                if (!jumpRunning_ && !chartType_.AcceptTooManyRows()) {
                    return false;
                }
                chartType_.InitSubChartTypes();
            } else if (back) {
                // Returning from step 7 stores what the series editor holds.
                series_.SetSeriesAttributes();
            }
            break;
        case 7:
            if (forward) {
                // The editors that apply are worked out before the series list is filled.
                attributes_.DisableControlsByChartType();
                series_.InitSeriesList();
            }
            break;
        case 8:
            if (forward) {
                series_.InitMarkerList();
                series_.SetSeriesAttributes();
            }
            // Pie charts have no row or surface step. Going forward skips to 9; going back enters
            // 7 as Forward, which rebuilds its controls and series list.
            if (d.CurChartType() == kPieChart) {
                return forward ? SetStep(9, StepDirection::Forward)
                               : SetStep(7, StepDirection::Forward);
            }
            break;
        case 9:
            // This runs on every entry, from either side, because the threshold bounds are read
            // from the scaled data.
            ScaleChartData(session_);
            threshold_.Refresh();
            break;
        case 10:
            // Going back from step 11 passes over the preview to step 9.
            if (back) {
                return SetStep(9, StepDirection::Back);
            }
            // The step is shown even when the preview fails; previewError_ holds the reason.
            BuildPreview();
            break;
        case 11:
            // The save boxes show the definition's current file names, split into folder and name.
            nameBoxes_[2] = FileNameOf(d.vrdFileName);
            folderLabels_[2] = FolderOf(d.vrdFileName);
            nameBoxes_[3] = FileNameOf(d.wrlFileName);
            folderLabels_[3] = FolderOf(d.wrlFileName);
            finishAllowed_ = true;
            break;
        default:
            break;
    }
    ShowStep(step);
    return true;
}

// Moves one step at a time, so each step's checks and loads run in turn, and stops at the first
// refusal. For example, a jump from 7 to 5 calls SetStep(6, Back) and then SetStep(5, Back). The
// answer tells whether the target step was reached.
bool WizardFlow::ToolbarSetStep(int step) {
    if (step < 0 || step >= kStepCount) {
        return false;
    }
    if (step == curStep_) {
        return true;
    }
    jumpRunning_ = true;
    const int from = curStep_;
    if (step < from) {
        for (int m = from - 1; m >= step; --m) {
            if (!SetStep(m, StepDirection::Back)) {
                break;
            }
        }
    } else {
        for (int m = from + 1; m <= step; ++m) {
            if (!SetStep(m, StepDirection::Forward)) {
                break;
            }
        }
    }
    jumpRunning_ = false;
    return curStep_ == step;
}

// Answers true when the wizard window should close. That happens on step 0 or when the chart was
// begun from a chart window. Otherwise the same kind of chart, new or from a definition file,
// starts over on step 0 with empty boxes.
bool WizardFlow::Cancel() {
    if (curStep_ > 0 && !exitDirectlyOnCancel_) {
        BeginChart(session_.IsNewChart());
        nameBoxes_ = {};
        SetStep(0, StepDirection::None);
        return false;
    }
    return true;
}

bool WizardFlow::Finish() {
    if (!finishAllowed_) {
        return false;
    }
    ChartDefinition& d = session_.Definition();
    std::string definitionPath = TypedPath(folderLabels_[2], nameBoxes_[2]);
    // The definition path must pass the check before anything is written, and a failure focuses
    // its box.
    if (!IsValidVRDFile(definitionPath, true, false, program_.prompt)) {
        focus_ = FlowFocus::NameBox2;
        return false;
    }
    d.vrdFileName = definitionPath;
    std::string worldPath = TypedPath(folderLabels_[3], nameBoxes_[3]);
    // The world name is checked on the box text. If the user agrees, "chart" becomes "chart.wrl"
    // and the path is rebuilt from the new text; if the user declines, nothing is written.
    if (!IsWRLFile(nameBoxes_[3])) {
        if (!program_.prompt.AskYesNo("The file " + worldPath +
                                      " must have a wrl extension.  Do you want to update it?")) {
            return false;
        }
        nameBoxes_[3] = AssignWRLExtension(nameBoxes_[3]);
        worldPath = TypedPath(folderLabels_[3], nameBoxes_[3]);
    }
    // The existence check is silent; only the overwrite question is shown.
    if (FileExist(worldPath, false, program_.prompt) &&
        !program_.prompt.AskYesNo("The file " + worldPath +
                                  " already exists.  Do you want to overwrite it?")) {
        focus_ = FlowFocus::NameBox3;
        return false;
    }
    d.wrlFileName = worldPath;
    const FinishRequest request = RequestFor(definitionPath, worldPath);
    FinishResult result;
    RunLong(program_, [&] { result = FinishChart(session_, request); });
    // The data file is recorded whenever the definition was written, even if writing the world
    // failed afterwards.
    if (result.definitionWritten) {
        RecordDataFile(program_.settings, definitionPath, d.dataFileName);
    }
    if (!result.Ok()) {
        // The message names whichever file failed to be written.
        const std::string& file =
            result.failed == FinishFailure::Definition ? definitionPath : worldPath;
        program_.prompt.Notify((result.failed == FinishFailure::Definition
                                    ? "Could not write to the definition file "
                                    : "Could not write to the chart file ") +
                               file + "\r\n\r\n" + result.error);
        return false;
    }
    // After success, Finish answers false until step 11 is entered again.
    finishAllowed_ = false;
    isWizardActive_ = false;
    return true;
}

// ---- The "Browse" buttons ----

namespace {

// These are indexed by box: data file types for box 0, definition files for boxes 1 and 2, world
// files for box 3.
constexpr std::array<std::string_view, 4> kBrowseFilters{
    "Text Files (*.txt);;CSV Files (*.csv);;Ascii Files (*.asc);;PRN Files (Excel) (*.prn)",
    "VRD Files (*.vrd)",
    "VRD Files (*.vrd)",
    "WRL Files (*.wrl)",
};

}  // namespace

// An index outside 0 ... 3 gives a default request. Boxes 2 and 3 open save dialogs, and box 2
// alone accepts a name that does not exist yet.
BrowseRequest WizardFlow::Browse(int k) const {
    BrowseRequest request;
    if (k < 0 || k > 3) {
        return request;
    }
    request.folder = folderLabels_[static_cast<std::size_t>(k)];
    request.name = nameBoxes_[static_cast<std::size_t>(k)];
    request.filter = kBrowseFilters[static_cast<std::size_t>(k)];
    request.save = k >= 2;
    request.mustExist = k != 2;
    return request;
}

// An empty choice, for example a cancelled dialog, changes nothing and answers false.
bool WizardFlow::ChooseFile(int k, const std::string& chosen) {
    if (k < 0 || k > 3 || chosen.empty()) {
        return false;
    }
    ChartDefinition& d = session_.Definition();
    std::string path = chosen;
    switch (k) {
        case 0:
            if (!FileExist(path, true, program_.prompt) ||
                !ApplyDataFileChoice(session_, program_, path)) {
                return false;
            }
            // Next looks into the file again, even when it is the same one.
            pickedFile_.clear();
            break;
        case 1: {
            if (!IsValidVRDFile(path, false, true, program_.prompt)) {
                return false;
            }
            d.vrdFileName = path;
            // A definition file that has been picked gets its world name from the output folder
            // and its own name. The data box takes the data file recorded for it when there is
            // one.
            d.wrlFileName =
                JoinFolder(program_.options.ChartOutputDirectory(), ChartNameOf(path) + ".wrl");
            const std::string dataPath = DataFileOf(path, program_.settings);
            if (!dataPath.empty()) {
                folderLabels_[0] = FolderOf(dataPath);
                nameBoxes_[0] = FileNameOf(dataPath);
            }
            break;
        }
        case 2:
        case 3:
            // The search for "." covers the whole chosen path, folders included.
            if (path.find('.') == std::string::npos) {
                path += k == 2 ? ".vrd" : ".wrl";
            }
            if (k == 2) {
                d.vrdFileName = path;
            } else {
                d.wrlFileName = path;
            }
            break;
        default:
            break;
    }
    // After a choice in box 2 the focus goes to Finish only when finishing is allowed. After the
    // other boxes it goes to Next until the finish step.
    if (k == 2) {
        focus_ = finishAllowed_ ? FlowFocus::Finish : FlowFocus::None;
    } else {
        focus_ = curStep_ < kFinishStep ? FlowFocus::Next : FlowFocus::None;
    }
    // The box and its label are set from the final path, with any appended extension.
    folderLabels_[static_cast<std::size_t>(k)] = FolderOf(path);
    nameBoxes_[static_cast<std::size_t>(k)] = FileNameOf(path);
    return true;
}

// ---- Handlers ----

void WizardFlow::PickOrientation(int orientation) {
    // Only 0 or 1, and only when different from the current orientation, is accepted. The flag is
    // what step 5 reads to warn.
    if ((orientation != 0 && orientation != 1) ||
        orientation == session_.Definition().ChartOrientation()) {
        return;
    }
    orientationChanged_ = true;
    import_.TurnOrientation(orientation);
}

// Fills the data box from the data file recorded for the typed definition. This applies only to a
// chart begun from a definition file and only when the path differs from the last one accepted.
// Answers true when the box was filled.
bool WizardFlow::DefinitionNameTyped() {
    if (session_.IsNewChart()) {
        return false;
    }
    std::string path = TypedPath(folderLabels_[1], nameBoxes_[1]);
    if (path == typedDefinition_ || !IsValidVRDFile(path, false, false, program_.prompt)) {
        return false;
    }
    const std::string dataPath = DataFileOf(path, program_.settings);
    if (dataPath.empty()) {
        return false;
    }
    // The path is remembered only once a data file was found for it, so a later attempt with the
    // same text is tried again.
    typedDefinition_ = path;
    folderLabels_[0] = FolderOf(dataPath);
    nameBoxes_[0] = FileNameOf(dataPath);
    return true;
}

std::string WizardFlow::WindowTitle() const {
    // Step 0's title depends on whether a new chart or a definition file is being opened; every
    // other step uses kStepTitles.
    if (curStep_ == 0) {
        return std::string("Plotvane - ") + (session_.IsNewChart()
                                                 ? "Step 1 : Select Data File"
                                                 : "Step 1 : Select Chart Definition File");
    }
    return "Plotvane Wizard - " + std::string(StepTitle(curStep_));
}

}  // namespace plotvane
