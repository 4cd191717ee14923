/*
 * Finds a patient's other claims that carry a case-rate code and hands them, with the date of the
 * current admission, to the 90-day rule in the claims code. SameCaseRateWithin90Days is the same
 * look-back with the found flag dropped.
 */
#include "rates/SameCaseRate.h"

#include <vector>

#include "app/Queries.h"
#include "app/Shared.h"
#include "claims/CaseRates.h"
#include "platform/db/Quote.h"
#include "platform/runtime/Text.h"

namespace rates {

std::optional<std::int64_t> SameCaseRateWithin90Days(const std::string& hospNum, const std::string& idNum,
                                                     const std::string& code) {
    return LookBackSameCaseRate(hospNum, idNum, code).within;
}

SameCaseRateLookBack LookBackSameCaseRate(const std::string& hospNum, const std::string& idNum,
                                          const std::string& code) {
    const std::string patient = rt::Trim(hospNum), admission = rt::Trim(idNum), caseRate = rt::Trim(code);
    // A blank patient number or code answers "nothing found" without asking the database.
    if (patient.empty() || caseRate.empty()) return {};

    auto rs = app::Connection().Open(
        "Select IDNum, FirstICDRVS, SecondICDRVS, DcrDate from Medicare..tbMedPatient where HospNum = " +
        db::Quote(patient) + " and IDNum <> " + db::Quote(admission) +
        " and (FirstICDRVS = " + db::Quote(caseRate) + " or SecondICDRVS = " + db::Quote(caseRate) + ")");
    std::vector<claims::EarlierClaim> earlier;
    for (; !rs.IsEOF(); rs.MoveNext()) {
        claims::EarlierClaim c;
        c.idNum = rs.Fields("IDNum").Text();
        c.firstCaseRate = rs.Fields("FirstICDRVS").Text();
        c.secondCaseRate = rs.Fields("SecondICDRVS").Text();
        // A claim without a discharge date leaves this field at its default, yet it still goes
        // into the list and so still makes `found` true.
        if (!rs.Fields("DcrDate").IsNull()) c.discharged = rs.Fields("DcrDate").ToDate();
        earlier.push_back(std::move(c));
    }
    if (earlier.empty()) return {};

    const auto admitted = rt::DateTime::ParseText(app::GetAdmissionDate(admission));
    return {true, claims::SameCaseRateWithin90Days(
                      earlier, caseRate, {admission, admitted ? *admitted : app::Shared().ServerDate})};
}

} // namespace rates
