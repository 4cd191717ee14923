#pragma once
// The charge-tagging window for the hospital's SlashingForm "2". The caller sets IdNum, CaseType,
// MedType, PatientType, Department, Refreshed and NewCircularPatient and shows it modally; it writes
// nothing into its caller. Refreshed: the tagging starts again from billing's lines. Tagging itself is
// still the least the computation needs: the bill lines are taken as tagged, all compensable.
#include <string>

#include "compute/tagging/TaggingCaller.h"
#include "platform/ui/Ui.h"

namespace compute::tagging {

class frmSlashingNew : public ui::Form {
public:
    frmSlashingNew();

    ui::ListGrid flexMSHItems{*this, "flexMSHItems"};
    ui::CommandButton cmdClose{*this, "cmdClose"};

    std::string IdNum;
    std::string CaseType;
    std::string MedType;
    std::string PatientType;
    std::string Department;
    bool Refreshed = false;
    bool NewCircularPatient = false;
    // The computation window showing this one, while it does (none from the pharmacy).
    TaggingCaller* Caller = nullptr;

private:
    void Form_Load() override;
    void cmdClose_Click() { Unload(); }
};

} // namespace compute::tagging
