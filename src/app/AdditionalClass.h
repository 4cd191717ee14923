#pragma once
// The program's class of further shared operations (AdditionalObject): the permanent purge of a claim, and
// the writers of a petty-cash voucher and of a doctor's fee payment on a claim.
#include <string>

#include "platform/runtime/Money.h"

namespace app {

class AdditionalClass {
public:
    // Removes the claim of the admission permanently (every claim table, with an audit row under the
    // signed-in user), but only while the claim is still marked for purging when the server runs it.
    // True when it was removed. A failing statement reaches the caller.
    bool PurgeData(const std::string& idNum);
    // Records a petty-cash voucher (Medic_InsertPettyCash); every text trimmed. A failure is raised.
    void InsertPettycash(const std::string& idNum, const std::string& orNumber, const std::string& datePaid,
                         const std::string& paymentFor, const std::string& entry, rt::Money refundAmount,
                         rt::Money payment, const std::string& patientName, const std::string& userId);
    // Records the doctor's payment under the receipt: the doctor's row of the claim takes the receipt,
    // payment, date, withholding rate and net, then Medic_SaveDoctorPFPayment runs. A doctor who serves in
    // two roles has a row for each: the doctor type ("S", "P2") names the role's row; without it every row
    // of the doctor takes the payment. False when the claim has no such row (nothing is written) or the
    // database refuses (the caller's transaction then holds whatever ran; it undoes it). A lost connection
    // to the database server is raised (db::IsConnectionFailure): the caller's save is gone with it.
    bool SavePaymentDoctor(const std::string& idNum, const std::string& orNumber, const std::string& doctorCode,
                           rt::Money payment, const std::string& datePaid, double taxRate, rt::Money net,
                           const std::string& employeeCode, const std::string& docType = {});
};

// The run's instance, created on first use.
AdditionalClass& AdditionalObject();

} // namespace app
