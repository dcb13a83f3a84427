// An output file the user names on the command line (a print-out, a table, a picture): a regular file is
// replaced whole through a temporary file, anything else is written where it stands.
#pragma once

#include <filesystem>
#include <optional>
#include <string_view>

#include "storage/disk.h"

namespace rigbook {

// The descriptor a path names by itself: /dev/stdout 1, /dev/stderr 2, /dev/stdin 0, /dev/fd/N and
// /proc/self/fd/N N; nothing for any other path.
std::optional<int> DescriptorOfPath(std::string_view path);

// Writes the text to the path the user named:
// - a path that names a descriptor (/dev/stdout and its kin) is written through that descriptor, so that
//   `--output /dev/stdout >> log.txt` adds to the log as the shell's redirection says;
// - an existing target that is not a regular file (a device, a pipe, a terminal) is opened and written in
//   place, never replaced;
// - an existing regular file without write permission is refused (EACCES), also for root;
// - any other path is written as ReplaceFile writes it: whole, or not at all.
WriteResult WriteNamedOutput(const std::filesystem::path& path, std::string_view text,
                             FileCalls& calls = SystemFileCalls());

}  // namespace rigbook
