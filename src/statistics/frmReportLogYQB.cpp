/*
 * Serves three reports with one form that is rearranged at load by ReportType. Form_Load first
 * puts the frames and patient type back to their starting state, then applies what the type needs.
 * Generate takes one of two ways: type 3 needs only a sound period and opens frmView2, while types
 * 1 and 2 also need a starting case and page number and open frmView.
 */
#include "statistics/frmReportLogYQB.h"

#include "print/frmView.h"
#include "print/frmView2.h"
#include "statistics/CountBox.h"

namespace statistics {

namespace {
constexpr int kStartingTop = 1860, kPatientTypeTop = 3000;
} // namespace

frmReportLogYQB::frmReportLogYQB() : ReportParameterFrame("frmReportLogYQB") {
    Caption(kDesignCaption);
    StartUpPosition(2);
    Move(0, 0, 5055, kDesignHeight);
    Frame2.Move(120, 60, 1695, 1095);
    Animation1.Move(120, 240, 1455, 735);
    period.Lay("&Report Period", {1920, 60, 2925, 1095}, 120, 420, 600, 2205);
    buttons.cmdGenerate.Caption("&Generate");
    buttons.cmdGenerate.Move(1920, 1260, 1395, 435);
    buttons.cmdGenerate.Default(true);
    buttons.cmdClose.Move(3450, 1260, 1395, 435);
    Frame3.Caption("&Starting");
    Frame3.Move(120, kStartingTop, 4725, 735);
    Label3.Caption(kCaseCaption);
    Label3.Move(120, 330, 660, 255);
    txtStartCase.Move(780, 270, 1515, 315);
    Label4.Caption(kPageCaption);
    Label4.Move(2460, 330, 660, 255);
    txtStartPage.Move(3120, 270, 1485, 315);
    fraPatientType.Caption("&Patient Type");
    fraPatientType.Move(120, kPatientTypeTop, 4725, 555);
    optPatientType(0).Caption("Inpatient");
    optPatientType(0).Move(240, 240, 1500, 255);
    optPatientType(1).Caption("Outpatient");
    optPatientType(1).Move(2460, 240, 1500, 255);
    optPatientType(0).Value(true);

    // The starting numbers are counts: digits only.
    for (ui::TextBox* box : {&txtStartCase, &txtStartPage}) {
        box->MaxLength(10);
        TakeDigitsOnly(*box);
    }
    // One handler serves both buttons; the index is ignored because ShowPatientType reads button 0
    // itself.
    optPatientType.On(&ui::OptionButton::Click, [this](int) { ShowPatientType(); });
    buttons.cmdGenerate.Click = [this] { cmdGenerate_Click(); };
}

void frmReportLogYQB::ShowPatientType() {
    Caption(optPatientType(0).Value() ? "Lab LogBook In Patient" : "Lab LogBook Out Patient");
}

void frmReportLogYQB::Form_Load() {
    period.Start();
    optPatientType(0).Value(true);
    // Type 2 moves both frames, so they are put back before the switch in case the form was last
    // loaded for that type.
    Frame3.Top(kStartingTop);
    fraPatientType.Top(kPatientTypeTop);
    switch (ReportType) {
    case 1:
        Height(kDesignHeight);
        Caption("Medicare LogBook");
        break;
    case 2:
        // The patient type between the buttons and the starting numbers.
        Height(3780);
        // The buttons end at 1260 + 435 = 1695, the patient type then fills 1920 to 2475, and the
        // starting numbers 2560 to 3295, within the height of 3780.
        fraPatientType.Top(1920);
        Frame3.Top(2560);
        ShowPatientType();
        break;
    case 3: Height(2340); break;
    default: Height(kDesignHeight); break;
    }
    Animation1.Open(print::frmView::ProgramFolder() + "/i_icon.avi");
}

void frmReportLogYQB::cmdGenerate_Click() {
    // ReportType starts as 0, so a form opened without a type generates nothing.
    if (ReportType < 1 || ReportType > 3) return;
    if (!period.IsSound()) return;
    const std::string start = period.StartText(), end = period.EndText();
    // Handled before the starting numbers are read, because this report uses neither; their boxes
    // may be empty.
    if (ReportType == 3) {
        Generate(buttons, [&] {
            ShowReport<print::frmView2>(46, [&](print::frmView2& v) {
                v.StartDate = start;
                v.EndDate = end;
            });
        });
        return;
    }
    // A logbook never starts from a number the clerk did not give.
    const auto startCase = TypedCount(txtStartCase, kCaseCaption);
    // A refused case number ends the run here, before the page number is looked at.
    if (!startCase) return;
    const auto startPage = TypedCount(txtStartPage, kPageCaption);
    if (!startPage) return;
    const bool laboratory = ReportType == 2;
    const int16_t patientType = optPatientType(0).Value() ? 1 : 2;
    Generate(buttons, [&] {
        ShowReport<print::frmView>(laboratory ? 69 : 34, [&](print::frmView& v) {
            v.StartDate = start;
            v.EndDate = end;
            if (laboratory) v.RevenueID = "LB";
            // The parsed number is turned back into text, so a typed "007" reaches the viewer as
            // "7".
            v.StartCount = std::to_string(*startCase);
            v.PageCount = std::to_string(*startPage);
            // Report 69 gets 1 for inpatients or 2 for outpatients; the daily admission logbook
            // gets 3 with report 34, which frmReportLogNew also shows.
            v.ReportType = laboratory ? patientType : int16_t{3};
        });
    });
}

} // namespace statistics
