/*
 * Opens the reports of a viewer whose opener names them by text instead of by number. On loading,
 * the text is matched against the catalogue's keys, the result is stored in the base viewer's
 * numeric WhatReport, and the base loading then carries on with it. Most entries are fixed rows;
 * 35 and 45 are functions because they need a conditional sub-report or the window's own fields.
 * The opener must set the text and the values before the window loads.
 */
#include "print/frmViewExport.h"

#include <map>

#include "app/HospitalProfile.h"
#include "app/Shared.h"
#include "app/SubreportLogOn.h"
#include "print/CatalogueRow.h"

namespace print {

namespace {

// Unchecked cast, valid because only frmViewExport's constructor passes this catalogue to the base
// viewer.
frmViewExport& ExportView(frmView& v) {
    return static_cast<frmViewExport&>(v);
}

// The four parameters shared by reports 40, 42, 44 and 46; renaming one here changes what all four
// are given.
std::vector<RowParameter> PeriodWithHospital() {
    return {kStartDate, kEndDate, {"HOSPNAME", ClaimHospitalName()}, {"HOSPADD", HospitalAddress()}};
}

// "35": the doctors' case-rate payments of a reference number; some hospitals add their summary, which
// takes the same number as its first parameter.
void Report35_CaseRatePayments(frmView& v) {
    // One source serves both the main report and the summary, so the two cannot show different
    // reference numbers.
    const ValueSource refnum = [](frmView& f) { return rt::Value(ExportView(f).mvarPackageRefnum); };
    OpenRow(v, {"List of Doctor Payment Case Rate", "PFCollectionPackage_CaseRate.rpt", Header::TitleAndComments,
                {{"@REFNUM", refnum}}});
    // The main report is already open at this point; hospitals without the summary simply stop
    // here.
    if (!app::profile::PrintsCaseRateCollectionSummary()) return;
    app::SetSubreportLogOnAndFormulas(v.OpenSubReport("PFCollectionPackage_CaseRateSummary.rpt"), {refnum(v)});
}

// "45": the direct filer's waiver.
void Report45_Waiver(frmView& v) {
    auto& w = ExportView(v);
    // This row is built anew at each opening, since its literals take the window's fields as they
    // stand now; in the static table they would stay at the values of the first use.
    OpenRow(v, {"PHIC DIRECT FILLING WAIVER",
                "WaiverForm.rpt",
                Header::TitleAndComments,
                {{"PATIENTNAME", Literal(w.strPatientName)},
                 {"CONFINEMENT", Literal(w.strConfinement)},
                 {"AMOUNT", Literal(w.dblAmount)},
                 {"ORNUMBER", Literal(w.strWaiverOrnumber)},
                 {"WAIVERREMARKS", Literal(w.strWaiverRemarks)},
                 {"ORAMOUNT", Literal(w.dblWaiverOrAmount)},
                 {"HOSPITALNAME", HospitalName()},
                 {"HOSPITALADDRESS", HospitalAddress()}}});
}

const std::map<int, frmView::Entry>& ExportCatalogue() {
    static const std::map<int, frmView::Entry> table{
        {27, RowEntry({"MEDICARE PAYMENT REPORT", "MedicarePaymentReportDetails.rpt", Header::TitleAndComments,
                       {{"@ORNUMBER", Text(&frmView::ORNumber)}, {"@ORDATE", Text(&frmView::ReportDate)}}})},
        {35, Report35_CaseRatePayments},
        {38, RowEntry({"List of Payment by Date", "MedicarePaymentReportDetails_byDateRange.rpt",
                       Header::TitleAndComments, {kStartDate, kEndDate}})},
        {39, RowEntry({"List of Payment by Date", "PFCollection_byDateRange.rpt", Header::TitleAndComments,
                       {kStartDate, kEndDate}})},
        {40, RowEntry({"PHIC Accounts Reports", "PHICAccountReport.rpt", Header::TitleAndComments,
                       PeriodWithHospital()})},
        {41, RowEntry({"PHIC Accounts Reports", "ScheduleOfUnderPaymentPerOR_ALL.rpt", Header::TitleAndComments,
                       {{"@ORNUMBER", Text(&frmView::ORNumber)},
                        {"HOSPNAME", ClaimHospitalName()},
                        {"HOSPADD", HospitalAddress()}}})},
        {42, RowEntry({"General Ledger By Date Range", "General_Ledger_All.rpt", Header::TitleAndComments,
                       PeriodWithHospital()})},
        {44, RowEntry({"PHIC OUTSTANDING BALANCE", "PHICOutStandingBalance.rpt", Header::TitleAndComments,
                       PeriodWithHospital()})},
        {45, Report45_Waiver},
        {46, RowEntry({"DIRECT FILING REPORT", "DirectFiling.rpt", Header::TitleAndComments, PeriodWithHospital()})},
    };
    return table;
}

// The number a text names: only the digits of a catalogue number select its report.
int NumberOf(const std::string& text) {
    // The whole text must equal the key's digits: "45" gives 45, while "045", " 45" and empty text
    // give 0. Zero can stand for "none" because no entry has that number.
    for (const auto& [n, entry] : ExportCatalogue())
        if (text == std::to_string(n)) return n;
    return 0;
}

} // namespace

frmViewExport::frmViewExport() : frmView("frmViewExport", ExportCatalogue()) {}

bool frmViewExport::HasEntry(const std::string& whatReport) {
    return NumberOf(whatReport) != 0;
}

// The text member hides the base's number of the same name, hence the qualified name. The number
// must be set before the base loads, and it is overwritten at every load, so setting it directly
// has no effect. The narrowing loses nothing, as the largest key is 46.
void frmViewExport::Form_Load() {
    frmView::WhatReport = static_cast<int16_t>(NumberOf(WhatReport));
    frmView::Form_Load();
}

} // namespace print
