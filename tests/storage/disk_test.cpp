// Project files on disk: how prefix and name are joined, the listing, names matched without regard to case,
// and saves that fail half-way without touching the file they were to replace.
#include "storage/disk.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include "support/disk_fixtures.h"
#include "support/project_fixtures.h"
#include "support/scripted_session.h"

namespace rigbook::testing {
namespace {

namespace fs = std::filesystem;

std::vector<std::string> NamesIn(const fs::path& directory) {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(directory))
        names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

TEST(DiskTest, PrefixNameAndExtensionAreJoinedUnchanged) {
    struct Case {
        const char* prefix;
        const char* name;
        const char* path;
    } cases[] = {
        {"", "SHOW", "SHOW.DAT"},
        {"", "0", "0.DAT"},
        {"DATA\\", "SHOW", "DATA/SHOW.DAT"},
        {"DATA", "SHOW", "DATASHOW.DAT"},
        {"A:", "SHOW", "A:SHOW.DAT"},
        {"\\TMP\\OLD\\", "X", "/TMP/OLD/X.DAT"},
        {"DATA/", "SHOW", "DATA/SHOW.DAT"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ProjectFilePath(c.prefix, c.name).string(), c.path) << c.prefix << c.name;
        EXPECT_EQ(ProjectFileName(c.prefix, c.name), std::string(c.prefix) + c.name + ".DAT");
    }
}

TEST(DiskTest, TheListingShowsTheDatFilesCaseAsideAndAnEmptyDirectoryIsNoError) {
    ScriptedSession session;  // for its working directory
    fs::create_directory("SHOWS");
    fs::create_directory("SHOWS/OLD.DAT");  // a directory is not a project file
    fs::create_directory("EMPTY");
    for (const char* name : {"SHOWS/HAMLET.DAT", "SHOWS/lear.dat", "SHOWS/Macbeth.Dat", "SHOWS/NOTES.TXT",
                             "SHOWS/HAMLET.DAT.BAK", "SHOWS/.DAT"}) {
        WriteText(name, "x");
    }
    struct Case {
        const char* prefix;
        std::vector<std::string> names;
    } cases[] = {
        {"SHOWS\\", {".DAT", "HAMLET.DAT", "Macbeth.Dat", "lear.dat"}},
        {"SHOWS\\m", {"Macbeth.Dat"}},
        {"EMPTY\\", {}},
        {"", {}},
    };
    for (const Case& c : cases) {
        DiskListingResult result = ListProjectFiles(c.prefix);
        ASSERT_TRUE(result.listing) << c.prefix << ": " << result.failure;
        EXPECT_EQ(result.listing->names, c.names) << c.prefix;
        EXPECT_GT(result.listing->free_bytes, 0u);
    }
    DiskListingResult missing = ListProjectFiles("NOWHERE\\");
    EXPECT_FALSE(missing.listing);
    EXPECT_EQ(missing.failure, "DIRECTORY NOT FOUND: NOWHERE\\");
}

TEST(DiskTest, SavingAndReadingMatchNamesWithoutRegardToCase) {
    ScriptedSession session;
    WriteText("show.dat", "OLD");
    ASSERT_FALSE(SaveProjectFile("", "SHOW", SmallProject()));
    // The save replaced the file of that name, case aside, instead of making a second one.
    EXPECT_EQ(NamesIn("."), std::vector<std::string>{"show.dat"});
    EXPECT_EQ(ReadText("show.dat"), ProjectFileText(SmallProject()));

    ProjectFileRead read = LoadProjectFile("", "Show", NewProject("12-22-2026"));
    ASSERT_TRUE(read.project) << read.refusal;
    EXPECT_EQ(*read.project, SmallProject());

    ProjectFileRead missing = LoadProjectFile("", "NOSUCH", SmallProject());
    EXPECT_FALSE(missing.project);
    EXPECT_EQ(missing.refusal, "FILE NOT FOUND: NOSUCH.DAT");
    EXPECT_EQ(SaveProjectFile("NOWHERE\\", "SHOW", SmallProject()), "CANNOT WRITE FILE: NOWHERE\\SHOW.DAT");
}

TEST(DiskTest, ReplacingKeepsThePermissionsOfTheOldFile) {
    ScriptedSession session;
    WriteText("SHOW.DAT", "OLD");
    fs::permissions("SHOW.DAT", fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
    ASSERT_FALSE(SaveProjectFile("", "SHOW", SmallProject()));
    EXPECT_EQ(fs::status("SHOW.DAT").permissions(),
              fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
}

TEST(DiskTest, ASaveThatFailsHalfWayLeavesTheOldFileAndNoTemporaryFile) {
    ScriptedSession session;
    WriteText("SHOW.DAT", ProjectFileText(SmallProject()));
    bool saved = ReplaceFile("SHOW.DAT", [](std::ostream& out) {
        FullAfter full(out.rdbuf(), 2000);
        std::ostream limited(&full);
        return WriteProjectFile(LargestProject(), limited);
    });
    EXPECT_FALSE(saved);
    EXPECT_EQ(ReadText("SHOW.DAT"), ProjectFileText(SmallProject()));
    EXPECT_EQ(NamesIn("."), std::vector<std::string>{"SHOW.DAT"});

    // The same save with room enough replaces the file.
    EXPECT_TRUE(
        ReplaceFile("SHOW.DAT", [](std::ostream& out) { return WriteProjectFile(LargestProject(), out); }));
    EXPECT_EQ(ReadText("SHOW.DAT"), ProjectFileText(LargestProject()));
    EXPECT_EQ(NamesIn("."), std::vector<std::string>{"SHOW.DAT"});
}

TEST(DiskTest, ASaveOntoAFullDiskLeavesTheOldFile) {
    ScriptedSession session;
    WriteText("SHOW.DAT", ProjectFileText(SmallProject()));
    {
        FullDisk full(4096);
        EXPECT_EQ(SaveProjectFile("", "SHOW", LargestProject()), "CANNOT WRITE FILE: SHOW.DAT");
    }
    EXPECT_EQ(ReadText("SHOW.DAT"), ProjectFileText(SmallProject()));
    EXPECT_EQ(NamesIn("."), std::vector<std::string>{"SHOW.DAT"});
}

TEST(DiskTest, ASaveIntoAReadOnlyDirectoryLeavesTheOldFile) {
    if (geteuid() == 0)
        GTEST_SKIP() << "permissions do not stop the superuser; the full-disk tests cover this";
    ScriptedSession session;
    fs::create_directory("LOCKED");
    WriteText("LOCKED/SHOW.DAT", "OLD");
    fs::permissions("LOCKED", fs::perms::owner_read | fs::perms::owner_exec);
    EXPECT_TRUE(SaveProjectFile("LOCKED\\", "SHOW", SmallProject()));
    EXPECT_EQ(ReadText("LOCKED/SHOW.DAT"), "OLD");
}

}  // namespace
}  // namespace rigbook::testing
