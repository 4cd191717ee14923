// The claim notifications beside the toolbar: the nearly-elapsed button (checked at load and after its
// list closes) and the returned-claims button (checked every 55 seconds), each shown and animated while
// the database reports such claims.
#include <exception>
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

void frmMedicare::CheckNearlyElapsedClaims() {
    // A save in progress on this connection is never interrupted by a check.
    if (app::Connection().InTransaction()) return;
    bool waiting = false;
    try {
        waiting = ClaimsReported("Medicare..Medic_CheckNearlyElapsedClaims") > 0;
        app::GetServerDate();
    } catch (const std::exception& e) {
        NotificationFailed(elapsedCheckFailed_, e);
        return;
    }
    elapsedCheckFailed_ = false;
    btnNotification.Visible(waiting);
    timerImg.Enabled(waiting);
}

void frmMedicare::TimerRTH_Timer() {
    if (app::Connection().InTransaction()) return;
    bool waiting = false;
    try {
        waiting = ClaimsReported("Medicare..Medic_CheckRTHClaims") > 0;
    } catch (const std::exception& e) {
        NotificationFailed(rthCheckFailed_, e);
        return;
    }
    rthCheckFailed_ = false;
    btnRTH.Visible(waiting);
    TimerImg2.Enabled(waiting);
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
