#pragma once
// The frame "&Doctor's Professional Fee" of the computation windows: the doctor grid geDoctor with each
// doctor's actual fee and PhilHealth share, the RVS code and RUV of the operation, the surgeons' and
// anesthesiologists' shares from the RUV, the accreditation reminder, and the role codes given through the
// pop-up menu "Doctors".
//
// The helpers are templated on the window and use its controls by their names: geDoctor, fraDocSpec,
// lblDocSpec, cmdRUV, lblRVS, lblRUV, lblAmt, txtTotalActualPF, txtDays, txtPF, the menu mnuDoctors with
// mnuBlank and the role items (mnuPhysician ... mnuAnes5); and its members IdNum(), DoctorFees (the
// doctors' fees, DoctorFeeModel.h), DoctorPHICExpiry, LoadedActualPF and AdoptedActualPF.
//
// The grid draws from DoctorFees: a step takes in the cells written outside a gesture (the clerk's typing,
// the credit memo) with DoctorsFromGrid, changes the model by its gesture and draws it (DrawDoctors).
//
// Amount cells are plain texts. Most readers take the leading number of a cell (Val); the "is the actual
// fee 0" tests read the whole cell, and an empty or non-numeric cell counts as 0 there.
#include <algorithm>
#include <initializer_list>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "app/Components.h"
#include "app/DoctorRows.h"
#include "app/HospitalProfile.h"
#include "app/Queries.h"
#include "app/ReadSnapshot.h"
#include "app/Settings.h"
#include "app/Shared.h"
#include "app/Utilities.h"
#include "compute/common/ComputationClaim.h"
#include "compute/common/ComputeGrid.h"
#include "compute/common/DoctorFeeModel.h"
#include "lookup/frmRVS.h"
#include "platform/db/Connection.h"
#include "platform/db/Quote.h"
#include "platform/runtime/Convert.h"
#include "platform/runtime/DateTime.h"
#include "platform/runtime/Format.h"
#include "platform/runtime/Text.h"
#include "suite/Components.h"
#include "platform/ui/Ui.h"

namespace compute::common {

// The cells of a doctor row (DoctorFeeModel::Cell), which are the columns of geDoctor where the doctors'
// shares are split over case rates; a grid without case shares has them elsewhere (DoctorColumn).
enum DoctorCol : int {
    colCode = 0,
    colName = 1,
    colActual = 2,
    colPhilHealth = 3,
    colFirstCase = 4,
    colSecondCase = 5,
    colSpec = 6,
    colActualCopy = 7,
};
constexpr int kDoctorCols = 8;

constexpr int kDoctorFeeEntries = 31; // LoadedActualPF / AdoptedActualPF

// Where a window's doctors' grid differs from the in-patient one. A window without `kDoctorGrid` follows
// kAdmissionDoctors.
struct DoctorGridRules {
    const char* accreditationLicense; // the reminder's opening words, before the doctor's name
    const std::vector<RoleRule>& (*roles)();
    // The RVS code and RUV are written with a blank before them (else after them).
    bool blankBeforeRvs;
    // Enter gives a doctor without an actual fee the PhilHealth share as the fee (and FENRAX adds the
    // share to the fee on Enter and on the right button).
    bool adoptsShareAsFee;
    // Not read: every window looks up a code typed into the code column and left as Enter does
    // (geDoctor_CellEdited). It keeps its place in the rules the windows write out in order.
    bool findsCodeOnValidate;
    // A single click on the RVS removes it (else a double click).
    bool removesRvsOnClick;
    // The RUV shares replace whatever share a row holds; at PWB only rows without an actual fee change and
    // at FENRAX a row whose actual fee reaches the RUV amount keeps its share (else the in-patient rules).
    bool rvuSharesPerRow;
    // The procedure that gives the surgeons' and anesthesiologists' amount of the RUV: the schedule the
    // generation prices its units by.
    const char* rvuProcedure = "Medic_GetNewRVUPts";
    // The doctors' shares are split over the case rates (the "1st Case" and "2nd Case" columns, whose sum
    // is the share). Without case rates the columns stay empty: a share is what the clerk typed, the look-up,
    // the RUV or the role gave, and nothing sums it back.
    bool caseShares = true;
    // Without case shares the share column is typed only where the hospital lets its doctors' fees be
    // updated (isAllowUpdateDoctorPF); else always.
    bool shareEditableBySetting = false;
    // The words the specialization hint puts before the doctor's specialization code ("" shows the code
    // alone).
    const char* specializationCaption = "Specialization Code: ";
};
inline constexpr DoctorGridRules kAdmissionDoctors{"PhilHealth Acrreditation License for Dr. ", &RoleRules, false,
                                                   true, false, false, false};
template <class W> constexpr const DoctorGridRules& DoctorRulesOf() {
    if constexpr (requires { W::kDoctorGrid; })
        return W::kDoctorGrid;
    else
        return kAdmissionDoctors;
}

// The column of geDoctor that shows a doctor row's cell. With case shares: code, name, actual fee, share,
// "1st Case", "2nd Case", the role, the fee kept before a share was taken over (hidden). Without them (the
// older schedule and the New rules): code, name, actual fee, share, the role in column 4 and the kept fee
// in column 5 (hidden); the case-share cells, which such a grid never shows, come after them, hidden.
template <class W> constexpr int DoctorColumn(int cell) {
    if constexpr (DoctorRulesOf<W>().caseShares) {
        return cell;
    } else {
        switch (cell) {
        case colSpec: return 4;
        case colActualCopy: return 5;
        case colFirstCase: return 6;
        case colSecondCase: return 7;
        default: return cell;
        }
    }
}
// The column of the doctor's role.
template <class W> constexpr int RoleColumn() {
    return DoctorColumn<W>(colSpec);
}

// Where the hospital adds a doctor's PhilHealth share to his own fee (FENRAX), the own fee is kept in the
// row's hidden cell: the fee the look-up or the opening found, less a share the claim's saved fee already
// holds (DoctorFeeModel::OwnFee). The right button adds the share to it, never to the fee shown.
template <class W> bool AddsShareToOwnFee() {
    return DoctorRulesOf<W>().adoptsShareAsFee && app::profile::AddsShareToActualFee();
}

// The professional fee of a chosen case rate, which the doctors' case shares divide: the computation's
// (0 without a case rate in that place).
template <class W> rt::Money CaseRateFeeOf(const W& w, int index) {
    return w.Model.ProfessionalFee(index);
}

// The doctors as the grid shows them into the model: the cells written outside a gesture (the clerk's
// typing, the credit memo, a window's own step) are taken in; the model as it stood otherwise.
template <class W> void DrawDoctors(W& w);

template <class W> DoctorFeeModel& DoctorsFromGrid(W& w) {
    const ui::EditGrid& g = w.geDoctor;
    std::vector<DoctorFeeModel::Cells> rows;
    const int cols = std::min(g.Cols(), DoctorFeeModel::kCells);
    for (int r = 1; r < g.Rows(); ++r) {
        DoctorFeeModel::Cells cells;
        for (int c = 0; c < cols; ++c)
            cells[static_cast<std::size_t>(c)] = g.TextMatrix(r, DoctorColumn<W>(c));
        rows.push_back(std::move(cells));
    }
    DoctorFeeModel& m = w.DoctorFees;
    m.TakeShown(rows);
    // What the case rates pay the doctors, and whether their shares are their case shares: the model's,
    // from the computation's case rates, at every reading.
    constexpr bool caseShares = DoctorRulesOf<W>().caseShares;
    m.SetSharesDivideFirstFee(!caseShares);
    for (int i : {0, 1}) {
        m.SetCaseRateChosen(i, w.Model.CaseRateChosen(i));
        m.SetCaseRateFee(i, CaseRateFeeOf(w, i));
        m.SetFeeHeldByHospital(i, w.Model.FeeHeldByHospital(i));
    }
    m.SetSharesAreCaseShares(caseShares && w.Model.AnyCaseRateChosen() && !w.Model.CreditMemoIssued());
    // A share saved without its split is split once the case rates are known: after the opening (which
    // splits at its end, SplitSavedShares), at the gesture that chose them.
    bool opening = false;
    if constexpr (requires { w.Opening; }) opening = w.Opening;
    if (!opening && m.SharesAreCaseShares() && m.AnyAwaitingSplit()) {
        m.SplitUnrecordedShares();
        DrawDoctors(w);
    }
    // A share the model derived shows at once: what the grid shows is what a save stores.
    if (m.SharesAreCaseShares()) {
        ui::EditGrid& shown = w.geDoctor;
        for (int r = 1; r <= m.Rows() && r < shown.Rows(); ++r)
            if (shown.TextMatrix(r, colPhilHealth) != m.CellAt(r, DoctorFeeModel::Share))
                shown.TextMatrix(r, colPhilHealth, m.CellAt(r, DoctorFeeModel::Share));
    }
    return m;
}

// The grid drawn from the model: only the cells that differ are written, so an edit the clerk has open in
// a cell the model leaves alone stays as typed.
template <class W> void DrawDoctors(W& w) {
    ui::EditGrid& g = w.geDoctor;
    const DoctorFeeModel& m = w.DoctorFees;
    if (g.Rows() != m.Rows() + 1) g.Rows(m.Rows() + 1);
    const int cols = std::min(g.Cols(), DoctorFeeModel::kCells);
    for (int r = 1; r <= m.Rows(); ++r)
        for (int c = 0; c < cols; ++c) {
            const std::string& text = m.RowAt(r)[static_cast<std::size_t>(c)];
            const int col = DoctorColumn<W>(c);
            if (g.TextMatrix(r, col) != text) g.TextMatrix(r, col, text);
        }
}

// The opening's end: the case rates and their fees are known, and each share saved without its split over
// them is split (DoctorFeeModel::SplitUnrecordedShares), shown as a save would store it. True when a share
// was split: the split shown is not the one stored.
template <class W> bool SplitSavedShares(W& w) {
    DoctorFeeModel& m = DoctorsFromGrid(w);
    if (!m.SharesAreCaseShares() || !m.AnyAwaitingSplit()) return false;
    m.SplitUnrecordedShares();
    DrawDoctors(w);
    return true;
}

// A gesture on the doctors' fees: the grid's cells taken in, the gesture, the grid drawn.
template <class W, class Gesture> void OnDoctors(W& w, Gesture&& gesture) {
    gesture(DoctorsFromGrid(w));
    DrawDoctors(w);
}

// The doctors' shares after the computation's case rates changed (a case rate chosen or dropped, a credit
// memo issued or withdrawn): once a case rate is chosen each share is the doctor's case shares, shown at
// once with their total. The opening reads its doctors afterwards and shows them so itself.
template <class W> void DoctorSharesFollowCaseRates(W& w) {
    if constexpr (requires { w.geDoctor; w.DoctorFees; }) {
        if (w.Opening) return;
        DoctorsFromGrid(w);
        if constexpr (requires { w.txtTotalActualPF; })
            w.txtTotalActualPF.Text(rt::Format(w.DoctorFees.TotalShare(), "#######0.00"));
    }
}

// The total of the PhilHealth shares, kept to two decimals at each step.
template <class W> double SumDoctorPF(W& w) {
    return DoctorsFromGrid(w).TotalShare().ToDouble();
}
// Whether a doctor row other than `row` holds exactly this role code.
template <class W> bool IsDoctorRoleTaken(W& w, const std::string& code, int row) {
    return DoctorsFromGrid(w).IsRoleTaken(code, row);
}
// Everything of the row but its code; the cursor to the name.
template <class W> void ClearDoctorRow(W& w, int row) {
    OnDoctors(w, [row](DoctorFeeModel& m) { m.ClearDoctor(row); });
    w.geDoctor.Col(colName);
}
// PhilHealth := 1st + 2nd case, when one is given.
template <class W> void SumDoctorShares(W& w, int row) {
    if constexpr (!DoctorRulesOf<W>().caseShares) return;
    // An issued credit memo leaves the doctors without a PhilHealth fee: the case shares give none back.
    if (w.Model.CreditMemoIssued()) return;
    OnDoctors(w, [row](DoctorFeeModel& m) { m.SumShares(row); });
}
// A cell a step of the window writes (the actual fee taken over from the share, its hidden copy).
template <class W> void WriteDoctorCell(W& w, int row, int col, const std::string& text) {
    OnDoctors(w, [&](DoctorFeeModel& m) { m.TypeCell(row, static_cast<DoctorFeeModel::Cell>(col), text); });
}

namespace doctors_detail {

inline double AmountField(const db::Recordset& rs, const char* name) {
    if (rs.IsEOF() || rs.Fields(name).IsNull()) return 0;
    return rs.Fields(name).ToDouble();
}

// The role items of the window's pop-up menu; `ticked`: the item shows the row's role with a tick.
template <class W> struct RoleItem {
    ui::Menu W::*item;
    const char* code;
    bool ticked;
};

// A window's menu has the first and second doctors of each role, and may have the third to fifth; a
// generation without cardiologists has no cardiologists' items.
template <class W> const std::vector<RoleItem<W>>& RoleItems() {
    static const std::vector<RoleItem<W>> items = [] {
        constexpr bool cardio = requires { &W::mnuCardio; };
        std::vector<RoleItem<W>> v;
        auto add = [&v](std::initializer_list<RoleItem<W>> some) { v.insert(v.end(), some); };
        add({{&W::mnuPhysician, "P", true}, {&W::mnuSurgeon, "S", true}});
        if constexpr (cardio) add({{&W::mnuCardio, "C", true}});
        add({{&W::mnuAnes, "A", true}, {&W::mnuPhysician2, "P2", true}, {&W::mnuSurgeon2, "S2", true}});
        if constexpr (cardio) add({{&W::mnuCardio2, "C2", true}});
        add({{&W::mnuAnes2, "A2", true}});
        if constexpr (requires { &W::mnuPhysician3; }) {
            add({{&W::mnuPhysician3, "P3", true}, {&W::mnuSurgeon3, "S3", true}});
            if constexpr (cardio) add({{&W::mnuCardio3, "C3", true}});
            add({{&W::mnuAnes3, "A3", true}, {&W::mnuPhysician4, "P4", false}, {&W::mnuSurgeon4, "S4", false}});
            if constexpr (cardio) add({{&W::mnuCardio4, "C4", false}});
            add({{&W::mnuAnes4, "A4", false},
                 {&W::mnuPhysician5, "P5", false},
                 {&W::mnuSurgeon5, "S5", false},
                 {&W::mnuAnes5, "A5", false}});
        }
        return v;
    }();
    return items;
}

// The days a first physician is paid for at FENRAX: the confinement's, one for a visit.
template <class W> double PaidDays(const W& w) {
    if constexpr (requires { w.txtDays; })
        return rt::Round(rt::Val(w.txtDays.Text()));
    else
        return 1;
}

// Whether the clerk lets row `row` be emptied (asked only when it holds more than its code); the row is
// named by the code being erased, or by the doctor's name when there is no code to name it.
inline bool MayClearRow(const ui::EditGrid& g, int row, const std::string& erasedCode) {
    const std::string name = g.TextMatrix(row, colName);
    if (rt::Trim(erasedCode).empty()) return app::MayClearDoctorRow(g, row, colCode, name, "");
    return app::MayClearDoctorRow(g, row, colCode, erasedCode, name);
}

// The RVS code or RUV as the window's labels hold it.
template <class W> std::string RvsCaption(const std::string& text) {
    return DoctorRulesOf<W>().blankBeforeRvs ? " " + text : text + " ";
}

} // namespace doctors_detail

// ---- Layout ----------------------------------------------------------------------------------------------

template <class W> void InitGridDoctor(W& w) {
    ui::EditGrid& g = w.geDoctor;
    // The grid of an opening: none of its doctors has been reminded of his accreditation yet.
    w.AccreditationTold.clear();
    // The code column is typed into, so the grid has no fixed column; only the heading row is fixed.
    g.FixedCols(0);
    g.FixedRows(1);
    g.ScrollBars(2);
    g.AllowEdit(true);
    g.Cols(kDoctorCols);
    g.Rows(2);
    constexpr bool caseShares = DoctorRulesOf<W>().caseShares;
    g.FormatString(caseShares ? "<Code |<Doctor's Name |>Actual |>PhilHealth |>1st Case |> 2nd Case |> Spec |"
                              : "<Code |<Doctor's Name |>Actual |>PhilHealth |> Spec | | | ");

    g.ColMaxLength(colCode, 15);
    g.ColMaxLength(colActual, 8);
    g.ColMaxLength(colPhilHealth, 8);

    // Without case shares their columns are hidden and the visible columns share the width; the share is
    // then typed into its own column, which nothing sums.
    const int width = static_cast<int>(rt::Round(g.Width() / (caseShares ? 7.0 : 5.0) - 75));
    g.ColWidth(colActual, width);
    g.ColWidth(colCode, width - 350);
    g.ColWidth(colName, 2 * width);
    g.ColWidth(colPhilHealth, width);
    for (int c : {colFirstCase, colSecondCase}) {
        g.ColWidth(DoctorColumn<W>(c), caseShares ? width : 0);
        if (!caseShares) g.TextMatrix(0, DoctorColumn<W>(c), "");
    }
    g.ColWidth(RoleColumn<W>(), 500);
    g.ColWidth(DoctorColumn<W>(colActualCopy), 0);

    g.ColType(colCode, 1);
    for (int c : {colActual, colPhilHealth, colFirstCase, colSecondCase})
        g.ColType(DoctorColumn<W>(c), 2);

    g.ColLocked(colName, true);
    g.ColLocked(colActual, !app::Shared().isAllowUpdateDoctorPF);
    g.ColLocked(colPhilHealth, caseShares || (DoctorRulesOf<W>().shareEditableBySetting &&
                                              !app::Shared().isAllowUpdateDoctorPF));
    for (int c : {colFirstCase, colSecondCase})
        g.ColLocked(DoctorColumn<W>(c), !caseShares);
    g.ColLocked(RoleColumn<W>(), true);
    g.ColLocked(DoctorColumn<W>(colActualCopy), true);
    // The doctor picker is asked for from the code column.
    g.ColLookup(colCode, true);
    // A fresh grid, a fresh claim's doctors.
    w.DoctorFees.Reset();
}

// The claim's saved doctors into the grid, and the fee each was loaded with. Returns each grid row's share
// as saved (from row 1), before any rule of the window reads it.
template <class W> std::vector<std::string> LoadSavedDoctors(W& w) {
    ui::EditGrid& g = w.geDoctor;
    db::Recordset rs = app::Connection().Open("Medicare..Medic_GetDoctorPF " + db::Quote(w.IdNum()));
    std::vector<std::pair<int, rt::Money>> awaitingSplit; // rows saved without a split (both cells null)
    if (!rs.IsEOF()) {
        const bool mayUpdate = app::Shared().isAllowUpdateDoctorPF;
        g.Rows(1);
        for (; !rs.IsEOF(); rs.MoveNext()) {
            const int r = g.Rows();
            g.Rows(r + 1);
            const char* fields[] = {"DoctorID",  "DoctorName", "Amount", "Medicare",
                                    "FirstCase", "SecondCase", "DocType"};
            for (int c = 0; c < 7; ++c) {
                const bool caseShare = c == colFirstCase || c == colSecondCase;
                if (caseShare && !DoctorRulesOf<W>().caseShares) continue;
                // The saved fees in the form the grid writes them ("3255.00", never "3255" beside it).
                const bool amount = c == colActual || c == colPhilHealth || caseShare;
                g.TextMatrix(r, DoctorColumn<W>(c),
                             amount ? rt::Format(rs.Fields(fields[c]), kDoctorFeeShown) : rs.Fields(fields[c]).Text());
            }
            if (DoctorRulesOf<W>().caseShares && rs.Fields("FirstCase").IsNull() && rs.Fields("SecondCase").IsNull())
                awaitingSplit.emplace_back(r, rt::Money::FromDouble(rt::AmountOrZero(g.TextMatrix(r, colPhilHealth))));
            if (mayUpdate) {
                const std::string& actual = g.TextMatrix(g.Row(), colActual);
                if (actual == "0.00" || actual == "0") g.ColLocked(colActual, false);
            }
        }
    }
    // Doctor rows beyond the last fee entry have no place to keep their loaded fee.
    for (int r = 1; r < g.Rows() && r <= kDoctorFeeEntries; ++r)
        if (!g.TextMatrix(r, colCode).empty())
            w.LoadedActualPF[r - 1] = rt::AmountOrZero(g.TextMatrix(r, colActual));
    if (AddsShareToOwnFee<W>()) {
        auto amount = [&g](int r, int col) { return rt::Money::FromDouble(rt::AmountOrZero(g.TextMatrix(r, col))); };
        for (int r = 1; r < g.Rows(); ++r)
            if (!g.TextMatrix(r, colCode).empty())
                g.TextMatrix(r, DoctorColumn<W>(colActualCopy),
                             rt::Format(DoctorFeeModel::OwnFee(amount(r, colActual), amount(r, colPhilHealth)),
                                        kDoctorFeeShown));
    }
    std::vector<std::string> saved;
    for (int r = 1; r < g.Rows(); ++r)
        saved.push_back(g.TextMatrix(r, colPhilHealth));
    // The saved doctors are the model's, as shown; a share saved without its split keeps its amount until
    // the case rates split it.
    for (const auto& [r, share] : awaitingSplit) w.DoctorFees.SplitNotRecorded(r, share);
    DoctorsFromGrid(w);
    return saved;
}

// The doctors whose share the opening shows other than it was saved, in words ("" when every share shows
// as saved): a save made before each doctor's share under a case rate was his case shares could store a
// share no case rate pays (an RVU or role share beside case shares of nothing). The window shows the rule's
// share, which a Save stores; the clerk is told what was saved.
template <class W> std::string DoctorSharesShownOtherThanSaved(W& w, const std::vector<std::string>& saved) {
    const DoctorFeeModel& m = w.DoctorFees;
    if (!m.SharesAreCaseShares()) return {};
    std::string lines;
    for (int r = 1; r <= m.Rows() && r <= static_cast<int>(saved.size()); ++r) {
        if (!m.IsDoctor(r)) continue;
        const rt::Money was = rt::Money::FromDouble(rt::AmountOrZero(saved[static_cast<std::size_t>(r - 1)]));
        const rt::Money now = m.Amount(r, DoctorFeeModel::Share);
        if (was == now) continue;
        const std::string& name = m.CellAt(r, DoctorFeeModel::Name);
        lines += "\n    Dr. " + rt::Trim(name.empty() ? m.CellAt(r, DoctorFeeModel::Code) : name) + ": saved " +
                 rt::Format(was, "###,###,##0.00") + ", shown " + rt::Format(now, "###,###,##0.00");
    }
    if (lines.empty()) return {};
    return "This claim's computation was saved with doctors' shares that are not what their case shares give. "
           "Under a case rate a doctor's share is his \"1st Case\" and \"2nd Case\" together: the window shows "
           "those, and a Save stores them." + lines;
}

template <class W> void ShowTotalActualPF(W& w) {
    // The grid is read (and a share derived from the case shares shown) whether or not the window shows
    // a total; a window that shows none has nothing more to write (the save reads the model's).
    const DoctorFeeModel& m = DoctorsFromGrid(w);
    if constexpr (requires { w.txtTotalActualPF; })
        w.txtTotalActualPF.Text(rt::Format(m.TotalShare(), "#######0.00"));
}

// ---- RVS, RUV and the surgeons' and anesthesiologists' shares --------------------------------------------

template <class W> void ComputeRVUProfessionalFee(W& w) {
    using namespace doctors_detail;
    // Nor does the RUV while the memo stands.
    if (w.Model.CreditMemoIssued()) return;
    const auto rs = app::Connection().Open(std::string(DoctorRulesOf<W>().rvuProcedure) + " " +
                                           db::Quote(rt::Trim(w.lblRUV.Caption())));
    const double surgeonAmount = AmountField(rs, "Amount");
    if constexpr (DoctorRulesOf<W>().rvuSharesPerRow) {
        RvuShareRules rules;
        rules.replaceShares = true;
        rules.keepShareAtFee = app::profile::PaysFirstDoctorsBySchedule();
        rules.keepRowsWithActual = !app::profile::ComputesRvuShares();
        rules.firstDoctorsOnly = true;
        OnDoctors(w, [&](DoctorFeeModel& m) { m.ApplyRvuShares(surgeonAmount, rules); });
    } else {
        if (!app::profile::ComputesRvuShares()) return;
        // YQB and FENRAX keep a share the clerk left empty rather than give the full RUV amount.
        RvuShareRules rules;
        rules.keepEmptyShares = app::profile::KeepsEmptyRvuShares();
        OnDoctors(w, [&](DoctorFeeModel& m) { m.ApplyRvuShares(surgeonAmount, rules); });
    }
}

template <class W> bool LoadAutomaticRUV(W& w, const std::string& admissionNumber) {
    const auto rs = app::Connection().Open("Medic_GetAutomaticRUVPoint " + db::Quote(admissionNumber));
    if (rs.IsEOF()) return false;
    const rt::Value& code = rs.Fields("code");
    const rt::Value& units = rs.Fields("Unit");
    w.lblRVS.Caption(code.IsNull() ? std::string() : doctors_detail::RvsCaption<W>(code.Text()));
    w.lblRUV.Caption(units.IsNull() ? std::string() : doctors_detail::RvsCaption<W>(units.Text()));
    ComputeRVUProfessionalFee(w);
    // The O.R. bracket of the RUV now shown (the opening's own computation waits for it).
    ORCeilingFollowsRuv(w);
    return true;
}

// The server's RVS of the claim's operation at the opening, only when the claim shows none: an RVS the
// saved computation holds (the clerk's choice) stands.
template <class W> bool LoadAutomaticRUVWhenNone(W& w, const std::string& admissionNumber) {
    if (!rt::Trim(w.lblRVS.Caption()).empty()) return false;
    return LoadAutomaticRUV(w, admissionNumber);
}

// An RVS code and its units, as a picker gives them; none when it was closed without a choice.
using PickedRvs = std::optional<std::pair<std::string, double>>;

// The program's RVS window: its code and points only when the clerk chose one this time (it keeps its
// last choice after a closing without one).
inline PickedRvs PickFromRvsWindow() {
    auto& picker = ui::Forms::Get<lookup::frmRVS>();
    picker.Show(ui::vbModal);
    if (!picker.TheresSelection) return std::nullopt;
    return std::pair{picker.RVSCode, picker.RVSPoints};
}

// The suite's RVS list of the older schedule: its code and units (as stored, fractions kept) only when the
// clerk chose one this time (the list, too, keeps its last choice).
inline PickedRvs PickFromSuiteRvsList() {
    suite::RvsPicker& picker = app::RVSObject();
    if (!picker.PickRVS()) return std::nullopt;
    return std::pair{picker.RVSCode(), picker.RUV()};
}

// "&RVS": the window's own picker where it has one (`PickedRvs PickRvs()`), else the RVS window. A picker
// closed without a choice leaves the RVS as it was, never an earlier claim's or the picker's last, and the
// doctors' shares and the O.R. ceiling as they stand (shares typed by hand are not replaced by the RUV's
// when nothing was chosen).
template <class W> void cmdRUV_Click(W& w) {
    const std::string rvs = w.lblRVS.Caption(), ruv = w.lblRUV.Caption();
    w.lblRVS.Caption("");
    w.lblRUV.Caption("");
    PickedRvs picked;
    if constexpr (requires { w.PickRvs(); })
        picked = w.PickRvs();
    else
        picked = PickFromRvsWindow();
    if (!picked) {
        w.lblRVS.Caption(rvs);
        w.lblRUV.Caption(ruv);
        return;
    }
    w.lblRVS.Caption(doctors_detail::RvsCaption<W>(rt::Trim(picked->first)));
    w.lblRUV.Caption(doctors_detail::RvsCaption<W>(rt::Trim(rt::Str(picked->second))));
    ComputeRVUProfessionalFee(w);
    ORCeilingFollowsRuv(w);
}

template <class W> void lblRUV_Change(W& w) {
    const auto rs = app::Connection().Open("Medic_GetRVUPts " + db::Quote(rt::Trim(w.lblRUV.Caption())));
    const double amount = doctors_detail::AmountField(rs, "Amount");
    w.lblAmt.Caption(rt::Val(w.lblRUV.Caption()) != 0 ? rt::Format(amount, "#,###,###,##0.00")
                                                      : std::string());
}

template <class W> void lblRVS_DblClick(W& w) {
    if (ui::MsgBox("Are you sure to delete RUV?", ui::vbYesNo | ui::vbQuestion) != ui::vbYes) return;
    w.lblRUV.Caption("");
    w.lblRVS.Caption("");
    w.lblAmt.Caption("");
    ORCeilingFollowsRuv(w);
}

// ---- Doctors entered and looked up -----------------------------------------------------------------------

// The doctor component's doctor into the row.
template <class W> void FillDoctorRow(W& w, int row, bool copyActual) {
    ui::EditGrid& g = w.geDoctor;
    const suite::DoctorRecord& doctor = app::DoctorObject();
    const std::string code = doctor.DoctorCode;
    g.Text(code);
    const std::string actual = rt::Format(app::GetDoctorPF(w.IdNum(), code, 1), kDoctorFeeShown);
    const std::string share = rt::Format(app::GetDoctorPF(w.IdNum(), code, 2), kDoctorFeeShown);
    OnDoctors(w, [&](DoctorFeeModel& m) {
        m.FillDoctor(row, code, doctor.DoctorName, actual, share, copyActual);
        // The doctor's own fee, whichever way he was looked up: the claim's saved fee may hold his share.
        if (AddsShareToOwnFee<W>())
            m.TypeCell(row, DoctorFeeModel::ActualCopy,
                       rt::Format(DoctorFeeModel::OwnFee(m.Amount(row, DoctorFeeModel::Actual),
                                                         m.Amount(row, DoctorFeeModel::Share)),
                                  kDoctorFeeShown));
    });
}

template <class W> void RemindAccreditation(W& w, int row) {
    ui::EditGrid& g = w.geDoctor;
    w.DoctorPHICExpiry = app::GetDoctorPHICExpiry(g.TextMatrix(row, colCode));
    const std::string& expiry = w.DoctorPHICExpiry;
    if (expiry.empty() || expiry == "  /  /    ") return;
    // A date the master file holds in a form no one can read is treated as no date on file.
    if (!rt::IsDate(expiry)) return;
    const auto days = rt::DateDiffDays(rt::Today(), rt::CDate(expiry));
    if (days >= rt::Val(app::GetDaysToPromptPFExpiry())) return;
    // Each doctor is reminded once an opening: every later change of the row (a share, a fee, a role)
    // would otherwise show the same box again.
    const std::string key = "|" + rt::UCase(rt::Trim(g.TextMatrix(row, colCode))) + "|";
    if (w.AccreditationTold.find(key) != std::string::npos) return;
    w.AccreditationTold += key;
    const std::string doctor = DoctorRulesOf<W>().accreditationLicense + rt::Trim(g.TextMatrix(row, colName));
    if (days < 0) {
        app::ReadSnapshot::EndBeforeDialog();
        ui::MsgBox(doctor + " was already expired : " + expiry, ui::vbExclamation, "REMINDERS!!");
    } else {
        app::ReadSnapshot::EndBeforeDialog();
        ui::MsgBox(doctor + " will expired on : " + expiry, ui::vbExclamation, "REMINDERS!!");
    }
    // The reminder only reminds: Save stays as the computation's state has it (a claim still to be tagged,
    // a refused case rate or another clerk's computation keep it off).
}

namespace doctors_detail {
// The doctor a typed code names: the doctor component's, else the one the clerk picks in the doctor list
// opened on the text. False when neither finds one (the list closed without a choice).
inline bool FindDoctor(const std::string& typed) {
    if (app::DoctorObject().LoadDoctor(typed)) return true;
    const std::string picked = app::DoctorSearch().PickDoctor(typed);
    return !picked.empty() && app::DoctorObject().LoadDoctor(picked);
}
} // namespace doctors_detail

// A typed code that finds no doctor: the code the row held before the edit goes back into its cell, and
// with it the row's doctor and fees, which the typing never touched (an empty row stays empty). The clerk
// is told, and the code cell stays current for the correction.
template <class W> void KeepDoctorCode(W& w, int row, const std::string& typed, const std::string& before) {
    ui::EditGrid& g = w.geDoctor;
    g.TextMatrix(row, colCode, before);
    DoctorsFromGrid(w);
    g.Row(row);
    g.Col(colCode);
    const std::string kept = rt::Trim(before), name = rt::Trim(g.TextMatrix(row, colName));
    const std::string rest = kept.empty()
                                 ? "The row stays empty."
                                 : "The row keeps " + kept + (name.empty() ? "" : " (" + name + ")") + ".";
    app::ReadSnapshot::EndBeforeDialog();
    ui::MsgBox("No doctor has the code \"" + rt::Trim(typed) + "\". " + rest, ui::vbInformation);
}

// Where a generation has no case shares, whether the code names the doctor the row holds already (the
// row's code as last taken in, with the doctor's name): a look-up would put the share on file back over the
// one the row holds. With case shares the share is summed from them again, and the look-up stands.
template <class W> bool IsRowsOwnDoctor(W& w, int row, const std::string& code) {
    if constexpr (DoctorRulesOf<W>().caseShares) return false;
    const DoctorFeeModel& m = w.DoctorFees;
    if (row > m.Rows() || rt::Trim(code).empty()) return false;
    return rt::Trim(m.CellAt(row, DoctorFeeModel::Code)) == rt::Trim(code) &&
           !rt::Trim(m.CellAt(row, DoctorFeeModel::Name)).empty();
}

namespace doctors_detail {
// Each doctor's split of his share over the case rates, as a save stores it: "code|role" and the two case
// shares.
inline std::vector<std::pair<std::string, std::string>> Splits(const DoctorFeeModel& m) {
    std::vector<std::pair<std::string, std::string>> v;
    for (int r = 1; r <= m.Rows(); ++r) {
        if (!m.IsDoctor(r)) continue;
        std::string split;
        for (DoctorFeeModel::Cell c : {DoctorFeeModel::FirstCase, DoctorFeeModel::SecondCase})
            split += "|" + (rt::Trim(m.CellAt(r, c)).empty() ? std::string() : rt::PlainNumber(m.Amount(r, c)));
        v.emplace_back(rt::UCase(rt::Trim(m.CellAt(r, DoctorFeeModel::Code))) + "|" +
                           rt::Trim(m.CellAt(r, DoctorFeeModel::Role)),
                       split);
    }
    return v;
}
// Whether a doctor in the grid before and after holds another split now.
inline bool SplitChanged(const std::vector<std::pair<std::string, std::string>>& before,
                         const std::vector<std::pair<std::string, std::string>>& after) {
    for (const auto& [doctor, split] : after)
        for (const auto& [was, wasSplit] : before)
            if (was == doctor && wasSplit != split) return true;
    return false;
}
} // namespace doctors_detail

// The clerk's own saved computation opened again, and a doctor's share split again over the case rates (the
// same share or another): that is a computation to save, so Save comes on where nothing else keeps it off,
// and closing asks first. (A claim nobody has computed comes to a split only through a case rate chosen,
// which computes it.) Held for the length of one grid notification.
template <class W> class DoctorsTypedWatch {
public:
    explicit DoctorsTypedWatch(W& w) : w_(w), before_(doctors_detail::Splits(w.DoctorFees)) {}
    ~DoctorsTypedWatch() {
        if constexpr (!DoctorRulesOf<W>().caseShares) return;
        if constexpr (requires { w_.Opening; })
            if (w_.Opening) return;
        if (!w_.Claim.Own()) return;
        if (!doctors_detail::SplitChanged(before_, doctors_detail::Splits(w_.DoctorFees))) return;
        w_.Claim.Computed();
        w_.ApplyButtons();
    }
    DoctorsTypedWatch(const DoctorsTypedWatch&) = delete;
    DoctorsTypedWatch& operator=(const DoctorsTypedWatch&) = delete;

private:
    W& w_;
    std::vector<std::pair<std::string, std::string>> before_;
};

template <class W> void geDoctor_KeyPress(W& w, int& KeyAscii) {
    const DoctorsTypedWatch<W> typed(w);
    ui::EditGrid& g = w.geDoctor;
    // The heading row is never a doctor row.
    if (KeyAscii == ui::vbKeyReturn && g.Row() >= 1) {
        const int row = g.Row();
        bool rowChanged = false; // another doctor in the row, or the row emptied
        if (g.Col() == colCode) {
            std::string code = g.Text();
            if (code.empty()) {
                // Kept: the code the clerk erased goes back into its cell, the edit still open, and the
                // key does nothing more.
                if (!doctors_detail::MayClearRow(g, row, g.TextBeforeEdit())) {
                    g.Text(g.TextBeforeEdit());
                    KeyAscii = 0;
                    ShowTotalActualPF(w);
                    return;
                }
                ClearDoctorRow(w, row);
                rowChanged = true;
            } else if (IsRowsOwnDoctor(w, row, code)) {
                // Enter on the doctor the row holds: nothing to look up, and the fee and share on file are
                // not put back over the ones the row holds now (typed, or from the RUV or a role).
            } else {
                const std::string before = g.TextBeforeEdit();
                if (!doctors_detail::FindDoctor(code)) {
                    // Nothing of the row changes, and the key does nothing more.
                    KeepDoctorCode(w, row, code, before);
                    KeyAscii = 0;
                    ShowTotalActualPF(w);
                    return;
                }
                // Enter again on the row's own doctor changes nothing the rule weighs (the clerk's split of
                // the share stands); another doctor does.
                rowChanged = rt::Trim(before) != rt::Trim(app::DoctorObject().DoctorCode);
                FillDoctorRow(w, row, true);
                w.DoctorFoundOnEnter = ComputationClaim::DoctorFound{row, g.TextMatrix(row, colCode)};
            }
        }

        // A doctor without an actual fee on the bill takes the PhilHealth share as the fee.
        if (DoctorRulesOf<W>().adoptsShareAsFee && rt::AmountOrZero(g.TextMatrix(row, colActual)) == 0 &&
            app::Shared().isAllowUpdateDoctorPF) {
            // FENRAX keeps the fee it had (0) before the share is taken over, as the right button does;
            // copied afterwards it would be the share itself, and the fee would come out doubled.
            if (app::profile::AddsShareToActualFee())
                WriteDoctorCell(w, row, colActualCopy, g.TextMatrix(row, colActual));
            WriteDoctorCell(w, row, colActual, g.TextMatrix(row, colPhilHealth));
            if (app::profile::AddsShareToActualFee()) {
                WriteDoctorCell(w, row, colActual,
                                rt::Format(rt::AmountOrZero(g.TextMatrix(row, colPhilHealth)) +
                                               rt::AmountOrZero(g.TextMatrix(row, DoctorColumn<W>(colActualCopy))),
                                           "#######0.00"));
            }
        }

        RemindAccreditation(w, row);
        SumDoctorShares(w, row);
        // The surgeons' and anesthesiologists' RVU shares follow the rows as they now stand, at once (as
        // after a look-up or a role).
        if (rowChanged) ComputeRVUProfessionalFee(w);
    }
    ShowTotalActualPF(w);
}

// Where a generation has no case shares the clerk types a doctor's share itself: a share typed above the
// doctor's actual fee is held at the fee, one below 0 at 0 (as an insurer's share is held within its bill).
// A cell that is no amount yet is the clerk's typing and is left as typed.
template <class W> void HoldTypedShare(W& w, int row) {
    const ui::EditGrid& g = w.geDoctor;
    const std::string typed = rt::Trim(g.TextMatrix(row, colPhilHealth));
    if (typed.empty() || !rt::IsNumeric(typed)) return;
    const double share = rt::CDbl(typed), actual = rt::AmountOrZero(g.TextMatrix(row, colActual));
    double held = std::max(share, 0.0);
    if (actual > 0) held = std::min(held, actual);
    if (held != share) WriteDoctorCell(w, row, colPhilHealth, rt::Format(held, kDoctorFeeShown));
}

// The grid's cell-edit notification. A code committed into the code column (the clerk left the cell by
// Tab, the mouse or another key) is looked up as Enter looks it up; a code that finds no doctor puts back
// the code the row held. An erased code empties the row as Enter does, once the clerk agrees.
template <class W> void geDoctor_CellEdited(W& w) {
    const DoctorsTypedWatch<W> typed(w);
    ui::EditGrid& g = w.geDoctor;
    bool rowChanged = false;
    const std::optional<ComputationClaim::DoctorFound> foundOnEnter = std::exchange(w.DoctorFoundOnEnter, {});
    if (g.Col() == colCode && g.Row() >= 1) {
        const int row = g.Row();
        const std::string code = g.Text(), before = g.TextBeforeEdit();
        // The row holds this code's doctor already: the code was not changed, or Enter has just found it.
        const bool settled = rt::Trim(code) == rt::Trim(before) ||
                             (foundOnEnter && foundOnEnter->row == row && foundOnEnter->code == code);
        if (!settled && code.empty()) {
            if (doctors_detail::MayClearRow(g, row, before)) {
                ClearDoctorRow(w, row);
                rowChanged = true;
            } else {
                g.TextMatrix(row, colCode, before);
                DoctorsFromGrid(w);
                g.Row(row);
                g.Col(colCode);
            }
        } else if (!settled) {
            if (doctors_detail::FindDoctor(code)) {
                FillDoctorRow(w, row, false);
                rowChanged = true;
            } else {
                KeepDoctorCode(w, row, code, before);
            }
        }
        if (!g.TextMatrix(row, colCode).empty()) SumDoctorShares(w, row);
    }
    // An actual fee typed into a doctor's row: the RVU rule weighs the fee against the RVU amount.
    if (g.Col() == colActual && g.Row() >= 1 && !g.TextMatrix(g.Row(), colCode).empty()) rowChanged = true;
    if (rowChanged) ComputeRVUProfessionalFee(w);
    if constexpr (!DoctorRulesOf<W>().caseShares)
        if ((g.Col() == colPhilHealth || g.Col() == colActual) && g.Row() >= 1) HoldTypedShare(w, g.Row());
    ShowTotalActualPF(w);
}

// "&Add": a row after the last doctor; nothing while the last row has no doctor yet.
template <class W> void cmdAdd_Click(W& w) {
    ui::EditGrid& g = w.geDoctor;
    if (g.Rows() == 2 && g.TextMatrix(1, colCode).empty()) {
        app::ReadSnapshot::EndBeforeDialog();
        ui::MsgBox("Please enter at least one doctor.", ui::vbInformation, "TITLE");
        return;
    }
    if (g.TextMatrix(g.Rows() - 1, colCode).empty()) return;
    OnDoctors(w, [](DoctorFeeModel& m) { m.AddRow(); });
    g.Row(g.Rows() - 1);
    g.Col(colCode);
    g.SetFocus();
}

template <class W> void geDoctor_LookUp(W& w) {
    ui::EditGrid& g = w.geDoctor;
    const int row = g.Row();
    if (row < 1) return;
    // Only the code column empties a row (the clerk erased the code and asks for the look-up); from any
    // other cell the look-up opens the picker, and the row changes only by the doctor chosen there.
    // The fees are computed again only when the row changed: a look-up left without a doctor (Esc), or a
    // row the clerk kept, changes no share (under a credit memo least of all).
    const std::string erased = g.TextMatrix(row, colCode);
    bool changed = false;
    if (g.Col() == colCode && g.Text().empty() && !erased.empty()) {
        if (doctors_detail::MayClearRow(g, row, erased)) {
            ClearDoctorRow(w, row);
            changed = true;
        } else {
            g.Text(erased);
        }
    } else {
        const std::string code = app::DoctorSearch().PickDoctor("");
        if (app::DoctorObject().LoadDoctor(code)) {
            FillDoctorRow(w, row, false);
            changed = true;
            if (app::Shared().isAllowUpdateDoctorPF && g.TextMatrix(row, colActual) == "0.00")
                g.ColLocked(colActual, false);
        }
    }
    if (changed) ComputeRVUProfessionalFee(w);
}

template <class W> void geDoctor_EnterCell(W& w) {
    ui::EditGrid& g = w.geDoctor;
    const int row = g.Row();
    if (row < 1) return;
    const std::string code = g.TextMatrix(row, colCode);
    if (g.Col() == colCode && !code.empty()) {
        w.fraDocSpec.Visible(true);
        const std::string spec = app::GetDoctorPMCC(code);
        if (spec.empty()) {
            w.lblDocSpec.Caption("No Doctor's Specialization! Contact EDP for more assistance!");
            w.lblDocSpec.FontSize(9);
        } else {
            w.lblDocSpec.Caption(DoctorRulesOf<W>().specializationCaption + spec);
            w.lblDocSpec.FontSize(12);
        }
    } else {
        w.fraDocSpec.Visible(false);
    }
    SumDoctorShares(w, row);
}

// ---- Roles -----------------------------------------------------------------------------------------------

template <class W> void geDoctor_MouseDown(W& w, int Button) {
    ui::EditGrid& g = w.geDoctor;
    if (Button != ui::vbRightButton) return;
    const int row = g.Row();
    if (row < 1 || g.TextMatrix(row, colName).empty()) return;

    const std::string role = g.TextMatrix(row, RoleColumn<W>());
    for (const auto& item : doctors_detail::RoleItems<W>())
        if (item.ticked) (w.*item.item).Checked(role == item.code);
    if (role == "S2") w.mnuSurgeon2.Visible(true);
    w.RoleGivenByMenu = false;
    w.PopupMenu(w.mnuDoctors);

    // The shares follow the role the menu gave; a menu closed without a choice, or with a refused one,
    // changes no share (a share the clerk typed stands).
    if (std::exchange(w.RoleGivenByMenu, false)) ComputeRVUProfessionalFee(w);

    // Rows beyond the last fee entry keep no adopted fee.
    const bool hasEntry = row - 1 < kDoctorFeeEntries;
    const bool addsShare = AddsShareToOwnFee<W>();
    if (rt::AmountOrZero(g.TextMatrix(row, colActual)) == 0) {
        if (addsShare) WriteDoctorCell(w, row, colActualCopy, g.TextMatrix(row, colActual));
        WriteDoctorCell(w, row, colActual, g.TextMatrix(row, colPhilHealth));
        if constexpr (requires { w.AdoptedActualPF; })
            if (hasEntry) w.AdoptedActualPF[row - 1] = rt::AmountOrZero(g.TextMatrix(row, colActual));
    } else if (addsShare) {
        // The share goes onto the doctor's own fee (the hidden cell), not onto the fee shown: that one may
        // hold the share already (saved so, adopted from it, or grown by an earlier right-click), and the
        // fee would grow by the share at every right button and every reopening. A fee adopted from the
        // share has an own fee of 0.
        const double fee = rt::AmountOrZero(g.TextMatrix(row, DoctorColumn<W>(colActualCopy)));
        WriteDoctorCell(w, row, colActualCopy, rt::PlainNumber(fee));
        WriteDoctorCell(w, row, colActual,
                        rt::Format(rt::AmountOrZero(g.TextMatrix(row, colPhilHealth)) +
                                       rt::AmountOrZero(g.TextMatrix(row, DoctorColumn<W>(colActualCopy))),
                                   "#######0.0"));
    }
}

// A role item of the pop-up menu ("" for the blank item).
template <class W> void mnuDoctorRole_Click(W& w, const std::string& code) {
    ui::EditGrid& g = w.geDoctor;
    const int row = g.Row();
    if (row < 1) return;
    if (!code.empty()) {
        const RoleRule* rule = FindRoleRule(DoctorRulesOf<W>().roles(), code);
        if (!rule) return;
        if (!DoctorsFromGrid(w).RoleMayBeGiven(*rule, row)) {
            if (rule->refusal) {
                app::ReadSnapshot::EndBeforeDialog();
                ui::MsgBox(rule->refusal);
            }
            return;
        }
    }
    // FENRAX pays its first physician by the days and its first surgeon and anesthesiologist by the RUV
    // (days or an RUV that are no number count 0, and a negative one pays nothing). Under an issued credit
    // memo the insurer pays no doctor: the role is given without a fee.
    std::optional<rt::Money> fee;
    if (app::profile::PaysFirstDoctorsBySchedule() && !w.Model.CreditMemoIssued()) {
        if (code == "P") {
            const double days = doctors_detail::PaidDays(w);
            fee = rt::Money::FromDouble(days > 4 ? 1000 : days * 250);
        } else if (code == "S" || code == "A") {
            const double ruv = rt::Round(rt::Val(w.lblRUV.Caption()));
            fee = rt::Money::FromDouble(code == "S" ? ruv * 40 : ruv * 40 * 0.3);
        }
    }
    OnDoctors(w, [&](DoctorFeeModel& m) { m.GiveRole(row, code, fee); });
    w.RoleGivenByMenu = true;
}

// ---- Before a save ---------------------------------------------------------------------------------------

// The doctors' amounts as a save stores them: on every row with a doctor code, the fee and share cells
// hold amounts (a cell that does not is refused as the grid refuses any), the "1st Case" and "2nd Case"
// shares are neither below 0, nor of a case rate not chosen, nor, where the row carries an actual fee, above
// it, and neither is the doctor's whole share above that fee. The first cell refused is
// named by its column heading and the row's code, becomes the current cell, and false is returned.
template <class W> bool DoctorSharesAreValid(W& w) {
    ui::EditGrid& g = w.geDoctor;
    const DoctorFeeModel& m = DoctorsFromGrid(w);
    const std::optional<DoctorFeeModel::Refusal> refused = m.Refused();
    for (int r = 1; r <= m.Rows(); ++r) {
        if (!m.IsDoctor(r)) continue;
        // The fee, the share and, where the grid shows them, the case shares (the columns after the share).
        constexpr int lastAmount = DoctorRulesOf<W>().caseShares ? colSecondCase : colPhilHealth;
        if (!app::GridAmountsAreValid(g, r, r, colActual, lastAmount)) return false;
        if (!refused || refused->row != r) continue;
        g.Row(r);
        g.Col(DoctorColumn<W>(refused->cell));
        ui::MsgBox(rt::Trim(g.TextMatrix(0, DoctorColumn<W>(refused->cell))) + " of " + rt::Trim(m.CellAt(r, DoctorFeeModel::Code)) +
                       ": \"" + m.CellAt(r, refused->cell) + refused->why,
                   ui::vbInformation);
        return false;
    }
    return true;
}

// Every doctor row the save stores names a doctor on file: a code that names none (one the clerk never had
// looked up, or a doctor taken off the file since the claim's doctors were saved) is refused before
// anything is written; the row is named and its code cell becomes the current cell.
template <class W> bool DoctorCodesAreDoctors(W& w) {
    ui::EditGrid& g = w.geDoctor;
    const DoctorFeeModel& m = DoctorsFromGrid(w);
    for (int r = 1; r <= m.Rows(); ++r) {
        if (!m.IsDoctor(r)) continue;
        const std::string& code = m.CellAt(r, DoctorFeeModel::Code);
        if (app::DoctorObject().LoadDoctor(code)) continue;
        g.Row(r);
        g.Col(colCode);
        app::ReadSnapshot::EndBeforeDialog();
        ui::MsgBox(rt::Trim(g.TextMatrix(0, colCode)) + " of row " + std::to_string(r) + ": \"" + code +
                       "\" names no doctor. Look the doctor up, or empty the row.",
                   ui::vbInformation);
        return false;
    }
    return true;
}

// A doctor on two rows in one role (or on both without a role) would be stored as one: the claim's doctor
// rows are kept by doctor and role, so the second row's fees would be filed over the first's and what is
// saved would not be what the grid shows. Refused before anything is written, both rows named; the second
// row's code cell becomes the current cell.
template <class W> bool DoctorsStandOnceInEachRole(W& w) {
    ui::EditGrid& g = w.geDoctor;
    const DoctorFeeModel& m = DoctorsFromGrid(w);
    auto key = [&m](int r, DoctorFeeModel::Cell cell) { return rt::UCase(rt::Trim(m.CellAt(r, cell))); };
    for (int r = 2; r <= m.Rows(); ++r) {
        if (!m.IsDoctor(r)) continue;
        for (int earlier = 1; earlier < r; ++earlier) {
            if (!m.IsDoctor(earlier) || key(earlier, DoctorFeeModel::Code) != key(r, DoctorFeeModel::Code) ||
                key(earlier, DoctorFeeModel::Role) != key(r, DoctorFeeModel::Role))
                continue;
            g.Row(r);
            g.Col(colCode);
            const std::string role = rt::Trim(m.CellAt(r, DoctorFeeModel::Role));
            app::ReadSnapshot::EndBeforeDialog();
            ui::MsgBox(rt::Trim(m.CellAt(r, DoctorFeeModel::Code)) + " stands on rows " + std::to_string(earlier) +
                           " and " + std::to_string(r) + (role.empty() ? " without a role" : " as " + role) +
                           ". Give one of them another role, or empty one of the rows.",
                       ui::vbInformation);
            return false;
        }
    }
    return true;
}

namespace doctors_detail {
// A case rate as the clerk knows it: the first or the second, or the package of a generation whose one case
// rate is a package.
inline std::string CaseRateName(int index, bool package) {
    if (package) return "package";
    return index == 0 ? "first case rate" : "second case rate";
}
} // namespace doctors_detail

// What the doctors' case shares give of the case rates' professional fees, in words; "" when each fee the
// doctors divided is given whole (or no doctor holds a share of it). `package`: the one case rate is the
// claim's package.
inline std::string UngivenFeesMessage(const DoctorFeeModel& m, bool package = false) {
    std::string told;
    for (int i : {0, 1}) {
        const auto given = m.Given(i);
        if (given != DoctorFeeModel::FeeGiven::Short && given != DoctorFeeModel::FeeGiven::Over) continue;
        const std::string shares = rt::Format(m.CaseShares(i), "###,###,##0.00");
        std::string fee = "its professional fee of " + rt::Format(m.CaseRateFee(i), "###,###,##0.00");
        // Where the hospital's share holds part of the fee (it claims the doctors' part with its own), the
        // doctors divide only what it leaves: the clerk is told so.
        if (m.FeeHeldByHospital(i) > rt::Money())
            fee = "the " + rt::Format(m.FeeLeftToDoctors(i), "###,###,##0.00") + " the hospital's share leaves of " +
                  fee;
        if (!told.empty()) told += "\n";
        told += "The doctors' shares of the " + doctors_detail::CaseRateName(i, package) + " come to " + shares;
        if (given == DoctorFeeModel::FeeGiven::Short)
            told += " of " + fee + ": " + rt::Format(m.Ungiven(i), "###,###,##0.00") + " is given to no doctor.";
        else
            told += ", more than " + fee + ".";
        // Every doctor is counted, a doctor given nothing of it too: the clerk sees whose shares make it.
        for (const DoctorFeeModel::DoctorPart& p : m.PartsOf(i)) {
            const std::string& name = m.CellAt(p.row, DoctorFeeModel::Name);
            told += "\n    Dr. " + rt::Trim(name.empty() ? m.CellAt(p.row, DoctorFeeModel::Code) : name) + ": " +
                    rt::Format(p.part, "###,###,##0.00");
        }
    }
    return told;
}

// The doctors whose case shares come to more than the fee the hospital pays their role, in words; "" when
// none does.
inline std::string SharesAboveRoleFeesMessage(const DoctorFeeModel& m) {
    std::string told;
    for (const DoctorFeeModel::AboveRoleFee& a : m.SharesAboveRoleFees()) {
        const std::string& name = m.CellAt(a.row, DoctorFeeModel::Name);
        const std::string doctor = rt::Trim(name.empty() ? m.CellAt(a.row, DoctorFeeModel::Code) : name);
        if (!told.empty()) told += "\n";
        told += "The case shares of Dr. " + doctor + " come to " + rt::Format(a.share, "###,###,##0.00") +
                ", more than the fee of " + rt::Format(a.fee, "###,###,##0.00") + " the hospital pays the role " +
                m.CellAt(a.row, DoctorFeeModel::Role) + ".";
    }
    return told;
}

// The doctors' fees as a save stores them: a code that names no doctor, a doctor twice in one role and the
// amounts refused as above; a case rate's professional fee that the doctors' shares do not make, and a
// doctor's case shares above the fee of the doctor's role, are told; the clerk says whether the computation
// is saved so. `more`: what else the save tells of the computation it stores, asked in the same question.
template <class W> bool DoctorFeesMayBeSaved(W& w, const std::string& more = "") {
    // The grid read into the model, with what the case rates pay the doctors.
    DoctorFeeModel& m = DoctorsFromGrid(w);
    if (!DoctorCodesAreDoctors(w) || !DoctorsStandOnceInEachRole(w) || !DoctorSharesAreValid(w)) return false;
    // Under a credit memo the doctors are stored without a share: their case shares give the fee nothing.
    std::string told = w.Model.CreditMemoIssued() ? "" : UngivenFeesMessage(m, W::kGeneration.HospitalPartLessFee);
    if (const std::string above = SharesAboveRoleFeesMessage(m); !above.empty())
        told += (told.empty() ? "" : "\n") + above;
    if (!more.empty()) told += (told.empty() ? "" : "\n") + more;
    if (told.empty()) return true;
    app::ReadSnapshot::EndBeforeDialog();
    return ui::MsgBox(told + "\n\nSave the computation as it is?", ui::vbYesNo | ui::vbQuestion, "MESSAGE") ==
           ui::vbYes;
}

// ---- Wiring ----------------------------------------------------------------------------------------------

// The doctor grid, RVS/RUV and the role items to their handlers; run by the window's constructor.
template <class W> void WireDoctorGrid(W& w) {
    w.geDoctor.KeyPress = [&w](int& KeyAscii) { geDoctor_KeyPress(w, KeyAscii); };
    w.geDoctor.ValidateCell = [&w](int&) { geDoctor_CellEdited(w); };
    w.geDoctor.LookUp = [&w] { geDoctor_LookUp(w); };
    w.geDoctor.EnterCell = [&w] { geDoctor_EnterCell(w); };
    w.geDoctor.MouseDown = [&w](int Button, int, float, float) { geDoctor_MouseDown(w, Button); };
    w.geDoctor.LostFocus = [&w] { w.fraDocSpec.Visible(false); };
    w.cmdRUV.Click = [&w] { cmdRUV_Click(w); };
    w.lblRUV.Change = [&w] { lblRUV_Change(w); };
    if constexpr (DoctorRulesOf<W>().removesRvsOnClick)
        w.lblRVS.Click = [&w] { lblRVS_DblClick(w); };
    else
        w.lblRVS.DblClick = [&w] { lblRVS_DblClick(w); };
    w.mnuBlank.Click = [&w] { mnuDoctorRole_Click(w, ""); };
    for (const auto& item : doctors_detail::RoleItems<W>()) {
        const std::string code = item.code;
        (w.*item.item).Click = [&w, code] { mnuDoctorRole_Click(w, code); };
    }
}

} // namespace compute::common
