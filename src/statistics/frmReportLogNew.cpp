/*
 * Sets the caption by ReportType at each load and opens report 34 through the base class's
 * ShowLogBook, passing no statement builder because there are no work rows to fill.
 */
#include "statistics/frmReportLogNew.h"

namespace statistics {

frmReportLogNew::frmReportLogNew() : LogBookFrame("frmReportLogNew", 1, {5295, 3270}) {
    LayButtons("&Generate Report", 1);
}

const char* frmReportLogNew::CaptionOf(int reportType) {
    switch (reportType) {
    case 1: return "ADMISSION LOGBOOK";
    case 2: return "EMERGENCY ROOM LOGBOOK";
    default: return kDesignCaption;
    }
}

void frmReportLogNew::Form_Load() {
    LogBookFrame::Form_Load();
    Caption(CaptionOf(ReportType));
}

void frmReportLogNew::cmdGenerate_Click() {
    ShowLogBook(34);
}

} // namespace statistics
