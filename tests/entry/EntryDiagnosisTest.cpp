// The diagnosis grid of the entry window: the clerk's checks with their exact messages, laterality, the
// ICD-10 confirmation, the text splitters, the medical-records fill, and the save of the diagnoses.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "app/AppFixture.h"
#include "app/Shared.h"
#include "entry/EntryFixture.h"
#include "entry/acr/frmEntryACR.h"
#include "lookup/frmDiagnosis.h"
#include "lookup/frmProcedures.h"
#include "platform/runtime/Text.h"
#include "suite/Pickers.h"
#include "platform/ui/Ui.h"
#include "support/ProcSpy.h"

namespace {

using entry::frmEntryACR;
using entrytest::EntryLoaded;

// Base of the grid tests: it drives the entry form's geDx grid through w() the way a clerk would,
// by filling cells, moving the cursor and clicking, then reads cells and cursor back. As the
// checks and the save use them, column 1 holds the diagnosis text, 2 the ICD-10 code, 3 the RVS
// code, 4 the procedure, 5 its date and 6 to 9 the laterality marks. Row 0 holds the titles and
// column 0 the row numbers.
class EntryDiagnosisTest : public EntryLoaded {
protected:
    // Empties the grid's data cells, keeping its 30 rows and their numbers.
    void EmptyGrid() {
        // The row count is set before the loop because the loop runs to Rows(): 30 rows give
        // diagnosis rows 1 to 29. It also undoes a smaller grid that an earlier pass of the same
        // test set up with Rows(6).
        auto& g = w().geDx;
        g.Rows(30);
        // Both loops start at 1, so the title row and the numbers in column 0 survive. The ICD
        // search test later compares the title of column 2 and would fail if row 0 were emptied
        // too.
        for (int r = 1; r < g.Rows(); ++r)
            for (int c = 1; c <= 9; ++c)
                g.TextMatrix(r, c, "");
        // Leaves the cursor in a known cell. Tests that expect an unmoved cursor rely on it, such
        // as the split of an empty text that must end on row 1.
        g.Row(1);
        g.Col(1);
    }
    // Writes just the columns named in the map and leaves the row's other cells alone, so two
    // calls on one row add up. It sets cell text directly and raises no cell change, so no check
    // is asked for here.
    void Fill(int row, const std::map<int, std::string>& cells) {
        for (auto& [c, v] : cells)
            w().geDx.TextMatrix(row, c, v);
    }
    // Returns the four marks in column order: 6 left, 7 right, 8 both, 9 none. A mark is the text
    // "X", so {"", "X", "", ""} means right. The save tests show the matching stored letters R for
    // column 7 and N for column 9.
    std::vector<std::string> Marks(int row) {
        std::vector<std::string> v;
        for (int c = 6; c <= 9; ++c)
            v.push_back(w().geDx.TextMatrix(row, c));
        return v;
    }
    // The clerk enters cell (r, c): the grid raises its current-cell change.
    void Enter(int r, int c) {
        // Row and column are both set before EnterCell is raised, because the checks work on the
        // current cell. Raising it between the two would test a cell the clerk never went to.
        w().geDx.Row(r);
        w().geDx.Col(c);
        w().geDx.EnterCell();
    }
    // The clerk clicks cell (r, c): the current cell moves there when it was elsewhere, then the click.
    void Click(int r, int c) {
        // A click on the cell that is already current raises no cell change, so the checks for
        // entering do not run a second time. From any other cell the entry checks come first and
        // the click follows, which matters because those checks can move the cursor.
        if (w().geDx.Row() != r || w().geDx.Col() != c) Enter(r, c);
        w().geDx.Click();
    }
};

// ---- The checks while moving through the grid -----------------------------------------------------------

struct CheckCase {
    // Becomes the last part of the generated test's name, so it must be unique in the list and use
    // just letters, digits or underscores, as GoogleTest requires.
    const char* name;
    std::map<int, std::string> above;   // row 1
    std::map<int, std::string> current; // row 2
    int row, col;                       // the cell entered
    // The exact text of the one message box expected. An empty string means that no box is
    // scripted for this case.
    const char* message;                // "" none
    // Where the cursor must stand after the checks. When a move is refused this is often the cell
    // still to be filled and not the one entered: "DateBeforeProcedure" enters (2, 5) and ends in
    // (2, 4).
    int endRow, endCol;
};

// Runs one set of steps over every CheckCase while keeping the helpers of the grid fixture.
class DiagnosisCheckTest : public EntryDiagnosisTest, public ::testing::WithParamInterface<CheckCase> {};

// Row 1 stands for the line already written and row 2 for the line the clerk is moving into. The
// checks look at the row above when a new line is entered and at the row itself when a procedure
// or laterality column is entered, so each case can fill both.
TEST_P(DiagnosisCheckTest, MessageAndCursor) {
    const CheckCase& k = GetParam();
    EmptyGrid();
    Fill(1, k.above);
    Fill(2, k.current);
    // The box is scripted before the move, since it opens while Enter is still running. Done()
    // afterwards fails the case if the expected message never came.
    if (*k.message) desk.ExpectMsgBox(k.message);
    Enter(k.row, k.col);
    EXPECT_TRUE(desk.Done());
    EXPECT_EQ(w().geDx.Row(), k.endRow);
    EXPECT_EQ(w().geDx.Col(), k.endCol);
}

// A complete procedure: RVS code, name and date. With these three cells filled the laterality
// columns can be entered without a message, so the laterality tests use it as their starting row.
const std::map<int, std::string> kProcedure{{3, "47.09"}, {4, "APPENDECTOMY"}, {5, "02/11/2024"}};

// Three patterns run through the cases. An incomplete line above sends the cursor back to row 1.
// One missing procedure cell is named by its own message and the cursor goes to it: without RVS,
// entering column 6 ends in column 3. With two missing, as with an RVS code alone, a combined
// message comes and the cursor stays, so entering (2, 9) ends in (2, 9). A single blank counts as
// filled, because the checks do not trim.
INSTANTIATE_TEST_SUITE_P(
    Rules, DiagnosisCheckTest,
    ::testing::Values(
        CheckCase{"RowAboveEmpty", {}, {}, 2, 3, "Please complete the list above to proceed.", 1, 3},
        CheckCase{"TextOnlyAbove",
                  {{1, "FEVER"}},
                  {},
                  2,
                  1,
                  "No ICD10-Code. Please do not leave it blank else type N/A",
                  1,
                  2},
        CheckCase{"ProcedureWithoutCodeNorLaterality",
                  {{1, "APPENDICITIS"}, {3, "47.09"}, {4, "APPENDECTOMY"}, {5, "02/11/2024"}},
                  {},
                  2,
                  1,
                  "No Laterality. Please do not leave it blank else select NONE",
                  1,
                  1},
        CheckCase{"TextAndCodeNeedNoLaterality",
                  {{1, "APPENDICITIS"}, {2, "K35.8"}, {3, "47.09"}, {4, "APPENDECTOMY"}, {5, "02/11/2024"}},
                  {},
                  2,
                  1,
                  "",
                  2,
                  1},
        CheckCase{"NoFinalDiagnosis",
                  {{2, "K35.8"}, {3, "47.09"}, {4, "APPENDECTOMY"}, {5, "02/11/2024"}, {9, "X"}},
                  {},
                  2,
                  1,
                  "No Final Diagnosis. Please do not leave it blank else type N/A",
                  1,
                  2},
        CheckCase{"CodeOnlyPasses", {{2, "K35.8"}}, {}, 2, 1, "", 2, 1},
        CheckCase{"NotApplicablePasses", {{1, "N/A"}, {2, "N/A"}}, {}, 2, 2, "", 2, 2},
        CheckCase{"BlanksCountAsFilled", {{1, " "}, {2, " "}}, {}, 2, 1, "", 2, 1},
        CheckCase{"RvsWithoutProcedure",
                  {{1, "APPENDICITIS"}, {2, "K35.8"}, {3, "47.09"}},
                  {},
                  2,
                  1,
                  "Incomplete Procedure details. Please do not leave these blank else type N/A",
                  1,
                  1},
        CheckCase{"NextLineWithoutCodes",
                  {{4, "APPENDECTOMY"}},
                  {},
                  2,
                  2,
                  "You can't proceed on the next line if the ICD-10 or RVS code is blank!",
                  1,
                  2},
        CheckCase{"FirstRowAlwaysEnterable", {}, {}, 1, 2, "", 1, 2},
        CheckCase{"ProcedureBeforeRvs",
                  {{2, "K35.8"}},
                  {{2, "R10.4"}},
                  2,
                  4,
                  "You can't proceed if the RVS is blank!",
                  2,
                  3},
        CheckCase{"DateBeforeProcedure",
                  {{2, "K35.8"}},
                  {{2, "R10.4"}, {3, "47.09"}},
                  2,
                  5,
                  "You can't proceed if the Procedure is blank!",
                  2,
                  4},
        CheckCase{"DateAfterProcedure",
                  {{2, "K35.8"}},
                  {{2, "R10.4"}, {3, "47.09"}, {4, "APPENDECTOMY"}},
                  2,
                  5,
                  "",
                  2,
                  5},
        CheckCase{"LateralityWithoutRvs",
                  {{2, "K35.8"}},
                  {{4, "APPENDECTOMY"}, {5, "02/11/2024"}},
                  2,
                  6,
                  "You can't proceed if the RVS is blank.",
                  2,
                  3},
        CheckCase{"LateralityWithoutProcedure",
                  {{2, "K35.8"}},
                  {{3, "47.09"}, {5, "02/11/2024"}},
                  2,
                  7,
                  "You can't proceed if the Procedure is blank.",
                  2,
                  4},
        CheckCase{"LateralityWithoutDate",
                  {{2, "K35.8"}},
                  {{3, "47.09"}, {4, "APPENDECTOMY"}},
                  2,
                  8,
                  "You can't proceed if Date of procedure is blank.",
                  2,
                  5},
        CheckCase{"LateralityWithRvsOnly",
                  {{2, "K35.8"}},
                  {{3, "47.09"}},
                  2,
                  9,
                  "You can't proceed if one of the following are blank: RVS/Procedure/Date of Procedure.",
                  2,
                  9},
        CheckCase{"LateralityInRowOneWithRvsOnly",
                  {{3, "47.09"}},
                  {},
                  1,
                  6,
                  "You can't proceed if one of the following are blank: RVS/Procedure/Date of Procedure.",
                  1,
                  6}),
    [](const auto& info) { return std::string(info.param.name); });

// Follows one row through the whole toggle: a click sets the mark, a second click on the same cell
// clears it, and a click on another cell moves it, so a row never shows two marks here.
TEST_F(EntryDiagnosisTest, LateralityIsOneExclusiveToggle) {
    EmptyGrid();
    Fill(1, kProcedure);
    Click(1, 6);
    EXPECT_EQ(Marks(1), (std::vector<std::string>{"X", "", "", ""}));
    // A click that sets a mark also moves the cursor to column 9. The next Click(1, 6) therefore
    // goes through Enter again before it toggles.
    EXPECT_EQ(w().geDx.Col(), 9);
    Click(1, 6);
    EXPECT_EQ(Marks(1), (std::vector<std::string>{"", "", "", ""}));
    // The first click marks left again and the second marks both. The left mark must vanish by
    // itself: {"X", "", "", ""} becomes {"", "", "X", ""}, not two marks.
    Click(1, 6);
    Click(1, 8);
    EXPECT_EQ(Marks(1), (std::vector<std::string>{"", "", "X", ""}));
    EXPECT_EQ(w().geDx.Col(), 9);
    // The space bar in the Left cell is the keyboard's click.
    w().geDx.Col(6);
    // KeyPress takes the key by reference because the handler may change it, so a variable is
    // needed here and not a literal.
    int key = ' ';
    w().geDx.KeyPress(key);
    EXPECT_EQ(Marks(1), (std::vector<std::string>{"X", "", "", ""}));
}

// Entering a laterality cell (arrow keys, Tab, a move from code) or typing another key in it runs the
// checks but leaves the saved laterality as it is.
TEST_F(EntryDiagnosisTest, MovingThroughTheLateralityColumnsKeepsTheMarks) {
    EmptyGrid();
    Fill(1, kProcedure);
    // Adds the mark for right to the row that kProcedure has just filled. The mark is written
    // straight into the cell so that no click handler has run before the moves begin.
    Fill(1, {{7, "X"}});
    // The path goes up to column 9 and back down, so the marked column 7 is entered from both
    // sides. A handler that toggled on entry would clear or move the mark on the way.
    for (int c : {6, 7, 8, 9, 8, 7, 6}) {
        Enter(1, c);
        EXPECT_EQ(w().geDx.Col(), c);
    }
    // The letter x is tried in both cases because it looks like the mark itself, and 13 is the
    // Enter key. The braces turn the characters into int, since a list that mixes char and int has
    // no single type to deduce.
    for (int key : {int{'x'}, int{'X'}, int{'a'}, 13}) {
        // Each key arrives in the unmarked column 8. A key that wrongly toggled would put the mark
        // there and take it from column 7, which the check after the loop would show.
        w().geDx.Col(8);
        w().geDx.KeyPress(key);
    }
    EXPECT_EQ(Marks(1), (std::vector<std::string>{"", "X", "", ""}));
    EXPECT_TRUE(desk.Done()) << desk.Pending();
}

TEST_F(EntryDiagnosisTest, LateralityWithRvsOnlyLeavesTheMarks) {
    EmptyGrid();
    // Procedure and date are missing, so entering a laterality column is refused with the combined
    // message. The mark already in column 7 must outlast that refusal.
    Fill(1, {{3, "47.09"}, {7, "X"}});
    desk.ExpectMsgBox(
        "You can't proceed if one of the following are blank: RVS/Procedure/Date of Procedure.");
    Enter(1, 6);
    EXPECT_EQ(Marks(1), (std::vector<std::string>{"", "X", "", ""}));
}

TEST_F(EntryDiagnosisTest, EveryKeyInTheProcedureColumnWithoutRvsIsStopped) {
    EmptyGrid();
    Fill(1, {{2, "K35.8"}});
    w().geDx.Row(1);
    w().geDx.Col(4);
    // Two keys are sent to prove that the check runs on each key press and not just on the first
    // one in the column.
    for (int key : {'a', 'b'}) {
        desk.ExpectMsgBox("You can't proceed if the RVS is blank!");
        // A refused key moves the cursor to the RVS column 3, so it has to be put back into column
        // 4 before the next key. The message is scripted anew for each key as well.
        w().geDx.Col(4);
        w().geDx.KeyPress(key);
        EXPECT_EQ(w().geDx.Col(), 3);
    }
    EXPECT_TRUE(desk.Done());
}

// ---- Upper case ------------------------------------------------------------------------------------------

// The written diagnosis and the patient's name boxes upper-case by the same rule: ñ gives Ñ as n gives N,
// and so do the other Latin letters.
TEST_F(EntryDiagnosisTest, ATypedDiagnosisIsUpperCasedAsTheNameBoxesAre) {
    EmptyGrid();
    struct Case {
        // Character codes before and after. Three different distances are covered: 0xF1 to 0xD1 is
        // 0x20 lower, 0x142 to 0x141 is one lower, and 0xFF to 0x178 goes up. A rule that just
        // subtracted 0x20 would pass the first and fail the other two. Letters already in upper
        // case, digits and blanks must come back unchanged.
        int key, upper;
    } cases[] = {{'n', 'N'},     {0xF1, 0xD1}, {0xE9, 0xC9}, {0xFF, 0x178}, {0x142, 0x141},
                 {0x151, 0x150}, {'N', 'N'},   {0xD1, 0xD1}, {'1', '1'},    {' ', ' '}};
    for (const Case& c : cases) {
        // The handler answers by changing the key in place, so each box gets its own copy. Reusing
        // one variable would hand the name box a letter that is already in upper case.
        int inGrid = c.key;
        w().geDx.Row(1);
        w().geDx.Col(1);
        w().geDx.KeyPress(inGrid);
        EXPECT_EQ(inGrid, c.upper) << "diagnosis, key " << c.key;
        int inBox = c.key;
        w().txtPatInfo(2).KeyPress(inBox);
        EXPECT_EQ(inBox, c.upper) << "last name, key " << c.key;
    }
    // Other columns keep the key as typed (the code is upper-cased when it is confirmed).
    int key = 0xF1;
    w().geDx.Col(4);
    // The RVS code must be there first. Without it a key typed in column 4 is stopped by the RVS
    // check and the cursor leaves for column 3, so the test would not reach the case it is after.
    w().geDx.TextMatrix(1, 3, "47.09");
    w().geDx.KeyPress(key);
    EXPECT_EQ(key, 0xF1);
    // A diagnosis handed over whole is upper-cased when its edit completes.
    w().geDx.Col(1);
    // Text set directly passes through no key press, so ValidateCell is the step that has to
    // convert it. The letters from outside Spanish show that whole strings follow the same wide
    // rule as single keys.
    w().geDx.TextMatrix(1, 1, "niño con síndrome de Łódź");
    int unused = 0;
    w().geDx.ValidateCell(unused);
    EXPECT_EQ(w().geDx.TextMatrix(1, 1), "NIÑO CON SÍNDROME DE ŁÓDŹ");
}

// ---- ICD-10 confirmation ---------------------------------------------------------------------------------

TEST_F(EntryDiagnosisTest, EnterOnAKnownCodeBringsItsDescriptionAndUpperCasesTheCode) {
    // Enter, key 13, confirms the code in column 2. The look-up accepts it in lower case, fills
    // the empty diagnosis in column 1 and writes the code back as "A01.0".
    EmptyGrid();
    w().geDx.Row(1);
    w().geDx.Col(2);
    w().geDx.TextMatrix(1, 2, "a01.0");
    int key = 13;
    w().geDx.KeyPress(key);
    EXPECT_EQ(w().geDx.TextMatrix(1, 1), "TYPHOID FEVER");
    EXPECT_EQ(w().geDx.TextMatrix(1, 2), "A01.0");
}

// The upper-casing belongs to a successful look-up. A code that is not found keeps its typed form
// "zz9.9", and the diagnosis stays empty.
TEST_F(EntryDiagnosisTest, UnknownCodeChangesNothing) {
    EmptyGrid();
    w().geDx.Row(1);
    w().geDx.Col(2);
    w().geDx.TextMatrix(1, 2, "zz9.9");
    int key = 13;
    w().geDx.KeyPress(key);
    EXPECT_EQ(w().geDx.TextMatrix(1, 1), "");
    EXPECT_EQ(w().geDx.TextMatrix(1, 2), "zz9.9");
}

TEST_F(EntryDiagnosisTest, CompletingTheEditBringsTheDescriptionButKeepsTheCodeAsTyped) {
    EmptyGrid();
    w().geDx.Row(1);
    w().geDx.Col(2);
    w().geDx.TextMatrix(1, 2, "a01.0");
    int unused = 0;
    // Leaving the cell works like Enter for the description but not for the code. ValidateCell
    // fills column 1 and leaves "a01.0" in lower case, where KeyPress with 13 would have changed
    // it.
    w().geDx.ValidateCell(unused);
    EXPECT_EQ(w().geDx.TextMatrix(1, 1), "TYPHOID FEVER");
    EXPECT_EQ(w().geDx.TextMatrix(1, 2), "a01.0");
}

// The description goes in just where column 1 is empty. The clerk's own wording must outlast a
// confirmed code, or a more exact diagnosis would be lost.
TEST_F(EntryDiagnosisTest, AWrittenDiagnosisIsNotReplacedByTheCodesDescription) {
    EmptyGrid();
    w().geDx.Row(1);
    w().geDx.Col(2);
    w().geDx.TextMatrix(1, 1, "TYPHOID, CLINICAL");
    w().geDx.TextMatrix(1, 2, "a01.0");
    int key = 13;
    w().geDx.KeyPress(key);
    EXPECT_EQ(w().geDx.TextMatrix(1, 1), "TYPHOID, CLINICAL");
}

// ---- Splitting a written final diagnosis ------------------------------------------------------------------

struct SplitCase {
    const char* name;
    // Chooses the splitter: true for the one that takes codes out of parentheses, false for the
    // one that leaves the text of each piece whole.
    bool withCodes;
    const char* text;
    std::vector<std::pair<std::string, std::string>> rows; // text and code of rows 1..n (code "?" unchecked)
    int rowCount, currentRow;                              // currentRow -1: unchecked
    int hasCodes;                                          // -1 unchecked
};

// Lets both splitters share one table and one set of checks, so that their common rules on rows,
// cursor and consumed text are tested alike.
class SplitTest : public EntryDiagnosisTest, public ::testing::WithParamInterface<SplitCase> {};

TEST_P(SplitTest, RowsCountAndCurrentRow) {
    const SplitCase& k = GetParam();
    EmptyGrid();
    // Every code cell starts as "OLD", which tells an untouched cell from one the splitter
    // emptied. Cases that expect "OLD" afterwards prove that a piece without a code does not clear
    // the row's code.
    for (int r = 1; r < 30; ++r)
        w().geDx.TextMatrix(r, 2, "OLD");
    w().geDx.Row(1);
    // The splitters take the string by reference and use it up, so the literal of the case is
    // copied first. The check after the call expects it to be empty.
    std::string text = k.text;
    if (k.withCodes)
        w().SplitDiagnosisWithCodes(text);
    else
        w().SplitDiagnosisText(text);
    EXPECT_EQ(text, "");
    for (std::size_t i = 0; i < k.rows.size(); ++i) {
        // Piece 0 goes into grid row 1, because row 0 holds the titles.
        const int r = static_cast<int>(i) + 1;
        EXPECT_EQ(w().geDx.TextMatrix(r, 1), k.rows[i].first) << "row " << r;
        if (k.rows[i].second != "?") {
            EXPECT_EQ(w().geDx.TextMatrix(r, 2), k.rows[i].second) << "row " << r;
        }
    }
    EXPECT_EQ(w().geDx.Rows(), k.rowCount);
    if (k.currentRow >= 0) {
        EXPECT_EQ(w().geDx.Row(), k.currentRow);
    }
    if (k.hasCodes >= 0) {
        EXPECT_EQ(w().DiagnosisHasCodes, k.hasCodes == 1);
    }
}

// In these cases the cursor ends on row 5 for up to three pieces and on row 8 for eight, while an
// empty text or one ending in a semicolon leaves it on row 1. With codes, "PNEUMONIA (J18.9);
// ANEMIA (D64.9)" gives "PNEUMONIA" but "ANEMIA ", since the last piece keeps the blank before its
// parenthesis. An unclosed parenthesis still yields its code, and an empty pair yields none and
// does not set the flag. An empty piece between two semicolons takes a row of its own.
INSTANTIATE_TEST_SUITE_P(
    Splitters, SplitTest,
    ::testing::Values(
        SplitCase{"SingleText", false, "ACUTE APPENDICITIS", {{"ACUTE APPENDICITIS", "OLD"}}, 30, 5, -1},
        SplitCase{
            "BlanksAroundPieces", false, "A; B ;C", {{"A", "OLD"}, {"B", "OLD"}, {"C", "OLD"}}, 30, 5, -1},
        SplitCase{"TrailingSemicolonKeepsCurrentRow", false, "A;B;", {{"A", "OLD"}, {"B", "OLD"}}, 30, 1, -1},
        SplitCase{"EmptyText", false, "", {}, 30, 1, -1},
        SplitCase{
            "EightPieces",
            false,
            "A;B;C;D;E;F;G;H",
            {{"A", "?"}, {"B", "?"}, {"C", "?"}, {"D", "?"}, {"E", "?"}, {"F", "?"}, {"G", "?"}, {"H", "?"}},
            30,
            8,
            -1},
        SplitCase{"EmptyPiece", false, "A;;B", {{"A", "OLD"}, {"", "OLD"}, {"B", "OLD"}}, 30, 5, -1},
        SplitCase{"CodesInParentheses",
                  true,
                  "PNEUMONIA (J18.9); ANEMIA (D64.9)",
                  {{"PNEUMONIA", "J18.9"}, {"ANEMIA ", "D64.9"}},
                  30,
                  5,
                  1},
        // A diagnosis without "(code)" leaves the code its row holds.
        SplitCase{"NoCodes", true, "FEVER; COUGH", {{"FEVER", "OLD"}, {"COUGH", "OLD"}}, 30, 5, 0},
        // Any diagnosis that carries a code counts, wherever it stands.
        SplitCase{"FirstOfThreeCarriesACode",
                  true,
                  "PNEUMONIA (J18.9); ANEMIA; COUGH",
                  {{"PNEUMONIA", "J18.9"}, {"ANEMIA", "OLD"}, {"COUGH", "OLD"}},
                  30,
                  5,
                  1},
        SplitCase{"MiddleOfThreeCarriesACode",
                  true,
                  "FEVER; ANEMIA (D64.9); COUGH",
                  {{"FEVER", "OLD"}, {"ANEMIA", "D64.9"}, {"COUGH", "OLD"}},
                  30,
                  5,
                  1},
        SplitCase{"EmptyParenthesesCarryNoCode",
                  true,
                  "FEVER (); COUGH",
                  {{"FEVER", "OLD"}, {"COUGH", "OLD"}},
                  30,
                  5,
                  0},
        SplitCase{"UnclosedParenthesisInFirstPiece",
                  true,
                  "DIAG (A01; X",
                  {{"DIAG", "A01"}, {"X", "OLD"}},
                  30,
                  5,
                  1},
        SplitCase{"UnclosedParenthesisAlone", true, "DIAG (A01", {{"DIAG ", "A01"}}, 30, 5, 1},
        SplitCase{"LeadingBlanks", true, "  PNEUMONIA (J18.9)", {{"PNEUMONIA ", "J18.9"}}, 30, 5, 1},
        SplitCase{"EmptyPieceWithCodes", true, "A;;B", {{"A", "OLD"}, {"", "OLD"}, {"B", "OLD"}}, 30, 5, 0}),
    [](const auto& info) { return std::string(info.param.name); });

// The second case rate's grid is stored nowhere: it takes no typing, and says where those diagnoses go.
TEST_F(EntryDiagnosisTest, TheSecondCaseRateGridTakesNoTyping) {
    // Columns 0 to 3 are checked one by one, as the lock is set per column and a single open one
    // would let the clerk type text that is then lost.
    for (int c = 0; c < 4; ++c)
        EXPECT_TRUE(w().geDx2.ColLocked(c)) << c;
    EXPECT_EQ(w().geDx2.ToolTipText(), "The diagnoses of the second case rate go in the Diagnosis grid above.");
}

TEST_F(EntryDiagnosisTest, EachSplitWithCodesAnswersForItsOwnText) {
    EmptyGrid();
    std::string coded = "PNEUMONIA (J18.9)";
    w().SplitDiagnosisWithCodes(coded);
    // Stops the test if the first text did not set the flag. The check that the second text clears
    // it would otherwise pass without proving anything.
    ASSERT_TRUE(w().DiagnosisHasCodes);
    std::string plain = "FEVER; COUGH";
    w().SplitDiagnosisWithCodes(plain);
    EXPECT_FALSE(w().DiagnosisHasCodes) << "the flag of the earlier text does not carry over";
    EXPECT_EQ(w().geDx.TextMatrix(1, 2), "J18.9") << "a diagnosis without a code leaves the row's code";
}

TEST_F(EntryDiagnosisTest, PatientHistoryAddsNoRecordedCodesOverACodedText) {
    // The hospital's name decides how the history is written into the grid, so it is set before
    // GetPatientHistory runs. For this one the final diagnosis is split with its codes.
    app::Shared().ClientName = "PWB";
    Seed("UPDATE Patient_Data.tbPatientHistory SET FinalDiagnosis = 'PNEUMONIA (J18.9); ANEMIA; COUGH' "
         "WHERE IDNum = '24000098'");
    EmptyGrid();
    w().GetPatientHistory();
    EXPECT_TRUE(w().DiagnosisHasCodes);
    EXPECT_EQ(w().geDx.TextMatrix(1, 2), "J18.9");
    // The pieces without a code keep the empty cells of the emptied grid. One code anywhere in the
    // text is enough to keep the recorded codes out of all the rows, so codes from two sources are
    // not mixed.
    EXPECT_EQ(w().geDx.TextMatrix(2, 2), "");
    EXPECT_EQ(w().geDx.TextMatrix(3, 2), "");
}

TEST_F(EntryDiagnosisTest, ASplitBeyondTheGridGrowsItAndNumbersTheNewRows) {
    EmptyGrid();
    w().geDx.Rows(6); // a grid of five diagnosis rows
    // A single piece in the small grid comes first and must leave the row count at 6. This shows
    // that the growth below comes from the number of pieces and not from the splitter as such.
    std::string cut = "X";
    w().SplitDiagnosisText(cut);
    ASSERT_EQ(w().geDx.Rows(), 6);
    std::string text;
    // Builds "D1;D2;D3;D4;D5;D6;D7;D8" with no semicolon at the end, which makes exactly eight
    // pieces.
    for (int i = 1; i <= 8; ++i)
        text += (i > 1 ? ";" : "") + std::string("D") + std::to_string(i);
    w().SplitDiagnosisText(text);
    // Eight pieces and the title row make 9. Rows 6 to 8 are new, so their numbers in column 0
    // must have been written by the splitter.
    EXPECT_EQ(w().geDx.Rows(), 9);
    for (int r = 1; r <= 8; ++r) {
        EXPECT_EQ(w().geDx.TextMatrix(r, 1), "D" + std::to_string(r));
        EXPECT_EQ(w().geDx.TextMatrix(r, 0), std::to_string(r));
    }
}

// A split only ever grows the grid: the rows below the pieces keep what they hold, with either splitter.
TEST_F(EntryDiagnosisTest, ASplitNeverShrinksTheGrid) {
    for (bool withCodes : {false, true}) {
        SCOPED_TRACE(withCodes ? "with codes" : "text");
        EmptyGrid();
        // Rows 12 and 29 lie far below the two pieces of the text, and 29 is the grid's last row.
        // Cutting the grid to fit the pieces, or emptying the rows beneath them, would lose one of
        // the two.
        Fill(12, {{1, "CATARACT"}, {2, "H26.9"}});
        Fill(29, {{3, "66984"}, {4, "PHACO"}});
        std::string text = "A (A01); B";
        if (withCodes)
            w().SplitDiagnosisWithCodes(text);
        else
            w().SplitDiagnosisText(text);
        EXPECT_EQ(w().geDx.Rows(), 30);
        EXPECT_EQ(w().geDx.TextMatrix(12, 1), "CATARACT");
        EXPECT_EQ(w().geDx.TextMatrix(29, 4), "PHACO");
    }
}

TEST_F(EntryDiagnosisTest, WithICDCodeSeesACodeInTheLastRowAndBlanks) {
    EmptyGrid();
    EXPECT_FALSE(w().WithICDCode());
    // The last row is used so that a loop ending one row early would be caught. A single blank
    // counts as a code here, just as it counts as filled in the checks between rows.
    w().geDx.TextMatrix(29, 2, " ");
    EXPECT_TRUE(w().WithICDCode());
}

// ---- Medical records, case type, code boxes ---------------------------------------------------------------

TEST_F(EntryDiagnosisTest, PatientHistorySplitsTheFinalDiagnosisAndAddsTheRecordedCodes) {
    Seed("UPDATE Patient_Data.tbPatientHistory SET FinalDiagnosis = 'ACUTE APPENDICITIS; ANEMIA' "
         "WHERE IDNum = '24000098'");
    EmptyGrid();
    w().GetPatientHistory();
    EXPECT_EQ(w().geDx.TextMatrix(1, 1), "ACUTE APPENDICITIS");
    EXPECT_EQ(w().geDx.TextMatrix(2, 1), "ANEMIA");
    // The expected codes are read from the database instead of being written out here: the first
    // record belongs to grid row 1, the second to row 2, and so on.
    auto rs = conn->Open("Medic_GetDiagnosisNew '24000098'");
    for (int i = 1; !rs.IsEOF(); rs.MoveNext(), ++i)
        EXPECT_EQ(w().geDx.TextMatrix(i, 2), rt::Trim(rs.Fields("ICDCode").Text()));
}

TEST_F(EntryDiagnosisTest, OutPatientFindingsCarryTheirFirstCode) {
    // The doubled quote in the statement stands for one apostrophe in the stored text. The second
    // record has a null code, which must add no empty parentheses to the finding.
    Seed("INSERT INTO Patient_Data.tbOutPatientHistory (IDNum, Findings, DiagnosisID1) VALUES "
         "('24000777B', 'ACUTE GASTRITIS; DEHYDRATION ', 'K29.1'), ('24000778B', 'O''NEIL COLIC', NULL)");
    EmptyGrid();
    w().IdNum("24000777B");
    w().GetPatientHistory();
    EXPECT_EQ(w().geDx.TextMatrix(1, 1), "ACUTE GASTRITIS");
    // The code is added to the end of the whole text, so after the split it stands with the last
    // piece. It stays inside the text because the plain splitter is used here.
    EXPECT_EQ(w().geDx.TextMatrix(2, 1), "DEHYDRATION (K29.1)");
    EmptyGrid();
    w().IdNum("24000778B");
    w().GetPatientHistory();
    EXPECT_EQ(w().geDx.TextMatrix(1, 1), "O'NEIL COLIC");
}

TEST_F(EntryDiagnosisTest, PatientHistoryOfOneHospitalWritesCodesOnly) {
    app::Shared().ClientName = "KUV";
    EmptyGrid();
    w().GetPatientHistory();
    // The whole grid is checked, not just the first rows, because a split text could land in any
    // number of them.
    for (int r = 1; r < w().geDx.Rows(); ++r)
        EXPECT_EQ(w().geDx.TextMatrix(r, 1), "") << r;
}

TEST_F(EntryDiagnosisTest, CodeCarryingHistoryKeepsItsOwnCodes) {
    app::Shared().ClientName = "PWB";
    Seed("UPDATE Patient_Data.tbPatientHistory SET FinalDiagnosis = 'PNEUMONIA (J18.9); ANEMIA (D64.9)' "
         "WHERE IDNum = '24000098'");
    EmptyGrid();
    w().GetPatientHistory();
    // The codes in parentheses win over those recorded for the admission. The flag checked at the
    // end is what tells a coded text from a plain one.
    EXPECT_EQ(w().geDx.TextMatrix(1, 2), "J18.9");
    EXPECT_EQ(w().geDx.TextMatrix(2, 2), "D64.9");
    EXPECT_TRUE(w().DiagnosisHasCodes);
}

TEST_F(EntryDiagnosisTest, CaseTypeOfAClaimWithoutComputationIsOrdinary) {
    // With no record for the claim the case type falls back to "O". Once a record exists its own
    // value "C" is given, and a null isPTB is answered with "Y".
    Seed("DELETE FROM tbMedActual WHERE IDNum = '24000098'");
    EXPECT_EQ(w().GetCaseType(), "O");
    Seed("INSERT INTO tbMedActual (IDNum, CaseType, isPTB) VALUES ('24000098', 'C', NULL)");
    EXPECT_EQ(w().GetCaseType(), "C");
    EXPECT_EQ(w().ClaimPTB(), "Y");
}

TEST_F(EntryDiagnosisTest, RvsAndCaseRateCodesComeFromTheClaim) {
    Seed("DELETE FROM tbMedActual WHERE IDNum = '24000098'");
    // The blanks around the code must be trimmed on the way into the box. This record has no
    // illness code to give, so the text "KEEP" shows that the illness box is left alone.
    Seed("INSERT INTO tbMedActual (IDNum, RVS) VALUES ('24000098', ' 44970 ')");
    w().txtIllnessCode.Text("KEEP");
    bool found = false;
    w().GetRVSInfo(found);
    EXPECT_EQ(w().txtRVS.Text(), "44970");
    EXPECT_EQ(w().txtIllnessCode.Text(), "KEEP");

    Seed("DELETE FROM tbMedPatient WHERE IDNum = '24000098'");
    Seed("INSERT INTO tbMedPatient (IDNum, RVS, IllnessCode, FirstICDRVS, SecondICDRVS) "
         "VALUES ('24000098', '47562', 'K35', ' K35.8 ', NULL)");
    // The record with RVS 44970 is still in tbMedActual, so getting 47562 shows that the values of
    // tbMedPatient are used on this second call.
    found = true;
    w().GetRVSInfo(found);
    EXPECT_TRUE(found);
    EXPECT_EQ(w().txtRVS.Text(), "47562");
    EXPECT_EQ(w().txtIllnessCode.Text(), "K35");
    w().GetICDRVSInfo();
    EXPECT_EQ(w().txtICDFirst.Text(), "K35.8");
    EXPECT_EQ(w().txtICDSecond.Text(), "");
}

// ---- The save -------------------------------------------------------------------------------------------

TEST_F(EntryDiagnosisTest, SaveSendsDiagnosesSixToTwentyInTheirOrder) {
    // Twenty filled rows let each argument show which row it came from. Row 7 carries an
    // apostrophe, a comma and a letter outside ASCII, which would break if the values were pasted
    // unquoted into a statement or split at commas.
    EmptyGrid();
    for (int r = 1; r <= 20; ++r) {
        w().geDx.TextMatrix(r, 1, r == 7 ? "O'BRIEN SYNDROME, PEÑA" : "DX" + std::to_string(r));
        w().geDx.TextMatrix(r, 2, "C" + std::to_string(r));
    }
    // The spy must exist before the save so that it sees the call. Its argument list is then
    // compared position by position.
    entrytest::ProcSpy spy("Medic_SaveDiagnosis");
    w().SaveDiagnosis();
    ASSERT_EQ(spy.calls.size(), 1u);
    const auto& a = spy.calls[0];
    // 31 arguments: the admission number, ten texts and ten codes of rows 6 to 15, then five texts
    // and five codes of rows 16 to 20. Row 15 therefore has its text at 10 and its code at 20, and
    // row 16 starts a new block at 21 and 26.
    ASSERT_EQ(a.size(), 31u);
    EXPECT_EQ(a[0].Text(), "24000098");
    EXPECT_EQ(a[1].Text(), "DX6");
    EXPECT_EQ(a[2].Text(), "O'BRIEN SYNDROME, PEÑA");
    EXPECT_EQ(a[10].Text(), "DX15");
    EXPECT_EQ(a[11].Text(), "C6");
    EXPECT_EQ(a[20].Text(), "C15");
    EXPECT_EQ(a[21].Text(), "DX16");
    EXPECT_EQ(a[25].Text(), "DX20");
    EXPECT_EQ(a[26].Text(), "C16");
    EXPECT_EQ(a[30].Text(), "C20");
    // The shared arrays are indexed by the row minus 5: row 7 is at 2 and row 20 at 15. They must
    // hold the same values as the procedure call.
    EXPECT_EQ(app::Shared().Form2Diagnosis[2], "O'BRIEN SYNDROME, PEÑA");
    EXPECT_EQ(app::Shared().Form2ICDCode[15], "C20");
}

TEST_F(EntryDiagnosisTest, SaveOfASmallGridSendsEmptyTexts) {
    EmptyGrid();
    // Rows 1 to 5 are all the diagnosis rows there are, so the save must not read rows 6 to 20
    // from the grid. The text in row 5 would show up as the first argument if the row offset were
    // one too low.
    w().geDx.Rows(6);
    w().geDx.TextMatrix(5, 1, "DX5");
    // An old value in the shared array must be overwritten with an empty text. Otherwise the
    // diagnosis of an earlier claim would stay behind for whoever reads the array next.
    app::Shared().Form2Diagnosis[1] = "STALE";
    entrytest::ProcSpy spy("Medic_SaveDiagnosis");
    w().SaveDiagnosis();
    ASSERT_EQ(spy.calls.size(), 1u);
    for (std::size_t i = 1; i < 31; ++i)
        EXPECT_EQ(spy.calls[0][i].Text(), "") << i;
    EXPECT_EQ(app::Shared().Form2Diagnosis[1], "");
}

TEST_F(EntryDiagnosisTest, SaveWritesProcedureRowsWithLateralityAndUpdatesInPlace) {
    // Removes the claim's stored rows first, so that the two rows read back below can come from
    // nothing but this save.
    Seed("DELETE FROM tbMedDiagnosis WHERE IDNum = '24000098'");
    EmptyGrid();
    Fill(1, {{1, "APPENDICITIS"},
             {2, "K35.8"},
             {3, "47.09"},
             {4, "O'NEIL APPENDECTOMY"},
             {5, "02/11/2024"},
             {9, "X"}});
    Fill(2, {{1, "ANEMIA"}, {2, "D64.9"}});
    Fill(3, {{5, "02/12/2024"}, {6, "X"}}); // date and laterality only: not written
    w().SaveDiagnosis();

    // Runs its query anew on each call, so the same lambda shows the table after the first save
    // and again after the second. The order by DiagID keeps the comparison independent of storage
    // order.
    auto rows = [&] {
        std::vector<std::vector<std::string>> v;
        auto rs = conn->Open("Select DiagID, RVSCode, RelatedOperation, DateOfOperation, Laterality from "
                             "Medicare..tbMedDiagnosis where IDNum = '24000098' order by DiagID");
        for (; !rs.IsEOF(); rs.MoveNext())
            v.push_back({rs.Fields("DiagID").Text(), rs.Fields("RVSCode").Text(),
                         rs.Fields("RelatedOperation").Text(), rs.Fields("DateOfOperation").Text(),
                         rs.Fields("Laterality").Text()});
        return v;
    };
    // The mark in column 9 is stored as "N". Row 2 has a diagnosis and no procedure: it still gets
    // a record, with its procedure fields empty.
    EXPECT_EQ(rows(), (std::vector<std::vector<std::string>>{
                          {"1", "47.09", "O'NEIL APPENDECTOMY", "02/11/2024", "N"}, {"2", "", "", "", ""}}));

    // A second save updates the same rows: the diagnosis numbers stay, nothing is added.
    w().geDx.TextMatrix(1, 9, "");
    // Moves the mark from none to right by writing the cells directly. The second save must then
    // turn "N" into "R" in the same record.
    w().geDx.TextMatrix(1, 7, "X");
    w().SaveDiagnosis();
    EXPECT_EQ(rows(), (std::vector<std::vector<std::string>>{
                          {"1", "47.09", "O'NEIL APPENDECTOMY", "02/11/2024", "R"}, {"2", "", "", "", ""}}));

    // And the laterality loader turns the saved code back into its mark.
    EmptyGrid();
    // The arguments are the admission, the diagnosis number and the grid row to fill. The grid was
    // emptied just before, so the procedure, date and mark seen afterwards come from the database.
    w().GetDiagnosisLaterality("24000098", "1", 1);
    EXPECT_EQ(w().geDx.TextMatrix(1, 4), "O'NEIL APPENDECTOMY");
    EXPECT_EQ(w().geDx.TextMatrix(1, 5), "02/11/2024");
    EXPECT_EQ(Marks(1), (std::vector<std::string>{"", "X", "", ""}));
}

TEST_F(EntryDiagnosisTest, ARowTheClerkEmptiedLosesItsStoredProcedure) {
    Seed("DELETE FROM tbMedDiagnosis WHERE IDNum = '24000098'");
    // Three stored records, one for each outcome: row 1 is emptied completely, row 2 is saved
    // again unchanged, and row 3 had no procedure to begin with.
    Seed("INSERT INTO tbMedDiagnosis (IDNum, DiagID, Diagnosis, ICDCode, RVSCode, RelatedOperation, "
         "DateOfOperation, Laterality) VALUES "
         "('24000098', '1', 'APPENDICITIS', 'K35.8', '47.09', 'APPENDECTOMY', '02/11/2024', 'R'), "
         "('24000098', '2', 'CATARACT', 'H26.9', '66984', 'PHACO', '03/02/2024', 'L'), "
         "('24000098', '3', 'ANEMIA', 'D64.9', '', '', '', '')");
    EmptyGrid();
    // Row 1 emptied whole, row 2 kept, row 3 emptied but for a leftover date and laterality mark.
    Fill(2, {{1, "CATARACT"}, {2, "H26.9"}, {3, "66984"}, {4, "PHACO"}, {5, "03/02/2024"}, {6, "X"}});
    // A date and a mark alone do not make a row worth keeping. The save must treat this row as
    // empty and remove its stored record.
    Fill(3, {{5, "02/12/2024"}, {8, "X"}});
    w().SaveDiagnosis();
    std::vector<std::string> ids;
    for (auto rs = conn->Open("Select DiagID, RVSCode from Medicare..tbMedDiagnosis where IDNum = '24000098' "
                              "order by DiagID");
         !rs.IsEOF(); rs.MoveNext())
        ids.push_back(rs.Fields("DiagID").Text() + ":" + rs.Fields("RVSCode").Text());
    // The remaining record keeps its number 2. Numbers follow the grid rows and do not close up
    // when the record before them goes.
    EXPECT_EQ(ids, (std::vector<std::string>{"2:66984"}));

    // What the next opening shows of the emptied rows: nothing.
    for (int r : {1, 3}) {
        w().GetDiagnosisLaterality("24000098", std::to_string(r), r);
        EXPECT_EQ(w().geDx.TextMatrix(r, 3), "") << "row " << r;
        EXPECT_EQ(w().geDx.TextMatrix(r, 4), "") << "row " << r;
    }
}

TEST_F(EntryDiagnosisTest, LateralityLoaderIgnoresOtherCodes) {
    Seed("DELETE FROM tbMedDiagnosis WHERE IDNum = '24000098'");
    // The stored letter is compared by case: "b" sets no mark, while "B" sets the mark for both in
    // column 8. Diagnosis 3 has no record, and loading it must simply leave row 3 empty.
    Seed("INSERT INTO tbMedDiagnosis (IDNum, DiagID, RVSCode, Laterality) VALUES "
         "('24000098', '1', '47.09', 'b'), ('24000098', '2', '47.10', 'B')");
    EmptyGrid();
    w().GetDiagnosisLaterality("24000098", "1", 1);
    w().GetDiagnosisLaterality("24000098", "2", 2);
    w().GetDiagnosisLaterality("24000098", "3", 3);
    EXPECT_EQ(Marks(1), (std::vector<std::string>{"", "", "", ""}));
    EXPECT_EQ(Marks(2), (std::vector<std::string>{"", "", "X", ""}));
    EXPECT_EQ(w().geDx.TextMatrix(2, 3), "47.10");
    EXPECT_EQ(w().geDx.TextMatrix(3, 3), "");
}

// ---- The look-up buttons of the page ---------------------------------------------------------------------

class DiagnosisLookUpTest : public EntryDiagnosisTest {
protected:
    // The clerk presses a button of the page "&2. Diagnosis" (Command1 lies on the doctors' page).
    void Press(ui::CommandButton& b) {
        // Pages count from 0, so the page titled 2 has index 1. The button is told apart by its
        // address, and its page is brought forward before the press. The result of UserClick is
        // checked, so a refused press fails here with the button's name.
        w().stMed.Tab(&b == &w().Command1 ? 3 : 1);
        EXPECT_TRUE(b.UserClick()) << b.Name();
    }
    // The clerk picks `code` in the suite's ICD-10 search ("" closes it without a choice).
    void PickInIcdSearch(const std::string& code) {
        // Only prepares the answer: the handler runs later, when the button opens the search
        // window, so this must be called before Press. The code is captured by value because the
        // argument may be a temporary string that is gone by then.
        desk.OnModal<suite::frmICDSearch>("frmICDSearch", [code](suite::frmICDSearch& f) {
            if (code.empty()) {
                f.cmdCancel.UserClick();
                return;
            }
            // The search box needs the focus first, since Type sends its keys to the focused
            // control. The final "\r" is the Enter key that confirms the code.
            f.txtSearch.SetFocus();
            f.Type(code);
            f.Type("\r");
        });
    }
    // The medical records of PEÑARANDA's admission: `codes` coded diagnoses and a written final diagnosis.
    void RecordDiagnoses(const std::vector<std::string>& codes, const std::string& finalDiagnosis) {
        // Clears the codes of an earlier call, so repeated calls do not pile up. The codes are
        // numbered from 1 in the order given. The final diagnosis is pasted into the statement, so
        // an apostrophe in it would have to be doubled by the caller, and the UPDATE needs a
        // history record to exist already.
        Seed("DELETE FROM tbPatientDiagnosis WHERE IDNum = '24000098'");
        for (std::size_t k = 0; k < codes.size(); ++k)
            Seed(
                "INSERT INTO tbPatientDiagnosis (IDNum, DiagOrder, ICDCode, Diagnosis) VALUES ('24000098', " +
                std::to_string(k + 1) + ", '" + codes[k] + "', 'DX')");
        Seed("UPDATE tbPatientHistory SET FinalDiagnosis = '" + finalDiagnosis +
             "' WHERE IDNum = '24000098'");
    }
    // "&Medical Records Diagnosis", the clerk closing the medical records' window.
    void MedicalRecordsDiagnosis() {
        // The handler is set before the press because the window is modal and must be answered
        // while the button's click is still running. No question is scripted, so this helper suits
        // the cases where the grid can be filled without asking.
        desk.OnModal<lookup::frmDiagnosis>("frmDiagnosis", [](lookup::frmDiagnosis& f) {
            EXPECT_EQ(f.IdNum(), "24000098");
            f.cdmClose.UserClick();
        });
        Press(w().cmdMedDiag);
        EXPECT_TRUE(desk.Done()) << desk.Pending();
    }
    // Reads a column from row `from` to row `to`, both included: Column(2, 1, 5) gives five codes.
    std::vector<std::string> Column(int c, int from, int to) {
        std::vector<std::string> v;
        for (int r = from; r <= to; ++r)
            v.push_back(w().geDx.TextMatrix(r, c));
        return v;
    }
};

TEST_F(DiagnosisLookUpTest, IcdSearchWritesTheChosenCodeIntoTheCurrentRow) {
    struct Case {
        const char* name;
        int row;          // current row when the button is pressed
        const char* pick; // "" closes the search without a choice
        int written;      // row that gets the code, -1: none
        int rowAfter;
    };
    // The cursor stays on the row that got the code: a second pick goes there again, never into row 5.
    const Case cases[] = {
        {"a chosen code goes into the current row", 2, "K80.2", 2, 2},
        {"below row 5 the cursor stays on the row", 8, "K80.2", 8, 8},
        {"no choice changes nothing", 2, "", -1, 2},
        {"with the title row current the code goes into row 1", 0, "K80.2", 1, 1},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        EmptyGrid();
        w().geDx.TextMatrix(3, 1, "KEPT");
        // The current row is set after EmptyGrid, which puts the cursor on row 1. The case with
        // row 0 must not write over the titles, so its code is expected in row 1.
        w().geDx.Row(k.row);
        PickInIcdSearch(k.pick);
        Press(w().cmdICDSearch);
        EXPECT_TRUE(desk.Done()) << desk.Pending();
        // Looks at the title row and rows 1 to 9, so a code written to a second row is caught as
        // well. When `written` is -1 no row matches, and every code cell must be empty.
        for (int r = 0; r <= 9; ++r) {
            const bool here = r == k.written;
            EXPECT_EQ(w().geDx.TextMatrix(r, 2), here ? "K80.2" : (r == 0 ? "ICD-10 Code " : "")) << r;
            if (here) {
                EXPECT_EQ(w().geDx.TextMatrix(r, 1), "CALCULUS OF GALLBLADDER WITHOUT CHOLECYSTITIS");
            }
        }
        // Row 3 is not the target in any case, so its text must be the same after the pick.
        EXPECT_EQ(w().geDx.TextMatrix(3, 1), "KEPT");
        EXPECT_EQ(w().geDx.Row(), k.rowAfter);
    }
}

TEST_F(DiagnosisLookUpTest, IcdSearchKeepsAWrittenDiagnosisAndNeverWritesAnEmptyOne) {
    // A code whose description is null. Choosing it must write the code without wiping the
    // diagnosis already in column 1.
    Seed("INSERT INTO tbIcdDiagMain (Code, Description) VALUES ('U07.1', NULL)");
    struct Case {
        const char* name;
        const char* written; // column 1 of row 2 before the pick
        const char* pick;
        const char* after; // column 1 of row 2 after it
    };
    const Case cases[] = {
        {"a written diagnosis stays", "GALLSTONES, SYMPTOMATIC", "K80.2", "GALLSTONES, SYMPTOMATIC"},
        {"an empty one takes the description", "", "K80.2", "CALCULUS OF GALLBLADDER WITHOUT CHOLECYSTITIS"},
        {"a code without description leaves the diagnosis as written", "COVID-19, CONFIRMED", "U07.1",
         "COVID-19, CONFIRMED"},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        EmptyGrid();
        w().geDx.TextMatrix(2, 1, k.written);
        w().geDx.Row(2);
        PickInIcdSearch(k.pick);
        Press(w().cmdICDSearch);
        EXPECT_TRUE(desk.Done()) << desk.Pending();
        // The code is written in all three cases. The clerk's text protects column 1 alone.
        EXPECT_EQ(w().geDx.TextMatrix(2, 2), k.pick);
        EXPECT_EQ(w().geDx.TextMatrix(2, 1), k.after);
        EXPECT_EQ(w().geDx.Row(), 2);
    }
    // Two picks in a row: each goes into the row the clerk is on.
    EmptyGrid();
    w().geDx.Row(1);
    PickInIcdSearch("K80.2");
    Press(w().cmdICDSearch);
    // The search leaves the cursor on the row it wrote, so the clerk has to move on before the
    // second pick. Without this line "K35.8" would replace "K80.2" in row 1.
    w().geDx.Row(2);
    PickInIcdSearch("K35.8");
    Press(w().cmdICDSearch);
    EXPECT_TRUE(desk.Done()) << desk.Pending();
    EXPECT_EQ(Column(2, 1, 5), (std::vector<std::string>{"K80.2", "K35.8", "", "", ""}));
}

TEST_F(DiagnosisLookUpTest, IcdDescriptionIsTheDatabasesWithoutTheBlanksAroundTheCode) {
    testsupport::ProcSpy spy("Medic_GetICDDescription");
    EXPECT_EQ(w().GetICDDescription("  K80.2 "), "CALCULUS OF GALLBLADDER WITHOUT CHOLECYSTITIS");
    ASSERT_EQ(spy.calls.size(), 1u);
    // The procedure receives the code already trimmed: "  K80.2 " is sent as "K80.2".
    EXPECT_EQ(spy.calls[0][0].Text(), "K80.2");
    EXPECT_EQ(w().GetICDDescription("Z99.99"), ""); // no row
    EXPECT_EQ(w().GetICDDescription("O'NEIL"), ""); // quoted as a value, never as statement text
    Seed("INSERT INTO tbIcdDiagMain (Code, Description) VALUES ('U07.1', NULL)");
    EXPECT_EQ(w().GetICDDescription("U07.1"), ""); // a null description
}

TEST_F(DiagnosisLookUpTest, MedicalRecordsFillAnEmptyGridWithCodesAndSplitText) {
    // Three codes against two written diagnoses shows that the columns are filled independently:
    // row 3 gets the code I10 and no text.
    RecordDiagnoses({"K35.8", "D64.9", "I10"}, "ACUTE APPENDICITIS; ANEMIA");
    EmptyGrid();
    MedicalRecordsDiagnosis();
    EXPECT_EQ(Column(2, 1, 5), (std::vector<std::string>{"K35.8", "D64.9", "I10", "", ""}));
    EXPECT_EQ(Column(1, 1, 3), (std::vector<std::string>{"ACUTE APPENDICITIS", "ANEMIA", ""}));
}

// The claim's saved diagnoses are replaced by the written one of medical records only when the clerk says
// so; the viewer shows the text before the question comes.
TEST_F(DiagnosisLookUpTest, MedicalRecordsAskBeforeReplacingTheGridsDiagnoses) {
    RecordDiagnoses({}, "ACUTE APPENDICITIS; ANEMIA");
    const std::string question =
        "The diagnosis grid already holds final diagnoses. Replace them with the final "
        "diagnosis written by medical records?";
    for (int answer : {ui::vbNo, ui::vbYes}) {
        SCOPED_TRACE(answer == ui::vbYes ? "Yes" : "No");
        EmptyGrid();
        // A grid of five diagnosis rows shows, for both answers, that filling in the text does not
        // change the row count when the pieces fit.
        w().geDx.Rows(6);
        w().geDx.TextMatrix(1, 1, "CHOLECYSTITIS");
        w().geDx.TextMatrix(1, 2, "K81.0");
        w().geDx.Row(1);
        desk.OnModal<lookup::frmDiagnosis>("frmDiagnosis", [](lookup::frmDiagnosis& f) {
            EXPECT_EQ(f.txtDiagnosis.Text(), "ACUTE APPENDICITIS; ANEMIA");
            f.cdmClose.UserClick();
        });
        // Both answers go through the same steps. The question must carry this exact text and
        // title, and it comes after the viewer has been closed.
        desk.ExpectMsgBox(question, answer, "Medical Records Diagnosis");
        Press(w().cmdMedDiag);
        EXPECT_TRUE(desk.Done()) << desk.Pending();
        if (answer == ui::vbNo) {
            EXPECT_EQ(Column(1, 1, 2), (std::vector<std::string>{"CHOLECYSTITIS", ""}));
            EXPECT_EQ(w().geDx.Row(), 1);
        } else {
            EXPECT_EQ(Column(1, 1, 2), (std::vector<std::string>{"ACUTE APPENDICITIS", "ANEMIA"}));
        }
        EXPECT_EQ(w().geDx.TextMatrix(1, 2), "K81.0") << "the grid's code stays";
        EXPECT_EQ(w().geDx.Rows(), 6);
    }
    // Empty rows take the text without a question.
    EmptyGrid();
    // The text splits into two pieces for rows 1 and 2, which are both empty, so nothing would be
    // overwritten and no question is due. The diagnosis in row 3 lies below the pieces and stays.
    w().geDx.TextMatrix(3, 1, "CHOLECYSTITIS");
    MedicalRecordsDiagnosis();
    EXPECT_EQ(Column(1, 1, 3), (std::vector<std::string>{"ACUTE APPENDICITIS", "ANEMIA", "CHOLECYSTITIS"}));
}

TEST_F(DiagnosisLookUpTest, MedicalRecordsKeepTheCodesOfAGridThatHasOne) {
    RecordDiagnoses({"K35.8", "D64.9"}, "ACUTE APPENDICITIS; ANEMIA");
    EmptyGrid();
    // One code in any row keeps all the recorded codes out, even though rows 1 to 28 have none.
    // The written text is still split into column 1, as that column is empty.
    w().geDx.TextMatrix(29, 2, "J18.9"); // a code in the last row is a code too
    MedicalRecordsDiagnosis();
    EXPECT_EQ(Column(2, 1, 5), (std::vector<std::string>{"", "", "", "", ""}));
    EXPECT_EQ(Column(1, 1, 2), (std::vector<std::string>{"ACUTE APPENDICITIS", "ANEMIA"}));
}

TEST_F(DiagnosisLookUpTest, MedicalRecordsFillByHospital) {
    struct Case {
        const char* client;
        std::vector<std::string> texts; // column 1, rows 1 to 3
        std::vector<std::string> codes; // column 2, rows 1 to 3
    };
    // One set of records is read in three ways. In the second case the text has two pieces, so it
    // replaces two codes and I10 stays in row 3. In the third the codes in parentheses remain part
    // of the text and the recorded ones fill column 2.
    const Case cases[] = {
        // Codes only: the written diagnosis stays out of the grid.
        {"KUV", {"", "", ""}, {"K35.8", "D64.9", "I10"}},
        // The written diagnosis carries its codes in parentheses: they replace the recorded ones row
        // for row.
        {"PWB", {"PNEUMONIA", "ANEMIA ", ""}, {"J18.9", "D64.9", "I10"}},
        {"DEMO", {"PNEUMONIA (J18.9)", "ANEMIA (D64.9)", ""}, {"K35.8", "D64.9", "I10"}},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.client);
        app::Shared().ClientName = k.client;
        // Repeated for every hospital so that each starts from the same codes and text, with just
        // the client name differing.
        RecordDiagnoses({"K35.8", "D64.9", "I10"}, "PNEUMONIA (J18.9); ANEMIA (D64.9)");
        EmptyGrid();
        MedicalRecordsDiagnosis();
        EXPECT_EQ(Column(1, 1, 3), k.texts);
        EXPECT_EQ(Column(2, 1, 3), k.codes);
    }
}

TEST_F(DiagnosisLookUpTest, MedicalRecordsWithNullsOrNothingRecorded) {
    struct Case {
        const char* name;
        const char* seed;
        std::vector<std::string> codes; // column 2, rows 1 to 3
    };
    // The record with a null code still takes its place: row 1 stays empty and D64.9 lands in row
    // 2 instead of moving up. The case that deletes the history record comes last, because the
    // UPDATE of the first case needs that record.
    const Case cases[] = {
        {"a coded row without code or text, a null final diagnosis",
         "INSERT INTO tbPatientDiagnosis (IDNum, DiagOrder, ICDCode, Diagnosis) VALUES "
         "('24000098', 1, NULL, NULL), ('24000098', 2, 'D64.9', NULL);"
         "UPDATE tbPatientHistory SET AdmDiagnosis = NULL, FinalDiagnosis = NULL WHERE IDNum = '24000098'",
         {"", "D64.9", ""}},
        {"nothing recorded at all", "DELETE FROM tbPatientHistory WHERE IDNum = '24000098'", {"", "", ""}},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        Seed("DELETE FROM tbPatientDiagnosis WHERE IDNum = '24000098'");
        Seed(k.seed);
        EmptyGrid();
        // Row 4 holds a text from the start. It must still be there after the button, and no
        // question is expected, since there is no written diagnosis to put into the grid.
        w().geDx.TextMatrix(4, 1, "TYPED BY THE CLERK");
        MedicalRecordsDiagnosis();
        EXPECT_EQ(Column(2, 1, 3), k.codes);
        // An empty written diagnosis splits into nothing: the clerk's text stays.
        EXPECT_EQ(Column(1, 1, 4), (std::vector<std::string>{"", "", "", "TYPED BY THE CLERK"}));
    }
}

TEST_F(DiagnosisLookUpTest, OneHospitalReadsThePatientsHistoryOnceMore) {
    // Seven recorded codes: the button hands over five, the history reading every one.
    RecordDiagnoses({"K35.8", "D64.9", "I10", "E11.9", "J18.9", "A09", "N18.5"}, "ACUTE APPENDICITIS");
    for (const char* client : {"DEMO", "FENRAX"}) {
        SCOPED_TRACE(client);
        app::Shared().ClientName = client;
        EmptyGrid();
        MedicalRecordsDiagnosis();
        EXPECT_EQ(Column(2, 1, 5), (std::vector<std::string>{"K35.8", "D64.9", "I10", "E11.9", "J18.9"}));
        // Row 7 shows the difference. The button alone fills rows 1 to 5, so for the first client
        // the row stays empty, while the second reading of the history brings the seventh code
        // N18.5.
        EXPECT_EQ(w().geDx.TextMatrix(7, 2), std::string(client) == "FENRAX" ? "N18.5" : "");
        EXPECT_EQ(w().geDx.TextMatrix(1, 1), "ACUTE APPENDICITIS");
    }
}

TEST_F(DiagnosisLookUpTest, MedicalRecordsButtonFollowsWhatRecordsHold) {
    struct Case {
        const char* idNum;
        bool has;
    };
    // Coded diagnoses, a written final diagnosis only, nothing at all.
    for (const Case& k : std::vector<Case>{{"24000161", true}, {"24000098", true}, {"24999999", false}})
        EXPECT_EQ(w().GetDiagnosis(k.idNum), k.has) << k.idNum;
    // The last look-up answered false for another admission, yet the button stays enabled: asking
    // about a number does not by itself switch it off.
    EXPECT_TRUE(w().cmdMedDiag.Enabled());
}

TEST_F(DiagnosisLookUpTest, MedicalRecordsProceduresAreShownForTheClaimsAdmission) {
    // The window must open for the admission of the current claim and show both sources, the
    // written procedure and the coded one. The coded list ends its entry with a line break, so the
    // expected text has "\r\n" even for a single procedure.
    desk.OnModal<lookup::frmProcedures>("frmProcedures", [](lookup::frmProcedures& f) {
        EXPECT_EQ(f.IdNum(), "24000098");
        EXPECT_EQ(f.txtWrittenProc.Text(), "APPENDECTOMY UNDER SPINAL ANESTHESIA, 02/11/2024");
        EXPECT_EQ(f.txtICDProc.Text(), "APPENDECTOMY\r\n");
        f.cdmClose.UserClick();
    });
    // Command1 lies on another page than the other look-up buttons, which is why Press has a case
    // of its own for it.
    Press(w().Command1);
    EXPECT_TRUE(desk.Done()) << desk.Pending();
}

} // namespace
