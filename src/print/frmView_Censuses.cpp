// The main viewer's lists of claims, statistics, payment reports, censuses and logbooks: the unprinted,
// untransmitted and unacted claims (49), the monthly transmittals (50), the transmittal quality objective
// (51), the monthly statistic (52), the possible benefit (53), the receivable and payment status (54), a
// claim's payments (55), the lapsing schedules (59, 63), the nearly elapsed claims (62), the operations of a
// month (65), a claim's covered items (66), the daily census (67), the payment summaries (68), the
// laboratory logbook (69) and the untransmitted claims by deadline or doctor (70).
#include <algorithm>
#include <string>

#include "platform/runtime/Convert.h"
#include "print/CatalogueRow.h"
#include "print/frmViewCatalogue.h"

namespace print {

namespace {

// A logbook's starting page or case less one: 0, or a text that is no number, is the first.
ValueSource StartLessOne(std::string frmView::*member) {
    return [member](frmView& v) { return rt::Value(std::max(rt::Val(v.*member), 1.0) - 1); };
}

} // namespace

OperatingRoomReportValues& frmReportORValues() {
    static OperatingRoomReportValues values;
    return values;
}

void Report49_UnprintedClaims(frmView& v) {
    static const char* const files[] = {"UntransmittedClaims.rpt", "UnPrintedClaims.rpt", "UnActedClaims.rpt"};
    // The list the opener chose names itself; the caption it sets when it sets one.
    v.Caption(v.CaptionName.empty() ? "UNPRINTED CLAIMS" : v.CaptionName);
    if (v.ReportType < 1 || v.ReportType > 3) return; // no list of that kind: the frame says so
    OpenRow(v, {"",
                files[v.ReportType - 1],
                Header::TitleAndComments,
                {kStartDate, kEndDate, {"@TYPE", Text(&frmView::Title)}}});
}

void Report50_MonthlyTransmittals(frmView& v) {
    CatalogueRow row{"MONTHLY TRANSMITTAL REPORT", "MonthlyTransmittalListSummary.rpt", Header::TitleAndComments,
                     {kStartDate}};
    if (v.ReportType == 1) row.file = "MonthlyTransmittalRepDetails.rpt";
    if (v.ReportType == 2) row.file = "MonthlyTransmittalRepSummary.rpt";
    if (v.ReportType == 3) {
        row.parameters.push_back(kEndDate);
        row.parameters.push_back({"@REPORTOPTION", Text(&frmView::strPatientType)});
    }
    OpenRow(v, row);
}

void Report54_AccountStatus(frmView& v) {
    static const char* const captions[] = {"UNPAID ACCOUNTS", "UNDERPAID ACCOUNTS", "FULLYPAID ACCOUNTS",
                                           "OVERPAID ACCOUNTS"};
    const int type = v.ReportType;
    OpenRow(v, {type >= 1 && type <= 4 ? captions[type - 1] : "",
                type >= 5 && type <= 13 ? "rptPaymentStatus.rpt" : "rptReceivableStatus.rpt",
                Header::TitleAndComments,
                {{"STARTDATE", Text(&frmView::StartDate)},
                 {"ENDDATE", Text(&frmView::EndDate)},
                 {"REPORTTYPE", Literal(rt::Value(std::to_string(type)))},
                 {"PATIENTTYPE", Text(&frmView::Title)},
                 {"MEDICTYPE", Text(&frmView::MedicType)},
                 // Both lists print the rows the window's fill wrote for the signed-in user.
                 {"STRUSERID", EmployeeCode()}}});
}

void Report65_MonthlyOperations(frmView& v) {
    const auto& window = frmReportORValues();
    OpenRow(v, {"Monthly Reports Operation",
                "MonthlyReportOperation.rpt",
                Header::None,
                {{"@DATE", Literal(rt::Value(window.ReportDate))},
                 {"@SECTIONID", Literal(rt::Value(window.SectionID))},
                 // The header names the hospital also for a month without operations.
                 {"HOSPITALNAME", HospitalName()},
                 {"HOSPITALADDRESS", HospitalAddress()}}});
}

void Report67_DailyCensus(frmView& v) {
    const bool inPatients = v.ReportType == 1;
    OpenRow(v, {inPatients ? "Daily Medicare Census (In-Patient)" : "Daily Medicare Census (Out-Patient)",
                inPatients ? "DailyMedicareCensus.rpt" : "DailyMedicareCensusOP.rpt",
                Header::None,
                {kStartDate, kEndDate}});
    v.CRViewer1.Option(ui::ReportViewer::DisplayGroupTree, false);
}

void Report68_PaymentSummaries(frmView& v) {
    static const char* const files[] = {"PaymentSummaryReport.rpt", "PaymentSummaryReportForDoctors.rpt",
                                        "PaymentSummaryReportForDoctorsAll.rpt"};
    if (v.ReportType < 1 || v.ReportType > 3) return; // no summary of that kind: the frame says so
    OpenRow(v, {v.ReportType == 1 ? "Summary Report" : "Payment Summary for Doctors",
                files[v.ReportType - 1],
                Header::None,
                {{"HOSPITALNAME", HospitalName()}, {"HOSPITALADDRESS", HospitalAddress()}, kStartDate, kEndDate}});
}

void Report70_UntransmittedClaims(frmView& v) {
    OpenRow(v, {"List of Untransmitted Claims",
                v.ReportType == 1 ? "NotYetTransmitted.rpt" : "NotYetTransmitted_byDoctor.rpt",
                Header::None,
                {kStartDate, kEndDate}});
}

void RegisterCensusEntries() {
    frmView::RegisterEntry(49, Report49_UnprintedClaims);
    frmView::RegisterEntry(50, Report50_MonthlyTransmittals);
    // The quality objective as its window last generated it: no parameter.
    frmView::RegisterEntry(51, RowEntry({"TRANSMITTAL QUALITY OBJECTIVE REPORT", "rptTransmittalQO.rpt",
                                         Header::TitleAndComments, {}}));
    frmView::RegisterEntry(52, RowEntry({"MONTHLY STATISTIC REPORT", "rptMonthlyStatistic.rpt",
                                         Header::TitleAndComments, {kStartDate, kEndDate}}));
    frmView::RegisterEntry(53, RowEntry({"POSSIBLE MEDICARE BENIFIT",
                                         "UnpaidCharges.rpt",
                                         Header::TitleAndComments,
                                         {{"@STRSTARTDATE", Text(&frmView::StartDate)},
                                          {"@STRENDDATE", Text(&frmView::EndDate)},
                                          {"@STRMEDTYPE", Text(&frmView::MedicType)},
                                          {"@STRTYPE", Text(&frmView::Title)}}}));
    frmView::RegisterEntry(54, Report54_AccountStatus);
    frmView::RegisterEntry(55, RowEntry({"Medicare Payment By Individual", "rptPaymentByIndividual.rpt",
                                         Header::TitleAndComments, {{"@IDNUM", Text(&frmView::IdNum)}}}));
    frmView::RegisterEntry(59, RowEntry({"PHIC LAPSING SCHEDULER", "PHICLapsingScheduler.rpt",
                                         Header::TitleAndComments, {kStartDate, kEndDate}}));
    // Every member type: the list is given no parameter.
    frmView::RegisterEntry(62, RowEntry({"Nearly Elapsed Claims", "NearlyElapsedClaims.rpt",
                                         Header::TitleAndComments, {}}));
    frmView::RegisterEntry(63, RowEntry({"PHIC LAPSING SCHEDULER DETAILED", "PHICLapsingDetailed.rpt",
                                         Header::TitleAndComments, {kStartDate, kEndDate}}));
    frmView::RegisterEntry(65, Report65_MonthlyOperations);
    frmView::RegisterEntry(66, RowEntry({"Medicare Items",
                                         "MedicareItemsDetailed.rpt",
                                         Header::None,
                                         {{"@IDNUM", Text(&frmView::IdNum)},
                                          {"@USERID", Text(&frmView::UserID)},
                                          {"PATIENTNAME", Text(&frmView::PatientName)},
                                          {"IDNUM", Text(&frmView::IdNum)}}}));
    frmView::RegisterEntry(67, Report67_DailyCensus);
    frmView::RegisterEntry(68, Report68_PaymentSummaries);
    frmView::RegisterEntry(69, RowEntry({"Logbook",
                                         "MedicDailyReportsLogbook_Laboratory.rpt",
                                         Header::None,
                                         {kStartDate,
                                          kEndDate,
                                          {"@REVENUEID", Text(&frmView::RevenueID)},
                                          {"PAGESTART", StartLessOne(&frmView::PageCount)},
                                          {"CASESTART", StartLessOne(&frmView::StartCount)},
                                          {"@OPTION", [](frmView& v) {
                                               return rt::Value(static_cast<double>(v.ReportType));
                                           }}}}));
    frmView::RegisterEntry(70, Report70_UntransmittedClaims);
}

} // namespace print
