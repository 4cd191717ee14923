// The read-only lists the main window opens: the compensable medicines from the Options menu, and the
// claims returned to the hospital from the button the returned-claims check shows while any wait.
#include <gtest/gtest.h>

#include "MainWindowFixture.h"
#include "lookup/frmRTHList.h"
#include "lookup/frmVwCompenseMed.h"

namespace {

class MainWindowLists : public shelltest::MainWindowFixture {
protected:
    void SetUp() override {
        MainWindowFixture::SetUp();
        shell::RegisterWindows(); // the fixture emptied the catalogue
    }
};

TEST_F(MainWindowLists, CompensableMedicineOpensTheMedicineList) {
    auto& f = Main();
    ASSERT_TRUE(f.mnuCompenseMed.Enabled());
    desk.OnModal<lookup::frmVwCompenseMed>("frmVwCompenseMed", [](lookup::frmVwCompenseMed& w) {
        EXPECT_EQ(w.grdCompenseMed.TextMatrix(1, 1), "10012");
        w.cmdExit.UserClick();
    });
    ASSERT_TRUE(f.mnuCompenseMed.UserClick());
    EXPECT_TRUE(desk.Done()) << desk.Pending();
}

TEST_F(MainWindowLists, TheReturnedClaimsButtonShowsWhileReturnedClaimsWaitAndOpensTheirList) {
    app::Shared().isAllowShowRTHClaims = true;
    auto& f = Main();
    EXPECT_FALSE(f.btnRTH.Visible());
    ui::Timers::Advance(55000); // the demo's returned claim waits
    EXPECT_TRUE(f.btnRTH.Visible());
    EXPECT_TRUE(f.TimerImg2.Enabled());
    desk.OnModal<lookup::frmRTHList>("frmRTHList", [](lookup::frmRTHList& w) {
        EXPECT_EQ(w.grdRTH.TextMatrix(1, 1), "23004598");
        w.cmdExit.UserClick();
    });
    ASSERT_TRUE(f.btnRTH.UserClick());
    EXPECT_TRUE(desk.Done()) << desk.Pending();

    Seed("UPDATE tbMedPatient SET istagrth = 0");
    ui::Timers::Advance(55000);
    EXPECT_FALSE(f.btnRTH.Visible());
    EXPECT_FALSE(f.TimerImg2.Enabled());
}

// The two notification buttons are clicked where they are drawn: no other control of the window lies over
// any part of them (the treatment tags once covered the nearly-elapsed button and half the returned one, so
// a click there reached the frame and nothing opened).
TEST_F(MainWindowLists, TheNotificationButtonsLieClearOfEveryOtherControl) {
    auto& f = Main();
    const auto drawn = [](const ui::Control& c) {
        switch (c.Kind()) {
        case ui::ControlKind::Menu:
        case ui::ControlKind::Toolbar: // docked above the window's controls
        case ui::ControlKind::StatusBar:
        case ui::ControlKind::Timer:
        case ui::ControlKind::ImageList:
        case ui::ControlKind::CommonDialog:
            return false;
        default:
            return c.Visible();
        }
    };
    const auto overlap = [](const ui::Control& a, const ui::Control& b) {
        return a.Left() < b.Left() + b.Width() && b.Left() < a.Left() + a.Width() && a.Top() < b.Top() + b.Height() &&
               b.Top() < a.Top() + a.Height();
    };
    for (ui::CommandButton* button : {&f.btnNotification, &f.btnRTH}) {
        ASSERT_GT(button->Width(), 0);
        for (ui::Control* k : f.Children())
            if (k != button && drawn(*k))
                EXPECT_FALSE(overlap(*button, *k)) << button->Name() << " lies under " << k->Name();
    }
    EXPECT_FALSE(overlap(f.btnNotification, f.btnRTH));
}

TEST_F(MainWindowLists, WithoutTheSettingNoCheckRuns) {
    auto& f = Main();
    ui::Timers::Advance(120000);
    EXPECT_FALSE(f.btnRTH.Visible());
    EXPECT_FALSE(f.TimerRTH.Enabled());
}

} // namespace
