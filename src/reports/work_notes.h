// The work notes: what changed from one version of a show to the next, as the electricians work from it
// during technical rehearsals. The venue first, one line per changed field; then the units position by
// position in hanging order, one line each (added, removed, moved, and each other changed field); then the
// counts. Laid out in the house style of the print-outs, with the standard heading.
#pragma once

#include <string>
#include <string_view>

#include "model/changes.h"
#include "model/project.h"

namespace rigbook {

enum class NotesLayout {
    kPrinted,  // a printer job: CR LF, a new page and heading after 50 lines, a form feed at the end
    kPlain,    // plain text lines for a terminal or version control: LF, one heading, no form feed
};

// The notes of the changes from the old project to the new one. The heading carries the title "CHANGES
// FROM old_name TO new_name" with the new project's date and project title.
std::string WorkNotes(const Project& old_project, const Project& new_project, const ProjectChanges& changes,
                      std::string_view old_name, std::string_view new_name, NotesLayout layout);

}  // namespace rigbook
