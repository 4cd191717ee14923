#pragma once
// The third report viewer: management lists (untransmitted claims, credit memos, deductions and
// payments, adjustments, operations, membership, payments per voucher, unpaid claims, service patients,
// patient account, the insurer's payment summary, aging by year), the direct filer's waivers, the credit
// memo of one claim, a blank hemodialysis Claim Form 2 and the availments per patient type. It is the
// main viewer's window and code under its own name with its own numbers (1 to 20, no 9); a report that
// cannot be opened is said, and the operations summary offers a spreadsheet copy at some hospitals.
#include <cstdint>
#include <string>

#include "print/frmView.h"

namespace print {

class frmView3 : public frmView {
public:
    frmView3();

    // Its own public variable and properties.
    int16_t strYear = 0; // the year of the aging by year (17)
    std::string WaiverType;
    double AmountVariousOR = 0;
    double TotalORAmount = 0;
    std::string ExamNameVarious;
    std::string RefNum;
    std::string MemberType;
    bool isSingleOR = false;
    std::string APVNum;
    std::string APVType;
    std::string Session;

    static bool HasEntry(int whatReport);
    // The waiver report 14 opens for a variant ("" for none), and the aging report 17 opens.
    static std::string WaiverFile(int reportType);
    static std::string AgingFile(int reportType);

protected:
    bool OffersAutomaticExport() const override;
    bool AuditsPrints() const override { return false; }
};

} // namespace print
