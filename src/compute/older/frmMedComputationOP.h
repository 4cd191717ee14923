#pragma once
// "Automatic Computation (Out-Patient)" under the older schedule: what the insurer pays for one out-patient
// registration ("B" numbers) made before 5 April 2009. The main window sets IdNum, shows the window modally
// and reads SavedEntry after it closed. An out-patient has no room and board: the grid holds drugs,
// X-ray/laboratory/others and the O.R.
//
// The computation itself is the shared one of compute/common (the model, the grid, the doctors' fees,
// tagging, the save family and the prints); what both out-patient windows have alike (the registration's
// header, the settings' arrangement, the activation checks) is compute/common/OutPatientWindow.h. This
// class is the window's layout, its opening steps and what is its own. It has no case rates, no package
// list, no credit memo, no manual allocation and no Recompute: the shared parts leave out what it has no
// member for.
#include <optional>
#include <string>

#include "compute/common/Buttons.h"
#include "compute/common/ComputationClaim.h"
#include "compute/common/ComputeGrid.h"
#include "compute/common/DoctorGrid.h"
#include "compute/common/Generation.h"
#include "compute/common/GridRules.h"
#include "compute/common/OutPatientCompute.h"
#include "compute/common/OutPatientWindow.h"
#include "compute/common/Print.h"
#include "compute/older/OlderGeneration.h"
#include "platform/runtime/Money.h"
#include "platform/ui/Ui.h"

namespace compute {

class frmMedComputationOP : public ui::Form,
                            public common::ComputationClaim,
                            public common::OutPatientWindowState {
public:
    frmMedComputationOP();

    // ==== Controls ======================================================================================
    // In screen order; each container before what it holds.

    // "&Patient Information": Label1(i) captions lblPatInfo(i), i = 0 name, 1 account, 2 registration
    // number (read back as the claim's), 3 registration date. The older header has no age.
    ui::Frame Frame1{*this, "Frame1"};
    ui::ControlArray<ui::Label> Label1{*this, "Label1", {{&Frame1, 0}, {&Frame1, 1}, {&Frame1, 3}, {&Frame1, 4}}};
    ui::ControlArray<ui::Label> lblPatInfo{Frame1, "lblPatInfo", 4};

    // fraCompute(0) "Case &Type" with the case types A to D, (2) "Ty&pe" with the member type list.
    ui::ControlArray<ui::Frame> fraCompute{*this, "fraCompute", {{this, 0}, {this, 2}}};
    ui::OptionButton optOrdinary{fraCompute(0), "optOrdinary"};
    ui::OptionButton optIntensive{fraCompute(0), "optIntensive"};
    ui::OptionButton optCatastrophic{fraCompute(0), "optCatastrophic"};
    ui::OptionButton optD{fraCompute(0), "optD"};
    ui::ComboBox cmbType{fraCompute(2), "cmbType"};

    // "Hosp Claim": optPTB(1) "Yes" beside optPTB(0) "No"; "Cataract ": optCataract(0) "Yes", (1) "No".
    ui::Frame Frame4{*this, "Frame4"};
    ui::ControlArray<ui::OptionButton> optPTB{Frame4, "optPTB", 2};
    ui::Frame Frame5{*this, "Frame5"};
    ui::ControlArray<ui::OptionButton> optCataract{Frame5, "optCataract", 2};

    // The notice of confinements in other hospitals, with its "List"; below the window's edge while not
    // shown.
    ui::PictureBox Picture2{*this, "Picture2"};
    ui::Label Label6{Picture2, "Label6"};
    ui::CommandButton cmdlist{Picture2, "cmdlist"};

    // "&Computation".
    ui::Frame Frame2{*this, "Frame2"};
    ui::EditGrid geCompute{Frame2, "geCompute"};

    // "&Doctor's Professional Fee" with the specialization pop-up, "&Add", and "&RVS" with "RVS:" lblRVS,
    // "RUV:" lblRUV and the fee lblAmt.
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

    // The claim's marks: late submission, refresh of the tagged items, the PTB box (never shown),
    // maximise.
    ui::CheckBox chkLate{*this, "chkLate"};
    ui::CheckBox chkRecompute{*this, "chkRecompute"};
    ui::CheckBox chkPTB{*this, "chkPTB"};
    ui::CheckBox chkMaximize{*this, "chkMaximize"};

    // The commands: tagging, close and Part 3 and 4, save and the tentative print (or Distribute in its
    // place), the statement of charges, the calculator; the side windows beside the choices.
    ui::CommandButton cmdSlashing{*this, "cmdSlashing"};
    ui::CommandButton cmdCancel{*this, "cmdCancel"};
    ui::CommandButton cmdPrint34{*this, "cmdPrint34"};
    ui::CommandButton cmdSave{*this, "cmdSave"};
    ui::CommandButton cmdTentative{*this, "cmdTentative"};
    ui::CommandButton cmdDistribute{*this, "cmdDistribute"};
    ui::CommandButton cmdCharges{*this, "cmdCharges"};
    ui::CommandButton cmdCalc{*this, "cmdCalc"};
    ui::CommandButton cmdMedItems{*this, "cmdMedItems"};
    ui::CommandButton cmdDx{*this, "cmdDx"};
    ui::CommandButton cmdOP{*this, "cmdOP"};

    // "Doctors", the doctors' grid's hidden pop-up: no role, then each role and its second doctor.
    ui::Menu mnuDoctors{*this, "mnuDoctors"};
    ui::Menu mnuBlank{mnuDoctors, "mnuBlank"};
    ui::Menu mnuPhysician{mnuDoctors, "mnuPhysician"};
    ui::Menu mnuSurgeon{mnuDoctors, "mnuSurgeon"};
    ui::Menu mnuAnes{mnuDoctors, "mnuAnes"};
    ui::Menu mnuPhysician2{mnuDoctors, "mnuPhysician2"};
    ui::Menu mnuSurgeon2{mnuDoctors, "mnuSurgeon2"};
    ui::Menu mnuAnes2{mnuDoctors, "mnuAnes2"};

    // ==== The window's state ============================================================================
    // What the shared steps keep of one opening is common::OutPatientWindowState's; each opening starts it
    // afresh (ResetWindowState for what only this window keeps, common::ResetComputationState for the
    // rest).

    // What the shared parts read of this generation: the older schedule's, out-patient
    // (compute/older/OlderGeneration.h).
    static constexpr common::Generation kGeneration = older::OlderScheduleGeneration(true);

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
    // The notice of confinements in other hospitals stands.
    bool ShowsOtherHospital() const { return otherHospitalShown_; }
    // Closing without the question (a refused warning, a failed opening).
    void UnloadWithoutAsking();
    void cmdCancel_Click();

    // -- case type, ceilings, doctors --
    // The older schedule's ceilings of a visit as the shared case-type step reads them
    // (common::HasOwnSchedule): drugs and others of the member type's schedule in the member-type component,
    // super catastrophic from its rates row, no room and board, the O.R. at the flat rate of the case
    // whatever the RUV (compute/older/OlderSchedule). What the schedule lacks is told once per key and
    // leaves the amounts as they stand; flat rates that stop short of the case give the O.R. 0.00.
    std::optional<common::CaseTypeCeilings> ScheduleCeilings(const std::string& caseLetter, int memberType,
                                                             bool tell);
    rt::Money ORCeilingOfRuv(const std::string& ruv, int caseNumber, std::string& told);
    // The ceilings of the case type chosen over what is tagged; the saved computation shown again (its
    // shares, its RVS and units as stored); after tagging, drugs and others held to the ceilings over what
    // is now compensable.
    void LoadTempAmounts() { common::LoadTempAmounts(*this, false); }
    void LoadTempActualAmount() { common::LoadTempActualAmount(*this); }
    void LoadTypeFixedAmount() { common::LoadTypeFixedAmount(*this); }
    // The doctors' grid: the out-patient roles without the cardiologists, no case shares, the units priced
    // by the older schedule, the specialization hint as the code alone.
    static constexpr common::DoctorGridRules kDoctorGrid = common::OutPatientDoctorGrid("Medic_GetRVUPts", "");
    // "&RVS" picks from the suite's RVS list for a visit before 1 April 2009 (or one whose day is not
    // found), from the RVS window from that day; none when the clerk closed the picker without a choice.
    common::PickedRvs PickRvs();
    // The claim's RVS and units from the server, and the surgeons' and anesthesiologists' fees from the RUV.
    bool LoadAutomaticRUV(const std::string& admission) { return common::LoadAutomaticRUV(*this, admission); }
    void ComputeRVUProfessionalFee() { common::ComputeRVUProfessionalFee(*this); }
    // The grid, the case types, the claim's flags, the member-type list and the doctors to their controls.
    void WireCompute();

    // -- tagging, save, prints --
    // "Slashing": the hospital's tagging window on the registration, the tagged amounts back under the
    // ceilings (the case type chosen then is the one a later choice is compared with). The insurer's amount
    // distributed over the items (the statement of account and the report of sections 3 and 4 follow it).
    void cmdSlashing_Click();
    bool CheckisDistribute() { return common::CheckisDistribute(IdNum()); }
    // The save (the checks, the log, the computation row and its flags, the case and member type, the
    // statement, the compensable items and the doctors' fees, in one transaction); "Part 3 and 4": the save,
    // then the print of what it stored on report 2 (61 for a distributed claim where the hospital
    // distributes), only when the save ran to its end; the distribution, after a save; the tentative print
    // of the amounts on the screen.
    void cmdSave_Click();
    void cmdPrint34_Click();
    void cmdDistribute_Click();
    void cmdTentative_Click();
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
    void LoadSavedClassification(); // the saved case type
    void LayoutDoctors();
    void ArrangeBySettings(const std::string& admission);
    void PresetLateSubmission(); // once: the late-submission rule

    // Layout and wiring (frmMedComputationOP.cpp).
    void DesignLayout();
    void PlaceOtherHospitalNotice(bool shown); // the notice shown or not, and what moves for it
    void WireControls();

    bool closeWithoutAsking_ = false; // a failed opening or a refused warning unloads without the question
    bool otherHospitalShown_ = false;
    // Last, so it watches only while the rest of the window exists.
    common::GridRules<frmMedComputationOP> gridRules_{*this};
};

} // namespace compute
