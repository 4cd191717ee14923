// The main viewer's logbooks: the logbook in two parts (6, 25), the departmental logbooks (7), the summary
// logbook (26), the admission and emergency-room logbooks (34) and the monthly summary of activities (35).
#include <algorithm>
#include <stdexcept>
#include <string>

#include "app/HospitalProfile.h"
#include "app/Shared.h"
#include "platform/db/Connection.h"
#include "platform/db/Quote.h"
#include "platform/runtime/Convert.h"
#include "platform/runtime/Text.h"
#include "suite/CurrentUser.h"
#include "print/CatalogueRow.h"
#include "print/SignedInUser.h"
#include "print/frmViewCatalogue.h"
#include "app/SummaryObject.h"

namespace print {

namespace {

// Fills the logbook's work table for the period and the signed-in user.
void FillLogBook(frmView& v) {
    // The three arguments go over by position: start date, end date, then the employee code that
    // keeps one user's rows apart from another's. Both callers run this before they open their
    // report.
    app::Connection().Execute("MedicRep_LogBook " + db::Quote(v.StartDate) + "," + db::Quote(v.EndDate) + "," +
                              db::Quote(User().EmployeeCode()));
}

} // namespace

// The empty text for a type outside 1 to 4 is a signal, not a file name: Report7_DepartmentLogBook
// tests it before it opens anything or looks up a caption.
std::string DepartmentLogBookFile(int reportType) {
    switch (reportType) {
    case 1: return "LabLogBook.rpt";
    case 2: return "XrayLogBook.rpt";
    case 3: return "ORLogBook.rpt";
    case 4: return "OPDCensusRTPCR.rpt";
    default: return "";
    }
}

// ---- 6: the logbook, first or second part ----

void Report6_LogBook(frmView& v) {
    // Only type 1 gives the first part; 0, 2 or any other number opens the second.
    const bool first = v.ReportType == 1;
    OpenRow(v, {first ? "LogBook (First Part)" : "LogBook (Second Part)", first ? "LogBook.rpt" : "LogBook2.rpt",
                Header::TitleAndComments,
                {{"@USERID", EmployeeCode()}, {"MONTH", Text(&frmView::Month)}}});
}

// ---- 7: the laboratory, X-ray and operating-room logbooks and the RT-PCR census ----

void Report7_DepartmentLogBook(frmView& v) {
    // The empty first slot lets ReportType index the list directly, so type 3 gives "Operating
    // Room Logbook". Keep it in step with DepartmentLogBookFile: a fifth file there without a
    // caption here would read past the end.
    static const char* captions[] = {"", "Laboratory Logbook", "X-Ray Logbook", "Operating Room Logbook",
                                     "OPD Census (RT-PCR)"};
    const std::string file = DepartmentLogBookFile(v.ReportType);
    // This return also guards the index below, since a type of 0 or 5 has no file and so never
    // reaches captions.
    if (file.empty()) return; // no such logbook: nothing is opened
    // One list serves all four files, with each date given both with and without the leading @.
    OpenRow(v, {captions[v.ReportType], file, Header::TitleAndComments,
                {{"USERID", EmployeeCode()},
                 {"STARTCOUNT", NumericValue(&frmView::StartCount)},
                 {"ENTER MONTH & YEAR", Text(&frmView::Month)},
                 {"STARTDATE", Text(&frmView::StartDate)},
                 {"@STARTDATE", Text(&frmView::StartDate)},
                 {"ENDDATE", Text(&frmView::EndDate)},
                 {"@ENDDATE", Text(&frmView::EndDate)}}});
}

// ---- 25: the detailed logbook in two parts ----

void Report25_LogBook(frmView& v) {
    // Opens the same two files as entry 6, but with the period and a start count in place of the
    // month, and with the work table filled first where the hospital's profile asks for it.
    const bool first = v.ReportType == 1;
    v.Caption(first ? "LogBook (First Part)" : "LogBook (Second Part)");
    // The fill has to come before the report is opened and runs for the first part only; opening
    // the second part refreshes nothing.
    if (first && app::profile::FillsLogBook()) FillLogBook(v);
    v.OpenReportFile(first ? "LogBook.rpt" : "LogBook2.rpt");
    const double startCount = rt::Val(v.StartCount);
    if (app::profile::NamesLogBookParametersInCapitals()) {
        FillRowParameters(v, *v.Report,
                          {{"@USERID", EmployeeCode()},
                           {"STARTCOUNT", Literal(startCount)},
                           {"STARTDATE", Text(&frmView::StartDate)},
                           {"ENDDATE", Text(&frmView::EndDate)}});
        return;
    }
    // Elsewhere the names are matched exactly as the definitions write them.
    for (auto& p : v.Report->ParameterFields()) {
        // The comparison is case-sensitive, so a parameter named "STARTCOUNT" would be passed over
        // here. Names outside these three get no value from this loop, and the user's code is not
        // handed over on this path.
        const std::string& name = p.ParameterFieldName();
        if (name == "StartCount") p.SetCurrentValue(rt::Value(startCount));
        if (name == "@StartDate") p.SetCurrentValue(rt::Value(v.StartDate));
        if (name == "@EndDate") p.SetCurrentValue(rt::Value(v.EndDate));
    }
}

// ---- 26: the summary logbook ----

void Report26_SummaryLogBook(frmView& v) {
    // Checked before anything else, so a refused call sets no caption, fills no work table and
    // opens no report.
    if (!v.TakeSummaryLogBookPreparation())
        throw std::runtime_error("The summary logbook was opened without its starting case number and the "
                                 "previous month's count.");
    v.Caption("Summary LogBook");
    // Read once and used twice: the hospitals whose work table is filled for the user are the same
    // ones whose report gets the user's code, the signatory and a constant 0 for CURRENTDISCH.
    const bool signs = app::profile::SignsLogBookSummary();
    if (signs) FillLogBook(v);
    std::vector<RowParameter> list{{"STARTCOUNT", NumericValue(&frmView::StartCount)},
                                   {"@STARTDATE", Text(&frmView::StartDate)},
                                   {"@ENDDATE", Text(&frmView::EndDate)},
                                   {"PREVIOUSMONTH", Integer(&frmView::PreviousMonth)}};
    if (signs) {
        list.push_back({"@USERID", EmployeeCode()});
        list.push_back({"SIGNATORY", Text(&frmView::Signatory)});
        list.push_back({"CURRENTDISCH", Literal(0)});
    }
    OpenRow(v, {"Summary LogBook", "Summary_LogBook.rpt", Header::None, list});
}

// ---- 34: the admission and emergency-room logbooks ----

std::string AdmissionLogBookFile(int reportType) {
    switch (reportType) {
    case 1: return "PHICLogbook_Admission.rpt";
    case 2: return "PHICLogbook_EmergencyRoom.rpt";
    case 3: return "DailyAdmissionLogbook.rpt";
    default: return "";
    }
}

void Report34_AdmissionLogBook(frmView& v) {
    // The database has to be chosen before OpenRow opens the report. Types 1 and 2 stay on this
    // one; type 3 replaces it below.
    v.DatabaseName = "REPORTS";
    const std::string file = AdmissionLogBookFile(v.ReportType);
    if (file.empty()) return; // no such logbook: nothing is opened
    if (v.ReportType == 3) v.DatabaseName = "MEDICARE";
    std::vector<RowParameter> list{{"@STARTDATE", Text(&frmView::StartDate)}, {"@ENDDATE", Text(&frmView::EndDate)}};
    if (v.ReportType == 3) {
        // The reports count on from the number before the first: a first case or page of 0 or no number
        // is the first one.
        auto before = [](const std::string& text) { return rt::Value(std::max(1.0, rt::Val(text)) - 1); };
        // With a page count of "5" the report gets 4; "1", "0" and empty text all give 0. The
        // helper is captured by copy because it goes out of scope at the end of this block, before
        // OpenRow uses the list.
        list.push_back({"PAGESTART", [before](frmView& f) { return before(f.PageCount); }});
        list.push_back({"CASESTART", [before](frmView& f) { return before(f.StartCount); }});
    }
    // Types 1 and 3 share the "Admission Logbook" caption, though they open different files.
    OpenRow(v, {v.ReportType == 2 ? "Emergency Room Logbook" : "Admission Logbook", file, Header::TitleAndComments,
                list});
}

// ---- 35: the summary of activities for the month ----

void Report35_SummaryOfActivities(frmView& v) {
    // The figures come from the shared summary object, not from the viewer's fields, and are read
    // as the row is built. They must be in place before the report is asked for, as nothing here
    // computes or checks them.
    const auto& s = app::SummaryObject();
    OpenRow(v, {"Summary of Activities for the Month", "SummaryOfActivitiesForTheMonth.rpt", Header::TitleAndComments,
                {{"MONTH", Literal(s.Month)},
                 {"PREVMONTH", Literal(s.PrevMonth)},
                 {"ADMITTED", Literal(s.Admitted)},
                 {"NHIP", Literal(s.NHIP)},
                 {"DISCHARGED", Literal(s.Discharged)},
                 {"REMAINING", Literal(s.Remaining)},
                 {"DIRECTOR", Literal(s.Director)},
                 {"TOTALDISCHARGES", Literal(s.TotalDischarges)}}});
}

// RegisterCatalogue calls this from a static initializer, so the entries are registered once
// however often the catalogue is asked for.
void RegisterLogBookEntries() {
    frmView::RegisterEntry(6, Report6_LogBook);
    frmView::RegisterEntry(7, Report7_DepartmentLogBook);
    frmView::RegisterEntry(25, Report25_LogBook);
    frmView::RegisterEntry(26, Report26_SummaryLogBook);
    frmView::RegisterEntry(34, Report34_AdmissionLogBook);
    frmView::RegisterEntry(35, Report35_SummaryOfActivities);
}

} // namespace print
