#pragma once
// The stored procedures of the embedded engine, registered family by family. Registration is explicit
// (static initialisers in a static library are dropped by the linker): each program calls
// RegisterAllProcedures() at start-up, before it opens its first engine; until then a call of a routine
// finds none.
namespace db {

void RegisterHospitalProcedures();  // hospital settings
void RegisterScalarFunctions();     // the scalar functions statements call by name
void RegisterAdmissionProcedures(); // confinement hours and day counts, other hospitals
void RegisterPatientProcedures();   // member type and category, PWD, company and HMO accounts
void RegisterUserProcedures();      // user names
void RegisterUserRightsProcedures(); // the users' rights on the menus, for the rights editor
void RegisterListProcedures();      // the main window's Computed and Posted lists
void RegisterReportTableProcedures(); // report work tables: statement of charges, claim-part facts
void RegisterClaimProcedures();       // the claim's member, status, footer, death and quality records
void RegisterClaimDoctorProcedures(); // the claim's doctors and their fees
void RegisterClaimDetailProcedures(); // diagnoses and the confinement record
void RegisterMedicalRecordProcedures(); // written and coded procedures of the medical records
void RegisterCaseRateSearchProcedures(); // case-rate picker searches, case-rate terms and conditions
void RegisterComputationProcedures(); // computation save, doctors' shares, statement of account, late mark
void RegisterCaseRateProcedures();        // case-rate amounts, earlier confinements, hemodialysis sessions
void RegisterComputationReadProcedures(); // case type, saved classification, doctors' shares, RVS, totals
void RegisterCompensableProcedures();     // the claim's compensable items
void RegisterBillingStatementProcedures(); // billing's statement of account for the SOA reports
void RegisterTempActualProcedures();       // tagged compensable totals of the computation grid
void RegisterPrintTableProcedures();       // Sections III and IV work rows and their charges
void RegisterRvsProcedures();              // the Relative Value Scale's tree and search
void RegisterTransmittalProcedures();      // transmittal records, removal log, letter hand-over, lists
void RegisterPickListProcedures(); // pick-lists: discharged claims, patients, packages, medicines, returns
void RegisterEClaimsProcedures();          // the claims of a transmittal and their lists for the eClaims file
void RegisterTransmittalViewProcedures();  // claims ready for transmittal, transmitted claims, TB-DOTS
void RegisterBatchPrintProcedures();       // batch printing of sections III and IV: computed and filed claims
void RegisterTaggingProcedures();          // charge tagging: item lists, tagging lines, late and dumped charges
void RegisterAllocationProcedures();       // manual allocation: a revenue centre's items and what they hold
void RegisterOverMedicationProcedures();   // over-medication lines, the pharmacy's case type, recompute search
void RegisterAdminProcedures(); // hospital settings row, signatories, accreditation, purging, members
void RegisterClaimStatusProcedures(); // denials, returns, old unpaid claims, Form 1 cancellation, status lists
void RegisterClassificationProcedures(); // the charge master's classification for the insurer, its log
void RegisterStatementFillerProcedures();  // day's discharges, statement-of-account patient row, discount and HMO lines
void RegisterReportFillerProcedures();      // report work tables the viewers' catalogue reads: the logbook
void RegisterPaymentProcedures();        // payments, receipts, refunds and vouchers, doctors' fee payments
void RegisterClaimMoneyProcedures();     // a claim's amount, paid and balance by the claims rule
void RegisterForm1Procedures(); // Claim Form 1, its member and employer, confinements in other hospitals
void RegisterDirectFilingProcedures();   // the direct filer's waiver data, the maternity care package record
void RegisterReceivableReportProcedures(); // payment status and daily deductions work tables, company and user lists
void RegisterDailyReportProcedures();      // the daily deductions and claims work table, per user
void RegisterStatisticsReportProcedures(); // the mandatory report's sections and saved lines, quality objective, monthly summary
void RegisterLogBookProcedures();          // the departmental logbooks' work rows per user, the previous month's remaining count

void RegisterAllProcedures();

} // namespace db
