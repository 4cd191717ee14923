#pragma once
// The hand-off between a computation window and the hospital's tagging window (chosen by SlashingForm):
// the window opens it on the admission, case type and member type; the tagged amounts come back into
// "Actual", the ceilings are re-applied and the computation frames open. "&Refresh": the next tagging
// starts from fresh charge lines. The claim's charges handed to others go from here too: the server's
// recompute of the tagging ("&Recompute"), the distribution of the insurer's amount over the items
// ("&Distribute") and the manual allocation of the case rate to revenue centres ("Manual &Allocation").
//
// The templates use the window's lblPatInfo, cmbType, chkRecompute, geCompute, IdNum, GetCase,
// LoadTypeFixedAmount, geCompute_AfterEdit, Claim, ApplyButtons, RefreshSlashedItems and kGeneration; the
// commands also cmbPackageID, lblCaseRates, txtTotalPackageAmount, CloseAfterSave, ClearCaseRateCodes and
// UnloadWithoutAsking.
#include <algorithm>
#include <array>
#include <optional>
#include <string>

#include "app/AuditLog.h"
#include "app/ClaimStamp.h"
#include "app/Queries.h"
#include "app/Shared.h"
#include "compute/common/Buttons.h"
#include "compute/common/CaseRates.h"
#include "compute/common/ComputeGrid.h"
#include "compute/common/Generation.h"
#include "compute/common/Opening.h"
#include "compute/common/Save.h"
#include "compute/tagging/TaggingCaller.h"
#include "compute/tagging/frmNewSlashing.h"
#include "compute/tagging/frmSlashing.h"
#include "compute/tagging/frmSlashingNew.h"
#include "platform/db/Connection.h"
#include "platform/db/Quote.h"
#include "platform/db/RecordStamp.h"
#include "platform/runtime/Convert.h"
#include "platform/runtime/Format.h"
#include "platform/runtime/Text.h"
#include "platform/ui/Ui.h"
#include "rates/frmManualComputation.h"
#include "rates/frmPHICAmountNew.h"

namespace compute::common {

// What "&Recompute" asks before the server tags the claim's charges afresh.
inline std::string RecomputeQuestion() {
    return "The claim's charges will be tagged again and this window will close: what it shows and is not "
           "saved will be lost. Do you want to recompute?";
}

// The window as the tagging window reaches it while it is shown.
template <class W> class TaggingCallerOf final : public tagging::TaggingCaller {
public:
    explicit TaggingCallerOf(W& w) : w_(w) {}
    void RefuseSave() override {
        w_.Claim.TaggingDeclined();
        w_.ApplyButtons();
    }
    void ViewedOnly() override {
        viewed = true;
        w_.Claim.ViewedOnly();
        w_.ApplyButtons();
    }
    // The all-case-rate windows read the tagged amounts back from the database when tagging ends.
    void PostPositionTotal(const std::string&, rt::Money) override {}
    void TaggingEnded() override {
        constexpr GridRows rows = RowsOf(W::kGeneration);
        for (int c : {2, 3}) {
            rt::Money total;
            for (int r = rows.first; r <= rows.last; ++r)
                total += GridMoney(w_.geCompute, r, c);
            w_.geCompute.TextMatrix(rows.total, c, rt::Format(total, "###,###.00"));
        }
        w_.chkRecompute.Value(0);
    }

    bool viewed = false; // the tagging window ended in viewing mode

private:
    W& w_;
};

// The tagged amounts back into the "Actual" column after tagging. With a case rate chosen the case rates
// are spread again (the ceilings wait until none is chosen); without one every category whose tagged amount
// came back is priced by its ceiling again, each no more than what is now compensable and its bill: drugs
// and others by LoadTypeFixedAmount, room and board and the O.R. by the ceilings in force (the days and the
// daily rate, the O.R.'s bracket). A share the clerk set by hand before the tagging stands, and so does one
// where no ceiling is in force or nothing tagged came back.
template <class W> void TaggedAmountsBack(W& w) {
    constexpr GridRows rows = RowsOf(W::kGeneration);
    std::array<bool, ComputationModel::kCategories> setByHand{};
    for (int category = 1; category <= ComputationModel::kCategories; ++category)
        setByHand[static_cast<std::size_t>(category - 1)] = w.Model.Typed(category).has_value();
    auto reload = [&w] {
        for (int r = rows.first; r <= rows.last; ++r)
            w.geCompute.TextMatrix(
                r, kActual, app::GetTempActualAmount(w.IdNum(), std::to_string(CategoryOfRow(W::kGeneration, r))));
    };
    reload();
    ModelTaggedFromGrid(w);
    if (w.Model.AnyCaseRateChosen()) {
        SpreadCaseRateOverCategories(w);
        reload(); // the column shows what was tagged, as after a Search
    } else {
        if constexpr (requires { w.LoadTypeFixedAmount(); }) w.LoadTypeFixedAmount();
        else LoadTypeFixedAmount(w);
        SetPatientShares(w.geCompute, Row<W>(kDrugs), Row<W>(kOthers));
        // The other categories are priced by their ceilings as drugs and others are; where they are not
        // (set by hand, no ceiling, nothing tagged) they keep the shares the clerk sees, and the model holds
        // them as such (what is saved is what is shown).
        // A cell left empty ("Allocate Over Case" with nothing tagged there) shows nothing, and so the
        // computation holds nothing there.
        // Ceilings of an earlier member type or case type are not in force: without ceilings now (none for
        // the member type chosen, no case type) every share shown stands, as drugs' and others' do.
        const bool ceilingsInForce = !GetCase(w).empty() && ReadCeilings(w, false).has_value();
        for (int r = Rows<W>().first; r <= Rows<W>().last; ++r)
            if (const int category = CategoryOfRow(W::kGeneration, r); category != kDrugs && category != kOthers) {
                if (ceilingsInForce && !setByHand[static_cast<std::size_t>(category - 1)] &&
                    !w.Model.CreditMemoIssued() && CeilingShareAfterTagging(w, category))
                    continue;
                if (rt::Trim(w.geCompute.TextMatrix(r, kMedicare)).empty()) {
                    if (w.Model.Insurer(category) != rt::Money()) w.Model.TypeInsurer(category, rt::Money());
                } else {
                    TypedInsurerIntoModel(w, r);
                }
            }
    }
    RecalculateGrid(w);
}

// The case rates' shares after a manual allocation: each category outside room and board takes what the
// clerk allocated to its lines (the statement of account by revenue centre), held by its bill, and all of
// them no more than the case amount. Where room and board is no part of the generation's allocation, a
// room line an earlier save stored there is left out, or room and board would be paid twice. Where the
// allocation gave those charges nothing (a bill of drugs, laboratory and room alone lists no revenue
// centre to allocate to), the all-case-rate windows spread what is compensable there instead, as their
// spread after the allocation window does, within the case amount.
template <class W> void SpreadStoredAllocation(W& w) {
    w.Model.AllocateManually(StoredAllocation(w.IdNum(), W::kGeneration.AllocationLeavesOutRoom),
                             W::kGeneration.NothingAllocatedSpreadsCompensable);
    w.SpreadRunningTotal = rt::Money();
    for (int c = kDrugs; c <= kOR; ++c)
        w.SpreadRunningTotal += w.Model.Insurer(c);
    DrawComputeGrid(w);
}

template <class W> void OpenTagging(W& w) {
    const auto& s = app::Shared();
    // The clerk tags the claim: the charges no longer wait for it, and what an earlier viewing held back
    // is the tagging's to decide again. The tagging of form "2" is not saved from here.
    w.Claim.TaggingOpened(s.SlashingForm != "2");
    w.ApplyButtons();

    const std::string caseType = w.GetCase();
    const std::string id = rt::Trim(w.lblPatInfo(W::kGeneration.NumberLabel).Caption());
    const bool refresh = w.chkRecompute.Value() == 1;
    const char* patientType = W::kGeneration.TaggingPatientType;
    auto memberTypeNumber = [&w] { return std::to_string(w.cmbType.ListIndex() + 1); };
    // Forms "3" and "1" tag a claim without a member type chosen as the first type. The choice is only
    // handed to them: selecting it would compute the claim under that type and the save would store it
    // over the claim's own.
    auto memberTypeOrFirst = [&w, &memberTypeNumber] {
        return w.cmbType.ListIndex() < 0 && w.cmbType.ListCount() > 0 ? std::string("1") : memberTypeNumber();
    };
    bool viewingOnly = false;
    TaggingCallerOf<W> caller(w);
    // The caller lives only as long as this hand-off.
    struct Release {
        tagging::TaggingCaller*& slot;
        ~Release() { slot = nullptr; }
    };
    if (s.SlashingForm == "2") {
        if (refresh) {
            // The clerk's own lines go; another clerk's tagging and the pharmacy's lines stay.
            ClearOwnTaggingWork(id, false);
        }
        auto& window = ui::Forms::Get<tagging::frmSlashingNew>();
        window.IdNum = id;
        window.CaseType = caseType;
        window.MedType = memberTypeNumber();
        window.PatientType = patientType;
        window.Department = "BILLING";
        window.Refreshed = refresh;
        window.NewCircularPatient = true;
        window.Caller = &caller;
        Release release{window.Caller};
        ui::desktop().ShowModal(window);
        viewingOnly = window.ViewingOnly;
    } else if (s.SlashingForm == "3") {
        auto& window = ui::Forms::Get<tagging::frmNewSlashing>();
        window.IdNum = id;
        window.CaseType = caseType;
        window.MedType = memberTypeOrFirst();
        window.PatientType = patientType;
        window.NewCircularPatient = true;
        window.Caller = &caller;
        Release release{window.Caller};
        ui::desktop().ShowModal(window);
        viewingOnly = window.ViewingOnly;
    } else {
        // Every line of the clerk's own tagging goes, the pharmacy's included (a refresh that kept them
        // would tag the drugs as before); another clerk's stay.
        bool fresh = refresh;
        if constexpr (W::kGeneration.PatientKind != 1) fresh = fresh || !app::HasActualRecord(w.IdNum());
        if (fresh) ClearOwnTaggingWork(id, true);
        auto& window = ui::Forms::Get<tagging::frmSlashing>();
        window.IdNum = id;
        window.CaseType = caseType;
        window.MedType = memberTypeOrFirst();
        window.NewCircularPatient = true;
        window.PatientType = patientType;
        window.Caller = &caller;
        Release release{window.Caller};
        ui::desktop().ShowModal(window);
        viewingOnly = window.ViewingOnly;
    }

    if (!viewingOnly) {
        // The tagged amounts are read again, whoever tagged them last.
        w.TaggingRead.Read(app::Connection(),
                           db::StampedRecord::ChargeTagging(w.IdNum(), app::EmployeeCode()));
        TaggedAmountsBack(w);
    }
    // The computation frames open after tagging; another clerk's computation stays closed to this one
    // (tagging only showed its items), also when that clerk saved it while this one was tagging.
    if (SavedByAnother(w.IdNum())) {
        // Saved while this clerk was tagging: the frames close, and the clerk is told why and what became of
        // the tags (the claim's items are the saving clerk's tagging).
        if (!w.Claim.SavedByAnother()) {
            const std::string owner = SavedBy(w.IdNum());
            std::string name = rt::Trim(app::GetUserName(owner));
            if (name.empty()) name = owner;
            ui::MsgBox(name + " saved the computation of this claim while you were tagging its charges. The claim "
                              "is computed from " + name + "'s tagging, not yours, and only " + name +
                           " can change it: this window can no longer save.",
                       ui::vbOKOnly | ui::vbInformation, "MESSAGE");
        }
        w.Claim.SavedMeanwhile(SavedBy(w.IdNum()));
    }
    // The opening's check of the clerk's tagged charges runs again: a tagging not saved from here (form
    // "2") leaves the claim as one tagged in an earlier session.
    FindTaggingOnRecord(w);
    // Only viewing another user's items computes nothing: Save, Distribute and Parts 3 and 4 stay off
    // until the clerk tags the claim.
    if (viewingOnly || caller.viewed) caller.ViewedOnly();
    // The tagging window may have refused Save (another user's items not viewed): that stands.
    w.ApplyButtons();
}

// "&Recompute": the server tags the claim's charges afresh in the clerk's name, and the window closes on
// it (nothing is saved): the next computation starts from the new tagging. The clerk is asked first, since
// what the window shows is lost; another clerk's computation is refused (its items are that clerk's), and so
// is a claim another user has tagging lines on: the server drops every user's lines, and that user's
// tagging would be lost unseen.
template <class W> void RecomputeTagging(W& w) {
    auto nameOf = [](const std::string& user) {
        const std::string name = rt::Trim(app::GetUserName(user));
        return name.empty() ? user : name;
    };
    auto refuseOthersTagging = [&nameOf](const std::string& user) {
        ui::MsgBox(nameOf(user) + " has tagged charges of this claim that are not saved. Its charges can be "
                                  "tagged again only when no other user's tagging is in progress.",
                   ui::vbOKOnly | ui::vbInformation, "MESSAGE");
    };
    if (SavedByAnother(w.IdNum())) {
        ui::MsgBox("This computation was saved by " + nameOf(SavedBy(w.IdNum())) +
                       ". Only the clerk who saved it can recompute its tagging.",
                   ui::vbOKOnly | ui::vbInformation, "MESSAGE");
        return;
    }
    const std::string shown = rt::Trim(ShownNumber(w));
    const std::string number = shown.empty() ? rt::Trim(w.IdNum()) : shown;
    if (const auto other = TaggingOfAnotherUser(number)) {
        refuseOthersTagging(*other);
        return;
    }
    if (ui::MsgBox(RecomputeQuestion(), ui::vbYesNo | ui::vbQuestion, "Message") != ui::vbYes) return;
    Generation recompute = W::kGeneration;
    recompute.VerificationPart = "Computation";
    if (!Verified(recompute, "Recompute")) return;
    std::optional<std::string> other;
    {
        // The audit row goes with the re-tagging it records; another user who began tagging meanwhile
        // keeps the lines.
        db::Transaction transaction(app::Connection());
        other = TaggingOfAnotherUser(number);
        if (!other) {
            app::OthersTaggingChanged(app::Connection(), number, app::EmployeeCode());
            app::Connection().Execute("Medicare..Medic_ReSlashing " + db::Quote(number) + "," +
                                      db::Quote(app::EmployeeCode()));
            // The claim's tagging is made afresh: a window that read the earlier one may not save over it.
            db::RecordStamps::CountUp(app::Connection(),
                                      db::StampedRecord::ChargeTagging(number, app::EmployeeCode()));
            app::InsertLog(app::EmployeeCode(), "Adm#: " + w.IdNum() + " - Click Recompute",
                           rt::Trim(w.IdNum()));
            transaction.Commit();
        }
    }
    if (other) {
        refuseOthersTagging(*other);
        return;
    }
    ui::MsgBox("Patient Recompute Slashing Successfully Done..!", ui::vbOKOnly | ui::vbInformation, "Message");
    if constexpr (requires { w.ClearCaseRateCodes(); }) w.ClearCaseRateCodes();
    w.UnloadWithoutAsking();
}

// "&Distribute": the distribution reads the insurer's amounts from the stored computation, so it opens
// only when the save ran to its end (a refused or failed save would distribute the earlier amounts). The
// window stays open after that save. It waits with Save (charges to tag first, an allocation by hand,
// items only viewed), however it is reached; the save tells its own refusals.
template <class W> void DistributeInsurerAmount(W& w) {
    if (SaveWaits(w.ButtonState())) return;
    w.CloseAfterSave = false;
    if (!SaveComputation(w)) return;
    auto& window = ui::Forms::Get<rates::frmPHICAmountNew>();
    window.IdNum(w.IdNum());
    window.Show(ui::vbModal);
}

// The case-rate amount the clerk may allocate by hand: the case rates' total less the insurer's room and
// board, at most the bill less that room and board; never below 0. Whole cells are read ("12,345.00" is
// 12345).
template <class W> double ManualAllocationAmount(W& w) {
    ui::EditGrid& g = w.geCompute;
    const double first = w.Model.CaseRateAmount(0).ToDouble();
    const double second = w.Model.CaseRateAmount(1).ToDouble();
    double room = 0;
    if constexpr (W::kGeneration.RoomAndBoard) room = GridAmount(g, Row<W>(kRoomBoard), kMedicare);
    double bill = 0;
    for (int r = Rows<W>().first; r <= Rows<W>().last; ++r)
        bill += GridAmount(g, r, kActualHB);
    const double caseRates = first + second - room;
    // Never more than the charges outside room and board, which are all the items there are to take it.
    return std::max(0.0, std::min(bill - room, caseRates));
}

// "Manual &Allocation": refused for an endorsed account; the allocation window gets the case rates and
// the amount to allocate, and the insurer's cells are spread again afterwards. `packageName` is what the
// allocation window names, where the generation's frame captions do not name its case rate (a package
// list whose caption is the package's kind).
template <class W>
void OpenManualAllocation(W& w, const std::optional<std::string>& packageName = std::nullopt) {
    std::string shown = rt::LTrim(ShownNumber(w));
    if (rt::Trim(shown).empty()) shown = rt::Trim(w.IdNum());
    if (!AccountMayBeAdjusted(shown)) return;

    auto& window = ui::Forms::Get<rates::frmManualComputation>();
    const ComputationModel& m = w.Model;
    window.PackageID = m.CaseRateAt(0).packageId;
    if (m.CaseRateChosen(1)) window.PackageIDSecondary = m.CaseRateAt(1).packageId;
    else window.PackageIDSecondary.clear();
    window.PackageAmount = ManualAllocationAmount(w);
    // Whether there is a second case rate is the model's; its description is the frames' caption, where
    // the generation has a frame for it.
    std::string first, second;
    if constexpr (W::kGeneration.CaseRateFrames >= 1) first = w.lblCaseRates(0).Caption();
    if constexpr (W::kGeneration.CaseRateFrames >= 2) second = w.lblCaseRates(1).Caption();
    window.Package = packageName ? *packageName
                                 : first + (m.CaseRateChosen(1) && rt::UCase(second) != "NONE" ? " and " + second
                                                                                              : std::string());
    window.PatientType = W::kGeneration.TaggingPatientType;
    window.IdNum = w.IdNum();
    window.Show(ui::vbModal);

    SpreadStoredAllocation(w);
    w.Claim.Allocated();
    w.ApplyButtons();
}

// "Manual &Allocation" of a New-rules window, whose one package list names its case rate by the package's
// kind: the allocation window names the package the list shows, else the claim's own that the list cannot
// show (withdrawn since). A package whose charges are not tagged waited for this allocation, not for
// tagging: once it is made, Save and "Part 3 and 4" follow it.
template <class W> void AllocatePackageByHand(W& w) {
    std::string name;
    if (w.cmbPackage(0).ListIndex() >= 0) name = w.cmbPackage(0).Text();
    if constexpr (requires { w.ClaimPackage; })
        if (name.empty() && w.ClaimPackage) name = w.ClaimPackage->name;
    if constexpr (requires { w.lblCaseRate; })
        if (name.empty()) name = rt::Trim(w.lblCaseRate.Caption());
    const bool awaited = w.Claim.AwaitingAllocation();
    OpenManualAllocation(w, name);
    if constexpr (requires { w.ClaimPackage; }) {
        if (awaited && !w.Claim.AwaitingAllocation() && w.ClaimPackage && !w.ClaimPackage->allowsTagging) {
            w.Claim.WantTagging(false);
            w.ApplyButtons();
        }
    }
}

// "Slashing" and "&Refresh" to the hand-off; run by the window's constructor.
template <class W> void WireTagging(W& w) {
    w.cmdSlashing.Click = [&w] { OpenTagging(w); };
    w.chkRecompute.Click = [&w] {
        if (w.chkRecompute.Value() == 1) w.RefreshSlashedItems = true;
    };
}

} // namespace compute::common
