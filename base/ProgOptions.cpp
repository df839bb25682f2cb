/*
 * Keeps the user's preferences in memory and moves them to and from section "Options" of the
 * settings store. Values are read lazily: the first getter or setter calls LoadOptions through
 * EnsureLoaded, which resets every field to its default and then reads each key, falling back to
 * the default when the stored text is missing or unreadable. Setters change only the in-memory
 * Values, and the range-checked ones ignore values outside their range, until SaveOptions writes
 * everything back; DiscardEdits makes the next access reload. The plain numeric and flag keys go
 * through one table of member pointers, while the four folders and the label spacing have their
 * own code, and a folder that is not an existing directory is replaced by the program folder, with
 * a warning and an immediate store write.
 */
#include "base/ProgOptions.h"

#include <array>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <system_error>
#include <type_traits>
#include <utility>

#include "base/Helpers.h"
#include "base/NumberText.h"
#include "base/SettingsStore.h"
#include "base/UserPrompt.h"

namespace plotvane {

namespace {

constexpr const char* kSection = "Options";

// Largest colour value, three bytes; the colour setters reject anything negative or higher, and
// such a stored value loads as the default.
constexpr std::int32_t kMaxColor = 0xFFFFFF;
// Range of NumLinesToImport, both on load and in its setter.
constexpr int kMinImportLines = 5;
constexpr int kMaxImportLines = 50;
// Range of n for every-n-rows labels; a spacing outside it, other than 1, selects auto-detect.
constexpr int kMinEveryN = 2;
constexpr int kMaxEveryN = 100;
// The spacing that means a label on every row.
constexpr int kSpacingAllRows = 1;
// Spacing reported for every mode but EveryN and AllRows, and the fallback when a stored spacing
// is unreadable or not whole.
constexpr int kSpacingDefault = 8;

// Result of looking a folder up: None only when it is an existing directory.
enum class FolderProblem { None, NotReady, Missing };

FolderProblem LookUpFolder(const std::string& folder) {
    std::error_code ec;
    const auto status = std::filesystem::status(folder, ec);
    // Checked before `ec`, so a missing path counts as Missing even when status also reports an
    // error for it.
    if (status.type() == std::filesystem::file_type::not_found) {
        return FolderProblem::Missing;
    }
    if (ec) {
        // Anything but "not there": no permission on a parent, an I/O error, a loop of links.
        return FolderProblem::NotReady;
    }
    // A path that exists but is not a directory, such as a plain file, is also reported as
    // Missing.
    return status.type() == std::filesystem::file_type::directory ? FolderProblem::None
                                                                  : FolderProblem::Missing;
}

// Stored flag text; ParseBool trims and lowercases, so "TRUE" or " true " also read back.
std::string FormatBool(bool value) {
    return value ? "True" : "False";
}

// A whole number within [low, high], or `fallback`.
int ParseIntIn(const std::string& text, int low, int high, int fallback) {
    double number = 0;
    // Parsed as a double, so "7.0" is accepted as 7 while "7.5" falls back; the range test runs
    // before the cast, so the cast only sees values within [low, high]. With 5..50, a stored "60"
    // gives the fallback.
    if (!ParseNumber(text, number) || number != std::floor(number) || number < low ||
        number > high) {
        return fallback;
    }
    return static_cast<int>(number);
}

bool ParseBool(const std::string& text, bool fallback) {
    const std::string word = ToLower(TrimSpaces(text));
    if (word == "true") {
        return true;
    }
    if (word == "false") {
        return false;
    }
    return fallback;
}

// Stores `value` into `field` when it lies within [low, high]; otherwise leaves it alone.
template <typename T>
void SetWithin(T& field, T value, std::type_identity_t<T> low, std::type_identity_t<T> high) {
    // type_identity_t keeps `low` and `high` out of deduction, so T comes from the field and the
    // value alone and literal bounds convert to it. For example, 60 with bounds 5..50 leaves
    // NumLinesToImport as it was.
    if (value >= low && value <= high) {
        field = value;
    }
}

// Per folder: its key in the store and the start of the warning that names the fallback folder.
struct FolderInfo {
    const char* key;
    const char* sentence;
};

// Indexed by ProgOptions' Folder order: default, chart output, save, working.
constexpr std::array<FolderInfo, 4> kFolders = {{
    {"Default directory", "Plotvane is setting your default folder to "},
    {"Chart output directory", "Plotvane is setting your chart output folder to "},
    {"Save directory", "Plotvane is setting your default save folder to "},
    {"Working directory", "Plotvane is setting your working folder to "},
}};

// Makes the folder and its parents; an empty path is skipped and any failure is swallowed, so a
// later LookUpFolder is what reports it.
void CreateFolderQuietly(const std::string& folder) {
    if (folder.empty()) {
        return;
    }
    std::error_code ec;
    std::filesystem::create_directories(folder, ec);
}

}  // namespace

std::string DefaultUserFolder() {
    std::filesystem::path home;
    // HOME when set and non-empty, otherwise the current directory; if that also fails,
    // current_path gives an empty path and the folder becomes the relative "Plotvane/".
    if (const char* env = std::getenv("HOME"); env != nullptr && *env != '\0') {
        home = env;
    } else {
        std::error_code ec;
        home = std::filesystem::current_path(ec);
    }
    std::string folder = (home / "Plotvane").string() + "/";
    CreateFolderQuietly(folder);
    return folder;
}

ProgOptions::ProgOptions(SettingsStore& store, UserPrompt& prompt, std::string programFolder)
    : store_(store), prompt_(prompt), programFolder_(std::move(programFolder)) {
    // The trailing separator lets the program folder, once CheckedFolder has written it to the
    // store, compare equal to programFolder_ when read back; an empty folder stays empty.
    if (!programFolder_.empty() && programFolder_.back() != '/' && programFolder_.back() != '\\') {
        programFolder_ += '/';
    }
}

// Every getter and setter goes through here, so the store is read at most once until DiscardEdits
// clears loaded_.
void ProgOptions::EnsureLoaded() {
    if (!loaded_) {
        LoadOptions();
    }
}

// values_ keeps the edits until the next access, when LoadOptions overwrites every field.
void ProgOptions::DiscardEdits() {
    loaded_ = false;
}

std::string ProgOptions::CheckedFolder(Folder folder, const std::string& path) {
    if (path == programFolder_) {
        // The per-user folder is ours to make; an unset preference should not warn about it.
        CreateFolderQuietly(programFolder_);
    }
    const FolderProblem problem = LookUpFolder(path);
    if (problem == FolderProblem::None) {
        return path;
    }
    // The Folder value indexes kFolders, whose order must follow the enum.
    const FolderInfo& info = kFolders[folder];
    prompt_.ShowMessage(
        std::string("Warning : ") + path +
            (problem == FolderProblem::NotReady ? " device is not ready." : " does not exist.") +
            "\n" + info.sentence + programFolder_ + "\n" +
            "but you may change it from the preferences page.",
        kAppTitle, MsgIcon::None, MsgButtons::Ok);
    // The fallback is created and written to the store at once rather than at SaveOptions, so the
    // bad path is gone from the store even if the edits are later discarded.
    CreateFolderQuietly(programFolder_);
    store_.Set(kAppName, kSection, info.key, programFolder_);
    return programFolder_;
}

std::string ProgOptions::ReadFolder(Folder folder) {
    EnsureLoaded();
    // Checked on every read, not only on load: a folder removed since loading is caught, the user
    // warned, and the program folder kept from then on.
    values_.folders[folder] = CheckedFolder(folder, values_.folders[folder]);
    return values_.folders[folder];
}

void ProgOptions::WriteFolder(Folder folder, const std::string& path) {
    EnsureLoaded();
    // A bad path never reaches values_; after the warning it is replaced by the program folder.
    values_.folders[folder] = CheckedFolder(folder, path);
}

// How a stored preference is written: a whole number within [low, high], "True"/"False", a check
// state 1/0, or a real.
enum class KeyForm { Number, Flag, Check, Real };

// Only the member pointer matching `form` is set; low and high are used by Number alone.
struct ProgOptions::StoredKey {
    const char* key;
    KeyForm form;
    int Values::*number = nullptr;
    bool Values::*truth = nullptr;
    double Values::*real = nullptr;
    int low = 0;
    int high = 0;
};

// Colour fields are std::int32_t while StoredKey points at int members; pointers to them only
// convert when the two types are the same.
static_assert(std::is_same_v<std::int32_t, int>, "colours are stored in int fields");

const std::vector<ProgOptions::StoredKey>& ProgOptions::StoredKeys() {
    using V = Values;
    const auto number = [](const char* key, int V::*field, int low, int high) {
        return StoredKey{key, KeyForm::Number, field, nullptr, nullptr, low, high};
    };
    const auto color = [&](const char* key, int V::*field) {
        return number(key, field, 0, kMaxColor);
    };
    const auto position = [&](const char* key, int V::*field, std::size_t count) {
        return number(key, field, -1, static_cast<int>(count) - 1);
    };
    // The form says how the bool is stored: Flag as True/False, Check as 1/0.
    const auto flag = [](const char* key, bool V::*field, KeyForm form) {
        return StoredKey{key, form, nullptr, field};
    };
    // Built once, on the first call, as a function-local static. Position ranges run from -1 to
    // the list size minus one: -1..7 for the eight dimension choices and -1..9 for the ten chart
    // types.
    static const std::vector<StoredKey> keys{
        number("Invalid data handling", &V::dataHandling, 0, 1),
        number("Legend option", &V::legendDescriptionsOption, 0, 1),
        StoredKey{"Default value", KeyForm::Real, nullptr, nullptr, &V::defaultValue},
        number("NumLinesToImport", &V::numLinesToImport, kMinImportLines, kMaxImportLines),
        flag("MaxWin", &V::maximizeChartWindow, KeyForm::Flag),
        flag("DisplayPowerWindow", &V::displayPowerWindow, KeyForm::Flag),
        color("BackgroundColor", &V::backgroundColor),
        color("HeaderColor", &V::headerColor),
        color("ScaleColor", &V::scaleColor),
        color("TitleColor", &V::titleColor),
        color("GridLineColor", &V::gridLineColor),
        color("PrimarySurfaceColor", &V::primarySurfaceColor),
        color("SecondarySurfaceColor", &V::secondarySurfaceColor),
        color("YThresholdColor", &V::yThresholdColor),
        position("DefaultChart", &V::defaultChart, kChartTypeChoices.size()),
        flag("ShowLegend", &V::showLegend, KeyForm::Check),
        flag("ShowVerticalGridLines", &V::showVerticalGridLines, KeyForm::Check),
        flag("ShowHorizontalGridLines", &V::showHorizontalGridLines, KeyForm::Check),
        position("DefaultChartWidth", &V::defaultChartWidth, kDimensionChoices.size()),
        position("DefaultChartHeight", &V::defaultChartHeight, kDimensionChoices.size()),
        position("DefaultChartDepth", &V::defaultChartDepth, kDimensionChoices.size()),
        number("DefaultFont", &V::defaultFont, 0, 2),
    };
    return keys;
}

void ProgOptions::LoadOptions() {
    // Marked loaded first: the label setters used below would otherwise load again.
    loaded_ = true;
    // Assigning the defaults resets every field, labelMode and labelEveryN included, so no earlier
    // edit survives a reload.
    const Values defaults;
    Values& v = values_;
    v = defaults;
    auto text = [this](const char* key, const std::string& fallback) {
        return store_.Get(kAppName, kSection, key, fallback);
    };

    for (const Folder folder : {kDefaultFolder, kChartOutputFolder, kSaveFolder, kWorkingFolder}) {
        // An unset folder key falls back to programFolder_, which CheckedFolder then creates
        // quietly instead of warning.
        v.folders[folder] = CheckedFolder(folder, text(kFolders[folder].key, programFolder_));
    }
    for (const StoredKey& k : StoredKeys()) {
        switch (k.form) {
            case KeyForm::Number:
                // The fallback text is the default written as the store would hold it, and
                // ParseIntIn falls back to the default again when the stored text is not a whole
                // number in range, so a stored "60" lines to import loads as 30.
                v.*k.number = ParseIntIn(text(k.key, FormatInteger(defaults.*k.number)), k.low,
                                         k.high, defaults.*k.number);
                break;
            case KeyForm::Flag:
                v.*k.truth =
                    ParseBool(text(k.key, FormatBool(defaults.*k.truth)), defaults.*k.truth);
                break;
            case KeyForm::Check: {
                const int fallback = defaults.*k.truth ? 1 : 0;
                // Stored as 1/0; anything else, such as "2" or "true", gives the default.
                v.*k.truth = ParseIntIn(text(k.key, FormatInteger(fallback)), 0, 1, fallback) == 1;
                break;
            }
            case KeyForm::Real:
                // ParseNumber writes straight into the field, so a failed parse must restore the
                // default; the fallback text "1.0" matches the default of DefaultValue, the
                // table's only Real key.
                if (!ParseNumber(text(k.key, "1.0"), v.*k.real)) {
                    v.*k.real = defaults.*k.real;
                }
                break;
        }
    }
    // The flag goes first: a stored spacing of 1 or 2..100 then overrides auto-detect.
    SetLabelAutoDetect(ParseBool(text("LabelAutoDetect", FormatBool(true)), true));
    // Traced: True with 8 stays auto-detect; False with 8, starting from the reset mode None,
    // becomes every 8 rows; either flag with 1 gives all rows; 0 or 150 gives auto-detect.
    double spacing = 0;
    // A missing key reads as 8, and unreadable or non-whole text such as "2.5" also becomes 8.
    if (!ParseNumber(text("XLabelSpacing", FormatInteger(kSpacingDefault)), spacing) ||
        spacing != std::floor(spacing)) {
        spacing = kSpacingDefault;
    }
    // Far out-of-range values end in auto-detect like any other spacing outside 2..100.
    SetXLabelSpacing(spacing < -1e6 || spacing > 1e6 ? 0 : static_cast<int>(spacing));
}

void ProgOptions::SaveOptions() {
    EnsureLoaded();
    auto put = [this](const char* key, const std::string& value) {
        store_.Set(kAppName, kSection, key, value);
    };
    for (const Folder folder : {kDefaultFolder, kChartOutputFolder, kSaveFolder, kWorkingFolder}) {
        // Folders go through ReadFolder, so a folder that has vanished is replaced, with the
        // warning, before it is written.
        put(kFolders[folder].key, ReadFolder(folder));
    }
    const Values& v = values_;
    for (const StoredKey& k : StoredKeys()) {
        switch (k.form) {
            case KeyForm::Number:
                put(k.key, FormatInteger(v.*k.number));
                break;
            case KeyForm::Flag:
                put(k.key, FormatBool(v.*k.truth));
                break;
            case KeyForm::Check:
                put(k.key, v.*k.truth ? "1" : "0");
                break;
            case KeyForm::Real:
                // FormatPlain writes the shortest text that reads back as the same value, never in
                // exponent form.
                put(k.key, FormatPlain(v.*k.real));
                break;
        }
    }
    // The spacing is written as XLabelSpacing reports it, 8 for auto-detect and for no mode; the
    // flag written next tells LoadOptions whether to restore auto-detect.
    put("XLabelSpacing", FormatInteger(XLabelSpacing()));
    put("LabelAutoDetect", FormatBool(LabelAutoDetect()));
}

// Each folder accessor goes through ReadFolder or WriteFolder, so any of them may show the folder
// warning.
std::string ProgOptions::DefaultDirectory() {
    return ReadFolder(kDefaultFolder);
}
void ProgOptions::SetDefaultDirectory(const std::string& folder) {
    WriteFolder(kDefaultFolder, folder);
}
std::string ProgOptions::ChartOutputDirectory() {
    return ReadFolder(kChartOutputFolder);
}
void ProgOptions::SetChartOutputDirectory(const std::string& folder) {
    WriteFolder(kChartOutputFolder, folder);
}
std::string ProgOptions::SaveDirectory() {
    return ReadFolder(kSaveFolder);
}
void ProgOptions::SetSaveDirectory(const std::string& folder) {
    WriteFolder(kSaveFolder, folder);
}
std::string ProgOptions::WorkingDirectory() {
    return ReadFolder(kWorkingFolder);
}
void ProgOptions::SetWorkingDirectory(const std::string& folder) {
    WriteFolder(kWorkingFolder, folder);
}

int ProgOptions::DataHandling() {
    EnsureLoaded();
    return values_.dataHandling;
}
void ProgOptions::SetDataHandling(int handling) {
    EnsureLoaded();
    // Any value but 0 or 1 is ignored.
    SetWithin(values_.dataHandling, handling, 0, 1);
}
int ProgOptions::LegendDescriptionsOption() {
    EnsureLoaded();
    return values_.legendDescriptionsOption;
}
void ProgOptions::SetLegendDescriptionsOption(int option) {
    EnsureLoaded();
    SetWithin(values_.legendDescriptionsOption, option, 0, 1);
}
double ProgOptions::DefaultValue() {
    EnsureLoaded();
    return values_.defaultValue;
}
void ProgOptions::SetDefaultValue(double value) {
    EnsureLoaded();
    // A NaN or infinity is ignored and the old value kept.
    if (std::isfinite(value)) {
        values_.defaultValue = value;
    }
}

int ProgOptions::NumLinesToImport() {
    EnsureLoaded();
    return values_.numLinesToImport;
}
void ProgOptions::SetNumLinesToImport(int lines) {
    EnsureLoaded();
    SetWithin(values_.numLinesToImport, lines, kMinImportLines, kMaxImportLines);
}
bool ProgOptions::MaximizeChartWindow() {
    EnsureLoaded();
    return values_.maximizeChartWindow;
}
void ProgOptions::SetMaximizeChartWindow(bool maximize) {
    EnsureLoaded();
    values_.maximizeChartWindow = maximize;
}
bool ProgOptions::DisplayPowerWindow() {
    EnsureLoaded();
    return values_.displayPowerWindow;
}
void ProgOptions::SetDisplayPowerWindow(bool display) {
    EnsureLoaded();
    values_.displayPowerWindow = display;
}

std::int32_t ProgOptions::BackgroundColor() {
    EnsureLoaded();
    return values_.backgroundColor;
}
void ProgOptions::SetBackgroundColor(std::int32_t color) {
    EnsureLoaded();
    // The colour setters ignore a negative value or one above 0xFFFFFF.
    SetWithin(values_.backgroundColor, color, 0, kMaxColor);
}
std::int32_t ProgOptions::HeaderColor() {
    EnsureLoaded();
    return values_.headerColor;
}
void ProgOptions::SetHeaderColor(std::int32_t color) {
    EnsureLoaded();
    SetWithin(values_.headerColor, color, 0, kMaxColor);
}
std::int32_t ProgOptions::ScaleColor() {
    EnsureLoaded();
    return values_.scaleColor;
}
void ProgOptions::SetScaleColor(std::int32_t color) {
    EnsureLoaded();
    SetWithin(values_.scaleColor, color, 0, kMaxColor);
}
std::int32_t ProgOptions::TitleColor() {
    EnsureLoaded();
    return values_.titleColor;
}
void ProgOptions::SetTitleColor(std::int32_t color) {
    EnsureLoaded();
    SetWithin(values_.titleColor, color, 0, kMaxColor);
}
std::int32_t ProgOptions::GridLineColor() {
    EnsureLoaded();
    return values_.gridLineColor;
}
void ProgOptions::SetGridLineColor(std::int32_t color) {
    EnsureLoaded();
    SetWithin(values_.gridLineColor, color, 0, kMaxColor);
}
std::int32_t ProgOptions::PrimarySurfaceColor() {
    EnsureLoaded();
    return values_.primarySurfaceColor;
}
void ProgOptions::SetPrimarySurfaceColor(std::int32_t color) {
    EnsureLoaded();
    SetWithin(values_.primarySurfaceColor, color, 0, kMaxColor);
}
std::int32_t ProgOptions::SecondarySurfaceColor() {
    EnsureLoaded();
    return values_.secondarySurfaceColor;
}
void ProgOptions::SetSecondarySurfaceColor(std::int32_t color) {
    EnsureLoaded();
    SetWithin(values_.secondarySurfaceColor, color, 0, kMaxColor);
}
std::int32_t ProgOptions::YThresholdColor() {
    EnsureLoaded();
    return values_.yThresholdColor;
}
void ProgOptions::SetYThresholdColor(std::int32_t color) {
    EnsureLoaded();
    SetWithin(values_.yThresholdColor, color, 0, kMaxColor);
}

int ProgOptions::DefaultChart() {
    EnsureLoaded();
    return values_.defaultChart;
}
void ProgOptions::SetDefaultChart(int position) {
    EnsureLoaded();
    // Accepts -1 to 9 for the ten chart types; anything else is ignored.
    SetWithin(values_.defaultChart, position, -1, static_cast<int>(kChartTypeChoices.size()) - 1);
}
bool ProgOptions::ShowLegend() {
    EnsureLoaded();
    return values_.showLegend;
}
void ProgOptions::SetShowLegend(bool show) {
    EnsureLoaded();
    values_.showLegend = show;
}
bool ProgOptions::ShowVerticalGridLines() {
    EnsureLoaded();
    return values_.showVerticalGridLines;
}
void ProgOptions::SetShowVerticalGridLines(bool show) {
    EnsureLoaded();
    values_.showVerticalGridLines = show;
}
bool ProgOptions::ShowHorizontalGridLines() {
    EnsureLoaded();
    return values_.showHorizontalGridLines;
}
void ProgOptions::SetShowHorizontalGridLines(bool show) {
    EnsureLoaded();
    values_.showHorizontalGridLines = show;
}

int ProgOptions::DefaultChartWidth() {
    EnsureLoaded();
    return values_.defaultChartWidth;
}
void ProgOptions::SetDefaultChartWidth(int position) {
    EnsureLoaded();
    // Accepts -1 to 7 for the eight dimension choices; height and depth use the same range.
    SetWithin(values_.defaultChartWidth, position, -1,
              static_cast<int>(kDimensionChoices.size()) - 1);
}
int ProgOptions::DefaultChartHeight() {
    EnsureLoaded();
    return values_.defaultChartHeight;
}
void ProgOptions::SetDefaultChartHeight(int position) {
    EnsureLoaded();
    SetWithin(values_.defaultChartHeight, position, -1,
              static_cast<int>(kDimensionChoices.size()) - 1);
}
int ProgOptions::DefaultChartDepth() {
    EnsureLoaded();
    return values_.defaultChartDepth;
}
void ProgOptions::SetDefaultChartDepth(int position) {
    EnsureLoaded();
    SetWithin(values_.defaultChartDepth, position, -1,
              static_cast<int>(kDimensionChoices.size()) - 1);
}

int ProgOptions::XLabelSpacing() {
    EnsureLoaded();
    // AutoDetect and None both report 8, so the spacing alone cannot tell them apart;
    // LabelAutoDetect and XLabelMode can.
    switch (values_.labelMode) {
        case LabelMode::EveryN:
            return values_.labelEveryN;
        case LabelMode::AllRows:
            return kSpacingAllRows;
        case LabelMode::AutoDetect:
        case LabelMode::None:
            break;
    }
    return kSpacingDefault;
}
void ProgOptions::SetXLabelSpacing(int spacing) {
    EnsureLoaded();
    // The order of tests matters: 1 wins in every mode, and 8 is tested against auto-detect before
    // the 2..100 range, which would otherwise turn it into every 8 rows. For example, 8 in EveryN
    // mode gives every 8 rows, and 0 or 101 gives auto-detect.
    if (spacing == kSpacingAllRows) {
        values_.labelMode = LabelMode::AllRows;
    } else if (spacing == kSpacingDefault && values_.labelMode == LabelMode::AutoDetect) {
        // auto-detect stays
    } else if (spacing >= kMinEveryN && spacing <= kMaxEveryN) {
        values_.labelMode = LabelMode::EveryN;
        values_.labelEveryN = spacing;
    } else {
        values_.labelMode = LabelMode::AutoDetect;
    }
}
bool ProgOptions::LabelAutoDetect() {
    EnsureLoaded();
    return values_.labelMode == LabelMode::AutoDetect;
}
void ProgOptions::SetLabelAutoDetect(bool autoDetect) {
    EnsureLoaded();
    // Setting false from EveryN or AllRows changes nothing, and labelEveryN is never touched here.
    if (autoDetect) {
        values_.labelMode = LabelMode::AutoDetect;
    } else if (values_.labelMode == LabelMode::AutoDetect) {
        values_.labelMode = LabelMode::None;
    }
}
LabelMode ProgOptions::XLabelMode() {
    EnsureLoaded();
    return values_.labelMode;
}
int ProgOptions::XLabelEveryN() {
    EnsureLoaded();
    // Returns the stored n in every mode; it is 8 after each load until a spacing from 2 to 100 is
    // set.
    return values_.labelEveryN;
}

int ProgOptions::DefaultFont() {
    EnsureLoaded();
    return values_.defaultFont;
}
void ProgOptions::SetDefaultFont(int font) {
    EnsureLoaded();
    // Only 0, 1 and 2 are accepted.
    SetWithin(values_.defaultFont, font, 0, 2);
}

}  // namespace plotvane
