// The tagging of a claim whose computation another clerk saved and distributed: whichever window opens the
// tagging (a computation window, the pharmacy's "Slashing for Pharmacy", or the tagging window shown with
// no opener) and whichever tagging form the hospital uses, the clerk who declines to view the items is told
// they are only shown, and nothing of that clerk's tagging, compensable items or distribution changes,
// whatever the clerk then tries (Activate, a tag, Update Charges). After billing cut a tagged line, each
// tagging window lists it at what billing bills for it now, and the clerk is told of the changed bill
// where the tagging compared is the one the window opens on: by the pharmacy's road and the item tagging
// window (every clerk's lines), not by a computation window of the default or late-charge form, which
// compares the clerk's own tagging (none here: the computation and its tagging are SUPER's).
#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <type_traits>
#include <vector>

#include "app/Queries.h"
#include "app/Shared.h"
#include "compute/AnotherClerksTagging.h"
#include "compute/MainWindowRoad.h"
#include "compute/acr/frmMedComputationACR.h"
#include "compute/common/ComputeGrid.h"
#include "compute/common/Opening.h"
#include "compute/newrules/frmMedComputationNew.h"
#include "compute/tagging/TaggingGrid.h"
#include "compute/tagging/frmNewSlashing.h"
#include "compute/tagging/frmSlashing.h"
#include "compute/tagging/frmSlashingInfo.h"
#include "compute/tagging/frmSlashingNew.h"
#include "platform/runtime/Convert.h"
#include "support/ServerProgram.h"

namespace computetest::anotherclerkstagging {
namespace {

using compute::frmMedComputationACR;
using compute::tagging::frmNewSlashing;
using compute::tagging::frmSlashing;
using compute::tagging::frmSlashingInfo;
using compute::tagging::frmSlashingNew;

// VILLAROMAN's 24000160 (drugs at the pharmacy, laboratory and X-ray, room and board), computed, tagged and
// distributed by SUPER: the laboratory line not compensable, the insurer's amounts spread over the items.
constexpr const char* kClaim = "24000160";
constexpr const char* kSavedAndDistributedBySuper =
    "INSERT INTO tbMedActual (IDNum, UserID) VALUES ('24000160', 'SUPER');"
    "INSERT INTO Medic_DumpCompensable (IDNum, UserID, Code, RevenueID, RefNum, LocationID, Position, Amount, "
    "Quantity, isCompensable, QtyAllowed, AmountAllowed) VALUES "
    "('24000160', 'SUPER', 'MED0160', 'PH', 'PH-1401', '20', '2', 6350.50, 14, 0, 14, 6350.50),"
    "('24000160', 'SUPER', 'LB001', 'LB', 'LB-0601', '30', '3', 1250, 2, 1, 0, 0),"
    "('24000160', 'SUPER', 'XR001', 'XR', 'XR-0350', '40', '3', 650, 1, 0, 1, 650),"
    "('24000160', 'SUPER', '214-A', 'RA', 'RA-0160', '10', '1', 4800, 4, 0, 4, 4800);"
    "INSERT INTO Medic_Compensable (IDNum, Code, RevenueID, LocationID, Position, isCompensable, PHICAmount, "
    "isDistribute) VALUES "
    "('24000160', 'MED0160', 'PH', '20', '2', 0, 5000, 1), ('24000160', 'LB001', 'LB', '30', '3', 1, 0, 1),"
    "('24000160', 'XR001', 'XR', '40', '3', 0, 650, 1), ('24000160', '214-A', 'RA', '10', '1', 0, 4800, 1);";

enum class Opener { Computation, Pharmacy, Direct };

struct TaggingCase {
    const char* name;
    const char* form; // SlashingForm
    Opener opener;
    bool billCut = false; // billing cut the drug, tagged at 6,350.50, to 3,000.00 since
    bool told = false;    // the clerk is told the bill changed since the tagging
};

// 14 of the drug cut to 7: 3,000.00 billed now.
constexpr const char* kDrugCut =
    "UPDATE billing.tbBillDailyBill SET Quantity = 7, Amount = 3000 WHERE IDNum = '24000160' AND ItemID = 'MED0160'";

class TaggingOfAnotherClerk : public MainWindowRoad, public ::testing::WithParamInterface<TaggingCase> {
protected:
    TaggingOfAnotherClerk() {
        // "Slashing for Pharmacy" is a QTRV hospital's.
        if (GetParam().opener == Opener::Pharmacy) client_ = "QTRV";
    }
    void SetUp() override {
        MainWindowRoad::SetUp();
        if (HasFatalFailure()) return;
        TaggingHospital(GetParam().form);
        Seed(kSavedAndDistributedBySuper);
        if (GetParam().billCut) Seed(kDrugCut);
    }

    // Everything of the claim's tagging and distribution, and its computation row, row by row.
    std::string TaggingRows() { return TaggingRowsOf(*conn, kClaim, {"tbMedActual"}); }

    // The question, answered No, and the word that the items are only shown.
    void ExpectDeclinedAndTold() {
        desk.ExpectMsgBox("Items already been post by " + app::GetUserName("SUPER") + ". Do you want to view?",
                          ui::vbNo, "Notice");
        desk.ExpectMsgBox("The computation of this claim was saved by " + app::GetUserName("SUPER") +
                              ". Only the clerk who saved it can tag its items: they are shown for viewing only.",
                          ui::vbOK, "Notice");
    }

    template <class T> void TryToChangeTheTagging(T& t) {
        EXPECT_EQ(t.sbSlashing.Panels(3).Text(), "Viewing Mode");
        // The drug as billed now, never the amount it was tagged at above it.
        int drug = 0;
        for (int r = 1; r < t.grdCompensable.Rows(); ++r)
            if (rt::Trim(t.grdCompensable.TextMatrix(r, 1)) == "MED0160") drug = r;
        EXPECT_GT(drug, 0) << "the drug is listed";
        if (drug > 0) {
            EXPECT_EQ(compute::tagging::ReadLine(t.grdCompensable, drug).amount,
                      rt::Money::FromDouble(GetParam().billCut ? 3000 : 6350.50));
        }
        computetest::TryToChangeTheTagging(t, desk);
    }

    // The form's tagging window, when it is shown, tried as above.
    void ExpectTaggingWindow(const std::string& form) {
        if (form == "2" || GetParam().opener == Opener::Pharmacy)
            desk.OnModal<frmSlashingNew>("frmSlashingNew", [this](frmSlashingNew& t) { TryToChangeTheTagging(t); });
        else if (form == "3")
            desk.OnModal<frmNewSlashing>("frmNewSlashing", [this](frmNewSlashing& t) { TryToChangeTheTagging(t); });
        else
            desk.OnModal<frmSlashing>("frmSlashing", [this](frmSlashing& t) { TryToChangeTheTagging(t); });
    }

    // The tagging window of the form shown with no opener, on the claim.
    void ShowDirectly(const std::string& form) {
        auto show = [this](auto& t) {
            t.IdNum = kClaim;
            t.CaseType = "O";
            t.MedType = "1";
            t.PatientType = "INPATIENT";
            t.NewCircularPatient = true;
            t.Caller = nullptr;
            if constexpr (std::is_same_v<std::decay_t<decltype(t)>, frmSlashingNew>) {
                t.Department = "BILLING";
                t.Refreshed = false;
            }
            ui::desktop().ShowModal(t);
        };
        if (form == "2") show(ui::Forms::Get<frmSlashingNew>());
        else if (form == "3") show(ui::Forms::Get<frmNewSlashing>());
        else show(ui::Forms::Get<frmSlashing>());
    }
};

TEST_P(TaggingOfAnotherClerk, DecliningToViewStillOnlyShowsTheItemsAndChangesNothing) {
    const TaggingCase& c = GetParam();
    const std::string before = TaggingRows();
    Find(kDischarge, "VILLAROMAN");
    ASSERT_TRUE(Listed(kDischarge, 3, kClaim));
    if (c.told) desk.ExpectMsgBox(compute::common::BillChangedSinceTaggingMessage("2"), ui::vbOK, "Notice");
    ExpectDeclinedAndTold();
    ExpectTaggingWindow(c.form);
    switch (c.opener) {
    case Opener::Computation:
        Compute<frmMedComputationACR>("frmMedComputationACR", [](frmMedComputationACR& w) {
            ASSERT_TRUE(w.cmdSlashing.UserClick());
            w.UnloadWithoutAsking();
        });
        break;
    case Opener::Pharmacy:
        desk.OnModal<frmSlashingInfo>("frmSlashingInfo", [](frmSlashingInfo& info) {
            ASSERT_TRUE(info.cmdSlashing.UserClick());
            ASSERT_TRUE(info.cmdExit.UserClick());
        });
        ASSERT_TRUE(Main().mnuSlashing.Visible());
        ASSERT_TRUE(Main().mnuSlashing.UserClick());
        break;
    case Opener::Direct: ShowDirectly(c.form); break;
    }
    EXPECT_TRUE(desk.Done()) << desk.Pending();
    EXPECT_EQ(TaggingRows(), before) << "another clerk's tagging or distribution changed";
}

INSTANTIATE_TEST_SUITE_P(
    OpenersAndForms, TaggingOfAnotherClerk,
    ::testing::Values(TaggingCase{"DefaultFromTheComputation", "1", Opener::Computation},
                      TaggingCase{"DefaultDirectly", "1", Opener::Direct},
                      TaggingCase{"DefaultHospitalsPharmacy", "1", Opener::Pharmacy},
                      TaggingCase{"ItemsFromTheComputation", "2", Opener::Computation},
                      TaggingCase{"ItemsDirectly", "2", Opener::Direct},
                      TaggingCase{"ItemsFromThePharmacy", "2", Opener::Pharmacy},
                      TaggingCase{"LateChargesFromTheComputation", "3", Opener::Computation},
                      TaggingCase{"LateChargesDirectly", "3", Opener::Direct},
                      TaggingCase{"LateChargesHospitalsPharmacy", "3", Opener::Pharmacy},
                      // Billing cut the drug since SUPER tagged it.
                      TaggingCase{"BillCutDefaultFromTheComputation", "1", Opener::Computation, true, false},
                      TaggingCase{"BillCutDefaultDirectly", "1", Opener::Direct, true, false},
                      TaggingCase{"BillCutDefaultHospitalsPharmacy", "1", Opener::Pharmacy, true, true},
                      TaggingCase{"BillCutItemsFromTheComputation", "2", Opener::Computation, true, true},
                      TaggingCase{"BillCutItemsDirectly", "2", Opener::Direct, true, true},
                      TaggingCase{"BillCutItemsFromThePharmacy", "2", Opener::Pharmacy, true, true},
                      TaggingCase{"BillCutLateChargesFromTheComputation", "3", Opener::Computation, true, false},
                      TaggingCase{"BillCutLateChargesDirectly", "3", Opener::Direct, true, false},
                      TaggingCase{"BillCutLateChargesHospitalsPharmacy", "3", Opener::Pharmacy, true, true}),
    [](const auto& info) { return std::string(info.param.name); });

// The pharmacy's "&Refresh Slashed Item" on another clerk's computation: the pharmacy's tags that clerk's
// computation stands on are not cleared; the clerk is told and nothing is opened or written.
class PharmacyRefreshOfAnotherClerk : public MainWindowRoad {
protected:
    PharmacyRefreshOfAnotherClerk() { client_ = "QTRV"; }
};

TEST_F(PharmacyRefreshOfAnotherClerk, IsRefusedWithAWordAndClearsNothing) {
    TaggingHospital("2");
    Seed(kSavedAndDistributedBySuper);
    auto rows = [this] {
        return Scalar("select count(*) from Medicare..Medic_DumpCompensable where IDNum = '24000160' and "
                      "LocationID = '20'") +
               "/" + Scalar("select count(*) from Medicare..Medic_Compensable where IDNum = '24000160'");
    };
    const std::string before = rows();
    const std::string caseBefore = Scalar("select count(*) from Medicare..tbMedPatientCase where IDNum = '24000160'");
    Find(kDischarge, "VILLAROMAN");
    ASSERT_TRUE(Listed(kDischarge, 3, kClaim));
    desk.OnModal<frmSlashingInfo>("frmSlashingInfo", [this](frmSlashingInfo& info) {
        ASSERT_TRUE(info.chkRecompute.UserClick());
        desk.ExpectMsgBox("The computation of this claim was saved by " + app::GetUserName("SUPER") +
                              ". Only the clerk who saved it can refresh its tagging: the pharmacy's tagged items "
                              "were kept.",
                          ui::vbOK, "Notice");
        ASSERT_TRUE(info.cmdSlashing.UserClick());
        EXPECT_TRUE(desk.Done()) << desk.Pending();
        ASSERT_TRUE(info.cmdExit.UserClick());
    });
    ASSERT_TRUE(Main().mnuSlashing.UserClick());
    EXPECT_TRUE(desk.Done()) << desk.Pending();
    EXPECT_EQ(rows(), before);
    EXPECT_EQ(Scalar("select count(*) from Medicare..tbMedPatientCase where IDNum = '24000160'"), caseBefore);
}

} // namespace
} // namespace computetest::anotherclerkstagging

namespace computetest::secondclerkstagging {
namespace {

using compute::frmMedComputationACR;
using compute::frmMedComputationNew;
using compute::common::GridAmount;
using compute::common::kActual;
using compute::common::kMedicare;
using compute::tagging::frmSlashingNew;

// Two clerks one after the other on a claim nobody computed, at a hospital that tags in the item tagging
// window: each opens the computation from the Discharge list, "Slashing", Activate (nothing tagged), Close.
// The item tagging window leaves each drug line with the clerk who first activated it; the second clerk's
// computation still takes every line as the tagging left it: what is compensable, drugs included, is what
// the first clerk's computation showed, and the second clerk's save stores the shares shown. Then a drug
// tagged not compensable counts for neither clerk.
enum class Window { NewRules, AllCaseRate };
struct SecondClerkCase {
    const char* name;
    Window window;
    const char* claim;
    const char* hospNum; // searched on the Discharge list
};

const SecondClerkCase kSecondClerkCases[] = {
    {"NewRules", Window::NewRules, "13000501", "ALCANTARA"},
    {"AllCaseRate", Window::AllCaseRate, "24000164", "000163"},
};
const auto kSecondClerkCaseName =
    testsupport::RowOnBackendName<SecondClerkCase>([](const SecondClerkCase& r) { return std::string(r.name); });

class SecondClerksTagging : public testsupport::CasesOnBothBackends<MainWindowRoad, SecondClerkCase> {
protected:
    void SetUp() override {
        CasesOnBothBackends::SetUp();
        if (IsSkipped() || HasFatalFailure()) return;
        app::Shared().isAllowSlashing = true;
        app::Shared().SlashingForm = "2";
        // Whatever is asked on the way (a doctor's accreditation, a save's question) is answered Yes and kept.
        desk.answer = [this](const std::string& text) -> std::optional<int> {
            asked.push_back(text);
            return ui::vbYes;
        };
    }
    void SignIn(const std::string& user, const std::string& password) {
        app::Shared().CurrentUser = testsupport::SignedInUser(conn, user, password);
        shell::UserSettings().Load_UserSetting();
    }
    // The claim's computation window from the Discharge list; `work` runs in it.
    template <class W> void Open(const std::string& window, std::function<void(W&)> work) {
        ChooseDischarged(Case().hospNum, Case().claim);
        if (HasFatalFailure()) return;
        Compute<W>(window, std::move(work));
    }
    // "Slashing" in the window: Activate, then (when `tag` names an item) a double-click on its line, Close.
    template <class W> void Tag(W& w, const std::string& tag = "") {
        desk.OnModal<frmSlashingNew>("frmSlashingNew", [&](frmSlashingNew& t) {
            ASSERT_TRUE(t.cmdActivate.UserClick());
            if (!tag.empty()) {
                int line = 0;
                for (int r = 1; r < t.grdCompensable.Rows(); ++r)
                    if (rt::Trim(t.grdCompensable.TextMatrix(r, 1)) == tag) line = r;
                ASSERT_GT(line, 0) << tag << " is not listed";
                ASSERT_TRUE(t.grdCompensable.UserDblClickCell(line, 2));
            }
            ASSERT_TRUE(t.cmdExit.UserClick());
        });
        ASSERT_TRUE(w.cmdSlashing.Enabled());
        ASSERT_TRUE(w.cmdSlashing.UserClick());
        ASSERT_TRUE(desk.Done()) << desk.Pending();
    }
    // The "Actual" and insurer columns of rows 1 to 4.
    template <class W> static std::vector<double> Column(W& w, int col) {
        std::vector<double> v;
        for (int r = 1; r <= 4; ++r)
            v.push_back(GridAmount(w.geCompute, r, col));
        return v;
    }
    // One clerk's road: the window opened, tagged (`tag`), its "Actual" and insurer columns read; saved when
    // `save`, else closed unsaved.
    struct Seen {
        std::vector<double> actual, insurer;
        std::vector<double> saved; // the insurer's shares shown when Save was clicked
    };
    template <class W> Seen Walk(const std::string& window, const std::string& tag, bool save) {
        Seen seen;
        Open<W>(window, [&](W& w) {
            Tag(w, tag);
            if (HasFatalFailure()) return;
            seen.actual = Column(w, kActual);
            seen.insurer = Column(w, kMedicare);
            const std::vector<std::string> broken = compute::common::GridViolations(w);
            EXPECT_TRUE(broken.empty()) << (broken.empty() ? "" : broken.front());
            if (save) {
                // The all-case-rate window computes the claim by its case rate.
                if constexpr (std::is_same_v<W, frmMedComputationACR>) Search(w, 0, "A91", "INPATIENT");
                seen.saved = Column(w, kMedicare);
                ASSERT_TRUE(w.cmdSave.Enabled()) << "the computed claim is there to save";
                ASSERT_TRUE(w.cmdSave.UserClick());
                EXPECT_FALSE(w.IsLoaded()) << "a completed save closes the window";
            }
            if (w.IsLoaded()) w.UnloadWithoutAsking();
        });
        return seen;
    }
    template <class W> void Road(const std::string& window) {
        const Seen first = Walk<W>(window, "", false);
        if (HasFatalFailure()) return;
        ASSERT_EQ(first.actual.size(), 4u);
        ASSERT_GT(first.actual[1], 0) << "the first clerk's drugs are compensable";

        SignIn("SUPER", "super");
        const Seen second = Walk<W>(window, "", true);
        if (HasFatalFailure()) return;
        EXPECT_EQ(second.actual, first.actual) << "the second clerk's computation takes the same tagging";
        EXPECT_EQ(second.insurer, first.insurer);
        auto row = conn->Open("Select MedDrug, UserID from Medicare..tbMedActual where IDNum = '" +
                              std::string(Case().claim) + "'");
        ASSERT_FALSE(row.IsEOF()) << "the second clerk's save stored the computation";
        EXPECT_EQ(rt::Trim(row.Fields("UserID").Text()), "SUPER");
        EXPECT_NEAR(row.Fields("MedDrug").ToDouble(), second.saved[1], 0.005) << "what is saved is what was shown";
        EXPECT_GT(row.Fields("MedDrug").ToDouble(), 0) << "the drugs nobody tagged are paid";
    }

    std::vector<std::string> asked; // what the windows asked or told on the way
};

TEST_P(SecondClerksTagging, TheSecondClerksComputationTakesTheLinesNobodyTagged) {
    if (Case().window == Window::NewRules)
        Road<frmMedComputationNew>("frmMedComputationNew");
    else
        Road<frmMedComputationACR>("frmMedComputationACR");
    EXPECT_TRUE(desk.Done()) << desk.Pending();
}

// A bill of drugs alone: the item tagging window leaves every line with the first clerk, so the second clerk
// owns no row of the claim's tagging once he activated it; his window still takes the claim as tagged and
// computes the drugs nobody tagged, as the first clerk's did.
TEST_P(SecondClerksTagging, OnABillOfDrugsAloneTheSecondClerksComputationTakesTheDrugs) {
    conn->Execute("DELETE FROM billing..tbBillDailyBill WHERE IDNum = '" + std::string(Case().claim) +
                  "' AND RevenueID <> 'PH'");
    if (Case().window == Window::NewRules)
        Road<frmMedComputationNew>("frmMedComputationNew");
    else
        Road<frmMedComputationACR>("frmMedComputationACR");
    auto mine = conn->Open("Select count(*) from Medicare..Medic_DumpCompensable where IDNum = '" +
                           std::string(Case().claim) + "' and UserID = 'SUPER'");
    EXPECT_EQ(mine.Fields(0).ToDouble(), 0) << "every line of the bill stays with the first clerk";
    EXPECT_TRUE(desk.Done()) << desk.Pending();
}

// A laboratory line tagged not compensable by the second clerk is the line's: neither clerk's computation
// counts it any more, and the second clerk's computation still counts the drugs nobody tagged.
TEST_P(SecondClerksTagging, ALineTaggedByTheSecondClerkIsTheLineForBoth) {
    auto taggedOf = [this](const char* category, const std::string& user) {
        auto rs = conn->Open(std::string("Medicare..Medic_GetTempActualMedAmounts '") + category + "','" +
                             Case().claim + "','" + user + "'");
        return rs.IsEOF() || rs.Fields(0).IsNull() ? 0.0 : rs.Fields(0).ToDouble();
    };
    std::string exam;
    {
        auto rs = conn->Open("select ItemID from billing..tbBillDailyBill where IDNum = '" + std::string(Case().claim) +
                             "' and RevenueID in ('LB', 'XR') order by ItemID");
        ASSERT_FALSE(rs.IsEOF()) << "the claim bills an examination";
        exam = rt::Trim(rs.Fields(0).Text());
    }
    if (Case().window == Window::NewRules)
        Walk<frmMedComputationNew>("frmMedComputationNew", "", false);
    else
        Walk<frmMedComputationACR>("frmMedComputationACR", "", false);
    if (HasFatalFailure()) return;
    const double drugs = taggedOf("2", "CLERK"), others = taggedOf("3", "CLERK");
    ASSERT_GT(drugs, 0);
    ASSERT_GT(others, 0);
    SignIn("SUPER", "super");
    Seen second;
    if (Case().window == Window::NewRules)
        second = Walk<frmMedComputationNew>("frmMedComputationNew", exam, false);
    else
        second = Walk<frmMedComputationACR>("frmMedComputationACR", exam, false);
    if (HasFatalFailure()) return;
    EXPECT_LT(taggedOf("3", "SUPER"), others) << "the tagged examination no longer counts for the second clerk";
    EXPECT_EQ(taggedOf("3", "SUPER"), taggedOf("3", "CLERK")) << "a tag is the line's, whoever owns its row";
    EXPECT_EQ(taggedOf("2", "SUPER"), drugs) << "the drugs nobody tagged count for the second clerk";
    ASSERT_EQ(second.actual.size(), 4u);
    EXPECT_NEAR(second.actual[1], drugs, 0.005) << "the window shows what the tagging left";
    EXPECT_NEAR(second.actual[2], taggedOf("3", "SUPER"), 0.005);
}

// The pharmacy tags first ("Slashing for Pharmacy" of a QTRV hospital, SUPER at the pharmacy): the claim's
// drug line left compensable there, or tagged not compensable. The item tagging window leaves the
// pharmacy's drug lines with the pharmacy when CLERK activates the claim from the computation; CLERK's
// computation takes them as the pharmacy tagged them: the drug when it was left compensable, nothing of it
// when it was tagged.
class PharmacyThenClerk : public SecondClerksTagging {
protected:
    PharmacyThenClerk() { client_ = "QTRV"; }
    void Road(bool tagTheDrug);
};

TEST_P(PharmacyThenClerk, TheClerksComputationTakesTheDrugsThePharmacyLeftCompensable) { Road(false); }
TEST_P(PharmacyThenClerk, TheClerksComputationLeavesOutTheDrugThePharmacyTagged) { Road(true); }

void PharmacyThenClerk::Road(bool tagTheDrug) {
    std::string drug;
    double drugLine = 0;
    {
        auto rs = conn->Open("select ItemID, sum(Amount) Amount from billing..tbBillDailyBill where IDNum = '" +
                             std::string(Case().claim) + "' and LocationID = '20' group by ItemID order by ItemID");
        ASSERT_FALSE(rs.IsEOF()) << "the claim bills a drug at the pharmacy";
        drug = rt::Trim(rs.Fields("ItemID").Text());
        drugLine = rs.Fields("Amount").ToDouble();
    }
    SignIn("SUPER", "super");
    ChooseDischarged(Case().hospNum, Case().claim);
    if (HasFatalFailure()) return;
    bool tagged = false;
    desk.OnModal<compute::tagging::frmSlashingInfo>("frmSlashingInfo", [&](compute::tagging::frmSlashingInfo& info) {
        desk.OnModal<frmSlashingNew>("frmSlashingNew", [&](frmSlashingNew& t) {
            EXPECT_EQ(t.Department, "PHARMA");
            ASSERT_TRUE(t.cmdActivate.UserClick());
            for (int r = 1; tagTheDrug && r < t.grdCompensable.Rows(); ++r)
                if (rt::Trim(t.grdCompensable.TextMatrix(r, 1)) == drug && t.grdCompensable.RowHeight(r) != 0) {
                    ASSERT_TRUE(t.grdCompensable.UserDblClickCell(r, 2));
                    tagged = true;
                    break;
                }
            ASSERT_TRUE(t.cmdExit.UserClick());
        });
        ASSERT_TRUE(info.cmdSlashing.UserClick());
        ASSERT_TRUE(info.cmdExit.UserClick());
    });
    ASSERT_TRUE(Main().mnuSlashing.Visible());
    ASSERT_TRUE(Main().mnuSlashing.UserClick());
    ASSERT_TRUE(desk.Done()) << desk.Pending();
    ASSERT_EQ(tagged, tagTheDrug) << drug << " was not tagged at the pharmacy";

    SignIn("CLERK", "clerk");
    Seen clerk;
    double billedDrugs = 0;
    auto open = [&](auto& w) {
        Tag(w);
        if (HasFatalFailure()) return;
        clerk.actual = Column(w, kActual);
        billedDrugs = GridAmount(w.geCompute, 2, compute::common::kActualHB);
        const std::vector<std::string> broken = compute::common::GridViolations(w);
        EXPECT_TRUE(broken.empty()) << (broken.empty() ? "" : broken.front());
        w.UnloadWithoutAsking();
    };
    if (Case().window == Window::NewRules)
        Open<frmMedComputationNew>("frmMedComputationNew", [&](frmMedComputationNew& w) { open(w); });
    else
        Open<frmMedComputationACR>("frmMedComputationACR", [&](frmMedComputationACR& w) { open(w); });
    if (HasFatalFailure()) return;
    ASSERT_EQ(clerk.actual.size(), 4u);
    ASSERT_GT(billedDrugs, 0);
    EXPECT_NEAR(clerk.actual[1], billedDrugs - (tagTheDrug ? drugLine : 0), 0.005)
        << "every drug the pharmacy left compensable, and not the one it tagged";
}

INSTANTIATE_TEST_SUITE_P(
    Windows, PharmacyThenClerk,
    ::testing::Combine(dbtest::Backends(), ::testing::ValuesIn(kSecondClerkCases)), kSecondClerkCaseName);

// The all-case-rate window's spread of the tagged total over drugs, others and the O.R. (after a manual
// allocation) reads the claim's tagged lines by the rule the tagging's hand-back reads them: the second clerk,
// whose activation left the drug lines with the first clerk, spreads the total his "Actual" column shows, as
// the first clerk does; neither spreads a total the window does not show.
class SecondClerksSpread : public SecondClerksTagging {
protected:
    // The clerk's road in the all-case-rate window: tagged, then the spread; what the "Actual" column showed
    // of drugs, others and the O.R. before it, and what the spread wrote.
    struct Spread {
        rt::Money shown;  // the tagging's hand-back, rows 2 to 4
        rt::Money spread; // SpreadRunningTotal
        std::vector<double> insurer;
    };
    Spread Walk() {
        Spread seen;
        Open<frmMedComputationACR>("frmMedComputationACR", [&](frmMedComputationACR& w) {
            Tag(w);
            if (HasFatalFailure()) return;
            for (int r = 2; r <= 4; ++r)
                seen.shown += rt::Money::FromDouble(GridAmount(w.geCompute, r, kActual));
            w.GetCompensableTotalLessRA();
            seen.spread = w.SpreadRunningTotal;
            seen.insurer = Column(w, kMedicare);
            const std::vector<std::string> broken = compute::common::GridViolations(w);
            EXPECT_TRUE(broken.empty()) << (broken.empty() ? "" : broken.front());
            w.UnloadWithoutAsking();
        });
        return seen;
    }
};

TEST_P(SecondClerksSpread, TheSecondClerkSpreadsTheTaggedTotalHisWindowShows) {
    const Spread first = Walk();
    if (HasFatalFailure()) return;
    ASSERT_GT(first.shown, rt::Money()) << "the first clerk's tagging leaves charges compensable";
    EXPECT_EQ(first.spread, first.shown);
    SignIn("SUPER", "super");
    const Spread second = Walk();
    if (HasFatalFailure()) return;
    EXPECT_EQ(Scalar("select count(*) from Medicare..Medic_DumpCompensable where IDNum = '" + std::string(Case().claim) +
                     "' and UserID = 'SUPER' and RevenueID = 'PH'"),
              "0")
        << "the drug lines stay with the first clerk";
    EXPECT_EQ(second.shown, first.shown) << "the second clerk's window shows the same tagging";
    EXPECT_EQ(second.spread, second.shown) << "and spreads what it shows";
    EXPECT_EQ(second.insurer, first.insurer);
    EXPECT_TRUE(desk.Done()) << desk.Pending();
}

INSTANTIATE_TEST_SUITE_P(Windows, SecondClerksSpread,
                         ::testing::Combine(dbtest::Backends(), ::testing::Values(kSecondClerkCases[1])),
                         kSecondClerkCaseName);

INSTANTIATE_TEST_SUITE_P(
    Windows, SecondClerksTagging,
    ::testing::Combine(dbtest::Backends(), ::testing::ValuesIn(kSecondClerkCases)), kSecondClerkCaseName);

} // namespace
} // namespace computetest::secondclerkstagging
