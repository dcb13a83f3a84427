// The data save and retrieve screen, as a loop of steps; every disk failure while it runs leads back to its
// first question with "DISK ERROR TRY AGAIN" and the reason above it.
#include "storage/save_screen.h"

#include <algorithm>
#include <array>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "storage/disk.h"
#include "storage/project_files.h"
#include "ui/banner.h"
#include "ui/screen_labels.h"

namespace rigbook {

namespace {

constexpr std::string_view kTitle = "DATA SAVE OR PLAY BACK";
constexpr int kTitleRow = 2;
constexpr int kTitleColumn = 30;

constexpr std::string_view kDiskInDrive = "IS THERE A DISK IN THE DRIVE?";
constexpr std::string_view kDataHere = "IS THE DATA IN THE CURRENT DIRECTORY AND CURRENT DRIVE?";
constexpr std::string_view kSourceDirectory = "ENTER SOURCE DRIVE AND SUBDIRECTORY";
constexpr int kSourceDirectoryLength = 11;

constexpr int kMenuRow = 12;
constexpr std::array<std::string_view, 6> kMenuLines = {
    kTitle,
    "<1> READ FILE FROM DISK",
    "<2> OUTPUT FILE TO DISK",
    "<3> RETURN TO MAIN MENU",
    "TO READ OR WRITE A FILE ENTER ONLY THE EIGHT CHARACTER NAME.",
    "THE COMPUTER WILL PUT IN THE <.DAT> EXTENSION",
};
enum class MenuChoice { kRead = 1, kSave = 2, kReturn = 3 };

constexpr std::string_view kRecordData = "DO YOU WISH TO RECORD THE DATA?";
constexpr std::string_view kSaveHere = "DO YOU WISH TO PUT THE DATA ON THE CURRENT DRIVE AND DIRECTORY?";
constexpr std::string_view kSaveDirectory = "ENTER DRIVE AND DIRECTORY";
constexpr int kSaveDirectoryLength = 12;
constexpr std::string_view kRetrieveData = "DO YOU WISH TO RETREIVE DATA FROM THE DISK?";
constexpr std::string_view kFileName = "FILENAME?";
constexpr int kFileNameLength = 8;

constexpr std::string_view kDiskError = "DISK ERROR TRY AGAIN";
constexpr std::string_view kSavedTo = "SAVED TO ";
constexpr int kReasonRow = 19;
constexpr int kDiskErrorRow = 20;
constexpr size_t kLongestLine = 78;

// The listing puts names in columns of this width, as many to a row as fit, on the rows above the menu; the
// free space takes the row after the names. Names that do not fit give way to "AND " + count + " MORE".
constexpr int kListingColumn = 16;
constexpr int kListingRows = kMenuRow - 2;
constexpr std::string_view kBytesFree = " BYTES FREE";
constexpr std::string_view kAnd = "AND ";
constexpr std::string_view kMore = " MORE";

struct ListingEntry {
    int row;
    int column;
    std::string text;
};

// Places the entries from row 1, a name longer than a column taking as many columns as it needs; nothing
// when they do not fit on the listing's rows.
std::optional<std::vector<ListingEntry>> PlaceEntries(const std::vector<std::string>& texts) {
    std::vector<ListingEntry> entries;
    int row = 1;
    int column = 1;
    for (const std::string& text : texts) {
        std::string shown = text.substr(0, kLongestLine);
        const int length = static_cast<int>(shown.size());
        if (column > 1 && column + length - 1 > Screen::kColumns) {
            ++row;
            column = 1;
        }
        if (row > kListingRows) return std::nullopt;
        entries.push_back({row, column, std::move(shown)});
        column += (length / kListingColumn + 1) * kListingColumn;
        if (column > Screen::kColumns) {
            ++row;
            column = 1;
        }
    }
    return entries;
}

// All the names when they fit; else as many as fit before the count of the rest.
std::vector<ListingEntry> ListingEntries(const std::vector<std::string>& names) {
    if (std::optional<std::vector<ListingEntry>> all = PlaceEntries(names)) return *all;
    // No more entries than columns on the rows, one of them the count.
    const size_t most = static_cast<size_t>(kListingRows * (Screen::kColumns / kListingColumn)) - 1;
    for (size_t shown = std::min(names.size() - 1, most);; --shown) {
        std::vector<std::string> texts(names.begin(), names.begin() + static_cast<std::ptrdiff_t>(shown));
        texts.push_back(std::string(kAnd) + std::to_string(names.size() - shown) + std::string(kMore));
        if (std::optional<std::vector<ListingEntry>> some = PlaceEntries(texts)) return *some;
    }
}

void ShowListing(Screen& screen, const DiskListing& listing) {
    int free_space_row = 1;
    for (const ListingEntry& entry : ListingEntries(listing.names)) {
        screen.PrintAt(entry.row, entry.column, entry.text);
        free_space_row = entry.row + 1;
    }
    screen.PrintAt(free_space_row, 1, " " + std::to_string(listing.free_bytes) + std::string(kBytesFree));
    screen.LineEnd();
}

class SaveScreen {
public:
    explicit SaveScreen(Session& session)
        : session_(session), files_(session.files != nullptr ? *session.files : unrecorded_) {}

    std::string Run() {
        Step step = Step::kClear;
        while (step != Step::kDone) step = Perform(step);
        return notice_;
    }

private:
    enum class Step {
        kClear,
        kTitle,
        kDiskInDrive,
        kDataHere,
        kSourceDirectory,
        kListing,
        kMenu,
        kRecordData,
        kSaveHere,
        kSaveDirectory,
        kSave,
        kRetrieveData,
        kRead,
        kDiskError,
        kDone,
    };

    Step Perform(Step step) {
        switch (step) {
            case Step::kClear: screen().Clear(); return Step::kTitle;
            case Step::kTitle: return ShowTitle();
            case Step::kDiskInDrive: return YesNo(kDiskInDrive, Step::kDataHere, Step::kDone);
            case Step::kDataHere:
                prefix_.clear();
                return YesNo(kDataHere, Step::kListing, Step::kSourceDirectory);
            case Step::kSourceDirectory:
                prefix_ = AskDirectory(kSourceDirectory, kSourceDirectoryLength);
                return Step::kListing;
            case Step::kListing: return ListFiles();
            case Step::kMenu: return AskMenuChoice();
            case Step::kRecordData: return YesNo(kRecordData, Step::kSaveHere, Step::kMenu);
            case Step::kSaveHere: return YesNo(kSaveHere, Step::kSave, Step::kSaveDirectory);
            case Step::kSaveDirectory:
                prefix_ = AskDirectory(kSaveDirectory, kSaveDirectoryLength);
                return Step::kSave;
            case Step::kSave: return Save();
            case Step::kRetrieveData: return YesNo(kRetrieveData, Step::kRead, Step::kMenu);
            case Step::kRead: return Read();
            case Step::kDiskError: return ShowDiskError();
            case Step::kDone: return Step::kDone;
        }
        return Step::kDone;
    }

    Screen& screen() { return session_.screen(); }

    Step ShowTitle() {
        ShowBanner(screen());
        screen().PrintAt(kTitleRow, kTitleColumn, kTitle);
        screen().LineEnd();
        return Step::kDiskInDrive;
    }

    // Row 21 is cleared first, so that no part of a longer earlier question stays behind this one.
    Step YesNo(std::string_view question, Step yes, Step no) {
        screen().ClearRow(Input::kQuestionRow);
        return session_.input.AskYesNo(question) ? yes : no;
    }

    Step ListFiles() {
        screen().Clear();
        DiskListingResult result = ListProjectFiles(Prefix(), files_.base());
        if (!result.listing) return Fail(result.failure);
        ShowListing(screen(), *result.listing);
        return Step::kMenu;
    }

    // The menu overwrites whatever of a long listing stands on its rows, up to their last column: a
    // listing line can reach column 80, past the 78 blanks that clear a row elsewhere.
    Step AskMenuChoice() {
        const std::string whole_row(Screen::kColumns, ' ');
        int row = kMenuRow;
        for (std::string_view line : kMenuLines) {
            screen().PrintAt(row, 1, whole_row);
            screen().PrintAt(row++, 1, line);
        }
        screen().LineEnd();
        if (session_.input.AskNumber(ScreenLabels::kYourChoice, static_cast<int>(MenuChoice::kRead),
                                     static_cast<int>(MenuChoice::kReturn)) != NavigationKey::kNone) {
            return Step::kDone;
        }
        switch (static_cast<MenuChoice>(session_.input.answer().integer)) {
            case MenuChoice::kRead: return Step::kRetrieveData;
            case MenuChoice::kSave: return Step::kRecordData;
            case MenuChoice::kReturn: return Step::kDone;
        }
        return Step::kDone;
    }

    std::string AskFileName() { return session_.input.AskText(kFileName, kFileNameLength); }

    // A drive and directory; an empty answer means the show's own directory, not a directory named "0".
    std::string AskDirectory(std::string_view question, int length) {
        const std::string& answer = session_.input.AskText(question, length);
        return session_.input.answer().empty ? std::string() : answer;
    }

    // The prefix of the file names: the one typed, else the directory of the show (where it was read from
    // or last saved to), which is the current directory until a show is read or saved elsewhere.
    std::string Prefix() const { return prefix_.empty() ? files_.show_prefix() : prefix_; }

    Step Save() {
        const std::string prefix = Prefix();
        std::filesystem::path written;
        DiskFailure failure =
            SaveProjectFile(prefix, AskFileName(), session_.project, files_.base(), &written);
        if (failure) return Fail(*failure);
        files_.MarkSaved(session_.project);
        files_.set_show_prefix(prefix);
        notice_ = std::string(kSavedTo) + written.string();
        return Step::kDone;
    }

    // The project in memory is replaced only by a file that was read and checked whole.
    Step Read() {
        const std::string prefix = Prefix();
        ProjectFileRead read = LoadProjectFile(prefix, AskFileName(), session_.project, files_.base());
        if (!read.project) return Fail(read.refusal);
        session_.project = std::move(*read.project);
        files_.MarkSaved(session_.project);
        files_.set_show_prefix(prefix);
        return Step::kDone;
    }

    Step Fail(std::string reason) {
        failure_ = std::move(reason);
        return Step::kDiskError;
    }

    Step ShowDiskError() {
        screen().ClearRow(kReasonRow);
        screen().ClearRow(kDiskErrorRow);
        screen().PrintAt(kReasonRow, 1, std::string_view(failure_).substr(0, kLongestLine));
        screen().PrintAt(kDiskErrorRow, 1, kDiskError);
        screen().LineEnd();
        return Step::kTitle;
    }

    Session& session_;
    // Stands in when the session keeps no record of the project files.
    ProjectFiles unrecorded_;
    ProjectFiles& files_;
    // Put unchanged in front of every file name; set afresh at every visit.
    std::string prefix_;
    std::string failure_;
    std::string notice_;
};

}  // namespace

std::string RunSaveScreen(Session& session) {
    return SaveScreen(session).Run();
}

}  // namespace rigbook
