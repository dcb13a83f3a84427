// The plot arithmetic: loads that never wrap, twofer links of every shape, cable classes.
#include "model/loads.h"

#include <gtest/gtest.h>

#include "fixtures/project_builder.h"
#include "fixtures/project_fixtures.h"

namespace rigbook {
namespace {

using testing::AddUnit;
using testing::MakeUnit;

// Checks load sums, twofer links, cable classes and the comment code test on small projects built
// in memory. The load and link tests each start from a fresh project of TwoTypes, in which type 1
// weighs 1000 W and type 2 weighs nothing, and append units with AddUnit. Units count up from 1 in
// the order they are added, so a twofer partner in a case is simply a place in its list.
Project TwoTypes() {
    Project project = NewProject("");
    project.instrument_types[1] = {"LEKO", 1000, 0, 1};
    project.instrument_types[2] = {"DARK", 0, 0, 0};
    return project;
}

TEST(PlotTest, LoadsAreWholeSumsOverEveryUnitPlacedOrNot) {
    Project project = TwoTypes();
    // Forty units of 1000 W make 40000, more than 16 bits can hold, so a sum kept in int16_t would
    // fail here.
    for (int i = 0; i < 40; ++i) AddUnit(project, 3, 5);
    // A 0 W unit at position 0 joins the same circuit and dimmer, and the sums below must not
    // move.
    AddUnit(project, 3, 5, 0, 2).position = 0;
    AddUnit(project, 3, 5, 0, 77);  // a type code outside the inventory weighs nothing
    project.units[project.unit_count + 1] = MakeUnit({.position = 1,
                                                      .instrument_type = 1,
                                                      .circuit = 3,
                                                      .dimmer = 5});  // beyond the count: not on the plot
    EXPECT_EQ(CircuitWatts(project, 3), 40000);
    EXPECT_EQ(DimmerWatts(project, 5), 40000);
    EXPECT_EQ(CircuitWatts(project, 4), 0);
    // Taking the position from a 1000 W unit must not lower the load: 40000 stays 40000.
    project.units[1].position = 0;
    EXPECT_EQ(DimmerWatts(project, 5), 40000);
    // The raised count now takes in the unit written just past the old one, so 40000 becomes
    // 41000, while the empty records after it add nothing.
    project.unit_count = 20000;  // a count beyond the table is kept within it
    EXPECT_EQ(CircuitWatts(project, 3), 41000);
}

TEST(PlotTest, TwoferLinks) {
    using Kind = TwoferLink::Kind;
    struct Case {
        const char* name;
        std::vector<std::array<int, 2>> units;  // circuit and twofer partner of units 1, 2, 3 ...
        // In order: kind, partner, the partner's own partner, then whether the second and the
        // third unit sit on another circuit than unit 1. In the chain of four, unit 1 leads to 2
        // and 2 to 3, but 3 leads to 4 instead of back to 1, so the link is broken.
        TwoferLink link_of_unit_1;
    } cases[] = {
        {"no partner", {{1, 0}, {1, 0}}, {Kind::kNone, 0, 0, false, false}},
        {"reciprocal pair", {{1, 2}, {1, 1}}, {Kind::kReciprocal, 2, 1, false, false}},
        {"pair on two circuits", {{1, 2}, {2, 1}}, {Kind::kReciprocal, 2, 1, true, false}},
        {"twofered with itself", {{1, 1}}, {Kind::kReciprocal, 1, 1, false, false}},
        {"ring of three", {{1, 2}, {1, 3}, {1, 1}}, {Kind::kRing, 2, 3, false, false}},
        {"ring, third elsewhere", {{1, 2}, {1, 3}, {4, 1}}, {Kind::kRing, 2, 3, false, true}},
        {"partner without partner", {{1, 2}, {1, 0}}, {Kind::kBroken, 2, 0, false, false}},
        {"chain of four", {{1, 2}, {1, 3}, {1, 4}, {1, 1}}, {Kind::kBroken, 2, 3, false, false}},
        {"partner beyond the table", {{1, 5000}}, {Kind::kBroken, 5000, 0, true, false}},
    };
    for (const Case& c : cases) {
        Project project = TwoTypes();
        for (const auto& [circuit, twofer] : c.units) AddUnit(project, circuit, 1, twofer);
        EXPECT_EQ(TwoferLinkOf(project, 1), c.link_of_unit_1) << c.name;
    }
}

TEST(PlotTest, CableClassesRoundHalfToEven) {
    struct Case {
        int run;
        // A run of 3 still gives 0. From 4 on the values are a fifth of the run, to the nearest
        // whole: 12 / 5 = 2.4 gives 2 and 13 / 5 = 2.6 gives 3.
        int cable_class;
    } cases[] = {{-5, 0}, {0, 0},  {3, 0},  {4, 1},    {7, 1},    {8, 2},      {12, 2},
                 {13, 3}, {17, 3}, {18, 4}, {302, 60}, {303, 61}, {1002, 200}, {32767, 6553}};
    for (const Case& c : cases) EXPECT_EQ(CableClass(c.run), c.cable_class) << c.run;
}

TEST(PlotTest, ACommentCodeHasATextOfMoreThanOneCharacter) {
    Project project = NewProject("");
    project.comments[1] = "X";
    project.comments[2] = "GOBO";
    struct Case {
        // Code 1 has the single character X, code 3 an empty text, and 51 lies past the last
        // comment, so only code 2 passes.
        int code;
        bool has_text;
    } cases[] = {{-1, false}, {0, false}, {1, false}, {2, true}, {3, false}, {51, false}};
    for (const Case& c : cases) EXPECT_EQ(HasCommentText(project, c.code), c.has_text) << c.code;
}

}  // namespace
}  // namespace rigbook
