// The all-errors findings that name a unit, as the tooltip of its mark: the plot's one door onto the
// words of the error check.
#pragma once

#include <string>
#include <vector>

#include "model/findings.h"

namespace rigbook {

// The findings worded as the all-errors test words them, joined by "; ": "TWOFER CIRCUIT 1 2; DIMMER
// UNASSIGNED FOR UNIT 4".
std::string FindingsText(const std::vector<ErrorFinding>& findings);

}  // namespace rigbook
