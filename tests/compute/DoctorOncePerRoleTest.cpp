// A doctor on two rows in one role (or on both without a role) is refused by the save before anything is
// written: the claim's doctor rows are kept by doctor and role, so one row's fees would be filed over the
// other's and the claim would store less than the grid shows. One doctor in two roles is two rows and is
// saved as such.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "OlderOutPatientFixture.h"
#include "OlderSavedFixture.h"
#include "WindowHands.h"
#include "compute/common/DoctorGrid.h"
#include "platform/runtime/DateTime.h"

namespace computetest {
namespace doctoroncepertole {

namespace common = compute::common;

// The check itself, on the older out-patient window's grid (08000351B with the case's doctors).
class DoctorOncePerRoleCheckTest : public OlderOutPatientFixture {};

TEST_F(DoctorOncePerRoleCheckTest, ADoctorTwiceInOneRoleIsRefusedAndNamed) {
    Seed("UPDATE tbcoDoctor SET PHICExpireDate = '" + rt::UsDate(rt::Today().AddDays(400)) + "'");
    struct Case {
        std::vector<std::pair<const char*, const char*>> doctors; // code, role
        const char* told;                                           // nullptr: may be saved
        int row;                                                    // the current row after a refusal
    } cases[] = {
        {{{"D003", "S"}, {"D003", "S"}}, "D003 stands on rows 1 and 2 as S. Give one of them another role, or "
                                         "empty one of the rows.", 2},
        {{{"D003", ""}, {"D001", "P"}, {"D003", ""}}, "D003 stands on rows 1 and 3 without a role. Give one of "
                                                      "them another role, or empty one of the rows.", 3},
        {{{"D003", "S"}, {"D003", "A"}, {"D001", ""}}, nullptr, 0},
    };
    for (const Case& c : cases) {
        std::string sql = "DELETE FROM tbMedDoctors WHERE IDNum = '08000351B';";
        for (const auto& [code, role] : c.doctors)
            sql += "INSERT INTO tbMedDoctors (IDNum, DocCode, DocType, ActualPF, MedicarePF) VALUES ('08000351B', '" +
                   std::string(code) + "', '" + role + "', 1000, 0);";
        Seed(sql);
        frmMedComputationOP& w = OpenOn("08000351B");
        SCOPED_TRACE(c.told ? c.told : "two roles");
        if (c.told) desk.ExpectMsgBox(c.told, ui::vbOK, "medicare", ui::vbInformation);
        EXPECT_EQ(common::DoctorFeesMayBeSaved(w), c.told == nullptr);
        EXPECT_TRUE(desk.Done()) << desk.Pending();
        if (c.told) {
            EXPECT_EQ(w.geDoctor.Row(), c.row);
            EXPECT_EQ(w.geDoctor.Col(), common::colCode);
        }
        CloseAsked();
    }
}

// The save's road on the older in-patient window: 08000305 (saved by CLERK) with its physician D001 and D001
// again without a role. Saved so, each row is kept. The clerk then takes the physician's role away: both rows
// are D001 without a role, Save is refused and names them, and the claim keeps what it stored.
class DoctorOncePerRoleSaveTest : public OlderSavedFixture {};

TEST_F(DoctorOncePerRoleSaveTest, TheSaveRefusesADoctorTwiceInOneRoleAndWritesNothing) {
    Seed("UPDATE tbcoDoctor SET PHICExpireDate = '" + rt::UsDate(rt::Today().AddDays(400)) + "'");
    Seed("INSERT INTO tbMedDoctors (IDNum, DocCode, DocType, ActualPF, MedicarePF) VALUES ('08000305', 'D001', '', "
         "500, 0)");
    frmMedComputation& w = OpenOn("08000305");
    ComputeAgain(w);
    ASSERT_EQ(DoctorColumn(w, common::colSpec), (std::vector<std::string>{"P", ""}));
    w.CloseAfterSave = false;
    w.cmdSave_Click();
    EXPECT_TRUE(desk.Done()) << desk.Pending();
    ASSERT_TRUE(w.SavedEntry()) << "one doctor in two roles is saved";
    const std::vector<std::string> doctors = ClaimDoctors("08000305");
    ASSERT_EQ(doctors.size(), 2u);
    const std::vector<std::string> log = ComputedLog("08000305");

    GiveRoleByMenu(desk, w, 1, "mnuBlank");
    desk.ExpectMsgBox("D001 stands on rows 1 and 2 without a role. Give one of them another role, or empty one of "
                      "the rows.",
                      ui::vbOK, "medicare", ui::vbInformation);
    w.cmdSave_Click();
    EXPECT_TRUE(desk.Done()) << desk.Pending();
    EXPECT_EQ(ClaimDoctors("08000305"), doctors);
    EXPECT_EQ(ComputedLog("08000305"), log) << "nothing written, not even the log";
    w.SaveCompleted = true; // closing asks nothing of the test
}

} // namespace doctoroncepertole
} // namespace computetest
