// What every command of plotvane-cli works with: the program-wide objects, a user prompt that
// answers for the absent user and reports on stderr, and the settings store.
#pragma once

#include <iosfwd>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "base/SettingsStore.h"
#include "base/UserPrompt.h"
#include "cli/CliFailure.h"
#include "wizard/ProgramContext.h"

namespace plotvane {
class WizardFlow;
}

namespace plotvane::cli {

// Messages go to stderr. A question takes the answer that lets the chart be made (Yes, OK) and
// the input box its preset; both are reported with the answer given.
class StderrPrompt : public UserPrompt {
  public:
    explicit StderrPrompt(std::ostream& err) : err_(err) {}

    MsgAnswer ShowMessage(const std::string& text, const std::string& title, MsgIcon icon,
                          MsgButtons buttons) override;
    std::optional<std::string> AskText(const std::string& prompt, const std::string& title,
                                       const std::string& preset) override;

    // The text of the last message shown; "" when none was.
    const std::string& LastMessage() const { return last_; }
    void ClearLastMessage() { last_.clear(); }

  private:
    std::ostream& err_;
    std::string last_;
};

// The user's settings store when the program has one; otherwise a store that starts empty and
// forgets everything when the tool ends.
std::unique_ptr<SettingsStore> MakeSettingsStore();

struct Session {
    explicit Session(std::ostream& out, std::ostream& err);

    std::ostream& out;
    std::ostream& err;
    std::unique_ptr<SettingsStore> settings;
    StderrPrompt prompt;
    std::unique_ptr<ProgramContext> context;

    // Fails with `code` and `message`, followed by the last message the core showed when
    // there was one that the message does not already contain.
    [[noreturn]] void Fail(ExitCode code, const std::string& message) const;
};

// Writes the chart of `flow` by FinishChart: the definition file when `definitionPath` is not
// empty (then recorded with its data file), and the world. What the user should be told about
// the chart goes to stderr. A chart that cannot be made fails with BadRequest, a file that
// cannot be written with OutputFailed, naming the file and the system's reason.
void FinishChartFiles(Session& session, WizardFlow& flow, const std::string& definitionPath,
                      const std::string& worldPath);

// A chart type by number (0-9) or by name ("column", "Column chart", "fog city", "FogCity").
std::optional<int> ParseChartType(std::string_view text);
// An option of `chartType` by number (0-based) or by name ("Both Grids", "both-grids").
std::optional<int> ParseChartOption(int chartType, std::string_view text);

// The value of the first line of a definition file that starts with `prefix` (for example
// "WRL_FILE=" or "# Data file used : "); "" when there is none or the file cannot be read.
std::string DefinitionLine(const std::string& vrdPath, std::string_view prefix);

}  // namespace plotvane::cli
