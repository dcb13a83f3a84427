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
    const std::string kReplacement = "\xEF\xBF\xBD";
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

TEST(SvgWriterTest, ElementsNestByDepthAndFinishClosesWhatIsOpen) {
    SvgWriter svg(100, 50.5, {{"font-family", "A & B"}});
    svg.Start("g", {{"stroke", "#000000"}});
    svg.Element("line", {{"x1", SvgNumber(1)}, {"y1", "2"}});
    svg.TextElement("text", {{"x", "3"}}, "<1ST>");
    svg.Start("g", {});
    svg.End();
    svg.End();
    svg.End();  // the svg element itself stays open until the document is finished
    svg.Start("g", {});
    EXPECT_EQ(svg.Finish(),
              "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
              "<svg xmlns=\"http://www.w3.org/2000/svg\" version=\"1.1\" width=\"100\" height=\"50.5\" "
              "viewBox=\"0 0 100 50.5\" font-family=\"A &amp; B\">\n"
              " <g stroke=\"#000000\">\n"
              "  <line x1=\"1\" y1=\"2\"/>\n"
              "  <text x=\"3\">&lt;1ST&gt;</text>\n"
              "  <g>\n"
              "  </g>\n"
              " </g>\n"
              " <g>\n"
              " </g>\n"
              "</svg>\n");
}

}  // namespace
}  // namespace rigbook
