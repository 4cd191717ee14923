/*
 * Shows the insurer's receipts in one grid and the claims paid by the current receipt in another,
 * then sends that receipt or a period to a report viewer. The member type, "All" and the search
 * text decide what LoadORList asks the database for; it puts the current row on the first receipt
 * and loads the claims for it, and moving through the receipts loads them again. Form_Load only
 * prepares the controls, and Form_Activate runs the first queries. cmdGenerate_Click reads the
 * same controls and picks one of three viewers. A second, smaller form takes a typed receipt
 * number and passes it to a viewer directly.
 */
#include "accounts/frmORList.h"

#include "app/HospitalProfile.h"
#include "app/ListTable.h"
#include "app/Queries.h"
#include "app/QueriesPayment.h"
#include "app/ReportPeriod.h"
#include "app/Shared.h"
#include "app/Utilities.h"
#include "app/WindowRequests.h"
#include "platform/db/Connection.h"
#include "platform/db/Quote.h"
#include "platform/runtime/Convert.h"
#include "platform/runtime/DateTime.h"
#include "platform/runtime/Format.h"
#include "platform/runtime/Text.h"
#include "suite/Components.h"
#include "suite/MemberTypeChoice.h"
#include "print/HandOver.h"
#include "print/frmView.h"
#include "print/frmView2.h"
#include "print/frmViewExport.h"

namespace accounts {

namespace {
// One colour is passed both to mark a row and to unmark it; the boolean argument of
// SetGridSelectionColor tells the two apart.
const ui::Color kSelection = ui::vbInfoBackground;
}

frmORList::frmORList() : ui::Form("frmORList") {
    Caption("O.R. Information");
    // The details list as wide as a receipt line's columns side by side, a long name and the index number
    // included.
    Width(14220);
    Height(7425);
    Frame1.Caption("&Medicare Type");
    Frame1.Move(120, 60, 4095, 735);
    cmbType.Style(ui::vbComboDropdownList);
    cmbType.Move(120, 270, 2895, 315);
    chkAll.Caption("All");
    chkAll.Move(3120, 300, 855, 255);
    Frame2.Caption("&Search");
    Frame2.Move(4320, 60, 9675, 735);
    OptByOR.Caption("OR");
    OptByOR.Move(120, 300, 615, 255);
    OptByDate.Caption("Date");
    OptByDate.Move(780, 300, 735, 255);
    // The search box and the From/To controls share the same strip of Frame2: this box and lblFrom
    // both start at 1560. Only one set may be visible at a time, which OptByDate_Click and
    // OptByOR_Click see to.
    txtSearch.Move(1560, 270, 2415, 315);
    lblFrom.Caption("From");
    lblFrom.Move(1560, 300, 500, 255);
    dpStart.Move(2100, 270, 1575, 315);
    lblTo.Caption("To");
    lblTo.Move(3780, 300, 400, 255);
    dpEnd.Move(4200, 270, 1575, 315);
    Frame3.Caption("&O.R. List");
    Frame3.Move(120, 900, 3495, 4695);
    flexMSHORList.Move(120, 240, 3255, 4335);
    flexMSHORList.SelectionMode(1);
    fraOrDetails.Caption("O.R. List");
    fraOrDetails.Move(3720, 900, 10275, 4695);
    flexMSHORDetails.Move(120, 240, 10035, 4335);
    flexMSHORDetails.SelectionMode(1);
    frmDescription.Caption("Report Name");
    frmDescription.Move(120, 5700, 11115, 735);
    txtDescription.Move(120, 270, 10875, 315);
    cmdGenerate.Caption("&Generate Report");
    cmdGenerate.Move(11340, 5760, 1335, 615);
    cmdClose.Caption("&Close");
    cmdClose.Move(12780, 5760, 1215, 615);
    cmdClose.Cancel(true);

    // The order matters: CurrentOR() reads the grid, so it must be asked after LoadORList has
    // replaced the rows, or the claims would be those of a receipt from the previous member type.
    cmbType.Click = [this] {
        LoadORList(MemberTypeCode(), rt::Trim(txtSearch.Text()));
        LoadORDetails(CurrentOR(), MemberTypeCode());
    };
    chkAll.Click = [this] { chkAll_Click(); };
    txtSearch.Change = [this] { LoadORList(MemberTypeCode(), rt::Trim(txtSearch.Text())); };
    // Raises typed letters to capitals as they arrive: 'b' is 98, less 32 gives 66, 'B'. Digits
    // and control keys such as Backspace pass unchanged.
    txtSearch.KeyPress = [](int& k) {
        if (k >= 'a' && k <= 'z') k -= 'a' - 'A';
    };
    // Selects the whole text on entry, so the next key typed replaces the old search instead of
    // adding to it.
    txtSearch.GotFocus = [this] {
        txtSearch.SelStart(0);
        txtSearch.SelLength(static_cast<int>(txtSearch.Text().size()));
    };
    // Works as a pair with LeaveCell below: leaving unmarks the old row, entering marks the new
    // one and brings the caption and the claims in line with it.
    flexMSHORList.EnterCell = [this] {
        fraOrDetails.Caption("O.R. # " + CurrentOR() + " Details");
        LoadORDetails(CurrentOR(), MemberTypeCode());
        app::SetGridSelectionColor(flexMSHORList, true, kSelection);
    };
    flexMSHORList.LeaveCell = [this] { app::SetGridSelectionColor(flexMSHORList, false, kSelection); };
    OptByDate.Click = [this] { OptByDate_Click(); };
    OptByOR.Click = [this] { OptByOR_Click(); };
    cmdGenerate.Click = [this] { cmdGenerate_Click(); };
    cmdClose.Click = [this] { Unload(); };
}

void frmORList::Form_Load() {
    Height(7425);
    if (app::Shared().isAllowShowReportDescription) {
        // Name and description read apart, each whole; a report without a name keeps the design caption.
        const auto text = app::GetReportNameAndDescription(std::to_string(DescriptionType));
        if (!text.name.empty()) frmDescription.Caption(text.name);
        txtDescription.Text(text.description);
    }
    LayOutList();
    LayOutDetails();
    // The amounts come as plain numbers ("3255", "0"): shown in the house form, as the rest of the suite
    // shows amounts (the text stays as written).
    flexMSHORList.ColFormat(2, std::string(rt::kAmountShown));
    flexMSHORDetails.ColFormat(2, std::string(rt::kAmountShown));
    // Arms Form_Activate again, so each load of the form runs its first queries once.
    blnFirst = true;
    suite::FillMemberTypeList(cmbType, app::Shared().MedicareTypeList.get());
    // Selecting an entry needs a filled list. The first position stands for code "1", since the
    // code is the position plus one.
    if (cmbType.ListCount() > 0) cmbType.ListIndex(0);
    // Only types 1 and 2 have a title of their own; type 3, the schedule, shows the general one.
    Caption(ReportType == 1 ? "Refundable by O.R. #" : ReportType == 2 ? "Payment Register" : "O.R. Information");
    const rt::DateTime today = rt::DateTime::Now().DatePart();
    // Both pickers stop at today and start on it, so the period first offered is a single day and
    // neither end can be set in the future.
    for (ui::DatePicker* p : {&dpStart, &dpEnd}) {
        p->MaxDate(today);
        p->Value(today);
    }
    // OptByOR_Click is called outright after the option is set, so the date controls are hidden
    // and the search box shown whether or not setting the value raises the click.
    chkAll.Value(ui::vbUnchecked);
    OptByOR.Value(true);
    OptByOR_Click();
    // The schedule is per receipt: there is no schedule of a period.
    OptByDate.Enabled(ReportType != 3);
}

// Runs the queries on the first activation only. Coming back from a report viewer therefore leaves
// the chosen receipt where it was. The flag is cleared last: if a query throws, the next
// activation tries again.
void frmORList::Form_Activate() {
    if (!blnFirst) return;
    LoadORList(MemberTypeCode(), rt::Trim(txtSearch.Text()));
    LoadORDetails(CurrentOR(), MemberTypeCode());
    blnFirst = false;
}

// Assigning empty recordsets lets go of both results when the window closes.
void frmORList::Form_Unload(int&) {
    recX = db::Recordset();
    recY = db::Recordset();
}

std::string frmORList::MemberTypeCode() const {
    return suite::MemberTypeCode(cmbType);
}

// Row 0 holds the headings, so a row below 1 or past the end gives an empty string. Callers pass
// that on unchecked, and LoadORDetails then queries with an empty number.
std::string frmORList::CurrentOR() const {
    const int r = flexMSHORList.Row();
    if (r < 1 || r >= flexMSHORList.Rows()) return {};
    return flexMSHORList.TextMatrix(r, 0);
}

// Builds the empty grid: a heading row and one blank row. The two columns halve the width, 3255 /
// 2 = 1627 each after integer division.
void frmORList::LayOutList() {
    flexMSHORList.Clear();
    flexMSHORList.FixedCols(0);
    flexMSHORList.Cols(2);
    flexMSHORList.Rows(2);
    flexMSHORList.FormatString("<OR. # |<Date");
    const int w = flexMSHORList.Width() / 2;
    flexMSHORList.ColWidth(0, w);
    flexMSHORList.ColWidth(1, w);
}

void frmORList::LayOutDetails() {
    flexMSHORDetails.Clear();
    flexMSHORDetails.FixedCols(0);
    flexMSHORDetails.Cols(5);
    flexMSHORDetails.Rows(2);
    flexMSHORDetails.FormatString("<Adm. # |<Patient Name |<Amount |<Confinement |<Index #");
    // The columns share the list's width, the patient's name the most.
    const int w = flexMSHORDetails.Width() / 20;
    // The shares 3 + 7 + 2 + 4 + 4 make 20, matching the divisor above. With a width of 10035, w
    // is 501 and the columns are 1503, 3507, 1002, 2004 and 2004, 10020 in total, so they fit. A
    // changed share needs another to give way or a new divisor.
    const int widths[] = {3 * w, 7 * w, 2 * w, 4 * w, 4 * w};
    for (int c = 0; c < 5; ++c)
        flexMSHORDetails.ColWidth(c, widths[c]);
}

// A search that finds no receipt empties the break-down too: no earlier receipt's claims stay beside it.
void frmORList::LoadORList(const std::string& memberType, const std::string& search) {
    db::Connection& c = app::Connection();
    // With "All" ticked another procedure is called, which takes the search text alone; memberType
    // is then ignored. The arguments are positional, so their order must match the procedure's.
    recX = chkAll.Value() == ui::vbChecked
               ? c.Open("Medicare.dbo.Medic_ORListAll " + db::Quote(search))
               : c.Open("Medicare.dbo.Medic_ORList " + db::Quote(memberType) + "," + db::Quote(search));
    if (recX.RecordCount() == 0) {
        LayOutList();
        LayOutDetails();
        cmdGenerate.Enabled(false);
    } else {
        flexMSHORList.Clear();
        flexMSHORList.FixedCols(0);
        flexMSHORList.DataSource(app::ListTable(recX));
        // The result has at least one record here, so row 1 exists. It has to be made current
        // before CurrentOR() is read on the next line.
        flexMSHORList.Row(1);
        LoadORDetails(CurrentOR(), memberType);
        cmdGenerate.Enabled(true);
    }
    app::SetGridSelectionColor(flexMSHORList, true, kSelection);
}

// Fills the claims of one receipt, narrowed by member type unless "All" is ticked. The number is
// trimmed here, so callers may pass the grid's text as it stands. An empty result lays the grid
// out afresh, so the claims of an earlier receipt don't remain.
void frmORList::LoadORDetails(const std::string& orNumber, const std::string& memberType) {
    db::Connection& c = app::Connection();
    recY = chkAll.Value() == ui::vbChecked
               ? c.Open("Medicare.dbo.Medic_ORBreakDownListAll " + db::Quote(rt::Trim(orNumber)))
               : c.Open("Medicare.dbo.Medic_ORBreakDownList " + db::Quote(rt::Trim(orNumber)) + "," +
                        db::Quote(memberType));
    if (recY.RecordCount() == 0) {
        LayOutDetails();
    } else {
        flexMSHORDetails.Clear();
        flexMSHORDetails.FixedCols(0);
        flexMSHORDetails.DataSource(app::ListTable(recY));
        flexMSHORDetails.Row(1);
    }
    app::SetGridSelectionColor(flexMSHORDetails, true, kSelection);
}

// While "All" is ticked both loaders ignore the member type, so the "1" passed here has no effect.
// The empty search lists receipts without regard to the text in the box; that text stays there and
// applies again once "All" is cleared.
void frmORList::chkAll_Click() {
    const bool all = chkAll.Value() == ui::vbChecked;
    cmbType.Enabled(!all);
    if (all)
        LoadORList("1", "");
    else
        LoadORList(MemberTypeCode(), rt::Trim(txtSearch.Text()));
    LoadORDetails(CurrentOR(), MemberTypeCode());
}

// A period has no register of all member types: "All" is taken off and closed while "Date" is chosen.
void frmORList::OptByDate_Click() {
    for (ui::Control* c : {static_cast<ui::Control*>(&lblFrom), static_cast<ui::Control*>(&lblTo),
                           static_cast<ui::Control*>(&dpStart), static_cast<ui::Control*>(&dpEnd)})
        c->Visible(true);
    txtSearch.Visible(false);
    // Emptying the box raises its Change handler, which reloads the list without a search. The
    // test avoids that extra query when the box is already empty.
    if (!txtSearch.Text().empty()) txtSearch.Text("");
    flexMSHORList.Enabled(false);
    // Disabling the box would not be enough: the loaders and cmdGenerate_Click look at its value,
    // so the tick itself has to go.
    if (chkAll.Value() == ui::vbChecked) chkAll.Value(ui::vbUnchecked);
    chkAll.Enabled(false);
}

// Undoes the layout of OptByDate_Click, but brings back neither the search text nor the "All" tick
// that were cleared there.
void frmORList::OptByOR_Click() {
    for (ui::Control* c : {static_cast<ui::Control*>(&lblFrom), static_cast<ui::Control*>(&lblTo),
                           static_cast<ui::Control*>(&dpStart), static_cast<ui::Control*>(&dpEnd)})
        c->Visible(false);
    txtSearch.Visible(true);
    flexMSHORList.Enabled(true);
    chkAll.Enabled(true);
}

void frmORList::cmdGenerate_Click() {
    // A register of a period that ends before it starts would list nothing: the clerk is told instead.
    if (OptByDate.Value() && !app::ReportPeriodIsSound(dpStart.Value(), dpEnd.Value())) return;
    const bool all = chkAll.Value() == ui::vbChecked;
    std::string name = all ? "ALL" : cmbType.Text();
    // The row is unmarked while the report is prepared and marked again on the last line, which
    // all three branches below reach. A new early return after this point would leave it unmarked.
    app::SetGridSelectionColor(flexMSHORList, false, kSelection);
    const std::string orNumber = CurrentOR();
    const int r = flexMSHORList.Row();
    if (app::profile::PrintsPaymentSummaryForReceipts()) {
        // The receipt's amount by the one rule every payment window uses (0 when the cashier has none).
        std::string receipt = orNumber;
        // ReceiptAmount() takes no argument and is read right after ValidateORNumber has accepted
        // the number, so the two calls belong together. The check gets a copy, which keeps
        // orNumber as the list shows it for the request below.
        const double total = app::ValidateORNumber(receipt) ? app::ReceiptAmount().ToDouble() : 0;
        // The member type goes by its code in the list, as everywhere else; "ALL" for every type.
        const std::string memberType = all ? std::string("ALL") : MemberTypeCode();
        app::ShowWindowByName("frmView3", {{"WhatReport", 16},
                                           {"TotalORAmount", total},
                                           {"StartDate", r >= 1 ? flexMSHORList.TextMatrix(r, 1) : std::string()},
                                           {"ORNumber", orNumber},
                                           {"MemberType", memberType}});
    } else if (all && (app::profile::ExportsAllTypesSchedule() || ReportType == 3)) {
        // All member types' schedule of the receipt: the export viewer's own report.
        ui::SetMousePointer(ui::vbHourglass);
        auto& v = ui::Forms::Get<print::frmViewExport>();
        v.WhatReport = "41";
        v.ORNumber = orNumber;
        v.strAgency = "ALL";
        v.Show(ui::vbModal);
        ui::SetMousePointer(ui::vbDefault);
    } else {
        // Reached when the profile prints no payment summary and the export branch did not apply.
        // A report for all types that gets here is never type 3.
        auto& v = print::HandOver();
        v.WhatReport = 24;
        // 4 marks a report for all member types and replaces the window's own type: a register (2)
        // with "All" ticked goes out as 4, without it as 2.
        v.ReportType = static_cast<int16_t>(all ? 4 : ReportType);
        v.MedicType = MemberTypeCode();
        v.Agency = name;
        // Either the two dates or the receipt number is handed over, not both.
        // PaymentRegisterByDate is set in both branches, so the viewer never acts on a value left
        // from an earlier report.
        if (OptByDate.Value()) {
            v.StartDate = rt::Format(dpStart.Value(), "MM/dd/yyyy");
            v.EndDate = rt::Format(dpEnd.Value(), "MM/dd/yyyy");
            v.PaymentRegisterByDate = true;
        } else {
            v.ORNumber = orNumber;
            v.PaymentRegisterByDate = false;
        }
        v.Show(ui::vbModal);
    }
    app::SetGridSelectionColor(flexMSHORList, true, kSelection);
}

// ---- frmOREntry ----

frmOREntry::frmOREntry() : ui::Form("frmOREntry") {
    Caption("OR Number");
    Width(4200);
    Height(2100);
    Label1.Caption("Enter OR Number");
    Label1.Move(120, 120, 3000, 255);
    txtORNumber.Move(120, 420, 3855, 315);
    cmdOptions0.Caption("&OK");
    cmdOptions0.Move(1320, 960, 1215, 495);
    cmdOptions1.Caption("&Cancel");
    cmdOptions1.Move(2640, 960, 1215, 495);
    cmdOptions1.Cancel(true);
    // "&OK" only while there is a number to print.
    txtORNumber.Change = [this] { cmdOptions0.Enabled(!rt::Trim(txtORNumber.Text()).empty()); };
    cmdOptions0.Click = [this] { cmdOk_Click(); };
    cmdOptions1.Click = [this] { Unload(); };
}

// The button is disabled explicitly, because setting an empty box to empty need not raise the
// Change handler that would otherwise do it.
void frmOREntry::Form_Load() {
    txtORNumber.Text("");
    cmdOptions0.Enabled(false);
}

// Acts only when the opener has set ReportType to 1; with the default 0 the click does nothing and
// the window stays open. The number is tested again here, and the window closes after the modal
// viewer has returned.
void frmOREntry::cmdOk_Click() {
    const std::string number = rt::Trim(txtORNumber.Text());
    if (ReportType != 1 || number.empty()) return;
    auto& v = print::HandOver<print::frmView2>();
    v.WhatReport = 15;
    v.ORNumber = number;
    v.Show(ui::vbModal);
    Unload();
}

} // namespace accounts
