#include "compute/common/ComputationModel.h"

#include <algorithm>
#include <cassert>
#include <utility>

#include "claims/CaseRates.h"
#include "claims/Discount.h"
#include "claims/Spread.h"
#include "platform/runtime/Format.h"

namespace compute::common {

namespace {

std::string Amount(rt::Money m) {
    return rt::Format(m, "###,###,##0.00");
}

const char* const kNames[] = {"Room and Board", "Drugs", "Xray/Lab/Others", "O.R."};

} // namespace

void ComputationModel::Reset(bool roomAndBoard) {
    roomAndBoard_ = roomAndBoard;
    bills_ = {};
    discounted_ = {};
    tagged_ = ceilings_ = typed_ = {};
    unchecked_ = {};
    overCase_ = {};
    caseRates_ = {};
    feesWithHospitalPart_ = false;
    caseAmount_ = rt::Money();
    allocation_.reset();
    nothingSpreadsCompensable_ = false;
    allocatesManually_ = false;
    manualRoom_ = rt::Money();
    tagsCharges_ = true;
    paidByCaseRates_ = false;
    caseType_.clear();
    memberType_ = 0;
    saved_.reset();
    recomputed_ = false;
    actualBill_ = false;
    creditMemo_.reset();
    Derive();
}

void ComputationModel::SetBill(int category, rt::Money bill) {
    if (!Shares(category)) return;
    bills_[Index(category)] = bill;
}

void ComputationModel::SetDiscount(bool discounted) {
    discounted_.fill(discounted);
    Derive();
    Checked();
}

void ComputationModel::SetDiscount(int category, bool discounted) {
    if (!Shares(category)) return;
    discounted_[Index(category)] = discounted;
}

bool ComputationModel::Discounted() const {
    return std::any_of(discounted_.begin(), discounted_.end(), [](bool d) { return d; });
}

void ComputationModel::TaggedAmountsChanged(const std::array<std::optional<rt::Money>, kCategories>& tagged) {
    tagged_ = tagged;
    if (!roomAndBoard_) tagged_[0].reset();
    // The shares are worked out again from what is now compensable.
    typed_ = {};
    unchecked_ = {};
    // New compensable amounts are a computation of the claim: the saved shares no longer stand.
    recomputed_ = true;
    actualBill_ = false;
    Derive();
    Checked();
}

void ComputationModel::SetCeiling(int category, std::optional<rt::Money> ceiling) {
    if (!Shares(category)) return;
    ceilings_[Index(category)] = ceiling;
}

void ComputationModel::ClearCeilings() {
    ceilings_ = {};
}

void ComputationModel::SetCompensable(const std::array<std::optional<rt::Money>, kCategories>& tagged) {
    tagged_ = tagged;
    if (!roomAndBoard_) tagged_[0].reset();
}

void ComputationModel::ChangeCompensable(const std::array<std::optional<rt::Money>, kCategories>& compensable) {
    SetCompensable(compensable);
    // The clerk's amounts in drugs and others are checked against what is now compensable as the clerk
    // leaves the grid.
    for (int c = FirstCategory(); c <= kCategories; ++c)
        if (typed_[Index(c)] && CeilingHoldsTyped(c) && !overCase_[Index(c)]) unchecked_[Index(c)] = true;
    Derive();
    Checked();
}

bool ComputationModel::RoomBoardBillAsCompensable(rt::Money limit, std::optional<rt::Money> compensable) {
    const std::optional<rt::Money> tagged = compensable ? compensable : tagged_[0];
    if (!roomAndBoard_ || !tagged) return false;
    // A compensable amount above the bill (of the bill before its discount) never raises the bill.
    if (!(*tagged < limit) || *tagged > Bill(1)) return false;
    bills_[0] = *tagged;
    discounted_[0] = false;
    return true;
}

void ComputationModel::SetCaseType(const std::string& letter) {
    caseType_ = letter;
}

void ComputationModel::SetMemberType(int memberType) {
    memberType_ = memberType;
}

void ComputationModel::SetAllocatesManually(bool manual, rt::Money room) {
    allocatesManually_ = manual;
    manualRoom_ = manual && roomAndBoard_ ? std::max(rt::Money(), room) : rt::Money();
}

rt::Money ComputationModel::RoomHeldForAllocation() const {
    if (!allocatesManually_ || !roomAndBoard_) return {};
    return std::min(manualRoom_, std::max(rt::Money(), Bill(1)));
}

void ComputationModel::SetTagsCharges(bool tags) {
    tagsCharges_ = tags;
}

rt::Money ComputationModel::CompensableForShares(int category) const {
    if (!Shares(category)) return {};
    if (const auto& tagged = tagged_[Index(category)]) return *tagged;
    return tagsCharges_ ? rt::Money() : std::max(rt::Money(), Bill(category));
}

void ComputationModel::SetPaidByCaseRates(bool byCaseRates) {
    paidByCaseRates_ = byCaseRates;
}

rt::Money ComputationModel::CompensableUnderCeiling(int category) const {
    if (!Shares(category)) return {};
    if (paidByCaseRates_) return tagged_[Index(category)].value_or(rt::Money());
    return CompensableForShares(category);
}

void ComputationModel::ChooseCaseRate(int index, const CaseRate& rate) {
    CaseRate& slot = caseRates_[static_cast<std::size_t>(index)];
    slot = rate;
    slot.multiplier = std::max(1, rate.multiplier);
    if (!slot.Chosen()) {
        // No case rate has no price.
        slot.packageId = rate.packageId.empty() ? "1" : rate.packageId;
        slot.hospitalPart = slot.professionalFee = rt::Money();
    }
    // Another case rate makes the allocation and the amounts typed over the old spread meaningless.
    allocation_.reset();
    typed_ = {};
    unchecked_ = {};
    recomputed_ = true;
    actualBill_ = false;
    Derive();
    Checked();
}

void ComputationModel::RemoveCaseRate(int index) {
    CaseRate none;
    none.packageId = "1";
    ChooseCaseRate(index, none);
}

void ComputationModel::SetMultiplier(int index, int multiplier) {
    caseRates_[static_cast<std::size_t>(index)].multiplier = std::max(1, multiplier);
    recomputed_ = true;
    actualBill_ = false;
    Derive();
    Checked();
}

void ComputationModel::SetProfessionalFee(int index, rt::Money oneClaim) {
    CaseRate& slot = caseRates_[static_cast<std::size_t>(index)];
    if (!slot.Chosen()) return;
    slot.professionalFee = oneClaim;
    // Where the doctors' part goes with the hospital part the case amount changed with it.
    if (feesWithHospitalPart_) {
        recomputed_ = true;
        actualBill_ = false;
    }
    Derive();
    Checked();
}

void ComputationModel::SetFeesWithHospitalPart(bool with) {
    feesWithHospitalPart_ = with;
}

rt::Money ComputationModel::CaseRateAmount(int index) const {
    const CaseRate& r = CaseRateAt(index);
    return r.Chosen() ? claims::Times({r.hospitalPart, r.professionalFee}, r.multiplier).hospital : rt::Money();
}

rt::Money ComputationModel::ProfessionalFee(int index) const {
    const CaseRate& r = CaseRateAt(index);
    return r.Chosen() ? claims::Times({r.hospitalPart, r.professionalFee}, r.multiplier).pf : rt::Money();
}

rt::Money ComputationModel::FeeHeldByHospital(int index) const {
    if (!feesWithHospitalPart_) return {};
    rt::Money above = TotalInsurer() - TotalCaseRateAmount();
    for (int i = 0; i < index; ++i)
        above -= ProfessionalFee(i);
    return std::max(rt::Money(), std::min(above, ProfessionalFee(index)));
}

rt::Money ComputationModel::Limit(int category) const {
    // The clerk's amount shows as typed, within its bill; the ceilings check drugs and others as the clerk
    // leaves the grid (HoldWithinCeiling).
    return std::max(rt::Money(), Bill(category));
}

rt::Money ComputationModel::TypeInsurer(int category, std::optional<rt::Money> amount) {
    if (!Shares(category)) return {};
    auto& slot = typed_[Index(category)];
    overCase_[Index(category)] = false;
    unchecked_[Index(category)] = amount.has_value() && CeilingHoldsTyped(category);
    if (amount)
        slot = std::clamp(*amount, rt::Money(), Limit(category));
    else
        slot.reset();
    Derive();
    Checked();
    return Insurer(category);
}

rt::Money ComputationModel::AllocateOverCase(int category, rt::Money amount) {
    if (!Shares(category)) return {};
    overCase_[Index(category)] = true;
    unchecked_[Index(category)] = false;
    typed_[Index(category)] = std::clamp(amount, rt::Money(), Limit(category));
    Derive();
    Checked();
    return Insurer(category);
}

void ComputationModel::ClearTypedAmounts() {
    typed_ = {};
    unchecked_ = {};
    Derive();
}

void ComputationModel::ClearTyped(int category) {
    if (Shares(category)) {
        typed_[Index(category)].reset();
        overCase_[Index(category)] = false;
        unchecked_[Index(category)] = false;
    }
}

bool ComputationModel::HoldWithinCeiling(int category) {
    if (!Shares(category) || AnyCaseRateChosen() || creditMemo_ || (saved_ && !recomputed_)) return false;
    const auto& ceiling = ceilings_[Index(category)];
    if (!ceiling) return false;
    unchecked_[Index(category)] = false;
    // A share not above what is compensable stays, above the ceiling too; one above it comes down to the
    // lower of the ceiling and the compensable amount.
    const rt::Money compensable = CompensableUnderCeiling(category);
    if (Insurer(category) <= compensable) return false;
    const rt::Money limit = std::clamp(claims::WithinCeiling(*ceiling, compensable), rt::Money(),
                                       std::max(rt::Money(), Bill(category)));
    if (Insurer(category) <= limit) return false;
    typed_[Index(category)] = limit;
    overCase_[Index(category)] = false;
    Derive();
    Checked();
    return true;
}

void ComputationModel::AllocateManually(std::optional<Allocation> stored, bool nothingSpreadsCompensable) {
    allocation_ = stored;
    nothingSpreadsCompensable_ = nothingSpreadsCompensable;
    if (allocation_ && !roomAndBoard_) (*allocation_)[0] = rt::Money();
    typed_ = {};
    unchecked_ = {};
    recomputed_ = true;
    actualBill_ = false;
    Derive();
    Checked();
}

void ComputationModel::KnowStoredAllocation(const Allocation& stored) {
    allocation_ = stored;
    nothingSpreadsCompensable_ = false;
    if (!roomAndBoard_) (*allocation_)[0] = rt::Money();
    Derive();
    Checked();
}

void ComputationModel::ShowSaved(const Stored& stored) {
    saved_ = stored;
    if (!roomAndBoard_) saved_->insurer[0] = saved_->patient[0] = rt::Money();
    recomputed_ = false;
    typed_ = {};
    unchecked_ = {};
    actualBill_ = false;
    Derive();
}

void ComputationModel::Recomputed() {
    recomputed_ = true;
    actualBill_ = false;
    Derive();
}

void ComputationModel::IssueCreditMemo(const std::array<rt::Money, kCategories>& held) {
    creditMemo_ = held;
    if (!roomAndBoard_) (*creditMemo_)[0] = rt::Money();
    Derive();
    Checked();
}

void ComputationModel::WithdrawCreditMemo() {
    if (!creditMemo_) return;
    const std::array<rt::Money, kCategories> held = *creditMemo_;
    creditMemo_.reset();
    // Withdrawn, the memo gives the claim its computation again: a saved computation shown under it no
    // longer stands.
    recomputed_ = true;
    actualBill_ = false;
    Derive();
    // With a case rate the shares are its spread over the bills as they now stand. Without one the held
    // shares come back as the clerk's, each within its bill as it now stands: billing may have discounted a
    // bill, or the days changed room and board, while the memo stood, and the patient pays the rest.
    if (!AnyCaseRateChosen())
        for (int c = FirstCategory(); c <= kCategories; ++c) {
            const rt::Money share = std::clamp(held[Index(c)], rt::Money(), Limit(c));
            if (share == Insurer(c)) continue; // what the computation gives anyway is no amount of the clerk's
            typed_[Index(c)] = share;
            overCase_[Index(c)] = false;
            unchecked_[Index(c)] = CeilingHoldsTyped(c);
        }
    Derive();
    Checked();
}

rt::Money ComputationModel::CreditMemoHeld(int category) const {
    return creditMemo_ && Shares(category) ? (*creditMemo_)[Index(category)] : rt::Money();
}

void ComputationModel::AllocateActualBill() {
    actualBill_ = true;
    typed_ = {};
    unchecked_ = {};
    recomputed_ = true;
    Derive();
    Checked();
}

rt::Money ComputationModel::Bill(int category) const {
    if (!Shares(category)) return {};
    const rt::Money bill = bills_[Index(category)];
    return discounted_[Index(category)] ? claims::LessSeniorDiscount(bill) : bill;
}

rt::Money ComputationModel::BillBeforeDiscount(int category) const {
    return Shares(category) ? bills_[Index(category)] : rt::Money();
}

rt::Money ComputationModel::Insurer(int category) const {
    return derived_[Index(category)].insurer;
}

rt::Money ComputationModel::Patient(int category) const {
    return derived_[Index(category)].patient;
}

rt::Money ComputationModel::TotalBill() const {
    rt::Money t;
    for (int c = 1; c <= kCategories; ++c)
        t += Bill(c);
    return t;
}

rt::Money ComputationModel::TotalInsurer() const {
    rt::Money t;
    for (const Derived& d : derived_)
        t += d.insurer;
    return t;
}

rt::Money ComputationModel::TotalPatient() const {
    rt::Money t;
    for (const Derived& d : derived_)
        t += d.patient;
    return t;
}

rt::Money ComputationModel::TotalCompensable() const {
    rt::Money t;
    for (const auto& c : tagged_)
        t += c.value_or(rt::Money());
    return t;
}

rt::Money ComputationModel::AllocatableAmount() const {
    const rt::Money room = !roomAndBoard_ ? rt::Money() : allocatesManually_ ? RoomHeldForAllocation() : Insurer(1);
    const rt::Money billLessRoom = TotalBill() - (roomAndBoard_ ? Bill(1) : rt::Money());
    return std::max(rt::Money(), std::min(billLessRoom, caseAmount_ - room));
}

void ComputationModel::Derive() {
    std::vector<claims::CaseRatePrice> claimed;
    for (int i = 0; i < 2; ++i)
        if (CaseRateChosen(i)) claimed.push_back({CaseRateAmount(i), ProfessionalFee(i)});
    caseAmount_ = claims::CaseAmount(claimed, feesWithHospitalPart_);
    derived_ = {};
    const int first = FirstCategory();
    const bool showSaved = saved_ && !recomputed_;
    if (showSaved) {
        for (int c = first; c <= kCategories; ++c) {
            // A bill that came down below the saved share since the save (a discount billing gave
            // afterwards) takes the share down with it: the insurer never pays more than the bill, also
            // where the clerk enters the patient's shares.
            rt::Money insurer = saved_->insurer[Index(c)];
            if (Bill(c) < insurer) insurer = std::max(rt::Money(), Bill(c));
            derived_[Index(c)] = {insurer,
                                  saved_->patientFollowsBill ? Bill(c) - insurer : saved_->patient[Index(c)],
                                  Source::Saved};
        }
    } else if (actualBill_) {
        // A bill below nothing gives the insurer nothing.
        for (int c = first; c <= kCategories; ++c)
            derived_[Index(c)] = {std::max(rt::Money(), Bill(c)), {}, Source::ActualBill};
    } else if (AnyCaseRateChosen()) {
        std::vector<rt::Money> bills;
        for (int c = first; c <= kCategories; ++c)
            bills.push_back(Bill(c));
        const bool waiting = allocatesManually_ && !allocation_;
        const std::vector<rt::Money> parts =
            claims::SpreadOverBills(waiting ? rt::Money() : caseAmount_, bills);
        for (int c = first; c <= kCategories; ++c)
            derived_[Index(c)] = {parts[static_cast<std::size_t>(c - first)], {}, Source::CaseRate};
        // Allocated by hand, room and board keeps the share it holds, waiting or allocated.
        if (allocatesManually_ && roomAndBoard_) derived_[0].insurer = RoomHeldForAllocation();
        if (allocation_) {
            // The stored allocation, never more than the case amount left after room and board, over the
            // categories outside room and board.
            const rt::Money room = roomAndBoard_ ? derived_[0].insurer : rt::Money();
            const std::vector<rt::Money> allocated = AllocatedShares(room);
            for (int c = 2; c <= kCategories; ++c)
                derived_[Index(c)] = {allocated[static_cast<std::size_t>(c - 2)], {}, Source::Allocation};
        }
    } else {
        for (int c = first; c <= kCategories; ++c) {
            const auto& ceiling = ceilings_[Index(c)];
            if (!ceiling) continue;
            const rt::Money share = claims::WithinCeiling(*ceiling, CompensableUnderCeiling(c));
            derived_[Index(c)] = {std::clamp(share, rt::Money(), std::max(rt::Money(), Bill(c))), {},
                                  Source::Ceiling};
        }
    }
    for (int c = first; c <= kCategories; ++c) {
        Derived& d = derived_[Index(c)];
        if (const auto& typed = typed_[Index(c)]) {
            d.insurer = std::clamp(*typed, rt::Money(), Limit(c));
            d.source = Source::SetByClerk;
        }
        // An issued credit memo holds the insurer's shares: the patient pays the bill.
        // A saved computation shown is no exception: a memo issued over it holds its shares too.
        if (creditMemo_) d = {rt::Money(), {}, Source::CreditMemo};
        if (d.source != Source::Saved) d.patient = Bill(c) - d.insurer;
    }
}

std::vector<std::string> ComputationModel::Violations() const {
    std::vector<std::string> v;
    const bool caseRates = AnyCaseRateChosen();
    bool typedAny = false;
    for (int c = 1; c <= kCategories; ++c) {
        const Derived& d = derived_[Index(c)];
        const std::string name = kNames[c - 1];
        if (!Shares(c)) {
            if (d.insurer != rt::Money() || d.patient != rt::Money())
                v.push_back(name + ": shares of a category this computation has not");
            continue;
        }
        typedAny = typedAny || typed_[Index(c)].has_value();
        // A saved computation is shown as it was stored, but never above a bill that came down since.
        if (d.source == Source::Saved) {
            if (d.insurer > std::max(rt::Money(), Bill(c)))
                v.push_back(name + ": saved insurer share " + Amount(d.insurer) + " shown above the bill " +
                            Amount(Bill(c)));
            continue;
        }
        if (d.insurer < rt::Money())
            v.push_back(name + ": insurer share " + Amount(d.insurer) + " below nothing");
        if (d.insurer > std::max(rt::Money(), Bill(c)))
            v.push_back(name + ": insurer share " + Amount(d.insurer) + " above the bill " + Amount(Bill(c)));
        // "Allocate Actual" gives the insurer the whole bill, ceilings or not, until the claim is computed again.
        // The clerk's amount in drugs and others, once checked as the grid was left, may stand above the
        // ceiling while it is not above what is compensable.
        if (const auto& ceiling = ceilings_[Index(c)];
            ceiling && !caseRates && d.source != Source::ActualBill && d.insurer > *ceiling &&
            (d.source != Source::SetByClerk ||
             (CeilingHoldsTyped(c) && !overCase_[Index(c)] && !unchecked_[Index(c)] &&
              d.insurer > CompensableUnderCeiling(c))))
            v.push_back(name + ": insurer share " + Amount(d.insurer) + " above the ceiling " + Amount(*ceiling));
        if (d.insurer + d.patient != Bill(c))
            v.push_back(name + ": insurer " + Amount(d.insurer) + " and patient " + Amount(d.patient) +
                        " do not make the bill " + Amount(Bill(c)));
    }
    for (int i = 0; i < 2; ++i) {
        const CaseRate& r = caseRates_[static_cast<std::size_t>(i)];
        const std::string name = "case rate " + std::to_string(i + 1);
        if (r.multiplier < 1) v.push_back(name + ": multiplier below 1");
        if (r.hospitalPart < rt::Money() || r.professionalFee < rt::Money())
            v.push_back(name + ": a price below nothing");
        if (!r.Chosen() && (r.hospitalPart != rt::Money() || r.professionalFee != rt::Money()))
            v.push_back(name + ": priced without a case rate");
    }
    // The case amount is the chosen case rates' prices, by the insurer's rule.
    {
        std::vector<claims::CaseRatePrice> claimed;
        for (int i = 0; i < 2; ++i)
            if (CaseRateChosen(i)) claimed.push_back({CaseRateAmount(i), ProfessionalFee(i)});
        if (const rt::Money priced = claims::CaseAmount(claimed, feesWithHospitalPart_); caseAmount_ != priced)
            v.push_back("case amount " + Amount(caseAmount_) + " is not the priced " + Amount(priced));
    }
    // An issued credit memo holds the insurer's shares at nothing, "Allocate Actual" or not.
    if (actualBill_ && !creditMemo_ && !(saved_ && !recomputed_))
        for (int c = FirstCategory(); c <= kCategories; ++c)
            if (!typed_[Index(c)] && derived_[Index(c)].insurer != std::max(rt::Money(), Bill(c)))
                v.push_back(std::string(kNames[c - 1]) + ": the actual bill allocated, but the insurer share is " +
                            Amount(derived_[Index(c)].insurer));
    if (creditMemo_)
        for (int c = FirstCategory(); c <= kCategories; ++c)
            if (derived_[Index(c)].source != Source::Saved && derived_[Index(c)].insurer != rt::Money())
                v.push_back(std::string(kNames[c - 1]) + ": an insurer share " + Amount(derived_[Index(c)].insurer) +
                            " under an issued credit memo");
    if (caseRates && !typedAny && !actualBill_ && !creditMemo_ && !(saved_ && !recomputed_)) {
        // The case-rate shares make the case amount, or the bill where it is smaller, or the allocation.
        const rt::Money expected = CaseRatesShare();
        if (TotalInsurer() != expected)
            v.push_back("case rates: insurer shares " + Amount(TotalInsurer()) + " do not make " + Amount(expected));
    }
    if (!caseRates && caseAmount_ != rt::Money()) v.push_back("a case amount without a case rate");
    return v;
}

rt::Money ComputationModel::CaseRatesShare() const {
    if (!AnyCaseRateChosen()) return rt::Money();
    // Waiting for the allocation by hand: room and board's held share alone.
    if (allocatesManually_ && !allocation_) return RoomHeldForAllocation();
    const rt::Money bill = TotalBill();
    if (!allocation_) return std::min(caseAmount_, std::max(rt::Money(), bill));
    // Room and board as the case rates give it, the allocation over the other categories.
    std::vector<rt::Money> bills;
    for (int c = FirstCategory(); c <= kCategories; ++c)
        bills.push_back(Bill(c));
    const rt::Money room = !roomAndBoard_        ? rt::Money()
                           : allocatesManually_ ? RoomHeldForAllocation()
                                                : claims::SpreadOverBills(caseAmount_, bills)[0];
    rt::Money allocated;
    for (rt::Money share : AllocatedShares(room))
        allocated += share;
    return room + allocated;
}

std::vector<rt::Money> ComputationModel::AllocatedShares(rt::Money room) const {
    std::vector<rt::Money> shares;
    rt::Money total;
    const rt::Money left = std::max(rt::Money(), caseAmount_ - room);
    if (NothingAllocatedSpreadsCompensable()) {
        // What is compensable outside room and board, over those bills in proportion: no more than the
        // bills hold, nor than the case amount leaves after room and board.
        std::vector<rt::Money> bills;
        rt::Money compensable;
        for (int c = 2; c <= kCategories; ++c) {
            bills.push_back(std::max(rt::Money(), Bill(c)));
            compensable += CompensableForShares(c);
        }
        return claims::SpreadOverBills(std::clamp(compensable, rt::Money(), left), bills);
    }
    for (int c = 2; c <= kCategories; ++c) {
        shares.push_back(std::clamp(AllocatedTo(c), rt::Money(), std::max(rt::Money(), Bill(c))));
        total += shares.back();
    }
    // More than the case amount leaves after room and board: that amount, in the clerk's proportions.
    if (total > left) shares = claims::SpreadOverBills(left, shares);
    return shares;
}

std::optional<rt::Money> ComputationModel::ManualAllocation() const {
    if (!allocation_) return std::nullopt;
    rt::Money total;
    for (rt::Money part : *allocation_)
        total += part;
    return total;
}

bool ComputationModel::NothingAllocatedSpreadsCompensable() const {
    if (!allocation_ || !nothingSpreadsCompensable_) return false;
    for (int c = 2; c <= kCategories; ++c)
        if (AllocatedTo(c) != rt::Money()) return false;
    return true;
}

bool ComputationModel::SharesFollowAllocation() const {
    const std::optional<rt::Money> total = ManualAllocation();
    if (!total || *total <= rt::Money() || NothingAllocatedSpreadsCompensable()) return false;
    for (int c = 2; c <= kCategories; ++c) {
        const Source source = derived_[Index(c)].source;
        if (source != Source::Allocation && source != Source::Saved) return false;
    }
    return true;
}

rt::Money ComputationModel::AllocatedTo(int category) const {
    return allocation_ && Shares(category) ? (*allocation_)[Index(category)] : rt::Money();
}

bool ComputationModel::SavedCaseRatesOutgrownByBill() const {
    if (!saved_ || recomputed_ || creditMemo_ || actualBill_ || !AnyCaseRateChosen()) return false;
    bool billChanged = false, aboveBill = false;
    rt::Money saved;
    for (int c = FirstCategory(); c <= kCategories; ++c) {
        const rt::Money insurer = saved_->insurer[Index(c)];
        billChanged = billChanged || insurer + saved_->patient[Index(c)] != Bill(c);
        aboveBill = aboveBill || insurer > std::max(rt::Money(), Bill(c));
        saved += insurer;
    }
    // Where the clerk enters the patient's shares they need not make the bill with the insurer's: only a
    // saved share above its bill as it stands tells of a bill that came down under the computation.
    if (!saved_->patientFollowsBill) return aboveBill;
    return billChanged && (aboveBill || saved != CaseRatesShare());
}

namespace {
ComputationModel::ViolationReporter& Reporter() {
    static ComputationModel::ViolationReporter reporter;
    return reporter;
}
} // namespace

ComputationModel::ViolationReporter ComputationModel::SetViolationReporter(ViolationReporter reporter) {
    return std::exchange(Reporter(), std::move(reporter));
}

void ComputationModel::Report(const std::vector<std::string>& broken) {
    if (broken.empty()) return;
    if (const ViolationReporter& report = Reporter()) {
        report(broken);
        return;
    }
    assert(broken.empty());
}

void ComputationModel::Checked() const {
    Report(Violations());
}

} // namespace compute::common
