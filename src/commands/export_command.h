// `rigbook export FILE.DAT TABLE [--output PATH]`: one table of a project file as CSV, for spreadsheets.
#pragma once

#include <iosfwd>
#include <span>
#include <string>
#include <string_view>

#include "commands/command_context.h"
#include "export/csv_tables.h"

namespace rigbook {

int RunExportCommand(std::span<const std::string> arguments, CommandContext& context);

// The table a word names; nothing, after a usage error that names the tables, for a word that names none.
const CsvTableEntry* TableArgument(std::string_view word, std::string_view command, CommandContext& context);

// The list of tables for a command's help: a line each, the word and what the table holds.
void WriteTableHelp(std::ostream& out);

}  // namespace rigbook
