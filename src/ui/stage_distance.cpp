// The direction and distance question of the stage plan.
#include "ui/stage_distance.h"

#include <string>

#include "model/limits.h"
#include "ui/screen_labels.h"

namespace rigbook {

// Turns a direction and an unsigned distance into one signed number of feet, and hands back the
// key typed so that the caller deals with navigation.
StageDistance AskStageDistance(Input& input, StageAxis axis, DistanceForm form) {
    const bool across = axis == StageAxis::kAcrossStage;
    const Direction direction = across ? input.AskSide() : input.AskUpDown();
    StageDistance distance;
    distance.label = direction.label;
    // The struct's defaults, kNone and 0 feet, are already the full answer here.
    if (direction.letter == (across ? 'C' : 'O')) return distance;
    distance.key = input.AskNumber(std::string(ScreenLabels::kHowFar) + std::string(distance.label), 0,
                                   EntryLimits::kFarthestOnStage);
    const AnswerState& answer = input.answer();
    distance.feet = form == DistanceForm::kOneDecimal ? answer.decimal : answer.integer;
    // The prompt starts at 0, so the sign comes from the letter: 12 at RIGHT becomes -12.
    if (direction.letter == (across ? 'R' : 'U')) distance.feet = -distance.feet;
    return distance;
}

}  // namespace rigbook
