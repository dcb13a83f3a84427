// The dimmers screen: each dimmer is named and given the capacity in watts that limits the load patched to
// it. New dimmers open only in number order, one above the highest opened so far.
#include "venue/dimmers.h"

#include <array>
#include <string>
#include <string_view>

#include "model/limits.h"
#include "model/rounding.h"
#include "text/number_text.h"
#include "ui/record_screen.h"

namespace rigbook {

namespace {

constexpr RecordLayout kLayout = {3,
                                  {"PREVIOUS DIMMER ", 20},
                                  {"DIMMER DATA ENTRY ", 20},
                                  {"DISPLAY OF EXISTING DIMMER ", 30},
                                  Project::kDimmersOnScreen};
constexpr int kPreviousFirstRow = 4;

constexpr std::string_view kCapacityPrompt = "CAPACITY IN WATTS (NOT Kw)";
// A dimmer cleared with ZERO keeps a name of one blank, which tells it from one that was never named.
constexpr std::string_view kClearedName = " ";

enum FieldNumber { kNameField = 1, kCapacityField };

std::array<FieldText, kCapacityField> DimmerFields(const Dimmer& dimmer) {
    return {
        {{ScreenLabels::kDimmerName, dimmer.name}, {ScreenLabels::kWattage, NumberText(dimmer.capacity)}}};
}

class DimmersScreen {
public:
    // clang-format off
    enum class Step { kDraw, kPrevious, kLoad, kEntry, kName, kCapacity, kReview, kCopyRecord, kZeroRecord, kSkip,
                      kBack, kNext, kDone };
    // clang-format on
    // After a SKIP or a BACK the screen is drawn again from the previous-dimmer block, not cleared.
    static constexpr Step kAfterSkip = Step::kPrevious;
    static constexpr Step kAfterBack = Step::kPrevious;

    explicit DimmersScreen(Session& session) : frame_(session, kLayout), input_(session.input) {}

    RecordScreen& frame() { return frame_; }
    int SkipHighest() { return project().dimmer_count; }
    void ShowPrevious();
    Step Load();
    Step FirstFieldKeys(NavigationKey key) { return CapacityKeys(key); }
    Step Perform(Step step);

private:
    Step CapacityKeys(NavigationKey key);

    Project& project() { return frame_.project(); }
    Dimmer& record() { return project().dimmers[frame_.current()]; }

    RecordScreen frame_;
    Input& input_;
    Dimmer previous_;  // the dimmer shown as previous (dimmer 0 is "UNASSIGNED" of 0 watts): what COPY takes
};

void DimmersScreen::ShowPrevious() {
    previous_ = project().dimmers[frame_.previous()];
    frame_.ShowFields(kPreviousFirstRow, DimmerFields(previous_));
}

// A dimmer above the highest opened so far is opened: the count rises to it and it starts empty.
DimmersScreen::Step DimmersScreen::Load() {
    if (frame_.current() <= project().dimmer_count) return Step::kReview;
    project().dimmer_count = static_cast<int16_t>(frame_.current());
    record() = {};
    return Step::kEntry;
}

DimmersScreen::Step DimmersScreen::Perform(Step step) {
    static constexpr Step kFieldSteps[] = {Step::kNext, Step::kName, Step::kCapacity};
    switch (step) {
        case Step::kEntry: frame_.ShowEntryHeader(); return Step::kName;
        case Step::kName:
            frame_.AskName(record().name, ScreenLabels::kDimmerName, Dimmer::kNameLength);
            return Step::kCapacity;
        case Step::kCapacity:
            return CapacityKeys(input_.AskNumber(kCapacityPrompt, 0, EntryLimits::kLargestDimmerCapacity));
        case Step::kReview: return frame_.Review<Step>(DimmerFields(record()), 0, kFieldSteps);
        case Step::kCopyRecord: record().capacity = previous_.capacity; return Step::kReview;
        case Step::kZeroRecord:
            if (!frame_.ConfirmSure()) return Step::kReview;
            record() = {std::string(kClearedName), 0};
            frame_.MoveBack();
            return Step::kPrevious;
        default: break;
    }
    return Step::kDone;
}

DimmersScreen::Step DimmersScreen::CapacityKeys(NavigationKey key) {
    const FieldValues values = frame_.WholeValues(record().capacity, previous_.capacity);
    return RecordScreen::NumberFieldKeys(key, values, Step::kEntry, [this](double watts) {
        record().capacity = RoundToInt16(watts);
        return Step::kReview;
    });
}

}  // namespace

void RunDimmersScreen(Session& session) {
    DimmersScreen screen(session);
    RunRecordScreen(screen);
}

}  // namespace rigbook
