// The argument parser as a pure function: a command line in, words and options (or the one error) out,
// by the rules of getopt_long.
#include "commands/command_arguments.h"

#include <gtest/gtest.h>

#include <array>
#include <map>
#include <string>
#include <vector>

namespace rigbook {
namespace {

// --threefers and --title begin alike, which makes the short form --t ambiguous while --thr is
// enough. An empty second field marks an option without a value, and the letter is left out where
// there is none. Help is not in the table, as the parser knows --help and -h by itself.
constexpr std::array<OptionSpec, 5> kOptions = {{
    {"--wide", ""},
    {"--range", "LOW-HIGH"},
    {"--threefers", ""},
    {"--title", "TEXT"},
    {"--output", "PATH", 'o'},
}};

TEST(CommandArgumentsTest, SortsWordsAndOptionsAsGetoptLongDoes) {
    using Options = std::map<std::string, std::string, std::less<>>;
    // An option that needs a value takes the next argument whatever it looks like, so --title
    // --wide gives the title '--wide'. Letters can be joined: in -ho the h asks for help and the o
    // takes the next argument. The first -- turns what follows into words, a second one included,
    // and a lone - is a word too.
    const struct {
        std::vector<std::string> arguments;
        std::vector<std::string> words;
        // One entry per option, under its full name from the table; of --range 1-2 and --range 3-4
        // the later stays.
        Options options;
        bool help;
    } cases[] = {
        {{"A.DAT", "schedule"}, {"A.DAT", "schedule"}, {}, false},
        {{"--wide", "A.DAT", "--range", "2-9", "schedule", "--title=X"},
         {"A.DAT", "schedule"},
         {{"--wide", ""}, {"--range", "2-9"}, {"--title", "X"}},
         false},
        {{"--range=2-9"}, {}, {{"--range", "2-9"}}, false},
        {{"--title="}, {}, {{"--title", ""}}, false},
        {{"--title", "--wide"}, {}, {{"--title", "--wide"}}, false},
        {{"--range", "-5"}, {}, {{"--range", "-5"}}, false},
        {{"--title=A=B"}, {}, {{"--title", "A=B"}}, false},
        {{"-o", "OUT.TXT"}, {}, {{"--output", "OUT.TXT"}}, false},
        {{"-oOUT.TXT"}, {}, {{"--output", "OUT.TXT"}}, false},
        {{"-o", "-"}, {}, {{"--output", "-"}}, false},
        {{"-ho", "OUT.TXT"}, {}, {{"--output", "OUT.TXT"}}, true},
        {{"--wid", "--ran", "1-2", "--thr", "--out=X"},
         {},
         {{"--wide", ""}, {"--range", "1-2"}, {"--threefers", ""}, {"--output", "X"}},
         false},
        {{"--he"}, {}, {}, true},
        {{"-h"}, {}, {}, true},
        {{"--", "--wide", "-o"}, {"--wide", "-o"}, {}, false},
        {{"A.DAT", "--", "--", "-"}, {"A.DAT", "--", "-"}, {}, false},
        {{"-", "--wide"}, {"-"}, {{"--wide", ""}}, false},
        {{"--range", "1-2", "--range", "3-4"}, {}, {{"--range", "3-4"}}, false},
    };
    for (const auto& c : cases) {
        const std::string name = ::testing::PrintToString(c.arguments);
        const CommandArguments parsed = ParseCommandArguments(c.arguments, kOptions);
        EXPECT_EQ(parsed.error, "") << name;
        EXPECT_EQ(parsed.words, c.words) << name;
        EXPECT_EQ(parsed.options, c.options) << name;
        EXPECT_EQ(parsed.help, c.help) << name;
    }
}

TEST(CommandArgumentsTest, AWrongOptionIsOneErrorThatNamesWhatIsValid) {
    const std::string valid = "(options: --wide, --range LOW-HIGH, --threefers, --title TEXT, --output PATH)";
    // A short form is told by its full name once it is resolved, so --wi=yes is reported as
    // --wide. An unknown option is told without its value, and of -hx the letter x alone is named.
    const struct {
        std::vector<std::string> arguments;
        std::string error;
    } cases[] = {
        {{"--colour"}, "unknown option '--colour' " + valid},
        {{"--colour=red"}, "unknown option '--colour' " + valid},
        {{"-x"}, "unknown option '-x' " + valid},
        {{"-hx"}, "unknown option '-x' " + valid},
        {{"--t"}, "option '--t' is ambiguous (--threefers, --title)"},
        {{"--wide=yes"}, "option '--wide' takes no value"},
        {{"--wi=yes"}, "option '--wide' takes no value"},
        {{"--help=me"}, "option '--help' takes no value"},
        {{"A.DAT", "--range"}, "option '--range' needs LOW-HIGH"},
        {{"-o"}, "option '-o' needs PATH"},
        {{"---wide"}, "unknown option '---wide' " + valid},
    };
    for (const auto& c : cases) {
        const std::string name = ::testing::PrintToString(c.arguments);
        EXPECT_EQ(ParseCommandArguments(c.arguments, kOptions).error, c.error) << name;
    }
}

TEST(CommandArgumentsTest, HelpListsEachOptionWithItsLetterAndText) {
    // The '\0' stands for no letter and is written out because the help text comes after it in the
    // initializer.
    constexpr std::array<OptionSpec, 3> kHelped = {{
        {"--wide", "", '\0', "the 130-column layout"},
        {"--from", "stage-right|stage-left", '\0', "where each list starts\n(default: stage-right)"},
        {"--output", "PATH", 'o', "write to PATH"},
    }};
    // The texts start after 24 columns. '--from stage-right|stage-left' runs to column 35, so its
    // text moves to the next line, and a line end within a text is followed by the same 24 blanks.
    EXPECT_EQ(OptionsHelp(kHelped),
              "      --wide            the 130-column layout\n"
              "      --from stage-right|stage-left\n"
              "                        where each list starts\n"
              "                        (default: stage-right)\n"
              "  -o, --output PATH     write to PATH\n"
              "  -h, --help            show this help\n");
}

}  // namespace
}  // namespace rigbook
