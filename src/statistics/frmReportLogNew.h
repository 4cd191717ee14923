#pragma once
// The PhilHealth admission logbook (ReportType 1) and the emergency-room logbook (2) of a period: nothing is
// filled; the main viewer's report 34 reads the two dates.
#include "statistics/LogBookFrame.h"

namespace statistics {

class frmReportLogNew : public LogBookFrame {
public:
    frmReportLogNew();

    // The caption of a variant; the design caption for any other.
    static const char* CaptionOf(int reportType);

    void cmdGenerate_Click() override;

protected:
    void Form_Load() override;
};

} // namespace statistics
