// The main viewer's second catalogue list: the classification of claims (71), sections 3 and 4 for newborns
// and in the all-case-rate layout (72, 73), the transmittal lists (74, 75), the nearly elapsed claims (76),
// the claim signature form (87, 88), Claim Form 4 (90) and Claim Form 1 (91). The frame runs the table log-on and the rest
// after this returns.
#include <optional>
#include <string>

#include "app/HospitalProfile.h"
#include "app/Queries.h"
#include "app/Shared.h"
#include "claims/AdmissionNumber.h"
#include "platform/db/Quote.h"
#include "platform/report/Error.h"
#include "platform/runtime/DateTime.h"
#include "platform/runtime/Text.h"
#include "platform/ui/Ui.h"
#include "print/frmView.h"

namespace print {

namespace {

void RunAddInfoPart34(const std::string& idNum) {
    app::Connection().Execute("Medicare..MedicRep_AddInfo_Part34 " + db::Quote(rt::Trim(idNum)));
}

struct Variant {
    const char* caption;
    const char* file;
};

// Claim signature form by report type 1 to 5.
constexpr Variant kSignatureForms[] = {
    {"Claim Signature Form - Blank", "CSFComplete_Blank.rpt"},
    {"Claim Signature Form - Complete", "CSFComplete.rpt"},
    {"Claim Signature Form - Pre-printed Part 1,2,3 and 5", "CSF_Prt1235Pre-printed.rpt"},
    {"Claim Signature Form - Pre-printed ICD/RVS", "CSF_ICDRVSPre-printed.rpt"},
    {"Claim Signature Form - Pre-printed Complete", "CSF_CompletePre-printed.rpt"},
};

// The claim signature form's Parts IV and V by report type 1 to 3: the form of the claim, the blank
// Parts I to III that go with it, and the same Parts IV and V on the 2018 revision of the form.
constexpr const char* kSignatureFormParts[] = {"CSFPartIVandV.rpt", "CSFPart123_Blank.rpt",
                                               "CSFPartIVandV_2018Rev.rpt"};

// Claim Form 4 by report type 1 to 4.
constexpr Variant kClaimForm4[] = {
    {"Claim Form 4 - Page 1", "ClaimForm4Page1.rpt"},
    {"Claim Form 4 - Page 2", "ClaimForm4Page2.rpt"},
    {"Course In The Ward", "CourseInTheWard_CF4.rpt"},
    {"Drugs and Medicines", "DrugsandMeds_CF4.rpt"},
};

// Claim Form 1 by report type 1 and 2.
constexpr Variant kClaimForm1[] = {
    {"Claim Form 1 - Template", "ClaimForm1.rpt"},
    {"Claim Form 1 - Complete", "ClaimForm1Complete.rpt"},
};

template <std::size_t N> const Variant* VariantOf(const Variant (&table)[N], int type) {
    return type >= 1 && type <= static_cast<int>(N) ? &table[type - 1] : nullptr;
}

// The doctors' positions of the claim parts; the admission-date arguments are not read in this mode.
void PositionParameters(frmView& f) {
    f.setReportParameter("", "", "", "", "", false);
}

} // namespace

void frmView::LoadMoreReports() {
    ui::SetMousePointer(ui::vbHourglass);
    auto& shared = app::Shared();
    report::Report* r = nullptr;
    auto open = [&](const char* file) {
        OpenReportFile(file);
        r = Report.get();
    };
    auto text = [](const std::string& v) { return rt::Value(v); };

    switch (WhatReport) {
    case 71:
        // A plain list of the period: neither the hospital's name nor its address is set.
        Caption("Monthly Classification of Medicare Claims");
        open("MedicareClaimsClassification.rpt");
        SetParameter(*r, "@STRSTARTDATE", text(StartDate));
        SetParameter(*r, "@STRENDDATE", text(EndDate));
        break;

    case 72:
        Caption("Form 3 and 4 New Born");
        open("Part3And4NewBorn.rpt");
        SetHeaderTexts();
        SetParameter(*r, "PATIENTNAME", text(PatientName));
        SetParameter(*r, "IDNUM", text(IdNum));
        break;

    case 73: {
        Caption("Form 3 and 4");
        if (app::profile::PreparesPart34Info()) RunAddInfoPart34(IdNum);
        // The all-case-rate layout is for admissions from the date the hospital adopted it; for an
        // earlier admission, or one without a date, no report is opened and the loading fails.
        std::string admitted = app::GetAdmissionDate(rt::Trim(IdNum));
        std::optional<rt::DateTime> admission = rt::DateTime::ParseText(admitted);
        if (!admission || admission->DatePart() < shared.ACRFormsImplementationDate.DatePart())
            throw report::Error("Admission " + rt::Trim(IdNum) +
                                (admitted.empty() ? " has no admission date"
                                                  : " was admitted before the all-case-rate forms") +
                                ": that layout has no all-case-rate claim back page for it.");
        std::string id = rt::Trim(IdNum);
        bool direct = claims::IsDirectFilerNumber(id);
        open(direct ? "Part3And4ACR_Direct.rpt" : "Part3And4ACR.rpt");
        PositionParameters(*this);
        break;
    }

    case 74:
        Caption("TRANSMITTAL REPORT REPRINT");
        open("Transmittal_Reprint.rpt");
        SetHeaderTexts();
        SetParameter(*r, "@STARTDATE", text(StartDate));
        SetParameter(*r, "@ENDDATE", text(EndDate));
        SetParameter(*r, "@MEDICARETYPE", text(strMedicareType));
        SetParameter(*r, "@PATIENTTYPE", text(strPatientType));
        break;

    case 75:
        Caption("TRANSMITTAL REPORT DELETED");
        open("ListofTransmittalDeleted.rpt");
        SetHeaderTexts();
        SetParameter(*r, "@STARTDATE", text(StartDate));
        SetParameter(*r, "@ENDDATE", text(EndDate));
        break;

    case 76:
        // The hospital's name heads the list; its address is not printed.
        Caption("List of Nearly Elapsed Claims");
        open("NearlyElapsedClaims.rpt");
        r->SetReportTitle(shared.HospitalName);
        SetParameter(*r, "@TYPE", text(strtype));
        break;

    case 87: {
        const Variant* v = VariantOf(kSignatureForms, ReportType);
        if (!v) break; // no form of that type: nothing is opened
        Caption(v->caption);
        open(v->file);
        SetHeaderTexts();
        SetParameter(*r, "@IDNUM", text(IdNum));
        SetParameter(*r, "@SIGNATORYID", text(SignatoryID));
        PositionParameters(*this);
        break;
    }

    case 88:
        if (ReportType < 1 || ReportType > 3) break; // no form of that type: nothing is opened
        Caption("Claim Signature Form");
        if (app::profile::PreparesPart34Info()) RunAddInfoPart34(IdNum);
        open(kSignatureFormParts[ReportType - 1]);
        PositionParameters(*this);
        break;

    case 91: {
        // Claim Form 1: the template to fill by hand (1), or filled from the claim (2).
        const Variant* v = VariantOf(kClaimForm1, ReportType);
        if (!v) break;
        Caption(v->caption);
        open(v->file);
        SetHeaderTexts();
        SetParameter(*r, "@IDNUM", text(IdNum));
        break;
    }

    case 90: {
        const Variant* v = VariantOf(kClaimForm4, ReportType);
        if (!v) break;
        Caption(v->caption);
        open(v->file);
        SetHeaderTexts();
        SetParameter(*r, "@IDNUM", text(IdNum));
        SetParameter(*r, "@USERID", text(UserID));
        PositionParameters(*this);
        break;
    }

    default:
        break;
    }
}

} // namespace print
