// Loading the direct filer's window: the saved claim through the claim object, else the admission or the
// out-patient registration through the patient component, else nothing (the admission was not found).
#include <string>

#include "app/ClaimStamp.h"
#include "app/Components.h"
#include "app/HospitalProfile.h"
#include "app/Queries.h"
#include "app/Shared.h"
#include "entry/common/DiagnosisGrid.h"
#include "entry/common/DoctorsGrid.h"
#include "entry/common/EntryLoad.h"
#include "entry/common/EntryOpen.h"
#include "entry/common/OpeningSteps.h"
#include "entry/direct/frmDirect.h"
#include "platform/runtime/Convert.h"
#include "platform/runtime/Format.h"
#include "platform/runtime/Text.h"
#include "suite/Patient.h"

namespace entry {

namespace {

using common::SetPicker;

// A doctor's fee as its cell shows it: only a fee above 0, as the plain number.
std::string FeeCell(rt::Money m) {
    const double v = m.ToDouble();
    return v > 0 ? rt::PlainNumber(v) : std::string();
}

} // namespace

// ---- Opening ------------------------------------------------------------------------------------------------

// Every step of the opening, the member types and the medical records' question included, fills the
// window or, failing, closes it after saying why: a half-filled window must not be saved over the claim.
void frmDirect::Form_Load() {
    common::OpenOrClose(*this, CloseWithoutAsking, [this] { OpenClaim(); });
}

void frmDirect::OpenClaim() {
    Left(0);
    Top(0);
    CloseWithoutAsking = false;
    FocusEmployerNumber = false;
    FocusEmployerName = false;
    FirstTabActivation = true;
    admissionFound_ = false;
    waiverRowShown_ = false;
    printedState_.clear();
    memberLookedUp_.clear();
    memberAsLoaded_.clear();
    common::NoMemberBirthDateYet(*this);
    lblStatus.Caption("");

    optWaiver_Click(0);

    cmbType.Clear();
    common::LoadMemberInfo(*this);
    if (cmbType.ListCount() > 0) lblMember(0).Caption(cmbType.Text() + " #");

    cmdMedDiag.Enabled(GetDiagnosis(IdNum()));

    if (rt::Trim(IdNum()) != "NEW") {
        LoadInfo(IdNum());
        LoadTBDotsFlag("A");
        if (app::profile::RecordsTransmittalCategory()) {
            Medic_GetTransmittalCategory(rt::Trim(IdNum()), rt::Trim(cmbType.Text()));
            fraTrans.Visible(true);
        }
    } else {
        ShowNewRecord();
    }
    stMed.Tab(0);
    if (app::profile::AsksPayOptions()) {
        GEBA(0).Visible(true);
        GEBA(1).Visible(true);
    }
    common::LockDaysUnlessEditable(*this);
    common::MemberLoaded(*this, txtMemNumber.Text());
}

void frmDirect::ShowNewRecord() {
    txtPatInfo(0).Text(" NEW");
    txtPatInfo(1).Text(" NEW");
    const rt::DateTime now = rt::Now();
    dtpAdm.Value(now.DatePart());
    dtpDcr.Value(now.DatePart());
    dpAdmTime.Value(now);
    dpDcrTime.Value(now);
}

void frmDirect::LoadInfo(const std::string& /*idNum*/) {
    dischargeByDefault_ = false;
    dischargeAsked_ = false;
    dischargeConfirmed_ = false;
    app::ClaimOpened(rt::Trim(IdNum()));
    admissionFound_ = LoadSavedClaim() || LoadFromRecord(false) || LoadFromRecord(true);
    if (!admissionFound_) ShowNewRecord();
}

// ---- Source 1: the saved claim ---------------------------------------------------------------------------------

bool frmDirect::LoadSavedClaim() {
    auto& claim = app::ClaimObject();
    if (!claim.OpenClaim(IdNum())) return false;

    txtPatInfo(0).Text(claim.IDNumber);
    txtPatInfo(1).Text(claim.HospitalNumber);
    SetPicker(dtpAdm, claim.AdmissionDate);
    SetPicker(dpAdmTime, claim.AdmissionDate);
    if (claim.DischargeDate != "01/01/1900") {
        SetPicker(dtpDcr, claim.DischargeDate);
        SetPicker(dpDcrTime, claim.DischargeDate);
    } else {
        // No discharge on the claim: the admission's day and time stand in, and the save asks before it
        // stores them as the discharge.
        SetPicker(dtpDcr, claim.AdmissionDate);
        SetPicker(dpDcrTime, claim.AdmissionDate);
        dischargeByDefault_ = true;
        dischargeDefaultDay_ = dtpDcr.Value().DatePart();
    }
    common::ShowSavedPatient(*this, claim, static_cast<int>(rt::Val(claim.Member.MemberType)), true);

    common::ShowConfinementDays(*this);

    txtAdmDx.Text(claim.History.AdmittingDiagnosis);
    common::ShowDiagnosisRows(geDx, claim.History.Diagnoses, claim.History.Diagnoses.Count(),
                              [](int, const suite::ClaimDiagnosis&) {});

    // The charges as the claim claims them (as Claim Form 2 prints them and the file sends them): a claim
    // computed but never entered (one the nearly-elapsed list opens here) shows its computation's.
    auto& ch = claim.Amounts.Charges;
    if (ch.LoadClaimedCharges(IdNum(), claim.Amounts.Computation)) {
        const rt::Money cells[3][5] = {
            {ch.ActualRoomBoard, ch.ActualDrug, ch.ActualOthers, ch.ActualOR, ch.ActualOutside},
            {ch.HospitalClaimRoomBoard, ch.HospitalClaimDrug, ch.HospitalClaimOthers, ch.HospitalClaimOR,
             ch.HospitalClaimOutside},
            {ch.PatientClaimRoomBoard, ch.PatientClaimDrug, ch.PatientClaimOthers, ch.PatientClaimOR,
             ch.PatientClaimOutside}};
        for (int c = 0; c < 3; ++c)
            for (int r = 0; r < 5; ++r)
                geCharges.TextMatrix(r + 1, c + 1, rt::Format(cells[c][r], "#########0.00"));
    }
    for (int c = 1; c <= 3; ++c)
        geCharges.SumColumn(c, 6, c);

    LoadSavedDoctors();
    return true;
}

void frmDirect::LoadSavedDoctors() {
    auto& doctors = app::ClaimObject().Doctors;
    // The grid has rows for two physicians, four surgeons and four anesthesiologists: those are shown.
    auto show = [this](const suite::ClaimDoctor& d, int row, bool operationDate) {
        geDoctors.TextMatrix(row, 1, d.DoctorCode);
        if (d.DoctorCode.empty()) return;
        geDoctors.TextMatrix(row, 2, d.DoctorName);
        const rt::Money fees[] = {d.ActualPF, d.MedicarePF, d.PatientPF};
        for (int i = 0; i < 3; ++i)
            if (fees[i].ToDouble() > 0) geDoctors.TextMatrix(row, 3 + i, FeeCell(fees[i]));
        geDoctors.TextMatrix(row, 6, d.ServicePerformed);
        geDoctors.TextMatrix(row, 7, common::DatePerformedCell(operationDate ? d.OperationDate : d.DatePerformed));
    };
    const int physicianRows[] = {1, 4};
    const int surgeonRows[] = {2, 5, 7, 9};
    const int anesthesiologistRows[] = {3, 6, 8, 10};
    for (int k = 1; k <= doctors.Physicians.Count() && k <= 2; ++k)
        show(doctors.Physicians.Item(k), physicianRows[k - 1], false);
    for (int k = 1; k <= doctors.Surgeons.Count() && k <= 4; ++k)
        show(doctors.Surgeons.Item(k), surgeonRows[k - 1], true);
    for (int k = 1; k <= doctors.Anesthesiologists.Count() && k <= 4; ++k)
        show(doctors.Anesthesiologists.Item(k), anesthesiologistRows[k - 1], false);
}

// ---- Sources 2 and 3: the admission, the out-patient registration --------------------------------------------

bool frmDirect::LoadFromRecord(bool outPatient) {
    const suite::PatientRecord* record = common::OpenPatientRecord(IdNum(), outPatient);
    if (!record) return false;
    const suite::PatientRecord& r = *record;

    txtPatInfo(0).Text(r.IDNumber);
    txtPatInfo(1).Text(r.HospitalNumber);
    SetPicker(dtpAdm, r.AdmissionDate);
    SetPicker(dpAdmTime, r.AdmissionDate);
    const std::string discharged = app::GetDischargeDate(IdNum());
    const auto d = rt::DateTime::ParseText(discharged);
    const rt::DateTime shown = discharged.empty() || !d ? rt::Now() : *d;
    SetPicker(dtpDcr, shown.DatePart());
    SetPicker(dpDcrTime, shown);
    dtpDcr.Enabled(false);
    if (discharged.empty() || !d) {
        dischargeByDefault_ = true;
        dischargeDefaultDay_ = dtpDcr.Value().DatePart();
    }
    common::ShowRecordPatient(*this, r);
    optCondition(0).Value(false);
    optCase(0).Value(true);
    optPTBYes.Value(false);
    optPTBNo.Value(false);
    // The admission's own number stays; only what the member file would have given is empty.
    common::ShowRecordMember(*this, r, true, true);
    if (!outPatient) txtAdmDx.Text(r.History.AdmittingDiagnosis);
    return true;
}

int frmDirect::LoadPatientDays(const std::string& idNum) {
    return app::GetPatientDays(idNum);
}

} // namespace entry
