#pragma once
// The main window: menus, toolbar, the five patient lists and the status bar. It stays open from sign-in
// to shut-down; every working window is opened from here for the selected admission.
#include <array>
#include <cstdint>
#include <exception>
#include <functional>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "platform/db/RecordStamp.h"
#include "platform/db/Recordset.h"
#include "platform/runtime/Value.h"
#include "platform/ui/Ui.h"
#include "print/ClaimDoctorPages.h"
#include "print/ClaimForm2Printer.h"
#include "shell/ListMarks.h"

namespace print {
class frmView;
}

namespace shell {

// The tab of the Posted list, the last of the five patient lists.
inline constexpr int kPostedTab = 4;

class frmMedicare : public ui::Form {
public:
    frmMedicare();

    // ==== Menus and toolbar ==============================================================================
    // "Data Entr&y": also the lists' pop-up menu (right mouse button).
    ui::Menu mnuDataEntry{*this, "mnuDataEntry"};
    ui::Menu mnuCF4Entry{mnuDataEntry, "mnuCF4Entry"};
    ui::Menu mnuViewResults{mnuDataEntry, "mnuViewResults"};
    ui::Menu mnuDirect{mnuDataEntry, "mnuDirect"};
    ui::Menu mnuSepEntry1{mnuDataEntry, "mnuSepEntry1"};
    ui::Menu mnuMedicareDataEntry{mnuDataEntry, "mnuMedicareDataEntry"};
    ui::Menu mnuAutomaticComputation{mnuDataEntry, "mnuAutomaticComputation"};
    ui::Menu mnuFeeAdjustment{mnuDataEntry, "mnuFeeAdjustment"};
    ui::Menu mnuMaternityEntry{mnuDataEntry, "mnuMaternityEntry"};
    ui::Menu mnuSlashing{mnuDataEntry, "mnuSlashing"};
    ui::Menu mnuForm1{mnuDataEntry, "mnuForm1"};
    ui::Menu mnuF1Cancellation{mnuDataEntry, "mnuF1Cancellation"};
    ui::Menu mnuPHICClaimReceived{mnuDataEntry, "mnuPHICClaimReceived"};
    ui::Menu mnuPHICReceived{mnuPHICClaimReceived, "mnuPHICReceived"};
    ui::Menu mnuPHICBatchReceived{mnuPHICClaimReceived, "mnuPHICBatchReceived"};
    ui::Menu mnuRTHClaims{mnuDataEntry, "mnuRTHClaims"};
    ui::Menu mnuPurging{mnuDataEntry, "mnuPurging"};
    ui::Menu mnuDeleteMember{mnuDataEntry, "mnuDeleteMember"};
    ui::Menu mnuDeleteEmployer{mnuDataEntry, "mnuDeleteEmployer"};
    ui::Menu mnuPettyCashVoucher{mnuDataEntry, "mnuPettyCashVoucher"};
    ui::Menu mnuSepEntry2{mnuDataEntry, "mnuSepEntry2"};
    ui::Menu mnuBatchPayment{mnuDataEntry, "mnuBatchPayment"};
    ui::Menu mnuPaymentEntry{mnuDataEntry, "mnuPaymentEntry"};
    ui::Menu mnuReprinting{mnuDataEntry, "mnuReprinting"};
    ui::Menu mnuBatchPrinting{mnuReprinting, "mnuBatchPrinting"};
    ui::Menu mnuReprintP34{mnuReprinting, "mnuReprintP34"};
    ui::Menu mnuTransmittedClaims{mnuDataEntry, "mnuTransmittedClaims"};
    ui::Menu mnuPreviousMemberAvailment{mnuDataEntry, "mnuPreviousMemberAvailment"};
    ui::Menu mnuPreviousPatientAvailment{mnuDataEntry, "mnuPreviousPatientAvailment"};
    ui::Menu mnuSepEntry3{mnuDataEntry, "mnuSepEntry3"};
    ui::Menu mnuReason{mnuDataEntry, "mnuReason"};
    ui::Menu mnuClaimsStatus{mnuDataEntry, "mnuClaimsStatus"};
    ui::Menu mnuBatchUpdate{mnuDataEntry, "mnuBatchUpdate"};
    ui::Menu mnuSepEntry4{mnuDataEntry, "mnuSepEntry4"};
    ui::Menu mnuExit{mnuDataEntry, "mnuExit"};
    // "&Reports".
    ui::Menu mnuReports{*this, "mnuReports"};
    ui::Menu mnuReceivable{mnuReports, "mnuReceivable"};
    ui::Menu mnuNoTransmittal{mnuReports, "mnuNoTransmittal"};
    ui::Menu mnuTransmitalRefiled{mnuReports, "mnuTransmitalRefiled"};
    ui::Menu mnuListForm1Entry{mnuReports, "mnuListForm1Entry"};
    ui::Menu mnuActivities{mnuReports, "mnuActivities"};
    ui::Menu mnuDirectFiling{mnuReports, "mnuDirectFiling"};
    ui::Menu mnuPhicOutStanding{mnuReports, "mnuPhicOutStanding"};
    ui::Menu mnuPHICReport{mnuReports, "mnuPHICReport"};
    ui::Menu mnuSOA{mnuReports, "mnuSOA"};
    ui::Menu mnuSOAComplete{mnuSOA, "mnuSOAComplete"};
    ui::Menu mnu_SOACompleteVer1{mnuSOAComplete, "mnu_SOACompleteVer1"};
    ui::Menu mnu_SOACompleteVer2{mnuSOAComplete, "mnu_SOACompleteVer2"};
    ui::Menu mnuPHIC{mnuSOA, "mnuPHIC"};
    ui::Menu mnuPHICSummaryVer1{mnuPHIC, "mnuPHICSummaryVer1"};
    ui::Menu mnuPHICSummaryVer2{mnuPHIC, "mnuPHICSummaryVer2"};
    ui::Menu mnuSOAMaternity{mnuSOA, "mnuSOAMaternity"};
    ui::Menu mnuSepReports1{mnuReports, "mnuSepReports1"};
    ui::Menu mnu_CF1{mnuReports, "mnu_CF1"};
    ui::Menu mnu_CF1_Template{mnu_CF1, "mnu_CF1_Template"};
    ui::Menu mnu_CF1_Complete{mnu_CF1, "mnu_CF1_Complete"};
    ui::Menu mnuForm3{mnuReports, "mnuForm3"};
    ui::Menu mnuOldFormat{mnuForm3, "mnuOldFormat"};
    ui::Menu mnuNewFormat{mnuForm3, "mnuNewFormat"};
    ui::Menu mnuACRFormat{mnuForm3, "mnuACRFormat"};
    ui::Menu mnuSepReports2{mnuReports, "mnuSepReports2"};
    ui::Menu mnuMedicareClaim{mnuReports, "mnuMedicareClaim"};
    ui::Menu mnuPPFNew{mnuMedicareClaim, "mnuPPFNew"};
    ui::Menu mnuSFNew{mnuMedicareClaim, "mnuSFNew"};
    ui::Menu mnuMaternity{mnuMedicareClaim, "mnuMaternity"};
    ui::Menu mnuPPFormOld{mnuMedicareClaim, "mnuPPFormOld"};
    ui::Menu mnuStandardForm2{mnuMedicareClaim, "mnuStandardForm2"};
    ui::Menu mnuPart4and5{mnuReports, "mnuPart4and5"};
    ui::Menu mnuPart5{mnuReports, "mnuPart5"};
    ui::Menu mnuPartVStandard{mnuPart5, "mnuPartVStandard"};
    ui::Menu mnuPartVBlank{mnuPart5, "mnuPartVBlank"};
    ui::Menu mnuTransmittalReport{mnuReports, "mnuTransmittalReport"};
    ui::Menu mnuTBDotsTransmittalReport{mnuReports, "mnuTBDotsTransmittalReport"};
    ui::Menu mnuMMHR{mnuReports, "mnuMMHR"};
    ui::Menu mnuCF3{mnuReports, "mnuCF3"};
    ui::Menu mnuClaimForm3{mnuCF3, "mnuClaimForm3"};
    ui::Menu mnuCF3MCP{mnuClaimForm3, "mnuCF3MCP"};
    ui::Menu mnuCF3NonMCP{mnuClaimForm3, "mnuCF3NonMCP"};
    ui::Menu mnuClaimForm3_Rev2013{mnuCF3, "mnuClaimForm3_Rev2013"};
    ui::Menu mnuClaimForm3_NewPCR{mnuClaimForm3_Rev2013, "mnuClaimForm3_NewPCR"};
    ui::Menu mnuClaimForm3_NewMCP{mnuClaimForm3_Rev2013, "mnuClaimForm3_NewMCP"};
    ui::Menu mnuSepReports3{mnuReports, "mnuSepReports3"};
    ui::Menu mnuPatientLedger{mnuReports, "mnuPatientLedger"};
    ui::Menu mnuHemoLedger{mnuPatientLedger, "mnuHemoLedger"};
    ui::Menu mnuChemoLedger{mnuPatientLedger, "mnuChemoLedger"};
    ui::Menu mnuRadioLedger{mnuPatientLedger, "mnuRadioLedger"};
    ui::Menu mnuCSF{mnuReports, "mnuCSF"};
    ui::Menu mnu_CSFBlank{mnuCSF, "mnu_CSFBlank"};
    ui::Menu mnuCSF_Complete{mnuCSF, "mnuCSF_Complete"};
    ui::Menu mnuCSF_4{mnuCSF, "mnuCSF_4"};
    ui::Menu mnu_CSFPrePrinted{mnuCSF, "mnu_CSFPrePrinted"};
    ui::Menu mnu_CSFComplete_Preprinted{mnu_CSFPrePrinted, "mnu_CSFComplete_Preprinted"};
    ui::Menu mnu_CSFPrt1235{mnu_CSFPrePrinted, "mnu_CSFPrt1235"};
    ui::Menu mnu_CSFCaseCode{mnu_CSFPrePrinted, "mnu_CSFCaseCode"};
    ui::Menu mnuCF4{mnuReports, "mnuCF4"};
    ui::Menu mnuCF4Page1{mnuCF4, "mnuCF4Page1"};
    ui::Menu mnuCF4Page2{mnuCF4, "mnuCF4Page2"};
    ui::Menu mnu_CourseWard{mnuCF4, "mnu_CourseWard"};
    ui::Menu mnu_DrugsMeds{mnuCF4, "mnu_DrugsMeds"};
    // "Li&st" (its Refresh and Auto Search belong to the lists).
    ui::Menu mnuList{*this, "mnuList"};
    ui::Menu mnuRefresh{mnuList, "mnuRefresh"};
    ui::Menu mnuAutoSearch{mnuList, "mnuAutoSearch"};
    ui::Menu mnuLock{mnuList, "mnuLock"};
    // "Op&tions".
    ui::Menu mnuOptions{*this, "mnuOptions"};
    ui::Menu mnuBuildFilesClassification{mnuOptions, "mnuBuildFilesClassification"};
    ui::Menu mnuBuildFileLogs{mnuOptions, "mnuBuildFileLogs"};
    ui::Menu mnuBuildCaseRates{mnuOptions, "mnuBuildCaseRates"};
    ui::Menu mnuBF_PHICAccreOfDr{mnuOptions, "mnuBF_PHICAccreOfDr"};
    ui::Menu mnuCompenseMed{mnuOptions, "mnuCompenseMed"};
    ui::Menu mnuHospitalInfo{mnuOptions, "mnuHospitalInfo"};
    ui::Menu mnuSignatories{mnuOptions, "mnuSignatories"};
    ui::Menu mnuRecompute{mnuOptions, "mnuRecompute"};
    ui::Menu mnuSepOptions1{mnuOptions, "mnuSepOptions1"};
    ui::Menu mnuPrinterSetup{mnuOptions, "mnuPrinterSetup"};
    ui::Menu mnuUserSetting{mnuOptions, "mnuUserSetting"};
    // "&Reports And Logbooks": a command on the menu bar itself.
    ui::Menu mnuReportAndLogBooks{*this, "mnuReportAndLogBooks"};

    // Toolbar: pictures 35 x 35, one per button (ilsDisabled: the greyed ones).
    ui::ImageList ilsMedicare{*this, "ilsMedicare"};
    ui::ImageList ilsDisabled{*this, "ilsDisabled"};
    ui::Toolbar tbMedicare{*this, "tbMedicare"};
    // Claim notifications beside the toolbar: nearly elapsed claims, returned claims ("List of RTH").
    ui::CommandButton btnNotification{*this, "btnNotification"};
    ui::CommandButton btnRTH{*this, "btnRTH"};
    ui::ImageList imgNotification{*this, "imgNotification"};
    ui::ImageList ImgListRTH{*this, "ImgListRTH"};
    ui::Timer timerImg{*this, "timerImg"};
    ui::Timer TimerImg2{*this, "TimerImg2"};
    ui::Timer TimerRTH{*this, "TimerRTH"};
    ui::CommonDialog cdMed{*this, "cdMed"};

    // ==== Patient lists ==================================================================================
    // The five tab buttons above the lists (caption colour: dark navy for the tab shown, blue for the
    // others).
    ui::StyledButton vkCommand1{*this, "vkCommand1"};
    ui::StyledButton vkCommand2{*this, "vkCommand2"};
    ui::StyledButton vkCommand3{*this, "vkCommand3"};
    ui::StyledButton vkCommand4{*this, "vkCommand4"};
    ui::StyledButton vkCommand5{*this, "vkCommand5"};
    // Treatment tags of the selected admission: ticked by the lists' focus step, unticked at a tab change.
    ui::Frame fraTreatment{*this, "fraTreatment"};
    ui::CheckBox chkHemo{fraTreatment, "chkHemo"};
    ui::CheckBox chkChemo{fraTreatment, "chkChemo"};
    ui::CheckBox chkRT{fraTreatment, "chkRT"};

    ui::TabControl ssTabMed{
        *this,
        "ssTabMed",
        {"&1. In-Patient", "&2. Out-Patient", "&3. Discharge", "&4. Computed", "&5. Posted"}};
    // One frame per tab holds that tab's controls; only the visible tab's frame is enabled.
    ui::ControlArray<ui::Frame> frmMain{*this,
                                        "frmMain",
                                        {{&ssTabMed.Pages(0), 0},
                                         {&ssTabMed.Pages(1), 1},
                                         {&ssTabMed.Pages(2), 2},
                                         {&ssTabMed.Pages(3), 3},
                                         {&ssTabMed.Pages(4), 4}}};
    // Search frame, box and button of each tab.
    ui::ControlArray<ui::Frame> fraSearch{
        *this,
        "fraSearch",
        {{&frmMain(0), 0}, {&frmMain(1), 1}, {&frmMain(2), 2}, {&frmMain(3), 3}, {&frmMain(4), 4}}};
    ui::ControlArray<ui::TextBox> txtSearch{
        *this,
        "txtSearch",
        {{&fraSearch(0), 0}, {&fraSearch(1), 1}, {&fraSearch(2), 2}, {&fraSearch(3), 3}, {&fraSearch(4), 4}}};
    ui::ControlArray<ui::CommandButton> cmdSearch{
        *this,
        "cmdSearch",
        {{&fraSearch(0), 0}, {&fraSearch(1), 1}, {&fraSearch(2), 2}, {&fraSearch(3), 3}, {&fraSearch(4), 4}}};
    // Out-Patient filters.
    ui::Frame fraRegistration{frmMain(1), "fraRegistration"};
    ui::OptionButton optCurrent{fraRegistration, "optCurrent"};
    ui::OptionButton optPast{fraRegistration, "optPast"};
    // "List by" (sex) of the Out-Patient (0), Discharge (1) and Computed (2) tabs.
    ui::ControlArray<ui::Frame> fraListBy{
        *this, "fraListBy", {{&frmMain(1), 0}, {&frmMain(2), 1}, {&frmMain(3), 2}}};
    ui::ControlArray<ui::OptionButton> optAll{
        *this, "optAll", {{&fraListBy(0), 0}, {&fraListBy(1), 1}, {&fraListBy(2), 2}}};
    ui::ControlArray<ui::OptionButton> optMale{
        *this, "optMale", {{&fraListBy(0), 0}, {&fraListBy(1), 1}, {&fraListBy(2), 2}}};
    ui::ControlArray<ui::OptionButton> optFemale{
        *this, "optFemale", {{&fraListBy(0), 0}, {&fraListBy(1), 1}, {&fraListBy(2), 2}}};
    // Computed tab: patient type, "Show patients computed today", the transmittal date of the clicked row
    // and the credit memo button (shown at one hospital only).
    ui::Frame fraInOut{frmMain(3), "fraInOut"};
    ui::ControlArray<ui::OptionButton> optInOut{fraInOut, "optInOut", 2};
    ui::CheckBox chkRecent{frmMain(3), "chkRecent"};
    ui::Frame Frame2{frmMain(3), "Frame2"};
    ui::Label lblTransDate{Frame2, "lblTransDate"};
    ui::CommandButton cmdPrintCM{frmMain(3), "cmdPrintCM"};
    // Posted tab: patient type, member type, "Show patients with posted payments", and who transmitted the
    // clicked row's claim (with its denied and returned marks).
    ui::Frame fraPT{frmMain(4), "fraPT"};
    ui::ControlArray<ui::OptionButton> optPT{fraPT, "optPT", 3};
    ui::Frame fraType{frmMain(4), "fraType"};
    ui::ComboBox cmbType{fraType, "cmbType"};
    ui::CheckBox chkWithPayments{frmMain(4), "chkWithPayments"};
    ui::Frame Frame3{frmMain(4), "Frame3"};
    ui::Label lblName{Frame3, "lblName"};
    ui::Label lblDeied{Frame3, "lblDeied"};
    ui::Label lblRTH{Frame3, "lblRTH"};
    // The lists: fraList(0..4) on the tabs, fraList(5) the Discharge tab's confinements below its list.
    ui::ControlArray<ui::Frame> fraList{*this,
                                        "fraList",
                                        {{&frmMain(0), 0},
                                         {&frmMain(1), 1},
                                         {&frmMain(2), 2},
                                         {&frmMain(2), 5},
                                         {&frmMain(3), 3},
                                         {&frmMain(4), 4}}};
    ui::ControlArray<ui::ListGrid> flexMSHList{
        *this,
        "flexMSHList",
        {{&fraList(0), 0}, {&fraList(1), 1}, {&fraList(2), 2}, {&fraList(3), 3}, {&fraList(4), 4}}};
    ui::ListGrid flexMSHSubList{fraList(5), "flexMSHSubList"};

    // ==== Status bar and timers ==========================================================================
    // Panels: 1 progress text of the running operation, 2 server, 3 current user, 4 server date at load.
    ui::StatusBar sbMedicare{*this, "sbMedicare", 4, -1};

    // ==== Operations used by other windows and by start-up ===============================================
    // The tab-dependent command enabling, tab 0..4.
    void EnableDisableOptions(int tab);
    // Everything the visible tab decides: EnableDisableOptions, the Posted tab's own items and the Claim
    // Form 1 entry, then the unbuilt commands. Run at every tab change and after every load of the rights,
    // so that no command keeps the enabling of a user signed in before.
    void ApplyTabRules();
    // Disables every command whose target window is not built yet; the last layer of enabling, applied
    // after the menu settings, the rights and the tab rule each time they are applied. The window also
    // keeps to it by itself: an item or button of an unbuilt command that anything enables is disabled
    // again at once.
    void ApplyUnbuiltCommands();
    // Whether the command of a menu item (or, for a submenu, of any item under it) can run: its handler
    // exists and one of its target windows is registered.
    bool CommandBuilt(const ui::Menu& item) const;
    // The admission being entered or printed (the shared CurrentIDNum).
    std::string IdNum() const;
    void IdNum(const std::string& v);
    // Unloads every loaded window of the program, this one among them; false, with the window that refused
    // to close brought to the front and nothing else released, when one refuses.
    bool CloseAllForm();

    // Commands reached from the toolbar, the menus and the lists' pop-up menu.
    void mnuMedicareDataEntry_Click();
    void mnuPaymentEntry_Click();
    void mnuDirect_Click();
    void mnuSlashing_Click();
    void mnuForm1_Click(); // Claim Form 1, shown without waiting (frmMedicare_Form1.cpp)
    // The follow-up commands of a transmitted claim (frmMedicare_FollowUp.cpp).
    void mnuPHICReceived_Click();
    void mnuRTHClaims_Click();
    void mnuReason_Click(bool statusOnly);
    // The claim notifications (frmMedicare_Notifications.cpp). At load: the returned-claims timer and the
    // nearly-elapsed check, as the settings ask.
    void StartNotifications();
    // Shows the nearly-elapsed button, moving, while a claim's filing period is nearly over.
    void CheckNearlyElapsedClaims();
    void timerImg_Timer();
    int elapsedPicture_ = 0; // the nearly-elapsed button's animation counter
    void NotificationFailed(bool& told, const std::exception& e);
    bool elapsedCheckFailed_ = false, rthCheckFailed_ = false; // told once until a check succeeds again
    void mnuAutomaticComputation_Click();
    void mnuLock_Click();
    void mnuUserSetting_Click();
    void mnuPrinterSetup_Click();
    void tbMedicare_ButtonClick(ui::ToolbarButton& Button);

    // ==== Claim Form 2 commands of the Reports menu =======================================================
    // Each prints Claim Form 2 of the Posted list's current claim in its own layout, then records the
    // signed-in user against the claim; on another tab, or for a claim that is not saved, nothing happens.
    void mnuPPFNew_Click();
    void mnuSFNew_Click();
    void mnuMaternity_Click();
    void mnuMaternityEntry_Click();
    // The suite's Claim Form 4 entry of the selected row's admission, opened beside the main window.
    void mnuCF4Entry_Click();
    void mnuPPFormOld_Click();
    void mnuStandardForm2_Click();
    // Claim Form 3 of the claim selected on the list in view: the older layout's window (with the claim's
    // discharge date) before the forms date (by the server's date), the maternity (3) or non-maternity (4)
    // care package from it on. Each item is enabled by a click on a row of the Computed list and disables
    // itself once used; with no row selected the clerk is told and nothing is used up.
    void mnuClaimForm3_Click(ui::Menu& item, int16_t reportType);
    // ==== Claim documents and statements of the Reports menu (frmMedicare_Reports.cpp) ===================
    // Part 4 and 5 and Part V of the shared current admission, every value the report reads set for it.
    void mnuPart4and5_Click();
    void mnuPartVBlank_Click();
    void mnuPartVStandard_Click();
    // The summarized statement of account of the selected admission in its variant (report 58).
    void StatementOfAccount_Click(int16_t reportType, bool wait);
    // The radiotherapy (2) and chemotherapy (3) ledgers of the selected admission over its whole history.
    void TreatmentLedger_Click(int16_t reportType);
    // The admission number and patient name of the current row of the tab in view ("" when none).
    std::pair<std::string, std::string> SelectedAdmission();
    // The lists a command works from, a bit a tab (1 << tab).
    static constexpr unsigned kListsBeforePosting = 0b01111, kPostedList = 0b10000, kComputedOrPosted = 0b11000;
    // The admission and patient of the row the clerk sees, for a command that works from `lists`: on
    // another list the clerk is told which lists the command works from, on a list without a chosen row to
    // choose one, and both are empty. `item`'s caption (with its menus') names the command.
    std::pair<std::string, std::string> AdmissionFor(const ui::Menu& item, unsigned lists,
                                                     const std::string& title = "");
    // The same for a command of every list.
    std::pair<std::string, std::string> AdmissionFor(const std::string& title = "");
    // A command chosen on a list without a chosen row asks for one, rather than do nothing.
    static void AskForARow(const std::string& title = "");
    // A command chosen where it has no claim to work on says where the clerk finds one, rather than do nothing.
    static void SayWhereItWorks(const std::string& command, const std::string& lists);
    // "In-Patient, Out-Patient, Discharge or Computed list": the lists of a set of tabs as the clerk reads them.
    static std::string ListsNamed(unsigned lists);
    // ==== Claim-form parts, claim forms 1, 3 and 4 and the itemized statement (frmMedicare_Parts34.cpp,
    // frmMedicare_Print.cpp, frmMedicare_Reports.cpp). Each prints the selected claim: with no row it asks
    // for one, on a list it does not print from it says which lists it does; the pointer and status text are
    // put back however it ends. ====
    // Parts 3 and 4 in the all-case-rate layout of an admission: the menu's selected row, or the claim
    // Claim Form 2 printing has just printed.
    void mnuACRFormat_Click();
    void PrintACRFormat(const std::string& idNum, const std::string& patientName);
    void mnuNewFormat_Click();
    void mnuOldFormat_Click();
    // The claim signature form's Parts IV and V, a page per set of doctors.
    void mnuCSF_4_Click();
    // The toolbar's itemized statement of account.
    void PrintStatementOfAccount();
    // Claim Form 1 (91), Claim Form 3 of 2013 (64) and Claim Form 4 (90) of the selected claim; only
    // the Claim Form 1 template prints without one. status: the progress text while it prints ("" none).
    void PrintClaimDocument(const ui::Menu& item, int16_t whatReport, int16_t reportType, bool employeeUser,
                            bool blankAllowed, const std::string& status);
    // The menu items these commands are reached by, and the hook Claim Form 2 printing calls.
    void DefinePrintCommands();
    // Runs a print: the status text and pointer are put back afterwards, a failure is said once.
    void RunClaimPrint(const std::function<void()>& print);
    enum class ClaimPartsRooms { WithDirect, InOrOut };
    // What the claim-form parts give the viewer for a claim: the insurer's totals, hospital number, room.
    struct ClaimPartsValues {
        std::string TotalDeduction, TotalPF, HospNum, RoomID; // as the reports print them
        double Deduction = 0, PF = 0;                         // the insurer's totals as numbers
        void GiveTo(print::frmView& view, const std::string& user, const std::string& idNum,
                    const std::string& patientName) const;
    };
    ClaimPartsValues GatherClaimParts(const std::string& idNum, ClaimPartsRooms forms);
    bool ClaimHasBill(const std::string& idNum, const std::string& user);
    std::string StartClaimParts(const std::string& idNum, bool claimUser, bool prepareTables = false);
    void PrintClaimPartsPage(bool newFormat);
    void PrintDoctorPages(const std::string& idNum, const std::string& patientName, print::DoctorPageLayout layout,
                          int16_t whatReport, int16_t reportType);
    // Claim Form 2 printing as the commands call it (admission number, print type, hide doctor); tests put
    // a recorder in its place.
    static print::ClaimForm2PrintFunction& ClaimForm2Printer;

protected:
    void Form_Load() override;
    void Form_Activate() override;
    void Form_QueryUnload(int& Cancel, int UnloadMode) override;
    void Form_Unload(int& Cancel) override;
    void Form_Resize() override;

public:
    // ==== List operations ================================================================================
    // Wires the lists' events and lays out their controls (the constructor calls it).
    void InitLists();
    // Reloads the list of tab 0..4 from its source.
    void LoadLists(int tab);
    // Fills the Discharge tab's confinement list with the confinements of a hospital number.
    void LoadSubReceivableList(const std::string& hospNum);
    // The admission number of the visible list's current row, as stored (empty on the Discharge tab).
    std::string GetIDNUM();
    // The claim's PTB flag ("Y" when not set), "" when the claim has no computation row.
    std::string GetPTB(const std::string& idNum);
    // Row marks after a load: Claim Form 1 entered (In-Patient); tagged for transmittal or filed (tab 3, 4).
    void CheckIfPapersComplete(int tab, const std::vector<RowMark>& marks);
    void Put_ColorDetails(int tab, const std::vector<RowMark>& marks);
    void ShowRows(int tab, db::Recordset rows);
    // The filter codes the list sources take.
    int optRegistration();
    int optSex(int index);
    int optPatientType();
    // "Li&st" menu: Refresh and Auto Search.
    void mnuRefresh_Click();
    void mnuAutoSearch_Click();
    // The focus step of the lists: takes the current row's admission into WorkIdNum, shows its treatment
    // tags and puts its package into the caption.
    void flexMSHList_GotFocus(int Index);
    // The returned-claims check: shows and animates btnRTH while claims returned to the hospital wait.
    void TimerRTH_Timer();
    void TimerImg2_Timer();

private:
    int rthPicture_ = 0; // the returned-claims button's animation counter
    // ==== Private state of the frame ====================================================================
    // A command of the menus and toolbar: its item, its toolbar button (0 none), the windows it may open
    // (none: it needs no window) and its handler (empty: not built yet).
    struct Command {
        ui::Menu* item;
        int button;
        std::vector<std::string> targets;
        std::function<void()> run;
    };
    void DefineMenus();
    void DefineToolbar();
    void DefineCommands();
    void Define(ui::Menu& item, int button, std::vector<std::string> targets, std::function<void()> run = {});
    const Command* CommandOf(const ui::Menu& item) const;
    const Command* CommandOfButton(int button) const;
    bool ButtonBuilt(int button) const;
    // Opens a window that needs nothing but its properties, modally.
    void OpenWindow(const std::string& name, std::vector<std::pair<std::string, rt::Value>> props = {});
    // The report windows of the Reports menu that are not split by patient type.
    void OpenReportOthers(int reportType, const std::string& caption);
    // The entry or computation window chosen by a dispatcher is not registered: tell the clerk.
    static void NotAvailable(const std::string& window);
    std::string GetHospNum();
    void cmdPrintCM_Click();
    void chkRecent_Click();
    void SetStatusSession();
    void PrintClaimForm2Command(int16_t printType, const std::string& status); // (print)

    std::vector<Command> commands_;
    bool FirstActivation = false;
    bool guarding_ = false; // the last enabling layer is being applied
    bool closing_ = false;  // the closing question was answered Yes

    // ==== Private state of the lists ====================================================================
    // InitLists by frame and tab page.
    void DesignTabs();
    void DesignFilterFrames();
    void DesignComputedPage();
    void DesignPostedPage();
    void DesignListFrames();
    void WireLists(); // events, after the design values so that setting them runs no handler
    // The rows of the list loaded last, and of the confinement list.
    db::Recordset ListRecordset;
    db::Recordset ConfinementListRecordset;
    // Whose rows ListRecordset holds (-1: none): a load that fails after its first page was shown puts that
    // list back.
    int shownTab_ = -1;
    // The lists whose rows were let go when the clerk left them: read again when shown.
    std::array<bool, 5> released_{};
    void ReleaseList(int tab);
    // Set by the window's load; the first tab change after it leaves the focus where it is.
    bool SkipSearchFocus = false;
    // The admission the last focus step (or a command) works on.
    std::string WorkIdNum;
    // Set while the program itself ticks or unticks the treatment boxes: only the person's change is written.
    bool settingTags_ = false;
    // The direct filing being deleted, as its stamp stood when the clerk chose it.
    db::RecordStamps directFilingStamps_;
    void SetTreatmentTags(bool hemo, bool chemo, bool radio);
    void chkTreatment_Click(ui::CheckBox& box, const char* column);

    void ShowTab(int tab);
    void FocusSearch(int tab);
    void ssTabMed_Click(int PreviousTab);
    void SearchTab(int tab);
    void FilterClicked(int tab);
    void txtSearch_KeyPress(int Index, int& KeyAscii);
    void txtSearch_Change(int Index);
    void cmdSearch_Click(int Index);
    void flexMSHList_Click(int Index);
    void flexMSHList_DblClick(int Index);
    void flexMSHList_EnterCell(int Index);
    void flexMSHList_LeaveCell(int Index);
    void flexMSHList_KeyDown(int Index, int& KeyCode, int Shift);
    void flexMSHList_MouseDown(int Index, int Button, int Shift, float X, float Y);
    void flexMSHSubList_GotFocus();
    void flexMSHSubList_EnterCell();
    void flexMSHSubList_LeaveCell();
    void ShowTransmittal(const std::string& idNum, bool posted);
    // Double-click on the Posted list: deletes the current row's direct filing after the clerk confirms
    // (and a supervisor, where the hospital verifies users), with its audit row.
    void DeleteDirectFiling();
    static db::StampedRecord ChosenDirectFiling(const std::string& idNum);
    static bool IsDirectFilerRow(const std::string& idNum);
    void MarkRow(ui::ListGrid& grid, int row, ui::Color back, std::optional<ui::Color> fore = {});
};

} // namespace shell
