// The global changes menu and the questions of the changes that need them. Nothing changes in the project
// until every question of a change is answered, so a navigation key abandons a change without a trace.
#include "changes/global_changes.h"

#include <array>
#include <string>
#include <string_view>

#include "model/edits.h"
#include "model/record_lookup.h"
#include "text/number_text.h"
#include "ui/ask_range.h"
#include "ui/screen_labels.h"
#include "ui/sub_menu.h"

namespace rigbook {

namespace {

constexpr std::string_view kMenuTitle = "GLOBAL CHANGES MENU";
constexpr std::string_view kReminder = "ANY FUNCTION KEY RETURNS TO MAIN MENU";

constexpr std::string_view kOldTypePrompt = "OLD INSTRUMENT NUMBER";
constexpr std::string_view kNewTypePrompt = "NEW INSTRUMENT NUMBER";
constexpr std::string_view kInvalidType = "INVALID INSTRUMENT CODE. TRY AGAIN!";
constexpr std::string_view kOldColorPrompt = "OLD COLOR NUMBER";
constexpr std::string_view kNewColorPrompt = "NEW COLOR NUMBER";
// Colors above this one, which design allows, cannot be chosen here.
constexpr int kHighestColor = 1000;
constexpr std::string_view kSourceUnitWord = "SOURCE UNIT";
constexpr std::string_view kNewPositionPrompt = "NEW POSITION NUMBER";
constexpr std::string_view kCopyRefused = "COPY REFUSED: ROOM FOR";
constexpr std::string_view kMoreUnits = "MORE UNITS";

using ImmediateChange = void (*)(Project&);

// One line of the menu; the changes that ask no question carry their edit, the others are asked by the
// menu itself.
struct ChangeChoice {
    std::string_view text;
    ImmediateChange change;
};

constexpr int kTypeChoice = 6;
constexpr int kColorChoice = 7;
constexpr int kCopyChoice = 8;

constexpr std::array<ChangeChoice, 9> kChangeChoices = {{
    {"<1> SET ALL DIMMERS TO ZERO", ClearDimmers},
    {"<2> SET ALL CIRCUITS AND CABLE TO ZERO", ClearCircuitsAndCableRuns},
    {"<3> SET ALL COLORS TO ZERO", ClearColors},
    {"<4> SET ALL TWOFERS TO ZERO", ClearTwofers},
    {"<5> SET ALL COMMENTS TO ZERO", ClearComments},
    {"<6> CHANGE ALL OF AN INSTRUMENT TYPE TO ANOTHER", nullptr},
    {"<7> CHANGE ALL OF A COLOR TO A NEW COLOR", nullptr},
    {"<8> COPY A POSITION TO ANOTHER POSITION", nullptr},
    {"<9> CLEAR ALL INSTRUMENTS FROM THE PLOT", ClearPlot},
}};
constexpr int kReminderRow = kFirstSubMenuChoiceRow + static_cast<int>(kChangeChoices.size());
constexpr SubMenuFrame kFrame = {.title_row = 3,
                                 .title = kMenuTitle,
                                 .project_title_row = 2,
                                 .reminder_row = kReminderRow,
                                 .reminder = kReminder};

class GlobalChanges {
public:
    explicit GlobalChanges(Session& session) : session_(session) {}

    void Run() {
        Step step = Step::kDraw;
        while (step != Step::kDone) step = Perform(step);
    }

private:
    enum class Step {
        kDraw,         // the menu, with a refused copy's reason under it
        kChoose,       // "YOUR CHOICE"
        kOldType,      // "OLD INSTRUMENT NUMBER"
        kNewType,      // "NEW INSTRUMENT NUMBER", until a type with a wattage
        kOldColor,     // "OLD COLOR NUMBER"
        kNewColor,     // "NEW COLOR NUMBER"
        kSourceUnits,  // the range of units to copy
        kNewPosition,  // "NEW POSITION NUMBER", until a position in use
        kCopy,         // the copies appended, or the copy refused
        kDone,         // back to the main menu
    };

    Step Perform(Step step) {
        switch (step) {
            case Step::kDraw: Draw(); return Step::kChoose;
            case Step::kChoose: return Choose();
            case Step::kOldType: return AskOld(kOldTypePrompt, Project::kInstrumentTypes, Step::kNewType);
            case Step::kNewType: return NewType();
            case Step::kOldColor: return AskOld(kOldColorPrompt, kHighestColor, Step::kNewColor);
            case Step::kNewColor: return NewColor();
            case Step::kSourceUnits: return SourceUnits();
            case Step::kNewPosition: return NewPosition();
            case Step::kCopy: Copy(); return Step::kDraw;
            case Step::kDone: break;
        }
        return Step::kDone;
    }

    // A refused copy's reason stands under the menu while the next choice is asked.
    void Draw() {
        DrawSubMenu(session_.screen(), kFrame, session_.project.title, kChangeChoices, refusal_);
        refusal_.clear();
    }

    Step Choose() {
        Input& input = session_.input;
        if (input.AskNumber(ScreenLabels::kYourChoice, 1, static_cast<int>(kChangeChoices.size())) !=
            NavigationKey::kNone) {
            return Step::kDone;
        }
        const int choice = input.answer().integer;
        switch (choice) {
            case kTypeChoice: return Step::kOldType;
            case kColorChoice: return Step::kOldColor;
            case kCopyChoice: return Step::kSourceUnits;
            default: kChangeChoices[choice - 1].change(session_.project); return Step::kDraw;
        }
    }

    // The number to be replaced; a navigation key abandons the change.
    Step AskOld(std::string_view prompt, int highest, Step next) {
        if (session_.input.AskNumber(prompt, 1, highest) != NavigationKey::kNone) return Step::kDraw;
        old_value_ = session_.input.answer().integer;
        return next;
    }

    Step NewType() {
        Input& input = session_.input;
        if (input.AskNumber(kNewTypePrompt, 1, Project::kInstrumentTypes) != NavigationKey::kNone) {
            return Step::kDraw;
        }
        const int new_type = input.answer().integer;
        // Units may only be given a type the inventory defines; the old type is taken as it is.
        if (InstrumentTypeOf(session_.project, new_type).wattage <= 0) {
            input.ShowMessage(kInvalidType);
            return Step::kNewType;
        }
        ReplaceInstrumentType(session_.project, old_value_, new_type);
        return Step::kDraw;
    }

    Step NewColor() {
        Input& input = session_.input;
        if (input.AskNumber(kNewColorPrompt, 1, kHighestColor) != NavigationKey::kNone) return Step::kDraw;
        ReplaceColor(session_.project, old_value_, input.answer().integer);
        return Step::kDraw;
    }

    Step SourceUnits() {
        sources_ = AskRange(session_.input, kSourceUnitWord, ExistingUnits(session_.project));
        return sources_.cancelled ? Step::kDraw : Step::kNewPosition;
    }

    Step NewPosition() {
        Input& input = session_.input;
        if (input.AskNumber(kNewPositionPrompt, 1, Project::kPositions) != NavigationKey::kNone) {
            return Step::kDraw;
        }
        position_ = input.answer().integer;
        if (PositionOf(session_.project, position_).length <= 0) {
            input.ShowQuestion(ScreenLabels::kPositionNotInUse);
            return Step::kNewPosition;
        }
        return Step::kCopy;
    }

    // A copy that would take the plot past its last unit number copies nothing and says how many more
    // units there is room for.
    void Copy() {
        if (CopyUnitsToPosition(session_.project, sources_.low, sources_.high, position_)) return;
        refusal_ =
            std::string(kCopyRefused) + NumberText(FreeUnitRoom(session_.project)) + std::string(kMoreUnits);
    }

    Session& session_;
    int old_value_ = 0;
    Range sources_;
    int position_ = 0;
    std::string refusal_;
};

}  // namespace

void RunGlobalChanges(Session& session) {
    GlobalChanges(session).Run();
}

}  // namespace rigbook
