// The numeric prompt of a unit's field editor with the keys most editors share: GO ON keeps the entry,
// COPY takes the previous unit's entry, ZERO takes 0, BACK goes to the editor before, SKIP asks
// "SKIP TO WHERE? " and MENU leaves for the main menu.
#pragma once

#include <cstdint>
#include <string_view>

#include "design/design_state.h"

namespace rigbook {

// Why a value refused by an editor's venue check is refused, and the row the refusal is shown on.
struct Refusal {
    std::string_view message;
    int row = 0;
};

struct EntryPrompt {
    std::string_view prompt;
    int low = 0;
    int high = 0;
    UnitField field = UnitField::kPosition;  // the entry that GO ON keeps and COPY takes
    DesignStep back = DesignStep::kReviewWithLoads;
    // The venue check of typed and copied values: the refusal, or an empty message when the value passes.
    Refusal (*check)(const Project& project, int value) = nullptr;
};

// What an editor's prompt gave: a value to store, or the step a key leads to.
struct EntryAnswer {
    enum class Source { kTyped, kKept, kCopied, kZeroed, kNone };
    Source source = Source::kNone;
    int16_t value = 0;
    DesignStep step = DesignStep::kDone;
    bool has_value() const { return source != Source::kNone; }
};

// Asks until a value passes the check or a key leads elsewhere. Kept and zeroed values are not checked.
EntryAnswer AskEntry(DesignState& state, const EntryPrompt& entry);

// Where SKIP and MENU lead from any field editor: "SKIP TO WHERE? " and the main menu.
DesignStep LeaveUnit(NavigationKey key);

}  // namespace rigbook
