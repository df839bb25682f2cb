/*
 * Runs the chart type step for a session: choosing a type and an option, with the row check and
 * split question the dual surface chart needs, plus the descriptions and option lists the step
 * shows. Every change is written into the session's definition, and catalog lookups decide which
 * types and options exist. Questions and warnings go through the panel's prompt, and a false
 * return tells the caller a choice or a step was refused.
 */
#include "wizard/ChartTypePanel.h"

#include "base/UserPrompt.h"
#include "definition/ChartCatalog.h"
#include "wizard/ChartSession.h"

namespace plotvane {

namespace {

constexpr const char* kCrLf = "\r\n";

}  // namespace

bool ChartTypePanel::Choose(int type) {
    ChartDefinition& d = session_.Definition();
    // Unknown types and the current type change nothing, and the return says whether the
    // definition already has that type: the current type gives true, an unknown one gives false.
    if (FindChartType(type) == nullptr || type == d.chartType) {
        return type == d.chartType;
    }
    // This chart needs split data. It is split here only with at least four rows and the user's
    // consent, the same row minimum the session enforces.
    if (type == kDualSurfaceChart && !d.import.splitData) {
        if (session_.Primary().RowCount() < 4) {
            prompt_.Notify("Your data must contain at least four rows to choose this chart type.",
                           MsgIcon::Exclamation);
            return false;
        }
        if (!prompt_.AskYesNo(std::string("The data must be split to choose this chart.") + kCrLf +
                              "Would you like to split the data now?")) {
            return false;
        }
        session_.SplitData();
    }
    d.chartType = type;
    // A new type starts again at option 0.
    d.subChartType = 0;
    return true;
}

void ChartTypePanel::ChooseOption(int option) {
    ChartDefinition& d = session_.Definition();
    const ChartOptionInfo* info = FindChartOption(d.chartType, option);
    if (info == nullptr) {
        return;
    }
    d.subChartType = option;
    // The warning is only shown while onOptionStep_ is set.
    if (d.import.splitData && !info->needsSecondData && onOptionStep_) {
        prompt_.Notify(
            std::string("Warning : You have chosen the split data format, however, this") + kCrLf +
                "chart option does not require that the data be split.",
            MsgIcon::Exclamation);
    }
}

void ChartTypePanel::InitChartTypes(int preferred) {
    const ChartDefinition& d = session_.Definition();
    // Only a definition without a type (-1) takes the preferred type. The dual surface chart is
    // skipped unless the data is already split, so this never asks the user anything.
    if (d.chartType != -1 || (preferred == kDualSurfaceChart && !d.import.splitData)) {
        return;
    }
    Choose(preferred);
}

void ChartTypePanel::InitSubChartTypes() {
    ChartDefinition& d = session_.Definition();
    // An option the type lacks falls back to 0, while an unknown type is left alone.
    if (FindChartType(d.chartType) != nullptr &&
        FindChartOption(d.chartType, d.subChartType) == nullptr) {
        d.subChartType = 0;
    }
}

std::string ChartTypePanel::TypeDescription() const {
    const ChartTypeInfo* info = FindChartType(session_.Definition().chartType);
    return info == nullptr ? std::string() : std::string(info->description);
}

std::string ChartTypePanel::OptionDescription() const {
    const ChartDefinition& d = session_.Definition();
    const ChartOptionInfo* info = FindChartOption(d.chartType, d.subChartType);
    return info == nullptr ? std::string() : std::string(info->description);
}

std::vector<int> ChartTypePanel::UpperBandOptions() const {
    return OptionsInBand(session_.Definition().chartType, false);
}

std::vector<int> ChartTypePanel::LowerBandOptions() const {
    return OptionsInBand(session_.Definition().chartType, true);
}

bool ChartTypePanel::CheckRowColumnCountCorrectness() {
    // With fewer than two points per series the step is refused.
    if (session_.PointCount() < 2) {
        prompt_.Notify("You must have at least two data points for each series in the data.",
                       MsgIcon::Exclamation);
        return false;
    }
    return true;
}

bool ChartTypePanel::AcceptTooManyRows() {
    const ChartTypeInfo* info = FindChartType(session_.Definition().chartType);
    const int points = session_.PointCount();
    // An unknown type has no limit. With a limit of 50, 50 points pass and 60 points ask the user.
    if (info == nullptr || points <= info->recordLimit) {
        return true;
    }
    return prompt_.AskYesNo(
        "Warning : " + std::string(info->pluralName) + " are usually best when created with " +
        std::to_string(info->recordLimit) + " or fewer data records." + kCrLf + "You have " +
        std::to_string(points) + " records.  Do you want to continue?");
}

}  // namespace plotvane
