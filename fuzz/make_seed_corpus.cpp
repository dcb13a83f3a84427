// Writes the seed corpus of the fuzz targets: project files made by rigbook's own writer (the largest
// project included), session scripts that visit every main-menu choice, and command lines of every command.
// Run it from the top of the repository after a change to the file format or the script's byte code:
//     build-test/rigbook_seed_corpus fuzz/corpus
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <utility>
#include <vector>

#include "fixtures/project_builder.h"
#include "fixtures/project_fixtures.h"
#include "fuzz/command_line_bytes.h"
#include "fuzz/session_script.h"
#include "model/project.h"
#include "storage/project_file.h"

namespace {

using rigbook::fuzz::ScriptBytes;
namespace fs = std::filesystem;

// Every record number at the top of its table, and texts at their longest.
rigbook::Project EdgesProject() {
    // Builds three lists of named seeds, and main writes each into its own directory below the
    // corpus: project_file, session and command_line. Projects pass through ProjectFileText,
    // scripts through ScriptBytes and command lines through CommandLineBytes, so the seeds must be
    // written anew when one of those encodings changes. Scripts and command lines count on the
    // SHOW.DAT and UNITS.CSV that the fuzz checks put in the run's directory. A name becomes a
    // file name, so it must be unique within its list; a file whose seed has been dropped from a
    // list stays on disk.
    rigbook::testing::ProjectBuilder project("");
    // The texts fill their fields exactly, and -32768 and 32767 are the ends of a signed 16-bit
    // number.
    project.Position(50, {.name = std::string(rigbook::Position::kNameLength, 'P'),
                          .length = 1,
                          .height = -32768,
                          .to_centerline = 32767,
                          .to_plaster = -1});
    project.Circuit(3, {.position = 50, .location = -32768, .offset = 32767});
    project.Dimmer(2, {.name = std::string(rigbook::Dimmer::kNameLength, 'D'), .capacity = 32767});
    project.Comment(50, std::string(rigbook::Project::kCommentLength, 'C'));
    // Circuit 600 and dimmer 500 lie beyond circuit 3 and dimmer 2, the highest this project
    // fills. FieldsProblem bounds a reference by the size of the table, so these still pass.
    project.Unit(2, {.position = 50,
                     .instrument_type = 50,
                     .location = -32768,
                     .hanging_method = 9,
                     .circuit = 600,
                     .cable_run = 1000,
                     .dimmer = 500,
                     .twofer = 1000,
                     .focus_area = 50,
                     .color = 32767,
                     .comment = 50,
                     .spare = -1});
    return project.Build();
}

// Names holding markup, separators and quotes, and a character beyond ASCII: what the plot and the CSV
// escape.
rigbook::Project MarkupProject() {
    rigbook::testing::ProjectBuilder project("");
    project.Position(1, {.name = "<BOOM> & \"SL\"", .length = 12, .height = 80, .to_centerline = 20});
    project.Dimmer(1, {.name = "D1;'A'", .capacity = 2400});
    // The two escaped bytes are an E with an acute accent in UTF-8. A hex escape runs on through
    // every hex digit, so it ends here only because T is not one. XML does not allow "]]>" to
    // stand unescaped in text.
    project.InstrumentType(1, {.name = "\xc3\x89TOILE ]]>", .wattage = 575, .stock = 2, .frame_size = 1});
    // Text that already looks escaped: in XML it must come out as "&amp;amp;" to read back as the
    // same name.
    project.FocusArea(1, {.name = "&amp;", .height = 6, .off_center = -4, .up_down = 2});
    // A comma and quotes in one field: the usual CSV quoting gives "CUT, ""TOP""" with the outer
    // quotes included.
    project.Comment(1, "CUT, \"TOP\"");
    project.Circuit(1, {.position = 1, .location = 30});
    project.Unit(1, {.position = 1,
                     .instrument_type = 1,
                     .location = 30,
                     .circuit = 1,
                     .dimmer = 1,
                     .focus_area = 1,
                     .comment = 1});
    return project.Build();
}

// The largest project cut down to its first records: every table in use, small enough for the shell output
// target to run every print-out of it.
rigbook::Project CutDownProject() {
    rigbook::Project project = rigbook::testing::LargestProject();
    // Only the counts go down. Records past them stay in the arrays, and one of the 60 units may
    // still refer to a circuit above 40. The shell output fuzzer takes at most 24 * 1024 bytes, so
    // higher counts here could push the seed over that limit.
    project.unit_count = 60;
    project.circuit_count = 40;
    project.dimmer_count = 30;
    return project;
}

std::vector<std::pair<std::string, std::string>> ProjectFiles() {
    // Every seed is text from the writer itself. The round trip check stops at once on a file the
    // reader refuses, so seeds must be accepted to reach the rest of it.
    return {
        {"empty", rigbook::ProjectFileText(rigbook::NewProject(""))},
        {"small", rigbook::ProjectFileText(rigbook::testing::SmallProject())},
        {"largest", rigbook::ProjectFileText(rigbook::testing::LargestProject())},
        {"edges", rigbook::ProjectFileText(EdgesProject())},
        {"cut down", rigbook::ProjectFileText(CutDownProject())},
        {"markup", rigbook::ProjectFileText(MarkupProject())},
    };
}

// A script that starts by reading a show through main menu choice 7, as a designer opens one.
ScriptBytes ReadingShow(const char* name) {
    ScriptBytes script;
    // The steps answer the session's questions strictly in order. A question added or dropped on
    // this path shifts every later answer, in all the scripts that begin here.
    script.Choice(7).Yes().Yes().Choice(1).Yes().Name(name);
    return script;
}

std::vector<std::pair<std::string, std::string>> Sessions() {
    // A script need not come to a proper end: when its steps run out the session stops with
    // ScriptEnded, which the check takes as normal. When the menus change, a script still runs but
    // may no longer reach the screen it is named for.
    std::vector<std::pair<std::string, std::string>> sessions;
    // Most scripts are temporaries made by a chain of calls and gone after the statement, so their
    // bytes are stored at once.
    auto add = [&sessions](std::string name, const ScriptBytes& script) {
        sessions.emplace_back(std::move(name), script.bytes());
    };
    add("positions", ScriptBytes()
                         .Choice(1)
                         .Yes()
                         .Text("1ST ELEC")
                         .Number(40)
                         .Number(18)
                         .Choice(4)
                         .Number(20)
                         .Choice(8)
                         .Number(3)
                         .Choice(2)
                         .SoftKey(1)
                         .SoftKey(2)
                         .Number(7)
                         .SoftKey(9));
    add("circuits",
        ScriptBytes().Choice(2).Number(1).Number(-55).Number(3).SoftKey(1).SoftKey(5).SoftKey(3).SoftKey(9));
    add("dimmers", ScriptBytes().Choice(3).Text("D1").Number(2400).SoftKey(1).SoftKey(7).Yes().SoftKey(9));
    add("instruments",
        ScriptBytes().Choice(4).Yes().Text("6X9 ERS").Number(1000).Number(12).Number(1).SoftKey(1).SoftKey(
            9));
    add("focus areas",
        ScriptBytes().Choice(5).Text("DSC").Number(6).Choice(5).Number(10).Choice(2).SoftKey(9));
    add("design", ReadingShow("SHOW")
                      .Choice(6)
                      .Number(1)
                      .Number(1)
                      .Number(1)
                      .Number(-55)
                      .Number(0)
                      .Number(1)
                      .Number(1)
                      .SoftKey(1)
                      .SoftKey(1)
                      .Number(2)
                      .SoftKey(5)
                      .SoftKey(9));
    // Saves once under the name NEW, then gives a path ending in a backslash, which the literal
    // has to double.
    add("save", ScriptBytes()
                    .Choice(1)
                    .Yes()
                    .Text("FOH")
                    .Number(30)
                    .SoftKey(9)
                    .Choice(7)
                    .Yes()
                    .Yes()
                    .Choice(2)
                    .Yes()
                    .Yes()
                    .Name("NEW")
                    .Choice(7)
                    .Yes()
                    .No()
                    .Name("SUB\\")
                    .Choice(3));
    // The name is in lower case here while the file on disk is SHOW.DAT, so this script depends on
    // names matching whatever their case.
    add("read", ReadingShow("show").Choice(8).No().No().Empty());
    // From the run's directory "..\" leads to `scratch` itself, which is just where OutsideProblem
    // looks. Should the session write NEW there, this seed makes the check fail.
    add("leave the directory", ScriptBytes()
                                   .Choice(7)
                                   .Yes()
                                   .No()
                                   .Name("..\\")
                                   .Choice(2)
                                   .Yes()
                                   .Yes()
                                   .Name("NEW")
                                   .Yes()
                                   .Yes()
                                   .Choice(2)
                                   .Yes()
                                   .No()
                                   .Name("\\")
                                   .Name("NEW"));
    // The same path as the "read" script, but with Yes where that one answers No.
    add("all errors", ReadingShow("SHOW").Choice(8).Yes().Yes().Empty());
    // A named script, because the loop below has to go on adding to it.
    ScriptBytes prints = ReadingShow("SHOW");
    prints.Choice(9).Choice(14).Text("HAMLET");
    for (int choice = 1; choice <= 15; ++choice) {
        // Choice 14 was made above and takes a text, which the common answers below do not supply.
        if (choice == 14) continue;
        // Each of the 14 remaining choices gets the same eight steps, 112 in all. They are not
        // fitted to the single print-out: one that asks less leaves steps over for whatever is
        // asked next.
        prints.Choice(choice).Yes().Number(1).Number(600).Stop().Empty().No().Empty();
    }
    add("print-outs", prints.SoftKey(9));
    // Takes choice 10 of the main menu and then goes through choices 1 to 9 there, with numbers
    // and soft keys after some of them.
    add("global changes", ReadingShow("SHOW")
                              .Choice(10)
                              .Choice(1)
                              .Choice(2)
                              .Choice(3)
                              .Choice(4)
                              .Choice(5)
                              .Choice(6)
                              .Number(1)
                              .Number(2)
                              .Number(1)
                              .Choice(7)
                              .Number(5)
                              .Number(6)
                              .Choice(8)
                              .SoftKey(1)
                              .SoftKey(1)
                              .Number(7)
                              .Number(1)
                              .Choice(8)
                              .SoftKey(3)
                              .Choice(9)
                              .SoftKey(9));
    add("hanging lists", ReadingShow("SHOW")
                             .Choice(9)
                             .Choice(7)
                             .Choice(2)
                             .SoftKey(2)
                             .Number(0)
                             .Choice(1)
                             .SoftKey(3)
                             .SoftKey(2)
                             .Number(45)
                             .SoftKey(1)
                             .SoftKey(9));
    // Choice 11 is answered first with No and then with Yes, so both ways on from it are taken.
    add("exit", ScriptBytes().Choice(0).SoftKey(9).Text("MENU").Choice(12).Choice(11).No().Choice(11).Yes());
    return sessions;
}

// Typical command lines of every command, run in a directory holding SHOW.DAT and UNITS.CSV.
std::vector<std::pair<std::string, std::string>> CommandLines() {
    using rigbook::fuzz::CommandLineBytes;
    // The program's name is left out, as SplitCommandLine expects. Between them the lines give
    // option values apart, after "=" and joined to a short option, and "--ran" shortens an
    // option's name. RunFuzzedCommandLine skips a line that LeavesDirectory objects to:
    // "--scale=1/4" runs because its slash stands between digits, but an output such as
    // "SUB/OUT.TXT" would make a seed that tests nothing. Arguments past the 24th would be cut
    // off.
    return {
        {"print positions", CommandLineBytes({"print", "SHOW", "positions"})},
        {"print schedule", CommandLineBytes({"print", "SHOW.DAT", "schedule", "--wide", "--range", "1-20"})},
        {"print hanging",
         CommandLineBytes({"print", "show", "hanging", "--from=stage-left", "--positions", "1,2"})},
        {"print errors", CommandLineBytes({"print", "SHOW", "errors", "--threefers", "--title", "HAMLET"})},
        {"print to a file", CommandLineBytes({"print", "SHOW", "circuits", "-o", "OUT.TXT", "--ran=2"})},
        {"print over the show", CommandLineBytes({"print", "SHOW", "dimmer-order", "--output", "show.dat"})},
        {"export", CommandLineBytes({"export", "SHOW", "units"})},
        {"export to a file", CommandLineBytes({"export", "SHOW", "dimmers", "-oDIMMERS.CSV"})},
        {"import", CommandLineBytes({"import", "SHOW", "units", "UNITS.CSV", "--replace"})},
        {"import from input",
         CommandLineBytes({"import", "SHOW", "units", "-", "--delimiter", ",", "--output", "NEW.DAT"})},
        {"plot", CommandLineBytes({"plot", "SHOW", "--title", "MACBETH", "--output", "PLOT.SVG"})},
        {"plot to scale", CommandLineBytes({"plot", "SHOW", "--sheet", "arch-d", "--scale=1/4"})},
        {"plot as PDF",
         CommandLineBytes({"plot", "SHOW", "--sheet=a3", "--scale", "1:100", "--pdf", "-o", "P.PDF"})},
        {"print several", CommandLineBytes({"print", "SHOW", "cables", "comments", "--title", "LEAR"})},
        {"print all as PDF",
         CommandLineBytes({"print", "SHOW", "all", "--pdf", "--paper", "a4", "-o", "ALL.PDF"})},
        {"labels", CommandLineBytes({"labels", "SHOW", "--range", "1-2", "--sheet", "a4-24", "-o", "L.PDF"})},
        {"diff", CommandLineBytes({"diff", "SHOW", "SHOW.DAT", "--csv"})},
        {"help", CommandLineBytes({"print", "--help"})},
        {"after the options", CommandLineBytes({"export", "--", "-SHOW", "comments"})},
    };
}

bool WriteAll(const fs::path& directory, const std::vector<std::pair<std::string, std::string>>& files) {
    // Makes missing parents too and accepts a directory that is already there. This overload
    // throws on failure instead of returning false.
    fs::create_directories(directory);
    for (const auto& [name, bytes] : files) {
        std::string file_name = name;
        // "cut down" becomes "cut-down", so two names that differ only in a space and a hyphen
        // would share one file.
        for (char& c : file_name) c = c == ' ' ? '-' : c;
        // Opening truncates, so a seed from an earlier run is replaced whole.
        std::ofstream out(directory / file_name, std::ios::binary);
        out << bytes;
        if (!out) return false;
    }
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    // A wrong argument count returns 2, a failed write 1.
    if (argc != 2) {
        std::fputs("usage: rigbook_seed_corpus DIRECTORY\n", stderr);
        return 2;
    }
    fs::path corpus = argv[1];
    // The lists are built and written from left to right, and the first failure skips the rest.
    // Files already written stay.
    if (!WriteAll(corpus / "project_file", ProjectFiles()) || !WriteAll(corpus / "session", Sessions()) ||
        !WriteAll(corpus / "command_line", CommandLines())) {
        std::fputs("rigbook_seed_corpus: cannot write the corpus\n", stderr);
        return 1;
    }
    return 0;
}
