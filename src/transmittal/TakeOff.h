#pragma once
// Taking a claim off its transmittal, the one way every transmittal window does it (the transmittal
// window's "&Delete", the batch window's exclusion, the TB-DOTS window's "&Delete"): the signed-in user
// must hold the right to delete transmittals (226), a supervisor validates the action, the clerk confirms,
// and the claim comes off together with its row in the transmittal log.
#include <string>

namespace transmittal {

struct TakeOffRequest {
    std::string idNum;    // the claim's admission number
    bool refiled = false; // its refiled transmittal rather than its ordinary one
    std::string remarks;  // what the validation window logs
    std::string question; // the clerk's confirmation
    std::string title;    // of the confirmation
    int icon = 0;         // of the confirmation (ui::vbQuestion, ...)
};

// The user may take claims off transmittals.
bool MayTakeOffTransmittal();

// True when the claim is off its transmittal; false when nothing changed: no claim named, no right (the
// clerk is told), the validation or the confirmation refused, or the database refused (the clerk is told).
bool TakeOffTransmittal(const TakeOffRequest& request);

} // namespace transmittal
