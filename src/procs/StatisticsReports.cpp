// The monthly mandatory hospital report and its companions: the sections gathered from the month's
// admissions (causes of confinement, operations, deaths, deliveries, caesarean indications, newborns), the
// saved report lines of a period, the quality objective of the transmittals and the monthly summary of
// activities.
//
// A patient counts as NHIP when the claims office keeps a claim for the admission; every other admission
// is NONNHIP. A section counts the in-patients discharged from the first day of the period to the end of
// its last day; the newborn count takes the babies admitted on the day they were born in that time.
#include <string>
#include <vector>

#include "platform/db/Engine.h"
#include "platform/db/Error.h"
#include "procs/ProcSupport.h"
#include "procs/Procedures.h"
#include "platform/runtime/DateTime.h"

namespace db {

namespace {

using procsupport::DateArg;
using procsupport::ExpectArguments;
using procsupport::NumberArg;
using procsupport::TextArg;

// The two bounds of a period as the queries bind them (?1, ?2): its first day, and the day after its last.
using Bounds = std::vector<rt::Value>;

Bounds PeriodBounds(const ProcArgs& a, const char* procedure) {
    ExpectArguments(a, 2, procedure);
    auto start = DateArg(a, 0, procedure), end = DateArg(a, 1, procedure);
    if (!start || !end) throw Error(std::string(procedure) + " needs the start and the end of the period.", procedure);
    return {rt::Value(start->DatePart()), rt::Value(end->DatePart().AddDays(1))};
}

// The first day of a month and of the month after it.
rt::DateTime FirstOfMonth(rt::DateTime d) {
    return rt::DateTime::FromParts(d.Year(), d.Month(), 1);
}
rt::DateTime FirstOfNextMonth(rt::DateTime d) {
    return d.Month() == 12 ? rt::DateTime::FromParts(d.Year() + 1, 1, 1)
                           : rt::DateTime::FromParts(d.Year(), d.Month() + 1, 1);
}

// The admissions discharged in the period (?1 first day, ?2 the day after the last), each with its NHIP
// flag and its diagnosis: the first one medical records coded, else the final diagnosis of its history.
const char* kDischarges =
    "WITH D AS (SELECT P.IDNum, P.HospNum, P.AdmDate, P.Condition, "
    "CASE WHEN EXISTS (SELECT 1 FROM main.tbMedPatient C WHERE C.IDNum = P.IDNum) THEN 1 ELSE 0 END AS NHIP, "
    "nullif(upper(trim(coalesce((SELECT G.Diagnosis FROM patient_data.tbPatientDiagnosis G WHERE G.IDNum = P.IDNum "
    "ORDER BY G.DiagOrder LIMIT 1), (SELECT H.FinalDiagnosis FROM patient_data.tbPatientHistory H "
    "WHERE H.IDNum = P.IDNum), ''))), '') AS Dx "
    "FROM patient_data.tbPatient P WHERE P.DcrDate >= ?1 AND P.DcrDate < ?2) ";

// Conditions on a coded procedure X: a caesarean section, and any other delivery.
std::string Caesarean(const SqlDialect& d) {
    return "(" + d.Like("upper(X.Description)", "'%CAESAREAN%'") + " OR " +
           d.Like("upper(X.Description)", "'%CESAREAN%'") + " OR " + d.Like("upper(X.Description)", "'%CEASARIAN%'") +
           ")";
}
std::string Delivery(const SqlDialect& d) {
    return "(" + d.Like("upper(X.Description)", "'%DELIVERY%'") + ")";
}

Recordset Ranked(Engine& e, const Bounds& p, const std::string& body) {
    return e.Query(std::string(kDischarges) + body, p);
}

// Medic_GetCausesOfConfinement(start, end): the ten most frequent diagnoses of the period's discharges.
Recordset CausesOfConfinement(Engine& e, const ProcArgs& a) {
    return Ranked(e, PeriodBounds(a, "Medic_GetCausesOfConfinement"),
                  "SELECT Dx AS ICDDiagnosis, sum(NHIP) AS PHIC, sum(1 - NHIP) AS NONPHIC FROM D "
                  "WHERE Dx IS NOT NULL GROUP BY Dx ORDER BY count(*) DESC, Dx LIMIT 10");
}

// Medic_GetSurgicalOutput(start, end): the ten procedures done most often on the period's discharges.
Recordset SurgicalOutput(Engine& e, const ProcArgs& a) {
    return Ranked(e, PeriodBounds(a, "Medic_GetSurgicalOutput"),
                  "SELECT upper(trim(X.Description)) AS Description, sum(D.NHIP) AS PHIC, sum(1 - D.NHIP) AS NONPHIC "
                  "FROM D JOIN patient_data.tbPatientProcedure X ON X.IDNum = D.IDNum "
                  "WHERE trim(coalesce(X.Description, '')) <> '' GROUP BY upper(trim(X.Description)) "
                  "ORDER BY count(*) DESC, 1 LIMIT 10");
}

// Medic_GetMortalityCensus(start, end): every diagnosis of the period's deaths (discharged expired), the
// most frequent first. A death without a diagnosis is still counted.
Recordset MortalityCensus(Engine& e, const ProcArgs& a) {
    return Ranked(e, PeriodBounds(a, "Medic_GetMortalityCensus"),
                  "SELECT coalesce(Dx, 'NOT GIVEN') AS ICDDiagnosis, sum(NHIP) AS PHIC, sum(1 - NHIP) AS NONPHIC FROM D "
                  "WHERE trim(coalesce(Condition, '')) = '4' GROUP BY coalesce(Dx, 'NOT GIVEN') ORDER BY count(*) DESC, 1");
}

// Medic_GetObstetricalOutput(start, end): the deliveries of the period, normal then caesarean; a kind with
// no delivery gives no line.
Recordset ObstetricalOutput(Engine& e, const ProcArgs& a) {
    const std::string kind = std::string("CASE WHEN EXISTS (SELECT 1 FROM patient_data.tbPatientProcedure X WHERE "
                                         "X.IDNum = D.IDNum AND ") +
                             Caesarean(e.dialect()) + ") THEN 2 WHEN EXISTS (SELECT 1 FROM patient_data.tbPatientProcedure X " +
                             "WHERE X.IDNum = D.IDNum AND " + Delivery(e.dialect()) + ") THEN 1 END";
    return Ranked(e, PeriodBounds(a, "Medic_GetObstetricalOutput"),
                  ", K AS (SELECT NHIP, " + kind + " AS Kind FROM D) "
                  "SELECT CASE Kind WHEN 1 THEN 'NORMAL SPONTANEOUS DELIVERY' ELSE 'CAESAREAN SECTION' END "
                  "AS Description, sum(NHIP) AS PHIC, sum(1 - NHIP) AS NONPHIC FROM K WHERE Kind IS NOT NULL "
                  "GROUP BY Kind ORDER BY Kind");
}

// Medic_GetCeasarian(start, end): the five most frequent diagnoses of the period's caesarean sections.
Recordset Ceasarian(Engine& e, const ProcArgs& a) {
    return Ranked(e, PeriodBounds(a, "Medic_GetCeasarian"),
                  std::string("SELECT coalesce(Dx, 'NOT GIVEN') AS Description, sum(NHIP) AS PHIC, sum(1 - NHIP) AS NONPHIC "
                              "FROM D WHERE EXISTS (SELECT 1 FROM patient_data.tbPatientProcedure X WHERE X.IDNum = "
                              "D.IDNum AND ") +
                      Caesarean(e.dialect()) + ") GROUP BY coalesce(Dx, 'NOT GIVEN') ORDER BY count(*) DESC, 1 LIMIT 5");
}

// Medic_GetMandatoryNewBorn(start, end): one row, the babies admitted on their day of birth in the period.
Recordset MandatoryNewBorn(Engine& e, const ProcArgs& a) {
    Bounds p = PeriodBounds(a, "Medic_GetMandatoryNewBorn");
    return e.Query("SELECT coalesce(sum(N.NHIP), 0) AS NHIP, coalesce(sum(1 - N.NHIP), 0) AS NONNHIP FROM (SELECT "
                   "CASE WHEN EXISTS (SELECT 1 FROM main.tbMedPatient C WHERE C.IDNum = P.IDNum) THEN 1 ELSE 0 END AS NHIP "
                   "FROM patient_data.tbPatient P JOIN patient_data.tbMaster M ON M.HospNum = P.HospNum "
                   "WHERE P.AdmDate >= ?1 AND P.AdmDate < ?2 AND " + e.dialect().Day("M.BirthDate") + " = " +
                       e.dialect().Day("P.AdmDate") + ") N",
                   p);
}

// Medic_SaveMandatoryData(start, end, section, description, NHIP, NONNHIP, line): one line of a period's
// saved report, stored as sent (the caller has turned apostrophes into backquotes).
Recordset SaveMandatoryData(Engine& e, const ProcArgs& a) {
    ExpectArguments(a, 7, "Medic_SaveMandatoryData");
    auto start = DateArg(a, 0, "Medic_SaveMandatoryData"), end = DateArg(a, 1, "Medic_SaveMandatoryData");
    if (!start || !end)
        throw Error("Medic_SaveMandatoryData needs the start and the end of the period.", "Medic_SaveMandatoryData");
    e.Exec("INSERT INTO main.tbMedStatisticsReport (StartDate, EndDate, TransType, Description, NHIP, NONNHIP, "
           "LineNumber) VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7)",
           {rt::Value(start->DatePart()), rt::Value(end->DatePart()), rt::Value(TextArg(a, 2)),
            rt::Value(TextArg(a, 3)), rt::Value(NumberArg(a, 4)), rt::Value(NumberArg(a, 5)),
            rt::Value(static_cast<std::int64_t>(NumberArg(a, 6)))});
    return Recordset();
}

// Medic_GetMandatoryReportData(start, end): the saved lines of exactly that period, each section in line
// order.
Recordset MandatoryReportData(Engine& e, const ProcArgs& a) {
    ExpectArguments(a, 2, "Medic_GetMandatoryReportData");
    auto start = DateArg(a, 0, "Medic_GetMandatoryReportData"), end = DateArg(a, 1, "Medic_GetMandatoryReportData");
    if (!start || !end) return e.Query("SELECT TransType, Description, NHIP, NONNHIP FROM main.tbMedStatisticsReport "
                                       "WHERE FALSE");
    return e.Query("SELECT TransType, Description, NHIP, NONNHIP FROM main.tbMedStatisticsReport "
                   "WHERE StartDate = ?1 AND EndDate = ?2 ORDER BY TransType, LineNumber",
                   {rt::Value(start->DatePart()), rt::Value(end->DatePart())});
}

// MedicRep_GenerateQualityObjective(first day of a month): puts the month's two quality-objective lines in
// tbMedQO, in place of any the month had (a month is never in the table twice): the claims discharged in the month and how many were transmitted within 30 days of discharge;
// the claims transmitted in the month and how many were paid within 60 days of transmittal.
Recordset GenerateQualityObjective(Engine& e, const ProcArgs& a) {
    ExpectArguments(a, 1, "MedicRep_GenerateQualityObjective");
    auto d = DateArg(a, 0, "MedicRep_GenerateQualityObjective");
    if (!d) throw Error("MedicRep_GenerateQualityObjective needs the month.", "MedicRep_GenerateQualityObjective");
    const rt::Value month(FirstOfMonth(*d)), next(FirstOfNextMonth(*d));
    e.Exec("DELETE FROM main.tbMedQO WHERE ReportMonth = ?1", {month});
    auto line = [&](int number, const char* description, const std::string& counts) {
        e.Exec("INSERT INTO main.tbMedQO (ReportMonth, LineNumber, Description, Total, WithinTarget, Percentage) "
               "SELECT ?1, ?3, ?4, T.Total, T.Within, CASE WHEN T.Total = 0 THEN 0 ELSE "
               + e.dialect().Round("100.0 * T.Within / T.Total", 2) + " END FROM (" +
                   counts + ") T",
               {month, next, rt::Value(static_cast<std::int64_t>(number)), rt::Value(std::string(description))});
    };
    line(1, "CLAIMS TRANSMITTED WITHIN 30 DAYS OF DISCHARGE",
         "SELECT count(*) AS Total, coalesce(sum(CASE WHEN C.TransDate IS NOT NULL AND " +
             e.dialect().Days("C.DcrDate", "C.TransDate") + " <= 30 THEN 1 ELSE 0 END), 0) AS Within "
         "FROM main.tbMedPatient C WHERE C.DcrDate >= ?1 AND C.DcrDate < ?2");
    line(2, "CLAIMS PAID WITHIN 60 DAYS OF TRANSMITTAL",
         "SELECT count(*) AS Total, coalesce(sum(CASE WHEN EXISTS (SELECT 1 FROM main.tbMedPayment P WHERE "
         "P.IdNum = C.IDNum AND " + e.dialect().Days("C.TransDate", "P.DatePaid") + " <= 60) THEN 1 ELSE 0 END), 0) "
         "AS Within FROM main.tbMedPatient C WHERE C.TransDate >= ?1 AND C.TransDate < ?2");
    return Recordset();
}

// MedicRep_MonthlySummaryActivity(a day of the month, mode): one count of the month's in-patients. 1 NHIP
// discharges, 2 admissions, 3 non-NHIP discharges, 4 those still confined at the month's end, 5 those
// confined when it began. So 5 + 2 - (1 + 3) = 4 for every month.
Recordset MonthlySummaryActivity(Engine& e, const ProcArgs& a) {
    ExpectArguments(a, 2, "MedicRep_MonthlySummaryActivity");
    auto d = DateArg(a, 0, "MedicRep_MonthlySummaryActivity");
    if (!d) throw Error("MedicRep_MonthlySummaryActivity needs the month.", "MedicRep_MonthlySummaryActivity");
    const rt::Value month(FirstOfMonth(*d)), next(FirstOfNextMonth(*d));
    const char* claim = "EXISTS (SELECT 1 FROM main.tbMedPatient C WHERE C.IDNum = P.IDNum)";
    std::string select;
    switch (static_cast<int>(NumberArg(a, 1))) {
    case 1:
        select = std::string("count(*) AS PHICBenefit FROM patient_data.tbPatient P WHERE P.DcrDate >= ?1 AND "
                             "P.DcrDate < ?2 AND ") +
                 claim;
        break;
    case 2:
        select = "count(*) AS \"No. Admitted\" FROM patient_data.tbPatient P WHERE P.AdmDate >= ?1 AND P.AdmDate < ?2";
        break;
    case 3:
        select = std::string("count(*) AS \"No. Discharge\" FROM patient_data.tbPatient P WHERE P.DcrDate >= ?1 AND "
                             "P.DcrDate < ?2 AND NOT ") +
                 claim;
        break;
    case 4:
        select = "count(*) AS \"No. Remaining\" FROM patient_data.tbPatient P WHERE P.AdmDate < ?2 AND "
                 "(P.DcrDate IS NULL OR P.DcrDate >= ?2)";
        break;
    case 5:
        select = "count(*) AS \"No. PrevMonth\" FROM patient_data.tbPatient P WHERE P.AdmDate < ?1 AND "
                 "(P.DcrDate IS NULL OR P.DcrDate >= ?1)";
        break;
    default:
        throw Error("MedicRep_MonthlySummaryActivity: the mode must be 1 to 5.", "MedicRep_MonthlySummaryActivity");
    }
    return e.Query("SELECT " + select, {month, next});
}

} // namespace

void RegisterStatisticsReportProcedures() {
    RegisterProcedure("Medic_GetCausesOfConfinement", CausesOfConfinement);
    RegisterProcedure("Medic_GetSurgicalOutput", SurgicalOutput);
    RegisterProcedure("Medic_GetMortalityCensus", MortalityCensus);
    RegisterProcedure("Medic_GetObstetricalOutput", ObstetricalOutput);
    RegisterProcedure("Medic_GetCeasarian", Ceasarian);
    RegisterProcedure("Medic_GetMandatoryNewBorn", MandatoryNewBorn);
    RegisterProcedure("Medic_SaveMandatoryData", SaveMandatoryData);
    RegisterProcedure("Medic_GetMandatoryReportData", MandatoryReportData);
    RegisterProcedure("MedicRep_GenerateQualityObjective", GenerateQualityObjective);
    RegisterProcedure("MedicRep_MonthlySummaryActivity", MonthlySummaryActivity);
}

} // namespace db
