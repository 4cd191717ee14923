// The New-rules in-patient window at the hospital that allocates a package's hospital part by hand (YQB), from
// the main window as the clerk works: 13000501 ALCANTARA (bills: room and board 4,000, drugs 5,000, others
// 3,000 of laboratory 2,000 and X-ray 1,000, no O.R.), the malaria package 503 chosen (5,000 for the hospital,
// its charges never tagged), allocated by hand in the allocation window, allocated again, and saved. Under
// each of the hospital's tagging settings:
//   - the insurer's room-and-board share stays as it was before the package through the choice, the
//     allocations and the save; drugs, others and the O.R. wait for the allocation;
//   - "Slashing" is off and "Manual Allocation" on for the package (its charges are not tagged);
//   - the allocation window lists the bill's revenue centres (the X-ray: the drugs' and the laboratory's
//     centres are not allocated under a package) and is given the package's hospital part less the room share;
//   - the grid shows the room share plus what the statement holds, each share within its bill, insurer and
//     patient making each bill, after every gesture; the save stores what the grid shows, and the statement
//     the clerk's allocation.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "app/Shared.h"
#include "compute/NewRulesRoad.h"
#include "compute/PackageHands.h"
#include "compute/common/ComputeGrid.h"
#include "platform/runtime/Format.h"
#include "platform/runtime/Text.h"
#include "rates/frmManualComputation.h"

namespace computetest {
// Named, not unnamed: the unity build puts this file beside others in one translation unit.
namespace newruleshandallocation {

using compute::frmMedComputationNew;
using compute::common::GridAmount;
using compute::common::kActualHB;
using compute::common::kMedicare;
using compute::common::kPatient;

struct Profile {
    const char* name;
    bool tags; // the hospital tags the charges (in its first tagging window)
};

class NewRulesHandAllocation : public NewRulesRoad, public ::testing::WithParamInterface<Profile> {
protected:
    void SetUp() override {
        NewRulesRoad::SetUp();
        auto& s = app::Shared();
        s.ClientName = "YQB";
        s.isAllowSlashing = GetParam().tags;
        Seed("UPDATE tbcoDoctor SET PHICExpireDate = '" + rt::UsDate(rt::Today().AddDays(400)) + "'");
        // The questions on the way (the doctors' shares of the package's fee at the save) are answered yes and
        // kept.
        desk.answer = [this](const std::string& text) -> std::optional<int> {
            asked.push_back(text);
            return ui::vbYes;
        };
    }

    // The money rules of the grid after a gesture: the window's own checks (the grid is the computation),
    // each category's insurer and patient making its bill, each insurer share within its bill.
    void ExpectMoney(frmMedComputationNew& w, const std::string& when) {
        ExpectSound(w, when.c_str());
        for (int r = 1; r <= 4; ++r) {
            const double bill = GridAmount(w.geCompute, r, kActualHB), insurer = GridAmount(w.geCompute, r, kMedicare),
                         patient = GridAmount(w.geCompute, r, kPatient);
            EXPECT_NEAR(insurer + patient, bill, 0.005) << when << ", row " << r;
            EXPECT_GE(insurer, 0) << when << ", row " << r;
            EXPECT_LE(insurer, bill + 0.005) << when << ", row " << r;
        }
    }
    static std::vector<double> Insurer(frmMedComputationNew& w) { return Column(w, kMedicare); }

    // "Manual &Allocation": the clerk clicks the X-ray centre's item, types `amount` and Enter, and leaves by
    // Exit; what the window listed and was given is kept.
    void AllocateXray(frmMedComputationNew& w, const std::string& amount, const std::string& when) {
        desk.OnModal<rates::frmManualComputation>("frmManualComputation", [&](rates::frmManualComputation& m) {
            given = m.PackageAmount;
            centres.clear();
            for (int r = m.grdRevenueCenters.FixedRows(); r < m.grdRevenueCenters.Rows(); ++r)
                centres.push_back(rt::Trim(m.grdRevenueCenters.TextMatrix(r, 0)));
            ASSERT_EQ(centres, (std::vector<std::string>{"XR"})) << when;
            ASSERT_TRUE(m.grdRevenueCenters.UserClickCell(1, 0));
            ui::ListGrid& items = m.grdManualAllocation;
            ASSERT_EQ(rt::Trim(items.TextMatrix(1, m.colItemID)), "XR001") << when;
            ASSERT_TRUE(items.UserClickCell(1, m.colPHIC));
            ASSERT_TRUE(m.txtPHICAmount.Visible()) << when;
            m.txtPHICAmount.UserSetText("");
            m.Type(amount + "\r");
            ASSERT_TRUE(m.cmdExit.UserClick());
        });
        ASSERT_TRUE(w.cmdManual.Enabled()) << when << ": Manual Allocation is off";
        ASSERT_TRUE(w.cmdManual.UserClick()) << when;
        EXPECT_TRUE(desk.Done()) << when << ": " << desk.Pending();
        ExpectMoney(w, when);
    }

    std::vector<std::string> StoredInsurer(const std::string& idNum) {
        const auto row = ComputationRow(*conn, idNum, {"MedRoomBoard", "MedDrug", "MedOthers", "MedOR", "PatRoomBoard",
                                                       "PatDrug", "PatOthers", "PatOR", "PackageID"});
        std::vector<std::string> v;
        for (const char* c : {"MedRoomBoard", "MedDrug", "MedOthers", "MedOR", "PatRoomBoard", "PatDrug", "PatOthers",
                              "PatOR"})
            v.push_back(row.count(c) ? rt::Format(rt::Val(row.at(c)), "0.00") : "");
        v.push_back(row.count("PackageID") ? rt::Trim(row.at("PackageID")) : "");
        return v;
    }
    static std::vector<std::string> ShownShares(frmMedComputationNew& w) {
        std::vector<std::string> v;
        for (int col : {kMedicare, kPatient})
            for (int r = 1; r <= 4; ++r)
                v.push_back(rt::Format(GridAmount(w.geCompute, r, col), "0.00"));
        v.push_back(rt::Trim(w.cmbPackageID(0).Text()));
        return v;
    }
    std::vector<std::string> Statement(const std::string& idNum) {
        return FirstColumnOf(*conn, "SELECT RevenueID || '/' || ifnull(ItemID, '') || ':' || (PHICAmount + 0) FROM "
                                    "main.tbMedSOA WHERE IDNum = '" +
                                        idNum + "' ORDER BY RevenueID, ItemID");
    }

    double given = 0;
    std::vector<std::string> centres;
    std::vector<std::string> asked;
};

TEST_P(NewRulesHandAllocation, TheRoomShareStaysThroughThePackageTheAllocationsAndTheSave) {
    ChooseDischarged("ALCANTARA", "13000501");
    std::vector<std::string> shown;
    double room = 0;
    Compute<frmMedComputationNew>("frmMedComputationNew", [&](frmMedComputationNew& w) {
        ExpectMoney(w, "the opening");
        if (GetParam().tags) TagEveryLine(w, "tagged");
        ExpectMoney(w, "before the package");
        room = GridAmount(w.geCompute, 1, kMedicare);
        EXPECT_GT(room, 0) << "room and board has an insurer share before the package";

        ASSERT_TRUE(ChoosePackageInList(w, "503"));
        ExpectMoney(w, "503 chosen");
        EXPECT_EQ(Insurer(w), (std::vector<double>{room, 0, 0, 0, room})) << "the room share stays; the rest waits";
        EXPECT_FALSE(w.cmdSlashing.Enabled()) << "the package's charges are not tagged";
        EXPECT_TRUE(w.cmdManual.Enabled());
        EXPECT_FALSE(w.cmdSave.Enabled()) << "the package waits for its allocation";

        AllocateXray(w, "1000", "allocated");
        EXPECT_DOUBLE_EQ(given, 5000 - room) << "the package's hospital part less the room share";
        EXPECT_EQ(Insurer(w), (std::vector<double>{room, 0, 1000, 0, room + 1000}));
        EXPECT_FALSE(w.cmdSlashing.Enabled());
        EXPECT_TRUE(w.cmdSave.Enabled());

        // A second allocation replaces the item's amount: the grid follows the statement again.
        AllocateXray(w, "600", "allocated again");
        EXPECT_DOUBLE_EQ(given, 5000 - room);
        EXPECT_EQ(Insurer(w), (std::vector<double>{room, 0, 600, 0, room + 600}));

        shown = ShownShares(w);
        ASSERT_TRUE(w.cmdSave.UserClick());
        EXPECT_FALSE(w.IsLoaded()) << "the save closes the window";
    });
    EXPECT_TRUE(desk.Done()) << desk.Pending();
    EXPECT_EQ(StoredInsurer("13000501"), shown) << "what is saved is what was shown";
    EXPECT_EQ(StoredInsurer("13000501")[0], rt::Format(room, "0.00"));
    EXPECT_EQ(Statement("13000501"), (std::vector<std::string>{"XR/XR001:600"}));
}

INSTANTIATE_TEST_SUITE_P(YqbProfiles, NewRulesHandAllocation,
                         ::testing::Values(Profile{"Tags", true}, Profile{"DoesNotTag", false}),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace newruleshandallocation
} // namespace computetest
