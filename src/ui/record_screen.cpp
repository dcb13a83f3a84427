// The record-screen frame shared by the venue screens.
#include "ui/record_screen.h"

#include <algorithm>
#include <cassert>

#include "model/project.h"
#include "ui/banner.h"
#include "ui/number_text.h"
#include "ui/screen_labels.h"

namespace rigbook {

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

void RecordScreen::ShowPreviousTitle() {
    screen().ClearRow(layout_.previous_row);
    screen().PrintAt(layout_.previous_row, 1, layout_.previous_title);
    screen().PrintAt(layout_.previous_row, layout_.previous_number_column, NumberText(previous_));
}

void RecordScreen::ShowHeader(std::string_view title, int number_column) {
    screen().ClearRow(kHeaderRow);
    screen().PrintAt(kHeaderRow, 1, title);
    screen().PrintAt(kHeaderRow, number_column, NumberText(current_));
}

void RecordScreen::ShowEntryHeader() {
    review_mode_ = false;
    // Nothing of another record, or of this one's earlier display, stays under the new entry.
    for (int row = kFirstFieldRow; row <= kLastFieldRow; ++row) screen().ClearRow(row);
    ShowHeader(layout_.entry_title, layout_.entry_number_column);
}

void RecordScreen::ShowReviewHeader() {
    review_mode_ = true;
    ShowHeader(layout_.review_title, layout_.review_number_column);
}

void RecordScreen::ShowFields(int first_row, std::span<const FieldText> fields) {
    int row = first_row;
    for (const FieldText& field : fields) ShowField(screen(), row++, field);
}

void RecordScreen::ShowEntryField(int field_number, const FieldText& field) {
    ShowField(screen(), kFirstFieldRow + field_number - 1, field);
}

void RecordScreen::ShowMarkers(int count) {
    for (int field = 1; field <= count; ++field) {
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

StageDistance RecordScreen::AskStageDistance(StageAxis axis, DistanceForm form) {
    constexpr int kFarthest = 1000;
    const bool across = axis == StageAxis::kAcrossStage;
    const char direction = across ? input().AskSide() : input().AskUpDown();
    StageDistance distance;
    distance.label = input().answer().text;
    if (direction == (across ? 'C' : 'O')) return distance;
    distance.key = input().AskNumber(std::string(ScreenLabels::kHowFar) + distance.label, 0, kFarthest);
    const AnswerState& answer = input().answer();
    distance.feet = form == DistanceForm::kOneDecimal ? answer.decimal : answer.integer;
    if (direction == (across ? 'R' : 'U')) distance.feet = -distance.feet;
    return distance;
}

bool RecordScreen::MoveToNext() {
    if (current_ >= layout_.last_record) return false;
    ++current_;
    previous_ = current_ - 1;
    return true;
}

void RecordScreen::MoveBack() {
    if (previous_ >= 1) current_ = std::min(previous_, layout_.last_record);
    previous_ = current_ - 1;
}

NavigationKey RecordScreen::SkipToWhere(int highest) {
    NavigationKey key =
        input().AskNumber(ScreenLabels::kSkipToWhere, 1, std::min(highest, layout_.last_record));
    if (key == NavigationKey::kNone) {
        previous_ = current_;
        current_ = input().answer().integer;
    }
    return key;
}

}  // namespace rigbook
