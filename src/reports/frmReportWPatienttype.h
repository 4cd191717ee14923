#pragma once
// The claim-status lists that tell in-patients from out-patients (report 54): the receivable-status lists
// "1" to "4" and the payment-category lists "5" to "13" (under-, over- and fully paid claims over all
// payments, by individual account and by company). Each fills the user's work rows first; the payment
// categories then offer the per-patient payment window.
#include <string>

#include "reports/ReportParameterFrame.h"

namespace reports {

class frmReportWPatienttype : public ReportParameterFrame {
public:
    frmReportWPatienttype();

    std::string ReportType;
    bool isUpdated = false;

    ui::CheckBox chkViewAll{*this, "chkViewAll"};
    ui::Frame Frame1{*this, "Frame1"};
    ui::ComboBox cmbType{Frame1, "cmbType"};
    ui::Frame Period{*this, "Period"};
    ui::Label Label1{Period, "Label1"};
    ui::DatePicker dpStart{Period, "dpStart"};
    ui::Label Label2{Period, "Label2"};
    ui::DatePicker dpEnd{Period, "dpEnd"};
    ui::Frame Frame2{*this, "Frame2"};
    ui::ComboBox cmbPatientType{Frame2, "cmbPatientType"};
    ui::CommandButton cmdGenerate{*this, "cmdGenerate"};
    ui::CommandButton cmdClose{*this, "cmdClose"};
    ui::Frame frmDescription{*this, "frmDescription"};
    ui::TextBox txtDescription{frmDescription, "txtDescription"};

    // The fill statement of a list for the choices ("" when the list sends none).
    static std::string FillStatement(int list, bool updated, bool viewAll, const std::string& start,
                                     const std::string& end, const std::string& memberType,
                                     const std::string& patientType);

    static constexpr const char* kIndividualQuestion =
        "Do you want to print Individual Medicare Payment on this category?";

protected:
    void Form_Load() override;

private:
    void cmdGenerate_Click();
    int List() const;
};

} // namespace reports
