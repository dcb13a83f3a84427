// Project files on disk: names matched without regard to case, saves through a temporary file.
#include "storage/disk.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <fstream>
#include <iterator>

namespace rigbook {

namespace fs = std::filesystem;

namespace {

constexpr char kBackslash = '\\';
constexpr char kSeparator = '/';
constexpr std::string_view kTemporaryMark = ".XXXXXX";

constexpr std::string_view kDirectoryNotFound = "DIRECTORY NOT FOUND: ";
constexpr std::string_view kCannotList = "CANNOT LIST ";
constexpr std::string_view kAllProjectFiles = "*.DAT";
constexpr std::string_view kCannotWrite = "CANNOT WRITE FILE: ";
constexpr std::string_view kFileNotFound = "FILE NOT FOUND: ";
constexpr std::string_view kCannotRead = "CANNOT READ FILE: ";

char Upper(char c) {
    return static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
}

bool SameAnyCase(std::string_view a, std::string_view b) {
    return a.size() == b.size() &&
           std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) { return Upper(x) == Upper(y); });
}

std::string WithSeparators(std::string_view prefix) {
    std::string text(prefix);
    std::replace(text.begin(), text.end(), kBackslash, kSeparator);
    return text;
}

fs::path DirectoryOf(const fs::path& path) {
    fs::path directory = path.parent_path();
    return directory.empty() ? fs::path(".") : directory;
}

// The permissions a file gets: those of the file it replaces, else those of a newly made file.
mode_t NewFileMode(const fs::path& path) {
    std::error_code error;
    fs::file_status status = fs::status(path, error);
    if (!error && fs::is_regular_file(status)) return static_cast<mode_t>(status.permissions());
    mode_t mask = ::umask(0);
    ::umask(mask);
    return static_cast<mode_t>(0666) & ~mask;
}

// Pushes what was written to the file down to the disk.
bool SyncToDisk(const fs::path& path, int extra_flags) {
    int fd = ::open(path.c_str(), O_RDONLY | extra_flags);
    if (fd < 0) return false;
    bool synced = ::fsync(fd) == 0;
    return ::close(fd) == 0 && synced;
}

}  // namespace

std::string ProjectFileName(std::string_view prefix, std::string_view name) {
    return std::string(prefix) + std::string(name) + std::string(kProjectFileExtension);
}

fs::path ProjectFilePath(std::string_view prefix, std::string_view name) {
    return fs::path(WithSeparators(prefix) + std::string(name) + std::string(kProjectFileExtension));
}

std::optional<fs::path> FindFileAnyCase(const fs::path& path) {
    std::error_code error;
    if (fs::exists(path, error)) return path;
    std::string wanted = path.filename().string();
    std::optional<std::string> found;
    for (fs::directory_iterator it(DirectoryOf(path), error), end; !error && it != end; it.increment(error)) {
        std::string name = it->path().filename().string();
        if (SameAnyCase(name, wanted) && (!found || name < *found)) found = name;
    }
    if (!found) return std::nullopt;
    return path.parent_path() / *found;
}

DiskListingResult ListProjectFiles(std::string_view prefix) {
    std::string pattern = WithSeparators(prefix);
    size_t slash = pattern.rfind(kSeparator);
    fs::path directory = slash == std::string::npos ? fs::path(".") : fs::path(pattern.substr(0, slash + 1));
    std::string start = slash == std::string::npos ? pattern : pattern.substr(slash + 1);

    DiskListingResult result;
    std::error_code error;
    fs::directory_iterator it(directory, error);
    if (error == std::errc::no_such_file_or_directory || error == std::errc::not_a_directory) {
        result.failure = std::string(kDirectoryNotFound) + std::string(prefix);
        return result;
    }
    DiskListing listing;
    for (fs::directory_iterator end; !error && it != end; it.increment(error)) {
        std::string name = it->path().filename().string();
        std::error_code kind_error;
        if (!it->is_regular_file(kind_error) || name.size() < start.size() + kProjectFileExtension.size())
            continue;
        std::string_view view(name);
        if (SameAnyCase(view.substr(0, start.size()), start) &&
            SameAnyCase(view.substr(view.size() - kProjectFileExtension.size()), kProjectFileExtension)) {
            listing.names.push_back(name);
        }
    }
    fs::space_info space{};
    if (!error) space = fs::space(directory, error);
    if (error) {
        result.failure = std::string(kCannotList) + std::string(prefix) + std::string(kAllProjectFiles);
        return result;
    }
    std::sort(listing.names.begin(), listing.names.end());
    listing.free_bytes = space.available;
    result.listing = std::move(listing);
    return result;
}

bool ReplaceFile(const fs::path& path, const std::function<bool(std::ostream&)>& write) {
    fs::path directory = DirectoryOf(path);
    std::string temporary =
        (directory / ("." + path.filename().string())).string() + std::string(kTemporaryMark);
    int fd = ::mkstemp(temporary.data());
    if (fd < 0) return false;
    bool written = ::fchmod(fd, NewFileMode(path)) == 0;
    written = ::close(fd) == 0 && written;
    if (written) {
        std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
        written = out.is_open() && write(out) && out.flush().good();
        out.close();
        written = written && !out.fail();
    }
    written = written && SyncToDisk(temporary, 0);
    std::error_code error;
    if (written) fs::rename(temporary, path, error);
    if (!written || error) {
        fs::remove(temporary, error);
        return false;
    }
    // The rename itself reaches the disk with the directory; a failure here leaves a good file either way.
    SyncToDisk(directory, O_DIRECTORY);
    return true;
}

DiskFailure SaveProjectFile(std::string_view prefix, std::string_view name, const Project& project) {
    fs::path path = ProjectFilePath(prefix, name);
    path = FindFileAnyCase(path).value_or(path);
    bool saved = ReplaceFile(path, [&project](std::ostream& out) { return WriteProjectFile(project, out); });
    if (saved) return std::nullopt;
    return std::string(kCannotWrite) + ProjectFileName(prefix, name);
}

ProjectFileRead LoadProjectFile(std::string_view prefix, std::string_view name, const Project& current) {
    ProjectFileRead read;
    std::optional<fs::path> path = FindFileAnyCase(ProjectFilePath(prefix, name));
    if (!path) {
        read.refusal = std::string(kFileNotFound) + ProjectFileName(prefix, name);
        return read;
    }
    std::error_code error;
    std::ifstream in(*path, std::ios::binary);
    if (!fs::is_regular_file(*path, error) || !in.is_open()) {
        read.refusal = std::string(kCannotRead) + ProjectFileName(prefix, name);
        return read;
    }
    std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (in.bad()) {
        read.refusal = std::string(kCannotRead) + ProjectFileName(prefix, name);
        return read;
    }
    return ReadProjectFileText(text, current);
}

}  // namespace rigbook
