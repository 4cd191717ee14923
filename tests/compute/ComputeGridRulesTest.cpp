// A computation window holds its grid to the computation's rules after every gesture of the clerk, in the
// build the tests run: a share the model does not hold, a total that is not its column's sum, is heard
// when the gesture ends; nothing is judged half-way through a gesture (a picker the gesture opened) nor
// while the clerk's typing that is no amount stands.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "compute/ComputeFixture.h"
#include "compute/ComputeShared.h"
#include "compute/ModelFromControls.h"
#include "compute/OutPatientFixture.h"
#include "compute/common/ComputationModel.h"
#include "rates/frmLookUp.h"

namespace computetest {
namespace {

using compute::common::ComputationModel;

// What the windows report while it lives, instead of failing the running case; the reporter before it
// comes back after.
class HeardRules {
public:
    HeardRules()
        : before_(ComputationModel::SetViolationReporter([this](const std::vector<std::string>& broken) {
              heard.insert(heard.end(), broken.begin(), broken.end());
          })) {}
    ~HeardRules() { ComputationModel::SetViolationReporter(std::move(before_)); }
    HeardRules(const HeardRules&) = delete;
    HeardRules& operator=(const HeardRules&) = delete;

    bool Heard(const std::string& part) const {
        for (const std::string& h : heard)
            if (h.find(part) != std::string::npos) return true;
        return false;
    }
    std::vector<std::string> heard;

private:
    ComputationModel::ViolationReporter before_;
};

class GridRulesTest : public ComputeFixture {
protected:
    // 24000098 with its bill in the computation, nothing typed: a grid the window could show.
    frmMedComputationACR& Opened() {
        frmMedComputationACR& w = OpenOn(kClaim);
        w.optPTB(1).Value(true);
        TakeShownIntoModel(w);
        return w;
    }
};

TEST_F(GridRulesTest, AShareTheComputationDoesNotHoldIsHeardWhenTheNextGestureEnds) {
    frmMedComputationACR& w = Opened();
    HeardRules rules;
    // Written by no gesture: nothing is judged yet.
    w.geCompute.TextMatrix(2, 2, "1.00");
    EXPECT_TRUE(rules.heard.empty()) << ::testing::PrintToString(rules.heard);
    ASSERT_TRUE(w.geDoctor.UserClickCell(1, 1));
    EXPECT_TRUE(rules.Heard("Drugs: insurer share 1.00 is not the computation's"))
        << ::testing::PrintToString(rules.heard);
    EXPECT_TRUE(rules.Heard("the total")) << ::testing::PrintToString(rules.heard);
}

TEST_F(GridRulesTest, TheClerksTypingThatIsNoAmountIsNotJudged) {
    frmMedComputationACR& w = Opened();
    HeardRules rules;
    for (const char* typed : {"abc", "", "  "}) {
        if (std::string(typed) == "abc") desk.ExpectMsgBox("Medicare of Drugs: \"abc\" is not an amount.", ui::vbOK);
        w.geCompute.UserEditCell(2, 2, typed);
        EXPECT_TRUE(desk.Done()) << desk.Pending();
        EXPECT_TRUE(rules.heard.empty()) << '"' << typed << "\": " << ::testing::PrintToString(rules.heard);
    }
    ASSERT_TRUE(w.geCompute.UserEditCell(2, 2, "100.00"));
    EXPECT_TRUE(rules.heard.empty()) << ::testing::PrintToString(rules.heard);
}

// The picker is a modal window the Search opened: the clerk's gestures in it are inside the Search, so a
// grid put out of step there and back again before the picker closes is never heard.
TEST_F(GridRulesTest, NothingIsJudgedInsideAPickerTheGestureOpened) {
    frmMedComputationACR& w = Opened();
    HeardRules rules;
    const std::string drugs = w.geCompute.TextMatrix(2, 2);
    desk.OnModal<rates::frmLookUp>("frmLookUp", [&](rates::frmLookUp& p) {
        w.geCompute.TextMatrix(2, 2, "1.00");
        ASSERT_TRUE(p.optSearchType(1).UserClick());
        ASSERT_TRUE(p.txtSearch.UserSetText("J18"));
        w.geCompute.TextMatrix(2, 2, drugs);
        PickCaseRate(p, "");
    });
    ASSERT_TRUE(w.cmdLookPackage(0).UserClick());
    EXPECT_TRUE(desk.Done()) << desk.Pending();
    EXPECT_TRUE(rules.heard.empty()) << ::testing::PrintToString(rules.heard);
}

class OutPatientGridRulesTest : public OutPatientTest {};

TEST_F(OutPatientGridRulesTest, AShareTheComputationDoesNotHoldIsHeardWhenTheNextGestureEnds) {
    frmMedComputationOPACR& w = OpenOn("24000570B"); // an out-patient visit of the demo, not computed yet
    TakeShownIntoModel(w);
    HeardRules rules;
    w.geCompute.TextMatrix(1, 2, "1.00");
    ASSERT_TRUE(w.geDoctor.UserClickCell(1, 1));
    EXPECT_TRUE(rules.Heard("is not the computation's")) << ::testing::PrintToString(rules.heard);
}

} // namespace
} // namespace computetest
