#pragma once
// The payment-status window: the underpaid, overpaid, fully paid and unpaid claims (ordinary or updated),
// denied and returned claims, refunds, the receivable and ledger reports, doctors' receivables, summaries,
// claims in progress, the tracking-number list and the package-payment breakdowns. The opener chooses the
// variant (ReportType 1 to 20, with isUpdated, PatientType and DescriptionType); the payment-status lists
// fill the user's work rows first and clear them once their viewer has closed.
#include <cstdint>
#include <string>

#include "reports/ReportParameterFrame.h"

namespace reports {

class frmReport : public ReportParameterFrame {
public:
    frmReport();

protected:
    void Form_Load() override;

private:
    void cmdGenerate_Click();
    void EnableDoctor();

public:
    int16_t ReportType = 0;
    bool isUpdated = false;
    std::string PatientType;

    ViewAllTypeBlock type{*this}; // chkViewAll, Frame1 › cmbType
    PeriodBlock period{*this}; // Period › Label1, dpStart, Label2, dpEnd
    ui::Frame Frame2{*this, "Frame2"};
    ui::CheckBox chkPerDoctor{Frame2, "chkPerDoctor"};
    ui::TextBox txtDoctorID{Frame2, "txtDoctorID"};
    ui::CommandButton cmdDoctor{Frame2, "cmdDoctor"};
    ui::TextBox txtDoctor{Frame2, "txtDoctor"};
    GenerateBlock buttons{*this}; // cmdGenerate, cmdClose, frmDescription › txtDescription

    // The work-table procedure of a payment-status list (variants 1 to 4), "" for the other variants.
    static std::string FillProcedure(int16_t reportType, bool updated, bool viewAll);
};

} // namespace reports
