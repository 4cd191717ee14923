// What the item tagging window hands back to the computation window that opened it: the insurer's amount
// of the tagged line's category after each tag, the totals on Close, the viewing mode; the pharmacy hands
// back nothing. First through a recording opener, then through the in-patient computation window.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/Queries.h"
#include "app/Shared.h"
#include "compute/ComputeFixture.h"
#include "compute/tagging/SlashingNewFixture.h"
#include "compute/tagging/frmOverMedication.h"
#include "platform/runtime/Money.h"

namespace taggingtest {
namespace {

using compute::tagging::frmSlashingNew;
using Strings = std::vector<std::string>;

rt::Money M(double v) {
    return rt::Money::FromDouble(v);
}

class SlashingNewWriteBackTest : public SlashingNewFixture {};

// Each tag posts the sum the insurer pays for the line's category: drugs PH001 1,500.00 + PH002 250.00;
// others LB001 800.00. A tagged line pays nothing.
TEST_F(SlashingNewWriteBackTest, EachTagPostsItsCategory) {
    frmSlashingNew& w = Open();
    w.cmdActivate.Click();
    Toggle("PH002");
    Toggle("LB001");
    Toggle("PH002");
    using Posting = std::pair<std::string, rt::Money>;
    EXPECT_EQ(caller.posted, (std::vector<Posting>{{"2", M(1500)}, {"3", M(0)}, {"2", M(1750)}}));
    w.cmdExit.Click();
    EXPECT_EQ(caller.calls, (Strings{"Post 2", "Post 3", "Post 2", "TaggingEnded"}));
    EXPECT_FALSE(w.Visible());
}

// Over-medication: the editor allowed 1 of the 10 tablets of PH001 (150.00); the next posting of drugs
// counts the allowance, not the bill.
TEST_F(SlashingNewWriteBackTest, PostingCountsTheOverMedicationAllowance) {
    frmSlashingNew& w = Open();
    w.cmdActivate.Click();
    desk.OnModal("frmOverMedication", [&](ui::Form& f) {
        auto& editor = dynamic_cast<compute::tagging::frmOverMedication&>(f);
        EXPECT_EQ(editor.Department, "BILLING");
        EXPECT_EQ(editor.IdNum, kAdmission);
        EXPECT_FALSE(editor.ViewOnly);
        // What the editor stores for the line.
        Seed("UPDATE Medic_DumpCompensable SET QtyAllowed = 1, AmountAllowed = 150 WHERE Code = 'PH001'");
        f.Unload();
    });
    w.cmdUpdate.Click();
    EXPECT_TRUE(desk.Done()) << desk.Pending();
    Toggle("PH002");
    Toggle("PH002");
    using Posting = std::pair<std::string, rt::Money>;
    EXPECT_EQ(caller.posted, (std::vector<Posting>{{"2", M(150)}, {"2", M(400)}}));
    // The totals follow the allowance too: the 1,350.00 of PH001 not allowed is not compensable.
    EXPECT_EQ(w.lblTotal1.Caption(), "6,200.00");
    EXPECT_EQ(w.lblTOTAL.Caption(), "1,350.00");
}

TEST_F(SlashingNewWriteBackTest, ViewingEndsWithTheOpenersSaveOff) {
    Seed("INSERT INTO tbMedActual (IDNum, UserID) VALUES ('24990901', 'SUPER')");
    desk.ExpectMsgBox("Items already been post by " + app::GetUserName("SUPER") + ". Do you want to view?",
                      ui::vbYes);
    frmSlashingNew& w = Open();
    w.cmdExit.Click();
    EXPECT_EQ(caller.calls, Strings{"ViewedOnly"});
}

// The pharmacy's tagging posts nothing and ends nothing, whoever is named as opener.
TEST_F(SlashingNewWriteBackTest, PharmacyWritesNothingBack) {
    frmSlashingNew& w = Open("PHARMA");
    w.Caller = &caller;
    w.cmdActivate.Click();
    Toggle("PH001");
    EXPECT_EQ(w.grdCompensable.TextMatrix(RowOf("PH001"), 7), "1");
    w.cmdExit.Click();
    EXPECT_TRUE(caller.calls.empty());
}

// Without an opener (the pharmacy's road) a billing tagging still tags; nothing is handed back.
TEST_F(SlashingNewWriteBackTest, NoOpenerNoWriteBack) {
    frmSlashingNew& w = Open();
    w.Caller = nullptr;
    w.cmdActivate.Click();
    Toggle("PH002");
    w.cmdExit.Click();
    EXPECT_TRUE(caller.calls.empty());
    EXPECT_EQ(Scalar("SELECT isCompensable FROM Medic_DumpCompensable WHERE Code = 'PH002'"), "1");
}

// ---- Through the in-patient computation window ----------------------------------------------------------

// The computation window's test patient (see ComputeGridTest.cpp): room and board 3000, drugs PH001 4000,
// laboratory LB001 2500, O.R. 5000, member type 1, case "O" (drugs ceiling 2000, others 1500).
class SlashingNewFromComputationTest : public computetest::ComputeFixture {
protected:
    void SetUp() override {
        ComputeFixture::SetUp();
        if (HasFatalFailure()) return;
        Seed(
            "INSERT INTO tbMaster (HospNum, LastName, FirstName, MiddleName, BirthDate, Sex) VALUES "
            "('099101', 'SANTOS', 'JUAN', 'DELA', '1980-02-01 00:00:00.000', 'M');"
            "INSERT INTO tbPatient (IDNum, HospNum, AdmDate, DcrDate, AccountNum, RoomID) VALUES "
            "('24990101', '099101', '2024-03-01 08:00:00.000', '2024-03-04 10:00:00.000', '099101', '301-A');"
            "INSERT INTO billing.tbBillDailyBill (IDNum, RevenueID, ItemID, Amount, Quantity, RefNum, "
            "LocationID) "
            "VALUES ('24990101', 'RA', 'RM301', 3000, 3, 'R1', '10'), ('24990101', 'PH', 'PH001', 4000, 1, "
            "'R2', "
            "'10'), ('24990101', 'LB', 'LB001', 2500, 1, 'R3', '10'), ('24990101', 'OR', 'OR1', 5000, 1, "
            "'R4', "
            "'10');");
        Seed("DELETE FROM tbMedNewRates;"
             "INSERT INTO tbMedNewRates (Type, Category, AppliedDate, RoomAndBoard, Drugs, Others) VALUES "
             "('1', 'O', '2024-01-01 00:00:00.000', 500, 2000, 1500);");
        auto& s = app::Shared();
        s.isAllowSlashing = true;
        s.SlashingForm = "2";
    }
};

// Tagging the laboratory line leaves "Actual" without it; Close writes the total row from the category
// rows and unticks the refresh box.
TEST_F(SlashingNewFromComputationTest, TaggingChangesTheComputedAmounts) {
    auto& win = OpenOn("24990101");
    win.chkRecompute.Value(1);
    desk.OnModal("frmSlashingNew", [&](ui::Form& f) {
        auto& tagging = dynamic_cast<frmSlashingNew&>(f);
        EXPECT_NE(tagging.Caller, nullptr);
        tagging.cmdActivate.Click();
        auto& g = tagging.grdCompensable;
        int row = 0;
        for (int r = 1; r < g.Rows(); ++r)
            if (g.TextMatrix(r, 1) == "LB001") row = r;
        ASSERT_GT(row, 0);
        g.UserDblClickCell(row, 2);
        EXPECT_EQ(tagging.lblTOTAL.Caption(), "2,500.00");
        EXPECT_EQ(tagging.lblTotal1.Caption(), "12,000.00");
        tagging.cmdExit.Click();
    });
    win.cmdSlashing.Click();
    EXPECT_TRUE(desk.Done()) << desk.Pending();
    EXPECT_EQ(win.chkRecompute.Value(), 0);
    EXPECT_EQ(ComputeColumn(4)[0], "3,000.00");
    EXPECT_EQ(ComputeColumn(4)[1], "4,000.00");
    EXPECT_EQ(ComputeColumn(4)[2], ""); // the laboratory line is not compensable
    EXPECT_EQ(ComputeColumn(4)[3], "5,000.00");
}

// Viewing another user's posting and closing: the computation stays as it was, and nothing of it may be
// saved, distributed or printed.
TEST_F(SlashingNewFromComputationTest, ViewingAnotherUsersPostingLeavesTheComputation) {
    Seed("INSERT INTO tbMedActual (IDNum, UserID) VALUES ('24990101', 'SUPER')");
    auto& win = OpenOn("24990101");
    const std::vector<std::string> actual = ComputeColumn(4), insurer = ComputeColumn(2);
    desk.ExpectMsgBox("Items already been post by " + app::GetUserName("SUPER") + ". Do you want to view?",
                      ui::vbYes);
    desk.OnModal("frmSlashingNew", [&](ui::Form& f) {
        auto& tagging = dynamic_cast<frmSlashingNew&>(f);
        EXPECT_TRUE(tagging.ViewingOnly);
        tagging.cmdExit.Click();
    });
    win.cmdSlashing.Click();
    EXPECT_TRUE(desk.Done()) << desk.Pending();
    EXPECT_EQ(ComputeColumn(4), actual);
    EXPECT_EQ(ComputeColumn(2), insurer);
    EXPECT_FALSE(win.cmdSave.Enabled());
    EXPECT_FALSE(win.cmdDistribute.Enabled());
    EXPECT_FALSE(win.cmdPrint34.Enabled());
}

} // namespace
} // namespace taggingtest
