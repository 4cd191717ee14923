// The insurer's received date of a claim ("PHIC RECEIVED") and the Claim Form 1 cancellation list.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "accounts/FollowUpFixture.h"
#include "accounts/frmCancellation.h"
#include "accounts/frmPHICReceived.h"
#include "platform/runtime/DateTime.h"
#include "platform/runtime/Format.h"

namespace {

using accounts::frmCancellation;
using accounts::frmPHICReceived;

class PHICReceivedTest : public accountstest::FollowUpFixture<frmPHICReceived> {
protected:
    frmPHICReceived& Open(const std::string& idNum) {
        frmPHICReceived& w = Window();
        w.IdNum = idNum;
        w.Load();
        return w;
    }
    std::string Received(const std::string& idNum) {
        return Sql("SELECT ifnull(PHICReceived, '') || ',' || ifnull(PHICRefiledReceived, '') FROM tbMedPatient "
                   "WHERE IDNum = '" +
                   idNum + "'");
    }
};

// The clerk's road: "Individual Tagging" on the Posted list's claim; the stored received date is offered
// (not today's), so a save made only to look keeps it; another date is saved as a date and confirmed.
TEST_F(PHICReceivedTest, FromThePostedListTheStoredDateIsOfferedAndSaved) {
    auto& main = Main();
    main.mnuPHICReceived.Enabled(true); // the clerk holds the right; the tab change enables it
    FindRow(main, accountstest::kPosted, "PASCUAL", "23004410");
    desk.OnModal<frmPHICReceived>("frmPHICReceived", [&](frmPHICReceived& w) {
        EXPECT_EQ(w.lblPatInfo0.Caption(), " PASCUAL, RODOLFO ENRIQUEZ");
        EXPECT_EQ(w.dtpDateReceived.Value(), rt::DateTime::FromParts(2023, 10, 27));
        EXPECT_FALSE(w.dtpRefiledDateReceived.Visible());
        desk.ExpectMsgBox("Date received saved: 10/27/2023.", ui::vbOK);
        ASSERT_TRUE(w.cmdSave.UserClick());
        EXPECT_EQ(Received("23004410"), "2023-10-27 00:00:00.000,");
        ASSERT_TRUE(w.dtpDateReceived.UserSetValue(rt::DateTime::FromParts(2023, 10, 30)));
        desk.ExpectMsgBox("Date received saved: 10/30/2023.", ui::vbOK);
        ASSERT_TRUE(w.cmdSave.UserClick());
        ASSERT_TRUE(w.cmdExit.UserClick());
    });
    ASSERT_TRUE(main.mnuPHICReceived.UserClick());
    EXPECT_TRUE(desk.Done()) << desk.Pending();
    EXPECT_EQ(Received("23004410"), "2023-10-30 00:00:00.000,");
    EXPECT_EQ(Logged("PHIC Received").size(), 2u);
}

// A claim with no received date offers today; a refiled claim shows its stored refiled date and writes
// only that column.
TEST_F(PHICReceivedTest, TodayWithoutAStoredDateAndTheRefiledColumnForARefiledClaim) {
    frmPHICReceived& w = Open("23004502");
    EXPECT_EQ(w.dtpDateReceived.Value(), rt::DateTime::Now().DatePart());
    w.Unload();

    Seed("UPDATE tbMedPatient SET PHICReceived = '2023-12-01 00:00:00.000', PHICRefiledReceived = "
         "'2024-02-20 00:00:00.000' WHERE IDNum = '23004598'");
    frmPHICReceived& r = Open("23004598");
    EXPECT_TRUE(r.dtpRefiledDateReceived.Visible());
    EXPECT_EQ(r.Height(), 4785);
    EXPECT_EQ(r.dtpDateReceived.Value(), rt::DateTime::FromParts(2023, 12, 1));
    EXPECT_EQ(r.dtpRefiledDateReceived.Value(), rt::DateTime::FromParts(2024, 2, 20));
    r.dtpRefiledDateReceived.Value(rt::DateTime::FromParts(2024, 2, 22));
    desk.ExpectMsgBox("Re-filed date received saved: 02/22/2024.", ui::vbOK);
    r.cmdSave.Click();
    EXPECT_EQ(Received("23004598"), "2023-12-01 00:00:00.000,2024-02-22 00:00:00.000");
}

TEST_F(PHICReceivedTest, ARefusedValidationSavesNothing) {
    frmPHICReceived& w = Open("23004502");
    std::string remarks;
    Validation(false, &remarks);
    w.cmdSave.Click();
    EXPECT_TRUE(desk.Done()) << desk.Pending();
    EXPECT_EQ(remarks, "Save PHIC Received");
    EXPECT_EQ(Received("23004502"), ",");
    EXPECT_TRUE(w.IsLoaded());
}

// A date the insurer cannot have received the claim on, chosen in "Individual Tagging" from the Posted
// list: refused with the reason, nothing stored and nothing logged; the window stays open, and the first
// possible day is then saved. The server's day is 03/15/2024. 23004410 PASCUAL: admitted 10/01/2023,
// transmitted 10/20/2023, received 10/27/2023. 23004598 DE GUZMAN: refiled on 02/15/2024.
struct ImpossibleReceipt {
    const char* name;
    const char* lastName;
    const char* idNum;
    bool refiled;
    rt::DateTime refused;
    const char* message;
    rt::DateTime accepted;
};

class PHICReceivedImpossible : public PHICReceivedTest, public ::testing::WithParamInterface<ImpossibleReceipt> {};

TEST_P(PHICReceivedImpossible, IsRefusedWithTheReasonAndNothingStored) {
    const ImpossibleReceipt& c = GetParam();
    auto& main = Main();
    main.mnuPHICReceived.Enabled(true); // the clerk holds the right; the tab change enables it
    FindRow(main, accountstest::kPosted, c.lastName, c.idNum);
    const std::string before = Received(c.idNum);
    const std::size_t logged = Logged("PHIC Received").size();
    desk.OnModal<frmPHICReceived>("frmPHICReceived", [&](frmPHICReceived& w) {
        ui::DatePicker& picker = c.refiled ? w.dtpRefiledDateReceived : w.dtpDateReceived;
        ASSERT_TRUE(picker.Visible());
        ASSERT_TRUE(picker.UserSetValue(c.refused));
        desk.ExpectMsgBox(c.message, ui::vbOK, "Message", ui::vbExclamation);
        ASSERT_TRUE(w.cmdSave.UserClick());
        EXPECT_TRUE(desk.Done()) << desk.Pending();
        EXPECT_EQ(Received(c.idNum), before);
        EXPECT_EQ(Logged("PHIC Received").size(), logged);
        ASSERT_TRUE(w.IsLoaded());

        ASSERT_TRUE(picker.UserSetValue(c.accepted));
        desk.ExpectMsgBox(std::string(c.refiled ? "Re-filed date received" : "Date received") + " saved: " +
                              rt::Format(c.accepted, "MM/dd/yyyy") + ".",
                          ui::vbOK);
        ASSERT_TRUE(w.cmdSave.UserClick());
        ASSERT_TRUE(w.cmdExit.UserClick());
    });
    ASSERT_TRUE(main.mnuPHICReceived.UserClick());
    EXPECT_TRUE(desk.Done()) << desk.Pending();
    const std::string stored = rt::Format(c.accepted, "yyyy-MM-dd") + " 00:00:00.000";
    EXPECT_EQ(Received(c.idNum), c.refiled ? before.substr(0, before.find(',') + 1) + stored : stored + ",");
    EXPECT_EQ(Logged("PHIC Received").size(), logged + 1);
}

const ImpossibleReceipt kImpossibleReceipts[] = {
    {"AfterToday", "PASCUAL", "23004410", false, rt::DateTime::FromParts(2024, 3, 16),
     "The date received cannot be after today.", rt::DateTime::FromParts(2024, 3, 15)},
    {"BeforeTheAdmission", "PASCUAL", "23004410", false, rt::DateTime::FromParts(2023, 9, 30),
     "The date received 09/30/2023 is before the admission date 10/01/2023. Nothing was saved.",
     rt::DateTime::FromParts(2023, 10, 20)},
    {"BeforeTheTransmittal", "PASCUAL", "23004410", false, rt::DateTime::FromParts(2023, 10, 19),
     "The date received 10/19/2023 is before the transmittal date 10/20/2023. Nothing was saved.",
     rt::DateTime::FromParts(2023, 10, 20)},
    {"RefiledBeforeTheRefiling", "DE GUZMAN", "23004598", true, rt::DateTime::FromParts(2024, 2, 14),
     "The date received 02/14/2024 is before the transmittal date 02/15/2024. Nothing was saved.",
     rt::DateTime::FromParts(2024, 2, 15)},
    {"RefiledAfterToday", "DE GUZMAN", "23004598", true, rt::DateTime::FromParts(2024, 4, 1),
     "The date received cannot be after today.", rt::DateTime::FromParts(2024, 3, 15)},
};
INSTANTIATE_TEST_SUITE_P(Cases, PHICReceivedImpossible, ::testing::ValuesIn(kImpossibleReceipts),
                         [](const auto& info) { return std::string(info.param.name); });

class CancellationTest : public accountstest::FollowUpFixture<frmCancellation> {
protected:
    void SetUp() override {
        FollowUpFixture::SetUp();
        Seed("UPDATE tbMedForm1 SET Cancelled = '1', CancelledRemarks = 'WRONG MEMBER' WHERE Idnum = '24000140';"
             "INSERT INTO tbMedForm1 (Idnum, MemberNumber, MemberType, Form1User, Form1date) VALUES ('24000098', "
             "'19-000200102-9', '3', 'CLERK', '2024-02-12 08:00:00.000')");
    }
    frmCancellation& Open() {
        frmCancellation& w = Window();
        w.Load();
        return w;
    }
    static int RowOf(frmCancellation& w, const std::string& id) {
        for (int r = 1; r < w.grdCancel.Rows(); ++r)
            if (w.grdCancel.TextMatrix(r, 2) == id) return r;
        return -1;
    }
    std::string Form1(const std::string& id) {
        return Sql("SELECT ifnull(Cancelled, '') || ',' || ifnull(CancelledRemarks, '') || ',' || ifnull(CancelledBy, '') "
                   "|| ',' || ifnull(UncancelledBy, '') FROM tbMedForm1 WHERE Idnum = '" +
                   id + "'");
    }
    static void DoubleClick(frmCancellation& w, int row) {
        w.grdCancel.Row(row);
        w.grdCancel.DblClick();
    }
};

// The clerk's road: "Form 1 Cancellation" of the main window; the cancelled form is hidden, a form is
// marked, another row clicked, and OK cancels the marked form, not the current row.
TEST_F(CancellationTest, OkCancelsTheMarkedRowOnly) {
    auto& main = Main();
    desk.OnModal<frmCancellation>("frmCancellation", [&](frmCancellation& w) {
        const int cancelled = RowOf(w, "24000140"), marked = RowOf(w, "24000131"), other = RowOf(w, "24000098");
        ASSERT_GT(cancelled, 0);
        EXPECT_EQ(w.grdCancel.RowHeight(cancelled), 0);
        DoubleClick(w, marked);
        EXPECT_TRUE(w.pc1.Visible());
        w.grdCancel.Row(other);
        w.txtRemarks.Text("double entry");
        int enter = ui::vbKeyReturn;
        w.txtRemarks.KeyPress(enter);
        EXPECT_FALSE(w.pc1.Visible());
        EXPECT_EQ(w.grdCancel.RowHeight(marked), 0);
        EXPECT_EQ(w.grdCancel.TextMatrix(other, 7), "0");
        w.cmdClose.Click();
    });
    ASSERT_TRUE(main.mnuF1Cancellation.UserClick());
    EXPECT_TRUE(desk.Done()) << desk.Pending();
    EXPECT_EQ(Form1("24000131"), "1,double entry,CLERK,");
    EXPECT_EQ(Form1("24000098"), ",,,");
    EXPECT_EQ(Logged("Form 1"), std::vector<std::string>{"CLERK: Adm#: 24000131 - Cancel Form 1 - double entry [24000131]"});
}

// Esc gives the mark back and writes nothing: no restore stamp for a form never cancelled.
TEST_F(CancellationTest, EscAbandonsTheMarkWithoutWriting) {
    frmCancellation& w = Open();
    const int r = RowOf(w, "24000131");
    DoubleClick(w, r);
    int esc = ui::vbKeyEscape;
    w.txtRemarks.KeyPress(esc);
    EXPECT_FALSE(w.pc1.Visible());
    EXPECT_EQ(w.grdCancel.TextMatrix(r, 7), "0");
    EXPECT_EQ(w.MarkedRow(), 0);
    w.cmdOk.Click();
    EXPECT_EQ(Form1("24000131"), ",,,");
    EXPECT_TRUE(Logged("Form 1").empty());
}

// A cancelled form is restored only from a row in view, after the clerk confirms it; a hidden row made
// current by the search is left alone.
TEST_F(CancellationTest, RestoreOnlyAVisibleRowAfterAQuestion) {
    frmCancellation& w = Open();
    w.cmbSearch.ListIndex(1);
    w.txtSearch.Text("24000140");
    const int r = RowOf(w, "24000140");
    ASSERT_EQ(w.grdCancel.Row(), r);
    w.grdCancel.DblClick();
    EXPECT_EQ(Form1("24000140"), "1,WRONG MEMBER,,");

    w.ChkHideShow.Value(ui::vbChecked);
    EXPECT_EQ(w.grdCancel.RowHeight(r), 240);
    desk.ExpectMsgBox("Restore the Claim Form 1 of 24000140 " + w.grdCancel.TextMatrix(r, 3) + "?", ui::vbNo);
    DoubleClick(w, r);
    EXPECT_EQ(Form1("24000140"), "1,WRONG MEMBER,,");
    desk.ExpectMsgBox("Restore the Claim Form 1 of 24000140 " + w.grdCancel.TextMatrix(r, 3) + "?", ui::vbYes);
    DoubleClick(w, r);
    EXPECT_TRUE(desk.Done()) << desk.Pending();
    EXPECT_EQ(Form1("24000140"), "0,,,CLERK");
    EXPECT_EQ(w.grdCancel.TextMatrix(r, 7), "0");
}

// At the hospital that keeps quality objectives, the cancellation is copied there.
TEST_F(CancellationTest, TheQualityObjectiveFollowsWhereTheHospitalKeepsIt) {
    app::Shared().ClientName = "PWB";
    Seed("INSERT INTO tbQualityObjective (IDNum, Remarks, CancelForm1) VALUES ('24000131', '', '0')");
    frmCancellation& w = Open();
    DoubleClick(w, RowOf(w, "24000131"));
    w.txtRemarks.Text("NOT A MEMBER");
    w.cmdOk.Click();
    EXPECT_EQ(Sql("SELECT Remarks || ',' || CancelForm1 FROM tbQualityObjective WHERE IDNum = '24000131'"),
              "NOT A MEMBER,1");
}

} // namespace
