// The fixed label texts of the entry screens and reports. Their trailing blanks are part of them: a value
// follows a label, and "HOW FAR " is joined with a direction label.
#pragma once

#include <string_view>

#include "model/findings.h"
#include "model/stage.h"

namespace rigbook {

// Gathers the wording that screens and reports share into compile-time string views, so no object
// is needed to use it. There is no state and no function here: callers name a constant and pass it
// on as a prompt, label or message. The stage and overload words are taken from the model's own
// constants instead of being spelled again, so a change there reaches these labels too.
struct ScreenLabels {
    static constexpr std::string_view kCircuit = "CIRCUIT ";
    static constexpr std::string_view kPositionName = "POSITION NAME ";
    static constexpr std::string_view kLength = "LENGTH ";
    static constexpr std::string_view kHeight = "HEIGHT ";
    static constexpr std::string_view kPosition = "POSITION ";
    static constexpr std::string_view kUpstage = StageWords::kUpstage;
    static constexpr std::string_view kDownstage = StageWords::kDownstage;
    static constexpr std::string_view kOnPlaster = StageWords::kOnPlaster;
    static constexpr std::string_view kStageLeft = StageWords::kStageLeft;
    static constexpr std::string_view kStageRight = StageWords::kStageRight;
    static constexpr std::string_view kStageCenter = StageWords::kStageCenter;
    // Joined with "STAGE LEFT " this reads "HOW FAR STAGE LEFT ", where the blank on each part
    // keeps the words and the value apart.
    static constexpr std::string_view kHowFar = "HOW FAR ";
    static constexpr std::string_view kSkipToWhere = "SKIP TO WHERE? ";
    static constexpr std::string_view kBlank22 = "                      ";
    static constexpr std::string_view kBlank78 =
        "                                                                              ";
    static constexpr std::string_view kDimmerName = "DIMMER NAME ";
    static constexpr std::string_view kInstrumentName = "INSTRUMENT NAME ";
    static constexpr std::string_view kWattage = "WATTAGE ";
    static constexpr std::string_view kFocusHeight = "FOCUS HEIGHT ";
    static constexpr std::string_view kPositionNotInUse = "POSITION NOT IN USE";
    static constexpr std::string_view kWatts = "WATTS ";
    // Shares its text with the model's findings, so a label and a finding cannot drift apart in
    // wording.
    static constexpr std::string_view kCircuitOverload = FindingWords::kCircuitOverload;
    static constexpr std::string_view kDimmerOverload = FindingWords::kDimmerOverload;
    static constexpr std::string_view kDisagreementUnit = "DISAGREEMENT UNIT # ";
    static constexpr std::string_view kStock = "STOCK ";
    static constexpr std::string_view kFrameSize = "FRAME SIZE ";
    static constexpr std::string_view kFocusName = "FOCUS NAME ";
    static constexpr std::string_view kFocus = "FOCUS ";
    static constexpr std::string_view kCableRun = "CABLE RUN ";
    static constexpr std::string_view kDimmer = "DIMMER ";
    static constexpr std::string_view kInstrumentType = "INSTRUMENT TYPE ";
    static constexpr std::string_view kColor = "COLOR ";
    static constexpr std::string_view kComment = "COMMENT ";
    static constexpr std::string_view kTwofer = "TWOFER";
    // The main menu shows this when a navigation word is typed where only a number will do, then
    // asks again.
    static constexpr std::string_view kFunctionKeyNotValid = "FUNCTION KEY NOT VALID";
    // Prompt of both the main menu and the record review; the limits come from the caller, so the
    // text names no range.
    static constexpr std::string_view kYourChoice = "YOUR CHOICE";
};

}  // namespace rigbook
