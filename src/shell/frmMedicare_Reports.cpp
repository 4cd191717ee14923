// The main window's claim documents and statements of the Reports menu: Part 4 and 5 and Part V of the
// claim form, the summarized statements of account and the treatment ledgers. Each sets every value its
// report reads, so nothing an earlier print left in the shared viewer reaches the paper.
#include <exception>

#include "app/HospitalProfile.h"
#include "app/Queries.h"
#include "app/Shared.h"
#include "claims/AdmissionNumber.h"
#include "platform/db/Connection.h"
#include "platform/db/Quote.h"
#include "platform/runtime/Convert.h"
#include "platform/runtime/DateTime.h"
#include "platform/runtime/Format.h"
#include "platform/runtime/Text.h"
#include "platform/ui/Desktop.h"
#include "print/ClaimForm2.h"
#include "print/HandOver.h"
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

// Report 37 for the admission: its option, the given fee and cash-medicine totals (read as numbers by
// the report, so plain decimals), the claim's signatory.
void ShowPartV(const std::string& medicType, const std::string& idNum, double totalPF = 0, double deduction = 0) {
    auto& view = print::HandOver();
    view.MedicType = medicType;
    view.IdNum = idNum;
    view.Title = GetPTB(idNum);
    view.TotalPF = rt::PlainNumber(totalPF);
    view.TotalDeduction = rt::PlainNumber(deduction);
    print::GivePartVSignatory(view);
    view.WhatReport = 37;
    view.Show(ui::vbModal);
}

void ShowBlankPartVOfTheNewerForm() {
    auto& view2 = print::HandOver<print::frmView2>();
    view2.WhatReport = 3;
    view2.Show(ui::vbModal);
}

// The discharge on the record the admission date comes from: a direct filer's claim record holds its own
// (the patient tables, which GetDischargeDate reads, do not).
std::string DischargeOfTheClaim(const std::string& idNum) {
    if (claims::KindOfAdmission(idNum) != claims::AdmissionKind::DirectFiler) return app::GetDischargeDate(idNum);
    auto rs = app::Connection().Open("Select DcrDate from Medicare..tbMedPatient where IDNum = " + db::Quote(idNum));
    if (rs.IsEOF() || rs.Fields("DcrDate").IsNull()) return "";
    return rs.Fields("DcrDate").Text();
}

std::string DateText(const std::string& general) {
    const auto d = rt::DateTime::ParseText(general);
    return d ? rt::Format(*d, "MM/dd/yyyy") : std::string();
}

} // namespace

// Parts IV and V of the selected claim, with its own insurer's totals and option.
void frmMedicare::mnuPart4and5_Click() {
    const auto [idNum, name] = AdmissionFor();
    if (idNum.empty()) return;
    RunClaimPrint([&] {
        const ClaimPartsValues values = GatherClaimParts(idNum, ClaimPartsRooms::WithDirect);
        ShowPartV("5", idNum, values.PF, values.Deduction);
    });
}

void frmMedicare::mnuPartVBlank_Click() {
    auto& s = app::Shared();
    RunClaimPrint([&] {
        if (s.ServerDate >= s.FormsImplementationDate) {
            ShowBlankPartVOfTheNewerForm();
            return;
        }
        // The blank form of the older layout carries the selected claim's option, or none.
        if (app::profile::PrintsPartV()) ShowPartV("3", SelectedAdmission().first);
    });
}

void frmMedicare::mnuPartVStandard_Click() {
    auto& s = app::Shared();
    const auto [idNum, name] = AdmissionFor();
    if (idNum.empty()) return;
    s.CurrentIDNum = idNum;
    RunClaimPrint([&] {
        const auto admitted = rt::DateTime::ParseText(app::GetAdmissionDate(idNum));
        if (admitted && *admitted >= s.FormsImplementationDate) {
            sbMedicare.Panels(1).Text("Generating Blank Part 4 And 5...");
            if (s.IsAllowSeparatePart45)
                ShowBlankPartVOfTheNewerForm();
            else
                print::PrintBlankForm(4);
            return;
        }
        if (app::profile::PrintsPartV()) ShowPartV("2", idNum);
    });
}

void frmMedicare::StatementOfAccount_Click(int16_t reportType, bool wait) {
    const auto [idNum, name] = AdmissionFor();
    if (idNum.empty()) return;
    // The viewer's print log names the shared admission: the one printed, not the one entered last.
    app::Shared().CurrentIDNum = idNum;
    RunClaimPrint([&] {
        auto& view = print::HandOver();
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
    });
}

void frmMedicare::PrintStatementOfAccount() {
    if (ssTabMed.Tab() == kPostedTab) return;
    // Trimmed once: the statements prepare, and the viewer prints, the number the clerk selected.
    const auto [idNum, name] = AdmissionFor();
    if (idNum.empty()) return;
    const std::string args = db::Quote(idNum) + "," + db::Quote(app::EmployeeCode());
    RunClaimPrint([&] {
        auto& c = app::Connection();
        ui::SetMousePointer(ui::vbHourglass);
        sbMedicare.Panels(1).Text("Gathering Data...");
        c.Execute("Medic_ChargesClearTable " + args);
        // The statement's work rows are the clerk's own: they go again once the viewer is closed, also
        // when the print failed.
        struct ClearAfter {
            db::Connection& c;
            const std::string& args;
            ~ClearAfter() {
                try {
                    c.Execute("Medic_ChargesClearTable " + args);
                } catch (const std::exception&) {
                }
            }
        } clearAfter{c, args};
        c.Execute((claims::KindOfAdmission(idNum) == claims::AdmissionKind::InPatient ? "Medic_ChargesPatient "
                                                                                      : "Medic_ChargesPatientOP ") +
                  args);
        sbMedicare.Panels(1).Text("Generating Report");
        auto& view = print::HandOver();
        view.WhatReport = 1;
        view.IdNum = idNum;
        view.UserID = app::EmployeeCode();
        view.Show(ui::vbModal);
    });
}

void frmMedicare::TreatmentLedger_Click(int16_t reportType) {
    const auto [idNum, name] = AdmissionFor();
    if (idNum.empty()) return;
    RunClaimPrint([&] {
        auto& view = print::HandOver();
        view.IdNum = idNum;
        view.ReportType = reportType;
        // The admission's own confinement: to its discharge, or to today while it goes on.
        view.StartDate = DateText(app::GetAdmissionDate(idNum));
        const std::string discharged = DateText(DischargeOfTheClaim(idNum));
        view.EndDate = discharged.empty() ? rt::Format(app::Shared().ServerDate, "MM/dd/yyyy") : discharged;
        view.WhatReport = 39;
        view.Show();
    });
}

} // namespace shell
