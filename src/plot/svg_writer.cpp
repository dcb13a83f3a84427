// The SVG element writer.
#include "plot/svg_writer.h"

#include <charconv>
#include <cmath>
#include <cstdint>

namespace rigbook {

namespace {

constexpr std::string_view kDeclaration = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n";
constexpr std::string_view kSvgNamespace = "http://www.w3.org/2000/svg";
// The version attribute is a plain string here, so it must stay in step with the features the
// writers below use.
constexpr std::string_view kSvgVersion = "1.1";
constexpr std::string_view kReplacement = "\xEF\xBF\xBD";  // U+FFFD in UTF-8
constexpr int kIndent = 1;
constexpr double kHundredths = 100;

// The length of the well-formed UTF-8 sequence at the start of `text`, and its code point; 0 when the
// bytes there are not one (a stray continuation byte, a cut sequence, an overlong form, a surrogate).
int Utf8Sequence(std::string_view text, char32_t& code_point) {
    auto byte = [&text](size_t i) { return static_cast<unsigned char>(text[i]); };
    unsigned char lead = byte(0);
    int length = 0;
    // The smallest code point that needs this many bytes. The bytes C0 AF decode to 0x2F, below
    // 0x80, so that overlong slash is refused further down.
    char32_t smallest = 0;
    if (lead < 0x80) {
        code_point = lead;
        return 1;
    } else if ((lead & 0xE0) == 0xC0) {
        length = 2, code_point = lead & 0x1F, smallest = 0x80;
    } else if ((lead & 0xF0) == 0xE0) {
        length = 3, code_point = lead & 0x0F, smallest = 0x800;
    } else if ((lead & 0xF8) == 0xF0) {
        length = 4, code_point = lead & 0x07, smallest = 0x10000;
    } else {
        return 0;
    }
    // This has to come before the loop, which would otherwise read past the end of a sequence cut
    // short by the end of the text.
    if (text.size() < static_cast<size_t>(length)) return 0;
    for (int i = 1; i < length; ++i) {
        if ((byte(i) & 0xC0) != 0x80) return 0;
        // Each continuation byte adds six bits: E2 82 AC gives 0x2, then 0x82, then 0x20AC, the
        // euro sign.
        code_point = (code_point << 6) | (byte(i) & 0x3F);
    }
    if (code_point < smallest || code_point > 0x10FFFF) return 0;
    if (code_point >= 0xD800 && code_point <= 0xDFFF) return 0;
    return length;
}

// The characters an XML 1.0 document may hold.
bool IsXmlCharacter(char32_t c) {
    // Surrogates and values above 0x10FFFF need no test here, since Utf8Sequence has already
    // turned them down.
    if (c < 0x20) return c == '\t' || c == '\n' || c == '\r';
    return c != 0xFFFE && c != 0xFFFF;
}

}  // namespace

std::string XmlText(std::string_view text) {
    std::string safe;
    safe.reserve(text.size());
    while (!text.empty()) {
        char32_t c = 0;
        int length = Utf8Sequence(text, c);
        if (length == 0 || !IsXmlCharacter(c)) {
            safe += kReplacement;
            // A bad sequence gives up one byte only, so reading picks up again at the next
            // possible lead byte: E2 82 followed by "A" becomes two replacement characters and the
            // "A". A well-formed character that XML forbids is dropped whole, for one replacement.
            text.remove_prefix(length == 0 ? 1 : static_cast<size_t>(length));
            continue;
        }
        switch (c) {
            case '&': safe += "&amp;"; break;
            case '<': safe += "&lt;"; break;
            case '>': safe += "&gt;"; break;
            // Both kinds of quote are escaped because the same function serves attribute values,
            // which are written between double quotes.
            case '"': safe += "&quot;"; break;
            case '\'': safe += "&apos;"; break;
            default: safe.append(text.substr(0, static_cast<size_t>(length)));
        }
        text.remove_prefix(static_cast<size_t>(length));
    }
    return safe;
}

std::string SvgNumber(double value) {
    // Works in whole hundredths so that no exponent or locale can reach the text: 3.07 becomes 307
    // and is written "3.07", 12.5 becomes 1250 and is written "12.5".
    double hundredths = std::isfinite(value) ? std::round(value * kHundredths) : 0;
    // The multiplication can overflow to infinity, so finiteness is tested again. The limit also
    // keeps the cast to int64_t in range, where an oversized double would be undefined behaviour.
    if (!std::isfinite(hundredths) || std::fabs(hundredths) > 9e15) hundredths = 0;
    auto whole = static_cast<int64_t>(hundredths);
    // The sign comes from the rounded integer, not from the value, so -0.004 rounds to 0 and gets
    // no minus.
    std::string text = whole < 0 ? "-" : "";
    uint64_t magnitude = whole < 0 ? static_cast<uint64_t>(-whole) : static_cast<uint64_t>(whole);
    text += std::to_string(magnitude / 100);
    uint64_t fraction = magnitude % 100;
    if (fraction != 0) {
        text += '.';
        // The tens digit is written even when it is 0, or 3.07 would read as 3.7.
        text += static_cast<char>('0' + fraction / 10);
        if (fraction % 10 != 0) text += static_cast<char>('0' + fraction % 10);
    }
    return text;
}

SvgWriter::SvgWriter(std::string_view width, std::string_view height, double view_width, double view_height,
                     SvgAttributes attributes) {
    document_ += kDeclaration;
    document_ += "<svg xmlns=\"";
    document_ += kSvgNamespace;
    document_ += "\" version=\"";
    document_ += kSvgVersion;
    document_ += "\" width=\"" + XmlText(width) + "\" height=\"" + XmlText(height) + "\" viewBox=\"0 0 " +
                 SvgNumber(view_width) + " " + SvgNumber(view_height) + "\"";
    AppendAttributes(attributes);
    document_ += ">\n";
    // The root counts as an open element, which gives its children an indent of one blank and lets
    // End recognise it.
    open_.emplace_back("svg");
}

void SvgWriter::AppendAttributes(SvgAttributes attributes) {
    for (const SvgAttribute& attribute : attributes) {
        document_ += ' ';
        // Names go out as they stand and only values are escaped, so a name must already be valid
        // XML.
        document_ += attribute.name;
        document_ += "=\"" + XmlText(attribute.value) + "\"";
    }
}

// Leaves the tag without its closing bracket so that the caller can add paint or text attributes.
// Every caller must then write ">" or "/>" itself, and push the tag on open_ if the element stays
// open.
void SvgWriter::OpenTag(std::string_view tag, SvgAttributes attributes) {
    document_.append(open_.size() * kIndent, ' ');
    document_ += '<';
    document_ += tag;
    AppendAttributes(attributes);
}

void SvgWriter::Start(std::string_view tag, SvgAttributes attributes) {
    OpenTag(tag, attributes);
    document_ += ">\n";
    open_.emplace_back(tag);
}

void SvgWriter::End() {
    if (open_.size() <= 1) return;  // the svg element closes only with the document
    std::string tag = std::move(open_.back());
    // Popped before indenting, so the closing tag lines up with its opening tag.
    open_.pop_back();
    document_.append(open_.size() * kIndent, ' ');
    document_ += "</" + tag + ">\n";
}

void SvgWriter::Element(std::string_view tag, SvgAttributes attributes) {
    OpenTag(tag, attributes);
    document_ += "/>\n";
}

// Text and closing tag stay on the opening tag's line, as an indent or a line break inside would
// become part of the text. Nothing is pushed on open_, so no End belongs to it.
void SvgWriter::TextElement(std::string_view tag, SvgAttributes attributes, std::string_view text) {
    OpenTag(tag, attributes);
    document_ += '>';
    document_ += XmlText(text);
    document_ += "</";
    document_ += tag;
    document_ += ">\n";
}

void SvgWriter::AppendStroke(const Stroke& stroke) {
    // With no stroke attribute, SVG draws no outline unless an enclosing group sets one.
    if (stroke.width <= 0) return;
    document_ +=
        " stroke=\"" + XmlText(stroke.colour) + "\" stroke-width=\"" + SvgNumber(stroke.width) + "\"";
    if (!stroke.dashes.empty()) document_ += " stroke-dasharray=\"" + XmlText(stroke.dashes) + "\"";
}

void SvgWriter::AppendPaint(const Paint& paint) {
    // Written even for "none", because SVG fills a shape black when nothing is said.
    document_ += " fill=\"" + XmlText(paint.fill) + "\"";
    AppendStroke(paint.stroke);
}

// Apart from the size, only what differs from the defaults is written, and the rest is inherited
// from the enclosing group. A text can therefore add bold to its group's look but cannot switch
// the group's bold off.
void SvgWriter::AppendTextLook(const TextLook& look) {
    document_ += " font-size=\"" + SvgNumber(look.style.size) + "\"";
    if (look.style.bold) document_ += " font-weight=\"bold\"";
    if (look.style.italic) document_ += " font-style=\"italic\"";
    switch (look.anchor) {
        case TextAnchor::kStart: break;
        case TextAnchor::kMiddle: document_ += " text-anchor=\"middle\""; break;
        case TextAnchor::kEnd: document_ += " text-anchor=\"end\""; break;
    }
    if (!look.colour.empty()) document_ += " fill=\"" + XmlText(look.colour) + "\"";
}

void SvgWriter::Rect(const Box& box, const Paint& paint) {
    OpenTag("rect", {{"x", SvgNumber(box.left)},
                     {"y", SvgNumber(box.top)},
                     {"width", SvgNumber(box.width())},
                     {"height", SvgNumber(box.height())}});
    AppendPaint(paint);
    document_ += "/>\n";
}

void SvgWriter::Line(double x1, double y1, double x2, double y2, const Stroke& stroke) {
    OpenTag("line",
            {{"x1", SvgNumber(x1)}, {"y1", SvgNumber(y1)}, {"x2", SvgNumber(x2)}, {"y2", SvgNumber(y2)}});
    AppendStroke(stroke);
    document_ += "/>\n";
}

void SvgWriter::Circle(double cx, double cy, double r, const Paint& paint) {
    OpenTag("circle", {{"cx", SvgNumber(cx)}, {"cy", SvgNumber(cy)}, {"r", SvgNumber(r)}});
    AppendPaint(paint);
    document_ += "/>\n";
}

void SvgWriter::Polygon(const std::vector<SvgPoint>& points, const Paint& paint) {
    std::string list;
    for (const SvgPoint& point : points) {
        if (!list.empty()) list += ' ';
        list += SvgNumber(point.x) + "," + SvgNumber(point.y);
    }
    OpenTag("polygon", {{"points", list}});
    AppendPaint(paint);
    document_ += "/>\n";
}

void SvgWriter::Path(std::string_view data, const Paint& paint) {
    OpenTag("path", {{"d", data}});
    AppendPaint(paint);
    document_ += "/>\n";
}

void SvgWriter::Text(double x, double y, std::string_view text, const TextLook& look) {
    OpenTag("text", {{"x", SvgNumber(x)}, {"y", SvgNumber(y)}});
    AppendTextLook(look);
    document_ += '>';
    document_ += XmlText(text);
    document_ += "</text>\n";
}

void SvgWriter::Title(std::string_view text) {
    TextElement("title", {}, text);
}

void SvgWriter::StartGroup(std::string_view id, std::string_view transform) {
    OpenTag("g", {});
    // Optional attributes are appended by hand because the length of an initializer list is fixed
    // where it is written.
    if (!id.empty()) document_ += " id=\"" + XmlText(id) + "\"";
    if (!transform.empty()) document_ += " transform=\"" + XmlText(transform) + "\"";
    document_ += ">\n";
    open_.emplace_back("g");
}

void SvgWriter::StartTextGroup(const TextLook& look) {
    OpenTag("g", {});
    AppendTextLook(look);
    document_ += ">\n";
    open_.emplace_back("g");
}

// Ends the writer's life: the document is moved out, so nothing may be drawn and Finish may not be
// called again afterwards.
std::string SvgWriter::Finish() {
    while (open_.size() > 1) End();
    open_.clear();
    document_ += "</svg>\n";
    return std::move(document_);
}

std::string Translate(double x, double y) {
    return "translate(" + SvgNumber(x) + " " + SvgNumber(y) + ")";
}

std::string Rotate(double degrees) {
    return "rotate(" + SvgNumber(degrees) + ")";
}

}  // namespace rigbook
