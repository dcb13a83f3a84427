// The hanging lists: a walk over the lighting positions that asks, for each one in use, from which end to
// print its list, and prints all the lists asked for as one printer job.
#include <algorithm>
#include <string>
#include <string_view>

#include "model/record_lookup.h"
#include "reports/hanging_list.h"
#include "reports/print_out.h"
#include "reports/reports.h"
#include "text/number_text.h"
#include "ui/banner.h"
#include "ui/screen_labels.h"

namespace rigbook {

namespace {

constexpr std::string_view kScreenTitle = "HANGING LISTS";
constexpr std::string_view kForPosition = "FOR POSITION _# ";
constexpr std::string_view kFromStageRight = "<1> PRINT FROM STAGE RIGHT OR FROM BOTTOM OF POSITION";
constexpr std::string_view kFromStageLeft = "<2> PRINT FROM STAGE LEFT OR FROM TOP OF POSITION";
constexpr int kTitleRow = 10;
constexpr int kPositionRow = 11;
constexpr int kNameColumn = 30;
constexpr int kFromStageRightRow = 12;
constexpr int kFromStageLeftRow = 13;
constexpr int kFromStageRightChoice = 1;
constexpr int kFromStageLeftChoice = 2;

// The walk offers positions 1 to 40 in turn; the positions above run up and down the stage and are
// reached only by asking for them.
constexpr int kFirstWalkedPosition = 1;
constexpr int kLastWalkedPosition = 40;

class HangingListWalk {
public:
    explicit HangingListWalk(Session& session) : session_(session), job_(session) {}

    void Run() {
        Step step = Step::kNextInUse;
        while (step != Step::kDone) step = Perform(step);
        job_.Finish();
    }

private:
    enum class Step { kNextInUse, kPositionScreen, kAskPosition, kDone };

    Step Perform(Step step) {
        switch (step) {
            case Step::kNextInUse: return NextInUse();
            case Step::kPositionScreen: return PositionScreen();
            case Step::kAskPosition: return AskPosition();
            case Step::kDone: break;
        }
        return Step::kDone;
    }

    const Project& project() const { return session_.project; }
    Input& input() { return session_.input; }

    // From the current number upward to the first position in use; past the last walked one, the end.
    Step NextInUse() {
        while (current_ <= kLastWalkedPosition && !PositionInUse(project(), current_)) ++current_;
        return current_ > kLastWalkedPosition ? Step::kDone : Step::kPositionScreen;
    }

    Step PositionScreen() {
        back_from_ = current_;
        Screen& screen = session_.screen();
        screen.Clear();
        ShowBanner(screen);
        screen.PrintAt(kTitleRow, 1, kScreenTitle);
        screen.PrintAt(kPositionRow, 1, std::string(kForPosition) + NumberText(current_));
        screen.PrintAt(kPositionRow, kNameColumn, PositionOf(project(), current_).name);
        screen.PrintAt(kFromStageRightRow, 1, kFromStageRight);
        screen.PrintAt(kFromStageLeftRow, 1, kFromStageLeft);
        screen.LineEnd();
        const NavigationKey key =
            input().AskNumber(ScreenLabels::kYourChoice, kFromStageRightChoice, kFromStageLeftChoice);
        if (key != NavigationKey::kNone) return OnKey(key);
        const HangingDirection direction = input().answer().integer == kFromStageRightChoice
                                               ? HangingDirection::kFromStageRight
                                               : HangingDirection::kFromStageLeft;
        PrintHangingList(job_, project(), current_, direction);
        ++current_;
        return Step::kNextInUse;
    }

    Step AskPosition() {
        const NavigationKey key = input().AskNumber(ScreenLabels::kPosition, 0, Project::kPositions);
        if (key != NavigationKey::kNone) return OnKey(key);
        const int position = input().answer().integer;
        if (!PositionInUse(project(), position)) return PositionNotInUse();
        current_ = position;
        return Step::kPositionScreen;
    }

    // The keys at "YOUR CHOICE" and at the "POSITION " question.
    Step OnKey(NavigationKey key) {
        switch (key) {
            case NavigationKey::kGoOn: ++current_; return Step::kNextInUse;
            case NavigationKey::kSkip: return Step::kAskPosition;
            case NavigationKey::kBack: return Back();
            case NavigationKey::kCopy:
            case NavigationKey::kZero: return Step::kPositionScreen;
            case NavigationKey::kNone:
            case NavigationKey::kMenu: break;
        }
        return Step::kDone;
    }

    // One position lower (position 1 stays 1). A BACK pressed again after a position not in use goes on
    // down from that one, so that a run of unused positions can be stepped over.
    Step Back() {
        back_from_ = std::max(back_from_ - 1, kFirstWalkedPosition);
        if (!PositionInUse(project(), back_from_)) return PositionNotInUse();
        current_ = back_from_;
        return Step::kPositionScreen;
    }

    Step PositionNotInUse() {
        input().ShowQuestion(ScreenLabels::kPositionNotInUse);
        return Step::kAskPosition;
    }

    Session& session_;
    PrintOut job_;
    int current_ = kFirstWalkedPosition;
    // Where BACK steps down from: the position on the screen, or the last one BACK found not in use.
    int back_from_ = kFirstWalkedPosition;
};

}  // namespace

void RunHangingLists(Session& session) {
    HangingListWalk(session).Run();
}

void PrintHangingLists(Session& session, const ReportAnswers& answers) {
    PrintOut job(session);
    if (answers.positions.empty()) {
        for (int p = kFirstWalkedPosition; p <= kLastWalkedPosition; ++p) {
            PrintHangingList(job, session.project, p, answers.direction);
        }
    } else {
        for (int p : answers.positions) PrintHangingList(job, session.project, p, answers.direction);
    }
    job.Finish();
}

}  // namespace rigbook
