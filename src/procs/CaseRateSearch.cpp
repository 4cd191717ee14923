// The case-rate picker's searches, the case-rate terms and the conditions the picker checks before it
// accepts a first case rate.
#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "platform/db/Engine.h"
#include "platform/db/Error.h"
#include "platform/runtime/Convert.h"
#include "platform/runtime/Text.h"
#include "procs/CaseRateTable.h"
#include "procs/ProcSupport.h"
#include "procs/Procedures.h"

namespace db {

namespace {

using procsupport::Trimmed;

// The picker's grid takes seven columns in this order, for the list and for every search: package
// number, code, description, description again (shown), hospital share, PF, canMultiple.
constexpr const char* kFirstCaseColumns = "SELECT PackageID, Code, Package, Package AS Package, "
                                          "CAST(coalesce(Amount - PF, 0) AS FLOAT) AS Hospital, "
                                          "CAST(coalesce(PF, 0) AS FLOAT) AS PF, canMultiple FROM ";
constexpr const char* kFirstCaseRows = " WHERE Status = 1 AND isACR = 1";

// As a second case rate the shares are percentages of the hospital amount (or of the whole amount) and
// of the PF (or of the whole amount), as the second-case list shows them.
constexpr const char* kSecondCaseColumns =
    "SELECT PackageID, Code, Package, Package AS Package, "
    "CASE WHEN HCIPercentage = 100 "
    "THEN CAST(coalesce(MedRoomBoard, 0) * (coalesce(HCIPercentage, 0) / 100.0) AS FLOAT) "
    "ELSE CAST(coalesce(Amount, 0) * (coalesce(HCIPercentage, 0) / 100.0) AS FLOAT) END AS Hospital, "
    "CASE WHEN PFPercentage = 100 THEN CAST(coalesce(PF, 0) * (coalesce(PFPercentage, 0) / 100.0) AS FLOAT) "
    "ELSE CAST(coalesce(Amount, 0) * (coalesce(PFPercentage, 0) / 100.0) AS FLOAT) END AS PF, "
    "canMultiple FROM ";
constexpr const char* kSecondCaseRows = " WHERE Status = 1 AND isACR = 1 AND isAllowSecondCR = 1";

enum class Match { ICD, RVS, Description };
enum class Case { First, Second };

// The search text arrives as the picker sends it, a "begins with" pattern ending in "%"; a caller that
// left the "%" off still gets the rows that begin with the text.
std::string pattern(const ProcArgs& a) {
    std::string text = Trimmed(a, 0);
    if (text.empty() || text.back() != '%') text += '%';
    return text;
}

// The schedule the picker lists, as its second argument: the suffix of the case-rate table ("" or none: the
// current schedule; "_2_14_2024": the archived one), so that a search offers the rows the list shows and a
// choice from it is priced on them. Another suffix names no table.
std::string scheduleTable(const ProcArgs& a, const char* procedure) {
    const std::string suffix = Trimmed(a, 1);
    if (suffix.empty()) return procsupport::CaseRateTableOf(rt::Value(true));
    if (rt::UCase(suffix) == "_2_14_2024") return procsupport::CaseRateTableOf(rt::Value(false));
    throw Error("Invalid case-rate schedule '" + suffix + "'.", procedure);
}

Recordset search(Engine& e, const ProcArgs& a, Case which, Match match, const char* procedure) {
    const std::string table = scheduleTable(a, procedure);
    std::string sql = which == Case::First ? kFirstCaseColumns + table + kFirstCaseRows
                                           : kSecondCaseColumns + table + kSecondCaseRows;
    switch (match) {
    // Medical case rates are keyed by their ICD-10 code, surgical ones by their RVS code.
    case Match::ICD:
        sql += " AND coalesce(Type, '') <> 'S' AND " + e.dialect().Like("Code", "?1");
        break;
    case Match::RVS:
        sql += " AND Type = 'S' AND " + e.dialect().Like("Code", "?1");
        break;
    case Match::Description:
        sql += " AND " + e.dialect().Like("Package", "?1");
        break;
    }
    sql += " ORDER BY Code LIMIT 200";
    return e.Query(sql, {rt::Value(pattern(a))});
}

Recordset FirstICD(Engine& e, const ProcArgs& a) {
    return search(e, a, Case::First, Match::ICD, "Medic_SearchICD_FirstCate_ICD");
}
Recordset FirstRVS(Engine& e, const ProcArgs& a) {
    return search(e, a, Case::First, Match::RVS, "Medic_SearchICD_FirstCate_RVS");
}
Recordset SecondICD(Engine& e, const ProcArgs& a) {
    return search(e, a, Case::Second, Match::ICD, "Medic_SearchICD_SecondCate_ICD");
}
Recordset SecondRVS(Engine& e, const ProcArgs& a) {
    return search(e, a, Case::Second, Match::RVS, "Medic_SearchICD_SecondCate_RVS");
}
Recordset FirstDescription(Engine& e, const ProcArgs& a) {
    return search(e, a, Case::First, Match::Description, "Medic_SearchNewCase_Description_FirstCase");
}
Recordset SecondDescription(Engine& e, const ProcArgs& a) {
    return search(e, a, Case::Second, Match::Description, "Medic_SearchNewCase_Description_SecondCase");
}
// The description search of the older setting serves both cases; it offers the first-case shares.
Recordset AnyDescription(Engine& e, const ProcArgs& a) {
    return search(e, a, Case::First, Match::Description, "Medic_SearchNewCase_Description");
}

// Medic_LoadCaseRateTerms(code, case type): the code's terms for the list, by term number. The case type
// ("ICD" or "RVS") only says which kind of code it is; the code alone keys the rows.
Recordset LoadCaseRateTerms(Engine& e, const ProcArgs& a) {
    // A column the terms window may have filled with empty text reads as 0.
    const SqlDialect& d = e.dialect();
    // The age as the terms apply it, 0 (a newborn's) included; blank only for "All", which takes none.
    std::string sql = "SELECT " + d.WholeOrZero("TermNum") + " AS \"No.\", " + "CASE WHEN " +
                      d.WholeOrZero("Terms") + " = 4 THEN '' ELSE CAST(" + d.WholeOrZero("Age") +
                      " AS TEXT) END AS Age, " + "CASE " + d.WholeOrZero("Terms") +
                      " WHEN 1 THEN 'Above' WHEN 2 THEN 'Below' WHEN 3 THEN 'Only' WHEN 4 THEN 'All' "
                      "ELSE '' END AS Terms, " +
                      d.WholeOrZero("Hours") + " AS Hours, " +
                      "CASE WHEN coalesce(Status, 0) = 1 THEN 'Active' ELSE 'Inactive' END AS Status "
                      "FROM main.tbMed_CaseRateTerms WHERE CRCode = ?1 ORDER BY 1";
    return e.Query(sql, {rt::Value(Trimmed(a, 0))});
}

// Medic_LoadCaseRateTermInfo(code, case type, term number): one term for editing.
Recordset LoadCaseRateTermInfo(Engine& e, const ProcArgs& a) {
    const SqlDialect& d = e.dialect();
    std::string sql = "SELECT " + d.WholeOrZero("Age") + " AS Age, " + d.WholeOrZero("Hours") + " AS hours, " +
                      d.WholeOrZero("Terms") + " AS Terms, CAST(coalesce(Status, 0) AS INTEGER) AS StatusTerms, " +
                      d.WholeOrZero("TermNum") + " AS \"No\" FROM main.tbMed_CaseRateTerms WHERE CRCode = ?1 AND " +
                      d.WholeOrZero("TermNum") + " = " + d.LeadingInteger("?2");
    std::vector<SqlType> types{SqlType::Integer, SqlType::Integer, SqlType::Integer, SqlType::Bit,
                               SqlType::Integer};
    return e.Query(sql, {rt::Value(Trimmed(a, 0)), rt::Value(Trimmed(a, 2))}, &types);
}

// Medic_CaseRateCondition(code, age): the hours of stay the case rate requires at that age, from its
// active terms. A term for that age only is the most specific, then "Above"/"Below", then "All"; among
// terms equally specific the strictest (most hours) wins. No row when no active term applies (the
// caller then requires 24 hours).
Recordset CaseRateCondition(Engine& e, const ProcArgs& a) {
    std::string ageText = Trimmed(a, 1);
    double age = rt::Val(ageText);
    const SqlDialect& d = e.dialect();
    auto rs = e.Query("SELECT " + d.WholeOrZero("Age") + ", " + d.WholeOrZero("Terms") + ", " + d.WholeOrZero("Hours") +
                          " FROM main.tbMed_CaseRateTerms WHERE CRCode = ?1 AND coalesce(Status, 0) = 1",
                      {rt::Value(Trimmed(a, 0))});
    int bestRank = 0;
    std::int64_t hours = 0;
    for (; !rs.IsEOF(); rs.MoveNext()) {
        double termAge = rs.Fields(0).ToDouble();
        int rank = 0;
        switch (rs.Fields(1).ToLong()) {
        case 1:
            rank = age > termAge ? 2 : 0;
            break;
        case 2:
            rank = age < termAge ? 2 : 0;
            break;
        case 3:
            rank = age == termAge ? 3 : 0;
            break;
        case 4:
            rank = 1;
            break;
        default:
            break; // a term word the window did not know applies to nobody
        }
        if (rank == 0) continue;
        std::int64_t h = rs.Fields(2).ToLong();
        if (rank > bestRank || (rank == bestRank && h > hours)) {
            bestRank = rank;
            hours = h;
        }
    }
    std::vector<std::vector<rt::Value>> rows;
    if (bestRank > 0) rows.push_back({rt::Value(hours)});
    return Recordset({{"Chours", SqlType::Integer}}, std::move(rows));
}

// Medic_GetCaseRateWithoutRestriction(code): a row for the case rates free of the hours-of-stay rule,
// the placeholder first case rates P0000 and P00000 that the refusal message offers the clerk.
Recordset CaseRateWithoutRestriction(Engine&, const ProcArgs& a) {
    std::string code = rt::UCase(Trimmed(a, 0));
    std::vector<std::vector<rt::Value>> rows;
    if (code == "P0000" || code == "P00000") rows.push_back({rt::Value(code)});
    return Recordset({{"Code", SqlType::Text}}, std::move(rows));
}

// Medic_CheckIfHemoChemo(admission number): a row when the admission is tagged for hemodialysis or
// chemotherapy, in-patient or out-patient.
Recordset CheckIfHemoChemo(Engine& e, const ProcArgs& a) {
    return e.Query("SELECT IDNum FROM patient_data.tbPatient WHERE IDNum = ?1 AND "
                   "(coalesce(IsHemodialysis, 0) = 1 OR coalesce(IsChemo, 0) = 1) "
                   "UNION ALL SELECT IDNum FROM patient_data.tbOutPatient WHERE IDNum = ?1 AND "
                   "(coalesce(IsHemodialysis, 0) = 1 OR coalesce(IsChemo, 0) = 1)",
                   {rt::Value(Trimmed(a, 0))});
}

} // namespace

void RegisterCaseRateSearchProcedures() {
    RegisterProcedure("Medic_SearchICD_FirstCate_ICD", FirstICD);
    RegisterProcedure("Medic_SearchICD_FirstCate_RVS", FirstRVS);
    RegisterProcedure("Medic_SearchICD_SecondCate_ICD", SecondICD);
    RegisterProcedure("Medic_SearchICD_SecondCate_RVS", SecondRVS);
    RegisterProcedure("Medic_SearchNewCase_Description_FirstCase", FirstDescription);
    RegisterProcedure("Medic_SearchNewCase_Description_SecondCase", SecondDescription);
    RegisterProcedure("Medic_SearchNewCase_Description", AnyDescription);
    RegisterProcedure("Medic_LoadCaseRateTerms", LoadCaseRateTerms);
    RegisterProcedure("Medic_LoadCaseRateTermInfo", LoadCaseRateTermInfo);
    RegisterProcedure("Medic_CaseRateCondition", CaseRateCondition);
    RegisterProcedure("Medic_GetCaseRateWithoutRestriction", CaseRateWithoutRestriction);
    RegisterProcedure("Medic_CheckIfHemoChemo", CheckIfHemoChemo);
}

} // namespace db
