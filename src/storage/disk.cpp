// Project files on disk: names matched without regard to case, saves through a temporary file.
#include "storage/disk.h"

#include <fcntl.h>
#include <stdio.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <fstream>
#include <iterator>

namespace rigbook {

namespace fs = std::filesystem;

namespace {

constexpr char kBackslash = '\\';
constexpr char kSeparator = '/';
constexpr std::string_view kTemporaryMark = ".XXXXXX";
// More links than this in a row is a loop of links.
constexpr int kMostLinks = 40;

constexpr std::string_view kDirectoryNotFound = "DIRECTORY NOT FOUND: ";
constexpr std::string_view kCannotList = "CANNOT LIST ";
constexpr std::string_view kAllProjectFiles = "*.DAT";
constexpr std::string_view kCannotWrite = "CANNOT WRITE FILE: ";
constexpr std::string_view kFileNotFound = "FILE NOT FOUND: ";
constexpr std::string_view kCannotRead = "CANNOT READ FILE: ";
constexpr std::string_view kOutsideBase = "NOT IN THE PROJECT DIRECTORY: ";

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
bool SyncToDisk(const fs::path& path, int extra_flags, FileCalls& calls) {
    int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | extra_flags);
    if (fd < 0) return false;
    bool synced = calls.Sync(fd) == 0;
    return ::close(fd) == 0 && synced;
}

// The file a chain of symbolic links ends at (the path itself when it is no link), or nothing for a loop.
std::optional<fs::path> FinalTarget(fs::path path) {
    for (int hop = 0; hop <= kMostLinks; ++hop) {
        std::error_code error;
        if (!fs::is_symlink(fs::symlink_status(path, error))) return path;
        fs::path target = fs::read_symlink(path, error);
        if (error) return std::nullopt;
        path = target.is_absolute() ? target : path.parent_path() / target;
    }
    return std::nullopt;
}

// Writes the file text into a new temporary file beside `path` and pushes it to the disk. Its name, or
// nothing (and no temporary file left) when any step failed.
std::optional<std::string> WriteTemporary(const fs::path& path,
                                          const std::function<bool(std::ostream&)>& write, mode_t mode,
                                          FileCalls& calls) {
    std::string temporary =
        (DirectoryOf(path) / ("." + path.filename().string())).string() + std::string(kTemporaryMark);
    int fd = calls.MakeTemporary(temporary.data());
    if (fd < 0) return std::nullopt;
    bool written = ::fchmod(fd, mode) == 0;
    written = ::close(fd) == 0 && written;
    if (written) {
        std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
        written = out.is_open() && write(out) && out.flush().good();
        out.close();
        written = written && !out.fail();
    }
    written = written && SyncToDisk(temporary, 0, calls);
    if (!written) {
        std::error_code error;
        fs::remove(temporary, error);
        return std::nullopt;
    }
    return temporary;
}

// Where hard links cannot be made (FAT, some network disks), a new file is renamed to its name instead.
bool LinksUnsupported(int error) {
    return error == EPERM || error == EOPNOTSUPP || error == ENOSYS;
}

std::string Outside(std::string_view what) {
    return std::string(kOutsideBase) + std::string(what);
}

}  // namespace

int FileCalls::MakeTemporary(char* pattern) {
    return ::mkostemp(pattern, O_CLOEXEC);
}

int FileCalls::Sync(int descriptor) {
    return ::fsync(descriptor);
}

int FileCalls::Rename(const char* from, const char* to) {
    return ::rename(from, to);
}

int FileCalls::Link(const char* from, const char* to) {
    return ::link(from, to);
}

FileCalls& SystemFileCalls() {
    static FileCalls calls;
    return calls;
}

std::string ProjectFileName(std::string_view prefix, std::string_view name) {
    return std::string(prefix) + std::string(name) + std::string(kProjectFileExtension);
}

fs::path ProjectFilePath(std::string_view prefix, std::string_view name) {
    return fs::path(WithSeparators(prefix) + std::string(name) + std::string(kProjectFileExtension));
}

std::optional<fs::path> UnderBase(const fs::path& base, const fs::path& path) {
    if (base.empty()) return path;
    fs::path placed = (base / path.relative_path()).lexically_normal();
    fs::path inside = placed.lexically_relative(base.lexically_normal());
    if (inside.empty() || *inside.begin() == "..") return std::nullopt;
    return placed;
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

DiskListingResult ListProjectFiles(std::string_view prefix, const fs::path& base) {
    std::string pattern = WithSeparators(prefix);
    size_t slash = pattern.rfind(kSeparator);
    fs::path typed_directory =
        slash == std::string::npos ? fs::path(".") : fs::path(pattern.substr(0, slash + 1));
    std::string start = slash == std::string::npos ? pattern : pattern.substr(slash + 1);

    DiskListingResult result;
    std::optional<fs::path> directory = UnderBase(base, typed_directory);
    if (!directory) {
        result.failure = Outside(prefix);
        return result;
    }
    std::error_code error;
    fs::directory_iterator it(*directory, error);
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
    if (!error) space = fs::space(*directory, error);
    if (error) {
        result.failure = std::string(kCannotList) + std::string(prefix) + std::string(kAllProjectFiles);
        return result;
    }
    std::sort(listing.names.begin(), listing.names.end());
    listing.free_bytes = space.available;
    result.listing = std::move(listing);
    return result;
}

bool ReplaceFile(const fs::path& path, const std::function<bool(std::ostream&)>& write, FileCalls& calls) {
    std::optional<fs::path> target = FinalTarget(path);
    if (!target) return false;
    std::optional<std::string> temporary = WriteTemporary(*target, write, NewFileMode(*target), calls);
    if (!temporary) return false;
    if (calls.Rename(temporary->c_str(), target->c_str()) != 0) {
        std::error_code error;
        fs::remove(*temporary, error);
        return false;
    }
    // The rename itself reaches the disk with the directory; a failure here leaves a good file either way.
    SyncToDisk(DirectoryOf(*target), O_DIRECTORY, calls);
    return true;
}

FileCreation CreateFile(const fs::path& path, const std::function<bool(std::ostream&)>& write,
                        FileCalls& calls) {
    std::error_code error;
    if (fs::exists(fs::symlink_status(path, error))) return FileCreation::kNameTaken;
    std::optional<std::string> temporary = WriteTemporary(path, write, NewFileMode(path), calls);
    if (!temporary) return FileCreation::kFailed;
    // A link fails on a name that is taken, where a rename would replace the file.
    int linked = calls.Link(temporary->c_str(), path.c_str());
    int link_error = linked == 0 ? 0 : errno;
    if (linked != 0 && LinksUnsupported(link_error) && !fs::exists(fs::symlink_status(path, error))) {
        linked = calls.Rename(temporary->c_str(), path.c_str());
        link_error = linked == 0 ? 0 : errno;
    }
    fs::remove(*temporary, error);
    if (linked != 0) return link_error == EEXIST ? FileCreation::kNameTaken : FileCreation::kFailed;
    SyncToDisk(DirectoryOf(path), O_DIRECTORY, calls);
    return FileCreation::kCreated;
}

DiskFailure SaveProjectFile(std::string_view prefix, std::string_view name, const Project& project,
                            const fs::path& base) {
    std::optional<fs::path> path = UnderBase(base, ProjectFilePath(prefix, name));
    if (!path) return Outside(ProjectFileName(prefix, name));
    fs::path found = FindFileAnyCase(*path).value_or(*path);
    bool saved = ReplaceFile(found, [&project](std::ostream& out) { return WriteProjectFile(project, out); });
    if (saved) return std::nullopt;
    return std::string(kCannotWrite) + ProjectFileName(prefix, name);
}

ProjectFileRead LoadProjectFile(std::string_view prefix, std::string_view name, const Project& current,
                                const fs::path& base) {
    ProjectFileRead read;
    std::optional<fs::path> placed = UnderBase(base, ProjectFilePath(prefix, name));
    if (!placed) {
        read.refusal = Outside(ProjectFileName(prefix, name));
        return read;
    }
    std::optional<fs::path> path = FindFileAnyCase(*placed);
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
