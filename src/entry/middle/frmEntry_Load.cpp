// Loading a claim into the middle-period entry window: the saved claim through the claim object, or, when
// none is saved yet, the admission or the out-patient registration through the patient component, with
// what the claims side already holds for the number (computation, relationship, RVS code, doctors).
#include <string>

#include "app/ClaimStamp.h"
#include "app/Components.h"
#include "app/HospitalProfile.h"
#include "app/Queries.h"
#include "app/Shared.h"
#include "claims/AdmissionNumber.h"
#include "entry/common/ChargesGrid.h"
#include "entry/common/DiagnosisGrid.h"
#include "entry/common/EntryLoad.h"
#include "entry/middle/frmEntry.h"
#include "platform/db/Quote.h"
#include "platform/runtime/Convert.h"
#include "platform/runtime/Format.h"
#include "platform/runtime/Text.h"
#include "platform/suite/Components.h"

namespace entry {

namespace {

using app::ClaimObject;

using common::SetPicker;

// The leading whole number of a code ("3" and "3A" are 3; "" and "X" are 0).
int LeadingNumber(const std::string& text) {
    const std::string t = rt::Trim(text);
    int n = 0;
    for (char c : t) {
        if (c < '0' || c > '9') break;
        n = n * 10 + (c - '0');
        if (n > 100000) break;
    }
    return n;
}

} // namespace

int frmEntry::LoadPatientDays(const std::string& idNum) {
    return app::GetPatientDays(idNum);
}

// ---- The frame: choice of path ------------------------------------------------------------------------

void frmEntry::LoadInfo(const std::string& idNum) {
    recordFound_ = false;
    common::LoadClaimOrRecord(
        *this, idNum, cmbPackageID.Text(), [this](bool outPatient) { PreparePickers(outPatient); },
        [this](bool outPatient) {
            recordFound_ = true;
            LoadSavedClaim(outPatient);
        },
        [this](bool outPatient) { StartFromRecord(outPatient); });
    MemberLoaded(txtMemNumber.Text());
}

void frmEntry::PreparePickers(bool outPatient) {
    if (outPatient) {
        dtpAdm.Enabled(true);
        dpAdmTime.Enabled(true);
        dtpDcr.Enabled(true);
        dpDcrTime.Enabled(app::profile::EditsOutPatientDischargeTime());
    } else {
        dtpAdm.Enabled(false);
        dpAdmTime.Enabled(app::profile::EditsAdmissionTime());
        const bool discharge = app::profile::EditsInPatientDischarge();
        dtpDcr.Enabled(discharge);
        dpDcrTime.Enabled(discharge);
    }
}

// ---- A saved claim ------------------------------------------------------------------------------------

void frmEntry::LoadSavedClaim(bool outPatient) {
    auto& s = app::Shared();
    auto& claim = ClaimObject();

    // 2.-3. Numbers, dates and times.
    common::ShowSavedAdmission(*this, claim, outPatient);
    if (outPatient) {
        if (claim.DischargeDate == "01/01/1900") {
            // No discharge recorded: the registration's own moment, never a time before it began.
            dtpDcr.Value(claim.AdmissionDate);
            dpDcrTime.Value(dpAdmTime.Value());
        } else {
            SetPicker(dtpDcr, claim.DischargeDate);
            SetPicker(dpDcrTime, claim.DischargeTime());
        }
    } else {
        app::GetDischargeDate(IdNum());
        const std::string X = claim.DischargeDate;
        const std::string P = s.PatientDischargeDate;
        const auto x = rt::DateTime::ParseText(X);
        const auto p = rt::DateTime::ParseText(P);
        const bool beforeAdmission = !x || *x < claim.AdmissionDate;
        std::string shown;
        if (X == P) {
            shown = X;
        } else if (beforeAdmission) {
            if (P.empty() || !p) {
                // Not discharged yet: today stands in, as a default the save asks about.
                const rt::DateTime now = rt::Now();
                dtpDcr.Value(rt::Format(now, "MM/DD/YYYY"));
                SetPicker(dpDcrTime, rt::Format(now, "HH:MM:SS"));
                dischargeByDefault_ = true;
                dischargeDefaultDay_ = dtpDcr.Value().DatePart();
            } else {
                shown = P;
            }
        } else if (app::profile::ShowsClaimDischargeDate()) {
            shown = X;
        } else if (p && x->DatePart() == p->DatePart()) {
            // The same day as the record's, another time: the time the clerk saved is the claim's.
            shown = X;
        } else {
            // The record's discharge replaces a claim saved on another day (one saved while the patient
            // was still confined carries the day of that save); no record date keeps the claim's.
            shown = p ? P : X;
        }
        if (!shown.empty()) {
            SetPicker(dtpDcr, shown);
            SetPicker(dpDcrTime, shown);
        }
        dpAdmTime.Value(claim.AdmissionDate);
    }
    // 4. Confinement days.
    common::ShowConfinementDays(*this);

    // 5.-6. The patient, member type, sex, relationship, condition, case, PTB and age; the member.
    common::ShowSavedPatient(*this, claim, LeadingNumber(claim.Member.MemberType), outPatient);

    // 7.-8. Admission diagnosis and final diagnoses.
    txtAdmDx.Text(claim.History.AdmittingDiagnosis);
    if (!outPatient) {
        if (rt::Trim(txtAdmDx.Text()).empty()) txtAdmDx.Text(app::GetAdmittingDiagnosis(IdNum()));
        if (app::profile::RereadsRecordsDiagnosis()) GetPatientHistory();
    }
    if (outPatient && claim.History.Diagnoses.Count() == 0)
        GetPatientHistory();
    else
        LoadSavedDiagnoses();

    // 9.-13. Cash medicines, charges, doctors, illness code and RVS.
    common::ShowSavedClaimRest(*this);
}

// Every saved diagnosis, whatever the kind of case: the save writes the grid back over the claim's lines,
// so a diagnosis left out here would be erased by the next save. The grid grows to hold them all.
void frmEntry::LoadSavedDiagnoses() {
    common::LoadSavedDiagnoses(*this, ClaimObject().History.Diagnoses.Count());
}

// ---- No saved claim: the admission or the out-patient registration ----------------------------------------

void frmEntry::StartFromRecord(bool outPatient) {
    auto& s = app::Shared();
    const suite::PatientRecord* record = common::OpenPatientRecord(IdNum(), outPatient);
    if (!record) return;
    const suite::PatientRecord& rec = *record;
    recordFound_ = true;

    // 2.-5. Numbers, dates, times, days.
    common::ShowRecordNumbers(*this, rec);
    if (outPatient) {
        dtpDcr.Value(rec.AdmissionDate);
        SetPicker(dpAdmTime, rt::Format(rec.AdmissionDate, "HH:MM:SS"));
        dtpDcr.Enabled(false);
        if (!app::GetERTag(IdNum()).empty()) SetPicker(dpDcrTime, rt::Format(rec.DischargeDate, "HH:MM:SS"));
    } else {
        SetPicker(dpAdmTime, rt::Format(rec.AdmissionDate, "HH:MM:SS"));
        const std::string D = app::GetDischargeDate(IdNum());
        const std::string P = s.PatientDischargeDate;
        const auto p = rt::DateTime::ParseText(P);
        const rt::DateTime today = rt::Now().DatePart();
        const bool confined = D.empty() || !p;
        dtpDcr.Value(confined ? today : p->DatePart());
        SetPicker(dpDcrTime, rt::Format(confined ? today : *p, "HH:MM:SS"));
        // Not discharged yet: today stands in, as a default the save asks about.
        dischargeByDefault_ = confined;
        dischargeDefaultDay_ = dtpDcr.Value().DatePart();
        dtpDcr.Enabled(false);
        txtDays.Text(std::to_string(rt::DateDiffDays(dtpAdm.Value(), dtpDcr.Value())));
    }

    // 6.-10. The patient, condition, case, PTB, age and member type.
    common::ShowRecordPatient(*this, rec);
    common::ShowRecordCondition(*this, rec, outPatient);
    common::ShowComputedCase(*this, GetCaseType(), strIsPTB);
    // 11. The member found by the patient's SSS/GSIS number; a number the file does not hold leaves the
    // box as the opening showed it.
    common::ShowRecordMember(*this, rec, !outPatient, false);
    // 12.-17. Diagnoses, the computation's charges, relationship, RVS and the doctors.
    common::ShowRecordRest(*this, rec, outPatient);
}

} // namespace entry
