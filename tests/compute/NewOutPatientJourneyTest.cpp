// The New-rules out-patient window's main road as a clerk walks it on the demo hospital: 12000651B ABELLA
// found on the Out-Patient list, "Automatic Computation", the charges tagged in the real tagging window
// (F4), the appendectomy chosen in the real RVS window (closed once without a choice), the computation
// saved (F2), the window closed by the save, and the visit found again on the Computed
// list opening as it was saved, every stored row as the window showed it, and the clerk's to save again.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <type_traits>
#include <vector>

#include "compute/ComputeShared.h"
#include "compute/NewOutPatientFixture.h"
#include "compute/common/ComputeGrid.h"
#include "compute/WindowHands.h"
#include "compute/tagging/frmSlashing.h"
#include "lookup/frmRVS.h"
#include "platform/runtime/Convert.h"
#include "platform/runtime/Format.h"
#include "platform/runtime/Text.h"
#include "platform/ui/Ui.h"

namespace computetest {
namespace {

class NewOutPatientJourneyTest : public NewOutPatientRoad {
protected:
    // What the clerk sees: each row's bill, insurer, patient and "Actual" cells, then the doctors' rows
    // (code, role, actual fee, share).
    static std::vector<std::string> Shown(frmMedComputationOPNew& w) {
        std::vector<std::string> v;
        for (int col = compute::common::kActualHB; col <= compute::common::kActual; ++col)
            for (const std::string& cell : NewOutPatientColumn(w, col))
                v.push_back(std::to_string(col) + ": " + rt::Format(rt::AmountOrZero(cell), "0.00"));
        for (int r = 1; r < w.geDoctor.Rows(); ++r) {
            if (rt::Trim(w.geDoctor.TextMatrix(r, 0)).empty()) continue;
            v.push_back("doctor " + rt::Trim(w.geDoctor.TextMatrix(r, compute::common::colCode)) + " " +
                        rt::Trim(w.geDoctor.TextMatrix(r, compute::common::RoleColumn<std::remove_cvref_t<decltype(w)>>())) + " " +
                        rt::Trim(w.geDoctor.TextMatrix(r, compute::common::colActual)) + " " +
                        rt::Trim(w.geDoctor.TextMatrix(r, compute::common::colPhilHealth)));
        }
        return v;
    }
    // The insurer's and patient's shares per category, as stored and as shown.
    std::vector<std::string> StoredShares(const std::string& idNum) {
        const auto row = ComputationRow(*conn, idNum, {"MedDrug", "PatDrug", "MedOthers", "PatOthers", "MedOR", "PatOR"});
        std::vector<std::string> v;
        for (const char* c : {"Drug", "Others", "OR"})
            v.push_back(rt::Format(rt::Val(row.at(std::string("Med") + c)), "0.00") + "/" +
                        rt::Format(rt::Val(row.at(std::string("Pat") + c)), "0.00"));
        return v;
    }
    static std::vector<std::string> ShownShares(frmMedComputationOPNew& w) {
        std::vector<std::string> v;
        for (int r = 1; r <= 3; ++r)
            v.push_back(rt::Format(compute::common::GridAmount(w.geCompute, r, compute::common::kMedicare), "0.00") +
                        "/" + rt::Format(compute::common::GridAmount(w.geCompute, r, compute::common::kPatient), "0.00"));
        return v;
    }
};

// Bills 1,500 / 1,200 (laboratory 800, X-ray 400) / 3,000, "Ordinary" at the opening, nothing tagged: Save
// waits. F4 opens the first tagging window; the clerk takes every line and tags the X-ray not compensable:
// "Actual" 1,500 / 800 / 3,000, the drugs 1,500 and the others 800 within the ordinary ceilings. F2 saves
// and closes the window; the visit leaves the Out-Patient road's window and is found on the Computed list,
// opening as it was saved, the surgeon D003 with it, and the clerk's to save again.
TEST_F(NewOutPatientJourneyTest, TaggedSavedAndOpenedAgainAsSaved) {
    std::vector<std::string> shownAtSave, sharesAtSave;
    ComputeNewOutPatient("12000651B", [&](frmMedComputationOPNew& w) {
        ExpectNewOutPatientSound(w, "the opening");
        EXPECT_EQ(w.GetCase(), "O");
        EXPECT_FALSE(w.cmdSave.Enabled()) << "nothing is tagged yet";
        desk.OnModal<compute::tagging::frmSlashing>(
            "frmSlashing", [](compute::tagging::frmSlashing& t) { TagEveryLineBut(t, {"XR001"}); });
        w.PressKey(ui::vbKeyF4);
        EXPECT_TRUE(desk.Done()) << desk.Pending();
        ExpectNewOutPatientSound(w, "tagged");
        EXPECT_EQ(compute::common::GridAmount(w.geCompute, 1, compute::common::kActual), 1500);
        EXPECT_EQ(compute::common::GridAmount(w.geCompute, 2, compute::common::kActual), 800);
        EXPECT_EQ(compute::common::GridAmount(w.geCompute, 3, compute::common::kActual), 3000);
        EXPECT_EQ(compute::common::GridAmount(w.geCompute, 1, compute::common::kMedicare), 1500);
        EXPECT_EQ(compute::common::GridAmount(w.geCompute, 2, compute::common::kMedicare), 800);
        EXPECT_EQ(compute::common::GridAmount(w.geCompute, 3, compute::common::kMedicare), 0) << "no RVS yet";

        // "&RVS": the RVS window closed without a choice changes nothing; then the appendectomy 44950 (90
        // units) chosen in its tree: the O.R. takes the bracket of 90 units (5,000) within its 3,000 bill,
        // and the surgeon's 90 x 40 = 3,600 is held to his actual fee of 2,500.
        desk.OnModal<lookup::frmRVS>("frmRVS", [](lookup::frmRVS& f) { f.Type("\x1b"); });
        ASSERT_TRUE(w.cmdRUV.UserClick());
        EXPECT_TRUE(desk.Done()) << desk.Pending();
        EXPECT_EQ(rt::Trim(w.lblRVS.Caption()), "");
        EXPECT_EQ(compute::common::GridAmount(w.geCompute, 3, compute::common::kMedicare), 0);
        ExpectNewOutPatientSound(w, "the RVS window closed");
        desk.OnModal<lookup::frmRVS>("frmRVS", [](lookup::frmRVS& f) { ChooseInRvsTree(f, "|44950_53"); });
        ASSERT_TRUE(w.cmdRUV.UserClick());
        EXPECT_TRUE(desk.Done()) << desk.Pending();
        EXPECT_EQ(rt::Trim(w.lblRVS.Caption()), "44950");
        EXPECT_EQ(compute::common::GridAmount(w.geCompute, 3, compute::common::kMedicare), 3000);
        EXPECT_EQ(rt::AmountOrZero(w.geDoctor.TextMatrix(1, compute::common::colPhilHealth)), 2500);
        ExpectNewOutPatientSound(w, "the RVS chosen");

        ASSERT_TRUE(w.cmdSave.Enabled());
        shownAtSave = Shown(w);
        sharesAtSave = ShownShares(w);
        w.PressKey(ui::vbKeyF2);
        EXPECT_TRUE(desk.Done()) << desk.Pending();
        EXPECT_FALSE(w.IsLoaded()) << "the save closes the window";
        EXPECT_TRUE(w.SavedEntry());
    });
    EXPECT_TRUE(desk.Done()) << desk.Pending();
    EXPECT_EQ(StoredShares("12000651B"), sharesAtSave);
    EXPECT_EQ(ComputationRow(*conn, "12000651B", {"UserID", "CaseType", "PatientKind"}),
              (std::map<std::string, std::string>{{"UserID", "CLERK"}, {"CaseType", "O"}, {"PatientKind", "2"}}));
    EXPECT_EQ(FirstColumnOf(*conn, "SELECT DocCode || '/' || DocType FROM main.tbMedDoctors WHERE IDNum = "
                                   "'12000651B' ORDER BY DocCode"),
              std::vector<std::string>{"D003/S"});

    ReopenComputed("12000651B", "ABELLA", [&](frmMedComputationOPNew& w) {
        ExpectNewOutPatientSound(w, "the reopening");
        EXPECT_EQ(Shown(w), shownAtSave);
        EXPECT_EQ(w.GetCase(), "O");
        EXPECT_TRUE(w.cmdSave.Enabled()) << "the clerk's own computation";
        CloseWindow(w);
    });
    EXPECT_TRUE(desk.Done()) << desk.Pending();
}

} // namespace
} // namespace computetest
