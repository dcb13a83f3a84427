// `rigbook [--printer COMMAND] [--pdf [--paper letter|a4]] [SHOW.DAT]`: what the program's own options ask
// for before the screens start, read by the same argument parser as the shell commands.
#pragma once

#include <optional>
#include <span>
#include <string>

#include "commands/command_context.h"
#include "model/project.h"
#include "pdf/page_layout.h"

namespace rigbook {

struct ProgramStart {
    // Set when the program ends at once with it: after the help or the version, a wrong command line, or a
    // SHOW.DAT that cannot be read.
    std::optional<int> status;
    std::string printer_command;  // empty: each print-out to the next free PRINTnnn.TXT
    std::optional<Paper> pdf;     // with --pdf: each print-out a PDF on this paper (PRINTnnn.PDF)
    std::string show_file;        // the SHOW.DAT argument as given; empty when none was named
    Project project;              // a new project dated today, or the SHOW.DAT read
};

ProgramStart StartProgram(std::span<const std::string> arguments, CommandContext& context);

}  // namespace rigbook
