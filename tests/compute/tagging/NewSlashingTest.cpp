// The late-charge tagging window (SlashingForm "3") as the in-patient computation window opens it from its
// "Slashing" button: tagging in the grid, Save, the late charges, Recompute, viewing another clerk's
// tagging, and what the computation window is left with when the tagging window closes.
//
// The test patient: admission 24990101, admitted 03/01/2024. Bill, in posting order:
//   RM301 RA  3,000.00  R1  03/01 09:00  room and board
//   PH001 PH  1,500.00  R2  03/01 10:00  drugs (one drug charged twice: two slips)
//   PH001 PH  2,500.00  R3  03/02 10:00  drugs
//   LB001 LB  2,500.00  R4  03/02 11:00  laboratory
//   OR1   OR  5,000.00  R5  03/02 12:00  operating room
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "app/Queries.h"
#include "app/Shared.h"
#include "app/frmTransaction_UserValidation.h"
#include "compute/ComputeFixture.h"
#include "compute/ComputeShared.h"
#include "compute/tagging/frmNewSlashing.h"
#include "compute/tagging/frmOverMedicationNew.h"
#include "compute/common/Opening.h"
#include "platform/db/Connection.h"
#include "platform/db/Quote.h"
#include "platform/db/RecordStamp.h"
#include "platform/runtime/Convert.h"
#include "support/ProcSpy.h"

namespace computetest {
namespace {

using compute::tagging::frmNewSlashing;
using Column = std::vector<std::string>;

const char* const kChanges = "Changes have been made! Do you want to save it?";

class NewSlashingTest : public ComputeFixture {
protected:
    void SetUp() override {
        ComputeFixture::SetUp();
        if (HasFatalFailure()) return;
        Seed("INSERT INTO tbMaster (HospNum, LastName, FirstName, MiddleName, BirthDate, Sex) VALUES "
             "('099101', 'SANTOS', 'JUAN', 'DELA', '1950-02-01 00:00:00.000', 'M');"
             "INSERT INTO tbPatient (IDNum, HospNum, AdmDate, DcrDate, AccountNum, RoomID) VALUES "
             "('24990101', '099101', '2024-03-01 08:00:00.000', '2024-03-04 10:00:00.000', '099101', "
             "'301-A');"
             "INSERT INTO billing.tbBillDailyBill (IDNum, RevenueID, ItemID, Amount, Quantity, RefNum, "
             "TransDate, LocationID) VALUES "
             "('24990101', 'RA', 'RM301', 3000, 3, 'R1', '2024-03-01 09:00:00.000', '10'),"
             "('24990101', 'PH', 'PH001', 1500, 1, 'R2', '2024-03-01 10:00:00.000', '20'),"
             "('24990101', 'PH', 'PH001', 2500, 1, 'R3', '2024-03-02 10:00:00.000', '20'),"
             "('24990101', 'LB', 'LB001', 2500, 1, 'R4', '2024-03-02 11:00:00.000', '30'),"
             "('24990101', 'OR', 'OR1', 5000, 1, 'R5', '2024-03-02 12:00:00.000', '50');");
        auto& s = app::Shared();
        s.isAllowSlashing = true;
        s.SlashingForm = "3";
        clerk = app::EmployeeCode();
    }

    // Opens the computation window (once) and its tagging window, which `act` works in and closes.
    frmMedComputationACR& Tagging(std::function<void(frmNewSlashing&)> act) {
        frmMedComputationACR& win = Window().IsLoaded() ? Window() : OpenOn(kAdmission);
        desk.OnModal<frmNewSlashing>("frmNewSlashing", act);
        win.cmdSlashing.Click();
        EXPECT_TRUE(desk.Done()) << desk.Pending();
        return win;
    }

    // The grid row of a charge line (by its slip), 0 when it is not listed.
    static int RowOf(const frmNewSlashing& t, const std::string& refNum) {
        for (int r = 1; r < t.grdCompensable.Rows(); ++r)
            if (t.grdCompensable.TextMatrix(r, 11) == refNum) return r;
        return 0;
    }
    // Double-clicks the line of that slip.
    static void Toggle(frmNewSlashing& t, const std::string& refNum) {
        const int r = RowOf(t, refNum);
        ASSERT_GT(r, 0) << refNum;
        t.grdCompensable.UserDblClickCell(r, 2);
    }
    void Save(frmNewSlashing& t) {
        desk.ExpectMsgBox("Data saved successfully!", ui::vbOK, "MESSAGE");
        t.cmdSave.Click();
    }

    // "isCompensable/QtyAllowed/AmountAllowed" of each of a user's tagging lines, by slip.
    std::vector<std::string> Tags(const std::string& user) {
        std::vector<std::string> v;
        auto rs = conn->Open("SELECT RefNum, isCompensable, QtyAllowed, AmountAllowed FROM "
                             "Medicare..Medic_DumpCompensable WHERE IDNum = '24990101' AND UserID = " +
                             db::Quote(user) + " ORDER BY RefNum");
        for (; !rs.IsEOF(); rs.MoveNext())
            v.push_back(rs.Fields(0).Text() + ":" + rs.Fields(1).Text() + "/" +
                        rt::PlainNumber(rs.Fields(2).ToDouble()) + "/" +
                        rt::PlainNumber(rs.Fields(3).ToDouble()));
        return v;
    }
    // "Actual" of the computation grid, rows 1 to 4.
    Column Actual() {
        Column c = ComputeColumn(4);
        c.pop_back();
        return c;
    }
    // The clerk's tagging lines of the claim, tagged at `when`, the slips given not compensable.
    void SeedTagging(const std::string& user, const std::vector<std::string>& refs,
                     const std::vector<std::string>& notCompensable, const std::string& when) {
        for (const std::string& ref : refs) {
            const bool tagged =
                std::find(notCompensable.begin(), notCompensable.end(), ref) != notCompensable.end();
            Seed("INSERT INTO Medic_DumpCompensable (IDNum, UserID, Code, RevenueID, RefNum, LocationID, "
                 "Amount, "
                 "isCompensable, QtyAllowed, AmountAllowed, SlashedDate) SELECT IDNum, '" +
                 user + "', ItemID, RevenueID, RefNum, LocationID, Amount, " +
                 (tagged ? "1, 0, 0" : "0, Quantity, Amount") + ", '" + when +
                 "' FROM billing.tbBillDailyBill WHERE RefNum = '" + ref + "'");
        }
    }

    std::string clerk;
};

// ---- tagging, Save and the computation grid ------------------------------------------------------------

// Tagging nothing, part of the bill or most of it: the totals while tagging, the lines Save writes (by
// slip: the two PH001 lines keep their own tags), and the "Actual" column the computation window reads
// back after Exit.
TEST_F(NewSlashingTest, TaggedLinesReachTheComputationGridThroughSave) {
    struct Case {
        const char* name;
        std::vector<std::string> tag; // slips double-clicked
        const char* notCompensable;   // lblTOTAL
        const char* compensable;      // lblTotal1
        std::vector<std::string> saved;
        Column actual;
    };
    const Case cases[] = {
        {"nothing",
         {},
         "0.00",
         "14,500.00",
         {"R1:0/3/3000", "R2:0/1/1500", "R3:0/1/2500", "R4:0/1/2500", "R5:0/1/5000"},
         {"3,000.00", "4,000.00", "2,500.00", "5,000.00"}},
        {"laboratory",
         {"R4"},
         "2,500.00",
         "12,000.00",
         {"R1:0/3/3000", "R2:0/1/1500", "R3:0/1/2500", "R4:1/0/0", "R5:0/1/5000"},
         {"3,000.00", "4,000.00", "", "5,000.00"}},
        {"first slip of the drug",
         {"R2"},
         "1,500.00",
         "13,000.00",
         {"R1:0/3/3000", "R2:1/0/0", "R3:0/1/2500", "R4:0/1/2500", "R5:0/1/5000"},
         {"3,000.00", "2,500.00", "2,500.00", "5,000.00"}},
        {"both drug slips and the laboratory",
         {"R2", "R3", "R4"},
         "6,500.00",
         "8,000.00",
         {"R1:0/3/3000", "R2:1/0/0", "R3:1/0/0", "R4:1/0/0", "R5:0/1/5000"},
         {"3,000.00", "", "", "5,000.00"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Seed("DELETE FROM Medic_DumpCompensable");
        frmMedComputationACR& win = Tagging([&](frmNewSlashing& t) {
            EXPECT_EQ(t.sbSlashing.Panels(3).Text(), "Saving Mode...");
            EXPECT_TRUE(t.cmdActivate.Visible());
            EXPECT_FALSE(t.fraCompensable.Enabled());
            EXPECT_FALSE(t.picButton.Enabled());
            t.cmdActivate.Click();
            EXPECT_FALSE(t.cmdActivate.Visible());
            EXPECT_TRUE(t.picButton.Enabled());
            EXPECT_EQ(Tags(clerk).size(), 5u);
            for (const std::string& ref : c.tag)
                Toggle(t, ref);
            EXPECT_EQ(t.lblTOTAL.Caption(), c.notCompensable);
            EXPECT_EQ(t.lblTotal1.Caption(), c.compensable);
            for (const std::string& ref : c.tag)
                EXPECT_EQ(t.grdCompensable.TextMatrix(RowOf(t, ref), 7), "1");
            Save(t);
            EXPECT_EQ(Tags(clerk), c.saved);
            t.cmdExit.Click();
            EXPECT_FALSE(t.IsLoaded());
        });
        EXPECT_FALSE(ui::Forms::Get<frmNewSlashing>().ViewingOnly);
        EXPECT_EQ(Actual(), c.actual);
        EXPECT_TRUE(win.cmdSave.Enabled());
        EXPECT_TRUE(win.cmdPrint34.Enabled());
        EXPECT_EQ(win.chkRecompute.Value(), 0);
    }
}

// A double-click (or Space) changes the grid only: room and board and the operating room refuse it, and
// leaving without saving writes nothing.
TEST_F(NewSlashingTest, ADoubleClickChangesOnlyTheGrid) {
    Tagging([&](frmNewSlashing& t) {
        t.cmdActivate.Click();
        const std::vector<std::string> before = Tags(clerk);
        for (const char* ref : {"R1", "R5"}) {
            desk.ExpectMsgBox("This item is Viewing only!", ui::vbOK);
            Toggle(t, ref);
            EXPECT_EQ(t.grdCompensable.TextMatrix(RowOf(t, ref), 7), "0") << ref;
        }
        EXPECT_TRUE(t.ChangesSaved());
        Toggle(t, "R4");
        Toggle(t, "R2");
        // Space toggles the current line as a double-click does.
        ASSERT_TRUE(t.grdCompensable.SetFocus());
        t.PressKey(32);
        EXPECT_EQ(t.grdCompensable.TextMatrix(RowOf(t, "R2"), 7), "0");
        EXPECT_EQ(t.lblTOTAL.Caption(), "2,500.00");
        EXPECT_FALSE(t.ChangesSaved());
        EXPECT_EQ(Tags(clerk), before);
        // The header row is no line: a double-click there does nothing.
        t.grdCompensable.Row(0);
        t.grdCompensable.DblClick();
        desk.ExpectMsgBox(kChanges, ui::vbNo);
        t.cmdExit.Click();
        EXPECT_FALSE(t.IsLoaded());
        EXPECT_EQ(Tags(clerk), before);
    });
}

// A Save that fails on its way leaves every line as it was and says nothing of success; Exit answering
// Yes to saving then keeps the window open with the clerk's tags, and saves once the table takes writes.
TEST_F(NewSlashingTest, ASaveThatFailsHalfWayWritesNothing) {
    Tagging([&](frmNewSlashing& t) {
        t.cmdActivate.Click();
        const std::vector<std::string> before = Tags(clerk);
        Toggle(t, "R2");
        Toggle(t, "R4");
        // The laboratory line is written after the drug's.
        Seed("CREATE TEMP TRIGGER refuse_lab BEFORE UPDATE ON Medic_DumpCompensable WHEN NEW.RefNum = 'R4' "
             "BEGIN SELECT RAISE(ABORT, 'disk full'); END");
        desk.ExpectMsgBox("ERROR : disk full", ui::vbOK);
        EXPECT_FALSE(t.Save());
        EXPECT_EQ(Tags(clerk), before);
        EXPECT_FALSE(t.ChangesSaved());

        desk.ExpectMsgBox(kChanges, ui::vbYes);
        desk.ExpectMsgBox("ERROR : disk full", ui::vbOK);
        EXPECT_FALSE(t.Unload());
        EXPECT_TRUE(t.IsLoaded());
        EXPECT_EQ(t.grdCompensable.TextMatrix(RowOf(t, "R4"), 7), "1");

        Seed("DROP TRIGGER refuse_lab");
        desk.ExpectMsgBox(kChanges, ui::vbYes);
        desk.ExpectMsgBox("Data saved successfully!", ui::vbOK, "MESSAGE");
        EXPECT_TRUE(t.Unload());
    });
    EXPECT_EQ(Tags(clerk), (std::vector<std::string>{"R1:0/3/3000", "R2:1/0/0", "R3:0/1/2500", "R4:1/0/0",
                                                     "R5:0/1/5000"}));
}

// Exit answering Yes to saving when the supervisor refuses the check: nothing is written and the window
// stays open with the clerk's tags; a passed check then saves them and closes.
TEST_F(NewSlashingTest, ARefusedSupervisorAtExitKeepsTheWindowAndItsTags) {
    app::Shared().isAllowUserVerification = true;
    Tagging([&](frmNewSlashing& t) {
        t.cmdActivate.Click();
        const std::vector<std::string> before = Tags(clerk);
        Toggle(t, "R4");
        desk.ExpectMsgBox(kChanges, ui::vbYes);
        desk.OnModal("frmTransaction_UserValidation", [](ui::Form& f) { f.Unload(); });
        t.cmdExit.Click();
        EXPECT_TRUE(t.IsLoaded());
        EXPECT_EQ(t.grdCompensable.TextMatrix(RowOf(t, "R4"), 7), "1");
        EXPECT_FALSE(t.ChangesSaved());
        EXPECT_EQ(Tags(clerk), before);

        desk.ExpectMsgBox(kChanges, ui::vbYes);
        desk.OnModal<app::frmTransaction_UserValidation>("frmTransaction_UserValidation",
                                                         [](app::frmTransaction_UserValidation& f) {
                                                             f.txtUserID.SetFocus();
                                                             f.Type("SUPER\r");
                                                             f.Type("super\r");
                                                         });
        desk.ExpectMsgBox("Data saved successfully!", ui::vbOK, "MESSAGE");
        t.cmdExit.Click();
        EXPECT_FALSE(t.IsLoaded());
    });
    EXPECT_EQ(Tags(clerk), (std::vector<std::string>{"R1:0/3/3000", "R2:0/1/1500", "R3:0/1/2500", "R4:1/0/0",
                                                     "R5:0/1/5000"}));
}

// ---- closing before the lines are taken ----------------------------------------------------------------

// Leaving before ACTIVATE took the lines leaves the claim without the clerk's tagging: the computation
// may not be saved or printed from it. After ACTIVATE it may.
TEST_F(NewSlashingTest, ExitBeforeActivationKeepsTheComputationFromBeingSaved) {
    for (bool activate : {false, true}) {
        SCOPED_TRACE(activate ? "activated" : "not activated");
        Seed("DELETE FROM Medic_DumpCompensable");
        frmMedComputationACR& win = Tagging([&](frmNewSlashing& t) {
            if (activate) t.cmdActivate.Click();
            t.Close();
        });
        EXPECT_EQ(win.cmdSave.Enabled(), activate);
        EXPECT_EQ(win.cmdPrint34.Enabled(), activate);
    }
}

// ---- late charges and Recompute ------------------------------------------------------------------------

// Recompute throws away the clerk's lines that this window read: a tagging of the claim saved on another
// workstation since (here as that workstation's save would count it) refuses it, and the lines stay.
TEST_F(NewSlashingTest, RecomputeOverATaggingSavedElsewhereIsRefusedAndKeepsTheLines) {
    Seed("INSERT INTO tbMedActual (IDNum, UserID) VALUES ('24990101', '" + clerk + "')");
    SeedTagging(clerk, {"R1", "R2", "R3"}, {"R2"}, "2024-03-02 10:30:00");
    // The laboratory and the operating room were posted after the tagging: the opening says so.
    desk.ExpectMsgBox(compute::common::BillChangedSinceTaggingMessage("3"), ui::vbOK, "Notice");
    Tagging([&](frmNewSlashing& t) {
        ASSERT_TRUE(t.cmdRecompute.Enabled());
        db::RecordStamps::CountUp(app::Connection(), db::StampedRecord::ChargeTagging("24990101", clerk));
        desk.ExpectMsgBox("Late charges has been found! Charges will be consolidated and it will require "
                          "reslashing of the items.\r\nAre you sure do you want to recompute charges?",
                          ui::vbYes, "WARNING");
        desk.ExpectMsgBox("ERROR : The tagging of the charges of claim 24990101 was saved on another workstation "
                          "after you opened it, and nothing of your save was kept. Close the window, open the claim "
                          "again to see that save, and enter your changes again.",
                          ui::vbOK);
        t.cmdRecompute.Click();
        EXPECT_EQ(Tags(clerk).size(), 3u) << "the clerk's lines stay";
        EXPECT_FALSE(t.ActivationPending());
        t.Close();
    });
}

// The lines of the clerk's own tagging cleared before a fresh tagging count his tagging up, so that his
// tagging window open on another workstation, which read those lines, cannot save over them.
TEST_F(NewSlashingTest, ClearingTheClerksOwnLinesRefusesHisTaggingReadBefore) {
    SeedTagging(clerk, {"R1", "R2", "R3"}, {"R2"}, "2024-03-02 10:30:00");
    const db::StampedRecord tagging = db::StampedRecord::ChargeTagging("24990101", clerk);
    db::RecordStamps elsewhere;
    elsewhere.Read(app::Connection(), tagging);
    compute::common::ClearOwnTaggingWork("24990101", true);
    EXPECT_TRUE(Tags(clerk).empty());
    db::Transaction save(app::Connection());
    EXPECT_THROW(elsewhere.Saved(app::Connection(), tagging), db::ChangedElsewhere);
}


// The clerk computed the claim and tagged its lines at 03/02 10:30, before the laboratory and the
// operating room were posted: those two are the late charges. Recompute throws the clerk's tagging away;
// leaving before ACTIVATE takes the lines again keeps the computation from being saved, and the next
// opening, with no tagging left, asks for no late charges at all.
TEST_F(NewSlashingTest, LateChargesAreTheLinesPostedAfterTheTagging) {
    Seed("INSERT INTO tbMedActual (IDNum, UserID) VALUES ('24990101', '" + clerk + "')");
    SeedTagging(clerk, {"R1", "R2", "R3"}, {"R2"}, "2024-03-02 10:30:00");
    testsupport::ProcSpy late("Medic_GetLateCompensable");
    // The computation's opening tells of them first.
    desk.ExpectMsgBox(compute::common::BillChangedSinceTaggingMessage("3"), ui::vbOK, "Notice");
    frmMedComputationACR& win = Tagging([&](frmNewSlashing& t) {
        EXPECT_EQ(t.sbSlashing.Panels(3).Text(), "Editing Mode...");
        EXPECT_FALSE(t.cmdActivate.Visible());
        EXPECT_EQ(t.grdCompensable.Rows(), 4); // the clerk's three lines
        EXPECT_EQ(t.lblTOTAL.Caption(), "1,500.00");
        ASSERT_EQ(late.calls.size(), 1u);
        EXPECT_EQ(late.calls[0][2].Text(), "03/02/2024 10:30:00");
        ASSERT_EQ(t.grdLateCharges.Rows(), 3);
        EXPECT_EQ(t.grdLateCharges.TextMatrix(1, 1), "LB001");
        EXPECT_EQ(t.grdLateCharges.TextMatrix(2, 1), "OR1");
        EXPECT_TRUE(t.cmdRecompute.Enabled());

        desk.ExpectMsgBox("Late charges has been found! Charges will be consolidated and it will require "
                          "reslashing of the items.\r\nAre you sure do you want to recompute charges?",
                          ui::vbYes, "WARNING");
        t.cmdRecompute.Click();
        EXPECT_TRUE(Tags(clerk).empty());
        EXPECT_TRUE(t.ActivationPending());
        EXPECT_TRUE(t.cmdActivate.Visible());
        EXPECT_FALSE(t.picButton.Enabled());
        EXPECT_EQ(t.grdCompensable.Rows(), 6); // every line of the bill, late ones included
        t.OptSearch(2).Value(true);            // ignored until ACTIVATE
        EXPECT_EQ(t.grdCompensable.Rows(), 6);
        t.Close();
    });
    EXPECT_FALSE(win.cmdSave.Enabled());
    EXPECT_FALSE(win.cmdPrint34.Enabled());

    Tagging([&](frmNewSlashing& t) {
        ASSERT_EQ(late.calls.size(), 2u);
        EXPECT_EQ(late.calls[1][2].Text(), "");
        EXPECT_FALSE(t.TaggingDate().has_value());
        EXPECT_EQ(t.grdLateCharges.Rows(), 1);
        EXPECT_FALSE(t.cmdRecompute.Enabled());
        EXPECT_TRUE(t.cmdActivate.Visible());
        t.cmdActivate.Click();
        EXPECT_EQ(Tags(clerk).size(), 5u);
        t.cmdExit.Click();
    });
    EXPECT_TRUE(win.cmdSave.Enabled());
}

// Under a filter only the lines shown are saved; unsaved tags are offered for saving first. The totals
// stay those of the whole bill (here the clerk's lines), whatever the filter shows.
TEST_F(NewSlashingTest, AFilterShowsOneCategoryAndSaveWritesOnlyItsLines) {
    Tagging([&](frmNewSlashing& t) {
        t.cmdActivate.Click();
        Toggle(t, "R4");
        desk.ExpectMsgBox(kChanges, ui::vbYes);
        desk.ExpectMsgBox("Data saved successfully!", ui::vbOK, "MESSAGE");
        t.OptSearch(2).Value(true); // drugs
        EXPECT_EQ(t.grdCompensable.Rows(), 3);
        EXPECT_EQ(t.lblTotal1.Caption(), "12,000.00");
        EXPECT_EQ(t.lblTOTAL.Caption(), "2,500.00");
        Toggle(t, "R3"); // not saved yet, counted at once
        EXPECT_EQ(t.lblTotal1.Caption(), "9,500.00");
        EXPECT_EQ(t.lblTOTAL.Caption(), "5,000.00");
        Save(t);
        EXPECT_EQ(Tags(clerk), (std::vector<std::string>{"R1:0/3/3000", "R2:0/1/1500", "R3:1/0/0", "R4:1/0/0",
                                                         "R5:0/1/5000"}));
        // A category without lines leaves one empty row, which Save passes over.
        Seed("DELETE FROM Medic_DumpCompensable WHERE RefNum = 'R5'");
        t.OptSearch(4).Value(true);
        EXPECT_EQ(t.grdCompensable.Rows(), 2);
        EXPECT_EQ(t.lblTotal1.Caption(), "4,500.00");
        EXPECT_EQ(t.lblTOTAL.Caption(), "5,000.00");
        Save(t);
        t.cmdExit.Click();
    });
}

// "Update Charges" opens the over-medication editor on the clerk's lines; the grid then shows the lines
// as the editor left them.
TEST_F(NewSlashingTest, UpdateChargesReloadsTheLinesTheEditorChanged) {
    Tagging([&](frmNewSlashing& t) {
        t.cmdActivate.Click();
        desk.OnModal<compute::tagging::frmOverMedicationNew>(
            "frmOverMedicationNew", [&](compute::tagging::frmOverMedicationNew& editor) {
                EXPECT_EQ(editor.UserID, clerk);
                EXPECT_EQ(editor.IdNum, kAdmission);
                // Half of the second drug slip (2,500.00) is allowed: typed, Tab, Update/Exit.
                auto& g = editor.grdMedication;
                int r = 1;
                while (r < g.Rows() - 1 && g.TextMatrix(r, g.Cols() - 1) != "R3")
                    ++r;
                g.Row(r);
                g.Col(7);
                editor.Type("0.5\t");
                EXPECT_EQ(g.TextMatrix(r, 8), "1250.00");
                desk.ExpectMsgBox("Data saved successfully!", ui::vbOK, "MESSAGE");
                editor.cmdUpdate.Click();
            });
        t.cmdUpdate.Click();
        EXPECT_TRUE(desk.Done()) << desk.Pending();
        EXPECT_TRUE(t.fraCompensable.Enabled());
        EXPECT_EQ(t.grdCompensable.Rows(), 6);
        EXPECT_EQ(rt::AmountOrZero(t.grdCompensable.TextMatrix(RowOf(t, "R3"), 12)), 1250);
        // The totals follow what the editor allowed: the other half of the slip is not compensable.
        EXPECT_EQ(t.lblTotal1.Caption(), "13,250.00");
        EXPECT_EQ(t.lblTOTAL.Caption(), "1,250.00");
        t.cmdExit.Click();
    });
}

// Update Charges reads the lines again: tags not saved yet are offered for saving first (Yes keeps them,
// No lets them go), as before a filter.
TEST_F(NewSlashingTest, UpdateChargesOffersToSaveTheTagsFirst) {
    for (int answer : {ui::vbYes, ui::vbNo}) {
        SCOPED_TRACE(answer == ui::vbYes ? "Yes" : "No");
        Seed("DELETE FROM Medic_DumpCompensable");
        Tagging([&](frmNewSlashing& t) {
            t.cmdActivate.Click();
            Toggle(t, "R4");
            desk.ExpectMsgBox(kChanges, answer);
            if (answer == ui::vbYes) desk.ExpectMsgBox("Data saved successfully!", ui::vbOK, "MESSAGE");
            desk.OnModal("frmOverMedicationNew", [](ui::Form& f) { f.Unload(); });
            t.cmdUpdate.Click();
            EXPECT_TRUE(desk.Done()) << desk.Pending();
            EXPECT_EQ(t.grdCompensable.TextMatrix(RowOf(t, "R4"), 7), answer == ui::vbYes ? "1" : "0");
            EXPECT_TRUE(t.ChangesSaved());
            t.cmdExit.Click();
        });
        EXPECT_EQ(Tags(clerk)[3], answer == ui::vbYes ? "R4:1/0/0" : "R4:0/1/2500");
    }
}

// ---- another clerk's claim -----------------------------------------------------------------------------

// SUPER computed the claim and tagged the first drug slip. Viewing shows SUPER's lines and tags and lets
// nothing be tagged; the computation window may then neither save nor print, and keeps its grid.
TEST_F(NewSlashingTest, ViewingAnotherClerksClaim) {
    Seed("INSERT INTO tbMedActual (IDNum, UserID) VALUES ('24990101', 'SUPER')");
    SeedTagging("SUPER", {"R2", "R4"}, {"R2"}, "2024-03-02 10:30:00");
    frmMedComputationACR& win = OpenOn(kAdmission);
    const Column before = Actual();
    desk.ExpectMsgBox("Items already been post by " + app::GetUserName("SUPER") + ". Do you want to view?",
                      ui::vbYes, "Notice");
    Tagging([&](frmNewSlashing& t) {
        EXPECT_TRUE(t.ViewingOnly);
        EXPECT_EQ(t.sbSlashing.Panels(3).Text(), "Viewing Mode");
        EXPECT_EQ(t.grdCompensable.Rows(), 3);
        EXPECT_EQ(t.lblTOTAL.Caption(), "1,500.00");
        EXPECT_EQ(t.lblTotal1.Caption(), "2,500.00");
        EXPECT_FALSE(t.cmdActivate.Visible());
        EXPECT_FALSE(t.cmdSave.Enabled());
        EXPECT_FALSE(t.cmdRecompute.Enabled()); // though R5 was posted after SUPER's tagging
        EXPECT_EQ(t.grdLateCharges.Rows(), 2);  // R5
        desk.ExpectMsgBox("You are not allowed to slash! This is a Viewing Only!", ui::vbOK,
                          "Slashing Message");
        Toggle(t, "R4");
        EXPECT_EQ(t.grdCompensable.TextMatrix(RowOf(t, "R4"), 7), "0");
        EXPECT_TRUE(t.cmdExit.UserClick());
    });
    EXPECT_TRUE(Tags(clerk).empty());
    EXPECT_FALSE(win.cmdSave.Enabled());
    EXPECT_FALSE(win.cmdPrint34.Enabled());
    EXPECT_EQ(Actual(), before);

    // Declining to view does not let the clerk tag SUPER's computation afresh: the clerk is told, the items
    // are only shown, Activate takes no lines, and SUPER's lines stay.
    desk.ExpectMsgBox("Items already been post by " + app::GetUserName("SUPER") + ". Do you want to view?",
                      ui::vbNo, "Notice");
    desk.ExpectMsgBox("The computation of this claim was saved by " + app::GetUserName("SUPER") +
                          ". Only the clerk who saved it can tag its items: they are shown for viewing only.",
                      ui::vbOK, "Notice");
    Tagging([&](frmNewSlashing& t) {
        EXPECT_TRUE(t.ViewingOnly);
        EXPECT_EQ(t.sbSlashing.Panels(3).Text(), "Viewing Mode");
        EXPECT_FALSE(t.cmdActivate.Visible());
        t.cmdActivate.Click();
        t.cmdExit.Click();
    });
    EXPECT_TRUE(Tags(clerk).empty());
    EXPECT_EQ(Tags("SUPER"), (std::vector<std::string>{"R2:1/0/0", "R4:0/1/2500"}));
    EXPECT_FALSE(win.cmdSave.Enabled());
}

} // namespace
} // namespace computetest
