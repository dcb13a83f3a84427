// The words of the findings, for a unit's tooltip.
#include "plot/unit_findings.h"

#include "model/stage.h"

namespace rigbook {

namespace {

constexpr std::string_view kFindingSeparator = "; ";

// A finding's words and numbers, one blank between each: "TWOFER CIRCUIT 4 9".
std::string FindingText(const ErrorFinding& finding) {
    const FindingParts parts = PartsOf(finding);
    std::string text(BareWord(parts.words));
    for (const FindingNumber& number : parts.numbers()) {
        if (!number.caption.empty()) text += " " + std::string(BareWord(number.caption));
        text += " " + std::to_string(number.value);
    }
    return text;
}

}  // namespace

std::string FindingsText(const std::vector<ErrorFinding>& findings) {
    std::string text;
    for (const ErrorFinding& finding : findings) {
        if (!text.empty()) text += kFindingSeparator;
        text += FindingText(finding);
    }
    return text;
}

}  // namespace rigbook
