#include "print/frmViewForm2.h"

#include <algorithm>
#include <stdexcept>

#include "app/AuditLog.h"
#include "app/QueriesRecords.h"
#include "app/SubreportLogOn.h"
#include "app/Shared.h"
#include "app/frmPassword.h"
#include "platform/db/Connection.h"
#include "platform/db/Quote.h"
#include "platform/report/Error.h"
#include "platform/runtime/Text.h"
#include "suite/CurrentUser.h"
#include "print/ClaimForm2.h"
#include "print/SignedInUser.h"

namespace print {

namespace {

const char* CaptionFor(int16_t form2Type) {
    switch (form2Type) {
    case 1:
        return "PHIC Form 2 ( Old )";
    case 2:
        return "Blank PHIC Form 2 ( Old )";
    case 3:
        return "PHIC Form 2 ( New )";
    case 4:
        return "Blank PHIC Form 2 ( New )";
    default:
        return nullptr;
    }
}

} // namespace

bool IsForm2Printed(const std::string& idNum) {
    return app::IsForm2Printed(idNum);
}

void SetSubreportLogOnAndFormulas(const std::string& subreportName, const std::vector<std::string>& values) {
    auto& open = Form2State().Form2Report;
    if (!open) throw report::Error("There is no Claim Form 2 open.");
    app::SetSubreportLogOnAndFormulas(open->OpenSubreport(subreportName),
                                      std::vector<rt::Value>(values.begin(), values.end()));
}

frmViewForm2::frmViewForm2() : ui::Form("frmViewForm2") {
    Caption("Form II Printing");
    Move(0, 0, 12000, 9000);
    // A preview opens inside the screen and leaves it by its Close button or Esc, not only by a print.
    StartUpPosition(2);
    CRViewer1.Move(0, 0, ScaleWidth(), ScaleHeight());
    cmdClose.Caption("&Close");
    cmdClose.Move(10515, 60, 1095, 345);
    cmdClose.Cancel(true);
    cmdClose.Click = [this] { Unload(); };
    CRViewer1.PrintButtonClicked = [this](bool& UseDefault) { CRViewer1_PrintButtonClicked(UseDefault); };
}

void frmViewForm2::Form_Load() {
    ui::SetMousePointer(ui::vbHourglass);
    try {
        if (const char* caption = CaptionFor(Form2Type)) Caption(caption);
        auto& open = Form2State().Form2Report;
        if (!open) throw report::Error("There is no Claim Form 2 to show.");
        // The admission diagnoses' sub-report, on the forms that print it.
        if (open->Def().Subreport("AdmDX.rpt"))
            SetSubreportLogOnAndFormulas("AdmDX.rpt", {app::Shared().CurrentIDNum});
        if (!open->Connection()) open->SetConnection(app::Connection());
        // Its printed copy is offered as the claim's form, with the admission number its sheet carries.
        open->SetDocumentName("Claim Form 2");
        CRViewer1.ReportSource(open.get());
        CRViewer1.ViewReport();
    } catch (...) {
        // Nothing is shown: the window closes (releasing the sheet) and the caller reports the failure.
        ui::SetMousePointer(ui::vbDefault);
        Unload();
        throw;
    }
    ui::SetMousePointer(ui::vbDefault);
}

void frmViewForm2::Form_Resize() {
    CRViewer1.Move(0, 0, ScaleWidth(), ScaleHeight());
    // The button keeps to the right end of the viewer's toolbar.
    cmdClose.Left(std::max(ScaleWidth(), 12000) - 1485);
}

void frmViewForm2::Form_Unload(int& /*Cancel*/) {
    // The sheet was this showing's alone: the next caller prepares a new one.
    CRViewer1.ReportSource(nullptr);
    auto& state = Form2State();
    state.Form2Report.reset();
    state.Form2ReportApp.reset();
}

bool frmViewForm2::WithForm2Printed() {
    auto rs = app::Connection().Open(
        "Select Isnull(Form2Printed,'') Form2Printed From Medicare..tbMedpatient where IDNum = " +
        db::Quote(IdNum));
    if (!rs.IsEOF()) printedList_ = rs.Fields("Form2Printed").Text();
    return printedList_.find(index_) != std::string::npos;
}

void frmViewForm2::PrintAndClose() {
    // A cancelled print leaves the preview open, to print or close.
    if (CRViewer1.PrintReport()) Unload();
}

void frmViewForm2::CRViewer1_PrintButtonClicked(bool& UseDefault) {
    // Every path that prints does so itself: the viewer must not print the sheet a second time.
    UseDefault = false;
    if (WhatReport != 1) {
        PrintAndClose();
        return;
    }
    auto& s = app::Shared();
    // A print is logged, and a copy recorded as printed, only once the sheet has gone to the printer: a
    // print that fails or that the clerk cancels leaves neither behind (a copy wrongly marked printed
    // would ask for the security pass at its first real print).
    if (!s.IsAllowLockedFormsPrinting) {
        if (!CRViewer1.PrintReport()) return;
        app::InsertLog(User().EmployeeCode(), "Print Claim Form 2", rt::Trim(IdNum));
        Unload();
        return;
    }
    bool flagged = IsForm2Printed(IdNum);
    bool listed = WithForm2Printed();
    if (!(flagged && listed)) {
        const std::string printed = printedList_ + index_;
        if (!CRViewer1.PrintReport()) return;
        {
            db::Transaction transaction(app::Connection());
            app::InsertLog(User().EmployeeCode(), "Print Claim Form 2", rt::Trim(IdNum));
            app::Connection().Execute(
                "Update Medicare..tbMedPatient set isForm2Printed = 1, Form2Printed = " + db::Quote(printed) +
                " where IDNum = " + db::Quote(IdNum));
            transaction.Commit();
        }
        Unload();
        return;
    }
    if (ui::MsgBox(kReprintQuestion, ui::vbYesNo, "MESSAGES") == ui::vbNo) return;
    ui::MsgBox(kSecurityPass, ui::vbOKOnly, "MESSAGES");
    auto& pass = ui::Forms::Get<app::frmPassword>();
    pass.Show(ui::vbModal);
    if (pass.OKCharge) {
        // The reprint is logged with who gave the security pass; the copy stays recorded once.
        const std::string supervisor = pass.AcceptedUserID;
        if (!CRViewer1.PrintReport()) return;
        app::InsertLog(User().EmployeeCode(), ReprintRemarks(supervisor), rt::Trim(IdNum));
        Unload();
        return;
    }
    ui::MsgBox("Access Denied", ui::vbInformation, "Message");
}

std::string frmViewForm2::ReprintRemarks(const std::string& supervisor) {
    return "Reprint Claim Form 2 (security pass: " + supervisor + ")";
}

} // namespace print
