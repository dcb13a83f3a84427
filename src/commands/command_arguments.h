// The arguments of a shell command: its words (file, report or table) and its options, each either a flag
// or an option with a value ("--range 2-9" or "--range=2-9"). "-h" and "--help" ask for the command's
// help; "--" ends the options, so that a file name may begin with a dash.
#pragma once

#include <map>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace rigbook {

struct OptionSpec {
    std::string_view name;        // with its dashes: "--range"
    std::string_view value_name;  // "LOW-HIGH"; empty for a flag
};

struct CommandArguments {
    std::vector<std::string> words;
    std::map<std::string, std::string, std::less<>> options;  // by name; a flag has an empty value
    bool help = false;
    std::string error;  // one line naming the valid options; empty when the arguments were understood

    bool Has(std::string_view option) const { return options.contains(option); }
    std::optional<std::string> Value(std::string_view option) const;
};

// Sorts the arguments into words and the options of the list. An option not in the list, or one without
// its value, is an error; an option given twice keeps its last value.
CommandArguments ParseCommandArguments(std::span<const std::string> arguments,
                                       std::span<const OptionSpec> known);

// The options of the list as the usage shows them: "--wide, --range LOW-HIGH, --output PATH".
std::string OptionList(std::span<const OptionSpec> options);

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
