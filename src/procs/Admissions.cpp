// Confinement hours, the yearly confinement-day counts and confinements in other hospitals.
#include <algorithm>
#include <optional>
#include <string>

#include "claims/AdmissionNumber.h"
#include "platform/db/Engine.h"
#include "platform/db/SqlDialect.h"
#include "platform/db/Error.h"
#include "procs/Procedures.h"
#include "platform/runtime/DateTime.h"

namespace db {

namespace {

std::optional<rt::DateTime> dateOf(const rt::Value& v) {
    if (const auto* d = v.AsDate()) return *d;
    if (v.IsNull()) return std::nullopt;
    return rt::DateTime::ParseText(v.Text());
}

std::string textOf(const rt::Value& v) {
    return v.IsNull() ? std::string() : v.Text();
}

// Medic_GetConfinementHours(admission number): the whole hours from admission to discharge, or to now
// while the patient is still confined. No row for an unknown admission.
Recordset GetConfinementHours(Engine& e, const ProcArgs& a) {
    auto rs = e.Query("SELECT AdmDate, DcrDate FROM patient_data.tbPatient WHERE IDNum = ?1 "
                      "UNION ALL SELECT AdmDate, DcrDate FROM patient_data.tbOutPatient WHERE IDNum = ?1 "
                      "UNION ALL SELECT AdmDate, DcrDate FROM main.tbMedPatient WHERE IDNum = ?1",
                      {Arg(a, 0)});
    std::vector<std::vector<rt::Value>> rows;
    if (!rs.IsEOF()) {
        auto adm = dateOf(rs.Fields(0));
        rt::Value hours;
        if (adm) {
            rt::DateTime end = dateOf(rs.Fields(1)).value_or(rt::DateTime::Now());
            hours =
                rt::Value(std::max<std::int64_t>(0, (end.Milliseconds() - adm->Milliseconds()) / 3600000));
        }
        rows.push_back({hours});
    }
    return Recordset({{"hours", SqlType::Integer}}, std::move(rows));
}

// The first day counted: the start date given, or the first of January of this year when it is empty.
rt::DateTime countFrom(const rt::Value& start) {
    std::string text = textOf(start);
    if (text.find_first_not_of(' ') == std::string::npos) {
        rt::DateTime now = rt::DateTime::Now();
        return rt::DateTime::FromParts(now.Year(), 1, 1);
    }
    auto d = dateOf(start);
    if (!d) throw Error("Conversion failed when converting date and/or time from character string.", text);
    return d->DatePart();
}

enum class DaysScope { Patient, PatientOWWA, Member };

// The confinement days of the claims in scope that fall between the start date and the end of its
// year. A confinement counts its admission day and not its discharge day (a same-day stay counts one);
// one still open counts to today. In-patient admissions and direct filers' claims are confinements;
// out-patient registrations are not.
std::int64_t confinementDays(Engine& e, const rt::Value& key, const rt::Value& start, DaysScope scope) {
    rt::DateTime from = countFrom(start);
    rt::DateTime to = rt::DateTime::FromParts(from.Year() + 1, 1, 1);
    std::string sql =
        "SELECT M.IDNum, coalesce(P.AdmDate, M.AdmDate) AS AdmDate, "
        "CASE WHEN P.IDNum IS NULL THEN M.DcrDate ELSE P.DcrDate END AS DcrDate, "
        "coalesce(M.PatientDays, 0) AS PatientDays, P.IDNum AS InPatient "
        "FROM main.tbMedPatient M LEFT JOIN patient_data.tbPatient P ON P.IDNum = M.IDNum WHERE ";
    if (scope == DaysScope::Member)
        sql += "(M.MemberNumber = ?1 OR M.IDNum IN (SELECT IDNum FROM main.tbMedRelationship "
               "WHERE Membernumber = ?1)) AND ?1 <> ''";
    else
        // The patient's claims are found from the indexes by hospital number (the admission's, or the
        // claim's own for one without an admission); the condition itself then decides.
        sql += "M.IDNum IN (SELECT IDNum FROM patient_data.tbPatient WHERE HospNum = ?1 UNION ALL "
               "SELECT IDNum FROM main.tbMedPatient WHERE HospNum = ?1) "
               "AND coalesce(P.HospNum, M.HospNum) = ?1 AND ?1 <> ''";
    if (scope == DaysScope::PatientOWWA)
        sql += " AND EXISTS (SELECT 1 FROM main.tbMedType T WHERE T.Code = " + e.dialect().LeadingInteger("M.MemberType") +
               " AND T.Name = 'OWWA')";
    auto rs = e.Query(sql, {key});
    const rt::DateTime today = rt::DateTime::Now().DatePart();
    std::int64_t days = 0;
    for (; !rs.IsEOF(); rs.MoveNext()) {
        std::string id = textOf(rs.Fields(0));
        bool inPatient = !rs.Fields(4).IsNull();
        bool directFiler = claims::IsDirectFilerNumber(id);
        if (!inPatient && !directFiler) continue;
        auto adm = dateOf(rs.Fields(1));
        if (!adm) continue;
        rt::DateTime first = adm->DatePart(), last;
        if (auto dcr = dateOf(rs.Fields(2)); dcr && !dcr->IsEmptyDate())
            last = dcr->DatePart();
        else if (std::int64_t pd = rs.Fields(3).IsNull() ? 0 : rs.Fields(3).ToLong(); !inPatient && pd > 0)
            last = first.AddDays(pd);
        else
            last = today;
        if (last <= first) last = first.AddDays(1);
        rt::DateTime lo = std::max(first, from), hi = std::min(last, to);
        if (hi > lo) days += (hi.Milliseconds() - lo.Milliseconds()) / 86400000;
    }
    return days;
}

Recordset countPeriod(std::int64_t days) {
    return Recordset({{"CountPeriod", SqlType::Integer}}, {{rt::Value(days)}});
}

// Medic_PatientCountConfinementNotice(hospital number, start date).
Recordset PatientCount(Engine& e, const ProcArgs& a) {
    return countPeriod(confinementDays(e, Arg(a, 0), Arg(a, 1), DaysScope::Patient));
}

// Medic_PatientCountConfinementNoticeOWWA(hospital number, start date): the claims filed under the OWWA
// membership only.
Recordset PatientCountOWWA(Engine& e, const ProcArgs& a) {
    return countPeriod(confinementDays(e, Arg(a, 0), Arg(a, 1), DaysScope::PatientOWWA));
}

// Medic_MemberCountConfinementNotice(member number, start date): the member's own claims and those of the
// dependants filed under the member's number.
Recordset MemberCount(Engine& e, const ProcArgs& a) {
    return countPeriod(confinementDays(e, Arg(a, 0), Arg(a, 1), DaysScope::Member));
}

// Medic_ConfinementinOtherHospital(admission number): the confinements in other hospitals recorded for
// the member of the admission's claim, in their order: member number, confinement period, hospital
// name, room and board, drugs, others, O.R. fee.
Recordset ConfinementInOtherHospital(Engine& e, const ProcArgs& a) {
    auto member =
        e.Query("SELECT MemberNumber FROM main.tbMedPatient WHERE IDNum = ?1 AND "
                "coalesce(MemberNumber, '') <> '' "
                "UNION ALL SELECT Membernumber FROM main.tbMedRelationship WHERE IDNum = ?1 AND "
                "coalesce(Membernumber, '') <> '' "
                "UNION ALL SELECT Used_PHICMemberNumber FROM patient_data.tbPatient WHERE IDNum = ?1 "
                "UNION ALL SELECT Used_PHICMemberNumber FROM patient_data.tbOutPatient WHERE IDNum = ?1",
                {Arg(a, 0)});
    rt::Value number = member.IsEOF() ? rt::Value("") : member.Fields(0);
    return e.Query("SELECT MemberNumber, ConfinementPeriod, HospitalName, RoomAndBoard, Drugs, Others, ORFee "
                   "FROM main.tbPHICOtherHospital WHERE MemberNumber = ?1 AND coalesce(?1, '') <> '' "
                   "ORDER BY OrderNum",
                   {number});
}

} // namespace

void RegisterAdmissionProcedures() {
    RegisterProcedure("Medic_GetConfinementHours", GetConfinementHours);
    RegisterProcedure("Medic_PatientCountConfinementNotice", PatientCount);
    RegisterProcedure("Medic_PatientCountConfinementNoticeOWWA", PatientCountOWWA);
    RegisterProcedure("Medic_MemberCountConfinementNotice", MemberCount);
    RegisterProcedure("Medic_ConfinementinOtherHospital", ConfinementInOtherHospital);
}

} // namespace db
