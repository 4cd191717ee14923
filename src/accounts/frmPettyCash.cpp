/*
 * Looks up a claim, shows how much of its over-payment is still refundable and records or deletes
 * petty-cash vouchers against it. Search sets IdNum, LoadList fills the boxes and reads the
 * vouchers' stamp, and Hold then ties the boxes to that claim and turns the buttons on. Save and
 * cmdDelete_Click go ahead only while loadedIdNum_ equals IdNum, and check the stamp inside a
 * transaction before they write. Both end with ClearFields and Hold(false), so the next claim has
 * to be searched for first. Save leaves the voucher's values in public members, which the print
 * button reads once the boxes are empty.
 */
#include "accounts/frmPettyCash.h"

#include "accounts/MoneyEntry.h"
#include "app/AdditionalClass.h"
#include "app/AuditLog.h"
#include "app/Shared.h"
#include "app/WindowRequests.h"
#include "app/frmTransaction_UserValidation.h"
#include "lookup/ListPatients.h"
#include <optional>

#include "platform/db/Connection.h"
#include "platform/db/Error.h"
#include "platform/db/Quote.h"
#include "platform/runtime/Convert.h"
#include "platform/runtime/Format.h"
#include "platform/runtime/Text.h"
#include "suite/ClaimObject.h"
#include "print/HandOver.h"
#include "print/frmView2.h"

namespace accounts {

namespace {

// Turns a one-digit code into its name by position: "3" gives index 2, "OWWA". Blanks around the
// digit are ignored; a code that is empty, longer or outside 1 to 7 gives "", and LoadList then
// shows empty brackets before the member number. The range test keeps the index inside the seven
// names.
std::string MemberTypeName(const std::string& code) {
    static const char* const names[] = {"SSS",         "GSIS",         "OWWA",         "INDIGENT",
                                        "SSS-RETIREE", "GSIS-RETIREE", "SELF-EMPLOYED"};
    const std::string c = rt::Trim(code);
    if (c.size() == 1 && c[0] >= '1' && c[0] <= '7') return names[c[0] - '1'];
    return "";
}

// Reads back an amount that LoadList formatted into a locked box. The refund the clerk types goes
// through ReadBoxAmount instead, which can report that there is no usable amount.
rt::Money Amt(const std::string& text) {
    return BoxAmount(rt::Trim(text));
}

} // namespace

// Places the controls and attaches the handlers; no claim is read here. The handlers capture this,
// so they work on the form's members as they stand when the event fires.
frmPettyCash::frmPettyCash() : ui::Form("frmPettyCash") {
    Caption("Over Payment Entry");
    Move(0, 0, 8400, 7700);
    StartUpPosition(2);
    EscCloses(true);
    lblSearch.Caption("Adm Num.");
    lblSearch.Move(120, 180, 1500, 255);
    txtSearch.Move(1680, 120, 2000, 315);
    cmdSearch.Caption("Search");
    cmdSearch.Move(3780, 100, 1000, 375);
    lblPatCaption(2).Caption("Medicare Type");
    lblPatCaption(2).Move(120, 540, 1500, 255);
    lblPatInfo(2).Move(1680, 540, 5000, 255);
    lblName.Caption("Name");
    lblName.Move(120, 900, 1500, 255);
    txtName.Move(1680, 840, 5000, 315);
    txtName.Locked(true);
    lblPatCaption(1).Caption("Confinement");
    lblPatCaption(1).Move(120, 1260, 1500, 255);
    lblPatInfo(1).Move(1680, 1260, 5000, 255);
    // The first of the pair is not shown; placed all the same, so that the window is drawn as laid out
    // rather than its captions and values stacked one under another.
    lblPatCaption(0).Visible(false);
    lblPatCaption(0).Move(120, 1260, 1500, 255);
    lblPatInfo(0).Visible(false);
    lblPatInfo(0).Move(1680, 1260, 5000, 255);
    // The box is held as a plain Control because the rows mix a date picker, text boxes and a
    // masked box.
    struct Row {
        ui::Label* label;
        const char* caption;
        ui::Control* box;
    };
    const Row rows[] = {{&lblDateNow, "Trans Date", &dtDateNow},
                        {&lblOR, "OR. Number", &txtOR},
                        {&lblDateofPayment, "Date ", &txtDateofPayment},
                        {&lblPayment, "Payment ", &txtPayment},
                        {&lblDeduction, "Deduction", &txtDeduction},
                        {&lblOriginalRefund, "Refund Amount", &txtOriginalRefund},
                        {&lblRefund, "Refund Entry", &txtRefund},
                        {&lblLastAmountEnter, "Over Payment Enter", &txtLastAmountEnter},
                        {&lblPaymentFor, "Payment For", &txtPaymentFor}};
    // The bound must equal the number of entries in rows. Each row sits 390 below the one before:
    // Refund Entry, at index 6, has its label at 1680 + 2340 = 4020. The last box starts at 4740
    // and ends at 5055, just above the Remarks box at 5160, so a tenth row would need the lower
    // part moved.
    for (int i = 0; i < 9; ++i) {
        rows[i].label->Caption(rows[i].caption);
        rows[i].label->Move(120, 1680 + i * 390, 1500, 255);
        rows[i].box->Move(1680, 1620 + i * 390, 2400, 315);
    }
    txtDateofPayment.Mask("##/##/####");
    txtDateofPayment.Format("mm/dd/yyyy");
    // Save takes its refund limit from two of these boxes and cmdDelete_Click tests one of them,
    // so the clerk must not be able to type over what LoadList put there.
    for (ui::TextBox* b : {&txtPayment, &txtDeduction, &txtOriginalRefund, &txtLastAmountEnter})
        b->Locked(true);
    lblEntry.Caption("Remarks");
    lblEntry.Move(120, 5220, 1500, 255);
    txtEntry.MultiLine(true);
    txtEntry.Move(1680, 5160, 6500, 900);

    cmdSave.Caption("&Save / Next Patient");
    cmdSave.Move(120, 6480, 1900, 420);
    cmdSavePrint.Caption("Save &Print");
    cmdSavePrint.Move(2100, 6480, 1400, 420);
    cmdDelete.Caption("Delete Patient");
    cmdDelete.Move(3580, 6480, 1500, 420);
    cmdPrintReport.Caption("&Print Report");
    cmdPrintReport.Move(5160, 6480, 1500, 420);
    cmdClose.Caption("&Close");
    cmdClose.Move(6740, 6480, 1400, 420);

    // Enter starts the search, and setting k to 0 swallows the key. Other keys are turned to upper
    // case as they are typed.
    txtSearch.KeyPress = [this](int& k) {
        if (k == ui::vbKeyReturn) {
            k = 0;
            Search();
            return;
        }
        k = rt::Asc(rt::UCase(rt::Chr(k)));
    };
    txtSearch.Change = [this] { cmdSearch.Enabled(!txtSearch.Text().empty()); };
    // Selects the whole text, so that typing the next number replaces the last one.
    txtSearch.GotFocus = [this] {
        txtSearch.SelStart(0);
        txtSearch.SelLength(static_cast<int>(txtSearch.Text().size()));
    };
    // The focus is set before the search because Search moves it on to the OR number when a claim
    // loads; the other way round would pull it back.
    cmdSearch.Click = [this] {
        txtSearch.SetFocus();
        Search();
    };
    txtOR.KeyPress = [this](int& k) {
        if (k == ui::vbKeyReturn) {
            k = 0;
            txtPaymentFor.SetFocus();
        }
    };
    // Setting k to 0 drops a typed apostrophe; the remarks box does the same.
    txtPaymentFor.KeyPress = [this](int& k) {
        if (k == '\'') k = 0;
        if (k == ui::vbKeyReturn) {
            k = 0;
            txtEntry.SetFocus();
        }
    };
    txtEntry.KeyPress = [](int& k) {
        if (k == '\'') k = 0;
    };
    txtRefund.KeyPress = [this](int& k) {
        if (k == ui::vbKeyReturn) {
            k = 0;
            cmdSave.SetFocus();
            return;
        }
        // Lets through backspace (8), the point and digits, so neither a minus sign nor a
        // thousands comma can be typed. Whether the result is an amount is settled by
        // ReadBoxAmount in Save.
        if (!(k == 8 || k == '.' || (k >= '0' && k <= '9'))) k = 0;
    };
    cmdSave.Click = [this] { Save(); };
    cmdSavePrint.Click = [this] {
        // The voucher is printed only once it is recorded, with what was recorded.
        if (!Save()) return;
        // Save has already emptied the boxes, so the voucher is filled from the public members it
        // set just before that. The values are matched by position, and they must be in place
        // before the modal Show.
        ui::SetMousePointer(ui::vbHourglass);
        auto& v = print::HandOver<print::frmView2>();
        v.WhatReport = 30;
        v.Voucher = {Patient, PayFor, DateNow, Amount, Entry, ORandDate, DatePrint};
        v.Show(ui::vbModal);
        ui::SetMousePointer(ui::vbDefault);
    };
    cmdDelete.Click = [this] { cmdDelete_Click(); };
    // The callback adapts the report window for this list: it hides the choices that do not apply
    // and sets the caption. A control that is not found is passed over.
    cmdPrintReport.Click = [] {
        app::ShowWindowByName("frmReportOthers", {{"ReportType", rt::Value(static_cast<std::int64_t>(47))}},
                              [](ui::Form& f) {
                                  for (const char* name : {"fraType", "optAll", "optOptIn", "optOut"})
                                      if (ui::Control* c = f.FindControl(name)) c->Visible(false);
                                  f.Caption("List of Over Payment");
                              });
    };
    cmdClose.Click = [this] { Unload(); };
}

// Starts with no claim held and the three claim buttons off. The picker takes the server's date
// when there is one, and must be set before the date box, which copies it.
void frmPettyCash::Form_Load() {
    const auto& s = app::Shared();
    if (!s.ServerDate.IsEmptyDate()) dtDateNow.Value(s.ServerDate.DatePart());
    txtDateofPayment.Text(rt::Format(dtDateNow.Value(), "mm/dd/yyyy"));
    cmdSave.Enabled(false);
    cmdDelete.Enabled(false);
    cmdSavePrint.Enabled(false);
    loadedIdNum_.clear();
}

// The single switch between a claim being held and none. It copies IdNum, so IdNum must already
// name the loaded claim when true is passed; with false, IdNum itself is left as it is.
void frmPettyCash::Hold(bool loaded) {
    loadedIdNum_ = loaded ? IdNum : std::string();
    cmdSave.Enabled(loaded);
    cmdSavePrint.Enabled(loaded);
    cmdDelete.Enabled(loaded);
}

// Empties the texts but leaves both dates, loadedIdNum_ and the buttons alone, so it has to be
// followed by Hold(false) when the claim is dropped.
void frmPettyCash::ClearFields() {
    for (ui::TextBox* b : {&txtSearch, &txtName, &txtPaymentFor, &txtEntry, &txtOR, &txtPayment, &txtRefund,
                           &txtOriginalRefund, &txtDeduction, &txtLastAmountEnter})
        b->Text("");
    lblPatInfo(1).Caption("");
    lblPatInfo(2).Caption("");
}

// Tries the typed text as an admission number first and offers the patient list only when no claim
// opens under it. Whatever comes back goes through LoadList, and the buttons come on only if that
// succeeds.
void frmPettyCash::Search() {
    const std::string t = rt::Trim(txtSearch.Text());
    auto& claim = *app::Shared().ClassMedicareObject;
    IdNum = claim.OpenClaim(t) ? t : lookup::ListPatientsObject().ShowList(t, "");
    if (!LoadList()) {
        // The fields belong to no claim now: nothing can be saved or deleted under them.
        if (!IdNum.empty() || !t.empty()) {
            // ClearFields empties the search box too, so its text is put aside and restored for
            // the clerk to correct. After LoadList's no-payment message the box is already empty
            // and stays so.
            const std::string typed = txtSearch.Text();
            ClearFields();
            txtSearch.Text(typed);
        }
        Hold(false);
        txtSearch.SetFocus();
        return;
    }
    txtOR.SetFocus();
    Hold(true);
}

// Returns false silently when there is no claim to open, and with a message when the claim has no
// payment row. It does not call Hold, so loading through this method alone does not permit saving;
// Search does that.
bool frmPettyCash::LoadList() {
    auto& claim = *app::Shared().ClassMedicareObject;
    if (IdNum.empty() || !claim.OpenClaim(IdNum)) return false;
    txtSearch.Text(claim.IDNumber);
    txtName.Text(claim.PatientName());
    lblPatInfo(1).Caption(" " + rt::Format(claim.AdmissionDate, "mm/dd/yyyy") + "-" +
                          rt::Format(rt::CDate(claim.DischargeDate), "mm/dd/yyyy"));
    lblPatInfo(2).Caption(" (" + MemberTypeName(claim.Member.MemberType) + ") " + claim.Member.MemberNumber);
    // The vouchers' stamp before the vouchers: a save landing in between is taken for a change.
    stamps_.Forget();
    stamps_.Read(app::Connection(), db::StampedRecord::PettyCash(IdNum));
    auto rs = app::Connection().Open("Medicare..MedicRep_LoadRefundablePayment " + db::Quote(IdNum));
    if (rs.IsEOF()) {
        ui::MsgBox("Unable to load data without payment transaction!", ui::vbOKOnly | ui::vbCritical,
                   "Information");
        ClearFields();
        return false;
    }
    // With 1500.00 refundable in total and 400.00 already refunded, Refund Amount shows 1500.00,
    // Over Payment Enter 400.00, and Refund Entry proposes the remaining 1100.00.
    const rt::Money total = rs.Fields("TotalRefunded").ToMoney(), done = rs.Fields("refund").ToMoney();
    txtPayment.Text(rt::Format(rs.Fields("Payments").ToMoney(), "###,###,#00.00"));
    txtRefund.Text(rt::Format(total - done, "#######0.00"));
    txtDeduction.Text(rt::Format(rs.Fields("Deductions").ToMoney(), "#######0.00"));
    txtOriginalRefund.Text(rt::Format(total, "#######0.00"));
    // This format writes zero as exactly "0.00", the text cmdDelete_Click compares with to see
    // that there is nothing to delete. Change both together.
    txtLastAmountEnter.Text(rt::Format(done, "#######0.00"));
    // An earlier voucher's date, OR number, purpose and remarks are offered again. Only the first
    // row is used, and Null texts become empty.
    auto v = app::Connection().Open("medicare.dbo.Medic_GetPettycash " + db::Quote(IdNum) + " ");
    if (!v.IsEOF()) {
        auto text = [&](const char* f) { return v.Fields(f).IsNull() ? std::string() : v.Fields(f).Text(); };
        if (v.Fields("DatePaid").AsDate())
            txtDateofPayment.Text(rt::Format(*v.Fields("DatePaid").AsDate(), "mm/dd/yyyy"));
        txtOR.Text(text("ORNumber"));
        txtPaymentFor.Text(text("paymentfor"));
        txtEntry.Text(text("Entry"));
    }
    return true;
}

// Checks the boxes, asks the clerk, then checks again against the database inside the transaction
// before writing. It returns true only after the commit, which Save Print relies on; every refusal
// returns false and leaves the boxes filled.
bool frmPettyCash::Save() {
    if (rt::Trim(txtName.Text()).empty() || loadedIdNum_.empty() || loadedIdNum_ != IdNum) {
        ui::MsgBox("Unable to save no Data entry!", ui::vbOKOnly | ui::vbCritical, "Information");
        txtSearch.SetFocus();
        return false;
    }
    const auto entry = ReadBoxAmount(txtRefund, "Refund Entry");
    if (!entry) return false;
    // This first limit comes from the figures as loaded: 1500.00 less 400.00 allows 1100.00 and
    // refuses 1100.01. The same test is repeated below on fresh figures.
    const rt::Money total = Amt(txtOriginalRefund.Text()), done = Amt(txtLastAmountEnter.Text());
    // What earlier vouchers paid out is no longer refundable.
    if (*entry > total - done) {
        ui::MsgBox("Unable to save Greater than amount refund!", ui::vbOKOnly | ui::vbCritical,
                   "Information");
        txtRefund.SetFocus();
        return false;
    }
    if (*entry <= rt::Money()) {
        ui::MsgBox("Unable to save: the refund entry must be more than 0.00.", ui::vbOKOnly | ui::vbCritical,
                   "Information");
        txtRefund.SetFocus();
        return false;
    }
    // Rounds to whole cents with halves going up, so 100.125 becomes 100.13. The voucher, the
    // total, the log and the printed amount all use this rounded value.
    const rt::Money refund = entry->Rounded(2, rt::Money::Halves::AwayFromZero);
    if (ui::MsgBox("Are you sure allocations amount is correct?", ui::vbYesNo | ui::vbQuestion) != ui::vbYes)
        return false;

    // Tested before the transaction because the handler below catches only database errors, and
    // CDate converts this text inside it.
    const std::string date = rt::Trim(txtDateofPayment.Text());
    if (!rt::IsDate(date)) {
        ui::MsgBox("\"" + date + "\" in Date is not a date.", ui::vbOKOnly | ui::vbCritical, "Information");
        return false;
    }
    // Two dates are stored: this one, from the picker, goes on the payment rows, while the typed
    // date goes on the voucher.
    const std::string transDate = rt::Format(dtDateNow.Value(), "mm/dd/yyyy");
    std::optional<rt::Money> stillRefundable; // set when a payment or the claim changed meanwhile
    try {
        db::Transaction t(app::Connection());
        // Refused when another workstation saved or deleted a voucher of the claim since the fields were read.
        stamps_.Saved(app::Connection(), db::StampedRecord::PettyCash(IdNum));
        // The over-payment follows the claim's payments and amount, which other windows save: a voucher never
        // refunds more than it stands at under the write lock.
        auto rs = app::Connection().Open("Medicare..MedicRep_LoadRefundablePayment " + db::Quote(IdNum));
        // A claim that no longer has a payment row counts as having 0.00 left, so a refund above
        // that is turned down.
        const rt::Money left =
            rs.IsEOF() ? rt::Money() : rs.Fields("TotalRefunded").ToMoney() - rs.Fields("refund").ToMoney();
        // Read in the same transaction as the update, so the new total builds on current data:
        // 400.00 before plus 1100.00 now stores 1500.00. Each payment row of the claim gets that
        // whole total, not a share, so the rows must not be summed.
        const rt::Money before = rs.IsEOF() ? rt::Money() : rs.Fields("refund").ToMoney();
        if (refund > left) {
            stillRefundable = left;
        } else {
            app::AdditionalObject().InsertPettycash(
                IdNum, txtOR.Text(), rt::Format(rt::CDate(date), "mm/dd/yyyy"), txtPaymentFor.Text(),
                txtEntry.Text(), refund, Amt(txtPayment.Text()), txtName.Text(), app::EmployeeCode());
            // The payment rows carry what has been refunded on the claim so far, every voucher together.
            app::Connection().Execute("Update Medicare..tbMedPayment set RefundAmount = " +
                                      db::Quote(rt::PlainNumber(before + refund)) + ",RefundDate = " +
                                      db::Quote(transDate) + "  where idnum = " + db::Quote(IdNum));
            app::InsertLog(app::EmployeeCode(), "Petty Cash Voucher " + rt::PlainNumber(refund), IdNum);
            // Comes after the voucher, the payment rows and the log entry, so an error in any of
            // them skips it.
            t.Commit();
        }
    } catch (const db::Error& e) {
        ui::MsgBox(e.what(), ui::vbOKOnly | ui::vbCritical, "Error");
        return false;
    }
    // Reported here, outside the block, so that no transaction stays open while the message waits
    // for the clerk.
    if (stillRefundable) {
        ui::MsgBox("Only " + rt::Format(*stillRefundable, "#######0.00") + " is still refundable.",
                   ui::vbOKOnly | ui::vbCritical, "Information");
        txtRefund.SetFocus();
        return false;
    }
    // Copied before ClearFields empties the boxes, and only after a commit, so a refused save
    // leaves the previous voucher's values in place.
    Patient = txtName.Text();
    PayFor = txtPaymentFor.Text();
    DateNow = txtDateofPayment.Text();
    Amount = refund.ToDouble();
    Entry = txtEntry.Text();
    DatePrint = transDate;
    ORandDate = rt::Trim(txtOR.Text());
    ui::MsgBox("Successfully save!", ui::vbOKOnly | ui::vbInformation, "Information");
    ClearFields();
    Hold(false);
    txtSearch.SetFocus();
    return true;
}

// Removes all of the claim's vouchers at once, not just the latest, after a validation and a
// confirmation. The boxes are cleared only when the deletion has been committed.
void frmPettyCash::cmdDelete_Click() {
    if (loadedIdNum_.empty() || loadedIdNum_ != IdNum) {
        cmdDelete.Enabled(false);
        return;
    }
    if (rt::Trim(txtLastAmountEnter.Text()) == "0.00") {
        ui::MsgBox("Unable to delete no data from database!", ui::vbOKOnly | ui::vbCritical, "Information");
        txtSearch.SetFocus();
        return;
    }
    if (!app::ValidatedWhenAsked("Delete Petty Cash Voucher")) return;
    if (ui::MsgBox("Do you want to delete previous allocations?", ui::vbYesNo | ui::vbQuestion) != ui::vbYes)
        return;
    const std::string idNum = loadedIdNum_;
    try {
        db::Transaction t(app::Connection());
        // A voucher saved elsewhere since the fields were read is not deleted unseen.
        stamps_.Saved(app::Connection(), db::StampedRecord::PettyCash(idNum));
        app::Connection().Execute("delete Medicare..tbmedpettycash   where idnum = " + db::Quote(idNum));
        // Nothing is refunded on the claim any more.
        app::Connection().Execute(
            "Update Medicare..tbMedPayment set RefundAmount = Null, RefundDate = Null where idnum = " +
            db::Quote(idNum));
        app::InsertLog(app::EmployeeCode(), "Delete Petty Cash Voucher", idNum);
        t.Commit();
    } catch (const db::Error& e) {
        ui::MsgBox(e.what(), ui::vbOKOnly | ui::vbCritical, "Error");
        return;
    }
    ui::MsgBox("Successfully delete!", ui::vbOKOnly | ui::vbInformation, "Information");
    ClearFields();
    Hold(false);
    txtSearch.SetFocus();
}

} // namespace accounts
