#pragma once
// The second report viewer: the main viewer's window and code under its own name, with its own report
// numbers (1 to 46). An opener sets WhatReport and the properties its report reads, then shows it
// modally; the one window object lives for the whole run, so every property keeps the value its last
// opener gave it. A report that cannot be opened is said with the failure's own description; the
// monthly claims list without payments (28), and the monthly PhilHealth report at some hospitals (12),
// offer a spreadsheet copy before they are shown.
#include <map>
#include <string>

#include "print/frmView.h"

namespace print {

class frmView2 : public frmView {
public:
    frmView2();

    // Public variables of its own: a payment reference number (35, 36) and a member type's name (40).
    std::string mvarPackageRefnum;
    std::string strMedNameType;
    std::string MedicTypeNumber;

    // The refund voucher of report 30, as the refund window holds it when it prints.
    struct PettyCashVoucher {
        std::string Patient;
        std::string PayFor;
        std::string DateNow;
        double Amount = 0;
        std::string Entry;
        std::string ORandDate;
        std::string DatePrint;
    };
    PettyCashVoucher Voucher;

    // The numbers this viewer opens.
    static bool HasEntry(int whatReport);
    // The definition report 29 opens for a variant, and report 11.
    static std::string LetterFile(int reportType);
    static std::string DischargePeriodFile(int reportType);

protected:
    std::string FailureText(const std::exception& e) const override;
    bool OffersAutomaticExport() const override;
    bool AuditsPrints() const override { return false; }
    void ClearHandOver() override;
};

// 13: the TB-DOTS transmittal letter.
void Report13_TBDotsTransmittalLetter(frmView& v);

} // namespace print
