#pragma once
// The shared query library's claim record, doctor and billing-amount questions that the claim form, the
// lists, the entry and tagging windows and the report viewer ask: each runs one statement on the signed-in
// user's connection and answers from the first row (a few leave their answer in the shared state, noted
// below). A loader that finds no row resets what it loads. A database failure reaches the caller as
// db::Error unless noted.
#include <string>

namespace app {

// ---- Claim record (QueriesClaimRecord.cpp) -----------------------------------------------------------

// Whether the claim carries the filed mark (no claim row: not filed). A failure is told ("ERROR : ...")
// and reads as not filed; ReadClaimFiled lets it reach the caller instead.
bool IsClaimFiled(const std::string& idNum);
bool ReadClaimFiled(const std::string& idNum);
// Whether Claim Form 2 of the claim was printed (any non-zero mark); false without a claim row.
bool IsForm2Printed(const std::string& idNum);
// Whether the tagging windows left dumped compensable rows for the admission.
bool HasDumpCompensable(const std::string& idNum);
// The name of the claim's package; "NONE" when its package id has no package row; "" without a
// computation row.
std::string GetPackageName(const std::string& idNum);
// ClaimRVS and ClaimIllnessCode of the claim; both empty when the claim has no row.
void LoadClaimRVSAndIllness(const std::string& idNum);
// PackagePF and PackageAmount of an active case rate; both 0 when the code has no active row.
void LoadPackageAmounts(const std::string& code);
// The operating-room rate of the older schedule (Medicare..tbMedORRates) for the RUV count and rate type
// ("1".."4"); "" when no range holds the count (both bounds belong to a range).
std::string GetORRUVRate(const std::string& ruv, const std::string& type);

// ---- Doctors and their fees (QueriesDoctors.cpp) ------------------------------------------------------

// The sum of the claim's doctors' actual fees; 0 without doctors.
double GetDoctorsActualPF(const std::string& idNum);
// The doctors' actual fees plus what the bill charged on revenue 'MD'; each side 0 when it has nothing.
double GetTotalPF(const std::string& idNum);
// The insurer's fee of the doctor on the claim being printed (CurrentIDNum) into the role's value ("P",
// "S", "A"; any other kind stores nothing), then TotalMedicarePF = the three as they stand. With a doctor
// type ("S2") the row of that role and rank: a doctor who serves in two roles has a fee for each.
void LoadDoctorMedicarePF(const std::string& doctorCode, const std::string& kind, const std::string& docType = {});
// The doctor's PhilHealth claim group; "" when none or not on file.
std::string GetDoctorClaimGroup(const std::string& doctorId);
// The fee ceilings of a doctor group for a case type.
struct DoctorRateCeilings {
    double MaxDailyVisit = 0, DailyVisit = 0, SurgeonBelow500 = 0, SurgeonUp500 = 0, AnesBelow500 = 0, AnesUp500 = 0;
};
// The six ceilings of the group and case type (all 0 without a row, an empty one 0), also into the shared
// values the computation windows read (MaxDailyVisit .. SurgeonUp500); false without a row.
bool LoadDoctorRates(const std::string& groupCode, const std::string& caseType, DoctorRateCeilings* ceilings = nullptr);
// The number of the claim's physician rows, as text ("0" when none).
std::string GetPhysicianCount(const std::string& idNum);
// What the bill charged for the doctor (every 'FD' line, in-patient and out-patient bills); 0 when none.
double GetDoctorFeeCharge(const std::string& idNum, const std::string& itemId);
// The HMO's share of the doctor's fee (every 'MD' line of the HMO charges); 0 when none.
double GetHMOChargeAmount(const std::string& idNum, const std::string& itemId);

// ---- Billing amounts of the claim form (QueriesBilling.cpp) -----------------------------------------

// The medicines bought outside, "#######.00"; "0" without a claim row.
std::string GetActualOutside(const std::string& idNum);
// HMO / discount of a charge category ("1".."4"); 0 when none.
double GetHMOAmount(const std::string& idNum, const std::string& categoryKey);
double GetDiscountAmount(const std::string& idNum, const std::string& categoryKey);
// Whether the admission's bill has a line on revenue 'EA' or 'EC'.
bool HasEACharges(const std::string& idNum);
// "(n session/s)": the stock-card quantities on revenue 'KS' outside packages; n is 0 when there are none.
std::string GetSessionCount(const std::string& idNum);
// "(n bag/s)": the blood bags on the admission's bill; n is 0 when there are none.
std::string GetBloodBagCount(const std::string& idNum);
// "BLOOD COMPONENT" when either bill holds one of the blood-component items; "" otherwise.
std::string GetBloodComponentTag(const std::string& idNum);


} // namespace app
