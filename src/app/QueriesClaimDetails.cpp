// Diagnosis rows and doctors' fees of a claim.
#include <string>

#include "app/Queries.h"
#include "app/QueryIdiom.h"

namespace app {

using query::open;
using query::q;

std::string GetDiagnosisCount(const std::string& idNum) {
    auto rs =
        open("SELECT COUNT(DiagID) [Total] from Medicare..tbMedDiagnosis Where IDNum = '" + q(idNum) + "'");
    if (rs.IsEOF() || rs.Fields("Total").IsNull()) return "0";
    return rs.Fields("Total").Text();
}

bool DiagnosisExists(const std::string& idNum, const std::string& diagId) {
    return !open("SELECT DiagID from Medicare..tbMedDiagnosis Where IDNum = '" + q(idNum) +
                 "' and DiagID = '" + q(diagId) + "'")
                .IsEOF();
}

double GetDoctorPF(const std::string& idNum, const std::string& doctorCode, int kind) {
    const char* proc = kind == 1 ? "Medic_GetPF '" : "Medic_GetMedicarePF '";
    auto rs = open(proc + q(idNum) + "','" + q(doctorCode) + "'");
    if (rs.IsEOF() || rs.Fields("Amount").IsNull()) return 0;
    return rs.Fields("Amount").ToDouble();
}

} // namespace app
