// The doctor part of Claim Form 2: per printed copy one physician, surgeon, anesthesiologist and (forms of
// the forms period) cardiologist, written by position into the open form, with the client hospitals'
// variants (PWB's "SEE ATTACHED", QTRVx's net patient share, YQB's fee caption).
#include <optional>
#include <stdexcept>
#include <string>

#include "app/Components.h"
#include "app/HospitalProfile.h"
#include "app/Queries.h"
#include "app/QueriesRecords.h"
#include "app/Shared.h"
#include "platform/db/Error.h"
#include "platform/db/Quote.h"
#include "platform/runtime/Convert.h"
#include "platform/runtime/Format.h"
#include "platform/runtime/Text.h"
#include "suite/ClaimObject.h"
#include "suite/Components.h"
#include "print/ClaimForm2.h"

namespace print {

namespace {

const std::string kNA = "n/a";

// Two decimals with grouped thousands: 1234.5 prints as "1,234.50" and zero as "0.00", so a zero
// fee stays distinct from the "n/a" of a missing doctor.
std::string Amount(double v) {
    return rt::Format(v, "##,###,##0.00");
}
std::string Amount(rt::Money m) {
    return Amount(m.ToDouble());
}

// A date is printed only when it lies after the system's empty date (01/01/1900).
std::string DateText(rt::DateTime d) {
    std::string text = rt::Format(d, "MM/dd/yyyy");
    // The text is compared as well as the value, so a time of day on 01/01/1900, which is later
    // than midnight, still prints as "n/a".
    if (text == "01/01/1900" || !(d > rt::DateTime::EmptyDate())) return kNA;
    return text;
}

// Codes that fill a doctor row without naming a doctor; the parts print such a row as blank. The
// match is exact, without trimming or change of case.
bool IsPlaceholder(const std::string& code) {
    return code.empty() || code == "36M" || code == "37M";
}

void Param(int position, const std::string& text) {
    SetForm2Parameter(position, rt::Value(text));
}

// The admission date of the claim in the claim object; one that cannot be read fails the part.
rt::DateTime AdmissionDate() {
    std::string text = app::GetAdmissionDate(rt::Trim(app::ClaimObject().IDNumber));
    if (!rt::IsDate(text))
        throw std::runtime_error("The admission date of " + app::ClaimObject().IDNumber +
                                 " cannot be read as a date.");
    return rt::CDate(text);
}

// The insurer's fee of the n-th doctor of a role, read from the row of that role and rank ("P", "S2").
void LoadDoctorMedicarePF(const std::string& doctorCode, const std::string& kind, int n) {
    // The first doctor's rank carries no number: "P" for n = 1, "P2" for n = 2.
    app::LoadDoctorMedicarePF(doctorCode, kind, kind + (n > 1 ? std::to_string(n) : std::string()));
}

using app::GetDoctorFeeCharge;
using app::GetHMOChargeAmount;

// PWB prints "SEE ATTACHED" in place of a services text the box cannot hold.
std::string Services(const std::string& text, bool longFromForms, rt::DateTime admission) {
    if (!app::profile::AttachesLongServices()) return text;
    std::size_t len = rt::Trim(text).size();
    // Over 137 characters is always too long. From 111 to 137 it depends: with longFromForms only
    // admissions on or after the forms date are replaced, without it all are. A 120-character text
    // of an earlier admission therefore prints whole for a surgeon but as "SEE ATTACHED" for a
    // cardiologist.
    bool tooLong = len > 137 ||
                   (len > 110 && (longFromForms ? admission >= app::Shared().FormsImplementationDate : true));
    if (!tooLong) return text;
    Form2State().ServicesSeeAttached = true;
    return "SEE ATTACHED";
}

// Role values kept or zeroed when the copy has no doctor of a role.
void ZeroMissingRoles(int n, bool zeroTotal) {
    // Checks all three roles whichever part calls it. With two physicians and one surgeon, copy 2
    // zeroes the surgeon's shared fee and keeps the physician's. Only the physician part, which
    // runs first, also clears the total.
    auto& s = app::Shared();
    const auto& doctors = app::ClaimObject().Doctors;
    if (zeroTotal) s.TotalMedicarePF = 0;
    if (doctors.Anesthesiologists.Count() < n) s.AnesthesiologistMedicarePF = 0;
    if (doctors.Surgeons.Count() < n) s.SurgeonMedicarePF = 0;
    if (doctors.Physicians.Count() < n) s.PhysicianMedicarePF = 0;
}

// Form positions of one role's values. The first seven, name to patient, must stay consecutive
// because BlankSeven runs through them as a range; the last three lie elsewhere on the form.
struct RoleParams {
    int name, accreditation, tin, services, actual, insurer, patient, date, hmo, charged;
};
constexpr RoleParams kPhysician{53, 54, 55, 56, 57, 58, 59, 109, 120, 121};
constexpr RoleParams kSurgeon{60, 61, 62, 63, 64, 65, 66, 99, 122, 123};
constexpr RoleParams kAnesthesiologist{67, 68, 69, 70, 71, 72, 73, 100, 124, 125};

// For the physician this fills 53 to 59. Date, HMO and charged positions are left to each part,
// since whether they are written depends on the hospital and the admission date.
void BlankSeven(const RoleParams& p) {
    for (int i = p.name; i <= p.patient; ++i)
        Param(i, kNA);
}

// Leaves out the patient's share, which the caller writes either as stored or through
// NetPatientShare, and the date, whose source differs by role.
void WriteCommon(const RoleParams& p, const suite::ClaimDoctor& d, bool longFromForms, rt::DateTime a) {
    Param(p.name, d.DoctorName);
    Param(p.accreditation, d.AccreditationNo);
    Param(p.tin, d.DoctorTIN);
    Param(p.services, Services(d.ServicePerformed, longFromForms, a));
    Param(p.actual, Amount(d.ActualPF));
    Param(p.insurer, Amount(d.MedicarePF));
}

// QTRVx prints the patient's share net of the HMO amount and the doctor's fee charged on the bill.
void NetPatientShare(const RoleParams& p, const suite::ClaimDoctor& d) {
    const std::string& id = app::Shared().CurrentIDNum;
    double h = GetHMOChargeAmount(id, d.DoctorCode);
    double f = GetDoctorFeeCharge(id, d.DoctorCode);
    // With an actual fee of 5,000, an insurer's fee of 2,000, an HMO amount of 1,000 and 500
    // charged on the bill, the patient's share prints as 1,500.00.
    Param(p.patient, Amount(d.ActualPF.ToDouble() - (f + h + d.MedicarePF.ToDouble())));
    Param(p.hmo, Amount(h));
    Param(p.charged, Amount(f));
}

// A claim saved without any doctor row is signed for by the attending doctor of its admission or visit, the
// professional its eClaims file sends: the form names the same doctor as the file, with no fee claimed.
std::optional<suite::ClaimDoctor> AttendingStandIn(const suite::ClaimObject& claim) {
    const auto& doctors = claim.Doctors;
    if (doctors.Physicians.Count() || doctors.Surgeons.Count() || doctors.Anesthesiologists.Count()) return {};
    db::Recordset rs = app::Connection().Open("MEDICARE..MedicRep_PatientXML_Multiple " +
                                              db::Quote(rt::Trim(claim.IDNumber)) + ", '3'");
    for (; !rs.IsEOF(); rs.MoveNext()) {
        if (rs.Fields("AttendingOnly").Text() != "Y") continue;
        suite::DoctorRecord& record = app::DoctorObject();
        // The first flagged doctor whose record loads is taken; one that does not load is passed
        // over for the next row.
        if (!record.LoadDoctor(rs.Fields("DoctorCode").Text())) continue;
        suite::ClaimDoctor d;
        d.DoctorCode = record.DoctorCode;
        d.DoctorName = record.DoctorName;
        d.DoctorTIN = record.DoctorTIN;
        d.AccreditationNo = record.AccreditationNo;
        // The empty date makes DateText print "n/a" should this doctor's dates be printed.
        d.DatePerformed = d.OperationDate = rt::DateTime::EmptyDate();
        return d;
    }
    return {};
}

} // namespace

// ---- Doctor lists ----------------------------------------------------------------------------------------

ClaimDoctorList::ClaimDoctorList(std::string docType, std::string source)
    : doctors_(std::move(docType)), source_(std::move(source)) {}

const suite::ClaimDoctor& ClaimDoctorList::Item(int position) const {
    // One shared empty entry, built on first use, so that a reference can be returned for
    // positions outside the list.
    static const suite::ClaimDoctor empty = [] {
        suite::ClaimDoctor d;
        d.DatePerformed = rt::DateTime{};
        return d;
    }();
    if (position < 1 || position > doctors_.Count()) return empty;
    return doctors_.Item(position);
}

bool ClaimDoctorList::Load() {
    doctors_.IdNum = IdNum;
    try {
        // A database failure is rethrown as db::Error, so callers that catch that type still do;
        // other failures become runtime_error. Both gain the role's name in front.
        return doctors_.Load(app::Connection());
    } catch (const db::Error& e) {
        throw db::Error(source_ + ": " + e.what(), "");
    } catch (const std::exception& e) {
        throw std::runtime_error(source_ + ": " + e.what());
    }
}

// ---- The parts -------------------------------------------------------------------------------------------

void SetForm2PhysicianPart(int16_t n) {
    auto& s = app::Shared();
    auto& claim = app::ClaimObject();
    rt::DateTime a = AdmissionDate();
    // Cleared here alone, so the flag gathers what all parts of this copy find. Running this part
    // after another one would lose that part's "SEE ATTACHED".
    Form2State().ServicesSeeAttached = false;
    const bool datePerformed = app::profile::PrintsPhysicianDatePerformed();
    const bool netShare = app::profile::NetsPatientShareOfHmo();
    // Used both for a copy without a physician and for a placeholder code. The HMO and charged
    // amounts become 0.00 rather than "n/a".
    auto blank = [&] {
        BlankSeven(kPhysician);
        if (datePerformed && a >= s.FormsImplementationDate) Param(kPhysician.date, kNA);
        if (netShare && a < s.FormsImplementationDate) {
            Param(kPhysician.hmo, Amount(0.0));
            Param(kPhysician.charged, Amount(0.0));
        }
    };
    // Only the first copy may name the attending doctor; later copies without a physician print
    // blank.
    const std::optional<suite::ClaimDoctor> standIn =
        claim.Doctors.Physicians.Count() < n && n == 1 ? AttendingStandIn(claim) : std::nullopt;
    if (claim.Doctors.Physicians.Count() < n && !standIn) {
        ZeroMissingRoles(n, true);
        blank();
        return;
    }
    const suite::ClaimDoctor& d = standIn ? *standIn : claim.Doctors.Physicians.Item(n);
    if (IsPlaceholder(d.DoctorCode)) {
        blank();
        return;
    }
    s.PhysicianMedicarePF = s.SurgeonMedicarePF = s.AnesthesiologistMedicarePF = s.TotalMedicarePF = 0;
    if (!standIn) LoadDoctorMedicarePF(d.DoctorCode, "P", n);
    WriteCommon(kPhysician, d, true, a);
    if (datePerformed && (a >= s.FormsImplementationDate || a >= s.ACRFormsImplementationDate)) {
        auto& list = Form2State().PhysicianObject;
        list.IdNum = s.CurrentIDNum;
        // The date comes from the separately loaded physician list, not from d. A position beyond
        // that list reads as its empty entry instead of failing.
        Param(kPhysician.date, list.LoadPhysicianInfo() ? DateText(list.DatePeformed(n)) : kNA);
    }
    if (netShare && (a < s.FormsImplementationDate || a < s.ACRFormsImplementationDate))
        NetPatientShare(kPhysician, d);
    else
        Param(kPhysician.patient, Amount(d.PatientPF));
    // Copies 1 and 2 carry "Medical Fee", copy 3 onward "Referral Date".
    if (app::profile::CaptionsPhysicianFeeByCopy()) Param(94, n < 3 ? "Medical Fee" : "Referral Date");
}

void SetForm2SurgeonPart(int16_t n) {
    auto& s = app::Shared();
    auto& claim = app::ClaimObject();
    rt::DateTime a = AdmissionDate();
    const bool netShare = app::profile::NetsPatientShareOfHmo();
    // missing tells a copy without a surgeon row from one with a placeholder code; only the former
    // empties position 93.
    auto blank = [&](bool missing) {
        BlankSeven(kSurgeon);
        Param(kSurgeon.date, kNA);
        if (missing && s.isAllowOperationDate) Param(93, "");
        if (netShare && a < s.FormsImplementationDate) {
            Param(kSurgeon.hmo, Amount(0.0));
            Param(kSurgeon.charged, Amount(0.0));
        }
    };
    if (claim.Doctors.Surgeons.Count() < n) {
        ZeroMissingRoles(n, false);
        blank(true);
        return;
    }
    const suite::ClaimDoctor& d = claim.Doctors.Surgeons.Item(n);
    if (IsPlaceholder(d.DoctorCode)) {
        blank(false);
        return;
    }
    // Resets just this role's fee, because the physician's was loaded by the part before.
    s.SurgeonMedicarePF = 0;
    LoadDoctorMedicarePF(d.DoctorCode, "S", n);
    WriteCommon(kSurgeon, d, true, a);
    Param(kSurgeon.date, DateText(d.OperationDate));
    if (netShare && a < s.FormsImplementationDate)
        NetPatientShare(kSurgeon, d);
    else
        Param(kSurgeon.patient, Amount(d.PatientPF));
    // The performed date is that of the n-th surgeon, while GetOperationDate is asked by claim
    // number alone and so does not depend on the copy.
    if (app::profile::PrintsOperationDate())
        Param(93, s.IsAllowShowPerformedDate ? rt::Format(d.DatePerformed, "mm/dd/yyyy")
                                             : app::GetOperationDate(claim.IDNumber));
}

void SetForm2AnesthesiologistPart(int16_t n) {
    auto& s = app::Shared();
    auto& claim = app::ClaimObject();
    rt::DateTime a = AdmissionDate();
    const bool netShare = app::profile::NetsPatientShareOfHmo();
    auto blank = [&] {
        BlankSeven(kAnesthesiologist);
        Param(kAnesthesiologist.date, kNA);
        if (netShare && a < s.FormsImplementationDate) {
            Param(kAnesthesiologist.hmo, Amount(0.0));
            Param(kAnesthesiologist.charged, Amount(0.0));
        }
    };
    if (claim.Doctors.Anesthesiologists.Count() < n) {
        ZeroMissingRoles(n, false);
        blank();
        return;
    }
    const suite::ClaimDoctor& d = claim.Doctors.Anesthesiologists.Item(n);
    if (IsPlaceholder(d.DoctorCode)) {
        blank();
        return;
    }
    s.AnesthesiologistMedicarePF = 0;
    LoadDoctorMedicarePF(d.DoctorCode, "A", n);
    WriteCommon(kAnesthesiologist, d, true, a);
    auto& list = Form2State().AnesthesiologistObject;
    list.IdNum = s.CurrentIDNum;
    rt::DateTime date;
    // The surgeon's date is used only when the list finds no anesthesiologist at all. If neither
    // source applies, date keeps its default value.
    if (list.LoadAnesInfo())
        date = list.DatePeformed(n);
    else if (claim.Doctors.Surgeons.Count() >= n) // the n-th surgeon's operation date, when there is one
        date = claim.Doctors.Surgeons.Item(n).OperationDate;
    Param(kAnesthesiologist.date, DateText(date));
    if (netShare && a < s.FormsImplementationDate)
        NetPatientShare(kAnesthesiologist, d);
    else
        Param(kAnesthesiologist.patient, Amount(d.PatientPF));
}

// Works from its own list, loaded for IDNum, and touches neither the claim object's doctors nor
// the shared fees.
void SetForm2CardiologistPart(int16_t n, const std::string& IDNum) {
    auto& list = Form2State().CardiologistObject;
    list.IdNum = IDNum;
    bool found = list.LoadCardioInfo();
    // A copy number past the last cardiologist prints blank, as does a placeholder code; positions
    // 101 to 107 are then all "n/a".
    if (!found || n > list.count() || IsPlaceholder(list.DocCode(n))) {
        for (int i = 101; i <= 107; ++i)
            Param(i, kNA);
        return;
    }
    Param(101, list.DocName(n));
    Param(102, list.PHICNumber(n));
    // With false the admission date is not looked at, so the default date passed here has no
    // effect and the limit is 110 characters.
    Param(103, Services(list.ServicePerformed(n), false, rt::DateTime{}));
    Param(104, Amount(list.ActualPF(n)));
    Param(105, Amount(list.MedicarePF(n)));
    Param(106, Amount(list.PatientPF(n)));
    Param(107, DateText(list.DatePeformed(n)));
}

} // namespace print
