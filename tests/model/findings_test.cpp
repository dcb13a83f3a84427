// The parts of a finding: its words, what each of its numbers stands for, and the units it names.
#include "model/findings.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace rigbook {
namespace {

// A finding's parts written out plainly: the words, then each number as role:caption value.
std::string Spelled(const FindingParts& parts) {
    static constexpr const char* kRoles[] = {"unit", "circuit", "dimmer", "load"};
    std::string text(parts.words);
    for (const FindingNumber& number : parts.numbers()) {
        text += "|" + std::string(kRoles[static_cast<int>(number.role)]) + ":" + std::string(number.caption) +
                std::to_string(number.value);
    }
    return text;
}

TEST(FindingsTest, EachKindHasItsWordsNumbersAndUnits) {
    using Kind = FindingKind;
    struct Case {
        ErrorFinding finding;
        std::string parts;
        std::vector<int> units;
    } cases[] = {
        {{Kind::kSelfTwofer, 4}, "TWOFERRED WITH ITSELF - UNIT |unit:4", {4}},
        {{Kind::kBrokenLink, 9, 4, 0}, "TWOFER ERROR WITH UNITS |unit:9|unit:4|unit:0", {0, 4, 9}},
        {{Kind::kThreefer, 7, 3, 5}, "THREEFER - UNITS |unit:7|unit:3|unit:5", {3, 5, 7}},
        {{Kind::kThreeferCircuit, 3, 5, 7}, "THREEFER CIRCUIT |unit:3|unit:5|unit:7", {3, 5, 7}},
        {{Kind::kTwoferCircuit, 9, 4}, "TWOFER CIRCUIT |unit:9|unit:4", {4, 9}},
        {{Kind::kNoDimmer, 12}, "DIMMER UNASSIGNED FOR UNIT |unit:12", {12}},
        {{Kind::kDimmerDisagreement, 0, 5}, "DIMMER |unit:0|unit:5", {0, 5}},
        {{Kind::kCircuitOverload, 7, 2250}, "CIRCUIT OVERLOAD |circuit:7|load:LOAD = 2250", {}},
        {{Kind::kDimmerOverload, 1, 40000}, "DIMMER OVERLOAD |dimmer:1|load:LOAD = 40000", {}},
        // A unit that stands twice among the numbers is named once.
        {{Kind::kBrokenLink, 6, 6, -2}, "TWOFER ERROR WITH UNITS |unit:6|unit:6|unit:-2", {-2, 6}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Spelled(PartsOf(c.finding)), c.parts) << c.parts;
        EXPECT_EQ(UnitsNamedBy(c.finding), c.units) << c.parts;
    }
}

}  // namespace
}  // namespace rigbook
