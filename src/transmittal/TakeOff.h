#pragma once
// Taking a claim off its transmittal, the one way every transmittal window does it (the transmittal
// window's "&Delete", the batch window's exclusion, the TB-DOTS window's "&Delete"): the signed-in user
// must hold the right to delete transmittals (226), a supervisor validates the action, the clerk confirms,
// and the claim comes off together with its row in the transmittal log.
#include <string>
#include <vector>

#include "platform/db/RecordStamp.h"

namespace transmittal {

// A claim a transmittal window lists, under the claim's own stamp: the window takes it as it lists the claim,
// and putting the claim on a transmittal, numbering it or taking it off checks and counts it up. A clerk who
// listed the claim before another workstation transmitted it is refused, and an entry or computation window
// open on it elsewhere is refused its save.
db::StampedRecord TransmittalClaim(const std::string& idNum);
// Those of a list of claims (the empty entries left out), for RecordStamps' list calls.
std::vector<db::StampedRecord> TransmittalClaims(const std::vector<std::string>& ids);
// Takes the stamps of the claims as the window lists them, in one read.
void ReadTransmittalClaims(db::RecordStamps& stamps, const std::vector<std::string>& ids);

struct TakeOffRequest {
    std::string idNum;    // the claim's admission number
    bool refiled = false; // its refiled transmittal rather than its ordinary one
    std::string remarks;  // what the validation window logs
    std::string question; // the clerk's confirmation
    std::string title;    // of the confirmation
    int icon = 0;         // of the confirmation (ui::vbQuestion, ...)
    db::RecordStamps* stamps = nullptr; // the window's, which took the claim's stamp as it listed it
};

// The user may take claims off transmittals.
bool MayTakeOffTransmittal();

// True when the claim is off its transmittal; false when nothing changed: no claim named, no right (the
// clerk is told), the validation or the confirmation refused, or the database refused (the clerk is told).
bool TakeOffTransmittal(const TakeOffRequest& request);

} // namespace transmittal
