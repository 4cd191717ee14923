// Enter as the entry windows use it on the drawn window: in a text box, an option or a date picker it moves
// on to the next field exactly as Tab does (the window sends itself a Tab), and the widget that has Qt's
// focus is the one the window moved to.
#include <QDateTimeEdit>
#include <QLineEdit>
#include <QRadioButton>

#include "QtFixture.h"

using namespace qttest;

namespace {

// A claim page as the entry window lays it out: a tab control whose pages hold a frame each, the boxes,
// options and date pickers inside, the window previewing keys and moving on with Enter.
class frmEnterKeys : public ui::Form {
public:
    frmEnterKeys() : ui::Form("frmEnterKeys") {
        Caption("Enter keys");
        KeyPreview(true);
        stMed.Move(120, 120, 9000, 5000);
        for (int k = 0; k < 2; ++k)
            frmMain(k).Move(120, 420, 8700, 4400);
        txtPatInfo(0).Move(120, 240, 3000, 315);
        txtPatInfo(1).Move(120, 640, 3000, 315);
        optCase(0).Move(120, 1040, 1500, 315);
        optCase(1).Move(1800, 1040, 1500, 315);
        dtpAdm.Move(120, 1440, 2000, 315);
        txtPatInfo(2).Move(120, 1840, 3000, 315);
        txtPatInfo(3).Move(120, 2240, 3000, 315);
        txtPatInfo(3).MultiLine(true);
        txtPatInfo(4).Move(120, 2800, 3000, 315);
        txtAdmDx.Move(120, 240, 3000, 315);
        // The Tab order reads down the page.
        int tab = 0;
        for (ui::Control* c :
             {static_cast<ui::Control*>(&txtPatInfo(0)), static_cast<ui::Control*>(&txtPatInfo(1)),
              static_cast<ui::Control*>(&optCase(0)), static_cast<ui::Control*>(&optCase(1)),
              static_cast<ui::Control*>(&dtpAdm), static_cast<ui::Control*>(&txtPatInfo(2)),
              static_cast<ui::Control*>(&txtPatInfo(3)), static_cast<ui::Control*>(&txtPatInfo(4))})
            c->TabIndex(tab++);
        optCase.On(&ui::Control::KeyDown, [this](int, int& KeyCode, int) { MoveOnEnter(KeyCode); });
        dtpAdm.KeyDown = [this](int& KeyCode, int) { MoveOnEnter(KeyCode); };
    }
    ui::TabControl stMed{*this, "stMed", {"&1. Patient", "&2. Diagnosis"}};
    ui::ControlArray<ui::Frame> frmMain{*this, "frmMain", {{&stMed.Pages(0), 0}, {&stMed.Pages(1), 1}}};
    ui::ControlArray<ui::TextBox> txtPatInfo{
        *this,
        "txtPatInfo",
        {{&frmMain(0), 0}, {&frmMain(0), 1}, {&frmMain(0), 2}, {&frmMain(0), 3}, {&frmMain(0), 4}}};
    ui::ControlArray<ui::OptionButton> optCase{*this, "optCase", {{&frmMain(0), 0}, {&frmMain(0), 1}}};
    ui::DatePicker dtpAdm{frmMain(0), "dtpAdm"};
    ui::TextBox txtAdmDx{frmMain(1), "txtAdmDx"};

protected:
    void Form_KeyDown(int& KeyCode, int) override {
        if (KeyCode == ui::vbKeyReturn && ActiveControl() &&
            ActiveControl()->Kind() == ui::ControlKind::TextBox)
            SendKeys("{TAB}");
    }

private:
    void MoveOnEnter(int& KeyCode) {
        if (KeyCode == ui::vbKeyReturn) SendKeys("{TAB}");
    }
};

class EnterMovesOn : public QtFixture {
protected:
    // Enter pressed on the widget that has Qt's focus, as the keyboard sends it.
    static void Enter() {
        QWidget* w = QApplication::focusWidget();
        ASSERT_NE(w, nullptr);
        QTest::keyClick(w, Qt::Key_Return);
        QCoreApplication::processEvents();
    }
    // The clerk's steps through the page: each Enter lands where a Tab would.
    void WalkThePage(frmEnterKeys& f) {
        f.txtPatInfo(0).SetFocus();
        QCoreApplication::processEvents();
        ASSERT_EQ(QApplication::focusWidget(), Widget(f.txtPatInfo(0)));
        QTest::keyClicks(QApplication::focusWidget(), "dela cruz");
        struct Step {
            const char* name;
            ui::Control* next;
        };
        const Step steps[] = {{"first box to the second", &f.txtPatInfo(1)},
                              {"box to the first option", &f.optCase(0)},
                              {"option to the next option", &f.optCase(1)},
                              {"option to the date picker", &f.dtpAdm},
                              {"date picker to the next box", &f.txtPatInfo(2)},
                              {"box to the multi-line box", &f.txtPatInfo(3)},
                              {"multi-line box to the last box", &f.txtPatInfo(4)}};
        for (const Step& s : steps) {
            SCOPED_TRACE(s.name);
            Enter();
            EXPECT_EQ(f.ActiveControl(), s.next) << (f.ActiveControl() ? f.ActiveControl()->Name() : "none");
            EXPECT_EQ(QApplication::focusWidget(), Widget(*s.next)) << "Qt's focus follows the window's";
        }
        EXPECT_EQ(f.txtPatInfo(0).Text(), "dela cruz");
    }
};

TEST_F(EnterMovesOn, InAWindowShownModeless) {
    auto& f = ui::Forms::Get<frmEnterKeys>();
    f.Show();
    Window(f).activateWindow();
    QApplication::setActiveWindow(&Window(f));
    QCoreApplication::processEvents();
    WalkThePage(f);
}

// The program shows its entry window modally (from the main window's command): the Tab that Enter sends
// is handled there and then, not when the window closes.
TEST_F(EnterMovesOn, InAWindowShownModally) {
    auto& f = ui::Forms::Get<frmEnterKeys>();
    bool walked = false;
    desk->ModalHook = [&](ui::Form& shown) {
        ASSERT_EQ(&shown, &f);
        QApplication::setActiveWindow(&Window(f));
        QCoreApplication::processEvents();
        WalkThePage(f);
        walked = true;
        f.Unload();
    };
    f.Show(ui::vbModal);
    EXPECT_TRUE(walked);
    EXPECT_FALSE(f.IsLoaded());
}

} // namespace
