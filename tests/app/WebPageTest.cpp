// A chart's web page: chart.json from the world header, the folder the page is written to, and
// the refusals that keep other files safe.
#include "app/WebPage.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>

#include "app/ViewButtons.h"
#include "tests/support/TempFolder.h"

namespace plotvane {
namespace {

namespace fs = std::filesystem;
using testing::TempFolder;

// Tests the web-page pieces with GoogleTest: ChartPageData turns a parsed world header, a title
// and the world's file name into chart.json text, and WriteWebPage copies the world, writes that
// JSON, copies the browser files and fills index.html's title. HeaderOf parses a world string in
// memory so expected JSON can be built the same way the writer builds it, and ReadFile lets
// written output be compared byte for byte. PageFixture lays out a fake browser-file folder and a
// world inside a temporary folder, and each looped case makes its own fixture so no case sees
// another's files. Every refusal case checks both the message and that chart.json was never
// written.
std::string ReadFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    // Binary mode keeps the CRLF line ends, so comparisons against kWorld are exact.
    return std::string(std::istreambuf_iterator<char>(in), {});
}

WorldHeader HeaderOf(const std::string& world) {
    std::istringstream in(world);
    return ReadWorldHeader(in, true);
}

// Every header line starts with # and ends in CRLF; series and colours pair up in order, so North
// takes the first colour and South the second, and YHEADER has an empty value to exercise the null
// case.
const std::string kWorld =
    "#VRML V2.0 utf8\r\n#BEGINSERIES\r\n#North\r\n#South\r\n#ENDSERIES\r\n"
    "#BEGINCOLORS\r\n#255\r\n#16711680\r\n#ENDCOLORS\r\n"
    "#TITLE=Sales\r\n#XHEADER=Month\r\n#YHEADER=\r\n#ZHEADER=Region\r\n\r\nGroup {\r\n";

TEST(ChartPageData, CarriesWhatTheChartWindowShows) {
    const std::string json = ChartPageData(HeaderOf(kWorld), "Sales", "sales.wrl");
    EXPECT_NE(json.find("\"title\": \"Sales\""), std::string::npos);
    EXPECT_NE(json.find("\"world\": \"sales.wrl\""), std::string::npos);
    EXPECT_NE(json.find("\"series\": [\"North\", \"South\"]"), std::string::npos);
    EXPECT_NE(json.find("\"shown\": true"), std::string::npos);
    // Colours keep red in the low byte: 255 is red, 16711680 blue.
    EXPECT_NE(json.find("{\"name\": \"North\", \"colour\": \"#ff0000\"}"), std::string::npos);
    EXPECT_NE(json.find("{\"name\": \"South\", \"colour\": \"#0000ff\"}"), std::string::npos);
    // An empty header leaves the label as it was, like the window's legend.
    EXPECT_NE(json.find("\"yHeader\": null"), std::string::npos);
    EXPECT_NE(json.find("\"zHeader\": \"Region\""), std::string::npos);
    // number names the icons view1.png upward; ending at 14 means ChartViewButtons must yield
    // exactly 13 entries, in icon order.
    int number = 1;
    for (const ViewButton& button : ChartViewButtons()) {
        // Key, tag and toolTip are pasted in raw, so this only matches while those strings need no
        // JSON escaping.
        const std::string view = "{\"key\": \"" + std::string(button.key) +
                                 "\", \"description\": \"" + button.tag + "\", \"toolTip\": \"" +
                                 button.toolTip + "\", \"icon\": \"icons/view" +
                                 std::to_string(number++) + ".png\"}";
        EXPECT_NE(json.find(view), std::string::npos) << view;
    }
    EXPECT_EQ(number, 14);
}

// With no series and no colour block the legend is hidden with no entries, and a missing TITLE
// line gives null rather than an empty string.
TEST(ChartPageData, AWorldWithoutColoursHidesTheLegend) {
    const std::string json =
        ChartPageData(HeaderOf("#VRML V2.0 utf8\r\n#BEGINSERIES\r\n#ENDSERIES\r\nGroup {\r\n"),
                      "Terrain", "t.wrl");
    EXPECT_NE(json.find("\"series\": []"), std::string::npos);
    EXPECT_NE(json.find("\"shown\": false"), std::string::npos);
    EXPECT_NE(json.find("\"entries\": []"), std::string::npos);
    EXPECT_NE(json.find("\"title\": null"), std::string::npos);
}

TEST(ChartPageData, NamesAreEscapedAsJsonText) {
    const struct {
        std::string name;
        std::string written;
    } cases[] = {
        {"Say \"hi\"", R"("Say \"hi\"")"},
        {"C:\\data", R"("C:\\data")"},
        {"<img src=x onerror=alert(1)>", R"("\u003cimg src=x onerror=alert(1)>")"},
        {"tab\there", R"("tab\there")"},
        {std::string("bell\x07"), R"("bell\u0007")"},
        {"Z\xc3\xbcrich", "\"Z\xc3\xbcrich\""},  // UTF-8 stays
        {"Z\xfcrich", "\"Z\xc3\xbcrich\""},      // Latin-1 becomes UTF-8
    };
    for (const auto& c : cases) {
        WorldHeader header;
        // Each name sits alone in the series list, so its escaped form can be found between the
        // brackets.
        header.series = {c.name};
        const std::string json = ChartPageData(header, "t", "w.wrl");
        EXPECT_NE(json.find("\"series\": [" + c.written + "]"), std::string::npos)
            << c.name << "\n"
            << json.substr(0, 200);
    }
}

// A folder of browser files like the one the build gathers.
struct PageFixture {
    // index.html holds the @TITLE@ placeholder that the writer replaces with the page title.
    PageFixture() {
        fs::create_directories(files / "x_ite");
        std::ofstream(files / "index.html")
            << "<meta name=\"generator\" content=\"Plotvane\">\n<title>@TITLE@</title>\n";
        std::ofstream(files / "page.js") << "// page\n";
        std::ofstream(files / "x_ite" / "x_ite.min.js") << "// x_ite\n";
        world = temp.Write("sales.wrl", kWorld);
    }
    WebPageRequest Request(const std::string& title = "") const {
        // Fields in order: world file, output folder, title, browser-file folder; an empty title
        // leaves the choice to the fallbacks.
        return {world, out.string(), title, files.string()};
    }

    TempFolder temp;
    // These paths are built from temp, which works only because members are initialised in
    // declaration order and temp is declared first.
    fs::path files = temp.path / "files";
    fs::path out = temp.path / "page";
    std::string world;
};

TEST(WebPage, WritesThePageTheWorldItsDataAndTheBrowserFiles) {
    PageFixture f;
    std::string error;
    ASSERT_TRUE(WriteWebPage(f.Request(), error)) << error;
    EXPECT_EQ(ReadFile(f.out / "sales.wrl"), kWorld);
    EXPECT_EQ(ReadFile(f.out / "chart.json"),
              ChartPageData(HeaderOf(kWorld), "Sales", "sales.wrl"));
    EXPECT_EQ(ReadFile(f.out / "page.js"), "// page\n");
    EXPECT_EQ(ReadFile(f.out / "x_ite" / "x_ite.min.js"), "// x_ite\n");
    EXPECT_NE(ReadFile(f.out / "index.html").find("<title>Sales</title>"), std::string::npos);
    // Written again into the same folder: the page is replaced.
    ASSERT_TRUE(WriteWebPage(f.Request("Second"), error)) << error;
    EXPECT_NE(ReadFile(f.out / "index.html").find("<title>Second</title>"), std::string::npos);
}

// A given title is trimmed and HTML-escaped; an empty one falls back to the header's TITLE, and a
// world with neither uses its file name, here "sales.wrl".
TEST(WebPage, TheTitleIsTheOneGivenElseTheChartsElseTheWorldsName) {
    const struct {
        std::string world;
        std::string given;
        std::string shown;
    } cases[] = {
        {kWorld, "", "Sales"},
        {kWorld, "  Q3 <b>&</b> \"more\"  ", "Q3 &lt;b&gt;&amp;&lt;/b&gt; &quot;more&quot;"},
        {"#VRML V2.0 utf8\r\n#BEGINSERIES\r\n#ENDSERIES\r\n", "", "sales.wrl"},
    };
    for (const auto& c : cases) {
        PageFixture f;
        // Rewrites the world under the same name, so only its header changes between cases.
        f.world = f.temp.Write("sales.wrl", c.world);
        std::string error;
        ASSERT_TRUE(WriteWebPage(f.Request(c.given), error)) << error;
        EXPECT_NE(ReadFile(f.out / "index.html").find("<title>" + c.shown + "</title>"),
                  std::string::npos)
            << ReadFile(f.out / "index.html");
    }
}

TEST(WebPage, RefusesWithAMessageAndLeavesOtherFilesAlone) {
    const struct {
        const char* what;
        void (*arrange)(PageFixture&);
        std::string message;
    } cases[] = {
        {"missing world", [](PageFixture& f) { f.world += ".gone.wrl"; }, "cannot read the world"},
        {"not a world's name", [](PageFixture& f) { f.world = f.temp.Write("sales.txt", kWorld); },
         "the world's file name must end in .wrl"},
        {"no browser files", [](PageFixture& f) { fs::remove_all(f.files); },
         "the web page's browser files are missing"},
        {"folder is a file", [](PageFixture& f) { std::ofstream(f.out) << "x"; },
         "cannot make the folder"},
        {"someone else's index.html",
         [](PageFixture& f) {
             fs::create_directories(f.out);
             std::ofstream(f.out / "index.html") << "<h1>My home page</h1>";
         },
         "already holds an index.html that is not a chart page"},
    };
    for (const auto& c : cases) {
        PageFixture f;
        c.arrange(f);
        std::string error;
        // For every refusal chart.json must be absent, so each check has to fail before the writer
        // puts anything into the output folder.
        EXPECT_FALSE(WriteWebPage(f.Request(), error)) << c.what;
        EXPECT_NE(error.find(c.message), std::string::npos) << c.what << ": " << error;
        EXPECT_FALSE(fs::exists(f.out / "chart.json")) << c.what;
    }
    // The foreign index.html case is repeated to check that its content survives byte for byte,
    // not only that chart.json is absent.
    PageFixture f;
    fs::create_directories(f.out);
    std::ofstream(f.out / "index.html") << "<h1>My home page</h1>";
    std::string error;
    WriteWebPage(f.Request(), error);
    EXPECT_EQ(ReadFile(f.out / "index.html"), "<h1>My home page</h1>");
}

}  // namespace
}  // namespace plotvane
