// The import of each table: every column written into its field, each limit at, below and above its edge,
// the checks against the venue, names looked up, values the project already holds kept as they stand, the
// problems of a header and of rows, --replace, and the problem list and summary as standard error shows them.
#include "export/table_import.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "fixtures/project_fixtures.h"

namespace rigbook {

// GoogleTest finds this printer by argument-dependent lookup, so it has to stand in the namespace
// of ImportProblem and not in the unnamed one below. It makes a failed comparison of problem lists
// readable.
void PrintTo(const ImportProblem& problem, std::ostream* out) {
    *out << problem.line << ": " << problem.column << ": " << problem.reason;
}

namespace testing {
namespace {

// The small project with a position of each class, one not in use, a dimmer and a type and a focus area
// not in use, and a second unit.
Project ImportProject() {
    // The tests below lean on these exact numbers: the limits, the "not in use" messages and the
    // counts in the summaries all follow from them.
    Project project = SmallProject();
    // A length of 0 is what puts a position out of use; its name and height do not count. The rows
    // that refer to position 3 are refused for this reason.
    project.positions[3] = {"OLD PIPE", 0, 100, 0, 0};
    // Position 25 stands upright, so a place on it is measured upward from 0 to its length of 12
    // feet, and its one direction is UP.
    project.positions[25] = {"SR BOOM", 12, 0, 0, 0};
    // Positions 45 and 50 run up and down stage, one with its distance to the plaster line above 0
    // and one below. A place on 45 goes from 0 to its length of 10 feet.
    project.positions[45] = {"LADDER", 10, 0, 5, 0};
    project.positions[50] = {"TOWER", 8, 0, -5, 0};
    // Dimmer 3 is within the count but has no capacity, so a unit that asks for it gets "not in
    // use", while dimmer 4 gets "above the limit 3".
    project.dimmer_count = 3;
    project.dimmers[2] = {"RACK 2", 1200};
    project.dimmers[3] = {"SPARE", 0};
    project.instrument_types[2] = {"PAR 64", 500, 1, 2};
    // A wattage of 0 puts the type out of use, although it has a name and a stock.
    project.instrument_types[3] = {"BROKEN", 0, 2, 3};
    // A focus area is out of use when its three distances are all 0, named or not. Area 50 needs
    // just its height of 1 to be in use.
    project.focus_areas[2] = {"UNUSED", 0, 0, 0};
    project.focus_areas[50] = {"FAR", 1, 0, 0};
    project.comments[2] = "X";
    project.unit_count = 2;
    // In order: position, type, location, hanging method, circuit, cable run, dimmer, twofer,
    // focus area, color, comment and spare. The location is in tenths of a foot, so 250 is 25 feet
    // stage left.
    project.units[2] = {2, 2, 250, 6, 2, 4, 2, 0, 0, 60, 0, 0};
    return project;
}

// The project is changed in place and the outcome tells what happened. With the default options
// the delimiter is a comma and records without a row stay as they are.
ImportOutcome Import(Project& project, CsvTable table, const std::string& csv, ImportOptions options = {}) {
    return ImportCsv(project, table, csv, options);
}

// Columns may come in any order, and names, directions and headings match in either case. A
// location is stored in tenths of a foot, negative for stage right: 12.25 gives 122.5, which goes
// to the even 122 and is stored as -122. A double quote inside a text is dropped, so TOP, "HAT" is
// stored without its quotes.
TEST(TableImportTest, EveryColumnOfEveryTableIsWrittenIntoItsField) {
    const struct {
        const char* name;
        CsvTable table;
        std::string csv;
        // Each edit names the whole effect of its import, a raised record count included, because
        // the complete projects are compared afterwards.
        std::function<void(Project&)> edit;  // what the import must do to the project
    } cases[] = {
        {"unit position", CsvTable::kUnits, "UNIT,POSITION\r\n1,2\r\n",
         [](Project& p) { p.units[1].position = 2; }},
        {"unit position by name", CsvTable::kUnits, "UNIT,POSITION,POSITION NAME\r\n1,,\"boom, sl\"\r\n",
         [](Project& p) { p.units[1].position = 2; }},
        {"unit type", CsvTable::kUnits, "UNIT,TYPE\r\n1,2\r\n",
         [](Project& p) { p.units[1].instrument_type = 2; }},
        {"unit type by name", CsvTable::kUnits, "UNIT,TYPE NAME\r\n1,PAR 64\r\n",
         [](Project& p) { p.units[1].instrument_type = 2; }},
        {"unit location stage left", CsvTable::kUnits, "UNIT,LOCATION,DIRECTION\r\n1,10.5,STAGE LEFT\r\n",
         [](Project& p) { p.units[1].location = 105; }},
        {"unit location stage right, halves to even", CsvTable::kUnits,
         "UNIT,DIRECTION,LOCATION\r\n1,stage right,12.25\r\n",
         [](Project& p) { p.units[1].location = -122; }},
        {"unit location stage center", CsvTable::kUnits, "UNIT,LOCATION,DIRECTION\r\n1,0,STAGE CENTER\r\n",
         [](Project& p) { p.units[1].location = 0; }},
        {"unit on an upright position", CsvTable::kUnits,
         "UNIT,POSITION,LOCATION,DIRECTION\r\n1,25,7.5,UP\r\n",
         [](Project& p) { p.units[1].position = 25, p.units[1].location = 75; }},
        {"unit on a position up and down stage", CsvTable::kUnits,
         "UNIT,POSITION,LOCATION,DIRECTION\r\n1,45,3,UPSTAGE\r\n",
         [](Project& p) { p.units[1].position = 45, p.units[1].location = 30; }},
        {"unit hanging method by name", CsvTable::kUnits, "UNIT,HANGING METHOD\r\n1,Side Arm Off Stage\r\n",
         [](Project& p) { p.units[1].hanging_method = 6; }},
        {"unit hanging method by code", CsvTable::kUnits, "UNIT,HANGING METHOD\r\n1,3\r\n",
         [](Project& p) { p.units[1].hanging_method = 3; }},
        {"unit circuit", CsvTable::kUnits, "UNIT,CIRCUIT\r\n1,2\r\n",
         [](Project& p) { p.units[1].circuit = 2; }},
        {"unit cable run", CsvTable::kUnits, "UNIT,CABLE RUN\r\n1,35\r\n",
         [](Project& p) { p.units[1].cable_run = 35; }},
        {"unit dimmer", CsvTable::kUnits, "UNIT,DIMMER\r\n1,2\r\n",
         [](Project& p) { p.units[1].dimmer = 2; }},
        {"unit twofer", CsvTable::kUnits, "UNIT,TWOFER\r\n1,2\r\n",
         [](Project& p) { p.units[1].twofer = 2; }},
        {"unit focus area by name", CsvTable::kUnits, "UNIT,FOCUS AREA,FOCUS NAME\r\n1,,far\r\n",
         [](Project& p) { p.units[1].focus_area = 50; }},
        {"unit color", CsvTable::kUnits, "UNIT,COLOR\r\n1,9999\r\n",
         [](Project& p) { p.units[1].color = 9999; }},
        {"unit comment code", CsvTable::kUnits, "UNIT,COMMENT CODE,COMMENT\r\n1,2,\r\n",
         [](Project& p) { p.units[1].comment = 2; }},
        {"unit comment by its text", CsvTable::kUnits, "UNIT,COMMENT\r\n2,gobo: breakup\r\n",
         [](Project& p) { p.units[2].comment = 1; }},
        {"unit spare", CsvTable::kUnits, "UNIT,SPARE\r\n1,-32768\r\n",
         [](Project& p) { p.units[1].spare = -32768; }},
        {"a new unit raises the count; empty cells are 0", CsvTable::kUnits,
         "UNIT,POSITION,LOCATION,DIRECTION,COLOR,DIMMER\r\n5,2,25,STAGE LEFT,60,\r\n",
         [](Project& p) {
             // The count rises to the highest unit number given, not by one for each row. Units 3
             // and 4 come into the count without a row and must stay blank.
             p.unit_count = 5;
             p.units[5].position = 2, p.units[5].location = 250, p.units[5].color = 60;
         }},
        {"every column of a new position", CsvTable::kPositions,
         "POSITION,NAME,LENGTH,HEIGHT,TO CENTERLINE,SIDE,TO PLASTER,UP/DOWN\r\n"
         "4,\"FOH, BRIDGE\",30,22.5,15,STAGE RIGHT,3.5,UPSTAGE\r\n",
         [](Project& p) {
             // Length and distance to the centre line are whole feet, height and distance to
             // plaster are tenths: 22.5 becomes 225 and 3.5 becomes 35. Stage right and upstage
             // make their distances negative.
             p.positions[4] = {"FOH, BRIDGE", 30, 225, -15, -35};
         }},
        {"a position found by its name", CsvTable::kPositions,
         "POSITION,NAME,HEIGHT\r\n,1st electric,200.4\r\n", [](Project& p) { p.positions[1].height = 2004; }},
        {"a position downstage, whole feet to the centre line", CsvTable::kPositions,
         "POSITION,TO CENTERLINE,SIDE,TO PLASTER,UP/DOWN\r\n2,12.5,STAGE LEFT,0,ON PLASTER\r\n",
         [](Project& p) { p.positions[2].to_centerline = 12, p.positions[2].to_plaster = 0; }},
        {"every column of a new circuit; its load is ignored", CsvTable::kCircuits,
         "CIRCUIT,POSITION NAME,LOCATION,DIRECTION,OFFSET,LOAD\r\n3,SR BOOM,4,UP,99,12345\r\n",
         [](Project& p) {
             // The position is found by its name alone, and since it is the upright one, 4 feet UP
             // is stored as 40.
             p.circuit_count = 3, p.circuits[3] = {25, 40, 99};
         }},
        {"every column of a dimmer", CsvTable::kDimmers,
         "DIMMER,NAME,CAPACITY,LOAD,CIRCUITS,STATUS\r\n3,RACK 3,32250,0,,VACANT\r\n",
         [](Project& p) {
             // Load, circuits and status are results worked out from other records, so their cells
             // are accepted and passed over. The dimmer count is 3 already and does not move.
             p.dimmers[3] = {"RACK 3", 32250};
         }},
        {"every column of a new type", CsvTable::kInstruments,
         "TYPE,NAME,WATTAGE,STOCK,FRAME SIZE,IN USE,AVAILABLE,RENTAL\r\n4,FRESNEL,10000,250,150,0,0,0\r\n",
         [](Project& p) {
             p.instrument_types[4] = {"FRESNEL", 10000, 250, 150};
         }},
        {"a type found by its name", CsvTable::kInstruments, "NAME,STOCK\r\n6x9 ers,20\r\n",
         [](Project& p) { p.instrument_types[1].stock = 20; }},
        {"every column of a focus area", CsvTable::kFocusAreas,
         "FOCUS AREA,NAME,HEIGHT,TO CENTERLINE,SIDE,TO PLASTER,UP/DOWN\r\n3,\"SR, UP\",1000,12,STAGE "
         "RIGHT,8,UPSTAGE\r\n",
         [](Project& p) {
             // All three distances of a focus area are whole feet, its height too, unlike the
             // height of a position. So 1000 is stored as 1000.
             p.focus_areas[3] = {"SR, UP", 1000, -12, -8};
         }},
        {"a comment with a comma and quotes", CsvTable::kComments,
         "COMMENT,TEXT\r\n3,\"TOP, \"\"HAT\"\"\"\r\n", [](Project& p) { p.comments[3] = "TOP, HAT"; }},
        {"a long comment is cut", CsvTable::kComments, "comment,text\r\n1,ABCDEFGHIJKLMNOPQRSTUVWXYZ\r\n",
         [](Project& p) { p.comments[1] = "ABCDEFGHIJKLMNOPQRST"; }},
    };
    for (const auto& c : cases) {
        Project project = ImportProject();
        // The copy is taken before the import, so a write into a wrong field or a wrong record
        // shows up as a difference.
        Project expected = project;
        c.edit(expected);
        const ImportOutcome outcome = Import(project, c.table, c.csv);
        // A refused import leaves the project alone, and the comparison below would then say
        // little. The problem list gives the reason instead, and the test ends at that case.
        ASSERT_TRUE(outcome.problems.empty())
            << c.name << ": " << ImportProblemList("T.CSV", outcome.problems);
        EXPECT_EQ(project, expected) << c.name;
    }
}

// Where a column refers to another record, its upper limit may come from the venue: a unit's
// circuit stops at 2, the circuits this project has. The number of a circuit's own row goes up to
// 600, since a row may add circuits. Places on positions 25 and 45 stop at the lengths set above,
// 12 and 10.
TEST(TableImportTest, EachLimitAtBelowAndAboveItsEdge) {
    const struct {
        CsvTable table;
        // The value is put between these two parts. A row that needs a direction, or any second
        // cell after the value, carries it in the second part with its leading comma.
        const char* before;  // the row up to the value
        const char* after;   // the row after it
        const char* column;
        int low;
        int high;
    } cases[] = {
        {CsvTable::kUnits, "UNIT,POSITION\r\n1,", "", "POSITION", 0, 50},
        {CsvTable::kUnits, "UNIT,CIRCUIT\r\n1,", "", "CIRCUIT", 0, 2},
        {CsvTable::kUnits, "UNIT,CABLE RUN\r\n1,", "", "CABLE RUN", 0, 1000},
        {CsvTable::kUnits, "UNIT,TWOFER\r\n1,", "", "TWOFER", 0, 1000},
        {CsvTable::kUnits, "UNIT,FOCUS AREA\r\n1,", "", "FOCUS AREA", 0, 50},
        {CsvTable::kUnits, "UNIT,COLOR\r\n1,", "", "COLOR", 0, 9999},
        {CsvTable::kUnits, "UNIT,COMMENT CODE\r\n1,", "", "COMMENT CODE", 0, 50},
        {CsvTable::kUnits, "UNIT,HANGING METHOD\r\n1,", "", "HANGING METHOD", 0, 9},
        {CsvTable::kUnits, "UNIT,SPARE\r\n1,", "", "SPARE", -32768, 32767},
        {CsvTable::kUnits, "UNIT,POSITION,LOCATION,DIRECTION\r\n1,25,", ",UP", "LOCATION", 0, 12},
        {CsvTable::kUnits, "UNIT,POSITION,LOCATION,DIRECTION\r\n1,45,", ",UPSTAGE", "LOCATION", 0, 10},
        {CsvTable::kUnits, "UNIT,COLOR\r\n", ",1", "UNIT", 1, 1000},
        {CsvTable::kPositions, "POSITION,LENGTH\r\n1,", "", "LENGTH", 1, 999},
        {CsvTable::kPositions, "POSITION,HEIGHT\r\n1,", "", "HEIGHT", 0, 200},
        {CsvTable::kPositions, "POSITION,TO CENTERLINE,SIDE\r\n1,", ",STAGE LEFT", "TO CENTERLINE", 0, 1000},
        {CsvTable::kPositions, "POSITION,TO PLASTER,UP/DOWN\r\n1,", ",DOWNSTAGE", "TO PLASTER", 0, 1000},
        {CsvTable::kPositions, "POSITION,LENGTH\r\n", ",5", "POSITION", 1, 50},
        {CsvTable::kCircuits, "CIRCUIT,OFFSET\r\n1,", "", "OFFSET", 0, 99},
        {CsvTable::kCircuits, "CIRCUIT,POSITION,LOCATION,DIRECTION\r\n1,25,", ",UP", "LOCATION", 0, 12},
        {CsvTable::kCircuits, "CIRCUIT,OFFSET\r\n", ",1", "CIRCUIT", 1, 600},
        {CsvTable::kDimmers, "DIMMER,CAPACITY\r\n1,", "", "CAPACITY", 0, 32250},
        {CsvTable::kDimmers, "DIMMER,CAPACITY\r\n", ",1", "DIMMER", 1, 200},
        {CsvTable::kInstruments, "TYPE,WATTAGE\r\n1,", "", "WATTAGE", 1, 10000},
        {CsvTable::kInstruments, "TYPE,STOCK\r\n1,", "", "STOCK", 0, 250},
        {CsvTable::kInstruments, "TYPE,FRAME SIZE\r\n1,", "", "FRAME SIZE", 0, 150},
        {CsvTable::kInstruments, "TYPE,STOCK\r\n", ",1", "TYPE", 1, 50},
        {CsvTable::kFocusAreas, "FOCUS AREA,HEIGHT\r\n1,", "", "HEIGHT", 0, 1000},
        {CsvTable::kFocusAreas, "FOCUS AREA,TO CENTERLINE,SIDE\r\n1,", ",STAGE RIGHT", "TO CENTERLINE", 0,
         1000},
        {CsvTable::kFocusAreas, "FOCUS AREA,TO PLASTER,UP/DOWN\r\n1,", ",UPSTAGE", "TO PLASTER", 0, 1000},
        {CsvTable::kFocusAreas, "FOCUS AREA,HEIGHT\r\n", ",1", "FOCUS AREA", 1, 50},
        {CsvTable::kComments, "COMMENT,TEXT\r\n", ",A NOTE", "COMMENT", 1, 50},
    };
    for (const auto& c : cases) {
        // The outer two values must be refused and the inner two taken. For the spare field they
        // are -32769 and 32768, which no longer fit 16 bits, so the number has to be read in a
        // wider type before it is checked.
        for (int value : {c.low - 1, c.low, c.high, c.high + 1}) {
            // An accepted value is written into the project, so each value gets a new one.
            // Otherwise the next could pass just because the record already holds it.
            Project project = ImportProject();
            const std::string csv = std::string(c.before) + std::to_string(value) + c.after + "\r\n";
            const ImportOutcome outcome = Import(project, c.table, csv);
            const bool inside = value >= c.low && value <= c.high;
            // The text is built for values inside the range as well, but it is used only for those
            // outside. For a place on position 25, 13 gives "13 IS ABOVE THE LIMIT 12".
            const std::string limit = value < c.low ? " IS BELOW THE LIMIT " + std::to_string(c.low)
                                                    : " IS ABOVE THE LIMIT " + std::to_string(c.high);
            const std::vector<ImportProblem> problems =
                inside ? std::vector<ImportProblem>{}
                       : std::vector<ImportProblem>{{2, c.column, std::to_string(value) + limit}};
            EXPECT_EQ(outcome.problems, problems) << csv;
        }
    }
}

// A cell that fails gives one problem, under the column at fault. A type number of 75 is reported
// as not in use and not as above a limit. A number and a name in the same row must agree, and a
// type without a name agrees with no name given. 28.6 feet rounds to 29 and falls off position 1,
// which ends at 28.
TEST(TableImportTest, ValuesTheVenueRefusesAreNamedByColumn) {
    const struct {
        CsvTable table;
        std::string csv;
        std::string column;
        std::string reason;
    } cases[] = {
        {CsvTable::kUnits, "UNIT,POSITION\r\n1,3\r\n", "POSITION", "POSITION 3 IS NOT IN USE"},
        {CsvTable::kUnits, "UNIT,TYPE\r\n1,3\r\n", "TYPE", "INSTRUMENT TYPE 3 IS NOT IN USE"},
        {CsvTable::kUnits, "UNIT,TYPE\r\n1,75\r\n", "TYPE", "INSTRUMENT TYPE 75 IS NOT IN USE"},
        {CsvTable::kUnits, "UNIT,DIMMER\r\n1,3\r\n", "DIMMER", "DIMMER 3 IS NOT IN USE"},
        {CsvTable::kUnits, "UNIT,DIMMER\r\n1,4\r\n", "DIMMER", "4 IS ABOVE THE LIMIT 3"},
        {CsvTable::kUnits, "UNIT,FOCUS AREA\r\n1,2\r\n", "FOCUS AREA", "FOCUS AREA 2 IS NOT IN USE"},
        {CsvTable::kCircuits, "CIRCUIT,POSITION\r\n1,3\r\n", "POSITION", "POSITION 3 IS NOT IN USE"},
        // Position 1 runs from 12 feet stage right to 28 feet stage left, in whole feet with halves to even.
        {CsvTable::kUnits, "UNIT,LOCATION,DIRECTION\r\n1,28.6,STAGE LEFT\r\n", "LOCATION",
         "28.6 STAGE LEFT IS OFF POSITION 1"},
        {CsvTable::kUnits, "UNIT,LOCATION,DIRECTION\r\n1,12.6,STAGE RIGHT\r\n", "LOCATION",
         "12.6 STAGE RIGHT IS OFF POSITION 1"},
        {CsvTable::kCircuits, "CIRCUIT,LOCATION,DIRECTION\r\n2,19,STAGE LEFT\r\n", "LOCATION",
         "19 STAGE LEFT IS OFF POSITION 2"},
        {CsvTable::kUnits, "UNIT,LOCATION,DIRECTION\r\n1,-1,STAGE LEFT\r\n", "LOCATION",
         "-1 IS BELOW THE LIMIT 0"},
        {CsvTable::kUnits, "UNIT,LOCATION,DIRECTION\r\n1,5,STAGE CENTER\r\n", "LOCATION",
         "STAGE CENTER IS AT 0, NOT 5"},
        {CsvTable::kUnits, "UNIT,LOCATION,DIRECTION\r\n1,5,NORTH\r\n", "DIRECTION",
         "NORTH IS NOT STAGE LEFT, STAGE CENTER OR STAGE RIGHT"},
        {CsvTable::kUnits, "UNIT,POSITION,LOCATION,DIRECTION\r\n1,25,5,STAGE LEFT\r\n", "DIRECTION",
         "POSITION 25 STANDS UPRIGHT: ITS DIRECTION IS UP"},
        {CsvTable::kPositions, "POSITION,TO PLASTER,UP/DOWN\r\n1,5,STAGE LEFT\r\n", "UP/DOWN",
         "STAGE LEFT IS NOT DOWNSTAGE, ON PLASTER OR UPSTAGE"},
        {CsvTable::kUnits, "UNIT,POSITION,POSITION NAME\r\n1,1,\"BOOM, SL\"\r\n", "POSITION NAME",
         "POSITION 1 IS NAMED 1ST ELECTRIC, NOT BOOM, SL"},
        {CsvTable::kUnits, "UNIT,POSITION NAME\r\n1,NOWHERE\r\n", "POSITION NAME",
         "NO POSITION IS NAMED NOWHERE"},
        {CsvTable::kUnits, "UNIT,TYPE,TYPE NAME\r\n1,4,PAR 64\r\n", "TYPE NAME",
         "INSTRUMENT TYPE 4 HAS NO NAME, NOT PAR 64"},
        {CsvTable::kUnits, "UNIT,HANGING METHOD\r\n1,SIDEARM\r\n", "HANGING METHOD",
         "SIDEARM IS NOT A HANGING METHOD"},
        {CsvTable::kUnits, "UNIT,COLOR\r\n1,R80\r\n", "COLOR", "R80 IS NOT A NUMBER"},
        {CsvTable::kDimmers, "DIMMER,NAME\r\n1,SKIP\r\n", "NAME", "SKIP IS A FUNCTION KEY WORD, NOT A TEXT"},
        {CsvTable::kPositions,
         "POSITION,NAME\r\n1,FOH\xC2\xA0"
         "BRIDGE\r\n",
         "NAME", "HOLDS A CHARACTER THAT CANNOT BE TYPED"},
        {CsvTable::kUnits, "UNIT,COLOR\r\n,5\r\n", "UNIT", "NO NUMBER AND NO NAME"},
    };
    for (const auto& c : cases) {
        Project project = ImportProject();
        const ImportOutcome outcome = Import(project, c.table, c.csv);
        // The whole list is compared, so a second problem that follows from the first, such as a
        // bad direction also spoiling its location, would fail here.
        EXPECT_EQ(outcome.problems, (std::vector<ImportProblem>{{2, c.column, c.reason}})) << c.csv;
        // The import has the project by reference, so it has to hold back its changes until every
        // row has passed.
        EXPECT_EQ(project, ImportProject()) << c.csv;
    }
}

TEST(TableImportTest, AValueTheRecordHoldsIsKeptAsItStandsAsGoOnKeepsIt) {
    // Values the screens would not take, as a project file may hold them: a color above the limit, a
    // dimmer above the count and a place off the position.
    Project project = ImportProject();
    // The highest color a row may newly set is 9999.
    project.units[1].color = 12000;
    // The dimmer count is 3, so this number would be refused if it were new to the unit.
    project.units[1].dimmer = 9;
    // This is 90 feet stage left, far past the end of position 1 at 28. The row below writes it as
    // 90.0, and it has to come out as the same 900 to be known as unchanged.
    project.units[1].location = 900;
    Project expected = project;
    // One field does change, which shows that the row was carried out and not skipped for its odd
    // values.
    expected.units[1].cable_run = 20;
    const ImportOutcome outcome =
        Import(project, CsvTable::kUnits,
               "UNIT,COLOR,DIMMER,LOCATION,DIRECTION,CABLE RUN\r\n1,12000,9,90.0,STAGE LEFT,20\r\n");
    EXPECT_TRUE(outcome.problems.empty()) << ImportProblemList("T.CSV", outcome.problems);
    EXPECT_EQ(project, expected);
    // The count is of records and not of cells, and the unit counts because its cable run is new.
    EXPECT_EQ(outcome.updated, 1);
}

// One project goes through all five imports without being made anew, so the check at the end
// covers each of them.
TEST(TableImportTest, ProblemsOfTheHeaderAndOfRowsAreAllListedAndNothingIsWritten) {
    Project project = ImportProject();
    ImportOutcome header =
        Import(project, CsvTable::kUnits, "Unit,COLOUR,color,COLOR,LOCATION\r\n1,2,3,4,5\r\n");
    // Headings are compared without regard to case, so "Unit" is accepted and "color" and "COLOR"
    // are the same column. A location has no sign of its own and cannot be read without its
    // direction.
    EXPECT_EQ(header.problems, (std::vector<ImportProblem>{{1, "COLOUR", "NO SUCH COLUMN IN UNITS"},
                                                           {1, "COLOR", "COLUMN GIVEN TWICE"},
                                                           {1, "LOCATION", "NEEDS THE COLUMN DIRECTION"}}));
    // A name column would do in place of the number, as it does for types and positions above;
    // here there is neither.
    ImportOutcome no_key = Import(project, CsvTable::kPositions, "LENGTH\r\n5\r\n");
    EXPECT_EQ(no_key.problems,
              (std::vector<ImportProblem>{{1, "POSITION", "COLUMN MISSING: EACH ROW NEEDS ITS NUMBER"}}));
    ImportOutcome rows =
        Import(project, CsvTable::kUnits, "UNIT,COLOR\r\n1,5\r\n2,6,7\r\n\"3\r\n\",8\r\n1,9\r\n");
    EXPECT_EQ(rows.problems, (std::vector<ImportProblem>{{3, "", "ROW HAS 3 FIELDS, THE HEADER 2"},
                                                         {4, "UNIT", "3\r\n IS NOT A NUMBER"},
                                                         {6, "UNIT", "UNIT 1 IS ALSO ON LINE 2"}}));
    EXPECT_EQ(Import(project, CsvTable::kUnits, "").problems,
              (std::vector<ImportProblem>{{1, "", "NO HEADER ROW"}}));
    // A problem of the CSV reader is passed on with its own line. It belongs to no column, so the
    // column is empty.
    EXPECT_EQ(Import(project, CsvTable::kUnits, "UNIT\r\n\"1").problems,
              (std::vector<ImportProblem>{{2, "", "QUOTE NOT CLOSED"}}));
    EXPECT_EQ(project, ImportProject());
}

TEST(TableImportTest, ReplaceMakesTheTableExactlyTheRowsGiven) {
    Project project = ImportProject();
    // Position 1 has a length of 40 already, so its row changes nothing. Its name and other fields
    // have no column here and keep their values even when the table is replaced.
    ImportOutcome positions = Import(project, CsvTable::kPositions, "POSITION,LENGTH\r\n1,40\r\n4,20\r\n",
                                     {.replace = true, .delimiter = ','});
    ASSERT_TRUE(positions.problems.empty());
    Project expected = ImportProject();
    // These positions have no row and become blank. Units and circuits that refer to them are left
    // alone, as unit 2 still does to position 2.
    for (int p : {2, 3, 25, 45, 50}) expected.positions[p] = {};
    expected.positions[4].length = 20;
    EXPECT_EQ(project, expected);
    // Five positions were blanked but four are counted, because position 3 had no length and was
    // not in use before.
    EXPECT_EQ(ImportSummary(CsvTable::kPositions, positions, true),
              "POSITIONS: 0 UPDATED, 1 ADDED, 4 CLEARED");

    project = ImportProject();
    ImportOutcome units =
        Import(project, CsvTable::kUnits, "UNIT;COLOR\r\n1;7\r\n", {.replace = true, .delimiter = ';'});
    ASSERT_TRUE(units.problems.empty());
    expected = ImportProject();
    // Replacing can lower the count: unit 1 is the last one with a row, so the count falls from 2
    // to 1.
    expected.unit_count = 1;
    expected.units[1].color = 7;
    // The record past the new count has to be blank too, since the comparison of the projects
    // takes it in.
    expected.units[2] = {};
    EXPECT_EQ(project, expected);
    EXPECT_EQ(ImportSummary(CsvTable::kUnits, units, true), "UNITS: 1 UPDATED, 0 ADDED, 1 CLEARED");
}

TEST(TableImportTest, TheSummarySaysWhatChangedAndWhatWasLeftAside) {
    Project project = ImportProject();
    // Rows 1 and 3 give what the dimmers already hold and count as nothing. Row 2 changes a name
    // and is the one update; row 7 is the one addition.
    ImportOutcome outcome =
        Import(project, CsvTable::kDimmers,
               "DIMMER,NAME,CAPACITY,STATUS,LOAD\r\n1,,2400,OK,0\r\n2,RACK TWO AND MORE,1200,,\r\n"
               "3,SPARE,0,,\r\n7,NEW,100,,\r\n");
    ASSERT_TRUE(outcome.problems.empty());
    // Ignored columns are named once each, in the order of the header, and a cut text is named by
    // its column. Without replacing, the part about cleared records is left out.
    EXPECT_EQ(ImportSummary(CsvTable::kDimmers, outcome, false),
              "DIMMERS: 1 UPDATED, 1 ADDED; IGNORED: STATUS, LOAD; CUT TO LENGTH: NAME");
    // Dimmer 7 takes the count from 3 to 7.
    EXPECT_EQ(project.dimmer_count, 7);
    // A dimmer's name has room for 10 characters, so "RACK TWO AND MORE" ends after the A.
    EXPECT_EQ(project.dimmers[2].name, "RACK TWO A");
    // Dimmers 4 to 6 fill the gap below the new one and stay blank; this one stands for them.
    EXPECT_EQ(project.dimmers[5], Dimmer{});
}

TEST(TableImportTest, TheProblemListNamesFileLineAndColumnAndStopsAtTwenty) {
    std::vector<ImportProblem> problems = {{12, "COLOR", "10000 IS ABOVE THE LIMIT 9999"},
                                           {1, "", "NO HEADER ROW"}};
    EXPECT_EQ(ImportProblemList("UNITS.CSV", problems),
              "UNITS.CSV:12: COLOR: 10000 IS ABOVE THE LIMIT 9999\nUNITS.CSV:1: NO HEADER ROW\n");
    Project project = ImportProject();
    std::string csv = "UNIT,COLOR\r\n";
    for (int u = 1; u <= 25; ++u) csv += std::to_string(u) + ",10000\r\n";
    const ImportOutcome outcome = Import(project, CsvTable::kUnits, csv);
    // The outcome holds every problem; it is the printed list that stops at twenty.
    ASSERT_EQ(outcome.problems.size(), 25u);
    const std::string list = ImportProblemList("U.CSV", outcome.problems);
    EXPECT_EQ(list.substr(0, list.find('\n') + 1), "U.CSV:2: COLOR: 10000 IS ABOVE THE LIMIT 9999\n");
    // Twenty problems and the closing line that counts the rest make 21 line ends.
    EXPECT_EQ(std::count(list.begin(), list.end(), '\n'), 21);
    EXPECT_TRUE(list.ends_with("U.CSV:21: COLOR: 10000 IS ABOVE THE LIMIT 9999\nAND 5 MORE\n")) << list;
}

}  // namespace
}  // namespace testing
}  // namespace rigbook
