// "Build File PHIC Accreditation of Doctor" from the Options menu: a doctor's number and validity period as
// the clerk types them reach the doctors' file and its log, and the shared queries read them back.
#include <gtest/gtest.h>

#include <string>

#include "admin/AdminFixture.h"
#include "admin/frmBuildFilePHICDoc.h"
#include "app/Queries.h"
#include "app/Shared.h"

namespace {

using admin::frmBuildFilePHICDoc;

// Each test hands Open a lambda with the clerk's gestures, and the database checks follow after
// Open returns, when the window is closed. A failed ASSERT inside a helper leaves only that
// helper, so the calling lambda still runs its remaining steps.
class Accreditation : public admintest::AdminFixture {
protected:
    // The handler is registered before the menu click, because the click opens the modal window
    // and the gestures in act have to run while it is open.
    void Open(std::function<void(frmBuildFilePHICDoc&)> act) {
        desk.OnModal<frmBuildFilePHICDoc>("frmBuildFilePHICDoc", std::move(act));
        ASSERT_TRUE(Main().mnuBF_PHICAccreOfDr.UserClick());
    }
    // Finds the doctor by code and picks him by a double-click, answering the question.
    void Pick(frmBuildFilePHICDoc& w, const std::string& code, int answer = ui::vbYes) {
        ASSERT_TRUE(w.chkByCode.UserClick());
        w.txtSearch.SetFocus();
        // With the old text selected, typing replaces it, so a second Pick in the same window
        // searches for its own code alone.
        w.txtSearch.SelectAll();
        w.Type(code);
        ASSERT_EQ(w.flxDocList.TextMatrix(1, 1), code);
        // The answer is queued before the double-click, since the question comes up during that
        // gesture.
        desk.ExpectMsgBox("Do you want to update this Term/Condition?", answer, "Message");
        ASSERT_TRUE(w.flxDocList.UserDblClickCell(1, 2));
        // The second click undoes the first, so the next Pick finds the box as this one did. It
        // doesn't drop the doctor just picked.
        ASSERT_TRUE(w.chkByCode.UserClick());
    }
    static void TypeNumber(frmBuildFilePHICDoc& w, const std::string& number) {
        w.mskbPhicAccreNum.SetFocus();
        w.mskbPhicAccreNum.UserSetText(number);
    }
};

TEST_F(Accreditation, ASaveStoresNumberPeriodAndLogAndTheRemindersReadIt) {
    Open([&](frmBuildFilePHICDoc& w) {
        EXPECT_EQ(w.Caption(), "Doctor's Philhealth Accreditation Build File");
        EXPECT_GE(w.flxDocList.Rows(), 12) << "the full list at opening";
        EXPECT_FALSE(w.cmdSave.Enabled());
        Pick(w, "D009");
        EXPECT_EQ(w.lblName.Caption(), "MABINI, APOLINARIO MARANAN");
        EXPECT_EQ(w.mskbPhicAccreNum.Text(), "1100-0901234-5");
        ASSERT_TRUE(w.cmdSave.Enabled());
        // With its blanks the text has 17 characters, without them 14. It is saved without them,
        // so the blanks don't count towards the length limit that refuses 15 characters.
        TypeNumber(w, "  1100-0999999-9 ");
        ASSERT_TRUE(w.dpPHICValidStart.UserSetValue(rt::DateTime::FromParts(2025, 1, 1)));
        ASSERT_TRUE(w.dpPHICValidEnd.UserSetValue(rt::DateTime::FromParts(2027, 12, 31)));
        desk.ExpectMsgBox("Successfully Updated!", ui::vbOK);
        ASSERT_TRUE(w.cmdSave.UserClick());
        EXPECT_FALSE(w.cmdSave.Enabled());
        EXPECT_EQ(w.lblName.Caption(), "") << "the details are cleared";
        EXPECT_TRUE(w.txtSearch.HasFocus());
        ASSERT_TRUE(w.cmdCancel.UserClick());
        ASSERT_TRUE(w.UserClose());
    });
    EXPECT_TRUE(desk.Done()) << desk.Pending();
    // The one typed number lands in both PhilHealthNum and PMCC, and the dates are stored as
    // month/day/year text.
    EXPECT_EQ(Scalar("SELECT PhilHealthNum+ '|' + PMCC+ '|' + PHICValidFrom+ '|' + PHICExpireDate "
                     "FROM Build_File..tbcoDoctor WHERE DoctorID = 'D009'"),
              "1100-0999999-9|1100-0999999-9|01/01/2025|12/31/2027");
    EXPECT_EQ(Scalar("SELECT UserID+ '|' + Remarks FROM tbmedLogs_BuildfileDoctors"),
              "SUPER|Dr. D009; Validation Date 01/01/2025 - 12/31/2027; AccrNo. 1100-0999999-9");
    EXPECT_EQ(app::GetDoctorPHICExpiry("D009"), "12/31/2027") << "what the computation's reminder reads";
    EXPECT_EQ(app::GetDoctorPMCC("D009"), "1100-0999999-9");
}

// One row of wrong input with the message it must bring; name only labels a failure in the trace.
struct Refusal {
    const char* name;
    const char* number;
    rt::DateTime start, end;
    const char* message;
};

TEST_F(Accreditation, WrongInputIsRefusedAndNothingIsWritten) {
    const auto d = [](int y, int m, int day) { return rt::DateTime::FromParts(y, m, day); };
    const rt::DateTime unset = rt::DateTime::EmptyDate();
    // Each row breaks one rule. The number is refused at 11 and at 15 characters, while the date
    // rows use 12, 14 and 13, which pass the number check and so reach the date message. In the
    // last row the start is just one day after the end.
    const Refusal cases[] = {
        {"11 characters", "12345678901", d(2025, 1, 1), d(2025, 12, 31),
         "Invalid PHIC Accreditation Number! Please verify."},
        {"15 characters", "123456789012345", d(2025, 1, 1), d(2025, 12, 31),
         "Invalid PHIC Accreditation Number! Please verify."},
        {"start unset", "123456789012", unset, d(2025, 12, 31),
         "Invalid Philhealth Validation Date! Please verify."},
        {"end unset", "12345678901234", d(2025, 1, 1), unset,
         "Invalid Philhealth Validation Date! Please verify."},
        {"start after end", "1234567890123", d(2026, 1, 1), d(2025, 12, 31),
         "Invalid Philhealth Validation Date! The start of the validity is later than its end."},
    };
    Open([&](frmBuildFilePHICDoc& w) {
        // One pick serves all the rows, because a refused save keeps the doctor and leaves Save
        // enabled.
        Pick(w, "D001");
        for (const Refusal& c : cases) {
            SCOPED_TRACE(c.name);
            TypeNumber(w, c.number);
            w.dpPHICValidStart.Value(c.start);
            w.dpPHICValidEnd.Value(c.end);
            desk.ExpectMsgBox(c.message, ui::vbOK);
            ASSERT_TRUE(w.cmdSave.UserClick());
            EXPECT_TRUE(w.cmdSave.Enabled()) << "the details stay as typed";
        }
        ASSERT_TRUE(w.UserClose());
    });
    EXPECT_TRUE(desk.Done()) << desk.Pending();
    EXPECT_EQ(Count("SELECT count(*) FROM tbmedLogs_BuildfileDoctors"), 0);
    // The date on file differs from every end date tried above (12/31/2025 or unset), so a refused
    // save that still wrote would show here.
    EXPECT_EQ(Scalar("SELECT PHICExpireDate FROM Build_File..tbcoDoctor WHERE DoctorID = 'D001'"),
              "12/31/2026");
}

TEST_F(Accreditation, NoToTheQuestionAndTypingASearchLeaveNothingToSave) {
    Open([&](frmBuildFilePHICDoc& w) {
        Pick(w, "D002", ui::vbNo);
        EXPECT_EQ(w.lblName.Caption(), "");
        EXPECT_FALSE(w.cmdSave.Enabled());
        // Picking again after a No works in the same window without reopening it.
        Pick(w, "D011");
        EXPECT_EQ(w.dpPHICValidStart.Value(), rt::DateTime::EmptyDate()) << "no dates on file read as unset";
        ASSERT_TRUE(w.cmdSave.Enabled());
        w.txtSearch.SetFocus();
        w.Type("x");
        EXPECT_FALSE(w.cmdSave.Enabled()) << "the doctor must be picked again";
        EXPECT_EQ(w.lblName.Caption(), "LUNA, ANTONIO NOVICIO") << "the details stay visible";
        // A list that found nobody: a double-click picks nobody.
        w.Type("zzz");
        // No question is queued for this double-click, unlike the one in Pick.
        ASSERT_TRUE(w.flxDocList.UserDblClickCell(1, 1));
        ASSERT_TRUE(w.UserClose());
    });
    EXPECT_TRUE(desk.Done()) << desk.Pending();
}

TEST_F(Accreditation, ADoctorRemovedMeanwhileIsNotReportedAsUpdated) {
    Open([&](frmBuildFilePHICDoc& w) {
        Pick(w, "D004");
        // The row goes after the pick, so the window still holds D004 when Save finds nothing to
        // update.
        Seed("DELETE FROM tbcoDoctor WHERE DoctorID = 'D004'");
        desk.ExpectMsgBox("The doctor D004 is no longer in the doctors' file. Nothing was saved.", ui::vbOK);
        ASSERT_TRUE(w.cmdSave.UserClick());
        ASSERT_TRUE(w.UserClose());
    });
    EXPECT_TRUE(desk.Done()) << desk.Pending();
    // A save that changes no doctor must leave no log row either.
    EXPECT_EQ(Count("SELECT count(*) FROM tbmedLogs_BuildfileDoctors"), 0);
}

} // namespace
