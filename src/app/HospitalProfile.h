#pragma once
// What the client hospital does differently. Every hospital-specific branch of the program asks one of
// these questions, named for what the branch does; only HospitalProfile.cpp knows which hospital code
// (Shared().ClientName, compared exactly, letter case included) answers yes. A hospital that is not
// listed anywhere follows the common rules.
#include <cstdint>

namespace app::profile {

// ---- Main window ----
bool TagsPharmacyCharges();            // shows "Slashing for Pharmacy"
bool PrintsCreditMemos();              // shows the credit-memo print button
bool PasswordGuardsRights();           // the rights editor asks for the password
bool EntersClaimsFromAdmissionLists(); // data entry from the In-/Out-Patient lists; direct filers' window
bool LimitsConfinementDays();          // the yearly 45-day check before a computation opens
// An out-patient who came through the emergency room is computed in the in-patient window.
bool ComputesEROutPatientsAsInPatients();
// The older charge-master window keeps the compensability of the Others items of section "EQ".
bool FlagsCompensableEquipment();

// ---- Entry ----
bool ClaimsBenefitPackages();      // the charges' total row reads "Benefit Package"
bool EditsAdmissionTime();         // an in-patient's admission time stays editable
bool ShowsClaimDischargeDate();    // a saved claim shows its own discharge date, not the record's
bool SavesDischargeTime();         // the discharge date is stored with its time
bool ReadsRecordsDiagnosis();      // the medical records' final diagnosis fills the diagnosis grid
bool ReadsRecordsDiagnosisCodes(); // ... split into texts and codes
bool RereadsRecordsDiagnosis();    // a saved in-patient claim reads the medical records again
bool DatesDailyVisits();           // the physician's services read admission-discharge dates
bool SumsDoctorShares();           // a doctor's actual fee is the sum of the two shares
bool RecordsDeathInfo();           // the date of death is asked, saved and printed
bool RecordsTransmittalCategory(); // the transmittal category is shown and saved with the claim
bool AsksPayOptions();             // pay or service, pay to the doctor or the chief
bool KeepsUnprintedList();         // a printed Form 2 may be taken off the unprinted list
bool StoresAdmittingDiagnosis();   // the admitting diagnosis is kept for the claim-form print
bool TracksQualityObjective();     // each save updates the quality-objective record
// Medicines paid in cash (outside purchases) stay out of the claim's totals and print on their own.
bool KeepsCashMedsApart();
// Whether a claim's totals leave its outside purchases (charges row e.) out: where the hospital keeps cash
// medicines apart, for a claim paid in cash (`cashMeds`) of the forms' period (`formsPeriod`: the middle
// and all-case-rate entry windows; the first period's totals add every row). The one rule of the entry
// windows' TOTAL row (at opening and after each edit) and of Claim Form 2's three totals.
bool TotalsLeaveOutsideOut(bool cashMeds, bool formsPeriod);
// The medical-records diagnosis button reads the patient's history into the grid once more.
bool RereadsHistoryAfterRecordsDiagnosis();

// ---- Computation ----
bool DefaultsToOrdinaryCase();     // the case type starts at "Ordinary"
bool AllocatesManually();          // the case amount is allocated by hand, not spread
bool TaggingEnablesSave();         // tagged charges enable saving and printing at once
bool OffersPackageBox();           // the package box is shown
bool EditsPackageBox();            // ... and enabled
bool AllocatesSeniorDiscount();    // the senior-discount allocation replaces allocation over the case
bool AsksHospitalClaim();          // the "Hosp Claim" choice is open
bool DistributesFromComputation(); // the distribution button is shown
bool BillsRoomAndBoardAsCharged(); // room and board is the billed amount, not the ceiling
bool CaseRateDecidesButtons();     // a case-rate choice sets the tagging, save and print buttons
bool ClaimsFeesWithHospitalPart(); // the case amount includes the doctors' part
bool ChecksCompanyAccounts();      // an unpaid bill is excused by a company account of the master file
bool UsesNewNonCompensable();      // the save's non-compensable computation takes the admission only
bool RemovesDoctorsBillLines();    // the save removes the doctors' fee lines of the bill
bool AddsShareToActualFee();       // a doctor's actual fee is the fee kept plus the share
bool PaysFirstDoctorsBySchedule(); // the first physician by the days, surgeon and anesthetist by RUV
bool ComputesRvuShares();          // the RVU rule fills the surgeons' and anesthesiologists' shares
bool KeepsEmptyRvuShares();        // ... but never fills a share the clerk left empty
bool TentativePrintCarriesMemberType(); // the tentative sections 3 and 4 show member type and maximize
bool OmitsCreditMemoAndOperation();  // the New-rules window has no credit memo, processing or operation

// ---- Distribution ----
bool OffersDistributionOfAll();      // the "All" option stays open
bool ChoosesPart34ByFirstCaseRate(); // Parts 3 and 4 after a distribution by the first case-rate code
bool PrintsDistributedPart34();      // the distributed-items variant of Parts 3 and 4

// ---- Claim Form 2 ----
bool PrintsForm2CopyNumber();            // parameter 94 holds the copy number
bool Form2CopiesFollowWithParts34();     // multi-copy print: sheet numbers, second sheet, Parts 3 and 4
bool Form2PrintFollowsWithParts34();     // the same after the one-copy print
bool PrintsPartV();                      // Part V follows the newer form
bool AttachesLongServices();             // too long a services text: "SEE ATTACHED" and an attachment
bool PrintsPhysicianDatePerformed();     // the physician's date performed
bool PrintsOperationDate();              // the surgeon part's operation date (parameter 93)
bool NetsPatientShareOfHmo();            // the patient's share net of the HMO amount and the charged fee
bool CaptionsPhysicianFeeByCopy();       // the physician block's caption changes from the third copy
bool UsesOlderTrackingSwitch();          // the tracking switch formula as the older layouts read it
bool PrintsAgeInYearsOnly();             // an age in months or days prints as 0
bool CountsNoDaysForOutPatients();       // an out-patient's claim prints 0 days
bool LeavesMaternityPackageOutOfTotal(); // with the maternity package printed
bool AddsDoctorsFeesToPackageTotal();    // a package's total includes the doctors' actual fees
bool AddsBilledFeesToPackageTotal();     // ... and the billed fee lines
bool PrintsPatientClaimAmounts();        // the patient's claim per category
bool PrintsMembershipBeforeForms();      // the membership name on the older forms
bool PrintsOlderHmoBlock();              // the older layout's HMO and discount block
bool PrintsPackageFee();                 // the package flag and fee
bool PrintsForm2Extras();                // pay options, dialysis, blood, ER, package, sessions

// ---- Transmittal ----
bool ListsTransmittalsByCaseType();      // the member-type list of the transmittal holds the case types
bool MarksHemodialysisTransmittals();    // the work list keeps hemodialysis and member-type-5 marks
bool ChecksTransmittalCaseTypeGroup();   // a picked claim must belong to the chosen case type
bool GroupsTransmittalsByMemberCategory(); // the member sub-type letter chooses the transmittal too
bool LimitsTransmittalWorkList();        // the work list shows at most ten claims
bool ShowsTransmittalClaimAmounts();     // the list shows the member, the confinement and the amount
bool OffersEveryTransmittalBatch();      // "Other", "Radio Therapy" and "TP" batches; I.P./O.P. are "Other"
bool OffersNewTransmit();                // "New Transmit" starts a case-rate batch
bool HidesTransmittalPicker();           // no "View Patient List For Transmittal"
bool ListsHemoChemoOnPicking();          // a hemodialysis or chemo claim goes on the list as picked
bool NumbersTransmittalsByPackage();     // separate counters for fee-for-service and case-rate numbers
bool NumbersTransmittalsByShortYear();   // "24-16"
bool NumbersTransmittalsByCounterYear(); // "2024-16"
bool RecordsTransmittalQualityObjective(); // a transmitted claim is a milestone of the quality objectives
bool NamesTransmittalTreatment();        // a hemodialysis or chemotherapy letter names the treatment

// ---- Reports ----
bool ExportsToExcel(std::int16_t whatReport, std::int16_t reportType, bool paymentRegisterByDate);
bool PreparesPart34Info();        // MedicRep_AddInfo_Part34 before Parts 3 and 4
bool PrintsTentativePart34Details(); // ... and before the tentative ones, with hospital number and room
bool ChoosesPart23ByPackage();    // the Parts 2 and 3 file by the claim's package
bool PrintsPart34OnNewerForms();  // the newer forms still print as Parts 3 and 4
bool PrintsRefiledTransmittal();  // a refiled transmittal has its own letter
bool PrintsTransmittalCaseType(); // the letter names the case type, hemodialysis, voluntary
bool PrintsTransmittalPatientType();
bool PrintsTransmittalTrackingNumber();
bool PrintsTransmittalNumber();
bool PrintsUserName();         // the signed-in user's name on the letter and the parts
bool PrintsAccountDetails();   // hospital number, room, account number, confinement
bool PrintsAdmissionTimes();   // admission and discharge date-times
bool PrintsConfinementAlone(); // the confinement without the other account details
bool PrintsBenefitAmounts();   // the drugs and others benefit amounts
// The second and third viewers' automatic export, and the export viewer's case-rate summary.
bool ExportsMonthlyPHICReport();          // the second viewer's monthly PhilHealth report
bool ExportsOperationsSummary();          // the third viewer's operations summary
bool PrintsCaseRateCollectionSummary();   // the doctors' case-rate payments with their summary
// Logbooks and the old-format claim parts.
bool PrintsOldFormatAccountDetails(); // hospital number, room, account, confinement and dates
bool FillsLogBook();                  // MedicRep_LogBook before the first part of the logbook
bool NamesLogBookParametersInCapitals(); // the logbook's parameters matched trimmed and upper-cased
bool SignsLogBookSummary();           // the summary logbook: the user, the signatory, the discharges

// The receipt lists.
bool PrintsPaymentSummaryForReceipts(); // the register and schedule print the receipt's payment summary
bool ExportsAllTypesSchedule();         // all member types' schedule through the export viewer
// The payment-status window's unpaid claims: the second viewer's own list (6), not the main viewer's.
bool ListsUnpaidClaimsInSecondViewer();
// The main window's New-format Parts 3 and 4: the second viewer's own report (26).
bool PrintsNewPartsInSecondViewer();
// The reports window's menu.
bool ListsPaymentStatusByPatientType(); // the aging-support items open the patient-type window
bool SummarizesPaymentsByDeductions();  // "Summary of Payment" is the deductions window's report
bool KeepsOwnLogBooks();                // the hospital's own admission and laboratory logbooks
bool HidesUnpaidClaimsNewFormat();      // no "Unpaid Claims (New Format)"

// ---- Payments ----
bool PostsPaymentsWithTax();       // the single-claim window posts and changes payments with their tax
bool WithholdsNoPaymentTax();      // no withholding tax on the insurer's payments: the tax box is hidden
bool MarksReceiptNumbersWithN();   // receipt numbers end in "N"
bool TakesReceiptNumbersAsTyped(); // no "OR" put in front of a receipt number to look it up
bool NetsReceiptPayments();        // a receipt's balance counts its payments less a small deduction
bool KeepsPaymentWindowOpen();     // the single-claim window stays open after a save
bool ClaimsPackageAmount();        // a package claim's hospital total is the package amount
bool PostsDirectFilerPayments();   // the payment list opens for a direct filer's claim
// Where the cashier's receipts of the insurer's payments are found.
enum class ReceiptBook { CashierPHIC, LumpSum, CashMUPM, CashP12, CheckAmount };
ReceiptBook CashierReceipts();

// ---- Entry of the middle period ----
bool EditsInPatientDischarge();      // an in-patient's discharge date and time stay editable
bool EditsOutPatientDischargeTime(); // an out-patient's discharge time stays editable

} // namespace app::profile
