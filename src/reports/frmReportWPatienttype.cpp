/*
 * Turns a list number from 1 to 13, a period, a member type and a patient type into a fill
 * statement, and then shows report 54 on the result. List reads the number from the ReportType
 * text, FillStatement composes the procedure call, and cmdGenerate_Click runs both. For lists 5
 * and up a finished report is followed by an offer to open the per-patient payment window with the
 * same choices.
 */
#include "reports/frmReportWPatienttype.h"

#include "app/Shared.h"
#include "app/WindowRequests.h"
#include "platform/runtime/Convert.h"
#include "platform/runtime/Text.h"
#include "print/frmView.h"
#include "reports/PatientTypeChoice.h"

namespace reports {

frmReportWPatienttype::frmReportWPatienttype() : ReportParameterFrame("frmReportWPatienttype") {
    Caption("Form1");
    Width(4455);
    Height(6945);
    type.Lay(240, 120, {120, 450, 4095, 735}, 240, 3735);
    period.Lay("Period", {120, 1230, 4095, 1095}, 240, 615, 960, 2175);
    patient.Lay({120, 2370, 4095, 735}, 240, 3735);
    buttons.Lay("&Generate Report", {120, 3270, 1995, 495}, {2220, 3270, 1995, 495}, {120, 4620, 4095, 1695});

    buttons.cmdGenerate.Click = [this] { cmdGenerate_Click(); };
}

// Reads ReportType as a number and gives 0 for text that is not numeric or lies outside 1 to 13: "
// 5 " gives 5, "14" gives 0.
int frmReportWPatienttype::List() const {
    const std::string t = rt::Trim(ReportType);
    const int n = rt::IsNumeric(t) ? static_cast<int>(rt::Val(t)) : 0;
    return n >= 1 && n <= 13 ? n : 0;
}

void frmReportWPatienttype::Form_Load() {
    LoadDescription(buttons, 4695, 6945);
    type.Fill();
    period.Start();
    patient.Fill();
    // Lists 5 to 7 run under, over, fully, unlike 2 to 4, which run under, fully, over. Lists 8 to
    // 13 and 0 keep the constructor's caption.
    static const char* const captions[] = {"UnPaid Report", "UnderPaid Report", "FullyPaid Report",
                                           "OverPaid Report", "UnderPaid Report", "OverPaid Report",
                                           "FullyPaid Report"};
    const int list = List();
    if (list >= 1 && list <= 7) Caption(captions[list - 1]);
}

std::string frmReportWPatienttype::FillStatement(int list, bool updated, bool viewAll, const std::string& start,
                                                 const std::string& end, const std::string& memberType,
                                                 const std::string& patientType) {
    const std::string employee = app::EmployeeCode();
    if (list < 1 || list > 13) return "";
    if (updated) {
        static const char* const names[] = {"MedicRep_GetUnPaidUpdated", "MedicRep_GetUnderPaidUpdated",
                                            "MedicRep_GetFullyPaidUpdated", "MedicRep_GetOverPaidUpdated"};
        // Updated procedures exist here for lists 1 to 4 only; the check also keeps the index
        // inside names.
        if (list > 4) return "";
        return std::string(names[list - 1]) + " " + Arguments({start, end, memberType, employee});
    }
    if (list <= 4) {
        static const char* const names[] = {"MedicRep_GetUnPaid", "MedicRep_GetUnderPaid", "MedicRep_GetFullyPaid",
                                            "MedicRep_GetOverPaid"};
        // Here "All" changes only the procedure's name; the member type is still passed in its
        // place.
        return std::string(names[list - 1]) + (viewAll ? "All" : "") + " " +
               Arguments({start, end, memberType, employee});
    }
    static const char* const kinds[] = {"UnderPaid", "OverPaid", "FullyPaid"};
    static const char* const scopes[] = {"", "ByIndividual", "ByCompany"};
    // Lists 5 to 13 form a grid of three kinds by three scopes. List 9 gives 4 % 3 = 1 and 4 / 3 =
    // 1, so OverPaid and ByIndividual: MedicRep_GetPaymentOverPaidByIndividual, with "All" before
    // the scope when every member type is wanted.
    const std::string name = std::string("MedicRep_GetPayment") + kinds[(list - 5) % 3] + (viewAll ? "All" : "") +
                             scopes[(list - 5) / 3];
    // With every member type the procedure takes no member type, and the user before the patient type
    // only in the one-type form.
    if (viewAll) return name + " " + Arguments({start, end, patientType, employee});
    return name + " " + Arguments({start, end, memberType, employee, patientType});
}

void frmReportWPatienttype::cmdGenerate_Click() {
    if (!period.IsSound()) return;
    const int list = List();
    const bool viewAll = type.ViewAll();
    const int patientIndex = patient.Index();
    const std::string start = period.StartText(), end = period.EndText();
    const bool done = Generate(buttons, [&] {
        // The procedures count patient types from 1 and the viewer from 0: for index 0 the
        // statement carries "1" while Title carries "0".
        const std::string statement = FillStatement(list, isUpdated, viewAll, start, end, type.Number(),
                                                    std::to_string(patientIndex + 1));
        if (!statement.empty()) Fill(statement);
        ShowReport<print::frmView>(54, [&](print::frmView& v) {
            v.ReportType = static_cast<int16_t>(list);
            v.StartDate = start;
            v.EndDate = end;
            v.Title = std::to_string(patientIndex);
            // The member type is printed: "ALL" when the list covers every type.
            v.MedicType = viewAll ? "ALL" : rt::Trim(type.Name());
        });
    });
    // The offer is made only after Generate reports success, and only for the payment categories.
    if (!done || list < 5) return;
    if (ui::MsgBox(kIndividualQuestion, ui::vbYesNo) != ui::vbYes) return;
    // The payment window numbers its categories from 1, so list 5 goes out as "1" and list 13 as
    // "9". MedType is the position in the box, not the type.Number() used for the fill.
    app::ShowWindowByName("frmMedPaymentByPatient",
                          {{"ReportType", rt::Value(std::to_string(list - 4))},
                           {"FromReport", rt::Value(true)},
                           {"PatientType", rt::Value(std::to_string(patientIndex))},
                           {"MedType", rt::Value(std::to_string(type.cmbType.ListIndex()))},
                           {"StartDate", rt::Value(period.dpStart.Value())},
                           {"EndDate", rt::Value(period.dpEnd.Value())},
                           {"ViewAll", rt::Value(viewAll)}});
    // Comes last because the values above are read from this window's own controls. After a No, or
    // for lists 1 to 4, the window stays open for another run.
    Unload();
}

} // namespace reports
