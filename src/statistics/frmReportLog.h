#pragma once
// The departmental logbooks: laboratory (ReportType 1), X-ray (2), operating room (3) and the out-patients'
// RT-PCR census (4). Generate fills the signed-in user's work rows of the first three and shows the logbook
// (main viewer, report 7), numbered on from the starting number; the census always starts at 1.
#include <string>
#include <vector>

#include "statistics/LogBookFrame.h"

namespace statistics {

class frmReportLog : public LogBookFrame {
public:
    frmReportLog();

    // The caption of a variant; the design caption for any other.
    static const char* CaptionOf(int reportType);
    // The statements that fill the variant's work rows for the period and the user, in order (none for
    // the census).
    static std::vector<std::string> FillStatements(int reportType, const std::string& start, const std::string& end,
                                                   const std::string& employeeCode);

    void cmdGenerate_Click() override;

protected:
    void Form_Load() override;
};

} // namespace statistics
