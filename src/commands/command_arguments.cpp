// Sorting a command's arguments into words and options.
#include "commands/command_arguments.h"

#include <algorithm>

namespace rigbook {

namespace {

constexpr std::string_view kEndOfOptions = "--";
constexpr std::string_view kShortHelp = "-h";
constexpr std::string_view kHelp = "--help";

bool IsOption(std::string_view argument) {
    return argument.size() > 1 && argument.front() == '-';
}

std::string Shown(const OptionSpec& option) {
    std::string text(option.name);
    if (!option.value_name.empty()) text += " " + std::string(option.value_name);
    return text;
}

}  // namespace

std::string HelpLine(std::string_view word, std::string_view text) {
    constexpr size_t kWordColumn = 20;
    std::string line = "  " + std::string(word);
    line.resize(std::max(line.size() + 1, kWordColumn), ' ');
    return line + std::string(text) + "\n";
}

std::optional<std::string> CommandArguments::Value(std::string_view option) const {
    auto found = options.find(option);
    if (found == options.end()) return std::nullopt;
    return found->second;
}

std::string OptionList(std::span<const OptionSpec> options) {
    return CommaList(options, Shown);
}

CommandArguments ParseCommandArguments(std::span<const std::string> arguments,
                                       std::span<const OptionSpec> known) {
    CommandArguments parsed;
    bool options_ended = false;
    for (size_t i = 0; i < arguments.size(); ++i) {
        const std::string& argument = arguments[i];
        if (options_ended || !IsOption(argument)) {
            parsed.words.push_back(argument);
            continue;
        }
        if (argument == kEndOfOptions) {
            options_ended = true;
            continue;
        }
        if (argument == kShortHelp || argument == kHelp) {
            parsed.help = true;
            continue;
        }
        const size_t equals = argument.find('=');
        const std::string name = argument.substr(0, equals);
        auto spec =
            std::find_if(known.begin(), known.end(), [&](const OptionSpec& o) { return o.name == name; });
        if (spec == known.end()) {
            parsed.error = "unknown option '" + name + "' (options: " + OptionList(known) + ")";
            return parsed;
        }
        if (spec->value_name.empty()) {
            if (equals != std::string::npos) {
                parsed.error = "option '" + name + "' takes no value";
                return parsed;
            }
            parsed.options[name] = "";
        } else if (equals != std::string::npos) {
            parsed.options[name] = argument.substr(equals + 1);
        } else if (i + 1 < arguments.size()) {
            parsed.options[name] = arguments[++i];
        } else {
            parsed.error = "option '" + name + "' needs " + std::string(spec->value_name);
            return parsed;
        }
    }
    return parsed;
}

}  // namespace rigbook
