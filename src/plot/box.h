// A box on the sheet in points, x to the right and y down: what a text, a symbol or a list covers. Boxes
// that only touch along an edge do not overlap, so labels may stand edge to edge.
#pragma once

#include <algorithm>

namespace rigbook {

struct Box {
    double left = 0;
    double top = 0;
    double right = 0;
    double bottom = 0;

    double width() const { return right - left; }
    double height() const { return bottom - top; }
    double centre_x() const { return (left + right) / 2; }
    double centre_y() const { return (top + bottom) / 2; }
    bool operator==(const Box&) const = default;

    // The box of the given size whose centre is at (x, y).
    static Box Around(double x, double y, double width, double height) {
        return {x - width / 2, y - height / 2, x + width / 2, y + height / 2};
    }
    Box Moved(double dx, double dy) const { return {left + dx, top + dy, right + dx, bottom + dy}; }
    Box Grown(double margin) const { return {left - margin, top - margin, right + margin, bottom + margin}; }
};

inline bool Overlap(const Box& a, const Box& b) {
    return a.left < b.right && b.left < a.right && a.top < b.bottom && b.top < a.bottom;
}

// Whether `inner` lies wholly inside `outer` (edges may meet).
inline bool Inside(const Box& inner, const Box& outer) {
    return inner.left >= outer.left && inner.right <= outer.right && inner.top >= outer.top &&
           inner.bottom <= outer.bottom;
}

inline Box Union(const Box& a, const Box& b) {
    return {std::min(a.left, b.left), std::min(a.top, b.top), std::max(a.right, b.right),
            std::max(a.bottom, b.bottom)};
}

}  // namespace rigbook
