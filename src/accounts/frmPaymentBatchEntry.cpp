#include "accounts/frmPaymentBatchEntry.h"

#include <optional>
#include <vector>

#include "accounts/MoneyEntry.h"
#include "accounts/frmDoctorListPatient.h"
#include "accounts/frmPettyCash.h"
#include "app/AuditLog.h"
#include "app/HospitalProfile.h"
#include "app/ListTable.h"
#include "app/QueriesPayment.h"
#include "app/ReadSnapshot.h"
#include "app/Shared.h"
#include "app/WindowRequests.h"
#include "app/frmDeletePassword.h"
#include "app/frmTransaction_UserValidation.h"
#include "claims/AdmissionNumber.h"
#include "claims/ClaimMoney.h"
#include "claims/PaymentAllocation.h"
#include "lookup/ListPatients.h"
#include "platform/db/Connection.h"
#include "platform/db/Error.h"
#include "platform/db/Quote.h"
#include "platform/runtime/Convert.h"
#include "platform/runtime/Format.h"
#include "platform/runtime/Text.h"
#include "suite/ClaimObject.h"
#include "suite/Components.h"
#include "print/frmViewExport.h"

namespace accounts {

namespace {

const char* const kBox = "#######.00";
constexpr int kColClaim = 1, kColAmount = 5, kColStatus = 7, kColOrder = 8;

void Upper(int& KeyAscii) {
    KeyAscii = rt::Asc(rt::UCase(rt::Chr(KeyAscii)));
}

// The receipt's spellings after the number itself, as further arguments of the routines that list or delete
// its payments: ", 'a', 'b'" ("" where the look-up takes no other).
std::string OtherSpellings(const std::string& receipt) {
    std::vector<std::string> spellings = app::ReceiptSpellingsOf(receipt);
    if (spellings.size() < 2) return {};
    spellings.erase(spellings.begin());
    return ", " + db::QuoteList(spellings);
}

// Whether a payment's stored receipt column is one of the receipt's spellings (as ReceiptCondition matches).
bool IsSpellingOf(const std::string& stored, const std::string& receipt) {
    for (const std::string& s : app::ReceiptSpellingsOf(receipt))
        if (rt::UCase(rt::Trim(stored)) == rt::UCase(s)) return true;
    return false;
}

} // namespace

frmPaymentBatchEntry::frmPaymentBatchEntry() : ui::Form("frmPaymentBatchEntry") {
    Caption("Medicare Payment Entry");
    Move(0, 0, 14400, 9600);
    StartUpPosition(2);
    KeyPreview(true);
    EscCloses(true);

    mnuReports.Caption("Reports");
    mnuDateRange.Caption("Print List of Payment by Date Range");
    mnuPYDoctor.Caption("Print List of Payment of Doctor by Date Range");

    lblPayment_.Caption("&OR Number");
    lblPayment_.Move(120, 180, 1100, 255);
    txtPayment.Move(1260, 120, 2000, 315);
    lblDate.Caption("&Date");
    lblDate.Move(3400, 180, 600, 255);
    dtPayment.Move(4020, 120, 1700, 330);
    cmdOK.Caption("&Ok");
    cmdOK.Move(5820, 100, 900, 375);
    lblPeriod.Caption("Payment Period");
    lblPeriod.Move(6900, 180, 1400, 255);
    txtPaymentPeriod.Move(8340, 120, 2400, 315);

    Frame1.Caption(" Patient Information");
    Frame1.Move(120, 600, 14055, 7755);
    Frame1.Enabled(false);
    lblSearch.Caption("Adm. #");
    lblSearch.Move(120, 300, 900, 255);
    txtSearch.Move(1080, 240, 1800, 315);
    cmdSearch.Move(2940, 240, 375, 315);
    cmdSearch.ToolTipText("Click here to search patient");
    chkRefunded.Caption("No Deductions");
    chkRefunded.Move(3480, 270, 1600, 255);
    const char* pat[] = {"Name", "Hospital #", "Confinement", "Member", "Number", "Date of Claim"};
    for (int i = 0; i < 6; ++i) {
        lblPatCaption(i).Caption(pat[i]);
        lblPatCaption(i).Move(120, 660 + i * 270, 1300, 255);
        lblPatInfo(i).Move(1440, 660 + i * 270, 4200, 255);
    }
    const char* pay[] = {"Hospital Claim", "Total Payments", "PF Claim", "Total Claim"};
    for (int i = 0; i < 4; ++i) {
        lblPaymentCaption(i).Caption(pay[i]);
        lblPaymentCaption(i).Move(5800, 660 + i * 270, 1400, 255);
        lblPayment(i).Move(7260, 660 + i * 270, 1600, 255);
    }
    lblORAmount.Caption("&OR Amount:");
    lblORAmount.Move(9100, 660, 1200, 255);
    txtORAmount.Move(10380, 600, 1800, 315);
    txtORAmount.Locked(true);
    struct Row {
        ui::Label* label;
        const char* caption;
        ui::TextBox* box;
    };
    const Row rows[] = {{&lblRoomBoard, "&Room and Board", &txtRoomBoard},
                        {&lblDrugs, "&Drugs", &txtDrugs},
                        {&lblOthers, "&Xray/Lab/Others", &txtOthers},
                        {&lblORAmt, "&OR", &txtORAmt},
                        {&lblTax, "&Tax", &txtTax},
                        {&lblOverPayment, "&Over Payment", &txtOverPayment},
                        {&lblEntry, "&HB Payment", &txtEntry},
                        {&lblAPVNum, "APV Number ", &txtAPVNum}};
    for (int i = 0; i < 8; ++i) {
        rows[i].label->Caption(rows[i].caption);
        rows[i].label->Move(120 + (i / 4) * 4600, 2400 + (i % 4) * 360, 1500, 255);
        rows[i].box->Move(1680 + (i / 4) * 4600, 2370 + (i % 4) * 360, 1800, 315);
    }
    txtEntry.MaxLength(10);
    cmdTaxCompute.Caption("Compute");
    cmdTaxCompute.Move(3540, 3450, 1000, 315);
    lblTotalAmount.Caption("Total Amount");
    lblTotalAmount.Move(9100, 2400, 1200, 255);
    txtTotalAmount.Move(10380, 2370, 1800, 315);
    txtTotalAmount.Locked(true);
    lblSearchList.Caption("Search Patient");
    lblSearchList.Move(120, 3960, 1400, 255);
    txtSearchList.Move(1560, 3900, 3000, 315);
    cmdSearchlist.Caption("...");
    cmdSearchlist.Move(4620, 3900, 375, 315);
    cmdSave.Caption("&Save");
    cmdSave.Move(10380, 3360, 1400, 420);
    cmdClear.Caption("&Cancel");
    cmdClear.Move(11880, 3360, 1400, 420);
    flexMSHList.Move(120, 4320, 13815, 3300);
    flexMSHList.SelectionMode(1);

    cmdPrint.Caption("&Print");
    cmdPrint.Move(5400, 8460, 1300, 420);
    cmdPrintDoctor.Caption("&Print Doc");
    cmdPrintDoctor.Move(6780, 8460, 1300, 420);
    cmdDelete.Caption("&Delete");
    cmdDelete.Move(8160, 8460, 1300, 420);
    cmdDoc.Caption("View Doctor");
    cmdDoc.Move(9540, 8460, 1300, 420);
    cmdOverPayment.Caption("Over Payment");
    cmdOverPayment.Move(10920, 8460, 1300, 420);
    cmdCancel.Caption("&Close");
    cmdCancel.Move(12300, 8460, 1300, 420);

    txtPayment.KeyPress = [this](int& k) { txtPayment_KeyPress(k); };
    txtPayment.Change = [this] { txtPayment_Change(); };
    cmdOK.Click = [this] { cmdOK_Click(); };
    txtSearch.KeyPress = [this](int& k) { txtSearch_KeyPress(k); };
    txtSearch.Change = [this] { cmdSearch.Enabled(!txtSearch.Text().empty()); };
    txtSearch.GotFocus = [this] {
        txtSearch.SelStart(0);
        txtSearch.SelLength(static_cast<int>(txtSearch.Text().size()));
    };
    cmdSearch.Click = [this] {
        txtSearch.SetFocus();
        SearchClaim();
    };
    chkRefunded.Click = [this] {
        if (rt::Trim(txtSearch.Text()).size() > 1) {
            txtSearch.SetFocus();
            SearchClaim();
        }
    };
    for (ui::TextBox* b : {&txtRoomBoard, &txtDrugs, &txtOthers, &txtORAmt, &txtTax}) {
        b->KeyPress = [this, b](int& k) {
            AmountKey(*b, k);
            if (k == ui::vbKeyReturn) {
                k = 0;
                SendKeys("{TAB}");
                ComputeTotalEntry();
            }
        };
        b->Validate = [this](bool&) { ComputeTotalEntry(); };
    }
    // The over payment typed goes into "HB Payment" however the box is left, as on Enter.
    txtOverPayment.Committed = [this](bool&) { ComputeTotalEntry(); };
    txtOverPayment.KeyPress = [this](int& k) {
        if (k == ui::vbKeyReturn) {
            k = 0;
            txtOverPayment.Commit();
            return;
        }
        if (!(k == 8 || k == '.' || (k >= '0' && k <= '9')) ||
            (k == '.' && PressedDecimal(txtOverPayment.Text())))
            k = 0;
    };
    txtEntry.KeyPress = [this](int& k) {
        if (k == ui::vbKeyReturn) {
            k = 0;
            // Enter saves as the button does, and only when the button would.
            if (cmdSave.EffectiveEnabled()) cmdSave_Click();
            return;
        }
        StrictAmountKey(txtEntry, k);
    };
    txtAPVNum.KeyPress = [](int& k) { Upper(k); };
    txtSearchList.KeyPress = [this](int& k) {
        if (k == ui::vbKeyReturn) {
            k = 0;
            LoadFilteredList();
            return;
        }
        Upper(k);
    };
    txtSearchList.Change = [this] { LoadFilteredList(); };
    cmdSearchlist.Click = [this] { LoadFilteredList(); };
    cmdTaxCompute.Click = [this] { cmdTaxCompute_Click(); };
    cmdClear.Click = [this] { cmdClear_Click(); };
    flexMSHList.Click = [this] { flexMSHList_Click(); };
    flexMSHList.DblClick = [this] { flexMSHList_DblClick(); };
    cmdSave.Click = [this] { cmdSave_Click(); };
    cmdDelete.Click = [this] { cmdDelete_Click(); };
    cmdPrint.Click = [this] { cmdPrint_Click(); };
    cmdPrintDoctor.Click = [this] { cmdPrintDoctor_Click(); };
    cmdDoc.Click = [this] { cmdDoc_Click(); };
    cmdOverPayment.Click = [this] { cmdOverPayment_Click(); };
    cmdCancel.Click = [this] {
        EntryChanged = false;
        takenFromList_ = false;
        Unload();
    };
    mnuDateRange.Click = [] {
        app::ShowWindowByName("frmReportRange", {{"WhatReport", rt::Value("1")}},
                              [](ui::Form& f) { f.Caption("List of Payment by Date"); });
    };
    mnuPYDoctor.Click = [] {
        app::ShowWindowByName("frmReportRange", {{"WhatReport", rt::Value("2")}},
                              [](ui::Form& f) { f.Caption("List Payment of Doctor by Date"); });
    };
}

void frmPaymentBatchEntry::Form_Load() {
    dtPayment.MaxDate(app::Shared().ServerDate);
    dtPayment.Value(app::Shared().ServerDate);
    txtPayment.Text("");
    for (ui::CommandButton* b : {&cmdSave, &cmdClear, &cmdTaxCompute, &cmdPrint, &cmdDelete, &cmdDoc,
                                 &cmdPrintDoctor, &cmdOverPayment})
        b->Enabled(false);
    if (app::profile::WithholdsNoPaymentTax()) {
        txtTax.Visible(false);
        lblTax.Visible(false);
    }
    cmdSave.Caption("&Save");
    EntryPaymentOrder = 0;
    ORNumber.clear();
    takenFromList_ = false;
    firstActivation_ = true;
    confirmedReceipt_.clear();
    deleteClaim_.clear();
    Frame1.Enabled(false);
}

void frmPaymentBatchEntry::Form_Activate() {
    if (!firstActivation_) return;
    firstActivation_ = false;
    txtPayment.SetFocus();
}

void frmPaymentBatchEntry::Form_KeyPress(int& KeyAscii) {
    if (KeyAscii == '\'') KeyAscii = 0; // no box of this window takes an apostrophe
}

bool frmPaymentBatchEntry::Updating() const {
    return cmdSave.Caption() != "&Save" && cmdSave.Caption() != "Save";
}

std::string frmPaymentBatchEntry::ListedClaim() const {
    if (takenFromList_ && flexMSHList.Row() >= 1 && flexMSHList.Row() < flexMSHList.Rows())
        return rt::Trim(flexMSHList.TextMatrix(flexMSHList.Row(), kColClaim));
    return rt::Trim(txtSearch.Text());
}

// ---- The receipt -------------------------------------------------------------------------------------

void frmPaymentBatchEntry::txtPayment_KeyPress(int& KeyAscii) {
    if (KeyAscii == ui::vbKeyReturn) {
        KeyAscii = 0;
        cmdOK_Click();
        return;
    }
    Upper(KeyAscii);
}

void frmPaymentBatchEntry::txtPayment_Change() {
    if (!confirmedReceipt_.empty() && rt::Trim(txtPayment.Text()) != confirmedReceipt_) {
        // Another number: nothing is posted under it until it is confirmed.
        confirmedReceipt_.clear();
        Frame1.Enabled(false);
        cmdSave.Enabled(false);
    }
    if (txtPayment.Text().empty()) {
        cmdSave.Enabled(false);
        cmdDoc.Enabled(false);
        cmdDelete.Enabled(false);
    }
    cmdPrint.Enabled(!txtPayment.Text().empty());
}

void frmPaymentBatchEntry::cmdOK_Click() {
    const std::string number = rt::Trim(txtPayment.Text());
    if (number.empty()) {
        txtPayment.SetFocus();
        return;
    }
    // `copy` becomes the receipt's number as the cashier recorded it: the payments are posted under it,
    // whichever spelling was typed.
    std::string copy = number;
    confirmedReceipt_.clear();
    if (!app::ValidateORNumber(copy)) {
        ui::MsgBox(app::UnknownReceiptMessage(number), ui::vbOKOnly | ui::vbExclamation);
        for (ui::CommandButton* b : {&cmdDoc, &cmdDelete, &cmdPrint, &cmdPrintDoctor, &cmdSave})
            b->Enabled(false);
        Frame1.Enabled(false);
        return;
    }
    receiptAmount_ = app::ReceiptAmount();
    if (ui::MsgBox(
            "Pls make sure that the ORNumber and Date of payment are correct. Do you wish to continue?",
            ui::vbYesNo | ui::vbQuestion, "Message") == ui::vbYes) {
        const bool paid = ValidateOR(copy);
        if (!paid) txtPayment.Text(copy);
        confirmedReceipt_ = rt::Trim(txtPayment.Text());
        Frame1.Enabled(true);
        if (LoadORListPayments(confirmedReceipt_))
            ComputeTotal();
        else if (!paid)
            txtTotalAmount.Text(rt::Format(rt::Money(), "###,###,#00.00"));
        txtSearch.SetFocus();
    } else {
        Frame1.Enabled(false);
        cmdSave.Enabled(false);
        txtPayment.Enabled(true);
        txtPayment.SetFocus();
    }
    LoadORAmount();
    for (ui::CommandButton* b : {&cmdDoc, &cmdPrint, &cmdPrintDoctor})
        b->Enabled(true);
}

bool frmPaymentBatchEntry::ValidateOR(const std::string& orNumber) {
    // The receipt's first payment, under whichever spelling it was posted; the window keeps the number the
    // cashier recorded, which new payments are posted under.
    auto rs = app::Connection().Open("Medicare..Medic_ValidateORPayment " +
                                     db::QuoteList(app::ReceiptSpellingsOf(orNumber)));
    txtPayment.Enabled(false);
    if (rs.IsEOF()) return false;
    dtPayment.Value(rs.Fields("DatePaid").AsDate() ? *rs.Fields("DatePaid").AsDate()
                                                   : rt::CDate(rs.Fields("DatePaid")));
    txtPayment.Text(rt::Trim(orNumber));
    return true;
}

void frmPaymentBatchEntry::FormatList(bool filtered) {
    flexMSHList.FormatString(std::string("    |<Adm #       |<") +
                             (filtered ? std::string(50, ' ') : std::string(57, ' ')) +
                             "|<Confinement|<Date Paid|Amount|Claim|Status|");
    const char* headers[] = {"",       "Adm #", "Patient Name", "Confinement", "Date Paid", "Amount", "Claim",
                             "Status", ""};
    const int chars[] = {4, 12, filtered ? 50 : 57, 32, filtered ? 18 : 13, 20, 22, 21, 0};
    for (int c = 0; c < flexMSHList.Cols() && c < 9; ++c) {
        flexMSHList.TextMatrix(0, c, headers[c]);
        flexMSHList.ColWidth(c, chars[c] * 90);
    }
}

bool frmPaymentBatchEntry::LoadORListPayments(const std::string& orNumber) {
    // After a reload no row is chosen for deletion.
    cmdDelete.Enabled(false);
    deleteClaim_.clear();
    flexMSHList.Rows(30);
    // The list and the stamps of its payments, as of one moment.
    app::ReadSnapshot snapshot;
    auto rs = app::Connection().Open("Medicare..Medic_LoadListORPayment " + db::Quote(orNumber) + "," +
                                     db::Quote(rt::Format(dtPayment.Value(), "MM/dd/yyyy")) +
                                     OtherSpellings(orNumber));
    bool any = !rs.IsEOF();
    if (!any) {
        flexMSHList.Clear();
        flexMSHList.Rows(2);
        flexMSHList.Cols(9);
    } else {
        flexMSHList.DataSource(app::ListTable(rs));
    }
    TakeListStamps(orNumber);
    snapshot.End();
    FormatList(false);
    return any;
}

void frmPaymentBatchEntry::LoadFilteredList() {
    cmdDelete.Enabled(false);
    deleteClaim_.clear();
    flexMSHList.Rows(30);
    app::ReadSnapshot snapshot;
    auto rs =
        app::Connection().Open("Medicare..Medic_LoadListORPayment_Search " + db::Quote(confirmedReceipt_) +
                               "," + db::Quote(rt::Trim(txtSearchList.Text())) + OtherSpellings(confirmedReceipt_));
    if (rs.IsEOF()) {
        flexMSHList.Enabled(false);
        flexMSHList.Clear();
        flexMSHList.Rows(2);
        flexMSHList.Cols(9);
    } else {
        flexMSHList.DataSource(app::ListTable(rs));
        flexMSHList.Enabled(true);
    }
    TakeListStamps(confirmedReceipt_);
    snapshot.End();
    FormatList(true);
}

void frmPaymentBatchEntry::TakeListStamps(const std::string& receipt) {
    listStamps_.Forget();
    if (flexMSHList.Cols() <= kColOrder) return;
    std::vector<db::StampedRecord> listed;
    for (int r = 1; r < flexMSHList.Rows(); ++r) {
        const std::string claim = rt::Trim(flexMSHList.TextMatrix(r, kColClaim));
        if (claim.empty()) continue;
        const auto order = static_cast<long>(rt::AmountOrZero(flexMSHList.TextMatrix(r, kColOrder)));
        listed.push_back(db::StampedRecord::Payment(claim, order, receipt));
    }
    listStamps_.Read(app::Connection(), listed);
}

void frmPaymentBatchEntry::ComputeTotal() {
    rt::Money sum;
    for (int r = 1; r < flexMSHList.Rows(); ++r) {
        if (rt::Trim(flexMSHList.TextMatrix(r, kColClaim)).empty()) continue;
        sum += BoxAmount(flexMSHList.TextMatrix(r, kColAmount));
    }
    txtTotalAmount.Text(rt::Format(sum, "###,###,#00.00"));
}

void frmPaymentBatchEntry::LoadORAmount() {
    const std::string number = confirmedReceipt_;
    receiptDoctorsPaid_ = rt::Money();
    receiptHospitalPaid_ = rt::Money();
    {
        auto rs =
            app::Connection().Open("select SUM(isnull(Payment,0))Amount from medicare..tbmedDoctors where " +
                                   app::ReceiptCondition("Ornumber", number));
        if (!rs.IsEOF() && !rs.Fields("Amount").IsNull()) receiptDoctorsPaid_ = rs.Fields("Amount").ToMoney();
        auto rp =
            app::Connection().Open("select SUM(isnull(Amount,0))Amount from medicare..tbMedPayment where " +
                                   app::ReceiptCondition("OrnumBer", number));
        if (!rp.IsEOF() && !rp.Fields("Amount").IsNull())
            receiptHospitalPaid_ = rp.Fields("Amount").ToMoney();
    }
    txtORAmount.Text(rt::Format(number.empty() ? rt::Money() : ReceiptLeft(), "###,###,#00.00"));
}

rt::Money frmPaymentBatchEntry::ReceiptLeft() const {
    // The one receipt rule of the program; a payment being changed is not counted against itself.
    const bool updating = Updating() && EntryPaymentOrder > 0;
    return app::ReceiptBalance(receiptAmount_, confirmedReceipt_, updating ? IdNum : std::string(),
                               updating ? EntryPaymentOrder : 0);
}

// ---- The claim -------------------------------------------------------------------------------------

// Both under any spelling the look-up takes for the receipt: it is one receipt.
bool frmPaymentBatchEntry::Check_Patient_Encoded(const std::string& idNum, const std::string& orNumber) {
    return app::ClaimHasReceiptPayment(idNum, orNumber);
}

bool frmPaymentBatchEntry::ORExists(const std::string& idNum, const std::string& orNumber) {
    return app::ClaimHasReceiptPayment(idNum, orNumber);
}

void frmPaymentBatchEntry::ClearLabels() {
    for (int i = 0; i < 6; ++i)
        lblPatInfo(i).Caption("");
    lblPayment(0).Caption("");
    lblPayment(1).Caption("");
}

void frmPaymentBatchEntry::txtSearch_KeyPress(int& KeyAscii) {
    if (KeyAscii != ui::vbKeyReturn) {
        Upper(KeyAscii);
        ComputeTotalEntry();
        takenFromList_ = false;
        return;
    }
    KeyAscii = 0;
    SearchClaim();
}

void frmPaymentBatchEntry::SearchClaim() {
    if (chkRefunded.Value()) {
        Load_PatientPersonal(rt::Trim(txtSearch.Text()));
        ComputeTotalEntry();
        takenFromList_ = false;
        return;
    }
    auto& claim = *app::Shared().ClassMedicareObject;
    std::string number = rt::Trim(txtSearch.Text());
    if (!claim.OpenClaim(number)) number = lookup::ListPatientsObject().ShowList(number, "1");
    IdNum = number;
    txtSearch.Text(number);
    if (number.empty()) {
        txtSearch.SetFocus();
        return;
    }
    // The claim may be purged on another workstation while its payment is typed. What this window read of the
    // claims it posted before is forgotten: a payment posted again under a key one of them had (deleted
    // meanwhile from the payment list) is not taken for another workstation's save.
    stamps_.Forget();
    stamps_.Read(app::Connection(), db::StampedRecord::ListedClaim(number, "claim"));
    if (!takenFromList_ && Check_Patient_Encoded(number, confirmedReceipt_)) {
        ui::MsgBox("Patient you search is already in the list please double check the entry..",
                   ui::vbOKOnly | ui::vbInformation, "Information");
        txtSearch.SetFocus();
        ClearLabels();
        IdNum.clear();
        return;
    }
    if (LoadPatientPayment(number)) {
        txtRoomBoard.SetFocus();
        cmdSave.Enabled(true);
        cmdTaxCompute.Enabled(true);
    } else {
        ClearLabels();
        IdNum.clear();
    }
    ComputeTotalEntry();
    takenFromList_ = false;
}

bool frmPaymentBatchEntry::LoadPatientPayment(const std::string& idNum) {
    dtPayment.MaxDate(std::max(app::Shared().ServerDate, dtPayment.Value()));
    cmdSave.Enabled(false);
    cmdClear.Enabled(!confirmedReceipt_.empty());
    auto& claim = *app::Shared().ClassMedicareObject;
    if (!claim.OpenClaim(idNum)) return false;
    lblPatInfo(0).Caption(" " + claim.PatientName());
    lblPatInfo(1).Caption(" " + claim.HospitalNumber);
    lblPatInfo(2).Caption(" " + rt::Format(claim.AdmissionDate, "mm/dd/yyyy") + "-" +
                          rt::Format(rt::CDate(claim.DischargeDate), "mm/dd/yyyy"));
    lblPatInfo(3).Caption(" " + claim.Member.MemberName());
    lblPatInfo(4).Caption(" " + claim.Member.MemberNumber);
    lblPatInfo(5).Caption(" " + rt::Format(claim.ClaimDate, "m/d/yyyy"));
    if (Payment > rt::Money()) txtEntry.Text(rt::Format(Payment, "#########0.00"));
    ShowAmountLabels();
    // "&Over Payment" is what this payment pays beyond the allocation, as the cashier types it: what the
    // vouchers already refunded of an earlier over-payment is never offered, and so never posted, again.
    txtOverPayment.Text(rt::Format(rt::Money(), "#########0.00"));
    Load_Allocated_PHIC(idNum);
    if (!Updating()) EntryPaymentOrder = 0;
    return true;
}

void frmPaymentBatchEntry::ShowAmountLabels() {
    // The four figures are the claims rule's: the entry's stored charges are not what the claim is worth
    // once it was computed, nor is a direct filer's bill the hospital's claim.
    const claims::ClaimMoney m = app::ReadClaimMoney(IdNum);
    lblPayment(0).Caption(" " + rt::Format(m.HospitalShare, "#########0.00"));
    lblPayment(1).Caption(" " + rt::Format(claims::Paid(m), "#########0.00"));
    lblPayment(2).Caption(rt::Format(m.DoctorsShares, "#########0.00"));
    lblPayment(3).Caption(rt::Format(claims::Claimed(m), "#########0.00"));
}

void frmPaymentBatchEntry::Load_Allocated_PHIC(const std::string& idNum) {
    // What the claim's earlier payments have not paid yet, by the one proposal rule of both payment windows:
    // the receipt pays no more than is left on it, net of the tax the hospital withholds. The tax itself
    // stays the cashier's to enter ("Compute").
    const auto proposed = app::ProposedPayment(
        idNum, !app::profile::WithholdsNoPaymentTax(),
        confirmedReceipt_.empty() ? std::nullopt : std::optional<rt::Money>(ReceiptLeft()),
        Updating() ? EntryPaymentOrder : 0);
    if (!proposed) return;
    const claims::PaymentAllocation& a = *proposed;
    txtRoomBoard.Text(rt::Format(a.parts[0], kBox));
    txtDrugs.Text(rt::Format(a.parts[1], kBox));
    txtOthers.Text(rt::Format(a.parts[2], kBox));
    txtORAmt.Text(rt::Format(a.parts[3], kBox));
}

void frmPaymentBatchEntry::Load_Allocated_PHIC_Payment(const std::string& idNum) {
    // Another workstation may change this payment while it is on screen: its save is told apart.
    stamps_.Forget();
    stamps_.Read(app::Connection(), db::StampedRecord::Payment(idNum, EntryPaymentOrder, confirmedReceipt_));
    stamps_.Read(app::Connection(), db::StampedRecord::ListedClaim(idNum, "claim"));
    // The payment being changed: this receipt's row of the claim with its own order.
    auto rs = app::Connection().Open(
        "select "
        "isnull(RoomBoardAmt,0)[RA],isnull(DrugAmt,0)[Drug],isnull(OthersAmt,0)[Others],isnull(ORAmt,0)[OR],"
        "isnull(Tax,0)[Tax],Isnull(Amount,0)[Amount],Isnull(Period,'')[Period],APVNum from "
        "Medicare..tbMedPayment Where "
        "IdNum = " +
        db::Quote(idNum) + " and " + app::ReceiptCondition("ORNumber", confirmedReceipt_) +
        " and PaymentOrder = " + rt::PlainNumber(EntryPaymentOrder));
    if (rs.IsEOF()) return;
    txtRoomBoard.Text(rt::Format(rs.Fields("RA").ToMoney(), kBox));
    txtDrugs.Text(rt::Format(rs.Fields("Drug").ToMoney(), kBox));
    txtOthers.Text(rt::Format(rs.Fields("Others").ToMoney(), kBox));
    txtORAmt.Text(rt::Format(rs.Fields("OR").ToMoney(), kBox));
    txtTax.Text(rt::PlainNumber(rs.Fields("Tax").ToMoney()));
    // What was stored: the net amount, and the over-payment it holds beyond its split (the split less the
    // tax is the rest of it); an Update that changes nothing else posts the same amount again.
    const rt::Money amount = rs.Fields("Amount").ToMoney(), tax = rs.Fields("Tax").ToMoney();
    const rt::Money split = rs.Fields("RA").ToMoney() + rs.Fields("Drug").ToMoney() + rs.Fields("Others").ToMoney() +
                            rs.Fields("OR").ToMoney();
    const rt::Money over = split == rt::Money() ? rt::Money() : amount + tax - split;
    txtOverPayment.Text(rt::Format(over > rt::Money() ? over : rt::Money(), "#########0.00"));
    txtEntry.Text(rt::Format(amount, "######0.00"));
    txtPaymentPeriod.Text(rs.Fields("Period").Text());
    txtAPVNum.Text(rs.Fields("APVNum").IsNull() ? std::string() : rs.Fields("APVNum").Text());
}

void frmPaymentBatchEntry::Load_PatientPersonal(const std::string& idNum) {
    ClearLabels();
    IdNum.clear();
    auto& patient = *app::Shared().PatientObject;
    bool found = false;
    if (claims::IsAllDigitsNumber(idNum)) {
        auto& a = patient.clsAdmission;
        if (a.OpenAdmission(idNum)) {
            found = true;
            lblPatInfo(0).Caption(" " + rt::Trim(a.Patient.LastName) + ", " + rt::Trim(a.Patient.FirstName) +
                                  " " + rt::Trim(a.Patient.MiddleName));
            IdNum = a.IDNumber;
            txtSearch.Text(a.IDNumber);
            lblPatInfo(1).Caption(rt::Trim(a.HospitalNumber));
        }
    } else {
        auto& o = patient.clsOutPatient;
        if (o.OpenOutPatient(idNum)) {
            found = true;
            lblPatInfo(0).Caption(" " + rt::Trim(o.Patient.LastName) + ", " + rt::Trim(o.Patient.FirstName) +
                                  " " + rt::Trim(o.Patient.MiddleName));
            lblPatInfo(2).Caption(" " + rt::Format(o.AdmissionDate, "m/d/yyyy"));
            lblPatInfo(1).Caption(o.HospitalNumber);
            IdNum = o.IDNumber;
            txtSearch.Text(o.IDNumber);
        }
    }
    txtEntry.Text("");
    txtEntry.SetFocus();
    // The patient found may be paid: the payment goes through Save like any other.
    cmdSave.Enabled(found);
}

void frmPaymentBatchEntry::ComputeTotalEntry() {
    const rt::Money total = BoxAmount(txtRoomBoard.Text()) + BoxAmount(txtDrugs.Text()) +
                            BoxAmount(txtOthers.Text()) + BoxAmount(txtORAmt.Text()) +
                            BoxAmount(txtOverPayment.Text()) - BoxAmount(txtTax.Text());
    txtEntry.Text(rt::Format(total, "######0.00"));
    LoadORAmount();
}

void frmPaymentBatchEntry::cmdTaxCompute_Click() {
    // The tax of this payment, worked out from its parts as the payment window works it out; not the whole
    // claim's, which a part payment would be taxed on as if it were paid in full.
    const rt::Money parts = BoxAmount(txtRoomBoard.Text()) + BoxAmount(txtDrugs.Text()) +
                            BoxAmount(txtOthers.Text()) + BoxAmount(txtORAmt.Text());
    txtTax.Text(rt::Format(PaymentTaxOfParts(IdNum, parts), "######0.00"));
    // "HB Payment" follows the tax at once: left as it was, it would hold the payment before the tax, which
    // Save refuses, and leaving the tax box unchanged (Tab, a click) would not bring it in line.
    ComputeTotalEntry();
}

void frmPaymentBatchEntry::ClearEntry() {
    ClearLabels();
    IdNum.clear();
    for (ui::TextBox* b : {&txtEntry, &txtSearch, &txtRoomBoard, &txtDrugs, &txtOthers, &txtORAmt, &txtTax,
                           &txtOverPayment, &txtAPVNum})
        b->Text("");
}

void frmPaymentBatchEntry::cmdClear_Click() {
    ClearEntry();
    txtSearch.SetFocus();
    // Back to new payments: a cancelled update leaves nothing to change.
    cmdSave.Caption("&Save");
    EntryPaymentOrder = 0;
    ORNumber.clear();
    takenFromList_ = false;
    if (LoadORListPayments(confirmedReceipt_)) ComputeTotal();
    LoadORAmount();
    cmdSave.Enabled(false);
    cmdTaxCompute.Enabled(false);
}

// ---- The list --------------------------------------------------------------------------------------

void frmPaymentBatchEntry::flexMSHList_Click() {
    const int r = flexMSHList.Row();
    if (r < 1 || r >= flexMSHList.Rows()) return;
    if (!rt::Trim(flexMSHList.TextMatrix(r, kColClaim)).empty()) takenFromList_ = true;
    const std::string status =
        flexMSHList.Cols() > kColStatus ? rt::Trim(flexMSHList.TextMatrix(r, kColStatus)) : "";
    deleteClaim_ = rt::Trim(flexMSHList.TextMatrix(r, kColClaim));
    deleteText_ = deleteClaim_ + " " + rt::Trim(flexMSHList.TextMatrix(r, 2)) + " (" +
                  rt::Trim(flexMSHList.TextMatrix(r, kColAmount)) + ")";
    cmdDelete.Enabled(!status.empty() && !deleteClaim_.empty() && !Updating());
    cmdOverPayment.Enabled(rt::UCase(status) == "OVER PAID");
}

void frmPaymentBatchEntry::flexMSHList_DblClick() {
    const int r = flexMSHList.Row();
    if (r < 1 || r >= flexMSHList.Rows()) return;
    const std::string claim = rt::Trim(flexMSHList.TextMatrix(r, kColClaim));
    if (claim.empty()) return;
    if (ui::MsgBox("Do you want to update this patient?", ui::vbYesNo, "Message") != ui::vbYes) return;
    // While a claim is taken for update nothing of the list is deleted.
    cmdDelete.Enabled(false);
    deleteClaim_.clear();
    // The row's own payment: this receipt and the order the list shows it with.
    cmdSave.Caption("Update");
    EntryPaymentOrder =
        flexMSHList.Cols() > kColOrder
            ? static_cast<std::int32_t>(rt::AmountOrZero(flexMSHList.TextMatrix(r, kColOrder)))
            : 0;
    // The receipt as that payment was posted: one posted under another spelling of the receipt is found by
    // it, and the update posts it under the cashier's number.
    ORNumber = confirmedReceipt_;
    if (EntryPaymentOrder > 0) {
        auto rs = app::Connection().Open("Select ORNumber from Medicare..tbMedPayment where IdNum = " +
                                         db::Quote(claim) + " and PaymentOrder = " +
                                         rt::PlainNumber(EntryPaymentOrder) + " and " +
                                         app::ReceiptCondition("ORNumber", confirmedReceipt_));
        if (!rs.IsEOF()) ORNumber = rt::Trim(rs.Fields("ORNumber").Text());
    }
    takenFromList_ = true;
    txtSearch.Text(claim);
    txtSearch.SetFocus();
    takenFromList_ = true;
    SearchClaim();
    cmdClear.Enabled(true);
    cmdTaxCompute.Enabled(true);
    takenFromList_ = true;
    ComputeTotalEntry();
    if (flexMSHList.Rows() == 2) {
        for (int c = 1; c < flexMSHList.Cols(); ++c)
            flexMSHList.TextMatrix(1, c, "");
    } else {
        flexMSHList.RemoveItem(r);
    }
    LoadORAmount();
    Load_Allocated_PHIC_Payment(IdNum);
    cmdSave.Enabled(true);
}

// ---- Save, delete ----------------------------------------------------------------------------------

void frmPaymentBatchEntry::cmdSave_Click() {
    if (saving_) return;
    // Only the claim in the entry is posted (Enter in "HB Payment" comes here with the button off).
    if (IdNum.empty() || confirmedReceipt_.empty()) {
        ui::MsgBox("No claim is in the entry. Type its admission number in \"Adm. #\" and press Enter.",
                   ui::vbOKOnly | ui::vbInformation, "MESSAGE");
        return;
    }
    if (!app::ValidatedWhenAsked("Save Payment - Batch")) return;
    if (rt::Trim(txtEntry.Text()).empty()) {
        ui::MsgBox("Please insert payment amount!", ui::vbOKOnly);
        return;
    }
    struct Box {
        ui::TextBox* box;
        const char* caption;
    };
    const Box boxes[] = {{&txtRoomBoard, "Room and Board"},
                         {&txtDrugs, "Drugs"},
                         {&txtOthers, "Xray/Lab/Others"},
                         {&txtORAmt, "OR"},
                         {&txtTax, "Tax"},
                         {&txtOverPayment, "Over Payment"},
                         {&txtEntry, "HB Payment"}};
    rt::Money v[7];
    for (int i = 0; i < 7; ++i) {
        auto a = ReadBoxAmount(*boxes[i].box, boxes[i].caption);
        if (!a) return;
        v[i] = *a;
    }
    const rt::Money room = v[0], drugs = v[1], others = v[2], orAmt = v[3], tax = v[4], over = v[5],
                    entry = v[6];
    if (const auto refused = claims::PaymentAmountFault(entry, "HB Payment")) {
        ui::MsgBox(*refused, ui::vbOKOnly | ui::vbExclamation, "MESSAGE");
        txtRoomBoard.SetFocus();
        return;
    }
    const rt::Money parts = room + drugs + others + orAmt + over - tax;
    const bool split =
        room != rt::Money() || drugs != rt::Money() || others != rt::Money() || orAmt != rt::Money();
    if (split && parts != entry) {
        ui::MsgBox(
            "The allocation adds up to " + rt::Format(parts, "###,###,##0.00") +
                " (room and board, drugs, x-ray/lab/others, OR and over payment less the tax), not to the HB "
                "Payment of " +
                rt::Format(entry, "###,###,##0.00") + ". Please correct the allocation.",
            ui::vbOKOnly | ui::vbExclamation, "MESSAGE");
        return;
    }
    const bool updating = Updating();
    const std::string receipt = confirmedReceipt_;
    if (receipt.empty()) return;
    // A change leaves the claim over-paid by at least what its vouchers refunded.
    if (updating) {
        const rt::Money before = app::GetReceiptPaymentsOfClaim(IdNum, receipt, EntryPaymentOrder);
        if (const auto refusal =
                app::RefundedPaymentRefusal(IdNum, before - (entry + tax), app::PaymentChange::Change)) {
            ui::MsgBox(*refusal, ui::vbOKOnly | ui::vbExclamation, "MESSAGE");
            return;
        }
    }
    // A receipt cannot pay more than it holds without the cashier knowing it: asked with the balance as it
    // stands, and asked again when another workstation's payment moved it before this one was posted.
    app::ReceiptQuestion question;
    question.receiptAmount = receiptAmount_;
    question.orNumber = receipt;
    question.excludeIdNum = updating ? IdNum : std::string();
    question.excludeOrder = updating ? EntryPaymentOrder : 0;
    question.payment = entry;
    question.balance =
        app::ReceiptBalance(receiptAmount_, receipt, question.excludeIdNum, question.excludeOrder);
    const auto confirmed = [&question] {
        const auto asked = app::ReceiptBalanceQuestion(question);
        return !asked || ui::MsgBox(*asked, ui::vbYesNo | ui::vbExclamation, "MESSAGE") == ui::vbYes;
    };
    if (!confirmed()) return;
    // Nothing is posted beyond what the claim still owes the hospital without the cashier knowing it; what the
    // over-payment box holds is the refund the cashier already knows of.
    if (const auto above = app::ClaimBalanceQuestion(IdNum, entry + tax - over, updating ? EntryPaymentOrder : 0);
        above && ui::MsgBox(*above, ui::vbYesNo | ui::vbExclamation, "MESSAGE") != ui::vbYes)
        return;
    if (ui::MsgBox("Are you sure?", ui::vbYesNo | ui::vbQuestion, "MESSAGE") != ui::vbYes) return;

    saving_ = true;
    cmdSave.Enabled(false);
    cmdTaxCompute.Enabled(false);
    takenFromList_ = false;
    if (!updating && ORExists(IdNum, receipt)) {
        ui::MsgBox("OR # already exists.  Please type the correct OR #.", ui::vbOKOnly | ui::vbInformation,
                   "MESSAGE");
        saving_ = false;
        ResetAfterSave();
        return;
    }
    const std::string user = app::EmployeeCode();
    const rt::DateTime date = dtPayment.Value();
    std::int32_t order = EntryPaymentOrder;
    for (;;) {
        order = EntryPaymentOrder;
        try {
            db::Transaction t(app::Connection());
            auto& c = app::Connection();
            app::ReceiptBalanceUnmoved(question);
            // Refused when the claim was purged since it was chosen: no payment of a claim that is gone.
            stamps_.NotDeleted(c, db::StampedRecord::ListedClaim(IdNum, "claim"));
            if (!updating) {
                order =
                    app::Shared().ClassMedicareObject->Payments.AddPayment(IdNum, entry, date, receipt, user);
            } else {
                auto rs = c.Open("Medicare..Medic_EditPayment " + db::Quote(IdNum) + ", " +
                                 rt::PlainNumber(entry) + ", " + db::Quote(rt::UsDate(date)) + ", " +
                                 db::Quote(receipt) + ", " + db::Quote(ORNumber) + ", " + db::Quote(user) +
                                 ", " + db::Quote(rt::PlainNumber(EntryPaymentOrder)));
                if (rs.IsEOF() || rs.Fields("RowsChanged").ToLong() != 1)
                    throw db::Error("The payment of " + IdNum + " under OR # " + rt::Trim(ORNumber) +
                                        " was not found; nothing was changed.",
                                    "Medic_EditPayment");
            }
            // The period is this payment's, not the claim's other payments'.
            c.Execute("Update Medicare..tbMedPayment set Period = " +
                      db::Quote(rt::Trim(txtPaymentPeriod.Text())) + " Where Idnum = " + db::Quote(IdNum) +
                      " and ltrim(rtrim(ORNumber)) = " + db::Quote(rt::Trim(receipt)) +
                      " and PaymentOrder = " + rt::PlainNumber(order));
            app::PaymentSplit s;
            s.IdNum = IdNum;
            s.ORNumber = receipt;
            s.RoomBoard = room;
            s.Drugs = drugs;
            s.Others = others;
            s.ORAmt = orAmt;
            s.Tax = tax;
            s.DatePaid = date;
            s.EmployeeCode = user;
            s.PaymentOrder = order;
            s.APVNum = txtAPVNum.Text();
            // The refund stamp of the claim's rows is what its vouchers refunded, whatever this payment
            // holds.
            app::UpdatePaymentBatch(s, app::GetRefundedTotal(IdNum), entry);
            app::StampRefund(IdNum, order);
            // Refused when another workstation saved the payment since this window read it.
            stamps_.Saved(c, db::StampedRecord::Payment(IdNum, order, updating ? ORNumber : receipt));
            app::InsertLog(user,
                           (updating ? "Update Payment - Batch OR # " : "Save Payment - Batch OR # ") +
                               rt::Trim(receipt),
                           rt::Trim(IdNum));
            t.Commit();
        } catch (const app::ReceiptMoved& moved) {
            // Nothing was written: the cashier is asked again with the balance as it now stands.
            question.balance = moved.Now;
            if (confirmed()) continue;
            saving_ = false;
            cmdSave.Enabled(true);
            cmdTaxCompute.Enabled(true);
            return;
        } catch (const db::Error& e) {
            // Nothing of this payment is stored; the entry stays for the clerk to mend and save again.
            saving_ = false;
            cmdSave.Enabled(true);
            cmdTaxCompute.Enabled(true);
            ui::MsgBox(e.what(), ui::vbOKOnly | ui::vbCritical, "Error");
            return;
        }
        break;
    }
    saving_ = false;
    EntryChanged = true;
    ResetAfterSave();
}

void frmPaymentBatchEntry::ResetAfterSave() {
    for (ui::TextBox* b :
         {&txtRoomBoard, &txtDrugs, &txtOthers, &txtORAmt, &txtTax, &txtAPVNum, &txtOverPayment})
        b->Text("");
    cmdClear.Enabled(false);
    cmdSave.Caption("&Save");
    cmdSave.Enabled(false);
    cmdTaxCompute.Enabled(false);
    EntryPaymentOrder = 0;
    ORNumber.clear();
    takenFromList_ = false;
    if (LoadORListPayments(confirmedReceipt_)) ComputeTotal();
    LoadORAmount();
    ClearLabels();
    IdNum.clear();
    txtEntry.Text("");
    txtSearch.Text("");
    txtSearch.SetFocus();
}

void frmPaymentBatchEntry::cmdDelete_Click() {
    if (!app::ValidatedWhenAsked("Delete Payment - Batch")) return;
    // The row the clerk clicked, named in the question; never whatever row is current by now.
    const std::string claim = deleteClaim_;
    if (claim.empty()) {
        ui::MsgBox("No payments to be deleted!", ui::vbOKOnly);
        return;
    }
    const std::string receipt = confirmedReceipt_;
    if (ui::MsgBox("Delete the payments of " + deleteText_ + " on O.R. " + receipt + "?",
                   ui::vbYesNo | ui::vbQuestion, "Message") != ui::vbYes)
        return;
    // What a voucher refunded of an over-payment stays paid.
    if (const auto refusal = app::RefundedPaymentRefusal(
            claim, app::GetReceiptPaymentsOfClaim(claim, receipt), app::PaymentChange::Delete)) {
        ui::MsgBox(*refusal, ui::vbOKOnly | ui::vbExclamation, "Message");
        return;
    }
    auto& password = ui::Forms::Get<app::frmDeletePassword>();
    password.Show(ui::vbModal);
    if (password.OKCharge) {
        try {
            db::Connection& c = app::Connection();
            db::Transaction t(c);
            // Every payment the delete takes was listed and is as listed: refused when another workstation
            // changed one since, or added one under the receipt.
            auto rs = c.Open("Select PaymentOrder, ORNumber from Medicare..tbMedPayment where IdNum = " +
                             db::Quote(claim));
            for (; !rs.IsEOF(); rs.MoveNext()) {
                if (!IsSpellingOf(rs.Fields("ORNumber").Text(), receipt)) continue;
                const db::StampedRecord payment =
                    db::StampedRecord::Payment(claim, rs.Fields("PaymentOrder").ToLong(), receipt);
                if (!listStamps_.Holds(payment)) throw db::ChangedElsewhere(payment);
                listStamps_.Saved(c, payment);
            }
            // The claim's payments on the receipt, as the question says; its doctors' payments stay.
            c.Execute("Medicare..Medic_DeletePayments " + db::Quote(claim) + ", " + db::Quote(receipt) + ", ''" +
                      OtherSpellings(receipt));
            app::InsertLog(app::EmployeeCode(), "Delete Payment By Batch " + receipt, claim);
            t.Commit();
        } catch (const db::Error& e) {
            ui::MsgBox(e.what(), ui::vbOKOnly | ui::vbCritical, "Error");
        }
    } else {
        ui::MsgBox("Sorry.. you are not allowed to remove payments.", ui::vbOKOnly | ui::vbInformation,
                   "Message");
    }
    LoadORListPayments(receipt);
    ComputeTotal();
    LoadORAmount();
}

void frmPaymentBatchEntry::cmdPrint_Click() {
    auto& v = ui::Forms::Get<print::frmViewExport>();
    v.WhatReport = "27";
    v.ReportDate = rt::Format(dtPayment.Value(), "MM/dd/yyyy");
    v.ORNumber = confirmedReceipt_;
    ui::SetMousePointer(ui::vbHourglass);
    v.Show(ui::vbModal);
    ui::SetMousePointer(ui::vbDefault);
}

void frmPaymentBatchEntry::cmdPrintDoctor_Click() {
    auto& v = ui::Forms::Get<print::frmViewExport>();
    v.WhatReport = "35";
    v.mvarPackageRefnum = confirmedReceipt_;
    ui::SetMousePointer(ui::vbHourglass);
    v.Show(ui::vbModal);
    ui::SetMousePointer(ui::vbDefault);
}

void frmPaymentBatchEntry::cmdDoc_Click() {
    auto& d = ui::Forms::Get<frmDoctorListPatient>();
    d.IDNumber = ListedClaim();
    d.DatePaid = dtPayment.Value();
    d.ORNumber = confirmedReceipt_;
    d.Show(ui::vbModal);
    // Save stays as it was: it posts the claim in the entry, and there is none after Cancel or a save.
    cmdSave.Enabled(!confirmedReceipt_.empty() && !IdNum.empty());
    // What the doctors were paid under the receipt comes off its balance, and counts as paid on the claim
    // and on the listed claims' statuses (a listed claim taken for update stays off the list until saved).
    if (!Updating() && LoadORListPayments(confirmedReceipt_)) ComputeTotal();
    LoadORAmount();
    if (!IdNum.empty() && IdNum == d.IDNumber && !rt::Trim(lblPayment(1).Caption()).empty()) {
        ShowAmountLabels();
    }
}

void frmPaymentBatchEntry::cmdOverPayment_Click() {
    auto& p = ui::Forms::Get<frmPettyCash>();
    p.txtSearch.Text(ListedClaim());
    p.txtOR.Text(confirmedReceipt_);
    p.Show(ui::vbModal);
}

} // namespace accounts
