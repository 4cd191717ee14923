/*
 * Prints one copy of Claim Form 2 per button press. A press builds a new report in the state
 * shared through Form2State(), chooses its file by admission date, fills doctors, formulas and
 * parameters, and shows the preview modally. When that closes, the follow-up sheets run through
 * the main viewer, reading the same shared state and the flags kept in app::Shared(). The report
 * must be open before anything is set on it, and everything must be set before the preview is
 * shown.
 */
#include "print/frmForm2.h"

#include <filesystem>
#include <stdexcept>

#include "app/HospitalProfile.h"
#include "app/Queries.h"
#include "app/Shared.h"
#include "app/UserConfig.h"
#include "platform/db/Quote.h"
#include "platform/report/Error.h"
#include "platform/runtime/Convert.h"
#include "platform/runtime/DateTime.h"
#include "platform/runtime/Format.h"
#include "platform/runtime/Text.h"
#include "print/ClaimForm2.h"
#include "print/HandOver.h"
#include "print/TrackingBarcode.h"
#include "print/frmViewCatalogue.h"
#include "print/frmViewForm2.h"

namespace print {

namespace {

constexpr const char* kSettingsApp = "ORVANE";
constexpr const char* kSettingsSection = "MEDICARE";
constexpr const char* kTrackingKey = "printTrackingNumberForm2";

// The date decides the layout, so a blank or unreadable one stops the copy instead of falling back
// to a default.
rt::DateTime AdmissionDate(const std::string& text) {
    auto d = rt::DateTime::ParseText(text);
    if (rt::Trim(text).empty() || !d)
        throw std::invalid_argument("The admission date of " + rt::Trim(app::Shared().CurrentIDNum) +
                                    " is not a date: '" + text + "'.");
    return *d;
}

// NewForm2Application must have run first: the report is opened through the application it
// creates.
void OpenForm2Report(const std::string& file) {
    auto& st = Form2State();
    st.Form2Report =
        st.Form2ReportApp->OpenReport(std::filesystem::path(frmView::ProgramFolder()) / "Reports" / file);
    st.Form2Report->SetConnection(app::Connection());
}

void NewForm2Application() {
    auto& st = Form2State();
    // The old report is released before the application that opened it is replaced.
    st.Form2Report.reset();
    st.Form2ReportApp = std::make_unique<report::Application>(&app::Connection());
}

void ShowPreview(int16_t n, bool setClaim) {
    auto& preview = ui::Forms::Get<frmViewForm2>();
    // Without setClaim this function assigns neither Index nor IdNum; the second sheet in
    // QtrvFollowUp is shown that way, after the copy's own preview has set them.
    if (setClaim) {
        preview.Index(std::to_string(n));
        preview.IdNum = app::Shared().CurrentIDNum;
    }
    preview.WhatReport = 1;
    preview.Show(ui::vbModal);
}

// Each follow-up print is a new hand-over.
frmView& Viewer() {
    return HandOver();
}

} // namespace

std::string ReadTrackingNumberSetting() {
    return app::GetSetting(kSettingsApp, kSettingsSection, kTrackingKey, "");
}

void SaveTrackingNumberSetting(bool show) {
    app::SaveSetting(kSettingsApp, kSettingsSection, kTrackingKey, show ? "1" : "0");
}

void InstallClaimForm2Windows() {
    auto& hooks = Form2Hooks();
    hooks.ShowPreview = [](int16_t whatReport, const std::string& idNum, int16_t index, int16_t form2Type) {
        auto& preview = ui::Forms::Get<frmViewForm2>();
        preview.WhatReport = whatReport;
        preview.IdNum = idNum;
        // An index of 0 or less, or a form type of 0, means not given, and the preview's own value
        // is left alone.
        if (index > 0) preview.Index(std::to_string(index));
        if (form2Type != 0) preview.Form2Type = form2Type;
        preview.Show(ui::vbModal);
    };
    hooks.ShowCopies = [](bool preprinted, bool hideDoctor, int16_t formCount) {
        auto& w = ui::Forms::Get<frmForm2>();
        // These go in before Show because Form_Load copies them into the check boxes.
        w.Preprinted(preprinted);
        w.HideDoctor(hideDoctor);
        w.FormCount = formCount;
        w.Show(ui::vbModal);
    };
    hooks.ReadTrackingSetting = [] { return ReadTrackingNumberSetting(); };
}

frmForm2::frmForm2() : ui::Form("frmForm2") {
    Caption("Form II Printing");
    Move(0, 0, 4080, 2700);
    StartUpPosition(2);
    KeyPreview(true);
    const char* captions[4] = {"&1st Form", "&2nd Form", "&3rd Form", "&4th Form"};
    // Two buttons to a row: i = 3 lands at left 2040, top 720.
    for (int i = 0; i < 4; ++i) {
        cmdPart(i).Caption(captions[i]);
        cmdPart(i).Move(120 + (i % 2) * 1920, 120 + (i / 2) * 600, 1800, 495);
    }
    chkPrePrinted.Caption("Preprinted");
    chkPrePrinted.Move(120, 1380, 1800, 255);
    chkHideDoctor.Caption("Hide Doctor");
    chkHideDoctor.Move(2040, 1380, 1800, 255);
    cmdClose.Caption("&Close");
    cmdClose.Move(2040, 1740, 1800, 495);
    cmdPart.On(&ui::CommandButton::Click, [this](int Index) { cmdPart_Click(Index); });
    cmdClose.Click = [this] { cmdClose_Click(); };
}

void frmForm2::Form_Load() {
    chkPrePrinted.Value(preprinted_ ? ui::vbChecked : ui::vbUnchecked);
    chkHideDoctor.Value(hideDoctor_ ? ui::vbChecked : ui::vbUnchecked);
    // All four are switched off first, so a count of 2 leaves just the first two usable and a
    // count of 0 none.
    for (int i = 0; i < 4; ++i)
        cmdPart(i).Enabled(false);
    for (int i = 0; i < FormCount && i < 4; ++i)
        cmdPart(i).Enabled(true);
}

void frmForm2::Form_KeyPress(int& KeyAscii) {
    // 27 is Esc; KeyPreview, set in the constructor, lets the window see the key before the
    // focused control does.
    if (KeyAscii == 27) Unload();
}

void frmForm2::cmdClose_Click() {
    Unload();
}

void frmForm2::cmdPart_Click(int Index) {
    PrintCopy(static_cast<int16_t>(Index + 1));
}

void frmForm2::PrintCopy(int16_t n) {
    try {
        PrintCopySteps(n);
    } catch (const std::exception& e) {
        // The copy stops here; what was shown or run stays, and the clerk may try again.
        ui::SetMousePointer(ui::vbDefault);
        ui::MsgBox(e.what(), ui::vbOKOnly);
    }
}

// A throw at any step skips the later ones, so a copy whose date or parameters fail reaches no
// preview.
void frmForm2::PrintCopySteps(int16_t n) {
    auto& s = app::Shared();
    auto& st = Form2State();
    ui::SetMousePointer(ui::vbHourglass);

    NewForm2Application();
    admissionDate_ = app::GetAdmissionDate(s.CurrentIDNum);
    const rt::DateTime admitted = AdmissionDate(admissionDate_);
    // An admission on the forms date itself already counts as newer. This flag governs the
    // parameters and follow-up sheets, while newerDefinition governs which file is opened.
    const bool newerLayout = admitted >= s.FormsImplementationDate;
    // The newer definition only when the server's clock has reached the forms date too.
    const bool newerDefinition = newerLayout && s.ServerDate >= s.FormsImplementationDate;

    const bool preprinted = chkPrePrinted.Value() == ui::vbChecked;
    // Kept in the shared state because PartV reads it after the preview has closed.
    s.PrintPreprinted = preprinted;
    if (newerDefinition)
        OpenForm2Report(preprinted ? "NewClaimForm2_Preprinted.rpt" : "NewClaimForm2.rpt");
    else
        OpenForm2Report(preprinted ? "NewClaimWithICD_PrePrinted.rpt" : "NewClaimWithICD.rpt");

    SetForm2PhysicianPart(n);
    SetForm2SurgeonPart(n);
    SetForm2AnesthesiologistPart(n);
    SetForm2Formulas(true, chkHideDoctor.Value() == ui::vbChecked);

    if (newerLayout) {
        SetForm2CardiologistPart(n, s.CurrentIDNum);
        trackingNumber_ = app::GetTrackingNumber(s.CurrentIDNum);
        SetForm2Parameter(109, rt::Value(TrackingBarcodeText(trackingNumber_)));
        // A setting that was never stored is empty and reads as 0, so the tracking number stays
        // hidden until the setting is switched on.
        const bool show = rt::Val(ReadTrackingNumberSetting()) != 0;
        report::FormulaFieldDefinition* options = nullptr;
        for (auto& f : st.Form2Report->FormulaFields())
            if (f.FormulaFieldName() == "{@Options}") {
                options = &f;
                break;
            }
        if (!options)
            throw report::Error("The report " + st.Form2Report->Name() + " has no formula field {@Options}.");
        options->SetText(show ? "BooleanVar ShowTrackingNumber:=true"
                              : "BooleanVar ShowTrackingNumber:=false");
    }

    // Needed before the preview, since it sets parameter 85; PartV later passes the same PTBFlag
    // on as its title.
    HospitalClaimFlag();

    const std::string copy = std::to_string(n);
    if (app::profile::PrintsForm2CopyNumber()) SetForm2Parameter(94, rt::Value(copy));
    // Parameter 109 already holds the barcode on the newer layout, so only the older one receives
    // the copy number in 108 and the sheet number in 109.
    if (app::profile::Form2CopiesFollowWithParts34() && !newerLayout) {
        SetForm2Parameter(108, rt::Value(copy));
        SetForm2Parameter(109, rt::Value(std::string("1")));
    }

    // Modal, so the sheets below wait until the clerk has closed the preview.
    ShowPreview(n, true);

    if (s.IsAllowSeparatePart45) PrintBlankForm(5);
    PartV(newerLayout);
    ui::SetMousePointer(ui::vbDefault);
    FurtherSheets();
    if (app::profile::Form2CopiesFollowWithParts34()) QtrvFollowUp(n, newerLayout);
}

void frmForm2::HospitalClaimFlag() {
    auto& s = app::Shared();
    if (app::LoadPTBFlag(s.CurrentIDNum)) {
        // Held only in PTBFlag: the next copy asks again.
        s.PTBFlag =
            ui::MsgBox("Is it Hospital Claim?", ui::vbYesNo | ui::vbQuestion) == ui::vbYes ? "Y" : "N";
        SetForm2Parameter(85, rt::Value(s.PTBFlag));
    } else {
        // Anything other than "Y", an empty flag included, prints as "N"; PTBFlag itself is not
        // changed here.
        SetForm2Parameter(85, rt::Value(std::string(s.PTBFlag == "Y" ? "Y" : "N")));
    }
}

void frmForm2::PartV(bool newerLayout) {
    auto& s = app::Shared();
    if (!newerLayout || !s.isAllowPrintPartV || !app::profile::PrintsPartV()) return;
    auto& v = Viewer();
    // Preprinted copies take "1" and numeric claim numbers "2" without a question; for other claim
    // numbers the clerk chooses between "4" and "2".
    if (s.PrintPreprinted)
        v.MedicType = "1";
    else if (rt::IsNumeric(s.CurrentIDNum))
        v.MedicType = "2";
    else
        v.MedicType = ui::MsgBox("Do you want Preprinted Part 5?", ui::vbYesNo | ui::vbQuestion) == ui::vbYes
                          ? "4"
                          : "2";
    v.Title = s.PTBFlag;
    v.IdNum = s.CurrentIDNum;
    v.TotalPF = rt::PlainNumber(s.TotalMedicarePF);
    v.TotalDeduction = rt::Format(Form2State().PatientClaimTotal);
    GivePartVSignatory(v);
    v.WhatReport = 37;
    v.Show(ui::vbModal);
}

// The three sheets are independent, and each calls Viewer() again, which clears the last one's
// values; that is why IdNum is given every time.
void frmForm2::FurtherSheets() {
    auto& s = app::Shared();
    auto& st = Form2State();
    // With 6 diagnoses allowed, a claim with 6 gets no extra sheet and one with 7 does.
    if (s.isAllowPrintOutDiagnosis && st.ClaimDiagnosisCount > s.AllowedPrintOutDiagnosis) {
        auto& v = Viewer();
        v.IdNum = s.CurrentIDNum;
        v.WhatReport = 45;
        v.Show(ui::vbModal);
    }
    if (app::HasOPDischargeRows(s.CurrentIDNum)) {
        auto& v = Viewer();
        v.IdNum = s.CurrentIDNum;
        v.StartDate = app::GetFirstOPDischarge(s.CurrentIDNum);
        v.EndDate = app::GetLastOPDischarge(s.CurrentIDNum);
        v.DoctorID = kEveryDoctor;
        v.WhatReport = 48;
        v.Show(ui::vbModal);
    }
    if (app::profile::AttachesLongServices() && st.ServicesSeeAttached) {
        auto& v = Viewer();
        v.IdNum = s.CurrentIDNum;
        v.WhatReport = 56;
        v.Show(ui::vbModal);
    }
}

void frmForm2::QtrvFollowUp(int16_t n, bool newerLayout) {
    auto& s = app::Shared();
    auto& st = Form2State();
    // The diagnoses that did not fit go on a second sheet of the older layout, with the first doctors.
    if (!newerLayout && st.ClaimDiagnosisCount > s.AllowedPrintOutDiagnosis) {
        // This replaces the copy's report in the shared state, so nothing after this point can
        // still use the first sheet.
        NewForm2Application();
        OpenForm2Report("NewClaimWithICD.rpt");
        SetForm2PhysicianPart(1);
        SetForm2SurgeonPart(1);
        SetForm2AnesthesiologistPart(1);
        SetForm2Formulas(true, false);
        SetForm2Parameter(84, rt::Value(std::string()));
        // The second sheet needs its own parameter 85, so the clerk may be asked the hospital
        // claim question again.
        HospitalClaimFlag();
        SetForm2Parameter(108, rt::Value(std::to_string(n)));
        SetForm2Parameter(109, rt::Value(std::string("2")));
        ShowPreview(n, false);
    }
    const std::string idNum = rt::Trim(s.CurrentIDNum);
    claimUserId_ = app::GetClaimUserID(s.CurrentIDNum);
    // Both calls come before the viewer is shown; if either throws, PrintCopy reports it and this
    // last sheet does not appear.
    PrepareParts34Charges(idNum, rt::Trim(claimUserId_));
    CountPrinting(idNum);
    auto& v = Viewer();
    v.PatientName = app::GetPatientFullName(s.CurrentIDNum);
    v.TotalDeduction = "";
    v.TotalPF = "";
    v.UserID = claimUserId_;
    v.IdNum = s.CurrentIDNum;
    // A first code of "4" selects report 2 with type 1; any other answer, an empty one included,
    // selects report 61, whose type stays at the 0 left by the hand-over.
    if (app::GetFirstICDRVS(s.CurrentIDNum) != "4") {
        v.WhatReport = 61;
    } else {
        v.WhatReport = 2;
        v.ReportType = 1;
    }
    v.Show(ui::vbModal);
}

} // namespace print
