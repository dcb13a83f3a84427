// The frame the five venue record screens share: the record numbers (current and previous), the frame of
// banner and divider, the headers, the field rows with their review markers, "SKIP TO WHERE? ", moving on and
// back, and the meaning of the navigation keys at a number field and at the review prompt "YOUR CHOICE".
// Each screen supplies its own layout, fields, limits and key targets, and the steps of its own (see
// RunRecordScreen at the end).
#pragma once

#include <span>
#include <string>
#include <string_view>

#include "model/rounding.h"
#include "ui/field_text.h"
#include "ui/screen_labels.h"
#include "ui/session.h"
#include "ui/stage_distance.h"

namespace rigbook {

// A title followed by a record number at its column.
struct NumberedTitle {
    std::string_view text;
    int number_column;
};

// Where a record screen puts its titles, and how far its record numbers go.
struct RecordLayout {
    int previous_row;  // the row of the previous-record title
    NumberedTitle previous;
    NumberedTitle entry;   // the header of a record that is not in use yet
    NumberedTitle review;  // the header of a record on display
    int last_record;       // moving on past it ends the screen
};

// The values a number field takes from its keys: the number typed, the present value (GO ON), the previous
// record's (COPY); ZERO gives 0.
struct FieldValues {
    double typed;
    double present;
    double previous;
};

class RecordScreen {
public:
    static constexpr int kDividerRow = 9;
    static constexpr int kHeaderRow = 10;
    static constexpr int kFirstFieldRow = 11;
    static constexpr int kLastFieldRow = 15;

    RecordScreen(Session& session, const RecordLayout& layout);

    Input& input() { return session_.input; }
    Screen& screen() { return session_.screen(); }
    Project& project() { return session_.project; }

    // The record on screen, always within 1 to the layout's last record.
    int current() const { return current_; }
    // The record shown above the divider: normally one below the current one, the record left after a
    // SKIP, record 0 for record 1.
    int previous() const { return previous_; }
    // Whether the current record is on display: a field asked from the review goes back to the review.
    bool review_mode() const { return review_mode_; }

    // Clears the screen, puts the first banner line on row 1 and the second on row 9 as the divider.
    void DrawFrame();
    // The previous-record title with the previous number, on a cleared row.
    void ShowPreviousTitle();
    // Row 10 for a record that is not in use: its rows are cleared and the fields follow one by one.
    void ShowEntryHeader();
    // Row 10 again for a record whose entry runs afresh from its first field: its rows stand as they are
    // until each field is asked again.
    void RestartEntry();
    // Row 10 for a record on display; the fields asked from now on go back to the review.
    void ShowReviewHeader();
    // The fields on consecutive rows from the first row given.
    void ShowFields(int first_row, std::span<const FieldText> fields);
    // One field on the row of its field number (row 11 for field 1), as it is stored; a review marker
    // before it stays.
    void ShowEntryField(int field_number, const FieldText& field);
    // Asks the record's name (field 1), cut to its longest, stores it and shows it.
    void AskName(std::string& name, std::string_view label, int max_length,
                 int value_column = kFieldValueColumn);
    // The markers "<1>", "<2>", ... at column 1 of the field rows, so that a field's number can be typed.
    void ShowMarkers(int count);
    // A question or reminder on row 21; the row is cleared first so that no longer text shows through.
    void ShowQuestion(std::string_view text);
    // ShowQuestion, then the yes/no answer.
    bool AskYesNo(std::string_view question);
    bool ConfirmSure();

    // Moves on to the next record; false when the last one has been passed and the screen ends.
    bool MoveToNext();
    // The previous record becomes current, with the one below it as previous. Record 0 is reserved: at
    // record 1 the screen stays at record 1.
    void MoveBack();
    // "SKIP TO WHERE? " with the limits 1 to highest (never beyond the last record). A number moves there and
    // the record left becomes the previous one, and kNone comes back; a navigation key comes back for the
    // screen to handle as at its first number field.
    NavigationKey SkipToWhere(int highest);

    // Where a field leads once stored: back to the review in review mode, else to the next field.
    template <typename Step>
    Step AfterField(Step next) const {
        return review_mode_ ? Step::kReview : next;
    }

    // The values of a field of whole numbers: the whole number typed, the present value, the previous
    // record's.
    FieldValues WholeValues(int present, int previous) {
        return {static_cast<double>(input().answer().integer), static_cast<double>(present),
                static_cast<double>(previous)};
    }

    // The common keys of a number field: a number, GO ON, COPY and ZERO store a value (the one typed, the
    // present one, the previous record's, 0) and lead where the store says; SKIP asks "SKIP TO WHERE? ",
    // BACK leads to the field's own target, MENU ends the screen.
    template <typename Step, typename Store>
    static Step NumberFieldKeys(NavigationKey key, const FieldValues& values, Step back, Store store) {
        switch (key) {
            case NavigationKey::kNone: return store(values.typed);
            case NavigationKey::kGoOn: return store(values.present);
            case NavigationKey::kCopy: return store(values.previous);
            case NavigationKey::kZero: return store(0.0);
            case NavigationKey::kSkip: return Step::kSkip;
            case NavigationKey::kBack: return back;
            case NavigationKey::kMenu: return Step::kDone;
        }
        return Step::kDone;
    }

    // The label the row of a distance shows once it is stored: the direction chosen where a distance was
    // typed, so that 0 typed after "STAGE LEFT " is shown as "STAGE LEFT " 0; none after a key, whose row
    // shows the label of the value it stored.
    static std::string_view TypedDirection(const StageDistance& distance) {
        return distance.key == NavigationKey::kNone ? distance.label : std::string_view();
    }

    // Stores a number field of the record (whole, within 16 bits), shows it on its row as the record's fields
    // show it (under the label given, if any), and leads where AfterField says.
    template <typename Record, typename Step, typename FieldsOf>
    Step StoreField(Record& record, int16_t Record::*member, int field_number, double value, Step next,
                    FieldsOf fields_of, std::string_view label = {}) {
        record.*member = RoundToInt16(value);
        FieldText field = fields_of(record)[field_number - 1];
        if (!label.empty()) field.label = label;
        ShowEntryField(field_number, field);
        return AfterField(next);
    }

    // The review of a record whose fields stand one a row from row 11: the header, the fields with their
    // markers, and "YOUR CHOICE" as AskReviewChoice asks it.
    template <typename Step>
    Step Review(std::span<const FieldText> fields, int low, std::span<const Step> field_steps) {
        ShowReviewHeader();
        ShowFields(kFirstFieldRow, fields);
        ShowMarkers(static_cast<int>(fields.size()));
        return AskReviewChoice(low, field_steps);
    }

    // Asks "YOUR CHOICE" with the limits low to the last field number. A field number leads to that field's
    // step (field_steps[0] is where 0 leads, where 0 is allowed); the keys lead to the next record, the SKIP
    // question, the previous record, the copy or the clearing of the record, or out of the screen.
    template <typename Step>
    Step AskReviewChoice(int low, std::span<const Step> field_steps) {
        const int high = static_cast<int>(field_steps.size()) - 1;
        switch (input().AskNumber(ScreenLabels::kYourChoice, low, high)) {
            case NavigationKey::kNone: return field_steps[input().answer().integer];
            case NavigationKey::kGoOn: return Step::kNext;
            case NavigationKey::kSkip: return Step::kSkip;
            case NavigationKey::kBack: return Step::kBack;
            case NavigationKey::kCopy: return Step::kCopyRecord;
            case NavigationKey::kZero: return Step::kZeroRecord;
            case NavigationKey::kMenu: return Step::kDone;
        }
        return Step::kDone;
    }

private:
    void ShowTitle(int row, const NumberedTitle& title, int number);

    Session& session_;
    const RecordLayout& layout_;
    int current_ = 1;
    int previous_ = 0;
    bool review_mode_ = false;
};

// Runs a record screen from its full redraw until it is done. The frame takes the steps every screen takes
// alike: kDraw (the cleared frame), kPrevious (the previous-record block), kLoad (entry or review), kSkip
// ("SKIP TO WHERE? "), kBack (the previous record becomes current) and kNext (moving on, or out after the
// last record); the screen's Perform takes the rest. The screen supplies frame(), ShowPrevious(), Load(),
// SkipHighest() (the highest record SKIP reaches), FirstFieldKeys() (the keys typed at "SKIP TO WHERE? ") and
// the steps kAfterSkip and kAfterBack that it is drawn again from after a SKIP and a BACK.
template <typename VenueScreen>
void RunRecordScreen(VenueScreen& screen) {
    using Step = typename VenueScreen::Step;
    RecordScreen& frame = screen.frame();
    Step step = Step::kDraw;
    while (step != Step::kDone) {
        switch (step) {
            case Step::kDraw:
                frame.DrawFrame();
                step = Step::kPrevious;
                break;
            case Step::kPrevious:
                frame.ShowPreviousTitle();
                screen.ShowPrevious();
                step = Step::kLoad;
                break;
            case Step::kLoad: step = screen.Load(); break;
            case Step::kSkip: {
                const NavigationKey key = frame.SkipToWhere(screen.SkipHighest());
                step = key == NavigationKey::kNone ? VenueScreen::kAfterSkip : screen.FirstFieldKeys(key);
                break;
            }
            case Step::kBack:
                frame.MoveBack();
                step = VenueScreen::kAfterBack;
                break;
            case Step::kNext: step = frame.MoveToNext() ? Step::kDraw : Step::kDone; break;
            default: step = screen.Perform(step); break;
        }
    }
}

}  // namespace rigbook
