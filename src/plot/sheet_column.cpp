// The legend, the key, the units not placed and the title block.
#include "plot/sheet_column.h"

#include <algorithm>
#include <cctype>
#include <cmath>

#include "model/record_lookup.h"
#include "plot/palette.h"
#include "plot/unit_marks.h"

namespace rigbook {

namespace {

// Draws the column of the sheet that holds the legend, the key, the units not placed and the title
// block, from a layout already worked out. DrawSheetColumn walks the layout's pieces in order,
// hands each to the function for its kind, and draws the title block last. The boxes and row
// ranges come from the layout and are not checked or moved here; only the offsets inside a box are
// set below. A list cut into several pieces is drawn piece by piece, each with its own range of
// rows. ScaleBarOf and WrapWords do not draw and can be called on their own.
constexpr std::string_view kTypesHeading = "INSTRUMENT TYPES";
constexpr std::string_view kContinued = " (CONT.)";
constexpr std::string_view kCountWord = "COUNT";
constexpr std::string_view kWattsWord = "WATTS";
constexpr std::string_view kWattsUnit = "W";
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
constexpr std::string_view kSheetCaption = "SHEET ";
constexpr std::string_view kFeetCaption = "SCALE IN FEET";
constexpr std::string_view kMetresCaption = "SCALE IN METERS";

// Turns points per foot into points per metre: a metre is 1000 / (25.4 * 12), about 3.28 feet, so
// 18 points to the foot are about 59 points to the metre.
constexpr double kFeetPerMetre = 1000 / (kMillimetresPerInch * kInchesPerFoot);
constexpr double kBoxStroke = 1;
constexpr double kInset = 10;
constexpr TextStyle kHeadingStyle = {10, true, false};
constexpr TextStyle kEntryStyle = {9, false, false};
constexpr TextStyle kSmallStyle = {7, false, false};
constexpr TextStyle kPlotHeadingStyle = {16, true, false};
constexpr TextStyle kTitleStyle = {12, true, false};
constexpr double kHeadingBaseline = 14;

// The instrument types, from a piece's top.
constexpr double kTypeSymbolX = 16;
constexpr double kTypeNameX = 30;
constexpr double kCountRight = 52;  // from the box's right edge
constexpr double kTypeTextDrop = 10.5;
constexpr double kTypeSymbolScale = 0.8;

// The key, from its top.
constexpr double kKeyUnitX = 30;
constexpr double kKeyUnitY = 46;
constexpr double kKeyTextX = 62;
constexpr double kKeyNumberBaseline = 38;
constexpr double kKeyInfoBaseline = 62;
constexpr double kKeyTwoferY = 88;
// The pair stands 14 points to either side of kKeyUnitX (30 - 14 and 30 + 14), so its middle lines
// up with the single samples above and below it. Change the three together.
constexpr double kKeyPairFirstX = 16;
constexpr double kKeyPairSecondX = 44;
constexpr double kKeyWarningY = 104;
constexpr double kKeyFocusY = 120;
constexpr double kKeyTextDrop = 3;

// The title block, from its top.
constexpr double kPlotHeadingBaseline = 22;
constexpr double kTitleFirstBaseline = 42;
constexpr double kTitleLineStep = 16;
constexpr double kDateDrop = 18;
constexpr double kScaleWordsDrop = 16;
constexpr double kCaptionDrop = 14;
constexpr double kBarDrop = 5;
constexpr double kBarHeight = 6;
constexpr double kBarNumbersDrop = 16;
// The numbers under the bar are written at every kBarSteps / 2 steps, so this must stay even for a
// number to stand at the middle, and at least 2: with 1 the stride would be 0 and the loop in
// DrawTitleBlock would not end.
constexpr int kBarSteps = 4;
// The shortest step of the scale bar: four steps of up to two and a half times this fit the column.
constexpr double kShortestBarStep = 20;

void BoxFrame(SvgWriter& svg, const Box& box) {
    svg.Rect(box, {palette::kPaper, {palette::kInk, kBoxStroke}});
}

void Write(SvgWriter& svg, double x, double baseline, std::string_view text, const TextStyle& style,
           TextAnchor anchor = TextAnchor::kStart) {
    svg.Text(x, baseline, text, {style, anchor});
}

// A type without a name still gets a line that can be told from the others: code 12 becomes "TYPE
// 12".
std::string TypeName(const Project& project, int code) {
    const std::string& name = InstrumentTypeOf(project, code).name;
    return name.empty() ? std::string(kUnnamedType) + std::to_string(code) : name;
}

// A row number is an index into the whole legend and serves both contents.instrument_types and
// layout.symbols, which must therefore run in the same order. Only the height on the sheet is
// counted from the piece's own first row: in a piece that starts at row 12, row 14 stands two rows
// below the head.
void DrawTypes(SvgWriter& svg, const Project& project, const PlotContents& contents, const PlotLayout& layout,
               const ColumnPiece& piece) {
    const Box& box = piece.box;
    BoxFrame(svg, box);
    std::string heading(kTypesHeading);
    if (piece.first_row > 0) heading += kContinued;
    Write(svg, box.left + kInset, box.top + kHeadingBaseline, heading, kHeadingStyle);
    Write(svg, box.right - kCountRight, box.top + kHeadingBaseline, kCountWord, kSmallStyle,
          TextAnchor::kEnd);
    Write(svg, box.right - kInset, box.top + kHeadingBaseline, kWattsWord, kSmallStyle, TextAnchor::kEnd);
    for (int row = piece.first_row; row < piece.first_row + piece.row_count; ++row) {
        int code = contents.instrument_types[static_cast<size_t>(row)];
        double top = box.top + kTypesHead + kTypeRow * (row - piece.first_row);
        double middle = top + kTypeRow / 2;
        // The symbol is drawn around the group's origin, so the group moves that origin to the
        // middle of the row. It is closed before the texts, which are placed in sheet coordinates.
        svg.StartGroup({}, Translate(box.left + kTypeSymbolX, middle));
        DrawUnitSymbol(svg, layout.symbols[static_cast<size_t>(row)], Facing::kUp, StrokeFor({}),
                       kTypeSymbolScale);
        svg.End();
        Write(svg, box.left + kTypeNameX, top + kTypeTextDrop, TypeName(project, code), kEntryStyle);
        // Counted anew for each row, over the units in contents rather than all of the project's,
        // so a unit left out of contents is not in the count.
        auto count = std::count_if(contents.units.begin(), contents.units.end(),
                                   [&](int u) { return project.units[u].instrument_type == code; });
        Write(svg, box.right - kCountRight, top + kTypeTextDrop, std::to_string(count), kEntryStyle,
              TextAnchor::kEnd);
        // The watts of one unit of the type, not multiplied by the count beside it.
        Write(svg, box.right - kInset, top + kTypeTextDrop,
              std::to_string(InstrumentTypeOf(project, code).wattage) + std::string(kWattsUnit), kEntryStyle,
              TextAnchor::kEnd);
    }
}

// The samples are drawn with the same functions as the units, links and crosses of the plan, so a
// change to those marks shows in the key too. Only the explaining words and the places are set
// here.
void DrawKey(SvgWriter& svg, const Box& box) {
    BoxFrame(svg, box);
    double x = box.left;
    double y = box.top;
    Write(svg, x + kInset, y + kHeadingBaseline, kKeyHeading, kHeadingStyle);
    const InstrumentSymbol plain = {SymbolFamily::kOther, 0, 0};
    SheetPoint sample = {x + kKeyUnitX, y + kKeyUnitY};
    svg.StartGroup({}, Translate(sample.x, sample.y));
    DrawUnitSign(svg, plain, Facing::kUp, {}, 1);
    PlanUnit mark;
    // The words for number, circuit, dimmer and color take the places where a real unit shows its
    // values, in the order DrawPlanLabels gets them for the plan.
    UnitTexts words = {std::string(kUnitWord),
                       {std::string(kCircuitWord), std::string(kDimmerWord), std::string(kColourWord)}};
    Box symbol = SymbolBox(plain.family, Facing::kUp).Moved(sample.x, sample.y);
    double number_width = TextWidth(words.number, kUnitNumberStyle);
    double info_width = TextWidth(words.info[2], kUnitInfoStyle);
    // The labels are placed by hand, as no layout step runs for the sample: the number's box ends
    // 1.5 points above the symbol and the three small lines begin 1.5 points below it. The boxes
    // are in sheet points although the group is moved, which is why DrawPlanLabels also gets the
    // sample's centre.
    mark.number = PlacedLabel{Box::Around(sample.x, symbol.top - 1.5 - LineHeight(kUnitNumberStyle) / 2,
                                          number_width, LineHeight(kUnitNumberStyle)),
                              std::nullopt};
    mark.info = PlacedLabel{{sample.x - info_width / 2, symbol.bottom + 1.5, sample.x + info_width / 2,
                             symbol.bottom + 1.5 + 3 * LineHeight(kUnitInfoStyle)},
                            std::nullopt};
    DrawPlanLabels(svg, sample, words, mark, {});
    svg.End();
    Write(svg, x + kKeyTextX, y + kKeyNumberBaseline, kKeyNumber, kEntryStyle);
    Write(svg, x + kKeyTextX, y + kKeyInfoBaseline, kKeySmallText, kEntryStyle);

    SheetPoint first = {x + kKeyPairFirstX, y + kKeyTwoferY};
    SheetPoint second = {x + kKeyPairSecondX, y + kKeyTwoferY};
    // The link goes first because SVG paints in document order: the two signs then lie over its
    // ends, as on the plan.
    DrawTwoferLink(svg, first, second);
    for (SheetPoint point : {first, second}) {
        svg.StartGroup({}, Translate(point.x, point.y));
        DrawUnitSign(svg, plain, Facing::kUp, {true, false}, 1);
        svg.End();
    }
    Write(svg, x + kKeyTextX, y + kKeyTwoferY + kKeyTextDrop, kTwoferKey, kEntryStyle);
    svg.StartGroup({}, Translate(x + kKeyUnitX, y + kKeyWarningY));
    DrawUnitSign(svg, plain, Facing::kUp, {false, true}, 1);
    svg.End();
    Write(svg, x + kKeyTextX, y + kKeyWarningY + kKeyTextDrop, kWarningKey, kEntryStyle);
    DrawFocusCross(svg, {x + kKeyUnitX, y + kKeyFocusY});
    Write(svg, x + kKeyTextX, y + kKeyFocusY + kKeyTextDrop, kFocusKey, kEntryStyle);
}

void DrawNotPlaced(SvgWriter& svg, const PlotLayout& layout, const ColumnPiece& piece) {
    BoxFrame(svg, piece.box);
    std::string heading(kNotPlacedHeading);
    if (piece.first_row > 0) heading += kContinued;
    Write(svg, piece.box.left + kInset, piece.box.top + kHeadingBaseline, heading, kHeadingStyle);
    for (int row = 0; row < piece.row_count; ++row) {
        // The baseline sits 3 points above the bottom of the row, hence row + 1. The row counts
        // from the piece's top, while first_row + row finds the text in the full list.
        Write(svg, piece.box.left + kInset, piece.box.top + kNotPlacedHead + kNotPlacedRow * (row + 1) - 3,
              layout.not_placed_lines[static_cast<size_t>(piece.first_row + row)], kEntryStyle);
    }
}

// A length of the scale bar: whole where it is whole, else to the tenth.
std::string BarNumber(double value) {
    // std::round takes halves away from zero: 0.25 becomes 2.5, then 3, and ends as 0.3.
    return SvgNumber(std::round(value * 10) / 10);
}

std::string UpperCase(std::string_view text) {
    std::string upper(text);
    // The cast is needed because std::toupper is undefined for a negative char, which bytes above
    // 127 can be. The change goes byte by byte; in the "C" locale only a to z are affected and
    // UTF-8 sequences pass through unchanged.
    for (char& c : upper) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return upper;
}

// Each part hangs from the baseline of the one before, so the block grows with the number of title
// lines. With two lines the last title baseline is at 42 + 16 = 58, the date at 76, the scale at
// 92, the caption at 106 and the bar from 111 to 117. The box from the layout must be tall enough
// for this.
void DrawTitleBlock(SvgWriter& svg, const PlotLayout& layout, std::string_view date) {
    const Box& box = layout.title_block;
    double x = box.left + kInset;
    BoxFrame(svg, box);
    Write(svg, x, box.top + kPlotHeadingBaseline, kPlotHeading, kPlotHeadingStyle);
    // Kept when there are no title lines, so that the date then follows directly below the
    // heading.
    double y = box.top + kPlotHeadingBaseline;
    for (size_t i = 0; i < layout.title_lines.size(); ++i) {
        y = box.top + kTitleFirstBaseline + kTitleLineStep * static_cast<double>(i);
        Write(svg, x, y, layout.title_lines[i], kTitleStyle);
    }
    y += kDateDrop;
    Write(svg, x, y, std::string(kDateCaption) + std::string(date), kEntryStyle);
    y += kScaleWordsDrop;
    Write(svg, x, y, layout.scale.words(), kHeadingStyle);
    Write(svg, box.right - kInset, y, std::string(kSheetCaption) + UpperCase(layout.sheet->name), kSmallStyle,
          TextAnchor::kEnd);
    y += kCaptionDrop;
    ScaleBar bar = ScaleBarOf(layout);
    Write(svg, x, y, bar.caption, kSmallStyle);
    double bar_top = y + kBarDrop;
    for (int i = 0; i < kBarSteps; ++i) {
        svg.Rect({x + i * bar.step_points, bar_top, x + (i + 1) * bar.step_points, bar_top + kBarHeight},
                 {i % 2 == 0 ? palette::kInk : palette::kPaper, {palette::kInk, kBoxStroke / 2}});
    }
    svg.StartTextGroup({kSmallStyle, TextAnchor::kMiddle});
    // Writes at steps 0, 2 and 4 only: with a step of 5 the numbers are 0, 10 and 20. The group
    // supplies the style and the middle anchor, which centres each number under its mark.
    for (int i = 0; i <= kBarSteps; i += kBarSteps / 2)
        svg.Text(x + i * bar.step_points, bar_top + kBarNumbersDrop, BarNumber(bar.step * i),
                 {{kSmallStyle.size}});
    svg.End();
}

// Where a line may end: the byte is not the continuation of a UTF-8 character.
bool StartsCharacter(char c) {
    // A UTF-8 continuation byte has the top bits 10. The two bytes of "é" are C3 and A9: C3 masks
    // to C0 and counts, A9 masks to 80 and does not.
    return (static_cast<unsigned char>(c) & 0xC0) != 0x80;
}

size_t CharacterCount(std::string_view text) {
    return static_cast<size_t>(std::count_if(text.begin(), text.end(), StartsCharacter));
}

// The bytes of the first `count` characters of a text.
size_t BytesOfCharacters(std::string_view text, size_t count) {
    size_t bytes = 0;
    for (size_t seen = 0; bytes < text.size(); ++bytes) {
        // Stops at the first byte of the character after the last one wanted, so that continuation
        // bytes stay with their character. For "aéb" and a count of 2 the stop is at "b", giving 3
        // bytes. A shorter text gives its full size.
        if (StartsCharacter(text[bytes]) && seen++ == count) break;
    }
    return bytes;
}

}  // namespace

// The step is chosen in the bar's own unit and then turned into points by the same factor, which
// keeps the bar true to the plan's scale. layout.sheet must be set.
ScaleBar ScaleBarOf(const PlotLayout& layout) {
    bool metric = layout.sheet->system == MeasureSystem::kMetric;
    double per_unit = layout.scale.points_per_foot() * (metric ? kFeetPerMetre : 1);
    double step = ScaleBarStep(per_unit, kShortestBarStep);
    return {step, step * per_unit, metric ? kMetresCaption : kFeetCaption};
}

// The contents must be those the layout was made from, since the pieces refer to instrument types
// by row.
void DrawSheetColumn(SvgWriter& svg, const Project& project, const PlotContents& contents,
                     const PlotLayout& layout, std::string_view date) {
    for (const ColumnPiece& piece : layout.column) {
        switch (piece.kind) {
            case ColumnPiece::Kind::kTypes: DrawTypes(svg, project, contents, layout, piece); break;
            case ColumnPiece::Kind::kKey: DrawKey(svg, piece.box); break;
            case ColumnPiece::Kind::kNotPlaced: DrawNotPlaced(svg, layout, piece); break;
        }
    }
    DrawTitleBlock(svg, layout, date);
}

std::vector<std::string> WrapWords(std::string_view text, size_t width) {
    std::vector<std::string> lines;
    std::string line;
    size_t line_characters = 0;
    auto flush = [&]() {
        // An empty line is not stored, so flushing twice, or at the end of a blank text, adds
        // nothing.
        if (line_characters > 0) lines.push_back(line);
        line.clear();
        line_characters = 0;
    };
    // With a width of 0 the cutting loop below would take no bytes from a word and never end.
    width = std::max<size_t>(width, 1);
    while (!text.empty()) {
        size_t blank = text.find(' ');
        std::string_view word = text.substr(0, blank);
        text.remove_prefix(blank == std::string_view::npos ? text.size() : blank + 1);
        // The full-width parts become lines of their own, after the line begun before them; the
        // rest is treated as an ordinary word and may share its line with the next. At width 6,
        // "ab abcdefgh ij" gives "ab", "abcdef" and "gh ij".
        while (CharacterCount(word) > width) {
            flush();
            size_t cut = BytesOfCharacters(word, width);
            lines.emplace_back(word.substr(0, cut));
            word.remove_prefix(cut);
        }
        size_t characters = CharacterCount(word);
        // Two blanks in a row yield an empty word between them; skipping it keeps a run of blanks
        // from adding to the line.
        if (characters == 0) continue;
        // The 1 is the blank that would join them: at width 10 a line of 6 characters still takes
        // a word of 3.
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
