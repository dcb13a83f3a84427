// A lighting position on the screens: its five fields as a block, or its number, name, length and height
// on one row, as every screen that lists a position shows it.
#pragma once

#include <array>
#include <string_view>

#include "model/project.h"
#include "model/stage.h"
#include "platform/screen.h"
#include "ui/field_text.h"

namespace rigbook {

// The five fields of a position as the screens show them: name, length, height, side, up/down.
inline constexpr int kPositionFieldCount = 5;
std::array<FieldText, kPositionFieldCount> PositionFields(const LoadedPosition& position);

// Shows a position on rows 11 to 15 (name and number, length, height, side, up/down) and returns it.
LoadedPosition ShowPositionBlock(Screen& screen, const Project& project, int position_number);

// A position on one row: its number and name, its length and its height, at the columns every screen that
// lists a position uses. The row is not cleared first.
void ShowPositionRow(Screen& screen, int row, int position_number, const LoadedPosition& position);
// The same row without the number: the name starts the row.
void ShowPositionNameRow(Screen& screen, int row, const LoadedPosition& position);

// Shows a position on a cleared row (as ShowPositionRow), row 11 unless another is given, and a place along
// it on the row below.
void ShowPositionLine(Screen& screen, const Project& project, int position_number, std::string_view label,
                      double distance, int first_row = 11);

}  // namespace rigbook
