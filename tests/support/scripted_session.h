// The scripted session: runs the real program (or one screen of it) on the in-memory screen with a list of
// answers and soft-key presses, a memory printer, a fixed date and a temporary working directory. It keeps
// the screen as it stood at each prompt, so a test can check what a given prompt showed.
#pragma once

#include <filesystem>
#include <functional>
#include <initializer_list>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "model/project.h"
#include "platform/printer.h"
#include "platform/scripted_console.h"
#include "ui/input.h"
#include "ui/session.h"

namespace rigbook::testing {

// A soft key pressed at a prompt.
struct SoftKey {
    int number;
};
inline constexpr SoftKey kGoOn{1};
inline constexpr SoftKey kSkip{2};
inline constexpr SoftKey kBack{3};
inline constexpr SoftKey kCopy{5};
inline constexpr SoftKey kZero{7};
inline constexpr SoftKey kMenu{9};

// A key pressed while a print-out runs, for its stop-key poll.
struct StopKey {};
inline constexpr StopKey kStopKey{};

// One step of a script: a typed line, a soft key or a stop key.
struct ScriptStep {
    ScriptStep(const char* line) : step{ScriptedConsole::Step::Kind::kLine, line, 0} {}
    ScriptStep(std::string line) : step{ScriptedConsole::Step::Kind::kLine, std::move(line), 0} {}
    ScriptStep(SoftKey key) : step{ScriptedConsole::Step::Kind::kSoftKey, "", key.number} {}
    ScriptStep(StopKey) : step{ScriptedConsole::Step::Kind::kStopKey, "", 0} {}
    ScriptedConsole::Step step;
};

// A script held in a table of cases, added with Script like a braced list.
using Steps = std::vector<ScriptStep>;

inline constexpr std::string_view kTestDate = "12-22-2026";

class ScriptedSession {
public:
    ScriptedSession();
    ~ScriptedSession();
    ScriptedSession(const ScriptedSession&) = delete;
    ScriptedSession& operator=(const ScriptedSession&) = delete;

    // Adds steps to the script.
    ScriptedSession& Script(std::initializer_list<ScriptStep> steps);
    ScriptedSession& Script(const Steps& steps);

    // Runs the whole program from start-up. True when it ended through the exit dialogue, false when the
    // script ran out first.
    bool RunProgram();
    // Runs one function of the program (a screen, a report) with the soft keys assigned, as the main menu
    // would. True when it returned, false when the script ran out first.
    bool Run(const std::function<void(Session&)>& function);

    Project& project() { return *project_; }
    Session& session() { return session_; }
    Input& input() { return input_; }
    ScriptedConsole& console() { return console_; }
    const Screen& screen() const { return console_.screen(); }
    MemoryPrinter& printer() { return printer_; }
    const std::filesystem::path& directory() const { return directory_; }

    // Every read of an answer in order: the screen while it waited and what was typed.
    const std::vector<ScriptedConsole::Read>& reads() const { return console_.reads(); }
    // The screen as it stood when the given prompt waited for the nth time (counted from 0). Fails the
    // test and returns a blank screen when that prompt was not asked so often.
    const Screen& ScreenAt(std::string_view prompt, int occurrence = 0) const;
    // How many times the prompt was asked.
    int TimesAsked(std::string_view prompt) const;

    // The prompt that was waiting on row 23 in a screen copy.
    static std::string PromptOf(const Screen& screen);

private:
    std::unique_ptr<Project> project_;
    ScriptedConsole console_;
    Input input_;
    MemoryPrinter printer_;
    Session session_;
    std::filesystem::path directory_;
    std::filesystem::path previous_directory_;
    Screen blank_;
};

}  // namespace rigbook::testing
