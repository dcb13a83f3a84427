// The scripted session.
#include "support/scripted_session.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>

#include "program.h"

namespace rigbook::testing {

namespace {

// Drives the program with queued answers and lets a test look back at what its prompts showed.
// Construction builds the project and session and moves the process into a new temporary
// directory, and destruction moves it back and deletes that directory. Script fills console_,
// RunProgram or Run uses the steps up, and ScreenAt and TimesAsked then search the reads the
// console recorded. Prompts are matched without trailing blanks and only up to the answer column.
std::string TrimRight(std::string_view text) {
    size_t end = text.find_last_not_of(' ');
    return std::string(text.substr(0, end == std::string_view::npos ? 0 : end + 1));
}

// The prompt sits on row 23 from column 1; the answer begins at column 40.
constexpr size_t kPromptWidth = Input::kAnswerColumn - 1;

}  // namespace

// The members are built in the order the class declares them: input_ needs console_, and session_
// needs the project, input and printer, so session_ has to stay declared after them.
ScriptedSession::ScriptedSession()
    : project_(std::make_unique<Project>(NewProject(std::string(kTestDate)))),
      input_(console_),
      session_{*project_, input_, printer_} {
    // mkdtemp writes the final name over the X's, so it needs this writable string rather than a
    // constant.
    std::string pattern = (std::filesystem::temp_directory_path() / "rigbook-test-XXXXXX").string();
    if (mkdtemp(pattern.data()) == nullptr) ADD_FAILURE() << "cannot make a temporary directory";
    directory_ = pattern;
    previous_directory_ = std::filesystem::current_path();
    std::filesystem::current_path(directory_);
}

ScriptedSession::~ScriptedSession() {
    // With an error code these calls report failure without throwing, which matters in a
    // destructor. The process leaves the directory before it is removed.
    std::error_code error;
    std::filesystem::current_path(previous_directory_, error);
    // A test may have taken its own write permission away from the directory; without it
    // remove_all could not delete the entries inside.
    std::filesystem::permissions(directory_, std::filesystem::perms::owner_all,
                                 std::filesystem::perm_options::add, error);
    std::filesystem::remove_all(directory_, error);
}

ScriptedSession& ScriptedSession::Script(std::initializer_list<ScriptStep> steps) {
    for (const ScriptStep& step : steps) console_.Add(step.step);
    return *this;
}

ScriptedSession& ScriptedSession::Script(const Steps& steps) {
    for (const ScriptStep& step : steps) console_.Add(step.step);
    return *this;
}

bool ScriptedSession::RunProgram() {
    try {
        // The qualified name reaches the program's function; a plain RunProgram would find this
        // member, which takes no argument.
        rigbook::RunProgram(session_);
        return true;
    } catch (const ScriptEnded&) {
        return false;
    }
}

bool ScriptedSession::Run(const std::function<void(Session&)>& function) {
    AssignSoftKeys(console_);
    try {
        function(session_);
        return true;
    } catch (const ScriptEnded&) {
        return false;
    }
}

std::string ScriptedSession::PromptOf(const Screen& screen) {
    return TrimRight(screen.Row(Input::kPromptRow).substr(0, kPromptWidth));
}

const Screen& ScriptedSession::ScreenAt(std::string_view prompt, int occurrence) const {
    std::string wanted = TrimRight(prompt.substr(0, std::min(prompt.size(), kPromptWidth)));
    int seen = 0;
    for (const auto& read : console_.reads()) {
        // The counter moves only on a match: for occurrence 1 the first match compares 0 and goes
        // on, the second compares 1 and returns. The result refers to the console's own record, so
        // a later run that adds reads can invalidate it.
        if (PromptOf(read.screen) == wanted && seen++ == occurrence) return read.screen;
    }
    ADD_FAILURE() << "prompt \"" << prompt << "\" was not asked " << occurrence + 1 << " time(s)";
    return blank_;
}

int ScriptedSession::TimesAsked(std::string_view prompt) const {
    std::string wanted = TrimRight(prompt.substr(0, std::min(prompt.size(), kPromptWidth)));
    int seen = 0;
    for (const auto& read : console_.reads()) seen += PromptOf(read.screen) == wanted ? 1 : 0;
    return seen;
}

}  // namespace rigbook::testing
