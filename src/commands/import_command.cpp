// The import command: the project file read (or a fresh project where there is none yet), the CSV file
// read into one table, the project written through a temporary file with the old one kept as FILE.BAK.
#include "commands/import_command.h"

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <ostream>
#include <string_view>

#include "commands/command_arguments.h"
#include "commands/export_command.h"
#include "commands/project_argument.h"
#include "export/table_import.h"
#include "storage/disk.h"

namespace rigbook {

namespace {

// Carries CSV text into one table of a project held in memory, and writes the project back once
// the import reports no problem. The words and options are settled first, then the starting
// project is read or made, then the CSV is read; a failure up to that point returns before the
// project file is touched. ImportCsv works on the project in place, which is why its outcome must
// be checked before the write. The path to write to is worked out last.
constexpr std::string_view kCommand = "import";
constexpr OptionSpec kOutput{"--output", "NEW.DAT", 'o', "write the project to NEW.DAT instead of FILE.DAT"};
constexpr OptionSpec kReplace{"--replace", "", '\0', "the table becomes exactly the rows given"};
constexpr OptionSpec kDelimiter{"--delimiter", ",|;|tab", '\0', "the field separator (a comma unless given)"};
constexpr std::array kOptions = {kOutput, kReplace, kDelimiter};
constexpr std::array<std::string_view, 3> kWords = {"FILE.DAT", "TABLE", "CSV-FILE"};

constexpr std::string_view kStandardInput = "-";
constexpr std::string_view kStandardInputName = "<stdin>";

// What is typed after --delimiter and the character it stands for; the two differ for the tab,
// which is typed as a word.
struct DelimiterWord {
    std::string_view word;
    char delimiter;
};
constexpr std::array<DelimiterWord, 3> kDelimiters = {{{",", ','}, {";", ';'}, {"tab", '\t'}}};

void WriteHelp(std::ostream& out) {
    out << "usage: rigbook import FILE.DAT TABLE CSV-FILE [--output NEW.DAT] [--replace] [--delimiter "
           ",|;|tab]\n"
           "\n"
           "Reads one table of the project in FILE.DAT back from CSV-FILE (\"-\" for standard input), as "
           "the\n"
           "export writes it: a header row naming the columns in any order, a row for each record. Every "
           "value\n"
           "is checked as the entry screens check a typed answer; one bad cell and nothing is written, and\n"
           "each problem is listed with its line and column. A FILE.DAT that does not exist starts from a\n"
           "new project. The result is written over FILE.DAT, or to NEW.DAT, keeping the old file as .BAK.\n"
           "\n"
           "Tables:\n";
    WriteTableHelp(out);
    out << "\nOptions:\n" << OptionsHelp(kOptions);
}

constexpr CommandFrame kFrame{kCommand, kWords, kOptions, &WriteHelp};

// Takes the characters straight from the stream buffer, so blanks and line ends are kept as they
// are. An empty stream gives an empty string, which is not the same as no text.
std::optional<std::string> ReadWhole(std::istream& in) {
    std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (in.bad()) return std::nullopt;
    return text;
}

// The table's text, or why it cannot be read (the system's words). A pipe or /dev/stdin is read as a file
// is, so that `rigbook import SHOW units <(...)` works as the shell's other tools do.
struct CsvRead {
    std::optional<std::string> text;
    std::string reason;
};

CsvRead ReadCsvArgument(const std::string& argument, CommandContext& context) {
    if (argument == kStandardInput) {
        std::optional<std::string> text = ReadWhole(context.in);
        return {text, text ? "" : std::strerror(EIO)};
    }
    // A directory can be opened for input on some systems and fail only when read, so it is turned
    // away first with a reason of its own. The error_code form does not throw; a path that is not
    // there gives false and is left to the open below.
    std::error_code error;
    if (std::filesystem::is_directory(argument, error)) return {std::nullopt, std::strerror(EISDIR)};
    // Cleared so that an errno left by an earlier call is not given as the reason the open failed;
    // where the open sets none, ENOENT stands in.
    errno = 0;
    // Binary keeps CR LF as the file has it on platforms that translate line ends.
    std::ifstream in(argument, std::ios::binary);
    if (!in.is_open()) return {std::nullopt, std::strerror(errno != 0 ? errno : ENOENT)};
    std::optional<std::string> text = ReadWhole(in);
    return {text, text ? "" : std::strerror(EIO)};
}

// The project the rows go into: the file's, or a fresh program's when there is no file yet.
std::optional<Project> StartingProject(std::string_view argument, CommandContext& context) {
    // A missing file is no error here: it starts a project dated today, and ResultPath later makes
    // a path for it from the same word.
    if (!ShowFilePath(argument)) return NewProject(context.clock.Today());
    return ReadProjectArgument(argument, context);
}

// Where the result goes: the output named, else the project file found, else a new one of the name given.
std::filesystem::path ResultPath(std::string_view argument, const std::optional<std::string>& output) {
    // An --output path is taken as typed, without the search that the project word goes through.
    if (output) return *output;
    if (std::optional<std::filesystem::path> found = ShowFilePath(argument)) return *found;
    const ShowFileName name = SplitShowFileName(argument);
    return ProjectFilePath(name.prefix, name.name);
}

}  // namespace

int RunImportCommand(std::span<const std::string> argument_list, CommandContext& context) {
    const CommandStart start = StartCommand(argument_list, kFrame, context);
    if (start.status) return *start.status;
    const CommandArguments& arguments = start.arguments;
    const std::string& project_argument = arguments.words[0];
    const std::string& csv_argument = arguments.words[2];
    const CsvTableEntry* table = TableArgument(arguments.words[1], kCommand, context);
    if (table == nullptr) return kExitUsage;

    ImportOptions options;
    options.replace = arguments.Has(kReplace.name);
    // The word must match a table entry in full, so "tab" is taken and ",," is refused. Without
    // the option, options.delimiter keeps the default of ImportOptions.
    if (std::optional<std::string> word = arguments.Value(kDelimiter.name)) {
        auto delimiter = std::find_if(kDelimiters.begin(), kDelimiters.end(),
                                      [&](const DelimiterWord& d) { return d.word == *word; });
        if (delimiter == kDelimiters.end()) {
            return UsageError(context, kCommand, "unknown delimiter '" + *word + "' (delimiters: , ; tab)");
        }
        options.delimiter = delimiter->delimiter;
    }

    std::optional<Project> project = StartingProject(project_argument, context);
    if (!project) return kExitRefused;
    const CsvRead read = ReadCsvArgument(csv_argument, context);
    // Tests whether there is a text, not its length, so an empty CSV file goes on to ImportCsv.
    if (!read.text) {
        context.err << "rigbook: cannot read " << csv_argument << ": " << read.reason << '\n';
        return kExitRefused;
    }
    const std::optional<std::string>& csv = read.text;

    const ImportOutcome outcome = ImportCsv(*project, table->table, *csv, options);
    // Whatever the import did to the project in memory is dropped by this return, before the file
    // is touched.
    if (!outcome.problems.empty()) {
        context.err << ImportProblemList(csv_argument == kStandardInput ? kStandardInputName : csv_argument,
                                         outcome.problems);
        return kExitRefused;
    }
    const std::filesystem::path path = ResultPath(project_argument, arguments.Value(kOutput.name));
    // The backup path comes from the path being written, so with --output it is the old NEW.DAT
    // that is kept, not FILE.DAT.
    const WriteResult written = ReplaceFileKeepingBackup(
        path, BackupPath(path), [&project](std::ostream& out) { return WriteProjectFile(*project, out); });
    if (!written) {
        context.err << "rigbook: cannot write " << path.string() << ": " << std::strerror(written.error)
                    << '\n';
        return kExitRefused;
    }
    context.err << ImportSummary(table->table, outcome, options.replace) << '\n';
    return kExitDone;
}

}  // namespace rigbook
