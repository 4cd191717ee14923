#pragma once
// Small helpers shared by the claim procedures: argument reading and the write-or-insert of a keyed row.
#include <cstdint>
#include <cstdio>
#include <optional>
#include <string>
#include <vector>

#include "claims/AdmissionNumber.h"
#include "platform/db/Engine.h"
#include "platform/db/Error.h"
#include "platform/db/SqlDialect.h"
#include "platform/runtime/Convert.h"
#include "platform/runtime/DateTime.h"
#include "platform/runtime/Text.h"

namespace db::procsupport {

// The bill of an admission (an all-digit number) or of an out-patient registration.
inline std::string BillTable(const std::string& idNum) {
    return claims::IsAllDigitsNumber(idNum) ? "billing.tbBillDailyBill" : "billing.tbBillOPDailyOut";
}

// A text as a JSON string, for the many lines a procedure sends as one parameter (SqlDialect::JsonRows).
inline void AppendJsonText(std::string& out, const std::string& t) {
    out += '"';
    for (unsigned char ch : t) {
        if (ch == '"' || ch == '\\') {
            out += '\\';
            out += static_cast<char>(ch);
        } else if (ch < 0x20) {
            char buf[8];
            std::snprintf(buf, sizeof buf, "\\u%04x", ch);
            out += buf;
        } else {
            out += static_cast<char>(ch);
        }
    }
    out += '"';
}

// An argument as text without its surrounding blanks; null reads as the empty text.
inline std::string Trimmed(const ProcArgs& a, std::size_t i) {
    const rt::Value& v = Arg(a, i);
    return v.IsNull() ? std::string() : rt::Trim(v.Text());
}

// An argument as text exactly as sent; null reads as the empty text.
inline std::string TextArg(const ProcArgs& a, std::size_t i) {
    const rt::Value& v = Arg(a, i);
    return v.IsNull() ? std::string() : v.Text();
}

// A date argument: null or blank text is no date; text that is not a date is refused as the server
// refuses it, so a wrong value never lands in the table as something else.
inline std::optional<rt::DateTime> DateArg(const ProcArgs& a, std::size_t i, const char* procedure) {
    const rt::Value& v = Arg(a, i);
    if (const auto* d = v.AsDate()) return *d;
    std::string text = v.IsNull() ? std::string() : rt::Trim(v.Text());
    if (text.empty()) return std::nullopt;
    auto d = rt::DateTime::ParseText(text);
    if (!d)
        throw Error("Conversion failed when converting date and/or time from character string.",
                    std::string(procedure) + " '" + text + "'");
    return d;
}

inline rt::Value DateValue(const std::optional<rt::DateTime>& d) {
    return d ? rt::Value(*d) : rt::Value();
}

// The procedure takes exactly `count` arguments, as the server's does.
inline void ExpectArguments(const ProcArgs& a, std::size_t count, const char* procedure) {
    if (a.size() != count)
        throw Error("Procedure or function " + std::string(procedure) + " expects " + std::to_string(count) +
                        " arguments; " + std::to_string(a.size()) + " were supplied.",
                    procedure);
}

// A bare number argument: null reads as 0, a text (sent quoted, or grouped "1,500.00") as its whole number.
inline double NumberArg(const ProcArgs& a, std::size_t i) {
    const rt::Value& v = Arg(a, i);
    if (v.IsNull()) return 0;
    if (const auto* t = v.AsText()) return rt::AmountOrZero(*t);
    return v.ToDouble();
}

// An argument read as a small code ('1', 1, ' 1 '); 0 when it is no number.
inline std::int64_t Code(const rt::Value& v) {
    if (v.IsNull()) return 0;
    const std::string t = rt::Trim(v.Text());
    return rt::IsNumeric(t) ? static_cast<std::int64_t>(rt::Val(t)) : 0;
}

// A flag argument: a number (0 clear, anything else set) or its text ("1", "0").
inline bool FlagArg(const ProcArgs& a, std::size_t i) {
    const rt::Value& v = Arg(a, i);
    if (v.IsNull()) return false;
    if (v.AsText()) return rt::Val(rt::Trim(v.Text())) != 0;
    return v.ToDouble() != 0;
}

// The empty result of a procedure that returns no rows.
inline Recordset Nothing() {
    return Recordset();
}

// Runs `work` as one unit: everything it wrote stays, or on a failure nothing of it does and the failure
// goes on to the caller. Nests inside a transaction the caller holds.
//
// Some failures (a full disk, an I/O error) make SQLite roll back the whole transaction itself, savepoint
// included: there is nothing left to undo, and trying would only put "no such savepoint" in place of the
// failure the clerk must read. Nor may the undo's own failure hide the first one.
template <class Work>
void Atomically(Engine& e, const char* name, Work&& work) {
    // Outside any transaction the unit is a save of its own, which takes its locks as every save does.
    const bool own = !e.InTransaction();
    if (own) e.BeginSave();
    e.Exec(std::string("SAVEPOINT ") + name);
    try {
        work();
        e.Exec(std::string("RELEASE ") + name);
        if (own) e.Exec("COMMIT");
    } catch (...) {
        if (e.InTransaction()) {
            try {
                e.Exec(std::string("ROLLBACK TO ") + name);
                e.Exec(std::string("RELEASE ") + name);
            } catch (const Error&) {
                // The first failure goes on; the caller's transaction, if any, is undone with it.
            }
        }
        if (own && e.InTransaction()) {
            try {
                e.Exec("ROLLBACK");
            } catch (const Error&) {
            }
        }
        throw;
    }
}

// SQL over an item code `code`: the item's name in the build files (medicines, laboratory exams,
// sections, other revenues), else the code itself. The look-ups' names are their own, so that a code of an
// outer table of the same short name (L.Code) is not taken for the look-up's column (a server reads it so).
inline std::string ItemDescriptionSql(const std::string& code) {
    return "coalesce((SELECT ItemMed.Description FROM main.tbMedCompensableMed ItemMed WHERE ItemMed.ItemID = " + code +
           "), (SELECT ItemLab.Description FROM build_file.tbCoLabExam ItemLab WHERE ItemLab.LabExamID = " + code +
           "), (SELECT ItemSection.SectionName FROM build_file.tbCoSection ItemSection WHERE ItemSection.SectionID = " +
           code +
           "), (SELECT ItemRevenue.Description FROM build_file.tbcoOtherRevenue ItemRevenue WHERE "
           "ItemRevenue.OtherRevenueID = " +
           code + "), " + code + ")";
}

// SQL over an item code `code`: true when the build files mark the item as one the insurer does not pay.
// An untagged line of such an item starts out tagged not compensable.
inline std::string NonMedicareItemSql(const std::string& code) {
    return "(EXISTS (SELECT 1 FROM build_file.tbcoOtherRevenue ItemRevenue WHERE ItemRevenue.OtherRevenueID = " +
           code +
           " AND upper(trim(ItemRevenue.NM_Compensable)) = 'N') OR EXISTS (SELECT 1 FROM build_file.tbCoLabExam "
           "ItemLab WHERE ItemLab.LabExamID = " +
           code + " AND upper(trim(ItemLab.MedicareType)) IN ('N', 'NM')))";
}

// SQL: the tagging line `tag` (of Medic_DumpCompensable) belongs to the compensable row `row` (of
// Medic_Compensable) of the same item and revenue centre: a row is the item charged at one location, so an
// item charged at two locations has two rows, and each takes the tag and allowance of its own lines only.
// A tagging line written without a location (before lines kept theirs) still counts at every location.
inline std::string TagAtRowLocationSql(const std::string& tag, const std::string& row) {
    return "coalesce(" + tag + ".LocationID, '') IN (coalesce(" + row + ".LocationID, ''), '')";
}

// SQL: the bill rows `B` of the charge line the tagging line `alias` (of Medic_DumpCompensable) stands for:
// the same item and revenue centre, and the same reference number where the tagging line has one (a line
// tagged before lines kept their reference stands for every reference of its item).
inline std::string BillRowsOfTaggingLineSql(const std::string& b, const std::string& alias) {
    return b + ".IDNum = " + alias + ".IDNum AND " + b + ".ItemID = " + alias + ".Code AND " + b + ".RevenueID = " +
           alias + ".RevenueID AND (coalesce(" + alias + ".RefNum, '') = '' OR coalesce(" + b + ".RefNum, '') = " +
           alias + ".RefNum)";
}

// SQL: `amount` (an expression over the tagging line `alias` of Medic_DumpCompensable of the claim `idNum`)
// held to what billing bills for that charge line now: a line billed less since it was tagged counts its
// bill, and a line with its reference that billing took away counts nothing, so no tagged amount stands
// above its bill. A line without its reference that no bill row matches, or a claim without any bill line
// (nothing to hold it to), keeps the amount.
inline std::string WithinLineBillSql(const std::string& idNum, const std::string& alias, const std::string& amount) {
    const std::string table = BillTable(idNum);
    const std::string billed = "coalesce((SELECT sum(coalesce(BL.Amount, 0)) FROM " + table + " BL WHERE " +
                               BillRowsOfTaggingLineSql("BL", alias) + "), 0)";
    const std::string held = "(EXISTS (SELECT 1 FROM " + table + " BM WHERE " + BillRowsOfTaggingLineSql("BM", alias) +
                             ") OR (coalesce(" + alias + ".RefNum, '') <> '' AND EXISTS (SELECT 1 FROM " + table +
                             " BA WHERE BA.IDNum = " + alias + ".IDNum)))";
    return "(CASE WHEN " + held + " AND " + billed + " < " + amount + " THEN " + billed + " ELSE " + amount + " END)";
}

// Runs the UPDATE; when it changed no row, runs the INSERT (same parameters). One row per key.
inline void UpdateOrInsert(Engine& e, const std::string& update, const std::string& insert,
                           const std::vector<rt::Value>& params) {
    if (e.Exec(update, params) == 0) e.Exec(insert, params);
}

} // namespace db::procsupport
