// The instrument inventory screen: each instrument type with its wattage (the load of one instrument), the
// number in stock (for rental needs) and its colour-frame size (for counting colour cuts).
#include "venue/instruments.h"

#include <array>
#include <string_view>

#include "model/limits.h"
#include "model/rounding.h"
#include "text/number_text.h"
#include "ui/record_screen.h"

namespace rigbook {

namespace {

// Supplies the layout, fields and steps of this screen to RunRecordScreen. Perform carries out one
// step and answers with the next; the number questions pass their key to NumberFieldKeys, which is
// given the step for BACK and a function that stores the value. A new type goes through name,
// wattage, stock and frame size to the review, where one field can be chosen again. Edits go
// straight into the project's record, while previous_ is a separate copy.
constexpr RecordLayout kLayout = {3,
                                  {"PREVIOUS INSTRUMENT - ", 20},
                                  {"INSTRUMENT DATA ENTRY ", 30},
                                  {"DISPLAY OF EXISTING INSTRUMENT ", 40},
                                  Project::kInstrumentTypes};
constexpr int kPreviousFirstRow = 4;
// Shared by the field display and the name question, so that a name is typed in the column where
// it is shown.
constexpr int kNameColumn = 21;

// What the frame size codes mean, shown while the code is asked.
constexpr int kLegendFirstRow = 16;
// Must agree with kFrameSizes: code 12, for example, is a small strip at 4 cuts a unit in both.
// The five lines fill rows 16 to 20, and one more would run into the question row, 21.
constexpr std::array<std::string_view, 5> kFrameSizeLegend = {
    "7.5x7.5 10x10 12x12 4x4 14x14 8d 12d 14d SMALL STRIP MIDSTRIP LARGE STRIP",
    "  #1     #2    #3   #4   #5  #6  #7  #8  #9 AT 3     #10 AT 3  #11 AT  3",
    "  READ CODE AS CODE # ?? AT ? FRAMES    #12 AT 4     #13 AT 4  #14 AT  4",
    "           PER UNIT                     #15 AT 6     #16 AT 6  #17 AT  6",
    "             NUMBER OF CUTS PER SHEET   9 CUTS       6 CUTS    3 CUTS",
};

// Numbered from 1 in the order of InstrumentFields and of kFieldSteps in Perform; the last one
// also serves as the size of the field array, so a new field has to be added in all three.
enum FieldNumber { kNameField = 1, kWattageField, kStockField, kFrameSizeField };

std::array<FieldText, kFrameSizeField> InstrumentFields(const InstrumentType& type) {
    return {{
        {ScreenLabels::kInstrumentName, type.name, kNameColumn},
        {ScreenLabels::kWattage, NumberText(type.wattage)},
        {ScreenLabels::kStock, NumberText(type.stock)},
        {ScreenLabels::kFrameSize, NumberText(type.frame_size)},
    }};
}

class InstrumentsScreen {
public:
    // clang-format off
    enum class Step { kDraw, kPrevious, kLoad, kEntry, kRestart, kName, kWattage, kStock, kFrameSize, kReview,
                      kCopyRecord, kZeroRecord, kSkip, kBack, kNext, kDone };
    // clang-format on
    // After a SKIP or a BACK the screen is drawn again from the previous-type block, not cleared.
    static constexpr Step kAfterSkip = Step::kPrevious;
    static constexpr Step kAfterBack = Step::kPrevious;

    explicit InstrumentsScreen(Session& session) : frame_(session, kLayout), input_(session.input) {}

    RecordScreen& frame() { return frame_; }
    int SkipHighest() { return kLayout.last_record; }
    void ShowPrevious();
    // The wattage alone tells whether a type is in use: one with a name but 0 watts still opens as
    // a new entry.
    Step Load() { return record().wattage >= 1 ? Step::kReview : Step::kEntry; }
    Step FirstFieldKeys(NavigationKey key) { return WattageKeys(key); }
    Step Perform(Step step);

private:
    Step WattageKeys(NavigationKey key);
    Step StockKeys(NavigationKey key);
    Step AskFrameSize();
    // The member pointer lets the three number fields share one way of storing; field must be the
    // number of that same member.
    Step Store(int16_t InstrumentType::*member, FieldNumber field, double value, Step next) {
        return frame_.StoreField(record(), member, field, value, next, InstrumentFields);
    }

    Project& project() { return frame_.project(); }
    // Looked up afresh at each call, so it follows the frame's current number.
    InstrumentType& record() { return project().instrument_types[frame_.current()]; }

    RecordScreen frame_;
    Input& input_;
    InstrumentType previous_;  // the type shown as previous (type 0 is "RESERVED", all 0): what COPY takes
};

void InstrumentsScreen::ShowPrevious() {
    // Copied by value, so later edits to the project's records do not change what COPY takes.
    previous_ = project().instrument_types[frame_.previous()];
    frame_.ShowFields(kPreviousFirstRow, InstrumentFields(previous_));
}

InstrumentsScreen::Step InstrumentsScreen::Perform(Step step) {
    // Indexed by the field number chosen at the review: 3 leads to kStock. Slot 0 only keeps the
    // numbers aligned, since the review starts at 1.
    static constexpr Step kFieldSteps[] = {Step::kNext, Step::kName, Step::kWattage, Step::kStock,
                                           Step::kFrameSize};
    switch (step) {
        case Step::kEntry: frame_.ShowEntryHeader(); return Step::kName;
        case Step::kRestart: frame_.RestartEntry(); return Step::kName;
        case Step::kName:
            frame_.AskName(record().name, ScreenLabels::kInstrumentName, InstrumentType::kNameLength,
                           kNameColumn);
            return frame_.AfterField(Step::kWattage);
        case Step::kWattage:
            return WattageKeys(input_.AskNumber(ScreenLabels::kWattage, EntryLimits::kSmallestWattage,
                                                EntryLimits::kLargestWattage));
        case Step::kStock:
            return StockKeys(input_.AskNumber(ScreenLabels::kStock, 0, EntryLimits::kLargestStock));
        case Step::kFrameSize: return AskFrameSize();
        // 0 is no field here, so the review asks for 1 to 4.
        case Step::kReview: return frame_.Review<Step>(InstrumentFields(record()), 1, kFieldSteps);
        case Step::kCopyRecord:
            // The name stays the type's own; only the three numbers come from the previous type.
            record() = {record().name, previous_.wattage, previous_.stock, previous_.frame_size};
            return Step::kReview;
        case Step::kZeroRecord:
            // Confirmed or not, the screen stays on this type. Once cleared, its wattage is 0, so
            // Load takes it for a new entry the next time.
            if (frame_.ConfirmSure()) record() = {};
            return Step::kReview;
        default: break;
    }
    return Step::kDone;
}

InstrumentsScreen::Step InstrumentsScreen::WattageKeys(NavigationKey key) {
    const FieldValues values = frame_.WholeValues(record().wattage, previous_.wattage);
    // BACK runs the whole entry of the type again, from its name.
    return RecordScreen::NumberFieldKeys(key, values, Step::kRestart, [this](double watts) {
        return Store(&InstrumentType::wattage, kWattageField, watts, Step::kStock);
    });
}

InstrumentsScreen::Step InstrumentsScreen::StockKeys(NavigationKey key) {
    const FieldValues values = frame_.WholeValues(record().stock, previous_.stock);
    // BACK returns one question, to the wattage, and leaves the name alone.
    return RecordScreen::NumberFieldKeys(key, values, Step::kWattage, [this](double stock) {
        return Store(&InstrumentType::stock, kStockField, stock, Step::kFrameSize);
    });
}

InstrumentsScreen::Step InstrumentsScreen::AskFrameSize() {
    int row = kLegendFirstRow;
    // Printed before the question, because AskNumber returns only once the answer is in.
    for (std::string_view line : kFrameSizeLegend) frame_.screen().PrintAt(row++, 1, line);
    const NavigationKey key = input_.AskNumber(ScreenLabels::kFrameSize, 0, EntryLimits::kLargestFrameSize);
    const FieldValues values = frame_.WholeValues(record().frame_size, previous_.frame_size);
    return RecordScreen::NumberFieldKeys(key, values, Step::kStock, [this](double code) {
        // The last field of the entry, so storing it leads to the review rather than to another
        // question.
        return Store(&InstrumentType::frame_size, kFrameSizeField, code, Step::kReview);
    });
}

}  // namespace

void RunInstrumentsScreen(Session& session) {
    InstrumentsScreen screen(session);
    RunRecordScreen(screen);
}

}  // namespace rigbook
