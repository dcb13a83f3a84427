// The data save and retrieve screen through the scripted session: listing, menu, saves and reads, the
// prefix rules, and the disk error with its restart.
#include "storage/save_screen.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <regex>

#include "commands/project_argument.h"
#include "fixtures/project_fixtures.h"
#include "storage/project_file.h"
#include "storage/project_files.h"
#include "support/disk_fixtures.h"
#include "support/scripted_session.h"

namespace rigbook::testing {
namespace {

namespace fs = std::filesystem;

// Several questions end in this same prompt, so the tests tell them apart by a count from 0. In a
// plain visit 0 is the disk question and 1 the directory question. A read then asks one more (2),
// so the restart after a failed read is 3. A save asks two more (2 and 3), so its restart is 4.
constexpr const char* kYesNo = "YES OR NO? [1 or 0]?";
constexpr const char* kFileName = "FILENAME?";

// Rows 12 to 25 of the menu, below a listing.
constexpr const char* kMenuRows = R"(DATA SAVE OR PLAY BACK
<1> READ FILE FROM DISK
<2> OUTPUT FILE TO DISK
<3> RETURN TO MAIN MENU
TO READ OR WRITE A FILE ENTER ONLY THE EIGHT CHARACTER NAME.
THE COMPUTER WILL PUT IN THE <.DAT> EXTENSION





YOUR CHOICE                            ?

1GO ON  2SKIP   3BACK   4       5COPY   6       7ZERO   8       9MENU   10MENU
)";

// Joins the rows from first to the last one, each trimmed and ended by a newline, which is the
// form kMenuRows has. Called with 12 it covers rows 12 to 25, so a stray message left on rows 18
// to 22 would also fail the comparison.
std::string RowsFrom(const Screen& screen, int first) {
    std::string text;
    for (int row = first; row <= Screen::kRows; ++row) text += screen.TrimmedRow(row) + "\n";
    return text;
}

// The files are empty, so a listing goes by name alone: foxtrot.dat counts in spite of its lower
// case, and NOTES.TXT is left out. Names stand in columns of 16 characters, so the sixth one
// starts row 2.
TEST(SaveScreenTest, ListsTheProjectFilesSeveralToALineThenTheFreeSpaceAndTheMenu) {
    ScriptedSession session;
    for (const char* name :
         {"ALPHA.DAT", "BRAVO.DAT", "CHARLIE.DAT", "DELTA.DAT", "ECHO.DAT", "foxtrot.dat", "NOTES.TXT"}) {
        WriteText(name, "");
    }
    session.Script({"7", "Y", "Y"});
    // The script stops at the main menu or at a question with no answer left, and the run is
    // expected to return false there. Each later run starts at the main menu again, which is why
    // every script opens with 7.
    EXPECT_FALSE(session.RunProgram());

    const Screen& first = session.ScreenAt(kYesNo);
    EXPECT_EQ(first.TrimmedRow(2), "                             DATA SAVE OR PLAY BACK");
    EXPECT_EQ(first.TrimmedRow(21), "IS THERE A DISK IN THE DRIVE?");
    EXPECT_EQ(session.ScreenAt(kYesNo, 1).TrimmedRow(21),
              "IS THE DATA IN THE CURRENT DIRECTORY AND CURRENT DRIVE?");

    // Prompt 0 of this text is the main menu, so the first save menu is number 1.
    const Screen& menu = session.ScreenAt("YOUR CHOICE", 1);
    EXPECT_EQ(menu.TrimmedRow(1), "ALPHA.DAT       BRAVO.DAT       CHARLIE.DAT     DELTA.DAT       ECHO.DAT");
    EXPECT_EQ(menu.TrimmedRow(2), "foxtrot.dat");
    EXPECT_TRUE(std::regex_match(menu.TrimmedRow(3), std::regex(" [0-9]+ BYTES FREE"))) << menu.TrimmedRow(3);
    EXPECT_EQ(RowsFrom(menu, 12), kMenuRows);
}

// The names have ten rows of five columns. When they don't all fit, the last column used gives way
// to the count, which includes the name it displaced: with 51 files, 49 are shown and 2 are
// counted. In the last case 49 short names leave one column, too few for the long name, so nothing
// is displaced and the count is 1.
TEST(SaveScreenTest, AListingTooLongForItsRowsEndsWithTheCountOfTheRest) {
    struct Case {
        int files;
        const char* last_name;  // the long name that sorts last, if any
        int names_row;          // the last row of names
        const char* last_row;
    } cases[] = {
        // Five names a row: fifty fill the ten rows above the free space exactly.
        {50, nullptr, 10, "A145.DAT        A146.DAT        A147.DAT        A148.DAT        A149.DAT"},
        {51, nullptr, 10, "A145.DAT        A146.DAT        A147.DAT        A148.DAT        AND 2 MORE"},
        {300, nullptr, 10, "A145.DAT        A146.DAT        A147.DAT        A148.DAT        AND 251 MORE"},
        // A name of 20 characters takes two columns; it moves to the next row when the row has no room left.
        {48, "ZZZZZZZZZZZZZZZZ.DAT", 10,
         "A145.DAT        A146.DAT        A147.DAT        ZZZZZZZZZZZZZZZZ.DAT"},
        {49, "ZZZZZZZZZZZZZZZZ.DAT", 10,
         "A145.DAT        A146.DAT        A147.DAT        A148.DAT        AND 1 MORE"},
    };
    // Each case needs a session of its own with an empty directory. Files left from the case of
    // 300 would otherwise be listed in the case of 48 and spoil its count.
    for (const Case& c : cases) {
        ScriptedSession session;
        // Starting at 100 keeps three digits in every number, up to A399 for 300 files, so the
        // order by name is also the order by number and the last row can be foretold.
        for (int n = 0; n < c.files; ++n) WriteText("A" + std::to_string(100 + n) + ".DAT", "");
        if (c.last_name != nullptr) WriteText(c.last_name, "");
        session.Script({"7", "Y", "Y"});
        EXPECT_FALSE(session.RunProgram());
        const Screen& menu = session.ScreenAt("YOUR CHOICE", 1);
        EXPECT_EQ(menu.TrimmedRow(1),
                  "A100.DAT        A101.DAT        A102.DAT        A103.DAT        A104.DAT")
            << c.files;
        EXPECT_EQ(menu.TrimmedRow(c.names_row), c.last_row) << c.files;
        // The free space has its own row below the names, and the prompt row holds the prompt alone.
        EXPECT_TRUE(std::regex_match(menu.TrimmedRow(c.names_row + 1), std::regex(" [0-9]+ BYTES FREE")))
            << c.files << ": " << menu.TrimmedRow(c.names_row + 1);
        EXPECT_EQ(RowsFrom(menu, 12), kMenuRows) << c.files;
    }
}

TEST(SaveScreenTest, SavesTheProjectAndReturnsToTheMainMenu) {
    ScriptedSession session;
    session.project() = SmallProject();
    // After choice 2 come the yes to recording, the yes to the current directory and then the
    // name, typed without its extension.
    session.Script({"7", "Y", "Y", "2", "Y", "Y", "SHOW"});
    EXPECT_FALSE(session.RunProgram());
    EXPECT_EQ(ReadText("SHOW.DAT"), ProjectFileText(SmallProject()));
    EXPECT_EQ(session.TimesAsked("YOUR CHOICE"), 3);  // main menu, save menu, main menu again
    EXPECT_EQ(session.ScreenAt("YOUR CHOICE", 2).TrimmedRow(3), "                             MAIN MENU");
}

TEST(SaveScreenTest, ReadsAFileInPlaceOfTheProjectKeepingTheTitle) {
    ScriptedSession session;
    WriteText("SHOW.DAT", ProjectFileText(SmallProject()));
    session.project().title = "PROJECT TITLE = HAMLET";
    // A unit count set here must be gone after the read, since the file replaces the project. Only
    // the title is carried over from memory, and the date is expected to be kTestDate.
    session.project().unit_count = 5;
    // The name is typed in lower case and still finds SHOW.DAT.
    session.Script({"7", "Y", "Y", "1", "Y", "show"});
    EXPECT_FALSE(session.RunProgram());
    Project expected = SmallProject();
    expected.title = "PROJECT TITLE = HAMLET";
    expected.date = std::string(kTestDate);
    EXPECT_EQ(session.project(), expected);
    EXPECT_EQ(session.ScreenAt("YOUR CHOICE", 2).TrimmedRow(3), "                             MAIN MENU");
}

// A failed read doesn't go back to the file name prompt but to the first question of the screen,
// with the reason on row 19 above the general error on row 20.
TEST(SaveScreenTest, AMissingFileGivesTheDiskErrorAndTheScreenStartsAgain) {
    ScriptedSession session;
    session.project() = SmallProject();
    session.Script({"7", "Y", "Y", "1", "Y", "NOSUCH", "N"});
    EXPECT_FALSE(session.RunProgram());
    const Screen& again = session.ScreenAt(kYesNo, 3);
    EXPECT_EQ(again.TrimmedRow(2), "                             DATA SAVE OR PLAY BACK");
    EXPECT_EQ(again.TrimmedRow(19), "FILE NOT FOUND: NOSUCH.DAT");
    EXPECT_EQ(again.TrimmedRow(20), "DISK ERROR TRY AGAIN");
    EXPECT_EQ(again.TrimmedRow(21), "IS THERE A DISK IN THE DRIVE?");
    EXPECT_EQ(again.TrimmedRow(12), "DATA SAVE OR PLAY BACK");  // not cleared: the menu still stands
    EXPECT_EQ(session.project(), SmallProject());
    EXPECT_EQ(session.TimesAsked("YOUR CHOICE"), 3);  // the no to the disk question led to the main menu
}

// Two kinds of refusal are tried in one run: a complete file with a value out of range, and a file
// cut off halfway. The project is compared after both, so a reader that filled it in while still
// parsing would fail here.
TEST(SaveScreenTest, ARefusedFileChangesNothingInMemory) {
    ScriptedSession session;
    Project bad = SmallProject();
    bad.units[1].position = 75;
    WriteText("BAD.DAT", ProjectFileText(bad));
    std::string truncated = ProjectFileText(LargestProject());
    WriteText("CUT.DAT", truncated.substr(0, truncated.size() / 2));
    session.project() = SmallProject();
    session.Script({"7", "Y", "Y", "1", "Y", "BAD", "Y", "Y", "1", "Y", "CUT"});
    EXPECT_FALSE(session.RunProgram());
    EXPECT_EQ(session.ScreenAt(kYesNo, 3).TrimmedRow(19), "UNIT 1 HAS POSITION 75");
    EXPECT_EQ(session.ScreenAt(kYesNo, 3).TrimmedRow(20), "DISK ERROR TRY AGAIN");
    // The first retry uses prompts 3, 4 and 5, so the restart after the second refusal is number
    // 6.
    EXPECT_EQ(session.ScreenAt(kYesNo, 6).TrimmedRow(19), "FILE ENDS TOO EARLY");
    EXPECT_EQ(session.project(), SmallProject());
}

TEST(SaveScreenTest, ThePrefixIsPutInFrontOfTheNameWithBackslashesAsSeparators) {
    ScriptedSession session;
    fs::create_directory("SRC");
    fs::create_directory("OUT");
    WriteText("SRC/OLD.DAT", "");
    session.project() = SmallProject();
    std::string text = ProjectFileText(SmallProject());
    // Source directory typed, then saved there ("yes" to the current drive and directory keeps it).
    session.Script({"7", "Y", "N", "SRC\\", "2", "Y", "Y", "A"});
    // Saved into another directory; an empty name is the name "0"; a long name is cut to eight characters.
    session.Script({"7", "Y", "Y", "2", "Y", "N", "OUT\\", ""});
    // The prefix is joined to the name as it stands, with no separator added. PRE therefore
    // becomes part of the file name, and only the typed name is cut: LONGERNAME gives LONGERNA,
    // and the file is PRELONGERNA.DAT.
    session.Script({"7", "Y", "Y", "2", "Y", "N", "OUT\\PRE", "LONGERNAME"});
    EXPECT_FALSE(session.RunProgram());
    // This listing was drawn before A.DAT was saved, so it holds the one file that was in SRC at
    // the start.
    EXPECT_EQ(session.ScreenAt("YOUR CHOICE", 1).TrimmedRow(1), "OLD.DAT");
    EXPECT_EQ(ReadText("SRC/A.DAT"), text);
    EXPECT_EQ(ReadText("OUT/0.DAT"), text);
    EXPECT_EQ(ReadText("OUT/PRELONGERNA.DAT"), text);
}

TEST(SaveScreenTest, TextPromptsRefuseNavigationKeysAndTheMenuKeysLeave) {
    ScriptedSession session;
    // A refused key uses up one answer and the same prompt is asked again, so the empty string
    // answers the directory prompt and SHOW the file name prompt.
    session.Script({"7", "Y", "N", kMenu, "", "2", "Y", "Y", kGoOn, "SHOW"});
    session.Script({"7", "Y", "Y", "2", "N", "3"});
    session.Script({"7", "Y", "Y", kMenu});
    session.Script({"7", "N"});
    EXPECT_FALSE(session.RunProgram());
    EXPECT_EQ(session.ScreenAt("ENTER SOURCE DRIVE AND SUBDIRECTORY", 1).TrimmedRow(22),
              "FUNCTION KEY NOT VALID");
    EXPECT_EQ(session.ScreenAt(kFileName, 1).TrimmedRow(22), "FUNCTION KEY NOT VALID");
    // An empty source directory answer means the current directory, not a directory named "0".
    EXPECT_TRUE(fs::exists("SHOW.DAT"));
    EXPECT_FALSE(fs::exists("0SHOW.DAT"));
    // A no to recording shows the menu again; choice 3, MENU and a no to the disk question each lead to
    // the main menu, which is asked five times in all.
    EXPECT_EQ(session.TimesAsked("YOUR CHOICE"), 5 + 4);
    // The order is main, save, main, save, and then number 4, the save menu shown again after the
    // no to recording.
    EXPECT_EQ(session.ScreenAt("YOUR CHOICE", 4).TrimmedRow(12), "DATA SAVE OR PLAY BACK");
}

// The missing directory fails before any menu is drawn, so the first save menu, number 1, belongs
// to EMPTY. With no names to list, the free space moves up to row 1, and the error text is gone
// from row 19.
TEST(SaveScreenTest, AMissingDirectoryIsADiskErrorAndAnEmptyOneIsListedEmpty) {
    ScriptedSession session;
    fs::create_directory("EMPTY");
    session.Script({"7", "Y", "N", "NOWHERE\\", "Y", "N", "EMPTY\\"});
    EXPECT_FALSE(session.RunProgram());
    const Screen& again = session.ScreenAt(kYesNo, 2);
    EXPECT_EQ(again.TrimmedRow(19), "DIRECTORY NOT FOUND: NOWHERE\\");
    EXPECT_EQ(again.TrimmedRow(20), "DISK ERROR TRY AGAIN");
    const Screen& listed = session.ScreenAt("YOUR CHOICE", 1);
    EXPECT_TRUE(std::regex_match(listed.TrimmedRow(1), std::regex(" [0-9]+ BYTES FREE")))
        << listed.TrimmedRow(1);
    EXPECT_EQ(listed.TrimmedRow(19), "");
}

TEST(SaveScreenTest, ASaveOntoAFullDiskIsADiskErrorAndKeepsTheOldFile) {
    ScriptedSession session;
    std::string old_text = ProjectFileText(SmallProject());
    WriteText("SHOW.DAT", old_text);
    session.project() = LargestProject();
    session.Script({"7", "Y", "Y", "2", "Y", "Y", "SHOW"});
    {
        // The limit lasts only for this block, so it is lifted again before the old file is read
        // back below.
        FullDisk full(4096);
        EXPECT_FALSE(session.RunProgram());
    }
    EXPECT_EQ(session.ScreenAt(kYesNo, 4).TrimmedRow(19), "CANNOT WRITE FILE SHOW.DAT: FILE TOO LARGE");
    EXPECT_EQ(session.ScreenAt(kYesNo, 4).TrimmedRow(20), "DISK ERROR TRY AGAIN");
    EXPECT_EQ(ReadText("SHOW.DAT"), old_text);
}

TEST(SaveScreenTest, ASaveOrAReadIsWhatTheProjectNowHoldsAsSaved) {
    ScriptedSession session;
    ProjectFiles files;
    session.session().files = &files;
    files.MarkSaved(session.project());
    session.project() = SmallProject();
    // Without this check the test would prove little: if the project already counted as saved, the
    // false expected after the save would hold even if the save recorded nothing.
    ASSERT_TRUE(files.HasUnsavedWork(session.project()));
    session.Script({"7", "Y", "Y", "2", "Y", "Y", "SHOW"});
    EXPECT_FALSE(session.RunProgram());
    EXPECT_FALSE(files.HasUnsavedWork(session.project()));

    WriteText("OTHER.DAT", ProjectFileText(LargestProject()));
    session.Script({"7", "Y", "Y", "1", "Y", "OTHER"});
    EXPECT_FALSE(session.RunProgram());
    // Shows that the read took place, so the check below is about the new project and not the one
    // saved before.
    EXPECT_EQ(session.project().unit_count, Project::kUnits);
    EXPECT_FALSE(files.HasUnsavedWork(session.project()));

    // A read that is refused leaves the record as it was.
    session.project().positions[1].name = "CHANGED";
    session.Script({"7", "Y", "Y", "1", "Y", "NOSUCH", "N"});
    EXPECT_FALSE(session.RunProgram());
    EXPECT_TRUE(files.HasUnsavedWork(session.project()));
}

TEST(SaveScreenTest, UnderABaseDirectoryTypedDirectoriesStayInsideIt) {
    ScriptedSession session;
    fs::create_directory("BASE");
    // The process itself stays in the directory above BASE. A save that ignored the base would
    // leave SHOW.DAT there, which the last check rules out.
    ProjectFiles files(fs::absolute("BASE"));
    session.session().files = &files;
    session.project() = SmallProject();
    // ".." is refused as a disk error; a leading separator starts at the base.
    session.Script({"7", "Y", "N", "..\\", "Y", "N", "\\", "2", "Y", "Y", "SHOW"});
    EXPECT_FALSE(session.RunProgram());
    EXPECT_EQ(session.ScreenAt(kYesNo, 2).TrimmedRow(19), "NOT IN THE PROJECT DIRECTORY: ..\\");
    EXPECT_EQ(session.ScreenAt(kYesNo, 2).TrimmedRow(20), "DISK ERROR TRY AGAIN");
    EXPECT_EQ(ReadText("BASE/SHOW.DAT"), ProjectFileText(SmallProject()));
    EXPECT_FALSE(fs::exists("SHOW.DAT"));
}

// With a show prefix set, a yes to the current directory means the show's directory. The file
// starts out holding a new project, so the text check proves it was replaced, and no further
// question is asked before that happens.
TEST(SaveScreenTest, AShowOpenedFromAnotherDirectoryIsSavedBackThereAndTheSaveNamesTheFile) {
    ScriptedSession session;
    fs::create_directory("work");
    WriteText("work/HAMLET.DAT", ProjectFileText(NewProject("12-22-2026")));
    // As `rigbook work/HAMLET.DAT` opens it.
    ProjectFiles files;
    files.set_show_prefix(SplitShowFileName("work/HAMLET.DAT").prefix);
    session.session().files = &files;
    session.project() = SmallProject();
    session.Script({"7", "Y", "Y", "2", "Y", "Y", "HAMLET"});
    EXPECT_FALSE(session.RunProgram());
    EXPECT_EQ(ReadText("work/HAMLET.DAT"), ProjectFileText(SmallProject()));
    EXPECT_FALSE(fs::exists("HAMLET.DAT"));
    EXPECT_EQ(session.ScreenAt("YOUR CHOICE", 2).TrimmedRow(21), "SAVED TO work/HAMLET.DAT");
}

// No prefix is set by hand here: the successful read alone makes other the show's directory. The
// three visits share one ProjectFiles, which has to carry that directory from the read to both
// saves.
TEST(SaveScreenTest, AfterAReadFromAnotherDirectoryTheCurrentDirectoryIsTheShowsOwn) {
    ScriptedSession session;
    fs::create_directory("other");
    WriteText("other/SHOW.DAT", ProjectFileText(SmallProject()));
    ProjectFiles files;
    session.session().files = &files;
    session.Script({"7", "Y", "N", "other\\", "1", "Y", "SHOW"});
    session.Script({"7", "Y", "Y", "2", "Y", "Y", "NEWSHOW"});
    // An empty directory answer is the show's directory too, not one named 0.
    session.Script({"7", "Y", "Y", "2", "Y", "N", "", "THIRD"});
    EXPECT_FALSE(session.RunProgram());
    EXPECT_EQ(ReadText("other/NEWSHOW.DAT"), ProjectFileText(SmallProject()));
    EXPECT_EQ(ReadText("other/THIRD.DAT"), ProjectFileText(SmallProject()));
    EXPECT_FALSE(fs::exists("NEWSHOW.DAT"));
    EXPECT_FALSE(fs::exists("0THIRD.DAT"));
}

}  // namespace
}  // namespace rigbook::testing
