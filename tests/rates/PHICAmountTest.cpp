// The earlier distribution window: its filter, the first-come-first-served pass, the save with its
// refusals (an item above its amount, a category above its insurer amount), each item line saved at its
// own location, a save the server refuses, and Parts 3 and 4.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "print/frmView.h"
#include "rates/frmPHICAmount.h"
#include "shell/WindowCatalogue.h"
#include "support/ProcSpy.h"
#include "support/WindowFixture.h"

namespace {

using rates::frmPHICAmount;

// Admission 24009931 (SANTIAGO, ROSA LIM): drugs D1 500, D2 300, D3 250, D4 80 (PH, location P1);
// laboratory L1 1,200 (LB); X-ray X1 charged at two locations, 800 at X and 400 at Y; room and board R1
// 750. The computation gave the insurer room and board 600, drugs 900, others 1,500, OR 0.
class PHICAmountWindow : public testsupport::WindowFixture<frmPHICAmount> {
protected:
    void SetUp() override {
        WindowFixture::SetUp();
        Seed("INSERT INTO patient_data.tbMaster (HospNum, LastName, FirstName, MiddleName) VALUES "
             "('009931', 'SANTIAGO', 'ROSA', 'LIM');"
             "INSERT INTO patient_data.tbPatient (IDNum, HospNum, AdmDate, DcrDate, AccountNum) VALUES "
             "('24009931', '009931', '2024-03-01 08:00:00', '2024-03-04 10:00:00', '009931');"
             "INSERT INTO billing.tbBillDailyBill (IDNum, RevenueID, ItemID, Amount, Quantity, LocationID) "
             "VALUES "
             "('24009931', 'PH', 'D1', 500, 1, 'P1'), ('24009931', 'PH', 'D2', 300, 2, 'P1'), "
             "('24009931', 'PH', 'D3', 250, 1, 'P1'), ('24009931', 'PH', 'D4', 80, 4, 'P1'), "
             "('24009931', 'LB', 'L1', 1200, 1, 'L'), ('24009931', 'XR', 'X1', 800, 1, 'X'), "
             "('24009931', 'XR', 'X1', 400, 1, 'Y'), ('24009931', 'RA', 'R1', 750, 1, 'R');"
             "INSERT INTO Medic_Compensable (IDNum, Code, RevenueID, LocationID, Position, isCompensable, "
             "PHICAmount, isDistribute) VALUES "
             "('24009931', 'D1', 'PH', 'P1', '2', 0, 0, 0), ('24009931', 'D2', 'PH', 'P1', '2', 0, 0, 0), "
             "('24009931', 'D3', 'PH', 'P1', '2', 0, 0, 0), ('24009931', 'D4', 'PH', 'P1', '2', 0, 0, 0), "
             "('24009931', 'L1', 'LB', 'L', '3', 0, 0, 0), ('24009931', 'X1', 'XR', 'X', '3', 0, 0, 0), "
             "('24009931', 'X1', 'XR', 'Y', '3', 0, 0, 0), ('24009931', 'R1', 'RA', 'R', '1', 0, 0, 0);"
             "INSERT INTO tbMedActual (IDNum, UserID, MedRoomBoard, MedDrug, MedOthers, MedOR) VALUES "
             "('24009931', 'CLERK', 600, 900, 1500, 0);");
    }

    frmPHICAmount& Open() { return OpenOn("24009931"); }

    std::vector<std::string> Column(int col) {
        auto& g = Window().grdPHICAmount;
        std::vector<std::string> v;
        for (int r = 1; r < g.Rows(); ++r)
            v.push_back(g.TextMatrix(r, col));
        return v;
    }

    // "code@location:PHICAmount/isDistribute" of the claim's compensable items.
    std::vector<std::string> Items() {
        auto rs = conn->engine().Query(
            "SELECT Code || '@' || LocationID || ':' || (PHICAmount + 0) || '/' || (isDistribute + 0) FROM "
            "main.Medic_Compensable WHERE IDNum = '24009931' ORDER BY Position, Code, LocationID");
        std::vector<std::string> v;
        for (; !rs.IsEOF(); rs.MoveNext())
            v.push_back(rs.Fields(0).Text());
        return v;
    }

    int StatementRows() { return std::stoi(Scalar("SELECT count(*) FROM tbMedSOA WHERE IDNum = '24009931'")); }

    // Types `entry` into the PHIC cell of `row` and presses Enter.
    void TypePHIC(int row, const std::string& entry) {
        auto& w = Window();
        ASSERT_TRUE(w.grdPHICAmount.UserClickCell(row, frmPHICAmount::colPHIC));
        ASSERT_TRUE(w.txtEntry.Visible());
        w.txtEntry.Text(entry);
        w.Type("\r");
    }
};

// Rows in grid order: R1, D1, D2, D3, D4, L1, X1@X, X1@Y.
constexpr int kD1 = 2, kD4 = 5, kL1 = 6, kX1AtY = 8;

TEST_F(PHICAmountWindow, OpensOnAllItemsWithSaveAndPrintOff) {
    auto& w = Open();
    EXPECT_EQ(w.Caption(), "Distribution of PHIC Amount/Discount");
    EXPECT_EQ(w.lblName.Caption(), " SANTIAGO, ROSA LIM");
    EXPECT_EQ(w.cmbSearch.Text(), "All");
    EXPECT_EQ(Column(frmPHICAmount::colItemID),
              (std::vector<std::string>{"R1", "D1", "D2", "D3", "D4", "L1", "X1", "X1"}));
    EXPECT_EQ(Column(frmPHICAmount::colLocation),
              (std::vector<std::string>{"R", "P1", "P1", "P1", "P1", "L", "X", "Y"}));
    // The location is kept, but not shown.
    EXPECT_EQ(w.grdPHICAmount.ColWidth(frmPHICAmount::colLocation), 0);
    EXPECT_EQ(Column(frmPHICAmount::colType)[1], "DRUGS");
    EXPECT_TRUE(w.cmdDistribute.Enabled());
    EXPECT_FALSE(w.cmdSave.Enabled());
    EXPECT_FALSE(w.cmdPart34.Enabled());
}

struct FilterCase {
    const char* name;
    int entry;
    const char* filter;
    const char* mode;
    std::vector<std::string> items;
};

class PHICAmountFilter : public PHICAmountWindow, public ::testing::WithParamInterface<FilterCase> {};

// The categories other than drugs ask the server in mode "2", as the drugs do.
TEST_P(PHICAmountFilter, AsksTheServerForTheChosenCategory) {
    const FilterCase& c = GetParam();
    auto& w = Open();
    testsupport::ProcSpy spy("Medic_GetCompensablePHIC");
    w.cmbSearch.ListIndex(c.entry);
    ASSERT_EQ(spy.calls.size(), 1u);
    EXPECT_EQ(spy.calls[0][1].Text(), c.filter);
    EXPECT_EQ(spy.calls[0][2].Text(), c.mode);
    EXPECT_EQ(Column(frmPHICAmount::colItemID), c.items);
    EXPECT_FALSE(w.cmdSave.Enabled());
}

INSTANTIATE_TEST_SUITE_P(
    Entries, PHICAmountFilter,
    ::testing::Values(FilterCase{"Drugs", 1, "2", "2", {"D1", "D2", "D3", "D4"}},
                      FilterCase{"Others", 2, "3", "2", {"L1", "X1", "X1"}},
                      // No OR item: the grid keeps what it showed.
                      FilterCase{"OR", 3, "4", "2", {"R1", "D1", "D2", "D3", "D4", "L1", "X1", "X1"}}),
    [](const auto& info) { return std::string(info.param.name); });

// Each category's amount serves its items in order; the save writes every line at its own location,
// rebuilds the statement of account and closes the window without a question.
TEST_F(PHICAmountWindow, DistributesAndSavesEachLineAtItsLocation) {
    auto& w = Open();
    w.cmdDistribute.UserClick();
    // Drugs 900: D1 and D2 fit, D3 takes the 100 left, D4 nothing. Others 1,500: L1 1,200, X1 at X the 300
    // left, X1 at Y nothing.
    EXPECT_EQ(Column(frmPHICAmount::colPHIC),
              (std::vector<std::string>{"0", "500", "300", "100.00", "0.00", "1200", "300.00", "0.00"}));
    EXPECT_TRUE(w.cmdSave.Enabled());
    EXPECT_FALSE(w.cmdDistribute.Enabled());

    w.cmdSave.UserClick();
    EXPECT_TRUE(desk.Done()) << desk.Pending();
    EXPECT_FALSE(w.IsLoaded());
    // Without the location the two X1 lines would both hold the later row's 0.
    EXPECT_EQ(Items(), (std::vector<std::string>{"R1@R:0/1", "D1@P1:500/1", "D2@P1:300/1", "D3@P1:100/1",
                                                 "D4@P1:0/1", "L1@L:1200/1", "X1@X:300/1", "X1@Y:0/1"}));
    EXPECT_EQ(Scalar("SELECT PHICAmount + 0 FROM tbMedSOA WHERE IDNum = '24009931' AND ItemID = 'X1' AND "
                     "LocationID = 'X'"),
              "300");
}

// A returned item (a negative amount) takes nothing and does not raise what its category has left.
TEST_F(PHICAmountWindow, AReturnedItemTakesNothingAndGivesNothingBack) {
    Seed("INSERT INTO billing.tbBillDailyBill (IDNum, RevenueID, ItemID, Amount, Quantity, LocationID) VALUES "
         "('24009931', 'PH', 'D0', -200, -1, 'P1');"
         "INSERT INTO Medic_Compensable (IDNum, Code, RevenueID, LocationID, Position, isCompensable, "
         "PHICAmount, isDistribute) VALUES ('24009931', 'D0', 'PH', 'P1', '2', 0, 0, 0);");
    auto& w = Open();
    w.cmbSearch.ListIndex(1); // "Drugs"
    ASSERT_EQ(Column(frmPHICAmount::colItemID), (std::vector<std::string>{"D0", "D1", "D2", "D3", "D4"}));
    w.cmdDistribute.UserClick();
    EXPECT_EQ(Column(frmPHICAmount::colPHIC), (std::vector<std::string>{"0.00", "500", "300", "100.00", "0.00"}));
    EXPECT_EQ(w.Budgets().Drugs, rt::Money());
}

struct EditCase {
    const char* name;
    int row;
    const char* entry;
    const char* refusal; // nullptr: the save goes through
    const char* stored;  // the item's stored "code@location:amount/flag" after the save
};

class PHICAmountEdit : public PHICAmountWindow, public ::testing::WithParamInterface<EditCase> {};

// After the distribution the clerk corrects one item: less than the category's amount passes, more than
// the category's amount or the item's own amount is refused and nothing is stored.
TEST_P(PHICAmountEdit, TheSaveRefusesMoreThanTheComputationGave) {
    const EditCase& c = GetParam();
    auto& w = Open();
    w.cmdDistribute.UserClick();
    TypePHIC(c.row, c.entry);
    if (c.refusal) desk.ExpectMsgBox(c.refusal, ui::vbOK, "MESSAGE");
    w.cmdSave.UserClick();
    EXPECT_TRUE(desk.Done()) << desk.Pending();
    EXPECT_EQ(w.IsLoaded(), c.refusal != nullptr);
    const auto items = Items();
    EXPECT_NE(std::find(items.begin(), items.end(), std::string(c.stored)), items.end())
        << ::testing::PrintToString(items);
    if (c.refusal) {
        EXPECT_EQ(StatementRows(), 0);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, PHICAmountEdit,
    ::testing::Values(
        // Drugs then hold 100 + 300 + 100: less than 900 may be saved.
        EditCase{"UnderTheCategoryPasses", kD1, "100", nullptr, "D1@P1:100/1"},
        // The whole cell is read: "1,200.00" is 1,200, not 1.
        EditCase{"GroupedEntryReadWhole", kL1, "1,200.00", nullptr, "L1@L:1200/1"},
        // D4 80 on top of 900: drugs 980.
        EditCase{"OverTheCategory", kD4, "80", "Unable to save succesfully! The PHIC amounts of DRUGS are more "
                 "than its PHIC amount of 900.00!", "D4@P1:0/0"},
        // X1 at Y is charged 400 (the others would also go above 1,500; the item is named first).
        EditCase{"OverTheItem", kX1AtY, "450", "Unable to save succesfully! The PHIC amount of item X1 must be "
                 "between 0.00 and its amount!", "X1@Y:0/0"}),
    [](const auto& info) { return std::string(info.param.name); });

// The server refuses the statement of account: no item keeps its amount and the window stays open.
TEST_F(PHICAmountWindow, ARefusedStatementKeepsNothingOfTheSave) {
    auto& w = Open();
    w.cmdDistribute.UserClick();
    testsupport::ProcSpy spy("Medic_SavePHICSOANew", "Transaction (Process ID 57) was deadlocked");
    desk.ExpectMsgBox("ERROR : Transaction (Process ID 57) was deadlocked");
    w.cmdSave.UserClick();
    EXPECT_TRUE(desk.Done()) << desk.Pending();
    EXPECT_TRUE(w.IsLoaded());
    EXPECT_EQ(Items(), (std::vector<std::string>{"R1@R:0/0", "D1@P1:0/0", "D2@P1:0/0", "D3@P1:0/0", "D4@P1:0/0",
                                                 "L1@L:0/0", "X1@X:0/0", "X1@Y:0/0"}));
    EXPECT_EQ(StatementRows(), 0);
}

class PHICAmountPrint : public PHICAmountWindow {
protected:
    void SetUp() override {
        PHICAmountWindow::SetUp();
        print::frmView::SetProgramFolder(
            std::filesystem::path(__FILE__).parent_path().parent_path().parent_path().string());
    }
    void TearDown() override {
        print::frmView::SetProgramFolder("");
        PHICAmountWindow::TearDown();
    }
};

// Parts 3 and 4 save first (the window closes), then print the distributed layout; this window knows no
// hospital that is refused it.
TEST_F(PHICAmountPrint, SavesClosesAndPrintsTheDistributedLayout) {
    app::Shared().isAllowDistributeSlashing = true;
    app::Shared().ClientName = "TOLVA";
    auto& w = Open();
    w.cmdDistribute.UserClick();
    bool shown = false;
    desk.OnModal<print::frmView>("frmView", [&](print::frmView& v) {
        shown = true;
        v.Unload();
    });
    w.cmdPart34.UserClick();
    EXPECT_TRUE(shown);
    EXPECT_FALSE(w.IsLoaded());
    auto& view = ui::Forms::Get<print::frmView>();
    EXPECT_EQ(view.WhatReport, 61);
    EXPECT_EQ(view.IdNum, "24009931");
    EXPECT_EQ(view.PatientName, "SANTIAGO, ROSA LIM");
    EXPECT_TRUE(desk.Done()) << desk.Pending();
}

// A refused save prints nothing.
TEST_F(PHICAmountPrint, ARefusedSavePrintsNothing) {
    auto& w = Open();
    w.cmdDistribute.UserClick();
    TypePHIC(kD4, "80");
    desk.ExpectMsgBox("Unable to save succesfully! The PHIC amounts of DRUGS are more than its PHIC amount of "
                      "900.00!",
                      ui::vbOK, "MESSAGE");
    w.cmdPart34.UserClick();
    EXPECT_TRUE(desk.Done()) << desk.Pending();
    EXPECT_TRUE(w.IsLoaded());
    EXPECT_EQ(ui::Forms::Get<print::frmView>().IdNum, "");
}

// No window opens it: a command reaches it through the window registry by name.
TEST_F(PHICAmountWindow, IsReachedThroughTheWindowRegistry) {
    shell::RegisterWindows();
    shell::WindowCatalogue::Let("frmPHICAmount", "IdNum", rt::Value("24009931"));
    EXPECT_EQ(Window().IdNum(), "24009931");
    EXPECT_EQ(shell::WindowCatalogue::Get("frmPHICAmount", "IdNum").Text(), "24009931");
}

} // namespace
