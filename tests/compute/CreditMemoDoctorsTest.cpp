// While a credit memo stands the insurer pays no doctor: the RVU rule ("&RVS" in the real picker) and the
// role menu write no share into the locked doctors' grid, and a memo withdrawn gives back the shares it
// took. Both all-case-rate windows; the demo's fee per RUV point is 40, so appendectomy 44950 (90 units)
// would give the surgeon 3,600.00 and the anesthesiologist 1,080.00.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <type_traits>
#include <vector>

#include "app/Shared.h"
#include "compute/ComputeFixture.h"
#include "compute/OutPatientFixture.h"
#include "compute/common/ComputeGrid.h"
#include "compute/common/DoctorGrid.h"
#include "lookup/frmRVS.h"
#include "rates/frmLookUp.h"
#include "platform/runtime/Text.h"
#include "compute/ComputeShared.h"

namespace computetest {
namespace {

using compute::frmMedComputationACR;
using compute::frmMedComputationOPACR;

template <class W> struct MemoClaim;
template <> struct MemoClaim<frmMedComputationACR> {
    static constexpr const char* kIdNum = "24000070";
};
template <> struct MemoClaim<frmMedComputationOPACR> {
    static constexpr const char* kIdNum = "24000570B";
};

template <class W> class CreditMemoDoctorsTest : public testsupport::WindowFixture<W> {
public:
    // For the save's walk below, shared by the cases of either hospital setting.
    using testsupport::WindowFixture<W>::Seed;
    using testsupport::WindowFixture<W>::OpenOn;
    using testsupport::WindowFixture<W>::Scalar;
    using testsupport::WindowFixture<W>::desk;
    void SetUp() override {
        testsupport::WindowFixture<W>::SetUp();
        HospitalThatDoesNotTag();
        app::Shared().UserValidated = true;
        // A surgeon and a physician on the claim, each with an actual fee and no share yet.
        const std::string id = MemoClaim<W>::kIdNum;
        this->Seed("INSERT INTO tbMedDoctors (IDNum, DocCode, DocType, ActualPF, MedicarePF) VALUES ('" + id +
                   "', 'D001', 'S', 5000, 0), ('" + id + "', 'D004', 'P', 2000, 0)");
    }

    W& OpenWithMemo() {
        W& w = this->OpenOn(MemoClaim<W>::kIdNum);
        w.Show(); // the opening is over: the tick is the clerk's
        sharesAtTheTick = Shares(w);
        this->desk.ExpectMsgBox("Are you sure to issue CREDIT MEMO for this patient?", ui::vbYes, "MESSAGE");
        w.chkCM.Value(1);
        EXPECT_TRUE(this->desk.Done()) << this->desk.Pending();
        EXPECT_TRUE(w.Model.CreditMemoIssued());
        return w;
    }

    std::vector<std::string> sharesAtTheTick;

    std::vector<std::string> Shares(W& w) {
        return {w.geDoctor.TextMatrix(1, compute::common::colPhilHealth),
                w.geDoctor.TextMatrix(2, compute::common::colPhilHealth)};
    }

    void ExpectNoShare(W& w, const char* after) {
        EXPECT_EQ(Shares(w), (std::vector<std::string>{"", ""})) << after;
        EXPECT_EQ(compute::common::DoctorsFromGrid(w).TotalShare(), rt::Money()) << after;
        EXPECT_EQ(w.DoctorFees.Violations(), std::vector<std::string>{}) << after;
        EXPECT_EQ(compute::common::GridViolations(w), std::vector<std::string>{}) << after;
    }
};

using AllCaseRateWindows = ::testing::Types<frmMedComputationACR, frmMedComputationOPACR>;
TYPED_TEST_SUITE(CreditMemoDoctorsTest, AllCaseRateWindows);

TYPED_TEST(CreditMemoDoctorsTest, NoFeeRuleWritesAShareUnderTheMemo) {
    auto& w = this->OpenWithMemo();
    this->ExpectNoShare(w, "the tick");

    // "&RVS": appendectomy picked in the real picker; the RUV is shown, no share written.
    this->desk.template OnModal<lookup::frmRVS>("frmRVS", [](lookup::frmRVS& f) {
        ASSERT_TRUE(f.tvRVS.UserClickNode("|44950_53"));
        ASSERT_TRUE(f.cmdOk.UserClick());
    });
    ASSERT_TRUE(w.cmdRUV.UserClick());
    EXPECT_EQ(rt::Trim(w.lblRUV.Caption()), "90");
    this->ExpectNoShare(w, "an RVS picked");

    // The role menu (a right click, which the grid's lock does not stop): the anesthesiologist's role is
    // given, no share with it.
    this->desk.ExpectPopup("mnuDoctors", "mnuAnes");
    ASSERT_TRUE(w.geDoctor.UserClickCell(2, 1, ui::vbRightButton));
    EXPECT_TRUE(this->desk.Done()) << this->desk.Pending();
    EXPECT_EQ(w.geDoctor.TextMatrix(2, compute::common::RoleColumn<std::remove_cvref_t<decltype(w)>>()), "A");
    this->ExpectNoShare(w, "a role given");

    // Withdrawn: the shares the memo took come back; the next run of the rule gives the RUV's.
    w.chkCM.Value(0);
    EXPECT_FALSE(w.Model.CreditMemoIssued());
    EXPECT_EQ(this->Shares(w), this->sharesAtTheTick);
    w.ComputeRVUProfessionalFee();
    EXPECT_EQ(this->Shares(w), (std::vector<std::string>{"3600.00", "1080.00"}));
    EXPECT_EQ(compute::common::GridViolations(w), std::vector<std::string>{});
    w.SaveCompleted = true;
}


// Under a memo Save asks nothing of the doctors' shares it stores as nothing, and stores them so: the figures
// a question would name are not the ones saved. The claim's case rate picked in the real picker, the surgeon
// given 350.00 of its doctors' fee, then the memo ticked and Save; at a hospital that splits case rates, the
// split rows too.
template <class W> void SaveUnderMemo(CreditMemoDoctorsTest<W>& t, bool splitCaseRates) {
    const std::string id = MemoClaim<W>::kIdNum;
    const std::string code = std::is_same_v<W, frmMedComputationACR> ? "J18.9" : "A09";
    app::Shared().isallowSplitCaserate = splitCaseRates;
    // The doctors' accreditation runs well beyond today: no reminder on the way.
    t.Seed("UPDATE tbcoDoctor SET PHICExpireDate = '" + rt::UsDate(rt::Today().AddDays(400)) + "'");
    auto& w = t.OpenOn(id);
    w.Show();
    t.desk.template OnModal<rates::frmLookUp>("frmLookUp", [&code](rates::frmLookUp& p) { PickCaseRate(p, code); });
    ASSERT_TRUE(w.cmdLookPackage(0).UserClick());
    ASSERT_TRUE(t.desk.Done()) << t.desk.Pending();
    ASSERT_EQ(rt::Trim(w.txtIcdCode1.Text()), code);
    ASSERT_TRUE(w.geDoctor.UserEditCell(1, compute::common::colFirstCase, "350"));
    ASSERT_EQ(compute::common::DoctorsFromGrid(w).TotalShare(), rt::CCur("350"));
    t.desk.ExpectMsgBox("Are you sure to issue CREDIT MEMO for this patient?", ui::vbYes, "MESSAGE");
    w.chkCM.Value(1);
    ASSERT_TRUE(t.desk.Done()) << t.desk.Pending();
    t.ExpectNoShare(w, "the tick");
    w.txtCM.Text("CM-" + id);
    std::vector<std::string> asked;
    t.desk.answer = [&asked](const std::string& text) -> std::optional<int> {
        asked.push_back(text);
        return ui::vbYes;
    };
    ASSERT_TRUE(w.cmdSave.Enabled()) << compute::common::Describe(compute::common::ShownButtons(w));
    ASSERT_TRUE(w.cmdSave.UserClick());
    t.desk.answer = nullptr;
    for (const std::string& text : asked) {
        EXPECT_EQ(text.find("Dr. "), std::string::npos) << text;
        EXPECT_EQ(text.find("350.00"), std::string::npos) << text;
    }
    EXPECT_FALSE(w.IsLoaded()) << "saved, the window closes";
    if (w.IsLoaded()) w.SaveCompleted = true;
    EXPECT_EQ(t.Scalar("SELECT MedicarePF + 0 FROM main.tbMedDoctors WHERE IDNum = '" + id +
                       "' AND DocCode = 'D001'"),
              "0");
    // Nor does a case hold a part of it: the 350.00 typed before the memo is not kept as the first case's,
    // in any of the rows that keep a doctor's case shares.
    std::vector<std::string> rows = {"tbMedDoctors WHERE IDNum = '" + id + "' AND DocCode = 'D001'",
                                     "tbMedActualDoctor WHERE IDNum = '" + id + "' AND DoctorID = 'D001'"};
    if (splitCaseRates) {
        rows.push_back("tbMedDoctors_Package WHERE IDNum = '" + id + "' AND DocCode = 'D001'");
        EXPECT_EQ(t.Scalar("SELECT count(*) FROM main.tbMedDoctors_Package WHERE IDNum = '" + id +
                           "' AND DocCode = 'D001'"),
                  "1")
            << "the split row is written";
        EXPECT_EQ(t.Scalar("SELECT MedicarePF + 0 FROM main.tbMedDoctors_Package WHERE IDNum = '" + id +
                           "' AND DocCode = 'D001'"),
                  "0");
    }
    for (const std::string& row : rows)
        EXPECT_EQ(t.Scalar("SELECT coalesce(FirstCase, 0) + coalesce(SecondCase, 0) FROM main." + row), "0")
            << row;
    EXPECT_EQ(t.Scalar("SELECT rtrim(CMNumber) FROM main.tbMedCM WHERE IDNum = '" + id + "'"), "CM-" + id);
}

TYPED_TEST(CreditMemoDoctorsTest, SaveAsksNothingOfTheSharesItStoresAsNothing) {
    SaveUnderMemo(*this, false);
}

TYPED_TEST(CreditMemoDoctorsTest, AHospitalThatSplitsCaseRatesKeepsNoCaseShareInItsSplitRows) {
    SaveUnderMemo(*this, true);
}

} // namespace
} // namespace computetest
