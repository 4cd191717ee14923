// The charges page and the button bar's package lists: the patient claim and the totals that follow each
// edit of the charges grid, the two case-rate package lists and the case type they lock, the statement of
// charges, and the two boxes of purchases made outside the hospital.
#include <exception>
#include <string>

#include "app/Queries.h"
#include "app/Shared.h"
#include "entry/acr/frmEntryACR.h"
#include "platform/db/Connection.h"
#include "platform/db/Error.h"
#include "platform/db/Quote.h"
#include "platform/runtime/Convert.h"
#include "platform/runtime/Format.h"
#include "platform/runtime/Text.h"
#include "print/frmView.h"

namespace entry {

namespace {

constexpr const char* kAmount = "######0.00";
constexpr int kFirstCategoryRow = 1;
constexpr int kLastClaimRow = 4; // rows 1 to 4 get an automatic patient claim; row 5 never
constexpr int kOutsideRow = 5;   // meds and lab bought outside during the confinement
constexpr int kTotalRow = 6;
constexpr int kActualCol = 1, kHospitalCol = 2, kPatientCol = 3;

// A running sum is rounded to two decimals at every step, as the cell texts are.
double Rounded(double v) {
    return rt::AmountOrZero(rt::Format(v, kAmount));
}

// An amount cell to two decimals ("1,200.00" is 1200); the grid keeps no text that is not an amount.
double CellAmount(const std::string& text) {
    return Rounded(rt::AmountOrZero(text));
}

std::string Quoted(const std::string& text) {
    return db::Quote(text);
}

} // namespace

// ---- Charges grid -------------------------------------------------------------------------------------

void frmEntryACR::geCharges_AfterEdit() {
    const auto& s = app::Shared();
    const bool cashMeds = chkCashMeds.Value() == ui::vbChecked;

    bool compute;
    if (optPTBYes.Value())
        compute = s.isAllowDirectAutomaticCompute;
    else if (s.isAllowCashMeds)
        compute = !cashMeds && s.isAllowEntryAutomaticCompute;
    else
        compute = s.isAllowEntryAutomaticCompute;

    if (compute) {
        for (int r = kFirstCategoryRow; r <= kLastClaimRow; ++r) {
            const double patient = CellAmount(geCharges.TextMatrix(r, kActualCol)) -
                                   CellAmount(geCharges.TextMatrix(r, kHospitalCol));
            geCharges.TextMatrix(r, kPatientCol, rt::Format(patient, kAmount));
        }
    }

    // One hospital keeps the outside purchases out of the totals while the medicines are paid in cash.
    const int lastRow = (s.ClientName == "PWB" && cashMeds) ? kLastClaimRow : kOutsideRow;
    for (int c = kActualCol; c <= kPatientCol; ++c) {
        double sum = 0;
        for (int r = kFirstCategoryRow; r <= lastRow; ++r)
            sum = Rounded(sum) + CellAmount(geCharges.TextMatrix(r, c));
        geCharges.TextMatrix(kTotalRow, c, rt::Format(sum, kAmount));
    }
}

// ---- Case-rate packages -------------------------------------------------------------------------------

void frmEntryACR::cmbPackage_Change(int Index) {
    // The hidden ID list stands on the same position as the name list; no position for a typed name that
    // is not in the list.
    const int position = cmbPackage(Index).ListIndex();
    if (position < cmbPackageID(Index).ListCount()) cmbPackageID(Index).ListIndex(position);
}

void frmEntryACR::cmbPackage_Click(int Index) {
    // A package chosen from the drop-down list moves the ID list too: the print stores the ID the list
    // holds, and the case type below follows the chosen package.
    const int position = cmbPackage(Index).ListIndex();
    if (position >= 0 && position < cmbPackageID(Index).ListCount()) cmbPackageID(Index).ListIndex(position);

    // Without an admission date (no admission row, no date) the admission cannot be placed against the
    // benefits date: the case frame stays as it is.
    const std::string admitted = app::GetAdmissionDate(IdNum());
    if (!rt::IsDate(admitted)) return;
    if (rt::CDate(admitted) > app::Shared().BenefitsImplementationDate)
        fraCase.Enabled(cmbPackageID(Index).Text() == "1");
}

namespace {

const char* const kPackageList = "Select IsNull(Package,'1') Package, PackageID, Amount,PF, IsAllowSlashing "
                                 "From medicare..tbmedpackage_New Where Status = 1 and isacr = 1";

} // namespace

void frmEntryACR::LoadFirstCaseRatePackages() {
    cmbPackage(0).Clear();
    cmbPackageID(0).Clear();
    for (auto rs = app::Connection().Open(kPackageList); !rs.IsEOF(); rs.MoveNext()) {
        cmbPackage(0).AddItem(rs.Fields("Package").Text());
        cmbPackageID(0).AddItem(rs.Fields("PackageID").Text());
    }
}

void frmEntryACR::LoadSecondCaseRatePackages() {
    cmbPackage(1).Clear();
    cmbPackageID(1).Clear();
    for (auto rs = app::Connection().Open(kPackageList); !rs.IsEOF(); rs.MoveNext()) {
        cmbPackage(1).AddItem(rs.Fields("Package").Text());
        cmbPackageID(1).AddItem(rs.Fields("PackageID").Text());
    }
}

namespace {

// The four texts of one package index from the package of a case-rate code; no row changes nothing.
// Setting the name raises the name list's change handler, which moves the ID list.
template <class Window> void SelectCaseRatePackage(Window& w, int i, const std::string& code) {
    auto rs = app::Connection().Open(
        "Select IsNull(Package,'1') Package, PackageID,Code, Amount, PF From medicare..tbmedpackage_New "
        "Where Status = 1 And Code = " +
        db::Quote(rt::Trim(code)) + " and isacr = 1");
    if (rs.IsEOF()) return;
    w.cmbPackageID(i).Text(rs.Fields("PackageID").Text());
    w.cmbPackage(i).Text(rs.Fields("Package").Text());
    w.cmbTotalPF(i).Text(rs.Fields("PF").Text());
    w.cmbTotalMedicare(i).Text(rs.Fields("Amount").Text());
}

} // namespace

void frmEntryACR::SelectFirstCaseRatePackage(const std::string& code) {
    SelectCaseRatePackage(*this, 0, code);
}

void frmEntryACR::SelectSecondCaseRatePackage(const std::string& code) {
    SelectCaseRatePackage(*this, 1, code);
}

// ---- Statement of charges -----------------------------------------------------------------------------

void frmEntryACR::cmdCharges_Click() {
    auto& conn = app::Connection();
    const std::string id = IdNum();
    const std::string user = app::EmployeeCode();
    const std::string args = Quoted(id) + "," + Quoted(user);

    ui::SetMousePointer(ui::vbHourglass);
    lblStatus.Caption("Gathering Data...");
    try {
        conn.Execute("Medicare..Medic_ChargesClearTable " + args);
        if (rt::IsNumeric(rt::Trim(id)))
            conn.Execute("Medicare..Medic_ChargesPatient " + args);
        else
            conn.Execute("Medicare..Medic_ChargesPatientOP " + args);
        lblStatus.Caption("Generating Report");

        auto& view = ui::Forms::Get<print::frmView>();
        view.WhatReport = 1;
        view.IdNum = id;
        view.UserID = user;
        view.Show(ui::vbModal);

        lblStatus.Caption("");
        conn.Execute("Medic_ChargesClearTable " + args);
    } catch (const db::Error& e) {
        // Leave no work rows of this user behind, and give the clerk the pointer and the reason.
        try {
            conn.Execute("Medic_ChargesClearTable " + args);
        } catch (const db::Error&) {
        }
        lblStatus.Caption("");
        ui::SetMousePointer(ui::vbDefault);
        ui::MsgBox(std::string("ERROR : ") + e.what(), ui::vbCritical);
        return;
    }
    ui::SetMousePointer(ui::vbDefault);
}

// ---- Purchases outside the hospital -------------------------------------------------------------------

namespace {

void NumbersOnly(ui::TextBox& box, bool& Cancel) {
    if (!rt::Trim(box.Text()).empty() && rt::IsAmount(box.Text())) return;
    ui::MsgBox("Please enter numbers only.", ui::vbInformation);
    box.Text("");
    Cancel = true;
}

} // namespace

// The amounts the save reads from the grids and the two purchase boxes: the first text that is not an
// amount is named to the clerk, its cell or box gets the focus, and the save stops before it asks or
// writes anything.
bool frmEntryACR::AmountsAreValid() {
    auto refuse = [](const std::string& field, const std::string& text) {
        ui::MsgBox(field + ": \"" + text + "\" is not an amount.", ui::vbInformation);
        return false;
    };
    auto gridValid = [&](ui::EditGrid& grid, int firstRow, int lastRow, int firstCol, int lastCol) {
        for (int r = firstRow; r <= lastRow && r < grid.Rows(); ++r)
            for (int c = firstCol; c <= lastCol && c < grid.Cols(); ++c) {
                const std::string& text = grid.TextMatrix(r, c);
                if (rt::IsAmount(text)) continue;
                const std::string field =
                    rt::Trim(grid.TextMatrix(0, c)) + " of " + rt::Trim(grid.TextMatrix(r, 0));
                const std::string shown = text;
                grid.Row(r);
                grid.Col(c);
                return refuse(field, shown);
            }
        return true;
    };
    if (!gridValid(geCharges, kFirstCategoryRow, kOutsideRow, kActualCol, kPatientCol)) return false;
    if (!gridValid(geDoctors, 1, geDoctors.Rows() - 1, 3, 5)) return false;
    const struct {
        ui::TextBox& box;
        const char* field;
    } boxes[] = {{txtTotalDrugs, "Total cost of purchase/s for drugs/medicines and/or medical supplies"},
                 {txtTotalLab, "Total cost of diagnostic/laboratory examinations paid for"}};
    for (const auto& b : boxes)
        if (!rt::IsAmount(b.box.Text())) return refuse(b.field, b.box.Text());
    return true;
}

void frmEntryACR::txtTotalDrugs_Validate(bool& Cancel) {
    NumbersOnly(txtTotalDrugs, Cancel);
}

void frmEntryACR::txtTotalLab_Validate(bool& Cancel) {
    NumbersOnly(txtTotalLab, Cancel);
}

} // namespace entry
