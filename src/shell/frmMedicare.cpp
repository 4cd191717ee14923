// The main window as a frame: menus, toolbar, status bar, command enabling, lock, shut-down and the
// commands that open the working windows. The lists live in frmMedicare_Lists.cpp.
#include "shell/frmMedicare.h"

#include <optional>

#include "app/HospitalProfile.h"
#include "app/Queries.h"
#include "app/Settings.h"
#include "app/Shared.h"
#include "app/Version.h"
#include "app/frmPassword.h"
#include "app/frmSplash.h"
#include "app/frmStandBy.h"
#include "claims/AdmissionNumber.h"
#include "claims/Availment.h"
#include "platform/db/Quote.h"
#include "platform/runtime/Convert.h"
#include "platform/runtime/Format.h"
#include "platform/runtime/Text.h"
#include "suite/Components.h"
#include "suite/CurrentUser.h"
#include "platform/ui/KeptDrawing.h"
#include "shell/UserSetting.h"
#include "shell/WindowCatalogue.h"

namespace shell {

namespace {

// Admissions before this day are computed under the older benefit schedule.
const rt::DateTime kNewRulesDate = rt::DateTime::FromParts(2009, 4, 5);

// Toolbar buttons by index (separators at 2, 6 and 8).
enum : int {
    // These numbers are positions on the toolbar and must follow the order of the AddButton calls
    // in DefineToolbar, separators counted. Data Entry is the third call, after Manual Posting and
    // a separator, hence 3. A button added in between shifts every number after it.
    tbManualPosting = 1,
    tbDataEntry = 3,
    tbAutoCompute = 4,
    tbFeeUpdate = 5,
    tbPaymentEntry = 7,
    tbSOA = 9,
    tbForm34 = 10,
    tbForm2 = 11,
    tbTransmittal = 12,
};

// Each of these two lists stands behind one command that picks its window by the claim. One
// registered name is enough to leave the command enabled, so the click handler still has to test
// the window it has picked.
const char* const kEntryWindows[] = {"frmEntryACR", "frmEntry", "frmOldEntry", "frmDirect"};
const char* const kComputationWindows[] = {"frmMedComputation",      "frmMedComputationNew",
                                           "frmMedComputationACR",   "frmMedComputationOP",
                                           "frmMedComputationOPNew", "frmMedComputationOPACR"};
} // namespace

frmMedicare::frmMedicare() : ui::Form("frmMedicare") {
    Caption("ORVANE PhilHealth");
    // The lists want the width of the workstation's screen: the window opens nearly as large as a
    // 1366 x 768 screen, its title bar and borders on it too (never smaller than the design's client
    // area of 13530 x 8400 twips).
    Width(20100);
    Height(10860);
    StartUpPosition(2);
    KeyPreview(true);
    EscCloses(true); // Esc asks the closing question, as the close box does

    DefineMenus();
    DefineToolbar();
    sbMedicare.Panels(1).Width(5200);
    sbMedicare.Panels(2).Width(3000);
    sbMedicare.Panels(3).Width(4200);
    sbMedicare.Panels(4).Width(3000);

    InitLists();

    // Has to run before the observer below is attached: an item without a row in commands_ counts
    // as not built, and the observer would switch it off as soon as something enabled it.
    DefineCommands();
    chkRecent.Click = [this] { chkRecent_Click(); };
    chkHemo.Click = [this] { chkTreatment_Click(chkHemo, "IsHemodialysis"); };
    chkChemo.Click = [this] { chkTreatment_Click(chkChemo, "IsChemo"); };
    chkRT.Click = [this] { chkTreatment_Click(chkRT, "IsRadiotherapy"); };
    cmdPrintCM.Click = [this] { cmdPrintCM_Click(); };
    tbMedicare.ButtonClick = [this](ui::ToolbarButton& b) { tbMedicare_ButtonClick(b); };

    // The last enabling layer keeps itself: whatever enables an item or button of a command that cannot
    // run (the rights, the tab rule, a row click) is undone at once.
    Observe([this](const ui::Change& ch) {
        // Switching an item off is itself a change that comes back here, so guarding_ cuts that
        // second round short. ApplyUnbuiltCommands sets the same flag while it does its own pass
        // over all items.
        if (guarding_ || !ch.control) return;
        if (ch.prop == ui::Prop::Enabled && ch.control->Kind() == ui::ControlKind::Menu) {
            auto* m = static_cast<ui::Menu*>(ch.control);
            // Only an item that has just become enabled matters. Disabling one needs no answer,
            // and a parent menu counts as built as long as one command somewhere under it can run.
            if (m->Enabled() && !m->IsSeparator() && !CommandBuilt(*m)) {
                guarding_ = true;
                m->Enabled(false);
                guarding_ = false;
            }
        } else if (ch.control == &tbMedicare) {
            // The change names the toolbar and not the button, so every button is looked at again,
            // whichever property changed.
            guarding_ = true;
            for (int i = 1; i <= tbMedicare.Count(); ++i)
                if (tbMedicare.Buttons(i).Enabled() && !ButtonBuilt(i)) tbMedicare.Buttons(i).Enabled(false);
            guarding_ = false;
        }
    });
}

void frmMedicare::DefineMenus() {
    struct Item {
        ui::Menu& m;
        const char* caption;
        const char* shortcut;
    };
    const Item items[] = {
        {mnuDataEntry, "Data Entr&y", ""},
        {mnuCF4Entry, "CF4 Entry", ""},
        {mnuViewResults, "View E&xam Results", ""},
        {mnuDirect, "&Direct Filing", "^N"},
        {mnuSepEntry1, "-", ""},
        {mnuMedicareDataEntry, "&Medicare Data Entry", ""},
        {mnuAutomaticComputation, "&Automatic Computation", ""},
        {mnuFeeAdjustment, "Medicare &Fee Adjustment", ""},
        {mnuMaternityEntry, "Maternity Data Entry", ""},
        {mnuSlashing, "Slashing for Pharmacy", ""},
        {mnuForm1, "Medicare Form 1 Entry", "F1"},
        {mnuF1Cancellation, "Form 1 Cancellation", "F2"},
        {mnuPHICClaimReceived, "PHIC Received Date of Claims", ""},
        {mnuPHICReceived, "Individual Tagging", ""},
        {mnuPHICBatchReceived, "By Batch", ""},
        {mnuRTHClaims, "Returned to Hospital Claims", ""},
        {mnuPurging, "P&urging", ""},
        {mnuDeleteMember, "Delete Member", ""},
        {mnuDeleteEmployer, "Delete Employer", ""},
        {mnuPettyCashVoucher, "Over Payment Entry", ""},
        {mnuSepEntry2, "-", ""},
        {mnuBatchPayment, "&Batch Payment Entry", "F4"},
        {mnuPaymentEntry, "&Payment Entry", ""},
        {mnuReprinting, "Reprinting Part 3 and 4", ""},
        {mnuBatchPrinting, "Computed Claims Only", ""},
        {mnuReprintP34, "With Form 2", ""},
        {mnuTransmittedClaims, "View Transmitted Claims", ""},
        {mnuPreviousMemberAvailment, "View Previous Member Availment", ""},
        {mnuPreviousPatientAvailment, "View Previous Patient Availment", ""},
        {mnuSepEntry3, "-", ""},
        {mnuReason, "&Reason for Underpayment", ""},
        {mnuClaimsStatus, "Patient Claims Status", ""},
        {mnuBatchUpdate, "&Batch Update Claims for Denial", ""},
        {mnuSepEntry4, "-", ""},
        {mnuExit, "E&xit", ""},
        {mnuReports, "&Reports", ""},
        {mnuReceivable, "Medicare Receivable", ""},
        {mnuNoTransmittal, "Medicare Patients With No Transmittal", ""},
        {mnuTransmitalRefiled, "Medicare Patient Transmittal Refiled", ""},
        {mnuListForm1Entry, "Medicare List of Form1 entry", ""},
        {mnuActivities, "Summary of Activities", ""},
        {mnuDirectFiling, "Direct Filing Report", ""},
        {mnuPhicOutStanding, "PHIC OutStanding Balance", ""},
        {mnuPHICReport, "PHIC Accounts Report", ""},
        {mnuSOA, "&Statement of Accounts", ""},
        {mnuSOAComplete, "SOA Complete", ""},
        {mnu_SOACompleteVer1, "Version 1", ""},
        {mnu_SOACompleteVer2, "Version 2 (Split Caserate)", ""},
        {mnuPHIC, "PHIC Summary", ""},
        {mnuPHICSummaryVer1, "Version 1", ""},
        {mnuPHICSummaryVer2, "Version 2 (Split Caserate)", ""},
        {mnuSOAMaternity, "Maternity SOA", ""},
        {mnuSepReports1, "-", ""},
        {mnu_CF1, "&Claim Form I", ""},
        {mnu_CF1_Template, "Template", ""},
        {mnu_CF1_Complete, "Complete", ""},
        {mnuForm3, "&Form III and IV", ""},
        {mnuOldFormat, "&Old Format", ""},
        {mnuNewFormat, "&New Format", ""},
        {mnuACRFormat, "&ACR Format", ""},
        {mnuSepReports2, "-", ""},
        {mnuMedicareClaim, "Medicare &Claim (Form II)", ""},
        {mnuPPFNew, "&Pre-printed Format (New)", ""},
        {mnuSFNew, "&Standard Format (New)", ""},
        {mnuMaternity, "&Maternity Care Package", ""},
        {mnuPPFormOld, "&Pre-printed Format (Old)", ""},
        {mnuStandardForm2, "&Standard Format (Old)", ""},
        {mnuPart4and5, "Part &4 and 5", ""},
        {mnuPart5, "&Part V", ""},
        {mnuPartVStandard, "Standard Format", ""},
        {mnuPartVBlank, "Blank Form", ""},
        {mnuTransmittalReport, "&Transmittal Report", ""},
        {mnuTBDotsTransmittalReport, "TB-DOTS Transmittal Report", ""},
        {mnuMMHR, "Mandatory Monthly  Report Hospital", ""},
        {mnuCF3, "Claim Form 3", ""},
        {mnuClaimForm3, "Claim Form 3 (Patient's Clinical Record)", ""},
        {mnuCF3MCP, "Maternity Care Package", ""},
        {mnuCF3NonMCP, "Non-Maternity Care Package", ""},
        {mnuClaimForm3_Rev2013, "Claim Form 3 - Rev 2013", ""},
        {mnuClaimForm3_NewPCR, "Prt I. Patient's Clinical Record", ""},
        {mnuClaimForm3_NewMCP, "Prt II. Maternity Care Package", ""},
        {mnuSepReports3, "-", ""},
        {mnuPatientLedger, "Patient Ledger", ""},
        {mnuHemoLedger, "Hemodialysis Ledger", ""},
        {mnuChemoLedger, "Chemotherapy Ledger", ""},
        {mnuRadioLedger, "Radiotherapy Ledger", ""},
        {mnuCSF, "Claim Signature Form", ""},
        {mnu_CSFBlank, "Template", ""},
        {mnuCSF_Complete, "Complete", ""},
        {mnuCSF_4, "Part IV and V", ""},
        {mnu_CSFPrePrinted, "Pre-printed", ""},
        {mnu_CSFComplete_Preprinted, "Complete", ""},
        {mnu_CSFPrt1235, "Part I,II, III and V", ""},
        {mnu_CSFCaseCode, "Part V ICD/RVS", ""},
        {mnuCF4, "Claim Form 4", ""},
        {mnuCF4Page1, "CF4 Page 1", ""},
        {mnuCF4Page2, "CF4 Page 2", ""},
        {mnu_CourseWard, "IV. Course In The Ward", ""},
        {mnu_DrugsMeds, "V. Drugs and Medicines", ""},
        {mnuList, "Li&st", ""},
        {mnuRefresh, "&Refresh", ""},
        {mnuAutoSearch, "&Auto Search", ""},
        {mnuLock, "&Lock", "^L"},
        {mnuOptions, "Op&tions", ""},
        {mnuBuildFilesClassification, "&Build Files Classification", ""},
        {mnuBuildFileLogs, "Build File Logs", ""},
        {mnuBuildCaseRates, "Build File Case &Rates", ""},
        {mnuBF_PHICAccreOfDr, "Build File PHIC Accreditation of Doctor", ""},
        {mnuCompenseMed, "Compensable Medicine", ""},
        {mnuHospitalInfo, "&Hospital Information", ""},
        {mnuSignatories, "&Signatories", ""},
        {mnuRecompute, "Recompute Patient", ""},
        {mnuSepOptions1, "-", ""},
        {mnuPrinterSetup, "&Printer Setup", ""},
        {mnuUserSetting, "&User Setting", ""},
        {mnuReportAndLogBooks, "&Reports And Logbooks", ""},
    };
    // The captions and keys come from the table above; an empty shortcut text leaves the item
    // without a key. The table says nothing of which menu an item sits in, so its order is for
    // reading and does not place the items.
    for (const Item& it : items) {
        it.m.Caption(it.caption);
        if (*it.shortcut) it.m.Shortcut(it.shortcut);
    }
    // Design states.
    mnuPHICReceived.Enabled(false);
    mnuSOAMaternity.Visible(false);
    mnuViewResults.Visible(false);
}

void frmMedicare::DefineToolbar() {
    // Pictures: one per button, from the pictures the program carries.
    const char* pictures[] = {"mc.manualposting", "mc.dataentry", "mc.autocompute",
                              "mc.feeupdate",     "mc.payment",   "mc.soa",
                              "mc.form34",        "mc.form2",     "mc.transmittal"};
    // Both lists get the same pictures in the same order, because a button has one picture number
    // that must fit the normal and the disabled list alike.
    for (ui::ImageList* list : {&ilsMedicare, &ilsDisabled}) {
        list->ImageWidth(35);
        list->ImageHeight(35);
        for (const char* p : pictures)
            list->Add(ui::LoadPicture(p), p);
    }
    tbMedicare.Images(&ilsMedicare);
    tbMedicare.DisabledImages(&ilsDisabled);
    // The last number is the picture's place in the pictures array counted from 1, not the
    // button's place on the bar: AutoCompute is the fourth button but takes picture 3, since the
    // separator before it has none and passes 0.
    tbMedicare.AddButton("ManualPosting", "Manual Posting", 1);
    tbMedicare.AddButton("", "", 0, ui::tbrSeparator);
    tbMedicare.AddButton("DataEntry", "Data Entry", 2);
    tbMedicare.AddButton("AutoCompute", "Automatic Computation", 3);
    tbMedicare.AddButton("FeeUpdate", "Medicare Fee Update", 4);
    tbMedicare.AddButton("", "", 0, ui::tbrSeparator);
    tbMedicare.AddButton("PaymentEntry", "Payment Entry", 5);
    tbMedicare.AddButton("", "", 0, ui::tbrSeparator);
    tbMedicare.AddButton("SOA", "Statement of Accounts", 6);
    tbMedicare.AddButton("Form34", "Form III and IV", 7);
    tbMedicare.AddButton("Form2", "Medicare Claim ( Form II )", 8);
    tbMedicare.AddButton("Transmittal", "Transmittal Report", 9);

    // Claim notifications: the nearly-elapsed button shows a still picture until its check runs; the
    // returned-claims button is hidden until a returned claim is found.
    for (int i = 0; i < 16; ++i)
        imgNotification.Add(ui::LoadPicture("mc.notification"));
    for (int i = 0; i < 3; ++i)
        ImgListRTH.Add(ui::LoadPicture("mc.rth"));
    btnNotification.Picture(ui::LoadPicture("mc.notification"));
    btnNotification.ToolTipText("Nearly Elapsed Claims");
    // Right of the treatment tags, clear of them: a click on either button reaches the button.
    btnNotification.Move(13440, 0, 480, 420);
    btnRTH.Picture(ui::LoadPicture("mc.rth"));
    btnRTH.ToolTipText("List of RTH");
    btnRTH.Move(13980, 0, 480, 420);
    btnRTH.Visible(false);
    timerImg.Interval(500);
    // The three timers are set up switched off, so that no tick arrives while the window is still
    // being built; their handlers are attached later, in DefineCommands.
    timerImg.Enabled(false);
    TimerImg2.Interval(500);
    TimerImg2.Enabled(false);
    TimerRTH.Interval(55000);
    TimerRTH.Enabled(false);
}

// Enters a command in commands_, the table that the enabling rules and the toolbar read. Button 0
// means that no toolbar button shares the command, and empty targets mean that it needs no window
// of the catalogue. An item defined without run, such as mnuViewResults, gets no click handler and
// is held disabled, because CommandBuilt asks for one.
void frmMedicare::Define(ui::Menu& item, int button, std::vector<std::string> targets,
                         std::function<void()> run) {
    if (run) item.Click = run;
    commands_.push_back({&item, button, std::move(targets), std::move(run)});
}

// Fills commands_ once, from the constructor. CommandOf and CommandOfButton hand out pointers into
// this table, so nothing may be added to it while such a pointer is in use. A button number may
// stand in one row only, as the search stops at the first match.
void frmMedicare::DefineCommands() {
    // The name and the properties are captured by value: the returned function runs at a click,
    // long after this method and its arguments are gone.
    auto open = [this](std::string name, std::vector<std::pair<std::string, rt::Value>> props = {}) {
        return [this, name, props] { OpenWindow(name, props); };
    };
    // The same for the reports that share frmReportOthers and differ in their report type and
    // caption.
    auto others = [this](int type, std::string caption) {
        return [this, type, caption] { OpenReportOthers(type, caption); };
    };
    std::vector<std::string> entry(std::begin(kEntryWindows), std::end(kEntryWindows));
    std::vector<std::string> computation(std::begin(kComputationWindows), std::end(kComputationWindows));

    // Data Entry.
    Define(mnuCF4Entry, 0, {}, [this] { mnuCF4Entry_Click(); });
    Define(mnuViewResults, 0, {});
    Define(mnuDirect, 0, {"frmEntryACR"}, [this] { mnuDirect_Click(); });
    Define(mnuMedicareDataEntry, tbDataEntry, entry, [this] { mnuMedicareDataEntry_Click(); });
    Define(mnuAutomaticComputation, tbAutoCompute, computation, [this] { mnuAutomaticComputation_Click(); });
    Define(mnuFeeAdjustment, 0, {});
    Define(mnuMaternityEntry, 0, {"frmMaternity"}, [this] { mnuMaternityEntry_Click(); });
    Define(mnuSlashing, 0, {"frmSlashingInfo"}, [this] { mnuSlashing_Click(); });
    Define(mnuForm1, 0, {"frmForm1Entry"}, [this] { mnuForm1_Click(); });
    Define(mnuF1Cancellation, 0, {"frmCancellation"}, open("frmCancellation"));
    Define(mnuPHICReceived, 0, {"frmPHICReceived"}, [this] { mnuPHICReceived_Click(); });
    Define(mnuPHICBatchReceived, 0, {"frmViewTransmittal"},
           open("frmViewTransmittal", {{"ViewType", "Tagging"}}));
    Define(mnuRTHClaims, 0, {"frmDeferredClaims"}, [this] { mnuRTHClaims_Click(); });
    Define(mnuPurging, 0, {"frmPurging"}, open("frmPurging"));
    // Both delete items open the same window, and DeleteType tells it which of the two was chosen:
    // true for members, false for employers.
    Define(mnuDeleteMember, 0, {"frmDeleteMember"}, open("frmDeleteMember", {{"DeleteType", true}}));
    Define(mnuDeleteEmployer, 0, {"frmDeleteMember"}, open("frmDeleteMember", {{"DeleteType", false}}));
    Define(mnuPettyCashVoucher, 0, {"frmPettyCash"}, open("frmPettyCash"));
    Define(mnuBatchPayment, 0, {"frmPaymentBatchEntry"}, open("frmPaymentBatchEntry"));
    Define(mnuPaymentEntry, tbPaymentEntry, {"frmPaymentList"}, [this] { mnuPaymentEntry_Click(); });
    Define(mnuBatchPrinting, 0, {"frmContinuousPrint"}, open("frmContinuousPrint"));
    Define(mnuReprintP34, 0, {"frmFiledClaimsPrint"}, open("frmFiledClaimsPrint"));
    Define(mnuTransmittedClaims, 0, {"frmViewTransmittal"},
           open("frmViewTransmittal", {{"ViewType", "View"}}));
    Define(mnuPreviousMemberAvailment, 0, {"frmMemberAccount"}, open("frmMemberAccount"));
    Define(mnuPreviousPatientAvailment, 0, {"frmPatientAccount"}, open("frmPatientAccount"));
    Define(mnuReason, 0, {"frmReason"}, [this] { mnuReason_Click(false); });
    Define(mnuClaimsStatus, 0, {"frmClaimsStatus"}, [this] { mnuReason_Click(true); });
    Define(mnuBatchUpdate, 0, {"frmBatchUpdateDeniedClaims"}, open("frmBatchUpdateDeniedClaims"));
    Define(mnuExit, 0, {}, [this] { Close(); });

    // Reports.
    Define(mnuReceivable, 0, {"frmReport"}, open("frmReport", {{"DescriptionType", 149}, {"ReportType", 9}}));
    Define(mnuNoTransmittal, 0, {"frmReportOthers"}, others(52, "No Transmittal Patient"));
    Define(mnuTransmitalRefiled, 0, {"frmReportOthers"}, others(56, "No Transmittal Patient"));
    Define(mnuListForm1Entry, 0, {"frmReportOthers"}, others(53, "List of Form1 Entry"));
    Define(mnuActivities, 0, {"frmReportOthers"}, others(54, "Summary of Activities"));
    Define(mnuDirectFiling, 0, {"frmReportOthers"}, others(59, "DIRECT FILING REPORT"));
    // The hemodialysis ledger of the selected admission (no row, no ledger).
    Define(mnuHemoLedger, 0, {"frmReportOthers"}, [this] {
        // AdmissionFor gives the admission number and the patient's name; an empty number ends the
        // command before a window is opened.
        const auto [idNum, name] = AdmissionFor();
        if (idNum.empty()) return;
        OpenWindow("frmReportOthers", {{"ReportType", 29}, {"IdNum", idNum}, {"strtype", 1}});
    });
    Define(mnuPhicOutStanding, 0, {"frmReportOthers"}, others(55, "PHIC OUTSTANDING BALANCE"));
    Define(mnuPHICReport, 0, {"frmReportOthers"}, others(57, "PHIC ACCOUNTS REPORT"));
    // The maternity statement is the complete one (version 1).
    Define(mnu_SOACompleteVer1, 0, {"frmView"}, [this] { StatementOfAccount_Click(1, true); });
    Define(mnu_SOACompleteVer2, 0, {"frmView"}, [this] { StatementOfAccount_Click(4, true); });
    Define(mnuPHICSummaryVer1, 0, {"frmView"}, [this] { StatementOfAccount_Click(2, false); });
    Define(mnuPHICSummaryVer2, 0, {"frmView"}, [this] { StatementOfAccount_Click(5, false); });
    Define(mnuSOAMaternity, 0, {"frmView"}, [this] { StatementOfAccount_Click(1, true); });
    Define(mnuPart4and5, 0, {"frmView"}, [this] { mnuPart4and5_Click(); });
    Define(mnuPartVStandard, 0, {"frmView"}, [this] { mnuPartVStandard_Click(); });
    Define(mnuPartVBlank, 0, {"frmView"}, [this] { mnuPartVBlank_Click(); });
    Define(mnuChemoLedger, 0, {"frmView"}, [this] { TreatmentLedger_Click(3); });
    Define(mnuRadioLedger, 0, {"frmView"}, [this] { TreatmentLedger_Click(2); });
    DefinePrintCommands();
    Define(mnuNewFormat, tbForm34, {"frmView"}, [this] { mnuNewFormat_Click(); });
    // The claim signature form: the signatory window prints it for the selected admission.
    for (auto [item, type] : {std::pair{&mnu_CSFBlank, 1}, std::pair{&mnuCSF_Complete, 2}, std::pair{&mnu_CSFPrt1235, 3},
                              std::pair{&mnu_CSFCaseCode, 4}, std::pair{&mnu_CSFComplete_Preprinted, 5}})
        Define(*item, 0, {"frmLoadSignatory"}, [this, item = item, type = type] {
            // The Posted list hands over no admission: only the template is printed without a claim; a
            // filled form says where its claim is chosen (of no admission it would be blank but for its
            // defaults).
            const auto [idNum, patientName] =
                type != 1            ? AdmissionFor(*item, kListsBeforePosting, "Claim Signature Form")
                : ssTabMed.Tab() == 4 ? std::pair<std::string, std::string>()
                                      : SelectedAdmission();
            // Type 1, the template, goes on with an empty number. For the other types an empty
            // number means that AdmissionFor found no claim to fill the form with.
            if (type != 1 && idNum.empty()) return;
            OpenWindow("frmLoadSignatory",
                       {{"TempPatientName", patientName}, {"TempIDNum", idNum}, {"UserID", std::string()}, {"ReportType", type}});
        });
    // Claim Form 2 of the Posted list's claim.
    Define(mnuPPFNew, tbForm2, {"frmViewForm2"}, [this] { mnuPPFNew_Click(); });
    Define(mnuSFNew, 0, {"frmViewForm2"}, [this] { mnuSFNew_Click(); });
    Define(mnuMaternity, 0, {"frmViewForm2"}, [this] { mnuMaternity_Click(); });
    Define(mnuPPFormOld, 0, {"frmViewForm2"}, [this] { mnuPPFormOld_Click(); });
    Define(mnuStandardForm2, 0, {"frmViewForm2"}, [this] { mnuStandardForm2_Click(); });
    Define(mnuCF3MCP, 0, {"frmClaimForm3"}, [this] { mnuClaimForm3_Click(mnuCF3MCP, 3); });
    Define(mnuCF3NonMCP, 0, {"frmClaimForm3"}, [this] { mnuClaimForm3_Click(mnuCF3NonMCP, 4); });
    Define(mnuTransmittalReport, tbTransmittal, {"frmTransmittalReport"}, open("frmTransmittalReport"));
    Define(mnuTBDotsTransmittalReport, 0, {"frmTransmittalTBDots"}, open("frmTransmittalTBDots"));
    Define(mnuMMHR, 0, {"frmMandatory"}, open("frmMandatory"));

    // List.
    Define(mnuRefresh, 0, {}, [this] { mnuRefresh_Click(); });
    Define(mnuAutoSearch, 0, {}, [this] { mnuAutoSearch_Click(); });
    Define(mnuLock, 0, {}, [this] { mnuLock_Click(); });

    // Options.
    Define(mnuBuildFilesClassification, 0, {"frmBuildFilesNew", "frmBuildFiles"},
           [this] { OpenWindow(app::Shared().isAllowBuildFileNew ? "frmBuildFilesNew" : "frmBuildFiles"); });
    Define(mnuBuildFileLogs, 0, {"frmBuildFileLogs"}, open("frmBuildFileLogs"));
    Define(mnuBuildCaseRates, 0, {"frmBuildCaseRate"}, open("frmBuildCaseRate"));
    Define(mnuBF_PHICAccreOfDr, 0, {"frmBuildFilePHICDoc"}, open("frmBuildFilePHICDoc"));
    Define(mnuCompenseMed, 0, {"frmVwCompenseMed"}, open("frmVwCompenseMed"));
    Define(mnuHospitalInfo, 0, {"frmHospInfo"}, open("frmHospInfo"));
    Define(mnuSignatories, 0, {"frmSignatory"}, open("frmSignatory"));
    Define(mnuRecompute, 0, {"frmRecompute"}, open("frmRecompute"));
    Define(mnuPrinterSetup, 0, {}, [this] { mnuPrinterSetup_Click(); });
    Define(mnuUserSetting, 0, {"frmUserSetting"}, [this] { mnuUserSetting_Click(); });
    Define(mnuReportAndLogBooks, 0, {"frmReportList"}, open("frmReportList"));

    // The toolbar's statement-of-accounts button runs the statement printing, not a menu item.
    commands_.push_back({nullptr, tbSOA, {"frmView"}, [this] { PrintStatementOfAccount(); }});
    // A row with neither item nor function makes ButtonBuilt answer false for the fee button.
    // Without this row it would be taken for a button that has no command, like Manual Posting,
    // and would be left as it is.
    commands_.push_back({nullptr, tbFeeUpdate, {}, {}});

    btnNotification.Click = [this] {
        if (!WindowCatalogue::IsRegistered("frmNearlyElapsedClaims")) return;
        WindowCatalogue::ShowModal("frmNearlyElapsedClaims");
        // ShowModal returns when the window has closed, so this check already sees what the clerk
        // did there.
        CheckNearlyElapsedClaims();
    };
    timerImg.Tick = [this] { timerImg_Timer(); };
    TimerRTH.Tick = [this] { TimerRTH_Timer(); };
    TimerImg2.Tick = [this] { TimerImg2_Timer(); };
    btnRTH.Click = [this] {
        if (WindowCatalogue::IsRegistered("frmRTHList")) WindowCatalogue::ShowModal("frmRTHList");
    };
}

// Null for an item that was never given to Define, such as a menu that only holds other items.
const frmMedicare::Command* frmMedicare::CommandOf(const ui::Menu& item) const {
    for (const Command& c : commands_)
        if (c.item == &item) return &c;
    return nullptr;
}

// To be asked with a toolbar position, counted from 1. The value 0 marks the rows without a
// button, so asking for it would return the first of those. Null comes back for separators and for
// Manual Posting.
const frmMedicare::Command* frmMedicare::CommandOfButton(int button) const {
    for (const Command& c : commands_)
        if (c.button == button) return &c;
    return nullptr;
}

// Answers by going down the menu tree. A menu with real children is built when at least one
// command below it is, and a row of its own in commands_ is then not looked at. An item without
// children needs a function to run and, if it names target windows, at least one registered: with
// frmEntry alone out of the four entry windows, Medicare Data Entry counts as built.
bool frmMedicare::CommandBuilt(const ui::Menu& item) const {
    std::vector<ui::Menu*> children = item.Items();
    bool submenu = false;
    for (ui::Menu* child : children) {
        if (child->IsSeparator()) continue;
        submenu = true;
        if (CommandBuilt(*child)) return true;
    }
    // Reached with children when none of them can run, so the whole submenu is off. A menu holding
    // nothing but separators goes on and is judged as a single item.
    if (submenu) return false;
    const Command* c = CommandOf(item);
    if (!c || !c->run) return false;
    return c->targets.empty() || WindowCatalogue::AnyRegistered(c->targets);
}

// A button that shares a menu item's command follows that item. One with a row but no item, like
// the statement-of-accounts button, is judged by its own function and targets.
bool frmMedicare::ButtonBuilt(int button) const {
    const Command* c = CommandOfButton(button);
    if (!c) return true; // "Manual Posting": no command, left as designed
    if (c->item) return CommandBuilt(*c->item);
    return c->run && (c->targets.empty() || WindowCatalogue::AnyRegistered(c->targets));
}

// Takes away what cannot run and gives nothing back: it switches items and buttons off and never
// on. It therefore has to come after any code that enables by tab or right, and may be run as
// often as needed. The flag keeps the observer from repeating the work for each change made here.
void frmMedicare::ApplyUnbuiltCommands() {
    guarding_ = true;
    std::function<void(ui::Menu&)> walk = [&](ui::Menu& m) {
        if (m.IsSeparator()) return;
        if (!CommandBuilt(m)) m.Enabled(false);
        // The children are visited even when their parent has just been switched off, so that each
        // carries its own right state if the parent is enabled later.
        for (ui::Menu* child : m.Items())
            walk(*child);
    };
    for (ui::Menu* top : Menus())
        walk(*top);
    for (int i = 1; i <= tbMedicare.Count(); ++i)
        if (!ButtonBuilt(i)) tbMedicare.Buttons(i).Enabled(false);
    // The notification buttons and the credit memo open windows of their own.
    if (!WindowCatalogue::IsRegistered("frmNearlyElapsedClaims")) btnNotification.Visible(false);
    if (!WindowCatalogue::IsRegistered("frmRTHList")) btnRTH.Visible(false);
    if (!WindowCatalogue::IsRegistered("frmView3")) cmdPrintCM.Enabled(false);
    guarding_ = false;
}

// Sets the toolbar and the matching menu items for a tab in three layers. First come the shared
// right flags combined with the tab, then the rights of the menu items behind the buttons, and
// last the commands that cannot run. Each later layer can only switch off, so the order decides
// the result: run the other way round, the first layer would enable again what the others had
// withheld.
void frmMedicare::EnableDisableOptions(int tab) {
    const app::SharedState& s = app::Shared();
    const bool computed = tab == 3, posted = tab == 4;
    // With the data entry right, tab 3 or 4 gives true and tab 0 gives false; without the right it
    // is false on every tab.
    const bool dataEntry = (computed || posted) && s.RightDataEntry;
    const bool autoCompute = !posted && s.RightAutoCompute;
    const bool payment = posted && s.RightPaymentEntry;
    const bool soa = !posted && s.RightSOAComplete;
    const bool form34Button = !posted && s.RightForm34;
    const bool form34Menu = posted || s.RightForm34;
    // The toolbar button prints exactly what the menu's Claim Form 2 commands print: the same right.
    const bool form2Button = posted && s.RightForm2;
    const bool form2Menu = posted && s.RightForm2;
    const bool transmittal = s.RightTransmittalReport;

    tbMedicare.Buttons(tbDataEntry).Enabled(dataEntry);
    tbMedicare.Buttons(tbAutoCompute).Enabled(autoCompute);
    // Off on every tab, whatever the rights, as no command stands behind this button.
    tbMedicare.Buttons(tbFeeUpdate).Enabled(false);
    tbMedicare.Buttons(tbPaymentEntry).Enabled(payment);
    tbMedicare.Buttons(tbSOA).Enabled(soa);
    tbMedicare.Buttons(tbForm34).Enabled(form34Button);
    tbMedicare.Buttons(tbForm2).Enabled(form2Button);
    tbMedicare.Buttons(tbTransmittal).Enabled(transmittal);

    mnuMedicareDataEntry.Enabled(dataEntry);
    mnuAutomaticComputation.Enabled(autoCompute);
    mnuPaymentEntry.Enabled(payment);
    mnuSOAComplete.Enabled(soa);
    mnuForm3.Enabled(form34Menu);
    mnuMedicareClaim.Enabled(form2Menu);
    mnuTransmittalReport.Enabled(transmittal);
    // The flags used above do not know about a withheld parent menu. Allows walks from the
    // button's item up through its parents, and one refusal switches the button off. Rows without
    // an item, such as the statement-of-accounts one, are passed over and keep the state the flag
    // gave them.
    for (int i = 1; i <= tbMedicare.Count(); ++i) {
        const Command* c = CommandOfButton(i);
        if (c && c->item && !UserSettings().Allows(MenuWindow::Main, c->item->Name()))
            tbMedicare.Buttons(i).Enabled(false);
    }

    ApplyUnbuiltCommands();
}

// Runs after the rights have been loaded, through the AfterRights hook of UserSetting. Loading
// enables items by their rows alone, without regard to the tab; this narrows the result to what
// fits the list now shown. A right of False cannot be overturned by a tab here for the three items
// below.
void frmMedicare::ApplyTabRules() {
    const int tab = ssTabMed.Tab();
    EnableDisableOptions(tab);
    const auto& s = app::Shared();
    // Both the reasons and the received tagging need tab 4 and their own right, while Form 1 entry
    // in the line after them depends on its right alone.
    mnuReason.Enabled(tab == 4 && s.RightReason);
    mnuPHICReceived.Enabled(tab == 4 && s.RightTagReceived);
    mnuForm1.Enabled(s.RightForm1Entry);
    // Needed a second time although EnableDisableOptions ends with it, because the three items
    // above have been set since then.
    ApplyUnbuiltCommands();
}

// The number lives in the shared state and the window keeps no copy of its own, so a change made
// elsewhere is seen here at once.
std::string frmMedicare::IdNum() const {
    return app::Shared().CurrentIDNum;
}

void frmMedicare::IdNum(const std::string& v) {
    app::Shared().CurrentIDNum = v;
}

// Without a signed-in user the server name stays empty instead of being read through a null
// pointer. The time shown is the shared ServerDate as it stands at the call; nothing here asks the
// server for a new one.
void frmMedicare::SetStatusSession() {
    app::SharedState& s = app::Shared();
    const std::string server = s.CurrentUser ? s.CurrentUser->ServerName() : std::string();
    sbMedicare.Panels(2).Text(" Server :" + server);
    sbMedicare.Panels(3).Text(" Current User :" + s.CurrentEmployeeName);
    sbMedicare.Panels(4).Text(rt::Format(s.ServerDate, "mm/dd/yyyy hh:mm:ss AM/PM"));
}

void frmMedicare::Form_Load() {
    app::SharedState& s = app::Shared();
    SkipSearchFocus = true;
    // Comes before SetStatusSession, which shows CurrentEmployeeName in the status bar.
    if (s.CurrentUser) app::GetEmployeeName(s.CurrentUser->EmployeeCode());
    SetStatusSession();
    if (ui::HasDesktop()) ui::desktop().AttachStatusBar(&sbMedicare);

    EnableDisableOptions(ssTabMed.Tab());

    // Member types of the Posted list, "ALL" first.
    cmbType.Clear();
    cmbType.AddItem("ALL");
    if (s.MedicareTypeList) {
        const suite::MemberTypeList& types = s.MedicareTypeList->MemberTypes();
        // The type collection counts from 1, while the combo box counts from 0, where "ALL"
        // already sits; the first type therefore lands at index 1.
        for (int i = 1; i <= types.Count(); ++i)
            cmbType.AddItem(types.Item(i).TypeName);
        if (types.Count() > 0) cmbType.Text(types.Item(1).TypeName);
    }
    // Has the last word over the text set just before, so the box opens on "ALL", whether or not
    // there are member types.
    cmbType.ListIndex(0);

    if (!app::profile::TagsPharmacyCharges()) mnuSlashing.Visible(false);
    // Only the frame of the tab in front is enabled, so that the controls on the four hidden pages
    // cannot take the focus or a key.
    for (int i = 0; i <= 4; ++i)
        frmMain(i).Enabled(i == ssTabMed.Tab());
    mnuReason.Enabled(false);
    FirstActivation = true;
    Caption(Caption() + " v." + app::ProgramVersion());
    if (!app::profile::PrintsCreditMemos()) cmdPrintCM.Visible(false);
    ApplyUnbuiltCommands();
    StartNotifications();
}

// Fills the lists at the first activation after loading and does nothing at later ones, such as
// the return from a window opened by a command.
void frmMedicare::Form_Activate() {
    if (!FirstActivation) return;
    Refresh();
    // Cleared after Refresh has returned: if loading the list throws, the flag is still set and
    // the next activation tries again.
    FirstActivation = false;
}

// Asks once, then closes everything from inside the question. CloseAllForm ends by unloading this
// same window, which brings control back here a second time; closing_ is set by then, so that
// round passes without asking. Cancel set to 1 keeps the window open, either on the answer No or
// because another window refused to close.
void frmMedicare::Form_QueryUnload(int& Cancel, int UnloadMode) {
    if (closing_) return; // confirmed: the windows are being unloaded
    if (ui::MsgBox("Are you sure to close the Medicare program?", ui::vbYesNo | ui::vbQuestion, "MESSAGE") ==
        ui::vbNo) {
        Cancel = 1;
        return;
    }
    closing_ = true;
    if (WindowCatalogue::IsRegistered("frmReportList")) WindowCatalogue::Window("frmReportList").Unload();
    if (ui::Forms::IsLoaded<app::frmSplash>()) ui::Forms::Get<app::frmSplash>().Unload();
    // A window that keeps itself open (its clerk answered No to its own question) stops the closing: the
    // program stays signed in and the clerk is back in that window, so what was kept can still be saved.
    if (!CloseAllForm()) {
        // Put back so that the next attempt to close asks its question again instead of passing
        // straight through.
        closing_ = false;
        Cancel = 1;
    }
}

// True when every window has closed, this one last. Windows closed before the one that refused
// stay closed; they are not opened again.
bool frmMedicare::CloseAllForm() {
    // The other windows first: their own unloading may still need the connection this window closes. The
    // first that refuses ends it, before anything this window holds is released.
    for (ui::Form* f : ui::Forms::Loaded()) {
        // Unload answers whether the window went, so the loop goes on past this window itself and
        // past each one that has closed. What gets beyond this line is a window that refused.
        if (f == this || f->Unload()) continue;
        if (f->IsLoaded() && f->Visible() && ui::HasDesktop()) ui::desktop().Show(*f);
        return false;
    }
    return Unload();
}

// Releases what the session holds, in an order that matters: the recordsets first, then the
// connections they were read through, and the suite objects last, since PatientObject and
// CurrentUser are still needed to reach those connections.
void frmMedicare::Form_Unload(int& Cancel) {
    app::SharedState& s = app::Shared();
    ListRecordset = db::Recordset();
    // No tab has the number -1, so no list counts as shown once its recordset is gone.
    shownTab_ = -1;
    ConfinementListRecordset = db::Recordset();
    if (s.PatientObject && s.PatientObject->ActiveConnection()) s.PatientObject->CloseConnection();
    if (s.CurrentUser && s.CurrentUser->Connected() && s.CurrentUser->SQLConnection().State() == 1)
        s.CurrentUser->SQLConnection().Close();
    s.ReleaseSuiteObjects();
    // Detached only while the desktop still shows this window's bar; a bar that another window has
    // attached since then is left alone.
    if (ui::HasDesktop() && ui::desktop().AttachedStatusBar() == &sbMedicare)
        ui::desktop().AttachStatusBar(nullptr);
    closing_ = false;
}

// Fits the tab control to the window, then the frames to the tab, then the lists to the frames.
// Each level is measured from the one outside it, so the steps must keep this order.
void frmMedicare::Form_Resize() {
    // Each step on its own: a size that cannot be set (the window minimized) skips to the next one.
    auto step = [](auto&& f) {
        try {
            f();
        } catch (const std::exception&) {
        }
    };
    const int W = Width(), H = Height();
    step([&] { ssTabMed.Width(W - 200); });
    step([&] { ssTabMed.Height(H - ssTabMed.Top() - 1200); });
    // Read back from the tab control and not worked out from W, so the frames fit the size it
    // really has when a step above was refused. A window 20100 wide gives a tab of 19900, frames
    // of 19750, list frames of 19660 and grids of 19350.
    const int Wf = ssTabMed.Width() - 150;
    const int Hf = ssTabMed.Height() - 540;
    for (int i = 0; i <= 4; ++i) {
        step([&] {
            frmMain(i).BorderStyle(0);
            frmMain(i).Width(Wf);
        });
        step([&] { frmMain(i).Height(Hf); });
        step([&] { fraList(i).Width(Wf - 90); });
        if (i == 2) {
            // Page 2 stacks two lists. For a page height of 7700, half is 3500 and the lower frame
            // starts at 3500 + 795 = 4295 with a height of 3400, so it ends at 7695, just inside
            // the page. Each grid gets (7700 - 1200) / 2.15, cut to 3023. Changing one of these
            // numbers means checking the sum again.
            const int half = (Hf - 700) / 2;
            const int grid = static_cast<int>((Hf - 1200) / 2.15);
            step([&] { fraList(2).Height(half); });
            // The lower list ends inside its tab page, its bottom border seen.
            step([&] { fraList(5).Height(half - 100); });
            step([&] { fraList(5).Top(half + 795); });
            step([&] { flexMSHList(2).Height(grid); });
            step([&] { flexMSHSubList.Height(grid); });
        } else {
            // A page with one list gives it nearly the full height: a page of 7700 has a frame of
            // 7000 and a grid of 6500, the difference leaving room inside the frame.
            step([&] { fraList(i).Height(Hf - 700); });
            step([&] { flexMSHList(i).Height(Hf - 1200); });
        }
        step([&] { flexMSHList(i).Width(Wf - 400); });
    }
    // After the loop, because these two copy widths that the loop sets, and the loop itself covers
    // the frames and lists 0 to 4 only.
    step([&] { fraList(5).Width(fraList(4).Width()); });
    step([&] { flexMSHSubList.Width(flexMSHList(2).Width()); });
}

// ---- Toolbar and the commands of this window ---------------------------------------------------------

void frmMedicare::tbMedicare_ButtonClick(ui::ToolbarButton& Button) {
    const Command* c = CommandOfButton(Button.Index());
    // A button is its menu item's command: a right withheld from the item, or from a menu above it,
    // closes the button too.
    if (c && c->item && !UserSettings().Allows(MenuWindow::Main, c->item->Name())) return;
    // A button without a command, such as Manual Posting, ends here with nothing done.
    if (c && c->run) c->run();
}

// The common way to a working window. The properties are set before it is shown, in the order
// given, as a modal window returns only when it has closed. A missing window is told to the clerk;
// a property the window does not have raises CatalogueError, which is left to the caller.
void frmMedicare::OpenWindow(const std::string& name, std::vector<std::pair<std::string, rt::Value>> props) {
    if (!WindowCatalogue::IsRegistered(name)) {
        NotAvailable(name);
        return;
    }
    for (auto& [prop, value] : props)
        WindowCatalogue::Let(name, prop, value);
    WindowCatalogue::ShowModal(name);
}

// Follows OpenWindow but cannot use it: the patient-type controls have to be hidden and the
// caption set between handing over the report type and showing the window.
void frmMedicare::OpenReportOthers(int reportType, const std::string& caption) {
    const std::string name = "frmReportOthers";
    if (!WindowCatalogue::IsRegistered(name)) {
        NotAvailable(name);
        return;
    }
    WindowCatalogue::Let(name, "ReportType", reportType);
    ui::Form& f = WindowCatalogue::Window(name);
    // These reports are not split by patient type.
    for (const char* control : {"fraType", "optAll", "optOut", "optOptIn"})
        if (ui::Control* c = f.FindControl(control)) c->Visible(false);
    f.Caption(caption);
    f.Show(ui::vbModal);
}

void frmMedicare::NotAvailable(const std::string& window) {
    ui::MsgBox("The window for this command (" + window +
                   ") is not available in this version of the program.",
               ui::vbOKOnly | ui::vbInformation, "Message");
}

// Shows the stand-by window and waits for it. Someone else may have signed in by the time it
// closes, so everything that depends on the person or the moment is read again: the name, the
// server's date, the build-file settings and, at the end, the rights.
void frmMedicare::mnuLock_Click() {
    // Nothing of the last claim stays drawn behind the stand-by window.
    ui::ReleaseKeptDrawings();
    ui::Forms::Get<app::frmStandBy>().Show(ui::vbModal);
    app::SharedState& s = app::Shared();
    app::GetEmployeeName(s.CurrentUser ? s.CurrentUser->EmployeeCode() : std::string());
    sbMedicare.Panels(3).Text(" Current User :" + s.CurrentEmployeeName);
    app::GetServerDate();
    app::LoadBuildFileSetting();
    // Starts from no rights, so nothing of the previous employee's stays, and finishes by running
    // ApplyTabRules on this window through its AfterRights hook.
    UserSettings().Load_UserSetting();
}

// Two ways to the rights editor, chosen by the hospital profile. Where a password guards it, the
// password window alone decides and the employee's own rights are not asked. Elsewhere the
// signed-in user must pass CheckUserSettings and then hold the right "A"; with nobody signed in
// the answer is a refusal.
void frmMedicare::mnuUserSetting_Click() {
    app::SharedState& s = app::Shared();
    if (app::profile::PasswordGuardsRights()) {
        auto& pw = ui::Forms::Get<app::frmPassword>();
        pw.Show(ui::vbModal);
        // Read after the modal window has closed, when the answer is final.
        if (pw.OKCharge)
            OpenWindow("frmUserSetting");
        else
            ui::MsgBox("Access Denied", ui::vbInformation, "Message");
        return;
    }
    if (!s.CurrentUser || !s.CurrentUser->CheckUserSettings()) {
        ui::MsgBox("Access Denied!", ui::vbExclamation, "Message");
        return;
    }
    if (s.CurrentUser->Have_Rights("A"))
        OpenWindow("frmUserSetting");
    else
        ui::MsgBox("Access Denied!", ui::vbExclamation, "Message");
}

void frmMedicare::mnuPrinterSetup_Click() {
    cdMed.ShowPrinter();
}

void frmMedicare::chkRecent_Click() {
    // A changed tick makes the list on screen out of date, so its search button is offered again.
    cmdSearch(3).Enabled(true);
}

void frmMedicare::cmdPrintCM_Click() {
    ui::ListGrid& g = flexMSHList(3);
    // Stops at a heading row or an empty grid, and at a grid of fewer than two columns, because
    // the admission number is read from column 1 and the mark from the last column.
    if (g.Row() < g.FixedRows() || g.Cols() < 2) return;
    // The last column tells whether the row has a credit memo to print; any text but "True" ends
    // the command without a message.
    if (g.TextMatrix(g.Row(), g.Cols() - 1) != "True") return;
    if (!WindowCatalogue::IsRegistered("frmView3")) {
        NotAvailable("frmView3");
        return;
    }
    WindowCatalogue::Let("frmView3", "WhatReport", 18);
    WindowCatalogue::Let("frmView3", "IdNum", g.TextMatrix(g.Row(), 1));
    WindowCatalogue::ShowModal("frmView3");
}

// ---- Dispatchers ------------------------------------------------------------------------------------

namespace {
// The text of a column of the grid's current row; "" when the grid has no data row or no such column.
std::string CurrentCell(ui::ListGrid& g, int col) {
    if (g.Row() < g.FixedRows() || g.Row() >= g.Rows() || col >= g.Cols()) return {};
    return g.TextMatrix(g.Row(), col);
}

// The admission date of an admission number, nothing when it cannot be found.
std::optional<rt::DateTime> AdmissionDate(const std::string& idNum) {
    auto d = rt::DateTime::ParseText(app::GetAdmissionDate(idNum));
    if (!d) return std::nullopt;
    // The time of day is cut off, so that a comparison with a starting date goes by whole days: an
    // admission late in the evening of the first day still counts as that day.
    return d->DatePart();
}

void DateNotFound(const std::string& idNum) {
    ui::MsgBox("The admission date of " + idNum +
                   " cannot be found, so the window for this claim cannot be chosen. Please check the "
                   "admission record.",
               ui::vbOKOnly | ui::vbExclamation, "Message");
}
} // namespace

// The payments of the Posted list's claim, only while that list is shown (a payment must never go to a
// claim the clerk does not see). A direct filer's claim is paid elsewhere, except where the hospital posts
// its payments here too.
void frmMedicare::mnuPaymentEntry_Click() {
    if (ssTabMed.Tab() != 4) return;
    // Trimmed before the test below, which looks at the last character: a trailing blank would
    // hide the "D" of a direct filer.
    const std::string idNum = rt::Trim(CurrentCell(flexMSHList(4), 4));
    if (rt::Right(idNum, 1) == "D" && !app::profile::PostsDirectFilerPayments()) {
        ui::MsgBox("You can't post payments for direct filers.", ui::vbOKOnly);
        return;
    }
    // An empty number passes the test above, since its last character is not "D", and is caught
    // here with the request to pick a row.
    if (idNum.empty()) {
        AskForARow();
        return;
    }
    OpenWindow("frmPaymentList", {{"IdNum", idNum}});
}

// Opens the entry window that fits the claim's admission date, on the admission number of the
// current row. The tab decides where the number is read, the date decides which form applies, and
// a date that cannot be found stops the command, as a guess could open the wrong form.
void frmMedicare::mnuMedicareDataEntry_Click() {
    const app::SharedState& s = app::Shared();
    const int tab = ssTabMed.Tab();
    const bool allLists = app::profile::EntersClaimsFromAdmissionLists();
    // With entry from the admission lists allowed, every tab but 2 goes on; otherwise only tabs 3
    // and 4 do.
    if (allLists ? tab == 2 : (tab != 3 && tab != 4)) return;

    // The admission number stands in column 4 of lists 0 and 4 and in column 1 of lists 1 and 3.
    const std::string idNum = CurrentCell(flexMSHList(tab), tab == 0 || tab == 4 ? 4 : 1);
    if (idNum.empty()) {
        AskForARow();
        return;
    }

    std::string window;
    // Direct filers on the Posted tab have a window of their own for every date, so this branch
    // goes ahead without looking up the admission.
    if (tab == 4 && allLists && optPT(2).Value()) {
        window = "frmDirect";
    } else {
        std::optional<rt::DateTime> admitted = AdmissionDate(idNum);
        if (!admitted) {
            DateNotFound(idNum);
            return;
        }
        // The later starting date is tested first, since an admission after it would pass the
        // earlier one as well. Both tests include the starting day itself, so the first day
        // already uses the newer form.
        if (*admitted >= s.ACRFormsImplementationDate.DatePart())
            window = "frmEntryACR";
        else if (*admitted >= s.FormsImplementationDate.DatePart())
            window = "frmEntry";
        else
            window = "frmOldEntry";
    }
    // The menu item is enabled as soon as one of the four entry windows is registered, so the one
    // chosen here may still be missing.
    if (!WindowCatalogue::IsRegistered(window)) {
        NotAvailable(window);
        return;
    }
    WindowCatalogue::Let(window, "IdNum", idNum);
    WindowCatalogue::ShowModal(window);
}

// Direct filing: the entry window on the selected admission, whatever its date, or on a new claim when no
// row is selected and always from the Posted list.
void frmMedicare::mnuDirect_Click() {
    std::string idNum;
    switch (ssTabMed.Tab()) {
    case 0:
        idNum = CurrentCell(flexMSHList(0), 4);
        break;
    case 1:
        idNum = CurrentCell(flexMSHList(1), 1);
        break;
    case 2:
        // This tab has two grids. The admission is the row chosen in the lower one, which keeps
        // its number in column 3.
        idNum = CurrentCell(flexMSHSubList, 3);
        break;
    case 3:
        idNum = CurrentCell(flexMSHList(3), 1);
        break;
    default:
        break;
    }
    // The text "NEW" takes the place of a number when none was found. Tab 4 falls into the default
    // case above and so arrives here with an empty number each time.
    WindowCatalogue::Let("frmEntryACR", "IdNum", idNum.empty() ? std::string("NEW") : idNum);
    WindowCatalogue::ShowModal("frmEntryACR");
}

// The maternity care package of the Computed list's claim (column 1) or of the Posted list's (column 4,
// whatever patient type is chosen there); the other lists, or no admission number, open nothing.
void frmMedicare::mnuMaternityEntry_Click() {
    const int tab = ssTabMed.Tab();
    if (tab != 3 && tab != 4) return;
    const std::string idNum = rt::Trim(CurrentCell(flexMSHList(tab), tab == 3 ? 1 : 4));
    if (idNum.empty()) return;
    OpenWindow("frmMaternity", {{"IdNum", idNum}});
}

// The pharmacy's tagging of the selected row's admission; nothing without a selected admission.
void frmMedicare::mnuSlashing_Click() {
    std::string idNum;
    switch (ssTabMed.Tab()) {
    case 0:
    case 4:
        idNum = CurrentCell(flexMSHList(ssTabMed.Tab()), 4);
        break;
    case 1:
    case 3:
        idNum = CurrentCell(flexMSHList(ssTabMed.Tab()), 1);
        break;
    case 2:
        idNum = CurrentCell(flexMSHSubList, 3);
        break;
    default:
        break;
    }
    // Covers a tab outside the cases above as well as a list without a current data row, for which
    // CurrentCell returns an empty text.
    if (idNum.empty()) return;
    OpenWindow("frmSlashingInfo", {{"IdNum", idNum}});
}

// Finds the hospital number of the admission in WorkIdNum, which the caller must have set
// beforehand. The form of the number picks the table: "12345" is numeric and is looked for among
// the in-patients, while a number with a letter such as "12345X" goes to the out-patient table.
// Empty when there is no such admission.
std::string frmMedicare::GetHospNum() {
    const std::string table =
        rt::IsNumeric(WorkIdNum) ? "Patient_data..tbpatient" : "Patient_Data..tboutpatient";
    db::Recordset rs =
        app::Connection().Open("Select hospnum from " + table + " where idnum = " + db::Quote(WorkIdNum));
    if (rs.IsEOF()) return {};
    return rs.Fields("hospnum").Text();
}

// Chooses one of six computation windows from two answers, in-patient or out-patient and the
// period of the admission date, after the limit on confinement days has been checked. Once the
// window has closed, a saved computation takes the claim off the list it came from.
void frmMedicare::mnuAutomaticComputation_Click() {
    const app::SharedState& s = app::Shared();
    const int tab = ssTabMed.Tab();
    if (tab == 4) return;

    std::string idNum;
    bool inPatient = true;
    switch (tab) {
    case 0:
        idNum = CurrentCell(flexMSHList(0), 4);
        break;
    case 1:
        idNum = CurrentCell(flexMSHList(1), 1);
        inPatient = false;
        break;
    case 2:
        idNum = CurrentCell(flexMSHSubList, 3);
        break;
    default:
        idNum = CurrentCell(flexMSHList(3), 1);
        // The row's own admission decides: the patient-type option may have changed since the list was
        // loaded (or the list may hold both kinds).
        inPatient = claims::KindOfAdmission(rt::Trim(idNum)) == claims::AdmissionKind::InPatient;
        break;
    }
    if (idNum.empty()) return;
    // GetHospNum reads WorkIdNum, and tabs 0 and 1 depend on it below because their hospital
    // number is not taken from the grid. It must be set before the day count.
    if (tab == 0 || tab == 1 || (tab == 3 && !inPatient)) WorkIdNum = idNum;

    std::optional<rt::DateTime> admitted = AdmissionDate(idNum);
    if (!admitted) {
        DateNotFound(idNum);
        return;
    }
    // The order matters: the values 0, 1 and 2 are used as places in the two window lists further
    // down, so NewRules picks frmMedComputationNew for an in-patient.
    enum { Older, NewRules, CaseRates } period;
    // Compared by day: 4 April 2009 is still Older, and 5 April 2009 is the first day under
    // NewRules.
    if (*admitted < kNewRulesDate)
        period = Older;
    else if (*admitted < s.ACRFormsImplementationDate.DatePart())
        period = NewRules;
    else
        period = CaseRates;

    // The yearly 45-day limit, at one hospital, before the New-rules and case-rate windows: the days of the
    // admission's own year, as the computation windows count them.
    if (app::profile::LimitsConfinementDays() && period != Older) {
        const std::string countFrom = claims::YearlyConfinementCountStart(admitted);
        std::string hospNum;
        // Tab 2 has the hospital number in column 2 of its upper grid and tab 3 in column 5; the
        // other two tabs have to ask the database.
        if (tab == 2)
            hospNum = CurrentCell(flexMSHList(2), 2);
        else if (tab == 3)
            hospNum = CurrentCell(flexMSHList(3), 5);
        else
            hospNum = GetHospNum();
        // Checked twice with the same number and starting day: the last argument is false for the
        // PhilHealth days and true for the OWWA days. Either count used up stops the command
        // before a window opens.
        if (claims::YearlyConfinementDaysUsedUp(app::GetPatientConfinementCount(hospNum, countFrom, false))) {
            ui::MsgBox("Warning:Patient already consumed the maximum of 45 days in a year for PhilHealth.",
                       ui::vbOKOnly | ui::vbInformation, "Warning");
            return;
        }
        if (claims::YearlyConfinementDaysUsedUp(app::GetPatientConfinementCount(hospNum, countFrom, true))) {
            ui::MsgBox("Warning:Patient already consumed the maximum of 45 days in a year for OWWA.",
                       ui::vbOKOnly | ui::vbInformation, "Warning");
            return;
        }
    }

    // Both lists run in the order of the period values, oldest first. A new period needs an entry
    // in each of them at the same place.
    const char* const inWindows[] = {"frmMedComputation", "frmMedComputationNew", "frmMedComputationACR"};
    const char* const outWindows[] = {"frmMedComputationOP", "frmMedComputationOPNew",
                                      "frmMedComputationOPACR"};
    std::string window;
    // The emergency room tag is looked up only for out-patients, outside the Older period, at
    // hospitals that compute them as in-patients; the cheaper tests stand first, so the lookup is
    // left out otherwise.
    if (inPatient)
        window = inWindows[period];
    else if (period != Older && app::profile::ComputesEROutPatientsAsInPatients() &&
             app::GetERTag(idNum) == "W/ ER")
        window = inWindows[period]; // came through the emergency room: computed as an in-patient
    else
        window = outWindows[period];
    // One registered window out of the six is enough to enable the command, so the one picked has
    // to be tested by itself.
    if (!WindowCatalogue::IsRegistered(window)) {
        NotAvailable(window);
        return;
    }
    WindowCatalogue::Let(window, "IdNum", idNum);
    WindowCatalogue::ShowModal(window);

    // A saved computation takes the row off its list, except on the Computed list for out-patient rows
    // and for in-patient rows of the older schedule.
    const bool keep = tab == 3 && (!inPatient || period == Older);
    // The window is asked after it has closed, when SavedEntry shows how the clerk left it. For a
    // row that stays anyway the property is not read at all.
    if (keep || !WindowCatalogue::Get(window, "SavedEntry").ToBool()) return;
    // On tab 2 the claim came from the lower grid, so its row is taken from there and the upper
    // list stays as it is.
    ui::ListGrid& g = tab == 2 ? flexMSHSubList : flexMSHList(tab);
    // The heading counts as a row: 3 rows mean two claims, and one can be removed. With 2 rows the
    // claim is the last one, and its cells are emptied instead; CurrentCell then returns an empty
    // text, so the commands treat the list as having no selection.
    if (g.Rows() > 2) {
        g.RemoveItem(g.Row());
    } else {
        // The last row leaves its cells empty; the headings stay.
        for (int c = 0; c < g.Cols(); ++c)
            g.TextMatrix(1, c, "");
    }
}

} // namespace shell
