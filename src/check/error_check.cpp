// The all-errors test: three passes over units, circuits and dimmers.
#include "check/error_check.h"

#include <algorithm>
#include <array>
#include <string_view>

#include "model/loads.h"
#include "model/record_lookup.h"
#include "reports/print_out.h"
#include "ui/banner.h"
#include "ui/screen_labels.h"
#include "ui/screen_sink.h"

namespace rigbook {

namespace {

constexpr std::string_view kTitle = "ALL UNITS ERROR CHECK";
constexpr int kTitleRow = 3;
constexpr int kQuestionRow = 4;
constexpr std::array<std::string_view, 2> kPrinterQuestion = {
    "DO YOU WISH TO SEND THIS TO THE PRINTER",
    "AS WELL AS TO THE SCREEN?",
};
constexpr std::array<std::string_view, 3> kThreeferQuestion = {
    "DO YOU WISH TO SHOW THREEFER'S ON THE PRINT-OUT?",
    "WHAT LOOKS LIKE A THREEFER TO THE PROGRAM COULD ACUALLY BE ",
    "A TWOFER ERROR.",
};
constexpr std::string_view kGoOnPrompt = "ANY KEY TO GO ON";
constexpr std::string_view kLoadCaption = "LOAD = ";

// How a finding reads: its text, how many numbers follow, and the caption before the second number.
struct FindingForm {
    std::string_view text;
    int numbers;
    std::string_view second_caption;
};

FindingForm FormOf(FindingKind kind) {
    switch (kind) {
        case FindingKind::kSelfTwofer: return {"TWOFERRED WITH ITSELF - UNIT ", 1, ""};
        case FindingKind::kBrokenLink: return {"TWOFER ERROR WITH UNITS ", 3, ""};
        case FindingKind::kThreefer: return {"THREEFER - UNITS ", 3, ""};
        case FindingKind::kThreeferCircuit: return {"THREEFER CIRCUIT ", 3, ""};
        case FindingKind::kTwoferCircuit: return {"TWOFER CIRCUIT ", 2, ""};
        case FindingKind::kNoDimmer: return {"DIMMER UNASSIGNED FOR UNIT ", 1, ""};
        case FindingKind::kDimmerDisagreement: return {ScreenLabels::kDimmer, 2, ""};
        case FindingKind::kCircuitOverload: return {ScreenLabels::kCircuitOverload, 2, kLoadCaption};
        case FindingKind::kDimmerOverload: return {ScreenLabels::kDimmerOverload, 2, kLoadCaption};
    }
    return {"", 0, ""};
}

// The plot as the passes read it: a number outside a table reads as the empty record 0 of that table.
class Plot {
public:
    explicit Plot(const Project& project) : project_(project) {}

    int units() const { return ExistingUnits(project_); }
    int circuits() const { return ExistingCircuits(project_); }
    int dimmers() const { return ExistingDimmers(project_); }

    const Unit& unit(int number) const { return UnitOf(project_, number); }
    TwoferLink twofer(int number) const { return TwoferLinkOf(project_, number); }
    int circuit(int number) const { return unit(number).circuit; }
    int wattage(int number) const { return UnitWattage(project_, unit(number)); }
    int capacity(int dimmer) const { return DimmerOf(project_, dimmer).capacity; }

private:
    const Project& project_;
};

// Pass 1 for one unit: its twofer links, then its dimmer.
void CheckUnit(const Plot& plot, int u, bool show_threefers, std::vector<ErrorFinding>& findings) {
    const TwoferLink link = plot.twofer(u);
    const int p = link.partner;
    const int q = link.partners_partner;
    if (p == u) {
        findings.push_back({FindingKind::kSelfTwofer, u});
    } else if (link.kind != TwoferLink::Kind::kNone) {
        if (link.kind == TwoferLink::Kind::kBroken) findings.push_back({FindingKind::kBrokenLink, u, p, q});
        if (link.kind == TwoferLink::Kind::kRing) {
            if (show_threefers) findings.push_back({FindingKind::kThreefer, u, p, q});
            if (link.third_on_other_circuit) findings.push_back({FindingKind::kThreeferCircuit, u, p, q});
        }
        if (link.partner_on_other_circuit) findings.push_back({FindingKind::kTwoferCircuit, u, p});
    }
    if (plot.unit(u).dimmer <= 0) findings.push_back({FindingKind::kNoDimmer, u});
}

// Pass 2 for one circuit: every unit on it, placed or not, against the first dimmer found, and the load.
void CheckCircuit(const Plot& plot, int c, std::vector<ErrorFinding>& findings) {
    int load = 0;
    int reference_dimmer = 0;
    int previous_unit = 0;
    for (int k = 1; k <= plot.units(); ++k) {
        if (plot.circuit(k) != c) continue;
        int dimmer = plot.unit(k).dimmer;
        if (reference_dimmer == 0) reference_dimmer = dimmer;
        if (dimmer != reference_dimmer) {
            findings.push_back({FindingKind::kDimmerDisagreement, previous_unit, k});
        }
        load += plot.wattage(k);
        if (load >= kCircuitOverloadWatts) findings.push_back({FindingKind::kCircuitOverload, c, load});
        previous_unit = k;
    }
}

// Pass 3 for one dimmer: the running load of its units against its capacity.
void CheckDimmer(const Plot& plot, int d, std::vector<ErrorFinding>& findings) {
    int load = 0;
    for (int k = 1; k <= plot.units(); ++k) {
        if (plot.unit(k).dimmer != d) continue;
        load += plot.wattage(k);
        if (load > plot.capacity(d)) findings.push_back({FindingKind::kDimmerOverload, d, load});
    }
}

}  // namespace

std::vector<ErrorFinding> FindAllErrors(const Project& project, bool show_threefers) {
    Plot plot(project);
    std::vector<ErrorFinding> findings;
    for (int u = 1; u <= plot.units(); ++u) {
        if (plot.unit(u).position != 0) CheckUnit(plot, u, show_threefers, findings);
    }
    for (int c = 1; c <= plot.circuits(); ++c) CheckCircuit(plot, c, findings);
    for (int d = 1; d <= plot.dimmers(); ++d) CheckDimmer(plot, d, findings);
    return findings;
}

void WriteFinding(PrintStream& out, const ErrorFinding& finding) {
    FindingForm form = FormOf(finding.kind);
    const std::array<int, 3> numbers = {finding.first, finding.second, finding.third};
    out.Text(form.text).Number(numbers[0]);
    for (int i = 1; i < form.numbers; ++i) {
        out.NextZone();
        if (i == 1 && !form.second_caption.empty()) out.Text(form.second_caption);
        out.Number(numbers[i]);
    }
    out.LineEnd();
}

namespace {

// The printed job: the two banner lines and the title (no date or project title), then the findings.
void PrintFindings(PrintOut& job, const BannerLines& banner, const std::vector<ErrorFinding>& findings) {
    job.out().Text(banner.first).LineEnd().Text(banner.second).LineEnd().Text(kTitle).LineEnd();
    for (const ErrorFinding& finding : findings) WriteFinding(job.out(), finding);
}

}  // namespace

PrintResult PrintAllErrors(Session& session, bool show_threefers) {
    PrintOut job(session);
    PrintFindings(job, BuildBanner(), FindAllErrors(session.project, show_threefers));
    return job.Finish();
}

void RunAllErrorsTest(Session& session) {
    Screen& screen = session.screen();
    Input& input = session.input;
    screen.Clear();
    BannerLines banner = ShowBanner(screen);
    screen.PrintAt(kTitleRow, 1, kTitle);

    int row = kQuestionRow;
    for (std::string_view line : kPrinterQuestion) screen.PrintAt(row++, 1, line);
    screen.LineEnd();
    bool to_printer = input.ReadYesNo();

    row = kQuestionRow;
    for (std::string_view line : kThreeferQuestion) screen.PrintAt(row++, 1, line);
    screen.LineEnd();
    bool show_threefers = input.ReadYesNo();

    // The answer left the cursor on row 24: each finding is written there and its line end scrolls the
    // screen up, the soft-key line staying in place.
    ScreenSink screen_sink(screen);
    PrintStream screen_lines(screen_sink);
    std::vector<ErrorFinding> findings = FindAllErrors(session.project, show_threefers);
    for (const ErrorFinding& finding : findings) WriteFinding(screen_lines, finding);
    // The job goes to the printer before the closing prompt, so that the screen can tell where it went.
    if (to_printer) {
        PrintOut job(session);
        PrintFindings(job, banner, findings);
        PrintResult result = job.Finish();
        screen_lines.Text(result.message).LineEnd();
    }
    // The prompt is written on row 23: one more line up keeps the newest line above it readable.
    if (to_printer || !findings.empty()) screen_lines.LineEnd();
    input.ShowKeysAndReadAnswer(kGoOnPrompt);
}

}  // namespace rigbook
