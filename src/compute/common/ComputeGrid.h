#pragma once
// The computation grid geCompute of the computation windows: rows 1 "Room and Board", 2 "Drugs",
// 3 "Xray/Lab/Others", 4 "O.R." (the charge categories) and 5 "TOTAL:"; columns 1 "Actual HB" (bill less
// any senior-citizen/PWD discount), 2 "Medicare" (insurer), 3 "Patient", 4 "Actual" (tagged compensable
// amount), 5 "Refund". Cells hold text.
//
// The templates use the window's geCompute and optPTB ("Hosp Claim").
#include "app/Shared.h"
#include "platform/ui/Ui.h"

namespace compute::common {

constexpr int kRoomBoard = 1, kDrugs = 2, kOthers = 3, kOR = 4, kTotal = 5;
constexpr int kActualHB = 1, kMedicare = 2, kPatient = 3, kActual = 4;

// An amount cell as a number: the whole text; empty or no number counts 0. Amount cells hold what the
// window wrote or what the amount column let the clerk type, so a text that is no number ("-" alone) is
// taken as nothing rather than stopping the computation.
double GridAmount(const ui::EditGrid& grid, int row, int col);
// Through the money pattern, then its leading number.
double GridLeading(const ui::EditGrid& grid, int row, int col);
void SetCell(ui::EditGrid& grid, int row, int col, double amount, const char* pattern);
// Columns, rows, headings, widths and locks.
void LayoutComputeGrid(ui::EditGrid& grid);
// The totals of columns 2 to 4, each kept to two decimals at every step.
void SumComputeColumns(ui::EditGrid& grid);

// Recalculation: the patient shares (by the "Hosp Claim" choice and its setting), then the totals of
// columns 2 to 4. Every operation that changes cells ends with it.
template <class W> void RecalculateGrid(W& w) {
    const auto& s = app::Shared();
    const bool hospitalClaim = w.optPTB(1).Value() && s.isAllowPatientAutomaticCompute;
    const bool directClaim = w.optPTB(0).Value() && s.isAllowDirectAutomaticCompute;
    if (hospitalClaim || directClaim)
        for (int r = kRoomBoard; r <= kOR; ++r)
            SetCell(w.geCompute, r, kPatient,
                    GridLeading(w.geCompute, r, kActualHB) - GridLeading(w.geCompute, r, kMedicare),
                    "######0.00");
    SumComputeColumns(w.geCompute);
}

} // namespace compute::common
