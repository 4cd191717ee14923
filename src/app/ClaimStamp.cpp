#include "app/ClaimStamp.h"

#include "app/Shared.h"
#include "platform/db/Connection.h"
#include "platform/db/RecordStamp.h"
#include "platform/runtime/Text.h"

namespace app {

namespace {

// The claims this workstation's entry and computation windows opened: one window of each for the run.
db::RecordStamps& OpenedClaims() {
    static db::RecordStamps stamps;
    return stamps;
}

} // namespace

ClaimSavedElsewhere::ClaimSavedElsewhere() : db::ChangedElsewhere(db::StampedRecord::Claim("")) {}

void ClaimOpened(const std::string& idNum) {
    OpenedClaims().Read(Connection(), db::StampedRecord::Claim(rt::Trim(idNum)));
}

void ClaimSaved(const std::string& idNum) {
    try {
        OpenedClaims().Saved(Connection(), db::StampedRecord::Claim(rt::Trim(idNum)));
    } catch (const db::ChangedElsewhere&) {
        throw ClaimSavedElsewhere();
    }
}

void ForgetClaimStamps() {
    OpenedClaims().Forget();
}

} // namespace app
