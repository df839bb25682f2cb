// The user's preferences: the live copy of section "Options" of the settings store.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace plotvane {

class SettingsStore;
class UserPrompt;

// The entries of the three dimension lists and of the chart type list, in list order; the
// preferences hold positions into these lists (-1 = no entry selected).
inline constexpr std::array<std::string_view, 8> kDimensionChoices = {
    "5.0", "7.5", "10.0", "15.0", "20.0", "30.0", "40.0", "50.0"};
inline constexpr std::array<std::string_view, 10> kChartTypeChoices = {
    "Area chart",      "Column chart",      "Pie chart",      "Ribbon Highway chart",
    "Surface chart",   "Scatter chart",     "Fog City chart", "Lobster Buoy chart",
    "Tank Farm chart", "Dual Surface chart"};

// How densely row labels are placed along the X axis.
enum class LabelMode {
    EveryN,      // a label on every n-th row, n from 2 to 100
    AllRows,     // a label on every row
    AutoDetect,  // the grid writer chooses the spacing
    None,        // no mode chosen
};

// $HOME/Plotvane/ (with the trailing '/'), created when missing: the per-user folder that stands
// in for every folder preference that is unset or unusable.
std::string DefaultUserFolder();

class ProgOptions {
  public:
    // `programFolder` is the fallback for the four folders; a trailing '/' is added when missing.
    ProgOptions(SettingsStore& store, UserPrompt& prompt, std::string programFolder);

    // Every getter and setter first loads the values from the store when they are not loaded.

    // Folders. Reading or setting one checks that it is an existing folder; when it is not, the
    // user is told, and the program folder replaces it and is written to the store at once.
    std::string DefaultDirectory();
    void SetDefaultDirectory(const std::string& folder);
    std::string ChartOutputDirectory();
    void SetChartOutputDirectory(const std::string& folder);
    std::string SaveDirectory();
    void SetSaveDirectory(const std::string& folder);
    std::string WorkingDirectory();
    void SetWorkingDirectory(const std::string& folder);

    // 0 = replace invalid numbers by DefaultValue, 1 = ask the user for each.
    int DataHandling();
    void SetDataHandling(int handling);
    // 0 = series name as legend description, 1 = no legend entry.
    int LegendDescriptionsOption();
    void SetLegendDescriptionsOption(int option);
    double DefaultValue();
    void SetDefaultValue(double value);

    // Writes every value to the store.
    void SaveOptions();
    // Reads every value from the store (missing or unreadable values take their defaults).
    void LoadOptions();
    // Forgets all edits: the next access loads the values from the store again.
    void DiscardEdits();

    // Lines of a data file the wizard shows, 5 to 50.
    int NumLinesToImport();
    void SetNumLinesToImport(int lines);
    bool MaximizeChartWindow();
    void SetMaximizeChartWindow(bool maximize);
    bool DisplayPowerWindow();
    void SetDisplayPowerWindow(bool display);

    // Colours: 0x00BBGGRR.
    std::int32_t BackgroundColor();
    void SetBackgroundColor(std::int32_t color);
    std::int32_t HeaderColor();
    void SetHeaderColor(std::int32_t color);
    std::int32_t ScaleColor();
    void SetScaleColor(std::int32_t color);
    std::int32_t TitleColor();
    void SetTitleColor(std::int32_t color);
    std::int32_t GridLineColor();
    void SetGridLineColor(std::int32_t color);
    std::int32_t PrimarySurfaceColor();
    void SetPrimarySurfaceColor(std::int32_t color);
    std::int32_t SecondarySurfaceColor();
    void SetSecondarySurfaceColor(std::int32_t color);
    std::int32_t YThresholdColor();
    void SetYThresholdColor(std::int32_t color);

    // List positions: into kChartTypeChoices, and into kDimensionChoices for the three
    // dimensions. A position outside the list is ignored; -1 means no entry selected.
    int DefaultChart();
    void SetDefaultChart(int position);
    bool ShowLegend();
    void SetShowLegend(bool show);
    bool ShowVerticalGridLines();
    void SetShowVerticalGridLines(bool show);
    bool ShowHorizontalGridLines();
    void SetShowHorizontalGridLines(bool show);
    int DefaultChartWidth();
    void SetDefaultChartWidth(int position);
    int DefaultChartHeight();
    void SetDefaultChartHeight(int position);
    int DefaultChartDepth();
    void SetDefaultChartDepth(int position);

    // Row label spacing. XLabelSpacing is n for every n rows, 1 for all rows, otherwise 8.
    // Setting 1 selects all rows; 8 keeps auto-detect when that is the mode; any other value (or
    // 8 outside auto-detect) selects every n rows, or auto-detect when n is not 2 to 100.
    int XLabelSpacing();
    void SetXLabelSpacing(int spacing);
    // True exactly in auto-detect. Setting true selects auto-detect; setting false turns
    // auto-detect into no mode and leaves any other mode alone.
    bool LabelAutoDetect();
    void SetLabelAutoDetect(bool autoDetect);
    // The mode itself and the n of every-n-rows (kept while another mode is chosen).
    LabelMode XLabelMode();
    int XLabelEveryN();

    // 0 Serif, 1 Sans Serif, 2 Typewriter.
    int DefaultFont();
    void SetDefaultFont(int font);

  private:
    struct Values {
        std::array<std::string, 4> folders;  // indexed by Folder
        int dataHandling = 0;
        int legendDescriptionsOption = 1;
        double defaultValue = 1.0;
        int numLinesToImport = 30;
        bool maximizeChartWindow = false;
        bool displayPowerWindow = true;
        std::int32_t backgroundColor = 0;
        std::int32_t headerColor = 33023;
        std::int32_t scaleColor = 33023;
        std::int32_t titleColor = 16711680;
        std::int32_t gridLineColor = 16777215;
        std::int32_t primarySurfaceColor = 14774528;
        std::int32_t secondarySurfaceColor = 7812537;
        std::int32_t yThresholdColor = 255;
        int defaultChart = 0;
        bool showLegend = true;
        bool showVerticalGridLines = true;
        bool showHorizontalGridLines = true;
        int defaultChartWidth = 0;
        int defaultChartHeight = 0;
        int defaultChartDepth = 0;
        LabelMode labelMode = LabelMode::None;
        int labelEveryN = 8;
        int defaultFont = 0;
    };
    // One stored preference besides the folders and the x label settings: its key, how its
    // value is written, and the field it loads into.
    struct StoredKey;
    static const std::vector<StoredKey>& StoredKeys();

    // The four folders in the order they load.
    enum Folder { kDefaultFolder, kChartOutputFolder, kSaveFolder, kWorkingFolder };

    void EnsureLoaded();
    std::string ReadFolder(Folder folder);
    void WriteFolder(Folder folder, const std::string& path);
    // `path` when it names an existing folder; otherwise, after the warning, the program folder,
    // which is also written to the store.
    std::string CheckedFolder(Folder folder, const std::string& path);

    SettingsStore& store_;
    UserPrompt& prompt_;
    std::string programFolder_;
    Values values_;
    bool loaded_ = false;
};

}  // namespace plotvane
