// "Delete Member" and "Delete Employer" from the Data Entry menu: a record nothing names is deleted, with
// an audit row; one that a claim, a Claim Form 1 or a member still names is refused, saying how many.
#include <gtest/gtest.h>

#include <string>

#include "admin/AdminFixture.h"
#include "admin/frmDeleteMember.h"
#include "app/Shared.h"
#include "app/frmTransaction_UserValidation.h"

namespace {

using admin::frmDeleteMember;

// Both menu items open the same frmDeleteMember, so one fixture serves members and employers; the
// item passed to Open decides which kind the window deletes.
class DeleteMember : public admintest::AdminFixture {
protected:
    // The handler is registered before the click because the click itself shows the window. A
    // failed ASSERT in here leaves only this helper, so the tests also check desk.Done()
    // afterwards.
    void Open(ui::Menu& item, std::function<void(frmDeleteMember&)> act) {
        desk.OnModal<frmDeleteMember>("frmDeleteMember", std::move(act));
        ASSERT_TRUE(item.UserClick());
    }
    // Selecting all first makes the typed text replace an earlier search instead of adding to it.
    static void Find(frmDeleteMember& w, const std::string& text) {
        w.txtSearch.SetFocus();
        w.txtSearch.SelectAll();
        w.Type(text);
    }
};

TEST_F(DeleteMember, AMemberWithoutClaimsIsDeleted) {
    Open(Main().mnuDeleteMember, [&](frmDeleteMember& w) {
        EXPECT_EQ(w.Caption(), "Delete Member");
        // Each expected box is queued before the click that raises it. With no row chosen, the
        // button asks for a selection and deletes nothing.
        desk.ExpectMsgBox("Select a patient first!", ui::vbOK);
        ASSERT_TRUE(w.cmdDelete.UserClick());
        // Part of a number is enough: 19-000999 finds 19-000999000-1. Row 0 of the grid holds the
        // headings, so the first match is row 1.
        Find(w, "19-000999");
        EXPECT_EQ(w.flexMSHList.TextMatrix(0, 0), "Member # ");
        ASSERT_EQ(w.flexMSHList.TextMatrix(1, 0), "19-000999000-1");
        desk.ExpectMsgBox(
            "Are you sure you want to delete this PhilHealth member?\n\n19-000999000-1  ROXAS, MANUEL ACUÑA",
            ui::vbNo, "WARNING");
        ASSERT_TRUE(w.cmdDelete.UserClick());
        EXPECT_EQ(w.flexMSHList.TextMatrix(1, 0), "19-000999000-1") << "No keeps it";
        desk.ExpectMsgBox(
            "Are you sure you want to delete this PhilHealth member?\n\n19-000999000-1  ROXAS, MANUEL ACUÑA",
            ui::vbYes, "WARNING");
        ASSERT_TRUE(w.cmdDelete.UserClick());
        EXPECT_EQ(w.flexMSHList.TextMatrix(1, 0), "");
        EXPECT_FALSE(w.cmdDelete.Enabled()) << "nothing left to delete";
        ASSERT_TRUE(w.cmdClose.UserClick());
    });
    EXPECT_TRUE(desk.Done()) << desk.Pending();
    // The database is checked once the window has closed. Delete was clicked three times, but only
    // the click answered Yes may leave an audit row, hence exactly one.
    EXPECT_EQ(Count("SELECT count(*) FROM tbMedMember WHERE MemberNumber = '19-000999000-1'"), 0);
    EXPECT_EQ(Count("SELECT count(*) FROM tbMedLogs WHERE remarks = 'Delete Member 19-000999000-1'"), 1);
}

// One case of the table below. The full number is not kept here, because the search may be a
// partial number or a name and the test reads the number from the grid.
struct Referenced {
    const char* name;
    // Chooses the menu item, and with it the expected caption and the wording of the question.
    bool member;
    const char* search;
    const char* seed;    // what else names the number ("" for nothing)
    const char* refusal; // the message, "" when the delete goes through
};

TEST_F(DeleteMember, ARecordStillNamedIsRefusedSayingHowMany) {
    // The total is the sum of the counts in brackets, and kinds without records are left out: 1
    // claim + 1 relationship record = 2. The cases share one database and run in order; the last
    // one updates member 19-000999000-1, which is there only because its deletion was refused in
    // the second. That case stores 208888888888, so the count has to match 20-888888888-8 whatever
    // the dashes.
    const Referenced cases[] = {
        {"member of claims", true, "19-000123456", "",
         "Unable to delete 19-000123456-7: 2 record(s) still use the number (1 claim(s), 1 relationship "
         "record(s))."},
        {"member of a Claim Form 1 only", true, "19-000999000",
         "INSERT INTO tbMedForm1 (Idnum, MemberNumber) VALUES ('X1', '19-000999000-1')",
         "Unable to delete 19-000999000-1: 1 record(s) still use the number (1 Claim Form 1)."},
        {"employer of a member", false, "20-123456789", "",
         "Unable to delete 20-123456789-0: 9 record(s) still use the number (9 member(s))."},
        {"employer nobody names", false, "LUZON", "", ""},
        {"employer named without dashes", false, "20-888888888",
         "INSERT INTO tbMedEmployer (EmployerNum, EmployerName) VALUES ('20-888888888-8', 'VISAYAS "
         "FERRIES'); "
         "UPDATE tbMedMember SET EmployerNum = '208888888888' WHERE MemberNumber = '19-000999000-1'",
         "Unable to delete 20-888888888-8: 1 record(s) still use the number (1 member(s))."},
    };
    for (const Referenced& c : cases) {
        SCOPED_TRACE(c.name);
        // Seeded before the window opens, so that the search can find an employer added here. An
        // empty seed points at its terminating zero and is skipped.
        if (*c.seed) Seed(c.seed);
        auto& main = Main();
        Open(c.member ? main.mnuDeleteMember : main.mnuDeleteEmployer, [&](frmDeleteMember& w) {
            EXPECT_EQ(w.Caption(), c.member ? "Delete Member" : "Delete Employer");
            Find(w, c.search);
            // Without a match the number read next would be blank and the expected texts
            // meaningless.
            ASSERT_NE(w.flexMSHList.TextMatrix(1, 0), "");
            const std::string number = w.flexMSHList.TextMatrix(1, 0);
            desk.ExpectMsgBox(std::string(c.member ? "Are you sure you want to delete this PhilHealth member?"
                                                   : "Are you sure you want to delete this employer?") +
                                  "\n\n" + number + "  " + w.flexMSHList.TextMatrix(1, 1),
                              ui::vbYes, "WARNING");
            // The refusal comes after the question has been answered Yes, so it is queued second.
            // When the delete goes through, the question is the only box queued.
            if (*c.refusal) desk.ExpectMsgBox(c.refusal, ui::vbOK, "WARNING");
            ASSERT_TRUE(w.cmdDelete.UserClick());
            ASSERT_TRUE(w.UserClose());
        });
        EXPECT_TRUE(desk.Done()) << desk.Pending();
        // Takes the Claim Form 1 row away again so that it is not counted in a later case; where
        // the seed added none, this deletes nothing.
        if (*c.seed) Seed("DELETE FROM tbMedForm1 WHERE Idnum = 'X1'");
    }
    // The refused records are still stored after a Yes, and only the employer nobody names is
    // gone.
    EXPECT_EQ(Count("SELECT count(*) FROM tbMedMember WHERE MemberNumber = '19-000123456-7'"), 1);
    EXPECT_EQ(Count("SELECT count(*) FROM tbMedEmployer WHERE EmployerNum = '20-123456789-0'"), 1);
    EXPECT_EQ(Count("SELECT count(*) FROM tbMedEmployer WHERE EmployerNum = '20-888888888-8'"), 1);
    EXPECT_EQ(Count("SELECT count(*) FROM tbMedEmployer WHERE EmployerName = 'LUZON BUS LINES'"), 0);
}

TEST_F(DeleteMember, WithVerificationTheEmployerDeleteIsValidatedAsSuch) {
    // With this flag on, the delete opens the validation window, and no Yes/No question is queued
    // for it.
    app::Shared().isAllowUserVerification = true;
    Open(Main().mnuDeleteEmployer, [&](frmDeleteMember& w) {
        Find(w, "LUZON");
        // Declared outside the handler so that the remark read from the validation window can
        // still be compared after that window has closed.
        std::string remark;
        desk.OnModal<app::frmTransaction_UserValidation>("frmTransaction_UserValidation",
                                                         [&](app::frmTransaction_UserValidation& f) {
                                                             remark = f.Remarks;
                                                             // Closing the window without validating cancels the
                                                             // delete, which is why the employer is still counted
                                                             // at the end.
                                                             f.UserClose();
                                                         });
        ASSERT_TRUE(w.cmdDelete.UserClick());
        ASSERT_TRUE(w.UserClose());
        EXPECT_EQ(remark, "Delete Employer");
    });
    EXPECT_TRUE(desk.Done()) << desk.Pending();
    EXPECT_EQ(Count("SELECT count(*) FROM tbMedEmployer WHERE EmployerName = 'LUZON BUS LINES'"), 1);
}

} // namespace
