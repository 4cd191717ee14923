#pragma once
// "Automatic Computation (In-Patient)": what the insurer pays for one admitted patient's confinement under
// the all-case-rate rules. The main window sets IdNum, shows the window modally and reads SavedEntry after
// it closed. The header reads like the window: the patient frame, the computation grid, the case-rate
// frames, the doctors' grid and the buttons, then the window's operations grouped by what they do.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/runtime/DateTime.h"
#include "platform/runtime/Money.h"

#include "compute/common/Buttons.h"
#include "compute/common/CaseRateChecks.h"
#include "compute/common/CaseRatePickerHost.h"
#include "compute/common/ComputationClaim.h"
#include "compute/common/CreditMemo.h"
#include "compute/common/Generation.h"
#include "compute/common/GridRules.h"
#include "platform/ui/Ui.h"

namespace compute {

class frmMedComputationACR : public ui::Form,
                             public common::CaseRatePickerHost<frmMedComputationACR>,
                             public common::ComputationClaim {
public:
    frmMedComputationACR();

    // ==== Controls ======================================================================================
    // Patient frame across the top: the captions Label1(0..4)/Label5 and the values lblPatInfo(0..5).
    ui::Frame Frame1{*this, "Frame1"};
    ui::Label Label5{Frame1, "Label5"};
    ui::ControlArray<ui::Label> lblPatInfo{Frame1, "lblPatInfo", 6};

    // Credit memo, processing, the three upper buttons.
    // The box stands on the frame's top edge as its caption: made after the frame, it is drawn over it.
    ui::Frame fraCM{*this, "fraCM"};
    ui::CheckBox chkCM{*this, "chkCM"};
    ui::TextBox txtCM{fraCM, "txtCM"};
    ui::Frame Frame5{*this, "Frame5"};
    ui::OptionButton optFP{Frame5, "optFP"};
    ui::OptionButton optMR{Frame5, "optMR"};
    ui::CommandButton cmdMedItems{*this, "cmdMedItems"};
    ui::CommandButton cmdDx{*this, "cmdDx"};
    ui::CommandButton cmdOP{*this, "cmdOP"};

    // Hosp Claim: optPTB(1) "Yes", optPTB(0) "No".
    ui::Frame Frame4{*this, "Frame4"};
    ui::ControlArray<ui::OptionButton> optPTB{Frame4, "optPTB", 2};

    // The computation frames, all on the window: 1 Confinement, 2 Type, 6 allocation, 4 manual allocation,
    // 7 its QTRV twin, 3 the package combos (under the Case Rate frame), 5 Case Rate; 0 Case Type lies
    // outside the client area.
    ui::ControlArray<ui::Frame> fraCompute{
        *this,
        "fraCompute",
        {{this, 1}, {this, 2}, {this, 6}, {this, 4}, {this, 7}, {this, 3}, {this, 5}, {this, 0}}};
    ui::ControlArray<ui::Label> Label1{
        *this,
        "Label1",
        {{&Frame1, 0}, {&Frame1, 1}, {&Frame1, 2}, {&Frame1, 3}, {&Frame1, 4}, {&fraCompute(1), 5}}};
    ui::TextBox txtDays{fraCompute(1), "txtDays"};
    ui::UpDown UpDown{fraCompute(1), "UpDown"};
    ui::ComboBox cmbType{fraCompute(2), "cmbType"};
    ui::CommandButton cmdAllocateOverCase{fraCompute(6), "cmdAllocateOverCase"};
    ui::CommandButton cmdSeniorAllocate{fraCompute(6), "cmdSeniorAllocate"};
    ui::CommandButton cmdManual{fraCompute(4), "cmdManual"};
    ui::CommandButton cmdQtrvManualAllocate{fraCompute(7), "cmdQtrvManualAllocate"};

    // Case Rate frame: code box, description and "Search" per case rate.
    ui::Label lblfirstCR{fraCompute(5), "lblfirstCR"};
    ui::TextBox txtIcdCode1{fraCompute(5), "txtIcdCode1"};
    ui::Label lblSecCR{fraCompute(5), "lblSecCR"};
    ui::TextBox txtIcdCode2{fraCompute(5), "txtIcdCode2"};
    ui::ControlArray<ui::Label> lblCaseRates{fraCompute(5), "lblCaseRates", 2};
    ui::ControlArray<ui::CommandButton> cmdLookPackage{fraCompute(5), "cmdLookPackage", 2};

    // Package combos (fraCompute(3)); cmbPackageSlashing(0) lies outside the client area.
    ui::ControlArray<ui::Label> lblCase{fraCompute(3), "lblCase", 2};
    ui::ControlArray<ui::ComboBox> cmbPackage{fraCompute(3), "cmbPackage", 2};
    ui::ControlArray<ui::ComboBox> cmbPackageID{fraCompute(3), "cmbPackageID", 2};
    ui::ControlArray<ui::OptionButton> optCataract{fraCompute(3), "optCataract", 2};
    ui::Label lblZBenefits{fraCompute(3), "lblZBenefits"};
    ui::ControlArray<ui::ComboBox> cmbPackageSlashing{
        *this, "cmbPackageSlashing", {{this, 0}, {&fraCompute(3), 1}}};
    ui::ControlArray<ui::Label> lblCaseRate{*this, "lblCaseRate", {{&fraCompute(3), 1}}};

    // The 90-day warning, hidden at design.
    ui::PictureBox Picture1{*this, "Picture1"};
    ui::Label Label2{Picture1, "Label2"};
    ui::CommandButton cmdDetails{Picture1, "cmdDetails"};

    // Hospital computation.
    ui::Frame Frame2{*this, "Frame2"};
    ui::EditGrid geCompute{Frame2, "geCompute"};
    ui::Label lblPackageAmount{Frame2, "lblPackageAmount"};
    ui::ControlArray<ui::TextBox> txtHidePackage{Frame2, "txtHidePackage", 4};

    // Doctors' professional fees.
    ui::Frame Frame3{*this, "Frame3"};
    ui::EditGrid geDoctor{Frame3, "geDoctor"};
    ui::Frame fraDocSpec{Frame3, "fraDocSpec"};
    ui::Label lblDocSpec{fraDocSpec, "lblDocSpec"};
    ui::CommandButton cmdRUV{Frame3, "cmdRUV"};
    ui::Label Label3{Frame3, "Label3"};
    ui::Label lblRVS{Frame3, "lblRVS"};
    ui::Label Label4{Frame3, "Label4"};
    ui::Label lblRUV{Frame3, "lblRUV"};
    ui::Label lblAmt{Frame3, "lblAmt"};
    ui::CommandButton cmdAdd{Frame3, "cmdAdd"};
    ui::Label lblPF{Frame3, "lblPF"};

    // Check boxes at the lower left and the two button rows.
    ui::CheckBox chkPackage{*this, "chkPackage"};
    ui::CheckBox chkRecompute{*this, "chkRecompute"};
    ui::CheckBox chkLate{*this, "chkLate"};
    ui::CommandButton cmdRecompute{*this, "cmdRecompute"};
    ui::CommandButton cmdSlashing{*this, "cmdSlashing"};
    ui::CommandButton cmdSave{*this, "cmdSave"};
    ui::CommandButton cmdCharges{*this, "cmdCharges"};
    ui::CommandButton cmdCalc{*this, "cmdCalc"};
    ui::CommandButton cmdDistribute{*this, "cmdDistribute"};
    ui::CommandButton cmdTentative{*this, "cmdTentative"};
    ui::CommandButton cmdPrint34{*this, "cmdPrint34"};
    ui::CommandButton cmdCancel{*this, "cmdCancel"};

    // Outside the client area: state holders that code may move into view.
    ui::OptionButton optOrdinary{fraCompute(0), "optOrdinary"};
    ui::OptionButton optIntensive{fraCompute(0), "optIntensive"};
    ui::OptionButton optCatastrophic{fraCompute(0), "optCatastrophic"};
    ui::OptionButton optD{fraCompute(0), "optD"};
    ui::Frame fraOperation{*this, "fraOperation"};
    ui::OptionButton optMinor{fraOperation, "optMinor"};
    ui::OptionButton optMedium{fraOperation, "optMedium"};
    ui::OptionButton optMajor{fraOperation, "optMajor"};
    ui::TextBox txtTotalActualPF{*this, "txtTotalActualPF"};
    ui::ControlArray<ui::TextBox> txtTotalPackageAmount{*this, "txtTotalPackageAmount", 2};
    ui::ControlArray<ui::TextBox> txtPF{*this, "txtPF", 2};
    ui::CheckBox chkMaximize{*this, "chkMaximize"};
    ui::PictureBox Picture2{*this, "Picture2"};
    ui::Label Label6{Picture2, "Label6"};
    ui::CommandButton cmdlist{Picture2, "cmdlist"};

    // Hidden at design: the description pop-up, the benefits list, the Z-benefit combo.
    ui::Frame fraDescription{*this, "fraDescription"};
    ui::Label lblDescription{fraDescription, "lblDescription"};
    ui::CommandButton cmdHide{fraDescription, "cmdHide"};
    ui::Frame fraBenefitsLeft{*this, "fraBenefitsLeft"};
    ui::ListGrid grdBenefits{fraBenefitsLeft, "grdBenefits"};
    ui::CommandButton cmdBenefitsExit{fraBenefitsLeft, "cmdBenefitsExit"};
    ui::ComboBox cmbzbenefit{*this, "cmbzbenefit"};

    // Menus, both hidden: "Edit" carries the keys F1 to F4, "Doctors" is the doctor grid's pop-up.
    ui::Menu mnuEdit{*this, "mnuEdit"};
    ui::Menu mnuSave{mnuEdit, "mnuSave"};
    ui::Menu mnuSlashing{mnuEdit, "mnuSlashing"};
    ui::Menu mnuExit{mnuEdit, "mnuExit"};
    ui::Menu mnuPart34{mnuEdit, "mnuPart34"};
    ui::Menu mnuDoctors{*this, "mnuDoctors"};
    ui::Menu mnuBlank{mnuDoctors, "mnuBlank"};
    ui::Menu mnuPhysician{mnuDoctors, "mnuPhysician"};
    ui::Menu mnuSurgeon{mnuDoctors, "mnuSurgeon"};
    ui::Menu mnuCardio{mnuDoctors, "mnuCardio"};
    ui::Menu mnuAnes{mnuDoctors, "mnuAnes"};
    ui::Menu mnuPhysician2{mnuDoctors, "mnuPhysician2"};
    ui::Menu mnuPhysician3{mnuDoctors, "mnuPhysician3"};
    ui::Menu mnuPhysician4{mnuDoctors, "mnuPhysician4"};
    ui::Menu mnuPhysician5{mnuDoctors, "mnuPhysician5"};
    ui::Menu mnuSurgeon2{mnuDoctors, "mnuSurgeon2"};
    ui::Menu mnuSurgeon3{mnuDoctors, "mnuSurgeon3"};
    ui::Menu mnuSurgeon4{mnuDoctors, "mnuSurgeon4"};
    ui::Menu mnuSurgeon5{mnuDoctors, "mnuSurgeon5"};
    ui::Menu mnuCardio2{mnuDoctors, "mnuCardio2"};
    ui::Menu mnuCardio3{mnuDoctors, "mnuCardio3"};
    ui::Menu mnuCardio4{mnuDoctors, "mnuCardio4"};
    ui::Menu mnuAnes2{mnuDoctors, "mnuAnes2"};
    ui::Menu mnuAnes3{mnuDoctors, "mnuAnes3"};
    ui::Menu mnuAnes4{mnuDoctors, "mnuAnes4"};
    ui::Menu mnuAnes5{mnuDoctors, "mnuAnes5"};

    // ==== Public interface: IdNum, SavedEntry, opening and loading ======================================
    // Where the shared parts of compute/common treat this window as an in-patient computation.
    static constexpr common::Generation kGeneration{
        "IP Computation", "INPATIENT", true, "Patient_Data..tbPatient", 3, 1, 5,
        "<Category |>Actual HB |>Medicare |>Patient |>Actual |>Refund", 8, true, false, true, false};
    // IdNum, SavedEntry and the case-rate codes (emptied when the window is closed) are
    // common::ComputationClaim's.
    // The saved computation's "Hosp Claim" flag ("Y", "N", "" without a computation row); sets
    // IsMaximize and IsCataract.
    std::string GetPTB();
    void cmdCancel_Click();
    void mnuExit_Click();
    // The credit-memo box.
    void chkCM_Click();
    // The buttons, frames and small controls (Save, Parts 3 and 4, Distribute, Recompute, Slashing, the
    // frames of the stored inputs, the Search buttons, the second list, "Late Submission", ...) are one
    // function of the window's state (compute/common/Buttons.h). Each step of the window (the opening, a
    // case-rate choice, the cataract option, tagging, the picker) gives the model or the claim's state
    // (Claim) a gesture and applies the function.
    void ApplyButtons();
    // What refuses both buttons now, "" when nothing: a chosen case rate that may not be claimed, or a
    // first case rate chosen from the list whose charges must be tagged first and are not yet.
    std::string SaveAndPrintRefusal();
    // What the buttons and frames depend on now; common::Buttons of it is what they show after every
    // step.
    common::ButtonInputs ButtonState();
    // ButtonState without the case-rate refusals (which read the picker's schedule): all that the controls
    // besides the buttons and frames depend on (common::ControlsOf).
    common::ButtonInputs ControlState();
    // The case-rate codes go with the window: on a real close or a save that closes the window.
    void ClearCaseRateCodes();
    // Closes the window without the closing question (the recompute leaves nothing to save).
    void UnloadWithoutAsking() {
        closeWithoutAsking_ = true;
        Unload();
    }
    // The GEBA emergency-room out-patient case: the out-patient's own numbers stand for the admission's.
    bool IsERCase() const;

    // Window state shared by the window's operations (public so that tests can read it). Each opening
    // starts from the fresh values below; loading then sets those it sets.
    bool SaveCompleted = false;          // a save ran to its end: closing asks nothing unless changed since
    std::string SavedState;              // what the last save stored, while the window stays open
    bool CloseAfterSave = true;          // a save that ends with it set clears the case rates and closes
    bool RefreshSlashedItems = false;    // the "&Refresh" box was ticked
    bool SkipCreditMemoQuestion = true;  // the next tick of "Credit Memo" comes from loading
    bool SavedComputationLoaded = false; // the claim object holds a saved computation of the claim
    bool SavedComputationFound = false;
    bool SavedAmountsLoaded = false; // the saved amounts were put into the grid
    std::string SavedCaseType;       // "O", "I", "C", "D" of the saved classification
    bool IsMaximize = false;         // set by GetPTB
    bool IsCataract = false;         // set by GetPTB
    std::string PatientHospNum;      // the patient's hospital number
    double LoadedActualPF[31] = {};  // actual fee of doctor row r as loaded, at r - 1
    double AdoptedActualPF[31] = {};
    int FirstProcMultiplier = 1; // a case rate counts once unless chosen more often
    int SecondProcMultiplier = 1;
    double CreditMemoRoomBoard = 0, CreditMemoDrugs = 0, CreditMemoOthers = 0, CreditMemoOR = 0;
    common::CreditMemoState CreditMemo; // the issued memo and what its issue took out of the grids
    double RoomBoardAmount = 0;
    rt::Money SpreadRunningTotal; // four decimals
    std::string DoctorPHICExpiry;
    std::string AccreditationTold; // the doctors whose accreditation reminder this opening has shown
    std::string HemodialysisSessionCount; // left by the allotment check of the chosen first case rate
    common::CaseRateLists CaseRateLists;  // what the package lists hold beside their combos

    // ==== Computation grid, totals, discounts, ceilings by case type ===================================
    // The grid's layout, cells and recalculation are the shared ones of compute/common/ComputeGrid.h.
    // geCompute: rows 1 "Room and Board", 2 "Drugs", 3 "Xray/Lab/Others", 4 "O.R." (the charge categories)
    // and 5 "TOTAL:"; columns 1 "Actual HB" (bill less any senior-citizen/PWD discount), 2 "Medicare"
    // (insurer), 3 "Patient", 4 "Actual" (tagged compensable amount), 5 "Refund". Cells hold text.
    // The saved computation's insurer and patient amounts, RUV and RVS into the grid and labels.
    void LoadTempActualAmount();
    // Recalculation: the patient shares (by the "Hosp Claim" choice and its setting), then the totals of
    // columns 2 to 4. Every operation that changes cells ends with it.
    void geCompute_AfterEdit();
    // Leaving the grid: without a case rate the drugs and others ceilings are re-applied, else recalculates.
    void geCompute_Validate(bool& Cancel);
    // The senior-citizen/PWD discount (20 percent) on the bill of each category, from the claim object's
    // bill; and on the room-and-board cell alone as it stands.
    void LoadActual_Less_Senior();
    void LoadActual_Less_Senior_RA();
    // After a manual allocation: the tagged compensable total without room charges, spread over the
    // insurer cells of rows 2 to 4 in proportion to their bills.
    void GetCompensableTotalLessRA();
    // Insurer and "Actual" cells to 0.00, the patient pays the bill.
    void ClearInsurerShares();
    // The current user has tagging rows (or statement rows, for a package) for the admission.
    bool CheckCompensable();
    // The admission's insurer amount was distributed over its non-compensable items.
    bool CheckisDistribute();

    // Ceilings by case type. ComputeUnderCaseType applies the selected case type (RoomOnly: only the days
    // changed): the saved computation when there is one, else the ceilings capped by the tagged amounts.
    void ComputeUnderCaseType(bool RoomOnly);
    void LoadTempAmounts(bool RoomOnly);
    // Re-checks of the drugs and others insurer cells: after a manual edit / after tagging.
    void LoadMedAmount();
    void LoadTypeFixedAmount();
    // "O", "I", "C", "D" of the selected case-type option; "" when none.
    std::string GetCase();
    // The case-type letter ("A" to "D") stored for the admission; "" when none.
    std::string CaseType(const std::string& IDNum);
    // The grid's small controls (Hosp Claim shares, senior allocation, operation types, case-type options,
    // days) are wired by common::WireComputeGrid.
    std::string CeilingsMissingTold; // the key of the last "no ceilings" message
    std::string ORRangeMissingTold;  // the RUV of the last "no O.R. ceiling" message
    // Tagging ("Slashing", "&Refresh") is the shared hand-off of compute/common/TaggingHandOff.h, and so
    // are the server's recompute of the tagging (closes the window), the save then the distribution
    // window, and the manual allocation (YQB), after which the tagged total is spread again.
    void cmdRecompute_Click();
    void cmdDistribute_Click();
    void cmdManual_Click();
    // A choice of member type applies the case type again; the type is chosen with the mouse only.
    void cmbType_Click();
    // The grid's amounts on the screen into the tentative report's work row; false when that failed.
    bool DumpActualCharges();

    // ==== Case-rate choice, amounts, eligibility and confinement checks ================================
    // The case-rate picker hands its choice back through these two and ComputePackage (the shared case-rate
    // frames of compute/common/CaseRates.h, through common::CaseRatePickerHost): the multiplier of the first
    // / second case rate.
    void setFirstProcMultiplier(std::int16_t n);
    void setSecondProcMultiplier(std::int16_t n);
    // The saved case-rate amounts of the claim into lblPackageAmount.
    void LoadA_CaseRateAmount(const std::string& IdNum);
    // The saved choice, loaded by the opening in this order (the multiplier loaders get the trimmed
    // admission number, the by-code loaders the saved codes).
    void LoadFirstMultiplier(const std::string& IdNum);
    void LoadSecondMultiplier(const std::string& IdNum);
    void LoadSavedCaseRateCodes();
    void LoadFirstCaseRateList();
    void LoadFirstCaseRateByCode(const std::string& code);
    void LoadSecondCaseRateList();
    void LoadSecondCaseRateByCode(const std::string& code);
    // The package lists, "Allocate Over Case", a click on a description; the two "Search" buttons are wired
    // by common::WireCaseRates.
    void cmbPackage_Click(int Index);
    void cmdAllocateOverCase_Click();
    void lblCaseRates_Click(int Index);
    // The rest of the window as the picker sees it is common::CaseRatePickerHost.
    // The checks of a chosen case rate and their message, after a look-up.
    void CheckChosenCaseRate();

    // Confinement checks. The patient has more than one computed confinement in the admission's year or
    // within 90 days of it; the days since the previous confinement (0 when none is known).
    bool CheckOtherConfinement();
    std::int16_t GetDaysDiffer();
    // The 90-day rule on the first / second case rate: another claim of the patient with the same code,
    // as its first or second case rate, discharged 90 days or less before this admission (the rule the
    // case-rate picker applies too). They switch no buttons: CheckChosenCaseRate and CaseRatesMayBeClaimed
    // derive Save and Parts 3 and 4 from every check together.
    bool GetFirstCaseRateDaysDiffer();
    bool GetSecondCaseRateDaysDiffer();
    // The chosen case rate is subject to the 90-day rule / is a hemodialysis case rate.
    bool isValidateFirstCaseRateCode();
    bool isValidateSecondCaseRateCode();
    bool isValidateHemodialysis();
    bool isValidateHemodialysisSecondCase();
    // The patient's hemodialysis sessions have reached the yearly allotment (the count is kept in
    // HemodialysisSessionCount); an allotment that is empty or 0 sets no limit.
    bool GetFirstHemoCaseRateDaysDiffer();
    // The chosen case rates may be claimed: checked again by the save and the print of Parts 3 and 4.
    // False (with the refusal's message, Save and Parts 3 and 4 disabled) while a check refuses one.
    bool CaseRatesMayBeClaimed();
    // The confinements whose benefits the patient has used, into grdBenefits.
    void LoadBenefitsList();
    void cmdDetails_Click();
    void cmdBenefitsExit_Click();
    void cmdHide_Click();
    void cmdlist_Click();
    void cmdOP_Click();
    void cmdDx_Click();

    // ==== Doctors' professional fees (the shared doctors' grid, compute/common/DoctorGrid.h) ============
    // The doctor grid geDoctor: code, name, actual fee, PhilHealth share, the shares from the first and
    // second case rate, the role code and a hidden copy of the actual fee.
    void InitGridDoctor();
    // The total of the PhilHealth shares (column 3), kept to two decimals at each step.
    double SumDoctorPF();
    // Whether a doctor row other than `row` holds exactly this role code.
    bool IsDoctorRoleTaken(const std::string& code, int row);
    // The shares of the surgeons and anesthesiologists from the amount of the RUV, within their limits.
    void ComputeRVUProfessionalFee();
    // The RVS code and RUV of the claim's operation; false (nothing changed) when the claim has none.
    bool LoadAutomaticRUV(const std::string& admissionNumber);

    // ==== Computation records and saving (the shared save family, compute/common/Save.h) ===============
    // The save: the computation row with its flags, case type, credit memo, member type, late-submission
    // mark, statement of account and doctors' fee shares, in one transaction; then the audit row. The
    // window closes afterwards unless Distribute or a print asked it to stay open (CloseAfterSave).
    void cmdSave_Click();
    // The late-submission rule: false (with a warning) when billing closed the bill before today, false
    // without a warning when the admission is unknown.
    bool ComputeOK();

    // ==== Printing: sections 3 and 4 (cmdPrint34, mnuPart34, F1), the charges (cmdCharges) and the
    // insurer-covered items (cmdMedItems) are the shared prints of compute/common/Print.h.

private:
    // ==== Private state ================================================================================
    void Form_Load() override; // common::OpenComputation; a failure is shown and unloads the window
    // This window's steps of the opening (common::OpenComputation calls them in its order).
    template <class W> friend void common::OpenComputation(W&);
    void ResetWindowState(); // the fresh state of an opening
    std::string LoadPatientHeader(); // gives the admission number the header shows
    void LoadSavedCaseRates(const std::string& admission);
    int BillPatientKind() const;
    void LoadSavedClassification(); // the saved case type, credit memo and operation type
    void LayoutDoctors();
    void ArrangeBySettings(const std::string& admission);
    void PresetLateSubmission(); // once per opening: the late-submission rule and a saved credit memo
    void Form_Activate() override;
    void Form_Resize() override;
    void Form_QueryUnload(int& Cancel, int UnloadMode) override;
    void Form_Unload(int& Cancel) override;
    void Form_KeyDown(int& KeyCode, int Shift) override;
    void DesignLayout(); // captions, positions and design states of the controls, frame by frame:
    void DesignPatientFrame();
    void DesignUpperRow();
    void DesignComputationFrames();
    void DesignCaseRateFrames();
    void DesignHospitalFrame();
    void DesignDoctorsFrame();
    void DesignButtonRows();
    void DesignOutsideClientArea();
    void DesignHiddenFrames();
    void DesignMenus();
    void DesignNotices(bool previous, bool otherHospital); // the notices shown and what moves for them
    void WireControls();     // the handlers of this part to their controls
    std::string BillingDateProcedure() const; // where the bill's closing date is read
    bool closeWithoutAsking_ = false; // a failed opening unloads the window without the question
    bool closingByButton_ = false;    // "&Close" asked to close: logged and cleared once it does

    // ==== Private state ===============================================================================
    void WireCaseRateControls(); // the handlers above to their controls; run by the constructor
    void PlaceHidePackageBoxes();
    // Last, so it watches only while the rest of the window exists.
    common::GridRules<frmMedComputationACR> gridRules_{*this};
};

} // namespace compute
