#pragma once
// The catalogue of the main report viewer: which steps each report number runs before the viewer's
// common tail. Each family of entries lives in its own file and registers its numbers with
// frmView::RegisterEntry; RegisterCatalogue (frmView_Entries.cpp) calls every family once.
#include <string>

#include "print/frmView.h"

namespace print {

// Registers every family (once; later calls do nothing).
void RegisterCatalogue();

// Statement of charges, claim-form parts (also after the distribution), transmittal letter, payment-status
// reports, tentative claim-form parts: 1, 2, 3, 5, 44, 61
// (frmView_Catalogue.cpp).
void RegisterStatementEntries();

// Entries of the statement family, reachable for tests.
void Report1_StatementOfCharges(frmView& v);
void Report2_ClaimFormParts(frmView& v);
void Report3_TransmittalLetter(frmView& v);
void Report5_PaymentStatus(frmView& v);
void Report44_TentativeClaimFormParts(frmView& v);
void Report61_DistributedClaimFormParts(frmView& v);

// Claim Form 3, the patient's clinical record (64), and the statement of account with its foot note (21)
// (frmView_ClaimForm3.cpp).
void RegisterClaimForm3Entries();
// The definitions a variant of each opens.
std::string ClaimForm3File(int reportType);
std::string StatementFile(int reportType);
void Report64_ClaimForm3(frmView& v);
void Report21_StatementOfAccount(frmView& v);

// The tagged charge lines of an admission (60) (frmView_TaggedCharges.cpp).
void RegisterTaggedChargesEntries();
void Report60_TaggedCharges(frmView& v);

// Logbooks: 6, 7, 25, 26, 34, 35 (frmView_Logbooks.cpp).
void RegisterLogBookEntries();
std::string DepartmentLogBookFile(int reportType);
std::string AdmissionLogBookFile(int reportType);

// Account reports: 8 to 20 but the statement of account, and 22 (frmView_Accounts.cpp).
void RegisterAccountEntries();
std::string AgingByYearFile(int reportType);

// Payment and management reports: 23, 24, 27 to 33, 36 (frmView_Payments.cpp).
void RegisterPaymentEntries();

} // namespace print
