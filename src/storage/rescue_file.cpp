// Choosing the rescue name, writing the rescue and finding it again at the next start.
#include "storage/rescue_file.h"

#include <string_view>

#include "storage/project_file.h"

namespace rigbook {

namespace fs = std::filesystem;

namespace {

constexpr std::string_view kRescueStem = "RESCUE";
constexpr std::string_view kRescued = "UNSAVED WORK WAS RESCUED TO ";
constexpr std::string_view kAllTaken = "RESCUE.DAT TO RESCUE9.DAT ARE ALL TAKEN";
constexpr std::string_view kCannotWrite = "CANNOT WRITE FILE: ";

}  // namespace

std::string RescueFileName(int number) {
    std::string name(kRescueStem);
    if (number > 0) name += std::to_string(number);
    return name + std::string(kProjectFileExtension);
}

std::optional<std::string> FreeRescueFileName(const fs::path& directory) {
    for (int number = 0; number < kRescueNames; ++number) {
        std::string name = RescueFileName(number);
        if (!FindFileAnyCase(directory / name)) return name;
    }
    return std::nullopt;
}

RescueResult WriteRescueFile(const fs::path& directory, const Project& project, FileCalls& calls) {
    auto write = [&project](std::ostream& out) { return WriteProjectFile(project, out); };
    // A name can be taken between the look and the write (another rigbook rescuing in the same
    // directory); the write then moves on to the next free name.
    for (int attempt = 0; attempt < kRescueNames; ++attempt) {
        std::optional<std::string> name = FreeRescueFileName(directory);
        if (!name) break;
        switch (CreateFile(directory / *name, write, calls)) {
            case FileCreation::kCreated: return {*name, ""};
            case FileCreation::kNameTaken: continue;
            case FileCreation::kFailed: return {"", std::string(kCannotWrite) + *name};
        }
    }
    return {"", std::string(kAllTaken)};
}

std::string RescueNotice(const fs::path& directory) {
    std::optional<fs::path> newest;
    fs::file_time_type newest_time;
    for (int number = 0; number < kRescueNames; ++number) {
        std::optional<fs::path> found = FindFileAnyCase(directory / RescueFileName(number));
        std::error_code error;
        if (!found || !fs::is_regular_file(*found, error)) continue;
        fs::file_time_type time = fs::last_write_time(*found, error);
        if (error) continue;
        // The later number wins a tie: names are taken in order.
        if (!newest || time >= newest_time) {
            newest = found;
            newest_time = time;
        }
    }
    if (!newest) return "";
    return std::string(kRescued) + newest->filename().string();
}

}  // namespace rigbook
