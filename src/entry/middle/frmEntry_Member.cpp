// The member and employer of the claim on the first page, and the admitting member type: the entry
// windows' shared member panel over this window's controls of the same names.
#include <string>
#include <vector>

#include "entry/common/EntryChecks.h"
#include "entry/common/EntryHandlers.h"
#include "entry/common/EntryOpen.h"
#include "entry/common/MemberPanel.h"
#include "entry/common/MemberPanelWiring.h"
#include "entry/middle/frmEntry.h"
#include "app/Shared.h"
#include "platform/runtime/Convert.h"
#include "platform/runtime/Format.h"
#include "platform/runtime/Text.h"
#include "platform/runtime/Utf8.h"
#include "suite/Components.h"

namespace entry {

// KeyAscii goes on by reference, so a key the shared handler changes is changed for the caller
// too; txtDays_KeyPress drops a key the same way, by setting it to 0.
void frmEntry::txtMemNumber_KeyPress(int& KeyAscii) {
    common::txtMemNumber_KeyPress(*this, KeyAscii);
}
void frmEntry::cmdMemFindZip_Click() {
    common::cmdMemFindZip_Click(*this);
}
void frmEntry::cmdFindZip_Click() {
    common::cmdFindZip_Click(*this);
}
void frmEntry::optRel_Click(int Index) {
    common::optRel_Click(*this, Index);
}
void frmEntry::cmdHelp_Click() {
    common::cmdHelp_Click(*this);
}
void frmEntry::cmdUpdateMedicare_Click() {
    common::cmdUpdateMedicare_Click(*this);
}
void frmEntry::Medic_GetTransmittalCategory(const std::string& idNum, const std::string& memberTypeName) {
    common::Medic_GetTransmittalCategory(*this, idNum, memberTypeName);
}
void frmEntry::UpdateTransmittalCategory(const std::string& idNum) {
    common::UpdateTransmittalCategory(*this, idNum);
}
void frmEntry::UpdateMedicareType(const std::string& idNum, const std::string& code) {
    common::UpdateMedicareType(*this, idNum, code);
}
bool frmEntry::isExistsPHICTable(const std::string& code) {
    return common::isExistsPHICTable(*this, code);
}
void frmEntry::ShowMemberRecord(const suite::ClaimMember& member, bool employerNumber, bool birthDate) {
    common::ShowMemberRecord(*this, member, employerNumber, birthDate);
}
// EntryFieldsValid asks this after the doctors' rows and before the discharge date; false ends
// both the save and the print before anything is written.
bool frmEntry::EmployerComplete() {
    return common::EmployerComplete(*this);
}
void frmEntry::LoadMemberInfo() {
    common::LoadMemberInfo(*this);
}
void frmEntry::SelectMemberTypePosition(int position) {
    common::SelectMemberTypePosition(*this, position);
}
// LoadInfo calls this last, with the number then standing in txtMemNumber, whether a saved claim,
// a record or nothing was found.
void frmEntry::MemberLoaded(const std::string& number) {
    common::MemberLoaded(*this, number);
}

// ---- The patient's own boxes ---------------------------------------------------------------------------

void frmEntry::txtPatInfo_KeyPress(int Index, int& KeyAscii) {
    // Index tells which box of the array was typed in; box 7, for one, is the age that
    // EntryFieldsValid checks before a write.
    common::txtPatInfo_KeyPress(*this, Index, KeyAscii);
}

void frmEntry::txtPatInfo_Change(int Index) {
    common::txtPatInfo_Change(*this, Index);
}

void frmEntry::UpDownAge_Change(int step) {
    common::UpDownAge_Change(*this, step);
}

// Called from WireHandlers. The common:: prefix matters: without it the name would find this
// member, not the shared function.
void frmEntry::WireMemberPanel() {
    common::WirePatientBoxes(*this);
    common::WireMemberPanel(*this);
    // Form_KeyDown moves on at Enter only from a text box, so the relationship buttons need their
    // own handler, as optCase and optCondition get theirs in WireHandlers.
    optRel.On(&ui::Control::KeyDown, [this](int, int& KeyCode, int) { MoveOnEnter(KeyCode); });
}

} // namespace entry
