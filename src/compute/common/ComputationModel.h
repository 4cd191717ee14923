#pragma once
// One claim's computation as every computation window shows it: the bill of each charge category, what
// was tagged compensable, the ceilings of the case type, the amounts the clerk set by hand, the chosen
// case rates and a manual allocation. Derive() works out every insurer and patient share and the totals
// from these, so the shares never depend on the order in which the clerk made the gestures. The grid
// draws from the model (ComputeGrid.h); no database and no window here.
//
// Categories are the charge codes 1 room and board, 2 drugs, 3 x-ray/laboratory/others, 4 O.R.; a model
// without room and board (out-patient) keeps category 1 empty and never shares anything to it.
#include <array>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/runtime/Money.h"

namespace compute::common {

class ComputationModel {
public:
    static constexpr int kCategories = 4;

    // One chosen case rate. A package id "1" (or empty) is "no case rate", as the lists store it; its code
    // and multiplier are kept as the clerk left them (a claim stores them as they stand).
    struct CaseRate {
        std::string code;
        std::string packageId;
        int multiplier = 1;
        // One claim of it, as the schedule prices it for its place (first case, or second case).
        rt::Money hospitalPart;    // the hospital part
        rt::Money professionalFee; // the doctors' part
        bool Chosen() const { return !packageId.empty() && packageId != "1"; }
    };

    // A computation stored earlier, as the claim object gives it back (index 0 is room and board).
    struct Stored {
        std::array<rt::Money, kCategories> insurer{};
        std::array<rt::Money, kCategories> patient{};
        // The patient's shares follow the bill: a bill that changed since the save (a late charge billing
        // posted, a discount worked out after the saved amounts were read) leaves the patient the bill less
        // the saved insurer share. Otherwise the stored patient shares are the clerk's and stand.
        bool patientFollowsBill = false;
        // The room-and-board bill the computation was saved on, as the window showed it (the bill its
        // ceiling replaced by the compensable amount, when it was); none when not known.
        std::optional<rt::Money> roomBoardBill;
    };

    // Where a category's insurer share came from.
    enum class Source { Nothing, Saved, CaseRate, Allocation, Ceiling, ActualBill, SetByClerk, CreditMemo };

    explicit ComputationModel(bool roomAndBoard = true) { Reset(roomAndBoard); }

    // A fresh claim: no bill, nothing tagged, no case rate, no ceilings.
    void Reset(bool roomAndBoard);
    bool RoomAndBoard() const { return roomAndBoard_; }
    int FirstCategory() const { return roomAndBoard_ ? 1 : 2; }

    // ---- Data the window loads ------------------------------------------------------------------------

    // The hospital bill of a category before any discount.
    void SetBill(int category, rt::Money bill);
    // The senior-citizen/PWD discount on every bill, then derives.
    void SetDiscount(bool discounted);
    // The discount on the bill of one category (the room-and-board bill may be discounted alone); the
    // window derives when its data is in.
    void SetDiscount(int category, bool discounted);
    // The tagged compensable ("Actual") amounts; none: nothing tagged in that category.
    void TaggedAmountsChanged(const std::array<std::optional<rt::Money>, kCategories>& tagged);
    // The ceiling of a category under the case type; none where no ceiling applies or none was found.
    void SetCeiling(int category, std::optional<rt::Money> ceiling);
    void ClearCeilings();
    // The tagged compensable amounts as read again with the ceilings: data only, what the clerk typed
    // stands until the step that reads them says otherwise.
    void SetCompensable(const std::array<std::optional<rt::Money>, kCategories>& tagged);
    // The compensable amounts a step of the window sets itself, outside tagging (the processing option
    // takes the insurer's shares as compensable, the spread of the tagged total after a manual allocation
    // its parts, clearing the shares nothing): what the re-checks with the ceilings read; the clerk's
    // amounts stand. Derives.
    void ChangeCompensable(const std::array<std::optional<rt::Money>, kCategories>& compensable);
    // Under its ceiling (or the share standing where the schedule has none: `limit`), the room and board
    // tagged compensable, when it is no more than the bill, becomes the room-and-board bill, undiscounted.
    // True when the bill was replaced; the window derives when its data is in. `compensable`: the amount
    // to take instead of the tagged one (a saved computation's, tagged by the clerk who saved it).
    bool RoomBoardBillAsCompensable(rt::Money limit, std::optional<rt::Money> compensable = std::nullopt);
    // Case type ("O", "I", "C", "D") and member type (the list position + 1) of the claim.
    void SetCaseType(const std::string& letter);
    void SetMemberType(int memberType);
    // The hospital of this claim first allocates a chosen case rate by hand: until it has, the insurer
    // shares nothing outside room and board. Room and board keeps `room` as the insurer's share (held within
    // its bill) through the wait and the allocation, which shares the case amount left after it: the share it
    // had when the case rate was chosen, where the window keeps it, or nothing.
    void SetAllocatesManually(bool manual, rt::Money room = {});
    // The hospital tags the charges (true by default): a category nothing was tagged in is compensable for
    // nothing until the clerk tags it. At a hospital that does not tag nobody ever will, and such a
    // category is compensable for its whole bill. Set at each opening from the hospital's setting.
    void SetTagsCharges(bool tags);
    bool TagsCharges() const { return tagsCharges_; }
    // The claim is paid by its case rates (the all-case-rate rules): without one, the ceilings pay only what
    // was tagged, and a category nobody tagged pays nothing, also where the hospital does not tag (its bill
    // is no amount the insurer pays without a case rate). Set at each opening from the generation.
    void SetPaidByCaseRates(bool byCaseRates);
    bool PaidByCaseRates() const { return paidByCaseRates_; }

    // ---- Gestures ---------------------------------------------------------------------------------------

    // A case rate chosen (or NONE, a package id "1") at place 0 or 1 with its price for that place; the
    // case amount follows from the prices (CaseAmount).
    void ChooseCaseRate(int index, const CaseRate& rate);
    void RemoveCaseRate(int index);
    void SetMultiplier(int index, int multiplier);
    // The doctors' part of one claim of case rate `index`, as the clerk was shown it when choosing (the
    // picker's list may price it apart from the schedule's row).
    void SetProfessionalFee(int index, rt::Money oneClaim);
    // The hospital claims the doctors' part with its own (the case amount holds both); data.
    void SetFeesWithHospitalPart(bool with);
    // An insurer share the clerk typed (or a command set) for a category; none: back to the computed one.
    // Returns the amount held: between 0 and the category's bill; in drugs and others the ceilings check it
    // as the clerk leaves the grid (HoldWithinCeiling), and until then it stands as typed.
    rt::Money TypeInsurer(int category, std::optional<rt::Money> amount);
    void ClearTypedAmounts();
    // "Allocate Over Case": the insurer's share of a category set to its compensable amount, held by the
    // bill alone (no ceiling), as the clerk's amount; leaving the grid checks it as any typed amount.
    // Returns the amount held.
    rt::Money AllocateOverCase(int category, rt::Money amount);
    // The amount typed in one category only (a change of days computes room and board alone); data only.
    void ClearTyped(int category);
    // The check as the clerk leaves the grid, without a case rate: a share above what is compensable in its
    // category comes down to the lower of the ceiling and that amount (and the bill); one not above it
    // stands, above the ceiling too. True when lowered.
    bool HoldWithinCeiling(int category);
    // A manual allocation as stored, per category (index 0 room and board): what the clerk's allocated lines
    // make in each.
    using Allocation = std::array<rt::Money, kCategories>;
    // The manual allocation as stored; none: no allocation. Each category outside room and board takes
    // what its lines make, held by its bill, and all of them together no more than the case amount left
    // after room and board (then each in proportion to what was allocated to it).
    // `nothingSpreadsCompensable`: where the generation spreads what is compensable after the allocation
    // window (the all-case-rate windows), an allocation that gave the charges outside room and board
    // nothing (its window listed no revenue centre, or the clerk stored none) leaves them what is
    // compensable there, spread over their bills (each held by its bill), all of it no more than the case
    // amount left after room and board.
    void AllocateManually(std::optional<Allocation> stored, bool nothingSpreadsCompensable = false);
    // The manual allocation a claim opened again was stored with (data, read by the opening): a saved
    // computation shown stays as it was saved; once the claim is computed again each category takes what
    // was allocated to it (as after AllocateManually), and a save keeps the allocation as the claim's
    // statement rather than building one from the category totals.
    void KnowStoredAllocation(const Allocation& stored);
    // "Allocate Actual": the insurer takes the whole bill of every category (after any discount), whatever
    // the case rates or ceilings give, until a gesture computes the claim again (a case rate, tagging, an
    // allocation, the ceilings). An amount the clerk types afterwards still stands for its category.
    void AllocateActualBill();
    bool ActualBillAllocated() const { return actualBill_; }
    // A credit memo issued for the claim: it holds the insurer's shares (per category, index 0 room and
    // board) and, while it stands, the insurer pays nothing and the patient every bill, whatever a later
    // gesture (a case rate, tagging, a case type) computes underneath. Withdrawn, the claim is computed
    // again: with a case rate its spread over the bills as they now stand; without one the held shares,
    // each held within its bill as it now stands (a bill may have changed while the memo stood), as the
    // clerk's amounts where the computation gives another.
    void IssueCreditMemo(const std::array<rt::Money, kCategories>& held);
    void WithdrawCreditMemo();
    bool CreditMemoIssued() const { return creditMemo_.has_value(); }
    rt::Money CreditMemoHeld(int category) const;
    // The saved computation shown as stored; a later gesture that computes recomputes the claim.
    void ShowSaved(const Stored& stored);
    void Recomputed();

    // ---- What the window shows ------------------------------------------------------------------------

    rt::Money Bill(int category) const;       // after any discount
    rt::Money BillBeforeDiscount(int category) const;
    rt::Money Insurer(int category) const;    // derived
    rt::Money Patient(int category) const;    // derived: bill - insurer
    Source SourceOf(int category) const { return derived_[Index(category)].source; }
    std::optional<rt::Money> Compensable(int category) const { return tagged_[Index(category)]; }
    // What the rules take as compensable in a category: the tagged amount; with nothing tagged, nothing at
    // a hospital that tags and the bill at one that does not.
    rt::Money CompensableForShares(int category) const;
    // What the ceilings pay a category from without a case rate: what is compensable there, or where the
    // claim is paid by its case rates, the tagged amount alone.
    rt::Money CompensableUnderCeiling(int category) const;
    std::optional<rt::Money> Ceiling(int category) const { return ceilings_[Index(category)]; }
    std::optional<rt::Money> Typed(int category) const { return typed_[Index(category)]; }
    rt::Money TotalBill() const;
    rt::Money TotalInsurer() const;
    rt::Money TotalPatient() const;
    rt::Money TotalCompensable() const;

    const CaseRate& CaseRateAt(int index) const { return caseRates_[static_cast<std::size_t>(index)]; }
    // Whether a case rate is chosen: the one answer every window and step asks.
    bool AnyCaseRateChosen() const { return caseRates_[0].Chosen() || caseRates_[1].Chosen(); }
    bool CaseRateChosen(int index) const { return CaseRateAt(index).Chosen(); }
    // Case rate `index` as claimed: its hospital part and its doctors' part, each at its multiplier; nothing
    // for a place without a case rate.
    rt::Money CaseRateAmount(int index) const;
    rt::Money ProfessionalFee(int index) const;
    rt::Money TotalCaseRateAmount() const { return CaseRateAmount(0) + CaseRateAmount(1); }
    rt::Money TotalProfessionalFee() const { return ProfessionalFee(0) + ProfessionalFee(1); }
    // What the hospital's shares hold of case rate `index`'s doctors' part: where the hospital claims the
    // doctors' part with its own (its case amount holds both), whatever its shares come to above the case
    // rates' hospital parts, taken from the first case rate's part first; nothing elsewhere. The doctors'
    // case shares divide only what is left, or the claim asks the insurer for more than the case rates pay.
    rt::Money FeeHeldByHospital(int index) const;
    // The amount the insurer's shares are spread from, priced by one rule (claims::CaseAmount) from the
    // chosen case rates.
    rt::Money CaseAmount() const { return caseAmount_; }
    bool FeesWithHospitalPart() const { return feesWithHospitalPart_; }
    // The amount the clerk may allocate by hand: the case amount less the insurer's room and board, at
    // most the bill outside room and board.
    rt::Money AllocatableAmount() const;
    // The total of the stored allocation; none: no allocation.
    std::optional<rt::Money> ManualAllocation() const;
    // What the stored allocation gives a category; nothing without one.
    rt::Money AllocatedTo(int category) const;
    // The insurer's shares outside room and board are the stored allocation's (computed from it, or saved
    // with it and shown as saved), and it allocated something: the clerk's allocation, item by item, is then
    // the claim's statement. An allocation of nothing, or shares the clerk typed over it, are not.
    bool SharesFollowAllocation() const;
    // The allocation by hand gave the charges outside room and board nothing, and their shares are what is
    // compensable there instead (AllocateManually).
    bool NothingAllocatedSpreadsCompensable() const;
    bool AllocatesManually() const { return allocatesManually_; }
    // The insurer's room-and-board share held while the case rate is allocated by hand.
    rt::Money RoomHeldForAllocation() const;
    const std::string& CaseType() const { return caseType_; }
    int MemberType() const { return memberType_; }
    // Any bill discounted; or the bill of one category.
    bool Discounted() const;
    bool Discounted(int category) const { return Shares(category) && discounted_[Index(category)]; }
    bool SavedShown() const { return saved_.has_value(); }
    // The saved computation shown; none when none is.
    const Stored* SavedComputation() const { return saved_ ? &*saved_ : nullptr; }
    bool RecomputedSinceSaved() const { return recomputed_; }
    // The saved computation shown spreads the chosen case rates over a bill that has changed since the
    // save (billing posted or cancelled a charge), and its shares no longer make what the case rates give
    // over the bill as it stands (a share above its bill now, or a case amount the old bill held down).
    bool SavedCaseRatesOutgrownByBill() const;
    // What the chosen case rates give over the bills as they stand: the case amount, or the bill where it
    // is smaller, or the stored allocation; nothing while a hospital that allocates by hand has not.
    rt::Money CaseRatesShare() const;

    // Works out every share from the data above. Every gesture calls it; a window that changed data
    // (bills, tagging, ceilings) calls it before drawing.
    void Derive();
    // The rules a computation must keep, as readable texts; empty when the model is sound.
    std::vector<std::string> Violations() const;

    // Hears of every gesture after which the model breaks its rules, with the broken rules, in every build
    // (not only where asserts are compiled in): the test programs fail the running case with it. None by
    // default; one for the whole program.
    using ViolationReporter = std::function<void(const std::vector<std::string>&)>;
    // Returns the reporter it replaces.
    static ViolationReporter SetViolationReporter(ViolationReporter reporter);
    // The broken rules of a model beside this one (the doctors' fees, the claim's state) to the same
    // reporter; nothing when none is broken.
    static void Report(const std::vector<std::string>& broken);

private:
    struct Derived {
        rt::Money insurer, patient;
        Source source = Source::Nothing;
    };
    static std::size_t Index(int category) { return static_cast<std::size_t>(category - 1); }
    bool Shares(int category) const { return category >= FirstCategory() && category <= kCategories; }
    // The highest a clerk's amount may be in a category.
    rt::Money Limit(int category) const;
    static bool CeilingHoldsTyped(int category) { return category == 2 || category == 3; }
    void Checked() const;
    // The stored allocation's shares of drugs, others and the O.R., beside `room` for room and board.
    std::vector<rt::Money> AllocatedShares(rt::Money room) const;

    bool roomAndBoard_ = true;
    std::array<rt::Money, kCategories> bills_{};
    std::array<bool, kCategories> discounted_{};
    std::array<std::optional<rt::Money>, kCategories> tagged_{};
    std::array<std::optional<rt::Money>, kCategories> ceilings_{};
    std::array<std::optional<rt::Money>, kCategories> typed_{};
    std::array<bool, kCategories> overCase_{}; // the typed amount came from "Allocate Over Case"
    // a clerk's amount in drugs or others not checked against the ceilings yet (as the grid is left)
    std::array<bool, kCategories> unchecked_{};
    std::array<CaseRate, 2> caseRates_{};
    bool feesWithHospitalPart_ = false;
    rt::Money caseAmount_; // derived from caseRates_
    std::optional<Allocation> allocation_;
    bool nothingSpreadsCompensable_ = false; // an allocation of nothing leaves what is compensable
    bool allocatesManually_ = false;
    rt::Money manualRoom_; // room and board's insurer share while allocated by hand
    bool tagsCharges_ = true;
    bool paidByCaseRates_ = false;
    std::string caseType_;
    int memberType_ = 0;
    std::optional<Stored> saved_;
    bool recomputed_ = false;
    bool actualBill_ = false;
    std::optional<std::array<rt::Money, kCategories>> creditMemo_;
    std::array<Derived, kCategories> derived_{};
};

} // namespace compute::common
