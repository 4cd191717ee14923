#pragma once
// What a doctor was paid on a claim (O.R. number, payment, date paid, tax, net) and the computation's
// case-rate shares are his, not his row's: the entry's save rewrites the doctors' rows slot by slot, so a
// doctor moved to another slot would lose them and the doctor now in his old slot would inherit them.
// Take them before the doctors are written and give them back to their doctors afterwards.
#include <string>
#include <vector>

#include "platform/db/Connection.h"
#include "platform/runtime/Value.h"

namespace suite {

class DoctorPayments {
public:
    // The claim's doctors' rows as stored now.
    void Take(db::Connection& c, const std::string& idNum);
    // Each doctor's row gets what he had: first the row of the same doctor in the same slot, else his row
    // of another slot. A doctor with a payment recorded who is no longer on the claim stops the write
    // (throws, naming him): his O.R. number and payment would be lost.
    void Restore(db::Connection& c) const;

private:
    struct Row {
        std::string code, type, name;
        std::vector<rt::Value> values; // in the order of kColumns
        bool paid = false;
    };
    std::string idNum_;
    std::vector<Row> rows_;
};

} // namespace suite
