// The rescue file: the name it takes, that it never replaces a file, the notice at the next start, that it
// reads back like any project file, and the record of unsaved work that decides whether it is written.
#include "storage/rescue_file.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <filesystem>

#include "fixtures/project_fixtures.h"
#include "storage/project_file.h"
#include "storage/project_files.h"
#include "support/disk_fixtures.h"
#include "support/scripted_session.h"

namespace rigbook::testing {
namespace {

namespace fs = std::filesystem;

TEST(RescueFileTest, TheFirstFreeNameIsTakenCaseAside) {
    struct Case {
        std::vector<std::string> present;
        std::optional<std::string> name;
    } cases[] = {
        {{}, "RESCUE.DAT"},
        {{"SHOW.DAT", "RESCUE.TXT"}, "RESCUE.DAT"},
        {{"RESCUE.DAT"}, "RESCUE1.DAT"},
        {{"rescue.dat", "Rescue1.Dat"}, "RESCUE2.DAT"},
        {{"RESCUE.DAT", "RESCUE2.DAT"}, "RESCUE1.DAT"},
        {{"RESCUE.DAT", "RESCUE1.DAT", "RESCUE2.DAT", "RESCUE3.DAT", "RESCUE4.DAT", "RESCUE5.DAT",
          "RESCUE6.DAT", "RESCUE7.DAT", "RESCUE8.DAT", "RESCUE9.DAT"},
         std::nullopt},
    };
    for (const Case& c : cases) {
        ScriptedSession session;
        for (const std::string& name : c.present) WriteText(name, "EARLIER");
        EXPECT_EQ(FreeRescueFileName("."), c.name) << c.present.size();
    }
}

TEST(RescueFileTest, ARescueIsAProjectFileAndNeverReplacesAnEarlierOne) {
    ScriptedSession session;
    RescueResult first = WriteRescueFile(".", SmallProject());
    EXPECT_EQ(first.name, "RESCUE.DAT");
    EXPECT_EQ(first.failure, "");
    RescueResult second = WriteRescueFile(".", LargestProject());
    EXPECT_EQ(second.name, "RESCUE1.DAT");
    EXPECT_EQ(ReadText("RESCUE.DAT"), ProjectFileText(SmallProject()));
    EXPECT_EQ(ReadText("RESCUE1.DAT"), ProjectFileText(LargestProject()));

    // It is read back through the save screen like any project file.
    session.Script({"7", "Y", "Y", "1", "Y", "RESCUE1"});
    EXPECT_FALSE(session.RunProgram());
    Project expected = LargestProject();
    expected.date = std::string(kTestDate);
    EXPECT_EQ(session.project(), expected);
}

// Makes a file of the name just before the rescue is linked to it, as a second rigbook rescuing in the same
// directory at the same moment would.
class NameTakenMeanwhile : public FileCalls {
public:
    int Link(const char* from, const char* to) override {
        if (fs::path(to).filename() == "RESCUE.DAT") WriteText(to, "THE OTHER RESCUE");
        return FileCalls::Link(from, to);
    }
};

class NoTemporaryFile : public FileCalls {
public:
    int MakeTemporary(char*) override {
        errno = ENOSPC;
        return -1;
    }
};

TEST(RescueFileTest, ANameTakenMeanwhileOrAFailedWriteIsNoLoss) {
    ScriptedSession session;
    NameTakenMeanwhile meanwhile;
    RescueResult moved_on = WriteRescueFile(".", SmallProject(), meanwhile);
    EXPECT_EQ(moved_on.name, "RESCUE1.DAT");
    EXPECT_EQ(ReadText("RESCUE.DAT"), "THE OTHER RESCUE");
    EXPECT_EQ(ReadText("RESCUE1.DAT"), ProjectFileText(SmallProject()));

    NoTemporaryFile full;
    RescueResult failed = WriteRescueFile(".", SmallProject(), full);
    EXPECT_EQ(failed.name, "");
    EXPECT_EQ(failed.failure, "CANNOT WRITE FILE RESCUE2.DAT");

    for (int number = 2; number < kRescueNames; ++number) WriteText(RescueFileName(number), "EARLIER");
    RescueResult all_taken = WriteRescueFile(".", SmallProject());
    EXPECT_EQ(all_taken.failure, "RESCUE.DAT TO RESCUE9.DAT ARE ALL TAKEN");
    EXPECT_EQ(ReadText("RESCUE9.DAT"), "EARLIER");
}

TEST(RescueFileTest, TheNoticeNamesTheNewestRescue) {
    ScriptedSession session;
    EXPECT_EQ(RescueNotice({"."}), "");
    WriteText("RESCUE1.DAT", "NEWER");
    WriteText("rescue.dat", "OLDER");
    auto now = fs::file_time_type::clock::now();
    fs::last_write_time("rescue.dat", now - std::chrono::hours(2));
    fs::last_write_time("RESCUE1.DAT", now - std::chrono::hours(1));
    EXPECT_EQ(RescueNotice({"."}), "UNSAVED WORK WAS RESCUED TO RESCUE1.DAT");
    fs::last_write_time("rescue.dat", now);
    EXPECT_EQ(RescueNotice({"."}), "UNSAVED WORK WAS RESCUED TO rescue.dat");
}

// Makes no temporary file in one directory, as a full or read-only disk does there (root writes into a
// read-only directory, so a mode would not show it).
class DirectoryRefusesFiles : public FileCalls {
public:
    explicit DirectoryRefusesFiles(fs::path directory) : directory_(std::move(directory)) {}
    int MakeTemporary(char* pattern) override {
        if (fs::path(pattern).parent_path() == directory_) {
            errno = ENOSPC;
            return -1;
        }
        return FileCalls::MakeTemporary(pattern);
    }

private:
    fs::path directory_;
};

TEST(RescueFileTest, AStartDirectoryThatTakesNoFileSendsTheRescueToTheNextPlaceForTheUserAlone) {
    ScriptedSession session;
    const fs::path start = fs::current_path() / "show";
    const fs::path state = fs::current_path() / "state" / "rigbook";
    const fs::path temporary = fs::current_path() / "tmp" / "rigbook-0";
    fs::create_directory(start);
    DirectoryRefusesFiles full_start(start);

    RescueResult rescued = RescueProject({start, state, temporary}, SmallProject(), full_start);
    EXPECT_EQ(rescued.failure, "");
    EXPECT_EQ(rescued.path, state / "RESCUE.DAT");
    EXPECT_EQ(ReadText(rescued.path), ProjectFileText(SmallProject()));
    EXPECT_EQ(fs::status(state).permissions() & fs::perms::all, fs::perms::owner_all);
    EXPECT_EQ(fs::status(rescued.path).permissions() & fs::perms::all,
              fs::perms::owner_read | fs::perms::owner_write);
    EXPECT_EQ(RescueNotice({start, state, temporary}),
              "UNSAVED WORK WAS RESCUED TO " + rescued.path.string());

    // A folder that others can enter is not private: the rescue passes it over for the next place.
    fs::remove_all(state);
    fs::create_directories(state);
    fs::permissions(state, fs::perms::owner_all | fs::perms::group_read | fs::perms::group_exec);
    rescued = RescueProject({start, state, temporary}, SmallProject(), full_start);
    EXPECT_EQ(rescued.path, temporary / "RESCUE.DAT");
    EXPECT_FALSE(fs::exists(state / "RESCUE.DAT"));

    // Nowhere to go: each place's reason is told.
    DirectoryRefusesFiles full_temporary(temporary);
    fs::remove_all(temporary);
    fs::create_directories(temporary.parent_path());
    fs::create_directory(temporary);
    fs::permissions(temporary, fs::perms::owner_all);
    rescued = RescueProject({temporary}, SmallProject(), full_temporary);
    EXPECT_EQ(rescued.path, fs::path());
    EXPECT_EQ(rescued.failure, "CANNOT WRITE FILE RESCUE.DAT IN " + temporary.string());
}

TEST(RescueFileTest, TheRescuePlacesFollowTheStateDirectoryAndEndInAPrivateTemporaryFolder) {
    const char* saved_state = std::getenv("XDG_STATE_HOME");
    const std::string saved = saved_state != nullptr ? saved_state : "";
    ::setenv("XDG_STATE_HOME", "/state/home", 1);
    std::vector<fs::path> places = RescueDirectories("/show");
    ASSERT_EQ(places.size(), 3u);
    EXPECT_EQ(places[0], "/show");
    EXPECT_EQ(places[1], "/state/home/rigbook");
    EXPECT_EQ(places[2], fs::temp_directory_path() / ("rigbook-" + std::to_string(::geteuid())));
    ::setenv("XDG_STATE_HOME", "relative/is/ignored", 1);
    const char* home = std::getenv("HOME");
    places = RescueDirectories("/show");
    if (home != nullptr) {
        EXPECT_EQ(places[1], fs::path(home) / ".local/state/rigbook");
    }
    if (saved_state != nullptr) {
        ::setenv("XDG_STATE_HOME", saved.c_str(), 1);
    } else {
        ::unsetenv("XDG_STATE_HOME");
    }
}

TEST(ProjectFilesTest, UnsavedWorkIsWhatTheFileWouldKeepBeyondTheLastSave) {
    Project project = NewProject("12-22-2026");
    ProjectFiles files;
    files.MarkSaved(project);
    EXPECT_FALSE(files.HasUnsavedWork(project));  // a new program holds nothing to lose
    project.title = "PROJECT TITLE = HAMLET";     // the title is not in the file
    EXPECT_FALSE(files.HasUnsavedWork(project));
    project.positions[1].name = "FOH";
    EXPECT_TRUE(files.HasUnsavedWork(project));
    files.MarkSaved(project);
    EXPECT_FALSE(files.HasUnsavedWork(project));
    project.unit_count = 1;  // a unit opened on the design screen counts, though still empty
    EXPECT_TRUE(files.HasUnsavedWork(project));
}

}  // namespace
}  // namespace rigbook::testing
