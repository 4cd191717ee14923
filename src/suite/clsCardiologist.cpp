/*
 * Loads a claim's doctors of one role from a stored procedure into the list, turning null columns
 * into empty values.
 */
#include "suite/clsCardiologist.h"

#include "platform/db/Quote.h"
#include "platform/runtime/Convert.h"
#include "suite/SuiteSupport.h"

namespace suite {

namespace {

using support::text;

// A null amount becomes a default Money instead of being converted.
rt::Money money(const db::Recordset& rs, const char* name) {
    const auto& v = rs.Fields(name);
    return v.IsNull() ? rt::Money() : v.ToMoney();
}

} // namespace

bool ClaimRoleDoctors::Load(db::Connection& connection) {
    Clear();
    try {
        auto rs =
            connection.Open("Medicare..Medic_DoctorInfo " + db::Quote(IdNum) + "," + db::Quote(docType_));
        // Count() grows with each append, so the loop ends after the fifth doctor even when more
        // rows wait.
        for (; !rs.IsEOF() && Count() < MaxDoctors; rs.MoveNext()) {
            ClaimDoctor d;
            d.DoctorCode = text(rs, "DocCode");
            d.DoctorName = text(rs, "DoctorName");
            d.ServicePerformed = text(rs, "ServicePerformed");
            const auto& date = rs.Fields("DatePerformed");
            if (!date.IsNull()) d.DatePerformed = rt::CDate(date);
            d.ActualPF = money(rs, "ActualPF");
            d.MedicarePF = money(rs, "MedicarePF");
            d.PatientPF = money(rs, "PatientPF");
            d.DoctorTIN = text(rs, "TinNumber");
            d.AccreditationNo = text(rs, "PHICNumber");
            append(std::move(d));
        }
    } catch (...) {
        // Doctors added before the failure are dropped, so that a partial list cannot pass for the
        // full one; the error still reaches the caller.
        Clear();
        throw;
    }
    return Count() > 0;
}

} // namespace suite
