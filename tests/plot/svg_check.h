// The outside check of every SVG the tests write: xmllint must find it well-formed XML and rsvg-convert must
// render it to a PNG, so that a picture a viewer would refuse fails its test. Both programs come from the
// Debian packages libxml2-utils and librsvg2-bin.
#pragma once

#include <string>
#include <vector>

namespace rigbook::testing {

// Writes the document as NAME.svg in a scratch directory and runs both programs on it; empty when both took
// it, otherwise what they said.
std::string SvgCheckFailure(const std::string& svg, const std::string& name);

// Writes the PDF as NAME.pdf in the scratch directory and asks pdfinfo (poppler-utils) about it: empty when
// it is one page of `width` x `height` points and pdffonts finds every font embedded, otherwise what is
// wrong.
std::string PdfCheckFailure(const std::string& pdf, const std::string& name, double width, double height);

// Every number of a coordinate or size attribute (x, y, cx, r, width, points, d, ...) of the elements inside
// the svg element.
struct SvgNumbers {
    std::vector<double> xs;
    std::vector<double> ys;
    std::vector<double> sizes;  // radii, widths and heights
    bool all_finite = true;
};
SvgNumbers NumbersOf(const std::string& svg);

}  // namespace rigbook::testing
