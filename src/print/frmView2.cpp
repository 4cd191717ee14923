/*
 * Gives a second report viewer its own table of numbered claim reports. An opener sets the
 * viewer's properties and the report number, and the entry found under that number opens the
 * report file and hands it its values. Plain entries are fixed rows whose parameters are functions
 * of the viewer, so a value is read when the report opens, not when the table is built. Entries
 * that must choose a file, extend a list or check a claim are functions that do so first. The
 * properties must therefore be complete before the window is shown.
 */
#include "print/frmView2.h"

#include <stdexcept>
#include <string>

#include "app/Components.h"
#include "app/HospitalProfile.h"
#include "app/Queries.h"
#include "app/Shared.h"
#include "platform/runtime/Text.h"
#include "platform/runtime/Value.h"
#include "suite/ClaimObject.h"
#include "print/CatalogueRow.h"

namespace print {

namespace {

// The cast is unchecked. It holds because the entries that use it sit in the table that frmView2's
// constructor hands to its base, so the viewer they receive is a frmView2. An entry shared with
// another viewer must not call this.
frmView2& Own(frmView& v) {
    return static_cast<frmView2&>(v);
}

// Returns a function rather than the number itself: the table is built once for the run, while the
// reference number changes from one opener to the next.
ValueSource PackageRefnum() {
    return [](frmView& v) { return rt::Value(Own(v).mvarPackageRefnum); };
}

// The signed-in user's name without surrounding blanks.
ValueSource PreparedBy() {
    // The first call, EmployeeName(), yields a source; calling that with the viewer yields the
    // value, which is turned into text and trimmed.
    return [](frmView& v) { return rt::Value(rt::Trim(EmployeeName()(v).Text())); };
}

// These two name a member of the viewer, not a viewer, so one pair serves many rows and each
// opening reads its own dates through them.
const RowParameter kStrStart{"@STRSTARTDATE", Text(&frmView::StartDate)};
const RowParameter kStrEnd{"@STRENDDATE", Text(&frmView::EndDate)};

// A row whose caption is the opener's Title (an empty Title gives an empty caption).
frmView::Entry TitledEntry(CatalogueRow row) {
    // The row moves into the entry and lives there as long as the table does. The function cannot
    // alter it, so each opening starts from the same row.
    return [row = std::move(row)](frmView& v) {
        v.Caption(v.Title);
        OpenRow(v, row);
    };
}

// The unpaid, under-paid and in-progress lists: the period twice, the preparer and the member type.
std::vector<RowParameter> ClaimListParameters(bool withAtAgency) {
    // The same two dates go out under two pairs of names, STARTDATE and ENDDATE as well as
    // @STRSTARTDATE and @STRENDDATE. Changing the source of one pair without the other would let a
    // page show one period and list another.
    std::vector<RowParameter> list{{"STARTDATE", Text(&frmView::StartDate)},
                                   {"ENDDATE", Text(&frmView::EndDate)},
                                   {"PREPAREDBY", PreparedBy()},
                                   {"STRUSERID", EmployeeCode()},
                                   kStrStart,
                                   kStrEnd,
                                   {"@STRMEDTYPE", Text(&frmView::MedicType)}};
    // The @ is part of the parameter's name. Number 6 asks for @AGENCY and number 9 for AGENCY;
    // the value is the viewer's Agency in both cases.
    list.push_back({withAtAgency ? "@AGENCY" : "AGENCY", Text(&frmView::Agency)});
    return list;
}

// 26: sections 3 and 4 of one claim in the newer layout, with the signatory on the newer forms.
void Report26_Part3And4(frmView& v) {
    // Looked up once by the claim's number, before the report is opened, because the loop below
    // needs it for each parameter.
    const std::string admissionDate = app::GetAdmissionDate(v.IdNum);
    v.Caption("Form 3 and 4");
    v.OpenReportFile("Part3And4.rpt");
    v.SetHeaderTexts();
    const auto& s = app::Shared();
    // The loop follows the parameters the report has, so a name handled below but absent from the
    // report is passed over without an error.
    for (auto& p : v.Report->ParameterFields()) {
        // Names are compared trimmed and in capitals: " IdNum " in the report is matched as
        // "IDNUM".
        const std::string name = rt::UCase(rt::Trim(p.ParameterFieldName()));
        if (name == "@STRIDNUM" || name == "IDNUM") p.SetCurrentValue(rt::Value(v.IdNum));
        else if (name == "@STRUSERID") p.SetCurrentValue(rt::Value(v.UserID));
        else if (name == "PATIENTNAME") p.SetCurrentValue(rt::Value(v.PatientName));
        else if (name == "TOTALDEDUCTION") p.SetCurrentValue(rt::Value(v.TotalDeduction));
        else if (name == "TOTALPF") p.SetCurrentValue(rt::Value(v.TotalPF));
        // The name comes from the signed-in employee, not from the viewer's UserName property, and
        // goes out as it stands, without the trimming that PreparedBy does. A profile that does
        // not print user names leaves the parameter unset.
        if (app::profile::PrintsUserName() && name == "USERNAME") p.SetCurrentValue(EmployeeName()(v));
        // A claim with no admission date cannot say which form it is on: it is not printed.
        auto admitted = rt::DateTime::ParseText(admissionDate);
        // The exception ends the entry, and its text reaches the user because FailureText adds it
        // to the general message.
        if (!admitted) throw std::runtime_error("The admission " + v.IdNum + " has no admission date.");
        // The implementation date itself counts as the newer form: if it were 1 March, an
        // admission of 1 March would get the signatory and one of 28 February would not. The
        // setting that allows the signatory must also be on.
        if (*admitted >= s.FormsImplementationDate && s.IsAllowPart23Signatory) {
            // Name and capacity come from the shared claim object, not from the viewer's Signatory
            // and OffCap, so that object must hold the right signatory before this report is
            // opened.
            if (name == "SIGNATORY") p.SetCurrentValue(rt::Value(app::ClaimObject().Signatory.SignatoryName));
            if (name == "CAPACITY") p.SetCurrentValue(rt::Value(app::ClaimObject().Signatory.OfficialCapacity));
        }
    }
}

// 30: the refund's petty-cash voucher, as the refund window holds it.
void Report30_PettyCashVoucher(frmView& v) {
    // The row is built anew at each opening because Literal is given the voucher's present values.
    // Placed directly in the static table, it would keep the values of the moment the table was
    // built.
    const auto& voucher = Own(v).Voucher;
    OpenRow(v, {"Petty Cash Voucher",
                "PettyCash.rpt",
                Header::None,
                {{"PATIENT", Literal(voucher.Patient)},
                 {"PAYFOR", Literal(voucher.PayFor)},
                 {"DATENOW", Literal(voucher.DateNow)},
                 {"AMOUNT", Literal(voucher.Amount)},
                 {"ENTRY", Literal(voucher.Entry)},
                 {"OR_DATE", Literal(voucher.ORandDate)},
                 {"DATEPRINT", Literal(voucher.DatePrint)}}});
}

// Built on the first call and kept for the rest of the run, so the reference handed to the base
// stays valid. Numbers have gaps (7, 21, 38, 39 and 44 have no entry). Give each number once: a
// map keeps a single entry per key and drops a duplicate without complaint.
const std::map<int, frmView::Entry>& Catalogue() {
    static const std::map<int, frmView::Entry> table{
        // ---- blank forms and the maternity package ----
        {1, RowEntry({"New Claim Form 1", "ClaimForm1.rpt", Header::TitleAndComments, {}})},
        {2, RowEntry({"Blank New Claim Form 2", "BlankNewClaimForm2.rpt", Header::TitleAndComments, {}})},
        {3, RowEntry({"New Claim Part V", "ClaimNewPart5.rpt", Header::TitleAndComments, {}})},
        {4, RowEntry({"Maternity Care Package", "ClaimMaternity.rpt", Header::None,
                      {{"@IDNUM", Text(&frmView::IdNum)}}})},
        // ---- unreceived, unpaid, under-paid and in-progress claims ----
        {5, TitledEntry({"", "UnreceivedClaims.rpt", Header::TitleAndComments, {kStartDate, kEndDate}})},
        {6, [](frmView& v) {
             // The list is made at each opening, so adding REPORTTYPE here does not touch the list
             // number 9 uses.
             auto list = ClaimListParameters(true);
             // The number is sent as decimal text: a ReportType of 2 arrives as "2".
             list.push_back({"REPORTTYPE", [](frmView& f) { return rt::Value(std::to_string(f.ReportType)); }});
             OpenRow(v, {"", "UnpaidReport.rpt", Header::TitleAndComments, list});
         }},
        {8, [](frmView& v) {
             // The file depends on Agency, so it is chosen at opening. The comparison is exact:
             // "ALL" takes the all-agencies file, while "All" or an empty Agency takes the other.
             // Both files are offered the same parameters.
             OpenRow(v, {"", v.Agency == "ALL" ? "UnderPaidReportAll.rpt" : "UnderPaidReport.rpt",
                         Header::TitleAndComments,
                         {{"AGENCY", Text(&frmView::Agency)}, kStrStart, kStrEnd,
                          {"@STRMEDTYPE", Text(&frmView::MedicType)}}});
         }},
        {9, RowEntry({"", "ClaimsInProgress.rpt", Header::TitleAndComments, ClaimListParameters(false)})},
        {10, TitledEntry({"", "PaymentAging.rpt", Header::TitleAndComments,
                          {kStrStart, kStrEnd,
                           {"PREPAREDBY", PreparedBy()}}})},
        {11, [](frmView& v) {
             // TitledEntry cannot serve here, since its file name is fixed when the table is built
             // and this one depends on ReportType.
             v.Caption(v.Title);
             OpenRow(v, {"", frmView2::DischargePeriodFile(v.ReportType), Header::TitleAndComments, {kStartDate, kEndDate}});
         }},
        {12, RowEntry({"Monthly PHIC Report", "MonthlyPHICReport.rpt", Header::TitleAndComments, {kStartDate, kEndDate}})},
        {13, Report13_TBDotsTransmittalLetter},
        {14, RowEntry({"MONTHLY SUMMARY REPORT OF PHIC DEDUCTION AND PAYMENT", "DeductionAndPaymentSummary.rpt",
                       Header::TitleAndComments, {kStartDate, kEndDate}})},
        {15, RowEntry({"MONTHLY SUMMARY REPORT OF PHIC DEDUCTION AND PAYMENT", "PaymentORSummary.rpt",
                       Header::TitleAndComments, {{"@ORNUMBER", Text(&frmView::ORNumber)}}})},
        // ---- registers, packages and letters ----
        {16, RowEntry({"Claims Register Summary", "ClaimsRegisterSummary.rpt", Header::TitleAndComments,
                       {{"@STARTMONTH", Text(&frmView::StartDate)},
                        {"@ENDMONTH", Text(&frmView::EndDate)},
                        {"@MEMBERTYPE", Text(&frmView::MedicType)},
                        {"TITLE", Text(&frmView::Agency)},
                        {"HOSPITALNAME", HospitalName()},
                        {"HOSPITALADDRESS", HospitalAddress()}}})},
        {17, RowEntry({"Patient List With Tracking Number", "CEWSPatientList.rpt", Header::TitleAndComments,
                       {kStartDate, kEndDate, {"@MEMBERTYPE", Text(&frmView::MedicType)}, {"AGENCY", Text(&frmView::Agency)}}})},
        {18, TitledEntry({"", "RUR.rpt", Header::TitleAndComments,
                          {kStrStart, kStrEnd, {"@MEMBERTYPE", Text(&frmView::MedicType)}}})},
        {19, RowEntry({"HEMODIALYSIS PATIENT LEDGER", "MedicHemoReport.rpt", Header::TitleAndComments,
                       {{"@IDNUM", Text(&frmView::IdNum)}, {"@TYPE", Text(&frmView::strtype)}, kStartDate, kEndDate}})},
        {20, RowEntry({"Professional Fee Collection Report", "PFCollectionPackage.rpt", Header::TitleAndComments,
                       {kStartDate, kEndDate}})},
        {22, RowEntry({"Package Overpayment", "BreakDownOverPayment.rpt", Header::TitleAndComments,
                       {{"@STRMEMBERTYPE", Text(&frmView::MedicType)}, kStrStart, kStrEnd}})},
        {23, RowEntry({"Package Payment", "BreakDownPackage.rpt", Header::TitleAndComments,
                       {{"@STRMEMBERTYPE", Text(&frmView::MedicType)}, kStrStart, kStrEnd}})},
        {24, RowEntry({"Receivable Difference on Package", "BreakDownDifferenceOnPackage.rpt",
                       Header::TitleAndComments,
                       {{"@STRMEMBERTYPE", Text(&frmView::MedicType)}, kStrStart, kStrEnd}})},
        {25, RowEntry({"Breakdown of Withholding Tax", "BreakDownWithHoldingTax.rpt", Header::TitleAndComments,
                       {{"@STRMEMBERTYPE", Text(&frmView::MedicType)}, kStrStart, kStrEnd,
                        {"@AGENCY", Text(&frmView::Agency)}}})},
        {26, Report26_Part3And4},
        {27, RowEntry({"No Printed CF2", "NoCF2.rpt", Header::TitleAndComments, {kStrStart, kStrEnd}})},
        {28, RowEntry({"Claims Without Payments", "ClaimsWithoutPayments.rpt", Header::TitleAndComments, {}})},
        {29, [](frmView& v) {
             // The letter is picked from ReportType at opening, so the opener must set it along
             // with IdNum.
             OpenRow(v, {"Letter", frmView2::LetterFile(v.ReportType), Header::TitleAndComments,
                         {{"@STRIDNO", Text(&frmView::IdNum)}, {"USER", EmployeeName()}}});
         }},
        {30, Report30_PettyCashVoucher},
        // ---- management lists ----
        // The daily deductions/claims rows the logbook window filled for the user.
        {31, RowEntry({"Medicare Deductions/Claims Report", "DailyMedicare.rpt", Header::TitleAndComments,
                       {{"@STRUSERID", Text(&frmView::UserID)}, kStartDate, kEndDate}})},
        {32, RowEntry({"Machine Fee Report", "PaymentSummaryReportForDoctorsHemo.rpt", Header::TitleAndComments,
                       {{"USERID", Text(&frmView::UserID)},
                        {"STARTDATE", Text(&frmView::StartDate)},
                        {"ENDDATE", Text(&frmView::EndDate)}}})},
        {33, RowEntry({"List of Refundable Patient", "ReportRefundablePatient.rpt", Header::TitleAndComments,
                       {kStartDate, kEndDate}})},
        {34, RowEntry({"List of Refundable Patient", "ListofOverpayment.rpt", Header::TitleAndComments,
                       {kStartDate, kEndDate}})},
        {35, RowEntry({"List of Doctor Payment Case Rate", "PFCollectionPackage_CaseRate.rpt",
                       Header::TitleAndComments, {{"@REFNUM", PackageRefnum()}}})},
        {36, RowEntry({"List of Doctor Payment Case Rate", "ListofOverpayment_byRefnum.rpt",
                       Header::TitleAndComments, {{"@REFNUM", PackageRefnum()}}})},
        {37, RowEntry({"List of Untransmitted Claims", "UntransmittedClaims.rpt", Header::TitleAndComments,
                       {kStartDate, kEndDate, {"@TYPE", Text(&frmView::strtype)}}})},
        {40, RowEntry({"Aging Report by Date", "AgingReport.rpt", Header::TitleAndComments,
                       {kStrStart, kStrEnd,
                        {"@STRMEMBERTYPE", Text(&frmView::strMedicareType)},
                        {"@STRMEMBERNAME", [](frmView& v) { return rt::Value(Own(v).strMedNameType); }},
                        {"HOSPNAME", ClaimHospitalName()},
                        {"HOSPADD", HospitalAddress()}}})},
        {41, RowEntry({"Medicare Patients With No Transmittal", "MedicarePatientsWithNoTransmittal.rpt",
                       Header::TitleAndComments,
                       {kStartDate, kEndDate, {"HOSPNAME", ClaimHospitalName()}, {"HOSPADD", HospitalAddress()}}})},
        {42, RowEntry({"List of Form1 Entry", "rptListOfForm1Entry.rpt", Header::TitleAndComments,
                       {kStartDate, kEndDate, {"HOSPNAME", ClaimHospitalName()}, {"HOSPADD", HospitalAddress()}}})},
        {43, RowEntry({"Summary of Activities", "SummaryofActivities.rpt", Header::TitleAndComments,
                       {kStartDate, kEndDate, {"HOSPNAME", ClaimHospitalName()}, {"HOSPADD", HospitalAddress()}}})},
        {45, RowEntry({"LIST OF TRANSMITTAL REFILED", "MonthlyTransmittalRepDetails_Refiled.rpt",
                       Header::TitleAndComments,
                       {kStartDate, kEndDate, {"HOSPNAME", ClaimHospitalName()}, {"HOSPADD", HospitalAddress()}}})},
        {46, RowEntry({"HMO-Philhealth", "HMOPhilhealthPerCompany.rpt", Header::TitleAndComments,
                       {kStartDate, kEndDate, {"HOSPNAME", ClaimHospitalName()}, {"HOSPADD", HospitalAddress()}}})},
    };
    return table;
}

} // namespace

// With its own table, a number means what is listed here: 26 opens sections 3 and 4 of a claim,
// whereas in the main viewer it is the summary logbook.
frmView2::frmView2() : frmView("frmView2", Catalogue()) {}

// The base clears the shared properties, then this window clears the ones it adds. A property
// added to frmView2 must be cleared here too, or one opener's value would carry over to the next
// report.
void frmView2::ClearHandOver() {
    frmView::ClearHandOver();
    mvarPackageRefnum.clear();
    strMedNameType.clear();
    MedicTypeNumber.clear();
    Voucher = {};
}

// Hides the base's function of the same name, so the class named in the call decides which
// catalogue is asked. Here 30 gives true and 21 gives false.
bool frmView2::HasEntry(int whatReport) {
    return Catalogue().count(whatReport) > 0;
}

// Any type other than 1 gives the denial letter, including 0, the value ReportType has when no
// opener sets it.
std::string frmView2::LetterFile(int reportType) {
    return reportType == 1 ? "RTHLetter.rpt" : "DeniedLetter.rpt";
}

// 1 and 2 have their own files; every other number, the starting 0 included, falls through to the
// unallocated payments.
std::string frmView2::DischargePeriodFile(int reportType) {
    if (reportType == 1) return "UnPaidByDcrDate.rpt";
    if (reportType == 2) return "UnderPaidByDcrDate.rpt";
    return "UnAllocatedPayment.rpt";
}

// Joins the general message and the cause with a blank, so a claim without a date ends in "... for
// assistance. The admission 1001 has no admission date."
std::string frmView2::FailureText(const std::exception& e) const {
    return std::string(OpenFailureText) + " " + e.what();
}

// Number 28 offers the export under every profile, number 12 only where the profile asks for it,
// and the other numbers not at all.
bool frmView2::OffersAutomaticExport() const {
    return WhatReport == 28 || (WhatReport == 12 && app::profile::ExportsMonthlyPHICReport());
}

// ---- 13: the TB-DOTS transmittal letter ----

void Report13_TBDotsTransmittalLetter(frmView& v) {
    // Reads only properties of frmView and never casts to frmView2, so it can run for any viewer;
    // using Own here would end that. The signatory is the one the opener gave, unlike number 26,
    // which takes it from the claim object.
    OpenRow(v, {"TRANSMITTAL REPORT",
                "TransmittalTBDots.rpt",
                Header::TitleAndComments,
                {{"TITLE", Text(&frmView::Title)},
                 {"SIGNATORY", Text(&frmView::Signatory)},
                 {"OFFICIALCAPACITY", Text(&frmView::OffCap)},
                 {"@STRUSERID", Text(&frmView::UserID)}}});
}

} // namespace print
