// The field editors of a unit's patch, focus, color, comment, hanging method and twofer.
#include "design/unit_editors.h"

#include <string>

#include "design/cable_run.h"
#include "design/entry_prompt.h"
#include "design/unit_loads.h"
#include "model/limits.h"
#include "model/record_lookup.h"
#include "text/number_text.h"
#include "ui/screen_labels.h"

namespace rigbook {

namespace {

constexpr std::string_view kInvalidInstrumentCode = "INVALID INSTRUMENT CODE";
constexpr std::string_view kDimmerNotInUse = "DIMMER NOT IN USE";
constexpr std::string_view kFocusAreaNotInUse = "FOCUS AREA NOT IN USE";
constexpr std::string_view kCommentTextPrompt = "TEXT OF COMMENT?";
constexpr std::string_view kHangingMethodPrompt = "HANGING METHOD?";

constexpr int kTypeRow = 10;
constexpr int kTypeNameColumn = 40;
constexpr int kTypeWattageColumn = 60;
constexpr int kTypeWattsColumn = 70;
constexpr int kLastClearedColumn = 78;
constexpr int kDimmerRow = 14;
constexpr int kDimmerNumberColumn = 12;
constexpr int kDimmerNameColumn = 16;
constexpr int kDimmerCapacityColumn = 27;
constexpr int kDimmerWattsColumn = 35;
constexpr int kFocusRow = 15;
constexpr int kFocusNameColumn = 16;
constexpr int kFocusNumberColumn = 27;
constexpr int kColorLabelColumn = 45;
constexpr int kColorColumn = 55;
constexpr int kCommentRow = 16;
constexpr int kLabelColumn = 5;
constexpr int kHangingRow = 12;
constexpr int kHangingCodeColumn = 45;
constexpr int kHangingNameColumn = 50;
// The code and the longest method name, blanked before a new method is written.
constexpr int kHangingWidth = 67 - kHangingCodeColumn + 1;
constexpr int kTwoferRow = 19;

// The method list of rows 17-20, three to a row, at these columns.
constexpr int kListFirstRow = 17;
constexpr int kListLastRow = 20;
constexpr int kMethodsPerRow = 3;
constexpr int kListMarkerColumns[kMethodsPerRow] = {1, 25, 50};
constexpr int kListNameColumns[kMethodsPerRow] = {5, 30, 55};

Refusal CheckInstrumentType(const Project& project, int code) {
    if (code >= 1 && code <= Project::kInstrumentTypes && InstrumentTypeOf(project, code).wattage > 0)
        return {};
    return {kInvalidInstrumentCode, Input::kQuestionRow};
}

Refusal CheckDimmer(const Project& project, int number) {
    if (number == 0 || DimmerOf(project, number).capacity > 0) return {};
    return {kDimmerNotInUse, Input::kMessageRow};
}

Refusal CheckFocusArea(const Project& project, int number) {
    if (number == 0 || FocusAreaOf(project, number).InUse()) return {};
    return {kFocusAreaNotInUse, Input::kMessageRow};
}

// After an edit from the field menu that leaves the loads as they are shown.
DesignStep ReviewAfterEdit(const DesignState& state, DesignStep next_in_entry) {
    return state.entry_mode() ? next_in_entry : DesignStep::kReview;
}

void ShowTypeOnHeading(DesignState& state) {
    Screen& screen = state.screen();
    const InstrumentType& type = InstrumentTypeOf(state.project(), state.unit().instrument_type);
    // Blank what an earlier type left on the heading.
    screen.PrintAt(kTypeRow, kTypeNameColumn, std::string(kLastClearedColumn - kTypeNameColumn + 1, ' '));
    screen.PrintAt(kTypeRow, kTypeNameColumn, type.name);
    screen.PrintAt(kTypeRow, kTypeWattageColumn, NumberText(type.wattage));
    screen.PrintAt(kTypeRow, kTypeWattsColumn, ScreenLabels::kWatts);
}

void ShowDimmerLine(DesignState& state) {
    Screen& screen = state.screen();
    int number = state.unit().dimmer;
    const Dimmer& dimmer = DimmerOf(state.project(), number);
    screen.ClearRow(kDimmerRow);
    screen.PrintAt(kDimmerRow, kLabelColumn, ScreenLabels::kDimmer);
    screen.PrintAt(kDimmerRow, kDimmerNumberColumn, NumberText(number));
    screen.PrintAt(kDimmerRow, kDimmerNameColumn, dimmer.name);
    screen.PrintAt(kDimmerRow, kDimmerCapacityColumn, NumberText(dimmer.capacity));
    screen.PrintAt(kDimmerRow, kDimmerWattsColumn, ScreenLabels::kWatts);
}

// A comment number whose text is at most one character has no text yet; a text beginning with a blank
// (which only a project file can bring) is taken as none either.
bool NeedsCommentText(const Project& project, int number) {
    if (number < 1 || number > Project::kComments) return false;
    const std::string& text = project.comments[number];
    return text.size() <= 1 || text.front() == ' ';
}

void ShowHangingMethodList(Screen& screen) {
    screen.ClearRows(kListFirstRow, kListLastRow);
    for (int code = 0; code < static_cast<int>(kHangingMethodNames.size()); ++code) {
        int row = kListFirstRow + code / kMethodsPerRow;
        screen.PrintAt(row, kListMarkerColumns[code % kMethodsPerRow], kFieldMarkers[code]);
        screen.PrintAt(row, kListNameColumns[code % kMethodsPerRow], kHangingMethodNames[code]);
    }
}

}  // namespace

DesignStep InstrumentTypeEditor(DesignState& state) {
    // ZERO stores type 0 without the check: the unit then has no type, as a new unit has.
    EntryAnswer answer =
        AskEntry(state, {ScreenLabels::kInstrumentType, 0, EntryLimits::kHighestTypeCode,
                         UnitField::kInstrumentType, DesignStep::kLocationEditor, CheckInstrumentType});
    if (!answer.has_value()) return answer.step;
    state.unit().instrument_type = answer.value;
    if (!state.entry_mode()) return DesignStep::kReviewWithLoads;
    ShowTypeOnHeading(state);
    return DesignStep::kCircuitEditor;
}

DesignStep CircuitEditor(DesignState& state) {
    EntryAnswer answer = AskEntry(state, {ScreenLabels::kCircuit, 0, state.project().circuit_count,
                                          UnitField::kCircuit, DesignStep::kInstrumentTypeEditor, nullptr});
    if (!answer.has_value()) return answer.step;
    // A kept circuit keeps its cable run too: no load warning and no new run.
    if (answer.source == EntryAnswer::Source::kKept) return FinishCableRun(state);
    state.unit().circuit = answer.value;
    if (answer.value != 0) ShowCircuitLoadWarning(state.screen(), state.project(), answer.value);
    return DesignStep::kCableRunStep;
}

DesignStep DimmerEditor(DesignState& state) {
    EntryAnswer answer = AskEntry(state, {ScreenLabels::kDimmer, 0, state.project().dimmer_count,
                                          UnitField::kDimmer, DesignStep::kCircuitEditor, CheckDimmer});
    if (!answer.has_value()) return answer.step;
    state.unit().dimmer = answer.value;
    if (!state.entry_mode()) return DesignStep::kReviewWithLoads;
    ShowDimmerLine(state);
    return DesignStep::kFocusAreaEditor;
}

DesignStep FocusAreaEditor(DesignState& state) {
    EntryAnswer answer = AskEntry(state, {ScreenLabels::kFocus, 0, Project::kFocusAreas,
                                          UnitField::kFocusArea, DesignStep::kDimmerEditor, CheckFocusArea});
    if (!answer.has_value()) return answer.step;
    Screen& screen = state.screen();
    screen.PrintAt(kFocusRow, kLabelColumn, ScreenLabels::kFocusName);
    // Blank the area shown before (asked again through BACK), keeping the color beyond it.
    screen.PrintAt(kFocusRow, kFocusNameColumn, ScreenLabels::kBlank22);
    screen.PrintAt(kFocusRow, kFocusNameColumn, FocusAreaOf(state.project(), answer.value).name);
    screen.PrintAt(kFocusRow, kFocusNumberColumn, NumberText(answer.value));
    state.unit().focus_area = answer.value;
    return ReviewAfterEdit(state, DesignStep::kColorEditor);
}

DesignStep ColorEditor(DesignState& state) {
    EntryAnswer answer = AskEntry(state, {ScreenLabels::kColor, 0, EntryLimits::kHighestColor,
                                          UnitField::kColor, DesignStep::kFocusAreaEditor, nullptr});
    if (!answer.has_value()) return answer.step;
    state.unit().color = answer.value;
    state.screen().PrintAt(kFocusRow, kColorLabelColumn, ScreenLabels::kColor);
    state.screen().PrintAt(kFocusRow, kColorColumn, ScreenLabels::kBlank22);  // a longer color shown before
    state.screen().PrintAt(kFocusRow, kColorColumn, NumberText(answer.value));
    return ReviewAfterEdit(state, DesignStep::kCommentEditor);
}

DesignStep CommentEditor(DesignState& state) {
    EntryAnswer answer = AskEntry(state, {ScreenLabels::kComment, 0, Project::kComments, UnitField::kComment,
                                          DesignStep::kColorEditor, nullptr});
    if (!answer.has_value()) return answer.step;
    int number = answer.value;
    state.unit().comment = answer.value;
    if (number == 0) return DesignStep::kReviewWithLoads;
    state.screen().PrintAt(kCommentRow, kLabelColumn, NumberText(number));
    if (NeedsCommentText(state.project(), number)) return DesignStep::kCommentTextEditor;
    return ReviewAfterEdit(state, DesignStep::kReviewWithLoads);
}

DesignStep CommentTextEditor(DesignState& state) {
    int number = state.unit().comment;
    if (IsCommentNumber(number)) {
        state.project().comments[number] = state.input().AskText(kCommentTextPrompt, Project::kCommentLength);
    }
    return ReviewAfterEdit(state, DesignStep::kReviewWithLoads);
}

DesignStep HangingMethodEditor(DesignState& state) {
    Screen& screen = state.screen();
    ShowHangingMethodList(screen);
    EntryAnswer answer = AskEntry(state, {kHangingMethodPrompt, 0, EntryLimits::kHighestHangingMethod,
                                          UnitField::kHangingMethod, DesignStep::kReviewWithLoads, nullptr});
    if (!answer.has_value()) return answer.step;
    screen.ClearRows(kListFirstRow, kListLastRow);
    state.unit().hanging_method = answer.value;
    screen.PrintAt(kHangingRow, kHangingCodeColumn, std::string(kHangingWidth, ' '));
    screen.PrintAt(kHangingRow, kHangingCodeColumn, NumberText(answer.value));
    screen.PrintAt(kHangingRow, kHangingNameColumn, HangingMethodName(answer.value));
    // The review and the loads are not drawn again: rows 17-19 stay empty until the next loads display.
    return DesignStep::kThrowAndBeam;
}

DesignStep TwoferEditor(DesignState& state) {
    for (;;) {
        NavigationKey key = state.input().AskNumber(ScreenLabels::kTwofer, 0, EntryLimits::kHighestTwofer);
        switch (key) {
            case NavigationKey::kNone: break;
            // Leaving the twofer prompt by any way out returns to the review with the partner unchanged.
            case NavigationKey::kGoOn:
            case NavigationKey::kSkip:
            case NavigationKey::kMenu: return DesignStep::kReview;
            case NavigationKey::kBack:
            case NavigationKey::kCopy:
                state.input().ShowQuestion(ScreenLabels::kFunctionKeyNotValid);
                continue;
            case NavigationKey::kZero: state.unit().twofer = 0; return DesignStep::kReviewWithLoads;
        }
        int partner = state.input().answer().integer;
        state.screen().ClearRow(kTwoferRow);
        // Only this unit is written: the partner's own entry is the designer's to set.
        state.unit().twofer = static_cast<int16_t>(partner);
        if (partner == 0) return DesignStep::kReviewWithLoads;
        if (partner <= state.project().unit_count) ShowTwofer(state.screen(), state.project(), state.current);
        return DesignStep::kReview;
    }
}

}  // namespace rigbook
