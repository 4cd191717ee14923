// Loading a claim into "Medicare Data Entry": the saved claim through the claim object (in-patient and
// out-patient), or, when none is saved yet, the admission or out-patient registration through the
// patient component, with what the claims side already holds for the number (computation, relationship,
// RVS code, recorded doctors, the member found by the patient's SSS/GSIS number).
#include <algorithm>
#include <set>
#include <string>

#include "app/ClaimStamp.h"
#include "app/Components.h"
#include "app/HospitalProfile.h"
#include "app/Queries.h"
#include "app/Shared.h"
#include "claims/AdmissionNumber.h"
#include "entry/acr/frmEntryACR.h"
#include "entry/common/MemberPanel.h"
#include "platform/db/Quote.h"
#include "platform/runtime/Convert.h"
#include "platform/runtime/Format.h"
#include "platform/runtime/Text.h"
#include "platform/suite/Components.h"

namespace entry {

namespace {

// The shared components the loader reads, connected on the signed-in user's connection when start-up
// has not connected them yet (a window opened on its own, as the tests do).
using app::ClaimObject;
using app::PatientObject;

// A picker shows what a date or time text says; a text that is no date, or one before the earliest date
// the picker takes, leaves it as it was.
void SetPicker(ui::DatePicker& picker, const std::string& text) {
    auto d = rt::DateTime::ParseText(text);
    if (d && *d >= picker.MinDate()) picker.Value(*d);
}

double FirstAmount(const std::string& sql, const char* column) {
    auto rs = app::Connection().Open(sql);
    if (rs.IsEOF() || rs.Fields(column).IsNull()) return 0;
    return rs.Fields(column).ToDouble();
}

} // namespace

// ---- Services of the loader --------------------------------------------------------------------------

int frmEntryACR::LoadPatientDays(const std::string& idNum) {
    return app::GetPatientDays(idNum);
}

double frmEntryACR::GetActualRoomBoard(const std::string& idNum) {
    return FirstAmount(
        "Select ISNULL(ActualRoomBoard,0)ActualRoomBoard from MEDICARE..tbMedClaim where idnum = " +
            db::Quote(rt::Trim(idNum)),
        "ActualRoomBoard");
}
double frmEntryACR::GetActualDrug(const std::string& idNum) {
    return FirstAmount("Select ISNULL(ActualDrug,0)ActualDrug from MEDICARE..tbMedClaim where idnum = " +
                           db::Quote(rt::Trim(idNum)),
                       "ActualDrug");
}
double frmEntryACR::GetActualOthers(const std::string& idNum) {
    return FirstAmount("Select ISNULL(ActualOthers,0)ActualOthers from MEDICARE..tbMedClaim where idnum = " +
                           db::Quote(rt::Trim(idNum)),
                       "ActualOthers");
}
double frmEntryACR::GetActualOR(const std::string& idNum) {
    return FirstAmount("Select ISNULL(ActualOR,0)ActualOR from MEDICARE..tbMedClaim where idnum = " +
                           db::Quote(rt::Trim(idNum)),
                       "ActualOR");
}

std::string frmEntryACR::GetWaiverORNumber() {
    const std::string id = db::Quote(rt::Trim(IdNum()));
    auto rs = app::Connection().Open("select Medicare.dbo.fn_GetORnumberCoalesce (" + id +
                                     ") as WaierORnumber from Medicare..tbMedPatient where Idnum = " + id);
    if (rs.IsEOF()) return "";
    return rs.Fields("WaierORnumber").Text();
}

void frmEntryACR::ShowConfinementDays() {
    if (app::Shared().IsAllowEditPatientDays) {
        const int days = LoadPatientDays(IdNum());
        if (days > 0) {
            txtDays.Text(std::to_string(days));
            return;
        }
    }
    txtDays.Text(std::to_string(rt::DateDiffDays(dtpAdm.Value(), dtpDcr.Value())));
}

// ---- The frame: choice of path ------------------------------------------------------------------------

void frmEntryACR::LoadInfo(const std::string& idNum) {

    // The total row reads "Benefit Package" at the hospitals that claim a package, unless none is chosen.
    const bool packageHospital = app::profile::ClaimsBenefitPackages();
    geCharges.TextMatrix(6, 0,
                         packageHospital && cmbPackageID(0).Text() != "1" ? "Benefit Package" : "TOTAL");

    // A registration of the out-patient department: "...B", and the "P..." numbers of its other counters.
    const bool outPatient = claims::KindOfAdmission(rt::Trim(idNum)) == claims::AdmissionKind::OutPatient;
    if (outPatient) {
        for (ui::DatePicker* d : {&dtpAdm, &dtpDcr, &dpAdmTime, &dpDcrTime})
            d->Enabled(true);
    } else {
        dtpAdm.Enabled(false);
        dtpDcr.Enabled(true);
        dpDcrTime.Enabled(true);
        dpAdmTime.Enabled(app::profile::EditsAdmissionTime());
    }

    // Whatever the birth date picker shows now is no member's until a member record fills it.
    common::BirthDateShown(*this, "");
    app::ClaimOpened(IdNum());
    if (ClaimObject().OpenClaim(IdNum()))
        LoadSavedClaim(outPatient);
    else
        StartFromRecord(outPatient);
}

// ---- A saved claim ----------------------------------------------------------------------------------------

void frmEntryACR::LoadSavedDischarge() {
    auto& s = app::Shared();
    auto& claim = *s.ClassMedicareObject;
    app::GetDischargeDate(IdNum());
    const std::string X = claim.DischargeDate;
    const std::string P = s.PatientDischargeDate;
    // The claim's "no discharge" date counts as before the admission even on a claim without one.
    auto x = rt::DateTime::ParseText(X);
    const bool beforeAdmission = !x || x->IsEmptyDate() || *x < claim.AdmissionDate;

    std::string shown;
    if (X == P) {
        shown = X;
    } else if (beforeAdmission && !P.empty()) {
        shown = P;
    } else if (beforeAdmission) {
        // Not discharged: today stands in, as a default the save asks about.
        const rt::DateTime now = rt::Now();
        dtpDcr.Value(rt::Format(now, "MM/DD/YYYY"));
        SetPicker(dpDcrTime, rt::Format(now, "HH:MM:SS"));
        dischargeByDefault_ = true;
        dischargeDefaultDay_ = dtpDcr.Value().DatePart();
        return;
    } else {
        // The claim's own discharge, as the clerk last saved it (a date or time corrected in this window
        // would otherwise be undone at the next opening, and the next save would store the record's).
        shown = X;
    }
    SetPicker(dtpDcr, shown);
    SetPicker(dpDcrTime, shown);
}

void frmEntryACR::LoadSavedClaim(bool outPatient) {
    auto& s = app::Shared();
    auto& claim = *s.ClassMedicareObject;

    txtPatInfo(0).Text(claim.IDNumber);
    txtPatInfo(1).Text(claim.HospitalNumber);
    dtpAdm.Value(claim.AdmissionDate);
    if (outPatient) {
        dpAdmTime.Value(claim.AdmissionDate);
        // A registration saved at exactly noon carries no real time: the registration's own is shown.
        if (rt::Format(dpAdmTime.Value(), "HH:MM:SS") == "12:00:00") {
            const std::string time = app::GetAdmissionTime(IdNum());
            if (!time.empty()) SetPicker(dpAdmTime, time);
        }
        // No discharge recorded: the empty date, however the claim carries it (01/01/1900, null).
        const auto discharged = rt::DateTime::ParseText(claim.DischargeDate);
        if (!discharged || discharged->IsEmptyDate()) {
            dtpDcr.Value(claim.AdmissionDate);
        } else {
            SetPicker(dtpDcr, claim.DischargeDate);
            // A discharge time that cannot be read leaves the picker as it was.
            SetPicker(dpDcrTime, claim.DischargeTime());
        }
    } else {
        LoadSavedDischarge();
        dpAdmTime.Value(claim.AdmissionDate);
    }
    ShowConfinementDays();

    txtPatInfo(2).Text(claim.LastName);
    txtPatInfo(8).Text(claim.FirstName);
    txtPatInfo(9).Text(claim.MiddleName);
    txtPatInfo(3).Text(claim.Street);
    txtPatInfo(4).Text(claim.Barangay);
    txtPatInfo(5).Text(claim.ZipCode);
    txtPatInfo(6).Text(claim.Province);

    const int type = static_cast<int>(rt::Val(claim.Member.MemberType));
    SelectMemberTypePosition(type == 0 ? 0 : type - 1);

    if (claim.Sex == "F")
        optPatFemale.Value(true);
    else
        optPatMale.Value(true);
    if (claim.Relationship.empty())
        optRel(0).Value(true);
    else if (claim.Relationship == "S")
        optRel(1).Value(true);
    else if (claim.Relationship == "C")
        optRel(2).Value(true);
    else if (claim.Relationship == "P")
        optRel(3).Value(true);
    if (outPatient) fraCondition.Enabled(true);
    // "D" and "E" select their options; any other stored condition (none yet) selects neither, so that
    // the save keeps it as it was instead of turning it into "Expired".
    if (claim.Condition == "D")
        optCondition(0).Value(true);
    else if (claim.Condition == "E")
        optCondition(1).Value(true);
    else
        for (int i = 0; i <= 1; ++i)
            optCondition(i).Value(false);
    if (claim.CaseType == "O")
        optCase(0).Value(true);
    else if (claim.CaseType == "I")
        optCase(1).Value(true);
    else if (claim.CaseType == "C")
        optCase(2).Value(true);
    else if (claim.CaseType == "D")
        optCase(3).Value(true);
    if (claim.PTB)
        optPTBYes.Value(true);
    else
        optPTBNo.Value(true);
    txtPatInfo(7).Text(claim.Age);

    // The claim's own member number stays even when the member file does not hold it (yet): blanking it
    // here would let the next save store the blank. What the member file cannot give stays empty.
    auto& member = claim.Member;
    const bool known = !member.MemberNumber.empty() && member.FindMember(member.MemberNumber);
    ShowMemberRecord(member, true, known);

    txtAdmDx.Text(claim.History.AdmittingDiagnosis);
    if (!outPatient && rt::Trim(txtAdmDx.Text()).empty()) txtAdmDx.Text(app::GetAdmittingDiagnosis(IdNum()));
    if (app::IsHemodialysisOutpatient(IdNum())) {
        // The claim's own admitting diagnosis stays: the patient's hemodialysis diagnosis only fills an
        // empty box, and never with an empty text (the next save would store the blank).
        const std::string hemo = app::GetHemoDiagnosis(claim.HospitalNumber);
        if (rt::Trim(txtAdmDx.Text()).empty() && !rt::Trim(hemo).empty()) txtAdmDx.Text(hemo);
        chkHemoDiagnosis.Visible(true);
    }

    if (outPatient) {
        // Every saved diagnosis is shown, as for an in-patient: the save writes the grid back, and a
        // diagnosis left out of it would be dropped from the claim. None: the medical records'.
        if (claim.History.Diagnoses.Count() > 0)
            LoadSavedDiagnoses(claim.History.Diagnoses.Count());
        else
            GetPatientHistory();
    } else {
        if (app::profile::RereadsRecordsDiagnosis()) GetPatientHistory();
        LoadSavedDiagnoses(claim.History.Diagnoses.Count());
    }

    if (s.isAllowCashMeds) chkCashMeds.Value(app::IsCashMeds(IdNum()) ? ui::vbChecked : ui::vbUnchecked);

    LoadSavedCharges();
    LoadSavedDoctors();
    LoadCardiologistInfo();

    bool found = true;
    GetRVSInfo(found);
}

// ---- No saved claim: the admission or the out-patient registration ---------------------------------------

void frmEntryACR::StartFromRecord(bool outPatient) {
    auto& s = app::Shared();
    auto& patients = PatientObject();
    suite::PatientRecord* record = nullptr;
    if (outPatient) {
        if (!patients.clsOutPatient.OpenOutPatient(IdNum())) return;
        record = &patients.clsOutPatient;
    } else {
        patients.clsAdmission.OpenAdmission(IdNum());
        if (!patients.clsAdmission.Found) return;
        record = &patients.clsAdmission;
    }
    const suite::PatientRecord& rec = *record;

    txtPatInfo(0).Text(rec.IDNumber);
    txtPatInfo(1).Text(rec.HospitalNumber);
    dtpAdm.Value(rec.AdmissionDate);
    if (outPatient) {
        // The visit date serves as both dates.
        dtpDcr.Value(rec.AdmissionDate);
        SetPicker(dpAdmTime, rt::Format(rec.AdmissionDate, "HH:MM:SS"));
        dtpDcr.Enabled(false);
        SetPicker(dpDcrTime, rt::Format(rec.DischargeDate, "HH:MM:SS"));
    } else {
        SetPicker(dpAdmTime, rt::Format(rec.AdmissionDate, "HH:MM:SS"));
        const std::string D = app::GetDischargeDate(IdNum());
        const std::string P = s.PatientDischargeDate;
        // Not discharged yet: today stands in for the discharge.
        auto p = rt::DateTime::ParseText(P);
        const rt::DateTime now = rt::Now();
        dtpDcr.Value(rt::Format(D.empty() || !p ? now : *p, "MM/DD/YYYY"));
        dischargeByDefault_ = D.empty() || !p;
        dischargeDefaultDay_ = dtpDcr.Value().DatePart();
        SetPicker(dpDcrTime, rt::Format(P.empty() || !p ? now : *p, "HH:MM:SS"));
        dtpDcr.Enabled(false);
        txtDays.Text(std::to_string(rt::DateDiffDays(dtpAdm.Value(), dtpDcr.Value())));
    }

    txtPatInfo(2).Text(rec.Patient.LastName);
    txtPatInfo(8).Text(rec.Patient.FirstName);
    txtPatInfo(9).Text(rec.Patient.MiddleName);
    txtPatInfo(3).Text(rec.Patient.Address.HouseStreet);
    txtPatInfo(4).Text(rec.Patient.Address.Barangay);
    txtPatInfo(5).Text(rec.Patient.Address.ZipCode);
    txtPatInfo(6).Text(rec.Patient.Address.Province);
    if (rec.Patient.Sex == "F")
        optPatFemale.Value(true);
    else
        optPatMale.Value(true);
    for (int i = 0; i <= 3; ++i)
        optRel(i).Value(false);
    if (outPatient) {
        fraCondition.Enabled(false);
        optCondition(0).Value(true);
    } else {
        optCondition(rec.Condition == "4" ? 1 : 0).Value(true);
    }

    // The computation's answers are this claim's own: none when it has no computation row, whatever the
    // claim opened before left behind.
    claimPTB_.clear();
    caseTypeCode_ = GetCaseType();
    if (caseTypeCode_ == "O")
        optCase(0).Value(true);
    else if (caseTypeCode_ == "I")
        optCase(1).Value(true);
    else if (caseTypeCode_ == "C")
        optCase(2).Value(true);
    else if (caseTypeCode_ == "D")
        optCase(3).Value(true);
    // The computation row's isPTB is its "hospital claim" answer: "N" there means a PTB case here.
    if (ClaimPTB() == "N")
        optPTBYes.Value(true);
    else
        optPTBNo.Value(true);

    txtPatInfo(7).Text(rec.Patient.Age);
    SelectMemberTypePosition(app::GetMemberType(IdNum()) - 1);

    auto& member = ClaimObject().Member;
    const std::string sssGsis = rec.Patient.SSSGSIS;
    if (!sssGsis.empty() && member.FindMember(sssGsis)) {
        ShowMemberRecord(member, !outPatient, true);
    } else {
        // The admission's own number stays, whether or not the member file holds it yet: only what the
        // member file would have given is empty.
        txtMemNumber.Text(sssGsis);
        for (int i = 0; i <= 6; ++i)
            txtMember(i).Text("");
    }

    txtAdmDx.Text(outPatient ? std::string() : rec.History.AdmittingDiagnosis);
    GetPatientHistory();
    if (app::IsHemodialysisPatient(rt::Trim(IdNum()))) {
        geDx.TextMatrix(1, 1, "ESRD ON HD");
        geDx.TextMatrix(1, 2, "N-18.0");
        txtAdmDx.Text("ESRD ON HD");
    }

    LoadComputedCharges();

    if (app::LoadRelationship(rt::Trim(IdNum()), "")) {
        const std::string& rel = s.MemberRelationship;
        optRel(rel == "S" ? 1 : rel == "C" ? 2 : rel == "P" ? 3 : 0).Value(true);
    }

    bool found = false;
    GetRVSInfo(found);

    PlaceRecordedDoctors(outPatient);
}

} // namespace entry
