// Billing amount queries: what the claim form and the report viewer read of a claim's hospital charges
// (outside medicines, HMO and discount per category, emergency charges, sessions, blood bags and components).
#include <string>

#include "app/FirstRow.h"
#include "app/QueriesRecords.h"
#include "app/Shared.h"
#include "claims/AdmissionNumber.h"
#include "platform/db/Quote.h"
#include "platform/runtime/Convert.h"
#include "platform/runtime/Format.h"
#include "platform/runtime/Text.h"

namespace app {

namespace {

// The bill of the admission by its number: an all-digit number is an in-patient's.
const char* BillTable(const std::string& idNum) {
    // The number is trimmed before the test, so one padded with blanks, such as "12345 ", still
    // goes to the daily bill and not to the out-patient one.
    return claims::IsAllDigitsNumber(rt::Trim(idNum)) ? "Billing..tbbilldailybill" : "Billing..tbBillOPDailyOut";
}

// "(n unit)": a count over no lines is 0, never a bare "( session/s)".
std::string CountText(const std::string& sql, const char* unit) {
    // The column is read by name, so every statement passed in must call its sum Quantity.
    const double n = FirstNumber(sql, "Quantity");
    // A sum of 3 with the unit "bag/s" reads "(3 bag/s)".
    return "(" + rt::PlainNumber(n) + " " + unit + ")";
}

} // namespace

std::string GetActualOutside(const std::string& idNum) {
    auto rs = Connection().Open("Select IsNull(ActualOutside,0) ActualOutside From Medicare..tbMedClaim Where IDNum = " +
                                db::Quote(idNum));
    // A number without a claim row gives a plain "0", which skips the two-decimal format used for
    // a stored amount.
    if (rs.IsEOF()) return "0";
    return rt::Format(rs.Fields("ActualOutside").ToDouble(), "#######.00");
}

// The procedure does the computing for one category; the amount is taken from the HMO column of
// its first row.
double GetHMOAmount(const std::string& idNum, const std::string& categoryKey) {
    return FirstNumber("Medicare..Medic_GetHMOAmount " + db::Quote(rt::Trim(idNum)) + ", " +
                           db::Quote(rt::Trim(categoryKey)),
                       "HMO");
}

// Works as GetHMOAmount does, with its own procedure and the Discount column.
double GetDiscountAmount(const std::string& idNum, const std::string& categoryKey) {
    return FirstNumber("Medicare..Medic_GetDiscountAmount " + db::Quote(rt::Trim(idNum)) + ", " +
                           db::Quote(rt::Trim(categoryKey)),
                       "Discount");
}

// One EA or EC line on the admission's bill is enough: the amount is not looked at, so a line of
// zero counts too.
bool HasEACharges(const std::string& idNum) {
    return !Connection()
                .Open(std::string("select * from ") + BillTable(idNum) +
                      " where RevenueID in ('EA', 'EC') and IDNum = " + db::Quote(idNum))
                .IsEOF();
}

// Sums the stock card quantities whose revenue code is KS. A card without a location is judged by
// its own RevenueID, any other by the code tied to its location, which is why the join is an outer
// one. Cards that belong to a package, carry a status or have a reference number starting with OR,
// AS, CC or AC are left out.
std::string GetSessionCount(const std::string& idNum) {
    return CountText(
        " SELECT sum(tbinvstockcard.quantity) Quantity FROM Inventory..TBINVSTOCKCARD tbinvstockcard LEFT OUTER JOIN "
        "BUILD_FILE..tbcoRevenueCode tbcoRevenueCode on tbInvStockCard.LocationID = tbcoRevenueCode.LocationID WHERE "
        "TBINVSTOCKCARD.IDNUM= " +
            db::Quote(idNum) +
            " and tbinvstockcard.packageid is null and isnull(tbInvStockCard.Status,'') = '' and "
            "left(tbInvStockCard.RefNum, 2) not in ('OR', 'AS', 'CC', 'AC') and (case when "
            "isnull(TBINVSTOCKCARD.LocationID, '') = '' then TBINVSTOCKCARD.RevenueID else TBcoRevenueCode.RevenueID "
            "end) = 'KS'",
        "session/s");
}

// The test on MedicareType also drops bill lines whose item has no laboratory exam row, although
// the join is an outer one. Quantities are summed, not lines: one line of 2 bags counts as 2.
std::string GetBloodBagCount(const std::string& idNum) {
    return CountText(std::string("select sum(isnull(a.Quantity,0)) Quantity from ") + BillTable(idNum) +
                         " a left outer join Build_File..tbCoLabExam b on a.ItemID = b.LabExamID where a.RevenueID = "
                         "'LB' and idnum = " +
                         db::Quote(idNum) + " and b.MedicareType = '2'",
                     "bag/s");
}

// Both bills are searched, so the kind of admission number does not matter here and BillTable is
// not needed.
std::string GetBloodComponentTag(const std::string& idNum) {
    // Kept in one string so that both halves of the union test the same items; a new component is
    // added here once.
    const std::string items = " and itemid IN ('1938', '1939', '1937', '1936', '1935', '228','229','230', '234','235') "
                              "and revenueid = 'LB'";
    auto rs = Connection().Open("Select idnum From Billing..tbbilldailybill Where IDNum = " + db::Quote(idNum) + items +
                                " UNION ALL Select idnum From Billing..tbbillopdailyout Where IDNum = " +
                                db::Quote(idNum) + items);
    return rs.IsEOF() ? "" : "BLOOD COMPONENT";
}

} // namespace app
