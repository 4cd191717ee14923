// Diagnosis rows and doctors' fees of a claim.
#include <string>

#include "app/Queries.h"
#include "app/Shared.h"
#include "platform/db/Quote.h"
#include "platform/runtime/Text.h"

namespace app {

// COUNT over DiagID passes over rows where it is null, so only rows that hold a diagnosis are
// counted.
std::string GetDiagnosisCount(const std::string& idNum) {
    auto rs = Connection().Open("SELECT COUNT(DiagID) [Total] from Medicare..tbMedDiagnosis Where IDNum = " +
                                db::Quote(idNum));
    if (rs.IsEOF() || rs.Fields("Total").IsNull()) return "0";
    return rs.Fields("Total").Text();
}

bool DiagnosisExists(const std::string& idNum, const std::string& diagId) {
    return !Connection()
                .Open("SELECT DiagID from Medicare..tbMedDiagnosis Where IDNum = " + db::Quote(idNum) +
                      " and DiagID = " + db::Quote(diagId))
                .IsEOF();
}

// Kind 1 reads the fee through Medic_GetPF, and any other kind through Medic_GetMedicarePF.
double GetDoctorPF(const std::string& idNum, const std::string& doctorCode, int kind,
                   const std::string& docType) {
    const char* proc = kind == 1 ? "Medic_GetPF " : "Medic_GetMedicarePF ";
    std::string sql = proc + db::Quote(idNum) + "," + db::Quote(doctorCode);
    // The role is an optional third argument: when it is blank the procedure is called with the
    // claim and the doctor only, not with an empty text.
    if (!rt::Trim(docType).empty()) sql += "," + db::Quote(rt::Trim(docType));
    auto rs = Connection().Open(sql);
    // No row and a null amount both count as a fee of 0.
    if (rs.IsEOF() || rs.Fields("Amount").IsNull()) return 0;
    return rs.Fields("Amount").ToDouble();
}

} // namespace app
