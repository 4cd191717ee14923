#pragma once
// The handlers an entry window hands on to the shared regions unchanged, as members the shared regions
// call back (w.cmdFindZip_Click(), w.GetCaseType(), ...). A window inherits the groups it shows and
// declares again only what it does otherwise:
//
//   class frmOldEntry : public ui::Form, public common::MemberPanelHandlers<frmOldEntry>, ...
#include <algorithm>
#include <string>

#include "entry/common/DiagnosisGrid.h"
#include "entry/common/DoctorsGrid.h"
#include "entry/common/EntryChecks.h"
#include "entry/common/EntryOpen.h"
#include "entry/common/MemberPanel.h"
#include "app/Queries.h"
#include "platform/db/Quote.h"
#include "platform/runtime/Convert.h"

namespace entry::common {

// The claim-form work tables of the claim, for the clerk who encoded it: the first step of an entry
// window's opening.
template <class Window> void PrepareClaimWorkTables(Window& w) {
    const std::string id = w.IdNum();
    const std::string user = app::GetClaimUserID(id);
    app::Connection().Execute("Medicare..Medic_CreateTempTable " + db::Quote(id) + "," + db::Quote(user));
    app::Connection().Execute(std::string(rt::IsNumeric(id) ? "Medicare..Medic_AutoComputeCharges "
                                                            : "Medicare..Medic_AutoComputeChargesOP ") +
                              db::Quote(id) + "," + db::Quote(user));
}

// There is nothing to save the claim under: neither a saved claim nor a record of the admission was found,
// or the claim could not be read. False, after telling the clerk which, in that case.
template <class Window> bool RecordFoundToSave(Window& w, ClaimRecord found) {
    if (found == ClaimRecord::Found) return true;
    if (found == ClaimRecord::Unread)
        ui::MsgBox("Admission No. " + rt::Trim(w.IdNum()) +
                       ": the claim could not be read. Nothing can be saved: close this window and open the claim "
                       "again.",
                   ui::vbExclamation, "MESSAGE");
    else
        ui::MsgBox("Admission No. " + rt::Trim(w.IdNum()) +
                       ": no saved claim and no admission or out-patient record were found for this number. "
                       "Nothing can be saved.",
                   ui::vbInformation, "MESSAGE");
    return false;
}

// The patient boxes' typing, the zip code's province and the age spinner, to the window's handlers.
template <class Window> void WirePatientBoxes(Window& w) {
    w.txtPatInfo.On(&ui::Control::KeyPress, [&w](int i, int& k) { w.txtPatInfo_KeyPress(i, k); });
    w.txtPatInfo.On(&ui::TextBox::Change, [&w](int i) { w.txtPatInfo_Change(i); });
    w.txtPatInfo.On(&ui::Control::GotFocus, [&w](int i) { w.txtPatInfo(i).SelectAll(); });
    w.UpDownAge.UpClick = [&w] { w.UpDownAge_Change(1); };
    w.UpDownAge.DownClick = [&w] { w.UpDownAge_Change(-1); };
}

// A doctor code typed into the doctors grid and let go by Enter or by leaving the cell: looked up (the
// picker opens for a code the file does not know), and a code still unknown after that is not kept.
template <class Window> void DoctorCodeKeyPress(Window& w, int& KeyAscii) {
    const bool enter = KeyAscii == 13;
    geDoctors_KeyPress(w, KeyAscii);
    if (enter) DoctorCellRefused(w);
}
template <class Window> void DoctorCodeValidateCell(Window& w, int& unused) {
    geDoctors_ValidateCell(w, unused);
    DoctorCellRefused(w);
}

// The patient's boxes, the member and employer panel, the member type and the admitting member type.
template <class Window> class MemberPanelHandlers {
public:
    void txtPatInfo_KeyPress(int Index, int& KeyAscii) { common::txtPatInfo_KeyPress(self(), Index, KeyAscii); }
    void txtPatInfo_Change(int Index) { common::txtPatInfo_Change(self(), Index); }
    void UpDownAge_Change(int step) { common::UpDownAge_Change(self(), step); } // +1 up, -1 down
    void txtMemNumber_KeyPress(int& KeyAscii) { common::txtMemNumber_KeyPress(self(), KeyAscii); }
    void cmdMemFindZip_Click() { common::cmdMemFindZip_Click(self()); }
    void cmdFindZip_Click() { common::cmdFindZip_Click(self()); }
    void optRel_Click(int Index) { common::optRel_Click(self(), Index); }
    void cmdHelp_Click() { common::cmdHelp_Click(self()); }
    void cmdUpdateMedicare_Click() { common::cmdUpdateMedicare_Click(self()); }
    void Medic_GetTransmittalCategory(const std::string& idNum, const std::string& memberTypeName) {
        common::Medic_GetTransmittalCategory(self(), idNum, memberTypeName);
    }
    void UpdateTransmittalCategory(const std::string& idNum) { common::UpdateTransmittalCategory(self(), idNum); }
    void UpdateMedicareType(const std::string& idNum, const std::string& code) {
        common::UpdateMedicareType(self(), idNum, code);
    }
    bool isExistsPHICTable(const std::string& code) { return common::isExistsPHICTable(self(), code); }
    void LoadAdmMedicareType() { common::LoadAdmMedicareType(self()); }
    bool EmployerComplete() { return common::EmployerComplete(self()); }
    void LoadMemberInfo() { common::LoadMemberInfo(self()); } // fills cmbType when empty
    void SelectMemberTypePosition(int position) { common::SelectMemberTypePosition(self(), position); }
    // The member boxes as a look-up of `number` left them.
    void MemberLoaded(const std::string& number) { common::MemberLoaded(self(), number); }

private:
    Window& self() { return static_cast<Window&>(*this); }
};

// The diagnosis page: the grid's medical-records fill and its splitters, the look-ups, the case type and
// RVS read at opening, and the save of the rows the claim object does not carry.
template <class Window> class DiagnosisHandlers {
public:
    void SplitDiagnosisText(std::string& text) { common::SplitDiagnosisText(self(), text); }
    void SplitDiagnosisWithCodes(std::string& text) { common::SplitDiagnosisWithCodes(self(), text); }
    bool WithICDCode() { return common::WithICDCode(self()); }
    void GetPatientHistory() { common::GetPatientHistory(self()); }
    // The case type ("O", "I", "C", "D") of the claim's computation, "O" without one; sets its PTB answer.
    std::string GetCaseType() { return common::GetCaseType(self()); }
    void GetRVSInfo(bool& found) { common::GetRVSInfo(self(), found); }
    void cmdICDSearch_Click() { common::IcdSearchIntoGrid(self()); }
    void cmdMedDiag_Click() { common::MedicalRecordsDiagnosis(self()); }
    void Command1_Click() { common::ShowMedicalRecordsProcedures(self()); }
    static std::string GetICDDescription(const std::string& code) { return common::GetICDDescription(code); }
    // Rows 6 to 20 of the grid.
    void SaveDiagnosis() { common::SaveExtraDiagnoses(self()); }
    // Every saved diagnosis: the save writes the grid back over the claim's lines, so a diagnosis left out
    // would be erased by the next save.
    void LoadSavedDiagnoses() {
        common::LoadSavedDiagnoses(self(), app::Shared().ClassMedicareObject->History.Diagnoses.Count());
    }
    // A grid without laterality columns has none to show.
    std::string GetDiagnosisLaterality(const std::string&, const std::string&, int) { return ""; }

private:
    Window& self() { return static_cast<Window&>(*this); }
};

} // namespace entry::common
