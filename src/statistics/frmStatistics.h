#pragma once
// "Mandatory Report ": the earlier form of the mandatory report, every figure typed: deliveries, caesarean
// cases, adverse drug reactions and referrals of a period, saved to the statistics table under their own
// section codes (A to D) and printed through the same two parts. A change of either date shows the figures
// saved for the new period.
#include "platform/ui/ControlArray.h"
#include "statistics/MandatoryReportFrame.h"

namespace statistics {

class frmStatistics : public MandatoryReportFrame {
public:
    frmStatistics();

    // Shows the figures saved for the period of the pickers.
    void LoadMandatoryData();
    // Replaces the period's saved lines (16 rows) with the grids' content.
    void SaveStatisticsReport() override;

    ui::ControlArray<ui::Frame> Frame1{*this, "Frame1", 5};
    ui::ControlArray<ui::Label> Star{Frame1(0), "Star", 2};
    ui::DatePicker dpStart{Frame1(0), "dpStart"};
    ui::DatePicker dpEndDate{Frame1(0), "dpEndDate"};
    ui::EditGrid geDelivery{Frame1(1), "geDelivery"};
    ui::EditGrid geCeasarian{Frame1(2), "geCeasarian"};
    ui::EditGrid geAdverseDrug{Frame1(3), "geAdverseDrug"};
    ui::EditGrid geReferrals{Frame1(4), "geReferrals"};
    ui::CheckBox chkNewFormat{*this, "chkNewFormat"};
    ui::CommandButton cmdFront{*this, "cmdFront"};
    ui::CommandButton cmdBack{*this, "cmdBack"};

protected:
    void Form_Load() override;
    bool CountsSound() override;

private:
    void Print(bool front);
    void Reload();
};

} // namespace statistics
