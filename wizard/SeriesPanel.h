// The series and rows steps: the series list with its colour swatches and the editor of the
// selected series, and the row list with the name box of the selected row. The lists and
// editors are what the panels show; the series entries and row labels they edit belong to the
// chart definition, and renaming a series or a row renames it in the data too.
// Series and rows are numbered from 1; -1 stands for none.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "wizard/ChartControls.h"

namespace plotvane {

class ChartSession;
class UserPrompt;

inline constexpr int kSeriesSwatchCount = 17;

// A colour dialog: shown with the current colour, answers the chosen colour or nothing on cancel.
using ColorChooser = std::function<std::optional<std::int32_t>(std::int32_t current)>;

// What the series editor currently shows.
struct SeriesEditor {
    std::string name;
    std::string description;
    bool transparencyOn = false;
    int transparencyIndex = -1;  // position in kFractionValues, -1 none
    bool glowOn = false;
    int glowIndex = -1;
    std::int32_t color = 0;

    bool operator==(const SeriesEditor&) const = default;
};

class SeriesPanel {
  public:
    SeriesPanel(ChartSession& session, UserPrompt& prompt) : session_(session), prompt_(prompt) {}

    // Which editors the definition's chart type and option use.
    ChartControls Controls() const;

    // ---- Series ----

    const std::vector<std::string>& SeriesList() const { return seriesList_; }
    int CurListSeries() const { return curListSeries_; }
    void SetCurListSeries(int index);  // -1 or a list position

    // The list from the data's series names, the entries resized to the data, the first series
    // selected and shown.
    void InitSeriesList();
    // A click on the series list: stores the editor, selects series `index`, shows it.
    void SelectSeries(int index);
    // The editor from the selected series' entry (nothing selected: both checks cleared).
    void ShowSeriesAttributes();
    // The editor into the selected series' entry; a hidden transparency or glow editor leaves
    // the entry's value as it is.
    void SetSeriesAttributes();

    const SeriesEditor& Editor() const { return editor_; }
    // The name box changed: the list item and the data's series follow at once.
    void SetSeriesName(std::string text);
    void SetSeriesDescription(std::string text) { editor_.description = std::move(text); }
    // The "Transparency value" and "Glow value" checks as the user ticks them: without a
    // selected series a tick is refused with a message; a tick selects "0.1".
    void TickSeriesTransparency(bool on);
    void TickSeriesGlow(bool on);
    void SetSeriesTransparencyIndex(int index);
    void SetSeriesGlowIndex(int index);
    // The colour dialog for the selected series (a message without one).
    void PickSeriesColor(const ColorChooser& choose);

    // Colours of swatches 0 ... 16 with the list scrolled to `topRow` (0-based); none where no
    // series exists.
    std::array<std::optional<std::int32_t>, kSeriesSwatchCount> SeriesSwatches(int topRow) const;

    // ---- Rows ----

    // The row labels, as the definition keeps them.
    const std::vector<std::string>& MarkerList() const;
    int CurListMarker() const { return curListMarker_; }
    void SetCurListMarker(int index);  // -1 or a list position
    const std::string& MarkerNameText() const { return markerNameText_; }
    // The labels from the data's row names, the first selected and shown.
    void InitMarkerList();
    // The name box from the selected row.
    void ShowMarkerAttributes();
    // The name box changed: the label and the data's row follow at once.
    void SetMarkerName(std::string text);

    // Both lists empty, nothing selected, as for a new chart.
    void Clear();

  private:
    // A series is selected that the list and the entries both have.
    bool HasCurrentSeries() const;

    ChartSession& session_;
    UserPrompt& prompt_;
    std::vector<std::string> seriesList_;
    int curListSeries_ = -1;
    SeriesEditor editor_;
    int curListMarker_ = -1;
    std::string markerNameText_;
};

}  // namespace plotvane
