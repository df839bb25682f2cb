// What the program makes of its command line: the options it answers itself (--help,
// --version), what the paths ask for (a world to show, or a data file and/or a chart definition
// to open in the wizard), and the text in which a second start of the program hands its paths
// to the running one through the settings store.
//
// No Qt here: start-up, the hand-off and the recent-chart entries of the File menu decide with
// DispatchCommandLine, and the windows carry out what it answers.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace plotvane {

class SettingsStore;

// ---- Options ----

struct ProgramArguments {
    enum class Request { Run, Help, Version, BadOption };
    Request request = Request::Run;
    std::vector<std::string> paths;  // what to open (Run)
    std::string badOption;           // the option not understood (BadOption)
};

// Reads the arguments after the program's name. "--help" or "-h" and "--version" win wherever
// they stand; any other argument that begins with "-" is an option not understood, unless it
// follows "--". Arguments that are empty or only blanks name nothing and are dropped; every
// other argument is one path, blanks and all.
ProgramArguments ParseProgramArguments(const std::vector<std::string>& arguments);

// What --help and --version print.
std::string ProgramHelp();
std::string ProgramVersionLine();  // "plotvane 2.0.4"

// ---- The hand-off text ----

// The settings section and keys of the hand-off: the running program's server name, and the
// paths of the last second start.
inline constexpr const char* kNotifySection = "NOTIFY";
inline constexpr const char* kNotifyWindowKey = "WINDOW";
inline constexpr const char* kNotifyCommandLineKey = "COMMAND_LINE";

// The paths as one line, as a shell would take them back: each path as it is, or in double
// quotes with '"' and '\' escaped by '\' when it holds a blank, a quote, a backslash or
// nothing at all. SplitArguments(JoinArguments(paths)) == paths.
std::string JoinArguments(const std::vector<std::string>& paths);
// Splits such a line at blanks outside double quotes; inside them '\' takes the next character
// as it is.
std::vector<std::string> SplitArguments(std::string_view line);

// ---- Paths ----

// Each path made absolute against `folder` (itself absolute) and tidied ("a/./b/../c" ->
// "a/c"); letter case and symbolic links are left as they are.
std::vector<std::string> AbsolutePaths(const std::vector<std::string>& paths,
                                       const std::string& folder);

// ---- What the paths ask for ----

inline constexpr const char* kIllegalCombinationMessage =
    "This is an illegal combination of command line parameters.";
inline constexpr const char* kWorldMissingMessage = "The command line *.wrl file does not exist.";

struct CommandLineAction {
    enum class Kind {
        Nothing,       // no paths
        DisplayWorld,  // a chart window on worldPath
        OpenWizard,    // the wizard begun on dataPath and/or definitionPath
        Message,       // tell the user `message`; nothing else happens
    };
    Kind kind = Kind::Nothing;
    std::string worldPath;
    std::string dataPath;        // "" when none
    std::string definitionPath;  // "" when none: a new chart
    std::string message;

    // The wizard begins a new chart exactly when no definition file is named.
    bool IsNew() const { return definitionPath.empty(); }
};

// Whether a named file can be read, and if not why.
struct FileCheck {
    enum class State { Readable, Missing, Folder, Unreadable };
    State state = State::Readable;
    std::string reason;  // the system's words, for Unreadable
};
using FileProbe = std::function<FileCheck(const std::string& path)>;
// The file system's answer: tries to open the file for reading.
FileCheck ProbeFile(const std::string& path);

// Decides what the paths ask for. Relative paths are taken from `folder`. The extension of a
// path is the text after the last "." of its file name, in any letter case:
//   "WRL" first                    -> the world is shown; later paths are ignored
//   "VRD" and a data file          -> the wizard on both, in either order
//   a data file and "VRD"
//   "VRD" alone                    -> the wizard on the definition and the data file recorded
//                                     for it among the recent charts ("MRU"), if any
//   a data file alone              -> the wizard on a new chart
//   anything else                  -> kIllegalCombinationMessage
// Data files are those the wizard's data file chooser offers: TXT, CSV, ASC and PRN. Every file
// named must exist and be readable, and a definition must be one (hold a "[DATA]" line); else
// the answer is a message naming the file.
CommandLineAction DispatchCommandLine(const std::vector<std::string>& paths,
                                      const std::string& folder, const SettingsStore& settings,
                                      const FileProbe& probe = ProbeFile);

}  // namespace plotvane
