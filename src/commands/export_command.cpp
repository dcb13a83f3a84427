// The export command: the tables by word, each written by its CSV function.
#include "commands/export_command.h"

#include <algorithm>
#include <array>
#include <ostream>
#include <string_view>

#include "commands/command_arguments.h"
#include "export/csv.h"

namespace rigbook {

namespace {

constexpr std::array kOptions = {kOutputOption};
constexpr std::array<std::string_view, 2> kWords = {"FILE.DAT", "TABLE"};

struct ExportTable {
    std::string_view word;
    std::string (*csv)(const Project& project);
    std::string_view contents;  // for the help
};

constexpr std::array kTables = {
    ExportTable{"units", &UnitsCsv, "the units on a position: place, patch, focus, colour and comment"},
    ExportTable{"positions", &PositionsCsv, "the positions in use"},
    ExportTable{"circuits", &CircuitsCsv, "the circuits placed on a position, with their loads"},
    ExportTable{"dimmers", &DimmersCsv, "every dimmer with its load, patched circuits and status"},
    ExportTable{"instruments", &InstrumentsCsv, "the instrument types with in use, available and rental"},
};

std::string TableList() {
    return CommaList(kTables, [](const ExportTable& table) { return table.word; });
}

constexpr std::string_view kCommand = "export";

void WriteHelp(std::ostream& out) {
    out << "usage: rigbook export FILE.DAT TABLE [--output PATH]\n"
           "\n"
           "Writes one table of the project in FILE.DAT as CSV (a header row, commas, double quotes around\n"
           "fields that need them, CR LF line ends) to standard output, or to PATH.\n"
           "\n"
           "Tables:\n";
    for (const ExportTable& table : kTables) out << HelpLine(table.word, table.contents);
    out << "\nOptions:\n" << OptionsHelp(kOptions);
}

constexpr CommandFrame kFrame{kCommand, kWords, kOptions, &WriteHelp};

}  // namespace

int RunExportCommand(std::span<const std::string> argument_list, CommandContext& context) {
    const CommandStart start = StartCommand(argument_list, kFrame, context);
    if (start.status) return *start.status;
    const CommandArguments& arguments = start.arguments;
    auto table = std::find_if(kTables.begin(), kTables.end(),
                              [&](const ExportTable& t) { return t.word == arguments.words[1]; });
    if (table == kTables.end()) {
        return UsageError(context, kCommand,
                          "unknown table '" + arguments.words[1] + "' (tables: " + TableList() + ")");
    }
    std::optional<Project> project = ReadCommandProject(start, context);
    if (!project) return kExitRefused;
    return WriteOutput(table->csv(*project), arguments.Value(kOutputOption.name), arguments.words[0],
                       context);
}

}  // namespace rigbook
