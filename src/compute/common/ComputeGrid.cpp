#include "compute/common/ComputeGrid.h"

#include "platform/runtime/Convert.h"
#include "platform/runtime/Format.h"

namespace compute::common {

double GridAmount(const ui::EditGrid& grid, int row, int col) {
    return rt::AmountOrZero(grid.TextMatrix(row, col));
}

double GridLeading(const ui::EditGrid& grid, int row, int col) {
    return rt::AmountOrZero(rt::Format(rt::AmountOrZero(grid.TextMatrix(row, col)), "######0.00"));
}

void SetCell(ui::EditGrid& grid, int row, int col, double amount, const char* pattern) {
    grid.TextMatrix(row, col, rt::Format(amount, pattern));
}

void LayoutComputeGrid(ui::EditGrid& grid) {
    grid.Cols(8);
    grid.Rows(6);
    grid.FormatString("<Category |>Actual HB |>Medicare |>Patient |>Actual |>Refund");
    const char* captions[] = {"Room and Board", "Drugs", "Xray/Lab/Others", "O.R.", "TOTAL:"};
    for (int r = kRoomBoard; r <= kTotal; ++r)
        grid.TextMatrix(r, 0, captions[r - 1]);
    // A sixth of the grid's width, halves to even.
    const int w = static_cast<int>(rt::Round(grid.Width() / 6.0));
    grid.ColWidth(1, w);
    grid.ColWidth(0, 2 * w);
    for (int c : {2, 3, 4})
        grid.ColWidth(c, w);
    grid.ColLocked(kActualHB, true);
    grid.ColLocked(kActual, true);
    grid.RowLocked(kTotal, true);
    for (int c = 1; c <= 4; ++c)
        grid.ColType(c, 2);
    for (int c = 2; c <= 5; ++c)
        grid.ColMaxLength(c, 12);
}

void SumComputeColumns(ui::EditGrid& grid) {
    for (int c : {kMedicare, kPatient, kActual}) {
        double total = 0;
        for (int r = kRoomBoard; r <= kOR; ++r)
            total = rt::Val(rt::Format(total + GridLeading(grid, r, c), "########0.00"));
        SetCell(grid, kTotal, c, total, "######0.00");
    }
}

} // namespace compute::common
