// The read-only lists the main window opens: the compensable medicines from the Options menu, and the
// claims returned to the hospital from the button the returned-claims check shows while any wait.
#include <gtest/gtest.h>

#include "MainWindowFixture.h"
#include "lookup/frmRTHList.h"
#include "lookup/frmVwCompenseMed.h"
#include "support/ControlPlaces.h"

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
    for (ui::CommandButton* button : {&f.btnNotification, &f.btnRTH}) {
        ASSERT_GT(button->Width(), 0);
        for (ui::Control* k : f.Children())
            if (k != button && testsupport::DrawnAmongControls(*k) && k->Visible()) {
                EXPECT_FALSE(testsupport::Overlap(*button, *k)) << button->Name() << " lies under " << k->Name();
            }
    }
    EXPECT_FALSE(testsupport::Overlap(f.btnNotification, f.btnRTH));
}

TEST_F(MainWindowLists, WithoutTheSettingNoCheckRuns) {
    app::Shared().isAllowShowRTHClaims = false; // a hospital that does not show returned claims
    auto& f = Main();
    ui::Timers::Advance(120000);
    EXPECT_FALSE(f.btnRTH.Visible());
    EXPECT_FALSE(f.TimerRTH.Enabled());
}

} // namespace
