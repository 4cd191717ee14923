#pragma once
// The export viewer: a report chosen by the text WhatReport, given its values through public variables
// and shown in the viewer control, from which it can be saved as a spreadsheet. The opener sets the
// variables and shows the window modally; nothing comes back. Report "45": the direct filer's waiver.
#include <memory>
#include <string>

#include "platform/report/Report.h"
#include "platform/ui/ReportViewer.h"
#include "platform/ui/Ui.h"

namespace print {

class frmViewExport : public ui::Form {
public:
    frmViewExport();
    ~frmViewExport() override;

    ui::ReportViewer CRViewer1{*this, "CRViewer1"};
    // Closes the viewer; Esc does the same.
    ui::CommandButton cmdClose{*this, "cmdClose"};

    std::string WhatReport;
    // The waiver (45).
    std::string strPatientName;
    std::string strConfinement;
    double dblAmount = 0;
    std::string strWaiverOrnumber;
    std::string strWaiverRemarks;
    double dblWaiverOrAmount = 0;
    // A receipt's payment details (27) and its doctors' fee collection (35).
    std::string ReportDate;
    std::string ORNumber;
    std::string mvarPackageRefnum;

    // The report shown by the last load (null when it failed or the window is closed).
    report::Report* ShownReport() const { return report_.get(); }
    // What the last load could not do, "" when it showed its report.
    std::string LastFailure;

private:
    void Form_Load() override;
    void Form_Resize() override;
    void Form_Unload(int& Cancel) override;
    void LoadWaiver();

    std::unique_ptr<report::Application> application_;
    std::unique_ptr<report::Report> report_;
};

} // namespace print
