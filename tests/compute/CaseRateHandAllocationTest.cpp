// The all-case-rate in-patient window at the hospital that allocates the case amount by hand (YQB), from the
// main window as the clerk works: 24000160 VILLAROMAN (bills: room and board 4,800, drugs 6,350.50, others
// 1,900 of laboratory 1,250 and X-ray 650), J18.9 chosen in the picker (10,500 for the hospital), which waits
// for its allocation. The allocation window lists the bill's revenue centres under the case rate (the X-ray:
// the drugs' and the laboratory's centres are not allocated under a case rate), whatever the clerk then does:
//   - allocates the X-ray's item: the grid shows the allocation, the save stores it and keeps the clerk's
//     allocation as the statement of account;
//   - leaves without allocating and types the insurer's shares by hand: the save stores them with a statement
//     of account that makes them.
// After every gesture each category's insurer and patient make its bill, each share within its bill; what is
// saved is what was shown.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "app/Shared.h"
#include "compute/MainWindowRoad.h"
#include "compute/acr/frmMedComputationACR.h"
#include "compute/common/ComputeGrid.h"
#include "compute/tagging/frmSlashing.h"
#include "platform/runtime/Convert.h"
#include "platform/runtime/Format.h"
#include "platform/runtime/Text.h"
#include "rates/frmManualComputation.h"

namespace computetest {
// Named, not unnamed: the unity build puts this file beside others in one translation unit.
namespace caseratehandallocation {

using compute::frmMedComputationACR;
using compute::common::GridAmount;
using compute::common::kActualHB;
using compute::common::kMedicare;
using compute::common::kPatient;

struct Gesture {
    const char* name;
    const char* allocated; // typed on the X-ray's item in the allocation window; "" leaves it untouched
    const char* typed;     // then typed as the others' insurer share in the grid; "" types nothing
    double others;         // the others' insurer share shown and stored
    std::vector<std::string> statement; // the statement of account stored; empty: not compared line by line
};

class CaseRateHandAllocation : public MainWindowRoad, public ::testing::WithParamInterface<Gesture> {
protected:
    void SetUp() override {
        MainWindowRoad::SetUp();
        app::Shared().ClientName = "YQB";
        TaggingHospital("1"); // the hospital tags its charges (the statement of account is written where it does)
        desk.answer = [this](const std::string& text) -> std::optional<int> {
            asked.push_back(text);
            return ui::vbYes;
        };
    }

    void ExpectMoney(frmMedComputationACR& w, const std::string& when) {
        const std::vector<std::string> broken = compute::common::GridViolations(w);
        EXPECT_TRUE(broken.empty()) << when << ": " << (broken.empty() ? "" : broken.front());
        for (int r = 1; r <= 4; ++r) {
            const double bill = GridAmount(w.geCompute, r, kActualHB), insurer = GridAmount(w.geCompute, r, kMedicare),
                         patient = GridAmount(w.geCompute, r, kPatient);
            EXPECT_NEAR(insurer + patient, bill, 0.005) << when << ", row " << r;
            EXPECT_GE(insurer, 0) << when << ", row " << r;
            EXPECT_LE(insurer, bill + 0.005) << when << ", row " << r;
        }
    }
    static std::vector<std::string> ShownShares(frmMedComputationACR& w) {
        std::vector<std::string> v;
        for (int r = 1; r <= 4; ++r)
            v.push_back(rt::Format(GridAmount(w.geCompute, r, kMedicare), "0.00"));
        return v;
    }
    std::vector<std::string> StoredShares(const std::string& idNum) {
        const auto row = ComputationRow(*conn, idNum, {"MedRoomBoard", "MedDrug", "MedOthers", "MedOR"});
        std::vector<std::string> v;
        for (const char* c : {"MedRoomBoard", "MedDrug", "MedOthers", "MedOR"})
            v.push_back(row.count(c) ? rt::Format(rt::Val(row.at(c)), "0.00") : "");
        return v;
    }
    std::vector<std::string> Statement(const std::string& idNum) {
        return FirstColumnOf(*conn, "SELECT RevenueID || '/' || ifnull(ItemID, '') || ':' || (PHICAmount + 0) FROM "
                                    "main.tbMedSOA WHERE IDNum = '" +
                                        idNum + "' ORDER BY RevenueID, ItemID");
    }
    double StatementTotal(const std::string& idNum) {
        return rt::Val(Scalar("SELECT coalesce(sum(PHICAmount), 0) FROM tbMedSOA WHERE IDNum = '" + idNum + "'"));
    }

    std::vector<std::string> asked;
};

TEST_P(CaseRateHandAllocation, TheAllocationListsTheBillAndTheSaveKeepsAStatementOfTheShares) {
    const Gesture& g = GetParam();
    Find(kDischarge, "VILLAROMAN");
    ASSERT_TRUE(Listed(kDischarge, 3, "24000160"));
    std::vector<std::string> shown;
    Compute<frmMedComputationACR>("frmMedComputationACR", [&](frmMedComputationACR& w) {
        ExpectMoney(w, "the opening");
        // The hospital tags: the clerk tags the charges first (every line compensable), which opens the
        // computation.
        desk.OnModal<compute::tagging::frmSlashing>("frmSlashing", [](compute::tagging::frmSlashing& t) {
            ASSERT_TRUE(t.cmdActivate.UserClick());
            ASSERT_TRUE(t.cmdExit.UserClick());
        });
        ASSERT_TRUE(w.cmdSlashing.UserClick());
        EXPECT_TRUE(desk.Done()) << desk.Pending();
        ExpectMoney(w, "tagged");
        Search(w, 0, "J18.9", "INPATIENT");
        ExpectMoney(w, "J18.9 chosen");
        EXPECT_FALSE(w.cmdSave.Enabled()) << "the case rate waits for its allocation";
        ASSERT_TRUE(w.cmdManual.Enabled());

        std::vector<std::string> centres;
        desk.OnModal<rates::frmManualComputation>("frmManualComputation", [&](rates::frmManualComputation& m) {
            for (int r = m.grdRevenueCenters.FixedRows(); r < m.grdRevenueCenters.Rows(); ++r)
                centres.push_back(rt::Trim(m.grdRevenueCenters.TextMatrix(r, 0)));
            if (*g.allocated && !centres.empty()) {
                ASSERT_TRUE(m.grdRevenueCenters.UserClickCell(1, 0));
                ASSERT_TRUE(m.grdManualAllocation.UserClickCell(1, m.colPHIC));
                ASSERT_TRUE(m.txtPHICAmount.Visible());
                m.txtPHICAmount.UserSetText("");
                m.Type(std::string(g.allocated) + "\r");
            }
            ASSERT_TRUE(m.cmdExit.UserClick());
        });
        ASSERT_TRUE(w.cmdManual.UserClick());
        EXPECT_TRUE(desk.Done()) << desk.Pending();
        EXPECT_EQ(centres, (std::vector<std::string>{"XR"})) << "the bill's revenue centres under the case rate";
        ExpectMoney(w, "allocated");
        if (*g.typed) {
            ASSERT_TRUE(w.geCompute.UserEditCell(3, kMedicare, g.typed));
            ExpectMoney(w, "typed");
        }
        EXPECT_DOUBLE_EQ(GridAmount(w.geCompute, 3, kMedicare), g.others);
        shown = ShownShares(w);
        ASSERT_TRUE(w.cmdSave.Enabled());
        ASSERT_TRUE(w.cmdSave.UserClick());
        EXPECT_FALSE(w.IsLoaded()) << "a completed save closes the window";
    });
    EXPECT_TRUE(desk.Done()) << desk.Pending();
    EXPECT_EQ(StoredShares("24000160"), shown) << "what is saved is what was shown";
    if (!g.statement.empty()) EXPECT_EQ(Statement("24000160"), g.statement);
    EXPECT_FALSE(Statement("24000160").empty()) << "a computation saved with insurer shares has its statement";
    double insurer = 0;
    for (const std::string& s : shown)
        insurer += rt::Val(s);
    EXPECT_NEAR(StatementTotal("24000160"), insurer, 0.005) << "the statement makes the insurer's shares";
}

INSTANTIATE_TEST_SUITE_P(
    Yqb, CaseRateHandAllocation,
    ::testing::Values(Gesture{"Allocated", "650", "", 650, {"XR/XR001:650"}},
                      Gesture{"LeftAndTyped", "", "1000", 1000, {}}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace caseratehandallocation
} // namespace computetest
