/*
 * Gives a user working rows for one admission and lists them in a grid. PrepareTaggedItems copies
 * bill lines into Medicare..Medic_DumpCompensable, and ListTaggedItems reads that table and never
 * the bill, so the preparation has to run first for a new admission. The two share nothing but the
 * table, where the trimmed admission number and the user together select the rows.
 */
#include "compute/tagging/TaggedItems.h"

#include <algorithm>

#include "app/Shared.h"
#include "claims/AdmissionNumber.h"
#include "claims/ChargeCategory.h"
#include "platform/db/Quote.h"
#include "platform/runtime/Convert.h"
#include "platform/runtime/Format.h"
#include "platform/runtime/Text.h"

namespace compute::tagging {

void PrepareTaggedItems(const std::string& idNum, const std::string& user) {
    const std::string id = db::Quote(rt::Trim(idNum)), who = db::Quote(user);
    // A single row found ends the call, so tags already set are kept and a repeated call adds no
    // duplicates.
    if (!app::Connection()
             .Open("Select * from Medicare..Medic_DumpCompensable where IDNum = " + id +
                   " and UserID = " + who)
             .IsEOF())
        return;
    // The form of the number alone picks the bill table: "12345" reads tbBillDailyBill, a number
    // with a letter in it tbBillOPDailyOut.
    const std::string bill =
        claims::IsAllDigitsNumber(rt::Trim(idNum)) ? "Billing..tbBillDailyBill" : "Billing..tbBillOPDailyOut";
    // The left join keeps a bill line whose revenue code has no row in the lookup table; its LGRP
    // then arrives as an empty text.
    auto lines = app::Connection().Open(
        "Select B.ItemID, B.RevenueID, isnull(B.RefNum, '') RefNum, isnull(B.LocationID, '') LocationID, "
        "isnull(B.Amount, 0) Amount, isnull(R.LGRP, '') LGRP from " +
        bill + " B left join Build_File..tbcoRevenueCode R on R.RevenueID = B.RevenueID where B.IDNum = " + id);
    for (; !lines.IsEOF(); lines.MoveNext()) {
        // A doctor's fee line is no hospital charge: nothing to tag.
        if (!claims::CategoryOfRevenue(lines.Fields("RevenueID").Text(), lines.Fields("LGRP").Text())) continue;
        // The 0 goes into isCompensable, whose sense is the reverse of its name: 0 is compensable,
        // 1 is not.
        app::Connection().Execute("Insert into Medicare..Medic_DumpCompensable (IDNum, UserID, Code, "
                                  "RevenueID, RefNum, LocationID, "
                                  "Amount, isCompensable, SlashedDate) values(" +
                                  id + ", " + who + ", " + db::Quote(lines.Fields("ItemID").Text()) + ", " +
                                  db::Quote(lines.Fields("RevenueID").Text()) + ", " +
                                  db::Quote(lines.Fields("RefNum").Text()) + ", " +
                                  db::Quote(lines.Fields("LocationID").Text()) + ", " +
                                  rt::PlainNumber(lines.Fields("Amount").ToDouble()) + ", 0, getdate())");
    }
}

void ListTaggedItems(ui::ListGrid& grid, const std::string& idNum, const std::string& user) {
    auto rs = app::Connection().Open(
        "Select RevenueID, Code, isnull(LocationID, '') LocationID, isnull(Amount, 0) Amount from "
        "Medicare..Medic_DumpCompensable where IDNum = " +
        db::Quote(rt::Trim(idNum)) + " and UserID = " + db::Quote(user) + " order by RevenueID, Code");
    grid.Rows(1);
    grid.FormatString("<Revenue |<Item |<Location |>Amount");
    for (; !rs.IsEOF(); rs.MoveNext()) {
        // The row count before the grid grows is the index of the new row: with the heading alone
        // it is 1.
        const int r = grid.Rows();
        grid.Rows(r + 1);
        grid.TextMatrix(r, 0, rs.Fields("RevenueID").Text());
        grid.TextMatrix(r, 1, rs.Fields("Code").Text());
        grid.TextMatrix(r, 2, rs.Fields("LocationID").Text());
        grid.TextMatrix(r, 3, rt::Format(rs.Fields("Amount"), "###,##0.00"));
    }
}

} // namespace compute::tagging
