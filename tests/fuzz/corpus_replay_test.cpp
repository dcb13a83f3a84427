// The seed corpus of the fuzz targets, and every finding kept in it, replayed in every build: the project
// files through the reader and the round trip, the session scripts through a whole session.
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

TEST(FuzzCorpusTest, SessionScriptsRunWholeSessions) {
    std::vector<fs::path> files = CorpusFiles("session");
    ASSERT_GE(files.size(), 10u);
    std::string pattern = (fs::temp_directory_path() / "rigbook-corpus-XXXXXX").string();
    ASSERT_NE(mkdtemp(pattern.data()), nullptr);
    const fs::path scratch = pattern;
    for (const fs::path& file : files) {
        EXPECT_EQ(fuzz::RunFuzzedSession(Bytes(file), scratch), "") << file.filename();
    }
    std::error_code error;
    fs::remove_all(scratch, error);
}

}  // namespace
}  // namespace rigbook::testing
