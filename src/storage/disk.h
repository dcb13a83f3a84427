// The project files on disk: the listing of the .DAT names with the free space, a save that never destroys
// the file it replaces, and a read that takes the whole file before anything in memory changes.
#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <iosfwd>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "model/project.h"
#include "platform/system_reason.h"
#include "storage/project_file.h"

namespace rigbook {

inline constexpr std::string_view kProjectFileExtension = ".DAT";

// Why a disk operation failed, in the program's own capitals; nothing when it worked.
using DiskFailure = std::optional<std::string>;

// Whether two names are the same, letter case aside: how project files are matched.
bool SameAnyCase(std::string_view a, std::string_view b);

// The name as the user typed it: the prefix, the name and ".DAT" joined unchanged.
std::string ProjectFileName(std::string_view prefix, std::string_view name);

// The path of that name: a backslash in the prefix stands for the directory separator.
std::filesystem::path ProjectFilePath(std::string_view prefix, std::string_view name);

// A path as the save screen may use it. Without a base directory, the path itself. Under a base, the path
// is taken from the base (a leading separator starts there), and a path that ".." would carry out of the
// base gives nothing: no typed name can reach a file outside it.
std::optional<std::filesystem::path> UnderBase(const std::filesystem::path& base,
                                               const std::filesystem::path& path);

// An existing file of that path, its name matched without regard to case (SHOW.DAT finds show.dat). An
// exact match comes first, then a name whose part before the extension is exact (hamlet.DAT finds
// hamlet.dat before HAMLET.DAT), then the first in a sorted listing.
std::optional<std::filesystem::path> FindFileAnyCase(const std::filesystem::path& path);

struct DiskListing {
    std::vector<std::string> names;  // sorted; the names that match prefix + "*.DAT", case aside
    std::uintmax_t free_bytes = 0;
};

struct DiskListingResult {
    std::optional<DiskListing> listing;
    std::string failure;
};

// Lists the files that match the prefix followed by "*.DAT" (under the base directory, when one is given),
// with the free space of their disk. A directory without a .DAT file gives an empty list.
DiskListingResult ListProjectFiles(std::string_view prefix, const std::filesystem::path& base = {});

// The calls that writing a file makes on the file system, so that a test can have any one of them fail as a
// read-only directory or a failing disk would, whoever runs the test. Each answers as the system call of
// its name does (0 or a descriptor, else -1 with errno set).
class FileCalls {
public:
    virtual ~FileCalls() = default;
    virtual int MakeTemporary(char* pattern);
    virtual int Sync(int descriptor);
    virtual int Rename(const char* from, const char* to);
    virtual int Link(const char* from, const char* to);
};

// The calls as the system makes them.
FileCalls& SystemFileCalls();

// How a write ended: true when it worked, else the system's reason (an errno value).
struct WriteResult {
    int error = 0;
    explicit operator bool() const { return error == 0; }
};

// Writes a file through a temporary file in the same directory, flushed to the disk and renamed over the
// old file only when `write` has put every record into it and the stream is still good; on any failure
// the temporary file is removed, the old file stays as it was, and the answer holds the reason. A symbolic
// link is followed: the file it names is replaced, and the link stays.
WriteResult ReplaceFile(const std::filesystem::path& path, const std::function<bool(std::ostream&)>& write,
                        FileCalls& calls = SystemFileCalls());

// The file that keeps what a project file held before a command replaced it: the same name with the
// extension ".BAK" (".bak" beside a file whose extension is in small letters).
std::filesystem::path BackupPath(const std::filesystem::path& path);

// Replaces a file as ReplaceFile does, after keeping what it holds (when it is there) in the backup file,
// which is itself replaced the same way. When the backup cannot be written the file is not touched; either
// way no file is ever left half written, and the answer holds the reason of a failure.
WriteResult ReplaceFileKeepingBackup(const std::filesystem::path& path, const std::filesystem::path& backup,
                                     const std::function<bool(std::ostream&)>& write,
                                     FileCalls& calls = SystemFileCalls());

enum class FileCreation { kCreated, kNameTaken, kFailed };

// Writes a new file in the same way, but never over an existing one, not even one made while it was being
// written: kNameTaken when a file of that name is there.
FileCreation CreateFile(const std::filesystem::path& path, const std::function<bool(std::ostream&)>& write,
                        FileCalls& calls = SystemFileCalls());

// Saves the project as prefix + name + ".DAT", replacing a file of that name (case aside); `written`, when
// given, gets the path of the file written.
DiskFailure SaveProjectFile(std::string_view prefix, std::string_view name, const Project& project,
                            const std::filesystem::path& base = {}, std::filesystem::path* written = nullptr);

// Reads the file at the path (case aside, as FindFileAnyCase) whole, then reads it over a copy of the current
// project; a refusal names the file as shown_name. A directory, or a file that cannot be opened or read,
// is refused with the system's reason ("CANNOT READ FILE X.DAT: PERMISSION DENIED").
ProjectFileRead ReadProjectFileAt(const std::filesystem::path& path, std::string_view shown_name,
                                  const Project& current);

// Reads prefix + name + ".DAT" (case aside) whole, then reads it over a copy of the current project.
ProjectFileRead LoadProjectFile(std::string_view prefix, std::string_view name, const Project& current,
                                const std::filesystem::path& base = {});

}  // namespace rigbook
