/*
 * Serves files from mounted folders over HTTP on the loopback address with cpp-httplib. A
 * pre-routing handler answers every method but GET and HEAD with 405, and a catch-all GET route
 * hands the rest to Impl::Serve. Serve picks the longest mount prefix that starts the path, under
 * the mutex, then resolves the remainder with ResolveServedPath and answers with a status, a
 * redirect or the file streamed in pieces. Mount may run while serving, since the mount table sits
 * behind that mutex; Bind must come before Start, and Stop (also run by the destructor) stops the
 * server and joins its thread.
 */
#include "app/WebServer.h"

#include <httplib.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <chrono>
#include <fstream>
#include <map>
#include <memory>
#include <mutex>
#include <system_error>
#include <thread>

#include "base/Helpers.h"

namespace plotvane {

namespace fs = std::filesystem;

namespace {

constexpr const char* kLoopback = "127.0.0.1";

// True when `inner` is `outer` or lies below it (both canonical).
bool IsInside(const fs::path& inner, const fs::path& outer) {
    auto o = outer.begin();
    auto i = inner.begin();
    for (; o != outer.end(); ++o, ++i) {
        if (i == inner.end() || *i != *o) {
            return false;
        }
    }
    return true;
}

void Answer(httplib::Response& response, int status, const std::string& text) {
    response.status = status;
    // Every plain answer ends with a line end, so "Not found" goes out as "Not found\n".
    response.set_content(text + "\n", "text/plain; charset=utf-8");
}

}  // namespace

// Splits the path on '/', refuses any ".." segment outright and drops empty and "." segments, so
// "/a//./b/" gives the relative path a/b. A path not starting with '/', or holding a backslash or
// NUL, is refused before any splitting.
ServedPath ResolveServedPath(const fs::path& root, std::string_view requestPath) {
    ServedPath result;
    if (requestPath.empty() || requestPath.front() != '/' ||
        requestPath.find_first_of(std::string_view("\\\0", 2)) != std::string_view::npos) {
        result.kind = ServedPath::Kind::Refused;
        return result;
    }
    fs::path relative;
    std::size_t start = 1;
    // Uses `<=` so a trailing '/' still yields one last empty segment; for "/" the loop runs once
    // with an empty part and `relative` stays empty.
    while (start <= requestPath.size()) {
        std::size_t end = requestPath.find('/', start);
        if (end == std::string_view::npos) {
            end = requestPath.size();
        }
        const std::string_view part = requestPath.substr(start, end - start);
        if (part == "..") {
            result.kind = ServedPath::Kind::Refused;
            return result;
        }
        if (!part.empty() && part != ".") {
            relative /= std::string(part);
        }
        start = end + 1;
    }

    std::error_code code;
    const fs::path base = fs::canonical(root, code);
    // A root that cannot be made canonical leaves the kind at Missing, so the request gets a 404.
    if (code) {
        return result;
    }
    fs::path wanted = base / relative;
    const bool namedAsFolder = requestPath.back() == '/';
    // A folder named without '/' ends here; with '/' its index.html is looked up instead, so "/2/"
    // becomes "/2/index.html".
    if (fs::is_directory(wanted, code)) {
        if (!namedAsFolder) {
            // Checked like a file so that a link out of the folder is refused, not redirected.
            const fs::path real = fs::canonical(wanted, code);
            result.kind = !code && IsInside(real, base) ? ServedPath::Kind::Folder
                                                        : ServedPath::Kind::Refused;
            return result;
        }
        wanted /= "index.html";
    }
    // symlink_status counts a dangling link as present, so it reaches the canonical check below
    // and is Refused rather than Missing.
    if (!fs::exists(fs::symlink_status(wanted, code))) {
        return result;
    }
    const fs::path real = fs::canonical(wanted, code);
    if (code) {
        // A link that leads nowhere: whatever it names, it is not served.
        result.kind = ServedPath::Kind::Refused;
        return result;
    }
    // canonical has resolved every link, so a link whose target lies outside the root is refused
    // here even though its own name is inside.
    if (!IsInside(real, base)) {
        result.kind = ServedPath::Kind::Refused;
        return result;
    }
    // Anything inside the root that is not a regular file (for example an index.html that is
    // itself a folder) keeps the kind Missing.
    if (fs::is_regular_file(real, code)) {
        result.kind = ServedPath::Kind::File;
        result.file = real;
    }
    return result;
}

std::string MediaTypeOf(const fs::path& file) {
    static const std::map<std::string, std::string> types = {
        {".html", "text/html; charset=utf-8"},
        {".js", "text/javascript; charset=utf-8"},
        {".mjs", "text/javascript; charset=utf-8"},
        {".css", "text/css; charset=utf-8"},
        {".json", "application/json"},
        {".wrl", "model/vrml"},
        {".png", "image/png"},
        {".svg", "image/svg+xml"},
        {".woff2", "font/woff2"},
        {".wasm", "application/wasm"},
        {".txt", "text/plain; charset=utf-8"},
        {".md", "text/plain; charset=utf-8"},
    };
    // The extension goes through ToLower before the lookup, so the table keys are lower case; no
    // extension or one not listed gives application/octet-stream.
    const auto found = types.find(ToLower(file.extension().string()));
    return found != types.end() ? found->second : "application/octet-stream";
}

// Holds the server, the thread that runs it and the mount table. The mutex guards `mounts` alone,
// because Mount can change it while request threads read it.
struct WebServer::Impl {
    httplib::Server server;
    std::thread thread;
    std::mutex mutex;
    // With std::greater, a prefix sorts after every longer string that starts with it ("/2/" comes
    // before "/"), so the first match found is the longest one.
    std::map<std::string, fs::path, std::greater<>> mounts;  // longest prefix first

    void Serve(const httplib::Request& request, httplib::Response& response) {
        std::string prefix;
        fs::path root;
        {
            std::lock_guard lock(mutex);
            for (const auto& [candidate, folder] : mounts) {
                // A starts-with test. With mounts "/" and "/2/", the request "/2/a.js" matches
                // "/2/" and leaves "a.js", which goes on as "/a.js".
                if (request.path.compare(0, candidate.size(), candidate) == 0) {
                    prefix = candidate;
                    root = folder;
                    break;
                }
            }
        }
        if (root.empty()) {
            Answer(response, 404, "Not found");
            return;
        }
        const ServedPath served = ResolveServedPath(root, "/" + request.path.substr(prefix.size()));
        switch (served.kind) {
            case ServedPath::Kind::Refused:
                Answer(response, 403, "Forbidden");
                return;
            case ServedPath::Kind::Missing:
                Answer(response, 404, "Not found");
                return;
            case ServedPath::Kind::Folder:
                // Only a folder named without '/' reaches here, so "/2" is redirected to "/2/",
                // and relative links in its index.html then resolve under it.
                response.set_redirect(request.path + "/", 301);
                return;
            case ServedPath::Kind::File:
                break;
        }
        // Shared so the provider lambda keeps the stream open after Serve returns; the library
        // calls the provider later.
        auto in = std::make_shared<std::ifstream>(served.file, std::ios::binary);
        std::error_code code;
        const auto size = static_cast<std::size_t>(fs::file_size(served.file, code));
        if (!*in || code) {
            Answer(response, 500, "Cannot read the file");
            return;
        }
        response.set_header("Cache-Control", "no-cache");
        const std::string type = MediaTypeOf(served.file);
        // An empty file is sent as empty content and the content provider is not used for it.
        if (size == 0) {
            response.set_content("", type);
            return;
        }
        // The file goes out as it is, read piece by piece. Handing the library the whole body
        // instead would have it compress text on the fly, at its slowest setting: seconds for
        // the 3D browser's script, on every load, for no gain on the loopback.
        response.set_content_provider(
            size, type, [in](std::size_t offset, std::size_t length, httplib::DataSink& sink) {
                std::array<char, 64 * 1024> buffer;
                // Seeks to the offset the library asks for rather than assuming calls come in
                // sequence. A 150 KiB range is read and written as 64, 64 and 22 KiB.
                in->seekg(static_cast<std::streamoff>(offset));
                while (length > 0) {
                    const std::size_t want = std::min(length, buffer.size());
                    if (!in->read(buffer.data(), static_cast<std::streamsize>(want)) ||
                        !sink.write(buffer.data(), want)) {
                        return false;  // the file shrank, or the peer went away
                    }
                    length -= want;
                }
                return true;
            });
    }
};

// The pre-routing handler runs before any route, so nosniff is on every answer, the 405 included.
WebServer::WebServer() : impl_(std::make_unique<Impl>()) {
    httplib::Server& server = impl_->server;
    // A port in use stays taken: no SO_REUSEPORT, which would let two servers share it.
    server.set_socket_options([](socket_t socket) {
        const int on = 1;
        // SO_REUSEADDR lets a port still in TIME_WAIT from an earlier run be bound again.
        setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on);
    });
    server.set_pre_routing_handler(
        [](const httplib::Request& request, httplib::Response& response) {
            response.set_header("X-Content-Type-Options", "nosniff");
            if (request.method != "GET" && request.method != "HEAD") {
                response.set_header("Allow", "GET, HEAD");
                Answer(response, 405, "Method not allowed");
                return httplib::Server::HandlerResponse::Handled;
            }
            return httplib::Server::HandlerResponse::Unhandled;
        });
    // The regex ".*" matches every path. It captures `this`; the class cannot be copied or moved,
    // so the pointer stays valid for the server's life.
    server.Get(".*", [this](const httplib::Request& request, httplib::Response& response) {
        impl_->Serve(request, response);
    });
}

WebServer::~WebServer() {
    // Stops and joins before impl_ is destroyed, so the serving thread never outlives the server
    // it runs.
    Stop();
}

void WebServer::Mount(const std::string& prefix, const fs::path& folder) {
    std::lock_guard lock(impl_->mutex);
    impl_->mounts[prefix] = folder;
}

bool WebServer::Bind(int port, std::string& error) {
    httplib::Server& server = impl_->server;
    errno = 0;
    const int bound = port == 0 ? server.bind_to_any_port(kLoopback)
                                : (server.bind_to_port(kLoopback, port) ? port : -1);
    if (bound <= 0) {
        const int cause = errno;
        error = "cannot listen on " + std::string(kLoopback) + ":" +
                (port == 0 ? std::string("any port") : std::to_string(port)) +
                (cause != 0 ? ": " + std::generic_category().message(cause) : std::string());
        return false;
    }
    port_ = bound;
    return true;
}

std::string WebServer::Address() const {
    // Before a successful Bind, port_ is 0 and the address says ":0".
    return "http://" + std::string(kLoopback) + ":" + std::to_string(port_) + "/";
}

void WebServer::Start() {
    // Waits at most about two seconds (2000 × 1 ms) for the server to report running, then returns
    // either way.
    impl_->thread = std::thread([this] { impl_->server.listen_after_bind(); });
    // Stopping only takes effect once the server runs.
    for (int i = 0; i < 2000 && !impl_->server.is_running(); ++i) {
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
}

void WebServer::Stop() {
    // The thread is joinable only after Start and until the first Stop, so a second Stop, or one
    // without Start, does nothing.
    if (impl_->thread.joinable()) {
        impl_->server.stop();
        impl_->thread.join();
    }
}

}  // namespace plotvane
