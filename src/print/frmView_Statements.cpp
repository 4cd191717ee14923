// The main viewer's summarized statements of account (57, 58): the billing module prepares the admission's
// statement rows first, then the patient row of the admitting module fills the report's header; without a
// patient row no report is opened.
#include <stdexcept>
#include <string>

#include "app/Shared.h"
#include "platform/db/Quote.h"
#include "suite/CurrentUser.h"
#include "print/SignedInUser.h"
#include "print/frmViewCatalogue.h"

namespace print {

namespace {

// A column of the patient row as the report's text: a null column (a patient not yet discharged, no
// remarks, no company, no doctor) is empty text rather than a failure.
std::string TextOf(const db::Recordset& rs, const char* column) {
    const rt::Value& v = rs.Fields(column);
    return v.IsNull() ? std::string() : v.Text();
}

// Fills the 25 parameters of a statement from the patient row. `report58`: that report's room, rate and
// doctor columns, and the credit limit as text.
void FillStatement(frmView& v, const db::Recordset& row, bool report58) {
    auto& user = User();
    const rt::Value& limit = row.Fields("creditlimit");
    // No credit limit guarantees nothing.
    const rt::Value guarantee = limit.IsNull() ? rt::Value(0.0)
                                : report58     ? rt::Value(limit.Text())
                                               : limit;
    frmView::FillParameters(*v.Report, [&](const std::string& name, report::ParameterFieldDefinition& p) {
        auto text = [&](const std::string& s) { p.SetCurrentValue(rt::Value(s)); };
        auto column = [&](const char* c) { text(TextOf(row, c)); };
        if (name == "@IDNUM") text(v.IdNum);
        if (name == "@ACCOUNTNUM" || name == "ACCOUNTNUM") column("AccountNum");
        if (name == "AGE") column("Age");
        if (name == "HOSPADD") text(app::Shared().HospitalAddress);
        if (name == "PXNAME") column("PatientName");
        if (name == "ADDRESS") column("Address");
        if (name == "COMPANY") column("Company");
        if (name == "HOSPNUM") column("HospNum");
        if (name == "ADMDATE") column("AdmDate");
        if (name == "DCRDATE") column("DCRDate");
        if (name == "ROOM") column(report58 ? "RoomID" : "Room");
        if (name == "RATE") {
            if (report58)
                column("RoomRate");
            else
                text("");
        }
        if (name == "ADMTIME") column("AdmTIME");
        if (name == "DCRTIME") column("DcrTIME");
        if (name == "REMARKS") column("Remarks");
        if (name == "FORWARDEDBALANCE") p.SetCurrentValue(rt::Value(0.0));
        if (name == "@COMPLETE") text("Y");
        if (name == "@USERID") text(user.EmployeeCode());
        if (name == "DOCTOR") column(report58 ? "Doctor" : "doctorID1");
        if (name == "GUARANTEE") p.SetCurrentValue(guarantee);
        if (name == "HOSPITALTIN" || name == "HOSPITALTELNO" || name == "CASETYPE") text("");
        if (name == "USER") text(user.EmployeeName());
    });
}

// The patient query, then the report of `file` when it returned a row.
void OpenStatement(frmView& v, const std::string& file, bool report58) {
    db::Recordset row =
        app::Connection().Open("Patient_Data..sp_adm_loadoutpatient_phic " + db::Quote(v.IdNum));
    if (row.IsEOF()) return; // nothing to state: the frame says there is no report
    v.Caption("Summarized Statement Of Accounts");
    if (file.empty()) return;
    v.OpenReportFile(file);
    v.SetHeaderTexts();
    FillStatement(v, row, report58);
    report::Report& footer = v.OpenSubReport("ReportFooter");
    frmView::SetParameter(footer, "@IDNUM", rt::Value(v.IdNum));
}

} // namespace

std::string StatementOfAccountFile(int reportType) {
    switch (reportType) {
    case 1:
        return "SOA_Summarized_Columns_PHIC_New.rpt";
    case 2:
        return "SOA_Summarized_Columns_PHIC.rpt";
    case 3:
        return "SOA_Summarized_Columns_PHIC_New_preprinted.rpt";
    case 4:
        return "SOA_Summarized_Columns_PHIC_New_SPLIT.rpt";
    case 5:
        return "SOA_Summarized_Columns_PHIC_SPLIT.rpt";
    default:
        return {};
    }
}

void Report57_StatementOfAccount(frmView& v) {
    v.DatabaseName = "BILLING";
    app::Connection().Execute("BILLING..sp_VORA_LoadSOA " + db::Quote(v.IdNum) + ",'','N'," +
                              db::Quote(User().EmployeeCode()));
    OpenStatement(v, "SOA_Summarized_Columns_PHIC.rpt", false);
}

void Report58_StatementOfAccount(frmView& v) {
    v.DatabaseName = "BILLING";
    auto& conn = app::Connection();
    conn.Execute("Medicare..Medic_SaveDiscount " + db::Quote(v.IdNum));
    conn.Execute("Medicare..Medic_SaveHMO " + db::Quote(v.IdNum));
    const std::string user = db::Quote(User().EmployeeCode());
    if (v.ReportType >= 1 && v.ReportType <= 3)
        conn.Execute("BILLING..sp_VORA_LoadSOA " + db::Quote(v.IdNum) + ",'','Y'," + user);
    else if (v.ReportType == 4 || v.ReportType == 5)
        conn.Execute("BILLING..sp_VORA_LoadSOA_PHIC_SPLIT " + db::Quote(v.IdNum) + ",'','Y'," + user);
    OpenStatement(v, StatementOfAccountFile(v.ReportType), true);
}

void RegisterStatementOfAccountEntries() {
    frmView::RegisterEntry(57, Report57_StatementOfAccount);
    frmView::RegisterEntry(58, Report58_StatementOfAccount);
}

} // namespace print
