// The main window's claim documents and statements of the Reports menu: Part 4 and 5 and Part V of the
// claim form, the summarized statements of account and the treatment ledgers. Each sets every value its
// report reads, so nothing an earlier print left in the shared viewer reaches the paper.
#include "app/HospitalProfile.h"
#include "app/Queries.h"
#include "app/Shared.h"
#include "platform/db/Quote.h"
#include "platform/runtime/Convert.h"
#include "platform/runtime/DateTime.h"
#include "platform/runtime/Format.h"
#include "platform/runtime/Text.h"
#include "platform/ui/Desktop.h"
#include "print/ClaimForm2.h"
#include "print/frmView2.h"
#include "print/frmViewCatalogue.h"
#include "shell/frmMedicare.h"

namespace shell {

namespace {

// The claim's hospital-claim flag: "Y" when the computation holds none, "" without a computation.
std::string GetPTB(const std::string& idNum) {
    auto rs = app::Connection().Open("Select isnull(isPTB,'Y') as PTB from Medicare..tbMedActual where IDNum = " +
                                     db::Quote(idNum));
    if (rs.IsEOF()) return "";
    return rs.Fields("PTB").IsNull() ? "Y" : rs.Fields("PTB").Text();
}

// Report 37 for the admission: its option, no fees or cash medicines of its own, the claim's signatory.
void ShowPartV(const std::string& medicType, const std::string& idNum) {
    auto& view = ui::Forms::Get<print::frmView>();
    view.MedicType = medicType;
    view.IdNum = idNum;
    view.Title = GetPTB(idNum);
    view.TotalPF = "0";
    view.TotalDeduction = "0";
    print::GivePartVSignatory(view);
    view.WhatReport = 37;
    view.Show(ui::vbModal);
}

void ShowBlankPartVOfTheNewerForm() {
    auto& view2 = ui::Forms::Get<print::frmView2>();
    view2.WhatReport = 3;
    view2.Show(ui::vbModal);
}

} // namespace

void frmMedicare::mnuPart4and5_Click() {
    ShowPartV("5", app::Shared().CurrentIDNum);
}

void frmMedicare::mnuPartVBlank_Click() {
    auto& s = app::Shared();
    if (s.ServerDate >= s.FormsImplementationDate) {
        ShowBlankPartVOfTheNewerForm();
        return;
    }
    if (app::profile::PrintsPartV()) ShowPartV("3", s.CurrentIDNum);
}

void frmMedicare::mnuPartVStandard_Click() {
    auto& s = app::Shared();
    const int tab = ssTabMed.Tab();
    if (tab == 3 || tab == 4) {
        const auto [idNum, name] = SelectedAdmission();
        s.CurrentIDNum = idNum;
    }
    const auto admitted = rt::DateTime::ParseText(app::GetAdmissionDate(s.CurrentIDNum));
    if (admitted && *admitted >= s.FormsImplementationDate) {
        sbMedicare.Panels(1).Text("Generating Blank Part 4 And 5...");
        if (s.IsAllowSeparatePart45)
            ShowBlankPartVOfTheNewerForm();
        else
            print::PrintBlankForm(4);
        sbMedicare.Panels(1).Text("");
        return;
    }
    if (!s.CurrentIDNum.empty() && app::profile::PrintsPartV()) ShowPartV("2", s.CurrentIDNum);
}

void frmMedicare::StatementOfAccount_Click(int16_t reportType, bool wait) {
    const auto [idNum, name] = SelectedAdmission();
    if (idNum.empty()) return;
    auto& view = ui::Forms::Get<print::frmView>();
    view.IdNum = idNum;
    view.ReportType = reportType;
    view.WhatReport = 58;
    if (!wait) {
        view.Show();
        return;
    }
    ui::SetMousePointer(ui::vbHourglass);
    sbMedicare.Panels(1).Text("Generating Report");
    view.Show(ui::vbModal);
    sbMedicare.Panels(1).Text("");
    ui::SetMousePointer(ui::vbDefault);
}

void frmMedicare::TreatmentLedger_Click(int16_t reportType) {
    const auto [idNum, name] = SelectedAdmission();
    if (idNum.empty()) return;
    auto& view = ui::Forms::Get<print::frmView>();
    view.IdNum = idNum;
    view.ReportType = reportType;
    // The ledger covers every session of the patient, never the period another report left.
    view.StartDate = rt::Format(rt::DateTime::FromParts(1900, 1, 1), "MM/dd/yyyy");
    view.EndDate = rt::Format(app::Shared().ServerDate, "MM/dd/yyyy");
    view.WhatReport = 39;
    view.Show();
}

} // namespace shell
