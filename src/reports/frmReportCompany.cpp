/*
 * Gathers a period, a company, one patient or all companies, and two signatories, and opens the
 * main viewer on report 22, 17 or 18. ReportType has to be set before the load, because Form_Load
 * arranges the window by it and LoadCompanyCombo picks its statement by it. The check boxes decide
 * which inputs can be used; cmdGenerate_Click reads them again and settles company, account and
 * report number before a viewer is touched.
 */
#include "reports/frmReportCompany.h"

#include "app/Shared.h"
#include "platform/db/Connection.h"
#include "platform/db/Quote.h"
#include "platform/runtime/Text.h"
#include "print/frmView.h"

namespace reports {

frmReportCompany::frmReportCompany() : ReportParameterFrame("frmReportCompany") {
    Caption("Report Company");
    Width(6615);
    Height(5130);
    chkAll.Caption("All");
    chkAll.Move(240, 120, 855, 255);
    chkPersonal.Caption("Personal    Hospital #");
    chkPersonal.Move(1200, 120, 2055, 255);
    txtHospNum.Move(3360, 90, 1575, 315);
    Label4.Caption("Company");
    Label4.Move(240, 540, 1095, 255);
    cboCompany.Move(1440, 480, 4935, 315);
    Label5.Caption("Prepared By");
    Label5.Move(240, 930, 1095, 255);
    cboPrepared.Move(1440, 870, 3255, 315);
    Label6.Caption("Checked By");
    Label6.Move(240, 1320, 1095, 255);
    cboChecked.Move(1440, 1260, 3255, 315);
    chkRefunded.Caption("&Refunded");
    chkRefunded.Move(4920, 900, 1335, 255);
    period.Lay("&Report Period", {120, 1680, 4575, 1095}, 120, 495, 660, 1935);
    cmdLoad.Caption("Load");
    cmdLoad.Move(2880, 390, 1455, 435);
    buttons.Lay("&Generate", {4800, 1800, 1575, 435}, {4800, 2310, 1575, 435}, {120, 2940, 6255, 1575});
    txtHospNum.Enabled(false);

    chkAll.Click = [this] { chkAll_Click(); };
    chkPersonal.Click = [this] { chkPersonal_Click(); };
    cmdLoad.Click = [this] { LoadCompanyCombo(period.StartText(), period.EndText()); };
    buttons.cmdGenerate.Click = [this] { cmdGenerate_Click(); };
}

void frmReportCompany::Form_Load() {
    LoadDescription(buttons, 3945, 5130);
    period.Start();
    LoadUsersCombo();
    LoadCompanyCombo("", "");
    if (ReportType == 2) {
        Caption("PHIC Underpayment");
        chkAll.Visible(true);
        chkAll.Value(ui::vbChecked);
        // Called by hand so that the dependent controls follow even if setting the value raises no
        // Click; a second run does no harm, as it derives everything from the box.
        chkAll_Click();
        chkPersonal.Visible(false);
        txtHospNum.Visible(false);
        cboCompany.Enabled(false);
        chkRefunded.Visible(false);
    } else if (ReportType == 1) {
        Caption("ReportCompany");
        chkPersonal.Visible(true);
        txtHospNum.Visible(true);
    }
}

void frmReportCompany::LoadUsersCombo() {
    cboPrepared.Clear();
    cboChecked.Clear();
    for (auto rs = app::Connection().Open("Medic_GetMedicareUser"); !rs.IsEOF(); rs.MoveNext()) {
        const std::string name = rs.Fields("UserName").IsNull() ? std::string() : rs.Fields("UserName").Text();
        cboPrepared.AddItem(name);
        cboChecked.AddItem(name);
    }
}

// For ReportType 1 the dates go unused and the statement takes no arguments; otherwise both are
// quoted into it.
void frmReportCompany::LoadCompanyCombo(const std::string& startDate, const std::string& endDate) {
    ui::SetMousePointer(ui::vbHourglass);
    const std::string statement = ReportType == 1 ? std::string("Medic_GetMedicareCompany")
                                                  : "Medic_GetMedicareCompanyWithPHICUnderPaid " + db::Quote(startDate) +
                                                        ", " + db::Quote(endDate);
    cboCompany.Clear();
    try {
        for (auto rs = app::Connection().Open(statement); !rs.IsEOF(); rs.MoveNext())
            cboCompany.AddItem(rs.Fields("Company").IsNull() ? std::string() : rs.Fields("Company").Text());
    } catch (...) {
        // Without this the hourglass would stay on after a failed query; the error itself goes on
        // to the caller.
        ui::SetMousePointer(ui::vbDefault);
        throw;
    }
    ui::SetMousePointer(ui::vbDefault);
}

std::string frmReportCompany::GetPatientName(const std::string& hospNum) {
    // The patients' master is the suite's; a missing middle name must not blank the whole name.
    auto rs = app::Connection().Open("Select LastName + ', ' + FirstName + ' ' + isnull(Middlename, '')  as PatientName "
                                     "From Patient_Data..tbMaster Where HospNum = " +
                                     db::Quote(hospNum));
    // No such patient and a null name both come back as an empty string, which cmdGenerate_Click
    // reports as not found.
    if (rs.IsEOF() || rs.Fields("PatientName").IsNull()) return "";
    return rs.Fields("PatientName").Text();
}

std::pair<std::string, std::string> frmReportCompany::SplitCompany(const std::string& entry) {
    // The length test also keeps substr(100) from throwing on a short entry. An entry of 112
    // characters gives a name from the first 100 and an account from the last 12; one of 100 or
    // fewer is all name, with an empty account.
    if (entry.size() <= 100) return {rt::Trim(entry), ""};
    return {rt::Trim(entry.substr(0, 100)), rt::Trim(entry.substr(100))};
}

void frmReportCompany::chkAll_Click() {
    const bool all = chkAll.Value() == ui::vbChecked;
    cboCompany.Enabled(!all);
    chkPersonal.Visible(!all);
    txtHospNum.Visible(!all);
}

void frmReportCompany::chkPersonal_Click() {
    const bool personal = chkPersonal.Value() == ui::vbChecked;
    cboCompany.Enabled(!personal);
    // Enabled before SetFocus below, as a disabled box cannot take the focus.
    txtHospNum.Enabled(personal);
    if (personal)
        txtHospNum.SetFocus();
    else
        cboCompany.SetFocus();
}

void frmReportCompany::cmdGenerate_Click() {
    if (ReportType != 1 && ReportType != 2) return;
    if (!period.IsSound()) return;
    // A hidden box can still be ticked: ticking Personal first and All afterwards hides it without
    // clearing it, and then it must not count.
    const bool personal = chkPersonal.Visible() && chkPersonal.Value() == ui::vbChecked;
    const bool all = chkAll.Value() == ui::vbChecked;
    // The company is handed to the viewer with the rest of the report's values, in one hand-over.
    std::string company, companyID;
    // Stays 22 for ReportType 2; the two branches for ReportType 1 replace it, with 18 for a
    // patient and 17 for a company.
    int16_t number = 22;
    if (ReportType == 2) {
        if (personal) {
            if (rt::Trim(txtHospNum.Text()).empty()) {
                ui::MsgBox(kTypeHospitalNumber, ui::vbInformation, "Message");
                txtHospNum.SetFocus();
                return;
            }
            companyID = txtHospNum.Text();
        } else {
            // No company chosen is not "every company": that is what "All" is for.
            if (!all && rt::Trim(cboCompany.Text()).empty()) {
                ui::MsgBox(kChooseCompany, ui::vbInformation, "Message");
                return;
            }
            // With All ticked an empty entry is split, so that name and account both go to the
            // viewer empty, whatever the combo still shows.
            const auto [name, account] = SplitCompany(all ? std::string() : cboCompany.Text());
            company = name;
            companyID = account;
        }
    } else if (personal) {
        const std::string name = GetPatientName(rt::Trim(txtHospNum.Text()));
        if (name.empty()) {
            ui::MsgBox(kPatientNotFound);
            txtHospNum.SetFocus();
            return;
        }
        company = name;
        companyID = txtHospNum.Text();
        number = 18;
    } else {
        const auto [name, account] = SplitCompany(cboCompany.Text());
        company = name;
        companyID = account;
        number = 17;
    }
    Generate(buttons, [&] {
        ShowReport<print::frmView>(number, [&](print::frmView& v) {
            v.Company = company;
            v.CompanyID = companyID;
            v.PrepareBy = rt::Trim(cboPrepared.Text());
            v.CheckedBy = rt::Trim(cboChecked.Text());
            v.StartDate = period.StartText();
            v.EndDate = period.EndText();
            // 1 or 2 by the Refunded box for the refundable reports; for report 22 the viewer's
            // field is left alone.
            if (ReportType == 1) v.ReportType = chkRefunded.Value() == ui::vbChecked ? 2 : 1;
        });
    });
}

} // namespace reports
