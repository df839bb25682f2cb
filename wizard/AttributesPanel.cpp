/*
 * Applies the attribute editors' changes to the session's chart definition, checking list
 * positions before storing them and keeping paired values in step. Every setter writes
 * session_.Definition() directly, so no separate apply step is needed. DisableControlsByChartType
 * overwrites the grid checks and the legend flag from the chart type, so calling it after the user
 * has set them replaces their choices.
 */
#include "wizard/AttributesPanel.h"

#include "base/ProgOptions.h"
#include "definition/ChartCatalog.h"
#include "wizard/ChartSession.h"

namespace plotvane {

namespace {

bool ValidListIndex(int index, std::size_t size) {
    // Example: with size 3, positions 0 to 2 pass and -1 or 3 fail.
    return index >= 0 && static_cast<std::size_t>(index) < size;
}

void SetListIndex(int& field, int index, std::size_t size) {
    if (ValidListIndex(index, size)) {
        // An invalid position leaves the field unchanged rather than being clamped.
        field = index;
    }
}

}  // namespace

ChartControls AttributesPanel::Controls() const {
    const ChartDefinition& d = session_.Definition();
    return plotvane::DisableControlsByChartType(d.chartType, d.subChartType);
}

void AttributesPanel::DisableControlsByChartType() {
    ChartDefinition& d = session_.Definition();
    const ChartControls controls = Controls();
    // An empty optional means the chart type does not decide this check, so the user's value
    // stays.
    if (controls.forcedVerticalGrid) {
        d.showVerticalGrid = *controls.forcedVerticalGrid;
    }
    if (controls.forcedHorizontalGrid) {
        d.showHorizontalGrid = *controls.forcedHorizontalGrid;
    }
    // An unknown chart type gets all-false controls, so this check keeps such a definition's
    // legend flag instead of clearing it.
    if (FindChartType(d.chartType) != nullptr && !controls.legend) {
        d.showLegend = false;
    }
}

void AttributesPanel::SetChartWidthIndex(int index) {
    SetListIndex(session_.Definition().widthIndex, index, kDimensionChoices.size());
}

void AttributesPanel::SetChartHeightIndex(int index) {
    SetListIndex(session_.Definition().heightIndex, index, kDimensionChoices.size());
}

void AttributesPanel::SetChartDepthIndex(int index) {
    SetListIndex(session_.Definition().depthIndex, index, kDimensionChoices.size());
}

void AttributesPanel::SetChartFontIndex(int index) {
    SetListIndex(session_.Definition().fontIndex, index, kFontNames.size());
}

void AttributesPanel::SetChartFont(std::string_view font) {
    session_.Definition().fontIndex = font == "SANS" ? 1 : font == "TYPEWRITER" ? 2 : 0;
}

void AttributesPanel::SetChartColor(ChartColor which, std::int32_t color) {
    auto& colors = session_.Definition().colors;
    if (which == ChartColor::GridLine || which == ChartColor::TankFarmGridLine) {
        // Both slots are written, so whichever one an export reads holds the same colour.
        colors[static_cast<std::size_t>(ChartColor::GridLine)] = color;
        colors[static_cast<std::size_t>(ChartColor::TankFarmGridLine)] = color;
        return;
    }
    colors[static_cast<std::size_t>(which)] = color;
}

void AttributesPanel::PickAttributeColor(ChartColor which, const ColorChooser& choose) {
    // The chooser starts from the current colour; an empty result leaves the colour as it was.
    if (const auto chosen = choose(session_.Definition().ChartColorValue(which))) {
        SetChartColor(which, *chosen);
    }
}

SurfaceAttributes& AttributesPanel::Surface(int k) {
    // at throws std::out_of_range for a k outside the surfaces vector; a negative k converts to a
    // huge size and throws as well.
    return session_.Definition().surfaces.at(static_cast<std::size_t>(k));
}

void AttributesPanel::SetSurfaceColor(int k, std::int32_t color) {
    Surface(k).color = color;
}

void AttributesPanel::SetSurfaceTransparencyOn(int k, bool on) {
    SurfaceAttributes& surface = Surface(k);
    surface.transparencyOn = on;
    if (!on) {
        // -1 means no list entry; ticking again restores entry 0, not the earlier choice.
        surface.transparencyIndex = -1;
    } else if (surface.transparencyIndex == -1) {
        surface.transparencyIndex = 0;
    }
}

void AttributesPanel::SetSurfaceGlowOn(int k, bool on) {
    SurfaceAttributes& surface = Surface(k);
    surface.glowOn = on;
    if (!on) {
        surface.glowIndex = -1;
    } else if (surface.glowIndex == -1) {
        surface.glowIndex = 0;
    }
}

void AttributesPanel::SetSurfaceTransparencyIndex(int k, int index) {
    // -1 clears the selection without changing transparencyOn.
    if (index == -1 || ValidListIndex(index, kFractionValues.size())) {
        Surface(k).transparencyIndex = index;
    }
}

void AttributesPanel::SetSurfaceGlowIndex(int k, int index) {
    if (index == -1 || ValidListIndex(index, kFractionValues.size())) {
        Surface(k).glowIndex = index;
    }
}

void AttributesPanel::PickSurfaceColor(int k, const ColorChooser& choose) {
    if (const auto chosen = choose(Surface(k).color)) {
        SetSurfaceColor(k, *chosen);
    }
}

}  // namespace plotvane
