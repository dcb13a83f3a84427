// The print-out menu: draws the choices, starts the chosen print-out, changes the project title, and tells
// on row 21 where the last print-out went.
#include "reports/print_menu.h"

#include <optional>
#include <string>
#include <string_view>

#include "platform/printer.h"
#include "ui/banner.h"
#include "ui/screen_labels.h"

namespace rigbook {

namespace {

constexpr std::string_view kMenuTitle = "PRINT - OUT SUB - MENU";
constexpr int kMenuTitleRow = 2;
constexpr int kProjectTitleRow = 3;
constexpr int kFirstChoiceRow = 4;
constexpr std::array<std::string_view, 15> kChoiceTexts = {
    "<1> ALL POSITION DATA LISTING",
    "<2> CIRCUIT DATA LISTING - INCLUDES CIRCUIT LOADS",
    "<3> INSTRUMENT INVENTORY DETAIL LIST - INCLUDES RENTAL NEEDS",
    "<4> ALL FOCUS AREA DATA LISTING",
    "<5> COMMENT AND CODES LISTING - KEEP TRACK OF COMMENTS",
    "<6> UNITS LISTED IN NUMBER ORDER - FOR USE BY THE DESIGNER",
    "<7> HANGING LISTS SORTED BY POSITION - FOR USE BY THE ELECTRICIAN",
    "<8> DIMMER PATCH BY CIRCUITS - THE TRADITIONAL PATCH LIST",
    "<9> DIMMER PATCH BY INSTRUMENT NUMBERS - A NONTRADITIONAL PATCH",
    "<10> COLOR CUT REQUIREMENTS - COLOR NEEDS SORTED BY FRAME SIZE",
    "<11> CABLE REQUIREMENTS AND LONG RUN DETAIL - TRACK BUNDLES OR MULTI'S",
    "<12> UNITS WITH UNASSIGNED CIRCUITS LISTING",
    "<13> UNITS WITH UNASSIGNED DIMMERS LISTING",
    "<14> CHANGE PROJECT TITLE - IDENTIFY THE PRINT - OUTS",
    "<15> UNITS LISTED IN ORDER BY DIMMERS - DIMMER LOAD DETAIL",
};
// One empty row after the choices, then the reminder.
constexpr int kReminderRow = kFirstChoiceRow + static_cast<int>(kChoiceTexts.size()) + 1;
constexpr std::string_view kReminder = "ANY FUNCTION KEY RETURNS TO THE MAIN MENU";
constexpr int kPrintResultRow = 21;
constexpr std::string_view kTitlePrompt = "PROJECT TITLE = ";

// Passes the print-out's job on to the printer and keeps what became of it for the menu. When a print-out
// hands over more than one job, a failure is what the menu must tell.
class JobRecorder : public Printer {
public:
    explicit JobRecorder(Printer& printer) : printer_(printer) {}

    PrintResult PrintJob(std::string_view text) override {
        PrintResult result = printer_.PrintJob(text);
        if (!result_ || result_->ok) result_ = result;
        return result;
    }
    // What became of the jobs since the last call, if there were any.
    std::optional<PrintResult> Take() {
        std::optional<PrintResult> result = result_;
        result_.reset();
        return result;
    }

private:
    Printer& printer_;
    std::optional<PrintResult> result_;
};

class PrintMenu {
public:
    PrintMenu(Session& session, const PrintMenuReports& reports)
        : session_(session), reports_(reports), recorder_(session.printer) {}

    void Run() {
        Step step = Step::kDraw;
        while (step != Step::kDone) step = Perform(step);
    }

private:
    enum class Step { kDraw, kChoose, kTitle, kReport, kDone };

    Step Perform(Step step) {
        switch (step) {
            case Step::kDraw: Draw(); return Step::kChoose;
            case Step::kChoose: return Choose();
            case Step::kTitle: AskTitle(); return Step::kChoose;
            case Step::kReport: RunReport(); return Step::kDraw;
            case Step::kDone: break;
        }
        return Step::kDone;
    }

    void Draw() {
        Screen& screen = session_.screen();
        screen.Clear();
        ShowBanner(screen);
        screen.PrintAt(kMenuTitleRow, 1, kMenuTitle);
        screen.PrintAt(kProjectTitleRow, 1, session_.project.title);
        int row = kFirstChoiceRow;
        for (std::string_view text : kChoiceTexts) screen.PrintAt(row++, 1, text);
        screen.PrintAt(kReminderRow, 1, kReminder);
        screen.LineEnd();
        if (std::optional<PrintResult> result = recorder_.Take()) {
            screen.PrintAt(kPrintResultRow, 1, result->message);
            screen.LineEnd();
        }
    }

    Step Choose() {
        int last = static_cast<int>(kChoiceTexts.size());
        if (session_.input.AskNumber(ScreenLabels::kYourChoice, 1, last) != NavigationKey::kNone) {
            return Step::kDone;
        }
        choice_ = session_.input.answer().integer;
        return choice_ == kTitleChoice ? Step::kTitle : Step::kReport;
    }

    void AskTitle() {
        const std::string& answer = session_.input.AskText(kTitlePrompt, kMaxTitleAnswer);
        session_.project.title = std::string(kTitlePrompt) + answer;
    }

    void RunReport() {
        const ReportFunction& report = reports_[choice_];
        if (!report) return;
        // The print-out prints through the recorder, so the menu learns where its job went.
        Session report_session{session_.project, session_.input, recorder_};
        report(report_session);
    }

    Session& session_;
    const PrintMenuReports& reports_;
    JobRecorder recorder_;
    int choice_ = 0;
};

}  // namespace

const PrintMenuReports& BuiltReports() {
    // Each print-out takes its place here by its choice number as it is built.
    static const PrintMenuReports reports = {
        nullptr,  // no choice 0
        nullptr,  // 1 position listing
        nullptr,  // 2 circuit listing
        nullptr,  // 3 instrument inventory detail
        nullptr,  // 4 focus area listing
        nullptr,  // 5 comment listing
        nullptr,  // 6 unit schedule by number
        nullptr,  // 7 hanging lists
        nullptr,  // 8 dimmer patch by circuits
        nullptr,  // 9 dimmer patch by unit numbers
        nullptr,  // 10 color cut requirements
        nullptr,  // 11 cable requirements
        nullptr,  // 12 units with unassigned circuits
        nullptr,  // 13 units with unassigned dimmers
        nullptr,  // 14 the project title, asked by the menu itself
        nullptr,  // 15 unit list in dimmer order
    };
    return reports;
}

void RunPrintMenu(Session& session) {
    RunPrintMenuWith(session, BuiltReports());
}

void RunPrintMenuWith(Session& session, const PrintMenuReports& reports) {
    PrintMenu(session, reports).Run();
}

}  // namespace rigbook
