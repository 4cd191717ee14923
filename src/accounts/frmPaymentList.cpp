/*
 * Shows the payments recorded on one claim with its claimed, paid and remaining amounts, and lets
 * the clerk add, change or delete a payment, tag the claim as denied and record the refund of an
 * over-payment. IdNum must be set before the form loads, since it selects the claim in the reads
 * and writes here. Form_Load fills the patient, denial and refund fields and then calls LoadList,
 * which runs again after an entry, a deletion or a refund. LoadList reads the payments and totals
 * together, and SetStatus and UpdateNew then derive the status, the balance and the enabled
 * buttons from the totals shown. Writes run in a transaction with their audit entry, and stamps
 * taken at reading time let a refund or a deletion be refused when another workstation was faster.
 */
#include "accounts/frmPaymentList.h"

#include <algorithm>

#include "accounts/MoneyEntry.h"
#include "accounts/frmPayment.h"
#include "app/AuditLog.h"
#include "app/Queries.h"
#include "app/QueriesPayment.h"
#include "app/ReadSnapshot.h"
#include "app/Shared.h"
#include "app/WindowRequests.h"
#include "app/frmDeletePassword.h"
#include "app/frmTransaction_UserValidation.h"
#include "claims/ClaimMoney.h"
#include "platform/db/Connection.h"
#include "platform/db/Error.h"
#include "platform/db/Quote.h"
#include "platform/runtime/Convert.h"
#include "platform/runtime/Format.h"
#include "platform/runtime/Text.h"
#include "suite/ClaimObject.h"

namespace accounts {

namespace {

// No thousands separators: SetStatus, UpdateNew and cmdEdit_Click read amounts back from text
// written with this format, so a change here also changes what they have to parse.
const char* const kShown = "#########0.00";

} // namespace

// Lays out the window and connects the events; no claim is read until Form_Load. Delete starts
// disabled because no row is chosen yet.
frmPaymentList::frmPaymentList() : ui::Form("frmPaymentList") {
    Caption("Payment List");
    Move(0, 0, 9900, 7950);
    StartUpPosition(2);
    EscCloses(true);

    fraPatient.Move(120, 60, 9615, 2295);
    const char* captions[] = {"Name", "Adm. #", "Confinement", "Member", "Number", "Date of Claim", "Acc. #"};
    for (int i = 0; i < 7; ++i) {
        lblPatCaption(i).Caption(captions[i]);
        lblPatCaption(i).Move(120, 240 + i * 285, 1400, 255);
        lblPatInfo(i).Move(1560, 240 + i * 285, 7900, 255);
    }
    fraList.Caption("List of Payments for &Hospital Claim");
    fraList.Move(120, 2400, 5415, 2775);
    lvPayment.Move(120, 240, 5175, 2415);
    lvPayment.AddColumn("OR Number", 1800);
    lvPayment.AddColumn("Date of Payment", 1600);
    lvPayment.AddColumn("Amount", 1600);

    fraDetails.Caption("Details");
    fraDetails.Move(5640, 2400, 4095, 1335);
    const char* details[] = {"Total Hospital Claim", "Total Deduction", "Balance"};
    for (int i = 0; i < 3; ++i) {
        lblDetailsCaption(i).Caption(details[i]);
        lblDetailsCaption(i).Move(120, 240 + i * 330, 1800, 255);
        lblDetails(i).Move(1980, 240 + i * 330, 1980, 255);
    }
    fraStatus.Caption(" Status ");
    fraStatus.Move(5640, 3780, 4095, 600);
    // SetStatus works the status out from the amounts, so the frame is disabled and the clerk does
    // not choose it.
    fraStatus.Enabled(false);
    optUnder.Caption("Under Paid");
    optUnder.Move(120, 240, 1250, 255);
    optFull.Caption("Fully Paid");
    optFull.Move(1440, 240, 1250, 255);
    optOver.Caption("Over Paid");
    optOver.Move(2760, 240, 1250, 255);

    chkDenied.Caption("&Denied");
    chkDenied.Move(5640, 4440, 1200, 255);
    fraReason.Move(6900, 4380, 2835, 495);
    fraReason.Enabled(false);
    Command1.Caption("Enter Details for Denial");
    Command1.Move(60, 120, 2700, 315);

    chkRefund.Caption("&Refunded");
    chkRefund.Move(120, 5280, 1200, 255);
    fraRefund.Move(1380, 5220, 5000, 555);
    dpRefund.Move(60, 150, 1700, 330);
    cmdActivate.Caption("&Activate");
    cmdActivate.Move(1860, 120, 1400, 375);
    cmdSaveRefunded.Caption("&Save");
    cmdSaveRefunded.Move(3360, 120, 1400, 375);

    picRefunded.Move(1380, 5820, 5000, 1380);
    picRefunded.Visible(false);
    struct Row {
        ui::Label* label;
        const char* caption;
        ui::TextBox* box;
    };
    const Row rows[] = {{&lblVoucherNum, "Voucher Number", &txtVoucherNum},
                        {&lblDebitMemo, "Debit Memo Number", &txtDebitMemo},
                        {&lblRefund, "Amount Refunded ", &txtRefund},
                        {&lblDoctorRefunded, "Doctor Refunded ", &txtDoctorRefunded}};
    // Rows are 315 apart and each box sits 30 above its label to line up with the text: for the
    // fourth row (i = 3) the label is at 1005 and the box at 975.
    for (int i = 0; i < 4; ++i) {
        rows[i].label->Caption(rows[i].caption);
        rows[i].label->Move(60, 60 + i * 315, 1700, 255);
        rows[i].box->Move(1800, 30 + i * 315, 1800, 285);
    }
    cmdOk.Caption("&Ok");
    cmdOk.Move(3720, 900, 1100, 375);

    cmdNew.Caption("&New");
    cmdNew.Move(5640, 6960, 1000, 420);
    cmdEdit.Caption("&Edit");
    cmdEdit.Move(6660, 6960, 1000, 420);
    cmdDelete.Caption("&Delete");
    cmdDelete.Move(7680, 6960, 1000, 420);
    cmdDelete.Enabled(false);
    cmdClose.Caption("&Close");
    cmdClose.Move(8700, 6960, 1000, 420);

    lblRefunded.Caption("Refunded!");
    lblRefunded.Move(6600, 5340, 1500, 300);
    lblRefunded.ForeColor(ui::vbRed);
    lblRefunded.Visible(false);
    lblLate.Caption("Late!");
    lblLate.Move(8200, 5340, 1200, 300);
    lblLate.ForeColor(ui::vbRed);
    lblLate.Visible(false);
    tmrLate.Interval(500);
    tmrRefunded.Interval(1000);

    lvPayment.ItemClick = [this](ui::ListItem&) { cmdDelete.Enabled(lvPayment.SelectedItem() != nullptr); };
    // The New button depends on the balance, so it is worked out again whenever the balance
    // caption changes; LoadList also calls UpdateNew itself once the totals are in place.
    lblDetails(2).Change = [this] { UpdateNew(); };
    chkDenied.Click = [this] { chkDenied_Click(); };
    chkRefund.Click = [this] { chkRefund_Click(); };
    cmdActivate.Click = [this] { cmdActivate_Click(); };
    cmdOk.Click = [this] { cmdOk_Click(); };
    txtRefund.KeyPress = [this](int& k) {
        // Only Enter is handled. Setting the key to 0 consumes it, and the amount is rewritten
        // with two decimals only if it could be read.
        if (k != ui::vbKeyReturn) return;
        k = 0;
        if (auto v = ReadBoxAmount(txtRefund, "Amount Refunded"))
            txtRefund.Text(rt::Format(*v, "######0.00"));
    };
    txtDoctorRefunded.KeyPress = [this](int& k) {
        if (k != ui::vbKeyReturn) return;
        k = 0;
        if (auto v = ReadBoxAmount(txtDoctorRefunded, "Doctor Refunded")) {
            txtDoctorRefunded.Text(rt::Format(*v, "######0.00"));
            // This is the last box of the panel, so Enter with a readable amount closes it as
            // "&Ok" would. Nothing is stored yet; cmdSaveRefunded_Click reads both amounts again.
            picRefunded.Visible(false);
        }
    };
    cmdSaveRefunded.Click = [this] { cmdSaveRefunded_Click(); };
    // The captions were written with a leading space for display, so they are trimmed before they
    // are passed on as the claim and the name.
    Command1.Click = [this] {
        app::ShowWindowByName("frmDenied", {{"IdNum", rt::Value(rt::Trim(lblPatInfo(1).Caption()))},
                                            {"PatientName", rt::Value(rt::Trim(lblPatInfo(0).Caption()))}});
    };
    cmdNew.Click = [this] { cmdNew_Click(); };
    cmdEdit.Click = [this] { cmdEdit_Click(); };
    cmdDelete.Click = [this] { cmdDelete_Click(); };
    cmdClose.Click = [this] { Unload(); };
    tmrLate.Tick = [this] {
        if (lateFlag_) lblLate.Visible(!lblLate.Visible());
    };
    tmrRefunded.Tick = [this] {
        if (refundedFlag_) lblRefunded.Visible(!lblRefunded.Visible());
    };
}

// Changes a check box without running the clerk's actions: chkDenied_Click and chkRefund_Click
// return at once while fromCode_ is set. Setting Value directly could ask for validation or write
// to the database just because the form is loading.
void frmPaymentList::SetBox(ui::CheckBox& box, int value) {
    fromCode_ = true;
    box.Value(value);
    fromCode_ = false;
}

void frmPaymentList::ReadAmounts() {
    // The claim's amount and what was paid on it are the claims rule's, as every other window and report
    // shows them: the bill's deduction line is billing's figure and a bill may not have one.
    const claims::ClaimMoney m = app::ReadClaimMoney(IdNum);
    // These three fields are the shared basis of the balance, the status and the refund limit, so
    // they are replaced together from one reading.
    billing_ = claims::Claimed(m);
    paid_ = claims::Paid(m);
    vouchersRefunded_ = m.Refunded;
}

void frmPaymentList::Form_Load() {
    // Keeps the refund panel from opening by itself on a tick of the box until cmdActivate_Click
    // or a first pass through chkRefund_Click lifts it.
    suppressPanel_ = true;
    refundedFlag_ = false;
    lateFlag_ = false;
    refunded_ = rt::Money();
    clearDenial_ = false;
    // Another workstation may record the refund while this list is on screen: its save is told apart.
    refundStamp_.Forget();
    // Taken before the claim is opened. A refund recorded elsewhere between the two reads then
    // makes the later save refuse; in the reverse order its stamp would count as already seen
    // while the screen showed the older refund.
    refundStamp_.Read(app::Connection(), db::StampedRecord::Refund(IdNum));
    auto& claim = *app::Shared().ClassMedicareObject;
    if (claim.OpenClaim(IdNum)) {
        ReadAmounts();
        lblPatInfo(0).Caption(" " + claim.PatientName());
        lblPatInfo(1).Caption(" " + claim.IDNumber);
        lblPatInfo(2).Caption(" " + rt::Format(claim.AdmissionDate, "mm/dd/yyyy") + "-" +
                              rt::Format(rt::CDate(claim.DischargeDate), "mm/dd/yyyy"));
        lblPatInfo(3).Caption(" " + claim.Member.MemberName());
        lblPatInfo(4).Caption(" " + claim.Member.MemberNumber);
        lblPatInfo(5).Caption(" " + rt::Format(claim.ClaimDate, rt::kDateShown));
        lblPatInfo(6).Caption(" " + app::GetAccountNumber(IdNum));
        // Holds the denial as the database has it, apart from what the box shows, so that a
        // refused or failed change can put the box back.
        deniedStored_ = claim.IsDenied;
        fraReason.Enabled(claim.IsDenied);
        SetBox(chkDenied, claim.IsDenied ? 1 : 0);
        if (claim.IsRefunded) {
            if (!claim.RefundDate.IsEmptyDate()) dpRefund.Value(claim.RefundDate);
            SetBox(chkRefund, 1);
            TotalRefunded();
            refundedFlag_ = true;
        } else {
            dpRefund.Value(rt::Now());
            // A refund not yet recorded can be dated no later than now; the date of a recorded one
            // is shown as stored.
            dpRefund.MaxDate(rt::Now());
            SetBox(chkRefund, 0);
            txtRefund.Text(rt::Format(rt::Money(), "######0.00"));
        }
        auto late =
            app::Connection().Open("Medicare..Medic_LateSubmissionInfo " + db::Quote(rt::Trim(IdNum)));
        // No row means not late; only a value of exactly 1 starts the blinking label.
        lateFlag_ = !late.IsEOF() && late.Fields("LateSubmission").ToDouble() == 1;
    }
    // The place of this call matters. It follows TotalRefunded because SetStatus needs refunded_
    // for the balance, and it precedes the two lines that disable the refund controls because
    // SetStatus enables chkRefund on an over-paid claim.
    LoadList();
    // The refund is recorded only after "&Activate".
    chkRefund.Enabled(false);
    cmdSaveRefunded.Enabled(false);
}

// Empties the list and totals first, so a claim that cannot be opened leaves them blank instead of
// showing the previous figures. SetStatus must run after the captions are filled, as it reads its
// amounts from them.
void frmPaymentList::LoadList() {
    lvPayment.Clear();
    cmdDelete.Enabled(false);
    for (int i = 0; i < 3; ++i)
        lblDetails(i).Caption("");
    auto& claim = *app::Shared().ClassMedicareObject;
    // The stamps, the payments and the totals are read from one state of the claim, so that a save made on
    // another workstation meanwhile never shows one total beside the other's payments.
    app::ReadSnapshot snapshot;
    // The stamps of the claim's payments, taken before the payments are read: a delete refuses a payment
    // another workstation changed since.
    paymentStamps_.Forget();
    // Each stamp is keyed by claim, payment order and receipt, because one receipt can hold
    // several payments of the same claim. cmdDelete_Click builds the same key from the chosen row.
    auto stamps = app::Connection().Open("Select PaymentOrder, ORNumber from Medicare..tbMedPayment where IdNum = " +
                                         db::Quote(rt::Trim(IdNum)));
    for (; !stamps.IsEOF(); stamps.MoveNext())
        paymentStamps_.Read(app::Connection(),
                            db::StampedRecord::Payment(IdNum, stamps.Fields("PaymentOrder").ToLong(),
                                                       stamps.Fields("ORNumber").Text()));
    if (!claim.OpenClaim(IdNum)) return;
    // The totals are read with the list: the payment window reloads the list while it is still open, and
    // the totals shown must be those of the payments listed.
    ReadAmounts();
    const auto& list = claim.Payments.PaymentList;
    for (int i = 1; i <= list.Count(); ++i) {
        const auto& p = list.Item(i);
        auto& item = lvPayment.Add(p.ORNumber);
        item.SubItems(1, rt::Format(p.DatePaid, rt::kDateShown));
        item.SubItems(2, rt::Format(p.Amount, kShown));
        // The order is not shown in a column but kept on the row: it tells apart two payments with
        // the same receipt number, and both the edit and the deletion take it from here.
        item.Tag = rt::PlainNumber(p.PaymentOrder);
    }
    // With no payments listed and nothing paid, "Total Deduction" stays blank instead of showing
    // 0.00. An amount paid without a listed payment is still shown.
    if (list.Count() > 0 || paid_ != rt::Money()) lblDetails(1).Caption(" " + rt::Format(paid_, kShown));
    lblDetails(0).Caption(" " + rt::Format(billing_, kShown));
    // Called before the snapshot ends, so the claimed, paid and balance figures are checked while
    // the state they were read from still holds.
    app::CheckShownClaimMoney(IdNum, {billing_, paid_, billing_ - paid_});
    snapshot.End();
    SetStatus();
    cmdEdit.Enabled(lvPayment.Count() > 0);
    UpdateNew();
}

// Picks the status from the two captions but computes the balance from billing_ and paid_. Claimed
// 10,000.00 and paid 8,000.00 leaves a balance of 2000.00. Paid 12,000.00 with 500.00 already
// refunded gives 10,000 - 12,000 + 500, shown as -1500.00 under "Refund"; it reaches 0.00 once
// 2,000.00 has gone back.
void frmPaymentList::SetStatus() {
    const rt::Money c = Shown(lblDetails(0).Caption());
    const rt::Money p = Shown(lblDetails(1).Caption());
    switch (claims::StatusOf(c, p)) {
    case claims::PaymentStatus::UnderPaid:
        optUnder.Value(true);
        lblDetailsCaption(2).Caption("Balance");
        lblDetails(2).Caption(" " + rt::Format(billing_ - paid_, kShown));
        break;
    case claims::PaymentStatus::FullyPaid:
        optFull.Value(true);
        lblDetailsCaption(2).Caption("Balance");
        lblDetails(2).Caption(" 0.00 ");
        break;
    case claims::PaymentStatus::OverPaid:
        optOver.Value(true);
        lblDetailsCaption(2).Caption("Refund");
        // What is still to refund: the vouchers' refunds count whether or not the claim's refund record
        // names them (it may record the same refund, so the larger of the two is what went back).
        lblDetails(2).Caption(" " +
                              rt::Format(billing_ - paid_ + std::max(refunded_, vouchersRefunded_), kShown));
        break;
    }
    const bool over = optOver.Value();
    // Only an over-payment can be refunded, so the refund controls follow that status. Form_Load
    // closes chkRefund again afterwards until "&Activate" is pressed.
    chkRefund.Enabled(over);
    fraRefund.Enabled(over);
}

void frmPaymentList::UpdateNew() {
    const rt::Money c = Shown(lblDetails(0).Caption());
    const rt::Money p = Shown(lblDetails(1).Caption());
    // New is off only for a claim above zero that is paid exactly: 5,000.00 claimed and 5,000.00
    // paid. It stays on when the claim is under-paid, over-paid or has nothing claimed.
    cmdNew.Enabled(!(c - p == rt::Money() && c > rt::Money()));
}

// Loads the stored refund into the boxes and into refunded_, which SetStatus uses, so it has to
// run before LoadList. Nulls are read as 0 or as empty text, and a claim without a row leaves the
// fields as they were.
void frmPaymentList::TotalRefunded() {
    auto rs = app::Connection().Open(
        "Select isnull(TotalRefunded,0) TotalRefunded, isnull(VoucherNum,'') VoucherNum, isnull(DebitMemo, "
        "'') "
        "DebitMemo, isnull(DoctorRefunded, 0) DoctorRefunded from Medicare..tbMedPatient where IDnum = " +
        db::Quote(IdNum));
    if (rs.IsEOF()) return;
    refunded_ = rs.Fields("TotalRefunded").ToMoney();
    txtRefund.Text(rt::Format(refunded_, "#######0.00"));
    txtVoucherNum.Text(rs.Fields("VoucherNum").Text());
    txtDebitMemo.Text(rs.Fields("DebitMemo").Text());
    txtDoctorRefunded.Text(rt::Format(rs.Fields("DoctorRefunded").ToMoney(), "#######0.00"));
}

// ---- Denied and refunded ---------------------------------------------------------------------------

void frmPaymentList::chkDenied_Click() {
    if (fromCode_) return;
    const int wanted = chkDenied.Value();
    // Asked before anything is written. The box has already changed by the time this handler runs,
    // which is why a refusal has to set it back.
    if (!app::ValidatedWhenAsked("Tagged as Denied")) {
        // Refused: the box shows the claim as it is stored.
        SetBox(chkDenied, deniedStored_ ? 1 : 0);
        return;
    }
    // The tag, the count on the denial's stamp and the audit entry belong together. Commit comes
    // last, so an error in one of them skips it, and the handler returns the box to the stored
    // state.
    try {
        db::Transaction t(app::Connection());
        app::Connection().Execute("Medic_UpdatePaymentDenied " +
                                  db::Quote(rt::Trim(lblPatInfo(1).Caption())) + "," +
                                  db::Quote(wanted ? "1" : "0") + ", '', " + db::Quote(app::EmployeeCode()));
        // A denial window open on the claim elsewhere is refused its save, not written over this.
        db::RecordStamps::CountUp(app::Connection(), db::StampedRecord::Denial(IdNum));
        app::InsertLog(app::EmployeeCode(), wanted ? "Tagged as Denied" : "Untagged as Denied",
                       rt::Trim(IdNum));
        t.Commit();
    } catch (const db::Error& e) {
        SetBox(chkDenied, deniedStored_ ? 1 : 0);
        ui::MsgBox(e.what(), ui::vbOKOnly | ui::vbCritical, "Error");
        return;
    }
    deniedStored_ = wanted != 0;
    // The clerk's explicit choice replaces a clearing that a refund tick had left pending;
    // otherwise the next refund save would remove a denial just set.
    clearDenial_ = false;
    cmdEdit.Enabled(!wanted);
    cmdNew.Enabled(!wanted);
    fraReason.Enabled(wanted != 0);
}

void frmPaymentList::chkRefund_Click() {
    if (fromCode_) return;
    // Ticking or unticking changes only the screen and the pending flags; the refund is written by
    // cmdSaveRefunded_Click.
    if (chkRefund.Value()) {
        if (chkDenied.Value()) {
            // Shown cleared now; the denial comes off with the refund's save, behind its validation.
            SetBox(chkDenied, 0);
            fraReason.Enabled(false);
            // Only a denial that is really stored needs removing at the save. The flag also tells
            // the branch below to show the denial again if the refund is unticked first.
            clearDenial_ = deniedStored_;
        }
        fraRefund.Enabled(true);
        cmdEdit.Enabled(true);
        cmdNew.Enabled(true);
        if (!suppressPanel_) {
            picRefunded.Visible(true);
            txtVoucherNum.SetFocus();
        }
    } else {
        fraRefund.Enabled(false);
        cmdEdit.Enabled(false);
        cmdNew.Enabled(false);
        if (clearDenial_) {
            SetBox(chkDenied, 1);
            fraReason.Enabled(true);
            clearDenial_ = false;
        }
    }
    // The first click handled lifts the hold, so later ticks open the voucher panel.
    suppressPanel_ = false;
}

// Unlocks the refund box and its Save button. If the box is already ticked, the panel opens here
// because no click will follow; if not, the hold is lifted so that the clerk's tick opens it.
void frmPaymentList::cmdActivate_Click() {
    chkRefund.Enabled(true);
    cmdSaveRefunded.Enabled(true);
    if (chkRefund.Value()) {
        fraRefund.Enabled(true);
        picRefunded.Visible(true);
    } else {
        suppressPanel_ = false;
    }
}

void frmPaymentList::cmdOk_Click() {
    // Both amounts must be readable before the panel closes; the first one that is not leaves it
    // open. This stores nothing.
    for (auto [box, caption] :
         {std::pair{&txtRefund, "Amount Refunded"}, std::pair{&txtDoctorRefunded, "Doctor Refunded"}}) {
        if (!ReadBoxAmount(*box, caption)) return;
    }
    picRefunded.Visible(false);
}

void frmPaymentList::cmdSaveRefunded_Click() {
    if (!app::ValidatedWhenAsked("Refunded")) return;
    const auto amount = ReadBoxAmount(txtRefund, "Amount Refunded");
    if (!amount) return;
    const auto doctors = ReadBoxAmount(txtDoctorRefunded, "Doctor Refunded");
    if (!doctors) return;
    // No more than the insurer over-paid can be refunded; 0 takes a refund back.
    const rt::Money overPaid = paid_ - billing_;
    // With 10,000.00 claimed and 12,000.00 paid the limit is 2,000.00: that amount passes and
    // 2,000.01 is refused. On an under-paid claim the limit is negative, so the second test
    // applies only to amounts above zero and 0.00 can still be saved to take a refund back.
    if (*amount < rt::Money() || (*amount > overPaid && *amount > rt::Money())) {
        ui::MsgBox("Unable to save: the over-payment of this claim is " +
                       rt::Format(overPaid, "###,###,##0.00") +
                       ". The amount refunded cannot be more, nor less than 0.00.",
                   ui::vbOKOnly | ui::vbExclamation, "Message");
        txtRefund.SetFocus();
        return;
    }
    const std::string idNum = rt::Trim(lblPatInfo(1).Caption());
    try {
        db::Transaction t(app::Connection());
        auto& c = app::Connection();
        c.Execute("Medic_UpdatePaymentRefund " + db::Quote(idNum) + "," + rt::PlainNumber(chkRefund.Value()) +
                  ", " + db::Quote(rt::Format(dpRefund.Value(), "mm/dd/yyyy")) + "," +
                  rt::PlainNumber(*amount) + "," + db::Quote(rt::Trim(txtVoucherNum.Text())) + "," +
                  db::Quote(rt::Trim(txtDebitMemo.Text())) + "," + rt::PlainNumber(*doctors));
        // The pending denial is cleared in the refund's own transaction, so the claim does not end
        // up with one change stored and the other not.
        if (clearDenial_)
            c.Execute("Medic_UpdatePaymentDenied " + db::Quote(idNum) + ",'0', '', " +
                      db::Quote(app::EmployeeCode()));
        // Refused when another workstation recorded the refund since this list read it.
        refundStamp_.Saved(c, db::StampedRecord::Refund(IdNum));
        app::InsertLog(app::EmployeeCode(), "Refunded", rt::Trim(IdNum));
        t.Commit();
    } catch (const db::Error& e) {
        ui::MsgBox(e.what(), ui::vbOKOnly | ui::vbCritical, "Error");
        return;
    }
    // The fields follow the database only after the commit; a failed save returns earlier and
    // keeps the clearing pending for another try.
    if (clearDenial_) deniedStored_ = false;
    clearDenial_ = false;
    fraRefund.Enabled(false);
    chkRefund.Enabled(false);
    picRefunded.Visible(false);
    cmdSaveRefunded.Enabled(false);
    // Reads refunded_ again before LoadList works out the balance, which would otherwise still be
    // based on the earlier refund.
    TotalRefunded();
    LoadList();
    refundedFlag_ = true;
}

// ---- Payments --------------------------------------------------------------------------------------

void frmPaymentList::AfterEntry() {
    // Focus is set only when the list can take it. The reload that follows does not depend on how
    // the payment window was closed, so it also runs after a cancelled entry.
    if (lvPayment.EffectiveEnabled()) lvPayment.SetFocus();
    ReadAmounts();
    LoadList();
}

void frmPaymentList::cmdNew_Click() {
    auto& f = ui::Forms::Get<frmPayment>();
    f.EntryMode = 1;
    f.IdNum = IdNum;
    f.Payment = rt::Money();
    f.ORNumber = "";
    f.PaymentOrder = 0;
    f.DatePaid = rt::Today();
    // Being modal, the call returns only when the payment window is finished, so AfterEntry reads
    // the claim with the new payment in it.
    f.Show(ui::vbModal);
    AfterEntry();
}

void frmPaymentList::cmdEdit_Click() {
    ui::ListItem* item = lvPayment.SelectedItem();
    if (!item) return; // nothing chosen: nothing to change
    auto& f = ui::Forms::Get<frmPayment>();
    f.EntryMode = 2;
    f.IdNum = IdNum;
    // Amount, receipt and date are taken from the row's text, so they are the values the clerk
    // sees and not a fresh reading. The order comes from the row's tag, so that the right one of
    // two payments under a receipt is changed.
    f.Payment = Shown(item->SubItems(2));
    f.ORNumber = item->Text();
    f.DatePaid = rt::CDate(item->SubItems(1));
    f.PaymentOrder = static_cast<std::int32_t>(rt::AmountOrZero(item->Tag));
    f.Show(ui::vbModal);
    AfterEntry();
}

void frmPaymentList::cmdDelete_Click() {
    ui::ListItem* item = lvPayment.SelectedItem();
    if (!item) {
        cmdDelete.Enabled(false);
        return;
    }
    if (!app::ValidatedWhenAsked("Delete Payment")) return;
    // Copied before the password window opens, so the later steps work on the payment that was
    // chosen and do not depend on the row.
    const std::string orNumber = item->Text();
    const std::string order = item->Tag;
    // What a voucher refunded of an over-payment stays paid.
    if (const auto refusal = app::RefundedPaymentRefusal(
            IdNum,
            app::GetReceiptPaymentsOfClaim(IdNum, orNumber,
                                           static_cast<std::int32_t>(rt::AmountOrZero(order))),
            app::PaymentChange::Delete)) {
        ui::MsgBox(*refusal, ui::vbOKOnly | ui::vbExclamation, "Message");
        return;
    }
    // The password is asked only after the voucher check has passed, so the clerk is not asked for
    // it when the deletion would be refused anyway.
    auto& password = ui::Forms::Get<app::frmDeletePassword>();
    password.Show(ui::vbModal);
    if (!password.OKCharge) {
        ui::MsgBox("Sorry.. you are not allowed to remove payments.", ui::vbOKOnly | ui::vbInformation,
                   "Message");
        return;
    }
    try {
        db::Transaction t(app::Connection());
        // The payment of the chosen row alone: a second payment under the same receipt stays.
        auto rs = app::Connection().Open("Medicare..Medic_DeletePayments " + db::Quote(rt::Trim(IdNum)) +
                                         ", " + db::Quote(orNumber) + ", " + db::Quote(order));
        // Exactly one row must have changed. No result, 0 or more than one throws before the
        // commit, so a deletion that missed its payment or hit several is not kept.
        if (rs.IsEOF() || rs.Fields("RowsChanged").ToLong() != 1)
            throw db::Error("The payment under OR # " + rt::Trim(orNumber) +
                                " was not found; nothing was deleted.",
                            "Medic_DeletePayments");
        // Refused when another workstation changed the payment since this list read it.
        paymentStamps_.Saved(app::Connection(),
                             db::StampedRecord::Payment(IdNum, static_cast<long>(rt::AmountOrZero(order)), orNumber));
        app::InsertLog(app::EmployeeCode(), "Delete Payment OR # " + rt::Trim(orNumber), rt::Trim(IdNum));
        t.Commit();
    } catch (const db::Error& e) {
        ui::MsgBox(e.what(), ui::vbOKOnly | ui::vbCritical, "Error");
    }
    // Runs after a failed deletion too. If another workstation changed the payment, the list then
    // shows its present state and holds new stamps, so the clerk can decide again.
    ReadAmounts();
    LoadList();
}

} // namespace accounts
