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

} // namespace entry::common
