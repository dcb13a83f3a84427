// Output files named on the command line: regular files replaced whole, everything else written where it
// stands, and files whose mode forbids writing left alone, whoever runs rigbook.
#include "storage/output_file.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <fstream>
#include <thread>

#include "support/disk_fixtures.h"
#include "support/scripted_session.h"

namespace rigbook::testing {
namespace {

namespace fs = std::filesystem;

TEST(OutputFileTest, PathsThatNameADescriptorAreKnown) {
    struct Case {
        const char* path;
        std::optional<int> descriptor;
    } cases[] = {
        {"/dev/stdout", 1}, {"/dev/stderr", 2},     {"/dev/stdin", 0},    {"/dev/fd/1", 1},
        {"/dev/fd/17", 17}, {"/proc/self/fd/2", 2}, {"/dev/fd/", {}},     {"/dev/fd/1x", {}},
        {"/dev/null", {}},  {"stdout", {}},         {"/dev/stdout2", {}}, {"OUT.TXT", {}},
    };
    for (const Case& c : cases) EXPECT_EQ(DescriptorOfPath(c.path), c.descriptor) << c.path;
}

TEST(OutputFileTest, RegularFilesAreReplacedWholeUnlessTheirModeForbidsWriting) {
    ScriptedSession session;
    ASSERT_TRUE(WriteNamedOutput("NEW.TXT", "NEW"));
    EXPECT_EQ(ReadText("NEW.TXT"), "NEW");
    ASSERT_TRUE(WriteNamedOutput("NEW.TXT", "REPLACED"));
    EXPECT_EQ(ReadText("NEW.TXT"), "REPLACED");

    // Refused for root too, who could write it: the mode says the file is not to be changed.
    WriteText("KEPT.TXT", "KEEP ME");
    fs::permissions("KEPT.TXT", fs::perms::owner_read | fs::perms::group_read);
    WriteResult refused = WriteNamedOutput("KEPT.TXT", "LOST");
    EXPECT_FALSE(refused);
    EXPECT_EQ(refused.error, EACCES);
    EXPECT_EQ(ReadText("KEPT.TXT"), "KEEP ME");

    EXPECT_EQ(WriteNamedOutput("no/such/room/OUT.TXT", "X").error, ENOENT);
}

TEST(OutputFileTest, DevicesAndPipesAreWrittenInPlaceNeverReplaced) {
    ScriptedSession session;
    ASSERT_TRUE(WriteNamedOutput("/dev/null", "INTO NOTHING"));
    struct stat null_device {};
    ASSERT_EQ(::stat("/dev/null", &null_device), 0);
    EXPECT_TRUE(S_ISCHR(null_device.st_mode));

    ASSERT_EQ(::mkfifo("PIPE", 0600), 0);
    std::string received;
    std::thread reader([&received] { received = ReadText("PIPE"); });
    WriteResult written = WriteNamedOutput("PIPE", "THROUGH THE PIPE");
    reader.join();
    EXPECT_TRUE(written);
    EXPECT_EQ(received, "THROUGH THE PIPE");
    struct stat pipe {};
    ASSERT_EQ(::lstat("PIPE", &pipe), 0);
    EXPECT_TRUE(S_ISFIFO(pipe.st_mode));
}

TEST(OutputFileTest, AStandardStreamAddsToWhatItWasRedirectedTo) {
    ScriptedSession session;
    WriteText("log.txt", "EARLIER LINES\n");
    // As `--output /dev/stdout >> log.txt`: standard output is the log, opened to add to it.
    const int log = ::open("log.txt", O_WRONLY | O_APPEND);
    ASSERT_GE(log, 0);
    const std::string path = "/dev/fd/" + std::to_string(log);
    ASSERT_TRUE(WriteNamedOutput(path, "NEW LINES\n"));
    ::close(log);
    EXPECT_EQ(ReadText("log.txt"), "EARLIER LINES\nNEW LINES\n");
    struct stat kept {};
    ASSERT_EQ(::lstat("log.txt", &kept), 0);
    EXPECT_TRUE(S_ISREG(kept.st_mode));
}

}  // namespace
}  // namespace rigbook::testing
