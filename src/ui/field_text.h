// One field of a record as the entry screens show it: the label at column 5 and the value at its column.
#pragma once

#include <string>
#include <string_view>

#include "platform/screen.h"

namespace rigbook {

inline constexpr int kFieldLabelColumn = 5;
inline constexpr int kFieldValueColumn = 20;

struct FieldText {
    std::string_view label;
    std::string value;
    int value_column = kFieldValueColumn;
};

// Clears the row (so nothing of a longer value stays behind) and shows the field on it.
void ShowField(Screen& screen, int row, const FieldText& field);
// Shows the field over its own part of the row, from the label column on: a review marker before it stays,
// nothing of a longer value does.
void ShowFieldAfterMarker(Screen& screen, int row, const FieldText& field);

}  // namespace rigbook
