// Writing an SVG 1.1 document: one element a line, indented by its depth, attributes in the order given,
// numbers to the hundredth, every text made safe for XML.
#pragma once

#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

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

class SvgWriter {
public:
    // Starts the document: the XML declaration and the svg element of the sheet's size, in sheet units.
    SvgWriter(double width, double height, SvgAttributes attributes);

    // Opens an element that holds others; End closes the one opened last.
    void Start(std::string_view tag, SvgAttributes attributes);
    void End();
    // An element without content.
    void Element(std::string_view tag, SvgAttributes attributes);
    // An element holding a text, for example <text> or <title>.
    void TextElement(std::string_view tag, SvgAttributes attributes, std::string_view text);

    // Closes every open element, the svg element last, and gives the document.
    std::string Finish();

private:
    void OpenTag(std::string_view tag, SvgAttributes attributes);
    void AppendAttributes(SvgAttributes attributes);

    std::string document_;
    std::vector<std::string> open_;
};

}  // namespace rigbook
