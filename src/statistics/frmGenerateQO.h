#pragma once
// The transmittal quality objective: GENERATE rebuilds the shared table tbMedQO for the months from the
// start month to the end month (each month with its own year), PRINT shows the report of what the table
// holds. The table is rebuilt in one transaction: a failure leaves the previous run's months whole, and a
// clerk's rebuild never mixes with another's.
#include "platform/ui/Ui.h"
#include "reports/ReportParameterFrame.h"

namespace statistics {

class frmGenerateQO : public reports::ReportParameterFrame {
public:
    frmGenerateQO();

    // The first days of the months from the start picker's month to the end picker's, in order; none when
    // the end month comes before the start month.
    static std::vector<rt::DateTime> Months(rt::DateTime start, rt::DateTime end);

    ui::Label Label1{*this, "Label1"};
    ui::DatePicker dtpStartDate{*this, "dtpStartDate"};
    ui::Label Label2{*this, "Label2"};
    ui::DatePicker dtpEndDate{*this, "dtpEndDate"};
    ui::Frame fra1{*this, "fra1"};
    ui::CommandButton cmdGenerate{fra1, "cmdGenerate"};
    ui::CommandButton cmdPrint{fra1, "cmdPrint"};
    ui::CommandButton cmdClose{fra1, "cmdClose"};
    ui::ProgressBar pb1{*this, "pb1"};

protected:
    void Form_Load() override;

private:
    void cmdGenerate_Click();
    void cmdPrint_Click();
};

} // namespace statistics
