// The all-errors findings: three passes over units, circuits and dimmers.
#include "model/findings.h"

#include <algorithm>
#include <cstdint>
#include <initializer_list>

#include "model/loads.h"
#include "model/patch.h"
#include "model/record_lookup.h"

namespace rigbook {

namespace {

// The records the passes read by number: a number outside a table reads as the empty record 0 of that
// table. The units of each circuit and dimmer come from one walk over the units.
class RecordsByNumber {
public:
    // Builds the patch once for all three passes. The project is held by reference, so it must
    // outlive this object and stay unedited while the passes run, or the patch would no longer
    // match the units.
    explicit RecordsByNumber(const Project& project) : project_(project), patch_(project) {}

    int units() const { return ExistingUnits(project_); }
    int circuits() const { return ExistingCircuits(project_); }
    int dimmers() const { return ExistingDimmers(project_); }

    const Unit& unit(int number) const { return UnitOf(project_, number); }
    TwoferLink twofer(int number) const { return TwoferLinkOf(project_, number); }
    int wattage(int number) const { return UnitWattage(project_, unit(number)); }
    int capacity(int dimmer) const { return DimmerOf(project_, dimmer).capacity; }
    // The units patched to a circuit or a dimmer, placed or not, in unit order.
    const std::vector<int16_t>& units_on_circuit(int circuit) const { return patch_.circuit(circuit).units; }
    const std::vector<int16_t>& units_on_dimmer(int dimmer) const { return patch_.dimmer(dimmer).units; }

private:
    const Project& project_;
    const Patch patch_;
};

// Pass 1 for one unit: its twofer links, then its dimmer.
void CheckUnit(const RecordsByNumber& records, int u, bool show_threefers,
               std::vector<ErrorFinding>& findings) {
    const TwoferLink link = records.twofer(u);
    const int p = link.partner;
    const int q = link.partners_partner;
    // A unit linked to itself gets this one link finding and skips the other link checks, but its
    // dimmer is still checked below.
    if (p == u) {
        findings.push_back({FindingKind::kSelfTwofer, u});
    } else if (link.kind != TwoferLink::Kind::kNone) {
        if (link.kind == TwoferLink::Kind::kBroken) findings.push_back({FindingKind::kBrokenLink, u, p, q});
        if (link.kind == TwoferLink::Kind::kRing) {
            // The flag silences only the listing of the ring; a ring with its third unit on
            // another circuit is reported either way.
            if (show_threefers) findings.push_back({FindingKind::kThreefer, u, p, q});
            if (link.third_on_other_circuit) findings.push_back({FindingKind::kThreeferCircuit, u, p, q});
        }
        if (link.partner_on_other_circuit) findings.push_back({FindingKind::kTwoferCircuit, u, p});
    }
    // Zero and negative numbers both count as no dimmer.
    if (records.unit(u).dimmer <= 0) findings.push_back({FindingKind::kNoDimmer, u});
}

// Pass 2 for one circuit: every unit on it, placed or not, against the first dimmer found, and the load.
void CheckCircuit(const RecordsByNumber& records, int c, std::vector<ErrorFinding>& findings) {
    int load = 0;
    int reference_dimmer = 0;
    int previous_unit = 0;
    for (int k : records.units_on_circuit(c)) {
        int dimmer = records.unit(k).dimmer;
        // Units without a dimmer at the start of the list are passed over until one supplies the
        // reference. For units 3, 5 and 8 on dimmers 0, 4 and 6, unit 5 sets the reference to 4
        // and only unit 8 is reported. After that, a unit on dimmer 0 disagrees as well.
        if (reference_dimmer == 0) reference_dimmer = dimmer;
        if (dimmer != reference_dimmer) {
            // Names the unit just before this one on the circuit, which need not be the one that
            // set the reference. It is never 0, since the first unit always equals the reference.
            findings.push_back({FindingKind::kDimmerDisagreement, previous_unit, k});
        }
        load += records.wattage(k);
        // Tested after every unit, so each one from the crossing on adds a finding with the load
        // so far: 1000, 1000, 500 and 1000 watts give findings at 2500 and 3500.
        if (load >= kCircuitOverloadWatts) findings.push_back({FindingKind::kCircuitOverload, c, load});
        previous_unit = k;
    }
}

// Pass 3 for one dimmer: the running load of its units against its capacity.
void CheckDimmer(const RecordsByNumber& records, int d, std::vector<ErrorFinding>& findings) {
    int load = 0;
    for (int k : records.units_on_dimmer(d)) {
        load += records.wattage(k);
        // Strictly greater, unlike the circuit test: a load equal to the capacity is accepted.
        // With a capacity of 2400, units of 1000, 1000 and 1000 watts give one finding, at 3000.
        if (load > records.capacity(d)) findings.push_back({FindingKind::kDimmerOverload, d, load});
    }
}

// Takes at most three numbers, the room in number_list; entries past the count stay zeroed. The
// words are only viewed, so they must outlive the parts, as the FindingWords constants do.
FindingParts Parts(std::string_view words, std::initializer_list<FindingNumber> numbers) {
    FindingParts parts{words, {}, static_cast<int>(numbers.size())};
    std::copy(numbers.begin(), numbers.end(), parts.number_list.begin());
    return parts;
}

}  // namespace

std::vector<ErrorFinding> FindAllErrors(const Project& project, bool show_threefers) {
    const RecordsByNumber records(project);
    std::vector<ErrorFinding> findings;
    for (int u = 1; u <= records.units(); ++u) {
        // Only this pass skips units that are not placed; the circuit and dimmer passes still
        // count their watts.
        if (records.unit(u).position != 0) CheckUnit(records, u, show_threefers, findings);
    }
    for (int c = 1; c <= records.circuits(); ++c) CheckCircuit(records, c, findings);
    for (int d = 1; d <= records.dimmers(); ++d) CheckDimmer(records, d, findings);
    return findings;
}

// The meaning of the stored numbers depends on the kind: second is a load in watts for the two
// overloads and a unit for the other kinds that use it.
FindingParts PartsOf(const ErrorFinding& finding) {
    using Role = FindingRole;
    const FindingNumber first_unit = {Role::kUnit, finding.first, ""};
    const FindingNumber second_unit = {Role::kUnit, finding.second, ""};
    const FindingNumber third_unit = {Role::kUnit, finding.third, ""};
    const FindingNumber load = {Role::kLoad, finding.second, FindingWords::kLoad};
    switch (finding.kind) {
        case FindingKind::kSelfTwofer: return Parts(FindingWords::kSelfTwofer, {first_unit});
        case FindingKind::kBrokenLink:
            return Parts(FindingWords::kBrokenLink, {first_unit, second_unit, third_unit});
        case FindingKind::kThreefer:
            return Parts(FindingWords::kThreefer, {first_unit, second_unit, third_unit});
        case FindingKind::kThreeferCircuit:
            return Parts(FindingWords::kThreeferCircuit, {first_unit, second_unit, third_unit});
        case FindingKind::kTwoferCircuit:
            return Parts(FindingWords::kTwoferCircuit, {first_unit, second_unit});
        case FindingKind::kNoDimmer: return Parts(FindingWords::kNoDimmer, {first_unit});
        case FindingKind::kDimmerDisagreement:
            return Parts(FindingWords::kDimmerDisagreement, {first_unit, second_unit});
        case FindingKind::kCircuitOverload:
            return Parts(FindingWords::kCircuitOverload, {{Role::kCircuit, finding.first, ""}, load});
        case FindingKind::kDimmerOverload:
            return Parts(FindingWords::kDimmerOverload, {{Role::kDimmer, finding.first, ""}, load});
    }
    // Reached only when kind holds none of the listed values; the result has no words and a count
    // of 0.
    return Parts("", {});
}

std::vector<int> UnitsNamedBy(const ErrorFinding& finding) {
    std::vector<int> units;
    // Kept in a named variable because numbers() is deleted for temporaries.
    const FindingParts parts = PartsOf(finding);
    for (const FindingNumber& number : parts.numbers()) {
        if (number.role == FindingRole::kUnit) units.push_back(number.value);
    }
    // std::unique drops only neighbouring repeats, so the sort must come first: units 9, 4, 9
    // become 4, 9.
    std::sort(units.begin(), units.end());
    units.erase(std::unique(units.begin(), units.end()), units.end());
    return units;
}

}  // namespace rigbook
