// "&Print Form 2" of the first-period entry window: the print panel, and its "&Print", which runs the
// save's checks, writes the claim as the save writes it (with the clerk who printed), then prints Claim
// Form 2. The window stays open; closing it asks again once anything changed since that write.
#include <string>

#include "entry/common/ClaimPrint.h"
#include "entry/common/ClaimSave.h"
#include "entry/common/EntryOpen.h"
#include "entry/first/frmOldEntry.h"
#include "print/ClaimForm2Printer.h"

namespace entry {

print::ClaimForm2PrintFunction& frmOldEntry::ClaimForm2Printer = print::ClaimForm2Printer();

void frmOldEntry::cmdPrintClaim_Click() {
    fraPrint.Visible(true);
}

void frmOldEntry::Command3_Click() {
    fraPrint.Visible(false);
}

// "Pre-printed" or "Printed", with or without the maternity package: 6, 4, 5 or 3.
int frmOldEntry::PrintType() const {
    return common::PrintKind(*this);
}

void frmOldEntry::cmdPrint_Click() {
    if (!EntryFieldsValid()) return;
    common::ConfirmDefaultDischarge(*this);
    // Nothing written: nothing is printed, and closing still asks.
    if (!common::WriteOrReport(*this, [this] { WriteClaim(true); })) return;
    filedClicked_ = false;
    MarkWritten();
    common::PrintWrittenClaim(*this);
}

} // namespace entry
