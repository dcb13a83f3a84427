// Where the save screen reads and writes the project files, and what the project held when it was last read
// or saved there, so that rigbook can tell whether closing it now would lose typed work.
#pragma once

#include <filesystem>
#include <string>

#include "model/project.h"

namespace rigbook {

class ProjectFiles {
public:
    // With an empty base the files are where the typed drive and directory say (the current directory when
    // none is typed); with a base, only files under it can be reached.
    explicit ProjectFiles(std::filesystem::path base = {});

    const std::filesystem::path& base() const { return base_; }

    // Takes the project as it stands as saved: after a save or a read, and at start (a new program holds
    // nothing to lose).
    void MarkSaved(const Project& project);
    // Whether the project differs, in anything its file keeps, from what was last read or saved.
    bool HasUnsavedWork(const Project& project) const;

private:
    std::filesystem::path base_;
    std::string saved_text_;
};

}  // namespace rigbook
