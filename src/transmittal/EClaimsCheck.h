#pragma once
// The insurer's rules for the values of an eClaims file, applied to every value the writer puts in it: the
// lengths of the insurer's data dictionary, the forms of dates, times, amounts and PhilHealth numbers, the
// enumerations of its definition, and what must not be left empty. The check collects every problem of
// every claim, by claim and field, so that the clerk sees them all at once; nothing is written while there
// is one.
#include <map>
#include <string>
#include <string_view>
#include <utility>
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
    // The claim the following values belong to; its facts (Fact) are forgotten.
    void Claim(std::string claim, std::string patient);
    // A fact of the claim that says where the clerk mends a value, kept until the next claim: "computation"
    // (the caption of the claim's computation window), "doctor" (the code of the doctor being written),
    // "procedure" (the caption of the repetitive procedure being written), and "patientRecord",
    // "patientSexRecord", "admissionRecord", "dischargeRecord" ("Y" where the file takes that value from the hospital's patient
    // or admission record rather than from the claim as "Medicare Data Entry" saved it).
    void Fact(const std::string& name, std::string value);
    // The fact's value; "" when it is not known.
    std::string FactOf(const std::string& name) const;
    // A value the file carries: held to the rule of its element and attribute (see EClaimsCheck.cpp).
    void Value(std::string_view element, std::string_view attribute, std::string_view value);
    // A value that the claim's other values make necessary (a death's date, a transfer's facility).
    void Required(std::string_view element, std::string_view attribute, std::string_view value,
                  std::string_view because);
    void Problem(std::string field, std::string problem);

    const std::vector<EClaimsProblem>& Problems() const { return problems_; }
    bool Clean() const { return problems_.empty(); }

    // Where the clerk mends the value of `element`/`attribute` (after the claim's facts), as the end of a
    // refusal (": open ... then generate the file again"); "" only for a value no rule names.
    std::string Mend(std::string_view element, std::string_view attribute) const;
    // `text` with each mark "{name}" of a fact of the claim replaced by the fact: for the words of a refusal,
    // before any value of the claim is put in them.
    std::string Facts(std::string text) const;

private:
    std::string claim_, patient_;
    std::map<std::string, std::string> facts_;
    std::vector<EClaimsProblem> problems_;
};

// The values of the file whose refusals would name no window or box (element and attribute): none, as long
// as every value the file carries has its place.
std::vector<std::pair<std::string, std::string>> EClaimsValuesWithoutAPlace();

// The problems as lines of text, one per problem: "Claim 23004410 (PASCUAL, RODOLFO): CF1 pMemberPIN: ...".
std::string EClaimsProblemLine(const EClaimsProblem& p);

} // namespace transmittal
