// Keys on the drawn widgets as a clerk presses them: the editable grid behaves like a spreadsheet (typing
// on the current cell edits it, Esc drops the edit before the window sees the key, Enter commits and the
// columns that follow from the cell change at once), and text boxes select with the keyboard.
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QHeaderView>
#include <QScrollBar>
#include <QTableWidget>

#include "QtFixture.h"
#include "platform/runtime/Convert.h"
#include "platform/runtime/Format.h"

using namespace qttest;

namespace {

// A small claim window: a charges grid whose patient column follows from the other two on every edit,
// a remarks box that selects its whole text when it gets the focus, and Esc that asks before closing,
// as the entry and computation windows do.
class frmKeys : public ui::Form {
public:
    frmKeys() : ui::Form("frmKeys") {
        Caption("Keys");
        KeyPreview(true);
        geCharges.FormatString("<Category|>Actual|>PhilHealth|>Patient");
        geCharges.Rows(4);
        geCharges.ColWidth(0, 2400);
        for (int c = 1; c <= 3; ++c) {
            geCharges.ColWidth(c, 1500);
            geCharges.ColType(c, 2);
        }
        geCharges.ColLocked(3, true);
        geCharges.TextMatrix(1, 0, "Room and board");
        geCharges.TextMatrix(2, 0, "Drugs and medicines");
        geCharges.TextMatrix(3, 0, "Laboratory");
        geCharges.AfterEdit = [this] {
            ++afterEdits;
            for (int r = 1; r <= 3; ++r) {
                double patient = rt::Val(geCharges.TextMatrix(r, 1)) - rt::Val(geCharges.TextMatrix(r, 2));
                geCharges.TextMatrix(r, 3, rt::Format(patient, "######0.00"));
            }
        };
        txtFooter.MultiLine(true);
        txtRemarks.GotFocus = [this] {
            txtRemarks.SelStart(0);
            txtRemarks.SelLength(static_cast<int>(txtRemarks.Text().size()));
        };
    }
    ui::TextBox txtName{*this, "txtName"};
    ui::TextBox txtRemarks{*this, "txtRemarks"};
    ui::TextBox txtFooter{*this, "txtFooter"};
    ui::EditGrid geCharges{*this, "geCharges"};
    int afterEdits = 0;

protected:
    void Form_KeyDown(int& KeyCode, int) override {
        if (KeyCode == ui::vbKeyEscape) {
            KeyCode = 0;
            Unload();
        }
    }
    void Form_QueryUnload(int& Cancel, int) override {
        if (ui::MsgBox("Are you sure to close this form?", ui::vbYesNo | ui::vbQuestion, "Medicare") == ui::vbNo)
            Cancel = 1;
    }
};

class Keys : public QtFixture {
protected:
    frmKeys& ShowKeys() {
        auto& f = ui::Forms::Get<frmKeys>();
        f.Show();
        Window(f).activateWindow();
        QApplication::setActiveWindow(&Window(f));
        QCoreApplication::processEvents();
        return f;
    }
    // Clicks the middle of a cell (row and column of the table widget: the header row is not one).
    static void ClickCell(QTableWidget* t, int row, int col) {
        QTest::mouseClick(t->viewport(), Qt::LeftButton, {}, t->visualItemRect(t->item(row, col)).center());
    }
};

TEST_F(Keys, AClickThenTypingEditsTheCellAndEnterCommitsWithTheDependentColumn) {
    frmKeys& f = ShowKeys();
    auto* t = Widget<QTableWidget>(f.geCharges);
    ASSERT_NE(t, nullptr);
    f.geCharges.TextMatrix(1, 1, "2000.00");
    f.geCharges.TextMatrix(1, 2, "500.00");

    ClickCell(t, 0, 1);
    EXPECT_TRUE(t->hasFocus());
    QTest::keyClicks(t, "6000");
    EXPECT_TRUE(f.geCharges.Editing());
    EXPECT_EQ(f.geCharges.Text(), "6000") << "the first key replaced the cell's text";
    EXPECT_EQ(t->item(0, 1)->text(), QString("6000"));

    QTest::keyClick(t, Qt::Key_Return);
    EXPECT_EQ(f.geCharges.TextMatrix(1, 1), "6000");
    EXPECT_EQ(f.afterEdits, 1);
    EXPECT_EQ(f.geCharges.TextMatrix(1, 3), "5500.00");
    EXPECT_EQ(t->item(0, 3)->text(), QString("5,500.00")) << "the patient column is shown at once";
    EXPECT_EQ(t->item(0, 1)->text(), QString("6,000.00")) << "an amount column shows every amount alike";
    EXPECT_EQ(f.geCharges.Col(), 2) << "Enter moved on to the next editable cell";

    // The next cell takes typing straight away, and again after a click elsewhere.
    QTest::keyClicks(t, "750");
    QTest::keyClick(t, Qt::Key_Return);
    EXPECT_EQ(f.geCharges.TextMatrix(1, 2), "750");
    EXPECT_EQ(t->item(0, 3)->text(), QString("5,250.00"));
    ClickCell(t, 1, 1);
    QTest::keyClicks(t, "80");
    QTest::keyClick(t, Qt::Key_Return);
    EXPECT_EQ(f.geCharges.TextMatrix(2, 1), "80");
    EXPECT_EQ(t->item(1, 3)->text(), QString("80.00"));
}

TEST_F(Keys, EscDropsTheCellEditWithoutClosingTheWindowAndThenClosesIt) {
    frmKeys& f = ShowKeys();
    auto* t = Widget<QTableWidget>(f.geCharges);
    f.geCharges.TextMatrix(2, 1, "1200.00");

    ClickCell(t, 1, 1);
    QTest::keyClicks(t, "99");
    QTest::keyClick(t, Qt::Key_Escape);
    QTest::qWait(10);
    EXPECT_TRUE(shown.empty()) << "Esc in an edit asked: " << (shown.empty() ? "" : shown.back().text);
    EXPECT_TRUE(f.IsLoaded());
    EXPECT_FALSE(f.geCharges.Editing());
    EXPECT_EQ(f.geCharges.TextMatrix(2, 1), "1200.00");
    EXPECT_EQ(t->item(1, 1)->text(), QString("1,200.00")) << "the cell shows its text from before the edit";
    EXPECT_EQ(f.afterEdits, 0);

    // Enter after the dropped edit commits nothing.
    QTest::keyClick(t, Qt::Key_Return);
    EXPECT_EQ(f.geCharges.TextMatrix(2, 1), "1200.00");
    EXPECT_EQ(f.afterEdits, 0);

    // With no edit open, Esc is the window's again: it asks, and No keeps it open.
    answers = {QMessageBox::No};
    QTest::keyClick(t, Qt::Key_Escape);
    QTest::qWait(10);
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].text, "Are you sure to close this form?");
    EXPECT_TRUE(f.IsLoaded());
}

TEST_F(Keys, EscInADoubleClickedCellNeverReachesTheWindow) {
    frmKeys& f = ShowKeys();
    auto* t = Widget<QTableWidget>(f.geCharges);
    f.geCharges.TextMatrix(3, 2, "10.00");
    ClickCell(t, 2, 2);
    QRect r = t->visualItemRect(t->item(2, 2));
    QTest::mouseDClick(t->viewport(), Qt::LeftButton, {}, r.center());
    QCoreApplication::processEvents();
    EXPECT_EQ(QApplication::focusWidget(), t) << "a double click opens the grid's own edit, no editor of Qt's";
    ASSERT_TRUE(f.geCharges.Editing());
    EXPECT_EQ(f.geCharges.Text(), "10.00") << "holding the cell's text";
    QTest::keyClicks(t, "5");
    EXPECT_EQ(f.geCharges.Text(), "5") << "what is typed first takes the held text's place";
    EXPECT_EQ(t->item(2, 2)->text(), QString("5"));
    QTest::keyClick(t, Qt::Key_Escape);
    QTest::qWait(10);
    EXPECT_TRUE(shown.empty());
    EXPECT_TRUE(f.IsLoaded());
    EXPECT_EQ(f.geCharges.TextMatrix(3, 2), "10.00");
    EXPECT_EQ(f.afterEdits, 0);
}

TEST_F(Keys, TextBoxesSelectWithShiftArrowsHomeEndAndCtrlA) {
    frmKeys& f = ShowKeys();
    auto* le = Widget<QLineEdit>(f.txtName);
    ASSERT_NE(le, nullptr);
    f.txtName.Text("DELA CRUZ");
    f.txtName.SetFocus();
    QTest::keyClick(le, Qt::Key_End);

    // Shift+Left selects the last two letters; typing replaces them.
    QTest::keyClick(le, Qt::Key_Left, Qt::ShiftModifier);
    QTest::keyClick(le, Qt::Key_Left, Qt::ShiftModifier);
    EXPECT_EQ(le->selectedText(), QString("UZ"));
    EXPECT_EQ(f.txtName.SelText(), "UZ");
    QTest::keyClicks(le, "ZY");
    EXPECT_EQ(f.txtName.Text(), "DELA CRZY");
    EXPECT_EQ(le->text(), QString("DELA CRZY"));
    EXPECT_EQ(le->cursorPosition(), 9);

    // Shift+Right shrinks a selection made leftwards before it grows the other way.
    QTest::keyClick(le, Qt::Key_Left, Qt::ShiftModifier);
    QTest::keyClick(le, Qt::Key_Left, Qt::ShiftModifier);
    QTest::keyClick(le, Qt::Key_Right, Qt::ShiftModifier);
    EXPECT_EQ(le->selectedText(), QString("Y"));

    // Shift+Home selects back to the start.
    QTest::keyClick(le, Qt::Key_Left);
    QTest::keyClick(le, Qt::Key_Home, Qt::ShiftModifier);
    EXPECT_EQ(le->selectedText(), QString("DELA CRZ"));
    EXPECT_EQ(f.txtName.SelText(), "DELA CRZ");
    // Shift+End from the start selects all of it.
    QTest::keyClick(le, Qt::Key_Home);
    QTest::keyClick(le, Qt::Key_End, Qt::ShiftModifier);
    EXPECT_EQ(le->selectedText(), QString("DELA CRZY"));

    // Ctrl+A, then typing replaces the whole text.
    QTest::keyClick(le, Qt::Key_Home);
    QTest::keyClick(le, Qt::Key_A, Qt::ControlModifier);
    EXPECT_EQ(le->selectedText(), QString("DELA CRZY"));
    QTest::keyClicks(le, "SANTOS");
    EXPECT_EQ(f.txtName.Text(), "SANTOS");
    EXPECT_EQ(le->text(), QString("SANTOS"));
}

TEST_F(Keys, TypingAfterAMouseSelectionReplacesItAndAWindowsOwnSelectionStands) {
    frmKeys& f = ShowKeys();
    auto* le = Widget<QLineEdit>(f.txtName);
    f.txtName.Text("JUAN");
    f.txtName.SetFocus();
    le->setSelection(1, 2); // the person dragged over "UA"
    QTest::keyClicks(le, "O");
    EXPECT_EQ(f.txtName.Text(), "JON");
    EXPECT_EQ(le->cursorPosition(), 2);

    // The remarks box selects its whole text on getting the focus; typing replaces it.
    f.txtRemarks.Text("OLD REMARK");
    QTest::keyClick(le, Qt::Key_Tab);
    auto* remarks = Widget<QLineEdit>(f.txtRemarks);
    EXPECT_EQ(f.ActiveControl(), &f.txtRemarks);
    EXPECT_EQ(remarks->selectedText(), QString("OLD REMARK"));
    QTest::keyClicks(remarks, "NEW");
    EXPECT_EQ(f.txtRemarks.Text(), "NEW");
    EXPECT_EQ(remarks->text(), QString("NEW"));
}

TEST_F(Keys, AMultiLineBoxTypesWhereThePersonPutTheCaret) {
    frmKeys& f = ShowKeys();
    auto* pe = Widget<QPlainTextEdit>(f.txtFooter);
    ASSERT_NE(pe, nullptr);
    f.txtFooter.Text("LINE ONE\r\nLINE TWO");
    f.txtFooter.SetFocus();
    QTextCursor cur = pe->textCursor();
    cur.setPosition(14); // after "LINE " on the second line, where a click would put it
    pe->setTextCursor(cur);
    QTest::keyClicks(pe, "X");
    EXPECT_EQ(f.txtFooter.Text(), "LINE ONE\r\nLINE XTWO");
    EXPECT_EQ(pe->textCursor().position(), 15);
    // Shift+Left selects the letter before the caret; typing replaces it.
    QTest::keyClick(pe, Qt::Key_Left, Qt::ShiftModifier);
    QTest::keyClicks(pe, "Y");
    EXPECT_EQ(f.txtFooter.Text(), "LINE ONE\r\nLINE YTWO");
    // Ctrl+A, then typing replaces it all.
    QTest::keyClick(pe, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(pe, "NONE");
    EXPECT_EQ(f.txtFooter.Text(), "NONE");
}

// A window whose diagnosis grid sits on a page not shown when the window opens, with columns laid out
// wider than the grid, and whose charges grid has columns narrower than it.
class frmColumns : public ui::Form {
public:
    frmColumns() : ui::Form("frmColumns") {
        Caption("Columns");
        Width(15 * 800);
        Height(15 * 500);
        tabPages.Move(0, 0, 15 * 780, 15 * 440);
        geNarrow.Move(100, 400, 15 * 700, 15 * 150);
        geNarrow.FormatString("<Category|>Actual|>PhilHealth");
        geNarrow.Rows(3);
        for (int c = 0; c < 3; ++c)
            geNarrow.ColWidth(c, 15 * 80);
        geWide.Move(100, 400, 15 * 700, 15 * 200);
        geWide.FormatString("<No.|<Final Diagnosis|<ICD-10 Code|<RVS Code|<Related Procedures|<Date of Operation");
        geWide.Rows(5);
        const int widths[] = {40, 400, 100, 100, 300, 100}; // 1040 pixels for a grid of 700
        for (int c = 0; c < 6; ++c)
            geWide.ColWidth(c, 15 * widths[c]);
        geWide.TextMatrix(1, 1, "PNEUMONIA, MODERATE RISK");
    }
    ui::TabControl tabPages{*this, "tabPages", {"Charges", "Diagnosis"}};
    ui::EditGrid geNarrow{tabPages.Pages(0), "geNarrow"};
    ui::EditGrid geWide{tabPages.Pages(1), "geWide"};
};

TEST_F(Keys, GridColumnsUseTheFreeWidthAndKeepTheirHeadingsWhole) {
    auto& f = ui::Forms::Get<frmColumns>();
    f.Show();
    QCoreApplication::processEvents();
    auto columnsOf = [](QTableWidget* t) {
        int total = 0;
        for (int c = 0; c < t->columnCount(); ++c) {
            QString head = t->horizontalHeaderItem(c)->text();
            EXPECT_GE(t->columnWidth(c), t->horizontalHeader()->fontMetrics().horizontalAdvance(head))
                << head.toStdString() << " is cut";
            total += t->columnWidth(c);
        }
        return total;
    };
    auto* narrow = Widget<QTableWidget>(f.geNarrow);
    EXPECT_EQ(columnsOf(narrow), narrow->viewport()->width()) << "free width is shared out";

    f.tabPages.Tab(1);
    QCoreApplication::processEvents();
    auto* wide = Widget<QTableWidget>(f.geWide);
    EXPECT_EQ(columnsOf(wide), wide->viewport()->width()) << "squeezed to the grid rather than scrolled";
    EXPECT_FALSE(wide->horizontalScrollBar()->isVisible());
}

} // namespace
