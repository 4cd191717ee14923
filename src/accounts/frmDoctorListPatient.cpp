#include "accounts/frmDoctorListPatient.h"

#include <algorithm>
#include <optional>
#include <vector>

#include "accounts/frmPaymentBatchEntry.h"
#include "app/AdditionalClass.h"
#include "app/AuditLog.h"
#include "app/ListTable.h"
#include "app/QueriesPayment.h"
#include "app/Shared.h"
#include "app/frmTransaction_UserValidation.h"
#include "platform/db/Connection.h"
#include "platform/db/Error.h"
#include "platform/db/Quote.h"
#include "platform/runtime/Convert.h"
#include "platform/runtime/Format.h"
#include "platform/runtime/Text.h"

namespace accounts {

namespace {

constexpr int kPayment = 3, kWTax = 4, kNet = 5;
// The role of the row (unseen): a doctor who serves in two roles is listed, and paid, once for each.
constexpr int kDocType = 6;

// The cell as an amount: "" reads 0; nothing for a text that is not an amount.
std::optional<rt::Money> CellAmount(const std::string& text) {
    const auto v = rt::ReadAmount(text);
    if (!v) return std::nullopt;
    return rt::Money::FromDouble(*v);
}

std::string RowKey(const ui::ListGrid& g, int r) {
    auto norm = [](const std::string& t) {
        const auto v = rt::ReadAmount(t);
        return v ? rt::PlainNumber(rt::Money::FromDouble(*v)) : rt::Trim(t);
    };
    return norm(g.TextMatrix(r, kPayment)) + "|" + norm(g.TextMatrix(r, kWTax)) + "|" + norm(g.TextMatrix(r, kNet));
}

} // namespace

frmDoctorListPatient::frmDoctorListPatient() : ui::Form("frmDoctorListPatient") {
    Caption("Doctors List");
    Move(0, 0, 11400, 6600);
    StartUpPosition(2);
    EscCloses(true);
    lblORNumber.Caption("OR Number:");
    lblORNumber.Move(120, 180, 1200, 255);
    txtORNumber.Move(1380, 120, 2400, 315);
    lblHospPayment.Caption("Hospital Payment:");
    lblHospPayment.Move(4200, 180, 4500, 255);
    Frame2.Caption("&List of Doctors");
    Frame2.Move(120, 540, 11055, 4935);
    lblDatePaid.Caption("Date Paid:");
    lblDatePaid.Move(120, 300, 1000, 255);
    dtdate.Move(1200, 240, 1800, 330);
    gridDoctors.Move(120, 720, 10815, 4095);
    gridDoctors.SelectionMode(0);
    txtDocAmount.BackColor(0xC0FFFF);
    txtDocAmount.Visible(false);
    // Placed over the current cell when editing starts; a size of its own until then, so that the window
    // is drawn as laid out.
    txtDocAmount.Move(0, 0, 1200, 285);
    cmdAddPayment.Caption("Add Payment");
    cmdAddPayment.Move(6300, 5640, 1500, 420);
    cmdSave.Caption("&Save");
    cmdSave.Move(7920, 5640, 1500, 420);
    cmdCancel.Caption("&Close");
    cmdCancel.Move(9540, 5640, 1500, 420);

    gridDoctors.EnterCell = [this] { gridDoctors_EnterCell(); };
    gridDoctors.Click = [this] { gridDoctors_EnterCell(); };
    txtDocAmount.Change = [this] { txtDocAmount_Change(); };
    txtDocAmount.KeyDown = [this](int& k, int s) { txtDocAmount_KeyDown(k, s); };
    txtDocAmount.KeyPress = [this](int& k) { txtDocAmount_KeyPress(k); };
    // The amount box is the grid's editor: Tab, a click elsewhere, an arrow and Save take the amount typed
    // as Enter does (the row's W/Tax and NET worked out with it); Esc gives the typing up.
    txtDocAmount.CellEditorOf(&gridDoctors);
    txtDocAmount.Committed = [this](bool& Cancel) { txtDocAmount_Committed(Cancel); };
    cmdAddPayment.Click = [this] { cmdAddPayment_Click(); };
    cmdSave.Click = [this] { cmdSave_Click(); };
    cmdCancel.Click = [this] { Unload(); };
}

void frmDoctorListPatient::Form_Load() {
    const auto& s = app::Shared();
    dtdate.MinDate(rt::DateTime::FromParts(2000, 1, 1));
    dtdate.MaxDate(s.ServerDate);
    cmdAddPayment.Enabled(!ORNumber.empty());
    rt::DateTime date = DatePaid.IsEmptyDate() ? s.ServerDate : DatePaid;
    if (date.DatePart() > dtdate.MaxDate().DatePart()) date = dtdate.MaxDate();
    if (date < dtdate.MinDate()) date = dtdate.MinDate();
    dtdate.Value(date);
    txtORNumber.Text(ORNumber);
    // The receipt being posted is the opener's; only a window opened without one takes a typed receipt.
    txtORNumber.Locked(!rt::Trim(ORNumber).empty());
    LoadDoctors(IDNumber, "");
    FormatGrid();
    lblHospPayment.Caption("Hospital Payment: " + rt::PlainNumber(GetHospitalPaymentTotal()));
    Frame2.Enabled(false);
    txtDocAmount.Visible(false);
    cmdSave.Enabled(true);
}

void frmDoctorListPatient::LoadDoctors(const std::string& idNum, const std::string& search) {
    // Another workstation may pay these doctors while they are on screen: its save is told apart.
    stamps_.Forget();
    stamps_.Read(app::Connection(), db::StampedRecord::DoctorPayments(idNum));
    auto rs = app::Connection().Open("Medicare.dbo.Medic_DoctorList_Patient " + db::Quote(idNum) + ", '1', " +
                                     db::Quote(search));
    gridDoctors.Clear();
    gridDoctors.FixedCols(0);
    gridDoctors.FormatString("DoctorID |Doctor                                                          |Amount            "
                             "|Payment           |W/Tax             |NET                    ");
    if (rs.IsEOF()) {
        gridDoctors.Rows(1);
        loaded_.clear();
        return;
    }
    const rt::Value& first = rs.Fields("Payment");
    cmdAddPayment.Caption(!first.IsNull() && first.ToDouble() == 0 ? "Add Payment" : "Edit Payment");
    // The headings set above stay through the binding; setting them again would cut the grid back to the
    // six shown columns and lose each row's role, and a save would then pay every role of the doctor alike.
    gridDoctors.DataSource(app::ListTable(rs));
    if (gridDoctors.Cols() > kDocType) gridDoctors.ColWidth(kDocType, 0);
}

void frmDoctorListPatient::FormatGrid() {
    loaded_.clear();
    for (int r = 1; r < gridDoctors.Rows(); ++r) {
        if (!rt::Trim(gridDoctors.TextMatrix(r, 2)).empty()) {
            gridDoctors.TextMatrix(r, 2, rt::Format(rt::AmountOrZero(gridDoctors.TextMatrix(r, 2)), "##,###.00"));
            gridDoctors.TextMatrix(r, kPayment,
                                   rt::Format(rt::AmountOrZero(gridDoctors.TextMatrix(r, kPayment)), "###.00"));
        }
        loaded_.push_back(RowKey(gridDoctors, r));
    }
}

double frmDoctorListPatient::GetDoctorTaxRate(const std::string& doctorCode) {
    auto rs = app::Connection().Open("select isnull(taxwithheld,0) taxwithheld from build_file..tbcodoctor where "
                                     "doctorid = " +
                                     db::Quote(doctorCode));
    if (rs.IsEOF() || rs.Fields("taxwithheld").IsNull()) return 0;
    return rs.Fields("taxwithheld").ToDouble();
}

rt::Money frmDoctorListPatient::GetHospitalPaymentTotal() {
    // Every payment of the claim counts: a claim paid twice shows what both paid.
    auto rs = app::Connection().Open("select isnull(sum(isnull(Amount,0) + isnull(Tax,0)),0) [Amount] from "
                                     "medicare..tbmedpayment where idnum = " +
                                     db::Quote(IDNumber));
    if (rs.IsEOF() || rs.Fields("Amount").IsNull()) return {};
    return rs.Fields("Amount").ToMoney();
}

// ---- The amount editor -----------------------------------------------------------------------------

void frmDoctorListPatient::gridDoctors_EnterCell() {
    if (placing_) return;
    const int c = gridDoctors.Col();
    if (c >= kPayment && c <= kNet && gridDoctors.Row() >= 1) {
        PlaceAmountEditor();
    } else {
        txtDocAmount.Visible(false);
        gridDoctors.SetFocus();
    }
}

void frmDoctorListPatient::PlaceAmountEditor() {
    placing_ = true;
    txtDocAmount.Move(gridDoctors.Left() + Frame2.Left() + gridDoctors.CellLeft() + 30,
                      gridDoctors.Top() + Frame2.Top() + gridDoctors.CellTop() + 30, gridDoctors.CellWidth(),
                      std::max(0, gridDoctors.CellHeight() - 20));
    txtDocAmount.Text(gridDoctors.Text());
    txtDocAmount.Visible(true);
    txtDocAmount.SetFocus();
    txtDocAmount.SelStart(0);
    txtDocAmount.SelLength(static_cast<int>(txtDocAmount.Text().size()));
    placing_ = false;
}

void frmDoctorListPatient::txtDocAmount_Change() {
    if (placing_ || gridDoctors.Row() < 1) return;
    const auto v = rt::ReadAmount(txtDocAmount.Text());
    gridDoctors.Text(v ? rt::Format(*v, "#######0.00") : txtDocAmount.Text());
}

void frmDoctorListPatient::MoveRow(int step) {
    const int r = gridDoctors.Row() + step;
    if (r < 1 || r >= gridDoctors.Rows()) return;
    gridDoctors.Row(r);
    gridDoctors.SetFocus();
    PlaceAmountEditor();
}

void frmDoctorListPatient::txtDocAmount_KeyDown(int& KeyCode, int) {
    if (KeyCode == ui::vbKeyDown) {
        KeyCode = 0;
        MoveRow(1);
    } else if (KeyCode == ui::vbKeyUp) {
        KeyCode = 0;
        MoveRow(-1);
    }
}

// Enter: the amount taken into its cell (and its row worked out); from a Payment cell the editor goes on to
// the next row.
void frmDoctorListPatient::txtDocAmount_KeyPress(int& KeyAscii) {
    if (KeyAscii != ui::vbKeyReturn) return;
    KeyAscii = 0;
    if (!txtDocAmount.Commit()) return;
    if (gridDoctors.Col() == kPayment) MoveRow(1);
    PlaceAmountEditor();
}

// The box's text into the current cell; a payment brings the doctor's withholding rate and the net with it.
void frmDoctorListPatient::txtDocAmount_Committed(bool& Cancel) {
    const int r = gridDoctors.Row(), c = gridDoctors.Col();
    if (r < 1 || r >= gridDoctors.Rows() || c < kPayment || c > kNet) return;
    const auto v = rt::ReadAmount(txtDocAmount.Text());
    if (!v) {
        // Nothing is computed from a text that is not an amount.
        ui::MsgBox("\"" + rt::Trim(txtDocAmount.Text()) + "\" is not an amount. Please type the amount again.",
                   ui::vbOKOnly | ui::vbExclamation, "Message");
        Cancel = true;
        return;
    }
    gridDoctors.TextMatrix(r, c, rt::Format(*v, "#######0.00"));
    if (c != kPayment) return;
    const double rate = GetDoctorTaxRate(rt::Trim(gridDoctors.TextMatrix(r, 0)));
    const rt::Money payment = rt::Money::FromDouble(*v);
    const rt::Money rateUnits = rt::Money::FromDouble(rate);
    // The tax is on the VAT-exclusive base: payment / 112 x rate.
    const rt::Money tax = payment.MulDiv(rateUnits.Units(), 112 * 10000, 2, rt::Money::Halves::AwayFromZero);
    rt::Money net = payment - tax;
    if (net < rt::Money()) net = -net;
    gridDoctors.TextMatrix(r, kWTax, rt::PlainNumber(rate));
    gridDoctors.TextMatrix(r, kNet, rt::PlainNumber(net));
}

void frmDoctorListPatient::cmdAddPayment_Click() {
    Frame2.Enabled(true);
    cmdAddPayment.Enabled(false);
    cmdSave.Enabled(true);
    if (gridDoctors.Rows() < 2) return;
    gridDoctors.Row(1);
    gridDoctors.Col(kPayment);
    PlaceAmountEditor();
}

// ---- Save ------------------------------------------------------------------------------------------

void frmDoctorListPatient::cmdSave_Click() {
    if (!app::ValidatedWhenAsked("Save Doctor's Payment")) return;
    // Stored as every look-up of a receipt reads it: without blanks around it.
    const std::string orNumber = rt::Trim(txtORNumber.Text());
    if (orNumber.empty()) {
        ui::MsgBox("Payment Not Saved.. Provide ORNUMBER", ui::vbOKOnly | ui::vbInformation);
        return;
    }
    if (gridDoctors.Rows() < 2) {
        ui::MsgBox("There is no doctor on this claim to pay.", ui::vbOKOnly | ui::vbInformation, "Message");
        return;
    }
    if (rt::Trim(ORNumber).empty()) {
        std::string copy = rt::Trim(orNumber);
        if (!app::ValidateORNumber(copy)) {
            ui::MsgBox(app::UnknownReceiptMessage(orNumber), ui::vbOKOnly | ui::vbExclamation);
            txtORNumber.SetFocus();
            return;
        }
    }
    // Every cell is an amount, and no payment is below zero, before anything is written.
    for (int r = 1; r < gridDoctors.Rows(); ++r) {
        const std::string name = rt::Trim(gridDoctors.TextMatrix(r, 1));
        const auto payment = CellAmount(gridDoctors.TextMatrix(r, kPayment));
        if (!payment || !rt::ReadAmount(gridDoctors.TextMatrix(r, kWTax)) || !CellAmount(gridDoctors.TextMatrix(r, kNet))) {
            ui::MsgBox("Dr. " + name + ": the payment, W/Tax or NET is not an amount. Nothing was saved.",
                       ui::vbOKOnly | ui::vbExclamation, "Message");
            return;
        }
        if (*payment < rt::Money()) {
            ui::MsgBox("Dr. " + name + ": a payment cannot be below zero. Nothing was saved.",
                       ui::vbOKOnly | ui::vbExclamation, "Message");
            return;
        }
    }

    // What a voucher refunded of an over-payment stays paid: the doctors' payments lowered here may not leave
    // the claim over-paid by less than that.
    rt::Money lessPaid;
    for (int r = 1; r < gridDoctors.Rows(); ++r) {
        if (static_cast<std::size_t>(r - 1) < loaded_.size() && RowKey(gridDoctors, r) == loaded_[r - 1])
            continue;
        const std::string docType =
            gridDoctors.Cols() > kDocType ? rt::Trim(gridDoctors.TextMatrix(r, kDocType)) : std::string();
        auto rs = app::Connection().Open(
            "Select isnull(sum(isnull(Payment,0)),0) Payment from Medicare..tbMedDoctors "
            "where IDNum = " +
            db::Quote(rt::Trim(IDNumber)) +
            " and DocCode = " + db::Quote(rt::Trim(gridDoctors.TextMatrix(r, 0))) +
            (docType.empty() ? std::string() : " and DocType = " + db::Quote(docType)) +
            " and (isnull(OrNumber,'') = '' or " + app::ReceiptCondition("OrNumber", orNumber) + ")");
        if (!rs.IsEOF())
            lessPaid += rs.Fields("Payment").ToMoney() - *CellAmount(gridDoctors.TextMatrix(r, kPayment));
    }
    if (const auto refusal = app::RefundedPaymentRefusal(IDNumber, lessPaid, app::PaymentChange::Change)) {
        ui::MsgBox(*refusal, ui::vbOKOnly | ui::vbExclamation, "Message");
        return;
    }
    // The payments are posted under the receipt's number as the cashier recorded it, whichever spelling of it
    // was typed (one the records lack: as typed).
    const std::string kept = app::Shared().ORAmount;
    std::string recorded = orNumber;
    const bool found = app::ValidateORNumber(recorded);
    const rt::Money receiptAmount = app::ReceiptAmount();
    app::Shared().ORAmount = kept;
    const std::string posted = found ? rt::Trim(recorded) : orNumber;
    // A receipt cannot pay more than it holds without the cashier knowing it, as in the payment windows:
    // asked with the balance as it stands, and again when a payment posted meanwhile elsewhere moved it.
    std::optional<app::ReceiptQuestion> question;
    if (found && lessPaid < rt::Money()) {
        question.emplace();
        question->receiptAmount = receiptAmount;
        question->orNumber = posted;
        question->payment = -lessPaid;
        question->balance = app::ReceiptBalance(receiptAmount, posted);
    }
    const auto confirmed = [&question] {
        if (!question) return true;
        const auto asked = app::ReceiptBalanceQuestion(*question);
        return !asked || ui::MsgBox(*asked, ui::vbYesNo | ui::vbExclamation, "Message") == ui::vbYes;
    };
    if (!confirmed()) return;

    int saved = 0;
    std::vector<int> savedRows;
    std::vector<std::string> problems;
    // A doctor already paid under any spelling of this receipt is paid under it.
    std::vector<std::string> same = claims::ReceiptSpellings(orNumber, app::HospitalReceiptNumbering());
    for (std::string& n : same)
        n = rt::UCase(n);
    const std::string user = app::EmployeeCode();
    const std::string date = rt::UsDate(dtdate.Value());
    for (;;) {
        saved = 0;
        savedRows.clear();
        problems.clear();
        try {
            db::Transaction all(app::Connection());
            if (question) app::ReceiptBalanceUnmoved(*question);
            for (int r = 1; r < gridDoctors.Rows(); ++r) {
                const std::string code = rt::Trim(gridDoctors.TextMatrix(r, 0));
                const std::string name = rt::Trim(gridDoctors.TextMatrix(r, 1));
                const std::string docType = gridDoctors.Cols() > kDocType
                                                ? rt::Trim(gridDoctors.TextMatrix(r, kDocType))
                                                : std::string();
                // Only what the clerk changed in this opening is written.
                if (static_cast<std::size_t>(r - 1) < loaded_.size() &&
                    RowKey(gridDoctors, r) == loaded_[r - 1])
                    continue;
                const auto payment = CellAmount(gridDoctors.TextMatrix(r, kPayment));
                const auto wtax = rt::ReadAmount(gridDoctors.TextMatrix(r, kWTax));
                const auto net = CellAmount(gridDoctors.TextMatrix(r, kNet));
                if (!payment || !wtax || !net) {
                    problems.push_back("Dr. " + name + ": the payment, W/Tax or NET is not an amount.");
                    continue;
                }
                if (*payment < rt::Money()) continue;
                // A doctor paid under another receipt keeps that payment; it is never moved to this one.
                auto rs = app::Connection().Open(
                    "Select isnull(OrNumber,'') OrNumber, isnull(Payment,0) Payment from "
                    "Medicare..tbMedDoctors where IDNum = " +
                    db::Quote(rt::Trim(IDNumber)) + " and DocCode = " + db::Quote(code) +
                    (docType.empty() ? std::string() : " and DocType = " + db::Quote(docType)));
                bool paidElsewhere = false;
                std::string otherOR;
                for (; !rs.IsEOF(); rs.MoveNext()) {
                    const std::string stored = rt::Trim(rs.Fields("OrNumber").Text());
                    if (rs.Fields("Payment").ToMoney() > rt::Money() && !stored.empty() &&
                        std::find(same.begin(), same.end(), rt::UCase(stored)) == same.end()) {
                        paidElsewhere = true;
                        otherOR = stored;
                    }
                }
                if (paidElsewhere) {
                    problems.push_back("Dr. " + name + " is already paid under OR # " + otherOR +
                                       "; that payment was not changed.");
                    continue;
                }
                db::Transaction one(app::Connection());
                if (app::AdditionalObject().SavePaymentDoctor(IDNumber, posted, code, *payment, date, *wtax,
                                                              *net, user, docType)) {
                    one.Commit();
                    ++saved;
                    savedRows.push_back(r);
                } else {
                    problems.push_back("Dr. " + name + ": Payment Not Saved.. check your entries!");
                }
            }
            if (saved > 0) {
                // Refused when another workstation saved the doctors' payments since this window read them.
                stamps_.Saved(app::Connection(), db::StampedRecord::DoctorPayments(IDNumber));
                app::InsertLog(user, "Save Doctor's Payment OR # " + posted, rt::Trim(IDNumber));
            }
            all.Commit();
        } catch (const app::ReceiptMoved& moved) {
            // Nothing was written: the cashier is asked again with the balance as it now stands.
            question->balance = moved.Now;
            if (confirmed()) continue;
            return;
        } catch (const db::Error& e) {
            ui::MsgBox(e.what(), ui::vbOKOnly | ui::vbCritical, "Error");
            return;
        }
        break;
    }

    if (!problems.empty()) {
        std::string text = std::to_string(saved) + " doctor's payment(s) saved, " + std::to_string(problems.size()) +
                           " not saved:";
        for (const auto& p : problems)
            text += "\n" + p;
        ui::MsgBox(text, ui::vbOKOnly | ui::vbExclamation, "Message");
        // What was saved is as stored now; the rest is written by the next Save.
        for (int r : savedRows)
            if (static_cast<std::size_t>(r - 1) < loaded_.size()) loaded_[r - 1] = RowKey(gridDoctors, r);
        return;
    }
    if (saved == 0) {
        ui::MsgBox("No doctor's payment was changed.", ui::vbOKOnly | ui::vbInformation, "Message");
        return;
    }
    Frame2.Enabled(false);
    cmdAddPayment.Enabled(true);
    cmdSave.Enabled(false);
    ui::MsgBox("Payment successfully save..!", ui::vbOKOnly | ui::vbInformation, "Message");
    Unload();
    if (ui::Forms::IsLoaded<frmPaymentBatchEntry>()) ui::Forms::Get<frmPaymentBatchEntry>().cmdSave.Enabled(true);
}

} // namespace accounts
