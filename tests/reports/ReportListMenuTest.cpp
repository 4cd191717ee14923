// Every command of "Reports And Logbooks" opens its window (or viewer, or blank form) with the properties
// its row gives; the idle items, the hidden items and the hospital branches; the user's rights.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "app/Shared.h"
#include "print/frmView.h"
#include "reports/ReportListFixture.h"
#include "reports/frmReportOthers.h"

namespace reportstest {
namespace {

// One row of the command table: clicking Item must open Window with each of Props holding the
// given value. Values are compared as text, so numbers are written as "20" and flags as "True" or
// "False". An empty Props checks only that the window opens.
struct Opens {
    const char* Item;
    const char* Window;
    // Property name and expected text. Only the pairs listed are compared; a property the command
    // also sets but the row leaves out goes unchecked.
    std::vector<std::pair<const char*, const char*>> Props;
};

// What a shown window was given, read while it is open.
std::string PropertyOf(ui::Form& f, const std::string& window, const std::string& prop) {
    // A viewer shown under a name the catalogue does not hold can only be read through its own
    // fields. The registration test comes second because a viewer whose name is registered is read
    // through the catalogue like the other windows. The cast gives null for a form of another
    // type, which also goes to the catalogue.
    if (auto* v = dynamic_cast<print::frmView*>(&f); v && !shell::WindowCatalogue::IsRegistered(window)) {
        // The number becomes text so that it compares with the table: mnulistHemo expects
        // WhatReport "40" and ReportType "1", and a viewer holding 40 and 1 gives just those.
        if (prop == "WhatReport") return std::to_string(v->WhatReport);
        if (prop == "ReportType") return std::to_string(v->ReportType);
    }
    return shell::WindowCatalogue::Get(window, prop).Text();
}

// Each item that has a command needs exactly one row here, because the test below compares the
// number of rows with the number of commands. Rows run from top to bottom in one session and many
// share a window, so a row also shows that the values of an earlier opening were replaced:
// mnuUnderPaid and mnuUnderpaidUpdated both open frmReport with ReportType 1 and differ in
// isUpdated.
const std::vector<Opens>& Commands() {
    // Built on the first call and kept until the program ends, so the reference handed out stays
    // valid.
    static const std::vector<Opens> rows = {
        {"mnuDailyMedCensusIP", "frmReportDate", {{"ReportType", "D"}}},
        {"mnuDailyMedCensusOP", "frmReportDate", {{"ReportType", "E"}}},
        {"mnuDedInpatient", "frmReportOthersNew", {{"DescriptionType", "20"}, {"ReportType", "3"}}},
        {"mnuDedOutPatient", "frmReportOthersNew", {{"DescriptionType", "21"}, {"ReportType", "4"}}},
        {"mnuMedDedClaims", "frmReportOthersNew", {{"ReportType", "1"}}},
        {"mnuDedSummaryInPatient", "frmReportOthersNew", {{"DescriptionType", "24"}, {"ReportType", "5"}}},
        {"mnuDedSummaryOutPatient", "frmReportOthersNew", {{"DescriptionType", "25"}, {"ReportType", "6"}}},
        {"mnuMedDedSummary", "frmReportOthersNew", {{"ReportType", "2"}}},
        {"mnuPaymentSummaryPHIC", "frmReportOthers", {{"DescriptionType", "27"}, {"ReportType", "10"}}},
        {"mnuWithHoldingTax", "frmReport", {{"DescriptionType", "174"}, {"ReportType", "20"}}},
        {"mnuDifferenceOnPackage", "frmReport", {{"DescriptionType", "175"}, {"ReportType", "19"}}},
        {"mnuPackagePayment", "frmReport", {{"DescriptionType", "176"}, {"ReportType", "18"}}},
        {"mnuOverPayment", "frmReport", {{"DescriptionType", "177"}, {"ReportType", "17"}}},
        {"mnuOverPackageRefnum", "frmReportOthers", {{"ReportType", "49"}}},
        {"mnuPaymentSum", "frmReportOthers", {{"DescriptionType", "139"}, {"ReportType", "21"}}},
        {"mnuPS", "frmReportOthers", {{"ReportType", "5"}}},
        {"mnuPaymentSumByOR", "frmOREntry", {{"ReportType", "1"}}},
        {"mnuPaymentCollection", "frmReport", {{"DescriptionType", "164"}, {"ReportType", "14"}}},
        {"mnuPaymentRegister", "frmORList", {{"DescriptionType", "29"}, {"ReportType", "2"}}},
        {"mnuClaimsRegisterSummary", "frmReportMonthMember", {}},
        {"mnuSkedperOR", "frmORList", {{"DescriptionType", "30"}, {"ReportType", "3"}}},
        {"mnuDMD", "frmReportOthers", {{"ReportType", "4"}}},
        {"mnuUnderPaid", "frmReport", {{"DescriptionType", "34"}, {"ReportType", "1"}, {"isUpdated", "False"}}},
        {"mnuOverPaidClaims", "frmReport", {{"DescriptionType", "35"}, {"ReportType", "2"}, {"isUpdated", "False"}}},
        {"mnuFullyPaid", "frmReport", {{"DescriptionType", "36"}, {"ReportType", "3"}, {"isUpdated", "False"}}},
        {"mnuUnpaid", "frmReport", {{"DescriptionType", "37"}, {"ReportType", "4"}, {"isUpdated", "False"}}},
        {"mnuUnpaidClaimsNewFormat", "frmReportOthersNew", {{"ReportType", "14"}}},
        {"mnuUnderpaidUpdated", "frmReport", {{"DescriptionType", "39"}, {"ReportType", "1"}, {"isUpdated", "True"}}},
        {"mnuOverPaidUpdated", "frmReport", {{"DescriptionType", "40"}, {"ReportType", "2"}, {"isUpdated", "True"}}},
        {"mnuFullyPaidUpdated", "frmReport", {{"DescriptionType", "41"}, {"ReportType", "3"}, {"isUpdated", "True"}}},
        {"mnuUpaidUpdated", "frmReport", {{"DescriptionType", "42"}, {"ReportType", "4"}, {"isUpdated", "True"}}},
        {"mnuPMCUnpaid", "frmReportNew", {}},
        {"mnuPMCUnpaidbyYear", "frmReportByYearNew", {}},
        {"mnuMedicpaymentUnpaid", "frmReportWPatienttype", {{"ReportType", "5"}, {"isUpdated", "False"}}},
        {"mnuMedicpaymentOverpaid", "frmReportWPatienttype", {{"ReportType", "6"}, {"isUpdated", "False"}}},
        {"mnuMedicpaymentFullypaid", "frmReportWPatienttype", {{"ReportType", "7"}, {"isUpdated", "False"}}},
        {"mnuMedicPaymentByPxIndividualUnderpaid", "frmMedPaymentByPatient", {{"ReportType", "4"}, {"FromReport", "False"}}},
        {"mnuMedicPaymentByPxIndividualOverpaid", "frmMedPaymentByPatient", {{"ReportType", "5"}, {"FromReport", "False"}}},
        {"mnuMedicPaymentByPxIndividualFullypaid", "frmMedPaymentByPatient", {{"ReportType", "6"}, {"FromReport", "False"}}},
        {"mnuMedicPaymentByPxCompanyUnderpaid", "frmMedPaymentByPatient", {{"ReportType", "7"}, {"FromReport", "False"}}},
        {"mnuMedicPaymentByPxCompanyOverpaid", "frmMedPaymentByPatient", {{"ReportType", "8"}, {"FromReport", "False"}}},
        {"mnuMedicPaymentByPxCompanyFullypaid", "frmMedPaymentByPatient", {{"ReportType", "9"}, {"FromReport", "False"}}},
        {"mnuMedicPaymentByPxUnpaid", "frmMedPaymentByPatient", {{"ReportType", "1"}, {"FromReport", "False"}}},
        {"mnuMedicPaymentByPxOverpaid", "frmMedPaymentByPatient", {{"ReportType", "2"}, {"FromReport", "False"}}},
        {"mnuMedicPaymentByPxFullypaid", "frmMedPaymentByPatient", {{"ReportType", "3"}, {"FromReport", "False"}}},
        {"mnuMedicpaymentbyIndividuaUnderpaid", "frmReportWPatienttype", {{"ReportType", "8"}, {"isUpdated", "False"}}},
        {"mnuMedicpaymentbyIndividualOverpaid", "frmReportWPatienttype", {{"ReportType", "9"}, {"isUpdated", "False"}}},
        {"mnuMedicpaymentbyIndividualFullypaid", "frmReportWPatienttype", {{"ReportType", "10"}, {"isUpdated", "False"}}},
        {"mnuMedicpaymentbyCompanyUnderpaid", "frmReportWPatienttype", {{"ReportType", "11"}, {"isUpdated", "False"}}},
        {"mnuMedicpaymentbyCompanyOverpaid", "frmReportWPatienttype", {{"ReportType", "12"}, {"isUpdated", "False"}}},
        {"mnuMedicpaymentbyCompanyFullypaid", "frmReportWPatienttype", {{"ReportType", "13"}, {"isUpdated", "False"}}},
        {"mnuARMTY", "frmReportOthersNew", {{"ReportType", "15"}}},
        {"mnuARMTYORIG", "frmReportByYear", {{"DescriptionType", "73"}, {"ReportType", "1"}}},
        {"mnuAgingDateRange", "frmReportOthers", {{"ReportType", "51"}}},
        {"mnuARAPY", "frmReportAllYear", {{"DescriptionType", "75"}, {"ReportType", "1"}}},
        {"mnuYearlyGroupedAging", "frmReportAllYear", {{"ReportType", "3"}}},
        {"mnuYearlyAgingSummary", "frmReportAllYear", {{"ReportType", "4"}}},
        {"mnuARTDMemberType", "frmReportByYear", {{"ReportType", "2"}}},
        {"mnuARTDAPYearly", "frmReportAllYear", {{"ReportType", "5"}}},
        {"mnuARTDAPYearlyGrouped", "frmReportAllYear", {{"ReportType", "6"}}},
        {"mnuARTDAPYearlySummary", "frmReportAllYear", {{"ReportType", "7"}}},
        {"mnuPHICLapsingSummary", "frmReportOthers", {{"ReportType", "19"}}},
        {"mnuPHICLapsingDetailed", "frmReportOthers", {{"ReportType", "20"}}},
        {"mnuDenied", "frmReport", {{"DescriptionType", "84"}, {"ReportType", "6"}}},
        {"mnuRTH", "frmReport", {{"DescriptionType", "84"}, {"ReportType", "8"}}},
        {"mnuRefund", "frmReport", {{"ReportType", "7"}}},
        {"mnuBFNF", "frmView2", {{"WhatReport", "2"}}},
        {"mnuBFOF", "frmViewForm2", {}},
        {"mnuHemoCF2", "frmView3", {{"WhatReport", "19"}}},
        {"mnuBlankForm4", "frmViewForm2", {}},
        {"mnuBlankForm1", "frmView2", {{"WhatReport", "1"}}},
        {"mnuRefundCompany", "frmReportOthers", {{"ReportType", "46"}}},
        {"mnuSummPHICUnderpaid", "frmReportCompany", {{"ReportType", "2"}}},
        {"mnuDetailTransmittalRep", "frmReportByMonth", {{"DescriptionType", "93"}, {"ReportType", "1"}}},
        {"mnuSummaryTransmittalRep", "frmReportByMonth", {{"DescriptionType", "94"}, {"ReportType", "2"}}},
        {"mnuMonthlyTransmittalList", "frmReportOthers", {{"ReportType", "44"}}},
        {"mnuTransmittalDeleted", "frmReportOthers", {{"ReportType", "45"}}},
        {"mnuClassMedicareClaims", "frmReportOthers", {{"DescriptionType", "155"}, {"ReportType", "26"}}},
        {"mnuDMCIP", "frmReportDate", {{"DescriptionType", "141"}, {"ReportType", "D"}}},
        {"mnuDMCOP", "frmReportDate", {{"DescriptionType", "142"}, {"ReportType", "E"}}},
        {"mnuMachineFee", "frmReportOthers", {{"ReportType", "42"}}},
        {"mnuPFPackage", "frmReportOthers", {{"DescriptionType", "178"}, {"ReportType", "30"}}},
        {"mnuPackageRefnum", "frmReportOthers", {{"ReportType", "48"}}},
        {"mnuDocIn", "frmReport", {{"DescriptionType", "144"}, {"ReportType", "11"}, {"PatientType", "I"}}},
        {"mnuDocOut", "frmReport", {{"DescriptionType", "145"}, {"ReportType", "11"}, {"PatientType", "O"}}},
        {"mnuPaymentSumDoc", "frmReportOthers", {{"ReportType", "22"}}},
        {"mnuDoctorsAll", "frmReportOthers", {{"ReportType", "23"}}},
        {"mnuSortedbyDay", "frmReportOthers", {{"DescriptionType", "152"}, {"ReportType", "24"}}},
        {"mnuSortedbyDayDirectFiler", "frmReportOthers", {{"ReportType", "32"}}},
        {"mnuSortedbyDoctor", "frmReportOthers", {{"ReportType", "25"}}},
        {"mnuUntransmittedbyDateRange", "frmReportOthers", {{"ReportType", "50"}}},
        {"mnuSummPhilhealth", "frmReport", {{"DescriptionType", "157"}, {"ReportType", "13"}}},
        {"mnuTotalRec", "frmReport", {{"DescriptionType", "149"}, {"ReportType", "9"}}},
        {"mnuGeneralLedger", "frmReport", {{"DescriptionType", "150"}, {"ReportType", "10"}}},
        {"mnuGeneralLedgerAllType", "frmReportOthers", {{"ReportType", "58"}}},
        {"mnuDOHYearly", "frmReportAllYear", {{"DescriptionType", "97"}, {"ReportType", "2"}}},
        {"mnuPHICLicensing", "frmReportOthers", {{"DescriptionType", "98"}, {"ReportType", "9"}}},
        {"mnuDocPatientWithPhic", "frmReportOthers", {{"ReportType", "8"}}},
        {"mnuDocPatientWithPhicPerDoc", "frmReportRangeWithDoc", {{"DescriptionType", "100"}, {"ReportType", "1"}}},
        {"mnuMonthlyPHICReport", "frmReportOthers", {{"ReportType", "27"}}},
        {"mnuMonthlyPDPS", "frmReportByMonth", {{"ReportType", "4"}}},
        {"mnuQaulity", "frmReportOthers", {{"ReportType", "11"}}},
        {"mnuClaimStatus", "frmReportOthers", {{"ReportType", "12"}}},
        {"mnuCEWSPatientList", "frmReport", {{"ReportType", "16"}}},
        {"mnuCF2Tracking", "frmReportOthersNew", {{"ReportType", "13"}}},
        {"mnuClaimsWithoutPayments", "frmView2", {{"WhatReport", "28"}}},
        {"mnuCreditMemo", "frmReportOthers", {{"ReportType", "34"}}},
        {"mnuSPO", "frmReportOthers", {{"ReportType", "37"}}},
        {"mnuDetailsPHIC", "frmReportOthers", {{"ReportType", "38"}}},
        {"mnuDetailsOnly", "frmReportOthers", {{"ReportType", "39"}}},
        {"mnuSummaryPHIC", "frmReportOthers", {{"ReportType", "40"}}},
        {"mnuRPA", "frmReportOthers", {{"ReportType", "36"}}},
        {"mnuPaymentAPVPosted", "frmReportOthers", {{"ReportType", "41"}}},
        {"mnuServicePatientsList", "frmView3", {{"WhatReport", "13"}}},
        {"mnuServicePatients", "frmReportDate", {{"ReportType", "F"}}},
        {"mnuACaseRate", "frmReportOthers", {{"ReportType", "43"}, {"PatientType", "1"}}},
        {"mnuADirectFiler", "frmReportOthers", {{"ReportType", "43"}, {"PatientType", "2"}}},
        {"mnuAZBenefit", "frmReportOthers", {{"ReportType", "43"}, {"PatientType", "3"}}},
        {"mnuAER", "frmReportOthers", {{"ReportType", "43"}, {"PatientType", "4"}}},
        {"mnuAHemo", "frmReportOthers", {{"ReportType", "43"}, {"PatientType", "5"}}},
        {"mnuNewPHICAdm", "frmReportLogNew", {{"DescriptionType", "103"}, {"ReportType", "1"}}},
        {"mnuERLogbook", "frmReportLogNew", {{"ReportType", "2"}}},
        {"mnuMedicareLogBook", "frmReportLogOthers", {{"ReportType", "1"}}},
        {"mnuMedicareLogBookSum", "frmReportLogOthers", {{"ReportType", "2"}}},
        {"mnuLabLogbook", "frmReportLog", {{"ReportType", "1"}}},
        {"mnuXrayLogBook", "frmReportLog", {{"ReportType", "2"}}},
        {"mnuORLogbook", "frmReportLog", {{"ReportType", "3"}}},
        {"mnu_OpdRtPcr", "frmReportLog", {{"ReportType", "4"}}},
        {"mnuDailyClaims", "frmReportOthers", {{"ReportType", "6"}}},
        {"mnuDailyClaimsLogbook", "frmReportOthers", {{"ReportType", "7"}}},
        {"mnuHospConsultants", "frmView", {{"WhatReport", "30"}}},
        {"mnuSummary", "frmMonthlySummary", {}},
        {"mnuMonthlyOR", "frmReportOR", {{"ReportType", "1"}}},
        {"mnulistHemo", "frmView", {{"WhatReport", "40"}, {"ReportType", "1"}}},
        {"mnuListChemo", "frmView", {{"WhatReport", "40"}, {"ReportType", "3"}}},
        {"mnulistRadio", "frmView", {{"WhatReport", "40"}, {"ReportType", "2"}}},
        {"mnuFiledMedClaimsIn", "frmReportDate", {{"ReportType", "A"}}},
        {"mnuFiledMedClaimsOut", "frmReportDate", {{"ReportType", "B"}}},
        {"mnuDailyDischarge", "frmReportDate", {{"DescriptionType", "127"}, {"ReportType", "C"}}},
        {"mnuUntaggedClaims", "frmReportOthers", {{"ReportType", "14"}}},
        {"mnuUnprintedClaimOut", "frmReportOthers", {{"ReportType", "15"}}},
        {"mnuUnprintedClaimIN", "frmReportOthers", {{"ReportType", "16"}}},
        {"mnuUntransmittedClaimsIN", "frmReportOthers", {{"ReportType", "13"}}},
        {"mnuUntransmittedClaimsOP", "frmReportOthers", {{"ReportType", "17"}}},
        {"mnuUntransmittedClaimsALL", "frmReportOthers", {{"ReportType", "60"}}},
        {"mnuUnReceivedClaims", "frmReportOthers", {{"ReportType", "28"}}},
        {"mnuGenerateQO", "frmGenerateQO", {}},
        {"mnuMonthlyStatistical", "frmReportByMonth", {{"ReportType", "3"}}},
        {"mnuBackLog", "frmReport", {{"ReportType", "15"}}},
        {"mnuClaimsPayment", "frmReportOthersNew", {{"ReportType", "8"}}},
        {"mnuUnpaidRep", "frmReportOthersNew", {{"ReportType", "9"}}},
        {"mnuUnderPaidRep", "frmReportOthersNew", {{"ReportType", "10"}}},
        {"mnuUnallocatedPayment", "frmReportOthersNew", {{"ReportType", "11"}}},
        {"mnuUnclaimRefunds", "frmReportOthersNew", {{"DescriptionType", "171"}, {"ReportType", "12"}}},
        {"mnuHMOPhilhealth", "frmReportLogYQB", {{"ReportType", "3"}}},
    };
    return rows;
}

// Clicks through the whole table in one loaded window, then counts the menu's own commands to show
// that the table misses none. The handler for a window is set up before its click, since the
// window is shown, read and closed during that click.
TEST_F(ReportListTest, EveryCommandOpensItsWindowWithItsProperties) {
    auto& w = Window();
    w.Load();
    std::size_t checked = 0;
    for (const Opens& c : Commands()) {
        // Names the item in each failure of this round, including those raised inside the handler,
        // where the window name alone would not tell which of many rows went wrong.
        SCOPED_TRACE(c.Item);
        // Starts at false for each row, so a window shown for an earlier item cannot count for
        // this one.
        bool shown = false;
        desk.OnModal(c.Window, [&](ui::Form& f) {
            shown = true;
            // The properties are read before the form is unloaded, while it still holds what the
            // command gave it.
            for (const auto& [prop, value] : c.Props)
                EXPECT_EQ(PropertyOf(f, c.Window, prop), value) << prop;
            // A form that is no longer loaded by this point is left alone; ExpectViewer in the
            // fixture closes its viewer in the same way.
            if (f.IsLoaded()) f.Unload();
        });
        // The monthly claims list without payments offers its spreadsheet copy first.
        if (std::string(c.Item) == "mnuClaimsWithoutPayments")
            desk.ExpectMsgBox("Do you wish to export the report?", ui::vbNo, "Export Report to Disk");
        w.Item(c.Item).Click();
        // Ties the showing to this item. Without it, a click that opened nothing would be noticed
        // only after the loop, with no item named.
        EXPECT_TRUE(shown);
        ++checked;
    }
    // A window or message box that was scripted but never came up is still pending here, and its
    // description is printed with the failure.
    EXPECT_TRUE(desk.Done()) << desk.Pending();
    // Every item that runs a command is in the table above.
    std::size_t commands = 0;
    // Walks the items of the menu itself and not the table, so a command added to the window
    // without a row makes this count larger than checked.
    for (const auto& name : w.ItemNames())
        if (w.HasCommand(name)) ++commands;
    EXPECT_EQ(commands, checked);
    // The fixed number guards against a change on both sides: if an item lost its command and its
    // row were deleted as well, the two counts would still agree, but not with 155. Adding a
    // command therefore means adding its row and raising this number.
    EXPECT_EQ(commands, 155u);
    // Counts the items without a command too: 200 items less 155 commands leaves 45 that run
    // nothing.
    EXPECT_EQ(w.ItemNames().size(), 200u);
}

// Covers what the command table cannot: items that run nothing, items that are hidden, a
// separator, and the place of an item in the menu tree.
TEST_F(ReportListTest, IdleItemsAndTheItemsNothingShows) {
    auto& w = Window();
    w.Load();
    for (const char* idle : {"mnuControlAndRefund", "mnuARMTM", "mnuARAPM"}) {
        // Having no command keeps these three out of the 155 counted in the test above, so giving
        // one of them a command breaks both tests.
        EXPECT_FALSE(w.HasCommand(idle)) << idle;
        w.Item(idle).Click(); // nothing is shown: the scripted desktop would fail the test
    }
    EXPECT_FALSE(w.Item("mnuARMTM").Visible());
    EXPECT_FALSE(w.Item("mnuARAPM").Visible());
    EXPECT_FALSE(w.Item("mnuAPerType").Visible());
    EXPECT_TRUE(w.Item("ep13").IsSeparator());
    // The caption reads Inpatient although the item's name ends in Out. Go by the caption and not
    // by the name when working on this item.
    EXPECT_EQ(w.Item("mnuUnprintedClaimOut").Caption(), "Inpatient");
    // The parent is checked by name, so moving the item to another submenu fails here even if its
    // command still works.
    EXPECT_EQ(w.ParentOf("mnuMedicPaymentByPxIndividualUnderpaid"), "mnuMedicPaymentByPxIndividual");
    EXPECT_TRUE(desk.Done()) << desk.Pending();
}

// Both items open frmReport, so the caption and the letter flag are what tell the two lists apart
// here. Denied runs first and returned second, which makes the second pass prove that the flag
// turns from "False" to "True" and that the caption is replaced.
TEST_F(ReportListTest, DeniedAndReturnedListsSetTheLetterFlagCaptionAndViewAll) {
    auto& w = Window();
    w.Load();
    for (bool returned : {false, true}) {
        std::string caption;
        bool viewAll = false;
        desk.OnModal("frmReport", [&](ui::Form& f) {
            // Caption and check box state are copied out while the form is open; the comparisons
            // come after the click, when it has been unloaded.
            caption = f.Caption();
            viewAll = f.FindControl("chkViewAll")->Enabled();
            // Leaves the box disabled on purpose, after its state was read. The second pass then
            // expects it enabled again, so a state carried over from the first opening would fail.
            f.FindControl("chkViewAll")->Enabled(false);
            f.Unload();
        });
        w.Item(returned ? "mnuRTH" : "mnuDenied").Click();
        EXPECT_EQ(caption, returned ? "Returned to Hospital" : "DENIED CLAIMS");
        EXPECT_TRUE(viewAll);
        // The flag is held as text, so it is compared with "True" and "False" and not with a bool.
        EXPECT_EQ(app::Shared().PrintRTHLetter, returned ? "True" : "False");
    }
}

// The hospitals whose items open other windows.
struct ClientCase {
    // Put into the shared ClientName just before the click; it decides which window the item
    // opens.
    const char* Client;
    const char* Item;
    const char* Window;
    // Same form as the Props of the command table: only listed pairs are compared. Of the four PWB
    // rows, only the first also checks isUpdated.
    std::vector<std::pair<const char*, const char*>> Props;
};

// Each row takes an item from the command table and expects a different window for the named
// hospital. For example, mnuUnderPaid opens frmReport with ReportType 1 in the table, but for PWB
// it opens frmReportWPatienttype with ReportType 2.
TEST_F(ReportListTest, HospitalBranches) {
    const ClientCase cases[] = {
        {"PWB", "mnuUnderPaid", "frmReportWPatienttype", {{"ReportType", "2"}, {"isUpdated", "False"}}},
        {"PWB", "mnuOverPaidClaims", "frmReportWPatienttype", {{"ReportType", "4"}}},
        {"PWB", "mnuFullyPaid", "frmReportWPatienttype", {{"ReportType", "3"}}},
        {"PWB", "mnuUnpaid", "frmReportWPatienttype", {{"ReportType", "1"}}},
        {"DUQ", "mnuPaymentSummaryPHIC", "frmReportOthersNew", {{"ReportType", "7"}}},
        {"YQB", "mnuPS", "frmReport", {{"ReportType", "12"}}},
        {"YQB", "mnuNewPHICAdm", "frmReportLogYQB", {{"ReportType", "1"}}},
        {"YQB", "mnuLabLogbook", "frmReportLogYQB", {{"ReportType", "2"}}},
    };
    auto& w = Window();
    // Loaded once, before a client name is set, so the cases pass only if a command looks at the
    // name when it is clicked and not when the window loads.
    w.Load();
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.Client) + " " + c.Item);
        app::Shared().ClientName = c.Client;
        desk.OnModal(c.Window, [&](ui::Form& f) {
            for (const auto& [prop, value] : c.Props)
                EXPECT_EQ(PropertyOf(f, c.Window, prop), value) << prop;
            f.Unload();
        });
        w.Item(c.Item).Click();
    }
    // There is no shown flag in this test, so this is the check that catches a case whose window
    // never opened.
    EXPECT_TRUE(desk.Done()) << desk.Pending();
}

// Unlike the branches above, this difference is looked for after a fresh load: the window is
// unloaded, the client name changed, and the window loaded again before the item is expected to be
// hidden.
TEST_F(ReportListTest, UnpaidClaimsNewFormatIsHiddenAtOneHospitalOnly) {
    auto& w = Window();
    w.Load();
    EXPECT_TRUE(w.Item("mnuUnpaidClaimsNewFormat").Visible());
    w.Unload();
    app::Shared().ClientName = "VUQ";
    w.Load();
    EXPECT_FALSE(w.Item("mnuUnpaidClaimsNewFormat").Visible());
}

// Tests both sides of the change of form through the same item. A server date equal to the
// implementation date already gives the new form, so the day and time itself belongs to the new
// side.
TEST_F(ReportListTest, BlankClaimForm2FollowsTheFormsDate) {
    auto& w = Window();
    w.Load();
    auto& s = app::Shared();
    s.ServerDate = s.FormsImplementationDate;
    // The callback only checks the report number, because ExpectViewer unloads the viewer
    // afterwards.
    ExpectViewer<print::frmView>("frmView2", [](print::frmView& v) { EXPECT_EQ(v.WhatReport, 2); });
    w.Item("mnuBFNF").Click();
    // One second earlier: the older blank form with the diagnosis codes.
    s.ServerDate = rt::DateTime::FromMilliseconds(s.FormsImplementationDate.Milliseconds() - 1000);
    desk.OnModal("frmViewForm2", [](ui::Form& f) { f.Unload(); });
    w.Item("mnuBFNF").Click();
    EXPECT_TRUE(desk.Done()) << desk.Pending();
}

// A report opened without a description of its own shows none: never the name and description of the
// report the same window showed before (the logbook after the payment summary, the deductions of every
// patient after those of the in-patients).
TEST_F(ReportListTest, AReportWithoutADescriptionNeverShowsTheOneBefore) {
    app::Shared().isAllowShowReportDescription = true;
    auto& w = Window();
    w.Load();
    struct Step {
        const char* item;
        const char* window;
        const char* caption;
        bool described;
    } steps[] = {
        {"mnuPaymentSummaryPHIC", "frmReportOthers", "PHIC Summary of Payment", true},
        {"mnuDailyClaimsLogbook", "frmReportOthers", "Report Name", false},
        {"mnuDedInpatient", "frmReportOthersNew", "Deductions/Claims Detailed - In-Patient", true},
        {"mnuMedDedClaims", "frmReportOthersNew", "Report Name", false},
    };
    // The steps work in pairs on one window: first a report with a description, then one without.
    // The order matters, since the second step of a pair proves something only when there is an
    // earlier text to clear.
    for (const Step& c : steps) {
        SCOPED_TRACE(c.item);
        bool shown = false;
        desk.OnModal(c.window, [&](ui::Form& f) {
            shown = true;
            auto* frame = dynamic_cast<ui::Frame*>(f.FindControl("frmDescription"));
            auto* text = dynamic_cast<ui::TextBox*>(f.FindControl("txtDescription"));
            // Stops the handler if either control is absent or of another type, since both
            // pointers are used right below.
            ASSERT_TRUE(frame && text);
            // "Report Name" is what the frame must show when the report has no description of its
            // own.
            EXPECT_EQ(frame->Caption(), c.caption);
            // Emptiness must be the opposite of described: for mnuDedInpatient the text must not
            // be empty, for mnuMedDedClaims it must be. The text found is printed on failure.
            EXPECT_EQ(text->Text().empty(), !c.described) << text->Text();
            f.Unload();
        });
        w.Item(c.item).Click();
        EXPECT_TRUE(shown);
    }
    EXPECT_TRUE(desk.Done()) << desk.Pending();
}

// The logbook window is laid out for the report it is opened for, whichever report it showed before.
TEST_F(ReportListTest, TheLogbookWindowIsLaidOutForTheReportItIsOpenedFor) {
    auto& w = Window();
    w.Load();
    // The checks below read this instance directly while the menu shows the window, so they rely
    // on the menu opening the same instance that Forms::Get returns.
    auto& others = ui::Forms::Get<reports::frmReportOthers>();
    // Scripts one showing, clicks the item and runs the check while the window is open. Capturing
    // by reference works because the handler runs during the click, before this helper returns.
    auto look = [&](const char* item, std::function<void()> check) {
        desk.OnModal("frmReportOthers", [&](ui::Form& f) {
            check();
            f.Unload();
        });
        w.Item(item).Click();
    };
    // Begins with the short layout, so that the next report has to enlarge the period frame and
    // bring up its own controls.
    look("mnuUnReceivedClaims", [&] {
        EXPECT_EQ(others.Caption(), "Unreceived Claims");
        EXPECT_EQ(others.Period.Height(), reports::frmReportOthers::kShortPeriod);
    });
    // Follows the short layout directly: the height must grow back to kFullPeriod, and of the two
    // type frames one must show and the other stay hidden.
    look("mnuMonthlyTransmittalList", [&] {
        EXPECT_EQ(others.Caption(), "Monthly Transmittal Report");
        EXPECT_EQ(others.Period.Height(), reports::frmReportOthers::kFullPeriod);
        EXPECT_TRUE(others.frmMedType.Visible());
        EXPECT_FALSE(others.fraType.Visible());
        EXPECT_TRUE(others.optOptIn.Visible());
    });
    // Opened with an empty check, only to put the window back into the short layout before the
    // next report.
    look("mnuUnReceivedClaims", [] {});
    look("mnuUntransmittedbyDateRange", [&] {
        EXPECT_EQ(others.Caption(), "UnTransmitted Claims");
        EXPECT_EQ(others.Period.Height(), reports::frmReportOthers::kFullPeriod);
        EXPECT_TRUE(others.optOut.Visible());
    });
    look("mnuPackageRefnum", [&] {
        EXPECT_EQ(others.Caption(), "Package by Refnum");
        EXPECT_TRUE(others.frmRefnum.Visible());
    });
    // A report of the design caption after one with its own.
    look("mnuUnReceivedClaims", [] {});
    // This report sets no caption of its own, so the design caption must return in place of
    // "Unreceived Claims" from the opening just before.
    look("mnuPHICLapsingSummary", [&] { EXPECT_EQ(others.Caption(), reports::frmReportOthers::kDesignCaption); });
    look("mnuDetailsPHIC", [&] { EXPECT_TRUE(others.frmMedType.Visible()); });
    EXPECT_TRUE(desk.Done()) << desk.Pending();
}

} // namespace
} // namespace reportstest
