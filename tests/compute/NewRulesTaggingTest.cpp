// The New-rules window's claim handed to tagging from its "Slashing" button, through the real tagging
// window, and "&Recompute", each from the main window's Discharge list: the tagged amounts come back into
// "Actual" and the shares follow within the ceilings; Esc and the close box change nothing; the case type
// the charges were tagged under is the one a later change is compared with; the server's re-tagging is
// asked first and refused on another clerk's computation.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/Queries.h"
#include "compute/MainWindowRoad.h"
#include "compute/common/ComputeGrid.h"
#include "compute/common/TaggingHandOff.h"
#include "compute/newrules/frmMedComputationNew.h"
#include "compute/tagging/frmSlashing.h"
#include "platform/runtime/Text.h"
#include "support/ProcSpy.h"

namespace computetest {
namespace {

using compute::frmMedComputationNew;
using compute::tagging::frmSlashing;

class NewRulesTaggingTest : public MainWindowRoad {
protected:
    void SetUp() override {
        MainWindowRoad::SetUp();
        // A hospital that tags the charges in its first tagging window.
        app::Shared().isAllowSlashing = true;
        app::Shared().SlashingForm = "1";
    }
    // Column `col` of geCompute, rows 1 to 5 (room and board, drugs, others, O.R., TOTAL), as amounts.
    static std::vector<double> Amounts(frmMedComputationNew& w, int col) {
        std::vector<double> v;
        for (int r = 1; r <= 5; ++r)
            v.push_back(compute::common::GridAmount(w.geCompute, r, col));
        return v;
    }
    static std::vector<std::string> Texts(frmMedComputationNew& w, int col) {
        std::vector<std::string> v;
        for (int r = 1; r <= 5; ++r)
            v.push_back(w.geCompute.TextMatrix(r, col));
        return v;
    }
    static void ExpectSound(frmMedComputationNew& w, const char* after) {
        const std::vector<std::string> broken = compute::common::GridViolations(w);
        EXPECT_TRUE(broken.empty()) << after << ": " << (broken.empty() ? "" : broken.front());
    }
    static int LineOf(frmSlashing& t, const std::string& item) {
        for (int r = 1; r < t.grdCompensable.Rows(); ++r)
            if (t.grdCompensable.TextMatrix(r, 1) == item) return r;
        return 0;
    }
    void CloseWindow(frmMedComputationNew& w) {
        desk.ExpectMsgBox("Are you sure to exit this window?", ui::vbYes);
        ASSERT_TRUE(w.cmdCancel.UserClick());
        EXPECT_FALSE(w.IsLoaded());
    }
};

using compute::common::kActual;
using compute::common::kMedicare;
using compute::common::kPatient;

// 13000512 QUISUMBING, "O", not computed: bills 4,000 / 5,000 / 3,000 (laboratory 2,000, X-ray 1,000) / 0.
// At a hospital that tags, the opening of a claim not computed yet drops the clerk's unsaved tagging, so
// nothing is compensable yet: "Actual" and the insurer's shares 0, the patient pays every bill.
// In the tagging window (handed "O", member type 1 and the admission) the clerk activates the list, which
// takes every charge line as compensable, and tags the X-ray not compensable: "Actual" 4,000 / 5,000 /
// 2,000 / 0. Back in the window drugs and others are held within their ceilings of "O" (4,200 and 3,200
// for four days, member type 1): drugs min(4,200, 5,000) = 4,200, patient 800; others min(3,200, 2,000) =
// 2,000, patient 1,000. Room and board, tagged 4,000, is priced by its ceiling as drugs and others are, without
// the case type chosen again: 800 x 4 days = 3,200, patient 800. Insurer 9,400, patient 2,600.
TEST_F(NewRulesTaggingTest, TheTaggedAmountsComeBackIntoActualAndTheShares) {
    Find(kDischarge, "QUISUMBING");
    ASSERT_TRUE(Listed(kDischarge, 3, "13000512"));
    Compute<frmMedComputationNew>("frmMedComputationNew", [&](frmMedComputationNew& w) {
        EXPECT_EQ(Amounts(w, kActual), (std::vector<double>{0, 0, 0, 0, 0}));
        EXPECT_EQ(Amounts(w, kMedicare), (std::vector<double>{0, 0, 0, 0, 0}));
        EXPECT_EQ(Amounts(w, kPatient), (std::vector<double>{4000, 5000, 3000, 0, 12000}));
        ExpectSound(w, "opening");
        ASSERT_TRUE(w.cmdSlashing.Enabled());
        std::string caseType, medType, idNum;
        desk.OnModal<frmSlashing>("frmSlashing", [&](frmSlashing& t) {
            caseType = t.CaseType;
            medType = t.MedType;
            idNum = t.IdNum;
            ASSERT_TRUE(t.cmdActivate.UserClick());
            const int xray = LineOf(t, "XR001");
            ASSERT_GT(xray, 0);
            ASSERT_TRUE(t.grdCompensable.UserDblClickCell(xray, 2));
            ASSERT_TRUE(t.cmdExit.UserClick());
        });
        ASSERT_TRUE(w.cmdSlashing.UserClick());
        EXPECT_TRUE(desk.Done()) << desk.Pending();
        EXPECT_EQ(caseType, "O");
        EXPECT_EQ(rt::Trim(medType), "1");
        EXPECT_EQ(idNum, "13000512");
        EXPECT_EQ(Amounts(w, kActual), (std::vector<double>{4000, 5000, 2000, 0, 11000}));
        EXPECT_EQ(Amounts(w, kMedicare), (std::vector<double>{3200, 4200, 2000, 0, 9400}));
        EXPECT_EQ(Amounts(w, kPatient), (std::vector<double>{800, 800, 1000, 0, 2600}));
        ExpectSound(w, "tagged");
        CloseWindow(w);
    });
    EXPECT_TRUE(desk.Done()) << desk.Pending();
}

// After tagging every category whose tagged amount came back is priced by its ceiling, room and board too
// (the days times the daily rate), without the case type chosen again: the shares are those of the claim's
// case type over what is now compensable, each within its bill, the patient paying the rest. At the opening
// of a claim not computed yet nothing is tagged, so every share is 0 until then.
struct TaggedCeilingCase {
    const char* claim;
    const char* lastName;
    std::vector<double> insurer, patient; // rows 1 to 5
};
// 13000501 "O": bill 4000/5000/3000/0, ceilings 3,200 (800 x 4 days) / 4,200 / 3,200.
// 13000502 "I": bill 6000/16000/8000/0, ceilings 4,400 (1,100 x 4 days) / 14,000 / 10,000.
const TaggedCeilingCase kTaggedCeilingCases[] = {
    {"13000501", "ALCANTARA", {3200, 4200, 3000, 0, 10400}, {800, 800, 0, 0, 1600}},
    {"13000502", "BALTAZAR", {4400, 14000, 8000, 0, 26400}, {1600, 2000, 0, 0, 3600}},
};

TEST_F(NewRulesTaggingTest, EveryTaggedCategoryIsPricedByItsCeiling) {
    for (const TaggedCeilingCase& c : kTaggedCeilingCases) {
        SCOPED_TRACE(c.claim);
        Find(kDischarge, c.lastName);
        ASSERT_TRUE(Listed(kDischarge, 3, c.claim));
        Compute<frmMedComputationNew>("frmMedComputationNew", [&](frmMedComputationNew& w) {
            EXPECT_EQ(Amounts(w, kMedicare), (std::vector<double>{0, 0, 0, 0, 0}));
            ExpectSound(w, "opening");
            desk.OnModal<frmSlashing>("frmSlashing", [&](frmSlashing& t) {
                TagEveryLineBut(t, {});
            });
            ASSERT_TRUE(w.cmdSlashing.UserClick());
            EXPECT_TRUE(desk.Done()) << desk.Pending();
            EXPECT_EQ(Amounts(w, kMedicare), c.insurer);
            EXPECT_EQ(Amounts(w, kPatient), c.patient);
            EXPECT_EQ(w.Model.SourceOf(1), compute::common::ComputationModel::Source::Ceiling);
            ExpectSound(w, "tagged");
            CloseWindow(w);
        });
        EXPECT_TRUE(desk.Done()) << desk.Pending();
    }
}

// A room-and-board share the clerk typed after the first tagging stays through the next one; drugs and
// others are held to their ceilings again (13000501, "O": 4,200 and 3,000 of what is tagged).
TEST_F(NewRulesTaggingTest, ARoomShareTheClerkTypedStaysThroughTagging) {
    Find(kDischarge, "ALCANTARA");
    Compute<frmMedComputationNew>("frmMedComputationNew", [&](frmMedComputationNew& w) {
        auto tagEverything = [&] {
            desk.OnModal<frmSlashing>("frmSlashing", [&](frmSlashing& t) {
                TagEveryLineBut(t, {});
            });
            ASSERT_TRUE(w.cmdSlashing.UserClick());
            EXPECT_TRUE(desk.Done()) << desk.Pending();
        };
        tagEverything();
        ASSERT_EQ(Amounts(w, kMedicare)[0], 3200);
        ExpectSound(w, "tagged");
        ASSERT_TRUE(w.geCompute.UserEditCell(1, kMedicare, "1000"));
        ExpectSound(w, "room and board typed");
        tagEverything();
        EXPECT_EQ(Amounts(w, kMedicare), (std::vector<double>{1000, 4200, 3000, 0, 8200}));
        EXPECT_EQ(Amounts(w, kPatient), (std::vector<double>{3000, 800, 0, 0, 3800}));
        EXPECT_EQ(w.Model.SourceOf(1), compute::common::ComputationModel::Source::SetByClerk);
        ExpectSound(w, "tagged again");
        CloseWindow(w);
    });
    EXPECT_TRUE(desk.Done()) << desk.Pending();
}

// Under a package "Actual" follows the insurer's share of the row whose share the clerk types, as it shows
// the package's split after the choice; tagging again brings back what was tagged into every row, whichever
// row was current. 13000501 (bill 4000/5000/3000/0) under 501 DENGUE (9,000, tagging allowed): 2970/3780/2250/0.
TEST_F(NewRulesTaggingTest, UnderAPackageTaggingShowsWhatWasTaggedInEveryRow) {
    app::Shared().BenefitsImplementationDate = rt::DateTime::FromParts(2011, 9, 1); // the demo hospital's
    Find(kDischarge, "ALCANTARA");
    Compute<frmMedComputationNew>("frmMedComputationNew", [&](frmMedComputationNew& w) {
        auto tagEverything = [&] {
            desk.OnModal<frmSlashing>("frmSlashing", [&](frmSlashing& t) {
                TagEveryLineBut(t, {});
            });
            ASSERT_TRUE(w.cmdSlashing.UserClick());
            EXPECT_TRUE(desk.Done()) << desk.Pending();
        };
        // The package list opens once the charges are tagged.
        tagEverything();
        ExpectSound(w, "tagged");
        int dengue = -1;
        for (std::size_t i = 0; i < w.Packages.size(); ++i)
            if (w.Packages[i].id == "501") dengue = static_cast<int>(i);
        ASSERT_TRUE(w.cmbPackage(0).UserSelect(dengue));
        const std::vector<double> split{2970, 3780, 2250, 0, 9000};
        EXPECT_EQ(Amounts(w, kMedicare), split);
        EXPECT_EQ(Amounts(w, kActual), split) << "the package's split";
        ExpectSound(w, "package chosen");
        // The clerk's cursor on the others' share.
        ASSERT_TRUE(w.geCompute.UserClickCell(3, kMedicare));
        ASSERT_EQ(w.geCompute.Row(), 3);
        tagEverything();
        EXPECT_EQ(Amounts(w, kMedicare), split) << "the package's split stands";
        EXPECT_EQ(Amounts(w, kActual), (std::vector<double>{4000, 5000, 3000, 0, 12000})) << "what was tagged";
        ExpectSound(w, "tagged");

        // The clerk types the drugs' share: that row's "Actual" follows it, the others keep what was tagged.
        ASSERT_TRUE(w.geCompute.UserEditCell(2, kMedicare, "3000"));
        EXPECT_EQ(Amounts(w, kMedicare), (std::vector<double>{2970, 3000, 2250, 0, 8220}));
        EXPECT_EQ(Amounts(w, kActual), (std::vector<double>{4000, 3000, 3000, 0, 10000}));
        ExpectSound(w, "drugs typed");
        CloseWindow(w);
    });
    EXPECT_TRUE(desk.Done()) << desk.Pending();
}

// The claim tagged once (every line compensable: "Actual" 4,000 / 5,000 / 3,000 / 0), then tagging opened
// again: Esc does nothing there (the tagging window has no Cancel button), and leaving it by the close box
// without tagging leaves "Actual", the shares and the totals as they were.
TEST_F(NewRulesTaggingTest, EscAndTheCloseBoxInTheTaggingWindowChangeNothing) {
    Find(kDischarge, "QUISUMBING");
    Compute<frmMedComputationNew>("frmMedComputationNew", [&](frmMedComputationNew& w) {
        desk.OnModal<frmSlashing>("frmSlashing", [&](frmSlashing& t) {
            TagEveryLineBut(t, {});
        });
        ASSERT_TRUE(w.cmdSlashing.UserClick());
        EXPECT_TRUE(desk.Done()) << desk.Pending();
        ASSERT_EQ(Amounts(w, kActual), (std::vector<double>{4000, 5000, 3000, 0, 12000}));
        const std::vector<std::string> actual = Texts(w, kActual), insurer = Texts(w, kMedicare),
                                       patient = Texts(w, kPatient);
        bool openAfterEsc = false;
        desk.OnModal<frmSlashing>("frmSlashing", [&](frmSlashing& t) {
            t.PressKey(ui::vbKeyEscape);
            openAfterEsc = t.IsLoaded();
            ASSERT_TRUE(t.UserClose());
        });
        ASSERT_TRUE(w.cmdSlashing.UserClick());
        EXPECT_TRUE(desk.Done()) << desk.Pending();
        EXPECT_TRUE(openAfterEsc);
        EXPECT_EQ(Texts(w, kActual), actual);
        EXPECT_EQ(Texts(w, kMedicare), insurer);
        EXPECT_EQ(Texts(w, kPatient), patient);
        ExpectSound(w, "tagging closed");
        CloseWindow(w);
    });
    EXPECT_TRUE(desk.Done()) << desk.Pending();
}

// 13000509 IBARRA, saved under "O". The clerk computes under "B" (asked, Yes) and tags the charges under it
// (the tagging window is handed "I"). Choosing "A" afterwards is a change from the case type the charges
// were tagged under: it is asked, and "No" keeps "B".
TEST_F(NewRulesTaggingTest, TheCaseTypeTaggedUnderIsTheOneALaterChangeIsComparedWith) {
    Find(kDischarge, "IBARRA");
    Compute<frmMedComputationNew>("frmMedComputationNew", [&](frmMedComputationNew& w) {
        ASSERT_TRUE(w.optOrdinary.Value());
        desk.ExpectMsgBox("Do you want to compute under Intensive Case", ui::vbYes, "REMARKS");
        // The demo's O.R. schedule has no bracket of "B" for the claim's 90 units: told, the share 0.
        desk.ExpectMsgBox("No O.R. ceiling covers RUV 90. The O.R. Medicare amount is 0.00.", ui::vbOK, "Message");
        ASSERT_TRUE(w.optIntensive.UserClick());
        EXPECT_TRUE(desk.Done()) << desk.Pending();
        std::string caseType;
        desk.OnModal<frmSlashing>("frmSlashing", [&](frmSlashing& t) {
            caseType = t.CaseType;
            ASSERT_TRUE(t.UserClose());
        });
        ASSERT_TRUE(w.cmdSlashing.UserClick());
        EXPECT_TRUE(desk.Done()) << desk.Pending();
        EXPECT_EQ(caseType, "I");
        ExpectSound(w, "tagged under I");

        desk.ExpectMsgBox("Do you want to compute under Ordinary Case", ui::vbNo, "REMARKS");
        ASSERT_TRUE(w.optOrdinary.UserClick());
        EXPECT_TRUE(desk.Done()) << desk.Pending();
        EXPECT_TRUE(w.optIntensive.Value());
        EXPECT_EQ(w.GetCase(), "I");
        ExpectSound(w, "No to Ordinary");
        CloseWindow(w);
    });
    EXPECT_TRUE(desk.Done()) << desk.Pending();
}

// "&Recompute" on the clerk's own claim (13000512): asked first; "No" sends nothing and leaves the window
// open; "Yes" re-tags the charges on the server in the clerk's name, tells the clerk and closes the window.
TEST_F(NewRulesTaggingTest, RecomputeIsAskedFirst) {
    testsupport::ProcSpy reslashing("Medic_ReSlashing");
    Find(kDischarge, "QUISUMBING");
    Compute<frmMedComputationNew>("frmMedComputationNew", [&](frmMedComputationNew& w) {
        ASSERT_TRUE(w.cmdRecompute.Enabled());
        desk.ExpectMsgBox(compute::common::RecomputeQuestion(), ui::vbNo, "Message");
        ASSERT_TRUE(w.cmdRecompute.UserClick());
        EXPECT_TRUE(desk.Done()) << desk.Pending();
        EXPECT_TRUE(reslashing.calls.empty());
        EXPECT_TRUE(w.IsLoaded());

        desk.ExpectMsgBox(compute::common::RecomputeQuestion(), ui::vbYes, "Message");
        desk.ExpectMsgBox("Patient Recompute Slashing Successfully Done..!", ui::vbOK, "Message");
        ASSERT_TRUE(w.cmdRecompute.UserClick());
        EXPECT_FALSE(w.IsLoaded());
    });
    EXPECT_TRUE(desk.Done()) << desk.Pending();
    ASSERT_EQ(reslashing.calls.size(), 1u);
    EXPECT_EQ(reslashing.calls[0][0].Text(), "13000512");
    EXPECT_EQ(reslashing.calls[0][1].Text(), "CLERK");
}

// Another clerk's computation: 13000511, saved by SUPER, opens with "&Recompute" off; and when SUPER saves
// the clerk's claim (13000512) while the clerk has it open, "&Recompute" is refused with the reason and
// nothing is sent.
TEST_F(NewRulesTaggingTest, RecomputeIsRefusedOnAnotherClerksComputation) {
    testsupport::ProcSpy reslashing("Medic_ReSlashing");
    Find(kDischarge, "LACSAMANA");
    ASSERT_TRUE(Listed(kDischarge, 3, "13000511"));
    Compute<frmMedComputationNew>("frmMedComputationNew", [&](frmMedComputationNew& w) {
        EXPECT_FALSE(w.cmdRecompute.Enabled());
        EXPECT_FALSE(w.cmdRecompute.UserClick());
        CloseWindow(w);
    });
    EXPECT_TRUE(desk.Done()) << desk.Pending();

    Find(kDischarge, "QUISUMBING");
    Compute<frmMedComputationNew>("frmMedComputationNew", [&](frmMedComputationNew& w) {
        ASSERT_TRUE(w.cmdRecompute.Enabled());
        Seed("INSERT INTO tbMedActual (IDNum, UserID, HospNum, PatientKind) VALUES ('13000512', 'SUPER', '000512', 1)");
        desk.ExpectMsgBox("This computation was saved by " + rt::Trim(app::GetUserName("SUPER")) +
                              ". Only the clerk who saved it can recompute its tagging.",
                          ui::vbOK, "MESSAGE");
        ASSERT_TRUE(w.cmdRecompute.UserClick());
        EXPECT_TRUE(desk.Done()) << desk.Pending();
        EXPECT_TRUE(w.IsLoaded());
        CloseWindow(w);
    });
    EXPECT_TRUE(desk.Done()) << desk.Pending();
    EXPECT_TRUE(reslashing.calls.empty());
}

} // namespace
} // namespace computetest
