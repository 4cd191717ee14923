// A package allocated by hand at the hospital that allocates so (YQB): each category takes what the clerk
// allocated to its lines, and the save keeps the clerk's allocation as the claim's statement of account, so
// that "Part 3 and 4" reports what the clerk allocated, item by item.
//
// 13000992, a New-rules admission of 2013 without room and board: drugs 1,000 (PH1), others 1,000 (LB1),
// computed before by the clerk with nothing shared. The clerk chooses 503 MALARIA PACKAGE (no tagging of its
// charges) and allocates 300 to PH1 and 200 to LB1: the grid shows drugs 300.00 and others 200.00 (not the
// 500 spread by the bills, 250 / 250), the save stores 300 / 200 and the statement PH1 300, LB1 200 as
// allocated (not rebuilt first-come from the totals).
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "app/Shared.h"
#include "compute/NewRulesSavedFixture.h"
#include "compute/common/ComputeGrid.h"
#include "platform/runtime/Text.h"
#include "print/frmView.h"
#include "rates/frmManualComputation.h"

namespace computetest {

namespace manual_allocation_kept {

using compute::common::kMedicare;

class ManualAllocationKeptTest : public NewRulesSavedFixture {
protected:
    void SetUp() override {
        NewRulesSavedFixture::SetUp();
        auto& s = app::Shared();
        s.ClientName = "YQB";
        s.isAllowSlashing = true;
        s.SlashingForm = "1";
        NewAdmission a{"13000992"};
        a.room = 0;
        a.drugs = 1000;
        a.others = 1000;
        Admit(a);
        // Computed before by the clerk under "O", nothing shared yet: the clerk's own claim opens to change.
        SaveComputation("13000992", "O", {0, 0, 0, 0}, {0, 1000, 1000, 0});
        print::frmView::SetProgramFolder(
            std::filesystem::path(__FILE__).parent_path().parent_path().parent_path().string());
    }
    void TearDown() override {
        print::frmView::SetProgramFolder("");
        NewRulesSavedFixture::TearDown();
    }

    // The statement of account: "revenue/item:amount".
    std::vector<std::string> Statement() {
        return Rows(
            "SELECT RevenueID || '/' || ifnull(ItemID, '') || ':' || (PHICAmount + 0) FROM main.tbMedSOA "
            "WHERE IDNum = '13000992' ORDER BY RevenueID, ItemID");
    }
    std::vector<std::string> Shares(frmMedComputationNew& w) {
        return {w.geCompute.TextMatrix(2, kMedicare), w.geCompute.TextMatrix(3, kMedicare),
                w.geCompute.TextMatrix(4, kMedicare)};
    }

    // The clerk chooses 503 and allocates in the allocation window (PH1 300 and LB1 200 unless told
    // otherwise: the statement rows the window stores).
    frmMedComputationNew&
    OpenAndAllocate(const std::string& allocation =
                        "('PH', '13000992', 'PH1', 300, 'CLERK'), ('LB', '13000992', 'LB1', 200, "
                        "'CLERK')") {
        frmMedComputationNew& w = OpenOn("13000992");
        int malaria = -1;
        for (std::size_t i = 0; i < w.Packages.size(); ++i)
            if (rt::Trim(w.Packages[i].id) == "503") malaria = static_cast<int>(i);
        EXPECT_GE(malaria, 0);
        EXPECT_TRUE(w.cmbPackage(0).UserSelect(malaria));
        ExpectSound("the package chosen");
        EXPECT_FALSE(w.cmdSave.Enabled()) << "the package waits for its allocation";
        desk.ExpectMsgBox("The type of package has been changed. Do you want to delete previous allocations?",
                          ui::vbYes);
        desk.OnModal<rates::frmManualComputation>(
            "frmManualComputation", [&](rates::frmManualComputation& m) {
                Seed("INSERT INTO tbMedSOA (RevenueID, IDNum, ItemID, PHICAmount, UserID) VALUES " +
                     allocation);
                m.Unload();
            });
        EXPECT_TRUE(w.cmdManual.UserClick());
        EXPECT_TRUE(desk.Done()) << desk.Pending();
        ExpectSound("the allocation");
        return w;
    }
};

TEST_F(ManualAllocationKeptTest, EachCategoryTakesWhatItsLinesWereAllocated) {
    frmMedComputationNew& w = OpenAndAllocate();
    EXPECT_EQ(Shares(w), (std::vector<std::string>{"300.00", "200.00", "0.00"}));
    EXPECT_EQ(w.Model.Insurer(compute::common::kDrugs), rt::CCur("300"));
    EXPECT_EQ(w.Model.Insurer(compute::common::kOthers), rt::CCur("200"));
    EXPECT_TRUE(w.Model.Violations().empty());
    EXPECT_TRUE(w.cmdSave.Enabled());
    w.SaveCompleted = true;
}

// Saved, then "Part 3 and 4" (which saves again before it prints): the computation stores what the grid
// shows and the statement is the clerk's allocation each time; opened again, the window shows it.
TEST_F(ManualAllocationKeptTest, TheSaveKeepsTheAllocationAsTheStatement) {
    frmMedComputationNew& w = OpenAndAllocate();
    const std::vector<std::string> allocated{"LB/LB1:200", "PH/PH1:300"};
    ASSERT_EQ(Statement(), allocated);
    ASSERT_TRUE(w.cmdSave.UserClick());
    EXPECT_TRUE(desk.Done()) << desk.Pending();
    EXPECT_EQ(StoredShares("13000992"),
              (std::vector<std::string>{"0", "300", "200", "0", "0", "700", "800", "0"}));
    EXPECT_EQ(Statement(), allocated) << "the save rebuilt the statement";

    int report = -1;
    std::vector<std::string> printed;
    desk.OnModal<print::frmView>("frmView", [&](print::frmView& v) {
        report = v.WhatReport;
        printed = Statement();
        v.Unload();
    });
    w.cmdPrint34_Click();
    EXPECT_TRUE(desk.Done()) << desk.Pending();
    EXPECT_EQ(report, 2);
    EXPECT_EQ(printed, allocated) << "Part 3 and 4 reports the clerk's allocation";
    EXPECT_EQ(StoredShares("13000992"),
              (std::vector<std::string>{"0", "300", "200", "0", "0", "700", "800", "0"}));
    w.SaveCompleted = true;
    w.Unload();

    frmMedComputationNew& again = OpenOn("13000992");
    EXPECT_EQ(Shares(again), (std::vector<std::string>{"300.00", "200.00", "0.00"}));
    ExpectSound("opened again");
    // "Part 3 and 4" saves it again as it stands: the statement stored with it stays the clerk's allocation.
    ASSERT_TRUE(again.cmdPrint34.Enabled());
    desk.OnModal<print::frmView>("frmView", [&](print::frmView& v) { v.Unload(); });
    ASSERT_TRUE(again.cmdPrint34.UserClick());
    EXPECT_TRUE(desk.Done()) << desk.Pending();
    EXPECT_EQ(StoredShares("13000992"), (std::vector<std::string>{"0", "300", "200", "0", "0", "700", "800", "0"}));
    EXPECT_EQ(Statement(), allocated) << "the save again rebuilt the statement";
    again.SaveCompleted = true;
}

// A second drug line (PH2, 500) and the drugs' 300 allocated to it rather than to the first line: opened
// again and saved again (Save and "Part 3 and 4"), the statement stays the clerk's, item by item (rebuilt
// from the category totals the 300 would go to PH1, first come), and the grid shows what was stored.
TEST_F(ManualAllocationKeptTest, OpenedAgainTheSaveKeepsAnAllocationThatIsNotFirstCome) {
    Seed("INSERT INTO billing.tbBillDailyBill (IDNum, RevenueID, ItemID, Amount) VALUES "
         "('13000992', 'PH', 'PH2', 500)");
    frmMedComputationNew& w =
        OpenAndAllocate("('PH', '13000992', 'PH2', 300, 'CLERK'), ('LB', '13000992', 'LB1', 200, 'CLERK')");
    const std::vector<std::string> allocated{"LB/LB1:200", "PH/PH2:300"};
    ASSERT_TRUE(w.cmdSave.UserClick());
    EXPECT_TRUE(desk.Done()) << desk.Pending();
    ASSERT_EQ(Statement(), allocated);
    const std::vector<std::string> stored = StoredShares("13000992");
    EXPECT_EQ(stored, (std::vector<std::string>{"0", "300", "200", "0", "0", "1200", "800", "0"}));
    w.SaveCompleted = true;
    w.Unload();

    frmMedComputationNew& again = OpenOn("13000992");
    ExpectSound("opened again");
    EXPECT_EQ(Shares(again), (std::vector<std::string>{"300.00", "200.00", "0.00"}));
    EXPECT_TRUE(again.Model.ManualAllocation().has_value()) << "the stored allocation is known";
    // "Part 3 and 4" saves it again as it stands before it prints.
    ASSERT_TRUE(again.cmdPrint34.Enabled());
    desk.OnModal<print::frmView>("frmView", [&](print::frmView& v) { v.Unload(); });
    ASSERT_TRUE(again.cmdPrint34.UserClick());
    EXPECT_TRUE(desk.Done()) << desk.Pending();
    EXPECT_EQ(StoredShares("13000992"), stored);
    EXPECT_EQ(Statement(), allocated) << "the save rebuilt the statement from the totals";
    again.SaveCompleted = true;
}

} // namespace manual_allocation_kept

} // namespace computetest
