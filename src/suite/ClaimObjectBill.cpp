// The claim object's hospital bill: the admission's bill lines totalled per charge category.
#include <array>
#include <cstddef>
#include <string>

#include "claims/ChargeCategory.h"
#include "platform/db/Connection.h"
#include "platform/db/Quote.h"
#include "platform/runtime/Money.h"
#include "platform/runtime/Text.h"
#include "suite/ClaimObject.h"
#include "suite/ClaimObjectRows.h"

namespace suite {

// Fills the four category amounts of a bill from the billing tables. PrepareBill and LoadBill both
// reset the amounts and record the admission and employee; PrepareBill stops there, while LoadBill
// goes on to query the bill lines, sort each revenue group into a category and publish the sums. A
// load that ends early therefore leaves the amounts reset, not holding those of the previous
// admission.
void ClaimBill::clear() {
    BillRoomBoard = BillDrugs = BillOthers = BillOR = rt::Money();
}

void ClaimBill::PrepareBill(const std::string& idNum, const std::string& employeeCode) {
    clear();
    idNum_ = rows::Key(idNum);
    employeeCode_ = rt::Trim(employeeCode);
}

// Kind 1 reads tbBillDailyBill and kind 2 reads tbBillOPDailyOut. Another kind, an empty key, a
// claim that is not connected or a bill without lines returns with found false.
void ClaimBill::LoadBill(const std::string& idNum, const std::string& employeeCode, int kind, bool& found) {
    found = false;
    clear();
    const std::string key = rows::Key(idNum);
    idNum_ = key;
    employeeCode_ = rt::Trim(employeeCode);
    if (key.empty() || (kind != 1 && kind != 2) || !claim_.IsConnected()) return;

    const char* table = kind == 1 ? "Billing..tbBillDailyBill" : "Billing..tbBillOPDailyOut";
    auto rs =
        claim_.Db().Open(std::string("Select B.RevenueID, isnull(R.LGRP, '') as LGRP, "
                                     "sum(isnull(B.Amount, 0)) as Amount from ") +
                         table +
                         " B left outer join Build_File..tbcoRevenueCode R on R.RevenueID = B.RevenueID "
                         "where B.IDNum = " +
                         db::Quote(key) + " group by B.RevenueID, R.LGRP");
    if (rs.IsEOF()) return;

    // Totalled as money, so that the category amounts carry no binary rounding of their own. Doctors' fee
    // lines are the doctors' to claim, no charge of the hospital.
    std::array<rt::Money, 4> totals;
    // Several revenue groups can share a category, so each one adds to its total. A group without
    // a category is skipped but still counts as a line: a bill of only such groups ends with found
    // true and no amounts.
    for (; !rs.IsEOF(); rs.MoveNext())
        if (const auto category =
                claims::CategoryOfRevenue(rows::Text(rs.Fields("RevenueID")), rows::Text(rs.Fields("LGRP"))))
            totals[static_cast<std::size_t>(claims::Index(*category))] += rows::Money(rs.Fields("Amount"));
    found = true;
    using claims::ChargeCategory;
    auto total = [&](ChargeCategory c) { return totals[static_cast<std::size_t>(claims::Index(c))]; };
    BillRoomBoard = total(ChargeCategory::RoomAndBoard);
    BillDrugs = total(ChargeCategory::Drugs);
    BillOthers = total(ChargeCategory::Others);
    BillOR = total(ChargeCategory::OperatingRoom);
}

} // namespace suite
