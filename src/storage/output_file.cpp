// Output files named on the command line.
#include "storage/output_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <charconv>
#include <ostream>
#include <string>

namespace rigbook {

namespace {

// Text for an output path goes one of two ways: straight to a descriptor, when the path names one
// or leads to something other than a regular file, or through ReplaceFile, which renames a
// finished temporary file into place. WriteNamedOutput chooses, asking DescriptorOfPath before it
// looks at the file system. Failures come back as errno values, 0 for success.
constexpr int kAnyWriteBit = S_IWUSR | S_IWGRP | S_IWOTH;

struct NamedDescriptor {
    std::string_view path;
    int descriptor;
};
constexpr NamedDescriptor kNamedDescriptors[] = {
    {"/dev/stdin", STDIN_FILENO},
    {"/dev/stdout", STDOUT_FILENO},
    {"/dev/stderr", STDERR_FILENO},
};
constexpr std::string_view kDescriptorFolders[] = {"/dev/fd/", "/proc/self/fd/"};

// Writes the whole text to the descriptor; the reason of the first failure, 0 when it is all written.
int WriteAll(int descriptor, std::string_view text) {
    while (!text.empty()) {
        ssize_t written = ::write(descriptor, text.data(), text.size());
        if (written < 0 && errno == EINTR) continue;
        if (written < 0) return errno;
        // A write of zero bytes sets no errno and would keep the loop turning, so it ends as EIO.
        if (written == 0) return EIO;
        // A short write is normal on a pipe: if 4096 of 10000 bytes went out, the next round
        // offers the other 5904.
        text.remove_prefix(static_cast<size_t>(written));
    }
    return 0;
}

}  // namespace

std::optional<int> DescriptorOfPath(std::string_view path) {
    for (const NamedDescriptor& named : kNamedDescriptors) {
        if (path == named.path) return named.descriptor;
    }
    for (std::string_view folder : kDescriptorFolders) {
        if (path.substr(0, folder.size()) != folder) continue;
        std::string_view digits = path.substr(folder.size());
        int descriptor = -1;
        auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), descriptor);
        // The number must fill the rest of the path: "/dev/fd/3" gives 3, "/dev/fd/3x" nothing.
        if (error == std::errc() && end == digits.data() + digits.size() && !digits.empty())
            return descriptor;
    }
    return std::nullopt;
}

WriteResult WriteNamedOutput(const std::filesystem::path& path, std::string_view text, FileCalls& calls) {
    if (std::optional<int> descriptor = DescriptorOfPath(path.string())) return {WriteAll(*descriptor, text)};
    struct stat status {};
    if (::stat(path.c_str(), &status) == 0) {
        // A device or named pipe is written in place, since a rename would put a regular file
        // where it stood.
        if (!S_ISREG(status.st_mode)) {
            int descriptor = ::open(path.c_str(), O_WRONLY | O_CLOEXEC | O_NOCTTY);
            if (descriptor < 0) return {errno};
            int failure = WriteAll(descriptor, text);
            if (::close(descriptor) != 0 && failure == 0) failure = errno;
            return {failure};
        }
        // Root may write any file; a file whose mode forbids writing is still not to be replaced.
        if ((status.st_mode & kAnyWriteBit) == 0) return {EACCES};
        // A rename needs write permission on the directory only, so the file's own permission is
        // asked for here.
        if (::access(path.c_str(), W_OK) != 0) return {errno};
    }
    return ReplaceFile(
        path,
        [text](std::ostream& stream) {
            stream.write(text.data(), static_cast<std::streamsize>(text.size()));
            stream.flush();
            return static_cast<bool>(stream);
        },
        calls);
}

}  // namespace rigbook
