// The design screen and the walk from unit to unit.
#include "design/design_screen.h"

#include <algorithm>
#include <array>
#include <string>

#include "design/cable_run.h"
#include "design/throw_and_beam.h"
#include "design/unit_editors.h"
#include "design/unit_loads.h"
#include "design/unit_placement.h"
#include "model/record_lookup.h"
#include "model/tenths.h"
#include "text/number_text.h"
#include "ui/banner.h"
#include "ui/screen_labels.h"
#include "venue/position_row.h"

namespace rigbook {

namespace {

// Runs the design screen as a state machine: Run hands the current step to Perform until kDone
// comes back, and each handler or editor returns the step to take next. Build draws the frame for
// the current unit and opens new ones; an existing unit then passes through its loads, its review
// rows and its throw and beam to the field menu. From there control goes to an editor, to another
// unit or out. The steps share state_, whose current and previous say which two units are on the
// screen.
constexpr std::string_view kPreviousUnitNumber = "PREVIOUS UNIT NUMBER ";
constexpr std::string_view kCurrentUnitNumber = "CURRENT UNIT NUMBER - ";
constexpr std::string_view kDataEntryForUnit = "DATA ENTRY FOR UNIT ";

// The previous unit fills rows 2 to 8, the divider row 9 and the review rows 10 to 16, so each
// block can be cleared and redrawn without touching the other.
constexpr int kPreviousFirstRow = 2;
constexpr int kPreviousLastRow = 8;
// A unit is shown on seven rows: its heading and six rows of entries.
constexpr int kUnitRows = kPreviousLastRow - kPreviousFirstRow + 1;
constexpr int kDividerRow = 9;
constexpr int kReviewFirstRow = 10;

// Columns of a unit's rows, the same in the previous-unit block and the review.
constexpr int kMarkerColumn = 1;
constexpr int kUnitNumberColumn = 30;
constexpr int kTypeMarkerColumn = 35;
constexpr int kTypeNameColumn = 40;
constexpr int kWattageColumn = 60;
constexpr int kWattsColumn = 70;
constexpr int kLabelColumn = 5;
constexpr int kValueColumn = 20;
constexpr int kRightMarkerColumn = 40;
constexpr int kRightLabelColumn = 45;
constexpr int kHangingNameColumn = 50;
constexpr int kCableRunColumn = 60;
constexpr int kDimmerNumberColumn = 13;
constexpr int kDimmerNameColumn = 18;
constexpr int kCapacityColumn = 30;
constexpr int kRightValueColumn = 55;
constexpr int kFocusNumberColumn = 32;
constexpr int kCommentNumberColumn = 14;
constexpr int kCommentTextMarkerColumn = 25;
constexpr int kCommentTextColumn = 30;

// This sizes the editor table and also bounds the field menu's question, so a number the menu
// accepts is a valid index. A new field needs its table entry, its marker and this limit changed
// together.
constexpr int kHighestFieldChoice = 12;

// The editor each field-menu answer runs (0 moves on).
constexpr std::array<DesignStep, kHighestFieldChoice + 1> kFieldEditors = {
    DesignStep::kNextUnit,          DesignStep::kInstrumentTypeEditor, DesignStep::kPositionEditor,
    DesignStep::kLocationEditor,    DesignStep::kHangingMethodEditor,  DesignStep::kCircuitEditor,
    DesignStep::kCableRunEditor,    DesignStep::kDimmerEditor,         DesignStep::kTwoferEditor,
    DesignStep::kFocusAreaEditor,   DesignStep::kColorEditor,          DesignStep::kCommentEditor,
    DesignStep::kCommentTextEditor,
};

// Draws a unit's seven rows from first_row on: its heading and its entries, each row cleared first. The
// review marks each entry with the number that chooses it at the field menu.
void ShowUnitRows(Screen& screen, const Project& project, int unit_number, int first_row, bool review) {
    // The unit number is the table index itself, so the caller must pass one that lies inside the
    // table.
    const Unit& unit = project.units[unit_number];
    // The field numbers passed to this lambda must agree with the order of kFieldEditors: 1 is the
    // instrument type, 5 the circuit, 12 the comment text. Otherwise the screen would show a
    // number that opens a different editor.
    auto marker = [&](int row, int column, int field) {
        if (review) screen.PrintAt(row, column, kFieldMarkers[field]);
    };
    int row = first_row;
    screen.ClearRows(first_row, first_row + kUnitRows - 1);

    const InstrumentType& type = InstrumentTypeOf(project, unit.instrument_type);
    screen.PrintAt(row, 1, review ? kCurrentUnitNumber : kPreviousUnitNumber);
    screen.PrintAt(row, kUnitNumberColumn, NumberText(unit_number));
    marker(row, kTypeMarkerColumn, 1);
    screen.PrintAt(row, kTypeNameColumn, type.name);
    screen.PrintAt(row, kWattageColumn, NumberText(type.wattage));
    // The last print on a row moves on to the next one, so anything added to a row has to come
    // before its row++.
    screen.PrintAt(row++, kWattsColumn, ScreenLabels::kWatts);

    marker(row, kMarkerColumn, 2);
    ShowPositionRow(screen, row++, unit.position, LoadPosition(project, unit.position));

    // Locations are stored in tenths of a foot and converted before the position decides the label
    // and the distance to show.
    PlaceOnPosition place = LocationOnPosition(unit.position, TenthsToFeet(unit.location));
    marker(row, kMarkerColumn, 3);
    screen.PrintAt(row, kLabelColumn, place.label);
    screen.PrintAt(row, kValueColumn, FeetText(place.distance));
    marker(row, kRightMarkerColumn, 4);
    screen.PrintAt(row, kRightLabelColumn, NumberText(unit.hanging_method));
    screen.PrintAt(row++, kHangingNameColumn, HangingMethodName(unit.hanging_method));

    marker(row, kMarkerColumn, 5);
    screen.PrintAt(row, kLabelColumn, ScreenLabels::kCircuit);
    screen.PrintAt(row, kValueColumn, NumberText(unit.circuit));
    marker(row, kRightMarkerColumn, 6);
    screen.PrintAt(row, kRightLabelColumn, ScreenLabels::kCableRun);
    screen.PrintAt(row++, kCableRunColumn, NumberText(unit.cable_run));

    const Dimmer& dimmer = DimmerOf(project, unit.dimmer);
    marker(row, kMarkerColumn, 7);
    screen.PrintAt(row, kLabelColumn, ScreenLabels::kDimmer);
    screen.PrintAt(row, kDimmerNumberColumn, NumberText(unit.dimmer));
    screen.PrintAt(row, kDimmerNameColumn, dimmer.name);
    screen.PrintAt(row, kCapacityColumn, NumberText(dimmer.capacity));
    marker(row, kRightMarkerColumn, 8);
    screen.PrintAt(row, kRightLabelColumn, ScreenLabels::kTwofer);
    screen.PrintAt(row++, kRightValueColumn, NumberText(unit.twofer));

    marker(row, kMarkerColumn, 9);
    screen.PrintAt(row, kLabelColumn, ScreenLabels::kFocusName);
    screen.PrintAt(row, kValueColumn, FocusAreaOf(project, unit.focus_area).name);
    screen.PrintAt(row, kFocusNumberColumn, NumberText(unit.focus_area));
    marker(row, kRightMarkerColumn, 10);
    screen.PrintAt(row, kRightLabelColumn, ScreenLabels::kColor);
    screen.PrintAt(row++, kRightValueColumn, NumberText(unit.color));

    marker(row, kMarkerColumn, 11);
    screen.PrintAt(row, kLabelColumn, ScreenLabels::kComment);
    screen.PrintAt(row, kCommentNumberColumn, NumberText(unit.comment));
    marker(row, kCommentTextMarkerColumn, 12);
    screen.PrintAt(row, kCommentTextColumn, CommentTextOf(project, unit.comment));
}

}  // namespace

void ShowPreviousUnitBlock(Screen& screen, const Project& project, int unit_number) {
    ShowUnitRows(screen, project, unit_number, kPreviousFirstRow, false);
}

void ShowUnitReviewBlock(Screen& screen, const Project& project, int unit_number) {
    ShowUnitRows(screen, project, unit_number, kReviewFirstRow, true);
}

DesignScreen::DesignScreen(Session& session) : state_{session} {}

void DesignScreen::Run() {
    // Each run starts at unit 1. In a project with no units that number is above the count, so
    // Build opens it as a new unit.
    state_.current = 1;
    Step step = Step::kBuild;
    while (step != Step::kDone) step = Perform(step);
}

// Carries out one step and returns the one that follows. kReviewWithLoads, kReview and
// kThrowAndBeam lead into one another and end at the field menu, so entering at an earlier one
// also redraws what comes after it.
DesignScreen::Step DesignScreen::Perform(Step step) {
    DesignState& s = state_;
    switch (step) {
        case Step::kBuild: return Build();
        case Step::kReviewWithLoads: ShowUnitLoads(s.screen(), s.project(), s.current); return Step::kReview;
        case Step::kReview:
            ShowUnitReviewBlock(s.screen(), s.project(), s.current);
            return Step::kThrowAndBeam;
        case Step::kThrowAndBeam:
            ShowThrowAndBeam(s.screen(), s.project(), s.unit());
            return Step::kFieldMenu;
        case Step::kFieldMenu: return FieldMenu();
        case Step::kSkipTo: return SkipTo();
        // Going through Build works out a new previous unit. After a skip from 3 to 9, BACK makes
        // 3 current again and Build then shows 2 as the one before it.
        case Step::kBack: s.current = s.previous; return Step::kBuild;
        // Every entry of the previous unit, the twofer partner and the spare entry included.
        case Step::kCopy: s.unit() = s.previous_unit(); return Step::kReviewWithLoads;
        case Step::kZero: return Zero();
        case Step::kNextUnit: return NextUnit();
        case Step::kPositionEditor: return PositionEditor(s);
        case Step::kLocationEditor: return LocationEditor(s);
        case Step::kInstrumentTypeEditor: return InstrumentTypeEditor(s);
        case Step::kCircuitEditor: return CircuitEditor(s);
        case Step::kCableRunStep: return CableRunStep(s);
        case Step::kCableRunEditor: return CableRunEditor(s);
        case Step::kDimmerEditor: return DimmerEditor(s);
        case Step::kFocusAreaEditor: return FocusAreaEditor(s);
        case Step::kColorEditor: return ColorEditor(s);
        case Step::kCommentEditor: return CommentEditor(s);
        case Step::kCommentTextEditor: return CommentTextEditor(s);
        case Step::kHangingMethodEditor: return HangingMethodEditor(s);
        case Step::kTwoferEditor: return TwoferEditor(s);
        case Step::kDone: break;
    }
    return Step::kDone;
}

DesignScreen::Step DesignScreen::Build() {
    DesignState& s = state_;
    Project& project = s.project();
    Screen& screen = s.screen();
    // Unit 1 has nothing before it and stands as its own previous unit, which keeps the index
    // within the table; COPY there leaves the unit as it was.
    s.previous = s.current > 1 ? s.current - 1 : 1;
    screen.Clear();
    BannerLines banner = ShowBanner(screen);
    screen.PrintAt(kDividerRow, 1, banner.second);
    // While the first unit is the only one there is nothing before it to show.
    if (project.unit_count > 1 && s.previous_unit().position != 0) {
        ShowPreviousUnitBlock(screen, project, s.previous);
    }
    // The walk advances one unit at a time and skips only to existing units, so a current number
    // above the count is the next free one. With 12 units, moving on from 12 gives 13, and setting
    // the count to 13 below leaves no gap.
    if (s.current <= project.unit_count) return Step::kReviewWithLoads;

    // A new unit is counted as soon as it opens, before anything is typed.
    project.unit_count = static_cast<int16_t>(s.current);
    // In entry mode the editors run on from question to question; FinishCableRun, for one, goes to
    // the dimmer instead of back to the review.
    s.mode = DesignMode::kEntryMode;
    s.unit() = Unit{};
    screen.PrintAt(kReviewFirstRow, 1, kDataEntryForUnit);
    screen.PrintAt(kReviewFirstRow, kUnitNumberColumn, NumberText(s.current));
    return Step::kPositionEditor;
}

DesignScreen::Step DesignScreen::FieldMenu() {
    NavigationKey key = state_.input().AskNumber(ScreenLabels::kYourChoice, 0, kHighestFieldChoice);
    switch (key) {
        // No navigation key means that a number was typed, which is picked up from answer() after
        // the switch.
        case NavigationKey::kNone: break;
        case NavigationKey::kGoOn: return Step::kNextUnit;
        case NavigationKey::kSkip: return Step::kSkipTo;
        case NavigationKey::kBack: return Step::kBack;
        case NavigationKey::kCopy: return Step::kCopy;
        case NavigationKey::kZero: return Step::kZero;
        case NavigationKey::kMenu: return Step::kDone;
    }
    int choice = state_.input().answer().integer;
    if (choice == 0) return Step::kNextUnit;
    // A unit just entered can still be in entry mode here. Without this change, correcting its
    // circuit could run on to the dimmer question instead of returning to the review.
    state_.mode = DesignMode::kReviewMode;
    return kFieldEditors[choice];
}

DesignScreen::Step DesignScreen::SkipTo() {
    DesignState& s = state_;
    // Only units that exist can be skipped to, and never one outside the unit table.
    int last = ExistingUnits(s.project());
    NavigationKey key = s.input().AskNumber(ScreenLabels::kSkipToWhere, 1, last);
    switch (key) {
        case NavigationKey::kNone: break;
        // GO ON drops the question and shows the same unit again, unlike at the field menu, where
        // it moves to the next unit.
        case NavigationKey::kGoOn: return Step::kReviewWithLoads;
        case NavigationKey::kSkip: return Step::kSkipTo;
        case NavigationKey::kBack: return Step::kBack;
        case NavigationKey::kCopy: return Step::kCopy;
        case NavigationKey::kZero: return Step::kZero;
        case NavigationKey::kMenu: return Step::kDone;
    }
    // The unit left becomes the previous unit: BACK returns to it and COPY takes from it.
    s.previous = s.current;
    s.current = s.input().answer().integer;
    // Only the upper block is redrawn here. Going through Build would set previous to the unit
    // just before the new one and lose the unit that was left.
    s.screen().ClearRows(kPreviousFirstRow, kPreviousLastRow);
    if (s.previous_unit().position != 0) ShowPreviousUnitBlock(s.screen(), s.project(), s.previous);
    return Step::kReviewWithLoads;
}

// Blanks the current unit once the user confirms. The unit stays counted, so Build leads to its
// review and does not open it as a new entry; a refusal returns to the review with nothing
// changed.
DesignScreen::Step DesignScreen::Zero() {
    if (!state_.input().ConfirmSure()) return Step::kReviewWithLoads;
    state_.unit() = Unit{};
    return Step::kBuild;
}

DesignScreen::Step DesignScreen::NextUnit() {
    // The last unit of the table ends the screen. Below it, Build decides whether the next number
    // is an existing unit to review or a new one to open.
    if (state_.current >= Project::kUnits) return Step::kDone;
    ++state_.current;
    return Step::kBuild;
}

// The screen object lasts for this one call, so the current unit and the mode are not carried into
// the next visit; the edits remain in the session's project.
void RunDesignScreen(Session& session) {
    DesignScreen(session).Run();
}

}  // namespace rigbook
