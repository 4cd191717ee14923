// The main viewer's lists of claims, statistics, payment reports, censuses and logbooks: the unprinted,
// untransmitted and unacted claims (49), the monthly transmittals (50), the transmittal quality objective
// (51), the monthly statistic (52), the possible benefit (53), the receivable and payment status (54), a
// claim's payments (55), the lapsing schedules (59, 63), the nearly elapsed claims (62), the operations of a
// month (65), a claim's covered items (66), the daily census (67), the payment summaries (68), the
// laboratory logbook (69) and the untransmitted claims by deadline or doctor (70).
#include <algorithm>
#include <string>

#include "app/Shared.h"
#include "platform/runtime/Convert.h"
#include "print/frmViewCatalogue.h"

namespace print {

namespace {

rt::Value Text(const std::string& s) {
    return rt::Value(s);
}

void Period(frmView& v, const std::string& name, report::ParameterFieldDefinition& p) {
    if (name == "@STARTDATE") p.SetCurrentValue(Text(v.StartDate));
    if (name == "@ENDDATE") p.SetCurrentValue(Text(v.EndDate));
}

void FillPeriod(frmView& v) {
    frmView::FillParameters(*v.Report, [&](const std::string& name, report::ParameterFieldDefinition& p) {
        Period(v, name, p);
    });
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
    v.OpenReportFile(files[v.ReportType - 1]);
    v.SetHeaderTexts();
    frmView::FillParameters(*v.Report, [&](const std::string& name, report::ParameterFieldDefinition& p) {
        Period(v, name, p);
        if (name == "@TYPE") p.SetCurrentValue(Text(v.Title));
    });
}

void Report50_MonthlyTransmittals(frmView& v) {
    v.Caption("MONTHLY TRANSMITTAL REPORT");
    v.OpenReportFile(v.ReportType == 1   ? "MonthlyTransmittalRepDetails.rpt"
                     : v.ReportType == 2 ? "MonthlyTransmittalRepSummary.rpt"
                                         : "MonthlyTransmittalListSummary.rpt");
    v.SetHeaderTexts();
    const bool list = v.ReportType == 3;
    frmView::FillParameters(*v.Report, [&](const std::string& name, report::ParameterFieldDefinition& p) {
        if (name == "@STARTDATE") p.SetCurrentValue(Text(v.StartDate));
        if (!list) return;
        if (name == "@ENDDATE") p.SetCurrentValue(Text(v.EndDate));
        if (name == "@REPORTOPTION") p.SetCurrentValue(Text(v.strPatientType));
    });
}

void Report51_TransmittalQualityObjective(frmView& v) {
    v.Caption("TRANSMITTAL QUALITY OBJECTIVE REPORT");
    v.OpenReportFile("rptTransmittalQO.rpt");
    v.SetHeaderTexts();
}

void Report52_MonthlyStatistic(frmView& v) {
    v.Caption("MONTHLY STATISTIC REPORT");
    v.OpenReportFile("rptMonthlyStatistic.rpt");
    v.SetHeaderTexts();
    FillPeriod(v);
}

void Report53_PossibleBenefit(frmView& v) {
    v.Caption("POSSIBLE MEDICARE BENIFIT");
    v.OpenReportFile("UnpaidCharges.rpt");
    v.SetHeaderTexts();
    frmView::FillParameters(*v.Report, [&](const std::string& name, report::ParameterFieldDefinition& p) {
        if (name == "@STRSTARTDATE") p.SetCurrentValue(Text(v.StartDate));
        if (name == "@STRENDDATE") p.SetCurrentValue(Text(v.EndDate));
        if (name == "@STRMEDTYPE") p.SetCurrentValue(Text(v.MedicType));
        if (name == "@STRTYPE") p.SetCurrentValue(Text(v.Title));
    });
}

void Report54_AccountStatus(frmView& v) {
    static const char* const captions[] = {"UNPAID ACCOUNTS", "UNDERPAID ACCOUNTS", "FULLYPAID ACCOUNTS",
                                           "OVERPAID ACCOUNTS"};
    const int type = v.ReportType;
    if (type >= 1 && type <= 4) v.Caption(captions[type - 1]);
    v.OpenReportFile(type >= 5 && type <= 13 ? "rptPaymentStatus.rpt" : "rptReceivableStatus.rpt");
    v.SetHeaderTexts();
    frmView::FillParameters(*v.Report, [&](const std::string& name, report::ParameterFieldDefinition& p) {
        if (name == "STARTDATE") p.SetCurrentValue(Text(v.StartDate));
        if (name == "ENDDATE") p.SetCurrentValue(Text(v.EndDate));
        if (name == "REPORTTYPE") p.SetCurrentValue(Text(std::to_string(type)));
        if (name == "PATIENTTYPE") p.SetCurrentValue(Text(v.Title));
        if (name == "MEDICTYPE") p.SetCurrentValue(Text(v.MedicType));
    });
}

void Report55_PaymentByIndividual(frmView& v) {
    v.Caption("Medicare Payment By Individual");
    v.OpenReportFile("rptPaymentByIndividual.rpt");
    v.SetHeaderTexts();
    frmView::SetParameter(*v.Report, "@IDNUM", Text(v.IdNum));
}

void Report59_LapsingScheduler(frmView& v) {
    v.Caption("PHIC LAPSING SCHEDULER");
    v.OpenReportFile("PHICLapsingScheduler.rpt");
    v.SetHeaderTexts();
    FillPeriod(v);
}

void Report62_NearlyElapsedClaims(frmView& v) {
    v.Caption("Nearly Elapsed Claims");
    v.OpenReportFile("NearlyElapsedClaims.rpt");
    v.SetHeaderTexts();
}

void Report63_LapsingDetailed(frmView& v) {
    v.Caption("PHIC LAPSING SCHEDULER DETAILED");
    v.OpenReportFile("PHICLapsingDetailed.rpt");
    v.SetHeaderTexts();
    FillPeriod(v);
}

void Report65_MonthlyOperations(frmView& v) {
    v.Caption("Monthly Reports Operation");
    v.OpenReportFile("MonthlyReportOperation.rpt");
    const auto& window = frmReportORValues();
    frmView::FillParameters(*v.Report, [&](const std::string& name, report::ParameterFieldDefinition& p) {
        if (name == "@DATE") p.SetCurrentValue(Text(window.ReportDate));
        if (name == "@SECTIONID") p.SetCurrentValue(Text(window.SectionID));
    });
}

void Report66_MedicareItems(frmView& v) {
    v.Caption("Medicare Items");
    v.OpenReportFile("MedicareItemsDetailed.rpt");
    frmView::FillParameters(*v.Report, [&](const std::string& name, report::ParameterFieldDefinition& p) {
        if (name == "@IDNUM" || name == "IDNUM") p.SetCurrentValue(Text(v.IdNum));
        if (name == "@USERID") p.SetCurrentValue(Text(v.UserID));
        if (name == "PATIENTNAME") p.SetCurrentValue(Text(v.PatientName));
    });
}

void Report67_DailyCensus(frmView& v) {
    const bool inPatients = v.ReportType == 1;
    v.Caption(inPatients ? "Daily Medicare Census (In-Patient)" : "Daily Medicare Census (Out-Patient)");
    v.OpenReportFile(inPatients ? "DailyMedicareCensus.rpt" : "DailyMedicareCensusOP.rpt");
    FillPeriod(v);
    v.CRViewer1.Option(ui::ReportViewer::DisplayGroupTree, false);
}

void Report68_PaymentSummaries(frmView& v) {
    switch (v.ReportType) {
    case 1:
        v.Caption("Summary Report");
        v.OpenReportFile("PaymentSummaryReport.rpt");
        break;
    case 2:
        v.Caption("Payment Summary for Doctors");
        v.OpenReportFile("PaymentSummaryReportForDoctors.rpt");
        break;
    case 3:
        v.Caption("Payment Summary for Doctors");
        v.OpenReportFile("PaymentSummaryReportForDoctorsAll.rpt");
        break;
    default:
        return; // no summary of that kind: the frame says so
    }
    auto& s = app::Shared();
    frmView::FillParameters(*v.Report, [&](const std::string& name, report::ParameterFieldDefinition& p) {
        if (name == "HOSPITALNAME") p.SetCurrentValue(Text(s.HospitalName));
        if (name == "HOSPITALADDRESS") p.SetCurrentValue(Text(s.HospitalAddress));
        Period(v, name, p);
    });
}

void Report69_LaboratoryLogbook(frmView& v) {
    v.Caption("Logbook");
    v.OpenReportFile("MedicDailyReportsLogbook_Laboratory.rpt");
    frmView::FillParameters(*v.Report, [&](const std::string& name, report::ParameterFieldDefinition& p) {
        Period(v, name, p);
        if (name == "@REVENUEID") p.SetCurrentValue(Text(v.RevenueID));
        // A starting page or case of 0, or none, is the first one.
        if (name == "PAGESTART") p.SetCurrentValue(rt::Value(std::max(rt::Val(v.PageCount), 1.0) - 1));
        if (name == "CASESTART") p.SetCurrentValue(rt::Value(std::max(rt::Val(v.StartCount), 1.0) - 1));
        if (name == "@OPTION") p.SetCurrentValue(rt::Value(static_cast<double>(v.ReportType)));
    });
}

void Report70_UntransmittedClaims(frmView& v) {
    v.Caption("List of Untransmitted Claims");
    v.OpenReportFile(v.ReportType == 1 ? "NotYetTransmitted.rpt" : "NotYetTransmitted_byDoctor.rpt");
    FillPeriod(v);
}

void RegisterCensusEntries() {
    frmView::RegisterEntry(49, Report49_UnprintedClaims);
    frmView::RegisterEntry(50, Report50_MonthlyTransmittals);
    frmView::RegisterEntry(51, Report51_TransmittalQualityObjective);
    frmView::RegisterEntry(52, Report52_MonthlyStatistic);
    frmView::RegisterEntry(53, Report53_PossibleBenefit);
    frmView::RegisterEntry(54, Report54_AccountStatus);
    frmView::RegisterEntry(55, Report55_PaymentByIndividual);
    frmView::RegisterEntry(59, Report59_LapsingScheduler);
    frmView::RegisterEntry(62, Report62_NearlyElapsedClaims);
    frmView::RegisterEntry(63, Report63_LapsingDetailed);
    frmView::RegisterEntry(65, Report65_MonthlyOperations);
    frmView::RegisterEntry(66, Report66_MedicareItems);
    frmView::RegisterEntry(67, Report67_DailyCensus);
    frmView::RegisterEntry(68, Report68_PaymentSummaries);
    frmView::RegisterEntry(69, Report69_LaboratoryLogbook);
    frmView::RegisterEntry(70, Report70_UntransmittedClaims);
}

} // namespace print
