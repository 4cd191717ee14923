// The claim object's payments: the insurer's payments posted on the claim, and the posting of a new one.
#include <stdexcept>
#include <string>

#include "platform/db/Connection.h"
#include "platform/db/Error.h"
#include "platform/db/Quote.h"
#include "platform/runtime/Convert.h"
#include "platform/runtime/Text.h"
#include "suite/ClaimObject.h"
#include "suite/ClaimObjectRows.h"

namespace suite {

// Keeps the insurer's payments of a claim as a list read from tbMedPayment, and posts new ones
// through a stored procedure. Loading replaces the whole list, and Total and Item work on what was
// last loaded. Item counts from 1, so Item(1) is the earliest payment, and an index outside 1 to
// Count() throws.
const ClaimPayment& ClaimPaymentList::Item(int i) const {
    if (i < 1 || i > Count()) throw std::out_of_range("ClaimPaymentList::Item");
    return items_[static_cast<std::size_t>(i - 1)];
}

// Tax counts as part of what was paid: a payment of 900 with a tax of 100 adds 1000.
rt::Money ClaimPayments::Total() const {
    rt::Money total;
    for (const auto& p : PaymentList.items_)
        total += p.Amount + p.Tax;
    return total;
}

// The list is emptied before the early return, so a missing claim or an empty number does not
// leave another claim's payments showing.
void ClaimPayments::load(const std::string& idNum) {
    PaymentList.items_.clear();
    if (!claim_ || idNum.empty()) return;
    auto rs = claim_->Db().Open("Select IsNull(PaymentOrder,0) PaymentOrder, ORNumber, DatePaid, IsNull(Amount,0) "
                                "Amount, IsNull(Tax,0) Tax from Medicare..tbMedPayment where IdNum = " +
                                db::Quote(idNum) + " order by DatePaid, PaymentOrder");
    for (; !rs.IsEOF(); rs.MoveNext()) {
        ClaimPayment p;
        p.PaymentOrder = rs.Fields("PaymentOrder").ToLong();
        p.ORNumber = rows::Text(rs.Fields("ORNumber"));
        p.DatePaid = rows::Date(rs.Fields("DatePaid")).value_or(rt::DateTime::EmptyDate());
        p.Amount = rows::Money(rs.Fields("Amount"));
        p.Tax = rows::Money(rs.Fields("Tax"));
        PaymentList.items_.push_back(std::move(p));
    }
}

// Returns the PaymentOrder the procedure answers with; an answer without a row is treated as a
// failed posting. PaymentList is not touched, so the new payment shows there only after another
// load.
std::int32_t ClaimPayments::AddPayment(const std::string& idNum, rt::Money amount, rt::DateTime datePaid,
                                       const std::string& orNumber, const std::string& employeeCode) {
    if (!claim_) throw db::Error("The claim object is not connected.", "AddPayment");
    auto rs = claim_->Db().Open("Medicare..Medic_InsertPayment " + db::Quote(rt::Trim(idNum)) + ", " +
                                rt::PlainNumber(amount) + ", " + db::Quote(rt::UsDate(datePaid)) + ", " +
                                db::Quote(orNumber) + ", " + db::Quote(employeeCode) + ", ''");
    if (rs.IsEOF()) throw db::Error("The payment was not posted.", "AddPayment");
    return rs.Fields("PaymentOrder").ToLong();
}

} // namespace suite
