// The departmental logbooks' work rows (laboratory, X-ray, operating room) and the previous month's
// remaining count of the PhilHealth logbook's summary.
//
// Each logbook keeps the signed-in user's rows of its own kind in tbMedRepLogBook (UserID, LogType), so two
// clerks printing at once never see or remove each other's rows. A fill replaces the user's rows of its
// kind, so a second Generate never doubles them, and numbers them 1, 2, ... in the printed order: by the
// charge's date and time, the admission, the item and the charge's reference, one number per charge line.
// A period runs from its first day 00:00 to before the day after its last.
#include <string>

#include "platform/db/Engine.h"
#include "platform/db/Error.h"
#include "procs/ProcSupport.h"
#include "procs/Procedures.h"

namespace db {

namespace {

using procsupport::DateArg;
using procsupport::ExpectArguments;

struct LogKind {
    const char* LogType;
    const char* RevenueID;
};
constexpr LogKind kLab{"LAB", "LB"};
constexpr LogKind kXray{"XRAY", "XR"};
constexpr LogKind kOperatingRoom{"OR", "OR"};

void DeleteRows(Engine& e, const rt::Value& user, const LogKind& kind) {
    e.Exec("DELETE FROM main.tbMedRepLogBook WHERE UserID = ?1 AND LogType = ?2", {user, rt::Value(kind.LogType)});
}

// <procedure>(user): removes the user's rows of the logbook.
Procedure Delete(const LogKind& kind, const char* name) {
    return [kind, name](Engine& e, const ProcArgs& a) {
        ExpectArguments(a, 1, name);
        DeleteRows(e, Arg(a, 0), kind);
        return Recordset();
    };
}

// <procedure>(start, end, user): the in-patients' charges of the logbook's revenue centre in the period,
// each with its patient, item, quantity, amount and whether the claims office keeps a claim for it.
Procedure Fill(const LogKind& kind, const char* name) {
    return [kind, name](Engine& e, const ProcArgs& a) {
        ExpectArguments(a, 3, name);
        auto start = DateArg(a, 0, name), end = DateArg(a, 1, name);
        if (!start || !end) throw Error(std::string(name) + " needs the start and the end of the period.", name);
        const rt::Value& user = Arg(a, 2);
        procsupport::Atomically(e, "logbook_fill", [&] {
            DeleteRows(e, user, kind);
            e.Exec("INSERT INTO main.tbMedRepLogBook (UserID, LogType, LineNo, IDNum, PatientName, TransDate, ItemName, "
                   "Quantity, Amount, Coverage) "
                   "SELECT ?1, ?2, row_number() OVER (ORDER BY B.TransDate, B.IDNum, B.ItemID, B.RefNum, " +
                       e.dialect().RowId("B") +
                       "), B.IDNum, coalesce(M.LastName || ', ' || M.FirstName, B.IDNum), B.TransDate, " +
                       procsupport::ItemDescriptionSql("B.ItemID") +
                       ", coalesce(B.Quantity, 0), coalesce(B.Amount, 0), "
                       "CASE WHEN C.IDNum IS NULL THEN 'NON-PHIC' ELSE 'PHIC' END "
                       "FROM billing.tbBillDailyBill B "
                       "LEFT JOIN patient_data.tbPatient P ON P.IDNum = B.IDNum "
                       "LEFT JOIN patient_data.tbMaster M ON M.HospNum = P.HospNum "
                       "LEFT JOIN main.tbMedPatient C ON C.IDNum = B.IDNum "
                       "WHERE B.RevenueID = ?3 AND B.TransDate >= ?4 AND B.TransDate < ?5",
                   {user, rt::Value(kind.LogType), rt::Value(kind.RevenueID), rt::Value(start->DatePart()),
                    rt::Value(end->DatePart().AddDays(1))});
        });
        return Recordset();
    };
}

// Medic_GetRemainingPreviousMonth(a day): "No. PrevMonth", the patients still confined as the day's month
// began, which is what the month before left. The monthly summary's mode 5 counts them: one rule for both.
Recordset RemainingPreviousMonth(Engine& e, const ProcArgs& a) {
    ExpectArguments(a, 1, "Medic_GetRemainingPreviousMonth");
    if (!DateArg(a, 0, "Medic_GetRemainingPreviousMonth"))
        throw Error("Medic_GetRemainingPreviousMonth needs a day of the month.", "Medic_GetRemainingPreviousMonth");
    const Procedure* summary = FindProcedure("MedicRep_MonthlySummaryActivity");
    if (!summary) throw Error("MedicRep_MonthlySummaryActivity is not available.", "Medic_GetRemainingPreviousMonth");
    return (*summary)(e, ProcArgs{Arg(a, 0), rt::Value(5)});
}

} // namespace

void RegisterLogBookProcedures() {
    RegisterProcedure("MedicRep_DeleteLabLogBook", Delete(kLab, "MedicRep_DeleteLabLogBook"));
    RegisterProcedure("MedicRep_LabLogBook", Fill(kLab, "MedicRep_LabLogBook"));
    RegisterProcedure("MedicRep_DeleteXrayLogBook", Delete(kXray, "MedicRep_DeleteXrayLogBook"));
    RegisterProcedure("MedicRep_XrayLogBook", Fill(kXray, "MedicRep_XrayLogBook"));
    RegisterProcedure("MedicRep_OrLogBook", Fill(kOperatingRoom, "MedicRep_OrLogBook"));
    RegisterProcedure("Medic_GetRemainingPreviousMonth", RemainingPreviousMonth);
}

} // namespace db
