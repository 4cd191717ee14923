#pragma once
// The export viewer: a report chosen by the text WhatReport (the number's digits), given its values
// through public variables and shown in the viewer control, from which it is saved as a spreadsheet
// (More, then the Excel picture). It is the main viewer's window and code under its own name with its
// own numbers: the insurer's payments by receipt and by period, the doctors' fee collections, the
// accounts report, the schedule of underpayments of one receipt, the general ledger, the outstanding
// balance, the direct filer's waiver ("45") and the direct-filing report. The opener sets the variables
// and shows the window modally; nothing comes back.
#include <string>

#include "print/frmView.h"

namespace print {

class frmViewExport : public frmView {
public:
    frmViewExport();

    // The report number as its digits ("45"); the main viewer's whole number is set from it on loading.
    std::string WhatReport;
    std::string mvarPackageRefnum;
    std::string strAgency;
    // The waiver (45).
    std::string strPatientName;
    std::string strConfinement;
    double dblAmount = 0;
    std::string strWaiverOrnumber;
    std::string strWaiverRemarks;
    double dblWaiverOrAmount = 0;
    std::string MedicTypeNumber;

    // The report shown by the last load (null when it failed or the window is closed).
    report::Report* ShownReport() const { return Report.get(); }

    static bool HasEntry(const std::string& whatReport);

protected:
    void Form_Load() override;
    bool OffersAutomaticExport() const override { return false; }
    bool AuditsPrints() const override { return false; }
};

} // namespace print
