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

    // The drive and directory of the show, as a prefix of its file names: where it was read from (at start or
    // through the save screen) or last saved to. The save screen's "current directory" is this one, so that
    // a show opened from another directory is saved back where it came from. Empty: the current directory.
    const std::string& show_prefix() const { return show_prefix_; }
    void set_show_prefix(std::string prefix) { show_prefix_ = std::move(prefix); }

    // Takes the project as it stands as saved: after a save or a read, and at start (a new program holds
    // nothing to lose).
    void MarkSaved(const Project& project);
    // Whether the project differs, in anything its file keeps, from what was last read or saved.
    bool HasUnsavedWork(const Project& project) const;

private:
    std::filesystem::path base_;
    std::string show_prefix_;
    std::string saved_text_;
};

}  // namespace rigbook
