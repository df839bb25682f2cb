/*
 * Keeps three labels (lower bound, upper bound and value) in step with the definition's slider
 * position. Every change to the value label also sets or clears the definition's yThreshold. The
 * bounds come from the primary data set's scale. SyncTextToSlider derives the value from the
 * slider, and SyncSliderToText does the reverse. Refresh reads the scale, so it is only meaningful
 * after the data has been scaled.
 */
#include "wizard/ThresholdPanel.h"

#include <algorithm>
#include <cmath>

#include "base/Helpers.h"
#include "base/NumberText.h"
#include "definition/ChartDefinition.h"
#include "wizard/ChartSession.h"

namespace plotvane {

std::string FormatThresholdNumber(double value) {
    // 2500000 takes the exponent pattern, while 0.5 and 0 take the plain one, since 0 is excluded
    // from the small test. -2000000 also stays plain: only the upper test is one-sided.
    const bool exponent = value >= 1000000.0 || (value != 0.0 && std::fabs(value) <= 0.00001);
    return FormatPattern(value, exponent ? "0.00E+00" : "##########0.00");
}

int ThresholdPanel::SliderPosition() const {
    return session_.Definition().sliderPosition;
}

void ThresholdPanel::SetSliderPosition(int position) {
    // Out-of-range input is pulled to the ends: -5 becomes 0.
    session_.Definition().sliderPosition = std::clamp(position, 0, kThresholdSliderMax);
    SyncTextToSlider();
}

void ThresholdPanel::SetValue(double value) {
    // NaN and infinity are ignored. A finite value is shown through FormatPlain, not the threshold
    // pattern.
    if (!std::isfinite(value)) {
        return;
    }
    SetValueText(FormatPlain(value));
    SyncSliderToText();
}

void ThresholdPanel::AssignBounds() {
    lowerText_ = FormatThresholdNumber(session_.Primary().MinScale());
    upperText_ = FormatThresholdNumber(session_.Primary().MaxScale());
}

void ThresholdPanel::SyncTextToSlider() {
    double lo = 0;
    double hi = 0;
    // This works from the bound labels as shown. If either bound cannot be parsed, for example
    // when it is empty, the value label stays unchanged.
    if (!ParseNumber(lowerText_, lo) || !ParseNumber(upperText_, hi)) {
        return;
    }
    // The slider's share first: (hi - lo) * position overflows for data near the largest double.
    const double share =
        static_cast<double>(session_.Definition().sliderPosition) / kThresholdSliderMax;
    // With bounds 0 and 200 and a slider at a quarter of its range, share is 0.25 and the value is
    // 50.
    SetValueText(FormatThresholdNumber(lo + (hi - lo) * share));
}

void ThresholdPanel::SyncSliderToText() {
    double value = 0;
    double lo = 0;
    double hi = 0;
    if (!ParseNumber(valueText_, value) || !ParseNumber(lowerText_, lo) ||
        !ParseNumber(upperText_, hi)) {
        return;
    }
    int& position = session_.Definition().sliderPosition;
    // Out-of-range values snap to the bound's text, and SetValueText then sets the threshold to
    // that bound.
    if (value < lo) {
        position = 0;
        SetValueText(lowerText_);
    } else if (value > hi) {
        position = kThresholdSliderMax;
        SetValueText(upperText_);
    } else if (hi > lo) {
        // With bounds 10 and 20 and value 15, the slider goes to half of kThresholdSliderMax,
        // rounded to the nearest step.
        position = static_cast<int>(std::lround(kThresholdSliderMax * (value - lo) / (hi - lo)));
    } else {
        // Both bounds read the same once rounded for display: the slider has no room to move.
        position = 0;
    }
}

void ThresholdPanel::Refresh() {
    AssignBounds();
    SyncTextToSlider();
    // The value label stays empty when the bounds could not be parsed and it was empty before, as
    // for a new chart; the slider then restarts at 0.
    if (valueText_.empty()) {
        session_.Definition().sliderPosition = 0;
    }
}

void ThresholdPanel::Clear() {
    lowerText_.clear();
    upperText_.clear();
    SetValueText({});
}

void ThresholdPanel::SetValueText(std::string text) {
    valueText_ = std::move(text);
    double value = 0;
    // Text that cannot be parsed clears the threshold rather than keeping the previous number.
    session_.Definition().yThreshold =
        ParseNumber(valueText_, value) ? std::optional<double>(value) : std::nullopt;
}

}  // namespace plotvane
