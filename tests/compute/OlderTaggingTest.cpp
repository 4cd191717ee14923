// The older-schedule window's claim handed to tagging ("Slashing", the hospital's first tagging window) from
// the main window's Discharge list: the tagged amounts come back into "Actual", Save opens, and the save
// stores what the window shows; "&Refresh Slashed Item" ticked makes the computation log say the tagging
// was refreshed; whether the claim has charges to tag at all.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "compute/MainWindowRoad.h"
#include "compute/OlderFixture.h"
#include "compute/common/ComputeGrid.h"
#include "compute/tagging/frmSlashing.h"
#include "platform/runtime/Convert.h"
#include "platform/runtime/Format.h"
#include "platform/runtime/Text.h"

namespace computetest {
namespace {

using compute::common::kActual;
using compute::common::kActualHB;
using compute::common::kMedicare;
using compute::common::kPatient;
using compute::tagging::frmSlashing;

class OlderTaggingTest : public MainWindowRoad {
protected:
    void SetUp() override {
        MainWindowRoad::SetUp();
        SeedCeilingsOf2008([this](const std::string& sql) { Seed(sql); });
        // A hospital that tags the charges in its first tagging window.
        app::Shared().isAllowSlashing = true;
        app::Shared().SlashingForm = "1";
    }
    // The "Actual" column, rows 1 to 5, as amounts.
    static std::vector<double> ActualColumn(frmMedComputation& w) {
        std::vector<double> column(5);
        for (std::size_t i = 0; i < column.size(); ++i)
            column[i] = compute::common::GridAmount(w.geCompute, static_cast<int>(i) + 1, kActual);
        return column;
    }
    // The grid's bills and shares, as the save writes amounts.
    static std::vector<std::string> Shown(frmMedComputation& w) {
        std::vector<std::string> v;
        for (int col : {kActualHB, kMedicare, kPatient})
            for (int r = 1; r <= 4; ++r)
                v.push_back(rt::PlainNumber(rt::CDbl(w.geCompute.TextMatrix(r, col))));
        return v;
    }
    std::vector<std::string> Stored(const std::string& idNum) {
        const std::vector<std::string> columns{"ActualRoomBoard", "ActualDrug", "ActualOthers", "ActualOR",
                                               "MedRoomBoard",    "MedDrug",    "MedOthers",    "MedOR",
                                               "PatRoomBoard",    "PatDrug",    "PatOthers",    "PatOR"};
        auto row = ComputationRow(*conn, idNum, columns);
        std::vector<std::string> v;
        for (const std::string& c : columns)
            v.push_back(row[c]);
        return v;
    }
    std::string LastLog(const std::string& idNum) {
        const std::vector<std::string> log = ComputedLogOf(*conn, idNum);
        return log.empty() ? std::string() : log.back();
    }
    // What the window handed the tagging window.
    struct Handed {
        std::string caseType, medType, idNum;
    };
    // "Slashing": in the tagging window the clerk takes every charge line, tags the lines of `notCompensable`
    // not compensable and leaves.
    Handed Tag(frmMedComputation& w, const std::vector<std::string>& notCompensable) {
        Handed handed;
        desk.OnModal<frmSlashing>("frmSlashing", [&](frmSlashing& t) {
            handed = {t.CaseType, rt::Trim(t.MedType), t.IdNum};
            TagEveryLineBut(t, notCompensable);
        });
        EXPECT_TRUE(w.cmdSlashing.UserClick());
        EXPECT_TRUE(desk.Done()) << desk.Pending();
        return handed;
    }
};

// 08000302 DELOS SANTOS, "I", not computed: bills 3,000 / 9,000 / 5,000 (laboratory 4,000, X-ray 1,000) / 0.
// The opening of a claim not computed yet drops the clerk's unsaved tagging: nothing is compensable, and
// Save waits for the tagging. In the tagging window (handed "I", member type 1 and the admission) the clerk
// takes every line and tags the X-ray not compensable: "Actual" 3,000 / 9,000 / 4,000 / 0. Save opens; the
// save stores what the window shows and closes it.
TEST_F(OlderTaggingTest, TheTaggedAmountsComeBackAndTheClaimIsSavedAsShown) {
    Find(kDischarge, "000902");
    ASSERT_TRUE(Listed(kDischarge, 3, "08000302"));
    std::vector<std::string> shown;
    Compute<frmMedComputation>("frmMedComputation", [&](frmMedComputation& w) {
        EXPECT_EQ(ActualColumn(w), (std::vector<double>{0, 0, 0, 0, 0}));
        EXPECT_FALSE(w.cmdSave.Enabled());
        ASSERT_TRUE(w.cmdSlashing.Enabled());
        ASSERT_TRUE(w.CheckChargesExist());
        const int memberType = w.cmbType.ListIndex();
        const Handed handed = Tag(w, {"XR001"});
        EXPECT_EQ(handed.caseType, "I");
        EXPECT_EQ(handed.medType, "1");
        EXPECT_EQ(handed.idNum, "08000302");
        EXPECT_EQ(w.cmbType.ListIndex(), memberType);
        EXPECT_EQ(ActualColumn(w), (std::vector<double>{3000, 9000, 4000, 0, 16000}));
        EXPECT_EQ(compute::common::GridViolations(w), std::vector<std::string>{}) << "tagged";

        ASSERT_TRUE(w.cmdSave.Enabled());
        shown = Shown(w);
        ASSERT_TRUE(w.cmdSave.UserClick());
        EXPECT_FALSE(w.IsLoaded());
    });
    EXPECT_TRUE(desk.Done()) << desk.Pending();
    EXPECT_EQ(Stored("08000302"), shown);
    EXPECT_EQ(LastLog("08000302"), "CLERK: Computed!");
}

// 08000305 GUEVARRA, CLERK's computation: "&Refresh Slashed Item" ticked, the claim tagged again and saved:
// the log says the tagging was refreshed.
TEST_F(OlderTaggingTest, ARefreshedTaggingIsLoggedSo) {
    Find(kDischarge, "000905");
    ASSERT_TRUE(Listed(kDischarge, 3, "08000305"));
    Compute<frmMedComputation>("frmMedComputation", [&](frmMedComputation& w) {
        ASSERT_TRUE(w.chkRecompute.Enabled());
        ASSERT_TRUE(w.chkRecompute.UserClick());
        EXPECT_TRUE(w.RefreshSlashedItems);
        Tag(w, {});
        EXPECT_EQ(compute::common::GridViolations(w), std::vector<std::string>{}) << "tagged";
        ASSERT_TRUE(w.cmdSave.Enabled());
        ASSERT_TRUE(w.cmdSave.UserClick());
        EXPECT_FALSE(w.IsLoaded());
    });
    EXPECT_TRUE(desk.Done()) << desk.Pending();
    EXPECT_EQ(LastLog("08000305"), "CLERK: Recompute with refreshing the Slashed Items!");
}

// An admission with no charge line at all has nothing to tag.
class OlderChargesTest : public OlderFixture {};
TEST_F(OlderChargesTest, AClaimWithoutChargeLinesHasNoChargesToTag) {
    Admit({"08990001", "000907", "2008-05-12", "2008-05-16", 0, 0, 0, 0});
    frmMedComputation& w = OpenOn("08990001");
    EXPECT_FALSE(w.CheckChargesExist());
    w.SaveCompleted = true;
    w.Unload();
    EXPECT_TRUE(OpenOn("08000302").CheckChargesExist());
    Window().SaveCompleted = true;
}

} // namespace
} // namespace computetest
