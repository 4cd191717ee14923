// The main viewer's documents of one claim and the treatment ledgers and lists: Part V and Part 4 and 5 of
// the claim form (37), Claim Form 3 (38), the treatment ledgers and patient lists (39, 40), the status of
// claims (41), the filed claims of a day (42), the day's discharges (43), the attachments of Claim Form 2
// (45, 46, 48, 56) and the untagged claims (47).
#include <string>

#include "app/Components.h"
#include "app/Shared.h"
#include "platform/runtime/Convert.h"
#include "platform/runtime/Text.h"
#include "platform/suite/ClaimObject.h"
#include "print/frmViewCatalogue.h"

namespace print {

namespace {

rt::Value Text(const std::string& s) {
    return rt::Value(s);
}

// The number a text begins with (blanks ignored), 0 when it begins with none.
rt::Value NumberOf(const std::string& s) {
    return rt::Value(rt::Val(s));
}

void OpenWithHeader(frmView& v, const std::string& file) {
    v.OpenReportFile(file);
    v.SetHeaderTexts();
}

void Period(frmView& v, const std::string& name, report::ParameterFieldDefinition& p) {
    if (name == "@STARTDATE") p.SetCurrentValue(Text(v.StartDate));
    if (name == "@ENDDATE") p.SetCurrentValue(Text(v.EndDate));
}

// The three treatments of the ledgers and lists: caption and the report's type text.
bool TreatmentOf(frmView& v) {
    static const char* const captions[] = {"HEMODIALYSIS PATIENT LEDGER", "RADIOTHERAPY PATIENT LEDGER",
                                           "CHEMOTHERAPY PATIENT LEDGER"};
    if (v.ReportType < 1 || v.ReportType > 3) return false;
    v.Caption(captions[v.ReportType - 1]);
    v.strtype = std::to_string(v.ReportType);
    return true;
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
    v.Caption("Part V");
    const std::string file = PartVFile(v.MedicType);
    if (file.empty()) return; // no layout of that kind: the frame says so
    OpenWithHeader(v, file);
    frmView::FillParameters(*v.Report, [&](const std::string& name, report::ParameterFieldDefinition& p) {
        if (name == "OPTIONTYPE") p.SetCurrentValue(Text(v.Title));
        if (name == "@IDNUM") p.SetCurrentValue(Text(v.IdNum));
        if (name == "TOTALPF") p.SetCurrentValue(NumberOf(v.TotalPF));
        if (name == "TOTALCASHMEDS") p.SetCurrentValue(NumberOf(v.TotalDeduction));
        if (name == "CAPACITY") p.SetCurrentValue(Text(v.OffCap));
        if (name == "SIGNATORY") p.SetCurrentValue(Text(v.Signatory));
    });
}

void Report38_ClaimForm3(frmView& v) {
    v.Caption("FORM 3");
    OpenWithHeader(v, "NewClaimForm3.rpt");
    frmView::SetParameter(*v.Report, "@IDNUM", Text(v.IdNum));
}

void Report39_TreatmentLedger(frmView& v) {
    TreatmentOf(v);
    OpenWithHeader(v, "MedicHemoReport.rpt");
    frmView::FillParameters(*v.Report, [&](const std::string& name, report::ParameterFieldDefinition& p) {
        if (name == "@IDNUM") p.SetCurrentValue(Text(v.IdNum));
        if (name == "@TYPE") p.SetCurrentValue(Text(v.strtype));
        Period(v, name, p);
    });
}

void Report40_TreatmentPatients(frmView& v) {
    TreatmentOf(v);
    OpenWithHeader(v, "MedicHemoPatientReport.rpt");
    frmView::SetParameter(*v.Report, "@TYPE", Text(v.strtype));
}

void Report41_StatusOfClaims(frmView& v) {
    v.Caption("STATUS OF CLAIMS");
    OpenWithHeader(v, "rptClaimStatus.rpt");
    frmView::FillParameters(*v.Report, [&](const std::string& name, report::ParameterFieldDefinition& p) {
        Period(v, name, p);
    });
}

void Report42_FiledClaims(frmView& v) {
    v.Caption("FILED MEDICARE CLAIMS");
    OpenWithHeader(v, "Form1Rep.rpt");
    frmView::FillParameters(*v.Report, [&](const std::string& name, report::ParameterFieldDefinition& p) {
        if (name == "@STARTDATE") p.SetCurrentValue(Text(v.StartDate));
        if (name == "@TYPE") p.SetCurrentValue(Text(v.strtype));
    });
}

void Report43_DailyDischarges(frmView& v) {
    v.Caption("DAILY DISCHARGES");
    v.DatabaseName = "Patient_Data";
    OpenWithHeader(v, "DailyDischargeList.rpt");
    frmView::SetParameter(*v.Report, "REPORTDATE", Text(v.StartDate));
}

void Report45_FinalDiagnosis(frmView& v) {
    v.Caption("Final Diagnosis");
    OpenWithHeader(v, "NewClaimDiagnosis.rpt");
    frmView::SetParameter(*v.Report, "@IDNUM", Text(v.IdNum));
}

void Report46_DoctorServices(frmView& v) {
    v.Caption("Final Diagnosis");
    OpenWithHeader(v, "NewClaimServices.rpt");
    frmView::FillParameters(*v.Report, [&](const std::string& name, report::ParameterFieldDefinition& p) {
        if (name == "@IDNUM") p.SetCurrentValue(Text(v.IdNum));
        if (name == "@DOCTORID") p.SetCurrentValue(Text(v.CompanyID));
    });
}

void Report47_UntaggedClaims(frmView& v) {
    v.Caption(v.Title);
    OpenWithHeader(v, "UntaggedClaims.rpt");
    frmView::FillParameters(*v.Report, [&](const std::string& name, report::ParameterFieldDefinition& p) {
        Period(v, name, p);
    });
}

void Report48_OutPatientSessions(frmView& v) {
    v.Caption("Final Diagnosis");
    OpenWithHeader(v, "NewClaimDischarges.rpt");
    frmView::FillParameters(*v.Report, [&](const std::string& name, report::ParameterFieldDefinition& p) {
        if (name == "@IDNUM") p.SetCurrentValue(Text(v.IdNum));
        if (name == "STARTDATE") p.SetCurrentValue(Text(v.StartDate));
        if (name == "ENDDATE") p.SetCurrentValue(Text(v.EndDate));
        // "0" and empty text list every doctor's sessions.
        if (name == "@DOCID") p.SetCurrentValue(Text(v.DoctorID));
    });
}

void Report56_ServicesPerformed(frmView& v) {
    v.Caption("Doctors Services Performed");
    OpenWithHeader(v, "NewClaimServicePerformed.rpt");
    frmView::SetParameter(*v.Report, "@IDNUM", Text(v.IdNum));
}

void RegisterClaimDocumentEntries() {
    frmView::RegisterEntry(37, Report37_PartV);
    frmView::RegisterEntry(38, Report38_ClaimForm3);
    frmView::RegisterEntry(39, Report39_TreatmentLedger);
    frmView::RegisterEntry(40, Report40_TreatmentPatients);
    frmView::RegisterEntry(41, Report41_StatusOfClaims);
    frmView::RegisterEntry(42, Report42_FiledClaims);
    frmView::RegisterEntry(43, Report43_DailyDischarges);
    frmView::RegisterEntry(45, Report45_FinalDiagnosis);
    frmView::RegisterEntry(46, Report46_DoctorServices);
    frmView::RegisterEntry(47, Report47_UntaggedClaims);
    frmView::RegisterEntry(48, Report48_OutPatientSessions);
    frmView::RegisterEntry(56, Report56_ServicesPerformed);
}

} // namespace print
