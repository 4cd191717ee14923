#include "rates/frmPHICAmountNew.h"

#include <exception>
#include <utility>
#include <vector>

#include "app/HospitalProfile.h"
#include "app/Queries.h"
#include "app/Shared.h"
#include "app/frmTransaction_UserValidation.h"
#include "claims/AdmissionNumber.h"
#include "claims/ChargeCategory.h"
#include "claims/Distribution.h"
#include "platform/db/Connection.h"
#include "platform/db/Quote.h"
#include "platform/runtime/Convert.h"
#include "platform/runtime/Format.h"
#include "platform/runtime/Money.h"
#include "platform/runtime/Text.h"
#include "platform/suite/Components.h"
#include "print/frmView.h"

namespace rates {

namespace {

// The grid's cell as a table value, for the binding.
ui::Table ToTable(const db::Recordset& rs) {
    ui::Table t;
    for (const auto& c : rs.Columns())
        t.columns.push_back(c.Name);
    t.rows = rs.SharedRows();
    return t;
}

// The numeric value of a cell's text: the whole text read as a number (grouping allowed); 0 when it is
// empty or not a number.
double CellNumber(std::string_view text) {
    return rt::IsNumeric(text) ? rt::CDbl(text) : 0.0;
}

// As CellNumber, as money (grouping allowed: "1,234.00").
rt::Money CellMoney(std::string_view text) {
    return rt::IsNumeric(text) ? rt::CCur(text) : rt::Money();
}

std::string PatientName(const suite::PatientRecord& r) {
    return " " + rt::Trim(r.Patient.LastName) + ", " + rt::Trim(r.Patient.FirstName) + " " +
           rt::Trim(r.Patient.MiddleName);
}

} // namespace

frmPHICAmountNew::frmPHICAmountNew() : ui::Form("frmPHICAmountNew") {
    Caption("Distribution of PHIC Amount");
    Width(11280);
    Height(7380);
    StartUpPosition(2);

    lblNameCaption.Caption("Patient Name:");
    lblNameCaption.Move(120, 120, 1335, 255);
    lblName.Move(1500, 120, 5055, 255);
    lblIDNumCaption.Caption("Admission #   :");
    lblIDNumCaption.Move(120, 420, 1335, 255);
    lblIDNum.Move(1500, 420, 2535, 255);
    lblAdmDateCaption.Caption("Adm. Date   :");
    lblAdmDateCaption.Move(6840, 120, 1215, 255);
    lblAdmDate.Move(8100, 120, 2895, 255);
    lblDcrDateCaption.Caption("Dcr. Date     :");
    lblDcrDateCaption.Move(6840, 420, 1215, 255);
    lblDcrDate.Move(8100, 420, 2895, 255);

    lblSearch.Caption("Search by:");
    lblSearch.Move(120, 840, 1000, 255);
    const char* const options[4] = {"All", "Drugs", "X-ray, Lab. & Others", "OR"};
    const int lefts[4] = {1200, 2280, 3480, 5640};
    const int widths[4] = {975, 1095, 2055, 735};
    for (int i = 0; i < 4; ++i) {
        OptSearch(i).Caption(options[i]);
        OptSearch(i).Move(lefts[i], 810, widths[i], 315);
    }
    OptSearch(0).Value(true);
    OptSearch(0).Enabled(false);
    for (const char* entry : {"All", "Drugs", "Others", "OR"})
        cmbSearch.AddItem(entry);
    cmbSearch.Style(ui::vbComboDropdownList);
    cmbSearch.Move(6600, 810, 1455, 315);
    cmbSearch.Visible(false);

    grdPHICAmount.Move(120, 1200, 10920, 4335);
    grdPHICAmount.Enabled(false);
    txtEntry.Visible(false);

    lblPhic.Caption("PHIC AMOUNT:");
    lblPhic.Move(120, 5640, 1335, 255);
    lblPHICAmount.Move(1500, 5640, 1455, 255);
    lblCompensable.Caption("Total Compensable :");
    lblCompensable.Move(3120, 5640, 1695, 255);
    lblTotalCompensable.Move(4860, 5640, 1455, 255);
    lblAmount.Caption("AMOUNT LEFT:");
    lblAmount.Move(6480, 5640, 1335, 255);
    lblAmountLeft.Caption("PHIc");
    lblAmountLeft.Move(7860, 5640, 1455, 255);
    for (ui::Label* l :
         {&lblPhic, &lblPHICAmount, &lblCompensable, &lblTotalCompensable, &lblAmount, &lblAmountLeft})
        l->Visible(false);

    cmdDistribute.Caption("&Distribute");
    cmdDistribute.Move(3960, 6120, 1635, 495);
    cmdSave.Caption("&Save");
    cmdSave.Move(5700, 6120, 1635, 495);
    cmdSave.Enabled(false);
    cmdPart34.Caption("&Part 3 && 4");
    cmdPart34.Move(7440, 6120, 1635, 495);
    cmdPart34.Enabled(false);
    cmdCancel.Caption("E&xit");
    cmdCancel.Move(9180, 6120, 1635, 495);

    OptSearch.On(&ui::OptionButton::Click, [this](int Index) { OptSearch_Click(Index); });
    cmbSearch.Click = [this] { cmbSearch_Click(); };
    grdPHICAmount.EnterCell = [this] { EnterEntryCell(); };
    txtEntry.KeyDown = [this](int& KeyCode, int Shift) { txtEntry_KeyDown(KeyCode, Shift); };
    txtEntry.KeyPress = [this](int& KeyAscii) { txtEntry_KeyPress(KeyAscii); };
    cmdDistribute.Click = [this] { cmdDistribute_Click(); };
    cmdSave.Click = [this] { cmdSave_Click(); };
    cmdPart34.Click = [this] { cmdPart34_Click(); };
    cmdCancel.Click = [this] { cmdCancel_Click(); };
}

void frmPHICAmountNew::Form_Load() {
    // Selecting the list's first entry reloads the grid and the category amounts.
    cmbSearch.ListIndex(0);
    if (app::profile::OffersDistributionOfAll()) OptSearch(0).Enabled(true);
    LoadBudgets();
    LoadHeader();
    LoadGrid();
    LayoutGrid();
    if (app::IsCompensableDistributed(idNum_)) {
        cmdSave.Enabled(true);
        cmdPart34.Enabled(true);
        cmdDistribute.Enabled(false);
    }
}

void frmPHICAmountNew::OptSearch_Click(int) {
    Reload();
}

void frmPHICAmountNew::cmbSearch_Click() {
    Reload();
}

void frmPHICAmountNew::Reload() {
    txtEntry.Visible(false);
    cmdDistribute.Enabled(true);
    cmdSave.Enabled(false);
    cmdPart34.Enabled(false);
    LoadGrid();
    LayoutGrid();
    LoadBudgets();
}

// The items of the chosen category. An empty answer leaves the grid as it was.
void frmPHICAmountNew::LoadGrid() {
    std::string filter, mode = "1";
    if (OptSearch(0).Value()) {
        filter = "";
        mode = "1";
    } else if (OptSearch(1).Value()) {
        filter = mode = "2";
    } else if (OptSearch(2).Value()) {
        filter = mode = "3";
    } else if (OptSearch(3).Value()) {
        filter = mode = "4";
    }
    auto rs = app::Connection().Open("Medic_GetCompensablePHIC " + db::Quote(idNum_) + "," +
                                     db::Quote(filter) + "," + db::Quote(mode));
    if (rs.IsEOF()) return;
    grdPHICAmount.Enabled(true);
    grdPHICAmount.Rows(1);
    grdPHICAmount.FixedCols(1);
    grdPHICAmount.DataSource(ToTable(rs));
}

void frmPHICAmountNew::LayoutGrid() {
    ui::ListGrid& g = grdPHICAmount;
    g.Cols(11);
    g.FormatString("^# |^Revenue |<Item ID |<Description |<Quantity |<Amount |||<PHIC |<Type |< Location");
    const int widths[11] = {300, 1000, 1000, 3000, 1100, 1100, 0, 0, 1100, 900, 1000};
    for (int c = 0; c < 11; ++c)
        g.ColWidth(c, widths[c]);
    for (int r = 1; r < g.Rows(); ++r) {
        g.TextMatrix(r, colNumber, " " + std::to_string(r));
        const std::string& code = g.TextMatrix(r, colCategory);
        if (code == "2") g.TextMatrix(r, colType, "DRUGS");
        if (code == "3") g.TextMatrix(r, colType, "XLO");
        if (code == "4") g.TextMatrix(r, colType, "OR");
    }
}

// The insurer amounts of the three categories as the computation saved them; 0 without a computation
// row.
void frmPHICAmountNew::LoadBudgets() {
    auto rs =
        app::Connection().Open("Select * from Medicare..tbMedActual where IDNum = " + db::Quote(idNum_));
    if (rs.IsEOF()) {
        // A claim without a computation has nothing to distribute: never the amounts of the claim shown
        // before.
        budgets_ = claims::CategoryBudgets();
        drugsText_ = rt::Format(0.0, "#######0.00");
        othersText_ = orText_ = rt::Format(0.0, "######0.00");
        return;
    }
    auto amount = [&](const char* column) {
        const rt::Value& v = rs.Fields(column);
        return v.IsNull() ? rt::Money() : rt::CCur(v);
    };
    budgets_.Drugs = amount("MedDrug");
    budgets_.Others = amount("MedOthers");
    budgets_.OR = amount("MedOR");
    drugsText_ = rt::Format(budgets_.Drugs, "#######0.00");
    othersText_ = rt::Format(budgets_.Others, "######0.00");
    orText_ = rt::Format(budgets_.OR, "######0.00");
}

void frmPHICAmountNew::LoadHeader() {
    suite::PatientComponent& patient = *app::Shared().PatientObject;
    if (claims::IsAllDigitsNumber(idNum_)) {
        suite::PatientAdmission& a = patient.clsAdmission;
        if (!a.OpenAdmission(idNum_)) return;
        lblName.Caption(PatientName(a));
        if (a.AdmissionDate > rt::DateTime::ZeroDate())
            lblAdmDate.Caption(" " + rt::GeneralDate(a.AdmissionDate));
        const std::string discharged = app::GetConfinementPeriod(idNum_);
        if (!discharged.empty()) lblDcrDate.Caption(" " + discharged);
        lblIDNum.Caption(" " + a.IDNumber);
    } else {
        suite::PatientOutPatient& o = patient.clsOutPatient;
        if (!o.OpenOutPatient(idNum_)) return;
        lblName.Caption(PatientName(o));
        lblIDNum.Caption(o.IDNumber);
        lblAdmDate.Caption(rt::GeneralDate(o.AdmissionDate));
        lblDcrDate.Caption(rt::GeneralDate(o.AdmissionDate));
    }
}

void frmPHICAmountNew::cmdDistribute_Click() {
    ui::ListGrid& g = grdPHICAmount;
    std::vector<claims::DistributionItem> items;
    for (int r = 1; r < g.Rows(); ++r)
        items.push_back({claims::CategoryOfCode(g.TextMatrix(r, colCategory)), CellMoney(g.TextMatrix(r, colAmount)),
                         std::nullopt, false});
    claims::DistributeOverItems(items, budgets_);
    for (int r = 1; r < g.Rows(); ++r) {
        const claims::DistributionItem& item = items[static_cast<std::size_t>(r - 1)];
        if (!item.share) continue;
        // An item that takes its own amount keeps its text as it stands; a part of it is written out.
        g.TextMatrix(r, colPHIC,
                     item.whole ? g.TextMatrix(r, colAmount) : rt::Format(*item.share, "######0.00"));
    }
    cmdSave.Enabled(true);
    cmdPart34.Enabled(true);
    cmdDistribute.Enabled(false);
}

// The category of the row: its insurer amount, what its items now hold and what is left of it.
void frmPHICAmountNew::ComputeAmount(int row) {
    ui::ListGrid& g = grdPHICAmount;
    const std::string code = g.TextMatrix(row, colCategory);
    rt::Money total;
    if (code == "2" || code == "3" || code == "4") {
        lblPHICAmount.Caption(code == "2" ? drugsText_ : code == "3" ? othersText_ : orText_);
        for (int r = 1; r < g.Rows(); ++r)
            if (g.TextMatrix(r, colCategory) == code) total += CellMoney(g.TextMatrix(r, colPHIC));
    }
    lblTotalCompensable.Caption(rt::Format(total, "#######0.00"));
    lblAmountLeft.Caption(rt::Format(CellMoney(lblPHICAmount.Caption()) - total, "#######0.00"));
}

// The edit box comes over the current cell when its column may be edited.
void frmPHICAmountNew::EnterEntryCell() {
    ui::ListGrid& g = grdPHICAmount;
    if (g.Rows() <= 1 || ColumnLocked(g.Col())) return;
    txtEntry.Text(g.TextMatrix(g.Row(), g.Col()));
    txtEntry.Move(g.Left() + g.CellLeft(), g.Top() + g.CellTop(), g.CellWidth() - 10, g.CellHeight() - 10);
    txtEntry.Visible(true);
    txtEntry.SelectAll();
    txtEntry.SetFocus();
    for (ui::Label* l :
         {&lblPhic, &lblPHICAmount, &lblCompensable, &lblTotalCompensable, &lblAmount, &lblAmountLeft})
        l->Visible(true);
    lblPHICAmount.Caption("");
    lblTotalCompensable.Caption("");
    lblAmountLeft.Caption("");
    ComputeAmount(g.Row());
}

void frmPHICAmountNew::NextEntryCell() {
    ui::ListGrid& g = grdPHICAmount;
    const int last = g.Cols() - 1;
    if (g.Col() >= last) {
        g.Col(0);
        return;
    }
    bool passedLocked = false;
    for (int c = g.Col() + 1; c <= last; ++c) {
        if (!ColumnLocked(c)) {
            g.Col(c);
            return;
        }
        passedLocked = true;
    }
    if (passedLocked) {
        g.Col(colPHIC);
        if (g.Row() < g.Rows() - 1) g.Row(g.Row() + 1);
    }
}

void frmPHICAmountNew::txtEntry_KeyDown(int& KeyCode, int) {
    const bool moved = grdPHICAmount.MoveCellByArrow(KeyCode);
    if (moved) EnterEntryCell();
}

void frmPHICAmountNew::txtEntry_KeyPress(int& KeyAscii) {
    if (KeyAscii != ui::vbKeyReturn) return;
    KeyAscii = 0;
    ui::ListGrid& g = grdPHICAmount;
    if (g.Col() == colPHIC) {
        // Text that is no amount is refused rather than stored as 0; an empty entry clears the item.
        const std::string entry = rt::Trim(txtEntry.Text());
        if (!entry.empty() && !rt::IsNumeric(entry)) {
            ui::MsgBox("Invalid amount! Please enter a number.", ui::vbInformation, "MESSAGE");
            txtEntry.SelectAll();
            txtEntry.SetFocus();
            return;
        }
        g.TextMatrix(g.Row(), colPHIC, txtEntry.Text());
        g.TextMatrix(g.Row(), colPHIC, rt::PlainNumber(CellNumber(g.TextMatrix(g.Row(), colPHIC))));
        ComputeAmount(g.Row());
    }
    NextEntryCell();
    EnterEntryCell();
}

void frmPHICAmountNew::cmdSave_Click() {
    Save();
}

// Every category listed is distributed: its items hold exactly its insurer amount, or less when no item
// of it can take more (each holds its whole amount: a bill below the insurer's amount leaves a remainder
// that nothing can take). More than the insurer's amount is never distributed.
bool frmPHICAmountNew::AllCategoriesDistributed() const {
    const ui::ListGrid& g = grdPHICAmount;
    const std::pair<const char*, const std::string*> categories[] = {
        {"2", &drugsText_}, {"3", &othersText_}, {"4", &orText_}};
    for (const auto& [code, amountText] : categories) {
        bool listed = false, canTakeMore = false;
        rt::Money held;
        for (int r = 1; r < g.Rows(); ++r)
            if (g.TextMatrix(r, colCategory) == code) {
                listed = true;
                const rt::Money phic = CellMoney(g.TextMatrix(r, colPHIC));
                held += phic;
                if (phic < CellMoney(g.TextMatrix(r, colAmount))) canTakeMore = true;
            }
        if (!listed) continue;
        const rt::Money left = CellMoney(*amountText) - held;
        if (left < rt::Money() || (left > rt::Money() && canTakeMore)) return false;
    }
    return true;
}

bool frmPHICAmountNew::Save() {
    app::SharedState& s = app::Shared();
    if (s.isAllowUserVerification) {
        auto& validation = ui::Forms::Get<app::frmTransaction_UserValidation>();
        validation.Remarks = "Save PHIC Amount";
        validation.Show(ui::vbModal);
        if (!s.UserValidated) return false;
    }
    if (!AllCategoriesDistributed()) {
        ui::MsgBox("Unable to save succesfully! Please distribute the remaining amount left!",
                   ui::vbInformation, "MESSAGE");
        return false;
    }
    // The items and the statement of account are written together: a refused statement leaves the claim
    // as it was before this save, not half distributed.
    try {
        db::Connection& c = app::Connection();
        db::Transaction transaction(c);
        ui::ListGrid& g = grdPHICAmount;
        // Each item is saved as the amount the check above added up.
        for (int r = 1; r < g.Rows(); ++r)
            c.Execute("Update Medicare..Medic_Compensable set PHICAmount = " +
                      rt::PlainNumber(CellMoney(g.TextMatrix(r, colPHIC))) + ", " +
                      "isDistribute = 1 where IDNum = " + db::Quote(idNum_) +
                      " and Code = " + db::Quote(rt::Trim(g.TextMatrix(r, colItemID))) + " " +
                      "and RevenueID = " + db::Quote(rt::Trim(g.TextMatrix(r, colRevenue))) +
                      " and isCompensable = 0  and  Locationid = " + db::Quote(g.TextMatrix(r, colLocation)));
        c.Execute("Medic_SavePHICSOANew " + db::Quote(idNum_) + "," + db::Quote(app::EmployeeCode()));
        transaction.Commit();
    } catch (const std::exception& e) {
        ui::MsgBox(std::string("ERROR : ") + e.what(), ui::vbCritical);
        return false;
    }
    if (ui::MsgBox("Successfully saved! Do you want to exit?", ui::vbYesNo | ui::vbQuestion, "MESSAGE") ==
        ui::vbYes)
        Unload();
    return true;
}

void frmPHICAmountNew::cmdPart34_Click() {
    // Taken before the save, which may close the window (its controls go back to their design state).
    const std::string patientName = rt::Trim(lblName.Caption());
    // Parts 3 and 4 print what was saved: a refused save prints nothing.
    if (!Save()) return;

    app::SharedState& s = app::Shared();
    auto rs = app::Connection().Open("Medic_GetDeductionAndPF " + db::Quote(idNum_));
    std::string deduction, fee;
    if (!rs.IsEOF()) {
        const rt::Money totalMedicare = rt::CCur(rs.Fields("TotalMedicare"));
        const rt::Money totalPF = rt::CCur(rs.Fields("TotalPF"));
        if (totalMedicare != rt::Money()) deduction = rt::Format(totalMedicare, "###,###,##0.00");
        if (totalPF != rt::Money()) fee = rt::Format(totalPF, "###,###,##0.00");
    }
    auto& view = ui::Forms::Get<print::frmView>();
    view.PatientName = patientName;
    view.TotalDeduction = deduction;
    view.TotalPF = fee;
    if (!s.isAllowDistributeSlashing) {
        view.WhatReport = 2;
    } else if (app::profile::ChoosesPart34ByFirstCaseRate()) {
        if (app::GetFirstICDRVS(idNum_) == "4") {
            view.WhatReport = 2;
            view.ReportType = 1;
        } else {
            view.WhatReport = 61;
        }
    } else {
        view.WhatReport =
            app::profile::PrintsDistributedPart34() && app::IsCompensableDistributed(idNum_) ? 61 : 2;
    }
    view.UserID = app::EmployeeCode();
    view.IdNum = idNum_;
    view.Show(ui::vbModal);
}

void frmPHICAmountNew::cmdCancel_Click() {
    Unload();
}

} // namespace rates
