// The main viewer's documents of one claim and the treatment ledgers and lists: Part V and Part 4 and 5 of
// the claim form (37), Claim Form 3 (38), the treatment ledgers and patient lists (39, 40), the status of
// claims (41), the filed claims of a day (42), the day's discharges (43), the attachments of Claim Form 2
// (45, 46, 48, 56) and the untagged claims (47).
#include <string>

#include "app/Components.h"
#include "app/Shared.h"
#include "platform/runtime/Text.h"
#include "suite/ClaimObject.h"
#include "print/CatalogueRow.h"
#include "print/frmViewCatalogue.h"

namespace print {

namespace {

const RowParameter kIdNum{"@IDNUM", Text(&frmView::IdNum)};

// The three treatments of the ledgers and lists: caption and the report's type text; any other type
// keeps the window's caption and the type text it holds.
void Treatment(frmView& v) {
    static const char* const captions[] = {"HEMODIALYSIS PATIENT LEDGER", "RADIOTHERAPY PATIENT LEDGER",
                                           "CHEMOTHERAPY PATIENT LEDGER"};
    if (v.ReportType < 1 || v.ReportType > 3) return;
    v.Caption(captions[v.ReportType - 1]);
    v.strtype = std::to_string(v.ReportType);
}

} // namespace

std::string PartVFile(const std::string& medicType) {
    if (medicType == "1") return "Part5.rpt";
    if (medicType == "2") return "Part5new.rpt";
    if (medicType == "3") return "Part5_Blank.rpt";
    if (medicType == "4") return "Part5newPreprinted.rpt";
    if (medicType == "5") return "Part4And5.rpt";
    return {};
}

void GivePartVSignatory(frmView& v) {
    const auto& signatory = app::ClaimObject().Signatory;
    v.Signatory = rt::UCase(signatory.SignatoryName);
    v.OffCap = signatory.OfficialCapacity;
}

void Report37_PartV(frmView& v) {
    const std::string file = PartVFile(v.MedicType);
    v.Caption("Part V");
    if (file.empty()) return; // no layout of that kind: the frame says so
    OpenRow(v, {"Part V",
                file,
                Header::TitleAndComments,
                {{"OPTIONTYPE", Text(&frmView::Title)},
                 kIdNum,
                 {"TOTALPF", NumericValue(&frmView::TotalPF)},
                 {"TOTALCASHMEDS", NumericValue(&frmView::TotalDeduction)},
                 {"CAPACITY", Text(&frmView::OffCap)},
                 {"SIGNATORY", Text(&frmView::Signatory)}}});
}

void Report39_TreatmentLedger(frmView& v) {
    Treatment(v);
    OpenRow(v, {"",
                "MedicHemoReport.rpt",
                Header::TitleAndComments,
                {kIdNum, {"@TYPE", Text(&frmView::strtype)}, kStartDate, kEndDate}});
}

void Report40_TreatmentPatients(frmView& v) {
    Treatment(v);
    OpenRow(v, {"", "MedicHemoPatientReport.rpt", Header::TitleAndComments, {{"@TYPE", Text(&frmView::strtype)}}});
}

void Report43_DailyDischarges(frmView& v) {
    v.DatabaseName = "Patient_Data";
    OpenRow(v, {"DAILY DISCHARGES",
                "DailyDischargeList.rpt",
                Header::TitleAndComments,
                {{"REPORTDATE", Text(&frmView::StartDate)}}});
}

void Report47_UntaggedClaims(frmView& v) {
    v.Caption(v.Title);
    OpenRow(v, {"", "UntaggedClaims.rpt", Header::TitleAndComments, {kStartDate, kEndDate}});
}

void RegisterClaimDocumentEntries() {
    frmView::RegisterEntry(37, Report37_PartV);
    frmView::RegisterEntry(38, RowEntry({"FORM 3", "NewClaimForm3.rpt", Header::TitleAndComments, {kIdNum}}));
    frmView::RegisterEntry(39, Report39_TreatmentLedger);
    frmView::RegisterEntry(40, Report40_TreatmentPatients);
    frmView::RegisterEntry(
        41, RowEntry({"STATUS OF CLAIMS", "rptClaimStatus.rpt", Header::TitleAndComments, {kStartDate, kEndDate}}));
    frmView::RegisterEntry(42, RowEntry({"FILED MEDICARE CLAIMS",
                                         "Form1Rep.rpt",
                                         Header::TitleAndComments,
                                         {kStartDate, {"@TYPE", Text(&frmView::strtype)}}}));
    frmView::RegisterEntry(43, Report43_DailyDischarges);
    frmView::RegisterEntry(
        45, RowEntry({"Final Diagnosis", "NewClaimDiagnosis.rpt", Header::TitleAndComments, {kIdNum}}));
    frmView::RegisterEntry(46, RowEntry({"Final Diagnosis",
                                         "NewClaimServices.rpt",
                                         Header::TitleAndComments,
                                         {kIdNum, {"@DOCTORID", Text(&frmView::CompanyID)}}}));
    frmView::RegisterEntry(47, Report47_UntaggedClaims);
    // "0" and empty text in DoctorID list every doctor's sessions.
    frmView::RegisterEntry(48, RowEntry({"Final Diagnosis",
                                         "NewClaimDischarges.rpt",
                                         Header::TitleAndComments,
                                         {kIdNum,
                                          {"STARTDATE", Text(&frmView::StartDate)},
                                          {"ENDDATE", Text(&frmView::EndDate)},
                                          {"@DOCID", Text(&frmView::DoctorID)}}}));
    frmView::RegisterEntry(56, RowEntry({"Doctors Services Performed",
                                         "NewClaimServicePerformed.rpt",
                                         Header::TitleAndComments,
                                         {kIdNum}}));
}

} // namespace print
