// The New-rules window's main road as a clerk walks it on the demo hospital: the claim found on the
// Discharge list, "Automatic Computation", a package chosen in the package list with the keyboard, the
// charges tagged in the real tagging window, Save with its questions answered, the window closed, and the
// claim found again on the Computed list opening as it was saved (grid, package, doctors), every stored row
// as the window showed it.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "compute/ComputeShared.h"
#include "compute/NewRulesRoad.h"
#include "compute/common/ComputeGrid.h"
#include "compute/newrules/frmMedComputationNew.h"
#include "platform/runtime/Format.h"
#include "platform/runtime/Text.h"
#include "platform/ui/Ui.h"

namespace computetest {
namespace {

using compute::frmMedComputationNew;

class NewRulesJourneyTest : public NewRulesRoad {
protected:
    // What the clerk sees of the computation: each row's bill, insurer, patient and "Actual" cells, the
    // package chosen and its hospital part, the doctors' rows (code, name, role, actual fee, share).
    static std::vector<std::string> Shown(frmMedComputationNew& w) {
        std::vector<std::string> v;
        for (int r = 1; r < w.geCompute.Rows(); ++r) {
            std::string row = rt::Trim(w.geCompute.TextMatrix(r, 0)) + ":";
            for (int c = 1; c <= 4; ++c)
                row += " " + rt::Format(compute::common::GridAmount(w.geCompute, r, c), "0.00");
            v.push_back(row);
        }
        v.push_back("package " + rt::Trim(w.cmbPackageID(0).Text()) + " " + w.cmbPackage(0).Text() + " (" +
                    w.lblCaseRates(0).Caption() + ")");
        for (int r = 1; r < w.geDoctor.Rows(); ++r) {
            if (rt::Trim(w.geDoctor.TextMatrix(r, 0)).empty()) continue;
            std::string row = "doctor";
            for (int c = 0; c <= 3; ++c)
                row += " " + rt::Trim(w.geDoctor.TextMatrix(r, c));
            v.push_back(row);
        }
        return v;
    }

    // The stored computation as the window shows it: per category "insurer/patient", then the package.
    std::vector<std::string> StoredShares(const std::string& idNum) {
        const auto row = ComputationRow(*conn, idNum,
                                        {"MedRoomBoard", "PatRoomBoard", "MedDrug", "PatDrug", "MedOthers",
                                         "PatOthers", "MedOR", "PatOR", "PackageID"});
        std::vector<std::string> v;
        if (row.empty()) return v;
        for (const char* c : {"RoomBoard", "Drug", "Others", "OR"})
            v.push_back(rt::Format(rt::Val(row.at(std::string("Med") + c)), "0.00") + "/" +
                        rt::Format(rt::Val(row.at(std::string("Pat") + c)), "0.00"));
        v.push_back("package " + rt::Trim(row.at("PackageID")));
        return v;
    }
    static std::vector<std::string> ShownShares(frmMedComputationNew& w) {
        std::vector<std::string> v;
        for (int r = 1; r <= 4; ++r)
            v.push_back(rt::Format(compute::common::GridAmount(w.geCompute, r, compute::common::kMedicare), "0.00") + "/" +
                        rt::Format(compute::common::GridAmount(w.geCompute, r, compute::common::kPatient), "0.00"));
        v.push_back("package " + rt::Trim(w.cmbPackageID(0).Text()));
        return v;
    }
    // The doctors' fee rows stored: "code role share of actual".
    std::vector<std::string> StoredDoctors(const std::string& idNum) {
        return FirstColumnOf(*conn, "SELECT DoctorID || ' ' || DocType || ' ' || printf('%.2f', MedicarePF) || "
                                    "' of ' || printf('%.2f', ActualPF) FROM main.tbMedActualDoctor WHERE IDNum = '" +
                                        idNum + "' ORDER BY DoctorID, DocType");
    }
    static std::vector<std::string> ShownDoctors(frmMedComputationNew& w) {
        std::vector<std::string> v;
        for (int r = 1; r < w.geDoctor.Rows(); ++r) {
            const std::string code = rt::Trim(w.geDoctor.TextMatrix(r, 0));
            if (code.empty()) continue;
            v.push_back(code + " " + rt::Trim(w.DoctorFees.CellAt(r, compute::common::DoctorFeeModel::Cell::Role)) +
                        " " + rt::Format(compute::common::GridAmount(w.geDoctor, r, 3), "0.00") + " of " +
                        rt::Format(compute::common::GridAmount(w.geDoctor, r, 2), "0.00"));
        }
        return v;
    }
};

// 13000501 ALCANTARA, "O", not computed: bills 4,000 / 5,000 / 3,000 / 0 (12,000), the attending doctor
// D001. The clerk tags the charges (every line compensable), goes to the package list and types "P": the
// first package after NONE whose name starts with it, 505 PNEUMONIA PACKAGE (15,000, of which 4,500 the
// doctors' fee: 10,500 for the hospital). Its hospital part is spread by each category's part of the bill
// to the hundredth: room and board 4,000 / 12,000 = .33 -> 3,465; drugs 5,000 / 12,000 = .42 -> 4,410;
// others 3,000 / 12,000 = .25 -> 2,625; the O.R. nothing; the patient the rest of each bill (535, 590,
// 375). A package whose charges are tagged waits for the tagging before Save: tagged again, the spread
// stands, Save stores it and closes the window. Opened again from the Computed list the claim shows the
// grid, the package and the doctors as saved.
TEST_F(NewRulesJourneyTest, APackageChosenByKeyboardTaggedSavedAndReopened) {
    Find(kDischarge, "ALCANTARA");
    ASSERT_TRUE(Listed(kDischarge, 3, "13000501"));
    std::vector<std::string> shown, shownShares, shownDoctors;
    Compute<frmMedComputationNew>("frmMedComputationNew", [&](frmMedComputationNew& w) {
        EXPECT_EQ(w.IdNum(), "13000501");
        ExpectSound(w, "opening");
        TagEveryLine(w, "tagged");
        ASSERT_TRUE(w.cmbPackage(0).SetFocus());
        w.Type("P");
        EXPECT_EQ(w.cmbPackage(0).Text(), "PNEUMONIA PACKAGE");
        EXPECT_EQ(rt::Trim(w.cmbPackageID(0).Text()), "505");
        ExpectSound(w, "package chosen");
        EXPECT_EQ(Column(w, compute::common::kMedicare), (std::vector<double>{3465, 4410, 2625, 0, 10500}));
        EXPECT_EQ(Column(w, compute::common::kPatient), (std::vector<double>{535, 590, 375, 0, 1500}));
        EXPECT_FALSE(w.cmdSave.Enabled()) << "the package's charges are tagged first";
        TagEveryLine(w, "tagged under the package");
        EXPECT_EQ(Column(w, compute::common::kMedicare), (std::vector<double>{3465, 4410, 2625, 0, 10500}));
        shown = Shown(w);
        shownShares = ShownShares(w);
        shownDoctors = ShownDoctors(w);
        ASSERT_TRUE(w.cmdSave.Enabled());
        ASSERT_TRUE(w.cmdSave.UserClick());
        EXPECT_FALSE(w.IsLoaded()) << "a completed save closes the window";
    });
    EXPECT_TRUE(desk.Done()) << desk.Pending();
    EXPECT_EQ(StoredShares("13000501"), shownShares);
    EXPECT_EQ(StoredDoctors("13000501"), shownDoctors);

    Find(kComputed, "ALCANTARA");
    ASSERT_TRUE(Listed(kComputed, 1, "13000501"));
    Compute<frmMedComputationNew>("frmMedComputationNew", [&](frmMedComputationNew& w) {
        EXPECT_EQ(Shown(w), shown) << "the claim opens as it was saved";
        EXPECT_EQ(ShownDoctors(w), shownDoctors);
        ExpectSound(w, "reopened");
        CloseWindow(w);
    });
    EXPECT_TRUE(desk.Done()) << desk.Pending();
}

} // namespace
} // namespace computetest
