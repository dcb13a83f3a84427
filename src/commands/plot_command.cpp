// The plot command: the options, the project file, the sheet and the scale, the picture or its PDF.
#include "commands/plot_command.h"

#include <array>
#include <ostream>

#include "commands/command_arguments.h"
#include "model/project.h"
#include "pdf/svg_pdf.h"
#include "plot/svg_plot.h"

namespace rigbook {

namespace {

// Draws a project's light plot as SVG and, with --pdf, turns that same SVG into a PDF. The sheet
// and scale names are looked up before the project is read; whether the plan fits is known only
// from DrawPlot, whose outcome decides between writing, writing with a warning and refusing. A
// misfit ends as a usage error that points to another scale or a larger sheet, while a PDF that
// cannot be made ends with kExitRefused.
constexpr std::string_view kCommand = "plot";
constexpr std::string_view kFit = "fit";
// The sheet names and the default are written out in this help, while the usage error lists
// kSheets and the run falls back on kDefaultSheet; a change to either has to be made here as well.
constexpr OptionSpec kSheetOption{"--sheet", "NAME", '\0',
                                  "letter, tabloid, arch-c, arch-d (the default), arch-e,\n"
                                  "a3, a2, a1, a0"};
constexpr OptionSpec kScaleOption{"--scale", "SCALE", '\0',
                                  "1/2, 3/8, 1/4, 3/16, 1/8 (inches to the foot), 1:20,\n"
                                  "1:25, 1:50, 1:75, 1:100, or fit (the default): the\n"
                                  "largest scale of the sheet's system at which it fits"};
constexpr OptionSpec kPdfOption{"--pdf", "", '\0', "a one-page PDF of the sheet's size instead of the SVG"};
constexpr std::array kOptions = {kSheetOption, kScaleOption, kPdfOption, kTitleOption, kOutputOption};
constexpr std::array<std::string_view, 1> kWords = {"FILE.DAT"};

void WriteHelp(std::ostream& out) {
    out << "usage: rigbook plot FILE.DAT [--sheet NAME] [--scale SCALE] [--pdf] [--title TEXT] [--output "
           "PATH]\n"
           "\n"
           "Draws the light plot of the project in FILE.DAT (read as the data save screen reads it)\n"
           "at true scale on a sheet, as an SVG picture (or a PDF with --pdf), to standard output\n"
           "unless --output names a file. The title block names the production as --title gives it\n"
           "(\"A NO NAME PROJECT\" without one).\n"
           "\n"
           "Options:\n"
        << OptionsHelp(kOptions);
}

constexpr CommandFrame kFrame{kCommand, kWords, kOptions, &WriteHelp};

constexpr std::string_view kDoesNotFit = "the plan does not fit on ";
constexpr std::string_view kLargestFit = "; the largest scale that fits is ";
constexpr std::string_view kNoScaleFits = "the plot does not fit on ";
constexpr std::string_view kAtAnyScale = " at any scale; try a larger sheet";
constexpr std::string_view kBelowStandard = "rigbook plot: the plan is too large for the standard scales of ";
constexpr std::string_view kDrawnAt = "; drawn at ";
constexpr std::string_view kPdfFailed = "rigbook plot: cannot make the PDF: ";

std::string SheetNames() {
    return CommaList(kSheets, [](const Sheet& sheet) { return std::string(sheet.name); });
}

// The word fit is added by hand because it is not one of kStandardScales, yet the option takes it.
std::string ScaleNames() {
    return CommaList(kStandardScales, [](const Scale& scale) { return scale.name(); }) + ", " +
           std::string(kFit);
}

}  // namespace

int RunPlotCommand(std::span<const std::string> argument_list, CommandContext& context) {
    const CommandStart start = StartCommand(argument_list, kFrame, context);
    if (start.status) return *start.status;
    const CommandArguments& arguments = start.arguments;
    const std::string sheet_name = arguments.Value(kSheetOption.name).value_or(std::string(kDefaultSheet));
    const Sheet* sheet = SheetNamed(sheet_name);
    if (sheet == nullptr) {
        return UsageError(context, kCommand,
                          "unknown sheet '" + sheet_name + "' (sheets: " + SheetNames() + ")");
    }
    const std::string scale_name = arguments.Value(kScaleOption.name).value_or(std::string(kFit));
    std::optional<Scale> scale = ScaleNamed(scale_name);
    // An empty scale has two meanings, told apart by the word: for fit, typed or by default, it is
    // passed on and leaves the choice of scale to DrawPlot; for another word it means an unknown
    // scale.
    if (!scale && scale_name != kFit) {
        return UsageError(context, kCommand,
                          "unknown scale '" + scale_name + "' (scales: " + ScaleNames() + ")");
    }
    const std::string& project_file = arguments.words[0];
    std::optional<Project> project = ReadCommandProject(start, context);
    if (!project) return kExitRefused;
    PlotDrawing drawing = DrawPlot(*project, *sheet, scale, TitleName(project->title), project->date);
    // The first two outcomes go on to the writing below; the other two return from inside the
    // switch.
    switch (drawing.outcome) {
        case PlotOutcome::kDrawn: break;
        case PlotOutcome::kDrawnBelowStandard:
            // The warning goes to the error stream, so it is not mixed into a picture sent to
            // standard output.
            context.err << kBelowStandard << sheet->name << kDrawnAt << drawing.scale.words() << "\n";
            break;
        case PlotOutcome::kScaleTooLarge:
            // largest_fit is used without a test, so DrawPlot has to set it whenever it gives this
            // outcome. The scale is repeated as typed: --scale 1/2 on arch-d begins "the plan does
            // not fit on arch-d at 1/2".
            return UsageError(context, kCommand,
                              std::string(kDoesNotFit) + std::string(sheet->name) + " at " + scale_name +
                                  std::string(kLargestFit) + drawing.largest_fit->name());
        case PlotOutcome::kSheetTooSmall:
            return UsageError(
                context, kCommand,
                std::string(kNoScaleFits) + std::string(sheet->name) + std::string(kAtAnyScale));
    }
    const std::optional<std::string> output = arguments.Value(kOutputOption.name);
    if (!arguments.Has(kPdfOption.name)) return WriteOutput(drawing.svg, output, project_file, context);
    // The page gets the sheet's own width and height in points, 72 to the inch; another size would
    // break the true scale of the drawing.
    SvgPdf pdf = PdfOfSvg(drawing.svg, sheet->width_points(), sheet->height_points());
    // Empty bytes are the sign of failure here, and pdf.error then holds the reason.
    if (pdf.pdf.empty()) {
        context.err << kPdfFailed << pdf.error << "\n";
        return kExitRefused;
    }
    return WriteOutput(pdf.pdf, output, project_file, context);
}

}  // namespace rigbook
