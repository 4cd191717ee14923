// The member and employer of the claim on the first page of "Medicare Data Entry": the entry windows'
// shared member panel over this window's controls of the same names, and the wiring of the handlers of
// the member, charges and status regions.
#include <string>
#include <vector>

#include "entry/acr/frmEntryACR.h"
#include "entry/common/ChargesGrid.h"
#include "entry/common/EntryChecks.h"
#include "entry/common/MemberPanel.h"
#include "entry/common/MemberPanelWiring.h"

namespace entry {

// Passes the window itself to the function of the same name in common, as the handlers below do.
// The common:: qualifier is needed: unqualified, the name would find this member instead. The
// opening calls it after LoadMemberSex, once the member and employer boxes are filled.
void frmEntryACR::MemberLoaded(const std::string& number) {
    common::MemberLoaded(*this, number);
}

void frmEntryACR::txtMemNumber_KeyPress(int& KeyAscii) {
    common::txtMemNumber_KeyPress(*this, KeyAscii);
}

void frmEntryACR::LoadMemberSex() {
    common::LoadMemberSex(*this);
}

void frmEntryACR::cmdMemFindZip_Click() {
    common::cmdMemFindZip_Click(*this);
}

void frmEntryACR::cmdFindZip_Click() {
    common::cmdFindZip_Click(*this);
}

void frmEntryACR::optRel_Click(int /*Index*/ a0) {
    common::optRel_Click(*this, a0);
}

void frmEntryACR::Medic_GetTransmittalCategory(const std::string& idNum, const std::string& memberTypeName) {
    common::Medic_GetTransmittalCategory(*this, idNum, memberTypeName);
}

// The opening calls this at step 15 with the claim's stored type, after step 11 has filled the
// list of member types to select from.
void frmEntryACR::SelectMemberType(int code) {
    common::SelectMemberType(*this, code);
}

void frmEntryACR::LoadClaimMemberType() {
    common::LoadClaimMemberType(*this);
}

void frmEntryACR::LoadMemberInfo() {
    common::LoadMemberInfo(*this);
}

void frmEntryACR::SelectMemberTypePosition(int position) {
    common::SelectMemberTypePosition(*this, position);
}

void frmEntryACR::ShowMemberRecord(const suite::ClaimMember& member, bool employerNumber, bool birthDate) {
    common::ShowMemberRecord(*this, member, employerNumber, birthDate);
}

bool frmEntryACR::EmployerComplete() {
    return common::EmployerComplete(*this);
}

void frmEntryACR::UpdateTransmittalCategory(const std::string& idNum) {
    common::UpdateTransmittalCategory(*this, idNum);
}

void frmEntryACR::cmdHelp_Click() {
    common::cmdHelp_Click(*this);
}

void frmEntryACR::cmdUpdateMedicare_Click() {
    common::cmdUpdateMedicare_Click(*this);
}

void frmEntryACR::UpdateMedicareType(const std::string& idNum, const std::string& code) {
    common::UpdateMedicareType(*this, idNum, code);
}

bool frmEntryACR::isExistsPHICTable(const std::string& code) {
    return common::isExistsPHICTable(*this, code);
}

// ---- Wiring ---------------------------------------------------------------------------------------------

void frmEntryACR::WireChargesMemberStatus() {
    // Charges page and packages.
    geCharges.ValidateCell = [this](int& a) { geCharges_ValidateCell(a); };
    // The handlers capture only the window's pointer, so they may run only while the window
    // exists.
    geCharges.AfterEdit = [this] { geCharges_AfterEdit(); };
    common::WireChargesGrid(*this);
    // i is the index within the control array: 0 is the first case-rate package, 1 the second.
    cmbPackage.On(&ui::ComboBox::Change, [this](int i) { cmbPackage_Change(i); });
    cmbPackage.On(&ui::Control::Click, [this](int i) { cmbPackage_Click(i); });
    cmdCharges.Click = [this] { cmdCharges_Click(); };
    // Cancel is passed on by reference, so what the handler sets gets back to the text box.
    txtTotalDrugs.Validate = [this](bool& Cancel) { txtTotalDrugs_Validate(Cancel); };
    txtTotalLab.Validate = [this](bool& Cancel) { txtTotalLab_Validate(Cancel); };

    // Member and employer.
    common::WireMemberPanel(*this);

    // Status flags and the special-benefit frames.
    chkDenied.Click = [this] { chkDenied_Click(); };
    // Setting the box's value in OpenClaimStatus can run this too, not only the clerk's click;
    // that step hides frmDenied after loading the flags.
    chkRTH.Click = [this] { chkRTH_Click(); };
    chkFiled.Click = [this] { chkFiled_Click(); };
    // Boxes 0, 1 and 2 stand for E, N and H in the stored newborn code: loading "EN" ticks 0 and
    // 1, "ENH" all three.
    chkNewbornCP.On(&ui::Control::Click, [this](int i) { chkNewbornCP_Click(i); });
    // For each ear the P, R and NP boxes load from the codes P, R and X; LoadConfinementInfo
    // enables all three before ticking one, and any other code clears them.
    chkNHSTRightEarP.Click = [this] { chkNHSTRightEarP_Click(); };
    chkNHSTRightEarR.Click = [this] { chkNHSTRightEarR_Click(); };
    chkNHSTRightEarNP.Click = [this] { chkNHSTRightEarNP_Click(); };
    chkNHSTLeftEarP.Click = [this] { chkNHSTLeftEarP_Click(); };
    chkNHSTLeftEarR.Click = [this] { chkNHSTLeftEarR_Click(); };
    chkNHSTLeftEarNP.Click = [this] { chkNHSTLeftEarNP_Click(); };
    // Indexes 0 to 7 follow the order of procedureFlags in LoadConfinementInfo; 8 is IMRT, loaded
    // separately.
    chkProcedure.On(&ui::Control::Click, [this](int i) { chkProcedure_Click(i); });
    optTBDots.On(&ui::Control::Click, [this](int i) { optTBDots_Click(i); });
    optTBDots.On(&ui::Control::DblClick, [this](int i) { optTBDots_DblClick(i); });
    // Indexes 0 to 5 are the codes I, R, H, A, E and T; the death frame and PatientExpired depend
    // on index 4.
    optDisposition.On(&ui::Control::Click, [this](int i) { optDisposition_Click(i); });
    optReferred.On(&ui::Control::Click, [this](int i) { optReferred_Click(i); });
    // The toolkit has no drag of a label: a click on the "X" is the release over it.
    Label36.Click = [this] { Label36_DragDrop(); };
}

} // namespace entry
