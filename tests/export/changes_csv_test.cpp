// The CSV of changes between two nights of a small show against a file written by hand, and the header
// alone for two equal projects.
#include "export/changes_csv.h"

#include <gtest/gtest.h>

#include "support/disk_fixtures.h"
#include "support/show_versions.h"

namespace rigbook::testing {
namespace {

TEST(ChangesCsvTest, TheChangesFromTuesdayToWednesday) {
    const Project tuesday = TuesdayShow();
    const Project wednesday = WednesdayShow();
    EXPECT_EQ(ChangesCsv(tuesday, wednesday, CompareProjects(tuesday, wednesday)),
              TestDataText("export/changes.csv"));
    EXPECT_EQ(ChangesCsv(tuesday, tuesday, CompareProjects(tuesday, tuesday)),
              "record,number,field,old,new\r\n");
}

}  // namespace
}  // namespace rigbook::testing
