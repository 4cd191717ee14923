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
#include "entry/common/EntryLoad.h"
#include "platform/db/Quote.h"
#include "platform/runtime/Convert.h"
#include "platform/runtime/Format.h"
#include "platform/runtime/Text.h"
#include "suite/Components.h"

namespace entry {

namespace {


using common::SetPicker;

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
    common::ShowConfinementDays(*this);
}

// ---- The frame: choice of path ------------------------------------------------------------------------

void frmEntryACR::LoadInfo(const std::string& idNum) {
    common::LoadClaimOrRecord(
        *this, idNum, cmbPackageID(0).Text(),
        [this](bool outPatient) {
            if (outPatient) {
                for (ui::DatePicker* d : {&dtpAdm, &dtpDcr, &dpAdmTime, &dpDcrTime})
                    d->Enabled(true);
            } else {
                dtpAdm.Enabled(false);
                dtpDcr.Enabled(true);
                dpDcrTime.Enabled(true);
                dpAdmTime.Enabled(app::profile::EditsAdmissionTime());
            }
        },
        [this](bool outPatient) { LoadSavedClaim(outPatient); },
        [this](bool outPatient) { StartFromRecord(outPatient); });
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

    common::ShowSavedAdmission(*this, claim, outPatient);
    if (outPatient) {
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

    common::ShowSavedPatient(*this, claim, static_cast<int>(rt::Val(claim.Member.MemberType)), outPatient);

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

    common::ShowSavedClaimRest(*this);
}

// ---- No saved claim: the admission or the out-patient registration ---------------------------------------

void frmEntryACR::StartFromRecord(bool outPatient) {
    auto& s = app::Shared();
    const suite::PatientRecord* record = common::OpenPatientRecord(IdNum(), outPatient);
    if (!record) return;
    const suite::PatientRecord& rec = *record;

    common::ShowRecordNumbers(*this, rec);
    if (outPatient) {
        // The visit date serves as both dates; its days are the days between them, as a saved claim's open
        // (an empty box could not be saved where the box is locked).
        dtpDcr.Value(rec.AdmissionDate);
        SetPicker(dpAdmTime, rt::Format(rec.AdmissionDate, "HH:MM:SS"));
        dtpDcr.Enabled(false);
        SetPicker(dpDcrTime, rt::Format(rec.DischargeDate, "HH:MM:SS"));
        txtDays.Text(std::to_string(rt::DateDiffDays(dtpAdm.Value(), dtpDcr.Value())));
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

    common::ShowRecordPatient(*this, rec);
    common::ShowRecordCondition(*this, rec, outPatient);

    // The computation's answers are this claim's own: none when it has no computation row, whatever the
    // claim opened before left behind.
    claimPTB_.clear();
    caseTypeCode_ = GetCaseType();
    common::ShowComputedCase(*this, caseTypeCode_, ClaimPTB());
    // The admission's own number stays, whether or not the member file holds it yet.
    common::ShowRecordMember(*this, rec, !outPatient, true);
    common::ShowRecordRest(*this, rec, outPatient);
}

} // namespace entry
