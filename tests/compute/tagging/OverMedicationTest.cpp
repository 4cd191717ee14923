// The over-medication editors: what a typed allowance becomes, which working row each write reaches (two
// lines of one drug are two rows), and that a write is all or nothing.
#include <gtest/gtest.h>

#include <string>

#include "app/Shared.h"
#include "app/frmTransaction_UserValidation.h"
#include "compute/tagging/frmOverMedication.h"
#include "compute/tagging/frmOverMedicationNew.h"
#include "platform/db/Error.h"
#include "support/WindowFixture.h"

namespace {

using compute::tagging::frmOverMedication;
using compute::tagging::frmOverMedicationNew;

// One admission whose bill charges the same drug twice (two reference numbers) and a laboratory line;
// the clerk's working rows allow each line in full, and so do another user's.
constexpr const char* kAdm = "24990801";
const char* const kChanges = "Changes have been made! Do you want to save it?";
const char* const kSaved = "Data saved successfully!";

const char* const kBill =
    "INSERT INTO billing.tbBillDailyBill (IDNum, RevenueID, ItemID, Amount, Quantity, RefNum, LocationID) "
    "VALUES ('24990801', 'PH', 'MED1', 250, 10, 'R1', '20'), ('24990801', 'PH', 'MED1', 250, 10, 'R2', "
    "'20'), "
    "('24990801', 'LB', 'LB001', 1500, 1, 'R3', '30')";

std::string WorkingRows(const std::string& user) {
    return "INSERT INTO Medic_DumpCompensable (IDNum, UserID, Code, RevenueID, RefNum, LocationID, Amount, "
           "isCompensable, QtyAllowed, AmountAllowed, isHMO) VALUES "
           "('24990801', '" +
           user +
           "', 'MED1', 'PH', 'R1', '20', 250, 0, 10, 250, 0), "
           "('24990801', '" +
           user +
           "', 'MED1', 'PH', 'R2', '20', 250, 0, 10, 250, 0), "
           "('24990801', '" +
           user + "', 'LB001', 'LB', 'R3', '30', 1500, 0, 1, 1500, 0)";
}

// Types into a cell through the entry box and presses Enter.
template <class W> void TypeInto(W& w, int row, int col, const std::string& text) {
    w.grdMedication.Row(row);
    w.grdMedication.Col(col);
    ASSERT_TRUE(w.txtEntry.Visible());
    w.txtEntry.Text(text);
    int key = ui::vbKeyReturn;
    w.txtEntry.KeyDown(key, 0);
}

// The grid row of a line by its item and reference number.
template <class W> int RowOf(W& w, const std::string& code, const std::string& refNum) {
    auto& g = w.grdMedication;
    for (int r = 1; r < g.Rows(); ++r)
        if (g.TextMatrix(r, 2) == code && g.TextMatrix(r, g.Cols() - 1) == refNum) return r;
    ADD_FAILURE() << "no line " << code << " " << refNum;
    return 1;
}

template <class W> class OverMedicationFixture : public testsupport::WindowFixture<W> {
protected:
    void SetUp() override {
        testsupport::WindowFixture<W>::SetUp();
        this->Seed(kBill);
        this->Seed(WorkingRows("CLERK"));
        this->Seed(WorkingRows("OTHER"));
    }
    // "QtyAllowed/AmountAllowed" of one working row.
    std::string Allowed(const std::string& user, const std::string& refNum) {
        return Sql(
            "SELECT printf('%g/%g', QtyAllowed, AmountAllowed) FROM Medic_DumpCompensable WHERE IDNum = '" +
            std::string(kAdm) + "' AND UserID = '" + user + "' AND RefNum = '" + refNum + "'");
    }
    // The first column of the first row of an SQLite query on the demo database.
    std::string Sql(const std::string& sql) {
        auto rs = this->conn->engine().Query(sql);
        return rs.IsEOF() || rs.Fields(0).IsNull() ? std::string() : rs.Fields(0).Text();
    }
};

class OverMedicationNewTest : public OverMedicationFixture<frmOverMedicationNew> {
protected:
    frmOverMedicationNew& Open(const std::string& user = "CLERK") {
        frmOverMedicationNew& w = Window();
        w.IdNum = kAdm;
        w.UserID = user;
        w.Load();
        return w;
    }
};

class OverMedicationTest : public OverMedicationFixture<frmOverMedication> {
protected:
    frmOverMedication& Open(const std::string& department, bool viewOnly = false) {
        frmOverMedication& w = Window();
        w.IdNum = kAdm;
        w.Department = department;
        w.ViewOnly = viewOnly;
        w.Load();
        return w;
    }
};

// What Enter makes of a typed allowance, on a drug line (10 billed at 250.00) and the laboratory line
// (1 billed at 1,500.00).
TEST_F(OverMedicationNewTest, TypedAllowanceBecomesTheAllowedQuantityAndAmount) {
    struct Case {
        const char* label;
        const char* code;
        const char* refNum;
        int col;
        const char* typed;
        const char* qty;
        const char* amount;
        bool changed; // closing asks whether to write it
    };
    const Case cases[] = {
        {"part of the quantity at the unit price", "MED1", "R1", 7, "4", "4", "100.00", true},
        {"a part of a unit", "MED1", "R1", 7, "2.5", "2.5", "62.50", true},
        {"no quantity allows nothing", "MED1", "R1", 7, "0", "0", "0.00", true},
        {"a negative quantity allows nothing", "MED1", "R1", 7, "-3", "0", "0.00", true},
        {"empty leaves the billed one", "MED1", "R1", 7, "", "10", "250.00", false},
        {"more than billed gives the billed one", "MED1", "R1", 7, "12", "10", "250.00", false},
        {"the full quantity of a reduced line is the full amount", "MED1", "R2", 7, "10", "10", "250.00",
         true},
        {"grouped amount on a full line", "LB001", "R3", 8, "1,200.50", "1", "1200.50", true},
        {"grouped amount as billed", "LB001", "R3", 8, "1,500.00", "1", "1500.00", false},
        {"amount above billed is cut to billed", "LB001", "R3", 8, "2,000.00", "1", "1500.00", false},
        {"negative amount is cut to nothing", "LB001", "R3", 8, "-5", "1", "0.00", true},
        {"not a number leaves the amount", "LB001", "R3", 8, "1,5OO", "1", "1500.00", false},
    };
    // R2 was allowed only in part before.
    Seed("UPDATE Medic_DumpCompensable SET QtyAllowed = 4, AmountAllowed = 100 WHERE UserID = 'CLERK' AND "
         "RefNum = 'R2'");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        frmOverMedicationNew& w = Open();
        const int r = RowOf(w, c.code, c.refNum);
        TypeInto(w, r, c.col, c.typed);
        EXPECT_EQ(w.grdMedication.TextMatrix(r, 7), c.qty);
        EXPECT_EQ(w.grdMedication.TextMatrix(r, 8), c.amount);
        if (c.changed) desk.ExpectMsgBox(kChanges, ui::vbNo);
        w.Unload();
        EXPECT_TRUE(desk.Done()) << desk.Pending();
    }
    EXPECT_EQ(Allowed("CLERK", "R1"), "10/250");
}

TEST_F(OverMedicationNewTest, EnterMovesFromQuantityToAmountThenToTheNextLine) {
    frmOverMedicationNew& w = Open();
    auto& g = w.grdMedication;
    const int last = g.Rows() - 1;
    TypeInto(w, 1, 7, "4");
    EXPECT_EQ(g.Row(), 1);
    EXPECT_EQ(g.Col(), 8);
    int key = ui::vbKeyReturn;
    w.txtEntry.KeyDown(key, 0);
    EXPECT_EQ(g.Row(), 2);
    EXPECT_EQ(g.Col(), 7);
    g.Row(last);
    g.Col(8);
    key = ui::vbKeyReturn;
    w.txtEntry.KeyDown(key, 0);
    EXPECT_EQ(g.Row(), last);
    EXPECT_EQ(g.Col(), 7);
}

// The keys of the entry box as a clerk uses them: Tab stores the cell as Enter does and moves on; Esc
// drops what was typed and leaves the window open; Esc again closes it, asking first when a line was
// changed and not written; a value typed and not yet stored is written by "&Update".
TEST_F(OverMedicationNewTest, TabStoresEscDropsAndClosingAsks) {
    struct Case {
        const char* label;
        const char* keys;   // typed into Med. Qty of R1 once the box is open
        int closeAnswer;    // 0: no question expected
        const char* stored; // R1 after closing
    };
    const Case cases[] = {
        {"Tab stores, closing answered Yes", "4\t", ui::vbYes, "4/100"},
        {"Tab stores, closing answered No", "4\t", ui::vbNo, "10/250"},
        {"Esc drops the typing", "4", 0, "10/250"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        Seed("UPDATE Medic_DumpCompensable SET QtyAllowed = 10, AmountAllowed = 250 WHERE RefNum = 'R1'");
        frmOverMedicationNew& w = Open();
        auto& g = w.grdMedication;
        const int r = RowOf(w, "MED1", "R1");
        g.Row(r);
        g.Col(7);
        ASSERT_TRUE(w.txtEntry.HasFocus());
        w.Type(c.keys);
        w.PressKey(ui::vbKeyEscape);
        EXPECT_TRUE(w.IsLoaded());
        EXPECT_FALSE(w.txtEntry.Visible());
        EXPECT_EQ(g.TextMatrix(r, 7), c.closeAnswer ? "4" : "10");
        if (c.closeAnswer) {
            desk.ExpectMsgBox(kChanges, c.closeAnswer);
            if (c.closeAnswer == ui::vbYes) desk.ExpectMsgBox(kSaved, ui::vbOK, "MESSAGE");
        }
        w.PressKey(ui::vbKeyEscape);
        EXPECT_TRUE(desk.Done()) << desk.Pending();
        EXPECT_FALSE(w.IsLoaded());
        EXPECT_EQ(Allowed("CLERK", "R1"), c.stored);
    }
}

// An arrow takes the allowance typed as Enter does before the box steps off its cell: the line is brought to
// its rules (4 of 10 allows 100.00) and Update writes it.
TEST_F(OverMedicationNewTest, AnArrowStoresTheCellAsEnterDoes) {
    for (int key : {ui::vbKeyDown, ui::vbKeyUp, ui::vbKeyRight}) {
        SCOPED_TRACE(key);
        Seed("UPDATE Medic_DumpCompensable SET QtyAllowed = 10, AmountAllowed = 250 WHERE RefNum = 'R1'");
        frmOverMedicationNew& w = Open();
        auto& g = w.grdMedication;
        const int r = RowOf(w, "MED1", "R1");
        g.Row(r);
        g.Col(7);
        ASSERT_TRUE(w.txtEntry.HasFocus());
        w.Type("4");
        w.PressKey(key);
        EXPECT_EQ(g.TextMatrix(r, 7), "4");
        EXPECT_EQ(g.Cell(r, 8).text, "100.00");
        desk.ExpectMsgBox(kSaved, ui::vbOK, "MESSAGE");
        w.cmdSave.UserClick();
        EXPECT_TRUE(desk.Done()) << desk.Pending();
        EXPECT_EQ(Allowed("CLERK", "R1"), "4/100");
        if (w.IsLoaded()) w.Unload();
    }
}

TEST_F(OverMedicationNewTest, UpdateStoresAValueTypedButNotEntered) {
    frmOverMedicationNew& w = Open();
    auto& g = w.grdMedication;
    g.Row(RowOf(w, "MED1", "R1"));
    g.Col(7);
    w.Type("4");
    desk.ExpectMsgBox(kSaved, ui::vbOK, "MESSAGE");
    w.cmdSave.UserClick();
    EXPECT_TRUE(desk.Done()) << desk.Pending();
    EXPECT_EQ(Allowed("CLERK", "R1"), "4/100");
    // Every amount shows in one form, however it was read or typed.
    EXPECT_EQ(g.Cell(RowOf(w, "MED1", "R1"), 8).text, "100.00");
    EXPECT_EQ(g.Cell(RowOf(w, "LB001", "R3"), 5).text, "1,500.00");
    EXPECT_EQ(g.Cell(RowOf(w, "LB001", "R3"), 8).text, "1,500.00");
}

// The same drug charged twice: editing one line changes that line's row of this user only.
TEST_F(OverMedicationNewTest, UpdateWritesOnlyTheEditedLineOfTheUser) {
    frmOverMedicationNew& w = Open();
    TypeInto(w, RowOf(w, "MED1", "R1"), 7, "4");

    desk.ExpectMsgBox(kSaved, ui::vbOK, "MESSAGE");
    w.cmdSave.Click();

    EXPECT_EQ(Allowed("CLERK", "R1"), "4/100");
    EXPECT_EQ(Allowed("CLERK", "R2"), "10/250");
    EXPECT_EQ(Allowed("OTHER", "R1"), "10/250");
    EXPECT_TRUE(w.IsLoaded());

    // Update/Exit writes every line as shown, then closes.
    TypeInto(w, RowOf(w, "MED1", "R2"), 7, "5");
    desk.ExpectMsgBox(kSaved, ui::vbOK, "MESSAGE");
    w.cmdUpdate.Click();
    EXPECT_EQ(Allowed("CLERK", "R1"), "4/100");
    EXPECT_EQ(Allowed("CLERK", "R2"), "5/125");
    EXPECT_FALSE(w.IsLoaded());
}

// "&Update" writes the lines the clerk changed since the read, whichever way: a reduced line put back to
// full is written too. The untouched line R2 refuses any write, so the save fails if it is written.
TEST_F(OverMedicationNewTest, UpdateWritesEveryLineChangedSinceTheRead) {
    struct Case {
        const char* label;
        const char* code;
        const char* refNum;
        const char* reduced; // QtyAllowed, AmountAllowed the clerk's row holds before
        const char* qty;     // typed into Med. Qty, then Med. Amount (nullptr: not typed)
        const char* amount;
        const char* stored;
    };
    const Case cases[] = {
        {"a reduced line put back to full", "MED1", "R1", "QtyAllowed = 4, AmountAllowed = 100", "10",
         "250.00", "10/250"},
        {"a reduced amount put back to full", "LB001", "R3", "AmountAllowed = 1200", nullptr, "1,500.00",
         "1/1500"},
        {"a full line reduced", "MED1", "R1", "QtyAllowed = 10, AmountAllowed = 250", "4", nullptr, "4/100"},
    };
    Seed("CREATE TRIGGER refuse_untouched BEFORE UPDATE ON Medic_DumpCompensable WHEN NEW.RefNum = 'R2' "
         "BEGIN SELECT RAISE(ABORT, 'untouched line written'); END");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        Seed(std::string("UPDATE Medic_DumpCompensable SET ") + c.reduced +
             " WHERE UserID = 'CLERK' AND RefNum = '" + c.refNum + "'");
        frmOverMedicationNew& w = Open();
        const int r = RowOf(w, c.code, c.refNum);
        if (c.qty) TypeInto(w, r, 7, c.qty);
        if (c.amount) TypeInto(w, r, 8, c.amount);
        desk.ExpectMsgBox(kSaved, ui::vbOK, "MESSAGE");
        w.cmdSave.Click();
        EXPECT_EQ(Allowed("CLERK", c.refNum), c.stored);
        EXPECT_EQ(Allowed("CLERK", "R2"), "10/250");
        // Saved once, the line is no longer a change: a second "&Update" writes nothing more.
        Seed(std::string(
                 "CREATE TRIGGER refuse_again BEFORE UPDATE ON Medic_DumpCompensable WHEN NEW.RefNum = '") +
             c.refNum + "' BEGIN SELECT RAISE(ABORT, 'written twice'); END");
        desk.ExpectMsgBox("No changes have been made!", ui::vbOK, "MESSAGE");
        EXPECT_NO_THROW(w.cmdSave.Click());
        EXPECT_TRUE(desk.Done()) << desk.Pending();
        Seed("DROP TRIGGER refuse_again");
        w.Unload();
    }
}

TEST_F(OverMedicationNewTest, AFailedWriteKeepsEveryLineAsItWas) {
    Seed("CREATE TRIGGER refuse_lab BEFORE UPDATE ON Medic_DumpCompensable WHEN NEW.RefNum = 'R3' BEGIN "
         "SELECT RAISE(ABORT, 'locked'); END");
    frmOverMedicationNew& w = Open();
    TypeInto(w, RowOf(w, "MED1", "R1"), 7, "4");
    EXPECT_THROW(w.cmdUpdate.Click(), db::Error);
    EXPECT_EQ(Allowed("CLERK", "R1"), "10/250");
    EXPECT_TRUE(w.IsLoaded());
}

TEST_F(OverMedicationNewTest, ARefusedSupervisorValidationWritesNothing) {
    app::Shared().isAllowUserVerification = true;
    frmOverMedicationNew& w = Open();
    TypeInto(w, RowOf(w, "MED1", "R1"), 7, "4");
    std::string remarks;
    desk.OnModal("frmTransaction_UserValidation", [&remarks](ui::Form& f) {
        remarks = static_cast<app::frmTransaction_UserValidation&>(f).Remarks;
        f.Unload();
    });
    w.cmdUpdate.Click();
    EXPECT_EQ(remarks, "Updated Over Medication");
    EXPECT_EQ(Allowed("CLERK", "R1"), "10/250");
    EXPECT_TRUE(w.IsLoaded());
}

// A category without lines shows none of the previous category's, and a write then writes nothing.
TEST_F(OverMedicationNewTest, ACategoryWithoutLinesEmptiesTheGrid) {
    frmOverMedicationNew& w = Open();
    w.OptSearch(3).Value(true); // X-ray, laboratory and others
    EXPECT_EQ(w.grdMedication.Rows(), 2);
    EXPECT_EQ(w.grdMedication.TextMatrix(1, 2), "LB001");
    w.OptSearch(4).Value(true); // operating room: none
    EXPECT_EQ(w.grdMedication.Rows(), 2);
    EXPECT_EQ(w.grdMedication.TextMatrix(1, 2), "");
    w.cmdUpdate.Click();
    EXPECT_EQ(Allowed("CLERK", "R3"), "1/1500");
    EXPECT_FALSE(w.IsLoaded());
}

TEST_F(OverMedicationTest, EachDepartmentSeesItsOwnLines) {
    struct Case {
        const char* department;
        int shown; // of the three lines
    };
    for (const Case& c : {Case{"PHARMA", 2}, Case{"BILLING", 1}, Case{"", 3}}) {
        SCOPED_TRACE(c.department);
        frmOverMedication& w = Open(c.department);
        int shown = 0;
        for (int r = 1; r < w.grdMedication.Rows(); ++r)
            if (w.grdMedication.RowHeight(r) > 0) ++shown;
        EXPECT_EQ(w.grdMedication.Rows() - 1, 3);
        EXPECT_EQ(shown, c.shown);
        w.Unload();
    }
}

// The first editor has no user condition: a line's rows of every user change, and only that line's.
TEST_F(OverMedicationTest, UpdateWritesTheChangedLineWithItsHmoFlagThenCloses) {
    frmOverMedication& w = Open("PHARMA");
    const int r = RowOf(w, "MED1", "R2");
    TypeInto(w, r, 7, "4");
    w.grdMedication.Row(r);
    w.grdMedication.Col(10);
    w.grdMedication.DblClick();
    EXPECT_EQ(w.grdMedication.TextMatrix(r, 10), "Y");

    desk.ExpectMsgBox(kSaved, ui::vbOK, "MESSAGE");
    w.cmdUpdate.Click();

    EXPECT_EQ(Allowed("CLERK", "R2"), "4/100");
    EXPECT_EQ(Allowed("OTHER", "R2"), "4/100");
    EXPECT_EQ(Allowed("CLERK", "R1"), "10/250");
    EXPECT_EQ(Sql("SELECT group_concat(RefNum || ':' || isHMO, ',') FROM (SELECT RefNum, isHMO FROM "
                  "Medic_DumpCompensable WHERE IDNum = '24990801' AND UserID = 'CLERK' ORDER BY RefNum)"),
              "R1:0,R2:1,R3:0");
    EXPECT_FALSE(w.IsLoaded());
}

// "Update" writes every line changed since the read: an amount typed on a full-quantity line, or the HMO
// flag alone. The untouched line R2 refuses any write, so the update fails if it is written.
TEST_F(OverMedicationTest, UpdateWritesEveryLineChangedSinceTheRead) {
    struct Case {
        const char* label;
        const char* code;
        const char* refNum;
        int col;
        const char* typed;  // nullptr: the flag is toggled
        const char* stored; // QtyAllowed/AmountAllowed:isHMO
    };
    const Case cases[] = {
        {"an amount typed on a full-quantity line", "LB001", "R3", 8, "1,200.50", "1/1200.5:0"},
        {"the HMO flag alone", "MED1", "R1", 10, nullptr, "10/250:1"},
    };
    Seed("CREATE TRIGGER refuse_untouched BEFORE UPDATE ON Medic_DumpCompensable WHEN NEW.RefNum = 'R2' "
         "BEGIN SELECT RAISE(ABORT, 'untouched line written'); END");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        frmOverMedication& w = Open("");
        const int r = RowOf(w, c.code, c.refNum);
        if (c.typed) {
            TypeInto(w, r, c.col, c.typed);
        } else {
            w.grdMedication.Row(r);
            w.grdMedication.Col(c.col);
            w.grdMedication.DblClick();
        }
        desk.ExpectMsgBox(kSaved, ui::vbOK, "MESSAGE");
        w.cmdUpdate.Click();
        EXPECT_FALSE(w.IsLoaded());
        for (const char* user : {"CLERK", "OTHER"})
            EXPECT_EQ(Sql("SELECT printf('%g/%g:%d', QtyAllowed, AmountAllowed, isHMO) FROM "
                          "Medic_DumpCompensable WHERE IDNum = '24990801' AND UserID = '" +
                          std::string(user) + "' AND RefNum = '" + c.refNum + "'"),
                      c.stored)
                << user;
        EXPECT_EQ(Allowed("CLERK", "R2"), "10/250");
    }
}

TEST_F(OverMedicationTest, ViewingAnotherUsersPostingWritesNothing) {
    frmOverMedication& w = Open("BILLING", true);
    EXPECT_FALSE(w.cmdUpdate.Enabled());
    TypeInto(w, RowOf(w, "LB001", "R3"), 8, "100");
    w.cmdUpdate.Click();
    EXPECT_EQ(Allowed("CLERK", "R3"), "1/1500");
}

} // namespace
