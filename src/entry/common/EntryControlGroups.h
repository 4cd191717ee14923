#pragma once
// Groups of controls that several entry windows create alike, one after the other. A window inherits a
// group at the point of its own creation order where the group starts (after the groups and controls it
// creates before it), so that creation, Tab and drawing order stay as the window lays them out, and the
// controls keep the names the window's code and the shared regions use:
//
//   class frmEntry : public ui::Form, ..., public common::PatientHeadControls, public common::MemberTypeBox,
//                    public common::PatientSexControls, ...
//   frmEntry::frmEntry() : ..., common::MemberTypeBox(fraPatInfo), common::PatientSexControls(fraPatInfo) ...
//
// A window whose order differs keeps its own few controls between the groups (a group of its own).

#include "entry/common/EntryControls.h"
#include "platform/ui/Ui.h"

namespace entry::common {

// The member-type list of the patient frame.
struct MemberTypeBox {
    explicit MemberTypeBox(ui::Container& frame) : cmbType{frame, "cmbType"} {}
    ui::ComboBox cmbType;
};

// The patient's sex.
struct PatientSexControls {
    explicit PatientSexControls(ui::Container& frame) : fraPatSex{frame, "fraPatSex"} {}
    ui::Frame fraPatSex;
    ui::OptionButton optPatMale{fraPatSex, "optPatMale"};
    ui::OptionButton optPatFemale{fraPatSex, "optPatFemale"};
};

// The patient's relationship to the member.
struct RelationshipControls {
    explicit RelationshipControls(ui::Container& frame) : fraRelationship{frame, "fraRelationship"} {}
    ui::Frame fraRelationship;
    ui::ControlArray<ui::OptionButton> optRel{fraRelationship, "optRel", 4};
};

// The condition on discharge, the case and the PTB answer.
struct ConditionCaseControls {
    explicit ConditionCaseControls(ui::Container& frame)
        : fraCondition{frame, "fraCondition"}, fraCase{frame, "fraCase"}, fraPTB{frame, "fraPTB"} {}
    ui::Frame fraCondition;
    ui::ControlArray<ui::OptionButton> optCondition{fraCondition, "optCondition", 2};
    ui::Frame fraCase;
    ui::ControlArray<ui::OptionButton> optCase{fraCase, "optCase", 4};
    ui::Frame fraPTB;
    ui::OptionButton optPTBYes{fraPTB, "optPTBYes"};
    ui::OptionButton optPTBNo{fraPTB, "optPTBNo"};
};

// The sex, relationship, condition, case and PTB frames, one after the other.
struct PatientStatusControls : PatientSexControls, RelationshipControls, ConditionCaseControls {
    explicit PatientStatusControls(ui::Container& frame)
        : PatientSexControls(frame), RelationshipControls(frame), ConditionCaseControls(frame) {}
};

// The window as the form a group is made on: a window is also each of the groups it inherits, so that
// `*this` alone would name either to a group's constructor.
inline ui::Form& FormOf(ui::Form& window) {
    return window;
}

// ---- The Claim Form 2 windows of the first and middle periods ---------------------------------------------
// They lay out the same controls in the same order, the middle window adding a few of its own between the
// groups below (the refile mark, the tracking number's label, the pay-to frames, the frame of the code
// boxes).

// The patient-information frame: its head, the member type, the sex, relationship, condition, case and PTB
// frames, the cash-medicines mark, the confinement days, the filed mark and the frame's captions.
struct PatientFrameControls : PatientHeadControls, MemberTypeBox, PatientStatusControls {
    explicit PatientFrameControls(ui::Form& form)
        : PatientHeadControls(form, false), MemberTypeBox(fraPatInfo), PatientStatusControls(fraPatInfo),
          lblPatInfo(PatientLabels(form, fraPatInfo, Frame3, false)) {}
    ui::CheckBox chkCashMeds{fraPTB, "chkCashMeds"};
    ui::Frame Frame3{fraPatInfo, "Frame3"};
    ui::TextBox txtDays{Frame3, "txtDays"};
    ui::CheckBox chkFiled{fraPatInfo, "chkFiled"};
    ui::ControlArray<ui::Label> lblPatInfo;
};

// The tab control with its four pages; frmMain(0) to frmMain(3) carry the pages' controls, so that enabling
// a frame enables its page.
struct FourPages {
    explicit FourPages(ui::Form& form)
        : stMed{form, "stMed", {"&1. Member", "&2. Diagnosis", "&3. Charges", "&4. Doctors"}},
          frmMain(PageFrames(form, stMed)) {}
    ui::TabControl stMed;
    ui::ControlArray<ui::Frame> frmMain;
};

// Page "&1. Member", the member's part: the member and employer frames, the member number with its picker,
// the member boxes (0 last, 7 first, 8 middle name, 1 street, 2 barangay, 3 zip code, 4 province in the
// member frame; 5 the employer's name, 6 its address in the employer frame), the zip picker and the birth
// date.
struct MemberControls {
    MemberControls(ui::Form& form, ui::Container& page)
        : fraMember{page, "fraMember"}, fraEmployer{page, "fraEmployer"},
          txtMember(MemberBoxes(form, fraMember, fraEmployer)) {}
    ui::Frame fraMember;
    ui::Frame fraEmployer;
    ui::Label lblMemNum{fraMember, "lblMemNum"}; // the member number's caption: the member type and " #"
    ui::TextBox txtMemNumber{fraMember, "txtMemNumber"};
    ui::CommandButton cmdMemberList{fraMember, "cmdMemberList"};
    ui::ControlArray<ui::TextBox> txtMember;
    ui::CommandButton cmdMemFindZip{fraMember, "cmdMemFindZip"};
    ui::Label lblBday{fraMember, "lblBday"};
    ui::DatePicker dtpBday{fraMember, "dtpBday"};
    ui::TextBox txtBday{fraMember, "txtBday"};
};

// Page "&1. Member", the rest: the admitting member type, the transmittal category and the employer's
// number with its picker.
struct MemberTypeAndEmployerControls {
    MemberTypeAndEmployerControls(ui::Container& member, ui::Container& employer)
        : Frame1{member, "Frame1"}, fraTrans{member, "fraTrans"}, lblEmplrNumber{employer, "lblEmplrNumber"},
          txtEmplrNumber{employer, "txtEmplrNumber"}, cmdEmployerList{employer, "cmdEmployerList"} {}
    ui::Frame Frame1;
    ui::TextBox txtMedCode{Frame1, "txtMedCode"};
    ui::CommandButton cmdHelp{Frame1, "cmdHelp"};
    ui::TextBox txtMedDescription{Frame1, "txtMedDescription"};
    ui::CommandButton cmdUpdateMedicare{Frame1, "cmdUpdateMedicare"};
    ui::Frame fraTrans;
    ui::ControlArray<ui::OptionButton> optOptions{fraTrans, "optOptions", 3};
    ui::Label lblEmplrNumber;
    ui::TextBox txtEmplrNumber;
    ui::CommandButton cmdEmployerList;
};

// Page "&2. Diagnosis": the admission diagnosis and the diagnosis grid.
struct DiagnosisFrames {
    explicit DiagnosisFrames(ui::Container& page) : fraAdmDx{page, "fraAdmDx"}, fraDx{page, "fraDx"} {}
    ui::Frame fraAdmDx;
    ui::TextBox txtAdmDx{fraAdmDx, "txtAdmDx"};
    ui::Frame fraDx;
    ui::EditGrid geDx{fraDx, "geDx"};
};

// Page "&2. Diagnosis", below the grid: the RVS and illness-code boxes (in `codes`) and the two look-ups.
struct DiagnosisCodeControls {
    DiagnosisCodeControls(ui::Container& page, ui::Container& codes)
        : lblRVS{codes, "lblRVS"}, txtRVS{codes, "txtRVS"}, lblIllnessCode{codes, "lblIllnessCode"},
          txtIllnessCode{codes, "txtIllnessCode"}, cmdICDSearch{page, "cmdICDSearch"}, cmdMedDiag{page, "cmdMedDiag"} {}
    ui::Label lblRVS;
    ui::TextBox txtRVS;
    ui::Label lblIllnessCode;
    ui::TextBox txtIllnessCode;
    ui::CommandButton cmdICDSearch;
    ui::CommandButton cmdMedDiag;
};

// Page "&3. Charges": the charges grid, the member frames' captions with the footer remark's, the footer
// remark; then the doctors grid of page "&4. Doctors".
struct ChargesAndDoctorsGrids {
    ChargesAndDoctorsGrids(ui::Form& form, ui::Container& charges, ui::Container& doctors, ui::Container& member,
                           ui::Container& employer)
        : fraCharges{charges, "fraCharges"}, lblMember(MemberLabels(form, member, employer, charges, false)),
          txtFooter{charges, "txtFooter"}, fraDoctors{doctors, "fraDoctors"} {}
    ui::Frame fraCharges;
    ui::EditGrid geCharges{fraCharges, "geCharges"};
    ui::ControlArray<ui::Label> lblMember;
    ui::TextBox txtFooter;
    ui::Frame fraDoctors;
    ui::EditGrid geDoctors{fraDoctors, "geDoctors"};
};

} // namespace entry::common
