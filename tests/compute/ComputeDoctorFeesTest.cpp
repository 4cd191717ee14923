// The doctors' grid of both computation windows as a view of the doctors' fees: after the clerk's gestures
// (a doctor entered, a role given, the RVU shares, a case share typed) the grid shows the model's cells,
// and the save stores the model's doctors, shares and total, not a text box the last gesture left behind.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/Shared.h"
#include "compute/ComputeFixture.h"
#include "compute/ComputeShared.h"
#include "compute/OutPatientFixture.h"
#include "compute/common/ComputeGrid.h"
#include "compute/common/DoctorFeeModel.h"
#include "platform/runtime/Convert.h"
#include "platform/runtime/Format.h"

namespace computetest {
namespace doctor_fees_window_test {

using compute::common::DoctorFeeModel;
using Cell = DoctorFeeModel::Cell;

// Every cell of the grid against the model's.
template <class W> void ExpectGridDrawnFromModel(W& w) {
    const DoctorFeeModel& m = w.DoctorFees;
    ASSERT_EQ(w.geDoctor.Rows(), m.Rows() + 1);
    for (int r = 1; r <= m.Rows(); ++r)
        for (int c = 0; c < DoctorFeeModel::kCells; ++c)
            EXPECT_EQ(w.geDoctor.TextMatrix(r, c), m.CellAt(r, static_cast<Cell>(c))) << "row " << r << " col " << c;
    EXPECT_EQ(m.Violations(), std::vector<std::string>{});
}

// "code|role|actual|share|1st|2nd" of each doctor the model holds, the amounts as stored.
std::vector<std::string> ModelDoctors(const DoctorFeeModel& m) {
    std::vector<std::string> v;
    for (int r = 1; r <= m.Rows(); ++r) {
        if (!m.IsDoctor(r)) continue;
        std::string row = m.CellAt(r, Cell::Code) + "|" + m.CellAt(r, Cell::Role);
        for (Cell c : {Cell::Actual, Cell::Share, Cell::FirstCase, Cell::SecondCase})
            row += "|" + rt::Format(m.Amount(r, c), "0.00");
        v.push_back(row);
    }
    return v;
}

// The same of the doctors the save stored for the claim, in the order of the rows.
std::vector<std::string> StoredDoctors(db::Connection& c, const std::string& idNum) {
    auto rs = c.engine().Query(
        "SELECT DocCode, ifnull(DocType, ''), ActualPF, MedicarePF, ifnull(FirstCase, 0), ifnull(SecondCase, 0) "
        "FROM main.tbMedDoctors WHERE IDNum = '" +
        idNum + "' ORDER BY rowid");
    std::vector<std::string> v;
    for (; !rs.IsEOF(); rs.MoveNext()) {
        std::string row = rs.Fields(0).Text() + "|" + rs.Fields(1).Text();
        for (int i = 2; i < 6; ++i)
            row += "|" + rt::Format(rs.Fields(i).ToDouble(), "0.00");
        v.push_back(row);
    }
    return v;
}

std::string StoredTotal(db::Connection& c, const std::string& idNum) {
    auto rs = c.engine().Query("SELECT DISTINCT TotalActualPF FROM main.tbMedDoctors_Package WHERE IDNum = '" +
                                     idNum + "'");
    std::string v;
    for (; !rs.IsEOF(); rs.MoveNext())
        v += (v.empty() ? "" : ",") + rt::Format(rs.Fields(0).ToDouble(), "0.00");
    return v;
}

// ---- In-patient ------------------------------------------------------------------------------------------

const std::string kFeesAdmission = "24000123";

class InPatientDoctorFees : public ComputeFixture {
protected:
    void SetUp() override {
        ComputeFixture::SetUp();
        if (HasFatalFailure()) return;
        // No accreditation reminder; the RUV's amount is 100 a unit; the doctors' case shares are stored.
        Seed("UPDATE tbcoDoctor SET PHICExpireDate = '" + rt::UsDate(rt::Today().AddDays(400)) + "'");
        Seed("UPDATE tbMedHospital SET PCF = 100");
        Seed("DELETE FROM tbMedDoctors WHERE IDNum = '" + kFeesAdmission + "'");
        Seed("DELETE FROM tbMedActualDoctor WHERE IDNum = '" + kFeesAdmission + "'");
        app::Shared().isallowSplitCaserate = true;
    }
};

// The claim's first case rate as the picker chooses it, its doctors' part `fee` (a doctor's first-case share
// is a share of it); the doctors' shares follow it as after the window's own choice.
template <class W> void ChooseFirstCaseRate(W& w, double fee) {
    w.Model.ChooseCaseRate(0, {"J18.9", "5", 1, M(9000), M(fee)});
    compute::common::SpreadCaseRatesByModel(w);
    compute::common::RecalculateGrid(w);
    compute::common::DoctorSharesFollowCaseRates(w);
}

// Two doctors entered by code, the second given the surgeon's role by the right button: the RVU rule gives
// him 16,000.00 (RUV 200 at 100, within the surgeons' limit). Once the first case rate is chosen (700 for
// the doctors) each doctor's share is what his case shares give: the surgeon's 0.00 (no case rate pays his
// RVU share), the physician's the 700 typed in his "1st Case". The grid shows the model, and the save
// stores the model's rows and its total of the shares, 700.00.
TEST_F(InPatientDoctorFees, TheGridShowsAndTheSaveStoresTheModelsFees) {
    frmMedComputationACR& w = OpenOn(kFeesAdmission);
    w.Frame3.Enabled(true);
    w.lblRUV.Caption("200 ");
    ui::EditGrid& g = w.geDoctor;
    g.Rows(3);
    for (int r : {1, 2}) {
        g.TextMatrix(r, 0, r == 1 ? "D001" : "D003");
        g.Row(r);
        g.Col(0);
        int key = ui::vbKeyReturn;
        g.KeyPress(key);
    }
    desk.ExpectPopup("mnuDoctors", "mnuSurgeon");
    ASSERT_TRUE(g.UserClickCell(2, 1, ui::vbRightButton));
    EXPECT_TRUE(desk.Done()) << desk.Pending();
    ASSERT_EQ(w.DoctorFees.CellAt(2, Cell::Share), "16000.00") << "no case rate yet";
    ExpectGridDrawnFromModel(w);

    ChooseFirstCaseRate(w, 700);
    EXPECT_EQ(w.DoctorFees.CellAt(2, Cell::Share), "0.00");
    ExpectGridDrawnFromModel(w);
    // The share typed through the cell editor is summed as Enter sums it, with no help from the test.
    ASSERT_TRUE(g.UserEditCell(1, 4, "700"));
    EXPECT_EQ(w.DoctorFees.CellAt(1, Cell::Share), "700.00");
    ExpectGridDrawnFromModel(w);
    EXPECT_EQ(w.DoctorFees.TotalShare(), M(700));
    EXPECT_EQ(w.txtTotalActualPF.Text(), "700.00");

    const std::vector<std::string> shown = ModelDoctors(w.DoctorFees);
    w.SaveCompleted = true;
    w.cmdSave_Click();
    EXPECT_TRUE(desk.Done()) << desk.Pending();
    EXPECT_EQ(StoredDoctors(*conn, kFeesAdmission), shown);
    EXPECT_EQ(StoredTotal(*conn, kFeesAdmission), "700.00");
}

// ---- Out-patient -----------------------------------------------------------------------------------------

const std::string kFeesVisit = "24000570B";

class OutPatientDoctorFees : public OutPatientTest {
protected:
    void SetUp() override {
        OutPatientTest::SetUp();
        if (HasFatalFailure()) return;
        Seed("UPDATE tbcoDoctor SET PHICExpireDate = '" + rt::UsDate(rt::Today().AddDays(400)) + "'");
        Seed("DELETE FROM tbMedDoctors WHERE IDNum = '" + kFeesVisit + "'");
        Seed("DELETE FROM tbMedActualDoctor WHERE IDNum = '" + kFeesVisit + "'");
        app::Shared().isallowSplitCaserate = true;
    }
};

// The out-patient grid: a physician entered by code, an anesthesiologist given his role (RUV 250 at the
// demo's 40 a point: 3,000.00 for him); then the first case rate (450 for the doctors), which pays the
// anesthesiologist nothing, and the physician's typed first-case share. The grid shows the model and the
// save stores its rows and total, 450.00.
TEST_F(OutPatientDoctorFees, TheGridShowsAndTheSaveStoresTheModelsFees) {
    frmMedComputationOPACR& w = OpenOn(kFeesVisit);
    w.Frame3.Enabled(true);
    w.lblRUV.Caption(" 250");
    ui::EditGrid& g = w.geDoctor;
    g.Rows(3);
    for (int r : {1, 2}) {
        g.TextMatrix(r, 0, r == 1 ? "D001" : "D003");
        g.Row(r);
        g.Col(0);
        int key = ui::vbKeyReturn;
        g.KeyPress(key);
    }
    g.Row(2);
    desk.ExpectPopup("mnuDoctors", "mnuAnes");
    ASSERT_TRUE(g.UserClickCell(2, 1, ui::vbRightButton));
    EXPECT_TRUE(desk.Done()) << desk.Pending();
    ASSERT_EQ(w.DoctorFees.CellAt(2, Cell::Share), "3000.00") << "no case rate yet";
    ExpectGridDrawnFromModel(w);

    ChooseFirstCaseRate(w, 450);
    // The share typed through the cell editor is summed as Enter sums it, with no help from the test.
    ASSERT_TRUE(g.UserEditCell(1, 4, "450"));
    ASSERT_EQ(w.DoctorFees.CellAt(1, Cell::Share), "450.00");
    ASSERT_EQ(w.DoctorFees.CellAt(2, Cell::Share), "0.00");
    ExpectGridDrawnFromModel(w);

    const std::vector<std::string> shown = ModelDoctors(w.DoctorFees);
    w.cmdSave.UserClick();
    EXPECT_TRUE(desk.Done()) << desk.Pending();
    EXPECT_EQ(StoredDoctors(*conn, kFeesVisit), shown);
    EXPECT_EQ(StoredTotal(*conn, kFeesVisit), "450.00");
}

} // namespace doctor_fees_window_test
} // namespace computetest
