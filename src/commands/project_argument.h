// The project file named on a command line, read as the data save screen reads one: the name with or
// without its ".DAT", matched without regard to case, read whole over a new project before anything is used.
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
struct ProjectFileArgument {
    std::string prefix;
    std::string name;
    bool operator==(const ProjectFileArgument&) const = default;
};

ProjectFileArgument SplitProjectFileArgument(std::string_view argument);

// The file an argument names on disk, when there is one.
std::optional<std::filesystem::path> ProjectFileArgumentPath(std::string_view argument);

// Reads the file an argument names over `current`; its refusal says why a file was not taken.
ProjectFileRead ReadProjectFileArgument(std::string_view argument, const Project& current);

}  // namespace rigbook
