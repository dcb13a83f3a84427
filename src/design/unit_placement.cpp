// The field editors that place a unit: its position, and its place along the position.
#include "design/unit_placement.h"

#include "design/entry_prompt.h"
#include "model/rounding.h"
#include "model/tenths.h"
#include "text/number_text.h"
#include "ui/screen_labels.h"
#include "venue/ask_place_on_position.h"
#include "venue/position_row.h"

namespace rigbook {

namespace {

constexpr std::string_view kUnitPlacedTooFar = "UNIT PLACED TOO FAR ";
constexpr int kFirstClearedRow = 13;
constexpr int kLastClearedRow = 15;

// Stores the place, shows the position line with it, and goes on: to the instrument type while a new
// unit is entered, to the cable run after an edit (the run depends on the place).
DesignStep StoreLocation(DesignState& state, int16_t tenths) {
    Unit& unit = state.unit();
    unit.location = tenths;
    PlaceOnPosition place = LocationOnPosition(unit.position, TenthsToFeet(tenths));
    ShowPositionLine(state.screen(), state.project(), unit.position, place.label, place.distance);
    state.screen().ClearRows(kFirstClearedRow, kLastClearedRow);
    return state.entry_mode() ? DesignStep::kInstrumentTypeEditor : DesignStep::kCableRunStep;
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
    const int position_number = state.unit().position;
    if (position_number == 0) return DesignStep::kNextUnit;
    const LoadedPosition position = LoadPosition(state.project(), position_number);
    const bool across = PositionClass(position_number) == PositionKind::kAcrossStage;
    for (;;) {
        StageDistance place = AskPlaceOnPosition(state.input(), position_number, position);
        switch (place.key) {
            case NavigationKey::kNone: break;
            // The place kept or copied is stored as it stands, without the check.
            case NavigationKey::kGoOn: return StoreLocation(state, state.unit().location);
            case NavigationKey::kCopy: return StoreLocation(state, state.previous_unit().location);
            case NavigationKey::kZero: place.feet = 0; break;
            case NavigationKey::kBack: return DesignStep::kPositionEditor;
            case NavigationKey::kSkip:
            case NavigationKey::kMenu: return LeaveUnit(place.key);
        }
        // Along the other positions the prompt's own limits keep a typed place on the position.
        if (!across ||
            LiesAcrossPosition(state.input(), position, place.feet, kUnitPlacedTooFar, place.label)) {
            return StoreLocation(state, RoundToInt16(10 * place.feet));
        }
    }
}

}  // namespace rigbook
