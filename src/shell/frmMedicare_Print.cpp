// The main window's Claim Form 2 commands ("Medicare &Claim (Form II)" of the Reports menu): Claim Form 2
// of the Posted list's current claim, in the layout each command stands for. Claim Form 2 printing
// chooses the report, fills it, shows it and logs the print; the command waits until it returns.
#include <exception>
#include <string>
#include <utility>
#include <vector>

#include "app/Components.h"
#include "app/Queries.h"
#include "app/Shared.h"
#include "platform/runtime/Format.h"
#include "platform/runtime/Text.h"
#include "suite/ClaimObject.h"
#include "print/ClaimForm2.h"
#include "print/HandOver.h"
#include "print/frmView.h"
#include "shell/MenuCatalogue.h"
#include "shell/WindowCatalogue.h"
#include "shell/frmMedicare.h"

namespace shell {

namespace {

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

void frmMedicare::SayWhereItWorks(const std::string& command, const std::string& lists) {
    ui::MsgBox("\"" + command + "\" works on a claim of the " + lists + ": choose the claim's row there first.",
               ui::vbOKOnly | ui::vbInformation, "Medicare");
}

std::string frmMedicare::ListsNamed(unsigned lists) {
    static const char* const kNames[] = {"In-Patient", "Out-Patient", "Discharge", "Computed", "Posted"};
    std::vector<std::string> named;
    for (int tab = 0; tab <= 4; ++tab)
        if (lists & (1u << tab)) named.push_back(kNames[tab]);
    std::string out;
    for (std::size_t i = 0; i < named.size(); ++i)
        out += (i == 0 ? "" : i + 1 == named.size() ? " or " : ", ") + named[i];
    return out + " list";
}

std::pair<std::string, std::string> frmMedicare::AdmissionFor(const ui::Menu& item, unsigned lists,
                                                              const std::string& title) {
    if (!(lists & (1u << ssTabMed.Tab()))) {
        // The command as the menus lead to it, below the menu bar: "Claim Form 4 > CF4 Page 1".
        std::string command = PlainCaption(item.Caption());
        for (auto* m = dynamic_cast<const ui::Menu*>(&item.Parent()); m;
             m = dynamic_cast<const ui::Menu*>(&m->Parent()))
            if (dynamic_cast<const ui::Menu*>(&m->Parent())) command = PlainCaption(m->Caption()) + " > " + command;
        SayWhereItWorks(command, ListsNamed(lists));
        return {};
    }
    return AdmissionFor(title);
}

std::pair<std::string, std::string> frmMedicare::AdmissionFor(const std::string& title) {
    auto selected = SelectedAdmission();
    if (selected.first.empty()) AskForARow(title);
    return selected;
}

void frmMedicare::AskForARow(const std::string& title) {
    ui::MsgBox("Please select a patient from the list first.", ui::vbInformation, title);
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
    RunClaimPrint([&] {
        auto& view = print::HandOver();
        view.ReportType = reportType;
        view.WhatReport = 64;
        view.IdNum = idNum;
        view.Show(ui::vbModal);
    });
}

void frmMedicare::PrintClaimDocument(const ui::Menu& item, int16_t whatReport, int16_t reportType,
                                     bool employeeUser, bool blankAllowed, const std::string& status) {
    // The Posted list hands over no claim: the template prints blank there, a filled form says where its
    // claim is chosen (a filled form of no claim would look like the selected claim's).
    const auto [idNum, patientName] =
        !blankAllowed                 ? AdmissionFor(item, kListsBeforePosting)
        : ssTabMed.Tab() == kPostedTab ? std::pair<std::string, std::string>()
                                       : SelectedAdmission();
    if (idNum.empty() && !blankAllowed) return;
    // The viewer's print log names the shared admission: the one printed, not the one entered last.
    if (!idNum.empty()) app::Shared().CurrentIDNum = idNum;
    RunClaimPrint([&] {
        if (!status.empty()) {
            ui::SetMousePointer(ui::vbHourglass);
            sbMedicare.Panels(1).Text(status);
        }
        auto& view = print::HandOver();
        view.WhatReport = whatReport;
        view.ReportType = reportType;
        view.UserID = employeeUser ? app::EmployeeCode() : std::string();
        view.IdNum = idNum;
        view.PatientName = patientName;
        view.Show(ui::vbModal);
    });
}

void frmMedicare::DefinePrintCommands() {
    Define(mnuACRFormat, 0, {"frmView"}, [this] { mnuACRFormat_Click(); });
    Define(mnuOldFormat, 0, {"frmView"}, [this] { mnuOldFormat_Click(); });
    Define(mnuCSF_4, 0, {"frmView"}, [this] { mnuCSF_4_Click(); });
    struct Document {
        ui::Menu* item;
        int16_t whatReport, reportType;
        bool employeeUser, blankAllowed;
        const char* status;
    };
    for (const Document& d : {Document{&mnu_CF1_Template, 91, 1, false, true, ""},
                              Document{&mnu_CF1_Complete, 91, 2, false, false, ""},
                              Document{&mnuClaimForm3_NewPCR, 64, 6, false, false, ""},
                              Document{&mnuClaimForm3_NewMCP, 64, 7, false, false, ""},
                              Document{&mnuCF4Page1, 90, 1, true, false, "Gathering Data..."},
                              Document{&mnuCF4Page2, 90, 2, true, false, "Gathering Data..."},
                              Document{&mnu_CourseWard, 90, 3, false, false, ""},
                              Document{&mnu_DrugsMeds, 90, 4, false, false, ""}})
        Define(*d.item, 0, {"frmView"}, [this, d] {
            PrintClaimDocument(*d.item, d.whatReport, d.reportType, d.employeeUser, d.blankAllowed, d.status);
        });
    // Claim Form 2 printing follows an all-case-rate form with its Parts 3 and 4: of the claim it printed.
    print::Form2Hooks().PrintACRFormat = [](const std::string& idNum) {
        const std::string id = rt::Trim(idNum);
        ui::Forms::Get<frmMedicare>().PrintACRFormat(id, app::GetPatientFullName(id));
    };
}

} // namespace shell
