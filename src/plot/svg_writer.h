// Writing an SVG 1.1 document: one element a line, indented by its depth, numbers to the hundredth, every
// text made safe for XML. The plot draws through typed writers (a rectangle, a line, a circle, a polygon, a
// path, a text in a style, a group) rather than spelling out attributes at each call.
#pragma once

#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "plot/box.h"
#include "plot/text_size.h"

namespace rigbook {

// A text as XML character data or an attribute value: the markup characters as entities, and every byte
// that is not part of well-formed UTF-8, every control character and every other character XML cannot hold
// as the replacement character U+FFFD.
std::string XmlText(std::string_view text);

// A number for a coordinate or a length: rounded to the hundredth, without trailing zeros, never "-0";
// anything that is not a finite number, or too large for any sheet, is written as 0, so the document stays
// one a viewer can read.
std::string SvgNumber(double value);

struct SvgAttribute {
    SvgAttribute(std::string_view attribute_name, std::string attribute_value)
        : name(attribute_name), value(std::move(attribute_value)) {}
    SvgAttribute(std::string_view attribute_name, std::string_view attribute_value)
        : name(attribute_name), value(attribute_value) {}
    SvgAttribute(std::string_view attribute_name, const char* attribute_value)
        : name(attribute_name), value(attribute_value) {}

    std::string_view name;
    std::string value;  // as it stands; the writer escapes it
};
using SvgAttributes = std::initializer_list<SvgAttribute>;

// How a line or an outline is drawn; a width of 0 draws none.
struct Stroke {
    std::string_view colour;
    double width = 0;
    std::string_view dashes = {};
};

// How a shape is painted: its fill ("none" for an outline only) and its outline.
struct Paint {
    std::string_view fill = "none";
    Stroke stroke = {};
};

enum class TextAnchor { kStart, kMiddle, kEnd };

struct TextLook {
    TextStyle style;
    TextAnchor anchor = TextAnchor::kStart;
    std::string_view colour = {};  // empty: the colour of the enclosing group
};

// A point of a polygon.
struct SvgPoint {
    double x = 0;
    double y = 0;
};

class SvgWriter {
public:
    // Starts the document: the XML declaration and the svg element of the sheet's true size (for example
    // "36in", "420mm") over a view box of `view_width` x `view_height` drawing units.
    SvgWriter(std::string_view width, std::string_view height, double view_width, double view_height,
              SvgAttributes attributes);

    void Rect(const Box& box, const Paint& paint);
    void Line(double x1, double y1, double x2, double y2, const Stroke& stroke);
    void Circle(double cx, double cy, double r, const Paint& paint);
    void Polygon(const std::vector<SvgPoint>& points, const Paint& paint);
    void Path(std::string_view data, const Paint& paint);
    // A text whose baseline starts (or is centred, or ends) at (x, y).
    void Text(double x, double y, std::string_view text, const TextLook& look);
    // A tooltip of the enclosing group.
    void Title(std::string_view text);

    // A group; End closes the one opened last. An empty id or transform is left out.
    void StartGroup(std::string_view id = {}, std::string_view transform = {});
    // A group that sets the look of the texts in it.
    void StartTextGroup(const TextLook& look);
    void End();

    // Closes every open element, the svg element last, and gives the document.
    std::string Finish();

    // The raw writers the typed ones are made of.
    void Start(std::string_view tag, SvgAttributes attributes);
    void Element(std::string_view tag, SvgAttributes attributes);
    void TextElement(std::string_view tag, SvgAttributes attributes, std::string_view text);

private:
    void OpenTag(std::string_view tag, SvgAttributes attributes);
    void AppendAttributes(SvgAttributes attributes);
    void AppendPaint(const Paint& paint);
    void AppendStroke(const Stroke& stroke);
    void AppendTextLook(const TextLook& look);

    std::string document_;
    std::vector<std::string> open_;
};

// "translate(X Y)" and "rotate(A)", as a group's transform.
std::string Translate(double x, double y);
std::string Rotate(double degrees);

}  // namespace rigbook
