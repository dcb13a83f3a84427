// The rescue file: when the terminal goes away (the window closed, a kill) with unsaved work in memory, the
// project is written to RESCUE.DAT, or to RESCUE1.DAT ... RESCUE9.DAT when that name is taken, never over an
// earlier rescue. It goes to the directory rigbook was started in; where that cannot take it (a full or
// read-only disk), to rigbook's folder of the user's state directory, and last to a private folder under the
// system's temporary directory. It is an ordinary project file; the next start tells on the main menu where
// it is.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "model/project.h"
#include "storage/disk.h"

namespace rigbook {

// How many rescue names there are: RESCUE.DAT, then RESCUE1.DAT to RESCUE9.DAT.
inline constexpr int kRescueNames = 10;

// The rescue name of that number: 0 gives RESCUE.DAT, 1 to 9 RESCUE1.DAT to RESCUE9.DAT.
std::string RescueFileName(int number);

// The first rescue name that no file in the directory has (case aside), or nothing when all are taken.
std::optional<std::string> FreeRescueFileName(const std::filesystem::path& directory);

// Where a rescue may go, in the order they are tried: the start directory; $XDG_STATE_HOME/rigbook (or
// ~/.local/state/rigbook); rigbook-UID under the system's temporary directory.
std::vector<std::filesystem::path> RescueDirectories(const std::filesystem::path& start_directory);

struct RescueResult {
    std::string name;            // the file written; empty when none was
    std::filesystem::path path;  // its whole path
    std::string failure;         // why none was, in the program's own capitals
};

// Writes the project to the first free rescue name of the directory, atomically like a save and never over
// an existing file.
RescueResult WriteRescueFile(const std::filesystem::path& directory, const Project& project,
                             FileCalls& calls = SystemFileCalls());

// Writes the rescue to the first of the directories that takes it. The folders after the first are made
// when missing, for the user alone (mode 0700, the file 0600); one that another user owns, or that is a
// link, is passed over. The failure, when none took it, names each directory's reason.
RescueResult RescueProject(const std::vector<std::filesystem::path>& directories, const Project& project,
                           FileCalls& calls = SystemFileCalls());

// The notice for the main menu at start, "UNSAVED WORK WAS RESCUED TO " and the newest rescue file of the
// directories: its name when it lies in the first, else its whole path; empty when there is none.
std::string RescueNotice(const std::vector<std::filesystem::path>& directories);

}  // namespace rigbook
