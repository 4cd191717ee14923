#pragma once
// The charges grid geCharges of an entry window and what goes with it: the patient claim and the totals
// after each edit, the saved or computed charges, the two case-rate package lists and the case type they
// lock, the statement of charges, and the two boxes of purchases made outside the hospital. Templated on
// the window: it reads and writes geCharges, geDoctors (the amounts the save reads), cmbPackage,
// cmbPackageID, cmbTotalPF, cmbTotalMedicare, fraCase, chkCashMeds, optPTBYes, txtTotalDrugs,
// txtTotalLab and lblStatus.
#include <cmath>
#include <exception>
#include <initializer_list>
#include <string>

#include "app/Components.h"
#include "app/HospitalProfile.h"
#include "app/Queries.h"
#include "app/Shared.h"
#include "app/Utilities.h"
#include "claims/AdmissionNumber.h"
#include "entry/common/EntryChecks.h"
#include "entry/common/EntryLayout.h"
#include "platform/db/Connection.h"
#include "platform/db/Error.h"
#include "platform/db/Quote.h"
#include "platform/runtime/Convert.h"
#include "platform/runtime/Format.h"
#include "platform/runtime/Text.h"
#include "suite/ClaimObject.h"
#include "suite/Components.h"
#include "platform/ui/Ui.h"
#include "print/HandOver.h"
#include "print/frmView.h"

namespace entry::common {

constexpr const char* kAmount = "######0.00";
constexpr int kFirstCategoryRow = 1;
constexpr int kLastClaimRow = 4; // rows 1 to 4 get an automatic patient claim; row 5 never
constexpr int kOutsideRow = 5;   // meds and lab bought outside during the confinement
constexpr int kTotalRow = 6;
constexpr int kActualCol = 1, kHospitalCol = 2, kPatientCol = 3;

constexpr const char* kPackageList =
    "Select IsNull(Package,'1') Package, PackageID, Amount,PF, IsAllowSlashing "
    "From medicare..tbmedpackage_New Where Status = 1 and isacr = 1";

// The middle generation's benefit packages: the packages in use, by name, with their IDs.
constexpr const char* kBenefitPackageList =
    "Select IsNull(Package,'1') Package, PackageID, Amount,PF, IsAllowSlashing "
    "From medicare..tbMedPackage Where Status = 1";
// The package ID that stands for no benefit package.
constexpr const char* kNoPackage = "1";

// Charges a. to d. of a computed claim. They are the computation's: the window shows them, Claim Form 2
// prints them and the save stores them again, so that anything typed over them here would be stored only to
// be replaced at the next opening. They take no typing in the entry windows (the computation window is
// where they change), and the clerk who tries is told why, once per cell.
struct ComputedCharges {
    bool locked = false; // the rows are the computation's
    bool told = false;   // the clerk was told about the current cell
};

// What the clerk is told on trying to type over a computed claim's charges.
inline constexpr const char* kComputedChargesMessage =
    "This claim has been computed: charges a. to d. are the computation's and are changed in the "
    "computation window, not here.";

// A running sum is rounded to two decimals at every step, as the cell texts are.
double Rounded(double v);
// An amount cell to two decimals ("1,200.00" is 1200); the grid keeps no text that is not an amount.
double CellAmount(const std::string& text);
// A charge as its cell shows it.
std::string ChargeAmount(rt::Money m);
std::string ChargeAmount(double v);
// A purchase box holds an amount, shown in the house amount form ("1,500.00"), or nothing; any other text
// is emptied after telling the clerk.
void NumbersOnly(ui::TextBox& box, bool& Cancel);
// A purchase amount as its box shows it ("0.00", "1,250.50"); a stored one as it was read.
std::string PurchaseAmount(double v);
std::string PurchaseAmount(const rt::Value& stored);

// Locks rows a. to d. when the claim's computation (read last into `computation`) is the claim's.
template <class Window> void LockComputedCharges(Window& w, const suite::ClaimComputation& computation) {
    w.computedCharges_ = ComputedCharges{computation.HoldsTheClaim(), false};
    if (!w.computedCharges_.locked) return;
    for (int r = kFirstCategoryRow; r <= kLastClaimRow; ++r)
        w.geCharges.RowLocked(r, true);
}

template <class Window> bool InComputedCharges(Window& w) {
    const int r = w.geCharges.Row(), c = w.geCharges.Col();
    return w.computedCharges_.locked && r >= kFirstCategoryRow && r <= kLastClaimRow && c >= kActualCol &&
           c <= kPatientCol;
}

template <class Window> void TellChargesAreComputed(Window& w) {
    if (w.computedCharges_.told) return;
    w.computedCharges_.told = true;
    ui::MsgBox(kComputedChargesMessage, ui::vbInformation, "MESSAGE");
}

// A character typed, or a double click, on a computed charge: nothing changes, and the clerk is told why.
template <class Window> void geCharges_KeyPress(Window& w, int& KeyAscii) {
    if (KeyAscii < 32 || !InComputedCharges(w)) return; // Enter, Tab, Esc and Backspace go their way
    KeyAscii = 0;
    TellChargesAreComputed(w);
}
template <class Window> void geCharges_DblClick(Window& w) {
    if (InComputedCharges(w)) TellChargesAreComputed(w);
}
template <class Window> void geCharges_EnterCell(Window& w) {
    w.computedCharges_.told = false;
}

// The TOTAL row: each column's amounts of rows a. to e., the running sum rounded to two decimals at each
// step; row e. is left out where the claim's totals leave the outside purchases out (Claim Form 2 prints
// the same totals). `Window::kFormsPeriod`: the window enters claims of the forms' period. The same rule
// at opening, after each edit and when "Cash Meds." changes, so that the row always adds up.
template <class Window> void TotalCharges(Window& w) {
    const bool cashMeds = w.chkCashMeds.Value() == ui::vbChecked;
    const int lastRow =
        app::profile::TotalsLeaveOutsideOut(cashMeds, Window::kFormsPeriod) ? kLastClaimRow : kOutsideRow;
    for (int c = kActualCol; c <= kPatientCol; ++c) {
        double sum = 0;
        for (int r = kFirstCategoryRow; r <= lastRow; ++r)
            sum = Rounded(sum) + CellAmount(w.geCharges.TextMatrix(r, c));
        w.geCharges.TextMatrix(kTotalRow, c, rt::Format(sum, kAmount));
    }
}

template <class Window> void geCharges_AfterEdit(Window& w) {
    const auto& s = app::Shared();
    const bool cashMeds = w.chkCashMeds.Value() == ui::vbChecked;

    bool compute;
    if (w.optPTBYes.Value())
        compute = s.isAllowDirectAutomaticCompute;
    else if (s.isAllowCashMeds)
        compute = !cashMeds && s.isAllowEntryAutomaticCompute;
    else
        compute = s.isAllowEntryAutomaticCompute;

    // A computed claim's rows a. to d. keep the computation's patient shares.
    if (compute && !w.computedCharges_.locked) {
        for (int r = kFirstCategoryRow; r <= kLastClaimRow; ++r) {
            const double patient = CellAmount(w.geCharges.TextMatrix(r, kActualCol)) -
                                   CellAmount(w.geCharges.TextMatrix(r, kHospitalCol));
            w.geCharges.TextMatrix(r, kPatientCol, rt::Format(patient, kAmount));
        }
    }

    TotalCharges(w);
}

// The charges grid's own events besides its after-edit, and "Cash Meds.", which decides the TOTAL row.
template <class Window> void WireChargesGrid(Window& w) {
    w.geCharges.KeyPress = [&w](int& k) { geCharges_KeyPress(w, k); };
    w.geCharges.DblClick = [&w] { geCharges_DblClick(w); };
    w.geCharges.EnterCell = [&w] { geCharges_EnterCell(w); };
    w.chkCashMeds.Click = [&w] { TotalCharges(w); };
}

// The hidden ID list stands on the same position as the name list; no position for a typed name that
// is not in the list.
void NameMovesPackageID(const ui::ComboBox& names, ui::ComboBox& ids);
// A package chosen from the drop-down list moves the ID list too (the save and the print store the ID
// the list holds); a typed text that is no entry leaves the ID as it was.
void ChoiceMovesPackageID(const ui::ComboBox& names, ui::ComboBox& ids);
// The two lists from a statement giving Package and PackageID, in its order.
void FillPackageLists(ui::ComboBox& names, ui::ComboBox& ids, const std::string& sql);
// Selects a package by its ID in both lists. An ID the lists do not offer (a package taken out of use
// since the claim chose it) joins them, under the name `name` (its ID when empty), so that the claim
// keeps its package until the clerk picks another.
void SelectPackageByID(ui::ComboBox& names, ui::ComboBox& ids, const std::string& id, const std::string& name);

// After the benefits date, a package fixes the case: the case frame is open only without one.
template <class Window> void CaseFollowsPackage(Window& w, const std::string& packageID) {
    // Without an admission date (no admission row, no date) the admission cannot be placed against the
    // benefits date: the case frame stays as it is.
    const std::string admitted = app::GetAdmissionDate(w.IdNum());
    if (!rt::IsDate(admitted)) return;
    if (rt::CDate(admitted) > app::Shared().BenefitsImplementationDate) w.fraCase.Enabled(packageID == kNoPackage);
}

template <class Window> void cmbPackage_Change(Window& w, int Index) {
    NameMovesPackageID(w.cmbPackage(Index), w.cmbPackageID(Index));
}

template <class Window> void cmbPackage_Click(Window& w, int Index) {
    ChoiceMovesPackageID(w.cmbPackage(Index), w.cmbPackageID(Index));
    CaseFollowsPackage(w, w.cmbPackageID(Index).Text());
}

// ---- The middle generation's one benefit package (cmbPackage, cmbPackageID) ---------------------------

template <class Window> void cmbPackage_Change(Window& w) {
    NameMovesPackageID(w.cmbPackage, w.cmbPackageID);
}

template <class Window> void cmbPackage_Click(Window& w) {
    ChoiceMovesPackageID(w.cmbPackage, w.cmbPackageID);
    CaseFollowsPackage(w, w.cmbPackageID.Text());
}

template <class Window> void LoadBenefitPackages(Window& w) {
    FillPackageLists(w.cmbPackage, w.cmbPackageID, kBenefitPackageList);
}

// The claim's package at opening: an offered one is selected; one no longer offered is kept (it joins the
// lists under its own name, or its ID when the package file no longer has it). An empty ID is no
// package at all.
template <class Window> void SelectBenefitPackage(Window& w, const std::string& packageID) {
    const std::string id = rt::Trim(packageID);
    if (id.empty()) return;
    auto rs = app::Connection().Open(
        "Select IsNull(Package,'1') Package, PackageID, Amount, PF From medicare..tbMedPackage Where "
        "PackageID = " +
        db::Quote(id) + " Order By Status Desc");
    SelectPackageByID(w.cmbPackage, w.cmbPackageID, rs.IsEOF() ? id : rs.Fields("PackageID").Text(),
                      rs.IsEOF() ? std::string() : rs.Fields("Package").Text());
}

// The package ID the save and the print store: the one the hidden list holds, never an empty one (no
// package chosen is the package "1").
template <class Window> std::string ChosenPackageID(Window& w) {
    const std::string id = rt::Trim(w.cmbPackageID.Text());
    return id.empty() ? std::string(kNoPackage) : id;
}

// A hospital claim above its actual charges in rows a. to d. makes the patient claim negative: the claim
// would ask the insurer for more than was charged. An older schedule's computation can store such a
// share, so it is not refused: the first such row is named and the clerk says whether to go on. False:
// the clerk said No, and nothing may be written.
template <class Window> bool HospitalClaimsWithinCharges(Window& w) {
    for (int r = kFirstCategoryRow; r <= kLastClaimRow; ++r) {
        const double actual = CellAmount(w.geCharges.TextMatrix(r, kActualCol));
        const double hospital = CellAmount(w.geCharges.TextMatrix(r, kHospitalCol));
        if (std::llround(hospital * 100) <= std::llround(actual * 100)) continue;
        return ui::MsgBox(rt::Trim(w.geCharges.TextMatrix(r, 0)) + ": the Hospital Claim (" +
                              rt::Format(hospital, "#,##0.00") + ") is more than the Actual Charges (" +
                              rt::Format(actual, "#,##0.00") + "). Go on anyway?",
                          ui::vbYesNo | ui::vbQuestion | ui::vbDefaultButton2, "MESSAGE") == ui::vbYes;
    }
    return true;
}

// What the clerk types as a charge, a hospital claim, a fee or the insurer's share of it is never below
// zero; the patient's part may be, where an older schedule's share exceeds its charge. The first such
// cell is named and gets the focus. Grids whose fees stand in other columns check their own.
template <class Window> bool TypedAmountsNotNegative(Window& w) {
    constexpr int kNoShare = -1;
    return AmountLimitsValid(w.geCharges, kFirstCategoryRow, kOutsideRow, kActualCol, kHospitalCol, kNoShare,
                             kActualCol) &&
           AmountLimitsValid(w.geDoctors, 1, w.geDoctors.Rows() - 1, 3, 4, kNoShare, 3);
}

// A fee on a doctor's row that names no doctor has no slot to be stored in and would be dropped unseen:
// the first such row is named and its code cell gets the focus.
template <class Window> bool FeesHaveTheirDoctors(Window& w) {
    ui::EditGrid& g = w.geDoctors;
    for (int r = 1; r < g.Rows(); ++r) {
        if (!rt::Trim(g.TextMatrix(r, 1)).empty()) continue;
        for (int c = 3; c <= 5 && c < g.Cols(); ++c) {
            if (CellAmount(g.TextMatrix(r, c)) == 0) continue;
            g.Row(r);
            g.Col(1);
            ui::MsgBox(rt::Trim(g.TextMatrix(r, 0)) +
                           ": a fee is typed, but no doctor is chosen on this row. Choose the doctor, or clear "
                           "the fee.",
                       ui::vbInformation, "MESSAGE");
            return false;
        }
    }
    return true;
}

// Package list `i` (0 or 1) with its hidden ID list.
template <class Window> void LoadCaseRatePackages(Window& w, int i) {
    w.cmbPackage(i).Clear();
    w.cmbPackageID(i).Clear();
    for (auto rs = app::Connection().Open(kPackageList); !rs.IsEOF(); rs.MoveNext()) {
        w.cmbPackage(i).AddItem(rs.Fields("Package").Text());
        w.cmbPackageID(i).AddItem(rs.Fields("PackageID").Text());
    }
}

template <class Window> void LoadFirstCaseRatePackages(Window& w) {
    LoadCaseRatePackages(w, 0);
}

template <class Window> void LoadSecondCaseRatePackages(Window& w) {
    LoadCaseRatePackages(w, 1);
}

// The four texts of one package index from the package of a case-rate code; no row changes nothing.
// Setting the name raises the name list's change handler, which moves the ID list. The claim's package
// is shown whatever its status: one taken out of use since the claim chose it joins the two lists (the
// lists offer only the packages in use), so that the print stores it again instead of an empty ID.
template <class Window> void SelectCaseRatePackageWhere(Window& w, int i, const std::string& condition) {
    auto rs = app::Connection().Open(
        "Select IsNull(Package,'1') Package, PackageID,Code, Amount, PF From medicare..tbmedpackage_New "
        "Where " +
        condition + " and isacr = 1 Order By Status Desc");
    if (rs.IsEOF()) return;
    const std::string id = rs.Fields("PackageID").Text();
    bool listed = false;
    for (int k = 0; k < w.cmbPackageID(i).ListCount() && !listed; ++k)
        listed = w.cmbPackageID(i).List(k) == id;
    if (!listed) {
        w.cmbPackage(i).AddItem(rs.Fields("Package").Text());
        w.cmbPackageID(i).AddItem(id);
    }
    w.cmbPackageID(i).Text(rs.Fields("PackageID").Text());
    w.cmbPackage(i).Text(rs.Fields("Package").Text());
    w.cmbTotalPF(i).Text(rs.Fields("PF").Text());
    w.cmbTotalMedicare(i).Text(rs.Fields("Amount").Text());
}

template <class Window> void SelectCaseRatePackage(Window& w, int i, const std::string& code) {
    SelectCaseRatePackageWhere(w, i, "Code = " + db::Quote(rt::Trim(code)));
}

// The same by the package's ID: a package the clerk chose for a claim whose case rate is not computed
// (stored by the save or the print, with no case-rate code beside it).
template <class Window> void SelectCaseRatePackageByID(Window& w, int i, const std::string& packageID) {
    SelectCaseRatePackageWhere(w, i, "PackageID = " + db::Quote(rt::Trim(packageID)));
}

template <class Window> void SelectFirstCaseRatePackage(Window& w, const std::string& code) {
    SelectCaseRatePackage(w, 0, code);
}

template <class Window> void SelectSecondCaseRatePackage(Window& w, const std::string& code) {
    SelectCaseRatePackage(w, 1, code);
}

template <class Window> void cmdCharges_Click(Window& w) {
    auto& conn = app::Connection();
    const std::string id = w.IdNum();
    const std::string user = app::EmployeeCode();
    const std::string args = db::Quote(id) + "," + db::Quote(user);

    ui::SetMousePointer(ui::vbHourglass);
    w.lblStatus.Caption("Gathering Data...");
    try {
        conn.Execute("Medicare..Medic_ChargesClearTable " + args);
        if (rt::IsNumeric(rt::Trim(id)))
            conn.Execute("Medicare..Medic_ChargesPatient " + args);
        else
            conn.Execute("Medicare..Medic_ChargesPatientOP " + args);
        w.lblStatus.Caption("Generating Report");

        auto& view = print::HandOver();
        view.WhatReport = 1;
        view.IdNum = id;
        view.UserID = user;
        view.Show(ui::vbModal);

        w.lblStatus.Caption("");
        conn.Execute("Medic_ChargesClearTable " + args);
    } catch (const db::Error& e) {
        // Leave no work rows of this user behind, and give the clerk the pointer and the reason.
        try {
            conn.Execute("Medic_ChargesClearTable " + args);
        } catch (const db::Error&) {
        }
        w.lblStatus.Caption("");
        ui::SetMousePointer(ui::vbDefault);
        ui::MsgBox(std::string("ERROR : ") + e.what(), ui::vbCritical);
        return;
    }
    ui::SetMousePointer(ui::vbDefault);
}

// The amounts the save reads from the grids and the two purchase boxes: the first text that is not an
// amount is named to the clerk, its cell or box gets the focus, and the save stops before it asks or
// writes anything.
template <class Window> bool AmountsAreValid(Window& w) {
    auto refuse = [](const std::string& field, const std::string& text) { return app::RefuseNotAnAmount(field, text); };
    auto gridValid = [](ui::EditGrid& grid, int firstRow, int lastRow, int firstCol, int lastCol) {
        return app::GridAmountsAreValid(grid, firstRow, lastRow, firstCol, lastCol);
    };
    if (!gridValid(w.geCharges, kFirstCategoryRow, kOutsideRow, kActualCol, kPatientCol)) return false;
    if (!gridValid(w.geDoctors, 1, w.geDoctors.Rows() - 1, 3, 5)) return false;
    // Money the claim asks for: no amount below zero, and no insurer's share above its charge or fee. Rows a.
    // to d. of a computed claim are the computation's and cannot be typed here: a share above its charge
    // there (an older computation's) is asked about, as the other entry windows ask, instead of refused with
    // nothing the clerk could change in this window.
    constexpr int kNoShare = -1;
    if (w.computedCharges_.locked) {
        if (!AmountLimitsValid(w.geCharges, kFirstCategoryRow, kLastClaimRow, kActualCol, kPatientCol, kNoShare,
                               kActualCol) ||
            !AmountLimitsValid(w.geCharges, kOutsideRow, kOutsideRow, kActualCol, kPatientCol, kHospitalCol,
                               kActualCol) ||
            !HospitalClaimsWithinCharges(w))
            return false;
    } else if (!AmountLimitsValid(w.geCharges, kFirstCategoryRow, kOutsideRow, kActualCol, kPatientCol,
                                  kHospitalCol, kActualCol)) {
        return false;
    }
    if (!AmountLimitsValid(w.geDoctors, 1, w.geDoctors.Rows() - 1, 3, 5, 4, 3)) return false;
    const struct {
        ui::TextBox& box;
        const char* field;
    } boxes[] = {{w.txtTotalDrugs, "Total cost of purchase/s for drugs/medicines and/or medical supplies"},
                 {w.txtTotalLab, "Total cost of diagnostic/laboratory examinations paid for"}};
    for (const auto& b : boxes) {
        if (!rt::IsAmount(b.box.Text())) return refuse(b.field, b.box.Text());
        if (const auto p = NegativeAmountProblem(rt::Trim(b.box.Text())))
            return RefuseField(b.field, rt::Trim(b.box.Text()), *p);
    }
    return true;
}

template <class Window> void txtTotalDrugs_Validate(Window& w, bool& Cancel) {
    NumbersOnly(w.txtTotalDrugs, Cancel);
}

template <class Window> void txtTotalLab_Validate(Window& w, bool& Cancel) {
    NumbersOnly(w.txtTotalLab, Cancel);
}

template <class Window> void InitChargesGrid(Window& w) {
    ShapeGrid(w.geCharges, 4, 7, "<Category |>Actual Charges|>Hospital Claim|>Patient Claim");
    w.geCharges.AllowEdit(true);
    const char* categories[] = {"a. Room and Board", "b. Drugs & Medicines", "c. Xray/Lab/Others",
                                "d. O.R. Fee", "e. Meds bought & Lab performed outside hosp. during conf'nt"};
    for (int r = 1; r <= 5; ++r)
        w.geCharges.TextMatrix(r, 0, categories[r - 1]);
    w.geCharges.ColWidth(2, static_cast<int>(rt::Round(w.geCharges.Width() / 7.0)));
    w.geCharges.ColWidth(0, 4 * w.geCharges.ColWidth(1) - 175);
    w.geCharges.ColWidth(1, w.geCharges.ColWidth(2) + 50);
    w.geCharges.ColWidth(3, w.geCharges.ColWidth(2));
    for (int c = 1; c <= 3; ++c) {
        w.geCharges.ColType(c, 2);
        w.geCharges.ColMaxLength(c, 12);
    }
    const std::string id = rt::Trim(w.IdNum());
    // Any number but an in-patient's, a direct filer's or a new record's: the room-and-board row is not
    // charged to an out-patient.
    const claims::AdmissionKind kind = claims::KindOfAdmission(id);
    const bool outPatient =
        kind == claims::AdmissionKind::OutPatient || kind == claims::AdmissionKind::Unknown;
    w.geCharges.RowLocked(1, outPatient);
    for (int r = kFirstCategoryRow + 1; r <= kLastClaimRow; ++r)
        w.geCharges.RowLocked(r, false);
    w.geCharges.RowLocked(6, true);
    w.computedCharges_ = ComputedCharges{};
}

// The computation's amounts, when the claim has one, into the charges grid; the totals follow.
template <class Window> void LoadComputedCharges(Window& w) {
    auto& computation = app::ClaimObject().Amounts.Computation;
    if (computation.LoadComputation(w.IdNum())) {
        const double cells[3][4] = {{computation.ActualRoomBoard, computation.ActualDrug,
                                     computation.ActualOthers, computation.ActualOR},
                                    {computation.InsurerRoomBoard, computation.InsurerDrug,
                                     computation.InsurerOthers, computation.InsurerOR},
                                    {computation.PatientRoomBoard, computation.PatientDrug,
                                     computation.PatientOthers, computation.PatientOR}};
        for (int c = 1; c <= 3; ++c)
            for (int r = 1; r <= 4; ++r)
                w.geCharges.TextMatrix(r, c, ChargeAmount(cells[c - 1][r - 1]));
    }
    TotalCharges(w);
    LockComputedCharges(w, computation);
}

// The saved claim's charges as the claim claims them: the one rule Claim Form 2 prints, the eClaims file
// sends and the direct filer's window shows (ClaimCharges::LoadClaimedCharges): the entry's charges, the
// computation's categories where it holds the claim, the computation's own for a claim never entered.
template <class Window> void LoadSavedCharges(Window& w) {
    auto& claim = *app::Shared().ClassMedicareObject;
    auto& charges = claim.Amounts.Charges;
    auto& computation = claim.Amounts.Computation;
    charges.LoadClaimedCharges(w.IdNum(), computation);
    // A direct filer's charges are its claim-only record's, typed in the window that files it directly.
    bool direct = false;
    if constexpr (requires { w.GetActualRoomBoard(w.IdNum()); })
        direct = claims::IsDirectFilerNumber(rt::Trim(w.IdNum()));
    const rt::Money cells[3][5] = {
        {charges.ActualRoomBoard, charges.ActualDrug, charges.ActualOthers, charges.ActualOR, charges.ActualOutside},
        {charges.HospitalClaimRoomBoard, charges.HospitalClaimDrug, charges.HospitalClaimOthers,
         charges.HospitalClaimOR, charges.HospitalClaimOutside},
        {charges.PatientClaimRoomBoard, charges.PatientClaimDrug, charges.PatientClaimOthers,
         charges.PatientClaimOR, charges.PatientClaimOutside}};
    // The outside purchases' row is the entry's alone: a claim never entered leaves it as the opening built it.
    const int rows = charges.Entered || direct ? 5 : 4;
    for (int c = 0; c < 3; ++c)
        for (int r = 0; r < rows; ++r)
            w.geCharges.TextMatrix(r + 1, c + 1, ChargeAmount(cells[c][r]));
    TotalCharges(w);
    if (!direct) LockComputedCharges(w, computation);
}

} // namespace entry::common
