// What the medical-records office recorded of an admission's procedures, for the claims clerk's viewer.
#include <string>

#include "platform/db/Engine.h"
#include "procs/ProcSupport.h"
#include "procs/Procedures.h"

namespace db {

namespace {

using procsupport::Trimmed;

// Medic_GetWrittenProcedure(admission number): the written procedures of the admission or visit, one row
// when it has a medical record (null when nothing was written).
Recordset GetWrittenProcedure(Engine& e, const ProcArgs& a) {
    return e.Query("SELECT Procedures FROM (SELECT Procedures, 1 AS k FROM patient_data.tbPatientHistory "
                   "WHERE IDNum = ?1 "
                   "UNION ALL SELECT Procedures, 2 FROM patient_data.tbOutPatientHistory WHERE IDNum = ?1) H "
                   "ORDER BY k LIMIT 1",
                   {Trimmed(a, 0)});
}

// Medic_GetICDProcedure(admission number): one row per coded procedure, in the recorded order: its
// description (null when none was written) and RVS code.
Recordset GetICDProcedure(Engine& e, const ProcArgs& a) {
    return e.Query("SELECT Description, RVSCode FROM patient_data.tbPatientProcedure WHERE IDNum = ?1 "
                   "ORDER BY ProcOrder",
                   {Trimmed(a, 0)});
}

} // namespace

void RegisterMedicalRecordProcedures() {
    RegisterProcedure("Medic_GetWrittenProcedure", GetWrittenProcedure);
    RegisterProcedure("Medic_GetICDProcedure", GetICDProcedure);
}

} // namespace db
