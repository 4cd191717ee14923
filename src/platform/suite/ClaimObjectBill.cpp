// The claim object's hospital bill: the admission's bill lines totalled per charge category.
#include <string>

#include "platform/db/Connection.h"
#include "platform/db/Quote.h"
#include "platform/runtime/Money.h"
#include "platform/runtime/Text.h"
#include "platform/suite/ClaimObject.h"
#include "platform/suite/ClaimObjectRows.h"

namespace suite {

BillCategory CategoryOfRevenue(const std::string& revenueID, const std::string& group) {
    const std::string code = rt::UCase(rt::Trim(revenueID));
    const std::string g = rt::UCase(rt::Trim(group));
    // Doctors' fee lines ("MD", "FD") are the doctors' to claim, whatever group the master gives them.
    if (code == "MD" || code == "FD" || g == "F") return BillCategory::ProfessionalFee;
    if (!g.empty()) {
        if (g == "R") return BillCategory::RoomBoard;
        if (g == "D" || g == "S") return BillCategory::Drugs; // medicines and medical supplies
        if (g == "O") return BillCategory::OR;
        return BillCategory::Others;
    }
    // A centre missing from the master: the codes every hospital of the suite uses.
    if (code == "RA" || code == "RB") return BillCategory::RoomBoard;
    if (code == "PH" || code == "MS") return BillCategory::Drugs;
    if (code == "OR") return BillCategory::OR;
    return BillCategory::Others;
}

void ClaimBill::clear() {
    BillRoomBoard = BillDrugs = BillOthers = BillOR = 0;
}

void ClaimBill::PrepareBill(const std::string& idNum, const std::string& employeeCode) {
    clear();
    idNum_ = rows::Key(idNum);
    employeeCode_ = rt::Trim(employeeCode);
}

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

    // Totalled as money, so that the category amounts carry no binary rounding of their own.
    rt::Money room, drugs, others, orFee;
    for (; !rs.IsEOF(); rs.MoveNext()) {
        const rt::Money amount = rows::Money(rs.Fields("Amount"));
        switch (CategoryOfRevenue(rows::Text(rs.Fields("RevenueID")), rows::Text(rs.Fields("LGRP")))) {
        case BillCategory::RoomBoard:
            room += amount;
            break;
        case BillCategory::Drugs:
            drugs += amount;
            break;
        case BillCategory::Others:
            others += amount;
            break;
        case BillCategory::OR:
            orFee += amount;
            break;
        case BillCategory::ProfessionalFee:
            break;
        }
    }
    found = true;
    BillRoomBoard = room.ToDouble();
    BillDrugs = drugs.ToDouble();
    BillOthers = others.ToDouble();
    BillOR = orFee.ToDouble();
}

} // namespace suite
