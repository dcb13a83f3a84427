// Reading a project file named by its path.
#include "commands/show_file.h"

#include <algorithm>
#include <cctype>

#include "storage/disk.h"

namespace rigbook {

namespace {

// Reads a project file named by its path, cutting off the extension in whatever case it was typed
// and passing the rest, directory included, to LoadProjectFile. The test uppercases only the
// path's side, so kProjectFileExtension has to be in capitals.
bool EndsWithExtension(std::string_view path) {
    if (path.size() < kProjectFileExtension.size()) return false;
    std::string_view end = path.substr(path.size() - kProjectFileExtension.size());
    return std::equal(end.begin(), end.end(), kProjectFileExtension.begin(), [](char a, char b) {
        // The cast keeps toupper defined for bytes above 127 where char is signed.
        return std::toupper(static_cast<unsigned char>(a)) == static_cast<unsigned char>(b);
    });
}

}  // namespace

ProjectFileRead ReadShowFile(std::string_view path, const Project& current) {
    std::string_view name = path;
    if (EndsWithExtension(name)) name.remove_suffix(kProjectFileExtension.size());
    return LoadProjectFile("", name, current);
}

}  // namespace rigbook
