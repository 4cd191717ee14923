// The direct filer's waiver data and the maternity care package record of an admission.
#include <string>
#include <vector>

#include "platform/db/Engine.h"
#include "platform/db/Error.h"
#include "procs/ProcSupport.h"
#include "procs/Procedures.h"
#include "platform/runtime/Convert.h"
#include "platform/runtime/Text.h"

namespace db {

namespace {

using procsupport::DateArg;
using procsupport::DateValue;
using procsupport::ExpectArguments;
using procsupport::Nothing;
using procsupport::TextArg;
using procsupport::Trimmed;
using procsupport::UpdateOrInsert;

// MedicRep_Waiver(admission number, waiver code): the waiver data of the claim for that kind: Amount,
// ExamName, RefNum and Confinement (the day of the treatment). The confinement waiver falls back on the
// receipt kept on the claim row and its admission day; no row when neither is there.
Recordset Waiver(Engine& e, const ProcArgs& a) {
    const std::string idNum = Trimmed(a, 0);
    const std::string code = rt::UCase(Trimmed(a, 1));
    auto kept = e.Query("SELECT coalesce(Amount, 0) AS Amount, coalesce(ExamName, '') AS ExamName, "
                        "coalesce(RefNum, '') AS RefNum, Confinement FROM main.tbMedWaiver "
                        "WHERE IDNum = ?1 AND WaiverType = ?2",
                        {idNum, code});
    if (!kept.IsEOF() || code != "CO") return kept;
    return e.Query("SELECT CAST(coalesce(WaiverORAmount, 0) AS FLOAT) AS Amount, '' AS ExamName, "
                   "coalesce(WaiverORnumber, '') AS RefNum, AdmDate AS Confinement FROM main.tbMedPatient "
                   "WHERE IDNum = ?1 AND trim(coalesce(WaiverORnumber, '')) <> ''",
                   {idNum});
}

// The maternity record's columns in the order of the save's arguments, with how each is kept.
enum class ColumnKind { Date, Flag, Text, DateTime };
struct MaternityColumn {
    const char* name;
    ColumnKind kind;
};
const std::vector<MaternityColumn>& maternityColumns() {
    static const std::vector<MaternityColumn> columns{
        {"PrenatalDate", ColumnKind::Date},         {"PrenatalVitalSigns", ColumnKind::Flag},
        {"PrenatalAscertain", ColumnKind::Flag},    {"MenstrualHistLMP", ColumnKind::Date},
        {"MenarcheAge", ColumnKind::Text},          {"ObstetricHist", ColumnKind::Text},
        {"ObstetricRisk", ColumnKind::Text},        {"MedSurgRisk", ColumnKind::Text},
        {"AdmDiagnosis", ColumnKind::Text},         {"BenefitsAvailment", ColumnKind::Flag},
        {"ExpectedDeliveryDate", ColumnKind::Date}, {"VisitDate", ColumnKind::Text},
        {"AOG", ColumnKind::Text},                  {"Weight", ColumnKind::Text},
        {"CR", ColumnKind::Text},                   {"RR", ColumnKind::Text},
        {"BP", ColumnKind::Text},                   {"Temperature", ColumnKind::Text},
        {"DeliveryDate", ColumnKind::DateTime},     {"ObstetricIndex", ColumnKind::Text},
        {"AOGbyLMP", ColumnKind::Text},             {"DeliveryManner", ColumnKind::Text},
        {"Presentation", ColumnKind::Text},         {"FetalOutcome", ColumnKind::Text},
        {"Sex", ColumnKind::Text},                  {"BirthWeight", ColumnKind::Text},
        {"APGARScore", ColumnKind::Text},           {"PostpartumDate", ColumnKind::Date},
        {"DCRDate", ColumnKind::DateTime},          {"PostpartumCare", ColumnKind::Text},
        {"PospartumRemarks", ColumnKind::Text}};
    return columns;
}

// Medic_GetMaternityInfo(admission number): the admission's maternity record, its 31 columns as the last
// save stored them; no row when none was saved.
Recordset GetMaternityInfo(Engine& e, const ProcArgs& a) {
    std::string list;
    for (const MaternityColumn& c : maternityColumns())
        list += std::string(list.empty() ? "" : ", ") + c.name;
    return e.Query("SELECT " + list + " FROM main.tbMedMaternity WHERE IDNum = ?1", {Trimmed(a, 0)});
}

// Medic_SaveMaternity(admission number, V1..V31): stores the admission's maternity record; a later save of
// the same admission replaces it. A date that is no date is refused, with nothing written.
Recordset SaveMaternity(Engine& e, const ProcArgs& a) {
    const auto& columns = maternityColumns();
    ExpectArguments(a, columns.size() + 1, "Medic_SaveMaternity");
    const std::string idNum = Trimmed(a, 0);
    if (idNum.empty()) return Nothing();
    std::vector<rt::Value> params{idNum};
    std::string set, names, values;
    for (std::size_t i = 0; i < columns.size(); ++i) {
        const MaternityColumn& c = columns[i];
        const std::size_t arg = i + 1;
        switch (c.kind) {
        case ColumnKind::Date:
        case ColumnKind::DateTime:
            params.push_back(DateValue(DateArg(a, arg, "Medic_SaveMaternity")));
            break;
        case ColumnKind::Flag: {
            const std::string t = Trimmed(a, arg);
            const bool on = !t.empty() && (rt::IsNumeric(t) ? rt::Val(t) != 0 : rt::UCase(t) == "TRUE");
            params.emplace_back(static_cast<std::int64_t>(on));
            break;
        }
        case ColumnKind::Text:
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
    return Nothing();
}

} // namespace

void RegisterDirectFilingProcedures() {
    RegisterProcedure("MedicRep_Waiver", Waiver);
    RegisterProcedure("Medic_GetMaternityInfo", GetMaternityInfo);
    RegisterProcedure("Medic_SaveMaternity", SaveMaternity);
}

} // namespace db
