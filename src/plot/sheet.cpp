// Sheet and scale tables and their words.
#include "plot/sheet.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace rigbook {

namespace {

// One foot at 1:1 is twelve inches of the sheet.
constexpr double kPointsPerFootAtFullSize = kInchesPerFoot * kPointsPerInch;
constexpr std::string_view kScaleWord = "SCALE";

}  // namespace

const Sheet* SheetNamed(std::string_view name) {
    for (const Sheet& sheet : kSheets) {
        if (sheet.name == name) return &sheet;
    }
    return nullptr;
}

double Scale::points_per_foot() const {
    if (ratio) return kPointsPerFootAtFullSize / per;
    return kPointsPerInch * inches / per;
}

std::string Scale::name() const {
    return std::to_string(inches) + (ratio ? ":" : "/") + std::to_string(per);
}

std::string Scale::words() const {
    if (ratio) return std::string(kScaleWord) + " " + name();
    return std::string(kScaleWord) + ": " + name() + "\" = 1'-0\"";
}

std::optional<Scale> ScaleNamed(std::string_view name) {
    for (const Scale& scale : kStandardScales) {
        if (scale.name() == name) return scale;
    }
    return std::nullopt;
}

std::vector<Scale> StandardScalesOf(MeasureSystem system) {
    std::vector<Scale> scales;
    for (const Scale& scale : kStandardScales) {
        if (scale.ratio == (system == MeasureSystem::kMetric)) scales.push_back(scale);
    }
    return scales;
}

Scale LargestRatioWithin(double points_per_foot) {
    constexpr double kLargestWhole = std::numeric_limits<int>::max();
    double per = points_per_foot > 0 ? std::ceil(kPointsPerFootAtFullSize / points_per_foot) : kLargestWhole;
    // The division may land a hair above a whole number that would have fitted exactly.
    if (per > 1 && kPointsPerFootAtFullSize / (per - 1) <= points_per_foot) per -= 1;
    return {true, 1, static_cast<int>(std::clamp(per, 1.0, kLargestWhole))};
}

}  // namespace rigbook
