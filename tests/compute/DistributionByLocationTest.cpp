// An item charged at two locations, as the clerk distributes the insurer's amount of a tagged claim: from
// the main window's Out-Patient list, "Automatic Computation", "Slashing" in the first tagging window, then
// "Distribute" (which saves first) and, in the distribution window, Distribute and Save. Each location's line
// is an item of its own: its amount is what the tagging allowed of that line, a line tagged not compensable
// is not offered, and no item takes more than its own charge. After every gesture the shares stay within
// each line's charge and each category's insurer amount; what is saved (the items and the statement) is
// what the window shows.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "app/Shared.h"
#include "compute/NewOutPatientFixture.h"
#include "platform/runtime/Text.h"
#include "rates/PHICDistribution.h"
#include "rates/frmPHICAmountNew.h"

namespace computetest {
namespace {

using Cols = rates::distribution::GridColumns;
using rates::distribution::CellMoney;

// 12000651B ABELLA (drugs MED651 1,500 at '20'; laboratory LB001 800 at '30'; X-ray XR001 400 at '40'; OR
// OR1 3,000 at '50'), here with LB001 charged a second time at location '31' (400).
struct LocationCase {
    const char* name;
    bool tagSecondLocationOut;                          // the clerk tags LB001 at '31' not compensable
    std::map<std::string, double> othersOffered;        // item@location: the Amount the window offers
};

class DistributionByLocation : public NewOutPatientRoad, public ::testing::WithParamInterface<LocationCase> {
protected:
    void SetUp() override {
        NewOutPatientRoad::SetUp();
        app::Shared().isAllowDistributeSlashing = true;
        Seed("INSERT INTO billing.tbBillOPDailyOut (IDNum, RevenueID, ItemID, Amount, Quantity, RefNum, TransDate, "
             "LocationID, UserID) VALUES ('12000651B', 'LB', 'LB001', 400.00, 1, 'LB-000651-2', "
             "'2013-02-04 11:00:00.000', '31', 'CLERK')");
    }

    // The bill's charge of an item at one location.
    rt::Money Charge(const std::string& item, const std::string& revenue, const std::string& location) {
        return CellMoney(Scalar("SELECT isnull(sum(Amount),0) FROM Billing..tbBillOPDailyOut WHERE IDNum = "
                                "'12000651B' AND ItemID = '" + item + "' AND RevenueID = '" + revenue +
                                "' AND LocationID = '" + location + "'"));
    }
    rt::Money Budget(const std::string& code) {
        const char* column = code == "2" ? "MedDrug" : code == "3" ? "MedOthers" : "MedOR";
        return CellMoney(Scalar(std::string("SELECT isnull(") + column +
                                ",0) FROM tbMedActual WHERE IDNum = '12000651B'"));
    }
    static std::string Key(const ui::ListGrid& g, int r) {
        return rt::Trim(g.TextMatrix(r, Cols::colItemID)) + "@" + rt::Trim(g.TextMatrix(r, Cols::colLocation));
    }

    // The money rules of the distribution window, after a gesture: every offered amount and every share
    // within the line's own charge at its location, no share below nothing, each category's shares within
    // its insurer amount.
    void ExpectWithinCharges(rates::frmPHICAmountNew& d, const std::string& after) {
        SCOPED_TRACE(after);
        const ui::ListGrid& g = d.grdPHICAmount;
        std::map<std::string, rt::Money> total;
        for (int r = 1; r < g.Rows(); ++r) {
            const std::string code = g.TextMatrix(r, Cols::colCategory);
            if (code != "2" && code != "3" && code != "4") continue;
            const rt::Money charge = Charge(rt::Trim(g.TextMatrix(r, Cols::colItemID)),
                                            rt::Trim(g.TextMatrix(r, Cols::colRevenue)),
                                            rt::Trim(g.TextMatrix(r, Cols::colLocation)));
            const rt::Money amount = CellMoney(g.TextMatrix(r, Cols::colAmount));
            const rt::Money phic = CellMoney(g.TextMatrix(r, Cols::colPHIC));
            EXPECT_LE(amount, charge) << Key(g, r) << " is offered more than its charge";
            EXPECT_GE(phic, rt::Money()) << Key(g, r);
            EXPECT_LE(phic, charge) << Key(g, r) << " takes more than its charge";
            total[code] += phic;
        }
        for (const auto& [code, sum] : total)
            EXPECT_LE(sum, Budget(code)) << "category " << code << " takes more than its insurer amount";
    }

    // What was saved is what the window showed: each item's stored share, and the statement's line of it.
    void ExpectSavedAsShown(const std::map<std::string, std::string>& shown) {
        for (const auto& [key, phic] : shown) {
            const std::string item = key.substr(0, key.find('@')), location = key.substr(key.find('@') + 1);
            EXPECT_EQ(CellMoney(Scalar("SELECT isnull(sum(PHICAmount),0) FROM Medic_Compensable WHERE IDNum = "
                                       "'12000651B' AND isCompensable = 0 AND isDistribute = 1 AND Code = '" +
                                       item + "' AND LocationID = '" + location + "'")),
                      CellMoney(phic))
                << key << " stored";
            EXPECT_EQ(CellMoney(Scalar("SELECT isnull(sum(PHICAmount),0) FROM tbMedSOA WHERE IDNum = '12000651B' "
                                       "AND ItemID = '" + item + "' AND LocationID = '" + location + "'")),
                      CellMoney(phic))
                << key << " on the statement";
        }
        // The statement adds up to the insurer's amounts.
        EXPECT_EQ(CellMoney(Scalar("SELECT isnull(sum(PHICAmount),0) FROM tbMedSOA WHERE IDNum = '12000651B'")),
                  CellMoney(Scalar("SELECT isnull(MedRoomBoard,0) + isnull(MedDrug,0) + isnull(MedOthers,0) + "
                                   "isnull(MedOR,0) FROM tbMedActual WHERE IDNum = '12000651B'")));
    }
};

TEST_P(DistributionByLocation, EachLocationIsAnItemOfItsOwn) {
    const LocationCase& c = GetParam();
    std::map<std::string, double> offered;
    std::map<std::string, std::string> shown;
    ComputeNewOutPatient("12000651B", [&](frmMedComputationOPNew& w) {
        ExpectNewOutPatientSound(w, "the opening");
        desk.OnModal<compute::tagging::frmSlashing>("frmSlashing", [&](compute::tagging::frmSlashing& t) {
            EXPECT_TRUE(t.cmdActivate.UserClick());
            int lines = 0;
            for (int r = 1; r < t.grdCompensable.Rows(); ++r) {
                if (t.grdCompensable.TextMatrix(r, 1) != "LB001") continue;
                ++lines;
                if (c.tagSecondLocationOut && rt::Trim(t.grdCompensable.TextMatrix(r, 10)) == "31")
                    EXPECT_TRUE(t.grdCompensable.UserDblClickCell(r, 2));
            }
            EXPECT_EQ(lines, 2) << "one tagging line per location";
            EXPECT_TRUE(t.cmdExit.UserClick());
        });
        ASSERT_TRUE(w.cmdSlashing.UserClick());
        EXPECT_TRUE(desk.Done()) << desk.Pending();
        ExpectNewOutPatientSound(w, "tagged");

        bool distributed = false;
        desk.OnModal<rates::frmPHICAmountNew>("frmPHICAmountNew", [&](rates::frmPHICAmountNew& d) {
            distributed = true;
            const ui::ListGrid& g = d.grdPHICAmount;
            for (int r = 1; r < g.Rows(); ++r)
                if (g.TextMatrix(r, Cols::colCategory) == "3")
                    offered[Key(g, r)] = CellMoney(g.TextMatrix(r, Cols::colAmount)).ToDouble();
            ExpectWithinCharges(d, "the opening");
            ASSERT_TRUE(d.cmdDistribute.UserClick());
            ExpectWithinCharges(d, "Distribute");
            for (int r = 1; r < g.Rows(); ++r)
                shown[Key(g, r)] = g.TextMatrix(r, Cols::colPHIC);
            desk.ExpectMsgBox("Successfully saved! Do you want to exit?", ui::vbYes, "MESSAGE");
            ASSERT_TRUE(d.cmdSave.UserClick());
            EXPECT_FALSE(d.IsLoaded());
        });
        ASSERT_TRUE(w.cmdDistribute.Enabled());
        ASSERT_TRUE(w.cmdDistribute.UserClick());
        EXPECT_TRUE(desk.Done()) << desk.Pending();
        EXPECT_TRUE(distributed) << "the distribution window was not opened";
        ExpectNewOutPatientSound(w, "distributed");
        w.SaveCompleted = true;
        w.Unload();
    });
    EXPECT_EQ(offered, c.othersOffered);
    ExpectSavedAsShown(shown);
    // A line tagged not compensable is not an item the insurer pays, whatever the other location's tag.
    EXPECT_EQ(Scalar("SELECT count(*) FROM Medic_Compensable WHERE IDNum = '12000651B' AND Code = 'LB001' AND "
                     "LocationID = '31' AND isCompensable = 0"),
              c.tagSecondLocationOut ? "0" : "1");
    EXPECT_EQ(Scalar("SELECT count(*) FROM Medic_Compensable WHERE IDNum = '12000651B' AND Code = 'LB001' AND "
                     "LocationID = '30' AND isCompensable = 0"),
              "1");
}

const LocationCase kLocationCases[] = {
    {"BothLocationsCompensable", false, {{"LB001@30", 800}, {"LB001@31", 400}, {"XR001@40", 400}}},
    {"SecondLocationTaggedOut", true, {{"LB001@30", 800}, {"XR001@40", 400}}},
};
INSTANTIATE_TEST_SUITE_P(Cases, DistributionByLocation, ::testing::ValuesIn(kLocationCases),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace computetest
