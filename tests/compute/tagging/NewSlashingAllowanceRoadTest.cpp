// The late-charge tagging window (SlashingForm "3") reached as the clerk reaches it: MACAPAGAL's claim
// 24000162 on the Discharge list, "Automatic Computation", "Slashing". Part of a drug line allowed in the
// over-medication editor ("Update Charges") stays allowed as the editor left it when another line is tagged
// and saved: the window shows, the working table holds and the computation takes the same amounts after
// every step.
//
// The bill: room and board 216-A 2,700.00; MED0162 5,400.00 (11 units, the pharmacy's); LB001 980.00;
// XR001 480.00.
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <string>

#include "compute/MainWindowRoad.h"
#include "compute/acr/frmMedComputationACR.h"
#include "compute/tagging/OverMedicationGrid.h"
#include "compute/tagging/frmNewSlashing.h"
#include "compute/tagging/frmOverMedicationNew.h"
#include "platform/runtime/Convert.h"
#include "platform/runtime/Money.h"
#include "platform/runtime/Text.h"

namespace computetest {
namespace {

using compute::frmMedComputationACR;
using compute::tagging::frmNewSlashing;
using compute::tagging::frmOverMedicationNew;

const char* const kClaim = "24000162";

class NewSlashingAllowanceRoad : public MainWindowRoad {
protected:
    void SetUp() override {
        MainWindowRoad::SetUp();
        if (HasFatalFailure()) return;
        auto& s = app::Shared();
        s.isAllowSlashing = true;
        s.SlashingForm = "3";
        s.isAllowUpdateSlashingCharges = true;
    }

    // MACAPAGAL's row on the Discharge list, "Automatic Computation", then "Slashing": `work` runs in the
    // tagging window and `after` in the computation window once the tagging window has closed.
    void Tagging(const std::function<void(frmNewSlashing&)>& work,
                 const std::function<void(frmMedComputationACR&)>& after) {
        auto& f = Main();
        ASSERT_TRUE(f.ssTabMed.UserSelectTab(kDischarge));
        ASSERT_TRUE(f.txtSearch(kDischarge).UserSetText("MACAPAGAL"));
        if (f.cmdSearch(kDischarge).Enabled()) {
            ASSERT_TRUE(f.cmdSearch(kDischarge).UserClick());
        }
        ui::ListGrid& list = f.flexMSHSubList;
        int row = 0;
        for (int r = list.FixedRows(); r < list.Rows(); ++r)
            if (rt::Trim(list.TextMatrix(r, 3)) == kClaim) row = r;
        ASSERT_GT(row, 0) << "MACAPAGAL is not on the Discharge list";
        ASSERT_TRUE(list.UserClickCell(row, 3));
        Compute<frmMedComputationACR>("frmMedComputationACR", [&](frmMedComputationACR& w) {
            bool opened = false;
            desk.OnModal<frmNewSlashing>("frmNewSlashing", [&](frmNewSlashing& t) {
                opened = true;
                work(t);
            });
            ASSERT_TRUE(w.cmdSlashing.UserClick());
            EXPECT_TRUE(opened) << "the tagging window was not opened";
            after(w);
            if (w.IsLoaded()) {
                desk.ExpectMsgBox("Are you sure to exit this window?", ui::vbYes);
                ASSERT_TRUE(w.cmdCancel.UserClick());
            }
        });
    }

    static int RowOfItem(const ui::ListGrid& g, const std::string& code, int col) {
        for (int r = g.FixedRows(); r < g.Rows(); ++r)
            if (rt::Trim(g.TextMatrix(r, col)) == code) return r;
        return 0;
    }

    // "tag/allowed quantity/allowed amount" of each line, by item: as the tagging window's grid holds them
    // and as the clerk's working rows hold them.
    static std::map<std::string, std::string> Shown(const frmNewSlashing& t) {
        std::map<std::string, std::string> m;
        const ui::ListGrid& g = t.grdCompensable;
        for (int r = 1; r < g.Rows(); ++r) {
            const std::string code = rt::Trim(g.TextMatrix(r, 1));
            if (code.empty()) continue;
            m[code] = rt::Trim(g.TextMatrix(r, 7)) + "/" + rt::PlainNumber(rt::AmountOrZero(g.TextMatrix(r, 9))) +
                      "/" + rt::PlainNumber(rt::AmountOrZero(g.TextMatrix(r, 12)));
        }
        return m;
    }
    std::map<std::string, std::string> Stored() {
        std::map<std::string, std::string> m;
        auto rs = conn->Open("SELECT Code, isCompensable, QtyAllowed, AmountAllowed FROM Medic_DumpCompensable "
                             "WHERE IDNum = '24000162' AND UserID = " +
                             db::Quote(app::EmployeeCode()));
        for (; !rs.IsEOF(); rs.MoveNext())
            m[rt::Trim(rs.Fields(0).Text())] = rs.Fields(1).Text() + "/" +
                                               rt::PlainNumber(rs.Fields(2).ToDouble()) + "/" +
                                               rt::PlainNumber(rs.Fields(3).ToDouble());
        return m;
    }
};

TEST_F(NewSlashingAllowanceRoad, AnAllowanceSetInUpdateChargesStaysThroughSaveAndReachesTheComputation) {
    Tagging(
        [&](frmNewSlashing& t) {
            ASSERT_TRUE(t.cmdActivate.UserClick());
            EXPECT_EQ(Shown(t), Stored());
            EXPECT_EQ(Stored()["MED0162"], "0/11/5400");

            // Half of the drug allowed in the editor: its amount typed, Tab, "Update/Exit".
            desk.OnModal<frmOverMedicationNew>("frmOverMedicationNew", [&](frmOverMedicationNew& editor) {
                namespace om = compute::tagging::overmedication;
                ui::ListGrid& g = editor.grdMedication;
                const int r = RowOfItem(g, "MED0162", om::kColCode);
                ASSERT_GT(r, 0);
                ASSERT_TRUE(g.UserClickCell(r, om::kColAmountAllowed));
                editor.Type("2700\t");
                EXPECT_EQ(rt::AmountOrZero(g.TextMatrix(r, om::kColAmountAllowed)), 2700);
                desk.ExpectMsgBox("Data saved successfully!", ui::vbOK, "MESSAGE");
                ASSERT_TRUE(editor.cmdUpdate.UserClick());
            });
            ASSERT_TRUE(t.cmdUpdate.UserClick());
            EXPECT_TRUE(desk.Done()) << desk.Pending();
            const std::string allowedDrug = Stored()["MED0162"];
            EXPECT_EQ(allowedDrug.substr(0, 2), "0/");
            EXPECT_EQ(allowedDrug.substr(allowedDrug.rfind('/')), "/2700");
            EXPECT_EQ(Shown(t), Stored());
            EXPECT_EQ(t.lblTotal1.Caption(), "6,860.00");
            EXPECT_EQ(t.lblTOTAL.Caption(), "2,700.00");

            // Another line tagged: on screen only until Save.
            const int lab = RowOfItem(t.grdCompensable, "LB001", 1);
            ASSERT_GT(lab, 0);
            ASSERT_TRUE(t.grdCompensable.UserDblClickCell(lab, 2));
            EXPECT_EQ(t.lblTotal1.Caption(), "5,880.00");
            EXPECT_EQ(t.lblTOTAL.Caption(), "3,680.00");
            desk.ExpectMsgBox("Data saved successfully!", ui::vbOK, "MESSAGE");
            ASSERT_TRUE(t.cmdSave.UserClick());
            EXPECT_TRUE(desk.Done()) << desk.Pending();
            // Saved as shown: the drug keeps what the editor allowed, the laboratory is allowed nothing.
            EXPECT_EQ(Stored()["MED0162"], allowedDrug);
            EXPECT_EQ(Stored()["LB001"], "1/0/0");
            EXPECT_EQ(Stored()["XR001"], "0/1/480");
            EXPECT_EQ(Shown(t), Stored());
            EXPECT_EQ(t.lblTotal1.Caption(), "5,880.00");
            EXPECT_EQ(t.lblTOTAL.Caption(), "3,680.00");
            ASSERT_TRUE(t.cmdExit.UserClick());
        },
        [&](frmMedComputationACR& w) {
            // The computation takes what the tagging allows: half of the drug, the X-ray without the
            // laboratory.
            EXPECT_EQ(w.geCompute.TextMatrix(2, 4), "2,700.00");
            EXPECT_EQ(w.geCompute.TextMatrix(3, 4), "480.00");
        });
    EXPECT_TRUE(desk.Done()) << desk.Pending();
}

} // namespace
} // namespace computetest
