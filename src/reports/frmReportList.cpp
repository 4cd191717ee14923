/*
 * Builds the menu of the reports window from one table and runs what its items stand for. MenuRows
 * gives the rows, the constructor turns them into menus through Add, and rows with a command have
 * it moved into the menu's Click. The commands are closures, so windows and viewers are looked up
 * at the click and not while the menu is built. Add keeps items_, parents_ and order_ in step;
 * look-ups use the first two and the destructor the third. Form_Load applies the shared menu
 * rights and, after them, the hospital's own setting.
 */
#include "reports/frmReportList.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

#include "app/HospitalProfile.h"
#include "app/Shared.h"
#include "app/WindowRequests.h"
#include "platform/ui/Desktop.h"
#include "print/ClaimForm2.h"
#include "print/HandOver.h"
#include "print/frmView2.h"
#include "print/frmView3.h"
#include "reports/frmReportOthers.h"

namespace reports {

namespace {

using Command = std::function<void()>;
using Props = app::WindowProperties;

// One function for the whole program, held in a local static so that it is made on first use:
// SetMenuRights may be called before any window exists, and a window built later still finds it.
// It starts out empty, which Form_Load takes to mean that there are no rights to apply.
std::function<void()>& MenuRights() {
    static std::function<void()> apply;
    return apply;
}

// A window of another area or of the report windows, by its name, with its properties set first. A report
// window opened without a description shows none, never the one it showed for the item opened before.
Command Open(std::string name, Props props = {}, std::function<void(ui::Form&)> prepare = {}) {
    // Decided once, when the command is made, and by the presence of the property, not its value:
    // a DescriptionType of 0 would still count as given. It has to be worked out before the
    // capture below moves props away.
    const bool described =
        std::any_of(props.begin(), props.end(), [](const auto& p) { return p.first == "DescriptionType"; });
    // The closure owns its name, properties and preparation, because the click comes after the
    // table of rows has gone and may come many times.
    return [name = std::move(name), props = std::move(props), prepare = std::move(prepare), described] {
        app::ShowWindowByName(name, props, [&](ui::Form& f) {
            // The cast gives null for a form that is not a ReportParameterFrame, and such a form
            // is left as it is. For a report window opened without a description, frmReportDate
            // under mnuFiledMedClaimsIn for one, DescriptionType goes back to 0.
            if (auto* report = dynamic_cast<ReportParameterFrame*>(&f); report && !described)
                report->DescriptionType = 0;
            // Runs after the reset above, so a preparation that sets DescriptionType itself has
            // the last word.
            if (prepare) prepare(f);
        });
    };
}

// The payment-status window: its description, variant and whether the updated balances are listed.
Command PaymentStatus(int description, int type, std::optional<bool> updated = {}) {
    // An absent "updated" differs from false: PaymentStatus(34, 1, false) sends isUpdated as
    // false, while PaymentStatus(174, 20) sends no such property, so the window is told nothing
    // about it.
    Props p{{"DescriptionType", description}, {"ReportType", type}};
    if (updated) p.emplace_back("isUpdated", *updated);
    return Open("frmReport", std::move(p));
}

// The logbook window. Its variant is set before anything of the window is touched, so that its load
// lays it out for this report, never for the one it showed last.
struct OthersOpening {
    // The rows fill these members by position, so their order must not change: a row with a
    // caption but no description has to write the -1, as {46, -1, DatesOnly(), "Refundable
    // Patient"} does.
    int16_t Type;
    int16_t Description = -1; // -1: none, the window shows no description
    // Control names with the visibility to give them; a name the window lacks is passed over, and
    // a control not named here is left as the window has it.
    std::vector<std::pair<const char*, bool>> Shows = {};
    const char* Caption = nullptr;
    // Null leaves the window's patient type as it stands; the availment rows pass "1" to "5".
    const char* PatientType = nullptr;
};
Command Others(OthersOpening o) {
    return [o = std::move(o)] {
        auto& w = ui::Forms::Get<frmReportOthers>();
        w.ReportType = o.Type;
        // A description of -1 is written as 0 and not skipped, so the window cannot keep one from
        // an earlier opening: Others(5) gives 0, Others(21, 139) gives 139.
        w.DescriptionType = o.Description >= 0 ? o.Description : int16_t(0);
        if (o.PatientType) w.PatientType = o.PatientType;
        for (const auto& [name, visible] : o.Shows)
            if (ui::Control* c = w.FindControl(name)) c->Visible(visible);
        if (o.Caption) w.Caption(o.Caption);
        w.Show(ui::vbModal);
    };
}
Command Others(int16_t type, int16_t description = -1) {
    return Others(OthersOpening{type, description});
}

// The report kinds that are the window's dates and nothing else: no type box, no patient options.
std::vector<std::pair<const char*, bool>> DatesOnly() {
    // The window's frmMedType is not among these four, so a row that cares about it has to name it
    // itself, as the aging by period (51) hides it and the transmittal list (44) shows it.
    return {{"fraType", false}, {"optAll", false}, {"optOptIn", false}, {"optOut", false}};
}

// A report number is paired with its viewer class, hence the template argument: 30 goes to
// frmView, 2 to frmView2 and 19 to frmView3. HandOver runs at the click, just before the number is
// set, so building the menu touches no viewer.
template <class V> Command ViewerCommand(int16_t number) {
    return [number] {
        auto& v = print::HandOver<V>();
        v.WhatReport = number;
        v.Show(ui::vbModal);
    };
}

// A patient ledger list of the main viewer (its variant is the ledger).
Command LedgerList(int16_t type) {
    // The three lists are all report 40 and differ in ReportType alone, which goes in before Show:
    // 1 hemodialysis, 2 radiotherapy, 3 chemotherapy. The codes do not follow the order of the
    // menu, where chemotherapy comes second.
    return [type] {
        auto& v = print::HandOver();
        v.ReportType = type;
        v.WhatReport = 40;
        v.Show(ui::vbModal);
    };
}

Command Blank(int16_t form) {
    // Wrapped in a closure so that the form is printed at the click; a direct call in the table
    // would print it while the window is being built.
    return [form] { print::PrintBlankForm(form); };
}

// Both commands are kept and client is asked at each click, so the choice is made then and not at
// the building of the menu. Neither command may be empty, as calling an empty std::function
// throws. For mnuPS, KeepsOwnLogBooks picks frmReport with type 12 over the logbook window with
// type 5.
Command ForClient(bool (*client)(), Command theirs, Command others) {
    return [client, theirs = std::move(theirs), others = std::move(others)] { (client() ? theirs : others)(); };
}

// The types run in threes, each as underpaid, overpaid, fully paid: "1" to "3" for both, "4" to
// "6" for individuals, "7" to "9" for companies. They go as text, unlike the numbers PaymentStatus
// sends.
Command MedPaymentByPatient(const char* type) {
    return Open("frmMedPaymentByPatient", {{"ReportType", type}, {"FromReport", false}});
}

struct Row {
    // The key in items_ and parents_ and the entry in order_, so it must be unique, separators
    // included: they are named ep13 and mnusep17 although both read "-".
    const char* Item;
    const char* Caption;
    const char* Parent; // "" for a top menu
    Command Run;        // empty: a submenu, a separator or an idle item
};

// Makes a new table at each call, which lets the constructor move the commands out of it. The
// local helpers differ in the window they open and in the kind of ReportType: patientType and date
// send text, deductions and byYear a number.
std::vector<Row> MenuRows() {
    using namespace app::profile;
    // Types "1" to "4" stand in for payment-status items at some hospitals, and the codes of the
    // two windows differ: underpaid is "2" here but 1 in PaymentStatus, overpaid "4" against 2,
    // unpaid "1" against 4; only fully paid is 3 in both.
    const auto patientType = [](const char* type) {
        return Open("frmReportWPatienttype", {{"ReportType", type}, {"isUpdated", false}});
    };
    // A description below 0 sends no DescriptionType at all, which makes Open reset it to 0:
    // date("C", 127) describes the report, date("A") does not. The letter must be one from A to F,
    // as frmReportDate does nothing at OK for any other.
    const auto date = [](const char* type, int description = -1) {
        Props p;
        if (description >= 0) p.emplace_back("DescriptionType", description);
        p.emplace_back("ReportType", type);
        return Open("frmReportDate", std::move(p));
    };
    const auto deductions = [](int type, int description = -1) {
        Props p;
        if (description >= 0) p.emplace_back("DescriptionType", description);
        p.emplace_back("ReportType", type);
        return Open("frmReportOthersNew", std::move(p));
    };
    // The window is a parameter because the same type number means different things in different
    // windows: 1 is the yearly aging by member type in frmReportByYear, that of all patients in
    // frmReportAllYear and the doctor's patients in frmReportRangeWithDoc.
    const auto byYear = [](const char* window, int type, int description = -1) {
        Props p;
        if (description >= 0) p.emplace_back("DescriptionType", description);
        p.emplace_back("ReportType", type);
        return Open(window, std::move(p));
    };
    // Denied and returned claims share one window and description 84; returned claims are type 8,
    // denied ones type 6. This does not go through Open, since the shared letter flag has to be
    // written at the click as well.
    const auto denied = [](bool returned) {
        return [returned] {
            // Program-wide state kept as text, set before the window opens and not put back here.
            // Both items write it, so a value left by one is replaced when the other is chosen.
            app::Shared().PrintRTHLetter = returned ? "True" : "False";
            app::ShowWindowByName("frmReport", {{"DescriptionType", 84}, {"ReportType", returned ? 8 : 6}},
                                  [returned](ui::Form& f) {
                                      f.Caption(returned ? "Returned to Hospital" : "DENIED CLAIMS");
                                      if (ui::Control* c = f.FindControl("chkViewAll")) c->Enabled(true);
                                  });
        };
    };
    // Order matters in this table: a row must stand below the row it names as parent, as Add looks
    // the parent up at once and Item throws when it is not there. An empty command marks a
    // submenu, a "-" separator or an item that does nothing, such as mnuARMTM, which the
    // constructor hides.
    return {
        // ---- Reports ----
        {"mnuReports", "Reports", "", {}},
        {"mnuDailyPHICCensus", "Daily PHIC Census", "mnuReports", {}},
        {"mnuDailyMedCensusIP", "&Inpatient", "mnuDailyPHICCensus", date("D")},
        {"mnuDailyMedCensusOP", "&Outpatient", "mnuDailyPHICCensus", date("E")},
        {"mnuControlAndRefund", "Control And Refund", "mnuReports", {}},
        {"mnuMedDedClaims2", "&Medicare Deductions/Claims Report", "mnuReports", {}},
        {"mnuDetailed", "&Detailed", "mnuMedDedClaims2", {}},
        {"mnuDedInpatient", "&In-Patient", "mnuDetailed", deductions(3, 20)},
        {"mnuDedOutPatient", "&Out-Patient", "mnuDetailed", deductions(4, 21)},
        {"mnuMedDedClaims", "&All", "mnuDetailed", deductions(1)},
        {"mnuDedSummary", "&Summary", "mnuMedDedClaims2", {}},
        {"mnuDedSummaryInPatient", "&In-Patient", "mnuDedSummary", deductions(5, 24)},
        {"mnuDedSummaryOutPatient", "&Out-Patient", "mnuDedSummary", deductions(6, 25)},
        {"mnuMedDedSummary", "&All", "mnuDedSummary", deductions(2)},
        {"mnuPaymentSummary", "PHIC Summary of Payment", "mnuReports", {}},
        {"mnuPaymentSummaryPHIC", "Summary of Payment", "mnuPaymentSummary",
         ForClient(SummarizesPaymentsByDeductions, deductions(7), Others(10, 27))},
        {"mnuWithHoldingTax", "Withholding Tax", "mnuPaymentSummary", PaymentStatus(174, 20)},
        {"mnuDifferenceOnPackage", "Difference On Package", "mnuPaymentSummary", PaymentStatus(175, 19)},
        {"mnuPackagePayment", "Package Payment", "mnuPaymentSummary", PaymentStatus(176, 18)},
        {"mnuOverPayment", "Over Payment (Package)", "mnuPaymentSummary", PaymentStatus(177, 17)},
        {"mnuOverPackageRefnum", "Over Payment by Refnum (Package)", "mnuPaymentSummary",
         Others({49, -1, {{"frmRefnum", true}}, "Over Payment Package by Refnum"})},
        {"mnuPaySummary", "Payment Summary Report", "mnuReports", {}},
        {"mnuPaymentSum", "Payment Summary Report", "mnuPaySummary", Others(21, 139)},
        {"mnuPS", "Summary Report", "mnuPaySummary",
         ForClient(KeepsOwnLogBooks, Open("frmReport", {{"ReportType", 12}}), Others(5))},
        {"mnuPaymentSumByOR", "Payment Summary By OR Number", "mnuReports", Open("frmOREntry", {{"ReportType", 1}})},
        {"mnuPaymentCollection", "Payment Collection Received", "mnuReports", PaymentStatus(164, 14)},
        {"mnuPaymentRegister", "Payment Regis&ter", "mnuReports",
         Open("frmORList", {{"DescriptionType", 29}, {"ReportType", 2}})},
        {"mnuClaimsRegisterSummary", "Claims Register Summary", "mnuReports", Open("frmReportMonthMember")},
        {"mnuSkedperOR", "Schedule Of Underpayment Per OR", "mnuReports",
         Open("frmORList", {{"DescriptionType", 30}, {"ReportType", 3}})},
        {"mnuDMD", "Daily Medicare Deductions", "mnuReports", Others(4)},
        {"mnuRS", "Receivable Status", "mnuReports", {}},
        {"mnuAS", "Aging Support", "mnuRS", {}},
        {"mnuUnderPaid", "&Underpaid Claims", "mnuAS",
         ForClient(ListsPaymentStatusByPatientType, patientType("2"), PaymentStatus(34, 1, false))},
        {"mnuOverPaidClaims", "&Overpaid Claims", "mnuAS",
         ForClient(ListsPaymentStatusByPatientType, patientType("4"), PaymentStatus(35, 2, false))},
        {"mnuFullyPaid", "&Fullypaid Claims", "mnuAS",
         ForClient(ListsPaymentStatusByPatientType, patientType("3"), PaymentStatus(36, 3, false))},
        {"mnuUnpaid", "Un&paid Claims", "mnuAS",
         ForClient(ListsPaymentStatusByPatientType, patientType("1"), PaymentStatus(37, 4, false))},
        {"mnuUnpaidClaimsNewFormat", "Unpaid Claims (New Format)", "mnuAS", deductions(14)},
        {"mnuUpdate", "Updated", "mnuRS", {}},
        {"mnuUnderpaidUpdated", "&Underpaid Claims", "mnuUpdate", PaymentStatus(39, 1, true)},
        {"mnuOverPaidUpdated", "&Overpaid Claims", "mnuUpdate", PaymentStatus(40, 2, true)},
        {"mnuFullyPaidUpdated", "&Fullypaid Claims", "mnuUpdate", PaymentStatus(41, 3, true)},
        {"mnuUpaidUpdated", "Un&paid Claims", "mnuUpdate", PaymentStatus(42, 4, true)},
        {"mnuPossibleMed", "Possible Medicare Charges", "mnuRS", {}},
        {"mnuPMCUnpaid", "Unpaid Claims", "mnuPossibleMed", Open("frmReportNew")},
        {"mnuPMCUnpaidbyYear", "Unpaid By Year", "mnuPossibleMed", Open("frmReportByYearNew")},
        {"mnuMedicPaymentAccount", "Medicare Payment", "mnuRS", {}},
        {"mnuMedicpaymentUnpaid", "Underpaid Claims", "mnuMedicPaymentAccount", patientType("5")},
        {"mnuMedicpaymentOverpaid", "Overpaid Claims", "mnuMedicPaymentAccount", patientType("6")},
        {"mnuMedicpaymentFullypaid", "Fullypaid Claims", "mnuMedicPaymentAccount", patientType("7")},
        {"mnuMedicPaymentByPx", "Med. Payment by Patient", "mnuRS", {}},
        {"mnuMedicPaymentByPxIndividual", "By Indvidual", "mnuMedicPaymentByPx", {}},
        {"mnuMedicPaymentByPxIndividualUnderpaid", "Underpaid Claims", "mnuMedicPaymentByPxIndividual",
         MedPaymentByPatient("4")},
        {"mnuMedicPaymentByPxIndividualOverpaid", "Overpaid Claims", "mnuMedicPaymentByPxIndividual",
         MedPaymentByPatient("5")},
        {"mnuMedicPaymentByPxIndividualFullypaid", "Fullypaid Claims", "mnuMedicPaymentByPxIndividual",
         MedPaymentByPatient("6")},
        {"mnuMedicPaymentByPxCompany", "By Company", "mnuMedicPaymentByPx", {}},
        {"mnuMedicPaymentByPxCompanyUnderpaid", "Underpaid Claims", "mnuMedicPaymentByPxCompany",
         MedPaymentByPatient("7")},
        {"mnuMedicPaymentByPxCompanyOverpaid", "Overpaid Claims", "mnuMedicPaymentByPxCompany",
         MedPaymentByPatient("8")},
        {"mnuMedicPaymentByPxCompanyFullypaid", "Fullypaid Claims", "mnuMedicPaymentByPxCompany",
         MedPaymentByPatient("9")},
        {"mnuMedicPaymentByPxAll", "Both", "mnuMedicPaymentByPx", {}},
        {"mnuMedicPaymentByPxUnpaid", "Underpaid Claims", "mnuMedicPaymentByPxAll", MedPaymentByPatient("1")},
        {"mnuMedicPaymentByPxOverpaid", "Overpaid Claims", "mnuMedicPaymentByPxAll", MedPaymentByPatient("2")},
        {"mnuMedicPaymentByPxFullypaid", "Fullypaid Claims", "mnuMedicPaymentByPxAll", MedPaymentByPatient("3")},
        {"mnuMedicPaymentIndividualAccount", "Med. Payment by Individual Account", "mnuRS", {}},
        {"mnuMedicpaymentbyIndividuaUnderpaid", "Underpaid Claims", "mnuMedicPaymentIndividualAccount", patientType("8")},
        {"mnuMedicpaymentbyIndividualOverpaid", "Overpaid Claims", "mnuMedicPaymentIndividualAccount", patientType("9")},
        {"mnuMedicpaymentbyIndividualFullypaid", "Fullypaid Claims", "mnuMedicPaymentIndividualAccount",
         patientType("10")},
        {"mnuMedicPaymentByCompany", "Med. Payment by Company ", "mnuRS", {}},
        {"mnuMedicpaymentbyCompanyUnderpaid", "Underpaid Claims", "mnuMedicPaymentByCompany", patientType("11")},
        {"mnuMedicpaymentbyCompanyOverpaid", "Overpaid Claims", "mnuMedicPaymentByCompany", patientType("12")},
        {"mnuMedicpaymentbyCompanyFullypaid", "Fullypaid Claims", "mnuMedicPaymentByCompany", patientType("13")},
        {"mnuAgingReport", "&Aging Report", "mnuReports", {}},
        {"mnuARMemberType", "&by Member Type", "mnuAgingReport", {}},
        {"mnuARMTY", "&Yearly (NEW)", "mnuARMemberType", deductions(15)},
        {"mnuARMTYORIG", "Year&ly", "mnuARMemberType", byYear("frmReportByYear", 1, 73)},
        {"mnuARMTM", "&Monthly", "mnuARMemberType", {}},
        {"mnuARAll", "&All Patients", "mnuAgingReport", {}},
        {"mnuAgingDateRange", "By Period", "mnuARAll",
         Others({51, -1, {{"fraType", false}, {"frmMedType", false}, {"optOptIn", false}, {"optAll", false}, {"optOut", false}},
                 "Aging Report by Period"})},
        {"mnuARAPY", "&Yearly", "mnuARAll", byYear("frmReportAllYear", 1, 75)},
        {"mnuARAPM", "&Monthly", "mnuARAll", {}},
        {"mnuYearlyGroupedAging", "&Yearly (Grouped)", "mnuARAll", byYear("frmReportAllYear", 3)},
        {"mnuYearlyAgingSummary", "&Yearly (Summary)", "mnuARAll", byYear("frmReportAllYear", 4)},
        {"mnuARTrasmittalDate", "By Transmittal Date", "mnuAgingReport", {}},
        {"mnuARTDMemberType", "By MemberType (Yearly)", "mnuARTrasmittalDate", byYear("frmReportByYear", 2)},
        {"mnuARTDAPYearly", "All Patient (Yearly)", "mnuARTrasmittalDate", byYear("frmReportAllYear", 5)},
        {"mnuARTDAPYearlyGrouped", "All Patient (Yearly Grouped)", "mnuARTrasmittalDate", byYear("frmReportAllYear", 6)},
        {"mnuARTDAPYearlySummary", "All Patient (Yearly Summary)", "mnuARTrasmittalDate", byYear("frmReportAllYear", 7)},
        {"mnuPHICLansing", "PHIC Lapsing Scheduler", "mnuReports", {}},
        {"mnuPHICLapsingSummary", "Summary", "mnuPHICLansing", Others(19)},
        {"mnuPHICLapsingDetailed", "Detailed", "mnuPHICLansing", Others(20)},
        {"mnuDenied", "&Denied Claims", "mnuReports", denied(false)},
        {"mnuRTH", "&List of Returned to  Hospital", "mnuReports", denied(true)},
        {"mnuRefund", "&Refunded Claims", "mnuReports", Open("frmReport", {{"ReportType", 7}})},
        {"mnuBlankForm2", "&Blank Form", "mnuReports", {}},
        {"mnuBFNF", "&Form 2 New Format", "mnuBlankForm2",
         [] {
             // The choice is made at the click, with both dates as they stand then. From the
             // implementation date on, that day included, the form is report 2 of frmView2; before
             // it, PrintBlankForm(2) is called.
             const auto& s = app::Shared();
             if (s.ServerDate >= s.FormsImplementationDate)
                 ViewerCommand<print::frmView2>(2)();
             else
                 print::PrintBlankForm(2);
         }},
        {"mnuBFOF", "&Form 2 Old Format", "mnuBlankForm2", Blank(1)},
        {"mnuHemoCF2", "&Form 2 Hemo Format", "mnuBlankForm2", ViewerCommand<print::frmView3>(19)},
        {"mnuBlankForm4", "Form IV", "mnuBlankForm2", Blank(3)},
        {"mnuBlankForm1", "Form 1 New Format", "mnuBlankForm2", ViewerCommand<print::frmView2>(1)},
        {"mnuRefundCompany", "Refundable Patients ", "mnuReports", Others({46, -1, DatesOnly(), "Refundable Patient"})},
        {"mnuSummPHICUnderpaid", "Summary of PHIC Underpayment", "mnuReports", Open("frmReportCompany", {{"ReportType", 2}})},
        {"mnuMonthlyTransmittalRep", "Monthly Transmittal Report", "mnuReports", {}},
        {"mnuDetailTransmittalRep", "Details of Monthly Transmittal", "mnuMonthlyTransmittalRep",
         Open("frmReportByMonth", {{"DescriptionType", 93}, {"ReportType", 1}})},
        {"mnuSummaryTransmittalRep", "Summary of Monthly Transmittal", "mnuMonthlyTransmittalRep",
         Open("frmReportByMonth", {{"DescriptionType", 94}, {"ReportType", 2}})},
        {"mnuMonthlyTransmittalList", "Monthly Transmittal List", "mnuMonthlyTransmittalRep",
         Others({44, -1, {{"fraType", false}, {"frmMedType", true}}, "Monthly Transmittal Report"})},
        {"mnuTransmittalDeleted", "List of Transmittal Deleted", "mnuMonthlyTransmittalRep",
         Others({45, -1, DatesOnly(), "Transmittal Deleted"})},
        {"mnuClassMedicareClaims", "Classification of Medicare Claims", "mnuReports", Others(26, 155)},
        {"mnuDMC", "Daily Medicare Summary", "mnuReports", {}},
        {"mnuDMCIP", "In-Patient", "mnuDMC", date("D", 141)},
        {"mnuDMCOP", "Out-Patient", "mnuDMC", date("E", 142)},
        {"mnuDoctorsReceivable", "Doctors Receivable", "mnuReports", {}},
        {"mnuMachineFee", "Machine Fee", "mnuDoctorsReceivable", Others(42)},
        {"mnuPFPackage", "Package", "mnuDoctorsReceivable", Others(30, 178)},
        {"mnuPackageRefnum", "Package by Refnum", "mnuDoctorsReceivable",
         Others({48, -1, {{"frmRefnum", true}}, "Package by Refnum"})},
        {"mnuDocIn", "In - Patient", "mnuDoctorsReceivable",
         Open("frmReport", {{"DescriptionType", 144}, {"ReportType", 11}, {"PatientType", "I"}})},
        {"mnuDocOut", "Out - Patient", "mnuDoctorsReceivable",
         Open("frmReport", {{"DescriptionType", 145}, {"ReportType", 11}, {"PatientType", "O"}})},
        {"mnuPaymentSumDoc", "Payment Summary For Doctors", "mnuDoctorsReceivable", Others(22)},
        {"mnuDoctorsAll", "Payment Summary (SSS/OWWA/GSIS)", "mnuDoctorsReceivable", Others(23)},
        {"mnuNotYetTransmitted", "List of Untransmitted Claims", "mnuReports", {}},
        {"mnuSortedbyDay", "Sorted by Last Day of Submission (Out Patient and In-Patient)", "mnuNotYetTransmitted",
         Others(24, 152)},
        {"mnuSortedbyDayDirectFiler", "Sorted by Last Day of Submission (Direct Filer)", "mnuNotYetTransmitted",
         Others(32)},
        {"mnuSortedbyDoctor", "Sorted by Doctor", "mnuNotYetTransmitted", Others(25)},
        {"mnuUntransmittedbyDateRange", "By Date Range", "mnuNotYetTransmitted",
         Others({50, -1, {{"frmRefnum", false}, {"fraType", false}}, "UnTransmitted Claims"})},
        {"mnuSummPhilhealth", " Monthly Summary Report - Philhealth", "mnuReports", PaymentStatus(157, 13)},
        {"mnuTotalRec", "Total Medicare Receivable", "mnuReports", PaymentStatus(149, 9)},
        {"mnuGeneralLedgerMain", "General Ledger", "mnuReports", {}},
        {"mnuGeneralLedger", "General Ledger ", "mnuGeneralLedgerMain", PaymentStatus(150, 10)},
        {"mnuGeneralLedgerAllType", "By Date Range", "mnuGeneralLedgerMain",
         Others({58, -1, DatesOnly(), "General Ledger All Type"})},
        {"mnuDOHYearly", "DOH Yearly Report", "mnuReports", byYear("frmReportAllYear", 2, 97)},
        {"mnuPHICLicensing", "PHIC Licensing Report", "mnuReports", Others(9, 98)},
        {"mnuDocPatientWithPhic", "Doctors Patient With PhilHealth", "mnuReports", Others(8)},
        {"mnuDocPatientWithPhicPerDoc", "Doctors Patient With PhilHealth per Doctor", "mnuReports",
         byYear("frmReportRangeWithDoc", 1, 100)},
        {"mnuMonthlyPHICReport", "Monthly PHIC Report", "mnuReports", Others(27)},
        {"mnuMonthlyPDPS", "Monthly PHIC Deduction and Payment Summary", "mnuReports",
         Open("frmReportByMonth", {{"ReportType", 4}})},
        {"mnuQaulity", "Quality Objective Report", "mnuReports", Others(11)},
        {"mnuClaimStatus", "Claim Status", "mnuReports", Others(12)},
        {"mnuCEWSPatientList", "CEWS Patient List", "mnuReports", Open("frmReport", {{"ReportType", 16}})},
        {"mnuCF2Tracking", "Claim Form 2 Print Tracking", "mnuReports", deductions(13)},
        {"mnuClaimsWithoutPayments", "Claims Without Payments", "mnuReports", ViewerCommand<print::frmView2>(28)},
        {"mnuCreditMemo", "Credit Memo Report", "mnuReports", Others(34)},
        {"mnuSPO", "Summary of Patients with Operations", "mnuReports", Others(37)},
        {"mnuMembership", "Summary of PHIC Patients Based on Membership Category", "mnuReports", {}},
        {"mnuDetailsPHIC", "Details and Summary", "mnuMembership", Others(38)},
        {"mnuDetailsOnly", "Details Only", "mnuMembership", Others(39)},
        {"mnuSummaryPHIC", "Summary", "mnuMembership", Others(40)},
        {"mnuRPA", "PhilHealth Adjustment", "mnuReports", Others(36)},
        {"mnuPaymentAPVPosted", "Payments Per APV", "mnuReports", Others(41)},
        {"mnuServicePatientsList", "Cover Letter of Service Patients", "mnuReports", ViewerCommand<print::frmView3>(13)},
        {"mnuServicePatients", "Service Patients", "mnuReports", date("F")},
        {"mnuAPerType", "Availments Per Type", "mnuReports", {}},
        {"mnuACaseRate", "Case Rate", "mnuAPerType", Others({43, -1, {}, nullptr, "1"})},
        {"mnuADirectFiler", "Direct Filer", "mnuAPerType", Others({43, -1, {}, nullptr, "2"})},
        {"mnuAZBenefit", "Z-Benefit", "mnuAPerType", Others({43, -1, {}, nullptr, "3"})},
        {"mnuAER", "ER", "mnuAPerType", Others({43, -1, {}, nullptr, "4"})},
        {"mnuAHemo", "Hemo", "mnuAPerType", Others({43, -1, {}, nullptr, "5"})},
        // ---- Logbooks ----
        {"mnuLogBooks", "&Logbooks", "", {}},
        {"mnuNewPHIC", "NEW PHIC LogBook", "mnuLogBooks", {}},
        {"mnuNewPHICAdm", "Admission Logbook", "mnuNewPHIC",
         ForClient(KeepsOwnLogBooks, Open("frmReportLogYQB", {{"ReportType", 1}}),
                   Open("frmReportLogNew", {{"DescriptionType", 103}, {"ReportType", 1}}))},
        {"mnuERLogbook", "Emergency Room Logbook", "mnuNewPHIC", Open("frmReportLogNew", {{"ReportType", 2}})},
        {"mnuMedicarLogBook", "&Medicare LogBook", "mnuLogBooks", {}},
        {"mnuMedicareLogBook", "&Detailed", "mnuMedicarLogBook", Open("frmReportLogOthers", {{"ReportType", 1}})},
        {"mnuMedicareLogBookSum", "Summary", "mnuMedicarLogBook", Open("frmReportLogOthers", {{"ReportType", 2}})},
        {"mnuLabLogbook", "&Laboratory Logbook", "mnuLogBooks",
         ForClient(KeepsOwnLogBooks, Open("frmReportLogYQB", {{"ReportType", 2}}),
                   Open("frmReportLog", {{"ReportType", 1}}))},
        {"mnuXrayLogBook", "&X-Ray LogBook", "mnuLogBooks", Open("frmReportLog", {{"ReportType", 2}})},
        {"mnuORLogbook", "&Operating Room Logbook", "mnuLogBooks", Open("frmReportLog", {{"ReportType", 3}})},
        {"mnu_OpdRtPcr", "OPD Census  (RT- PCR)", "mnuLogBooks", Open("frmReportLog", {{"ReportType", 4}})},
        {"ep13", "-", "mnuLogBooks", {}},
        {"mnuDailyClaims", "&Patient With Medicare Claims (Daily Discharges)", "mnuLogBooks", Others(6)},
        {"mnuDailyClaimsLogbook", "&Patient With Medicare Claims (LogBook)", "mnuLogBooks", Others(7)},
        {"mnuHospConsultants", "List of Hospital &Consultants", "mnuLogBooks",
         [] {
             ui::SetMousePointer(ui::vbHourglass);
             // ViewerCommand only makes the command; the second pair of parentheses runs it on the
             // spot. The pointer is put back once that call has returned.
             ViewerCommand<print::frmView>(30)();
             ui::SetMousePointer(ui::vbDefault);
         }},
        {"mnuSummary", "Monthly Summary of Activities", "mnuLogBooks", Open("frmMonthlySummary")},
        {"mnuMonthlyOR", "Monthly OR Reports", "mnuLogBooks", Open("frmReportOR", {{"ReportType", 1}})},
        {"mnusep17", "-", "mnuLogBooks", {}},
        {"mnulistledger", "List of Patient Ledger", "mnuLogBooks", {}},
        {"mnulistHemo", "List of Hemodialysis Patient", "mnulistledger", LedgerList(1)},
        {"mnuListChemo", "List of Chemotherapy Patient", "mnulistledger", LedgerList(3)},
        {"mnulistRadio", "List of Radiotherapy Patient", "mnulistledger", LedgerList(2)},
        {"mnuFiledMedClaims", "Filed Medicare Claims", "mnuLogBooks", {}},
        {"mnuFiledMedClaimsIn", "Inpatient", "mnuFiledMedClaims", date("A")},
        {"mnuFiledMedClaimsOut", "Outpatient", "mnuFiledMedClaims", date("B")},
        {"mnuDailyDischarge", "Discharge on the Day", "mnuLogBooks", date("C", 127)},
        {"mnuMonitoring", "Monitoring Report", "mnuLogBooks", {}},
        {"mnuUntaggedClaims", "Untagged PHIC Claims", "mnuMonitoring", Others(14)},
        {"mnuUnprintedClaims", "Unprinted Claims", "mnuMonitoring", {}},
        {"mnuUnprintedClaimOut", "Inpatient", "mnuUnprintedClaims", Others(15)},
        {"mnuUnprintedClaimIN", "Outpatient", "mnuUnprintedClaims", Others(16)},
        {"mnuUntransmittedClaims", "Unacted/Untransmitted  Claims", "mnuMonitoring", {}},
        {"mnuUntransmittedClaimsIN", "Inpatient", "mnuUntransmittedClaims", Others(13)},
        {"mnuUntransmittedClaimsOP", "Outpatient", "mnuUntransmittedClaims", Others(17)},
        {"mnuUntransmittedClaimsALL", "ALL Patient", "mnuUntransmittedClaims", Others(60)},
        {"mnuUnReceivedClaims", "Unreceived Claims", "mnuMonitoring", Others(28)},
        {"mnuGenerateQO", "Generate Quality Objective", "mnuLogBooks", Open("frmGenerateQO")},
        {"mnuMonthlyStatistical", "Monthly Statistical Report", "mnuLogBooks", Open("frmReportByMonth", {{"ReportType", 3}})},
        // ---- Special Reports ----
        {"mnuSpecialReports", "Special Reports", "", {}},
        {"mnuBackLog", "Claims in Progress Report", "mnuSpecialReports", Open("frmReport", {{"ReportType", 15}})},
        {"mnuClaimsPayment", "Claims Payment Performance", "mnuSpecialReports", deductions(8)},
        {"mnuUnpaidRep", "Unpaid Report", "mnuSpecialReports", deductions(9)},
        {"mnuUnderPaidRep", "Under Paid Report", "mnuSpecialReports", deductions(10)},
        {"mnuUnallocatedPayment", "Unallocated Payment Report", "mnuSpecialReports", deductions(11)},
        {"mnuUnclaimRefunds", "PHIC Unclaimed Refunds", "mnuSpecialReports", deductions(12, 171)},
        {"mnuHMOPhilhealth", "HMOPhilhealth", "mnuSpecialReports", Open("frmReportLogYQB", {{"ReportType", 3}})},
    };
}

} // namespace

// Replaces the function for the whole program, not for one window. It is read at Form_Load, so a
// window already loaded keeps its menu as it is; an empty function switches the step off.
void frmReportList::SetMenuRights(std::function<void()> apply) {
    MenuRights() = std::move(apply);
}

frmReportList::frmReportList() : ui::Form("frmReportList") {
    Caption("Reports And Logbooks");
    StartUpPosition(2);
    Move(0, 0, 10545, 8700);
    Picture1.Move(0, 0, 10425, 7980);
    // A single & in a caption marks the access key, so && is what shows one ampersand here.
    Label4.Caption("REPORTS &&");
    Label4.Move(4200, 2400, 4000, 600);
    Label2.Caption("PHILHEALTH");
    Label2.Move(4200, 3100, 4000, 600);
    Label7.Caption("LOGBOOKS");
    Label7.Move(4200, 3800, 4000, 600);
    // The table is a temporary that lives until the loop ends, and its rows are taken by non-const
    // reference so that their commands can be moved out instead of copied.
    for (Row& r : MenuRows()) {
        ui::Menu& m = Add(r.Item, r.Caption, r.Parent);
        // The test has to come before the move, after which r.Run no longer tells whether there
        // was a command. Names go into commands_ for rows with a command only: mnuDailyMedCensusIP
        // is recorded, its parent mnuDailyPHICCensus is not.
        if (r.Run) {
            m.Click = std::move(r.Run);
            commands_.push_back(r.Item);
        }
    }
    // Never shown: the two monthly aging items have no report; nothing shows the availments by type.
    Item("mnuARMTM").Visible(false);
    Item("mnuARAPM").Visible(false);
    Item("mnuAPerType").Visible(false);
    // The items below this menu keep their commands and stay in the maps, so
    // HasCommand("mnuACaseRate") still answers true.
    Item("mnuAPerType").Enabled(false);
}

// An item leaves the menu it hangs under as it goes, so the items go in the reverse of their making: every
// item before the menu above it (the map alone would take them in name order, a menu before its items).
frmReportList::~frmReportList() {
    // Emptying items_ here, in the destructor's body, is what fixes the order, since members are
    // destroyed only afterwards. With mnuReports, mnuDailyPHICCensus and mnuDailyMedCensusIP made
    // in that order, the inpatient item goes first, then the census menu, then mnuReports.
    for (auto it = order_.rbegin(); it != order_.rend(); ++it)
        items_.erase(*it);
}

// An empty parent hangs the item on the window itself. Otherwise the parent is found through Item,
// which throws on an unknown name before anything has been stored, so the three containers stay as
// they were. The cast gives both branches of the choice one common type.
ui::Menu& frmReportList::Add(const std::string& name, const std::string& caption, const std::string& parent) {
    ui::Container& above = parent.empty() ? static_cast<ui::Container&>(*this) : Item(parent);
    auto menu = std::make_unique<ui::Menu>(above, name);
    menu->Caption(caption);
    // Taken before the pointer moves into the map, as menu is null afterwards. The reference stays
    // good because the menu itself does not move when its owner does.
    ui::Menu& ref = *menu;
    items_.emplace(name, std::move(menu));
    parents_.emplace(name, parent);
    order_.push_back(name);
    return ref;
}

// For names that must exist: an unknown one throws instead of giving null, and the constructor,
// Add and Form_Load rely on that. The window keeps ownership, so the reference must not outlive
// it.
ui::Menu& frmReportList::Item(std::string_view name) {
    auto it = items_.find(name);
    if (it == items_.end()) throw std::out_of_range("frmReportList has no menu item " + std::string(name));
    return *it->second;
}

// Gives an empty string both for a top menu such as mnuReports, whose stored parent is empty, and
// for an unknown name; Item tells the two apart, as it throws for the unknown one.
// ParentOf("mnuDocIn") is "mnuDoctorsReceivable".
std::string frmReportList::ParentOf(std::string_view name) const {
    auto it = parents_.find(name);
    return it == parents_.end() ? std::string() : it->second;
}

// Answers from the names recorded by the constructor, so visibility and rights do not change it.
// Submenus, separators, idle items and unknown names give false.
bool frmReportList::HasCommand(std::string_view name) const {
    for (const auto& c : commands_)
        if (c == name) return true;
    return false;
}

void frmReportList::Form_Load() {
    // The first call fetches the stored function and the second pair of parentheses runs it; the
    // test is needed because an empty std::function throws when called. The rights go first and
    // the hospital's setting after them, so for mnuUnpaidClaimsNewFormat the hospital's choice
    // stands whatever the rights function did.
    if (MenuRights()) MenuRights()();
    // The rights service never switches this item: the hospital alone decides it.
    Item("mnuUnpaidClaimsNewFormat").Visible(!app::profile::HidesUnpaidClaimsNewFormat());
}

} // namespace reports
