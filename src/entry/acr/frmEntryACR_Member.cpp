// The member and employer of the claim on the first page: look-ups by number in the claim object, the
// member, employer and zip-code pickers, the provinces of zip codes, the typing rules of the boxes and the
// focus moves between them, the copy of the patient's own data when the patient is the member, and the
// transmittal category that one hospital keeps for two member types.
#include <memory>
#include <string>

#include "app/Shared.h"
#include "entry/acr/frmEntryACR.h"
#include "platform/db/Connection.h"
#include "platform/db/Quote.h"
#include "platform/runtime/Text.h"
#include "platform/runtime/Utf8.h"
#include "platform/suite/ClaimObject.h"
#include "app/Components.h"
#include "platform/suite/Components.h"

namespace entry {

namespace {

constexpr int kEnter = ui::vbKeyReturn;

suite::ClaimMember& Member() {
    return app::ClaimObject().Member;
}
suite::ZipCodes& Zip() {
    return app::ZipCodes();
}

// A typed character in upper case (Latin letters, "ñ" included).
void UpperKey(int& KeyAscii) {
    if (KeyAscii > 0) KeyAscii = static_cast<int>(rt::utf8::Upper(static_cast<char32_t>(KeyAscii)));
}

void SelectWhole(ui::TextBox& box) {
    box.SelStart(0);
    box.SelLength(rt::utf8::Length(box.Text()));
}

} // namespace

// ---- Member -------------------------------------------------------------------------------------------

namespace {

// The member the claim object found, into the member and employer boxes.
template <class Window> void FillMember(Window& w, const suite::ClaimMember& m) {
    w.txtMemNumber.Text(m.MemberNumber);
    w.txtMember(0).Text(m.LastName);
    w.txtMember(7).Text(m.FirstName);
    w.txtMember(8).Text(m.MiddleName);
    w.txtMember(1).Text(m.Street);
    w.txtMember(2).Text(m.Barangay);
    w.txtMember(3).Text(m.ZipCode); // its change handler may already bring the province
    if (Zip().FindZip(m.ZipCode)) w.txtMember(4).Text(Zip().Province);
    w.dtpBday.Value(m.BirthDate);
    w.txtEmplrNumber.Text(m.Employer.Number);
    w.txtMember(5).Text(m.Employer.Name);
    w.txtMember(6).Text(m.Employer.Address);
    w.LoadMemberSex();
}

// The boxes the member look-up fills, in a fixed order.
constexpr int kMemberBoxes[] = {0, 7, 8, 1, 2, 3, 4, 5, 6};

} // namespace

std::vector<std::string> frmEntryACR::MemberBoxes() const {
    std::vector<std::string> texts;
    for (int i : kMemberBoxes)
        texts.push_back(txtMember(i).Text());
    texts.push_back(txtEmplrNumber.Text());
    return texts;
}

void frmEntryACR::MemberLoaded(const std::string& number) {
    memberLookedUp_ = rt::Trim(number);
    memberAsLoaded_ = MemberBoxes();
}

namespace {

// Whether the clerk typed into the member boxes since the window last filled them.
bool TypedSinceLoaded(const std::vector<std::string>& now, const std::vector<std::string>& loaded) {
    if (loaded.size() != now.size()) return false;
    for (size_t k = 0; k < now.size(); ++k)
        if (rt::Trim(now[k]) != rt::Trim(loaded[k]) && !rt::Trim(now[k]).empty()) return true;
    return false;
}

} // namespace

void frmEntryACR::cmdMemberList_Click() {
    // The list is narrowed to the member type chosen in cmbType (list position p is item p + 1). With no
    // type chosen the picker gets no type and lists every member.
    std::string typeCode;
    const int position = cmbType.ListIndex();
    const auto& types = app::MedicareTypeList().MemberTypes();
    if (position >= 0 && position + 1 <= types.Count())
        typeCode = rt::Trim(types.Item(position + 1).TypeCode);

    const std::string picked = app::MemberSearch().PickMember("", typeCode);
    if (picked.empty()) {
        cmdMemberList.SetFocus();
        return;
    }
    auto& member = Member();
    if (member.FindMember(picked)) {
        FillMember(*this, member);
        MemberLoaded(member.MemberNumber);
    }
}

void frmEntryACR::txtMemNumber_KeyPress(int& KeyAscii) {
    if (KeyAscii != kEnter) {
        UpperKey(KeyAscii);
        return;
    }
    if (memberEnterRunning_) return;
    memberEnterRunning_ = true;
    struct Done {
        bool& flag;
        ~Done() { flag = false; }
    } done{memberEnterRunning_};
    auto& member = Member();
    const std::string number = rt::Trim(txtMemNumber.Text());
    if (member.FindMember(number)) {
        // What the clerk typed since the boxes were last filled is replaced only when the clerk says so.
        const bool replace =
            !TypedSinceLoaded(MemberBoxes(), memberAsLoaded_) ||
            ui::MsgBox("Replace the member information typed with the member record of " + number + "?",
                       ui::vbYesNo | ui::vbQuestion, "Medicare") == ui::vbYes;
        if (replace) {
            FillMember(*this, member);
            MemberLoaded(member.MemberNumber);
        } else {
            memberLookedUp_ = number;
        }
        txtEmplrNumber.SetFocus();
        FocusEmployerNumber = true;
        return;
    }
    // Not a known member: the clerk goes on typing the member by hand, from the birth date. What is
    // already typed (the name, the address) stays.
    memberLookedUp_ = number;
    dtpBday.SetFocus();
}

void frmEntryACR::txtMemNumber_GotFocus() {
    SelectWhole(txtMemNumber);
}

void frmEntryACR::txtMember_Change(int Index) {
    if (Index != 3) return;
    const std::string zip = txtMember(3).Text();
    if (Zip().FindZip(zip))
        txtMember(4).Text(Zip().Province);
    else if (zip.empty())
        txtMember(4).Text("");
}

void frmEntryACR::txtMember_GotFocus(int Index) {
    SelectWhole(txtMember(Index));
    if (Index != 6) return;
    // After Enter in the employer number the address is skipped once, to the employer name.
    const bool toName = FocusEmployerName;
    FocusEmployerName = false;
    if (toName) txtMember(5).SetFocus();
}

void frmEntryACR::txtMember_KeyPress(int Index, int& KeyAscii) {
    if (KeyAscii == kEnter) {
        if (Index == 3) {
            if (Zip().FindZip(txtMember(3).Text()))
                txtMember(4).Text(Zip().Province);
            else
                cmdMemFindZip_Click();
            txtEmplrNumber.SetFocus();
            FocusEmployerNumber = true;
        } else if (Index == 6) {
            stMed.Tab(1);
        }
        return;
    }
    if (Index == 3) {
        const bool digit = KeyAscii >= '0' && KeyAscii <= '9';
        if (!digit && KeyAscii != ui::vbKeyBack) KeyAscii = 0;
        return;
    }
    UpperKey(KeyAscii);
}

void frmEntryACR::LoadMemberSex() {
    std::string sex;
    const std::string number = rt::Trim(txtMemNumber.Text());
    if (!number.empty()) {
        auto rs = app::Connection().Open(
            "Select isnull(MemberSex,'') MemberSex from Medicare..tbMedMember where MemberNumber = " +
            db::Quote(number));
        if (!rs.IsEOF()) sex = rt::UCase(rt::Trim(rs.Fields("MemberSex").Text()));
    }
    if (sex == "M") {
        optPat(0).Value(true);
    } else if (sex == "F") {
        optPat(1).Value(true);
    } else {
        optPat(0).Value(false);
        optPat(1).Value(false);
    }
}

// ---- Zip codes ----------------------------------------------------------------------------------------

void frmEntryACR::cmdMemFindZip_Click() {
    const std::string picked = app::ZipCodeList().PickZip("");
    if (picked.empty()) return;
    txtMember(3).Text(picked);
    if (Zip().FindZip(picked)) txtMember(4).Text(Zip().Province);
}

void frmEntryACR::cmdFindZip_Click() {
    const std::string picked = app::ZipCodeList().PickZip(rt::Trim(txtPatInfo(5).Text()));
    if (picked.empty()) return;
    txtPatInfo(5).Text(picked);
    if (Zip().FindZip(picked)) {
        txtPatInfo(6).Text(Zip().Province);
        SendKeys("{TAB}");
    }
}

// ---- Employer -----------------------------------------------------------------------------------------

void frmEntryACR::txtEmplrNumber_GotFocus() {
    SelectWhole(txtEmplrNumber);
}

void frmEntryACR::txtEmplrNumber_KeyPress(int& KeyAscii) {
    if (KeyAscii != kEnter) return;
    if (!txtEmplrNumber.Text().empty()) {
        auto& employer = Member().Employer;
        if (employer.FindEmployer(txtEmplrNumber.Text())) {
            txtEmplrNumber.Text(employer.Number);
            txtMember(5).Text(employer.Name);
            txtMember(6).Text(employer.Address);
            txtMember(6).SetFocus();
        } else {
            txtMember(5).Text("");
            txtMember(6).Text("");
            txtMember(5).SetFocus();
        }
    }
    FocusEmployerName = true;
}

void frmEntryACR::cmdEmployerList_Click() {
    const std::string picked = app::EmployerSearch().PickEmployer();
    if (picked.empty()) {
        cmdEmployerList.SetFocus();
        return;
    }
    auto& employer = Member().Employer;
    if (employer.FindEmployer(picked)) {
        txtEmplrNumber.Text(employer.Number);
        txtMember(5).Text(employer.Name);
        txtMember(6).Text(employer.Address);
    }
}

void frmEntryACR::cmdEmployerList_GotFocus() {
    // Once the member is known the clerk goes on to the employer number, not to its picker.
    if (FocusEmployerNumber) txtEmplrNumber.SetFocus();
}

// ---- Relationship: the patient is the member ------------------------------------------------------------

void frmEntryACR::optRel_Click(int /*Index*/) {
    if (!optRel(0).Value()) return;
    // Only boxes with no text at all take the patient's; the zip code brings its province on its own.
    const int pairs[][2] = {{0, 2}, {1, 3}, {2, 4}, {3, 5}, {4, 6}, {7, 8}, {8, 9}};
    for (const auto& [member, patient] : pairs)
        if (txtMember(member).Text().empty()) txtMember(member).Text(txtPatInfo(patient).Text());
}

void frmEntryACR::optRel_GotFocus(int Index) {
    optRel_Click(Index);
}

// ---- Member type and transmittal category ---------------------------------------------------------------

void frmEntryACR::cmbType_KeyPress(int& KeyAscii) {
    // The list changes by the mouse only; Enter moves on.
    if (KeyAscii == kEnter)
        SendKeys("{TAB}");
    else
        KeyAscii = 0;
}

namespace {

// Shows the transmittal-category frame for the two member types that have one; hides it for the others.
template <class Window> void ShowTransmittalFrame(Window& w, const std::string& typeName) {
    w.fraTrans.Visible(true);
    w.fraTrans.Caption(w.cmbType.Text() + " - Transmittal Category");
    if (typeName == "SSS")
        w.optOptions(2).Caption("Self Employed");
    else if (typeName == "GSIS")
        w.optOptions(2).Caption("Indigent");
    else
        w.fraTrans.Visible(false);
}

} // namespace

void frmEntryACR::cmbType_Click() {
    if (app::Shared().ClientName != "YQB") return;
    ShowTransmittalFrame(*this, cmbType.Text());
}

void frmEntryACR::Medic_GetTransmittalCategory(const std::string& idNum, const std::string& memberTypeName) {
    ShowTransmittalFrame(*this, memberTypeName);
    auto rs = app::Connection().Open(
        "Select isnull(TransMemberType,'') TransType From Medicare..tbMedPatient Where Idnum = " +
        db::Quote(idNum));
    if (rs.IsEOF()) return;
    const std::string type = rs.Fields("TransType").Text();
    if (type == "E")
        optOptions(0).Value(true);
    else if (type == "P")
        optOptions(1).Value(true);
    else if (type == "S" || type == "I")
        optOptions(2).Value(true);
}

// ---- Wiring ---------------------------------------------------------------------------------------------

void frmEntryACR::WireChargesMemberStatus() {
    // Charges page and packages.
    geCharges.AfterEdit = [this] { geCharges_AfterEdit(); };
    cmbPackage.On(&ui::ComboBox::Change, [this](int i) { cmbPackage_Change(i); });
    cmbPackage.On(&ui::Control::Click, [this](int i) { cmbPackage_Click(i); });
    cmdCharges.Click = [this] { cmdCharges_Click(); };
    txtTotalDrugs.Validate = [this](bool& Cancel) { txtTotalDrugs_Validate(Cancel); };
    txtTotalLab.Validate = [this](bool& Cancel) { txtTotalLab_Validate(Cancel); };

    // Member and employer.
    cmdMemberList.Click = [this] { cmdMemberList_Click(); };
    txtMemNumber.KeyPress = [this](int& k) { txtMemNumber_KeyPress(k); };
    txtMemNumber.GotFocus = [this] { txtMemNumber_GotFocus(); };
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
    cmbType.Click = [this] { cmbType_Click(); };
    cmbType.KeyPress = [this](int& k) { cmbType_KeyPress(k); };

    // Status flags and the special-benefit frames.
    chkDenied.Click = [this] { chkDenied_Click(); };
    chkRTH.Click = [this] { chkRTH_Click(); };
    chkFiled.Click = [this] { chkFiled_Click(); };
    chkNewbornCP.On(&ui::Control::Click, [this](int i) { chkNewbornCP_Click(i); });
    chkNHSTRightEarP.Click = [this] { chkNHSTRightEarP_Click(); };
    chkNHSTRightEarR.Click = [this] { chkNHSTRightEarR_Click(); };
    chkNHSTRightEarNP.Click = [this] { chkNHSTRightEarNP_Click(); };
    chkNHSTLeftEarP.Click = [this] { chkNHSTLeftEarP_Click(); };
    chkNHSTLeftEarR.Click = [this] { chkNHSTLeftEarR_Click(); };
    chkNHSTLeftEarNP.Click = [this] { chkNHSTLeftEarNP_Click(); };
    chkProcedure.On(&ui::Control::Click, [this](int i) { chkProcedure_Click(i); });
    optTBDots.On(&ui::Control::Click, [this](int i) { optTBDots_Click(i); });
    optTBDots.On(&ui::Control::DblClick, [this](int i) { optTBDots_DblClick(i); });
    optDisposition.On(&ui::Control::Click, [this](int i) { optDisposition_Click(i); });
    optReferred.On(&ui::Control::Click, [this](int i) { optReferred_Click(i); });
    // The toolkit has no drag of a label: a click on the "X" is the release over it.
    Label36.Click = [this] { Label36_DragDrop(); };
}

} // namespace entry
