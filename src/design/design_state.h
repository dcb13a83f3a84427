// What the design screen keeps while it is open: the unit being designed, the unit shown above it (the
// source of every COPY), the mode, and the steps the screen and its field editors lead to.
#pragma once

#include "model/project.h"
#include "ui/session.h"

namespace rigbook {

// EntryMode: a new unit's entries are asked one after another. ReviewMode: one entry chosen from the field
// menu is edited and the unit review comes back.
enum class DesignMode { kEntryMode, kReviewMode };

// Every step of the design screen; each step returns the one that follows it.
enum class DesignStep {
    kBuild,            // build the screen for the current unit
    kReviewWithLoads,  // unit review from its loads and twofer check on
    kReview,           // unit review leaving rows 17-19 and 21 as they are
    kThrowAndBeam,     // unit review from its throw and beam lines on
    kFieldMenu,        // "YOUR CHOICE"
    kSkipTo,           // "SKIP TO WHERE? "
    kBack,             // to the unit last left
    kCopy,             // the previous unit's entries into this one
    kZero,             // clear this unit after "ARE YOU SURE?"
    kNextUnit,         // on to the next unit number
    kPositionEditor,
    kLocationEditor,
    kInstrumentTypeEditor,
    kCircuitEditor,
    kCableRunStep,    // the cable run from the circuit, asked when the circuit is on another position
    kCableRunEditor,  // "CABLE RUN?"
    kDimmerEditor,
    kFocusAreaEditor,
    kColorEditor,
    kCommentEditor,
    kCommentTextEditor,
    kHangingMethodEditor,
    kTwoferEditor,
    kDone,  // back to the main menu
};

struct DesignState {
    Session& session;
    int current = 1;   // the unit being designed, 1 to 1000
    int previous = 1;  // the unit shown in rows 2-8, 1 to 1000
    DesignMode mode = DesignMode::kEntryMode;

    Project& project() { return session.project; }
    Screen& screen() { return session.screen(); }
    Input& input() { return session.input; }
    // The current unit's record: every accepted answer is stored into it at once, so it is also the
    // working copy that a kept entry stores again.
    Unit& unit() { return session.project.units[current]; }
    const Unit& previous_unit() const { return session.project.units[previous]; }
    bool entry_mode() const { return mode == DesignMode::kEntryMode; }
};

}  // namespace rigbook
