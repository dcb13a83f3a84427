// The project: the venue (positions, circuits, dimmers, instrument types, focus areas), the comment texts and
// the units hung on the plot, as fixed tables indexed by record number, with the three counts. A plain value:
// copying it is how a file is read all-or-nothing.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace rigbook {

// A lighting position. Height and plaster distance are in tenths of a foot, the rest in whole feet.
struct Position {
    // The longest name the position screen takes, and so the longest a project file may hold.
    static constexpr int kNameLength = 17;
    std::string name;
    int16_t length = 0;  // 0: the position is not in use
    int16_t height = 0;
    int16_t to_centerline = 0;  // stage left positive
    int16_t to_plaster = 0;     // downstage positive
    bool operator==(const Position&) const = default;
};

// A stage circuit placed on a position; its location is in tenths of a foot along the position.
struct Circuit {
    int16_t position = 0;  // 0: not placed
    int16_t location = 0;
    int16_t offset = 0;
    bool operator==(const Circuit&) const = default;
};

struct Dimmer {
    static constexpr int kNameLength = 10;
    std::string name;
    int16_t capacity = 0;  // watts; 0: the dimmer is not in use
    bool operator==(const Dimmer&) const = default;
};

struct InstrumentType {
    static constexpr int kNameLength = 17;
    std::string name;
    int16_t wattage = 0;  // 0: the type is not defined
    int16_t stock = 0;
    int16_t frame_size = 0;
    bool operator==(const InstrumentType&) const = default;
};

// A focus area in whole feet: height, off center (stage left positive), up/down (downstage positive).
struct FocusArea {
    static constexpr int kNameLength = 10;
    std::string name;
    int16_t height = 0;
    int16_t off_center = 0;
    int16_t up_down = 0;
    bool InUse() const { return height != 0 || off_center != 0 || up_down != 0; }
    bool operator==(const FocusArea&) const = default;
};

// The twelve fields of a unit, in the order the project file holds them.
enum class UnitField {
    kPosition,
    kInstrumentType,
    kLocation,
    kHangingMethod,
    kCircuit,
    kCableRun,
    kDimmer,
    kTwofer,
    kFocusArea,
    kColor,
    kComment,
    kSpare,
};
inline constexpr int kUnitFieldCount = 12;

// One instrument hung on the plot.
struct Unit {
    int16_t position = 0;  // 0: not placed; every listing, check and count skips the unit
    int16_t instrument_type = 0;
    int16_t location = 0;  // tenths of a foot along the position
    int16_t hanging_method = 0;
    int16_t circuit = 0;
    int16_t cable_run = 0;
    int16_t dimmer = 0;
    int16_t twofer = 0;  // the unit number of the twofer partner
    int16_t focus_area = 0;
    int16_t color = 0;
    int16_t comment = 0;
    int16_t spare = 0;

    int16_t& Field(UnitField field);
    int16_t Field(UnitField field) const;
    bool operator==(const Unit&) const = default;
};

struct Project {
    static constexpr int kPositions = 50;
    static constexpr int kCircuits = 600;
    static constexpr int kDimmers = 500;
    // The dimmer screen reaches only this many of the dimmer table's numbers.
    static constexpr int kDimmersOnScreen = 200;
    static constexpr int kInstrumentTypes = 50;
    static constexpr int kFocusAreas = 50;
    static constexpr int kComments = 50;
    // The longest comment text that unit entry takes.
    static constexpr int kCommentLength = 20;
    static constexpr int kUnits = 1000;

    std::string title;  // as the print-outs head with it: "PROJECT TITLE = " and the typed title
    std::string date;
    // High-water marks of entry: circuits, dimmers and units 1 to the count exist.
    int16_t circuit_count = 0;
    int16_t dimmer_count = 0;
    int16_t unit_count = 0;

    std::array<Position, kPositions + 1> positions{};
    std::array<Circuit, kCircuits + 1> circuits{};
    std::array<Dimmer, kDimmers + 1> dimmers{};
    std::array<InstrumentType, kInstrumentTypes + 1> instrument_types{};
    std::array<FocusArea, kFocusAreas + 1> focus_areas{};
    std::array<std::string, kComments + 1> comments{};
    std::array<Unit, kUnits + 1> units{};

    bool operator==(const Project&) const = default;
};

inline constexpr std::string_view kNoNameTitle = "A NO NAME PROJECT";
inline constexpr std::string_view kPositionZeroName = "NOT USED";
inline constexpr std::string_view kDimmerZeroName = "UNASSIGNED";
inline constexpr std::string_view kFocusAreaZeroName = "UNFOCUSABL";
inline constexpr std::string_view kInstrumentTypeZeroName = "RESERVED";

// How a unit hangs, by code 0 to 9.
inline constexpr std::array<std::string_view, 10> kHangingMethodNames = {
    "NORMAL HANG",        "OVERHUNG",           "DOWNSTAGE",         "UPSTAGE", "SIDE ARM UPSTAGE",
    "SIDE ARM DOWNSTAGE", "SIDE ARM OFF STAGE", "SIDE ARM ON STAGE", "ONSTAGE", "OFFSTAGE",
};

// The markers "<0>" to "<12>" that review screens print before a field so that its number can be typed.
inline constexpr std::array<std::string_view, 13> kFieldMarkers = {
    "<0>", "<1>", "<2>", "<3>", "<4>", "<5>", "<6>", "<7>", "<8>", "<9>", "<10>", "<11>", "<12>",
};

// A new, empty project with its record-0 entries, the no-name title and the given date.
// The words the print-out menu's title question puts before the typed title, which the title keeps.
inline constexpr std::string_view kTitlePrompt = "PROJECT TITLE = ";

// The name a project title gives the production, without the "PROJECT TITLE = " the print-out headings
// keep before it: what a title block, a document's title and the plot show.
std::string_view TitleName(std::string_view project_title);

Project NewProject(std::string date);

// Sets the records 0 that every project carries (they are never saved in the project file).
void SetReservedRecords(Project& project);

}  // namespace rigbook
