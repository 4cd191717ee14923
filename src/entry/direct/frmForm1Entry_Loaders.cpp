// The Claim Form 1 window's loaders and look-ups: the patient and admission, the admitting member type, the
// relationship, the member's data from the patient record, the patient's confinements here, the member's
// account, the clearing before another admission, the panel buttons and the keys of the look-up boxes.
#include <array>
#include <exception>

#include "app/Components.h"
#include "app/Queries.h"
#include "app/Shared.h"
#include "entry/common/MemberPanel.h"
#include "entry/direct/FieldText.h"
#include "entry/direct/frmForm1Entry.h"
#include "lookup/GridRows.h"
#include "platform/db/Connection.h"
#include "platform/db/Quote.h"
#include "platform/runtime/Convert.h"
#include "platform/runtime/Format.h"
#include "platform/runtime/Text.h"
#include "suite/ClaimObject.h"
#include "suite/Components.h"

namespace entry {

namespace {
// Letters in capitals; the apostrophe, which the look-ups cannot take, as a blank.
void UpperNoQuote(int& KeyAscii) {
    if (KeyAscii == '\'')
        KeyAscii = ' ';
    else
        common::UpperKey(KeyAscii);
}
} // namespace

void frmForm1Entry::WireLoaders() {
    optRelative.On(&ui::OptionButton::Click, [this](int Index) { optRelative_Click(Index); });
    vkCommand1.Click = [this] { vkCommand_Click(0); };
    vkCommand2.Click = [this] { vkCommand_Click(1); };
    vkCommand3.Click = [this] { vkCommand_Click(2); };
    vkCommand4.Click = [this] { vkCommand_Click(3); };
    TextSearch.KeyPress = [this](int& k) { TextSearch_KeyPress(k); };
    txtAttdngDrCode.KeyPress = [this](int& k) { txtAttdngDrCode_KeyPress(k); };
    // As in the doctors' grids, however the box is left: a code the doctors' file knows is taken as typed;
    // any other opens the picker on what was typed.
    txtAttdngDrCode.Committed = [this](bool&) { AttendingDoctorLookUp(rt::Trim(txtAttdngDrCode.Text()), true); };
    txtMemberNumber.KeyPress = [this](int& k) { txtMemberNumber_KeyPress(k); };
    txtMember.On(&ui::Control::KeyPress, [this](int Index, int& k) { txtMember_KeyPress(Index, k); });
    txtMember.On(&ui::TextBox::Change, [this](int Index) { txtMember_Change(Index); });
    txtMember.On(&ui::TextBox::Committed, [this](int Index, bool&) {
        if (Index == 9) common::ZipCode_Committed(txtMember(9), txtMember(6), [this] { cmdMemFindZip_Click(); });
    });
    txtMemNumber.KeyPress = [this](int& k) { txtMemNumber_KeyPress(k); };
    txtMemNumber.Change = [this] { txtMemNumber_Change(); };
    txtMemNumber.Validate = [this](bool& cancel) { txtMemNumber_Validate(cancel); };
    txtMemNumber.Committed = [this](bool& cancel) { txtMemNumber_Committed(cancel); };
    txtEmplrNumber.KeyPress = [this](int& k) { txtEmplrNumber_KeyPress(k); };
    txtEmplrNumber.Committed = [this](bool& cancel) { txtEmplrNumber_Committed(cancel); };
    txtEmplrNumber.GotFocus = [this] { txtEmplrNumber_GotFocus(); };
    txtMedCode.KeyPress = [this](int& k) { txtMedCode_KeyPress(k); };
    txtMedCode.Change = [this] { txtMedCode_Change(); };
    txtPatInfo.On(&ui::TextBox::Change, [this](int Index) { txtPatInfo_Change(Index); });
    txtPxPIN.KeyPress = [](int& k) {
        // A PhilHealth number: digits and its dashes.
        if (k >= ' ' && !(k >= '0' && k <= '9') && k != '-') k = 0;
    };
    txtEmpContactNum.KeyPress = [](int& k) { common::UpperKey(k); };
}

// ---- Patient and admission --------------------------------------------------------------------------

void frmForm1Entry::LoadPatientInfo() {
    // The admitting member type comes with the patient: its stamp first (the patient's key is the handed one).
    admittingTypeStamps_.Forget();
    admittingTypeStamps_.Read(app::Connection(), db::StampedRecord::AdmittingMemberType(app::Shared().Form1Key));
    db::Recordset rs = app::Connection().Open("Medicare..Medic_GetForm1PatientInfo " +
                                              db::Quote(rt::Trim(app::Shared().Form1Key)));
    if (rs.IsEOF()) return;
    txtMember(7).Text(TextOf(rs, "Patient Name"));
    txtMember(3).Text(TextOf(rs, "Confinement"));
    txtPatInfo(1).Text(TextOf(rs, "HospNum"));
    txtPatInfo(0).Text(TextOf(rs, "IdNum"));
    const rt::Value& birth = rs.Fields("BirthDate");
    txtBirthdate.Text(birth.IsNull() ? std::string()
                      : rt::IsDate(birth) ? rt::Format(rt::CDate(birth), "mm/dd/yyyy")
                                           : birth.Text());
    txtAge.Text(TextOf(rs, "Age"));
    txtPatInfo(2).Text(TextOf(rs, "RoomID"));
    txtMedCode.Text(TextOf(rs, "MedicareType"));
    fraMemberInfo.Enabled(true);
    fraEmployer.Enabled(true);
    // The patient's own PhilHealth number as the patient record keeps it: the save writes back what the box
    // holds, so it must start as this patient's.
    db::Recordset own = app::Connection().Open("SELECT isnull(Own_PHICMemberNumber, '') Own_PHICMemberNumber "
                                               "FROM Patient_data..tbmaster WHERE hospnum = " +
                                               db::Quote(rt::Trim(txtPatInfo(1).Text())));
    txtPxPIN.Text(own.IsEOF() ? std::string() : own.Fields("Own_PHICMemberNumber").Text());
}

void frmForm1Entry::txtPatInfo_Change(int Index) {
    if (Index != 1) return;
    db::Recordset rs = app::Connection().Open("Patient_Data..proc_Bar_Search_Patient " +
                                              db::Quote(txtPatInfo(1).Text()) + ", '10'");
    if (rs.RecordCount() > 0) {
        lookup::BindRows(grdListConsultation, rs);
        grdListConsultation.Cols(7);
        grdListConsultation.FormatString(
            "^Hospital # |^Admission # |^Admission Date |^Discharge Date |^Age |^Address |^Account #");
        const int widths[] = {1200, 1200, 1200, 1200, 800, 5000, 1200};
        for (int c = 0; c < 7; ++c)
            grdListConsultation.ColWidth(c, widths[c]);
        grdListConsultation.Enabled(true);
    }
    ui::SetMousePointer(ui::vbDefault);
}

// ---- Member types -----------------------------------------------------------------------------------

void frmForm1Entry::LoadMedicareType(const std::string& code) {
    db::Recordset rs =
        app::Connection().Open("Select isnull(PHICCode,'') [CODE], isnull(Upper(PHICDescription),'') "
                               "[DESCRIPTION] From  tbAdmPHICtable "
                               "Where PHICCode = " +
                               db::Quote(code));
    if (!rs.IsEOF()) txtMedDescription.Text(rs.Fields("Description").Text());
}

void frmForm1Entry::LoadAdmMedicareType() {
    const std::string idNum = rt::Trim(txtPatInfo(0).Text());
    admittingTypeStamps_.Read(app::Connection(), db::StampedRecord::AdmittingMemberType(idNum));
    db::Recordset rs = app::Connection().Open("Medicare..Medic_GetAdmMedicareType " + db::Quote(idNum) + " ");
    if (rs.IsEOF()) {
        txtMedCode.Text("");
        txtMedDescription.Text("");
        return;
    }
    txtMedCode.Text(TextOf(rs, "code"));
    txtMedDescription.Text(TextOf(rs, "Description"));
}

void frmForm1Entry::UpdateMedicareType(const std::string& idNum, const std::string& code) {
    common::UpdateMedicareType(*this, idNum, code);
}

void frmForm1Entry::txtMedCode_Change() {
    // A code typed or loaded shows its description; emptying the box leaves the focus where it is (the
    // box is often emptied by the loaders, before the window is on screen).
    if (!txtMedCode.Text().empty()) LoadMedicareType(txtMedCode.Text());
}

void frmForm1Entry::txtMedCode_KeyPress(int& KeyAscii) {
    if (KeyAscii != ui::vbKeyReturn) {
        common::UpperKey(KeyAscii);
        return;
    }
    KeyAscii = 0;
    if (txtMedCode.Text().empty())
        cmdHelp_Click();
    else
        LoadMedicareType(txtMedCode.Text());
}

// ---- Relationship -----------------------------------------------------------------------------------

void frmForm1Entry::LoadRelationship() {
    if (!app::LoadRelationship(rt::Trim(txtPatInfo(0).Text()), rt::Trim(txtPatInfo(1).Text()))) return;
    const std::string code = app::Shared().MemberRelationship;
    const int option = code.empty() ? 0 : code == "S" ? 1 : code == "C" ? 2 : code == "P" ? 3 : -1;
    if (option >= 0) optRelative(option).Value(true);
}

void frmForm1Entry::ShowMemberRow(const db::Recordset& rs, const std::array<const char*, 6>& columns) {
    const int boxes[] = {12, 5, 8, 11, 10, 9};
    for (std::size_t i = 0; i < columns.size(); ++i)
        txtMember(boxes[i]).Text(TextOf(rs, columns[i]));
}

void frmForm1Entry::optRelative_Click(int Index) {
    if (!rt::Trim(txtMemNumber.Text()).empty()) return;
    if (Index == 0) {
        // SELF: the patient is the member; his own data from the patient record.
        db::Recordset rs = app::Connection().Open("Patient_Data..Proc_Bar_Search_Patient " +
                                                  db::Quote(txtPatInfo(1).Text()) + ", '11'");
        if (rs.IsEOF()) return;
        ShowMemberRow(rs, {"Last Name", "First Name", "Middle Name", "HouseStreet", "Barangay", "ZipCode"});
        const rt::Value& birth = rs.Fields("Birth Date");
        if (!birth.IsNull() && rt::IsDate(birth)) dtpBday.Value(rt::CDate(birth).DatePart());
        return;
    }
    for (int i : {12, 5, 8, 11, 10, 9})
        txtMember(i).Text("");
}

// ---- Member account ---------------------------------------------------------------------------------

void frmForm1Entry::SearchMemberAccount(const std::string& memberNumber) {
    db::Recordset rs = app::Connection().Open("Medicare..Medic_GetMemberAccount " + db::Quote(memberNumber));
    if (rs.RecordCount() == 0) {
        grdMemberAccountList.Clear();
        grdMemberAccountList.Rows(2);
        initGridMember();
        return;
    }
    lookup::BindRows(grdMemberAccountList, rs);
    initGridMember();
    grdMemberAccountList.Enabled(true);
}

void frmForm1Entry::initGridMember() {
    grdMemberAccountList.Cols(9);
    grdMemberAccountList.FormatString("^Adm. No. |<Patient Name |^Adm. Date |^Dcr. Date |>Room and Board |>Medicine "
                                      "and Drugs |>Others |>OR |>Outside Med");
    const int widths[] = {1000, 3000, 1200, 1200, 1500, 1500, 1500, 1500, 1500};
    for (int c = 0; c < 9; ++c)
        grdMemberAccountList.ColWidth(c, widths[c]);
}

// ---- Clearing before another admission ----------------------------------------------------------------

void frmForm1Entry::ClearForm1Fields() {
    loading_ = true;
    txtMemNumber.Text("");
    loading_ = false;
    // Empty until the member's birth date is typed or found: today's date would pass for his.
    dtpBday.Clear();
    for (int i : {12, 5, 8, 11, 10, 9, 6, 14, 13})
        txtMember(i).Text("");
    txtEmplrNumber.Text("");
    txtMedCode.Text("");
    txtMedDescription.Text("");
    // What belonged to the patient shown before goes too: his PIN, the doctor of his form, his employer's
    // contact number and his member's sex; the member type starts at the first, as an opening shows it.
    txtPxPIN.Text("");
    txtEmpContactNum.Text("");
    optPat(0).Value(false);
    optPat(1).Value(false);
    txtAttdngDrCode.Text("");
    txtAttdngDr.Text("");
    WithdrawDoctorCheck();
    if (cmbType.ListCount() > 0) cmbType.ListIndex(0);
    InitOtherHospitalGrid();
    rowAsLoaded_.assign(static_cast<std::size_t>(geList.Rows()), std::nullopt);
    gridMember_.clear();
    grdListConsultation.Clear();
    grdListConsultation.Rows(2);
    grdMemberAccountList.Clear();
    grdMemberAccountList.Rows(2);
    for (int i = 0; i < 4; ++i)
        optRelative(i).Value(false);
    stamps_.Forget();
}

// ---- Panel buttons ----------------------------------------------------------------------------------

void frmForm1Entry::vkCommand_Click(int tab) {
    SSTab1.Tab(tab);
    ui::CommandButton* panels[] = {&vkCommand1, &vkCommand2, &vkCommand3, &vkCommand4};
    for (int i = 0; i < 4; ++i)
        panels[i]->ForeColor(ui::Rgb(0, 0, i == tab ? 64 : 255));
}

// ---- Keys of the look-up boxes ----------------------------------------------------------------------

void frmForm1Entry::TextSearch_KeyPress(int& KeyAscii) {
    if (KeyAscii == ui::vbKeyReturn) {
        KeyAscii = 0;
        cmdsearch_Click();
        return;
    }
    UpperNoQuote(KeyAscii);
}

void frmForm1Entry::txtAttdngDrCode_KeyPress(int& KeyAscii) {
    if (KeyAscii == ui::vbKeyReturn) {
        KeyAscii = 0;
        txtAttdngDrCode.Commit();
        return;
    }
    UpperNoQuote(KeyAscii);
}

void frmForm1Entry::txtMemberNumber_KeyPress(int& KeyAscii) {
    if (KeyAscii != ui::vbKeyReturn) return;
    KeyAscii = 0;
    cmdMemberNumber_Click();
}

void frmForm1Entry::txtMember_KeyPress(int Index, int& KeyAscii) {
    if (Index == 9) {
        // The zip code: digits only; Enter looks it up or opens the picker.
        if (KeyAscii == ui::vbKeyReturn) {
            KeyAscii = 0;
            common::ZipCode_Enter(txtMember(9), [this] { cmdMemFindZip_Click(); });
            return;
        }
        if (KeyAscii >= ' ' && !(KeyAscii >= '0' && KeyAscii <= '9')) KeyAscii = 0;
        return;
    }
    common::UpperKey(KeyAscii);
}

void frmForm1Entry::txtMember_Change(int Index) {
    if (Index != 9) return;
    const std::string zip = txtMember(9).Text();
    // A code the zip file lacks has no province: the previous code's must not stand beside it, since the save
    // stores none for it.
    txtMember(6).Text(common::Zip().FindZip(zip) ? common::Zip().Province : std::string());
}

void frmForm1Entry::LoadMemberSex() {
    common::LoadMemberSex(*this);
}

void frmForm1Entry::txtMemNumber_KeyPress(int& KeyAscii) {
    if (KeyAscii != ui::vbKeyReturn) {
        common::UpperKey(KeyAscii);
        return;
    }
    KeyAscii = 0;
    if (!txtMemNumber.Commit()) return;
    if (memberFound_)
        txtEmplrNumber.SetFocus();
    else
        dtpBday.SetFocus();
}

void frmForm1Entry::txtMemNumber_Committed(bool& Cancel) {
    // The number is settled: the grid follows it (or the clerk keeps the rows typed and the number that
    // goes with them).
    memberFound_ = false;
    if (!SettleMemberNumber()) {
        Cancel = true;
        return;
    }
    memberFound_ = FindMember(txtMemNumber.Text());
    if (memberFound_) FillMemberFromRecord(false);
}

bool frmForm1Entry::FindMember(const std::string& number) {
    if (!rt::Trim(number).empty())
        stamps_.Read(app::Connection(), db::StampedRecord::Member(rt::Trim(number)));
    // The claim object keeps the type it had when the record has none: what the record itself gave is
    // told apart, so that the member's own type is shown (the save writes the shown one back).
    auto& member = common::Member();
    const std::string before = member.MemberType;
    member.MemberType.clear();
    const bool found = member.FindMember(number);
    memberFileType_ = found ? rt::Trim(member.MemberType) : std::string();
    if (member.MemberType.empty()) member.MemberType = before;
    return found;
}

void frmForm1Entry::txtMemNumber_Validate(bool& Cancel) {
    if (!SettleMemberNumber()) Cancel = true;
}

void frmForm1Entry::txtMemNumber_Change() {
    // The grid of confinements follows the number at once when code set it; a number the clerk is typing
    // is followed once it is settled (Enter, or leaving the box), so rows typed are not dropped at every
    // character.
    if (loading_ && !settlingMember_) LoadOtherHospitalConfinements();
    if (!txtMemNumber.Text().empty()) SearchMemberAccount(txtMemNumber.Text());
    cmdChange.Enabled(!txtMemNumber.Text().empty());
}

void frmForm1Entry::txtEmplrNumber_GotFocus() {
    common::SelectWhole(txtEmplrNumber);
}

void frmForm1Entry::txtEmplrNumber_KeyPress(int& KeyAscii) {
    if (KeyAscii != ui::vbKeyReturn) return;
    KeyAscii = 0;
    if (txtEmplrNumber.Text().empty()) return;
    txtEmplrNumber.Commit();
    if (!txtMember(14).Text().empty())
        txtMember(13).SetFocus();
    else
        txtMember(14).SetFocus();
}

void frmForm1Entry::txtEmplrNumber_Committed(bool& /*Cancel*/) {
    if (txtEmplrNumber.Text().empty()) return;
    auto& employer = common::Member().Employer;
    if (employer.FindEmployer(txtEmplrNumber.Text())) {
        txtEmplrNumber.Text(employer.Number);
        txtMember(14).Text(employer.Name);
        txtMember(13).Text(employer.Address);
    } else {
        txtMember(14).Text("");
        txtMember(13).Text("");
    }
}

} // namespace entry
