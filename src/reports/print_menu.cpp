// The print-out menu: draws the choices, starts the chosen print-out, changes the project title, and tells
// on row 21 where the last print-out went.
#include "reports/print_menu.h"

#include <optional>
#include <string>
#include <string_view>

#include "platform/printer.h"
#include "reports/project_title.h"
#include "ui/screen_labels.h"
#include "ui/sub_menu.h"

namespace rigbook {

namespace {

constexpr std::string_view kMenuTitle = "PRINT - OUT SUB - MENU";
// One empty row after the choices, then the reminder.
constexpr int kReminderRow = kFirstSubMenuChoiceRow + static_cast<int>(kPrintMenuChoices.size()) + 1;
constexpr std::string_view kReminder = "ANY FUNCTION KEY RETURNS TO THE MAIN MENU";
constexpr SubMenuFrame kFrame = {.title_row = 2,
                                 .title = kMenuTitle,
                                 .project_title_row = 3,
                                 .reminder_row = kReminderRow,
                                 .reminder = kReminder};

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
    void NamePrintOut(std::string_view title) override { printer_.NamePrintOut(title); }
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
    PrintMenu(Session& session, const PrintMenuTable& menu)
        : session_(session), menu_(menu), recorder_(session.printer) {}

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
        const std::optional<PrintResult> result = recorder_.Take();
        DrawSubMenu(session_.screen(), kFrame, session_.project.title, menu_, result ? result->message : "");
    }

    Step Choose() {
        int last = static_cast<int>(menu_.size());
        if (session_.input.AskNumber(ScreenLabels::kYourChoice, 1, last) != NavigationKey::kNone) {
            return Step::kDone;
        }
        choice_ = session_.input.answer().integer;
        return choice_ == kTitleChoice ? Step::kTitle : Step::kReport;
    }

    void AskTitle() {
        // AskText asks again at a navigation word; the title is then made of the line as it was typed.
        session_.input.AskText(kTitlePrompt, kMaxTitleAnswer);
        session_.project.title = ProjectTitleOf(session_.input.answer().line).title;
    }

    void RunReport() {
        const PrintMenuChoice& choice = menu_[choice_ - 1];
        const ReportFunction report = choice.run;
        if (report == nullptr) return;
        recorder_.NamePrintOut(PrintOutTitle(choice.text));
        // The print-out prints through the recorder, so the menu learns where its job went.
        Session report_session{session_.project, session_.input, recorder_};
        report(report_session);
    }

    Session& session_;
    const PrintMenuTable& menu_;
    JobRecorder recorder_;
    int choice_ = 0;
};

}  // namespace

std::string_view PrintOutTitle(std::string_view menu_text) {
    constexpr std::string_view kChoiceEnd = "> ";
    const size_t end = menu_text.find(kChoiceEnd);
    return end == std::string_view::npos ? menu_text : menu_text.substr(end + kChoiceEnd.size());
}

void RunPrintMenu(Session& session) {
    RunPrintMenuWith(session, kPrintMenuChoices);
}

void RunPrintMenuWith(Session& session, const PrintMenuTable& menu) {
    PrintMenu(session, menu).Run();
}

}  // namespace rigbook
