#pragma once
// The insurer's rules for the values of an eClaims file, applied to every value the writer puts in it: the
// lengths of the insurer's data dictionary, the forms of dates, times, amounts and PhilHealth numbers, the
// enumerations of its definition, and what must not be left empty. The check collects every problem of
// every claim, by claim and field, so that the clerk sees them all at once; nothing is written while there
// is one.
#include <string>
#include <string_view>
#include <vector>

namespace transmittal {

struct EClaimsProblem {
    std::string claim;   // admission number ("" for the transmittal as a whole)
    std::string patient; // "LAST, FIRST" of the claim
    std::string field;   // "CF1 pMemberPIN"
    std::string problem; // what is wrong, in the clerk's words
};

class EClaimsCheck {
public:
    // The claim the following values belong to.
    void Claim(std::string claim, std::string patient);
    // A value the file carries: held to the rule of its element and attribute (see EClaimsCheck.cpp).
    void Value(std::string_view element, std::string_view attribute, std::string_view value);
    // A value that the claim's other values make necessary (a death's date, a transfer's facility).
    void Required(std::string_view element, std::string_view attribute, std::string_view value,
                  std::string_view because);
    void Problem(std::string field, std::string problem);

    const std::vector<EClaimsProblem>& Problems() const { return problems_; }
    bool Clean() const { return problems_.empty(); }

private:
    std::string claim_, patient_;
    std::vector<EClaimsProblem> problems_;
};

// The problems as lines of text, one per problem: "Claim 23004410 (PASCUAL, RODOLFO): CF1 pMemberPIN: ...".
std::string EClaimsProblemLine(const EClaimsProblem& p);

} // namespace transmittal
