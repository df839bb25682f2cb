// The chart type and option steps: choosing a type (with the split the Dual Surface chart needs)
// and one of its options, the descriptions and option bands they show, and the checks of the
// data before them.
#pragma once

#include <string>
#include <vector>

namespace plotvane {

class ChartSession;
class UserPrompt;

// The wizard step on which chart options are chosen.
inline constexpr int kChartOptionStep = 6;

class ChartTypePanel {
  public:
    ChartTypePanel(ChartSession& session, UserPrompt& prompt)
        : session_(session), prompt_(prompt) {}

    // Chooses a chart type; nothing happens for a type beyond the catalogue or the current one.
    // Dual Surface needs both data sets: unsplit data of fewer than four rows refuses it with a
    // message, otherwise the user is asked to split the data now (No refuses). A new type starts
    // on its option 0. True when `type` is the current type afterwards.
    bool Choose(int type);
    // Chooses an option of the current type; ignored when the type has no such option. On the
    // option step, split data warns when the option does not need it (the option is taken).
    void ChooseOption(int option);
    // The wizard tells whether it shows the option step.
    void SetOnOptionStep(bool on) { onOptionStep_ = on; }

    // Chooses `preferred` when no type has been chosen yet (a Dual Surface only once the data
    // is split: asking before any data is loaded can only end in a refusal).
    void InitChartTypes(int preferred);
    // Reselects option 0 when the recorded option does not exist for the current type.
    void InitSubChartTypes();

    std::string TypeDescription() const;    // the description line of the type step
    std::string OptionDescription() const;  // the description line of the option step
    // Options of the current type on the upper band ("Does not require split data") and the
    // lower band ("Requires split data"); an empty band is hidden.
    std::vector<int> UpperBandOptions() const;
    std::vector<int> LowerBandOptions() const;

    // Before the type step: each series needs two data points (else a message and false).
    bool CheckRowColumnCountCorrectness();
    // Before the option step: more data points than the type's record limit ask the user.
    bool AcceptTooManyRows();

  private:
    ChartSession& session_;
    UserPrompt& prompt_;
    bool onOptionStep_ = false;
};

}  // namespace plotvane
