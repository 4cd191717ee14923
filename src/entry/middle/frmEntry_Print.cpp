// "&Print Form 2" of "Medicare Data Entry": the print panel, and its "&Print", which runs the save's
// checks, writes the window to the database as the save writes it (in one transaction, with the clerk who
// printed), then hands the claim to Claim Form 2 printing. The window stays open; closing it asks its
// question again once anything changed since that write.
#include <exception>
#include <string>

#include "app/Components.h"
#include "app/Shared.h"
#include "app/frmTransaction_UserValidation.h"
#include "entry/common/ClaimPrint.h"
#include "entry/common/ClaimSave.h"
#include "entry/common/EntryOpen.h"
#include "entry/middle/frmEntry.h"
#include "platform/runtime/Text.h"
#include "suite/ClaimObject.h"
#include "print/ClaimForm2Printer.h"
#include "print/frmForm2.h"

namespace entry {

print::ClaimForm2PrintFunction& frmEntry::ClaimForm2Printer = print::ClaimForm2Printer();

void frmEntry::WirePrint() {
    cmdPrintClaim.Click = [this] { cmdPrintClaim_Click(); };
    cmdPrint.Click = [this] { cmdPrint_Click(); };
    Command3.Click = [this] { Command3_Click(); };
}

void frmEntry::cmdPrintClaim_Click() {
    fraPrint.Visible(true);
}

void frmEntry::Command3_Click() {
    fraPrint.Visible(false);
}

int frmEntry::PrintType() const {
    return common::PrintKind(*this);
}

void frmEntry::cmdPrint_Click() {
    app::SharedState& s = app::Shared();
    s.TransactionDates = "";

    // Without verification nothing is asked, so an earlier refusal elsewhere must not block this print.
    if (!app::ValidatedWhenAsked("Print CF2")) return;
    // The print writes the claim as the save does: what the save refuses, the print refuses too, before
    // anything is written.
    if (!EntryFieldsValid()) return;
    common::ConfirmDefaultDischarge(*this);

    common::SetPayOptions(*this);
    // Nothing written: nothing is printed, and closing still asks (what was typed is not stored).
    if (!common::WriteOrReport(
            *this, [this] { WriteClaim([this] { app::ClaimObject().RecordClaimUser(IdNum(), app::EmployeeCode()); }); }))
        return;
    // Everything shown is stored: closing loses nothing until the clerk changes something again.
    MarkWritten();
    common::PrintWrittenClaim(*this);
}

} // namespace entry
