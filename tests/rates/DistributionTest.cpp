// Distribution of the insurer's category amounts over a claim's compensable items: the distribution
// window (loading, editing an item, the save and its refusal, a save the server refuses), and the
// statement of account the save has the server rebuild.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "app/AppFixture.h"
#include "platform/runtime/Convert.h"
#include "print/frmView.h"
#include "rates/frmPHICAmountNew.h"
#include "support/ProcSpy.h"
#include "support/WindowFixture.h"

namespace {

// ---- The window and the statement of account ----------------------------------------------------------

// Admission 24009901 (SANTIAGO, ROSA LIM): drugs D1 500, D2 300, D3 250, D4 80 (revenue PH), laboratory
// L1 1,200 (LB), X-ray X1 800 (XR), operating room O1 5,000 (OR), each a compensable item of its category.
// The computation gave the insurer room and board 600, drugs 900, others 1,500, OR 4,000.
class DistributionWindow : public testsupport::WindowFixture<rates::frmPHICAmountNew> {
protected:
    void SetUp() override {
        WindowFixture::SetUp();
        Seed("INSERT INTO patient_data.tbMaster (HospNum, LastName, FirstName, MiddleName) VALUES "
             "('009901', 'SANTIAGO', 'ROSA', 'LIM');"
             "INSERT INTO patient_data.tbPatient (IDNum, HospNum, AdmDate, DcrDate, AccountNum) VALUES "
             "('24009901', '009901', '2024-03-01 08:00:00', '2024-03-04 10:00:00', '009901');"
             "INSERT INTO billing.tbBillDailyBill (IDNum, RevenueID, ItemID, Amount, Quantity, LocationID) "
             "VALUES "
             "('24009901', 'PH', 'D1', 500, 1, 'P1'), ('24009901', 'PH', 'D2', 300, 2, 'P1'), "
             "('24009901', 'PH', 'D3', 250, 1, 'P1'), ('24009901', 'PH', 'D4', 80, 4, 'P1'), "
             "('24009901', 'LB', 'L1', 1200, 1, 'L'), ('24009901', 'XR', 'X1', 800, 1, 'X'), "
             "('24009901', 'OR', 'O1', 5000, 1, 'O'), ('24009901', 'RA', 'R1', 750, 1, 'R');"
             "INSERT INTO Medic_Compensable (IDNum, Code, RevenueID, LocationID, Position, isCompensable, "
             "PHICAmount, isDistribute) VALUES "
             "('24009901', 'D1', 'PH', 'P1', '2', 0, 0, 0), ('24009901', 'D2', 'PH', 'P1', '2', 0, 0, 0), "
             "('24009901', 'D3', 'PH', 'P1', '2', 0, 0, 0), ('24009901', 'D4', 'PH', 'P1', '2', 0, 0, 0), "
             "('24009901', 'L1', 'LB', 'L', '3', 0, 0, 0), ('24009901', 'X1', 'XR', 'X', '3', 0, 0, 0), "
             "('24009901', 'O1', 'OR', 'O', '4', 0, 0, 0), ('24009901', 'R1', 'RA', 'R', '1', 0, 0, 0);"
             "INSERT INTO tbMedActual (IDNum, UserID, MedRoomBoard, MedDrug, MedOthers, MedOR) VALUES "
             "('24009901', 'CLERK', 600, 900, 1500, 4000);");
    }

    rates::frmPHICAmountNew& Open() { return OpenOn("24009901"); }

    std::vector<std::string> Column(int col) {
        auto& g = Window().grdPHICAmount;
        std::vector<std::string> v;
        for (int r = 1; r < g.Rows(); ++r)
            v.push_back(g.TextMatrix(r, col));
        return v;
    }

    // Item code -> "PHICAmount/isDistribute" of the claim's compensable items.
    std::vector<std::string> Items() {
        auto rs =
            conn->engine().Query("SELECT Code || ':' || (PHICAmount + 0) || '/' || (isDistribute + 0) FROM "
                                 "main.Medic_Compensable WHERE IDNum = '24009901' ORDER BY Position, Code");
        std::vector<std::string> v;
        for (; !rs.IsEOF(); rs.MoveNext())
            v.push_back(rs.Fields(0).Text());
        return v;
    }

    // The statement of account: "revenue/item:amount" in the order written.
    std::vector<std::string> Statement() {
        auto rs =
            conn->engine().Query("SELECT RevenueID || '/' || ItemID || ':' || (PHICAmount + 0), UserID FROM "
                                 "main.tbMedSOA WHERE IDNum = '24009901' ORDER BY rowid");
        std::vector<std::string> v;
        for (; !rs.IsEOF(); rs.MoveNext()) {
            v.push_back(rs.Fields(0).Text());
            EXPECT_EQ(rs.Fields(1).Text(), "CLERK");
        }
        return v;
    }
};

TEST_F(DistributionWindow, OpensWithTheItemsTheirCategoriesAndThePatient) {
    auto& w = Open();
    EXPECT_EQ(w.lblName.Caption(), " SANTIAGO, ROSA LIM");
    EXPECT_EQ(w.lblIDNum.Caption(), " 24009901");
    EXPECT_EQ(w.lblAdmDate.Caption(), " 03/01/2024");
    // Every compensable item, room and board included (it takes no part in the distribution).
    EXPECT_EQ(Column(rates::frmPHICAmountNew::colItemID),
              (std::vector<std::string>{"R1", "D1", "D2", "D3", "D4", "L1", "X1", "O1"}));
    EXPECT_EQ(Column(rates::frmPHICAmountNew::colType),
              (std::vector<std::string>{"ROOM", "DRUGS", "DRUGS", "DRUGS", "DRUGS", "XLO", "XLO", "OR"}));
    EXPECT_EQ(Column(rates::frmPHICAmountNew::colNumber)[2], " 3");
    EXPECT_TRUE(w.cmdDistribute.Enabled());
    EXPECT_FALSE(w.cmdSave.Enabled());
    EXPECT_FALSE(w.cmdPart34.Enabled());
    EXPECT_FALSE(w.OptSearch(0).Enabled());
    EXPECT_FALSE(w.lblAmountLeft.Visible());
}

// The whole claim: distribute, save with "All" (no amount-left check), and the items and the statement
// of account hold the distributed amounts.
TEST_F(DistributionWindow, DistributeAndSaveWritesTheItemsAndTheStatement) {
    auto& w = Open();
    w.cmdDistribute.UserClick();
    // Drugs 900: D1 500 and D2 300 fit, D3 takes the 100 left, D4 nothing. Others 1,500: L1 1,200 fits,
    // X1 takes the 300 left. OR 4,000: O1 takes all of it. Room and board keeps its cell.
    EXPECT_EQ(Column(rates::frmPHICAmountNew::colPHIC),
              (std::vector<std::string>{"0", "500", "300", "100.00", "0.00", "1200", "300.00", "4000.00"}));
    EXPECT_FALSE(w.cmdDistribute.Enabled());
    EXPECT_TRUE(w.cmdSave.Enabled());

    desk.ExpectMsgBox("Successfully saved! Do you want to exit?", ui::vbYes, "MESSAGE");
    w.cmdSave.UserClick();
    EXPECT_TRUE(desk.Done()) << desk.Pending();
    EXPECT_FALSE(w.IsLoaded());
    EXPECT_EQ(Items(), (std::vector<std::string>{"R1:0/1", "D1:500/1", "D2:300/1", "D3:100/1", "D4:0/1",
                                                 "L1:1200/1", "X1:300/1", "O1:4000/1"}));
    // The distributed items keep their amounts; room and board, not distributed, gets its 600 from R1's
    // 750; items with nothing are left out.
    EXPECT_EQ(Statement(), (std::vector<std::string>{"RA/R1:600", "PH/D1:500", "PH/D2:300", "PH/D3:100",
                                                     "LB/L1:1200", "XR/X1:300", "OR/O1:4000"}));
}

// One category: the amount left must be 0 before the save goes through; an edited item counts.
TEST_F(DistributionWindow, ASingleCategoryMustBeDistributedToTheLastCentavo) {
    auto& w = Open();
    w.OptSearch(1).UserClick(); // "Drugs"
    EXPECT_EQ(Column(rates::frmPHICAmountNew::colItemID), (std::vector<std::string>{"D1", "D2", "D3", "D4"}));
    EXPECT_FALSE(w.cmdSave.Enabled());
    w.cmdDistribute.UserClick();

    // The clerk lowers D1 to 50: the drugs now hold 50 + 300 + 100 + 0 = 450 of 900.
    ASSERT_TRUE(w.grdPHICAmount.UserClickCell(1, rates::frmPHICAmountNew::colPHIC));
    ASSERT_TRUE(w.txtEntry.Visible());
    EXPECT_EQ(w.txtEntry.Text(), "500");
    w.txtEntry.Text("50");
    w.Type("\r");
    EXPECT_EQ(w.grdPHICAmount.TextMatrix(1, rates::frmPHICAmountNew::colPHIC), "50");
    EXPECT_EQ(w.lblPHICAmount.Caption(), "900.00");
    EXPECT_EQ(w.lblTotalCompensable.Caption(), "450.00");
    EXPECT_EQ(w.lblAmountLeft.Caption(), "450.00");
    // Enter moved the editor one row down, onto D2's PHIC cell.
    EXPECT_EQ(w.grdPHICAmount.Row(), 2);
    EXPECT_EQ(w.txtEntry.Text(), "300");

    desk.ExpectMsgBox("Unable to save succesfully! Please distribute the remaining amount left!", ui::vbOK,
                      "MESSAGE");
    w.cmdSave.UserClick();
    EXPECT_EQ(Items()[1], "D1:0/0");

    // Typing something that is not a number is refused: the cell keeps its amount and the editor stays
    // on it.
    ASSERT_TRUE(w.txtEntry.UserClick()); // back into the editor, still over D2's cell
    w.txtEntry.Text("abc");
    desk.ExpectMsgBox("Invalid amount! Please enter a number.", ui::vbOK, "MESSAGE");
    w.Type("\r");
    EXPECT_EQ(w.grdPHICAmount.TextMatrix(2, rates::frmPHICAmountNew::colPHIC), "300");
    EXPECT_EQ(w.grdPHICAmount.Row(), 2);
    EXPECT_TRUE(w.txtEntry.Visible());
    // An empty entry clears the item; then D1 and D2 take their whole amounts again (D1 500, D2 300).
    w.txtEntry.Text("");
    w.Type("\r");
    EXPECT_EQ(w.grdPHICAmount.TextMatrix(2, rates::frmPHICAmountNew::colPHIC), "0");
    ASSERT_TRUE(w.grdPHICAmount.UserClickCell(1, rates::frmPHICAmountNew::colPHIC));
    w.txtEntry.Text("500");
    w.Type("\r");
    EXPECT_EQ(w.grdPHICAmount.Row(), 2);
    w.txtEntry.Text("300");
    w.Type("\r");
    EXPECT_EQ(w.lblAmountLeft.Caption(), "0.00");
    desk.ExpectMsgBox("Successfully saved! Do you want to exit?", ui::vbNo, "MESSAGE");
    w.cmdSave.UserClick();
    EXPECT_TRUE(desk.Done()) << desk.Pending();
    EXPECT_TRUE(w.IsLoaded());
    EXPECT_EQ(Items(), (std::vector<std::string>{"R1:0/0", "D1:500/1", "D2:300/1", "D3:100/1", "D4:0/1",
                                                 "L1:0/0", "X1:0/0", "O1:0/0"}));
}

// Half a centavo short: the drugs hold 500 + 300 + 99.995 = 899.995 of 900. The amount left is 0.005,
// shown "0.01" (added up in binary it came to 0.00499999..., shown "0.00" while the save refused for the
// amount left), and the save is refused.
TEST_F(DistributionWindow, HalfACentavoShortIsShownLeftAndRefused) {
    auto& w = Open();
    w.OptSearch(1).UserClick(); // "Drugs"
    w.cmdDistribute.UserClick();
    ASSERT_TRUE(w.grdPHICAmount.UserClickCell(3, rates::frmPHICAmountNew::colPHIC)); // D3
    w.txtEntry.Text("99.995");
    w.Type("\r");
    EXPECT_EQ(w.lblTotalCompensable.Caption(), "900.00");
    EXPECT_EQ(w.lblAmountLeft.Caption(), "0.01");
    desk.ExpectMsgBox("Unable to save succesfully! Please distribute the remaining amount left!", ui::vbOK,
                      "MESSAGE");
    w.cmdSave.UserClick();
    EXPECT_TRUE(desk.Done()) << desk.Pending();
    EXPECT_EQ(Items()[1], "D1:0/0");
}

// Under "All" every category must be distributed to the last centavo as well, whichever cell was edited
// last: here the drugs hold 450 of their 900 while the cell edited last is an X-ray's, whose category
// balances.
TEST_F(DistributionWindow, UnderAllEveryCategoryMustBeDistributed) {
    auto& w = Open();
    w.cmdDistribute.UserClick();
    ASSERT_TRUE(w.grdPHICAmount.UserClickCell(2, rates::frmPHICAmountNew::colPHIC)); // D1
    w.txtEntry.Text("50");
    w.Type("\r");
    ASSERT_TRUE(w.grdPHICAmount.UserClickCell(7, rates::frmPHICAmountNew::colPHIC)); // X1
    w.txtEntry.Text("300");
    w.Type("\r");
    EXPECT_EQ(w.lblAmountLeft.Caption(), "0.00");
    desk.ExpectMsgBox("Unable to save succesfully! Please distribute the remaining amount left!", ui::vbOK,
                      "MESSAGE");
    w.cmdSave.UserClick();
    EXPECT_TRUE(desk.Done()) << desk.Pending();
    EXPECT_EQ(Items()[1], "D1:0/0");
}

// The save of one category (drugs: D1 500, D2 300, D3 250, D4 80 = 1,130): it goes through when the items
// hold the insurer's amount exactly, or less when every item already holds its whole amount (a bill below
// the insurer's amount leaves a remainder nothing can take); it is refused while an item could still take
// the remainder, and whenever the items hold more than the insurer's amount.
struct CategorySaveCase {
    const char* name;
    int budget;
    std::vector<std::string> phic; // D1 to D4
    bool saved;
    const char* refusal; // the message of a refused save
};

class CategorySave : public DistributionWindow, public ::testing::WithParamInterface<CategorySaveCase> {};

TEST_P(CategorySave, RemainderAndOverDistribution) {
    const CategorySaveCase& c = GetParam();
    Seed("UPDATE tbMedActual SET MedDrug = " + std::to_string(c.budget) + " WHERE IDNum = '24009901'");
    auto& w = Open();
    w.OptSearch(1).UserClick(); // "Drugs"
    w.cmdDistribute.UserClick();
    for (int r = 1; r <= 4; ++r)
        w.grdPHICAmount.TextMatrix(r, rates::frmPHICAmountNew::colPHIC, c.phic[static_cast<std::size_t>(r - 1)]);
    if (c.saved)
        desk.ExpectMsgBox("Successfully saved! Do you want to exit?", ui::vbNo, "MESSAGE");
    else
        desk.ExpectMsgBox(c.refusal, ui::vbOK, "MESSAGE");
    w.cmdSave.UserClick();
    EXPECT_TRUE(desk.Done()) << desk.Pending();
    EXPECT_EQ(Items()[1], c.saved ? "D1:" + c.phic[0] + "/1" : std::string("D1:0/0"));
}

// Too much distributed is said as such, not as an amount still to distribute.
constexpr const char* kRemainderLeft = "Unable to save succesfully! Please distribute the remaining amount left!";
constexpr const char* kOverDrugs =
    "Unable to save succesfully! The PHIC amounts of DRUGS are more than its PHIC amount of 900.00!";

const CategorySaveCase kCategorySaves[] = {
    {"exactly_the_budget", 900, {"500", "300", "100", "0"}, true, nullptr},
    {"short_while_an_item_can_take_more", 900, {"500", "300", "0", "0"}, false, kRemainderLeft},
    {"over_the_budget", 900, {"500", "300", "250", "0"}, false, kOverDrugs},
    {"over_the_budget_by_a_centavo", 900, {"500", "300", "100.01", "0"}, false, kOverDrugs},
    {"over_the_budget_with_every_item_whole", 900, {"500", "300", "250", "80"}, false, kOverDrugs},
    {"bill_below_the_budget_every_item_whole", 1500, {"500", "300", "250", "80"}, true, nullptr},
    {"bill_below_the_budget_an_item_short", 1500, {"500", "300", "250", "0"}, false, kRemainderLeft},
    // The category adds up, yet one item is billed to the insurer above its amount or below nothing.
    {"an_item_above_its_amount", 900, {"600", "200", "100", "0"}, false,
     "Unable to save succesfully! The PHIC amount of item D1 must be between 0.00 and its amount!"},
    {"an_item_below_nothing", 900, {"500", "300", "200", "-100"}, false,
     "Unable to save succesfully! The PHIC amount of item D4 must be between 0.00 and its amount!"},
};

INSTANTIATE_TEST_SUITE_P(Cases, CategorySave, ::testing::ValuesIn(kCategorySaves),
                         [](const auto& info) { return std::string(info.param.name); });

// A claim without a computation row distributes nothing, not the amounts of the claim opened before.
TEST_F(DistributionWindow, AClaimWithoutAComputationHasNoAmountsToDistribute) {
    Seed("INSERT INTO patient_data.tbPatient (IDNum, HospNum, AdmDate, AccountNum) VALUES "
         "('24009902', '009901', '2024-04-01 08:00:00', '009901');"
         "INSERT INTO billing.tbBillDailyBill (IDNum, RevenueID, ItemID, Amount, Quantity, LocationID) "
         "VALUES ('24009902', 'PH', 'D1', 500, 1, 'P1');"
         "INSERT INTO Medic_Compensable (IDNum, Code, RevenueID, LocationID, Position, isCompensable, "
         "PHICAmount, isDistribute) VALUES ('24009902', 'D1', 'PH', 'P1', '2', 0, 0, 0);");
    auto& first = Open();
    EXPECT_EQ(first.Budgets().Drugs, rt::CCur("900"));
    first.cmdCancel.UserClick();

    auto& w = ui::Forms::Get<rates::frmPHICAmountNew>();
    w.IdNum("24009902");
    w.Load();
    EXPECT_EQ(w.Budgets().Drugs, rt::Money());
    EXPECT_EQ(w.Budgets().Others, rt::Money());
    EXPECT_EQ(w.Budgets().OR, rt::Money());
    w.cmdDistribute.UserClick();
    ASSERT_EQ(w.grdPHICAmount.Rows(), 2);
    EXPECT_EQ(w.grdPHICAmount.TextMatrix(1, rates::frmPHICAmountNew::colPHIC), "0.00");
}

// The server refuses the statement of account: nothing of the save is kept, and the clerk sees why.
TEST_F(DistributionWindow, ARefusedStatementKeepsNothingOfTheSave) {
    auto& w = Open();
    w.cmdDistribute.UserClick();
    testsupport::ProcSpy spy("Medic_SavePHICSOANew", "Transaction (Process ID 57) was deadlocked");
    desk.ExpectMsgBox("ERROR : Transaction (Process ID 57) was deadlocked");
    w.cmdSave.UserClick();
    EXPECT_TRUE(desk.Done()) << desk.Pending();
    EXPECT_EQ(Items(), (std::vector<std::string>{"R1:0/0", "D1:0/0", "D2:0/0", "D3:0/0", "D4:0/0", "L1:0/0",
                                                 "X1:0/0", "O1:0/0"}));
    EXPECT_TRUE(Statement().empty());
}

struct PrintCase {
    const char* name;
    bool distributeSetting; // isAllowDistributeSlashing
    const char* client;
    const char* firstCaseRate; // the current claim's first case-rate code (QTRV)
    bool refused;              // the save before the print is refused (amount left in one category)
    int whatReport;
    int reportType; // 0: the report's own layout (the variant 9 an earlier print left never stays)
};

// The viewer opens the project's report definitions.
class DistributionPrint : public DistributionWindow, public ::testing::WithParamInterface<PrintCase> {
protected:
    void SetUp() override {
        DistributionWindow::SetUp();
        print::frmView::SetProgramFolder(
            std::filesystem::path(__FILE__).parent_path().parent_path().parent_path().string());
    }
    void TearDown() override {
        print::frmView::SetProgramFolder("");
        DistributionWindow::TearDown();
    }
};

// Section 3 & 4 saves first and prints only what was saved, then picks the report.
TEST_P(DistributionPrint, SavesThenPrintsTheChosenReport) {
    const PrintCase& c = GetParam();
    auto& s = app::Shared();
    s.isAllowDistributeSlashing = c.distributeSetting;
    s.ClientName = c.client;
    // The claim current in the main window is another one: the window prints its own claim.
    s.CurrentIDNum = "24000061";
    Seed(std::string("UPDATE tbMedActual SET FirstICDRVS = '") + c.firstCaseRate +
         "' WHERE IDNum = '24009901'");
    // An earlier print left its variant in the viewer.
    auto& view = ui::Forms::Get<print::frmView>();
    view.ReportType = 9;
    auto& w = Open();
    if (c.refused) w.OptSearch(1).UserClick();
    w.cmdDistribute.UserClick();
    if (c.refused) {
        ASSERT_TRUE(w.grdPHICAmount.UserClickCell(1, rates::frmPHICAmountNew::colPHIC));
        w.txtEntry.Text("1");
        w.Type("\r");
        desk.ExpectMsgBox("Unable to save succesfully! Please distribute the remaining amount left!",
                          ui::vbOK);
    } else {
        desk.ExpectMsgBox("Successfully saved! Do you want to exit?", ui::vbNo);
    }
    // A refused save prints nothing.
    bool shown = false;
    if (c.refused) {
        w.cmdPart34.UserClick();
        EXPECT_EQ(view.WhatReport, 0);
        EXPECT_EQ(view.IdNum, "");
        EXPECT_TRUE(desk.Done()) << desk.Pending();
        return;
    }
    desk.OnModal<print::frmView>("frmView", [&](print::frmView& v) {
        shown = true;
        v.Unload();
    });
    w.cmdPart34.UserClick();
    EXPECT_TRUE(shown);
    EXPECT_EQ(view.WhatReport, c.whatReport);
    EXPECT_EQ(view.ReportType, c.reportType);
    EXPECT_EQ(view.PatientName, "SANTIAGO, ROSA LIM");
    // 600 + 900 + 1,500 + 4,000 for the hospital; nothing for the doctors shows as nothing.
    EXPECT_EQ(view.TotalDeduction, "7,000.00");
    EXPECT_EQ(view.TotalPF, "");
    EXPECT_EQ(view.IdNum, "24009901");
    EXPECT_EQ(view.UserID, "CLERK");
    EXPECT_TRUE(desk.Done()) << desk.Pending();
}

INSTANTIATE_TEST_SUITE_P(
    Cases, DistributionPrint,
    ::testing::Values(PrintCase{"WithoutTheSetting", false, "DEMO", "J18.9", false, 2, 0},
                      PrintCase{"Distributed", true, "DEMO", "J18.9", false, 61, 0},
                      PrintCase{"RefusedSavePrintsNothing", true, "DEMO", "J18.9", true, 0, 0},
                      PrintCase{"NeverTheVariantAtTOLVA", true, "TOLVA", "J18.9", false, 2, 0},
                      PrintCase{"QTRVCodeFour", true, "QTRV", "4", false, 2, 1},
                      PrintCase{"QTRVOtherCode", true, "QTRV", "J18.9", false, 61, 0}),
    [](const auto& info) { return std::string(info.param.name); });

// The distributed layout (61) reads the hospital charges from the print's work rows of the admission and
// clerk: the window prepares them before the report opens, on a data folder where no print made the work
// table yet, and over another admission's rows and an earlier print's of this one.
TEST_F(DistributionPrint, TheDistributedLayoutFindsTheChargesOfThisClaim) {
    auto& s = app::Shared();
    s.isAllowDistributeSlashing = true;
    s.ClientName = "DEMO";
    auto rows = [this] {
        auto rs = conn->engine().Query(
            "SELECT group_concat(Category || ':' || CAST(Amount AS INTEGER), ' ') FROM (SELECT Category, Amount FROM "
            "main.tbMedRepPart34Charges WHERE IDNum = '24009901' AND UserID = 'CLERK' ORDER BY Category)");
        return rs.IsEOF() ? std::string() : rs.Fields(0).Text();
    };
    for (const bool earlierPrint : {false, true}) {
        SCOPED_TRACE(earlierPrint ? "after an earlier print" : "fresh data folder");
        if (earlierPrint)
            Seed("INSERT INTO tbMedRepPart34Charges (IDNum, UserID, Category, Description, Amount) VALUES "
                 "('24009901', 'CLERK', '2', 'Drugs and Medicines', 99)");
        auto& w = Open();
        w.cmdDistribute.UserClick();
        desk.ExpectMsgBox("Successfully saved! Do you want to exit?", ui::vbNo);
        int report = 0;
        std::string seen;
        desk.OnModal<print::frmView>("frmView", [&](print::frmView& v) {
            report = v.WhatReport;
            seen = rows();
            v.Unload();
        });
        w.cmdPart34.UserClick();
        EXPECT_TRUE(desk.Done()) << desk.Pending();
        EXPECT_EQ(report, 61);
        // The bill of 24009901 by category: room and board 750, drugs 500 + 300 + 250 + 80, laboratory and
        // X-ray 1,200 + 800, O.R. 5,000; nothing of the earlier print's drugs.
        EXPECT_EQ(seen, "1:750 2:1130 3:2000 4:5000");
        w.Unload();
    }
}

// The statement of a claim not distributed: each category's insurer amount over its items in order; a
// senior citizen's items count less the 20% discount; what no item takes stays on the category's line.
TEST_F(DistributionWindow, StatementOfAnUndistributedClaimSpreadsEachCategory) {
    conn->Execute("Medic_SavePHICSOA '24009901','CLERK'");
    // Room and board 600 of R1's 750. Drugs 900: D1 500, D2 300, D3 100. Others 1,500: L1 1,200, X1 300.
    // OR: O1 4,000 of 5,000.
    EXPECT_EQ(Statement(), (std::vector<std::string>{"RA/R1:600", "PH/D1:500", "PH/D2:300", "PH/D3:100",
                                                     "LB/L1:1200", "XR/X1:300", "OR/O1:4000"}));
    // Senior: R1 counts 600 (750 less 20%) and takes all 600. Drugs 900 over D1 400, D2 240, D3 200, D4 64:
    // 400 + 240 = 640, D3 takes 200 (840), D4 takes the 60 left. Others 1,500 over L1 960 and X1 640: L1
    // 960, X1 540. OR 4,000 of O1's 4,000.
    conn->Execute("Medic_SavePHICSOA_Senior '24009901','CLERK'");
    EXPECT_EQ(Statement(), (std::vector<std::string>{"RA/R1:600", "PH/D1:400", "PH/D2:240", "PH/D3:200",
                                                     "PH/D4:60", "LB/L1:960", "XR/X1:540", "OR/O1:4000"}));
    // The OR share raised past the items: O1 takes its 5,000, the 1,000 over stays on the OR line.
    Seed("UPDATE tbMedActual SET MedOR = 6000 WHERE IDNum = '24009901'");
    conn->Execute("Medic_SavePHICSOA '24009901','CLERK'");
    auto st = Statement();
    ASSERT_EQ(st.size(), 8u);
    EXPECT_EQ(st[6], "OR/O1:5000");
    EXPECT_EQ(st[7], "OR/:1000");
}

// Two clerks tagged the claim: the statement saved by one reads that clerk's tagging only, so D1 takes
// the 200 CLERK allowed, not both clerks' 400.
TEST_F(DistributionWindow, StatementReadsTheSavingClerksTaggingOnly) {
    Seed("INSERT INTO Medic_DumpCompensable (IDNum, UserID, Code, RevenueID, LocationID, Amount, AmountAllowed, "
         "isCompensable) VALUES ('24009901', 'CLERK', 'D1', 'PH', 'P1', 500, 200, 0), "
         "('24009901', 'OTHER', 'D1', 'PH', 'P1', 500, 200, 0)");
    conn->Execute("Medic_SavePHICSOA '24009901','CLERK'");
    std::vector<std::string> drugs;
    for (const std::string& line : Statement())
        if (line.rfind("PH/", 0) == 0 || line.rfind("DRUGS/", 0) == 0) drugs.push_back(line);
    EXPECT_EQ(drugs, (std::vector<std::string>{"PH/D1:200", "PH/D2:300", "PH/D3:250", "PH/D4:80", "DRUGS/:70"}));
}

} // namespace
