#pragma once
// "Slashing": the charge-tagging window of the computation windows when the hospital's SlashingForm is
// neither "2" nor "3". The caller sets IdNum, CaseType, MedType, NewCircularPatient, PatientType and
// Caller, shows it modally and reads ViewingOnly afterwards. Tagging itself is still the least the
// computation needs: the admission's bill lines are taken as tagged, all compensable.
#include <string>

#include "compute/tagging/TaggingCaller.h"
#include "platform/ui/Ui.h"

namespace compute::tagging {

class frmSlashing : public ui::Form {
public:
    frmSlashing();

    ui::ListGrid flexMSHItems{*this, "flexMSHItems"};
    ui::CommandButton cmdClose{*this, "cmdClose"};

    std::string IdNum;
    std::string CaseType;
    std::string MedType;
    bool NewCircularPatient = false;
    std::string PatientType;
    // The clerk chose only to view the items another user posted.
    bool ViewingOnly = false;
    // The computation window showing this one, while it does.
    TaggingCaller* Caller = nullptr;

private:
    void Form_Load() override;
    void Form_Unload(int& Cancel) override;
    void cmdClose_Click() { Unload(); }
    bool itemsLoaded_ = false;
};

} // namespace compute::tagging
