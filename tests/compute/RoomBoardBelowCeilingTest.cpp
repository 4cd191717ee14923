// Room and board tagged below its ceiling in the in-patient windows of the older schedule and of the New
// rules, from the main window's "Automatic Computation" at a hospital that tags in its first tagging window:
// the insurer's share is lowered to what was tagged, the bill stands and the patient pays the rest of it, on
// the screen and in what the save stores. (The all-case-rate window replaces the bill by the tagged amount:
// its own rule, kept by its grid's cases.)
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/Shared.h"
#include "compute/ComputeShared.h"
#include "compute/MainWindowRoad.h"
#include "compute/common/ComputeGrid.h"
#include "compute/newrules/frmMedComputationNew.h"
#include "compute/older/frmMedComputation.h"
#include "compute/tagging/frmSlashing.h"
#include "platform/runtime/Convert.h"
#include "platform/runtime/DateTime.h"
#include "platform/runtime/Format.h"
#include "platform/runtime/Text.h"

namespace computetest {
namespace room_board_below_ceiling_test {

namespace common = compute::common;
using compute::frmMedComputation;
using compute::frmMedComputationNew;
using compute::tagging::frmSlashing;
using Texts = std::vector<std::string>;

class RoomBoardBelowCeilingTest : public MainWindowRoad {
protected:
    void SetUp() override {
        MainWindowRoad::SetUp();
        TaggingHospital("1");
    }

    // The claim's room and board billed at 2,500.00.
    void RoomBill(const std::string& idNum) {
        Seed("UPDATE tbBillDailyBill SET Amount = 2500 WHERE IDNum = '" + idNum + "' AND RevenueID = 'RA'");
    }

    // "Slashing": every line compensable, room and board's at 1,200.00 of its 2,500.00.
    template <class W> void Tag(W& w, const std::string& idNum) {
        desk.OnModal<frmSlashing>("frmSlashing", [&](frmSlashing& t) {
            EXPECT_TRUE(t.cmdActivate.UserClick());
            Seed("UPDATE Medic_DumpCompensable SET AmountAllowed = 1200 WHERE IDNum = '" + idNum +
                 "' AND RevenueID = 'RA'");
            EXPECT_TRUE(t.cmdExit.UserClick());
        });
        ASSERT_TRUE(w.cmdSlashing.UserClick());
        EXPECT_TRUE(desk.Done()) << desk.Pending();
    }

    // Room and board's "Actual HB", "Medicare", "Patient" and "Actual", as the save writes amounts.
    template <class W> static Texts RoomRow(W& w) {
        Texts v;
        for (int c : {common::kActualHB, common::kMedicare, common::kPatient, common::kActual})
            v.push_back(rt::PlainNumber(common::GridAmount(w.geCompute, 1, c)));
        return v;
    }
    template <class W> static void ExpectSound(W& w, const char* after) {
        EXPECT_EQ(common::GridViolations(w), Texts{}) << after;
        EXPECT_EQ(w.Model.Violations(), Texts{}) << after;
    }

    // Room and board as stored: the bill, the insurer's share, the patient's.
    Texts StoredRoom(const std::string& idNum) {
        const auto row = ComputationRow(*conn, idNum, {"ActualRoomBoard", "MedRoomBoard", "PatRoomBoard"});
        if (row.empty()) return {};
        return {rt::PlainNumber(rt::Val(row.at("ActualRoomBoard"))), rt::PlainNumber(rt::Val(row.at("MedRoomBoard"))),
                rt::PlainNumber(rt::Val(row.at("PatRoomBoard")))};
    }
};

// 08000303 ENRIQUEZ, "C", SSS, four days: room and board's ceiling 4 x 500 = 2,000. Billed 2,500.00, tagged
// 1,200.00: the insurer 1,200.00, the patient 1,300.00, the bill stays
// 2,500.00 on the screen and in the computation row.
TEST_F(RoomBoardBelowCeilingTest, OlderScheduleLowersOnlyTheInsurersShare) {
    RoomBill("08000303");
    Find(kDischarge, "000903");
    ASSERT_TRUE(Listed(kDischarge, 3, "08000303"));
    Compute<frmMedComputation>("frmMedComputation", [&](frmMedComputation& w) {
        ASSERT_EQ(w.IdNum(), "08000303");
        ASSERT_EQ(w.GetCase(), "C");
        ExpectSound(w, "opening");
        Tag(w, "08000303");
        ExpectSound(w, "tagged");
        EXPECT_EQ(RoomRow(w), (Texts{"2500", "1200", "1300", "1200"}));
        ASSERT_TRUE(w.cmdSave.Enabled());
        ASSERT_TRUE(w.cmdSave.UserClick());
        EXPECT_FALSE(w.IsLoaded()) << "a completed save closes the window";
    });
    EXPECT_TRUE(desk.Done()) << desk.Pending();
    EXPECT_EQ(StoredRoom("08000303"), (Texts{"2500", "1200", "1300"}));
}

// 13000501 ALCANTARA, "O", member type 1, 2013, four days: room and board's ceiling 4 x 800 = 3,200. Billed
// 2,500.00, tagged 1,200.00: the insurer 1,200.00, the patient 1,300.00, the bill 2,500.00; the case type
// chosen again computes the same.
TEST_F(RoomBoardBelowCeilingTest, NewRulesLowerOnlyTheInsurersShare) {
    app::Shared().ServerDate = rt::DateTime::FromParts(2014, 2, 3, 9, 0, 0);
    app::Shared().BenefitsImplementationDate = rt::DateTime::FromParts(2011, 9, 1);
    RoomBill("13000501");
    Find(kDischarge, "ALCANTARA");
    ASSERT_TRUE(Listed(kDischarge, 3, "13000501"));
    Compute<frmMedComputationNew>("frmMedComputationNew", [&](frmMedComputationNew& w) {
        ASSERT_EQ(w.IdNum(), "13000501");
        ASSERT_EQ(w.GetCase(), "O");
        ExpectSound(w, "opening");
        Tag(w, "13000501");
        ExpectSound(w, "tagged");
        EXPECT_EQ(RoomRow(w), (Texts{"2500", "1200", "1300", "1200"}));
        ASSERT_TRUE(w.optIntensive.UserClick());
        ASSERT_TRUE(w.optOrdinary.UserClick());
        EXPECT_TRUE(desk.Done()) << desk.Pending();
        ExpectSound(w, "the case type chosen again");
        EXPECT_EQ(RoomRow(w), (Texts{"2500", "1200", "1300", "1200"}));
        ASSERT_TRUE(w.cmdSave.Enabled());
        ASSERT_TRUE(w.cmdSave.UserClick());
        EXPECT_FALSE(w.IsLoaded()) << "a completed save closes the window";
    });
    EXPECT_TRUE(desk.Done()) << desk.Pending();
    EXPECT_EQ(StoredRoom("13000501"), (Texts{"2500", "1200", "1300"}));
}

} // namespace room_board_below_ceiling_test
} // namespace computetest
