// The claim object's computation save: the claim's row of Medicare..tbMedActual written from the amounts
// a computation window shows.
#include <array>
#include <cmath>
#include <string>

#include "platform/db/Connection.h"
#include "platform/db/Quote.h"
#include "platform/runtime/Convert.h"
#include "platform/runtime/Money.h"
#include "platform/runtime/Text.h"
#include "suite/ClaimObject.h"
#include "suite/ClaimObjectRows.h"

namespace suite {

namespace {

// Writes the computed amounts of one admission to its single row of tbMedActual. SaveComputation
// first checks every argument that could spoil the row, then builds the SQL literals, and only
// then opens a transaction in which it looks for the row and updates or inserts it. After the
// commit it reports which of the two happened and, if asked, copies the saved figures into the
// object's own fields. A refused or failed save thus leaves those fields as they were.
constexpr double kMaxMoney = 922337203685477.0; // the largest amount a money column holds

// An amount as the money column keeps it (four decimals).
std::string Amount(double v) {
    // The conversion relies on the caller's check: SaveComputation has already refused infinity,
    // NaN and anything from kMaxMoney upwards before an amount gets here.
    return rt::PlainNumber(rt::Money::FromDouble(v));
}

} // namespace

// The result is optional and may be null; it receives 1 for a new row and 2 for an updated one.
// Bad input is thrown as db::Error before the transaction begins, so nothing has been written at
// that point.
void ClaimComputation::SaveComputation(const std::string& idNumber, const std::string& hospitalNumber,
                                       double actualRoomBoard, double actualDrug, double actualOthers,
                                       double actualOR, double insurerRoomBoard, double insurerDrug,
                                       double insurerOthers, double insurerOR, double patientRoomBoard,
                                       double patientDrug, double patientOthers, double patientOR,
                                       const std::string& userID, int filingCode, int patientKind, double ruv,
                                       const std::string& rvsCode, bool holdSaved, std::int32_t* result) {
    const std::string key = rows::Key(idNumber);
    if (key.empty()) throw db::Error("The computation has no admission number.", {});
    // The order matters, because the statements below pick amounts by index: four actual, four
    // insurer, four patient, each as room and board, drug, others, OR. The insurer's drug amount
    // is 4 + 1 = 5 and goes to MedDrug; the patient's OR amount is 8 + 3 = 11 and goes to PatOR.
    const std::array<double, 12> amounts{actualRoomBoard,  actualDrug,  actualOthers,  actualOR,
                                         insurerRoomBoard, insurerDrug, insurerOthers, insurerOR,
                                         patientRoomBoard, patientDrug, patientOthers, patientOR};
    // A grid cell read as infinity or NaN, or beyond what a money column holds, has no money value;
    // storing it would corrupt the row.
    for (double a : amounts)
        if (!std::isfinite(a) || std::fabs(a) >= kMaxMoney)
            throw db::Error("The computation of claim " + key + " has an amount that is not a money value.",
                            {});
    // The RUV is no money amount, so it is held only to being finite and is not compared with
    // kMaxMoney.
    if (!std::isfinite(ruv)) throw db::Error("The RUV of claim " + key + " is not a number.", {});
    // This has to come before Db() is called through the pointer on the next line.
    if (!claim_) throw db::Error("The computation belongs to no claim object.", {});
    db::Connection& c = claim_->Db();

    const std::string hosp = db::Quote(rt::Trim(hospitalNumber));
    const std::string user = db::Quote(rt::Trim(userID));
    const std::string rvs = db::Quote(rt::Trim(rvsCode));
    const std::string filing = rt::PlainNumber(filingCode);
    const std::string kind = rt::PlainNumber(patientKind);
    const std::string units = rt::PlainNumber(ruv);
    auto a = [&](int i) { return Amount(amounts[static_cast<std::size_t>(i)]); };

    // The look-up is made inside the transaction as well, so that the choice between update and
    // insert belongs to the same unit as the write.
    db::Transaction unit(c);
    const bool exists =
        !c.Open("Select IDNum from Medicare..tbMedActual where IDNum = " + db::Quote(key)).IsEOF();
    if (exists) {
        // The computation windows' own columns (case rates, flags, case type, ...) stay as they are.
        c.Execute("Update Medicare..tbMedActual set HospNum = " + hosp + ", ActualRoomBoard = " + a(0) +
                  ", ActualDrug = " + a(1) + ", ActualOthers = " + a(2) + ", ActualOR = " + a(3) +
                  ", MedRoomBoard = " + a(4) + ", MedDrug = " + a(5) + ", MedOthers = " + a(6) +
                  ", MedOR = " + a(7) + ", PatRoomBoard = " + a(8) + ", PatDrug = " + a(9) +
                  ", PatOthers = " + a(10) + ", PatOR = " + a(11) + ", UserID = " + user +
                  ", LateSubmission = " + filing + ", PatientKind = " + kind + ", RUV = " + units +
                  ", RVS = " + rvs + " where IDNum = " + db::Quote(key));
    } else {
        // Columns not named here take the table's default or Null; a later save reaches the row
        // through the update and leaves them alone.
        c.Execute(
            "Insert into Medicare..tbMedActual (IDNum, HospNum, ActualRoomBoard, ActualDrug, ActualOthers, "
            "ActualOR, MedRoomBoard, MedDrug, MedOthers, MedOR, PatRoomBoard, PatDrug, PatOthers, PatOR, "
            "UserID, LateSubmission, PatientKind, RUV, RVS) values (" +
            db::Quote(key) + ", " + hosp + ", " + a(0) + ", " + a(1) + ", " + a(2) + ", " + a(3) + ", " +
            a(4) + ", " + a(5) + ", " + a(6) + ", " + a(7) + ", " + a(8) + ", " + a(9) + ", " + a(10) + ", " +
            a(11) + ", " + user + ", " + filing + ", " + kind + ", " + units + ", " + rvs + ")");
    }
    unit.Commit();

    // Set only after the commit, so the caller is never told of a row that was not kept.
    if (result) *result = exists ? 2 : 1;
    if (holdSaved) {
        // The fields take each amount by way of Money, so they hold the figure the row holds and
        // not the raw input: 12.34567 is kept to four decimals in both places.
        auto held = [](double v) { return rt::Money::FromDouble(v).ToDouble(); };
        ActualRoomBoard = held(actualRoomBoard);
        ActualDrug = held(actualDrug);
        ActualOthers = held(actualOthers);
        ActualOR = held(actualOR);
        InsurerRoomBoard = held(insurerRoomBoard);
        InsurerDrug = held(insurerDrug);
        InsurerOthers = held(insurerOthers);
        InsurerOR = held(insurerOR);
        PatientRoomBoard = held(patientRoomBoard);
        PatientDrug = held(patientDrug);
        PatientOthers = held(patientOthers);
        PatientOR = held(patientOR);
        // Kept without the trip through Money, since the statement also wrote the RUV as a plain
        // number.
        RUV = ruv;
        RVSCode = rt::Trim(rvsCode);
    }
}

} // namespace suite
