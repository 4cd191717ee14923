/*
 * Offers the operating-room sections from the database and opens report 65 for the chosen one.
 * ReportType has to be 1 before the window loads: with another value the section list is not
 * filled and Generate does nothing. The choice reaches the viewer through frmReportORValues(), not
 * through a setter passed to ShowReport.
 */
#include "reports/frmReportOR.h"

#include "app/Shared.h"
#include "platform/db/Connection.h"
#include "platform/runtime/Convert.h"
#include "platform/runtime/Text.h"
#include "print/frmView.h"
#include "print/frmViewCatalogue.h"

namespace reports {

frmReportOR::frmReportOR() : ReportParameterFrame("frmReportOR") {
    Caption("Report");
    Width(5295);
    Height(4095);
    Frame1.Caption("Option");
    Frame1.Move(120, 60, 4935, 735);
    cmbOption.Move(240, 300, 4455, 315);
    cmbOption.Style(ui::vbComboDropdownList);
    Frame2.Move(3360, 840, 1695, 735);
    Animation1.Move(120, 180, 1455, 495);
    Period.Caption("&Report Period");
    Period.Move(120, 840, 3135, 735);
    Label1.Caption("From");
    Label1.Move(120, 330, 495, 255);
    dtdate.Move(720, 270, 2175, 315);
    buttons.Lay("&Generate Report", {120, 1740, 2415, 495}, {2640, 1740, 2415, 495}, {120, 2400, 4935, 1095});

    buttons.cmdGenerate.Click = [this] { cmdGenerate_Click(); };
}

void frmReportOR::Form_Load() {
    LoadDescription(buttons, 2790, 4095);
    dtdate.Value(rt::Today());
    if (ReportType == 1) {
        Caption("Operations");
        LoadOptionCombo();
    }
    Animation1.Open(print::frmView::ProgramFolder() + "/i_icon.avi");
}

void frmReportOR::LoadOptionCombo() {
    cmbOption.Clear();
    auto rs = app::Connection().Open(
        "Select SectionID, SectionName from Build_File..tbCoSection Where RevenueID = 'OR'");
    for (; !rs.IsEOF(); rs.MoveNext()) {
        // A null column becomes empty text, so a row without a SectionID still gets an entry, " -
        // name", whose code is empty.
        auto text = [&](const char* f) { return rs.Fields(f).IsNull() ? std::string() : rs.Fields(f).Text(); };
        cmbOption.AddItem(text("SectionID") + " - " + text("SectionName"));
    }
    if (cmbOption.ListCount() > 0) cmbOption.ListIndex(0);
}

std::string frmReportOR::SectionCode(const std::string& entry) {
    const auto dash = entry.find(" - ");
    // The first " - " ends the code: "OR1 - Main - East" gives "OR1". An entry without the
    // separator is taken whole, and an empty box gives "", which Generate refuses.
    return rt::Trim(dash == std::string::npos ? entry : entry.substr(0, dash));
}

void frmReportOR::cmdGenerate_Click() {
    if (ReportType != 1) return;
    if (SectionCode(cmbOption.Text()).empty()) {
        ui::MsgBox(kNoSectionMessage, ui::vbOKOnly | ui::vbExclamation, "Operations");
        return;
    }
    Generate(buttons, [&] {
        // Both fields have to be set before they are copied for the viewer, and the copy has to
        // precede ShowReport, or the viewer would read the values of an earlier run.
        ReportDate = DateText(dtdate);
        SectionID = SectionCode(cmbOption.Text());
        // What the viewer reads back while it shows the report.
        print::frmReportORValues() = {ReportDate, SectionID};
        ShowReport<print::frmView>(65);
    });
}

} // namespace reports
