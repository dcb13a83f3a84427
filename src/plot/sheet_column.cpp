// The legend, the units not placed and the title block.
#include "plot/sheet_column.h"

#include <algorithm>

#include "model/record_lookup.h"
#include "plot/unit_marks.h"

namespace rigbook {

namespace {

constexpr std::string_view kTypesHeading = "INSTRUMENT TYPES";
constexpr std::string_view kKeyHeading = "KEY";
constexpr std::string_view kKeyNumber = "UNIT NUMBER";
constexpr std::string_view kKeySmallText = "CIRCUIT, DIMMER, COLOR";
constexpr std::string_view kTwoferKey = "TWOFER";
constexpr std::string_view kWarningKey = "WARNING: SEE ERROR CHECK";
constexpr std::string_view kFocusKey = "FOCUS AREA";
constexpr std::string_view kUnnamedType = "TYPE ";
constexpr std::string_view kNotPlacedHeading = "UNITS NOT PLACED";
constexpr std::string_view kPlotHeading = "LIGHT PLOT";
constexpr std::string_view kDateCaption = "DATE ";
constexpr std::string_view kScaleCaption = "SCALE IN FEET";

constexpr double kBoxStrokeWidth = 1;
constexpr double kGap = 12;
constexpr double kInset = 10;
constexpr double kHeadingFontSize = 11;
constexpr double kEntryFontSize = 10;

// The legend, from its top.
constexpr double kLegendTop = 8;
constexpr double kHeadingHeight = 18;
constexpr double kHeadingBaseline = 12;
constexpr double kTypeRowHeight = 18;
constexpr double kTypeRowCentre = 9;
constexpr double kTypeSymbolX = 20;
constexpr double kTypeNameX = 34;
constexpr double kTextDrop = 4;  // from a row's centre to the baseline of its text
constexpr double kAfterTypes = 6;
constexpr double kKeyUnitX = 30;
constexpr double kKeyUnitCentre = 20;
constexpr double kKeyUnitHeight = 56;
constexpr double kKeyNumberDrop = -8;     // the number's baseline, from the symbol's centre
constexpr double kKeySmallTextDrop = 20;  // the middle of the small texts
constexpr double kKeyRowHeight = 20;
constexpr double kKeyRowCentre = 9;
constexpr double kKeyPairFirstX = 16;
constexpr double kKeyPairSecondX = 44;
constexpr double kKeyMarkX = 30;
constexpr double kKeyTextX = 60;
constexpr double kLegendBottom = 4;

// The units not placed, from the box's top.
constexpr double kListHeadingBaseline = 20;
constexpr double kListFirstBaseline = 36;
constexpr double kListLineStep = 14;
constexpr double kListBottom = 8;
constexpr size_t kListLineCharacters = 38;

// The title block, from its top.
constexpr double kPlotHeadingFontSize = 16;
constexpr double kPlotHeadingBaseline = 26;
constexpr double kTitleFontSize = 13;
constexpr double kTitleFirstBaseline = 48;
constexpr double kTitleLineStep = 17;
constexpr size_t kTitleLineCharacters = 26;
constexpr double kDateDrop = 20;
constexpr double kCaptionDrop = 38;
constexpr double kCaptionFontSize = 8;
constexpr double kBarDrop = 44;
constexpr double kBarHeight = 6;
constexpr double kBarNumbersDrop = 62;
constexpr double kTitleBlockBottom = 70;
constexpr double kBarStartX = 14;
constexpr int kBarSteps = 4;
// The shortest step of the scale bar: four steps of up to two and a half times this fit the column.
constexpr double kShortestBarStep = 25;

void Box(SvgWriter& svg, const SheetArea& area, double top, double height) {
    svg.Element("rect", {{"x", SvgNumber(area.left)},
                         {"y", SvgNumber(top)},
                         {"width", SvgNumber(area.width)},
                         {"height", SvgNumber(height)},
                         {"fill", kPaper},
                         {"stroke", kInk},
                         {"stroke-width", SvgNumber(kBoxStrokeWidth)}});
}

void Heading(SvgWriter& svg, double x, double baseline, std::string_view text, double font_size) {
    svg.TextElement("text",
                    {{"x", SvgNumber(x)},
                     {"y", SvgNumber(baseline)},
                     {"font-size", SvgNumber(font_size)},
                     {"font-weight", kBold}},
                    text);
}

void Entry(SvgWriter& svg, double x, double baseline, std::string_view text,
           std::string_view anchor = "start") {
    svg.TextElement("text",
                    {{"x", SvgNumber(x)},
                     {"y", SvgNumber(baseline)},
                     {"font-size", SvgNumber(kEntryFontSize)},
                     {"text-anchor", anchor}},
                    text);
}

double TypesHeight(const PlotContents& contents) {
    if (contents.instrument_types.empty()) return 0;
    return kHeadingHeight + kTypeRowHeight * static_cast<double>(contents.instrument_types.size()) +
           kAfterTypes;
}

double LegendHeight(const PlotContents& contents) {
    return kLegendTop + TypesHeight(contents) + kHeadingHeight + kKeyUnitHeight + 3 * kKeyRowHeight +
           kLegendBottom;
}

std::string TypeName(const Project& project, int code) {
    const std::string& name = InstrumentTypeOf(project, code).name;
    return name.empty() ? std::string(kUnnamedType) + std::to_string(code) : name;
}

// The legend: the instrument types drawn, each with its symbol and how many units are of it, then the key.
void DrawLegend(SvgWriter& svg, const Project& project, const PlotContents& contents, const SheetArea& area,
                double height) {
    Box(svg, area, area.top, height);
    double x = area.left;
    double y = area.top + kLegendTop;
    if (!contents.instrument_types.empty()) {
        Heading(svg, x + kInset, y + kHeadingBaseline, kTypesHeading, kHeadingFontSize);
        y += kHeadingHeight;
        for (size_t i = 0; i < contents.instrument_types.size(); ++i) {
            int code = contents.instrument_types[i];
            double centre = y + kTypeRowCentre;
            DrawUnitSymbol(svg, static_cast<int>(i), {x + kTypeSymbolX, centre}, kPlanSymbolRadius,
                           StrokeFor({}));
            Entry(svg, x + kTypeNameX, centre + kTextDrop, TypeName(project, code));
            auto count = std::count_if(contents.units.begin(), contents.units.end(),
                                       [&](int u) { return project.units[u].instrument_type == code; });
            Entry(svg, area.right() - kInset, centre + kTextDrop, std::to_string(count), kEnd);
            y += kTypeRowHeight;
        }
        y += kAfterTypes;
    }
    Heading(svg, x + kInset, y + kHeadingBaseline, kKeyHeading, kHeadingFontSize);
    y += kHeadingHeight;
    UnitLabel key = {std::string(kUnitWord), std::string(kCircuitWord), std::string(kDimmerWord),
                     std::string(kColourWord)};
    DrawPlanUnit(svg, {x + kKeyUnitX, y + kKeyUnitCentre}, 0, key, {}, false);
    Entry(svg, x + kKeyTextX, y + kKeyUnitCentre + kKeyNumberDrop, kKeyNumber);
    Entry(svg, x + kKeyTextX, y + kKeyUnitCentre + kKeySmallTextDrop, kKeySmallText);
    y += kKeyUnitHeight;

    double centre = y + kKeyRowCentre;
    SheetPoint first = {x + kKeyPairFirstX, centre};
    SheetPoint second = {x + kKeyPairSecondX, centre};
    DrawTwoferLink(svg, first, second);
    for (SheetPoint point : {first, second})
        DrawUnitSymbol(svg, 0, point, kPlanSymbolRadius, StrokeFor({true}));
    Entry(svg, x + kKeyTextX, centre + kTextDrop, kTwoferKey);
    centre += kKeyRowHeight;
    DrawWarningHalo(svg, {x + kKeyMarkX, centre}, kPlanSymbolRadius);
    DrawUnitSymbol(svg, 0, {x + kKeyMarkX, centre}, kPlanSymbolRadius, StrokeFor({}));
    Entry(svg, x + kKeyTextX, centre + kTextDrop, kWarningKey);
    centre += kKeyRowHeight;
    DrawFocusCross(svg, {x + kKeyMarkX, centre}, "");
    Entry(svg, x + kKeyTextX, centre + kTextDrop, kFocusKey);
}

void DrawNotPlaced(SvgWriter& svg, const SheetColumn& column, const SheetArea& area, double top) {
    Box(svg, area, top, column.not_placed_height);
    Heading(svg, area.left + kInset, top + kListHeadingBaseline, kNotPlacedHeading, kHeadingFontSize);
    double baseline = top + kListFirstBaseline;
    for (const std::string& line : column.not_placed_lines) {
        Entry(svg, area.left + kInset, baseline, line);
        baseline += kListLineStep;
    }
}

void DrawScaleBar(SvgWriter& svg, double left, double top, double scale, double numbers_baseline) {
    int64_t step = ScaleBarStep(scale, kShortestBarStep);
    double step_length = static_cast<double>(step) * scale;
    for (int i = 0; i < kBarSteps; ++i) {
        svg.Element("rect", {{"x", SvgNumber(left + i * step_length)},
                             {"y", SvgNumber(top)},
                             {"width", SvgNumber(step_length)},
                             {"height", SvgNumber(kBarHeight)},
                             {"fill", i % 2 == 0 ? kInk : kPaper},
                             {"stroke", kInk},
                             {"stroke-width", SvgNumber(kBoxStrokeWidth)}});
    }
    svg.Start("g", {{"font-size", SvgNumber(kCaptionFontSize)}, {"text-anchor", kMiddle}});
    for (int i = 0; i <= kBarSteps; i += kBarSteps / 2) {
        svg.TextElement("text",
                        {{"x", SvgNumber(left + i * step_length)}, {"y", SvgNumber(numbers_baseline)}},
                        std::to_string(step * i));
    }
    svg.End();
}

void DrawTitleBlock(SvgWriter& svg, const SheetColumn& column, const SheetArea& area, double scale,
                    std::string_view date) {
    double top = area.bottom() - column.title_block_height;
    double x = area.left + kInset;
    Box(svg, area, top, column.title_block_height);
    Heading(svg, x, top + kPlotHeadingBaseline, kPlotHeading, kPlotHeadingFontSize);
    double y = top + kPlotHeadingBaseline;
    for (size_t i = 0; i < column.title_lines.size(); ++i) {
        y = top + kTitleFirstBaseline + kTitleLineStep * static_cast<double>(i);
        Heading(svg, x, y, column.title_lines[i], kTitleFontSize);
    }
    Entry(svg, x, y + kDateDrop, std::string(kDateCaption) + std::string(date));
    svg.TextElement(
        "text",
        {{"x", SvgNumber(x)}, {"y", SvgNumber(y + kCaptionDrop)}, {"font-size", SvgNumber(kCaptionFontSize)}},
        kScaleCaption);
    DrawScaleBar(svg, area.left + kBarStartX, y + kBarDrop, scale, y + kBarNumbersDrop);
}

// Where a line may end: the byte is not the continuation of a UTF-8 character.
bool StartsCharacter(char c) {
    return (static_cast<unsigned char>(c) & 0xC0) != 0x80;
}

size_t CharacterCount(std::string_view text) {
    return static_cast<size_t>(std::count_if(text.begin(), text.end(), StartsCharacter));
}

// The bytes of the first `count` characters of a text.
size_t BytesOfCharacters(std::string_view text, size_t count) {
    size_t bytes = 0;
    for (size_t seen = 0; bytes < text.size(); ++bytes) {
        if (StartsCharacter(text[bytes]) && seen++ == count) break;
    }
    return bytes;
}

}  // namespace

double SheetColumn::height() const {
    double boxes = legend_height + kGap + title_block_height;
    if (not_placed_height > 0) boxes += not_placed_height + kGap;
    return boxes;
}

SheetColumn LayoutSheetColumn(const PlotContents& contents, std::string_view title) {
    SheetColumn column;
    column.title_lines = WrapWords(title, kTitleLineCharacters);
    column.not_placed_lines = WrapWords(UnitNumberList(contents.units_not_placed), kListLineCharacters);
    column.legend_height = LegendHeight(contents);
    if (!column.not_placed_lines.empty()) {
        column.not_placed_height = kListFirstBaseline +
                                   kListLineStep * static_cast<double>(column.not_placed_lines.size() - 1) +
                                   kListBottom;
    }
    double title_lines = static_cast<double>(column.title_lines.size());
    double last_title =
        title_lines == 0 ? kPlotHeadingBaseline : kTitleFirstBaseline + kTitleLineStep * (title_lines - 1);
    column.title_block_height = last_title + kTitleBlockBottom;
    return column;
}

void DrawSheetColumn(SvgWriter& svg, const Project& project, const PlotContents& contents,
                     const SheetColumn& column, const SheetArea& area, double scale, std::string_view date) {
    DrawLegend(svg, project, contents, area, column.legend_height);
    if (column.not_placed_height > 0)
        DrawNotPlaced(svg, column, area, area.top + column.legend_height + kGap);
    DrawTitleBlock(svg, column, area, scale, date);
}

std::vector<std::string> WrapWords(std::string_view text, size_t width) {
    std::vector<std::string> lines;
    std::string line;
    size_t line_characters = 0;
    auto flush = [&]() {
        if (line_characters > 0) lines.push_back(line);
        line.clear();
        line_characters = 0;
    };
    width = std::max<size_t>(width, 1);
    while (!text.empty()) {
        size_t blank = text.find(' ');
        std::string_view word = text.substr(0, blank);
        text.remove_prefix(blank == std::string_view::npos ? text.size() : blank + 1);
        while (CharacterCount(word) > width) {
            flush();
            size_t cut = BytesOfCharacters(word, width);
            lines.emplace_back(word.substr(0, cut));
            word.remove_prefix(cut);
        }
        size_t characters = CharacterCount(word);
        if (characters == 0) continue;
        if (line_characters > 0 && line_characters + 1 + characters > width) flush();
        if (line_characters > 0) {
            line += ' ';
            ++line_characters;
        }
        line += word;
        line_characters += characters;
    }
    flush();
    return lines;
}

}  // namespace rigbook
