// The item tagging window on the small bill of SlashingNewFixture.h: opening modes, Activate, tagging and
// its totals, the rebuild as one unit, search and the buttons.
#include <gtest/gtest.h>

#include "platform/runtime/Convert.h"
#include "platform/runtime/Format.h"

#include <functional>
#include <string>
#include <vector>

#include "app/Queries.h"
#include "app/Shared.h"
#include "compute/tagging/SlashingNewFixture.h"
#include "compute/tagging/frmOverMedication.h"
#include "platform/db/Error.h"
#include "platform/ui/Desktop.h"
#include "print/frmView.h"
#include "support/ProcSpy.h"
#include "support/QueryPlan.h"

namespace taggingtest {
namespace {

using compute::tagging::frmSlashingNew;

class SlashingNewTest : public SlashingNewFixture {
protected:
    std::pair<std::string, std::string> Totals() {
        return {Window().lblTotal1.Caption(), Window().lblTOTAL.Caption()};
    }
    int Count(const std::string& table) {
        return std::stoi(Scalar("SELECT count(*) FROM " + table + " WHERE IDNum = '24990901'"));
    }
};

// The desktop lays the window out as designed only when every control has its place and size.
TEST_F(SlashingNewTest, EveryControlHasItsPlace) {
    std::vector<std::string> unplaced;
    std::function<void(ui::Container&, const std::string&)> walk = [&](ui::Container& c,
                                                                       const std::string& path) {
        for (ui::Control* k : c.Children()) {
            if (k->Width() <= 0 || k->Height() <= 0) unplaced.push_back(path + "/" + k->Name());
            if (auto* inner = dynamic_cast<ui::Container*>(k)) walk(*inner, path + "/" + k->Name());
        }
    };
    walk(Open(), "form");
    EXPECT_TRUE(unplaced.empty()) << testing::PrintToString(unplaced);
}

// ---- Opening
// -------------------------------------------------------------------------------------------------
// ------------------------------------------------------------------------------------------------

// Nobody computed the claim: the lines show (the pharmacy's hidden from billing), every line with the
// compensable mark, tagging closed until Activate.
TEST_F(SlashingNewTest, OpensInSavingModeWithEveryLineCompensable) {
    frmSlashingNew& w = Open();
    EXPECT_EQ(w.sbSlashing.Panels(3).Text(), "Saving Mode...");
    EXPECT_EQ(w.sbSlashing.Panels(2).Text(), app::GetUserInitial());
    ASSERT_EQ(w.grdCompensable.Rows(), 6);
    EXPECT_EQ(w.grdCompensable.RowHeight(RowOf("PH001")), 0); // the pharmacy's line
    EXPECT_NE(w.grdCompensable.RowHeight(RowOf("PH002")), 0);
    for (int r = 1; r <= 5; ++r)
        EXPECT_EQ(w.grdCompensable.Cell(r, 0).picture, w.imgCheck.Picture()) << r;
    EXPECT_EQ(Totals(), (std::pair<std::string, std::string>{"7,550.00", "0.00"}));
    EXPECT_FALSE(w.fraCompensable.Enabled());
    EXPECT_FALSE(w.cmbSearch.Enabled());
    EXPECT_EQ(w.pb1.Max(), 5);
    EXPECT_EQ(Count("Medic_DumpCompensable"), 0);
}

// The loading statement follows the opener's refresh box and the department; the window forgets the
// refresh once it has loaded.
TEST_F(SlashingNewTest, RefreshChoosesTheLoadingStatementOnce) {
    struct Case {
        const char* department;
        bool refreshed;
        const char* newCompensableKind; // "" when Medic_GetCompensableNew loads
    };
    for (const Case& c :
         {Case{"BILLING", true, "1"}, Case{"PHARMA", true, "2"}, Case{"BILLING", false, ""}}) {
        SCOPED_TRACE(c.department + std::string(c.refreshed ? " refreshed" : ""));
        testsupport::ProcSpy fresh("Medic_GetNewCompensable"), kept("Medic_GetCompensableNew");
        frmSlashingNew& w = Open(c.department, c.refreshed);
        if (*c.newCompensableKind) {
            ASSERT_EQ(fresh.calls.size(), 1u);
            EXPECT_EQ(fresh.calls[0][1].Text(), c.newCompensableKind);
            EXPECT_TRUE(kept.calls.empty());
        } else {
            EXPECT_TRUE(fresh.calls.empty());
            EXPECT_EQ(kept.calls.size(), 1u);
        }
        EXPECT_FALSE(w.Refreshed);
        w.Unload();
    }
}

// The pharmacy sees only its own lines, and may print the charges.
TEST_F(SlashingNewTest, PharmacySeesItsOwnLines) {
    frmSlashingNew& w = Open("PHARMA");
    for (const char* code : {"PH002", "LB001", "RM301", "OR1"})
        EXPECT_EQ(w.grdCompensable.RowHeight(RowOf(code)), 0) << code;
    EXPECT_NE(w.grdCompensable.RowHeight(RowOf("PH001")), 0);
    w.cmdActivate.Click();
    EXPECT_TRUE(w.cmdPrint.Visible());
}

TEST_F(SlashingNewTest, AnEmptyBillHasNothingToTag) {
    frmSlashingNew& w = Open("BILLING", false, "24990999");
    EXPECT_EQ(w.pb1.Max(), 1);
    w.cmdActivate.Click();
    ASSERT_EQ(w.grdCompensable.Rows(), 2); // the header and one empty row
    testsupport::ProcSpy rebuild("Medic_AutoComputeCompensableNew");
    w.grdCompensable.Row(1);
    int space = ui::vbKeySpace;
    w.grdCompensable.KeyDown(space, 0);
    w.grdCompensable.UserDblClickCell(1, 2);
    EXPECT_TRUE(rebuild.calls.empty());
    EXPECT_TRUE(desk.MessageBoxes().empty());
    EXPECT_EQ(Totals(), (std::pair<std::string, std::string>{"0.00", "0.00"}));
}

// ---- Activate and tagging ------------------------------------------------------------------------------

// Activate takes every line into the clerk's working rows, compensable with the full allowance, and
// rebuilds the derived tables.
TEST_F(SlashingNewTest, ActivateTakesTheLines) {
    frmSlashingNew& w = Open();
    w.cmdActivate.Click();
    EXPECT_EQ(WorkingRows(), "LB001:0:1:800 OR1:0:1:2000 PH001:0:10:1500 PH002:0:2:250 RM301:0:3:3000");
    EXPECT_EQ(
        Scalar("SELECT count(*) FROM Medic_DumpCompensable WHERE UserID <> '" + app::EmployeeCode() + "'"),
        "0");
    EXPECT_GT(Count("Medic_Compensable"), 0);
    EXPECT_GT(Count("Medic_DumpCharges"), 0);
    EXPECT_TRUE(w.fraCompensable.Enabled());
    EXPECT_TRUE(w.cmbSearch.Enabled());
    EXPECT_FALSE(w.cmdActivate.Visible());
    EXPECT_FALSE(w.fraActivate.Visible());
    EXPECT_FALSE(w.cmdPrint.Visible()); // billing
}

// Tagging none, part and all of the lines billing may tag (the pharmacy's line is hidden from billing;
// room and board and the operating room are never tagged): the totals move the line's amount.
TEST_F(SlashingNewTest, TotalsFollowTheTags) {
    struct Case {
        std::vector<const char*> tagged;
        const char* compensable;
        const char* notCompensable;
    };
    const Case cases[] = {
        {{}, "7,550.00", "0.00"},
        {{"PH002"}, "7,300.00", "250.00"},
        {{"PH002", "LB001"}, "6,500.00", "1,050.00"},
        {{"PH002", "LB001", "LB001"}, "7,300.00", "250.00"}, // tagged twice: compensable again
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.tagged.size()) + " toggles");
        Seed("DELETE FROM Medic_DumpCompensable");
        frmSlashingNew& w = Open();
        w.cmdActivate.Click();
        for (const char* code : c.tagged)
            Toggle(code);
        EXPECT_EQ(Totals(), (std::pair<std::string, std::string>{c.compensable, c.notCompensable}));
        w.Unload();
    }
}

TEST_F(SlashingNewTest, TaggingMarksTheLineAndWritesItsAllowance) {
    frmSlashingNew& w = Open();
    w.cmdActivate.Click();
    Toggle("PH002");
    const int r = RowOf("PH002");
    EXPECT_EQ(w.grdCompensable.TextMatrix(r, 7), "1");
    EXPECT_EQ(w.grdCompensable.Cell(r, 0).picture, w.imgCross.Picture());
    EXPECT_EQ(w.grdCompensable.Cell(r, 3).backColor, compute::tagging::kNotCompensableColor);
    EXPECT_EQ(WorkingRows(), "LB001:0:1:800 OR1:0:1:2000 PH001:0:10:1500 PH002:1:0:0 RM301:0:3:3000");
    // Back to compensable: the allowance is the line's full quantity and amount again.
    Toggle("PH002");
    EXPECT_EQ(w.grdCompensable.Cell(r, 0).picture, w.imgCheck.Picture());
    EXPECT_EQ(w.grdCompensable.Cell(r, 3).backColor, compute::tagging::kCompensableColor);
    EXPECT_EQ(WorkingRows(), "LB001:0:1:800 OR1:0:1:2000 PH001:0:10:1500 PH002:0:2:250 RM301:0:3:3000");
}

TEST_F(SlashingNewTest, RoomAndOperatingRoomLinesAreNotTagged) {
    frmSlashingNew& w = Open();
    w.cmdActivate.Click();
    const std::string before = WorkingRows();
    for (const char* code : {"RM301", "OR1"}) {
        desk.ExpectMsgBox("This item is Viewing only!");
        Toggle(code);
    }
    EXPECT_TRUE(desk.Done()) << desk.Pending();
    EXPECT_EQ(WorkingRows(), before);
    EXPECT_EQ(w.grdCompensable.Cell(RowOf("RM301"), 0).picture, w.imgCheck.Picture());
    EXPECT_TRUE(caller.calls.empty());
}

// Opening and activating again (the tags persist with this window) neither doubles the lines nor loses
// a tag.
TEST_F(SlashingNewTest, ActivatingAgainKeepsTheLinesAndTheirTags) {
    frmSlashingNew& w = Open();
    w.cmdActivate.Click();
    Toggle("PH002");
    w.cmdExit.Click();
    const std::string rows = WorkingRows();
    frmSlashingNew& again = Open();
    EXPECT_TRUE(again.cmdActivate.Visible());
    EXPECT_FALSE(again.fraCompensable.Enabled());
    EXPECT_EQ(again.grdCompensable.TextMatrix(RowOf("PH002"), 7), "1");
    EXPECT_EQ(again.grdCompensable.Cell(RowOf("PH002"), 0).picture, again.imgCross.Picture());
    again.cmdActivate.Click();
    EXPECT_EQ(WorkingRows(), rows);
    EXPECT_EQ(Totals(), (std::pair<std::string, std::string>{"7,300.00", "250.00"}));
}

// Activate and a tag ask the database as often on a long bill as on a short one: nothing is asked once per
// line (the statements of a bill of 5 lines and of 305 lines, counted as SQLite runs them).
TEST_F(SlashingNewTest, ActivateAndATagRunAsManyStatementsWhateverTheBillsLength) {
    Seed("INSERT INTO tbPatient (IDNum, HospNum, AdmDate) VALUES ('24990902', '099901', '2024-03-01 08:00:00.000');"
         "INSERT INTO billing.tbBillDailyBill (IDNum, RevenueID, ItemID, Amount, Quantity, RefNum, LocationID) "
         "SELECT '24990902', RevenueID, ItemID, Amount, Quantity, RefNum, LocationID FROM billing.tbBillDailyBill "
         "WHERE IDNum = '24990901';"
         "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 300) "
         "INSERT INTO billing.tbBillDailyBill (IDNum, RevenueID, ItemID, Amount, Quantity, RefNum, LocationID) "
         "SELECT '24990902', CASE WHEN i % 3 = 0 THEN 'PH' ELSE 'LB' END, printf('X%03d', i), 100 + i, 1, "
         "printf('RX%03d', i), '10' FROM n;");
    struct Counts {
        std::size_t activate = 0, tag = 0;
        std::vector<std::string> activateSql, tagSql;
    };
    auto measure = [&](const char* idNum) {
        Counts n;
        frmSlashingNew& w = Open("BILLING", false, idNum);
        {
            testsupport::StatementCounter count(*conn);
            w.cmdActivate.Click();
            n.activate = count.count();
            n.activateSql = count.statements();
        }
        {
            testsupport::StatementCounter count(*conn);
            Toggle("LB001");
            n.tag = count.count();
            n.tagSql = count.statements();
        }
        w.Unload();
        return n;
    };
    const Counts shortBill = measure("24990901");
    const Counts longBill = measure("24990902");
    EXPECT_EQ(Count("Medic_DumpCompensable"), 5);
    EXPECT_GT(shortBill.activate, 0u);
    EXPECT_EQ(longBill.activate, shortBill.activate) << testing::PrintToString(longBill.activateSql);
    EXPECT_GT(shortBill.tag, 0u);
    EXPECT_EQ(longBill.tag, shortBill.tag) << testing::PrintToString(longBill.tagSql);
}

// A failing rebuild undoes the tag, the delete of the compensable items and of the dumped charges; the
// line shows as it was.
TEST_F(SlashingNewTest, AFailedRebuildLeavesTheLineAsItWas) {
    frmSlashingNew& w = Open();
    w.cmdActivate.Click();
    const std::string rows = WorkingRows();
    const int compensable = Count("Medic_Compensable"), dumped = Count("Medic_DumpCharges");
    {
        testsupport::ProcSpy failing("Medic_RebuildDumpCharges", "disk full");
        EXPECT_THROW(Toggle("PH002"), db::Error);
    }
    EXPECT_FALSE(conn->InTransaction());
    EXPECT_EQ(WorkingRows(), rows);
    EXPECT_EQ(Count("Medic_Compensable"), compensable);
    EXPECT_EQ(Count("Medic_DumpCharges"), dumped);
    const int r = RowOf("PH002");
    EXPECT_EQ(w.grdCompensable.TextMatrix(r, 7), "0");
    EXPECT_EQ(w.grdCompensable.Cell(r, 0).picture, w.imgCheck.Picture());
    EXPECT_EQ(Totals(), (std::pair<std::string, std::string>{"7,550.00", "0.00"}));
    EXPECT_TRUE(caller.posted.empty());
}

// The lines, the compensable items and the dumped charges go in as one unit: a failure at any step leaves
// none of them, and the window stays closed to tagging with Activate still there to try again.
TEST_F(SlashingNewTest, AFailedActivateInsertsNothing) {
    for (const char* step :
         {"Medic_InsertCompensableLines", "Medic_AutoComputeCompensableNew", "Medic_RebuildDumpCharges"}) {
        SCOPED_TRACE(step);
        frmSlashingNew& w = Open();
        const int compensable = Count("Medic_Compensable"), dumped = Count("Medic_DumpCharges");
        {
            testsupport::ProcSpy failing(step, "disk full");
            EXPECT_THROW(w.cmdActivate.Click(), db::Error);
        }
        EXPECT_FALSE(conn->InTransaction());
        EXPECT_EQ(Count("Medic_DumpCompensable"), 0);
        EXPECT_EQ(Count("Medic_Compensable"), compensable);
        EXPECT_EQ(Count("Medic_DumpCharges"), dumped);
        EXPECT_TRUE(w.fraActivate.Visible());
        EXPECT_TRUE(w.cmdActivate.Visible());
        EXPECT_TRUE(w.cmdActivate.Enabled());
        EXPECT_FALSE(w.fraCompensable.Enabled());
        EXPECT_FALSE(w.cmbSearch.Enabled());
        EXPECT_FALSE(w.pb1.Visible());
        // Once the fault is gone the same window activates.
        w.cmdActivate.Click();
        EXPECT_EQ(Count("Medic_DumpCompensable"), 5);
        EXPECT_GT(Count("Medic_DumpCharges"), 0);
        EXPECT_TRUE(w.fraCompensable.Enabled());
        EXPECT_FALSE(w.fraActivate.Visible());
        w.Unload();
        Seed("DELETE FROM Medic_DumpCompensable WHERE IDNum = '24990901'");
    }
}

// ---- Another user's computation ----------------------------------------------------------------------

TEST_F(SlashingNewTest, ViewingAnotherUsersPostingRefusesTagging) {
    Seed("INSERT INTO tbMedActual (IDNum, UserID) VALUES ('24990901', 'SUPER')");
    desk.ExpectMsgBox("Items already been post by " + app::GetUserName("SUPER") + ". Do you want to view?",
                      ui::vbYes, "Notice");
    frmSlashingNew& w = Open();
    EXPECT_TRUE(w.ViewingOnly);
    EXPECT_EQ(w.sbSlashing.Panels(3).Text(), "Viewing Mode");
    EXPECT_FALSE(w.cmdActivate.Visible());
    EXPECT_TRUE(w.fraCompensable.Enabled());
    EXPECT_NE(w.grdCompensable.RowHeight(RowOf("PH001")), 0); // nothing hidden
    desk.ExpectMsgBox("You are not allowed to slash! This is a Viewing Only!", ui::vbOK, "Slashing Message");
    Toggle("PH002");
    EXPECT_TRUE(desk.Done()) << desk.Pending();
    // The over-medication editor opens to be looked at only.
    desk.OnModal("frmOverMedication", [&](ui::Form& f) {
        EXPECT_TRUE(dynamic_cast<compute::tagging::frmOverMedication&>(f).ViewOnly);
        f.Unload();
    });
    w.cmdUpdate.Click();
    EXPECT_TRUE(desk.Done()) << desk.Pending();
    EXPECT_EQ(Count("Medic_DumpCompensable"), 0);
}

// Declining to view another user's posting does not let the clerk tag that user's computation afresh,
// from the pharmacy's road (no opener) as from billing's: the clerk is told the items are only shown, and
// Activate takes no lines.
TEST_F(SlashingNewTest, DecliningToViewStillOnlyShowsAnotherUsersPosting) {
    for (const char* department : {"BILLING", "PHARMA"}) {
        SCOPED_TRACE(department);
        Seed("DELETE FROM tbMedActual WHERE IDNum = '24990901';"
             "INSERT INTO tbMedActual (IDNum, UserID) VALUES ('24990901', 'SUPER')");
        desk.ExpectMsgBox("Items already been post by " + app::GetUserName("SUPER") + ". Do you want to view?",
                          ui::vbNo, "Notice");
        desk.ExpectMsgBox("The computation of this claim was saved by " + app::GetUserName("SUPER") +
                              ". Only the clerk who saved it can tag its items: they are shown for viewing only.",
                          ui::vbOK, "Notice");
        frmSlashingNew& w = Open(department);
        EXPECT_TRUE(desk.Done()) << desk.Pending();
        EXPECT_TRUE(w.ViewingOnly);
        EXPECT_EQ(w.sbSlashing.Panels(3).Text(), "Viewing Mode");
        EXPECT_FALSE(w.cmdActivate.Visible());
        w.cmdActivate.Click();
        EXPECT_EQ(Count("Medic_DumpCompensable"), 0);
        w.Unload();
    }
}

// A computation row that names nobody (started by the claim's entry) holds no computation yet: the clerk's
// own tagging starts, without a question of items posted by nobody.
TEST_F(SlashingNewTest, ARowOfNobodyStartsTheClerksOwnTaggingWithoutAQuestion) {
    Seed("INSERT INTO tbMedActual (IDNum, UserID) VALUES ('24990901', '')");
    frmSlashingNew& w = Open();
    EXPECT_TRUE(desk.Done()) << desk.Pending();
    EXPECT_FALSE(w.ViewingOnly);
    EXPECT_EQ(w.sbSlashing.Panels(3).Text(), "Saving Mode...");
    EXPECT_EQ(w.grdCompensable.RowHeight(RowOf("PH001")), 0);
    EXPECT_TRUE(w.cmdActivate.Visible());
}

TEST_F(SlashingNewTest, TheClerksOwnComputationOpensForEditing) {
    Seed("INSERT INTO tbMedActual (IDNum, UserID) VALUES ('24990901', '" + app::EmployeeCode() + "')");
    frmSlashingNew& w = Open();
    EXPECT_EQ(w.sbSlashing.Panels(3).Text(), "Editing Mode...");
    EXPECT_NE(w.grdCompensable.RowHeight(RowOf("PH001")), 0); // before Activate both departments show
    EXPECT_TRUE(desk.MessageBoxes().empty());
}

// ---- Search
// ------------------------------------------------------------------------------------------------

TEST_F(SlashingNewTest, SearchKeepsToTheDepartmentsOptions) {
    struct Case {
        const char* department;
        int option;
        bool allowed;
    };
    for (const Case& c : {Case{"BILLING", 0, false}, Case{"BILLING", 1, true}, Case{"BILLING", 3, true},
                          Case{"PHARMA", 0, true}, Case{"PHARMA", 2, false}}) {
        SCOPED_TRACE(std::string(c.department) + " " + std::to_string(c.option));
        frmSlashingNew& w = Open(c.department);
        w.cmdActivate.Click();
        testsupport::ProcSpy search("Medic_GetSearchCompensable");
        if (!c.allowed) desk.ExpectMsgBox("Sorry you cannot search this option!");
        w.cmbSearch.UserSelect(c.option);
        EXPECT_TRUE(desk.Done()) << desk.Pending();
        if (c.allowed) {
            ASSERT_EQ(search.calls.size(), 1u);
            EXPECT_EQ(search.calls[0][1].Text(), app::EmployeeCode());
            EXPECT_EQ(search.calls[0][2].Text(), std::to_string(c.option + 2));
        } else {
            EXPECT_TRUE(search.calls.empty());
        }
        w.Unload();
    }
}

// "OTHERS" lists what is neither the pharmacy's nor the operating room's: PH002, LB001 and the room line;
// the totals stay those of the whole bill (LB001's 800.00 not compensable, the rest compensable).
TEST_F(SlashingNewTest, SearchTotalsStayThoseOfTheWholeBill) {
    frmSlashingNew& w = Open();
    w.cmdActivate.Click();
    Toggle("LB001");
    w.cmbSearch.UserSelect(1);
    ASSERT_EQ(w.grdCompensable.Rows(), 4);
    EXPECT_EQ(RowOf("PH001"), 0);
    EXPECT_EQ(RowOf("OR1"), 0);
    EXPECT_EQ(w.grdCompensable.Cell(RowOf("LB001"), 0).picture, w.imgCross.Picture());
    EXPECT_EQ(w.grdCompensable.Cell(RowOf("PH002"), 0).picture, w.imgCheck.Picture());
    EXPECT_EQ(Totals(), (std::pair<std::string, std::string>{"6,750.00", "800.00"}));
    // A tag under the search moves its line between the whole bill's totals.
    Toggle("PH002");
    EXPECT_EQ(RowOf("PH001"), 0);
    const std::string ph002 = Window().grdCompensable.TextMatrix(RowOf("PH002"), 3);
    EXPECT_EQ(Totals().second, rt::Format(800 + rt::CDbl(ph002), "###,##0.00"));
}

// ---- Buttons ---------------------------------------------------------------------------------------------

TEST_F(SlashingNewTest, UpdateChargesAsksTheSupervisorWhenTheHospitalSaysSo) {
    auto& s = app::Shared();
    s.isAllowUserVerification = true;
    frmSlashingNew& w = Open();
    w.cmdActivate.Click();
    testsupport::ProcSpy reload("Medic_GetLoadCompensable");
    desk.OnModal("frmTransaction_UserValidation", [&](ui::Form& f) {
        s.UserValidated = false;
        f.Unload();
    });
    w.cmdUpdate.Click();
    EXPECT_TRUE(desk.Done()) << desk.Pending();
    EXPECT_TRUE(reload.calls.empty());
}

// Without verification nobody is asked: a check another window refused earlier (UserValidated left False)
// does not hold the editor shut.
TEST_F(SlashingNewTest, UpdateChargesWithoutVerificationIgnoresAnEarlierRefusal) {
    auto& s = app::Shared();
    s.isAllowUserVerification = false;
    frmSlashingNew& w = Open();
    w.cmdActivate.Click();
    s.UserValidated = false;
    bool opened = false;
    desk.OnModal("frmOverMedication", [&](ui::Form& f) {
        opened = true;
        f.Unload();
    });
    w.cmdUpdate.Click();
    EXPECT_TRUE(desk.Done()) << desk.Pending();
    EXPECT_TRUE(opened);
}

// Print Charges opens the tagged charges of the window's admission in the report viewer.
TEST_F(SlashingNewTest, PrintChargesShowsTheTaggedChargesOfTheAdmission) {
    print::frmView::SetProgramFolder(MEDICARE_SOURCE_DIR);
    frmSlashingNew& w = Open("PHARMA");
    w.cmdActivate.Click();
    bool shown = false;
    desk.OnModal<print::frmView>("frmView", [&](print::frmView& v) {
        shown = true;
        EXPECT_EQ(v.WhatReport, 60);
        EXPECT_EQ(v.IdNum, kAdmission);
        EXPECT_EQ(v.Caption(), "Tagged Charges");
        ASSERT_TRUE(v.Report);
        EXPECT_EQ(v.Report->Name(), "TaggedCharges.rpt");
        v.Unload();
    });
    w.cmdPrint.Click();
    print::frmView::SetProgramFolder("");
    EXPECT_TRUE(shown) << ui::Forms::Get<print::frmView>().LastFailure;
    EXPECT_TRUE(desk.Done()) << desk.Pending();
}

// A tag is the line's, whoever's lines of it there are: it counts up the tagging stamp of every user with
// lines of the claim, so that another user's tagging window or computation made before it is refused; the
// stamps of a user without lines, and of another claim, stay.
TEST_F(SlashingNewTest, ATagCountsUpTheTaggingOfEveryUserWithLinesOfTheClaim) {
    Seed("INSERT INTO Medic_DumpCompensable (IDNum, UserID, Code, RevenueID, RefNum, LocationID, isCompensable) "
         "VALUES ('24990901', 'OTHER', 'LB001', 'LB', 'R3', '10', 0), ('24990902', 'THIRD', 'LB001', 'LB', 'R3', "
         "'10', 0)");
    const auto stamp = [&](const std::string& key) {
        return Scalar("SELECT isnull(max(Stamp), 0) FROM tbRecordStamp WHERE RecordKind = 'charge tagging' AND "
                      "RecordKey = '" +
                      key + "'");
    };
    frmSlashingNew& w = Open();
    w.cmdActivate.Click();
    const std::string other = stamp("24990901/OTHER"), own = stamp("24990901/" + app::EmployeeCode());
    Toggle("LB001");
    EXPECT_EQ(std::stoi(stamp("24990901/OTHER")), std::stoi(other) + 1);
    EXPECT_EQ(std::stoi(stamp("24990901/" + app::EmployeeCode())), std::stoi(own) + 1);
    EXPECT_EQ(stamp("24990902/THIRD"), "0");
    EXPECT_EQ(stamp("24990901/NOBODY"), "0");
}

} // namespace
} // namespace taggingtest
