// "Nearly Elapsed Patient": the claims whose filing period is nearly over, by member type, from the main
// window's notification button; Parts 3 and 4 in the encoding user's name; the row buttons only with a
// claim on the list.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "accounts/FollowUpFixture.h"
#include "accounts/frmNearlyElapsedClaims.h"
#include "app/QueriesPayment.h"
#include "entry/direct/frmDirect.h"
#include "app/Queries.h"
#include "platform/runtime/Convert.h"
#include "print/frmView.h"
#include "support/ProcSpy.h"

namespace {

using accounts::frmNearlyElapsedClaims;

class NearlyElapsedTest : public accountstest::FollowUpFixture<frmNearlyElapsedClaims> {
protected:
    void SetUp() override {
        FollowUpFixture::SetUp();
        // Discharged 50 days ago and not transmitted: ROXAS (member type 2) and AGUILAR (7, out-patient), the
        // only such claims here (the demo's own two are set aside as transmitted).
        Seed("UPDATE tbMedPatient SET DcrDate = datetime('now', 'localtime', '-50 days') WHERE IDNum IN ('24000070', "
             "'24000520B'); UPDATE tbMedActual SET CountPrinting = 3 WHERE IDNum = '24000520B';"
             "UPDATE tbMedPatient SET TransDate = '2024-05-01' WHERE IDNum IN ('26000871', '26000872')");
    }
    frmNearlyElapsedClaims& Open() {
        frmNearlyElapsedClaims& w = Window();
        w.Load();
        return w;
    }
    static std::vector<std::string> Listed(frmNearlyElapsedClaims& w) {
        std::vector<std::string> ids;
        for (int r = 1; r < w.grdElapsed.Rows(); ++r)
            if (!w.grdElapsed.TextMatrix(r, 1).empty()) ids.push_back(w.grdElapsed.TextMatrix(r, 0) + ":" + w.grdElapsed.TextMatrix(r, 1));
        return ids;
    }
};

// Each member type lists its own claims; a type with none empties the list and the row buttons go off.
TEST_F(NearlyElapsedTest, EachTypeListsItsClaimsAndAnEmptyTypeEmptiesTheList) {
    frmNearlyElapsedClaims& w = Open();
    ASSERT_GE(w.cmbType.ListCount(), 7);
    EXPECT_EQ(w.cmbType.ListIndex(), 0);
    EXPECT_EQ(w.strtype, "1");
    EXPECT_TRUE(Listed(w).empty());
    EXPECT_FALSE(w.cmdDataEntry.Enabled());
    EXPECT_FALSE(w.cmdPart34.Enabled());

    w.cmbType.ListIndex(1);
    EXPECT_EQ(Listed(w), std::vector<std::string>{"1:24000070"});
    EXPECT_EQ(w.grdElapsed.TextMatrix(1, 6), "50");
    EXPECT_TRUE(w.cmdPart34.Enabled());
    w.cmbType.ListIndex(2);
    EXPECT_TRUE(Listed(w).empty());
    EXPECT_FALSE(w.cmdPart34.Enabled());
    EXPECT_EQ(w.CurrentIdNum(), "");

    // Every type: the demo's own nearly elapsed direct filer (46 days) comes after them.
    w.cmbType.ListIndex(-1);
    EXPECT_EQ(w.strtype, "");
    EXPECT_EQ(Listed(w), (std::vector<std::string>{"1:24000070", "2:24000520B", "3:26000779D"}));
}

// Parts 3 and 4 of an out-patient claim: its work rows in its encoding user's name, CountPrinting 1, and
// the viewer given report 2 for that claim and user.
TEST_F(NearlyElapsedTest, PartsThreeAndFourInTheEncodingUsersName) {
    frmNearlyElapsedClaims& w = Open();
    w.cmbType.ListIndex(6);
    ASSERT_EQ(Listed(w), std::vector<std::string>{"1:24000520B"});
    testsupport::ProcSpy create("Medic_CreateTempTable"), op("Medic_AutoComputeChargesOP"), ip("Medic_AutoComputeCharges");
    std::string seen;
    desk.OnModal<print::frmView>("frmView", [&seen](print::frmView& v) {
        seen = std::to_string(v.WhatReport) + "|" + v.IdNum + "|" + v.UserID + "|" + v.PatientName;
        v.Unload();
    });
    w.cmdPart34.Click();
    EXPECT_TRUE(desk.Done()) << desk.Pending();
    const std::string user = app::GetClaimUserID("24000520B");
    ASSERT_EQ(op.calls.size(), 1u);
    EXPECT_TRUE(ip.calls.empty());
    EXPECT_EQ(op.calls[0][1].Text(), user);
    EXPECT_EQ(create.calls.size(), 1u);
    EXPECT_EQ(seen, "2|24000520B|" + user + "|" + app::GetPatientFullName("24000520B"));
    EXPECT_EQ(Sql("SELECT CountPrinting FROM tbMedActual WHERE IDNum = '24000520B'"), "1");
}

// The clerk's road: the main window shows the moving button while a claim is nearly elapsed; the list
// opens on it, its "&Print" hands the type to the report, and the check runs again when it closes.
TEST_F(NearlyElapsedTest, TheMainWindowsButtonOpensTheListAndChecksAgain) {
    app::Shared().isAllowShowElapsedClaims = true;
    auto& main = Main();
    EXPECT_TRUE(main.btnNotification.Visible());
    EXPECT_TRUE(main.timerImg.Enabled());
    std::string type;
    desk.OnModal<frmNearlyElapsedClaims>("frmNearlyElapsedClaims", [&](frmNearlyElapsedClaims& w) {
        w.cmbType.ListIndex(1);
        desk.OnModal<print::frmView>("frmView", [&type](print::frmView& v) {
            type = std::to_string(v.WhatReport) + "|" + v.strtype;
            v.Unload();
        });
        ASSERT_TRUE(w.cmdPrintElapse.UserClick());
        // Meanwhile every listed claim was transmitted (the demo's direct filer too).
        Seed("UPDATE tbMedPatient SET TransDate = '2024-05-01' WHERE IDNum IN ('24000070', '24000520B', "
             "'26000779D')");
        ASSERT_TRUE(w.cmdClose.UserClick());
    });
    ASSERT_TRUE(main.btnNotification.UserClick());
    EXPECT_TRUE(desk.Done()) << desk.Pending();
    EXPECT_EQ(type, "76|2");
    EXPECT_FALSE(main.btnNotification.Visible());
    EXPECT_FALSE(main.timerImg.Enabled());
}

// The demo hospital as it is made: two claims near the end of their filing period, so the main window shows
// its button from the start and the list has their rows, each under its member type.
class DemoNearlyElapsed : public accountstest::FollowUpFixture<frmNearlyElapsedClaims> {};

TEST_F(DemoNearlyElapsed, TheDemosClaimsShowTheButtonAndFillTheList) {
    app::Shared().isAllowShowElapsedClaims = true;
    auto& main = Main();
    EXPECT_TRUE(main.btnNotification.Visible());
    std::vector<std::string> first, second;
    desk.OnModal<frmNearlyElapsedClaims>("frmNearlyElapsedClaims", [&](frmNearlyElapsedClaims& w) {
        for (int r = 1; r < w.grdElapsed.Rows(); ++r)
            first.push_back(w.grdElapsed.TextMatrix(r, 1) + " " + w.grdElapsed.TextMatrix(r, 5) + " " +
                            w.grdElapsed.TextMatrix(r, 6));
        w.cmbType.ListIndex(1);
        for (int r = 1; r < w.grdElapsed.Rows(); ++r)
            second.push_back(w.grdElapsed.TextMatrix(r, 1) + " " + w.grdElapsed.TextMatrix(r, 5) + " " +
                             w.grdElapsed.TextMatrix(r, 6));
        EXPECT_TRUE(w.cmdPart34.Enabled());
        ASSERT_TRUE(w.cmdClose.UserClick());
    });
    ASSERT_TRUE(main.btnNotification.UserClick());
    EXPECT_TRUE(desk.Done()) << desk.Pending();
    EXPECT_EQ(first, std::vector<std::string>{"26000871 10500.00 50"});
    EXPECT_EQ(second, std::vector<std::string>{"26000872 6000.00 57"});
    EXPECT_TRUE(main.btnNotification.Visible());
}

// The demo's two claims carry the date they were computed, as a save keeps it (its log row): the main
// window's Computed list shows it beside each, and the log holds the save.
TEST_F(DemoNearlyElapsed, TheDemosClaimsShowTheirDateComputedOnTheComputedList) {
    auto& main = Main();
    const auto today = rt::DateTime::Now();
    struct Case {
        const char* name;
        const char* idNum;
        int daysAgo;
    } cases[] = {{"LAUREL", "26000871", 48}, {"DIMAGIBA", "26000872", 55}};
    for (const auto& c : cases) {
        // Every computed claim, not only today's.
        ASSERT_TRUE(main.ssTabMed.UserSelectTab(accountstest::kComputed));
        if (main.chkRecent.Value()) {
            ASSERT_TRUE(main.chkRecent.UserClick());
        }
        FindRow(main, accountstest::kComputed, c.name, c.idNum);
        const auto& g = main.flexMSHList(accountstest::kComputed);
        EXPECT_EQ(g.TextMatrix(g.Row(), 3), rt::UsDate(today.AddDays(-c.daysAgo))) << c.name;
        auto log = app::Connection().Open("Select UserID, Remarks from Medicare..tbMedComputedLog where IDNum = '" +
                                          std::string(c.idNum) + "'");
        ASSERT_EQ(log.RecordCount(), 1) << c.name;
        EXPECT_EQ(log.Fields("UserID").Text(), "CLERK");
        EXPECT_EQ(log.Fields("Remarks").Text(), "Computed!");
    }
}

// The bell's "Medicare Data Entry" on a claim computed but never entered (LAUREL's 26000871: bill 11,300.00,
// the insurer 10,500.00, the patient 800.00) shows the claim's figures as Claim Form 2 prints them and the
// file sends them, the computation's, and Save stores those; walked twice, the second opening shows what the
// first stored and the claim is worth the same to every reader.
TEST_F(DemoNearlyElapsed, TheDataEntryOfAClaimComputedButNeverEnteredShowsAndSavesTheComputation) {
    app::Shared().isAllowShowElapsedClaims = true;
    auto& main = Main();
    const auto column = [](entry::frmDirect& d, int c) {
        rt::Money sum;
        for (int r = 1; r <= 4; ++r) sum += rt::CCur(rt::AmountOrZero(d.geCharges.TextMatrix(r, c)));
        return rt::PlainNumber(sum);
    };
    for (int pass = 1; pass <= 2; ++pass) {
        SCOPED_TRACE("pass " + std::to_string(pass));
        bool entered = false;
        desk.OnModal<frmNearlyElapsedClaims>("frmNearlyElapsedClaims", [&](frmNearlyElapsedClaims& w) {
            ASSERT_EQ(w.grdElapsed.TextMatrix(1, 1), "26000871");
            ASSERT_TRUE(w.grdElapsed.UserClickCell(1, 1));
            desk.OnModal<entry::frmDirect>("frmDirect", [&](entry::frmDirect& d) {
                entered = true;
                EXPECT_EQ(column(d, 1), "11300");
                EXPECT_EQ(column(d, 2), "10500");
                EXPECT_EQ(column(d, 3), "800");
                ASSERT_TRUE(d.cmdSave.UserClick());
            });
            ASSERT_TRUE(w.cmdDataEntry.UserClick());
            if (w.IsLoaded()) w.cmdClose.UserClick();
        });
        ASSERT_TRUE(main.btnNotification.UserClick());
        EXPECT_TRUE(desk.Done()) << desk.Pending();
        EXPECT_TRUE(entered) << "the entry window was not opened";
        EXPECT_EQ(Scalar("SELECT HospitalClaimRoomBoard + HospitalClaimDrug + HospitalClaimOthers + HospitalClaimOR "
                         "FROM tbMedClaim WHERE IDNum = '26000871'"),
                  "10500");
        EXPECT_EQ(app::ReadClaimMoney("26000871").HospitalShare, rt::CCur(std::string("10500")));
    }
}

// A hospital's claim that would be saved at 0.00 (DIMAGIBA's 26000872, whose computation row nobody saved and
// which holds nothing) is asked about first: No stores nothing and keeps the window, Yes stores it.
TEST_F(DemoNearlyElapsed, AHospitalClaimOfNothingIsSavedOnlyWhenTheClerkSaysSo) {
    Seed("UPDATE tbMedActual SET UserID = NULL, ActualRoomBoard = 0, ActualDrug = 0, ActualOthers = 0, ActualOR = 0, "
         "MedRoomBoard = 0, MedDrug = 0, MedOthers = 0, MedOR = 0, PatRoomBoard = 0, PatDrug = 0, PatOthers = 0, "
         "PatOR = 0 WHERE IDNum = '26000872'");
    app::Shared().isAllowShowElapsedClaims = true;
    const char* const question = "The hospital claim of 26000872 is 0.00: Claim Form 2 and the eClaims file would "
                                 "claim nothing of the hospital's charges. Save it anyway?";
    bool entered = false;
    desk.OnModal<frmNearlyElapsedClaims>("frmNearlyElapsedClaims", [&](frmNearlyElapsedClaims& w) {
        w.cmbType.ListIndex(1);
        ASSERT_EQ(w.grdElapsed.TextMatrix(1, 1), "26000872");
        ASSERT_TRUE(w.grdElapsed.UserClickCell(1, 1));
        desk.OnModal<entry::frmDirect>("frmDirect", [&](entry::frmDirect& d) {
            entered = true;
            desk.ExpectMsgBox(question, ui::vbNo);
            d.cmdSave.UserClick();
            EXPECT_TRUE(d.IsLoaded()) << "No closed the window";
            EXPECT_EQ(Scalar("SELECT count(*) FROM tbMedClaim WHERE IDNum = '26000872'"), "0");
            desk.ExpectMsgBox(question, ui::vbYes);
            d.cmdSave.UserClick();
        });
        ASSERT_TRUE(w.cmdDataEntry.UserClick());
        if (w.IsLoaded()) w.cmdClose.UserClick();
    });
    ASSERT_TRUE(Main().btnNotification.UserClick());
    EXPECT_TRUE(desk.Done()) << desk.Pending();
    EXPECT_TRUE(entered);
    EXPECT_EQ(Scalar("SELECT count(*) FROM tbMedClaim WHERE IDNum = '26000872'"), "1");
}

} // namespace
