// Billing changes a claim's bill after its charges were tagged (a line cut, raised or taken away, a late
// line): the clerk who opens the computation without ticking the refresh box, or the pharmacy that opens its
// tagging, is told, under each tagging form whose tagging outlives the opening (the item tagging window's
// always, the default and late-charge windows' once the claim is computed), each in the words of the form's
// own way to take the new bill; nothing is told without tagging. The tagging window lists no line above its
// bill, and no computation window's "Actual" shows a tagged amount above it. An unchanged bill says nothing.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/Shared.h"
#include "compute/MainWindowRoad.h"
#include "compute/acr/frmMedComputationACR.h"
#include "compute/acr/frmMedComputationOPACR.h"
#include "compute/common/ComputeGrid.h"
#include "compute/newrules/frmMedComputationNew.h"
#include "compute/newrules/frmMedComputationOPNew.h"
#include "compute/older/frmMedComputation.h"
#include "compute/older/frmMedComputationOP.h"
#include "compute/common/Opening.h"
#include "compute/tagging/frmSlashingInfo.h"
#include "compute/tagging/frmSlashingNew.h"
#include "compute/tagging/TaggingGrid.h"
#include "claims/ChargeCategory.h"
#include "platform/runtime/Convert.h"
#include "platform/runtime/Format.h"
#include "platform/runtime/Text.h"

namespace computetest::billchangedsincetagging {
namespace {

using compute::frmMedComputationACR;
using compute::tagging::frmSlashingInfo;
using compute::tagging::frmSlashingNew;

// VILLAROMAN's 24000160, its charges tagged by CLERK on 7 April 2024 as billed then: drugs 6,350.50 (14 at
// the pharmacy), laboratory 1,250.00 and X-ray 650.00, room and board 4,800.00; nothing tagged not
// compensable.
constexpr const char* kTaggedAsBilled =
    "INSERT INTO Medic_DumpCompensable (IDNum, UserID, Code, RevenueID, RefNum, LocationID, Position, Amount, "
    "Quantity, isCompensable, QtyAllowed, AmountAllowed, SlashedDate) VALUES "
    "('24000160', 'CLERK', 'MED0160', 'PH', 'PH-1401', '20', '2', 6350.50, 14, 0, 14, 6350.50, '2024-04-07 08:00:00'),"
    "('24000160', 'CLERK', 'LB001', 'LB', 'LB-0601', '30', '3', 1250, 2, 0, 2, 1250, '2024-04-07 08:00:00'),"
    "('24000160', 'CLERK', 'XR001', 'XR', 'XR-0350', '40', '3', 650, 1, 0, 1, 650, '2024-04-07 08:00:00'),"
    "('24000160', 'CLERK', '214-A', 'RA', 'RA-0160', '10', '1', 4800, 4, 0, 4, 4800, '2024-04-07 08:00:00');";

// The claim computed by CLERK: the default and late-charge forms keep the clerk's tagging from one opening
// to the next only then.
constexpr const char* kComputedByClerk = "INSERT INTO tbMedActual (IDNum, UserID) VALUES ('24000160', 'CLERK')";

struct BillChange {
    const char* name;
    const char* form;    // SlashingForm; "" a hospital that does not tag
    bool computed;       // the claim computed by CLERK
    const char* billing; // what billing did, over the demo database ("" nothing)
    bool told;
};

// 14 of the drug cut to 7: 3,000.00 billed now.
constexpr const char* kDrugCut =
    "UPDATE billing.tbBillDailyBill SET Quantity = 7, Amount = 3000 WHERE IDNum = '24000160' AND ItemID = 'MED0160'";
// The laboratory raised to 2,250.00: the tagging still holds 1,250.00.
constexpr const char* kLaboratoryRaised =
    "UPDATE billing.tbBillDailyBill SET Quantity = 3, Amount = 2250 WHERE IDNum = '24000160' AND ItemID = 'LB001'";
// The X-ray taken off the bill.
constexpr const char* kXrayTakenAway = "DELETE FROM billing.tbBillDailyBill WHERE IDNum = '24000160' AND ItemID = 'XR001'";
// A laboratory exam posted on 8 April, after the tagging: not tagged yet.
constexpr const char* kLateLaboratory =
    "INSERT INTO billing.tbBillDailyBill (IDNum, RevenueID, ItemID, Amount, Quantity, RefNum, TransDate, LocationID, "
    "UserID) VALUES ('24000160', 'LB', 'LB001', 900, 1, 'LB-0777', '2024-04-08 09:00:00.000', '30', 'CLERK')";

// The main window's road at a hospital that tags in the window of `form`, or ("") does not tag.
class UnderTaggingForm : public MainWindowRoad {
protected:
    void TaggingOrNone(const char* form) {
        TaggingHospital(*form ? form : "1");
        if (!*form) app::Shared().isAllowSlashing = false;
    }
};

class BillChangedSinceTagging : public UnderTaggingForm, public ::testing::WithParamInterface<BillChange> {
protected:
    void SetUp() override {
        MainWindowRoad::SetUp();
        if (HasFatalFailure()) return;
        const BillChange& c = GetParam();
        TaggingOrNone(c.form);
        Seed(kTaggedAsBilled);
        if (c.computed) Seed(kComputedByClerk);
        Seed(c.billing);
    }
};

TEST_P(BillChangedSinceTagging, TheComputationTellsAtOpening) {
    const BillChange& c = GetParam();
    Find(kDischarge, "VILLAROMAN");
    ASSERT_TRUE(Listed(kDischarge, 3, "24000160"));
    if (c.told) desk.ExpectMsgBox(compute::common::BillChangedSinceTaggingMessage(), ui::vbOK, "Notice");
    Compute<frmMedComputationACR>("frmMedComputationACR", [&](frmMedComputationACR& w) {
        EXPECT_TRUE(desk.Done()) << desk.Pending();
        // Whatever the opening shows of the tagging, no category's "Actual" is above its bill.
        for (int r = 1; r <= 4; ++r)
            EXPECT_LE(compute::common::GridMoney(w.geCompute, r, compute::common::kActual), w.Model.BillBeforeDiscount(r))
                << w.geCompute.TextMatrix(r, 0);
        ExpectComputationSound(w, "the opening");
        w.UnloadWithoutAsking();
    });
    EXPECT_TRUE(desk.Done()) << desk.Pending();
}

INSTANTIATE_TEST_SUITE_P(
    Billing, BillChangedSinceTagging,
    ::testing::Values(
        // The item tagging window keeps its tags from one opening to the next, computed or not.
        BillChange{"Unchanged", "2", false, "", false}, BillChange{"LineCut", "2", false, kDrugCut, true},
        BillChange{"LineRaised", "2", false, kLaboratoryRaised, true},
        BillChange{"LineTakenAway", "2", false, kXrayTakenAway, true},
        BillChange{"LateLine", "2", false, kLateLaboratory, true},
        // The default window: the clerk's tagging of a computed claim stays; that of a claim not computed
        // yet is dropped at the opening, and the next tagging starts from the bill as it stands.
        BillChange{"DefaultFormUnchanged", "1", true, "", false},
        BillChange{"DefaultFormLineCut", "1", true, kDrugCut, true},
        BillChange{"DefaultFormLineRaised", "1", true, kLaboratoryRaised, true},
        BillChange{"DefaultFormLateLine", "1", true, kLateLaboratory, true},
        BillChange{"DefaultFormNotComputedStartsAfresh", "1", false, kDrugCut, false},
        // The late-charge window: as the default one.
        BillChange{"LateChargeFormLineCut", "3", true, kDrugCut, true},
        BillChange{"LateChargeFormLineTakenAway", "3", true, kXrayTakenAway, true},
        BillChange{"LateChargeFormLateLine", "3", true, kLateLaboratory, true},
        BillChange{"LateChargeFormNotComputedStartsAfresh", "3", false, kDrugCut, false},
        // No tagging: nothing tagged to differ from.
        BillChange{"NoTagging", "", true, kDrugCut, false}),
    [](const auto& info) { return std::string(info.param.name); });

// Each form's word names its own way to take the new bill.
TEST(BillChangedSinceTaggingMessage, NamesTheFormsWayToTakeTheNewBill) {
    using compute::common::BillChangedSinceTaggingMessage;
    EXPECT_NE(BillChangedSinceTaggingMessage("2").find("(the tags stay)"), std::string::npos);
    EXPECT_NE(BillChangedSinceTaggingMessage("1").find("to tag the charges again from the new bill"), std::string::npos);
    EXPECT_NE(BillChangedSinceTaggingMessage("3").find("\"Recompute\""), std::string::npos);
    EXPECT_NE(BillChangedSinceTaggingMessage("1"), BillChangedSinceTaggingMessage("2"));
}

// Every computation window that tags, in- and out-patient, on a claim its clerk computed, every line of
// the bill tagged as billed on 1 January 2025, then the drugs cut to half: the clerk is told at the opening
// in the words of the hospital's form, and after the opening and after a case type chosen no category's
// "Actual" is above its bill, and the grid keeps its money rules.
enum class Win { OlderIn, NewIn, AcrIn, OlderOut, NewOut, AcrOut };

struct WindowCase {
    const char* name;
    Win win;
    const char* form; // "" a hospital that does not tag
};

struct WindowClaim {
    const char* idNum;
    const char* search; // the in-patient's last name
    const char* bill;   // the claim's bill table
};

WindowClaim ClaimOf(Win w) {
    switch (w) {
    case Win::OlderIn: return {"08000305", "GUEVARRA", "tbBillDailyBill"};
    case Win::NewIn: return {"13000505", "ESGUERRA", "tbBillDailyBill"};
    case Win::AcrIn: return {"24000160", "VILLAROMAN", "tbBillDailyBill"};
    case Win::OlderOut: return {"08000352B", "", "tbBillOPDailyOut"};
    case Win::NewOut: return {"12000653B", "", "tbBillOPDailyOut"};
    case Win::AcrOut: return {"24000570B", "", "tbBillOPDailyOut"};
    }
    return {"", "", ""};
}

class BillCutInEveryWindow : public UnderTaggingForm, public ::testing::WithParamInterface<WindowCase> {
protected:
    void SetUp() override {
        MainWindowRoad::SetUp();
        if (HasFatalFailure()) return;
        const WindowCase& c = GetParam();
        TaggingOrNone(c.form);
        const WindowClaim claim = ClaimOf(c.win);
        const std::string id = claim.idNum, bill = std::string("billing.") + claim.bill;
        Seed("DELETE FROM tbMedActual WHERE IDNum = '" + id + "' AND UserID <> 'CLERK'");
        Seed("INSERT INTO tbMedActual (IDNum, UserID) SELECT '" + id + "', 'CLERK' WHERE NOT EXISTS (SELECT 1 FROM "
             "tbMedActual WHERE IDNum = '" + id + "')");
        Seed("DELETE FROM Medic_DumpCompensable WHERE IDNum = '" + id + "'");
        Seed("INSERT INTO Medic_DumpCompensable (IDNum, UserID, Code, RevenueID, RefNum, LocationID, Amount, Quantity, "
             "isCompensable, QtyAllowed, AmountAllowed, SlashedDate) SELECT B.IDNum, 'CLERK', B.ItemID, B.RevenueID, "
             "B.RefNum, B.LocationID, B.Amount, B.Quantity, 0, B.Quantity, B.Amount, '2025-01-01 00:00:00' FROM " +
             bill + " B WHERE B.IDNum = '" + id + "' AND NOT " + claims::FeeLineSql("B"));
        Seed("UPDATE " + bill + " SET Amount = Amount / 2 WHERE IDNum = '" + id + "' AND RevenueID = 'PH'");
        // Whatever else the window asks on the way (the yearly days, a late bill, the exit question) is
        // answered yes and kept.
        desk.answer = [this](const std::string& text) -> std::optional<int> {
            told.push_back(text);
            return ui::vbYes;
        };
    }

    template <class W> void ExpectNothingAboveTheBill(W& w, const char* when) {
        constexpr compute::common::GridRows rows = compute::common::RowsOf(W::kGeneration);
        for (int r = rows.first; r <= rows.last; ++r) {
            const int category = compute::common::CategoryOfRow(W::kGeneration, r);
            EXPECT_LE(compute::common::GridMoney(w.geCompute, r, compute::common::kActual),
                      w.Model.BillBeforeDiscount(category))
                << when << ": " << w.geCompute.TextMatrix(r, 0) << " \"Actual\" above its bill";
        }
        ExpectComputationSound(w, when);
    }

    template <class W> void Play(const char* window) {
        const WindowClaim claim = ClaimOf(GetParam().win);
        auto work = [&](W& w) {
            ExpectNothingAboveTheBill(w, "opened");
            if (w.fraCompute(0).Enabled()) {
                ui::OptionButton& option = w.optIntensive.Value() ? w.optCatastrophic : w.optIntensive;
                EXPECT_TRUE(option.UserClick());
                ExpectNothingAboveTheBill(w, "a case type chosen");
            }
            w.UnloadWithoutAsking();
        };
        if constexpr (W::kGeneration.PatientKind == 1) {
            ChooseDischarged(claim.search, claim.idNum);
            if (HasFatalFailure()) return;
            Compute<W>(window, work);
        } else {
            ComputeListed<W>(kOutPatient, claim.idNum, window, work);
        }
        int said = 0;
        std::string all;
        for (const std::string& t : told) {
            if (t.rfind("Billing changed the bill of this claim", 0) == 0) {
                ++said;
                EXPECT_EQ(t, compute::common::BillChangedSinceTaggingMessage());
            }
            all += "\n  " + t;
        }
        EXPECT_EQ(said, *GetParam().form ? 1 : 0) << all;
    }

    std::vector<std::string> told;
};

TEST_P(BillCutInEveryWindow, TheClerkIsToldAndNoActualIsAboveItsBill) {
    switch (GetParam().win) {
    case Win::OlderIn: Play<compute::frmMedComputation>("frmMedComputation"); break;
    case Win::NewIn: Play<compute::frmMedComputationNew>("frmMedComputationNew"); break;
    case Win::AcrIn: Play<frmMedComputationACR>("frmMedComputationACR"); break;
    case Win::OlderOut: Play<compute::frmMedComputationOP>("frmMedComputationOP"); break;
    case Win::NewOut: Play<compute::frmMedComputationOPNew>("frmMedComputationOPNew"); break;
    case Win::AcrOut: Play<compute::frmMedComputationOPACR>("frmMedComputationOPACR"); break;
    }
}

INSTANTIATE_TEST_SUITE_P(
    WindowsAndForms, BillCutInEveryWindow,
    ::testing::Values(WindowCase{"OlderInDefault", Win::OlderIn, "1"}, WindowCase{"OlderInItems", Win::OlderIn, "2"},
                      WindowCase{"OlderInLateCharges", Win::OlderIn, "3"},
                      WindowCase{"OlderInNoTagging", Win::OlderIn, ""},
                      WindowCase{"NewInDefault", Win::NewIn, "1"}, WindowCase{"NewInItems", Win::NewIn, "2"},
                      WindowCase{"NewInLateCharges", Win::NewIn, "3"}, WindowCase{"NewInNoTagging", Win::NewIn, ""},
                      WindowCase{"AcrInDefault", Win::AcrIn, "1"}, WindowCase{"AcrInItems", Win::AcrIn, "2"},
                      WindowCase{"AcrInLateCharges", Win::AcrIn, "3"}, WindowCase{"AcrInNoTagging", Win::AcrIn, ""},
                      WindowCase{"OlderOutDefault", Win::OlderOut, "1"},
                      WindowCase{"OlderOutItems", Win::OlderOut, "2"},
                      WindowCase{"OlderOutLateCharges", Win::OlderOut, "3"},
                      WindowCase{"OlderOutNoTagging", Win::OlderOut, ""},
                      WindowCase{"NewOutDefault", Win::NewOut, "1"}, WindowCase{"NewOutItems", Win::NewOut, "2"},
                      WindowCase{"NewOutLateCharges", Win::NewOut, "3"},
                      WindowCase{"NewOutNoTagging", Win::NewOut, ""},
                      WindowCase{"AcrOutDefault", Win::AcrOut, "1"}, WindowCase{"AcrOutItems", Win::AcrOut, "2"},
                      WindowCase{"AcrOutLateCharges", Win::AcrOut, "3"},
                      WindowCase{"AcrOutNoTagging", Win::AcrOut, ""}),
    [](const auto& info) { return std::string(info.param.name); });

// The pharmacy's road has no computation window to tell it: its tagging window tells at opening, and lists
// the cut drug at what billing bills for it now.
class PharmacyAfterTheBillChanged : public MainWindowRoad {
protected:
    PharmacyAfterTheBillChanged() { client_ = "QTRV"; }
};

TEST_F(PharmacyAfterTheBillChanged, TheTaggingWindowTellsAndListsNothingAboveTheBill) {
    TaggingHospital("2");
    Seed(kTaggedAsBilled);
    Seed("UPDATE billing.tbBillDailyBill SET Quantity = 7, Amount = 3000 WHERE IDNum = '24000160' AND ItemID = "
         "'MED0160'");
    Find(kDischarge, "VILLAROMAN");
    ASSERT_TRUE(Listed(kDischarge, 3, "24000160"));
    desk.OnModal<frmSlashingInfo>("frmSlashingInfo", [this](frmSlashingInfo& info) {
        desk.ExpectMsgBox(compute::common::BillChangedSinceTaggingMessage(), ui::vbOK, "Notice");
        desk.OnModal<frmSlashingNew>("frmSlashingNew", [this](frmSlashingNew& t) {
            EXPECT_TRUE(desk.Done()) << desk.Pending();
            ui::ListGrid& g = t.grdCompensable;
            int drug = 0;
            for (int r = 1; r < g.Rows(); ++r)
                if (rt::Trim(g.TextMatrix(r, 1)) == "MED0160") drug = r;
            ASSERT_GT(drug, 0);
            EXPECT_EQ(compute::tagging::ReadLine(g, drug).amount, rt::Money::FromDouble(3000));
            // The whole list: the bill's 3,000 + 1,250 + 650 + 4,800.
            EXPECT_EQ(t.lblTotal1.Caption(), "9,700.00");
            EXPECT_EQ(t.lblTOTAL.Caption(), "0.00");
            ASSERT_TRUE(t.cmdExit.UserClick());
        });
        ASSERT_TRUE(info.cmdSlashing.UserClick());
        ASSERT_TRUE(info.cmdExit.UserClick());
    });
    ASSERT_TRUE(Main().mnuSlashing.UserClick());
    EXPECT_TRUE(desk.Done()) << desk.Pending();
}

} // namespace
} // namespace computetest::billchangedsincetagging
