// The entry windows' print kind and unprinted list.
#include "entry/common/ClaimPrint.h"

#include "app/Components.h"
#include "app/HospitalProfile.h"
#include "app/QueriesRecords.h"
#include "app/Shared.h"
#include "platform/db/Connection.h"
#include "platform/db/Quote.h"
#include "platform/runtime/Convert.h"
#include "platform/runtime/Format.h"
#include "platform/runtime/Text.h"

namespace entry::common {

// Turns the print panel's choices into one print number and keeps a claim's unprinted mark in step
// with the clerk's answer. Maternity counts for form 1 alone: pre-printed with maternity gives 6,
// and form 3 falls to the default, 11 or 12.
int PrintKind(bool preprinted, int form, bool maternity) {
    switch (form) {
    case 1:
        if (preprinted) return maternity ? 6 : 4;
        return maternity ? 5 : 3;
    case 2:
        return preprinted ? 9 : 10;
    default:
        return preprinted ? 11 : 12;
    }
}

void TellForm2NotPrintedAfterSave(const std::exception& e) {
    ui::MsgBox(std::string("The claim was saved, but Claim Form 2 was not printed.\r\nERROR : ") + e.what(),
               ui::vbCritical);
}

bool IsForm2Printed(const std::string& idNum) {
    return app::IsForm2Printed(idNum);
}

void OfferUnprintedListRemoval(const std::string& idNum) {
    // The hospital's setting is tested first, so one without the list runs no lookup and asks
    // nothing.
    if (!app::profile::KeepsUnprintedList() || IsForm2Printed(idNum)) return;
    if (ui::MsgBox("Do you want to delete this patient to the Unprinted List", ui::vbYesNo, "OPTION") != ui::vbYes)
        return;
    // A database error here goes up to PrintClaimForm2, which reports it apart from a failed
    // print.
    app::Connection().Execute("Update Medicare..tbMedPatient set isForm2Printed = 1 where IDNum = " +
                              db::Quote(rt::Trim(idNum)));
}

} // namespace entry::common
