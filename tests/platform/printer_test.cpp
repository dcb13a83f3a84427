// Printer jobs: numbered files, a pipe to a command, and what the user is told when either fails.
#include "platform/printer.h"

#include <gtest/gtest.h>
#include <sys/types.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <fstream>
#include <sstream>

#include "platform/clock.h"
#include "platform/hang_up.h"
#include "platform/scripted_console.h"
#include "support/disk_fixtures.h"
#include "support/scripted_session.h"

namespace rigbook::testing {
namespace {

std::string ReadFile(const std::filesystem::path& path) {
    std::ifstream file(path, std::ios::binary);
    std::stringstream text;
    text << file.rdbuf();
    return text.str();
}

TEST(FilePrinterTest, EachJobTakesTheNextFreeFile) {
    ScriptedSession session;  // for its temporary directory
    const auto& directory = session.directory();
    std::ofstream(directory / "PRINT002.TXT") << "an old print-out";
    FilePrinter printer(directory.string());
    EXPECT_EQ(printer.PrintJob("FIRST\r\n").message, "PRINTED TO PRINT001.TXT");
    PrintResult second = printer.PrintJob("SECOND\r\n\f\r\n");
    EXPECT_TRUE(second.ok);
    EXPECT_EQ(second.message, "PRINTED TO PRINT003.TXT");
    EXPECT_EQ(ReadFile(directory / "PRINT001.TXT"), "FIRST\r\n");
    EXPECT_EQ(ReadFile(directory / "PRINT002.TXT"), "an old print-out");
    EXPECT_EQ(ReadFile(directory / "PRINT003.TXT"), "SECOND\r\n\f\r\n");
}

// The directory is read once: later jobs go on from where the last one got to, a print file put in their
// way since is still never written over, and when the numbers run out the directory is read afresh.
TEST(FilePrinterTest, JobsGoOnFromTheLastNumberAndNeverWriteOverAFileThatAppeared) {
    ScriptedSession session;
    const auto& directory = session.directory();
    FilePrinter printer(directory.string());
    EXPECT_EQ(printer.PrintJob("FIRST").message, "PRINTED TO PRINT001.TXT");
    std::filesystem::remove(directory / "PRINT001.TXT");
    std::ofstream(directory / "PRINT002.TXT") << "put there since";
    EXPECT_EQ(printer.PrintJob("SECOND").message, "PRINTED TO PRINT003.TXT");
    EXPECT_EQ(ReadFile(directory / "PRINT002.TXT"), "put there since");
    EXPECT_FALSE(std::filesystem::exists(directory / "PRINT001.TXT"));
}

TEST(FilePrinterTest, WhenTheNumbersRunOutTheDirectoryIsReadAfresh) {
    ScriptedSession session;
    const auto& directory = session.directory();
    char name[16];
    for (int number = 1; number <= FilePrinter::kMaxPrintFiles; ++number) {
        std::snprintf(name, sizeof name, "PRINT%03d.TXT", number);
        if (number != 998) std::ofstream(directory / name) << "old";
    }
    FilePrinter printer(directory.string());
    EXPECT_EQ(printer.PrintJob("LAST FREE").message, "PRINTED TO PRINT998.TXT");
    PrintResult none = printer.PrintJob("NO ROOM");
    EXPECT_FALSE(none.ok);
    EXPECT_EQ(none.message, "PRINTER FAILED: NO FREE PRINT FILE NAME");
    std::filesystem::remove(directory / "PRINT005.TXT");
    EXPECT_EQ(printer.PrintJob("CLEARED").message, "PRINTED TO PRINT005.TXT");
    EXPECT_EQ(ReadFile(directory / "PRINT005.TXT"), "CLEARED");
}

TEST(FilePrinterTest, OnlyPrintFileNamesTakeANumber) {
    struct Case {
        const char* name;
        int number;
    } cases[] = {{"PRINT001.TXT", 1},  {"PRINT999.TXT", 999}, {"PRINT000.TXT", 0}, {"print001.txt", 0},
                 {"PRINT01.TXT", 0},   {"PRINT0001.TXT", 0},  {"PRINT0A1.TXT", 0}, {"PRINT001.DAT", 0},
                 {"XPRINT001.TXT", 0}, {"PRINT042.PDF", 42},  {"PRINT42.PDF", 0}};
    for (const Case& c : cases) EXPECT_EQ(PrintFileNumber(c.name), c.number) << c.name;
}

TEST(FilePrinterTest, AnUnwritableDirectoryIsReportedNotHidden) {
    FilePrinter printer("/nonexistent-rigbook-directory");
    PrintResult result = printer.PrintJob("TEXT");
    EXPECT_FALSE(result.ok);
    EXPECT_EQ(result.message, "PRINTER FAILED: CANNOT WRITE PRINT001.TXT: NO SUCH FILE OR DIRECTORY");
}

TEST(FilePrinterTest, AJobThatFailsPartWayLeavesNoPartialFile) {
    ScriptedSession session;
    const auto& directory = session.directory();
    FilePrinter printer(directory.string());
    {
        FullDisk full(4096);
        PrintResult result = printer.PrintJob(std::string(10000, 'X'));
        EXPECT_FALSE(result.ok);
        EXPECT_EQ(result.message, "PRINTER FAILED: CANNOT WRITE PRINT001.TXT: FILE TOO LARGE");
    }
    EXPECT_FALSE(std::filesystem::exists(directory / "PRINT001.TXT"));
    // With room again the same name is free for the next job.
    EXPECT_EQ(printer.PrintJob("AGAIN").message, "PRINTED TO PRINT001.TXT");
}

TEST(FilePrinterTest, ALinkInTheWayIsNotFollowed) {
    ScriptedSession session;
    const auto& directory = session.directory();
    std::filesystem::create_symlink(directory / "ELSEWHERE.TXT", directory / "PRINT001.TXT");
    EXPECT_EQ(FilePrinter(directory.string()).PrintJob("JOB").message, "PRINTED TO PRINT002.TXT");
    EXPECT_FALSE(std::filesystem::exists(directory / "ELSEWHERE.TXT"));
}

TEST(CommandPrinterTest, PipesTheJobToTheCommand) {
    ScriptedSession session;
    std::filesystem::path out = session.directory() / "piped.txt";
    CommandPrinter printer("cat > " + out.string());
    PrintResult result = printer.PrintJob("LINE ONE\r\nLINE TWO\r\n");
    EXPECT_TRUE(result.ok);
    EXPECT_EQ(result.message, "SENT TO cat > " + out.string());
    EXPECT_EQ(ReadFile(out), "LINE ONE\r\nLINE TWO\r\n");
}

TEST(CommandPrinterTest, WhatTheCommandSaysDoesNotReachTheTerminal) {
    // lp answers "request id is ..." on its standard output; on the terminal that would land in the middle of
    // the screen rigbook is drawing.
    ::testing::internal::CaptureStdout();
    ::testing::internal::CaptureStderr();
    PrintResult result =
        CommandPrinter("cat >/dev/null; echo request id is LP-1; echo warning >&2").PrintJob("X");
    EXPECT_EQ(::testing::internal::GetCapturedStdout(), "");
    EXPECT_EQ(::testing::internal::GetCapturedStderr(), "");
    EXPECT_TRUE(result.ok);
}

TEST(CommandPrinterTest, TheCommandCanBeInterruptedThoughRigbookIgnoresCtrlC) {
    ScriptedSession session;
    std::filesystem::path out = session.directory() / "ignored.txt";
    auto previous_interrupt = std::signal(SIGINT, SIG_IGN);
    auto previous_quit = std::signal(SIGQUIT, SIG_IGN);
    // The shell shows which signals it ignores, as a mask in hexadecimal. It takes the whole job first: a
    // command that ends before the job is written is a failed print-out, however quickly it ends.
    PrintResult result =
        CommandPrinter("cat >/dev/null; grep SigIgn /proc/$$/status > " + out.string()).PrintJob("JOB");
    std::signal(SIGINT, previous_interrupt);
    std::signal(SIGQUIT, previous_quit);
    ASSERT_TRUE(result.ok) << result.message;
    std::string line = ReadFile(out);
    ASSERT_EQ(line.rfind("SigIgn:", 0), 0u) << line;
    unsigned long long ignored = std::stoull(line.substr(line.find_first_not_of(" \t", 7)), nullptr, 16);
    EXPECT_EQ(ignored & (1ull << (SIGINT - 1)), 0u) << line;
    EXPECT_EQ(ignored & (1ull << (SIGQUIT - 1)), 0u) << line;
}

// In a process of its own: the hang-up flag, once raised, stays raised.
[[noreturn]] void AHangUpEndsTheCommandsWholeGroup(const std::filesystem::path& pid_file) {
    CatchHangUp();
    const pid_t rigbook = getpid();
    if (fork() == 0) {
        usleep(300000);
        kill(rigbook, SIGHUP);
        std::_Exit(0);
    }
    // The command leaves a process of its own behind, as a spooler might.
    PrintResult result =
        CommandPrinter("sleep 30 & echo $! > " + pid_file.string() + "; cat >/dev/null; wait")
            .PrintJob("JOB");
    if (result.ok) std::_Exit(2);
    const std::string left_behind = std::to_string(std::stol(ReadFile(pid_file)));
    // Gone, or ended and waiting to be reaped by whoever adopted it.
    auto running = [&left_behind] {
        const std::string stat = ReadFile("/proc/" + left_behind + "/stat");
        const size_t state = stat.rfind(") ");
        return state != std::string::npos && stat[state + 2] != 'Z';
    };
    for (int look = 0; look < 100 && running(); ++look) usleep(10000);
    const bool still_running = running();
    // This process ends without the destructors that would remove its session's folder.
    std::error_code error;
    std::filesystem::remove_all(pid_file.parent_path(), error);
    std::_Exit(still_running ? 3 : 0);
}

TEST(CommandPrinterDeathTest, AHangUpWhileTheCommandRunsEndsItAndAllItStarted) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    ScriptedSession session;
    const std::filesystem::path pid_file = session.directory() / "sleep.pid";
    EXPECT_EXIT(AHangUpEndsTheCommandsWholeGroup(pid_file), ::testing::ExitedWithCode(0), "");
}

TEST(CommandPrinterTest, ACommandThatFailsIsReported) {
    struct Case {
        const char* command;
        const char* message;
    } cases[] = {
        {"exit 3", "PRINTER FAILED: exit 3 ENDED WITH STATUS 3"},
        // The message keeps to its row: the command is cut short, the status stays whole.
        {"no-such-printer-command-rigbook 2>/dev/null",
         "PRINTER FAILED: no-such-printer-command-rigbook 2>/dev/... ENDED WITH STATUS 127"},
    };
    for (const Case& c : cases) {
        PrintResult result = CommandPrinter(c.command).PrintJob(std::string(100000, 'X'));
        EXPECT_FALSE(result.ok) << c.command;
        EXPECT_EQ(result.message, c.message);
    }
}

TEST(CommandPrinterTest, ALongCommandIsCutSoThatTheMessageKeepsToItsRow) {
    std::string command = "cat >/dev/null #" + std::string(100, 'X');
    PrintResult result = CommandPrinter(command).PrintJob("JOB");
    EXPECT_TRUE(result.ok);
    EXPECT_EQ(result.message, "SENT TO " + command.substr(0, 69) + "...");
    EXPECT_EQ(result.message.size(), 80u);
}

// Looks at the screen while the job is being printed.
class ScreenWatchingPrinter : public Printer {
public:
    explicit ScreenWatchingPrinter(const Console& console) : console_(console) {}
    PrintResult PrintJob(std::string_view) override {
        row_21 = console_.screen().TrimmedRow(21);
        return {true, "DONE"};
    }
    std::string row_21;

private:
    const Console& console_;
};

TEST(NoticePrinterTest, Row21SaysPrintingWhileTheJobRunsThenTheScreenIsAsBefore) {
    ScriptedConsole console;
    console.screen().PrintAt(21, 1, "A QUESTION THAT IS LONGER THAN THE NOTICE");
    console.screen().MoveTo(23, 40);
    const Screen before = console.screen();
    ScreenWatchingPrinter watcher(console);
    NoticePrinter printer(watcher, console);
    EXPECT_EQ(printer.PrintJob("JOB").message, "DONE");
    EXPECT_EQ(watcher.row_21, "PRINTING ...");
    EXPECT_EQ(console.screen().Text(), before.Text());
    EXPECT_EQ(console.screen().row(), 23);
    EXPECT_EQ(console.screen().column(), 40);
}

TEST(MemoryPrinterTest, KeepsJobsOrFailsOnRequest) {
    MemoryPrinter printer;
    EXPECT_TRUE(printer.PrintJob("ONE").ok);
    printer.set_failing(true);
    EXPECT_FALSE(printer.PrintJob("TWO").ok);
    ASSERT_EQ(printer.jobs().size(), 1u);
    EXPECT_EQ(printer.jobs()[0], "ONE");
}

TEST(ClockTest, SystemDateIsMonthDayYear) {
    std::string today = SystemClock().Today();
    ASSERT_EQ(today.size(), 10u);
    EXPECT_EQ(today[2], '-');
    EXPECT_EQ(today[5], '-');
    EXPECT_EQ(FixedClock("01-02-2003").Today(), "01-02-2003");
}

}  // namespace
}  // namespace rigbook::testing
