// The seed corpus of the fuzz targets, and every finding kept in it, replayed in every build: the project
// files through the reader, the round trip and every shell output, the session scripts through a whole
// session, the command lines through the shell commands.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "fuzz/fuzz_checks.h"

namespace rigbook::testing {
namespace {

namespace fs = std::filesystem;

std::vector<fs::path> CorpusFiles(const char* target) {
    std::vector<fs::path> files;
    for (const auto& entry : fs::directory_iterator(fs::path(RIGBOOK_FUZZ_CORPUS) / target)) {
        if (entry.is_regular_file()) files.push_back(entry.path());
    }
    std::sort(files.begin(), files.end());
    return files;
}

std::string Bytes(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

TEST(FuzzCorpusTest, ProjectFilesPassTheReaderAndTheRoundTrip) {
    std::vector<fs::path> files = CorpusFiles("project_file");
    ASSERT_GE(files.size(), 4u);
    for (const fs::path& file : files) {
        std::string bytes = Bytes(file);
        EXPECT_EQ(fuzz::CheckFileRead(bytes), "") << file.filename();
        EXPECT_EQ(fuzz::CheckRoundTrip(bytes), "") << file.filename();
    }
}

TEST(FuzzCorpusTest, ProjectFilesGiveSoundShellOutputs) {
    for (const fs::path& file : CorpusFiles("project_file")) {
        EXPECT_EQ(fuzz::CheckShellOutputs(Bytes(file)), "") << file.filename();
    }
}

// Runs every input of the target's corpus in a temporary directory of its own.
void ReplayInScratch(const char* target, size_t least,
                     std::string (*run)(std::string_view, const fs::path&)) {
    std::vector<fs::path> files = CorpusFiles(target);
    ASSERT_GE(files.size(), least);
    std::string pattern = (fs::temp_directory_path() / "rigbook-corpus-XXXXXX").string();
    ASSERT_NE(mkdtemp(pattern.data()), nullptr);
    const fs::path scratch = pattern;
    for (const fs::path& file : files) {
        EXPECT_EQ(run(Bytes(file), scratch), "") << file.filename();
    }
    std::error_code error;
    fs::remove_all(scratch, error);
}

TEST(FuzzCorpusTest, SessionScriptsRunWholeSessions) {
    ReplayInScratch("session", 10, &fuzz::RunFuzzedSession);
}

TEST(FuzzCorpusTest, CommandLinesRunInTheirOwnDirectory) {
    ReplayInScratch("command_line", 10, &fuzz::RunFuzzedCommandLine);
}

}  // namespace
}  // namespace rigbook::testing
