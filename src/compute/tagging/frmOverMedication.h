#pragma once
// "Updates Over Medication": the allowed quantity, allowed amount and HMO flag of each charge line of an
// admission's tagging, opened by the item tagging window with Department ("PHARMA" or "BILLING") and
// IdNum set. Pharmacy staff see only the pharmacy's lines (location "20"), billing staff only the others.
// ViewOnly: the opener only views another user's posted items; the lines are shown and Update is refused.
// The opener sets all three at every opening.
#include <string>

#include "compute/tagging/OverMedicationGrid.h"
#include "platform/db/RecordStamp.h"
#include "platform/ui/Ui.h"

namespace compute::tagging {

class frmOverMedication : public ui::Form, public overmedication::HeaderLabels {
public:
    frmOverMedication();

    ui::ListGrid grdMedication{*this, "grdMedication"};
    ui::TextBox txtEntry{*this, "txtEntry"};
    ui::CommandButton cmdUpdate{*this, "cmdUpdate"};
    ui::CommandButton cmdCancel{*this, "cmdCancel"};

    std::string Department;
    std::string IdNum;
    bool ViewOnly = false;

    void LoadInfo() { FillHeader(IdNum); }
    void Load_Grid();
    void Grid_Init();
    void ComputeAllowedAmount(short& row) { overmedication::ComputeAllowedAmount(grdMedication, row); }

protected:
    void Form_Load() override;
    // Lines changed and not written: the clerk writes them or lets them go; a refused write keeps the
    // window open.
    void Form_QueryUnload(int& Cancel, int UnloadMode) override;

private:
    // Writes the changed lines; false when the supervisor refused, or another workstation tagged the claim's
    // charges since the lines were read (the clerk is told; what was typed stays).
    bool WriteChangedLines();
    void HideOtherDepartmentRows();
    void grdMedication_EnterCell() { overmedication::EnterCell(editing_); }
    void grdMedication_Toggle();
    void txtEntry_KeyDown(int& keyCode) { overmedication::EntryKeyDown(editing_, keyCode); }
    void cmdUpdate_Click();
    void cmdCancel_Click() { Unload(); }

    static constexpr int kColHMO = 10;

    overmedication::Editing editing_{grdMedication, txtEntry, {}, true};
    // The stamp of the claim's tagging, taken before the lines are read.
    db::RecordStamps stamps_;
    overmedication::LoadedCells loaded_{
        {overmedication::kColQtyAllowed, overmedication::kColAmountAllowed, kColHMO}, {}};
};

} // namespace compute::tagging
