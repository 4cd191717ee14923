#pragma once
// "Pharmacy's Slashing ": the pharmacy's way into the tagging of an admission's charges, opened from the
// main window with IdNum set. The clerk confirms the member type and the case type, which is recorded for
// the admission, may clear the pharmacy's earlier tags, and tags in the item tagging window as the
// pharmacy. Nothing is written back to any computation window.
#include <string>

#include "platform/ui/Ui.h"

namespace compute::tagging {

class frmSlashingInfo : public ui::Form {
public:
    frmSlashingInfo();

    ui::Frame Frame1{*this, "Frame1"};
    ui::Label Label1{Frame1, "Label1"};
    ui::ControlArray<ui::Label> lblPatInfo{Frame1, "lblPatInfo", 5};
    ui::Label Label2{Frame1, "Label2"};
    ui::Label Label3{Frame1, "Label3"};
    ui::Label Label4{Frame1, "Label4"};
    ui::Label Label5{Frame1, "Label5"};
    ui::Frame Frame2{*this, "Frame2"};
    ui::ComboBox cmbType{Frame2, "cmbType"};
    ui::Frame Frame3{*this, "Frame3"};
    ui::OptionButton optOrdinary{Frame3, "optOrdinary"};
    ui::OptionButton optIntensive{Frame3, "optIntensive"};
    ui::OptionButton optCatastrophic{Frame3, "optCatastrophic"};
    ui::OptionButton optD{Frame3, "optD"};
    ui::CheckBox chkRecompute{*this, "chkRecompute"};
    ui::CommandButton cmdSlashing{*this, "cmdSlashing"};
    ui::CommandButton cmdExit{*this, "cmdExit"};

    std::string IdNum;

    void LoadInfo();
    void LoadCaseType();

protected:
    void Form_Load() override;

private:
    // The admission the header shows, or IdNum when the patient record was not found.
    std::string Admission() const;
    std::string CaseLetter() const;
    void LoadMemberTypes();
    void cmdSlashing_Click();
    void cmdExit_Click() { Unload(); }
};

} // namespace compute::tagging
