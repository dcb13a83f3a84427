// A shell command line run for a test: what it wrote to its standard output and how it ended. Its standard
// error goes where the command line sends it (add " 2>&1" or " 2>/dev/null" to choose).
#pragma once

#include <sys/wait.h>

#include <cstdio>
#include <string>

namespace rigbook::testing {

struct ShellOutput {
    std::string out;
    int status = -1;  // its exit status; -1 when it could not be started or did not exit by itself
};

inline ShellOutput RunShellCommand(const std::string& command) {
    ShellOutput run;
    FILE* pipe = popen(command.c_str(), "r");
    if (pipe == nullptr) return run;
    char buffer[4096];
    size_t got;
    while ((got = std::fread(buffer, 1, sizeof buffer, pipe)) > 0) run.out.append(buffer, got);
    const int status = pclose(pipe);
    if (status != -1 && WIFEXITED(status)) run.status = WEXITSTATUS(status);
    return run;
}

}  // namespace rigbook::testing
