// The case rates of a computation: their amounts as first and second case rate, and the checks of an
// admission against the patient's earlier confinements (days since the last one, the benefits already used,
// the hemodialysis sessions of the year).
//
// A case rate is a row of the case-rate table; an admission before 14 February 2024 is priced on the
// archived schedule (tbmedpackage_New_2_14_2024), as the computation window and the picker read it.
#include <algorithm>
#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include "claims/Availment.h"
#include "claims/CaseRates.h"
#include "platform/db/Engine.h"
#include "platform/db/Error.h"
#include "procs/CaseRateTable.h"
#include "procs/ProcSupport.h"
#include "procs/Procedures.h"
#include "platform/runtime/Convert.h"
#include "platform/runtime/Money.h"
#include "platform/runtime/Text.h"

namespace db {

namespace procsupport {

std::string CaseRateTable(Engine& e, const std::string& idNum) {
    auto rs = e.Query("SELECT fn_isPxACRIncCirc20240001(?1)", {idNum});
    return CaseRateTableOf(rs.IsEOF() ? rt::Value() : rs.Fields(0));
}

std::string CaseRateTableOf(const rt::Value& onCurrentTable) {
    const bool current = onCurrentTable.IsNull() || onCurrentTable.ToBool();
    return current ? "main.tbMedPackage_New" : "main.tbmedpackage_New_2_14_2024";
}

std::optional<claims::CaseRateSchedule> FindCaseRate(Engine& e, const std::string& table, const std::string& code,
                                                     const std::string& packageId) {
    // "" and "1" stand for no case rate (the window's "NONE").
    const auto none = [](const std::string& c) { return c.empty() || c == "1"; };
    const auto money = [](const rt::Value& v) { return v.IsNull() ? rt::Money() : rt::CCur(v); };
    const std::string columns = "SELECT Amount, PF, MedRoomBoard, HCIPercentage, PFPercentage FROM " + table;
    Recordset rs;
    if (!none(code))
        rs = e.Query(columns + " WHERE Code = ?1 AND Status = 1 AND isACR = 1 LIMIT 1", {code});
    else if (!none(packageId))
        rs = e.Query(columns + " WHERE trim(PackageID) = ?1 LIMIT 1", {packageId});
    if (rs.IsEOF()) return std::nullopt;
    claims::CaseRateSchedule r;
    r.amount = money(rs.Fields("Amount"));
    r.pf = money(rs.Fields("PF"));
    r.hci = money(rs.Fields("MedRoomBoard"));
    r.hciPercentage = rs.Fields("HCIPercentage").IsNull() ? 0 : rs.Fields("HCIPercentage").ToDouble();
    r.pfPercentage = rs.Fields("PFPercentage").IsNull() ? 0 : rs.Fields("PFPercentage").ToDouble();
    return r;
}

} // namespace procsupport

namespace {

using procsupport::Trimmed;

// A number argument as the computation sends it: a bare number, or its text; anything else counts 0.
double numberArg(const ProcArgs& a, std::size_t i) {
    const rt::Value& v = Arg(a, i);
    if (v.IsNull()) return 0;
    if (v.AsText()) {
        std::string text = rt::Trim(v.Text());
        return rt::IsNumeric(text) ? rt::CDbl(text) : 0;
    }
    return v.IsNumber() ? v.ToDouble() : 0;
}

// How many times a case rate is claimed: a whole number of at least 1 (the window loads 0 and null as 1).
std::int64_t multiplierArg(const ProcArgs& a, std::size_t i) {
    double m = std::floor(numberArg(a, i));
    return m < 1 ? 1 : static_cast<std::int64_t>(m);
}

rt::Money moneyOf(const rt::Value& v) {
    return v.IsNull() ? rt::Money() : rt::CCur(v);
}

// What one claim of the case rates comes to (claims::CaseRatePrice): the hospital part (all of it under
// room and board, where the window's spread takes it from) and the professional-fee part.
using Priced = claims::CaseRatePrice;

Recordset pricedRow(const Priced& p) {
    std::vector<Column> columns;
    for (const char* name : {"Amount", "PF", "MedRoomBoard", "MedDrugs", "MedOthers", "MedOR"})
        columns.push_back({name, SqlType::Money});
    rt::Money zero;
    return Recordset(std::move(columns), {{p.hospital + p.pf, p.pf, p.hospital, zero, zero, zero}});
}

// Medicare..Medic_CaseRateComputation_New(code, multiplier, package ID, admission number): the first case
// rate priced. No row for a code the admission's schedule does not hold.
Recordset CaseRateComputationNew(Engine& e, const ProcArgs& a) {
    procsupport::ExpectArguments(a, 4, "Medic_CaseRateComputation_New");
    std::string table = procsupport::CaseRateTable(e, Trimmed(a, 3));
    auto rate = procsupport::FindCaseRate(e, table, Trimmed(a, 0), Trimmed(a, 2));
    if (!rate) return Recordset();
    return pricedRow(claims::Times(claims::PriceAsFirstCase(*rate), multiplierArg(a, 1)));
}

// Medicare..Medic_CaseRateComputation_New_SecondCase(code 1, code 2, multiplier 1, multiplier 2,
// package 1, package 2, admission number): both case rates together, the second at its second-case share;
// the first-case arguments sent as 1 ask for the second alone. No row when neither is found.
Recordset CaseRateComputationNewSecondCase(Engine& e, const ProcArgs& a) {
    procsupport::ExpectArguments(a, 7, "Medic_CaseRateComputation_New_SecondCase");
    std::string table = procsupport::CaseRateTable(e, Trimmed(a, 6));
    auto first = procsupport::FindCaseRate(e, table, Trimmed(a, 0), Trimmed(a, 4));
    auto second = procsupport::FindCaseRate(e, table, Trimmed(a, 1), Trimmed(a, 5));
    if (!first && !second) return Recordset();
    Priced total;
    if (first) {
        Priced p = claims::Times(claims::PriceAsFirstCase(*first), multiplierArg(a, 2));
        total.hospital += p.hospital;
        total.pf += p.pf;
    }
    if (second) {
        Priced p = claims::Times(claims::PriceAsSecondCase(*second), multiplierArg(a, 3));
        total.hospital += p.hospital;
        total.pf += p.pf;
    }
    return pricedRow(total);
}

// ---- earlier confinements ------------------------------------------------------------------------------

struct Admission {
    std::string idNum, hospNum;
    rt::Value admDate;
};

// The admission, out-patient registration or claim of a number.
std::optional<Admission> findAdmission(Engine& e, const std::string& idNum) {
    if (idNum.empty()) return std::nullopt;
    auto rs = e.Query("SELECT HospNum, AdmDate FROM patient_data.tbPatient WHERE IDNum = ?1 "
                      "UNION ALL SELECT HospNum, AdmDate FROM patient_data.tbOutPatient WHERE IDNum = ?1 "
                      "UNION ALL SELECT HospNum, AdmDate FROM main.tbMedPatient WHERE IDNum = ?1 LIMIT 1",
                      {idNum});
    if (rs.IsEOF()) return std::nullopt;
    return Admission{idNum, rs.Fields("HospNum").IsNull() ? "" : rt::Trim(rs.Fields("HospNum").Text()),
                     rs.Fields("AdmDate")};
}

// The admission of a (hospital number, admission number) pair. Callers send the pair in either order, so
// the argument that names an admission is taken as the admission; the hospital number defaults to its own.
std::optional<Admission> admissionOfPair(Engine& e, const ProcArgs& a) {
    std::string first = Trimmed(a, 0), second = Trimmed(a, 1);
    auto adm = findAdmission(e, second);
    if (!adm) adm = findAdmission(e, first);
    if (!adm) return std::nullopt;
    std::string other = adm->idNum == second ? first : second;
    if (!other.empty()) adm->hospNum = other;
    return adm;
}

// The saved insurer amounts of a computation add up to more than nothing.
const char* kBenefitUsed = "(coalesce(A.MedRoomBoard, 0) + coalesce(A.MedDrug, 0) + coalesce(A.MedOthers, 0) + "
                           "coalesce(A.MedOR, 0)) > 0";

// The current row's IDNum, AdmDate and DcrDate as an earlier claim.
claims::EarlierClaim earlierClaimOf(const Recordset& rs) {
    claims::EarlierClaim c;
    c.idNum = rs.Fields("IDNum").Text();
    if (!rs.Fields("AdmDate").IsNull()) c.admitted = rs.Fields("AdmDate").ToDate();
    if (!rs.Fields("DcrDate").IsNull()) c.discharged = rs.Fields("DcrDate").ToDate();
    return c;
}

// Rows of IDNum, AdmDate, DcrDate (and PatientDays, when selected) as the availment rules read them.
std::vector<claims::EarlierClaim> earlierClaimsOf(Recordset rs) {
    std::vector<claims::EarlierClaim> claims;
    const bool recordsDays = rs.HasField("PatientDays");
    for (; !rs.IsEOF(); rs.MoveNext()) {
        claims::EarlierClaim c = earlierClaimOf(rs);
        if (recordsDays && !rs.Fields("PatientDays").IsNull())
            c.days = static_cast<std::int64_t>(rs.Fields("PatientDays").ToDouble());
        claims.push_back(std::move(c));
    }
    return claims;
}

claims::Admission thisAdmission(const Admission& adm) {
    return {adm.idNum, adm.admDate.ToDate()};
}

// Medicare..Medic_GetConfinedDaysDiffer(hospital number, admission number): the days from the discharge of
// the patient's previous confinement to this admission. No row when there is none.
Recordset GetConfinedDaysDiffer(Engine& e, const ProcArgs& a) {
    auto adm = admissionOfPair(e, a);
    if (!adm || adm->admDate.IsNull()) return Recordset();
    auto earlier = earlierClaimsOf(e.Query(
        "SELECT P.IDNum, P.AdmDate, P.DcrDate FROM patient_data.tbPatient P WHERE P.HospNum = ?1",
        {adm->hospNum}));
    const auto days = claims::DaysSinceLastDischarge(earlier, thisAdmission(*adm));
    if (!days) return Recordset();
    return Recordset({{"DaysDiffer", SqlType::Integer}}, {{rt::Value(*days)}});
}

// Medicare..Medic_GetBenefitsList(hospital number, admission number): IDNum, Confinement, ICD-Code of each
// other computed confinement of the patient that used benefits and that the availment rule counts for this
// admission (discharged before it, in its year or in the 90 days before it), latest first. The rows are
// fetched as candidates and the rule decides, so that the list and the confinement notice agree.
Recordset GetBenefitsList(Engine& e, const ProcArgs& a) {
    std::vector<Column> columns = {
        {"IDNum", SqlType::Text}, {"Confinement", SqlType::Text}, {"ICDCode", SqlType::Text}};
    auto adm = admissionOfPair(e, a);
    if (!adm || adm->admDate.IsNull()) return Recordset(std::move(columns), {});
    const SqlDialect& d = e.dialect();
    auto rs = e.Query("SELECT P.IDNum AS IDNum, P.AdmDate, P.DcrDate, " + d.DateText("P.AdmDate") + " || "
                      "' - ' || coalesce(" + d.DateText("P.DcrDate") + ", '') AS Confinement, "
                      "coalesce(nullif(nullif(trim(A.FirstICDRVS), ''), '1'), "
                      "nullif(nullif(trim(M.FirstICDRVS), ''), '1'), '') AS ICDCode "
                      "FROM patient_data.tbPatient P JOIN main.tbMedActual A ON A.IDNum = P.IDNum "
                      "LEFT JOIN main.tbMedPatient M ON M.IDNum = P.IDNum "
                      "WHERE P.HospNum = ?1 AND P.IDNum <> ?2 AND " +
                          std::string(kBenefitUsed) + " ORDER BY P.AdmDate DESC",
                      {adm->hospNum, adm->idNum});
    const claims::Admission admission = thisAdmission(*adm);
    std::vector<Recordset::Row> rows;
    for (; !rs.IsEOF(); rs.MoveNext()) {
        if (!claims::ConfinedThisYearOrWithin90Days({earlierClaimOf(rs)}, admission)) continue;
        rows.push_back({rs.Fields("IDNum"), rs.Fields("Confinement"), rs.Fields("ICDCode")});
    }
    return Recordset(std::move(columns), std::move(rows));
}

// The patient's other out-patient registrations with a computation that used benefits, as earlier claims:
// a visit without a discharge ends the day it began.
std::string ComputedVisits(const SqlDialect& d) {
    return "SELECT P.IDNum AS IDNum, P.AdmDate, coalesce(P.DcrDate, P.AdmDate) AS DcrDate, " +
           d.DateText("P.AdmDate") +
           " AS Confinement, A.MedRoomBoard, A.MedDrug, A.MedOthers, A.MedOR, "
           "coalesce(A.CaseType, '') AS CaseType FROM patient_data.tbOutPatient P JOIN main.tbMedActual A "
           "ON A.IDNum = P.IDNum WHERE P.HospNum = ?1 AND P.IDNum <> ?2 AND ";
}

// Medicare..Medic_GetOPConfinedDaysDiffer(hospital number, registration number): the days from the
// patient's last computed visit before this registration to it. No row when there is none.
Recordset GetOPConfinedDaysDiffer(Engine& e, const ProcArgs& a) {
    auto adm = admissionOfPair(e, a);
    if (!adm || adm->admDate.IsNull()) return Recordset();
    auto earlier = earlierClaimsOf(
        e.Query(ComputedVisits(e.dialect()) + kBenefitUsed, {adm->hospNum, adm->idNum}));
    const auto days = claims::DaysSinceLastDischarge(earlier, thisAdmission(*adm));
    if (!days) return Recordset();
    return Recordset({{"DaysDiffer", SqlType::Integer}}, {{rt::Value(*days)}});
}

// Medicare..Medic_GetBenefitsListOP(hospital number, registration number): the patient's other computed
// visits that the availment rule counts for this registration (in its year or the 90 days before it),
// latest first: IDNum, Confinement (the visit's day), the insurer's Room, Drugs, Others and OR amounts,
// Days (from the visit to this registration) and Type (the case type).
Recordset GetBenefitsListOP(Engine& e, const ProcArgs& a) {
    std::vector<Column> columns = {{"IDNum", SqlType::Text},   {"Confinement", SqlType::Text},
                                   {"Room", SqlType::Money},   {"Drugs", SqlType::Money},
                                   {"Others", SqlType::Money}, {"OR", SqlType::Money},
                                   {"Days", SqlType::Integer}, {"Type", SqlType::Text}};
    auto adm = admissionOfPair(e, a);
    if (!adm || adm->admDate.IsNull()) return Recordset(std::move(columns), {});
    auto rs = e.Query(ComputedVisits(e.dialect()) + kBenefitUsed + " ORDER BY P.AdmDate DESC",
                      {adm->hospNum, adm->idNum});
    const claims::Admission admission = thisAdmission(*adm);
    std::vector<Recordset::Row> rows;
    for (; !rs.IsEOF(); rs.MoveNext()) {
        const claims::EarlierClaim visit = earlierClaimOf(rs);
        if (!claims::ConfinedThisYearOrWithin90Days({visit}, admission)) continue;
        const auto days = claims::DaysBeforeAdmission(visit, admission);
        rows.push_back({rs.Fields("IDNum"), rs.Fields("Confinement"), moneyOf(rs.Fields("MedRoomBoard")),
                        moneyOf(rs.Fields("MedDrug")), moneyOf(rs.Fields("MedOthers")), moneyOf(rs.Fields("MedOR")),
                        days ? rt::Value(*days) : rt::Value(), rs.Fields("CaseType")});
    }
    return Recordset(std::move(columns), std::move(rows));
}

// Medicare..Medic_GetBenefitsAllowed(hospital number, admission number): the days of the yearly 45 left
// after the confinements already claimed, and the drugs and X-ray/laboratory/others ceilings of the
// schedule in force on the admission date for the claim's member type (ordinary case).
Recordset GetBenefitsAllowed(Engine& e, const ProcArgs& a) {
    auto adm = admissionOfPair(e, a);
    if (!adm || adm->admDate.IsNull()) return Recordset();
    // Every computed confinement of the patient that used benefits; the rule picks this year's.
    auto used = earlierClaimsOf(e.Query(
        "SELECT P.IDNum, P.AdmDate, P.DcrDate, M.PatientDays FROM patient_data.tbPatient P "
        "JOIN main.tbMedActual A ON A.IDNum = P.IDNum LEFT JOIN main.tbMedPatient M ON M.IDNum = P.IDNum "
        "WHERE P.HospNum = ?1 AND " + std::string(kBenefitUsed),
        {adm->hospNum}));
    const std::int64_t daysLeft = claims::ConfinementDaysLeftThisYear(used, thisAdmission(*adm));
    auto rates = e.Query(
        "SELECT coalesce(R.Drugs, 0) AS Drugs, coalesce(R.Others, 0) AS Others FROM main.tbMedNewRates R "
        "WHERE R.Category = 'O' AND R.Type = coalesce((SELECT trim(MemberType) FROM main.tbMedPatient "
        "WHERE IDNum = ?1 AND EXISTS (SELECT 1 FROM main.tbMedNewRates X WHERE X.Category = 'O' "
        "AND X.Type = trim(MemberType))), '1') AND R.AppliedDate <= ?2 "
        "ORDER BY R.AppliedDate DESC LIMIT 1",
        {adm->idNum, adm->admDate});
    rt::Money drugs = rates.IsEOF() ? rt::Money() : moneyOf(rates.Fields("Drugs"));
    rt::Money others = rates.IsEOF() ? rt::Money() : moneyOf(rates.Fields("Others"));
    return Recordset(
        {{"DaysAllowed", SqlType::Integer}, {"DrugsAllowed", SqlType::Money}, {"XLOAllowed", SqlType::Money}},
        {{rt::Value(daysLeft), drugs, others}});
}

// Medicare..Medic_PatientCountHemodialysis_ConfinementNotice(hospital number[, admission]): CountPeriod, the
// patient's hemodialysis sessions in the calendar year of the patient's latest admission or visit. A
// hemodialysis admission or visit is one flagged so by admitting or claimed under a hemodialysis case rate.
// With the admission or visit being claimed: the sessions of the patient's other hemodialysis admissions
// and visits before it in its own year (a visit claimed late is counted against its year, not a later
// one's, and never against itself, however its own flag stands), and ThisVisit, its own sessions (at least
// one).
Recordset PatientCountHemodialysisConfinementNotice(Engine& e, const ProcArgs& a) {
    std::string hospNum = Trimmed(a, 0);
    if (hospNum.empty()) return Recordset();
    const std::string idNum = Trimmed(a, 1);
    const char* hemoCode = "(SELECT 1 FROM main.tbMedPackage_New K WHERE K.IsHemodialysis = 1 AND K.Code IN "
                           "(trim(M.FirstICDRVS), trim(M.SecondICDRVS)) UNION ALL SELECT 1 FROM "
                           "main.tbmedpackage_New_2_14_2024 K WHERE K.IsHemodialysis = 1 AND K.Code IN "
                           "(trim(M.FirstICDRVS), trim(M.SecondICDRVS)))";
    const std::string visits =
        std::string("WITH V AS (SELECT IDNum, AdmDate, IsHemodialysis AS hemo FROM "
                    "patient_data.tbPatient WHERE HospNum = ?1 UNION ALL SELECT IDNum, AdmDate, "
                    "IsHemodialysis FROM patient_data.tbOutPatient WHERE HospNum = ?1), "
                    "H AS (SELECT IDNum, AdmDate FROM V WHERE hemo = 1 UNION SELECT M.IDNum, "
                    "M.AdmDate FROM main.tbMedPatient M WHERE M.HospNum = ?1 AND EXISTS ") +
        hemoCode + ") ";
    const std::string dates = "SELECT H.IDNum, (SELECT C.HemoProcedureDates FROM main.tbMedConfinementInfo C "
                              "WHERE C.idnum = H.IDNum) AS Dates FROM H ";
    auto sessionsOf = [](Recordset rs) {
        std::int64_t sessions = 0;
        for (; !rs.IsEOF(); rs.MoveNext())
            sessions += claims::HemodialysisSessions(rs.Fields("Dates").IsNull() ? "" : rs.Fields("Dates").Text());
        return sessions;
    };
    if (idNum.empty()) {
        const std::int64_t sessions =
            sessionsOf(e.Query(visits + dates + "WHERE " + e.dialect().Year("H.AdmDate") + " = (SELECT " +
                                   e.dialect().Year("max(AdmDate)") + " FROM V) GROUP BY H.IDNum",
                               {hospNum}));
        return Recordset({{"CountPeriod", SqlType::Integer}}, {{rt::Value(sessions)}});
    }
    // The admission or visit itself, wherever it is kept; none of the patient's: nothing to count against.
    const std::string self = ", S AS (SELECT AdmDate FROM patient_data.tbPatient WHERE IDNum = ?2 AND HospNum = ?1 "
                             "UNION ALL SELECT AdmDate FROM patient_data.tbOutPatient WHERE IDNum = ?2 AND "
                             "HospNum = ?1) ";
    auto found = e.Query("WITH " + self.substr(2) + "SELECT count(AdmDate) AS N FROM S", {hospNum, idNum});
    if (found.IsEOF() || found.Fields("N").ToInt() == 0) return Recordset();
    // Before it: an earlier admission date, or the same one under a lower number (two visits of one day
    // are counted one after the other, never each before the other).
    const std::string at = "(SELECT max(AdmDate) FROM S)";
    const std::int64_t earlier =
        sessionsOf(e.Query(visits + self + dates + "WHERE H.IDNum <> ?2 AND " + e.dialect().Year("H.AdmDate") +
                               " = (SELECT " + e.dialect().Year("max(AdmDate)") + " FROM S) AND (H.AdmDate < " + at +
                               " OR (H.AdmDate = " + at + " AND H.IDNum < ?2)) GROUP BY H.IDNum",
                           {hospNum, idNum}));
    auto own = e.Query("SELECT HemoProcedureDates AS Dates FROM main.tbMedConfinementInfo WHERE idnum = ?1", {idNum});
    const std::int64_t thisVisit =
        std::max<std::int64_t>(1, own.IsEOF() || own.Fields("Dates").IsNull()
                                      ? 0
                                      : claims::HemodialysisSessions(own.Fields("Dates").Text()));
    return Recordset({{"CountPeriod", SqlType::Integer}, {"ThisVisit", SqlType::Integer}},
                     {{rt::Value(earlier), rt::Value(thisVisit)}});
}

} // namespace

void RegisterCaseRateProcedures() {
    RegisterProcedure("Medic_CaseRateComputation_New", CaseRateComputationNew);
    RegisterProcedure("Medic_CaseRateComputation_New_SecondCase", CaseRateComputationNewSecondCase);
    RegisterProcedure("Medic_GetConfinedDaysDiffer", GetConfinedDaysDiffer);
    RegisterProcedure("Medic_GetBenefitsList", GetBenefitsList);
    RegisterProcedure("Medic_GetOPConfinedDaysDiffer", GetOPConfinedDaysDiffer);
    RegisterProcedure("Medic_GetBenefitsListOP", GetBenefitsListOP);
    RegisterProcedure("Medic_GetBenefitsAllowed", GetBenefitsAllowed);
    RegisterProcedure("Medic_PatientCountHemodialysis_ConfinementNotice",
                      PatientCountHemodialysisConfinementNotice);
}

} // namespace db
