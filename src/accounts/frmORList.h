#pragma once
// "O.R. Information": the insurer's official receipts of one member type (or of all), each with the claims it
// paid, and the payment register or the schedule of underpayment of a receipt (or of a period) printed from
// it. The reports window sets ReportType (2 register, 3 schedule) and DescriptionType.
//
// The schedule is printed per receipt: opened for it, "Date" is off, and "All" prints the schedule of all
// member types; in "Date" mode "All" is off, as there is no register of a period for all member types.
#include <string>

#include "platform/db/Recordset.h"
#include "platform/ui/Ui.h"

namespace accounts {

class frmORList : public ui::Form {
public:
    frmORList();

    int ReportType = 0;
    int DescriptionType = 0;

    ui::Frame Frame1{*this, "Frame1"};
    ui::ComboBox cmbType{Frame1, "cmbType"};
    ui::CheckBox chkAll{Frame1, "chkAll"};
    ui::Frame Frame2{*this, "Frame2"};
    ui::OptionButton OptByOR{Frame2, "OptByOR"};
    ui::OptionButton OptByDate{Frame2, "OptByDate"};
    ui::TextBox txtSearch{Frame2, "txtSearch"};
    ui::Label lblFrom{Frame2, "lblFrom"};
    ui::DatePicker dpStart{Frame2, "dpStart"};
    ui::Label lblTo{Frame2, "lblTo"};
    ui::DatePicker dpEnd{Frame2, "dpEnd"};
    ui::Frame Frame3{*this, "Frame3"};
    ui::ListGrid flexMSHORList{Frame3, "flexMSHORList"};
    ui::Frame fraOrDetails{*this, "fraOrDetails"};
    ui::ListGrid flexMSHORDetails{fraOrDetails, "flexMSHORDetails"};
    ui::Frame frmDescription{*this, "frmDescription"};
    ui::TextBox txtDescription{frmDescription, "txtDescription"};
    ui::CommandButton cmdGenerate{*this, "cmdGenerate"};
    ui::CommandButton cmdClose{*this, "cmdClose"};

    void LoadORList(const std::string& memberType, const std::string& search);
    void LoadORDetails(const std::string& orNumber, const std::string& memberType);
    // The member-type code: the selected position plus one.
    std::string MemberTypeCode() const;

protected:
    void Form_Load() override;
    void Form_Activate() override;
    void Form_Unload(int& Cancel) override;

private:
    void LayOutList();
    void LayOutDetails();
    void chkAll_Click();
    void OptByDate_Click();
    void OptByOR_Click();
    void cmdGenerate_Click();
    std::string CurrentOR() const;

    db::Recordset recX, recY;
    bool blnFirst = true;
};

// "OR Number": one receipt's payment summary.
class frmOREntry : public ui::Form {
public:
    frmOREntry();

    int ReportType = 0;

    ui::Label Label1{*this, "Label1"};
    ui::TextBox txtORNumber{*this, "txtORNumber"};
    ui::CommandButton cmdOptions0{*this, "cmdOptions", 0};
    ui::CommandButton cmdOptions1{*this, "cmdOptions", 1};

protected:
    void Form_Load() override;

private:
    void cmdOk_Click();
};

} // namespace accounts
