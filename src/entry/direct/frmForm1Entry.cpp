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
#include "app/Shared.h"
#include "app/Utilities.h"
#include "app/frmTransaction_UserValidation.h"
#include "entry/common/MemberPanel.h"
#include "lookup/frmMedType.h"
#include "lookup/frmSearch.h"
#include "platform/db/Connection.h"
#include "platform/db/Quote.h"
#include "platform/runtime/Convert.h"
#include "platform/runtime/Format.h"
#include "platform/runtime/Text.h"
#include "platform/suite/ClaimObject.h"
#include "platform/suite/Components.h"

namespace entry {

namespace {
constexpr int kField = 315;
constexpr int kLabel = 255;

std::string TextOf(const db::Recordset& rs, const char* column) {
    const rt::Value& v = rs.Fields(column);
    return v.IsNull() ? std::string() : v.Text();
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
    Width(10920);
    Height(9950);
    StartUpPosition(2);
    KeyPreview(true);

    fraSearch.Move(60, 0, 10680, 600);
    lblMember(0).Caption("Search Admitted Patient");
    lblMember(0).Move(120, 240, 2200, kLabel);
    TextSearch.Move(2400, 200, 6000, kField);
    cmdSearch.Caption("&Search");
    cmdSearch.Move(8600, 180, 1200, 360);

    fraMember.Move(60, 620, 10680, 1380);
    struct Line {
        ui::Label& label;
        const char* caption;
        ui::TextBox& box;
        int x, y, w;
    };
    const Line patient[] = {
        {lblPatientName, "Patient Name:", txtMember(7), 120, 240, 4200},
        {lblConfinement, "Confinement Period:", txtMember(3), 120, 600, 4200},
        {lblBirthdate, "Birthdate:", txtBirthdate, 120, 960, 1600},
        {lblPxPIN, "Patient's PIN #:", txtPxPIN, 3300, 960, 2200},
        {lblAdmission, "&Admission No.", txtPatInfo(0), 5800, 240, 1500},
        {lblHospital, "&Hospital No.", txtPatInfo(1), 5800, 600, 1500},
        {lblAge, "Age:", txtAge, 8700, 600, 1200},
        {lblRoom, "Room:", txtPatInfo(2), 8700, 240, 1200},
    };
    for (const Line& l : patient) {
        l.label.Caption(l.caption);
        const int labelWidth = l.x == 120 ? 1500 : (l.x == 8700 ? 600 : 1350);
        l.label.Move(l.x, l.y + 30, labelWidth, kLabel);
        l.box.Move(l.x + labelWidth + 40, l.y, l.w, kField);
    }
    txtPxPIN.MaxLength(20);
    for (ui::TextBox* box : {&txtMember(7), &txtMember(3)})
        box->Enabled(false);
    for (int i = 0; i < 3; ++i) {
        txtPatInfo(i).Enabled(false);
        txtPatInfo(i).Locked(true);
        txtPatInfo(i).MaxLength(10);
    }
    txtBirthdate.MaxLength(20);
    txtBirthdate.Locked(true);
    txtAge.MaxLength(20);
    txtAge.Locked(true);
    // Two buttons below the frame's visible area, never seen.
    cmdSave.Caption("&Save");
    cmdSave.ToolTipText("Save Entries");
    cmdSave.Move(120, 1500, 1000, 360);
    cmdSave.Visible(false);
    cmdCancel.Caption("&Close");
    cmdCancel.ToolTipText("Close Window");
    cmdCancel.Move(1240, 1500, 1000, 360);
    cmdCancel.Visible(false);

    Picture1.Move(60, 2020, 10680, 420);
    lblMember(1).Caption("Relationship");
    lblMember(1).Move(120, 90, 1200, kLabel);
    const char* relations[] = {"SELF", "SPOUSE", "CHILD", "PARENTS"};
    for (int i = 0; i < 4; ++i) {
        optRelative(i).Caption(relations[i]);
        optRelative(i).Move(1500 + i * 1500, 60, 1300, kField);
    }

    picPanel.Move(60, 2460, 10680, 400);
    ui::CommandButton* panels[] = {&vkCommand1, &vkCommand2, &vkCommand3, &vkCommand4};
    const char* panelCaptions[] = {"Member Information", "Conf. in Other Hosp.", "List of Confinement", "MemberAcount"};
    for (int i = 0; i < 4; ++i) {
        panels[i]->Caption(panelCaptions[i]);
        panels[i]->Move(i * 2670, 0, 2670, 400);
        panels[i]->ForeColor(ui::Rgb(0, 0, i == 0 ? 64 : 192));
    }
    SSTab1.Move(60, 2880, 10725, 4800);

    // Tab 0: member, employer, receiving.
    fraMemberInfo.Caption("&Member Information");
    fraMemberInfo.Move(60, 60, 6300, 4330);
    fraMemberInfo.Enabled(false);
    lblMember(14).Caption("Philhealth #");
    lblMember(14).Move(120, 290, 1200, kLabel);
    txtMemNumber.Move(1380, 260, 2400, kField);
    txtMemNumber.MaxLength(20);
    cmdMemberList.Caption("...");
    cmdMemberList.Move(3800, 260, 360, kField);
    const Line member[] = {
        {lblLastName, "Last Name", txtMember(12), 120, 620, 4700},
        {lblFirstName, "First Name", txtMember(5), 120, 980, 4700},
        {lblMiddleName, "Middle Name", txtMember(8), 120, 1340, 4700},
        {lblStreet, "Street", txtMember(11), 120, 2420, 4700},
        {lblBarangay, "Barangay", txtMember(10), 120, 2780, 4700},
        {lblZipCode, "ZipCode", txtMember(9), 120, 3140, 700},
    };
    for (const Line& l : member) {
        l.label.Caption(l.caption);
        l.label.Move(120, l.y + 30, 1200, kLabel);
        l.box.Move(1380, l.y, l.w, kField);
        l.box.MaxLength(60);
    }
    txtMember(9).MaxLength(4);
    cmdMemFindZip.Caption("...");
    cmdMemFindZip.Move(2100, 3140, 360, kField);
    txtMember(6).Move(2480, 3140, 3600, kField);
    txtMember(6).Locked(true);
    txtMember(6).TabStop(false);
    lblBday.Caption("Birthdate");
    lblBday.Move(120, 1730, 1200, kLabel);
    dtpBday.Move(1380, 1700, 1700, kField);
    dtpBday.CustomFormat("MM/dd/yyyy");
    lblSex.Caption("Sex");
    lblSex.Move(3300, 1730, 500, kLabel);
    optPat(0).Caption("Male");
    optPat(0).Move(3850, 1700, 900, kField);
    optPat(1).Caption("Female");
    optPat(1).Move(4800, 1700, 1000, kField);
    lblType.Caption("T&ype");
    lblType.Move(120, 2090, 1200, kLabel);
    cmbType.Move(1380, 2060, 3000, kField);
    cmbType.Style(2);
    Frame4.Caption("Update Admitting Medicare Type");
    Frame4.Move(120, 3500, 6060, 620);
    txtMedCode.Move(120, 200, 900, kField);
    txtMedCode.MaxLength(100);
    cmdHelp.Caption("...");
    cmdHelp.Move(1040, 200, 360, kField);
    txtMedDescription.Move(1420, 200, 3400, kField);
    txtMedDescription.Locked(true);
    cmdUpdateMedicare.Caption("Update");
    cmdUpdateMedicare.Move(4880, 180, 1080, 340);

    fraEmployer.Caption("&Employer Information");
    fraEmployer.Move(6440, 60, 4160, 1800);
    fraEmployer.Enabled(false);
    lblEmplrNumber.Caption("Employer #");
    lblEmplrNumber.Move(120, 290, 1000, kLabel);
    txtEmplrNumber.Move(1150, 260, 2400, kField);
    txtEmplrNumber.MaxLength(20);
    cmdEmployerList.Caption("...");
    cmdEmployerList.Move(3580, 260, 360, kField);
    const Line employer[] = {
        {lblEmployer, "Employer", txtMember(14), 120, 620, 2900},
        {lblEmployerAddress, "Address", txtMember(13), 120, 980, 2900},
        {lblContact, "Contact #", txtEmpContactNum, 120, 1340, 2900},
    };
    for (const Line& l : employer) {
        l.label.Caption(l.caption);
        l.label.Move(120, l.y + 30, 1000, kLabel);
        l.box.Move(1150, l.y, l.w, kField);
    }
    txtMember(14).MaxLength(60);
    txtMember(13).MaxLength(70);
    txtEmpContactNum.MaxLength(30);
    lblMember(18).Caption("Received By:");
    lblMember(18).Move(6500, 2030, 1200, kLabel);
    txtMember(15).Move(7700, 2000, 2800, kField);
    lblMember(17).Caption("Date:");
    lblMember(17).Move(6500, 2390, 1200, kLabel);
    dtpReceived.Move(7700, 2360, 1700, kField);
    dtpReceived.CustomFormat("MM/dd/yyyy");

    // Tab 1: confinements in other hospitals.
    Frame1.Caption("List of Consultation/Confinement  in Other Hospital");
    Frame1.Move(60, 60, 10560, 4260);
    geList.Move(120, 240, 10320, 3400);
    cmdDelete.Caption("&Delete");
    cmdDelete.Move(9240, 3720, 1200, 400);

    // Tab 2: the patient's consultations and confinements here.
    Frame2.Caption("List of Consultation/Confinement");
    Frame2.Move(60, 60, 10560, 4260);
    grdListConsultation.Move(120, 240, 10320, 3900);

    // Tab 3: the member's account.
    Frame3.Move(60, 60, 10560, 600);
    Label1.Caption("Enter Member Number:");
    Label1.Move(120, 250, 1800, kLabel);
    txtMemberNumber.Move(2000, 220, 2400, kField);
    txtMemberNumber.MaxLength(20);
    cmdMemberNumber.Caption("...");
    cmdMemberNumber.Move(4420, 220, 360, kField);
    Frame5.Move(60, 700, 10560, 3620);
    grdMemberAccountList.Move(120, 240, 10320, 3260);

    // The attending doctor (shown with the hospital's setting).
    Frame6.Move(60, 7720, 10680, 560);
    lblAttdngDoc.Caption("Attending Doctor:");
    lblAttdngDoc.Move(120, 230, 1500, kLabel);
    txtAttdngDrCode.Move(1700, 200, 1200, kField);
    txtAttdngDrCode.MaxLength(20);
    cmdAttdngDr.Caption("...");
    cmdAttdngDr.Move(2920, 200, 360, kField);
    txtAttdngDr.Move(3300, 200, 5000, kField);
    txtAttdngDr.Locked(true);
    Frame6.Visible(false);

    fraButtons.Move(60, 8320, 10680, 620);
    btnRefresh.Caption("&Refresh");
    btnRefresh.Move(120, 150, 1500, 400);
    cmdCal.Caption("&Calculator");
    cmdCal.Move(1740, 150, 1500, 400);
    cmdChange.Caption("Change Patient");
    cmdChange.Move(3360, 150, 1500, 400);
    cmdChange.Visible(false);
    cmdCheckMDR.Caption("&Save/Check MDR");
    cmdCheckMDR.Move(6600, 150, 2000, 400);
    cmdClose.Caption("&Close");
    cmdClose.Move(8720, 150, 1500, 400);

    fraWait.Move(3000, 3500, 4800, 1000);
    fraWait.Visible(false);
    Image2.Move(120, 240, 600, 600);
    Label4.Caption("Please Wait... Connecting to internet database.");
    Label4.Move(840, 400, 3800, kLabel);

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
    LoadMemberInfo();
    rowAsLoaded_.assign(static_cast<std::size_t>(geList.Rows()), std::nullopt);
    gridMember_.clear();
    doctorChecked_.clear();
    formStamp_ = -1;
    formOf_.clear();
    if (!s.Form1IdNum.empty()) LoadHandedAdmission(s.EnablePFPHICValidCF1);
    Frame6.Visible(s.EnablePFPHICValidCF1);
    if (s.EnablePFPHICValidCF1) Frame6.Top(7720);
    ApplySaveRule();
    if (rt::Trim(txtMemNumber.Text()).empty())
        for (int i = 0; i < 4; ++i)
            optRelative(i).Enabled(true);
    cmdChange.Enabled(!txtMemNumber.Text().empty());
    initGridMember();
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
    db::Recordset rs = app::Connection().Open(sql);
    // The form's save count as this window read it; a form not saved yet has none.
    formOf_ = rt::Trim(txtPatInfo(0).Text());
    formStamp_ = -1;
    if (rs.IsEOF()) return;
    if (rs.HasField("SavedStamp")) formStamp_ = rs.Fields("SavedStamp").IsNull() ? 0 : static_cast<long>(rs.Fields("SavedStamp").ToDouble());
    loading_ = true;
    txtMemNumber.Text(TextOf(rs, "MemberNumber"));
    const std::string birth = TextOf(rs, "BirthDate");
    if (birth.empty() || !rt::IsDate(rt::Value(birth)))
        dtpBday.Value(rt::Today());
    else
        dtpBday.Value(rt::CDate(rt::Value(birth)));
    const std::string type = TextOf(rs, "MemberType");
    if (!type.empty())
        common::SelectMemberTypePosition(*this, static_cast<int>(rt::Val(type)) - 1);
    else
        LoadMemberInfo();
    txtMember(12).Text(TextOf(rs, "LastName"));
    txtMember(5).Text(TextOf(rs, "FirstName"));
    txtMember(8).Text(TextOf(rs, "MiddleName"));
    txtMember(11).Text(TextOf(rs, "Street"));
    txtMember(10).Text(TextOf(rs, "Barangay"));
    txtMember(9).Text(TextOf(rs, "ZipCode"));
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
    auto& s = app::Shared();
    // The search hands its choice back through the shared values: they are emptied first, so that a
    // window closed without a choice is told apart from a choice, and put back as they were then.
    const std::string idBefore = s.Form1IdNum, keyBefore = s.Form1Key;
    s.Form1IdNum.clear();
    s.Form1Key.clear();
    auto& search = ui::Forms::Get<lookup::frmSearch>();
    search.Search(TextSearch.Text());
    search.Show(ui::vbModal);
    if (s.Form1IdNum.empty() || rt::Trim(s.Form1Key).empty()) {
        s.Form1IdNum = idBefore;
        s.Form1Key = keyBefore;
        return;
    }
    ClearForm1Fields();
    LoadHandedAdmission(true);
    if (!app::Shared().EnablePFPHICValidCF1) {
        txtAttdngDrCode.Text("");
        txtAttdngDr.Text("");
    }
    LoadRelationship();
    ApplySaveRule();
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
    loading_ = false;
    LoadMemberSex();
    if (gridMember_ != txtMemNumber.Text()) LoadOtherHospitalConfinements();
    if (focus) txtEmplrNumber.SetFocus();
}

void frmForm1Entry::cmdMemberList_Click() {
    std::string typeCode;
    const int position = cmbType.ListIndex();
    const auto& types = app::MedicareTypeList().MemberTypes();
    if (position >= 0 && position + 1 <= types.Count()) typeCode = rt::Replace(types.Item(position + 1).TypeCode, " ", "");
    const std::string picked = app::MemberSearch().PickMember("", typeCode);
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
    if (common::Member().FindMember(picked)) FillMemberFromRecord(false);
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
    std::string typeCode;
    const int position = cmbType.ListIndex();
    const auto& types = app::MedicareTypeList().MemberTypes();
    if (position >= 0 && position + 1 <= types.Count()) typeCode = rt::Replace(types.Item(position + 1).TypeCode, " ", "");
    const std::string picked = app::MemberSearch().PickMember("", typeCode);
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
        db::Transaction tx(app::Connection());
        UpdateMedicareType(idNum, code);
        app::InsertLog(app::EmployeeCode(), "Data Entry: Update " + idNum + " MedicareType to " + code, idNum);
        tx.Commit();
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
        db::Transaction tx(app::Connection());
        app::Connection().Execute("Medicare..Medic_DeleteForm1Entry " + db::Quote(idNum));
        app::InsertLog(app::EmployeeCode(), "Adm#: " + idNum + " - Delete Claim Form 1", idNum);
        tx.Commit();
    } catch (const std::exception& e) {
        ui::MsgBox(std::string("ERROR : ") + e.what(), ui::vbCritical);
        return;
    }
    Unload();
}

void frmForm1Entry::cmdClose_Click() {
    app::InsertLog(app::EmployeeCode(), "Exit Claim Form 1", rt::Trim(txtPatInfo(0).Text()));
    Unload();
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
