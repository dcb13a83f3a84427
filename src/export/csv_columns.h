// The column names of the CSV tables: written in the header row by the export, matched (case aside) by the
// import, so that a table written by one is read by the other.
#pragma once

#include <string_view>

namespace rigbook {

struct CsvColumns {
    // The record numbers, each the first column of its table.
    static constexpr std::string_view kUnit = "UNIT";
    static constexpr std::string_view kPosition = "POSITION";
    static constexpr std::string_view kCircuit = "CIRCUIT";
    static constexpr std::string_view kDimmer = "DIMMER";
    static constexpr std::string_view kType = "TYPE";
    static constexpr std::string_view kFocusArea = "FOCUS AREA";
    static constexpr std::string_view kComment = "COMMENT";
    // Names, and the names of the records a unit or a circuit refers to.
    static constexpr std::string_view kName = "NAME";
    static constexpr std::string_view kText = "TEXT";
    static constexpr std::string_view kPositionName = "POSITION NAME";
    static constexpr std::string_view kTypeName = "TYPE NAME";
    static constexpr std::string_view kFocusName = "FOCUS NAME";
    // A place along a position, and a place on the stage plan.
    static constexpr std::string_view kLocation = "LOCATION";
    static constexpr std::string_view kDirection = "DIRECTION";
    static constexpr std::string_view kLength = "LENGTH";
    static constexpr std::string_view kHeight = "HEIGHT";
    static constexpr std::string_view kToCenterline = "TO CENTERLINE";
    static constexpr std::string_view kSide = "SIDE";
    static constexpr std::string_view kToPlaster = "TO PLASTER";
    static constexpr std::string_view kUpDown = "UP/DOWN";
    // The rest of a unit.
    static constexpr std::string_view kHangingMethod = "HANGING METHOD";
    static constexpr std::string_view kCableRun = "CABLE RUN";
    static constexpr std::string_view kTwofer = "TWOFER";
    static constexpr std::string_view kColor = "COLOR";
    static constexpr std::string_view kCommentCode = "COMMENT CODE";
    static constexpr std::string_view kSpare = "SPARE";
    // The rest of the venue.
    static constexpr std::string_view kOffset = "OFFSET";
    static constexpr std::string_view kCapacity = "CAPACITY";
    static constexpr std::string_view kWattage = "WATTAGE";
    static constexpr std::string_view kStock = "STOCK";
    static constexpr std::string_view kFrameSize = "FRAME SIZE";
    // What the export works out from the plot: read back, they change nothing.
    static constexpr std::string_view kLoad = "LOAD";
    static constexpr std::string_view kCircuits = "CIRCUITS";
    static constexpr std::string_view kStatus = "STATUS";
    static constexpr std::string_view kInUse = "IN USE";
    static constexpr std::string_view kAvailable = "AVAILABLE";
    static constexpr std::string_view kRental = "RENTAL";
};

}  // namespace rigbook
