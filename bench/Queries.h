#pragma once
// The statements the benchmarks time, each in two forms: the T-SQL text the program composes (values
// spliced through db::QuoteInner) and the same query written by hand for SQLite with bound parameters.
// The two forms return the same rows; the tests hold them to that.
#include <string>
#include <string_view>

#include "platform/db/Quote.h"

namespace bench::queries {

// The in-patient list: patients still confined whose surname starts with the search text, with their
// claim when there is one, in name order.
inline std::string InPatientList(std::string_view search) {
    return "Select A.IDNum, B.LastName + ', ' + B.FirstName + ' ' + isnull(B.MiddleName,'') as PatientName, "
           "Convert(Varchar(10), A.AdmDate, 101) as AdmDate, A.RoomID, isnull(C.MemberNumber,'') as "
           "MemberNumber, "
           "isnull(C.MemberType,'') as MemberType, isnull(C.isFiled,0) as isFiled, A.HospNum "
           "from Patient_Data..tbPatient A "
           "inner join Patient_Data..tbMaster B on B.HospNum = A.HospNum "
           "left outer join Medicare..tbMedPatient C on C.IDNum = A.IDNum "
           "where A.DcrDate is null and B.LastName like '" +
           db::QuoteInner(search) + "%' order by B.LastName, B.FirstName, A.IDNum";
}
// ?1: the search text followed by '%'.
inline constexpr const char* kInPatientListSqlite =
    "SELECT A.IDNum, B.LastName || ', ' || B.FirstName || ' ' || ifnull(B.MiddleName,'') AS PatientName, "
    "strftime('%m/%d/%Y', A.AdmDate) AS AdmDate, A.RoomID, ifnull(C.MemberNumber,'') AS MemberNumber, "
    "ifnull(C.MemberType,'') AS MemberType, ifnull(C.isFiled,0) AS isFiled, A.HospNum "
    "FROM patient_data.tbPatient A "
    "JOIN patient_data.tbMaster B ON B.HospNum = A.HospNum "
    "LEFT JOIN main.tbMedPatient C ON C.IDNum = A.IDNum "
    "WHERE A.DcrDate IS NULL AND B.LastName LIKE ?1 ORDER BY B.LastName, B.FirstName, A.IDNum";

// One admission's admission date as the program reads it.
inline std::string AdmissionDateLookup(std::string_view idNum) {
    return "Select isnull(Convert(Varchar(10), AdmDate, 101),'') AdmDate from patient_data..tbpatient "
           "where IDNum = '" +
           db::QuoteInner(idNum) + "'";
}
// ?1: the admission number.
inline constexpr const char* kAdmissionDateLookupSqlite =
    "SELECT ifnull(strftime('%m/%d/%Y', AdmDate),'') AS AdmDate FROM patient_data.tbPatient WHERE IDNum = ?1";

// The first charge lines in admission order: a wide result of text, money, numbers and dates.
inline std::string ChargeLines(long rows) {
    return "Select TOP " + std::to_string(rows) +
           " IDNum, RevenueID, ItemID, Amount, Quantity, RefNum, TransDate, LocationID, UserID "
           "from Billing..tbBillDailyBill order by IDNum";
}
// ?1: the number of rows.
inline constexpr const char* kChargeLinesSqlite =
    "SELECT IDNum, RevenueID, ItemID, Amount, Quantity, RefNum, TransDate, LocationID, UserID "
    "FROM billing.tbBillDailyBill ORDER BY IDNum LIMIT ?1";

} // namespace bench::queries
