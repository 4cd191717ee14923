// Loading a claim into "Medicare Data Entry": the saved claim through the claim object (in-patient and
// out-patient), or, when none is saved yet, the admission or out-patient registration through the
// patient component, with what the claims side already holds for the number (computation, relationship,
// RVS code, recorded doctors, the member found by the patient's SSS/GSIS number).
#include <algorithm>
#include <set>
#include <string>

#include "app/ClaimStamp.h"
#include "app/Components.h"
#include "app/Queries.h"
#include "app/Shared.h"
#include "claims/AdmissionNumber.h"
#include "entry/acr/frmEntryACR.h"
#include "platform/db/Quote.h"
#include "platform/runtime/Convert.h"
#include "platform/runtime/Format.h"
#include "platform/runtime/Text.h"
#include "platform/suite/Components.h"

namespace entry {

namespace {

std::string ChargeAmount(rt::Money m) {
    return rt::Format(m, "#########0.00");
}
std::string ChargeAmount(double v) {
    return rt::Format(v, "#########0.00");
}
std::string DoctorAmount(double v) {
    return rt::Format(v, "########0.00");
}
std::string DoctorAmount(rt::Money m) {
    return rt::Format(m, "########0.00");
}

// A registration of the out-patient department: "...B", and the "P..." numbers of its other counters.
bool IsOutPatientNumber(const std::string& idNum) {
    return claims::KindOfAdmission(rt::Trim(idNum)) == claims::AdmissionKind::OutPatient;
}

// The shared components the loader reads, connected on the signed-in user's connection when start-up
// has not connected them yet (a window opened on its own, as the tests do).
using app::ClaimObject;
using app::PatientObject;

void ConnectDoctorRecord() {
    app::DoctorObject();
}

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

// The four roles in the order of the doctors grid: role k of rank n sits in row 4(n - 1) + k + 1.
enum Role { Physician, Surgeon, Cardiologist, Anesthesiologist };

// The role whose count a recorded in-patient doctor takes: the surgeon, anesthesiologist and cardiologist
// types; "P2" to "P4" and every other value count as physicians.
Role InPatientRole(const std::string& type) {
    if (type == "S" || type == "S2" || type == "S3" || type == "S4") return Surgeon;
    if (type == "A" || type == "A2" || type == "A3" || type == "A4") return Anesthesiologist;
    if (type == "C" || type == "C2" || type == "C3" || type == "C4") return Cardiologist;
    return Physician;
}

// The grid row of a recorded in-patient doctor: its DocType (compared exactly) and the count of its role
// met so far, this doctor included. 0: the type has no row at that count.
int InPatientRow(const std::string& type, int ordinal) {
    struct Entry {
        const char* type;
        int ordinal, row;
    };
    static const Entry table[] = {{"S", 1, 2},   {"S", 4, 14}, {"S2", 2, 6}, {"S2", 3, 10}, {"S3", 3, 10},
                                  {"S4", 4, 14}, {"A", 1, 4},  {"A", 4, 16}, {"A2", 2, 8},  {"A3", 3, 12},
                                  {"A4", 3, 16}, {"C", 1, 3},  {"C", 4, 7},  {"C2", 2, 7},  {"C3", 3, 11},
                                  {"C4", 3, 15}, {"P2", 2, 5}, {"P3", 3, 9}, {"P4", 3, 13}};
    bool listed = false;
    for (const Entry& e : table) {
        if (type != e.type) continue;
        if (e.ordinal == ordinal) return e.row;
        listed = true;
    }
    if (listed) return 0;
    // "P" and every value the table does not list: the physicians' rows.
    return ordinal <= 1 ? 1 : ordinal == 2 ? 5 : ordinal == 3 ? 9 : 13;
}

// An out-patient's recorded doctors: only "S", "A" and "C" name a role; anything else is a physician.
Role OutPatientRole(const std::string& type) {
    if (type == "S") return Surgeon;
    if (type == "A") return Anesthesiologist;
    if (type == "C") return Cardiologist;
    return Physician;
}

int OutPatientRow(Role role, int ordinal) {
    if (role == Physician) return ordinal <= 1 ? 1 : ordinal == 2 ? 5 : ordinal == 3 ? 9 : 13;
    if (ordinal < 1 || ordinal > 4) return 0;
    return (ordinal - 1) * 4 + static_cast<int>(role) + 1;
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

void frmEntryACR::SelectMemberTypePosition(int position) {
    // A code beyond the list (a type the member-type table no longer has) keeps the selection rather
    // than stopping the loading of the whole claim.
    if (position >= 0 && position < cmbType.ListCount()) cmbType.ListIndex(position);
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
    auto& s = app::Shared();

    // The total row reads "Benefit Package" at the hospitals that claim a package, unless none is chosen.
    const bool packageHospital = s.ClientName == "BOXIN" || s.ClientName == "YQB";
    geCharges.TextMatrix(6, 0,
                         packageHospital && cmbPackageID(0).Text() != "1" ? "Benefit Package" : "TOTAL");

    const bool outPatient = IsOutPatientNumber(idNum);
    if (outPatient) {
        for (ui::DatePicker* d : {&dtpAdm, &dtpDcr, &dpAdmTime, &dpDcrTime})
            d->Enabled(true);
    } else {
        dtpAdm.Enabled(false);
        dtpDcr.Enabled(true);
        dpDcrTime.Enabled(true);
        dpAdmTime.Enabled(s.ClientName == "DUQ");
    }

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
    } else if (s.ClientName == "ZALF" || claims::IsDirectFilerNumber(rt::Trim(IdNum()))) {
        shown = X;
    } else {
        // The admission record's discharge; while the record has none, the claim keeps its own.
        shown = P.empty() ? X : P;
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
        if (claim.DischargeDate == "01/01/1900") {
            dtpDcr.Value(claim.AdmissionDate);
        } else {
            SetPicker(dtpDcr, claim.DischargeDate);
            const std::string time = claim.DischargeTime();
            SetPicker(dpDcrTime, time.empty() ? claim.DischargeDate : time);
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
        txtAdmDx.Text(app::GetHemoDiagnosis(claim.HospitalNumber));
        chkHemoDiagnosis.Visible(true);
    }

    if (outPatient) {
        // Only the first five diagnoses of an out-patient claim are shown; none: the medical records'.
        if (claim.History.Diagnoses.Count() > 0)
            LoadSavedDiagnoses(5);
        else
            GetPatientHistory();
    } else {
        if (s.ClientName == "TOLVA") GetPatientHistory();
        LoadSavedDiagnoses(claim.History.Diagnoses.Count());
    }

    if (s.isAllowCashMeds) chkCashMeds.Value(app::IsCashMeds(IdNum()) ? ui::vbChecked : ui::vbUnchecked);

    LoadSavedCharges();
    LoadSavedDoctors();
    LoadCardiologistInfo();

    bool found = true;
    GetRVSInfo(found);
}

void frmEntryACR::LoadSavedDiagnoses(int limit) {
    const auto& diagnoses = app::Shared().ClassMedicareObject->History.Diagnoses;
    const int count = std::min(limit, diagnoses.Count());
    for (int i = 1; i <= count; ++i) {
        const auto& item = diagnoses.Item(i);
        // More diagnoses than the grid has rows: the grid grows, numbering its new rows.
        if (i >= geDx.Rows()) {
            geDx.Rows(i + 1);
            geDx.TextMatrix(i, 0, std::to_string(i));
        }
        geDx.TextMatrix(i, 1, item.DiagnosisText);
        geDx.TextMatrix(i, 2, item.ICDCode);
        GetDiagnosisLaterality(txtPatInfo(0).Text(), std::to_string(item.DiagID), i);
    }
}

void frmEntryACR::LoadSavedCharges() {
    auto& claim = *app::Shared().ClassMedicareObject;
    auto& charges = claim.Amounts.Charges;
    auto& computation = claim.Amounts.Computation;
    auto column = [this](int c, std::initializer_list<std::string> cells) {
        int r = 1;
        for (const std::string& v : cells)
            geCharges.TextMatrix(r++, c, v);
    };

    if (claims::IsDirectFilerNumber(rt::Trim(IdNum()))) {
        // A direct filer's actual charges are kept with the claim-only record.
        column(1, {ChargeAmount(GetActualRoomBoard(IdNum())), ChargeAmount(GetActualDrug(IdNum())),
                   ChargeAmount(GetActualOthers(IdNum())), ChargeAmount(GetActualOR(IdNum())),
                   ChargeAmount(charges.ActualOutside)});
        column(2, {ChargeAmount(charges.HospitalClaimRoomBoard), ChargeAmount(charges.HospitalClaimDrug),
                   ChargeAmount(charges.HospitalClaimOthers), ChargeAmount(charges.HospitalClaimOR),
                   ChargeAmount(charges.HospitalClaimOutside)});
        column(3, {ChargeAmount(charges.PatientClaimRoomBoard), ChargeAmount(charges.PatientClaimDrug),
                   ChargeAmount(charges.PatientClaimOthers), ChargeAmount(charges.PatientClaimOR),
                   ChargeAmount(charges.PatientClaimOutside)});
    } else if (charges.LoadCharges(IdNum())) {
        column(1, {ChargeAmount(charges.ActualRoomBoard), ChargeAmount(charges.ActualDrug),
                   ChargeAmount(charges.ActualOthers), ChargeAmount(charges.ActualOR),
                   ChargeAmount(charges.ActualOutside)});
        column(2, {ChargeAmount(charges.HospitalClaimRoomBoard), ChargeAmount(charges.HospitalClaimDrug),
                   ChargeAmount(charges.HospitalClaimOthers), ChargeAmount(charges.HospitalClaimOR),
                   ChargeAmount(charges.HospitalClaimOutside)});
        column(3, {ChargeAmount(charges.PatientClaimRoomBoard), ChargeAmount(charges.PatientClaimDrug),
                   ChargeAmount(charges.PatientClaimOthers), ChargeAmount(charges.PatientClaimOR),
                   ChargeAmount(charges.PatientClaimOutside)});
    } else {
        // No charges saved from this window: the computation's amounts stand in (row 5 has none).
        column(1, {ChargeAmount(computation.ActualRoomBoard), ChargeAmount(computation.ActualDrug),
                   ChargeAmount(computation.ActualOthers), ChargeAmount(computation.ActualOR)});
        column(2, {ChargeAmount(computation.InsurerRoomBoard), ChargeAmount(computation.InsurerDrug),
                   ChargeAmount(computation.InsurerOthers), ChargeAmount(computation.InsurerOR)});
        column(3, {ChargeAmount(computation.PatientRoomBoard), ChargeAmount(computation.PatientDrug),
                   ChargeAmount(computation.PatientOthers), ChargeAmount(computation.PatientOR)});
    }
    for (int c = 1; c <= 3; ++c)
        geCharges.TotalColumn(c, 6, c);
}

void frmEntryACR::LoadSavedDoctors() {
    auto& doctors = app::Shared().ClassMedicareObject->Doctors;
    auto place = [this](const suite::ClaimDoctorList& list, Role role, bool operationDate) {
        // The grid has four rows per role; a fifth doctor of a kind has none.
        for (int k = 1; k <= list.Count() && k <= 4; ++k) {
            const suite::ClaimDoctor& d = list.Item(k);
            const int r = (k - 1) * 4 + static_cast<int>(role) + 1;
            geDoctors.TextMatrix(r, 1, d.DoctorCode);
            if (d.DoctorCode.empty()) continue;
            geDoctors.TextMatrix(r, 2, d.DoctorName);
            // Every stored fee shows, a zero or a negative one too: the next save writes what the grid holds.
            geDoctors.TextMatrix(r, 3, DoctorAmount(d.ActualPF));
            geDoctors.TextMatrix(r, 4, DoctorAmount(d.MedicarePF));
            geDoctors.TextMatrix(r, 5, DoctorAmount(d.PatientPF));
            geDoctors.TextMatrix(r, 6, d.ServicePerformed);
            geDoctors.TextMatrix(r, 7, DatePerformedCell(operationDate ? d.OperationDate : d.DatePerformed));
        }
    };
    place(doctors.Physicians, Physician, false);
    place(doctors.Surgeons, Surgeon, true);
    place(doctors.Anesthesiologists, Anesthesiologist, false);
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

    auto& computation = ClaimObject().Amounts.Computation;
    if (computation.LoadComputation(IdNum())) {
        const double cells[3][4] = {{computation.ActualRoomBoard, computation.ActualDrug,
                                     computation.ActualOthers, computation.ActualOR},
                                    {computation.InsurerRoomBoard, computation.InsurerDrug,
                                     computation.InsurerOthers, computation.InsurerOR},
                                    {computation.PatientRoomBoard, computation.PatientDrug,
                                     computation.PatientOthers, computation.PatientOR}};
        for (int c = 1; c <= 3; ++c)
            for (int r = 1; r <= 4; ++r)
                geCharges.TextMatrix(r, c, DoctorAmount(cells[c - 1][r - 1]));
    }
    for (int c = 1; c <= 3; ++c)
        geCharges.TotalColumn(c, 6, c);

    if (app::LoadRelationship(rt::Trim(IdNum()), "")) {
        const std::string& rel = s.MemberRelationship;
        optRel(rel == "S" ? 1 : rel == "C" ? 2 : rel == "P" ? 3 : 0).Value(true);
    }

    bool found = false;
    GetRVSInfo(found);

    PlaceRecordedDoctors(outPatient);
}

void frmEntryACR::PlaceRecordedDoctors(bool outPatient) {
    ConnectDoctorRecord();
    auto rs = app::Connection().Open(
        std::string(outPatient ? "Medicare..Medic_ListActualDoctor " : "Medic_ListActualDoctor ") +
        db::Quote(IdNum()));
    if (rs.IsEOF()) {
        if (!outPatient) PlaceAttendingDoctor();
        return;
    }
    const std::string dates =
        rt::Format(dtpAdm.Value(), "mm/dd/yyyy") + "-" + rt::Format(dtpDcr.Value(), "mm/dd/yyyy");
    int ordinal[4] = {1, 1, 1, 1};
    std::set<int> filled;
    for (; !rs.IsEOF(); rs.MoveNext()) {
        const rt::Value& typeValue = rs.Fields("DocType");
        const std::string type = typeValue.IsNull() ? std::string() : typeValue.Text();
        const Role role = outPatient ? OutPatientRole(type) : InPatientRole(type);
        const int n = ordinal[role]++;
        int r = outPatient ? OutPatientRow(role, n) : InPatientRow(type, n);
        // A row the table gives no place, or a place an earlier doctor of this list took: the doctor goes
        // to the row of its role and count when that one is still free, else it is left out.
        if (r == 0 || filled.count(r)) {
            const int natural = n >= 1 && n <= 4 ? (n - 1) * 4 + static_cast<int>(role) + 1 : 0;
            r = natural != 0 && !filled.count(natural) ? natural : 0;
        }
        if (r == 0) continue;
        const rt::Value& id = rs.Fields("DoctorID");
        if (id.IsNull() || !FillDoctorRow(r, id.Text())) continue;
        filled.insert(r);
        if (!outPatient && role == Physician && (r == 1 || r == 5 || r == 9 || r == 13) &&
            geDoctors.TextMatrix(r, 6).empty())
            geDoctors.TextMatrix(r, 6, r == 1 ? "DAILY VISIT " + dates : dates);
    }
}

void frmEntryACR::PlaceAttendingDoctor() {
    auto& s = app::Shared();
    const suite::PatientRecord& rec = s.PatientObject->clsAdmission;
    if (rec.AttendingDoctor1.code.empty()) return;
    geDoctors.TextMatrix(1, 1, rec.AttendingDoctor1.code);
    geDoctors.TextMatrix(1, 2, rec.AttendingDoctor1.CompleteName);
    const int r = geDoctors.Row();
    geDoctors.TextMatrix(r, 5, DoctorAmount(app::GetDoctorPF(IdNum(), geDoctors.TextMatrix(r, 1), 1)));
    geDoctors.TextMatrix(r, 3,
                         DoctorAmount(rt::AmountOrZero(geDoctors.TextMatrix(r, 5)) +
                                      rt::AmountOrZero(geDoctors.TextMatrix(r, 4))));
    std::string services = "Daily Visit";
    if (s.ClientName == "PWB") {
        const std::string admitted = rt::Format(rec.AdmissionDate, "mm/dd/yyyy");
        if (rt::Format(rec.DischargeDate, "mm/dd/yyyy") == "12/30/1899")
            services = admitted + "-" + rt::Format(rt::Now(), "mm/dd/yyyy");
        else
            services = admitted + "-" + rt::Format(s.PatientDischargeDate, "mm/dd/yyyy");
    }
    geDoctors.TextMatrix(r, 6, services);
}

// The claim object's member into the member and employer boxes. `employerNumber`: the employer's number
// too; `birthDate`: the member file's birth date (a member the file does not hold has none to give).
void frmEntryACR::ShowMemberRecord(const suite::ClaimMember& member, bool employerNumber, bool birthDate) {
    txtMemNumber.Text(member.MemberNumber);
    txtMember(0).Text(member.LastName);
    txtMember(7).Text(member.FirstName);
    txtMember(8).Text(member.MiddleName);
    txtMember(1).Text(member.Street);
    txtMember(2).Text(member.Barangay);
    txtMember(3).Text(member.ZipCode);
    txtMember(4).Text(member.Province);
    if (employerNumber) txtEmplrNumber.Text(member.Employer.Number);
    txtMember(5).Text(member.Employer.Name);
    txtMember(6).Text(member.Employer.Address);
    if (birthDate) dtpBday.Value(member.BirthDate);
}

} // namespace entry
