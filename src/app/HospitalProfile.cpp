/*
 * Answers the hospital-specific questions by comparing the shared client name with a short list of
 * codes written in each function. A plain question is yes only for the listed codes; a negated one
 * is yes for everyone else, so its list names the exceptions. The two receipt-number questions
 * take their answer from the claims rule instead, and a few answers combine the client with
 * arguments or choose a value. Nothing is cached: a question asked before the client name is set
 * gets the answer of an unlisted hospital.
 */
#include "app/HospitalProfile.h"
#include "app/FirstPeriodProfile.h"

#include <initializer_list>
#include <string>

#include "app/Shared.h"
#include "claims/ReceiptNumber.h"

namespace app::profile {

namespace {

// Client codes are compared exactly: "QTRVx" and "QTRVX" are codes of their own, not QTRV.
bool ClientIs(std::initializer_list<const char*> codes) {
    // Read afresh at each call, so the answers follow a change of the client name at once. The
    // comparison is between whole strings, with no trimming: a trailing space in the name makes it
    // match no code.
    const std::string& client = Shared().ClientName;
    for (const char* code : codes)
        if (client == code) return true;
    return false;
}

} // namespace

// ---- Main window ----

bool TagsPharmacyCharges() {
    return ClientIs({"QTRV"});
}
bool PrintsCreditMemos() {
    return ClientIs({"GEBA"});
}
bool PasswordGuardsRights() {
    return ClientIs({"WEZ", "KELVOR", "QTRV", "GEBA"});
}
bool EntersClaimsFromAdmissionLists() {
    return ClientIs({"KV"});
}
bool LimitsConfinementDays() {
    return ClientIs({"DUQ"});
}
bool ComputesEROutPatientsAsInPatients() {
    return ClientIs({"GEBA"});
}
bool FlagsCompensableEquipment() {
    return ClientIs({"PWB"});
}

// ---- Entry ----

bool ClaimsBenefitPackages() {
    return ClientIs({"BOXIN", "YQB"});
}
bool EditsAdmissionTime() {
    return ClientIs({"DUQ"});
}
bool ShowsClaimDischargeDate() {
    return ClientIs({"ZALF"});
}
bool SavesDischargeTime() {
    return ClientIs({"ZALF"});
}
bool ReadsRecordsDiagnosis() {
    // KUV is the exception here; an unlisted hospital, or an empty client name, gets yes. Adding a
    // code to a negated list switches the behaviour off for that hospital.
    return !ClientIs({"KUV"});
}
bool ReadsRecordsDiagnosisCodes() {
    return ClientIs({"PWB"});
}
bool RereadsHistoryAfterRecordsDiagnosis() {
    return ClientIs({"FENRAX"});
}
bool RereadsRecordsDiagnosis() {
    return ClientIs({"TOLVA"});
}
bool DatesDailyVisits() {
    return ClientIs({"PWB"});
}
bool SumsDoctorShares() {
    return ClientIs({"KUV"});
}
bool RecordsDeathInfo() {
    return ClientIs({"VUQ", "QTRV"});
}
bool RecordsTransmittalCategory() {
    return ClientIs({"YQB"});
}
bool AsksPayOptions() {
    return ClientIs({"GEBA"});
}
bool KeepsUnprintedList() {
    return ClientIs({"PWB"});
}
bool StoresAdmittingDiagnosis() {
    return ClientIs({"TANIB"});
}
bool TracksQualityObjective() {
    return ClientIs({"PWB"});
}
bool KeepsCashMedsApart() {
    return ClientIs({"PWB"});
}
bool TotalsLeaveOutsideOut(bool cashMeds, bool formsPeriod) {
    // All three must hold. For PWB with cashMeds true and formsPeriod false the answer is false,
    // so the outside purchases stay in the totals; for other clients it is false whatever the
    // arguments.
    return KeepsCashMedsApart() && cashMeds && formsPeriod;
}

// ---- Computation ----

bool DefaultsToOrdinaryCase() {
    return !ClientIs({"PWB"});
}
bool AllocatesManually() {
    return ClientIs({"YQB"});
}
bool TaggingEnablesSave() {
    return !ClientIs({"QTRV"});
}
bool OffersPackageBox() {
    // This list must keep every code of EditsPackageBox, or a hospital could have the box enabled
    // but not shown. PWB is only here, so it sees the box without being able to edit it.
    return ClientIs({"PWB", "ZALF"});
}
bool EditsPackageBox() {
    return ClientIs({"ZALF"});
}
bool AllocatesSeniorDiscount() {
    return ClientIs({"WEZ"});
}
bool AsksHospitalClaim() {
    return !ClientIs({"VUQ"});
}
bool DistributesFromComputation() {
    return !ClientIs({"QTRV"});
}
bool BillsRoomAndBoardAsCharged() {
    return ClientIs({"QTRV"});
}
bool CaseRateDecidesButtons() {
    return !ClientIs({"GEBA"});
}
bool ClaimsFeesWithHospitalPart() {
    return ClientIs({"KV"});
}
bool ChecksCompanyAccounts() {
    return ClientIs({"ZALF"});
}
bool UsesNewNonCompensable() {
    return ClientIs({"QTRV"});
}
bool RemovesDoctorsBillLines() {
    return ClientIs({"QTRV"});
}
bool AddsShareToActualFee() {
    return ClientIs({"FENRAX"});
}
bool PaysFirstDoctorsBySchedule() {
    return ClientIs({"FENRAX"});
}
bool ComputesRvuShares() {
    return !ClientIs({"PWB"});
}
bool KeepsEmptyRvuShares() {
    // This only matters where ComputesRvuShares is also yes. Both codes pass that test, since PWB
    // is the one client it leaves out.
    return ClientIs({"YQB", "FENRAX"});
}
bool TentativePrintCarriesMemberType() {
    return ClientIs({"YQB"});
}
bool OmitsCreditMemoAndOperation() {
    return ClientIs({"GEBA"});
}

// ---- Distribution ----

bool OffersDistributionOfAll() {
    return ClientIs({"QTRV"});
}
bool ChoosesPart34ByFirstCaseRate() {
    return ClientIs({"QTRV"});
}
bool PrintsDistributedPart34() {
    return !ClientIs({"TOLVA"});
}

// ---- Claim Form 2 ----
// "QTRVx" and "QTRVX" below belong to no hospital the program serves today: those branches answer no
// for every client, and are kept for the layouts they print should a hospital take that code.

bool PrintsForm2CopyNumber() {
    // These three keep what their physician part wrote in parameter 94 (or nothing).
    return !ClientIs({"PWB", "QTRV", "YQB"});
}
bool Form2CopiesFollowWithParts34() {
    return ClientIs({"QTRV"});
}
bool Form2PrintFollowsWithParts34() {
    return ClientIs({"QTRVx"});
}
bool PrintsPartV() {
    return !ClientIs({"TOLVA"});
}
bool AttachesLongServices() {
    return ClientIs({"PWB"});
}
bool PrintsPhysicianDatePerformed() {
    return ClientIs({"PWB"});
}
bool PrintsOperationDate() {
    // The exact opposite of PrintsPhysicianDatePerformed: for any client just one of the two is
    // yes. A change to one list needs a look at the other.
    return !ClientIs({"PWB"});
}
bool NetsPatientShareOfHmo() {
    return ClientIs({"QTRVx"});
}
bool CaptionsPhysicianFeeByCopy() {
    return ClientIs({"YQB"});
}
bool UsesOlderTrackingSwitch() {
    return ClientIs({"WEZ"});
}
bool PrintsAgeInYearsOnly() {
    return ClientIs({"JUVO"});
}
bool CountsNoDaysForOutPatients() {
    return ClientIs({"YQB"});
}
bool LeavesMaternityPackageOutOfTotal() {
    return ClientIs({"FENRAX"});
}
bool AddsDoctorsFeesToPackageTotal() {
    return ClientIs({"TOLVA", "QTRV"});
}
bool AddsBilledFeesToPackageTotal() {
    // No client is on both this list and that of AddsDoctorsFeesToPackageTotal, so a package's
    // total gets one of the two additions or neither.
    return ClientIs({"RUJ"});
}
bool PrintsPatientClaimAmounts() {
    return !ClientIs({"QTRV"});
}
bool PrintsMembershipBeforeForms() {
    return !ClientIs({"TOLVA"});
}
bool PrintsOlderHmoBlock() {
    return ClientIs({"QTRVX"});
}
bool PrintsPackageFee() {
    // ZALF still gets yes here; only the second code is one that no hospital uses.
    return ClientIs({"ZALF", "QTRVx"});
}
bool PrintsForm2Extras() {
    return ClientIs({"GEBA"});
}

// ---- Transmittal ----

bool RecordsTransmittalQualityObjective() {
    return ClientIs({"PWB"});
}
bool NamesTransmittalTreatment() {
    return ClientIs({"TOLVA"});
}
bool ListsTransmittalsByCaseType() {
    return ClientIs({"GEBA", "JOZ"});
}
bool MarksHemodialysisTransmittals() {
    return ClientIs({"GEBA"});
}
bool ChecksTransmittalCaseTypeGroup() {
    return ClientIs({"JOZ"});
}
bool GroupsTransmittalsByMemberCategory() {
    return ClientIs({"YQB"});
}
bool LimitsTransmittalWorkList() {
    return ClientIs({"JOZ", "GRUX"});
}
bool ShowsTransmittalClaimAmounts() {
    return ClientIs({"FIMB"});
}
bool OffersEveryTransmittalBatch() {
    return ClientIs({"PWB"});
}
bool OffersNewTransmit() {
    return ClientIs({"VUQ"});
}
bool HidesTransmittalPicker() {
    return ClientIs({"ZOHE"});
}
bool ListsHemoChemoOnPicking() {
    return ClientIs({"TOLVA"});
}
bool NumbersTransmittalsByPackage() {
    // This and the next two questions each name a different client, so at most one numbering style
    // applies. A code put on two of the lists would make the result depend on the order in which
    // the caller asks.
    return ClientIs({"GRUX"});
}
bool NumbersTransmittalsByShortYear() {
    return ClientIs({"QTRV"});
}
bool NumbersTransmittalsByCounterYear() {
    return ClientIs({"TOLVA"});
}

// ---- Reports ----

bool ExportsToExcel(std::int16_t whatReport, std::int16_t reportType, bool paymentRegisterByDate) {
    // Each line ties one client to its own reports. TOLVA needs report 5 with type 4, and YQB
    // needs report 24 with the by-date flag. DUQ exports reports 17 and 12 whatever the other two
    // arguments are.
    return (ClientIs({"TOLVA"}) && reportType == 4 && whatReport == 5) ||
           (ClientIs({"YQB"}) && whatReport == 24 && paymentRegisterByDate) ||
           (ClientIs({"DUQ"}) && (whatReport == 17 || whatReport == 12));
}
bool PreparesPart34Info() {
    return ClientIs({"GEBA", "YQB", "KV"});
}
bool PrintsTentativePart34Details() {
    // GEBA is on the list of PreparesPart34Info but not here, so it has the preparation for the
    // final parts and not for the tentative ones.
    return ClientIs({"YQB", "KV"});
}
bool ChoosesPart23ByPackage() {
    return ClientIs({"QTRV"});
}
bool PrintsPart34OnNewerForms() {
    return ClientIs({"KV"});
}
bool PrintsRefiledTransmittal() {
    return ClientIs({"KUV"});
}
bool PrintsTransmittalCaseType() {
    return ClientIs({"GEBA"});
}
bool PrintsTransmittalPatientType() {
    return ClientIs({"RUJ", "YQB", "JOZ"});
}
bool PrintsTransmittalTrackingNumber() {
    return ClientIs({"JOZ"});
}
bool PrintsTransmittalNumber() {
    return ClientIs({"FIMB", "QTRV", "BOXIN", "GRUX"});
}
bool PrintsUserName() {
    return ClientIs({"GRUX"});
}
bool PrintsAccountDetails() {
    return ClientIs({"KV", "BOXIN", "YQB", "LORQ"});
}
bool PrintsAdmissionTimes() {
    // The same codes as PrintsAccountDetails without LORQ, which prints the account details but
    // not the date-times.
    return ClientIs({"KV", "BOXIN", "YQB"});
}
bool PrintsConfinementAlone() {
    // GEBA is not on the list of PrintsAccountDetails, so the confinement is not asked for by both
    // questions.
    return ClientIs({"GEBA"});
}
bool PrintsBenefitAmounts() {
    return ClientIs({"LORQ"});
}

bool ExportsMonthlyPHICReport() {
    return ClientIs({"JOZ"});
}
bool ExportsOperationsSummary() {
    return ClientIs({"TOLVA"});
}
bool PrintsCaseRateCollectionSummary() {
    return ClientIs({"TANIB"});
}
bool PrintsOldFormatAccountDetails() {
    return ClientIs({"YQB"});
}
bool FillsLogBook() {
    return ClientIs({"KUV", "YQB", "BOXIN"});
}
bool NamesLogBookParametersInCapitals() {
    // Not the same list as FillsLogBook: GEBA is only here and BOXIN only there, so neither answer
    // can stand in for the other.
    return ClientIs({"YQB", "KUV", "GEBA"});
}
bool SignsLogBookSummary() {
    return ClientIs({"KUV"});
}
bool PrintsPaymentSummaryForReceipts() {
    return ClientIs({"GEBA"});
}
bool ExportsAllTypesSchedule() {
    return ClientIs({"TANIB"});
}
bool ListsPaymentStatusByPatientType() {
    return ClientIs({"PWB"});
}
bool SummarizesPaymentsByDeductions() {
    return ClientIs({"DUQ"});
}
bool KeepsOwnLogBooks() {
    return ClientIs({"YQB"});
}
bool HidesUnpaidClaimsNewFormat() {
    return ClientIs({"VUQ"});
}

bool ListsUnpaidClaimsInSecondViewer() {
    return ClientIs({"RUJ", "YQB", "GEBA", "KELVOR", "DUQ", "TOLVA"});
}

bool PrintsNewPartsInSecondViewer() {
    return ClientIs({"GRUX"});
}

// ---- Payments ----

bool PostsPaymentsWithTax() {
    return ClientIs({"RUJ"});
}
bool WithholdsNoPaymentTax() {
    return ClientIs({"GRUX"});
}
// The receipt numbering is the receipt rule's, which the database's routines read too.
bool MarksReceiptNumbersWithN() {
    return claims::ReceiptNumberingOfClient(Shared().ClientName).suffixN;
}
bool TakesReceiptNumbersAsTyped() {
    // The rule says whether "OR" is put in front, and this question asks the reverse, hence the
    // negation.
    return !claims::ReceiptNumberingOfClient(Shared().ClientName).prefixOR;
}
bool NetsReceiptPayments() {
    return ClientIs({"WEZ"});
}
bool KeepsPaymentWindowOpen() {
    return ClientIs({"DUQ"});
}
bool ClaimsPackageAmount() {
    return ClientIs({"RUJ", "YQB", "TOLVA"});
}
bool PostsDirectFilerPayments() {
    return ClientIs({"YQB"});
}
ReceiptBook CashierReceipts() {
    // The first match wins, but no code appears twice, so the order of the tests does not matter
    // today. A client on none of the lists falls through to CashierPHIC.
    if (ClientIs({"JOZ", "TOLVA"})) return ReceiptBook::LumpSum;
    if (ClientIs({"DUQ"})) return ReceiptBook::CashMUPM;
    if (ClientIs({"KELVOR"})) return ReceiptBook::CashP12;
    if (ClientIs({"GEBA"})) return ReceiptBook::CheckAmount;
    return ReceiptBook::CashierPHIC;
}

// ---- Entry of the middle period ----

bool EditsInPatientDischarge() {
    return ClientIs({"DUQ", "ZALF", "QTRV", "KUV"});
}
bool EditsOutPatientDischargeTime() {
    // Holds the four codes of EditsInPatientDischarge plus PWB and JUVO, which may edit the time
    // for out-patients only.
    return ClientIs({"DUQ", "ZALF", "QTRV", "KUV", "PWB", "JUVO"});
}

// ---- Entry of the first period (declared in app/FirstPeriodProfile.h) ----

bool EditsFirstPeriodDischargeTime() {
    // Narrower than the middle period's lists: QTRV and KUV edit an in-patient's discharge there
    // but not here. The period's window must ask its own question.
    return ClientIs({"DUQ", "ZALF"});
}

} // namespace app::profile
