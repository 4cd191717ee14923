// The computation grid of the in-patient all-case-rate window: recalculation and totals, the two readings
// of a cell as a number, the senior-citizen/PWD discount, the spread after a manual allocation, the small
// controls on the grid, and the benefit ceilings by case type, member type and schedule date.
//
// Most cases work on a window object of their own that is never loaded (the grid laid out as the opening
// lays it out, the header captions and IdNum set by hand), so each operation is seen alone. The last
// group opens the window on the test patient and checks what the clerk sees.
//
// The test patient: hospital number 099101, admission 24990101, admitted 03/01/2024 08:00, discharged
// 03/04/2024 (3 days). Bill: room and board (RA) 3000, drugs (PH) 4000, laboratory (LB) 2500, O.R. (OR)
// 5000; total 14500.
//
// Ceilings (tbMedNewRates), schedule of 01/01/2024 unless noted:
//   member type  case  room/day  drugs  others
//   1            O       500     2000    1500
//   1            I       800     5000    4000
//   1            C      1100    10000    8000
//   1            D      1500    20000   15000
//   1            O (2014) 300    1000     800    (an older schedule the 2024 admission must not use)
//   2            O       600     2500    1800    (no other case type: falls back to member type 1)
//   3            O       400     1800    1200    (no operating-room rows of its own)
// Operating room (tbMedNewORRates, type 1, 01/01/2024): RUV 0-30 1000, 31-80 2000, 81-200 3000,
// 201-500 4000.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "app/Queries.h"
#include "app/Shared.h"
#include "compute/ComputeFixture.h"
#include "compute/ComputeShared.h"
#include "compute/ModelFromControls.h"
#include "compute/common/ComputeGrid.h"
#include "compute/common/TaggingHandOff.h"
#include "compute/tagging/frmNewSlashing.h"
#include "compute/tagging/frmSlashing.h"
#include "compute/tagging/frmSlashingNew.h"
#include "platform/runtime/Convert.h"
#include "platform/runtime/Format.h"
#include "platform/runtime/Value.h"
#include "suite/ClaimObject.h"
#include "platform/ui/Desktop.h"
#include "rates/frmManualComputation.h"
#include "support/ProcSpy.h"

namespace computetest {
namespace {

using Column = std::vector<std::string>; // rows 1 to 5

class GridTest : public ComputeFixture {
protected:
    void SetUp() override {
        ComputeFixture::SetUp();
        if (HasFatalFailure()) return;
        Seed(
            "INSERT INTO tbMaster (HospNum, LastName, FirstName, MiddleName, BirthDate, Sex) VALUES "
            "('099101', 'SANTOS', 'JUAN', 'DELA', '1950-02-01 00:00:00.000', 'M');"
            "INSERT INTO tbPatient (IDNum, HospNum, AdmDate, DcrDate, AccountNum, RoomID) VALUES "
            "('24990101', '099101', '2024-03-01 08:00:00.000', '2024-03-04 10:00:00.000', '099101', '301-A');"
            "INSERT INTO billing.tbBillDailyBill (IDNum, RevenueID, ItemID, Amount, Quantity) VALUES "
            "('24990101', 'RA', 'RM301', 3000, 3), ('24990101', 'PH', 'PH001', 4000, 1), "
            "('24990101', 'LB', 'LB001', 2500, 1), ('24990101', 'OR', 'OR1', 5000, 1);");
        Seed("DELETE FROM tbMedNewRates; DELETE FROM tbMedNewORRates;"
             "INSERT INTO tbMedNewRates (Type, Category, AppliedDate, RoomAndBoard, Drugs, Others) VALUES "
             "('1', 'O', '2024-01-01 00:00:00.000', 500, 2000, 1500),"
             "('1', 'I', '2024-01-01 00:00:00.000', 800, 5000, 4000),"
             "('1', 'C', '2024-01-01 00:00:00.000', 1100, 10000, 8000),"
             "('1', 'D', '2024-01-01 00:00:00.000', 1500, 20000, 15000),"
             "('1', 'O', '2014-01-01 00:00:00.000', 300, 1000, 800),"
             "('2', 'O', '2024-01-01 00:00:00.000', 600, 2500, 1800),"
             "('3', 'O', '2024-01-01 00:00:00.000', 400, 1800, 1200);"
             "INSERT INTO tbMedNewORRates (Type, FromRUV, ToRUV, RUVRate, AppliedDate) VALUES "
             "('1', 0, 30, 1000, '2024-01-01 00:00:00.000'), ('1', 31, 80, 2000, '2024-01-01 00:00:00.000'),"
             "('1', 81, 200, 3000, '2024-01-01 00:00:00.000'), ('1', 201, 500, 4000, '2024-01-01 "
             "00:00:00.000');");
    }

    // The compensable amounts tagging left for the signed-in user, per category (negative: no line).
    void Tag(double room, double drugs, double others, double operatingRoom, const std::string& user = "") {
        const std::string who = user.empty() ? app::EmployeeCode() : user;
        const char* revenues[] = {"RA", "PH", "LB", "OR"};
        const double amounts[] = {room, drugs, others, operatingRoom};
        for (int i = 0; i < 4; ++i)
            if (amounts[i] >= 0)
                Seed("INSERT INTO Medic_DumpCompensable (IDNum, UserID, Code, RevenueID, LocationID, Amount, "
                     "isCompensable) VALUES ('24990101', '" +
                     who + "', 'X" + std::to_string(i) + "', '" + revenues[i] + "', '10', " +
                     rt::PlainNumber(amounts[i]) + ", 0)");
    }

    void MemberType(int type) {
        Seed("INSERT INTO tbMedPatient (IDNum, HospNum, MemberType) VALUES ('24990101', '099101', '" +
             std::to_string(type) + "')");
    }

    // A window object of the test's own, never loaded: the grid as the opening lays it out, the header as
    // the opening writes it, the bill in the "Actual HB" column.
    void Bare(std::unique_ptr<frmMedComputationACR> window = nullptr) {
        w = window ? std::move(window) : std::make_unique<frmMedComputationACR>();
        ui::EditGrid& g = w->geCompute;
        g.Cols(8);
        g.Rows(6);
        g.FormatString("<Category |>Actual HB |>Medicare |>Patient |>Actual |>Refund");
        const char* captions[] = {"Room and Board", "Drugs", "Xray/Lab/Others", "O.R.", "TOTAL:"};
        for (int r = 1; r <= 5; ++r)
            g.TextMatrix(r, 0, captions[r - 1]);
        w->IdNum(kAdmission);
        w->lblPatInfo(1).Caption(" 3/1/2024 8:00:00 AM");
        w->lblPatInfo(3).Caption(" 24990101");
        // The days of the stay, as the opening writes them (its change recomputes room and board); then
        // the cells start empty but for the bill, so each case sees its own action alone.
        w->txtDays.Text("3");
        for (int r = 1; r <= 5; ++r)
            for (int c = 1; c <= 5; ++c)
                g.TextMatrix(r, c, "");
        SetColumn(1, {"3000.00", "4000.00", "2500.00", "5000.00", "14500.00"});
        w->SavedComputationFound = w->SavedComputationLoaded = w->SavedAmountsLoaded = false;
    }

    void SetColumn(int col, const Column& texts) {
        for (std::size_t i = 0; i < texts.size(); ++i)
            w->geCompute.TextMatrix(static_cast<int>(i) + 1, col, texts[i]);
        // The bills and the compensable amounts are the computation's: written as a shortcut, they are
        // given to it as the opening or tagging would.
        if (col == 1) ModelBillsFromGrid(*w);
        if (col == 4) ModelCompensableFromGrid(*w);
    }
    Column Col(int col) const {
        Column v;
        for (int r = 1; r <= 5; ++r)
            v.push_back(w->geCompute.TextMatrix(r, col));
        return v;
    }

    std::unique_ptr<frmMedComputationACR> w;
};

// ---- Recalculation and the two readings of a cell ----------------------------------------------------

struct RecalcCase {
    const char* name;
    bool hospClaimYes; // optPTB(1) "Yes", else optPTB(0) "No"
    bool allowPatient, allowDirect;
    bool recomputed;
};

class Recalculation : public GridTest, public ::testing::WithParamInterface<RecalcCase> {};

// The recalculation reads each cell as an amount: "2,500.00" counts 2500, "" 0, and a text that is no
// amount ("abc", "12abc") nothing. Patient = Actual HB - Medicare, possibly negative:
//   1000 - 400 = 600.00; 2500 - 1234.50 = 1265.50; 0 - 100 = -100.00; 0 - 0 = 0.00; total 1765.50.
// Totals: Medicare 400 + 1234.50 + 100 + 0 = 1734.50; Actual 1000 + 0 + 0.50 + 0 = 1000.50.
TEST_P(Recalculation, PatientSharesBySettingThenTotals) {
    const RecalcCase& c = GetParam();
    Bare();
    auto& s = app::Shared();
    s.isAllowPatientAutomaticCompute = c.allowPatient;
    s.isAllowDirectAutomaticCompute = c.allowDirect;
    w->optPTB(c.hospClaimYes ? 1 : 0).Value(true);
    SetColumn(1, {"1000.00", "2,500.00", "", "abc", "3500"});
    SetColumn(2, {"400.00", "1,234.50", "100.00", "12abc"});
    SetColumn(3, {"9.99", "9.99", "9.99", "9.99"});
    SetColumn(4, {"1,000.00", "", "0.5", "x"});
    w->geCompute_AfterEdit();
    if (c.recomputed)
        EXPECT_EQ(Col(3), (Column{"600.00", "1265.50", "-100.00", "0.00", "1765.50"}));
    else // untouched, only the total refreshed: 4 x 9.99
        EXPECT_EQ(Col(3), (Column{"9.99", "9.99", "9.99", "9.99", "39.96"}));
    EXPECT_EQ(w->geCompute.TextMatrix(5, 2), "1734.50");
    EXPECT_EQ(w->geCompute.TextMatrix(5, 4), "1000.50");
    EXPECT_EQ(w->geCompute.TextMatrix(5, 1), "3500.00"); // whoever writes column 1 writes its total
}

const RecalcCase kRecalcCases[] = {
    {"yes_patient_setting", true, true, false, true}, {"yes_direct_setting_only", true, false, true, false},
    {"no_direct_setting", false, false, true, true},  {"no_patient_setting_only", false, true, false, false},
    {"neither_setting", true, false, false, false},
};
INSTANTIATE_TEST_SUITE_P(HospClaim, Recalculation, ::testing::ValuesIn(kRecalcCases),
                         [](const auto& info) { return std::string(info.param.name); });

// A cell read as money: grouped text as the tagged totals come, the forms a clerk types, and what is no
// amount (blank, a lone sign, letters, a European "15,00") as nothing.
TEST_F(GridTest, CellReadAsMoney) {
    const struct {
        const char* text;
        std::int64_t units;
    } cases[] = {
        {"1,234.00", 12340000},
        {" 1,500.5 ", 15005000},
        {"-1,234,567.5", -12345675000},
        {".50", 5000},
        {"7.", 70000},
        {"0.125", 1250},
        {"", 0},
        {"  ", 0},
        {"-", 0},
        {"abc", 0},
        {"12abc", 0},
        {"15,00", 0},
    };
    Bare();
    for (const auto& c : cases) {
        w->geCompute.TextMatrix(2, 2, c.text);
        EXPECT_EQ(compute::common::GridMoney(w->geCompute, 2, 2).Units(), c.units) << '"' << c.text << '"';
    }
}

// Leaving the grid without a case rate re-applies the drugs and others ceilings (an entered 9000 above
// the compensable 3000 becomes the 2000 ceiling); with a case rate chosen (its package in the list) the
// ceilings do not count, and an entered share is only held within its bill (9000 on 4000 of drugs).
TEST_F(GridTest, LeavingTheGridReappliesCeilingsOnlyWithoutCaseRate) {
    Bare();
    SetColumn(2, {"0.00", "9000.00", "100.00", "0.00"});
    SetColumn(4, {"", "3,000.00", "2,500.00", ""});
    bool cancel = false;
    desk.ExpectMsgBox("The Medicare share of Drugs was lowered to its ceiling. Please check the amounts.", ui::vbOK);
    w->geCompute_Validate(cancel);
    EXPECT_EQ(Col(2)[1], "2000.00");
    EXPECT_TRUE(cancel) << "the clerk sees the lowered share before anything else happens";
    EXPECT_TRUE(desk.Done()) << desk.Pending();
    cancel = false;

    SetColumn(2, {"0.00", "9000.00", "100.00", "0.00"});
    w->lblCaseRates(0).Caption("TEST PNEUMONIA");
    w->cmbPackageID(0).Text("904");
    TakeShownIntoModel(*w);
    w->geCompute_Validate(cancel);
    EXPECT_EQ(Col(2), (Column{"0.00", "4000.00", "100.00", "0.00", "4100.00"}));
}

// ---- Senior-citizen and PWD discount --------------------------------------------------------------------

struct DiscountCase {
    const char* room; // the room-and-board "Actual HB" before
    const char* net;
};
// 20 percent rounded to centavos, then the net: 1000 -> 800.00; 12.34 -> 2.47 off -> 9.87; an empty
// cell counts 0; "1,000.00" is read whole.
const DiscountCase kDiscounts[] = {
    {"1000.00", "800.00"}, {"12.34", "9.87"}, {"", "0.00"}, {"1,000.00", "800.00"}, {"0.01", "0.01"}};

TEST_F(GridTest, RoomAndBoardDiscountOnTheCellAsItStands) {
    for (const DiscountCase& c : kDiscounts) {
        Bare();
        SetColumn(1, {c.room, "5", "", "2500.5", "777"});
        w->LoadActual_Less_Senior_RA();
        // Rows 2 to 4 are only rewritten with two decimals; the total is left alone.
        EXPECT_EQ(Col(1), (Column{c.net, "5.00", "0.00", "2500.50", "777"})) << c.room;
    }
}

// Applied twice on the same cell, 20 percent goes twice: 64 percent of 1000 remains.
TEST_F(GridTest, RoomAndBoardDiscountTwiceTakesItTwice) {
    Bare();
    w->LoadActual_Less_Senior_RA();
    EXPECT_EQ(Col(1)[0], "2400.00");
    SetColumn(1, {"1000.00"});
    w->LoadActual_Less_Senior_RA();
    w->LoadActual_Less_Senior_RA();
    EXPECT_EQ(Col(1)[0], "640.00");
}

// From the claim object's bill: 1000 -> 800; 500 -> 400; 43.125 -> 8.62 or 8.63 off, 34.50 either way;
// 0 -> 0. The total is the plain text of (800 + 400) + (0 + 34.5) = "1234.5". The insurer's shares of 100.00
// typed on the undiscounted bill come down to a discounted bill below them (34.50, 0.00), and the patient's
// follow the discounted bill: 800 - 100, 400 - 100, 0, 0; total 1000.00.
TEST_F(GridTest, BillDiscountOnAllFourCategories) {
    Bare();
    suite::ClaimBill& bill = app::Shared().ClassMedicareObject->Bill;
    bill.BillRoomBoard = 1000;
    bill.BillDrugs = 500;
    bill.BillOthers = 43.125;
    bill.BillOR = 0;
    SetColumn(1, {"1000.00", "500.00", "43.13", "0.00"});
    SetColumn(2, {"100.00", "100.00", "100.00", "100.00"});
    for (int r = 1; r <= 4; ++r)
        compute::common::TypedInsurerIntoModel(*w, r);
    w->LoadActual_Less_Senior();
    EXPECT_EQ(Col(1), (Column{"800.00", "400.00", "34.50", "0.00", "1234.50"}));
    EXPECT_EQ(Col(2)[2], "34.50");
    EXPECT_EQ(Col(2)[3], "0.00");
    EXPECT_EQ(Col(3), (Column{"700.00", "300.00", "0.00", "0.00", "1000.00"}));

    // With a saved computation shown, its patient shares stay.
    Bare();
    w->SavedComputationFound = true;
    SetColumn(3, {"1.00", "2.00", "3.00", "4.00", "10.00"});
    w->LoadActual_Less_Senior();
    EXPECT_EQ(Col(3), (Column{"1.00", "2.00", "3.00", "4.00", "10.00"}));
}

// ---- Spread of the tagged total after a manual allocation -----------------------------------------------

struct TaggedSpreadCase {
    const char* name;
    Column bills;        // "Actual HB" of drugs, others, O.R.
    double compensable;  // the admission's tagged lines other than room charges
    Column insurer;      // the resulting "Medicare" of drugs, others, O.R.
    double runningTotal; // SpreadRunningTotal after the last pass
};

// 1. Base 210 (the bills, below the 500 tagged). Two digits: ratios .57/.38/.04 give 119.70, 79.80,
//    8.40 (207.90). Three digits: .574 gives 120.54, above its 120.50 bill, so the row goes again with four
//    digits (.5738: 120.50) and the pass goes on with four (80.24, 9.24). Five digits: 120.50, 80.25,
//    9.25 = 210.00. The running total of the last pass is 210.
// 2. 100 over three bills of 50: 33.33 each from four digits on, 99.99 never reaches 100; the passes stop
//    at 22 digits and the missing centavo goes to the first of the equal remainders.
// 3. 1000 over 1000/500/500: the ratios .5/.25/.25 give 500, 250, 250 at once.
// 4. No bill in these rows: nothing to spread over.
const TaggedSpreadCase kSpreads[] = {
    {"retry_with_finer_ratio", {"120.50", "80.25", "9.25"}, 500, {"120.50", "80.25", "9.25"}, 210},
    {"never_exact", {"50.00", "50.00", "50.00"}, 100, {"33.34", "33.33", "33.33"}, 100},
    // 0.20 over three bills of 0.07: every pass gives 0.07 x3 = 0.21; the centavo too many comes off the
    // first of the equal remainders.
    {"over_by_a_centavo", {"0.07", "0.07", "0.07"}, 0.20, {"0.06", "0.07", "0.07"}, 0.20},
    {"exact_at_once", {"1000.00", "500.00", "500.00"}, 1000, {"500.00", "250.00", "250.00"}, 1000},
    {"nothing_billed", {"0.00", "0.00", "0.00"}, 300, {"0.00", "0.00", "0.00"}, 0},
};

class Spread : public GridTest, public ::testing::WithParamInterface<TaggedSpreadCase> {};

TEST_P(Spread, TaggedTotalOverDrugsOthersAndOR) {
    const TaggedSpreadCase& c = GetParam();
    // Room charges are left out; the claim's tagged lines count once each: another clerk's row of a line
    // the clerk has his own row of does not count again (his lines the clerk has no row of do count:
    // SpreadTakesTheLinesAnotherClerkWroteAsTheActualColumnDoes), and a line tagged not compensable counts
    // nothing.
    Tag(999, c.compensable, -1, -1);
    Tag(999, 700, -1, -1, "OTHERUSER");
    Seed("INSERT INTO Medic_DumpCompensable (IDNum, UserID, Code, RevenueID, LocationID, Amount, isCompensable) "
         "VALUES ('24990101', '" + app::EmployeeCode() + "', 'NC1', 'LB', '10', 300, 1)");
    Bare();
    SetColumn(1, {"3000.00", c.bills[0], c.bills[1], c.bills[2]});
    SetColumn(2, {"777.00", "1.00", "1.00", "1.00"});
    w->GetCompensableTotalLessRA();
    Column insurer = Col(2);
    EXPECT_EQ(insurer[0], "777.00");
    EXPECT_EQ((Column{insurer[1], insurer[2], insurer[3]}), c.insurer);
    Column actual = Col(4);
    EXPECT_EQ((Column{actual[1], actual[2], actual[3]}), c.insurer); // copied into "Actual"
    EXPECT_EQ(w->SpreadRunningTotal, rt::Money::FromDouble(c.runningTotal));
}

INSTANTIATE_TEST_SUITE_P(Cases, Spread, ::testing::ValuesIn(kSpreads),
                         [](const auto& info) { return std::string(info.param.name); });

// A line another clerk wrote (the item tagging window leaves it with him) is the claim's line for the
// signed-in clerk too, once he has tagged the claim: the spread takes the total the "Actual" column shows.
TEST_F(GridTest, SpreadTakesTheLinesAnotherClerkWroteAsTheActualColumnDoes) {
    Tag(-1, 500, -1, -1, "OTHERUSER");
    Tag(-1, -1, 100, -1);
    Bare();
    SetColumn(1, {"3000.00", "1000.00", "1000.00", "1000.00"});
    EXPECT_EQ(app::GetTempActualAmount(kAdmission, "2"), "500.00");
    EXPECT_EQ(app::GetTempActualAmount(kAdmission, "3"), "100.00");
    w->GetCompensableTotalLessRA();
    EXPECT_EQ(w->SpreadRunningTotal, rt::CCur("600"));
    Column insurer = Col(2);
    EXPECT_EQ((Column{insurer[1], insurer[2], insurer[3]}), (Column{"200.00", "200.00", "200.00"}));
}

// The spread works from the bills the computation holds, never from a bill cell: a cell written over
// with no number changes nothing of it. Each part is what the insurer pays and what is compensable.
TEST_F(GridTest, SpreadTakesTheBillsTheComputationHolds) {
    Tag(-1, 100, -1, -1);
    Bare();
    SetColumn(1, {"3000.00", "80.00", "10.00", "10.00"});
    w->geCompute.TextMatrix(2, 1, "abc");
    w->GetCompensableTotalLessRA();
    EXPECT_EQ(Col(2), (Column{"", "80.00", "10.00", "10.00", "100.00"}));
    EXPECT_EQ(Col(4), (Column{"", "80.00", "10.00", "10.00", "100.00"}));
    for (int category = 2; category <= 4; ++category)
        EXPECT_EQ(w->Model.Compensable(category), w->Model.Insurer(category)) << category;
    EXPECT_EQ(w->Model.Insurer(2), rt::CCur("80"));
}

// ---- Small controls on the grid -------------------------------------------------------------------------

// The insurer cells and "Actual" go to 0.00; every category's patient cell, room and board included,
// takes the bill; then the totals: patient 3000 + 4000 + 2500 + 5000 = 14500.00.
TEST_F(GridTest, ClearInsurerShares) {
    Bare();
    SetColumn(2, {"1.00", "2.00", "3.00", "4.00", "10.00"});
    SetColumn(3, {"55.00", "1.00", "1.00", "1.00", "58.00"});
    SetColumn(4, {"1,000.00", "2.00", "3.00", "4.00", "1009.00"});
    w->ClearInsurerShares();
    EXPECT_EQ(Col(2), (Column{"0.00", "0.00", "0.00", "0.00", "0.00"}));
    EXPECT_EQ(Col(3), (Column{"3000.00", "4000.00", "2500.00", "5000.00", "14500.00"}));
    EXPECT_EQ(Col(4), (Column{"0.00", "0.00", "0.00", "0.00", "0.00"}));
}

struct OperationCase {
    const char* name;
    int option; // 0 Minor, 1 Medium, 2 Major
    const char* orBill;
    const char* orInsurer;
};
// The fixed O.R. insurer amounts, only with an O.R. bill; the totals are refreshed either way
// (Medicare total = 100 + the O.R. cell).
const OperationCase kOperations[] = {
    {"minor", 0, "5000.00", "1200.00"},
    {"medium", 1, "5000.00", "1500.00"},
    {"major", 2, "5000.00", "3500.00"},
    {"major_without_or_bill", 2, "0.00", "800.00"},
};

TEST_F(GridTest, OperationTypeSetsTheFixedORAmount) {
    for (const OperationCase& c : kOperations) {
        Bare();
        SetColumn(1, {"0.00", "0.00", "0.00", c.orBill});
        SetColumn(2, {"100.00", "0.00", "0.00", "800.00", ""});
        ui::OptionButton* options[] = {&w->optMinor, &w->optMedium, &w->optMajor};
        options[c.option]->Value(true); // its handler runs as on a click
        EXPECT_EQ(Col(2)[3], c.orInsurer) << c.name;
        EXPECT_EQ(Col(2)[4], rt::Format(100 + rt::CDbl(c.orInsurer), "######0.00")) << c.name;
    }
}

// FP copies the insurer cells into "Actual" (text as it stands), unless a saved computation is shown.
TEST_F(GridTest, ForProcessingCopiesInsurerIntoActual) {
    Bare();
    SetColumn(2, {"1.00", "2,000.00", "", "4.00"});
    SetColumn(4, {"9", "9", "", "9"});
    TakeShownIntoModel(*w);
    w->optFP.Value(true);
    // What is compensable is what the insurer pays, for the re-checks too; nothing where nothing was
    // compensable and the insurer pays nothing.
    EXPECT_EQ(w->Model.Compensable(2), rt::CCur("2000"));
    EXPECT_EQ(w->Model.Compensable(3), std::nullopt);
    EXPECT_EQ(Col(4), (Column{"1.00", "2,000.00", "", "4.00", "2005.00"}));

    Bare();
    w->SavedComputationFound = true;
    SetColumn(2, {"1.00", "2.00", "3.00", "4.00"});
    SetColumn(4, {"9", "9", "9", "9"});
    w->optFP.Value(true);
    EXPECT_EQ(Col(4), (Column{"9", "9", "9", "9", ""}));
}

// A cataract case needs no tagging: "Slashing" off, save and print on; "No" the reverse.
TEST_F(GridTest, CataractOptionSwitchesTaggingAgainstSaveAndPrint) {
    app::Shared().isAllowSlashing = true; // a hospital that tags charges has the tagging button
    Bare();
    w->optCataract(0).Value(true);
    EXPECT_FALSE(w->cmdSlashing.Enabled());
    EXPECT_TRUE(w->cmdSave.Enabled());
    EXPECT_TRUE(w->cmdPrint34.Enabled());
    w->optCataract(1).Value(true);
    EXPECT_TRUE(w->cmdSlashing.Enabled());
    EXPECT_FALSE(w->cmdSave.Enabled());
    EXPECT_FALSE(w->cmdPrint34.Enabled());
}

// "Allocate Actual": the insurer takes the whole (discounted) bill of each category.
TEST_F(GridTest, SeniorAllocateGivesTheInsurerTheBill) {
    Bare();
    SetColumn(1, {"2400.00", "3200.5", "", "4000.00"});
    w->cmdSeniorAllocate.Click();
    EXPECT_EQ(Col(2), (Column{"2400.00", "3200.50", "0.00", "4000.00", "9600.50"}));
}

TEST_F(GridTest, CalculatorIsStartedWithoutWaiting) {
    Bare();
    w->cmdCalc.Click();
    EXPECT_EQ(desk.ShellCommands(), std::vector<std::string>{"Calc"});
}

// ---- Checks on tagging and distribution --------------------------------------------------------------

TEST_F(GridTest, CheckCompensableLooksForTheUsersOwnRows) {
    Bare();
    EXPECT_FALSE(w->CheckCompensable());
    Tag(100, -1, -1, -1, "OTHERUSER");
    EXPECT_FALSE(w->CheckCompensable());
    Tag(100, -1, -1, -1);
    EXPECT_TRUE(w->CheckCompensable());
    // With a package on the computation row the statement of account is asked instead.
    Seed("INSERT INTO tbMedActual (IDNum, PackageID) VALUES ('24990101', '5')");
    EXPECT_FALSE(w->CheckCompensable());
    Seed("INSERT INTO tbMedSOA (IDNum, UserID) VALUES ('24990101', '" + app::EmployeeCode() + "')");
    EXPECT_TRUE(w->CheckCompensable());
}

TEST_F(GridTest, CheckisDistributeReadsTheNonCompensableItems) {
    Bare();
    EXPECT_FALSE(w->CheckisDistribute());
    // Compensable items and position 1 do not count.
    Seed("INSERT INTO Medic_Compensable (IDNum, Code, Position, isCompensable, isDistribute) VALUES "
         "('24990101', 'A', '2', 1, 1), ('24990101', 'B', '1', 0, 1)");
    EXPECT_FALSE(w->CheckisDistribute());
    Seed("INSERT INTO Medic_Compensable (IDNum, Code, Position, isCompensable, isDistribute) VALUES "
         "('24990101', 'C', '3', 0, 1)");
    EXPECT_TRUE(w->CheckisDistribute());
    Seed("UPDATE Medic_Compensable SET isDistribute = 0 WHERE Code = 'C'");
    EXPECT_FALSE(w->CheckisDistribute());
}

// ---- Case type, days ------------------------------------------------------------------------------------

TEST_F(GridTest, CaseTypeCodesAndStoredLetter) {
    Bare();
    struct {
        ui::OptionButton* option;
        const char* code;
    } options[] = {
        {&w->optOrdinary, "O"}, {&w->optIntensive, "I"}, {&w->optCatastrophic, "C"}, {&w->optD, "D"}};
    for (auto& o : options) {
        o.option->Value(true);
        EXPECT_EQ(w->GetCase(), o.code);
    }
    w->optD.Value(false);
    EXPECT_EQ(w->GetCase(), "");

    EXPECT_EQ(w->CaseType(kAdmission), "");
    Seed("INSERT INTO tbMedPatient (IDNum, HospNum, CaseType) VALUES ('24990101', '099101', 'C')");
    testsupport::ProcSpy spy("Medic_GetCaseType");
    EXPECT_EQ(w->CaseType(kAdmission), "C");
    ASSERT_EQ(spy.calls.size(), 1u);
    EXPECT_EQ(spy.FirstArguments(), std::vector<std::string>{kAdmission});
}

TEST_F(GridTest, DaysBoxTakesDigitsAndBackspaceOnly) {
    Bare();
    struct {
        int key;
        int after;
    } keys[] = {{'0', '0'}, {'9', '9'}, {8, 8}, {'a', 0}, {'-', 0}, {'.', 0}, {' ', 0}};
    for (auto& k : keys) {
        int key = k.key;
        w->txtDays.KeyPress(key);
        EXPECT_EQ(key, k.after) << k.key;
    }
}

TEST_F(GridTest, UpDownNeverGoesBelowOne) {
    Bare();
    struct {
        const char* before;
        bool up;
        const char* after;
    } steps[] = {
        {"1", false, "1"}, {"2", false, "1"}, {"45", false, "44"}, {"1", true, "2"}, {"45", true, "46"}};
    for (auto& s : steps) {
        w->txtDays.Text(s.before);
        s.up ? w->UpDown.UpClick() : w->UpDown.DownClick();
        EXPECT_EQ(w->txtDays.Text(), s.after) << s.before << (s.up ? " up" : " down");
    }
}

// ---- Ceilings by case type ------------------------------------------------------------------------------

struct CaseTypeCeilingCase {
    const char* name;
    int option;     // 0 O, 1 I, 2 C, 3 D
    int memberType; // 0: none on the claim (type 1)
    double tagged[4];
    Column actualHB, insurer, patient, actual;
};

// 3 days. With the whole bill tagged the compensable amounts equal the bill:
// - ordinary: 3 x 500 = 1500, drugs 2000, others 1500, O.R. 0-30 = 1000; patients 1500, 2000, 1000,
//   4000.
// - intensive: 2400; drugs ceiling 5000 is above the 4000 bill, so the compensable "4,000.00" is copied
//   (text as it stands); others 4000 above the 2500 tagged: "2,500.00"; O.R. 31-80 = 2000.
// - catastrophic: 3300 above the 3000 tagged: the tagged amount becomes the room-and-board bill and the
//   insurer share, patient 0; O.R. 81-200 = 3000.
// - super catastrophic: as catastrophic, O.R. 201-500 = 4000.
// - member type 2: its own ordinary row, 3 x 600 = 1800, 2500, 1800. The O.R. rates are type 1's, but
//   they are used only when the member type itself has operating-room rows; type 2 has none (and no
//   earlier load counted any), so the O.R. insurer cell keeps its empty text and the patient pays 5000.
// - member type 2, intensive: no row of its own, so member type 1's intensive ceilings.
// - partial tagging: room 1200 below 1500 (bill and insurer become "1,200.00"), drugs 1500 below 2000
//   ("1,500.00", patient 4000 - 1500 read whole, not 4000 - 1), others 1800 above 1500, no O.R. line:
//   "Actual" empty reads 0, the O.R. insurer cell becomes 0.00 and the patient pays 5000.
// Totals: the sums of rows 1 to 4; "Actual HB" keeps the total of the bill.
const CaseTypeCeilingCase kCeilings[] = {
    {"ordinary",
     0,
     0,
     {3000, 4000, 2500, 5000},
     {"3000.00", "4000.00", "2500.00", "5000.00", "14500.00"},
     {"1500.00", "2000.00", "1500.00", "1000.00", "6000.00"},
     {"1500.00", "2000.00", "1000.00", "4000.00", "8500.00"},
     {"3,000.00", "4,000.00", "2,500.00", "5,000.00", "14500.00"}},
    {"intensive",
     1,
     0,
     {3000, 4000, 2500, 5000},
     {"3000.00", "4000.00", "2500.00", "5000.00", "14500.00"},
     {"2400.00", "4,000.00", "2,500.00", "2000.00", "10900.00"},
     {"600.00", "0.00", "0.00", "3000.00", "3600.00"},
     {"3,000.00", "4,000.00", "2,500.00", "5,000.00", "14500.00"}},
    {"catastrophic",
     2,
     0,
     {3000, 4000, 2500, 5000},
     {"3,000.00", "4000.00", "2500.00", "5000.00", "14500.00"},
     {"3,000.00", "4,000.00", "2,500.00", "3000.00", "12500.00"},
     {"0.00", "0.00", "0.00", "2000.00", "2000.00"},
     {"3,000.00", "4,000.00", "2,500.00", "5,000.00", "14500.00"}},
    {"super_catastrophic",
     3,
     0,
     {3000, 4000, 2500, 5000},
     {"3,000.00", "4000.00", "2500.00", "5000.00", "14500.00"},
     {"3,000.00", "4,000.00", "2,500.00", "4000.00", "13500.00"},
     {"0.00", "0.00", "0.00", "1000.00", "1000.00"},
     {"3,000.00", "4,000.00", "2,500.00", "5,000.00", "14500.00"}},
    {"member_type_2",
     0,
     2,
     {3000, 4000, 2500, 5000},
     {"3000.00", "4000.00", "2500.00", "5000.00", "14500.00"},
     {"1800.00", "2500.00", "1800.00", "", "6100.00"},
     {"1200.00", "1500.00", "700.00", "5000.00", "8400.00"},
     {"3,000.00", "4,000.00", "2,500.00", "5,000.00", "14500.00"}},
    {"member_type_2_falls_back",
     1,
     2,
     {3000, 4000, 2500, 5000},
     {"3000.00", "4000.00", "2500.00", "5000.00", "14500.00"},
     {"2400.00", "4,000.00", "2,500.00", "2000.00", "10900.00"},
     {"600.00", "0.00", "0.00", "3000.00", "3600.00"},
     {"3,000.00", "4,000.00", "2,500.00", "5,000.00", "14500.00"}},
    {"partial_tagging",
     0,
     0,
     {1200, 1500, 1800, -1},
     // The room bill becomes what was tagged; the TOTAL is the sum of the column.
     {"1,200.00", "4000.00", "2500.00", "5000.00", "12700.00"},
     {"1,200.00", "1,500.00", "1500.00", "0.00", "4200.00"},
     {"0.00", "2500.00", "1000.00", "5000.00", "8500.00"},
     {"1,200.00", "1,500.00", "1,800.00", "", "4500.00"}},
};

class Ceilings : public GridTest, public ::testing::WithParamInterface<CaseTypeCeilingCase> {};

TEST_P(Ceilings, CaseTypeMemberTypeAndTagging) {
    const CaseTypeCeilingCase& c = GetParam();
    Tag(c.tagged[0], c.tagged[1], c.tagged[2], c.tagged[3]);
    if (c.memberType) MemberType(c.memberType);
    Bare();
    ui::OptionButton* options[] = {&w->optOrdinary, &w->optIntensive, &w->optCatastrophic, &w->optD};
    if (c.option == 0)
        w->optOrdinary.Click(); // selected at design: the clerk clicks it again
    else
        options[c.option]->Value(true);
    EXPECT_EQ(Col(1), c.actualHB);
    EXPECT_EQ(Col(2), c.insurer);
    EXPECT_EQ(Col(3), c.patient);
    EXPECT_EQ(Col(4), c.actual);
    EXPECT_EQ(ui::desktop().StatusText(1), "");
    // The grid shows what the computation derives: the bills and shares are the model's.
    for (int r = 1; r <= 4; ++r) {
        EXPECT_EQ(compute::common::GridMoney(w->geCompute, r, 1), w->Model.Bill(r)) << "row " << r;
        EXPECT_EQ(compute::common::GridMoney(w->geCompute, r, 2), w->Model.Insurer(r)) << "row " << r;
    }
    EXPECT_EQ(compute::common::GridViolations(*w), std::vector<std::string>{});
}

INSTANTIATE_TEST_SUITE_P(Cases, Ceilings, ::testing::ValuesIn(kCeilings),
                         [](const auto& info) { return std::string(info.param.name); });

// A case-type click enables the tagging button again (after a cataract case closed it).
TEST_F(GridTest, CaseTypeClickEnablesTagging) {
    app::Shared().isAllowSlashing = true; // a hospital that tags charges has the tagging button
    Bare();
    w->optCataract(0).Value(true);
    ASSERT_FALSE(w->cmdSlashing.Enabled());
    w->optIntensive.Value(true);
    EXPECT_TRUE(w->cmdSlashing.Enabled());
}

// Changing the days rewrites only room and board (10 x 500 = 5000 above the 3000 tagged: bill and
// insurer take "3,000.00"), runs the row-2 check, keeps the clerk's 111.00 for drugs, and recomputes
// every patient share: 0, 4000 - 111, 2500 - 1500, 5000 - 1000. Days "0" gives a 0.00 ceiling.
TEST_F(GridTest, DaysChangeRecomputesRoomAndBoardOnly) {
    Tag(3000, 4000, 2500, 5000);
    Bare();
    w->optOrdinary.Click();
    w->geCompute.TextMatrix(2, 2, "111.00");
    w->txtDays.Text("10");
    EXPECT_EQ(Col(1)[0], "3,000.00");
    EXPECT_EQ(Col(2), (Column{"3,000.00", "111.00", "1500.00", "1000.00", "5611.00"}));
    EXPECT_EQ(Col(3), (Column{"0.00", "3889.00", "1000.00", "4000.00", "8889.00"}));

    Bare();
    w->optOrdinary.Click();
    w->txtDays.Text("0");
    EXPECT_EQ(Col(2)[0], "0.00");
    EXPECT_EQ(Col(3)[0], "3000.00");
}

// An admission before any schedule: no ceilings, the insurer and "Actual" cells keep their texts, and the
// clerk is told, once for the same case type, member type and date (the days box recomputes on every
// keystroke), again for another case type.
TEST_F(GridTest, NoScheduleForTheDateLeavesTheGridAloneAndSaysSo) {
    Tag(3000, 4000, 2500, 5000);
    Bare();
    w->lblPatInfo(1).Caption(" 6/1/2010");
    SetColumn(2, {"1.00", "2.00", "3.00", "4.00"});
    SetColumn(4, {"a", "b", "c", "d"});
    desk.ExpectMsgBox("No benefit ceilings were found for case type A, member type 1 on 06/01/2010. The "
                      "Medicare amounts were not changed.",
                      ui::vbOK, "Message", ui::vbExclamation);
    w->LoadTempAmounts(false);
    EXPECT_EQ(Col(2), (Column{"1.00", "2.00", "3.00", "4.00", ""}));
    EXPECT_EQ(Col(4), (Column{"a", "b", "c", "d", ""}));
    w->LoadTempAmounts(true);
    w->LoadMedAmount();
    EXPECT_TRUE(desk.Done()) << desk.Pending();
    EXPECT_EQ(desk.MessageBoxes().size(), 1u);

    desk.ExpectMsgBox("No benefit ceilings were found for case type C, member type 1 on 06/01/2010. The "
                      "Medicare amounts were not changed.",
                      ui::vbOK, "Message", ui::vbExclamation);
    w->optCatastrophic.Value(true);
    EXPECT_TRUE(desk.Done()) << desk.Pending();
    EXPECT_EQ(Col(2)[1], "2.00");
}

// The 2014 schedule for a 2014 admission: 3 x 300, 1000, 800; no operating-room rows of that date, so
// bracket 0-30 reads 0 (rows of type 1 exist, of other dates) and the O.R. insurer cell is 0.00.
TEST_F(GridTest, OlderAdmissionTakesTheScheduleInForceThen) {
    Tag(3000, 4000, 2500, 5000);
    Bare();
    w->lblPatInfo(1).Caption(" 6/1/2015 9:30:00 AM");
    w->LoadTempAmounts(false);
    EXPECT_EQ(Col(2), (Column{"900.00", "1000.00", "800.00", "0.00", ""}));
}

// Member type 3 has no operating-room rows: the O.R. insurer cell keeps its text.
TEST_F(GridTest, NoOperatingRoomRowsKeepTheORCell) {
    Tag(3000, 4000, 2500, 5000);
    MemberType(3);
    Bare();
    w->geCompute.TextMatrix(4, 2, "321.00");
    w->LoadTempAmounts(false);
    EXPECT_EQ(Col(2), (Column{"1200.00", "1800.00", "1200.00", "321.00", ""}));
}

// With an RUV the O.R. ceiling is the range holding it, of the type named by the case index: ordinary
// (1) finds 0-30 = 1000; intensive (2) finds no range of type 2, so the insurer pays 0.00 for the O.R.
// (an empty cell would not save), the patient the 5000, and the clerk is told once.
TEST_F(GridTest, RUVChoosesTheORRangeByCaseIndex) {
    Tag(3000, 4000, 2500, 5000);
    Bare();
    w->lblRUV.Caption(" 25 ");
    w->optOrdinary.Click();
    EXPECT_EQ(Col(2)[3], "1000.00");
    desk.ExpectMsgBox("No O.R. ceiling covers RUV 25. The O.R. Medicare amount is 0.00.", ui::vbOK, "Message",
                      ui::vbExclamation);
    w->optIntensive.Value(true);
    EXPECT_EQ(Col(2)[3], "0.00");
    EXPECT_EQ(Col(3)[3], "5000.00");
    EXPECT_EQ(Col(2)[4], "8900.00") << "2400 + 4000 + 2500 + 0.00";
    w->LoadTempAmounts(false);
    EXPECT_TRUE(desk.Done()) << desk.Pending();
    EXPECT_EQ(desk.MessageBoxes().size(), 1u);
}

// A GEBA emergency-room out-patient computed here is priced by the schedule of the visit's date (the
// header's), as an admission is by its admission date, not by the schedule in force today.
TEST_F(GridTest, EmergencyRoomVisitTakesTheScheduleOfItsDate) {
    app::Shared().ClientName = "GEBA";
    Seed("INSERT INTO tbMedNewRates (Type, Category, AppliedDate, RoomAndBoard, Drugs, Others) VALUES "
         "('1', 'O', '2025-01-01 00:00:00.000', 900, 2900, 2400)");
    Tag(3000, 4000, 2500, 5000);
    Bare();
    w->lblPatInfo(3).Caption(" 24000502B");
    w->lblPatInfo(1).Caption(" 3/12/2024 9:15:00 AM");
    ASSERT_EQ(app::GetERTag("24000502B"), "W/ ER");
    w->LoadTempAmounts(false);
    EXPECT_EQ(Col(2), (Column{"1500.00", "2000.00", "1500.00", "1000.00", ""}));
}

// Room and board is priced by the days only where the generation has it: a generation without it (an
// out-patient's, its grid wired with its own generation) has no room row, so its categories stand one row
// up, priced alike, and its total follows them.
struct WindowWithoutRoomAndBoard : frmMedComputationACR {
    static constexpr compute::common::Generation kGeneration{
        "OP Computation", "OUTPATIENT", false, "Patient_Data..tbOutPatient", 3, 1, 5,
        "<Category |>Actual HB |>Philhealth |>Patient |>Actual", 5, false, true, true, false};
    WindowWithoutRoomAndBoard() { compute::common::WireComputeGrid(*this); }
};

TEST_F(GridTest, RoomAndBoardIsPricedOnlyWhereTheGenerationHasIt) {
    Tag(3000, 4000, 2500, 5000);
    Bare();
    w->optOrdinary.Click();
    EXPECT_EQ(Col(2), (Column{"1500.00", "2000.00", "1500.00", "1000.00", "6000.00"})) << "3 days x 500";

    Bare(std::make_unique<WindowWithoutRoomAndBoard>());
    w->RoomBoardAmount = 0; // the days of Bare() went to the in-patient handler this window derives
    w->optOrdinary.Click();
    EXPECT_EQ(Col(2), (Column{"2000.00", "1500.00", "1000.00", "4500.00", ""}));
    EXPECT_EQ(w->RoomBoardAmount, 0);
}

struct RecheckCase {
    const char* actual;
    const char* entered;
    const char* medMedAmount; // after the re-check of a manual edit
    const char* fixedAmount;  // after tagging
};
// Drugs ceiling 2000 (ordinary, type 1). LoadMedAmount: an entry above the compensable amount comes down
// to the lower of the ceiling and that amount; one not above it stands (an entry of 2500 stays above the
// ceiling where 3000 is compensable). LoadTypeFixedAmount: the lower of ceiling and compensable amount.
const RecheckCase kRechecks[] = {
    {"3,000.00", "5000.00", "2000.00", "2000.00"},
    {"1,500.00", "1800.00", "1500.00", "1500.00"},
    {"3,000.00", "2500.00", "2500.00", "2000.00"},
    {"1500", "900.00", "900.00", "1500.00"},
    {"", "100.00", "0.00", "0.00"},
};

TEST_F(GridTest, DrugsRecheckAfterEditAndAfterTagging) {
    for (const RecheckCase& c : kRechecks) {
        Bare();
        SetColumn(4, {"", c.actual, "", ""});
        SetColumn(2, {"7.00", c.entered, "8.00", "9.00"});
        w->LoadMedAmount();
        // Others: no compensable amount, so the entered 8.00 comes down to it.
        EXPECT_EQ(Col(2), (Column{"7.00", c.medMedAmount, "0.00", "9.00", ""}))
            << c.actual << " " << c.entered;
        // The computation holds what the grid shows.
        EXPECT_EQ(w->Model.Insurer(2), rt::CCur(c.medMedAmount)) << c.actual << " " << c.entered;
        EXPECT_EQ(w->Model.Insurer(3), rt::Money());
        SetColumn(2, {"7.00", c.entered, "8.00", "9.00"});
        w->LoadTypeFixedAmount();
        EXPECT_EQ(Col(2)[1], c.fixedAmount) << c.actual;
        EXPECT_EQ(Col(2)[2], "0.00"); // others: no compensable amount
        EXPECT_EQ(w->Model.Insurer(2), rt::CCur(c.fixedAmount)) << c.actual;
    }
    // No case type selected: neither re-check changes anything.
    Bare();
    w->optOrdinary.Value(false);
    SetColumn(4, {"", "3,000.00", "", ""});
    SetColumn(2, {"7.00", "5000.00", "8.00", "9.00"});
    w->LoadMedAmount();
    w->LoadTypeFixedAmount();
    EXPECT_EQ(Col(2)[1], "5000.00");
}

// ---- Saved computation and discount across recomputations ----------------------------------------------

// Saved amounts: insurer 111/222/333/444, patient 1/2/3/4, RUV 35, RVS 47600, case type O.
// O (the saved type) reloads them. Another case type asks first: "No" keeps the saved amounts with the
// saved case type (the two are saved together), "Yes" computes under the new one (nothing tagged: the
// insurer pays nothing); O again reloads the saved amounts.
TEST_F(GridTest, SavedComputationComesBackForItsCaseType) {
    // A hospital that does not work out the patient's part at once: the saved one comes back as stored.
    app::Shared().isAllowPatientAutomaticCompute = false;
    Seed("INSERT INTO tbMedActual (IDNum, MedRoomBoard, MedDrug, MedOthers, MedOR, PatRoomBoard, PatDrug, "
         "PatOthers, PatOR, RUV, RVS) VALUES ('24990101', 111, 222, 333, 444, 1, 2, 3, 4, 35, '47600')");
    Bare();
    compute::common::ReadSavedComputation(*w); // as the opening reads it
    w->SavedCaseType = "O";
    w->optOrdinary.Click();
    EXPECT_EQ(Col(2), (Column{"111.00", "222.00", "333.00", "444.00", "1110.00"}));
    EXPECT_EQ(Col(3), (Column{"1.00", "2.00", "3.00", "4.00", "10.00"}));
    EXPECT_EQ(w->lblRUV.Caption(), "35");
    EXPECT_EQ(w->lblRVS.Caption(), "47600");
    EXPECT_TRUE(w->SavedComputationFound);
    EXPECT_TRUE(w->SavedComputationLoaded);

    w->geCompute.TextMatrix(2, 2, "999.00");
    desk.ExpectMsgBox("Do you want to compute under Intensive Case", ui::vbNo, "REMARKS");
    w->optIntensive.Value(true);
    EXPECT_TRUE(desk.Done()) << desk.Pending();
    EXPECT_EQ(Col(2)[1], "222.00");
    EXPECT_TRUE(w->optOrdinary.Value()) << "the saved case type goes back with the saved amounts";

    desk.ExpectMsgBox("Do you want to compute under Catastrophic Case", ui::vbYes, "REMARKS");
    desk.ExpectMsgBox("No O.R. ceiling covers RUV 35. The O.R. Medicare amount is 0.00.", ui::vbOK, "Message");
    w->optCatastrophic.Value(true);
    EXPECT_TRUE(desk.Done()) << desk.Pending();
    EXPECT_TRUE(w->optCatastrophic.Value());
    EXPECT_EQ(compute::common::GridAmount(w->geCompute, 2, 2), 0);

    w->optOrdinary.Value(true);
    EXPECT_EQ(Col(2)[1], "222.00");
}

struct DiscountSetting {
    const char* name;
    bool senior, pwd;
    const char* lineKind; // the discount line on the statement of account; "" none
    const char* room;     // room-and-board bill after every recomputation
};
const DiscountSetting kDiscountSettings[] = {
    {"senior", true, false, "1", "2400.00"},          {"pwd", false, true, "2", "2400.00"},
    {"both_pwd_line", true, true, "2", "2400.00"},    {"settings_off", false, false, "1", "3000.00"},
    {"no_discount_line", true, false, "", "3000.00"},
};

class RoomBoardDiscount : public GridTest, public ::testing::WithParamInterface<DiscountSetting> {};

// The discount lowers the room-and-board bill once: 3000 -> 2400, and it stays 2400 through a case-type
// click and a change of days (taking a fifth off at each recomputation would leave 1920, 1536, ...).
TEST_P(RoomBoardDiscount, AppliesOnceAcrossRecomputations) {
    const DiscountSetting& c = GetParam();
    auto& s = app::Shared();
    s.isAlloSeniorDiscountPhic = c.senior;
    s.isAllowPWDDiscountPhic = c.pwd;
    if (*c.lineKind)
        Seed(std::string("INSERT INTO tbMedSOADiscount (IDNum, LineType, Amount) VALUES ('24990101', '") +
             c.lineKind + "', 150)");
    Tag(3000, 4000, 2500, 5000);
    Bare();
    s.ClassMedicareObject->Bill.BillRoomBoard = 3000; // the bill as loaded
    w->optOrdinary.Click();
    EXPECT_EQ(Col(1)[0], c.room);
    w->optIntensive.Value(true);
    EXPECT_EQ(Col(1)[0], c.room);
    w->txtDays.Text("2");
    EXPECT_EQ(Col(1)[0], c.room);
}

INSTANTIATE_TEST_SUITE_P(Settings, RoomBoardDiscount, ::testing::ValuesIn(kDiscountSettings),
                         [](const auto& info) { return std::string(info.param.name); });

// At QTRV the room-and-board bill is the billed total of revenue RA (3000 + 500), after every
// recomputation, and a senior's discount is taken off that fresh amount: 2800.00. The patient's share of
// room and board follows each bill billing gives again, and the grid stays the computation's.
TEST_F(GridTest, QtrvRoomAndBoardFromTheBilledRoomCharges) {
    auto& s = app::Shared();
    s.ClientName = "QTRV";
    s.isAllowPatientAutomaticCompute = s.isAllowDirectAutomaticCompute = true;
    Seed("INSERT INTO billing.tbBillDailyBill (IDNum, RevenueID, ItemID, Amount) VALUES "
         "('24990101', 'RA', 'RM302', 500)");
    Tag(3000, 4000, 2500, 5000);
    Bare();
    auto expectPartsMakeTheBill = [&](const char* step) {
        EXPECT_EQ(rt::CCur(Col(3)[0]), rt::CCur(Col(1)[0]) - rt::CCur(Col(2)[0])) << step;
        EXPECT_EQ(rt::CCur(Col(3)[0]), w->Model.Patient(1)) << step;
        EXPECT_EQ(compute::common::GridViolations(*w), std::vector<std::string>{}) << step;
    };
    w->optOrdinary.Click();
    EXPECT_EQ(Col(1)[0], "3500.00");
    EXPECT_DOUBLE_EQ(w->RoomBoardAmount, 3500);
    expectPartsMakeTheBill("ordinary");

    // More room charges billed since: the next computation takes them, and the patient pays them.
    Seed("INSERT INTO billing.tbBillDailyBill (IDNum, RevenueID, ItemID, Amount) VALUES "
         "('24990101', 'RA', 'RM303', 1000)");
    w->optCatastrophic.Value(true);
    EXPECT_EQ(Col(1)[0], "4500.00");
    expectPartsMakeTheBill("more room charges");

    s.isAlloSeniorDiscountPhic = true;
    Seed("INSERT INTO tbMedSOADiscount (IDNum, LineType, Amount) VALUES ('24990101', '1', 150)");
    w->optIntensive.Value(true);
    EXPECT_EQ(Col(1)[0], "3600.00");
    expectPartsMakeTheBill("senior");
}

// ---- The window as the clerk opens it -------------------------------------------------------------------

// A new claim, ordinary, everything tagged: the bill from billing, the ceilings and the patient shares
// of the "ordinary" case above.
TEST_F(GridTest, OpeningShowsTheCeilingsOfTheClaim) {
    Tag(3000, 4000, 2500, 5000);
    frmMedComputationACR& win = OpenOn(kAdmission);
    EXPECT_EQ(win.txtDays.Text(), "3");
    EXPECT_EQ(ComputeColumn(1), (Column{"3000.00", "4000.00", "2500.00", "5000.00", "14500.00"}));
    EXPECT_EQ(ComputeColumn(2), (Column{"1500.00", "2000.00", "1500.00", "1000.00", "6000.00"}));
    EXPECT_EQ(ComputeColumn(3), (Column{"1500.00", "2000.00", "1000.00", "4000.00", "8500.00"}));
    EXPECT_EQ(ComputeColumn(4), (Column{"3,000.00", "4,000.00", "2,500.00", "5,000.00", "14500.00"}));
    EXPECT_EQ(win.GetCase(), "O");
}

// A senior citizen: every category's bill less 20 percent (2400, 3200, 2000, 4000; total "11600"); the
// ceilings as before (1500, 2000, 1500, 1000) and the patient shares from the discounted bill: 900,
// 1200, 500, 3000. A later click on "A" leaves the room-and-board bill at 2400.
TEST_F(GridTest, OpeningASeniorCitizensClaim) {
    app::Shared().isAlloSeniorDiscountPhic = true;
    Seed("INSERT INTO tbMedSOADiscount (IDNum, LineType, Amount) VALUES ('24990101', '1', 2900)");
    Tag(3000, 4000, 2500, 5000);
    frmMedComputationACR& win = OpenOn(kAdmission);
    EXPECT_EQ(ComputeColumn(1), (Column{"2400.00", "3200.00", "2000.00", "4000.00", "11600.00"}));
    EXPECT_EQ(ComputeColumn(2), (Column{"1500.00", "2000.00", "1500.00", "1000.00", "6000.00"}));
    EXPECT_EQ(ComputeColumn(3), (Column{"900.00", "1200.00", "500.00", "3000.00", "5600.00"}));
    win.optOrdinary.Click();
    EXPECT_EQ(ComputeColumn(1)[0], "2400.00");
    EXPECT_EQ(ComputeColumn(3)[0], "900.00");
}

// The bills are the computation's: at the opening of a senior citizen's claim the model holds every bill
// before and after its discount, the grid's bill column shows the model's, and later recomputations
// (another case type, other days) neither discount again nor move a bill away from the model's.
TEST_F(GridTest, TheBillsOfASeniorCitizensClaimAreTheModels) {
    app::Shared().isAlloSeniorDiscountPhic = true;
    Seed("INSERT INTO tbMedSOADiscount (IDNum, LineType, Amount) VALUES ('24990101', '1', 2900)");
    Tag(3000, 4000, 2500, 5000);
    frmMedComputationACR& win = OpenOn(kAdmission);
    const double before[] = {3000, 4000, 2500, 5000};
    auto expectModelsBills = [&](const char* step) {
        const Column shown = ComputeColumn(1);
        for (int c = 1; c <= 4; ++c) {
            EXPECT_TRUE(win.Model.Discounted(c)) << step << " " << c;
            EXPECT_EQ(win.Model.BillBeforeDiscount(c), rt::Money::FromDouble(before[c - 1])) << step << " " << c;
            EXPECT_EQ(shown[static_cast<std::size_t>(c - 1)], rt::Format(win.Model.Bill(c), "0.00")) << step;
        }
        EXPECT_EQ(win.Model.TotalBill(), rt::Money::FromDouble(11600)) << step;
    };
    expectModelsBills("opening");
    win.optIntensive.Click();
    expectModelsBills("intensive");
    win.txtDays.Text("2");
    expectModelsBills("days");
}

// ---- Tagging -------------------------------------------------------------------------------------------

// Before tagging the compensable amounts are empty: the insurer cells read 0.00, the
// bill stays and the patient owes it all (14500). Tagging (form "1") takes the bill lines as tagged; its
// window writes the insurer and patient totals (".00", "14,500.00") and unticks "&Refresh"; back in the
// window "Actual" is refreshed, every category takes the lower of its ceiling and its compensable amount
// (room and board 1500, drugs 2000, others 1500, the O.R. 1000), the totals follow (6000.00), the frames
// open. A click on "A" then gives the same ordinary computation.
TEST_F(GridTest, TaggingFillsActualAndReappliesTheCeilings) {
    auto& s = app::Shared();
    s.isAllowSlashing = true;
    s.SlashingForm = "1";
    frmMedComputationACR& win = OpenOn(kAdmission);
    EXPECT_EQ(ComputeColumn(1), (Column{"3000.00", "4000.00", "2500.00", "5000.00", "14500.00"}));
    // Nothing tagged yet: no compensable amount, so the insurer's cells are 0.00, never blank.
    EXPECT_EQ(ComputeColumn(2), (Column{"0.00", "0.00", "0.00", "0.00", "0.00"}));
    EXPECT_EQ(ComputeColumn(3), (Column{"3000.00", "4000.00", "2500.00", "5000.00", "14500.00"}));
    EXPECT_FALSE(win.Frame2.Enabled());

    win.chkRecompute.Value(1);
    std::vector<std::string> totalsWritten;
    desk.OnModal("frmSlashing", [&](ui::Form& f) {
        auto& tagging = dynamic_cast<compute::tagging::frmSlashing&>(f);
        EXPECT_EQ(tagging.IdNum, kAdmission);
        EXPECT_EQ(tagging.CaseType, "O");
        EXPECT_EQ(tagging.MedType, "1");
        EXPECT_EQ(tagging.PatientType, "INPATIENT");
        EXPECT_TRUE(tagging.NewCircularPatient);
        tagging.cmdActivate.UserClick();
        EXPECT_EQ(tagging.grdCompensable.Rows(), 5); // the heading and the four bill lines
        tagging.cmdExit.UserClick();
        totalsWritten = {win.geCompute.TextMatrix(5, 2), win.geCompute.TextMatrix(5, 3)};
    });
    win.cmdSlashing.Click();
    EXPECT_TRUE(desk.Done()) << desk.Pending();
    EXPECT_EQ(totalsWritten, (std::vector<std::string>{".00", "14,500.00"}));
    EXPECT_EQ(win.chkRecompute.Value(), 0);
    EXPECT_TRUE(win.RefreshSlashedItems);
    EXPECT_EQ(ComputeColumn(4), (Column{"3,000.00", "4,000.00", "2,500.00", "5,000.00", "14500.00"}));
    EXPECT_EQ(ComputeColumn(2), (Column{"1500.00", "2000.00", "1500.00", "1000.00", "6000.00"}));
    EXPECT_EQ(ComputeColumn(3), (Column{"1500.00", "2000.00", "1000.00", "4000.00", "8500.00"}));
    EXPECT_TRUE(win.Frame2.Enabled());
    EXPECT_TRUE(win.Frame3.Enabled());
    EXPECT_TRUE(win.fraCompute(5).Enabled());
    EXPECT_TRUE(win.cmdSave.Enabled());
    EXPECT_TRUE(win.cmdPrint34.Enabled());
    EXPECT_TRUE(win.cmdDistribute.Enabled());
    EXPECT_EQ(Scalar("SELECT count(*) FROM Medic_DumpCompensable WHERE IDNum = '24990101' AND UserID = '" +
                     app::EmployeeCode() + "' AND isCompensable = 0"),
              "4");

    win.optOrdinary.Click();
    EXPECT_EQ(ComputeColumn(1)[0], "3000.00");
    EXPECT_EQ(ComputeColumn(2), (Column{"1500.00", "2000.00", "1500.00", "1000.00", "6000.00"}));
    EXPECT_EQ(ComputeColumn(3), (Column{"1500.00", "2000.00", "1000.00", "4000.00", "8500.00"}));
}

// Form "2" with "&Refresh" ticked: the admission's lines go except the pharmacy's (location 20), the
// window gets the department and the refresh flag, and "Actual" shows what is left (drugs 4000). The
// save stays as it was.
TEST_F(GridTest, TaggingFormTwoKeepsThePharmacysLines) {
    auto& s = app::Shared();
    s.isAllowSlashing = true;
    s.SlashingForm = "2";
    frmMedComputationACR& win = OpenOn(kAdmission);
    Seed("INSERT INTO Medic_DumpCompensable (IDNum, UserID, Code, RevenueID, LocationID, Amount, "
         "isCompensable) "
         "VALUES ('24990101', '" +
         app::EmployeeCode() + "', 'PH001', 'PH', '20', 4000, 0), ('24990101', '" + app::EmployeeCode() +
         "', 'LB001', 'LB', '10', 2500, 0)");
    win.chkRecompute.Value(1);
    testsupport::ProcSpy fresh("Medic_GetNewCompensable");
    desk.OnModal("frmSlashingNew", [&](ui::Form& f) {
        auto& tagging = dynamic_cast<compute::tagging::frmSlashingNew&>(f);
        EXPECT_EQ(tagging.Department, "BILLING");
        // Loaded afresh for billing; the window forgets the refresh once it has loaded.
        ASSERT_EQ(fresh.calls.size(), 1u);
        EXPECT_EQ(fresh.calls[0][1].Text(), "1");
        EXPECT_EQ(tagging.MedType, "1");
        f.Unload();
    });
    win.cmdSlashing.Click();
    EXPECT_TRUE(desk.Done()) << desk.Pending();
    EXPECT_FALSE(win.cmdSave.Enabled());
    EXPECT_EQ(ComputeColumn(4), (Column{"", "4,000.00", "", "", "4000.00"}));
}

// A claim whose member type the list does not hold (none selected): tagging of forms "1" and "3" is handed
// the first type, but the window's selection stays as it was, so nothing is computed under that type by the
// hand-off, and the save stores no member type over the claim's own.
TEST_F(GridTest, TaggingHandsTheFirstMemberTypeWithoutChoosingIt) {
    struct Case {
        const char* form;
        const char* window;
    } cases[] = {{"1", "frmSlashing"}, {"3", "frmNewSlashing"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.form);
        auto& s = app::Shared();
        s.isAllowSlashing = true;
        s.SlashingForm = c.form;
        if (std::string(c.form) == "1") MemberType(9);
        frmMedComputationACR& win = OpenOn(kAdmission);
        ASSERT_EQ(win.cmbType.ListIndex(), -1);
        std::string handed;
        desk.OnModal(c.window, [&](ui::Form& f) {
            if (auto* one = dynamic_cast<compute::tagging::frmSlashing*>(&f)) {
                handed = one->MedType;
                one->cmdActivate.UserClick();
                one->cmdExit.UserClick();
            } else {
                handed = dynamic_cast<compute::tagging::frmNewSlashing&>(f).MedType;
                f.Unload();
            }
        });
        win.cmdSlashing.Click();
        EXPECT_TRUE(desk.Done()) << desk.Pending();
        EXPECT_EQ(handed, "1");
        EXPECT_EQ(win.cmbType.ListIndex(), -1);

        if (std::string(c.form) != "1") continue;
        // The save leaves the claim's member type as it stands.
        testsupport::ProcSpy memberType("Medic_UpdateMemberType");
        win.optPTB(1).Value(true);
        ExpectNoCaseRateQuestion(desk, win); // the tagged charges, and no case rate paying them
        win.cmdSave_Click();
        EXPECT_TRUE(desk.Done()) << desk.Pending();
        EXPECT_TRUE(win.SavedEntry());
        EXPECT_TRUE(memberType.calls.empty());
        EXPECT_EQ(Scalar("SELECT MemberType FROM tbMedPatient WHERE IDNum = '24990101'"), "9");
    }
}

// Another user's computation: viewing it changes nothing in the grid and leaves Save, Distribute and Parts 3
// and 4 off; declining disables "&Save".
TEST_F(GridTest, TaggingAnotherUsersComputation) {
    auto& s = app::Shared();
    s.isAllowSlashing = true;
    s.SlashingForm = "1";
    Seed("INSERT INTO tbMedActual (IDNum, UserID) VALUES ('24990101', 'SUPER')");
    frmMedComputationACR& win = OpenOn(kAdmission);
    const std::string question =
        "Items already been post by " + app::GetUserName("SUPER") + ". Do you want to view?";
    const Column actualBefore = ComputeColumn(4);

    desk.ExpectMsgBox(question, ui::vbYes);
    desk.OnModal("frmSlashing", [](ui::Form& f) { f.Unload(); });
    win.cmdSlashing.Click();
    EXPECT_TRUE(desk.Done()) << desk.Pending();
    EXPECT_TRUE(ui::Forms::Get<compute::tagging::frmSlashing>().ViewingOnly);
    EXPECT_EQ(ComputeColumn(4), actualBefore);
    EXPECT_FALSE(win.Frame2.Enabled()) << "SUPER's computation is closed to this clerk";
    // Only viewing computes nothing: nothing of it may be saved, distributed or printed.
    EXPECT_FALSE(win.cmdSave.Enabled());
    EXPECT_FALSE(win.cmdDistribute.Enabled());
    EXPECT_FALSE(win.cmdPrint34.Enabled());

    // Declining changes nothing: the items of SUPER's computation are still only shown, and the clerk is
    // told so.
    desk.ExpectMsgBox(question, ui::vbNo);
    desk.ExpectMsgBox("The computation of this claim was saved by " + app::GetUserName("SUPER") +
                          ". Only the clerk who saved it can tag its items: they are shown for viewing only.",
                      ui::vbOK, "Notice");
    desk.OnModal("frmSlashing", [](ui::Form& f) {
        EXPECT_TRUE(dynamic_cast<compute::tagging::frmSlashing&>(f).ViewingOnly);
        f.Unload();
    });
    win.cmdSlashing.Click();
    EXPECT_TRUE(desk.Done()) << desk.Pending();
    EXPECT_FALSE(win.cmdSave.Enabled());
    EXPECT_FALSE(win.Frame2.Enabled()) << "SUPER's computation opened to this clerk";
}

// Tagging changes the computation. The clerk tags drug PH002 (2,800.00) and the laboratory line (2,500.00)
// not compensable: "Actual" shows room 3,000.00, drugs 1,200.00, nothing for others, O.R. 5,000.00. Drugs
// take the lower of the ceiling (2,000) and 1,200 = 1,200.00; others take nothing: 0.00. Case type A
// then: room 500 x 3 = 1,500.00,
// O.R. 1,000.00 (no RUV), others stay 0.00 (a blank "Actual" is no amount, never a blank insurer cell):
// insurer 1,500 + 1,200 + 0 + 1,000 = 3,700.00, patient 1,500 + 2,800 + 2,500 + 4,000 = 10,800.00.
TEST_F(GridTest, TaggingNotCompensableLinesLowersTheInsurersShares) {
    auto& s = app::Shared();
    s.isAllowSlashing = true;
    s.SlashingForm = "1";
    frmMedComputationACR& win = OpenOn(kAdmission);
    desk.OnModal("frmSlashing", [&](ui::Form& f) {
        f.Unload();
        Seed("DELETE FROM Medic_DumpCompensable WHERE IDNum = '24990101'");
        Seed("INSERT INTO Medic_DumpCompensable (IDNum, UserID, Code, RevenueID, LocationID, Amount, "
             "isCompensable) VALUES "
             "('24990101', '" + app::EmployeeCode() + "', 'RM301', 'RA', '10', 3000, 0),"
             "('24990101', '" + app::EmployeeCode() + "', 'PH001', 'PH', '10', 1200, 0),"
             "('24990101', '" + app::EmployeeCode() + "', 'PH002', 'PH', '10', 2800, 1),"
             "('24990101', '" + app::EmployeeCode() + "', 'LB001', 'LB', '10', 2500, 1),"
             "('24990101', '" + app::EmployeeCode() + "', 'OR1', 'OR', '10', 5000, 0)");
    });
    win.cmdSlashing.Click();
    EXPECT_TRUE(desk.Done()) << desk.Pending();
    EXPECT_EQ(ComputeColumn(4), (Column{"3,000.00", "1,200.00", "", "5,000.00", "9200.00"}));
    EXPECT_EQ(ComputeColumn(2)[1], "1200.00");
    EXPECT_EQ(ComputeColumn(2)[2], "0.00");

    win.optOrdinary.Click();
    EXPECT_EQ(ComputeColumn(2), (Column{"1500.00", "1,200.00", "0.00", "1000.00", "3700.00"}));
    EXPECT_EQ(ComputeColumn(3), (Column{"1500.00", "2800.00", "2500.00", "4000.00", "10800.00"}));
}

// "&Refresh" starts the next tagging from fresh lines, but only the clerk's own: another clerk tagging the
// same claim keeps his. Form "2" keeps the pharmacy's lines (location 20) too; form "3" deletes nothing.
struct RefreshCase {
    const char* form;
    const char* tagging;
    const char* left; // "user/location" of the lines left when the tagging window opens
};

class TaggingRefresh : public GridTest, public ::testing::WithParamInterface<RefreshCase> {};

TEST_P(TaggingRefresh, DeletesOnlyTheClerksOwnLines) {
    const RefreshCase& c = GetParam();
    auto& s = app::Shared();
    s.isAllowSlashing = true;
    s.SlashingForm = c.form;
    frmMedComputationACR& win = OpenOn(kAdmission);
    Seed("DELETE FROM Medic_DumpCompensable WHERE IDNum = '24990101'");
    Seed("INSERT INTO Medic_DumpCompensable (IDNum, UserID, Code, RevenueID, LocationID, Amount, isCompensable) "
         "VALUES ('24990101', '" + app::EmployeeCode() + "', 'PH001', 'PH', '20', 4000, 0), ('24990101', '" +
         app::EmployeeCode() + "', 'LB001', 'LB', '10', 2500, 0), ('24990101', 'OTHER', 'LB001', 'LB', '10', "
         "2500, 0), ('24990101', 'OTHER', 'PH001', 'PH', '20', 4000, 0)");
    win.chkRecompute.Value(1);
    std::string left;
    // The lines seeded above, as the tagging window finds them (it may load the bill's lines beside them).
    desk.OnModal(c.tagging, [&](ui::Form& f) {
        auto rs = conn->engine().Query(
            "SELECT group_concat(who, ',') FROM (SELECT CASE UserID WHEN 'OTHER' THEN 'OTHER' ELSE 'ME' END || "
            "'/' || LocationID AS who FROM main.Medic_DumpCompensable WHERE IDNum = '24990101' AND LocationID IN "
            "('10', '20') ORDER BY 1)");
        left = rs.Fields(0).Text();
        f.Unload();
    });
    win.cmdSlashing.Click();
    EXPECT_TRUE(desk.Done()) << desk.Pending();
    EXPECT_EQ(left, c.left);
}

const RefreshCase kRefreshes[] = {
    {"1", "frmSlashing", "OTHER/10,OTHER/20"},
    {"2", "frmSlashingNew", "ME/20,OTHER/10,OTHER/20"},
    {"3", "frmNewSlashing", "ME/10,ME/20,OTHER/10,OTHER/20"},
};

INSTANTIATE_TEST_SUITE_P(Forms, TaggingRefresh, ::testing::ValuesIn(kRefreshes),
                         [](const auto& info) { return std::string("form_") + info.param.form; });

// ---- Recompute, distribution, manual allocation --------------------------------------------------------

// "&Recompute": the clerk is asked first, since the window closes on it and what it shows is lost. Yes: the
// server tags the admission afresh in the clerk's name; the window tells it, logs it and closes, its
// case-rate codes emptied. No: nothing is re-tagged and the window stays as it was.
TEST_F(GridTest, RecomputeAsksThenHasTheServerRetagAndCloses) {
    for (const int answer : {ui::vbNo, ui::vbYes}) {
        SCOPED_TRACE(answer == ui::vbYes ? "Yes" : "No");
        frmMedComputationACR& win = OpenOn(kAdmission);
        win.txtIcdCode1.Text("J18.9");
        win.FirstICDRVS("J18.9");
        testsupport::ProcSpy reslash("Medic_ReSlashing");
        desk.ExpectMsgBox(compute::common::RecomputeQuestion(), answer, "Message");
        if (answer == ui::vbYes)
            desk.ExpectMsgBox("Patient Recompute Slashing Successfully Done..!", ui::vbOK, "Message");
        win.cmdRecompute.Click();
        EXPECT_TRUE(desk.Done()) << desk.Pending();
        bool logged = false;
        for (const auto& row : Logs())
            if (row[1] == "Adm#: 24990101 - Click Recompute") logged = true;
        if (answer == ui::vbNo) {
            EXPECT_TRUE(reslash.calls.empty());
            EXPECT_TRUE(win.IsLoaded());
            EXPECT_EQ(win.FirstICDRVS(), "J18.9");
            EXPECT_FALSE(logged);
            win.UnloadWithoutAsking();
            continue;
        }
        ASSERT_EQ(reslash.calls.size(), 1u);
        EXPECT_EQ(reslash.calls[0][0].Text(), kAdmission);
        EXPECT_EQ(reslash.calls[0][1].Text(), app::EmployeeCode());
        EXPECT_FALSE(win.IsLoaded());
        EXPECT_EQ(win.FirstICDRVS(), "");
        EXPECT_TRUE(logged);
    }
}

// "&Distribute" runs the save first; a refused save (an endorsed account) opens no distribution, which
// would spread the amounts stored before, and keeps the window open.
TEST_F(GridTest, DistributionOpensNothingAfterARefusedSave) {
    frmMedComputationACR& win = OpenOn(kAdmission);
    Seed("UPDATE patient_data.tbPatient SET InvoiceNumber = 'INV-1', isAdjust = 0 WHERE IDNum = '24990101'");
    bool opened = false;
    desk.OnModal("frmPHICAmountNew", [&](ui::Form& f) {
        opened = true;
        f.Unload();
    });
    desk.ExpectMsgBox("You cannot make any adjustments in this account because its already been endorsed. Kindly "
                      "asked permission from VORA to Adjust the Account.",
                      ui::vbOK, "MESSAGE");
    win.cmdDistribute.Enabled(true);
    win.cmdDistribute.Click();
    EXPECT_FALSE(opened);
    EXPECT_TRUE(win.IsLoaded());
    EXPECT_FALSE(win.CloseAfterSave);
    desk.ExpectMsgBox("Are you sure to exit this window?", ui::vbYes);
    win.Unload();
}

// The amount offered for manual allocation, cells read whole ("12,345.00" is 12345): with F and S the two
// case rates' totals, R the insurer's room and board and T the bill, X = F + S - R; T - R when T < X,
// else X; never below 0.
struct ManualAmountCase {
    const char* name;
    const char* first;
    const char* second;
    const char* room;                // insurer, room and board
    std::vector<std::string> bill;   // "Actual HB", rows 1 to 4
    double amount;
};

class ManualAmount : public GridTest, public ::testing::WithParamInterface<ManualAmountCase> {};

TEST_P(ManualAmount, IsTheCaseRatesLessRoomAtMostTheBill) {
    const ManualAmountCase& c = GetParam();
    Bare();
    w->txtTotalPackageAmount(0).Text(c.first);
    w->txtTotalPackageAmount(1).Text(c.second);
    w->cmbPackageID(0).Text("904");
    w->cmbPackageID(1).Text(rt::AmountOrZero(c.second) != 0 ? "905" : "1");
    w->geCompute.TextMatrix(1, 2, c.room);
    SetColumn(1, c.bill);
    TakeShownIntoModel(*w);
    EXPECT_DOUBLE_EQ(compute::common::ManualAllocationAmount(*w), c.amount);
}

const ManualAmountCase kManualAmounts[] = {
    {"bill_below_the_case_rates", "300", "0", "50", {"100", "50", "50", "0"}, 150},
    {"bill_at_the_case_rates", "300", "0", "50", {"100", "80", "100", "0"}, 230}, // only 230 lie outside room and board
    {"bill_above_the_case_rates", "300", "", "50", {"100", "100", "100", "100"}, 250},
    {"grouped_cells", "12,345.00", "1,000.00", "1,500.00", {"3,000.00", "4,000.00", "2,500.00", "5,000.00"},
     11845},
    {"room_share_above_the_case_rates", "100", "", "500.00", {"3000.00", "4000.00", "2500.00", "5000.00"}, 0},
};

INSTANTIATE_TEST_SUITE_P(Cases, ManualAmount, ::testing::ValuesIn(kManualAmounts),
                         [](const auto& info) { return std::string(info.param.name); });

// "Manual &Allocation" hands the case rates to the allocation window; the second only when there is one.
// Afterwards the clerk's tagged total is spread again and Save and Parts 3 and 4 come on.
TEST_F(GridTest, ManualAllocationHandsOverTheCaseRates) {
    frmMedComputationACR& win = OpenOn(kAdmission);
    win.cmbPackageID(0).Text("5");
    win.cmbPackageID(1).Text("7");
    win.lblCaseRates(0).Caption("PNEUMONIA");
    win.lblCaseRates(1).Caption("none");
    win.txtTotalPackageAmount(0).Text("15,000.00");
    TakeShownIntoModel(win);
    const double room = compute::common::GridAmount(win.geCompute, 1, 2); // the room share the opening gave
    std::map<std::string, std::string> seen;
    double amount = -1;
    desk.OnModal("frmManualComputation", [&](ui::Form& f) {
        auto& m = dynamic_cast<rates::frmManualComputation&>(f);
        seen = {{"IdNum", m.IdNum}, {"PatientType", m.PatientType}, {"PackageID", m.PackageID},
                {"Secondary", m.PackageIDSecondary}, {"Package", m.Package}};
        amount = m.PackageAmount;
        f.Unload();
    });
    win.cmdManual.Click();
    EXPECT_TRUE(desk.Done()) << desk.Pending();
    // "none" in lower case is not "NONE": its ID goes over, its description does not.
    EXPECT_EQ(seen, (std::map<std::string, std::string>{{"IdNum", kAdmission},
                                                        {"PatientType", "INPATIENT"},
                                                        {"PackageID", "5"},
                                                        {"Secondary", "7"},
                                                        {"Package", "PNEUMONIA"}}));
    // X = 15,000 - the room share the opening gave (none): the bill 14,500 is below it.
    EXPECT_DOUBLE_EQ(amount, 14500 - room);
    EXPECT_TRUE(win.cmdSave.Enabled());
    EXPECT_TRUE(win.cmdPrint34.Enabled());

    // An endorsed account is refused before anything is handed over.
    Seed("UPDATE patient_data.tbPatient SET InvoiceNumber = 'INV-1', isAdjust = 0 WHERE IDNum = '24990101'");
    seen.clear();
    desk.ExpectMsgBox("You cannot make any adjustments in this account because its already been endorsed. Kindly "
                      "asked permission from VORA to Adjust the Account.",
                      ui::vbOK, "MESSAGE");
    win.cmdManual.Click();
    EXPECT_TRUE(desk.Done()) << desk.Pending();
    EXPECT_TRUE(seen.empty());
}

// The tentative report's work row takes the screen's amounts: a blank cell is 0, a grouped one whole, and
// "12.50" goes over as 12.5; the texts are quoted.
TEST_F(GridTest, DumpActualChargesReadsBlankCellsAsZero) {
    Bare();
    SetColumn(1, {"3,000.00", "4000.00", "", "12.50"});
    SetColumn(2, {"", "1,500.00", "0.00", ""});
    SetColumn(3, {"3000.00", "", "", "12.50"});
    w->lblRVS.Caption(" O'47562 ");
    w->lblRUV.Caption("");
    w->PatientHospNum = "099101";
    testsupport::ProcSpy dump("Medic_InsertDumpActual");
    EXPECT_TRUE(w->DumpActualCharges());
    ASSERT_EQ(dump.calls.size(), 1u);
    std::vector<std::string> args;
    for (const auto& v : dump.calls[0])
        args.push_back(v.Text());
    EXPECT_EQ(args, (std::vector<std::string>{kAdmission, "099101", "3000", "4000", "0", "12.5", "0", "1500", "0",
                                              "0", "3000", "0", "0", "12.5", app::EmployeeCode(), "O",
                                              " O'47562 ", "0"}));
}

} // namespace
} // namespace computetest
