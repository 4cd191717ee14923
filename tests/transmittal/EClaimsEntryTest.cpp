// What the eClaims check asks of a transferred patient (the receiving facility's accreditation code) and of a
// Z-benefit claim (its pre-authorization date) is typed in the entry window: a claim of the demo transmittal
// T2023-0012 is refused until the clerk types the value, saves, and the claim opens again with it.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "EClaimsValidation.h"
#include "entry/acr/frmEntryACR.h"
#include "platform/runtime/Format.h"
#include "support/WindowFixture.h"
#include "transmittal/EClaimsDocument.h"

namespace {

using entry::frmEntryACR;

constexpr const char* kClaim = "23004410";

struct TypedCase {
    const char* name;
    std::function<void(frmEntryACR&)> before; // what makes the claim need the value
    const char* field;                        // the problem's field while the value is missing
    std::function<void(frmEntryACR&)> type;   // the value typed
    std::function<std::string(frmEntryACR&)> shown;
    const char* expected;
};

void PrintTo(const TypedCase& c, std::ostream* os) {
    *os << c.name;
}

class EClaimsEntry : public testsupport::WindowFixture<frmEntryACR>, public ::testing::WithParamInterface<TypedCase> {
protected:
    void SetUp() override {
        testsupport::WindowFixture<frmEntryACR>::SetUp();
        Seed(eclaimstest::kDemoClaimsUnderTheirCaseRates);
    }
    frmEntryACR& OpenClaim() {
        frmEntryACR& w = Window();
        w.IdNum(kClaim);
        w.Load();
        return w;
    }
    void Save(frmEntryACR& w) {
        EXPECT_TRUE(w.cmdSave.UserClick());
        EXPECT_TRUE(desk.Done()) << desk.Pending();
        EXPECT_FALSE(w.IsLoaded()) << "the save did not go through";
    }
    std::string ProblemsOfTheClaim() {
        const transmittal::EClaimsDocument d =
            transmittal::BuildClaimsXML(*conn, {"T2023-0012", "10/20/2023", "T"}, "https://files.example/soa.enc");
        std::string out;
        for (const auto& p : d.problems)
            if (p.claim == kClaim) out += p.field + ": " + p.problem + "\n";
        return out;
    }
};

TEST_P(EClaimsEntry, TheValueTypedAndSavedClearsTheClaimsProblem) {
    const TypedCase& c = GetParam();
    ASSERT_EQ(ProblemsOfTheClaim(), "") << "the demo claim starts clean";

    frmEntryACR& w = OpenClaim();
    c.before(w);
    Save(w);
    const std::string missing = ProblemsOfTheClaim();
    EXPECT_NE(missing.find(c.field), std::string::npos) << missing;

    frmEntryACR& again = OpenClaim();
    c.type(again);
    Save(again);
    frmEntryACR& shown = OpenClaim();
    EXPECT_EQ(c.shown(shown), c.expected);
    EXPECT_EQ(ProblemsOfTheClaim(), "");
}

INSTANTIATE_TEST_SUITE_P(
    Claims, EClaimsEntry,
    ::testing::Values(
        TypedCase{"Transferred",
                  [](frmEntryACR& w) {
                      w.optDisposition(5).UserClick();
                      w.txtReferringHCI.Text("PHILIPPINE GENERAL HOSPITAL");
                      w.txtReferringHCIAddress.Text("TAFT AVE., MANILA");
                      w.txtReferralReason.Text("NO ICU BED");
                  },
                  "pReferralIHCPAccreCode",
                  [](frmEntryACR& w) { w.txtReferralIHCPAccreCode.Text("H93004567"); },
                  [](frmEntryACR& w) { return w.txtReferralIHCPAccreCode.Text(); }, "H93004567"},
        // The demo hospital is neither of the two that ask the date of death for every claim: the frame shows
        // once the disposition is Expired, starting on today, after the discharge; the clerk types the day and
        // the time.
        TypedCase{"Expired",
                  [](frmEntryACR& w) {
                      w.optDisposition(4).UserClick();
                      EXPECT_TRUE(w.frmDeathInfo.Visible());
                  },
                  "pExpiredDate",
                  [](frmEntryACR& w) {
                      ASSERT_TRUE(w.frmDeathInfo.Visible());
                      w.dptDateDeath.UserSetValue(rt::DateTime::FromParts(2023, 10, 5));
                      w.dptTimeDeath.UserSetValue(rt::DateTime::FromParts(2023, 10, 5, 9, 40));
                  },
                  [](frmEntryACR& w) {
                      return std::string(w.frmDeathInfo.Visible() ? "shown " : "hidden ") +
                             rt::Format(w.dptDateDeath.Value(), "mm/dd/yyyy") + " " +
                             rt::Format(w.dptTimeDeath.Value(), "hh:mm AM/PM");
                  },
                  "shown 10/05/2023 09:40 AM"},
        TypedCase{"ZBenefit", [](frmEntryACR& w) { w.txtZBenefit.Text("Z0011"); }, "pPreAuthDate",
                  [](frmEntryACR& w) { w.txtZBPPreAuthDate.Text("02/20/2024"); },
                  [](frmEntryACR& w) { return w.txtZBenefit.Text() + " " + w.txtZBPPreAuthDate.Text(); },
                  "Z0011 02/20/2024"}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
