#pragma once
// "Claim Status": the status of the claims transmitted in a period (transmitted, processed, received by the
// insurer, the reason of a denial), and the same period printed as "STATUS OF CLAIMS". The report-parameter
// window sets StartDate and EndDate ("mm/dd/yyyy") and shows it.
#include <string>

#include "platform/ui/Ui.h"

namespace accounts {

class frmStatusofClaims : public ui::Form {
public:
    frmStatusofClaims();

    std::string StartDate;
    std::string EndDate;

    ui::PictureBox Picture1{*this, "Picture1"};
    ui::Label Label1{Picture1, "Label1"};
    ui::Frame Frame1{*this, "Frame1"};
    ui::ListGrid grdClaimStatus{Frame1, "grdClaimStatus"};
    ui::CommandButton cmdPrint{*this, "cmdPrint"};
    ui::CommandButton cmdExit{*this, "cmdExit"};

    void LoadClaimStatus();
    void FormatClaimStatusGrid();

protected:
    void Form_Load() override;

private:
    void cmdPrint_Click();
};

} // namespace accounts
