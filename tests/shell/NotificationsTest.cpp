// The claim notifications of the main window on the scripted desktop's clock: the nearly-elapsed button
// (checked at load and after its list closes) and the returned-claims button (every 55 seconds), shown
// while the database reports such claims; a check that fails leaves the buttons as they were and is told
// once, and a failing check at load never keeps the main window from opening.
#include <gtest/gtest.h>

#include <string>

#include "MainWindowFixture.h"
#include "accounts/frmNearlyElapsedClaims.h"
#include "lookup/frmRTHList.h"
#include "support/ProcSpy.h"

namespace {

constexpr const char* kDown = "The server is not available.";

class Notifications : public shelltest::MainWindowFixture {
protected:
    void SetUp() override {
        MainWindowFixture::SetUp();
        shell::RegisterWindows(); // the fixture emptied the catalogue
    }
    // No claim is nearly elapsed: every claim of the demo carries a transmittal date.
    void NoneNearlyElapsed() { Seed("UPDATE tbMedPatient SET TransDate = '2024-01-01 00:00:00' WHERE TransDate IS NULL"); }
    void CloseNextList(const char* name) {
        desk.OnModal(name, [](ui::Form& f) { f.Unload(); });
    }
};

TEST_F(Notifications, TheNearlyElapsedCheckAtLoadShowsOrHidesTheButton) {
    app::Shared().isAllowShowElapsedClaims = true;
    auto& f = Main(); // the demo has two nearly elapsed claims
    EXPECT_TRUE(f.btnNotification.Visible());
    EXPECT_TRUE(f.timerImg.Enabled());
    // The list closed after the claims were transmitted: the check hides the button and stops it.
    NoneNearlyElapsed();
    CloseNextList("frmNearlyElapsedClaims");
    ASSERT_TRUE(f.btnNotification.UserClick());
    EXPECT_TRUE(desk.Done()) << desk.Pending();
    EXPECT_FALSE(f.btnNotification.Visible());
    EXPECT_FALSE(f.timerImg.Enabled());
    // No periodic nearly-elapsed check: time alone changes nothing.
    Seed("UPDATE tbMedPatient SET TransDate = NULL WHERE IDNum IN ('26000871', '26000872')");
    ui::Timers::Advance(600000);
    EXPECT_FALSE(f.btnNotification.Visible());
}

TEST_F(Notifications, WithoutTheSettingTheButtonStaysStillUntilItsListCloses) {
    app::Shared().isAllowShowElapsedClaims = false; // a hospital that does not check for nearly elapsed claims
    NoneNearlyElapsed();
    auto& f = Main();
    EXPECT_TRUE(f.btnNotification.Visible()); // as designed
    EXPECT_FALSE(f.timerImg.Enabled());
    CloseNextList("frmNearlyElapsedClaims");
    ASSERT_TRUE(f.btnNotification.UserClick());
    EXPECT_TRUE(desk.Done()) << desk.Pending();
    EXPECT_FALSE(f.btnNotification.Visible());
}

TEST_F(Notifications, AFailingCheckAtLoadIsToldOnceAndTheWindowStillOpens) {
    app::Shared().isAllowShowElapsedClaims = true;
    testsupport::ProcSpy down("Medic_CheckNearlyElapsedClaims", kDown);
    desk.ExpectMsgBox(std::string("ERROR : ") + kDown, ui::vbOK, "Message");
    auto& f = Main();
    EXPECT_TRUE(desk.Done()) << desk.Pending();
    EXPECT_TRUE(f.IsLoaded());
    EXPECT_TRUE(f.btnNotification.Visible()); // left in its design state
    EXPECT_FALSE(f.timerImg.Enabled());
    EXPECT_EQ(down.calls.size(), 1u);
}

TEST_F(Notifications, AFailingReturnedClaimsPollIsToldOnceNotEveryTick) {
    app::Shared().isAllowShowRTHClaims = true;
    auto& f = Main();
    ui::Timers::Advance(55000); // the demo's returned claim waits
    ASSERT_TRUE(f.btnRTH.Visible());
    {
        testsupport::ProcSpy down("Medic_CheckRTHClaims", kDown);
        desk.ExpectMsgBox(std::string("ERROR : ") + kDown, ui::vbOK, "Message");
        ui::Timers::Advance(55000 * 4);
        EXPECT_TRUE(desk.Done()) << desk.Pending();
        EXPECT_EQ(down.calls.size(), 4u);
        EXPECT_TRUE(f.btnRTH.Visible()); // as it was
        EXPECT_TRUE(f.TimerRTH.Enabled());
    }
    // The database answers again: the next tick decides; a later failure is told again.
    Seed("UPDATE tbMedPatient SET istagrth = 0");
    ui::Timers::Advance(55000);
    EXPECT_FALSE(f.btnRTH.Visible());
    EXPECT_FALSE(f.TimerImg2.Enabled());
    testsupport::ProcSpy down("Medic_CheckRTHClaims", kDown);
    desk.ExpectMsgBox(std::string("ERROR : ") + kDown, ui::vbOK, "Message");
    ui::Timers::Advance(55000 * 2);
    EXPECT_TRUE(desk.Done()) << desk.Pending();
}

TEST_F(Notifications, TheReturnedClaimsButtonIsFirstCheckedAfterFiftyFiveSeconds) {
    app::Shared().isAllowShowRTHClaims = true;
    testsupport::ProcSpy spy("Medic_CheckRTHClaims");
    auto& f = Main();
    ui::Timers::Advance(54999);
    EXPECT_TRUE(spy.calls.empty());
    EXPECT_FALSE(f.btnRTH.Visible());
    ui::Timers::Advance(1);
    EXPECT_EQ(spy.calls.size(), 1u);
    EXPECT_TRUE(f.btnRTH.Visible());
    // Its animation alternates the first two of its three pictures every half second.
    EXPECT_TRUE(f.TimerImg2.Enabled());
    EXPECT_EQ(f.TimerImg2.Interval(), 500);
}

} // namespace
