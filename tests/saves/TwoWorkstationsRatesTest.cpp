// The case-rate schedule's upkeep on two workstations over one data folder, from the main window's "Build
// File Case &Rates": a case rate edited on both is refused on the later one with the message naming it (the
// window keeps what was typed and the earlier save stands whole), a code added on both is stored once; and two
// workstations editing one case rate at will lose nothing.
#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <string>
#include <thread>

#include "SavesFixture.h"
#include "rates/CaseRateRows.h"
#include "rates/frmBuildCaseRate.h"

namespace savestest {
namespace {

using rates::frmBuildCaseRate;

const std::string kCaseRateSeed = ratestest::kCaseRateRows + "; DELETE FROM tbMed_CaseRateTerms";

std::string CaseRateChanged(const std::string& code) {
    return "ERROR : Case rate " + code +
           " was saved on another workstation after you opened it, and nothing of your save was kept. Close the "
           "window, open the case rate again to see that save, and enter your changes again.";
}

// "Build File Case &Rates" of the Options menu; `work` runs in the window, which is closed after.
void BuildCaseRates(AllSaves& t, const std::function<void(frmBuildCaseRate&)>& work) {
    bool opened = false;
    t.desk.OnModal<frmBuildCaseRate>("frmBuildCaseRate", [&](frmBuildCaseRate& w) {
        opened = true;
        work(w);
        if (w.IsLoaded()) w.cmdClose.UserClick();
    });
    ASSERT_TRUE(t.Main().mnuBuildCaseRates.UserClick());
    EXPECT_TRUE(opened) << "the case-rate window was not opened";
}

// The case rate selected in the list and opened for editing.
void EditCaseRate(frmBuildCaseRate& w, const std::string& code) {
    int row = 0;
    for (int r = 1; r < w.flxPackage.Rows(); ++r)
        if (w.flxPackage.TextMatrix(r, 1) == code) row = r;
    ASSERT_GT(row, 0) << code << " is not listed";
    ASSERT_TRUE(w.flxPackage.UserClickCell(row, 1));
    ASSERT_TRUE(w.cmdEdit.Enabled());
    ASSERT_TRUE(w.cmdEdit.UserClick());
}

void Retype(frmBuildCaseRate& w, ui::TextBox& box, const std::string& text) {
    AllSaves::TypeInto(w, box, text);
}

// J18.9 edited on both workstations: one raises its total to 16,000 (PF 4,800), the other renames it.
TwoWorkstationCase CaseRateEditCase() {
    return {"CaseRateEdited", kCaseRateSeed.c_str(),
            [](AllSaves& t, Role role, const std::function<void()>& beforeSave) {
                BuildCaseRates(t, [&](frmBuildCaseRate& w) {
                    EditCaseRate(w, "J18.9");
                    if (role == Role::First) {
                        Retype(w, w.txtHospital, "16000");
                        Retype(w, w.txtPF, "4800");
                    } else {
                        Retype(w, w.txtCaseRate, "PNEUMONIA MODERATE RISK (B)");
                    }
                    beforeSave();
                    if (role == Role::First)
                        t.desk.ExpectMsgBox("Case Rate Successfully updated....!", ui::vbOK, "Information");
                    else
                        t.desk.ExpectMsgBox(CaseRateChanged("J18.9"), ui::vbOK);
                    ASSERT_TRUE(w.cmdAdd.UserClick());
                    if (role == Role::First) return;
                    // Refused: the entry stays open with what was typed, to be saved after a fresh look.
                    EXPECT_EQ(w.txtCaseRate.Text(), "PNEUMONIA MODERATE RISK (B)");
                    EXPECT_EQ(w.txtHospital.Text(), "15000");
                    EXPECT_TRUE(w.cmdAdd.Enabled());
                });
            },
            [](AllSaves& t) {
                EXPECT_EQ(t.Scalar("SELECT Package FROM tbMedPackage_New WHERE Code = 'J18.9'"),
                          "PNEUMONIA MODERATE RISK");
                EXPECT_EQ(t.Scalar("SELECT Amount FROM tbMedPackage_New WHERE Code = 'J18.9'"), "16000");
                EXPECT_EQ(t.Scalar("SELECT PF FROM tbMedPackage_New WHERE Code = 'J18.9'"), "4800");
            }};
}

// Z99.9 added by hand on both workstations, under two descriptions: the code is stored once, as the first
// one saved it.
TwoWorkstationCase CaseRateAddCase() {
    return {"CaseRateAddedTwice", kCaseRateSeed.c_str(),
            [](AllSaves& t, Role role, const std::function<void()>& beforeSave) {
                BuildCaseRates(t, [&](frmBuildCaseRate& w) {
                    const std::string name = role == Role::First ? "NEW CASE A" : "NEW CASE B";
                    ASSERT_TRUE(w.vkcmdNew.UserClick());
                    ASSERT_TRUE(w.cmdNewCaseRate.UserClick());
                    w.txtNewCode.Text("Z99.9");
                    w.txtCaseRate.Text(name);
                    w.txtHospital.Text("12000");
                    w.txtPF.Text("3000");
                    w.txtHCI.Text("9000");
                    w.txtPfPercentage.Text("50");
                    w.txtCRatePercentage.Text("100");
                    ASSERT_TRUE(w.optActive(0).UserClick());
                    if (!w.optSurgical(0).Value() && !w.optSurgical(1).Value()) {
                        ASSERT_TRUE(w.optSurgical(1).UserClick());
                    }
                    ASSERT_TRUE(w.optAllowSlashing(1).UserClick());
                    beforeSave();
                    if (role == Role::First)
                        t.desk.ExpectMsgBox("New Case Rate Successfully Save....!", ui::vbOK, "Information");
                    else
                        t.desk.ExpectMsgBox("ICDCODE/RVSCODE is already from the list.", ui::vbOK, "Information");
                    ASSERT_TRUE(w.cmdAdd.UserClick());
                    if (role == Role::First) return;
                    EXPECT_EQ(w.txtNewCode.Text(), "Z99.9");
                    EXPECT_EQ(w.txtCaseRate.Text(), name);
                });
            },
            [](AllSaves& t) {
                EXPECT_EQ(t.Scalar("SELECT count(*) FROM tbMedPackage_New WHERE Code = 'Z99.9'"), "1");
                EXPECT_EQ(t.Scalar("SELECT Package FROM tbMedPackage_New WHERE Code = 'Z99.9'"), "NEW CASE A");
            }};
}

class TwoWorkstationsRates : public TwoWorkstations {};

TEST_P(TwoWorkstationsRates, TheLaterSaveIsRefusedKeepsWhatWasTypedAndTheEarlierStands) {
    RunCase();
}

INSTANTIATE_TEST_SUITE_P(EverySave, TwoWorkstationsRates, ::testing::Values(CaseRateEditCase(), CaseRateAddCase()),
                         [](const auto& info) { return std::string(info.param.name); });

// ---- Two workstations editing one case rate at will --------------------------------------------------------

// Each workstation renames J18.9 over and over, each save under a description of its own: every save is kept
// or refused, and the saves kept make one chain of readings ending at the description stored.
class SavingRatesAtWill : public SavingOneRecordAtWill {};

TEST_F(SavingRatesAtWill, TwoWorkstationsOnOneCaseRateLoseNothing) {
    constexpr int kTimes = 10;
    testsupport::SharedFolder folder;
    testsupport::Seed(*folder.Open(), kCaseRateSeed);
    const auto run = [&](int workstation) {
        return SaveAtWill(kTimes, CaseRateChanged("J18.9"), {{"Case Rate Successfully updated....!", ui::vbOK}},
                          workstation, [&](int i, int pause) -> KeptSave {
                              KeptSave kept;
                              BuildCaseRates(*this, [&](frmBuildCaseRate& w) {
                                  EditCaseRate(w, "J18.9");
                                  const std::string read = w.txtCaseRate.Text();
                                  const std::string mark = "R" + std::to_string(workstation) + "-" + std::to_string(i);
                                  Retype(w, w.txtCaseRate, mark);
                                  std::this_thread::sleep_for(std::chrono::milliseconds(pause));
                                  w.cmdAdd.UserClick();
                                  // Kept: the entry is cleared and locked again.
                                  if (!w.cmdAdd.Enabled()) kept = std::make_pair(read, mark);
                              });
                              return kept;
                          });
    };
    const auto [mine, theirs] = BothAtWill(folder, run);
    ExpectOneChain(mine, theirs, Scalar("SELECT Package FROM tbMedPackage_New WHERE Code = 'J18.9'"));
    EXPECT_EQ(Scalar("SELECT Stamp FROM tbRecordStamp WHERE RecordKind = 'case rate' AND RecordKey = 'J18.9'"),
              std::to_string(mine.saved + theirs.saved));
    Report("one case rate", kTimes, mine, theirs);
}

} // namespace
} // namespace savestest
