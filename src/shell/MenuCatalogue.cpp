#include "shell/MenuCatalogue.h"

#include <algorithm>

namespace shell {

namespace {

using W = MenuWindow;
using E = RowEffect;
using S = app::SharedState;

// Main window. Fields: MenuID, window, item, caption, parent, flag, rights row, menu-settings row, condition
// items, rights reset, visibility reset.
//
// Kept in ascending order of MenuID: FindMenu searches it by halves.
//
// The rights reset does not withdraw "Op&tions" (123) and "SOA Complete" (22): a user without a row for
// them has them as the window designs them (enabled), so an installation without those rows keeps them.
// The visibility reset leaves those two and the items under "Claim Form 3 (Patient's Clinical Record)"
// (208, 209) shown; every other item with a menu-settings row is hidden, so that an item is shown exactly
// when tbMedMenu grants it. "View E&xam Results" (210) has no menu-settings row and stays as the window
// designs it (hidden).
const std::vector<MenuEntry> kCatalogue = {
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

} // namespace

const std::vector<MenuEntry>& MenuCatalogue() {
    return kCatalogue;
}

const MenuEntry* FindMenu(int menuID) {
    auto it = std::lower_bound(kCatalogue.begin(), kCatalogue.end(), menuID,
                               [](const MenuEntry& e, int id) { return e.MenuID < id; });
    return it != kCatalogue.end() && it->MenuID == menuID ? &*it : nullptr;
}

int MenuNumberOf(std::string_view text) {
    if (text.empty() || text.size() > 9 || text[0] == '0') return 0;
    int n = 0;
    for (char c : text) {
        if (c < '0' || c > '9') return 0;
        n = n * 10 + (c - '0');
    }
    return n;
}

} // namespace shell
