// The hospital's settings row, as the settings loaders read it.
#include "platform/db/Engine.h"
#include "procs/Procedures.h"

namespace db {

namespace {

// Medic_ValidateHospitalInfo: the one row of switches, dates and names that the loaders read by column
// name. The columns are named one by one so that a schema without one of them fails here, loudly.
Recordset ValidateHospitalInfo(Engine& e, const ProcArgs&) {
    static const char* const sql =
        "SELECT isAllowCashMeds, isAllowOperationDate, isAllowUpdateSlashingCharges, "
        "isAllowDistributeSlashing, "
        "isAllowPrintOutDiagnosis, AllowedPrintOutDiagnosis, isAllowTentativeTransmittal, "
        "isAllowShowElapsedClaims, "
        "isAllowShowRTHClaims, isAllowMaximize, isAllowPrintPartV, isAllowUpdateDoctorPF, "
        "isAllowLateSubmission, "
        "isAllowTransmittalRefiled, SlashingForm, isAllowSlashing, isAllowSignatoryUserAccount, "
        "isAllowPatientAutomaticCompute, isAllowEntryAutomaticCompute, isAllowBuildFileNew, "
        "IsAllowIndexNumber, "
        "isAllowDirectAutomaticCompute, IsAllowDeleteTransmittal, IsAllowShowPerformedDate, "
        "IsAllowLockedFormsPrinting, FormsImplementationDate, IsAllowSeparatePart45, IsAllowEditPatientDays, "
        "IsAllowPart23Signatory, BenefitsImplementationDate, isAllowNewSearchingCaseRate, "
        "isAllowCaseRateTerms, "
        "AllowCaseRateTermsImplementationDate, EnablePFPHICValidCF1, isValidate90daysCaserate, "
        "isallowSplitCaserate, isAllowFieldsCF2, isTransmittalCaseType, isDistributeWholeCaserate, "
        "Administrator, AdminTitle, AccountNum "
        "FROM main.tbMedHospital LIMIT 1";
    return e.Query(sql);
}

} // namespace

void RegisterHospitalProcedures() {
    RegisterProcedure("Medic_ValidateHospitalInfo", ValidateHospitalInfo);
}

} // namespace db
