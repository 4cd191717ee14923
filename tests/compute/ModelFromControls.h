#pragma once
// For the unit tests of one step that set a computation window's controls directly (the grid's cells, the
// case-rate boxes) instead of walking the clerk's gestures: the computation those controls show, taken into
// the window's model as the gestures would have put it there. The save and the other steps work from the
// model, never from these controls.
#include <array>
#include <optional>
#include <string>

#include "app/HospitalProfile.h"
#include "compute/common/ComputationModel.h"
#include "compute/common/ComputeGrid.h"
#include "platform/runtime/Convert.h"
#include "platform/runtime/Money.h"
#include "platform/runtime/Text.h"

namespace computetest {

// The bill cells as written, each taken into the model as that category's bill, undiscounted, where it no
// longer shows the model's bill.
template <class W> void ModelBillsFromGrid(W& w) {
    using compute::common::ComputationModel;
    ComputationModel& m = w.Model;
    if (m.RoomAndBoard() != W::kGeneration.RoomAndBoard) m.Reset(W::kGeneration.RoomAndBoard);
    for (int r = compute::common::Rows<W>().first; r <= compute::common::Rows<W>().last; ++r) {
        const int category = compute::common::CategoryOfRow(W::kGeneration, r);
        const rt::Money shown =
            rt::Money::FromDouble(compute::common::GridLeading(w.geCompute, r, compute::common::kActualHB));
        if (shown == m.Bill(category)) continue;
        m.SetBill(category, shown);
        m.SetDiscount(category, false);
    }
    m.Derive();
}

// The "Actual" cells as written, taken into the model as the compensable amounts (empty: nothing
// compensable there), as tagging or a step of the window would have set them.
template <class W> void ModelCompensableFromGrid(W& w) {
    std::array<std::optional<rt::Money>, compute::common::ComputationModel::kCategories> compensable{};
    for (int r = compute::common::Rows<W>().first; r <= compute::common::Rows<W>().last; ++r)
        if (!rt::Trim(w.geCompute.TextMatrix(r, compute::common::kActual)).empty())
            compensable[static_cast<std::size_t>(compute::common::CategoryOfRow(W::kGeneration, r) - 1)] =
                compute::common::GridMoney(w.geCompute, r, compute::common::kActual);
    w.Model.SetCompensable(compensable);
    w.Model.Derive();
}

// The case rates of the boxes (code, package ID, the window's multiplier, the amount and PF at that
// multiplier; the PF label where the boxes have none), the bills of the grid and its insurer cells as typed.
template <class W> void TakeShownIntoModel(W& w) {
    using compute::common::ComputationModel;
    ComputationModel& m = w.Model;
    ModelBillsFromGrid(w);
    const ui::TextBox* codes[] = {&w.txtIcdCode1, &w.txtIcdCode2};
    const int multipliers[] = {w.FirstProcMultiplier, w.SecondProcMultiplier};
    rt::Money fees[2];
    for (int i : {0, 1})
        fees[i] = rt::Money::FromDouble(rt::AmountOrZero(w.txtPF(i).Text()));
    if (fees[0] == rt::Money() && fees[1] == rt::Money())
        fees[0] = rt::Money::FromDouble(rt::AmountOrZero(rt::Replace(w.lblPF.Caption(), ",", "")));
    m.SetFeesWithHospitalPart(app::profile::ClaimsFeesWithHospitalPart());
    for (int i : {0, 1}) {
        const std::int64_t n = std::max(1, multipliers[i]);
        const rt::Money amount = rt::Money::FromDouble(rt::AmountOrZero(w.txtTotalPackageAmount(i).Text()));
        m.ChooseCaseRate(i, {codes[i]->Text(), rt::Trim(w.cmbPackageID(i).Text()), multipliers[i],
                             rt::Money::FromUnits(amount.Units() / n), rt::Money::FromUnits(fees[i].Units() / n)});
    }
    for (int r = compute::common::Rows<W>().first; r <= compute::common::Rows<W>().last; ++r)
        compute::common::TypedInsurerIntoModel(w, r);
    // The patient shares and the totals as the window works them out, so that the grid is one the window
    // could show (the windows hold their grid to the computation's rules after every gesture).
    compute::common::RecalculateGrid(w);
}

} // namespace computetest
