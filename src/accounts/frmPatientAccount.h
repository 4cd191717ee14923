#pragma once
// "Patient Account": one patient's earlier confinements since a start date (1 January of this year at
// opening), by hospital number. The main window's In- and Out-Patient lists set HospNum; the menu opens it
// on the hospital number it was last given.
#include <string>

#include "accounts/AvailmentWindow.h"

namespace accounts {

class frmPatientAccount : public AvailmentWindow {
public:
    frmPatientAccount();

    std::string HospNum;

    ui::CommandButton cmdPrint{*this, "cmdPrint"};
    ui::CommandButton cmdExit{*this, "cmdExit"};

    ui::ListGrid& grdPatientAccountList() { return AccountList(); }
    void SearchPatientAccount(const std::string& hospNum) { LoadAccount(hospNum); }
    void initGridPatient() { InitAccountGrid(); }

protected:
    void Form_Load() override;
    void KeyChosen(const std::string& key) override;

private:
    void cmdPrint_Click();
};

} // namespace accounts
