// The project title that heads every print-out, as the print-out menu's title question and the shell's
// --title both take it.
#pragma once

#include <string>
#include <string_view>

#include "model/project.h"
#include "ui/input.h"

namespace rigbook {

// The longest answer a title keeps: the rest of the row after the prompt and the answer column.
inline constexpr int kMaxTitleAnswer = 39;

struct TitleAnswer {
    NavigationKey key = NavigationKey::kNone;  // a navigation word was typed: it is no title
    std::string title;                         // "PROJECT TITLE = " and the answer
};

// The title a typed line gives, by the rules of every typed answer: leading blanks skipped, the answer
// ending at the first comma (or held in double quotes), an empty answer counting as "0", a navigation word
// being no title. The answer keeps at most 39 bytes, cut back to the last whole character so that no
// UTF-8 character is split.
TitleAnswer ProjectTitleOf(std::string_view typed_line);

}  // namespace rigbook
