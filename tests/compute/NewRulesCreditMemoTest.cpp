// The credit memo of the New-rules in-patient window, from the main window's Discharge list: the memo holds
// the insurer's shares in its own amounts (and the memo row the save writes); "Actual" keeps what was
// tagged, or a package's split, with its total, whatever the memo holds.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "compute/ComputeShared.h"
#include "compute/NewRulesRoad.h"
#include "compute/common/ComputeGrid.h"
#include "compute/newrules/frmMedComputationNew.h"
#include "platform/runtime/Text.h"

namespace computetest {
namespace newrules_credit_memo_test {

using compute::frmMedComputationNew;
using compute::common::kActual;
using compute::common::kMedicare;
using Texts = std::vector<std::string>;

class NewRulesCreditMemoTest : public NewRulesRoad {
protected:
    static Texts Cells(frmMedComputationNew& w, int col) {
        Texts v;
        for (int r = 1; r <= 5; ++r)
            v.push_back(w.geCompute.TextMatrix(r, col));
        return v;
    }
    static std::vector<double> Held(const frmMedComputationNew& w) {
        return {w.CreditMemoRoomBoard, w.CreditMemoDrugs, w.CreditMemoOthers, w.CreditMemoOR};
    }
    void IssueMemo(frmMedComputationNew& w) {
        desk.ExpectMsgBox("Are you sure to issue CREDIT MEMO for this patient?", ui::vbYes, "MESSAGE");
        ASSERT_TRUE(w.chkCM.UserClick());
        EXPECT_TRUE(desk.Done()) << desk.Pending();
        ExpectSound(w, "the memo issued");
    }
};

// 13000501 ALCANTARA, "O", every line tagged: "Actual" 4,000 / 5,000 / 3,000 / 0 (12,000), the shares
// 3,200 / 4,200 / 3,000 / 0. The memo confirmed: the insurer nothing, "Actual" as tagged, the memo holding
// the shares; saved with its number, the memo row holds them.
TEST_F(NewRulesCreditMemoTest, ActualKeepsTheTaggedAmountsAndTheMemoHoldsTheShares) {
    Find(kDischarge, "ALCANTARA");
    ASSERT_TRUE(Listed(kDischarge, 3, "13000501"));
    Compute<frmMedComputationNew>("frmMedComputationNew", [&](frmMedComputationNew& w) {
        TagEveryLine(w, "tagged");
        ASSERT_EQ(Column(w, kMedicare), (std::vector<double>{3200, 4200, 3000, 0, 10400}));
        const Texts actual = Cells(w, kActual);
        ASSERT_EQ(Column(w, kActual), (std::vector<double>{4000, 5000, 3000, 0, 12000}));
        IssueMemo(w);
        EXPECT_EQ(Cells(w, kActual), actual);
        EXPECT_EQ(Column(w, kMedicare), (std::vector<double>{0, 0, 0, 0, 0}));
        EXPECT_EQ(Held(w), (std::vector<double>{3200, 4200, 3000, 0}));
        ASSERT_TRUE(w.txtCM.UserSetText("CM-0501"));
        ASSERT_TRUE(w.cmdSave.Enabled());
        ASSERT_TRUE(w.cmdSave.UserClick());
        EXPECT_FALSE(w.IsLoaded()) << "a completed save closes the window";
    });
    EXPECT_TRUE(desk.Done()) << desk.Pending();
    EXPECT_EQ(FirstColumnOf(*conn, "SELECT CMNumber || ' ' || (RoomBoard + 0) || ' ' || (Drugs + 0) || ' ' || "
                                   "(Others + 0) || ' ' || (ORFee + 0) FROM main.tbMedCM WHERE IDNum = '13000501'"),
              Texts{"CM-0501 3200 4200 3000 0"});
}

// The same claim tagged, then under the dengue package (9,000: 2,970 / 3,780 / 2,250, "Actual" showing the split): the
// memo holds the split, "Actual" keeps showing it, formatted, with its total.
TEST_F(NewRulesCreditMemoTest, ActualKeepsAPackagesSplit) {
    Find(kDischarge, "ALCANTARA");
    ASSERT_TRUE(Listed(kDischarge, 3, "13000501"));
    Compute<frmMedComputationNew>("frmMedComputationNew", [&](frmMedComputationNew& w) {
        TagEveryLine(w, "tagged");
        int dengue = -1;
        for (std::size_t i = 0; i < w.Packages.size(); ++i)
            if (w.Packages[i].id == "501") dengue = static_cast<int>(i);
        ASSERT_TRUE(w.cmbPackage(0).UserSelect(dengue));
        ExpectSound(w, "the package chosen");
        const Texts actual = Cells(w, kActual);
        ASSERT_EQ(Column(w, kActual), (std::vector<double>{2970, 3780, 2250, 0, 9000}));
        IssueMemo(w);
        EXPECT_EQ(Cells(w, kActual), actual);
        EXPECT_EQ(Held(w), (std::vector<double>{2970, 3780, 2250, 0}));
        CloseWindow(w);
    });
    EXPECT_TRUE(desk.Done()) << desk.Pending();
}

} // namespace newrules_credit_memo_test
} // namespace computetest
