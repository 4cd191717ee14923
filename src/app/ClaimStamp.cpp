#include "app/ClaimStamp.h"

#include <algorithm>
#include <map>

#include "app/Shared.h"
#include "platform/db/Connection.h"
#include "platform/db/Quote.h"
#include "platform/runtime/Text.h"

namespace app {

namespace {

constexpr long kNoClaim = -1;

std::map<std::string, long>& Remembered() {
    static std::map<std::string, long> stamps;
    return stamps;
}

long CurrentStamp(const std::string& idNum) {
    auto rs = Connection().Open("Select LastSavedStamp from Medicare..tbMedPatient where IDNum = " +
                                db::Quote(idNum));
    if (rs.IsEOF() || rs.Fields("LastSavedStamp").IsNull()) return kNoClaim;
    return static_cast<long>(rs.Fields("LastSavedStamp").ToDouble());
}

} // namespace

ClaimSavedElsewhere::ClaimSavedElsewhere()
    : std::runtime_error("This claim was saved on another workstation after you opened it, and nothing of "
                         "your save was kept. Close the window, open the claim again to see that save, and "
                         "enter your changes again.") {}

void ClaimOpened(const std::string& idNum) {
    const std::string id = rt::Trim(idNum);
    Remembered()[id] = CurrentStamp(id);
}

void ClaimSaved(const std::string& idNum) {
    const std::string id = rt::Trim(idNum);
    const long now = CurrentStamp(id);
    auto it = Remembered().find(id);
    // A claim no window opened on this workstation (a save driven from elsewhere) has nothing to compare. A
    // claim that had no row when it was opened may have one now, made by this very save (at stamp 0): any
    // other workstation's save would have counted it up.
    if (it != Remembered().end() && std::max(it->second, 0L) != now) throw ClaimSavedElsewhere();
    Connection().Execute(
        "Update Medicare..tbMedPatient set LastSavedStamp = LastSavedStamp + 1 where IDNum = " +
        db::Quote(id));
    // Remembered only once the save is kept: a save that fails later and is rolled back leaves the stamp
    // this window opened with, so its next try is not taken for another workstation's save.
    const long saved = CurrentStamp(id);
    Connection().OnCommit([id, saved] { Remembered()[id] = saved; });
}

void ForgetClaimStamps() {
    Remembered().clear();
}

} // namespace app
