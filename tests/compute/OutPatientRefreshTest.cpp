// "&Refresh" ticked before "Slashing" in the out-patient windows of the older schedule and the New rules,
// where the hospital tags in its first tagging window (form "1"): the clerk's own tagging lines of the visit
// go before the tagging window opens, the pharmacy's location (20) included, so that the tagging starts
// afresh on every charge; another clerk's lines stay. Each window on a visit its clerk computed (08000354B,
// 12000653B).
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "app/Shared.h"
#include "compute/ComputeShared.h"
#include "compute/NewOutPatientFixture.h"
#include "compute/OlderOutPatientFixture.h"
#include "compute/tagging/frmSlashing.h"
#include "support/DemoDatabase.h"

namespace computetest {
// Named, not unnamed: the unity build puts this file beside others in one translation unit.
namespace outpatientrefresh {

// The clerk's lines at the pharmacy (20) and the laboratory (30), and another clerk's at the pharmacy, none
// of them a charge of the visit's bill (so that what the tagging window lays out again is not counted).
inline std::string TaggingLinesOf(const std::string& idNum) {
    return "INSERT INTO Medic_DumpCompensable (IDNum, UserID, Code, RevenueID, LocationID, Amount, "
           "isCompensable, "
           "Position) VALUES ('" +
           idNum + "', 'CLERK', 'OLDMED', 'PH', '20', 100, 0, '2'), ('" + idNum +
           "', 'CLERK', 'OLDLAB', 'LB', '30', 100, 0, '3'), ('" + idNum +
           "', 'SUPER', 'SUPERMED', 'PH', '20', 100, 0, '2')";
}

// Where the hospital tags in its first window, the window opened on `idNum` with the seeded lines, then
// "&Refresh" ticked and "Slashing" clicked: only another clerk's line is left when the tagging window opens.
template <class W>
void ExpectRefreshLeavesOnlyAnotherClerksLines(ui::ScriptedDesktop& desk, db::Connection& c,
                                               const std::string& idNum,
                                               const std::function<W&(const std::string&)>& open,
                                               const std::function<void(const std::string&)>& sound) {
    auto& s = app::Shared();
    s.isAllowSlashing = true;
    s.SlashingForm = "1";
    testsupport::Seed(c, TaggingLinesOf(idNum));
    W& w = open(idNum);
    sound("the opening");
    std::vector<std::string> left{"the tagging window did not open"};
    desk.OnModal<compute::tagging::frmSlashing>("frmSlashing", [&](compute::tagging::frmSlashing& t) {
        left =
            FirstColumnOf(c, "SELECT UserID || ' ' || Code FROM main.Medic_DumpCompensable WHERE IDNum = '" +
                                 idNum + "' AND Code IN ('OLDMED', 'OLDLAB', 'SUPERMED') ORDER BY Code");
        t.Unload();
    });
    EXPECT_TRUE(w.chkRecompute.Enabled());
    EXPECT_TRUE(w.chkRecompute.UserClick());
    EXPECT_TRUE(w.cmdSlashing.UserClick());
    EXPECT_TRUE(desk.Done()) << desk.Pending();
    EXPECT_EQ(left, std::vector<std::string>{"SUPER SUPERMED"});
    w.SaveCompleted = true;
}

class OlderOutPatientRefreshTest : public OlderOutPatientFixture {};

TEST_F(OlderOutPatientRefreshTest, TheClerksOwnLinesGoThePharmacysIncluded) {
    ExpectRefreshLeavesOnlyAnotherClerksLines<frmMedComputationOP>(
        desk, *conn, "08000354B",
        [this](const std::string& id) -> frmMedComputationOP& { return OpenOn(id); },
        [this](const std::string& after) { ExpectSound(after); });
}

class NewOutPatientRefreshTest : public NewOutPatientFixture {};

TEST_F(NewOutPatientRefreshTest, TheClerksOwnLinesGoThePharmacysIncluded) {
    ExpectRefreshLeavesOnlyAnotherClerksLines<frmMedComputationOPNew>(
        desk, *conn, "12000653B",
        [this](const std::string& id) -> frmMedComputationOPNew& { return OpenOn(id); },
        [this](const std::string& after) { ExpectSound(after); });
}

} // namespace outpatientrefresh
} // namespace computetest
