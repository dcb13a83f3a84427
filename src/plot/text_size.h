// How much room a text takes on the sheet, for placing labels before they are drawn. The widths are those
// of DejaVu Sans (the plot's first font) rounded up, so a text never takes more room than its box; a
// character outside ASCII is taken as one whole em.
#pragma once

#include <string_view>

#include "plot/box.h"

namespace rigbook {

struct TextStyle {
    double size = 10;  // points
    bool bold = false;
    bool italic = false;
};

double TextWidth(std::string_view text, const TextStyle& style);

// The height of a line's box, from above the capitals to below the descenders.
double LineHeight(const TextStyle& style);

// From the top of a line's box down to the baseline the text is drawn on.
double BaselineDrop(const TextStyle& style);

}  // namespace rigbook
