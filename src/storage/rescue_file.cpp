// Choosing the rescue name, writing the rescue and finding it again at the next start.
#include "storage/rescue_file.h"

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <cerrno>
#include <cstdlib>
#include <string_view>

#include "storage/project_file.h"

namespace rigbook {

namespace fs = std::filesystem;

namespace {

constexpr std::string_view kRescueStem = "RESCUE";
constexpr std::string_view kRescued = "UNSAVED WORK WAS RESCUED TO ";
constexpr std::string_view kAllTaken = "RESCUE.DAT TO RESCUE9.DAT ARE ALL TAKEN";
constexpr std::string_view kCannotWrite = "CANNOT WRITE FILE ";
constexpr std::string_view kNotPrivate = "NOT A PRIVATE DIRECTORY: ";
constexpr std::string_view kCannotMake = "CANNOT MAKE DIRECTORY ";
constexpr std::string_view kInWord = " IN ";
constexpr std::string_view kSeparator = "; ";
constexpr std::string_view kStateFolder = "rigbook";
constexpr std::string_view kTemporaryFolder = "rigbook-";
constexpr mode_t kPrivateFolderMode = 0700;
constexpr mode_t kPrivateFileMode = 0600;

std::string Upper(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    return text;
}

// The rescue number of a file name (case aside), or nothing for a name that is none of them.
std::optional<int> RescueNumberOf(const std::string& name) {
    const std::string upper = Upper(name);
    for (int number = 0; number < kRescueNames; ++number) {
        if (upper == RescueFileName(number)) return number;
    }
    return std::nullopt;
}

// Makes a folder for the user alone where it is missing; true when the folder is there, a real folder (not a
// link), the user's own and closed to everyone else, so that no other user can read or swap the rescue.
bool PrivateFolder(const fs::path& folder, std::string& failure) {
    std::error_code error;
    fs::create_directories(folder.parent_path(), error);
    if (::mkdir(folder.c_str(), kPrivateFolderMode) != 0 && errno != EEXIST) {
        failure = std::string(kCannotMake) + folder.string() + ": " + SystemReason(errno);
        return false;
    }
    struct stat status {};
    if (::lstat(folder.c_str(), &status) != 0 || !S_ISDIR(status.st_mode) || status.st_uid != ::geteuid() ||
        (status.st_mode & 077) != 0) {
        failure = std::string(kNotPrivate) + folder.string();
        return false;
    }
    return true;
}

}  // namespace

std::string RescueFileName(int number) {
    std::string name(kRescueStem);
    if (number > 0) name += std::to_string(number);
    return name + std::string(kProjectFileExtension);
}

std::optional<std::string> FreeRescueFileName(const fs::path& directory) {
    // One reading of the directory, however many files it holds.
    std::array<bool, kRescueNames> taken{};
    std::error_code error;
    for (fs::directory_iterator it(directory, error), end; !error && it != end; it.increment(error)) {
        if (std::optional<int> number = RescueNumberOf(it->path().filename().string())) taken[*number] = true;
    }
    for (int number = 0; number < kRescueNames; ++number) {
        if (!taken[number]) return RescueFileName(number);
    }
    return std::nullopt;
}

std::vector<fs::path> RescueDirectories(const fs::path& start_directory) {
    std::vector<fs::path> directories = {start_directory};
    const char* state_home = std::getenv("XDG_STATE_HOME");
    const char* home = std::getenv("HOME");
    if (state_home != nullptr && fs::path(state_home).is_absolute()) {
        directories.push_back(fs::path(state_home) / kStateFolder);
    } else if (home != nullptr && fs::path(home).is_absolute()) {
        directories.push_back(fs::path(home) / ".local" / "state" / kStateFolder);
    }
    std::error_code error;
    fs::path temporary = fs::temp_directory_path(error);
    if (error) temporary = "/tmp";
    directories.push_back(temporary / (std::string(kTemporaryFolder) + std::to_string(::geteuid())));
    return directories;
}

RescueResult WriteRescueFile(const fs::path& directory, const Project& project, FileCalls& calls) {
    auto write = [&project](std::ostream& out) { return WriteProjectFile(project, out); };
    // A name can be taken between the look and the write (another rigbook rescuing in the same
    // directory); the write then moves on to the next free name.
    for (int attempt = 0; attempt < kRescueNames; ++attempt) {
        std::optional<std::string> name = FreeRescueFileName(directory);
        if (!name) break;
        switch (CreateFile(directory / *name, write, calls)) {
            case FileCreation::kCreated: return {*name, directory / *name, ""};
            case FileCreation::kNameTaken: continue;
            case FileCreation::kFailed: return {"", {}, std::string(kCannotWrite) + *name};
        }
    }
    return {"", {}, std::string(kAllTaken)};
}

RescueResult RescueProject(const std::vector<fs::path>& directories, const Project& project,
                           FileCalls& calls) {
    std::string failures;
    for (size_t place = 0; place < directories.size(); ++place) {
        const fs::path& directory = directories[place];
        const bool private_folder = place > 0;
        RescueResult result;
        if (!private_folder || PrivateFolder(directory, result.failure)) {
            result = WriteRescueFile(directory, project, calls);
            if (result.failure.empty()) {
                if (private_folder) ::chmod(result.path.c_str(), kPrivateFileMode);
                return result;
            }
            result.failure += std::string(kInWord) + directory.string();
        }
        if (!failures.empty()) failures += kSeparator;
        failures += result.failure;
    }
    return {"", {}, failures};
}

std::string RescueNotice(const std::vector<fs::path>& directories) {
    std::optional<fs::path> newest;
    bool newest_in_start = false;
    int newest_number = 0;
    fs::file_time_type newest_time;
    for (size_t place = 0; place < directories.size(); ++place) {
        std::error_code error;
        for (fs::directory_iterator it(directories[place], error), end; !error && it != end;
             it.increment(error)) {
            std::optional<int> number = RescueNumberOf(it->path().filename().string());
            std::error_code kind_error;
            if (!number || !it->is_regular_file(kind_error)) continue;
            fs::file_time_type time = it->last_write_time(kind_error);
            if (kind_error) continue;
            // A tie goes to the later number: names are taken in order.
            if (!newest || time > newest_time || (time == newest_time && *number > newest_number)) {
                newest = it->path();
                newest_time = time;
                newest_number = *number;
                newest_in_start = place == 0;
            }
        }
    }
    if (!newest) return "";
    return std::string(kRescued) + (newest_in_start ? newest->filename().string() : newest->string());
}

}  // namespace rigbook
