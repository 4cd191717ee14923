// Billing changes a claim's bill after its charges were tagged in the item tagging window (a line cut,
// raised or taken away, a late line): the clerk who opens the computation without ticking the refresh box,
// or the pharmacy that opens its tagging, is told; the tagging window lists no line above its bill. An
// unchanged bill says nothing.
#include <gtest/gtest.h>

#include <string>

#include "app/Shared.h"
#include "compute/MainWindowRoad.h"
#include "compute/acr/frmMedComputationACR.h"
#include "compute/common/Opening.h"
#include "compute/tagging/frmSlashingInfo.h"
#include "compute/tagging/frmSlashingNew.h"
#include "compute/tagging/TaggingGrid.h"
#include "platform/runtime/Convert.h"

namespace computetest::billchangedsincetagging {
namespace {

using compute::frmMedComputationACR;
using compute::tagging::frmSlashingInfo;
using compute::tagging::frmSlashingNew;

// VILLAROMAN's 24000160, its charges tagged by CLERK on 7 April 2024 as billed then: drugs 6,350.50 (14 at
// the pharmacy), laboratory 1,250.00 and X-ray 650.00, room and board 4,800.00; nothing tagged not
// compensable.
constexpr const char* kTaggedAsBilled =
    "INSERT INTO Medic_DumpCompensable (IDNum, UserID, Code, RevenueID, RefNum, LocationID, Position, Amount, "
    "Quantity, isCompensable, QtyAllowed, AmountAllowed, SlashedDate) VALUES "
    "('24000160', 'CLERK', 'MED0160', 'PH', 'PH-1401', '20', '2', 6350.50, 14, 0, 14, 6350.50, '2024-04-07 08:00:00'),"
    "('24000160', 'CLERK', 'LB001', 'LB', 'LB-0601', '30', '3', 1250, 2, 0, 2, 1250, '2024-04-07 08:00:00'),"
    "('24000160', 'CLERK', 'XR001', 'XR', 'XR-0350', '40', '3', 650, 1, 0, 1, 650, '2024-04-07 08:00:00'),"
    "('24000160', 'CLERK', '214-A', 'RA', 'RA-0160', '10', '1', 4800, 4, 0, 4, 4800, '2024-04-07 08:00:00');";

struct BillChange {
    const char* name;
    const char* billing; // what billing did, over the demo database ("" nothing)
    bool told;
};

class BillChangedSinceTagging : public MainWindowRoad, public ::testing::WithParamInterface<BillChange> {
protected:
    void SetUp() override {
        MainWindowRoad::SetUp();
        if (HasFatalFailure()) return;
        TaggingHospital("2");
        Seed(kTaggedAsBilled);
        Seed(GetParam().billing);
    }
};

TEST_P(BillChangedSinceTagging, TheComputationTellsAtOpening) {
    const BillChange& c = GetParam();
    Find(kDischarge, "VILLAROMAN");
    ASSERT_TRUE(Listed(kDischarge, 3, "24000160"));
    if (c.told) desk.ExpectMsgBox(compute::common::BillChangedSinceTaggingMessage(), ui::vbOK, "Notice");
    Compute<frmMedComputationACR>("frmMedComputationACR", [&](frmMedComputationACR& w) {
        EXPECT_TRUE(desk.Done()) << desk.Pending();
        w.UnloadWithoutAsking();
    });
    EXPECT_TRUE(desk.Done()) << desk.Pending();
}

INSTANTIATE_TEST_SUITE_P(
    Billing, BillChangedSinceTagging,
    ::testing::Values(
        BillChange{"Unchanged", "", false},
        // 14 of the drug cut to 7: 3,000.00 billed now.
        BillChange{"LineCut",
                   "UPDATE billing.tbBillDailyBill SET Quantity = 7, Amount = 3000 WHERE IDNum = '24000160' AND "
                   "ItemID = 'MED0160'", true},
        // The laboratory raised to 2,250.00: the tagging still holds 1,250.00.
        BillChange{"LineRaised",
                   "UPDATE billing.tbBillDailyBill SET Quantity = 3, Amount = 2250 WHERE IDNum = '24000160' AND "
                   "ItemID = 'LB001'", true},
        // The X-ray taken off the bill.
        BillChange{"LineTakenAway", "DELETE FROM billing.tbBillDailyBill WHERE IDNum = '24000160' AND ItemID = 'XR001'", true},
        // A laboratory exam posted on 8 April, after the tagging: not tagged yet.
        BillChange{"LateLine",
                   "INSERT INTO billing.tbBillDailyBill (IDNum, RevenueID, ItemID, Amount, Quantity, RefNum, "
                   "TransDate, LocationID, UserID) VALUES ('24000160', 'LB', 'LB001', 900, 1, 'LB-0777', "
                   "'2024-04-08 09:00:00.000', '30', 'CLERK')", true}),
    [](const auto& info) { return std::string(info.param.name); });

// The pharmacy's road has no computation window to tell it: its tagging window tells at opening, and lists
// the cut drug at what billing bills for it now.
class PharmacyAfterTheBillChanged : public MainWindowRoad {
protected:
    PharmacyAfterTheBillChanged() { client_ = "QTRV"; }
};

TEST_F(PharmacyAfterTheBillChanged, TheTaggingWindowTellsAndListsNothingAboveTheBill) {
    TaggingHospital("2");
    Seed(kTaggedAsBilled);
    Seed("UPDATE billing.tbBillDailyBill SET Quantity = 7, Amount = 3000 WHERE IDNum = '24000160' AND ItemID = "
         "'MED0160'");
    Find(kDischarge, "VILLAROMAN");
    ASSERT_TRUE(Listed(kDischarge, 3, "24000160"));
    desk.OnModal<frmSlashingInfo>("frmSlashingInfo", [this](frmSlashingInfo& info) {
        desk.ExpectMsgBox(compute::common::BillChangedSinceTaggingMessage(), ui::vbOK, "Notice");
        desk.OnModal<frmSlashingNew>("frmSlashingNew", [this](frmSlashingNew& t) {
            EXPECT_TRUE(desk.Done()) << desk.Pending();
            ui::ListGrid& g = t.grdCompensable;
            int drug = 0;
            for (int r = 1; r < g.Rows(); ++r)
                if (rt::Trim(g.TextMatrix(r, 1)) == "MED0160") drug = r;
            ASSERT_GT(drug, 0);
            EXPECT_EQ(compute::tagging::ReadLine(g, drug).amount, rt::Money::FromDouble(3000));
            // The whole list: the bill's 3,000 + 1,250 + 650 + 4,800.
            EXPECT_EQ(t.lblTotal1.Caption(), "9,700.00");
            EXPECT_EQ(t.lblTOTAL.Caption(), "0.00");
            ASSERT_TRUE(t.cmdExit.UserClick());
        });
        ASSERT_TRUE(info.cmdSlashing.UserClick());
        ASSERT_TRUE(info.cmdExit.UserClick());
    });
    ASSERT_TRUE(Main().mnuSlashing.UserClick());
    EXPECT_TRUE(desk.Done()) << desk.Pending();
}

} // namespace
} // namespace computetest::billchangedsincetagging
