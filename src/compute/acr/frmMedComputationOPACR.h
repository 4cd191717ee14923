#pragma once
// "Automatic Computation (Out-Patient)": what the insurer pays for one out-patient registration ("B"/"P"
// numbers) under the all-case-rate rules. The main window sets IdNum, shows the window modally and reads
// SavedEntry after it closed. An out-patient has no room and board: the grid holds drugs, X-ray/laboratory/
// others and the O.R. The header reads like the window: the patient frame, the case-type and case-rate
// frames, the computation grid, the doctors' grid, the flags and the buttons, then the window's operations.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "compute/common/Buttons.h"
#include "compute/common/CaseRateChecks.h"
#include "compute/common/CaseRatePickerHost.h"
#include "compute/common/ComputationClaim.h"
#include "compute/common/ComputeGrid.h"
#include "compute/common/CreditMemo.h"
#include "compute/common/DoctorGrid.h"
#include "compute/common/Generation.h"
#include "compute/common/GridRules.h"
#include "compute/common/OutPatientWindow.h"
#include "compute/common/Print.h"
#include "platform/runtime/Money.h"
#include "platform/ui/Ui.h"

namespace compute {

class frmMedComputationOPACR : public ui::Form,
                               public common::CaseRatePickerHost<frmMedComputationOPACR>,
                               public common::ComputationClaim {
public:
    frmMedComputationOPACR();

    // ==== Controls ======================================================================================
    // Patient frame: name, account company, registration number, registration date, age.
    ui::Frame Frame1{*this, "Frame1"};
    ui::ControlArray<ui::Label> Label1{Frame1, "Label1", 4};
    ui::Label Label5{Frame1, "Label5"};
    ui::ControlArray<ui::Label> lblPatInfo{Frame1, "lblPatInfo", 5};

    // 0 "Case &Type", 2 "Ty&pe", 3 the second cataract pair, 5 "Case Rate".
    ui::ControlArray<ui::Frame> fraCompute{*this, "fraCompute", {{this, 0}, {this, 2}, {this, 3}, {this, 5}}};
    ui::OptionButton optOrdinary{fraCompute(0), "optOrdinary"};
    ui::OptionButton optIntensive{fraCompute(0), "optIntensive"};
    ui::OptionButton optCatastrophic{fraCompute(0), "optCatastrophic"};
    ui::OptionButton optD{fraCompute(0), "optD"};
    ui::ComboBox cmbType{fraCompute(2), "cmbType"};

    // Case Rate frame: per case rate its caption, code, list with its companions, amounts and "Search".
    ui::ControlArray<ui::Label> lblCR{fraCompute(5), "lblCR", 2};
    ui::TextBox txtIcdCode1{fraCompute(5), "txtIcdCode1"};
    ui::TextBox txtIcdCode2{fraCompute(5), "txtIcdCode2"};
    ui::ControlArray<ui::ComboBox> cmbPackage{fraCompute(5), "cmbPackage", 2};
    ui::ControlArray<ui::ComboBox> cmbPackageSlashing{fraCompute(5), "cmbPackageSlashing", 2};
    ui::ControlArray<ui::ComboBox> cmbPackageID{fraCompute(5), "cmbPackageID", 2};
    ui::ControlArray<ui::TextBox> txtTotalPackageAmount{fraCompute(5), "txtTotalPackageAmount", 2};
    ui::ControlArray<ui::TextBox> txtPF{fraCompute(5), "txtPF", 2};
    ui::ControlArray<ui::CommandButton> cmdLookPackage{fraCompute(5), "cmdLookPackage", 2};
    ui::ControlArray<ui::Label> lblCaseRates{fraCompute(5), "lblCaseRates", 2};
    ui::Label lblfirstCR{fraCompute(5), "lblfirstCR"};
    ui::Label lblSecCR{fraCompute(5), "lblSecCR"};
    ui::Label lblCaseRate{fraCompute(5), "lblCaseRate"};
    ui::Label lblPackageAmount{fraCompute(5), "lblPackageAmount"};
    ui::Label lblPF{fraCompute(5), "lblPF"};

    // The case-rate description pop-up, hidden at design.
    ui::Frame fraDescription{*this, "fraDescription"};
    ui::Label lblDescription{fraDescription, "lblDescription"};
    ui::CommandButton cmdHide{fraDescription, "cmdHide"};

    // Computation: the grid and the boxes laid over its insurer cells.
    ui::Frame Frame2{*this, "Frame2"};
    ui::EditGrid geCompute{Frame2, "geCompute"};
    ui::ControlArray<ui::TextBox> txtHidePackage{Frame2, "txtHidePackage", 3};

    // Doctors' professional fees.
    ui::Frame Frame3{*this, "Frame3"};
    ui::EditGrid geDoctor{Frame3, "geDoctor"};
    ui::Frame fraDocSpec{Frame3, "fraDocSpec"};
    ui::Label lblDocSpec{fraDocSpec, "lblDocSpec"};
    ui::CommandButton cmdAdd{Frame3, "cmdAdd"};
    ui::CommandButton cmdRUV{Frame3, "cmdRUV"};
    // "RVS:", "RUV:", the RVS code, the RUV and its amount.
    ui::Label Label3{Frame3, "Label3"};
    ui::Label Label4{Frame3, "Label4"};
    ui::Label lblRVS{Frame3, "lblRVS"};
    ui::Label lblRUV{Frame3, "lblRUV"};
    ui::Label lblAmt{Frame3, "lblAmt"};
    ui::TextBox txtTotalActualPF{*this, "txtTotalActualPF"};

    // Credit memo and the claim's flags.
    ui::Frame fraCM{*this, "fraCM"};
    ui::CheckBox chkCM{*this, "chkCM"};
    ui::TextBox txtCM{fraCM, "txtCM"};
    ui::CheckBox chkLate{*this, "chkLate"};
    ui::CheckBox chkPTB{*this, "chkPTB"};
    ui::CheckBox chkMaximize{*this, "chkMaximize"};
    ui::CheckBox chkRecompute{*this, "chkRecompute"};
    ui::Frame Frame4{*this, "Frame4"};
    ui::ControlArray<ui::OptionButton> optPTB{Frame4, "optPTB", 2};
    ui::Frame Frame5{*this, "Frame5"};
    ui::ControlArray<ui::OptionButton> optCataract{
        *this, "optCataract", {{&Frame5, 0}, {&Frame5, 1}, {&fraCompute(3), 2}, {&fraCompute(3), 3}}};
    ui::Frame Frame6{*this, "Frame6"};
    ui::OptionButton optMR{Frame6, "optMR"};
    ui::OptionButton optFP{Frame6, "optFP"};

    // Earlier confinements: within 90 days, in another hospital; the benefits list.
    ui::PictureBox Picture1{*this, "Picture1"};
    ui::Label Label2{Picture1, "Label2"};
    ui::CommandButton cmdDetails{Picture1, "cmdDetails"};
    ui::PictureBox Picture2{*this, "Picture2"};
    ui::Label Label6{Picture2, "Label6"};
    ui::CommandButton cmdlist{Picture2, "cmdlist"};
    ui::Frame fraBenefitsLeft{*this, "fraBenefitsLeft"};
    ui::ListGrid grdBenefits{fraBenefitsLeft, "grdBenefits"};
    ui::CommandButton cmdBenefitsExit{fraBenefitsLeft, "cmdBenefitsExit"};

    // The buttons.
    ui::CommandButton cmdSave{*this, "cmdSave"};
    ui::CommandButton cmdCancel{*this, "cmdCancel"};
    ui::CommandButton cmdPrint34{*this, "cmdPrint34"};
    ui::CommandButton cmdTentative{*this, "cmdTentative"};
    ui::CommandButton cmdCharges{*this, "cmdCharges"};
    ui::CommandButton cmdSlashing{*this, "cmdSlashing"};
    ui::CommandButton cmdDistribute{*this, "cmdDistribute"};
    ui::CommandButton cmdRecompute{*this, "cmdRecompute"};
    ui::CommandButton cmdMedItems{*this, "cmdMedItems"};
    ui::CommandButton cmdDx{*this, "cmdDx"};
    ui::CommandButton cmdOP{*this, "cmdOP"};
    ui::Frame Frame7{*this, "Frame7"};
    ui::CommandButton cmdManual{Frame7, "cmdManual"};
    ui::Frame Frame8{*this, "Frame8"};
    ui::CommandButton cmdAllocateOverCase{Frame8, "cmdAllocateOverCase"};
    ui::CommandButton cmdCalc{*this, "cmdCalc"};

    // The doctors' grid's pop-up menu, hidden.
    ui::Menu mnuDoctors{*this, "mnuDoctors"};
    ui::Menu mnuPhysician{mnuDoctors, "mnuPhysician"};
    ui::Menu mnuSurgeon{mnuDoctors, "mnuSurgeon"};
    ui::Menu mnuCardio{mnuDoctors, "mnuCardio"};
    ui::Menu mnuAnes{mnuDoctors, "mnuAnes"};
    ui::Menu mnuPhysician2{mnuDoctors, "mnuPhysician2"};
    ui::Menu mnuSurgeon2{mnuDoctors, "mnuSurgeon2"};
    ui::Menu mnuCardio2{mnuDoctors, "mnuCardio2"};
    ui::Menu mnuAnes2{mnuDoctors, "mnuAnes2"};
    ui::Menu mnuBlank{mnuDoctors, "mnuBlank"};

    // ==== Public interface: IdNum, SavedEntry, opening ==================================================
    // Where the shared parts of compute/common treat this window as an out-patient computation: no room and
    // board, the registration number in lblPatInfo(2), its date in (3), the age in (4).
    // Named field by field: a fact added to Generation anywhere cannot shift this window's facts.
    static constexpr common::Generation kGeneration{
        .VerificationPart = "OP Computation",
        .TaggingPatientType = "OUTPATIENT",
        .RoomAndBoard = false,
        .PatientTable = "Patient_Data..tbOutPatient",
        .NumberLabel = 2,
        .DateLabel = 3,
        .AgeLabel = 4,
        .GridFormat = "<Category |>Actual HB |>Philhealth |>Patient |>Actual",
        .GridCols = 5,
        .HospClaimDecidesShares = false,
        .ActualFollowsInsurer = true,
        .ORRateByCaseType = false,
        .AsksBeforeRecomputing = true,
        .PatientKind = 2,
        .CaseRateFrames = 2,
        .CaseRateSearch = true,
        .CaseRateFrame = 5,
        .TaggingAtOpening = common::Generation::OpeningTagging::OutPatient,
        .TaggingSaveByProfile = false,
        .SaveOpenForOwner = true,
        .FiledClaimOpensWithoutShares = true,
        .AllocationLeavesOutRoom = false,
        .AllCaseRateSave = true,
        .DeletesStatementWhenUnclaimed = false,
        .DoctorsBillRevenue = "MD",
        .LaterBillRules = true,
        .HospitalPartLessFee = false,
        .OrdinaryOnlyWithoutBill = false,
        .TaggedByStatementUnderPackage = true,
        .PackageDecidesTagging = false,
        .ProcessingUntilBillingComputes = true,
        .MultiplierWithoutCaseRate = 1};
    // IdNum, SavedEntry and the case-rate codes are common::ComputationClaim's.
    void cmdCancel_Click() { Unload(); }

    // Window state shared by the window's operations (public so that tests can read it); each opening
    // starts from these values.
    bool SaveCompleted = false;       // a save ran to its end: closing asks nothing unless changed since
    std::string SavedState;           // what the last save stored, while the window stays open
    bool CloseAfterSave = true;       // the save closes the window when it ends
    bool Loading = true;              // the opening is not yet over: a credit-memo tick asks nothing
    bool FirstCaseTypeLoad = true;    // no case-type change handled yet on a saved computation
    bool CaseTypeComputed = false;    // the case-type step ran on a saved computation
    std::string SavedCaseType;        // "O", "I", "C", "D" of the saved computation
    bool RefreshSlashedItems = false; // "&Recompute" was ticked since the opening
    bool IsMaximize = false, IsCataract = false; // set by GetPTB
    bool SavedComputationFound = false, SavedComputationLoaded = false, SavedAmountsLoaded = false;
    std::string PatientHospNum;
    int FirstProcMultiplier = 1, SecondProcMultiplier = 1;
    // The insurer amounts a credit memo holds (an out-patient has no room and board: always 0).
    double CreditMemoRoomBoard = 0, CreditMemoDrugs = 0, CreditMemoOthers = 0, CreditMemoOR = 0;
    common::CreditMemoState CreditMemo; // the issued memo and what its issue took out of the grids
    rt::Money SpreadRunningTotal;
    double LoadedActualPF[31] = {};
    common::CaseRateLists CaseRateLists;
    std::string CeilingsMissingTold, ORRangeMissingTold;

    // ==== Computation grid ==============================================================================
    // geCompute: rows 1 "Drugs", 2 "Xray/Lab/Others", 3 "O.R.", 4 "TOTAL:"; columns 1 "Actual HB",
    // 2 "Philhealth", 3 "Patient", 4 "Actual". The grid's operations are the shared ones of ComputeGrid.h.
    void geCompute_AfterUpdate() { common::RecalculateGrid(*this); }
    void ClearInsurerShares() { common::ClearInsurerShares(*this); }
    void LoadTempActualAmount() { common::LoadTempActualAmount(*this); }
    void LoadActual_Less_Senior() { common::LoadActual_Less_Senior(*this); }
    void LoadActual_Less_Senior_RA() { common::LoadActual_Less_Senior_RA(*this); }
    // The signed-in clerk has tagged items of the registration.
    bool CheckCompensable();
    bool HasSavedComputation(const std::string& admission);
    // The saved "Hosp Claim" flag ("Y" for null, "" without a saved computation); sets IsMaximize and
    // IsCataract.
    std::string GetPTB();
    void chkCM_Click();
    // The ceilings of the case type (ComputeGrid.h); the case-type step asks before it replaces a saved
    // computation by another case type's.
    void ComputeUnderCaseType() { common::ComputeUnderCaseType(*this, false); }
    void LoadTempAmounts() { common::LoadTempAmounts(*this, false); }
    void LoadTypeFixedAmount() { common::LoadTypeFixedAmount(*this); }
    std::string GetCase() { return common::GetCase(*this); }

    // ==== Case rates =====================================================================================
    // The picker prices its choice through ComputePackage (CaseRatePickerHost, CaseRates.h).
    void setFirstProcMultiplier(std::int16_t n) { FirstProcMultiplier = n; }
    void setSecondProcMultiplier(std::int16_t n) { SecondProcMultiplier = n; }
    void LoadA_CaseRateAmount(const std::string& admission) { common::LoadA_CaseRateAmount(*this, admission); }
    void LoadSavedCaseRates(const std::string& admission);
    void cmbPackage_Click(int Index);
    void PlaceHidePackageBoxes();
    void lblCaseRates_Click(int Index);
    void cmdHide_Click();

    // The buttons, frames and small controls are one function of the window's state
    // (compute/common/Buttons.h): each step gives the model or the claim's state (Claim) a gesture and
    // applies the function. The checks of a chosen case rate come with the availment rules.

    // ==== Availment rules, earlier confinements, late submission =======================================
    // Save and Parts 3 and 4 come on only while there is a computation and no chosen case rate is refused
    // (no amount, the hemodialysis allotment reached, the same case rate within 90 days); ApplyButtons
    // applies the function to the window's state.
    void ApplyButtons();
    std::string SaveAndPrintRefusal();
    // What the buttons and frames depend on now; common::Buttons of it is what they show after every
    // step (compute/common/Buttons.h). Parts 3 and 4 save first here.
    common::ButtonInputs ButtonState();
    // ButtonState without the case-rate refusals (which read the picker's schedule): all that the controls
    // besides the buttons and frames depend on (common::ControlsOf).
    common::ButtonInputs ControlState();
    // The checks after "Search": the case rate looked up first, with the refusal's message.
    void CheckChosenCaseRate();
    // Before a save or a print: false (with the reason shown) while a chosen case rate is refused.
    bool CaseRatesMayBeClaimed();
    std::string HemodialysisSessionCount; // the patient's sessions when the allotment refused a case rate
    // Another computed visit of the patient in this registration's year or within 90 days of it; the days
    // since the last one (0 when none is known); the late-submission check (false, with a warning, when
    // the bill was closed before today; false without one for an unknown registration).
    bool CheckOtherConfinement();
    std::int16_t GetDaysDiffer();
    bool ComputeOK();
    static constexpr const char* kBillingDateProcedure = common::kOutPatientBillingDateProcedure;
    void LoadBenefitsList();
    void cmdDetails_Click() { fraBenefitsLeft.Visible(!fraBenefitsLeft.Visible()); }
    void cmdBenefitsExit_Click() { fraBenefitsLeft.Visible(false); }
    void cmdlist_Click();

    // ==== Doctors' professional fees (the shared doctors' grid, compute/common/DoctorGrid.h) ============
    // geDoctor: code, name, actual fee, PhilHealth share, 1st and 2nd case shares, role, a hidden copy.
    // An out-patient grid has four roles and their second doctors; the RVS is removed with one click.
    static constexpr common::DoctorGridRules kDoctorGrid{
        "PhilHealth Accreditation License for Dr. ", &common::OutPatientRoleRules, true, false, true, true, true};
    double SumDoctorPF() { return common::SumDoctorPF(*this); }
    void ComputeRVUProfessionalFee() { common::ComputeRVUProfessionalFee(*this); }
    bool LoadAutomaticRUV(const std::string& admission) { return common::LoadAutomaticRUV(*this, admission); }
    std::string DoctorPHICExpiry; // the accreditation expiry of the doctor of the last Enter
    std::string AccreditationTold; // the doctors whose accreditation reminder this opening has shown

    // ==== Saving, tagging and printing ===================================================================
    // The save (compute/common/Save.h): the computation row through the claim object, its flags, case
    // rates, case type, member type, credit memo, late-submission mark, statement of account, compensable
    // items, the registration's marks and the doctors' fee shares, with the log and the audit row, in one
    // transaction. The window closes afterwards unless Distribute or a print asked it to stay open.
    void cmdSave_Click();
    // The insurer's amount of the registration was distributed over its charge items.
    bool CheckisDistribute();
    // The case-rate codes go with the window when a save or a recompute closes it.
    void ClearCaseRateCodes();
    // Closes the window without the closing question (the recompute leaves nothing to save).
    void UnloadWithoutAsking() {
        closeWithoutAsking_ = true;
        Unload();
    }
    // Tagging (compute/common/TaggingHandOff.h); the server's recompute of the tagging, which closes the
    // window; the save then the distribution window; the manual allocation, after which the tagged total is
    // spread over the categories (GetCompensableTotal); the insurer pays the tagged amounts.
    void cmdSlashing_Click();
    void cmdRecompute_Click();
    void cmdDistribute_Click();
    void cmdManual_Click();
    void GetCompensableTotal();
    void cmdAllocateOverCase_Click();
    // Sections 3 and 4 after a save that ran to its end; the statement of charges, the insurer-covered
    // items, the diagnoses and the procedures (compute/common/Print.h).
    void cmdPrint34_Click();
    // The tentative sections 3 and 4 of the amounts on the screen, nothing saved; DumpActualCharges writes
    // those amounts into the clerk's work row.
    void cmdTentative_Click() { common::cmdTentative_Click(*this); }
    bool DumpActualCharges() { return common::DumpActualCharges(*this); }
    void cmdCharges_Click();
    void cmdMedItems_Click();
    void cmdDx_Click();
    void cmdOP_Click();

private:
    void Form_Resize() override;
    void WireRulesAndDoctors();
    void WireSaveTaggingAndPrints();
    void Form_Load() override; // common::OpenComputation; a failure is shown and unloads the window
    // This window's steps of the opening (common::OpenComputation calls them in its order).
    template <class W> friend void common::OpenComputation(W&);
    void ResetWindowState();
    std::string LoadPatientHeader(); // gives the registration number the saved choices are read by
    void LoadSavedClassification();
    void LayoutDoctors();
    void ArrangeBySettings(const std::string& admission);
    void PresetLateSubmission();
    void Form_Activate() override;
    void Form_KeyDown(int& KeyCode, int Shift) override;
    void Form_QueryUnload(int& Cancel, int UnloadMode) override;
    void DesignLayout();
    struct Place;
    std::vector<Place> DesignPlaces();                      // every control's place by design
    void DesignNotices(bool previous, bool otherHospital); // the notices shown and what moves for them
    void WireControls();
    bool closeWithoutAsking_ = false;
    // Last, so it watches only while the rest of the window exists.
    common::GridRules<frmMedComputationOPACR> gridRules_{*this};
};

} // namespace compute
