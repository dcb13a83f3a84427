// Position and circuit lookups: the pseudo-record for position 0, the stored tenths and signs, and the
// description of a place along each kind of position.
#include <gtest/gtest.h>

#include "model/circuit_lookup.h"
#include "venue/position_row.h"

namespace rigbook {
namespace {

// Checks how stored position and circuit records become the labels and distances that are shown.
// The number of a position decides its kind: below 20, with 0 and negative numbers included, it
// runs across the stage, from 20 to 39 it is vertical, and from 40 on it runs up and down the
// stage. That kind and the sign of a distance choose the label. LoadPosition and LoadCircuit turn
// stored tenths into feet, and the screen tests compare the printed rows column by column.
TEST(PositionLookupTest, PositionClassByNumber) {
    struct Case {
        int number;
        PositionKind kind;
    } cases[] = {{-3, PositionKind::kAcrossStage},   {0, PositionKind::kAcrossStage},
                 {19, PositionKind::kAcrossStage},   {20, PositionKind::kVertical},
                 {39, PositionKind::kVertical},      {40, PositionKind::kUpAndDownStage},
                 {50, PositionKind::kUpAndDownStage}};
    for (const Case& c : cases) EXPECT_EQ(PositionClass(c.number), c.kind) << c.number;
}

TEST(PositionLookupTest, NumbersBelowOneAndOutsideTheTableAreUnassigned) {
    Project project = NewProject("");
    for (int number : {0, -1, 51, 32767}) {
        LoadedPosition position = LoadPosition(project, number);
        EXPECT_EQ(position.name, "UNASSIGNED") << number;
        EXPECT_EQ(position.length, 1);
        EXPECT_DOUBLE_EQ(position.height, 1.0);
        EXPECT_EQ(position.side_label, "STAGE CENTER ");
        EXPECT_EQ(position.up_down_label, "ON PLASTER ");
    }
    EXPECT_EQ(project.positions[0].name, "NOT USED");
}

TEST(PositionLookupTest, StoredTenthsAndSignsBecomeFeetAndLabels) {
    Project project = NewProject("");
    // Height and the last distance are stored in tenths, the distance to the centerline in whole
    // feet: 185 becomes 18.5, -12 becomes 12 STAGE RIGHT and -35 becomes 3.5 UPSTAGE.
    project.positions[3] = {"1ST ELECTRIC", 40, 185, -12, -35};
    project.positions[4] = {"BOOM", 12, 0, 20, 55};
    LoadedPosition first = LoadPosition(project, 3);
    EXPECT_DOUBLE_EQ(first.height, 18.5);
    EXPECT_EQ(first.side_label, "STAGE RIGHT ");
    EXPECT_EQ(first.side_distance, 12);
    EXPECT_EQ(first.up_down_label, "UPSTAGE ");
    EXPECT_DOUBLE_EQ(first.up_down_distance, 3.5);
    project.positions[5].to_centerline = -32768;  // only a project file can hold it
    // 32768 does not fit in 16 bits, so the sign has to be dropped in a wider type.
    EXPECT_EQ(LoadPosition(project, 5).side_distance, 32768);
    LoadedPosition second = LoadPosition(project, 4);
    EXPECT_EQ(second.side_label, "STAGE LEFT ");
    EXPECT_EQ(second.up_down_label, "DOWNSTAGE ");
    EXPECT_DOUBLE_EQ(second.up_down_distance, 5.5);
}

TEST(PositionLookupTest, LocationOnPosition) {
    struct Case {
        int position;
        double distance;
        const char* label;
        char letter;
        // The distance without its sign, since the label already tells the side: -7.5 on position
        // 5 prints as STAGE RIGHT and 7.5. On a vertical position a distance of 0 still reads UP,
        // for the center exists only across the stage.
        double printable;
    } cases[] = {{30, 7.5, "UP", 'U', 7.5},           {45, 7.5, "UPSTAGE ", 'U', 7.5},
                 {5, -7.5, "STAGE RIGHT ", 'R', 7.5}, {5, 7.5, "STAGE LEFT ", 'L', 7.5},
                 {5, 0, "STAGE CENTER ", 'C', 0},     {0, 0, "STAGE CENTER ", 'C', 0},
                 {-2, -3, "STAGE RIGHT ", 'R', 3},    {20, 0, "UP", 'U', 0}};
    for (const Case& c : cases) {
        PlaceOnPosition place = LocationOnPosition(c.position, c.distance);
        EXPECT_EQ(place.label, c.label) << c.position << " " << c.distance;
        EXPECT_EQ(place.letter, c.letter);
        EXPECT_DOUBLE_EQ(place.distance, c.printable);
    }
}

TEST(PositionLookupTest, ShowPositionBlockAndLine) {
    Project project = NewProject("");
    project.positions[5] = {"1ST ELECTRIC", 40, 200, -20, 50};
    Screen screen;
    // Fills row 13 beforehand to show how far the block clears it: the two X left at the end of
    // the expected row are its last two columns.
    screen.PrintAt(13, 1, std::string(80, 'X'));
    ShowPositionBlock(screen, project, 5);
    EXPECT_EQ(screen.TrimmedRow(11), "    POSITION NAME  1ST ELECTRIC         5");
    EXPECT_EQ(screen.TrimmedRow(12), "    LENGTH          40");
    EXPECT_EQ(screen.TrimmedRow(13),
              "    HEIGHT          20.0                                                      XX");
    EXPECT_EQ(screen.TrimmedRow(14), "    STAGE RIGHT     20");
    EXPECT_EQ(screen.TrimmedRow(15), "    DOWNSTAGE        5.0");

    // The side and the distance come from the caller, so row 12 shows 8.0 and not the 20 stored
    // with the position. The height prints as 20 here, where the block prints 20.0.
    ShowPositionLine(screen, project, 5, "STAGE RIGHT ", 8);
    EXPECT_EQ(screen.TrimmedRow(11), "     5   1ST ELECTRIC             LENGTH     40  HEIGHT     20");
    EXPECT_EQ(screen.TrimmedRow(12), "    STAGE RIGHT      8.0");
}

// Heights stored in tenths show in the number form as their own one-decimal value.
TEST(PositionLookupTest, ThePositionLineShowsHeightsInTenthsExactly) {
    struct Case {
        int16_t tenths;
        const char* shown;
    } cases[] = {{87, "HEIGHT     8.7"},     {1, "HEIGHT     .1"},    {203, "HEIGHT     20.3"},
                 {9999, "HEIGHT     999.9"}, {-57, "HEIGHT    -5.7"}, {120, "HEIGHT     12"}};
    for (const Case& c : cases) {
        Project project = NewProject("");
        project.positions[5] = {"1ST ELECTRIC", 40, c.tenths, 0, 0};
        Screen screen;
        ShowPositionLine(screen, project, 5, "STAGE RIGHT ", 8);
        // The text from index 49 on begins at HEIGHT, past the number, name and length. One tenth
        // shows as .1 without a leading zero, 120 tenths as 12 without a decimal, and a minus sign
        // takes up one of the blanks before the digits.
        EXPECT_EQ(screen.TrimmedRow(11).substr(49), c.shown) << c.tenths;
    }
}

TEST(CircuitLookupTest, ReadsTheCircuitAndDescribesItsPlace) {
    Project project = NewProject("");
    // The fields are position, location in tenths and offset. Position 5 runs across the stage, so
    // -85 becomes -8.5 and reads as 8.5 STAGE RIGHT.
    project.circuits[7] = {5, -85, 3};
    LoadedCircuit circuit = LoadCircuit(project, 7);
    EXPECT_EQ(circuit.position, 5);
    EXPECT_DOUBLE_EQ(circuit.location, -8.5);
    EXPECT_EQ(circuit.offset, 3);
    EXPECT_EQ(circuit.place.label, "STAGE RIGHT ");
    EXPECT_DOUBLE_EQ(circuit.place.distance, 8.5);
    // A number without a circuit gives position 0 and distance 0, which the place rules describe
    // as STAGE CENTER.
    for (int number : {0, -4, 601}) {
        LoadedCircuit none = LoadCircuit(project, number);
        EXPECT_EQ(none.position, 0);
        EXPECT_EQ(none.place.label, "STAGE CENTER ");
    }
}

}  // namespace
}  // namespace rigbook
