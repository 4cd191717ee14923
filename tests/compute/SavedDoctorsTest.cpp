// The doctors a computation's save leaves on the claim: exactly those the doctors' grid shows, each in the
// role it shows. A doctor the clerk took out of the grid is gone from the claim (and from its professional
// fees' total), a doctor whose role changed has the new role only, and the claim entry's columns of a
// doctor who stays (service, date, accreditation) stay with him.
//
// 13000509 IBARRA (demo, New rules): appendectomy saved under "O" by CLERK, surgeon D003 (fee 12,000,
// share 3,600, "APPENDECTOMY") and anesthesiologist D002 (fee 5,000, share 1,080, "SPINAL ANESTHESIA").
#include <gtest/gtest.h>

#include <string>
#include <type_traits>
#include <vector>

#include "compute/NewRulesSavedFixture.h"
#include "compute/common/ComputeGrid.h"
#include "compute/common/DoctorGrid.h"
#include "platform/runtime/Convert.h"
#include "platform/runtime/DateTime.h"
#include "platform/runtime/Format.h"

namespace computetest {
namespace {

class SavedDoctorsTest : public NewRulesSavedFixture {
protected:
    void SetUp() override {
        NewRulesSavedFixture::SetUp();
        // Every demo doctor's accreditation runs well beyond today: no reminder unless a case asks.
        Seed("UPDATE tbcoDoctor SET PHICExpireDate = '" + rt::UsDate(rt::Today().AddDays(400)) + "'");
    }

    // "code/role service accreditation" of each doctor row of the claim, by code and role.
    std::vector<std::string> ClaimDoctors() {
        return Rows("SELECT DocCode || '/' || ifnull(DocType, '') || ' ' || ifnull(ServicePerformed, '') || ' ' || "
                    "ifnull(AccreditationNo, '') FROM main.tbMedDoctors WHERE IDNum = '13000509' "
                    "ORDER BY DocCode, DocType");
    }
    // Code and role of each doctor row of the grid.
    std::vector<std::string> GridDoctors(frmMedComputationNew& w) {
        std::vector<std::string> v;
        for (int r = 1; r < w.geDoctor.Rows(); ++r)
            if (!w.geDoctor.TextMatrix(r, compute::common::colCode).empty())
                v.push_back(w.geDoctor.TextMatrix(r, compute::common::colCode) + "/" +
                            w.geDoctor.TextMatrix(r, compute::common::RoleColumn<std::remove_cvref_t<decltype(w)>>()));
        return v;
    }
    // The insurer's total of the professional fees the Part 3 and 4 print reads.
    std::string TotalPF() {
        db::Recordset rs = app::Connection().Open("Medic_GetDeductionAndPF '13000509'");
        return rt::PlainNumber(rt::CDbl(rs.Fields("TotalPF")));
    }
    void ExpectSoundDoctors(frmMedComputationNew& w, const char* after) {
        ExpectSound(after);
        const std::vector<std::string> broken = w.DoctorFees.Violations();
        EXPECT_TRUE(broken.empty()) << after << ": " << (broken.empty() ? "" : broken.front());
    }
};

const std::string kSurgeon = "D003/S APPENDECTOMY 1100-0345678-9";
const std::string kAnesthesiologist = "D002/A SPINAL ANESTHESIA 1100-0234567-8";

// The anesthesiologist's code erased in the grid (the clerk agrees to clear the row) and the claim saved:
// reopened, the grid shows the surgeon alone, the claim holds his row as the entry wrote it, and the
// professional fees' total is his share alone.
TEST_F(SavedDoctorsTest, ADoctorTakenOutOfTheGridIsTakenOffTheClaim) {
    ASSERT_EQ(ClaimDoctors(), (std::vector<std::string>{kAnesthesiologist, kSurgeon}));
    ASSERT_EQ(TotalPF(), "4680");
    frmMedComputationNew& w = OpenOn("13000509");
    ExpectSoundDoctors(w, "the opening");
    ASSERT_EQ(GridDoctors(w), (std::vector<std::string>{"D003/S", "D002/A"}));

    const std::string name = w.geDoctor.TextMatrix(2, compute::common::colName);
    ASSERT_TRUE(w.geDoctor.UserClickCell(2, compute::common::colCode));
    w.Type("x\b");
    desk.ExpectMsgBox("Clear the row of D002 (" + name + ")?", ui::vbYes);
    w.Type("\t");
    EXPECT_TRUE(desk.Done()) << desk.Pending();
    EXPECT_EQ(GridDoctors(w), std::vector<std::string>{"D003/S"});
    ExpectSoundDoctors(w, "the anesthesiologist's row cleared");

    w.cmdSave_Click();
    EXPECT_TRUE(desk.Done()) << desk.Pending();
    ASSERT_TRUE(w.SavedEntry());
    EXPECT_EQ(ClaimDoctors(), std::vector<std::string>{kSurgeon});
    EXPECT_EQ(TotalPF(), "3600");

    frmMedComputationNew& again = OpenOn("13000509");
    ExpectSoundDoctors(again, "the reopening");
    EXPECT_EQ(GridDoctors(again), std::vector<std::string>{"D003/S"});
    again.SaveCompleted = true; // closing asks nothing of the test
}

// The surgeon given the physician's role through the right-click menu and the claim saved: the claim
// holds him as the physician only (his share is not claimed twice), with the entry's service and
// accreditation; the anesthesiologist stays as he was.
TEST_F(SavedDoctorsTest, ADoctorsNewRoleReplacesHisOldOne) {
    frmMedComputationNew& w = OpenOn("13000509");
    ExpectSoundDoctors(w, "the opening");
    desk.ExpectPopup("mnuDoctors", "mnuPhysician");
    ASSERT_TRUE(w.geDoctor.UserClickCell(1, compute::common::colName, ui::vbRightButton));
    EXPECT_TRUE(desk.Done()) << desk.Pending();
    ASSERT_EQ(GridDoctors(w), (std::vector<std::string>{"D003/P", "D002/A"}));
    ExpectSoundDoctors(w, "the surgeon made the physician");

    w.cmdSave_Click();
    EXPECT_TRUE(desk.Done()) << desk.Pending();
    ASSERT_TRUE(w.SavedEntry());
    EXPECT_EQ(ClaimDoctors(),
              (std::vector<std::string>{kAnesthesiologist, "D003/P APPENDECTOMY 1100-0345678-9"}));

    frmMedComputationNew& again = OpenOn("13000509");
    EXPECT_EQ(GridDoctors(again), (std::vector<std::string>{"D003/P", "D002/A"}));
    again.SaveCompleted = true;
}

// The saved fees are shown as the grid writes a fee once typed or computed ("12000.00", never "12000"
// beside "3600.00"), and a save of the claim as opened stores the same numbers.
TEST_F(SavedDoctorsTest, SavedFeesShowInTheGridsAmountFormAndSaveBackUnchanged) {
    const std::string feesSql = "SELECT DocCode || ' ' || printf('%.2f', ActualPF) || ' ' || printf('%.2f', "
                                "MedicarePF) FROM main.tbMedDoctors WHERE IDNum = '13000509' ORDER BY DocCode";
    const std::vector<std::string> stored = Rows(feesSql);
    ASSERT_EQ(stored, (std::vector<std::string>{"D002 5000.00 1080.00", "D003 12000.00 3600.00"}));
    frmMedComputationNew& w = OpenOn("13000509");
    ExpectSoundDoctors(w, "the opening");
    using namespace compute::common;
    const struct {
        int row;
        const char* actual;
        const char* share;
    } shown[] = {{1, "12000.00", "3600.00"}, {2, "5000.00", "1080.00"}};
    for (const auto& c : shown) {
        SCOPED_TRACE(c.row);
        EXPECT_EQ(w.geDoctor.TextMatrix(c.row, colActual), c.actual);
        EXPECT_EQ(w.geDoctor.TextMatrix(c.row, colPhilHealth), c.share);
        // This generation splits no share over case rates: those columns stay empty.
        EXPECT_EQ(w.geDoctor.TextMatrix(c.row, DoctorColumn<frmMedComputationNew>(colFirstCase)), "");
        EXPECT_EQ(w.geDoctor.TextMatrix(c.row, DoctorColumn<frmMedComputationNew>(colSecondCase)), "");
    }

    w.cmdSave_Click();
    EXPECT_TRUE(desk.Done()) << desk.Pending();
    ASSERT_TRUE(w.SavedEntry());
    EXPECT_EQ(Rows(feesSql), stored) << "the shown amounts read back as the numbers saved";
    EXPECT_EQ(TotalPF(), "4680");
}

// The header's dates as the entry windows show dates, the admission's time left out: admitted
// 10/7/2013 8:00 AM, discharged 10/11/2013 10:00 AM.
TEST_F(SavedDoctorsTest, TheHeaderShowsTheDatesAsTheEntryWindowsDo) {
    frmMedComputationNew& w = OpenOn("13000509");
    EXPECT_EQ(w.lblPatInfo(1).Caption(), " 10/07/2013");
    EXPECT_EQ(w.lblPatInfo(2).Caption(), " 10/11/2013");
    EXPECT_EQ(w.lblPatInfo(3).Caption(), " 13000509");
    EXPECT_EQ(w.txtDays.Text(), "4") << "the days are counted from the dates themselves";
    w.SaveCompleted = true;
}

} // namespace
} // namespace computetest
