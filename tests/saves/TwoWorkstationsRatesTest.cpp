// The case-rate schedule's upkeep on two workstations over one data folder, from the main window's "Build
// File Case &Rates": a case rate edited on both is refused on the later one with the message naming it (the
// window keeps what was typed and the earlier save stands whole), a code added on both is stored once; and two
// workstations editing one case rate at will lose nothing.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <functional>
#include <string>
#include <thread>

#include "SavesFixture.h"
#include "app/Shared.h"
#include "compute/newrules/frmMedComputationNew.h"
#include "platform/runtime/Convert.h"
#include "platform/runtime/Text.h"
#include "rates/frmManualComputation.h"
#include "rates/frmPHICAmountNew.h"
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

// J18.9 edited on both workstations: one raises its total to 16,000 (PF 4,800, HCI Amount 11,200), the other
// renames it.
TwoWorkstationCase CaseRateEditCase() {
    return {"CaseRateEdited", kCaseRateSeed.c_str(),
            [](AllSaves& t, Role role, const std::function<void()>& beforeSave) {
                BuildCaseRates(t, [&](frmBuildCaseRate& w) {
                    EditCaseRate(w, "J18.9");
                    if (role == Role::First) {
                        Retype(w, w.txtHospital, "16000");
                        Retype(w, w.txtPF, "4800");
                        Retype(w, w.txtHCI, "11200");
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
                EXPECT_EQ(t.Scalar("SELECT MedRoomBoard FROM tbMedPackage_New WHERE Code = 'J18.9'"), "11200");
            }};
}

// Both workstations enter Z99.9 as a new case rate, each under its own description: the code is stored once, as the first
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

// ---- The distribution of the insurer's amounts over the items, from the computation window ------------------

// 13000505 ESGUERRA (New rules), computed by SUPER: drugs MED1305 16,000 and MED1306 2,000 (added), others
// LB002 6,000 and XR001 2,000, each an item of the claim's compensable charges.
const char* const kDistributionSeed =
    "UPDATE tbMedActual SET UserID = 'SUPER' WHERE IDNum = '13000505';"
    "INSERT INTO billing.tbBillDailyBill (IDNum, RevenueID, ItemID, Amount, Quantity, LocationID) VALUES "
    "('13000505', 'PH', 'MED1306', 2000, 1, '20');"
    "INSERT INTO Medic_Compensable (IDNum, Code, RevenueID, LocationID, Position, isCompensable, PHICAmount, "
    "isDistribute) VALUES ('13000505', 'MED1305', 'PH', '20', '2', 0, 0, 0), "
    "('13000505', 'MED1306', 'PH', '20', '2', 0, 0, 0), ('13000505', 'LB002', 'LB', '30', '3', 0, 0, 0), "
    "('13000505', 'XR001', 'XR', '40', '3', 0, 0, 0)";

// The Computed list's 13000505, "Automatic Computation"; `work` runs in the computation window, which the
// clerk then leaves.
void ComputeEsguerra(AllSaves& t, const std::function<void(compute::frmMedComputationNew&)>& work,
                     bool changed = false) {
    testsupport::SelectOnComputedList(t.Main(), "ESGUERRA", "13000505");
    bool opened = false;
    t.desk.OnModal<compute::frmMedComputationNew>("frmMedComputationNew", [&](compute::frmMedComputationNew& w) {
        opened = true;
        work(w);
        // Saved, the computation closes without a question; changed, the clerk leaves it unsaved.
        if (changed) t.desk.ExpectMsgBox("Are you sure to exit this window?", ui::vbYes);
        if (w.IsLoaded()) w.cmdCancel.UserClick();
        EXPECT_FALSE(w.IsLoaded());
    });
    ASSERT_TRUE(t.Main().mnuAutomaticComputation.UserClick());
    EXPECT_TRUE(opened) << "the computation window was not opened";
}

int ItemRow(const ui::ListGrid& g, const std::string& item) {
    for (int r = 1; r < g.Rows(); ++r)
        if (rt::Trim(g.TextMatrix(r, rates::frmPHICAmountNew::colItemID)) == item) return r;
    return 0;
}

std::string DistributionChanged() {
    return "ERROR : The PHIC amounts of the items of claim 13000505 were saved on another workstation after you "
           "opened it, and nothing of your save was kept. Close the window, open the claim again to see that save, "
           "and enter your changes again.";
}

// "&Distribute" on both workstations: the amounts spread first come first served on one, 500.00 of MED1305's
// moved to MED1306 on the other.
TwoWorkstationCase DistributionCase() {
    return {"PHICDistribution", kDistributionSeed,
            [](AllSaves& t, Role role, const std::function<void()>& beforeSave) {
                app::Shared().isAllowDistributeSlashing = true;
                ComputeEsguerra(t, [&](compute::frmMedComputationNew& w) {
                    bool opened = false;
                    t.desk.OnModal<rates::frmPHICAmountNew>("frmPHICAmountNew", [&](rates::frmPHICAmountNew& d) {
                        opened = true;
                        auto& g = d.grdPHICAmount;
                        ASSERT_TRUE(d.cmdDistribute.UserClick());
                        const int first = ItemRow(g, "MED1305"), second = ItemRow(g, "MED1306");
                        ASSERT_GT(first, 0);
                        ASSERT_GT(second, 0);
                        std::string moved;
                        if (role == Role::Second) {
                            const double a = rt::Val(rt::Replace(g.TextMatrix(first, d.colPHIC), ",", ""));
                            const double b = rt::Val(rt::Replace(g.TextMatrix(second, d.colPHIC), ",", ""));
                            ASSERT_GE(a, 500);
                            ASSERT_LE(b, 1500);
                            ASSERT_TRUE(g.UserClickCell(first, d.colPHIC));
                            AllSaves::TypeInto(d, d.txtEntry, rt::PlainNumber(a - 500), true);
                            ASSERT_TRUE(g.UserClickCell(second, d.colPHIC));
                            moved = rt::PlainNumber(b + 500);
                            AllSaves::TypeInto(d, d.txtEntry, moved, true);
                        }
                        beforeSave();
                        if (role == Role::First)
                            t.desk.ExpectMsgBox("Successfully saved! Do you want to exit?", ui::vbYes, "MESSAGE");
                        else
                            t.desk.ExpectMsgBox(DistributionChanged(), ui::vbOK);
                        ASSERT_TRUE(d.cmdSave.UserClick());
                        EXPECT_EQ(d.IsLoaded(), role == Role::Second);
                        if (!d.IsLoaded()) return;
                        // Refused: the amounts stay as the clerk left them.
                        EXPECT_EQ(rt::Val(rt::Replace(g.TextMatrix(second, d.colPHIC), ",", "")), rt::Val(moved));
                        d.cmdCancel.UserClick();
                    });
                    ASSERT_TRUE(w.cmdDistribute.UserClick());
                    EXPECT_TRUE(opened) << "the distribution window was not opened";
                });
            },
            [](AllSaves& t) {
                // The first one's spread: the items first come first served, MED1306 after MED1305.
                EXPECT_EQ(t.Scalar("SELECT count(*) FROM Medic_Compensable WHERE IDNum = '13000505' AND "
                                   "isDistribute = 1"),
                          "4");
                const double a = rt::Val(t.Scalar("SELECT PHICAmount FROM Medic_Compensable WHERE IDNum = '13000505' "
                                                  "AND Code = 'MED1305'"));
                const double drugs = rt::Val(t.Scalar("SELECT MedDrug FROM tbMedActual WHERE IDNum = '13000505'"));
                EXPECT_EQ(a, std::min(16000.0, drugs)) << "the other one's move of 500.00 was stored";
            }};
}

// ---- The allocation by hand, from the computation window ----------------------------------------------------

// At a hospital that allocates by hand (YQB), 13000505 computed by SUPER, the 503 MALARIA PACKAGE chosen (its
// charges not tagged): its X-ray charge XR001 (2,000.00) is what the allocation lists.
const char* const kManualSeed = "UPDATE tbMedActual SET UserID = 'SUPER' WHERE IDNum = '13000505'";

std::string AllocationChanged() {
    return "ERROR : The manual allocation of claim 13000505 was saved on another workstation after you opened it, "
           "and nothing of your save was kept. Close the window, open the claim again to see that save, and enter "
           "your changes again.";
}

// "Manual &Allocation" on both workstations: XR001 allocated 200.00 on one, 300.00 on the other.
TwoWorkstationCase ManualAllocationCase() {
    return {"ManualAllocation", kManualSeed,
            [](AllSaves& t, Role role, const std::function<void()>& beforeSave) {
                auto& s = app::Shared();
                s.ClientName = "YQB";
                s.isAllowSlashing = true;
                s.SlashingForm = "1";
                s.BenefitsImplementationDate = rt::DateTime::FromParts(2011, 9, 1);
                const std::string amount = role == Role::First ? "200" : "300";
                ComputeEsguerra(
                    t,
                    [&](compute::frmMedComputationNew& w) {
                        int malaria = -1;
                        for (std::size_t i = 0; i < w.Packages.size(); ++i)
                            if (rt::Trim(w.Packages[i].id) == "503") malaria = static_cast<int>(i);
                        ASSERT_GE(malaria, 0);
                        ASSERT_TRUE(w.cmbPackage(0).UserSelect(malaria));
                        ASSERT_TRUE(w.cmdManual.Enabled());
                        t.desk.ExpectMsgBox(
                            "The type of package has been changed. Do you want to delete previous allocations?",
                            ui::vbNo);
                        bool opened = false;
                        t.desk.OnModal<rates::frmManualComputation>(
                            "frmManualComputation", [&](rates::frmManualComputation& m) {
                                opened = true;
                                auto& g = m.grdManualAllocation;
                                ASSERT_EQ(m.grdRevenueCenters.TextMatrix(1, 0), "XR");
                                int row = 0;
                                for (int r = 1; r < g.Rows(); ++r)
                                    if (rt::Trim(g.TextMatrix(r, m.colItemID)) == "XR001") row = r;
                                ASSERT_GT(row, 0) << "XR001 is not listed";
                                ASSERT_TRUE(g.UserClickCell(row, m.colPHIC));
                                ASSERT_TRUE(m.txtPHICAmount.Visible());
                                m.txtPHICAmount.Text(amount);
                                beforeSave();
                                if (role == Role::Second) t.desk.ExpectMsgBox(AllocationChanged(), ui::vbOK);
                                m.Type("\r");
                                if (role == Role::Second) {
                                    // Refused: the amount stays as typed. "&Save" of the whole centre is refused
                                    // alike; leaving, the clerk is asked about the amount.
                                    EXPECT_EQ(rt::Val(g.TextMatrix(row, m.colPHIC)), 300);
                                    t.desk.ExpectMsgBox(AllocationChanged(), ui::vbOK);
                                    ASSERT_TRUE(m.cmdSave.UserClick());
                                    EXPECT_EQ(rt::Val(g.TextMatrix(row, m.colPHIC)), 300);
                                    t.desk.ExpectMsgBox("Changes have been made! Do you want to save it?", ui::vbNo);
                                }
                                ASSERT_TRUE(m.cmdExit.UserClick());
                            });
                        ASSERT_TRUE(w.cmdManual.UserClick());
                        EXPECT_TRUE(opened) << "the allocation window was not opened";
                    },
                    true);
            },
            [](AllSaves& t) {
                EXPECT_EQ(t.Scalar("SELECT PHICAmount FROM tbMedSOA WHERE IDNum = '13000505' AND ItemID = 'XR001'"),
                          "200");
                EXPECT_EQ(t.Scalar("SELECT count(*) FROM tbMedSOA WHERE IDNum = '13000505'"), "1");
            }};
}

// Each save on the embedded engine and on a database server the two workstations share.
class TwoWorkstationsRates : public TwoWorkstationsOnBoth {};

TEST_P(TwoWorkstationsRates, TheLaterSaveIsRefusedKeepsWhatWasTypedAndTheEarlierStands) {
    RunCase();
}

INSTANTIATE_TEST_SUITE_P(
    EverySave, TwoWorkstationsRates,
    ::testing::Combine(dbtest::Backends(), ::testing::Values(CaseRateEditCase(), CaseRateAddCase(),
                                                             DistributionCase(), ManualAllocationCase())),
    testsupport::RowOnBackendName<TwoWorkstationCase>([](const TwoWorkstationCase& c) { return std::string(c.name); }));

// ---- Two workstations editing one case rate at will --------------------------------------------------------

// Each workstation renames J18.9 over and over, each save under a description of its own: every save is kept
// or refused, and the saves kept make one chain of readings ending at the description stored.
// On a data folder and on one server database.
class SavingRatesAtWill : public SavingOneRecordAtWill, public ::testing::WithParamInterface<dbtest::Backend> {};

TEST_P(SavingRatesAtWill, TwoWorkstationsOnOneCaseRateLoseNothing) {
    constexpr int kTimes = 10;
    const auto store = SharedStore(GetParam());
    if (!store) GTEST_SKIP() << testsupport::PgCluster::WhyNot();
    const testsupport::SharedFolder& folder = *store;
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

INSTANTIATE_TEST_SUITE_P(Backends, SavingRatesAtWill, dbtest::Backends(), dbtest::BackendName);

} // namespace
} // namespace savestest
