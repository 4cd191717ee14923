// The main viewer's Claim Form 3 (64), the patient's clinical record with the layout chosen by the variant,
// and the statement of account (21) with the foot note the clerk confirms before it opens.
#include <string>
#include <utility>

#include "app/Shared.h"
#include "platform/db/Connection.h"
#include "platform/db/Quote.h"
#include "platform/report/Error.h"
#include "platform/runtime/Text.h"
#include "platform/ui/Desktop.h"
#include "print/SignedInUser.h"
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
    v.DatabaseName = "BILLING";
    // The foot-note editor is asked first, with the normal pointer; the statement prints what it hands back.
    ui::SetMousePointer(ui::vbDefault);
    auto& footer = ui::Forms::Get<frmMedSOAFooter>();
    footer.IdNum = v.IdNum;
    footer.Show(ui::vbModal);
    const std::string footNote = footer.Footer;
    ui::SetMousePointer(ui::vbHourglass);

    // The patient and stay the statement is of; an admission the hospital does not know has none to print.
    db::Recordset info =
        app::Connection().Open("Medicare..Medic_GetPatientInfoForSOA " + db::Quote(v.IdNum));
    if (info.IsEOF())
        throw report::Error("There is no patient record of admission " + rt::Trim(v.IdNum) +
                            ": no statement of account can be printed.");
    auto column = [&info](const char* name) {
        const rt::Value& value = info.Fields(name);
        return rt::Value(value.IsNull() ? std::string() : value.Text());
    };
    const rt::Value accountNum = column("AccountNum");

    v.Caption("Statement of Account Patients Ledger");
    v.OpenReportFile(StatementFile(v.ReportType));
    v.SetHeaderTexts();
    const std::pair<const char*, const char*> fromInfo[] = {
        {"HOSPADD", "HospAdd"},         {"PXNAME", "PatientName"},  {"ADDRESS", "Address"},
        {"COMPANY", "Company"},         {"HOSPNUM", "HospNum"},     {"ADMDATE", "AdmDate"},
        {"DCRDATE", "DCRDate"},         {"ROOM", "Room"},           {"RATE", "RoomRate"},
        {"ADMTIME", "AdmTIME"},         {"DCRTIME", "DcrTIME"},     {"BILLNGDATE", "BillingDate"},
        {"BILLINGTIME", "BillingTime"}};
    frmView::FillParameters(*v.Report, [&](const std::string& name, report::ParameterFieldDefinition& p) {
        if (name == "@IDNUM" || name == "IDNUM" || name == "@STRIDNUM") p.SetCurrentValue(rt::Value(v.IdNum));
        if (name == "@ACCOUNTNUM" || name == "ACCOUNTNUM") p.SetCurrentValue(accountNum);
        if (name == "@STRUSERID" || name == "USERID") p.SetCurrentValue(rt::Value(v.UserID));
        if (name == "USERNAME") p.SetCurrentValue(rt::Value(User().EmployeeName()));
        if (name == "FOOTER") p.SetCurrentValue(rt::Value(footNote));
        for (const auto& [parameter, field] : fromInfo)
            if (name == parameter) p.SetCurrentValue(column(field));
    });
    // The hospital's bill and the doctors' fees of the account, each its own sub-report.
    for (const char* sub : {"HospitalBill", "MedicalFee"})
        frmView::FillParameters(v.OpenSubReport(sub), [&](const std::string& name, report::ParameterFieldDefinition& p) {
            if (name == "@IDNUM") p.SetCurrentValue(rt::Value(v.IdNum));
            if (name == "@ACCOUNTNUM") p.SetCurrentValue(accountNum);
        });
}

void RegisterClaimForm3Entries() {
    frmView::RegisterEntry(21, Report21_StatementOfAccount);
    frmView::RegisterEntry(64, Report64_ClaimForm3);
}

} // namespace print
