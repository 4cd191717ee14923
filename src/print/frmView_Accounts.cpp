// The main viewer's account reports: the old-format claim parts (8), the insurer's aging reports (9 to
// 11), daily deductions (12), the payment summary (13), the mandatory monthly hospital report (14, 15),
// the patients with claims (16, 19), the refundable reports (17, 18), the yearly DOH report (20) and the
// underpayments (22).
#include <stdexcept>
#include <string>

#include "app/Components.h"
#include "app/HospitalProfile.h"
#include "app/Queries.h"
#include "app/Settings.h"
#include "app/Shared.h"
#include "platform/db/Connection.h"
#include "platform/db/Quote.h"
#include "platform/runtime/Format.h"
#include "platform/runtime/Text.h"
#include "suite/ClaimObject.h"
#include "print/CatalogueRow.h"
#include "print/ValueText.h"
#include "print/frmViewCatalogue.h"

namespace print {

// ---- 8: sections 3 and 4 in the old format ----

void Report8_OldFormatParts(frmView& v) {
    // The setting is read once and kept, because it decides both whether the extra details are
    // fetched here and whether their parameters join the list further down. The two steps must
    // agree.
    const bool details = app::profile::PrintsOldFormatAccountDetails();
    std::string confinement, accountNumber, admission, discharge;
    if (details) {
        // The identifier is trimmed and then quoted, since it becomes part of the statement text
        // that runs the procedure in the Medicare database.
        auto rs = app::Connection().Open("Medicare..MedicRep_AddInfo_Part34 " + db::Quote(rt::Trim(v.IdNum)));
        // Only the first row counts. With no row the four texts stay empty, and the report still
        // gets their parameters, as empty texts.
        if (!rs.IsEOF()) {
            confinement = TextOf(rs.Fields("Confinement"));
            accountNumber = TextOf(rs.Fields("AccountNumber"));
            admission = DateTimeText(rs.Fields("AdmDate"));
            discharge = DateTimeText(rs.Fields("DCRDate"));
        }
    }
    // Each pair joins a report parameter's name to a source of its value. These four go to the
    // report whatever the setting says; the setting only adds to them.
    std::vector<RowParameter> list{{"@STRIDNUM", Text(&frmView::IdNum)},
                                   {"@STRUSERID", Text(&frmView::UserID)},
                                   {"PATIENTNAME", Text(&frmView::PatientName)},
                                   {"IDNUM", Text(&frmView::IdNum)}};
    if (details) {
        list.push_back({"HOSPNUMBER", Text(&frmView::HospNum)});
        list.push_back({"ROOMID", Text(&frmView::RoomID)});
        // These four values live in local variables and not in the viewer, so they are handed over
        // as literals. The neighbouring parameters name a viewer member instead.
        list.push_back({"ACCOUNTNUM", Literal(accountNumber)});
        list.push_back({"CONFINEMENT", Literal(confinement)});
        list.push_back({"ADMDATE", Literal(admission)});
        list.push_back({"DCRDATE", Literal(discharge)});
        list.push_back({"TOTALDEDUCTION", Text(&frmView::TotalDeduction)});
        list.push_back({"TOTALPF", Text(&frmView::TotalPF)});
    }
    OpenRow(v, {"Form 3 and 4 (Old Format)", "Part3And4_Old.rpt", Header::TitleAndComments, list});
}

// ---- 10, 11: aging by year ----

std::string AgingByYearFile(int reportType) {
    // Types 1, 3 and 4 are the plain, grouped and grouped summary reports by year; 5, 6 and 7 are
    // the same three by transaction year. Type 4, for example, gives
    // AgingReportAllByYearGroupedSummary.rpt and type 7 its counterpart. Any other number, 2
    // included, gives an empty name, which the caller must test before opening.
    switch (reportType) {
    case 1: return "AgingReportAllByYear.rpt";
    case 3: return "AgingReportAllByYearGrouped.rpt";
    case 4: return "AgingReportAllByYearGroupedSummary.rpt";
    case 5: return "AgingReportAllByTransYear.rpt";
    case 6: return "AgingRepAllByTransYearGrouped.rpt";
    case 7: return "AgingRepAllByTransYearGroupedSummary.rpt";
    default: return "";
    }
}

// Turns the report type into a file through AgingByYearFile and hands that file the year as its
// one parameter. An unknown type returns before OpenRow, so the viewer is left as it was.
void Report10_AgingAllByYear(frmView& v) {
    const std::string file = AgingByYearFile(v.ReportType);
    if (file.empty()) return; // no such variant: nothing is opened
    OpenRow(v, {"", file, Header::TitleAndComments, {{"@INTYEAR", Integer(&frmView::YearNumber)}}});
}

void Report11_AgingByMemberType(frmView& v) {
    // Only type 1 selects the report by year. Every other value, 0 included, falls to the one by
    // transaction year, so unlike entry 10 this entry opens something for any type.
    OpenRow(v, {"", v.ReportType == 1 ? "AgingReportByYearORIG.rpt" : "AgingReportByTransYear.rpt",
                Header::TitleAndComments,
                {{"@STRMEMBERTYPE", Text(&frmView::MedicType)}, {"@INTYEAR", Integer(&frmView::YearNumber)}}});
}

// ---- 14: the front portion of the mandatory monthly hospital report ----

void Report14_MandatoryFront(frmView& v) {
    // The caption is set here directly, and the row opened at the end carries an empty one.
    v.Caption("Mandatory Monthly Hospital Report (Front Portion)");
    // The option is a text and is compared exactly: "1" selects the first file, while "01" or an
    // empty text selects the second.
    const std::string file =
        v.ReportOption == "1" ? "MandatoryReportNewFrontNew.rpt" : "MandatoryReportNewFront.rpt";
    // Builds a value source from a pointer to one of the hospital's text members. The inner
    // function captures that pointer by value because it outlives this call, and it reads the
    // claim object only when the value is asked for, not while the list is being built.
    auto hospital = [](std::string suite::ClaimHospital::*m) {
        return [m](frmView&) { return rt::Value(app::ClaimObject().Hospital.*m); };
    };
    std::vector<RowParameter> list{
        {"@STARTDATE",
         [](frmView& f) {
             // The parameter receives a real date and not the text. The text is parsed when the
             // source runs, so an unreadable start date stops the report at that point with a
             // message quoting it.
             auto d = rt::DateTime::ParseText(f.StartDate);
             if (!d) throw std::runtime_error("\"" + f.StartDate + "\" is not a date.");
             return rt::Value(*d);
         }},
        {"ENCODER", [](frmView& f) { return rt::Value(app::GetUserName(EmployeeCode()(f).Text())); }},
        {"SIGNATORY", [](frmView&) { return rt::Value(rt::UCase(app::ClaimObject().Signatory.SignatoryName)); }},
        {"MONTH", Text(&frmView::Month)},
        {"ACCREDITATIONNO", hospital(&suite::ClaimHospital::AccreditationNo)},
        {"HOSPITALNAME", hospital(&suite::ClaimHospital::Name)},
        {"STREET", hospital(&suite::ClaimHospital::Street)},
        {"MUNICIPALITY", hospital(&suite::ClaimHospital::Municipality)},
        {"PROVINCE", hospital(&suite::ClaimHospital::Province)},
        {"ZIPCODE", hospital(&suite::ClaimHospital::ZipCode)},
        {"REGION", Literal("XI")},
        {"DOHAUTHORIZEDBEDS", [](frmView&) { return rt::Value(app::GetAuthorizedBeds()); }},
        {"PHICACCREDITEDBEDS", hospital(&suite::ClaimHospital::Beds)}};
    // A category code outside the four levels gives no value.
    const std::string category = app::ClaimObject().Hospital.Category;
    // Category "2" becomes "Level 2". For anything else the parameter is left out of the list
    // altogether, which is different from handing over an empty text.
    if (category == "1" || category == "2" || category == "3" || category == "4")
        list.push_back({"CATEGORY", Literal("Level " + category)});
    OpenRow(v, {"", file, Header::TitleAndComments, list});
}

// ---- 15: the back portion, with its seven sub-reports ----

void Report15_MandatoryBack(frmView& v) {
    // The main report has to be opened first, because the sub-reports opened next are part of it.
    OpenRow(v, {"Mandatory Monthly Hospital Report (Back Portion)", "MandatoryReportBackNEW.rpt",
                Header::TitleAndComments,
                {kStartDate, kEndDate, {"ADMINISTRATOR", Text(&frmView::Title)}, {"PREPAREDBY", EmployeeName()}}});
    // Each sub-report has parameters of its own, so the period given to the main report is given
    // again to every one of them. The names must match those inside the report file, so their
    // spelling has to stay exactly as it is.
    for (const char* name : {"Top10CausesofConfinemet.rpt", "Top10Procedures.rpt", "SurgicalSterilization.rpt",
                             "ObstetricalProcedure.rpt", "CeasarianSection.rpt", "MortalityCensus.rpt",
                             "Top5Referrals.rpt"})
        FillRowParameters(v, v.OpenSubReport(name), {kStartDate, kEndDate});
    // Hides the viewer's pane of groups for this report.
    v.CRViewer1.Option(ui::ReportViewer::DisplayGroupTree, false);
}

// ---- 20: the yearly DOH classification ----

void Report20_DOHReport(frmView& v) {
    // Its opener hands the chosen year as a date: the report covers that whole year.
    auto d = rt::DateTime::ParseText(v.ReportDate);
    // The check comes before OpenRow, so a missing or unreadable date stops the entry with nothing
    // opened.
    if (!d) throw std::runtime_error("The DOH report needs the year it covers.");
    // Only the year of the date is used. A date of 15 March 2015 gives a period from 01/01/2015 to
    // 12/31/2015, written month first.
    const std::string year = std::to_string(d->Year());
    OpenRow(v, {"DOH REPORT", "MedicareYearlyClassification.rpt", Header::TitleAndComments,
                {{"@STARTDATE", Literal("01/01/" + year)},
                 {"@ENDDATE", Literal("12/31/" + year)},
                 {"PREPAREDBY", EmployeeName()}}});
}

// Ties report numbers to the code that opens them. Reports whose caption, file and parameters
// never vary are written as rows; those that must choose a file or compute a value get a function.
void RegisterAccountEntries() {
    frmView::RegisterEntry(8, Report8_OldFormatParts);
    // The row is built once, at registration, when no viewer is at hand. That works because its
    // parameters are sources that are read later, from the viewer being opened.
    frmView::RegisterEntry(9, RowEntry({"PHILHEALTH Aging Report", "AgingReportAllByRange.rpt",
                                        Header::TitleAndComments, {kStartDate, kEndDate}}));
    frmView::RegisterEntry(10, Report10_AgingAllByYear);
    frmView::RegisterEntry(11, Report11_AgingByMemberType);
    // These parameter names carry no "@", unlike the period of the neighbouring entries, so the
    // shared kStartDate and kEndDate are not used here.
    frmView::RegisterEntry(12, RowEntry({"Daily Medicare Deductions", "DailyMedicareActual.rpt",
                                         Header::TitleAndComments,
                                         {{"USERID", Text(&frmView::UserID)},
                                          {"STARTDATE", Text(&frmView::StartDate)},
                                          {"ENDDATE", Text(&frmView::EndDate)}}}));
    // Entry 5 opens the same file for its type 12 with the same four parameters, so a change to
    // the report's parameters must be made in both places.
    frmView::RegisterEntry(13, RowEntry({"Payment Summary", "PaymentSummary.rpt", Header::TitleAndComments,
                                         {kStartDate, kEndDate,
                                          {"@MEMBERTYPE", Text(&frmView::MedicType)},
                                          {"MEMBERTITLE", Text(&frmView::Agency)}}}));
    frmView::RegisterEntry(14, Report14_MandatoryFront);
    frmView::RegisterEntry(15, Report15_MandatoryBack);
    frmView::RegisterEntry(16, RowEntry({"Patient with Medicare Claims (Daily Discharges)",
                                         "ReportPHICPatientsWithClaims.rpt", Header::TitleAndComments,
                                         {kStartDate, kEndDate}}));
    // A function is needed because the file depends on ReportType, which is known only when a
    // viewer opens. Type 1 selects the first file and any other value the "Refunded" one.
    frmView::RegisterEntry(17, [](frmView& v) {
        OpenRow(v, {"Refundable Per Company",
                    v.ReportType == 1 ? "ReportRefundablePerCompany.rpt" : "ReportRefundablePerCompanyRefunded.rpt",
                    Header::TitleAndComments,
                    {kStartDate, kEndDate,
                     {"@ACCOUNTNUM", Text(&frmView::CompanyID)},
                     {"COMPANY", Text(&frmView::Company)},
                     {"PREPAREDBY", Text(&frmView::PrepareBy)},
                     {"CHECKEDBY", Text(&frmView::CheckedBy)}}});
    });
    // Works as entry 17 does, but the viewer's CompanyID is handed over as "@HOSPNUM" here, so the
    // opener must have put that number into CompanyID.
    frmView::RegisterEntry(18, [](frmView& v) {
        OpenRow(v, {"Refundable Personal",
                    v.ReportType == 1 ? "ReportRefundablePersonal.rpt" : "ReportRefundablePersonalRefunded.rpt",
                    Header::TitleAndComments,
                    {kStartDate, kEndDate,
                     {"@HOSPNUM", Text(&frmView::CompanyID)},
                     {"COMPANY", Text(&frmView::Company)},
                     {"PREPAREDBY", Text(&frmView::PrepareBy)},
                     {"CHECKEDBY", Text(&frmView::CheckedBy)}}});
    });
    // Differs from entry 16 only in its file; the caption and the period are the same.
    frmView::RegisterEntry(19, RowEntry({"Patient with Medicare Claims (Daily Discharges)",
                                         "ReportPHICPatientsWithClaims_Formated.rpt", Header::TitleAndComments,
                                         {kStartDate, kEndDate}}));
    frmView::RegisterEntry(20, Report20_DOHReport);
    // The viewer's general fields take on this report's roles: CompanyID is the account number,
    // PrepareBy the user and CheckedBy the collection officer.
    frmView::RegisterEntry(22, RowEntry({"PHIC UNDERPAYMENT", "UnpaidPHICUnderPayment.rpt", Header::TitleAndComments,
                                         {{"@ACCOUNTNUM", Text(&frmView::CompanyID)},
                                          kStartDate,
                                          kEndDate,
                                          {"ADDRESS", HospitalAddress()},
                                          {"COMPANYNAME", Text(&frmView::Company)},
                                          {"USER", Text(&frmView::PrepareBy)},
                                          {"COLLECTIONOFFICER", Text(&frmView::CheckedBy)}}}));
}

} // namespace print
