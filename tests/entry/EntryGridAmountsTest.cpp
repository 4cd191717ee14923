// The amounts of the charges and doctors grids and the two purchase boxes as the save reads them: written
// with or without thousands separators they are stored whole, and a text that is not an amount stops the
// save with a message that names the field, before anything is asked or written.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "EntryFixture.h"

namespace {

using entrytest::EntryFixture;
using entrytest::frmEntryACR;

// The demo's saved in-patient claim of PEÑARANDA.
using entrytest::kSavedClaim;

class GridAmounts : public EntryFixture {
protected:
    frmEntryACR& Open() {
        frmEntryACR& w = OpenOn(kSavedClaim);
        w.txtDays.Text("4");
        return w;
    }
    int SaveLogCount() {
        return std::stoi(Scalar("select count(*) from Medicare..tbMedLogs where remarks like 'Data Entry%'"));
    }
};

struct Cell {
    bool doctors; // the doctors grid, else the charges grid
    int row, col;
    const char* typed;
    const char* reopened; // what the grid shows when the claim is opened again
};

TEST_F(GridAmounts, AmountsWithThousandsSeparatorsAreSavedWhole) {
    const std::vector<Cell> cells = {
        {false, 3, 1, "1,500.00", "1500.00"}, {false, 3, 2, "1,200.50", "1200.50"},
        {false, 3, 3, "300", "300.00"},       {false, 5, 1, "12,345.67", "12345.67"},
        {true, 1, 3, "3,000.00", "3000.00"},  {true, 1, 4, "2,400.00", "2400.00"},
        {true, 1, 5, "600", "600.00"},        {true, 2, 3, "18,000.00", "18000.00"},
        {true, 4, 3, "2,000.00", "2000.00"},  {true, 4, 4, "1,250.50", "1250.50"},
    };
    frmEntryACR& w = Open();
    w.geDoctors.TextMatrix(1, 1, "D001");
    w.geDoctors.TextMatrix(2, 1, "D003");
    w.geDoctors.TextMatrix(4, 1, "D002");
    for (const Cell& c : cells)
        (c.doctors ? w.geDoctors : w.geCharges).TextMatrix(c.row, c.col, c.typed);
    ASSERT_TRUE(w.cmdSave.UserClick());
    ASSERT_FALSE(w.IsLoaded()) << "the save went through";

    frmEntryACR& again = OpenOn(kSavedClaim);
    for (const Cell& c : cells)
        EXPECT_EQ((c.doctors ? again.geDoctors : again.geCharges).TextMatrix(c.row, c.col), c.reopened)
            << (c.doctors ? "doctors " : "charges ") << c.row << "," << c.col << " typed " << c.typed;
    EXPECT_TRUE(desk.Done()) << desk.Pending();
}

struct Refused {
    const char* name;
    int where; // 0 charges grid, 1 doctors grid, 2 drugs box, 3 laboratory box
    int row, col;
    const char* typed;
    const char* message;
};

class RefusedAmount : public GridAmounts, public ::testing::WithParamInterface<Refused> {};

TEST_P(RefusedAmount, StopsTheSaveNamingTheField) {
    const Refused& c = GetParam();
    frmEntryACR& w = Open();
    app::Shared().isAllowUserVerification = true; // refused before the supervisor is asked
    const int logs = SaveLogCount();
    switch (c.where) {
    case 0:
        w.geCharges.TextMatrix(c.row, c.col, c.typed);
        break;
    case 1:
        w.geDoctors.TextMatrix(c.row, c.col, c.typed);
        break;
    case 2:
        w.txtTotalDrugs.Text(c.typed);
        break;
    default:
        w.txtTotalLab.Text(c.typed);
    }
    desk.ExpectMsgBox(c.message, ui::vbOK, std::nullopt, ui::vbInformation);
    ASSERT_TRUE(w.cmdSave.UserClick());
    EXPECT_TRUE(desk.Done()) << desk.Pending();
    EXPECT_TRUE(desk.ModalShown().empty()) << "no validation asked";
    EXPECT_TRUE(w.IsLoaded());
    EXPECT_EQ(SaveLogCount(), logs);
    if (c.where < 2) {
        const ui::EditGrid& g = c.where == 0 ? w.geCharges : w.geDoctors;
        EXPECT_EQ(g.Row(), c.row);
        EXPECT_EQ(g.Col(), c.col) << "the refused cell is the current one";
        EXPECT_EQ(g.TextMatrix(c.row, c.col), c.typed) << "kept for the clerk to correct";
    }
}

INSTANTIATE_TEST_SUITE_P(
    Fields, RefusedAmount,
    ::testing::Values(
        Refused{"LettersForZeros", 0, 2, 2, "5OOO",
                "Hospital Claim of b. Drugs & Medicines: \"5OOO\" is not an amount."},
        Refused{
            "LettersInAGroupedAmount", 0, 5, 3, "1,5OO.5O",
            "Patient Claim of e. Meds bought & Lab performed outside hosp. during conf'nt: \"1,5OO.5O\" is "
            "not an amount."},
        Refused{"ALetterBetweenDigits", 1, 2, 3, "12x5", "Actual of Surgeon 1: \"12x5\" is not an amount."},
        Refused{"ACardiologistsShare", 1, 3, 4, "1.500,00",
                "Medicare of Cardiologist 1: \"1.500,00\" is not an amount."},
        Refused{"DrugsBox", 2, 0, 0, "5OOO",
                "Total cost of purchase/s for drugs/medicines and/or medical supplies: \"5OOO\" is not an "
                "amount."},
        Refused{"LaboratoryBox", 3, 0, 0, "1E5",
                "Total cost of diagnostic/laboratory examinations paid for: \"1E5\" is not an amount."}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
