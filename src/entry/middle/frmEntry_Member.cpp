// The member and employer of the claim on the first page, and the admitting member type: the entry
// windows' shared member panel over this window's controls of the same names.
#include <string>
#include <vector>

#include "entry/common/EntryChecks.h"
#include "entry/common/MemberPanel.h"
#include "entry/middle/frmEntry.h"
#include "app/Shared.h"
#include "platform/runtime/Convert.h"
#include "platform/runtime/Format.h"
#include "platform/runtime/Text.h"
#include "platform/runtime/Utf8.h"
#include "platform/suite/Components.h"

namespace entry {

void frmEntry::cmdMemberList_Click() {
    common::cmdMemberList_Click(*this);
}
void frmEntry::txtMemNumber_KeyPress(int& KeyAscii) {
    common::txtMemNumber_KeyPress(*this, KeyAscii);
}
void frmEntry::txtMemNumber_GotFocus() {
    common::txtMemNumber_GotFocus(*this);
}
void frmEntry::txtMemNumber_Validate(bool& Cancel) {
    // A number that is none is refused before it is looked up.
    common::CheckBox(txtMemNumber, "Philhealth #", &common::PhilHealthNumberProblem, Cancel);
    if (Cancel) return;
    common::txtMemNumber_Validate(*this, Cancel);
}
void frmEntry::txtMember_Change(int Index) {
    common::txtMember_Change(*this, Index);
}
void frmEntry::txtMember_GotFocus(int Index) {
    common::txtMember_GotFocus(*this, Index);
}
void frmEntry::txtMember_KeyPress(int Index, int& KeyAscii) {
    common::txtMember_KeyPress(*this, Index, KeyAscii);
}
void frmEntry::cmdMemFindZip_Click() {
    common::cmdMemFindZip_Click(*this);
}
void frmEntry::cmdFindZip_Click() {
    common::cmdFindZip_Click(*this);
}
void frmEntry::txtEmplrNumber_GotFocus() {
    common::txtEmplrNumber_GotFocus(*this);
}
void frmEntry::txtEmplrNumber_KeyPress(int& KeyAscii) {
    common::txtEmplrNumber_KeyPress(*this, KeyAscii);
}
void frmEntry::cmdEmployerList_Click() {
    common::cmdEmployerList_Click(*this);
}
void frmEntry::cmdEmployerList_GotFocus() {
    common::cmdEmployerList_GotFocus(*this);
}
void frmEntry::optRel_Click(int Index) {
    common::optRel_Click(*this, Index);
}
void frmEntry::optRel_GotFocus(int Index) {
    common::optRel_GotFocus(*this, Index);
}
void frmEntry::cmbType_Click() {
    common::cmbType_Click(*this);
}
void frmEntry::cmbType_KeyPress(int& KeyAscii) {
    common::cmbType_KeyPress(*this, KeyAscii);
}
void frmEntry::cmdHelp_Click() {
    common::cmdHelp_Click(*this);
}
void frmEntry::cmdUpdateMedicare_Click() {
    common::cmdUpdateMedicare_Click(*this);
}
void frmEntry::txtMedCode_KeyPress(int& KeyAscii) {
    common::txtMedCode_KeyPress(*this, KeyAscii);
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
bool frmEntry::EmployerComplete() {
    return common::EmployerComplete(*this);
}
void frmEntry::LoadMemberInfo() {
    common::LoadMemberInfo(*this);
}
void frmEntry::SelectMemberTypePosition(int position) {
    common::SelectMemberTypePosition(*this, position);
}
void frmEntry::MemberLoaded(const std::string& number) {
    common::MemberLoaded(*this, number);
}

// ---- The patient's own boxes ---------------------------------------------------------------------------

void frmEntry::txtPatInfo_KeyPress(int Index, int& KeyAscii) {
    if (KeyAscii != ui::vbKeyReturn) {
        // Upper case as typed, by the one rule of every text (ñ to Ñ).
        if (KeyAscii > 0) KeyAscii = static_cast<int>(rt::utf8::Upper(static_cast<char32_t>(KeyAscii)));
        return;
    }
    if (Index != 5) return;
    auto& zip = app::Shared().ZipCodes;
    if (zip && zip->FindZip(txtPatInfo(5).Text())) {
        txtPatInfo(6).Text(zip->Province);
        SendKeys("{TAB}"); // over the picker button to the field after the province
    } else {
        cmdFindZip_Click();
    }
}

void frmEntry::txtPatInfo_Change(int Index) {
    if (Index != 5) return;
    auto& zip = app::Shared().ZipCodes;
    if (zip && zip->FindZip(txtPatInfo(5).Text())) txtPatInfo(6).Text(zip->Province);
    if (txtPatInfo(5).Text().empty()) txtPatInfo(6).Text("");
}

void frmEntry::UpDownAge_Change(int step) {
    const double age = rt::Val(txtPatInfo(7).Text());
    if (step < 0 && age <= 0) return;
    txtPatInfo(7).Text(rt::PlainNumber(age + step));
}

void frmEntry::WireMemberPanel() {
    txtPatInfo.On(&ui::Control::KeyPress, [this](int i, int& k) { txtPatInfo_KeyPress(i, k); });
    txtPatInfo.On(&ui::TextBox::Change, [this](int i) { txtPatInfo_Change(i); });
    txtPatInfo.On(&ui::Control::GotFocus, [this](int i) { txtPatInfo(i).SelectAll(); });
    UpDownAge.UpClick = [this] { UpDownAge_Change(1); };
    UpDownAge.DownClick = [this] { UpDownAge_Change(-1); };
    cmdMemberList.Click = [this] { cmdMemberList_Click(); };
    txtMemNumber.KeyPress = [this](int& k) { txtMemNumber_KeyPress(k); };
    txtMemNumber.GotFocus = [this] { txtMemNumber_GotFocus(); };
    txtMemNumber.Validate = [this](bool& cancel) { txtMemNumber_Validate(cancel); };
    txtMember.On(&ui::TextBox::Change, [this](int i) { txtMember_Change(i); });
    txtMember.On(&ui::Control::GotFocus, [this](int i) { txtMember_GotFocus(i); });
    txtMember.On(&ui::Control::KeyPress, [this](int i, int& k) { txtMember_KeyPress(i, k); });
    cmdMemFindZip.Click = [this] { cmdMemFindZip_Click(); };
    cmdFindZip.Click = [this] { cmdFindZip_Click(); };
    txtEmplrNumber.GotFocus = [this] { txtEmplrNumber_GotFocus(); };
    txtEmplrNumber.KeyPress = [this](int& k) { txtEmplrNumber_KeyPress(k); };
    cmdEmployerList.Click = [this] { cmdEmployerList_Click(); };
    cmdEmployerList.GotFocus = [this] { cmdEmployerList_GotFocus(); };
    optRel.On(&ui::Control::Click, [this](int i) { optRel_Click(i); });
    optRel.On(&ui::Control::GotFocus, [this](int i) { optRel_GotFocus(i); });
    optRel.On(&ui::Control::KeyDown, [this](int, int& KeyCode, int) { MoveOnEnter(KeyCode); });
    cmbType.Click = [this] { cmbType_Click(); };
    cmbType.KeyPress = [this](int& k) { cmbType_KeyPress(k); };
    cmdHelp.Click = [this] { cmdHelp_Click(); };
    cmdUpdateMedicare.Click = [this] { cmdUpdateMedicare_Click(); };
    txtMedCode.KeyPress = [this](int& k) { txtMedCode_KeyPress(k); };
}

} // namespace entry
