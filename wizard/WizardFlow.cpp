#include "wizard/WizardFlow.h"

#include <filesystem>
#include <memory>
#include <vector>

#include "base/Helpers.h"
#include "base/SettingsStore.h"
#include "base/UserPrompt.h"
#include "charts/ChartBuilder.h"
#include "data/DataCollection.h"
#include "definition/ChartCatalog.h"
#include "wizard/ChartPipeline.h"
#include "wizard/ProgramContext.h"
#include "wizard/VrdLoad.h"
#include "wizard/WizardDriver.h"
#include "wizard/WizardFiles.h"

namespace plotvane {

namespace {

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

constexpr const char* kManualWorldPath = "MANUAL-WRL";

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

bool FileExist(const std::string& path, bool showMessages, UserPrompt& prompt) {
    std::string message;
    std::error_code error;
    if (path.empty()) {
        message = "Error : No data file has been specified.";
    } else if (EndsWithSeparator(path)) {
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

WizardFlow::WizardFlow(ProgramContext& context) : context_(context) {
    folderLabels_[0] = context_.options.DefaultDirectory();
    folderLabels_[1] = context_.options.SaveDirectory();
    folderLabels_[2] = context_.options.SaveDirectory();
    folderLabels_[3] = context_.options.ChartOutputDirectory();
}

// ---- Beginning a chart ----

void WizardFlow::InitWizard(bool isNew) {
    finishAllowed_ = false;
    // Only a chart begun by a step button from a chart window closes on Cancel; a chart begun
    // afterwards by New or Open starts over as usual.
    exitDirectlyOnCancel_ = false;
    context_.definition.reset();
    context_.definition = std::make_unique<WizardDriver>(context_);
    context_.definition->SetIsNewDocument(isNew);
    context_.definition->ResetWizard();
    nameBoxes_ = {};
    rowBoxes_.Clear();
    dataFileViewText_.clear();
    columnBreakText_.clear();
    grids_ = {};
    recordedWRLFileName_.clear();
    previewError_.clear();
    SetStep(0, StepDirection::None);
}

void WizardFlow::InitWizardCmdLine(const std::string& dataPath, const std::string& definitionPath,
                                   bool isNew) {
    InitWizard(isNew);
    context_.definition->ResetWizard();
    if (!dataPath.empty()) {
        nameBoxes_[0] = FileNameOf(dataPath);
        folderLabels_[0] = FolderOf(dataPath);
        FileExist(dataPath, true, context_.prompt);
    }
    if (definitionPath.empty()) {
        return;
    }
    nameBoxes_[1] = FileNameOf(definitionPath);
    folderLabels_[1] = FolderOf(definitionPath);
    std::string checked = definitionPath;
    if (IsValidVRDFile(checked, false, true, context_.prompt) && dataPath.empty()) {
        const std::string recent = context_.settings.Get(kAppName, "MRU", definitionPath, "");
        if (!recent.empty()) {
            nameBoxes_[0] = FileNameOf(recent);
            folderLabels_[0] = FolderOf(recent);
        }
    }
}

bool WizardFlow::BeginFromChartWindow(const std::string& dataPath,
                                      const std::string& definitionPath) {
    if (dataPath == kManualWorldPath) {
        context_.prompt.Notify(
            "The active window is a VRML file that was manually opened.  The wizard cannot work "
            "with this file.");
        return false;
    }
    if (dataPath.empty() && definitionPath.empty()) {
        context_.prompt.Notify("There is currently no active chart.");
        return false;
    }
    InitWizard(false);
    nameBoxes_[0] = FileNameOf(dataPath);
    folderLabels_[0] = FolderOf(dataPath);
    nameBoxes_[1] = FileNameOf(definitionPath);
    folderLabels_[1] = FolderOf(definitionPath);
    exitDirectlyOnCancel_ = true;
    return true;
}

// ---- Moving between steps ----

bool WizardFlow::SetStep(int step, StepDirection direction) {
    finishAllowed_ = false;
    if (step < 0 || step >= kStepCount) {
        return false;
    }
    return EnterStep(step, direction);
}

void WizardFlow::ShowStep(int step) {
    curStep_ = step;
    context_.definition->SetWizardStep(step);
    if (step >= 1 && step <= 10) {
        focus_ = FlowFocus::Next;
    } else if (step == kFinishStep) {
        focus_ = FlowFocus::DefinitionBrowse;
    } else {
        focus_ = FlowFocus::None;
    }
    highestStep_ = std::max(highestStep_, step);
}

// The import steps reload the data file the way the import rules say: a new chart always
// (keeping its series), a chart begun from a definition file only when the step was reached
// by a redirect out of the data-parsing step, then with its series synchronised again.
bool WizardFlow::LoadForStep(StepDirection direction) {
    WizardDriver& d = *context_.definition;
    if (d.IsNewDocument()) {
        return LoadDataFromFile(context_, d.DataFileName(), false);
    }
    if (direction == StepDirection::None) {
        return LoadDataFromFile(context_, d.DataFileName(), true);
    }
    return true;
}

void WizardFlow::RefillGrid(int k) {
    grids_.at(static_cast<std::size_t>(k)) =
        PopulateDataGrid(context_.primary, context_.definition->ChartOrientation(),
                         context_.options.NumLinesToImport());
}

std::string WizardFlow::PreviewPath() const {
    return context_.options.WorkingDirectory() + "Preview.wrl";
}

bool WizardFlow::BuildPreview() {
    return BuildChartWorld(context_, writePreview_ ? PreviewPath() : std::string(), previewError_);
}

bool WizardFlow::EnterStep(int step, StepDirection direction) {
    WizardDriver& d = *context_.definition;
    ImportSettings& import = d.Import();
    const bool forward = direction == StepDirection::Forward;
    const bool back = direction == StepDirection::Back;

    switch (step) {
        case 1:
            if (forward) {
                const std::string dataPath = JoinFolder(folderLabels_[0], nameBoxes_[0]);
                if (!FileExist(dataPath, true, context_.prompt)) {
                    focus_ = FlowFocus::NameBox0;
                    return false;
                }
                d.SetDataFileName(dataPath);
                // The stem of the data file's name: a folder typed into the name box, dots and
                // all, is no part of it.
                const std::string stem = StemOf(FileNameOf(nameBoxes_[0]));
                if (d.IsNewDocument()) {
                    d.SetVRDFileName(context_.options.SaveDirectory() + stem + ".vrd");
                } else {
                    std::string definitionPath = JoinFolder(folderLabels_[1], nameBoxes_[1]);
                    if (!IsValidVRDFile(definitionPath, false, true, context_.prompt)) {
                        focus_ = FlowFocus::NameBox1;
                        return false;
                    }
                    d.SetVRDFileName(definitionPath);
                    d.SetWRLFileName("");
                    ImportVRDFile(context_, definitionPath);
                    recordedWRLFileName_ = d.WRLFileName();
                }
                d.SetWRLFileName(context_.options.ChartOutputDirectory() + stem + ".wrl");
                dataFileViewText_ =
                    DisplayDataFile(d.DataFileName(), context_.options.NumLinesToImport());
            }
            break;
        case 2:
            if (!CheckImportRows(import, context_.prompt)) {
                SetStep(1, StepDirection::Back);
                return false;
            }
            if (import.Delimited() && forward) {
                return SetStep(3, StepDirection::None);
            }
            if (import.Delimited()) {
                return SetStep(1, StepDirection::Back);
            }
            columnBreakText_ = dataFileViewText_;
            break;
        case 3:
            if (!import.Delimited()) {
                if (back) {
                    return SetStep(2, StepDirection::Back);
                }
                if (import.columnBreaks.empty()) {
                    context_.prompt.Notify(
                        "You must define at least one column break in the data file");
                    return false;
                }
                return SetStep(4, StepDirection::None);
            }
            if (!back && !LoadForStep(direction)) {
                return false;
            }
            RefillGrid(0);
            break;
        case 4:
            if (!back) {
                if (!LoadForStep(direction)) {
                    return false;
                }
                RefillGrid(1);
            }
            break;
        case 5:
            if (forward) {
                if (orientationChanged_ && (!d.IsNewDocument() || highestStep_ > 4)) {
                    const MsgAnswer answer = context_.prompt.ShowMessage(
                        "WARNING: Previously selected chart attributes may no longer be correct "
                        "(e.g. legends, transparancy, glow, colors, etc.)",
                        kAppTitle, MsgIcon::Exclamation, MsgButtons::OkCancel);
                    if (answer == MsgAnswer::Cancel) {
                        TurnOrientation(d.ChartOrientation() == 1 ? 0 : 1);
                        orientationChanged_ = false;
                        return false;
                    }
                }
                orientationChanged_ = false;
                if (!d.CheckRowColumnCountCorrectness()) {
                    SetStep(4, StepDirection::Back);
                    return false;
                }
            } else {
                orientationChanged_ = false;
            }
            break;
        case 6:
            if (forward) {
                if (!jumpRunning_ && !d.AcceptTooManyRows()) {
                    return false;
                }
                d.InitSubChartTypes();
            } else if (back) {
                d.SetSeriesAttributes();
            }
            break;
        case 7:
            if (forward) {
                d.DisableControlsByChartType();
                d.InitSeriesList();
            }
            break;
        case 8:
            if (forward) {
                d.InitMarkerList();
                d.SetSeriesAttributes();
            }
            if (d.CurChartType() == kPieChart) {
                return forward ? SetStep(9, StepDirection::Forward)
                               : SetStep(7, StepDirection::Forward);
            }
            break;
        case 9:
            PrepareChart(context_);
            break;
        case 10:
            if (back) {
                return SetStep(9, StepDirection::Back);
            }
            BuildPreview();
            break;
        case 11:
            nameBoxes_[2] = FileNameOf(d.VRDFileName());
            folderLabels_[2] = FolderOf(d.VRDFileName());
            nameBoxes_[3] = FileNameOf(d.WRLFileName());
            folderLabels_[3] = FolderOf(d.WRLFileName());
            finishAllowed_ = true;
            break;
        default:
            break;
    }
    ShowStep(step);
    return true;
}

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

bool WizardFlow::Cancel() {
    if (curStep_ > 0 && !exitDirectlyOnCancel_) {
        const bool isNew = context_.definition->IsNewDocument();
        context_.definition.reset();
        context_.definition = std::make_unique<WizardDriver>(context_);
        context_.definition->SetIsNewDocument(isNew);
        context_.definition->ResetWizard();
        nameBoxes_ = {};
        rowBoxes_.Clear();
        SetStep(0, StepDirection::None);
        return false;
    }
    return true;
}

bool WizardFlow::Finish() {
    if (!finishAllowed_) {
        return false;
    }
    WizardDriver& d = *context_.definition;
    std::string definitionPath = JoinFolder(folderLabels_[2], nameBoxes_[2]);
    if (!IsValidVRDFile(definitionPath, true, false, context_.prompt)) {
        focus_ = FlowFocus::NameBox2;
        return false;
    }
    d.SetVRDFileName(definitionPath);
    std::string worldPath = JoinFolder(folderLabels_[3], nameBoxes_[3]);
    if (!IsWRLFile(nameBoxes_[3])) {
        if (!context_.prompt.AskYesNo("The file " + worldPath +
                                      " must have a wrl extension.  Do you want to update it?")) {
            return false;
        }
        nameBoxes_[3] = AssignWRLExtension(nameBoxes_[3]);
        worldPath = JoinFolder(folderLabels_[3], nameBoxes_[3]);
    }
    if (FileExist(worldPath, false, context_.prompt) &&
        !context_.prompt.AskYesNo("The file " + worldPath +
                                  " already exists.  Do you want to overwrite it?")) {
        focus_ = FlowFocus::NameBox3;
        return false;
    }
    d.SetWRLFileName(worldPath);
    if (!ExportVRDFile(context_, definitionPath)) {
        context_.prompt.Notify("Could not write to the definition file " + definitionPath);
        return false;
    }
    if (std::string error; !WriteChartWorld(context_, worldPath, error)) {
        context_.prompt.Notify("Could not write to the chart file " + worldPath);
        return false;
    }
    finishAllowed_ = false;
    d.SetIsWizardActive(false);
    return true;
}

// ---- The "Browse" buttons ----

namespace {

constexpr std::array<std::string_view, 4> kBrowseFilters{
    "Text Files (*.txt);;CSV Files (*.csv);;Ascii Files (*.asc);;PRN Files (Excel) (*.prn)",
    "VRD Files (*.vrd)",
    "VRD Files (*.vrd)",
    "WRL Files (*.wrl)",
};

}  // namespace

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

bool WizardFlow::ChooseFile(int k, const std::string& chosen) {
    if (k < 0 || k > 3 || chosen.empty()) {
        return false;
    }
    WizardDriver& d = *context_.definition;
    std::string path = chosen;
    switch (k) {
        case 0:
            if (!FileExist(path, true, context_.prompt) || !ApplyDataFileChoice(context_, path)) {
                return false;
            }
            break;
        case 1: {
            if (!IsValidVRDFile(path, false, true, context_.prompt)) {
                return false;
            }
            d.SetVRDFileName(path);
            d.SetWRLFileName(context_.options.ChartOutputDirectory() + StemOf(FileNameOf(path)) +
                             ".wrl");
            const std::string dataPath = context_.settings.Get(kAppName, "DataFile", path, "");
            if (!dataPath.empty()) {
                folderLabels_[0] = FolderOf(dataPath);
                nameBoxes_[0] = FileNameOf(dataPath);
            }
            break;
        }
        case 2:
        case 3:
            if (path.find('.') == std::string::npos) {
                path += k == 2 ? ".vrd" : ".wrl";
            }
            if (k == 2) {
                d.SetVRDFileName(path);
            } else {
                d.SetWRLFileName(path);
            }
            break;
        default:
            break;
    }
    if (k == 2) {
        focus_ = finishAllowed_ ? FlowFocus::Finish : FlowFocus::None;
    } else {
        focus_ = curStep_ < kFinishStep ? FlowFocus::Next : FlowFocus::None;
    }
    folderLabels_[static_cast<std::size_t>(k)] = FolderOf(path);
    nameBoxes_[static_cast<std::size_t>(k)] = FileNameOf(path);
    return true;
}

// ---- Handlers ----

void WizardFlow::RefreshDataFileView() {
    WizardDriver& d = *context_.definition;
    if (!d.DataFileName().empty()) {
        dataFileViewText_ = DisplayDataFile(d.DataFileName(), context_.options.NumLinesToImport());
    }
}

bool WizardFlow::ReloadDelimiterPreview() {
    if (!LoadDataFromFile(context_, context_.definition->DataFileName(), false)) {
        return false;
    }
    RefillGrid(0);
    return true;
}

void WizardFlow::TickOtherDelimiter(bool on) {
    ImportSettings& import = context_.definition->Import();
    import.delimiters.Set(Delimiter::Other, on);
    if (!on) {
        import.otherDelimiter.clear();
    }
}

namespace {

// The names of the series of `data`: its column names (orientation 1) or row names (0).
std::vector<std::string> SeriesNamesOf(DataCollection& data, int orientation) {
    std::vector<std::string> names;
    const int count = orientation == 1 ? data.ColumnCount() : data.RowCount();
    for (int i = 1; i <= count; ++i) {
        if (orientation == 1) {
            data.SetColumn(i);
            names.push_back(data.ColumnName());
        } else {
            data.SetRow(i);
            names.push_back(data.RowName());
        }
    }
    data.SetRow(1);
    data.SetColumn(1);
    return names;
}

}  // namespace

void WizardFlow::PickOrientation(int orientation) {
    if ((orientation != 0 && orientation != 1) ||
        orientation == context_.definition->ChartOrientation()) {
        return;
    }
    orientationChanged_ = true;
    TurnOrientation(orientation);
}

void WizardFlow::TurnOrientation(int orientation) {
    WizardDriver& d = *context_.definition;
    // The series records were named after the series of the other orientation when the data
    // was loaded; a name the user has not changed follows the turn, so that the definition file
    // does not later rename the rows after the columns (or the other way round).
    const std::vector<std::string> before = SeriesNamesOf(context_.primary, d.ChartOrientation());
    d.SetChartOrientation(orientation);
    const std::vector<std::string> after = SeriesNamesOf(context_.primary, orientation);
    if (d.SeriesEntryCount() > 0) {
        d.SetSeriesEntryCount(static_cast<int>(after.size()));
        for (int i = 1; i <= d.SeriesEntryCount(); ++i) {
            std::string& name = d.SeriesEntry(i).name;
            const auto at = static_cast<std::size_t>(i - 1);
            if (name.empty() || at >= before.size() || name == before[at]) {
                name = after[at];
            }
        }
    }
    RefillGrid(1);
}

std::string WizardFlow::WindowTitle() const {
    if (curStep_ == 0) {
        return std::string("Plotvane - ") + (context_.definition->IsNewDocument()
                                                 ? "Step 1 : Select Data File"
                                                 : "Step 1 : Select Chart Definition File");
    }
    return "Plotvane Wizard - " + std::string(StepTitle(curStep_));
}

}  // namespace plotvane
