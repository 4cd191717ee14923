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

// Claim documents, ledgers and lists: 37 to 43, 45 to 48, 56 (frmView_ClaimDocuments.cpp).
void RegisterClaimDocumentEntries();
// The Part V layout of a MedicType ("1" to "5"); empty text for any other.
std::string PartVFile(const std::string& medicType);
void Report37_PartV(frmView& v);
// Part V's signatory as every opener of report 37 gives it: the claim object's signatory name in capitals
// and official capacity.
void GivePartVSignatory(frmView& v);
// The doctor of report 48 that stands for every doctor's sessions.
inline constexpr const char* kEveryDoctor = "0";

// The summarized statements of account: 57, 58 (frmView_Statements.cpp).
void RegisterStatementOfAccountEntries();
// The statement of report 58 by ReportType (1 to 5); empty text for any other.
std::string StatementOfAccountFile(int reportType);

// Claim lists, statistics, payment reports, censuses and logbooks: 49 to 55, 59, 62, 63, 65 to 70
// (frmView_Censuses.cpp).
void RegisterCensusEntries();

// The two choices of the operating-room report window that report 65 reads back: its date
// ("MM/dd/yyyy") and its section; that window sets them before it opens the viewer.
struct OperatingRoomReportValues {
    std::string ReportDate;
    std::string SectionID;
};
OperatingRoomReportValues& frmReportORValues();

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
