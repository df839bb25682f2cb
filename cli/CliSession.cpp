/*
 * Sets up what every command runs with: a prompt that answers the core's questions for the absent
 * user and reports them on stderr, the settings store, and the program context built on both. The
 * prompt remembers the last message it showed, and Session::Fail appends that text to a failure.
 * Callers clear it before a step whose own message should stand alone. FinishChartFiles turns
 * FinishChart's outcome into notices and a CliFailure. ParseChartType and ParseChartOption accept
 * numbers or loosely written names through the same NameKey normalisation.
 */
#include "cli/CliSession.h"

#include <fstream>
#include <ostream>

#include "base/Helpers.h"
#include "definition/ChartCatalog.h"
#include "definition/VrdFile.h"
#include "platform/QtSettingsStore.h"
#include "wizard/ChartPipeline.h"
#include "wizard/WizardFlow.h"

namespace plotvane::cli {

namespace {

// Message texts use CR LF between their lines; stderr shows one line per message.
std::string OneLine(std::string_view text) {
    std::string line;
    for (const char c : text) {
        if (c == '\r') {
            continue;
        }
        // Each LF becomes a blank and each CR is dropped, so "a\r\nb" becomes "a b".
        line += c == '\n' ? ' ' : c;
    }
    return line;
}

// Lower case without blanks, '-', '_' and a trailing "chart": "Fog City chart" -> "fogcity".
std::string NameKey(std::string_view text) {
    std::string key;
    for (const char c : ToLower(text)) {
        if (c != ' ' && c != '-' && c != '_') {
            key += c;
        }
    }
    constexpr std::string_view kChart = "chart";
    // The size test keeps a key that is just "chart" whole instead of emptying it.
    if (key.size() > kChart.size() && key.ends_with(kChart)) {
        key.resize(key.size() - kChart.size());
    }
    return key;
}

std::optional<int> WholeNumber(std::string_view text) {
    double value = 0;
    // A value with a fraction is not whole: "2.5" casts to 2, which differs from 2.5, so the
    // result is nullopt.
    if (!ParseNumber(text, value) || value != static_cast<int>(value)) {
        return std::nullopt;
    }
    return static_cast<int>(value);
}

}  // namespace

MsgAnswer StderrPrompt::ShowMessage(const std::string& text, const std::string& /*title*/,
                                    MsgIcon /*icon*/, MsgButtons buttons) {
    // Stored before printing so that Session::Fail can add it to a failure that follows; a
    // question gets the answer that lets the work go on.
    last_ = OneLine(text);
    switch (buttons) {
        case MsgButtons::YesNo:
            err_ << "plotvane-cli: " << last_ << " -> Yes\n";
            return MsgAnswer::Yes;
        case MsgButtons::OkCancel:
            err_ << "plotvane-cli: " << last_ << " -> OK\n";
            return MsgAnswer::Ok;
        case MsgButtons::Ok:
            break;
    }
    err_ << "plotvane-cli: " << last_ << '\n';
    return MsgAnswer::Ok;
}

std::optional<std::string> StderrPrompt::AskText(const std::string& prompt,
                                                 const std::string& /*title*/,
                                                 const std::string& preset) {
    // The preset is returned as the answer, as if the user accepted the box unchanged.
    err_ << "plotvane-cli: " << OneLine(prompt) << " -> " << preset << '\n';
    return preset;
}

std::unique_ptr<SettingsStore> MakeSettingsStore() {
    return std::make_unique<QtSettingsStore>();
}

// context is made from *settings and prompt, so both must exist first; they come before it in the
// member list.
Session::Session(std::ostream& o, std::ostream& e)
    : out(o), err(e), settings(MakeSettingsStore()), prompt(e) {
    context = std::make_unique<ProgramContext>(*settings, prompt, DefaultUserFolder());
}

void Session::Fail(ExitCode code, const std::string& message) const {
    const std::string& last = prompt.LastMessage();
    // With message "cannot read x" and last message "File not found", the failure reads "cannot
    // read x: File not found"; with no last message, or one the message already contains, the
    // message is thrown as is.
    if (last.empty() || message.find(last) != std::string::npos) {
        throw CliFailure(code, message);
    }
    throw CliFailure(code, message + ": " + last);
}

void FinishChartFiles(Session& session, WizardFlow& flow, const std::string& definitionPath,
                      const std::string& worldPath) {
    const FinishResult result =
        FinishChart(flow.Session(), flow.RequestFor(definitionPath, worldPath));
    for (const std::string& notice : result.notices) {
        session.prompt.Notify(notice);
    }
    // Cleared after the notices so that no text they left is appended by Fail below.
    session.prompt.ClearLastMessage();
    // The definition is recorded with its data file whenever it was written, even when the world
    // then failed.
    if (result.definitionWritten) {
        RecordDataFile(*session.settings, definitionPath, flow.Session().Definition().dataFileName);
    }
    // Fail never returns, so no case falls into the next; World and any case that reaches the end
    // report the world file.
    switch (result.failed) {
        case FinishFailure::None:
            return;
        case FinishFailure::Chart:
            session.Fail(ExitCode::BadRequest, result.error);
        case FinishFailure::Definition:
            session.Fail(ExitCode::OutputFailed,
                         "could not write " + definitionPath + ": " + result.error);
        case FinishFailure::World:
            break;
    }
    session.Fail(ExitCode::OutputFailed, "could not write " + worldPath + ": " + result.error);
}

std::optional<int> ParseChartType(std::string_view text) {
    // A number must name a known chart type and is never tried as a name.
    if (const auto number = WholeNumber(text)) {
        return FindChartType(*number) != nullptr ? number : std::nullopt;
    }
    const std::string key = NameKey(text);
    const auto catalog = ChartCatalog();
    for (std::size_t i = 0; i < catalog.size(); ++i) {
        if (NameKey(catalog[i].name) == key) {
            // The catalog position is the chart type number.
            return static_cast<int>(i);
        }
    }
    // "ribbon" for "Ribbon Highway chart", "column" for "Column chart".
    for (std::size_t i = 0; i < catalog.size(); ++i) {
        // Exact names are tried over the whole catalog first, so a full name wins over an earlier
        // entry that only starts with it; the empty key is skipped because every name starts with
        // it.
        if (!key.empty() && NameKey(catalog[i].name).starts_with(key)) {
            return static_cast<int>(i);
        }
    }
    return std::nullopt;
}

std::optional<int> ParseChartOption(int chartType, std::string_view text) {
    const ChartTypeInfo* info = FindChartType(chartType);
    if (info == nullptr) {
        return std::nullopt;
    }
    if (const auto number = WholeNumber(text)) {
        // Options are numbered from 0 to OptionCount()-1: with 3 options, "3" gives nullopt.
        return *number >= 0 && *number < info->OptionCount() ? number : std::nullopt;
    }
    const std::string key = NameKey(text);
    for (int i = 0; i < info->OptionCount(); ++i) {
        if (NameKey(info->options[static_cast<std::size_t>(i)].name) == key) {
            return i;
        }
    }
    return std::nullopt;
}

std::string DefinitionLine(const std::string& vrdPath, std::string_view prefix) {
    // Opened in binary, so CR LF lines keep their CR, which is removed before the prefix test.
    std::ifstream in(vrdPath, std::ios::binary);
    std::string line;
    while (std::getline(in, line)) {
        if (!line.empty() && line.back() == '\r') {
            line.pop_back();
        }
        if (line.starts_with(prefix)) {
            return line.substr(prefix.size());
        }
    }
    // A file that cannot be opened reads no lines and ends here as well.
    return {};
}

}  // namespace plotvane::cli
