// The tagged compensable totals that the computation windows show in their "Actual" column: one user's
// tagging of an admission (Medic_DumpCompensable), summed per charge category. Once the user has activated
// the claim, each charge line counts once: by the user's own row, or, where the user has none (the item
// tagging window leaves a drug line with the clerk or the pharmacy that first wrote it), by the line's first
// row whoever wrote it, since a tag there is the line's. A user who never activated the claim has none; his
// activation shows by a row of his own, or, where the window left every line with others (a bill of drugs
// alone), by his tagging's record stamp, which the activation writes.
// A line counts with what the insurer is asked to pay of it: its allowed amount when over-medication cut
// it, else its amount, never more than billing bills for the line now (billing may have cut it since it
// was tagged); a line tagged not compensable counts nothing.
#include <string>

#include "platform/db/Engine.h"
#include "platform/db/RecordStamp.h"
#include "platform/db/SqlDialect.h"
#include "claims/ChargeCategory.h"
#include "procs/ProcSupport.h"
#include "procs/Procedures.h"

namespace db {

namespace {

using procsupport::Trimmed;

// SQL: what the tagging line D of the admission `idNum` asks of the insurer, held to its bill as it stands.
std::string lineAmount(const std::string& idNum) {
    return procsupport::WithinLineBillSql(idNum, "D", "coalesce(D.AmountAllowed, D.Amount, 0)");
}

// SQL: the tagging rows D of the admission `idNum` that make up the user's (`user`) tagging, one per charge
// line: the user's own row of the line, else its first row; none before the user's first activation (a row
// of his own, or his tagging's stamp: `stampKind`, `stampKey`).
std::string usersLinesSql(const SqlDialect& d, const std::string& idNum, const std::string& user,
                          const std::string& stampKind, const std::string& stampKey) {
    return "D.IDNum = " + idNum + " AND " + d.RowId("D") + " IN (SELECT coalesce(min(CASE WHEN X.UserID = " + user +
           " THEN " + d.RowId("X") + " END), min(" + d.RowId("X") + ")) FROM main.Medic_DumpCompensable X WHERE "
           "X.IDNum = " + idNum + " GROUP BY X.Code, X.RevenueID, coalesce(X.RefNum, '')) AND (EXISTS (SELECT 1 FROM "
           "main.Medic_DumpCompensable U WHERE U.IDNum = " + idNum + " AND U.UserID = " + user + ") OR EXISTS (SELECT "
           "1 FROM main.tbRecordStamp S WHERE S.RecordKind = " + stampKind + " AND S.RecordKey = " + stampKey + "))";
}

// The stamp of the user's tagging of the admission (arguments `idNum` and `user` of the call), as the
// tagging windows write it.
db::StampedRecord TaggingStamp(const ProcArgs& a, std::size_t idNum, std::size_t user) {
    return db::StampedRecord::ChargeTagging(Trimmed(a, idNum), Trimmed(a, user));
}

// Medic_GetTempActualMedAmounts(category '1'..'4', admission number, user): `Total`, the compensable
// amount of the user's tagging lines of that category (isCompensable 0 is an item the insurer pays; a
// doctor's fee line is in no category); no row when the user's tagging has no compensable line of the
// category.
Recordset GetTempActualMedAmounts(Engine& e, const ProcArgs& a) {
    procsupport::ExpectArguments(a, 3, "Medic_GetTempActualMedAmounts");
    const db::StampedRecord stamp = TaggingStamp(a, 1, 2);
    std::string sql = "SELECT sum(" + lineAmount(Trimmed(a, 1)) + ") AS Total FROM main.Medic_DumpCompensable D "
                      "WHERE " + usersLinesSql(e.dialect(), "?2", "?3", "?4", "?5") +
                      " AND coalesce(D.isCompensable, 0) = 0 AND " + claims::CategoryCodeSql("D") +
                      " = ?1 HAVING count(*) > 0";
    return e.Query(sql, {Trimmed(a, 0), Trimmed(a, 1), Trimmed(a, 2), stamp.kind, stamp.key});
}

// Medic_GetTempActualAmounts(category, admission number, user): the same total over every category of
// the user's compensable lines (the computation windows ask it with the category '5'); a doctor's fee
// line is in no category.
Recordset GetTempActualAmounts(Engine& e, const ProcArgs& a) {
    procsupport::ExpectArguments(a, 3, "Medic_GetTempActualAmounts");
    const db::StampedRecord stamp = TaggingStamp(a, 1, 2);
    return e.Query("SELECT sum(" + lineAmount(Trimmed(a, 1)) + ") AS Total FROM main.Medic_DumpCompensable D "
                   "WHERE " + usersLinesSql(e.dialect(), "?1", "?2", "?3", "?4") +
                       " AND coalesce(D.isCompensable, 0) = 0 AND NOT " + claims::FeeLineSql("D") +
                       " HAVING count(*) > 0",
                   {Trimmed(a, 1), Trimmed(a, 2), stamp.kind, stamp.key});
}

// Medic_HasUsersTagging(admission number, user): one row when the user's tagging of the admission has a
// line (whatever its tag), by the rule above; none before the user activated the claim.
Recordset HasUsersTagging(Engine& e, const ProcArgs& a) {
    procsupport::ExpectArguments(a, 2, "Medic_HasUsersTagging");
    const db::StampedRecord stamp = TaggingStamp(a, 0, 1);
    return e.Query("SELECT 1 AS Tagged FROM main.Medic_DumpCompensable D WHERE " +
                       usersLinesSql(e.dialect(), "?1", "?2", "?3", "?4") + " LIMIT 1",
                   {Trimmed(a, 0), Trimmed(a, 1), stamp.kind, stamp.key});
}

} // namespace

void RegisterTempActualProcedures() {
    RegisterProcedure("Medic_GetTempActualMedAmounts", GetTempActualMedAmounts);
    RegisterProcedure("Medic_GetTempActualAmounts", GetTempActualAmounts);
    RegisterProcedure("Medic_HasUsersTagging", HasUsersTagging);
}

} // namespace db
