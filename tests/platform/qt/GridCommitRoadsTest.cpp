// One commit road for every grid edit on the Qt desktop: however the clerk opens a cell's edit (typing over
// it, a double click, F2) and ends it (Enter, Tab, a click on another cell or on a button), the rules a
// window keeps in its Enter key handler run, and the grid holds what the scripted desktop's Enter leaves.
#include <QPushButton>
#include <QTableWidget>

#include "QtFixture.h"
#include "platform/runtime/Convert.h"
#include "platform/runtime/Format.h"
#include "platform/runtime/Text.h"
#include "support/QtGridGestures.h"

using namespace qttest;
namespace qtgrid = testsupport::qtgrid;

namespace {

// A doctors' grid whose rules live only in its Enter handler, as the entry windows keep them: a code is
// upper-cased and named, the insurer's share of an actual fee is worked out (at most 1,000.00), the
// patient's share follows the insurer's.
class frmEnterRules : public ui::Form {
public:
    frmEnterRules() : ui::Form("frmEnterRules") {
        Caption("Enter rules");
        Width(9000);
        Height(4800);
        geDoctors.Move(120, 120, 8600, 3000);
        geDoctors.FormatString("<Category |<Code |<Doctor's Name |>Actual |>Medicare |>Patient");
        geDoctors.Rows(4);
        geDoctors.FixedCols(1);
        geDoctors.ColLocked(2, true);
        for (int c = 3; c <= 5; ++c)
            geDoctors.ColType(c, 2);
        geDoctors.TextMatrix(1, 0, "Physician 1");
        geDoctors.TextMatrix(2, 0, "Surgeon 1 ");
        geDoctors.TextMatrix(3, 0, "Anesthesiologist 1");
        geDoctors.KeyPress = [this](int& KeyAscii) {
            if (KeyAscii != ui::vbKeyReturn || geDoctors.Row() < 1) return;
            const int r = geDoctors.Row();
            auto amount = [&](int c) { return rt::AmountOrZero(geDoctors.TextMatrix(r, c)); };
            switch (geDoctors.Col()) {
            case 1: {
                const std::string code = rt::UCase(rt::Trim(geDoctors.Text()));
                geDoctors.Text(code);
                geDoctors.TextMatrix(r, 2, code.empty() ? "" : "DR. " + code);
                break;
            }
            case 3:
                geDoctors.TextMatrix(r, 4, rt::Format(std::min(amount(3), 1000.0), "0.00"));
                break;
            case 4:
                geDoctors.TextMatrix(r, 5, rt::Format(amount(3) - amount(4), "0.00"));
                break;
            }
        };
        cmdOther.Move(120, 3300, 1500, 400);
        cmdOther.Caption("Other");
    }
    ui::EditGrid geDoctors{*this, "geDoctors"};
    ui::CommandButton cmdOther{*this, "cmdOther"};
};

class GridCommitRoads : public QtFixture {
protected:
    frmEnterRules& ShowRules() {
        auto& f = ui::Forms::Get<frmEnterRules>();
        f.Show();
        Window(f).activateWindow();
        QApplication::setActiveWindow(&Window(f));
        QCoreApplication::processEvents();
        return f;
    }
    void Fresh(frmEnterRules& f) {
        ui::EditGrid& g = f.geDoctors;
        g.Row(1);
        g.Col(1);
        for (int r = 1; r < g.Rows(); ++r)
            for (int c = 1; c < g.Cols(); ++c)
                g.TextMatrix(r, c, r == 1 && c == 3 ? "5000.00" : "");
    }
};

TEST_F(GridCommitRoads, EveryGestureStoresWhatEnterStores) {
    struct Case {
        int row, col;
        const char* typed;
    };
    const Case cases[] = {{2, 1, " d003"}, {1, 3, "800"}, {1, 4, "650.50"}, {2, 3, "2500"}};
    frmEnterRules& f = ShowRules();
    ui::EditGrid& g = f.geDoctors;
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.row) + "," + std::to_string(c.col) + " " + c.typed);
        // The scripted desktop's road: a click on the cell, the text typed, Enter.
        Fresh(f);
        ASSERT_TRUE(g.UserClickCell(c.row, c.col));
        f.Type(c.typed);
        f.PressKey(ui::vbKeyReturn);
        const auto byEnter = qtgrid::Cells(g);
        ASSERT_NE(byEnter[c.row][c.col], "") << "the scripted Enter stored the cell";
        for (const qtgrid::Road& road : qtgrid::AllRoads()) {
            SCOPED_TRACE(road.Name());
            Fresh(f);
            QCoreApplication::processEvents();
            qtgrid::EditCell(Window(f), g, c.row, c.col, c.typed, road, {3, 3});
            EXPECT_FALSE(g.Editing());
            EXPECT_EQ(qtgrid::Cells(g), byEnter);
        }
        // A click on a button of the window ends the edit as well.
        Fresh(f);
        QCoreApplication::processEvents();
        auto* t = qtgrid::TableOf(Window(f), g);
        qtgrid::ClickCell(t, g, c.row, c.col);
        QTest::keyClicks(t, c.typed);
        QTest::mouseClick(Widget<QPushButton>(f.cmdOther), Qt::LeftButton);
        QCoreApplication::processEvents();
        EXPECT_EQ(qtgrid::Cells(g), byEnter) << "a click on a button";
    }
}

// The table shows what the grid holds while its edit is open and after: the text being typed in the cell,
// then the cell's stored text in the amounts' form.
TEST_F(GridCommitRoads, TheTableShowsTheEditThenTheStoredText) {
    frmEnterRules& f = ShowRules();
    ui::EditGrid& g = f.geDoctors;
    Fresh(f);
    QCoreApplication::processEvents();
    auto* t = qtgrid::TableOf(Window(f), g);
    qtgrid::ClickCell(t, g, 1, 3);
    QTest::mouseDClick(t->viewport(), Qt::LeftButton, {}, qtgrid::CellCenter(t, g, 1, 3));
    QCoreApplication::processEvents();
    ASSERT_TRUE(g.Editing());
    EXPECT_EQ(t->item(0, 3)->text(), QString("5000.00"));
    for (int i = 0; i < 3; ++i)
        QTest::keyClick(t, Qt::Key_Backspace);
    QTest::keyClicks(t, "1");
    EXPECT_EQ(t->item(0, 3)->text(), QString("50001"));
    QTest::keyClick(t, Qt::Key_Tab);
    QCoreApplication::processEvents();
    EXPECT_FALSE(g.Editing());
    EXPECT_EQ(g.TextMatrix(1, 4), "1000.00");
    EXPECT_EQ(t->item(0, 3)->text(), QString("50,001.00"));
    EXPECT_EQ(t->item(0, 4)->text(), QString("1,000.00"));
}

// A double click shows the cell's text taken whole: what the clerk then types replaces it, whichever gesture
// ends the edit, as in any table (typing "800" over "5,000.00" never gives 5000.00800).
TEST_F(GridCommitRoads, ADoubleClickedCellTakesTheTypedTextInPlaceOfItsOwn) {
    struct Case {
        int row, col;
        const char* held;
        const char* typed;
        qtgrid::End end;
        const char* shown;   // the cell as the table shows it after the edit
        int ruleCol;         // the cell the window's Enter rule writes
        const char* ruled;   // what it writes there
    };
    const Case cases[] = {
        {1, 3, "5000.00", "800", qtgrid::End::Enter, "800.00", 4, "800.00"},
        {1, 3, "5000.00", "2500", qtgrid::End::Tab, "2,500.00", 4, "1000.00"},
        {1, 3, "0.00", "12.5", qtgrid::End::ClickElsewhere, "12.50", 4, "12.50"},
        {2, 1, "D001", "d003", qtgrid::End::Enter, "D003", 2, "DR. D003"},
    };
    frmEnterRules& f = ShowRules();
    ui::EditGrid& g = f.geDoctors;
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.held) + " then " + c.typed);
        Fresh(f);
        g.TextMatrix(c.row, c.col, c.held);
        QCoreApplication::processEvents();
        auto* t = qtgrid::TableOf(Window(f), g);
        ASSERT_NE(t, nullptr);
        t->setFocus();
        qtgrid::ClickCell(t, g, c.row, c.col);
        const QPoint at = qtgrid::CellCenter(t, g, c.row, c.col);
        QTest::mousePress(t->viewport(), Qt::LeftButton, {}, at);
        QTest::mouseDClick(t->viewport(), Qt::LeftButton, {}, at);
        QTest::mouseRelease(t->viewport(), Qt::LeftButton, {}, at);
        QCoreApplication::processEvents();
        ASSERT_TRUE(g.Editing());
        QTest::keyClicks(t, c.typed);
        EXPECT_EQ(t->item(c.row - 1, c.col)->text().toUpper(), QString(c.typed).toUpper()) << "the typed text alone";
        switch (c.end) {
        case qtgrid::End::Enter:
            QTest::keyClick(t, Qt::Key_Return);
            break;
        case qtgrid::End::Tab:
            QTest::keyClick(t, Qt::Key_Tab);
            break;
        case qtgrid::End::ClickElsewhere:
            qtgrid::ClickCell(t, g, 3, 3);
            break;
        }
        QCoreApplication::processEvents();
        EXPECT_FALSE(g.Editing());
        EXPECT_EQ(t->item(c.row - 1, c.col)->text(), QString(c.shown));
        EXPECT_EQ(g.TextMatrix(c.row, c.ruleCol), c.ruled);
    }
}

// After a double click, an arrow or Backspace keeps the shown text to be corrected, and F2 goes on at its end.
TEST_F(GridCommitRoads, ADoubleClickedCellIsCorrectedAfterAnArrowOrBackspace) {
    struct Case {
        const char* name;
        std::vector<Qt::Key> keys; // after the double click, before "5" is typed
        const char* editing;       // the cell's text being typed
    };
    const Case cases[] = {
        {"Backspace", {Qt::Key_Backspace}, "5000.05"},
        {"Right", {Qt::Key_Right}, "5000.005"},
        {"F2", {Qt::Key_F2}, "5000.005"},
    };
    frmEnterRules& f = ShowRules();
    ui::EditGrid& g = f.geDoctors;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Fresh(f);
        QCoreApplication::processEvents();
        auto* t = qtgrid::TableOf(Window(f), g);
        ASSERT_NE(t, nullptr);
        t->setFocus();
        qtgrid::ClickCell(t, g, 1, 3);
        QTest::mouseDClick(t->viewport(), Qt::LeftButton, {}, qtgrid::CellCenter(t, g, 1, 3));
        QCoreApplication::processEvents();
        ASSERT_TRUE(g.Editing());
        for (Qt::Key k : c.keys)
            QTest::keyClick(t, k);
        QTest::keyClicks(t, "5");
        EXPECT_EQ(t->item(0, 3)->text(), QString(c.editing));
        QTest::keyClick(t, Qt::Key_Escape);
        QCoreApplication::processEvents();
    }
}

// ---- A click on another control while the focused box refuses to be left (its Validate cancels, telling
// the clerk why): the clerk is told once, the focus stays in the box, and the clicked control does nothing:
// a button is not clicked, a grid's current cell does not move.

class frmRefusing : public ui::Form {
public:
    frmRefusing() : ui::Form("frmRefusing") {
        Caption("Refusing");
        Width(9000);
        Height(5200);
        txtAmount.Move(120, 120, 2000, 315);
        txtAmount.Validate = [this](bool& Cancel) {
            if (rt::Trim(txtAmount.Text()) == "abc") {
                ui::MsgBox("Please enter numbers only.", ui::vbInformation);
                Cancel = true;
            }
        };
        cmdSave.Move(2400, 120, 1500, 400);
        cmdSave.Caption("Save");
        cmdSave.Click = [this] { ++saves; };
        geList.Move(120, 720, 8600, 3000);
        geList.FormatString("<Item |<Text ");
        geList.Rows(4);
        geList.FixedCols(1);
    }
    ui::TextBox txtAmount{*this, "txtAmount"};
    ui::CommandButton cmdSave{*this, "cmdSave"};
    ui::EditGrid geList{*this, "geList"};
    int saves = 0;
};

class RefusedFocus : public QtFixture {
protected:
    // The window with "abc" typed into the box that refuses it.
    frmRefusing& ShowWithRefusedText() {
        auto& f = ui::Forms::Get<frmRefusing>();
        f.Show();
        Window(f).activateWindow();
        QApplication::setActiveWindow(&Window(f));
        QCoreApplication::processEvents();
        auto* box = Widget<QLineEdit>(f.txtAmount);
        box->setFocus(Qt::MouseFocusReason);
        QCoreApplication::processEvents();
        EXPECT_TRUE(f.txtAmount.SetFocus());
        QTest::keyClicks(box, "abc");
        QCoreApplication::processEvents();
        return f;
    }
};

TEST_F(RefusedFocus, AButtonClickedIsNotClickedAndTheClerkIsToldOnce) {
    frmRefusing& f = ShowWithRefusedText();
    answers = {QMessageBox::Ok};
    QTest::mouseClick(Widget<QPushButton>(f.cmdSave), Qt::LeftButton);
    QCoreApplication::processEvents();
    ASSERT_EQ(shown.size(), 1u) << "told once";
    EXPECT_EQ(shown[0].text, "Please enter numbers only.");
    EXPECT_EQ(f.saves, 0) << "the button is not clicked";
    EXPECT_EQ(f.ActiveControl(), &f.txtAmount);

    // Once the box holds what it takes, the same click saves.
    f.txtAmount.Text("12");
    QTest::mouseClick(Widget<QPushButton>(f.cmdSave), Qt::LeftButton);
    QCoreApplication::processEvents();
    EXPECT_EQ(f.saves, 1);
    EXPECT_EQ(shown.size(), 1u);
}

TEST_F(RefusedFocus, AGridCellClickedIsNotMadeCurrent) {
    frmRefusing& f = ShowWithRefusedText();
    f.geList.Row(1);
    f.geList.Col(1);
    answers = {QMessageBox::Ok};
    qtgrid::ClickCell(qtgrid::TableOf(Window(f), f.geList), f.geList, 3, 1);
    QCoreApplication::processEvents();
    EXPECT_EQ(shown.size(), 1u) << "told once";
    EXPECT_EQ(f.geList.Row(), 1) << "the current cell stays";
    EXPECT_EQ(f.ActiveControl(), &f.txtAmount);
}

} // namespace
