// Project files named on the command line.
#include "commands/project_argument.h"

#include <algorithm>
#include <cctype>

#include "storage/disk.h"

namespace rigbook {

namespace {

constexpr char kSeparator = '/';

bool EndsWithExtension(std::string_view name) {
    if (name.size() < kProjectFileExtension.size()) return false;
    std::string_view end = name.substr(name.size() - kProjectFileExtension.size());
    return std::equal(end.begin(), end.end(), kProjectFileExtension.begin(), [](char a, char b) {
        return std::toupper(static_cast<unsigned char>(a)) == std::toupper(static_cast<unsigned char>(b));
    });
}

}  // namespace

ShowFileName SplitShowFileName(std::string_view argument) {
    size_t slash = argument.rfind(kSeparator);
    size_t name_start = slash == std::string_view::npos ? 0 : slash + 1;
    std::string_view name = argument.substr(name_start);
    if (EndsWithExtension(name)) name.remove_suffix(kProjectFileExtension.size());
    return {std::string(argument.substr(0, name_start)), std::string(name)};
}

std::optional<std::filesystem::path> ShowFilePath(std::string_view argument) {
    ShowFileName file = SplitShowFileName(argument);
    return FindFileAnyCase(ProjectFilePath(file.prefix, file.name));
}

ProjectFileRead ReadProjectArgument(std::string_view argument, const Project& current) {
    ShowFileName file = SplitShowFileName(argument);
    return LoadProjectFile(file.prefix, file.name, current);
}

}  // namespace rigbook
