// The credit memo of the New-rules out-patient window over the demo visits (demo/README.md): issued with
// and without a package, declined, withdrawn, over the doctors' RVU shares, and a saved memo opened again
// with the amounts it holds.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/Shared.h"
#include "compute/NewOutPatientFixture.h"
#include "compute/PackageHands.h"
#include "compute/common/ComputeGrid.h"
#include "compute/common/DoctorGrid.h"
#include "platform/runtime/Convert.h"
#include "platform/runtime/Format.h"
#include "platform/runtime/Text.h"

namespace computetest {
// Named, not unnamed: the unity build puts this file beside others in one translation unit.
namespace newoutpatientcreditmemo {

using compute::common::colPhilHealth;
using compute::common::kActual;
using compute::common::kActualHB;
using compute::common::kMedicare;
using compute::common::kPatient;

constexpr const char* kIssueQuestion = "Are you sure to issue CREDIT MEMO for this patient?";

class NewOutPatientCreditMemoTest : public WithPackageHands<NewOutPatientFixture> {
protected:
    std::vector<double> Held() {
        const frmMedComputationOPNew& w = Window();
        return {w.CreditMemoRoomBoard, w.CreditMemoDrugs, w.CreditMemoOthers, w.CreditMemoOR};
    }

    std::vector<std::string> DoctorShares() {
        const ui::EditGrid& g = Window().geDoctor;
        std::vector<std::string> v;
        for (int r = 1; r < g.Rows(); ++r)
            v.push_back(g.TextMatrix(r, colPhilHealth));
        return v;
    }
};

// ---- Issued and withdrawn ---------------------------------------------------------------------------------

// Ticked and confirmed, the memo holds the insurer's shares of the three categories (room and board stays
// 0 for an out-patient), the insurer pays nothing, the patient the whole bill, "Actual" shows the held
// amounts, the doctors have no share, both grids take no typing, the number box opens and the package
// stays as it is. Unticked, the shares come back as they stood and nothing is held.
struct IssuedMemoCase {
    const char* label;
    const char* visit;
    const char* package; // "" for none
    std::vector<double> held; // drugs, others, O.R.
};

const IssuedMemoCase kIssuedMemoCases[] = {
    // 12000651B, MCP's 4,500 over 1500 / 1200 / 3000: 1170, 945, 2385.
    {"OverAPackage", "12000651B", "MCP", {1170, 945, 2385}},
    // 12000653B, CLERK's computation saved under "I": 6000 / 3000 / 1200 as stored.
    {"OverTheSavedComputation", "12000653B", "", {6000, 3000, 1200}},
};

class NewOutPatientIssuedMemoTest : public NewOutPatientCreditMemoTest,
                                    public ::testing::WithParamInterface<IssuedMemoCase> {};

TEST_P(NewOutPatientIssuedMemoTest, HoldsTheSharesAndGivesThemBack) {
    const IssuedMemoCase& c = GetParam();
    frmMedComputationOPNew& w = OpenOn(c.visit);
    ExpectSound("the opening");
    if (*c.package) Choose(c.package);
    const std::vector<std::string> insurer = Column(kMedicare), patient = Column(kPatient);
    const std::vector<std::string> doctors = DoctorShares();
    ASSERT_EQ((std::vector<double>{Amounts(kMedicare)[0], Amounts(kMedicare)[1], Amounts(kMedicare)[2]}), c.held);
    ASSERT_TRUE(w.chkCM.Enabled());

    desk.ExpectMsgBox(kIssueQuestion, ui::vbYes, "MESSAGE");
    ASSERT_TRUE(w.chkCM.UserClick());
    ExpectSound("the memo issued");
    EXPECT_EQ(Held(), (std::vector<double>{0, c.held[0], c.held[1], c.held[2]}));
    EXPECT_EQ(Column(kMedicare), (std::vector<std::string>{"0.00", "0.00", "0.00", "0.00"}));
    EXPECT_EQ(Amounts(kPatient), Amounts(kActualHB)) << "the patient pays every bill";
    for (int r = 1; r <= 3; ++r)
        EXPECT_EQ(w.geCompute.TextMatrix(r, kActual), rt::PlainNumber(c.held[static_cast<std::size_t>(r - 1)]))
            << "\"Actual\" shows the held amount, row " << r;
    for (const std::string& share : DoctorShares())
        EXPECT_EQ(share, "") << "no doctor's share under a memo";
    EXPECT_FALSE(w.geCompute.AllowEdit());
    EXPECT_FALSE(w.geDoctor.AllowEdit());
    EXPECT_TRUE(w.fraCM.Enabled()) << "the number box opens";
    EXPECT_FALSE(w.cmbPackage(0).Enabled()) << "the package stays as the memo holds it";
    EXPECT_EQ(w.Model.CaseRateChosen(0), *c.package != '\0');

    ASSERT_TRUE(w.chkCM.UserClick());
    ExpectSound("the memo withdrawn");
    EXPECT_EQ(Held(), (std::vector<double>{0, 0, 0, 0}));
    EXPECT_EQ(rt::Trim(w.txtCM.Text()), "");
    EXPECT_EQ(Column(kMedicare), insurer);
    EXPECT_EQ(Column(kPatient), patient);
    EXPECT_EQ(DoctorShares(), doctors);
    EXPECT_TRUE(w.geCompute.AllowEdit());
    EXPECT_FALSE(w.fraCM.Enabled());
    EXPECT_TRUE(w.cmbPackage(0).Enabled());
    EXPECT_TRUE(desk.Done()) << desk.Pending();
}

INSTANTIATE_TEST_SUITE_P(Cases, NewOutPatientIssuedMemoTest, ::testing::ValuesIn(kIssuedMemoCases),
                         [](const auto& info) { return std::string(info.param.label); });

// Ticked and declined: nothing is held, the grid is as it was and the number box stays shut.
TEST_F(NewOutPatientCreditMemoTest, DeclinedChangesNothing) {
    frmMedComputationOPNew& w = OpenOn("12000653B");
    const std::vector<std::string> insurer = Column(kMedicare), patient = Column(kPatient);
    desk.ExpectMsgBox(kIssueQuestion, ui::vbNo, "MESSAGE");
    ASSERT_TRUE(w.chkCM.UserClick());
    ExpectSound("the memo declined");
    EXPECT_EQ(w.chkCM.Value(), 0);
    EXPECT_EQ(Held(), (std::vector<double>{0, 0, 0, 0}));
    EXPECT_EQ(Column(kMedicare), insurer);
    EXPECT_EQ(Column(kPatient), patient);
    EXPECT_EQ(rt::Trim(w.txtCM.Text()), "");
    EXPECT_FALSE(w.fraCM.Enabled());
    EXPECT_TRUE(w.geCompute.AllowEdit());
    EXPECT_TRUE(desk.Done()) << desk.Pending();
}

// 12000657B: appendectomy 44950 (90 units), the surgeon D003 and the anesthesiologist D002 paid by the
// RUV. Under a memo the doctors have no share, and the RVU rule run again writes none back.
TEST_F(NewOutPatientCreditMemoTest, TheRvuRuleWritesNoShareUnderAMemo) {
    frmMedComputationOPNew& w = OpenOn("12000657B");
    ExpectSound("the opening");
    ASSERT_GT(w.DoctorFees.TotalShare(), rt::Money()) << "the RUV pays the surgeon and the anesthesiologist";
    desk.ExpectMsgBox(kIssueQuestion, ui::vbYes, "MESSAGE");
    ASSERT_TRUE(w.chkCM.UserClick());
    ExpectSound("the memo issued");
    compute::common::ComputeRVUProfessionalFee(w);
    ExpectSound("the RVU rule");
    for (const std::string& share : DoctorShares())
        EXPECT_EQ(share, "") << "no doctor's share under a memo";
    EXPECT_EQ(w.DoctorFees.TotalShare(), rt::Money());
    EXPECT_TRUE(desk.Done()) << desk.Pending();
}

// ---- A saved memo -----------------------------------------------------------------------------------------

// 12000656B, saved under "O" with memo CM-0656 holding 3000 / 2000 / 1000: it opens ticked without the
// question, its number shown, holding the amounts it was saved with (a save again stores them, not 0), the
// insurer paying nothing and the package list shut. Unticked, the held shares become the claim's shares.
TEST_F(NewOutPatientCreditMemoTest, ASavedMemoOpensHoldingItsAmounts) {
    frmMedComputationOPNew& w = OpenOn("12000656B");
    ExpectSound("the opening");
    EXPECT_EQ(w.chkCM.Value(), 1);
    EXPECT_EQ(rt::Trim(w.txtCM.Text()), "CM-0656");
    EXPECT_EQ(Held(), (std::vector<double>{0, 3000, 2000, 1000}));
    EXPECT_EQ(Column(kMedicare), (std::vector<std::string>{"0.00", "0.00", "0.00", "0.00"}));
    EXPECT_FALSE(w.geCompute.AllowEdit());
    EXPECT_FALSE(w.cmbPackage(0).Enabled());
    EXPECT_TRUE(w.fraCM.Enabled());

    ASSERT_TRUE(w.chkCM.UserClick());
    ExpectSound("the memo withdrawn");
    EXPECT_EQ(Held(), (std::vector<double>{0, 0, 0, 0}));
    EXPECT_EQ(Amounts(kMedicare), (std::vector<double>{3000, 2000, 1000, 6000}));
    EXPECT_TRUE(w.cmbPackage(0).Enabled());
    EXPECT_TRUE(desk.Done()) << desk.Pending();
}

} // namespace newoutpatientcreditmemo
} // namespace computetest
