#pragma once
// "MANDATORY REPORT": the monthly mandatory hospital report of a period. Search gathers the sections
// afresh from the period's admissions or reloads the report saved for the period; the clerk completes the
// grids; each print button saves the grids under the searched period (one transaction: the period's
// previous report stays whole when the save fails) and prints the front or the back part.
//
// The grids belong to the period they were searched for: a change of either date turns the print buttons
// off until the next Search, so one period's figures are never saved or printed as another's.
#include <optional>
#include <string>

#include "platform/runtime/DateTime.h"
#include "statistics/SectionGrid.h"
#include "platform/ui/ControlArray.h"
#include "statistics/MandatoryReportFrame.h"

namespace statistics {

class frmMandatory : public MandatoryReportFrame {
public:
    frmMandatory();

    // Replaces the searched period's saved lines with the grids' content.
    void SaveStatisticsReport() override;
    // Gathers the sections afresh for the dates of the pickers.
    void LoadMandatoryData();
    // Shows the report saved for the dates of the pickers.
    void LoadMandatoryData_Exists();

    // "&Report Period" and the section frames, in screen order.
    ui::ControlArray<ui::Frame> Frame1{*this, "Frame1", 9};
    ui::ControlArray<ui::Label> Star{Frame1(0), "Star", 2};
    ui::DatePicker dpStart{Frame1(0), "dpStart"};
    ui::DatePicker dpEndDate{Frame1(0), "dpEndDate"};
    ui::CommandButton cmdSearch{Frame1(0), "cmdSearch"};
    ui::EditGrid geConfinement{Frame1(1), "geConfinement"};
    ui::EditGrid geSurgical{Frame1(2), "geSurgical"};
    ui::EditGrid geSterilization{Frame1(3), "geSterilization"};
    ui::EditGrid geObstetrical{Frame1(4), "geObstetrical"};
    ui::EditGrid geCeasarian{Frame1(5), "geCeasarian"};
    ui::EditGrid geMortality{Frame1(6), "geMortality"};
    ui::EditGrid geReferrals{Frame1(7), "geReferrals"};
    ui::EditGrid geNewborn{Frame1(8), "geNewborn"};
    ui::CheckBox chkNewFormat{*this, "chkNewFormat"};
    ui::CommandButton cmdFront{*this, "cmdFront"};
    ui::CommandButton cmdBack{*this, "cmdBack"};
    ui::CommandButton cmdClose{*this, "cmdClose"};

    // The period the grids were last searched for (none before the first Search).
    struct Period {
        rt::DateTime start, end;
    };
    const std::optional<Period>& Searched() const { return searched_; }

protected:
    void Form_Load() override;
    bool CountsSound() override;

private:
    void SetUpGrids();
    void cmdSearch_Click();
    void Dates_Change();
    void Print(bool front);
    // True when the period of the pickers has a saved surgical line.
    bool Saved(const std::string& start, const std::string& end);
    // Asks whether to gather afresh a period saved before; gathers or reloads.
    void FillFor(const std::string& start, const std::string& end);
    void Gather(bool fresh, const std::string& start, const std::string& end);
    void GatherFresh(const std::string& start, const std::string& end, LeftOut& leftOut);
    void GatherSaved(const std::string& start, const std::string& end, LeftOut& leftOut);
    // The saved lines of the period into their grids; `fresh` keeps the live sections (the sterilization
    // and referral lines only), else every saved section. False when the period has no saved line.
    bool SavedLines(const std::string& start, const std::string& end, bool fresh, LeftOut& leftOut);

    std::optional<Period> searched_;
};

} // namespace statistics
