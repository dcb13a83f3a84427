// The SVG writer: texts made safe for XML whatever bytes they hold, numbers as a viewer reads them, and
// elements nested and closed.
#include "plot/svg_writer.h"

#include <gtest/gtest.h>

#include <limits>

namespace rigbook {
namespace {

TEST(SvgWriterTest, TextsAreEscapedAndWhatXmlCannotHoldIsReplaced) {
    struct Case {
        const char* what;
        std::string text;
        std::string safe;
    };
    // U+FFFD, the Unicode replacement character, in its three UTF-8 bytes.
    const std::string kReplacement = "\xEF\xBF\xBD";
    // Malformed UTF-8 gives one replacement for each byte: the three bytes of the surrogate become
    // three. A well-formed character that XML refuses gives one for the whole character, so the
    // six bytes of the two non-characters become two. The literal "A\x80" is split before "B"
    // because B is a hex digit and would be read as part of the escape. The control character case
    // passes its length, 9, because the text holds a zero byte that would otherwise end it.
    const Case cases[] = {
        {"plain", "BOOM SL, 2", "BOOM SL, 2"},
        {"markup", "<A & B> \"C\" 'D'", "&lt;A &amp; B&gt; &quot;C&quot; &apos;D&apos;"},
        {"well-formed UTF-8 is kept", "CAF\xC3\x89 \xE2\x80\x94 \xF0\x9F\x8E\xAD",
         "CAF\xC3\x89 \xE2\x80\x94 \xF0\x9F\x8E\xAD"},
        {"a stray continuation byte",
         "A\x80"
         "B",
         "A" + kReplacement + "B"},
        {"a character cut off at the end", "A\xC3", "A" + kReplacement},
        {"an overlong form", "\xC0\xAF", kReplacement + kReplacement},
        {"a surrogate", "\xED\xA0\x80", kReplacement + kReplacement + kReplacement},
        {"a code point beyond Unicode", "\xF4\x90\x80\x80",
         kReplacement + kReplacement + kReplacement + kReplacement},
        {"control characters, but tab and line ends stay", std::string("A\x01\x1B\tB\r\n\0C", 9),
         "A" + kReplacement + kReplacement + "\tB\r\n" + kReplacement + "C"},
        {"the two non-characters XML refuses", "\xEF\xBF\xBE\xEF\xBF\xBF", kReplacement + kReplacement},
        {"a Latin-1 byte from an old file", "CAF\xC9", "CAF" + kReplacement},
    };
    for (const Case& c : cases) EXPECT_EQ(XmlText(c.text), c.safe) << c.what;
}

TEST(SvgWriterTest, NumbersAreRoundedToTheHundredthAndAlwaysFinite) {
    struct Case {
        double value;
        const char* text;
    };
    // Zeros at the end are dropped, so 2.004 becomes "2" and not "2.00". A small negative that
    // rounds to zero loses its sign, as -0.004 shows, and large values are written out without an
    // exponent. NaN and both infinities become "0", so no word a viewer cannot read as a number
    // reaches an attribute.
    const Case cases[] = {
        {12, "12"},
        {12.5, "12.5"},
        {-3.25, "-3.25"},
        {0.05, "0.05"},
        {2.004, "2"},
        {-0.004, "0"},
        {1234.567, "1234.57"},
        {-65534.9, "-65534.9"},
        {std::numeric_limits<double>::quiet_NaN(), "0"},
        {std::numeric_limits<double>::infinity(), "0"},
        {-std::numeric_limits<double>::infinity(), "0"},
    };
    for (const Case& c : cases) EXPECT_EQ(SvgNumber(c.value), c.text) << c.value;
}

TEST(SvgWriterTest, TheTypedWritersSpellTheirAttributesAndGroupsNestByDepth) {
    // The attribute value holds an ampersand to show that attributes are escaped as well as texts.
    SvgWriter svg("36in", "24in", 2592, 1728, {{"font-family", "A & B"}});
    svg.StartGroup("unit-7", Translate(10.5, -3));
    svg.Title("TWOFER <1>");
    // The box is given by its edges, left, top, right and bottom, while SVG wants a size: 1, 2, 4,
    // 8 becomes width 3 and height 6.
    svg.Rect({1, 2, 4, 8}, {"#ffffff", {"#000000", 0.5}});
    svg.Line(0, 0, 3, 4, {"#555555", 0.6, "8 4"});
    svg.Circle(0, 0, 2, {"#d00000"});
    // 1.005 has no exact double and is stored slightly below, so it rounds to 1 and not to 1.01.
    svg.Polygon({{0, 0}, {1.005, 2}}, {"none", {"#000000", 1}});
    // An empty style still writes fill="none", because SVG fills a shape black when no fill is
    // given. No stroke is written.
    svg.Path("M 0 0 L 1 1", {});
    svg.End();
    svg.StartTextGroup({{6, false, false}, TextAnchor::kEnd, "#333333"});
    // The text spells out its own size, weight, slant and anchor, but no colour, so it takes
    // #333333 from the group around it.
    svg.Text(3, 4, "<1ST>", {{9, true, true}, TextAnchor::kMiddle});
    svg.End();
    svg.End();  // the svg element itself stays open until the document is finished
    // Left open on purpose: Finish must close this group and then the svg element. The expected
    // text also fixes the indent, one blank for each level of nesting.
    svg.StartGroup();
    EXPECT_EQ(svg.Finish(),
              "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
              "<svg xmlns=\"http://www.w3.org/2000/svg\" version=\"1.1\" width=\"36in\" height=\"24in\" "
              "viewBox=\"0 0 2592 1728\" font-family=\"A &amp; B\">\n"
              " <g id=\"unit-7\" transform=\"translate(10.5 -3)\">\n"
              "  <title>TWOFER &lt;1&gt;</title>\n"
              "  <rect x=\"1\" y=\"2\" width=\"3\" height=\"6\" fill=\"#ffffff\" stroke=\"#000000\" "
              "stroke-width=\"0.5\"/>\n"
              "  <line x1=\"0\" y1=\"0\" x2=\"3\" y2=\"4\" stroke=\"#555555\" stroke-width=\"0.6\" "
              "stroke-dasharray=\"8 4\"/>\n"
              "  <circle cx=\"0\" cy=\"0\" r=\"2\" fill=\"#d00000\"/>\n"
              "  <polygon points=\"0,0 1,2\" fill=\"none\" stroke=\"#000000\" stroke-width=\"1\"/>\n"
              "  <path d=\"M 0 0 L 1 1\" fill=\"none\"/>\n"
              " </g>\n"
              " <g font-size=\"6\" text-anchor=\"end\" fill=\"#333333\">\n"
              "  <text x=\"3\" y=\"4\" font-size=\"9\" font-weight=\"bold\" font-style=\"italic\" "
              "text-anchor=\"middle\">&lt;1ST&gt;</text>\n"
              " </g>\n"
              " <g>\n"
              " </g>\n"
              "</svg>\n");
}

}  // namespace
}  // namespace rigbook
