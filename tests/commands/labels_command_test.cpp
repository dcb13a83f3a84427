// rigbook labels: a label for each placed unit, its QR code read back from a rendered sheet as the unit's
// data, on either sheet, for a range of units; and the label's texts where they belong.
#include "commands/labels_command.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "commands/command_run.h"
#include "commands/demo_show.h"
#include "pdf/pdf_reading.h"
#include "pdf/unit_labels.h"
#include "storage/project_file.h"
#include "support/disk_fixtures.h"
#include "support/scripted_session.h"

namespace rigbook::testing {
namespace {

// The code of a unit written from the project's own fields: whole numbers, so the number form is the digits.
std::string CodeOf(const Project& project, int u) {
    const Unit& unit = project.units[static_cast<size_t>(u)];
    return "UNIT " + std::to_string(u) + "; POSITION " +
           project.positions[static_cast<size_t>(unit.position)].name + "; CIRCUIT " +
           std::to_string(unit.circuit) + "; DIMMER " + std::to_string(unit.dimmer) + "; COLOR " +
           std::to_string(unit.color);
}

std::vector<std::string> Sorted(std::vector<std::string> texts) {
    std::sort(texts.begin(), texts.end());
    return texts;
}

class LabelsCommandTest : public ::testing::Test {
protected:
    void SetUp() override {
        show_ = DemoShow();
        // One unit taken off the plot gets no label.
        show_.units[7].position = 0;
        WriteText(session_.directory() / "DEMO.DAT", ProjectFileText(show_));
    }
    std::filesystem::path Path(const char* name) const { return session_.directory() / name; }

    Project show_;
    ScriptedSession session_;
};

TEST_F(LabelsCommandTest, ThePhoneReadsEachPlacedUnitsDataBackFromItsCode) {
    SKIP_WITHOUT_TOOLS("pdftoppm", "zbarimg", "pdfinfo");
    const CommandRun run = RunCommand({"labels", "DEMO.DAT", "--output", "LABELS.pdf"});
    ASSERT_EQ(run.status, 0) << run.err;
    std::vector<std::string> expected;
    for (int u = 1; u <= show_.unit_count; ++u) {
        if (u != 7) expected.push_back(CodeOf(show_, u));
    }
    ASSERT_EQ(expected.size(), 23u);
    EXPECT_EQ(Sorted(ReadQrCodes(Path("LABELS.pdf"), 1)), Sorted(expected));
    EXPECT_EQ(ReadInfo(Path("LABELS.pdf"))["Pages"], "1");
    EXPECT_NE(std::find(expected.begin(), expected.end(),
                        "UNIT 21; POSITION SR BOOM; CIRCUIT 20; DIMMER 13; COLOR 2"),
              expected.end());

    // A4 holds 24 labels a sheet; a range of units gives only theirs.
    const CommandRun a4 =
        RunCommand({"labels", "DEMO.DAT", "--sheet", "a4-24", "--range", "5-9", "--output", "A4.pdf"});
    ASSERT_EQ(a4.status, 0) << a4.err;
    EXPECT_EQ(Sorted(ReadQrCodes(Path("A4.pdf"), 1)),
              Sorted({"UNIT 5; POSITION FOH BRIDGE; CIRCUIT 6; DIMMER 4; COLOR 33",
                      "UNIT 6; POSITION FOH BRIDGE; CIRCUIT 3; DIMMER 5; COLOR 2",
                      "UNIT 8; POSITION 1ST ELECTRIC; CIRCUIT 9; DIMMER 7; COLOR 60",
                      "UNIT 9; POSITION 1ST ELECTRIC; CIRCUIT 11; DIMMER 8; COLOR 60"}));
    std::map<std::string, std::string> info = ReadInfo(Path("A4.pdf"));
    EXPECT_EQ(info["Page size"].rfind("595.276 x 841.89 pts (A4)", 0), 0u) << info["Page size"];
}

TEST_F(LabelsCommandTest, ALabelShowsTheUnitsNumberPlaceTypeAndPatch) {
    const UnitLabelText label = UnitLabelTextOf(show_, 21);
    EXPECT_EQ(label.unit, "21");
    EXPECT_EQ(label.lines,
              (std::vector<std::string>{"SR BOOM", "UP 8", "6X9 ERS", "CIRCUIT 20 DIMMER 13", "COLOR 2"}));
    EXPECT_EQ(label.code, "UNIT 21; POSITION SR BOOM; CIRCUIT 20; DIMMER 13; COLOR 2");
    const UnitLabelText across = UnitLabelTextOf(show_, 1);
    EXPECT_EQ(across.lines[1], "STAGE RIGHT 16");
}

}  // namespace
}  // namespace rigbook::testing
