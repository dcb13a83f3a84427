// The sheets a plot is drawn on and the drafting scales it is drawn at. A sheet is measured in inches or
// millimetres and drawn in points (1/72 inch); a scale says how many points of the sheet stand for one foot
// of the stage: an architect's scale in inches to the foot, or a metric ratio.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace rigbook {

inline constexpr double kPointsPerInch = 72;
inline constexpr double kMillimetresPerInch = 25.4;
inline constexpr double kInchesPerFoot = 12;

enum class MeasureSystem { kImperial, kMetric };

// A sheet in landscape.
struct Sheet {
    std::string_view name;
    double width = 0;  // in the sheet's own unit
    double height = 0;
    MeasureSystem system = MeasureSystem::kImperial;

    std::string_view unit() const { return system == MeasureSystem::kImperial ? "in" : "mm"; }
    double PointsOf(double length) const {
        return system == MeasureSystem::kImperial ? length * kPointsPerInch
                                                  : length / kMillimetresPerInch * kPointsPerInch;
    }
    double width_points() const { return PointsOf(width); }
    double height_points() const { return PointsOf(height); }
};

inline constexpr std::array<Sheet, 9> kSheets = {{
    {"letter", 11, 8.5, MeasureSystem::kImperial},
    {"tabloid", 17, 11, MeasureSystem::kImperial},
    {"arch-c", 24, 18, MeasureSystem::kImperial},
    {"arch-d", 36, 24, MeasureSystem::kImperial},
    {"arch-e", 48, 36, MeasureSystem::kImperial},
    {"a3", 420, 297, MeasureSystem::kMetric},
    {"a2", 594, 420, MeasureSystem::kMetric},
    {"a1", 841, 594, MeasureSystem::kMetric},
    {"a0", 1189, 841, MeasureSystem::kMetric},
}};
inline constexpr std::string_view kDefaultSheet = "arch-d";

// The sheet of that name, exactly as the table spells it; nothing for any other word.
const Sheet* SheetNamed(std::string_view name);

// A scale: `inches` / `per` inches to the foot for an architect's scale, 1 : `per` for a ratio.
struct Scale {
    bool ratio = false;
    int inches = 1;
    int per = 1;

    double points_per_foot() const;
    std::string name() const;   // as the command line takes it: "1/2", "1:25"
    std::string words() const;  // as the title block says it: SCALE: 1/2" = 1'-0", SCALE 1:25
    bool operator==(const Scale&) const = default;
};

// The standard scales from the largest down: the architect's scales, then the metric ratios.
inline constexpr std::array<Scale, 10> kStandardScales = {{
    {false, 1, 2},
    {false, 3, 8},
    {false, 1, 4},
    {false, 3, 16},
    {false, 1, 8},
    {true, 1, 20},
    {true, 1, 25},
    {true, 1, 50},
    {true, 1, 75},
    {true, 1, 100},
}};

// The standard scale of that name; nothing for any other word.
std::optional<Scale> ScaleNamed(std::string_view name);

// The standard scales of one measuring system (architect's for imperial, ratios for metric), largest first.
std::vector<Scale> StandardScalesOf(MeasureSystem system);

// The ratio 1:n, the largest whole ratio at which one foot takes no more than `points_per_foot` points.
Scale LargestRatioWithin(double points_per_foot);

}  // namespace rigbook
