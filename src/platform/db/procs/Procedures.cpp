/*
 * Runs the family registrars one after another; a new family is registered through here only once
 * its call is added.
 */
#include "platform/db/procs/Procedures.h"

namespace db {

void RegisterAllProcedures() {
    RegisterHospitalProcedures();
    // Hands over builders that take a SqlDialect, not finished SQL text.
    RegisterScalarFunctions();
    RegisterAdmissionProcedures();
    RegisterPatientProcedures();
    RegisterUserProcedures();
    RegisterListProcedures();
    RegisterReportTableProcedures();
    RegisterClaimProcedures();
    RegisterClaimDoctorProcedures();
    RegisterClaimDetailProcedures();
}

} // namespace db
