#pragma once
// "Summary of Activities for the Month": the month's patients carried over, admitted, discharged (NHIP and
// non-NHIP, with their total) and carried into the next month, counted on the server; the clerk may
// correct the carried-over, NHIP and non-NHIP counts and types the director's name, then prints.
//
// The total is always NHIP + non-NHIP, and the remaining count previous + admitted - total once the clerk
// corrected a count; a Generate whose counts stand keeps the server's remaining count. The typed boxes
// take digits only and are refused when empty or above 32767.
#include <cstdint>
#include <string>

#include "platform/ui/Ui.h"
#include "reports/ReportParameterFrame.h"

namespace statistics {

class frmMonthlySummary : public reports::ReportParameterFrame {
public:
    frmMonthlySummary();

    // Runs the five counts for the day `date` ("MM/dd/yyyy") and fills the boxes; true when the NHIP
    // count gave a row.
    bool GenerateData(const std::string& date);
    // Every count box to "0"; the director's name stays.
    void ClearText();

    ui::Label lblTitle{*this, "lblTitle"};
    ui::DatePicker dtdate{*this, "dtdate"};
    ui::Label lblFirst{*this, "lblFirst"};
    ui::TextBox txtPrevMo{*this, "txtPrevMo"};
    ui::Label Label2{*this, "Label2"};
    ui::TextBox txtAdmitted{*this, "txtAdmitted"};
    ui::Label Label3{*this, "Label3"};
    ui::Label Label4{*this, "Label4"};
    ui::TextBox txtNHIP{*this, "txtNHIP"};
    ui::Label Label5{*this, "Label5"};
    ui::Label Label6{*this, "Label6"};
    ui::TextBox txtDischaged{*this, "txtDischaged"};
    ui::Label Label7{*this, "Label7"};
    ui::TextBox txtTotalDischaged{*this, "txtTotalDischaged"};
    ui::Label Label9{*this, "Label9"};
    ui::TextBox txtRemaining{*this, "txtRemaining"};
    ui::Label Label8{*this, "Label8"};
    ui::TextBox txtDirector{*this, "txtDirector"};
    ui::ProgressBar progBar1{*this, "progBar1"};
    ui::CommandButton cmdGenerate{*this, "cmdGenerate"};
    ui::CommandButton cmdPrint{*this, "cmdPrint"};
    ui::CommandButton cmdExit{*this, "cmdExit"};

protected:
    void Form_Load() override;

private:
    void dtdate_Change();
    void cmdGenerate_Click();
    void cmdPrint_Click();
    void txtPrevMo_KeyPress(int& KeyAscii);
    // TOTAL := NHIP + non-NHIP.
    void Total();
    // REMAINING := previous + admitted - total.
    void Remaining();
    // The three typed counts, each refused with a message naming its box when empty or too large.
    bool TypedCountsSound();

    bool filling_ = false; // the server's counts are being written: no recomputing meanwhile
};

} // namespace statistics
