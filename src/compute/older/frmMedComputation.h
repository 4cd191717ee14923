#pragma once
// "Automatic Computation (In-Patient)" under the older schedule: what the insurer pays for one admission
// before 5 April 2009, under a case type, the member type and the schedule's ceilings. The main window sets
// IdNum, shows the window modally and reads SavedEntry after it closed.
//
// The computation itself is the shared one of compute/common (the model, the grid, the doctors' fees,
// tagging, the save family and the prints); this class is the window's layout, its opening steps, its
// confinement checks and the commands that are its own. It has no case rates, no package list, no credit
// memo, no operation types, no manual allocation and no Recompute: the shared parts leave out what it has
// no member for.
#include <cstdint>
#include <optional>
#include <string>

#include "compute/common/Buttons.h"
#include "compute/common/ComputationClaim.h"
#include "compute/common/DoctorGrid.h"
#include "compute/common/Generation.h"
#include "compute/common/GridRules.h"
#include "platform/runtime/Money.h"
#include "platform/ui/Ui.h"

namespace compute {

class frmMedComputation : public ui::Form, public common::ComputationClaim {
public:
    frmMedComputation();

    // ==== Controls, top to bottom ========================================================================
    // "&Patient Information": caption Label1(i) before value lblPatInfo(i), i = 0 name, 1 admission date,
    // 2 discharge date, 3 admission number, 4 account; each value after one blank.
    ui::Frame Frame1{*this, "Frame1"};
    ui::ControlArray<ui::Label> lblPatInfo{Frame1, "lblPatInfo", 5};
    ui::ControlArray<ui::Label> Label1{Frame1, "Label1", 5};

    // The row of choices: fraCompute(0) "Case Type" A to D, (1) "Confinement" days, (2) "Ty&pe" the member
    // type; "Hosp Claim" (optPTB(1) "Yes", optPTB(0) "No").
    ui::ControlArray<ui::Frame> fraCompute{*this, "fraCompute", 3};
    ui::OptionButton optOrdinary{fraCompute(0), "optOrdinary"};
    ui::OptionButton optIntensive{fraCompute(0), "optIntensive"};
    ui::OptionButton optCatastrophic{fraCompute(0), "optCatastrophic"};
    ui::OptionButton optD{fraCompute(0), "optD"};
    ui::TextBox txtDays{fraCompute(1), "txtDays"};
    ui::UpDown UpDown{fraCompute(1), "UpDown"};
    ui::Label lblDays{fraCompute(1), "lblDays"}; // "days"
    ui::ComboBox cmbType{fraCompute(2), "cmbType"};
    ui::Frame Frame4{*this, "Frame4"};
    ui::ControlArray<ui::OptionButton> optPTB{Frame4, "optPTB", 2};

    // The notices of earlier confinements (within 90 days; in another hospital, with its "List"), placed
    // below the window's edge until Form_Resize shows them.
    ui::PictureBox Picture1{*this, "Picture1"};
    ui::Label Label2{Picture1, "Label2"};
    ui::PictureBox Picture2{*this, "Picture2"};
    ui::Label Label6{Picture2, "Label6"};
    ui::CommandButton cmdlist{Picture2, "cmdlist"};

    // "&Computation", then "&Doctor's Professional Fee" with its specialization pop-up, "&RVS" with the RVS
    // code and its RUV ("RVS:", "RUV:") and the fee it gives, and "&Add".
    ui::Frame Frame2{*this, "Frame2"};
    ui::EditGrid geCompute{Frame2, "geCompute"};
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

    // Lower left the check boxes; then the commands and the side windows.
    ui::CheckBox chkLate{*this, "chkLate"};
    ui::CheckBox chkRecompute{*this, "chkRecompute"};
    ui::CheckBox chkPackage{*this, "chkPackage"};
    ui::CheckBox chkMaximize{*this, "chkMaximize"};
    ui::CommandButton cmdSlashing{*this, "cmdSlashing"};
    ui::CommandButton cmdSave{*this, "cmdSave"};
    ui::CommandButton cmdCancel{*this, "cmdCancel"};
    ui::CommandButton cmdTentative{*this, "cmdTentative"};
    ui::CommandButton cmdDistribute{*this, "cmdDistribute"};
    ui::CommandButton cmdPrint34{*this, "cmdPrint34"};
    ui::CommandButton cmdCharges{*this, "cmdCharges"};
    ui::CommandButton cmdCalc{*this, "cmdCalc"};
    ui::CommandButton cmdMedItems{*this, "cmdMedItems"};
    ui::CommandButton cmdDx{*this, "cmdDx"};
    ui::CommandButton cmdOP{*this, "cmdOP"};

    // "Doctors", the doctors' grid's hidden pop-up: no role, then the physicians', surgeons' and
    // anesthesiologists' first to fifth.
    ui::Menu mnuDoctors{*this, "mnuDoctors"};
    ui::Menu mnuBlank{mnuDoctors, "mnuBlank"};
    ui::Menu mnuPhysician{mnuDoctors, "mnuPhysician"};
    ui::Menu mnuSurgeon{mnuDoctors, "mnuSurgeon"};
    ui::Menu mnuAnes{mnuDoctors, "mnuAnes"};
    ui::Menu mnuPhysician2{mnuDoctors, "mnuPhysician2"};
    ui::Menu mnuSurgeon2{mnuDoctors, "mnuSurgeon2"};
    ui::Menu mnuAnes2{mnuDoctors, "mnuAnes2"};
    ui::Menu mnuPhysician3{mnuDoctors, "mnuPhysician3"};
    ui::Menu mnuSurgeon3{mnuDoctors, "mnuSurgeon3"};
    ui::Menu mnuAnes3{mnuDoctors, "mnuAnes3"};
    ui::Menu mnuPhysician4{mnuDoctors, "mnuPhysician4"};
    ui::Menu mnuSurgeon4{mnuDoctors, "mnuSurgeon4"};
    ui::Menu mnuAnes4{mnuDoctors, "mnuAnes4"};
    ui::Menu mnuPhysician5{mnuDoctors, "mnuPhysician5"};
    ui::Menu mnuSurgeon5{mnuDoctors, "mnuSurgeon5"};
    ui::Menu mnuAnes5{mnuDoctors, "mnuAnes5"};

    // ==== The window's state ============================================================================
    // Every opening starts it afresh (ResetWindowState, common::ResetComputationState).
    // Saving and closing: a save ran to its end (closing asks nothing unless changed since), what it
    // stored, whether it closes the window; "&Refresh Slashed Item" ticked since the opening.
    bool SaveCompleted = false, CloseAfterSave = true, RefreshSlashedItems = false;
    std::string SavedState;
    // The saved computation as the case-type step goes by it: the claim object holds one, it was found
    // and put into the grid; its case type ("O", "I", "C", "D"); the one pass of a first case-type change
    // (FirstCaseTypeLoad) and whether the step ran on it.
    bool SavedComputationLoaded = false, SavedComputationFound = false, SavedAmountsLoaded = false;
    std::string SavedCaseType;
    bool FirstCaseTypeLoad = true, CaseTypeComputed = false;
    // The saved flags (GetPTB: "Maximize"; this schedule has no cataract case), the patient's hospital
    // number, the doctors' actual fees as loaded (row r at r - 1) and as taken over from a share.
    bool IsMaximize = false, IsCataract = false;
    std::string PatientHospNum;
    double LoadedActualPF[31] = {}, AdoptedActualPF[31] = {};
    // What the shared steps keep between calls: the room ceiling, the spread's total, the keys of the last
    // notices of missing ceilings, the accreditation of the doctor of the last Enter.
    double RoomBoardAmount = 0;
    rt::Money SpreadRunningTotal;
    std::string CeilingsMissingTold, ORRangeMissingTold, DoctorPHICExpiry, HemodialysisSessionCount;
    // The yearly 45-day warnings were asked (once, at the first activation after the opening).
    bool ConfinementDaysChecked = false;

    // What the shared parts read of this generation: an in-patient grid with room and board and five
    // columns; the O.R. ceiling at the case type's bracket; the first change of a saved claim's case type
    // asked; no case rates; Save closed at the opening for everyone; the save stores no case-rate data and
    // drops the statement of account of a claim the hospital does not claim. The header has no age.
    static constexpr common::Generation kGeneration{
        .VerificationPart = "IP Computation",
        .TaggingPatientType = "INPATIENT",
        .RoomAndBoard = true,
        .PatientTable = "Patient_Data..tbPatient",
        .NumberLabel = 3,
        .DateLabel = 1,
        .AgeLabel = -1,
        .GridFormat = "<Category |>Actual HB |>Medicare |>Patient |>Actual",
        .GridCols = 5,
        .HospClaimDecidesShares = true,
        .ActualFollowsInsurer = false,
        .ORRateByCaseType = true,
        .AsksBeforeRecomputing = true,
        .PatientKind = 1,
        .CaseRateFrames = 0,
        .CaseRateSearch = false,
        .TaggingAtOpening = common::Generation::OpeningTagging::InPatient,
        .TaggingSaveByProfile = true,
        .SaveOpenForOwner = false,
        .FiledClaimOpensWithoutShares = false,
        .AllCaseRateSave = false,
        .DeletesStatementWhenUnclaimed = true};
    // The doctors' grid: the accreditation reminder, the older roles, RVS and RUV after a blank, a doctor
    // without an actual fee takes the share as the fee, a typed code looked up when committed.
    static constexpr common::DoctorGridRules kDoctorGrid{"PhilHealth Acrreditation License for Dr. ",
                                                         &common::RoleRules, true, true, true, false, false};

    // ==== Operations ===================================================================================
    // The buttons, frames and small controls as one function of the window's state (Buttons.h); a command
    // nothing handles stays off.
    void ApplyButtons();
    common::ButtonInputs ButtonState();  // what the buttons and frames follow
    common::ButtonInputs ControlState(); // what the other controls follow
    // "O", "I", "C", "D" of the chosen case type, "" for none; the case letter "A" to "D" the database
    // holds for the admission.
    std::string GetCase();
    std::string CaseType(const std::string& IDNum);
    // The signed-in clerk's tagged rows of the claim; the insurer's amount distributed over the items.
    bool CheckCompensable();
    bool CheckisDistribute();
    // The saved "Hosp Claim" flag ("Y", "N", "" without a computation); sets IsMaximize.
    std::string GetPTB();
    // The patient has another admission in this hospital in the admission's year; the days since the
    // discharge before this admission, none without an earlier one (Medic_GetConfinedDaysDiffer).
    bool CheckOtherConfinement();
    std::optional<std::int16_t> GetDaysDiffer();
    // Which notices of earlier confinements stand: within 90 days, in another hospital.
    bool ShowsWithin90Days() const { return within90Shown_; }
    bool ShowsOtherHospital() const { return otherHospitalShown_; }
    // Closing without the question (a refused warning, a failed opening).
    void UnloadWithoutAsking();
    void cmdCancel_Click();

    // -- ceilings and member type --
    // The older schedule's ceilings as the shared case-type step reads them (common::HasOwnSchedule): the
    // member type's schedule from the member-type component, super catastrophic from its rates row, the
    // O.R. by the RUV's bracket of the case or the schedule's flat rate (compute/older/OlderSchedule). What
    // the schedule lacks is told once per key and leaves the amounts as they stand.
    std::optional<common::CaseTypeCeilings> ScheduleCeilings(const std::string& caseLetter, int memberType,
                                                             bool tell);
    rt::Money ORCeilingOfRuv(const std::string& ruv, int caseNumber, std::string& told);
    // The saved computation shown again (its shares, its RVS and units as stored), and after tagging drugs
    // and others held to the schedule's ceilings over what is now compensable.
    void LoadTempActualAmount();
    void LoadTypeFixedAmount();

    // -- doctors and RVU --

    // -- save, prints, tagging --

private:
    void Form_Load() override; // common::OpenComputation; a failure is told and unloads the window
    void Form_Activate() override;
    void Form_Resize() override;
    void Form_KeyDown(int& KeyCode, int Shift) override;
    void Form_QueryUnload(int& Cancel, int UnloadMode) override;
    // The window's steps of the opening, in the order common::OpenComputation calls them.
    template <class W> friend void common::OpenComputation(W&);
    void ResetWindowState();
    std::string LoadPatientHeader();
    void LoadSavedClassification(); // the saved case type, else the admission's
    void LayoutDoctors();
    void ArrangeBySettings(const std::string& admission);
    void PresetLateSubmission(); // once: the late-submission rule

    // Layout and wiring (frmMedComputation.cpp).
    void DesignLayout();
    void DesignPatientFrame();
    void DesignChoices();
    void DesignGrids();
    void DesignLowerRows();
    void DesignMenus();
    void PlaceNotices(bool within90, bool otherHospital); // the notices shown and what moves for them
    void WireControls();

    bool closeWithoutAsking_ = false; // a failed opening or a refused warning unloads without the question
    bool within90Shown_ = false, otherHospitalShown_ = false;
    // Last, so it watches only while the rest of the window exists.
    common::GridRules<frmMedComputation> gridRules_{*this};
};

} // namespace compute
