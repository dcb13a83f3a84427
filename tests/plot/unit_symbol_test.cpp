// Unit symbols: the family and the beam angle a type's name gives, every variant of a family a drawing of
// its own, the front turned the way the unit points, and text widths never narrower than the font draws.
#include "plot/unit_symbol.h"

#include <cairo.h>
#include <gtest/gtest.h>

#include <set>

#include "plot/text_size.h"

namespace rigbook {
namespace {

TEST(UnitSymbolTest, TheNameOfATypeChoosesItsFamilyAndBeamAngle) {
    struct Case {
        const char* name;
        SymbolFamily family;
        int angle;
    };
    // An angle of 0 means the name gives none. Several rows fix which word wins: "S4 PAR" is a PAR
    // although "S4 26 DEG" is ellipsoidal, and "FOLLOW SPOT" is not taken for a plain SPOT.
    // Numbers that are no angle must be passed over, such as the 4 of S4, the 6 and 9 of "6X9 ERS"
    // and the 64 of "PAR 64 MFL". "S4-50" gives 50 without the word DEG, the bytes C2 B0 are the
    // degree sign in UTF-8, and lower case is accepted.
    const Case cases[] = {
        {"S4 26 DEG", SymbolFamily::kEllipsoidal, 26},
        {"SOURCE FOUR 19DEG", SymbolFamily::kEllipsoidal, 19},
        {"S4-50", SymbolFamily::kEllipsoidal, 50},
        {"6X9 ERS", SymbolFamily::kEllipsoidal, 0},
        {"leko 36\xC2\xB0", SymbolFamily::kEllipsoidal, 36},
        {"ELLIPSOIDAL", SymbolFamily::kEllipsoidal, 0},
        {"SPOT 10 DEG", SymbolFamily::kEllipsoidal, 10},
        {"8IN FRESNEL", SymbolFamily::kFresnel, 0},
        {"6IN FRES", SymbolFamily::kFresnel, 0},
        {"PAR 64 MFL", SymbolFamily::kPar, 0},
        {"S4 PAR", SymbolFamily::kPar, 0},
        {"PAR64", SymbolFamily::kPar, 0},
        {"3 CELL CYC STRIP", SymbolFamily::kStrip, 0},
        {"STRIPLIGHT", SymbolFamily::kStrip, 0},
        {"FOLLOW SPOT", SymbolFamily::kFollowSpot, 0},
        {"MOVER", SymbolFamily::kOther, 0},
        {"", SymbolFamily::kOther, 0},
        {"SPARE 500 DEG", SymbolFamily::kOther, 0},  // not a beam angle
        {"SPARROW", SymbolFamily::kOther, 0},        // a word must begin with PAR
    };
    for (const Case& c : cases) {
        EXPECT_EQ(FamilyOfName(c.name), c.family) << c.name;
        EXPECT_EQ(BeamAngleOfName(c.name), c.angle) << c.name;
    }
}

TEST(UnitSymbolTest, EveryVariantOfEveryFamilyIsADrawingOfItsOwn) {
    for (SymbolFamily family : {SymbolFamily::kEllipsoidal, SymbolFamily::kFresnel, SymbolFamily::kPar,
                                SymbolFamily::kStrip, SymbolFamily::kFollowSpot, SymbolFamily::kOther}) {
        // Holds whole documents as text. Two variants drawn alike collapse into one entry, so the
        // set reaches kSymbolVariants only when all of them differ.
        std::set<std::string> drawings;
        for (int variant = 0; variant < kSymbolVariants; ++variant) {
            SvgWriter svg("1in", "1in", 72, 72, {});
            // Angle, facing and pen are the same for each variant, so a difference between two
            // documents can come only from the variant number.
            DrawUnitSymbol(svg, {family, variant, 0}, Facing::kUp, {"#000000", 1});
            drawings.insert(svg.Finish());
        }
        EXPECT_EQ(drawings.size(), static_cast<size_t>(kSymbolVariants)) << static_cast<int>(family);
    }
    EXPECT_GE(kSymbolVariants, 50) << "all fifty types of one family each look their own";
}

TEST(UnitSymbolTest, TheFrontPointsTheWayTheUnitPoints) {
    struct Case {
        Facing facing;
        const char* turn;
        Box box;
    };
    // The boxes follow from the first one by turning it about the origin, with y growing downward.
    // The front reaches 7.5 from the origin and the back 6.5, so each facing has a box of its own.
    // A turn by 90 takes (x, y) to (-y, x): the front edge at y = -7.5 becomes the right edge at x
    // = 7.5, and the back at y = 6.5 becomes the left edge at x = -6.5.
    const Case cases[] = {
        {Facing::kUp, nullptr, {-4.5, -7.5, 4.5, 6.5}},
        {Facing::kRight, "rotate(90)", {-6.5, -4.5, 7.5, 4.5}},
        {Facing::kDown, "rotate(180)", {-4.5, -6.5, 4.5, 7.5}},
        {Facing::kLeft, "rotate(270)", {-7.5, -4.5, 6.5, 4.5}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(SymbolBox(SymbolFamily::kEllipsoidal, c.facing), c.box);
        SvgWriter svg("1in", "1in", 72, 72, {});
        DrawUnitSymbol(svg, {SymbolFamily::kEllipsoidal, 0, 26}, c.facing, {"#000000", 1});
        std::string drawn = svg.Finish();
        // A unit facing up must be written without any rotation, not with a turn by 0.
        if (c.turn == nullptr) {
            EXPECT_EQ(drawn.find("rotate("), std::string::npos);
        } else {
            EXPECT_NE(drawn.find(c.turn), std::string::npos) << c.turn;
        }
        EXPECT_NE(drawn.find(">26</text>"), std::string::npos) << "the beam angle, upright";
    }
}

// The widths the labels are placed by, against what cairo measures of DejaVu Sans, the plot's font.
TEST(TextSizeTest, NoTextIsWiderThanItsBox) {
    // Nothing is drawn on this small surface; it exists because cairo measures text only through a
    // context, and a context needs a surface.
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, 10, 10);
    cairo_t* cr = cairo_create(surface);
    const char* texts[] = {"0123456789",
                           "999",
                           "1ST ELECTRIC",
                           "WWWWMMMM",
                           "BOOM SL, 2",
                           "ABCDEFGHIJKLMNOPQRSTUVWXYZ",
                           "abcdefghijklmnopqrstuvwxyz",
                           "#$%&*+/<=>?@^_~",
                           "CAF\xC3\x89 \xE2\x80\x94"};
    for (bool bold : {false, true}) {
        // The font has to be installed for this test to mean anything: cairo silently takes
        // another one when the family is not found, and the widths would then be compared with the
        // wrong letters.
        cairo_select_font_face(cr, "DejaVu Sans", CAIRO_FONT_SLANT_NORMAL,
                               bold ? CAIRO_FONT_WEIGHT_BOLD : CAIRO_FONT_WEIGHT_NORMAL);
        // The same size 10 is handed to TextWidth and LineHeight below, so both sides measure in
        // the same unit.
        cairo_set_font_size(cr, 10);
        for (const char* text : texts) {
            cairo_text_extents_t extents;
            cairo_text_extents(cr, text, &extents);
            // x_advance is how far the pen moves, including the space around the letters, and not
            // just the width of the ink. The estimate may be larger but never smaller, since
            // labels placed by too small a width could run into each other.
            EXPECT_GE(TextWidth(text, {10, bold, false}), extents.x_advance) << text << (bold ? " bold" : "");
            // The upper bound keeps the estimate useful: a text that advances 50 may be given at
            // most 80.
            EXPECT_LE(TextWidth(text, {10, bold, false}), extents.x_advance * 1.6)
                << text << ": not far too wide";
            EXPECT_GE(LineHeight({10, bold, false}), extents.height) << text;
        }
    }
    // Both objects are released by hand. The checks above are EXPECT and not ASSERT, so a failed
    // one does not return early and skip this.
    cairo_destroy(cr);
    cairo_surface_destroy(surface);
}

}  // namespace
}  // namespace rigbook
