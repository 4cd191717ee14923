#pragma once
// The member, patient and employer panel of an entry window: the member the claim object finds, by number
// or from the pickers, into the member and employer boxes; zip codes and provinces; the typing rules of
// the boxes and the focus moves between them; "Self" copying the patient; the member-type list and the
// transmittal category one hospital keeps for two member types. Templated on the window: it reads and
// writes txtMemNumber, txtMember, txtEmplrNumber, txtPatInfo, dtpBday, optPat, optRel, cmbType, fraTrans,
// optOptions, the two pickers' buttons and the panel's state (FocusEmployerNumber, FocusEmployerName,
// memberEnterRunning_, memberLookedUp_, memberAsLoaded_, employerLookedUp_, admittingTypeStamps_).
#include <cstddef>
#include <iterator>
#include <string>
#include <utility>
#include <vector>

#include "app/AuditLog.h"
#include "app/Components.h"
#include "app/HospitalProfile.h"
#include "app/Queries.h"
#include "app/Shared.h"
#include "claims/TransmittalCodes.h"
#include "lookup/frmMedType.h"
#include "platform/db/Connection.h"
#include "platform/db/Quote.h"
#include "platform/db/RecordStamp.h"
#include "platform/runtime/Convert.h"
#include "platform/runtime/Text.h"
#include "suite/ClaimObject.h"
#include "suite/Components.h"
#include "platform/ui/Ui.h"

namespace entry::common {

constexpr int kEnter = ui::vbKeyReturn;

suite::ClaimMember& Member();
suite::ZipCodes& Zip();
// A typed character in upper case (Latin letters, "ñ" included).
void UpperKey(int& KeyAscii);
void SelectWhole(ui::TextBox& box);
// Whether the clerk typed into the member boxes since the window last filled them.
bool TypedSinceLoaded(const std::vector<std::string>& now, const std::vector<std::string>& loaded);
// Whether box k of MemberBoxes holds text the clerk typed since the last fill (a box he emptied holds none).
bool BoxTyped(const std::vector<std::string>& now, const std::vector<std::string>& loaded, std::size_t k);
// The boxes the member look-up fills, in a fixed order.
inline constexpr int kMemberBoxes[] = {0, 7, 8, 1, 2, 3, 4, 5, 6};

// The birth date picker shows the birth date of member `number` as the member file gave it ("" for the
// picker's value at an opening, which is nobody's).
template <class Window> void BirthDateShown(Window& w, const std::string& number) {
    w.memberBirthOf_ = rt::Trim(number);
    w.memberBirthShown_ = w.dtpBday.Value();
}

// The member file's birth date into the picker; a member the file holds no date for leaves it empty (the
// empty date 01/01/1900 is no one's birthday).
template <class Window> void ShowBirthDate(Window& w, const rt::DateTime& birthDate) {
    if (birthDate.IsEmptyDate())
        w.dtpBday.Clear();
    else
        w.dtpBday.Value(birthDate);
}

// At an opening: the birth date picker stands empty until a member record fills it or the clerk gives the
// date; a date left from the claim shown before, or the picker's own day, would read as this member's.
template <class Window> void NoMemberBirthDateYet(Window& w) {
    w.dtpBday.Clear();
    BirthDateShown(w, "");
}

// Whether the birth date shown is the member's: the clerk set it, or the member file gave it for the
// member number now in the box. A date left from another member or the picker's default is nobody's.
template <class Window> bool MemberBirthDateKnown(Window& w) {
    if (w.dtpBday.Value() != w.memberBirthShown_) return true;
    return !w.memberBirthOf_.empty() && w.memberBirthOf_ == rt::Trim(w.txtMemNumber.Text());
}

// The member boxes that show a claim member's names and address, in the order they are filled.
inline constexpr std::pair<std::string suite::ClaimMember::*, int> kMemberNameBoxes[] = {
    {&suite::ClaimMember::LastName, 0},   {&suite::ClaimMember::FirstName, 7},
    {&suite::ClaimMember::MiddleName, 8}, {&suite::ClaimMember::Street, 1},
    {&suite::ClaimMember::Barangay, 2},   {&suite::ClaimMember::ZipCode, 3}};

// The member's number, names and address into their boxes.
template <class Window> void ShowMemberNameAndAddress(Window& w, const suite::ClaimMember& m) {
    w.txtMemNumber.Text(m.MemberNumber);
    for (const auto& [field, box] : kMemberNameBoxes)
        w.txtMember(box).Text(m.*field);
}

// The member the claim object found, into the member and employer boxes.
template <class Window> void FillMember(Window& w, const suite::ClaimMember& m) {
    ShowMemberNameAndAddress(w, m); // the zip code's change handler may already bring the province
    if (Zip().FindZip(m.ZipCode)) w.txtMember(4).Text(Zip().Province);
    ShowBirthDate(w, m.BirthDate);
    BirthDateShown(w, m.MemberNumber);
    w.txtEmplrNumber.Text(m.Employer.Number);
    w.txtMember(5).Text(m.Employer.Name);
    w.txtMember(6).Text(m.Employer.Address);
    w.LoadMemberSex();
}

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

template <class Window> std::vector<std::string> MemberBoxes(Window& w) {
    std::vector<std::string> texts;
    for (int i : kMemberBoxes)
        texts.push_back(w.txtMember(i).Text());
    texts.push_back(w.txtEmplrNumber.Text());
    return texts;
}

template <class Window> void MemberLoaded(Window& w, const std::string& number) {
    w.memberLookedUp_ = rt::Trim(number);
    w.memberAsLoaded_ = MemberBoxes(w);
    w.employerLookedUp_ = rt::Trim(w.txtEmplrNumber.Text());
}

// No to replacing what was typed with member `m`'s record: the boxes the clerk typed into since the last
// fill stay his, every other box takes m's record as Yes would, so that nothing loaded for the member
// shown before is saved into m's record. The employer goes whole: its number keys the record the save
// writes the name and address into, so a typed employer stays as typed and an untouched one is m's.
template <class Window> void FillMemberKeepingTyped(Window& w, const suite::ClaimMember& m) {
    const std::vector<std::string> now = MemberBoxes(w), loaded = w.memberAsLoaded_;
    const rt::DateTime birthDate = w.dtpBday.Value();
    const bool birthDateSet = birthDate != w.memberBirthShown_;
    const std::string employerBefore = w.employerLookedUp_;
    std::vector<bool> keep(now.size(), false);
    constexpr std::size_t kEmployerNumber = std::size(kMemberBoxes), kEmployerFirst = kEmployerNumber - 2;
    bool employerTyped = false;
    for (std::size_t k = kEmployerFirst; k <= kEmployerNumber; ++k)
        employerTyped = employerTyped || BoxTyped(now, loaded, k);
    for (std::size_t k = 0; k < now.size(); ++k)
        keep[k] = k >= kEmployerFirst ? employerTyped : BoxTyped(now, loaded, k);

    FillMember(w, m);
    // In box order, so that a kept zip code brings its own province before a kept province is put back.
    for (std::size_t k = 0; k < kEmployerNumber; ++k)
        if (keep[k]) w.txtMember(kMemberBoxes[k]).Text(now[k]);
    if (keep[kEmployerNumber]) w.txtEmplrNumber.Text(now[kEmployerNumber]);
    if (birthDateSet) w.dtpBday.Value(birthDate);

    // The kept boxes still count as typed for the next look-up.
    std::vector<std::string> filled = MemberBoxes(w);
    for (std::size_t k = 0; k < filled.size() && k < loaded.size(); ++k)
        if (keep[k]) filled[k] = loaded[k];
    w.memberAsLoaded_ = filled;
    w.memberLookedUp_ = rt::Trim(m.MemberNumber);
    w.employerLookedUp_ = employerTyped ? employerBefore : rt::Trim(w.txtEmplrNumber.Text());
}

template <class Window> void LoadMemberSex(Window& w) {
    std::string sex;
    const std::string number = rt::Trim(w.txtMemNumber.Text());
    if (!number.empty()) {
        auto rs = app::Connection().Open(
            "Select isnull(MemberSex,'') MemberSex from Medicare..tbMedMember where MemberNumber = " +
            db::Quote(number));
        if (!rs.IsEOF()) sex = rt::UCase(rt::Trim(rs.Fields("MemberSex").Text()));
    }
    if (sex == "M") {
        w.optPat(0).Value(true);
    } else if (sex == "F") {
        w.optPat(1).Value(true);
    } else {
        w.optPat(0).Value(false);
        w.optPat(1).Value(false);
    }
}

template <class Window> void cmdMemberList_Click(Window& w) {
    // The list is narrowed to the member type chosen in cmbType (list position p is item p + 1). With no
    // type chosen the picker gets no type and lists every member.
    std::string typeCode;
    const int position = w.cmbType.ListIndex();
    const auto& types = app::MedicareTypeList().MemberTypes();
    if (position >= 0 && position + 1 <= types.Count())
        typeCode = rt::Trim(types.Item(position + 1).TypeCode);

    const std::string picked = app::MemberSearch().PickMember("", typeCode);
    if (picked.empty()) {
        w.cmdMemberList.SetFocus();
        return;
    }
    auto& member = Member();
    if (member.FindMember(picked)) {
        FillMember(w, member);
        MemberLoaded(w, member.MemberNumber);
    }
}

template <class Window> void txtMemNumber_KeyPress(Window& w, int& KeyAscii) {
    if (KeyAscii != kEnter) {
        UpperKey(KeyAscii);
        return;
    }
    if (w.memberEnterRunning_) return;
    w.memberEnterRunning_ = true;
    struct Done {
        bool& flag;
        ~Done() { flag = false; }
    } done{w.memberEnterRunning_};
    auto& member = Member();
    const std::string number = rt::Trim(w.txtMemNumber.Text());
    if (member.FindMember(number)) {
        // What the clerk typed since the boxes were last filled is replaced only when the clerk says so.
        const bool replace =
            !TypedSinceLoaded(MemberBoxes(w), w.memberAsLoaded_) ||
            ui::MsgBox("Replace the member information typed with the member record of " + number + "?",
                       ui::vbYesNo | ui::vbQuestion, "Medicare") == ui::vbYes;
        if (replace) {
            FillMember(w, member);
            MemberLoaded(w, member.MemberNumber);
        } else {
            FillMemberKeepingTyped(w, member);
            w.memberLookedUp_ = number;
        }
        w.txtEmplrNumber.SetFocus();
        w.FocusEmployerNumber = true;
        return;
    }
    // Not a known member: the clerk goes on typing the member by hand, from the birth date. What is
    // already typed (the name, the address) stays.
    w.memberLookedUp_ = number;
    w.dtpBday.SetFocus();
}

template <class Window> void txtMemNumber_GotFocus(Window& w) {
    SelectWhole(w.txtMemNumber);
}

template <class Window> void txtMember_Change(Window& w, int Index) {
    if (Index != 3) return;
    const std::string zip = w.txtMember(3).Text();
    if (Zip().FindZip(zip))
        w.txtMember(4).Text(Zip().Province);
    else if (zip.empty())
        w.txtMember(4).Text("");
}

template <class Window> void txtMember_GotFocus(Window& w, int Index) {
    SelectWhole(w.txtMember(Index));
    if (Index != 6) return;
    // After Enter in the employer number the address is skipped once, to the employer name.
    const bool toName = w.FocusEmployerName;
    w.FocusEmployerName = false;
    if (toName) w.txtMember(5).SetFocus();
}

// A zip code's rule, whichever way the box is left (Enter runs it too): a code the zip file holds brings
// its province; a blank one leaves none; any other opens the picker, so the province shown and saved is
// always the zip code's. It moves no focus.
template <class Pick> void ZipCode_Committed(ui::TextBox& zip, ui::TextBox& province, Pick pick) {
    const std::string code = zip.Text();
    if (Zip().FindZip(code))
        province.Text(Zip().Province);
    else if (rt::Trim(code).empty())
        province.Text("");
    else
        pick();
}

// Enter in a zip code box: the rule on the text (a blank box opens the picker to choose from).
template <class Pick> void ZipCode_Enter(ui::TextBox& zip, Pick pick) {
    if (rt::Trim(zip.Text()).empty())
        pick();
    else
        zip.Commit();
}

template <class Window> void txtMember_KeyPress(Window& w, int Index, int& KeyAscii) {
    if (KeyAscii == kEnter) {
        if (Index == 3) {
            ZipCode_Enter(w.txtMember(3), [&w] { w.cmdMemFindZip_Click(); });
            w.txtEmplrNumber.SetFocus();
            w.FocusEmployerNumber = true;
        } else if (Index == 6) {
            w.stMed.Tab(1);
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

template <class Window> void cmdMemFindZip_Click(Window& w) {
    const std::string picked = app::ZipCodeList().PickZip("");
    if (picked.empty()) return;
    w.txtMember(3).Text(picked);
    if (Zip().FindZip(picked)) w.txtMember(4).Text(Zip().Province);
}

// The patient's zip code picked from the list (started at the code typed); true when it brought a province.
template <class Window> bool PickPatientZip(Window& w) {
    const std::string picked = app::ZipCodeList().PickZip(rt::Trim(w.txtPatInfo(5).Text()));
    if (picked.empty()) return false;
    w.txtPatInfo(5).Text(picked);
    if (!Zip().FindZip(picked)) return false;
    w.txtPatInfo(6).Text(Zip().Province);
    return true;
}

template <class Window> void cmdFindZip_Click(Window& w) {
    if (PickPatientZip(w)) w.SendKeys("{TAB}");
}

// The zip codes' rules, on every way of leaving their boxes: the member's (txtMember(3)) and the
// patient's (txtPatInfo(5)).
template <class Window> void WireMemberZip(Window& w) {
    w.txtMember.On(&ui::TextBox::Committed, [&w](int i, bool&) {
        if (i == 3) ZipCode_Committed(w.txtMember(3), w.txtMember(4), [&w] { w.cmdMemFindZip_Click(); });
    });
}
template <class Window> void WirePatientZip(Window& w) {
    w.txtPatInfo.On(&ui::TextBox::Committed, [&w](int i, bool&) {
        if (i == 5) ZipCode_Committed(w.txtPatInfo(5), w.txtPatInfo(6), [&w] { PickPatientZip(w); });
    });
}

template <class Window> void txtEmplrNumber_GotFocus(Window& w) {
    SelectWhole(w.txtEmplrNumber);
}

// The employer of the number in txtEmplrNumber into the employer boxes; a number the file does not hold
// empties the name and address for the clerk to type. True when the employer was found.
template <class Window> bool LookUpEmployer(Window& w) {
    auto& employer = Member().Employer;
    const bool found = employer.FindEmployer(w.txtEmplrNumber.Text());
    if (found) {
        w.txtEmplrNumber.Text(employer.Number);
        w.txtMember(5).Text(employer.Name);
        w.txtMember(6).Text(employer.Address);
    } else {
        w.txtMember(5).Text("");
        w.txtMember(6).Text("");
    }
    w.employerLookedUp_ = rt::Trim(w.txtEmplrNumber.Text());
    return found;
}

template <class Window> void txtEmplrNumber_KeyPress(Window& w, int& KeyAscii) {
    if (KeyAscii != kEnter) return;
    if (!w.txtEmplrNumber.Text().empty()) {
        if (LookUpEmployer(w))
            w.txtMember(6).SetFocus();
        else
            w.txtMember(5).SetFocus();
    }
    w.FocusEmployerName = true;
}

// Leaving the box with another number looks it up as Enter does: the save writes the boxes' name and
// address into the employer of that number, so the boxes must show that employer, not the one before. The
// same number is not looked up again over what the clerk typed since.
template <class Window> void txtEmplrNumber_Validate(Window& w, bool& /*Cancel*/) {
    const std::string number = rt::Trim(w.txtEmplrNumber.Text());
    if (number == w.employerLookedUp_) return;
    if (number.empty()) {
        w.employerLookedUp_.clear();
        return;
    }
    LookUpEmployer(w);
}

template <class Window> void cmdEmployerList_Click(Window& w) {
    const std::string picked = app::EmployerSearch().PickEmployer();
    if (picked.empty()) {
        w.cmdEmployerList.SetFocus();
        return;
    }
    auto& employer = Member().Employer;
    if (employer.FindEmployer(picked)) {
        w.txtEmplrNumber.Text(employer.Number);
        w.txtMember(5).Text(employer.Name);
        w.txtMember(6).Text(employer.Address);
        w.employerLookedUp_ = rt::Trim(employer.Number);
    }
}

template <class Window> void cmdEmployerList_GotFocus(Window& w) {
    // Once the member is known the clerk goes on to the employer number, not to its picker.
    if (w.FocusEmployerNumber) w.txtEmplrNumber.SetFocus();
}

template <class Window> void optRel_Click(Window& w, int /*Index*/) {
    if (!w.optRel(0).Value()) return;
    // Only boxes with no text at all take the patient's; the zip code brings its province on its own.
    const int pairs[][2] = {{0, 2}, {1, 3}, {2, 4}, {3, 5}, {4, 6}, {7, 8}, {8, 9}};
    for (const auto& [member, patient] : pairs)
        if (w.txtMember(member).Text().empty()) w.txtMember(member).Text(w.txtPatInfo(patient).Text());
}

template <class Window> void optRel_GotFocus(Window& w, int Index) {
    w.optRel_Click(Index);
}

template <class Window> void cmbType_KeyPress(Window& w, int& KeyAscii) {
    // The list changes by the mouse only; Enter moves on.
    if (KeyAscii == kEnter)
        w.SendKeys("{TAB}");
    else
        KeyAscii = 0;
}

template <class Window> void cmbType_Click(Window& w) {
    if (!app::profile::RecordsTransmittalCategory()) return;
    ShowTransmittalFrame(w, w.cmbType.Text());
}

template <class Window>
void Medic_GetTransmittalCategory(Window& w, const std::string& idNum, const std::string& memberTypeName) {
    ShowTransmittalFrame(w, memberTypeName);
    auto rs = app::Connection().Open(
        "Select isnull(TransMemberType,'') TransType From Medicare..tbMedPatient Where Idnum = " +
        db::Quote(idNum));
    if (rs.IsEOF()) return;
    const std::string type = rs.Fields("TransType").Text();
    if (type == "E")
        w.optOptions(0).Value(true);
    else if (type == "P")
        w.optOptions(1).Value(true);
    else if (type == "S" || type == "I")
        w.optOptions(2).Value(true);
}

template <class Window> void SelectMemberTypePosition(Window& w, int position) {
    // A code beyond the list (a type the member-type table no longer has) keeps the selection rather
    // than stopping the loading of the whole claim.
    if (position >= 0 && position < w.cmbType.ListCount()) w.cmbType.ListIndex(position);
}

// A saved claim's member type: code k selects item k, 0 (no code, or one that is no number) the first item.
// A code the list does not hold selects none: showing the first type instead would have the next save
// store that type for the claim unseen (while none is selected the save keeps the stored code).
template <class Window> void SelectSavedMemberType(Window& w, int code) {
    if (code < 0 || code > w.cmbType.ListCount())
        w.cmbType.ListIndex(-1);
    else
        SelectMemberTypePosition(w, code == 0 ? 0 : code - 1);
}

// cmbType position for a stored member-type code (1-based); 0 clears the selection. A code the list does
// not hold leaves the selection as it is rather than failing the opening.
template <class Window> void SelectMemberType(Window& w, int code) {
    if (code == 0)
        w.cmbType.ListIndex(-1);
    else
        SelectMemberTypePosition(w, code - 1);
}

template <class Window> void LoadMemberInfo(Window& w) {
    auto& s = app::Shared();
    if (w.cmbType.ListCount() == 0 && s.MedicareTypeList) {
        const suite::MemberTypeList& types = s.MedicareTypeList->MemberTypes();
        for (int k = 1; k <= types.Count(); ++k)
            w.cmbType.AddItem(types.Item(k).TypeName);
    }
    if (w.cmbType.ListCount() > 0) {
        w.cmbType.Text(w.cmbType.List(0));
        w.cmbType.ListIndex(0);
    }
}

template <class Window> void LoadClaimMemberType(Window& w) {
    db::Recordset rs = app::Connection().Open(
        "Select isnull(MemberType,0) MemberType From medicare..tbmedpatient Where idnum = " +
        db::Quote(rt::Trim(w.IdNum())));
    if (rs.IsEOF()) return;
    const std::string type = rs.Fields("MemberType").Text();
    w.LoadMemberInfo();
    if (type.empty()) {
        w.LoadMemberInfo();
        return;
    }
    // A stored type the list does not hold selects none, as 0 does: showing the first type instead would
    // let the next save store that type for the claim unseen.
    const int code = static_cast<int>(rt::Val(type));
    if (code < 0 || code > w.cmbType.ListCount())
        w.cmbType.ListIndex(-1);
    else
        SelectMemberType(w, code);
}

// The claim object's member into the member and employer boxes. `employerNumber`: the employer's number
// too; `birthDate`: the member file's birth date (a member the file does not hold has none to give).
template <class Window>
void ShowMemberRecord(Window& w, const suite::ClaimMember& member, bool employerNumber, bool birthDate) {
    ShowMemberNameAndAddress(w, member);
    w.txtMember(4).Text(member.Province);
    if (employerNumber) w.txtEmplrNumber.Text(member.Employer.Number);
    w.txtMember(5).Text(member.Employer.Name);
    w.txtMember(6).Text(member.Employer.Address);
    if (birthDate) {
        ShowBirthDate(w, member.BirthDate);
        BirthDateShown(w, member.MemberNumber);
    }
}

template <class Window> void txtMemNumber_Validate(Window& w, bool& Cancel) {
    // Leaving the box (a tab change, a click elsewhere) looks the member up only when the number itself
    // changed: the same number would bring the stored record back over what the clerk typed since.
    if (rt::Trim(w.txtMemNumber.Text()) == w.memberLookedUp_) return;
    int enter = ui::vbKeyReturn;
    w.txtMemNumber_KeyPress(enter);
}

// The employer record is kept by its number: a name or an address typed without one would be dropped by
// the save without a word, so the clerk is asked for the number first.
template <class Window> bool EmployerComplete(Window& w) {
    const bool employerTyped =
        !rt::Trim(w.txtMember(5).Text()).empty() || !rt::Trim(w.txtMember(6).Text()).empty();
    if (!employerTyped || !rt::Trim(w.txtEmplrNumber.Text()).empty()) return true;
    ui::MsgBox("Employer No. is required for the employer entered!", ui::vbOKOnly);
    return false;
}

// The category is stored in the letters the transmittal windows look for: "Employed" and "Pensioner" for
// every member type, as the frame offers them; with no option chosen nobody chose a category, so the stored
// one stays.
template <class Window> void UpdateTransmittalCategory(Window& w, const std::string& idNum) {
    int option = -1;
    for (int i = 0; i < 3; ++i)
        if (w.optOptions(i).Value()) option = i;
    if (option < 0) return;
    const std::string code = claims::StoredTransmittalCategory(rt::Trim(w.cmbType.Text()), option);
    app::Connection().Execute("Update Medicare..tbMedPatient Set TransMemberType = " + db::Quote(code) +
                              " Where Idnum = " + db::Quote(idNum));
}

// ---- The admitting member type (Frame1: txtMedCode, txtMedDescription, cmdHelp, cmdUpdateMedicare) ------
// Kept for the admission apart from the claim: a change is written at once, with its audit row, and the
// boxes show again what the database holds.

template <class Window>
void UpdateMedicareType(Window& /*w*/, const std::string& idNum, const std::string& code) {
    app::Connection().Execute("Medic_UpdateAdmMedicareType " + db::Quote(idNum) + ", " + db::Quote(code));
}

template <class Window> bool isExistsPHICTable(Window& /*w*/, const std::string& code) {
    auto rs = app::Connection().Open("Select PHICCode From Medicare..tbAdmPHICTable Where PHICCode = " +
                                     db::Quote(code));
    return rs.RecordCount() > 0;
}

template <class Window> void cmdUpdateMedicare_Click(Window& w) {
    const std::string idNum = rt::Trim(w.IdNum());
    const std::string code = rt::UCase(rt::Trim(w.txtMedCode.Text()));
    // Only a type of the code table is stored: an empty box or an unknown code would replace the
    // admission's type with nothing valid, so the clerk picks one instead.
    if (!w.isExistsPHICTable(code)) {
        w.cmdHelp_Click();
        return;
    }
    try {
        // The type and its audit row are written together or not at all; not over a type another workstation
        // set since the window read it.
        db::Transaction tx(app::Connection());
        w.UpdateMedicareType(idNum, code);
        app::InsertLog(app::EmployeeCode(), "Data Entry: Update " + idNum + " MedicareType to " + code,
                       idNum);
        w.admittingTypeStamps_.Saved(app::Connection(), db::StampedRecord::AdmittingMemberType(idNum));
        tx.Commit();
    } catch (const std::exception& e) {
        ui::MsgBox(std::string("ERROR : ") + e.what(), ui::vbCritical);
        return;
    }
    ui::MsgBox("Membership updated.", ui::vbInformation, "MESSAGE");
    w.LoadAdmMedicareType();
}

template <class Window> void cmdHelp_Click(Window& w) {
    auto& picker = ui::Forms::Get<lookup::frmMedType>();
    picker.Show(ui::vbModal);
    if (rt::Trim(picker.PHICCode()).empty()) return;
    w.txtMedCode.Text(picker.PHICCode());
    w.txtMedDescription.Text(picker.PHICDescription());
    w.cmdUpdateMedicare_Click();
}

template <class Window> void txtMedCode_KeyPress(Window& w, int& KeyAscii) {
    if (KeyAscii != kEnter) return;
    w.txtMedCode.Commit();
}

// A code typed is applied however the box is left, as Enter applies it: a code the table lacks opens the
// picker instead of being written. A code neither written nor picked does not stay beside another type's
// description: the boxes show the admission's type as stored.
template <class Window> void txtMedCode_Committed(Window& w, bool& /*Cancel*/) {
    if (w.isExistsPHICTable(w.txtMedCode.Text()))
        w.cmdUpdateMedicare_Click();
    else
        w.cmdHelp_Click();
    w.LoadAdmMedicareType();
}

} // namespace entry::common
