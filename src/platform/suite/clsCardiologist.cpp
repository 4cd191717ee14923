/*
 * Fills the list of a claim's saved cardiologists from a database query, one Doctor per row, with
 * null columns read as empty text or zero. IdNum must be set before LoadCardioInfo, since it
 * selects the claim.
 */
#include "platform/suite/clsCardiologist.h"

#include "platform/db/Quote.h"

namespace suite {

namespace {

std::string text(const db::Recordset& rs, const char* name) {
    const auto& v = rs.Fields(name);
    return v.IsNull() ? std::string() : v.Text();
}

double number(const db::Recordset& rs, const char* name) {
    const auto& v = rs.Fields(name);
    return v.IsNull() ? 0 : v.ToDouble();
}

} // namespace

bool clsCardiologist::LoadCardioInfo(db::Connection& connection) {
    // Emptied before the query, so a claim without rows does not keep the doctors of an earlier
    // load.
    items_.clear();
    auto rs = connection.Open("Medicare..Medic_DoctorInfo " + db::Quote(IdNum) + ",'C'");
    if (rs.IsEOF()) return false;
    // Rows past the fifth are ignored: seven rows give a count() of 5.
    for (; !rs.IsEOF() && items_.size() < 5; rs.MoveNext()) {
        Doctor d;
        d.DocCode = text(rs, "DocCode");
        d.DocName = text(rs, "DoctorName");
        d.ServicePerformed = text(rs, "ServicePerformed");
        const auto& date = rs.Fields("DatePerformed");
        if (!date.IsNull()) d.DatePeformed = date.ToDate();
        d.ActualPF = number(rs, "ActualPF");
        d.MedicarePF = number(rs, "MedicarePF");
        d.PatientPF = number(rs, "PatientPF");
        items_.push_back(std::move(d));
    }
    return true;
}

} // namespace suite
