// The project file named on the command line, read as the data save and retrieve screen reads one: the
// whole file first, refused with the screen's own reason, nothing in memory changed by a refused file.
#pragma once

#include <string_view>

#include "model/project.h"
#include "storage/project_file.h"

namespace rigbook {

// Reads the file at a path over the current project. The name may be given with its ".DAT" (in any
// case) or without it, as at the screen's "FILENAME?"; the name is matched without regard to case.
ProjectFileRead ReadShowFile(std::string_view path, const Project& current);

}  // namespace rigbook
