#pragma once
// "Hospital Info": the hospital's identity and the settings the claims office keeps itself, all in the
// one settings row. A save stores the row, gives the claim object the new identity and reloads the shared
// settings, so that every window opened afterwards works with them.
#include <memory>
#include <string>

#include "platform/ui/Ui.h"

namespace lookup {
class ListPatients;
}

namespace admin {

class frmHospInfo : public ui::Form {
public:
    frmHospInfo();
    ~frmHospInfo() override;

    // txtHospInfo: 0 name, 1 address, 2 accreditation, 3 beds, 4 category, 5 PCF, 6 account, 7 account name,
    // 8 package description, 9 newborn package, 10 administrator, 11 position, 12 MSSD officer.
    ui::Frame fraInfo{*this, "fraInfo"};
    ui::ControlArray<ui::Label> lblHospInfo{fraInfo, "lblHospInfo", 13};
    ui::ControlArray<ui::TextBox> txtHospInfo{fraInfo, "txtHospInfo", 13};
    ui::UpDown upBeds{fraInfo, "upBeds"};
    ui::CommandButton cmdAccountSearch{fraInfo, "cmdAccountSearch"};
    ui::CommandButton cmdNBPSearch{fraInfo, "cmdNBPSearch"};
    ui::Label lblFormsDate{fraInfo, "lblFormsDate"};
    ui::DatePicker dtpFormsDate{fraInfo, "dtpFormsDate"};
    ui::Label lblBenefitsDate{fraInfo, "lblBenefitsDate"};
    ui::DatePicker dtpBenefitsDate{fraInfo, "dtpBenefitsDate"};
    ui::Frame fraPhase1{*this, "fraPhase1"};
    ui::ControlArray<ui::CheckBox> chkPhase1{fraPhase1, "chkPhase1", 2};
    ui::CheckBox chkReportDescription{*this, "chkReportDescription"};
    ui::CommandButton cmdSave{*this, "cmdSave"};
    ui::CommandButton cmdClose{*this, "cmdClose"};

    // The look-ups of the account and the newborn package, as leaving their boxes runs them. False when
    // the code was not found (the focus then stays in the box).
    bool AccountLookup();
    bool PackageLookup();

protected:
    void Form_Load() override;
    void Form_KeyDown(int& KeyCode, int Shift) override;

private:
    void cmdSave_Click();
    bool CheckEntries();
    void Save();
    void upBeds_UpClick();
    void upBeds_DownClick();
    void cmdSearch_Click(int box);

    bool searchMark_ = false; // set by the "..." buttons: the next look-up lists everything
    std::unique_ptr<lookup::ListPatients> packages_;
};

} // namespace admin
