#pragma once
// The computation grid geCompute of the computation windows: rows 1 "Room and Board", 2 "Drugs",
// 3 "Xray/Lab/Others", 4 "O.R." (the charge categories) and 5 "TOTAL:"; columns 1 "Actual HB" (bill less
// any senior-citizen/PWD discount), 2 "Medicare" (insurer), 3 "Patient", 4 "Actual" (tagged compensable
// amount), 5 "Refund". Cells hold text. A generation without room and board (out-patient) has no room
// row: its grid starts with drugs and has no refund column (kGeneration, RowsOf, RowOfCategory).
//
// The templates use the window's geCompute, optPTB ("Hosp Claim"), the case-type options optOrdinary,
// optIntensive, optCatastrophic and optD, txtDays and UpDown, the operation types optMajor, optMedium and
// optMinor, optFP, optCataract, cmdSeniorAllocate, cmdCalc, cmdSlashing, lblPatInfo, lblRUV, lblRVS and
// lblCaseRates; its members IdNum(), Claim, ApplyButtons, the saved computation it knows and its flags
// (SavedComputation, SavedComputationFound, SavedComputationLoaded, SavedAmountsLoaded, SavedCaseType),
// CeilingsAwaitRuv, RoomBoardAmount, SpreadRunningTotal and the keys of the last messages
// (CeilingsMissingTold, ORRangeMissingTold); and kGeneration.RoomAndBoard. A generation with a schedule of
// its own gives its ceilings through ScheduleCeilings and ORCeilingOfRuv (HasOwnSchedule).
#include <algorithm>
#include <array>
#include <concepts>
#include <optional>
#include <string>
#include <vector>

#include "app/HospitalProfile.h"
#include "app/Queries.h"
#include "app/ReadSnapshot.h"
#include "app/Shared.h"
#include "claims/Discount.h"
#include "claims/Spread.h"
#include "compute/common/ComputationClaim.h"
#include "compute/common/ComputationModel.h"
#include "compute/common/Generation.h"
#include "platform/runtime/Convert.h"
#include "platform/runtime/Format.h"
#include "platform/runtime/Money.h"
#include "platform/runtime/Text.h"
#include "suite/ClaimObject.h"
#include "platform/ui/Ui.h"
#include "rates/clsNewRates.h"

namespace compute::common {

constexpr int kRoomBoard = 1, kDrugs = 2, kOthers = 3, kOR = 4, kTotal = 5;
constexpr int kActualHB = 1, kMedicare = 2, kPatient = 3, kActual = 4;

// The rows of the window's grid, and the row of a category code (kRoomBoard to kOR).
template <class W> constexpr GridRows Rows() {
    return RowsOf(W::kGeneration);
}
template <class W> constexpr int Row(int category) {
    return RowOfCategory(W::kGeneration, category);
}
// The admission number and date as the window's header shows them.
template <class W> std::string ShownNumber(const W& w) {
    return w.lblPatInfo(W::kGeneration.NumberLabel).Caption();
}
template <class W> std::string ShownDate(const W& w) {
    return w.lblPatInfo(W::kGeneration.DateLabel).Caption();
}
// The age as the header shows it; "" for a header without the age (AgeLabel -1).
template <class W> std::string ShownAge(const W& w) {
    if constexpr (W::kGeneration.AgeLabel >= 0)
        return w.lblPatInfo(W::kGeneration.AgeLabel).Caption();
    else
        return {};
}
// A generation without a cataract option, or without a credit memo, has neither chosen.
template <class W> bool CataractChosen(const W& w) {
    if constexpr (requires { w.optCataract; })
        return w.optCataract(0).Value();
    else
        return false;
}
template <class W> bool CreditMemoHeld(const W& w) {
    if constexpr (requires { w.CreditMemo; })
        return w.CreditMemo.issued;
    else
        return false;
}

// An amount cell as a number: the whole text; empty or no number counts 0. Amount cells hold what the
// window wrote or what the amount column let the clerk type, so a text that is no number ("-" alone) is
// taken as nothing rather than stopping the computation.
double GridAmount(const ui::EditGrid& grid, int row, int col);
// Through the money pattern, then its leading number.
double GridLeading(const ui::EditGrid& grid, int row, int col);
// An amount cell as money, by the same rule as GridAmount; grouped text ("1,234.00") reads whole.
rt::Money GridMoney(const ui::EditGrid& grid, int row, int col);
void SetCell(ui::EditGrid& grid, int row, int col, double amount, const char* pattern);
void SetCell(ui::EditGrid& grid, int row, int col, rt::Money amount, const char* pattern);
// Columns, rows, headings, widths and locks of the generation's grid.
void LayoutComputeGrid(ui::EditGrid& grid, const Generation& generation);
// The totals of columns 2 to 4, each kept to two decimals at every step.
void SumComputeColumns(ui::EditGrid& grid, GridRows rows);

// Recalculation: the patient shares (by the "Hosp Claim" choice and its setting), then the totals of
// columns 2 to 4. Every operation that changes cells ends with it.
// The patient's shares follow the bill (by the "Hosp Claim" choice and its setting); otherwise the clerk
// enters them.
template <class W> bool PatientFollowsBill(const W& w) {
    const auto& s = app::Shared();
    bool patientFollowsBill = s.isAllowPatientAutomaticCompute;
    if constexpr (W::kGeneration.HospClaimDecidesShares) {
        const bool hospitalClaim = w.Claim.HospitalClaim() && s.isAllowPatientAutomaticCompute;
        const bool directClaim = !w.Claim.HospitalClaim() && s.isAllowDirectAutomaticCompute;
        patientFollowsBill = hospitalClaim || directClaim;
    }
    return patientFollowsBill;
}

template <class W> void RecalculateGrid(W& w) {
    constexpr GridRows rows = Rows<W>();
    ui::EditGrid& g = w.geCompute;
    if (PatientFollowsBill(w))
        for (int r = rows.first; r <= rows.last; ++r)
            SetCell(g, r, kPatient, GridLeading(g, r, kActualHB) - GridLeading(g, r, kMedicare), "######0.00");
    SumComputeColumns(g, rows);
}

// ---- The grid as a view of the computation model -------------------------------------------------------

// The bill column from the model: each category's bill after any discount, and (withTotal) their sum.
template <class W> void DrawBills(W& w, bool withTotal = true) {
    const ComputationModel& m = w.Model;
    ui::EditGrid& g = w.geCompute;
    for (int r = Rows<W>().first; r <= Rows<W>().last; ++r)
        SetCell(g, r, kActualHB, m.Bill(CategoryOfRow(W::kGeneration, r)), "########0.00");
    if (withTotal) SetCell(g, Rows<W>().total, kActualHB, m.TotalBill(), "######0.00");
}

// The hospital bill of each category into the model at the opening, to the cent as the grid shows it,
// then drawn.
template <class W> void LoadBillsIntoModel(W& w, const suite::ClaimBill& bill) {
    ComputationModel& m = w.Model;
    if (m.RoomAndBoard() != W::kGeneration.RoomAndBoard) m.Reset(W::kGeneration.RoomAndBoard);
    const rt::Money amounts[] = {bill.BillRoomBoard.Money(), bill.BillDrugs.Money(), bill.BillOthers.Money(),
                                 bill.BillOR.Money()};
    for (int r = Rows<W>().first; r <= Rows<W>().last; ++r) {
        const int category = CategoryOfRow(W::kGeneration, r);
        m.SetBill(category, rt::CCur(rt::Format(amounts[category - 1], "########0.00")));
        m.SetDiscount(category, false);
    }
    m.Derive();
    DrawBills(w);
}

// The tagged compensable amounts of the claim, as the "Actual" column shows them after tagging.
template <class W> void ModelTaggedFromGrid(W& w) {
    std::array<std::optional<rt::Money>, ComputationModel::kCategories> tagged{};
    for (int r = Rows<W>().first; r <= Rows<W>().last; ++r) {
        const std::string& text = w.geCompute.TextMatrix(r, kActual);
        if (!rt::Trim(text).empty())
            tagged[static_cast<std::size_t>(CategoryOfRow(W::kGeneration, r) - 1)] = GridMoney(w.geCompute, r, kActual);
    }
    w.Model.TaggedAmountsChanged(tagged);
}

// The model's insurer shares into the grid: each category's "Medicare" cell, and where the shares come
// from a case rate or its allocation the "Actual" cell too (that column then shows what the case rate
// covers). The patient shares and the totals follow by RecalculateGrid.
template <class W> void DrawInsurerShares(W& w, const char* pattern = "########0.00") {
    const ComputationModel& m = w.Model;
    ui::EditGrid& g = w.geCompute;
    for (int r = Rows<W>().first; r <= Rows<W>().last; ++r) {
        const int category = CategoryOfRow(W::kGeneration, r);
        g.TextMatrix(r, kMedicare, rt::Format(m.Insurer(category), pattern));
        const auto source = m.SourceOf(category);
        if (source == ComputationModel::Source::CaseRate || source == ComputationModel::Source::Allocation)
            g.TextMatrix(r, kActual, rt::Format(m.Insurer(category), pattern));
    }
}

// The compensable amounts the model holds into the "Actual" column, empty where nothing is compensable;
// its total is the recalculation's.
template <class W> void DrawCompensable(W& w, const char* pattern) {
    for (int r = Rows<W>().first; r <= Rows<W>().last; ++r) {
        const auto compensable = w.Model.Compensable(CategoryOfRow(W::kGeneration, r));
        w.geCompute.TextMatrix(r, kActual, compensable ? rt::Format(*compensable, pattern) : std::string());
    }
}

// The processing option: what the insurer pays in each category is what is compensable there (nothing
// where nothing is compensable and the insurer pays nothing), as the tagged amounts show.
template <class W> void TakeInsurerSharesAsCompensable(W& w) {
    ComputationModel& m = w.Model;
    std::array<std::optional<rt::Money>, ComputationModel::kCategories> compensable{};
    for (int r = Rows<W>().first; r <= Rows<W>().last; ++r) {
        const int category = CategoryOfRow(W::kGeneration, r);
        if (m.Compensable(category) || m.Insurer(category) != rt::Money())
            compensable[static_cast<std::size_t>(category - 1)] = m.Insurer(category);
    }
    m.ChangeCompensable(compensable);
    DrawCompensable(w, "###,##0.00");
    SumComputeColumns(w.geCompute, Rows<W>());
}

// The whole grid from the model: insurer shares, then the patient shares and the totals.
template <class W> void DrawComputeGrid(W& w) {
    DrawInsurerShares(w);
    RecalculateGrid(w);
}

// Under an issued credit memo the insurer's cells show what the model derives (nothing but a saved
// computation shown as stored), whatever a step that writes the grid itself wrote.
template <class W> void HonourCreditMemo(W& w) {
    if (w.Model.CreditMemoIssued()) DrawComputeGrid(w);
}

// The spread of the chosen case rates, as the model works it out from the bills and the case amount it
// priced. The case rates came in as the clerk chose them (CaseRates.h); this draws.
template <class W> void SpreadCaseRatesByModel(W& w) {
    // Drawing computes the claim again from the case rates: a saved computation shown no longer stands.
    w.Model.Recomputed();
    DrawInsurerShares(w);
    w.SpreadRunningTotal = w.Model.TotalInsurer();
}

// A reopened claim whose saved case-rate shares no longer fit its bill (billing posted or cancelled a
// charge since the save, and the shares no longer make what the case rates give over the bill now) has its
// case rates spread again over the bill as it stands: the saved spread was a computation of another bill.
// A saved spread that still makes the case amount stands, and the patient pays the difference.
// True when it spread them again: what is stored no longer fits the bill.
template <class W> bool SpreadSavedCaseRatesOverChangedBill(W& w) {
    if (!w.Model.SavedCaseRatesOutgrownByBill()) return false;
    SpreadCaseRatesByModel(w);
    RecalculateGrid(w);
    return true;
}

// A typed insurer share into the model, held between nothing and the category's bill; the cell shows the
// amount held.
template <class W> void TypedInsurerIntoModel(W& w, int row) {
    if (row < Rows<W>().first || row > Rows<W>().last) return;
    ui::EditGrid& g = w.geCompute;
    const std::string& text = g.TextMatrix(row, kMedicare);
    if (!rt::IsAmount(text) || rt::Trim(text).empty()) return; // the save names a cell that is no amount
    const rt::Money typed = GridMoney(g, row, kMedicare);
    const int category = CategoryOfRow(W::kGeneration, row);
    const rt::Money held = std::clamp(typed, rt::Money(), std::max(rt::Money(), w.Model.Bill(category)));
    if (held != typed) g.TextMatrix(row, kMedicare, rt::Format(held, "#########0.00"));
    // The model keeps the clerk's amount only where it changes what the model derived.
    if (held != w.Model.Insurer(category)) w.Model.TypeInsurer(category, held);
}

// Where the generation's "Actual" follows the insurer while a first case rate is chosen, the share the clerk
// typed into a row is that row's "Actual" too. Only the clerk's edit does this: a step of the window that
// recalculates the grid (tagging, a spread) leaves the column as it drew it, whichever row is current.
template <class W> void ActualFollowsTypedInsurer(W& w, int row) {
    if constexpr (W::kGeneration.ActualFollowsInsurer) {
        if (w.Model.CaseRateChosen(0) && row >= Rows<W>().first && row <= Rows<W>().last)
            w.geCompute.TextMatrix(row, kActual, w.geCompute.TextMatrix(row, kMedicare));
    }
}

// What a computation must keep, read off the window: each cell an amount; each insurer share between
// nothing and its bill; insurer and patient making the bill where the patient's shares follow it; the
// total row the sum of its column; every bill and insurer share as the model derives them (a save stores
// the model's). A saved computation shown as stored is not judged. Empty when sound; tests call it after every gesture.
// `typing`: a cell that is no amount, or that the clerk emptied, is the clerk's typing (the save names it
// or counts it nothing), and nothing is judged while it stands.
template <class W> std::vector<std::string> GridOwnViolations(W& w, bool typing = false) {
    std::vector<std::string> v;
    const ui::EditGrid& g = w.geCompute;
    constexpr GridRows rows = Rows<W>();
    for (int r = rows.first; r <= rows.total; ++r)
        for (int c : {kActualHB, kMedicare, kPatient})
            if (!rt::IsAmount(g.TextMatrix(r, c)) || (typing && rt::Trim(g.TextMatrix(r, c)).empty())) {
                if (typing) return {};
                v.push_back(g.TextMatrix(r, 0) + ": \"" + g.TextMatrix(r, c) + "\" is not an amount");
            }
    if (!v.empty()) return v;
    const ComputationModel& m = w.Model;
    const bool follows = PatientFollowsBill(w);
    for (int r = rows.first; r <= rows.last; ++r) {
        const int category = CategoryOfRow(W::kGeneration, r);
        const std::string name = g.TextMatrix(r, 0);
        const rt::Money bill = GridMoney(g, r, kActualHB), insurer = GridMoney(g, r, kMedicare),
                        patient = GridMoney(g, r, kPatient);
        const auto source = m.SourceOf(category);
        if (source == ComputationModel::Source::Saved) continue;
        if (insurer < rt::Money()) v.push_back(name + ": insurer share below nothing");
        if (insurer > std::max(rt::Money(), bill)) v.push_back(name + ": insurer share above the bill");
        if (follows && insurer + patient != bill) v.push_back(name + ": insurer and patient do not make the bill");
        // The save stores the model's shares: the grid shows them, to the cent (an amount the clerk typed
        // too: the model holds it as shown until the grid is left and the ceilings check it).
        const rt::Money derived = rt::CCur(rt::Format(m.Insurer(category), "########0.00"));
        if (insurer != derived)
            v.push_back(name + ": insurer share " + g.TextMatrix(r, kMedicare) + " is not the computation's " +
                        rt::Format(derived, "0.00"));
        if (bill != rt::CCur(rt::Format(m.Bill(category), "########0.00")))
            v.push_back(name + ": bill " + g.TextMatrix(r, kActualHB) + " is not the computation's " +
                        rt::Format(m.Bill(category), "0.00"));
    }
    for (int c : {kMedicare, kPatient}) {
        rt::Money sum;
        for (int r = rows.first; r <= rows.last; ++r)
            sum += GridMoney(g, r, c);
        if (sum.Rounded(2, rt::Money::Halves::ToEven) != GridMoney(g, rows.total, c))
            v.push_back(g.TextMatrix(0, c) + ": the total " + g.TextMatrix(rows.total, c) +
                        " is not the sum of the column " + rt::Format(sum, "0.00"));
    }
    return v;
}

// The grid's rules and the model's own (a cell that is no amount is told alone); tests call it after
// every gesture.
template <class W> std::vector<std::string> GridViolations(W& w) {
    std::vector<std::string> v = GridOwnViolations(w);
    if (!v.empty() && GridOwnViolations(w, true).empty()) return v;
    for (const std::string& broken : w.Model.Violations())
        v.push_back(broken);
    return v;
}

// ---- What needs no window ------------------------------------------------------------------------------

// The fixed O.R. insurer amounts of the operation types.
constexpr double kMajorOR = 3500, kMediumOR = 1500, kMinorOR = 1200;

void ComputeStatus(const std::string& text);
suite::ClaimObject& ClaimObject();
// The senior-citizen or PWD discount applies to the admission.
bool SeniorOrPWDDiscount(const std::string& idNum);
// The admission's tagged compensable total without room charges, of the signed-in clerk's lines.
rt::Money CompensableTotalLessRA(const std::string& idNum);
// The case-type letter ("A" to "D") stored for the admission; "" when none.
std::string CaseType(const std::string& idNum);
// The current user's tagging of the admission has a line: once he activated the claim, each charge line
// counts whoever owns its row (statement rows instead, for a claim saved under a package, where the
// generation answers so: TaggedByStatementUnderPackage).
bool CheckCompensable(const std::string& admissionNumber, const Generation& generation);
// The admission's insurer amount was distributed over its non-compensable items.
bool CheckisDistribute(const std::string& idNum);
// The ceilings of the case type for the member type chosen in the list (else the admission number's) and
// the schedule of the date shown into the shared clsNewRates; false when none exist (the clerk is told once per key: `told` holds
// the key of the last message; `tell` false: a step that only looks tells nothing).
bool LoadCeilings(std::string caseType, const std::string& shownDate, const std::string& admissionNumber,
                  std::string& told, int chosenMemberType = 0, bool tell = true);
// The O.R. ceiling of the RUV in the bracket of `type`, of the schedule just loaded; nothing (the clerk
// told once per RUV and bracket) when no bracket holds it.
rt::Money ORCeilingOfRUV(const std::string& ruv, int type, std::string& told);

// The ceilings of a case type as a generation's schedule gives them for one member type: room and board per
// day, drugs and others per confinement, whether the schedule prices the O.R. (without it the O.R. share
// stands as it was) and its O.R. rate of the case type chosen (used where no RUV is shown).
struct CaseTypeCeilings {
    rt::Money roomRate;
    rt::Money drugs;
    rt::Money others;
    bool hasORRates = false;
    rt::Money orRate;
};
// The New rules' ceilings as LoadCeilings just loaded them, with the O.R. rate of case index 0 to 4.
CaseTypeCeilings NewRulesCeilings(int caseIndex);
// While it lives, the O.R. ceiling notice waits: the first Search switches the case type (and so its
// ceilings) before the picker opens, and a case rate chosen there decides the shares, so the ceiling is
// then of no account. Show() tells what waited (when no case rate came of it); otherwise it is dropped.
class HeldORCeilingNotice {
public:
    HeldORCeilingNotice();
    ~HeldORCeilingNotice();
    HeldORCeilingNotice(const HeldORCeilingNotice&) = delete;
    HeldORCeilingNotice& operator=(const HeldORCeilingNotice&) = delete;
    void Show();

private:
    std::string* outer_;
    std::string notice_;
};
// Patient := bill - insurer on rows `from` to `last`.
void SetPatientShares(ui::EditGrid& grid, int from, int last);
// The admission's room-and-board (RA) bill lines as billing holds them.
double RoomBoardBill(const std::string& idNum);
void OpenCalculator();

// ---- The saved computation -------------------------------------------------------------------------------

template <class W> void RoomBoardBillAsSaved(W& w);

// The claim's saved computation as the opening reads it (none without one): the one this window goes by
// until its own save stores another.
template <class W> void ReadSavedComputation(W& w) {
    w.SavedComputation.reset();
    suite::ClaimComputation& c = ClaimObject().Amounts.Computation;
    if (!c.LoadComputation(w.IdNum())) return;
    const double insurer[] = {c.InsurerRoomBoard, c.InsurerDrug, c.InsurerOthers, c.InsurerOR};
    const double patient[] = {c.PatientRoomBoard, c.PatientDrug, c.PatientOthers, c.PatientOR};
    ComputationClaim::KnownSaved known;
    for (std::size_t i = 0; i < 4; ++i) {
        known.amounts.insurer[i] = rt::Money::FromDouble(insurer[i]).Rounded(2, rt::Money::Halves::ToEven);
        known.amounts.patient[i] = rt::Money::FromDouble(patient[i]).Rounded(2, rt::Money::Halves::ToEven);
    }
    if (W::kGeneration.RoomAndBoard)
        known.amounts.roomBoardBill = rt::Money::FromDouble(c.ActualRoomBoard).Rounded(2, rt::Money::Halves::ToEven);
    known.ruv = c.RUV;
    known.rvs = c.RVSCode;
    w.SavedComputation = known;
}

// The saved computation this window knows (its insurer and patient amounts, RUV and RVS) into the model,
// and drawn into the grid and labels; nothing when it knows none.
template <class W> void LoadTempActualAmount(W& w) {
    if (!w.SavedComputation) return;
    const ComputationClaim::KnownSaved& known = *w.SavedComputation;
    ComputationModel::Stored stored = known.amounts;
    stored.patientFollowsBill = PatientFollowsBill(w);
    w.Model.ShowSaved(stored);
    RoomBoardBillAsSaved(w);
    // Drawn from the model, which now holds the saved computation: what is shown is what was saved.
    for (int r = Rows<W>().first; r <= Rows<W>().last; ++r) {
        const int category = CategoryOfRow(W::kGeneration, r);
        SetCell(w.geCompute, r, kMedicare, w.Model.Insurer(category), "#########0.00");
        SetCell(w.geCompute, r, kPatient, w.Model.Patient(category), "#########0.00");
    }
    // The units as saved (12.6 stays 12.6: the fee, the O.R. bracket and the next save go by them); none
    // saved shows nothing.
    w.lblRUV.Caption(known.ruv == 0 ? std::string() : rt::PlainNumber(known.ruv));
    w.lblRVS.Caption(known.rvs);
    w.SavedAmountsLoaded = true;
}

// ---- Senior-citizen and PWD discount --------------------------------------------------------------------

// The discount on the bill of each category, from the claim object's bill.
template <class W> void LoadActual_Less_Senior(W& w) {
    const suite::ClaimBill& bill = ClaimObject().Bill;
    ComputationModel& m = w.Model;
    if (m.RoomAndBoard() != W::kGeneration.RoomAndBoard) m.Reset(W::kGeneration.RoomAndBoard);
    // The discount is taken off the bill as billing holds it, not off the amount shown to the cent.
    const rt::Money amounts[] = {bill.BillRoomBoard.Money(), bill.BillDrugs.Money(), bill.BillOthers.Money(),
                                 bill.BillOR.Money()};
    for (int r = Rows<W>().first; r <= Rows<W>().last; ++r) {
        const int category = CategoryOfRow(W::kGeneration, r);
        m.SetBill(category, amounts[category - 1]);
        m.SetDiscount(category, true);
    }
    m.Derive();
    DrawBills(w);
    ui::EditGrid& g = w.geCompute;
    // The patient's shares were worked out on the undiscounted bill: they follow the discounted one. A
    // saved computation still shown as stored shows the shares it was saved with (the recalculation before
    // the discount took them off the undiscounted bill).
    if (w.SavedComputationFound) {
        if (w.Model.SavedShown() && !w.Model.RecomputedSinceSaved()) {
            RoomBoardBillAsSaved(w);
            for (int r = Rows<W>().first; r <= Rows<W>().last; ++r) {
                const int category = CategoryOfRow(W::kGeneration, r);
                SetCell(g, r, kMedicare, w.Model.Insurer(category), "#########0.00");
                SetCell(g, r, kPatient, w.Model.Patient(category), "#########0.00");
            }
            SumComputeColumns(g, Rows<W>());
        }
        return;
    }
    // A share the discounted bill no longer holds (one worked out on the undiscounted bill) comes down with
    // it, as the model derives it; a share the discount leaves as it was keeps its text.
    for (int r = Rows<W>().first; r <= Rows<W>().last; ++r) {
        const rt::Money insurer = w.Model.Insurer(CategoryOfRow(W::kGeneration, r));
        if (GridMoney(g, r, kMedicare) != insurer) SetCell(g, r, kMedicare, insurer, "########0.00");
    }
    SetPatientShares(g, Rows<W>().first, Rows<W>().last);
    RecalculateGrid(w);
}

// The discount on the room-and-board cell alone as it stands; the other bills (all of them without room
// and board, where the bill carries its discount already) are only written in the cell pattern again.
template <class W> void LoadActual_Less_Senior_RA(W& w) {
    ComputationModel& m = w.Model;
    if constexpr (W::kGeneration.RoomAndBoard) {
        // The bill as it stands (the replaced one where the ceilings replaced it), to the cent as shown.
        m.SetBill(kRoomBoard, rt::CCur(rt::Format(m.Bill(kRoomBoard), "########0.00")));
        m.SetDiscount(kRoomBoard, true);
    }
    m.Derive();
    DrawBills(w, false);
}

// The room-and-board bill is discounted once: every recomputation passes here, and taking a fifth off each
// time would shrink the bill on every click. A room-and-board bill still as loaded, undiscounted, is the
// one not yet discounted. The discount is a bill rule of the later schedules.
template <class W> void DiscountRoomBoardOnce(W& w) {
    if constexpr (!W::kGeneration.LaterBillRules) return;
    if constexpr (!W::kGeneration.RoomAndBoard) {
        if (SeniorOrPWDDiscount(w.IdNum())) LoadActual_Less_Senior_RA(w);
        return;
    }
    const std::string asLoaded = rt::Format(ClaimObject().Bill.BillRoomBoard.Money(), "########0.00");
    const ComputationModel& m = w.Model;
    if (m.Discounted(kRoomBoard) || rt::Format(m.Bill(kRoomBoard), "########0.00") != asLoaded) return;
    if (SeniorOrPWDDiscount(w.IdNum())) LoadActual_Less_Senior_RA(w);
}

// ---- Spread of the tagged total after a manual allocation ----------------------------------------------

// The tagged compensable total without room charges, spread over drugs, others and the O.R. in proportion
// to their bills: each part is what is compensable in its category and what the insurer pays there (held
// by the bill alone, as "Allocate Over Case" holds it).
template <class W> void GetCompensableTotalLessRA(W& w) {
    const rt::Money compensableTotal = CompensableTotalLessRA(w.IdNum());
    ComputationModel& m = w.Model;
    w.SpreadRunningTotal = rt::Money();
    // Room and board is left out; the bills of the other three as the grid shows them.
    std::vector<rt::Money> bills;
    for (int category = kDrugs; category <= kOR; ++category)
        bills.push_back(rt::CCur(rt::Format(m.Bill(category), "########0.00")));
    const std::vector<rt::Money> parts = claims::SpreadOverBills(compensableTotal, bills);
    auto partOf = [&parts](int category) { return parts[static_cast<std::size_t>(category - kDrugs)]; };
    std::array<std::optional<rt::Money>, ComputationModel::kCategories> compensable{};
    compensable[kRoomBoard - 1] = m.Compensable(kRoomBoard);
    for (int category = kDrugs; category <= kOR; ++category)
        compensable[static_cast<std::size_t>(category - 1)] = partOf(category);
    m.ChangeCompensable(compensable);
    for (int category = kDrugs; category <= kOR; ++category) {
        const rt::Money share = m.AllocateOverCase(category, partOf(category));
        SetCell(w.geCompute, Row<W>(category), kMedicare, share, "########0.00");
        w.SpreadRunningTotal += share;
    }
    DrawCompensable(w, "########0.00");
    HonourCreditMemo(w);
    RecalculateGrid(w);
}

// ---- Insurer shares -------------------------------------------------------------------------------------

// Every category, room and board included: the insurer pays nothing, the patient the whole bill, and
// nothing is compensable until the tagged amounts are read again.
template <class W> void ClearInsurerShares(W& w) {
    ui::EditGrid& g = w.geCompute;
    std::array<std::optional<rt::Money>, ComputationModel::kCategories> nothing{};
    for (int r = Rows<W>().first; r <= Rows<W>().last; ++r)
        nothing[static_cast<std::size_t>(CategoryOfRow(W::kGeneration, r) - 1)] = rt::Money();
    w.Model.ChangeCompensable(nothing);
    for (int r = Rows<W>().first; r <= Rows<W>().last; ++r) {
        g.TextMatrix(r, kMedicare, "0.00");
        SetCell(g, r, kPatient, w.Model.Bill(CategoryOfRow(W::kGeneration, r)), "#########0.00");
    }
    DrawCompensable(w, "0.00");
    RecalculateGrid(w);
}

// Leaving the grid: without a case rate the drugs and others ceilings are re-applied, else recalculates.
template <class W> std::string LoadMedAmount(W& w);
// Leaving the grid. When the ceilings lowered a share the clerk sees it before anything else happens: the
// focus stays in the grid (Cancel) and the clerk is told, so a click on Save stores no other share than
// the one shown.
template <class W> void geCompute_Validate(W& w, bool& Cancel) {
    // Under an issued credit memo the insurer cells show nothing and the grid is locked: those are no
    // amounts of the clerk's (the memo holds the shares until it is withdrawn).
    if (!CreditMemoHeld(w))
        for (int r = Rows<W>().first; r <= Rows<W>().last; ++r)
            TypedInsurerIntoModel(w, r);
    // The ceilings hold only without a case rate.
    std::string lowered;
    if (!w.Model.AnyCaseRateChosen()) {
        ui::EditGrid& g = w.geCompute;
        const std::string before[] = {g.TextMatrix(Row<W>(kDrugs), kMedicare), g.TextMatrix(Row<W>(kOthers), kMedicare)};
        lowered = LoadMedAmount(w);
        // A share the ceiling lowered: the patient pays the rest. Any other patient's share stands as it
        // is shown (where the clerk enters the patient's shares, the one typed is the clerk's).
        for (int i = 0; i < 2; ++i) {
            const int r = Row<W>(i == 0 ? kDrugs : kOthers);
            if (g.TextMatrix(r, kMedicare) != before[i]) SetPatientShares(g, r, r);
        }
    }
    RecalculateGrid(w);
    if (lowered.empty()) return;
    Cancel = true;
    app::ReadSnapshot::EndBeforeDialog();
    ui::MsgBox("The Medicare share of " + lowered + " was lowered to its ceiling. Please check the amounts.",
               ui::vbInformation, "Information");
}
template <class W> void geCompute_Validate(W& w) {
    bool cancel = false;
    geCompute_Validate(w, cancel);
}

// ---- Ceilings by case type -----------------------------------------------------------------------------

// The case type's name as the clerk is asked about it ("Ordinary Case", ...); "" for none.
std::string CaseName(const std::string& letter);

// Selects the option of a case letter ("O", "I", "C", "D"); another letter selects none.
template <class W> void SelectCaseType(W& w, const std::string& letter) {
    ui::OptionButton* const options[] = {&w.optOrdinary, &w.optIntensive, &w.optCatastrophic, &w.optD};
    const std::string letters = "OICD";
    for (int i = 0; i < 4; ++i)
        if (letter.size() == 1 && letter[0] == letters[static_cast<std::size_t>(i)]) options[i]->Value(true);
}

// "O", "I", "C", "D" of the selected case-type option; "" when none.
template <class W> std::string GetCase(W& w) {
    if (w.optOrdinary.Value()) return "O";
    if (w.optIntensive.Value()) return "I";
    if (w.optCatastrophic.Value()) return "C";
    if (w.optD.Value()) return "D";
    return {};
}

template <class W> int CaseIndex(W& w);

// The member type the ceilings are read for: the one chosen in the list (the save stores it), else the
// claim's stored one, else 1.
template <class W> int CeilingMemberType(W& w) {
    const int chosen = w.cmbType.ListIndex() + 1;
    return chosen > 0 ? chosen : app::GetMemberType(ShownNumber(w));
}

// A generation with a schedule of its own gives its ceilings through the window:
// `std::optional<CaseTypeCeilings> ScheduleCeilings(caseLetter, memberType, tell)` (none when its schedule
// has none; the window tells the clerk once, where `tell`, and the amounts are left as they are) and
// `rt::Money ORCeilingOfRuv(ruv, caseNumber, told)` (the O.R. of the RUV's bracket, nothing when no bracket
// holds it, told once per key `ruv|caseNumber`). The others read the New rules' schedule of the date shown.
template <class W>
concept HasOwnSchedule = requires(W& w, const std::string& text, std::string& told) {
    { w.ScheduleCeilings(text, 1, true) } -> std::same_as<std::optional<CaseTypeCeilings>>;
    { w.ORCeilingOfRuv(text, 1, told) } -> std::same_as<rt::Money>;
};

// The ceilings of the selected case type (ordinary when none) for the member type, from the generation's
// schedule; none when the schedule has none (`tell`: the clerk is told once, by key).
template <class W> std::optional<CaseTypeCeilings> ReadCeilings(W& w, bool tell = true) {
    if constexpr (HasOwnSchedule<W>) {
        const std::string letter = GetCase(w);
        return w.ScheduleCeilings(letter.empty() ? std::string("O") : letter, CeilingMemberType(w), tell);
    } else {
        if (!LoadCeilings(GetCase(w), rt::Trim(ShownDate(w)), ShownNumber(w), w.CeilingsMissingTold,
                          w.cmbType.ListIndex() + 1, tell))
            return std::nullopt;
        return NewRulesCeilings(CaseIndex(w));
    }
}

// The O.R. ceiling of the RUV in the bracket of `type` from the generation's schedule (told once per key).
template <class W> rt::Money RuvORCeiling(W& w, const std::string& ruv, int type, std::string& told) {
    if constexpr (HasOwnSchedule<W>)
        return w.ORCeilingOfRuv(ruv, type, told);
    else
        return ORCeilingOfRUV(ruv, type, told);
}

// The chosen case rates spread over the grid (CaseRates.h).
template <class W> void SpreadCaseRateOverCategories(W& w);

// The tagged compensable amounts of the categories computed now into the "Actual" column as tagging left
// them, and into the model as data. The other categories keep what the window took in before: the tagging
// rows may have changed since on another workstation of the same clerk, and a change of days, which
// computes room and board alone, must not put that tagging into the drugs' or others' shares unseen.
template <class W> void TaggedIntoActualColumn(W& w, const std::vector<int>& categories) {
    std::array<std::optional<rt::Money>, ComputationModel::kCategories> tagged{};
    for (int category = 1; category <= ComputationModel::kCategories; ++category)
        tagged[static_cast<std::size_t>(category - 1)] = w.Model.Compensable(category);
    for (int category : categories) {
        const int r = Row<W>(category);
        w.geCompute.TextMatrix(r, kActual, app::GetTempActualAmount(w.IdNum(), std::to_string(category)));
        tagged[static_cast<std::size_t>(category - 1)] =
            rt::Trim(w.geCompute.TextMatrix(r, kActual)).empty()
                ? std::nullopt
                : std::optional<rt::Money>(GridMoney(w.geCompute, r, kActual));
    }
    w.Model.SetCompensable(tagged);
}

// Every category of the window's grid: the openings and the picker read all the tagging there is.
template <class W> void TaggedIntoActualColumn(W& w) {
    std::vector<int> categories;
    for (int r = Rows<W>().first; r <= Rows<W>().last; ++r)
        categories.push_back(CategoryOfRow(W::kGeneration, r));
    TaggedIntoActualColumn(w, categories);
}

// A ceiling share drawn into its insurer cell. A share that is the tagged amount below its ceiling shows
// as the tagged totals show ("1,234.00") in a grid with room and board; a share that stood where the
// schedule has no ceiling keeps its text while unchanged.
template <class W> void DrawCeilingShare(W& w, int category, rt::Money limit, const std::string* kept) {
    const ComputationModel& m = w.Model;
    ui::EditGrid& g = w.geCompute;
    const int r = Row<W>(category);
    const rt::Money share = m.Insurer(category);
    if (kept && share == GridMoney(g, r, kMedicare)) return;
    const rt::Money tagged = m.Compensable(category).value_or(rt::Money());
    const bool asTagged = W::kGeneration.RoomAndBoard && category != kOR && share == tagged && tagged < limit &&
                          tagged <= m.Bill(category);
    SetCell(g, r, kMedicare, share, asTagged ? "###,##0.00" : "#########0.00");
}

// The case index of the case type chosen, which picks the O.R. bracket: ordinary 0-30 (1), intensive 31-80
// (2), catastrophic 81-200 (3), D 201-500 (4); 0 when none is chosen.
template <class W> int CaseIndex(W& w) {
    return w.optOrdinary.Value()       ? 1
           : w.optIntensive.Value()    ? 2
           : w.optCatastrophic.Value() ? 3
           : w.optD.Value()            ? 4
                                       : 0;
}

// The room-and-board ceiling: the days times the daily rate, exactly.
template <class W> rt::Money RoomBoardCeiling(W& w, const CaseTypeCeilings& ceilings) {
    const rt::Money days = rt::CCur(rt::Val(w.txtDays.Text()));
    return ceilings.roomRate.MulDiv(days.Units(), 10000, 4, rt::Money::Halves::ToEven);
}

// The O.R. ceiling of the case type from the schedule read: the bracket of the RUV shown, or of the case
// type; none where the schedule has no O.R. rows and the generation prices the O.R. by case type (the
// share then stands as it was). `told`: the key of the last notice of an RUV no bracket holds.
template <class W>
std::optional<rt::Money> CaseTypeORCeiling(W& w, const CaseTypeCeilings& ceilings, int caseIndex, std::string& told) {
    if (ceilings.hasORRates) {
        const std::string ruv = rt::Trim(w.lblRUV.Caption());
        const int type = W::kGeneration.ORRateByCaseType ? caseIndex : 1;
        if (!ruv.empty()) return RuvORCeiling(w, ruv, type, told);
        if (W::kGeneration.ORRateByCaseType) return ceilings.orRate;
        return rt::Money(); // no RUV: no range holds it
    }
    if (!W::kGeneration.ORRateByCaseType) return ceilings.orRate;
    return std::nullopt;
}

// The ceilings of the case type chosen into the model while it shows the saved computation, where they do
// not count: a gesture that computes the claim again later (the credit memo withdrawn) holds the shares to
// this case type's ceilings, not to those of a case type chosen before. Data only, and quietly: a schedule
// without ceilings, or an RUV no bracket holds, is told when the claim is computed under it.
template <class W> void CaseTypeCeilingsIntoModel(W& w) {
    const int caseIndex = CaseIndex(w);
    if (caseIndex == 0) return;
    const std::optional<CaseTypeCeilings> ceilings = ReadCeilings(w, false);
    if (!ceilings) return;
    ComputationModel& m = w.Model;
    if constexpr (W::kGeneration.RoomAndBoard) m.SetCeiling(kRoomBoard, RoomBoardCeiling(w, *ceilings));
    m.SetCeiling(kDrugs, ceilings->drugs);
    m.SetCeiling(kOthers, ceilings->others);
    std::string told =
        rt::Trim(w.lblRUV.Caption()) + "|" + std::to_string(W::kGeneration.ORRateByCaseType ? caseIndex : 1);
    m.SetCeiling(kOR, CaseTypeORCeiling(w, *ceilings, caseIndex, told));
    m.Derive();
}

// A new RUV (an RVS chosen, the RUV taken away, the claim's automatic RUV shown) puts another O.R. bracket
// in force: the O.R. ceiling follows it as a computation under the case type takes it, so the insurer
// never pays the O.R. by the bracket of an RUV no longer shown. The ceiling is data while a case rate decides the shares or a saved
// computation is shown (quietly then: what is missing is told when the claim is computed under it); a
// share the clerk typed stands.
template <class W> void ORCeilingFollowsRuv(W& w) {
    if (w.CeilingsAwaitRuv) return;
    const int caseIndex = CaseIndex(w);
    if (caseIndex == 0) return;
    const bool savedShown = w.Model.SavedShown() && !w.Model.RecomputedSinceSaved();
    const std::optional<CaseTypeCeilings> ceilings = ReadCeilings(w, !savedShown);
    if (!ceilings) return;
    std::string quiet =
        rt::Trim(w.lblRUV.Caption()) + "|" + std::to_string(W::kGeneration.ORRateByCaseType ? caseIndex : 1);
    const auto ceiling = CaseTypeORCeiling(w, *ceilings, caseIndex, savedShown ? quiet : w.ORRangeMissingTold);
    if (!ceiling) return;
    ComputationModel& m = w.Model;
    m.SetCeiling(kOR, *ceiling);
    m.Derive();
    if (m.AnyCaseRateChosen()) return;
    DrawComputeGrid(w);
    // The O.R. priced again as under the case type: the patient pays the rest of its bill, also where the
    // patient's shares are otherwise the clerk's (a share the clerk typed, and a saved one shown, stand).
    if (!savedShown && !m.Typed(kOR)) {
        SetCell(w.geCompute, Row<W>(kOR), kPatient, m.Patient(kOR), "#########0.00");
        RecalculateGrid(w);
    }
}

// The ceilings of the case type into the model (RoomOnly: only the days changed) and the insurer cells
// drawn from what it derives: each share no more than its ceiling, the tagged amount and the bill. Room
// and board is the days times the daily rate; the O.R. the bracket of the RUV, or of the case type, or
// (no operating-room rows) the share as it stood. Below its ceiling the tagged room and board becomes the
// room-and-board bill where the generation says so (TaggedRoomReplacesBill); elsewhere only the share is
// lowered to it and the patient pays the rest of the bill.
template <class W> void LoadTempAmounts(W& w, bool RoomOnly) {
    // The opening computes the ceilings once the claim's RUV is shown, not on its earlier steps.
    if (w.CeilingsAwaitRuv) return;
    const std::optional<CaseTypeCeilings> ceilings = ReadCeilings(w);
    if (!ceilings) return;
    ComputationModel& m = w.Model;
    // The ceilings are a computation of the claim: a saved one shown before no longer stands.
    m.SetCeiling(kDrugs, ceilings->drugs);
    m.SetCeiling(kOthers, ceilings->others);
    // A change of days computes room and board alone: after "Allocate Actual" the other categories keep
    // the whole bills shown, as the clerk's amounts held by their bills.
    std::array<std::optional<rt::Money>, ComputationModel::kCategories> actualKept{};
    if (RoomOnly && m.ActualBillAllocated() && !m.AnyCaseRateChosen())
        for (int category = kDrugs; category <= kOR; ++category)
            actualKept[static_cast<std::size_t>(category - 1)] = m.Insurer(category);
    m.Recomputed();
    for (int category = kDrugs; category <= kOR; ++category)
        if (const auto& kept = actualKept[static_cast<std::size_t>(category - 1)])
            m.AllocateOverCase(category, *kept);
    ui::EditGrid& g = w.geCompute;
    // With a case rate chosen the ceilings do not count (a change of case type, member type or days keeps
    // the case rates' shares); the model keeps them for when none is chosen.
    // A saved case rate (a claim opened again) is chosen in the model since the opening.
    if (m.AnyCaseRateChosen()) {
        DiscountRoomBoardOnce(w);
        SpreadCaseRateOverCategories(w);
        return;
    }
    ComputeStatus("Computing Medicare Deduction...");

    const int caseIndex = CaseIndex(w);
    // The categories computed now, and those whose share stands as it was (no case type, or no O.R. rows).
    std::vector<int> categories;
    if (W::kGeneration.RoomAndBoard) categories.push_back(kRoomBoard);
    if (!RoomOnly) categories.insert(categories.end(), {kDrugs, kOthers, kOR});
    std::array<std::optional<std::string>, ComputationModel::kCategories> kept{};
    auto keep = [&](int category) {
        kept[static_cast<std::size_t>(category - 1)] = g.TextMatrix(Row<W>(category), kMedicare);
    };
    std::array<rt::Money, ComputationModel::kCategories> limit{};
    auto ceiling = [&](int category, rt::Money amount) {
        m.SetCeiling(category, amount);
        limit[static_cast<std::size_t>(category - 1)] = amount;
    };
    if (caseIndex == 0) {
        for (int category : categories)
            keep(category);
    } else {
        // A generation without room and board (out-patient) has no days to price.
        if constexpr (W::kGeneration.RoomAndBoard) {
            const rt::Money roomBoard = RoomBoardCeiling(w, *ceilings);
            w.RoomBoardAmount = roomBoard.ToDouble();
            ceiling(kRoomBoard, roomBoard);
        }
        if (!RoomOnly) {
            ceiling(kDrugs, ceilings->drugs);
            ceiling(kOthers, ceilings->others);
            if (const auto or_ = CaseTypeORCeiling(w, *ceilings, caseIndex, w.ORRangeMissingTold))
                ceiling(kOR, *or_);
            else
                keep(kOR);
        }
    }

    TaggedIntoActualColumn(w, categories);
    DiscountRoomBoardOnce(w);
    // The shares of the categories computed now are the ceilings' again, not what the clerk typed before.
    for (int category : categories)
        m.ClearTyped(category);
    for (int category : categories) {
        const auto& shown = kept[static_cast<std::size_t>(category - 1)];
        if (!shown) continue;
        // No ceiling: the share as it stood, within what is compensable and the bill.
        const rt::Money stood = GridMoney(g, Row<W>(category), kMedicare);
        limit[static_cast<std::size_t>(category - 1)] = stood;
        if (category == kOR) m.SetCeiling(kOR, std::nullopt);
        m.TypeInsurer(category, std::min(stood, m.CompensableUnderCeiling(category)));
    }
    const bool roomBillReplaced = W::kGeneration.RoomAndBoard && W::kGeneration.TaggedRoomReplacesBill &&
                                  m.RoomBoardBillAsCompensable(limit[kRoomBoard - 1]);
    m.Derive();
    if (roomBillReplaced) SetCell(g, kRoomBoard, kActualHB, m.Bill(kRoomBoard), "###,##0.00");
    for (int category : categories) {
        const auto& shown = kept[static_cast<std::size_t>(category - 1)];
        DrawCeilingShare(w, category, limit[static_cast<std::size_t>(category - 1)], shown ? &*shown : nullptr);
        // The patient's shares outside room and board follow (room and board's with the recalculation).
        if (category != kRoomBoard)
            SetCell(g, Row<W>(category), kPatient, m.Patient(category), "#########0.00");
    }
    HonourCreditMemo(w);
    ComputeStatus("");
}

// After tagging, a category outside drugs and others (which LoadTypeFixedAmount prices) priced by its ceiling
// in force, as a computation under the case type prices it: the lower of the ceiling, what tagging left
// compensable and the bill, the patient the rest; below its ceiling the tagged room and board becomes the
// room-and-board bill where the generation says so.
// False, and nothing changed, where no ceiling is in force or nothing tagged came back: the share stands.
template <class W> bool CeilingShareAfterTagging(W& w, int category) {
    ComputationModel& m = w.Model;
    const std::optional<rt::Money> ceiling = m.Ceiling(category);
    if (!ceiling || !m.Compensable(category) || m.AnyCaseRateChosen()) return false;
    m.ClearTyped(category);
    if constexpr (W::kGeneration.RoomAndBoard && W::kGeneration.TaggedRoomReplacesBill) {
        if (category == kRoomBoard && m.RoomBoardBillAsCompensable(*ceiling))
            SetCell(w.geCompute, Row<W>(kRoomBoard), kActualHB, m.Bill(kRoomBoard), "###,##0.00");
    }
    m.Derive();
    DrawCeilingShare(w, category, *ceiling, nullptr);
    // The patient pays the rest of the bill, as after a computation under the case type.
    SetCell(w.geCompute, Row<W>(category), kPatient, m.Patient(category), "#########0.00");
    return true;
}

// A computation may have been worked out on the room-and-board bill its ceiling replaced by the compensable
// amount (a case rate chosen afterwards is spread over that bill). The save stores the bill it was worked
// out on: a saved computation shown again whose room-and-board shares make that stored bill, below the bill
// as billing holds it now, had its bill replaced, and it is replaced again by the saved bill, so that the
// bill, the shares and the patient's part are those saved, whoever opens the claim and whatever tagging was
// redone since (a recompute starts the tagging again; the saved computation stands until the clerk computes
// again). Shares that make another amount were saved over billing's bill.
template <class W> void RoomBoardBillAsSaved(W& w) {
    if constexpr (W::kGeneration.RoomAndBoard) {
        ComputationModel& m = w.Model;
        const ComputationModel::Stored* saved = m.SavedComputation();
        if (!saved || !saved->roomBoardBill || m.RecomputedSinceSaved() || GetCase(w).empty()) return;
        const rt::Money savedOn = *saved->roomBoardBill;
        if (savedOn == m.Bill(kRoomBoard)) return; // saved on the bill as it stands
        if (saved->insurer[kRoomBoard - 1] + saved->patient[kRoomBoard - 1] != savedOn) return;
        // The bill was replaced under the ceiling in force when it was computed, which a later choice (a
        // member type without a schedule, or with a lower ceiling) may have changed before the save: the
        // saved bill, below billing's, stands as saved whatever the ceilings now say.
        if (m.RoomBoardBillAsCompensable(m.Bill(kRoomBoard), savedOn)) {
            m.Derive();
            SetCell(w.geCompute, kRoomBoard, kActualHB, m.Bill(kRoomBoard), "###,##0.00");
        }
    }
}

// Applies the selected case type (RoomOnly: only the days changed): the saved computation when there is
// one, else the ceilings capped by the tagged amounts.
template <class W> void ComputeUnderCaseType(W& w, bool RoomOnly) {
    const std::string code = GetCase(w);
    ui::EditGrid& g = w.geCompute;
    g.Col(1);
    bool loadedSaved = false;
    // The saved computation this window knows; one another workstation stored since is not this one's.
    if (w.SavedComputation) {
        const bool savedTypeKnown = !CaseName(w.SavedCaseType).empty();
        if (code == w.SavedCaseType) {
            // The same case type again: only the member type or the days changed.
            const bool sameCaseType = w.Model.CaseType() == code;
            w.Model.SetCaseType(code);
            // A case rate chosen since the opening stands (a change of member type or days keeps its
            // shares), and so does a computation made since on this case type (tagging, a withdrawn
            // credit memo); otherwise the saved case type brings back the saved amounts.
            const bool recomputed = w.Model.SavedShown() && w.Model.RecomputedSinceSaved();
            if (recomputed && (w.Model.AnyCaseRateChosen() || sameCaseType)) {
                LoadTempAmounts(w, RoomOnly);
            } else {
                LoadTempActualAmount(w);
                loadedSaved = true;
            }
        } else if (savedTypeKnown && !code.empty()) {
            // A saved claim's case type changes only when the clerk says so: the saved amounts go with
            // the saved case type, so "No" puts the case type back with them (its own step, on the saved
            // case type, shows the saved amounts again). A case type the clerk has accepted is computed
            // again without asking (the days or the member type changed).
            bool recompute = code == w.Model.CaseType();
            if (!recompute) {
                app::ReadSnapshot::EndBeforeDialog();
                recompute = ui::MsgBox("Do you want to compute under " + CaseName(code), ui::vbYesNo, "REMARKS") ==
                            ui::vbYes;
            }
            w.Model.SetCaseType(recompute ? code : w.SavedCaseType);
            if (recompute) {
                LoadTempAmounts(w, RoomOnly);
            } else {
                // A computation made since the saved one was shown (a case rate, tagging, a withdrawn
                // credit memo) stands: only the case type goes back, and its own step computes on it.
                if (!(w.Model.SavedShown() && w.Model.RecomputedSinceSaved())) {
                    LoadTempActualAmount(w);
                    loadedSaved = true;
                }
                SelectCaseType(w, w.SavedCaseType);
            }
            if constexpr (W::kGeneration.AsksBeforeRecomputing) w.FirstCaseTypeLoad = false;
        } else {
            // No saved case type to go back to yet (the opening's own choice, made before the saved type
            // is read): the saved amounts stay shown.
            if constexpr (W::kGeneration.AsksBeforeRecomputing) {
                if (!code.empty() && !savedTypeKnown && !w.Opening) {
                    // The clerk's choice on a computation saved without a case type: there is none to go
                    // back to, so the claim is computed under the case type chosen; the case type a save
                    // stores is always the one its shares were computed under.
                    w.FirstCaseTypeLoad = false;
                    w.Model.SetCaseType(code);
                    LoadTempAmounts(w, RoomOnly);
                } else if (w.FirstCaseTypeLoad) {
                    w.FirstCaseTypeLoad = false;
                    LoadTempActualAmount(w);
                    loadedSaved = true;
                } else if (!code.empty() && !savedTypeKnown) {
                    // The opening's case type on a computation saved without one, already shown: it stays
                    // shown with that case type's ceilings beside it (a tagging afterwards prices by the
                    // case type shown); once a computation was made since, the claim is computed under the
                    // case type, as there is none saved to go back to.
                    if (w.Model.SavedShown() && !w.Model.RecomputedSinceSaved()) {
                        loadedSaved = true;
                    } else {
                        w.Model.SetCaseType(code);
                        LoadTempAmounts(w, RoomOnly);
                    }
                }
            } else if (w.SavedAmountsLoaded) {
                LoadTempActualAmount(w);
                w.SavedAmountsLoaded = false;
                loadedSaved = true;
            }
        }
        if constexpr (W::kGeneration.AsksBeforeRecomputing) w.CaseTypeComputed = true;
        w.SavedComputationFound = true;
        w.SavedComputationLoaded = true;
    } else {
        w.Model.SetCaseType(code);
        if (CataractChosen(w)) {
            // A cataract case is computed without tagging.
            w.Claim.WithoutTagging(true);
            w.Claim.Computed();
            w.ApplyButtons();
        }
        LoadTempAmounts(w, RoomOnly);
    }
    if (loadedSaved)
        CaseTypeCeilingsIntoModel(w);
    else
        SetPatientShares(g, Rows<W>().first, Rows<W>().last);
    RecalculateGrid(w);

    // The bill rules of the later schedules (the older schedule's bills are the claim object's).
    if constexpr (!W::kGeneration.LaterBillRules) {
    } else if constexpr (!W::kGeneration.RoomAndBoard) {
        if (SeniorOrPWDDiscount(w.IdNum())) LoadActual_Less_Senior_RA(w);
    } else if (app::profile::BillsRoomAndBoardAsCharged()) {
        w.RoomBoardAmount = RoomBoardBill(w.IdNum());
        w.Model.SetBill(kRoomBoard, rt::CCur(rt::Format(w.RoomBoardAmount, "#########0.00")));
        w.Model.SetDiscount(kRoomBoard, false);
        w.Model.Derive();
        // The saved computation shown as stored keeps the bill it was worked out on, where its ceiling had
        // replaced billing's by the compensable amount: shown = saved until the clerk computes again.
        if (loadedSaved) RoomBoardBillAsSaved(w);
        SetCell(g, kRoomBoard, kActualHB, w.Model.Bill(kRoomBoard), "#########0.00");
        // A fresh room-and-board bill: its discount is due now.
        if (SeniorOrPWDDiscount(w.IdNum())) LoadActual_Less_Senior_RA(w);
        // The shares follow the bill billing gave again: a case rate is spread over the bills as they now
        // stand; without one, room and board's share is held to its new bill. The patient pays the rest.
        if (w.Model.AnyCaseRateChosen())
            DrawInsurerShares(w);
        else if (GridMoney(g, kRoomBoard, kMedicare) != w.Model.Insurer(kRoomBoard))
            SetCell(g, kRoomBoard, kMedicare, w.Model.Insurer(kRoomBoard), "#########0.00");
        RecalculateGrid(w);
        HonourCreditMemo(w);
    }
}

// The clerk changes what the ceilings are read by (the member type, the days) on a claim that shows its
// saved computation under the saved case type, without a case rate: the claim is computed again under that
// case type, as after tagging. Shown on, the saved amounts would stand beside a member type or days they
// were not worked out on, and a save would store the new member type beside the old type's amounts. A
// change of days prices room and board alone: the other categories keep their saved shares, as the clerk's.
// The opening's own steps, another clerk's computation and a case rate's shares (the ceilings do not count
// under it) show the saved amounts as before.
template <class W> void ComputeUnderChangedBasis(W& w, bool RoomOnly) {
    ComputationModel& m = w.Model;
    const std::string code = GetCase(w);
    if (!w.CeilingsAwaitRuv && !w.Claim.SavedByAnother() && m.SavedShown() && !m.RecomputedSinceSaved() &&
        !m.AnyCaseRateChosen() && !m.CreditMemoIssued() && !code.empty() && code == w.SavedCaseType &&
        m.CaseType() == code &&
        // Without a schedule for the member type or days chosen the clerk is told, and the saved amounts
        // stand as shown: there are no ceilings to compute them again by.
        ReadCeilings(w)) {
        std::array<rt::Money, ComputationModel::kCategories> saved{};
        for (int category = 1; category <= ComputationModel::kCategories; ++category)
            saved[static_cast<std::size_t>(category - 1)] = m.Insurer(category);
        m.Recomputed();
        if (RoomOnly)
            for (int category = kDrugs; category <= kOR; ++category)
                m.TypeInsurer(category, saved[static_cast<std::size_t>(category - 1)]);
    }
    ComputeUnderCaseType(w, RoomOnly);
}

// The drugs and others ceilings of the case type into the model; false when the schedule has none or no
// case type is chosen.
template <class W> bool DrugsAndOthersCeilingsIntoModel(W& w) {
    const std::optional<CaseTypeCeilings> ceilings = ReadCeilings(w);
    if (!ceilings || GetCase(w).empty()) return false;
    w.Model.SetCeiling(kDrugs, ceilings->drugs);
    w.Model.SetCeiling(kOthers, ceilings->others);
    w.Model.Derive();
    return true;
}

// Re-check of the drugs and others insurer cells after a manual edit: the model holds the clerk's share
// within the ceiling, what is tagged and the bill.
// The names of the categories whose share it lowered ("Drugs", "Drugs and Xray/Lab/Others"); "" when none.
template <class W> std::string LoadMedAmount(W& w) {
    std::string names;
    if (!DrugsAndOthersCeilingsIntoModel(w)) return names;
    ComputationModel& m = w.Model;
    ui::EditGrid& g = w.geCompute;
    for (int category : {kDrugs, kOthers}) {
        const int r = Row<W>(category);
        const rt::Money shown = GridMoney(g, r, kMedicare);
        TypedInsurerIntoModel(w, r);
        m.HoldWithinCeiling(category);
        if (m.Insurer(category) >= shown) continue;
        SetCell(g, r, kMedicare, m.Insurer(category), "#########0.00");
        names += (names.empty() ? "" : " and ") + rt::Trim(g.TextMatrix(r, 0));
    }
    return names;
}

// Re-check of the drugs and others insurer cells after tagging: each the lower of its ceiling and what is
// now compensable (within the bill), whatever was typed before. Without ceilings (none for the member type
// and case type, or no case type) the shares shown stand, and the computation holds them as shown rather
// than the ceilings of an earlier choice.
template <class W> void LoadTypeFixedAmount(W& w) {
    if (!DrugsAndOthersCeilingsIntoModel(w)) {
        // The cells are left as they are; the model takes each share shown as the clerk's. A cell that shows
        // nothing (no case type computed yet) holds nothing, or the save would store the tagged amount the
        // clerk never saw there.
        for (int category : {kDrugs, kOthers}) {
            const std::string& text = w.geCompute.TextMatrix(Row<W>(category), kMedicare);
            if (!rt::IsAmount(text)) continue;
            const rt::Money shown = GridMoney(w.geCompute, Row<W>(category), kMedicare);
            if (shown != w.Model.Insurer(category)) w.Model.TypeInsurer(category, shown);
        }
        return;
    }
    ComputationModel& m = w.Model;
    for (int category : {kDrugs, kOthers})
        m.ClearTyped(category);
    m.Derive();
    for (int category : {kDrugs, kOthers})
        SetCell(w.geCompute, Row<W>(category), kMedicare, m.Insurer(category), "#########0.00");
    HonourCreditMemo(w);
}

// ---- Small controls on the grid -------------------------------------------------------------------------

// An operation type's fixed O.R. amount, when the O.R. has a bill and the option is chosen.
template <class W> void SetOperationAmount(W& w, const ui::OptionButton& option, double amount) {
    // The operation types' fixed amounts are ceilings: beside a chosen case rate they do not count, and the
    // case rates' shares stand.
    if (w.Model.Bill(kOR) > rt::Money() && option.Value() && !w.Model.AnyCaseRateChosen()) {
        // The clerk's choice of O.R. share, never more than the O.R. bill.
        w.Model.TypeInsurer(kOR, rt::Money::FromDouble(amount));
        SetCell(w.geCompute, kOR, kMedicare, w.Model.Insurer(kOR), "#########0.00");
    }
    HonourCreditMemo(w);
    RecalculateGrid(w);
}

template <class W> void CaseTypeChosen(W& w) {
    // Another clerk's computation keeps the case type it was saved with, and its shares: an option set
    // by code (the frame is closed to the clerk) goes back without computing anything.
    if (w.Claim.SavedByAnother()) {
        if (GetCase(w) != w.SavedCaseType) SelectCaseType(w, w.SavedCaseType);
        return;
    }
    ComputeUnderCaseType(w, false);
    // A case type is computed on tagged charges.
    w.Claim.WithoutTagging(false);
    w.ApplyButtons();
}

template <class W> void WireRoomAndOperations(W& w);

// The cataract option, where the generation has it: a cataract case needs no charge tagging and is computed
// so; any other waits for its tagging. WireComputeGrid wires it; a window whose cataract choice is wired
// apart from its grid (with its packages) calls it too (the same handler).
template <class W> void WireCataractOption(W& w) {
    if constexpr (requires { w.optCataract; })
        for (int i = 0; i < 2; ++i)
            w.optCataract(i).Click = [&w] {
                const bool cataract = w.optCataract(0).Value();
                w.Claim.WithoutTagging(cataract);
                // Where the hospital tags no charges there is no tagging to wait for (a listed case rate's wish
                // for it stands): the claim is computed on its charges as they are, and the clerk's correction
                // is there to save and print, or it would be lost with no tagging to bring Save back.
                if (cataract || !app::Shared().isAllowSlashing)
                    w.Claim.Computed();
                else
                    w.Claim.WantTagging(true);
                w.ApplyButtons();
            };
}

// The processing option "&FP", where the generation has it: the insurer's shares become what is
// compensable, unless the claim's figures are settled already (billing computed it, or a saved computation
// was found: the generation says which). WireComputeGrid wires it; a window whose processing choice is
// wired apart from its grid calls it too (the same handler).
template <class W> void WireProcessingOption(W& w) {
    if constexpr (requires { w.optFP; })
        w.optFP.Click = [&w] {
            const bool settled = W::kGeneration.ProcessingUntilBillingComputes ? w.Claim.ComputedInBilling()
                                                                               : w.SavedComputationFound;
            if (!settled) TakeInsurerSharesAsCompensable(w);
        };
}

// Where the patient's shares do not follow the bill at every recalculation, an insurer's share the clerk
// types into drugs or others without a case rate shows the patient's part of the rest at once; leaving the
// grid then lowers it to a ceiling as before (and the patient's part with it). A patient's share the clerk
// types afterwards stands: no commit and no leaving of the grid puts another in its place, so the save
// stores the one shown.
template <class W> void PatientFollowsTypedInsurer(W& w, int row) {
    if (PatientFollowsBill(w) || w.Model.AnyCaseRateChosen() || CreditMemoHeld(w)) return;
    if (row == Row<W>(kDrugs) || row == Row<W>(kOthers)) SetPatientShares(w.geCompute, row, row);
}

// The grid, the case-type options, the days and the operation types to their handlers; run by the window's
// constructor.
template <class W> void WireComputeGrid(W& w) {
    ui::EditGrid& g = w.geCompute;
    g.AfterEdit = [&w] {
        ui::EditGrid& grid = w.geCompute;
        const int r = grid.Row(), c = grid.Col();
        // The amount taken shows as the grid's other amounts do ("3500" as 3500.00), and the model takes it
        // as shown: a typed third decimal is not kept where the cell no longer shows it.
        if (r >= Rows<W>().first && r <= Rows<W>().last && c >= kActualHB && c <= kActual) {
            const std::string& text = grid.TextMatrix(r, c);
            if (!rt::Trim(text).empty() && rt::IsAmount(text))
                SetCell(grid, r, c, GridMoney(grid, r, c), "#########0.00");
        }
        if (c == kMedicare) {
            TypedInsurerIntoModel(w, r);
            ActualFollowsTypedInsurer(w, r);
            PatientFollowsTypedInsurer(w, r);
        }
        RecalculateGrid(w);
    };
    g.Validate = [&w](bool& Cancel) { geCompute_Validate(w, Cancel); };
    WireCataractOption(w);
    // "Hosp Claim", chosen by the clerk or by the saved flags.
    w.optPTB.On(&ui::OptionButton::Click, [&w](int Index) {
        w.Claim.HospitalClaim(Index == 1);
        w.ApplyButtons();
    });
    w.cmdCalc.Click = [] { OpenCalculator(); };
    WireProcessingOption(w);
    for (ui::OptionButton* option : {&w.optOrdinary, &w.optIntensive, &w.optCatastrophic, &w.optD})
        option->Click = [&w] { CaseTypeChosen(w); };
    if constexpr (W::kGeneration.RoomAndBoard) WireRoomAndOperations(w);
}

// The room-and-board days, the operation types and the senior allocation of the in-patient grid.
template <class W> void WireRoomAndOperations(W& w) {
    // "Allocate Actual": the model's gesture; the grid draws what it derives. A generation without the
    // button has no such allocation.
    if constexpr (requires { w.cmdSeniorAllocate; })
        w.cmdSeniorAllocate.Click = [&w] {
            w.Model.AllocateActualBill();
            DrawComputeGrid(w);
        };
    // The operation types, where the generation has them.
    if constexpr (requires { w.optMajor; }) {
        w.optMajor.Click = [&w] { SetOperationAmount(w, w.optMajor, kMajorOR); };
        w.optMedium.Click = [&w] { SetOperationAmount(w, w.optMedium, kMediumOR); };
        w.optMinor.Click = [&w] { SetOperationAmount(w, w.optMinor, kMinorOR); };
    }
    w.txtDays.KeyPress = [](int& KeyAscii) {
        if (KeyAscii != ui::vbKeyBack && (KeyAscii < '0' || KeyAscii > '9')) KeyAscii = 0;
    };
    w.txtDays.Change = [&w] { ComputeUnderChangedBasis(w, true); };
    w.UpDown.DownClick = [&w] {
        const double days = rt::Val(w.txtDays.Text());
        if (days >= 2) w.txtDays.Text(rt::PlainNumber(days - 1));
    };
    w.UpDown.UpClick = [&w] { w.txtDays.Text(rt::PlainNumber(rt::Val(w.txtDays.Text()) + 1)); };
}

} // namespace compute::common
