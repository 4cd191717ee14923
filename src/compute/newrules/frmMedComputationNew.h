#pragma once
// "Automatic Computation (In-Patient)" under the New rules: what the insurer pays for one admission from
// 5 April 2009 up to the hospital's all-case-rate date, under a case type, the member type, an optional
// benefit package and the ceilings in force. The main window sets IdNum, shows the window modally and
// reads SavedEntry after it closed.
//
// The computation itself is the shared one of compute/common (the model, the grid, the ceilings, the
// doctors' fees, the credit memo, tagging, the save family and the prints); this class is the window's
// layout, its package, its opening steps and the commands that are its own. The package is the shared
// computation's first case rate: the one-frame names it reads are the package list's (below).
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "claims/Packages.h"
#include "compute/common/Buttons.h"
#include "compute/common/CaseRateChecks.h"
#include "compute/common/ComputationClaim.h"
#include "compute/common/CreditMemo.h"
#include "compute/common/Generation.h"
#include "compute/common/GridRules.h"
#include "compute/common/Print.h"
#include "platform/runtime/Money.h"
#include "platform/ui/Ui.h"

namespace compute {

class frmMedComputationNew : public ui::Form, public common::ComputationClaim {
public:
    frmMedComputationNew();

    // ==== Controls, top to bottom ========================================================================
    // "&Patient Information": caption Label1(i) before value lblPatInfo(i), i = 0 name, 1 admission date,
    // 2 discharge date, 3 admission number, 4 account, 5 age; each value after one blank.
    ui::Frame Frame1{*this, "Frame1"};
    ui::ControlArray<ui::Label> lblPatInfo{Frame1, "lblPatInfo", 6};
    ui::ControlArray<ui::Label> Label1{Frame1, "Label1", 6};

    // The viewers of the claim's codes and insurer-covered items.
    ui::CommandButton cmdDx{*this, "cmdDx"}; // "IC&D", the diagnoses
    ui::CommandButton cmdOP{*this, "cmdOP"}; // "IC&P", the procedures
    ui::CommandButton cmdMedItems{*this, "cmdMedItems"};
    // Processing: "&FP" (for processing only), "&MR" (Medicare receivable).
    ui::Frame Frame5{*this, "Frame5"}; // "Processing"
    ui::OptionButton optMR{Frame5, "optMR"};
    ui::OptionButton optFP{Frame5, "optFP"};
    // Credit memo: its box stands on the frame's edge as its caption (made after the frame, drawn over it).
    ui::Frame fraCM{*this, "fraCM"};
    ui::TextBox txtCM{fraCM, "txtCM"};
    ui::CheckBox chkCM{*this, "chkCM"};

    // The row of choices: fraCompute(0) "Case Type" A to D, (1) "Confinement" days, (2) "Ty&pe" the member
    // type; "Hosp Claim" (optPTB(1) "Yes", optPTB(0) "No"); "Operation".
    ui::ControlArray<ui::Frame> fraCompute{*this, "fraCompute", 4};
    ui::OptionButton optOrdinary{fraCompute(0), "optOrdinary"};
    ui::OptionButton optIntensive{fraCompute(0), "optIntensive"};
    ui::OptionButton optCatastrophic{fraCompute(0), "optCatastrophic"};
    ui::OptionButton optD{fraCompute(0), "optD"};
    ui::Frame Frame4{*this, "Frame4"};
    ui::ControlArray<ui::OptionButton> optPTB{Frame4, "optPTB", 2};
    ui::Label lblDays{fraCompute(1), "lblDays"}; // "days"
    ui::TextBox txtDays{fraCompute(1), "txtDays"};
    ui::UpDown UpDown{fraCompute(1), "UpDown"};
    ui::ComboBox cmbType{fraCompute(2), "cmbType"};
    ui::Frame fraOperation{*this, "fraOperation"}; // "Operation"
    ui::OptionButton optMinor{fraOperation, "optMinor"};
    ui::OptionButton optMedium{fraOperation, "optMedium"};
    ui::OptionButton optMajor{fraOperation, "optMajor"};

    // fraCompute(3) "Package": the kind captions (the one that applies in dark red), the list the clerk
    // chooses from, and hidden beside it one entry per package of each companion: its code, its tagging
    // flag, its hospital part and its Z-benefit flag. The shared computation reads the package as its one
    // case-rate frame: element 0 of cmbPackage, cmbPackageID, cmbPackageSlashing, txtTotalPackageAmount,
    // txtPF and lblCaseRates, the code box txtIcdCode1 (a package has no code of its own: empty), and
    // lblPackageAmount, lblPF (hidden).
    ui::ControlArray<ui::ComboBox> cmbPackage{fraCompute(3), "cmbPackage", 1};
    ui::ControlArray<ui::Label> lblCaseRates{fraCompute(3), "lblCaseRates", 1};
    ui::Label lblZBenefits{fraCompute(3), "lblZBenefits"};
    ui::Label lblCaseRate{fraCompute(3), "lblCaseRate"}; // the claim's package the list cannot show
    ui::ControlArray<ui::ComboBox> cmbPackageID{fraCompute(3), "cmbPackageID", 1};
    ui::ControlArray<ui::TextBox> txtTotalPackageAmount{fraCompute(3), "txtTotalPackageAmount", 1};
    ui::ControlArray<ui::ComboBox> cmbPackageSlashing{fraCompute(3), "cmbPackageSlashing", 1};
    ui::ComboBox cmbzbenefit{fraCompute(3), "cmbzbenefit"};
    ui::ControlArray<ui::TextBox> txtPF{fraCompute(3), "txtPF", 1};
    ui::TextBox txtIcdCode1{fraCompute(3), "txtIcdCode1"};
    // Cataract: optCataract(0) "Yes", (1) "No".
    ui::Label lblCataract{fraCompute(3), "lblCataract"};
    ui::ControlArray<ui::OptionButton> optCataract{fraCompute(3), "optCataract", 2};

    // "&Hospital Computation", and over it when shown the notices of earlier confinements (within 90 days,
    // "Details"; in another hospital, "List") and the "Benefits List".
    ui::Frame Frame2{*this, "Frame2"};
    ui::EditGrid geCompute{Frame2, "geCompute"};
    ui::Label lblPackageAmount{Frame2, "lblPackageAmount"};
    ui::PictureBox Picture1{*this, "Picture1"}; // within 90 days
    ui::CommandButton cmdDetails{Picture1, "cmdDetails"};
    ui::Label Label2{Picture1, "Label2"};
    ui::PictureBox Picture2{*this, "Picture2"}; // in another hospital
    ui::CommandButton cmdlist{Picture2, "cmdlist"};
    ui::Label Label6{Picture2, "Label6"};
    ui::Frame fraBenefitsLeft{*this, "fraBenefitsLeft"}; // its grid and its "x"
    ui::CommandButton cmdBenefitsExit{fraBenefitsLeft, "cmdBenefitsExit"};
    ui::ListGrid grdBenefits{fraBenefitsLeft, "grdBenefits"};

    // "&Doctor's Professional Fee": the grid with its specialization pop-up; "&RVS" with the RVS code, its
    // RUV ("RVS:", "RUV:") and the fee it gives; "&Add"; hidden, the fees' total and the package's fee.
    ui::Frame Frame3{*this, "Frame3"};
    ui::EditGrid geDoctor{Frame3, "geDoctor"};
    ui::Frame fraDocSpec{Frame3, "fraDocSpec"};
    ui::Label lblDocSpec{fraDocSpec, "lblDocSpec"};
    ui::CommandButton cmdRUV{Frame3, "cmdRUV"};
    ui::Label lblRVS{Frame3, "lblRVS"}; // after its caption Label3
    ui::Label lblRUV{Frame3, "lblRUV"}; // after its caption Label4
    ui::Label lblAmt{Frame3, "lblAmt"};
    ui::Label Label3{Frame3, "Label3"};
    ui::Label Label4{Frame3, "Label4"};
    ui::CommandButton cmdAdd{Frame3, "cmdAdd"};
    ui::TextBox txtTotalActualPF{Frame3, "txtTotalActualPF"};
    ui::Label lblPF{Frame3, "lblPF"};

    // Lower left: the check boxes and "Manual &Allocation"; then the two rows of commands.
    ui::CheckBox chkPackage{*this, "chkPackage"};
    ui::CheckBox chkMaximize{*this, "chkMaximize"};
    ui::CheckBox chkRecompute{*this, "chkRecompute"};
    ui::CheckBox chkLate{*this, "chkLate"};
    ui::CommandButton cmdManual{*this, "cmdManual"};
    ui::CommandButton cmdRecompute{*this, "cmdRecompute"};
    ui::CommandButton cmdSlashing{*this, "cmdSlashing"};
    ui::CommandButton cmdSave{*this, "cmdSave"};
    ui::CommandButton cmdCharges{*this, "cmdCharges"};
    ui::CommandButton cmdCalc{*this, "cmdCalc"};
    ui::CommandButton cmdTentative{*this, "cmdTentative"};
    ui::CommandButton cmdDistribute{*this, "cmdDistribute"};
    ui::CommandButton cmdPrint34{*this, "cmdPrint34"};
    ui::CommandButton cmdCancel{*this, "cmdCancel"};

    // Menus, both hidden: "Edit" carries the keys F1 to F4; "Doctors" is the doctors' grid's pop-up, the
    // four roles' first doctors, then their second to fifth (no fifth cardiologist).
    ui::Menu mnuEdit{*this, "mnuEdit"};
    ui::Menu mnuSave{mnuEdit, "mnuSave"};         // F2
    ui::Menu mnuSlashing{mnuEdit, "mnuSlashing"}; // F4
    ui::Menu mnuExit{mnuEdit, "mnuExit"};         // F3
    ui::Menu mnuPart34{mnuEdit, "mnuPart34"};     // F1
    ui::Menu mnuDoctors{*this, "mnuDoctors"};
    ui::Menu mnuBlank{mnuDoctors, "mnuBlank"}; // no role
    ui::Menu mnuPhysician{mnuDoctors, "mnuPhysician"}; // role P
    ui::Menu mnuSurgeon{mnuDoctors, "mnuSurgeon"}; // role S
    ui::Menu mnuCardio{mnuDoctors, "mnuCardio"}; // role C
    ui::Menu mnuAnes{mnuDoctors, "mnuAnes"}; // role A
    ui::Menu mnuPhysician2{mnuDoctors, "mnuPhysician2"};
    ui::Menu mnuSurgeon2{mnuDoctors, "mnuSurgeon2"};
    ui::Menu mnuCardio2{mnuDoctors, "mnuCardio2"};
    ui::Menu mnuAnes2{mnuDoctors, "mnuAnes2"};
    ui::Menu mnuPhysician3{mnuDoctors, "mnuPhysician3"};
    ui::Menu mnuSurgeon3{mnuDoctors, "mnuSurgeon3"};
    ui::Menu mnuCardio3{mnuDoctors, "mnuCardio3"};
    ui::Menu mnuAnes3{mnuDoctors, "mnuAnes3"};
    ui::Menu mnuPhysician4{mnuDoctors, "mnuPhysician4"};
    ui::Menu mnuSurgeon4{mnuDoctors, "mnuSurgeon4"};
    ui::Menu mnuCardio4{mnuDoctors, "mnuCardio4"};
    ui::Menu mnuAnes4{mnuDoctors, "mnuAnes4"};
    ui::Menu mnuPhysician5{mnuDoctors, "mnuPhysician5"};
    ui::Menu mnuSurgeon5{mnuDoctors, "mnuSurgeon5"};
    ui::Menu mnuAnes5{mnuDoctors, "mnuAnes5"};

    // ==== The window's state ============================================================================
    // Every opening starts it afresh (ResetWindowState, common::ResetComputationState).
    // Saving and closing: a save ran to its end (closing asks nothing unless changed since), what it
    // stored, whether it closes the window; "&Refresh" ticked since the opening.
    bool SaveCompleted = false, CloseAfterSave = true, RefreshSlashedItems = false;
    std::string SavedState;
    // The saved computation as the case-type step goes by it: the claim object holds one, it was found
    // and put into the grid; its case type ("O", "I", "C", "D"); the one pass of a first case-type change
    // (FirstCaseTypeLoad) and whether the step ran on it.
    bool SavedComputationLoaded = false, SavedComputationFound = false, SavedAmountsLoaded = false;
    std::string SavedCaseType;
    bool FirstCaseTypeLoad = true, CaseTypeComputed = false;
    // The saved flags (GetPTB), the patient's hospital number, the doctors' actual fees as loaded (row r at
    // r - 1) and as taken over from a share.
    bool IsMaximize = false, IsCataract = false;
    std::string PatientHospNum;
    double LoadedActualPF[31] = {}, AdoptedActualPF[31] = {};
    // The credit memo: the tick that comes next is the opening's (no question), the amounts it holds, what
    // its issue took out of the grids.
    bool SkipCreditMemoQuestion = true;
    double CreditMemoRoomBoard = 0, CreditMemoDrugs = 0, CreditMemoOthers = 0, CreditMemoOR = 0;
    common::CreditMemoState CreditMemo;
    // What the shared steps keep between calls: the room ceiling, the spread's total, the keys of the last
    // notices of missing ceilings, the accreditation of the doctor of the last Enter, the case-rate lists.
    double RoomBoardAmount = 0;
    rt::Money SpreadRunningTotal;
    std::string CeilingsMissingTold, ORRangeMissingTold, DoctorPHICExpiry, HemodialysisSessionCount;
    std::string AccreditationTold; // the doctors whose accreditation reminder this opening has shown
    common::CaseRateLists CaseRateLists;
    int FirstProcMultiplier = 1; // a package counts once

    // The packages the clerk chooses from, in the list's order (claims::PackageList): position i of
    // cmbPackage and of each companion is Packages[i].
    std::vector<claims::Package> Packages;
    // The claim's package: at the opening the one it was saved with (tbMedActual.PackageID, else
    // FirstICDRVS, else none), the clerk's choice since; "1" for none. A saved package the list cannot show
    // (withdrawn since) is still the claim's, and the save keeps it. ClaimPackage is its row of the package
    // file (none for "1", or for a code the file no longer has).
    std::string ClaimPackageID = "1";
    std::optional<claims::Package> ClaimPackage;
    // The yearly 45-day warnings were asked (once, at the first activation after the opening).
    bool ConfinementDaysChecked = false;

    // What the shared parts read of this generation: an in-patient grid with room and board; while a package
    // is chosen "Actual" shows its split and follows the insurer's share the clerk types into a row; the
    // O.R. ceiling at the case type's bracket; the first change of a saved claim's case type asked; one
    // package list without Search in fraCompute(3), the package's hospital part spread and its doctors'
    // part divided by the doctors' shares; Save closed at the opening for everyone; a filed claim cleared by
    // the window itself (room and board keeps its share); under a room-and-board ceiling only the insurer's
    // share is lowered to what was tagged (the bill stands); a credit memo leaves "Actual" as tagged.
    static constexpr common::Generation kGeneration{
        .VerificationPart = "IP Computation",
        .TaggingPatientType = "INPATIENT",
        .RoomAndBoard = true,
        .PatientTable = "Patient_Data..tbPatient",
        .NumberLabel = 3,
        .DateLabel = 1,
        .AgeLabel = 5,
        .GridFormat = "<Category |>Actual HB |>Medicare |>Patient |>Actual |>Refund",
        .GridCols = 8,
        .HospClaimDecidesShares = true,
        .ActualFollowsInsurer = true,
        .ORRateByCaseType = true,
        .AsksBeforeRecomputing = true,
        .PatientKind = 1,
        .CaseRateFrames = 1,
        .CaseRateSearch = false,
        .CaseRateFrame = 3,
        .TaggingAtOpening = common::Generation::OpeningTagging::InPatient,
        .TaggingSaveByProfile = true,
        .SaveOpenForOwner = false,
        .SaveOpenWithoutTagging = true,
        .FiledClaimOpensWithoutShares = false,
        .AllocationLeavesOutRoom = true,
        .NothingAllocatedSpreadsCompensable = false,
        .AllCaseRateSave = false,
        .DeletesStatementWhenUnclaimed = true,
        .HospitalPartLessFee = true,
        .TaggedRoomReplacesBill = false,
        .CreditMemoHeldInActual = false};
    // The doctors' grid: the in-patient one without case shares (a doctor's share is what the look-up, the
    // RUV, the role or the clerk gave it, held within the fee), the share typed only where the hospital lets
    // its doctors' fees be updated.
    static constexpr common::DoctorGridRules kDoctorGrid{
        "PhilHealth Acrreditation License for Dr. ", &common::RoleRules, /*blankBeforeRvs*/ false,
        /*adoptsShareAsFee*/ true, /*findsCodeOnValidate*/ false, /*removesRvsOnClick*/ false,
        /*rvuSharesPerRow*/ false, /*rvuProcedure*/ "Medic_GetNewRVUPts", /*caseShares*/ false,
        /*shareEditableBySetting*/ true};

    // ==== Operations ===================================================================================
    // The GEBA emergency-room out-patient case: the out-patient's own numbers stand for the admission's.
    bool IsERCase() const;
    // The saved "Hosp Claim" flag ("Y", "N", "" without a computation), read by the claim the header shows;
    // sets IsMaximize and IsCataract.
    std::string GetPTB();
    // The buttons, frames and small controls as one function of the window's state (Buttons.h); a command
    // nothing handles stays off.
    void ApplyButtons();
    common::ButtonInputs ButtonState();  // what the buttons and frames follow
    common::ButtonInputs ControlState(); // what the other controls follow
    // "O", "I", "C", "D" of the chosen case type, "" for none; the signed-in clerk's tagged (or, for a
    // saved package, statement) rows; the insurer's amount distributed over the items.
    std::string GetCase();
    bool CheckCompensable();   // tagged
    bool CheckisDistribute();  // distributed
    // After tagging, drugs and others within their ceilings again.
    void LoadTypeFixedAmount();
    // A filed claim not computed yet: drugs, others and the O.R. cleared, room and board kept.
    void ClearInsurerShares();
    // No case-rate rule of the schedule refuses a package.
    bool CaseRatesMayBeClaimed();
    // The package code goes with the window; closing without the question (a refused warning, the
    // recompute).
    void ClearCaseRateCodes();
    void UnloadWithoutAsking();

    // The package list and the claim's package shown in it without the choice's handler.
    void LoadPackageCombos();
    void LoadPackageByCode(const std::string& code);
    bool HasSavedComputation(const std::string& IdNum);
    // The clerk's choice of package (the computation's first case rate, the kind captions, the case type's
    // frame, the cataract choice by the package itself), and what going back to none brings back.
    void cmbPackage_Click(int Index);
    void LoadSavedCategoryAmounts(const std::string& IdNum);
    void setFirstProcMultiplier(std::int16_t n);
    void chkCM_Click();
    void cmbType_Click();

    // The save (checks, log, the computation row with its package, statement, compensable items and
    // doctors' fees, in one transaction); "Part 3 and 4": the save, then the print of what it stored, on
    // the report this hospital prints a New-rules claim on; the distribution and the manual allocation,
    // each after a save; the statement's total without the room line over the other categories.
    void cmdSave_Click();
    void cmdPrint34_Click();
    common::Part34 Part34OfClaim();
    void cmdDistribute_Click();
    void cmdManual_Click();
    void SpreadSOATotalOverCategories();
    // Tagging: the case type at the hand-off is the one the case-type step compares with afterwards.
    void cmdSlashing_Click();
    void cmdCancel_Click();

private:
    void Form_Load() override; // common::OpenComputation; a failure is told and unloads the window
    void Form_Activate() override;
    void Form_KeyDown(int& KeyCode, int Shift) override;
    void Form_QueryUnload(int& Cancel, int UnloadMode) override;
    void Form_Unload(int& Cancel) override;
    // The window's steps of the opening, in the order common::OpenComputation calls them.
    template <class W> friend void common::OpenComputation(W&);
    void ResetWindowState();
    std::string LoadPatientHeader();
    void LoadSavedCaseRates(const std::string& admission); // the package list and the claim's package
    int BillPatientKind() const;
    void LoadSavedClassification(); // the saved case type, credit memo and operation type
    void LayoutDoctors();
    void ArrangeBySettings(const std::string& admission);
    void AfterOpeningAmounts(); // the package's word at a hospital that allocates by hand; a filed claim
    void PresetLateSubmission(); // once: the late-submission rule and a saved credit memo
    std::string BillingDateProcedure() const;

    // Layout and wiring (frmMedComputationNew.cpp).
    void DesignLayout();
    void DesignPatientFrame();
    void DesignChoices();
    void DesignPackageFrame();
    void DesignGrids();
    void DesignLowerRows();
    void DesignMenus();
    void WireControls();
    // Each beside its handlers: the package choice; the save, its prints, the distribution and the manual
    // allocation; the doctors' roles of this window; the hand-off to tagging.
    void WirePackageChoice();
    void WireSaveAndPrints();
    void WireDoctorRoles();
    void WireTaggingHandOff();

    bool closeWithoutAsking_ = false; // a failed opening or a refused warning unloads without the question
    // Last, so it watches only while the rest of the window exists.
    common::GridRules<frmMedComputationNew> gridRules_{*this};
};

} // namespace compute
