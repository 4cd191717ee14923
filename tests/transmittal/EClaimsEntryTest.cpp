// What the eClaims check asks of a transferred patient (the receiving facility's accreditation code) and of a
// Z-benefit claim (its pre-authorization date) is typed in the entry window: a claim of the demo transmittal
// T2023-0012 is refused until the clerk types the value, saves, and the claim opens again with it.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "EClaimsValidation.h"
#include "entry/acr/frmEntryACR.h"
#include "platform/runtime/DateTime.h"
#include "platform/runtime/Format.h"
#include "print/ClaimForm2Printer.h"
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

// ---- The special packages' dates: only the days a clerk gave go to the insurer -------------------------

class EClaimsPackageDates : public EClaimsEntry {
protected:
    void SetUp() override {
        EClaimsEntry::SetUp();
        saved_ = frmEntryACR::ClaimForm2Printer;
        frmEntryACR::ClaimForm2Printer = [this](const std::string& id, int16_t, bool) { printed.push_back(id); };
    }
    void TearDown() override {
        frmEntryACR::ClaimForm2Printer = saved_;
        EClaimsEntry::TearDown();
    }
    // The stored value of a column of the claim's confinement record, "none" for null.
    std::string Stored(const std::string& column) {
        const std::string where = " FROM tbMedConfinementInfo WHERE IDNum = '" + std::string(kClaim) + "'";
        if (Scalar("SELECT count(*)" + where + " AND " + column + " IS NULL") == "1") return "none";
        const std::string stored = Scalar("SELECT " + column + where);
        const auto day = rt::DateTime::ParseText(stored);
        return day ? rt::Format(*day, "yyyy-mm-dd") : stored;
    }
    std::string FileText() {
        const transmittal::EClaimsDocument d =
            transmittal::BuildClaimsXML(*conn, {"T2023-0012", "10/20/2023", "T"}, "https://files.example/soa.enc");
        return d.xml->Text();
    }
    std::vector<std::string> printed;

private:
    print::ClaimForm2PrintFunction saved_;
};

// The pneumonia claim 23004410 (admitted 10/01/2023) opened, printed and saved by a clerk who never went to
// "Special Consideration": no package date is stored, and the file carries no package of dates.
TEST_F(EClaimsPackageDates, AClaimPrintedAndSavedWithoutTouchingThePickersSendsNoPackage) {
    frmEntryACR& w = OpenClaim();
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(w.dpABPackage(i).Text(), "") << "animal bite " << i;
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(w.dpMCPPackage(i).Text(), "") << "check-up " << i + 1;
    EXPECT_EQ(w.dpLMP.Text(), "");
    ASSERT_TRUE(w.cmdPrintClaim.UserClick());
    EXPECT_EQ(printed.size(), 1u);
    Save(w);

    for (const char* column : {"ABPackageDayZero", "ABPackageDayThree", "ABPackageDaySeven", "ABPackageRIG",
                               "ABPackageOthers", "MCPPackageFirst", "MCPPackageSecond", "MCPPackageThird",
                               "MCPPackageFourth", "LMPPackage", "LeftEyeIOLExpiryDate", "RightEyeIOLExpiryDate"})
        EXPECT_EQ(Stored(column), "none") << column;
    const std::string file = FileText();
    EXPECT_EQ(file.find("<MCP"), std::string::npos);
    EXPECT_EQ(file.find("<ABP"), std::string::npos);
    EXPECT_EQ(ProblemsOfTheClaim(), "");
}

// A day the clerk picks is stored and sent; the package's other days stay empty, and the claim opens again
// with the day given and the others empty.
TEST_F(EClaimsPackageDates, ADayThePickerWasGivenIsStoredAndSentAlone) {
    frmEntryACR& w = OpenClaim();
    w.stMed.UserSelectTab(4);
    ASSERT_TRUE(w.dpABPackage(0).UserSetValue(rt::DateTime::FromParts(2023, 10, 2)));
    Save(w);
    EXPECT_EQ(Stored("ABPackageDayZero"), "2023-10-02");
    EXPECT_EQ(Stored("ABPackageDayThree"), "none");
    EXPECT_EQ(Stored("MCPPackageFirst"), "none");
    const std::string file = FileText();
    EXPECT_NE(file.find("pDay0ARV='10-02-2023'"), std::string::npos) << file;
    EXPECT_NE(file.find("pDay3ARV=''"), std::string::npos);
    EXPECT_EQ(file.find("<MCP"), std::string::npos);

    frmEntryACR& again = OpenClaim();
    EXPECT_EQ(again.dpABPackage(0).Text(), "10/02/2023");
    EXPECT_EQ(again.dpABPackage(1).Text(), "");
    EXPECT_EQ(again.dpMCPPackage(0).Text(), "");
    again.CloseWithoutAsking = true;
    again.Unload();
}

// A claim stored earlier with days nobody gave keeps them, and the eClaims check names each that cannot be:
// a dose outside the stay (10/01/2023 to 10/05/2023), a pre-natal check-up after the discharge.
TEST_F(EClaimsPackageDates, TheCheckListsAPackageDayOutsideTheStay) {
    struct Case {
        const char* column;
        const char* day;
        const char* problem; // "" when the day is sound
    } cases[] = {
        {"ABPackageDayZero", "2023-10-01", ""},
        {"ABPackageDayZero", "2023-09-30", "ABP pDay0ARV: 09-30-2023 is before the admission"},
        {"ABPackageDaySeven", "2026-12-15", "ABP pDay7ARV: 12-15-2026 is after the discharge"},
        {"ABPackageDayZero", "2023-10-05", ""}, // the day of the discharge
        {"MCPPackageFirst", "2023-06-10", ""},
        {"MCPPackageThird", "2026-12-15", "MCP pCheckUpDate3: 12-15-2026 is after the discharge"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.column) + " " + c.day);
        Seed("DELETE FROM tbMedConfinementInfo WHERE IDNum = '23004410';"
             "INSERT INTO tbMedConfinementInfo (IDNum, " + std::string(c.column) + ") VALUES ('23004410', '" +
             c.day + " 00:00:00')");
        const std::string problems = ProblemsOfTheClaim();
        if (*c.problem)
            EXPECT_NE(problems.find(c.problem), std::string::npos) << problems;
        else
            EXPECT_EQ(problems.find(c.column[0] == 'A' ? "ABP" : "MCP"), std::string::npos) << problems;
        EXPECT_EQ(Stored(c.column), c.day) << "the stored day is left as it is";
    }
}

} // namespace

namespace {

// A patient first saved as referred by another facility, then switched back to "NO": the file says not
// referred and names no referring facility (what was typed stays on the record for a later "YES").
TEST_F(EClaimsPackageDates, TheReferringFacilityGoesOnlyWithAReferredPatient) {
    frmEntryACR& w = OpenClaim();
    w.optReferred(0).UserClick();
    w.txtReferredIHCPAccreCode.Text("H93001234");
    Save(w);
    std::string file = FileText();
    EXPECT_NE(file.find("pPatientReferred='Y'"), std::string::npos);
    EXPECT_NE(file.find("pReferredIHCPAccreCode='H93001234'"), std::string::npos);

    frmEntryACR& again = OpenClaim();
    again.optReferred(1).UserClick();
    Save(again);
    file = FileText();
    const auto at = file.find("pPatientReferred='N'");
    ASSERT_NE(at, std::string::npos);
    EXPECT_EQ(file.find("H93001234"), std::string::npos) << file.substr(at, 200);
    EXPECT_EQ(ProblemsOfTheClaim(), "");
}

} // namespace
