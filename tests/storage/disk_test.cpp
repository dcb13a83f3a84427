// Project files on disk: how prefix and name are joined, the listing, names matched without regard to case,
// and saves that fail half-way without touching the file they were to replace.
#include "storage/disk.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

#include "commands/project_argument.h"
#include "fixtures/project_fixtures.h"
#include "support/disk_fixtures.h"
#include "support/scripted_session.h"

namespace rigbook::testing {
namespace {

namespace fs = std::filesystem;

// Saves, creates, reads and lists project files on a real disk, in the working directory that a
// scripted session provides. The failing cases use a stream that runs full, a limited disk, or
// file calls that fail on demand. After such a failure the tests look at three things: the
// reported result, the text of the old file, and the directory's names, where a forgotten
// temporary file would show. The names come back sorted, so a whole directory can be compared with
// one list.
std::vector<std::string> NamesIn(const fs::path& directory) {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(directory))
        names.push_back(entry.path().filename().string());
    // A directory is walked in no fixed order, so without sorting the comparisons would depend on
    // the file system.
    std::sort(names.begin(), names.end());
    return names;
}

// Only backslashes are turned into slashes; no separator is put in. A prefix without one therefore
// runs into the name: DATA and SHOW give DATASHOW.DAT.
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
        // The name shown to the user keeps the backslashes as typed, unlike the path used to open
        // the file.
        EXPECT_EQ(ProjectFileName(c.prefix, c.name), std::string(c.prefix) + c.name + ".DAT");
    }
}

TEST(DiskTest, TheListingShowsTheDatFilesCaseAsideAndAnEmptyDirectoryIsNoError) {
    ScriptedSession session;  // for its working directory
    fs::create_directory("SHOWS");
    fs::create_directory("SHOWS/OLD.DAT");  // a directory is not a project file
    fs::create_directory("EMPTY");
    // NOTES.TXT and HAMLET.DAT.BAK must stay out of the listing, since only the very end of a name
    // counts; .DAT, which is nothing but the extension, is listed.
    for (const char* name : {"SHOWS/HAMLET.DAT", "SHOWS/lear.dat", "SHOWS/Macbeth.Dat", "SHOWS/NOTES.TXT",
                             "SHOWS/HAMLET.DAT.BAK", "SHOWS/.DAT"}) {
        WriteText(name, "x");
    }
    struct Case {
        // What follows the last separator narrows the listing by the start of the name, case
        // aside: m finds Macbeth.Dat. The names are sorted by character code, so lear.dat comes
        // after all the capitals. The empty prefix lists the working directory, which holds only
        // directories here.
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
    // A directory that is not there gives a failure and no listing, while an empty one gives a
    // listing without names.
    DiskListingResult missing = ListProjectFiles("NOWHERE\\");
    EXPECT_FALSE(missing.listing);
    EXPECT_EQ(missing.failure, "DIRECTORY NOT FOUND: NOWHERE\\");
}

TEST(DiskTest, SavingAndReadingMatchNamesWithoutRegardToCase) {
    ScriptedSession session;
    WriteText("show.dat", "OLD");
    // The save returns a message only when it fails, so false means that the file was written.
    ASSERT_FALSE(SaveProjectFile("", "SHOW", SmallProject()));
    // The save replaced the file of that name, case aside, instead of making a second one.
    EXPECT_EQ(NamesIn("."), std::vector<std::string>{"show.dat"});
    EXPECT_EQ(ReadText("show.dat"), ProjectFileText(SmallProject()));

    // The project passed in supplies the title and date, which the file does not hold. They must
    // be those of SmallProject for the comparison below to succeed.
    ProjectFileRead read = LoadProjectFile("", "Show", NewProject("12-22-2026"));
    ASSERT_TRUE(read.project) << read.refusal;
    EXPECT_EQ(*read.project, SmallProject());

    ProjectFileRead missing = LoadProjectFile("", "NOSUCH", SmallProject());
    EXPECT_FALSE(missing.project);
    EXPECT_EQ(missing.refusal, "FILE NOT FOUND: NOSUCH.DAT");
    EXPECT_EQ(SaveProjectFile("NOWHERE\\", "SHOW", SmallProject()),
              "CANNOT WRITE FILE NOWHERE\\SHOW.DAT: NO SUCH FILE OR DIRECTORY");
}

TEST(DiskTest, ReplacingKeepsThePermissionsOfTheOldFile) {
    ScriptedSession session;
    WriteText("SHOW.DAT", "OLD");
    // The group's read permission is the telling part: a temporary file made by mkstemp is open to
    // its owner alone, so the old mode has to be carried over to the new file.
    fs::permissions("SHOW.DAT", fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
    ASSERT_FALSE(SaveProjectFile("", "SHOW", SmallProject()));
    EXPECT_EQ(fs::status("SHOW.DAT").permissions(),
              fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
}

TEST(DiskTest, ASaveThatFailsHalfWayLeavesTheOldFileAndNoTemporaryFile) {
    ScriptedSession session;
    WriteText("SHOW.DAT", ProjectFileText(SmallProject()));
    bool saved = static_cast<bool>(ReplaceFile("SHOW.DAT", [](std::ostream& out) {
        // The buffer lets 2000 bytes through and then refuses more. The largest project has 13301
        // records of at least three bytes each, so the writing breaks off in the middle.
        FullAfter full(out.rdbuf(), 2000);
        std::ostream limited(&full);
        return WriteProjectFile(LargestProject(), limited);
    }));
    EXPECT_FALSE(saved);
    EXPECT_EQ(ReadText("SHOW.DAT"), ProjectFileText(SmallProject()));
    // The half-written temporary file must be gone as well, or it would show as a second name
    // here.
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
        // The limit holds only inside this block, so it is lifted before the old file is read
        // back. The largest project is far above 4096 bytes.
        FullDisk full(4096);
        EXPECT_EQ(SaveProjectFile("", "SHOW", LargestProject()),
                  "CANNOT WRITE FILE SHOW.DAT: FILE TOO LARGE");
    }
    EXPECT_EQ(ReadText("SHOW.DAT"), ProjectFileText(SmallProject()));
    EXPECT_EQ(NamesIn("."), std::vector<std::string>{"SHOW.DAT"});
}

// Fails one chosen call of a file write, as a read-only directory, a failing disk or a rename across disks
// would, for whoever runs the test.
class FailingCalls : public FileCalls {
public:
    // The steps of a file write that can be made to fail. The first three are tried with
    // ReplaceFile, kLink with CreateFile.
    enum class Call { kMakeTemporary, kSync, kRename, kLink };
    FailingCalls(Call failing, int error) : failing_(failing), error_(error) {}

    // A chosen call returns -1 without touching the disk; the others go on to the real call, so
    // the rest of the write takes place as usual.
    int MakeTemporary(char* pattern) override {
        return Fails(Call::kMakeTemporary) ? -1 : FileCalls::MakeTemporary(pattern);
    }
    int Sync(int descriptor) override { return Fails(Call::kSync) ? -1 : FileCalls::Sync(descriptor); }
    int Rename(const char* from, const char* to) override {
        return Fails(Call::kRename) ? -1 : FileCalls::Rename(from, to);
    }
    int Link(const char* from, const char* to) override {
        return Fails(Call::kLink) ? -1 : FileCalls::Link(from, to);
    }

private:
    bool Fails(Call call) const {
        if (call != failing_) return false;
        // The error number must be set along with the -1, because callers act on it: CreateFile
        // falls back to a rename after EPERM from a link, but gives up after EIO.
        errno = error_;
        return true;
    }
    Call failing_;
    int error_;
};

// Has the form that ReplaceFile and CreateFile expect of a writer: it fills the stream and tells
// whether that succeeded.
bool WriteSmall(std::ostream& out) {
    return WriteProjectFile(SmallProject(), out);
}

TEST(DiskTest, ASaveThatFailsAtAnyStepLeavesTheOldFile) {
    struct Case {
        const char* what;
        FailingCalls::Call call;
        // The errors are those the system gives in such cases; EXDEV, for example, is a rename
        // from one file system to another.
        int error;
    } cases[] = {
        {"a read-only directory", FailingCalls::Call::kMakeTemporary, EACCES},
        {"a disk that cannot write its blocks", FailingCalls::Call::kSync, EIO},
        {"a rename that is refused", FailingCalls::Call::kRename, EXDEV},
    };
    for (const Case& c : cases) {
        // A fresh session for each case keeps files left by one failure from showing up in the
        // next.
        ScriptedSession session;
        WriteText("SHOW.DAT", "OLD");
        FailingCalls calls(c.call, c.error);
        EXPECT_FALSE(ReplaceFile("SHOW.DAT", WriteSmall, calls)) << c.what;
        EXPECT_EQ(ReadText("SHOW.DAT"), "OLD") << c.what;
        EXPECT_EQ(NamesIn("."), std::vector<std::string>{"SHOW.DAT"}) << c.what;
    }
    // A directory that refuses the user really does so (the superuser passes any permission).
    if (geteuid() != 0) {
        ScriptedSession session;
        fs::create_directory("LOCKED");
        WriteText("LOCKED/SHOW.DAT", "OLD");
        // Without write permission on the directory no temporary file can be made in it and no
        // name replaced, although the directory can still be entered and read.
        fs::permissions("LOCKED", fs::perms::owner_read | fs::perms::owner_exec);
        // Here true means that a failure message came back.
        EXPECT_TRUE(SaveProjectFile("LOCKED\\", "SHOW", SmallProject()));
        EXPECT_EQ(ReadText("LOCKED/SHOW.DAT"), "OLD");
    }
}

TEST(DiskTest, ASaveOntoALinkReplacesTheFileItNames) {
    ScriptedSession session;
    fs::create_directory("SHOWS");
    WriteText("SHOWS/REAL.DAT", "OLD");
    // SHOW.DAT leads to CHAIN.DAT and that to SHOWS/REAL.DAT, so following a single link would not
    // be enough.
    fs::create_symlink("SHOWS/REAL.DAT", "CHAIN.DAT");
    fs::create_symlink("CHAIN.DAT", "SHOW.DAT");
    // This link names a file that does not exist yet; saving through it must create SHOWS/NEW.DAT.
    fs::create_symlink("SHOWS/NEW.DAT", "DANGLING.DAT");
    ASSERT_FALSE(SaveProjectFile("", "SHOW", SmallProject()));
    ASSERT_FALSE(SaveProjectFile("", "DANGLING", SmallProject()));
    // A rename onto the typed name would have put a regular file in place of the link and left the
    // real file old.
    EXPECT_TRUE(fs::is_symlink("SHOW.DAT"));
    EXPECT_TRUE(fs::is_symlink("CHAIN.DAT"));
    EXPECT_TRUE(fs::is_symlink("DANGLING.DAT"));
    EXPECT_EQ(ReadText("SHOWS/REAL.DAT"), ProjectFileText(SmallProject()));
    EXPECT_EQ(ReadText("SHOWS/NEW.DAT"), ProjectFileText(SmallProject()));
    // The temporary file was made beside the target, and none is left behind.
    EXPECT_EQ(NamesIn("SHOWS"), (std::vector<std::string>{"NEW.DAT", "REAL.DAT"}));

    // Links in a loop name no file: the save fails and the links stay.
    fs::create_symlink("LOOP2.DAT", "LOOP1.DAT");
    fs::create_symlink("LOOP1.DAT", "LOOP2.DAT");
    // Following links has to stop somewhere: LOOP1 and LOOP2 name each other, and the save ends
    // with the system's reason instead of going round.
    EXPECT_EQ(SaveProjectFile("", "LOOP1", SmallProject()),
              "CANNOT WRITE FILE LOOP1.DAT: TOO MANY LEVELS OF SYMBOLIC LINKS");
    EXPECT_TRUE(fs::is_symlink("LOOP1.DAT"));
}

TEST(DiskTest, UnderABaseDirectoryNoTypedNameReachesOutside) {
    const fs::path base = "/work/base";
    struct Case {
        const char* typed;
        const char* placed;  // nullptr: refused
    } cases[] = {
        {"SHOW.DAT", "/work/base/SHOW.DAT"},
        {"/TMP/OLD/X.DAT", "/work/base/TMP/OLD/X.DAT"},
        {"SUB/../X.DAT", "/work/base/X.DAT"},
        {"A:SHOW.DAT", "/work/base/A:SHOW.DAT"},
        {"./", "/work/base/"},
        {"../X.DAT", nullptr},
        {"/../../etc/X.DAT", nullptr},
        {"SUB/../../X.DAT", nullptr},
        {"..", nullptr},
    };
    for (const Case& c : cases) {
        // A leading slash counts from the base, and each .. is worked out before the result is
        // judged. SUB/../X.DAT stays inside and is accepted, while SUB/../../X.DAT climbs one
        // level above the base and is refused.
        std::optional<fs::path> placed = UnderBase(base, c.typed);
        if (c.placed == nullptr) {
            // The path is read only if the check fails, and then there is a path to read.
            EXPECT_FALSE(placed) << c.typed << " gave " << placed->string();
        } else {
            ASSERT_TRUE(placed) << c.typed;
            EXPECT_EQ(placed->string(), c.placed) << c.typed;
        }
    }
    EXPECT_EQ(UnderBase("", "../X.DAT"), fs::path("../X.DAT"));  // no base: the path as typed

    ScriptedSession session;
    fs::create_directory("BASE");
    const fs::path inside = fs::absolute("BASE");
    EXPECT_EQ(SaveProjectFile("..\\", "SHOW", SmallProject(), inside),
              "NOT IN THE PROJECT DIRECTORY: ..\\SHOW.DAT");
    EXPECT_EQ(LoadProjectFile("..\\", "SHOW", SmallProject(), inside).refusal,
              "NOT IN THE PROJECT DIRECTORY: ..\\SHOW.DAT");
    EXPECT_EQ(ListProjectFiles("..\\", inside).failure, "NOT IN THE PROJECT DIRECTORY: ..\\");
    EXPECT_FALSE(SaveProjectFile("\\", "SHOW", SmallProject(), inside));
    // Had the refused save written anything, it would stand here beside BASE.
    EXPECT_EQ(NamesIn("."), std::vector<std::string>{"BASE"});
    EXPECT_EQ(NamesIn("BASE"), std::vector<std::string>{"SHOW.DAT"});
    EXPECT_EQ(ListProjectFiles("", inside).listing->names, std::vector<std::string>{"SHOW.DAT"});
}

TEST(DiskTest, ANewFileIsNeverWrittenOverAnother) {
    ScriptedSession session;
    WriteText("TAKEN.DAT", "OLD");
    fs::create_symlink("ELSEWHERE.DAT", "LINK.DAT");
    EXPECT_EQ(CreateFile("TAKEN.DAT", WriteSmall), FileCreation::kNameTaken);
    // A link counts as a taken name even when its target does not exist; writing through it would
    // have created ELSEWHERE.DAT.
    EXPECT_EQ(CreateFile("LINK.DAT", WriteSmall), FileCreation::kNameTaken);
    EXPECT_EQ(ReadText("TAKEN.DAT"), "OLD");
    EXPECT_FALSE(fs::exists("ELSEWHERE.DAT"));

    EXPECT_EQ(CreateFile("NEW.DAT", WriteSmall), FileCreation::kCreated);
    EXPECT_EQ(ReadText("NEW.DAT"), ProjectFileText(SmallProject()));
    // A disk without hard links gets the file by a rename.
    FailingCalls no_links(FailingCalls::Call::kLink, EPERM);
    // EPERM from the link call means that hard links are not to be had, so the file is put in
    // place by other means and still counts as created.
    EXPECT_EQ(CreateFile("FAT.DAT", WriteSmall, no_links), FileCreation::kCreated);
    EXPECT_EQ(ReadText("FAT.DAT"), ProjectFileText(SmallProject()));
    FailingCalls broken(FailingCalls::Call::kLink, EIO);
    // Any other way round does not follow an input or output error: the creation fails, and
    // neither BROKEN.DAT nor a temporary file remains.
    EXPECT_EQ(CreateFile("BROKEN.DAT", WriteSmall, broken), FileCreation::kFailed);
    EXPECT_EQ(NamesIn("."), (std::vector<std::string>{"FAT.DAT", "LINK.DAT", "NEW.DAT", "TAKEN.DAT"}));
}

TEST(DiskTest, AnExactNameWinsOverOneThatMatchesCaseAside) {
    ScriptedSession session;
    Project upper = SmallProject();
    upper.positions[1].name = "UPPER";
    Project lower = SmallProject();
    lower.positions[1].name = "LOWER";
    WriteText("HAMLET.DAT", ProjectFileText(upper));
    // This needs a file system that tells capitals from small letters; elsewhere the second text
    // would overwrite the first.
    WriteText("hamlet.dat", ProjectFileText(lower));
    struct Case {
        const char* name;
        const char* position;
    } cases[] = {
        {"hamlet", "LOWER"}, {"HAMLET", "UPPER"}, {"Hamlet", "UPPER"}};  // no exact one: sorted first
    for (const Case& c : cases) {
        ProjectFileRead read = LoadProjectFile("", c.name, NewProject("12-22-2026"));
        ASSERT_TRUE(read.project) << c.name << ": " << read.refusal;
        EXPECT_EQ(read.project->positions[1].name, c.position) << c.name;
    }
    // A project named as an argument may come with or without its extension; the exact name wins
    // either way.
    for (const Case& c :
         {Case{"hamlet.dat", "LOWER"}, Case{"HAMLET.DAT", "UPPER"}, Case{"hamlet", "LOWER"}}) {
        ProjectFileRead read = ReadProjectArgument(c.name, NewProject("12-22-2026"));
        ASSERT_TRUE(read.project) << c.name << ": " << read.refusal;
        EXPECT_EQ(read.project->positions[1].name, c.position) << c.name;
    }
    // The same rule holds for saving: hamlet replaces hamlet.dat and leaves HAMLET.DAT as it was.
    ASSERT_FALSE(SaveProjectFile("", "hamlet", NewProject("12-22-2026")));
    EXPECT_EQ(ReadText("hamlet.dat"), ProjectFileText(NewProject("12-22-2026")));
    EXPECT_EQ(ReadText("HAMLET.DAT"), ProjectFileText(upper));
}

TEST(DiskTest, WhatCannotBeReadAsAFileIsRefusedWithTheSystemsReason) {
    ScriptedSession session;
    fs::create_directory("FOLDER.DAT");
    EXPECT_EQ(LoadProjectFile("", "FOLDER", SmallProject()).refusal,
              "CANNOT READ FILE FOLDER.DAT: IS A DIRECTORY");
    // A named pipe is not waited on: nobody may ever write to it.
    ASSERT_EQ(::mkfifo("PIPE.DAT", 0600), 0);
    EXPECT_EQ(LoadProjectFile("", "PIPE", SmallProject()).refusal, "CANNOT READ FILE PIPE.DAT: NOT A FILE");
    // The superuser could read the file in spite of its mode, so no refusal would come and the
    // check would fail.
    if (::geteuid() != 0) {  // root reads whatever the mode says
        WriteText("LOCKED.DAT", ProjectFileText(SmallProject()));
        fs::permissions("LOCKED.DAT", fs::perms::none);
        EXPECT_EQ(LoadProjectFile("", "LOCKED", SmallProject()).refusal,
                  "CANNOT READ FILE LOCKED.DAT: PERMISSION DENIED");
    }
}

}  // namespace
}  // namespace rigbook::testing
