#pragma once
// The PhilHealth logbook in detail (ReportType 1, main viewer report 25) or its summary (2, report 26), which
// counts on from the patients the month before left: the server's count, which the clerk may correct.
#include <string>

#include "statistics/LogBookFrame.h"

namespace statistics {

class frmReportLogOthers : public LogBookFrame {
public:
    frmReportLogOthers();

    ui::TextBox txtPrevious{Frame1(1), "txtPrevious"};

    static constexpr const char* kPreviousCaption = "Previous Month";

    // The patients remaining from the month before the day `date` ("MM/dd/yyyy"), as the server counts them:
    // "0" when it gives no row or no count.
    static std::string GetRemainingPreviousMonth(const std::string& date);

    void cmdGenerate_Click() override;

protected:
    void Form_Load() override;

private:
    // txtPrevious from the server for the day; on a failure the clerk is told and the box left empty, so
    // that no count is printed that neither the server nor the clerk gave.
    void RefreshPrevious(rt::DateTime day);
};

} // namespace statistics
