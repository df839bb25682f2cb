// plotvane-cli serve and web as processes: the server listens on the loopback address alone,
// prints where, serves the folder and ends on Ctrl+C; web reports what it cannot do.
#include <gtest/gtest.h>
#include <httplib.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <fstream>
#include <regex>
#include <sstream>
#include <string>
#include <thread>

#include "tests/support/TempFolder.h"

namespace plotvane {
namespace {

using testing::TempFolder;

// The tool started with `args`, its stdout read through a pipe.
struct Child {
    // Forks the tool with its stdout on the write end of a pipe. The child closes the read end and
    // execs the binary at PLOTVANE_CLI_PATH with `args` after it. If exec fails it leaves through
    // _exit(127), so the forked copy runs none of the atexit handlers or stdio flushes it
    // inherited from the test. The parent closes its copy of the write end, so reads meet end of
    // file once the child is gone. If pipe fails, pid stays -1 and out stays null.
    explicit Child(const std::vector<std::string>& args) {
        int pipeEnds[2];
        if (pipe(pipeEnds) != 0) {
            return;
        }
        pid = fork();
        if (pid == 0) {
            dup2(pipeEnds[1], 1);
            close(pipeEnds[0]);
            std::vector<char*> argv{const_cast<char*>(PLOTVANE_CLI_PATH)};
            for (const std::string& arg : args) {
                argv.push_back(const_cast<char*>(arg.c_str()));
            }
            argv.push_back(nullptr);
            execv(argv[0], argv.data());
            _exit(127);
        }
        close(pipeEnds[1]);
        out = fdopen(pipeEnds[0], "r");
    }
    // Kills and reaps a child that WaitExit has not already reaped, so no running server or zombie
    // outlives the test, then closes the pipe.
    ~Child() {
        if (pid > 0 && !ended) {
            kill(pid, SIGKILL);
            waitpid(pid, nullptr, 0);
        }
        if (out != nullptr) {
            fclose(out);
        }
    }
    // Blocks until the child writes a whole line or closes stdout. It returns at most 511
    // characters with the newline kept, or an empty string at end of file or when there is no
    // pipe.
    std::string Line() const {
        char buffer[512] = {};
        return out != nullptr && fgets(buffer, sizeof buffer, out) != nullptr ? buffer : "";
    }
    // The exit status, or -1 when the process is still running after `seconds`.
    int WaitExit(int seconds) {
        // Polls every 10 ms, a hundred times for each second asked. A normal exit gives its code;
        // a death by signal gives 128 plus the signal, e.g. SIGKILL (9) gives 137, so a server
        // killed by SIGINT would report 130 rather than 0.
        for (int i = 0; i < seconds * 100; ++i) {
            int status = 0;
            if (waitpid(pid, &status, WNOHANG) == pid) {
                ended = true;
                return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        return -1;
    }

    pid_t pid = -1;
    FILE* out = nullptr;
    // Set once waitpid has reaped the child, after which the destructor must not signal that pid.
    bool ended = false;
};

// The local addresses (hex, as /proc/net/tcp* writes them) that listen on `port`.
std::vector<std::string> ListeningAddresses(int port) {
    std::vector<std::string> found;
    char wanted[8];
    // The tables write ports as four uppercase hex digits, e.g. port 8080 becomes 1F90.
    std::snprintf(wanted, sizeof wanted, "%04X", port);
    for (const char* table : {"/proc/net/tcp", "/proc/net/tcp6"}) {
        std::ifstream in(table);
        std::string line;
        std::getline(in, line);  // the heading
        while (std::getline(in, line)) {
            std::istringstream fields(line);
            std::string slot, local, remote, state;
            // Each row holds slot, local ADDR:PORT, remote and state, in that order; state 0A
            // marks a listening socket.
            fields >> slot >> local >> remote >> state;
            const auto colon = local.find(':');
            if (state == "0A" && colon != std::string::npos && local.substr(colon + 1) == wanted) {
                found.push_back(local.substr(0, colon));
            }
        }
    }
    return found;
}

TEST(ServeProcess, ListensOnLoopbackOnlyServesTheFolderAndEndsOnCtrlC) {
    TempFolder temp;
    temp.Write("index.html", "<p>chart</p>");
    // Port 0 lets the server pick a free port, which the test then reads back from its first line
    // of output.
    Child serve({"serve", temp.path.string(), "--port", "0"});
    const std::string line = serve.Line();
    std::smatch address;
    ASSERT_TRUE(std::regex_search(line, address, std::regex(R"(http://127\.0\.0\.1:(\d+)/)")))
        << line;
    const int port = std::stoi(address[1]);
    // Exactly one entry is expected: no IPv6 or all-addresses listener on this port.
    EXPECT_EQ(ListeningAddresses(port), std::vector<std::string>{"0100007F"});  // 127.0.0.1

    httplib::Client client("127.0.0.1", port);
    const auto page = client.Get("/");
    ASSERT_TRUE(page);
    EXPECT_EQ(page->body, "<p>chart</p>");

    // SIGINT is what Ctrl+C sends; an exit status of 0 shows that the server caught it and ended
    // by itself.
    kill(serve.pid, SIGINT);
    EXPECT_EQ(serve.WaitExit(10), 0);
}

TEST(ServeProcess, ReportsWhatItCannotDo) {
    TempFolder temp;
    Child missing({"serve", (temp.path / "nowhere").string()});
    EXPECT_EQ(missing.WaitExit(10), 3);  // input unreadable

    Child taken({"serve", temp.path.string(), "--port", "0"});
    std::smatch address;
    const std::string line = taken.Line();
    ASSERT_TRUE(std::regex_search(line, address, std::regex(R"(:(\d+)/)"))) << line;
    // The first server still holds its port while this one asks for the same port.
    Child second({"serve", temp.path.string(), "--port", address[1].str()});
    EXPECT_EQ(second.WaitExit(10), 5);  // the port is taken

    Child web({"web", (temp.path / "none.wrl").string(), "-o", (temp.path / "page").string()});
    EXPECT_EQ(web.WaitExit(10), 3);
}

}  // namespace
}  // namespace plotvane
