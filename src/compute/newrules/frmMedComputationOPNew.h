#pragma once
// "Automatic Computation (Out-Patient)" under the New rules: what the insurer pays for one out-patient
// registration ("B" numbers) from 5 April 2009 up to the hospital's all-case-rate date, under a case type,
// the member type, an optional benefit package and the ceilings in force. The main window sets IdNum,
// shows the window modally and reads SavedEntry after it closed. An out-patient has no room and board: the
// grid holds drugs, X-ray/laboratory/others and the O.R.
//
// The computation itself is the shared one of compute/common (the model, the grid, the ceilings, the
// doctors' fees, the credit memo, tagging, the save family and the prints); what both out-patient windows
// have alike (the registration's header, the settings' arrangement, the notices of earlier confinements,
// the activation checks) is compute/common/OutPatientWindow.h. This class is the window's layout, its
// opening steps and what is its own. The package is the shared computation's first case rate: one list
// without Search in fraCompute(3), read by the one-frame names of the case-rate frame.
//
// Each part of the window keeps its members under its own heading below and its handlers in a file
// frmMedComputationOPNew_<Part>.cpp, wired by one function called from the constructor.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "claims/Packages.h"
#include "compute/common/Buttons.h"
#include "compute/common/CaseRateChecks.h"
#include "compute/common/ComputationClaim.h"
#include "compute/common/ComputeGrid.h"
#include "compute/common/CreditMemo.h"
#include "compute/common/DoctorGrid.h"
#include "compute/common/Generation.h"
#include "compute/common/GridRules.h"
#include "compute/common/OutPatientCompute.h"
#include "compute/common/OutPatientWindow.h"
#include "compute/common/Print.h"
#include "compute/newrules/NewOutPatientGeneration.h"
#include "platform/runtime/Money.h"
#include "platform/ui/Ui.h"

namespace compute {

class frmMedComputationOPNew : public ui::Form,
                               public common::ComputationClaim,
                               public common::OutPatientWindowState {
public:
    frmMedComputationOPNew();

    // ==== Controls ======================================================================================
    // In screen order; each container before what it holds.

    // "&Patient Information": Label1(i) captions lblPatInfo(i), i = 0 name, 1 account, 2 registration
    // number (read back as the claim's), 3 registration date; Label5 "Age" captions lblPatInfo(4).
    ui::Frame Frame1{*this, "Frame1"};
    ui::Label Label5{Frame1, "Label5"};
    ui::ControlArray<ui::Label> lblPatInfo{Frame1, "lblPatInfo", 5};
    ui::ControlArray<ui::Label> Label1{*this, "Label1", {{&Frame1, 0}, {&Frame1, 1}, {&Frame1, 3}, {&Frame1, 4}}};

    // The row of choices: "Hosp Claim" (optPTB(1) "Yes", optPTB(0) "No"), fraCompute(0) "Case &Type" A to
    // D, fraCompute(2) "Ty&pe" the member type, "Cataract " (optCataract(0) "Yes", (1) "No") with
    // "Maximize" under it, "Processing" ("&MR", "&FP"), and the viewers of the claim.
    ui::Frame Frame4{*this, "Frame4"};
    ui::ControlArray<ui::OptionButton> optPTB{Frame4, "optPTB", 2};
    ui::ControlArray<ui::Frame> fraCompute{*this, "fraCompute", {{this, 0}, {this, 2}, {this, 3}}};
    ui::OptionButton optOrdinary{fraCompute(0), "optOrdinary"};
    ui::OptionButton optIntensive{fraCompute(0), "optIntensive"};
    ui::OptionButton optCatastrophic{fraCompute(0), "optCatastrophic"};
    ui::OptionButton optD{fraCompute(0), "optD"};
    ui::ComboBox cmbType{fraCompute(2), "cmbType"};
    ui::Frame Frame5{*this, "Frame5"};
    ui::ControlArray<ui::OptionButton> optCataract{Frame5, "optCataract", 2};
    ui::CheckBox chkMaximize{*this, "chkMaximize"};
    ui::Frame Frame6{*this, "Frame6"};
    ui::OptionButton optMR{Frame6, "optMR"};
    ui::OptionButton optFP{Frame6, "optFP"};
    ui::CommandButton cmdMedItems{*this, "cmdMedItems"};
    ui::CommandButton cmdDx{*this, "cmdDx"};
    ui::CommandButton cmdOP{*this, "cmdOP"};

    // fraCompute(3), the package: the list the clerk chooses from with its kind captions ("Case Rate",
    // "Z-Benefit", the one that applies in dark red), the claim's package the list cannot show
    // (lblCaseRate), "Manual &Allocation"; hidden beside the list one entry per package of each companion
    // (its code, its tagging flag, its Z-benefit flag) and the chosen package's hospital part. The shared
    // computation reads the package as its one case-rate frame: element 0 of cmbPackage, cmbPackageID,
    // cmbPackageSlashing, txtTotalPackageAmount, txtPF and lblCaseRates, the code box txtIcdCode1 (a
    // package has no code of its own: empty), and lblPackageAmount, lblPF (hidden).
    ui::ControlArray<ui::ComboBox> cmbPackage{fraCompute(3), "cmbPackage", 1};
    ui::ControlArray<ui::Label> lblCaseRates{fraCompute(3), "lblCaseRates", 1};
    ui::Label lblZBenefits{fraCompute(3), "lblZBenefits"};
    ui::Label lblCaseRate{fraCompute(3), "lblCaseRate"};
    ui::CommandButton cmdManual{fraCompute(3), "cmdManual"};
    ui::ControlArray<ui::ComboBox> cmbPackageID{fraCompute(3), "cmbPackageID", 1};
    ui::ControlArray<ui::ComboBox> cmbPackageSlashing{fraCompute(3), "cmbPackageSlashing", 1};
    ui::ComboBox cmbzbenefit{fraCompute(3), "cmbzbenefit"};
    ui::ControlArray<ui::TextBox> txtTotalPackageAmount{fraCompute(3), "txtTotalPackageAmount", 1};
    ui::ControlArray<ui::TextBox> txtPF{fraCompute(3), "txtPF", 1};
    ui::TextBox txtIcdCode1{fraCompute(3), "txtIcdCode1"};
    ui::Label lblPackageAmount{fraCompute(3), "lblPackageAmount"};
    ui::Label lblPF{fraCompute(3), "lblPF"};

    // The credit memo: its box above the frame that holds its number.
    ui::CheckBox chkCM{*this, "chkCM"};
    ui::Frame fraCM{*this, "fraCM"};
    ui::TextBox txtCM{fraCM, "txtCM"};

    // The notices of earlier confinements, one under the other above the computation when shown, below the
    // window's edge when not: in another hospital ("List"), within 90 days here ("Details" opens the
    // benefits list). The "Benefits List" panel opens in the computation's place.
    ui::PictureBox Picture2{*this, "Picture2"};
    ui::CommandButton cmdlist{Picture2, "cmdlist"};
    ui::Label Label6{Picture2, "Label6"};
    ui::PictureBox Picture1{*this, "Picture1"};
    ui::Label Label2{Picture1, "Label2"};
    ui::CommandButton cmdDetails{Picture1, "cmdDetails"};
    ui::Frame fraBenefitsLeft{*this, "fraBenefitsLeft"};
    ui::ListGrid grdBenefits{fraBenefitsLeft, "grdBenefits"};
    ui::CommandButton cmdBenefitsExit{fraBenefitsLeft, "cmdBenefitsExit"};

    // "&Computation"; "&Doctor's Professional Fee": the doctors' grid, "&RVS" with the RUV ("RUV:" lblRUV),
    // the RVS code ("RVS:" lblRVS) and the fee lblAmt, "&Add", and the specialization pop-up over the grid.
    ui::Frame Frame2{*this, "Frame2"};
    ui::EditGrid geCompute{Frame2, "geCompute"};
    ui::Frame Frame3{*this, "Frame3"};
    ui::EditGrid geDoctor{Frame3, "geDoctor"};
    ui::CommandButton cmdRUV{Frame3, "cmdRUV"};
    ui::Label Label4{Frame3, "Label4"};
    ui::Label lblRUV{Frame3, "lblRUV"};
    ui::Label Label3{Frame3, "Label3"};
    ui::Label lblRVS{Frame3, "lblRVS"};
    ui::Label lblAmt{Frame3, "lblAmt"};
    ui::CommandButton cmdAdd{Frame3, "cmdAdd"};
    ui::Frame fraDocSpec{Frame3, "fraDocSpec"};
    ui::Label lblDocSpec{fraDocSpec, "lblDocSpec"};

    // The claim's marks at the lower left: late submission, refresh of the tagged items, the PTB box
    // (never shown).
    ui::CheckBox chkLate{*this, "chkLate"};
    ui::CheckBox chkRecompute{*this, "chkRecompute"};
    ui::CheckBox chkPTB{*this, "chkPTB"};

    // The two rows of commands: tagging, Part 3 and 4, the server's re-tagging, close; save, the tentative
    // print (or Distribute beside it), the statement of charges, the calculator.
    ui::CommandButton cmdSlashing{*this, "cmdSlashing"};
    ui::CommandButton cmdPrint34{*this, "cmdPrint34"};
    ui::CommandButton cmdRecompute{*this, "cmdRecompute"};
    ui::CommandButton cmdCancel{*this, "cmdCancel"};
    ui::CommandButton cmdSave{*this, "cmdSave"};
    ui::CommandButton cmdTentative{*this, "cmdTentative"};
    ui::CommandButton cmdDistribute{*this, "cmdDistribute"};
    ui::CommandButton cmdCharges{*this, "cmdCharges"};
    ui::CommandButton cmdCalc{*this, "cmdCalc"};

    // Menus, both hidden: "Edit" names the keys F1 to F4 (the window's key handler gives them their work);
    // "Doctors" is the doctors' grid's pop-up: no role, then each role and its second doctor.
    ui::Menu mnuEdit{*this, "mnuEdit"};
    ui::Menu mnuSave{mnuEdit, "mnuSave"};         // F2
    ui::Menu mnuSlashing{mnuEdit, "mnuSlashing"}; // F4
    ui::Menu mnuPart34{mnuEdit, "mnuPart34"};     // F1
    ui::Menu mnuExit{mnuEdit, "mnuExit"};         // F3
    ui::Menu mnuDoctors{*this, "mnuDoctors"};
    ui::Menu mnuBlank{mnuDoctors, "mnuBlank"};
    ui::Menu mnuPhysician{mnuDoctors, "mnuPhysician"};
    ui::Menu mnuSurgeon{mnuDoctors, "mnuSurgeon"};
    ui::Menu mnuCardio{mnuDoctors, "mnuCardio"};
    ui::Menu mnuAnes{mnuDoctors, "mnuAnes"};
    ui::Menu mnuPhysician2{mnuDoctors, "mnuPhysician2"};
    ui::Menu mnuSurgeon2{mnuDoctors, "mnuSurgeon2"};
    ui::Menu mnuCardio2{mnuDoctors, "mnuCardio2"};
    ui::Menu mnuAnes2{mnuDoctors, "mnuAnes2"};

    // ==== The window's state ============================================================================
    // What the shared steps keep of one opening is common::OutPatientWindowState's; each opening starts it
    // afresh (ResetWindowState for what only this window keeps, common::ResetComputationState for the
    // rest).

    // What the shared parts read of this generation (compute/newrules/NewOutPatientGeneration.h).
    static constexpr common::Generation kGeneration = newrules::NewOutPatientGeneration();

    // The notices of earlier confinements the window shows now (Form_Resize decides them).
    enum class NoticeLayout { NoBar, Within90Days, OtherHospital, BothBars };
    NoticeLayout Notices() const { return notices_; }

    // ==== Operations ===================================================================================
    // The buttons, frames and small controls as one function of the window's state (Buttons.h); a command
    // nothing handles stays off.
    void ApplyButtons();
    common::ButtonInputs ButtonState();  // what the buttons and frames follow
    common::ButtonInputs ControlState(); // what the other controls follow
    // The chosen case type ("O", "I", "C", "D"; "" for none); the signed-in clerk's tagged rows of the
    // registration the header shows.
    std::string GetCase() { return common::GetCase(*this); }
    bool CheckCompensable();
    // The saved "Hosp Claim" flag ("Y" where none is stored, "" without a computation); sets IsMaximize
    // and IsCataract.
    std::string GetPTB();
    // Whether the claim has a computation row.
    bool HasSavedComputation(const std::string& admission);
    // Another computed visit of the patient in this visit's year or within 90 days of it; the days since
    // the last one (0 when none is known); the benefits list of the patient's out-patient visits.
    bool CheckOtherConfinement();
    std::int16_t GetDaysDiffer();
    void LoadBenefitsList();
    // "Details" shows or hides the benefits list; its "x" hides it.
    void cmdDetails_Click() { fraBenefitsLeft.Visible(!fraBenefitsLeft.Visible()); }
    void cmdBenefitsExit_Click() { fraBenefitsLeft.Visible(false); }
    // Closing without the question (a refused warning, a failed opening, the recompute).
    void UnloadWithoutAsking();
    void cmdCancel_Click();

    // -- packages, credit memo --
    // The package lists, the claim's package and the choice's handler are the packages' part; the opening
    // calls its loader from LoadSavedCaseRates. What the shared opening reads of it is declared here.
    int FirstProcMultiplier = 1; // a package counts once
    void setFirstProcMultiplier(std::int16_t n) { FirstProcMultiplier = n; }
    common::CaseRateLists CaseRateLists;
    // The credit memo: the tick that comes next is the opening's (no question), the amounts it holds (an
    // out-patient has no room and board: always 0), what its issue took out of the grids.
    bool SkipCreditMemoQuestion = true;
    double CreditMemoRoomBoard = 0, CreditMemoDrugs = 0, CreditMemoOthers = 0, CreditMemoOR = 0;
    common::CreditMemoState CreditMemo;
    // The packages the clerk chooses from, in the list's order: position i of cmbPackage and of each
    // companion is Packages[i]. The claim's package: at the opening the one it was saved with
    // (tbMedActual.PackageID, else FirstICDRVS, else none), the clerk's choice since; "1" for none. A saved
    // package withdrawn since is still the claim's (the save writes it back) but prices nothing.
    // ClaimPackage is its row of the package file (none for "1", or for a code the file no longer has).
    std::vector<claims::Package> Packages;
    std::string ClaimPackageID = "1";
    std::optional<claims::Package> ClaimPackage;
    // The opening's package (the list, the claim's saved package); the clerk's choice from the list.
    void LoadSavedPackage(const std::string& admission);
    void cmbPackage_Click(int Index);
    // Where the hospital allocates by hand, the insurer's shares of a claim with a filed amount cleared
    // before "no package" computes it again.
    void ClearInsurerShares() { common::ClearInsurerShares(*this); }
    // The credit memo's box, ticked or unticked by the clerk or by the opening.
    void chkCM_Click();
    // The package list, the claim's package, the processing choice and the credit memo to their controls.
    void WirePackages();

    // -- case type, ceilings, doctors --
    // The doctors' grid: the out-patient roles with the cardiologists, no case shares, the units priced by
    // the New rules, the specialization hint after its caption.
    static constexpr common::DoctorGridRules kDoctorGrid =
        common::OutPatientDoctorGrid("Medic_GetNewRVUPts", "Specialization Code: ");
    // The ceilings of the case type chosen over what is tagged; the saved computation shown again; after
    // tagging, drugs and others held to the ceilings over what is now compensable.
    void LoadTempAmounts() { common::LoadTempAmounts(*this, false); }
    void LoadTempActualAmount() { common::LoadTempActualAmount(*this); }
    void LoadTypeFixedAmount() { common::LoadTypeFixedAmount(*this); }
    // The claim's RVS and units from the server, and the surgeons' and anesthesiologists' fees from the RUV.
    bool LoadAutomaticRUV(const std::string& admission) { return common::LoadAutomaticRUV(*this, admission); }
    void ComputeRVUProfessionalFee() { common::ComputeRVUProfessionalFee(*this); }
    // The grid, the case types, the claim's flags, the member-type list and the doctors to their controls.
    void WireCompute();

    // -- tagging, save, prints --
    // "Slashing" (F4): the hospital's tagging window on the registration, the tagged amounts back under the
    // ceilings or the package's spread (the case type chosen then is the one a later choice is compared
    // with). Whether the insurer's amount was distributed over the items (the statement of account and the
    // report of sections 3 and 4 follow it).
    void cmdSlashing_Click();
    bool CheckisDistribute() { return common::CheckisDistribute(IdNum()); }
    // The save (F2: the checks and the supervisor, the log, the computation row with its flags and the
    // claim's package, the case and member type, the credit memo, the statement, the compensable items and
    // the doctors' fees, in one transaction); "Part 3 and 4" (F1): the save, then the print of what it
    // stored, only when the save ran to its end; the distribution, after a save; the tentative print of the
    // amounts on the screen.
    void cmdSave_Click();
    void cmdPrint34_Click();
    void cmdDistribute_Click();
    void cmdTentative_Click();
    // "Manual &Allocation": the package's hospital part allocated by hand to the items; each category takes
    // what its items were allocated. "&Recompute": the server tags the registration afresh in the clerk's
    // name, and the window closes.
    void cmdManual_Click();
    void cmdRecompute_Click();
    // The save, its prints, the distribution, the manual allocation, the recompute and the hand-off to
    // tagging to their controls.
    void WireSaveAndPrints();

private:
    // The window's steps of the opening, in the order common::OpenComputation calls them.
    template <class W> friend void common::OpenComputation(W&);
    void ResetWindowState();
    std::string LoadPatientHeader();
    void LoadSavedCaseRates(const std::string& admission); // the package list and the claim's package
    void LoadSavedClassification();                        // the saved case type and credit memo
    void LayoutDoctors();
    void ArrangeBySettings(const std::string& admission);
    void AfterOpeningAmounts(); // the hospital that allocates by hand: the package decides
    void PresetLateSubmission(); // once: the late-submission rule and a saved credit memo
    // The window's events: the opening (common::OpenComputation; a failure is told and unloads the
    // window), the first activation's questions, the notices at each layout, the keys, the closing question.
    void Form_Load() override;
    void Form_Activate() override;
    void Form_Resize() override;
    void Form_KeyDown(int& KeyCode, int Shift) override;
    void Form_QueryUnload(int& Cancel, int UnloadMode) override;

    // Layout and wiring (frmMedComputationOPNew.cpp).
    void DesignLayout();
    void PlaceNotices(NoticeLayout layout); // the notices shown, and what moves for them
    void WireControls();

    bool closeWithoutAsking_ = false; // a failed opening or a refused warning unloads without the question
    NoticeLayout notices_ = NoticeLayout::NoBar;
    // Last, so it watches only while the rest of the window exists.
    common::GridRules<frmMedComputationOPNew> gridRules_{*this};
};

} // namespace compute
