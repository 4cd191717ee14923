/*
 * Gathers the registration of the engine's stored procedures into one call, which runs each
 * family's function in turn. A new family needs its call here as well as its declaration in the
 * header: left out, it still compiles, but its routines are not found at run time.
 */
#include "procs/Procedures.h"

namespace db {

// Nothing is caught here, so an exception from one family leaves the later ones unregistered.
void RegisterAllProcedures() {
    RegisterHospitalProcedures();
    RegisterScalarFunctions();
    RegisterAdmissionProcedures();
    RegisterPatientProcedures();
    RegisterUserProcedures();
    RegisterUserRightsProcedures();
    RegisterListProcedures();
    RegisterReportTableProcedures();
    RegisterClaimProcedures();
    RegisterClaimDoctorProcedures();
    RegisterClaimDetailProcedures();
    RegisterMedicalRecordProcedures();
    RegisterCaseRateSearchProcedures();
    RegisterComputationProcedures();
    RegisterCaseRateProcedures();
    RegisterComputationReadProcedures();
    RegisterCompensableProcedures();
    RegisterBillingStatementProcedures();
    RegisterTempActualProcedures();
    RegisterPrintTableProcedures();
    RegisterRvsProcedures();
    RegisterTransmittalProcedures();
    RegisterPickListProcedures();
    RegisterEClaimsProcedures();
    RegisterTransmittalViewProcedures();
    RegisterBatchPrintProcedures();
    RegisterTaggingProcedures();
    RegisterAllocationProcedures();
    RegisterOverMedicationProcedures();
    RegisterAdminProcedures();
    RegisterClaimStatusProcedures();
    RegisterClassificationProcedures();
    // Builds twelve of its names from four statuses and three forms, e.g. "UnderPaid" and
    // "Updated" give MedicRep_GetUnderPaidUpdated.
    RegisterReceivableReportProcedures();
    RegisterReportFillerProcedures();
    RegisterPaymentProcedures();
    RegisterClaimMoneyProcedures();
    // Defined in ReportFillers.cpp, despite the similar name of RegisterReportFillerProcedures.
    RegisterStatementFillerProcedures();
    RegisterForm1Procedures();
    RegisterDirectFilingProcedures();
    RegisterDailyReportProcedures();
    RegisterStatisticsReportProcedures();
    RegisterLogBookProcedures();
}

} // namespace db
