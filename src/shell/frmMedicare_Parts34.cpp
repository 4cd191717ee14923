// The main window's claim-form parts of the selected claim: Parts 3 and 4 in the all-case-rate, New and Old
// layouts ("&Form III and IV") and Parts IV and V of the claim signature form. Each reads the claim of
// the row the clerk sees (or, for the all-case-rate layout, the claim its caller printed), checks it has a
// bill, gives the viewer every value the report reads for that claim, and shows one page per set of
// doctors. However a print ends, the pointer and the status text are put back, and a failure is said once.
#include <exception>
#include <functional>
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
#include "print/ClaimDoctorPages.h"
#include "print/ClaimForm2.h"
#include "print/HandOver.h"
#include "print/frmView2.h"
#include "shell/frmMedicare.h"

namespace shell {

namespace {

double AmountOf(const rt::Value& field) {
    return field.IsNull() ? 0.0 : rt::CDbl(field);
}

// An insurer's total as the claim-form parts print it: "###,###,##0.00", nothing for 0 or no row.
std::string TotalText(double amount) {
    return amount == 0 ? std::string() : rt::Format(amount, "###,###,##0.00");
}

} // namespace

frmMedicare::ClaimPartsValues frmMedicare::GatherClaimParts(const std::string& idNum, ClaimPartsRooms forms) {
    ClaimPartsValues v;
    {
        auto rs = app::Connection().Open("Medic_GetDeductionAndPF " + db::Quote(idNum));
        if (!rs.IsEOF()) {
            v.Deduction = AmountOf(rs.Fields("TotalMedicare"));
            v.PF = AmountOf(rs.Fields("TotalPF"));
        }
    }
    v.TotalDeduction = TotalText(v.Deduction);
    v.TotalPF = TotalText(v.PF);
    const std::string id = rt::Trim(idNum);
    std::string sql;
    if (claims::IsAllDigitsNumber(id))
        sql = "select HospNum, RoomID from patient_data..tbpatient where Idnum = ";
    else if (forms == ClaimPartsRooms::WithDirect && claims::IsDirectFilerNumber(id))
        sql = "select HospNum, 'DIRECT'as RoomID from Medicare..tbMedpatient where Idnum = ";
    else
        sql = "select HospNum, 'OPD' as RoomId from patient_data..tboutpatient where Idnum = ";
    auto rs = app::Connection().Open(sql + db::Quote(id));
    if (!rs.IsEOF()) {
        v.HospNum = rs.Fields("HospNum").IsNull() ? "" : rs.Fields("HospNum").Text();
        v.RoomID = rs.Fields("RoomID").IsNull() ? "" : rs.Fields("RoomID").Text();
    }
    return v;
}

void frmMedicare::ClaimPartsValues::GiveTo(print::frmView& view, const std::string& user, const std::string& idNum,
                                           const std::string& patientName) const {
    view.UserID = user;
    view.IdNum = idNum;
    view.PatientName = patientName;
    view.TotalDeduction = TotalDeduction;
    view.TotalPF = TotalPF;
    view.HospNum = HospNum;
    view.RoomID = RoomID;
}

// The claim's bill, as the claim object loads it by the form of the number. A direct filer has no
// hospital bill: its charges are typed with the claim, so the claim's own record stands for it.
bool frmMedicare::ClaimHasBill(const std::string& idNum, const std::string& user) {
    const std::string id = rt::Trim(idNum);
    if (claims::IsDirectFilerNumber(id))
        return !app::Connection()
                    .Open("Select IDNum from Medicare..tbMedPatient where IDNum = " + db::Quote(id))
                    .IsEOF();
    auto& bill = app::ClaimObject().Bill;
    bill.PrepareBill(idNum, user);
    bool found = false;
    bill.LoadBill(idNum, user, claims::IsAllDigitsNumber(id) ? 1 : 2, found);
    return found;
}

void frmMedicare::RunClaimPrint(const std::function<void()>& print) {
    struct Restore {
        frmMedicare& f;
        ~Restore() {
            f.sbMedicare.Panels(1).Text("");
            ui::SetMousePointer(ui::vbDefault);
        }
    };
    std::string failure;
    {
        Restore restore{*this};
        try {
            print();
        } catch (const std::exception& e) {
            failure = e.what();
        }
    }
    if (!failure.empty()) ui::MsgBox("ERROR : " + failure, ui::vbCritical);
}

// Gathering Data, the user (the claim's own, else the signed-in one), the print tables where the layout
// reads them, the bill: the steps every claim-parts print takes before its pages.
// Empty when there is nothing to print (the clerk has been told why).
std::string frmMedicare::StartClaimParts(const std::string& idNum, bool claimUser, bool prepareTables) {
    ui::SetMousePointer(ui::vbHourglass);
    sbMedicare.Panels(1).Text("Gathering Data...");
    std::string user = claimUser ? rt::Trim(app::GetClaimUserID(idNum)) : std::string();
    if (user.empty()) user = app::EmployeeCode();
    // The print tables are prepared also when the bill then turns out not to exist.
    if (prepareTables) print::PrepareParts34Charges(idNum, user);
    if (!ClaimHasBill(idNum, user)) {
        sbMedicare.Panels(1).Text("");
        ui::SetMousePointer(ui::vbDefault);
        ui::MsgBox("No bill was found for admission " + rt::Trim(idNum) + ", so there is nothing to print.",
                   ui::vbInformation);
        return "";
    }
    sbMedicare.Panels(1).Text("Generating Report");
    return user;
}

void frmMedicare::mnuACRFormat_Click() {
    const auto [idNum, patientName] = AdmissionFor(mnuACRFormat, kListsBeforePosting | kPostedList);
    PrintACRFormat(idNum, patientName);
}

void frmMedicare::PrintACRFormat(const std::string& idNum, const std::string& patientName) {
    if (idNum.empty()) return;
    PrintDoctorPages(idNum, patientName, print::DoctorPageLayout::AllCaseRate, 73, 0);
}

// The pages of a claim-form part with one set of doctors a page, counted from the claim's own doctors
// (whatever claim was opened last); doctors the layout has no line for are named, never printed over.
void frmMedicare::PrintDoctorPages(const std::string& idNum, const std::string& patientName,
                                   print::DoctorPageLayout layout, int16_t whatReport, int16_t reportType) {
    RunClaimPrint([&] {
        const std::string user = StartClaimParts(idNum, true);
        if (user.empty()) return;
        const ClaimPartsValues values = GatherClaimParts(idNum, ClaimPartsRooms::WithDirect);
        print::ShowDoctorPages(idNum, layout, [&](print::frmView& view) {
            view.WhatReport = whatReport;
            view.ReportType = reportType;
            values.GiveTo(view, user, idNum, patientName);
        });
    });
}

void frmMedicare::mnuNewFormat_Click() {
    PrintClaimPartsPage(true);
}

void frmMedicare::mnuOldFormat_Click() {
    PrintClaimPartsPage(false);
}

// The New layout (report 2, or the second viewer's 26 where the hospital has it) and the Old one (8):
// one page of the selected claim, not from the Posted list.
void frmMedicare::PrintClaimPartsPage(bool newFormat) {
    const auto [idNum, patientName] = AdmissionFor(newFormat ? mnuNewFormat : mnuOldFormat, kListsBeforePosting);
    if (idNum.empty()) return;
    RunClaimPrint([&] {
        const std::string user = StartClaimParts(idNum, newFormat, newFormat);
        if (user.empty()) return;
        const ClaimPartsValues values = GatherClaimParts(idNum, ClaimPartsRooms::InOrOut);
        const bool second = newFormat && app::profile::PrintsNewPartsInSecondViewer();
        print::frmView& view = second ? static_cast<print::frmView&>(print::HandOver<print::frmView2>())
                                      : print::HandOver();
        view.WhatReport = !newFormat ? 8 : second ? 26 : 2;
        values.GiveTo(view, user, idNum, patientName);
        view.Show(ui::vbModal);
    });
}

void frmMedicare::mnuCSF_4_Click() {
    const auto [idNum, patientName] = AdmissionFor(mnuCSF_4, kListsBeforePosting, "Claim Signature Form");
    if (idNum.empty()) return;
    // One physician, one anesthesiologist and two surgeons a page.
    PrintDoctorPages(idNum, patientName, print::DoctorPageLayout::SignatureForm, 88, 1);
}

} // namespace shell
