// The transmittal look-ups of the pickers and views: the claims ready for a transmittal (by member type,
// case type, period or last name), the transmitted and untransmitted claims of a period with the dates the
// insurer received them, and the TB-DOTS claims transmitted on a day.
//
// A claim is ready for a transmittal when it is computed (it has its computation row), discharged and not
// on a transmittal yet; ready for a refiled one when it was transmitted and is denied and not refiled yet, or
// returned to the hospital and not refiled since (claims::ReadyForRefilingCondition).
#include <string>
#include <vector>

#include "claims/TransmittalCodes.h"
#include "platform/db/Engine.h"
#include "procs/ProcSupport.h"
#include "procs/Procedures.h"
#include "platform/runtime/Convert.h"
#include "platform/runtime/Text.h"

namespace db {

namespace {

using procsupport::DateArg;
using procsupport::ExpectArguments;
using procsupport::Trimmed;

const std::string kPatientName = "trim(coalesce(MP.LastName, '') || ', ' || coalesce(MP.FirstName, '') || ' ' || "
                                 "coalesce(MP.MiddleName, ''))";
const std::string kMemberName = "trim(coalesce(MM.LastName, '') || ', ' || coalesce(MM.FirstName, '') || ' ' || "
                                "coalesce(MM.MiddleName, ''))";
// The claims MP with their member MM and their computation A. The computation is read by its index that holds
// its package too: a list of every year's claims looks up no computation's row.
std::string From(const SqlDialect& d) {
    return "FROM main.tbMedPatient MP LEFT JOIN main.tbMedMember MM ON MM.MemberNumber = MP.MemberNumber LEFT JOIN "
           "main.tbMedActual A" + d.IndexHint("ix_tbMedActual_PackageID") + " ON A.IDNum = MP.IDNum ";
}

std::string UsDay(const SqlDialect& d, const std::string& column) {
    return "coalesce(" + d.DateText(column) + ", '')";
}

// The day of a date argument and the day after, as the ISO texts the tables hold.
struct DayRange {
    std::string from, to; // from inclusive, to exclusive
};

DayRange DaysOf(const ProcArgs& a, std::size_t first, std::size_t last, const char* procedure) {
    auto s = DateArg(a, first, procedure);
    auto e = DateArg(a, last, procedure);
    if (!s || !e) throw Error("A period is required.", procedure);
    return {rt::DateTime::FromParts(s->Year(), s->Month(), s->Day()).ToIso(),
            rt::DateTime::FromParts(e->Year(), e->Month(), e->Day()).AddDays(1).ToIso()};
}

// ---- Claims ready for a transmittal -------------------------------------------------------------------

enum class Package { Any, FeeService, CaseRate };

struct Ready {
    bool refiled = false;
    Package package = Package::Any;
    std::string condition; // further condition on MP / A
    std::vector<rt::Value> params;
};

// Columns by position: package, admission number, patient, confinement, member number, row state.
Recordset ReadyClaims(Engine& e, const Ready& r) {
    std::string where = "A.IDNum IS NOT NULL AND MP.DcrDate IS NOT NULL";
    where += r.refiled ? " AND " + claims::ReadyForRefilingCondition("MP.")
                       : std::string(" AND coalesce(MP.TagTransmittal, 0) = 0 AND MP.TransDate IS NULL");
    if (r.package != Package::Any)
        where += " AND " + claims::FeeForServicePackageCondition("A.PackageID", r.package == Package::FeeService);
    if (!r.condition.empty()) where += " AND " + r.condition;
    // Listed by the patient's name without regard to case, as the server compares the name columns.
    return e.Query("SELECT coalesce(A.PackageID, '1') AS PackageID, MP.IDNum AS \"Adm #\", " + kPatientName +
                       e.dialect().CaseInsensitive() + " AS \"Patient Name\", " + UsDay(e.dialect(), "MP.AdmDate") + " || ' - ' || " + UsDay(e.dialect(), "MP.DcrDate") +
                       " AS \"Confinement Date\", coalesce(MP.MemberNumber, '') AS \"Member Number\", '0' AS State " +
                       From(e.dialect()) + "WHERE " + where + " ORDER BY 3, 2",
                   r.params);
}

// The member type named (tbMedType.Name) or given by its code.
const char* kTypeByName = "coalesce(MP.MemberType, '1') = (SELECT CAST(T.Code AS TEXT) FROM main.tbMedType T WHERE "
                          "T.Name = ?1)";
const char* kTypeByCode = "coalesce(MP.MemberType, '1') = ?1";

// The case-type groups of the hospitals that transmit by case type: 1 no operation, 2 an operation (but
// not a member-type-5 fee-for-service claim), any other an operation on a member-type-5 fee-for-service
// claim.
std::string CaseTypeGroup(const std::string& group) {
    const std::string operation = "(EXISTS (SELECT 1 FROM station.tbORMasterFile O WHERE O.IdNum = MP.IDNum) OR "
                                  "EXISTS (SELECT 1 FROM main.tbMedClaim C2 WHERE C2.IDNum = MP.IDNum AND "
                                  "coalesce(C2.ActualOR, 0) > 0))";
    if (group == "1") return "NOT " + operation;
    if (group == "2")
        return "(" + operation + " AND (coalesce(MP.MemberType, '1') <> '5' OR " +
               claims::FeeForServicePackageCondition("A.PackageID", false) + "))";
    return "(" + operation + " AND coalesce(MP.MemberType, '1') = '5' AND " +
           claims::FeeForServicePackageCondition("A.PackageID", true) + ")";
}

template <bool Refiled, Package P> Recordset ByTypeName(Engine& e, const ProcArgs& a) {
    ExpectArguments(a, 1, "Medic_GetForTransmittal_FeeService");
    return ReadyClaims(e, {Refiled, P, kTypeByName, {rt::Value(Trimmed(a, 0))}});
}

// Member type code and sub-type letter (the hospital that groups by member category).
Recordset ByTypeAndSubType(Engine& e, const ProcArgs& a) {
    ExpectArguments(a, 2, "Medic_GetForTransmittal");
    std::string condition = kTypeByCode;
    if (!Trimmed(a, 1).empty()) condition += " AND coalesce(MP.TransMemberType, 'E') = ?2";
    return ReadyClaims(e, {false, Package::Any, condition, {rt::Value(Trimmed(a, 0)), rt::Value(Trimmed(a, 1))}});
}

// Case-type group and transaction type (1 fee for service, 2 case rate).
template <bool Refiled> Recordset ByCaseType(Engine& e, const ProcArgs& a) {
    ExpectArguments(a, 2, "Medic_GetForTransmittal_New");
    const std::string kind = Trimmed(a, 1);
    const Package p = kind == "1" ? Package::FeeService : kind == "2" ? Package::CaseRate : Package::Any;
    return ReadyClaims(e, {Refiled, p, CaseTypeGroup(Trimmed(a, 0)), {}});
}

// Member type code (or case-type group), start, end: discharged within the period.
template <bool Refiled, bool CaseType> Recordset ByPeriod(Engine& e, const ProcArgs& a) {
    ExpectArguments(a, 3, "Medic_GetForTransmittalByPeriod");
    const DayRange p = DaysOf(a, 1, 2, "Medic_GetForTransmittalByPeriod");
    std::string condition = CaseType ? CaseTypeGroup(Trimmed(a, 0)) : std::string(kTypeByCode);
    condition += " AND MP.DcrDate >= ?2 AND MP.DcrDate < ?3";
    return ReadyClaims(e, {Refiled, Package::Any, condition,
                           {rt::Value(Trimmed(a, 0)), rt::Value(p.from), rt::Value(p.to)}});
}

// Member-type name and the start of the patient's last name.
Recordset ByLastName(Engine& e, const ProcArgs& a) {
    ExpectArguments(a, 2, "Medic_GetForTransmittal_FeeService_SearchbyLastName");
    return ReadyClaims(e, {false, Package::FeeService,
                           std::string(kTypeByName) + " AND substr(coalesce(MP.LastName, ''), 1, length(?2)) = ?2" +
                               e.dialect().CaseInsensitive(),
                           {rt::Value(Trimmed(a, 0)), rt::Value(Trimmed(a, 1))}});
}

// ---- Transmitted and untransmitted claims ---------------------------------------------------------------

// Arguments: start, end, mode, member type (empty, or "0", for every type). Modes 1 and 3: claims
// transmitted (or refiled) within the period; 2 and 4: computed claims discharged within the period and
// not transmitted; 5: claims transmitted on the period's days, with the received date and its mark.
Recordset ClaimsTransmitted(Engine& e, const ProcArgs& a) {
    ExpectArguments(a, 4, "Medic_GetClaimsTransmitted");
    const DayRange p = DaysOf(a, 0, 1, "Medic_GetClaimsTransmitted");
    const std::string mode = Trimmed(a, 2);
    std::string type = Trimmed(a, 3);
    if (type == "0") type.clear();
    const std::string typeName = "coalesce((SELECT T.Name FROM main.tbMedType T WHERE CAST(T.Code AS TEXT) = "
                                 "coalesce(MP.MemberType, '1')), '')";
    const std::string common = "SELECT MP.IDNum AS \"Adm. #\", " + kPatientName + e.dialect().CaseInsensitive() +
                               " AS \"Patient Name\", " +
                               kMemberName + " AS \"Member Name\", coalesce(MP.MemberNumber, '') AS \"Member Number\", ";
    const std::string typeCondition = type.empty() ? "" : " AND coalesce(MP.MemberType, '1') = ?3";
    // Transmitted within the period: the ordinary transmittal's day, or the refiled one's.
    const std::string sent = "((coalesce(MP.TagTransmittal, 0) = 1 AND MP.TransDate >= ?1 AND MP.TransDate < ?2) OR "
                             "(coalesce(MP.TagRefiled, 0) = 1 AND MP.RefiledDate >= ?1 AND MP.RefiledDate < ?2))";
    // A claim listed for its refiled transmittal (refiled within the period) shows the refiled day and the
    // refiled receipt; any other, its ordinary transmittal's day and first receipt.
    const std::string refiledShown = "coalesce(MP.TagRefiled, 0) = 1 AND MP.RefiledDate >= ?1 AND MP.RefiledDate < ?2";
    const std::string sentDay = "CASE WHEN " + refiledShown + " THEN MP.RefiledDate ELSE MP.TransDate END";
    const std::string received = "CASE WHEN " + refiledShown + " THEN MP.PHICRefiledReceived ELSE MP.PHICReceived END";
    std::string sql;
    if (mode == "1" || mode == "3") {
        sql = common + UsDay(e.dialect(), sentDay) + " AS \"Date Transmitted\", " + typeName + " AS \"Member Type\" " + From(e.dialect()) +
              "WHERE " + sent + typeCondition + " ORDER BY 2, 1";
    } else if (mode == "2" || mode == "4") {
        sql = common + "'' AS \"Date Transmitted\", " + typeName + " AS \"Member Type\" " + From(e.dialect()) +
              "WHERE A.IDNum IS NOT NULL AND coalesce(MP.TagTransmittal, 0) = 0 AND MP.DcrDate >= ?1 AND MP.DcrDate < "
              "?2" +
              typeCondition + " ORDER BY 2, 1";
    } else if (mode == "5") {
        sql = common + UsDay(e.dialect(), sentDay) + " AS \"Date Transmitted\", " + typeName + " AS \"Member Type\", " +
              UsDay(e.dialect(), received) + " AS \"PHIC Received\", CASE WHEN " + received +
              " IS NULL THEN '0' ELSE '1' END AS Received " + From(e.dialect()) + "WHERE " + sent + typeCondition +
              " ORDER BY 2, 1";
    } else {
        throw Error("Unknown list mode '" + mode + "'.", "Medic_GetClaimsTransmitted");
    }
    return e.Query(sql, {rt::Value(p.from), rt::Value(p.to), rt::Value(type)});
}

// ---- TB-DOTS ---------------------------------------------------------------------------------------------

// The TB-DOTS claims transmitted on the day: admission number, patient, member, transmittal number.
Recordset TBDotsTransmittalList(Engine& e, const ProcArgs& a) {
    ExpectArguments(a, 1, "Medic_TBDotsTransmittalList");
    const DayRange p = DaysOf(a, 0, 0, "Medic_TBDotsTransmittalList");
    return e.Query("SELECT MP.IDNum AS \"Adm. #\", " + kPatientName + " AS \"Patient Name\", " + kMemberName +
                       " AS \"Member Name\", coalesce(MP.TransmittalNum, '') AS TransmittalNum " + From(e.dialect()) +
                       "WHERE coalesce(MP.isTBDotsPatient, 0) = 1 AND coalesce(MP.TagTransmittal, 0) = 1 AND "
                       "MP.TransDate >= ?1 AND MP.TransDate < ?2 ORDER BY 1",
                   {rt::Value(p.from), rt::Value(p.to)});
}

} // namespace

void RegisterTransmittalViewProcedures() {
    RegisterProcedure("Medic_GetForTransmittal", ByTypeAndSubType);
    RegisterProcedure("Medic_GetForTransmittal_New", ByCaseType<false>);
    RegisterProcedure("Medic_GetForRefiledTransmittal_New", ByCaseType<true>);
    RegisterProcedure("Medic_GetForTransmittal_CaseService", ByTypeName<false, Package::CaseRate>);
    RegisterProcedure("Medic_GetForTransmittal_FeeService", ByTypeName<false, Package::FeeService>);
    RegisterProcedure("Medic_GetForTransmittal_Refiled", ByTypeName<true, Package::Any>);
    RegisterProcedure("Medic_GetForTransmittalByPeriod", ByPeriod<false, false>);
    RegisterProcedure("Medic_GetForTransmittalByPeriod_New", ByPeriod<false, true>);
    RegisterProcedure("Medic_GetForRefiledTransmittalByPeriod", ByPeriod<true, false>);
    RegisterProcedure("Medic_GetForRefiledTransmittalByPeriod_New", ByPeriod<true, true>);
    RegisterProcedure("Medic_GetForTransmittal_FeeService_SearchbyLastName", ByLastName);
    RegisterProcedure("Medic_GetClaimsTransmitted", ClaimsTransmitted);
    RegisterProcedure("Medic_TBDotsTransmittalList", TBDotsTransmittalList);
}

} // namespace db
