// "Reason for Underpayment" and "Patient Claims Status": a posted claim's payment status, and its
// underpayment letter written from a format, kept with the claim and printed.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "accounts/FollowUpFixture.h"
#include "accounts/frmReason.h"
#include "accounts/frmStatusofClaims.h"
#include "app/QueriesPayment.h"
#include "claims/ClaimMoney.h"
#include "platform/runtime/Convert.h"
#include "print/frmView.h"
#include "support/ProcSpy.h"

namespace {

using accounts::frmClaimsStatus;
using accounts::frmReason;

class ReasonTest : public accountstest::FollowUpFixture<frmReason> {
protected:
    frmReason& Open(const std::string& idNum) {
        frmReason& w = Window();
        w.IdNum = idNum;
        w.Load();
        return w;
    }
    void Pay(const std::string& idNum, const std::string& amount, const std::string& tax = "0") {
        Seed("INSERT INTO tbMedPayment (IdNum, PaymentOrder, ORNumber, DatePaid, Amount, Tax) VALUES ('" + idNum +
             "', (SELECT ifnull(max(PaymentOrder), 0) + 1 FROM tbMedPayment WHERE IdNum = '" + idNum + "'), 'OR-9', "
             "'2024-04-01', " + amount + ", " + tax + ")");
    }
    std::string Letter(const std::string& idNum) {
        return Sql("SELECT Document FROM tbMedLetterOfUnderpaid WHERE Idnum = '" + idNum + "'");
    }
};

// The status follows the two amounts as shown with two decimals; a fully paid claim needs no letter,
// while a claim of no amount keeps "Save/Print".
TEST_F(ReasonTest, TheStatusFollowsTheShownAmounts) {
    struct Case {
        const char* label;
        const char* claim; // the insurer's share of the claim, spread on room and board
        const char* paid;
        const char* tax;
        const char* status;
        const char* third;
        const char* caption;
        bool save;
    };
    const Case cases[] = {
        {"under", "105", "100", "0", "Under Paid", " 5.00", "Balance", true},
        {"full with the tax", "100", "98", "2", "Fully Paid", " 0.00 ", "Balance", false},
        {"over", "100", "102.5", "0", "Over Paid", " 2.50", "Refund", true},
        {"beyond the cents", "100.004", "100", "0", "Fully Paid", " 0.00 ", "Balance", false},
        {"nothing claimed", "0", "0", "0", "Fully Paid", " 0.00 ", "Balance", true},
        {"a million", "1250000", "0", "0", "Under Paid", " 1250000.00", "Balance", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        Seed(std::string("DELETE FROM tbMedPayment WHERE IdNum = '23004502'; UPDATE tbMedActual SET MedRoomBoard = ") +
             c.claim + ", MedDrug = 0, MedOthers = 0, MedOR = 0 WHERE IDNum = '23004502'");
        if (std::string(c.paid) != "0") Pay("23004502", c.paid, c.tax);
        frmReason& w = Open("23004502");
        const std::string status = w.optUnder.Value() ? "Under Paid" : w.optFull.Value() ? "Fully Paid" : w.optOver.Value() ? "Over Paid" : "";
        EXPECT_EQ(status, c.status);
        EXPECT_EQ(w.lblDetails2.Caption(), c.third);
        EXPECT_EQ(w.Label1_6.Caption(), c.caption);
        EXPECT_EQ(w.cmdNew.Enabled(), c.save);
        w.Unload();
    }
}

// The window's claim and paid are the claims rule's, as the payment list and the reports show them: the
// doctors' shares count in the claim and what the doctors were paid counts as paid.
TEST_F(ReasonTest, TheDoctorsSharesAndPaymentsCount) {
    Seed("DELETE FROM tbMedPayment WHERE IdNum = '23004502'; DELETE FROM tbMedDoctors WHERE IDNum = '23004502'; "
         "UPDATE tbMedActual SET MedRoomBoard = 100, MedDrug = 0, MedOthers = 0, MedOR = 0 WHERE IDNum = '23004502'; "
         "INSERT INTO tbMedDoctors (IDNum, DocCode, DocType, MedicarePF, Payment) VALUES ('23004502', 'D001', 'P', "
         "1000, 400)");
    Pay("23004502", "98", "2");
    frmReason& w = Open("23004502");
    EXPECT_EQ(w.lblDetails0.Caption(), " 1100.00");
    EXPECT_EQ(w.lblDetails1.Caption(), " 500.00");
    EXPECT_TRUE(w.optUnder.Value());
    EXPECT_EQ(w.lblDetails2.Caption(), " 600.00");
    const claims::ClaimMoney m = app::ReadClaimMoney("23004502");
    EXPECT_EQ(claims::Claimed(m), rt::CCur(std::string("1100")));
    EXPECT_EQ(claims::Paid(m), rt::CCur(std::string("500")));
}

// The clerk's road: "&Reason for Underpayment" on the Posted claim; a format picked fills the letter,
// the clerk adds to it, a second pick asks before replacing it; "Save/Print" keeps the letter (quotes and
// all) and hands it to the viewer; the next opening shows it.
TEST_F(ReasonTest, FromThePostedListTheLetterIsWrittenSavedAndPrinted) {
    auto& main = Main();
    main.mnuReason.Enabled(true);
    FindRow(main, accountstest::kPosted, "ESPIRITU", "23004502");
    std::string handed;
    desk.OnModal<frmReason>("frmReason", [&](frmReason& w) {
        EXPECT_EQ(w.lblPatInfo1.Caption(), " 23004502");
        EXPECT_TRUE(w.optUnder.Value());
        ASSERT_EQ(w.cboFormat.ListCount(), 2);
        // Typing in the list loads nothing.
        ASSERT_TRUE(w.cboFormat.UserSetText("R"));
        EXPECT_EQ(w.txtLetter.Text(), "");
        w.cboFormat.ListIndex(0);
        ASSERT_EQ(w.txtLetter.Text().rfind("Dear Sir/Madam: We respectfully", 0), 0u);
        ASSERT_TRUE(w.txtLetter.UserSetText(w.txtLetter.Text() + " Claim of O'NEIL."));
        desk.ExpectMsgBox("Replace the letter you are writing with the format \"R - REQUEST FOR RECONSIDERATION\"?",
                          ui::vbNo);
        w.cboFormat.ListIndex(1);
        EXPECT_NE(w.txtLetter.Text().find("O'NEIL"), std::string::npos);
        ExpectViewer(23, [&handed](print::frmView& v) { handed = std::to_string(v.WhatReport) + "|" + v.IdNum; });
        ASSERT_TRUE(w.cmdNew.UserClick());
        ASSERT_TRUE(w.cmdClose.UserClick());
    });
    ASSERT_TRUE(main.mnuReason.UserClick());
    EXPECT_TRUE(desk.Done()) << desk.Pending();
    if (ViewerKnows(23)) {
        EXPECT_EQ(handed, "23|23004502");
    }
    EXPECT_EQ(ui::Forms::Get<print::frmView>().IdNum, "23004502");
    EXPECT_NE(Letter("23004502").find("Claim of O'NEIL."), std::string::npos);
    EXPECT_EQ(Logged("Letter of Underpayment").size(), 1u);
    frmReason& again = Open("23004502");
    EXPECT_EQ(again.txtLetter.Text(), Letter("23004502"));
}

// A letter that cannot be saved is not printed; the editor keeps it.
TEST_F(ReasonTest, AFailedSavePrintsNothing) {
    testsupport::ProcSpy fail("Medic_SaveLetterUnderPayment", "connection lost");
    frmReason& w = Open("23004502");
    w.txtLetter.Text("My letter");
    desk.ExpectMsgBox("error : connection lost");
    w.cmdNew.Click();
    EXPECT_TRUE(desk.Done()) << desk.Pending();
    EXPECT_FALSE(ui::Forms::IsLoaded<print::frmView>());
    EXPECT_EQ(w.txtLetter.Text(), "My letter");
}

// Another workstation saved the claim's letter after this window read it: this letter is not kept over it
// (nor printed), and the editor keeps what was written; a window opened after that save keeps its letter.
TEST_F(ReasonTest, ALetterSavedElsewhereSinceTheOpeningIsNotWrittenOver) {
    frmReason& w = Open("23004502");
    w.txtLetter.Text("My letter");
    Seed("INSERT INTO tbMedLetterOfUnderpaid (Idnum, Document) VALUES ('23004502', 'Their letter')");
    db::RecordStamps::CountUp(app::Connection(), db::StampedRecord::UnderpaymentLetter("23004502"));
    desk.ExpectMsgBox("error : The letter of underpayment of claim 23004502 was saved on another workstation after "
                      "you opened it, and nothing of your save was kept. Close the window, open the claim again to "
                      "see that save, and enter your changes again.");
    w.cmdNew.Click();
    EXPECT_TRUE(desk.Done()) << desk.Pending();
    EXPECT_FALSE(ui::Forms::IsLoaded<print::frmView>());
    EXPECT_EQ(w.txtLetter.Text(), "My letter");
    EXPECT_EQ(Letter("23004502"), "Their letter");
    w.Unload();
    frmReason& again = Open("23004502");
    EXPECT_EQ(again.txtLetter.Text(), "Their letter");
    again.txtLetter.Text("My letter");
    ExpectViewer(23, [](print::frmView&) {});
    again.cmdNew.Click();
    EXPECT_EQ(Letter("23004502"), "My letter");
    EXPECT_TRUE(desk.Done()) << desk.Pending();
}

// "Save New Format" asks before replacing a shared format, and says so when the code names none.
TEST_F(ReasonTest, SaveNewFormatAsksAndNamesAMissingCode) {
    frmReason& w = Open("23004502");
    w.cboFormat.ListIndex(0);
    w.txtLetter.Text("New body");
    desk.ExpectMsgBox("Replace the format 'U - UNDERPAYMENT OF CLAIM' with this letter?", ui::vbNo);
    w.cmdNewFormat.Click();
    EXPECT_NE(Sql("SELECT Document FROM tbMedDefaultDocument WHERE code = 'U'"), "New body");
    desk.ExpectMsgBox("Replace the format 'U - UNDERPAYMENT OF CLAIM' with this letter?", ui::vbYes);
    desk.ExpectMsgBox("Data successfuly saved.");
    w.cmdNewFormat.Click();
    EXPECT_EQ(Sql("SELECT Document FROM tbMedDefaultDocument WHERE code = 'U'"), "New body");
    w.cboFormat.Text("X - NOTHING");
    desk.ExpectMsgBox("There is no format with the code \"X\". Nothing was saved.");
    w.cmdNewFormat.Click();
    EXPECT_TRUE(desk.Done()) << desk.Pending();
}

// "Patient Claims Status" is the same window: the status shows, the direct filer's claim is refused.
TEST_F(ReasonTest, ClaimsStatusShowsTheSameStatusAndDirectFilersAreRefused) {
    auto& main = Main();
    FindRow(main, accountstest::kPosted, "PASCUAL", "23004410");
    desk.OnModal<frmClaimsStatus>("frmClaimsStatus", [](frmClaimsStatus& w) {
        EXPECT_EQ(w.Caption(), "Claims Status");
        EXPECT_TRUE(w.optOver.Value());
        EXPECT_EQ(w.lblDetails2.Caption(), " 6300.00");
        EXPECT_EQ(w.Label1_6.Caption(), "Refund");
        w.Unload();
    });
    ASSERT_TRUE(main.mnuClaimsStatus.UserClick());
    EXPECT_TRUE(desk.Done()) << desk.Pending();
}

class StatusOfClaimsTest : public accountstest::FollowUpFixture<accounts::frmStatusofClaims> {};

// The claims transmitted in the period with their dates and a denial's reason; Print hands the period on.
TEST_F(StatusOfClaimsTest, ListsThePeriodAndPrintsIt) {
    Seed("UPDATE tbMedPatient SET ReasonDenied = 'NO MDR' WHERE IDNum = '23004502'");
    auto& w = Window();
    w.StartDate = "10/01/2023";
    w.EndDate = "10/31/2023";
    w.Load();
    ASSERT_EQ(w.grdClaimStatus.Cols(), 5);
    std::vector<std::string> rows;
    for (int r = 1; r < w.grdClaimStatus.Rows(); ++r) {
        std::string row;
        for (int c = 0; c < 5; ++c) row += w.grdClaimStatus.TextMatrix(r, c) + "|";
        rows.push_back(row);
    }
    EXPECT_EQ(rows, (std::vector<std::string>{"23004410|10/20/2023|12/15/2023|10/27/2023||",
                                              "23004502|10/20/2023|01/12/2024||NO MDR|"}));
    std::string handed;
    ExpectViewer(41, [&handed](print::frmView& v) {
        handed = std::to_string(v.WhatReport) + "|" + v.StartDate + "|" + v.EndDate;
    });
    w.cmdPrint.Click();
    EXPECT_TRUE(desk.Done()) << desk.Pending();
    auto& v = ui::Forms::Get<print::frmView>();
    EXPECT_EQ(std::to_string(v.WhatReport) + "|" + v.StartDate + "|" + v.EndDate, "41|10/01/2023|10/31/2023");
}

} // namespace
