/*
 * Remembers the stamps of claims and members as they were opened, so that a later save can tell
 * whether another workstation changed them. ClaimOpened or MemberOpened takes the stamps,
 * ClaimSaved checks them at the save, and ClaimSavedElsewhereSinceOpened asks without saving. One
 * static set serves them all, and ForgetClaimStamps empties it.
 */
#include "app/ClaimStamp.h"

#include <vector>

#include "app/Components.h"
#include "app/Shared.h"
#include "platform/db/Connection.h"
#include "platform/db/Quote.h"
#include "platform/db/RecordStamp.h"
#include "platform/runtime/Text.h"
#include "suite/ClaimObject.h"

namespace app {

namespace {

// The claims this workstation's entry and computation windows opened: one window of each for the run.
db::RecordStamps& OpenedClaims() {
    static db::RecordStamps stamps;
    return stamps;
}

} // namespace

namespace {
// The record carries no claim number. For a deleted claim the wording is widened to cover both
// cases.
db::StampedRecord ClaimAsRefused(bool deleted) {
    db::StampedRecord r = db::StampedRecord::Claim("");
    if (deleted) r.how = "was saved or deleted";
    return r;
}
} // namespace

ClaimSavedElsewhere::ClaimSavedElsewhere(bool deleted) : db::ChangedElsewhere(ClaimAsRefused(deleted), deleted) {}

void ClaimOpened(const std::string& idNum) {
    auto& c = Connection();
    const std::string id = rt::Trim(idNum);
    // The stamp is read before the member number, so a change made in between shows up as a newer
    // stamp.
    OpenedClaims().Read(c, db::StampedRecord::Claim(id));
    // The member the saved claim names: the window shows his record and its save writes it back.
    db::Recordset rs = c.Open("Select MemberNumber from Medicare..tbMedPatient where IDNum = " + db::Quote(id));
    const std::string member = rs.IsEOF() || rs.Fields(0).IsNull() ? std::string() : rt::Trim(rs.Fields(0).Text());
    MemberOpened(member);
    // The claim object gets a pointer to the static set, which lives until the program ends, so
    // its member check uses the stamps taken here.
    ClaimObject().MemberStamps = &OpenedClaims();
}

void MemberOpened(const std::string& memberNumber) {
    const std::string member = rt::Trim(memberNumber);
    if (!member.empty()) OpenedClaims().Read(Connection(), db::StampedRecord::Member(member));
}

void ClaimSaved(const std::string& idNum) {
    try {
        OpenedClaims().Saved(Connection(), db::StampedRecord::Claim(rt::Trim(idNum)));
    } catch (const db::ChangedElsewhere& e) {
        // Rethrown as the claim's own exception type, keeping whether the record was deleted.
        throw ClaimSavedElsewhere(e.Deleted());
    }
}

bool ClaimSavedElsewhereSinceOpened(const std::string& idNum) {
    try {
        OpenedClaims().Unchanged(Connection(), db::StampedRecord::Claim(rt::Trim(idNum)));
    } catch (const db::ChangedElsewhere&) {
        return true;
    }
    return false;
}

void ForgetClaimStamps() {
    OpenedClaims().Forget();
}

// Raises the tagging stamp of each other user who has rows for this claim; the given user's own
// stamp is left alone.
void OthersTaggingChanged(db::Connection& c, const std::string& idNum, const std::string& user) {
    const std::string id = rt::Trim(idNum);
    std::vector<std::string> others;
    for (db::Recordset rs = c.Open(
             "Select distinct UserID from Medicare..Medic_DumpCompensable where IDNum = " + db::Quote(id) +
             " and UserID <> " + db::Quote(rt::Trim(user)));
         !rs.IsEOF(); rs.MoveNext())
        if (!rs.Fields(0).IsNull()) others.push_back(rt::Trim(rs.Fields(0).Text()));
    // The names are collected first, so the recordset is finished before further statements run on
    // the same connection.
    for (const std::string& other : others)
        db::RecordStamps::CountUp(c, db::StampedRecord::ChargeTagging(id, other));
}

} // namespace app
