// The claim notifications beside the toolbar: the nearly-elapsed button (checked at load and after its
// list closes) and the returned-claims button (checked every 55 seconds), each shown and animated while
// the database reports such claims.
#include <exception>
#include <functional>
#include <string>

#include "app/Settings.h"
#include "app/Shared.h"
#include "platform/db/Connection.h"
#include "platform/ui/Desktop.h"
#include "shell/WindowCatalogue.h"
#include "shell/frmMedicare.h"

namespace shell {

namespace {

// A check is a glance, not a wait: while another workstation commits, it waits a moment at most, so the
// window never hangs on it (a check that cannot read in time fails and is said once).
constexpr int kCheckSeconds = 2;

// The number of claims the check reports.
int ClaimsReported(const char* statement) {
    db::Connection& c = app::Connection();
    const int seconds = c.CommandTimeout();
    struct Restore {
        db::Connection& c;
        int seconds;
        ~Restore() { c.SetCommandTimeout(seconds); }
    } restore{c, seconds};
    c.SetCommandTimeout(seconds > 0 && seconds < kCheckSeconds ? seconds : kCheckSeconds);
    return c.Open(statement).RecordCount();
}

} // namespace

void frmMedicare::StartNotifications() {
    const app::SharedState& s = app::Shared();
    if (s.isAllowShowRTHClaims && WindowCatalogue::IsRegistered("frmRTHList")) TimerRTH.Enabled(true);
    if (s.isAllowShowElapsedClaims && WindowCatalogue::IsRegistered("frmNearlyElapsedClaims"))
        CheckNearlyElapsedClaims();
}

// A check that fails leaves its button as it was and is told once; the next check that succeeds clears
// the mark, so a later failure is told again.
void frmMedicare::NotificationFailed(bool& told, const std::exception& e) {
    if (told) return;
    told = true; // before the box: the timers keep ticking while it is shown
    ui::MsgBox(std::string("ERROR : ") + e.what(), ui::vbOKOnly | ui::vbExclamation, "Message");
}

namespace {

// One check: the button shows, and its animation runs, while the check reports a claim. A check that cannot
// be made changes nothing and is told once.
void RunNotificationCheck(const char* statement, bool& told, ui::CommandButton& button, ui::Timer& animation,
                          const std::function<void(bool& told, const std::exception& e)>& failed,
                          const std::function<void()>& after) {
    // A save in progress on this connection is never interrupted by a check.
    if (app::Connection().InTransaction()) return;
    bool waiting = false;
    try {
        waiting = ClaimsReported(statement) > 0;
        if (after) after();
    } catch (const std::exception& e) {
        failed(told, e);
        return;
    }
    told = false;
    button.Visible(waiting);
    animation.Enabled(waiting);
}

} // namespace

void frmMedicare::CheckNearlyElapsedClaims() {
    RunNotificationCheck("Medicare..Medic_CheckNearlyElapsedClaims", elapsedCheckFailed_, btnNotification, timerImg,
                         [this](bool& told, const std::exception& e) { NotificationFailed(told, e); },
                         [] { app::GetServerDate(); });
}

void frmMedicare::TimerRTH_Timer() {
    RunNotificationCheck("Medicare..Medic_CheckRTHClaims", rthCheckFailed_, btnRTH, TimerImg2,
                         [this](bool& told, const std::exception& e) { NotificationFailed(told, e); }, {});
}

// Pictures 1 to n - 1 of the list in turn.
void frmMedicare::timerImg_Timer() {
    const int n = imgNotification.Count();
    if (elapsedPicture_ == 0 || elapsedPicture_ >= n) elapsedPicture_ = 1;
    btnNotification.Picture(imgNotification.ListImages(elapsedPicture_));
    ++elapsedPicture_;
}

void frmMedicare::TimerImg2_Timer() {
    const int n = ImgListRTH.Count();
    if (rthPicture_ == 0 || rthPicture_ >= n) rthPicture_ = 1;
    btnRTH.Picture(ImgListRTH.ListImages(rthPicture_));
    ++rthPicture_;
}

} // namespace shell
