// The design screen: units are placed, patched, colored and focused one unit number after another. A new
// unit's entries are asked in order; an existing unit is reviewed with its loads, twofer check, throw and
// beam, and any of its entries can be changed from the field menu.
#pragma once

#include "design/design_state.h"
#include "model/project.h"
#include "platform/screen.h"
#include "ui/session.h"

namespace rigbook {

// Shows a unit in rows 2-8 as the previous unit, the source of every COPY.
void ShowPreviousUnitBlock(Screen& screen, const Project& project, int unit_number);
// Shows the current unit in rows 10-16 with the field markers "<1>" to "<12>".
void ShowUnitReviewBlock(Screen& screen, const Project& project, int unit_number);

class DesignScreen {
public:
    explicit DesignScreen(Session& session);
    // Walks the units from unit 1 until MENU or until the walk passes unit 1000.
    void Run();

private:
    using Step = DesignStep;
    Step Perform(Step step);
    Step Build();
    Step FieldMenu();
    Step SkipTo();
    Step Zero();
    Step NextUnit();

    DesignState state_;
};

// Main menu choice 6.
void RunDesignScreen(Session& session);

}  // namespace rigbook
