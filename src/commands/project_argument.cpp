// Project files named on the command line.
#include "commands/project_argument.h"

#include "storage/disk.h"

namespace rigbook {

namespace {

// Works out which project file a command-line argument means, and reads it. The argument is split
// into directory and bare name and made into a path with the extension, which is then looked up on
// disk or read over the current project. The same path rules serve to tell whether an output file
// would collide with the project file.
constexpr char kSeparator = '/';

bool EndsWithExtension(std::string_view name) {
    if (name.size() < kProjectFileExtension.size()) return false;
    return SameAnyCase(name.substr(name.size() - kProjectFileExtension.size()), kProjectFileExtension);
}

}  // namespace

ShowFileName SplitShowFileName(std::string_view argument) {
    size_t slash = argument.rfind(kSeparator);
    // The slash stays with the prefix: in "a/b.dat" it is at index 1, so the name starts at 2 and
    // the parts are "a/" and "b". Without a slash the prefix is empty.
    size_t name_start = slash == std::string_view::npos ? 0 : slash + 1;
    std::string_view name = argument.substr(name_start);
    if (EndsWithExtension(name)) name.remove_suffix(kProjectFileExtension.size());
    return {std::string(argument.substr(0, name_start)), std::string(name)};
}

std::filesystem::path ShowFileArgumentPath(std::string_view argument) {
    ShowFileName file = SplitShowFileName(argument);
    if (EndsWithExtension(argument) && file.name.size() + kProjectFileExtension.size() <= argument.size())
        return std::filesystem::path(std::string(argument));
    return ProjectFilePath(file.prefix, file.name);
}

std::optional<std::filesystem::path> ShowFilePath(std::string_view argument) {
    return FindFileAnyCase(ShowFileArgumentPath(argument));
}

bool WouldNameProject(const std::filesystem::path& output, std::string_view project_argument) {
    namespace fs = std::filesystem;
    const std::optional<fs::path> project = ShowFilePath(project_argument);
    if (!project) return false;
    std::error_code error;
    // This catches one file reached by two spellings or through a link. An output that does not
    // exist yet cannot match here and goes on to the comparison of names.
    if (fs::equivalent(output, *project, error) && !error) return true;
    // The name the lookup would give for the output, read as a project argument: when it finds the project
    // file, a later read of the show would find the output instead.
    const fs::path output_argument = ShowFileArgumentPath(output.string());
    // A bare file name has an empty parent path, which cannot be compared as a directory, so "."
    // stands in for it.
    const fs::path directory = output.parent_path().empty() ? fs::path(".") : output.parent_path();
    const fs::path project_directory =
        project->parent_path().empty() ? fs::path(".") : project->parent_path();
    if (!fs::equivalent(directory, project_directory, error) || error) return false;
    const std::string project_name = project->filename().string();
    // For a project HAMLET.DAT, the output "hamlet.dat" matches in the first comparison. The
    // output "hamlet" matches only in the second, once the extension has been added.
    return SameAnyCase(output.filename().string(), project_name) ||
           SameAnyCase(output_argument.filename().string(), project_name);
}

ProjectFileRead ReadProjectArgument(std::string_view argument, const Project& current) {
    const std::filesystem::path path = ShowFileArgumentPath(argument);
    return ReadProjectFileAt(path, path.string(), current);
}

}  // namespace rigbook
