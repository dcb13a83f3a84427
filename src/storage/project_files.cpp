// What was last saved is kept as its file text: two projects that would write the same file hold the same
// work, whatever the title, the date or the records above the counts say.
#include "storage/project_files.h"

#include "storage/project_file.h"

namespace rigbook {

ProjectFiles::ProjectFiles(std::filesystem::path base) : base_(std::move(base)) {}

void ProjectFiles::MarkSaved(const Project& project) {
    saved_text_ = ProjectFileText(project);
}

bool ProjectFiles::HasUnsavedWork(const Project& project) const {
    return ProjectFileText(project) != saved_text_;
}

}  // namespace rigbook
