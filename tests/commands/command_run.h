// Running a command line for a test: in this process as main runs it before the terminal, dated as the
// scripted session is, or as the real binary in a directory, with what it wrote to each stream and its
// status.
#pragma once

#include <filesystem>
#include <optional>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "commands/command_line.h"
#include "commands/program_start.h"
#include "support/disk_fixtures.h"
#include "support/scripted_session.h"
#include "support/shell_output.h"

namespace rigbook::testing {

struct CommandRun {
    std::optional<int> status;  // none: the screens would start
    std::string out;
    std::string err;
    std::string printer_command;  // the screens' printer command, when they would start
};

// Runs a command line as main does before the terminal: a command by its word, or else the program's own
// options and SHOW.DAT. The command reads `input` where a file argument is "-".
inline CommandRun RunCommand(const std::vector<std::string>& arguments, const std::string& input = "") {
    FixedClock clock{std::string(kTestDate)};
    std::ostringstream out;
    std::ostringstream err;
    std::istringstream in(input);
    CommandContext context{out, err, clock, in};
    CommandRun run;
    run.status = RunCommandLine(arguments, context);
    if (!run.status) {
        ProgramStart start = StartProgram(arguments, context);
        run.status = start.status;
        run.printer_command = start.printer_command;
    }
    run.out = out.str();
    run.err = err.str();
    return run;
}

// Runs a shell command line: what it wrote to standard output and its status (standard error is left as it
// goes).
inline CommandRun RunShell(const std::string& command) {
    ShellOutput shell = RunShellCommand(command);
    CommandRun run;
    run.out = std::move(shell.out);
    if (shell.status >= 0) run.status = shell.status;
    return run;
}

// Runs build/rigbook with the arguments (a shell word list) in the directory, reading nothing.
inline CommandRun RunBinary(const std::filesystem::path& directory, const std::string& arguments) {
    const std::filesystem::path err_file = directory / "stderr.txt";
    std::string command = "cd '" + directory.string() + "' && '" + RIGBOOK_BINARY + "' " + arguments +
                          " </dev/null 2>'" + err_file.string() + "'";
    CommandRun run = RunShell(command);
    run.err = ReadText(err_file);
    std::filesystem::remove(err_file);
    return run;
}

}  // namespace rigbook::testing
