#include "accounts/frmSearchOR.h"

#include <initializer_list>

#include "app/HospitalProfile.h"
#include "app/ListTable.h"
#include "app/Shared.h"
#include "platform/db/Connection.h"
#include "platform/db/Quote.h"
#include "platform/runtime/Convert.h"
#include "platform/runtime/Format.h"
#include "platform/runtime/Text.h"

namespace accounts {

namespace {

std::string SourceClause() {
    using app::profile::ReceiptBook;
    switch (app::profile::CashierReceipts()) {
    case ReceiptBook::CashMUPM:
        return "from Billing..tbBillOPDailyOut where RevenueID in ('MU','PM') And IDNum = 'CASH' ";
    case ReceiptBook::CashP12:
        return "from Billing..tbBillOPDailyOut where RevenueID = 'CP' And IDNum = 'P12' ";
    default:
        return "From Billing..tbBillOPDailyOut Where IDNum In ('PHGS', 'PHIC', 'PHOW') And RevenueID = 'CP' ";
    }
}

} // namespace

frmSearchOR::frmSearchOR() : ui::Form("frmSearchOR") {
    Caption("OR List");
    Move(0, 0, 8100, 6300);
    StartUpPosition(2);
    EscCloses(true);
    lblTitle.Caption("OR List");
    lblTitle.Move(120, 60, 3000, 375);
    lblPeriod.Caption("OR Period :");
    lblPeriod.Move(120, 540, 1100, 255);
    dpStart.Move(1260, 480, 1700, 330);
    dpEnd.Move(3060, 480, 1700, 330);
    for (ui::DatePicker* p : {&dpStart, &dpEnd}) {
        p->Format(ui::dtpCustom);
        p->CustomFormat("MM/dd/yyyy");
    }
    cmdHeadNumber.Caption("OR Number");
    cmdHeadNumber.Move(420, 960, 1800, 300);
    cmdHeadDate.Caption("OR DATE");
    cmdHeadDate.Move(2220, 960, 1800, 300);
    cmdHeadAmount.Caption("OR AMOUNT");
    cmdHeadAmount.Move(4020, 960, 1800, 300);
    grdOR.Move(120, 1260, 5760, 4095);
    grdOR.SelectionMode(1);
    grdOR.KeyDblClick(true);
    picButton.Move(6000, 960, 1935, 2400);
    lblSelect.Caption("Select Item");
    lblSelect.Move(360, 240, 1455, 255);
    lblSearch.Caption("Search Item");
    lblSearch.Move(360, 720, 1455, 255);
    lblCancel.Caption("Cancel");
    lblCancel.Move(360, 1200, 1455, 255);
    shapeSwitch.Move(60, 140, 1815, 435);
    imgArrow.Move(60, 290, 240, 240);
    // What this window asks of the clerk: it has a period and a list, no search box.
    lblHint1.Caption("Choose the OR Period, then double-click a receipt.");
    lblHint1.Move(6000, 3480, 1935, 855);
    lblHint1.WordWrap(true);
    // Said only while the period has no receipt.
    lblHint2.Caption("Currently there are no search result to display.");
    lblHint2.Visible(false);
    lblHint2.Move(6000, 4380, 1935, 615);
    lblHint2.WordWrap(true);
    cmdExit.Caption("Exit");
    cmdExit.Move(6240, 5160, 1455, 420);
    // The receipts first: the window opens on the list, whose arrows move and whose Enter picks; Tab goes
    // on to the period.
    int tab = 0;
    for (ui::Control* c : std::initializer_list<ui::Control*>{&grdOR, &dpStart, &dpEnd, &cmdHeadNumber, &cmdHeadDate,
                                                              &cmdHeadAmount, &cmdExit})
        c->TabIndex(tab++);

    dpStart.Change = [this] { dpStart_Change(); };
    dpEnd.Change = [this] { dpEnd_Change(); };
    grdOR.DblClick = [this] { Pick(); };
    lblSelect.Click = [this] {
        Highlight(lblSelect);
        Pick();
    };
    lblSearch.Click = [this] { Highlight(lblSearch); };
    lblCancel.Click = [this] {
        Highlight(lblCancel);
        OK = false;
        Unload();
    };
    cmdExit.Click = [this] { Unload(); };
}

void frmSearchOR::Form_Load() {
    OK = false;
    const rt::DateTime today = rt::Today();
    // Both ends at once: an end kept from an earlier opening is no refused period.
    SetPeriod(today, today);
    LoadReceiptList();
    InitORGrid();
}

void frmSearchOR::LoadReceiptList() {
    const std::string start = rt::UsDate(dpStart.Value());
    const std::string end = rt::UsDate(dpEnd.Value());
    // One row per receipt with a line in the period, its amount the whole of its lines, those of other days
    // too (a receipt posted to two of the insurer's accounts, or over two days, is still one receipt); a
    // receipt whose lines carry no amount totals 0.00.
    auto rs = app::Connection().Open(
        "Select RefNum, Max(Convert(Varchar(10),TransDate, 101)) TransDate, Cast(Sum(isnull(Amount,0)) As "
        "Decimal(12,2)) Amount " +
        SourceClause() + "And RefNum In (Select RefNum " + SourceClause() + "And TransDate BetWeen " +
        db::Quote(start) + " And " + db::Quote(end) + " + ' 23:59:59.99') Group By RefNum");
    if (rs.IsEOF()) {
        // Nothing in this period: no receipt of another period stays on screen to be picked.
        grdOR.Clear();
        grdOR.Rows(2);
        grdOR.Enabled(false);
        lblHint2.Visible(true);
        return;
    }
    lblHint2.Visible(false);
    grdOR.Enabled(true);
    grdOR.DataSource(app::ListTable(rs));
}

void frmSearchOR::InitORGrid() {
    grdOR.Cols(4);
    grdOR.FormatString(" |<OR NUMBER |<OR DATE |>OR AMOUNT");
    const int widths[] = {300, 1800, 1800, 1800};
    for (int c = 0; c < 4; ++c)
        grdOR.ColWidth(c, widths[c]);
    // The sums come as plain numbers ("7576"): shown as the house shows amounts, picked as written.
    grdOR.ColFormat(3, std::string(rt::kAmountShown));
}

void frmSearchOR::dpStart_Change() {
    PeriodChanged(dpStart, "Invalid Date! Start date must be lower than the end date.");
}

void frmSearchOR::dpEnd_Change() {
    PeriodChanged(dpEnd, "Invalid Date! End date must be higher than the start date.");
}

void frmSearchOR::PeriodChanged(ui::DatePicker& changed, const char* refusal) {
    if (settingPeriod_) return;
    if (dpStart.Value() > dpEnd.Value()) {
        // The refused date goes back to the one it replaced (today could still be past the other end), told
        // once: putting it back is not a change of its own. The list stays that of the period shown.
        ui::MsgBox(refusal, ui::vbOKOnly | ui::vbInformation, "OR LIST");
        SetPeriod(shownStart_, shownEnd_);
        changed.SetFocus();
        return;
    }
    shownStart_ = dpStart.Value();
    shownEnd_ = dpEnd.Value();
    LoadReceiptList();
    InitORGrid();
}

void frmSearchOR::SetPeriod(rt::DateTime start, rt::DateTime end) {
    settingPeriod_ = true;
    dpStart.Value(start);
    dpEnd.Value(end);
    settingPeriod_ = false;
    shownStart_ = start;
    shownEnd_ = end;
}

void frmSearchOR::Pick() {
    const int r = grdOR.Row();
    if (r < 1 || r >= grdOR.Rows()) return;
    const std::string number = rt::Trim(grdOR.TextMatrix(r, 1));
    if (number.empty()) return;
    ORNumber = number;
    ORAmount = rt::Money::FromDouble(rt::AmountOrZero(rt::Trim(grdOR.TextMatrix(r, 3))));
    OK = true;
    Unload();
}

void frmSearchOR::Highlight(ui::Label& l) {
    shapeSwitch.Top(l.Top() - 100);
    imgArrow.Top(shapeSwitch.Top() + 150);
}

} // namespace accounts
