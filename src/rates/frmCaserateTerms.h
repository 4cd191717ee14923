#pragma once
// "Philhealth Case Rate Terms and Conditions": the terms of one case rate, each tying it to the patient's
// age and to a minimum number of hours of confinement. The case-rate builder sets CCode and CaseType
// ("ICD" or "RVS") and shows it modally; nothing is read back. The save button's caption is the mode:
// "Add" a new term, "Save" the term shown in the fields.
#include <string>

#include "platform/ui/Ui.h"

namespace rates {

class frmCaserateTerms : public ui::Form {
public:
    frmCaserateTerms();

    // ---- Controls, in screen order -------------------------------------------------------------------
    ui::Label lblCCode{*this, "lblCCode"};
    ui::Label lblCType{*this, "lblCType"};
    ui::Label lblTermNum{*this, "lblTermNum"}; // hidden: the term being edited
    ui::Frame FraTerms{*this, "FraTerms"};
    ui::Frame fraAge{FraTerms, "fraAge"};
    ui::ComboBox cmbOption{fraAge, "cmbOption"};
    ui::TextBox txtAge{fraAge, "txtAge"};
    ui::Frame fraHours{FraTerms, "fraHours"};
    ui::TextBox txtHours{fraHours, "txtHours"};
    ui::Frame fraStatus{FraTerms, "fraStatus"};
    ui::CheckBox chkAllowTerms{fraStatus, "chkAllowTerms"};
    ui::Frame frmCrateTermsList{*this, "frmCrateTermsList"};
    ui::ListGrid flxCaseRateTerms{frmCrateTermsList, "flxCaseRateTerms"};
    ui::CommandButton cmdGo{*this, "cmdGo"};
    ui::CommandButton cmdAdd{*this, "cmdAdd"};
    ui::CommandButton cmdDelete{*this, "cmdDelete"};
    ui::CommandButton cmdCancel{*this, "cmdCancel"};

    // ---- Set by the opener -----------------------------------------------------------------------------
    const std::string& CCode() const { return ccode_; }
    void CCode(const std::string& v) { ccode_ = v; }
    const std::string& CaseType() const { return caseType_; }
    void CaseType(const std::string& v) { caseType_ = v; }

    void FormatGrid();

private:
    void Form_Load() override;
    void DesignLayout();
    void Opening();
    void LoadCaseRateTerms(const std::string& code, const std::string& type);
    void LoadCaseRateTermInfo(const std::string& code, const std::string& type, int termNum);
    void FillTermOptions();
    void ClearTermEntry();
    void EnableTermEntry();
    int GetNextTermNum(const std::string& code);

    void cmdGo_Click();
    void cmdAdd_Click();
    void cmdDelete_Click();
    void cmbOption_Click();
    void flxCaseRateTerms_DblClick();

    std::string ccode_, caseType_;
};

} // namespace rates
