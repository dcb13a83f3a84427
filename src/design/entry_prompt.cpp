// The shared prompt and keys of the unit field editors.
#include "design/entry_prompt.h"

namespace rigbook {

// Any key other than SKIP gives the main menu step, so call this only for SKIP or MENU.
DesignStep LeaveUnit(NavigationKey key) {
    return key == NavigationKey::kSkip ? DesignStep::kSkipTo : DesignStep::kDone;
}

EntryAnswer AskEntry(DesignState& state, const EntryPrompt& entry) {
    using Source = EntryAnswer::Source;
    // Only a refused value comes round again; every other path returns.
    for (;;) {
        NavigationKey key = state.input().AskNumber(entry.prompt, entry.low, entry.high);
        EntryAnswer answer;
        switch (key) {
            case NavigationKey::kNone: answer = {Source::kTyped, state.input().answer().integer}; break;
            case NavigationKey::kGoOn: return {Source::kKept, state.unit().Field(entry.field)};
            case NavigationKey::kCopy:
                answer = {Source::kCopied, state.previous_unit().Field(entry.field)};
                break;
            // Returning here bypasses the check: a typed 0 is refused as an instrument type, yet
            // ZERO stores it.
            case NavigationKey::kZero: return {Source::kZeroed, 0};
            // With kNone as source, has_value() is false, so the editor stores nothing and returns
            // this step.
            case NavigationKey::kBack: return {Source::kNone, 0, entry.back};
            case NavigationKey::kSkip:
            case NavigationKey::kMenu: return {Source::kNone, 0, LeaveUnit(key)};
        }
        // Only typed and copied values get this far.
        if (entry.check == nullptr) return answer;
        Refusal refusal = entry.check(state.project(), answer.value);
        if (refusal.message.empty()) return answer;
        state.screen().PrintAt(refusal.row, 1, refusal.message);
    }
}

}  // namespace rigbook
