// The Y threshold as the chart-attribute step shows it: two bound labels from the primary data
// set's current scale, a slider between them, and the value label, whose number is the chart's
// threshold. The slider position is what the definition file keeps; the value follows from it
// each time the data is scaled.
#pragma once

#include <string>

namespace plotvane {

class ChartSession;

// Bounds and value of the Y threshold: "0.00E+00" for x >= 1,000,000 or 0 < |x| <= 0.00001,
// "##########0.00" otherwise.
std::string FormatThresholdNumber(double value);

class ThresholdPanel {
  public:
    explicit ThresholdPanel(ChartSession& session) : session_(session) {}

    const std::string& LowerText() const { return lowerText_; }
    const std::string& UpperText() const { return upperText_; }
    const std::string& ValueText() const { return valueText_; }
    int SliderPosition() const;

    // Moves the slider (0 ... kThresholdSliderMax, clamped) and the value label with it.
    void SetSliderPosition(int position);
    // Shows `value` in the value label and moves the slider to it, within the bounds.
    void SetValue(double value);

    // The bound labels from the primary data set's current scale.
    void AssignBounds();
    // The value label from the slider position and the bound labels.
    void SyncTextToSlider();
    // The slider from the value label: below the lower bound it goes to 0 and the label to that
    // bound, above the upper bound to the end and the label to that bound.
    void SyncSliderToText();
    // What entering the chart-attribute step does once the data is scaled: the bounds, then the
    // value from the slider; a slider whose value cannot be shown goes to 0.
    void Refresh();

    // Labels empty, as for a new chart.
    void Clear();

  private:
    // The value label; the definition's threshold follows it.
    void SetValueText(std::string text);

    ChartSession& session_;
    std::string lowerText_;
    std::string upperText_;
    std::string valueText_;
};

}  // namespace plotvane
