// Unit symbols: the family's outline, then the variant's fill, mark and inner outline.
#include "plot/unit_symbol.h"

#include <cctype>
#include <string>
#include <vector>

#include "plot/palette.h"

namespace rigbook {

namespace {

// Every outline is drawn facing up around (0, 0); the half width across and the reach back and forward.
struct Outline {
    double half_width;
    double front;  // how far the front reaches up from the centre
    double back;   // how far the back reaches down
};

// These reaches repeat the extremes of the paths in OutlinePath, and SymbolBox is built from them.
// Change a path and its row here together, or the box no longer fits the drawing.
constexpr Outline OutlineOf(SymbolFamily family) {
    switch (family) {
        case SymbolFamily::kEllipsoidal: return {4.5, 7.5, 6.5};
        case SymbolFamily::kFresnel: return {4.5, 7, 6};
        case SymbolFamily::kPar: return {4.5, 6.5, 6.5};
        case SymbolFamily::kStrip: return {7.5, 3.5, 3.5};
        case SymbolFamily::kFollowSpot: return {4, 8, 8};
        case SymbolFamily::kOther: return {5, 6.5, 5};
    }
    // Reached only by a value outside the enumerators.
    return {5, 5, 5};
}

// A symbol's variant number is split by these two counts in DrawUnitSymbol, so changing either, or
// the order of Mark, changes the look that existing variant numbers stand for.
constexpr int kFills = 3;
constexpr int kMarks = 6;
enum class Mark { kNone, kDot, kBar, kCross, kRing, kSlash };

constexpr double kAngleFontSize = 4.2;
constexpr double kAngleBaseline = 3.5;
constexpr double kMarkCentre = -1;
constexpr double kMarkReach = 2;
// The inner outline is the same path drawn again at this fraction of the scale.
constexpr double kInnerOutline = 0.55;
constexpr double kQuarterTurn = 90;
constexpr double kThinLine = 0.6;

std::string Upper(std::string_view text) {
    std::string upper(text);
    // The cast to unsigned char matters, as toupper is undefined for the negative values a plain
    // char may take in UTF-8 text.
    for (char& c : upper) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return upper;
}

// The words of a name: runs of letters and digits.
std::vector<std::string> WordsOf(std::string_view name) {
    // Anything but a letter or digit ends a word, and runs of such characters yield no empty
    // words: "S4 - 26deg" gives "S4" and "26DEG".
    std::vector<std::string> words;
    std::string word;
    for (char c : Upper(name)) {
        if (std::isalnum(static_cast<unsigned char>(c))) {
            word += c;
        } else if (!word.empty()) {
            words.push_back(word);
            word.clear();
        }
    }
    // A name that ends in a letter or digit has no separator to close its last word.
    if (!word.empty()) words.push_back(word);
    return words;
}

bool StartsWith(const std::string& word, std::string_view stem) {
    // Searching backwards from position 0 can match only at the start, so the rest of the word is
    // not scanned.
    return word.rfind(stem, 0) == 0;
}

bool AllDigits(std::string_view word) {
    // At most three digits, which keeps the stoi in AngleOf from throwing on an empty or
    // overflowing number.
    if (word.empty() || word.size() > 3) return false;
    for (char c : word) {
        if (!std::isdigit(static_cast<unsigned char>(c))) return false;
    }
    return true;
}

constexpr int kWidestBeam = 120;

// Expects digits that AllDigits has accepted. A value outside 1 to 120 counts as no angle, so
// "750" gives 0.
int AngleOf(std::string_view digits) {
    int angle = std::stoi(std::string(digits));
    return angle > 0 && angle <= kWidestBeam ? angle : 0;
}

double Degrees(Facing facing) {
    // Relies on the enumerators of Facing running clockwise from up as 0, since a positive SVG
    // rotation turns clockwise on the sheet. Another order would turn symbols away from the boxes
    // SymbolBox gives.
    return kQuarterTurn * static_cast<int>(facing);
}

// The outline of a family facing up, as a path around (0, 0) scaled by `s`.
std::string OutlinePath(SymbolFamily family, double s) {
    // Each number is scaled before it is rounded to the hundredth; up the sheet is negative y.
    auto n = [s](double value) { return SvgNumber(value * s); };
    switch (family) {
        case SymbolFamily::kEllipsoidal:
            // A body with the narrower lens barrel in front.
            return "M " + n(-4.5) + " " + n(6.5) + " L " + n(-4.5) + " " + n(-1.5) + " L " + n(-2.5) + " " +
                   n(-1.5) + " L " + n(-2.5) + " " + n(-7.5) + " L " + n(2.5) + " " + n(-7.5) + " L " +
                   n(2.5) + " " + n(-1.5) + " L " + n(4.5) + " " + n(-1.5) + " L " + n(4.5) + " " + n(6.5) +
                   " Z";
        // The arc's last flag, 1, sweeps it clockwise and so over the top: it peaks at -2.5 - 4.5
        // = -7, the front reach in OutlineOf.
        case SymbolFamily::kFresnel:
            // A short body with the rounded lens in front.
            return "M " + n(-4.5) + " " + n(6) + " L " + n(-4.5) + " " + n(-2.5) + " A " + n(4.5) + " " +
                   n(4.5) + " 0 0 1 " + n(4.5) + " " + n(-2.5) + " L " + n(4.5) + " " + n(6) + " Z";
        // Run from right to left, the same clockwise arc passes underneath and ends the back at 2
        // + 4.5 = 6.5.
        case SymbolFamily::kPar:
            // A can with a flat front and a rounded back.
            return "M " + n(-4.5) + " " + n(-6.5) + " L " + n(4.5) + " " + n(-6.5) + " L " + n(4.5) + " " +
                   n(2) + " A " + n(4.5) + " " + n(4.5) + " 0 0 1 " + n(-4.5) + " " + n(2) + " Z";
        // A box 15 wide, cut by two upright lines at -2.5 and 2.5 into three equal cells of 5.
        case SymbolFamily::kStrip:
            return "M " + n(-7.5) + " " + n(-3.5) + " L " + n(7.5) + " " + n(-3.5) + " L " + n(7.5) + " " +
                   n(3.5) + " L " + n(-7.5) + " " + n(3.5) + " Z M " + n(-2.5) + " " + n(-3.5) + " L " +
                   n(-2.5) + " " + n(3.5) + " M " + n(2.5) + " " + n(-3.5) + " L " + n(2.5) + " " + n(3.5);
        case SymbolFamily::kFollowSpot:
            // A long body that widens to its lens.
            return "M " + n(-2.5) + " " + n(8) + " L " + n(-2.5) + " " + n(-3) + " L " + n(-4) + " " + n(-8) +
                   " L " + n(4) + " " + n(-8) + " L " + n(2.5) + " " + n(-3) + " L " + n(2.5) + " " + n(8) +
                   " Z";
        // The nose starts and ends at (1.5, 4.8) from the centre, about 5.03 away, so it meets the
        // circle of radius 5. The circle takes two half arcs because an arc that ends where it
        // starts draws nothing.
        case SymbolFamily::kOther:
            // A round mark with a nose that shows where it points.
            return "M " + n(-1.5) + " " + n(-4.8) + " L 0 " + n(-6.5) + " L " + n(1.5) + " " + n(-4.8) +
                   " M " + n(5) + " 0 A " + n(5) + " " + n(5) + " 0 1 1 " + n(-5) + " 0 A " + n(5) + " " +
                   n(5) + " 0 1 1 " + n(5) + " 0 Z";
    }
    return "";
}

void DrawMark(SvgWriter& svg, Mark mark, std::string_view colour, double s) {
    Stroke line = {colour, 1 * s};
    // Slightly towards the front of the outline. Marks are drawn inside the turned group, so they
    // keep this place whichever way the unit points.
    double y = kMarkCentre * s;
    double r = kMarkReach * s;
    switch (mark) {
        case Mark::kNone: break;
        // The dot is filled and has no outline; the ring below is the reverse.
        case Mark::kDot: svg.Circle(0, y, r * 0.6, {colour}); break;
        case Mark::kBar: svg.Line(-r, y, r, y, line); break;
        case Mark::kCross:
            svg.Line(-r, y, r, y, line);
            svg.Line(0, y - r, 0, y + r, line);
            break;
        case Mark::kRing: svg.Circle(0, y, r * 0.8, {"none", {colour, kThinLine * s}}); break;
        case Mark::kSlash: svg.Line(-r, y + r, r, y - r, line); break;
    }
}

}  // namespace

// The first test that matches wins, so the order decides names that fit several families. "FOLLOW
// SPOT" must be caught before the ellipsoidal test sees SPOT, and "S4 PAR" is a PAR although it
// contains S4.
SymbolFamily FamilyOfName(std::string_view name) {
    std::vector<std::string> words = WordsOf(name);
    auto any = [&](auto test) {
        for (const std::string& word : words) {
            if (test(word)) return true;
        }
        return false;
    };
    if (any([](const std::string& w) { return StartsWith(w, "FOLLOW") || w == "FOLLOWSPOT"; }))
        return SymbolFamily::kFollowSpot;
    if (any([](const std::string& w) { return StartsWith(w, "STRIP") || StartsWith(w, "CYC"); }))
        return SymbolFamily::kStrip;
    if (any([](const std::string& w) { return StartsWith(w, "PAR"); })) return SymbolFamily::kPar;
    if (any([](const std::string& w) { return StartsWith(w, "FRES"); })) return SymbolFamily::kFresnel;
    if (any([](const std::string& w) {
            return w == "ERS" || StartsWith(w, "ELLIP") || StartsWith(w, "LEKO") || w == "S4" ||
                   StartsWith(w, "SOURCE") || StartsWith(w, "SPOT") || StartsWith(w, "PROFILE");
        }) ||
        BeamAngleOfName(name) != 0)
        return SymbolFamily::kEllipsoidal;
    return SymbolFamily::kOther;
}

int BeamAngleOfName(std::string_view name) {
    // A number written straight before a degree sign.
    for (size_t at = name.find("\xC2\xB0"); at != std::string_view::npos;
         at = name.find("\xC2\xB0", at + 1)) {
        size_t first = at;
        while (first > 0 && std::isdigit(static_cast<unsigned char>(name[first - 1]))) --first;
        // For "S4 26°" the walk back stops at the blank, leaving "26".
        if (AllDigits(name.substr(first, at - first))) return AngleOf(name.substr(first, at - first));
    }
    std::vector<std::string> words = WordsOf(name);
    for (size_t i = 0; i < words.size(); ++i) {
        const std::string& word = words[i];
        size_t deg = word.find("DEG");
        // Digits and unit in one word, as in "26DEG" or "26DEGREE"; a word that begins with DEG is
        // left to the next test.
        if (deg != std::string::npos && deg > 0 && AllDigits(std::string_view(word).substr(0, deg)))
            return AngleOf(std::string_view(word).substr(0, deg));
        // Number and unit apart, as in "26 degrees", where the number is the word before.
        if (StartsWith(word, "DEG") && i > 0 && AllDigits(words[i - 1])) return AngleOf(words[i - 1]);
        // A Source Four's lens tube: "S4 26", "S4-50".
        if (word == "S4" && i + 1 < words.size() && AllDigits(words[i + 1])) return AngleOf(words[i + 1]);
    }
    return 0;
}

// The box is at scale 1 around the symbol's centre, without stroke width, and the caller must
// scale it. Turning swaps the reaches: an ellipsoidal pointing right spans -6.5 to 7.5 across and
// -4.5 to 4.5 down.
Box SymbolBox(SymbolFamily family, Facing facing) {
    Outline o = OutlineOf(family);
    switch (facing) {
        case Facing::kUp: return {-o.half_width, -o.front, o.half_width, o.back};
        case Facing::kDown: return {-o.half_width, -o.back, o.half_width, o.front};
        case Facing::kRight: return {-o.back, -o.half_width, o.front, o.half_width};
        case Facing::kLeft: return {-o.front, -o.half_width, o.back, o.half_width};
    }
    return {};
}

void DrawUnitSymbol(SvgWriter& svg, const InstrumentSymbol& symbol, Facing facing, const SymbolStroke& stroke,
                    double scale) {
    // The remainder of a negative number is negative in C++, so the count is added and the
    // remainder taken again; -1 becomes the last variant instead of a negative index into fills.
    int variant = ((symbol.variant % kSymbolVariants) + kSymbolVariants) % kSymbolVariants;
    const std::string_view fills[kFills] = {palette::kPaper, palette::kShade, palette::kInk};
    std::string_view fill = fills[variant % kFills];
    // The fill changes fastest, then the mark, then the inner outline: variant 22 has fill 1
    // (shade), mark 22 / 3 = 7, 7 % 6 = 1 (dot), and inner 22 / 18 = 1.
    auto mark = static_cast<Mark>((variant / kFills) % kMarks);
    int inner = variant / (kFills * kMarks);  // 0 none, 1 an inner outline, 2 a bold inner outline
    // Marks, inner outline and angle must show against the fill, so they turn to the paper colour
    // on an ink fill.
    std::string_view contrast = fill == palette::kInk ? palette::kPaper : palette::kInk;

    bool turned = facing != Facing::kUp;
    if (turned) svg.StartGroup({}, Rotate(Degrees(facing)));
    // The outline's width is used as given, unlike the inner outline and the marks, whose lines
    // grow with the scale.
    svg.Path(OutlinePath(symbol.family, scale), {fill, {stroke.colour, stroke.width}});
    if (inner > 0) {
        svg.Path(OutlinePath(symbol.family, scale * kInnerOutline),
                 {"none", {contrast, (inner == 1 ? kThinLine : 2 * kThinLine) * scale}});
    }
    DrawMark(svg, mark, contrast, scale);
    // Ended before the angle is written, or the digits would turn with the symbol.
    if (turned) svg.End();
    if (symbol.family == SymbolFamily::kEllipsoidal && symbol.beam_angle > 0) {
        // Upright whichever way the unit points, in the body behind the barrel.
        Box box = SymbolBox(symbol.family, facing);
        double x = 0;
        double y = kAngleBaseline * scale;
        switch (facing) {
            case Facing::kUp: break;
            // The body now lies above the centre, so the baseline goes to -3.5 + 4.2 = 0.7 and the
            // digits rise from there.
            case Facing::kDown: y = (-kAngleBaseline + kAngleFontSize) * scale; break;
            // Half way to the back edge, -6.5 / 2 = -3.25, puts the digits in the body; the
            // baseline sits half a font size below the centre line.
            case Facing::kRight: x = (box.left / 2) * scale, y = kAngleFontSize / 2 * scale; break;
            case Facing::kLeft: x = (box.right / 2) * scale, y = kAngleFontSize / 2 * scale; break;
        }
        svg.Text(x, y, std::to_string(symbol.beam_angle),
                 {{kAngleFontSize * scale, false, false}, TextAnchor::kMiddle, contrast});
    }
}

}  // namespace rigbook
