#pragma once
// Two workstations on one claim: each save of a claim from the entry or the computation window counts up
// the claim's last-saved stamp. A window remembers the stamp when it opens the claim; its save, inside the
// save's transaction (which holds the write lock from its start), refuses when the stamp moved since, so the
// second clerk's save does not silently overwrite the first one's. The stamp is the database layer's
// changed-since-read rule (db::RecordStamps) for the claim record.
#include <string>

#include "platform/db/RecordStamp.h"

namespace app {

// The claim was saved (or purged) on another workstation after this one opened it. what() is the clerk's
// message.
class ClaimSavedElsewhere : public db::ChangedElsewhere {
public:
    explicit ClaimSavedElsewhere(bool deleted = false);
};

// Remembers the claim's stamp as the window that opens it reads it (no saved claim yet: none), and that of
// the member the saved claim names, checked by the claim object's save of the member record; from then on
// the claim object takes the stamp of every member it looks up (typed, picked, or the admission's) here too.
void ClaimOpened(const std::string& idNum);
// Takes the stamp of a member the entry window reads other than through the claim object (before reading him).
void MemberOpened(const std::string& memberNumber);
// Inside a save's transaction, after its writes: throws ClaimSavedElsewhere when the claim's stamp is not
// the one remembered at its opening; else counts the stamp up (remembered once the save commits).
void ClaimSaved(const std::string& idNum);
// The same rule outside a save: true when the claim's stamp moved since this workstation opened it, so
// that what is stored of the claim is another workstation's save, not what the window shows. Nothing is
// counted up.
bool ClaimSavedElsewhereSinceOpened(const std::string& idNum);
// Forgets every remembered stamp (the shared state was reset).
void ForgetClaimStamps();

// Inside a save that rewrites tagging lines of the claim's charges that are not `user`'s own (every user's
// lines of a charge, or all of them made afresh): the tagging stamp of every other user with lines of the
// claim counted up (db::StampedRecord::ChargeTagging), before the lines change, so that their tagging windows
// and the computations made from their tagging are refused their saves. The save checks or counts `user`'s
// own itself.
void OthersTaggingChanged(db::Connection& c, const std::string& idNum, const std::string& user);

} // namespace app
