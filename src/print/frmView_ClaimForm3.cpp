// The main viewer's Claim Form 3 (64): the patient's clinical record, the layout chosen by the variant.
#include <string>

#include "print/frmViewCatalogue.h"

namespace print {

std::string ClaimForm3File(int reportType) {
    switch (reportType) {
    case 1: return "NewClaimForm3_Front.rpt";
    case 3: return "NewClaimForm3MCP.rpt";
    case 4: return "NewClaimForm3NonMCP.rpt";
    case 6: return "NewClaimForm3PCR_2013.rpt";
    case 7: return "NewClaimForm3MCP_2013.rpt";
    default: return "NewClaimForm3_Back.rpt";
    }
}

void Report64_ClaimForm3(frmView& v) {
    v.Caption("Claim Form 3");
    v.OpenReportFile(ClaimForm3File(v.ReportType));
    v.SetHeaderTexts();
    frmView::SetParameter(*v.Report, "@IDNUM", rt::Value(v.IdNum));
}

void RegisterClaimForm3Entries() {
    frmView::RegisterEntry(64, Report64_ClaimForm3);
}

} // namespace print
