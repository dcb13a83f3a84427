// Sorting a command's arguments into words and options, by the rules of getopt_long with its argument
// permutation.
#include "commands/command_arguments.h"

#include <algorithm>
#include <vector>

namespace rigbook {

namespace {

// Sorts an argument list into words and options in one pass from left to right.
// ParseCommandArguments makes an ArgumentSorter, whose Sort hands each argument that looks like an
// option to TakeLong or TakeLetters; these find the option's OptionSpec and store its value
// through Take. The methods share next_, the index of the next unread argument, so that an option
// can also use up the argument after it. The first Fail fills parsed_.error, which ends the loop.
// OptionList, OptionsHelp and HelpLine turn the same option tables into text for messages and
// help.
constexpr std::string_view kEndOfOptions = "--";
constexpr std::string_view kLongMark = "--";
constexpr char kShortMark = '-';
constexpr char kValueMark = '=';
constexpr OptionSpec kHelpOption{"--help", "", 'h', "show this help"};
// The help text of an option starts in this column; a longer option name puts it on the next line.
constexpr size_t kOptionHelpColumn = 24;
constexpr size_t kWordColumn = 20;

std::string Shown(const OptionSpec& option) {
    std::string text(option.name);
    if (!option.value_name.empty()) text += " " + std::string(option.value_name);
    return text;
}

// One pass over the arguments; stops at the first error.
class ArgumentSorter {
public:
    ArgumentSorter(std::span<const std::string> arguments, std::span<const OptionSpec> known)
        : arguments_(arguments), known_(known) {}

    CommandArguments Sort() {
        bool options_ended = false;
        // The index moves on before the argument is handled, so TakeFollowingValue finds next_
        // already at the argument after the option.
        for (next_ = 0; next_ < arguments_.size() && parsed_.error.empty();) {
            const std::string& argument = arguments_[next_++];
            // The size test comes before front(), which an empty argument does not allow; it also
            // makes a lone "-" a word. After "--" everything is a word, a second "--" included.
            if (options_ended || argument.size() < 2 || argument.front() != kShortMark) {
                parsed_.words.push_back(argument);
            } else if (argument == kEndOfOptions) {
                options_ended = true;
            } else if (argument.starts_with(kLongMark)) {
                TakeLong(std::string_view(argument).substr(kLongMark.size()));
            } else {
                TakeLetters(std::string_view(argument).substr(1));
            }
        }
        // A member is not moved by a plain return, hence the std::move. It empties parsed_, so a
        // sorter serves for one Sort.
        return std::move(parsed_);
    }

private:
    // "--name", "--name=value" or "--name value"; the name may be shortened.
    void TakeLong(std::string_view body) {
        // For "--range=2-9" the body is "range=2-9" and equals is 5: typed becomes "--range" and
        // the value "2-9". Without a "=", substr(0, npos) takes the whole body.
        const size_t equals = body.find(kValueMark);
        const std::string typed = std::string(kLongMark) + std::string(body.substr(0, equals));
        const OptionSpec* spec = FindLong(typed);
        if (spec == nullptr) return;
        if (spec->value_name.empty()) {
            if (equals != std::string_view::npos)
                return Fail("option '" + std::string(spec->name) + "' takes no value");
            return Take(*spec, "");
        }
        // "--output=" gives an empty value here; it does not reach for the next argument.
        if (equals != std::string_view::npos) return Take(*spec, std::string(body.substr(equals + 1)));
        TakeFollowingValue(*spec, spec->name);
    }

    // "-o PATH", "-oPATH", or flags run together: "-hV".
    void TakeLetters(std::string_view letters) {
        // In "-hV" each flag is taken in turn. The first letter that needs a value ends the run:
        // what is left of the argument is its value ("-oPATH" gives "PATH"), or else the next
        // argument is.
        for (size_t i = 0; i < letters.size(); ++i) {
            const OptionSpec* spec = FindLetter(letters[i]);
            if (spec == nullptr) return;
            if (spec->value_name.empty()) {
                Take(*spec, "");
                continue;
            }
            if (i + 1 < letters.size()) return Take(*spec, std::string(letters.substr(i + 1)));
            return TakeFollowingValue(*spec, std::string{kShortMark, letters[i]});
        }
    }

    // The next argument is taken as it stands, even one that begins with a dash: "--output --csv"
    // gives --output the value "--csv".
    void TakeFollowingValue(const OptionSpec& spec, std::string_view typed) {
        if (next_ == arguments_.size()) {
            return Fail("option '" + std::string(typed) + "' needs " + std::string(spec.value_name));
        }
        Take(spec, arguments_[next_++]);
    }

    void Take(const OptionSpec& spec, std::string value) {
        // Help is kept as a flag of its own and not among the options, so Has("--help") does not
        // find it.
        if (spec.name == kHelpOption.name) {
            parsed_.help = true;
        } else {
            parsed_.options[std::string(spec.name)] = std::move(value);
        }
    }

    // The option a long name names: the one of that name, or else the only one it begins.
    const OptionSpec* FindLong(const std::string& typed) {
        // An exact name wins at once, even when it also begins a longer one. Otherwise the
        // candidates are gathered over the whole list, since one match alone does not show that
        // the name is unambiguous.
        std::vector<const OptionSpec*> begun;
        for (const OptionSpec* spec : Specs()) {
            if (spec->name == typed) return spec;
            // The size test keeps a bare "--", as typed in "--=x", from matching as the beginning
            // of every name.
            if (typed.size() > kLongMark.size() && spec->name.starts_with(typed)) begun.push_back(spec);
        }
        if (begun.size() == 1) return begun.front();
        if (begun.empty()) {
            Unknown(typed);
        } else {
            Fail("option '" + typed + "' is ambiguous (" +
                 CommaList(begun, [](const OptionSpec* spec) { return spec->name; }) + ")");
        }
        return nullptr;
    }

    const OptionSpec* FindLetter(char letter) {
        for (const OptionSpec* spec : Specs()) {
            if (spec->letter == letter) return spec;
        }
        Unknown(std::string{kShortMark, letter});
        return nullptr;
    }

    // The command's own options come before --help, so FindLetter would prefer a command's option
    // that used the letter h. The pointers lead into the caller's table and a constant, so they
    // outlast this vector.
    std::vector<const OptionSpec*> Specs() const {
        std::vector<const OptionSpec*> specs;
        for (const OptionSpec& spec : known_) specs.push_back(&spec);
        specs.push_back(&kHelpOption);
        return specs;
    }

    void Unknown(const std::string& typed) {
        Fail("unknown option '" + typed + "' (options: " + OptionList(known_) + ")");
    }
    void Fail(std::string message) { parsed_.error = std::move(message); }

    std::span<const std::string> arguments_;
    std::span<const OptionSpec> known_;
    CommandArguments parsed_;
    size_t next_ = 0;
};

}  // namespace

std::string HelpLine(std::string_view word, std::string_view text) {
    std::string line = "  " + std::string(word);
    // The text starts after 20 characters, or one blank after a longer word: "print" with its
    // indent is 7 characters and gets 13 blanks, while an 18-letter word makes 20 and is widened
    // to 21.
    line.resize(std::max(line.size() + 1, kWordColumn), ' ');
    return line + std::string(text) + "\n";
}

// An option that was not given yields nothing, while a flag that was given yields an empty string.
std::optional<std::string> CommandArguments::Value(std::string_view option) const {
    auto found = options.find(option);
    if (found == options.end()) return std::nullopt;
    return found->second;
}

CommandArguments ParseCommandArguments(std::span<const std::string> arguments,
                                       std::span<const OptionSpec> known) {
    return ArgumentSorter(arguments, known).Sort();
}

std::string OptionList(std::span<const OptionSpec> options) {
    return CommaList(options, Shown);
}

std::string OptionsHelp(std::span<const OptionSpec> options) {
    std::string help;
    auto add = [&help](const OptionSpec& option) {
        std::string line = "  ";
        line +=
            option.letter == '\0' ? std::string(4, ' ') : std::string{kShortMark, option.letter, ',', ' '};
        line += Shown(option);
        std::string_view text = option.help;
        for (;;) {
            // One test serves two cases: a name too long for its column, and a finished line of
            // help text, which is at least 24 characters by then. "  -o, --output PATH" is 19
            // characters, so its text starts on the same line.
            if (line.size() >= kOptionHelpColumn) {
                help += line + "\n";
                line.clear();
            }
            line.resize(kOptionHelpColumn, ' ');
            const size_t end = text.find('\n');
            line += text.substr(0, end);
            if (end == std::string_view::npos) break;
            text.remove_prefix(end + 1);
        }
        help += line + "\n";
    };
    for (const OptionSpec& option : options) add(option);
    add(kHelpOption);
    return help;
}

}  // namespace rigbook
