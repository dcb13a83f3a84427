// One CSV cell as the value a record stores, read the way a typed answer at the entry screens is read: a
// number rounded half to even, feet with one decimal, a direction word giving the sign of a distance, a text
// as a text prompt takes it. Pure functions, one per kind of cell; the tables of export/table_import use
// them column by column.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "model/typed_answer.h"

namespace rigbook {

// A number cell: blanks around it ignored, an empty cell 0 (an empty answer is "0"), a minus sign, digits
// and a decimal point. Where the cells are split by a semicolon or a tab, the decimal comma of those
// spreadsheets is taken too. Nothing for anything else: "12 FT" or "+5" is no number here.
std::optional<AnswerNumber> NumberCell(std::string_view cell, char delimiter);

// Why a whole value is refused by the limits of its prompt ("10000 IS ABOVE THE LIMIT 9999"); empty when it
// lies within them. The limits are tested on the rounded whole number, as at the prompts.
std::string LimitProblem(std::string_view cell, double whole, int low, int high);

// The sign a direction word gives a distance, its case and surrounding blanks aside: across the stage
// STAGE LEFT +1, STAGE CENTER 0, STAGE RIGHT -1; up and down it DOWNSTAGE +1, ON PLASTER 0, UPSTAGE -1.
std::optional<int> SideSign(std::string_view word);
std::optional<int> UpDownSign(std::string_view word);

// The sign of a place along a position from its direction word: across the stage as SideSign; along an
// upright position UP, along one that runs up and down stage UPSTAGE, both +1 and both also when the word
// is left empty.
std::optional<int> PlaceSign(int position_number, std::string_view word);

// Why a direction word does not fit the position, for the refusal of its cell.
std::string PlaceWordProblem(int position_number, std::string_view word);

// The code of a hanging method given by its name (case aside); nothing for a cell that names none.
std::optional<int> HangingMethodCode(std::string_view cell);

// A text cell as a text prompt takes it: leading blanks skipped and double quotes left out (the project file
// cannot hold one), an empty answer "0", cut to the longest the prompt takes. Refused when it holds a
// character no keyboard answer can (a line end, a tab, a letter outside plain ASCII) or is a navigation
// word.
struct TextCell {
    std::string text;
    bool cut = false;
    std::string problem;  // empty when the text is taken
};
TextCell TextCellOf(std::string_view cell, int longest);

// A cell without the blanks and tabs around it.
std::string_view TrimmedCell(std::string_view text);

// Whether a cell names a record's name: the same letters, case and surrounding blanks aside.
bool SameName(std::string_view cell, std::string_view name);

}  // namespace rigbook
