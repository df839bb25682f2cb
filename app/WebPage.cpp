/*
 * Writes a chart's web page into a folder. WriteWebPage checks the world's file name, reads the
 * world and the page template index.html, makes the folder and refuses a folder whose index.html
 * lacks the generator mark. It then fills in the title, copies the other browser files and writes
 * the world, chart.json from ChartPageData and the page, stopping at the first failure.
 * FindBrowserFiles locates the installed browser files.
 */
#include "app/WebPage.h"

#include <unistd.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <sstream>
#include <system_error>

#include "app/ViewButtons.h"
#include "base/AtomicFile.h"
#include "base/Helpers.h"
#include "data/FileOp.h"

namespace plotvane {

namespace fs = std::filesystem;

namespace {

constexpr std::string_view kTemplate = "index.html";
constexpr std::string_view kTitleMark = "@TITLE@";
// Every page written here carries this line, so that writing it again may replace it.
constexpr std::string_view kGeneratorMark = "<meta name=\"generator\" content=\"Plotvane\">";

// A JSON string; the text is taken as UTF-8 when it is, else as Latin-1.
std::string JsonString(std::string_view raw) {
    const std::string text = DataFileText(raw);
    std::string out = "\"";
    // Bytes from 0x80 up pass unchanged, so the UTF-8 that DataFileText gives stays intact.
    for (const char c : text) {
        switch (c) {
            case '"':
                out += "\\\"";
                break;
            case '\\':
                out += "\\\\";
                break;
            case '\n':
                out += "\\n";
                break;
            case '\r':
                out += "\\r";
                break;
            case '\t':
                out += "\\t";
                break;
            case '<':  // keeps the text inert should it ever be pasted into a script
                out += "\\u003c";
                break;
            default:
                if (static_cast<unsigned char>(c) < 0x20) {
                    std::array<char, 8> code{};
                    std::snprintf(code.data(), code.size(), "\\u%04x", c);
                    out += code.data();
                } else {
                    out += c;
                }
        }
    }
    return out + "\"";
}

std::string JsonText(const std::optional<std::string>& text) {
    // An absent text becomes JSON null, not an empty string.
    return text ? JsonString(*text) : "null";
}

// "#rrggbb" of a colour value (red in the low byte).
std::string CssColour(std::int32_t colour) {
    // The top byte is ignored: 0x00123456 gives red 0x56, green 0x34 and blue 0x12, so "#563412".
    // The eight chars hold "#", six digits and the terminator.
    const auto value = static_cast<std::uint32_t>(colour);
    std::array<char, 8> text{};
    std::snprintf(text.data(), text.size(), "#%02x%02x%02x", value & 0xFFu, (value >> 8) & 0xFFu,
                  (value >> 16) & 0xFFu);
    return text.data();
}

std::string SystemText(const std::error_code& code) {
    return code.message();
}

// Copies the page's browser files (all but the page template) into the folder.
bool CopyBrowserFiles(const fs::path& from, const fs::path& to, std::string& error) {
    std::error_code code;
    // If `from` cannot be opened, the iterator starts at its end with `code` set, so the loop is
    // skipped and the check after it reports the folder.
    for (const fs::directory_entry& entry : fs::directory_iterator(from, code)) {
        if (entry.path().filename() == kTemplate) {
            continue;
        }
        const fs::path target = to / entry.path().filename();
        // Folders are copied with their contents and existing files are replaced, so writing the
        // page again refreshes them.
        fs::copy(entry.path(), target,
                 fs::copy_options::recursive | fs::copy_options::overwrite_existing, code);
        if (code) {
            error = "cannot copy " + entry.path().string() + " to " + target.string() + ": " +
                    SystemText(code);
            return false;
        }
    }
    if (code) {
        error = "cannot read " + from.string() + ": " + SystemText(code);
        return false;
    }
    return true;
}

}  // namespace

// Escapes the five characters that matter in HTML text and attribute values: "A&B" gives
// "A&amp;B".
std::string HtmlText(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (const char c : text) {
        switch (c) {
            case '&':
                out += "&amp;";
                break;
            case '<':
                out += "&lt;";
                break;
            case '>':
                out += "&gt;";
                break;
            case '"':
                out += "&quot;";
                break;
            case '\'':
                out += "&#39;";
                break;
            default:
                out += c;
        }
    }
    return out;
}

std::string ChartPageData(const WorldHeader& header, const std::string& pageTitle,
                          const std::string& worldName) {
    std::ostringstream json;
    json << "{\n  \"title\": " << JsonString(pageTitle)
         << ",\n  \"world\": " << JsonString(worldName) << ",\n  \"series\": [";
    for (std::size_t i = 0; i < header.series.size(); ++i) {
        json << (i == 0 ? "" : ", ") << JsonString(header.series[i]);
    }
    json << "],\n  \"legend\": {\n    \"shown\": " << (header.hideLegend ? "false" : "true")
         << ",\n    \"title\": " << JsonText(header.title)
         << ",\n    \"xHeader\": " << JsonText(header.xHeader)
         << ",\n    \"yHeader\": " << JsonText(header.yHeader)
         << ",\n    \"zHeader\": " << JsonText(header.zHeader) << ",\n    \"entries\": [";
    for (std::size_t i = 0; i < header.legend.size(); ++i) {
        json << (i == 0 ? "\n" : ",\n") << "      {\"name\": " << JsonString(header.legend[i].name)
             << ", \"colour\": \"" << CssColour(header.legend[i].colour) << "\"}";
    }
    // An empty legend closes as "[]" on the same line; otherwise the bracket gets its own line.
    json << (header.legend.empty() ? "]" : "\n    ]") << "\n  },\n  \"views\": [";
    // Counts from 1 in ChartViewButtons' order, so entry k names icons/view<k>.png, as the buttons
    // do.
    int number = 1;
    for (const ViewButton& button : ChartViewButtons()) {
        json << (number == 1 ? "\n" : ",\n") << "    {\"key\": " << JsonString(button.key)
             << ", \"description\": " << JsonString(button.tag)
             << ", \"toolTip\": " << JsonString(button.toolTip) << ", \"icon\": \"icons/view"
             << number << ".png\"}";
        ++number;
    }
    json << "\n  ]\n}\n";
    return json.str();
}

bool WriteWebPage(const WebPageRequest& request, std::string& error) {
    const fs::path folder(request.folder);
    const fs::path files(request.browserFiles);
    const std::string worldName = fs::path(request.world).filename().string();
    // The name must be longer than the extension, and the extension is compared in lower case:
    // "Chart.WRL" passes, while ".wrl" alone does not.
    if (worldName.size() <= 4 || ToLower(worldName.substr(worldName.size() - 4)) != ".wrl") {
        error = "the world's file name must end in .wrl: " + request.world;
        return false;
    }
    std::string world;
    if (!ReadWholeFile(request.world, world)) {
        error = "cannot read the world " + request.world;
        return false;
    }
    std::string page;
    // An empty browserFiles means none were found, and the message then names no folder.
    if (request.browserFiles.empty() || !ReadWholeFile((files / kTemplate).string(), page)) {
        error = "the web page's browser files are missing" +
                (request.browserFiles.empty() ? std::string() : " from " + request.browserFiles);
        return false;
    }
    std::error_code code;
    fs::create_directories(folder, code);
    // is_directory covers a path that exists but is not a folder.
    if (code || !fs::is_directory(folder)) {
        error = "cannot make the folder " + request.folder +
                (code ? ": " + SystemText(code) : std::string(": a file has that name"));
        return false;
    }
    // Only a readable index.html without the generator mark stops the writing; a missing or
    // unreadable one lets it go on.
    if (std::string existing; ReadWholeFile((folder / kTemplate).string(), existing) &&
                              existing.find(kGeneratorMark) == std::string::npos) {
        error = request.folder + " already holds an index.html that is not a chart page; " +
                "choose another folder";
        return false;
    }

    std::istringstream headerText(world);
    const WorldHeader header = ReadWorldHeader(headerText, true);
    // The request's title comes first, then the world header's title, then the world's file name;
    // the first two are trimmed of spaces.
    std::string title = TrimSpaces(request.title);
    if (title.empty() && header.title) {
        title = TrimSpaces(*header.title);
    }
    if (title.empty()) {
        title = worldName;
    }
    // The title is converted the same way as the JSON text and HTML-escaped before it replaces
    // every @TITLE@ in the template.
    page = ReplaceAll(page, kTitleMark, HtmlText(DataFileText(title)));

    // The page itself last, so that a folder with an index.html has everything it needs.
    return CopyBrowserFiles(files, folder, error) &&
           WriteFileAtomically((folder / worldName).string(), world, error) &&
           WriteFileAtomically((folder / "chart.json").string(),
                               ChartPageData(header, title, worldName), error) &&
           WriteFileAtomically((folder / kTemplate).string(), page, error);
}

std::string FindBrowserFiles() {
    std::error_code code;
    // /proc/self/exe names the running program on Linux; without it, no browser files are found.
    const fs::path program = fs::read_symlink("/proc/self/exe", code);
    if (code) {
        return {};
    }
    // Two levels up from the program: /usr/bin/plotvane gives /usr/share/plotvane/web.
    const fs::path folder = program.parent_path().parent_path() / "share" / "plotvane" / "web";
    // Both the template and the viewer script must be there; an error while checking counts as
    // missing.
    if (!fs::exists(folder / kTemplate, code) ||
        !fs::exists(folder / "x_ite" / "x_ite.min.js", code)) {
        return {};
    }
    // lexically_normal removes "." and ".." parts without looking at the file system.
    return folder.lexically_normal().string();
}

}  // namespace plotvane
