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

#include <string>
#include <type_traits>

#include "app/Queries.h"
#include "app/Shared.h"
#include "compute/AnotherClerksTagging.h"
#include "compute/MainWindowRoad.h"
#include "compute/acr/frmMedComputationACR.h"
#include "compute/common/Opening.h"
#include "compute/tagging/TaggingGrid.h"
#include "compute/tagging/frmNewSlashing.h"
#include "compute/tagging/frmSlashing.h"
#include "compute/tagging/frmSlashingInfo.h"
#include "compute/tagging/frmSlashingNew.h"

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
