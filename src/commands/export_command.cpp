// The export command: a table by its word, written by its CSV function.
#include "commands/export_command.h"

#include <array>
#include <ostream>
#include <string_view>

#include "commands/command_arguments.h"
#include "export/csv_tables.h"

namespace rigbook {

namespace {

// Settles the command line first and touches the project afterwards: StartCommand parses against
// the frame, TableArgument turns the second word into a table entry, and the project is read once
// both have passed. The entry's csv function then makes the text, so the run holds no code for a
// particular table. The table lookup and the help list stand outside the unnamed namespace because
// the import command uses them too.
constexpr std::array kOptions = {kOutputOption};
constexpr std::array<std::string_view, 2> kWords = {"FILE.DAT", "TABLE"};

constexpr std::string_view kCommand = "export";

void WriteHelp(std::ostream& out) {
    out << "usage: rigbook export FILE.DAT TABLE [--output PATH]\n"
           "\n"
           "Writes one table of the project in FILE.DAT as CSV (a header row, commas, double quotes around\n"
           "fields that need them, CR LF line ends) to standard output, or to PATH.\n"
           "\n"
           "Tables:\n";
    WriteTableHelp(out);
    out << "\nOptions:\n" << OptionsHelp(kOptions);
}

constexpr CommandFrame kFrame{kCommand, kWords, kOptions, &WriteHelp};

}  // namespace

// A null result means the usage error is already written, under the name in command; the caller
// has just to return kExitUsage.
const CsvTableEntry* TableArgument(std::string_view word, std::string_view command, CommandContext& context) {
    const CsvTableEntry* table = FindCsvTable(word);
    if (table == nullptr) {
        UsageError(context, command,
                   "unknown table '" + std::string(word) + "' (tables: " + CsvTableList() + ")");
    }
    return table;
}

void WriteTableHelp(std::ostream& out) {
    for (const CsvTableEntry& table : kCsvTables) out << HelpLine(table.word, table.contents);
}

int RunExportCommand(std::span<const std::string> argument_list, CommandContext& context) {
    const CommandStart start = StartCommand(argument_list, kFrame, context);
    // A status means the command has already ended, so the arguments are used only past this line.
    if (start.status) return *start.status;
    const CommandArguments& arguments = start.arguments;
    const CsvTableEntry* table = TableArgument(arguments.words[1], kCommand, context);
    if (table == nullptr) return kExitUsage;
    std::optional<Project> project = ReadCommandProject(start, context);
    if (!project) return kExitRefused;
    return WriteOutput(table->csv(*project), arguments.Value(kOutputOption.name), arguments.words[0],
                       context);
}

}  // namespace rigbook
