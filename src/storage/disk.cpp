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
constexpr std::string_view kBackupExtension = ".BAK";
constexpr std::string_view kBackupExtensionSmall = ".bak";
// More links than this in a row is a loop of links.
constexpr int kMostLinks = 40;

constexpr std::string_view kDirectoryNotFound = "DIRECTORY NOT FOUND: ";
constexpr std::string_view kCannotList = "CANNOT LIST ";
constexpr std::string_view kAllProjectFiles = "*.DAT";
constexpr std::string_view kCannotWrite = "CANNOT WRITE FILE ";
constexpr std::string_view kFileNotFound = "FILE NOT FOUND: ";
constexpr std::string_view kCannotRead = "CANNOT READ FILE ";
constexpr std::string_view kOutsideBase = "NOT IN THE PROJECT DIRECTORY: ";
constexpr std::string_view kReasonSeparator = ": ";
// A device or a named pipe where a project file was named.
constexpr std::string_view kNotAFile = "NOT A FILE";

char Upper(char c) {
    return static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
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

// The system's reason of the last failed call, or an input/output error where the call left none.
int LastError() {
    return errno != 0 ? errno : EIO;
}

// Writes the file text into a new temporary file beside `path` and pushes it to the disk. Its name, or
// nothing (and no temporary file left) when any step failed, with the system's reason in `failure`.
std::optional<std::string> WriteTemporary(const fs::path& path,
                                          const std::function<bool(std::ostream&)>& write, mode_t mode,
                                          FileCalls& calls, int& failure) {
    std::string temporary =
        (DirectoryOf(path) / ("." + path.filename().string())).string() + std::string(kTemporaryMark);
    errno = 0;
    int fd = calls.MakeTemporary(temporary.data());
    if (fd < 0) {
        failure = LastError();
        return std::nullopt;
    }
    bool written = ::fchmod(fd, mode) == 0;
    written = ::close(fd) == 0 && written;
    if (written) {
        std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
        written = out.is_open() && write(out) && out.flush().good();
        out.close();
        written = written && !out.fail();
    }
    if (written) {
        errno = 0;
        written = SyncToDisk(temporary, 0, calls);
    }
    if (!written) {
        failure = LastError();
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

bool SameAnyCase(std::string_view a, std::string_view b) {
    return a.size() == b.size() &&
           std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) { return Upper(x) == Upper(y); });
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
    const std::string wanted = path.filename().string();
    const std::string wanted_stem = path.stem().string();
    // Of the names that match case aside, one whose name before the extension is exactly the one asked
    // for comes first (hamlet finds hamlet.dat before HAMLET.DAT), then the first in a sorted listing.
    auto rank = [&wanted_stem](const std::string& name) {
        return fs::path(name).stem() == wanted_stem ? 0 : 1;
    };
    std::optional<std::string> found;
    for (fs::directory_iterator it(DirectoryOf(path), error), end; !error && it != end; it.increment(error)) {
        std::string name = it->path().filename().string();
        if (!SameAnyCase(name, wanted)) continue;
        if (!found || rank(name) < rank(*found) || (rank(name) == rank(*found) && name < *found))
            found = name;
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

WriteResult ReplaceFile(const fs::path& path, const std::function<bool(std::ostream&)>& write,
                        FileCalls& calls) {
    std::optional<fs::path> target = FinalTarget(path);
    if (!target) return {ELOOP};
    WriteResult result;
    std::optional<std::string> temporary =
        WriteTemporary(*target, write, NewFileMode(*target), calls, result.error);
    if (!temporary) return result;
    errno = 0;
    if (calls.Rename(temporary->c_str(), target->c_str()) != 0) {
        result.error = LastError();
        std::error_code error;
        fs::remove(*temporary, error);
        return result;
    }
    // The rename itself reaches the disk with the directory; a failure here leaves a good file either way.
    SyncToDisk(DirectoryOf(*target), O_DIRECTORY, calls);
    return result;
}

fs::path BackupPath(const fs::path& path) {
    const std::string extension = path.extension().string();
    const bool small_letters =
        !extension.empty() && std::islower(static_cast<unsigned char>(extension.back())) != 0;
    fs::path backup = path;
    backup.replace_extension(small_letters ? kBackupExtensionSmall : kBackupExtension);
    return backup;
}

WriteResult ReplaceFileKeepingBackup(const fs::path& path, const fs::path& backup,
                                     const std::function<bool(std::ostream&)>& write, FileCalls& calls) {
    std::error_code error;
    if (fs::exists(path, error)) {
        std::ifstream in(path, std::ios::binary);
        if (!in.is_open()) return {errno != 0 ? errno : EIO};
        std::string old((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        if (in.bad()) return {EIO};
        auto keep = [&old](std::ostream& out) {
            out.write(old.data(), static_cast<std::streamsize>(old.size()));
            return out.good();
        };
        const WriteResult kept = ReplaceFile(backup, keep, calls);
        if (!kept) return kept;
    }
    return ReplaceFile(path, write, calls);
}

FileCreation CreateFile(const fs::path& path, const std::function<bool(std::ostream&)>& write,
                        FileCalls& calls) {
    std::error_code error;
    if (fs::exists(fs::symlink_status(path, error))) return FileCreation::kNameTaken;
    int failure = 0;
    std::optional<std::string> temporary = WriteTemporary(path, write, NewFileMode(path), calls, failure);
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
                            const fs::path& base, fs::path* written) {
    std::optional<fs::path> path = UnderBase(base, ProjectFilePath(prefix, name));
    if (!path) return Outside(ProjectFileName(prefix, name));
    fs::path found = FindFileAnyCase(*path).value_or(*path);
    WriteResult saved =
        ReplaceFile(found, [&project](std::ostream& out) { return WriteProjectFile(project, out); });
    if (saved) {
        if (written != nullptr) *written = found;
        return std::nullopt;
    }
    return std::string(kCannotWrite) + ProjectFileName(prefix, name) + std::string(kReasonSeparator) +
           SystemReason(saved.error);
}

ProjectFileRead ReadProjectFileAt(const fs::path& path, std::string_view shown_name, const Project& current) {
    ProjectFileRead read;
    std::optional<fs::path> found = FindFileAnyCase(path);
    if (!found) {
        read.refusal = std::string(kFileNotFound) + std::string(shown_name);
        return read;
    }
    auto cannot_read = [&](int error) {
        read.refusal = std::string(kCannotRead) + std::string(shown_name) + std::string(kReasonSeparator) +
                       SystemReason(error);
        return read;
    };
    std::error_code error;
    if (fs::is_directory(*found, error)) return cannot_read(EISDIR);
    // Without waiting: a named pipe in the way is refused below, not read until someone writes to it.
    int fd = ::open(found->c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0) return cannot_read(errno);
    struct stat status {};
    if (::fstat(fd, &status) != 0) {
        int reason = errno;
        ::close(fd);
        return cannot_read(reason);
    }
    if (!S_ISREG(status.st_mode)) {
        ::close(fd);
        read.refusal = std::string(kCannotRead) + std::string(shown_name) + std::string(kReasonSeparator) +
                       std::string(kNotAFile);
        return read;
    }
    // One sized read of the whole file, with a loop for a read that stops short (a pipe or a network disk).
    std::string text(static_cast<size_t>(status.st_size), '\0');
    size_t taken = 0;
    for (;;) {
        if (taken == text.size()) text.resize(text.size() + 4096);
        ssize_t got = ::read(fd, text.data() + taken, text.size() - taken);
        if (got < 0 && errno == EINTR) continue;
        if (got < 0) {
            int reason = errno;
            ::close(fd);
            return cannot_read(reason);
        }
        if (got == 0) break;
        taken += static_cast<size_t>(got);
    }
    ::close(fd);
    text.resize(taken);
    return ReadProjectFileText(text, current);
}

ProjectFileRead LoadProjectFile(std::string_view prefix, std::string_view name, const Project& current,
                                const fs::path& base) {
    std::optional<fs::path> placed = UnderBase(base, ProjectFilePath(prefix, name));
    if (!placed) {
        ProjectFileRead read;
        read.refusal = Outside(ProjectFileName(prefix, name));
        return read;
    }
    return ReadProjectFileAt(*placed, ProjectFileName(prefix, name), current);
}

}  // namespace rigbook
