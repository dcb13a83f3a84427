// What the record-screen frame does alike on the screens that ask a distance as a direction and "HOW FAR ":
// the row of the distance just entered.
#include <gtest/gtest.h>

#include <functional>

#include "venue/focus_areas.h"
#include "venue/positions.h"
#include "venue/record_screen_test_support.h"

namespace rigbook::testing {
namespace {

constexpr const char* kUpDown = "UP, DOWNSTAGE, ON PLASTER? [8, 5, or 2]?";

// The distance across the stage just entered is shown with the side chosen when it was typed, 0 included,
// and with the side of the value stored when a key gave it.
TEST(RecordScreenTest, TheDistanceEnteredShowsTheSideChosen) {
    struct Case {
        std::function<void(Session&)> screen;
        Steps before;  // up to the side question of position 2 or area 2
        int row;       // the row of the distance across the stage
    } screens[] = {
        {RunPositionsScreen, {kGoOn, "Y", "2ND", "36", "20"}, 14},
        {RunFocusAreasScreen, {kGoOn, "DC", "7"}, 13},
    };
    struct Distance {
        Steps answers;
        const char* shown;
    } distances[] = {
        {{"L", "0"}, "STAGE LEFT      0"},
        {{"R", "4"}, "STAGE RIGHT     4"},
        {{"L", kCopy}, "STAGE RIGHT     12"},  // the previous record's, sign included
        {{"R", kZero}, "STAGE CENTER    0"},
    };
    for (const Case& c : screens) {
        for (const Distance& d : distances) {
            ScriptedSession session;
            session.project().positions[1] = {"PROSCENIUM", 30, 225, -12, -35};
            session.project().focus_areas[1] = {"DSL", 5, -12, 8};
            session.Script(c.before);
            session.Script(d.answers);
            EXPECT_FALSE(session.Run(c.screen));
            EXPECT_EQ(session.ScreenAt(kUpDown).TrimmedRow(c.row), std::string("    ") + d.shown) << d.shown;
        }
    }
}

}  // namespace
}  // namespace rigbook::testing
