#pragma once
// The shared query library: the small questions every window asks about an admission, its patient and
// member, and the users behind the codes. Each procedure runs one statement on the signed-in user's
// connection, reads the first row by column name and answers one value; a few leave their answer in the
// shared state for later readers (noted below). A database failure reaches the caller as db::Error.
//
// Admission numbers (IdNum) tell by their form where the case lives: all digits an in-patient admission
// (Patient_Data..tbPatient), last character "B" or first "P" an out-patient registration
// (Patient_Data..tbOutPatient), last character "D" a direct filer's claim (Medicare..tbMedPatient),
// "NEW" a record not saved yet. The tests are case-sensitive and run in that order, "B" and "D" before
// "P". Dates come back as "mm/dd/yyyy" text or as the general date text (time only when not midnight).
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "app/Utilities.h" // the small utilities that need no database
#include "claims/Packages.h"
#include "platform/runtime/DateTime.h"
#include "platform/runtime/Money.h"

namespace ui {
class Label;
}

namespace app {

// ---- Admission, confinement and discharge -----------------------------------------------------------

// "mm/dd/yyyy" admission date; for "NEW" the server's current date-time as general date text; empty
// when the admission is not found, its date is null, or the number has none of the known forms.
std::string GetAdmissionDate(const std::string& idNum);
// General date text of the discharge; empty while not discharged. Also kept in PatientDischargeDate.
std::string GetDischargeDate(const std::string& idNum);
// The discharge (general date text) when it lies after the admission by IsDateAfter; empty otherwise,
// which the callers read as "still confined".
std::string GetConfinementPeriod(const std::string& idNum);
// Discharge after admission: strictly later for an in-patient admission number, on or after the admission
// day's midnight for every other (a same-day discharge counts). The admission handled decides, never
// whatever the shared current number holds at the time.
bool IsDateAfter(rt::DateTime first, rt::DateTime second, const std::string& idNum);
// "HH:MM:SS" of the admission, in-patient or out-patient; empty when not found.
std::string GetAdmissionTime(const std::string& idNum);
// Hours of the confinement as the server counts them; 0 when not found.
std::int32_t GetConfinementHours(const std::string& idNum);
// Patient days entered on the claim (trimmed number); 0 without a claim.
std::int16_t GetPatientDays(const std::string& idNum);
// "mm/dd/yyyy" operation date from the nurses' discharge notice; empty when none.
std::string GetOperationDate(const std::string& idNum);

// Out-patient service dates (Medicare..tbMedicOutDischarges).
bool HasOPDischarges(const std::string& idNum);
bool HasOPDischargeRows(const std::string& idNum);
// Latest / earliest service date as general date text; empty when none is recorded.
std::string GetLastOPDischarge(const std::string& idNum);
std::string GetFirstOPDischarge(const std::string& idNum);

// Confinement days counted in the year from the start date ("" = this year); > 44 means the 45 days
// are used up. owwa: only the confinements claimed under the OWWA membership.
std::int16_t GetPatientConfinementCount(const std::string& hospNum, const std::string& startDate, bool owwa);
// The same for a member and the member's dependants.
std::int16_t GetMemberConfinementCount(const std::string& memberNumber, const std::string& startDate);
// Whether the member of the admission has confinements recorded in other hospitals.
bool HasConfinementInOtherHospital(const std::string& idNum);

// "mm/dd/yyyy" birth date of a patient; also kept in PatientBirthDate (also when empty).
std::string GetBirthDate(const std::string& hospNum);
// The age as the server writes it, on `asOfDate` ("mm/dd/yyyy"; the shared ServerDate when empty); empty
// when it cannot tell. A claim's age is the patient's age on its admission date, as the claim entry shows it.
std::string GetAge(const std::string& birthDate, const std::string& asOfDate = "");
// The months part of an age on a date, followed by "M" ("7M"). An empty birth date counts as today.
std::string GetAgeMonths(const std::string& birthDate, const std::string& asOfDate);

// ---- Patient and member -----------------------------------------------------------------------------

// The claim's member type (1-based position in the member-type list); 1 when none or 0.
std::int16_t GetMemberType(const std::string& idNum);
// The member's relationship to the patient: this claim's, else one recorded on an earlier claim of the
// patient's member record. True and MemberRelationship set when found; MemberRelationship unchanged
// otherwise.
bool LoadRelationship(const std::string& idNum, const std::string& hospNum);
std::string GetMembershipName(int memberTypeCode);
std::string GetMedicareCategory(const std::string& idNum);
std::string GetPatientFullName(const std::string& idNum);
// The labels of a window's patient header.
struct PatientHeader {
    ui::Label& name;
    ui::Label& idNum;
    ui::Label& admDate;
    ui::Label& dcrDate;
    ui::Label* account = nullptr; // the admission's account number, the visit's company
};
// Fills the header with the patient of the admission or out-patient registration (an admission's discharge
// only once it lies after the admission), dates as the entry windows show them; a record not found leaves
// the labels as they were.
void FillPatientHeader(const std::string& idNum, const PatientHeader& labels);
std::string GetAdmittingDiagnosis(const std::string& idNum);
std::string GetHemoDiagnosis(const std::string& hospNum);
bool IsHemodialysisPatient(const std::string& idNum);
bool IsHemodialysisOutpatient(const std::string& idNum);
// "W/ ER" when the out-patient came through the emergency room, else empty.
std::string GetERTag(const std::string& idNum);
// The claim of an out-patient who came through the emergency room, where the hospital computes such claims
// as in-patients (its computation window is "Automatic Computation (ER-Patient)").
bool IsEROutPatientCase(const std::string& idNum);
// The same, where whether the out-patient came through the emergency room is already known.
bool IsEROutPatientCase(const std::string& idNum, bool throughER);
bool IsCashMeds(const std::string& idNum);
bool IsPWD(const std::string& idNum);
bool CheckCompanyAccount(const std::string& idNumOrAccount);
bool IsHMOAccount(const std::string& idNum);
// The in-patient's account number; "0" when the admission is not an in-patient's.
std::string GetAccountNumber(const std::string& idNum);
std::string GetRoomClass(const std::string& idNum);
// The benefit package's name, empty when none; also PatientPackageName and PatientHasPackage (the main
// window's selected admission).
std::string GetPatientPackage(const std::string& idNum);
// The same name for any admission, leaving the shared state alone.
std::string PackageOfAdmission(const std::string& idNum);

// ---- User names and report captions -----------------------------------------------------------------

std::string GetUserName(const std::string& userId);
// "LAST , FIRST"; also kept in CurrentEmployeeName (also when empty).
std::string GetEmployeeName(const std::string& employeeId);
// The signed-in user's initials.
std::string GetUserInitial();
// Description + "-" + Name of a report; "0" when the report has no row.
std::string GetReportDescription(const std::string& reportNumber);
// A report's name and description as stored, each whole (either may hold a "-"); empty where the report
// has no row or the column is empty.
struct ReportText {
    std::string name;
    std::string description;
};
ReportText GetReportNameAndDescription(const std::string& reportNumber);
// Whether the signed-in user holds the menu right.
bool HasUserMenuSetting(const std::string& menuId);

// ---- Diagnoses and doctors of a claim (QueriesClaimDetails.cpp) --------------------------------------

// Number of the claim's rows in Medicare..tbMedDiagnosis, as text; "0" when none.
std::string GetDiagnosisCount(const std::string& idNum);
// Whether the claim has the diagnosis row diagId.
bool DiagnosisExists(const std::string& idNum, const std::string& diagId);
// The doctor's fee on the claim: kind 1 the actual fee (Medic_GetPF), any other kind the insurer's
// share (Medic_GetMedicarePF); 0 when there is none. With a doctor type ("S", "P2"), the fee of that role:
// a doctor who serves in two roles has one fee for each.
double GetDoctorPF(const std::string& idNum, const std::string& doctorCode, int kind,
                   const std::string& docType = {});

// ---- Case rates of the benefit computation (QueriesComputation.cpp) ----------------------------------

// Whether the case rate is exempt from the hours-of-stay rule.
bool HasCaseRateWithoutRestriction(const std::string& code);
// Whether the admission is tagged for hemodialysis or chemotherapy.
bool IsHemoChemoCaseRate(const std::string& idNum);
// The hours of stay the case rate requires at that age; 24 when it has no condition.
std::int16_t GetCaseRateConditionHours(const std::string& code, std::int16_t age);
// The case rate's "may be claimed as a second case rate" flag; false without a row. `schedule` is the
// suffix of the case-rate table the caller prices on ("" the current schedule, "_2_14_2024" the archived).
bool IsAllowSecondCaseRate(const std::string& code, const std::string& schedule = "");
// Whether the admission falls under the current case-rate schedule (false: the one suffixed _2_14_2024).
bool IsACRIncCirc20240001(const std::string& idNum);

// ---- The claim's computation record (QueriesComputation.cpp) ---------------------------------------

// Whether the admission has a computation saved by a clerk (Medicare..tbMedActual with its UserID).
bool HasActualRecord(const std::string& idNum);
// The user who last saved the claim's computation (a direct filer's claim: its encoding user); "" when
// none. Also kept in ClaimUserID (also when empty).
std::string GetClaimUserID(const std::string& idNum);
// The codes of the claim's first / second case rate as the computation saved them; "1" when none.
std::string GetFirstICDRVS(const std::string& idNum);
std::string GetSecondICDRVS(const std::string& idNum);
// Whether the insurer amount was distributed over the claim's compensable drugs and other items.
bool IsCompensableDistributed(const std::string& idNum);
// Whether billing changed the claim's bill after its charges were tagged (by `user`, when one is given): a
// tagged line billed now at another amount or no longer billed, or a line billed since the last tagging
// and not tagged.
bool BillChangedSinceTagging(const std::string& idNum, const std::string& user = {});

// ---- Doctors' grid of the computation windows (QueriesComputation.cpp) ------------------------------

// The doctor's specialization code (PMCC); "" when none or no such doctor.
std::string GetDoctorPMCC(const std::string& doctorId);
// The doctor's PhilHealth accreditation expiry as "mm/dd/yyyy"; "" when the doctor has no accreditation
// number or no usable expiry date on file.
std::string GetDoctorPHICExpiry(const std::string& doctorId);
// The start of the doctor's PhilHealth accreditation validity as the master file keeps it; "" when the doctor
// has no accreditation number (or is not on file).
std::string GetDoctorPHICValidFrom(const std::string& doctorId);

// ---- Amounts of the computation grid (QueriesComputation.cpp) ----------------------------------------

// The compensable amount that charge tagging found for a category ("1" to "4"; "5" the claim's encoding
// user's total), "###,##0.00"; "" when there is none.
std::string GetTempActualAmount(const std::string& idNum, const std::string& categoryKey);
// What the signed-in clerk's tagging of the admission leaves compensable in a category ("1" to "4"): the
// lines the tagging hands back to the computation (each charge line once, whoever owns its row), the
// amount GetTempActualAmount shows; 0 when there is none.
rt::Money TaggedCompensableOf(const std::string& idNum, const std::string& categoryKey);
// The absolute amount of the admission's 'CF' bill lines taken together; 0 when there are none.
double GetCFAmount(const std::string& idNum);
// Removes every manual allocation of the admission (its statement-of-account rows). Mode "2" first tells the
// clerk that the earlier computation exceeds the package; mode "1" is silent.
void DeletePreviousComputation(const std::string& idNum, const std::string& mode);

// ---- Benefit ceilings and discounts of the computation grid (QueriesComputation.cpp) ----------------

// The latest benefit-schedule date on or before the date ("MM/DD/YYYY" in and out); "" when none.
std::string GetNewRatesAppliedDate(const std::string& date);
// The operating-room ceiling of the range of Medicare..tbMedNewORRates of that type holding the RUV (units
// with a fraction between two ranges of whole units in the upper one), as
// the table's text, in the schedule in force on `appliedDate` ("MM/DD/YYYY": the latest applied on or
// before it; any schedule when empty); "" when no range holds it.
std::string GetNewORRUVRate(const std::string& ruv, const std::string& type, const std::string& appliedDate);
// The admission's senior-citizen (kind 1) or PWD (kind 2) discount on the bill; 0 when none.
double GetDiscountByFunction(const std::string& idNum, int kind);
// The claim's computation row names a package (PackageID above 1).
bool HasPackage(const std::string& idNum);

// ---- Benefit packages of the New-rules computation (QueriesPackages.cpp) -----------------------------

// The packages the clerk chooses from: the active rows of the package file in the order of their codes
// (claims::PackageList).
std::vector<claims::Package> ActivePackages();
// The package with that code (blanks around it do not count), active or not, so a claim saved on a package
// since withdrawn still shows it; none when no row has the code (or the code is empty).
std::optional<claims::Package> PackageById(const std::string& id);
// The package a claim was saved with: tbMedActual.PackageID when it names one, else the first package code
// of the claim (FirstICDRVS, where saves older than the column kept it), else none ("1").
std::string SavedPackageOfClaim(const std::string& admission);

// ---- Claim record queries ------------------------------------------------------------------------------

// The claim's tracking number from the insurer's member check; "" when none.
std::string GetTrackingNumber(const std::string& idNum);
// "MM/dd/yyyy" of the claim's transmittal while it is tagged for transmittal; "" when it is not (or carries
// no date).
std::string GetTransmittalTagDate(const std::string& idNum);
// Whether the claim carries a transmittal date; when it does, tells the person so (with the date) first.
bool IsAlreadyTransmitted(const std::string& idNum);
// True when the claim has no stored hospital-claim flag; otherwise PTBFlag takes the stored one ("Y"/"N").
bool LoadPTBFlag(const std::string& idNum);

} // namespace app
