// The all-errors findings of a plot: broken twofer and threefer links, twofered units on other circuits,
// units without a dimmer, units of one circuit on different dimmers, and overloaded circuits and dimmers.
// Each finding comes as its parts (its kind, its words and its numbers with what each stands for), which
// the all-errors print-out lays out in zones and the plot joins into the tooltip of a unit.
// Pure: no screen, no printer.
#pragma once

#include <array>
#include <span>
#include <string_view>
#include <vector>

#include "model/project.h"

namespace rigbook {

enum class FindingKind {
    kSelfTwofer,
    kBrokenLink,
    kThreefer,
    kThreeferCircuit,
    kTwoferCircuit,
    kNoDimmer,
    kDimmerDisagreement,
    kCircuitOverload,
    kDimmerOverload,
};

// One finding with its numbers (units, a circuit or a dimmer, a load); unused numbers are 0.
struct ErrorFinding {
    FindingKind kind;
    int first = 0;
    int second = 0;
    int third = 0;
    bool operator==(const ErrorFinding&) const = default;
};

// A circuit load of this many watts or more is an overload.
inline constexpr int kCircuitOverloadWatts = 2250;

// Every finding of the plot, in the order they are shown: units, then circuits, then dimmers. Threefer rings
// are listed only when show_threefers is set.
std::vector<ErrorFinding> FindAllErrors(const Project& project, bool show_threefers);

// The words that begin a finding; each ends in a blank, as a number follows it.
struct FindingWords {
    static constexpr std::string_view kSelfTwofer = "TWOFERRED WITH ITSELF - UNIT ";
    static constexpr std::string_view kBrokenLink = "TWOFER ERROR WITH UNITS ";
    static constexpr std::string_view kThreefer = "THREEFER - UNITS ";
    static constexpr std::string_view kThreeferCircuit = "THREEFER CIRCUIT ";
    static constexpr std::string_view kTwoferCircuit = "TWOFER CIRCUIT ";
    static constexpr std::string_view kNoDimmer = "DIMMER UNASSIGNED FOR UNIT ";
    static constexpr std::string_view kDimmerDisagreement = "DIMMER ";
    static constexpr std::string_view kCircuitOverload = "CIRCUIT OVERLOAD ";
    static constexpr std::string_view kDimmerOverload = "DIMMER OVERLOAD ";
    // Before the load of an overloaded circuit or dimmer.
    static constexpr std::string_view kLoad = "LOAD = ";
};

// What a number of a finding stands for.
enum class FindingRole { kUnit, kCircuit, kDimmer, kLoad };

struct FindingNumber {
    FindingRole role;
    int value;
    std::string_view caption;  // words before the number, ending in a blank, or none
};

// A finding as its words and its one to three numbers, in the order they are read.
struct FindingParts {
    std::string_view words;
    std::array<FindingNumber, 3> number_list;
    int count;
    std::span<const FindingNumber> numbers() const& {
        return {number_list.data(), static_cast<size_t>(count)};
    }
    // The numbers live in the parts: a span of a temporary's would outlive them.
    std::span<const FindingNumber> numbers() const&& = delete;
};
FindingParts PartsOf(const ErrorFinding& finding);

// The distinct units a finding names, in ascending order; an overload names none.
std::vector<int> UnitsNamedBy(const ErrorFinding& finding);

}  // namespace rigbook
