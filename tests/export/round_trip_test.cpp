// Export followed by import gives back the project file byte for byte, for every table: on the fixture
// files, and over projects of random contents written by the file writer and read back by the reader (any
// project the reader accepts, values the screens would refuse included).
#include <gtest/gtest.h>

#include <random>
#include <string>

#include "export/csv_tables.h"
#include "fixtures/project_fixtures.h"
#include "storage/project_file.h"
#include "support/disk_fixtures.h"

namespace rigbook::testing {
namespace {

// The first table whose export, read back, changes the file; empty when none does.
std::string TableThatChangesTheFile(const Project& project) {
    const std::string file = ProjectFileText(project);
    for (const CsvTableEntry& table : kCsvTables) {
        Project imported = project;
        const ImportOutcome outcome = ImportCsv(imported, table.table, table.csv(project), {});
        if (!outcome.problems.empty())
            return std::string(table.word) + ": " + outcome.problems.front().reason;
        if (ProjectFileText(imported) != file) return std::string(table.word);
        if (outcome.updated != 0 || outcome.added != 0) return std::string(table.word) + ": counted a change";
    }
    return "";
}

Project ReadBack(const std::string& file) {
    ProjectFileRead read = ReadProjectFileText(file, NewProject("12-22-2026"));
    EXPECT_TRUE(read.project) << read.refusal;
    return read.project.value_or(Project{});
}

TEST(CsvRoundTripTest, TheFixtureFilesComeBackByteForByte) {
    for (const char* file : {"SMALL.DAT"}) {
        EXPECT_EQ(TableThatChangesTheFile(ReadBack(TestDataText(file))), "") << file;
    }
    EXPECT_EQ(TableThatChangesTheFile(
                  ReadBack(ReadText(std::filesystem::path(RIGBOOK_TEST_DATA) / "../../examples/DEMO.DAT"))),
              "");
    EXPECT_EQ(TableThatChangesTheFile(LargestProject()), "");
}

// A project of random contents: any 16-bit number in a field the screens limit, record numbers within
// their tables, names of any length up to their longest from letters, digits, blanks, commas, quotes and
// bytes outside plain ASCII.
class RandomProject {
public:
    explicit RandomProject(unsigned seed) : random_(seed) {}

    Project Make() {
        Project project = NewProject("12-22-2026");
        project.circuit_count = Between(0, 40);
        project.dimmer_count = Between(0, 40) == 0 ? Between(201, Project::kDimmers) : Between(0, 40);
        project.unit_count = Between(0, 60);
        for (int p = 1; p <= Project::kPositions; ++p) {
            project.positions[p] = {Name(Position::kNameLength), Maybe(Between(1, 999)), Any(), Any(), Any()};
        }
        for (int c = 1; c <= project.circuit_count; ++c) {
            project.circuits[c] = {Maybe(Between(0, Project::kPositions)), Any(), Any()};
        }
        for (int d = 1; d <= project.dimmer_count; ++d)
            project.dimmers[d] = {Name(Dimmer::kNameLength), Any()};
        for (int t = 1; t <= Project::kInstrumentTypes; ++t) {
            project.instrument_types[t] = {Name(InstrumentType::kNameLength), Maybe(Any()), Any(), Any()};
        }
        for (int f = 1; f <= Project::kFocusAreas; ++f) {
            project.focus_areas[f] = {Name(FocusArea::kNameLength), Maybe(Any()), Maybe(Any()), Maybe(Any())};
        }
        for (int c = 1; c <= Project::kComments; ++c) project.comments[c] = Name(Project::kCommentLength);
        for (int u = 1; u <= project.unit_count; ++u) {
            project.units[u] = {Maybe(Between(0, Project::kPositions)),
                                Between(0, Project::kInstrumentTypes),
                                Any(),
                                Between(0, 9),
                                Between(0, Project::kCircuits),
                                Any(),
                                Between(0, Project::kDimmers),
                                Between(0, Project::kUnits),
                                Between(0, Project::kFocusAreas),
                                Any(),
                                Between(0, Project::kComments),
                                Any()};
        }
        return project;
    }

private:
    int16_t Between(int low, int high) {
        return static_cast<int16_t>(std::uniform_int_distribution(low, high)(random_));
    }
    int16_t Any() {
        // Small values most of the time, so that names, places and limits meet; the extremes now and then.
        switch (Between(0, 3)) {
            case 0: return Between(INT16_MIN, INT16_MAX);
            case 1: return Between(0, 1) == 0 ? INT16_MIN : INT16_MAX;
            default: return Between(-300, 300);
        }
    }
    int16_t Maybe(int16_t value) { return Between(0, 2) == 0 ? 0 : value; }
    std::string Name(int longest) {
        static constexpr std::string_view kLetters = "AB z09 ,\"-;\xC3\xA9\x80";
        std::string name(static_cast<size_t>(Between(0, longest)), ' ');
        for (char& c : name)
            c = kLetters[static_cast<size_t>(Between(0, static_cast<int>(kLetters.size()) - 1))];
        return name;
    }

    std::mt19937 random_;
};

TEST(CsvRoundTripTest, RandomProjectsComeBackByteForByte) {
    for (unsigned seed = 1; seed <= 60; ++seed) {
        // Through the writer and the reader first: the project as a file holds it.
        const Project project = ReadBack(ProjectFileText(RandomProject(seed).Make()));
        EXPECT_EQ(TableThatChangesTheFile(project), "") << "seed " << seed;
    }
}

}  // namespace
}  // namespace rigbook::testing
