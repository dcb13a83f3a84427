// A whole session as bytes: the fuzzer's input read as a script of answers a user could type (menu choices,
// numbers huge and negative, short and long texts, file and directory names, the navigation words, empty
// answers) with soft keys and the stop key of the print-outs. ScriptBytes writes such a script, for seeds.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/scripted_console.h"

namespace rigbook::fuzz {

// The steps the bytes stand for, at most so many, so that one input cannot run for ever.
inline constexpr size_t kMostScriptSteps = 4000;

std::vector<ScriptedConsole::Step> DecodeScript(std::string_view bytes);

// Builds the bytes of a script step by step.
class ScriptBytes {
public:
    ScriptBytes& Choice(int number);           // 0 to 15, as typed at a menu
    ScriptBytes& Number(int16_t number);       // any whole number
    ScriptBytes& Text(std::string_view text);  // up to 11 printable characters
    ScriptBytes& SoftKey(int key);             // 1, 2, 3, 5, 7 or 9
    ScriptBytes& Empty();
    ScriptBytes& Stop();
    ScriptBytes& Yes();
    ScriptBytes& No();
    ScriptBytes& Name(std::string_view name);  // one of the file and directory names of kNames

    const std::string& bytes() const { return bytes_; }

private:
    ScriptBytes& Put(int kind, std::initializer_list<int> values = {});
    std::string bytes_;
};

}  // namespace rigbook::fuzz
