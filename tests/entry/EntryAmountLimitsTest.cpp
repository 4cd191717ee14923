// Money the claim asks for: an amount below zero, a hospital claim above its actual charges and a
// doctor's Medicare share above his actual fee are refused where they are typed (the cell takes back
// its text) and again by the save, naming the row and the column, before anything is written.
#include <gtest/gtest.h>

#include <string>

#include "EntryFixture.h"

namespace {

using entrytest::EntryShown;
using entrytest::frmEntryACR;

// Checks the limits on amounts in the charges and doctors grids at two points: when a cell is
// edited and when the claim is saved. Both tests walk the same table of refusals, and Fill first
// lays down valid amounts so that the typed one is what causes the refusal. The save test also
// compares stored amounts with those read before its first attempt, to show that nothing was
// written.
class AmountLimits : public EntryShown {
protected:
    // Drugs actual 1,000.00 / claim 800.00 and Physician 1 (D001) actual 1,000.00 / Medicare 800.00.
    void Fill() {
        w().txtDays.Text("4");
        auto& c = w().geCharges;
        c.TextMatrix(2, 1, "1000.00");
        // The two shares add up to the actual charge (800 + 200 = 1,000), so the row breaks no
        // limit until a case changes it.
        c.TextMatrix(2, 2, "800.00");
        c.TextMatrix(2, 3, "200.00");
        auto& d = w().geDoctors;
        d.TextMatrix(1, 1, "D001");
        d.TextMatrix(1, 3, "1000.00");
        d.TextMatrix(1, 4, "800.00");
        d.TextMatrix(1, 5, "200.00");
    }
    // The doctors table holds a row per doctor type, so the query is narrowed to 'P', the row of
    // Physician 1; the claim table needs no such filter.
    std::string Stored(const char* column, const char* table) {
        return Scalar(std::string("select ") + column + " from Medicare.." + table +
                      " where IDNum = '24000098'" +
                      (std::string(table) == "tbMedDoctors" ? " and DocType = 'P'" : ""));
    }
};

struct AmountRefusal {
    bool doctors; // the doctors grid, else the charges grid
    int row, col;
    const char* typed;
    const char* message;
};

// An actual amount of -1000 also puts the claim of 800.00 above it, yet the message expected is
// the one about being below zero.
const AmountRefusal kRefusals[] = {
    {false, 2, 2, "5000",
     "Hospital Claim of b. Drugs & Medicines: \"5000\" is more than its Actual Charges (1,000.00)."},
    {false, 2, 1, "-1000", "Actual Charges of b. Drugs & Medicines: \"-1000\" is less than zero."},
    {false, 3, 3, "-700", "Patient Claim of c. Xray/Lab/Others: \"-700\" is less than zero."},
    {true, 1, 4, "9000", "Medicare of Physician 1: \"9000\" is more than its Actual (1,000.00)."},
    {true, 1, 3, "-5", "Actual of Physician 1: \"-5\" is less than zero."},
    {true, 1, 5, "-8000", "Patient of Physician 1: \"-8000\" is less than zero."},
};

TEST_F(AmountLimits, RefusedAtTheCellWhichTakesBackItsText) {
    for (const AmountRefusal& r : kRefusals) {
        SCOPED_TRACE(r.message);
        Fill();
        auto& g = r.doctors ? w().geDoctors : w().geCharges;
        w().stMed.Tab(r.doctors ? 3 : 2);
        // Read from the grid rather than assumed, since Fill does not set every cell used here,
        // such as row 3, column 3.
        const std::string before = g.TextMatrix(r.row, r.col);
        desk.ExpectMsgBox(r.message, ui::vbOK, "MESSAGE");
        g.UserEditCell(r.row, r.col, r.typed);
        EXPECT_EQ(g.TextMatrix(r.row, r.col), before);
        EXPECT_EQ(g.Row(), r.row);
        EXPECT_EQ(g.Col(), r.col);
        EXPECT_TRUE(desk.Done()) << desk.Pending();
    }
}

TEST_F(AmountLimits, AShareUpToTheWholeIsTaken) {
    Fill();
    w().stMed.Tab(2);
    // A share equal to the actual amount is the highest one accepted. The thousands comma is read
    // as part of the number, and the cell keeps the text as typed.
    ASSERT_TRUE(w().geCharges.UserEditCell(2, 2, "1,000.00"));
    EXPECT_EQ(w().geCharges.TextMatrix(2, 2), "1,000.00");
    w().stMed.Tab(3);
    ASSERT_TRUE(w().geDoctors.UserEditCell(1, 4, "1000"));
    EXPECT_EQ(w().geDoctors.TextMatrix(1, 4), "1000");
    EXPECT_TRUE(desk.Done()) << desk.Pending();
}

TEST_F(AmountLimits, RefusedAtTheSaveNamingTheCellAndNothingIsWritten) {
    const std::string drug = Stored("HospitalClaimDrug", "tbMedClaim");
    const std::string fee = Stored("MedicarePF", "tbMedDoctors");
    for (const AmountRefusal& r : kRefusals) {
        SCOPED_TRACE(r.message);
        Fill();
        auto& g = r.doctors ? w().geDoctors : w().geCharges;
        const std::string before = g.TextMatrix(r.row, r.col);
        // Setting the text directly skips the check made on a user's edit, so the bad amount is
        // still there for the save to refuse.
        g.TextMatrix(r.row, r.col, r.typed);
        desk.ExpectMsgBox(r.message, ui::vbOK, "MESSAGE");
        w().cmdSave.UserClick();
        EXPECT_TRUE(Window().IsLoaded());
        EXPECT_TRUE(desk.Done()) << desk.Pending();
        EXPECT_EQ(Stored("HospitalClaimDrug", "tbMedClaim"), drug);
        EXPECT_EQ(Stored("MedicarePF", "tbMedDoctors"), fee);
        // Fill would not reset row 3, column 3, so a -700 left there could be refused in place of
        // the next case's amount.
        g.TextMatrix(r.row, r.col, before);
    }
    // The purchases bought outside: never below zero either.
    Fill();
    // Both grids are valid again at this point, which leaves this box as the reason for the
    // refusal.
    w().txtTotalDrugs.Text("-50");
    desk.ExpectMsgBox("Total cost of purchase/s for drugs/medicines and/or medical supplies: \"-50\" is less "
                      "than zero.",
                      ui::vbOK, "MESSAGE");
    w().cmdSave.UserClick();
    EXPECT_TRUE(Window().IsLoaded());
    EXPECT_TRUE(desk.Done()) << desk.Pending();
}

} // namespace
