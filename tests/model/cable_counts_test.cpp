// The cables counted by length.
#include "model/cable_counts.h"

#include <gtest/gtest.h>

namespace rigbook {
namespace {

TEST(CableRequirementsTest, EachRunCountsOneCableOfItsLength) {
    struct Case {
        int run;
        int cable_feet;  // 0: no cable counted
    } cases[] = {{-4, 0},
                 {0, 0},
                 {3, 0},
                 {4, 5},
                 {7, 5},
                 {8, 10},
                 {12, 10},
                 {13, 15},
                 {29, 30},
                 {998, 1000},
                 {1002, 1000},
                 // A cable longer than 1000 feet has no counter: such a run is counted nowhere.
                 {1003, 0},
                 {32767, 0}};
    for (const Case& c : cases) {
        Project project = NewProject("");
        project.unit_count = 1;
        project.units[1].cable_run = static_cast<int16_t>(c.run);
        const CableCounts cables = CountCables(project);
        CableCounts expected{};
        if (c.cable_feet != 0) expected[c.cable_feet / 5] = 1;
        EXPECT_EQ(cables, expected) << c.run;
    }
}

}  // namespace
}  // namespace rigbook
