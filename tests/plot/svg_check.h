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

// Every number of a coordinate or size attribute (x, y, cx, r, width, points, d, ...) in the document; the
// tests use it to see that the view holds the whole plan within the sheet.
struct SvgNumbers {
    std::vector<double> xs;
    std::vector<double> ys;
    std::vector<double> sizes;  // radii, widths and heights
    bool all_finite = true;
};
SvgNumbers NumbersOf(const std::string& svg);

}  // namespace rigbook::testing
