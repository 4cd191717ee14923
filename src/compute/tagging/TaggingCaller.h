#pragma once
// The computation window that opened a tagging window, as the tagging window reaches it: any generation of
// computation window hands one over before showing the tagging window and takes it back afterwards. A
// tagging window opened from elsewhere (the pharmacy's road) has none and writes nothing back.
#include <string>

#include "platform/runtime/Money.h"

namespace compute::tagging {

class TaggingCaller {
public:
    virtual ~TaggingCaller() = default;
    // The clerk declined to view the items another user posted: the computation may not be saved.
    virtual void RefuseSave() = 0;
    // The clerk only viewed another user's items (or left before the lines were taken): Save, Distribute
    // and the Parts 3 and 4 print stay off until the clerk tags the claim.
    virtual void ViewedOnly() = 0;
    // A tag changed the insurer's amount of one charge position ("2" drugs, "3" X-ray, laboratory and
    // others): the opener shows it with the patient's share beside it. A window that re-reads its grid
    // after tagging may ignore it.
    virtual void PostPositionTotal(const std::string& position, rt::Money insurerAmount) = 0;
    // Tagging ended: the insurer and patient totals as tagging leaves them, and the next tagging starts
    // from the lines as they stand.
    virtual void TaggingEnded() = 0;
};

} // namespace compute::tagging
