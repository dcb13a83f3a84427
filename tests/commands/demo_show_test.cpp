// examples/DEMO.DAT is the demonstration show exactly as the project file writer writes it, and reads back
// to the same show. RIGBOOK_WRITE_DEMO=1 makes this test write the file afresh after the show is changed.
#include "commands/demo_show.h"

#include <gtest/gtest.h>

#include <cstdlib>

#include "storage/project_file.h"
#include "support/disk_fixtures.h"

namespace rigbook::testing {
namespace {

constexpr const char* kDemoFile = RIGBOOK_TEST_DATA "/../../examples/DEMO.DAT";

TEST(DemoShowTest, TheExampleFileIsTheShowAsWrittenAndReadsBackWhole) {
    const std::string written = ProjectFileText(DemoShow());
    if (std::getenv("RIGBOOK_WRITE_DEMO") != nullptr) WriteText(kDemoFile, written);
    const std::string file = ReadText(kDemoFile);
    EXPECT_EQ(file, written)
        << "write it afresh: RIGBOOK_WRITE_DEMO=1 rigbook_tests --gtest_filter='DemoShow*'";
    ProjectFileRead read = ReadProjectFileText(file, NewProject(std::string(kTestDate)));
    ASSERT_TRUE(read.project) << read.refusal;
    EXPECT_EQ(*read.project, DemoShow());
}

}  // namespace
}  // namespace rigbook::testing
