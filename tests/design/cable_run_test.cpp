// The worked-out cable run: the distance along the position plus 2 feet plus the offset, to the nearest
// 5 feet with a halfway value going up.
#include "design/cable_run.h"

#include <gtest/gtest.h>

namespace rigbook {
namespace {

TEST(CableRunTest, NearestFiveFeetWithHalvesGoingUp) {
    struct Case {
        double circuit, unit;
        int offset;
        int expected;
    } cases[] = {
        {0, 0, 0, 0},              // 2 feet of slack alone rounds to nothing
        {0, 0.5, 0, 5},            // 2.5: halfway, up (half to even would give 0)
        {2.5, -8.0, 0, 15},        // 12.5: halfway, up (half to even would give 10)
        {-8.0, 2.5, 0, 15},        // the same distance the other way
        {0, 20.5, 0, 25},          // 22.5: halfway, up (half to even would give 20)
        {0, 10.4, 0, 10},          // 12.4
        {0, 10.6, 0, 15},          // 12.6
        {0, 3.0, 0, 5},            // exactly 5
        {0, 0, 8, 10},             // the offset counts: 10
        {4.0, 1.5, 3, 10},         // 2.5 + 2 + 3 = 7.5: halfway, up
        {-100.0, 100.0, 99, 300},  // 301
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ComputeCableRun(c.circuit, c.unit, c.offset), c.expected)
            << c.circuit << " " << c.unit << " " << c.offset;
    }
}

}  // namespace
}  // namespace rigbook
