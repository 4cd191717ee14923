/*
 * Writes petty-cash vouchers and doctors' payments and purges marked claims, building each
 * statement from quoted text on the shared connection. No method opens a transaction, so a caller
 * that needs several writes to stand or fall together must open one around them. Failure is
 * reported in different ways: the voucher and the purge let database errors through, while the
 * doctor's payment turns most of them into false.
 */
#include "app/AdditionalClass.h"

#include "app/Shared.h"
#include "platform/db/Busy.h"
#include "platform/db/Connection.h"
#include "platform/db/Error.h"
#include "platform/db/Quote.h"
#include "platform/runtime/Convert.h"
#include "platform/runtime/Text.h"

namespace app {

// The values are passed by position, so their order must match the procedure's parameters. Amounts
// are turned into plain number text before quoting.
void AdditionalClass::InsertPettycash(const std::string& idNum, const std::string& orNumber,
                                      const std::string& datePaid, const std::string& paymentFor,
                                      const std::string& entry, rt::Money refundAmount, rt::Money payment,
                                      const std::string& patientName, const std::string& userId) {
    Connection().Execute("Medicare.dbo.Medic_InsertPettyCash  " + db::Quote(rt::Trim(idNum)) + ",  " +
                         db::Quote(rt::Trim(orNumber)) + ",  " + db::Quote(rt::Trim(datePaid)) + ",  " +
                         db::Quote(rt::Trim(paymentFor)) + ",  " + db::Quote(rt::Trim(entry)) + ",  " +
                         db::Quote(rt::PlainNumber(refundAmount)) + ", " + db::Quote(rt::PlainNumber(payment)) + ", " +
                         db::Quote(rt::Trim(patientName)) + ", " + db::Quote(rt::Trim(userId)));
}

bool AdditionalClass::SavePaymentDoctor(const std::string& idNum, const std::string& orNumber,
                                        const std::string& doctorCode, rt::Money payment, const std::string& datePaid,
                                        double taxRate, rt::Money net, const std::string& employeeCode,
                                        const std::string& docType) {
    auto& c = Connection();
    try {
        // The count and the update share this condition, so the rows checked are the rows changed.
        // A doctor type of "S" adds a DocType test; a blank one adds nothing.
        std::string where =
            " Where Idnum = " + db::Quote(rt::Trim(idNum)) + " and DocCode = " + db::Quote(rt::Trim(doctorCode));
        if (!rt::Trim(docType).empty()) where += " and DocType = " + db::Quote(rt::Trim(docType));
        auto rs = c.Open("Select count(*) from Medicare..tbmedDoctors" + where);
        if (rs.IsEOF() || rs.Fields(0).ToLong() == 0) return false; // an update that changes nothing failed
        c.Execute("Update Medicare..tbmedDoctors Set  OrNumber = " + db::Quote(orNumber) +
                  ",      Payment = " + db::Quote(rt::PlainNumber(payment)) + ",      DatePaid = " + db::Quote(datePaid) +
                  ",      WTax = " + db::Quote(rt::PlainNumber(taxRate)) + ",      Net = " +
                  db::Quote(rt::PlainNumber(net)) + where);
        // Runs after the update and may fail after it has succeeded. The method then returns false
        // with the update already executed, so the caller has to roll back.
        c.Execute("Medic_SaveDoctorPFPayment  " + db::Quote(rt::Trim(idNum)) + ",  " + db::Quote(rt::Trim(doctorCode)) +
                  ",  " + db::Quote(rt::Trim(employeeCode)) + ",  " + db::Quote(rt::PlainNumber(payment)) + ",  " +
                  db::Quote(rt::Trim(orNumber)) + " ");
        return true;
    } catch (const db::Error& e) {
        // A lost connection took the caller's whole save with it, whatever this doctor's entries: the caller
        // tells it once, not as this row's refusal.
        if (db::IsConnectionFailure(e)) throw;
        return false;
    }
}

bool AdditionalClass::PurgeData(const std::string& idNum) {
    auto rs = Connection().Execute("Medicare.dbo.Medic_PurgeMarkedPermanently " + db::Quote(idNum) + ", " +
                                   db::Quote(EmployeeCode()));
    // The procedure answers with a row whose Purged column is 1 when the claim was removed. No
    // row, or another value, counts as not purged.
    return !rs.IsEOF() && rs.Fields("Purged").ToLong() == 1;
}

AdditionalClass& AdditionalObject() {
    return RunObject<AdditionalClass>();
}

} // namespace app
