#pragma once
// The claim-status lists that tell in-patients from out-patients (report 54): the receivable-status lists
// "1" to "4" and the payment-category lists "5" to "13" (under-, over- and fully paid claims over all
// payments, by individual account and by company). Each fills the user's work rows first; the payment
// categories then offer the per-patient payment window.
#include <string>

#include "reports/PatientTypeChoice.h"
#include "reports/ReportParameterFrame.h"

namespace reports {

class frmReportWPatienttype : public ReportParameterFrame {
public:
    frmReportWPatienttype();

protected:
    void Form_Load() override;

private:
    void cmdGenerate_Click();
    int List() const;

public:
    std::string ReportType;
    bool isUpdated = false;

    ViewAllTypeBlock type{*this}; // chkViewAll, Frame1 › cmbType
    PeriodBlock period{*this}; // Period › Label1, dpStart, Label2, dpEnd
    PatientTypeBlock patient{*this}; // Frame2 › cmbPatientType
    GenerateBlock buttons{*this}; // cmdGenerate, cmdClose, frmDescription › txtDescription

    // The fill statement of a list for the choices ("" when the list sends none).
    static std::string FillStatement(int list, bool updated, bool viewAll, const std::string& start,
                                     const std::string& end, const std::string& memberType,
                                     const std::string& patientType);

    static constexpr const char* kIndividualQuestion =
        "Do you want to print Individual Medicare Payment on this category?";
};

} // namespace reports
