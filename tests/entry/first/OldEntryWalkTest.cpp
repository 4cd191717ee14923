// The first-period entry window as the clerk uses it: reached from the Computed list, amounts typed into
// its grids, the save refused or accepted, and the window's keyboard order. Every gesture that changes a
// charge is followed by the grid's money rules (insurer + patient = actual per category, TOTAL = the sum of
// its column); what is stored is what was shown.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "entry/first/OldEntryFixture.h"
#include "platform/runtime/Text.h"

namespace oldentrytest {
namespace {

// The demo hospital works the patient claims out as the charges are typed.
class OldEntryWalk : public OldEntryFromMain {
protected:
    void SetUp() override {
        OldEntryFromMain::SetUp();
        app::Shared().isAllowEntryAutomaticCompute = true;
    }
};

const char* const kChargeColumns[] = {"ActualRoomBoard",       "ActualDrug",
                                      "ActualOthers",          "ActualOR",
                                      "ActualOutside",         "HospitalClaimRoomBoard",
                                      "HospitalClaimDrug",     "HospitalClaimOthers",
                                      "HospitalClaimOR",       "HospitalClaimOutside",
                                      "PatientClaimRoomBoard", "PatientClaimDrug",
                                      "PatientClaimOthers",    "PatientClaimOR",
                                      "PatientClaimOutside"};

// ---- Amounts below zero ---------------------------------------------------------------------------------

// A charge or a fee typed below zero would be stored as it stands, and Claim Form 2 would ask the insurer
// for a negative bill: the save names the cell and writes nothing.
struct NegativeCase {
    const char* what;
    int page;  // the tab page of the grid
    bool fees; // the doctors grid, else the charges grid
    int row, col;
    const char* typed;
};

class OldEntryNegativeAmount : public OldEntryWalk, public ::testing::WithParamInterface<NegativeCase> {};

TEST_P(OldEntryNegativeAmount, IsRefusedBySaveAndNothingIsWritten) {
    const NegativeCase& c = GetParam();
    auto stored = [this] {
        std::vector<std::string> values;
        for (const char* column : kChargeColumns)
            values.push_back(Column("Medicare..tbMedClaim", column, kSavedIn));
        auto rs = conn->Open("select DocType, ActualPF, MedicarePF, PatientPF from Medicare..tbMedDoctors "
                             "where IDNum = '11000361' order by DocType");
        for (; !rs.IsEOF(); rs.MoveNext())
            values.push_back(rs.Fields("DocType").Text() + "|" + rs.Fields("ActualPF").Text() + "|" +
                             rs.Fields("MedicarePF").Text() + "|" + rs.Fields("PatientPF").Text());
        return values;
    };
    ComputationClaimsNothing(kSavedIn); // charges the clerk types (a computed claim's take none)
    const std::vector<std::string> before = stored();
    ASSERT_TRUE(OpenFromComputedList(kSavedIn, [&](frmOldEntry& w) {
        ASSERT_TRUE(w.stMed.UserSelectTab(c.page));
        ui::EditGrid& grid = c.fees ? w.geDoctors : w.geCharges;
        ASSERT_TRUE(grid.UserEditCell(c.row, c.col, c.typed));
        ExpectChargesAddUp(w);
        const std::string shown = rt::Trim(grid.TextMatrix(c.row, c.col));
        desk.ExpectMsgBox(rt::Trim(grid.TextMatrix(0, c.col)) + " of " + rt::Trim(grid.TextMatrix(c.row, 0)) +
                              ": \"" + shown + "\" is less than zero.",
                          ui::vbOK, "MESSAGE");
        ASSERT_TRUE(w.cmdSave.UserClick());
        EXPECT_TRUE(w.IsLoaded()) << "the window stays open with what was typed";
        EXPECT_EQ(grid.Row(), c.row) << "the cell named has the focus";
        EXPECT_EQ(grid.Col(), c.col);
        EXPECT_EQ(rt::Trim(grid.TextMatrix(c.row, c.col)), shown);
        ExpectChargesAddUp(w);
        // The print writes the claim as the save does: refused the same way.
        ASSERT_TRUE(w.cmdPrintClaim.UserClick());
        desk.ExpectMsgBox(rt::Trim(grid.TextMatrix(0, c.col)) + " of " + rt::Trim(grid.TextMatrix(c.row, 0)) +
                              ": \"" + shown + "\" is less than zero.",
                          ui::vbOK, "MESSAGE");
        ASSERT_TRUE(w.cmdPrint.UserClick());
        desk.ExpectMsgBox("Are you sure to exit?", ui::vbYes, "Medicare");
        w.PressKey(ui::vbKeyEscape);
    })) << c.what;
    EXPECT_EQ(stored(), before) << "nothing written";
    EXPECT_TRUE(desk.Done()) << desk.Pending();
}

INSTANTIATE_TEST_SUITE_P(EveryTypedAmount, OldEntryNegativeAmount,
                         ::testing::Values(NegativeCase{"actual charge", 2, false, 4, 1, "-500"},
                                           NegativeCase{"hospital claim", 2, false, 2, 2, "-100"},
                                           NegativeCase{"doctor's actual fee", 3, true, 1, 3, "-3500"},
                                           NegativeCase{"insurer's share of a fee", 3, true, 2, 4, "-10"}),
                         [](const ::testing::TestParamInfo<NegativeCase>& i) {
                             return std::to_string(i.index);
                         });

// Zero is an amount like any other: a category with nothing charged saves, and what is stored is what
// the grid showed.
TEST_F(OldEntryWalk, ZeroChargesAreSavedAsShown) {
    ComputationClaimsNothing(kSavedIn); // charges the clerk types (a computed claim's take none)
    std::vector<std::string> shown;
    ASSERT_TRUE(OpenFromComputedList(kSavedIn, [&](frmOldEntry& w) {
        ASSERT_TRUE(w.stMed.UserSelectTab(2));
        ASSERT_TRUE(w.geCharges.UserEditCell(3, 2, "0"));
        ExpectChargesAddUp(w);
        ASSERT_TRUE(w.geCharges.UserEditCell(3, 1, "0"));
        ExpectChargesAddUp(w);
        for (int c = 1; c <= 3; ++c)
            for (int r = 1; r <= 5; ++r)
                shown.push_back(rt::PlainNumber(rt::AmountOrZero(w.geCharges.TextMatrix(r, c))));
        ASSERT_TRUE(w.cmdSave.UserClick());
        EXPECT_FALSE(w.IsLoaded());
    }));
    for (std::size_t i = 0; i < shown.size(); ++i)
        EXPECT_EQ(
            rt::PlainNumber(rt::AmountOrZero(Column("Medicare..tbMedClaim", kChargeColumns[i], kSavedIn))),
            shown[i])
            << kChargeColumns[i];
    EXPECT_TRUE(desk.Done()) << desk.Pending();
}

// ---- A fee without its doctor ------------------------------------------------------------------------------

// A fee typed on a doctor's row that names no doctor has no slot to go to: the save would drop it without
// a word. The save and the print name the row and write nothing; with the doctor chosen the fee is stored.
TEST_F(OldEntryWalk, AFeeOnARowWithoutADoctorIsRefusedUntilTheDoctorIsChosen) {
    auto fees = [this] {
        return Scalar("select count(*) from Medicare..tbMedDoctors where IDNum = '11000365B'") + " doctors, " +
               Scalar("select isnull(sum(MedicarePF),0) from Medicare..tbMedDoctors where IDNum = '11000365B'");
    };
    const std::string before = fees();
    const std::string refusal = "Physician 1: a fee is typed, but no doctor is chosen on this row. Choose the "
                                "doctor, or clear the fee.";
    ASSERT_TRUE(OpenFromComputedList(kSavedOut, [&](frmOldEntry& w) {
        ASSERT_TRUE(w.stMed.UserSelectTab(3));
        ASSERT_TRUE(w.geDoctors.TextMatrix(1, 1).empty());
        ASSERT_TRUE(w.geDoctors.UserEditCell(1, 4, "999"));
        ExpectChargesAddUp(w);
        desk.ExpectMsgBox(refusal, ui::vbOK, "MESSAGE");
        ASSERT_TRUE(w.cmdSave.UserClick());
        EXPECT_TRUE(w.IsLoaded());
        EXPECT_EQ(w.geDoctors.Row(), 1);
        EXPECT_EQ(w.geDoctors.Col(), 1) << "the code cell waits for the doctor";
        ASSERT_TRUE(w.cmdPrintClaim.UserClick());
        desk.ExpectMsgBox(refusal, ui::vbOK, "MESSAGE");
        ASSERT_TRUE(w.cmdPrint.UserClick());
        EXPECT_EQ(fees(), before) << "nothing written";
        // The clerk names the doctor: the fee goes with him.
        ASSERT_TRUE(w.geDoctors.UserEditCell(1, 1, "D001"));
        ASSERT_TRUE(w.cmdSave.UserClick());
        EXPECT_FALSE(w.IsLoaded());
    }));
    EXPECT_EQ(Scalar("select MedicarePF from Medicare..tbMedDoctors where IDNum = '11000365B' and DocCode = 'D001'"),
              "999");
    EXPECT_TRUE(desk.Done()) << desk.Pending();
}

} // namespace
} // namespace oldentrytest
