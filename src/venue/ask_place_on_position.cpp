// Asking and checking a place along a lighting position.
#include "venue/ask_place_on_position.h"

#include <string>

#include "model/rounding.h"

namespace rigbook {

namespace {

// A place along an upright position is a height, along an up-and-down-stage one a distance upstage.
constexpr std::string_view kHowHigh = "HOW HIGH ";
constexpr std::string_view kHowFarUpstage = "HOW FAR UPSTAGE";

}  // namespace

StageDistance AskPlaceOnPosition(Input& input, int position_number, const LoadedPosition& position) {
    StageDistance place;
    switch (PositionClass(position_number)) {
        case PositionKind::kAcrossStage:
            return AskStageDistance(input, StageAxis::kAcrossStage, DistanceForm::kOneDecimal);
        case PositionKind::kVertical: place.key = input.AskNumber(kHowHigh, 0, position.length); break;
        case PositionKind::kUpAndDownStage:
            place.key = input.AskNumber(kHowFarUpstage, 0, position.length);
            break;
    }
    if (place.key == NavigationKey::kNone) place.feet = input.answer().decimal;
    return place;
}

bool LiesAcrossPosition(Input& input, const LoadedPosition& position, double feet, std::string_view too_far,
                        std::string_view side) {
    const double whole = RoundHalfEven(feet);
    if (whole >= position.centerline && whole <= position.centerline + position.length) return true;
    input.ShowMessage(std::string(too_far) + std::string(side));
    return false;
}

}  // namespace rigbook
