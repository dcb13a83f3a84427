// The lighting positions screen: positions 1 to 50 entered one by one and reviewed, the position above always
// on show for COPY, with reminders of which end of a position its place is measured from.
#include "venue/positions.h"

#include <string>
#include <string_view>

#include "model/limits.h"
#include "model/rounding.h"
#include "model/tenths.h"
#include "text/number_text.h"
#include "ui/record_screen.h"
#include "venue/position_row.h"

namespace rigbook {

namespace {

// Runs the entry and review of positions as a chain of steps, each returning the next.
// RunRecordScreen drives a PositionsScreen: ShowPrevious must fill previous_ before COPY can use
// it, and Load picks review or entry by the record's length. Entry asks for name, length, height,
// centerline and plaster in that order and ends in review, where a single field can be chosen
// again. Answers go straight into the project, while present_ keeps a second copy for GO ON.
constexpr RecordLayout kLayout = {2,
                                  {"DISPLAY OF PREVIOUS LIGHTING POSITION  ", 40},
                                  {"POSITION DATA ENTRY ", 40},
                                  {"DISPLAY OF EXISTING LIGHTING POSITION ", 40},
                                  Project::kPositions};
constexpr int kPreviousFirstRow = 3;

constexpr std::string_view kAreYouUsing = "ARE YOU USING ";
constexpr std::string_view kLocateStageRightEnd = "LOCATE STAGE RIGHT MOST END OF POSITION";
constexpr std::string_view kLocateDownstageEnd = "LOCATE DOWNSTAGE END OF POSITION";
// The name a copied position takes, so that two positions do not end up under one name unnoticed.
constexpr std::string_view kRenameMe = "RENAME ME";

// The fields by the numbers the review shows before them.
enum FieldNumber { kNameField = 1, kLengthField, kHeightField, kCenterlineField, kPlasterField };

class PositionsScreen {
public:
    // clang-format off
    enum class Step { kDraw, kPrevious, kLoad, kEntry, kAskUsing, kName, kLength, kHeight, kCenterline, kPlaster,
                      kReview, kCopyRecord, kZeroRecord, kSkip, kBack, kNext, kDone };
    // clang-format on
    // Every move to another position draws the screen afresh.
    static constexpr Step kAfterSkip = Step::kDraw;
    static constexpr Step kAfterBack = Step::kDraw;

    explicit PositionsScreen(Session& session) : frame_(session, kLayout), input_(session.input) {}

    RecordScreen& frame() { return frame_; }
    int SkipHighest() { return kLayout.last_record; }
    void ShowPrevious();
    Step Load();
    // The length is the first number asked, so its key handling is kept apart from the asking and
    // can be reached from here as well.
    Step FirstFieldKeys(NavigationKey key) { return LengthKeys(key); }
    Step Perform(Step step);

private:
    Step AskUsing();
    Step Review();
    Step LengthKeys(NavigationKey key);
    Step HeightKeys(NavigationKey key);
    Step AskCenterline();
    Step AskPlaster();
    // Stores a number field into the project and the present values, and shows it (under the label given,
    // if any).
    Step Store(int16_t Position::*member, FieldNumber field, double value, Step next,
               std::string_view label = {});

    Position& record() { return frame_.project().positions[frame_.current()]; }

    RecordScreen frame_;
    Input& input_;
    // What GO ON keeps: the record as loaded, with length and height 0 for a position not in use yet.
    Position present_;
    // The position above, as shown (position 0 shows as "UNASSIGNED" of length 1): what COPY takes.
    LoadedPosition previous_;
};

void PositionsScreen::ShowPrevious() {
    previous_ = LoadPosition(frame_.project(), frame_.previous());
    frame_.ShowFields(kPreviousFirstRow, PositionFields(previous_));
}

// A length of 1 or more is what marks a position as in use; a record of length 0 goes to entry
// even if it has a name.
PositionsScreen::Step PositionsScreen::Load() {
    present_ = record();
    return present_.length >= 1 ? Step::kReview : Step::kEntry;
}

PositionsScreen::Step PositionsScreen::Perform(Step step) {
    switch (step) {
        case Step::kEntry:
            frame_.ShowEntryHeader();
            // Only length and height are cleared. The centerline and plaster in present_ stay as
            // loaded, so GO ON keeps what the record held.
            present_.length = 0;
            present_.height = 0;
            return Step::kAskUsing;
        case Step::kAskUsing: return AskUsing();
        case Step::kName:
            frame_.AskName(record().name, ScreenLabels::kPositionName, Position::kNameLength);
            present_.name = record().name;
            return frame_.AfterField(Step::kLength);
        case Step::kLength:
            return LengthKeys(input_.AskNumber(ScreenLabels::kLength, EntryLimits::kShortestPosition,
                                               EntryLimits::kLongestPosition));
        case Step::kHeight:
            return HeightKeys(input_.AskNumber(ScreenLabels::kHeight, 0, EntryLimits::kHighestPosition));
        case Step::kCenterline: return AskCenterline();
        case Step::kPlaster: return AskPlaster();
        case Step::kReview: return Review();
        case Step::kCopyRecord:
            // The values in previous_ are in feet, so height and plaster go back to tenths: 18.5
            // becomes 185. On position 1 the source is the unassigned pseudo-record, which gives
            // length 1 and a height of 10 tenths.
            record() = {std::string(kRenameMe), previous_.length, FeetToTenths(previous_.height),
                        previous_.centerline, FeetToTenths(previous_.plaster)};
            return Step::kReview;
        case Step::kZeroRecord:
            if (frame_.ConfirmSure()) record() = {};
            return Step::kReview;
        default: break;
    }
    return Step::kDone;
}

PositionsScreen::Step PositionsScreen::AskUsing() {
    const std::string question =
        std::string(kAreYouUsing) + std::string(ScreenLabels::kPosition) + NumberText(frame_.current());
    // NO moves on without writing to the record, so the position still counts as not in use.
    return frame_.AskYesNo(question) ? Step::kName : Step::kNext;
}

PositionsScreen::Step PositionsScreen::Review() {
    // Copying and zeroing change the record without touching present_. Reloading it here keeps GO
    // ON in a later correction from bringing old values back.
    present_ = record();
    frame_.ShowReviewHeader();
    ShowPositionBlock(frame_.screen(), frame_.project(), frame_.current());
    frame_.ShowMarkers(kPlasterField);
    // Follows the order of FieldNumber, with entry 0 for moving on: entry 3 is kHeight just as
    // kHeightField is 3. A new field needs its place in both and in PositionFields.
    static constexpr Step kFieldSteps[] = {Step::kNext,   Step::kName,       Step::kLength,
                                           Step::kHeight, Step::kCenterline, Step::kPlaster};
    return frame_.AskReviewChoice<Step>(0, kFieldSteps);
}

PositionsScreen::Step PositionsScreen::Store(int16_t Position::*member, FieldNumber field, double value,
                                             Step next, std::string_view label) {
    // The value must already be in the member's own unit, tenths for height and plaster. The
    // lambda ignores the record it is handed and loads the position anew, so the feet and labels
    // shown come from the project.
    const Step step = frame_.StoreField(
        record(), member, field, value, next,
        [this](const Position&) { return PositionFields(LoadPosition(frame_.project(), frame_.current())); },
        label);
    // Taken from the record rather than from value, so present_ holds the number as stored in an
    // int16_t.
    present_.*member = record().*member;
    return step;
}

PositionsScreen::Step PositionsScreen::LengthKeys(NavigationKey key) {
    const FieldValues values = frame_.WholeValues(present_.length, previous_.length);
    return RecordScreen::NumberFieldKeys(key, values, Step::kAskUsing, [this](double length) {
        return Store(&Position::length, kLengthField, length, Step::kHeight);
    });
}

PositionsScreen::Step PositionsScreen::HeightKeys(NavigationKey key) {
    // The typed, present and previous heights are all in feet here; the conversion to tenths waits
    // until one of them is stored.
    const FieldValues values = {input_.answer().decimal, TenthsToFeet(present_.height), previous_.height};
    return RecordScreen::NumberFieldKeys(key, values, Step::kLength, [this](double feet) {
        return Store(&Position::height, kHeightField, FeetToTenths(feet), Step::kCenterline);
    });
}

PositionsScreen::Step PositionsScreen::AskCenterline() {
    // Positions 1 to 19 get this reminder, 40 to 50 get theirs in AskPlaster, and vertical ones
    // get neither.
    if (PositionClass(frame_.current()) == PositionKind::kAcrossStage)
        frame_.ShowQuestion(kLocateStageRightEnd);
    const StageDistance distance =
        AskStageDistance(input_, StageAxis::kAcrossStage, DistanceForm::kWholeFeet);
    // COPY takes the position above's centerline with its own sign, whatever side was just chosen.
    const FieldValues values = {distance.feet, static_cast<double>(present_.to_centerline),
                                static_cast<double>(previous_.centerline)};
    // The centerline is stored in whole feet, so it goes in without a change to tenths.
    return RecordScreen::NumberFieldKeys(distance.key, values, Step::kHeight, [this, &distance](double feet) {
        return Store(&Position::to_centerline, kCenterlineField, feet, Step::kPlaster,
                     RecordScreen::TypedDirection(distance));
    });
}

PositionsScreen::Step PositionsScreen::AskPlaster() {
    if (PositionClass(frame_.current()) == PositionKind::kUpAndDownStage)
        frame_.ShowQuestion(kLocateDownstageEnd);
    const StageDistance distance =
        AskStageDistance(input_, StageAxis::kUpAndDownStage, DistanceForm::kOneDecimal);
    const FieldValues values = {distance.feet, TenthsToFeet(present_.to_plaster), previous_.plaster};
    return RecordScreen::NumberFieldKeys(
        distance.key, values, Step::kCenterline, [this, &distance](double feet) {
            // The sign is stored with the distance, downstage being positive: 2.5 feet upstage is
            // kept as -25.
            return Store(&Position::to_plaster, kPlasterField, FeetToTenths(feet), Step::kReview,
                         RecordScreen::TypedDirection(distance));
        });
}

}  // namespace

// The screen object lives for one visit, so present_ and previous_ start afresh each time and what
// has to last is in the project.
void RunPositionsScreen(Session& session) {
    PositionsScreen screen(session);
    RunRecordScreen(screen);
}

}  // namespace rigbook
