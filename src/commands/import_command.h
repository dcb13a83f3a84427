// `rigbook import FILE.DAT TABLE CSV-FILE [--output NEW.DAT] [--replace] [--delimiter ,|;|tab]`: one table
// of a project read back from CSV, every cell checked as the entry screens check a typed answer, and the
// project written only when all of it is right.
#pragma once

#include <span>
#include <string>

#include "commands/command_context.h"

namespace rigbook {

int RunImportCommand(std::span<const std::string> arguments, CommandContext& context);

}  // namespace rigbook
