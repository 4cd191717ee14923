// The doctors grid of the entry window: its layout, the doctor look-ups, the fee rules per role and case,
// the admission's doctors and saved cardiologists, the savers' statements and the doctor-order reload.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/Shared.h"
#include "entry/EntryFixture.h"
#include "entry/acr/frmEntryACR.h"
#include "lookup/frmDoctorType.h"
#include "platform/runtime/Format.h"
#include "suite/Components.h"
#include "suite/Pickers.h"
#include "platform/ui/Ui.h"

namespace {

using entrytest::EntryLoaded;
using entrytest::ProcSpy;

// Drives the doctors grid of the entry window on one admission through key presses, look-ups,
// loads, saves and the order window, then checks the cells, the statements sent and the stored
// rows. Rows 1 to 16 run physician, surgeon, cardiologist, anesthesiologist for rank 1, then the
// same four for ranks 2 to 4, so Surgeon 4 is row 4 x 3 + 2 = 14. Columns 1 to 7 hold code, name,
// actual fee, insurer's share, patient's share, services and date. Tests that need a known grid
// empty it first, and answers to dialogs are scripted on desk before the action that opens them.
class EntryDoctorsTest : public EntryLoaded {
protected:
    // Goes through w(), so the first call in a test loads the window. Rows seeded before that call
    // are already in the database when the window opens, which is why tests seed first and empty
    // the grid afterwards.
    ui::EditGrid& g() { return w().geDoctors; }
    void EmptyGrid() {
        // Starts at row 1 and column 1, so the column headings and the role captions survive;
        // messages and later checks still read those captions.
        for (int r = 1; r < g().Rows(); ++r)
            for (int c = 1; c < g().Cols(); ++c)
                g().TextMatrix(r, c, "");
    }
    // The current cell is set before the key is sent, because the grid's key handling works on the
    // current row and column. The default key 13 is Enter, the key that sets off the fee rules and
    // look-ups.
    void Key(int row, int col, int key = 13) {
        g().Row(row);
        g().Col(col);
        g().KeyPress(key);
    }
    // No case option selected, then the given one (-1: none).
    void SelectCase(int index) {
        // Every option is switched off first, so a case left selected by the window's loading
        // cannot decide the fee when index is -1.
        for (int i = 0; i < 4; ++i)
            w().optCase(i).Value(false);
        if (index >= 0) w().optCase(index).Value(true);
    }
    // Reads the expected name from the doctors' file instead of spelling it out, so the tests
    // follow the demo data. The check is an EXPECT because a gtest ASSERT cannot be used in a
    // function that returns a value.
    std::string Name(const std::string& code) {
        suite::DoctorRecord d;
        d.Connect(app::Connection().ConnectionString());
        EXPECT_TRUE(d.LoadDoctor(code));
        return d.DoctorName;
    }
    // The doctor picker answers with `code` ("" closes it), after checking its search text.
    void PickerAnswers(const std::string& expectedSearch, const std::string& code) {
        // The lambda runs later, when the window under test opens the picker, and by then this
        // function has returned. Both strings are therefore captured by value; references to the
        // parameters would dangle.
        desk.OnModal<suite::frmDoctorList>("frmDoctorList", [expectedSearch, code](suite::frmDoctorList& f) {
            EXPECT_EQ(f.txtSearch.Text(), expectedSearch);
            if (code.empty()) {
                f.cmdCancel.Click();
                return;
            }
            // The search text is cleared before the rows are scanned, so that a code outside the
            // search can be chosen, such as D004 after a search for ZZZ.
            f.txtSearch.Text("");
            for (int r = f.grdList.FixedRows(); r < f.grdList.Rows(); ++r)
                if (f.grdList.TextMatrix(r, 0) == code) {
                    f.grdList.Row(r);
                    f.cmdOK.Click();
                    return;
                }
            // A code missing from the list fails the test but still closes the picker, so the code
            // that opened it can return.
            ADD_FAILURE() << code << " not in the doctor list";
            f.cmdCancel.Click();
        });
    }
};

// ---- Layout
// ------------------------------------------------------------------------------------------------

TEST_F(EntryDoctorsTest, LayoutHasSixteenRoleRowsAndTheDateColumnBySetting) {
    // The layout is built twice on the same window, first without and then with the date column,
    // so this also covers a second DoctorsGrid_Init replacing the settings of the first.
    for (bool show : {false, true}) {
        app::Shared().IsAllowShowPerformedDate = show;
        g().Width(10000);
        w().DoctorsGrid_Init();
        // One heading row plus four roles of four ranks: 1 + 4 x 4 = 17.
        EXPECT_EQ(g().Rows(), 17);
        EXPECT_EQ(g().Cols(), 8);
        EXPECT_EQ(g().TextMatrix(0, 2), "Doctor's Name ");
        EXPECT_EQ(g().TextMatrix(1, 0), "Physician 1");
        // Captions are compared exactly, including the trailing space here and in the name
        // heading. The order window shows the same role as "Surgeon 1" without it.
        EXPECT_EQ(g().TextMatrix(2, 0), "Surgeon 1 ");
        EXPECT_EQ(g().TextMatrix(3, 0), "Cardiologist 1");
        EXPECT_EQ(g().TextMatrix(12, 0), "Anesthesiologist 3");
        EXPECT_EQ(g().TextMatrix(16, 0), "Anesthesiologist 4");
        EXPECT_EQ(g().ColWidth(0), 2000);
        EXPECT_EQ(g().ColWidth(2), 3725);
        EXPECT_EQ(g().ColWidth(6), 6000);
        // Without the setting the date column still exists, with width 0 and locked, so column 7
        // can be read and written by code in either case.
        EXPECT_EQ(g().ColWidth(7), show ? 2000 : 0);
        EXPECT_EQ(g().ColLocked(7), !show);
        EXPECT_TRUE(g().ColLocked(2));
        EXPECT_EQ(g().ColMaxLength(6), 500);
        EXPECT_EQ(g().ColMaxLength(4), 10);
    }
}

// ---- Fee rules
// ---------------------------------------------------------------------------------------------

struct FeeCase {
    const char* name;
    // Index into the window's optCase options: 0 to 3 stand for cases A to D.
    int caseOption; // -1 none selected
    // Days and amounts are kept as text because they are put in as typed, which lets a row carry a
    // blank or a thousands separator.
    const char* days;
    const char* actual;
    const char* share;
};

// Joins the loaded window and its helpers with a fee row as the parameter, so each row of the
// schedule runs as a test of its own on a freshly set up fixture.
class DoctorFeeTest : public EntryDoctorsTest, public ::testing::WithParamInterface<FeeCase> {};

// Enter on the actual fee must work out the insurer's share from the days and the case set just
// before. The marker in column 5 shows that this step leaves the patient's share alone; that one
// is worked out on Enter in the share column.
TEST_P(DoctorFeeTest, InsurerShareFromActualDaysAndCase) {
    const FeeCase& k = GetParam();
    SelectCase(k.caseOption);
    w().txtDays.Text(k.days);
    for (int row : {1, 2, 4}) { // physician, surgeon, anesthesiologist: one rule
        g().TextMatrix(row, 3, k.actual);
        g().TextMatrix(row, 5, "KEEP");
        Key(row, 3);
        EXPECT_EQ(g().TextMatrix(row, 4), k.share) << "row " << row;
        EXPECT_EQ(g().TextMatrix(row, 5), "KEEP");
    }
}

INSTANTIATE_TEST_SUITE_P(Schedule, DoctorFeeTest,
                         ::testing::Values(FeeCase{"CaseADaysBelowActual", 0, "3", "1800", "1500.00"},
                                           FeeCase{"CaseACapped", 0, "6", "5000", "2000.00"},
                                           FeeCase{"CaseBActualBelowDays", 1, "2", "1000", "1000.00"},
                                           FeeCase{"CaseCCapped", 2, "10", "20000", "5600.00"},
                                           FeeCase{"NoCaseIsD", -1, "1", "500", "500.00"},
                                           FeeCase{"NoCaseCapped", -1, "12", "12000", "8000.00"},
                                           FeeCase{"CaseDCapped", 3, "12", "12000", "8000.00"},
                                           FeeCase{"BlankDays", 0, "", "2500", "0.00"},
                                           FeeCase{"ZeroDays", 1, "0", "2500", "0.00"},
                                           FeeCase{"HalfDays", 0, "2.5", "5000", "1250.00"},
                                           FeeCase{"ThousandsSeparatorReadWhole", 0, "3", "1,800.00",
                                                   "1500.00"},
                                           FeeCase{"EqualAmounts", 0, "3", "1500", "1500.00"}),
                         [](const auto& info) { return std::string(info.param.name); });

// Enter on the insurer's share gives the patient's share as the rest, 1000 - 800 = 200. Enter on
// the patient's share works the other way and adds the two into the actual fee: 700.255 + 300 =
// 1000.255, shown as 1000.26.
TEST_F(EntryDoctorsTest, PatientShareAndActualFromTheParts) {
    g().TextMatrix(5, 1, "D003"); // a row's fees are its doctor's
    g().TextMatrix(5, 3, "1000");
    g().TextMatrix(5, 4, "800");
    Key(5, 4);
    EXPECT_EQ(g().TextMatrix(5, 5), "200.00");
    g().TextMatrix(5, 4, "700.255");
    g().TextMatrix(5, 5, "300");
    Key(5, 5);
    EXPECT_EQ(g().TextMatrix(5, 3), "1000.26");
    // Other keys and other columns leave the amounts alone.
    Key(5, 4, 'a');
    Key(5, 6);
    EXPECT_EQ(g().TextMatrix(5, 3), "1000.26");
}

TEST_F(EntryDoctorsTest, OneHospitalRecomputesTheActualFromTheShares) {
    // The client name selects the rule under test, so it must be set before the first Enter.
    app::Shared().ClientName = "KUV";
    g().TextMatrix(1, 4, "1,200.00");
    g().TextMatrix(1, 5, "300");
    Key(1, 5);
    EXPECT_EQ(g().TextMatrix(1, 3), "1500.00");
    g().TextMatrix(1, 3, "2000");
    g().TextMatrix(1, 4, "X");
    // With "X" counted as 0, the patient's share becomes 2000 - 0 = 2000 from the actual fee, and
    // the actual fee then comes out as 0 + 2000 = 2000. Both cells are also rewritten with two
    // decimals.
    Key(1, 4);
    EXPECT_EQ(g().TextMatrix(1, 5), "2000.00");
    EXPECT_EQ(g().TextMatrix(1, 3), "2000.00"); // a share that is no number counts as nothing
}

// ---- Doctor look-ups
// ---------------------------------------------------------------------------------------

TEST_F(EntryDoctorsTest, EnterOnAKnownCodeBringsTheName) {
    EmptyGrid();
    // Typed in lower case on purpose: the cell must end up with the code as the doctors' file
    // spells it.
    g().TextMatrix(2, 1, "d003");
    Key(2, 1);
    EXPECT_EQ(g().TextMatrix(2, 1), "D003");
    EXPECT_EQ(g().TextMatrix(2, 2), Name("D003"));
    EXPECT_TRUE(desk.Done());
}

TEST_F(EntryDoctorsTest, EnterOnAnUnknownCodeOpensThePickerWithIt) {
    EmptyGrid();
    g().TextMatrix(2, 1, "ZZZ");
    PickerAnswers("ZZZ", "D004");
    Key(2, 1);
    EXPECT_EQ(g().TextMatrix(2, 1), "D004");
    EXPECT_EQ(g().TextMatrix(2, 2), Name("D004"));

    // Closed without a choice: a code nobody is filed under is not kept, and the clerk is told.
    g().TextMatrix(6, 1, "ZZZ");
    PickerAnswers("ZZZ", "");
    desk.ExpectMsgBox("Code of Surgeon 2: \"ZZZ\" is not in the doctors' file.", ui::vbOK, "MESSAGE");
    Key(6, 1);
    EXPECT_EQ(g().TextMatrix(6, 1), "");
    EXPECT_EQ(g().TextMatrix(6, 2), "");
    EXPECT_TRUE(desk.Done()) << desk.Pending();
}

TEST_F(EntryDoctorsTest, EnterOnAnEmptyCodeClearsTheRowWhenTheClerkConfirms) {
    // The row is filled again on each pass, so the refusal is checked on a full row and the
    // consent does not depend on what the refusal left. V2 in the question is the name from column
    // 2, since the code itself is already gone.
    for (int answer : {ui::vbNo, ui::vbYes}) {
        for (int c = 1; c <= 7; ++c)
            g().TextMatrix(9, c, "V" + std::to_string(c));
        g().TextMatrix(9, 1, "");
        desk.ExpectMsgBox("Clear the row of Physician 3 (V2)?", answer);
        Key(9, 1);
        EXPECT_TRUE(desk.Done()) << desk.Pending();
        for (int c = 2; c <= 7; ++c)
            EXPECT_EQ(g().TextMatrix(9, c), answer == ui::vbYes ? "" : "V" + std::to_string(c)) << c;
        EXPECT_EQ(g().TextMatrix(9, 0), "Physician 3");
        EXPECT_EQ(g().Col(), 1);
    }
    // A row that holds nothing but the code it lost empties without a question.
    EmptyGrid();
    // No message box is scripted for this key press, so a question asked here would be an
    // unexpected one.
    Key(10, 1);
    EXPECT_TRUE(desk.Done()) << desk.Pending();
}

// Validation runs the same look-up as Enter, but on the cell being left. After a refused picker
// the current cell must still be the code cell, so the clerk can type again; the second half picks
// a doctor, and code and name are filled together.
TEST_F(EntryDoctorsTest, ValidationOfAnUnknownCodeReturnsToTheCodeCellWhenNothingIsPicked) {
    EmptyGrid();
    g().Row(3);
    g().Col(1);
    g().TextMatrix(3, 1, "NOBODY");
    PickerAnswers("NOBODY", "");
    desk.ExpectMsgBox("Code of Cardiologist 1: \"NOBODY\" is not in the doctors' file.", ui::vbOK, "MESSAGE");
    int unused = 0;
    g().ValidateCell(unused);
    EXPECT_EQ(g().Row(), 3);
    EXPECT_EQ(g().Col(), 1);
    EXPECT_EQ(g().TextMatrix(3, 1), ""); // not kept
    EXPECT_EQ(g().TextMatrix(3, 2), "");

    g().TextMatrix(3, 1, "NOBODY");
    PickerAnswers("NOBODY", "D001");
    g().ValidateCell(unused);
    EXPECT_EQ(g().TextMatrix(3, 1), "D001");
    EXPECT_EQ(g().TextMatrix(3, 2), Name("D001"));
    EXPECT_TRUE(desk.Done());
}

TEST_F(EntryDoctorsTest, LookUpRequest) {
    EmptyGrid();
    // An empty row: the picker opens without search text.
    g().Row(4);
    g().Col(1);
    PickerAnswers("", "D002");
    g().LookUp();
    EXPECT_EQ(g().TextMatrix(4, 1), "D002");
    EXPECT_EQ(g().TextMatrix(4, 2), Name("D002"));
    // A typed code is not passed to the picker.
    g().Row(8);
    g().TextMatrix(8, 1, "D0");
    PickerAnswers("", "D005");
    g().LookUp();
    EXPECT_EQ(g().TextMatrix(8, 1), "D005");
    // An empty cell of a row that has a doctor opens the picker too; closed without a choice, the row
    // stays as it was.
    g().Col(6);
    g().TextMatrix(8, 3, "100");
    PickerAnswers("", "");
    g().LookUp();
    EXPECT_EQ(g().TextMatrix(8, 1), "D005");
    EXPECT_EQ(g().TextMatrix(8, 3), "100");
    EXPECT_EQ(g().Col(), 6);
    EXPECT_TRUE(desk.Done());
}

// ---- Loading the admission's doctors
// -----------------------------------------------------------------------

TEST_F(EntryDoctorsTest, DoctorsArePlacedByRoleAndRankWithFeesAndVisitDates) {
    Seed("DELETE FROM tbMedDoctors WHERE IDNum = '24000098'");
    Seed("INSERT INTO tbMedDoctors (IDNum, DocType, DocCode, ActualPF, MedicarePF) VALUES "
         "('24000098', 'P', 'D001', 3000, 1200), ('24000098', 'S', 'D003', 18000, 7440), "
         "('24000098', 'S2', 'D004', 5000, 0), ('24000098', 'S3', 'D005', 0, 0), "
         "('24000098', 'S4', 'D001', 0, 0), ('24000098', 'A', 'D002', 4000, 1600), "
         "('24000098', 'P2', 'D004', 800, 300), ('24000098', 'C', 'NOSUCH', 1, 1)");
    w().DoctorsGrid_Init();
    EmptyGrid();
    // These two cells are filled before the load to show which values it must respect. The stored
    // share for this surgeon is 7440, so a load that overwrote the cell would be noticed.
    g().TextMatrix(2, 4, "7000.00"); // a share already typed stays
    g().TextMatrix(5, 6, "ROUNDS");  // a services text stays
    w().LoadDoctorInfo();

    EXPECT_EQ(g().TextMatrix(1, 1), "D001");
    EXPECT_EQ(g().TextMatrix(1, 2), Name("D001"));
    EXPECT_EQ(g().TextMatrix(1, 3), "3000.00");
    EXPECT_EQ(g().TextMatrix(1, 4), "1200.00");
    // The patient's share is not stored in the seeded rows; it is worked out as 3000 - 1200 =
    // 1800.
    EXPECT_EQ(g().TextMatrix(1, 5), "1800.00");
    // The expected dates are taken from the window's own admission and discharge pickers, so the
    // test does not depend on the demo's dates.
    const std::string dates =
        rt::Format(w().dtpAdm.Value(), "mm/dd/yyyy") + "-" + rt::Format(w().dtpDcr.Value(), "mm/dd/yyyy");
    EXPECT_EQ(g().TextMatrix(1, 6), "DAILY VISIT " + dates);
    EXPECT_EQ(g().TextMatrix(5, 1), "D004");
    EXPECT_EQ(g().TextMatrix(5, 6), "ROUNDS");

    EXPECT_EQ(g().TextMatrix(2, 1), "D003");
    EXPECT_EQ(g().TextMatrix(2, 4), "7000.00");
    // Worked out from the typed share that was kept, 18000 - 7000 = 11000; the stored share would
    // have given 10560.
    EXPECT_EQ(g().TextMatrix(2, 5), "11000.00");
    // The visit text is written for physicians; a surgeon's services stay empty.
    EXPECT_EQ(g().TextMatrix(2, 6), "");
    EXPECT_EQ(g().TextMatrix(6, 1), "D004");
    EXPECT_EQ(g().TextMatrix(10, 1), "D005");
    EXPECT_EQ(g().TextMatrix(14, 1), "D001"); // the fourth surgeon, not a physician
    EXPECT_EQ(g().TextMatrix(13, 1), "");
    EXPECT_EQ(g().TextMatrix(4, 1), "D002");
    EXPECT_EQ(g().TextMatrix(3, 1), ""); // an unknown doctor leaves the row
    // The heading row must be untouched, so no doctor was written to row 0 for want of a row.
    EXPECT_EQ(g().TextMatrix(0, 1), "Code ");
}

// Two doctors carry the plain type S. The first takes row 2, S2 and S3 take rows 6 and 10, and the
// second plain S must go to the surgeon row still free, 14, instead of replacing the first.
TEST_F(EntryDoctorsTest, SurgeonsWithoutRankDigitsFillTheFourSurgeonRows) {
    Seed("DELETE FROM tbMedDoctors WHERE IDNum = '24000098'");
    Seed("INSERT INTO tbMedDoctors (IDNum, DocType, DocCode) VALUES ('24000098', 'S', 'D001'), "
         "('24000098', 'S2', 'D002'), ('24000098', 'S3', 'D003'), ('24000098', 'S', 'D004')");
    EmptyGrid();
    w().LoadDoctorInfo();
    EXPECT_EQ(g().TextMatrix(2, 1), "D001");
    EXPECT_EQ(g().TextMatrix(6, 1), "D002");
    EXPECT_EQ(g().TextMatrix(10, 1), "D003");
    EXPECT_EQ(g().TextMatrix(14, 1), "D004");
}

TEST_F(EntryDoctorsTest, SavedCardiologistsFillTheirRows) {
    Seed("DELETE FROM tbMedDoctors WHERE IDNum = '24000098'");
    Seed("INSERT INTO tbMedDoctors (IDNum, DocType, DocCode, ActualPF, MedicarePF, PatientPF, "
         "ServicePerformed, "
         "DatePerformed) VALUES ('24000098', 'C', 'D004', 2500, 1000, 1500, '2D ECHO', '2024-02-12 "
         "00:00:00'), "
         "('24000098', 'C2', 'D005', 0, 0, -150.5, 'ECG READING', '2024-02-13 00:00:00')");
    EmptyGrid();
    // Unlike a share typed before LoadDoctorInfo, this marker must be overwritten, here by the
    // stored zero fee.
    g().TextMatrix(7, 3, "KEEP");
    w().LoadCardiologistInfo();
    EXPECT_EQ(g().TextMatrix(3, 1), "D004");
    EXPECT_EQ(g().TextMatrix(3, 3), "2500.00");
    EXPECT_EQ(g().TextMatrix(3, 4), "1000.00");
    EXPECT_EQ(g().TextMatrix(3, 5), "1500.00");
    EXPECT_EQ(g().TextMatrix(3, 6), "2D ECHO");
    EXPECT_EQ(g().TextMatrix(3, 7), "02/12/2024");
    EXPECT_EQ(g().TextMatrix(7, 1), "D005");
    // Zero and negative fees show too: the next save writes the grid back as it stands.
    EXPECT_EQ(g().TextMatrix(7, 3), "0.00");
    EXPECT_EQ(g().TextMatrix(7, 4), "0.00");
    EXPECT_EQ(g().TextMatrix(7, 5), "-150.50");
    EXPECT_EQ(g().TextMatrix(7, 7), "02/13/2024");
}

// A round trip: a blank date is saved as 01/01/1900, loading turns that date back into a blank
// cell, and saving again sends 01/01/1900 once more. The placeholder must never reach the clerk's
// screen as if it were a real date.
TEST_F(EntryDoctorsTest, SavedCardiologistWithoutDateShowsNoDateAndSavesTheEmptyDate) {
    Seed("DELETE FROM tbMedDoctors WHERE IDNum = '24000098'");
    EmptyGrid();
    g().TextMatrix(3, 1, "D004");
    w().SaveCardiologist();
    EmptyGrid();
    w().LoadCardiologistInfo();
    EXPECT_EQ(g().TextMatrix(3, 1), "D004");
    EXPECT_EQ(g().TextMatrix(3, 7), "");
    // Created after the first save, so calls[0] belongs to the second save and is the slot of
    // Cardiologist 1.
    ProcSpy spy("Medic_SaveCardiologistInfo");
    w().SaveCardiologist();
    ASSERT_FALSE(spy.calls.empty());
    EXPECT_EQ(spy.calls[0][3].Text(), "01/01/1900");
}

TEST_F(EntryDoctorsTest, CardiologistsOfTheComputationWhenTheClaimHasNone) {
    // Both tables are emptied for the admission, because the computation's doctors are used only
    // when the claim has no cardiologist of its own.
    Seed("DELETE FROM tbMedDoctors WHERE IDNum = '24000098'");
    Seed("DELETE FROM tbMedActualDoctor WHERE IDNum = '24000098'");
    Seed("INSERT INTO tbMedActualDoctor (IDNum, DoctorID, DocType, ActualPF) VALUES "
         "('24000098', 'D001', 'P', 100), ('24000098', 'D004', 'C', 900), ('24000098', 'D005', 'C2', 400)");
    EmptyGrid();
    w().LoadCardiologistInfo();
    // The physician of the computation is not brought in by this load; only types C and C2 find
    // their rows.
    EXPECT_EQ(g().TextMatrix(1, 1), "");
    EXPECT_EQ(g().TextMatrix(3, 1), "D004");
    EXPECT_EQ(g().TextMatrix(3, 3), "900.00");
    EXPECT_EQ(g().TextMatrix(7, 1), "D005");
}

// ---- Saving
// ------------------------------------------------------------------------------------------------

TEST_F(EntryDoctorsTest, SaversSendEverySlotWithBareAmounts) {
    EmptyGrid();
    g().TextMatrix(9, 1, "D005");
    g().TextMatrix(9, 3, "1500.5");
    g().TextMatrix(9, 4, "600");
    g().TextMatrix(9, 5, "900.50");
    g().TextMatrix(9, 6, "O'BRIEN REVIEW, PEÑA WARD");
    g().TextMatrix(9, 7, "02/12/2024");
    g().TextMatrix(7, 1, "D004");
    // Text that is no date must be sent as 01/01/1900, the same as an empty cell.
    g().TextMatrix(7, 7, "not a date");
    ProcSpy physicians("Medic_SavePhysicianInfo");
    ProcSpy cardiologists("Medic_SaveCardiologistInfo");
    w().SavePhysician();
    w().SaveCardiologist();

    // SavePhysician sends only the third and fourth physician, rows 9 and 13, while
    // SaveCardiologist sends all four of its rows. The arguments are admission, code, services,
    // date, actual fee, insurer's share, patient's share and grid row.
    ASSERT_EQ(physicians.calls.size(), 2u);
    const auto& p3 = physicians.calls[0];
    ASSERT_EQ(p3.size(), 8u);
    EXPECT_EQ(p3[0].Text(), "24000098");
    EXPECT_EQ(p3[1].Text(), "D005");
    EXPECT_EQ(p3[2].Text(), "O'BRIEN REVIEW, PEÑA WARD");
    EXPECT_EQ(p3[3].Text(), "02/12/2024");
    // A null AsText shows that the argument was sent as a number and not as quoted text.
    for (int i : {4, 5, 6, 7})
        EXPECT_EQ(p3[i].AsText(), nullptr) << "argument " << i << " is not bare";
    EXPECT_DOUBLE_EQ(p3[4].ToDouble(), 1500.5);
    EXPECT_DOUBLE_EQ(p3[5].ToDouble(), 600);
    EXPECT_DOUBLE_EQ(p3[6].ToDouble(), 900.5);
    EXPECT_DOUBLE_EQ(p3[7].ToDouble(), 9);
    // Physician 4 is empty on the grid but is still sent, with blank texts and zero fees, since an
    // empty slot is how a removed doctor is reported.
    const auto& p4 = physicians.calls[1];
    EXPECT_EQ(p4[1].Text(), "");
    EXPECT_EQ(p4[2].Text(), "");
    EXPECT_EQ(p4[3].Text(), "01/01/1900");
    EXPECT_DOUBLE_EQ(p4[4].ToDouble(), 0);
    EXPECT_DOUBLE_EQ(p4[7].ToDouble(), 13);

    ASSERT_EQ(cardiologists.calls.size(), 4u);
    std::vector<double> rows;
    for (const auto& c : cardiologists.calls)
        rows.push_back(c[7].ToDouble());
    EXPECT_EQ(rows, (std::vector<double>{3, 7, 11, 15}));
    EXPECT_EQ(cardiologists.calls[1][1].Text(), "D004");
    EXPECT_EQ(cardiologists.calls[1][3].Text(), "01/01/1900");

    // What was sent is what the claim keeps.
    auto rs =
        conn->Open("Select ServicePerformed, ActualPF from Medicare..tbMedDoctors where IDNum = '24000098' "
                   "and DocType = 'P3'");
    ASSERT_FALSE(rs.IsEOF());
    EXPECT_EQ(rs.Fields("ServicePerformed").Text(), "O'BRIEN REVIEW, PEÑA WARD");
    EXPECT_DOUBLE_EQ(rs.Fields("ActualPF").ToDouble(), 1500.5);
}

// The cardiologist of type C3 is in the database but not on the grid when the save runs. The blank
// slot sent for row 11 must delete him; skipping empty slots would leave him on the claim.
TEST_F(EntryDoctorsTest, AnEmptiedSlotRemovesTheSavedDoctor) {
    Seed("DELETE FROM tbMedDoctors WHERE IDNum = '24000098'");
    Seed("INSERT INTO tbMedDoctors (IDNum, DocType, DocCode) VALUES ('24000098', 'C3', 'D004')");
    EmptyGrid();
    w().SaveCardiologist();
    auto rs = conn->Open("Select DocCode from Medicare..tbMedDoctors where IDNum = '24000098'");
    EXPECT_TRUE(rs.IsEOF());
}

// ---- Update Order
// ------------------------------------------------------------------------------------------

// The order window lists the doctors on the grid with their roles; after UPDATE each row moves whole (code,
// name, fees, services, date) to the row of its new type, and nothing is reloaded over what the clerk typed
// in them. The claim stores the same doctors, which take the same types.
TEST_F(EntryDoctorsTest, UpdateOrderMovesTheRowsOnScreen) {
    Seed("DELETE FROM tbMedDoctors WHERE IDNum = '24000098'");
    Seed("INSERT INTO tbMedDoctors (IDNum, DocType, DocCode) VALUES ('24000098', 'P', 'D001'), "
         "('24000098', 'S', 'D003'), ('24000098', 'C', 'D004')");
    EmptyGrid();
    const std::vector<std::string> physician{"D001", "DELA CRUZ, JUAN", "3000.00", "2400.00", "600.00",
                                             "DAILY VISIT 02/10/2024-02/14/2024", ""};
    const std::vector<std::string> surgeon{"D003", "O'NEIL", "8000.00", "6400.00", "1600.00", "APPENDECTOMY",
                                           "02/11/2024"};
    const std::vector<std::string> cardiologist{"D004", "CARDIO", "500.00", "0.00", "500.00", "ECG", ""};
    auto put = [this](int row, const std::vector<std::string>& cells) {
        // Grid columns count from 1 and the vector from 0, hence c - 1; column 0 keeps the role
        // caption.
        for (int c = 1; c <= 7; ++c)
            g().TextMatrix(row, c, cells[static_cast<std::size_t>(c - 1)]);
    };
    auto row = [this](int r) {
        std::vector<std::string> v;
        for (int c = 1; c <= 7; ++c)
            v.push_back(g().TextMatrix(r, c));
        return v;
    };
    put(1, physician);
    put(2, surgeon);
    put(3, cardiologist);
    std::string seen;
    desk.OnModal<lookup::frmDoctorType>("frmDoctorType", [&seen](lookup::frmDoctorType& f) {
        seen = f.IdNum;
        ui::ListGrid& o = f.grdOrder;
        // The cardiologist has no order number: he is not listed and keeps his row.
        ASSERT_EQ(o.Rows(), 3);
        EXPECT_EQ(o.TextMatrix(1, 1), "D001");
        EXPECT_EQ(o.TextMatrix(1, 5), "1");
        EXPECT_EQ(o.TextMatrix(1, 7), "Physician 1");
        EXPECT_EQ(o.TextMatrix(2, 1), "D003");
        EXPECT_EQ(o.TextMatrix(2, 3), "8000.00");
        EXPECT_EQ(o.TextMatrix(2, 5), "2");
        EXPECT_EQ(o.TextMatrix(2, 7), "Surgeon 1");
        // Order numbers step by three per rank because cardiologists have none, whereas grid rows
        // step by four. Physician 2 is 3 + 1 = 4 here but row 5 on the grid, and Surgeon 4 is 3 x
        // 3 + 2 = 11 here but row 14.
        o.TextMatrix(1, 5, "4"); // the physician becomes the second physician
        o.TextMatrix(2, 5, "11"); // the surgeon the fourth surgeon
        f.cmdUpdate.Click();
    });
    // No question is scripted for this first update: both doctors change rank but keep their role.
    w().cmdOrder.Click();
    EXPECT_TRUE(desk.Done()) << desk.Pending();
    EXPECT_EQ(seen, "24000098");
    EXPECT_EQ(row(5), physician);
    EXPECT_EQ(row(14), surgeon);
    EXPECT_EQ(row(3), cardiologist);
    // Seven empty strings: the rows left behind must be blank in every column, not only without a
    // code.
    EXPECT_EQ(row(1), std::vector<std::string>(7));
    EXPECT_EQ(row(2), std::vector<std::string>(7));
    EXPECT_EQ(g().TextMatrix(1, 0), "Physician 1");
    EXPECT_EQ(g().TextMatrix(5, 0), "Physician 2");
    EXPECT_EQ(Scalar("select DocType from Medicare..tbMedDoctors where IDNum = '24000098' and DocCode = 'D003'"),
              "S4");

    // Swapping roles is asked first; agreed, the two rows change places.
    desk.OnModal<lookup::frmDoctorType>("frmDoctorType", [](lookup::frmDoctorType& f) {
        f.grdOrder.TextMatrix(1, 5, "11"); // D001, now Physician 2, made Surgeon 4
        f.grdOrder.TextMatrix(2, 5, "4");  // D003, now Surgeon 4, made Physician 2
        f.cmdUpdate.Click();
    });
    desk.ExpectMsgBox("These doctors change their role:\nDELA CRUZ, JUAN: Physician 2 becomes Surgeon 4\nO'NEIL: "
                      "Surgeon 4 becomes Physician 2\n\nUpdate the order?",
                      ui::vbYes, "Update Doctor Type");
    w().cmdOrder.Click();
    EXPECT_TRUE(desk.Done()) << desk.Pending();
    EXPECT_EQ(row(5), surgeon);
    EXPECT_EQ(row(14), physician);
}

TEST_F(EntryDoctorsTest, UpdateOrderCancelledLeavesTheGridAsItIs) {
    // The marker exists only on the grid, so it would vanish if cancelling the order window
    // reloaded the doctors from the claim.
    g().TextMatrix(1, 1, "UNSAVED");
    desk.OnModal<lookup::frmDoctorType>("frmDoctorType", [](lookup::frmDoctorType& f) { f.cmdCancel.Click(); });
    w().cmdOrder.Click();
    EXPECT_TRUE(desk.Done()) << desk.Pending();
    EXPECT_EQ(g().TextMatrix(1, 1), "UNSAVED");
}

} // namespace
