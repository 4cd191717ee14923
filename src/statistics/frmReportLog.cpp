/*
 * Chooses caption, starting-number box and fill statements of a departmental logbook by
 * ReportType. Everything else is left to LogBookFrame: Generate hands ShowLogBook a callback that
 * builds the statements from the dates it is given.
 */
#include "statistics/frmReportLog.h"

#include "app/Shared.h"
#include "platform/db/Quote.h"

namespace statistics {

frmReportLog::frmReportLog() : LogBookFrame("frmReportLog", 1, {5385, 3390}) {
    LayButtons("&Generate Report", 1);
}

const char* frmReportLog::CaptionOf(int reportType) {
    switch (reportType) {
    case 1: return "Laboratory Logbook";
    case 2: return "X-Ray Logbook";
    case 3: return "Operating Logbook";
    case 4: return "OPD Census (RT-PCR)";
    default: return kDesignCaption;
    }
}

// Types 1 and 2 name the delete before the fill, since the list is in running order and both work
// on the same employee's rows. Type 3 has one statement, and any other type gives an empty list.
std::vector<std::string> frmReportLog::FillStatements(int reportType, const std::string& start,
                                                      const std::string& end, const std::string& employeeCode) {
    const std::string period = Arguments({start, end, employeeCode});
    switch (reportType) {
    case 1: return {"MedicRep_DeleteLabLogBook " + db::Quote(employeeCode), "MedicRep_LabLogBook " + period};
    case 2: return {"MedicRep_DeleteXrayLogBook " + db::Quote(employeeCode), "MedicRep_XrayLogBook " + period};
    case 3: return {"Medicare.dbo.MedicRep_OrLogBook " + period};
    default: return {};
    }
}

void frmReportLog::Form_Load() {
    LogBookFrame::Form_Load();
    // The census is numbered from 1 whatever was typed before.
    txtNumber.Enabled(true);
    // Comes after the enabling above, so a form loaded again for another type does not keep the
    // box locked.
    if (ReportType == 4) txtNumber.Enabled(false);
    Caption(CaptionOf(ReportType));
}

void frmReportLog::cmdGenerate_Click() {
    ShowLogBook(7, [this](const std::string& start, const std::string& end) {
        return FillStatements(ReportType, start, end, app::EmployeeCode());
    });
}

} // namespace statistics
