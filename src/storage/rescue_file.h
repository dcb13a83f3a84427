// The rescue file: when the terminal goes away (the window closed, a kill) with unsaved work in memory, the
// project is written to RESCUE.DAT in the directory rigbook was started in, or to RESCUE1.DAT ... RESCUE9.DAT
// when that name is taken, never over an earlier rescue. It is an ordinary project file; the next start
// tells on the main menu where it is.
#pragma once

#include <filesystem>
#include <optional>
#include <string>

#include "model/project.h"
#include "storage/disk.h"

namespace rigbook {

// How many rescue names there are: RESCUE.DAT, then RESCUE1.DAT to RESCUE9.DAT.
inline constexpr int kRescueNames = 10;

// The rescue name of that number: 0 gives RESCUE.DAT, 1 to 9 RESCUE1.DAT to RESCUE9.DAT.
std::string RescueFileName(int number);

// The first rescue name that no file in the directory has (case aside), or nothing when all are taken.
std::optional<std::string> FreeRescueFileName(const std::filesystem::path& directory);

struct RescueResult {
    std::string name;     // the file written; empty when none was
    std::string failure;  // why none was, in the program's own capitals
};

// Writes the project to the first free rescue name, atomically like a save and never over an existing file.
RescueResult WriteRescueFile(const std::filesystem::path& directory, const Project& project,
                             FileCalls& calls = SystemFileCalls());

// The notice for the main menu at start, "UNSAVED WORK WAS RESCUED TO " and the name of the newest rescue
// file in the directory; empty when there is none.
std::string RescueNotice(const std::filesystem::path& directory);

}  // namespace rigbook
