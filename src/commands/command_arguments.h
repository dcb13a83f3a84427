// The arguments of rigbook and of its shell commands, sorted into words (file, report or table) and options
// as Unix tools take them: "--range 2-9" or "--range=2-9", a long name shortened as far as it stays
// unambiguous
// ("--ran"), a letter of its own ("-o PATH", "-oPATH", flags run together as "-hV"), options before, between
// or after the words, and "--" ending the options, so that a file name may begin with a dash. "-h" and
// "--help" ask for the help of every command; a lone "-" is a word.
#pragma once

#include <map>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace rigbook {

// One option a command takes; a command's options are a table of these.
struct OptionSpec {
    std::string_view name;        // with its dashes: "--range"
    std::string_view value_name;  // "LOW-HIGH"; empty for a flag
    char letter = '\0';           // the short form: 'o' for "-o"; none when '\0'
    std::string_view help = {};   // what it does, for the help; each '\n' starts a line of its own
};

struct CommandArguments {
    std::vector<std::string> words;
    std::map<std::string, std::string, std::less<>> options;  // by long name; a flag has an empty value
    bool help = false;
    std::string error;  // one line naming the valid options; empty when the arguments were understood

    bool Has(std::string_view option) const { return options.contains(option); }
    std::optional<std::string> Value(std::string_view option) const;
};

// Sorts the arguments into words and the options of the list, each kept under its long name. An option not
// in the list, a shortened name that fits more than one, an option without its value or a flag given one is
// an error; an option given twice keeps its last value.
CommandArguments ParseCommandArguments(std::span<const std::string> arguments,
                                       std::span<const OptionSpec> known);

// The options of the list as the usage shows them: "--wide, --range LOW-HIGH, --output PATH".
std::string OptionList(std::span<const OptionSpec> options);

// The options of the list with their help, one block for a command's help, "-h, --help" last.
std::string OptionsHelp(std::span<const OptionSpec> options);

// One line of a help's list: two blanks, the word in a column of its own, the text.
std::string HelpLine(std::string_view word, std::string_view text);

// The words of a list of things joined by ", ", as messages name the valid choices.
template <typename Things, typename WordOf>
std::string CommaList(const Things& things, WordOf word_of) {
    std::string list;
    for (const auto& thing : things) {
        if (!list.empty()) list += ", ";
        list += word_of(thing);
    }
    return list;
}

}  // namespace rigbook
