// A claim purged, then its admission claimed again from the start through the clerk's windows: purged in
// "P&urging" ("MEDICARE REFUNDABLE"), computed in the computation window, entered in the entry window, paid
// more than it is worth in the payment window and the excess refunded in "Over Payment Entry". Every figure
// of the claims rule (what it is worth, what was paid, the balance, the over-payment, what was refunded and
// what is left to refund) is the one the same road gives on a twin admission that was never claimed: nothing
// of the purged claim (its payments, its refund voucher of 800.00) comes back on the claim made again.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "PaymentRoad.h"
#include "accounts/MoneyEntry.h"
#include "admin/frmPurging.h"
#include "compute/acr/frmMedComputationACR.h"
#include "entry/acr/frmEntryACR.h"
#include "platform/runtime/Convert.h"
#include "platform/runtime/Format.h"
#include "platform/runtime/Text.h"
#include "rates/frmLookUp.h"
#include "support/MainWindowRoads.h"
#include "support/ServerProgram.h"
#include "transmittal/frmTransmittalReport.h"

namespace {

using accounts::BoxAmount;
using accounts::frmPayment;
using accounts::frmPaymentList;
using accounts::frmPettyCash;

const char* const kPurged = "24000703"; // CATACUTAN's over-paid claim, 800.00 refunded on a voucher
const char* const kTwin = "24000799";   // the same confinement and bill, never claimed
const char* const kName = "CATACUTAN";

struct PurgeHospital {
    const char* name;
    const char* client;
};

void PrintTo(const PurgeHospital& h, std::ostream* os) {
    *os << h.name;
}

// What a road left: the figures the windows showed and the claims rule's figures of the claim.
struct RoadFigures {
    std::vector<std::string> computed; // the insurer's shares the computation window showed at Save
    std::vector<std::string> stored;   // what its save stored (MedRoomBoard, MedDrug, MedOthers, MedOR)
    rt::Money refundableShown;         // "Over Payment Entry" before the refund
    rt::Money refundableAfter;         // and after it
    claims::ClaimMoney money;
};

class PurgedClaimRoad : public testsupport::CasesOnBothBackends<accountstest::PaymentRoad, PurgeHospital> {
protected:
    PurgedClaimRoad() {
        user_ = "SUPER";
        password_ = "super";
    }
    void SetUp() override {
        client_ = Case().client;
        CasesOnBothBackends::SetUp();
        if (IsSkipped() || HasFatalFailure()) return;
        Seed(std::string("UPDATE patient_data.tbHospitalInfo SET ClientName = '") + Case().client + "'");
        auto& s = app::Shared();
        s.UserValidated = true;
        s.isAllowNewSearchingCaseRate = true;
        s.isAllowPatientAutomaticCompute = true;
        s.isAllowSlashing = false; // the computation takes the bill as billed
        // The twin: CATACUTAN's confinement and bill under an admission number of its own.
        for (const char* table : {"patient_data..tbPatient", "patient_data..tbPatientHistory", "billing..tbBillDailyBill"})
            CopyRows(table);
        // One receipt of the cashier's for each road, in both books the hospitals read.
        for (const char* receipt : {"OR-P1001", "OR-P1002"}) {
            Seed(std::string("INSERT INTO billing.tbCashORMaster (RefNum, RevenueID, IDNum, CheckAmount, Amount, "
                             "TransDate) VALUES ('") +
                 receipt + "', 'CP', 'PHIC', 100000, 100000, '2024-03-20 00:00:00')");
            Seed(std::string("INSERT INTO billing.tbCashLumpSum (RefNum, Amount) VALUES ('") + receipt + "', 100000)");
        }
        // Whatever is asked on the way (a save's question, a notice) is answered Yes or OK and kept.
        desk.answer = [this](const std::string& text) -> std::optional<int> {
            asked.push_back(text);
            return ui::vbYes;
        };
    }

    void CopyRows(const std::string& table) {
        auto rs = conn->Open("SELECT * FROM " + table + " WHERE IDNum = '" + kPurged + "'");
        for (; !rs.IsEOF(); rs.MoveNext()) {
            std::string columns, marks;
            std::vector<rt::Value> values;
            for (int i = 0; i < rs.FieldCount(); ++i) {
                columns += (i ? ", " : "") + rs.FieldName(i);
                marks += i ? ", ?" : "?";
                values.push_back(rt::UCase(rs.FieldName(i)) == "IDNUM" ? rt::Value(std::string(kTwin)) : rs.Fields(i));
            }
            conn->Execute("INSERT INTO " + table + " (" + columns + ") VALUES (" + marks + ")", values);
        }
    }

    // "P&urging", "MEDICARE REFUNDABLE" from the first day the demo holds: the claim tagged, then deleted.
    void Purge(const std::string& idNum) {
        desk.OnModal<admin::frmPurging>("frmPurging", [&](admin::frmPurging& w) {
            ASSERT_TRUE(w.DTstart.UserSetValue(rt::DateTime::FromParts(2007, 1, 1)));
            ASSERT_TRUE(w.cmbPurging.UserSelect(2));
            ASSERT_TRUE(w.cmdSearch.UserClick());
            int r = -1;
            for (int i = 1; i < w.gridPurging.Rows(); ++i)
                if (w.gridPurging.TextMatrix(i, 2) == idNum) r = i;
            ASSERT_GT(r, 0) << idNum << " is not listed as refundable";
            ASSERT_TRUE(w.gridPurging.UserClickCell(r, 2));
            ASSERT_TRUE(w.cmdTag.UserClick());
            ASSERT_TRUE(w.cmdDelete.UserClick());
            ASSERT_TRUE(w.cmdClose.UserClick());
        });
        ASSERT_TRUE(Main().mnuPurging.UserClick());
    }

    // "Automatic Computation" from the Discharge list: case rate J18.9 chosen in the picker, Save.
    void Compute(const std::string& idNum, RoadFigures& seen) {
        testsupport::SelectOnDischargeList(Main(), kName, idNum);
        if (HasFatalFailure()) return;
        bool opened = false;
        desk.OnModal<compute::frmMedComputationACR>("frmMedComputationACR", [&](compute::frmMedComputationACR& w) {
            opened = true;
            desk.OnModal<rates::frmLookUp>("frmLookUp", [](rates::frmLookUp& p) {
                int row = -1;
                for (int r = 1; r < p.flxPackage.Rows(); ++r)
                    if (rt::Trim(p.flxPackage.TextMatrix(r, 1)) == "J18.9") row = r;
                ASSERT_GT(row, 0) << "J18.9 is not listed";
                ASSERT_TRUE(p.flxPackage.UserClickCell(row, 1));
                ASSERT_TRUE(p.cmdOptions(1).UserClick());
            });
            ASSERT_TRUE(w.cmdLookPackage(0).UserClick());
            for (int r = 1; r <= 4; ++r)
                seen.computed.push_back(rt::Format(BoxAmount(w.geCompute.TextMatrix(r, 2)), "########0.00"));
            ASSERT_TRUE(w.cmdSave.Enabled()) << "the computed claim is there to save";
            ASSERT_TRUE(w.cmdSave.UserClick());
            EXPECT_FALSE(w.IsLoaded()) << "a completed save closes the window";
            if (w.IsLoaded()) w.UnloadWithoutAsking();
        });
        ASSERT_TRUE(Main().mnuAutomaticComputation.UserClick());
        ASSERT_TRUE(opened) << "the computation window was not opened";
        for (const char* column : {"MedRoomBoard", "MedDrug", "MedOthers", "MedOR"})
            seen.stored.push_back(rt::Format(rt::CCur(Scalar(std::string("SELECT isnull(") + column +
                                                             ", 0) FROM tbMedActual WHERE IDNum = '" + idNum + "'")),
                                             "########0.00"));
    }

    // "Medicare Data Entry" from the Computed list: Save.
    void Enter(const std::string& idNum) {
        testsupport::SelectOnComputedList(Main(), kName, idNum);
        if (HasFatalFailure()) return;
        bool opened = false;
        desk.OnModal<entry::frmEntryACR>("frmEntryACR", [&](entry::frmEntryACR& w) {
            opened = true;
            // The claim made again starts without the member's relationship: the clerk ticks "Self".
            ASSERT_TRUE(w.optRel(0).UserClick());
            asked.clear();
            ASSERT_TRUE(w.cmdSave.UserClick());
            EXPECT_FALSE(w.IsLoaded()) << "a completed save closes the window; asked:\n" << Said();
            if (w.IsLoaded()) {
                w.CloseWithoutAsking = true;
                w.Unload();
            }
        });
        ASSERT_TRUE(Main().mnuMedicareDataEntry.UserClick());
        ASSERT_TRUE(opened) << "the entry window was not opened";
    }

    // "&Transmittal Report": a case-rate transmittal of the claim's member type on 03/15/2024, the claim's
    // number typed, "&Generate".
    void Transmit(const std::string& idNum) {
        const int memberType = std::stoi("0" + Scalar("SELECT MemberType FROM tbMedPatient WHERE IDNum = '" + idNum + "'"));
        ASSERT_GT(memberType, 0) << "the entry stored the claim's member type";
        bool opened = false;
        desk.OnModal<transmittal::frmTransmittalReport>("frmTransmittalReport", [&](transmittal::frmTransmittalReport& t) {
            opened = true;
            ASSERT_TRUE(t.dpTransDate.UserSetValue(rt::DateTime::FromParts(2024, 3, 15)));
            ASSERT_TRUE(t.cmbType.UserSelect(memberType - 1));
            ASSERT_TRUE(t.optTransType(2).UserClick());
            t.txtAdmNum.SetFocus();
            t.Type(idNum + "\r");
            // The transmittal's report in the viewer, closed.
            print::frmView::SetProgramFolder(MEDICARE_SOURCE_DIR);
            desk.OnModal<print::frmView>("frmView", [&](print::frmView& v) { v.Unload(); });
            ASSERT_TRUE(t.cmdGenerate.UserClick());
            print::frmView::SetProgramFolder("");
            if (t.IsLoaded()) t.cmdClose.UserClick();
        });
        ASSERT_TRUE(Main().mnuTransmittalReport.UserClick());
        ASSERT_TRUE(opened) << "the transmittal window was not opened";
        ASSERT_NE(Scalar("SELECT isnull(TransmittalNum, '') FROM tbMedPatient WHERE IDNum = '" + idNum + "'"), "")
            << "the claim is on a transmittal; asked:\n" << Said();
    }

    // "&Payment Entry", "&New": 1,000.00 more than the claim is worth under `receipt`.
    void Pay(const std::string& idNum, const std::string& receipt) {
        const rt::Money amount = claims::Claimed(app::ReadClaimMoney(idNum)) + rt::CCur("1000");
        PaymentList(idNum, [&](frmPaymentList& list) {
            NewPayment(list, [&](frmPayment& p) {
                TypeInto(p, p.txtPayment, receipt, true);
                TypeInto(p, p.txtEntry, rt::Format(amount, "########0.00"));
                ASSERT_TRUE(p.cmdSave.UserClick());
                EXPECT_FALSE(p.IsLoaded());
            });
        });
    }

    // "Over Payment Entry": the claim searched, what it shows refundable refunded on a voucher.
    void Refund(const std::string& idNum, RoadFigures& seen) {
        OverPayment([&](frmPettyCash& p) {
            TypeInto(p, p.txtSearch, idNum, true);
            seen.refundableShown = BoxAmount(p.txtRefund.Text());
            TypeInto(p, p.txtRefund, rt::Format(seen.refundableShown, "########0.00"));
            TypeInto(p, p.txtPaymentFor, "REFUND OF THE EXCESS");
            ASSERT_TRUE(p.cmdSave.UserClick());
        });
        OverPayment([&](frmPettyCash& p) {
            TypeInto(p, p.txtSearch, idNum, true);
            seen.refundableAfter = BoxAmount(p.txtRefund.Text());
        });
    }

    // The road, the claims rule's invariants (shares within the claim, parts adding up, what is stored is what
    // the rule reads) checked after each window's save.
    RoadFigures Road(const std::string& idNum, const std::string& receipt) {
        RoadFigures seen;
        const auto sound = [&](const char* after) {
            const std::vector<std::string> faults = app::ClaimMoneyFaults(idNum);
            EXPECT_TRUE(faults.empty()) << idNum << " after " << after << ": " << (faults.empty() ? "" : faults.front());
        };
        Compute(idNum, seen);
        if (HasFatalFailure()) return seen;
        sound("the computation");
        Enter(idNum);
        if (HasFatalFailure()) return seen;
        sound("the entry");
        Transmit(idNum);
        if (HasFatalFailure()) return seen;
        Pay(idNum, receipt);
        if (HasFatalFailure()) return seen;
        sound("the payment");
        Refund(idNum, seen);
        sound("the refund");
        seen.money = app::ReadClaimMoney(idNum);
        return seen;
    }

    std::string Said() const {
        std::string said;
        for (const std::string& t : asked)
            said += t + "\n";
        return said;
    }

    std::vector<std::string> asked; // what the windows asked or told on the way
};

TEST_P(PurgedClaimRoad, TheClaimMadeAgainCountsAsOneNeverPurged) {
    ASSERT_EQ(Scalar(std::string("SELECT sum(RefundAmount) FROM tbMedPettyCash WHERE idnum = '") + kPurged + "'"),
              "800");
    Purge(kPurged);
    if (HasFatalFailure()) return;
    ASSERT_EQ(Scalar(std::string("SELECT count(*) FROM tbMedPatient WHERE IDNum = '") + kPurged + "'"), "0");

    const RoadFigures again = Road(kPurged, "OR-P1001");
    if (HasFatalFailure()) return;
    const RoadFigures never = Road(kTwin, "OR-P1002");
    if (HasFatalFailure()) return;

    // Saved = shown, and the two roads alike (amounts compared as the windows write them).
    const auto P = [](const rt::Money& m) { return rt::Format(m, "########0.00"); };
    EXPECT_EQ(again.stored, again.computed);
    EXPECT_EQ(never.stored, never.computed);
    EXPECT_EQ(again.computed, never.computed);
    const claims::ClaimMoney& a = again.money;
    const claims::ClaimMoney& n = never.money;
    EXPECT_GT(claims::Claimed(n), rt::Money()) << "the road made a claim worth something";
    EXPECT_EQ(P(claims::Claimed(a)), P(claims::Claimed(n)));
    EXPECT_EQ(P(claims::Paid(a)), P(claims::Paid(n)));
    EXPECT_EQ(P(claims::Paid(a)), P(claims::Claimed(a) + rt::CCur("1000"))) << "the one payment of the road";
    EXPECT_EQ(P(claims::Balance(a)), P(claims::Balance(n)));
    EXPECT_EQ(P(claims::OverPayment(a)), P(claims::OverPayment(n)));
    EXPECT_EQ(P(a.Refunded), P(n.Refunded));
    EXPECT_EQ(P(claims::Refundable(a)), P(claims::Refundable(n)));
    EXPECT_EQ(P(again.refundableShown), P(never.refundableShown));
    EXPECT_EQ(P(again.refundableShown), "1000.00") << "the excess, no voucher of the purged claim against it";
    EXPECT_EQ(P(a.Refunded), "1000.00");
    EXPECT_EQ(P(again.refundableAfter), "0.00");
    EXPECT_EQ(P(never.refundableAfter), "0.00");
    EXPECT_EQ(P(claims::Refundable(a)), "0.00");
    EXPECT_TRUE(app::ClaimMoneyFaults(kPurged).empty());
    EXPECT_EQ(Scalar(std::string("SELECT count(*) FROM tbMedPayment WHERE IdNum = '") + kPurged + "'"), "1");
    EXPECT_EQ(Scalar(std::string("SELECT coalesce(RefundAmount, 0) FROM tbMedPayment WHERE IdNum = '") + kPurged + "'"),
              Scalar(std::string("SELECT coalesce(RefundAmount, 0) FROM tbMedPayment WHERE IdNum = '") + kTwin + "'"));
    SCOPED_TRACE(Said());
    EXPECT_TRUE(desk.Done()) << desk.Pending();
}

INSTANTIATE_TEST_SUITE_P(Hospitals, PurgedClaimRoad,
                         ::testing::Combine(dbtest::Backends(),
                                            ::testing::Values(PurgeHospital{"Demo", "DEMO"}, PurgeHospital{"PWB", "PWB"},
                                                              PurgeHospital{"TOLVA", "TOLVA"})),
                         testsupport::RowOnBackendName<PurgeHospital>([](const PurgeHospital& h) {
                             return std::string(h.name);
                         }));

} // namespace
