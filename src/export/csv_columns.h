// The column names of the exported tables, written once: the tables head their columns with them, and the
// CSV of changes names each changed field by the column that holds it.
#pragma once

#include <string_view>

namespace rigbook {

struct CsvColumns {
    static constexpr std::string_view kUnit = "UNIT";
    static constexpr std::string_view kPosition = "POSITION";
    static constexpr std::string_view kPositionName = "POSITION NAME";
    static constexpr std::string_view kType = "TYPE";
    static constexpr std::string_view kTypeName = "TYPE NAME";
    static constexpr std::string_view kLocation = "LOCATION";
    static constexpr std::string_view kDirection = "DIRECTION";
    static constexpr std::string_view kHangingMethod = "HANGING METHOD";
    static constexpr std::string_view kCircuit = "CIRCUIT";
    static constexpr std::string_view kCableRun = "CABLE RUN";
    static constexpr std::string_view kDimmer = "DIMMER";
    static constexpr std::string_view kTwofer = "TWOFER";
    static constexpr std::string_view kFocusArea = "FOCUS AREA";
    static constexpr std::string_view kFocusName = "FOCUS NAME";
    static constexpr std::string_view kColor = "COLOR";
    static constexpr std::string_view kComment = "COMMENT";
    static constexpr std::string_view kName = "NAME";
    static constexpr std::string_view kLength = "LENGTH";
    static constexpr std::string_view kHeight = "HEIGHT";
    static constexpr std::string_view kToCenterline = "TO CENTERLINE";
    static constexpr std::string_view kSide = "SIDE";
    static constexpr std::string_view kToPlaster = "TO PLASTER";
    static constexpr std::string_view kUpDown = "UP/DOWN";
    static constexpr std::string_view kOffset = "OFFSET";
    static constexpr std::string_view kLoad = "LOAD";
    static constexpr std::string_view kCapacity = "CAPACITY";
    static constexpr std::string_view kCircuits = "CIRCUITS";
    static constexpr std::string_view kStatus = "STATUS";
    static constexpr std::string_view kWattage = "WATTAGE";
    static constexpr std::string_view kStock = "STOCK";
    static constexpr std::string_view kFrameSize = "FRAME SIZE";
    static constexpr std::string_view kInUse = "IN USE";
    static constexpr std::string_view kAvailable = "AVAILABLE";
    static constexpr std::string_view kRental = "RENTAL";
    // Fields that no exported table holds yet: a focus area's distance from the centre line, a comment's
    // text, and the spare field of a unit.
    static constexpr std::string_view kOffCenter = "OFF CENTER";
    static constexpr std::string_view kText = "TEXT";
    static constexpr std::string_view kSpare = "SPARE";
};

}  // namespace rigbook
