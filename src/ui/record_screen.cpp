// The record-screen frame shared by the venue screens.
#include "ui/record_screen.h"

#include <algorithm>
#include <cassert>

#include "model/project.h"
#include "text/number_text.h"
#include "ui/banner.h"
#include "ui/screen_labels.h"

namespace rigbook {

// Keeps the current and previous record numbers and the review flag, and draws the parts of a
// record screen that depend on them. Drawing the entry or review header also sets the flag, which
// later decides where a stored field leads. The layout and session are held by reference, so both
// must outlive this object.
RecordScreen::RecordScreen(Session& session, const RecordLayout& layout)
    : session_(session), layout_(layout) {
    assert(layout.last_record >= 1);
}

void RecordScreen::DrawFrame() {
    Screen& s = screen();
    s.Clear();
    BannerLines banner = ShowBanner(s);
    s.PrintAt(kDividerRow, 1, banner.second);
    s.LineEnd();
}

void RecordScreen::ShowTitle(int row, const NumberedTitle& title, int number) {
    screen().ClearRow(row);
    screen().PrintAt(row, 1, title.text);
    screen().PrintAt(row, title.number_column, NumberText(number));
}

void RecordScreen::ShowPreviousTitle() {
    ShowTitle(layout_.previous_row, layout_.previous, previous_);
}

void RecordScreen::ShowEntryHeader() {
    // Nothing of another record, or of this one's earlier display, stays under the new entry.
    screen().ClearRows(kFirstFieldRow, kLastFieldRow);
    RestartEntry();
}

void RecordScreen::RestartEntry() {
    review_mode_ = false;
    ShowTitle(kHeaderRow, layout_.entry, current_);
}

void RecordScreen::ShowReviewHeader() {
    review_mode_ = true;
    ShowTitle(kHeaderRow, layout_.review, current_);
}

void RecordScreen::ShowFields(int first_row, std::span<const FieldText> fields) {
    int row = first_row;
    for (const FieldText& field : fields) ShowField(screen(), row++, field);
}

void RecordScreen::ShowEntryField(int field_number, const FieldText& field) {
    ShowFieldAfterMarker(screen(), kFirstFieldRow + field_number - 1, field);
}

// The answer is copied into the caller's record before it is shown, so the row displays the name
// as cut to max_length.
void RecordScreen::AskName(std::string& name, std::string_view label, int max_length, int value_column) {
    name = input().AskText(label, max_length);
    ShowEntryField(1, {label, name, value_column});
}

void RecordScreen::ShowMarkers(int count) {
    for (int field = 1; field <= count; ++field) {
        // The marker table is indexed by field number, not from 0, so field 1 takes entry 1 and
        // lands on row 11.
        screen().PrintAt(kFirstFieldRow + field - 1, 1, kFieldMarkers[field]);
    }
}

void RecordScreen::ShowQuestion(std::string_view text) {
    screen().ClearRow(Input::kQuestionRow);
    input().ShowQuestion(text);
}

bool RecordScreen::AskYesNo(std::string_view question) {
    screen().ClearRow(Input::kQuestionRow);
    return input().AskYesNo(question);
}

bool RecordScreen::ConfirmSure() {
    return AskYesNo(Input::kAreYouSure);
}

// At the last record nothing changes, so both numbers stay valid when the screen ends.
bool RecordScreen::MoveToNext() {
    if (current_ >= layout_.last_record) return false;
    ++current_;
    previous_ = current_ - 1;
    return true;
}

// After a skip from 7 to 3, previous is 7, so this returns to 7 and sets previous to 6. With
// previous at 0, current stays at 1.
void RecordScreen::MoveBack() {
    if (previous_ >= 1) current_ = std::min(previous_, layout_.last_record);
    previous_ = current_ - 1;
}

NavigationKey RecordScreen::SkipToWhere(int highest) {
    NavigationKey key =
        input().AskNumber(ScreenLabels::kSkipToWhere, 1, std::min(highest, layout_.last_record));
    if (key == NavigationKey::kNone) {
        // The record being left must be saved before current is overwritten: a skip from 2 to 9
        // gives previous 2, current 9. A navigation key changes neither.
        previous_ = current_;
        current_ = input().answer().integer;
    }
    return key;
}

}  // namespace rigbook
