// The claim's charges in tagging: whether there are any (the shared hand-off, common::OpenTagging, opens
// the hospital's tagging window on the claim and brings the tagged amounts back; it is wired with the save
// and the prints).
#include <string>

#include "app/Shared.h"
#include "compute/older/frmMedComputation.h"
#include "platform/db/Connection.h"
#include "platform/db/Quote.h"
#include "platform/runtime/Text.h"

namespace compute {

// Tagging holds rows of the claim the header shows.
bool frmMedComputation::CheckChargesExist() {
    db::Recordset rs = app::Connection().Open("Medicare..Medic_GetCompensableNew  " +
                                              db::Quote(rt::Trim(lblPatInfo(kGeneration.NumberLabel).Caption())));
    return !rs.IsEOF();
}

} // namespace compute
