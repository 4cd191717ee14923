#pragma once
// The summary of PhilHealth underpayments by company (ReportType 2, report 22): a period, its companies
// with underpaid claims ("Load"), all of them, one or one patient, and who prepared and checked it. The
// refundable variant (ReportType 1, reports 17 and 18) lists every company and can take one patient.
#include <cstdint>
#include <string>
#include <utility>

#include "reports/ReportParameterFrame.h"

namespace reports {

class frmReportCompany : public ReportParameterFrame {
public:
    frmReportCompany();

protected:
    void Form_Load() override;

private:
    void cmdGenerate_Click();
    void chkAll_Click();
    void chkPersonal_Click();

public:
    int16_t ReportType = 0;

    ui::CheckBox chkAll{*this, "chkAll"};
    ui::CheckBox chkPersonal{*this, "chkPersonal"};
    ui::TextBox txtHospNum{*this, "txtHospNum"};
    ui::Label Label4{*this, "Label4"};
    ui::ComboBox cboCompany{*this, "cboCompany"};
    ui::Label Label5{*this, "Label5"};
    ui::ComboBox cboPrepared{*this, "cboPrepared"};
    ui::Label Label6{*this, "Label6"};
    ui::ComboBox cboChecked{*this, "cboChecked"};
    ui::CheckBox chkRefunded{*this, "chkRefunded"};
    PeriodBlock period{*this}; // Period › Label1, dpStart, Label2, dpEnd
    ui::CommandButton cmdLoad{period.Period, "cmdLoad"};
    GenerateBlock buttons{*this}; // cmdGenerate, cmdClose, frmDescription › txtDescription

    void LoadUsersCombo();
    void LoadCompanyCombo(const std::string& startDate, const std::string& endDate);
    std::string GetPatientName(const std::string& hospNum);

    // A company entry: its name (the first 100 characters) and its account number (the rest), trimmed.
    static std::pair<std::string, std::string> SplitCompany(const std::string& entry);

    static constexpr const char* kTypeHospitalNumber = "Pls type hospital number.";
    static constexpr const char* kChooseCompany = "Choose a company, or tick \"All\" for every company.";
    static constexpr const char* kPatientNotFound = "Patient not found! Pls enter valid hospital number.";
};

} // namespace reports
