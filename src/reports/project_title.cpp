// The title rule of the print-out menu and the shell.
#include "reports/project_title.h"

namespace rigbook {

namespace {

bool ContinuesACharacter(unsigned char byte) {
    return (byte & 0xC0) == 0x80;
}

// How many bytes the UTF-8 character that begins with this byte takes.
size_t CharacterLength(unsigned char lead) {
    if (lead >= 0xF0) return 4;
    if (lead >= 0xE0) return 3;
    if (lead >= 0xC0) return 2;
    return 1;
}

// At most `longest` bytes of the text, never ending inside a UTF-8 character: a character the cut (or the
// end of the row the answer was typed on) would split is left out whole.
std::string_view CutAtCharacter(std::string_view text, size_t longest) {
    text = text.substr(0, longest);
    size_t lead = text.size();
    while (lead > 0 && ContinuesACharacter(static_cast<unsigned char>(text[lead - 1]))) --lead;
    if (lead == 0) return text;
    --lead;
    if (lead + CharacterLength(static_cast<unsigned char>(text[lead])) > text.size())
        text = text.substr(0, lead);
    return text;
}

}  // namespace

TitleAnswer ProjectTitleOf(std::string_view typed_line) {
    TypedAnswer answer = Input::AnswerOf(typed_line);
    if (answer.key != NavigationKey::kNone) return {answer.key, ""};
    return {NavigationKey::kNone,
            std::string(kTitlePrompt) + std::string(CutAtCharacter(answer.text, kMaxTitleAnswer))};
}

}  // namespace rigbook
