// The entry window's save: its entry checks, the copy of the window into the claim object, the savers of
// the confinement record, the consent, the footer remark and the transmittal category, and the statements
// that write what the claim object does not carry. Everything the save writes goes in one transaction, so
// a refused statement leaves the claim exactly as it was before the Save button was pressed.
#include <exception>
#include <string>

#include "app/ClaimStamp.h"
#include "app/Components.h"
#include "app/Queries.h"
#include "app/Shared.h"
#include "app/Version.h"
#include "app/frmTransaction_UserValidation.h"
#include "entry/acr/frmEntryACR.h"
#include "lookup/frmDoctorServices.h"
#include "platform/db/Connection.h"
#include "platform/db/Quote.h"
#include "platform/runtime/Convert.h"
#include "platform/runtime/Format.h"
#include "platform/runtime/Text.h"
#include "platform/suite/ClaimObject.h"
#include "platform/suite/Components.h"

namespace entry {

namespace {

bool Ticked(const ui::CheckBox& box) {
    return box.Value() == ui::vbChecked;
}
const char* Flag(bool on) {
    return on ? "1" : "0";
}

// "1" / "0" / "2" as a check box's value is sent bare.
std::string BoxValue(const ui::CheckBox& box) {
    return std::to_string(box.Value());
}

std::string WithoutDashes(const std::string& text) {
    return rt::Replace(text, "-", "");
}

// The date and time of two pickers as one value: the first one's date, the second one's time of day.
rt::DateTime DateWithTime(rt::DateTime date, rt::DateTime time) {
    return rt::CDate(rt::Format(date, "mm/dd/yyyy") + " " + rt::Format(time, "hh:mm:ss"));
}

// The date a doctor row carries in its "Date Performed" column; `none` when the cell is empty.
rt::DateTime RowDate(const std::string& cell, rt::DateTime none) {
    return cell.empty() ? none : rt::CDate(cell);
}

bool StartsWithDigit(const std::string& text) {
    return !text.empty() && text[0] >= '0' && text[0] <= '9';
}

} // namespace

// ---- Wiring -------------------------------------------------------------------------------------------

void frmEntryACR::WireSave() {
    cmdSave.Click = [this] { cmdSave_Click(); };
    txtDays.Change = [this] { txtDays_Change(); };
    txtDays.KeyPress = [this](int& k) { txtDays_KeyPress(k); };
    txtMemNumber.Validate = [this](bool& cancel) { txtMemNumber_Validate(cancel); };
    cmdServicesEntry.Click = [this] { cmdServicesEntry_Click(); };
}

// ---- The Save button ----------------------------------------------------------------------------------

void frmEntryACR::cmdSave_Click() {
    app::SharedState& s = app::Shared();

    if (optDisposition(5).Value() &&
        (txtReferringHCI.Text().empty() || txtReferringHCIAddress.Text().empty() ||
         txtReferralReason.Text().empty())) {
        ui::MsgBox("Referred HCI Informations are required!", ui::vbOKOnly);
        return;
    }
    if ((optTBDots(0).Value() || optTBDots(1).Value()) && txtNTPCardNo.Text().empty()) {
        ui::MsgBox("NTP Card No. is required!", ui::vbOKOnly);
        return;
    }
    if (!EmployerComplete()) return;
    if (!AmountsAreValid()) return;

    // The validation and the denial question are asked before the days check; their answers count only
    // after it.
    bool validated = true;
    if (s.isAllowUserVerification) {
        auto& validation = ui::Forms::Get<app::frmTransaction_UserValidation>();
        validation.Remarks = "Save CF2";
        validation.Show(ui::vbModal);
        validated = s.UserValidated;
    }
    bool confirmed = true;
    if (Ticked(chkDenied))
        confirmed = ui::MsgBox("Warning! Patient is tag as DENIED do you wish to continue? If YES phic "
                               "computation will be reset",
                               ui::vbYesNo | ui::vbQuestion, "Message") == ui::vbYes;
    if (txtDays.Text().empty()) {
        ui::MsgBox("Unable to proceed no confinement days..", ui::vbInformation, "Message");
        return;
    }
    if (!validated || !confirmed) return;

    if (!DischargeAfterAdmission() || !DoctorDatesValid()) return;
    ValidateConfinementDays();
    if (!IsEntryValid) {
        ui::MsgBox("Unable to save. Please check " + InvalidEntryName + "!", ui::vbInformation, "MESSAGE");
        return;
    }
    ConfirmDefaultDischarge();

    try {
        WriteClaim();
        ReportFooterFailure();
    } catch (const std::exception& e) {
        footerFailure_.clear();
        // Nothing of this save was kept (the transaction rolled back): the clerk sees why and keeps
        // everything typed, to correct it and save again.
        lblStatus.Caption("");
        ui::SetMousePointer(ui::vbDefault);
        ui::MsgBox(std::string("ERROR : ") + e.what(), ui::vbCritical);
        return;
    }

    ui::SetMousePointer(ui::vbDefault);
    CloseWithoutAsking = true;
    Unload();
}

void frmEntryACR::WriteClaim() {
    app::SharedState& s = app::Shared();
    ui::SetMousePointer(ui::vbHourglass);
    lblStatus.Caption("Saving Entries...");

    const std::string rightEar =
        HearingCode(chkNHSTRightEarP.Value(), chkNHSTRightEarR.Value(), chkNHSTRightEarNP.Value());
    const std::string leftEar =
        HearingCode(chkNHSTLeftEarP.Value(), chkNHSTLeftEarR.Value(), chkNHSTLeftEarNP.Value());

    db::Transaction transaction(app::Connection());
    LoadSaveInfo();
    s.ClassMedicareObject->Save();
    SaveDiagnosis();
    SavePhysician();
    SaveCardiologist();
    SaveConfinementInfo();
    SaveConsentInfo();
    s.DeathDateTime = rt::Format(dptDateDeath.Value(), "mm/dd/yyyy") + " " +
                      rt::Format(dptTimeDeath.Value(), "hh:mm AM/PM");
    lblStatus.Caption("");
    SaveFooterRemarks(rt::Trim(IdNum()), rt::Trim(txtFooter.Text()));
    RunSaveStatements(rightEar, leftEar);
    app::ClaimSaved(IdNum());
    transaction.Commit();
}

std::string frmEntryACR::HearingCode(int pass, int refer, int notPerformed) {
    std::string code;
    if (pass == ui::vbChecked) code += "P";
    if (refer == ui::vbChecked) code += "R";
    if (notPerformed == ui::vbChecked) code += "X";
    return code;
}

// The writes after the claim object and the savers, in the order the claim's other readers expect them.
void frmEntryACR::RunSaveStatements(const std::string& rightEar, const std::string& leftEar) {
    app::SharedState& s = app::Shared();
    db::Connection& c = app::Connection();
    const std::string idRaw = db::Quote(IdNum()); // sent untrimmed by a few statements
    const std::string id = db::Quote(rt::Trim(IdNum()));
    const std::string hosp = db::Quote(rt::Trim(txtPatInfo(1).Text()));
    const std::string memberNumber = rt::Trim(txtMemNumber.Text());
    const std::string member = db::Quote(memberNumber);
    const std::string memberNoDashes = db::Quote(WithoutDashes(memberNumber));
    const std::string emp = db::Quote(app::EmployeeCode());
    const std::string where = " where IDNum = " + id;

    if (s.ClientName == "PWB")
        c.Execute("Medicare..sp_Medic_UpdateQualityObjective " + idRaw + "," +
                  db::Quote(app::GetUserName(app::EmployeeCode())) + ", '3', " + member + "," + emp);
    if (s.isAllowCashMeds)
        c.Execute(std::string("Update Medicare..tbMedPatient set isCashMeds = ") + Flag(Ticked(chkCashMeds)) +
                  " where IDNum = " + idRaw);
    // The member's sex only as the clerk or the member record chose it: with neither option selected the
    // record keeps what it holds.
    if (optPat(0).Value() || optPat(1).Value())
        c.Execute("Medicare..Medic_UpdateMemberSex  " + member + ",'" + (optPat(0).Value() ? "M" : "F") +
                  "'");
    c.Execute("Update Patient_Data..tbmaster set Own_PHICMemberNumber = " +
              db::Quote(WithoutDashes(rt::Trim(txtPatInfo(10).Text()))) + " where hospnum = " + hosp);

    const std::string admission = rt::Trim(txtPatInfo(0).Text());
    c.Execute(std::string(rt::IsNumeric(admission)
                              ? "Update Patient_Data..tbpatient set Used_PHICMemberNumber = "
                              : "Update Patient_Data..tboutpatient set Used_PHICMemberNumber = ") +
              memberNoDashes + " where IDNum = " + db::Quote(admission));

    c.Execute(
        "Update Medicare..tbMedPatient set IllnessCode = " + db::Quote(rt::Trim(txtIllnessCode.Text())) +
        ", RVS = " + db::Quote(rt::Trim(txtRVS.Text())) + " where IDNum = " + idRaw);
    c.Execute("Update Medicare..tbMedPatient set FirstICDRVS = " + db::Quote(rt::Trim(txtICDFirst.Text())) +
              ", SecondICDRVS = " + db::Quote(rt::Trim(txtICDSecond.Text())) + " where IDNum = " + idRaw);
    const std::string addOns = "FirstICDRVSAddOn = " + db::Quote(rt::Trim(txtICDFirstAdd.Text())) +
                               ", SecondICDRVSAddOn = " + db::Quote(rt::Trim(txtICDSeconAdd.Text()));
    c.Execute("Update Medicare..tbMedActual set " + addOns + where);
    c.Execute("Update Medicare..tbMedPatient set " + addOns + where);
    c.Execute("Update Medicare..tbMedForm1 set MemberNumber = " + member + "  where idnum = " + id);

    c.Execute("Update Medicare..tbMedPatient set TagRefiled = " + BoxValue(chkrefile) +
              " where IDNum = " + id);
    c.Execute("Update Medicare..tbMedPatient set istagrth = " + BoxValue(chkRTH) + " where IDNum = " + id);
    c.Execute("Update Medicare..tbMedPatient set RTHRemarks = " + db::Quote(rt::Trim(txtRTHRemarks.Text())) +
              where);
    c.Execute("Update Medicare..tbMedPatient set RTHDate = '" +
              (Ticked(chkRTH) ? rt::Format(dptRTH.Value(), "mm/dd/yyyy") : std::string("01/01/1900")) + "'" +
              where);
    const bool denied = Ticked(chkDenied);
    c.Execute(std::string("Update Medicare..tbMedpatient set PaymentDenied  = '") + Flag(denied) +
              "',ReasonDenied = " + db::Quote(rt::Trim(txtReasonForDenial.Text())) + ",DateDenied = '" +
              (denied ? rt::Format(dptDenied.Value(), "mm/dd/yyyy") : std::string("01/01/1900")) + "'" +
              where);
    if (denied) c.Execute("Medicare..Medic_ReSlashing " + id + "," + emp);

    // A date of death only for a patient who died: the frame shows for the disposition Expired or a
    // death certificate on file, as on the printed form; for a living patient it holds only a default.
    if ((s.ClientName == "VUQ" || s.ClientName == "QTRV") && frmDeathInfo.Visible())
        c.Execute("Medicare..Medic_Save_DeathInfo " + hosp + "," + db::Quote(s.DeathDateTime));
    if (rt::Right(IdNum(), 1) == "D") {
        c.Execute("Update Medicare..tbMedPatient set WaiverRamarks = " +
                  db::Quote(rt::Trim(txtMember(9).Text())) + where);
        c.Execute("Update Medicare..tbMedPatient set WaiverORnumber = " +
                  db::Quote(rt::Trim(txtWaiverORNumber.Text())) + where);
        c.Execute("Update Medicare..tbMedPatient set WaiverORAmount = " +
                  db::Quote(rt::Trim(txtWaiverORAmount.Text())) + where);
    }
    if (s.IsAllowEditPatientDays)
        c.Execute("Update Medicare..tbMedPatient set PatientDays = " + db::Quote(rt::Trim(txtDays.Text())) +
                  where);
    if (Ticked(chkHemoDiagnosis))
        c.Execute("Medicare..Medic_SaveHemoDiagnosis " + hosp + "," + db::Quote(rt::Trim(txtAdmDx.Text())));
    if (s.ClientName == "YQB") UpdateTransmittalCategory(IdNum());

    c.Execute("Update Medicare..tbMedConfinementInfo  set NewbornHearingScreeningRegistryCardNo = " +
              db::Quote(rt::Trim(txtNHSRegCardNo.Text())) + ",  NewbornHearingScreeningTestRightEar = '" +
              rightEar + "',  NewbornHearingScreeningTestLeftEar = '" + leftEar + "'  where IDNum = " + id);

    // The audit rows: written on every save, changed or not.
    c.Execute("Insert Into Medicare..tbMedLogs  (UserID,Remarks,LoginPeriod, idnum)  Values (" + emp +
              ",  'Data Entry/CF2: Save ' + " + id + " + ' Data', getDate(), " + id + ")");
    const std::string infoUpdate = "INSERT INTO Patient_Data..tbAdmPatientInfoUpdate  (Hospnum, IDNum, "
                                   "TransDate , UserID, Remarks, Module, "
                                   "Version)  Values(" +
                                   hosp + ", " + id + ", GETDATE(), " + emp + " , ";
    const std::string version = db::Quote(app::ProgramVersion());
    c.Execute(infoUpdate + "'Update Own_PHICMemberNumber: ' + " +
              db::Quote(WithoutDashes(txtPatInfo(10).Text())) + ", 'PhilHealth', " + version + " )");
    c.Execute(infoUpdate + "'Update Used_PHICMemberNumber: ' + " + memberNoDashes + ", 'PhilHealth', " +
              version + " )");
    const std::string logHead =
        "Insert Into Medicare..tbMedLogs  (UserID,Remarks,LoginPeriod, Idnum)  Values (" + emp +
        ",  'Data Entry: Updated ' + " + id + " + ";
    c.Execute(logHead + "'Update AdmDiagnosis: ' + " + db::Quote(rt::Trim(txtAdmDx.Text())) +
              " , getDate(), " + id + ")");
    c.Execute(logHead + "'Update AdmPHICType: ' + " + db::Quote(rt::Trim(txtMedDescription.Text())) +
              " + ', Update PHICType: ' + " + db::Quote(rt::Trim(cmbType.Text())) + " , getDate(), " + id +
              ")");
}

// The employer record is kept by its number: a name or an address typed without one would be dropped by
// the save without a word, so the clerk is asked for the number first.
bool frmEntryACR::EmployerComplete() {
    const bool employerTyped =
        !rt::Trim(txtMember(5).Text()).empty() || !rt::Trim(txtMember(6).Text()).empty();
    if (!employerTyped || !rt::Trim(txtEmplrNumber.Text()).empty()) return true;
    ui::MsgBox("Employer No. is required for the employer entered!", ui::vbOKOnly);
    return false;
}

bool frmEntryACR::DischargeAfterAdmission() {
    if (dtpDcr.Value().DatePart() >= dtpAdm.Value().DatePart()) return true;
    ui::MsgBox("Date Discharged (" + rt::Format(dtpDcr.Value(), "mm/dd/yyyy") +
                   ") is before Date Admitted (" + rt::Format(dtpAdm.Value(), "mm/dd/yyyy") + ").",
               ui::vbInformation, "MESSAGE");
    return false;
}

bool frmEntryACR::DoctorDatesValid() {
    // The rows whose date the save reads: physicians 1 and 2, the surgeons, the anesthesiologists. A text
    // that is no date would otherwise stop the save halfway with a bare "Type mismatch".
    for (int row : {1, 5, 2, 6, 10, 14, 4, 8, 12, 16}) {
        if (row >= geDoctors.Rows()) continue;
        const std::string text = rt::Trim(geDoctors.TextMatrix(row, 7));
        if (text.empty()) continue;
        try {
            rt::CDate(text);
            continue;
        } catch (const std::exception&) {
        }
        ui::MsgBox("Date Performed of " + rt::Trim(geDoctors.TextMatrix(row, 0)) + " is not a date: " + text,
                   ui::vbInformation, "MESSAGE");
        return false;
    }
    return true;
}

void frmEntryACR::ConfirmDefaultDischarge() {
    if (!DischargeByDefault() || dischargeAsked_) return;
    dischargeAsked_ = true;
    dischargeConfirmed_ =
        ui::MsgBox("The patient has no discharge date yet. Save " + rt::Format(dtpDcr.Value(), "mm/dd/yyyy") +
                       " as the date discharged?",
                   ui::vbYesNo | ui::vbQuestion, "Medicare") == ui::vbYes;
}

// ---- The confinement-days box -------------------------------------------------------------------------

void frmEntryACR::ValidateConfinementDays() {
    IsEntryValid = true;
    txtDays_Change();
}

namespace {

// Confinement days are whole days: digits only, after the surrounding blanks.
bool WholeDays(const std::string& text) {
    const std::string t = rt::Trim(text);
    return !t.empty() && t.find_first_not_of("0123456789") == std::string::npos;
}

} // namespace

void frmEntryACR::txtDays_Change() {
    // Blank, or not a whole number of days ("." or "2.5" would fail the save or be stored cut short).
    const std::string days = rt::RTrim(txtDays.Text());
    if (days.empty() || !WholeDays(days)) {
        Frame3.ForeColor(ui::vbRed);
        lblPatInfo(14).ForeColor(ui::vbRed);
        IsEntryValid = false;
        InvalidEntryName = "(Confinement Days)";
    } else {
        Frame3.ForeColor(ui::vbBlack);
        lblPatInfo(14).ForeColor(ui::vbBlack);
    }
}

void frmEntryACR::txtDays_KeyPress(int& KeyAscii) {
    if (KeyAscii == ui::vbKeyReturn) {
        SendKeys("{TAB}");
        return;
    }
    // Whole days only: no decimal point.
    if ((KeyAscii >= '0' && KeyAscii <= '9') || KeyAscii == 8 || KeyAscii == 127) return;
    KeyAscii = 0;
}

void frmEntryACR::txtMemNumber_Validate(bool& Cancel) {
    // Leaving the box (a tab change, a click elsewhere) looks the member up only when the number itself
    // changed: the same number would bring the stored record back over what the clerk typed since.
    if (rt::Trim(txtMemNumber.Text()) == memberLookedUp_) return;
    int enter = ui::vbKeyReturn;
    txtMemNumber_KeyPress(enter);
}

void frmEntryACR::cmdServicesEntry_Click() {
    auto& services = ui::Forms::Get<lookup::frmDoctorServices>();
    services.IdNum = txtPatInfo(0).Text();
    services.GrdDoctors = &geDoctors;
    services.Show(ui::vbModal);
}

// ---- The window into the claim object -----------------------------------------------------------------

void frmEntryACR::LoadSaveInfo() {
    app::SharedState& s = app::Shared();
    suite::ClaimObject& claim = app::ClaimObject();

    claim.IDNumber = txtPatInfo(0).Text();
    claim.HospitalNumber = txtPatInfo(1).Text();
    claim.LastName = txtPatInfo(2).Text();
    claim.FirstName = txtPatInfo(8).Text();
    claim.MiddleName = txtPatInfo(9).Text();
    claim.Member.MemberNumber = txtMemNumber.Text();

    // Today's date that only stands in for a discharge not yet made is not stored unless confirmed.
    const bool unconfirmed = DischargeByDefault() && !dischargeConfirmed_;
    dtpAdm.Value(DateWithTime(dtpAdm.Value(), dpAdmTime.Value()));
    if (s.ClientName == "ZALF") dtpDcr.Value(DateWithTime(dtpDcr.Value(), dpDcrTime.Value()));

    if (rt::IsNumeric(claim.IDNumber)) {
        claim.DischargeDate = unconfirmed ? std::string() : rt::GeneralDate(dtpDcr.Value());
        claim.AdmissionDate = dtpAdm.Value();
    } else {
        claim.AdmissionDate = DateWithTime(dtpAdm.Value(), dpAdmTime.Value());
        claim.DischargeDate =
            rt::Format(dtpDcr.Value(), "mm/dd/yyyy") + " " + rt::Format(dpDcrTime.Value(), "hh:mm:ss");
    }

    claim.Relationship = GetRelationship();
    claim.Condition = GetCondition();
    claim.CaseType = GetCase();
    claim.PTB = GetPTB();
    claim.Sex = GetSex();
    const std::string age = txtPatInfo(7).Text();
    claim.Age = (age.find('D') != std::string::npos || age.find('M') != std::string::npos) ? "0" : age;
    claim.UserStamp.User.UserID = app::EmployeeCode();
    claim.Street = txtPatInfo(3).Text();
    claim.Barangay = txtPatInfo(4).Text();
    claim.ZipCode = txtPatInfo(5).Text();
    claim.History.AdmittingDiagnosis = rt::Trim(txtAdmDx.Text());

    suite::ClaimMember& member = claim.Member;
    member.MemberType = std::to_string(cmbType.ListIndex() + 1);
    member.LastName = txtMember(0).Text();
    member.FirstName = txtMember(7).Text();
    member.MiddleName = txtMember(8).Text();
    member.Street = txtMember(1).Text();
    member.Barangay = txtMember(2).Text();
    member.ZipCode = txtMember(3).Text();
    member.Employer.Number = txtEmplrNumber.Text();
    member.BirthDate = dtpBday.Value();
    member.Employer.Name = txtMember(5).Text();
    member.Employer.Address = txtMember(6).Text();

    suite::ClaimDiagnoses& diagnoses = claim.History.Diagnoses;
    for (int r = 1; r < geDx.Rows(); ++r) {
        const std::string& text = geDx.TextMatrix(r, 1);
        const std::string& code = geDx.TextMatrix(r, 2);
        if (diagnoses.Count() < r) {
            diagnoses.Add(r, text, "").ICDCode = code;
        } else {
            diagnoses.Item(r).DiagnosisText = text;
            diagnoses.Item(r).ICDCode = code;
        }
    }

    auto amount = [this](int row, int col) {
        return rt::CCur(rt::AmountOrZero(geCharges.TextMatrix(row, col)));
    };
    suite::ClaimCharges& ch = claim.Amounts.Charges;
    ch.HospitalClaimRoomBoard = amount(1, 2);
    ch.HospitalClaimDrug = amount(2, 2);
    ch.HospitalClaimOthers = amount(3, 2);
    ch.HospitalClaimOR = amount(4, 2);
    ch.HospitalClaimOutside = amount(5, 2);
    ch.PatientClaimRoomBoard = amount(1, 3);
    ch.PatientClaimDrug = amount(2, 3);
    ch.PatientClaimOthers = amount(3, 3);
    ch.PatientClaimOR = amount(4, 3);
    ch.PatientClaimOutside = amount(5, 3);
    ch.ActualRoomBoard = amount(1, 1);
    ch.ActualDrug = amount(2, 1);
    ch.ActualOthers = amount(3, 1);
    ch.ActualOR = amount(4, 1);
    ch.ActualOutside = amount(5, 1);

    suite::DoctorRecord& doctor = app::DoctorObject();
    // One date stands for "no date" in every role: the empty date, which the grid shows as an empty cell.
    const rt::DateTime emptyDate = rt::DateTime::EmptyDate();
    auto cell = [this](int row, int col) -> const std::string& { return geDoctors.TextMatrix(row, col); };
    auto fee = [&](int row, int col) { return rt::AmountOrZero(cell(row, col)); };

    const int physicianRows[] = {1, 5};
    for (int k = 1; k <= 2; ++k) {
        const int row = physicianRows[k - 1];
        doctor.LoadDoctor(rt::Trim(cell(row, 1)));
        auto& list = claim.Doctors.Physicians;
        if (list.Count() < k) {
            list.Add(k, doctor.DoctorName, cell(row, 1), cell(row, 6), RowDate(cell(row, 7), emptyDate),
                     rt::CCur(fee(row, 3)), rt::CCur(fee(row, 4)), rt::CCur(fee(row, 5)), doctor.DoctorTIN,
                     doctor.AccreditationNo, "");
        } else {
            suite::ClaimDoctor& item = list.Item(k);
            item.DoctorName = doctor.DoctorName;
            item.DoctorCode = cell(row, 1);
            item.ServicePerformed = cell(row, 6);
            if (cell(row, 7).empty())
                item.DatePerformed = emptyDate;
            else if (StartsWithDigit(cell(row, 7)))
                item.DatePerformed = rt::CDate(cell(row, 7));
            item.ActualPF = rt::CCur(fee(row, 3));
            item.MedicarePF = rt::CCur(fee(row, 4));
            item.PatientPF = rt::CCur(fee(row, 5));
            item.DoctorTIN = doctor.DoctorTIN;
            item.AccreditationNo = doctor.AccreditationNo;
        }
    }

    auto specialists = [&](suite::ClaimSpecialists& list, const int(&rows)[4]) {
        for (int k = 1; k <= 4; ++k) {
            const int row = rows[k - 1];
            doctor.LoadDoctor(rt::Trim(cell(row, 1)));
            if (list.Count() < k) {
                list.Add(k, cell(row, 1), doctor.DoctorName, cell(row, 6), RowDate(cell(row, 7), emptyDate),
                         fee(row, 3), fee(row, 4), fee(row, 5), doctor.DoctorTIN, doctor.AccreditationNo, "");
                continue;
            }
            suite::ClaimDoctor& item = list.Item(k);
            item.DoctorName = doctor.DoctorName;
            item.DoctorCode = cell(row, 1);
            item.ServicePerformed = cell(row, 6);
            item.DatePerformed = RowDate(cell(row, 7), emptyDate);
            item.ActualPF = rt::CCur(fee(row, 3));
            item.MedicarePF = rt::CCur(fee(row, 4));
            item.PatientPF = rt::CCur(fee(row, 5));
            item.DoctorTIN = doctor.DoctorTIN;
            item.AccreditationNo = doctor.AccreditationNo;
        }
    };
    specialists(claim.Doctors.Surgeons, {2, 6, 10, 14});
    specialists(claim.Doctors.Anesthesiologists, {4, 8, 12, 16});

    app::Connection().Execute("Update Medicare..tbMedActual set CaseType = " + db::Quote(GetCase()) +
                              " Where IdNum = " + db::Quote(IdNum()));
}

// ---- The confinement record and the outside purchases -------------------------------------------------

void frmEntryACR::SaveConfinementInfo() {
    auto payers = [](const ui::ControlArray<ui::CheckBox>& boxes) {
        return std::string(Ticked(boxes(0)) ? "M" : "A") + (Ticked(boxes(1)) ? "H" : "B") +
               (Ticked(boxes(2)) ? "O" : "C");
    };
    const std::string paidBy = payers(optPaidBy);
    const std::string docPaidBy = payers(optDocPaidBy);

    if (txtTotalDrugs.Text().empty()) txtTotalDrugs.Text("0");
    if (txtTotalLab.Text().empty()) txtTotalLab.Text("0");
    const double drugs = rt::AmountOrZero(txtTotalDrugs.Text());
    const double lab = rt::AmountOrZero(txtTotalLab.Text());

    const char* disposition = "T";
    static const char* const kDisposition[] = {"I", "R", "H", "A", "E"};
    for (int i = 0; i < 5; ++i)
        if (optDisposition(i).Value()) {
            disposition = kDisposition[i];
            break;
        }
    const std::string tbDots = optTBDots(0).Value() ? "I" : optTBDots(1).Value() ? "M" : "";
    const std::string newbornPackage = std::string(Ticked(chkNewbornCP(0)) ? "E" : "A") +
                                       (Ticked(chkNewbornCP(1)) ? "N" : "B") +
                                       (Ticked(chkNewbornCP(2)) ? "H" : "C");

    // Every argument between quotes, as text; texts as they stand in their boxes.
    std::string args;
    auto arg = [&args](const std::string& value) {
        if (!args.empty()) args += ", ";
        args += db::Quote(value);
    };
    auto date = [](const ui::DatePicker& picker) { return rt::UsDate(picker.Value()); };

    const std::string admission = txtPatInfo(0).Text();
    arg(admission);
    arg(Flag(optReferred(0).Value()));
    arg(txtReferringHCI.Text());
    arg(txtReferringHCIAddress.Text());
    arg(txtReferralReason.Text());
    arg(disposition);
    arg(optAccomodation(0).Value() ? "P" : "N");
    for (int i = 0; i <= 7; ++i)
        arg(Flag(Ticked(chkProcedure(i))));
    for (int i = 0; i <= 7; ++i)
        arg(txtProcedures(i).Text());
    arg(txtZBenefit.Text());
    for (int i = 0; i <= 4; ++i)
        arg(date(dpABPackage(i)));
    for (int i = 0; i <= 3; ++i)
        arg(date(dpMCPPackage(i)));
    for (int i = 0; i <= 8; ++i)
        arg(Flag(Ticked(chkEssentialNBCare(i))));
    arg(tbDots);
    arg(newbornPackage);
    arg(txtLaboratoryNumber.Text());
    arg(date(dpLMP));
    arg(txtCataract(0).Text());
    arg(txtCataract(1).Text());
    arg(date(dtpCataractExpiryDate(0)));
    arg(txtCataract(2).Text());
    arg(date(dtpCataractExpiryDate(1)));
    arg(txtFilterCardNo.Text());
    arg(txtProcedures(8).Text());
    arg(Flag(Ticked(chkProcedure(8))));
    arg(txtReferredIHCPAccreCode.Text());
    arg(txtNTPCardNo.Text());
    arg(txtReferredHCIName.Text());

    db::Connection& c = app::Connection();
    const std::string id = db::Quote(admission);
    c.Execute("Medicare..Medic_SaveConfinementInfo " + args + " ");
    c.Execute("Update Medicare..tbMedActual set PaidBy = '" + paidBy + "', DocPaidBy = '" + docPaidBy +
              "', DrugsOutside = '" + rt::PlainNumber(drugs) + "', LabOutside = '" + rt::PlainNumber(lab) +
              "'" + " where idnum = " + id);
    c.Execute(std::string("Update Medicare..tbMedConfinementInfo set isNewBornCareHearingTest = '") +
              Flag(Ticked(chkNewBornHearingTest)) + "' where idnum = " + id);
    c.Execute("Update Medicare..tbMedConfinementInfo set MCP = " + db::Quote(rt::Trim(txtMCP.Text())) +
              " where idnum = " + id);
}

// ---- Consent to access the patient's record -----------------------------------------------------------

void frmEntryACR::SaveConsentInfo() {
    try {
        std::string relationship;
        static const char* const kRelationship[] = {"S", "C", "P", "I", "O"};
        for (int i = 0; i < 5; ++i)
            if (optRepresentativeRel(i).Value()) relationship = kRelationship[i];
        std::string reason;
        if (optResonForSigning(0).Value()) reason = "I";
        if (optResonForSigning(1).Value()) reason = "O";
        std::string thumbmark;
        if (optThumbMark(0).Value()) thumbmark = "P";
        if (optThumbMark(1).Value()) thumbmark = "R";

        app::Connection().Execute(
            "UPDATE Medicare..tbMedPatient SET AprDateSigned = '" + rt::UsDate(dtpConsentDateSigned.Value()) +
            "', AprRelCode = '" + relationship +
            "', AprRelDesc = " + db::Quote(txtRelationshipDescription.Text()) + ", AprReasonCode = '" +
            reason + "', AprReasonDesc = " + db::Quote(txtReasonforSigning.Text()) +
            ", AprThumbmarkedBy = '" + thumbmark + "' WHERE IdNum = " + db::Quote(IdNum()));
    } catch (const std::exception& e) {
        ui::MsgBox(e.what(), ui::vbCritical);
    }
}

// ---- Footer remark ------------------------------------------------------------------------------------

std::string frmEntryACR::GetFooterRemarks(const std::string& idNum) {
    db::Recordset rs =
        app::Connection().Open("Medicare..Medic_SearchFooterRemarks " + db::Quote(rt::Trim(idNum)));
    if (rs.RecordCount() > 0) return rs.Fields("FooterRemarks").Text();
    return "";
}

void frmEntryACR::SaveFooterRemarks(const std::string& idNum, const std::string& remark) {
    try {
        app::Connection().Execute("Medicare..Medic_SaveFooterRemarks " + db::Quote(rt::Trim(idNum)) + ", " +
                                  db::Quote(rt::Trim(remark)));
    } catch (const std::exception& e) {
        footerFailure_ = std::string("Error occured while saving Footer remarks. ") + e.what();
        if (!app::Connection().InTransaction()) ReportFooterFailure();
    }
}

void frmEntryACR::ReportFooterFailure() {
    if (footerFailure_.empty()) return;
    const std::string text = std::move(footerFailure_);
    footerFailure_.clear();
    ui::MsgBox(text, ui::vbCritical, "Error");
}

// ---- Transmittal category -----------------------------------------------------------------------------

void frmEntryACR::UpdateTransmittalCategory(const std::string& idNum) {
    std::string code;
    if (optOptions(0).Value()) {
        code = "E";
    } else if (optOptions(1).Value()) {
        code = "P";
    } else {
        const std::string type = rt::Trim(cmbType.Text());
        if (type == "SSS")
            code = "S";
        else if (type == "GSIS")
            code = "I";
    }
    app::Connection().Execute("Update Medicare..tbMedPatient Set TransMemberType = '" + code +
                              "' Where Idnum = " + db::Quote(idNum));
}

} // namespace entry
