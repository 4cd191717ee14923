// The main window's Claim Form 2 commands ("Medicare &Claim (Form II)" of the Reports menu): Claim Form 2
// of the Posted list's current claim, in the layout each command stands for. Claim Form 2 printing
// chooses the report, fills it, shows it and logs the print; the command waits until it returns.
#include <exception>
#include <string>
#include <utility>

#include "app/Components.h"
#include "app/Queries.h"
#include "app/Shared.h"
#include "platform/runtime/Format.h"
#include "platform/runtime/Text.h"
#include "platform/suite/ClaimObject.h"
#include "print/ClaimForm2.h"
#include "print/frmView.h"
#include "shell/WindowCatalogue.h"
#include "shell/frmMedicare.h"

namespace shell {

namespace {

constexpr int kPostedTab = 4;
constexpr int kAdmissionColumn = 4;
// The claim form has five lines of final diagnoses; a claim with fewer gets empty ones.
constexpr int kForm2DiagnosisLines = 5;

} // namespace

print::ClaimForm2PrintFunction& frmMedicare::ClaimForm2Printer = print::ClaimForm2Printer();

void frmMedicare::PrintClaimForm2Command(int16_t printType, const std::string& status) {
    if (ssTabMed.Tab() != kPostedTab) return;
    ui::ListGrid& list = flexMSHList(kPostedTab);
    const std::string idNum = list.TextMatrix(list.Row(), kAdmissionColumn);
    suite::ClaimObject& claim = app::ClaimObject();
    if (!claim.OpenClaim(idNum)) return;

    auto& diagnoses = claim.History.Diagnoses;
    for (int position = 1; position <= kForm2DiagnosisLines; ++position)
        if (diagnoses.Count() < position) diagnoses.Add(position, "", "");

    // What an entry window would hand over comes from this claim and this command, never from the claim
    // printed before.
    print::LoadForm2HandOverValues(claim);
    app::Shared().PrintPreprinted = printType == 2 || printType == 4 || printType == 6;
    app::Shared().PrintMaternityPackage = printType == 5 || printType == 6;

    sbMedicare.Panels(1).Text(status);
    const std::string printed = rt::Trim(list.TextMatrix(list.Row(), kAdmissionColumn));
    // Claim Form 2 printing and its viewer read the claim being printed from the shared admission number.
    IdNum(printed);
    try {
        ClaimForm2Printer(printed, printType, false);
        claim.RecordClaimUser(printed, app::EmployeeCode());
    } catch (const std::exception& e) {
        // The user is recorded only for a claim that printed; the clerk learns why it did not.
        sbMedicare.Panels(1).Text("");
        ui::SetMousePointer(ui::vbDefault);
        ui::MsgBox(std::string("ERROR : ") + e.what(), ui::vbCritical);
        return;
    }
    sbMedicare.Panels(1).Text("");
}

void frmMedicare::mnuPPFNew_Click() {
    PrintClaimForm2Command(4, "Generating Form II (Pre-printed)...");
}

// The standard layout of the claim's period: Claim Form 2 printing picks it by the admission date, also
// once the newer forms are in use.
void frmMedicare::mnuSFNew_Click() {
    PrintClaimForm2Command(3, "Generating Form II...");
}

void frmMedicare::mnuMaternity_Click() {
    PrintClaimForm2Command(5, "Generating Form II (Pre-printed)...");
}

void frmMedicare::mnuPPFormOld_Click() {
    PrintClaimForm2Command(2, "Generating Form II...");
}

void frmMedicare::mnuStandardForm2_Click() {
    PrintClaimForm2Command(1, "Generating Form II...");
}

// The admission number and patient name of the current row of the tab the clerk sees; empty when the
// list has no row there.
std::pair<std::string, std::string> frmMedicare::SelectedAdmission() {
    const int tab = ssTabMed.Tab();
    ui::ListGrid& g = tab == 2 ? flexMSHSubList : flexMSHList(tab);
    const int column = tab == 0 || tab == 4 ? 4 : tab == 2 ? 3 : 1;
    if (g.Row() < g.FixedRows() || g.Row() >= g.Rows() || column >= g.Cols()) return {};
    return {rt::Trim(g.TextMatrix(g.Row(), column)), rt::Trim(g.TextMatrix(g.Row(), 0))};
}

void frmMedicare::mnuClaimForm3_Click(ui::Menu& item, int16_t reportType) {
    // The claim printed is the one selected on the list in view, never a row clicked earlier on another
    // tab.
    const auto [idNum, patientName] = SelectedAdmission();
    if (idNum.empty()) {
        ui::MsgBox("Please select a patient from the list first.", ui::vbInformation, "Claim Form 3");
        return;
    }
    item.Enabled(false);
    if (app::Shared().ServerDate < app::Shared().FormsImplementationDate) {
        WindowCatalogue::Let("frmClaimForm3", "IdNum", idNum);
        WindowCatalogue::Let("frmClaimForm3", "PatientName", patientName);
        // The stored discharge, not the date the claim was computed.
        const auto discharged = rt::DateTime::ParseText(app::GetDischargeDate(idNum));
        WindowCatalogue::Let("frmClaimForm3", "DCRDate",
                             discharged ? rt::Format(*discharged, "MM/dd/yyyy") : std::string());
        WindowCatalogue::ShowModal("frmClaimForm3");
        return;
    }
    auto& view = ui::Forms::Get<print::frmView>();
    view.ReportType = reportType;
    view.WhatReport = 64;
    view.IdNum = idNum;
    view.Show(ui::vbModal);
}

} // namespace shell
