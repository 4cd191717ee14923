// The families of the main viewer's catalogue; a new family adds its one line here.
#include "print/frmViewCatalogue.h"

namespace print {

void RegisterCatalogue() {
    static const bool once = [] {
        RegisterStatementEntries();
        RegisterClaimForm3Entries();
        RegisterTaggedChargesEntries();
        RegisterClaimDocumentEntries();
        RegisterStatementOfAccountEntries();
        RegisterCensusEntries();
        RegisterLogBookEntries();
        RegisterAccountEntries();
        RegisterPaymentEntries();
        return true;
    }();
    (void)once;
}

} // namespace print
