// "Build Files Classification" (the newer and the older window, chosen by the hospital's setting) and
// "Build File Logs" from the Options menu: each click stores the item's classification at once and logs
// it, and the log shows every change on the tab the clerk looks it up on.
#include <gtest/gtest.h>

#include <string>

#include "admin/AdminFixture.h"
#include "admin/frmBuildFileLogs.h"
#include "admin/frmBuildFiles.h"
#include "admin/frmBuildFilesNew.h"
#include "app/Shared.h"
#include "platform/db/Quote.h"

namespace {

using admin::frmBuildFileLogs;
using admin::frmBuildFiles;
using admin::frmBuildFilesNew;

enum Col {
    Code = 0,
    Description = 1,
    M = 2,
    NM = 3,
    RB = 4,
    PH = 5,
    OT = 6,
    OR = 7,
    A = 8,
    B = 9,
    C = 10,
    D = 11
};

class Classification : public admintest::AdminFixture {
protected:
    std::string Class(const std::string& section, const std::string& code) {
        return Scalar(
            "SELECT Coverage + '|' + isnull(MedicareType, '') + '|' + isnull(MedicareCategory, '') + '|' + "
            "isnull(NonMedType, '') + '|' + isnull(NonMedCategory, '') FROM Build_File..tbcoMedicareClass "
            "WHERE SectionCode = '" +
            section + "' AND ItemCode = '" + code + "'");
    }
    // The log rows that read "item|section|user|remarks".
    int Logged(const std::string& row) {
        return Count(
            "SELECT count(*) FROM tbMedBuildFileLog WHERE ItemCode + '|' + SectionID + '|' + UserID + '|' + "
            "Remarks = " +
            db::Quote(row));
    }
    int Logs() { return Count("SELECT count(*) FROM tbMedBuildFileLog"); }
    // Types the search text into the tab in view; with Auto Search on, the list follows the keys.
    template <class W> static int Find(W& w, int tab, const std::string& text, const std::string& code) {
        w.txtSearch(tab).SetFocus();
        w.txtSearch(tab).SelectAll();
        w.Type(text);
        for (int r = 1; r < w.flexMSHList(tab).Rows(); ++r)
            if (w.flexMSHList(tab).TextMatrix(r, Code) == code) return r;
        return -1;
    }
};

TEST_F(Classification, TheNewerWindowStoresEachClickAndLogsIt) {
    app::Shared().isAllowBuildFileNew = true;
    desk.OnModal<frmBuildFilesNew>("frmBuildFilesNew", [&](frmBuildFilesNew& w) {
        EXPECT_EQ(w.Caption(), "Medicare Build File Maintenance");
        EXPECT_EQ(w.chkAutoLoad.Value(), ui::vbChecked);
        EXPECT_FALSE(w.cmdSearch(0).Enabled());
        EXPECT_GT(w.flexMSHList(0).Rows(), 20) << "the CT scans at opening";
        ASSERT_TRUE(w.sstabBF.UserSelectTab(3));
        const int r = Find(w, 3, "complete", "LB001");
        ASSERT_GT(r, 0);
        EXPECT_EQ(w.txtSearch(3).Text(), "COMPLETE");
        // A click on the description changes and stores nothing.
        ASSERT_TRUE(w.flexMSHList(3).UserClickCell(r, Description));
        EXPECT_EQ(Logs(), 0);
        // B on a Medicare row: the Medicare category.
        ASSERT_TRUE(w.flexMSHList(3).UserClickCell(r, B));
        EXPECT_EQ(w.flexMSHList(3).TextMatrix(r, A), "");
        EXPECT_EQ(w.flexMSHList(3).TextMatrix(r, B), "X");
        EXPECT_EQ(Class("LB", "LB001"), "M|3|B||");
        EXPECT_EQ(Logged("LB001|LB|SUPER|Medicare Category was changed under Supplies"), 1);
        // NM on a Medicare row of type 3: non-Medicare of that type; the row shows what the item now keeps.
        ASSERT_TRUE(w.flexMSHList(3).UserClickCell(r, NM));
        EXPECT_EQ(w.flexMSHList(3).TextMatrix(r, M), "");
        EXPECT_EQ(w.flexMSHList(3).TextMatrix(r, OT), "X");
        EXPECT_EQ(Class("LB", "LB001"), "N|3|B|3|");
        EXPECT_EQ(Logged("LB001|LB|SUPER|Non-Medicare Type was changed under Others"), 1);
        // RB on it: non-Medicare type 1.
        ASSERT_TRUE(w.flexMSHList(3).UserClickCell(r, RB));
        EXPECT_EQ(Class("LB", "LB001"), "N|3|B|1|");
        EXPECT_EQ(Logged("LB001|LB|SUPER|Non-Medicare Type was changed under Room and Board"), 1);
        // The Operating Room tab logs "OR" and stores in the others section.
        ASSERT_TRUE(w.sstabBF.UserSelectTab(11));
        const int o = Find(w, 11, "MINOR", "OR002");
        ASSERT_GT(o, 0);
        ASSERT_TRUE(w.flexMSHList(11).UserClickCell(o, PH));
        EXPECT_EQ(Class("OT", "OR002"), "M|2|C|3|C");
        EXPECT_EQ(Logged("OR002|OR|SUPER|Medicare Type was changed under Drugs"), 1);
        // A revenue centre logs under its own code.
        ASSERT_TRUE(w.sstabBF.UserSelectTab(10));
        const int rc = Find(w, 10, "X-RAY", "XR");
        ASSERT_GT(rc, 0);
        ASSERT_TRUE(w.flexMSHList(10).UserClickCell(rc, C));
        EXPECT_EQ(Logged("XR|XR|SUPER|Medicare Category was changed under Miscellaneous"), 1);
        w.PressKey(ui::vbKeyEscape);
        EXPECT_FALSE(w.IsLoaded());
    });
    ASSERT_TRUE(Main().mnuBuildFilesClassification.UserClick());
    EXPECT_TRUE(desk.Done()) << desk.Pending();

    // The log shows each change on the tab that asks for it: the Operating Room's under Others, the
    // revenue centre's under Revenue Centers.
    desk.OnModal<frmBuildFileLogs>("frmBuildFileLogs", [&](frmBuildFileLogs& w) {
        EXPECT_EQ(w.Caption(), "Build File Logs");
        EXPECT_FALSE(w.fraDate(9).Enabled());
        EXPECT_FALSE(w.fraSearch(9).Enabled());
        ASSERT_TRUE(w.sstabBF.UserSelectTab(9));
        ASSERT_TRUE(w.chkEmp(9).UserClick());
        EXPECT_TRUE(w.txtSearch(9).HasFocus());
        w.Type(" super \r");
        EXPECT_EQ(w.flexMSHList(9).TextMatrix(1, 0), "OR002");
        EXPECT_EQ(w.flexMSHList(9).TextMatrix(1, 4), "Medicare Type was changed under Drugs");
        EXPECT_EQ(w.flexMSHList(9).TextMatrix(0, 2), "Change Date ");
        ASSERT_TRUE(w.sstabBF.UserSelectTab(10));
        ASSERT_TRUE(w.chkDate(10).UserClick());
        ASSERT_TRUE(w.cmdDate(10).UserClick());
        EXPECT_EQ(w.flexMSHList(10).TextMatrix(1, 0), "XR") << "today's changes";
        ASSERT_TRUE(w.sstabBF.UserSelectTab(3));
        ASSERT_TRUE(w.chkEmp(3).UserClick());
        w.Type("SUPER\r");
        int rows = 0;
        for (int r = 1; r < w.flexMSHList(3).Rows(); ++r)
            if (w.flexMSHList(3).TextMatrix(r, 0) == "LB001") ++rows;
        EXPECT_EQ(rows, 3);
        // Another employee's changes: none.
        w.txtSearch(3).SelectAll();
        w.Type("CLERK\r");
        EXPECT_EQ(w.flexMSHList(3).TextMatrix(1, 0), "");
        EXPECT_EQ(w.flexMSHList(3).TextMatrix(0, 4), "Remarks");
        ASSERT_TRUE(w.UserClose());
    });
    ASSERT_TRUE(Main().mnuBuildFileLogs.UserClick());
    EXPECT_TRUE(desk.Done()) << desk.Pending();
}

TEST_F(Classification, AClickOnMWithNoTypeKeepsWhatIsStoredAndLogsNothing) {
    app::Shared().isAllowBuildFileNew = true;
    Seed("UPDATE tbcoMedicareClass SET Coverage = 'N', NonMedType = '', NonMedCategory = 'C', MedicareType = "
         "'2', "
         "MedicareCategory = 'A' WHERE ItemCode = 'CT002'");
    desk.OnModal<frmBuildFilesNew>("frmBuildFilesNew", [&](frmBuildFilesNew& w) {
        const int r = Find(w, 0, "CT002", "CT002");
        ASSERT_GT(r, 0);
        ASSERT_TRUE(w.flexMSHList(0).UserClickCell(r, M));
        EXPECT_EQ(w.flexMSHList(0).TextMatrix(r, PH), "X") << "the Medicare type the item keeps";
        EXPECT_EQ(w.flexMSHList(0).TextMatrix(r, A), "X");
        ASSERT_TRUE(w.UserClose());
    });
    ASSERT_TRUE(Main().mnuBuildFilesClassification.UserClick());
    EXPECT_TRUE(desk.Done()) << desk.Pending();
    EXPECT_EQ(Class("CT", "CT002"), "M|2|A||C") << "an empty value clears nothing";
    EXPECT_EQ(Logs(), 0);
}

TEST_F(Classification, TheOlderWindowWritesCompensabilityOnlyForTheEquipmentItemClicked) {
    app::Shared().ClientName = "PWB";
    app::Shared().isAllowBuildFileNew = false; // a hospital on the older build-files window
    desk.OnModal<frmBuildFiles>("frmBuildFiles", [&](frmBuildFiles& w) {
        EXPECT_EQ(w.flexMSHList(0).ColWidth(11), 0) << "no NC column outside the Others tab";
        ASSERT_TRUE(w.sstabBF.UserSelectTab(9));
        EXPECT_GT(w.flexMSHList(9).ColWidth(11), 0);
        EXPECT_EQ(w.flexMSHList(9).TextMatrix(0, 11), "NC");
        const int eq = Find(w, 9, "INFUSION", "EQ001");
        ASSERT_GT(eq, 0);
        EXPECT_EQ(w.flexMSHList(9).TextMatrix(eq, 11), "Y");
        ASSERT_TRUE(w.flexMSHList(9).UserClickCell(eq, D));
        EXPECT_EQ(w.flexMSHList(9).TextMatrix(eq, 11), "N");
        EXPECT_EQ(
            Scalar("SELECT NM_Compensable FROM Build_File..tbcoOtherRevenue WHERE OtherRevenueID = 'EQ001'"),
            "N");
        // The next click, on an ordinary item, writes no flag of its own.
        const int mi = Find(w, 9, "MEDICAL CERT", "MI005");
        ASSERT_GT(mi, 0);
        ASSERT_TRUE(w.flexMSHList(9).UserClickCell(mi, RB));
        EXPECT_EQ(
            Scalar("SELECT NM_Compensable FROM Build_File..tbcoOtherRevenue WHERE OtherRevenueID = 'MI005'"),
            "Y");
        // A click on M keeps the categories on the screen.
        ASSERT_TRUE(w.flexMSHList(9).UserClickCell(mi, C));
        ASSERT_TRUE(w.flexMSHList(9).UserClickCell(mi, M));
        EXPECT_EQ(w.flexMSHList(9).TextMatrix(mi, C), "X");
        ASSERT_TRUE(w.UserClose());
    });
    ASSERT_TRUE(Main().mnuBuildFilesClassification.UserClick());
    EXPECT_TRUE(desk.Done()) << desk.Pending();
    EXPECT_EQ(Logged("MI005|MI|SUPER|Medicare Type was changed under Room and Board"), 1);
}

} // namespace
