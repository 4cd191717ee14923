// The direct filer's prints: Claim Form 2 (its print type, the shared print values, the closing question
// after it) and the waivers (what the viewer is given, the waiver data of each kind), each after the claim
// is saved; and the save's own questions and refusals.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "DirectFixture.h"
#include "platform/db/Error.h"
#include "print/frmView3.h"

namespace directtest {
namespace {

class DirectPrint : public DirectFixture {
protected:
    void SetUp() override {
        DirectFixture::SetUp();
        saved_ = frmDirect::ClaimForm2Printer;
        frmDirect::ClaimForm2Printer = [this](const std::string& id, int16_t type, bool hide) {
            prints.push_back({id, type, hide, app::Shared().PrintPreprinted});
        };
        print::frmView::SetProgramFolder(
            std::filesystem::path(__FILE__).parent_path().parent_path().parent_path().parent_path().string());
    }
    void TearDown() override {
        frmDirect::ClaimForm2Printer = saved_;
        print::frmView::SetProgramFolder("");
        DirectFixture::TearDown();
    }
    struct Print {
        std::string id;
        int16_t type;
        bool hideDoctors, preprinted;
    };
    std::vector<Print> prints;

private:
    print::ClaimForm2PrintFunction saved_;
};

TEST_F(DirectPrint, TransactionDatesReadAsTheFormsPrintThem) {
    frmDirect& w = OpenOn(kClaim);
    struct Case {
        std::vector<const char*> dates;
        const char* text;
    };
    for (const Case& c : {Case{{}, ""}, Case{{"03/05/2010"}, "03/05/2010"},
                          Case{{"03/05/2010", "03/12/2010"}, "03/05 & 03/12/2010"},
                          Case{{"03/05/2010", "03/12/2010", "03/19/2010"}, "03/05, 03/12 & 03/19/2010"}}) {
        w.lstTransDates.Clear();
        for (const char* d : c.dates)
            w.lstTransDates.AddItem(d);
        EXPECT_EQ(w.TransactionDatesText(), c.text);
    }
}

TEST_F(DirectPrint, ThePaperAndTheTBDotsOptionChooseThePrintType) {
    struct Case {
        bool preprinted, tbDots;
        int16_t type;
    };
    for (const Case& c : {Case{false, false, 3}, Case{true, false, 4}, Case{false, true, 7}, Case{true, true, 8}}) {
        prints.clear();
        frmDirect& w = OpenOn(kClaim);
        w.OptPrint(c.preprinted ? 0 : 1).Value(true);
        (c.tbDots ? w.optTBDotsYes : w.optTBDotsNo).Value(true);
        w.cmdPrint.Click();
        ASSERT_EQ(prints.size(), 1u);
        EXPECT_EQ(prints[0].id, kClaim);
        EXPECT_EQ(prints[0].type, c.type);
        EXPECT_FALSE(prints[0].hideDoctors);
        EXPECT_EQ(prints[0].preprinted, c.preprinted);
        EXPECT_EQ(app::Shared().PayToOption, "Pay to the Doctor");
        EXPECT_EQ(app::Shared().PayOrService, "Pay");
        EXPECT_EQ(Claim("isTBDotsPatient"), c.tbDots ? "True" : "False");
        EXPECT_EQ(Claim("ClaimUserID"), "CLERK");
        w.CloseWithoutAsking = true;
        w.Unload();
    }
    EXPECT_TRUE(desk.Done()) << desk.Pending();
}

// After a print wrote the window, closing asks again only when something changed since; a print whose save
// failed leaves the question in place.
TEST_F(DirectPrint, ClosingAfterAPrintAsksWhenSomethingChangedSince) {
    frmDirect& w = OpenOn(kClaim);
    w.cmdPrint.Click();
    ASSERT_EQ(prints.size(), 1u);
    EXPECT_TRUE(w.Close()) << "nothing changed since the print";

    frmDirect& again = OpenOn(kClaim);
    again.cmdPrint.Click();
    again.txtPatInfo(8).Text("TYPED AFTER THE PRINT");
    desk.ExpectMsgBox("Are you sure to exit?", ui::vbNo);
    EXPECT_FALSE(again.Close());
    EXPECT_TRUE(again.IsLoaded());

    // The next print's save is refused (another workstation saved meanwhile): the question stays.
    conn->Execute("Update Medicare..tbMedPatient set LastSavedStamp = isnull(LastSavedStamp,0) + 5 "
                  "where IDNum = '24000777D'");
    desk.ExpectMsgBox(
        "ERROR : This claim was saved on another workstation after you opened it, and nothing of your save was "
        "kept. Close the window, open the claim again to see that save, and enter your changes again.",
        ui::vbOK);
    again.cmdPrint.Click();
    EXPECT_EQ(prints.size(), 2u) << "nothing printed after a refused save";
    desk.ExpectMsgBox("Are you sure to exit?", ui::vbNo);
    EXPECT_FALSE(again.Close());
    EXPECT_TRUE(desk.Done()) << desk.Pending();
}

// A print that fails once the claim is written tells the clerk the claim was saved, as the other entry
// windows do; the name typed is stored, and closing loses nothing.
TEST_F(DirectPrint, APrintThatFailsAfterTheWriteSaysTheClaimWasSaved) {
    frmDirect::ClaimForm2Printer = [](const std::string&, int16_t, bool) {
        throw db::Error("The report could not be opened.", "");
    };
    frmDirect& w = OpenOn(kClaim);
    w.txtPatInfo(8).Text("TYPED BEFORE THE PRINT");
    desk.ExpectMsgBox("The claim was saved, but Claim Form 2 was not printed.\r\nERROR : The report could not be "
                      "opened.",
                      ui::vbOK);
    w.cmdPrint.Click();
    EXPECT_EQ(Claim("FirstName"), "TYPED BEFORE THE PRINT");
    EXPECT_TRUE(w.Close()) << "everything shown is stored";
    EXPECT_TRUE(desk.Done()) << desk.Pending();
}

// A kind without waiver data takes back what the previous kind's row put on the tab; what the clerk typed
// there stays.
TEST_F(DirectPrint, AKindWithoutWaiverDataDoesNotKeepThePreviousKindsReceipt) {
    frmDirect& w = OpenOn(kClaim);
    EXPECT_EQ(w.txtORNumber.Text(), "OR-770125") << "the confinement's receipt, from the claim";
    EXPECT_EQ(w.txtAmount.Text(), "18500");
    EXPECT_FALSE(w.dtTransaction.Visible());
    w.Show();
    ASSERT_TRUE(w.cmdWaiver.UserClick());
    ASSERT_TRUE(w.optWaiver(1).UserClick());
    EXPECT_EQ(w.txtORNumber.Text(), "OR-770131");
    EXPECT_EQ(w.txtAmount.Text(), "9800");
    EXPECT_EQ(w.dtTransaction.Value().DatePart(), rt::DateTime::FromParts(2024, 4, 3));
    ASSERT_TRUE(w.optWaiver(2).UserClick());
    EXPECT_EQ(w.txtORNumber.Text(), "");
    EXPECT_EQ(w.txtAmount.Text(), "0");
    EXPECT_EQ(w.txtExaminations.Text(), "");
    w.txtORNumber.Text("OR-TYPED");
    ASSERT_TRUE(w.optWaiver(3).UserClick());
    EXPECT_EQ(w.txtORNumber.Text(), "OR-TYPED") << "what the clerk typed stays";
    EXPECT_TRUE(w.txtExaminations.Visible());
}

TEST_F(DirectPrint, TheWaiverViewerIsGivenTheChosenKindAndTheTabsValues) {
    struct Shown {
        int reportType;
        std::string waiverType, idNum, session, refNum, transDate, exams;
        bool single;
        double amount;
    };
    std::vector<Shown> shown;
    auto expectViewer = [&] {
        desk.OnModal<print::frmView3>("frmView3", [&](print::frmView3& v) {
            shown.push_back({v.ReportType, v.WaiverType, v.IdNum, v.Session, v.RefNum, v.TransDate,
                             v.ExamNameVarious, v.isSingleOR, v.AmountVariousOR});
            v.Unload();
        });
    };
    frmDirect& w = OpenOn(kClaim);
    expectViewer();
    w.cmdPrintWaiver.Click();
    ASSERT_EQ(shown.size(), 1u);
    w.Show();
    ASSERT_TRUE(w.cmdWaiver.UserClick());
    EXPECT_EQ(shown[0].reportType, 1);
    EXPECT_EQ(shown[0].waiverType, "CO");
    EXPECT_EQ(shown[0].transDate, "04/02/2024 - 04/05/2024");
    EXPECT_EQ(shown[0].amount, 18500);
    EXPECT_EQ(shown[0].session, "0");

    ASSERT_TRUE(w.optWaiver(3).UserClick());
    w.txtExaminations.Text("APPENDECTOMY");
    w.txtAmount.Text("");
    w.optSingle(1).Value(true);
    w.lstTransDates.AddItem("03/05/2024");
    w.lstTransDates.AddItem("03/12/2024");
    expectViewer();
    w.cmdPrintWaiver.Click();
    ASSERT_EQ(shown.size(), 2u);
    EXPECT_EQ(shown[1].reportType, 4);
    EXPECT_EQ(shown[1].waiverType, "OPD");
    EXPECT_EQ(shown[1].exams, "APPENDECTOMY");
    EXPECT_EQ(shown[1].amount, 0) << "an emptied amount is 0";
    EXPECT_FALSE(shown[1].single);
    EXPECT_EQ(shown[1].session, "2");
    EXPECT_EQ(shown[1].transDate, "03/05 & 03/12/2024");
    EXPECT_EQ(w.WaiverDates, "03/05 & 03/12/2024");
    EXPECT_TRUE(w.IsLoaded()) << "the window stays open after a print";
    EXPECT_TRUE(desk.Done()) << desk.Pending();
}

// The save's own refusals and question: a relationship left unchosen, a doctor code the doctors' file does
// not hold, and a claim without a discharge date, whose stand-in is stored only when the clerk says so.
TEST_F(DirectPrint, TheSaveRefusesWhatWouldBeStoredWrongAndAsksAboutAStandInDischarge) {
    frmDirect& w = OpenOn(kClaim);
    for (int i = 0; i < 4; ++i)
        w.optRel(i).Value(false);
    desk.ExpectMsgBox("Relationship: choose the patient's relationship to the member (Self, Spouse, Child or "
                      "Parent).",
                      ui::vbOK);
    Save(w);
    EXPECT_TRUE(w.IsLoaded());
    w.optRel(1).Value(true);
    w.geDoctors.TextMatrix(4, 1, "ZZ9");
    desk.ExpectMsgBox("Code of Physician 2: \"ZZ9\" is not in the doctors' file.", ui::vbOK);
    Save(w);
    EXPECT_TRUE(w.IsLoaded());
    EXPECT_TRUE(desk.Done()) << desk.Pending();
    w.CloseWithoutAsking = true;
    w.Unload();

    Seed("UPDATE tbMedPatient SET DcrDate = NULL WHERE IDNum = '24000777D'");
    frmDirect& open = OpenOn(kClaim);
    EXPECT_EQ(open.dtpDcr.Value().DatePart(), open.dtpAdm.Value().DatePart());
    EXPECT_EQ(open.dpDcrTime.Value(), open.dpAdmTime.Value()) << "the admission's time stands in too";
    desk.ExpectMsgBox("The patient has no discharge date yet. Save 04/02/2024 as the date discharged?", ui::vbNo);
    Save(open);
    EXPECT_FALSE(open.IsLoaded());
    EXPECT_EQ(Claim("DcrDate"), "") << "no discharge stored unasked";
    EXPECT_TRUE(desk.Done()) << desk.Pending();
}

} // namespace
} // namespace directtest
