// Showing one field of a record on its row.
#include "ui/field_text.h"

#include "ui/screen_labels.h"

namespace rigbook {

namespace {

// Label and value are printed without clearing anything, so both callers blank the space first:
// one the row, the other only from the label column on.
void PrintField(Screen& screen, int row, const FieldText& field) {
    screen.PrintAt(row, kFieldLabelColumn, field.label);
    screen.PrintAt(row, field.value_column, field.value);
}

}  // namespace

void ShowField(Screen& screen, int row, const FieldText& field) {
    screen.ClearRow(row);
    PrintField(screen, row, field);
}

void ShowFieldAfterMarker(Screen& screen, int row, const FieldText& field) {
    // Leaving out the first 4 of the 78 blanks wipes columns 5 to 78 and spares 1 to 4.
    screen.PrintAt(row, kFieldLabelColumn, ScreenLabels::kBlank78.substr(kFieldLabelColumn - 1));
    PrintField(screen, row, field);
}

}  // namespace rigbook
