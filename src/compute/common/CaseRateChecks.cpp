/*
 * Reads a patient's earlier confinements, day counts, hemodialysis sessions and benefits from the
 * database and hands them to the window templates as plain values. Four functions send a query or
 * stored procedure through the shared app::Connection() and convert its rows; the others narrow
 * one of those results or forward to the rates namespace. An empty optional means there is nothing
 * to judge by, which callers keep apart from a count of zero. Apart from the hemodialysis
 * allotment, read from the shared settings, the results depend on the arguments and the database
 * alone.
 */
#include "compute/common/CaseRateChecks.h"

#include "app/Queries.h"
#include "platform/db/Connection.h"
#include "platform/db/Quote.h"
#include "platform/runtime/Convert.h"
#include "rates/SameCaseRate.h"

namespace compute::common {

// The inner join drops registrations without a tbMedActual row, and a null share adds 0: shares of
// null, 500, 0 and null sum to 500, so that row is kept.
std::vector<claims::EarlierClaim> ComputedConfinements(const std::string& hospNum, bool visits) {
    auto rs = app::Connection().Open(
        std::string(visits ? "Select a.IDNum, a.AdmDate, isnull(a.DcrDate, a.AdmDate) DcrDate from "
                             "Patient_Data..tbOutPatient A Inner Join "
                           : "Select a.IDNum, a.AdmDate, a.DcrDate from Patient_Data..tbPatient A Inner Join ") +
        "Medicare..tbMedActual c "
        "On c.IDNum = a.IDNum where cast((isnull(c.MedRoomBoard, 0) + isnull(c.MedDrug, 0) + "
        "isnull(c.MedOthers, 0) + isnull(c.MedOR, 0)) as money) > 0 AND A.Hospnum = " +
        db::Quote(hospNum));
    std::vector<claims::EarlierClaim> earlier;
    for (; !rs.IsEOF(); rs.MoveNext()) {
        claims::EarlierClaim c;
        c.idNum = rs.Fields("IDNum").Text();
        // A null date leaves the member as EarlierClaim initialises it. For visits the query has
        // already put AdmDate in place of a null DcrDate.
        if (!rs.Fields("AdmDate").IsNull()) c.admitted = rs.Fields("AdmDate").ToDate();
        if (!rs.Fields("DcrDate").IsNull()) c.discharged = rs.Fields("DcrDate").ToDate();
        earlier.push_back(std::move(c));
    }
    return earlier;
}

std::int16_t ConfinedDaysDiffer(const std::string& hospNum, const std::string& idNum, bool visits) {
    return DaysSinceEarlierConfinement(hospNum, idNum, visits).value_or(0);
}

std::optional<std::int16_t> DaysSinceEarlierConfinement(const std::string& hospNum, const std::string& idNum,
                                                        bool visits) {
    auto rs = app::Connection().Open(std::string(visits ? "Medicare..Medic_GetOPConfinedDaysDiffer "
                                                        : "Medicare..Medic_GetConfinedDaysDiffer ") +
                                     db::Quote(hospNum) + "," + db::Quote(rt::Trim(idNum)));
    // The end-of-rows test must come first, since a field can be read only from a current row.
    if (rs.IsEOF() || rs.Fields("DaysDiffer").IsNull()) return std::nullopt;
    return static_cast<std::int16_t>(rs.Fields("DaysDiffer").ToInt());
}

std::optional<HemodialysisCount> HemodialysisSessions(const std::string& hospNum, const std::string& idNum) {
    const std::string& allotment = app::Shared().HemodialysisDaysValidation;
    // Tested before the query, so a hospital without a limit costs no trip to the server.
    if (!claims::HemodialysisAllotment(allotment)) return std::nullopt;
    auto rs = app::Connection().Open("Medicare..Medic_PatientCountHemodialysis_ConfinementNotice " +
                                     db::Quote(hospNum) + "," + db::Quote(rt::Trim(idNum)));
    if (rs.IsEOF()) return std::nullopt;
    // A row with a null CountPeriod is a count of 0, unlike a missing row, which returns no count
    // at all.
    const double count = rs.Fields("CountPeriod").IsNull() ? 0 : rs.Fields("CountPeriod").ToDouble();
    const auto sessions = static_cast<std::int64_t>(rt::CLng(count));
    // The claim's own sessions are 1 unless the procedure returns a ThisVisit column with a value;
    // HasField lets a result without that column through.
    std::int64_t own = 1;
    if (rs.HasField("ThisVisit") && !rs.Fields("ThisVisit").IsNull())
        own = static_cast<std::int64_t>(rt::CLng(rs.Fields("ThisVisit").ToDouble()));
    return HemodialysisCount{sessions, claims::HemodialysisAllotmentReached(allotment, sessions, own)};
}

std::optional<std::int64_t> HemodialysisSessionsOverAllotment(const std::string& hospNum, const std::string& idNum) {
    const std::optional<HemodialysisCount> count = HemodialysisSessions(hospNum, idNum);
    if (!count || !count->reached) return std::nullopt;
    return count->sessions;
}

std::optional<ui::Table> BenefitsList(const std::string& procedure, const std::string& hospNum,
                                      const std::string& idNum) {
    // The procedure name enters the statement unquoted, so it must be a fixed name from the code,
    // as LoadBenefitsList passes.
    auto rs = app::Connection().Open(procedure + " " + db::Quote(hospNum) + "," + db::Quote(rt::Trim(idNum)));
    if (rs.IsEOF()) return std::nullopt;
    ui::Table table;
    // Columns keep the order of the result, because LoadBenefitsList sets headings and widths by
    // position.
    for (const auto& c : rs.Columns())
        table.columns.push_back(c.Name);
    table.rows = rs.SharedRows();
    return table;
}

bool SameCaseRateWithin90Days(const std::string& hospNum, const std::string& idNum, const std::string& code) {
    return rates::SameCaseRateWithin90Days(hospNum, idNum, code).has_value();
}

rates::SameCaseRateLookBack LookBackSameCaseRate(const std::string& hospNum, const std::string& idNum,
                                                 const std::string& code) {
    return rates::LookBackSameCaseRate(hospNum, idNum, code);
}

} // namespace compute::common
