// Showing one field of a record on its row.
#include "ui/field_text.h"

namespace rigbook {

void ShowField(Screen& screen, int row, const FieldText& field) {
    screen.ClearRow(row);
    screen.PrintAt(row, kFieldLabelColumn, field.label);
    screen.PrintAt(row, field.value_column, field.value);
}

}  // namespace rigbook
