// The project file text: record counts, the exact text of a small project, round trips, what the reader
// tolerates, and every file it refuses.
#include "storage/project_file.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <sstream>
#include <vector>

#include "fixtures/project_builder.h"
#include "fixtures/project_fixtures.h"
#include "support/disk_fixtures.h"

namespace rigbook::testing {
namespace {

// The records of a file text, without their CR LF.
std::vector<std::string> Records(const std::string& text) {
    std::vector<std::string> records;
    size_t start = 0;
    // Each turn cuts one record and steps over its two-character line end: in "0,0,0\r\n" the end
    // is found at 5 and the next record starts at 7.
    for (size_t end; (end = text.find("\r\n", start)) != std::string::npos; start = end + 2) {
        records.push_back(text.substr(start, end - start));
    }
    // After the last line end, start stands at the end of the text. Anything left over would be
    // missing from the records, so it is reported here. An empty text gives no records and passes.
    EXPECT_EQ(start, text.size()) << "the text does not end with a line end";
    return records;
}

// Puts records back together, with a line end after the last one too, so that Join undoes Records.
// Other line ends can be given to try what the reader makes of them.
std::string Join(const std::vector<std::string>& records, std::string_view line_end = "\r\n") {
    std::string text;
    for (const std::string& record : records) text += record + std::string(line_end);
    return text;
}

TEST(ProjectFileTest, AnEmptyProjectWritesExactly201Records) {
    Project project = NewProject("12-22-2026");
    std::string text = ProjectFileText(project);
    std::vector<std::string> records = Records(text);
    // One record of counts, 50 positions, 50 instrument types, 50 focus areas and 50 comments make
    // 201. Circuits, dimmers and units are written only up to their counts, which are zero here.
    ASSERT_EQ(records.size(), 201u);
    EXPECT_EQ(ProjectFileRecords(project), 201);
    EXPECT_EQ(records[0], "0,0,0");
    // The list counts from 0, so positions are at 1 to 50. The reader's messages count from 1,
    // which makes the first position record 2 there.
    for (int r = 1; r <= 50; ++r) EXPECT_EQ(records[r], "\"\",0,0,0,0") << r;
    for (int r = 51; r <= 150; ++r) EXPECT_EQ(records[r], "\"\",0,0,0") << r;
    for (int r = 151; r <= 200; ++r) EXPECT_EQ(records[r], "\"\"") << r;
    // The records 0 and the title are not in the file.
    EXPECT_EQ(text.find("NOT USED"), std::string::npos);
    EXPECT_EQ(text.find("NO NAME"), std::string::npos);
}

TEST(ProjectFileTest, ThreeUnitsEndTheFileWith36SingleNumberRecords) {
    Project project = NewProject("");
    project.unit_count = 3;
    // Only the third unit is filled in. Its circuit and cable run are left out on purpose and must
    // appear as zeros, because every field has its fixed place.
    project.units[3] = MakeUnit({.position = 4,
                                 .instrument_type = 2,
                                 .location = -17,
                                 .hanging_method = 1,
                                 .dimmer = 9,
                                 .twofer = 2,
                                 .focus_area = 3,
                                 .color = 80,
                                 .comment = 5,
                                 .spare = -2});
    std::vector<std::string> records = Records(ProjectFileText(project));
    // A unit takes 12 records of one number each, and units 1 and 2 are written although they are
    // empty: 3 times 12 is 36.
    ASSERT_EQ(records.size(), 201u + 36u);
    const std::vector<std::string> last_unit = {"4", "2", "-17", "1",  "0", "0",
                                                "9", "2", "3",   "80", "5", "-2"};
    // The last 12 records are the third unit in the order of its fields: position 4 comes first,
    // the two zeros are circuit and cable run, and the spare -2 ends the file.
    EXPECT_EQ(std::vector<std::string>(records.end() - 12, records.end()), last_unit);
    EXPECT_EQ(records[200], "\"\"");  // the fiftieth comment comes just before the units
}

TEST(ProjectFileTest, TheSmallProjectIsWrittenExactlyAsItsFixtureAndReadsBack) {
    std::string fixture = TestDataText("SMALL.DAT");
    EXPECT_EQ(ProjectFileText(SmallProject()), fixture);
    // Writing to a stream must give the same bytes as the text function, since files are written
    // by the one and compared with the other.
    std::ostringstream out;
    EXPECT_TRUE(WriteProjectFile(SmallProject(), out));
    EXPECT_EQ(out.str(), fixture);

    ProjectFileRead read = ReadProjectFileText(fixture, NewProject("12-22-2026"));
    ASSERT_TRUE(read.project) << read.refusal;
    EXPECT_EQ(*read.project, SmallProject());
    // The comma belongs to the name: inside quotes it does not separate items.
    EXPECT_EQ(read.project->positions[2].name, "BOOM, SL");
    EXPECT_EQ(read.project->dimmers[1].name, "");
    EXPECT_EQ(read.project->positions[1].to_plaster, -35);
}

TEST(ProjectFileTest, TheLargestProjectReadsBackFieldForField) {
    Project largest = LargestProject();
    std::string text = ProjectFileText(largest);
    // Each circuit and each dimmer takes one record, while the 1000 units take 12 each.
    EXPECT_EQ(Records(text).size(), 201u + 600u + 500u + 12000u);

    // This title and date differ from those of the largest project, so the comparison shows that
    // both are kept from the project read over and not taken from the file.
    Project before = NewProject("01-02-2025");
    before.title = "PROJECT TITLE = HAMLET";
    ProjectFileRead read = ReadProjectFileText(text, before);
    ASSERT_TRUE(read.project) << read.refusal;
    Project expected = largest;
    expected.title = before.title;
    expected.date = before.date;
    EXPECT_EQ(*read.project, expected);
    // Comparing record by record names the first one that differs; the comparison above only tells
    // that something does.
    for (int u = 1; u <= Project::kUnits; ++u) ASSERT_EQ(read.project->units[u], largest.units[u]) << u;
    for (int c = 1; c <= Project::kCircuits; ++c)
        ASSERT_EQ(read.project->circuits[c], largest.circuits[c]) << c;
    for (int d = 1; d <= Project::kDimmers; ++d) ASSERT_EQ(read.project->dimmers[d], largest.dimmers[d]) << d;
}

TEST(ProjectFileTest, RecordsAboveTheFilesCountsAreThoseOfAFreshProgram) {
    // A unit may name a twofer partner or a circuit above the file's counts; read over a larger show, it
    // must not find that show's records there.
    Project show = SmallProject();
    // Both numbers lie within the tables of 1000 units and 600 circuits but above this file's one
    // unit and two circuits, so the reader accepts them.
    show.units[1].twofer = 900;
    show.units[1].circuit = 550;
    Project larger = LargestProject();
    ProjectFileRead read = ReadProjectFileText(ProjectFileText(show), larger);
    ASSERT_TRUE(read.project) << read.refusal;
    EXPECT_EQ(read.project->circuit_count, 2);
    EXPECT_EQ(read.project->unit_count, 1);
    EXPECT_EQ(read.project->circuits[2], show.circuits[2]);
    const Project& got = *read.project;
    // Tells whether a record equals one newly made without values, whatever its type; the decay
    // strips const and reference so that such a record can be made.
    auto fresh = [](const auto& record) { return record == std::decay_t<decltype(record)>{}; };
    // Entry 0 is no circuit and 1 and 2 come from the file, so the records to be cleared start at
    // 3. With one dimmer and one unit, theirs start at 2.
    EXPECT_TRUE(std::all_of(got.circuits.begin() + 3, got.circuits.end(), fresh));
    EXPECT_TRUE(std::all_of(got.dimmers.begin() + 2, got.dimmers.end(), fresh));
    EXPECT_TRUE(std::all_of(got.units.begin() + 2, got.units.end(), fresh));
    EXPECT_EQ(read.project->positions[3], SmallProject().positions[3]);  // positions are always read in full
    // Record 0 of the positions is not in the file, so it stays that of the project read over.
    EXPECT_EQ(read.project->positions[0], larger.positions[0]);

    // So reading the show over any project gives the same show.
    ProjectFileRead over_fresh = ReadProjectFileText(ProjectFileText(show), NewProject(larger.date));
    ASSERT_TRUE(over_fresh.project);
    Project expected = *over_fresh.project;
    // The date was given to the fresh project already, so the title is the one thing still to be
    // carried over.
    expected.title = larger.title;
    EXPECT_EQ(*read.project, expected);
}

TEST(ProjectFileTest, TheReaderTakesItemsWhereverTheLinesBreak) {
    std::vector<std::string> records = Records(TestDataText("SMALL.DAT"));
    std::string one_line;
    // Every item is followed by a comma, even the last, and the text has no line end at all: the
    // reader must count items, not lines.
    for (const std::string& record : records) one_line += record + ",";
    struct Case {
        const char* what;
        std::string text;
    } cases[] = {
        {"LF line ends", Join(records, "\n")},
        {"no line end after the last item", Join(records).substr(0, Join(records).size() - 2)},
        {"the last line end cut after its CR", Join(records).substr(0, Join(records).size() - 1)},
        {"all items on one line", one_line},
        {"anything after the last item", Join(records) + "9,9,9\r\n\"LEFT OVER\"\r\nGARBAGE"},
        {"a DOS end-of-file mark", Join(records) + "\x1a"},
        {"a DOS end-of-file mark straight after the last number",
         Join(records).substr(0, Join(records).size() - 2) + "\x1a"},
        {"blanks around items",
         " 2 , 1,1\r\n" + Join(std::vector<std::string>(records.begin() + 1, records.end()))},
    };
    for (const Case& c : cases) {
        ProjectFileRead read = ReadProjectFileText(c.text, NewProject("12-22-2026"));
        ASSERT_TRUE(read.project) << c.what << ": " << read.refusal;
        EXPECT_EQ(*read.project, SmallProject()) << c.what;
    }
    // A file without units ends with a text; its cut line end, or anything glued to that last text, is no
    // reason to refuse it either.
    std::string no_units = ProjectFileText(NewProject(""));
    // Cutting one character leaves a lone CR behind the last text, and the other case leaves JUNK
    // right after its closing quote. In the middle of a file such a remainder is refused as bad
    // text; here all items have been read already.
    for (std::string text :
         {no_units.substr(0, no_units.size() - 1), no_units.substr(0, no_units.size() - 2) + "JUNK"}) {
        ProjectFileRead read = ReadProjectFileText(text, SmallProject());
        EXPECT_TRUE(read.project) << read.refusal;
    }
}

// A half goes to the even neighbour: 2.5 gives 2, but 3.5 gives 4. The range is checked after
// rounding, so 32767.4 passes as 32767 and -32768.5 as -32768, while 32767.5 would become 32768
// and is refused in the test of bad files. A number too small to hold, like 1E-400, is read as 0.
TEST(ProjectFileTest, NumbersAreRoundedHalfToEven) {
    struct Case {
        const char* item;
        int16_t stored;
    } cases[] = {{"2.5", 2},
                 {"3.5", 4},
                 {"-0.5", 0},
                 {"-2.5", -2},
                 {"12.75", 13},
                 {".5", 0},
                 {"+7", 7},
                 {"1E2", 100},
                 {"32767", 32767},
                 {"-32768", -32768},
                 {"32767.4", 32767},
                 {"-32768.5", -32768},
                 {"1E-400", 0},
                 {"-0", 0},
                 // Plain whole numbers of up to five digits take a shorter road than the rest.
                 {"00012", 12},
                 {"-00012", -12},
                 {"000012", 12},
                 {"-000012", -12},
                 {"7 ", 7},
                 {"7.0", 7},
                 {"-7E0", -7},
                 {"0", 0}};
    std::vector<std::string> records = Records(ProjectFileText(NewProject("")));
    for (const Case& c : cases) {
        // Entry 1 is the first position, and the item stands where its length belongs; the rest of
        // the file stays correct, so nothing else can cause a refusal.
        records[1] = std::string("\"X\",") + c.item + ",0,0,0";
        ProjectFileRead read = ReadProjectFileText(Join(records), NewProject(""));
        ASSERT_TRUE(read.project) << c.item << ": " << read.refusal;
        EXPECT_EQ(read.project->positions[1].length, c.stored) << c.item;
    }
}

// A project with 3 circuits, 2 dimmers and 12 units: record 57 is its first instrument type, 206 its last
// comment.
Project RefusalBase() {
    // After the counts come 50 positions, so circuits are records 52 to 54 and dimmers 55 and 56.
    // The 50 instrument types start at 57, the focus areas at 107, and the comments fill 157 to
    // 206.
    Project project = NewProject("");
    project.circuit_count = 3;
    project.dimmer_count = 2;
    project.unit_count = 12;
    return project;
}

TEST(ProjectFileTest, BadFilesAreRefusedWithTheirReason) {
    std::vector<std::string> good = Records(ProjectFileText(RefusalBase()));
    // Gives the correct file with one record replaced. Records are numbered from 1 here, as in the
    // refusals, hence the minus one.
    auto with = [&good](size_t record, std::string text) {
        std::vector<std::string> records = good;
        records[record - 1] = std::move(text);
        return Join(records);
    };
    // Builds a file whose numbers are well formed but point outside a table. The writer does not
    // check the record numbers of units and circuits, so they get into the text and the reader has
    // to find them.
    auto written = [](void (*change)(Project&)) {
        Project project = RefusalBase();
        change(project);
        return ProjectFileText(project);
    };
    // The cuts at 500 and 501 fall on two sides of a quote. The counts take 8 bytes with their
    // line end and an empty position 12, so 8 + 41 times 12 = 500 ends exactly after a record; one
    // byte more opens a text that never closes. Both count as a file that ends too early, whereas
    // a text broken off by a line end is reported as not closed.
    struct Case {
        std::string text;
        const char* reason;
    } cases[] = {
        {"", "FILE ENDS TOO EARLY"},
        {"0,0\r\n", "FILE ENDS TOO EARLY"},
        {Join(std::vector<std::string>(good.begin(), good.end() - 1)), "FILE ENDS TOO EARLY"},
        {Join(good).substr(0, 500), "FILE ENDS TOO EARLY"},
        {Join(good).substr(0, 501), "FILE ENDS TOO EARLY"},  // inside a text
        {"3,2,1\r\n\"A\",-", "FILE ENDS TOO EARLY"},         // inside a number
        {Join(good, "\r"), "BAD NUMBER IN RECORD 1"},        // CR alone does not end a line
        {with(1, "601,0,0"), "COUNTS OUT OF RANGE"},
        {with(1, "0,501,0"), "COUNTS OUT OF RANGE"},
        {with(1, "0,0,1001"), "COUNTS OUT OF RANGE"},
        {with(1, "-1,0,0"), "COUNTS OUT OF RANGE"},
        {with(1, "0,X,0"), "BAD NUMBER IN RECORD 1"},
        {with(57, "\"ERS\",ABC,0,0"), "BAD NUMBER IN RECORD 57"},
        {with(57, "\"ERS\",,0,0"), "BAD NUMBER IN RECORD 57"},
        {with(57, "\"ERS\",12 34,0,0"), "BAD NUMBER IN RECORD 57"},
        {with(57, "\"ERS\",inf,0,0"), "BAD NUMBER IN RECORD 57"},
        {with(57, "\"ERS\",+-5,0,0"), "BAD NUMBER IN RECORD 57"},
        {with(57, "\"ERS\",1E,0,0"), "BAD NUMBER IN RECORD 57"},
        {with(52, "\"1ST\",0,0"), "BAD NUMBER IN RECORD 52"},  // a text where a circuit's position belongs
        {with(57, "\"ERS\",12X,0,0"), "BAD NUMBER IN RECORD 57"},
        {with(57, "\"ERS\",-,0,0"), "BAD NUMBER IN RECORD 57"},
        {with(57, "\"ERS\",12\r,0,0"), "BAD NUMBER IN RECORD 57"},  // a CR that ends no line
        {with(57, "\"ERS\",32768,0,0"), "NUMBER OUT OF RANGE IN RECORD 57"},
        {with(57, "\"ERS\",99999,0,0"), "NUMBER OUT OF RANGE IN RECORD 57"},
        {with(57, "\"ERS\",-99999,0,0"), "NUMBER OUT OF RANGE IN RECORD 57"},
        {with(57, "\"ERS\",123456,0,0"), "NUMBER OUT OF RANGE IN RECORD 57"},
        {with(57, "\"ERS\",-32769,0,0"), "NUMBER OUT OF RANGE IN RECORD 57"},
        {with(57, "\"ERS\",32767.5,0,0"), "NUMBER OUT OF RANGE IN RECORD 57"},
        {with(57, "\"ERS\",1E10,0,0"), "NUMBER OUT OF RANGE IN RECORD 57"},
        {with(57, "\"ERS\",99999999999999999999999,0,0"), "NUMBER OUT OF RANGE IN RECORD 57"},
        {with(2, "\"1ST ELECTRIC,0,0,0,0"), "TEXT NOT CLOSED IN RECORD 2"},
        {with(206, "\"OPEN"), "TEXT NOT CLOSED IN RECORD 206"},
        {with(2, "1ST ELECTRIC,0,0,0,0"), "BAD TEXT IN RECORD 2"},
        // Texts longer than their entry screens take would run over the screen's other fields.
        {with(2, "\"" + std::string(18, 'P') + "\",0,0,0,0"), "TEXT TOO LONG IN RECORD 2"},
        {with(3, "\"" + std::string(10'000'000, 'P') + "\",0,0,0,0"), "TEXT TOO LONG IN RECORD 3"},
        {with(56, "\"" + std::string(11, 'D') + "\",0"), "TEXT TOO LONG IN RECORD 56"},
        {with(57, "\"" + std::string(18, 'T') + "\",0,0,0"), "TEXT TOO LONG IN RECORD 57"},
        {with(107, "\"" + std::string(11, 'F') + "\",0,0,0"), "TEXT TOO LONG IN RECORD 107"},
        {with(206, "\"" + std::string(21, 'C') + "\""), "TEXT TOO LONG IN RECORD 206"},
        {with(2, "\"1ST\"X,0,0,0,0"), "BAD TEXT IN RECORD 2"},
        // No typed answer holds a control character: one in a file would reach the terminal and the printer.
        {with(2,
              "\"A\x01"
              "B\",0,0,0,0"),
         "CONTROL CHARACTER IN RECORD 2"},
        {with(2, "\"A\tB\",0,0,0,0"), "CONTROL CHARACTER IN RECORD 2"},
        {with(56, "\"\x1b[2J\",0"), "CONTROL CHARACTER IN RECORD 56"},
        {with(206, "\"DEL\x7f\""), "CONTROL CHARACTER IN RECORD 206"},
        {written([](Project& p) { p.units[12].position = 75; }), "UNIT 12 HAS POSITION 75"},
        {written([](Project& p) { p.units[1].position = -1; }), "UNIT 1 HAS POSITION -1"},
        {written([](Project& p) { p.units[2].instrument_type = 51; }), "UNIT 2 HAS INSTRUMENT TYPE 51"},
        {written([](Project& p) { p.units[3].hanging_method = 10; }), "UNIT 3 HAS HANGING METHOD 10"},
        {written([](Project& p) { p.units[4].circuit = 601; }), "UNIT 4 HAS CIRCUIT 601"},
        {written([](Project& p) { p.units[5].dimmer = 501; }), "UNIT 5 HAS DIMMER 501"},
        {written([](Project& p) { p.units[6].twofer = 1001; }), "UNIT 6 HAS TWOFER PARTNER 1001"},
        {written([](Project& p) { p.units[7].focus_area = 51; }), "UNIT 7 HAS FOCUS AREA 51"},
        {written([](Project& p) { p.units[8].comment = -3; }), "UNIT 8 HAS COMMENT -3"},
        {written([](Project& p) { p.circuits[3].position = 51; }), "CIRCUIT 3 HAS POSITION 51"},
    };
    const Project current = SmallProject();
    for (const Case& c : cases) {
        ProjectFileRead read = ReadProjectFileText(c.text, current);
        // A refused file gives no project at all, not even the part read before the error.
        EXPECT_FALSE(read.project) << c.reason;
        EXPECT_EQ(read.refusal, c.reason);
    }
    // Numbers that are not record numbers are read as they stand, and the highest record numbers pass.
    Project unusual = RefusalBase();
    // Position, instrument type, hanging method, circuit, dimmer, twofer, focus area and comment
    // stand at their highest permitted numbers. The limits are the sizes of the tables, not this
    // file's counts: circuit 600 passes though the project has 3, and twofer 1000 though it has 12
    // units. Location and colour stand at the two ends of a 16-bit number.
    unusual.units[1] = MakeUnit({.position = 50,
                                 .instrument_type = 50,
                                 .location = -32768,
                                 .hanging_method = 9,
                                 .circuit = 600,
                                 .cable_run = 1000,
                                 .dimmer = 500,
                                 .twofer = 1000,
                                 .focus_area = 50,
                                 .color = 32767,
                                 .comment = 50,
                                 .spare = -1});
    // A frame size points to no record, so 150 is not held against any table.
    unusual.instrument_types[1].frame_size = 150;
    ProjectFileRead read = ReadProjectFileText(ProjectFileText(unusual), current);
    ASSERT_TRUE(read.project) << read.refusal;
    EXPECT_EQ(read.project->units[1], unusual.units[1]);
}

TEST(ProjectFileTest, ATextTooLongNamesItsFieldAndLimitBesideTheRefusal) {
    const std::vector<std::string> good = Records(ProjectFileText(RefusalBase()));
    auto with = [&good](size_t record, std::string line) {
        std::vector<std::string> records = good;
        records[record - 1] = std::move(line);
        return Join(records);
    };
    // Each text is one character longer than its field takes, such as 18 for a position name of at
    // most 17, so a limit set one too high would be noticed.
    struct Case {
        std::string text;
        std::string detail;
    } cases[] = {
        {with(2, "\"" + std::string(18, 'P') + "\",0,0,0,0"), "POSITION NAME TAKES AT MOST 17 CHARACTERS"},
        {with(56, "\"" + std::string(11, 'D') + "\",0"), "DIMMER NAME TAKES AT MOST 10 CHARACTERS"},
        {with(57, "\"" + std::string(18, 'T') + "\",0,0,0"), "INSTRUMENT NAME TAKES AT MOST 17 CHARACTERS"},
        {with(107, "\"" + std::string(11, 'F') + "\",0,0,0"), "FOCUS NAME TAKES AT MOST 10 CHARACTERS"},
        {with(206, "\"" + std::string(21, 'C') + "\""), "COMMENT TAKES AT MOST 20 CHARACTERS"},
    };
    for (const Case& c : cases) {
        ProjectFileRead read = ReadProjectFileText(c.text, SmallProject());
        EXPECT_FALSE(read.project) << c.detail;
        // The limit is told apart from the refusal, which names only the record; both have to be
        // right for the user to find the text and know how far to shorten it.
        EXPECT_EQ(read.detail, c.detail);
    }
}

TEST(ProjectFileTest, TheWriterTellsWhenTheStreamFails) {
    std::stringbuf disk;
    FullAfter buffer(&disk, 1000);
    std::ostream out(&buffer);
    EXPECT_FALSE(WriteProjectFile(LargestProject(), out));
    // What got through is exactly the first 1000 bytes, so the failure lies in the stream running
    // full and not in a wrong text.
    EXPECT_EQ(disk.str(), ProjectFileText(LargestProject()).substr(0, 1000));

    std::ostringstream sink;
    Project broken = NewProject("");
    // One unit more than the table holds. The stream itself is in order here, so the writer must
    // refuse because of the count.
    broken.unit_count = 1001;
    EXPECT_FALSE(WriteProjectFile(broken, sink));
}

TEST(ProjectFileTest, TextsNeverCarryAQuoteOrALineEndIntoTheFile) {
    Project project = NewProject("");
    // The quote, the CR and the LF are left out when the file is written, and nothing takes their
    // place, so HI and NOW run together. A quote kept inside would close the text early, and the
    // file could not be read back.
    project.comments[1] = "SAY \"HI\"\r\nNOW";
    ProjectFileRead read = ReadProjectFileText(ProjectFileText(project), NewProject(""));
    ASSERT_TRUE(read.project) << read.refusal;
    EXPECT_EQ(read.project->comments[1], "SAY HINOW");
}

}  // namespace
}  // namespace rigbook::testing
