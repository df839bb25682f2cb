// A small web server for chart pages, on 127.0.0.1 only: it answers GET and HEAD with the files
// of the folders it serves, and never with a file outside them.
#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

namespace plotvane {

// Where a request path (already decoded) leads inside a folder.
struct ServedPath {
    enum class Kind {
        File,     // `file` is a regular file inside the folder
        Folder,   // a folder named without the closing '/'
        Missing,  // nothing there
        Refused,  // a path that leaves the folder: "..", or a link that points out of it
    };
    Kind kind = Kind::Missing;
    std::filesystem::path file;
};
ServedPath ResolveServedPath(const std::filesystem::path& root, std::string_view requestPath);

// The media type of a served file, by its extension.
std::string MediaTypeOf(const std::filesystem::path& file);

class WebServer {
  public:
    WebServer();
    ~WebServer();  // stops serving
    WebServer(const WebServer&) = delete;
    WebServer& operator=(const WebServer&) = delete;

    // Serves `folder` under `prefix` ("/" or "/2/"); the same prefix again replaces the folder.
    // May be called while serving.
    void Mount(const std::string& prefix, const std::filesystem::path& folder);

    // Takes port `port` (0: any free one) on 127.0.0.1. False with `error` when it is taken.
    bool Bind(int port, std::string& error);
    int Port() const { return port_; }
    // "http://127.0.0.1:PORT/"
    std::string Address() const;

    // Serves on a thread of its own until Stop() or the end of the object.
    void Start();
    void Stop();

  private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
    int port_ = 0;
};

}  // namespace plotvane
