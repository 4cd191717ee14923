// Printing from the direct filer's window: Claim Form 2 and the four waiver forms, each after the claim is
// saved, and the waiver data the waiver tab shows.
#include <exception>
#include <string>

#include "app/Shared.h"
#include "entry/common/EntryOpen.h"
#include "entry/common/ClaimPrint.h"
#include "entry/direct/frmDirect.h"
#include "platform/db/Connection.h"
#include "platform/db/Quote.h"
#include "platform/runtime/Convert.h"
#include "platform/runtime/Format.h"
#include "platform/runtime/Text.h"
#include "print/frmView3.h"

namespace entry {

print::ClaimForm2PrintFunction& frmDirect::ClaimForm2Printer = print::ClaimForm2Printer();

namespace {

struct WaiverKind {
    const char* code;
    int reportType;
};
constexpr WaiverKind kWaivers[] = {{"CO", 1}, {"CH", 2}, {"CA", 3}, {"OPD", 4}};

// The waiver chosen: the first of the first three options that is on, else the last.
int ChosenWaiver(const ui::ControlArray<ui::OptionButton>& options) {
    for (int i = 0; i < 3; ++i)
        if (options(i).Value()) return i;
    return 3;
}

std::string DateText(const std::string& entry, const char* format) {
    const auto d = rt::DateTime::ParseText(entry);
    return d ? rt::Format(*d, format) : entry;
}

} // namespace

std::string frmDirect::TransactionDatesText() const {
    const int n = lstTransDates.ListCount();
    std::string text;
    for (int i = 1; i <= n; ++i) {
        const std::string& entry = lstTransDates.List(i - 1);
        if (n == 1) return DateText(entry, "mm/dd/yyyy");
        if (i == n) {
            text += " & " + DateText(entry, "mm/dd/yyyy");
            break;
        }
        text += DateText(entry, "mm/dd");
        if (i < n - 1) text += ", ";
    }
    return text;
}

// ---- Claim Form 2 ------------------------------------------------------------------------------------------------

void frmDirect::cmdPrint_Click() {
    auto& s = app::Shared();
    if (!SaveChecks()) return;
    s.PayToOption = optDC(0).Value() ? "Pay to the Doctor" : "Pay to the Chief";
    s.PayOrService = optPS(0).Value() ? "Pay" : "Service";
    s.TransactionDates = TransactionDatesText();
    // Nothing written, nothing is printed; the closing question stays, for what was typed.
    if (!common::WriteOrReport(*this, [this] { WriteClaim(true); })) return;
    printedState_ = WindowState();
    lblStatus.Caption("Generating Form II...");
    s.PrintPreprinted = OptPrint(0).Value();
    const bool tbDots = optTBDotsYes.Value();
    const int16_t type = s.PrintPreprinted ? (tbDots ? 8 : 4) : (tbDots ? 7 : 3);
    try {
        ClaimForm2Printer(rt::Trim(txtPatInfo(0).Text()), type, false);
    } catch (const std::exception& e) {
        Finish();
        common::TellForm2NotPrintedAfterSave(e);
        return;
    }
    Finish();
}

// ---- Waivers -----------------------------------------------------------------------------------------------------

void frmDirect::cmdPrintWaiver_Click() {
    if (!SaveChecks()) return;
    if (!common::WriteOrReport(*this, [this] { WriteClaim(true); })) return;
    lblStatus.Caption("Loading Waiver...");
    const int kind = ChosenWaiver(optWaiver);
    auto& view = ui::Forms::Get<print::frmView3>();
    view.WhatReport = 14;
    view.ReportType = static_cast<int16_t>(kWaivers[kind].reportType);
    view.WaiverType = kWaivers[kind].code;
    if (kind == 3) view.ExamNameVarious = txtExaminations.Text();
    view.Session = std::to_string(lstTransDates.ListCount());
    view.IdNum = IdNum();
    view.isSingleOR = optSingle(0).Value();
    // An empty or unreadable amount is no amount: 0.
    view.AmountVariousOR = rt::AmountOrZero(txtAmount.Text());
    view.RefNum = rt::Trim(txtORNumber.Text());
    WaiverDates = TransactionDatesText();
    view.TransDate = kind == 0 ? rt::Format(dtpAdm.Value(), "mm/dd/yyyy") + " - " +
                                     rt::Format(dtpDcr.Value(), "mm/dd/yyyy")
                               : WaiverDates;
    view.Show(ui::vbModal);
    Finish();
}

void frmDirect::optWaiver_Click(int /*Index*/) {
    const int kind = ChosenWaiver(optWaiver);
    const bool dates = kind != 0;
    for (ui::Control* c : {static_cast<ui::Control*>(&lblTransaction), static_cast<ui::Control*>(&dtTransaction),
                           static_cast<ui::Control*>(&lstTransDates), static_cast<ui::Control*>(&cmdDelete)})
        c->Visible(dates);
    lblExams.Visible(kind == 3);
    txtExaminations.Visible(kind == 3);
    LoadWaiverInfo(IdNum());
}

void frmDirect::LoadWaiverInfo(const std::string& idNum) {
    const int kind = ChosenWaiver(optWaiver);
    const std::string code = kWaivers[kind].code;
    auto rs = app::Connection().Open("Medicare..MedicRep_Waiver " + db::Quote(rt::Trim(idNum)) + "," +
                                     db::Quote(code));
    if (rs.IsEOF()) {
        // No data for this kind: what the previous kind's row put on the tab goes (it would print on this
        // kind's waiver); what the clerk typed there stays, for the clerk fills this kind's waiver by hand.
        if (waiverRowShown_) {
            if (txtAmount.Text() == waiverAmount_) txtAmount.Text("0");
            if (txtORNumber.Text() == waiverOR_) txtORNumber.Text("");
            if (txtExaminations.Text() == waiverExams_) txtExaminations.Text("");
        }
        waiverRowShown_ = false;
        return;
    }
    txtAmount.Text(rs.Fields("Amount").IsNull() ? "0" : rt::PlainNumber(rs.Fields("Amount").ToDouble()));
    txtExaminations.Text(rs.Fields("ExamName").Text());
    txtORNumber.Text(rs.Fields("RefNum").Text());
    if (code != "CO" && !rs.Fields("Confinement").IsNull()) {
        const auto d = rt::DateTime::ParseText(rs.Fields("Confinement").Text());
        if (d && *d >= dtTransaction.MinDate()) dtTransaction.Value(d->DatePart());
    }
    waiverRowShown_ = true;
    waiverAmount_ = txtAmount.Text();
    waiverOR_ = txtORNumber.Text();
    waiverExams_ = txtExaminations.Text();
}

} // namespace entry
