// The doctors' professional fees of the computation window: the doctor grid, the doctor look-up and
// picker, the accreditation reminder, the share sums and total, the RVU rule of the surgeons and
// anesthesiologists, the RVS/RUV labels and the role items of the pop-up menu.
//
// The RUV amounts come from the engine's Medic_GetNewRVUPts / Medic_GetRVUPts: the units times the
// hospital's fee per point (PCF of tbMedHospital), so a case sets PCF and the RUV caption to get the
// amount it needs.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/Queries.h"
#include "compute/ComputeFixture.h"
#include "lookup/frmRVS.h"
#include "platform/runtime/Convert.h"
#include "platform/runtime/Format.h"
#include "suite/Pickers.h"
#include "support/ProcSpy.h"

namespace computetest {
namespace {

const std::string kDoctorsAdmission = "24000123";

// One doctor row as the grid shows it (column 7, the hidden copy, is left empty).
struct DoctorRow {
    std::string code, name, actual, share, first, second, role;
};

class ComputeDoctorsTest : public ComputeFixture {
protected:
    void SetUp() override {
        ComputeFixture::SetUp();
        // Every demo doctor's accreditation runs well beyond today, so no reminder shows unless a case
        // asks for one.
        SetExpiry("%", 400);
    }

    // The window opened on the admission by the user who owns its computation (the doctor frame is
    // usable), with a fresh doctor grid.
    frmMedComputationACR& Open() {
        frmMedComputationACR& w = OpenOn(kDoctorsAdmission);
        w.Frame3.Enabled(true);
        w.InitGridDoctor();
        return w;
    }
    ui::EditGrid& g() { return Window().geDoctor; }

    void SetRows(const std::vector<DoctorRow>& rows) {
        g().Rows(static_cast<int>(rows.size()) + 1);
        for (std::size_t i = 0; i < rows.size(); ++i) {
            const int r = static_cast<int>(i) + 1;
            const DoctorRow& d = rows[i];
            const std::string cells[] = {d.code, d.name, d.actual, d.share, d.first, d.second, d.role, ""};
            for (int c = 0; c < 8; ++c)
                g().TextMatrix(r, c, cells[c]);
        }
    }
    std::vector<std::string> Column(int c) {
        std::vector<std::string> v;
        for (int r = 1; r < g().Rows(); ++r)
            v.push_back(g().TextMatrix(r, c));
        return v;
    }
    std::vector<std::string> RowCells(int r) {
        std::vector<std::string> v;
        for (int c = 0; c < g().Cols(); ++c)
            v.push_back(g().TextMatrix(r, c));
        return v;
    }
    // A key arriving in the grid with the current cell at (row, col).
    void Key(int row, int col, int key = 13) {
        g().Row(row);
        g().Col(col);
        g().KeyPress(key);
    }

    // The accreditation of the doctors matching `code` (LIKE) expires `days` from today.
    void SetExpiry(const std::string& code, int days) {
        Seed("UPDATE tbcoDoctor SET PHICExpireDate = '" + rt::UsDate(rt::Today().AddDays(days)) +
             "' WHERE DoctorID LIKE '" + code + "'");
    }
    void SetPCF(double pcf) { Seed("UPDATE tbMedHospital SET PCF = " + rt::PlainNumber(pcf)); }
    // The doctor's fees on this claim, as the claim's saved doctors give them to Medic_GetPF and
    // Medic_GetMedicarePF.
    void ClaimDoctor(const std::string& code, double actual, double share) {
        Seed("INSERT INTO tbMedDoctors (IDNum, DocCode, DocType, ActualPF, MedicarePF) VALUES ('" +
             kDoctorsAdmission + "', '" + code + "', 'P', " + rt::PlainNumber(actual) + ", " +
             rt::PlainNumber(share) + ")");
    }
    std::string Name(const std::string& code) {
        suite::DoctorRecord d;
        d.Connect(app::Connection().ConnectionString());
        EXPECT_TRUE(d.LoadDoctor(code));
        return d.DoctorName;
    }
    // The doctor picker answers with `code` ("" closes it without a choice), after checking its search
    // text.
    void PickerAnswers(const std::string& expectedSearch, const std::string& code) {
        desk.OnModal<suite::frmDoctorList>("frmDoctorList", [expectedSearch, code](suite::frmDoctorList& f) {
            EXPECT_EQ(f.txtSearch.Text(), expectedSearch);
            if (code.empty()) {
                f.cmdCancel.Click();
                return;
            }
            f.txtSearch.Text("");
            for (int r = f.grdList.FixedRows(); r < f.grdList.Rows(); ++r)
                if (f.grdList.TextMatrix(r, 0) == code) {
                    f.grdList.Row(r);
                    f.cmdOK.Click();
                    return;
                }
            ADD_FAILURE() << code << " not in the doctor list";
            f.cmdCancel.Click();
        });
    }
};

// ---- Layout ------------------------------------------------------------------------------------------

TEST_F(ComputeDoctorsTest, GridLayoutHasEightColumnsOneEmptyRowAndTheActualLockBySetting) {
    for (bool allowUpdate : {false, true}) {
        SCOPED_TRACE(allowUpdate);
        app::Shared().isAllowUpdateDoctorPF = allowUpdate;
        Open();
        EXPECT_EQ(g().Cols(), 8);
        EXPECT_EQ(g().Rows(), 2);
        EXPECT_EQ(RowCells(0), (std::vector<std::string>{"Code ", "Doctor's Name ", "Actual ", "PhilHealth ",
                                                         "1st Case ", " 2nd Case ", " Spec ", ""}));
        EXPECT_EQ(RowCells(1), std::vector<std::string>(8));
        // W = 10125 / 7 - 75 = 1371.4, rounded 1371.
        ASSERT_EQ(g().Width(), 10125);
        const int widths[] = {1021, 2742, 1371, 1371, 1371, 1371, 500, 0};
        for (int c = 0; c < 8; ++c)
            EXPECT_EQ(g().ColWidth(c), widths[c]) << "column " << c;
        EXPECT_TRUE(g().CellEditable(1, 0));
        EXPECT_EQ(g().ColLocked(0), false);
        EXPECT_EQ(g().ColLocked(1), true);
        EXPECT_EQ(g().ColLocked(2), !allowUpdate);
        EXPECT_EQ(g().ColLocked(3), true);
        EXPECT_EQ(g().ColLocked(4), false);
        EXPECT_EQ(g().ColLocked(5), false);
        EXPECT_EQ(g().ColLocked(6), true);
        EXPECT_EQ(g().ColLocked(7), true);
        EXPECT_EQ(g().ColMaxLength(0), 15);
        EXPECT_EQ(g().ColMaxLength(2), 8);
        EXPECT_EQ(g().ColMaxLength(3), 8);
        EXPECT_EQ(g().ColType(0), 1);
        for (int c : {2, 3, 4, 5})
            EXPECT_EQ(g().ColType(c), 2);
    }
}

// ---- Enter in the code column --------------------------------------------------------------------------

TEST_F(ComputeDoctorsTest, EnterOnAKnownCodeFillsTheRowWithoutThePicker) {
    ClaimDoctor("D003", 12000, 8000);
    Open();
    SetRows({{"D003", "", "", "", "150.00", "75.50", ""}});
    Key(1, 0);
    // Name and actual fee from the doctor component and Medic_GetPF, the hidden copy of the fee; the
    // share Medic_GetMedicarePF gave (8000) is replaced by the share sum 150.00 + 75.50 = 225.50.
    EXPECT_EQ(RowCells(1), (std::vector<std::string>{"D003", Name("D003"), "12000.00", "225.50", "150.00",
                                                     "75.50", "", "12000.00"}));
    EXPECT_EQ(Window().txtTotalActualPF.Text(), "225.50");
    EXPECT_TRUE(desk.ModalShown().empty());
}

TEST_F(ComputeDoctorsTest, EnterOnAnUnknownCodeAsksThePickerWithTheTypedText) {
    Open();
    SetRows({{"SANTOS", "", "", "", "", "", ""}});
    PickerAnswers("SANTOS", "D002");
    Key(1, 0);
    EXPECT_TRUE(desk.Done()) << desk.Pending();
    EXPECT_EQ(g().TextMatrix(1, 0), "D002");
    EXPECT_EQ(g().TextMatrix(1, 1), Name("D002"));
    // D002 has no fee on this claim: Medic_GetPF and Medic_GetMedicarePF give no row.
    EXPECT_EQ(g().TextMatrix(1, 2), "0.00");
    EXPECT_EQ(g().TextMatrix(1, 7), "0.00");
}

TEST_F(ComputeDoctorsTest, APickerClosedWithoutAChoiceLeavesTheRowAsItWas) {
    Open();
    SetRows({{"NOBODY", "", "", "", "", "", ""}});
    PickerAnswers("NOBODY", "");
    // The code finds no doctor: the clerk is told, and the row keeps what it held.
    desk.ExpectMsgBox("No doctor has the code \"NOBODY\". The row keeps NOBODY.");
    Key(1, 0);
    EXPECT_TRUE(desk.Done()) << desk.Pending();
    EXPECT_EQ(g().TextMatrix(1, 0), "NOBODY");
    EXPECT_EQ(g().TextMatrix(1, 1), "");
    EXPECT_EQ(g().TextMatrix(1, 2), "");
}

TEST_F(ComputeDoctorsTest, EnterOnAnEmptyCodeEmptiesTheRowAndMovesToTheName) {
    Open();
    SetRows({{"D001", "X", "1.00", "2.00", "3.00", "4.00", "S"}, {"D004", "Y", "5.00", "6.00", "", "", "P"}});
    g().TextMatrix(1, 7, "1.00");
    g().TextMatrix(1, 0, "");
    // The row still holds a doctor's name and fees: the clerk is asked first.
    desk.ExpectMsgBox("Clear the row of X?", ui::vbYes);
    Key(1, 0);
    EXPECT_TRUE(desk.Done()) << desk.Pending();
    // An emptied row has no case shares to sum: it stays empty.
    EXPECT_EQ(RowCells(1), (std::vector<std::string>{"", "", "", "", "", "", "", ""}));
    EXPECT_EQ(g().Col(), 1);
    // The other row is untouched; the total is its share.
    EXPECT_EQ(g().TextMatrix(2, 3), "6.00");
    EXPECT_EQ(Window().txtTotalActualPF.Text(), "6.00");
}

TEST_F(ComputeDoctorsTest, ActualFeeFromTheShareOnlyWhenTheSettingAllowsIt) {
    struct Case {
        bool allowUpdate;
        double actualOnClaim;
        std::string actual;
    } cases[] = {
        // No fee on the bill: with the setting the Actual cell takes the share from Medic_GetMedicarePF.
        {true, 0, "1200.00"},
        {false, 0, "0.00"},
        // A fee on the bill stays, whatever the setting.
        {true, 5000, "5000.00"},
        {false, 5000, "5000.00"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.allowUpdate << " " << c.actualOnClaim);
        Seed("DELETE FROM tbMedDoctors");
        ClaimDoctor("D004", c.actualOnClaim, 1200);
        app::Shared().isAllowUpdateDoctorPF = c.allowUpdate;
        Open();
        SetRows({{"D004", "", "", "", "", "", ""}});
        Key(1, 0);
        EXPECT_EQ(g().TextMatrix(1, 2), c.actual);
        // No case shares were given: the share Medic_GetMedicarePF gave stays.
        EXPECT_EQ(g().TextMatrix(1, 3), "1200.00");
    }
}

TEST_F(ComputeDoctorsTest, FenraxAddsTheShareToTheAdoptedActualFee) {
    app::Shared().ClientName = "FENRAX";
    app::Shared().isAllowUpdateDoctorPF = true;
    ClaimDoctor("D004", 0, 1200);
    Open();
    SetRows({{"D004", "", "", "", "", "", ""}});
    Key(1, 0);
    // Actual 0: the fee it had (0.00) is kept in the copy before the share 1200.00 is taken over, so share
    // + copy = 1200.00, not twice the share.
    EXPECT_EQ(g().TextMatrix(1, 7), "0.00");
    EXPECT_EQ(g().TextMatrix(1, 2), "1200.00");
    // A second Enter finds a fee and leaves it.
    Key(1, 0);
    EXPECT_EQ(g().TextMatrix(1, 2), "1200.00");
}

// ---- Accreditation reminder ----------------------------------------------------------------------------

TEST_F(ComputeDoctorsTest, AccreditationReminderByDaysToExpiry) {
    struct Case {
        int days;                 // from today to the expiry date
        std::string daysToPrompt; // tbMedHospital.DaysToPromptPFExpiry ("NULL": the default 30)
        std::string text;         // "" when no box shows
    } cases[] = {
        {-1, "NULL", " was already expired : "},
        {10, "NULL", " will expired on : "},
        {0, "NULL", " will expired on : "},
        {29, "NULL", " will expired on : "},
        {30, "NULL", ""},
        {40, "NULL", ""},
        {10, "5", ""},
        {4, "5", " will expired on : "},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.days << " days, prompt " << c.daysToPrompt);
        SetExpiry("D001", c.days);
        Seed("UPDATE tbMedHospital SET DaysToPromptPFExpiry = " + c.daysToPrompt);
        Open();
        const bool save = Window().cmdSave.Enabled();
        SetRows({{"D001", "", "", "", "", "", ""}});
        const std::string date = rt::UsDate(rt::Today().AddDays(c.days));
        if (!c.text.empty())
            desk.ExpectMsgBox("PhilHealth Acrreditation License for Dr. " + Name("D001") + c.text + date,
                              ui::vbOK, "REMINDERS!!", ui::vbExclamation);
        Key(1, 0);
        EXPECT_TRUE(desk.Done()) << desk.Pending();
        EXPECT_EQ(Window().DoctorPHICExpiry, date);
        // Expired, near or far: the reminder only reminds; Save stays as it was.
        EXPECT_EQ(Window().cmdSave.Enabled(), save);
    }
}

// Each doctor is reminded once an opening: further changes of the row (the code entered again, a share typed)
// show nothing more; another doctor near his expiry gets his own reminder; the next opening reminds again.
TEST_F(ComputeDoctorsTest, EachDoctorIsRemindedOnceAnOpening) {
    SetExpiry("D001", -1);
    SetExpiry("D004", 5);
    Open();
    SetRows({{"D001", "", "", "", "", "", ""}, {"D004", "", "", "", "", "", ""}});
    const std::string expired = rt::UsDate(rt::Today().AddDays(-1)), near = rt::UsDate(rt::Today().AddDays(5));
    desk.ExpectMsgBox("PhilHealth Acrreditation License for Dr. " + Name("D001") + " was already expired : " + expired,
                      ui::vbOK, "REMINDERS!!", ui::vbExclamation);
    Key(1, 0);
    EXPECT_TRUE(desk.Done()) << desk.Pending();
    for (int col : {0, 3, 0}) {
        Key(1, col);
        EXPECT_TRUE(desk.MessageBoxes().size() == 1u) << "reminded again after column " << col;
    }
    desk.ExpectMsgBox("PhilHealth Acrreditation License for Dr. " + Name("D004") + " will expired on : " + near,
                      ui::vbOK, "REMINDERS!!", ui::vbExclamation);
    Key(2, 0);
    Key(2, 0);
    EXPECT_TRUE(desk.Done()) << desk.Pending();
    EXPECT_EQ(desk.MessageBoxes().size(), 2u);

    Open();
    SetRows({{"D001", "", "", "", "", "", ""}});
    desk.ExpectMsgBox("PhilHealth Acrreditation License for Dr. " + Name("D001") + " was already expired : " + expired,
                      ui::vbOK, "REMINDERS!!", ui::vbExclamation);
    Key(1, 0);
    EXPECT_TRUE(desk.Done()) << desk.Pending();
}

TEST_F(ComputeDoctorsTest, NoExpiryOnFileShowsNothingAndLeavesSaveAlone) {
    Seed("UPDATE tbcoDoctor SET PhilHealthNum = '' WHERE DoctorID = 'D001'");
    Seed("UPDATE tbcoDoctor SET PHICExpireDate = '  /  /    ' WHERE DoctorID = 'D004'");
    Open();
    for (const char* code : {"D001", "D004"}) {
        Window().cmdSave.Enabled(false);
        SetRows({{code, "", "", "", "", "", ""}});
        Key(1, 0);
        EXPECT_EQ(Window().DoctorPHICExpiry, "") << code;
        EXPECT_FALSE(Window().cmdSave.Enabled()) << code;
    }
}

TEST_F(ComputeDoctorsTest, ExpiryAndSpecializationQueries) {
    Seed("INSERT INTO tbcoDoctor (DoctorID, PhilHealthNum, PMCC, PHICExpireDate) VALUES "
         "('Q1', '1100-1', 'PMCC-1', '03/15/2027'), ('Q2', '1100-2', NULL, '  /  /    '), "
         "('Q3', '1100-3', '', 'NULL'), ('Q4', '1100-4', '', NULL), ('Q5', '', '', '03/15/2027'), "
         "('O''NEIL', '1100-6', 'PMCC-6', '01/02/2027')");
    const std::pair<const char*, const char*> expiry[] = {
        {"Q1", "03/15/2027"},     {"Q2", ""},  {"Q3", ""}, {"Q4", ""}, {"Q5", ""},
        {"O'NEIL", "01/02/2027"}, {"NONE", ""}};
    for (const auto& [code, date] : expiry)
        EXPECT_EQ(app::GetDoctorPHICExpiry(code), date) << code;
    const std::pair<const char*, const char*> pmcc[] = {
        {"Q1", "PMCC-1"}, {"Q2", ""}, {"O'NEIL", "PMCC-6"}, {"NONE", ""}};
    for (const auto& [code, spec] : pmcc)
        EXPECT_EQ(app::GetDoctorPMCC(code), spec) << code;
}

// ---- Share sums and the total --------------------------------------------------------------------------

TEST_F(ComputeDoctorsTest, ShareIsFirstPlusSecondCaseOnEnterAndOnACellChange) {
    Open();
    SetRows({{"D001", "A", "", "999.00", "150.00", "75.50", "P"}, {"D004", "B", "", "1000.50", "", "", "S"}});
    // Moving into another cell of the row replaces the share with 150.00 + 75.50.
    g().Row(1);
    g().Col(4);
    g().EnterCell();
    EXPECT_EQ(g().TextMatrix(1, 3), "225.50");
    // The total is refreshed by the next key press: 225.50 + 1000.50.
    Key(2, 4, '1');
    EXPECT_EQ(Window().txtTotalActualPF.Text(), "1226.00");
    EXPECT_DOUBLE_EQ(Window().SumDoctorPF(), 1226.0);
}

TEST_F(ComputeDoctorsTest, SharesPerRoleFromBothCaseRatesThenTheRvuRuleForTheSurgeon) {
    SetPCF(100);
    Open();
    auto& w = Window();
    w.lblRUV.Caption("200 "); // 200 units x PCF 100 = 20000
    // The first and second case rates' parts of each doctor's share, as the clerk typed them.
    SetRows({{"D001", "P1", "", "", "3000.00", "1500.00", "P"},
             {"D003", "S1", "", "", "7200.00", "3600.00", "S"},
             {"D002", "A1", "", "", "2400.00", "1200.00", "A"}});
    for (int r = 1; r <= 3; ++r)
        Key(r, 0);
    // 3000 + 1500 = 4500; 7200 + 3600 = 10800; 2400 + 1200 = 3600; total 18900.
    EXPECT_EQ(Column(3), (std::vector<std::string>{"4500.00", "10800.00", "3600.00"}));
    EXPECT_EQ(w.txtTotalActualPF.Text(), "18900.00");
    // The RVU rule: the surgeon has no fee and 20000 is above the 16000 limit, so the limit replaces
    // the case-rate share; the anesthesiologist's 0.3 x 20000 = 6000 is above 5000, so 5000 replaces
    // 3600; the physician is not touched.
    w.ComputeRVUProfessionalFee();
    EXPECT_EQ(Column(3), (std::vector<std::string>{"4500.00", "16000.00", "5000.00"}));
    // The rule does not refresh the total; the next key does: 4500 + 16000 + 5000 = 25500.
    EXPECT_EQ(w.txtTotalActualPF.Text(), "18900.00");
    Key(1, 4, '5');
    EXPECT_EQ(w.txtTotalActualPF.Text(), "25500.00");
    // Enter on the surgeon's row sums its case shares again: the last writer wins.
    Key(2, 4);
    EXPECT_EQ(g().TextMatrix(2, 3), "10800.00");
    EXPECT_EQ(w.txtTotalActualPF.Text(), "20300.00");
}

// Enter or moving within a row sums its case shares only when one of them holds an amount: a share from
// the look-up, the RUV or a role is not replaced by 0.00 because the split was never given.
TEST_F(ComputeDoctorsTest, TheCaseSharesReplaceTheShareOnlyWhenOneHoldsAnAmount) {
    struct Case {
        const char* name;
        const char* first;
        const char* second;
        const char* share; // after Enter and after moving into the row
    } cases[] = {
        {"NeitherGiven", "", "", "16000.00"},  // the share stays
        {"BothZero", "0.00", "0", "16000.00"}, // the share stays
        {"FirstOnly", "150.00", "", "150.00"}, // the share is the sum
        {"SecondOnly", "", "75.50", "75.50"},  // the share is the sum
        {"Both", "150.00", "75.50", "225.50"}, // the share is the sum
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Open();
        // The surgeon's share as the RVU rule wrote it.
        SetRows({{"D003", "S1", "", "16000.00", c.first, c.second, "S"}});
        Key(1, 4);
        EXPECT_EQ(g().TextMatrix(1, 3), c.share);
        EXPECT_EQ(Window().txtTotalActualPF.Text(), c.share);
        g().TextMatrix(1, 3, "16000.00");
        g().Row(1);
        g().Col(5);
        g().EnterCell();
        EXPECT_EQ(g().TextMatrix(1, 3), c.share);
    }
}

TEST_F(ComputeDoctorsTest, CellEditSumsTheSharesOnlyInTheCodeColumnAndAlwaysRefreshesTheTotal) {
    Open();
    SetRows({{"D001", "A", "", "999.00", "150.00", "75.50", "P"}});
    int unused = 0;
    g().Row(1);
    g().Col(4);
    g().ValidateCell(unused);
    EXPECT_EQ(g().TextMatrix(1, 3), "999.00");
    EXPECT_EQ(Window().txtTotalActualPF.Text(), "999.00");
    g().Col(0);
    g().ValidateCell(unused);
    EXPECT_EQ(g().TextMatrix(1, 3), "225.50");
    EXPECT_EQ(Window().txtTotalActualPF.Text(), "225.50");
}

TEST_F(ComputeDoctorsTest, TotalReadsEachShareAsAnAmount) {
    Open();
    // 1000.50 + 250.25 + 0 (empty) + 1200 ("1,200.00") + 0 ("12abc" is no amount) = 2450.75
    SetRows({{"", "", "", "1000.50", "", "", ""},
             {"", "", "", "250.25", "", "", ""},
             {"", "", "", "", "", "", ""},
             {"", "", "", "1,200.00", "", "", ""},
             {"", "", "", "12abc", "", "", ""}});
    EXPECT_DOUBLE_EQ(Window().SumDoctorPF(), 2450.75);
}

TEST_F(ComputeDoctorsTest, ShareSumsCaseRatePartsWrittenWithThousandsSeparators) {
    Open();
    SetRows({{"D001", "P1", "", "", "1,500.00", "2,250.50", "P"}, {"D003", "S1", "", "", "12,000", "", "S"}});
    for (int r = 1; r <= 2; ++r)
        Key(r, 0);
    EXPECT_EQ(Column(3), (std::vector<std::string>{"3750.50", "12000.00"}));
    EXPECT_EQ(Window().txtTotalActualPF.Text(), "15750.50");
}

TEST_F(ComputeDoctorsTest, TypingACodeIntoTheGridFillsTheRowAndMovesOn) {
    app::Shared().isAllowUpdateDoctorPF = false; // a hospital where the doctor's actual fee is not typed over
    ClaimDoctor("D003", 12000, 0);
    Open();
    ASSERT_TRUE(g().UserClickCell(1, 0));
    Window().Type("D003\r");
    EXPECT_EQ(g().TextMatrix(1, 1), Name("D003"));
    EXPECT_EQ(g().TextMatrix(1, 2), "12000.00");
    EXPECT_EQ(g().TextMatrix(1, 3), "0.00");
    // Name, Actual and PhilHealth are locked: Enter goes on to the first-case share.
    EXPECT_EQ(g().Row(), 1);
    EXPECT_EQ(g().Col(), 4);
    EXPECT_EQ(Window().txtTotalActualPF.Text(), "0.00");
}

// ---- Specialization frame ------------------------------------------------------------------------------

TEST_F(ComputeDoctorsTest, SpecializationShowsInTheCodeColumnOnly) {
    Seed("UPDATE tbcoDoctor SET PMCC = '' WHERE DoctorID = 'D004'");
    Open();
    auto& w = Window();
    SetRows(
        {{"D001", "A", "", "", "", "", ""}, {"D004", "B", "", "", "", "", ""}, {"", "", "", "", "", "", ""}});
    g().Row(1);
    g().Col(0);
    g().EnterCell();
    EXPECT_TRUE(w.fraDocSpec.Visible());
    EXPECT_EQ(w.lblDocSpec.Caption(), "Specialization Code: 1100-0123456-7");
    EXPECT_EQ(w.lblDocSpec.FontSize(), 12);
    g().Row(2);
    g().EnterCell();
    EXPECT_TRUE(w.fraDocSpec.Visible());
    EXPECT_EQ(w.lblDocSpec.Caption(), "No Doctor's Specialization! Contact EDP for more assistance!");
    EXPECT_EQ(w.lblDocSpec.FontSize(), 9);
    g().LostFocus();
    EXPECT_FALSE(w.fraDocSpec.Visible());
    for (auto [row, col] : {std::pair{1, 2}, std::pair{3, 0}}) {
        w.fraDocSpec.Visible(true);
        g().Row(row);
        g().Col(col);
        g().EnterCell();
        EXPECT_FALSE(w.fraDocSpec.Visible()) << row << "," << col;
    }
}

// ---- RVU rule ------------------------------------------------------------------------------------------

TEST_F(ComputeDoctorsTest, RVUSharesOfSurgeonsAndAnesthesiologists) {
    struct Case {
        const char* what;
        std::string client;
        double amount; // Medic_GetNewRVUPts for the RUV: units x PCF
        std::vector<DoctorRow> rows;
        std::vector<std::string> shares;
    } cases[] = {
        {"two surgeons and an anesthesiologist without fees: the 16000 limit is not drawn down; the "
         "anesthesiologist's 0.3 x 20000 = 6000 is capped at 5000",
         "DEMO",
         20000,
         {{"D1", "S1", "", "", "", "", "S"},
          {"D2", "S2", "", "", "", "", "S2"},
          {"D3", "A1", "", "", "", "", "A"}},
         {"16000.00", "16000.00", "5000.00"}},
        {"a surgeon with a fee above the amount gets the amount and leaves 16000 - 10000 = 6000",
         "DEMO",
         10000,
         {{"D1", "S1", "12000.00", "", "", "", "S"}, {"D2", "S2", "", "", "", "", "S2"}},
         {"10000.00", "6000.00"}},
        {"a surgeon with a fee below the amount gets the fee and leaves 16000 - 4000 = 12000",
         "DEMO",
         10000,
         {{"D1", "S1", "4000.00", "", "", "", "S"}, {"D2", "S2", "", "", "", "", "S2"}},
         {"4000.00", "10000.00"}},
        {"a share already given stays, and the limit is still drawn down by the amount",
         "DEMO",
         10000,
         {{"D1", "S1", "12000.00", "7000.00", "", "", "S"}, {"D2", "S2", "", "", "", "", "S2"}},
         {"7000.00", "6000.00"}},
        {"a share above the limit is left alone and draws nothing",
         "DEMO",
         10000,
         {{"D1", "S1", "20000.00", "17000.00", "", "", "S"}, {"D2", "S2", "", "", "", "", "S2"}},
         {"17000.00", "10000.00"}},
        {"physicians, cardiologists, rows without a name or without a role are not touched",
         "DEMO",
         10000,
         {{"D1", "P1", "", "", "", "", "P"},
          {"D2", "C1", "", "5.00", "", "", "C"},
          {"D3", "", "", "", "", "", "S"},
          {"D4", "X", "", "", "", "", ""}},
         {"", "5.00", "", ""}},
        {"anesthesiologists draw on their own amount (0.3 x 20000 = 6000) and their own 5000 limit: the "
         "surgeon after them still gets the full 16000",
         "DEMO",
         20000,
         {{"D1", "A1", "2000.00", "", "", "", "A"},
          {"D2", "S1", "", "", "", "", "S"},
          {"D3", "A2", "", "", "", "", "A2"}},
         {"2000.00", "16000.00", "3000.00"}},
        {"a limit overdrawn by a large fee gives a later row 0.00, never a negative share",
         "DEMO",
         20000,
         {{"D1", "S1", "25000.00", "", "", "", "S"}, {"D2", "S2", "", "", "", "", "S2"}},
         {"20000.00", "0.00"}},
        {"YQB never writes the amount itself, only a limit below it",
         "YQB",
         20000,
         {{"D1", "S1", "", "", "", "", "S"},
          {"D2", "S2", "", "", "", "", "S2"},
          {"D3", "A", "", "", "", "", "A"}},
         {"16000.00", "16000.00", "5000.00"}},
        {"FENRAX with an amount within the limits leaves empty shares empty but draws the limit",
         "FENRAX",
         10000,
         {{"D1", "S1", "12000.00", "", "", "", "S"},
          {"D2", "S2", "", "", "", "", "S2"},
          {"D3", "S3", "", "", "", "", "S3"}},
         {"", "6000.00", "6000.00"}},
        {"PWB: the rule writes nothing",
         "PWB",
         20000,
         {{"D1", "S1", "", "", "", "", "S"}, {"D2", "A1", "4000.00", "", "", "", "A"}},
         {"", ""}},
        {"no amount for the RUV: surgeons and anesthesiologists without a share get 0.00",
         "DEMO",
         0,
         {{"D1", "S1", "", "", "", "", "S"},
          {"D2", "A1", "", "", "", "", "A"},
          {"D3", "S2", "", "8.00", "", "", "S2"}},
         {"0.00", "0.00", "8.00"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        app::Shared().ClientName = c.client;
        // PCF 100: the RUV caption is the amount / 100 units; no units, no row.
        SetPCF(100);
        Open();
        Window().lblRUV.Caption(c.amount > 0 ? rt::PlainNumber(c.amount / 100) + " " : "");
        SetRows(c.rows);
        Window().ComputeRVUProfessionalFee();
        EXPECT_EQ(Column(3), c.shares);
    }
}

TEST_F(ComputeDoctorsTest, RVUAmountIsAskedWithTheTrimmedUnits) {
    testsupport::ProcSpy spy("Medic_GetNewRVUPts");
    SetPCF(40);
    Open();
    auto& w = Window();
    w.lblRUV.Caption(" 90 ");
    SetRows({{"D1", "S1", "", "", "", "", "S"}});
    spy.calls.clear();
    w.ComputeRVUProfessionalFee();
    ASSERT_EQ(spy.calls.size(), 1u);
    EXPECT_EQ(spy.calls[0][0].Text(), "90");
    // 90 units x PCF 40 = 3600.
    EXPECT_EQ(g().TextMatrix(1, 3), "3600.00");
}

// ---- RVS and RUV labels --------------------------------------------------------------------------------

TEST_F(ComputeDoctorsTest, RvsButtonTakesThePickedCodeAndUnitsAndRecomputesTheShares) {
    SetPCF(40);
    Open();
    auto& w = Window();
    SetRows({{"D003", "S1", "", "", "", "", "S"}});
    desk.OnModal<lookup::frmRVS>("frmRVS", [](lookup::frmRVS& f) {
        ASSERT_TRUE(f.tvRVS.UserClickNode("|44950_53"));
        EXPECT_EQ(f.txtDescription.Text(), "APPENDECTOMY");
        EXPECT_EQ(f.lblRUV.Caption(), "90");
        f.cmdOk.Click();
    });
    w.cmdRUV.Click();
    EXPECT_TRUE(desk.Done()) << desk.Pending();
    EXPECT_EQ(w.lblRVS.Caption(), "44950 ");
    EXPECT_EQ(w.lblRUV.Caption(), "90 ");
    // 90 units x PCF 40 = 3600, shown with grouping and given to the surgeon without a share.
    EXPECT_EQ(w.lblAmt.Caption(), "3,600.00");
    EXPECT_EQ(g().TextMatrix(1, 3), "3600.00");
}

// The surgeons' RVU shares follow the rows at once: after the RVS is picked in the real picker, a change of
// a surgeon row (another doctor typed in, a row emptied above it, an actual fee typed) gives the RVU shares
// of the rows as they now stand, without waiting for another window to open and close.
TEST_F(ComputeDoctorsTest, RvuSharesFollowAChangedDoctorRowAtOnce) {
    enum Change { kAnotherDoctorTyped, kActualFeeTyped };
    struct Case {
        const char* name;
        Change change;
        std::vector<std::string> shares; // column 3 afterwards
    } cases[] = {
        // The surgeon's doctor is replaced by one without a share on this claim: the RVU amount, not 0.00.
        {"AnotherDoctorTyped", kAnotherDoctorTyped, {"3600.00", "3600.00"}},
        // The surgeon's actual fee of 2,000.00 is typed (the hospital lets fees be updated): below the RVU
        // amount, the share is the fee, never above it.
        {"ActualFeeTyped", kActualFeeTyped, {"2000.00", "3600.00"}},
    };
    SetPCF(40);
    Open();
    auto& w = Window();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetRows({{"D003", Name("D003"), "", "", "", "", "S"}, {"D004", Name("D004"), "", "", "", "", "S2"}});
        w.lblRVS.Caption("");
        w.lblRUV.Caption("");
        desk.OnModal<lookup::frmRVS>("frmRVS", [](lookup::frmRVS& f) {
            ASSERT_TRUE(f.tvRVS.UserClickNode("|44950_53"));
            f.cmdOk.Click();
        });
        ASSERT_TRUE(w.cmdRUV.UserClick());
        ASSERT_EQ(Column(3), (std::vector<std::string>{"3600.00", "3600.00"}));
        if (c.change == kAnotherDoctorTyped) {
            ASSERT_TRUE(g().UserClickCell(1, 0));
            w.PressKey(ui::vbKeyF2);
            w.Type("\b\b\b\bD002\r");
        } else {
            g().ColLocked(2, false); // as isAllowUpdateDoctorPF leaves it
            ASSERT_TRUE(g().UserEditCell(1, 2, "2000.00"));
        }
        EXPECT_TRUE(desk.Done()) << desk.Pending();
        EXPECT_EQ(Column(3), c.shares);
        g().EndEdit();
    }
}

TEST_F(ComputeDoctorsTest, RvsPickerClosedWithoutAChoiceLeavesTheWindowsCode) {
    Open();
    auto& w = Window();
    auto& picker = ui::Forms::Get<lookup::frmRVS>();
    // The picker still holds an earlier claim's choice; this claim keeps its own code and units.
    picker.RVSCode = "30520";
    picker.RVSPoints = 70;
    w.lblRVS.Caption("47562 ");
    w.lblRUV.Caption("124 ");
    desk.OnModal<lookup::frmRVS>("frmRVS", [](lookup::frmRVS& f) {
        ASSERT_TRUE(f.tvRVS.UserClickNode("|30520_31"));
        f.cmdExit.Click();
    });
    w.cmdRUV.Click();
    EXPECT_TRUE(desk.Done()) << desk.Pending();
    EXPECT_EQ(w.lblRVS.Caption(), "47562 ");
    EXPECT_EQ(w.lblRUV.Caption(), "124 ");
}

TEST_F(ComputeDoctorsTest, RuvAmountLabelFollowsTheUnits) {
    SetPCF(40);
    Open();
    auto& w = Window();
    const std::pair<const char*, const char*> cases[] = {
        {"12.5 ", "500.00"}, {"1000 ", "40,000.00"}, {"0 ", ""}, {"", ""}, {"abc", ""}};
    for (const auto& [units, amount] : cases) {
        w.lblAmt.Caption("x");
        w.lblRUV.Caption(units);
        EXPECT_EQ(w.lblAmt.Caption(), amount) << units;
    }
}

TEST_F(ComputeDoctorsTest, AutomaticRuvOfTheClaim) {
    SetPCF(40);
    Open();
    auto& w = Window();
    // No RVS code on the claim: nothing changes.
    w.lblRVS.Caption("X ");
    EXPECT_FALSE(w.LoadAutomaticRUV("NOSUCH"));
    EXPECT_EQ(w.lblRVS.Caption(), "X ");

    Seed("INSERT INTO tbMedDiagnosis (IDNum, DiagID, RVSCode) VALUES ('" + kDoctorsAdmission +
         "', '1', '44950')");
    SetRows({{"D003", "S1", "", "", "", "", "S"}});
    testsupport::ProcSpy spy("Medic_GetAutomaticRUVPoint");
    EXPECT_TRUE(w.LoadAutomaticRUV(kDoctorsAdmission));
    ASSERT_EQ(spy.calls.size(), 1u);
    EXPECT_EQ(spy.calls[0][0].Text(), kDoctorsAdmission);
    EXPECT_EQ(w.lblRVS.Caption(), "44950 ");
    EXPECT_EQ(w.lblRUV.Caption(), "90 ");
    EXPECT_EQ(w.lblAmt.Caption(), "3,600.00");
    EXPECT_EQ(g().TextMatrix(1, 3), "3600.00");
}

TEST_F(ComputeDoctorsTest, DoubleClickOnTheRvsRemovesTheRuvAfterAskingAndKeepsTheShares) {
    SetPCF(40);
    Open();
    auto& w = Window();
    w.lblRVS.Caption("44950 ");
    w.lblRUV.Caption("90 ");
    SetRows({{"D003", "S1", "", "3600.00", "", "", "S"}});

    desk.ExpectMsgBox("Are you sure to delete RUV?", ui::vbNo, std::nullopt, ui::vbYesNo | ui::vbQuestion);
    w.lblRVS.DblClick();
    EXPECT_EQ(w.lblRVS.Caption(), "44950 ");
    EXPECT_EQ(w.lblAmt.Caption(), "3,600.00");

    desk.ExpectMsgBox("Are you sure to delete RUV?", ui::vbYes);
    w.lblRVS.DblClick();
    EXPECT_TRUE(desk.Done()) << desk.Pending();
    EXPECT_EQ(w.lblRVS.Caption(), "");
    EXPECT_EQ(w.lblRUV.Caption(), "");
    EXPECT_EQ(w.lblAmt.Caption(), "");
    EXPECT_EQ(g().TextMatrix(1, 3), "3600.00");
}

// ---- Look-up request -----------------------------------------------------------------------------------

TEST_F(ComputeDoctorsTest, LookUpPicksADoctorWithAnEmptySearchAndRunsTheRvuRule) {
    app::Shared().isAllowUpdateDoctorPF = true;
    SetPCF(40);
    Open();
    auto& w = Window();
    w.lblRUV.Caption("90 ");
    SetRows({{"DELA", "", "", "", "", "", "S"}});
    PickerAnswers("", "D003");
    // The Actual column was locked by another row's lookup before; a fee of 0.00 opens it again.
    g().ColLocked(2, true);
    g().Row(1);
    g().Col(0);
    g().LookUp();
    EXPECT_TRUE(desk.Done()) << desk.Pending();
    // D003 has no fee on this claim: 0.00 / 0.00 from Medic_GetPF / Medic_GetMedicarePF; no hidden copy;
    // then the RVU rule gives the surgeon 90 x 40 = 3600.
    EXPECT_EQ(RowCells(1),
              (std::vector<std::string>{"D003", Name("D003"), "0.00", "3600.00", "", "", "S", ""}));
    EXPECT_FALSE(g().ColLocked(2));
}

// A look-up from an empty cell that is not the code (an empty 2nd Case share) opens the picker: the row
// changes only by the doctor chosen there.
TEST_F(ComputeDoctorsTest, LookUpFromAnEmptyShareOpensThePickerAndKeepsTheRow) {
    Open();
    const DoctorRow filled{"D001", "A", "1.00", "2.00", "3.00", "", "P"};
    SetRows({filled});
    g().Row(1);
    g().Col(5);
    PickerAnswers("", "");
    g().LookUp();
    EXPECT_TRUE(desk.Done()) << desk.Pending();
    EXPECT_EQ(RowCells(1), (std::vector<std::string>{"D001", "A", "1.00", "2.00", "3.00", "", "P", ""}));
}

// The clerk erases a doctor's code (F2, Backspace) and asks for the look-up (the code cell's look-up
// button; F3 is the window's Exit) or presses Enter: a row
// with the doctor's name and fees is emptied only when the clerk says so; "No" puts the code back.
TEST_F(ComputeDoctorsTest, ARowIsEmptiedFromItsErasedCodeOnlyWhenTheClerkConfirms) {
    struct Case {
        const char* name;
        bool byEnter; // else the look-up key
        int answer;
    } cases[] = {{"LookUpKept", false, ui::vbNo},
                 {"EnterKept", true, ui::vbNo},
                 {"LookUpEmptied", false, ui::vbYes},
                 {"EnterEmptied", true, ui::vbYes}};
    Open();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetRows({{"D001", "DELA CRUZ", "1000.00", "800.00", "500.00", "300.00", "P"},
                 {"D004", "VILLAREAL", "600.00", "600.00", "600.00", "", "C"}});
        ASSERT_TRUE(g().UserClickCell(1, 0));
        Window().PressKey(ui::vbKeyF2);
        Window().Type("\b\b\b\b");
        ASSERT_TRUE(g().Editing());
        ASSERT_EQ(g().Text(), "");
        desk.ExpectMsgBox("Clear the row of D001 (DELA CRUZ)?", c.answer);
        if (c.byEnter)
            Window().PressKey(ui::vbKeyReturn);
        else
            ASSERT_TRUE(g().UserLookUp());
        EXPECT_TRUE(desk.Done()) << desk.Pending();
        if (c.answer == ui::vbNo) {
            EXPECT_EQ(RowCells(1), (std::vector<std::string>{"D001", "DELA CRUZ", "1000.00", "800.00",
                                                             "500.00", "300.00", "P", ""}));
        } else {
            EXPECT_EQ(RowCells(1), (std::vector<std::string>{"", "", "", "", "", "", "", ""}));
            EXPECT_EQ(g().Col(), 1);
        }
        // The other doctor stays as he was.
        EXPECT_EQ(RowCells(2),
                  (std::vector<std::string>{"D004", "VILLAREAL", "600.00", "600.00", "600.00", "", "C", ""}));
        g().EndEdit();
    }
}

// A row that holds nothing but its code is emptied without a question.
TEST_F(ComputeDoctorsTest, ARowWithOnlyItsCodeIsEmptiedWithoutAQuestion) {
    Open();
    SetRows({{"D001", "", "", "", "", "", ""}});
    ASSERT_TRUE(g().UserClickCell(1, 0));
    Window().PressKey(ui::vbKeyF2);
    Window().Type("\b\b\b\b");
    ASSERT_TRUE(g().UserLookUp());
    EXPECT_TRUE(desk.MessageBoxes().empty());
    EXPECT_EQ(RowCells(1), (std::vector<std::string>{"", "", "", "", "", "", "", ""}));
    EXPECT_EQ(g().Col(), 1);
}

// ---- Right button and roles ----------------------------------------------------------------------------

TEST_F(ComputeDoctorsTest, RightButtonOnARowWithoutANameOrWithTheLeftButtonDoesNothing) {
    Open();
    SetRows({{"D001", "", "", "", "", "", ""}, {"D002", "B", "", "7.00", "", "", ""}});
    g().Row(1);
    g().MouseDown(ui::vbRightButton, 0, 0, 0);
    g().Row(2);
    g().MouseDown(ui::vbLeftButton, 0, 0, 0);
    EXPECT_EQ(g().TextMatrix(2, 2), ""); // no actual fee taken over
    EXPECT_TRUE(desk.Done());
}

TEST_F(ComputeDoctorsTest, RightButtonTicksTheRoleRunsTheRvuRuleAndAdoptsTheShareAsFee) {
    SetPCF(100);
    Open();
    auto& w = Window();
    w.lblRUV.Caption("200 "); // 200 x 100 = 20000
    SetRows({{"D1", "S1", "", "", "", "", "S"}, {"D2", "S2", "", "", "", "", "S2"}});
    desk.ExpectPopup("mnuDoctors", "mnuSurgeon2"); // the row's own role, given again
    ASSERT_TRUE(g().UserClickCell(2, 1, ui::vbRightButton));
    EXPECT_TRUE(desk.Done()) << desk.Pending();
    EXPECT_TRUE(w.mnuSurgeon2.Checked());
    EXPECT_TRUE(w.mnuSurgeon2.Visible());
    for (ui::Menu* m :
         {&w.mnuPhysician, &w.mnuSurgeon, &w.mnuAnes, &w.mnuPhysician2, &w.mnuAnes2, &w.mnuPhysician3,
          &w.mnuSurgeon3, &w.mnuAnes3, &w.mnuCardio, &w.mnuCardio2, &w.mnuCardio3})
        EXPECT_FALSE(m->Checked()) << m->Name();
    // The rule ran after the role: both surgeons 16000.00; row 2 had no fee and takes its share.
    EXPECT_EQ(Column(3), (std::vector<std::string>{"16000.00", "16000.00"}));
    EXPECT_EQ(g().TextMatrix(2, 2), "16000.00");
    EXPECT_EQ(g().TextMatrix(1, 2), "");
    EXPECT_DOUBLE_EQ(w.AdoptedActualPF[1], 16000);
}

// A right click is no gesture on the fees until the menu gives a role: closed without a choice, or with a
// role refused, it changes no share, not even one the RUV would give (A = 20000 here: a surgeon with a fee
// of 7000 whose share was set to 5000 would get 7000 back, the one without a fee 16000.00). A row
// without an actual fee still takes its share as the fee.
TEST_F(ComputeDoctorsTest, ARoleMenuClosedWithoutARoleChangesNoShare) {
    SetPCF(100);
    Open();
    auto& w = Window();
    w.lblRUV.Caption("200 ");
    struct Case {
        const char* name;
        const char* item;
        const char* refusal; // the message the refused item shows
    } cases[] = {{"dismissed", "", nullptr},
                 {"refused", "mnuSurgeon", "This item is already tagged!"},
                 {"refused without a message", "mnuSurgeon4", nullptr}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        SetRows({{"D1", "S1", "7000.00", "5000.00", "", "", "S"}, {"D2", "S2", "", "", "", "", "S2"}});
        if (c.refusal) desk.ExpectMsgBox(c.refusal, ui::vbOK);
        desk.ExpectPopup("mnuDoctors", c.item);
        ASSERT_TRUE(g().UserClickCell(2, 1, ui::vbRightButton));
        EXPECT_TRUE(desk.Done()) << desk.Pending();
        EXPECT_EQ(Column(3), (std::vector<std::string>{"5000.00", ""}));
        EXPECT_EQ(Column(6), (std::vector<std::string>{"S", "S2"}));
        EXPECT_EQ(g().TextMatrix(2, 2), "");
        EXPECT_TRUE(w.DoctorFees.Violations().empty());
    }
    // The same menu giving a role computes the shares: the first surgeon's fee 7000 is below A, so the fee.
    desk.ExpectPopup("mnuDoctors", "mnuSurgeon2");
    ASSERT_TRUE(g().UserClickCell(2, 1, ui::vbRightButton));
    EXPECT_EQ(Column(3), (std::vector<std::string>{"7000.00", "9000.00"}));
    EXPECT_TRUE(desk.Done()) << desk.Pending();
}

TEST_F(ComputeDoctorsTest, ChosenRoleRunsBeforeTheRvuRule) {
    SetPCF(100);
    Open();
    auto& w = Window();
    w.lblRUV.Caption("50 "); // 5000
    SetRows({{"D1", "A", "900.00", "", "", "", ""}});
    desk.ExpectPopup("mnuDoctors", "mnuAnes");
    ASSERT_TRUE(g().UserClickCell(1, 0, ui::vbRightButton));
    EXPECT_TRUE(desk.Done()) << desk.Pending();
    // Anesthesiologist with a fee of 900 below 0.3 x 5000 = 1500: the share is the fee; the fee stays.
    EXPECT_EQ(RowCells(1), (std::vector<std::string>{"D1", "A", "900.00", "900.00", "", "", "A", ""}));
}

// At FENRAX the right button adds the doctor's share to his own fee, which the row keeps hidden (the
// opening and the look-up write it): once, however often the clerk right-clicks.
TEST_F(ComputeDoctorsTest, FenraxRightButtonAddsTheShareToTheOwnFeeOnce) {
    app::Shared().ClientName = "FENRAX";
    Open();
    auto& w = Window();
    // A click moves the current cell, which sums the row's case shares first: 2000.00 and 300.00.
    SetRows({{"D1", "A", "1500.00", "", "2000.00", "", "P"}, {"D2", "B", "", "", "300.00", "", "P2"}});
    g().TextMatrix(1, 7, "1500.00"); // D1's own fee
    desk.ExpectPopup("mnuDoctors", "");
    desk.ExpectPopup("mnuDoctors", "");
    ASSERT_TRUE(g().UserClickCell(2, 1, ui::vbRightButton));
    // Row 2 has no fee: the empty text is kept in the copy and the share becomes the fee.
    EXPECT_EQ(g().TextMatrix(2, 7), "");
    EXPECT_EQ(g().TextMatrix(2, 2), "300.00");
    EXPECT_DOUBLE_EQ(w.AdoptedActualPF[1], 300);
    ASSERT_TRUE(g().UserClickCell(1, 1, ui::vbRightButton));
    // Row 1 has a fee: share 2000.00 + his own fee 1500 = 3500.0 (one decimal).
    EXPECT_EQ(g().TextMatrix(1, 7), "1500");
    EXPECT_EQ(g().TextMatrix(1, 2), "3500.0");
    // Right-clicking each row again adds nothing more: row 1's own fee is still 1500, row 2's (a fee
    // adopted from the share) 0.
    desk.ExpectPopup("mnuDoctors", "");
    desk.ExpectPopup("mnuDoctors", "");
    ASSERT_TRUE(g().UserClickCell(1, 1, ui::vbRightButton));
    EXPECT_EQ(g().TextMatrix(1, 2), "3500.0");
    ASSERT_TRUE(g().UserClickCell(2, 1, ui::vbRightButton));
    EXPECT_EQ(g().TextMatrix(2, 2), "300.0");
    EXPECT_TRUE(desk.Done()) << desk.Pending();
}

// At FENRAX the opening keeps each saved doctor's own fee: the saved fee less the share it holds (a fee
// below the share never had it added). Reopened, the right button gives back the saved fee.
TEST_F(ComputeDoctorsTest, FenraxOpeningKeepsTheSavedFeesOwnPart) {
    app::Shared().ClientName = "FENRAX";
    struct Case {
        double actual, share;
        std::string ownFee, afterRightButton;
    } cases[] = {
        {5500, 1500, "4000.00", "5500.0"}, // saved with the share added
        {1200, 1200, "0.00", "1200.0"},    // a fee adopted from the share
        {1000, 1500, "1000.00", "2500.0"}, // a fee that never had the share added
        {4000, 0, "4000.00", "4000.0"},    // no share yet
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.actual << " / " << c.share);
        Seed("DELETE FROM tbMedDoctors");
        ClaimDoctor("D004", c.actual, c.share);
        OpenOn(kDoctorsAdmission);
        ASSERT_EQ(g().TextMatrix(1, 0), "D004");
        EXPECT_EQ(g().TextMatrix(1, 7), c.ownFee);
        Window().Frame3.Enabled(true);
        desk.ExpectPopup("mnuDoctors", "");
        ASSERT_TRUE(g().UserClickCell(1, 1, ui::vbRightButton));
        EXPECT_TRUE(desk.Done()) << desk.Pending();
        EXPECT_EQ(g().TextMatrix(1, 2), c.afterRightButton);
        Window().UnloadWithoutAsking();
    }
}

TEST_F(ComputeDoctorsTest, RowsBeyondTheFeeEntriesStillTakeTheShare) {
    Open();
    std::vector<DoctorRow> rows(32, DoctorRow{"D", "N", "1.00", "", "", "", "P"});
    rows[31] = {"D32", "N32", "", "", "45.00", "", "P"};
    SetRows(rows);
    desk.ExpectPopup("mnuDoctors", "");
    ASSERT_TRUE(g().UserClickCell(32, 1, ui::vbRightButton));
    EXPECT_EQ(g().TextMatrix(32, 2), "45.00");
}

TEST_F(ComputeDoctorsTest, IsDoctorRoleTakenLooksAtTheOtherRowsOnly) {
    Open();
    SetRows({{"", "", "", "", "", "", "P"}, {"", "", "", "", "", "", "S"}, {"", "", "", "", "", "", "S2"}});
    auto& w = Window();
    EXPECT_FALSE(w.IsDoctorRoleTaken("S", 2));
    EXPECT_TRUE(w.IsDoctorRoleTaken("S", 1));
    EXPECT_FALSE(w.IsDoctorRoleTaken("s", 1)); // exact comparison
    EXPECT_FALSE(w.IsDoctorRoleTaken("S3", 1));
    g().TextMatrix(3, 6, "S");
    EXPECT_TRUE(w.IsDoctorRoleTaken("S", 2));
}

TEST_F(ComputeDoctorsTest, RoleItemsKeepTheOrderOfRoles) {
    using F = frmMedComputationACR;
    struct Case {
        const char* what;
        std::vector<std::string> roles; // column 6 of rows 1.. before
        int row;
        ui::Menu F::*item;
        std::vector<std::string> after;
        std::string message; // "" when none
    } cases[] = {
        {"Surgeon while another row is S",
         {"", "S"},
         1,
         &F::mnuSurgeon,
         {"", "S"},
         "This item is already tagged!"},
        {"Surgeon again on the S row", {"S", ""}, 1, &F::mnuSurgeon, {"S", ""}, ""},
        {"Physician on a free grid", {"", ""}, 2, &F::mnuPhysician, {"", "P"}, ""},
        {"Anesthesiologist taken", {"", "A"}, 1, &F::mnuAnes, {"", "A"}, "This item is already tag!"},
        {"Cardiologist taken", {"C", ""}, 2, &F::mnuCardio, {"C", ""}, "This item is already tagged!"},
        {"Surgeon 2 without a surgeon",
         {"", ""},
         1,
         &F::mnuSurgeon2,
         {"", ""},
         "Surgeon is still available!"},
        {"Surgeon 2 on the only S row",
         {"S", ""},
         1,
         &F::mnuSurgeon2,
         {"S", ""},
         "Surgeon is still available!"},
        {"Surgeon 2 beside a surgeon", {"S", ""}, 2, &F::mnuSurgeon2, {"S", "S2"}, ""},
        {"Physician 2 on a P row while another is P",
         {"P", "P"},
         1,
         &F::mnuPhysician2,
         {"P", "P"},
         "Physician is still available!"},
        {"Cardiologist 2 already given",
         {"C", "C2", ""},
         3,
         &F::mnuCardio2,
         {"C", "C2", ""},
         "Cardiologist is still available!"},
        {"Anesthesiologist 2 does not test the row's own code", {"A", "A"}, 1, &F::mnuAnes2, {"A2", "A"}, ""},
        {"Physician 3 without a Physician 2",
         {"", "P"},
         1,
         &F::mnuPhysician3,
         {"", "P"},
         "Physician/Physician2 is  still available!"},
        {"Surgeon 3 without a Surgeon 2",
         {"S", ""},
         2,
         &F::mnuSurgeon3,
         {"S", ""},
         "Surgeon/Surgeon2 is still Available!"},
        {"Cardiologist 3 after C and C2", {"C", "C2", ""}, 3, &F::mnuCardio3, {"C", "C2", "C3"}, ""},
        {"Anesthesiologist 3 without A2",
         {"A", ""},
         2,
         &F::mnuAnes3,
         {"A", ""},
         "Anesthesiologist/Anesthesiologist2 is still available!"},
        {"Physician 4 without P3: nothing, silently",
         {"P", "P2", ""},
         3,
         &F::mnuPhysician4,
         {"P", "P2", ""},
         ""},
        {"Anesthesiologist 4 after A, A2, A3",
         {"A", "A2", "A3", ""},
         4,
         &F::mnuAnes4,
         {"A", "A2", "A3", "A4"},
         ""},
        {"Surgeon 5 after S to S4",
         {"S", "S2", "S3", "S4", ""},
         5,
         &F::mnuSurgeon5,
         {"S", "S2", "S3", "S4", "S5"},
         ""},
        {"Physician 5 already given",
         {"P", "P2", "P3", "P4", "P5", ""},
         6,
         &F::mnuPhysician5,
         {"P", "P2", "P3", "P4", "P5", ""},
         ""},
        {"the blank item empties the role", {"S", ""}, 1, &F::mnuBlank, {"", ""}, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Open();
        auto& w = Window();
        std::vector<DoctorRow> rows;
        for (const std::string& role : c.roles)
            rows.push_back({"D", "N", "", "", "", "", role});
        SetRows(rows);
        g().Row(c.row);
        if (!c.message.empty()) desk.ExpectMsgBox(c.message, ui::vbOK, std::nullopt, ui::vbOKOnly);
        (w.*c.item).Click();
        EXPECT_TRUE(desk.Done()) << desk.Pending();
        EXPECT_EQ(Column(6), c.after);
    }
}

TEST_F(ComputeDoctorsTest, BlankThenSurgeonMovesTheSurgeonToAnotherRow) {
    Open();
    auto& w = Window();
    SetRows({{"D", "N", "", "", "", "", "S"}, {"D", "N", "", "", "", "", ""}});
    g().Row(1);
    w.mnuBlank.Click();
    g().Row(2);
    w.mnuSurgeon.Click();
    EXPECT_EQ(Column(6), (std::vector<std::string>{"", "S"}));
}

TEST_F(ComputeDoctorsTest, FenraxFirstLevelRolesWriteTheirFees) {
    app::Shared().ClientName = "FENRAX";
    using F = frmMedComputationACR;
    struct Case {
        std::string days, ruv;
        ui::Menu F::*item;
        std::string share;
    } cases[] = {
        {"3", "", &F::mnuPhysician, "750.00"},    // 3 x 250
        {"4", "", &F::mnuPhysician, "1000.00"},   // 4 x 250
        {"4.5", "", &F::mnuPhysician, "1000.00"}, // 4.5 rounds to 4 (halves to even): 4 x 250
        {"9", "", &F::mnuPhysician, "1000.00"},   // more than 4 days
        {"1", "10 ", &F::mnuSurgeon, "400.00"},   // 10 x 40
        {"1", "10 ", &F::mnuAnes, "120.00"},      // 10 x 40 x 0.3
        {"1", "", &F::mnuSurgeon, "0.00"},        {"1", "", &F::mnuAnes, "0.00"},
        {"1", "10 ", &F::mnuCardio, "55.00"}, // the cardiologist item writes no fee
        // Days or an RUV that are no number count 0; a negative one pays nothing, never a negative fee.
        {"abc", "", &F::mnuPhysician, "0.00"},
        {"-3", "", &F::mnuPhysician, "0.00"},
        {"1", "-10 ", &F::mnuSurgeon, "0.00"},
        {"1", "x", &F::mnuAnes, "0.00"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.days << " days, RUV '" << c.ruv << "'");
        Open();
        auto& w = Window();
        w.txtDays.Text(c.days);
        w.lblRUV.Caption(c.ruv);
        SetRows({{"D", "N", "", "55.00", "", "", ""}});
        g().Row(1);
        (w.*c.item).Click();
        EXPECT_EQ(g().TextMatrix(1, 3), c.share);
    }
}

TEST_F(ComputeDoctorsTest, RolesWriteNoFeeOutsideFenrax) {
    Open();
    auto& w = Window();
    w.txtDays.Text("3");
    SetRows({{"D", "N", "", "55.00", "", "", ""}});
    g().Row(1);
    w.mnuPhysician.Click();
    EXPECT_EQ(g().TextMatrix(1, 3), "55.00");
    EXPECT_EQ(g().TextMatrix(1, 6), "P");
}

} // namespace
} // namespace computetest
