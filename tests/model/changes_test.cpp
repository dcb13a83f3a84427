// The comparison of two versions of a project: each kind of change alone, records beyond a file's count,
// the order the units are listed in, and the counts of the work notes' last line.
#include "model/changes.h"

#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "support/show_versions.h"

namespace rigbook::testing {
namespace {

using Kind = UnitChange::Kind;

// One row of the comparison table: the edit is applied to two equal projects, and the lists are
// what CompareProjects must then report. Because both sides start out alike, whatever is reported
// comes from the edit alone.
struct Case {
    const char* name;
    // Edits Tuesday into the old project and the new one.
    std::function<void(Project& old_project, Project& new_project)> edit;
    // Record number and field, one entry for each field that differs, so a record with two changed
    // fields stands here twice.
    std::vector<VenueChange> venue;
    // Unit number, kind, position, location, whether it moved, and the other fields that differ.
    // Added and removed units carry no field list, even when their records hold many values.
    std::vector<UnitChange> units;
};

TEST(ChangesTest, EachKindOfChangeAlone) {
    const Case cases[] = {
        {"the same project", [](Project&, Project&) {}, {}, {}},
        {"title and date are not saved",
         [](Project&, Project& b) {
             // Both texts differ from the old project here, yet the result must be empty: a
             // difference that saving would lose is not reported as a change.
             b.title = "PROJECT TITLE = HAMLET";
             b.date = "01-01-2027";
         },
         {},
         {}},
        {"a position's field",
         [](Project&, Project& b) { b.positions[2].to_plaster = -110; },
         {{2, VenueField::kPositionToPlaster}},
         {}},
        {"a circuit's field",
         [](Project&, Project& b) { b.circuits[3].location = 45; },
         {{3, VenueField::kCircuitLocation}},
         {}},
        {"a dimmer's field",
         [](Project&, Project& b) { b.dimmers[2].capacity = 6000; },
         {{2, VenueField::kDimmerCapacity}},
         {}},
        {"an instrument type's field",
         [](Project&, Project& b) { b.instrument_types[3].stock = 4; },
         {{3, VenueField::kInstrumentStock}},
         {}},
        {"a focus area's field",
         [](Project&, Project& b) { b.focus_areas[1].off_center = -12; },
         {{1, VenueField::kFocusAreaOffCenter}},
         {}},
        {"a comment",
         [](Project&, Project& b) { b.comments[50] = "IRIS"; },
         {{50, VenueField::kCommentText}},
         {}},
        {"two fields of one record, in file order",
         [](Project&, Project& b) {
             // The whole record is assigned, but only the name and one distance differ from
             // Tuesday's; the repeated numbers must not be reported.
             b.positions[1] = {"FOH", 40, 210, -18, -40};
         },
         {{1, VenueField::kPositionName}, {1, VenueField::kPositionToCenterline}},
         {}},
        {"a circuit beyond the old count",
         [](Project&, Project& b) {
             // The count has to be raised along with the record, since records beyond it are
             // ignored. The old side then reads as empty, so the position 2 and the location 80
             // are changes while the last field, 0 on both sides, is not.
             b.circuit_count = 4;
             b.circuits[4] = {2, 80, 0};
         },
         {{4, VenueField::kCircuitPosition}, {4, VenueField::kCircuitLocation}},
         {}},
        {"a dimmer beyond the new count, whatever memory still holds there",
         [](Project&, Project& b) { b.dimmer_count = 1; },
         {{2, VenueField::kDimmerName}, {2, VenueField::kDimmerCapacity}},
         {}},
        {"a higher count whose extra records are empty",
         [](Project&, Project& b) {
             // Only the counts grow. The records they now take in are empty and compare equal to
             // the missing ones on the old side, so a different count is no change in itself.
             b.circuit_count = 20;
             b.dimmer_count = 9;
             b.unit_count = 30;
         },
         {},
         {}},
        {"a unit hung beyond the old count",
         [](Project&, Project& b) {
             b.unit_count = 6;
             // The place reported for an added unit comes from the new project: position 2,
             // location 80. The remaining values are not listed as field changes.
             b.units[6] = {2, 1, 80, 0, 4, 5, 2, 0, 2, 33, 0, 0};
         },
         {},
         {{6, Kind::kAdded, 2, 80, false, {}}}},
        {"a unit that was not placed is hung",
         [](Project& a, Project&) { a.units[3].position = 0; },
         {},
         {{3, Kind::kAdded, 2, 40, false, {}}}},
        {"a unit struck, listed where it hung",
         [](Project&, Project& b) { b.units[4].position = 0; },
         {},
         {{4, Kind::kRemoved, 20, 80, false, {}}}},
        {"a unit beyond the new count",
         [](Project&, Project& b) { b.unit_count = 4; },
         {},
         {{5, Kind::kRemoved, 2, -60, false, {}}}},
        {"a unit moved along its position",
         [](Project&, Project& b) { b.units[1].location = -70; },
         {},
         {{1, Kind::kChanged, 1, -70, true, {}}}},
        {"a unit moved and recoloured at once",
         [](Project&, Project& b) {
             // A new position and a new location together set the moved flag once; neither appears
             // in the field list, which holds just the colour.
             b.units[2].position = 2;
             b.units[2].location = -20;
             b.units[2].color = 60;
         },
         {},
         {{2, Kind::kChanged, 2, -20, true, {UnitField::kColor}}}},
        {"a twofer link changed on both ends",
         [](Project&, Project& b) {
             // Unit 5 is expected before unit 3 because both hang on position 2 and -60 comes
             // before 40 from stage right; the unit number does not decide here.
             b.units[3].twofer = 5;
             b.units[5].twofer = 3;
         },
         {},
         {{5, Kind::kChanged, 2, -60, false, {UnitField::kTwofer}},
          {3, Kind::kChanged, 2, 40, false, {UnitField::kTwofer}}}},
        {"a unit not placed on either side still counts",
         [](Project& a, Project& b) {
             // Position 0 on both sides means the unit was neither hung nor struck, so the new
             // colour makes it changed. Its entry keeps position 0 and the stored location 80.
             a.units[4].position = 0;
             b.units[4].position = 0;
             b.units[4].color = 17;
         },
         {},
         {{4, Kind::kChanged, 0, 80, false, {UnitField::kColor}}}},
    };
    for (const Case& c : cases) {
        Project old_project = TuesdayShow();
        Project new_project = TuesdayShow();
        c.edit(old_project, new_project);
        const ProjectChanges changes = CompareProjects(old_project, new_project);
        EXPECT_EQ(changes.venue, c.venue) << c.name;
        EXPECT_EQ(changes.units, c.units) << c.name;
        // The empty() answer is held against both lists, so a project with only venue changes or
        // only unit changes must not count as unchanged.
        EXPECT_EQ(changes.empty(), c.venue.empty() && c.units.empty()) << c.name;
    }
}

TEST(ChangesTest, EveryOtherUnitFieldAloneIsListedByItself) {
    const UnitField fields[] = {
        UnitField::kInstrumentType, UnitField::kHangingMethod, UnitField::kCircuit,   UnitField::kCableRun,
        UnitField::kDimmer,         UnitField::kTwofer,        UnitField::kFocusArea, UnitField::kColor,
        UnitField::kComment,        UnitField::kSpare,
    };
    for (UnitField field : fields) {
        Project new_project = TuesdayShow();
        // Adding one makes the field differ from Tuesday's value whatever that value is. Position
        // and location are left out of the list above because they show as a move instead of a
        // field.
        ++new_project.units[1].Field(field);
        const ProjectChanges changes = CompareProjects(TuesdayShow(), new_project);
        const std::vector<UnitChange> expected = {{1, Kind::kChanged, 1, -80, false, {field}}};
        EXPECT_EQ(changes.units, expected) << static_cast<int>(field);
        EXPECT_TRUE(changes.venue.empty());
    }
}

TEST(ChangesTest, UnitsByPositionInNumberOrderThenInHangingOrder) {
    const ProjectChanges changes = CompareProjects(TuesdayShow(), WednesdayShow());
    std::vector<int> order;
    for (const UnitChange& change : changes.units) order.push_back(change.unit);
    // Position 1: unit 1. Position 2 from stage right: 5 at R 6, 2 at R 2, 3 at L 4, 6 at L 8. The boom: 4.
    EXPECT_EQ(order, (std::vector<int>{1, 5, 2, 3, 6, 4}));

    // A struck unit is listed at the place it hung: unit 5, taken off the 1st electric at R 9, before the
    // units recoloured at R 8 and at the centre; at the same place, the lower unit number first.
    Project old_project = TuesdayShow();
    Project new_project = TuesdayShow();
    old_project.units[5].position = 1;
    old_project.units[5].location = -90;
    // Position 0 in the new project strikes the unit, so its place for sorting has to come from
    // the old project, where it was just put at -90 on position 1.
    new_project.units[5].position = 0;
    for (int u : {1, 2, 3}) new_project.units[u].color = 5;
    // Unit 3 is brought to the centre of position 1 to stand level with unit 2, which makes the
    // unit number decide between them.
    new_project.units[3].position = 1;
    new_project.units[3].location = 0;
    order.clear();
    // The loop may read the list straight from the call's result: binding to a member of a
    // temporary keeps the whole temporary alive until the loop ends.
    for (const UnitChange& change : CompareProjects(old_project, new_project).units)
        order.push_back(change.unit);
    EXPECT_EQ(order, (std::vector<int>{5, 1, 2, 3}));
}

// The expected numbers are added, removed, moved and changed, in that order. Six units differ
// between the two days, yet the numbers add up to 7, because a moved unit with another change is
// counted twice.
TEST(ChangesTest, TheCountsOfAddedRemovedMovedAndChangedUnits) {
    // Unit 2 is moved and recoloured: it counts as moved and as changed.
    EXPECT_EQ(CountUnitChanges(CompareProjects(TuesdayShow(), WednesdayShow())),
              (UnitChangeCounts{1, 1, 1, 4}));
    EXPECT_EQ(CountUnitChanges(CompareProjects(TuesdayShow(), TuesdayShow())), UnitChangeCounts{});
}

}  // namespace
}  // namespace rigbook::testing
