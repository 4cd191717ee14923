// The windows layer's rules, exercised through small windows of the tests' own.
#include <gtest/gtest.h>

#include "platform/ui/ScriptedDesktop.h"
#include "platform/ui/Ui.h"

namespace {

using namespace ui;

// A data window: a member frame with an option group, a tab control with a page container, keys.
class frmSample : public Form {
public:
    // The controls are members declared further down, so they already exist when this body runs
    // and handlers can be attached to them. Each handler appends its name to log, which lets a
    // test compare both which events came and in what order.
    frmSample() : Form("frmSample") {
        Caption("Sample");
        // Lets the window see each key before the focused control does. Both the Esc handling and
        // the Form_KeyDown entries in log rely on it.
        KeyPreview(true);
        txtName.Change = [this] { log += "txtName_Change;"; };
        chkSenior.Click = [this] { log += "chkSenior_Click;"; };
        cmbType.Click = [this] { log += "cmbType_Click;"; };
        lblTotal.Change = [this] { log += "lblTotal_Change;"; };
        // One handler serves the whole array and is told the element's index, so selecting
        // optCase(2) logs "optCase_Click(2);".
        optCase.On(&OptionButton::Click,
                   [this](int Index) { log += "optCase_Click(" + std::to_string(Index) + ");"; });
        // The handler edits the character through the reference: 0 drops it, and taking 32 from a
        // lower-case letter gives its capital, so 'a' (97) becomes 'A' (65). The log line comes
        // last and is written for dropped characters too.
        txtMember.On(&TextBox::KeyPress, [this](int Index, int& KeyAscii) {
            // The Tab is queued, not carried out here, so the rest of the handler still runs for
            // the box that received Enter and the focus moves afterwards.
            if (KeyAscii == vbKeyReturn) SendKeys("{TAB}");
            if (KeyAscii == '\'') KeyAscii = 0; // single quotes never reach a statement
            if (KeyAscii >= 'a' && KeyAscii <= 'z') KeyAscii -= 32;
            log += "txtMember_KeyPress(" + std::to_string(Index) + ");";
        });
        cmdSave.Click = [this] { log += "cmdSave_Click;"; };
    }

    // Plain counters of the object, not control state: they go on counting across an unload and a
    // second load.
    int loads = 0, activations = 0, queryUnloads = 0;
    bool refuseClose = false;
    std::string log;
    std::string Result; // a public property kept after closing

    // Members are built in the order they are declared, and each control is handed its container,
    // so a frame must stand before the controls inside it. The order also decides the focus:
    // txtMember(0) is the first box to receive it on Show.
    Frame fraMember{*this, "fraMember"};
    ControlArray<TextBox> txtMember{fraMember, "txtMember", 3};
    TextBox txtName{fraMember, "txtName"};
    Frame fraCase{*this, "fraCase"};
    ControlArray<OptionButton> optCase{fraCase, "optCase", 4};
    // Placed on the form itself while optCase sits in fraCase, so the two belong to different
    // option groups.
    OptionButton optOther{*this, "optOther"};
    CheckBox chkSenior{*this, "chkSenior"};
    ComboBox cmbType{*this, "cmbType"};
    Label lblTotal{*this, "lblTotal"};
    // The page frames below take ssTab.Pages(0) and Pages(1) as their containers, so the tab
    // control and its two captions have to come first.
    TabControl ssTab{*this, "ssTab", std::vector<std::string>{"&1. Patient", "&2. Doctors"}};
    Frame fraPage0{ssTab.Pages(0), "fraPage0"};
    TextBox txtPage0{fraPage0, "txtPage0"};
    Frame fraPage1{ssTab.Pages(1), "fraPage1"};
    TextBox txtPage1{fraPage1, "txtPage1"};
    CommandButton cmdSave{*this, "cmdSave"};
    Timer tmrBlink{*this, "tmrBlink"};

protected:
    // Runs on every load, not once per object. Tests count on the resulting positions: SSS is
    // entry 0 and GSIS is entry 1.
    void Form_Load() override {
        ++loads;
        cmbType.AddItem("SSS");
        cmbType.AddItem("GSIS");
    }
    void Form_Activate() override { ++activations; }
    // Runs for each attempt to close through Unload, and a No sets Cancel, which keeps the window
    // loaded. A test that unloads this window must therefore queue an answer to the question
    // beforehand, or the scripted desktop reports an unexpected box.
    void Form_QueryUnload(int& Cancel, int) override {
        ++queryUnloads;
        if (MsgBox("Are you sure to exit this window?", vbYesNo | vbQuestion, "MESSAGE") == vbNo) Cancel = 1;
    }
    // KeyCode is the key, not the character: typing "x" logs 88, the code of 'X'. The entry is
    // written before Esc is acted on, and Esc goes through Unload, so the closing question still
    // decides.
    void Form_KeyDown(int& KeyCode, int) override {
        log += "Form_KeyDown(" + std::to_string(KeyCode) + ");";
        if (KeyCode == vbKeyEscape) Unload();
    }
};

// The scripted desktop belongs to the fixture, so it outlives the windows a test creates as
// locals. Those are gone by the time TearDown runs.
class UiTest : public ::testing::Test {
protected:
    // The desktop records a failure as well as throwing it, so one that the code under test
    // swallowed still shows up here. A test that provokes failures on purpose has to empty the
    // list first.
    void TearDown() override {
        EXPECT_TRUE(desk.Failures().empty()) << desk.Failures().front();
        // Something left pending means a scripted answer was queued for a dialog that never
        // appeared.
        EXPECT_EQ(desk.Pending(), "");
        // Windows obtained through Forms::Get are kept between calls, so they are dropped here to
        // give the next test fresh ones.
        Forms::Reset();
    }
    ScriptedDesktop desk;
};

TEST_F(UiTest, ProgrammaticChangesRaiseEventsOnlyWhenTheValueChanges) {
    frmSample f;
    f.Load();
    // The rows run in order against one window and build on each other: a "same" row only means
    // something because the row before it has just set that value. Clearing an option raises no
    // Click, unlike selecting it.
    struct Case {
        const char* name;
        std::function<void()> set;
        const char* expected;
    } cases[] = {
        {"text set", [&] { f.txtName.Text("JUAN"); }, "txtName_Change;"},
        {"text same", [&] { f.txtName.Text("JUAN"); }, ""},
        {"check ticked", [&] { f.chkSenior.Value(vbChecked); }, "chkSenior_Click;"},
        {"check same", [&] { f.chkSenior.Value(vbChecked); }, ""},
        {"check greyed", [&] { f.chkSenior.Value(vbGrayed); }, "chkSenior_Click;"},
        {"combo index", [&] { f.cmbType.ListIndex(1); }, "cmbType_Click;"},
        {"combo same", [&] { f.cmbType.ListIndex(1); }, ""},
        {"label caption", [&] { f.lblTotal.Caption(" 100.00"); }, "lblTotal_Change;"},
        {"label same", [&] { f.lblTotal.Caption(" 100.00"); }, ""},
        {"option selected", [&] { f.optCase(2).Value(true); }, "optCase_Click(2);"},
        {"option same", [&] { f.optCase(2).Value(true); }, ""},
        {"option cleared", [&] { f.optCase(2).Value(false); }, ""},
    };
    for (auto& c : cases) {
        // Emptied before each step, so that only the events of that step are compared.
        f.log.clear();
        c.set();
        EXPECT_EQ(f.log, c.expected) << c.name;
    }
    // A check box takes 0 (clear), 1 (ticked) or 2 (greyed); 3 is refused with an error.
    EXPECT_THROW(f.chkSenior.Value(3), Error);
}

TEST_F(UiTest, OptionsFormGroupsPerContainerAndMayHaveNoneSelected) {
    frmSample f;
    f.Load();
    // Selected before any optCase element, so that a group wrongly spanning the whole form would
    // clear it in the steps below.
    f.optOther.Value(true);
    f.optCase(0).Value(true);
    f.optCase(3).Value(true);
    EXPECT_FALSE(f.optCase(0).Value());
    EXPECT_TRUE(f.optCase(3).Value());
    EXPECT_TRUE(f.optOther.Value()) << "an option of another container is left alone";
    // Clearing the selected option does not select a neighbour, so the whole group ends up empty.
    f.optCase(3).Value(false);
    for (int i = 0; i < 4; ++i)
        EXPECT_FALSE(f.optCase(i).Value());
}

TEST_F(UiTest, ComboTextSelectsOnListStyleAndRaisesChangeOnDropDown) {
    frmSample f;
    f.Load();
    f.cmbType.Style(vbComboDropdownList);
    // In the list-only style, assigning text searches the entries without regard to case, and Text
    // then reads back the entry's own spelling.
    f.cmbType.Text("gsis");
    EXPECT_EQ(f.cmbType.ListIndex(), 1);
    EXPECT_EQ(f.cmbType.Text(), "GSIS");
    f.cmbType.Text("PHILHEALTH"); // not an entry: nothing stays selected
    EXPECT_EQ(f.cmbType.ListIndex(), -1);
    EXPECT_EQ(f.cmbType.Text(), "");

    // Attached only now, so the count covers just the assignment made in the drop-down style.
    int changes = 0;
    f.cmbType.Change = [&] { ++changes; };
    f.cmbType.Style(vbComboDropdown);
    f.cmbType.Text("SSS");
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(f.cmbType.ListIndex(), 0);
    // GSIS is entry 1 and gets the number 4. Removing entry 0 moves it up, so the 4 is then read
    // at index 0. The removed entry was the selected one, which leaves no selection.
    f.cmbType.ItemData(1, 4);
    f.cmbType.RemoveItem(0);
    EXPECT_EQ(f.cmbType.ItemData(0), 4) << "item data moves with its entry";
    EXPECT_EQ(f.cmbType.ListIndex(), -1);
}

TEST_F(UiTest, DisabledContainerTakesChildrenOutOfUseAndTabOrder) {
    frmSample f;
    f.Show();
    EXPECT_TRUE(f.txtMember(0).HasFocus()) << "the first control in Tab order gets the focus";
    f.fraMember.Enabled(false);
    EXPECT_FALSE(f.txtName.Usable());
    EXPECT_FALSE(f.txtName.UserSetText("X"));
    // This is a snapshot. It has to be taken again after a container changes, as is done below for
    // fraPage1.
    auto order = f.TabOrder();
    EXPECT_EQ(std::count(order.begin(), order.end(), &f.txtName), 0);
    // A page that is not shown keeps its controls in the Tab order; its disabled container does not.
    EXPECT_EQ(f.ssTab.Tab(), 0);
    EXPECT_NE(std::find(order.begin(), order.end(), &f.txtPage1), order.end());
    EXPECT_FALSE(f.txtPage1.Usable()) << "but the person cannot click it";
    f.fraPage1.Enabled(false);
    order = f.TabOrder();
    EXPECT_EQ(std::find(order.begin(), order.end(), &f.txtPage1), order.end());
    f.fraMember.Visible(false);
    EXPECT_FALSE(f.txtMember(1).TabReachable());
}

TEST_F(UiTest, EnterQueuesOneTabAfterTheHandlersAndKeyPressCanChangeTheCharacter) {
    frmSample f;
    f.Show();
    ASSERT_TRUE(f.txtMember(0).HasFocus());
    // The handler capitalises the letters and zeroes the quote, so four typed characters leave
    // three in the box.
    f.Type("ab'c");
    EXPECT_EQ(f.txtMember(0).Text(), "ABC");
    f.log.clear();
    f.Type("\r");
    // The queued Tab moves the focus but adds no Form_KeyDown entry, so the log holds only what
    // Enter itself raised.
    EXPECT_EQ(f.log, "Form_KeyDown(13);txtMember_KeyPress(0);") << "the form sees the key first";
    EXPECT_TRUE(f.txtMember(1).HasFocus());
    // The focus is on element 1 here. With element 2 disabled, the next stop in the same frame is
    // txtName.
    f.txtMember(2).Enabled(false);
    f.Type("\r");
    EXPECT_TRUE(f.txtName.HasFocus()) << "Tab skips disabled controls";
}

TEST_F(UiTest, TextBoxSelectsWithShiftAndCtrlAndTypingReplacesTheSelection) {
    // Keys pressed in "DELA CRUZ" with the caret at the end; what is selected afterwards.
    struct Case {
        const char* name;
        std::vector<std::pair<int, int>> keys; // key code, shift state
        // selStart is the lower end of the selection, whichever way it grew. From caret 9, two
        // Shift+Left give start 7 and length 2 while the fixed end stays at 9; a Shift+Right then
        // shrinks it to start 8, length 1. Ctrl+Shift+Left runs back to the C of CRUZ, giving
        // start 5 and length 4.
        int selStart, selLength;
    } cases[] = {
        {"Shift+Left twice", {{vbKeyLeft, vbShiftMask}, {vbKeyLeft, vbShiftMask}}, 7, 2},
        {"Shift+Left then Shift+Right", {{vbKeyLeft, vbShiftMask}, {vbKeyLeft, vbShiftMask}, {vbKeyRight, vbShiftMask}}, 8, 1},
        {"Shift+Home", {{vbKeyHome, vbShiftMask}}, 0, 9},
        {"Home then Shift+End", {{vbKeyHome, 0}, {vbKeyEnd, vbShiftMask}}, 0, 9},
        {"Home, Shift+Right past a Shift+Left", {{vbKeyHome, 0}, {vbKeyRight, vbShiftMask}, {vbKeyRight, vbShiftMask}, {vbKeyLeft, vbShiftMask}}, 0, 1},
        {"Ctrl+Shift+Left takes a word", {{vbKeyLeft, vbShiftMask | vbCtrlMask}}, 5, 4},
        {"Ctrl+A", {{'A', vbCtrlMask}}, 0, 9},
        {"Left collapses a selection to its start", {{vbKeyHome, vbShiftMask}, {vbKeyLeft, 0}}, 0, 0},
        {"Shift+Left at the start", {{vbKeyHome, 0}, {vbKeyLeft, vbShiftMask}}, 0, 0},
    };
    for (const Case& c : cases) {
        // A new window for each case, so no selection or caret position carries over from the one
        // before.
        frmSample f;
        f.Show();
        TextBox& t = f.txtName;
        t.Text("DELA CRUZ");
        t.SetFocus();
        t.SelStart(9);
        for (auto [key, shift] : c.keys)
            f.PressKey(key, shift);
        EXPECT_EQ(t.SelStart(), c.selStart) << c.name;
        EXPECT_EQ(t.SelLength(), c.selLength) << c.name;
    }
    frmSample f;
    f.Show();
    f.txtName.Text("DELA CRUZ");
    f.txtName.SetFocus();
    f.txtName.SelStart(9);
    f.PressKey(vbKeyLeft, vbShiftMask);
    f.PressKey(vbKeyLeft, vbShiftMask);
    // The two Shift+Left selected "UZ", so the typed Z replaces both letters: "DELA CR" plus "Z".
    f.Type("Z");
    EXPECT_EQ(f.txtName.Text(), "DELA CRZ");
    f.PressKey('A', vbCtrlMask);
    f.Type("X");
    EXPECT_EQ(f.txtName.Text(), "X");
}

TEST_F(UiTest, EscClosesThroughTheClosingQuestion) {
    frmSample f;
    f.Show();
    // Queued before the key press, because the question is asked and answered while PressKey is
    // still running. The title and buttons are checked here; the second expectation names only the
    // text and the answer.
    desk.ExpectMsgBox("Are you sure to exit this window?", vbNo, "MESSAGE", vbYesNo | vbQuestion);
    f.PressKey(vbKeyEscape);
    EXPECT_TRUE(f.IsLoaded());
    desk.ExpectMsgBox("Are you sure to exit this window?", vbYes);
    f.PressKey(vbKeyEscape);
    EXPECT_FALSE(f.IsLoaded());
    EXPECT_EQ(f.queryUnloads, 2);
}

TEST_F(UiTest, UnloadRestoresDesignStateButKeepsProperties) {
    frmSample f;
    f.Load();
    f.txtName.Text("PEÑARANDA");
    f.Result = "saved";
    f.optCase(1).Value(true);
    desk.ExpectMsgBox("Are you sure to exit this window?", vbYes);
    // Closing puts the controls back to their design values, while ordinary members of the class
    // such as Result and loads keep theirs.
    EXPECT_TRUE(f.Unload());
    f.Load();
    EXPECT_EQ(f.loads, 2);
    EXPECT_EQ(f.txtName.Text(), "");
    EXPECT_FALSE(f.optCase(1).Value());
    EXPECT_EQ(f.cmbType.ListCount(), 2) << "Form_Load filled a fresh list";
    EXPECT_EQ(f.Result, "saved");
}

class frmPicker : public Form {
public:
    frmPicker() : Form("frmPicker") {
        Caption("Pick a Code");
        cmdOK.Click = [this] {
            // The text is copied before Unload, because unloading resets the box. Code is a plain
            // member, so the caller can read it once the window has closed.
            Code = txtCode.Text();
            Unload();
        };
    }
    std::string Code;
    int activations = 0;
    TextBox txtCode{*this, "txtCode"};
    CommandButton cmdOK{*this, "cmdOK"};

protected:
    void Form_Activate() override { ++activations; }
};

TEST_F(UiTest, ModalWindowRunsItsScriptAndTheCallerReadsTheResultAfterwards) {
    frmSample& main = Forms::Get<frmSample>();
    main.Show();
    int before = main.activations;
    // The script has to be registered before Show: a modal Show runs it and returns only after the
    // window has closed.
    desk.OnModal<frmPicker>("frmPicker", [](frmPicker& p) {
        p.txtCode.UserSetText("A09");
        p.cmdOK.UserClick();
    });
    frmPicker& picker = Forms::Get<frmPicker>();
    picker.Show(vbModal);
    // Reading Code does not load the window again, since it is not a control; touching txtCode
    // would.
    EXPECT_FALSE(picker.IsLoaded());
    EXPECT_EQ(picker.Code, "A09");
    EXPECT_EQ(main.activations, before + 1) << "the caller is activated again";
    EXPECT_EQ(desk.ModalShown(), std::vector<std::string>{"frmPicker"});
}

// The program has settled when the person's outermost gesture has ended: a watcher hears it then, once,
// not for the events the gesture raises itself nor for the gestures in a modal window the gesture opened;
// once it stops watching it hears nothing more.
TEST_F(UiTest, WatchersHearEachGestureOnceWhenItHasEnded) {
    frmSample& main = Forms::Get<frmSample>();
    main.Show();
    std::vector<std::string> heard;
    // The watcher stores the log as it stands when it is called, so each entry shows how far the
    // gesture had got by then.
    const int id = WatchSettled([&] { heard.push_back(main.log); });
    main.cmdSave.Click = [&] {
        main.log += "save;";
        main.chkSenior.Value(vbChecked); // its Click runs inside this gesture
    };
    main.cmdSave.UserClick();
    // A single entry holding both parts shows that the watcher waited for the nested Click to
    // finish.
    EXPECT_EQ(heard, std::vector<std::string>{"save;chkSenior_Click;"});

    heard.clear();
    main.log.clear();
    // The outer gesture is the click on cmdSave. The text entry and the OK click made by the modal
    // script are nested in it, so nothing may be heard until this handler has returned.
    main.cmdSave.Click = [&] {
        Forms::Get<frmPicker>().Show(vbModal);
        main.log += "picked " + Forms::Get<frmPicker>().Code + ";";
    };
    desk.OnModal<frmPicker>("frmPicker", [&](frmPicker& p) {
        p.txtCode.UserSetText("A09");
        p.cmdOK.UserClick();
        EXPECT_TRUE(heard.empty()) << "heard inside the modal window";
    });
    main.cmdSave.UserClick();
    EXPECT_EQ(heard, std::vector<std::string>{"picked A09;"});

    // The count stays at the one entry from the previous gesture, although the click below still
    // runs its handler.
    StopWatchingSettled(id);
    main.cmdSave.Click = [&] { main.log += "again;"; };
    main.cmdSave.UserClick();
    EXPECT_EQ(heard.size(), 1u);
}

TEST_F(UiTest, UnexpectedDialogsFailWithTheirText) {
    frmPicker& picker = Forms::Get<frmPicker>();
    try {
        // No script is registered for this window, so Show throws instead of waiting for a person
        // who is not there.
        picker.Show(vbModal);
        FAIL() << "an unexpected modal window must fail";
    } catch (const ScriptError& e) {
        EXPECT_NE(std::string(e.what()).find("Pick a Code"), std::string::npos);
    }
    EXPECT_FALSE(picker.Visible());
    EXPECT_THROW(MsgBox("Record saved."), ScriptError);
    // The box was recorded even though it was not expected. The assertion stops the test before
    // the index below if it was not.
    ASSERT_EQ(desk.MessageBoxes().size(), 1u);
    EXPECT_EQ(desk.MessageBoxes()[0].title, desk.AppTitle()) << "no title shows the program's title";
    // MsgBox without a buttons argument offers only OK, so a scripted Yes is itself an error.
    desk.ExpectMsgBox("Delete?", vbYes);
    EXPECT_THROW(MsgBox("Delete?"), ScriptError) << "Yes is not offered by an OK box";
    EXPECT_EQ(desk.Failures().size(), 3u);
    // All three failures were provoked on purpose. TearDown fails on a non-empty list and the
    // accessor returns it as const, hence the cast.
    const_cast<std::vector<std::string>&>(desk.Failures()).clear();
}

TEST_F(UiTest, ScriptThatLeavesTheWindowOpenFails) {
    // The script returns without closing the window. Show reports that as an error, as nothing
    // else would ever end the modal wait.
    desk.OnModal("frmPicker", [](Form&) {});
    EXPECT_THROW(Forms::Get<frmPicker>().Show(vbModal), ScriptError);
    const_cast<std::vector<std::string>&>(desk.Failures()).clear();
}

TEST_F(UiTest, RegistryKeepsOneInstanceLoadsOnTouchAndUnloadsAllInLoadOrder) {
    EXPECT_FALSE(Forms::Exists<frmPicker>());
    frmPicker& p = Forms::Get<frmPicker>();
    EXPECT_EQ(&p, &Forms::Get<frmPicker>());
    EXPECT_FALSE(p.IsLoaded()) << "creating does not load";
    // Setting a plain member leaves the window unloaded, and the value outlasts the unloading
    // below.
    p.Code = "stale";
    (void)p.txtCode.Text(); // touching a control loads
    EXPECT_TRUE(p.IsLoaded());
    frmSample& s = Forms::Get<frmSample>();
    s.Load();
    EXPECT_EQ(Forms::Loaded(), (std::vector<Form*>{&p, &s}));
    // One answer is enough: frmPicker asks nothing on closing, so only frmSample raises the
    // question.
    desk.ExpectMsgBox("Are you sure to exit this window?", vbNo);
    EXPECT_FALSE(Forms::UnloadAll()) << "a refused closing keeps that window";
    EXPECT_FALSE(p.IsLoaded());
    EXPECT_TRUE(s.IsLoaded());
    EXPECT_EQ(p.Code, "stale");
    // Drops the instances themselves, even the window that refused to close, and without asking
    // again. The references p and s must not be used after this.
    Forms::Reset();
    EXPECT_FALSE(Forms::Exists<frmPicker>());
}

TEST_F(UiTest, TimersTickUnderModalWindows) {
    frmSample& main = Forms::Get<frmSample>();
    main.Show();
    int ticks = 0;
    main.tmrBlink.Tick = [&] { ++ticks; };
    main.tmrBlink.Interval(500);
    // With an interval of 500, ticks fall at 500 and 1000, and 200 is left over towards the next
    // one.
    desk.AdvanceTime(1200);
    EXPECT_EQ(ticks, 2);
    desk.OnModal("frmPicker", [&](Form& p) {
        // The leftover 200 counts: 1000 more brings the total to 2200, passing 1500 and 2000,
        // which makes four ticks.
        desk.AdvanceTime(1000);
        p.Unload();
    });
    Forms::Get<frmPicker>().Show(vbModal);
    EXPECT_EQ(ticks, 4);
    main.tmrBlink.Enabled(false);
    desk.AdvanceTime(5000);
    EXPECT_EQ(ticks, 4);
    // Whatever had elapsed before is discarded, so a full 500 is needed again: 499 gives no tick
    // and one more does.
    main.tmrBlink.Enabled(true); // restarts the count
    desk.AdvanceTime(499);
    EXPECT_EQ(ticks, 4);
    desk.AdvanceTime(1);
    EXPECT_EQ(ticks, 5);
}

class frmMenus : public Form {
public:
    frmMenus() : Form("frmMenus") {
        mnuAdd.Caption("&Add");
        // The caret stands for Ctrl, so this is the Ctrl+N that the shortcut test presses.
        mnuAdd.Shortcut("^N");
        mnuDelete.Caption("&Delete");
        mnuEditTop.Caption("&Edit");
        mnuEditTop.Visible(false); // a hidden top menu carries keys
        mnuAdd.Click = [this] { log += "add;"; };
        mnuDelete.Click = [this] { log += "delete;"; };
        // PopupMenu returns only after the chosen item's Click has run, so "returned;" is logged
        // behind the item's own entry.
        cmdPopup.Click = [this] {
            PopupMenu(mnuDataEntry);
            log += "returned;";
        };
    }
    std::string log;
    // Each menu names its parent, so parents are declared first. mnuAdd and mnuDelete sit two
    // levels below the hidden top menu.
    Menu mnuEditTop{*this, "mnuEditTop"};
    Menu mnuDataEntry{mnuEditTop, "mnuDataEntry"};
    Menu mnuAdd{mnuDataEntry, "mnuAdd"};
    Menu mnuDelete{mnuDataEntry, "mnuDelete"};
    CommandButton cmdPopup{*this, "cmdPopup"};
};

TEST_F(UiTest, PopupMenuRunsTheChosenItemBeforeReturning) {
    frmMenus f;
    f.Show();
    // Names the menu that must pop up and the item the scripted person picks from it.
    desk.ExpectPopup("mnuDataEntry", "mnuDelete");
    f.cmdPopup.UserClick();
    EXPECT_EQ(f.log, "delete;returned;");
}

TEST_F(UiTest, MenuShortcutWorksUnderHiddenTopMenuOnlyWhileEnabled) {
    frmMenus f;
    f.Show();
    f.PressKey('N', vbCtrlMask);
    EXPECT_EQ(f.log, "add;");
    f.mnuAdd.Enabled(false);
    // The log is not cleared in between, so an unchanged "add;" means this second press did
    // nothing.
    f.PressKey('N', vbCtrlMask);
    EXPECT_EQ(f.log, "add;");
}

TEST_F(UiTest, ValidateCancelKeepsTheFocus) {
    frmSample f;
    f.Show();
    // Validate runs on the box that is about to lose the focus, before the button's Click, so a
    // cancel stops the click altogether.
    f.txtMember(0).Validate = [](bool& Cancel) { Cancel = true; };
    EXPECT_FALSE(f.cmdSave.UserClick()) << "the click does not happen when the focus cannot move";
    EXPECT_TRUE(f.txtMember(0).HasFocus());
    EXPECT_EQ(f.log.find("cmdSave_Click"), std::string::npos);
}

TEST_F(UiTest, ControlArrayRuntimeElementsAreHiddenAndGoAwayOnUnload) {
    frmSample f;
    f.Load();
    // Indexes 0 to 2 exist by design, so 3 is the first free one. Loading an index already present
    // is an error, as is asking for one never loaded.
    TextBox& added = f.txtMember.Load(3);
    EXPECT_FALSE(added.Visible());
    f.log.clear();
    // A new element starts hidden and has to be shown before it can take the focus.
    f.txtMember(3).Visible(true);
    f.txtMember(3).SetFocus();
    f.Type("x");
    EXPECT_EQ(f.log, "Form_KeyDown(88);txtMember_KeyPress(3);") << "the array's handler reaches new elements";
    EXPECT_THROW(f.txtMember.Load(3), Error);
    EXPECT_THROW(f.txtMember(7), Error);
    desk.ExpectMsgBox("Are you sure to exit this window?", vbYes);
    f.Unload();
    EXPECT_FALSE(f.txtMember.Exists(3));
    // Only the element added at run time goes away; the three design elements remain.
    EXPECT_EQ(f.txtMember.Count(), 3);
}

TEST_F(UiTest, ControlArrayElementsCanEachHaveTheirOwnContainer) {
    frmSample f;
    // The function picks a container for each index. The second array calls fraPage(i) while it is
    // being built, so fraPage must be declared first. Both stand after f and are therefore
    // destroyed before the window that holds them.
    ControlArray<Frame> fraPage{f, "fraPage", 2, [&f](int i) -> Container& { return f.ssTab.Pages(i); }};
    ControlArray<TextBox> txtPage{f, "txtPage", 2, [&](int i) -> Container& { return fraPage(i); }};
    ASSERT_EQ(txtPage.Count(), 2);
    for (int i = 0; i < 2; ++i) {
        EXPECT_EQ(&fraPage(i).Parent(), static_cast<Container*>(&f.ssTab.Pages(i))) << i;
        EXPECT_EQ(&txtPage(i).Parent(), static_cast<Container*>(&fraPage(i))) << i;
        EXPECT_EQ(txtPage(i).Index(), i);
    }
    f.Show();
    f.ssTab.Tab(1);
    EXPECT_TRUE(txtPage(1).Usable());
    EXPECT_FALSE(txtPage(0).Usable()) << "the first page's box is on a page not shown";
}

TEST_F(UiTest, TabControlRaisesClickWithThePreviousTabAndRefusesDisabledTabs) {
    frmSample f;
    f.Show();
    int previous = -1;
    // The handler is given the tab being left; the new one is read from Tab().
    f.ssTab.Click = [&](int PreviousTab) { previous = PreviousTab; };
    f.ssTab.Tab(1);
    EXPECT_EQ(previous, 0);
    EXPECT_TRUE(f.txtPage1.Usable());
    // Tab 0 is not the current one here, so disabling it changes nothing on screen and only blocks
    // the way back to it.
    f.ssTab.TabEnabled(0, false);
    EXPECT_FALSE(f.ssTab.UserSelectTab(0));
    EXPECT_EQ(f.ssTab.Tab(), 1);
}

TEST_F(UiTest, DesktopFileDialogCancelLeavesThePreviousName) {
    frmSample f;
    f.Load();
    CommonDialog dlgOpen{f, "dlgOpen"};
    dlgOpen.Filter("Microsof Excel (*.xls)|*.xls");
    // Answers are used in the order queued: the first call gets a path, and the second gets
    // nullopt, which stands for Cancel.
    desk.ExpectFileDialog("C:\\out\\report.xls").ExpectFileDialog(std::nullopt);
    EXPECT_TRUE(dlgOpen.ShowSave());
    EXPECT_FALSE(dlgOpen.ShowSave());
    EXPECT_EQ(dlgOpen.FileName(), "C:\\out\\report.xls");
    // The cancelled call is recorded as well, as entry 1.
    EXPECT_EQ(desk.FileDialogs()[1].filter, "Microsof Excel (*.xls)|*.xls");
}

TEST_F(UiTest, StatusTextGoesToTheAttachedStatusBar) {
    // No status bar is attached yet, so the desktop itself keeps the text.
    desk.StatusText(1, "Gathering Data...");
    EXPECT_EQ(desk.StatusText(1), "Gathering Data...");
    frmSample f;
    f.Load();
    StatusBar sb{f, "sbMedicare", 4, -1};
    desk.AttachStatusBar(&sb);
    desk.StatusText(1, "Computing Medicare Deduction...");
    EXPECT_EQ(sb.Panels(1).Text(), "Computing Medicare Deduction...");
    EXPECT_THROW(sb.Panels(5), Error);
    // The bar is a local while the desktop lives on in the fixture, so it is detached before it
    // goes out of scope.
    desk.AttachStatusBar(nullptr);
}

TEST_F(UiTest, ObserversSeeChangesForTheRenderer) {
    frmSample f;
    std::vector<std::pair<std::string, Prop>> seen;
    // A change without a control concerns the window itself and is noted as "form".
    f.Observe(
        [&](const Change& c) { seen.emplace_back(c.control ? c.control->FullName() : "form", c.prop); });
    f.Load();
    // Drops what loading reported, so that only the three steps below are counted.
    seen.clear();
    f.txtMember(1).Text("A");
    f.txtMember(1).Text("A");
    f.fraCase.Enabled(false);
    // Three calls give two reports: repeating the same text reports nothing, and disabling a frame
    // reports the frame alone, not the options inside it.
    ASSERT_EQ(seen.size(), 2u);
    EXPECT_EQ(seen[0], std::make_pair(std::string("txtMember(1)"), Prop::Text));
    EXPECT_EQ(seen[1], std::make_pair(std::string("fraCase"), Prop::Enabled));
    // The tree: the page container and its children in screen order.
    EXPECT_EQ(f.ssTab.Pages(1).Children(), std::vector<Control*>{&f.fraPage1});
    EXPECT_EQ(f.FindControl("optCase", 2), &f.optCase(2));
}

TEST_F(UiTest, MaskedBoxKeepsLiteralsAndRefusesTextThatDoesNotFit) {
    frmSample f;
    f.Load();
    MaskEdBox txtVisitDate{f, "txtVisitDate"};
    // The prompt character fills the places not yet typed. With a space, an empty date shows only
    // its two slashes.
    txtVisitDate.PromptChar(" ");
    txtVisitDate.Mask("##/##/####");
    EXPECT_EQ(txtVisitDate.Text(), "  /  /    ");
    txtVisitDate.Text("03/15/2024");
    // ClipText leaves out the mask's own characters, here the slashes.
    EXPECT_EQ(txtVisitDate.ClipText(), "03152024");
    // The third character is a digit where the mask has a slash, so the text is refused rather
    // than rearranged.
    EXPECT_THROW(txtVisitDate.Text("2024-03-15"), Error);
    txtVisitDate.Text("");
    EXPECT_EQ(txtVisitDate.Text(), "  /  /    ");
    txtVisitDate.SetFocus();
    // Typing steps over the slashes by itself: four digits fill month and day, and the year stays
    // blank.
    f.Type("0315");
    EXPECT_EQ(txtVisitDate.Text(), "03/15/    ");
}

TEST_F(UiTest, DatePickerRefusesDatesAfterMaxDateAndFormatsCustom) {
    frmSample f;
    f.Load();
    DatePicker dtpAdm{f, "dtpAdm"};
    dtpAdm.Value("03/15/2024 14:05");
    dtpAdm.Format(dtpCustom);
    // Capital MM is the month and small mm the minutes; hh with tt is the twelve-hour clock, so
    // 14:05 reads 02:05 PM.
    dtpAdm.CustomFormat("MM/dd/yyyy hh:mm tt");
    EXPECT_EQ(dtpAdm.Text(), "03/15/2024 02:05 PM");
    // Lowering the maximum pulls an existing value of the 15th down to the 10th, whereas assigning
    // a later date afterwards throws and is not adjusted.
    dtpAdm.MaxDate(rt::DateTime::FromParts(2024, 3, 10));
    EXPECT_EQ(dtpAdm.Value().Day(), 10) << "a lower maximum moves the value";
    EXPECT_THROW(dtpAdm.Value(rt::DateTime::FromParts(2024, 3, 11)), Error);
    EXPECT_THROW(dtpAdm.Value("not a date"), Error);
}

} // namespace
