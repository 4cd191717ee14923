#pragma once
// "Manual Computation": the manual allocation of a case-rate amount to the revenue centres and items of a
// claim. The computation windows set IdNum, PatientType, PackageID, PackageIDSecondary (only with a second
// case rate), Package and PackageAmount, and show it modally; it keeps the allocation in the statement of
// account (medicare..tbmedsoa) and reads nothing back into its opener. For now it holds what it was given
// and allocates nothing by itself; Allocate is the one way an allocation is stored.
#include <string>

#include "platform/ui/Ui.h"

namespace rates {

class frmManualComputation : public ui::Form {
public:
    frmManualComputation();

    std::string IdNum;
    std::string PatientType;
    std::string PackageID;
    std::string PackageIDSecondary;
    std::string Package;
    double PackageAmount = 0;

    ui::Label lblPackage{*this, "lblPackage"};
    ui::Label lblPackageAmount{*this, "lblPackageAmount"};
    ui::CommandButton cmdClose{*this, "cmdClose"};

    // Allocates `amount` of the package to one item of a revenue centre: refused ("Insufficient allocatable
    // amount!") when the claim's allocation would then exceed PackageAmount. True when stored.
    bool Allocate(const std::string& revenueID, const std::string& itemID, double amount);

private:
    void Form_Load() override;
};

} // namespace rates
