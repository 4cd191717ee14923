#pragma once
// The program's shared state: the hospital's settings loaded at start-up, the signed-in user and the
// shared components, the users' rights, and the values that travel from one window to another. One
// object for the run, reached through app::Shared(); tests build a fresh one per case.
#include <map>
#include <memory>
#include <string>
#include <typeindex>
#include <typeinfo>

#include "platform/db/Connection.h"
#include "platform/db/Recordset.h"
#include "platform/runtime/DateTime.h"

namespace suite {
class CurrentUser;
class PatientComponent;
class IcdSearch;
class CodeSearch;
class SuiteClasses;
class ClaimObject;
class DoctorRecord;
class DoctorPicker;
class ZipCodes;
class ZipCodePicker;
class MedicareType;
class MemberPicker;
class EmployerPicker;
class BuildFiles;
class RvsPicker;
class MemberDataClient;
} // namespace suite

namespace app {

struct SharedState {
    SharedState();
    ~SharedState();
    SharedState(const SharedState&) = delete;
    SharedState& operator=(const SharedState&) = delete;

    // --- Sign-in ---------------------------------------------------------------------------------
    rt::DateTime ServerDate;
    std::string CurrentEmployeeName;
    bool UserValidated = false;
    bool isAllowUserVerification = false;

    // --- Hospital identity -----------------------------------------------------------------------
    std::string ClientName;
    std::string HospitalName;
    std::string HospitalAddress;
    std::string HospitalCode;
    std::string Administrator;
    std::string AdminTitle;
    std::string AccountNum;
    double PCF = 0;

    // --- Hospital settings -------------------------------------------------------------------------
    bool isAllowCashMeds = false;
    bool isAllowOperationDate = false;
    bool isAllowUpdateSlashingCharges = false;
    bool isAllowDistributeSlashing = false;
    bool isAllowPrintOutDiagnosis = false;
    int AllowedPrintOutDiagnosis = 0;
    bool isAllowTentativeTransmittal = false;
    bool isAllowShowElapsedClaims = false;
    bool isAllowShowRTHClaims = false;
    bool isAllowMaximize = false;
    bool isAllowPrintPartV = false;
    bool isAllowUpdateDoctorPF = false;
    bool isAllowLateSubmission = false;
    bool isAllowTransmittalRefiled = false;
    std::string SlashingForm;
    bool isAllowSlashing = false;
    bool isAllowSignatoryUserAccount = false;
    bool isAllowPatientAutomaticCompute = false;
    bool isAllowEntryAutomaticCompute = false;
    bool isAllowBuildFileNew = false;
    bool IsAllowIndexNumber = false;
    bool isAllowDirectAutomaticCompute = false;
    bool IsAllowDeleteTransmittal = false;
    bool IsAllowShowPerformedDate = false;
    bool IsAllowLockedFormsPrinting = false;
    rt::DateTime FormsImplementationDate;
    bool IsAllowSeparatePart45 = false;
    bool IsAllowEditPatientDays = false;
    bool IsAllowPart23Signatory = false;
    rt::DateTime BenefitsImplementationDate;
    bool isAllowNewSearchingCaseRate = false;
    bool isAllowCaseRateTerms = false;
    rt::DateTime AllowCaseRateTermsImplementationDate;
    bool EnablePFPHICValidCF1 = false;
    bool isValidate90daysCaserate = false;
    bool isallowSplitCaserate = false;
    bool isAllowFieldsCF2 = false;
    bool isTransmittalCaseType = false;
    bool isDistributeWholeCaserate = false;
    // From the flags statement.
    rt::DateTime ACRFormsImplementationDate;
    bool isPart34onEntry = false;
    bool isAllowNewTransmital = false;
    bool isAlloSeniorDiscountPhic = false;
    bool isAlloSeniorDiscountPhicOut = false;
    std::string HemodialysisDaysValidation;
    bool isAllowPWDDiscountPhic = false;
    bool isAllowPWDDiscountPhicOut = false;
    // From the phase statement.
    bool ActivatePhase1 = false;
    bool ActivatePhase1_2 = false;
    bool ActivatePhase2 = false;
    bool isAllowShowReportDescription = false;

    // --- Suite objects (created or connected at start-up, released when the main window closes) ------
    std::unique_ptr<suite::CurrentUser> CurrentUser;
    std::unique_ptr<suite::PatientComponent> PatientObject;
    std::unique_ptr<suite::IcdSearch> ICDSearch;
    std::unique_ptr<suite::CodeSearch> CodeSearch;
    std::unique_ptr<suite::SuiteClasses> SuiteClasses;
    std::unique_ptr<suite::ClaimObject> ClassMedicareObject;
    std::unique_ptr<suite::DoctorRecord> DoctorObject;
    std::unique_ptr<suite::DoctorPicker> DoctorSearch;
    std::unique_ptr<suite::ZipCodes> ZipCodes;
    std::unique_ptr<suite::ZipCodePicker> ZipCodeList;
    std::unique_ptr<suite::MedicareType> MedicareTypeList;
    std::unique_ptr<suite::MemberPicker> MemberSearch;
    std::unique_ptr<suite::EmployerPicker> EmployerSearch;
    std::unique_ptr<suite::BuildFiles> BuildFilesObject;
    std::unique_ptr<suite::RvsPicker> RVSObject;
    std::unique_ptr<suite::MemberDataClient> MemberDataClient; // created on first use

    // Creates every suite object that is still missing (tests put their own in first).
    void CreateSuiteObjects();
    // Releases them (the main window's shut-down).
    void ReleaseSuiteObjects();

    // --- Program class instances -------------------------------------------------------------------
    // The areas' own objects of the run (shell's user settings, rates' ceilings, ...), one per type,
    // reached through RunObject<T>() so that app names none of them; released with the state.
    std::map<std::type_index, std::shared_ptr<void>> RunObjects;

    // --- Shared results ---------------------------------------------------------------------------
    db::Recordset SharedRecordset;
    db::Recordset SharedRecordset2;

    // --- User rights (set by the rights loader) -----------------------------------------------------
    bool RightDataEntry = false;
    bool RightAutoCompute = false;
    bool RightPaymentEntry = false;
    bool RightSOAComplete = false;
    bool RightForm34 = false;
    bool RightForm2 = false;
    bool RightReason = false;
    bool RightTagReceived = false;
    bool RightForm1Entry = false;
    bool RightTransmittalReport = false;
    bool RightDeleteTransmittal = false;

    // --- Hand-over values ---------------------------------------------------------------------------
    std::string CurrentIDNum;
    std::string Form1IdNum;
    std::string Form1Key;
    bool PrintPreprinted = false;
    bool PrintMaternityPackage = false;
    std::string DeathDateTime;
    bool PatientExpired = false;
    std::string PTBFlag;
    std::string Form2Diagnosis[16]; // 1..15 used: diagnosis rows 6 to 20 of the entry window
    std::string Form2ICDCode[16];   // 1..15 used
    std::string ClaimRVS;
    std::string ClaimIllnessCode;
    std::string PatientBirthDate;
    double PackagePF = 0;
    double PackageAmount = 0;
    double PhysicianMedicarePF = 0;
    double SurgeonMedicarePF = 0;
    double AnesthesiologistMedicarePF = 0;
    double TotalMedicarePF = 0;
    // The direct filer's transaction dates ("03/01, 03/08 & 03/15/2024"), "Pay"/"Service" and
    // "Pay to the Doctor"/"Pay to the Chief", as the entry windows chose them for printing.
    std::string TransactionDates;
    std::string PayOrService;
    std::string PayToOption;

    // --- Caches of shared queries -------------------------------------------------------------------
    std::string MemberRelationship;
    std::string PatientDischargeDate;
    std::string ClaimUserID;
    std::string PatientPackageName;
    bool PatientHasPackage = false;
    std::string ORAmount;
    double MaxDailyVisit = 0;
    double DailyVisit = 0;
    double SurgeonBelow500 = 0;
    double SurgeonUp500 = 0;
    bool CaseRateLookupActive = false;
    std::string PrintRTHLetter;
};

// The state of this run. Created on first use.
SharedState& Shared();
// Drops the state and starts a fresh one (tests; shut-down).
void ResetShared();

// The run's object of type T, created on first use and kept until ResetShared().
template <class T> T& RunObject() {
    std::shared_ptr<void>& slot = Shared().RunObjects[std::type_index(typeid(T))];
    if (!slot) slot = std::make_shared<T>();
    return *static_cast<T*>(slot.get());
}

// The run's object of type T when one was created, else null.
template <class T> T* FindRunObject() {
    auto& objects = Shared().RunObjects;
    auto it = objects.find(std::type_index(typeid(T)));
    return it == objects.end() ? nullptr : static_cast<T*>(it->second.get());
}

// The shared connection of the signed-in user (CurrentUser->SQLConnection()).
db::Connection& Connection();
// The signed-in user's employee code ("" before sign-in).
const std::string& EmployeeCode();

} // namespace app
