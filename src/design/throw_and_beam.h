// How far a unit throws to its focus area and how wide its beam is there, for the unit review.
#pragma once

#include <array>
#include <optional>
#include <string_view>

#include "model/project.h"
#include "platform/screen.h"

namespace rigbook {

// The beam spreads the review shows, with the factor that turns a throw into a beam diameter. The factors
// are kept in thousandths so that a diameter that lies exactly halfway (1.15 x 50 = 57.5) is seen as
// halfway and rounds as every half does, not as the 57.4999... that binary fractions would give.
struct BeamFactor {
    std::string_view label;
    int thousandths;
};
inline constexpr std::array<BeamFactor, 5> kBeamFactors = {{
    {"@ 5", 174},
    {"@ 10", 352},
    {"@ 20", 792},
    {"@ 30", 1150},
    {"@ 40", 1680},
}};

// Where a unit hangs and where it is aimed, in feet: its position's number, length, height (H), distance
// to the centerline (E) and to the plaster line (P), its place on the position (L), and its focus area's
// height (Fh), off-center (Fx) and up/down (Fy) distances.
struct ThrowGeometry {
    int position = 0;
    int length = 0;
    double height = 0;
    double centerline = 0;
    double plaster = 0;
    double location = 0;
    double focus_height = 0;
    double focus_off_center = 0;
    double focus_up_down = 0;
};

// The shown results: each distance and each beam diameter rounded to whole feet.
struct ThrowAndBeam {
    int throw_distance = 0;
    int vertical = 0;
    int left_right = 0;
    int up_down = 0;
    std::array<int, kBeamFactors.size()> diameters{};
    bool operator==(const ThrowAndBeam&) const = default;
};

// The geometry of a unit from its position and focus area records.
ThrowGeometry GeometryOf(const Project& project, const Unit& unit);

// The throw and beam, or nothing when the unit is not placed or not focused.
std::optional<ThrowAndBeam> ComputeThrowAndBeam(const ThrowGeometry& geometry);

// Writes the throw line on row 20 and, when the data suffice, the beam diameters on row 22.
void ShowThrowAndBeam(Screen& screen, const Project& project, const Unit& unit);

}  // namespace rigbook
