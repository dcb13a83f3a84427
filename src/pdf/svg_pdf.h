// A one-page PDF of an SVG picture: the picture rendered through librsvg onto a cairo PDF surface of the
// sheet's size, so that the PDF and the SVG are one drawing. Cairo embeds the fonts the picture uses.
#pragma once

#include <string>
#include <string_view>

namespace rigbook {

struct SvgPdf {
    std::string pdf;    // the document's bytes; empty when it failed
    std::string error;  // why it failed
};

// The picture drawn over the whole page of `width` x `height` points.
SvgPdf PdfOfSvg(std::string_view svg, double width, double height);

}  // namespace rigbook
