#pragma once
// The catalogue of the main report viewer: which steps each report number runs before the viewer's
// common tail. Each family of entries lives in its own file and registers its numbers with
// frmView::RegisterEntry; RegisterCatalogue (frmView_Entries.cpp) calls every family once.
#include "print/frmView.h"

namespace print {

// Registers every family (once; later calls do nothing).
void RegisterCatalogue();

// Statement of charges, claim-form parts, transmittal letter, payment-status reports: 1, 2, 3, 5
// (frmView_Catalogue.cpp).
void RegisterStatementEntries();

// Entries of the statement family, reachable for tests.
void Report1_StatementOfCharges(frmView& v);
void Report2_ClaimFormParts(frmView& v);
void Report3_TransmittalLetter(frmView& v);
void Report5_PaymentStatus(frmView& v);

} // namespace print
