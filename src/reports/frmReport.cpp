#include "reports/frmReport.h"

#include <initializer_list>

#include "app/HospitalProfile.h"
#include "app/Queries.h"
#include "app/Shared.h"
#include "print/frmView.h"
#include "print/frmView2.h"
#include "platform/runtime/Text.h"
#include "reports/DoctorChoice.h"

namespace reports {

frmReport::frmReport() : ReportParameterFrame("frmReport") {
    Caption("Report");
    Width(4335);
    Height(6225);
    type.Lay(240, 120, {120, 420, 3975, 735}, 240, 3615);
    period.Lay("Period", {120, 1200, 3975, 1095}, 240, 615, 960, 2055);
    Frame2.Move(120, 2340, 3975, 975);
    chkPerDoctor.Caption("Per Doctor");
    chkPerDoctor.Move(120, 0, 1335, 255);
    txtDoctorID.Move(240, 360, 975, 315);
    cmdDoctor.Caption("...");
    cmdDoctor.Move(1260, 360, 375, 315);
    txtDoctor.Move(240, 690, 3615, 255);
    txtDoctor.Locked(true);
    buttons.Lay("&Generate Report", {120, 3480, 1935, 495}, {2160, 3480, 1935, 495}, {120, 4200, 3975, 1455});

    chkPerDoctor.Click = [this] { EnableDoctor(); };
    cmdDoctor.Click = [this] { ChooseDoctor(txtDoctorID, txtDoctor, period.dpEnd); };
    buttons.cmdGenerate.Click = [this] { cmdGenerate_Click(); };
}

void frmReport::Form_Load() {
    LoadDescription(buttons, 4380, 6225);
    if (ReportType == 9) {
        // The receivable has no member type: its period takes the top, over the member-type choice.
        type.chkViewAll.Visible(false);
        type.Frame.Visible(false);
        period.Period.Top(120);
        buttons.cmdGenerate.Top(1440);
        buttons.cmdClose.Top(1935);
        buttons.cmdClose.Left(buttons.cmdGenerate.Left());
        Height(4380);
    }
    type.Fill();
    period.Start();
    switch (ReportType) {
    case 1: Caption("UnderPaid Report"); break;
    case 2: Caption("OverPaid Report"); break;
    case 3: Caption("FullyPaid Report"); break;
    case 11: Caption("Reports"); break;
    case 15: Caption("Claims in Progress Report"); break;
    case 16: Caption("Patient List With Tracking Number"); break;
    case 6:
    case 8: break; // the opener names it
    default:
        if (ReportType >= 4 && ReportType <= 20) Caption("PhilHealth Reports");
        break;
    }
    // The doctor's boxes belong to the doctors' receivable alone.
    Frame2.Visible(ReportType == 11);
    chkPerDoctor.Visible(ReportType == 11);
    type.chkViewAll.Enabled(ReportType != 16);
    EnableDoctor();
}

void frmReport::EnableDoctor() {
    const bool on = chkPerDoctor.Value() == ui::vbChecked;
    for (ui::Control* c : std::initializer_list<ui::Control*>{&txtDoctorID, &cmdDoctor, &txtDoctor})
        c->Enabled(on);
}

std::string frmReport::FillProcedure(int16_t reportType, bool updated, bool viewAll) {
    static const char* const names[] = {"UnderPaid", "OverPaid", "FullyPaid", "UnPaid"};
    if (reportType < 1 || reportType > 4) return "";
    std::string name = std::string("MedicRep_Get") + names[reportType - 1];
    if (updated) return name + "Updated";
    // The fully-paid list has no form of its own for every member type.
    if (viewAll && reportType != 3) return name + "All";
    return name;
}

void frmReport::cmdGenerate_Click() {
    if (!period.IsSound()) return;
    const std::string position = type.Number();
    const std::string name = type.Name();
    const bool viewAll = type.ViewAll();
    const bool perDoctor = chkPerDoctor.Visible() && chkPerDoctor.Value() == ui::vbChecked;
    if (perDoctor && !DoctorIsShown(txtDoctorID, txtDoctor)) return;
    const std::string start = period.StartText(), end = period.EndText();
    const std::string agency = viewAll ? "ALL" : name;
    const bool six = app::profile::ListsUnpaidClaimsInSecondViewer();
    const int16_t variant = ReportType;
    // With every member type the lists that take one are sent "0", their every-type value.
    const std::string fillType = viewAll && (isUpdated || variant == 3) ? "0" : position;
    // The denied-claims list of every member type is its own variant; ReportType itself stays.
    const int16_t handed = (variant == 6 && viewAll) ? int16_t(8) : variant;

    Generate(buttons, [&] {
        const std::string procedure = FillProcedure(variant, isUpdated, viewAll);
        if (!procedure.empty())
            Fill(procedure + " " + Arguments({start, end, fillType, app::EmployeeCode()}));

        // "View All Member Type" is every member type at every hospital ("0"), as every list reads it.
        const std::string medicType = viewAll ? "0" : position;
        auto status = [&](print::frmView& v) {
            v.ReportType = handed;
            v.PatientName = PatientType;
            v.StartDate = start;
            v.Category = perDoctor ? "1" : "2";
            v.EndDate = end;
            v.Agency = agency;
            v.MedicType = medicType;
            // Every hospital says which doctor: a value an earlier report left would pick another one.
            v.DoctorID = perDoctor ? rt::Trim(txtDoctorID.Text()) : "0";
        };
        auto list = [&](print::frmView2& v) {
            v.ReportType = handed;
            v.StartDate = start;
            v.EndDate = end;
            v.Agency = agency;
            v.MedicType = medicType;
        };
        if (variant == 16) {
            ShowReport<print::frmView2>(17, [&](print::frmView2& v) {
                v.StartDate = start;
                v.EndDate = end;
                v.Agency = agency;
                v.MedicType = position;
            });
        } else if (variant == 4 && six) {
            ShowReport<print::frmView2>(6, [&](print::frmView2& v) { status(v); });
        } else if (variant == 14 || variant == 15 || (variant >= 17 && variant <= 20)) {
            // The main viewer has no report of these: the second viewer's lists serve every hospital.
            const int16_t number = variant == 14 ? 8 : variant == 15 ? 9 : int16_t(variant + 5);
            ShowReport<print::frmView2>(number, list);
        } else {
            ShowReport<print::frmView>(5, status);
        }
        if (variant != 6 && !(variant >= 8 && variant <= 20))
            Fill("MedicRep_DeleteUnderPaid " + Arguments({app::EmployeeCode()}));
    });
}

} // namespace reports
