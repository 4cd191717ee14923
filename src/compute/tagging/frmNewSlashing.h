#pragma once
// The charge-tagging window for the hospital's SlashingForm "3". The caller sets IdNum, CaseType,
// MedType, PatientType and NewCircularPatient, shows it modally and reads ViewingOnly afterwards; it
// writes nothing into its caller. Tagging itself is still the least the computation needs: the bill lines
// are taken as tagged, all compensable.
#include <string>

#include "compute/tagging/TaggingCaller.h"
#include "platform/ui/Ui.h"

namespace compute::tagging {

class frmNewSlashing : public ui::Form {
public:
    frmNewSlashing();

    ui::ListGrid flexMSHItems{*this, "flexMSHItems"};
    ui::CommandButton cmdClose{*this, "cmdClose"};

    std::string IdNum;
    std::string CaseType;
    std::string MedType;
    std::string PatientType;
    bool NewCircularPatient = false;
    // The computation window showing this one, while it does (none from the pharmacy).
    TaggingCaller* Caller = nullptr;
    // The clerk only looked at the items (another user's).
    bool ViewingOnly = false;

private:
    void Form_Load() override;
    void cmdClose_Click() { Unload(); }
};

} // namespace compute::tagging
