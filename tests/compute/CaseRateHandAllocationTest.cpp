// The all-case-rate in-patient window at the hospital that allocates the case amount by hand (YQB), from the
// main window as the clerk works: 24000160 VILLAROMAN (bills: room and board 4,800, drugs 6,350.50, others
// 1,900 of laboratory 1,250 and X-ray 650), J18.9 chosen in the picker (10,500 for the hospital), which waits
// for its allocation. The allocation window lists the bill's revenue centres under the case rate (the X-ray:
// the drugs' and the laboratory's centres are not allocated under a case rate), whatever the clerk then does:
//   - allocates the X-ray's item: the grid shows the allocation, the save stores it and keeps the clerk's
//     allocation as the statement of account;
//   - leaves without allocating and types the insurer's shares by hand: the save stores them with a statement
//     of account that makes them.
// After every gesture each category's insurer and patient make its bill, each share within its bill; what is
// saved is what was shown.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "app/Shared.h"
#include "compute/MainWindowRoad.h"
#include "compute/acr/frmMedComputationACR.h"
#include "compute/acr/frmMedComputationOPACR.h"
#include "compute/common/ComputeGrid.h"
#include "compute/common/Buttons.h"
#include "compute/tagging/frmSlashing.h"
#include "compute/tagging/frmSlashingNew.h"
#include "platform/runtime/Convert.h"
#include "platform/runtime/Format.h"
#include "platform/runtime/Text.h"
#include "rates/frmManualComputation.h"

namespace computetest {
// Named, not unnamed: the unity build puts this file beside others in one translation unit.
namespace caseratehandallocation {

using compute::frmMedComputationACR;
using compute::common::GridAmount;
using compute::common::kActualHB;
using compute::common::kMedicare;
using compute::common::kPatient;

struct Gesture {
    const char* name;
    const char* allocated; // typed on the X-ray's item in the allocation window; "" leaves it untouched
    const char* typed;     // then typed as the others' insurer share in the grid; "" types nothing
    double others;         // the others' insurer share shown and stored
    std::vector<std::string> statement; // the statement of account stored; empty: not compared line by line
};

// The money rules after a gesture: each category's insurer share within its bill, insurer and patient making
// it, the grid as the computation derives it.
inline void ExpectMoney(frmMedComputationACR& w, const std::string& when) {
    const std::vector<std::string> broken = compute::common::GridViolations(w);
    EXPECT_TRUE(broken.empty()) << when << ": " << (broken.empty() ? "" : broken.front());
    for (int r = 1; r <= 4; ++r) {
        const double bill = GridAmount(w.geCompute, r, kActualHB), insurer = GridAmount(w.geCompute, r, kMedicare),
                     patient = GridAmount(w.geCompute, r, kPatient);
        EXPECT_NEAR(insurer + patient, bill, 0.005) << when << ", row " << r;
        EXPECT_GE(insurer, 0) << when << ", row " << r;
        EXPECT_LE(insurer, bill + 0.005) << when << ", row " << r;
    }
}

class CaseRateHandAllocation : public MainWindowRoad, public ::testing::WithParamInterface<Gesture> {
protected:
    void SetUp() override {
        MainWindowRoad::SetUp();
        app::Shared().ClientName = "YQB";
        TaggingHospital("1"); // the hospital tags its charges (the statement of account is written where it does)
        desk.answer = [this](const std::string& text) -> std::optional<int> {
            asked.push_back(text);
            return ui::vbYes;
        };
    }

    static std::vector<std::string> ShownShares(frmMedComputationACR& w) {
        std::vector<std::string> v;
        for (int r = 1; r <= 4; ++r)
            v.push_back(rt::Format(GridAmount(w.geCompute, r, kMedicare), "0.00"));
        return v;
    }
    std::vector<std::string> StoredShares(const std::string& idNum) {
        const auto row = ComputationRow(*conn, idNum, {"MedRoomBoard", "MedDrug", "MedOthers", "MedOR"});
        std::vector<std::string> v;
        for (const char* c : {"MedRoomBoard", "MedDrug", "MedOthers", "MedOR"})
            v.push_back(row.count(c) ? rt::Format(rt::Val(row.at(c)), "0.00") : "");
        return v;
    }
    std::vector<std::string> Statement(const std::string& idNum) {
        return FirstColumnOf(*conn, "SELECT RevenueID || '/' || ifnull(ItemID, '') || ':' || (PHICAmount + 0) FROM "
                                    "main.tbMedSOA WHERE IDNum = '" +
                                        idNum + "' ORDER BY RevenueID, ItemID");
    }
    double StatementTotal(const std::string& idNum) {
        return rt::Val(Scalar("SELECT coalesce(sum(PHICAmount), 0) FROM tbMedSOA WHERE IDNum = '" + idNum + "'"));
    }

    std::vector<std::string> asked;
};

TEST_P(CaseRateHandAllocation, TheAllocationListsTheBillAndTheSaveKeepsAStatementOfTheShares) {
    const Gesture& g = GetParam();
    Find(kDischarge, "VILLAROMAN");
    ASSERT_TRUE(Listed(kDischarge, 3, "24000160"));
    std::vector<std::string> shown;
    Compute<frmMedComputationACR>("frmMedComputationACR", [&](frmMedComputationACR& w) {
        ExpectMoney(w, "the opening");
        // The hospital tags: the clerk tags the charges first (every line compensable), which opens the
        // computation.
        desk.OnModal<compute::tagging::frmSlashing>("frmSlashing", [](compute::tagging::frmSlashing& t) {
            ASSERT_TRUE(t.cmdActivate.UserClick());
            ASSERT_TRUE(t.cmdExit.UserClick());
        });
        ASSERT_TRUE(w.cmdSlashing.UserClick());
        EXPECT_TRUE(desk.Done()) << desk.Pending();
        ExpectMoney(w, "tagged");
        Search(w, 0, "J18.9", "INPATIENT");
        ExpectMoney(w, "J18.9 chosen");
        EXPECT_FALSE(w.cmdSave.Enabled()) << "the case rate waits for its allocation";
        ASSERT_TRUE(w.cmdManual.Enabled());

        std::vector<std::string> centres;
        desk.OnModal<rates::frmManualComputation>("frmManualComputation", [&](rates::frmManualComputation& m) {
            for (int r = m.grdRevenueCenters.FixedRows(); r < m.grdRevenueCenters.Rows(); ++r)
                centres.push_back(rt::Trim(m.grdRevenueCenters.TextMatrix(r, 0)));
            if (*g.allocated && !centres.empty()) {
                ASSERT_TRUE(m.grdRevenueCenters.UserClickCell(1, 0));
                ASSERT_TRUE(m.grdManualAllocation.UserClickCell(1, m.colPHIC));
                ASSERT_TRUE(m.txtPHICAmount.Visible());
                m.txtPHICAmount.UserSetText("");
                m.Type(std::string(g.allocated) + "\r");
            }
            ASSERT_TRUE(m.cmdExit.UserClick());
        });
        ASSERT_TRUE(w.cmdManual.UserClick());
        EXPECT_TRUE(desk.Done()) << desk.Pending();
        EXPECT_EQ(centres, (std::vector<std::string>{"XR"})) << "the bill's revenue centres under the case rate";
        ExpectMoney(w, "allocated");
        if (*g.typed) {
            ASSERT_TRUE(w.geCompute.UserEditCell(3, kMedicare, g.typed));
            ExpectMoney(w, "typed");
        }
        EXPECT_DOUBLE_EQ(GridAmount(w.geCompute, 3, kMedicare), g.others);
        shown = ShownShares(w);
        ASSERT_TRUE(w.cmdSave.Enabled());
        ASSERT_TRUE(w.cmdSave.UserClick());
        EXPECT_FALSE(w.IsLoaded()) << "a completed save closes the window";
    });
    EXPECT_TRUE(desk.Done()) << desk.Pending();
    EXPECT_EQ(StoredShares("24000160"), shown) << "what is saved is what was shown";
    if (!g.statement.empty()) EXPECT_EQ(Statement("24000160"), g.statement);
    EXPECT_FALSE(Statement("24000160").empty()) << "a computation saved with insurer shares has its statement";
    double insurer = 0;
    for (const std::string& s : shown)
        insurer += rt::Val(s);
    EXPECT_NEAR(StatementTotal("24000160"), insurer, 0.005) << "the statement makes the insurer's shares";
}

INSTANTIATE_TEST_SUITE_P(
    Yqb, CaseRateHandAllocation,
    ::testing::Values(Gesture{"Allocated", "650", "", 650, {"XR/XR001:650"}},
                      Gesture{"LeftAndTyped", "", "1000", 1000, {}}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace caseratehandallocation
} // namespace computetest

namespace computetest {
namespace caseratenothingtoallocate {

using caseratehandallocation::ExpectMoney;
using compute::frmMedComputationACR;
using compute::common::GridAmount;
using compute::common::kActualHB;
using compute::common::kMedicare;
using compute::common::kPatient;

// A bill whose charges the allocation by hand lists nothing of: drugs, laboratory and room and board alone
// (drugs and laboratory are not allocated under a case rate, room and board never). 24000166 DELOS SANTOS, a
// person with disability (room and board 3,600, drugs 2,875, laboratory 1,150, each less a fifth), and
// 24000164 AGUSTIN (room and board 4,000, drugs 2,750.75, laboratory 800), A91 chosen (11,200 for the
// hospital). The clerk opens Manual Allocation, finds nothing to allocate and exits: the charges outside room
// and board take what is compensable there, spread over their bills (room and board nothing, as the hand
// allocation has it). Where nothing there is compensable (every drug and laboratory line tagged not
// compensable) the clerk is told before a hospital share of nothing is saved, and No saves nothing.
struct NothingToAllocate {
    const char* name;
    const char* idNum;
    const char* hospNum;     // searched on the Discharge list
    const char* taggingForm; // nullptr: the hospital does not tag
    std::vector<std::string> notCompensable; // lines the clerk tags not compensable
    double drugs, others;    // the insurer's shares shown and stored
    int answer;              // the answer to Save's question; 0: no question
};

const char* const kNothingAllocatedQuestion =
    "Nothing of the case rates could be allocated to this claim's charges outside room and board: the allocation "
    "by hand gave them nothing, and nothing there is compensable. The hospital's share there would be saved as "
    "0.00.\n\nSave the computation as it is?";

class CaseRateNothingToAllocate : public MainWindowRoad, public ::testing::WithParamInterface<NothingToAllocate> {
protected:
    void SetUp() override {
        MainWindowRoad::SetUp();
        app::Shared().ClientName = "YQB";
        if (GetParam().taggingForm) TaggingHospital(GetParam().taggingForm);
    }
    std::vector<double> Stored(const std::string& idNum) {
        const auto row = ComputationRow(*conn, idNum, {"MedRoomBoard", "MedDrug", "MedOthers", "MedOR"});
        std::vector<double> v;
        for (const char* c : {"MedRoomBoard", "MedDrug", "MedOthers", "MedOR"})
            v.push_back(row.count(c) ? rt::Val(row.at(c)) : -1);
        return v;
    }
};

TEST_P(CaseRateNothingToAllocate, TheChargesTakeWhatIsCompensableOrTheClerkIsToldBeforeNothingIsSaved) {
    const NothingToAllocate& c = GetParam();
    ChooseDischarged(c.hospNum, c.idNum);
    if (HasFatalFailure()) return;
    std::vector<double> shown;
    bool closed = false;
    Compute<frmMedComputationACR>("frmMedComputationACR", [&](frmMedComputationACR& w) {
        ASSERT_EQ(w.IdNum(), c.idNum);
        ExpectMoney(w, "the opening");
        if (c.taggingForm) {
            desk.OnModal<compute::tagging::frmSlashing>("frmSlashing", [&](compute::tagging::frmSlashing& t) {
                TagEveryLineBut(t, c.notCompensable);
            });
            ASSERT_TRUE(w.cmdSlashing.UserClick());
            ASSERT_TRUE(desk.Done()) << desk.Pending();
            ExpectMoney(w, "tagged");
        }
        Search(w, 0, "A91", "INPATIENT");
        ASSERT_EQ(w.txtIcdCode1.Text(), "A91");
        ExpectMoney(w, "A91 chosen");
        EXPECT_FALSE(w.cmdSave.Enabled()) << "the case rate waits for its allocation";
        EXPECT_EQ(ManualAllocationLeftAtOnce(desk, w), 0) << "the bill has no revenue centre to allocate to";
        ExpectMoney(w, "the allocation window left");
        EXPECT_DOUBLE_EQ(GridAmount(w.geCompute, 1, kMedicare), 0) << "room and board is never allocated";
        EXPECT_DOUBLE_EQ(GridAmount(w.geCompute, 2, kMedicare), c.drugs);
        EXPECT_DOUBLE_EQ(GridAmount(w.geCompute, 3, kMedicare), c.others);
        for (int r = 1; r <= 4; ++r)
            shown.push_back(GridAmount(w.geCompute, r, kMedicare));
        ASSERT_TRUE(w.cmdSave.Enabled());
        if (c.answer) desk.ExpectMsgBox(kNothingAllocatedQuestion, c.answer, "MESSAGE");
        ASSERT_TRUE(w.cmdSave.UserClick());
        ASSERT_TRUE(desk.Done()) << desk.Pending();
        closed = !w.IsLoaded();
        if (c.answer == ui::vbNo) {
            EXPECT_FALSE(closed) << "No saves nothing and keeps the window";
            ExpectMoney(w, "No answered");
            w.UnloadWithoutAsking();
        }
    });
    ASSERT_TRUE(desk.Done()) << desk.Pending();
    if (c.answer == ui::vbNo) {
        EXPECT_EQ(Scalar("SELECT count(*) FROM tbMedActual WHERE IDNum = '" + std::string(c.idNum) +
                         "' AND isnull(UserID, '') <> ''"),
                  "0")
            << "nothing was saved";
        return;
    }
    EXPECT_TRUE(closed) << "a completed save closes the window";
    EXPECT_EQ(Stored(c.idNum), shown) << "what is saved is what was shown";
    if (c.taggingForm) {
        // A hospital that tags writes a statement of account: it makes the shares saved.
        double insurer = 0;
        for (double s : shown)
            insurer += s;
        EXPECT_NEAR(rt::Val(Scalar("SELECT coalesce(sum(PHICAmount), 0) FROM tbMedSOA WHERE IDNum = '" +
                                   std::string(c.idNum) + "'")),
                    insurer, 0.005);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Yqb, CaseRateNothingToAllocate,
    ::testing::Values(
        NothingToAllocate{"PwdBillWhereNobodyTags", "24000166", "000166", nullptr, {}, 2300, 920, 0},
        NothingToAllocate{"PwdBillTaggedCompensable", "24000166", "000166", "1", {}, 2300, 920, 0},
        NothingToAllocate{"BillWhereNobodyTags", "24000164", "000163", nullptr, {}, 2750.75, 800, 0},
        NothingToAllocate{"BillTaggedCompensable", "24000164", "000163", "1", {}, 2750.75, 800, 0},
        NothingToAllocate{"NothingCompensableSavedOnYes", "24000164", "000163", "1", {"MED0164", "LB001"}, 0, 0,
                          ui::vbYes},
        NothingToAllocate{"NothingCompensableNotSavedOnNo", "24000166", "000166", "1", {"MED0166", "LB001"}, 0, 0,
                          ui::vbNo}),
    [](const auto& info) { return std::string(info.param.name); });

// The out-patient window the same: 24000520B AGUILAR (computed, a registration without bill lines) at the
// hospital that allocates by hand, 90935 chosen: the allocation lists nothing and nothing is compensable,
// so Save tells the clerk before it stores a hospital share of nothing; what is stored is what was shown.
class OutPatientNothingToAllocate : public MainWindowRoad {
protected:
    void SetUp() override {
        MainWindowRoad::SetUp();
        app::Shared().ClientName = "YQB";
    }
};

TEST_F(OutPatientNothingToAllocate, SaveTellsTheClerkBeforeItStoresNothing) {
    std::vector<std::string> shown;
    ComputeListed<compute::frmMedComputationOPACR>(
        kOutPatient, "24000520B", "frmMedComputationOPACR",
        [&](compute::frmMedComputationOPACR& w) {
            Search(w, 0, "90935", "OUTPATIENT", 2);
            ASSERT_EQ(rt::Trim(w.txtIcdCode1.Text()), "90935");
            EXPECT_FALSE(w.cmdSave.Enabled()) << "the case rate waits for its allocation";
            // The visit was computed under another package: its allocations go.
            desk.ExpectMsgBox("The type of package has been changed. Do you want to delete previous allocations?",
                              ui::vbYes);
            EXPECT_EQ(ManualAllocationLeftAtOnce(desk, w), 0);
            EXPECT_TRUE(compute::common::GridViolations(w).empty());
            for (int r = 1; r <= 3; ++r) {
                EXPECT_DOUBLE_EQ(GridAmount(w.geCompute, r, kMedicare), 0) << "row " << r;
                shown.push_back(rt::Format(GridAmount(w.geCompute, r, kMedicare), "0.00"));
            }
            ASSERT_TRUE(w.cmdSave.Enabled());
            desk.ExpectMsgBox(kNothingAllocatedQuestion, ui::vbYes, "MESSAGE");
            ASSERT_TRUE(w.cmdSave.UserClick());
            EXPECT_FALSE(w.IsLoaded()) << "a completed save closes the window";
        },
        false, "AGUILAR");
    ASSERT_TRUE(desk.Done()) << desk.Pending();
    const auto row = ComputationRow(*conn, "24000520B", {"MedDrug", "MedOthers", "MedOR", "FirstICDRVS"});
    EXPECT_EQ((std::vector<std::string>{rt::Format(rt::Val(row.at("MedDrug")), "0.00"),
                                        rt::Format(rt::Val(row.at("MedOthers")), "0.00"),
                                        rt::Format(rt::Val(row.at("MedOR")), "0.00")}),
              shown)
        << "what is saved is what was shown";
    EXPECT_EQ(rt::Trim(row.at("FirstICDRVS")), "90935");
}

} // namespace caseratenothingtoallocate
} // namespace computetest

namespace computetest {
namespace outpatientateverysetting {

using compute::frmMedComputationOPACR;
using compute::common::kMedicare;

// The all-case-rate out-patient window from the Out-Patient list, at every setting of tagging and of the
// allocation by hand: a visit with a bill is computed to its end. Where the hospital tags, the window offers
// its tagging, or, where the window offers none because the hospital allocates by hand, opens its frames
// without it: the case rate is searched, allocated by hand where the hospital does so, and saved; what is
// saved is what was shown.
struct Setting {
    const char* name;
    const char* idNum;
    const char* search; // the Out-Patient list's search text
    const char* client; // the hospital
    const char* taggingForm; // nullptr: the hospital does not tag
    const char* code;   // the case rate searched
    int kind;           // 1 by ICD-10 code, 2 by RVS code
};

class OutPatientAtEverySetting : public MainWindowRoad, public ::testing::WithParamInterface<Setting> {
protected:
    void SetUp() override {
        MainWindowRoad::SetUp();
        app::Shared().ClientName = GetParam().client;
        if (GetParam().taggingForm) TaggingHospital(GetParam().taggingForm);
    }
};

TEST_P(OutPatientAtEverySetting, TheVisitIsComputedAndSaved) {
    const Setting& c = GetParam();
    const bool byHand = std::string(c.client) == "YQB";
    // Whatever the window asks on the way (a package changed, allocations to drop) is answered Yes; a notice
    // that refuses is read by the checks below.
    std::vector<std::string> asked;
    desk.answer = [&asked](const std::string& text) -> std::optional<int> {
        asked.push_back(text);
        return ui::vbYes;
    };
    std::vector<std::string> shown;
    bool closed = false;
    ComputeListed<frmMedComputationOPACR>(
        kOutPatient, c.idNum, "frmMedComputationOPACR",
        [&](frmMedComputationOPACR& w) {
            const bool frames = w.fraCompute(frmMedComputationOPACR::kGeneration.CaseRateFrame).Enabled() &&
                                w.cmdLookPackage(0).Enabled();
            ASSERT_TRUE(w.cmdSlashing.Enabled() || frames)
                << "neither tagging nor the case rates are offered: " << compute::common::Describe(
                                                                            compute::common::ShownButtons(w));
            if (w.cmdSlashing.Enabled() && !frames) {
                if (std::string(c.taggingForm) == "2") {
                    desk.OnModal<compute::tagging::frmSlashingNew>(
                        "frmSlashingNew", [](compute::tagging::frmSlashingNew& t) {
                            EXPECT_TRUE(t.cmdActivate.UserClick());
                            EXPECT_TRUE(t.cmdExit.UserClick());
                        });
                } else {
                    desk.OnModal<compute::tagging::frmSlashing>(
                        "frmSlashing", [](compute::tagging::frmSlashing& t) { TagEveryLineBut(t, {}); });
                }
                ASSERT_TRUE(w.cmdSlashing.UserClick());
                ASSERT_TRUE(desk.Done()) << desk.Pending();
            }
            EXPECT_TRUE(compute::common::GridViolations(w).empty());
            Search(w, 0, c.code, "OUTPATIENT", c.kind);
            ASSERT_TRUE(desk.Done()) << desk.Pending();
            ASSERT_EQ(rt::Trim(w.txtIcdCode1.Text()), c.code);
            if (byHand) {
                ASSERT_TRUE(w.cmdManual.Visible());
                ASSERT_TRUE(w.cmdManual.Enabled()) << "Manual Allocation is offered once the case rate is chosen";
                ManualAllocationLeftAtOnce(desk, w);
            }
            const std::vector<std::string> broken = compute::common::GridViolations(w);
            EXPECT_TRUE(broken.empty()) << (broken.empty() ? "" : broken.front());
            for (int r = 1; r <= 3; ++r)
                shown.push_back(rt::Format(compute::common::GridAmount(w.geCompute, r, kMedicare), "0.00"));
            ASSERT_TRUE(w.cmdSave.Enabled()) << compute::common::Describe(compute::common::ShownButtons(w));
            ASSERT_TRUE(w.cmdSave.UserClick());
            closed = !w.IsLoaded();
            if (!closed) w.UnloadWithoutAsking();
        },
        false, c.search);
    ASSERT_TRUE(desk.Done()) << desk.Pending();
    EXPECT_TRUE(closed) << "a completed save closes the window";
    for (const std::string& text : asked)
        EXPECT_EQ(text.find("Sorry"), std::string::npos) << text;
    const auto row = ComputationRow(*conn, c.idNum, {"MedDrug", "MedOthers", "MedOR", "FirstICDRVS", "UserID"});
    ASSERT_EQ(row.count("UserID"), 1u);
    EXPECT_EQ(rt::Trim(row.at("UserID")), "CLERK");
    EXPECT_EQ(rt::Trim(row.at("FirstICDRVS")), c.code);
    EXPECT_EQ((std::vector<std::string>{rt::Format(rt::Val(row.at("MedDrug")), "0.00"),
                                        rt::Format(rt::Val(row.at("MedOthers")), "0.00"),
                                        rt::Format(rt::Val(row.at("MedOR")), "0.00")}),
              shown)
        << "what is saved is what was shown";
}

INSTANTIATE_TEST_SUITE_P(
    Settings, OutPatientAtEverySetting,
    ::testing::Values(
        Setting{"ComputedVisitByHandTaggingItems", "24000530B", "LOPEZ", "YQB", "2", "90935", 2},
        Setting{"ComputedVisitByHandTaggingDefault", "24000530B", "LOPEZ", "YQB", "1", "90935", 2},
        Setting{"ComputedVisitByHandNoTagging", "24000530B", "LOPEZ", "YQB", nullptr, "90935", 2},
        Setting{"ComputedVisitTagging", "24000530B", "LOPEZ", "DEMO", "1", "90935", 2},
        Setting{"ComputedVisitNoTagging", "24000530B", "LOPEZ", "DEMO", nullptr, "90935", 2},
        Setting{"NewVisitByHandTaggingItems", "24000570B", "TOLENTINO", "YQB", "2", "A09", 1},
        Setting{"NewVisitByHandTaggingDefault", "24000570B", "TOLENTINO", "YQB", "1", "A09", 1},
        Setting{"NewVisitByHandNoTagging", "24000570B", "TOLENTINO", "YQB", nullptr, "A09", 1},
        Setting{"NewVisitTaggingItems", "24000570B", "TOLENTINO", "DEMO", "2", "A09", 1},
        Setting{"NewVisitTagging", "24000570B", "TOLENTINO", "DEMO", "1", "A09", 1},
        Setting{"NewVisitNoTagging", "24000570B", "TOLENTINO", "DEMO", nullptr, "A09", 1}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace outpatientateverysetting
} // namespace computetest

namespace computetest {
namespace rowwithoutclerk {

using compute::frmMedComputationOPACR;

// A claim saved through "&Direct Filing" before anyone computed it has the computation row its entry started,
// with no clerk on it: nobody's computation. The tagging window opens in its saving mode (no "Items already been
// post by ." question naming nobody), and the clerk's tagging, case rate and Save make the computation his, at
// each tagging window that asks whose the computation is. 24000530B LOPEZ at ZALF.
class RowWithoutClerk : public MainWindowRoad, public ::testing::WithParamInterface<const char*> {};

TEST_P(RowWithoutClerk, IsNobodysComputationAndTheClerkComputesTheClaim) {
    app::Shared().ClientName = "ZALF";
    TaggingHospital(GetParam());
    // What the entry's save leaves on a claim nobody computed (the row's payers and outside purchases).
    Seed("DELETE FROM tbMedActual WHERE IDNum = '24000530B'");
    Seed("INSERT INTO tbMedActual (IDNum) VALUES ('24000530B')");
    bool closed = false;
    ComputeListed<frmMedComputationOPACR>(
        kOutPatient, "24000530B", "frmMedComputationOPACR",
        [&](frmMedComputationOPACR& w) {
            if (std::string(GetParam()) == "2") {
                desk.OnModal<compute::tagging::frmSlashingNew>(
                    "frmSlashingNew", [](compute::tagging::frmSlashingNew& t) {
                        EXPECT_FALSE(t.ViewingOnly);
                        EXPECT_TRUE(t.cmdActivate.UserClick());
                        EXPECT_TRUE(t.cmdExit.UserClick());
                        if (t.IsLoaded()) t.Unload();
                    });
            } else {
                desk.OnModal<compute::tagging::frmSlashing>("frmSlashing", [](compute::tagging::frmSlashing& t) {
                    EXPECT_FALSE(t.ViewingOnly);
                    TagEveryLineBut(t, {});
                });
            }
            ASSERT_TRUE(w.cmdSlashing.Enabled());
            ASSERT_TRUE(w.cmdSlashing.UserClick());
            ASSERT_TRUE(desk.Done()) << desk.Pending();
            Search(w, 0, "90935", "OUTPATIENT", 2);
            ASSERT_TRUE(desk.Done()) << desk.Pending();
            ASSERT_TRUE(w.cmdSave.Enabled()) << compute::common::Describe(compute::common::ShownButtons(w));
            ASSERT_TRUE(w.cmdSave.UserClick());
            closed = !w.IsLoaded();
            if (!closed) w.UnloadWithoutAsking();
        },
        false, "LOPEZ");
    ASSERT_TRUE(desk.Done()) << desk.Pending();
    EXPECT_TRUE(closed) << "a completed save closes the window";
    const auto row = ComputationRow(*conn, "24000530B", {"UserID", "FirstICDRVS"});
    EXPECT_EQ(rt::Trim(row.at("UserID")), "CLERK");
    EXPECT_EQ(rt::Trim(row.at("FirstICDRVS")), "90935");
}

INSTANTIATE_TEST_SUITE_P(TaggingForms, RowWithoutClerk, ::testing::Values("1", "2"),
                         [](const auto& info) { return std::string("Form") + info.param; });

} // namespace rowwithoutclerk
} // namespace computetest
