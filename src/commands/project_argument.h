// The project file named on the command line, read as the data save and retrieve screen reads one: the
// whole file first, refused with the screen's own reason, nothing in memory changed by a refused file.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "model/project.h"
#include "storage/project_file.h"

namespace rigbook {

// A file argument as the save screen's two answers: the directory in front (with its closing slash, empty
// for the current directory) and the name without its ".DAT" extension, whatever its case.
struct ShowFileName {
    std::string prefix;
    std::string name;
    bool operator==(const ShowFileName&) const = default;
};

ShowFileName SplitShowFileName(std::string_view argument);

// The path an argument names: as typed when it ends in ".DAT" in any case (so that an exact name wins over
// one that matches case aside), else with ".DAT" added.
std::filesystem::path ShowFileArgumentPath(std::string_view argument);

// The file an argument names on disk, when there is one.
std::optional<std::filesystem::path> ShowFilePath(std::string_view argument);

// Whether writing to `output` could hide or replace the project file the argument names: the same file, or
// a name the file lookup would match to it (the same name case aside, with or without ".DAT").
bool WouldNameProject(const std::filesystem::path& output, std::string_view project_argument);

// Reads the file an argument names over the current project. The name may be given with its ".DAT" (in
// any case) or without it, as at the screen's "FILENAME?"; the name is matched without regard to case.
ProjectFileRead ReadProjectArgument(std::string_view argument, const Project& current);

}  // namespace rigbook
