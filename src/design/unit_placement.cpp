// The field editors that place a unit: its position, and its place along the position.
#include "design/unit_placement.h"

#include <string>

#include "design/entry_prompt.h"
#include "model/rounding.h"
#include "ui/number_text.h"
#include "ui/screen_labels.h"
#include "venue/position_lookup.h"

namespace rigbook {

namespace {

constexpr std::string_view kUnitPlacedTooFar = "UNIT PLACED TOO FAR ";
constexpr std::string_view kHowHigh = "HOW HIGH ";
constexpr std::string_view kHowFarUpstage = "HOW FAR UPSTAGE";
constexpr int kHighestAcrossDistance = 1000;
constexpr int kFirstClearedRow = 13;
constexpr int kLastClearedRow = 15;

// What a distance prompt gave: feet to check and store, tenths to store as they are (a kept or copied
// location), or the step a key leads to.
struct DistanceAnswer {
    enum class Kind { kFeet, kTenths, kStep };
    Kind kind = Kind::kStep;
    double feet = 0;
    int16_t tenths = 0;
    DesignStep step = DesignStep::kDone;
};

// Asks a distance along the position; sign turns the answer into a signed place (-1 stage right).
DistanceAnswer AskDistance(DesignState& state, std::string_view prompt, int high, double sign) {
    using Kind = DistanceAnswer::Kind;
    NavigationKey key = state.input().AskNumber(prompt, 0, high);
    switch (key) {
        case NavigationKey::kNone: return {Kind::kFeet, sign * state.input().answer().decimal};
        case NavigationKey::kGoOn: return {Kind::kTenths, 0, state.unit().location};
        case NavigationKey::kCopy: return {Kind::kTenths, 0, state.previous_unit().location};
        case NavigationKey::kZero: return {Kind::kFeet, 0};
        case NavigationKey::kBack: return {Kind::kStep, 0, 0, DesignStep::kPositionEditor};
        case NavigationKey::kSkip:
        case NavigationKey::kMenu: break;
    }
    return {Kind::kStep, 0, 0, LeaveUnit(key)};
}

// Stores the place, shows the position line with it, and goes on: to the instrument type while a new
// unit is entered, to the cable run after an edit (the run depends on the place).
DesignStep StoreLocation(DesignState& state, int16_t tenths) {
    Unit& unit = state.unit();
    unit.location = tenths;
    PlaceOnPosition place = LocationOnPosition(unit.position, TenthsToFeet(tenths));
    ShowPositionLine(state.screen(), state.project(), unit.position, place.label, place.distance);
    for (int row = kFirstClearedRow; row <= kLastClearedRow; ++row) state.screen().ClearRow(row);
    return state.entry_mode() ? DesignStep::kInstrumentTypeEditor : DesignStep::kCableRunStep;
}

// A run across the stage reaches from its stage-right end to that end plus its length.
bool OnPosition(const LoadedPosition& position, double feet) {
    double whole = RoundHalfEven(feet);
    return whole >= position.centerline && whole <= position.centerline + position.length;
}

DesignStep AcrossStageLocation(DesignState& state, const LoadedPosition& position) {
    for (;;) {
        char side = state.input().AskSide();
        std::string label = state.input().answer().text;
        DistanceAnswer answer{DistanceAnswer::Kind::kFeet};  // stage center: 0
        if (side != 'C') {
            answer = AskDistance(state, std::string(ScreenLabels::kHowFar) + label, kHighestAcrossDistance,
                                 side == 'R' ? -1 : 1);
            if (answer.kind == DistanceAnswer::Kind::kStep) return answer.step;
            if (answer.kind == DistanceAnswer::Kind::kTenths) return StoreLocation(state, answer.tenths);
        }
        if (OnPosition(position, answer.feet)) return StoreLocation(state, RoundToInt16(10 * answer.feet));
        state.input().ShowMessage(std::string(kUnitPlacedTooFar) + label);
    }
}

DesignStep AlongLocation(DesignState& state, std::string_view prompt, int length) {
    DistanceAnswer answer = AskDistance(state, prompt, length, 1);
    switch (answer.kind) {
        case DistanceAnswer::Kind::kStep: return answer.step;
        case DistanceAnswer::Kind::kTenths: return StoreLocation(state, answer.tenths);
        case DistanceAnswer::Kind::kFeet: break;
    }
    return StoreLocation(state, RoundToInt16(10 * answer.feet));
}

}  // namespace

DesignStep PositionEditor(DesignState& state) {
    for (;;) {
        NavigationKey key = state.input().AskNumber(ScreenLabels::kPosition, 0, Project::kPositions);
        int16_t position = state.unit().position;  // GO ON keeps it without the check
        switch (key) {
            case NavigationKey::kNone: position = state.input().answer().integer; break;
            case NavigationKey::kGoOn: break;
            case NavigationKey::kBack: return DesignStep::kBack;
            case NavigationKey::kCopy: return DesignStep::kCopy;
            case NavigationKey::kZero: return DesignStep::kZero;
            case NavigationKey::kSkip:
            case NavigationKey::kMenu: return LeaveUnit(key);
        }
        if (key == NavigationKey::kNone && LoadPosition(state.project(), position).length <= 0) {
            state.input().ShowQuestion(ScreenLabels::kPositionNotInUse);
            continue;
        }
        state.unit().position = position;
        ShowPositionBlock(state.screen(), state.project(), position);
        // A unit taken off the plot needs nothing more: the walk goes on to the next unit.
        return position == 0 ? DesignStep::kNextUnit : DesignStep::kLocationEditor;
    }
}

DesignStep LocationEditor(DesignState& state) {
    int position_number = state.unit().position;
    if (position_number == 0) return DesignStep::kNextUnit;
    LoadedPosition position = LoadPosition(state.project(), position_number);
    switch (PositionClass(position_number)) {
        case PositionKind::kAcrossStage: return AcrossStageLocation(state, position);
        case PositionKind::kVertical: return AlongLocation(state, kHowHigh, position.length);
        case PositionKind::kUpAndDownStage: break;
    }
    return AlongLocation(state, kHowFarUpstage, position.length);
}

}  // namespace rigbook
