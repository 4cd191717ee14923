/*
 * Links menu numbers to the menu items of two windows and answers lookups by number or by window
 * and item name. Three constant tables hold the data: the two numbered ones are merged once,
 * sorted by MenuID, into kCatalogue, while items without a number stay in kUngoverned. CaptionOf,
 * ParentOf and IsKnownItem ask EntriesOf first and turn to kUngoverned only when it finds nothing.
 * RightsRows walks the merged table, climbs to the menu bar with ParentOf and builds a readable
 * description from the captions. The tables never change after start-up, so references and
 * pointers handed out stay valid until the program ends.
 */
#include "shell/MenuCatalogue.h"

#include <algorithm>
#include <string>

namespace shell {

namespace {

using W = MenuWindow;
using E = RowEffect;
using S = app::SharedState;

// Main window. Fields: MenuID, window, item, caption, parent, flag, rights row, menu-settings row, condition
// items, rights reset, visibility reset.
//
// The rights reset does not withdraw "Op&tions" (123) and "SOA Complete" (22): a user without a row for
// them has them as the window designs them (enabled), so an installation without those rows keeps them.
// The visibility reset leaves those two and the items under "Claim Form 3 (Patient's Clinical Record)"
// (208, 209) shown; every other item with a menu-settings row is hidden, so that an item is shown exactly
// when tbMedMenu grants it. "View E&xam Results" (210) has no menu-settings row and stays as the window
// designs it (hidden).
const std::vector<MenuEntry> kMain = {
    {1, W::Main, "mnuDataEntry", "Data Entr&y", "", &S::RightDataEntry, E::Switch, E::Switch, "", "", true,
     true},
    {2, W::Main, "mnuDirect", "&Direct Filing", "mnuDataEntry", nullptr, E::Switch, E::Switch, "", "", true,
     true},
    {3, W::Main, "mnuMedicareDataEntry", "&Medicare Data Entry", "mnuDataEntry", nullptr, E::Switch,
     E::Switch, "", "", true, true},
    {4, W::Main, "mnuAutomaticComputation", "&Automatic Computation", "mnuDataEntry", &S::RightAutoCompute,
     E::Switch, E::Switch, "", "", true, true},
    {5, W::Main, "mnuSlashing", "Slashing for Pharmacy", "mnuDataEntry", nullptr, E::Switch, E::Switch, "",
     "", true, true},
    {6, W::Main, "mnuForm1", "Medicare Form 1 Entry", "mnuDataEntry", &S::RightForm1Entry, E::Switch,
     E::Switch, "", "", true, true},
    {7, W::Main, "mnuF1Cancellation", "Form 1 Cancellation", "mnuDataEntry", nullptr, E::Switch, E::Switch,
     "", "", true, true},
    {8, W::Main, "mnuPHICClaimReceived", "PHIC Received Date of Claims", "mnuDataEntry", nullptr, E::Switch,
     E::Switch, "", "", true, true},
    {9, W::Main, "mnuPHICReceived", "Individual Tagging", "mnuPHICClaimReceived", &S::RightTagReceived,
     E::Switch, E::Switch, "", "", true, true},
    {10, W::Main, "mnuPHICBatchReceived", "By Batch", "mnuPHICClaimReceived", nullptr, E::Switch, E::Switch,
     "", "", true, true},
    {11, W::Main, "mnuRTHClaims", "Returned to Hospital Claims", "mnuDataEntry", nullptr, E::Switch,
     E::Switch, "", "", true, true},
    {12, W::Main, "mnuBatchPayment", "&Batch Payment Entry", "mnuDataEntry", nullptr, E::Switch, E::Switch,
     "", "", true, true},
    {13, W::Main, "mnuPaymentEntry", "&Payment Entry", "mnuDataEntry", &S::RightPaymentEntry, E::Switch,
     E::Switch, "", "", true, true},
    {14, W::Main, "mnuReprinting", "Reprinting Part 3 and 4", "mnuDataEntry", nullptr, E::Switch, E::Switch,
     "", "", true, true},
    {15, W::Main, "mnuBatchPrinting", "Computed Claims Only", "mnuReprinting", nullptr, E::Switch, E::Switch,
     "", "", true, true},
    {16, W::Main, "mnuReprintP34", "With Form 2", "mnuReprinting", nullptr, E::Switch, E::Switch, "", "",
     true, true},
    {17, W::Main, "mnuTransmittedClaims", "View Transmitted Claims", "mnuDataEntry", nullptr, E::Switch,
     E::Switch, "", "", true, true},
    {18, W::Main, "mnuPreviousMemberAvailment", "View Previous Member Availment", "mnuDataEntry", nullptr,
     E::Switch, E::Switch, "", "", true, true},
    {19, W::Main, "mnuReason", "&Reason for Underpayment", "mnuDataEntry", &S::RightReason, E::Switch,
     E::Switch, "", "", true, true},
    {20, W::Main, "mnuReports", "&Reports", "", nullptr, E::Switch, E::Switch, "", "", true, true},
    {21, W::Main, "mnuSOA", "&Statement of Accounts", "mnuReports", nullptr, E::Switch, E::Switch, "", "",
     true, true},
    {22, W::Main, "mnuSOAComplete", "SOA Complete", "mnuSOA", &S::RightSOAComplete, E::Switch, E::Switch, "",
     "", false, false},
    {23, W::Main, "mnuPHIC", "PHIC Summary", "mnuSOA", nullptr, E::Switch, E::Switch, "", "", true, true},
    {24, W::Main, "mnuSOAMaternity", "Maternity SOA", "mnuSOA", nullptr, E::Switch, E::Switch, "", "", true,
     true},
    {25, W::Main, "mnuForm3", "&Form III and IV", "mnuReports", &S::RightForm34, E::Switch, E::Switch, "", "",
     true, true},
    {26, W::Main, "mnuOldFormat", "&Old Format", "mnuForm3", nullptr, E::Switch, E::Switch, "", "", true,
     true},
    {27, W::Main, "mnuNewFormat", "&New Format", "mnuForm3", nullptr, E::Switch, E::Switch, "", "", true,
     true},
    {28, W::Main, "mnuMedicareClaim", "Medicare &Claim (Form II)", "mnuReports", &S::RightForm2, E::Switch,
     E::Switch, "", "", true, true},
    {29, W::Main, "mnuPPFNew", "&Pre-printed Format (New)", "mnuMedicareClaim", nullptr, E::Switch, E::Switch,
     "", "", true, true},
    {30, W::Main, "mnuSFNew", "&Standard Format (New)", "mnuMedicareClaim", nullptr, E::Switch, E::Switch, "",
     "", true, true},
    {31, W::Main, "mnuMaternity", "&Maternity Care Package", "mnuMedicareClaim", nullptr, E::Switch,
     E::Switch, "", "", true, true},
    {32, W::Main, "mnuPPFormOld", "&Pre-printed Format (Old)", "mnuMedicareClaim", nullptr, E::Switch,
     E::Switch, "", "", true, true},
    {33, W::Main, "mnuStandardForm2", "&Standard Format (Old)", "mnuMedicareClaim", nullptr, E::Switch,
     E::Switch, "", "", true, true},
    {34, W::Main, "mnuPart5", "&Part V", "mnuReports", nullptr, E::Switch, E::Switch, "", "", true, true},
    {35, W::Main, "mnuPartVStandard", "Standard Format", "mnuPart5", nullptr, E::Switch, E::Switch, "", "",
     true, true},
    {36, W::Main, "mnuPartVBlank", "Blank Form", "mnuPart5", nullptr, E::Switch, E::Switch, "", "", true,
     true},
    {37, W::Main, "mnuTransmittalReport", "&Transmittal Report", "mnuReports", &S::RightTransmittalReport,
     E::Switch, E::Switch, "", "", true, true},
    {110, W::Main, "mnuMMHR", "Mandatory Monthly  Report Hospital", "mnuReports", nullptr, E::Switch,
     E::Switch, "", "", true, true},
    {116, W::Main, "mnuReportAndLogBooks", "&Reports And Logbooks", "", nullptr, E::Switch, E::Switch, "", "",
     true, true},
    {123, W::Main, "mnuOptions", "Op&tions", "", nullptr, E::Switch, E::Switch, "", "", false, false},
    {124, W::Main, "mnuBuildFilesClassification", "&Build Files Classification", "mnuOptions", nullptr,
     E::Switch, E::Switch, "", "", true, true},
    {125, W::Main, "mnuBuildFileLogs", "Build File Logs", "mnuOptions", nullptr, E::Switch, E::Switch, "", "",
     true, true},
    {126, W::Main, "mnuCompenseMed", "Compensable Medicine", "mnuOptions", nullptr, E::Switch, E::Switch, "",
     "", true, true},
    {127, W::Main, "mnuHospitalInfo", "&Hospital Information", "mnuOptions", nullptr, E::Switch, E::Switch,
     "", "", true, true},
    {128, W::Main, "mnuSignatories", "&Signatories", "mnuOptions", nullptr, E::Switch, E::Switch, "", "",
     true, true},
    // 129 and 136: known numbers tied to no item of either window.
    {129, W::None, "", "", "", nullptr, E::NoEffect, E::NoEffect, "", "", false, false},
    {136, W::None, "", "", "", nullptr, E::NoEffect, E::NoEffect, "", "", false, false},
    {144, W::Main, "mnuPatientLedger", "Patient Ledger", "mnuReports", nullptr, E::Switch, E::Switch, "", "",
     true, true},
    {145, W::Main, "mnuHemoLedger", "Hemodialysis Ledger", "mnuPatientLedger", nullptr, E::Switch, E::Switch,
     "", "", true, true},
    {146, W::Main, "mnuChemoLedger", "Chemotherapy Ledger", "mnuPatientLedger", nullptr, E::Switch, E::Switch,
     "", "", true, true},
    {147, W::Main, "mnuRadioLedger", "Radiotherapy Ledger", "mnuPatientLedger", nullptr, E::Switch, E::While,
     "mnuPatientLedger", "", true, true},
    {167, W::Main, "mnuPurging", "P&urging", "mnuDataEntry", nullptr, E::Switch, E::Switch, "", "", true,
     true},
    {177, W::Main, "mnuClaimForm3", "Claim Form 3 (Patient's Clinical Record)", "mnuCF3", nullptr, E::Switch,
     E::Switch, "", "", true, true},
    {187, W::Main, "mnuTBDotsTransmittalReport", "TB-DOTS Transmittal Report", "mnuReports", nullptr,
     E::Switch, E::Switch, "", "", true, true},
    {196, W::Main, "mnuMaternityEntry", "Maternity Data Entry", "mnuDataEntry", nullptr, E::Switch, E::Switch,
     "", "", true, true},
    {208, W::Main, "mnuCF3MCP", "Maternity Care Package", "mnuClaimForm3", nullptr, E::Switch, E::Switch, "",
     "", true, false},
    {209, W::Main, "mnuCF3NonMCP", "Non-Maternity Care Package", "mnuClaimForm3", nullptr, E::Switch,
     E::Switch, "", "", true, false},
    {210, W::Main, "mnuViewResults", "View E&xam Results", "mnuDataEntry", nullptr, E::Switch, E::None, "",
     "", true, false},
    // 211: the right to recompute, asked for by the computation windows themselves; no load applies it.
    {211, W::None, "", "", "", nullptr, E::None, E::None, "", "", false, false},
    {221, W::Main, "mnuPreviousPatientAvailment", "View Previous Patient Availment", "mnuDataEntry", nullptr,
     E::Switch, E::Switch, "", "", true, true},
    {222, W::Main, "mnuPart4and5", "Part &4 and 5", "mnuReports", nullptr, E::Switch, E::Switch, "", "", true,
     true},
    {223, W::None, "", "", "", nullptr, E::None, E::None, "", "", false, false},
    // 226: the right to delete transmittals, a flag only (the transmittal report window reads it).
    {226, W::None, "", "", "", &S::RightDeleteTransmittal, E::FlagOnly, E::None, "", "", false, false},
};

// Reports window ("Reports And Logbooks"). Every rights row is plain: it sets the item's Enabled, no flag.
// Both resets take every item: an item is enabled only by the employee's right and shown only by the menu
// settings. "Unallocated Payment Report" (205) has no menu-settings branch, so once hidden it stays hidden.
// The rows marked While apply only while their condition items are visible; which rows carry a condition
// does not follow from the menu tree (78 asks for "Receivable Status", three levels up).
const std::vector<MenuEntry> kReports = {
    {38, W::Reports, "mnuMedDedClaims2", "&Medicare Deductions/Claims Report", "mnuReports", nullptr,
     E::Switch, E::Switch, "", "", true, true},
    {39, W::Reports, "mnuDetailed", "&Detailed", "mnuMedDedClaims2", nullptr, E::Switch, E::Switch, "", "",
     true, true},
    {40, W::Reports, "mnuDedInpatient", "&In-Patient", "mnuDetailed", nullptr, E::Switch, E::Switch, "", "",
     true, true},
    {41, W::Reports, "mnuDedOutPatient", "&Out-Patient", "mnuDetailed", nullptr, E::Switch, E::Switch, "", "",
     true, true},
    {42, W::Reports, "mnuMedDedClaims", "&All", "mnuDetailed", nullptr, E::Switch, E::Switch, "", "", true,
     true},
    {43, W::Reports, "mnuDedSummary", "&Summary", "mnuMedDedClaims2", nullptr, E::Switch, E::Switch, "", "",
     true, true},
    {44, W::Reports, "mnuDedSummaryInPatient", "&In-Patient", "mnuDedSummary", nullptr, E::Switch, E::Switch,
     "", "", true, true},
    {45, W::Reports, "mnuDedSummaryOutPatient", "&Out-Patient", "mnuDedSummary", nullptr, E::Switch,
     E::Switch, "", "", true, true},
    {46, W::Reports, "mnuMedDedSummary", "&All", "mnuDedSummary", nullptr, E::Switch, E::Switch, "", "", true,
     true},
    {47, W::Reports, "mnuPaymentSummaryPHIC", "Summary of Payment", "mnuPaymentSummary", nullptr, E::Switch,
     E::Switch, "", "", true, true},
    {48, W::Reports, "mnuPS", "Summary Report", "mnuPaySummary", nullptr, E::Switch, E::Switch, "", "", true,
     true},
    {49, W::Reports, "mnuPaymentRegister", "Payment Regis&ter", "mnuReports", nullptr, E::Switch, E::Switch,
     "", "", true, true},
    {50, W::Reports, "mnuSkedperOR", "Schedule Of Underpayment Per OR", "mnuReports", nullptr, E::Switch,
     E::Switch, "", "", true, true},
    {51, W::Reports, "mnuDMD", "Daily Medicare Deductions", "mnuReports", nullptr, E::Switch, E::Switch, "",
     "", true, true},
    {52, W::Reports, "mnuRS", "Receivable Status", "mnuReports", nullptr, E::Switch, E::Switch, "", "", true,
     true},
    {53, W::Reports, "mnuAS", "Aging Support", "mnuRS", nullptr, E::Switch, E::Switch, "", "", true, true},
    {54, W::Reports, "mnuUnderPaid", "&Underpaid Claims", "mnuAS", nullptr, E::Switch, E::Switch, "", "",
     true, true},
    {55, W::Reports, "mnuOverPaidClaims", "&Overpaid Claims", "mnuAS", nullptr, E::Switch, E::Switch, "", "",
     true, true},
    {56, W::Reports, "mnuFullyPaid", "&Fullypaid Claims", "mnuAS", nullptr, E::Switch, E::Switch, "", "",
     true, true},
    {57, W::Reports, "mnuUnpaid", "Un&paid Claims", "mnuAS", nullptr, E::Switch, E::Switch, "", "", true,
     true},
    {58, W::Reports, "mnuUpdate", "Updated", "mnuRS", nullptr, E::Switch, E::Switch, "", "", true, true},
    {59, W::Reports, "mnuUnderpaidUpdated", "&Underpaid Claims", "mnuUpdate", nullptr, E::Switch, E::Switch,
     "", "", true, true},
    {60, W::Reports, "mnuOverPaidUpdated", "&Overpaid Claims", "mnuUpdate", nullptr, E::Switch, E::Switch, "",
     "", true, true},
    {61, W::Reports, "mnuFullyPaidUpdated", "&Fullypaid Claims", "mnuUpdate", nullptr, E::Switch, E::Switch,
     "", "", true, true},
    {62, W::Reports, "mnuUpaidUpdated", "Un&paid Claims", "mnuUpdate", nullptr, E::Switch, E::Switch, "", "",
     true, true},
    {63, W::Reports, "mnuPossibleMed", "Possible Medicare Charges", "mnuRS", nullptr, E::Switch, E::Switch,
     "", "", true, true},
    {64, W::Reports, "mnuPMCUnpaid", "Unpaid Claims", "mnuPossibleMed", nullptr, E::Switch, E::Switch, "", "",
     true, true},
    {65, W::Reports, "mnuPMCUnpaidbyYear", "Unpaid By Year", "mnuPossibleMed", nullptr, E::Switch, E::While,
     "mnuPossibleMed", "", true, true},
    {66, W::Reports, "mnuMedicPaymentAccount", "Medicare Payment", "mnuRS", nullptr, E::Switch, E::Switch, "",
     "", true, true},
    {67, W::Reports, "mnuMedicpaymentUnpaid", "Underpaid Claims", "mnuMedicPaymentAccount", nullptr,
     E::Switch, E::Switch, "", "", true, true},
    {68, W::Reports, "mnuMedicpaymentOverpaid", "Overpaid Claims", "mnuMedicPaymentAccount", nullptr,
     E::Switch, E::Switch, "", "", true, true},
    {69, W::Reports, "mnuMedicpaymentFullypaid", "Fullypaid Claims", "mnuMedicPaymentAccount", nullptr,
     E::Switch, E::While, "mnuMedicPaymentAccount", "", true, true},
    {70, W::Reports, "mnuMedicPaymentByPx", "Med. Payment by Patient", "mnuRS", nullptr, E::Switch, E::Switch,
     "", "", true, true},
    {71, W::Reports, "mnuMedicPaymentByPxIndividual", "By Indvidual", "mnuMedicPaymentByPx", nullptr,
     E::Switch, E::Switch, "", "", true, true},
    {72, W::Reports, "mnuMedicPaymentByPxIndividualUnderpaid", "Underpaid Claims",
     "mnuMedicPaymentByPxIndividual", nullptr, E::Switch, E::Switch, "", "", true, true},
    {73, W::Reports, "mnuMedicPaymentByPxIndividualOverpaid", "Overpaid Claims",
     "mnuMedicPaymentByPxIndividual", nullptr, E::Switch, E::Switch, "", "", true, true},
    {74, W::Reports, "mnuMedicPaymentByPxIndividualFullypaid", "Fullypaid Claims",
     "mnuMedicPaymentByPxIndividual", nullptr, E::Switch, E::While, "mnuMedicPaymentByPxIndividual", "", true,
     true},
    {75, W::Reports, "mnuMedicPaymentByPxCompany", "By Company", "mnuMedicPaymentByPx", nullptr, E::Switch,
     E::Switch, "", "", true, true},
    {76, W::Reports, "mnuMedicPaymentByPxCompanyUnderpaid", "Underpaid Claims", "mnuMedicPaymentByPxCompany",
     nullptr, E::Switch, E::Switch, "", "", true, true},
    {77, W::Reports, "mnuMedicPaymentByPxCompanyOverpaid", "Overpaid Claims", "mnuMedicPaymentByPxCompany",
     nullptr, E::Switch, E::Switch, "", "", true, true},
    {78, W::Reports, "mnuMedicPaymentByPxCompanyFullypaid", "Fullypaid Claims", "mnuMedicPaymentByPxCompany",
     nullptr, E::Switch, E::While, "mnuRS", "mnuMedicPaymentByPxCompany", true, true},
    {79, W::Reports, "mnuMedicPaymentByPxAll", "Both", "mnuMedicPaymentByPx", nullptr, E::Switch, E::While,
     "mnuMedicPaymentByPx", "", true, true},
    {80, W::Reports, "mnuMedicPaymentByPxUnpaid", "Underpaid Claims", "mnuMedicPaymentByPxAll", nullptr,
     E::Switch, E::Switch, "", "", true, true},
    {81, W::Reports, "mnuMedicPaymentByPxOverpaid", "Overpaid Claims", "mnuMedicPaymentByPxAll", nullptr,
     E::Switch, E::Switch, "", "", true, true},
    {82, W::Reports, "mnuMedicPaymentByPxFullypaid", "Fullypaid Claims", "mnuMedicPaymentByPxAll", nullptr,
     E::Switch, E::While, "mnuMedicPaymentByPx", "mnuMedicPaymentByPxAll", true, true},
    {83, W::Reports, "mnuMedicPaymentIndividualAccount", "Med. Payment by Individual Account", "mnuRS",
     nullptr, E::Switch, E::Switch, "", "", true, true},
    {84, W::Reports, "mnuMedicpaymentbyIndividuaUnderpaid", "Underpaid Claims",
     "mnuMedicPaymentIndividualAccount", nullptr, E::Switch, E::Switch, "", "", true, true},
    {85, W::Reports, "mnuMedicpaymentbyIndividualOverpaid", "Overpaid Claims",
     "mnuMedicPaymentIndividualAccount", nullptr, E::Switch, E::Switch, "", "", true, true},
    {86, W::Reports, "mnuMedicpaymentbyIndividualFullypaid", "Fullypaid Claims",
     "mnuMedicPaymentIndividualAccount", nullptr, E::Switch, E::While, "mnuMedicPaymentIndividualAccount", "",
     true, true},
    {87, W::Reports, "mnuMedicPaymentByCompany", "Med. Payment by Company ", "mnuRS", nullptr, E::Switch,
     E::Switch, "", "", true, true},
    {88, W::Reports, "mnuMedicpaymentbyCompanyUnderpaid", "Underpaid Claims", "mnuMedicPaymentByCompany",
     nullptr, E::Switch, E::Switch, "", "", true, true},
    {89, W::Reports, "mnuMedicpaymentbyCompanyOverpaid", "Overpaid Claims", "mnuMedicPaymentByCompany",
     nullptr, E::Switch, E::Switch, "", "", true, true},
    {90, W::Reports, "mnuMedicpaymentbyCompanyFullypaid", "Fullypaid Claims", "mnuMedicPaymentByCompany",
     nullptr, E::Switch, E::While, "mnuMedicPaymentByCompany", "", true, true},
    {91, W::Reports, "mnuAgingReport", "&Aging Report", "mnuReports", nullptr, E::Switch, E::Switch, "", "",
     true, true},
    {92, W::Reports, "mnuARMemberType", "&by Member Type", "mnuAgingReport", nullptr, E::Switch, E::Switch,
     "", "", true, true},
    {93, W::Reports, "mnuARMTY", "&Yearly (NEW)", "mnuARMemberType", nullptr, E::Switch, E::Switch, "", "",
     true, true},
    {94, W::Reports, "mnuARAll", "&All Patients", "mnuAgingReport", nullptr, E::Switch, E::Switch, "", "",
     true, true},
    {95, W::Reports, "mnuARAPY", "&Yearly", "mnuARAll", nullptr, E::Switch, E::Switch, "", "", true, true},
    {96, W::Reports, "mnuYearlyGroupedAging", "&Yearly (Grouped)", "mnuARAll", nullptr, E::Switch, E::Switch,
     "", "", true, true},
    {97, W::Reports, "mnuYearlyAgingSummary", "&Yearly (Summary)", "mnuARAll", nullptr, E::Switch, E::Switch,
     "", "", true, true},
    {98, W::Reports, "mnuARTrasmittalDate", "By Transmittal Date", "mnuAgingReport", nullptr, E::Switch,
     E::Switch, "", "", true, true},
    {99, W::Reports, "mnuARTDMemberType", "By MemberType (Yearly)", "mnuARTrasmittalDate", nullptr, E::Switch,
     E::Switch, "", "", true, true},
    {100, W::Reports, "mnuARTDAPYearly", "All Patient (Yearly)", "mnuARTrasmittalDate", nullptr, E::Switch,
     E::Switch, "", "", true, true},
    {101, W::Reports, "mnuARTDAPYearlyGrouped", "All Patient (Yearly Grouped)", "mnuARTrasmittalDate",
     nullptr, E::Switch, E::Switch, "", "", true, true},
    {102, W::Reports, "mnuARTDAPYearlySummary", "All Patient (Yearly Summary)", "mnuARTrasmittalDate",
     nullptr, E::Switch, E::While, "mnuAgingReport", "mnuARTrasmittalDate", true, true},
    {103, W::Reports, "mnuPHICLansing", "PHIC Lapsing Scheduler", "mnuReports", nullptr, E::Switch, E::Switch,
     "", "", true, true},
    {104, W::Reports, "mnuDenied", "&Denied Claims", "mnuReports", nullptr, E::Switch, E::Switch, "", "",
     true, true},
    {105, W::Reports, "mnuRefund", "&Refunded Claims", "mnuReports", nullptr, E::Switch, E::Switch, "", "",
     true, true},
    {106, W::Reports, "mnuBlankForm2", "&Blank Form", "mnuReports", nullptr, E::Switch, E::Switch, "", "",
     true, true},
    {107, W::Reports, "mnuBFNF", "&Form 2 New Format", "mnuBlankForm2", nullptr, E::Switch, E::Switch, "", "",
     true, true},
    {108, W::Reports, "mnuBFOF", "&Form 2 Old Format", "mnuBlankForm2", nullptr, E::Switch, E::Switch, "", "",
     true, true},
    {109, W::Reports, "mnuBlankForm4", "Form IV", "mnuBlankForm2", nullptr, E::Switch, E::Switch, "", "",
     true, true},
    {111, W::Reports, "mnuSummPHICUnderpaid", "Summary of PHIC Underpayment", "mnuReports", nullptr,
     E::Switch, E::Switch, "", "", true, true},
    {112, W::Reports, "mnuMonthlyTransmittalRep", "Monthly Transmittal Report", "mnuReports", nullptr,
     E::Switch, E::Switch, "", "", true, true},
    {113, W::Reports, "mnuDetailTransmittalRep", "Details of Monthly Transmittal", "mnuMonthlyTransmittalRep",
     nullptr, E::Switch, E::Switch, "", "", true, true},
    {114, W::Reports, "mnuSummaryTransmittalRep", "Summary of Monthly Transmittal",
     "mnuMonthlyTransmittalRep", nullptr, E::Switch, E::Switch, "", "", true, true},
    {115, W::Reports, "mnuMonthlyTransmittalList", "Monthly Transmittal List", "mnuMonthlyTransmittalRep",
     nullptr, E::Switch, E::Switch, "", "", true, true},
    {117, W::Reports, "mnuDOHYearly", "DOH Yearly Report", "mnuReports", nullptr, E::Switch, E::Switch, "",
     "", true, true},
    {118, W::Reports, "mnuPHICLicensing", "PHIC Licensing Report", "mnuReports", nullptr, E::Switch,
     E::Switch, "", "", true, true},
    {119, W::Reports, "mnuDocPatientWithPhic", "Doctors Patient With PhilHealth", "mnuReports", nullptr,
     E::Switch, E::Switch, "", "", true, true},
    {120, W::Reports, "mnuDocPatientWithPhicPerDoc", "Doctors Patient With PhilHealth per Doctor",
     "mnuReports", nullptr, E::Switch, E::Switch, "", "", true, true},
    {121, W::Reports, "mnuQaulity", "Quality Objective Report", "mnuReports", nullptr, E::Switch, E::Switch,
     "", "", true, true},
    {122, W::Reports, "mnuClaimStatus", "Claim Status", "mnuReports", nullptr, E::Switch, E::Switch, "", "",
     true, true},
    {130, W::Reports, "mnuLogBooks", "&Logbooks", "", nullptr, E::Switch, E::Switch, "", "", true, true},
    {131, W::Reports, "mnuNewPHIC", "NEW PHIC LogBook", "mnuLogBooks", nullptr, E::Switch, E::Switch, "", "",
     true, true},
    {132, W::Reports, "mnuNewPHICAdm", "Admission Logbook", "mnuNewPHIC", nullptr, E::Switch, E::Switch, "",
     "", true, true},
    {133, W::Reports, "mnuERLogbook", "Emergency Room Logbook", "mnuNewPHIC", nullptr, E::Switch, E::Switch,
     "", "", true, true},
    {134, W::Reports, "mnuMedicarLogBook", "&Medicare LogBook", "mnuLogBooks", nullptr, E::Switch, E::Switch,
     "", "", true, true},
    {135, W::Reports, "mnuMedicareLogBook", "&Detailed", "mnuMedicarLogBook", nullptr, E::Switch, E::Switch,
     "", "", true, true},
    {137, W::Reports, "mnuLabLogbook", "&Laboratory Logbook", "mnuLogBooks", nullptr, E::Switch, E::Switch,
     "", "", true, true},
    {138, W::Reports, "mnuXrayLogBook", "&X-Ray LogBook", "mnuLogBooks", nullptr, E::Switch, E::Switch, "",
     "", true, true},
    {139, W::Reports, "mnuORLogbook", "&Operating Room Logbook", "mnuLogBooks", nullptr, E::Switch, E::Switch,
     "", "", true, true},
    {140, W::Reports, "mnuDailyClaims", "&Patient With Medicare Claims (Daily Discharges)", "mnuLogBooks",
     nullptr, E::Switch, E::Switch, "", "", true, true},
    {141, W::Reports, "mnuDailyClaimsLogbook", "&Patient With Medicare Claims (LogBook)", "mnuLogBooks",
     nullptr, E::Switch, E::Switch, "", "", true, true},
    {142, W::Reports, "mnuHospConsultants", "List of Hospital &Consultants", "mnuLogBooks", nullptr,
     E::Switch, E::Switch, "", "", true, true},
    {143, W::Reports, "mnuSummary", "Monthly Summary of Activities", "mnuLogBooks", nullptr, E::Switch,
     E::Switch, "", "", true, true},
    {148, W::Reports, "mnulistledger", "List of Patient Ledger", "mnuLogBooks", nullptr, E::Switch, E::Switch,
     "", "", true, true},
    {149, W::Reports, "mnulistHemo", "List of Hemodialysis Patient", "mnulistledger", nullptr, E::Switch,
     E::Switch, "", "", true, true},
    {150, W::Reports, "mnuListChemo", "List of Chemotherapy Patient", "mnulistledger", nullptr, E::Switch,
     E::Switch, "", "", true, true},
    {151, W::Reports, "mnulistRadio", "List of Radiotherapy Patient", "mnulistledger", nullptr, E::Switch,
     E::While, "mnulistledger", "", true, true},
    {152, W::Reports, "mnuFiledMedClaims", "Filed Medicare Claims", "mnuLogBooks", nullptr, E::Switch,
     E::Switch, "", "", true, true},
    {153, W::Reports, "mnuFiledMedClaimsIn", "Inpatient", "mnuFiledMedClaims", nullptr, E::Switch, E::Switch,
     "", "", true, true},
    {154, W::Reports, "mnuFiledMedClaimsOut", "Outpatient", "mnuFiledMedClaims", nullptr, E::Switch, E::While,
     "mnuFiledMedClaims", "", true, true},
    {155, W::Reports, "mnuDailyDischarge", "Discharge on the Day", "mnuLogBooks", nullptr, E::Switch,
     E::Switch, "", "", true, true},
    {156, W::Reports, "mnuMonitoring", "Monitoring Report", "mnuLogBooks", nullptr, E::Switch, E::Switch, "",
     "", true, true},
    {157, W::Reports, "mnuUntaggedClaims", "Untagged PHIC Claims", "mnuMonitoring", nullptr, E::Switch,
     E::Switch, "", "", true, true},
    {158, W::Reports, "mnuUnprintedClaims", "Unprinted Claims", "mnuMonitoring", nullptr, E::Switch,
     E::Switch, "", "", true, true},
    {159, W::Reports, "mnuUnprintedClaimOut", "Inpatient", "mnuUnprintedClaims", nullptr, E::Switch,
     E::Switch, "", "", true, true},
    {160, W::Reports, "mnuUnprintedClaimIN", "Outpatient", "mnuUnprintedClaims", nullptr, E::Switch, E::While,
     "mnuUnprintedClaims", "", true, true},
    {161, W::Reports, "mnuUntransmittedClaims", "Unacted/Untransmitted  Claims", "mnuMonitoring", nullptr,
     E::Switch, E::While, "mnuMonitoring", "", true, true},
    {162, W::Reports, "mnuUntransmittedClaimsIN", "Inpatient", "mnuUntransmittedClaims", nullptr, E::Switch,
     E::Switch, "", "", true, true},
    {163, W::Reports, "mnuUntransmittedClaimsOP", "Outpatient", "mnuUntransmittedClaims", nullptr, E::Switch,
     E::While, "mnuMonitoring", "", true, true},
    {164, W::Reports, "mnuGenerateQO", "Generate Quality Objective", "mnuLogBooks", nullptr, E::Switch,
     E::Switch, "", "", true, true},
    {165, W::Reports, "mnuMonthlyStatistical", "Monthly Statistical Report", "mnuLogBooks", nullptr,
     E::Switch, E::Switch, "", "", true, true},
    {166, W::Reports, "mnuRefundCompany", "Refundable Patients ", "mnuReports", nullptr, E::Switch, E::Switch,
     "", "", true, true},
    {168, W::Reports, "mnuPaymentSum", "Payment Summary Report", "mnuPaySummary", nullptr, E::Switch,
     E::Switch, "", "", true, true},
    {169, W::Reports, "mnuDMC", "Daily Medicare Summary", "mnuReports", nullptr, E::Switch, E::Switch, "", "",
     true, true},
    {170, W::Reports, "mnuDMCIP", "In-Patient", "mnuDMC", nullptr, E::Switch, E::Switch, "", "", true, true},
    {171, W::Reports, "mnuDMCOP", "Out-Patient", "mnuDMC", nullptr, E::Switch, E::While, "mnuDMC", "", true,
     true},
    {172, W::Reports, "mnuDoctorsReceivable", "Doctors Receivable", "mnuReports", nullptr, E::Switch,
     E::Switch, "", "", true, true},
    {173, W::Reports, "mnuDocIn", "In - Patient", "mnuDoctorsReceivable", nullptr, E::Switch, E::Switch, "",
     "", true, true},
    {174, W::Reports, "mnuDocOut", "Out - Patient", "mnuDoctorsReceivable", nullptr, E::Switch, E::Switch, "",
     "", true, true},
    {175, W::Reports, "mnuPaymentSumDoc", "Payment Summary For Doctors", "mnuDoctorsReceivable", nullptr,
     E::Switch, E::Switch, "", "", true, true},
    {176, W::Reports, "mnuDoctorsAll", "Payment Summary (SSS/OWWA/GSIS)", "mnuDoctorsReceivable", nullptr,
     E::Switch, E::While, "mnuDoctorsReceivable", "", true, true},
    {178, W::Reports, "mnuTotalRec", "Total Medicare Receivable", "mnuReports", nullptr, E::Switch, E::Switch,
     "", "", true, true},
    {179, W::Reports, "mnuGeneralLedger", "General Ledger ", "mnuGeneralLedgerMain", nullptr, E::Switch,
     E::Switch, "", "", true, true},
    {180, W::Reports, "mnuMonthlyOR", "Monthly OR Reports", "mnuLogBooks", nullptr, E::Switch, E::Switch, "",
     "", true, true},
    {181, W::Reports, "mnuNotYetTransmitted", "List of Untransmitted Claims", "mnuReports", nullptr,
     E::Switch, E::Switch, "", "", true, true},
    {182, W::Reports, "mnuSortedbyDay", "Sorted by Last Day of Submission (Out Patient and In-Patient)",
     "mnuNotYetTransmitted", nullptr, E::Switch, E::Switch, "", "", true, true},
    {183, W::Reports, "mnuSortedbyDoctor", "Sorted by Doctor", "mnuNotYetTransmitted", nullptr, E::Switch,
     E::While, "mnuNotYetTransmitted", "", true, true},
    {184, W::Reports, "mnuClassMedicareClaims", "Classification of Medicare Claims", "mnuReports", nullptr,
     E::Switch, E::Switch, "", "", true, true},
    {185, W::Reports, "mnuPaySummary", "Payment Summary Report", "mnuReports", nullptr, E::Switch, E::Switch,
     "", "", true, true},
    {186, W::Reports, "mnuSummPhilhealth", " Monthly Summary Report - Philhealth", "mnuReports", nullptr,
     E::Switch, E::Switch, "", "", true, true},
    {188, W::Reports, "mnuReports", "Reports", "", nullptr, E::Switch, E::Switch, "", "", true, true},
    {189, W::Reports, "mnuDailyPHICCensus", "Daily PHIC Census", "mnuReports", nullptr, E::Switch, E::Switch,
     "", "", true, true},
    {190, W::Reports, "mnuDailyMedCensusIP", "&Inpatient", "mnuDailyPHICCensus", nullptr, E::Switch, E::While,
     "mnuDailyPHICCensus", "", true, true},
    {191, W::Reports, "mnuDailyMedCensusOP", "&Outpatient", "mnuDailyPHICCensus", nullptr, E::Switch,
     E::While, "mnuDailyPHICCensus", "", true, true},
    {192, W::Reports, "mnuControlAndRefund", "Control And Refund", "mnuReports", nullptr, E::Switch,
     E::Switch, "", "", true, true},
    {193, W::Reports, "mnuMedicareLogBookSum", "Summary", "mnuMedicarLogBook", nullptr, E::Switch, E::While,
     "mnuMedicareLogBook", "", true, true},
    {194, W::Reports, "mnuMonthlyPDPS", "Monthly PHIC Deduction and Payment Summary", "mnuReports", nullptr,
     E::Switch, E::Switch, "", "", true, true},
    {195, W::Reports, "mnuPaymentSumByOR", "Payment Summary By OR Number", "mnuReports", nullptr, E::Switch,
     E::Switch, "", "", true, true},
    {197, W::Reports, "mnuBlankForm1", "Form 1 New Format", "mnuBlankForm2", nullptr, E::Switch, E::Switch,
     "", "", true, true},
    {198, W::Reports, "mnuUnReceivedClaims", "Unreceived Claims", "mnuMonitoring", nullptr, E::Switch,
     E::While, "mnuMonitoring", "", true, true},
    {199, W::Reports, "mnuPaymentCollection", "Payment Collection Received", "mnuReports", nullptr, E::Switch,
     E::Switch, "", "", true, true},
    {200, W::Reports, "mnuSpecialReports", "Special Reports", "", nullptr, E::Switch, E::Switch, "", "", true,
     true},
    {201, W::Reports, "mnuBackLog", "Claims in Progress Report", "mnuSpecialReports", nullptr, E::Switch,
     E::Switch, "", "", true, true},
    {202, W::Reports, "mnuClaimsPayment", "Claims Payment Performance", "mnuSpecialReports", nullptr,
     E::Switch, E::Switch, "", "", true, true},
    {203, W::Reports, "mnuUnpaidRep", "Unpaid Report", "mnuSpecialReports", nullptr, E::Switch, E::Switch, "",
     "", true, true},
    {204, W::Reports, "mnuUnderPaidRep", "Under Paid Report", "mnuSpecialReports", nullptr, E::Switch,
     E::Switch, "", "", true, true},
    {205, W::Reports, "mnuUnallocatedPayment", "Unallocated Payment Report", "mnuSpecialReports", nullptr,
     E::Switch, E::NoEffect, "", "", true, true},
    {206, W::Reports, "mnuCEWSPatientList", "CEWS Patient List", "mnuReports", nullptr, E::Switch, E::Switch,
     "", "", true, true},
    {207, W::Reports, "mnuUnclaimRefunds", "PHIC Unclaimed Refunds", "mnuSpecialReports", nullptr, E::Switch,
     E::Switch, "", "", true, true},
    {212, W::Reports, "mnuPaymentAPVPosted", "Payments Per APV", "mnuReports", nullptr, E::Switch, E::Switch,
     "", "", true, true},
    {213, W::Reports, "mnuPFPackage", "Package", "mnuDoctorsReceivable", nullptr, E::Switch, E::Switch, "",
     "", true, true},
    {214, W::Reports, "mnuPaymentAPVPosted", "Payments Per APV", "mnuReports", nullptr, E::Switch, E::Switch,
     "", "", true, true},
    {215, W::Reports, "mnuRPA", "PhilHealth Adjustment", "mnuReports", nullptr, E::Switch, E::Switch, "", "",
     true, true},
    {216, W::Reports, "mnuMembership", "Summary of PHIC Patients Based on Membership Category", "mnuReports",
     nullptr, E::Switch, E::Switch, "", "", true, true},
    {217, W::Reports, "mnuSPO", "Summary of Patients with Operations", "mnuReports", nullptr, E::Switch,
     E::Switch, "", "", true, true},
    {218, W::Reports, "mnuCreditMemo", "Credit Memo Report", "mnuReports", nullptr, E::Switch, E::Switch, "",
     "", true, true},
    {219, W::Reports, "mnuClaimsWithoutPayments", "Claims Without Payments", "mnuReports", nullptr, E::Switch,
     E::Switch, "", "", true, true},
    {220, W::Reports, "mnuCF2Tracking", "Claim Form 2 Print Tracking", "mnuReports", nullptr, E::Switch,
     E::Switch, "", "", true, true},
    {224, W::Reports, "mnuServicePatients", "Service Patients", "mnuReports", nullptr, E::Switch, E::Switch,
     "", "", true, true},
    {225, W::Reports, "mnuServicePatientsList", "Cover Letter of Service Patients", "mnuReports", nullptr,
     E::Switch, E::Switch, "", "", true, true},
};

// The items no number governs, with the items they hang under (the main window's as the window has them;
// the reports window's so that its rights can be asked before the window exists).
const std::vector<MenuItem> kUngoverned = {
    // Main window.
    {W::Main, "mnuCF4Entry", "CF4 Entry", "mnuDataEntry"},
    {W::Main, "mnuFeeAdjustment", "Medicare &Fee Adjustment", "mnuDataEntry"},
    {W::Main, "mnuDeleteMember", "Delete Member", "mnuDataEntry"},
    {W::Main, "mnuDeleteEmployer", "Delete Employer", "mnuDataEntry"},
    {W::Main, "mnuPettyCashVoucher", "Over Payment Entry", "mnuDataEntry"},
    {W::Main, "mnuClaimsStatus", "Patient Claims Status", "mnuDataEntry"},
    {W::Main, "mnuBatchUpdate", "&Batch Update Claims for Denial", "mnuDataEntry"},
    {W::Main, "mnuExit", "E&xit", "mnuDataEntry"},
    {W::Main, "mnuReceivable", "Medicare Receivable", "mnuReports"},
    {W::Main, "mnuNoTransmittal", "Medicare Patients With No Transmittal", "mnuReports"},
    {W::Main, "mnuTransmitalRefiled", "Medicare Patient Transmittal Refiled", "mnuReports"},
    {W::Main, "mnuListForm1Entry", "Medicare List of Form1 entry", "mnuReports"},
    {W::Main, "mnuActivities", "Summary of Activities", "mnuReports"},
    {W::Main, "mnuDirectFiling", "Direct Filing Report", "mnuReports"},
    {W::Main, "mnuPhicOutStanding", "PHIC OutStanding Balance", "mnuReports"},
    {W::Main, "mnuPHICReport", "PHIC Accounts Report", "mnuReports"},
    {W::Main, "mnu_SOACompleteVer1", "Version 1", "mnuSOAComplete"},
    {W::Main, "mnu_SOACompleteVer2", "Version 2 (Split Caserate)", "mnuSOAComplete"},
    {W::Main, "mnuPHICSummaryVer1", "Version 1", "mnuPHIC"},
    {W::Main, "mnuPHICSummaryVer2", "Version 2 (Split Caserate)", "mnuPHIC"},
    {W::Main, "mnu_CF1", "&Claim Form I", "mnuReports"},
    {W::Main, "mnu_CF1_Template", "Template", "mnu_CF1"},
    {W::Main, "mnu_CF1_Complete", "Complete", "mnu_CF1"},
    {W::Main, "mnuACRFormat", "&ACR Format", "mnuForm3"},
    {W::Main, "mnuCF3", "Claim Form 3", "mnuReports"},
    {W::Main, "mnuClaimForm3_Rev2013", "Claim Form 3 - Rev 2013", "mnuCF3"},
    {W::Main, "mnuClaimForm3_NewPCR", "Prt I. Patient's Clinical Record", "mnuClaimForm3_Rev2013"},
    {W::Main, "mnuClaimForm3_NewMCP", "Prt II. Maternity Care Package", "mnuClaimForm3_Rev2013"},
    {W::Main, "mnuCSF", "Claim Signature Form", "mnuReports"},
    {W::Main, "mnu_CSFBlank", "Template", "mnuCSF"},
    {W::Main, "mnuCSF_Complete", "Complete", "mnuCSF"},
    {W::Main, "mnuCSF_4", "Part IV and V", "mnuCSF"},
    {W::Main, "mnu_CSFPrePrinted", "Pre-printed", "mnuCSF"},
    {W::Main, "mnu_CSFComplete_Preprinted", "Complete", "mnu_CSFPrePrinted"},
    {W::Main, "mnu_CSFPrt1235", "Part I,II, III and V", "mnu_CSFPrePrinted"},
    {W::Main, "mnu_CSFCaseCode", "Part V ICD/RVS", "mnu_CSFPrePrinted"},
    {W::Main, "mnuCF4", "Claim Form 4", "mnuReports"},
    {W::Main, "mnuCF4Page1", "CF4 Page 1", "mnuCF4"},
    {W::Main, "mnuCF4Page2", "CF4 Page 2", "mnuCF4"},
    {W::Main, "mnu_CourseWard", "IV. Course In The Ward", "mnuCF4"},
    {W::Main, "mnu_DrugsMeds", "V. Drugs and Medicines", "mnuCF4"},
    {W::Main, "mnuList", "Li&st", ""},
    {W::Main, "mnuRefresh", "&Refresh", "mnuList"},
    {W::Main, "mnuAutoSearch", "&Auto Search", "mnuList"},
    {W::Main, "mnuLock", "&Lock", "mnuList"},
    {W::Main, "mnuBuildCaseRates", "Build File Case &Rates", "mnuOptions"},
    {W::Main, "mnuBF_PHICAccreOfDr", "Build File PHIC Accreditation of Doctor", "mnuOptions"},
    {W::Main, "mnuRecompute", "Recompute Patient", "mnuOptions"},
    {W::Main, "mnuPrinterSetup", "&Printer Setup", "mnuOptions"},
    {W::Main, "mnuUserSetting", "&User Setting", "mnuOptions"},
    // Reports window.
    {W::Reports, "mnuPaymentSummary", "PHIC Summary of Payment", "mnuReports"},
    {W::Reports, "mnuWithHoldingTax", "Withholding Tax", "mnuPaymentSummary"},
    {W::Reports, "mnuDifferenceOnPackage", "Difference On Package", "mnuPaymentSummary"},
    {W::Reports, "mnuPackagePayment", "Package Payment", "mnuPaymentSummary"},
    {W::Reports, "mnuOverPayment", "Over Payment (Package)", "mnuPaymentSummary"},
    {W::Reports, "mnuOverPackageRefnum", "Over Payment by Refnum (Package)", "mnuPaymentSummary"},
    {W::Reports, "mnuClaimsRegisterSummary", "Claims Register Summary", "mnuReports"},
    {W::Reports, "mnuRTH", "&List of Returned to  Hospital", "mnuReports"},
    {W::Reports, "mnuGeneralLedgerMain", "General Ledger", "mnuReports"},
    {W::Reports, "mnuGeneralLedgerAllType", "By Date Range", "mnuGeneralLedgerMain"},
    {W::Reports, "mnuMonthlyPHICReport", "Monthly PHIC Report", "mnuReports"},
    {W::Reports, "mnuAPerType", "Availments Per Type", "mnuReports"},
    {W::Reports, "mnuUnpaidClaimsNewFormat", "Unpaid Claims (New Format)", "mnuAS"},
    {W::Reports, "mnuARMTYORIG", "Year&ly", "mnuARMemberType"},
    {W::Reports, "mnuARMTM", "&Monthly", "mnuARMemberType"},
    {W::Reports, "mnuAgingDateRange", "By Period", "mnuARAll"},
    {W::Reports, "mnuARAPM", "&Monthly", "mnuARAll"},
    {W::Reports, "mnuPHICLapsingSummary", "Summary", "mnuPHICLansing"},
    {W::Reports, "mnuPHICLapsingDetailed", "Detailed", "mnuPHICLansing"},
    {W::Reports, "mnuHemoCF2", "&Form 2 Hemo Format", "mnuBlankForm2"},
    {W::Reports, "mnuTransmittalDeleted", "List of Transmittal Deleted", "mnuMonthlyTransmittalRep"},
    {W::Reports, "mnuMachineFee", "Machine Fee", "mnuDoctorsReceivable"},
    {W::Reports, "mnuPackageRefnum", "Package by Refnum", "mnuDoctorsReceivable"},
    {W::Reports, "mnuSortedbyDayDirectFiler", "Sorted by Last Day of Submission (Direct Filer)",
     "mnuNotYetTransmitted"},
    {W::Reports, "mnuUntransmittedbyDateRange", "By Date Range", "mnuNotYetTransmitted"},
    {W::Reports, "mnuUntransmittedClaimsALL", "ALL Patient", "mnuUntransmittedClaims"},
    {W::Reports, "mnuDetailsPHIC", "Details and Summary", "mnuMembership"},
    {W::Reports, "mnuDetailsOnly", "Details Only", "mnuMembership"},
    {W::Reports, "mnuSummaryPHIC", "Summary", "mnuMembership"},
    {W::Reports, "mnuHMOPhilhealth", "HMOPhilhealth", "mnuSpecialReports"},
    {W::Reports, "mnu_OpdRtPcr", "OPD Census  (RT- PCR)", "mnuLogBooks"},
};

// Runs once, to initialise kCatalogue. Globals of one source file are initialised in the order
// they are defined, so kMain and kReports must stay above kCatalogue; moved below it, they would
// be read here before they were constructed.
std::vector<MenuEntry> Merged() {
    // Works on a copy, because kMain is const and has to keep its own grouping by window.
    std::vector<MenuEntry> all(kMain);
    all.insert(all.end(), kReports.begin(), kReports.end());
    // Joining the tables is not enough, because their numbers interleave: 226 ends the main table
    // and 38 starts the reports table, and 110 belongs to the main window although 109 and 111
    // belong to the reports window. FindMenu's binary search gives wrong answers on unsorted rows.
    // The stable sort would keep a main window row ahead of a reports row if both ever had the
    // same number.
    std::stable_sort(all.begin(), all.end(),
                     [](const MenuEntry& a, const MenuEntry& b) { return a.MenuID < b.MenuID; });
    return all;
}

// Both windows' numbers in ascending order: FindMenu searches it by halves.
const std::vector<MenuEntry> kCatalogue = Merged();

// Returns the caption as the window writes it, with its "&" marks; RightsRows passes it through
// PlainCaption before showing it. The window is part of the key because the same item name can
// occur in both: "mnuReports" is "&Reports" (20) in the main window and "Reports" (188) in the
// reports window.
std::string_view CaptionOf(MenuWindow window, std::string_view item) {
    // The loop returns on its first pass, so it means "the first entry, if there is one". An item
    // may have several numbers, and the lowest one wins because EntriesOf keeps the catalogue's
    // order. For "mnuPaymentAPVPosted", which has 212 and 214, the caption comes from 212; both
    // rows carry the same text.
    for (const MenuEntry* e : EntriesOf(window, item))
        return e->Caption;
    // Reached only when no number governs the item. Menus such as "mnuCF3" are listed here alone,
    // yet numbered items hang under them, so their captions are needed for the descriptions. The
    // loop variable has to stay a reference: the returned view must point into the table and not
    // into a copy that ends with the loop.
    for (const MenuItem& m : kUngoverned)
        if (m.Window == window && m.Item == item) return m.Caption;
    // An unknown item gives an empty view, which a caller cannot tell from an item whose caption
    // is empty.
    return {};
}

} // namespace

// Turns a caption with keyboard marks into plain text: a single "&" is dropped, "&&" becomes one
// "&", and spaces at both ends are cut. "Data Entr&y" becomes "Data Entry" and "Part &4 and 5"
// becomes "Part 4 and 5". Spaces inside the text stay as they are, so "Mandatory Monthly  Report
// Hospital" keeps its two spaces.
std::string PlainCaption(std::string_view caption) {
    std::string out;
    // The index is also moved inside the body, to step over the second "&" of a pair, which is why
    // this is not a range-based loop.
    for (std::size_t i = 0; i < caption.size(); ++i) {
        if (caption[i] == '&') {
            // The bounds test comes first so that a caption ending in "&" does not read past its
            // end; that last mark is simply dropped. For "A&&B" the pair at index 1 adds one "&",
            // the extra step moves to index 2 and the loop's own step to 3, so "B" follows and the
            // result is "A&B". Without the extra step the second "&" would be looked at again as a
            // mark of its own.
            if (i + 1 < caption.size() && caption[i + 1] == '&') out += '&', ++i;
            // Leaves out the mark itself; the letter after a single "&" is copied by the next pass
            // like any other.
            continue;
        }
        out += caption[i];
    }
    // Trimming waits until the marks are gone, so that a space next to a removed "&" is cut as
    // well. Only the space character counts here; a tab would stay.
    const auto first = out.find_first_not_of(' ');
    // Covers an empty caption, one made of marks only and one made of spaces only. The early
    // return is needed because substr throws std::out_of_range when its start is npos.
    if (first == std::string::npos) return {};
    // The second argument is a length, hence the + 1. For " Monthly Summary Report - Philhealth"
    // the first kept index is 1 and the last is 35, so 35 characters remain. A non-space character
    // is known to exist at this point, so find_last_not_of cannot return npos.
    return out.substr(first, out.find_last_not_of(' ') - first + 1);
}

// Gives the merged rows of both windows in ascending MenuID order, by reference and without a
// copy. Rows whose window is None (129, 136, 211, 223 and 226) are included, with empty item
// names, so a caller that goes from rows to menu items has to skip them.
const std::vector<MenuEntry>& MenuCatalogue() {
    return kCatalogue;
}

// Finds the numbered rows of one item by a linear scan, since the catalogue is sorted by number
// and not by name. The result is a list because one item can carry several numbers:
// "mnuPaymentAPVPosted" in the reports window yields the rows 212 and 214, in that order. The
// pointers lead into kCatalogue, so they outlive the returned vector and are not to be deleted.
std::vector<const MenuEntry*> EntriesOf(MenuWindow window, std::string_view item) {
    std::vector<const MenuEntry*> found;
    // The rows without a window have empty item names, so a query for None and "" would otherwise
    // match all five of them and treat them as one item. An empty name also turns up as the parent
    // of a top-level menu and must find nothing.
    if (window == MenuWindow::None || item.empty()) return found;
    // The loop variable must be a reference: the address stored below has to be that of the
    // catalogue's row, not of a copy that is gone after the pass. The names are compared exactly,
    // including case, so "mnulistRadio" and "mnuListRadio" are different items.
    for (const MenuEntry& e : kCatalogue)
        if (e.Window == window && e.Item == item) found.push_back(&e);
    // An empty list means that no number governs the item, not that the item is unknown;
    // IsKnownItem tells the two apart.
    return found;
}

// Gives the items that no MenuID governs, main window first and then the reports window, in table
// order and not sorted by name. Some are menus with numbered items beneath them, such as
// "mnuPaymentSummary", the parent of 47, so a caller cannot treat them all as leaves.
const std::vector<MenuItem>& UngovernedItems() {
    return kUngoverned;
}

// Tells whether a window has an item of that name in either the numbered rows or kUngoverned. The
// answer depends on the window: "mnuLogBooks" is known for the reports window and not for the main
// window. An empty name or the window None gives false, as neither search has a match for it.
bool IsKnownItem(MenuWindow window, std::string_view item) {
    // One numbered row is enough, so an item with two numbers is treated like an item with one.
    if (!EntriesOf(window, item).empty()) return true;
    // The items left to check have no MenuID; "mnuExit", for example, is found only here.
    for (const MenuItem& m : kUngoverned)
        if (m.Window == window && m.Item == item) return true;
    return false;
}

// Returns the name of the item one level up in the same window. An empty view has two meanings:
// the item is a top-level menu, or the item is not known at all. A caller that must tell them
// apart has to ask IsKnownItem too.
std::string_view ParentOf(MenuWindow window, std::string_view item) {
    // Takes the first row only, as CaptionOf does. Rows that share an item should therefore name
    // the same parent; 212 and 214 both name "mnuReports". If they differed, the parent of the
    // higher number would never be seen here.
    for (const MenuEntry* e : EntriesOf(window, item))
        return e->Parent;
    // Lets a climb pass through menus that have no number. Item 177 hangs under "mnuCF3", which is
    // listed only in kUngoverned with the parent "mnuReports". Without this search the climb would
    // end at "mnuCF3", and RightsRows would put 177 in group "C" instead of "B".
    for (const MenuItem& m : kUngoverned)
        if (m.Window == window && m.Item == item) return m.Parent;
    // An empty result ends the climb in RightsRows, whether the top was reached or a parent name
    // matches no item.
    return {};
}

// Builds the list of rights that can be granted, one row per catalogue entry that stands for
// something. Each row holds the number, a group letter, the level "1" or "2", an ordering value
// and a description. Item 82 gives 82, "B", "2", 1082 and "Receivable Status > Med. Payment by
// Patient > Both > Fullypaid Claims". The list is built anew on each call, so a caller that needs
// it often should keep it.
std::vector<RightsRow> RightsRows() {
    std::vector<RightsRow> rows;
    // Follows the catalogue and so covers numbered entries only; the items in kUngoverned lend
    // their captions to a path but get no row of their own.
    for (const MenuEntry& e : kCatalogue) {
        // These entries have no item to climb from, so their group and description are written out
        // by hand below. Of the five, only 211 and 226 get a row; 129, 136 and 223 fall through to
        // the continue and are left out. A new right without a menu item needs its own branch
        // here, or it will not appear in the list.
        if (e.Window == MenuWindow::None) {
            // The rights that no menu item carries: buttons of other windows.
            if (e.MenuID == 211)
                rows.push_back({e.MenuID, "E", "2", e.MenuID, "Computation windows > Recompute"});
            // Both hand-written rows use their plain number as the ordering value, without the
            // 1000 added for the reports window, so 211 comes before 226 in group "E".
            if (e.MenuID == 226)
                rows.push_back({e.MenuID, "E", "2", e.MenuID, "Transmittal Report > Delete"});
            // Must stay ahead of the path code: with an empty item name the path would have one
            // empty element, and the entry would get a row that looks like a top-level menu with
            // no description.
            continue;
        }
        // The path of captions from the menu bar down to the item.
        std::vector<std::string_view> path{e.Item};
        // Climbs one level per pass and puts each parent in front, so the path ends up reading
        // from the top down. For 177 it grows from "mnuClaimForm3" to "mnuCF3", "mnuClaimForm3"
        // and then to "mnuReports", "mnuCF3", "mnuClaimForm3". The climb stays within the entry's
        // own window, since both have a "mnuReports". It ends only because the parents in the
        // tables form no circle; a row that led back to itself would make this loop run for ever.
        for (std::string_view p = e.Parent; !p.empty(); p = ParentOf(e.Window, p))
            path.insert(path.begin(), p);
        // The path always holds at least the item, so front() is valid. For a top-level menu it is
        // the item itself.
        const std::string_view top = path.front();
        // Stays empty for a top-level menu, and that emptiness is read again further down to
        // choose the level.
        std::string group;
        // The path length decides before the name does. A top-level menu such as "mnuDataEntry"
        // (1) has the same top as its own children and would otherwise land in group "A" among
        // them. In the main window every top other than the two named ones gives "C", which at
        // present means the items 124 to 128 under "mnuOptions". In the reports window everything
        // outside "mnuLogBooks" gives "B", including the items under "mnuSpecialReports".
        if (path.size() == 1)
            group = "";
        else if (e.Window == MenuWindow::Main)
            group = top == "mnuDataEntry" ? "A" : top == "mnuReports" ? "B" : "C";
        else
            group = top == "mnuLogBooks" ? "D" : "B";
        // A tab names the menu its rows are under: the description starts below it. The reports window's
        // "Special Reports" share the Reports tab and keep their menu's name; a top-level menu of the
        // reports window says whose it is.
        std::string description;
        // Goes by index because only the first element, the top menu, gets special treatment.
        for (std::size_t i = 0; i < path.size(); ++i) {
            // The test for a longer path keeps a top-level menu's own name; without it the
            // description of 1 would be empty instead of "Data Entry". Item 2 loses its menu and
            // reads "Direct Filing", while 201 keeps it and reads "Special Reports > Claims in
            // Progress Report".
            if (i == 0 && path.size() > 1 && top != "mnuSpecialReports") continue;
            // Tests the text and not the index, because the first element may have been skipped:
            // for item 9 the text starts at index 1 and gives "PHIC Received Date of Claims >
            // Individual Tagging", with no separator in front.
            if (!description.empty()) description += " > ";
            // Each caption is cleaned before it is joined, so spaces at the ends of a caption do
            // not pile up around the separator. Item 179, "General Ledger " under "General
            // Ledger", gives "General Ledger > General Ledger".
            description += PlainCaption(CaptionOf(e.Window, path[i]));
        }
        // Keeps the top-level rows of the two windows apart: without the suffix, 20 and 188 would
        // both read "Reports". With it, 188 reads "Reports (Reports And Logbooks)".
        if (path.size() == 1 && e.Window == MenuWindow::Reports) description += " (Reports And Logbooks)";
        // Adding 1000 places the reports window's rows after those of the main window when a group
        // is ordered by this value. Group "B" mixes both windows: 110 of the main window keeps
        // 110, while 38 becomes 1038 and so follows it. This holds as long as menu numbers stay
        // below 1000. The number itself, the first field, is left unchanged, so it still works
        // with FindMenu.
        rows.push_back({e.MenuID, group, group.empty() ? "1" : "2",
                        (e.Window == MenuWindow::Reports ? 1000 : 0) + e.MenuID, description});
    }
    // The rows leave in MenuID order, not in the order of the ordering value: 38 (1038) stands
    // ahead of 110 (110). A caller that wants them by group and window has to sort them.
    return rows;
}

// Looks up one number and returns its row in the catalogue, or nullptr when there is none. The row
// belongs to the catalogue and must not be deleted. A result does not mean that there is a menu
// item: 129 is found, but its window is None and its item name is empty.
const MenuEntry* FindMenu(int menuID) {
    // Finds the first row whose number is not below the one asked for, which relies on the
    // ascending order made by Merged. The comparison must use the same field as that sort.
    auto it = std::lower_bound(kCatalogue.begin(), kCatalogue.end(), menuID,
                               [](const MenuEntry& e, int id) { return e.MenuID < id; });
    // lower_bound also stops at the next higher number, so the match has to be confirmed. Asking
    // for 0 lands on the row of 1 and gives nullptr; asking for 227 lands on the end, which is
    // tested first because it must not be dereferenced. The &* turns the iterator into a plain
    // pointer.
    return it != kCatalogue.end() && it->MenuID == menuID ? &*it : nullptr;
}

// Reads a menu number from text and returns 0 for whatever is not a plain positive decimal number.
// Zero can serve as the failure value because no row has it, and passing it on to FindMenu simply
// gives nullptr. The result is not checked against the catalogue: "999" gives 999, although no
// menu has that number.
int MenuNumberOf(std::string_view text) {
    // The test for empty text must come first, since text[0] may not be read without it. Nine
    // digits reach at most 999999999, which fits a 32-bit int, so the sum below cannot overflow.
    // Refusing a leading zero leaves one spelling for each number: "12" is accepted, while "012"
    // and "0" give 0.
    if (text.empty() || text.size() > 9 || text[0] == '0') return 0;
    int n = 0;
    for (char c : text) {
        // One wrong character rejects the whole text, so "12a" gives 0 and not 12. Signs and
        // spaces are refused in the same way: "+5" and " 5" both give 0. The plain range test does
        // not depend on the locale.
        if (c < '0' || c > '9') return 0;
        // Shifts the digits read so far one place to the left and adds the new one: "147" goes
        // through 1 and 14 to 147.
        n = n * 10 + (c - '0');
    }
    return n;
}

} // namespace shell
