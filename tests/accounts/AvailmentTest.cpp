// The earlier availments of a patient or a member since a start date, the days counted against the
// yearly 45 and the warning once they are used up.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "accounts/FollowUpFixture.h"
#include "accounts/frmMemberAccount.h"
#include "accounts/frmPatientAccount.h"
#include "platform/runtime/DateTime.h"

namespace {

using accounts::frmMemberAccount;
using accounts::frmPatientAccount;

std::vector<std::string> Column(ui::ListGrid& g, int col) {
    std::vector<std::string> out;
    for (int r = 1; r < g.Rows(); ++r)
        if (!g.TextMatrix(r, 0).empty()) out.push_back(g.TextMatrix(r, col));
    return out;
}

// A confinement of PEÑARANDA in December 2023 (4 days), under the same member, before the one of 2024.
const char* const kDecember2023Stay =
    "INSERT INTO patient_data.tbPatient (IDNum, HospNum, AdmDate, DcrDate) VALUES ('23001200', '000102', "
    "'2023-12-01 08:00:00.000', '2023-12-05 10:00:00.000');"
    "INSERT INTO tbMedPatient (IDNum, HospNum, AdmDate, DcrDate, MemberNumber, LastName, FirstName) VALUES "
    "('23001200', '000102', '2023-12-01 08:00:00.000', '2023-12-05 10:00:00.000', '19-000765432-1', "
    "'PEÑARANDA', 'MA. LOURDES')";

class PatientAccountTest : public accountstest::FollowUpFixture<frmPatientAccount> {
protected:
    // A second confinement of PEÑARANDA: 50 days from 1 March 2024.
    void LongStay() {
        Seed("INSERT INTO patient_data.tbPatient (IDNum, HospNum, AdmDate, DcrDate) VALUES ('24000300', '000102', "
             "'2024-03-01 08:00:00.000', '2024-04-20 10:00:00.000');"
             "INSERT INTO tbMedPatient (IDNum, HospNum, AdmDate, DcrDate, MemberNumber, LastName, FirstName) VALUES "
             "('24000300', '000102', '2024-03-01 08:00:00.000', '2024-04-20 10:00:00.000', '19-000765432-1', "
             "'PEÑARANDA', 'MA. LOURDES');"
             "INSERT INTO tbMedClaim (IDNum, ActualRoomBoard, ActualDrug, ActualOthers, ActualOR, ActualOutside) "
             "VALUES ('24000300', 60000, 1500.5, 300, 0, 0)");
    }
};

// The clerk's road: "View Previous Patient Availment"; the start date set back, the hospital number typed
// and Enter: the confinements since the date with their charges and the days counted.
TEST_F(PatientAccountTest, FromTheMenuAPatientsConfinementsAreListedAndCounted) {
    auto& main = Main();
    desk.OnModal<frmPatientAccount>("frmPatientAccount", [&](frmPatientAccount& w) {
        EXPECT_EQ(w.dtpStartDate.Value(), rt::DateTime::FromParts(rt::DateTime::Now().Year(), 1, 1));
        EXPECT_EQ(w.cmbSearch.Text(), "Hospital #");
        ASSERT_TRUE(w.dtpStartDate.UserSetValue(rt::DateTime::FromParts(2024, 1, 1)));
        ASSERT_TRUE(w.txtSearch.SetFocus());
        w.Type("000102\r");
        EXPECT_FALSE(w.grdSearch.Visible());
        EXPECT_EQ(w.CurrentKey(), "000102");
        EXPECT_EQ(Column(w.grdPatientAccountList(), 0), std::vector<std::string>{"24000098"});
        EXPECT_EQ(w.grdPatientAccountList().TextMatrix(1, 4), "4");
        EXPECT_EQ(w.grdPatientAccountList().ColWidth(5), 0);
        EXPECT_EQ(w.lblTotal.Caption(), "4");
        // "Print": the third viewer's patient account, for that patient since that date.
        std::string handed;
        desk.OnModal("frmView3", [&handed](ui::Form& f) {
            auto get = [](const char* p) { return shell::WindowCatalogue::Get("frmView3", p).Text(); };
            handed = get("WhatReport") + "|" + get("StartDate") + "|" + get("HospNum");
            f.Unload();
        });
        ASSERT_TRUE(w.cmdPrint.UserClick());
        EXPECT_EQ(handed, "15|01/01/2024|000102");
        ASSERT_TRUE(w.cmdExit.UserClick());
    });
    ASSERT_TRUE(main.mnuPreviousPatientAvailment.UserClick());
    EXPECT_TRUE(desk.Done()) << desk.Pending();
}

// 45 days or more warn, naming the discharge date of the last confinement listed; a later start date
// that leaves nothing empties the list.
TEST_F(PatientAccountTest, TheYearly45WarnsAndAnEmptyPeriodEmptiesTheList) {
    LongStay();
    auto& w = Window();
    w.HospNum = "000102";
    w.Load();
    w.dtpStartDate.Value(rt::DateTime::FromParts(2024, 1, 1));
    desk.ExpectMsgBox("Warning:Patient already consumed the maximum of 45 days since 04/20/2024.", ui::vbOK,
                      "Warning", ui::vbInformation);
    w.SearchPatientAccount("000102");
    EXPECT_TRUE(desk.Done()) << desk.Pending();
    EXPECT_EQ(w.lblTotal.Caption(), "54");
    EXPECT_EQ(Column(w.grdPatientAccountList(), 0), (std::vector<std::string>{"24000098", "24000300"}));
    EXPECT_EQ(w.grdPatientAccountList().TextMatrix(2, 6), "60000.00");

    w.dtpStartDate.Value(rt::DateTime::FromParts(2025, 1, 1));
    w.SearchPatientAccount("000102");
    EXPECT_TRUE(Column(w.grdPatientAccountList(), 0).empty());
    EXPECT_EQ(w.lblTotal.Caption(), "0");
}

class MemberAccountTest : public accountstest::FollowUpFixture<frmMemberAccount> {};

// The member's window starts at the first of the year, as the patient's does; a search finding several
// members lets the clerk pick one; another member without confinements shows an empty list.
TEST_F(MemberAccountTest, StartsAtTheFirstOfTheYearAndShowsOnlyTheChosenMembersConfinements) {
    auto& main = Main();
    desk.OnModal<frmMemberAccount>("frmMemberAccount", [&](frmMemberAccount& w) {
        EXPECT_EQ(w.dtpStartDate.Value(), rt::DateTime::FromParts(rt::DateTime::Now().Year(), 1, 1));
        EXPECT_EQ(w.cmbSearch.Text(), "Last Name");
        ASSERT_TRUE(w.dtpStartDate.UserSetValue(rt::DateTime::FromParts(2024, 1, 1)));
        w.cmbSearch.ListIndex(2);
        ASSERT_TRUE(w.txtSearch.UserSetText("19-000765432-1"));
        ASSERT_TRUE(w.cmdSearch.UserClick());
        EXPECT_EQ(Column(w.grdMemberAccountList(), 0), std::vector<std::string>{"24000098"});
        EXPECT_EQ(w.grdMemberAccountList().TextMatrix(1, 2).rfind("PEÑARANDA", 0), 0u);
        EXPECT_EQ(w.lblTotal.Caption(), "4");
        // Another member, with no confinement since the date.
        w.dtpStartDate.Value(rt::DateTime::FromParts(2026, 6, 1));
        ASSERT_TRUE(w.cmdSearch.UserClick());
        EXPECT_TRUE(Column(w.grdMemberAccountList(), 0).empty());
        EXPECT_EQ(w.lblTotal.Caption(), "0");
        w.Unload();
    });
    ASSERT_TRUE(main.mnuPreviousMemberAvailment.UserClick());
    EXPECT_TRUE(desk.Done()) << desk.Pending();
}

TEST_F(MemberAccountTest, SeveralFoundAreOfferedForAPick) {
    auto& w = Window();
    w.Load();
    w.dtpStartDate.Value(rt::DateTime::FromParts(2023, 1, 1));
    w.txtSearch.Text("P");
    w.cmdSearch.Click();
    ASSERT_TRUE(w.grdSearch.Visible());
    ASSERT_GE(w.grdSearch.Rows(), 2);
    int row = -1;
    for (int r = 0; r < w.grdSearch.Rows(); ++r)
        if (w.grdSearch.TextMatrix(r, 1) == "19-000765432-1") row = r;
    ASSERT_GE(row, 0);
    w.grdSearch.Row(row);
    w.grdSearch.DblClick();
    EXPECT_FALSE(w.grdSearch.Visible());
    EXPECT_EQ(w.CurrentKey(), "19-000765432-1");
    EXPECT_EQ(Column(w.grdMemberAccountList(), 0), std::vector<std::string>{"24000098"});
}

// A search that finds nobody leaves no one's confinements on the screen: both windows empty the list and
// the day count, so the clerk never reads the last person's days under a name that was not found.
TEST_F(MemberAccountTest, ASearchThatFindsNobodyEmptiesTheListAndTheTotal) {
    auto& main = Main();
    desk.OnModal<frmMemberAccount>("frmMemberAccount", [&](frmMemberAccount& w) {
        ASSERT_TRUE(w.dtpStartDate.UserSetValue(rt::DateTime::FromParts(2024, 1, 1)));
        w.cmbSearch.ListIndex(2);
        ASSERT_TRUE(w.txtSearch.UserSetText("19-000765432-1"));
        ASSERT_TRUE(w.cmdSearch.UserClick());
        ASSERT_EQ(Column(w.grdMemberAccountList(), 0), std::vector<std::string>{"24000098"});
        ASSERT_EQ(w.lblTotal.Caption(), "4");
        ASSERT_TRUE(w.txtSearch.UserSetText("NO-SUCH-MEMBER"));
        ASSERT_TRUE(w.cmdSearch.UserClick());
        EXPECT_TRUE(Column(w.grdMemberAccountList(), 0).empty());
        EXPECT_EQ(w.lblTotal.Caption(), "");
        EXPECT_EQ(w.CurrentKey(), "");
        EXPECT_FALSE(w.grdSearch.Visible());
        w.Unload();
    });
    ASSERT_TRUE(main.mnuPreviousMemberAvailment.UserClick());
    EXPECT_TRUE(desk.Done()) << desk.Pending();
}

TEST_F(PatientAccountTest, ASearchThatFindsNobodyEmptiesTheListAndTheTotal) {
    auto& w = Window();
    w.HospNum = "000102";
    w.Load();
    w.dtpStartDate.Value(rt::DateTime::FromParts(2024, 1, 1));
    w.SearchPatientAccount("000102");
    ASSERT_EQ(w.lblTotal.Caption(), "4");
    w.txtSearch.Text("999999");
    w.cmdSearch.Click();
    EXPECT_TRUE(Column(w.grdPatientAccountList(), 0).empty());
    EXPECT_EQ(w.lblTotal.Caption(), "");
    EXPECT_EQ(w.CurrentKey(), "");
}

// TOTAL is the days of the confinements listed, whatever year they fall in: a start date in 2023 lists
// the December 2023 stay and the 2024 one, 4 + 4 days, in both windows.
TEST_F(PatientAccountTest, TheTotalIsTheDaysOfTheRowsListedAcrossYears) {
    Seed(kDecember2023Stay);
    auto& main = Main();
    desk.OnModal<frmPatientAccount>("frmPatientAccount", [&](frmPatientAccount& w) {
        ASSERT_TRUE(w.dtpStartDate.UserSetValue(rt::DateTime::FromParts(2023, 6, 1)));
        ASSERT_TRUE(w.txtSearch.SetFocus());
        w.Type("000102\r");
        EXPECT_EQ(Column(w.grdPatientAccountList(), 0), (std::vector<std::string>{"23001200", "24000098"}));
        EXPECT_EQ(Column(w.grdPatientAccountList(), 4), (std::vector<std::string>{"4", "4"}));
        EXPECT_EQ(w.lblTotal.Caption(), "8");
        ASSERT_TRUE(w.cmdExit.UserClick());
    });
    ASSERT_TRUE(main.mnuPreviousPatientAvailment.UserClick());
    EXPECT_TRUE(desk.Done()) << desk.Pending();
}

TEST_F(MemberAccountTest, TheTotalIsTheDaysOfTheRowsListedAcrossYears) {
    Seed(kDecember2023Stay);
    auto& main = Main();
    desk.OnModal<frmMemberAccount>("frmMemberAccount", [&](frmMemberAccount& w) {
        ASSERT_TRUE(w.dtpStartDate.UserSetValue(rt::DateTime::FromParts(2023, 6, 1)));
        w.cmbSearch.ListIndex(2);
        ASSERT_TRUE(w.txtSearch.UserSetText("19-000765432-1"));
        ASSERT_TRUE(w.cmdSearch.UserClick());
        EXPECT_EQ(Column(w.grdMemberAccountList(), 0), (std::vector<std::string>{"23001200", "24000098"}));
        EXPECT_EQ(w.lblTotal.Caption(), "8");
        w.Unload();
    });
    ASSERT_TRUE(main.mnuPreviousMemberAvailment.UserClick());
    EXPECT_TRUE(desk.Done()) << desk.Pending();
}

} // namespace
