// Two clerks on one claim, at the computation: a save after another workstation saved the claim is refused
// with a message, keeps nothing and leaves the window as typed.
#include <gtest/gtest.h>

#include <string>

#include "compute/ComputeFixture.h"

namespace computetest {
namespace {

constexpr const char* kClaim = "24000098";

class ComputeTwoClerks : public ComputeFixture {
protected:
    frmMedComputationACR& OpenAndType(const std::string& roomAndBoard) {
        Seed("UPDATE patient_data.tbPatient SET isAdjust = 1 WHERE IDNum = '24000098'");
        frmMedComputationACR& w = OpenOn(kClaim);
        w.optPTB(1).Value(true);
        w.optIntensive.Value(true);
        w.optMajor.Value(true);
        w.cmbType.ListIndex(2);
        w.chkCM.Value(ui::vbUnchecked);
        w.txtIcdCode1.Text("J18.9");
        w.cmbPackageID(0).Text("5");
        w.cmbPackageID(1).Text("1");
        w.txtTotalPackageAmount(0).Text("18000");
        w.txtIcdCode2.Text("");
        w.lblPF.Caption("5,400.40");
        w.lblRVS.Caption(" 47562 ");
        w.lblRUV.Caption("12.5 units");
        const std::string rows[4][3] = {{roomAndBoard, "1000.00", "250.00"},
                                        {"3200.50", "2500.00", "700.50"},
                                        {"0.00", "0.00", "0.00"},
                                        {"15000.00", "9000.00", "6000.00"}};
        for (int r = 0; r < 4; ++r)
            for (int c = 0; c < 3; ++c)
                w.geCompute.TextMatrix(r + 1, c + 1, rows[r][c]);
        return w;
    }
    std::string Actual() {
        return Scalar("select ActualRoomBoard from Medicare..tbMedActual where IDNum = '24000098'");
    }
};

TEST_F(ComputeTwoClerks, TheSecondSaveIsRefusedWithAMessageAndKeepsNothing) {
    OpenAndType("1250.00").cmdSave_Click();
    ASSERT_EQ(Actual(), "1250");
    const std::string stamp =
        Scalar("select LastSavedStamp from Medicare..tbMedPatient where IDNum = '24000098'");

    frmMedComputationACR& w = OpenAndType("1300.00");
    // Meanwhile another workstation saved the claim.
    conn->Execute(
        "Update Medicare..tbMedPatient set LastSavedStamp = LastSavedStamp + 1 where IDNum = '24000098'");
    const std::string computedLog =
        Scalar("select count(*) from Medicare..tbMedComputedLog where IDNum = '24000098'");
    desk.ExpectMsgBox(
        "ERROR : This claim was saved on another workstation after you opened it, and nothing of "
        "your save was kept. Close the window, open the claim again to see that save, and enter "
        "your changes again.");
    w.cmdSave_Click();
    EXPECT_TRUE(desk.Done()) << desk.Pending();
    EXPECT_EQ(Actual(), "1250") << "the other workstation's computation was overwritten";
    EXPECT_EQ(Scalar("select count(*) from Medicare..tbMedComputedLog where IDNum = '24000098'"),
              computedLog);
    EXPECT_EQ(Scalar("select LastSavedStamp from Medicare..tbMedPatient where IDNum = '24000098'"),
              std::to_string(std::stoi(stamp) + 1));
    EXPECT_TRUE(w.IsLoaded());
    EXPECT_EQ(w.geCompute.TextMatrix(1, 1), "1300.00");
}

} // namespace
} // namespace computetest
