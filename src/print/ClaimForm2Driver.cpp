// The Claim Form 2 print driver: one admission's form in the layout its print type and admission date
// select, one sheet per group of diagnoses (or the multi-copy window for a claim with several doctors of
// one role), then the companion outputs the hospital's settings ask for. Also the blank forms and the
// Sections III and IV charge preparation with the print count.
#include <algorithm>
#include <filesystem>
#include <memory>
#include <stdexcept>
#include <string>

#include "app/Components.h"
#include "app/HospitalProfile.h"
#include "app/Queries.h"
#include "app/Shared.h"
#include "claims/AdmissionNumber.h"
#include "platform/db/Quote.h"
#include "platform/runtime/Convert.h"
#include "platform/runtime/Format.h"
#include "platform/runtime/Text.h"
#include "suite/ClaimObject.h"
#include "platform/ui/Desktop.h"
#include "platform/ui/Ui.h"
#include "print/ClaimForm2.h"
#include "print/TrackingBarcode.h"
#include "print/frmViewCatalogue.h"

namespace print {

namespace {

// Prints one claim by opening a report layout, filling its numbered parameters from the shared
// claim object and handing it to the preview. PrintClaimForm2 drives this: it opens the claim,
// picks the layout from print type and dates, and for each sheet opens the report, fills doctors
// and claim values, shows it, then runs the companion outputs. The open report and values such as
// ClaimDiagnosisCount live in one ClaimForm2State created on first use. Parameters can be set only
// after OpenForm2, and the companion outputs depend on what SetForm2Formulas left in that state.
// Other windows are reached through replaceable hooks.
std::unique_ptr<ClaimForm2State>& StatePtr() {
    static std::unique_ptr<ClaimForm2State> state;
    return state;
}

// Throws instead of falling back to a default date, because the layout, the sheet count and most
// companion outputs are decided by comparing this date.
rt::DateTime AdmissionDateOf(const std::string& idNum) {
    std::string text = app::GetAdmissionDate(idNum);
    if (!rt::IsDate(text))
        throw std::runtime_error("The admission date of " + idNum + " cannot be read as a date.");
    return rt::CDate(text);
}

// The claim's own hospital-claim answer: the stored one, else the clerk's (held only in PTBFlag, so the
// next print of the claim asks again).
std::string OwnHospitalClaimFlag(const std::string& idNum) {
    auto& s = app::Shared();
    if (app::LoadPTBFlag(idNum))
        s.PTBFlag =
            ui::MsgBox("Is it Hospital Claim?", ui::vbYesNo | ui::vbQuestion) == ui::vbYes ? "Y" : "N";
    // Anything but "Y", an empty flag included, counts as "N", so position 85 gets one of two
    // values.
    return s.PTBFlag == "Y" ? "Y" : "N";
}

// Also leaves this claim's answer in PTBFlag, which the Part V hand-over reads for print types 3
// and 4 without asking a second time.
void HospitalClaimFlag(const std::string& idNum) {
    SetForm2Parameter(85, rt::Value(OwnHospitalClaimFlag(idNum)));
}

void OpenForm2(const std::string& file) {
    auto& st = Form2State();
    // The old report goes before the Application that opened it is replaced. If opening the new
    // file then throws, no report is left open and SetForm2Parameter fails instead of writing into
    // the previous layout.
    st.Form2Report.reset();
    st.Form2ReportApp = std::make_unique<report::Application>(&app::Connection());
    st.Form2Report =
        st.Form2ReportApp->OpenReport(std::filesystem::path(frmView::ProgramFolder()) / "Reports" / file);
}

// A missing preview hook is an error, since the form would otherwise vanish silently. The driver
// passes the sheet number as index; blank forms pass 0.
void ShowPreview(int16_t whatReport, const std::string& idNum, int16_t index, int16_t form2Type) {
    auto& hook = Form2Hooks().ShowPreview;
    if (!hook) throw std::runtime_error("The Claim Form 2 preview is not available.");
    hook(whatReport, idNum, index, form2Type);
}

// Modal, so the driver waits until the window is closed before it refills the same frmView for the
// next output.
void ShowViewer() {
    ui::Forms::Get<frmView>().Show(ui::vbModal);
}

// Val reads the leading number: "1" shows the tracking number, while "0", an empty text, a word or
// a missing hook hides it.
bool ShowTrackingNumber() {
    auto& hook = Form2Hooks().ReadTrackingSetting;
    std::string text = hook ? rt::Trim(hook()) : std::string();
    return rt::Val(text) != 0;
}

// The tracking switch of the newer layouts.
void SetOptionsFormula() {
    auto& s = app::Shared();
    for (auto& f : Form2State().Form2Report->FormulaFields()) {
        if (f.FormulaFieldName() != "{@Options}") continue;
        // Read only once the field is found, so a layout without the switch never calls the hook.
        bool show = ShowTrackingNumber();
        // These layouts take the switch as first written; a trailing " as boolean" is no formula text
        // and would stop the print, so it is left off.
        if (app::profile::UsesOlderTrackingSwitch() || s.PrintPreprinted)
            f.SetText(std::string("BooleanVar ShowTrackingNumber:= ") + (show ? "True" : "False"));
        else
            f.SetText(show ? "BooleanVar ShowTrackingNumber:=true" : "BooleanVar ShowTrackingNumber:=false");
        return;
    }
    // A layout without the switch simply has no tracking number to show.
}

void FillDoctors(int16_t copy) {
    SetForm2PhysicianPart(copy);
    SetForm2SurgeonPart(copy);
    SetForm2AnesthesiologistPart(copy);
}

} // namespace

ClaimForm2State& Form2State() {
    if (!StatePtr()) StatePtr() = std::make_unique<ClaimForm2State>();
    return *StatePtr();
}

// Destroys the open report too, so references taken earlier from Form2State() dangle. The hooks
// are kept separately and survive.
void ResetForm2State() {
    StatePtr().reset();
}

ClaimForm2PrintFunction& ClaimForm2Printer() {
    static ClaimForm2PrintFunction printer = PrintClaimForm2;
    return printer;
}

ClaimForm2Hooks& Form2Hooks() {
    static ClaimForm2Hooks hooks;
    return hooks;
}

// A position's use depends on the layout: 109 takes the tracking barcode on the newer layouts but
// "1" or "2" on the older one.
void SetForm2Parameter(int position, const rt::Value& value) {
    auto& report = Form2State().Form2Report;
    if (!report) throw report::Error("No Claim Form 2 report is open.");
    report->ParameterFields().Item(position).AddCurrentValue(value);
}

// Four diagnoses go on a sheet: 4 give "1", 7 give "2" and 9 give "3". A claim without diagnoses
// still gets one sheet.
std::string GetForm2DiagnosisSheet(const std::string& IDNum) {
    auto rs = app::Connection().Open(
        "SELECT COUNT(DiagID) [Total] from Medicare..tbMedDiagnosis Where IDNum = " + db::Quote(IDNum));
    long count =
        rs.IsEOF() || rs.Fields("Total").IsNull() ? 0 : static_cast<long>(rs.Fields("Total").ToDouble());
    if (count >= 5 && count <= 8) return "2";
    if (count >= 9 && count <= 12) return "3";
    return "1";
}

// For the other types Form2ClaimValues stops after the final diagnosis at position 51, leaving the
// coded diagnoses and everything after them unset.
bool Form2WithICD(int16_t printType) {
    return printType >= 3 && printType <= 8;
}

std::string Form2ReportFile(int16_t printType, rt::DateTime serverDate, rt::DateTime admissionDate) {
    auto& s = app::Shared();
    const rt::DateTime forms = s.FormsImplementationDate, acr = s.ACRFormsImplementationDate;
    // The later date is tested first, or an all-case-rate admission would stop at the forms date.
    // With the forms date on 1 March and the all-case-rate date on 1 June, a print on 20 June
    // gives the older file for a February admission, NewClaimForm2 for April and NewClaimForm2ACR
    // for 10 June.
    auto standard = [&](const char* older) -> std::string {
        if (serverDate < forms) return older;
        if (admissionDate >= acr) return "NewClaimForm2ACR.rpt";
        if (admissionDate >= forms) return "NewClaimForm2.rpt";
        return older;
    };
    // Both dates must have reached the forms date. There is no separate all-case-rate file here,
    // so those admissions take the same preprinted layout.
    auto preprinted = [&](const char* older) -> std::string {
        return serverDate >= forms && admissionDate >= forms ? "NewClaimForm2_Preprinted.rpt" : older;
    };
    switch (printType) {
    case 1:
        return "NewClaim.rpt";
    case 2:
        return "NewClaim_Old.rpt";
    case 3:
        return standard("NewClaimWithICD.rpt");
    case 4:
        return preprinted("NewClaimWithICD_PrePrinted.rpt");
    case 5:
        return standard("NewClaimMaternity.rpt");
    case 6:
        return preprinted("NewClaimMaternity_Preprinted.rpt");
    case 7:
        return "NewClaimTBDots.rpt";
    case 8:
        return "NewClaimTBDotsPreprinted.rpt";
    case 9:
        return "NewClaimForm2_Preprinted_2.rpt";
    case 10:
        return "NewClaimForm2_2.rpt";
    case 11:
        return "NewClaimForm2_Preprinted_3.rpt";
    case 12:
        return "NewClaimForm2_3.rpt";
    default:
        return {};
    }
}

std::string Form2BarcodeParameter(const std::string& trackingNumber) {
    return TrackingBarcodeText(trackingNumber);
}

void PrepareParts34Charges(const std::string& IDNum, const std::string& user) {
    std::string id = rt::Trim(IDNum), u = rt::Trim(user);
    auto& c = app::Connection();
    c.Execute("Medicare..Medic_CreateTempTable " + db::Quote(id) + "," + db::Quote(u));
    // Digits only: an out-patient "P..." number or a text such as "1E5" is never an in-patient admission.
    bool inPatient = claims::IsAllDigitsNumber(id);
    // "10023" runs the in-patient procedure and "P10023" the OP one, both with the claim and user
    // just given to Medic_CreateTempTable.
    c.Execute(std::string(inPatient ? "Medicare..Medic_AutoComputeCharges "
                                    : "Medicare..Medic_AutoComputeChargesOP ") +
              db::Quote(id) + "," + db::Quote(u));
}

// The database does the increment in one statement, so two prints at once both count; a null count
// becomes 1.
void CountPrinting(const std::string& IDNum) {
    app::Connection().Execute(
        "Update Medicare..tbMedActual set CountPrinting = IsNull(CountPrinting,0) + 1 where IDNum = " +
        db::Quote(rt::Trim(IDNum)));
}

void PrintClaimForm2(const std::string& IDNum, int16_t printType, bool hideDoctor) {
    auto& s = app::Shared();
    auto& claim = app::ClaimObject();
    if (!claim.OpenClaim(IDNum)) return;
    const rt::DateTime admission = AdmissionDateOf(IDNum);
    // The three periods exclude each other as long as the all-case-rate date is not before the
    // forms date.
    const bool acr = admission >= s.ACRFormsImplementationDate;
    const bool formsPeriod = !acr && admission >= s.FormsImplementationDate;
    const bool beforeForms = admission < s.FormsImplementationDate;
    const bool maternity = printType == 5 || printType == 6;

    int copies = 0;
    // An all-case-rate claim keeps 0 copies and so never goes to the copies window; it spreads
    // over sheets instead. Otherwise the largest role decides: two physicians and one surgeon make
    // 2 copies.
    if (!acr)
        copies = std::max({claim.Doctors.Physicians.Count(), claim.Doctors.Surgeons.Count(),
                           claim.Doctors.Anesthesiologists.Count()});
    const int sheets = acr ? static_cast<int>(rt::Val(GetForm2DiagnosisSheet(IDNum))) : 1;

    if (copies > 1) {
        ui::SetMousePointer(ui::vbDefault);
        auto& hook = Form2Hooks().ShowCopies;
        if (!hook) throw std::runtime_error("The Claim Form 2 copies window is not available.");
        hook(printType == 6, hideDoctor, static_cast<int16_t>(copies));
        return;
    }

    const std::string file = Form2ReportFile(printType, s.ServerDate, admission);
    if (file.empty()) return; // no layout for that print type

    auto& view = ui::Forms::Get<frmView>();
    for (int sheet = 1; sheet <= sheets; ++sheet) {
        // Opened afresh for each sheet, so parameters added for the previous sheet do not carry
        // over.
        OpenForm2(file);
        FillDoctors(1);
        if (acr) {
            // Must come before SetForm2Formulas, which prints the hearing test, MCP and LMP values
            // this call carries over to positions 201 to 203. The other way round they would be a
            // previous claim's.
            SetForm2ConfinementFormulas(IDNum);
        } else if (formsPeriod) {
            SetForm2CardiologistPart(1, IDNum);
            if (maternity) SetForm2Parameter(108, rt::Value(true));
        }
        // The newer layouts, the all-case-rate form among them, print the tracking number as a barcode.
        if (acr || formsPeriod) {
            SetForm2Parameter(109, rt::Value(Form2BarcodeParameter(app::GetTrackingNumber(IDNum))));
            SetOptionsFormula();
        }
        // Also stores ClaimDiagnosisCount and PatientClaimTotal and sets CurrentIDNum, all of
        // which the outputs below read.
        SetForm2Formulas(Form2WithICD(printType), hideDoctor);
        if (maternity) SetForm2Parameter(84, rt::Value(std::string()));
        if (printType == 3 || printType == 4) HospitalClaimFlag(IDNum);
        if (app::profile::PrintsForm2CopyNumber()) SetForm2Parameter(94, rt::Value(std::string("1")));
        if (app::profile::Form2PrintFollowsWithParts34() && beforeForms) {
            SetForm2Parameter(108, rt::Value(std::string("1")));
            SetForm2Parameter(109, rt::Value(std::string("1")));
        }
        // The sheets are otherwise filled alike; this number and the preview's index tell them
        // apart. Nine diagnoses give sheets "1", "2" and "3".
        if (acr)
            Form2State().Form2Report->ParameterFields().Item(196).SetCurrentValue(
                rt::Value(std::to_string(sheet)), 12);
        ShowPreview(1, IDNum, static_cast<int16_t>(sheet), 0);

        // Opens another layout in place of the claim form, so it has to follow the preview, and no
        // claim form parameter may be set after it.
        if (!acr && s.IsAllowSeparatePart45) PrintBlankForm(5);

        if (beforeForms && s.isAllowPrintPartV && app::profile::PrintsPartV()) {
            view.NewHandOver();
            // Without preprinted paper, a number ending in a digit takes "2" unasked; one ending
            // in a letter, such as "1001B", asks and gives "4" or "2". The empty test protects
            // back(), which is undefined on an empty string.
            if (s.PrintPreprinted)
                view.MedicType = "1";
            else if (!IDNum.empty() && IDNum.back() >= '0' && IDNum.back() <= '9')
                view.MedicType = "2";
            else
                view.MedicType =
                    ui::MsgBox("Do you want Preprinted Part 5?", ui::vbYesNo | ui::vbQuestion) == ui::vbYes
                        ? "4"
                        : "2";
            // The form's own answer where it asked for one; otherwise (the maternity forms among them)
            // this claim's, never the answer of the claim printed before.
            view.Title = printType == 3 || printType == 4 ? s.PTBFlag : OwnHospitalClaimFlag(IDNum);
            view.IdNum = IDNum;
            view.TotalPF = rt::Format(s.TotalMedicarePF);
            view.TotalDeduction = rt::Format(Form2State().PatientClaimTotal);
            GivePartVSignatory(view);
            view.WhatReport = 37;
            ShowViewer();
        }
        ui::SetMousePointer(ui::vbDefault);

        // Strictly more than allowed: with a limit of 5, five diagnoses attach nothing and six
        // attach the list.
        if (!acr && s.isAllowPrintOutDiagnosis &&
            Form2State().ClaimDiagnosisCount > s.AllowedPrintOutDiagnosis) {
            view.NewHandOver();
            view.IdNum = IDNum;
            view.WhatReport = 45;
            ShowViewer();
        }
        if (app::HasOPDischargeRows(IDNum)) {
            view.NewHandOver();
            view.IdNum = IDNum;
            view.StartDate = app::GetFirstOPDischarge(IDNum);
            view.EndDate = app::GetLastOPDischarge(IDNum);
            view.DoctorID = kEveryDoctor;
            view.WhatReport = 48;
            ShowViewer();
        }
        if (app::profile::AttachesLongServices() && Form2State().ServicesSeeAttached) {
            view.NewHandOver();
            view.IdNum = IDNum;
            view.WhatReport = 56;
            ShowViewer();
        }
        if (app::profile::Form2PrintFollowsWithParts34()) {
            if (beforeForms && Form2State().ClaimDiagnosisCount > s.AllowedPrintOutDiagnosis) {
                // The claim has more diagnoses than the form holds: the with-ICD form once more.
                OpenForm2("NewClaimWithICD.rpt");
                FillDoctors(1);
                SetForm2Formulas(true, hideDoctor);
                SetForm2Parameter(84, rt::Value(std::string()));
                HospitalClaimFlag(IDNum);
                SetForm2Parameter(108, rt::Value(std::string("1")));
                SetForm2Parameter(109, rt::Value(std::string("2")));
                ShowPreview(1, IDNum, static_cast<int16_t>(sheet), 0);
            }
            const std::string user = rt::Trim(app::GetClaimUserID(IDNum));
            // Runs before the viewer opens, so the charges are prepared by the time the report is
            // shown.
            PrepareParts34Charges(IDNum, user);
            CountPrinting(IDNum);
            view.NewHandOver();
            view.PatientName = app::GetPatientFullName(IDNum);
            view.TotalDeduction = "";
            view.TotalPF = "";
            view.UserID = user;
            view.IdNum = IDNum;
            if (app::GetFirstICDRVS(IDNum) == "4") {
                view.WhatReport = 2;
                view.ReportType = 1;
            } else {
                view.WhatReport = 61;
            }
            ShowViewer();
        }
    }
    // Once per claim, after all sheets. Unlike the preview, a missing hook here is simply skipped.
    if (s.isPart34onEntry && acr && Form2Hooks().PrintACRFormat) Form2Hooks().PrintACRFormat(IDNum);
}

// ---- Blank forms ------------------------------------------------------------------------------------------

void SetBlankFormHospitalFormulas() {
    const auto& h = app::ClaimObject().Hospital;
    // The order is that of positions 1 to 8, so moving an entry prints it in another box.
    const std::string values[] = {h.AccreditationNo, h.Category,     h.Name,     h.Street,
                                  h.OtherAddress,    h.Municipality, h.Province, h.ZipCode};
    for (int i = 0; i < 8; ++i)
        SetForm2Parameter(i + 1, rt::Value(values[i]));
}

// These layouts use positions 1 and 2 for the signatory, where the hospital forms expect
// accreditation number and category.
void SetBlankFormPart4Formulas() {
    const auto& sig = app::ClaimObject().Signatory;
    SetForm2Parameter(1, rt::Value(sig.SignatoryName));
    SetForm2Parameter(2, rt::Value(sig.OfficialCapacity));
}

void PrintBlankForm(int16_t formNumber) {
    static const char* const files[] = {"BlankForm2.rpt", "NewClaimWithICDBlank.rpt", "BlankForm4.rpt",
                                        "Part4And5.rpt", "ClaimNewPart4.rpt"};
    // Unknown numbers print nothing rather than whatever form was open last.
    if (formNumber < 1 || formNumber > 5) return;
    OpenForm2(files[formNumber - 1]);
    // Files 4 and 5 are the Part 4 layouts; a file added to the list must fall on the right side
    // of this test.
    if (formNumber >= 4)
        SetBlankFormPart4Formulas();
    else
        SetBlankFormHospitalFormulas();
    // Uses the number left in the shared state, which during a claim print is the claim just
    // filled.
    ShowPreview(2, app::Shared().CurrentIDNum, 0, 2);
}

} // namespace print
