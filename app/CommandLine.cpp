/*
 * Turns the program's arguments into what it should do, and writes and reads the one-line form in
 * which paths are handed from a second start to the running program. ParseProgramArguments
 * separates options from paths. JoinArguments and SplitArguments write and read the hand-off line.
 * DispatchCommandLine makes the paths absolute, picks an action from the extensions of the first
 * one or two paths, then checks each named file through the FileProbe with ProblemWith and
 * HoldsDefinition. The probe is a parameter; ProbeFile answers from the file system.
 */
#include "app/CommandLine.h"

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>

#include "app/RecentFiles.h"
#include "base/Helpers.h"
#include "base/SettingsStore.h"
#include "base/Version.h"
#include "data/FileOp.h"
#include "definition/VrdFile.h"

namespace plotvane {

namespace fs = std::filesystem;

namespace {

// Only space and tab count as blanks; a newline or other whitespace stays part of a path.
bool IsBlank(char c) {
    return c == ' ' || c == '\t';
}

// Empty text passes too, since all_of holds on an empty range, so empty arguments are dropped with
// the blank ones.
bool OnlyBlanks(std::string_view text) {
    return std::all_of(text.begin(), text.end(), IsBlank);
}

// The text after the last "." of the path's file name, upper-cased; "" without a dot.
std::string ExtensionOfPath(std::string_view path) {
    // The dot is looked for in the file name only, so a dot in a folder name is ignored:
    // "/a.b/chart" gives "", "x.tar.csv" gives "CSV".
    const std::string name = FileNameOf(path);
    const std::size_t dot = name.rfind('.');
    return dot == std::string::npos ? std::string() : ToUpper(name.substr(dot + 1));
}

bool IsDataExtension(std::string_view extension) {
    constexpr std::array<std::string_view, 4> kData{"TXT", "CSV", "ASC", "PRN"};
    return std::find(kData.begin(), kData.end(), extension) != kData.end();
}

// A chart definition holds a "[DATA]" line; a file without one is something else that happens to
// end in .vrd.
bool HoldsDefinition(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::string bytes;
    // A file that cannot be opened or read counts as holding no definition.
    if (!in.is_open() || !vrd::ReadAllBytes(in, bytes)) {
        return false;
    }
    const std::string text = DataFileText(bytes);
    std::string_view rest = text;
    while (!rest.empty()) {
        // NextLine takes one line off the front of rest on each call, so the loop ends once every
        // line has been compared with "[DATA]".
        if (vrd::NextLine(rest) == "[DATA]") {
            return true;
        }
    }
    return false;
}

// The message for a file that cannot be opened; "" when it can. A definition must be one.
std::string ProblemWith(const std::string& path, const FileProbe& probe, bool definition) {
    // The probe is asked once; only a Readable file goes on to the definition check.
    const FileCheck check = probe(path);
    switch (check.state) {
        case FileCheck::State::Missing:
            return "The file " + path + " does not exist";
        case FileCheck::State::Folder:
            return path + " is a folder, not a file.";
        case FileCheck::State::Unreadable:
            return "Could not read the file " + path + ": " + check.reason;
        case FileCheck::State::Readable:
            break;
    }
    // Only a definition is opened a second time, to look for its "[DATA]" line.
    if (definition && !HoldsDefinition(path)) {
        return "The file " + path + " is not a chart definition file.";
    }
    return {};
}

CommandLineAction Message(std::string text) {
    CommandLineAction action;
    action.kind = CommandLineAction::Kind::Message;
    action.message = std::move(text);
    return action;
}

}  // namespace

// ---- Options

ProgramArguments ParseProgramArguments(const std::vector<std::string>& arguments) {
    ProgramArguments result;
    // Once "--" is seen, every later argument is a path, even "--help" or "-x".
    bool optionsEnded = false;
    for (const std::string& argument : arguments) {
        if (!optionsEnded) {
            // Help and version return at once and drop any bad option met before them: "-x --help"
            // gives Help.
            if (argument == "--help" || argument == "-h") {
                return {ProgramArguments::Request::Help, {}, {}};
            }
            if (argument == "--version") {
                return {ProgramArguments::Request::Version, {}, {}};
            }
            if (argument == "--") {
                optionsEnded = true;
                continue;
            }
            // A lone "-" is one character long and so is taken as a path, not an option.
            if (argument.size() > 1 && argument.front() == '-') {
                // Only the first option not understood is kept: "-a -b" reports "-a".
                if (result.badOption.empty()) {
                    result.badOption = argument;
                }
                continue;
            }
        }
        // The blank test holds after "--" as well.
        if (!OnlyBlanks(argument)) {
            result.paths.push_back(argument);
        }
    }
    if (!result.badOption.empty()) {
        result.request = ProgramArguments::Request::BadOption;
        // A bad option clears the paths, so nothing is opened.
        result.paths.clear();
    }
    return result;
}

std::string ProgramHelp() {
    return "Usage: plotvane [FILE]...\n"
           "Plotvane turns tabular numeric data in text files into 3D charts (VRML 2.0 worlds).\n"
           "\n"
           "  plotvane                 the main window, after asking what to do first\n"
           "  plotvane CHART.wrl       shows a chart in a chart window\n"
           "  plotvane DATA            begins a new chart in the wizard on a data file\n"
           "                           (.txt, .csv, .asc or .prn)\n"
           "  plotvane CHART.vrd       opens a chart definition in the wizard, with the data\n"
           "                           file it was last opened with\n"
           "  plotvane DATA CHART.vrd  opens a chart definition in the wizard on this data\n"
           "                           file (the two in either order)\n"
           "\n"
           "When Plotvane is running already, the files open in its window.\n"
           "\n"
           "Options:\n"
           "  -h, --help     show this help and end\n"
           "      --version  show the version and end\n"
           "\n"
           "plotvane-cli makes and regenerates charts without a window.\n";
}

std::string ProgramVersionLine() {
    return "plotvane " + std::string(kProgramVersion);
}

// ---- The hand-off text

std::string JoinArguments(const std::vector<std::string>& paths) {
    std::string line;
    for (const std::string& path : paths) {
        if (!line.empty()) {
            line += ' ';
        }
        // An empty path is quoted, so that it comes back as one empty path and is not lost between
        // blanks.
        const bool plain = !path.empty() && path.find_first_of(" \t\"\\") == std::string::npos;
        if (plain) {
            line += path;
            continue;
        }
        line += '"';
        for (const char c : path) {
            // Example: a"b\c is written as "a\"b\\c", with the quotes around it.
            if (c == '"' || c == '\\') {
                line += '\\';
            }
            line += c;
        }
        line += '"';
    }
    return line;
}

std::vector<std::string> SplitArguments(std::string_view line) {
    std::vector<std::string> paths;
    std::size_t i = 0;
    while (true) {
        while (i < line.size() && IsBlank(line[i])) {
            ++i;
        }
        if (i >= line.size()) {
            break;
        }
        std::string path;
        // One path may join plain and quoted runs: ab"c d"e splits to the single path "abc de".
        while (i < line.size() && !IsBlank(line[i])) {
            if (line[i] != '"') {
                path += line[i++];
                continue;
            }
            ++i;  // the opening quote
            while (i < line.size() && line[i] != '"') {
                // A backslash that is the line's last character has nothing to escape and is kept
                // as it is.
                if (line[i] == '\\' && i + 1 < line.size()) {
                    ++i;
                }
                path += line[i++];
            }
            // After an unclosed quote i ends one past the line's end; the loop tests and the i >=
            // size check then end both loops.
            ++i;  // the closing quote, when there is one
        }
        paths.push_back(std::move(path));
    }
    return paths;
}

// ---- Paths

std::vector<std::string> AbsolutePaths(const std::vector<std::string>& paths,
                                       const std::string& folder) {
    std::vector<std::string> result;
    result.reserve(paths.size());
    for (const std::string& path : paths) {
        const fs::path given(path);
        // The joining and lexically_normal only rework the text and never consult the file system.
        const fs::path full = given.is_absolute() ? given : fs::path(folder) / given;
        result.push_back(full.lexically_normal().string());
    }
    return result;
}

// ---- What the paths ask for

FileCheck ProbeFile(const std::string& path) {
    std::error_code error;
    // The error_code overload does not throw; when the status cannot be read, fs::exists is false
    // and the file is reported Missing.
    const fs::file_status status = fs::status(path, error);
    if (!fs::exists(status)) {
        return {FileCheck::State::Missing, {}};
    }
    if (fs::is_directory(status)) {
        return {FileCheck::State::Folder, {}};
    }
    // errno is cleared first so that an earlier value is not reported; when opening fails without
    // setting it, "unknown error" is given.
    errno = 0;
    std::ifstream in(path, std::ios::binary);
    if (!in.is_open()) {
        return {FileCheck::State::Unreadable, errno != 0 ? std::strerror(errno) : "unknown error"};
    }
    return {FileCheck::State::Readable, {}};
}

CommandLineAction DispatchCommandLine(const std::vector<std::string>& given,
                                      const std::string& folder, const SettingsStore& settings,
                                      const FileProbe& probe) {
    // No paths: the default action, Kind::Nothing.
    if (given.empty()) {
        return {};
    }
    const std::vector<std::string> paths = AbsolutePaths(given, folder);
    // Only the first two extensions are read; a third path never fits a wizard case below and
    // gives the illegal-combination message.
    const std::string first = ExtensionOfPath(paths[0]);
    const std::string second = paths.size() > 1 ? ExtensionOfPath(paths[1]) : std::string();

    if (first == "WRL") {
        const FileCheck check = probe(paths[0]);
        // A missing world gets its own message, with the path on a new line; other problems come
        // from ProblemWith, which probes again.
        if (check.state == FileCheck::State::Missing) {
            return Message(std::string(kWorldMissingMessage) + "\n" + paths[0]);
        }
        if (std::string problem = ProblemWith(paths[0], probe, false); !problem.empty()) {
            return Message(std::move(problem));
        }
        CommandLineAction action;
        action.kind = CommandLineAction::Kind::DisplayWorld;
        action.worldPath = paths[0];
        return action;
    }

    CommandLineAction action;
    action.kind = CommandLineAction::Kind::OpenWizard;
    // Example: "chart.vrd data.csv" and "data.csv chart.vrd" both give definitionPath chart.vrd
    // and dataPath data.csv.
    if (paths.size() == 2 && first == "VRD" && IsDataExtension(second)) {
        action.definitionPath = paths[0];
        action.dataPath = paths[1];
    } else if (paths.size() == 2 && IsDataExtension(first) && second == "VRD") {
        action.dataPath = paths[0];
        action.definitionPath = paths[1];
    } else if (paths.size() == 1 && first == "VRD") {
        action.definitionPath = paths[0];
    } else if (paths.size() == 1 && IsDataExtension(first)) {
        action.dataPath = paths[0];
    } else {
        return Message(kIllegalCombinationMessage);
    }

    // The files in the order they were named.
    for (const std::string& path : paths) {
        // Only the path chosen as the definition must hold a "[DATA]" line; a data file is checked
        // just for being readable.
        const bool definition = path == action.definitionPath;
        if (std::string problem = ProblemWith(path, probe, definition); !problem.empty()) {
            return Message(std::move(problem));
        }
    }
    if (action.dataPath.empty()) {
        // A definition named alone takes its data file from the recent-charts section, keyed by
        // the definition's path; that path is not probed, and without an entry dataPath stays "".
        action.dataPath = settings.Get(kAppName, RecentFiles::kSection, action.definitionPath, "");
    }
    return action;
}

}  // namespace plotvane
