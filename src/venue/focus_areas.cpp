// The focus areas screen: each area the instruments are aimed at, as a height and a place on the stage plan
// (off the centre line, up or down from the plaster line), in whole feet.
#include "venue/focus_areas.h"

#include <array>
#include <cstdlib>
#include <string_view>

#include "model/limits.h"
#include "model/rounding.h"
#include "model/stage.h"
#include "text/number_text.h"
#include "ui/record_screen.h"

namespace rigbook {

namespace {

constexpr RecordLayout kLayout = {2,
                                  {"PREVIOUS FOCUS AREA - ", 20},
                                  {"FOCUS AREA DATA ENTRY ", 30},
                                  {"DISPLAY OF EXISTING FOCUS AREA ", 40},
                                  Project::kFocusAreas};
constexpr int kPreviousFirstRow = 3;

constexpr std::string_view kHeightPrompt = "HEIGHT";

enum FieldNumber { kNameField = 1, kHeightField, kOffCenterField, kUpDownField };

std::array<FieldText, kUpDownField> FocusAreaFields(const FocusArea& area) {
    return {{
        {ScreenLabels::kFocusName, area.name},
        {ScreenLabels::kFocusHeight, NumberText(area.height)},
        {SideLabelOf(area.off_center), NumberText(std::abs(area.off_center))},
        {UpDownLabelOf(area.up_down), NumberText(std::abs(area.up_down))},
    }};
}

class FocusAreasScreen {
public:
    // clang-format off
    enum class Step { kDraw, kPrevious, kLoad, kEntry, kName, kHeight, kOffCenter, kUpDown, kReview, kCopyRecord,
                      kZeroRecord, kSkip, kBack, kNext, kDone };
    // clang-format on
    // After a SKIP or a BACK the screen is drawn again from the previous-area block, not cleared.
    static constexpr Step kAfterSkip = Step::kPrevious;
    static constexpr Step kAfterBack = Step::kPrevious;

    explicit FocusAreasScreen(Session& session) : frame_(session, kLayout), input_(session.input) {}

    RecordScreen& frame() { return frame_; }
    // Area 0 is the reserved "UNFOCUSABL": SKIP reaches 1 to 50, as on the other screens.
    int SkipHighest() { return kLayout.last_record; }
    void ShowPrevious();
    Step Load() { return record().InUse() ? Step::kReview : Step::kEntry; }
    Step FirstFieldKeys(NavigationKey key) { return HeightKeys(key); }
    Step Perform(Step step);

private:
    Step HeightKeys(NavigationKey key);
    Step AskDistance(StageAxis axis, int16_t FocusArea::*member, FieldNumber field, Step next);
    Step Store(int16_t FocusArea::*member, FieldNumber field, double value, Step next,
               std::string_view label = {}) {
        return frame_.StoreField(record(), member, field, value, next, FocusAreaFields, label);
    }

    Project& project() { return frame_.project(); }
    FocusArea& record() { return project().focus_areas[frame_.current()]; }

    RecordScreen frame_;
    Input& input_;
    FocusArea previous_;  // the area shown as previous (area 0 is "UNFOCUSABL", all 0): what COPY takes
};

void FocusAreasScreen::ShowPrevious() {
    previous_ = project().focus_areas[frame_.previous()];
    frame_.ShowFields(kPreviousFirstRow, FocusAreaFields(previous_));
}

FocusAreasScreen::Step FocusAreasScreen::Perform(Step step) {
    static constexpr Step kFieldSteps[] = {Step::kNext, Step::kName, Step::kHeight, Step::kOffCenter,
                                           Step::kUpDown};
    switch (step) {
        case Step::kEntry: frame_.ShowEntryHeader(); return Step::kName;
        case Step::kName:
            frame_.AskName(record().name, ScreenLabels::kFocusName, FocusArea::kNameLength);
            return frame_.AfterField(Step::kHeight);
        case Step::kHeight: return HeightKeys(input_.AskNumber(kHeightPrompt, 0, EntryLimits::kHighestFocus));
        case Step::kOffCenter:
            return AskDistance(StageAxis::kAcrossStage, &FocusArea::off_center, kOffCenterField,
                               Step::kUpDown);
        case Step::kUpDown:
            return AskDistance(StageAxis::kUpAndDownStage, &FocusArea::up_down, kUpDownField, Step::kReview);
        // 0 is no field here, so the review asks for 1 to 4.
        case Step::kReview: return frame_.Review<Step>(FocusAreaFields(record()), 1, kFieldSteps);
        // The copy is shown from the previous-area block on, as any area arrived at.
        case Step::kCopyRecord: record() = previous_; return Step::kPrevious;
        case Step::kZeroRecord:
            if (!frame_.ConfirmSure()) return Step::kReview;
            record() = {};
            frame_.MoveBack();
            return Step::kPrevious;
        default: break;
    }
    return Step::kDone;
}

FocusAreasScreen::Step FocusAreasScreen::HeightKeys(NavigationKey key) {
    // GO ON passes the height by as it is stored.
    if (key == NavigationKey::kGoOn) return frame_.AfterField(Step::kOffCenter);
    const FieldValues values = frame_.WholeValues(record().height, previous_.height);
    return RecordScreen::NumberFieldKeys(key, values, Step::kName, [this](double feet) {
        return Store(&FocusArea::height, kHeightField, feet, Step::kOffCenter);
    });
}

// Off center and up/down alike: BACK at either goes back to the height.
FocusAreasScreen::Step FocusAreasScreen::AskDistance(StageAxis axis, int16_t FocusArea::*member,
                                                     FieldNumber field, Step next) {
    const StageDistance distance = AskStageDistance(input_, axis, DistanceForm::kWholeFeet);
    const FieldValues values = {distance.feet, static_cast<double>(record().*member),
                                static_cast<double>(previous_.*member)};
    return RecordScreen::NumberFieldKeys(
        distance.key, values, Step::kHeight, [this, member, field, next, &distance](double feet) {
            return Store(member, field, feet, next, RecordScreen::TypedDirection(distance));
        });
}

}  // namespace

void RunFocusAreasScreen(Session& session) {
    FocusAreasScreen screen(session);
    RunRecordScreen(screen);
}

}  // namespace rigbook
