// The labels command: the options, the project file, a label for each placed unit.
#include "commands/labels_command.h"

#include <algorithm>
#include <array>
#include <ostream>
#include <vector>

#include "commands/command_arguments.h"
#include "commands/range_argument.h"
#include "model/loads.h"
#include "model/record_lookup.h"
#include "pdf/unit_labels.h"

namespace rigbook {

namespace {

// Sets a PDF of labels from the units of a project file. The sheet, the range and the output are
// checked in that order before the project is read, since they can be judged from the command line
// alone; whether the range meets an existing unit has to wait for the project. The units in range
// are then walked in number order, those not placed are passed over, and the label texts go to
// SetUnitLabels as one list. The PDF is held in memory and written only if it was made without an
// error.
constexpr std::string_view kCommand = "labels";
constexpr std::string_view kRange = "--range";
constexpr std::string_view kSheet = "--sheet";
constexpr std::array kOptions = {
    OptionSpec{kRange, "LOW-HIGH", '\0', "only these units (default: all of them)"},
    OptionSpec{kSheet, "letter-30|a4-24", '\0',
               "letter-30: US Letter, 3 x 10 labels of 2.625 x 1 in (the\n"
               "default); a4-24: A4, 3 x 8 labels of 70 x 37 mm"},
    kOutputOption,
};
constexpr std::array<std::string_view, 1> kWords = {"FILE.DAT"};

void WriteHelp(std::ostream& out) {
    out << "usage: rigbook labels FILE.DAT [--range LOW-HIGH] [--sheet letter-30|a4-24] [--output PATH]\n"
           "\n"
           "Writes a PDF of unit labels for the project in FILE.DAT: one label for each unit placed on a\n"
           "position, in unit order, with its number, position and place, instrument type, circuit, dimmer\n"
           "and colour, and a QR code of \"UNIT n; POSITION name; CIRCUIT c; DIMMER d; COLOR k\". The PDF\n"
           "goes to PATH, or to standard output when that is not a terminal.\n"
           "\n"
           "Options:\n"
        << OptionsHelp(kOptions);
}

constexpr CommandFrame kFrame{kCommand, kWords, kOptions, &WriteHelp};

}  // namespace

int RunLabelsCommand(std::span<const std::string> argument_list, CommandContext& context) {
    const CommandStart start = StartCommand(argument_list, kFrame, context);
    if (start.status) return *start.status;
    const CommandArguments& arguments = start.arguments;
    // Stands when --sheet is not given; the help text names the same default, so the two change
    // together.
    LabelSheet sheet = LabelSheet::kLetter30;
    if (std::optional<std::string> word = arguments.Value(kSheet)) {
        std::optional<LabelSheet> named = LabelSheetNamed(*word);
        if (!named) {
            return UsageError(context, kCommand,
                              "unknown sheet '" + *word + "' (sheets: " + LabelSheetList() + ")");
        }
        sheet = *named;
    }
    std::optional<Range> range;
    if (std::optional<std::string> text = arguments.Value(kRange)) {
        RangeArgument argument = ParseRangeArgument(kRange, *text);
        if (!argument.error.empty()) return UsageError(context, kCommand, argument.error);
        range = argument.range;
    }
    const std::optional<std::string> output = arguments.Value(kOutputOption.name);
    // Asked before the project is read, so a refusal costs no file work; a value here is the exit
    // status to return.
    if (std::optional<int> refused = RefusePdfOnTerminal(output, kCommand, context)) return *refused;

    const std::string& project_file = arguments.words[0];
    std::optional<Project> project = ReadCommandProject(start, context);
    if (!project) return kExitRefused;
    // A range past the units that exist labels those it holds, as the print-outs print theirs; one that
    // starts past the last unit holds none and is refused, as theirs is.
    const int units = ExistingUnits(*project);
    if (range) {
        const std::string past = RangePastRecords(kRange, *range, "units", units);
        if (!past.empty()) return UsageError(context, kCommand, past);
    }
    // Without --range a project of no units gives 1 to 0, so the loop below does not run and the
    // list stays empty.
    const Range labelled = range.value_or(Range{1, units, false});
    std::vector<UnitLabelText> labels;
    // Both ends are held to the units that exist, because UnitOf is asked for each number: with
    // 120 units, 100-500 goes from 100 to 120, and a low end of 0 would start at 1.
    for (int u = std::max(labelled.low, 1); u <= std::min(labelled.high, units); ++u) {
        // A unit that is not placed adds nothing to the list, not even an empty entry.
        if (IsPlaced(UnitOf(*project, u))) labels.push_back(UnitLabelTextOf(*project, u));
    }
    const PdfResult result =
        SetUnitLabels(labels, sheet, {std::string(TitleName(project->title)), project->date});
    if (!result.error.empty()) {
        context.err << "rigbook " << kCommand << ": " << result.error << '\n';
        return kExitRefused;
    }
    return WriteOutput(result.bytes, output, project_file, context);
}

}  // namespace rigbook
