// The main viewer's payment and management reports: the underpayment letter (23), the official-receipt
// and payment-register reports (24), the payment details of a receipt (27), the doctors' patients with
// PhilHealth (28, 31), daily deductions and claims (29), the hospital's consultants (30), the licensing
// report (32), the PhilHealth payment summary (33) and the quality-objective report (36).
#include <string>

#include "print/CatalogueRow.h"
#include "print/frmViewCatalogue.h"

namespace print {

// ---- 24: official-receipt and payment-register reports ----

void Report24_PaymentRegister(frmView& v) {
    // These five parameters are built once and combined differently by each variant below. The
    // title is read from the Agency field, and the member type is MedicType with its blanks
    // trimmed.
    const RowParameter memberType{"@MEMBERTYPE", Trimmed(&frmView::MedicType)};
    const RowParameter title{"TITLE", Text(&frmView::Agency)};
    const RowParameter receipt{"@ORNUMBER", Text(&frmView::ORNumber)};
    const RowParameter name{"HOSPITALNAME", HospitalName()};
    const RowParameter address{"HOSPITALADDRESS", HospitalAddress()};
    switch (v.ReportType) {
    case 1:
        // The hospital's name and address travel as parameters of their own in every variant,
        // whichever header setting the row has.
        OpenRow(v, {"Medicare Refundable", "RefundablePerOR.rpt", Header::None,
                    {memberType, title, receipt, name, address}});
        break;
    case 2:
        // The flag swaps the selection as well as the file: by date, the period is passed and the
        // receipt number is left out; otherwise the receipt number is passed and the period is
        // left out.
        if (v.PaymentRegisterByDate)
            OpenRow(v, {"Payment Register", "PaymentRegisterByDate.rpt", Header::TitleAndComments,
                        {memberType, title, kStartDate, kEndDate, name, address}});
        else
            OpenRow(v, {"Payment Register", "PaymentRegister.rpt", Header::TitleAndComments,
                        {memberType, title, receipt, name, address}});
        break;
    case 3:
        OpenRow(v, {"Schedule of Underpayment Per OR", "ScheduleOfUnderPaymentPerOR.rpt", Header::TitleAndComments,
                    {receipt, memberType, title, name, address}});
        break;
    case 4:
        // This variant takes no member type, so a MedicType set in the viewer has no effect on it.
        OpenRow(v, {"Payment Register", "PaymentRegisterAll.rpt", Header::None, {title, receipt, name, address}});
        break;
    default:
        break; // no such variant: nothing is opened
    }
}

// ---- 29: daily deductions and claims, detailed or summarized ----

void Report29_DailyDeductions(frmView& v) {
    // Six types share two files: 1, 3 and 4 open the detailed report, 2, 5 and 6 the summary. The
    // type itself is not passed on, so within a group the reports differ only by the user and the
    // period.
    switch (v.ReportType) {
    case 1:
    case 3:
    case 4:
        OpenRow(v, {"Medicare Deductions/Claims Report", "DailyMedicare.rpt", Header::None,
                    {{"@STRUSERID", Text(&frmView::UserID)}, kStartDate, kEndDate}});
        break;
    case 2:
    case 5:
    case 6:
        // The summary calls its user parameter USERID where the detailed report has @STRUSERID,
        // and its dates are spelled out here instead of using kStartDate and kEndDate. The two
        // lists are not interchangeable.
        OpenRow(v, {"Medicare Deductions/Claims Report", "Summary_DailyMedicare.rpt", Header::None,
                    {{"USERID", Text(&frmView::UserID)},
                     {"STARTDATE", Text(&frmView::StartDate)},
                     {"ENDDATE", Text(&frmView::EndDate)}}});
        break;
    default:
        break; // no such variant: nothing is opened
    }
}

// ---- 32: the licensing report with its services ----

void Report32_LicensingReport(frmView& v) {
    // The main report has to be opened first, because the sub-report is then reached through the
    // viewer.
    OpenRow(v, {"PHIC Licensing Report", "PHICLicensingReport.rpt", Header::TitleAndComments,
                {kStartDate, kEndDate, {"PREPAREDBY", EmployeeName()}}});
    // The sub-report has its own parameters and needs the period again; a change to the main
    // report's dates must be made here too, or the two would cover different periods.
    FillRowParameters(v, v.OpenSubReport("LicensingServices"), {kStartDate, kEndDate});
}

// Reports with a single layout are registered as plain rows; those that choose between files or
// fill a sub-report have a function of their own.
void RegisterPaymentEntries() {
    frmView::RegisterEntry(23, RowEntry({"Report Document", "ReportReasonUnderpayment.rpt", Header::None,
                                         {{"ADMNUMBER", Text(&frmView::IdNum)}}}));
    frmView::RegisterEntry(24, Report24_PaymentRegister);
    frmView::RegisterEntry(27, RowEntry({"MEDICARE PAYMENT REPORT", "MedicarePaymentReportDetails.rpt",
                                         Header::TitleAndComments,
                                         {{"@ORNUMBER", Text(&frmView::ORNumber)},
                                          {"@ORDATE", Text(&frmView::ReportDate)}}}));
    frmView::RegisterEntry(28, RowEntry({"Doctors Patient With Philhealth", "DoctorsPatientWithPhilhealth.rpt",
                                         Header::TitleAndComments, {kStartDate, kEndDate}}));
    frmView::RegisterEntry(29, Report29_DailyDeductions);
    // The list of consultants takes no parameters, hence the empty braces.
    frmView::RegisterEntry(30, RowEntry({"LIST OF HOSPITAL CONSULTANTS", "ListOfHospiltalConsultants.rpt",
                                         Header::TitleAndComments, {}}));
    // Differs from 28 by its file and by the doctor, whose number is read from CompanyID and not
    // from DoctorID. A caller must put it in that field before opening the report.
    frmView::RegisterEntry(31, RowEntry({"Doctors Patient With Philhealth", "DoctorsPatientWithPhilhealthPerDoctor.rpt",
                                         Header::TitleAndComments,
                                         {kStartDate, kEndDate, {"@DOCTORID", Text(&frmView::CompanyID)}}}));
    frmView::RegisterEntry(32, Report32_LicensingReport);
    frmView::RegisterEntry(33, RowEntry({"PHIC Payment Summary", "ReportPHICPaymentSummary.rpt",
                                         Header::TitleAndComments, {kStartDate, kEndDate}}));
    frmView::RegisterEntry(36, RowEntry({"PHILHEALTH QUALITY OBJECTIVE REPORT", "rptQualityObjective.rpt",
                                         Header::TitleAndComments, {kStartDate, kEndDate}}));
}

} // namespace print
