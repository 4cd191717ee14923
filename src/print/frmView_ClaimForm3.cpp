// The main viewer's Claim Form 3 (64), the patient's clinical record with the layout chosen by the variant,
// and the statement of account (21) with the foot note the clerk confirms before it opens.
#include <string>

#include "platform/ui/Desktop.h"
#include "print/frmMedSOAFooter.h"
#include "print/frmViewCatalogue.h"

namespace print {

std::string ClaimForm3File(int reportType) {
    switch (reportType) {
    case 1:
        return "NewClaimForm3_Front.rpt";
    case 3:
        return "NewClaimForm3MCP.rpt";
    case 4:
        return "NewClaimForm3NonMCP.rpt";
    case 6:
        return "NewClaimForm3PCR_2013.rpt";
    case 7:
        return "NewClaimForm3MCP_2013.rpt";
    default:
        return "NewClaimForm3_Back.rpt";
    }
}

void Report64_ClaimForm3(frmView& v) {
    v.Caption("Claim Form 3");
    v.OpenReportFile(ClaimForm3File(v.ReportType));
    v.SetHeaderTexts();
    frmView::SetParameter(*v.Report, "@IDNUM", rt::Value(v.IdNum));
}

std::string StatementFile(int reportType) {
    switch (reportType) {
    case 1:
        return "SOACompleteSummarized.rpt";
    case 2:
        return "SOA_CompleteDepartmental.rpt";
    default:
        return "SOACompleteMedicare.rpt";
    }
}

void Report21_StatementOfAccount(frmView& v) {
    v.Caption("Statement of Account Patients Ledger");
    // The foot-note editor is asked first, with the normal pointer; the statement prints what it hands back.
    ui::SetMousePointer(ui::vbDefault);
    auto& footer = ui::Forms::Get<frmMedSOAFooter>();
    footer.IdNum = v.IdNum;
    footer.Show(ui::vbModal);
    const std::string footNote = footer.Footer;
    ui::SetMousePointer(ui::vbHourglass);
    v.OpenReportFile(StatementFile(v.ReportType));
    v.SetHeaderTexts();
    frmView::FillParameters(*v.Report, [&](const std::string& name, report::ParameterFieldDefinition& p) {
        if (name == "@STRIDNUM" || name == "IDNUM") p.SetCurrentValue(rt::Value(v.IdNum));
        if (name == "@STRUSERID" || name == "USERID") p.SetCurrentValue(rt::Value(v.UserID));
        if (name == "FOOTER") p.SetCurrentValue(rt::Value(footNote));
    });
}

void RegisterClaimForm3Entries() {
    frmView::RegisterEntry(21, Report21_StatementOfAccount);
    frmView::RegisterEntry(64, Report64_ClaimForm3);
}

} // namespace print
