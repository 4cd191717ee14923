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
#include "compute/common/ComputeGrid.h"
#include "compute/common/DoctorGrid.h"
#include "compute/common/Generation.h"
#include "compute/common/GridRules.h"
#include "compute/common/Print.h"
#include "compute/older/OlderGeneration.h"
#include "platform/runtime/Money.h"
#include "platform/ui/Ui.h"

namespace compute {

class frmMedComputation : public ui::Form, public common::ComputationClaim {
public:
    frmMedComputation();

    // ==== Controls ======================================================================================
    // In the order of the window's control table; each container before what it holds.

    // The patient header "&Patient Information": Label1(i) captions lblPatInfo(i), i = 0 name, 1 admission
    // date, 2 discharge date, 3 admission number (read back as the claim's), 4 account; each value after
    // one blank. The older header has no age.
    ui::Frame Frame1{*this, "Frame1"};
    ui::ControlArray<ui::Label> Label1{Frame1, "Label1", 5};
    ui::ControlArray<ui::Label> lblPatInfo{Frame1, "lblPatInfo", 5};

    // fraCompute(0) "Case Type", (1) "Confinement", (2) "Ty&pe" (the order the shared buttons' function
    // reads them in): the member type list, the days with their arrows, the case types A to D.
    ui::ControlArray<ui::Frame> fraCompute{*this, "fraCompute", 3};
    ui::ComboBox cmbType{fraCompute(2), "cmbType"};
    ui::TextBox txtDays{fraCompute(1), "txtDays"};
    ui::UpDown UpDown{fraCompute(1), "UpDown"};
    ui::Label lblDays{fraCompute(1), "lblDays"};
    ui::OptionButton optOrdinary{fraCompute(0), "optOrdinary"};
    ui::OptionButton optIntensive{fraCompute(0), "optIntensive"};
    ui::OptionButton optCatastrophic{fraCompute(0), "optCatastrophic"};
    ui::OptionButton optD{fraCompute(0), "optD"};

    // "&Computation"; "&Doctor's Professional Fee" with the specialization pop-up, "&Add", and "&RVS" with
    // "RVS:" lblRVS, "RUV:" lblRUV and the fee lblAmt.
    ui::Frame Frame2{*this, "Frame2"};
    ui::EditGrid geCompute{Frame2, "geCompute"};
    ui::Frame Frame3{*this, "Frame3"};
    ui::EditGrid geDoctor{Frame3, "geDoctor"};
    ui::Frame fraDocSpec{Frame3, "fraDocSpec"};
    ui::Label lblDocSpec{fraDocSpec, "lblDocSpec"};
    ui::CommandButton cmdAdd{Frame3, "cmdAdd"};
    ui::CommandButton cmdRUV{Frame3, "cmdRUV"};
    ui::Label Label3{Frame3, "Label3"};
    ui::Label lblRVS{Frame3, "lblRVS"};
    ui::Label Label4{Frame3, "Label4"};
    ui::Label lblRUV{Frame3, "lblRUV"};
    ui::Label lblAmt{Frame3, "lblAmt"};

    // "Hosp Claim": optPTB(1) "Yes" above optPTB(0) "No".
    ui::Frame Frame4{*this, "Frame4"};
    ui::ControlArray<ui::OptionButton> optPTB{Frame4, "optPTB", 2};

    // The claim's marks: late submission, refresh of the tagged items, package, maximise.
    ui::CheckBox chkLate{*this, "chkLate"};
    ui::CheckBox chkRecompute{*this, "chkRecompute"};
    ui::CheckBox chkPackage{*this, "chkPackage"};
    ui::CheckBox chkMaximize{*this, "chkMaximize"};

    // The notices: previous confinement within 90 days; in another hospital, with its "List".
    ui::PictureBox Picture1{*this, "Picture1"};
    ui::Label Label2{Picture1, "Label2"};
    ui::PictureBox Picture2{*this, "Picture2"};
    ui::Label Label6{Picture2, "Label6"};
    ui::CommandButton cmdlist{Picture2, "cmdlist"};

    // The commands: tagging, save, close, the three prints, the side windows.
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
    // anesthesiologists' first to fifth (the older roles have no cardiologists).
    ui::Menu mnuDoctors{*this, "mnuDoctors"};
    ui::Menu mnuBlank{mnuDoctors, "mnuBlank"};
    ui::Menu mnuPhysician{mnuDoctors, "mnuPhysician"};
    ui::Menu mnuPhysician2{mnuDoctors, "mnuPhysician2"};
    ui::Menu mnuPhysician3{mnuDoctors, "mnuPhysician3"};
    ui::Menu mnuPhysician4{mnuDoctors, "mnuPhysician4"};
    ui::Menu mnuPhysician5{mnuDoctors, "mnuPhysician5"};
    ui::Menu mnuSurgeon{mnuDoctors, "mnuSurgeon"};
    ui::Menu mnuSurgeon2{mnuDoctors, "mnuSurgeon2"};
    ui::Menu mnuSurgeon3{mnuDoctors, "mnuSurgeon3"};
    ui::Menu mnuSurgeon4{mnuDoctors, "mnuSurgeon4"};
    ui::Menu mnuSurgeon5{mnuDoctors, "mnuSurgeon5"};
    ui::Menu mnuAnes{mnuDoctors, "mnuAnes"};
    ui::Menu mnuAnes2{mnuDoctors, "mnuAnes2"};
    ui::Menu mnuAnes3{mnuDoctors, "mnuAnes3"};
    ui::Menu mnuAnes4{mnuDoctors, "mnuAnes4"};
    ui::Menu mnuAnes5{mnuDoctors, "mnuAnes5"};

    // ==== The window's state ============================================================================
    // Each opening starts it afresh: ResetWindowState for what only this window keeps, and
    // common::ResetComputationState for what every generation keeps.
    //
    // The claim this window opened: the patient's hospital number (the confinement checks, the yearly
    // warnings); the saved flags GetPTB read ("Maximize"; the older schedule knows no cataract case, so
    // IsCataract stays false); the case type saved with the computation, "" for none.
    std::string PatientHospNum, SavedCaseType;
    bool IsMaximize = false, IsCataract = false;
    // The saved computation as ComputeUnderCaseType meets it: held by the claim object (Loaded), shown
    // once (Found), its shares in the grid (AmountsLoaded). FirstCaseTypeLoad: the first change to another
    // case type still shows the saved shares without asking; CaseTypeComputed: the step has run on it.
    bool SavedComputationLoaded = false, SavedComputationFound = false, SavedAmountsLoaded = false;
    bool FirstCaseTypeLoad = true, CaseTypeComputed = false;
    // Per doctor row r (at r - 1, 31 rows): the actual fee the claim was opened with, and the fee a row
    // took over from its share.
    double LoadedActualPF[31] = {};
    double AdoptedActualPF[31] = {};
    // Asked once per opening: the yearly 45-day warnings (at the first activation).
    bool ConfinementDaysChecked = false;
    // The save: whether it ran to its end and what it stored (closing asks nothing while the window still
    // shows that), whether it closes the window, and whether "&Refresh Slashed Item" was ticked.
    bool SaveCompleted = false;
    std::string SavedState;
    bool CloseAfterSave = true, RefreshSlashedItems = false;
    // Kept by the shared steps between two calls: the room-and-board ceiling and the running total of a
    // spread; the last notices of missing ceilings and O.R. ranges (each told once); the accreditation of
    // the doctor Enter found last; the hemodialysis count (none in an older claim).
    double RoomBoardAmount = 0;
    rt::Money SpreadRunningTotal;
    std::string CeilingsMissingTold, ORRangeMissingTold;
    std::string DoctorPHICExpiry, HemodialysisSessionCount;
    std::string AccreditationTold; // the doctors whose accreditation reminder this opening has shown

    // What the shared parts read of this generation: the older schedule's, in-patient
    // (compute/older/OlderGeneration.h).
    static constexpr common::Generation kGeneration = older::OlderScheduleGeneration(false);
    // The doctors' grid: the accreditation reminder, the older roles, RVS and RUV after a blank, a doctor
    // without an actual fee takes the share as the fee, a typed code looked up when committed.
    static constexpr common::DoctorGridRules kDoctorGrid{
        "PhilHealth Acrreditation License for Dr. ", &common::RoleRules, true, true, true, false, false,
        /*rvuProcedure*/ "Medic_GetRVUPts", /*caseShares*/ false};

    // ==== Operations ===================================================================================
    // The buttons, frames and small controls as one function of the window's state (Buttons.h); a command
    // nothing handles stays off.
    void ApplyButtons();
    common::ButtonInputs ButtonState();  // what the buttons and frames follow
    common::ButtonInputs ControlState(); // what the other controls follow
    // The chosen case type ("O", "I", "C", "D"; "" for none) and the admission's case letter ("A" to "D");
    // the signed-in clerk's tagged rows of the claim the header shows; the insurer's amount distributed
    // over the items.
    std::string GetCase() { return common::GetCase(*this); }
    std::string CaseType(const std::string& IDNum) { return common::CaseType(IDNum); }
    bool CheckCompensable() {
        return common::CheckCompensable(lblPatInfo(kGeneration.NumberLabel).Caption(), kGeneration);
    }
    bool CheckisDistribute() { return common::CheckisDistribute(IdNum()); }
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
    // The member-type list, chosen with the mouse only: the whole computation follows it.
    void WireCompute();

    // -- doctors and RVU --
    // "&RVS" picks from the suite's RVS list for an admission before 1 April 2009 (or one whose day is not
    // found), from the RVS window from that day; none when the clerk closed the picker without a choice.
    common::PickedRvs PickRvs();

    // -- save, prints, tagging --
    // The save (the checks, the log, the computation row and its flags, the case and member type, the
    // statement, the compensable items and the doctors' fees, in one transaction); "Part 3 and 4": the save,
    // then the print of what it stored, only when the save ran to its end; the report it prints on; the
    // distribution, after a save; the tentative print of the amounts on the screen.
    void cmdSave_Click();
    void cmdPrint34_Click();
    common::Part34 Part34OfClaim();
    void cmdDistribute_Click();
    void cmdTentative_Click();
    // The claim has charges to tag (tagging lines of any clerk, else the bill's lines).
    bool CheckChargesExist();
    // The save, its prints and the hand-off to tagging to their controls.
    void WireSaveAndPrints();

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

    // "Maximize" lies below the lowest edge the window takes until the hospital uses it.
    static constexpr int kMaximizeParked = 10200;
    bool closeWithoutAsking_ = false; // a failed opening or a refused warning unloads without the question
    bool within90Shown_ = false, otherHospitalShown_ = false;
    // Last, so it watches only while the rest of the window exists.
    common::GridRules<frmMedComputation> gridRules_{*this};
};

} // namespace compute
