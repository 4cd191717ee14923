#pragma once
// The credit memo of the computation windows ("Credit Memo", txtCM in fraCM). Confirmed, it holds the
// insurer's shares of the categories, gives the patient the whole bill, leaves the doctors without a
// PhilHealth fee and locks both grids. Unticking an issued memo puts the shares back and opens the grids
// again, so that a save after it stores the insurer's share rather than a computation with neither share
// nor memo. A tick that comes from loading asks nothing (the held amounts come from the saved memo).
//
// The templates use the window's chkCM, txtCM, fraCM, geCompute, geDoctor, its members CreditMemo,
// CreditMemoRoomBoard, CreditMemoDrugs, CreditMemoOthers, CreditMemoOR and kGeneration.
#include <array>
#include <string>
#include <vector>

#include "app/ReadSnapshot.h"
#include "compute/common/CaseRates.h"
#include "compute/common/ComputeGrid.h"
#include "compute/common/DoctorGrid.h"
#include "platform/runtime/Convert.h"
#include "platform/runtime/Format.h"
#include "platform/runtime/Text.h"
#include "platform/ui/Ui.h"

namespace compute::common {

// An issued credit memo (confirmed in this window, or saved and loaded) and what its issue in this window
// took out of the grids: the patient cells of the categories and the doctors' PhilHealth cells.
struct CreditMemoState {
    bool issued = false;
    std::vector<std::string> patientCells;
    std::vector<std::string> actualCells; // where "Actual" showed the held shares: the tagged amounts
    std::vector<std::string> doctorFees;
};

// The held amount of a grid row's category.
template <class W> double& HeldCreditMemoAmount(W& w, int row) {
    double* held[] = {&w.CreditMemoRoomBoard, &w.CreditMemoDrugs, &w.CreditMemoOthers, &w.CreditMemoOR};
    return *held[CategoryOfRow(W::kGeneration, row) - 1];
}

// The memo the window holds (issued here or loaded) into the computation model, which then gives the
// insurer nothing while it stands, whatever is computed underneath.
template <class W> void ModelIssuesCreditMemo(W& w) {
    std::array<rt::Money, ComputationModel::kCategories> held{};
    const double amounts[] = {w.CreditMemoRoomBoard, w.CreditMemoDrugs, w.CreditMemoOthers, w.CreditMemoOR};
    for (std::size_t i = 0; i < held.size(); ++i)
        held[i] = rt::Money::FromDouble(amounts[i]).Rounded(2, rt::Money::Halves::ToEven);
    w.Model.IssueCreditMemo(held);
}

// The memo withdrawn: the grid shows the claim's computation again as the model derives it (the held
// shares, within the bills as they now stand, or the chosen case rates' spread). Where the patient's shares
// follow the bill the patient pays the rest of each bill, so a bill changed while the memo stood (a
// discount billing gave, a change of days) is paid in full; otherwise the patient cells come back as they
// were when the memo was issued in this window (for a memo saved earlier: the bill less the insurer's
// share). The doctors' cells come back as they were at the issue (a saved memo keeps no doctors' fees).
template <class W> void WithdrawCreditMemo(W& w) {
    CreditMemoState& memo = w.CreditMemo;
    ui::EditGrid &g = w.geCompute, &doctors = w.geDoctor;
    constexpr GridRows rows = Rows<W>();
    w.Model.WithdrawCreditMemo();
    const bool kept = memo.patientCells.size() == static_cast<std::size_t>(rows.last - rows.first + 1);
    const bool actualKept = memo.actualCells.size() == memo.patientCells.size();
    for (int r = rows.first; r <= rows.last; ++r) {
        const int category = CategoryOfRow(W::kGeneration, r);
        // The tagged amounts come back too: a later spread or ceiling reads them from "Actual".
        if (kept && actualKept) g.TextMatrix(r, kActual, memo.actualCells[static_cast<std::size_t>(r - rows.first)]);
        g.TextMatrix(r, kPatient,
                     kept ? memo.patientCells[static_cast<std::size_t>(r - rows.first)]
                          : rt::Format(w.Model.Patient(category), "########0.00"));
    }
    if (memo.doctorFees.size() == static_cast<std::size_t>(doctors.Rows() - 1))
        for (int r = 1; r < doctors.Rows(); ++r)
            WriteDoctorCell(w, r, colPhilHealth, memo.doctorFees[static_cast<std::size_t>(r - 1)]);
    memo = CreditMemoState();
    g.AllowEdit(true);
    doctors.AllowEdit(true);
    DoctorSharesFollowCaseRates(w);
    // A case rate chosen or removed while the memo stood changed the computation: the shares are those of
    // the case rates as they now stand, not the ones held at the tick.
    if (w.Model.AnyCaseRateChosen())
        SpreadCaseRateOverCategories(w);
    else
        DrawInsurerShares(w);
    RecalculateGrid(w);
}

// The credit-memo box clicked; `fromLoading`: the tick restores a saved memo (cleared by it).
template <class W> void CreditMemoClicked(W& w, bool& fromLoading) {
    if (w.chkCM.Value() != 1) {
        if (w.CreditMemo.issued) WithdrawCreditMemo(w);
        w.CreditMemoRoomBoard = w.CreditMemoDrugs = w.CreditMemoOthers = w.CreditMemoOR = 0;
        w.txtCM.Text("");
        w.ApplyButtons(); // the number frame closes with the box
        return;
    }
    if (fromLoading) {
        fromLoading = false;
        // A saved memo holds the shares as an issued one does: the grids take no typing while it stands.
        w.geCompute.AllowEdit(false);
        w.geDoctor.AllowEdit(false);
        w.ApplyButtons();
        return;
    }
    app::ReadSnapshot::EndBeforeDialog();
    if (ui::MsgBox("Are you sure to issue CREDIT MEMO for this patient?", ui::vbYesNo | ui::vbQuestion,
                   "MESSAGE") == ui::vbNo) {
        w.chkCM.Value(0); // its handler clears the held amounts and the number box
        return;
    }
    CreditMemoState& memo = w.CreditMemo;
    ui::EditGrid &g = w.geCompute, &doctors = w.geDoctor;
    constexpr GridRows rows = Rows<W>();
    memo.patientCells.clear();
    memo.actualCells.clear();
    for (int r = rows.first; r <= rows.last; ++r) {
        // The whole cell is read: a typed "1,500.00" is held as 1500.
        double& held = HeldCreditMemoAmount(w, r);
        held = rt::AmountOrZero(g.TextMatrix(r, kMedicare));
        // Where "Actual" follows the insurer's share it keeps what the memo holds, where the generation
        // writes it there; elsewhere it keeps the tagged amounts and the memo alone holds the shares.
        if constexpr (W::kGeneration.ActualFollowsInsurer && W::kGeneration.CreditMemoHeldInActual) {
            memo.actualCells.push_back(g.TextMatrix(r, kActual));
            g.TextMatrix(r, kActual, rt::PlainNumber(held));
        }
        memo.patientCells.push_back(g.TextMatrix(r, kPatient));
        g.TextMatrix(r, kMedicare, "0.00");
        g.TextMatrix(r, kPatient, g.TextMatrix(r, kActualHB));
    }
    // The totals add up at once, so that a print or save straight after shows them right.
    for (int c : {kMedicare, kPatient, kActual})
        g.ComputeColumnTotal(c, rows.total, c);
    // The memo holds the computation before the doctors' fees are emptied: while it stands their shares
    // are not their case shares.
    memo.issued = true;
    ModelIssuesCreditMemo(w);
    memo.doctorFees.clear();
    for (int r = 1; r < doctors.Rows(); ++r) {
        memo.doctorFees.push_back(doctors.TextMatrix(r, colPhilHealth));
        WriteDoctorCell(w, r, colPhilHealth, "");
    }
    g.AllowEdit(false);
    doctors.AllowEdit(false);
    w.ApplyButtons(); // the ticked box opens the number frame
    w.txtCM.SetFocus();
}

// A ticked credit memo is saved with its number: the opening shows a saved memo by its number, so a memo
// stored without one would not come back and the next save would delete it. False, with the message and
// the number box ready, when the number is missing.
template <class W> bool CreditMemoMayBeSaved(W& w) {
    if (w.chkCM.Value() != 1 || !rt::Trim(w.txtCM.Text()).empty()) return true;
    app::ReadSnapshot::EndBeforeDialog();
    ui::MsgBox("Please enter the CREDIT MEMO number.", ui::vbOKOnly | ui::vbExclamation, "MESSAGE");
    w.ApplyButtons();
    w.txtCM.SetFocus();
    return false;
}

} // namespace compute::common
