// The checks of the fuzz targets.
#include "fuzz/fuzz_checks.h"

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <optional>
#include <sstream>
#include <vector>

#include "commands/command_line.h"
#include "commands/exit_status.h"
#include "commands/project_argument.h"
#include "export/csv.h"
#include "fixtures/project_fixtures.h"
#include "fuzz/command_line_bytes.h"
#include "fuzz/session_script.h"
#include "model/project.h"
#include "platform/clock.h"
#include "platform/printer.h"
#include "platform/scripted_console.h"
#include "program.h"
#include "storage/disk.h"
#include "storage/project_file.h"
#include "storage/project_files.h"
#include "ui/input.h"
#include "ui/session.h"

namespace rigbook::fuzz {

namespace fs = std::filesystem;

namespace {

// Runs one input through the project reader, a whole session or a command line, and returns the
// first problem found as text. The two reader checks work in memory alone. The session and the
// command line each start from FreshDirectory, which seeds SHOW.DAT, and afterwards look for stray
// files and read projects back from disk. Report turns a problem into an abort. The command line
// check moves the whole process into its directory while it runs, so nothing else in the process
// may rely on relative paths meanwhile.
constexpr const char* kBaseName = "base";
constexpr const char* kSeedFile = "SHOW.DAT";
constexpr const char* kSeedCsv = "UNITS.CSV";

// FieldsProblem calls this first because it loops up to the counts: one above its table would make
// it index past the end.
std::string CountsProblem(const Project& project) {
    if (project.circuit_count < 0 || project.circuit_count > Project::kCircuits || project.dimmer_count < 0 ||
        project.dimmer_count > Project::kDimmers || project.unit_count < 0 ||
        project.unit_count > Project::kUnits) {
        return "counts outside their tables";
    }
    return "";
}

bool Fits(const std::string& text, int longest) {
    return text.size() <= static_cast<size_t>(longest);
}

// Records count from 1. Circuits, units and dimmers are checked up to their counts; the other
// tables are checked whole.
std::string FieldsProblem(const Project& project) {
    if (std::string counts = CountsProblem(project); !counts.empty()) return counts;
    for (int c = 1; c <= project.circuit_count; ++c) {
        int position = project.circuits[c].position;
        if (position < 0 || position > Project::kPositions)
            return "circuit " + std::to_string(c) + " position";
    }
    for (int u = 1; u <= project.unit_count; ++u) {
        const Unit& unit = project.units[u];
        // Zero passes in every field here. The upper bounds are table sizes, not counts, so a unit
        // may name a circuit above circuit_count. The hanging method is an index from 0 into the
        // names, hence >= where the others have >.
        if (unit.position < 0 || unit.position > Project::kPositions || unit.instrument_type < 0 ||
            unit.instrument_type > Project::kInstrumentTypes || unit.hanging_method < 0 ||
            unit.hanging_method >= static_cast<int>(kHangingMethodNames.size()) || unit.circuit < 0 ||
            unit.circuit > Project::kCircuits || unit.dimmer < 0 || unit.dimmer > Project::kDimmers ||
            unit.twofer < 0 || unit.twofer > Project::kUnits || unit.focus_area < 0 ||
            unit.focus_area > Project::kFocusAreas || unit.comment < 0 || unit.comment > Project::kComments) {
            return "unit " + std::to_string(u) + " holds a record number outside its table";
        }
    }
    for (int p = 1; p <= Project::kPositions; ++p)
        if (!Fits(project.positions[p].name, Position::kNameLength)) return "position name too long";
    for (int d = 1; d <= project.dimmer_count; ++d)
        if (!Fits(project.dimmers[d].name, Dimmer::kNameLength)) return "dimmer name too long";
    for (int t = 1; t <= Project::kInstrumentTypes; ++t)
        if (!Fits(project.instrument_types[t].name, InstrumentType::kNameLength))
            return "instrument name too long";
    for (int f = 1; f <= Project::kFocusAreas; ++f)
        if (!Fits(project.focus_areas[f].name, FocusArea::kNameLength)) return "focus name too long";
    for (int c = 1; c <= Project::kComments; ++c)
        if (!Fits(project.comments[c], Project::kCommentLength)) return "comment too long";
    return "";
}

// A project unlike a new one in every table, to read files over.
const Project& FullMemory() {
    // Built on the first call and kept, so that later inputs do not pay for it again.
    static const Project full = testing::LargestProject();
    return full;
}

std::string ReadWhole(const fs::path& path) {
    // Binary, so that line ends reach the reader as they are on disk. A file that cannot be opened
    // gives an empty string.
    std::ifstream in(path, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

bool IsProjectFileName(const fs::path& path) {
    std::string extension = path.extension().string();
    // Names that differ only in case are treated alike. The cast matters: toupper is undefined for
    // a negative char.
    for (char& c : extension) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return extension == kProjectFileExtension;
}

// Empties `scratch` and makes the run's directory in it, holding the small show as SHOW.DAT; its path, or an
// empty one when it cannot be made.
fs::path FreshDirectory(const fs::path& scratch) {
    std::error_code error;
    for (const auto& entry : fs::directory_iterator(scratch, error)) fs::remove_all(entry.path(), error);
    const fs::path base = scratch / kBaseName;
    // Makes one level only, so a missing `scratch` is an error here and gives the empty path that
    // callers test for.
    fs::create_directory(base, error);
    if (error) return {};
    // The stream is a temporary, closed at the end of the statement, so the file is complete
    // before the run starts.
    std::ofstream(base / kSeedFile, std::ios::binary) << ProjectFileText(testing::SmallProject());
    return base;
}

// A file the run left in `scratch` beside its own directory.
std::string OutsideProblem(const fs::path& scratch) {
    std::error_code error;
    for (const auto& entry : fs::directory_iterator(scratch, error)) {
        if (entry.path().filename() != kBaseName)
            return "a file outside the run's directory: " + entry.path().string();
    }
    return "";
}

// An argument that could name a file outside the run's directory: one holding "..", or a "/" anywhere but
// between two digits. A scale such as "1/2" (or "-o1/2", a path below the directory) stays; a path from the
// root cannot, since the "/" at its start follows no digit (there is no digit among the short options).
bool LeavesDirectory(std::string_view argument) {
    if (argument.find("..") != std::string_view::npos) return true;
    auto digit = [](char c) { return c >= '0' && c <= '9'; };
    for (size_t at = argument.find('/'); at != std::string_view::npos; at = argument.find('/', at + 1)) {
        // The end tests come first, since they keep the neighbour lookups in range. In "-o1/2" the
        // slash has 1 and 2 beside it and passes; "1//2" fails at its first slash, as the next
        // character is no digit.
        if (at == 0 || at + 1 == argument.size() || !digit(argument[at - 1]) || !digit(argument[at + 1]))
            return true;
    }
    return false;
}

}  // namespace

std::string CheckFileRead(std::string_view bytes) {
    const Project fresh = NewProject("");
    // The same bytes are read over an empty project and over a full one, so a field the reader
    // forgets to set shows up as a difference.
    ProjectFileRead over_fresh = ReadProjectFileText(bytes, fresh);
    ProjectFileRead over_full = ReadProjectFileText(bytes, FullMemory());
    if (over_fresh.project.has_value() != over_full.project.has_value())
        return "accepted over one project and refused over another";
    // Both reads agree on acceptance by now, so testing one is enough before either project is
    // used.
    if (!over_fresh.project) {
        if (over_fresh.refusal.empty()) return "refused without a reason";
        if (over_fresh.refusal != over_full.refusal) return "the reason depends on memory";
        return "";
    }
    if (!over_fresh.refusal.empty()) return "accepted with a reason";
    if (std::string problem = FieldsProblem(*over_fresh.project); !problem.empty()) return problem;
    Project full_read = *over_full.project;
    // Title and date are taken from the other read, which leaves them out of the comparison.
    // SetReservedRecords runs on both projects, so whatever it sets cannot differ either.
    full_read.title = over_fresh.project->title;
    full_read.date = over_fresh.project->date;
    SetReservedRecords(full_read);
    Project fresh_read = *over_fresh.project;
    SetReservedRecords(fresh_read);
    if (!(fresh_read == full_read)) return "what the file means depends on what memory held";
    return "";
}

std::string CheckRoundTrip(std::string_view bytes) {
    const Project fresh = NewProject("");
    ProjectFileRead first = ReadProjectFileText(bytes, fresh);
    if (!first.project) return "";
    // The input is not compared with the written text, since the reader may accept bytes the
    // writer would put differently. Only the writer's own text must come back unchanged.
    std::string written = ProjectFileText(*first.project);
    ProjectFileRead second = ReadProjectFileText(written, fresh);
    if (!second.project) return "the writer's text is refused: " + second.refusal;
    if (!(*second.project == *first.project)) return "the project changed on the way round";
    if (ProjectFileText(*second.project) != written) return "the bytes changed on the way round";
    return "";
}

std::string RunFuzzedSession(std::string_view bytes, const fs::path& scratch) {
    std::error_code error;
    const fs::path base = FreshDirectory(scratch);
    if (base.empty()) return "cannot make the session's directory";

    // The session starts with a new project; the script has to open SHOW.DAT through the menu if
    // it wants it.
    Project project = NewProject(kFuzzDate);
    ScriptedConsole console;
    for (const ScriptedConsole::Step& step : DecodeScript(bytes)) console.Add(step);
    Input input(console);
    FilePrinter printer(base.string());
    ProjectFiles files(base);
    files.MarkSaved(project);
    Session session{project, input, printer, &files};
    // ScriptEnded unwinds out of RunProgram wherever the script runs dry. The project is declared
    // outside the block so that it can still be checked; any other exception passes through to the
    // caller.
    try {
        RunProgram(session);
    } catch (const ScriptEnded&) {
        // The usual end: the user stopped typing.
    }

    if (std::string counts = CountsProblem(project); !counts.empty()) return counts;
    if (std::string outside = OutsideProblem(scratch); !outside.empty()) return outside;
    // Goes below the top level too, as a script can name other directories, and takes in the
    // seeded SHOW.DAT.
    for (const auto& entry : fs::recursive_directory_iterator(base, error)) {
        if (!entry.is_regular_file() || !IsProjectFileName(entry.path())) continue;
        ProjectFileRead read = ReadProjectFileText(ReadWhole(entry.path()), NewProject(""));
        if (!read.project) return entry.path().filename().string() + " does not read back: " + read.refusal;
    }
    return "";
}

std::string RunFuzzedCommandLine(std::string_view bytes, const fs::path& scratch) {
    const std::vector<std::string> arguments = SplitCommandLine(bytes);
    // Tested before FreshDirectory, so a line that is not run leaves the disk untouched.
    if (std::any_of(arguments.begin(), arguments.end(), LeavesDirectory)) return "";
    const fs::path base = FreshDirectory(scratch);
    if (base.empty()) return "cannot make the command's directory";
    // The same table serves as UNITS.CSV and as standard input, so an import from either reads the
    // same rows.
    const std::string units = UnitsCsv(testing::SmallProject());
    std::ofstream(base / kSeedCsv, std::ios::binary) << units;

    std::istringstream in(units);
    std::ostringstream out;
    std::ostringstream err;
    const FixedClock clock(kFuzzDate);
    CommandContext context{out, err, clock, in};
    std::error_code error;
    const fs::path start = fs::current_path(error);
    fs::current_path(base, error);
    if (error) return "cannot enter the command's directory";
    const std::optional<int> status = RunCommandLine(arguments, context);
    // Goes back before the checks below, because `scratch` and `base` may be relative paths.
    fs::current_path(start, error);

    // Without a status there is no exit code to judge, but the directory and the show are still
    // checked.
    if (status) {
        if (*status != kExitDone && *status != kExitRefused && *status != kExitUsage)
            return "status " + std::to_string(*status);
        if (*status != kExitDone && err.str().empty())
            return "status " + std::to_string(*status) + " without a reason on standard error";
    }
    if (std::string outside = OutsideProblem(scratch); !outside.empty()) return outside;
    // The stem drops the extension, so the show is looked up as SHOW, the way a user types it. The
    // command may have rewritten the file.
    const std::string show = (base / fs::path(kSeedFile).stem()).string();
    ProjectFileRead read = ReadProjectArgument(show, NewProject(kFuzzDate));
    if (!read.project) return "the show no longer reads: " + read.refusal;
    return "";
}

void Report(std::string_view target, const std::string& problem) {
    if (problem.empty()) return;
    // A string_view need not end in a NUL, so its length goes along as the precision, which printf
    // takes as an int.
    std::fprintf(stderr, "%.*s: %s\n", static_cast<int>(target.size()), target.data(), problem.c_str());
    std::abort();
}

}  // namespace rigbook::fuzz
