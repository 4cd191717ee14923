/*
 * Maps the report numbers of one viewer window to the steps that open each report. Plain reports
 * are rows of caption, definition file, header kind and parameters; those whose file, caption or
 * parameters depend on the opener's choices are functions. A parameter is usually a small function
 * that reads the window when it is called, so the table can be built once while the values change
 * from one showing to the next. The constructor hands the table to the base viewer, and HasEntry
 * looks numbers up in the same table. The opener's properties must therefore be set before the
 * report opens.
 */
#include "print/frmView3.h"

#include <map>

#include "app/Components.h"
#include "app/HospitalProfile.h"
#include "app/Queries.h"
#include "app/Settings.h"
#include "app/Shared.h"
#include "platform/runtime/Format.h"
#include "platform/runtime/Text.h"
#include "print/CatalogueRow.h"

namespace print {

namespace {

// The cast is unchecked. It holds because this catalogue is given to the base class only by
// frmView3's own constructor; an entry run on another kind of viewer would read fields that do not
// exist.
frmView3& View3(frmView& v) {
    return static_cast<frmView3&>(v);
}

// Today as the letters head it: two-digit month, day and the year.
ValueSource DateHeading() {
    // The clock is read at each call, not when the static table is built, so a program left
    // running past midnight still heads its letters with the current day.
    return [](frmView&) { return rt::Value(rt::Format(rt::DateTime::Now(), "MM/dd/yyyy")); };
}

// Reads the variant at the time of the call and widens it to int for the report value.
ValueSource MembershipType() {
    return [](frmView& v) { return rt::Value(static_cast<int>(v.ReportType)); };
}

// 6 to 8: the patients by membership category; they show the membership report's own caption.
frmView::Entry MembershipEntry(const char* caption, const char* file, bool withSummary) {
    // The lambda keeps the two bare pointers for as long as the table lives, so callers must pass
    // string literals, not the text of a temporary string.
    return [caption, file, withSummary](frmView& v) {
        OpenRow(v, {caption, file, Header::None, {kStartDate, kEndDate, {"@TYPE", MembershipType()}}});
        if (!withSummary) return;
        // The sub-report has parameters of its own and is given the same dates and type as the
        // main report, so that details and summary cover the same patients. It can be reached only
        // after OpenRow has opened the main report.
        report::Report& sub = v.OpenSubReport("MemberSummary");
        FillRowParameters(v, sub, {kStartDate, kEndDate, {"@TYPE", MembershipType()}});
    };
}

// 14: the direct filer's waiver, by its kind.
void Report14_Waiver(frmView& v) {
    static const std::map<int, const char*> captions{
        {1, "CONFINEMENT WAIVER"}, {2, "CHEMOTHERAPY WAIVER"}, {3, "CAPD WAIVER"}, {4, "OPD WAIVER"}};
    const std::string file = frmView3::WaiverFile(v.ReportType);
    if (file.empty()) return; // no such waiver: nothing is opened
    // These seven parameters are common to all four waivers; further ones are added below only for
    // the layouts that take them.
    std::vector<RowParameter> list{
        {"DATEHEADING", DateHeading()},
        {"@STRIDNUM", Text(&frmView::IdNum)},
        {"@WAIVERTYPE", [](frmView& f) { return rt::Value(View3(f).WaiverType); }},
        {"@ISSINGLEOR", [](frmView& f) { return rt::Value(View3(f).isSingleOR); }},
        {"AMOUNTVARIOUSOR", [](frmView& f) { return rt::Value(View3(f).AmountVariousOR); }},
        {"REFNUM", [](frmView& f) { return rt::Value(View3(f).RefNum); }},
        {"TRANSDATE", Text(&frmView::TransDate)}};
    // The session goes to the CAPD waiver alone and the examination names to the OPD waiver alone:
    // variants 3 and 4 pass eight parameters, 1 and 2 pass seven.
    if (v.ReportType == 3) list.push_back({"SESSION", [](frmView& f) { return rt::Value(View3(f).Session); }});
    if (v.ReportType == 4)
        list.push_back({"EXAMNAMEVARIOUS", [](frmView& f) { return rt::Value(View3(f).ExamNameVarious); }});
    // The lookup in captions cannot throw here, because WaiverFile gives a name for exactly the
    // keys 1 to 4 and other variants have already returned. A new waiver needs a line in both
    // places.
    OpenRow(v, {captions.at(v.ReportType), file, Header::TitleAndComments, list});
}

// Built on the first call and kept for the rest of the run, so nothing taken from a window may be
// stored in it directly; window values go through the functions. Report 17 is written as a lambda
// for that reason: its caption and file come from the window at opening.
const std::map<int, frmView::Entry>& View3Catalogue() {
    static const std::map<int, frmView::Entry> table{
        {1, RowEntry({"List of Untransmitted Claims", "NotYetTransmittedDirectFiler.rpt", Header::None, {kStartDate, kEndDate}})},
        {2, RowEntry({"Summary of Credit Memo", "CMReport.rpt", Header::None, {kStartDate, kEndDate}})},
        {3, RowEntry({"Report Deductions and Paymment List", "ReportDeductionsAndPayment.rpt", Header::None,
                      {kStartDate, kEndDate}})},
        {4, RowEntry({"Report of PhilHealth Adjustment", "ReportOnAdjustment.rpt", Header::None, {kStartDate, kEndDate}})},
        {5, RowEntry({"Summary of Patients with Operations", "OR_Report.rpt", Header::None, {kStartDate, kEndDate}})},
        {6, MembershipEntry("Summary of PHIC Patients Based on Membership Category - Details and Summary",
                            "Membership.rpt", true)},
        {7, MembershipEntry("Summary of PHIC Patients Based on Membership Category - Details Only",
                            "MembershipDetails.rpt", false)},
        {8, MembershipEntry("Summary of PHIC Patients Based on Membership Category - Summary", "MembershipSumm.rpt",
                            false)},
        {10, RowEntry({"Detailed Payment Per APV", "PaymentsPerAPVPosted.rpt", Header::TitleAndComments,
                       {{"@STRSTARTDATE", Text(&frmView::StartDate)}, {"@STRENDDATE", Text(&frmView::EndDate)}}})},
        {11, RowEntry({"UNPAID CLAIMS (NEW FORMAT)", "UnderNEW.rpt", Header::TitleOnly, {kStartDate, kEndDate}})},
        {12, RowEntry({"SERVICE PATIENTS", "ServicePatients.rpt", Header::TitleAndComments,
                       {{"@PAYMENTDATE", Text(&frmView::StartDate)}}})},
        {13, RowEntry({"COVER LETTER OF SERVICE PATIENTS", "CoverLetterServicePatient.rpt", Header::TitleAndComments,
                       {{"DATEHEADING", DateHeading()}, {"MSSD", [](frmView&) { return rt::Value(app::GetMSSD()); }}}})},
        {14, Report14_Waiver},
        {15, RowEntry({"PATIENT ACCOUNT", "PatientAccount.rpt", Header::TitleAndComments,
                       {kStartDate, {"@HOSPNUM", Text(&frmView::HospNum)}}})},
        {16, RowEntry({"SUMMARY OF PHILHEALTH PAYMENT", "SummaryOfPhilhealthPayment.rpt", Header::TitleAndComments,
                       {kStartDate,
                        {"@ENDDATE", Text(&frmView::StartDate)}, // the receipt's one day
                        {"@STRORNUMBER", Text(&frmView::ORNumber)},
                        {"@MEMBERTYPE", [](frmView& v) { return rt::Value(View3(v).MemberType); }},
                        {"TOTALORAMOUNT", [](frmView& v) { return rt::Value(View3(v).TotalORAmount); }}}})},
        {17, [](frmView& v) {
             // The opener's title names the report: the window shows it.
             OpenRow(v, {v.Title, frmView3::AgingFile(v.ReportType), Header::TitleAndComments,
                         {{"@STRMEMBERTYPE", [](frmView& f) { return rt::Value(View3(f).MemberType); }},
                          {"@INTYEAR", [](frmView& f) { return rt::Value(static_cast<int>(View3(f).strYear)); }}}});
         }},
        {18, RowEntry({"Credit Memo", "CMFormNew.rpt", Header::None,
                       {{"@IDNUM", Trimmed(&frmView::IdNum)},
                        {"USERNAME", [](frmView& v) { return rt::Value(rt::UCase(EmployeeName()(v).Text())); }},
                        {"CATEGORY",
                         [](frmView& v) { return rt::Value(app::GetMedicareCategory(rt::Trim(v.IdNum))); }}}})},
        {19, RowEntry({"Blank New Claim Form 2 Hemo", "BlankNewClaimForm2ForHemo.rpt", Header::TitleAndComments, {}})},
        {20, RowEntry({"Availments per Patient Type", "ListOfPatientsPerAvailment.rpt", Header::TitleAndComments,
                       {kStartDate, kEndDate, {"@TYPE", Text(&frmView::PatientType)}}})},
    };
    return table;
}

} // namespace

frmView3::frmView3() : frmView("frmView3", View3Catalogue()) {}

// Needs no window. It checks the number only, not the variant: 14 is answered true even where
// ReportType names no waiver, and 9 is answered false.
bool frmView3::HasEntry(int whatReport) {
    return View3Catalogue().count(whatReport) > 0;
}

// Empty text is the signal for an unknown variant, and Report14_Waiver relies on it to stop before
// opening anything.
std::string frmView3::WaiverFile(int reportType) {
    switch (reportType) {
    case 1: return "WaiverConfinement.rpt";
    case 2: return "WaiverCHEMO.rpt";
    case 3: return "WaiverCAPD.rpt";
    case 4: return "WaiverOPD.rpt";
    default: return "";
    }
}

// Unlike the waivers, there is no unknown variant: 1 opens the report by year, and every other
// value, 0 included, opens the one by transaction year.
std::string frmView3::AgingFile(int reportType) {
    return reportType == 1 ? "AgingReportByYear.rpt" : "AgingReportByTransYear.rpt";
}

// The number is tested first, so the hospital's profile is consulted only for report 5.
bool frmView3::OffersAutomaticExport() const {
    // Decided on the hospital and the number alone: the operations summary's opener sets no variant, so
    // a variant would be whatever an earlier report left. The question is asked first either way.
    return WhatReport == 5 && app::profile::ExportsOperationsSummary();
}

} // namespace print
