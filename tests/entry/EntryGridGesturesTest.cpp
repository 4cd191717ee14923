// The diagnosis and doctors grids as the clerk uses them, with real gestures on the shown window: arrow
// keys, clicks, the space bar, the look-up key and typing.
#include <string>
#include <vector>

#include "app/Components.h"
#include "entry/EntryFixture.h"
#include "lookup/frmDoctorType.h"
#include "suite/Pickers.h"

namespace entrytest {
namespace {

class GridGestures : public EntryShown {
protected:
    std::vector<std::string> Marks(int row) {
        std::vector<std::string> v;
        for (int c = 6; c <= 9; ++c)
            v.push_back(w().geDx.TextMatrix(row, c));
        return v;
    }
    // The diagnosis grid emptied, then row 1 with a complete procedure marked Right.
    void ProcedureRow() {
        auto& g = w().geDx;
        w().stMed.Tab(1);
        for (int r = 1; r < g.Rows(); ++r)
            for (int c = 1; c <= 9; ++c)
                g.TextMatrix(r, c, "");
        const char* cells[] = {"", "APPENDICITIS", "K35.8", "47.09", "APPENDECTOMY", "02/11/2024", "", "X"};
        for (int c = 1; c <= 7; ++c)
            g.TextMatrix(1, c, cells[c]);
        g.SetFocus();
        g.Row(1);
        g.Col(5);
    }
    void Key(int keyCode, int times = 1) {
        for (int i = 0; i < times; ++i)
            w().PressKey(keyCode);
    }
};

TEST_F(GridGestures, LateralityChangesOnlyByAClickOrTheSpaceBar) {
    ProcedureRow();
    auto& g = w().geDx;
    using Marked = std::vector<std::string>;
    // Moving through the four columns and back with the arrow keys reads them, nothing more.
    Key(ui::vbKeyRight, 4);
    EXPECT_EQ(g.Col(), 9);
    Key(ui::vbKeyLeft, 3);
    EXPECT_EQ(Marks(1), (Marked{"", "X", "", ""})) << "the saved laterality stays";
    // A click marks its column and clears the others; a second click on it takes the mark away.
    ASSERT_TRUE(g.UserClickCell(1, 6));
    EXPECT_EQ(Marks(1), (Marked{"X", "", "", ""}));
    EXPECT_EQ(g.Col(), 9);
    ASSERT_TRUE(g.UserClickCell(1, 6));
    EXPECT_EQ(Marks(1), (Marked{"", "", "", ""}));
    // The space bar is the keyboard's click; other keys change nothing.
    Key(ui::vbKeyLeft);
    EXPECT_EQ(g.Col(), 8);
    w().Type(" ");
    EXPECT_EQ(Marks(1), (Marked{"", "", "X", ""}));
    Key(ui::vbKeyLeft);
    w().Type("x");
    EXPECT_EQ(Marks(1), (Marked{"", "", "X", ""}));
    EXPECT_TRUE(desk.Done()) << desk.Pending();
}

TEST_F(GridGestures, AClickOnAnIncompleteProcedureWarnsOnce) {
    ProcedureRow();
    auto& g = w().geDx;
    g.TextMatrix(2, 3, "44950"); // an RVS code without procedure and date
    desk.ExpectMsgBox(
        "You can't proceed if one of the following are blank: RVS/Procedure/Date of Procedure.");
    ASSERT_TRUE(g.UserClickCell(2, 7));
    EXPECT_TRUE(desk.Done()) << desk.Pending();
    EXPECT_EQ(Marks(2), (std::vector<std::string>{"", "", "", ""}));
}

class DoctorGestures : public EntryShown {
protected:
    ui::EditGrid& g() { return w().geDoctors; }
    void SetUp() override {
        EntryShown::SetUp();
        ASSERT_TRUE(app::DoctorObject().LoadDoctor("D003"));
        name = app::DoctorObject().DoctorName;
        kFilled = {"D003", name, "8000.00", "6400.00", "1600.00", ""};
        kQuestion = "Clear the row of Surgeon 1 (" + name + ")?";
    }
    // Surgeon 1 (row 2) with a doctor, fees and services.
    void SurgeonRow() {
        w().stMed.Tab(3);
        for (int r = 1; r < g().Rows(); ++r)
            for (int c = 1; c < g().Cols(); ++c)
                g().TextMatrix(r, c, "");
        for (int c = 1; c <= 6; ++c)
            g().TextMatrix(2, c, kFilled[c - 1]);
        g().SetFocus();
        g().Row(2);
    }
    std::vector<std::string> Row2() {
        std::vector<std::string> v;
        for (int c = 1; c <= 6; ++c)
            v.push_back(g().TextMatrix(2, c));
        return v;
    }
    // The doctor picker closes without a choice.
    void PickerClosed() {
        desk.OnModal<suite::frmDoctorList>("frmDoctorList",
                                           [](suite::frmDoctorList& f) { f.cmdCancel.Click(); });
    }
    // Erases the code being edited, as the clerk does with F2 and Backspace.
    void EraseCode() {
        g().Col(1);
        w().PressKey(ui::vbKeyF2);
        w().Type("\b\b\b\b");
        ASSERT_TRUE(g().Editing());
        ASSERT_EQ(g().Text(), "");
    }
    std::string name, kQuestion;
    std::vector<std::string> kFilled;
};

TEST_F(DoctorGestures, ALookUpFromAnEmptyCellOutsideTheCodeOpensThePickerAndKeepsTheRow) {
    SurgeonRow();
    g().Col(6); // the empty Services cell
    PickerClosed();
    ASSERT_TRUE(g().UserLookUp());
    EXPECT_EQ(Row2(), kFilled);
    EXPECT_TRUE(desk.Done()) << desk.Pending();
}

TEST_F(DoctorGestures, ARowIsClearedFromItsCodeOnlyWhenTheClerkConfirms) {
    struct Case {
        const char* name;
        bool byEnter; // else the look-up key
        int answer;
    } cases[] = {{"LookUpKept", false, ui::vbNo},
                 {"EnterKept", true, ui::vbNo},
                 {"LookUpCleared", false, ui::vbYes},
                 {"EnterCleared", true, ui::vbYes}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SurgeonRow();
        EraseCode();
        desk.ExpectMsgBox(kQuestion, c.answer);
        if (c.byEnter)
            w().PressKey(ui::vbKeyReturn);
        else
            ASSERT_TRUE(g().UserLookUp());
        EXPECT_TRUE(desk.Done()) << desk.Pending();
        g().EndEdit();
        EXPECT_EQ(Row2(), c.answer == ui::vbYes ? std::vector<std::string>(6) : kFilled);
        EXPECT_EQ(g().TextMatrix(2, 0), "Surgeon 1 ");
    }
}

// The typed row is what the order window lists and what stays on the grid: nothing recorded elsewhere for
// the admission comes over it. As the computation lists another doctor, the order is not stored until the
// claim is saved.
TEST_F(DoctorGestures, UpdateOrderKeepsWhatTheClerkTyped) {
    Seed("DELETE FROM tbMedDoctors WHERE IDNum = '24000098'");
    Seed("DELETE FROM tbMedActualDoctor WHERE IDNum = '24000098'");
    Seed("INSERT INTO tbMedActualDoctor (IDNum, DoctorID, DocType) VALUES ('24000098', 'D002', 'A')");
    SurgeonRow();
    desk.OnModal<lookup::frmDoctorType>("frmDoctorType", [this](lookup::frmDoctorType& f) {
        ASSERT_EQ(f.grdOrder.Rows(), 2);
        EXPECT_EQ(f.grdOrder.TextMatrix(1, 1), "D003");
        EXPECT_EQ(f.grdOrder.TextMatrix(1, 7), "Surgeon 1");
        desk.ExpectMsgBox("Save the claim first, then update the order.", ui::vbOK, "MESSAGE");
        f.cmdUpdate.Click();
        f.cmdCancel.Click();
    });
    ASSERT_TRUE(w().cmdOrder.UserClick());
    EXPECT_TRUE(desk.Done()) << desk.Pending();
    EXPECT_EQ(Row2(), kFilled) << "the typed row stays";
    EXPECT_EQ(g().TextMatrix(4, 1), "");
    EXPECT_EQ(Scalar("select DocType from Medicare..tbMedActualDoctor where IDNum = '24000098'"), "A");
}

} // namespace
} // namespace entrytest
