// The billing module's statement of account as the SOA reports read it (Billing..tbBillRepSOA): one line
// per revenue centre of the admission's bill with its charges, the insurer's part (the claims office's
// statement of account, tbMedSOA), the HMO's part and what is left to the patient; then the discounts and,
// for the complete statement, the doctors' fees.
#include <exception>
#include <optional>
#include <string>
#include <vector>

#include "platform/db/Engine.h"
#include "platform/db/Error.h"
#include "claims/ChargeCategory.h"
#include "procs/ProcSupport.h"
#include "procs/Procedures.h"
#include "platform/runtime/DateTime.h"
#include "platform/runtime/Format.h"
#include "platform/runtime/Text.h"

namespace db {

namespace {

using procsupport::Nothing;
using procsupport::Trimmed;

// Fills the statement of (admission, user) afresh. `complete`: the doctors' fees are lines of it too.
void fillStatement(Engine& e, const std::string& idNum, const std::string& user, bool complete) {
    e.Exec("DELETE FROM billing.tbBillRepSOA WHERE IDNum = ?1 AND UserID = ?2", {idNum, user});
    if (idNum.empty()) return;
    std::string bill = procsupport::BillTable(idNum);
    // Hospital charges per revenue centre (doctors' fee lines are the fee section's).
    e.Exec(
        "INSERT INTO billing.tbBillRepSOA (IDNum, UserID, LineNum, RevenueID, Description, Amount, Discount, "
        "PHIC, HMO, Excess) "
        "SELECT ?1, ?2, row_number() OVER (ORDER BY G.RevenueID), G.RevenueID, "
        "coalesce((SELECT R.ItemName FROM build_file.tbcoRevenueCode R WHERE R.RevenueID = G.RevenueID), "
        "G.RevenueID), G.amt, 0, G.phic, G.hmo, G.amt - G.phic - G.hmo FROM ("
        "SELECT B.RevenueID, sum(coalesce(B.Amount, 0)) AS amt, "
        "(SELECT coalesce(sum(S.PHICAmount), 0) FROM main.tbMedSOA S WHERE S.IDNum = ?1 "
        "AND S.RevenueID = B.RevenueID) AS phic, "
        "(SELECT coalesce(sum(H.HMO), 0) FROM billing.tbBillHMOChargesDetailed H WHERE H.IDNum = ?1 "
        "AND H.RevenueID = B.RevenueID) AS hmo FROM " +
            bill + " B WHERE B.IDNum = ?1 AND NOT " + claims::FeeLineSql("B") +
            " GROUP BY B.RevenueID) G",
        {idNum, user});
    auto next = [&](const std::string& select) {
        e.Exec("INSERT INTO billing.tbBillRepSOA (IDNum, UserID, LineNum, RevenueID, Description, Amount, "
               "Discount, "
               "PHIC, HMO, Excess) " +
                   select,
               {idNum, user});
    };
    const std::string lineNum =
        "(SELECT coalesce(max(LineNum), 0) FROM billing.tbBillRepSOA WHERE IDNum = ?1 AND "
        "UserID = ?2) + row_number() OVER (ORDER BY " + e.dialect().RowId() + ")";
    // Discounts granted on the statement (senior citizen, PWD, ...; not the HMO lines): they lower what the
    // patient pays.
    next("SELECT ?1, ?2, " + lineNum +
         ", 'DISC', Description, 0, coalesce(Amount, 0), 0, 0, -coalesce(Amount, 0) FROM main.tbMedSOADiscount "
         "WHERE IDNum = ?1 AND coalesce(LineType, '') <> 'H'");
    if (complete)
        next("SELECT ?1, ?2, " + lineNum +
             ", 'PF', 'PF - ' || coalesce(nullif(DoctorName, ''), fn_GetDrName(DocCode), DocCode), "
             "coalesce(ActualPF, 0), 0, coalesce(MedicarePF, 0), 0, coalesce(ActualPF, 0) - coalesce(MedicarePF, 0) "
             "FROM main.tbMedDoctors WHERE IDNum = ?1 AND trim(coalesce(DocCode, '')) <> ''");
}

// BILLING..sp_VORA_LoadSOA(admission number, '', 'Y' | 'N', user): the user's statement of the admission;
// 'Y' the complete one, with the doctors' fees.
Recordset LoadSOA(Engine& e, const ProcArgs& a) {
    fillStatement(e, Trimmed(a, 0), Trimmed(a, 3), rt::UCase(Trimmed(a, 2)) == "Y");
    return Nothing();
}

// BILLING..sp_VORA_LoadSOA_PHIC_SPLIT(admission number, '', 'Y' | 'N', user): the same, followed by the
// insurer's part of each case rate of a split computation.
Recordset LoadSOAPHICSplit(Engine& e, const ProcArgs& a) {
    std::string idNum = Trimmed(a, 0), user = Trimmed(a, 3);
    fillStatement(e, idNum, user, rt::UCase(Trimmed(a, 2)) == "Y");
    e.Exec(
        "INSERT INTO billing.tbBillRepSOA (IDNum, UserID, LineNum, RevenueID, Description, Amount, Discount, "
        "PHIC, HMO, Excess) "
        "SELECT ?1, ?2, (SELECT coalesce(max(LineNum), 0) FROM billing.tbBillRepSOA WHERE IDNum = ?1 AND "
        "UserID = ?2) + k, r, d, 0, 0, v, 0, 0 FROM ("
        "SELECT 1 AS k, 'CR1' AS r, 'FIRST CASE RATE ' || coalesce(FirstICDRVS, '') AS d, "
        "coalesce(FirstICDRVSAmount, 0) AS v FROM main.tbMedActual_Package WHERE IDNum = ?1 "
        "UNION ALL SELECT 2, 'CR2', 'SECOND CASE RATE ' || coalesce(SecondICDRVS, ''), "
        "coalesce(SecondICDRVSAmount, 0) FROM main.tbMedActual_Package WHERE IDNum = ?1) C WHERE v <> 0",
        {idNum, user});
    return Nothing();
}

// Billing..sp_VORA_LoadSOA_PackagePHIC(admission number): for a patient on a hospital package, the
// package's statement (kept without a user) with the insurer's part just computed. Nothing otherwise.
Recordset LoadSOAPackagePHIC(Engine& e, const ProcArgs& a) {
    std::string idNum = Trimmed(a, 0);
    bool package = !e.Query("SELECT 1 FROM patient_data.tbPatient2 WHERE IDNum = ?1 AND "
                            "trim(coalesce(PackageID, '')) NOT IN ('', '0', '1')",
                            {idNum})
                        .IsEOF();
    if (package) fillStatement(e, idNum, "", false);
    return Nothing();
}

// Medic_GetHMOAmount(admission number, category '1'..'4'): `HMO`, what the HMO covers of the claim's
// hospital charges of that category (the billing module's HMO lines; doctors' fees are no category).
// No row when the HMO covers nothing of the claim.
Recordset GetHMOAmount(Engine& e, const ProcArgs& a) {
    procsupport::ExpectArguments(a, 2, "Medic_GetHMOAmount");
    return e.Query("SELECT sum(CASE WHEN " + claims::CategoryCodeSql("H") +
                       " = ?2 THEN coalesce(H.HMO, 0) ELSE 0 END) AS HMO FROM billing.tbBillHMOChargesDetailed H "
                       "WHERE H.IDNum = ?1 AND NOT " + claims::FeeLineSql("H") + " HAVING count(*) > 0",
                   {Trimmed(a, 0), Trimmed(a, 1)});
}

// Medic_GetDiscountAmount(admission number, category '1'..'4'): `Discount`, the discount the billing
// module granted on the claim's charge lines of that category, read from its statement of account (one
// statement: every user's copy is filled from the same bill). No row when there is no statement.
Recordset GetDiscountAmount(Engine& e, const ProcArgs& a) {
    procsupport::ExpectArguments(a, 2, "Medic_GetDiscountAmount");
    return e.Query("SELECT sum(CASE WHEN " + claims::CategoryCodeSql("S") +
                       " = ?2 THEN coalesce(S.Discount, 0) ELSE 0 END) AS Discount FROM billing.tbBillRepSOA S "
                       "WHERE S.IDNum = ?1 AND S.UserID = (SELECT min(UserID) FROM billing.tbBillRepSOA "
                       "WHERE IDNum = ?1) AND upper(S.RevenueID) NOT IN ('DISC', 'PF', 'CR1', 'CR2') HAVING "
                       "count(*) > 0",
                   {Trimmed(a, 0), Trimmed(a, 1)});
}

// Medicare..Medic_GetPatientInfoForSOA(admission number): what the statement of account prints above its
// lines, one row: the account charged (the admission's, the patient's own hospital number when it names
// none, as an out-patient's always is) and its company, the patient and address, the hospital's address,
// the room and its rate (what the bill charges a day for room and board), the stay's dates and times and
// the billing date (now). Dates "MM/dd/yyyy", times "hh:mm AM" as text; the discharge empty while the
// patient is confined. No row for an admission the hospital does not know.
Recordset GetPatientInfoForSOA(Engine& e, const ProcArgs& a) {
    const std::string idNum = Trimmed(a, 0);
    std::vector<Column> cols;
    for (const char* name : {"AccountNum", "HospAdd", "PatientName", "Address", "Company", "HospNum", "AdmDate",
                             "DCRDate", "Room", "RoomRate", "AdmTIME", "DcrTIME", "BillingDate", "BillingTime"})
        cols.push_back({name, SqlType::Text});
    if (idNum.empty()) return Recordset(std::move(cols), {});
    Recordset p = e.Query(
        "SELECT A.HospNum, A.AdmDate, A.DcrDate, A.AccountNum, A.RoomID, M.LastName, M.FirstName, M.MiddleName, "
        "M.Address, (SELECT C.CompanyName FROM build_file.tbcoCompany C WHERE C.CompanyID = A.AccountNum) "
        "AS Company, (SELECT H.HospitalAddress FROM main.tbMedHospital H LIMIT 1) AS HospAdd "
        "FROM (SELECT HospNum, AdmDate, DcrDate, CASE WHEN trim(coalesce(AccountNum, '')) = '' THEN HospNum "
        "ELSE AccountNum END AS AccountNum, RoomID FROM patient_data.tbPatient WHERE IDNum = ?1 "
        "UNION ALL SELECT HospNum, AdmDate, DcrDate, HospNum, NULL FROM patient_data.tbOutPatient "
        "WHERE IDNum = ?1) A LEFT JOIN patient_data.tbMaster M ON M.HospNum = A.HospNum LIMIT 1",
        {idNum});
    if (p.IsEOF()) return Recordset(std::move(cols), {});
    auto text = [&p](const char* column) {
        const rt::Value& v = p.Fields(column);
        return v.IsNull() ? std::string() : rt::Trim(v.Text());
    };
    auto moment = [&p](const char* column) -> std::optional<rt::DateTime> {
        const rt::Value& v = p.Fields(column);
        if (v.IsNull()) return std::nullopt;
        try {
            const rt::DateTime d = v.ToDate();
            if (d.IsEmptyDate()) return std::nullopt;
            return d;
        } catch (const std::exception&) {
            return std::nullopt;
        }
    };
    auto day = [](const std::optional<rt::DateTime>& d) { return d ? rt::Format(*d, "mm/dd/yyyy") : std::string(); };
    auto time = [](const std::optional<rt::DateTime>& d) { return d ? rt::Format(*d, "hh:mm AM/PM") : std::string(); };
    // A discharge before the admission is the "not discharged" date some rows keep.
    const auto admitted = moment("AdmDate");
    auto discharged = moment("DcrDate");
    if (discharged && admitted && *discharged < *admitted) discharged.reset();

    // The room's rate: the room-and-board charges of the bill by the days charged.
    Recordset room = e.Query("SELECT coalesce(sum(B.Amount), 0) AS Amount, coalesce(sum(B.Quantity), 0) AS Days FROM " +
                                 procsupport::BillTable(idNum) + " B WHERE B.IDNum = ?1 AND " +
                                 claims::CategoryCodeSql("B") + " = '1'",
                             {idNum});
    std::string rate;
    if (!room.IsEOF() && !room.Fields("Days").IsNull() && room.Fields("Days").ToDouble() > 0)
        rate = rt::Format(room.Fields("Amount").ToDouble() / room.Fields("Days").ToDouble(), "###,###,##0.00");

    std::string name = text("LastName");
    if (!name.empty() || !text("FirstName").empty())
        name = rt::Trim(name + ", " + text("FirstName") + " " + text("MiddleName"));
    const rt::DateTime now = rt::DateTime::Now();
    std::vector<Recordset::Row> rows;
    rows.push_back({rt::Value(text("AccountNum")), rt::Value(text("HospAdd")), rt::Value(name),
                    rt::Value(text("Address")), rt::Value(text("Company")), rt::Value(text("HospNum")),
                    rt::Value(day(admitted)), rt::Value(day(discharged)), rt::Value(text("RoomID")),
                    rt::Value(rate), rt::Value(time(admitted)), rt::Value(time(discharged)),
                    rt::Value(rt::Format(now, "mm/dd/yyyy")), rt::Value(rt::Format(now, "hh:mm AM/PM"))});
    return Recordset(std::move(cols), std::move(rows));
}

} // namespace

void RegisterBillingStatementProcedures() {
    RegisterProcedure("Medic_GetPatientInfoForSOA", GetPatientInfoForSOA);
    RegisterProcedure("Medic_GetHMOAmount", GetHMOAmount);
    RegisterProcedure("Medic_GetDiscountAmount", GetDiscountAmount);
    RegisterProcedure("sp_VORA_LoadSOA", LoadSOA);
    RegisterProcedure("sp_VORA_LoadSOA_PHIC_SPLIT", LoadSOAPHICSplit);
    RegisterProcedure("sp_VORA_LoadSOA_PackagePHIC", LoadSOAPackagePHIC);
}

} // namespace db
