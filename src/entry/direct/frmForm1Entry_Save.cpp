// Saving Claim Form 1, the attending doctor's accreditation check and the save button's rule. The save
// writes the form, the member and employer, the claim's member number, the confinements in other hospitals,
// the doctor, the patient's PhilHealth numbers and the relationship, with its audit and change rows, in one
// transaction; it refuses when another workstation saved or deleted the form since this window read it.
#include <exception>
#include <memory>
#include <stdexcept>

#include "app/AuditLog.h"
#include "app/Components.h"
#include "app/HospitalProfile.h"
#include "app/Queries.h"
#include "app/Settings.h"
#include "app/Shared.h"
#include "app/Utilities.h"
#include "app/Version.h"
#include "app/frmTransaction_UserValidation.h"
#include "claims/AdmissionNumber.h"
#include "entry/common/EntryChecks.h"
#include "entry/direct/frmForm1Entry.h"
#include "platform/db/Connection.h"
#include "platform/db/Quote.h"
#include "platform/db/RecordStamp.h"
#include "platform/runtime/Convert.h"
#include "platform/runtime/Format.h"
#include "platform/runtime/Text.h"
#include "suite/ClaimObject.h"
#include "suite/Components.h"
#include "suite/CurrentUser.h"
#include "suite/MemberDataClient.h"
#include "suite/Patient.h"

namespace entry {

namespace {

constexpr int kOtherHospitalMember = 10, kOtherHospitalOrder = 11;

std::string WithoutDashes(std::string text) {
    app::ReplaceNoCase(text, "-", "");
    return text;
}

// What the accreditation check found: whether the doctor may be saved with, and what the clerk is told.
struct Verdict {
    bool pass = false;
    std::string message;
    int style = ui::vbOKOnly;
    std::string title;
};

Verdict Accreditation(frmForm1Entry& w) {
    Verdict v;
    const std::string idNum = rt::Trim(w.txtPatInfo(0).Text());
    rt::DateTime admitted; // day zero when the admission is not found
    if (!idNum.empty()) {
        auto& patient = app::PatientObject();
        const bool inPatient = idNum.back() >= '0' && idNum.back() <= '9';
        suite::PatientRecord& record = inPatient ? static_cast<suite::PatientRecord&>(patient.clsAdmission)
                                                 : static_cast<suite::PatientRecord&>(patient.clsOutPatient);
        const bool found = inPatient ? patient.clsAdmission.OpenAdmission(idNum)
                                     : patient.clsOutPatient.OpenOutPatient(idNum);
        if (found) {
            if (!(record.AdmissionDate > rt::DateTime::ZeroDate())) {
                v.message = "Invalid Admission Date! Please contact EDP personnel for assistance.";
                v.style = ui::vbInformation;
                return v;
            }
            admitted = record.AdmissionDate.DatePart();
        }
    }
    const std::string code = w.txtAttdngDrCode.Text();
    const std::string doctor = rt::Trim(w.txtAttdngDr.Text());
    const std::string expiry = app::GetDoctorPHICExpiry(code);
    const std::string start = app::GetDoctorPHICValidFrom(code);
    if (rt::Trim(start).empty() || rt::Trim(expiry).empty()) {
        if (!rt::Trim(code).empty()) {
            v.message = "Dr. " + doctor + " is a Non-Philhealth Accredited. No Philhealth Validity Period found.";
            v.style = ui::vbExclamation;
            v.title = "REMINDERS!!";
        }
        return v;
    }
    const bool readable = rt::IsDate(start) && rt::IsDate(expiry);
    if (!readable || rt::CDate(start).IsEmptyDate() || rt::CDate(expiry).IsEmptyDate()) {
        v.message = "Invalid Validity Period! " + std::string(" ") + start + " to " + expiry + ". " +
                    "Please Verify the Doctor's validation period on the Build File.";
        v.style = ui::vbInformation;
        return v;
    }
    const rt::DateTime from = rt::CDate(start).DatePart(), to = rt::CDate(expiry).DatePart();
    if (from > admitted || to < admitted) {
        v.message = "Patient's confinement is out of the  Philhealth Accreditation Validity Period of Dr. " + doctor +
                    ": " + start + " to " + expiry;
        v.style = ui::vbExclamation;
        v.title = "REMINDERS!!";
        return v;
    }
    const auto daysLeft = rt::DateDiffDays(rt::Today(), to);
    if (daysLeft < 0) {
        v.message = "PhilHealth Accreditation License for Dr. " + doctor + " was already expired : " + expiry;
        v.style = ui::vbExclamation;
        v.title = "REMINDERS!!";
        return v;
    }
    v.pass = true;
    if (daysLeft < rt::Val(app::GetDaysToPromptPFExpiry())) {
        v.message = "PhilHealth Accreditation License for Dr. " + doctor + " will be expired on : " + expiry;
        v.style = ui::vbExclamation;
        v.title = "REMINDERS!!";
    }
    return v;
}

void Tell(const Verdict& v) {
    if (!v.message.empty()) ui::MsgBox(v.message, v.style, v.title);
}

} // namespace

void frmForm1Entry::WireSave() {
    cmdCheckMDR.Click = [this] { cmdCheckMDR_Click(); };
    cmdAttdngDr.Click = [this] { cmdAttdngDr_Click(); };
    txtAttdngDrCode.Change = [this] { txtAttdngDrCode_Change(); };
}

// ---- The save button's state ------------------------------------------------------------------------

bool frmForm1Entry::DoctorCheckPassed() const {
    return !doctorChecked_.empty() && doctorChecked_ == rt::Trim(txtAttdngDrCode.Text());
}

// With the hospital's doctor rule, Save is on only while the last check of the code now in the box passed;
// without it Save is always on.
void frmForm1Entry::ApplySaveRule() {
    cmdCheckMDR.Enabled(!app::Shared().EnablePFPHICValidCF1 || DoctorCheckPassed());
}

void frmForm1Entry::WithdrawDoctorCheck() {
    doctorChecked_.clear();
    ApplySaveRule();
}

void frmForm1Entry::txtAttdngDrCode_Change() {
    // Another code than the one checked must be checked again before it is saved.
    if (rt::Trim(txtAttdngDrCode.Text()) != doctorChecked_) WithdrawDoctorCheck();
}

// ---- The doctor ---------------------------------------------------------------------------------------

void frmForm1Entry::cmdAttdngDr_Click() {
    AttendingDoctorLookUp("", false);
}

void frmForm1Entry::AttendingDoctorLookUp(const std::string& typed, bool takeKnown) {
    auto& doctor = app::DoctorObject();
    const bool known = takeKnown && !typed.empty() && doctor.LoadDoctor(typed);
    const std::string code = known ? typed : app::DoctorSearch().PickDoctor(typed);
    if (!code.empty() && doctor.LoadDoctor(code)) {
        txtAttdngDrCode.Text(doctor.DoctorCode);
        txtAttdngDr.Text(doctor.DoctorName);
    } else if (!rt::Trim(txtAttdngDrCode.Text()).empty() && doctor.LoadDoctor(txtAttdngDrCode.Text())) {
        // A code typed by hand shows the name of the doctor it names.
        txtAttdngDr.Text(doctor.DoctorName);
    }
    checkDoctorPHICAccreExpiryDate();
}

void frmForm1Entry::checkDoctorPHICAccreExpiryDate() {
    const Verdict v = Accreditation(*this);
    doctorChecked_ = v.pass ? rt::Trim(txtAttdngDrCode.Text()) : std::string();
    ApplySaveRule();
    Tell(v);
}

// ---- The save button ----------------------------------------------------------------------------------

void frmForm1Entry::cmdCheckMDR_Click() {
    auto& s = app::Shared();
    bool related = false;
    for (int i = 0; i < 4; ++i)
        related = related || optRelative(i).Value();
    lblMember(1).ForeColor(related ? ui::vbBlack : ui::vbRed);
    if (!related) return;
    if (txtMemNumber.Text().empty()) {
        txtMemNumber.SetFocus();
        lblMember(14).ForeColor(ui::vbRed);
        ui::MsgBox("PhilHealth No. is a required field! Please fill out to proceed.", ui::vbOKOnly);
        return;
    }
    lblMember(14).ForeColor(ui::vbBlack);
    if (s.EnablePFPHICValidCF1) {
        if (txtAttdngDr.Text().empty()) {
            ui::MsgBox("Attending Doctor is a required field! Please fill out to proceed.", ui::vbOKOnly);
            txtAttdngDrCode.SetFocus();
            return;
        }
        // The doctor is checked again as it stands now: a period changed in the build file since, or a code
        // typed after the check, is not saved with.
        const Verdict v = Accreditation(*this);
        if (!v.pass) {
            doctorChecked_.clear();
            ApplySaveRule();
            Tell(v);
            return;
        }
    }
    if (!SaveForm1()) return;
    if (!s.ActivatePhase1) {
        ui::MsgBox("Form 1 entry has been successfully saved..", ui::vbOKOnly);
        Unload();
        return;
    }

    // The on-line member check; the window stays open.
    if (!s.MemberDataClient) s.MemberDataClient = std::make_unique<suite::MemberDataClient>();
    suite::MemberDataClient& client = *s.MemberDataClient;
    if (s.CurrentUser) client.SetSession(*s.CurrentUser);
    struct Wait {
        frmForm1Entry& w;
        explicit Wait(frmForm1Entry& f) : w(f) {
            ui::SetMousePointer(ui::vbHourglass);
            w.fraWait.Visible(true);
            w.cmdCheckMDR.Enabled(false);
            ui::DoEvents();
        }
        ~Wait() {
            w.fraWait.Visible(false);
            w.ApplySaveRule();
            ui::SetMousePointer(ui::vbDefault);
        }
    } wait(*this);
    std::string pin = rt::Trim(txtMemNumber.Text());
    ReplaceString(pin, "/", "");
    client.MemberPIN = pin;
    ReplaceString(pin, "-", "");
    client.MemberPINDigits = pin;
    client.HCICode = s.HospitalCode;
    client.HCIName = app::ClaimObject().Hospital.Name;
    client.TotalActualCharges = rt::Money::FromDouble(0.0);
    client.TotalClaimAmount = rt::Money::FromDouble(0.0);
    client.ClaimKind = 0;
    if (client.Configured()) client.ClientTrackingNumber();
}

// ---- Saving ------------------------------------------------------------------------------------------

bool frmForm1Entry::SaveForm1() {
    auto& s = app::Shared();
    const std::string idRaw = txtPatInfo(0).Text();
    const std::string idNum = rt::Trim(idRaw);
    if (idNum.empty()) {
        ui::MsgBox("No admission is shown. Search the admitted patient first.", ui::vbInformation, "MESSAGE");
        return false;
    }
    const std::string member = rt::Trim(txtMemNumber.Text());
    const std::string pin = rt::Trim(txtPxPIN.Text());
    if (const auto p = common::PhilHealthNumberProblem(member)) return common::RefuseField("Philhealth #", member, *p);
    if (const auto p = common::PhilHealthNumberProblem(pin)) return common::RefuseField("Patient's PIN #", pin, *p);
    // The confinements are stored under the number in the box: the grid must hold that member's list.
    // The member's birth date is shared by all his claims: none typed, or a date of today or later, is not his.
    if (dtpBday.IsBlank()) {
        ui::MsgBox("Birthdate is a required field! Please fill out to proceed.", ui::vbOKOnly);
        if (dtpBday.Enabled() && dtpBday.Visible()) dtpBday.SetFocus();
        return false;
    }
    if (dtpBday.Value().DatePart() >= rt::Today())
        return common::RefuseField("Birthdate", rt::Format(dtpBday.Value(), "mm/dd/yyyy"),
                                   "is not a birth date (today or later)");
    if (!SettleMemberNumber()) return false;
    if (const int row = InvalidChangedRow()) {
        ui::MsgBox("Unable to save. Please check (Confinement Period of row " + std::to_string(row) +
                       " in Conf. in Other Hosp.)!",
                   ui::vbInformation, "MESSAGE");
        SSTab1.Tab(1);
        return false;
    }
    if (s.isAllowUserVerification) {
        auto& validation = ui::Forms::Get<app::frmTransaction_UserValidation>();
        validation.Remarks = "Save Form 1";
        validation.Show(ui::vbModal);
        if (!s.UserValidated) return false;
    }

    const std::string employee = app::EmployeeCode();
    const std::string userName = app::GetUserName(employee);
    const std::string type = std::to_string(cmbType.ListIndex() + 1);
    const std::string sex = optPat(0).Value() ? "M" : optPat(1).Value() ? "F" : "";
    std::string relation;
    if (optRelative(1).Value())
        relation = "S";
    else if (optRelative(2).Value())
        relation = "C";
    else if (optRelative(3).Value())
        relation = "P";
    const std::string hospNum = rt::Trim(txtPatInfo(1).Text());
    const std::string employer = rt::Trim(txtEmplrNumber.Text());
    const std::string id = db::Quote(idNum);
    const std::string version = app::ProgramVersion();
    auto changeRow = [&](const std::string& what, const std::string& number) {
        return "INSERT INTO Patient_Data..tbAdmPatientInfoUpdate  (Hospnum, IDNum, TransDate , UserID, "
               "Remarks, "
               "Module, Version)  Values(" +
               db::Quote(hospNum) + ", " + id + ", GETDATE(), " + db::Quote(employee) + " , " +
               db::Quote("Update " + what + ": " + number) + ", 'PhilHealth', " + db::Quote(version) + " )";
    };

    try {
        auto& c = app::Connection();
        db::Transaction tx(c);
        if (app::profile::TracksQualityObjective())
            c.Execute("sp_Medic_UpdateQualityObjective " + db::Quote(idRaw) + "," + db::Quote(userName) + ", '1', " +
                      db::Quote(member) + "," + db::Quote(employee));
        c.Execute("Medicare..Medic_InsertUpdateForm1 " + db::Quote(idRaw) + "," + db::Quote(member) + "," +
                  db::Quote(employee) + "," + db::Quote(type));
        c.Execute(
            "Medicare..Medic_SaveMemberInfo " + db::Quote(member) + "," + db::Quote(type) + "," +
            db::Quote(rt::Trim(txtMember(12).Text())) + "," + db::Quote(rt::Trim(txtMember(5).Text())) + "," +
            db::Quote(rt::Trim(txtMember(8).Text())) + "," + db::Quote(rt::Trim(txtMember(11).Text())) + "," +
            db::Quote(rt::Trim(txtMember(10).Text())) + "," + db::Quote(rt::Trim(txtMember(9).Text())) + "," +
            db::Quote(employer) + "," + db::Quote(rt::Format(dtpBday.Value(), "mm/dd/yyyy")) + "," +
            db::Quote(rt::Trim(txtMember(14).Text())) + "," + db::Quote(rt::Trim(txtMember(13).Text())) +
            "," + db::Quote(hospNum) + ", " + db::Quote(sex) + ", " + db::Quote(employee));
        c.Execute("Update Medicare..tbmedpatient set MemberNumber = " + db::Quote(member) +
                  " where Idnum = " + id);
        SaveOtherInfo();
        if (s.EnablePFPHICValidCF1)
            c.Execute("Update Medicare..tbmedForm1 set doctorid = " + db::Quote(rt::Trim(txtAttdngDrCode.Text())) +
                      " where Idnum = " + id);
        c.Execute("Update Medicare..tbmedForm1 set employernum = " + db::Quote(txtEmplrNumber.Text()) +
                  " where Idnum = " + id);
        // The patient's own number is written only when the box holds one: an empty box keeps the number
        // the patient record has (the insurer's file sends it as the patient's PIN).
        if (!pin.empty())
            c.Execute("Update Patient_Data..tbmaster set Own_PHICMemberNumber = " + db::Quote(WithoutDashes(pin)) +
                      " where hospnum = " + db::Quote(hospNum));
        c.Execute(std::string(claims::IsAllDigitsNumber(idNum) ? "Update Patient_Data..tbpatient"
                                                                : "Update Patient_Data..tboutpatient") +
                  " set Used_PHICMemberNumber = " + db::Quote(WithoutDashes(member)) + " where IDNum = " + id);
        c.Execute("Medicare..Medic_SaveMemberRelationship " + id + "," + db::Quote(member) + "," + db::Quote(relation));
        // Without an employer number there is no employer row to give the number to.
        if (!employer.empty())
            c.Execute("Update Medicare..tbmedEmployer set ContactNum = " +
                      db::Quote(WithoutDashes(txtEmpContactNum.Text())) + " where replace(EmployerNum,'-','') = " +
                      db::Quote(WithoutDashes(txtEmplrNumber.Text())));
        app::InsertLog(employee, "Adm#: " + idNum + " - Click Save Claim Form 1", idNum);
        if (!pin.empty()) c.Execute(changeRow("Own_PHICMemberNumber", WithoutDashes(pin)));
        c.Execute(changeRow("Used_PHICMemberNumber", WithoutDashes(member)));
        // Refused when another workstation saved the form, its member or its claim since this window read
        // them; each counts up, so an entry window open on the claim is refused in turn.
        stamps_.Saved(c, db::StampedRecord::Form1(idNum));
        stamps_.Saved(c, db::StampedRecord::Member(member));
        stamps_.Saved(c, db::StampedRecord::Claim(idNum));
        otherHospitalStamps_.Saved(c, db::StampedRecord::OtherHospitals(member));
        tx.Commit();
    } catch (const std::exception& e) {
        // Nothing of this save was kept: the window keeps everything typed, to be corrected and saved again.
        ui::SetMousePointer(ui::vbDefault);
        const bool elsewhere = dynamic_cast<const db::ChangedElsewhere*>(&e) != nullptr;
        ui::MsgBox(elsewhere ? std::string(e.what()) : std::string("ERROR : ") + e.what(),
                   elsewhere ? ui::vbExclamation : ui::vbCritical, elsewhere ? "Medicare" : "");
        return false;
    }
    OtherHospitalStored();
    savedState_ = WindowState();
    return true;
}

// The rows just stored carry their keys, and count as loaded: a delete finds them, the next save replaces
// them, and a change of member does not take them for unsaved rows.
void frmForm1Entry::OtherHospitalStored() {
    const std::string member = rt::Trim(txtMemNumber.Text());
    for (const auto& [row, order] : pendingOrders_)
        if (row < geList.Rows()) geList.TextMatrix(row, kOtherHospitalOrder, std::to_string(order));
    pendingOrders_.clear();
    rowAsLoaded_.resize(static_cast<std::size_t>(geList.Rows()), std::nullopt);
    for (int i = 1; i < geList.Rows(); ++i) {
        if (rt::Trim(geList.TextMatrix(i, 2)).empty()) continue;
        geList.TextMatrix(i, kOtherHospitalMember, member);
        // What the row holds now, trimmed as it was sent.
        std::vector<std::string> cells;
        for (int c = 1; c <= 9; ++c) {
            geList.TextMatrix(i, c, rt::Trim(geList.TextMatrix(i, c)));
            cells.push_back(geList.TextMatrix(i, c));
        }
        rowAsLoaded_[static_cast<std::size_t>(i)] = cells;
    }
    gridMember_ = txtMemNumber.Text();
}

} // namespace entry
