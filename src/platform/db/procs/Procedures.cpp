#include "platform/db/procs/Procedures.h"

namespace db {

void RegisterAllProcedures() {
    RegisterHospitalProcedures();
    RegisterScalarFunctions();
}

} // namespace db
