// The renderer draws any form from its control tree and keeps widgets and controls in step both ways.
#include <functional>

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QDateTimeEdit>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QStatusBar>
#include <QTabWidget>
#include <QTableWidget>
#include <QTextEdit>
#include <QToolBar>
#include <QToolButton>
#include <QTreeWidget>

#include "QtFixture.h"

using namespace qttest;

namespace {

// Checks both directions between a form's controls and their Qt widgets on the sample window, then
// the placing of controls on two small forms defined here. One direction sends mouse, key or
// widget changes and reads the control; the other sets the control and reads the widget. Where a
// key filter, a length limit or a disabled state applies, the control's value wins and the widget
// shows it. Grid rows count the fixed header row, so row n of a grid is row n - 1 of its table.
// Message boxes and the pop-up menu are answered by hooks, so nothing waits for a person.
class Renderer : public QtFixture {};

// Clicks the middle of a table cell (row and column of the widget, not of the grid).
void ClickCell(QTableView* t, int row, int col, Qt::MouseButton button = Qt::LeftButton) {
    // visualRect gives viewport coordinates, so the click has to go to the viewport and not to the
    // table.
    QRect r = t->visualRect(t->model()->index(row, col));
    QTest::mouseClick(t->viewport(), button, {}, r.center());
}
QVariant CellData(QTableView* t, int row, int col, int role = Qt::DisplayRole) {
    return t->model()->index(row, col).data(role);
}

TEST_F(Renderer, DrawsEveryControlKindWithItsWidget) {
    frmSample& f = ShowSample();
    using ui::ControlKind;
    struct Case {
        ControlKind kind;
        const char* qtClass;
    };
    // inherits accepts subclasses, so an entry names the least the widget must be: the
    // QTableWidget of an EditGrid would also pass as a QTableView. UpDown asks only for a QWidget
    // here; its two buttons are exercised in the click test.
    const Case cases[] = {
        {ControlKind::TextBox, "QLineEdit"},
        {ControlKind::Label, "QLabel"},
        {ControlKind::CommandButton, "QPushButton"},
        {ControlKind::CheckBox, "QCheckBox"},
        {ControlKind::OptionButton, "QRadioButton"},
        {ControlKind::ComboBox, "QComboBox"},
        {ControlKind::ListBox, "QListWidget"},
        {ControlKind::Frame, "QGroupBox"},
        {ControlKind::PictureBox, "QFrame"},
        {ControlKind::Image, "QLabel"},
        {ControlKind::Line, "QFrame"},
        {ControlKind::TabControl, "QTabWidget"},
        {ControlKind::DatePicker, "QDateTimeEdit"},
        {ControlKind::MaskEdBox, "QLineEdit"},
        {ControlKind::UpDown, "QWidget"},
        {ControlKind::ProgressBar, "QProgressBar"},
        {ControlKind::TreeView, "QTreeWidget"},
        {ControlKind::ListView, "QTreeWidget"},
        {ControlKind::RichTextBox, "QTextEdit"},
        {ControlKind::Animation, "QProgressBar"},
        {ControlKind::Toolbar, "QToolBar"},
        {ControlKind::StatusBar, "QStatusBar"},
        {ControlKind::ListGrid, "QTableView"},
        {ControlKind::EditGrid, "QTableWidget"},
    };
    for (const Case& c : cases) {
        // Without this flag a kind missing from the sample would pass with nothing checked.
        bool seen = false;
        for (ui::Control* ctl : f.Controls()) {
            if (ctl->Kind() != c.kind) continue;
            seen = true;
            QWidget* w = Window(f).WidgetFor(*ctl);
            ASSERT_NE(w, nullptr) << ctl->FullName();
            EXPECT_TRUE(w->inherits(c.qtClass))
                << ctl->FullName() << " is a " << w->metaObject()->className();
        }
        EXPECT_TRUE(seen) << "the sample lacks kind " << c.qtClass;
    }
    // Controls without a face draw nothing.
    EXPECT_EQ(Window(f).WidgetFor(f.tmrClock), nullptr);
    EXPECT_EQ(Window(f).WidgetFor(f.ilsSample), nullptr);
    EXPECT_EQ(Window(f).WidgetFor(f.cdSample), nullptr);
    // Form-level bars belong to the main window; tab pages hold their controls.
    EXPECT_EQ(Window(f).statusBar(), Widget(f.sbSample));
    EXPECT_TRUE(Window(f).PageWidget(f.tabSample, 1)->isAncestorOf(Widget(f.geCharges)));
    EXPECT_TRUE(Widget(f.fraCase)->isAncestorOf(Widget(f.optCase(3))));
    EXPECT_EQ(Window(f).windowTitle(), QString("Medicare - PhilHealth claims"));
}

TEST_F(Renderer, MenuBarShowsVisibleMenusWithShortcutsAndChecks) {
    frmSample& f = ShowSample();
    QList<QAction*> top = Window(f).menuBar()->actions();
    QStringList visible;
    for (QAction* a : top)
        if (a->isVisible()) visible << a->text();
    EXPECT_EQ(visible, QStringList({"&File", "&View"})); // the pop-up menu's carrier stays hidden
    EXPECT_EQ(Window(f).ActionFor(f.mnuRefresh)->text(), QString("&Refresh\tF5"));
    EXPECT_EQ(Window(f).ActionFor(f.mnuNew)->text(), QString("&New entry\tCtrl+N"));
    EXPECT_TRUE(Window(f).ActionFor(f.mnuSep1)->isSeparator());

    // A person's choice runs the item; the item's own handler ticks it.
    Window(f).ActionFor(f.mnuAutoSearch)->trigger();
    // The control and its action must agree after the trigger; if only the action toggled itself,
    // the first check would fail.
    EXPECT_TRUE(f.mnuAutoSearch.Checked());
    EXPECT_TRUE(Window(f).ActionFor(f.mnuAutoSearch)->isChecked());
    // Code changes show.
    f.mnuRefresh.Enabled(false);
    f.mnuExit.Visible(false);
    f.mnuExit.Caption("&Quit");
    EXPECT_FALSE(Window(f).ActionFor(f.mnuRefresh)->isEnabled());
    EXPECT_FALSE(Window(f).ActionFor(f.mnuExit)->isVisible());
    EXPECT_EQ(Window(f).ActionFor(f.mnuExit)->text(), QString("&Quit"));
}

TEST_F(Renderer, ShortcutKeyRunsTheMenuItem) {
    frmSample& f = ShowSample();
    f.txtHospNum.Text("000101");
    // The keys go to a field other than the one checked, which shows that the shortcut works
    // across the window. Qt matches it only in the active window, which is why ShowSample
    // activates it.
    QTest::keyClick(Widget(f.txtFirstName), Qt::Key_N, Qt::ControlModifier);
    EXPECT_EQ(f.txtHospNum.Text(), ""); // New entry cleared the fields
    EXPECT_EQ(Widget<QLineEdit>(f.txtHospNum)->text(), QString());
}

TEST_F(Renderer, TypingGoesThroughTheKeyPressFilter) {
    frmSample& f = ShowSample();
    QLineEdit* last = Widget<QLineEdit>(f.txtLastName);
    QTest::keyClicks(last, "dela cruz");
    // The filter turns the typed letters into capitals in the control, and the widget must show
    // the control's text, not the raw keys.
    EXPECT_EQ(f.txtLastName.Text(), "DELA CRUZ");
    EXPECT_EQ(last->text(), QString("DELA CRUZ"));
    EXPECT_EQ(f.ActiveControl(), &f.txtLastName);
    // Backspace and editing inside the text follow the model.
    QTest::keyClick(last, Qt::Key_Backspace);
    // From DELA CRUZ, Backspace leaves DELA CRU; Home and Delete then take the first letter,
    // giving ELA CRU.
    QTest::keyClick(last, Qt::Key_Home);
    QTest::keyClick(last, Qt::Key_Delete);
    EXPECT_EQ(f.txtLastName.Text(), "ELA CRU");
    EXPECT_EQ(last->text(), QString("ELA CRU"));
    // MaxLength is the model's.
    f.txtDays.Text("");
    // Five digits go into a field that holds three: 4 and 5 are dropped, leaving 123.
    QTest::keyClicks(Widget(f.txtDays), "12345");
    EXPECT_EQ(f.txtDays.Text(), "123");
}

TEST_F(Renderer, TabMovesFocusInTheWindowsOrder) {
    frmSample& f = ShowSample();
    f.txtHospNum.SetFocus();
    QTest::keyClick(Widget(f.txtHospNum), Qt::Key_Tab);
    EXPECT_EQ(f.ActiveControl(), &f.txtLastName);
    EXPECT_TRUE(Widget(f.txtLastName)->hasFocus());
    // Shift+Tab arrives in Qt as Key_Backtab, so the test sends that key and not Tab with Shift.
    QTest::keyClick(Widget(f.txtLastName), Qt::Key_Backtab, Qt::ShiftModifier);
    EXPECT_EQ(f.ActiveControl(), &f.txtHospNum);
    // A disabled frame takes its controls out of the order.
    f.fraPatient.Enabled(false);
    EXPECT_FALSE(Widget(f.txtLastName)->isEnabled());
    EXPECT_FALSE(Widget<QGroupBox>(f.fraPatient)->isEnabled());
}

TEST_F(Renderer, ClicksReachCheckOptionButtonsAndUpDown) {
    frmSample& f = ShowSample();
    QTest::mouseClick(Widget(f.chkSenior), Qt::LeftButton);
    EXPECT_EQ(f.chkSenior.Value(), ui::vbChecked);

    // Options: one of the frame's group; clicking the selected one keeps it selected.
    QTest::mouseClick(Widget(f.optCase(2)), Qt::LeftButton);
    EXPECT_TRUE(f.optCase(2).Value());
    EXPECT_FALSE(f.optCase(0).Value());
    EXPECT_FALSE(Widget<QRadioButton>(f.optCase(0))->isChecked());
    EXPECT_EQ(f.LastAction, "case 2");
    QTest::mouseClick(Widget(f.optCase(2)), Qt::LeftButton);
    EXPECT_TRUE(Widget<QRadioButton>(f.optCase(2))->isChecked());

    // The UpDown widget is only a holder here; its two buttons are found by object name.
    auto* up = Widget(f.UpDown)->findChild<QToolButton*>("up");
    auto* down = Widget(f.UpDown)->findChild<QToolButton*>("down");
    QTest::mouseClick(up, Qt::LeftButton);
    QTest::mouseClick(up, Qt::LeftButton);
    QTest::mouseClick(down, Qt::LeftButton);
    // Two steps up and one down are a net step of one, and the result lands in txtDays, not in the
    // UpDown itself.
    EXPECT_EQ(f.txtDays.Text(), "1");
    EXPECT_EQ(Widget<QLineEdit>(f.txtDays)->text(), QString("1"));

    // A disabled control refuses the click and its widget shows the model's state.
    f.chkSenior.Enabled(false);
    // click() does nothing on a disabled button, so the tick set at the start of the case has to
    // remain.
    Widget<QCheckBox>(f.chkSenior)->click();
    EXPECT_EQ(f.chkSenior.Value(), ui::vbChecked);
}

// A box narrower than its text shows the text's beginning, however the text reached it: chosen from the
// list (a case rate's long name) or set as text, and chosen again after another long one.
TEST_F(Renderer, AnEditableComboShowsTheStartOfALongChoice) {
    frmSample& f = ShowSample();
    f.cmbMemberType.Style(ui::vbComboDropdown);
    f.cmbMemberType.AddItem("PNEUMONIA, UNSPECIFIED ORGANISM (MODERATE RISK) IN AN IMMUNOCOMPETENT ADULT");
    f.cmbMemberType.AddItem("DENGUE FEVER WITHOUT WARNING SIGNS OF PRESUMED INFECTIOUS ORIGIN AND COURSE");
    auto* combo = Widget<QComboBox>(f.cmbMemberType);
    ASSERT_TRUE(combo->isEditable());
    // Read after both long entries are added: last is the dengue entry and last - 1 the pneumonia
    // one.
    const int last = f.cmbMemberType.ListCount() - 1;
    struct Step {
        const char* how;
        std::function<void()> act;
        QString starts;
    };
    const Step steps[] = {
        {"chosen from the list", [&] { f.cmbMemberType.ListIndex(last - 1); }, "PNEUMONIA"},
        {"another chosen", [&] { f.cmbMemberType.ListIndex(last); }, "DENGUE"},
        {"set as text", [&] { f.cmbMemberType.Text("PNEUMONIA, UNSPECIFIED ORGANISM (MODERATE RISK) TYPED"); },
         "PNEUMONIA"},
    };
    for (const Step& s : steps) {
        SCOPED_TRACE(s.how);
        s.act();
        QCoreApplication::processEvents();
        // A wider box would show the whole text and prove nothing, so the case stops here unless
        // the text is too long for it.
        ASSERT_LT(combo->lineEdit()->width(), combo->fontMetrics().horizontalAdvance(combo->currentText()))
            << "the box is narrower than the text";
        EXPECT_TRUE(combo->currentText().startsWith(s.starts));
        // A line edit scrolls to keep its cursor in sight, so a cursor at 0 means the start of the
        // text is shown.
        EXPECT_EQ(combo->lineEdit()->cursorPosition(), 0) << "the box scrolled to the end of the text";
    }
}

TEST_F(Renderer, PickersAndListsFollowThePerson) {
    frmSample& f = ShowSample();
    auto* combo = Widget<QComboBox>(f.cmbMemberType);
    QTest::keyClick(combo, Qt::Key_Down);
    EXPECT_EQ(f.cmbMemberType.ListIndex(), 1);
    EXPECT_EQ(combo->currentIndex(), 1);
    QTest::keyClick(combo, Qt::Key_I); // first entry starting with "I"
    EXPECT_EQ(f.cmbMemberType.Text(), "Indigent");

    auto* date = Widget<QDateTimeEdit>(f.dtpBirthDate);
    EXPECT_EQ(date->displayFormat(), QString("MM/dd/yyyy"));
    // Changed at the widget, the date must reach the control as text in the picker's display
    // format.
    date->setDate(QDate(1975, 1, 31));
    EXPECT_EQ(f.dtpBirthDate.Text(), "01/31/1975");

    auto* tabs = Widget<QTabWidget>(f.tabSample);
    tabs->setCurrentIndex(2);
    EXPECT_EQ(f.tabSample.Tab(), 2);

    auto* tree = Widget<QTreeWidget>(f.tvRVS);
    // The first branch's second child; the control is checked by the node's key, not by its place.
    QTreeWidgetItem* digestive = tree->topLevelItem(0)->child(1);
    ASSERT_NE(digestive, nullptr);
    QTest::mouseClick(tree->viewport(), Qt::LeftButton, {}, tree->visualItemRect(digestive).center());
    ASSERT_NE(f.tvRVS.SelectedItem(), nullptr);
    EXPECT_EQ(f.tvRVS.SelectedItem()->Key(), "|digestive");

    // The page is brought forward first, so that the click falls on a list that is visible and
    // laid out.
    tabs->setCurrentIndex(4);
    auto* list = Widget<QListWidget>(f.lstTransDates);
    // One click on the row both selects the entry in the control and ticks its box in the widget.
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(list->item(1)).center());
    EXPECT_TRUE(f.lstTransDates.Selected(1));
    EXPECT_EQ(list->item(1)->checkState(), Qt::Checked);

    auto* payments = Widget<QTreeWidget>(f.lvPayment);
    EXPECT_EQ(payments->topLevelItem(1)->text(2), QString("8,200.00"));
    QTest::mouseClick(payments->viewport(), Qt::LeftButton, {},
                      payments->visualItemRect(payments->topLevelItem(1)).center());
    ASSERT_NE(f.lvPayment.SelectedItem(), nullptr);
    EXPECT_EQ(f.lvPayment.SelectedItem()->Text(), "OR-000187");

    tabs->setCurrentIndex(3);
    auto* letter = Widget<QTextEdit>(f.txtLetter);
    // setPlainText replaces the whole letter in one step, with no key events, and the control
    // still has to follow.
    letter->setPlainText("Approved.");
    EXPECT_EQ(f.txtLetter.Text(), "Approved.");
}

TEST_F(Renderer, CodeChangesShowInTheWidgets) {
    frmSample& f = ShowSample();
    f.txtHospNum.Text("000777");
    f.chkSenior.Value(ui::vbGrayed);
    f.cmbMemberType.ListIndex(3);
    // A doubled ampersand in a caption stands for one literal ampersand, so the label reads Total
    // & count.
    f.lblCount.Caption("Total && count");
    f.optCase(1).Value(true);
    f.pbSample.Value(12);
    f.sbSample.Panels(2).Text("SERVER01");
    f.tabSample.TabEnabled(2, false);
    f.tabSample.Tab(1);
    f.tbSample.Buttons(2).Enabled(false);
    f.txtLastName.ForeColor(ui::vbRed);
    f.txtFirstName.Visible(false);
    f.dtpBirthDate.Value(rt::DateTime::FromParts(2001, 12, 25));
    f.txtLastName.ToolTipText("Family name");

    EXPECT_EQ(Widget<QLineEdit>(f.txtHospNum)->text(), QString("000777"));
    EXPECT_EQ(Widget<QCheckBox>(f.chkSenior)->checkState(), Qt::PartiallyChecked);
    EXPECT_EQ(Widget<QComboBox>(f.cmbMemberType)->currentText(), QString("Indigent"));
    EXPECT_EQ(Widget<QLabel>(f.lblCount)->text(), QString("Total & count"));
    EXPECT_TRUE(Widget<QRadioButton>(f.optCase(1))->isChecked());
    EXPECT_FALSE(Widget<QRadioButton>(f.optCase(0))->isChecked());
    // The bar has a scale of its own: the control's 12 is 1000 in the widget, so the two numbers
    // cannot be compared directly.
    EXPECT_EQ(Widget<QProgressBar>(f.pbSample)->value(), 1000);
    // A panel is a label named panel plus its number, which is how these checks find it.
    EXPECT_EQ(Widget(f.sbSample)->findChild<QLabel*>("panel2")->text(), QString("SERVER01"));
    EXPECT_FALSE(Widget<QTabWidget>(f.tabSample)->isTabEnabled(2));
    EXPECT_EQ(Widget<QTabWidget>(f.tabSample)->currentIndex(), 1);
    EXPECT_FALSE(Window(f).ToolbarAction(f.tbSample, 2)->isEnabled());
    EXPECT_EQ(Widget(f.txtLastName)->palette().color(QPalette::Text), QColor(255, 0, 0));
    // isHidden is true only for a widget that is hidden itself; isVisible would also be false when
    // just a parent was not shown.
    EXPECT_TRUE(Widget(f.txtFirstName)->isHidden());
    EXPECT_EQ(Widget<QDateTimeEdit>(f.dtpBirthDate)->date(), QDate(2001, 12, 25));
    EXPECT_EQ(Widget(f.txtLastName)->toolTip(), QString("Family name"));
    // The status text any window writes lands in the panels.
    f.sbSample.Panels(1).Text("Computing...");
    EXPECT_EQ(Widget(f.sbSample)->findChild<QLabel*>("panel1")->text(), QString("Computing..."));
}

TEST_F(Renderer, ToolbarButtonsDispatchByIndex) {
    frmSample& f = ShowSample();
    // Starts away from tab 0, or the search button's jump to it would not show.
    f.tabSample.Tab(2);
    QAction* search = Window(f).ToolbarAction(f.tbSample, 4);
    EXPECT_EQ(search->toolTip(), QString("Search"));
    EXPECT_FALSE(search->icon().isNull());
    search->trigger();
    EXPECT_EQ(f.tabSample.Tab(), 0);
    EXPECT_TRUE(Window(f).ToolbarAction(f.tbSample, 5)->isSeparator());
}

TEST_F(Renderer, ListGridShowsCellsAndReportsClicks) {
    frmSample& f = ShowSample();
    auto* t = Widget<QTableView>(f.flexMSHPatients);
    ASSERT_NE(t, nullptr);
    ASSERT_EQ(t->model()->rowCount(), 2); // the header row is the table's header
    EXPECT_EQ(t->model()->headerData(2, Qt::Horizontal).toString(), QString("LastName"));
    EXPECT_EQ(CellData(t, 1, 2).toString(), QString("PEÑARANDA"));
    EXPECT_FALSE(CellData(t, 0, 0, Qt::DecorationRole).value<QIcon>().isNull()); // marker of the fixed column
    EXPECT_EQ(CellData(t, 0, 2, Qt::BackgroundRole).value<QBrush>().color(), QColor(0xFF, 0xFF, 0xC0));

    ClickCell(t, 1, 2);
    // Table row 1 is grid row 2, the second patient, because the header row is grid row 0.
    EXPECT_EQ(f.flexMSHPatients.Row(), 2);
    EXPECT_EQ(f.txtHospNum.Text(), "000102"); // the list's Click handler filled the fields
    EXPECT_EQ(Widget<QLineEdit>(f.txtLastName)->text(), QString("PEÑARANDA"));

    // Keys move the current row through the grid's own rules.
    t->setFocus();
    QTest::keyClick(t, Qt::Key_Up);
    EXPECT_EQ(f.flexMSHPatients.Row(), 1);
    EXPECT_EQ(t->currentIndex().row(), 0);

    // Hidden columns and rows.
    f.flexMSHPatients.ColWidth(3, 0);
    f.flexMSHPatients.RowHeight(2, 0);
    EXPECT_TRUE(t->isColumnHidden(3));
    EXPECT_TRUE(t->isRowHidden(1));
}

TEST_F(Renderer, RightClickOnTheListPopsUpTheMenuAndRunsTheChoice) {
    frmSample& f = ShowSample();
    auto* t = Widget<QTableView>(f.flexMSHPatients);
    // The hook overwrites this value. Were the menu never opened, it would still read "not asked"
    // and the check for an empty string would fail.
    std::string seenInside = "not asked";
    f.LastAction.clear();
    // The hook stands in for the person: it finds the item by its text and returns it, or null for
    // no choice.
    desk->PopupHook = [&](QMenu& menu) -> QAction* {
        seenInside = f.LastAction;
        for (QAction* a : menu.actions())
            if (a->text() == "&Delete entry") return a;
        return nullptr;
    };
    ClickCell(t, 1, 1, Qt::RightButton);
    // Lets the event loop run, so that a menu opened after the click has been answered before the
    // checks.
    QTest::qWait(20);
    EXPECT_EQ(seenInside, "");
    EXPECT_EQ(f.LastAction, "delete 000102");

    // A disabled item cannot be chosen.
    f.LastAction.clear();
    // The hook still returns the disabled item, so it is the code behind the menu that must refuse
    // to run it.
    f.mnuPopDelete.Enabled(false);
    ClickCell(t, 0, 1, Qt::RightButton);
    QTest::qWait(20);
    EXPECT_EQ(f.LastAction, "");
}

TEST_F(Renderer, EditGridTypesIntoCellsAndCommitsOnEnter) {
    frmSample& f = ShowSample();
    f.tabSample.Tab(1);
    auto* t = Widget<QTableWidget>(f.geCharges);
    // Five data rows under the header; the last, grid row 5 and table row 4, holds the total.
    ASSERT_EQ(t->rowCount(), 5);
    EXPECT_EQ(t->item(4, 2)->text(), QString("28,550.50"));    // the total row, in the amounts' form
    EXPECT_FALSE(t->item(4, 2)->flags() & Qt::ItemIsEditable); // locked row
    EXPECT_TRUE(t->item(0, 2)->flags() & Qt::ItemIsEditable);

    ClickCell(t, 0, 2);
    EXPECT_EQ(f.geCharges.Row(), 1);
    EXPECT_EQ(f.geCharges.Col(), 2);
    // The first key opens an edit that replaces 4500.00. The new text lives in the edit, while
    // TextMatrix keeps the old amount until Return.
    QTest::keyClicks(t, "5000");
    EXPECT_EQ(f.geCharges.Text(), "5000"); // the first character replaced the cell's text
    EXPECT_EQ(t->item(0, 2)->text(), QString("5000"));
    EXPECT_EQ(f.geCharges.TextMatrix(1, 2), "4500.00"); // stored when the edit is committed
    QTest::keyClick(t, Qt::Key_Return);
    EXPECT_EQ(f.geCharges.TextMatrix(1, 2), "5000");
    // 28550.50 less 4500 plus 5000 is 29050.50. The grid stores it plain, and the widget adds the
    // thousands comma.
    EXPECT_EQ(f.geCharges.TextMatrix(5, 2), "29050.50"); // AfterEdit summed the column
    EXPECT_EQ(t->item(4, 2)->text(), QString("29,050.50"));
    EXPECT_EQ(f.geCharges.Col(), 3); // moved on to the next editable cell

    // A double click opens the cell's edit holding its text; a click on another cell commits it.
    QRect cell = t->visualItemRect(t->item(1, 3));
    // A single click first makes grid cell (2, 3) current; the double click then opens its edit.
    QTest::mouseClick(t->viewport(), Qt::LeftButton, {}, cell.center());
    QTest::mouseDClick(t->viewport(), Qt::LeftButton, {}, cell.center());
    ASSERT_TRUE(f.geCharges.Editing());
    EXPECT_EQ(f.geCharges.Text(), "5600.00");
    // Seven backspaces for the seven characters of 5600.00, since this edit starts with the cell's
    // text and typing would add to it.
    for (int i = 0; i < 7; ++i)
        QTest::keyClick(t, Qt::Key_Backspace);
    QTest::keyClicks(t, "6000.00");
    ClickCell(t, 0, 3);
    EXPECT_EQ(f.geCharges.TextMatrix(2, 3), "6000.00");
    EXPECT_EQ(f.lblTotal.Caption(), "12800.00");
    EXPECT_EQ(Widget<QLabel>(f.lblTotal)->text(), QString("12800.00"));
}

TEST_F(Renderer, SaveButtonAsksAndAnswersThroughTheMessageBox) {
    frmSample& f = ShowSample();
    // Answers are used in order, so the first click is refused and only the second may save.
    answers = {QMessageBox::No, QMessageBox::Yes};
    QTest::mouseClick(Widget(f.cmdSave), Qt::LeftButton);
    EXPECT_EQ(f.Saves, 0);
    QTest::mouseClick(Widget(f.cmdSave), Qt::LeftButton);
    EXPECT_EQ(f.Saves, 1);
    ASSERT_EQ(shown.size(), 2u);
    EXPECT_EQ(shown[0].text, "Save this entry?");
    // The box has its own title, not the Medicare title given to the desktop in SetUp.
    EXPECT_EQ(shown[0].title, "MESSAGE");
    EXPECT_EQ(shown[0].icon, QMessageBox::Question);
    EXPECT_EQ(shown[0].buttons, QMessageBox::Yes | QMessageBox::No);
    EXPECT_EQ(Widget(f.sbSample)->findChild<QLabel*>("panel1")->text(), QString("Saved "));
}

TEST_F(Renderer, ClosingAsksAndUnloadingDropsTheWindow) {
    frmSample& f = ShowSample();
    // ShowSample turns the question off so that other cases close without a box; here the question
    // is what is tested.
    f.AskOnClose = true;
    f.txtLastName.Text("CHANGED");
    answers = {QMessageBox::No};
    Window(f).close(); // the close box
    QTest::qWait(10);
    // Answering No has to cancel the close in both places, the form and its window.
    EXPECT_TRUE(f.IsLoaded());
    EXPECT_TRUE(Window(f).isVisible());

    answers = {QMessageBox::Yes};
    QTest::keyClick(Widget(f.txtHospNum), Qt::Key_Escape);
    EXPECT_FALSE(f.IsLoaded());
    // WindowOf is asked directly, as the Window helper throws once the window is gone. The form
    // object outlives its unloading, which is why it can be shown again below.
    EXPECT_EQ(desk->WindowOf(f), nullptr);
    EXPECT_EQ(shown.back().text, "Are you sure to exit this window?");

    // Shown again, it is drawn afresh from the design state.
    f.AskOnClose = false;
    f.Show();
    EXPECT_EQ(Widget<QLineEdit>(f.txtLastName)->text(), QString());
}

TEST_F(Renderer, ControlsLoadedAtRunTimeAreDrawn) {
    frmSample& f = ShowSample();
    auto& extra = f.optCase.Load(4);
    extra.Caption("Special");
    extra.Visible(true);
    // The new control's widget is looked up only after the event loop has had time to run.
    QTest::qWait(10);
    auto* w = Widget<QRadioButton>(extra);
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->text(), QString("Special"));
    EXPECT_TRUE(Widget(f.fraCase)->isAncestorOf(w));
    EXPECT_TRUE(w->isVisible());
    // A radio button reacts only on its circle and text, so a click at the centre of a wide widget
    // could miss; x = 8 is on the circle.
    QTest::mouseClick(w, Qt::LeftButton, {}, QPoint(8, w->height() / 2)); // on the button itself
    // The loaded button runs the same action as the array's other buttons, here with index 4.
    EXPECT_EQ(f.LastAction, "case 4");
}

// ---- layout ---------------------------------------------------------------------------------------

class frmPlaced : public ui::Form {
public:
    // Sizes are in twips, 15 to a pixel. The body runs after the members are built, so the
    // controls it moves exist.
    frmPlaced() : ui::Form("frmPlaced") {
        Width(6000);
        Height(3000);
        lblName.Move(120, 150, 1200, 255);
        txtName.Move(1500, 120, 2400, 285);
        fraBox.Move(120, 600, 4000, 1500);
        chkIn.Move(150, 300, 1500, 255);
    }
    ui::Label lblName{*this, "lblName"};
    ui::TextBox txtName{*this, "txtName"};
    // Declared before chkIn, which takes it as its parent; members are built in this order.
    ui::Frame fraBox{*this, "fraBox"};
    ui::CheckBox chkIn{fraBox, "chkIn"};
};
TEST_F(Renderer, ControlsWithCoordinatesArePlacedWhereTheySay) {
    auto& f = ui::Forms::Get<frmPlaced>();
    f.Show();
    struct Case {
        ui::Control* c;
        QRect where;
    };
    // Twips divided by 15 and cut to whole pixels: 1500, 120, 2400, 285 gives 100, 8, 160, 19, and
    // a width of 4000 gives 266. chkIn counts from its frame, so 150, 300 is (10, 20) inside
    // fraBox.
    const Case cases[] = {{&f.lblName, {8, 10, 80, 17}},
                          {&f.txtName, {100, 8, 160, 19}},
                          {&f.fraBox, {8, 40, 266, 100}},
                          {&f.chkIn, {10, 20, 100, 17}}};
    for (const Case& c : cases)
        EXPECT_EQ(Widget(*c.c)->geometry(), c.where) << c.c->Name();
    // A single coordinate changed after the form is shown must move the widget too: 3000 / 15 =
    // 200.
    f.txtName.Left(3000);
    EXPECT_EQ(Widget(f.txtName)->x(), 200);
    // The window holds the form's inner area.
    EXPECT_GE(Window(f).width(), (6000 - 120) / 15);
}

TEST_F(Renderer, FormsWithoutCoordinatesLineLabelsUpWithTheirFields) {
    frmSample& f = ShowSample();
    const ui::Label* labels[] = {&f.lblHospNum, &f.lblLastName, &f.lblBirthDate, &f.lblMemberType};
    const ui::Control* fields[] = {&f.txtHospNum, &f.txtLastName, &f.dtpBirthDate, &f.cmbMemberType};
    int fieldLeft = -1;
    for (int i = 0; i < 4; ++i) {
        QWidget* l = Widget(*labels[i]);
        QWidget* w = Widget(*fields[i]);
        // Label and field may have different parents, so both are mapped to the window before they
        // are compared.
        QPoint lc = l->mapTo(&Window(f), l->rect().center());
        QPoint wc = w->mapTo(&Window(f), w->rect().center());
        EXPECT_NEAR(lc.y(), wc.y(), 3) << labels[i]->Name();
        EXPECT_LT(l->mapTo(&Window(f), QPoint(0, 0)).x(), w->mapTo(&Window(f), QPoint(0, 0)).x());
        int left = w->mapTo(&Window(f), QPoint(0, 0)).x();
        // -1 marks the first pass, when there is no earlier field to compare with.
        if (fieldLeft >= 0) {
            EXPECT_EQ(left, fieldLeft) << "fields aligned";
        }
        fieldLeft = left;
        EXPECT_EQ(qobject_cast<QLabel*>(l)->buddy(), w);
    }
    // Frames are stacked, and the whole window fits a 1366x768 screen.
    EXPECT_LT(Widget(f.fraPatient)->mapTo(&Window(f), QPoint(0, 0)).y(),
              Widget(f.fraCase)->mapTo(&Window(f), QPoint(0, 0)).y());
    EXPECT_LE(Window(f).frameGeometry().width(), 1366);
    EXPECT_LE(Window(f).frameGeometry().height(), 768);
}

TEST_F(Renderer, GridsCutToNoRowsStayDrawn) {
    frmSample& f = ShowSample();
    f.tabSample.Tab(1);
    auto* charges = Widget<QTableWidget>(f.geCharges);
    f.geCharges.Rows(0); // the header goes with the rows; drawing must not read it
    EXPECT_EQ(charges->rowCount(), 0);
    f.geCharges.Rows(3);
    // A fixed row is the table's header and not one of its rows, so with a fixed row three grid
    // rows make two.
    EXPECT_EQ(charges->rowCount(), 3 - (f.geCharges.FixedRows() > 0 ? 1 : 0));
}

// A column of frames as the entry window's special-consideration page has them: a frame whose caption is
// far wider than the frame, another frame close below it, a button beside them, and a frame whose caption
// fits.
class frmCaptions : public ui::Form {
public:
    // Starts with a space; Words drops empty parts, so that space does not count when the lines
    // are compared.
    static constexpr const char* kLong = " For the ff. repetitive procedures, Check box that applies and enumerate "
                                         "the procedure/session dates [mm-dd-yyyy]";
    // fraLong ends at 1200 and fraBelow starts at 1260, four pixels on, so any real growth must
    // push it down. cmdBeside starts at 3300, right of the frame's edge at 3060, and so must stay.
    // lblUnder has the same 60 twips below fraShort, whose caption needs no growth.
    frmCaptions() : ui::Form("frmCaptions") {
        Width(9000);
        Height(5000);
        fraLong.Caption(kLong);
        fraLong.Move(60, 0, 3000, 1200);
        chkFirst.Caption("Hemodialysis");
        chkFirst.Move(120, 270, 2000, 255);
        fraBelow.Caption("Cataract Info");
        fraBelow.Move(60, 1260, 3000, 700);
        txtBelow.Move(120, 260, 2000, 315);
        cmdBeside.Caption("Beside");
        cmdBeside.Move(3300, 1260, 1500, 450);
        fraShort.Caption("For Z-Benefit Package");
        fraShort.Move(5000, 0, 3000, 700);
        txtShort.Move(120, 260, 2000, 315);
        lblUnder.Caption("Under");
        lblUnder.Move(5000, 760, 1500, 255);
    }
    ui::Frame fraLong{*this, "fraLong"};
    ui::CheckBox chkFirst{fraLong, "chkFirst"};
    ui::Frame fraBelow{*this, "fraBelow"};
    ui::TextBox txtBelow{fraBelow, "txtBelow"};
    ui::CommandButton cmdBeside{*this, "cmdBeside"};
    ui::Frame fraShort{*this, "fraShort"};
    ui::TextBox txtShort{fraShort, "txtShort"};
    ui::Label lblUnder{*this, "lblUnder"};
};

// The lines a frame shows of its caption: its title, then any further lines drawn inside it, each with
// its place in the frame.
struct ShownLine {
    QString text;
    QRect where;
};
std::vector<ShownLine> CaptionLines(QGroupBox* box) {
    std::vector<ShownLine> lines;
    QFontMetrics fm(box->font());
    // A single ampersand in a title marks the access key and is not drawn, so it is left out of
    // the measured text.
    QString title = QString(box->title()).remove('&');
    lines.push_back({title, QRect(8, 0, fm.horizontalAdvance(title), fm.height())});
    // Further lines are unnamed labels directly in the frame. Named labels belong to controls, and
    // labels in nested frames are not direct children, so neither is taken for caption text.
    for (QLabel* l : box->findChildren<QLabel*>(Qt::FindDirectChildrenOnly)) {
        if (!l->isVisible() || l->objectName() != QString()) continue; // a control's label has its name
        QFontMetrics lm(l->font());
        const QStringList texts = l->text().split('\n');
        // One label can hold several lines; line i starts i line spacings below the label's top.
        for (int i = 0; i < texts.size(); ++i)
            lines.push_back({texts[i], QRect(l->x(), l->y() + i * lm.lineSpacing(), lm.horizontalAdvance(texts[i]),
                                             lm.height())});
    }
    return lines;
}
QStringList Words(const QString& s) {
    return s.split(' ', Qt::SkipEmptyParts);
}
TEST_F(Renderer, FrameCaptionWiderThanItsFrameWrapsAndItsControlsMoveBelowIt) {
    auto& f = ui::Forms::Get<frmCaptions>();
    f.Show();
    auto* box = Widget<QGroupBox>(f.fraLong);
    const auto lines = CaptionLines(box);
    ASSERT_GE(lines.size(), 3u) << "a caption three frames wide takes three lines or more";
    // Hides the fixture's message box list of the same name within this case.
    QStringList shown;
    int lastBottom = 0;
    for (const ShownLine& line : lines) {
        shown += Words(line.text);
        EXPECT_LE(line.where.right(), box->width()) << line.text.toStdString();
        // bottom() is the last pixel row inside a QRect, so a line that just touches the one above
        // starts at lastBottom + 1. The - 1 leaves a little play.
        EXPECT_GE(line.where.top(), lastBottom - 1) << "lines do not overlap: " << line.text.toStdString();
        lastBottom = line.where.bottom();
    }
    EXPECT_EQ(shown, Words(frmCaptions::kLong)) << "every word, in order";
    EXPECT_TRUE(box->toolTip().isEmpty()) << "nothing left for the tip to show";
    EXPECT_DOUBLE_EQ(box->font().pointSizeF(), Window(f).font().pointSizeF()) << "wrapped in the frame's letter";

    // The frame's control sits below the caption's last line, inside the frame.
    QRect first = Widget(f.chkFirst)->geometry();
    EXPECT_GT(first.top(), lastBottom);
    EXPECT_LE(first.bottom(), box->height());
    // What sits below the frame moves down clear of it; what sits beside it stays where it was.
    QRect below = Widget(f.fraBelow)->geometry();
    EXPECT_GT(below.top(), box->geometry().bottom());
    // Only its place changes; the height stays 700 / 15 = 46.
    EXPECT_EQ(below.height(), 700 / 15);
    EXPECT_EQ(Widget(f.cmdBeside)->geometry(), QRect(3300 / 15, 1260 / 15, 1500 / 15, 450 / 15));
    // The page must grow with the frames, or what was pushed down could be cut off.
    EXPECT_GE(Window(f).centralWidget()->minimumHeight(), below.bottom());

    // A frame whose caption fits is drawn as it always was: one line, nothing below it moved.
    auto* fits = Widget<QGroupBox>(f.fraShort);
    EXPECT_EQ(fits->title(), QString("For Z-Benefit Package"));
    EXPECT_EQ(CaptionLines(fits).size(), 1u);
    EXPECT_EQ(fits->geometry(), QRect(5000 / 15, 0, 3000 / 15, 700 / 15));
    EXPECT_EQ(Widget(f.lblUnder)->geometry().topLeft(), QPoint(5000 / 15, 760 / 15));
}

TEST_F(Renderer, FrameCaptionSetFromCodeWrapsOrUnwraps) {
    auto& f = ui::Forms::Get<frmCaptions>();
    f.Show();
    auto* box = Widget<QGroupBox>(f.fraLong);
    // Taken while the caption is wrapped, as the mark for both changes below.
    const QRect wrappedFirst = Widget(f.chkFirst)->geometry();
    const QRect wrappedBelow = Widget(f.fraBelow)->geometry();

    // Short enough for one line: the further lines go, the controls and the frame below move back up.
    f.fraLong.Caption("Procedures");
    EXPECT_EQ(box->title(), QString("Procedures"));
    EXPECT_EQ(CaptionLines(box).size(), 1u);
    EXPECT_LT(Widget(f.chkFirst)->y(), wrappedFirst.y());
    // Back at its design place, 1260 / 15 = 84.
    EXPECT_EQ(Widget(f.fraBelow)->y(), 1260 / 15);

    // Long again: wrapped again, every word of the new caption shown, everything back below it.
    const QString longer = QString(frmCaptions::kLong) + " before the claim is filed";
    f.fraLong.Caption(longer.toStdString());
    QStringList shown;
    for (const ShownLine& line : CaptionLines(box))
        shown += Words(line.text);
    EXPECT_EQ(shown, Words(longer));
    // At least, not exactly: the longer caption may need more lines than the first.
    EXPECT_GE(Widget(f.chkFirst)->y(), wrappedFirst.y());
    EXPECT_GE(Widget(f.fraBelow)->y(), wrappedBelow.y());
    EXPECT_GT(Widget(f.fraBelow)->y(), box->geometry().bottom());
    EXPECT_GT(Widget(f.chkFirst)->y(), CaptionLines(box).back().where.bottom());
}

TEST_F(Renderer, FrameCaptionSlightlyTooWideStaysOnOneLineInASmallerLetter) {
    auto& f = ui::Forms::Get<frmCaptions>();
    f.Show();
    auto* box = Widget<QGroupBox>(f.fraShort);
    const double letter = box->font().pointSizeF();
    // Narrower than the caption needs in the frame's letter, wide enough for it at nine tenths.
    const int need = QFontMetrics(box->font()).horizontalAdvance(box->title()) + 16;
    // With a text of 184 pixels need is 200, and the frame becomes 188. At nine tenths the text
    // takes about 166, with the 16 about 182, which fits; at full size it does not. Twips turns
    // the pixels into the unit Width takes.
    f.fraShort.Width(qtui::Twips(need * 94 / 100));
    EXPECT_EQ(box->title(), QString("For Z-Benefit Package"));
    EXPECT_EQ(CaptionLines(box).size(), 1u);
    EXPECT_LT(box->font().pointSizeF(), letter);
    // The letter may shrink to 0.85 of its size and no further; the 0.01 allows for rounding.
    EXPECT_GE(box->font().pointSizeF(), letter * 0.85 - 0.01);
    // A smaller letter needs no more height, so the label under the frame stays at its design
    // place.
    EXPECT_EQ(Widget(f.lblUnder)->geometry().topLeft(), QPoint(5000 / 15, 760 / 15));
}

} // namespace
