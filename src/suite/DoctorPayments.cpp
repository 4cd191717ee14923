/*
 * Carries the payment and case-rate columns of a claim's doctors across a rewrite of their rows.
 * Take reads them into memory; Restore, called later on the same object, reads the rows as they
 * then stand, pairs them with the remembered ones by doctor code and writes the remembered values
 * back. The pairing and the check for dropped paid doctors come before the first update, so a
 * refusal leaves the rows as Restore found them.
 */
#include "suite/DoctorPayments.h"

#include <iterator>

#include "platform/db/Error.h"
#include "platform/db/Quote.h"
#include "platform/runtime/Convert.h"
#include "platform/runtime/Text.h"

namespace suite {

namespace {

// Take stores and Restore writes the values by position in this list, and the refusal message
// reads position 0 as the O.R. number, so OrNumber must stay first.
const char* const kColumns[] = {"OrNumber", "Payment", "DatePaid", "WTax", "Net", "FirstCase", "SecondCase"};

std::string Literal(const rt::Value& v) {
    if (v.IsNull()) return "Null";
    if (const auto* d = v.AsDate()) return db::Quote(d->ToIso());
    if (const auto* m = v.AsMoney()) return rt::PlainNumber(*m);
    if (const auto* f = v.AsDouble()) return rt::PlainNumber(*f);
    if (const auto* i = v.AsInteger()) return rt::PlainNumber(*i);
    return db::Quote(v.Text());
}

std::string Columns() {
    std::string list;
    for (const char* column : kColumns)
        list += std::string(", ") + column;
    return list;
}

} // namespace

void DoctorPayments::Take(db::Connection& c, const std::string& idNum) {
    idNum_ = rt::Trim(idNum);
    rows_.clear();
    auto rs = c.Open("Select DocCode, DocType, DoctorName" + Columns() +
                     " from Medicare..tbMedDoctors where IDNum = " + db::Quote(idNum_));
    for (; !rs.IsEOF(); rs.MoveNext()) {
        Row r;
        r.code = rt::UCase(rt::Trim(rs.Fields("DocCode").Text()));
        r.type = rt::UCase(rt::Trim(rs.Fields("DocType").Text()));
        r.name = rt::Trim(rs.Fields("DoctorName").Text());
        for (const char* column : kColumns)
            r.values.push_back(rs.Fields(column));
        const rt::Value& payment = rs.Fields("Payment");
        // Either sign is enough: an O.R. number with a zero payment, or a nonzero payment with a
        // blank number.
        r.paid = !rt::Trim(rs.Fields("OrNumber").Text()).empty() ||
                 (payment.IsNumber() && payment.ToDouble() != 0);
        if (!r.code.empty()) rows_.push_back(std::move(r));
    }
}

void DoctorPayments::Restore(db::Connection& c) const {
    if (idNum_.empty()) return;
    struct Now {
        std::string code, type;
        const Row* from = nullptr;
    };
    std::vector<Now> now;
    auto rs = c.Open("Select DocCode, DocType from Medicare..tbMedDoctors where IDNum = " + db::Quote(idNum_));
    for (; !rs.IsEOF(); rs.MoveNext())
        now.push_back({rt::UCase(rt::Trim(rs.Fields("DocCode").Text())),
                       rt::UCase(rt::Trim(rs.Fields("DocType").Text()))});

    // A remembered row is given out at most once, so a doctor with two rows does not get one
    // payment twice.
    std::vector<bool> used(rows_.size(), false);
    auto claim = [&](Now& n, bool sameSlot) {
        for (std::size_t i = 0; i < rows_.size() && !n.from; ++i)
            if (!used[i] && rows_[i].code == n.code && (!sameSlot || rows_[i].type == n.type)) {
                used[i] = true;
                n.from = &rows_[i];
            }
    };
    // Same-slot matches are settled for the whole claim before any fallback. With types 1 and 2
    // remembered for a doctor and types 3 and 1 stored now, a single pass would hand type 1's
    // values to type 3.
    for (auto& n : now)
        claim(n, true);
    for (auto& n : now)
        if (!n.from) claim(n, false);

    for (std::size_t i = 0; i < rows_.size(); ++i)
        if (!used[i] && rows_[i].paid)
            throw db::Error("Dr. " + (rows_[i].name.empty() ? rows_[i].code : rows_[i].name + " (" + rows_[i].code + ")") +
                                " has a payment recorded on this claim (O.R. No. " +
                                rt::Trim(rows_[i].values[0].Text()) +
                                "). Keep the doctor on the claim, or remove the payment first.",
                            {});

    // A row without a match gets Null in these columns, which clears what the slot's former doctor
    // had.
    for (const auto& n : now) {
        std::string set;
        for (std::size_t k = 0; k < std::size(kColumns); ++k)
            set += std::string(k ? ", " : "") + kColumns[k] + " = " +
                   (n.from ? Literal(n.from->values[k]) : std::string("Null"));
        c.Execute("Update Medicare..tbMedDoctors set " + set + " where IDNum = " + db::Quote(idNum_) +
                  " and DocCode = " + db::Quote(n.code) + " and DocType = " + db::Quote(n.type));
    }
}

} // namespace suite
