#include "accounts/frmPayment.h"

#include <algorithm>
#include <array>
#include <optional>
#include <vector>

#include "accounts/MoneyEntry.h"
#include "accounts/frmDoctorListPatient.h"
#include "accounts/frmPaymentList.h"
#include "accounts/frmSearchOR.h"
#include "app/AuditLog.h"
#include "app/HospitalProfile.h"
#include "app/Queries.h"
#include "app/QueriesPayment.h"
#include "app/Shared.h"
#include "app/frmTransaction_UserValidation.h"
#include "claims/ClaimMoney.h"
#include "claims/PaymentAllocation.h"
#include "platform/db/Connection.h"
#include "platform/db/Error.h"
#include "platform/db/Quote.h"
#include "platform/runtime/Convert.h"
#include "platform/runtime/Format.h"
#include "platform/runtime/Text.h"
#include "suite/ClaimObject.h"

namespace accounts {

namespace {

// Every amount of the window in one form: the boxes, the split read back, the allocation proposed.
const char* const kAmountPattern = "#######0.00";

} // namespace

frmPayment::frmPayment() : ui::Form("frmPayment") {
    Caption("Medicare Payment Entry");
    Move(0, 0, 8250, 7725);
    StartUpPosition(2);
    EscCloses(true);

    fraPatient.Caption(" Patient Information");
    fraPatient.Move(120, 60, 7935, 2055);
    const char* captions[] = {"Name", "Hospital #", "Confinement", "Member", "Number", "Date of Claim"};
    for (int i = 0; i < 6; ++i) {
        lblPatCaption(i).Caption(captions[i]);
        lblPatCaption(i).Move(120, 300 + i * 285, 1500, 255);
        lblPatInfo(i).Move(1680, 300 + i * 285, 6100, 255);
    }

    fraEntry.Caption("Hospital Payment Entry");
    fraEntry.Move(120, 2160, 7935, 4305);
    struct Row {
        ui::Label* label;
        const char* caption;
        ui::TextBox* box;
    };
    const Row rows[] = {{&lblORNumber, "&OR Number", &txtPayment}, {&lblRoomBoard, "Room and Board ", &txtRoomBoard},
                        {&lblDrugs, "Drugs ", &txtDrugs},           {&lblOthers, "Xray/Lab/Others ", &txtOthers},
                        {&lblORAmt, "OR ", &txtORAmt},              {&lblTax, "Tax", &txtTax},
                        {&lblEntry, "&Payment", &txtEntry},         {&lblAPVNum, "APV Number ", &txtAPVNum}};
    int top = 300;
    for (const Row& r : rows) {
        r.label->Caption(r.caption);
        r.label->Move(120, top, 1500, 255);
        r.box->Move(1680, top - 30, 2100, 315);
        top += 360;
    }
    cmdsearch.Caption("...");
    cmdsearch.Move(3840, 270, 375, 315);
    txtPayment.MaxLength(15);
    for (ui::TextBox* b : {&txtRoomBoard, &txtDrugs, &txtOthers, &txtORAmt, &txtTax, &txtEntry})
        b->MaxLength(10);
    txtAPVNum.MaxLength(100);
    lblORAmount.Caption("OR Amount ");
    lblORAmount.Move(4440, 300, 1455, 255);
    txtORAmount.Move(5940, 270, 1800, 315);
    txtORAmount.Locked(true);
    lblPaymentCaption0.Caption("Total Hospital Claim");
    lblPaymentCaption0.Move(4440, 700, 1455, 255);
    lblPayment(0).Move(5940, 700, 1800, 255);
    lblPaymentCaption1.Caption("Total Payments");
    lblPaymentCaption1.Move(4440, 1060, 1455, 255);
    lblPayment(1).Move(5940, 1060, 1800, 255);
    lblDate.Caption("&Date");
    lblDate.Move(4440, 1420, 1455, 255);
    dtPayment.Move(5940, 1390, 1800, 315);
    cmdAutoAllocate.Caption("AutoAllocate");
    cmdAutoAllocate.Move(5940, 1860, 1800, 375);

    cmdDoctorsPayment.Caption("View Doctor");
    cmdDoctorsPayment.Move(3480, 6600, 1455, 420);
    cmdSave.Caption("&Save");
    cmdSave.Move(5040, 6600, 1455, 420);
    cmdCancel.Caption("&Close");
    cmdCancel.Move(6600, 6600, 1455, 420);

    txtPayment.KeyPress = [this](int& k) { txtPayment_KeyPress(k); };
    txtPayment.Committed = [this](bool& cancel) { txtPayment_Committed(cancel); };
    cmdsearch.Click = [this] { cmdsearch_Click(); };
    cmdsearch.GotFocus = [this] { cmdsearch_GotFocus(); };
    cmdAutoAllocate.Click = [this] { cmdAutoAllocate_Click(); };
    for (ui::TextBox* b : {&txtRoomBoard, &txtDrugs, &txtOthers, &txtTax}) {
        b->KeyPress = [this, b](int& k) {
            AmountKey(*b, k);
            if (k == ui::vbKeyReturn) {
                k = 0;
                SendKeys("{TAB}");
            }
        };
        b->Change = [this] { SumORAmount(); };
    }
    txtORAmt.KeyPress = [this](int& k) { txtORAmt_KeyPress(k); };
    txtORAmt.Committed = [this](bool& cancel) { txtORAmt_Committed(cancel); };
    // The tax is worked out whenever the clerk leaves the OR box, typed into or tabbed through, as Enter there
    // does: the payment is never posted without it. A tax typed afterwards stands.
    txtORAmt.LostFocus = [this] {
        if (loading_ || !IsLoaded()) return;
        bool cancel = false;
        txtORAmt_Committed(cancel);
    };
    txtORAmt.Change = [this] { SumORAmount(); };
    // "OR Amount" is what the receipt keeps after the payment in the box, typed or computed.
    txtEntry.Change = [this] { ShowORAmountLeft(); };
    txtEntry.KeyPress = [this](int& k) {
        const bool full = static_cast<int>(txtEntry.Text().size()) >= txtEntry.MaxLength();
        if (k == ui::vbKeyReturn) {
            k = 0;
            if (!full) SendKeys("{TAB}");
            return;
        }
        StrictAmountKey(txtEntry, k);
    };
    txtAPVNum.KeyPress = [this](int& k) {
        if (k == ui::vbKeyReturn) {
            k = 0;
            SendKeys("{TAB}");
            return;
        }
        k = rt::Asc(rt::UCase(rt::Chr(k)));
    };
    dtPayment.KeyDown = [this](int& code, int) {
        if (code == ui::vbKeyReturn) {
            code = 0;
            SendKeys("{TAB}");
        }
    };
    cmdSave.Click = [this] { cmdSave_Click(); };
    cmdCancel.Click = [this] { cmdCancel_Click(); };
    cmdDoctorsPayment.Click = [this] { cmdDoctorsPayment_Click(); };
}

void frmPayment::ApplyLayout() {
    if (!app::profile::WithholdsNoPaymentTax()) return;
    lblTax.Visible(false);
    txtTax.Visible(false);
    lblEntry.Top(2160);
    txtEntry.Top(2130);
    lblAPVNum.Top(2520);
    txtAPVNum.Top(2490);
    fraEntry.Height(2985);
    for (ui::CommandButton* b : {&cmdDoctorsPayment, &cmdSave, &cmdCancel})
        b->Top(5850);
    Height(6720);
}

void frmPayment::Form_Load() {
    auto& s = app::Shared();
    app::GetAdmissionDate(IdNum);
    dtPayment.MaxDate(s.ServerDate);
    ApplyLayout();
    cmdsearch.Enabled(EntryMode == 1);
    sameORConfirmed_.clear();
    orBalance_ = rt::Money();
    receiptUnknown_ = false;
    EntryChanged = false;

    auto& claim = *s.ClassMedicareObject;
    claimOpen_ = claim.OpenClaim(IdNum);
    fraEntry.Enabled(claimOpen_);
    cmdDoctorsPayment.Enabled(claimOpen_);
    if (claimOpen_) {
        lblPatInfo(0).Caption(" " + claim.PatientName());
        lblPatInfo(1).Caption(" " + claim.HospitalNumber);
        lblPatInfo(2).Caption(" " + rt::Format(claim.AdmissionDate, "mm/dd/yyyy") + "-" +
                              rt::Format(rt::CDate(claim.DischargeDate), "mm/dd/yyyy"));
        lblPatInfo(3).Caption(" " + claim.Member.MemberName());
        lblPatInfo(4).Caption(" " + claim.Member.MemberNumber);
        lblPatInfo(5).Caption(" " + rt::Format(claim.ClaimDate, rt::kDateShown));
        txtPayment.Text(ORNumber);
        // Another workstation may change this payment while it is on screen: its save is told apart.
        stamps_.Forget();
        if (EntryMode != 1) stamps_.Read(app::Connection(), db::StampedRecord::Payment(IdNum, PaymentOrder, ORNumber));
        // The claim may be purged on another workstation while the payment is typed.
        stamps_.Read(app::Connection(), PaidClaim());
        if (Payment > rt::Money()) {
            txtEntry.Text(rt::Format(Payment, "#########0.00"));
            std::string copy = ORNumber;
            if (app::ValidateORNumber(copy)) LoadORAmount();
            LoadPaymentDetails();
        }
        // A date past the server's (a workstation clock ahead of it) shows as the server's date.
        rt::DateTime date = DatePaid.IsEmptyDate() ? rt::Today() : DatePaid;
        if (date.DatePart() > dtPayment.MaxDate().DatePart()) date = dtPayment.MaxDate();
        dtPayment.Value(date);
        // What the claim claims of the hospital, by the claims rule (the computation's shares, or the entry's
        // claim where no computation holds it), as every other reader of the claim shows it. Where the
        // hospital claims a package as one amount, a claim on a package of the package file shows the package
        // as the claim holds it (the hospital's share and the doctors', as the Payment List has it), not the
        // package file's amount today, which the claim may not have claimed.
        const claims::ClaimMoney money = app::ReadClaimMoney(IdNum);
        rt::Money total = money.HospitalShare;
        if (app::profile::ClaimsPackageAmount() && claim.AdmissionDate > s.BenefitsImplementationDate &&
            app::HasPackage(rt::Trim(IdNum)) && app::PackageById(app::SavedPackageOfClaim(rt::Trim(IdNum))))
            total = claims::Claimed(money);
        lblPayment(0).Caption(" " + rt::Format(total, "#########0.00"));
        ShowTotalPayments();
    }
    cmdSave.Enabled(claimOpen_ && !rt::Trim(txtPayment.Text()).empty());
    cmdAutoAllocate.Enabled(false);
    if (!claimOpen_) {
        // Nothing can be posted for a claim that is not there.
        fraEntry.Enabled(false);
        cmdDoctorsPayment.Enabled(false);
        ui::MsgBox("Claim " + rt::Trim(IdNum) + " not found.", ui::vbOKOnly | ui::vbInformation, "MESSAGE");
    }
}

// ---- The receipt -------------------------------------------------------------------------------------

bool frmPayment::ORExists(const std::string& idNum, const std::string& orNumber) {
    // Under any spelling the look-up takes for the receipt: it is one receipt.
    return app::ClaimHasReceiptPayment(idNum, orNumber);
}

void frmPayment::ShowTotalPayments() {
    // What the insurer paid on the hospital's part of the claim, by the claims rule, the payments just saved
    // included.
    const claims::ClaimMoney m = app::ReadClaimMoney(IdNum);
    lblPayment(1).Caption(" " + rt::Format(m.PaymentsAmount + m.PaymentsTax, "#########0.00"));
}

std::optional<rt::Money> frmPayment::OtherPaymentsOfTheDay(const rt::DateTime& day, const std::string& orNumber) {
    // The day is compared here, as a date, whatever form the engine keeps it in.
    auto rs = app::Connection().Open("Select DatePaid, isnull(ORNumber, '') ORNumber, isnull(Amount, 0) Amount "
                                     "from tbMedPayment Where IdNum = " +
                                     db::Quote(rt::Trim(IdNum)));
    // A payment under another spelling of the same receipt is already under it.
    std::vector<std::string> same = claims::ReceiptSpellings(orNumber, app::HospitalReceiptNumbering());
    for (std::string& n : same)
        n = rt::UCase(n);
    std::optional<rt::Money> total;
    for (; !rs.IsEOF(); rs.MoveNext()) {
        const rt::Value& paid = rs.Fields("DatePaid");
        if (paid.IsNull() || std::find(same.begin(), same.end(),
                                       rt::UCase(rt::Trim(rs.Fields("ORNumber").Text()))) != same.end())
            continue;
        if (paid.ToDate().DatePart() == day.DatePart())
            total = total.value_or(rt::Money()) + rs.Fields("Amount").ToMoney();
    }
    return total;
}

bool frmPayment::HasPayment(const std::string& idNum, const std::string& orNumber) {
    auto rs = app::Connection().Open(
        "Select PaymentOrder from tbMedPayment Where IdNum = " + db::Quote(rt::Trim(idNum)) + " and " +
        app::ReceiptCondition("ORNumber", orNumber));
    if (rs.IsEOF()) return false;
    return PaymentOrder > 1;
}

void frmPayment::LoadORAmount(rt::Money listed) {
    // The receipt's amount is that of the number in the box, whatever path brought it there.
    std::string copy = txtPayment.Text();
    const bool recorded = app::ValidateORNumber(copy);
    const rt::Money receipt = recorded ? app::ReceiptAmount() : listed;
    receiptUnknown_ = false;
    listedReceipt_ = recorded ? std::string() : rt::Trim(txtPayment.Text());
    listedAmount_ = listed;
    const bool changing = EntryMode != 1;
    orBalance_ = app::ReceiptBalance(receipt, txtPayment.Text(), changing ? IdNum : std::string(),
                                     changing ? PaymentOrder : 0);
    txtORAmount.Text(rt::Format(orBalance_ - BoxAmount(txtEntry.Text()), kAmountPattern));
    // A receipt with nothing left closes the amounts; another one with money left, chosen instead, opens
    // them again for typing.
    const bool closed = orBalance_ == rt::Money() || rt::Trim(txtPayment.Text()).empty();
    if (closed) cmdAutoAllocate.Enabled(false);
    LockAmounts(closed);
}

void frmPayment::LockAmounts(bool locked) {
    for (ui::TextBox* b : {&txtRoomBoard, &txtDrugs, &txtOthers, &txtORAmt, &txtEntry})
        b->Locked(locked);
}

void frmPayment::txtPayment_KeyPress(int& KeyAscii) {
    if (KeyAscii != ui::vbKeyReturn) {
        KeyAscii = rt::Asc(rt::UCase(rt::Chr(KeyAscii)));
        cmdSave.Enabled(false);
        return;
    }
    KeyAscii = 0;
    if (txtPayment.Commit()) FocusNext();
}

void frmPayment::txtPayment_Committed(bool& Cancel) {
    const std::string number = rt::Trim(txtPayment.Text());
    if (ORExists(IdNum, number)) {
        // The receipt is already on the claim: the new payment goes under it as the claim stored it.
        if (ui::MsgBox("OR # already exists. Do you want to insert the new payment with the same OR #",
                       ui::vbYesNo, "MESSAGE") != ui::vbYes) {
            Cancel = true;
            return;
        }
        LoadORAmount();
        sameORConfirmed_ = number;
        cmdSave.Enabled(true);
        return;
    }
    std::string copy = number;
    if (app::ValidateORNumber(copy)) {
        cmdAutoAllocate.Enabled(!HasPayment(IdNum, number));
        LoadORAmount();
        cmdSave.Enabled(true);
        return;
    }
    // No balance is shown against a receipt nobody issued, and nothing is posted under it.
    receiptUnknown_ = true;
    orBalance_ = rt::Money();
    txtORAmount.Text("");
    ui::MsgBox(app::UnknownReceiptMessage(number), ui::vbOKOnly | ui::vbExclamation);
    cmdSave.Enabled(false);
    Cancel = true;
}

void frmPayment::cmdsearch_Click() {
    auto& picker = ui::Forms::Get<frmSearchOR>();
    picker.Show(ui::vbModal);
    if (picker.OK) {
        const std::string number = rt::Trim(picker.ORNumber);
        // A receipt the claim already has a payment under is asked about as a typed one is; No leaves the
        // box as it was.
        if (!ConfirmSameOR(number)) {
            cmdAutoAllocate.Enabled(!HasPayment(IdNum, txtPayment.Text()));
            return;
        }
        txtPayment.Text(number);
        // The picked receipt is weighed as a typed one is: its amount in the cashier's records (the list's
        // sum where the records lack it) less what is already posted under it. The amounts typed stay.
        LoadORAmount(picker.ORAmount);
        // A receipt with nothing left closed the amounts: nothing is allocated beyond it.
        cmdAutoAllocate.Enabled(!HasPayment(IdNum, txtPayment.Text()) && !txtRoomBoard.Locked());
        return;
    }
    cmdAutoAllocate.Enabled(!HasPayment(IdNum, txtPayment.Text()));
}

bool frmPayment::ConfirmSameOR(const std::string& number) {
    if (EntryMode != 1 || !ORExists(IdNum, number)) return true;
    if (rt::Trim(number) == sameORConfirmed_) return true;
    if (ui::MsgBox("OR # already exists. Do you want to insert the new payment with the same OR #",
                   ui::vbYesNo, "MESSAGE") != ui::vbYes)
        return false;
    sameORConfirmed_ = rt::Trim(number);
    return true;
}

void frmPayment::cmdsearch_GotFocus() {
    if (!rt::Trim(txtPayment.Text()).empty()) txtRoomBoard.SetFocus();
}

// ---- The split -------------------------------------------------------------------------------------

void frmPayment::LoadPaymentDetails() {
    auto rs = app::Connection().Open("Select * from Medicare..tbMedPayment Where IdNum = " + db::Quote(IdNum) +
                                     " and ORNumber = " + db::Quote(ORNumber) +
                                     " and PaymentOrder = " + db::Quote(rt::PlainNumber(PaymentOrder)));
    if (rs.IsEOF()) return;
    auto money = [&](const char* f) {
        const rt::Value& v = rs.Fields(f);
        return rt::Format(v.IsNull() ? rt::Money() : v.ToMoney(), kAmountPattern);
    };
    // The payment box keeps the stored amount, split or not: a payment typed apart from its parts, or one
    // the batch window posted with an over-payment, is not its parts less the tax. Only the clerk's own
    // change to a part computes the payment again.
    loading_ = true;
    txtRoomBoard.Text(money("RoomBoardAmt"));
    txtDrugs.Text(money("DrugAmt"));
    txtOthers.Text(money("OthersAmt"));
    txtORAmt.Text(money("ORAmt"));
    txtTax.Text(money("Tax"));
    txtAPVNum.Text(rs.Fields("APVNum").IsNull() ? std::string() : rs.Fields("APVNum").Text());
    loading_ = false;
}

void frmPayment::GetPaymentAllocation() {
    // The receipt in the box pays no more than is left on it (this payment, when changed, not counted).
    const bool changing = EntryMode != 1;
    std::optional<rt::Money> left;
    std::string copy = txtPayment.Text();
    if (!rt::Trim(copy).empty() && app::ValidateORNumber(copy)) {
        left = app::ReceiptBalance(app::ReceiptAmount(), txtPayment.Text(), changing ? IdNum : std::string(),
                                   changing ? PaymentOrder : 0);
    } else if (!listedReceipt_.empty() && rt::Trim(txtPayment.Text()) == listedReceipt_) {
        // A receipt picked from the cashier's list but missing from the records: the list's amount is
        // all there is of it, and no more than is left of that is allocated.
        left = app::ReceiptBalance(listedAmount_, txtPayment.Text());
    }
    // What the claim's other payments have not paid yet, by the one proposal rule of both payment windows.
    const auto proposed = app::ProposedPayment(IdNum, !app::profile::WithholdsNoPaymentTax(), left,
                                               changing ? PaymentOrder : 0);
    if (!proposed) return;
    const claims::PaymentAllocation& a = *proposed;
    loading_ = true;
    txtRoomBoard.Text(rt::Format(a.parts[0], kAmountPattern));
    txtDrugs.Text(rt::Format(a.parts[1], kAmountPattern));
    txtOthers.Text(rt::Format(a.parts[2], kAmountPattern));
    txtORAmt.Text(rt::Format(a.parts[3], kAmountPattern));
    txtTax.Text(rt::Format(a.tax, kAmountPattern));
    loading_ = false;
    txtEntry.Text(rt::Format(a.payment, kAmountPattern));
    SumORAmount();
}

void frmPayment::cmdAutoAllocate_Click() {
    GetPaymentAllocation();
    if (!rt::Trim(txtPayment.Text()).empty()) cmdSave.Enabled(true);
}

void frmPayment::txtORAmt_KeyPress(int& KeyAscii) {
    AmountKey(txtORAmt, KeyAscii);
    if (KeyAscii != ui::vbKeyReturn) return;
    KeyAscii = 0;
    txtORAmt.Commit();
    SendKeys("{TAB}");
}

void frmPayment::txtORAmt_Committed(bool& /*Cancel*/) {
    const rt::Money parts = BoxAmount(txtRoomBoard.Text()) + BoxAmount(txtDrugs.Text()) +
                            BoxAmount(txtOthers.Text()) + BoxAmount(txtORAmt.Text());
    txtTax.Text(rt::Format(PaymentTaxOfParts(IdNum, parts), kAmountPattern));
}

void frmPayment::ShowORAmountLeft() {
    if (loading_ || rt::Trim(txtPayment.Text()).empty() || receiptUnknown_) return;
    txtORAmount.Text(rt::Format(orBalance_ - BoxAmount(txtEntry.Text()), kAmountPattern));
}

void frmPayment::SumORAmount() {
    if (loading_) return;
    const rt::Money payment = BoxAmount(txtRoomBoard.Text()) + BoxAmount(txtDrugs.Text()) +
                              BoxAmount(txtOthers.Text()) + BoxAmount(txtORAmt.Text()) - BoxAmount(txtTax.Text());
    txtEntry.Text(rt::Format(payment, kAmountPattern));
    if (!receiptUnknown_) txtORAmount.Text(rt::Format(orBalance_ - payment, kAmountPattern));
    cmdSave.Enabled(payment > rt::Money() && !rt::Trim(txtPayment.Text()).empty() && !receiptUnknown_);
}

// ---- Save ------------------------------------------------------------------------------------------

void frmPayment::cmdSave_Click() {
    if (!claimOpen_) return;
    if (!app::ValidatedWhenAsked("Save/Edit Payment - Individual")) return;

    // The receipt as every look-up reads it: blanks typed around it are not part of the number.
    const std::string orText = rt::Trim(txtPayment.Text());
    if (orText.empty()) {
        txtPayment.SetFocus();
        return;
    }
    const auto room = ReadBoxAmount(txtRoomBoard, "Room and Board");
    if (!room) return;
    const auto drugs = ReadBoxAmount(txtDrugs, "Drugs");
    if (!drugs) return;
    const auto others = ReadBoxAmount(txtOthers, "Xray/Lab/Others");
    if (!others) return;
    const auto orAmt = ReadBoxAmount(txtORAmt, "OR");
    if (!orAmt) return;
    const auto tax = ReadBoxAmount(txtTax, "Tax");
    if (!tax) return;
    const auto payment = ReadBoxAmount(txtEntry, "Payment");
    if (!payment) return;
    if (const auto refused = claims::PaymentAmountFault(*payment, "Payment")) {
        ui::MsgBox(*refused, ui::vbOKOnly | ui::vbExclamation, "MESSAGE");
        if (!txtRoomBoard.Locked()) txtRoomBoard.SetFocus();
        return;
    }
    const bool isNew = EntryMode == 1;
    // A change leaves the claim over-paid by at least what its vouchers refunded.
    if (!isNew) {
        const rt::Money before = app::GetReceiptPaymentsOfClaim(IdNum, ORNumber, PaymentOrder);
        if (const auto refusal =
                app::RefundedPaymentRefusal(IdNum, before - (*payment + *tax), app::PaymentChange::Change)) {
            ui::MsgBox(*refusal, ui::vbOKOnly | ui::vbExclamation, "MESSAGE");
            return;
        }
    }

    // The payment is posted under the receipt's number as the cashier recorded it, whichever spelling of it
    // the look-up took (a receipt picked from the list but missing from the records: as listed).
    std::string recorded = orText;
    const bool inRecords = app::ValidateORNumber(recorded);
    const std::string posted = inRecords ? rt::Trim(recorded) : orText;
    const rt::Money receiptAmount = app::ReceiptAmount();

    // The question re-labels this claim's other payments of the day, and only when a new payment is posted:
    // where there is none to re-label (the claim's first payment, or a change) nothing would follow it.
    const std::optional<rt::Money> ofTheDay = isNew ? OtherPaymentsOfTheDay(dtPayment.Value(), orText) : std::nullopt;
    const bool relabel = ofTheDay &&
                         ui::MsgBox("Do you want to update all payments with date " +
                                        rt::Format(dtPayment.Value(), "mm/dd/yyyy") + " to OR # " + orText,
                                    ui::vbYesNo | ui::vbQuestion, "MESSAGE") == ui::vbYes;
    // A receipt already on the claim that was not confirmed is asked about now, never passed over.
    if (isNew && !ConfirmSameOR(orText)) {
        txtPayment.SetFocus();
        return;
    }

    // A receipt cannot pay more than it holds without the clerk knowing it: asked with the balance as it
    // stands, and asked again when another workstation's payment moved it before this one was posted.
    std::optional<app::ReceiptQuestion> question;
    if (inRecords) {
        question.emplace();
        question->receiptAmount = receiptAmount;
        question->orNumber = posted;
        question->excludeIdNum = isNew ? std::string() : IdNum;
        question->excludeOrder = isNew ? 0 : PaymentOrder;
        question->payment = *payment;
        // The re-label moves the day's other payments under this receipt: they count against it too.
        if (relabel) question->moved = *ofTheDay;
        question->balance =
            app::ReceiptBalance(receiptAmount, posted, question->excludeIdNum, question->excludeOrder);
    }

    auto& s = app::Shared();
    const std::string user = app::EmployeeCode();
    const rt::DateTime date = dtPayment.Value();
    std::int32_t order = PaymentOrder;
    bool claimAsked = false;
    for (;;) {
        if (question) {
            if (const auto asked = app::ReceiptBalanceQuestion(*question);
                asked && ui::MsgBox(*asked, ui::vbYesNo | ui::vbExclamation, "MESSAGE") != ui::vbYes)
                return;
        }
        // Nothing is posted beyond what the claim still owes the hospital without the clerk knowing it (asked
        // once, after the receipt's question).
        if (!claimAsked) {
            claimAsked = true;
            if (const auto above = app::ClaimBalanceQuestion(IdNum, *payment + *tax, isNew ? 0 : PaymentOrder);
                above && ui::MsgBox(*above, ui::vbYesNo | ui::vbExclamation, "MESSAGE") != ui::vbYes)
                return;
        }
        order = PaymentOrder;
        try {
            db::Transaction t(app::Connection());
            auto& c = app::Connection();
            if (question) app::ReceiptBalanceUnmoved(*question);
            // Refused when the claim was purged since the window opened: no payment of a claim that is gone.
            stamps_.NotDeleted(c, PaidClaim());
            if (isNew) {
                if (app::profile::PostsPaymentsWithTax()) {
                    auto rs = c.Open("Medicare..Medic_InsertPayment " + db::Quote(IdNum) + ", " +
                                     rt::PlainNumber(*payment) + ", " + db::Quote(rt::UsDate(date)) + ", " +
                                     db::Quote(posted) + ", " + db::Quote(user) + ", " +
                                     db::Quote(rt::Trim(txtTax.Text())));
                    order = rs.IsEOF() ? 0 : rs.Fields("PaymentOrder").ToLong();
                } else {
                    order = s.ClassMedicareObject->Payments.AddPayment(IdNum, *payment, date, posted, user);
                }
                if (relabel)
                    // Only this claim's payments of the day take the receipt: another claim's stay under
                    // theirs.
                    c.Execute("Medic_UpdateAllPaymentsWithOR " + db::Quote(rt::Format(date, "mm/dd/yyyy")) +
                              "," + db::Quote(posted) + "," + db::Quote(rt::Trim(IdNum)));
            } else {
                std::string sql = "Medicare..Medic_EditPayment " + db::Quote(IdNum) + ", " +
                                  rt::PlainNumber(*payment) + ", " + db::Quote(rt::UsDate(date)) + ", " +
                                  db::Quote(posted) + ", " + db::Quote(ORNumber) + ", " + db::Quote(user) +
                                  ", " + db::Quote(rt::PlainNumber(PaymentOrder));
                if (app::profile::PostsPaymentsWithTax()) sql += ", " + db::Quote(rt::Trim(txtTax.Text()));
                auto rs = c.Open(sql);
                if (rs.IsEOF() || rs.Fields("RowsChanged").ToLong() != 1)
                    throw db::Error("The payment under OR # " + rt::Trim(ORNumber) +
                                        " was not found; nothing was changed.",
                                    "Medic_EditPayment");
            }
            app::PaymentSplit split;
            split.IdNum = IdNum;
            split.ORNumber = posted;
            split.RoomBoard = *room;
            split.Drugs = *drugs;
            split.Others = *others;
            split.ORAmt = *orAmt;
            split.Tax = *tax;
            split.DatePaid = date;
            split.EmployeeCode = user;
            split.PaymentOrder = order;
            split.APVNum = txtAPVNum.Text();
            app::UpdatePayment(split);
            // Refused when another workstation saved the payment since this window read it.
            stamps_.Saved(c, db::StampedRecord::Payment(IdNum, order, isNew ? posted : ORNumber));
            // A new row of a refunded claim carries the refund stamp its other rows carry.
            if (isNew) app::StampRefund(IdNum, order);
            app::InsertLog(user,
                           (isNew ? "Save Payment - Individual OR # " : "Edit Payment - Individual OR # ") +
                               posted,
                           rt::Trim(IdNum));
            t.Commit();
        } catch (const app::ReceiptMoved& moved) {
            // Nothing was written: the clerk is asked again with the balance as it now stands.
            question->balance = moved.Now;
            continue;
        } catch (const db::Error& e) {
            // Nothing of this save stays: the entry is as the clerk typed it, and Save posts it once.
            ui::MsgBox(e.what(), ui::vbOKOnly | ui::vbCritical, "Error");
            return;
        }
        break;
    }

    PaymentOrder = order;
    ORNumber = posted;
    for (ui::TextBox* b : {&txtRoomBoard, &txtDrugs, &txtOthers, &txtORAmt, &txtTax, &txtAPVNum})
        b->Text("");
    if (ui::Forms::IsLoaded<frmPaymentList>()) ui::Forms::Get<frmPaymentList>().LoadList();
    EntryChanged = true;
    if (app::profile::KeepsPaymentWindowOpen()) {
        // The next payment is a new one; its receipt is confirmed again. The window shows what the claim
        // has now been paid.
        ShowTotalPayments();
        EntryMode = 1;
        sameORConfirmed_.clear();
        // The receipt in the box now holds less by what was just posted under it: "OR Amount" shows what
        // is left of it for the next payment.
        loading_ = true;
        txtEntry.Text("");
        loading_ = false;
        if (!receiptUnknown_ && !rt::Trim(txtPayment.Text()).empty()) LoadORAmount(listedAmount_);
        cmdSave.Enabled(false);
        return;
    }
    Unload();
}

db::StampedRecord frmPayment::PaidClaim() const {
    return db::StampedRecord::ListedClaim(IdNum, "claim");
}

void frmPayment::cmdCancel_Click() {
    EntryChanged = false;
    Unload();
}

void frmPayment::cmdDoctorsPayment_Click() {
    auto& d = ui::Forms::Get<frmDoctorListPatient>();
    d.IDNumber = rt::Trim(IdNum);
    d.DatePaid = dtPayment.Value();
    d.ORNumber = txtPayment.Text();
    d.Show(ui::vbModal);
}

} // namespace accounts
