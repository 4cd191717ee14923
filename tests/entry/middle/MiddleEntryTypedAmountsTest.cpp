// The middle generation's save refuses what the clerk typed that cannot be stored as shown: a charge or a
// fee below zero, and a fee on a doctor's row that names no doctor. Reached from the Computed list; the
// refused save writes nothing.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "entry/middle/MiddleEntryFixture.h"
#include "platform/runtime/Text.h"

namespace middletest {
namespace {

// Types an unacceptable amount into a grid of the entry window, tries to save, and checks the
// message, the cell left selected and the database. The fixture reads the claim's charges and
// doctors' fees into a list of texts before the window opens and again after it closes, and equal
// lists prove that the refused save changed none of them. The typing, saving and closing happen in
// the callback that runs while the window is open.
class MiddleEntryTypedAmounts : public MiddleEntryFromMain {
protected:
    void SetUp() override {
        MiddleEntryFromMain::SetUp();
        app::Shared().isAllowEntryAutomaticCompute = true;
    }
    // The claim's stored charges and doctors' fees.
    std::vector<std::string> Stored() {
        // The charge columns come first in a fixed order, then one joined text per doctor's row.
        // Sorting by DocType keeps the rows in a steady order, so two readings can be compared
        // directly.
        std::vector<std::string> values;
        for (const char* column : {"ActualRoomBoard", "ActualDrug", "ActualOthers", "ActualOR",
                                   "HospitalClaimRoomBoard", "HospitalClaimDrug", "HospitalClaimOthers",
                                   "HospitalClaimOR", "PatientClaimOR"})
            values.push_back(Column("Medicare..tbMedClaim", column, kSavedIn));
        auto rs = conn->Open("select DocType, DocCode, ActualPF, MedicarePF from Medicare..tbMedDoctors "
                             "where IDNum = '" + std::string(kSavedIn) + "' order by DocType");
        for (; !rs.IsEOF(); rs.MoveNext())
            values.push_back(rs.Fields("DocType").Text() + "|" + rs.Fields("DocCode").Text() + "|" +
                             rs.Fields("ActualPF").Text() + "|" + rs.Fields("MedicarePF").Text());
        return values;
    }
};

TEST_F(MiddleEntryTypedAmounts, AChargeBelowZeroIsNamedAndNothingIsWritten) {
    ComputationClaimsNothing(kSavedIn); // charges the clerk types (a computed claim's take none)
    const std::vector<std::string> before = Stored();
    ASSERT_TRUE(OpenFromComputedList(kSavedIn, [&](frmEntry& w) {
        ASSERT_TRUE(w.stMed.UserSelectTab(2));
        ASSERT_TRUE(w.geCharges.UserEditCell(4, 1, "-500"));
        // The message quotes the cell as the grid holds it, so the text is read back instead of
        // taking "-500" for granted. The column heading comes from row 0 and the charge's name
        // from column 0.
        const std::string shown = rt::Trim(w.geCharges.TextMatrix(4, 1));
        desk.ExpectMsgBox(rt::Trim(w.geCharges.TextMatrix(0, 1)) + " of " + rt::Trim(w.geCharges.TextMatrix(4, 0)) +
                              ": \"" + shown + "\" is less than zero.",
                          ui::vbOK, "MESSAGE");
        ASSERT_TRUE(w.cmdSave.UserClick());
        EXPECT_TRUE(w.IsLoaded()) << "the window stays open with what was typed";
        // The refusal also moves the grid to the offending cell, row 4, column 1.
        EXPECT_EQ(w.geCharges.Row(), 4);
        EXPECT_EQ(w.geCharges.Col(), 1);
        CloseQuietly(w);
    }));
    EXPECT_EQ(Stored(), before) << "nothing written";
    EXPECT_TRUE(desk.Done()) << desk.Pending();
}

TEST_F(MiddleEntryTypedAmounts, AFeeOnARowWithoutADoctorIsNamedAndNothingIsWritten) {
    const std::vector<std::string> before = Stored();
    ASSERT_TRUE(OpenFromComputedList(kSavedIn, [&](frmEntry& w) {
        ASSERT_TRUE(w.stMed.UserSelectTab(3));
        // Finds the first row whose doctor cell, column 1, is blank. Row 0 is skipped, so 0 can
        // mean that no such row was found.
        int empty = 0;
        for (int r = 1; r < w.geDoctors.Rows() && !empty; ++r)
            if (rt::Trim(w.geDoctors.TextMatrix(r, 1)).empty()) empty = r;
        ASSERT_GT(empty, 0) << "a row without a doctor";
        // Column 3 takes the fee; the doctor's cell on the same row stays blank, which is what the
        // save must refuse.
        ASSERT_TRUE(w.geDoctors.UserEditCell(empty, 3, "999"));
        desk.ExpectMsgBox(rt::Trim(w.geDoctors.TextMatrix(empty, 0)) +
                              ": a fee is typed, but no doctor is chosen on this row. Choose the doctor, or "
                              "clear the fee.",
                          ui::vbOK, "MESSAGE");
        ASSERT_TRUE(w.cmdSave.UserClick());
        EXPECT_TRUE(w.IsLoaded());
        EXPECT_EQ(w.geDoctors.Row(), empty);
        // The fee was typed in column 3, yet the selection goes to column 1, where the doctor is
        // missing.
        EXPECT_EQ(w.geDoctors.Col(), 1) << "the doctor's cell has the focus";
        CloseQuietly(w);
    }));
    EXPECT_EQ(Stored(), before) << "nothing written";
    EXPECT_TRUE(desk.Done()) << desk.Pending();
}

} // namespace
} // namespace middletest
