// A member type the New rates give no ceilings for, in the New-rules window reached from the main window:
// the clerk is told once and the shares shown stand, through tagging too, and what the computation holds
// (and a save would store) is what the grid shows.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "compute/NewRulesRoad.h"
#include "compute/common/ComputeGrid.h"
#include "compute/newrules/frmMedComputationNew.h"
#include "platform/runtime/Money.h"

namespace computetest {
namespace {

using compute::frmMedComputationNew;
using compute::common::kMedicare;

class NewRulesCeilingsMissingTest : public NewRulesRoad {};

// 13000501 ALCANTARA, "O", not computed: bills 4,000 / 5,000 / 3,000 / 0; the opening of a claim not
// computed yet drops the clerk's unsaved tagging, so every insurer share is 0. The fifth member type has no
// New rates for "O": the clerk is told and the shares stay 0. Tagging (every line compensable) re-checks
// drugs and others against their ceilings, of which there are none: they stay as shown (0), and the
// computation holds 0 too, not the ceilings of the member type chosen before (4,200 and 3,000).
TEST_F(NewRulesCeilingsMissingTest, TaggingUnderAMemberTypeWithoutCeilingsKeepsTheSharesShown) {
    Find(kDischarge, "ALCANTARA");
    ASSERT_TRUE(Listed(kDischarge, 3, "13000501"));
    Compute<frmMedComputationNew>("frmMedComputationNew", [&](frmMedComputationNew& w) {
        ASSERT_GE(w.cmbType.ListCount(), 5);
        desk.ExpectMsgBox("No benefit ceilings were found for case type A, member type 5 on 02/04/2013. The Medicare "
                          "amounts were not changed.", ui::vbOK, "Message");
        ASSERT_TRUE(w.cmbType.UserSelect(4));
        EXPECT_TRUE(desk.Done()) << desk.Pending();
        const std::vector<double> shown = Column(w, kMedicare);
        ExpectSound(w, "member type without ceilings");
        TagEveryLine(w, "tagged");
        EXPECT_EQ(Column(w, kMedicare), shown);
        EXPECT_EQ(w.Model.Insurer(compute::common::kDrugs), rt::Money());
        EXPECT_EQ(w.Model.Insurer(compute::common::kOthers), rt::Money());
        CloseWindow(w);
    });
    EXPECT_TRUE(desk.Done()) << desk.Pending();
}

} // namespace
} // namespace computetest
