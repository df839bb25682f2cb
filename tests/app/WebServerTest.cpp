// The local web server: which request paths reach which files, and what it answers over HTTP.
#include "app/WebServer.h"

#include <gtest/gtest.h>
#include <httplib.h>

#include <filesystem>
#include <fstream>

#include "tests/support/TempFolder.h"

namespace plotvane {
namespace {

namespace fs = std::filesystem;
using Kind = ServedPath::Kind;
using testing::TempFolder;

// site/ holds a page, a sub-folder and links into and out of itself; secret.txt lies beside it.
struct SiteFixture {
    SiteFixture() {
        fs::create_directories(site / "sub");
        std::ofstream(site / "index.html") << "<p>page</p>";
        std::ofstream(site / "sub" / "a.txt") << "a";
        std::ofstream(temp.path / "secret.txt") << "secret";
        fs::create_directory_symlink(site / "sub", site / "in-link");
        fs::create_directory_symlink(temp.path, site / "out-link");
        fs::create_symlink(temp.path / "secret.txt", site / "out-file");
        fs::create_symlink(site / "gone", site / "dangling");
    }
    TempFolder temp;
    // This member must stay declared after temp, because members are built in declaration order
    // and this initializer reads temp.path.
    fs::path site = temp.path / "site";
};

// Every path is resolved against the same site. For a File, the result is compared with
// fs::canonical of the expected file, so "/in-link/a.txt" must come out as the real sub/a.txt and
// not as the link. Paths without a leading slash are refused, as are paths with backslashes and
// paths that leave the site through a link. "/sub" is a Folder, but "/sub/" asks for the folder's
// index page and so is Missing.
TEST(ServedPath, StaysInsideTheFolder) {
    SiteFixture f;
    const struct {
        const char* path;
        Kind kind;
        const char* file;  // relative to the site, for files
    } cases[] = {
        {"/", Kind::File, "index.html"},
        {"/index.html", Kind::File, "index.html"},
        {"/./sub//a.txt", Kind::File, "sub/a.txt"},
        {"/sub/", Kind::Missing, ""},  // no index.html in it
        {"/sub", Kind::Folder, ""},
        {"/in-link/a.txt", Kind::File, "sub/a.txt"},
        {"/missing.html", Kind::Missing, ""},
        {"/../secret.txt", Kind::Refused, ""},
        {"/sub/../../secret.txt", Kind::Refused, ""},
        {"/sub/../index.html", Kind::Refused, ""},  // no ".." at all, even one that stays inside
        {"/out-link/secret.txt", Kind::Refused, ""},
        {"/out-link", Kind::Refused, ""},
        {"/out-file", Kind::Refused, ""},
        {"/dangling", Kind::Refused, ""},
        {"/sub\\..\\..\\secret.txt", Kind::Refused, ""},
        {"index.html", Kind::Refused, ""},
    };
    for (const auto& c : cases) {
        const ServedPath served = ResolveServedPath(f.site, c.path);
        EXPECT_EQ(served.kind, c.kind) << c.path;
        if (c.kind == Kind::File) {
            EXPECT_EQ(served.file, fs::canonical(f.site / c.file)) << c.path;
        }
    }
}

class WebServerTest : public ::testing::Test {
  protected:
    void SetUp() override {
        server.Mount("/", f.site);
        std::string error;
        // Port 0 lets the system pick a free port. Port() then reports the port actually bound,
        // and both the client and Address() use it.
        ASSERT_TRUE(server.Bind(0, error)) << error;
        server.Start();
        client = std::make_unique<httplib::Client>("127.0.0.1", server.Port());
        // The percent-encoded paths in RefusesPathsOutOfTheFolder depend on this setting.
        client->set_url_encode(false);  // the paths go out exactly as written here
    }

    SiteFixture f;
    WebServer server;
    std::unique_ptr<httplib::Client> client;
};

// Content-Length 11 is the size of "<p>page</p>" (3 + 4 + 4 bytes). HEAD must report the same
// length with an empty body. "/sub" resolves to a Folder, which is answered with a 301 to the same
// path plus a slash.
TEST_F(WebServerTest, AnswersGetAndHeadWithTheFile) {
    EXPECT_EQ(server.Address(), "http://127.0.0.1:" + std::to_string(server.Port()) + "/");
    // Sent as it stands, even to a browser that takes compressed answers.
    const auto get = client->Get("/", {{"Accept-Encoding", "gzip, deflate, br, zstd"}});
    ASSERT_TRUE(get);
    EXPECT_EQ(get->status, 200);
    EXPECT_EQ(get->body, "<p>page</p>");
    EXPECT_EQ(get->get_header_value("Content-Type"), "text/html; charset=utf-8");
    EXPECT_EQ(get->get_header_value("Content-Encoding"), "");
    EXPECT_EQ(get->get_header_value("Content-Length"), "11");
    const auto head = client->Head("/index.html");
    ASSERT_TRUE(head);
    EXPECT_EQ(head->status, 200);
    EXPECT_EQ(head->body, "");
    EXPECT_EQ(head->get_header_value("Content-Length"), "11");
    const auto folder = client->Get("/sub");
    ASSERT_TRUE(folder);
    EXPECT_EQ(folder->status, 301);
    EXPECT_EQ(folder->get_header_value("Location"), "/sub/");
}

// Either refusal status is accepted, but no answer may carry the file's text, so a body that
// echoes "secret" fails even with a 403. The list mixes encoded dots and slashes, in both letter
// cases, with the link routes from the resolver test.
TEST_F(WebServerTest, RefusesPathsOutOfTheFolder) {
    for (const char* path :
         {"/%2e%2e/secret.txt", "/%2E%2E/secret.txt", "/sub/..%2f..%2fsecret.txt",
          "/%2e%2e%2fsecret.txt", "/out-link/secret.txt", "/out-file", "/../secret.txt"}) {
        const auto response = client->Get(path);
        ASSERT_TRUE(response) << path;
        EXPECT_TRUE(response->status == 403 || response->status == 400)
            << path << ": " << response->status;
        EXPECT_EQ(response->body.find("secret"), std::string::npos) << path;
    }
    // A path with no file behind it gets 404, not a refusal.
    const auto missing = client->Get("/nothing-here");
    ASSERT_TRUE(missing);
    EXPECT_EQ(missing->status, 404);
}

// Every method other than GET and HEAD gets 405 with the Allow list. The file still being 11 bytes
// afterwards shows that none of these requests wrote to it.
TEST_F(WebServerTest, AnswersOnlyGetAndHead) {
    const auto post = client->Post("/index.html", "x", "text/plain");
    ASSERT_TRUE(post);
    EXPECT_EQ(post->status, 405);
    EXPECT_EQ(post->get_header_value("Allow"), "GET, HEAD");
    for (const char* method : {"PUT", "DELETE", "OPTIONS", "PATCH"}) {
        httplib::Request request;
        request.method = method;
        request.path = "/index.html";
        const auto response = client->send(request);
        ASSERT_TRUE(response) << method;
        EXPECT_EQ(response->status, 405) << method;
    }
    EXPECT_EQ(fs::file_size(f.site / "index.html"), 11u);
}

// The second folder is mounted after SetUp has already started the server. "/2/" answers from that
// folder, while a path under the first mount at "/" still reaches the site.
TEST_F(WebServerTest, ServesFurtherFoldersUnderTheirPrefix) {
    TempFolder other;
    std::ofstream(other.path / "index.html") << "<p>second</p>";
    server.Mount("/2/", other.path);
    const auto second = client->Get("/2/");
    ASSERT_TRUE(second);
    EXPECT_EQ(second->body, "<p>second</p>");
    const auto first = client->Get("/sub/a.txt");
    ASSERT_TRUE(first);
    EXPECT_EQ(first->body, "a");
}

}  // namespace
}  // namespace plotvane
