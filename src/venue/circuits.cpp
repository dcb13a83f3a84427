// The circuits screen: each stage circuit is located on a lighting position, measured along it as the
// position's number says. New circuits open only in number order, one above the highest opened so far.
#include "venue/circuits.h"

#include <string>
#include <string_view>

#include "model/circuit_lookup.h"
#include "model/limits.h"
#include "model/rounding.h"
#include "model/tenths.h"
#include "text/number_text.h"
#include "ui/record_screen.h"
#include "venue/ask_place_on_position.h"
#include "venue/position_row.h"

namespace rigbook {

namespace {

constexpr RecordLayout kLayout = {3,
                                  {"DISPLAY OF PREVIOUS CIRCUIT ", 30},
                                  {"CIRCUIT DATA ENTRY - ", 30},
                                  {"DISPLAY OF EXISTING CIRCUIT ", 30},
                                  Project::kCircuits};
constexpr int kPreviousLineRow = 4;
constexpr int kPreviousOffsetRow = 6;
constexpr int kOffsetRow = 13;

// The offset is the cable a circuit adds to the run of every unit it feeds.
constexpr std::string_view kOffsetPrompt = "OFFSET";
constexpr std::string_view kOffsetLabel = "OFFSET ";

constexpr std::string_view kPlacedTooFar = "CIRCUIT PLACED TOO FAR ";
constexpr int kFieldCount = 3;  // position, location, offset

FieldText OffsetField(int offset) {
    return {kOffsetLabel, NumberText(offset)};
}

class CircuitsScreen {
public:
    // clang-format off
    enum class Step { kDraw, kPrevious, kLoad, kEntry, kPosition, kLocation, kPlace, kReview, kOffset, kCopyRecord,
                      kZeroRecord, kSkip, kBack, kBackInPlace, kNext, kDone };
    // clang-format on
    // After a SKIP the screen is drawn again from the previous-circuit block; BACK at the review draws it
    // afresh (BACK at the position prompt is kBackInPlace).
    static constexpr Step kAfterSkip = Step::kPrevious;
    static constexpr Step kAfterBack = Step::kDraw;

    explicit CircuitsScreen(Session& session) : frame_(session, kLayout), input_(session.input) {}

    RecordScreen& frame() { return frame_; }
    int SkipHighest() { return project().circuit_count; }
    void ShowPrevious();
    Step Load() { return frame_.current() > project().circuit_count ? Step::kEntry : Step::kReview; }
    Step FirstFieldKeys(NavigationKey key) { return PositionKeys(key); }
    Step Perform(Step step);

private:
    Step Review();
    Step PositionKeys(NavigationKey key);
    // Goes on to the location on a position, or to the next circuit for position 0 (not placed).
    Step PlaceOn(int position);
    Step AskPlace();
    Step LocationKeys(NavigationKey key, double typed);
    // The location must lie on the position: across the stage between its stage-right end and that end
    // plus its length, elsewhere between 0 and its length.
    Step CheckAndStore(double feet);
    Step OffsetKeys(NavigationKey key);

    Project& project() { return frame_.project(); }
    Circuit& record() { return project().circuits[frame_.current()]; }

    RecordScreen frame_;
    Input& input_;
    Circuit previous_;       // the circuit shown as previous (circuit 0 is all 0): what COPY takes
    int position_ = 0;       // the position the circuit is being placed on, as typed or as stored
    LoadedPosition along_;   // that position, for the checks of the location
    std::string_view side_;  // the side chosen, for "CIRCUIT PLACED TOO FAR "
};

void CircuitsScreen::ShowPrevious() {
    previous_ = project().circuits[frame_.previous()];
    const LoadedCircuit circuit = LoadCircuit(project(), frame_.previous());
    ShowPositionLine(frame_.screen(), project(), circuit.position, circuit.place.label,
                     circuit.place.distance, kPreviousLineRow);
    ShowField(frame_.screen(), kPreviousOffsetRow, OffsetField(circuit.offset));
}

CircuitsScreen::Step CircuitsScreen::Perform(Step step) {
    switch (step) {
        // A circuit above the highest opened so far is opened: the count rises to it and it starts not
        // placed.
        case Step::kEntry:
            frame_.ShowEntryHeader();
            project().circuit_count = static_cast<int16_t>(frame_.current());
            record() = {};
            position_ = 0;
            return Step::kPosition;
        case Step::kPosition:
            return PositionKeys(input_.AskNumber(ScreenLabels::kPosition, 0, Project::kPositions));
        case Step::kLocation:
            along_ = ShowPositionBlock(frame_.screen(), project(), position_);
            return Step::kPlace;
        case Step::kPlace: return AskPlace();
        case Step::kReview: return Review();
        case Step::kOffset:
            return OffsetKeys(input_.AskNumber(kOffsetPrompt, 0, EntryLimits::kLongestCircuitOffset));
        case Step::kCopyRecord: record() = previous_; return Step::kReview;
        case Step::kZeroRecord:
            if (frame_.ConfirmSure()) {
                record() = {};
                frame_.MoveBack();
            }
            return Step::kPrevious;
        case Step::kBackInPlace: frame_.MoveBack(); return Step::kPrevious;
        default: break;
    }
    return Step::kDone;
}

CircuitsScreen::Step CircuitsScreen::Review() {
    frame_.ShowReviewHeader();
    const LoadedCircuit circuit = LoadCircuit(project(), frame_.current());
    frame_.screen().ClearRows(kOffsetRow + 1, RecordScreen::kLastFieldRow);
    ShowPositionLine(frame_.screen(), project(), circuit.position, circuit.place.label,
                     circuit.place.distance);
    ShowField(frame_.screen(), kOffsetRow, OffsetField(circuit.offset));
    frame_.ShowMarkers(kFieldCount);
    position_ = circuit.position;
    static constexpr Step kFieldSteps[] = {Step::kNext, Step::kPosition, Step::kLocation, Step::kOffset};
    return frame_.AskReviewChoice<Step>(0, kFieldSteps);
}

CircuitsScreen::Step CircuitsScreen::PositionKeys(NavigationKey key) {
    switch (key) {
        case NavigationKey::kNone: {
            const int position = input_.answer().integer;
            if (LoadPosition(project(), position).length < 1) {
                frame_.ShowQuestion(ScreenLabels::kPositionNotInUse);
                return Step::kPosition;
            }
            return PlaceOn(position);
        }
        // The present position: the one typed last, even where a SKIP came between it and its location.
        case NavigationKey::kGoOn: return PlaceOn(position_);
        case NavigationKey::kSkip: return Step::kSkip;
        case NavigationKey::kBack: return Step::kBackInPlace;
        case NavigationKey::kCopy: return Step::kCopyRecord;
        case NavigationKey::kZero: return Step::kZeroRecord;
        case NavigationKey::kMenu: return Step::kDone;
    }
    return Step::kDone;
}

CircuitsScreen::Step CircuitsScreen::PlaceOn(int position) {
    // Nothing is stored here: a new circuit stays not placed, one from the review keeps its position.
    if (position == 0) return Step::kNext;
    position_ = position;
    return Step::kLocation;
}

CircuitsScreen::Step CircuitsScreen::AskPlace() {
    const StageDistance place = AskPlaceOnPosition(input_, position_, along_);
    side_ = place.label;
    return LocationKeys(place.key, place.feet);
}

CircuitsScreen::Step CircuitsScreen::LocationKeys(NavigationKey key, double typed) {
    const double present = TenthsToFeet(record().location);
    // GO ON keeps the location as it is, without a check.
    if (key == NavigationKey::kGoOn) {
        record() = {static_cast<int16_t>(position_), record().location, record().offset};
        return Step::kReview;
    }
    const FieldValues values = {typed, present, TenthsToFeet(previous_.location)};
    return RecordScreen::NumberFieldKeys(key, values, Step::kPrevious,
                                         [this](double feet) { return CheckAndStore(feet); });
}

CircuitsScreen::Step CircuitsScreen::CheckAndStore(double feet) {
    const double whole = RoundHalfEven(feet);
    if (PositionClass(position_) == PositionKind::kAcrossStage) {
        if (!LiesAcrossPosition(input_, along_, feet, kPlacedTooFar, side_)) return Step::kPlace;
    } else if (whole < 0) {
        input_.ShowMessage(std::string(Input::kTooLow) + Input::LimitText(0));
        return Step::kPlace;
    } else if (whole > along_.length) {
        input_.ShowMessage(std::string(Input::kTooHigh) + Input::LimitText(along_.length));
        return Step::kPlace;
    }
    record() = {static_cast<int16_t>(position_), FeetToTenths(feet), record().offset};
    return Step::kReview;
}

CircuitsScreen::Step CircuitsScreen::OffsetKeys(NavigationKey key) {
    const FieldValues values = frame_.WholeValues(record().offset, previous_.offset);
    return RecordScreen::NumberFieldKeys(key, values, Step::kLocation, [this](double offset) {
        record().offset = RoundToInt16(offset);
        return Step::kReview;
    });
}

}  // namespace

void RunCircuitsScreen(Session& session) {
    CircuitsScreen screen(session);
    RunRecordScreen(screen);
}

}  // namespace rigbook
