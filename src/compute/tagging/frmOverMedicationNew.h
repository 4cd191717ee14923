#pragma once
// "Update Over Medication": the allowed quantity and amount of the charge lines one user tagged for an
// admission, by charge category. Opened by the default and the late-charge tagging windows with UserID
// (the user whose tagging is edited) and IdNum set.
#include <string>

#include "compute/tagging/OverMedicationGrid.h"
#include "platform/db/RecordStamp.h"
#include "platform/ui/Ui.h"

namespace compute::tagging {

class frmOverMedicationNew : public ui::Form, public overmedication::HeaderLabels {
public:
    frmOverMedicationNew();

    ui::Frame Frame1{*this, "Frame1"};
    ui::ControlArray<ui::OptionButton> OptSearch{Frame1, "OptSearch", 5};
    ui::ListGrid grdMedication{*this, "grdMedication"};
    ui::TextBox txtEntry{*this, "txtEntry"};
    ui::CommandButton cmdSave{*this, "cmdSave"};
    ui::CommandButton cmdUpdate{*this, "cmdUpdate"};
    ui::CommandButton cmdCancel{*this, "cmdCancel"};

    std::string UserID;
    std::string IdNum;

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
    void OptSearch_Click(int index);
    void grdMedication_EnterCell() { overmedication::EnterCell(editing_); }
    void txtEntry_KeyDown(int& keyCode) { overmedication::EntryKeyDown(editing_, keyCode); }
    // Writes the changed lines, or every line; false when the supervisor refused, or another workstation
    // tagged the claim's charges since the lines were read (the clerk is told; what was typed stays). Says
    // what it did.
    bool WriteLines(bool everyLine);
    void cmdSave_Click();
    void cmdUpdate_Click();
    void cmdCancel_Click() { Unload(); }

    overmedication::Editing editing_{grdMedication, txtEntry, {}, false};
    overmedication::LoadedCells loaded_{{overmedication::kColQtyAllowed, overmedication::kColAmountAllowed},
                                        {}};
    bool loading_ = false; // "All" chosen at opening reads nothing itself
    // The stamp of the claim's tagging, taken before the lines are read.
    db::RecordStamps stamps_;
};

} // namespace compute::tagging
