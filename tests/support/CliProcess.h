// plotvane-cli run as a child process, its home and settings folder inside a scratch folder, so
// a run sees only the preferences the test put there.
#pragma once

#include <fcntl.h>
#include <stdlib.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace plotvane::testing {

struct CliOutcome {
    int status = -1;
    std::string out;
    std::string err;
};

// Runs the tool at `program` with `args`, in the folder `cwd` when one is given; HOME is `home`
// and XDG_CONFIG_HOME is `home`.config, stdout and stderr go through files in `home`.
inline CliOutcome RunCli(const std::string& program, const std::string& home,
                         const std::vector<std::string>& args, const std::string& cwd = "") {
    const std::string outPath = home + "stdout.txt";
    const std::string errPath = home + "stderr.txt";
    const pid_t child = fork();
    if (child == 0) {
        const int out = open(outPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        const int err = open(errPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        dup2(out, 1);
        dup2(err, 2);
        setenv("HOME", home.c_str(), 1);
        setenv("XDG_CONFIG_HOME", (home + ".config").c_str(), 1);
        if (!cwd.empty() && chdir(cwd.c_str()) != 0) {
            _exit(126);
        }
        std::vector<char*> argv{const_cast<char*>(program.c_str())};
        for (const std::string& a : args) {
            argv.push_back(const_cast<char*>(a.c_str()));
        }
        argv.push_back(nullptr);
        execv(program.c_str(), argv.data());
        _exit(127);
    }
    int status = 0;
    waitpid(child, &status, 0);
    const auto read = [](const std::string& path) {
        std::ifstream in(path, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    };
    return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, read(outPath), read(errPath)};
}

}  // namespace plotvane::testing
