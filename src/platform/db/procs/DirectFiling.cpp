// The direct filer's waiver data and the maternity care package record of an admission.
#include <string>
#include <vector>

#include "platform/db/Engine.h"
#include "platform/db/Error.h"
#include "platform/db/procs/ProcSupport.h"
#include "platform/db/procs/Procedures.h"
#include "platform/runtime/Convert.h"
#include "platform/runtime/Text.h"

namespace db {

namespace {

using procsupport::DateArg;
using procsupport::DateValue;
using procsupport::ExpectArguments;
using procsupport::TextArg;
using procsupport::Trimmed;
using procsupport::UpdateOrInsert;

Recordset nothing() {
    return Recordset();
}

// MedicRep_Waiver(admission number, waiver code): the waiver data of the claim for that kind: Amount,
// ExamName, RefNum and Confinement (the day of the treatment). The confinement waiver falls back on the
// receipt kept on the claim row and its admission day; no row when neither is there.
Recordset Waiver(Engine& e, const ProcArgs& a) {
    const std::string idNum = Trimmed(a, 0);
    const std::string code = rt::UCase(Trimmed(a, 1));
    auto kept = e.Query("SELECT ifnull(Amount, 0) AS Amount, ifnull(ExamName, '') AS ExamName, "
                        "ifnull(RefNum, '') AS RefNum, Confinement FROM main.tbMedWaiver "
                        "WHERE IDNum = ?1 AND WaiverType = ?2",
                        {idNum, code});
    if (!kept.IsEOF() || code != "CO") return kept;
    return e.Query("SELECT CAST(ifnull(WaiverORAmount, 0) AS REAL) AS Amount, '' AS ExamName, "
                   "ifnull(WaiverORnumber, '') AS RefNum, AdmDate AS Confinement FROM main.tbMedPatient "
                   "WHERE IDNum = ?1 AND trim(ifnull(WaiverORnumber, '')) <> ''",
                   {idNum});
}

// The maternity record's columns in the order of the save's arguments, with how each is kept.
enum class Kind { Date, Flag, Text, DateTime };
struct Column {
    const char* name;
    Kind kind;
};
const std::vector<Column>& maternityColumns() {
    static const std::vector<Column> columns{
        {"PrenatalDate", Kind::Date},         {"PrenatalVitalSigns", Kind::Flag},
        {"PrenatalAscertain", Kind::Flag},    {"MenstrualHistLMP", Kind::Date},
        {"MenarcheAge", Kind::Text},          {"ObstetricHist", Kind::Text},
        {"ObstetricRisk", Kind::Text},        {"MedSurgRisk", Kind::Text},
        {"AdmDiagnosis", Kind::Text},         {"BenefitsAvailment", Kind::Flag},
        {"ExpectedDeliveryDate", Kind::Date}, {"VisitDate", Kind::Text},
        {"AOG", Kind::Text},                  {"Weight", Kind::Text},
        {"CR", Kind::Text},                   {"RR", Kind::Text},
        {"BP", Kind::Text},                   {"Temperature", Kind::Text},
        {"DeliveryDate", Kind::DateTime},     {"ObstetricIndex", Kind::Text},
        {"AOGbyLMP", Kind::Text},             {"DeliveryManner", Kind::Text},
        {"Presentation", Kind::Text},         {"FetalOutcome", Kind::Text},
        {"Sex", Kind::Text},                  {"BirthWeight", Kind::Text},
        {"APGARScore", Kind::Text},           {"PostpartumDate", Kind::Date},
        {"DCRDate", Kind::DateTime},          {"PostpartumCare", Kind::Text},
        {"PospartumRemarks", Kind::Text}};
    return columns;
}

// Medic_GetMaternityInfo(admission number): the admission's maternity record, its 31 columns as the last
// save stored them; no row when none was saved.
Recordset GetMaternityInfo(Engine& e, const ProcArgs& a) {
    std::string list;
    for (const Column& c : maternityColumns())
        list += std::string(list.empty() ? "" : ", ") + c.name;
    return e.Query("SELECT " + list + " FROM main.tbMedMaternity WHERE IDNum = ?1", {Trimmed(a, 0)});
}

// Medic_SaveMaternity(admission number, V1..V31): stores the admission's maternity record; a later save of
// the same admission replaces it. A date that is no date is refused, with nothing written.
Recordset SaveMaternity(Engine& e, const ProcArgs& a) {
    const auto& columns = maternityColumns();
    ExpectArguments(a, columns.size() + 1, "Medic_SaveMaternity");
    const std::string idNum = Trimmed(a, 0);
    if (idNum.empty()) return nothing();
    std::vector<rt::Value> params{idNum};
    std::string set, names, values;
    for (std::size_t i = 0; i < columns.size(); ++i) {
        const Column& c = columns[i];
        const std::size_t arg = i + 1;
        switch (c.kind) {
        case Kind::Date:
        case Kind::DateTime:
            params.push_back(DateValue(DateArg(a, arg, "Medic_SaveMaternity")));
            break;
        case Kind::Flag: {
            const std::string t = Trimmed(a, arg);
            const bool on = !t.empty() && (rt::IsNumeric(t) ? rt::Val(t) != 0 : rt::UCase(t) == "TRUE");
            params.emplace_back(static_cast<std::int64_t>(on));
            break;
        }
        case Kind::Text:
            params.push_back(TextArg(a, arg));
            break;
        }
        const std::string p = "?" + std::to_string(i + 2);
        set += std::string(i ? ", " : "") + c.name + " = " + p;
        names += std::string(", ") + c.name;
        values += ", " + p;
    }
    procsupport::Atomically(e, "save_maternity", [&] {
        UpdateOrInsert(e, "UPDATE main.tbMedMaternity SET " + set + " WHERE IDNum = ?1",
                       "INSERT INTO main.tbMedMaternity (IDNum" + names + ") VALUES (?1" + values + ")", params);
    });
    return nothing();
}

} // namespace

void RegisterDirectFilingProcedures() {
    RegisterProcedure("MedicRep_Waiver", Waiver);
    RegisterProcedure("Medic_GetMaternityInfo", GetMaternityInfo);
    RegisterProcedure("Medic_SaveMaternity", SaveMaternity);
}

} // namespace db
