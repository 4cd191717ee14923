#pragma once
// "Build File Case Rates": the upkeep of the case-rate schedule (Medicare..tbmedpackage_New). The clerk
// lists and searches the case rates, adds one (its code and description taken from the ICD-10 or RVS
// master, or a code typed by hand), edits one, and opens the terms of one. The main window shows it
// modally; nothing is set before or read back after.
//
// An edit always writes the case rate that was loaded into the fields, whatever the list shows by then
// (a Search may have rebound it); the code cannot change in an edit.
#include <string>

#include "platform/db/RecordStamp.h"
#include "platform/runtime/Money.h"
#include "platform/ui/Ui.h"

namespace rates {

class frmBuildCaseRate : public ui::Form {
public:
    frmBuildCaseRate();

    // ---- List ---------------------------------------------------------------------------------------
    ui::Label lblSearchName{*this, "lblSearchName"};
    ui::TextBox txtSearch{*this, "txtSearch"};
    ui::CheckBox chkSeachOption{*this, "chkSeachOption"};
    ui::CommandButton cmdSearch{*this, "cmdSearch"};
    ui::ListGrid flxPackage{*this, "flxPackage"};
    ui::Label lblMessage{*this, "lblMessage"};

    // ---- Code search, shown over the list while a new case rate is started ----------------------------
    ui::Frame frmSearch{*this, "frmSearch"};
    ui::OptionButton optICD{frmSearch, "optICD"};
    ui::TextBox txtSearchICD{frmSearch, "txtSearchICD"};
    ui::CommandButton vkCommand1{frmSearch, "vkCommand1"};
    ui::OptionButton optRVS{frmSearch, "optRVS"};
    ui::TextBox txtSearchRVS{frmSearch, "txtSearchRVS"};
    ui::CommandButton vkCommand2{frmSearch, "vkCommand2"};
    ui::TextBox txtCode{frmSearch, "txtCode"};
    ui::TextBox txtDesciption{frmSearch, "txtDesciption"};
    ui::CommandButton cmdSearchOK{frmSearch, "cmdSearchOK"};
    ui::CommandButton cmdNewCaseRate{frmSearch, "cmdNewCaseRate"};
    ui::CommandButton cmdSearchCancel{frmSearch, "cmdSearchCancel"};

    // ---- Edit fields ----------------------------------------------------------------------------------
    ui::Label lblNewCode{*this, "lblNewCode"};
    ui::TextBox txtNewCode{*this, "txtNewCode"};
    ui::Label lblCaseRate{*this, "lblCaseRate"};
    ui::TextBox txtCaseRate{*this, "txtCaseRate"};
    ui::Label lblHospital{*this, "lblHospital"};
    ui::TextBox txtHospital{*this, "txtHospital"};
    ui::Label lblPF{*this, "lblPF"};
    ui::TextBox txtPF{*this, "txtPF"};
    ui::Label lblHCI{*this, "lblHCI"};
    ui::TextBox txtHCI{*this, "txtHCI"};
    ui::Label lblPfPercentage{*this, "lblPfPercentage"};
    ui::TextBox txtPfPercentage{*this, "txtPfPercentage"};
    ui::Label lblCRatePercentage{*this, "lblCRatePercentage"};
    ui::TextBox txtCRatePercentage{*this, "txtCRatePercentage"};

    // ---- Option pairs ---------------------------------------------------------------------------------
    ui::Frame Frame2{*this, "Frame2"};
    ui::ControlArray<ui::OptionButton> optActive{Frame2, "optActive", 2}; // 0 Active, 1 Inactive
    ui::Frame Frame3{*this, "Frame3"};
    ui::Label lblType{Frame3, "lblType"};
    ui::ControlArray<ui::OptionButton> optSurgical{Frame3, "optSurgical", 2}; // 0 Surgical, 1 Medical
    ui::Frame Frame4{*this, "Frame4"};
    ui::Label lblAllowSlashing{Frame4, "lblAllowSlashing"};
    ui::ControlArray<ui::OptionButton> optAllowSlashing{Frame4, "optAllowSlashing", 2}; // 0 Yes, 1 No

    // ---- Flags ----------------------------------------------------------------------------------------
    ui::CheckBox chkisallowSecondCR{*this, "chkisallowSecondCR"};
    ui::CheckBox chkisACR{*this, "chkisACR"};
    ui::CheckBox chkcanMultiple{*this, "chkcanMultiple"};
    ui::CheckBox chkisAllowFistCR{*this, "chkisAllowFistCR"};
    ui::CheckBox chkisAllowBothCR{*this, "chkisAllowBothCR"};
    ui::CheckBox chkValidate{*this, "chkValidate"};

    // ---- Terms ----------------------------------------------------------------------------------------
    ui::Frame fraAllowTerms{*this, "fraAllowTerms"};
    ui::OptionButton optAllowTermsYes{fraAllowTerms, "optAllowTermsYes"};
    ui::OptionButton optAllowTermsNo{fraAllowTerms, "optAllowTermsNo"};
    ui::CommandButton cmdView{fraAllowTerms, "cmdView"};

    // ---- Commands -------------------------------------------------------------------------------------
    ui::CommandButton vkcmdNew{*this, "vkcmdNew"};
    ui::CommandButton cmdEdit{*this, "cmdEdit"};
    ui::CommandButton cmdAdd{*this, "cmdAdd"};
    ui::CommandButton cmdCancel{*this, "cmdCancel"};
    ui::CommandButton cmdClose{*this, "cmdClose"};

    // ---- Operations -----------------------------------------------------------------------------------
    void initGrid();
    // The case rates whose code ("By Code" ticked) or description begins with the text.
    void SearchPackage(const std::string& text);
    // blnSameCaseCode := a case rate with the trimmed code exists.
    void ValidateSameCaseCode(const std::string& code);
    void Get_ICDCOdeName(const std::string& code);
    void Get_RVSCOdeName(const std::string& code);

    bool blnAddNewCase = false;  // the fields hold a new case rate
    std::string checkedNewCode_; // the new code last checked against the schedule
    bool blnSameCaseCode = false; // result of the last duplicate check

protected:
    void Form_Load() override;

private:
    void DesignLayout();
    void ClearCaseRateEntry();
    bool IsCaseRateEntryComplete() const;
    void LoadCaseRateList();
    void BindList(const std::string& sql, const char* format);
    void LoadCaseRate(const std::string& code);
    void GetCaseRateTermsStatus(const std::string& code);
    void LockEntry(bool locked);
    void EnableFlags(bool enabled);

    // The fields as the save writes them, read once and checked.
    struct Entry {
        std::string code, name;
        rt::Money total, pf, hci;
        double pfPercentage = 0, crPercentage = 0;
        std::string status, type, slashing;
        std::string secondCR, acr, multiple, firstCR, bothCR, validate90;
    };
    bool ReadEntry(Entry& e);
    bool SaveNew(const Entry& e);
    bool SaveEdit(const Entry& e);

    void flxPackage_Click();
    void cmdSearch_Click();
    void txtSearch_KeyPress(int& KeyAscii);
    void vkcmdNew_Click();
    void optICD_Click();
    void optRVS_Click();
    void vkCommand1_Click();
    void vkCommand2_Click();
    void cmdSearchOK_Click();
    void cmdNewCaseRate_Click();
    void cmdSearchCancel_Click();
    void CheckNewCode();
    void cmdEdit_Click();
    void cmdAdd_Click();
    void cmdCancel_Click();
    void cmdView_Click();
    void AmountKeyPress(ui::TextBox& box, int& KeyAscii);

    // The code of the case rate loaded into the fields, as stored: the row an edit writes.
    std::string loadedCode_;
    db::RecordStamps stamps_; // of the case rate loaded for editing
};

} // namespace rates
