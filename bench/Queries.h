#pragma once
// The statements the benchmarks time, each in two forms: the T-SQL text the program composes (values
// spliced through db::Quote) and the same query written by hand for SQLite with bound parameters.
// The two forms return the same rows; the tests hold them to that.
#include <string>
#include <string_view>

#include "platform/db/Quote.h"

namespace bench::queries {

// One admission's admission date as the program reads it.
inline std::string AdmissionDateLookup(std::string_view idNum) {
    return "Select isnull(Convert(Varchar(10), AdmDate, 101),'') AdmDate from patient_data..tbpatient "
           "where IDNum = " +
           db::Quote(idNum);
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
