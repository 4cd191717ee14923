// The Claim Form 1 window as a whole: its layout, its opening from the shared hand-over, loading a saved
// form, the patient search, the member, employer and zip-code pickers, the admitting member type, deleting
// the form and closing.
#include "entry/direct/frmForm1Entry.h"

#include <algorithm>
#include <exception>
#include <set>

#include "app/AuditLog.h"
#include "app/Components.h"
#include "app/Queries.h"
#include "app/ReadSnapshot.h"
#include "app/Shared.h"
#include "app/Utilities.h"
#include "app/frmTransaction_UserValidation.h"
#include "entry/common/EntryLayout.h"
#include "entry/common/EntryState.h"
#include "entry/common/MemberPanel.h"
#include "entry/direct/FieldText.h"
#include "lookup/frmMedType.h"
#include "lookup/frmSearch.h"
#include "platform/db/Connection.h"
#include "platform/db/Quote.h"
#include "platform/runtime/Convert.h"
#include "platform/runtime/Format.h"
#include "platform/runtime/Text.h"
#include "suite/ClaimObject.h"
#include "suite/Components.h"

namespace entry {

namespace {

// The member picker, offering the members of the type chosen in `type` (all when none is chosen).
std::string PickMemberOfType(const ui::ComboBox& type) {
    std::string typeCode;
    const int position = type.ListIndex();
    const auto& types = app::MedicareTypeList().MemberTypes();
    if (position >= 0 && position + 1 <= types.Count()) typeCode = rt::Replace(types.Item(position + 1).TypeCode, " ", "");
    return app::MemberSearch().PickMember("", typeCode);
}
} // namespace

frmForm1Entry::frmForm1Entry() : ui::Form("frmForm1Entry") {
    DesignLayout();
    Wire();
    WireLoaders();
    WireOtherHospital();
    WireSave();
}

// ---- Layout -----------------------------------------------------------------------------------------

void frmForm1Entry::DesignLayout() {
    Caption("PHIC Form 1");
    // The lists of the tabs as wide as their columns' headings side by side (about 900 pixels).
    Width(14220);
    Height(9950);
    StartUpPosition(2);
    KeyPreview(true);

    fraSearch.Move(60, 0, 13980, 600);
    common::LayFields({120, 2200, 2400, 6000, common::kRow, 40}, 200,
                      {{lblMember(0), "Search Admitted Patient", TextSearch}});
    common::LayButtons(180, 1200, 360, {{cmdSearch, "&Search", 8600}});

    // The patient, in three columns of captioned boxes.
    fraMember.Move(60, 620, 13980, 1380);
    common::LayFields({120, 1500, 1660, 4080}, 240,
                      {{lblPatientName, "Patient Name:", txtMember(7)},
                       {lblConfinement, "Confinement Period:", txtMember(3)},
                       {lblBirthdate, "Birthdate:", txtBirthdate, 1600}});
    common::LayFields({3300, 1350, 4690, 2200}, 960, {{lblPxPIN, "Patient's PIN #:", txtPxPIN}});
    common::LayFields(
        {5800, 1350, 7190, 1500}, 240,
        {{lblAdmission, "&Admission No.", txtPatInfo(0)}, {lblHospital, "&Hospital No.", txtPatInfo(1)}});
    common::LayFields({8700, 600, 9340, 1200}, 240,
                      {{lblRoom, "Room:", txtPatInfo(2)}, {lblAge, "Age:", txtAge}});
    txtPxPIN.MaxLength(20);
    for (ui::TextBox* box : {&txtMember(7), &txtMember(3)})
        box->Enabled(false);
    for (int i = 0; i < 3; ++i) {
        txtPatInfo(i).Enabled(false);
        txtPatInfo(i).Locked(true);
        txtPatInfo(i).MaxLength(10);
    }
    for (ui::TextBox* box : {&txtBirthdate, &txtAge}) {
        box->MaxLength(20);
        box->Locked(true);
    }
    // Two buttons below the frame's visible area, never seen.
    common::LayButtons(
        1500, 1000, 360,
        {{cmdSave, "&Save", 120, "Save Entries"}, {cmdCancel, "&Close", 1240, "Close Window"}});
    cmdSave.Visible(false);
    cmdCancel.Visible(false);

    Picture1.Move(60, 2020, 13980, 420);
    common::LayChoices({&lblMember(1)}, {"Relationship"}, {120, 90, 0, 0, 1, 1200});
    common::LayChoices(common::Elements(optRelative, 4), {"SELF", "SPOUSE", "CHILD", "PARENTS"},
                       {1500, 60, 1500, 0, 4, 1300, common::kField});

    picPanel.Move(60, 2460, 13980, 400);
    common::LayButtons(0, 2670, 400,
                       {{vkCommand1, "Member Information", 0},
                        {vkCommand2, "Conf. in Other Hosp.", 2670},
                        {vkCommand3, "List of Confinement", 2 * 2670},
                        {vkCommand4, "MemberAcount", 3 * 2670}});
    for (ui::CommandButton* panel : {&vkCommand1, &vkCommand2, &vkCommand3, &vkCommand4})
        panel->ForeColor(ui::Rgb(0, 0, panel == &vkCommand1 ? 64 : 192));
    SSTab1.Move(60, 2880, 14025, 4800);

    // Tab 0: member, employer, receiving.
    common::LayFrame(fraMemberInfo, "&Member Information", 60, 60, 6300, 4330);
    fraMemberInfo.Enabled(false);
    const common::Column member{120, 1200, 1380, 4700};
    common::LayFields(member, 260, {{lblMember(14), "Philhealth #", txtMemNumber, 2400}});
    txtMemNumber.MaxLength(20);
    common::LayButtons(260, 360, common::kField, {{cmdMemberList, "...", 3800}});
    common::LayFields(member, 620,
                      {{lblLastName, "Last Name", txtMember(12)},
                       {lblFirstName, "First Name", txtMember(5)},
                       {lblMiddleName, "Middle Name", txtMember(8)},
                       {lblBday, "Birthdate", dtpBday, 1700},
                       {lblType, "T&ype", cmbType, 3000},
                       {lblStreet, "Street", txtMember(11)},
                       {lblBarangay, "Barangay", txtMember(10)},
                       {lblZipCode, "ZipCode", txtMember(9), 700}});
    for (int i : {12, 5, 8, 11, 10})
        txtMember(i).MaxLength(60);
    txtMember(9).MaxLength(4);
    common::LayButtons(3140, 360, common::kField, {{cmdMemFindZip, "...", 2100}});
    txtMember(6).Move(2480, 3140, 3600, common::kField);
    txtMember(6).Locked(true);
    txtMember(6).TabStop(false);
    common::DateFormat(dtpBday, "MM/dd/yyyy");
    common::LayChoices({&lblSex}, {"Sex"}, {3300, 1730, 0, 0, 1, 500});
    common::LayChoices({&optPat(0)}, {"Male"}, {3850, 1700, 0, 0, 1, 900, common::kField});
    common::LayChoices({&optPat(1)}, {"Female"}, {4800, 1700, 0, 0, 1, 1000, common::kField});
    cmbType.Style(2);
    common::LayFrame(Frame4, "Update Admitting Medicare Type", 120, 3500, 6060, 620);
    txtMedCode.Move(120, 200, 900, common::kField);
    txtMedCode.MaxLength(100);
    common::LayButtons(200, 360, common::kField, {{cmdHelp, "...", 1040}});
    txtMedDescription.Move(1420, 200, 3400, common::kField);
    txtMedDescription.Locked(true);
    common::LayButtons(180, 1080, 340, {{cmdUpdateMedicare, "Update", 4880}});

    common::LayFrame(fraEmployer, "&Employer Information", 6440, 60, 4160, 1800);
    fraEmployer.Enabled(false);
    common::LayFields({120, 1000, 1150, 2900}, 260,
                      {{lblEmplrNumber, "Employer #", txtEmplrNumber, 2400},
                       {lblEmployer, "Employer", txtMember(14)},
                       {lblEmployerAddress, "Address", txtMember(13)},
                       {lblContact, "Contact #", txtEmpContactNum}});
    txtEmplrNumber.MaxLength(20);
    common::LayButtons(260, 360, common::kField, {{cmdEmployerList, "...", 3580}});
    txtMember(14).MaxLength(60);
    txtMember(13).MaxLength(70);
    txtEmpContactNum.MaxLength(30);
    common::LayFields(
        {6500, 1200, 7700, 2800}, 2000,
        {{lblMember(18), "Received By:", txtMember(15)}, {lblMember(17), "Date:", dtpReceived, 1700}});
    common::DateFormat(dtpReceived, "MM/dd/yyyy");
    // Who received the form and when are those of its first save, which the server keeps: shown, never typed
    // over to be dropped by the save.
    txtMember(15).Locked(true);
    dtpReceived.Enabled(false);

    // Tab 1: confinements in other hospitals.
    common::LayFrame(Frame1, "List of Consultation/Confinement  in Other Hospital", 60, 60, 13860, 4260);
    geList.Move(120, 240, 13620, 3400);
    common::LayButtons(3720, 1200, 400, {{cmdDelete, "&Delete", 12540}});

    // Tab 2: the patient's consultations and confinements here.
    common::LayFrame(Frame2, "List of Consultation/Confinement", 60, 60, 13860, 4260);
    grdListConsultation.Move(120, 240, 13620, 3900);

    // Tab 3: the member's account.
    Frame3.Move(60, 60, 13860, 600);
    common::LayFields({120, 1800, 2000, 2400}, 220, {{Label1, "Enter Member Number:", txtMemberNumber}});
    txtMemberNumber.MaxLength(20);
    common::LayButtons(220, 360, common::kField, {{cmdMemberNumber, "...", 4420}});
    Frame5.Move(60, 700, 13860, 3620);
    grdMemberAccountList.Move(120, 240, 13620, 3260);

    // The attending doctor (shown with the hospital's setting).
    Frame6.Move(60, 7720, 13980, 560);
    common::LayFields({120, 1500, 1700, 1200}, 200, {{lblAttdngDoc, "Attending Doctor:", txtAttdngDrCode}});
    txtAttdngDrCode.MaxLength(20);
    common::LayButtons(200, 360, common::kField, {{cmdAttdngDr, "...", 2920}});
    txtAttdngDr.Move(3300, 200, 5000, common::kField);
    txtAttdngDr.Locked(true);
    Frame6.Visible(false);

    fraButtons.Move(60, 8320, 13980, 620);
    common::LayButtons(150, 1500, 400,
                       {{btnRefresh, "&Refresh", 120},
                        {cmdCal, "&Calculator", 1740},
                        {cmdChange, "Change Patient", 3360},
                        {cmdCheckMDR, "&Save/Check MDR", 9900, nullptr, 2000},
                        {cmdClose, "&Close", 12020}});
    cmdChange.Visible(false);

    fraWait.Move(3000, 3500, 4800, 1000);
    fraWait.Visible(false);
    Image2.Move(120, 240, 600, 600);
    common::LayChoices({&Label4}, {"Please Wait... Connecting to internet database."},
                       {840, 400, 0, 0, 1, 3800});

    // The Tab order the clerk follows; the rest come after it.
    const std::vector<ui::Control*> order = {
        &TextSearch,      &cmdSearch,        &txtMember(7),     &txtMember(3),   &txtBirthdate,
        &txtPatInfo(0),   &txtPatInfo(1),    &txtAge,           &optRelative(0), &optRelative(1),
        &optRelative(2),  &optRelative(3),   &txtMemNumber,     &cmdMemberList,  &txtMember(12),
        &txtMember(5),    &txtMember(8),     &dtpBday,          &txtMember(11),  &txtMember(10),
        &txtMember(9),    &cmdMemFindZip,    &txtMember(6),     &txtMedCode,     &cmdHelp,
        &txtMedDescription, &txtEmplrNumber, &cmdEmployerList,  &txtMember(14),  &txtMember(13),
        &txtMember(15),   &txtMemberNumber,  &cmdMemberNumber,  &txtAttdngDrCode, &cmdAttdngDr,
        &txtAttdngDr,     &txtPxPIN,         &txtPatInfo(2),    &cmbType,        &optPat(0),
        &optPat(1),       &txtEmpContactNum};
    std::set<ui::Control*> placed(order.begin(), order.end());
    for (std::size_t i = 0; i < order.size(); ++i)
        order[i]->TabIndex(static_cast<int>(i));
    int next = static_cast<int>(order.size());
    for (ui::Control* c : Controls())
        if (!placed.count(c)) c->TabIndex(next++);
}

void frmForm1Entry::Wire() {
    cmdSearch.Click = [this] { cmdsearch_Click(); };
    cmdMemberList.Click = [this] { cmdMemberList_Click(); };
    cmdEmployerList.Click = [this] { cmdEmployerList_Click(); };
    cmdMemFindZip.Click = [this] { cmdMemFindZip_Click(); };
    cmdMemberNumber.Click = [this] { cmdMemberNumber_Click(); };
    cmdHelp.Click = [this] { cmdHelp_Click(); };
    cmdUpdateMedicare.Click = [this] { cmdUpdateMedicare_Click(); };
    btnRefresh.Click = [this] { btnRefresh_Click(); };
    cmdClose.Click = [this] { cmdClose_Click(); };
    cmdCancel.Click = [this] { cmdCancel_Click(); };
    cmdCal.Click = [this] { cmdCal_Click(); };
}

// ---- Opening ----------------------------------------------------------------------------------------

void frmForm1Entry::Form_Load() {
    auto& s = app::Shared();
    InitOtherHospitalGrid();
    dtpReceived.Value(rt::Today());
    // No member's birth date until one is loaded or typed.
    dtpBday.Clear();
    LoadMemberInfo();
    rowAsLoaded_.assign(static_cast<std::size_t>(geList.Rows()), std::nullopt);
    gridMember_.clear();
    doctorChecked_.clear();
    stamps_.Forget();
    closeWithoutAsking_ = false;
    if (!s.Form1IdNum.empty()) LoadHandedAdmission(s.EnablePFPHICValidCF1);
    Frame6.Visible(s.EnablePFPHICValidCF1);
    if (s.EnablePFPHICValidCF1) Frame6.Top(7720);
    ApplySaveRule();
    if (rt::Trim(txtMemNumber.Text()).empty())
        for (int i = 0; i < 4; ++i)
            optRelative(i).Enabled(true);
    cmdChange.Enabled(!txtMemNumber.Text().empty());
    initGridMember();
    savedState_ = WindowState();
}

// The admission of the hand-over: the patient, the saved form and its relationship, and (with the
// hospital's doctor rule) the form's attending doctor.
void frmForm1Entry::LoadHandedAdmission(bool withDoctor) {
    auto& s = app::Shared();
    loading_ = true;
    LoadPatientInfo();
    loadMemberInformation("Medicare..Medic_GetForm1 " + db::Quote(rt::Trim(s.Form1Key)) + "," +
                          db::Quote(rt::Trim(txtPatInfo(1).Text())));
    if (withDoctor)
        LoadPatientAttendingDoctor("Medicare..Medic_GetForm1AttendingDoc " + db::Quote(rt::Trim(s.Form1Key)));
    loading_ = false;
    // The grid shows the rows of the member number the loaders left in the box.
    if (gridMember_ != txtMemNumber.Text()) LoadOtherHospitalConfinements();
}

void frmForm1Entry::LoadMemberInfo() {
    common::LoadMemberInfo(*this);
    txtMember(15).Text(app::GetUserName(app::EmployeeCode()));
}

void frmForm1Entry::loadMemberInformation(const std::string& sql) {
    // The stamps of what the save writes, read with the form in one snapshot: the form, its claim and the
    // member it names.
    const std::string idNum = rt::Trim(txtPatInfo(0).Text());
    auto& c = app::Connection();
    stamps_.Forget();
    db::Recordset rs;
    {
        app::ReadSnapshot snapshot;
        stamps_.Read(c, db::StampedRecord::Form1(idNum));
        stamps_.Read(c, db::StampedRecord::Claim(idNum));
        rs = c.Open(sql);
        const std::string member = rs.IsEOF() ? std::string() : rt::Trim(TextOf(rs, "MemberNumber"));
        if (!member.empty()) stamps_.Read(c, db::StampedRecord::Member(member));
    }
    if (rs.IsEOF()) return;
    loading_ = true;
    txtMemNumber.Text(TextOf(rs, "MemberNumber"));
    const std::string birth = TextOf(rs, "BirthDate");
    // A form saved without the member's birth date shows none rather than today's.
    if (birth.empty() || !rt::IsDate(rt::Value(birth)))
        dtpBday.Clear();
    else
        dtpBday.Value(rt::CDate(rt::Value(birth)));
    const std::string type = TextOf(rs, "MemberType");
    if (!type.empty())
        common::SelectMemberTypePosition(*this, static_cast<int>(rt::Val(type)) - 1);
    else
        LoadMemberInfo();
    ShowMemberRow(rs, {"LastName", "FirstName", "MiddleName", "Street", "Barangay", "ZipCode"});
    txtEmplrNumber.Text(TextOf(rs, "EmployerNum"));
    txtMember(14).Text(TextOf(rs, "Employer Name"));
    txtMember(13).Text(TextOf(rs, "Employer Address"));
    const rt::Value& user = rs.Fields("Form1User");
    txtMember(15).Text(user.IsNull() ? app::GetUserName(app::EmployeeCode()) : user.Text());
    const rt::Value& received = rs.Fields("Form1date");
    if (received.IsNull() || received.Text().empty() || !rt::IsDate(received))
        dtpReceived.Value(rt::Today());
    else
        dtpReceived.Value(rt::CDate(received).DatePart());
    // The sex as the member file keeps it; a member without one shows neither option, so that the save
    // does not invent one.
    const std::string sex = rt::UCase(rt::Trim(TextOf(rs, "MemberSex")));
    optPat(0).Value(sex == "M");
    optPat(1).Value(sex == "F");
    if (sex != "M" && sex != "F") {
        optPat(0).Value(false);
        optPat(1).Value(false);
    }
    txtEmpContactNum.Text(TextOf(rs, "ContactNum"));
    loading_ = false;
    if (gridMember_ != txtMemNumber.Text()) LoadOtherHospitalConfinements();
    if (!rt::Trim(txtMemNumber.Text()).empty())
        LoadRelationship();
    else
        for (int i = 0; i < 4; ++i)
            optRelative(i).Enabled(true);
}

void frmForm1Entry::LoadPatientAttendingDoctor(const std::string& sql) {
    db::Recordset rs = app::Connection().Open(sql);
    if (rs.IsEOF()) return;
    txtAttdngDrCode.Text(TextOf(rs, "DoctorID"));
    txtAttdngDr.Text(TextOf(rs, "PxName"));
    WithdrawDoctorCheck();
}

void frmForm1Entry::ReplaceString(std::string& text, const std::string& find, const std::string& replacement) {
    app::ReplaceNoCase(text, find, replacement);
}

// ---- The patient search -----------------------------------------------------------------------------

void frmForm1Entry::cmdsearch_Click() {
    // Only a case chosen replaces what the window holds: a search closed without a choice changes
    // nothing, neither the entries typed nor the hand-over.
    auto& search = ui::Forms::Get<lookup::frmSearch>();
    search.Search(TextSearch.Text());
    search.Show(ui::vbModal);
    if (!search.Chosen()) return;
    ClearForm1Fields();
    LoadHandedAdmission(true);
    if (!app::Shared().EnablePFPHICValidCF1) {
        txtAttdngDrCode.Text("");
        txtAttdngDr.Text("");
    }
    LoadRelationship();
    ApplySaveRule();
    savedState_ = WindowState();
}

// ---- Pickers ----------------------------------------------------------------------------------------

// The claim object's member into the member and employer boxes, with his stored sex; the grid of
// confinements follows the number at once.
void frmForm1Entry::FillMemberFromRecord(bool focus) {
    auto& member = common::Member();
    loading_ = true;
    txtMemNumber.Text(member.MemberNumber);
    txtMember(12).Text(member.LastName);
    txtMember(5).Text(member.FirstName);
    txtMember(8).Text(member.MiddleName);
    txtMember(11).Text(member.Street);
    txtMember(10).Text(member.Barangay);
    txtMember(9).Text(member.ZipCode);
    if (common::Zip().FindZip(member.ZipCode)) txtMember(6).Text(common::Zip().Province);
    if (!member.BirthDate.IsEmptyDate()) dtpBday.Value(member.BirthDate);
    txtEmplrNumber.Text(member.Employer.Number);
    txtMember(14).Text(member.Employer.Name);
    txtMember(13).Text(member.Employer.Address);
    // The member's recorded type, not the one the list happened to show: the save writes it back.
    const int type = static_cast<int>(rt::Val(memberFileType_));
    if (type > 0) common::SelectMemberTypePosition(*this, type - 1);
    loading_ = false;
    LoadMemberSex();
    if (gridMember_ != txtMemNumber.Text()) LoadOtherHospitalConfinements();
    if (focus) txtEmplrNumber.SetFocus();
}

void frmForm1Entry::cmdMemberList_Click() {
    const std::string picked = PickMemberOfType(cmbType);
    if (picked.empty()) {
        cmdMemberList.SetFocus();
        return;
    }
    // The rows typed for the member shown would go with him: the clerk says first.
    if (rt::Trim(picked) != rt::Trim(txtMemNumber.Text()) && OtherHospitalChanged() &&
        ui::MsgBox("The confinements in other hospitals typed for member " + rt::Trim(txtMemNumber.Text()) +
                       " are not saved yet. Change the member and drop them?",
                       ui::vbYesNo | ui::vbQuestion | ui::vbDefaultButton2, "Medicare") != ui::vbYes)
        return;
    if (FindMember(picked)) FillMemberFromRecord(false);
}

void frmForm1Entry::cmdEmployerList_Click() {
    const std::string picked = app::EmployerSearch().PickEmployer();
    if (picked.empty()) {
        cmdEmployerList.SetFocus();
        return;
    }
    auto& employer = common::Member().Employer;
    if (employer.FindEmployer(picked)) {
        txtEmplrNumber.Text(employer.Number);
        txtMember(14).Text(employer.Name);
        txtMember(13).Text(employer.Address);
    }
}

void frmForm1Entry::cmdMemFindZip_Click() {
    const std::string picked = app::ZipCodeList().PickZip("");
    if (picked.empty()) return;
    txtMember(9).Text(picked);
    if (common::Zip().FindZip(picked)) txtMember(6).Text(common::Zip().Province);
}

void frmForm1Entry::cmdMemberNumber_Click() {
    if (!txtMemberNumber.Text().empty()) {
        SearchMemberAccount(txtMemberNumber.Text());
        return;
    }
    const std::string picked = PickMemberOfType(cmbType);
    if (picked.empty()) {
        cmdMemberNumber.SetFocus();
        return;
    }
    SearchMemberAccount(picked);
    txtMemberNumber.Text(picked);
}

// ---- The admitting member type ------------------------------------------------------------------------

void frmForm1Entry::cmdHelp_Click() {
    auto& picker = ui::Forms::Get<lookup::frmMedType>();
    picker.Show(ui::vbModal);
    if (rt::Trim(picker.PHICCode()).empty()) return;
    txtMedCode.Text(picker.PHICCode());
    txtMedDescription.Text(picker.PHICDescription());
    cmdUpdateMedicare_Click();
}

void frmForm1Entry::cmdUpdateMedicare_Click() {
    const std::string idNum = rt::Trim(txtPatInfo(0).Text());
    if (idNum.empty()) return;
    const std::string code = rt::UCase(rt::Trim(txtMedCode.Text()));
    // Only a type of the insurer's code table is stored: an empty box or an unknown code would give the
    // admission no valid type, so the clerk picks one instead.
    if (!common::isExistsPHICTable(*this, code)) {
        cmdHelp_Click();
        return;
    }
    try {
        // Not over a type another workstation set since the window read it.
        db::Transaction tx(app::Connection());
        UpdateMedicareType(idNum, code);
        app::InsertLog(app::EmployeeCode(), "Data Entry: Update " + idNum + " MedicareType to " + code, idNum);
        admittingTypeStamps_.Saved(app::Connection(), db::StampedRecord::AdmittingMemberType(idNum));
        tx.Commit();
    } catch (const db::ChangedElsewhere& e) {
        ui::MsgBox(e.what(), ui::vbExclamation, "Medicare");
        return;
    } catch (const std::exception& e) {
        ui::MsgBox(std::string("ERROR : ") + e.what(), ui::vbCritical);
        return;
    }
    ui::MsgBox("Membership updated.", ui::vbInformation, "MESSAGE");
    LoadAdmMedicareType();
}

// ---- Deleting the form, closing ---------------------------------------------------------------------

void frmForm1Entry::btnRefresh_Click() {
    auto& s = app::Shared();
    const std::string idNum = rt::Trim(txtPatInfo(0).Text());
    if (idNum.empty()) return;
    if (s.isAllowUserVerification) {
        auto& validation = ui::Forms::Get<app::frmTransaction_UserValidation>();
        validation.Remarks = "Refresh Form 1";
        validation.Show(ui::vbModal);
        if (!s.UserValidated) return;
    }
    // The button deletes the form: the question says so, and No is the default.
    if (ui::MsgBox("Delete the Claim Form 1 of admission " + idNum + "?",
                   ui::vbYesNo | ui::vbDefaultButton2, "WARNING") != ui::vbYes)
        return;
    try {
        // Not a form another workstation saved since this window read it: the clerk would delete what he
        // never saw. Its stamp counts up on the row before the row goes, so a window still open on the form
        // finds it gone at its save.
        db::Transaction tx(app::Connection());
        stamps_.Saved(app::Connection(), db::StampedRecord::Form1(idNum));
        app::Connection().Execute("Medicare..Medic_DeleteForm1Entry " + db::Quote(idNum));
        app::InsertLog(app::EmployeeCode(), "Adm#: " + idNum + " - Delete Claim Form 1", idNum);
        tx.Commit();
    } catch (const db::ChangedElsewhere& e) {
        ui::MsgBox(e.what(), ui::vbExclamation, "Medicare");
        return;
    } catch (const std::exception& e) {
        ui::MsgBox(std::string("ERROR : ") + e.what(), ui::vbCritical);
        return;
    }
    closeWithoutAsking_ = true;
    Unload();
}

void frmForm1Entry::cmdClose_Click() {
    const std::string idNum = rt::Trim(txtPatInfo(0).Text());
    Unload();
    if (!IsLoaded()) app::InsertLog(app::EmployeeCode(), "Exit Claim Form 1", idNum);
}

std::string frmForm1Entry::WindowState() const {
    return common::EntryState(*this);
}

void frmForm1Entry::Form_QueryUnload(int& Cancel, int /*UnloadMode*/) {
    if (closeWithoutAsking_ || WindowState() == savedState_) return;
    if (!common::ConfirmClose()) Cancel = 1;
}

void frmForm1Entry::cmdCancel_Click() {
    Unload();
}

void frmForm1Entry::cmdCal_Click() {
    ui::desktop().Shell("calc");
}

void frmForm1Entry::Form_KeyDown(int& KeyCode, int /*Shift*/) {
    // Enter in a box without an Enter of its own moves on, as Tab does.
    if (KeyCode != ui::vbKeyReturn) return;
    ui::Control* active = ActiveControl();
    if (!active || active->Kind() != ui::ControlKind::TextBox) return;
    const ui::Control* own[] = {&TextSearch, &txtAttdngDrCode, &txtMemberNumber, &txtMemNumber,
                                &txtEmplrNumber, &txtMedCode, &txtMember(9)};
    if (std::find(std::begin(own), std::end(own), active) != std::end(own)) return;
    SendKeys("{TAB}");
}

} // namespace entry
