// A typed box's rule (TextBox::Committed) runs once per text the person typed, whatever ends the typing:
// the window's Enter, Tab, a click on another control or on a button; never for a text written from code,
// nor when the window itself closes. A rule that refuses keeps the focus in the box.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "platform/runtime/Convert.h"
#include "platform/runtime/Format.h"
#include "platform/ui/ScriptedDesktop.h"
#include "platform/ui/Ui.h"

namespace {

using namespace ui;

// A receipt box with a look-up rule, an amount box, a Save button and a Close button.
class frmBoxes : public Form {
public:
    frmBoxes() : Form("frmBoxes") {
        txtNumber.KeyPress = [this](int& k) {
            if (k != vbKeyReturn) return;
            k = 0;
            // Enter runs the rule, then moves on as the windows do.
            if (txtNumber.Commit()) FocusNext();
        };
        txtNumber.Committed = [this](bool& Cancel) {
            ++rules;
            log += "rule(" + txtNumber.Text() + ");";
            if (txtNumber.Text() == "BAD") {
                MsgBox("Unknown number BAD");
                Cancel = true;
                return;
            }
            lblName.Caption("NAME OF " + txtNumber.Text());
        };
        txtNumber.Validate = [this](bool&) { log += "validate;"; };
        txtNumber.LostFocus = [this] { log += "lost;"; };
        cmdSave.Click = [this] { log += "save(" + lblName.Caption() + ");"; };
        cmdClose.Click = [this] { Unload(); };
    }
    int rules = 0;
    std::string log;
    TextBox txtNumber{*this, "txtNumber"};
    Label lblName{*this, "lblName"};
    TextBox txtAmount{*this, "txtAmount"};
    CommandButton cmdSave{*this, "cmdSave"};
    CommandButton cmdClose{*this, "cmdClose"};
};

class BoxCommit : public ::testing::Test {
protected:
    void SetUp() override {
        Forms::Reset();
        f.Show();
        ASSERT_TRUE(f.txtNumber.SetFocus());
    }
    void TearDown() override {
        EXPECT_TRUE(desk.Failures().empty()) << desk.Failures().front();
        Forms::Reset();
    }
    ScriptedDesktop desk;
    frmBoxes f;
};

enum class BoxCommitLeave { Enter, Tab, ClickBox, ClickSave };
const char* BoxCommitLeaveName(BoxCommitLeave l) {
    static const char* names[] = {"Enter", "Tab", "a click on another box", "a click on Save"};
    return names[static_cast<int>(l)];
}
void LeaveBy(frmBoxes& f, BoxCommitLeave l) {
    switch (l) {
    case BoxCommitLeave::Enter:
        f.Type("\r");
        break;
    case BoxCommitLeave::Tab:
        f.Type("\t");
        break;
    case BoxCommitLeave::ClickBox:
        f.txtAmount.UserClick();
        break;
    case BoxCommitLeave::ClickSave:
        f.cmdSave.UserClick();
        break;
    }
}

TEST_F(BoxCommit, EveryWayOfLeavingRunsTheRuleOnceBeforeValidateAndTheClick) {
    for (BoxCommitLeave l : {BoxCommitLeave::Enter, BoxCommitLeave::Tab, BoxCommitLeave::ClickBox, BoxCommitLeave::ClickSave}) {
        SCOPED_TRACE(BoxCommitLeaveName(l));
        ASSERT_TRUE(f.txtNumber.SetFocus());
        f.txtNumber.Text("");
        f.rules = 0;
        f.log.clear();
        f.Type("a1");
        EXPECT_TRUE(f.txtNumber.CommitPending());
        LeaveBy(f, l);
        EXPECT_EQ(f.rules, 1);
        EXPECT_EQ(f.lblName.Caption(), "NAME OF a1");
        EXPECT_NE(f.ActiveControl(), &f.txtNumber);
        EXPECT_FALSE(f.txtNumber.CommitPending());
        // The rule has run before the box lets go, and before the button acts on what it left.
        const std::string expected =
            l == BoxCommitLeave::ClickSave ? "rule(a1);validate;lost;save(NAME OF a1);" : "rule(a1);validate;lost;";
        EXPECT_EQ(f.log, expected);
    }
}

TEST_F(BoxCommit, ARefusingRuleKeepsTheFocusAndSaysWhyOncePerText) {
    for (BoxCommitLeave l : {BoxCommitLeave::Enter, BoxCommitLeave::Tab, BoxCommitLeave::ClickBox, BoxCommitLeave::ClickSave}) {
        SCOPED_TRACE(BoxCommitLeaveName(l));
        ASSERT_TRUE(f.txtNumber.SetFocus());
        f.txtNumber.Text("");
        f.log.clear();
        f.Type("BAD");
        desk.ExpectMsgBox("Unknown number BAD", vbOK);
        LeaveBy(f, l);
        EXPECT_TRUE(desk.Done()) << desk.Pending();
        EXPECT_EQ(f.ActiveControl(), &f.txtNumber) << "the clerk stays to correct it";
        EXPECT_EQ(f.log, "rule(BAD);") << "neither Validate nor the button ran";
        // Told once: the same text leaves by Tab without the message again.
        f.Type("\t");
        EXPECT_EQ(f.ActiveControl(), &f.txtAmount);
        // A corrected text is ruled on again.
        ASSERT_TRUE(f.txtNumber.SetFocus());
        f.Type("\b\b\bOK\t");
        EXPECT_EQ(f.lblName.Caption(), "NAME OF OK");
    }
}

TEST_F(BoxCommit, ATextFromCodeOrNoTypingAtAllRunsNoRule) {
    f.txtNumber.Text("LOADED");
    f.Type("\t");
    ASSERT_TRUE(f.txtNumber.SetFocus());
    f.txtAmount.UserClick();
    EXPECT_EQ(f.rules, 0);
    // Typed, then set back from code by a look-up of the window: nothing is left to rule on.
    ASSERT_TRUE(f.txtNumber.SetFocus());
    f.Type("X");
    f.txtNumber.Text("SET");
    f.Type("\t");
    EXPECT_EQ(f.rules, 0);
    // A renderer's edit is the person's typing.
    ASSERT_TRUE(f.txtNumber.SetFocus());
    ASSERT_TRUE(f.txtNumber.UserSetText("R1"));
    f.cmdSave.UserClick();
    EXPECT_EQ(f.rules, 1);
    EXPECT_EQ(f.lblName.Caption(), "NAME OF R1");
}

TEST_F(BoxCommit, TheWindowsOwnCloseRunsNoRule) {
    f.Type("BAD");
    EXPECT_TRUE(f.UserClose());
    EXPECT_EQ(f.rules, 0);
    EXPECT_TRUE(desk.Done()) << desk.Pending();
}

// ---- The date and masked boxes take the same road (CommittedBox::Committed) -------------------------------

// A period's first day (a date picker) whose rule refuses a day after 2030, and a date typed into a masked
// box whose rule refuses a text that is no date; a remark box, a Save button and a Close button that leaves
// without checks, as the denials window has it.
class frmDates : public Form {
public:
    frmDates() : Form("frmDates") {
        dtpFrom.KeyPress = [this](int& k) { EnterCommits(dtpFrom, k); };
        mskDate.KeyPress = [this](int& k) { EnterCommits(mskDate, k); };
        mskDate.PromptChar(" ");
        mskDate.Mask("##/##/####");
        dtpFrom.Committed = [this](bool& Cancel) {
            ++rules;
            const std::string day = rt::Format(dtpFrom.Value(), "MM/dd/yyyy");
            log += "rule(" + day + ");";
            if (dtpFrom.Value().Year() > 2030) {
                MsgBox("Too late: " + day);
                Cancel = true;
                return;
            }
            lblShown.Caption(day);
        };
        mskDate.Committed = [this](bool& Cancel) {
            ++rules;
            log += "rule(" + mskDate.Text() + ");";
            if (!rt::DateTime::ParseText(mskDate.Text())) {
                MsgBox("Invalid date!");
                Cancel = true;
                return;
            }
            lblShown.Caption(mskDate.Text());
        };
        dtpFrom.Validate = [this](bool&) { log += "validate;"; };
        mskDate.Validate = [this](bool&) { log += "validate;"; };
        cmdSave.Click = [this] { log += "save(" + lblShown.Caption() + ");"; };
        cmdClose.CausesValidation(false);
        cmdClose.Click = [this] { Unload(); };
    }
    // Enter runs the rule, then moves on as the windows do.
    template <class B> void EnterCommits(B& box, int& k) {
        if (k != vbKeyReturn) return;
        k = 0;
        if (box.Commit()) FocusNext();
    }
    int rules = 0;
    std::string log;
    DatePicker dtpFrom{*this, "dtpFrom"};
    MaskEdBox mskDate{*this, "mskDate"};
    Label lblShown{*this, "lblShown"};
    TextBox txtRemarks{*this, "txtRemarks"};
    CommandButton cmdSave{*this, "cmdSave"};
    CommandButton cmdClose{*this, "cmdClose"};
};

// One of the two boxes: how it is focused and emptied, a text its rule takes (and what it shows), one it
// refuses (and what it says), and whether the box holds a text the rule would refuse after the refusal.
struct DateBoxKind {
    const char* name;
    std::function<Control&(frmDates&)> box;
    std::function<bool(frmDates&)> pending;
    std::function<void(frmDates&)> fromCode; // a value written by the window itself
    const char* good;
    const char* shown;
    const char* bad;
    const char* told;
};

const DateBoxKind kDateBoxKinds[] = {
    {"date picker", [](frmDates& f) -> Control& { return f.dtpFrom; },
     [](frmDates& f) { return f.dtpFrom.CommitPending(); },
     [](frmDates& f) { f.dtpFrom.Value(rt::DateTime::FromParts(2020, 1, 1)); }, "03152024", "03/15/2024",
     "01012031", "Too late: 01/01/2031"},
    {"masked date box", [](frmDates& f) -> Control& { return f.mskDate; },
     [](frmDates& f) { return f.mskDate.CommitPending(); },
     [](frmDates& f) { f.mskDate.Text("01/01/2020"); }, "03152024", "03/15/2024", "02302024", "Invalid date!"},
};

class DateBoxCommit : public ::testing::Test {
protected:
    void SetUp() override {
        Forms::Reset();
        f.Show();
    }
    void TearDown() override {
        EXPECT_TRUE(desk.Failures().empty()) << desk.Failures().front();
        Forms::Reset();
    }
    // The box focused and emptied from code, nothing ruled on yet.
    void Fresh(const DateBoxKind& k) {
        ASSERT_TRUE(k.box(f).SetFocus());
        f.dtpFrom.Value(rt::DateTime::FromParts(2020, 1, 1));
        EmptyMask();
        f.lblShown.Caption("");
        f.rules = 0;
        f.log.clear();
    }
    // Emptied from code, typing starts at its first place again.
    void EmptyMask() {
        f.mskDate.Text("");
        f.mskDate.SelStart(0);
    }
    ScriptedDesktop desk;
    frmDates f;
};

void LeaveDateBoxBy(frmDates& f, BoxCommitLeave l) {
    switch (l) {
    case BoxCommitLeave::Enter:
        f.Type("\r");
        break;
    case BoxCommitLeave::Tab:
        f.Type("\t");
        break;
    case BoxCommitLeave::ClickBox:
        f.txtRemarks.UserClick();
        break;
    case BoxCommitLeave::ClickSave:
        f.cmdSave.UserClick();
        break;
    }
}

TEST_F(DateBoxCommit, EveryWayOfLeavingRunsTheRuleOnceBeforeValidateAndTheClick) {
    for (const DateBoxKind& k : kDateBoxKinds) {
        for (BoxCommitLeave l : {BoxCommitLeave::Enter, BoxCommitLeave::Tab, BoxCommitLeave::ClickBox, BoxCommitLeave::ClickSave}) {
            SCOPED_TRACE(std::string(k.name) + ", " + BoxCommitLeaveName(l));
            Fresh(k);
            f.Type(k.good);
            EXPECT_TRUE(k.pending(f));
            LeaveDateBoxBy(f, l);
            EXPECT_EQ(f.rules, 1);
            EXPECT_EQ(f.lblShown.Caption(), k.shown);
            EXPECT_NE(f.ActiveControl(), &k.box(f));
            EXPECT_FALSE(k.pending(f));
            const std::string ruled = "rule(" + std::string(k.shown) + ");";
            EXPECT_EQ(f.log, l == BoxCommitLeave::ClickSave ? ruled + "validate;save(" + k.shown + ");"
                                                            : ruled + "validate;");
        }
    }
}

TEST_F(DateBoxCommit, ARefusingRuleKeepsTheFocusAndSaysWhyOncePerDate) {
    for (const DateBoxKind& k : kDateBoxKinds) {
        for (BoxCommitLeave l : {BoxCommitLeave::Enter, BoxCommitLeave::Tab, BoxCommitLeave::ClickBox, BoxCommitLeave::ClickSave}) {
            SCOPED_TRACE(std::string(k.name) + ", " + BoxCommitLeaveName(l));
            Fresh(k);
            f.Type(k.bad);
            desk.ExpectMsgBox(k.told, vbOK);
            LeaveDateBoxBy(f, l);
            EXPECT_TRUE(desk.Done()) << desk.Pending();
            EXPECT_EQ(f.ActiveControl(), &k.box(f)) << "the clerk stays to correct it";
            EXPECT_EQ(f.rules, 1);
            EXPECT_EQ(f.lblShown.Caption(), "") << "neither Validate nor the button ran";
            // Told once: the same date leaves by Tab without the message again.
            f.Type("\t");
            EXPECT_EQ(f.rules, 1);
            EXPECT_NE(f.ActiveControl(), &k.box(f));
            // A corrected date is ruled on again.
            ASSERT_TRUE(k.box(f).SetFocus());
            EmptyMask();
            f.Type(std::string(k.good) + "\t");
            EXPECT_EQ(f.lblShown.Caption(), k.shown);
        }
    }
}

TEST_F(DateBoxCommit, AValueFromCodeOrNoChangeAtAllRunsNoRule) {
    for (const DateBoxKind& k : kDateBoxKinds) {
        SCOPED_TRACE(k.name);
        Fresh(k);
        k.fromCode(f);
        f.Type("\t");
        ASSERT_TRUE(k.box(f).SetFocus());
        f.txtRemarks.UserClick();
        EXPECT_EQ(f.rules, 0);
        // Typed, then written over by the window: nothing is left to rule on.
        ASSERT_TRUE(k.box(f).SetFocus());
        EmptyMask();
        f.Type(k.good);
        EXPECT_TRUE(k.pending(f));
        k.fromCode(f);
        f.Type("\t");
        EXPECT_EQ(f.rules, 0);
    }
    // A date typed that is the one the picker holds changes nothing; a day that does not exist is refused
    // whole by the picker itself, and its rule has nothing to rule on.
    Fresh(kDateBoxKinds[0]);
    f.Type("01012020");
    EXPECT_FALSE(f.dtpFrom.CommitPending());
    f.Type("02302024\t");
    EXPECT_EQ(f.rules, 0);
    EXPECT_EQ(f.dtpFrom.Value(), rt::DateTime::FromParts(2020, 1, 1));
}

TEST_F(DateBoxCommit, ADatePickedOrSteppedIsThePersonsToo) {
    Fresh(kDateBoxKinds[0]);
    ASSERT_TRUE(f.dtpFrom.UserSetValue(rt::DateTime::FromParts(2024, 3, 15))); // the calendar
    f.cmdSave.UserClick();
    EXPECT_EQ(f.log, "rule(03/15/2024);validate;save(03/15/2024);");
    Fresh(kDateBoxKinds[0]);
    f.PressKey(vbKeyUp); // the arrow steps a day
    f.Type("\t");
    EXPECT_EQ(f.lblShown.Caption(), "01/02/2020");
    // A masked box's text the renderer hands over whole.
    Fresh(kDateBoxKinds[1]);
    ASSERT_TRUE(f.mskDate.UserSetText("12/31/2024"));
    f.Type("\t");
    EXPECT_EQ(f.lblShown.Caption(), "12/31/2024");
}

TEST_F(DateBoxCommit, TheWindowsCloseAndAButtonThatLeavesWithoutChecksRunNoRule) {
    for (const DateBoxKind& k : kDateBoxKinds) {
        SCOPED_TRACE(k.name);
        Fresh(k);
        f.Type(k.bad);
        f.cmdClose.UserClick();
        EXPECT_FALSE(f.IsLoaded()) << "Close leaves without the check";
        EXPECT_EQ(f.rules, 0);
        f.Show();
        Fresh(k);
        f.Type(k.bad);
        EXPECT_TRUE(f.UserClose());
        EXPECT_EQ(f.rules, 0);
        EXPECT_TRUE(desk.Done()) << desk.Pending();
        f.Show();
    }
}

// A box whose window leaves Enter to it: Enter rules on what was typed, once, and the clerk stays in the box.
TEST_F(DateBoxCommit, EnterLeftToTheBoxRunsTheRuleAndStays) {
    f.dtpFrom.KeyPress = nullptr;
    f.mskDate.KeyPress = nullptr;
    for (const DateBoxKind& k : kDateBoxKinds) {
        SCOPED_TRACE(k.name);
        Fresh(k);
        f.Type("\r");
        EXPECT_EQ(f.rules, 0) << "nothing typed, nothing to rule on";
        f.Type(std::string(k.good) + "\r");
        EXPECT_EQ(f.lblShown.Caption(), k.shown);
        EXPECT_EQ(f.ActiveControl(), &k.box(f));
        f.Type("\r\t");
        EXPECT_EQ(f.rules, 1);
        EXPECT_EQ(f.log, "rule(" + std::string(k.shown) + ");validate;");
    }
}

// A zip box whose rule opens the picker (or tells the clerk) for a code it does not know, beside the "..."
// button that opens the same picker, a check box and an option. A press on any of them after typing leaves
// the box first: when the box's rule raised a window, that window took the press, so the pressed control
// does nothing more (no second picker, no command run under the rule's message); otherwise the press acts.
class frmPicked : public Form {
public:
    frmPicked() : Form("frmPicked") {}
    TextBox txtSearch{*this, "txtSearch"};
};

class frmZip : public Form {
public:
    frmZip() : Form("frmZip") {
        txtZip.Committed = [this](bool&) {
            if (txtZip.Text() == "6000")
                lblProvince.Caption("CEBU");
            else if (txtZip.Text() == "7777")
                MsgBox("Zip code 7777 is not in the list.");
            else
                Pick();
        };
        cmdFindZip.Click = [this] {
            ++clicks;
            Pick();
        };
        chkKeep.Click = [this] { ++clicks; };
        optA.Click = [this] { ++clicks; };
        optB.Click = [this] { ++clicks; };
    }
    void Pick() {
        Forms::Get<frmPicked>().Show(vbModal);
        ++pickers;
    }
    int pickers = 0, clicks = 0;
    TextBox txtZip{*this, "txtZip"};
    Label lblProvince{*this, "lblProvince"};
    CommandButton cmdFindZip{*this, "cmdFindZip"};
    CheckBox chkKeep{*this, "chkKeep"};
    OptionButton optA{*this, "optA"};
    OptionButton optB{*this, "optB"};
};

TEST(BoxCommitPress, APressWhoseBoxRaisedAWindowClicksNothing) {
    struct Row {
        const char* typed;
        int pickersByRule; // the windows the box's own rule raises
        bool message;
    };
    const Row rows[] = {{"6000", 0, false}, {"9999", 1, false}, {"7777", 0, true}};
    struct Press {
        const char* name;
        std::function<bool(frmZip&)> press;
        int pickersByClick; // what the pressed control runs when the press reaches it
    };
    const Press presses[] = {
        {"a click on the zip button", [](frmZip& f) { return f.cmdFindZip.UserClick(); }, 1},
        {"a mouse press on the zip button",
         [](frmZip& f) { return f.cmdFindZip.UserMouse(vbLeftButton, 0, 1, 1); }, 1},
        {"a click on the check box", [](frmZip& f) { return f.chkKeep.UserClick(); }, 0},
        {"a click on an option", [](frmZip& f) { return f.optB.UserClick(); }, 0},
    };
    for (const Row& r : rows)
        for (const Press& p : presses) {
            SCOPED_TRACE(std::string(r.typed) + ", " + p.name);
            Forms::Reset();
            ScriptedDesktop desk;
            frmZip f;
            f.Show();
            int pickersShown = 0;
            desk.OnModal("frmPicked", [&pickersShown](Form& picker) {
                ++pickersShown;
                picker.Unload(); // given up, as with Esc
            });
            // The second press, which always reaches the control, needs a picker of its own.
            desk.OnModal("frmPicked", [&pickersShown](Form& picker) {
                ++pickersShown;
                picker.Unload();
            });
            if (r.message) desk.ExpectMsgBox("Zip code 7777 is not in the list.");
            ASSERT_TRUE(f.txtZip.SetFocus());
            f.Type(r.typed);
            const bool byRule = r.pickersByRule > 0 || r.message;
            p.press(f);
            EXPECT_EQ(f.pickers, r.pickersByRule + (byRule ? 0 : p.pickersByClick)) << "one picker, once";
            EXPECT_EQ(f.clicks, byRule ? 0 : 1);
            EXPECT_EQ(f.ActiveControl() == &f.txtZip, false) << "the box is left";
            EXPECT_EQ(f.lblProvince.Caption(), r.typed == std::string("6000") ? "CEBU" : "");
            // The clerk presses again: nothing is left to rule on, the control acts.
            const int clicksBefore = f.clicks, pickersBefore = f.pickers;
            p.press(f);
            const bool optionChosenAlready = p.name == std::string("a click on an option") && !byRule;
            EXPECT_EQ(f.clicks, clicksBefore + (optionChosenAlready ? 0 : 1));
            EXPECT_EQ(f.pickers, pickersBefore + p.pickersByClick);
            EXPECT_EQ(pickersShown, f.pickers);
            EXPECT_TRUE(desk.Failures().empty()) << desk.Failures().front();
            Forms::Reset();
        }
}

} // namespace

// ---- A box laid over a grid's cell is the grid's editor (TextBox::CellEditorOf) -------------------------------

namespace {

// A payments grid whose Payment cell is typed into through a box laid over it. As the windows do, the box
// writes what is typed into the cell as it changes, and its rule (Committed) works the row's Net out: Enter
// runs it and goes on to the next row, Up and Down move the box a row; every other way of leaving is the
// platform's.
class frmCellBox : public Form {
public:
    frmCellBox() : Form("frmCellBox") {
        grdPay.Rows(4);
        grdPay.Cols(4);
        for (int r = 1; r < 4; ++r) {
            grdPay.TextMatrix(r, 1, "DR " + std::to_string(r));
            grdPay.TextMatrix(r, kPayment, "0.00");
            grdPay.TextMatrix(r, kNet, "0.00");
        }
        txtAmount.Visible(false);
        txtAmount.CellEditorOf(&grdPay);
        grdPay.EnterCell = [this] { Place(); };
        txtAmount.Change = [this] {
            if (txtAmount.Visible() && grdPay.Col() == kPayment) grdPay.TextMatrix(grdPay.Row(), kPayment, txtAmount.Text());
        };
        txtAmount.Committed = [this](bool& Cancel) {
            ++rules;
            const int r = grdPay.Row();
            if (!rt::IsNumeric(txtAmount.Text())) {
                MsgBox("Not an amount");
                Cancel = true;
                return;
            }
            grdPay.TextMatrix(r, kNet, rt::Format(rt::CDbl(txtAmount.Text()) * 0.9, "0.00"));
        };
        txtAmount.KeyPress = [this](int& k) {
            if (k != vbKeyReturn) return;
            k = 0;
            if (!txtAmount.Commit()) return;
            if (grdPay.Row() < grdPay.Rows() - 1) grdPay.Row(grdPay.Row() + 1);
        };
        txtAmount.KeyDown = [this](int& k, int) {
            if (k != vbKeyUp && k != vbKeyDown) return;
            const int r = grdPay.Row() + (k == vbKeyDown ? 1 : -1);
            k = 0;
            if (r >= 1 && r < grdPay.Rows()) grdPay.Row(r);
        };
        grdPay.Click = [this] { Place(); };
        cmdSave.Click = [this] { saved = grdPay.TextMatrix(2, kPayment) + "/" + grdPay.TextMatrix(2, kNet); };
    }
    void Place() {
        if (grdPay.Col() != kPayment) {
            txtAmount.Visible(false);
            return;
        }
        txtAmount.Text(grdPay.TextMatrix(grdPay.Row(), kPayment));
        txtAmount.Visible(true);
        if (selectsOnOpening) txtAmount.SelectAll();
        txtAmount.SetFocus();
    }
    bool selectsOnOpening = true; // false: a window that only writes the cell into the box and shows it
    static constexpr int kPayment = 2, kNet = 3;
    int rules = 0;
    std::string saved;
    ListGrid grdPay{*this, "grdPay"};
    TextBox txtAmount{*this, "txtAmount"};
    CommandButton cmdSave{*this, "cmdSave"};
    CommandButton cmdClose{*this, "cmdClose"};
};

enum class CellLeave { Enter, Tab, ClickNameCell, ClickPaymentCell, Down, Up, ClickSave };
const char* CellLeaveName(CellLeave l) {
    static const char* names[] = {"Enter", "Tab", "a click on the name cell", "a click on another payment",
                                  "Down", "Up", "a click on Save"};
    return names[static_cast<int>(l)];
}
constexpr CellLeave kCellLeaves[] = {CellLeave::Enter, CellLeave::Tab, CellLeave::ClickNameCell,
                                     CellLeave::ClickPaymentCell, CellLeave::Down, CellLeave::Up,
                                     CellLeave::ClickSave};
void LeaveCellBy(frmCellBox& f, CellLeave l) {
    switch (l) {
    case CellLeave::Enter:
        f.Type("\r");
        break;
    case CellLeave::Tab:
        f.Type("\t");
        break;
    case CellLeave::ClickNameCell:
        f.grdPay.UserClickCell(2, 1);
        break;
    case CellLeave::ClickPaymentCell:
        f.grdPay.UserClickCell(3, frmCellBox::kPayment);
        break;
    case CellLeave::Down:
        f.PressKey(vbKeyDown);
        break;
    case CellLeave::Up:
        f.PressKey(vbKeyUp);
        break;
    case CellLeave::ClickSave:
        f.cmdSave.UserClick();
        break;
    }
}

class CellBoxCommit : public ::testing::Test {
protected:
    void SetUp() override {
        Forms::Reset();
        f.Show();
    }
    void TearDown() override {
        EXPECT_TRUE(desk.Failures().empty()) << desk.Failures().front();
        Forms::Reset();
    }
    // The box over the Payment cell of row 2 (Up and Down then have a row to go to).
    void Open() {
        f.rules = 0;
        f.saved.clear();
        ASSERT_TRUE(f.grdPay.UserClickCell(2, frmCellBox::kPayment));
        ASSERT_TRUE(f.txtAmount.Visible());
        ASSERT_EQ(f.ActiveControl(), &f.txtAmount);
    }
    ScriptedDesktop desk;
    frmCellBox f;
};

} // namespace

// Whichever way the box is left, the row holds the figures Enter gives it, worked out once.
TEST_F(CellBoxCommit, EveryWayOfLeavingTakesTheCellAsEnterDoes) {
    for (CellLeave l : kCellLeaves) {
        SCOPED_TRACE(CellLeaveName(l));
        for (int r = 1; r < 4; ++r) {
            f.grdPay.TextMatrix(r, frmCellBox::kPayment, "0.00");
            f.grdPay.TextMatrix(r, frmCellBox::kNet, "0.00");
        }
        Open();
        f.Type("1120");
        LeaveCellBy(f, l);
        EXPECT_EQ(f.rules, 1);
        EXPECT_EQ(f.grdPay.TextMatrix(2, frmCellBox::kPayment), "1120");
        EXPECT_EQ(f.grdPay.TextMatrix(2, frmCellBox::kNet), "1008.00");
        EXPECT_FALSE(f.txtAmount.CommitPending());
        if (l == CellLeave::ClickSave) EXPECT_EQ(f.saved, "1120/1008.00") << "Save took the row worked out";
        EXPECT_EQ(f.grdPay.TextMatrix(3, frmCellBox::kNet), "0.00") << "no other row worked out";
        EXPECT_EQ(f.grdPay.TextMatrix(1, frmCellBox::kNet), "0.00");
    }
}

// A box opened over a cell holds the cell's text selected, also where the window does not select it: what is
// typed replaces the amount instead of being added to its end ("0.001120", an amount nobody typed).
TEST_F(CellBoxCommit, TypingReplacesTheCellsAmount) {
    f.selectsOnOpening = false;
    for (const char* held : {"0.00", "300.00", ""}) {
        SCOPED_TRACE(std::string("the cell held \"") + held + "\"");
        f.grdPay.TextMatrix(2, frmCellBox::kPayment, held);
        Open();
        EXPECT_EQ(f.txtAmount.Text(), held);
        EXPECT_EQ(f.txtAmount.SelLength(), static_cast<int>(std::string(held).size()));
        f.Type("1120\t");
        EXPECT_EQ(f.grdPay.TextMatrix(2, frmCellBox::kPayment), "1120");
        EXPECT_EQ(f.grdPay.TextMatrix(2, frmCellBox::kNet), "1008.00");
    }
    // Typing goes on where the person left the caret: only the opening selects.
    Open();
    f.Type("12");
    f.Type("5");
    EXPECT_EQ(f.txtAmount.Text(), "125");
}

// A rule that refuses keeps the box on its cell, said once; Up and Down do not move it.
TEST_F(CellBoxCommit, ARefusingRuleKeepsTheBoxOnItsCell) {
    for (CellLeave l : kCellLeaves) {
        SCOPED_TRACE(CellLeaveName(l));
        Open();
        f.Type("12x");
        desk.ExpectMsgBox("Not an amount", vbOK);
        LeaveCellBy(f, l);
        EXPECT_TRUE(desk.Done()) << desk.Pending();
        EXPECT_EQ(f.ActiveControl(), &f.txtAmount);
        EXPECT_EQ(f.grdPay.Row(), 2);
        EXPECT_EQ(f.grdPay.Col(), frmCellBox::kPayment);
        EXPECT_EQ(f.saved, "");
        f.txtAmount.Text("0.00");
    }
}

// Esc gives the typing up: the cell (which took the typing as it came) holds what it held, the box hides,
// nothing is worked out and the grid has the focus; only a second Esc reaches the window. What a commit took
// stays: Esc gives up only what was typed since.
TEST_F(CellBoxCommit, EscGivesTheTypingUpAndKeepsWhatWasCommitted) {
    f.grdPay.TextMatrix(2, frmCellBox::kPayment, "300.00");
    Open();
    f.Type("450");
    EXPECT_EQ(f.grdPay.TextMatrix(2, frmCellBox::kPayment), "450");
    f.PressKey(vbKeyEscape);
    EXPECT_EQ(f.grdPay.TextMatrix(2, frmCellBox::kPayment), "300.00");
    EXPECT_EQ(f.grdPay.TextMatrix(2, frmCellBox::kNet), "0.00");
    EXPECT_EQ(f.txtAmount.Text(), "300.00");
    EXPECT_FALSE(f.txtAmount.Visible());
    EXPECT_EQ(f.ActiveControl(), &f.grdPay);
    EXPECT_EQ(f.rules, 0);
    f.cmdSave.UserClick();
    EXPECT_EQ(f.saved, "300.00/0.00") << "Save takes nothing given up";
    EXPECT_TRUE(f.IsLoaded());

    // Committed by Tab, then typed again and given up: the committed amount stays.
    Open();
    f.Type("500\t");
    ASSERT_EQ(f.rules, 1);
    ASSERT_TRUE(f.txtAmount.SetFocus());
    f.txtAmount.SelectAll();
    f.Type("7");
    f.PressKey(vbKeyEscape);
    EXPECT_EQ(f.grdPay.TextMatrix(2, frmCellBox::kPayment), "500");
    EXPECT_EQ(f.grdPay.TextMatrix(2, frmCellBox::kNet), "450.00");
    EXPECT_EQ(f.rules, 1);
}
